// Direct footings: bearing capacity with the load's inclination and
// eccentricity (drained and undrained, Brinch Hansen and EN 1997-1 annex D),
// the socket of a precast column, bad input with its Italian reason, the
// stop code of a footing without balance, and the documented defaults of
// the plinth preferences. Hand values: tests/checks/riferimenti/plinti_diretti.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/Plinti_StatiDanno.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "platform/vantor/Flussi.h"
#include "prefs/UCampiPiano.h"

using namespace checks;

namespace {

// One layer 30 m thick; the base 100 cm below the ground.
TarrayColStra ColonnaUnoStrato(float gamma, float fi, float c, float cu)
{
    TarrayColStra col;
    col.Strati.resize(2);
    col.Strati[1] = {1, 3000, gamma, gamma - 1000, fi, c, cu, 300, 0.3f, 0, 0, 0, 0, 0, false,
                     static_cast<uint8_t>(cu > 0 ? 1 : 2)};
    col.PesoAcqua = 1000;
    col.ProfPFond = 100;
    return col;
}

// The footing 200 × 300 cm under N 100 000 daN with ex 10, ey 20 cm and
// Tx 6 000, Ty 8 000 daN; a unit resistance factor so that qd = qlim.
TRisPortanzaPlinto PortanzaProva(const TarrayColStra& col, int metodo, bool drenata, bool inclinata)
{
    TDatiPortanzaPlinto d;
    d.metodo = metodo;
    d.drenata = drenata;
    d.tipoAnalisi = drenata ? 1 : 2;
    d.Bx = 200;
    d.By = 300;
    d.ex = 10;
    d.ey = 20;
    d.N = 100000;
    if (inclinata)
        InclinazioneCaricoPlinto(d.N, 6000, 8000, d);
    TFlagPortanza fl;
    fl.ntc2018 = true;  // the Italian code: method 10 must compute as well
    TEff_Inerziale_Cinem_In sismici;
    TRisPortanzaPlinto r;
    CalcolaPortanzaPlinto(fl, sismici, &col, d, TTabellaFattoriR(81, 1.0f), 0, true, r);
    return r;
}

} // namespace

TEST(PlintiDiretti, PortanzaInclinataEdEccentricaComeAMano)
{
    TDatiPortanzaPlinto inc;
    InclinazioneCaricoPlinto(100000, 6000, 8000, inc);
    EXPECT_NEAR(inc.theta, 5.710593, 1e-6);
    EXPECT_NEAR(inc.R * std::cos(inc.theta * M_PI / 180), 100000, 1e-6);
    InclinazioneCaricoPlinto(0, 6000, 8000, inc);  // no vertical load: left vertical
    EXPECT_EQ(inc.theta, 0);

    const TarrayColStra sabbia = ColonnaUnoStrato(1800, 30, 0, 0);
    const TarrayColStra argilla = ColonnaUnoStrato(1900, 0, 0, 0.5f);
    struct Caso {
        const char* nome;
        const TarrayColStra* col;
        int metodo;
        bool drenata, inclinata;
        double qlim, limite, cs;
    };
    const Caso casi[] = {
        {"Brinch Hansen drenata inclinata", &sabbia, 4, true, true, 5.176127, 242242.73, 2.42},
        {"Brinch Hansen drenata verticale", &sabbia, 4, true, false, 6.867551, 321401.39, 3.21},
        {"Brinch Hansen non drenata inclinata", &argilla, 4, false, true, 3.317252, 155247.40, 1.55},
        {"EN 1997-1 D.3 non drenata inclinata", &argilla, 10, false, true, 2.759970, 129166.59, 1.29},
        {"EN 1997-1 D.4 drenata verticale", &sabbia, 10, true, false, 7.037758, 329367.08, 3.29},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const TRisPortanzaPlinto r = PortanzaProva(*k.col, k.metodo, k.drenata, k.inclinata);
        EXPECT_EQ(r.risultato, 0);
        EXPECT_NEAR(r.qlim, k.qlim, 0.0051);
        EXPECT_NEAR(r.caricoLimite, k.limite, k.limite * 2e-5);
        EXPECT_NEAR(r.cs, k.cs, 0.0051);
    }
    // A horizontal force above the undrained sliding resistance A'·cu: no
    // capacity, never a pass.
    TDatiPortanzaPlinto d;
    d.metodo = 4;
    d.drenata = false;
    d.tipoAnalisi = 2;
    d.Bx = 200;
    d.By = 300;
    d.N = 100000;
    InclinazioneCaricoPlinto(d.N, 0, 400000, d);
    TFlagPortanza fl;
    TEff_Inerziale_Cinem_In sismici;
    TRisPortanzaPlinto r;
    CalcolaPortanzaPlinto(fl, sismici, &argilla, d, TTabellaFattoriR(81, 1.0f), 0, true, r);
    EXPECT_TRUE(r.risultato != 0 || r.cs < 1) << r.cs;
}

// The framed example's plinth 1 on its gravel under its first combination,
// with the resistance factor of R3 (2.3): the design limit load the report
// prints, by hand (riferimenti/portanza_plinto_esempio.py).
TEST(PlintiDiretti, PortanzaEsempioTelaioComeAMano)
{
    TarrayColStra ghiaia = ColonnaUnoStrato(2000, 36, 0, 0);
    ghiaia.ProfPFond = 80;
    TDatiPortanzaPlinto d;
    d.daStratigrafia = true;
    d.metodo = 4;
    d.drenata = true;
    d.tipoAnalisi = 1;
    d.Bx = d.By = 300;
    d.N = 92482.74;
    d.ey = (17076.78 * 100 + 7528.11 * 80) / d.N;
    InclinazioneCaricoPlinto(d.N, 0, 7528.11, d);
    TTabellaFattoriR r3(81, 1.0f);
    r3[0] = 2.3f;
    TFlagPortanza fl;
    fl.ntc2018 = true;
    TEff_Inerziale_Cinem_In sismici;
    TRisPortanzaPlinto r;
    CalcolaPortanzaPlinto(fl, sismici, &ghiaia, d, r3, 0, true, r);
    EXPECT_EQ(r.risultato, 0);
    EXPECT_NEAR(r.qlim, 5.5528907475409905, 0.0051);
    EXPECT_NEAR(r.caricoLimite, 416543.9618209986, 416543.96 * 1e-4);
    EXPECT_NEAR(r.cs, 4.504018391118154, 0.0051);
}

// A layer without thickness and a footing smaller than its column: an
// Italian reason and an outcome code, nothing computed.
TEST(PlintiDiretti, DatiNonValidiConMotivoItaliano)
{
    TarrayColStra col = ColonnaUnoStrato(1800, 30, 0, 0);
    col.Strati.resize(3);
    col.Strati[2] = col.Strati[1];
    col.Strati[1].Sp = 0;
    std::string motivo;
    EXPECT_EQ(ControllaColonnaStrati(col, motivo), Codice(TEsitoGeotecnico::StratigrafiaNonValida));
    EXPECT_EQ(motivo, "Lo strato 1 della colonna stratigrafica ha spessore nullo o negativo.");
    const TRisPortanzaPlinto r = PortanzaProva(col, 4, true, true);
    EXPECT_EQ(r.risultato, Codice(TEsitoGeotecnico::StratigrafiaNonValida));
    EXPECT_EQ(r.caricoProgetto, 0);

    TDatiCalcoloPlinto d;
    d.geometria.tipo = 12;
    d.geometria.Bx = 60;
    d.geometria.By = 200;
    d.geometria.Hc = d.geometria.H = 50;
    d.pilastroX = 70;
    d.pilastroY = 40;
    d.famiglie[FamSluA1] = {TAzioneColonna{50000, 0, 0, 0, 0}};
    const TRisultatiPlinto p = CalcoloPlinto(d);
    EXPECT_FALSE(p.completato);
    EXPECT_EQ(p.CodeErrorSlu, CodicePlinto::PilastroNonCompatibile);
    EXPECT_EQ(p.messaggio.rfind("Dimensione pilastro non compatibile", 0), 0u) << p.messaggio;
}

// A footing that finds no balance in an ultimate combination stops with
// code 14, even when a service family has already set its own code.
TEST(PlintiDiretti, EquilibrioMancanteSostituisceCodicePrecedente)
{
    TDatiCalcoloPlinto d;
    d.geometria.tipo = 12;
    d.geometria.Bx = 200;
    d.geometria.By = 200;
    d.geometria.Hc = d.geometria.H = 60;
    d.geometria.pesoProprio = false;
    d.pilastroX = d.pilastroY = 40;
    d.normativa = vantor::TNormativa::DM2018;
    d.metodo = 0;
    d.Tat = 0.5;  // the rare family's pressure exceeds it: code 3
    d.famiglie[FamSleR] = {TAzioneColonna{60000, 0, 0, 0, 0}};
    // e = 120 000 daN·m / 10 000 daN = 12 m: far outside the footing.
    d.famiglie[FamSluA1] = {TAzioneColonna{10000, 0, 120000, 0, 0}};
    d.fcd = 141.7;
    d.fyd = 3913;
    const TRisultatiPlinto r = CalcoloPlinto(d);
    EXPECT_EQ(r.CodeErrorSlu, 14);
    EXPECT_EQ(r.messaggio, IdentificaErrorePlinto(14));
    EXPECT_EQ(r.CodeErrorFlessione, 101);
    EXPECT_EQ(r.CodeErrorTaglio, 102);
}

TEST(PlintiDiretti, BicchiereComeAMano)
{
    TDatiBicchiere d;
    d.Bx = d.By = 100;
    d.S = 20;
    d.giunto = 5;
    d.Hb = 80;
    d.copBic = 3;
    d.cop = 3;
    d.fyd = 4500 / 1.15;
    d.fctd = 12;
    // Small eccentricity: e = M / (N b) = 0.05.
    d.N = 80000;
    d.M = 200000;
    d.T = 2000;
    TRisBicchiere r = ProgettoVerificaBicchiere(d);
    EXPECT_EQ(r.Ecc, 0);
    EXPECT_EQ(r.CodeErrorSlu_B, 0);
    EXPECT_EQ(r.CodeErrorRes_B, 0);
    EXPECT_NEAR(r.NsdOrB, 2700, 1e-6);
    EXPECT_NEAR(r.NsdVerXB, 2400, 1e-6);
    EXPECT_EQ(r.NVerBicX, 5);  // max(2, trunc(100 / 20)) laid per wall
    EXPECT_EQ(r.FiVerBicch, 8);
    EXPECT_EQ(r.FiOri, 12);
    EXPECT_NEAR(r.NrdOrB, 4936.957, 0.01);
    EXPECT_NEAR(r.NrdVerXB, 3933.820, 0.01);
    EXPECT_NEAR(r.CoeffSicB, 1.63909, 1e-4);
    EXPECT_TRUE(r.JEsitoB);

    // Large eccentricity: e = 2 asks for Hb ≥ 2 b = 100 cm (code 5); ten
    // twelve-millimetre horizontal bars (12 cm) fit the top quarter (20 cm).
    d.N = 40000;
    d.M = 4000000;
    d.T = 10000;
    r = ProgettoVerificaBicchiere(d);
    EXPECT_EQ(r.Ecc, 1);
    EXPECT_EQ(r.CodeErrorSlu_B, 5);
    EXPECT_EQ(r.CodeErrorRes_B, 0);
    EXPECT_NEAR(r.NsdOrB, 36000, 1e-3);
    EXPECT_NEAR(r.NsdVerXB, 32000, 1e-3);
    EXPECT_EQ(r.FiVerX, 14);
    EXPECT_EQ(r.FiOri, 12);
    EXPECT_NEAR(r.CoeffSicB, 1.22932, 1e-4);

    // A hole without size: nothing designed, the Italian reason.
    d.S = 50;
    r = ProgettoVerificaBicchiere(d);
    EXPECT_FALSE(r.JEsitoB);
    EXPECT_EQ(r.CodeErrorRes_B, CodiceBicchiereNonValido);
    EXPECT_FALSE(r.messaggio.empty());
}

// The service checks of the socket raise the bars until the stresses stay
// within the limit, and the count stops at a byte's range.
TEST(PlintiDiretti, BicchiereEsercizio)
{
    TDatiBicchiere d;
    d.Bx = d.By = 100;
    d.S = 20;
    d.giunto = 5;
    d.Hb = 120;
    d.copBic = d.cop = 3;
    d.fyd = 3913;
    d.fctd = 12;
    d.N = 80000;
    d.M = 200000;
    d.T = 2000;
    d.Nsle = {60000, 60000, 50000};
    d.Msle = {150000, 150000, 100000};
    d.Tsle = {1500, 1500, 1000};
    d.sigmaLimAcc = {360, 360, 360};
    d.wkLim = {0.3, 0.3, 0.2};
    d.tensioni = {true, false, true};
    TRisBicchiere r = ProgettoVerificaBicchiere(d);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        if (d.tensioni[k]) {
            EXPECT_LE(r.SigmasH[k], 360);
            EXPECT_LE(r.SigmasV[k], 360);
            EXPECT_EQ(r.CodeErrorTens_B[k], 0);
        }
    }
    // HO of the rare set: 6·150 000/(5·120) + 6·1 500/5 = 3 300 daN over
    // the horizontal bars (σ = HO / A, no more than the limit).
    EXPECT_NEAR(r.FHB[0], 3300, 1e-6);
    EXPECT_NEAR(r.SigmasH[0], 3300 / (r.NOrizBic * M_PI * r.FiOri * r.FiOri / 400), 1e-6);
    // An unreachable limit: the count stops at 255, the check fails.
    d.sigmaLimAcc = {1e-6, 360, 360};
    r = ProgettoVerificaBicchiere(d);
    EXPECT_EQ(r.CodeErrorTens_B[0], 30);
    EXPECT_LE(r.NOrizBic, 255);
    EXPECT_LE(r.NverBic, 255);
}

// The socket walls' cracks at the socket's own cover and at the body's, the
// larger width kept each way: with the socket at 8 cm over a body at 3 cm
// the vertical wall, uncracked at d1 = 17 (the old estimate, 1e-10),
// cracks at its own d1 = 12; the horizontal one stays at the body's
// (wider). riferimenti/bicchiere_fessure_copriferro.py.
TEST(PlintiDiretti, BicchiereFessureAlSuoCopriferro)
{
    TDatiBicchiere d;
    d.Bx = d.By = 100;
    d.S = 20;
    d.giunto = 5;
    d.Hb = 120;
    d.cop = 3;
    d.fyd = 3913;
    d.fctd = 12;
    d.N = 80000;
    d.M = 200000;
    d.T = 2000;
    d.Msle = {450000, 0, 0};
    d.Tsle = {0, 0, 0};
    d.wkLim = {0.3, 0.3, 0.2};
    d.fessure = {true, false, false};
    struct TCaso {
        double copBic, wv, wh, cs;
    };
    const TCaso casi[] = {{3, 1e-10, 0.161386, 1.858901}, {8, 0.180931, 0.161386, 1.658094}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.copBic);
        d.copBic = c.copBic;
        const TRisBicchiere r = ProgettoVerificaBicchiere(d);
        ASSERT_EQ(r.Ecc, 0);
        ASSERT_EQ(r.FiVerBicch, 8);
        ASSERT_EQ(r.FiOri, 12);
        ASSERT_EQ(r.NOrizBic, 2);
        EXPECT_NEAR(r.FHB[0], 4500.0, 1e-9);
        EXPECT_NEAR(r.FVB[0], 3000.0, 1e-9);
        EXPECT_NEAR(r.WV[0], c.wv, 5e-6);
        EXPECT_NEAR(r.WH[0], c.wh, 5e-6);
        EXPECT_NEAR(r.CoeffSicBFess[0], c.cs, 5e-6);
        EXPECT_TRUE(r.JesitoFess[0]);
    }
}

// The socket's bars at its own cover: the smooth walls' vertical bars
// spaced at most 20 cm over the wall less both covers, two bars per wall
// designed, trunc((By - 2c) / 20) + 2 laid (6 at 3 cm, 5 at 6 cm), the
// resisting force of the designed bars the same; a cover reaching the
// wall's middle leaves the bars no room: not checked, with the reason
// (riferimenti/plinto_copriferro_bicchiere.py).
TEST(PlintiDiretti, BicchiereAlSuoCopriferro)
{
    TDatiBicchiere d;
    d.tipoParete = 2;
    d.Bx = d.By = 90;
    d.S = 20;
    d.giunto = 5;
    d.Hb = 120;
    d.cop = 4;
    d.fyd = 4500 / 1.15;
    d.fctd = 12;
    d.N = 40000;
    d.M = 200000;
    d.T = 1000;
    d.copBic = 3;
    const TRisBicchiere r3 = ProgettoVerificaBicchiere(d);
    d.copBic = 6;
    const TRisBicchiere r6 = ProgettoVerificaBicchiere(d);
    for (const auto* r : {&r3, &r6}) {
        EXPECT_EQ(r->Ecc, 1);
        EXPECT_EQ(r->CodeErrorSlu_B, 0);
        EXPECT_EQ(r->CodeErrorRes_B, 0);
        EXPECT_NEAR(r->NsdVerXB, 2819.549, 1e-3);
        EXPECT_TRUE(r->JEsitoB);
    }
    EXPECT_EQ(r3.NverBic, 6);
    EXPECT_EQ(r6.NverBic, 5);
    EXPECT_EQ(r3.NVerBicX, 6);
    EXPECT_EQ(r6.NVerBicX, 5);
    EXPECT_DOUBLE_EQ(r3.NrdVerXB, r6.NrdVerXB);
    for (const double c : {10.0, 0.0}) {
        SCOPED_TRACE(c);
        d.copBic = c;
        const TRisBicchiere r = ProgettoVerificaBicchiere(d);
        EXPECT_FALSE(r.JEsitoB);
        EXPECT_EQ(r.CodeErrorRes_B, CodiceBicchiereNonValido);
        EXPECT_EQ(r.messaggio, "Copriferro del bicchiere (" + std::string(c > 0 ? "10.00" : "0.00") +
                                   " cm) non valido per pareti spesse 20.00 cm. Verifica non eseguita");
    }
}

TEST(PlintiDiretti, PreferenzeDefaultDocumentate)
{
    namespace pp = prefs::plinti;
    using checkdata::TPlintiVer;
    auto f = [](const TPlintiVer& p, std::size_t o) {
        float v;
        std::memcpy(&v, p.b + o, 4);
        return v;
    };
    TPlintiVer p;
    checkdata::ImpostaPreferenzePlintiPredefinite(vantor::TNormativa::DM2018, 2, 2, false, p, 0.2f);
    EXPECT_EQ(p.Versione(), 8);
    const uint8_t varie[17] = {20, 20, 8, 12, 14, 20, 10, 24, 10, 16, 20, 0, 10, 40, 16, 20, 1};
    for (std::size_t i = 0; i < 17; ++i)
        EXPECT_EQ(p.b[i], varie[i]) << i;
    EXPECT_EQ(p.b[pp::Palo_DiamMin], 16);
    EXPECT_EQ(p.b[pp::Palo_DistMaxStaf], 30);
    EXPECT_FLOAT_EQ(f(p, pp::Slu_CoeffSic_QlimV_Pali), 1.7f);
    EXPECT_FLOAT_EQ(f(p, pp::Slu_CotTetaMax), 2.5f);
    EXPECT_FLOAT_EQ(f(p, pp::Slu_EffPali), 1.0f);
    EXPECT_EQ(p.b[pp::Slu_ComputaForzeCinematiche], 0);
    EXPECT_EQ(p.b[pp::Prog_Camp_El], 1);
    EXPECT_EQ(p.StratiNs(), 1);
    EXPECT_FLOAT_EQ(f(p, pp::Strati_Kw), 3.0f);
    EXPECT_FLOAT_EQ(f(p, 301 + 4), 2000.0f);   // first old layer: thickness
    EXPECT_EQ(p.b[pp::Sle_Rara + pp::TensioniEse], 1);
    EXPECT_EQ(p.b[pp::Sle_Rara + pp::Fessurazione], 0);
    EXPECT_EQ(p.b[pp::Sle_Freq + pp::Fessurazione], 1);
    EXPECT_FLOAT_EQ(f(p, pp::Sle_Perm + pp::CoefTensLimTon), 0.8f);
    EXPECT_FLOAT_EQ(f(p, pp::Sle_Perm + pp::AmpiezzaMax), 0.5f);
    // Soft soil (D) under the 2018 code: kinematic forces on the piles.
    checkdata::ImpostaPreferenzePlintiPredefinite(vantor::TNormativa::DM2018, 2, 4, false, p, 0.1f);
    EXPECT_EQ(p.b[pp::Slu_ComputaForzeCinematiche], 1);

    struct Caso {
        uint8_t norma;
        float cs, freqCls, freqW;
    };
    for (const Caso& k : {Caso{1, 2.5f, 0.5f, 0.4f}, Caso{3, 1.4f, 0.5f, 0.4f}, Caso{2, 1.7f, 1.5f, 0.3f}}) {
        SCOPED_TRACE(+k.norma);
        TPlintiVer q;
        checkdata::ImpostaPreferenzePlintiPredefinite(static_cast<vantor::TNormativa>(k.norma), 2, 2, false, q, 0.1f);
        EXPECT_FLOAT_EQ(f(q, pp::Slu_CoeffSic_QlimV_Pali), k.cs);
        EXPECT_FLOAT_EQ(f(q, pp::Sle_Freq + pp::CoefTensLimCls), k.freqCls);
        EXPECT_FLOAT_EQ(f(q, pp::Sle_Freq + pp::AmpiezzaMax), k.freqW);
    }
    // Code 4 leaves the pile factor as it was; keeping the user's values
    // keeps the bar limits.
    TPlintiVer q = p;
    q.b[pp::DiamMinArm] = 14;
    checkdata::ImpostaPreferenzePlintiPredefinite(vantor::TNormativa::Norm4, 2, 2, true, q, 0.1f);
    EXPECT_FLOAT_EQ(f(q, pp::Slu_CoeffSic_QlimV_Pali), 1.7f);
    EXPECT_EQ(q.b[pp::DiamMinArm], 14);

    // Upgrade of a version-3 block: anchorage, strut angles, pile bars.
    TPlintiVer v;
    v.SetVersione(3);
    checkdata::AggiornaVersionePreferenzePlinti(v);
    EXPECT_EQ(v.Versione(), 8);
    EXPECT_EQ(v.b[pp::PaloAnc_FiTondAnc], 12);
    EXPECT_FLOAT_EQ(f(v, pp::Slu_CotTetaMin), 1.0f);
    int16_t n;
    std::memcpy(&n, v.b + pp::Palo_NumMinLong, 2);
    EXPECT_EQ(n, 6);
    EXPECT_FALSE(checkdata::PreferenzePlintiMaiImpostate(p));
    EXPECT_TRUE(checkdata::PreferenzePlintiMaiImpostate(TPlintiVer{}));
}

// The defaults of a fresh preference record, and a file saved by an older
// program with the block never filled: read back with the defaults.
TEST(PlintiDiretti, PreferenzeLetteSenzaBloccoPlinti)
{
    checkdata::TDatiModelloVerifiche m;
    m.Normativa = vantor::TNormativa::DM2018;
    auto p = std::make_unique<checkdata::TPreferenzeVerifiche>();
    checkdata::ImpostaPreferenzeVerificheDefault(m, false, *p);
    EXPECT_EQ(p->Plinti.b[prefs::plinti::DiamMinArm], 10);
    p->Plinti = checkdata::TPlintiVer{};
    p->Plinti.SetVersione(8);
    p->Plinti.SetStratiNs(2);
    vantor::TFlussoMemoria s;
    checkdata::ScriviPreferenzeVerificheSuFlusso(m, 0, s, *p);
    vantor::TFlussoMemoria letto(s.Dati());
    auto l = std::make_unique<checkdata::TPreferenzeVerifiche>();
    checkdata::LeggiPreferenzeVerificheDaFlusso(m, letto, *l);
    EXPECT_EQ(l->Plinti.b[prefs::plinti::DiamMinArm], 10);
    EXPECT_EQ(l->Plinti.b[prefs::plinti::DiamMaxArm], 24);
    EXPECT_EQ(l->Plinti.StratiNs(), 2);  // the column chosen stays
}

// Punching of a 250 × 250 footing under a 50 × 50 column (fck 25 N/mm²,
// ρ 0.2 % each way): the governing perimeter and the column face.
TEST(PlintiDiretti, PunzonamentoComeAMano)
{
    struct Caso {
        const char* nome;
        double d, N, Mx;
        double cs, a, VEdRid;
        bool faccia;
    };
    const Caso casi[] = {
        {"supera", 40, 150000, 0, 1.24804, 42, 110539.753, false},
        {"plinto sottile", 30, 150000, 0, 0.77057, 42, 110539.753, false},
        {"con momento del pilastro", 40, 150000, 3.0e6, 0.94884, 36, 116948.390, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        TDatiPunzonamentoPlinto d;
        d.cx = d.cy = 50;
        d.Bx = d.By = 250;
        d.d = k.d;
        d.N = k.N;
        d.Mx = k.Mx;
        d.rhoX = d.rhoY = 0.002;
        d.fck = 25;
        const TRisPunzonamentoPlinto r = VerificaPunzonamentoPlinto(d);
        ASSERT_TRUE(r.eseguita);
        EXPECT_NEAR(r.cs, k.cs, 1e-4);
        EXPECT_NEAR(r.a, k.a, 1e-9);
        EXPECT_NEAR(r.VEdRid, k.VEdRid, 1e-2);
        EXPECT_EQ(r.codice, k.cs < 1 ? CodicePunzonamentoPlinto : 0);
        EXPECT_EQ(k.faccia, r.vRdMax / r.vEd0 < r.vRdc / r.vEd);
    }
    EXPECT_EQ(IdentificaErrorePlinto(CodicePunzonamentoPlinto), TestoPunzonamentoPlinto);
    // No thickness: not performed, with its reason.
    TDatiPunzonamentoPlinto z;
    z.cx = z.cy = 50;
    z.Bx = z.By = 250;
    z.N = 1000;
    z.fck = 25;
    const auto r = VerificaPunzonamentoPlinto(z);
    EXPECT_FALSE(r.eseguita);
    EXPECT_FALSE(r.messaggio.empty());
}

// The bottom bars of a footing 200 × 200 × 60 cm under centred loads, the
// cover of 5 cm to the bottom mesh: the first direction's bars the lower
// layer (d = 60 - 5 - φ1/2), the second's on them (d = 60 - 5 - φ1 -
// φ2/2), the depths on the bars laid (12 mm to start, then 20 and 22 mm,
// where they stay). The crack widths of the quasi-permanent set grow the
// bars past the ultimate and the least steel: 8Ø20 below, 8Ø22 above. σc,
// σs and wk of both service sets by hand, and the record's rows.
// Reference: riferimenti/plinti_armatura_esercizio.py (with the bars' axis
// at 5 cm in both directions, d = 55, it gave 8Ø20 in both at 0.2368 mm).
TEST(PlintiDiretti, ArmaturaEsercizioComeAMano)
{
    TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::DM2018;
    d.geometria.tipo = 12;
    d.geometria.Bx = d.geometria.By = 200;
    d.geometria.Hc = d.geometria.H = 60;
    d.geometria.pesoProprio = false;
    d.pilastroX = d.pilastroY = 40;
    d.famiglie[FamSluA1] = {{120000, 0, 0, 0, 0}};
    d.famiglie[FamSleR] = {{90000, 0, 0, 0, 0}};
    d.famiglie[FamSleQp] = {{85000, 0, 0, 0, 0}};
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.fctm = 25.6;
    d.Ecm = 314758;
    d.Es = 2.0e6;
    d.cop = 5;
    d.omo = 15;
    d.taglio.fck = 250;
    d.taglio.P5 = 1;
    d.taglio.P6 = 0.5;
    d.diamMinArm = 12;
    d.diamMaxArm = 26;
    d.passoMaxBarre = 30;
    d.tensioniSle[0] = d.tensioniSle[2] = true;
    d.tensioniSle[1] = false;
    d.fessureSle[0] = false;
    d.fessureSle[2] = true;
    d.wkLim[2] = 0.3;
    const TRisultatiPlinto r = CalcoloPlinto(d);
    EXPECT_NEAR(r.flessioneX.As, 15.952282, 1e-5);
    EXPECT_NEAR(r.flessioneY.As, 16.59775, 1e-5);
    struct TLato {
        const TArmaturaPlintoDiretto* A;
        double d, AsMin;
        int fi;
        double As, sigmaC0, sigmaS0, sigmaC2, sigmaS2, wk2;
    };
    const TLato lati[] = {
        {&r.armaturaX, 54.0, 15.9744, 20, 25.132741, 36.101887, 1796.565449, 34.096227, 1696.756258, 0.293121},
        {&r.armaturaY, 51.9, 15.353173, 22, 30.410617, 35.703891, 1558.435997, 33.720341, 1471.85622, 0.274252},
    };
    for (const TLato& l : lati) {
        const TArmaturaPlintoDiretto* A = l.A;
        SCOPED_TRACE(l.fi);
        ASSERT_TRUE(A->eseguita);
        EXPECT_NEAR(A->AsMin, l.AsMin, 1e-5);
        EXPECT_EQ(A->n, 8);
        EXPECT_EQ(A->fi, l.fi);
        EXPECT_NEAR(A->As, l.As, 1e-4);
        EXPECT_NEAR(A->M[0], 2250000, 0.5);
        EXPECT_NEAR(A->M[2], 2125000, 0.5);
        EXPECT_NEAR(A->sigmaC[0], l.sigmaC0, 1e-4);
        EXPECT_NEAR(A->sigmaS[0], l.sigmaS0, 2e-3);
        EXPECT_NEAR(A->sigmaC[2], l.sigmaC2, 1e-4);
        EXPECT_NEAR(A->sigmaS[2], l.sigmaS2, 2e-3);
        EXPECT_NEAR(A->wk[2], l.wk2, 1e-5);
        EXPECT_EQ(A->wk[0], 0);  // no crack check asked for the rare set
        EXPECT_NEAR(A->csFess[2], 0.3 / l.wk2, 1e-4);
        EXPECT_NEAR(A->csTens[0], 0.8 * 4500 / l.sigmaS0, 1e-5);
        EXPECT_FALSE(A->limite);
        EXPECT_TRUE(A->esitoFess[2]);
    }
    // The depths before any bar is laid, on the least diameter (60 - 5 -
    // 0.6 and 60 - 5 - 1.2 - 0.6), and on the bars laid (60 - 5 - 1.0 and
    // 60 - 5 - 2.0 - 1.1).
    EXPECT_NEAR(AltezzaUtilePlinto(d, 60, false), 54.4, 1e-5);
    EXPECT_NEAR(AltezzaUtilePlinto(d, 60, true), 53.2, 1e-5);
    TDatiCalcoloPlinto posati = d;
    posati.fiStrato1 = 20;
    posati.fiStrato2 = 22;
    EXPECT_NEAR(AltezzaUtilePlinto(posati, 60, false), lati[0].d, 1e-5);
    EXPECT_NEAR(AltezzaUtilePlinto(posati, 60, true), lati[1].d, 1e-5);
    EXPECT_EQ(r.CodeErrorSleFess[2], 0);
    // The crack width of 8Ø18 with their axis at 5 cm (c = 4.1 cm), by hand.
    const auto f = AperturaFessurePlinto(200, 60, 5, AreaBarre(8, 18), 18, 2125000, 15, 2.0e6, 314758, 25.6, 0.4);
    EXPECT_NEAR(f.wk, 0.315350, 1e-5);
    EXPECT_NEAR(f.hcEff, 12.5, 1e-9);

    // A limit nothing can meet within 4 % of the section: code 27.
    auto e = d;
    e.wkLim[2] = 0.001;
    const TRisultatiPlinto g = CalcoloPlinto(e);
    EXPECT_TRUE(g.armaturaX.limite);
    EXPECT_FALSE(g.armaturaX.esitoFess[2]);
    EXPECT_EQ(g.CodeErrorSleFess[2], 27);
    EXPECT_LE(g.armaturaX.As, 0.04 * 200 * 60 + AreaBarre(1, 26) + 0.5);

    // The record: bars, stresses and the crack width of the x section.
    TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = r;
    std::vector<uint8_t> blocco(checkdata::plinto::DimBlocco, 0);
    blocco[0] = 1;
    ScriviRisultatiPlintoAggiunti(blocco.data(), run);
    const uint8_t* R = blocco.data() + ris_plinto::Inizio;
    int32_t fi = 0, n = 0;
    std::memcpy(&fi, R + ris_plinto::FiDirX, 4);
    std::memcpy(&n, R + ris_plinto::NDirX, 4);
    EXPECT_EQ(fi, 20);
    EXPECT_EQ(n, 8);
    double wk = 0;
    std::memcpy(&wk, R + ris_plinto::wk_sleRX + 16, 8);
    EXPECT_NEAR(wk, lati[0].wk2, 1e-5);
    float ss = 0;
    std::memcpy(&ss, R + ris_plinto::SigmaMaxAcciaio_sleRX, 4);
    EXPECT_NEAR(ss, lati[0].sigmaS0, 2e-3);
    EXPECT_EQ(R[ris_plinto::JEsitoFess_Rare + 2], 1);
}

namespace {

// The 200 × 200 × 60 cm footing of ArmaturaEsercizioComeAMano: 120 000 daN
// centred in set A1 and a heavier set A2 of 240 000 daN, more than A1 can
// be, to show whether the structure is designed on it.
TDatiCalcoloPlinto PlintoConInsiemeA2(vantor::TNormativa normativa, bool conA2)
{
    TDatiCalcoloPlinto d;
    d.normativa = normativa;
    d.geometria.tipo = 12;
    d.geometria.Bx = d.geometria.By = 200;
    d.geometria.Hc = d.geometria.H = 60;
    d.geometria.pesoProprio = false;
    d.pilastroX = d.pilastroY = 40;
    d.famiglie[FamSluA1] = {{120000, 0, 0, 0, 0}};
    if (conA2)
        d.famiglie[FamSluA2] = {{240000, 0, 0, 0, 0}};
    d.famiglie[FamSleR] = {{90000, 0, 0, 0, 0}};
    d.famiglie[FamSleQp] = {{85000, 0, 0, 0, 0}};
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.fctm = 25.6;
    d.Ecm = 314758;
    d.Es = 2.0e6;
    d.cop = 5;
    d.omo = 15;
    d.taglio.fck = 250;
    d.taglio.P5 = 1;
    d.taglio.P6 = 0.5;
    d.diamMinArm = 12;
    d.diamMaxArm = 26;
    d.passoMaxBarre = 30;
    d.tensioniSle[0] = d.tensioniSle[2] = true;
    d.fessureSle[2] = true;
    d.wkLim[2] = 0.3;
    return d;
}

} // namespace

// Under NTC 2018 the footing, its concrete under the soil and its socket
// are designed on set A1 alone; the older codes and the Eurocodes keep set
// A2 as well. Hand values: tests/checks/riferimenti/insieme_a2_strutturale.py.
TEST(PlintiDiretti, InsiemeA2FuoriDalProgettoStrutturaleNtc2018)
{
    using N = vantor::TNormativa;
    const struct {
        N norma;
        bool a2;
    } famiglie[] = {{N::DM2018, false}, {N::DM2008, true}, {N::Eurocodici, true}, {N::Norm2, true}};
    for (const auto& k : famiglie) {
        EXPECT_TRUE(FamigliaStrutturalePlinto(k.norma, FamSluA1));
        EXPECT_EQ(FamigliaStrutturalePlinto(k.norma, FamSluA2), k.a2);
        EXPECT_TRUE(FamigliaStrutturalePlinto(k.norma, FamSldA2));
    }
    struct TCaso {
        N norma;
        double Ed, Nbicchiere;  // contact pressure daN/cm², socket N daN
        bool comeSenzaA2;       // the bars those of set A1 alone
    };
    const TCaso casi[] = {{N::DM2018, 3.0, 120000, true}, {N::DM2008, 6.0, 240000, false}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.norma));
        const TRisultatiPlinto r = CalcoloPlinto(PlintoConInsiemeA2(c.norma, true));
        const TRisultatiPlinto solo = CalcoloPlinto(PlintoConInsiemeA2(c.norma, false));
        ASSERT_TRUE(r.completato) << r.messaggio;
        ASSERT_TRUE(solo.completato) << solo.messaggio;
        ASSERT_TRUE(r.famiglie[FamSluA2].eseguita);
        EXPECT_NEAR(r.famiglie[FamSluA2].pMax, 6.0, 1e-9);  // the run still forms the A2 rows
        const TRisSchiacc s = SchiacciamentoPlintoDiretto(r, 3.0 * 4, c.norma);
        EXPECT_NEAR(s.Ed, c.Ed, 1e-9);
        TDatiBicchiere b;
        AzioniBicchierePlinto(PlintoConInsiemeA2(c.norma, true), b);
        EXPECT_NEAR(b.N, c.Nbicchiere, 1e-9);
        for (const auto* lato : {&r.armaturaX, &r.armaturaY}) {
            const auto* atteso = lato == &r.armaturaX ? &solo.armaturaX : &solo.armaturaY;
            ASSERT_TRUE(lato->eseguita);
            if (c.comeSenzaA2) {
                EXPECT_EQ(lato->fi, atteso->fi);
                EXPECT_EQ(lato->n, atteso->n);
                EXPECT_DOUBLE_EQ(lato->As, atteso->As);
            } else {
                EXPECT_GT(lato->As, atteso->As + 1);
            }
        }
    }
}
