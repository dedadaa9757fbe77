// The soil of a foundation under the seismic combinations is checked with
// unit factors on the actions, M1 on the soil and the seismic resistance
// factors (NTC 2018 §7.11.1 and §7.11.5.3.1 Tab. 7.11.II: bearing 2.3,
// sliding 1.1), whatever approach the static combinations take. Hand
// reference: riferimenti/portanza_sismica_fondazioni.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UPreparaDatiVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Flussi.h"
#include "support/guardia_preferenze.h"

using namespace checks;

namespace {

std::vector<uint8_t> PrimoPlintoPSF(const std::string& base)
{
    const auto b = vantor::CaricaFile(base + ".Plinti");
    return std::vector<uint8_t>(b.begin(), b.begin() + std::min(b.size(), checkdata::plinto::Dimensione));
}

float FloatDi(const uint8_t* p)
{
    float f = 0;
    std::memcpy(&f, p, sizeof f);
    return f;
}

// The solver node of the plinth record.
int PlintoCampoPSF(const std::vector<uint8_t>& rec)
{
    int32_t n = 0;
    std::memcpy(&n, rec.data() + 7, sizeof n);
    return n;
}

// The isolated column of the example (30 x 30 cm, 300 cm, 60 000 daN
// permanent at its head) on a centred footing 400 x 400 x 60 cm, on the
// example's sand (φ' 34°, c' 0, 1800 daN/m³), on the L'Aquila site of the
// example building, under the 2008 code.
void PlintoSismicoPSF(nubrel::TInputMovra& m, vantor::TNormativa norma = vantor::TNormativa::DM2008)
{
    nubrel::CreaPlintoIsolatoEsempio(m);
    auto& t = m.EditorTipologiePlinti.Tipi().at(0);
    t.B = t.L = 400;
    auto p = m.Plinti.getPlinto(1, 0);
    p.EccX = 0;
    m.ImpostaPlinto(1, 0, p);
    m.ModificaDatiGenerali([norma](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::SitoEsempio(d.Sito, nubrel::TGrigliaPericolosita::Default());
        // NTC 2018 checks the ultimate spectrum against the damage-limit
        // one: the frame's q of 1.5 keeps it above.
        d.Sito.qX = d.Sito.qY = norma == vantor::TNormativa::DM2018 ? 1.5f : 4.0f;
        d.Codici.Normativa = norma;
    });
}

} // namespace

// The footing under design approach 1 and approach 2: the static rows
// (no horizontal force: N = 1.3 G in set A1, G in A2) keep the approach
// asked, the seismic rows (N = G, the cantilever's base shear T and its
// moment at the base) take M1 and γR 2.3 on the bearing capacity, 1.1 on
// sliding. Under approach 1 they took A1+M1+R1 and A2+M2+R2 before: the
// bearing factor fell to 3.48 and the sliding one to 4.20 on M2. The
// record's bearing term keeps the set and γR of its governing row, which the
// result window prints.
TEST(PortanzaSismicaFondazioni, PlintoRigheStaticheESismiche)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "checks_psf_plinto", [](nubrel::TInputMovra& m) { PlintoSismicoPSF(m); });
    ASSERT_TRUE(e.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;   // Brinch Hansen
    v.Esegui_Verifica_Port_Bt = false;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlintoPSF(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);

    struct TCaso {
        const char* Nome;
        bool SoloApproccio2;
        TInsiemeFattoriGeo Insieme;   // the governing row's set
        double GammaR, Rd, Nd, S;
    };
    // Approach 1: the static A2+M2+R2 rows govern (5.30) over the seismic
    // ones (6.09), where the seismic rows on A2+M2+R2 gave 3.48 before.
    // Approach 2 takes for the static rows the seismic factors (R3: 2.3,
    // 1.1): the rows stay enveloped over all the combinations, and the one
    // pairing the static N = 1.3 G with the seismic moment governs (5.19).
    const TCaso casi[] = {{"approccio 1", false, TInsiemeFattoriGeo::A2M2R2, 1.8, 448569.26, 84675.0, 5.30},
                          {"approccio 2", true, TInsiemeFattoriGeo::A1M1R3, 2.3, 571631.68, 110077.5, 5.19}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        v.Esegui_Solo_Approccio_2 = c.SoloApproccio2;
        const auto run = CalcolaPlintoModello(rec, r);
        ASSERT_EQ(run.Dati.SluDivise, !c.SoloApproccio2);
        if (c.SoloApproccio2) {
            EXPECT_TRUE(run.RigheSismiche.A1.empty());
            ASSERT_EQ(run.RigheStatiche.A1.size(), 9u);
        }
        for (std::size_t i = 1; c.SoloApproccio2 && i < 9; ++i) {
            const auto& x = run.RigheStatiche.A1[i];
            EXPECT_NEAR(x.N, i <= 4 ? 110077.5 : 84675.0, 0.5) << i;
            EXPECT_NEAR(std::hypot(x.Tx, x.Ty), 6273.366, 0.01) << i;
        }
        // The rows of each kind (riferimenti/portanza_sismica_fondazioni.py).
        if (c.SoloApproccio2) {
            EXPECT_NEAR(run.CoeffSicPortanza, c.S, 0.006);
            EXPECT_NEAR(run.Portanza.caricoProgetto, c.Rd, 5.0);
            EXPECT_NEAR(run.Portanza.caricoAgente, c.Nd, 0.5);
            EXPECT_EQ(run.Portanza.dettaglio.DatiOut_EffettiCin.InsiemeFattori, static_cast<uint8_t>(c.Insieme));
            continue;
        }
        ASSERT_EQ(run.RigheStatiche.A1.size(), 9u);
        ASSERT_EQ(run.RigheStatiche.A2.size(), 9u);
        ASSERT_EQ(run.RigheSismiche.A1.size(), 9u);
        EXPECT_TRUE(run.RigheSismiche.A2.empty());
        for (std::size_t i = 1; i < 9; ++i) {
            SCOPED_TRACE(i);
            const auto& a1 = run.RigheStatiche.A1[i];
            const auto& a2 = run.RigheStatiche.A2[i];
            const auto& s = run.RigheSismiche.A1[i];
            EXPECT_NEAR(a1.N, 110077.5, 0.5);
            EXPECT_NEAR(a2.N, 84675.0, 0.5);
            EXPECT_NEAR(std::hypot(a1.Tx, a1.Ty) + std::hypot(a2.Tx, a2.Ty), 0.0, 1e-6);
            EXPECT_NEAR(s.N, 84675.0, 0.5);
            EXPECT_NEAR(std::hypot(s.Tx, s.Ty), 6273.366, 0.01);
            EXPECT_NEAR(std::max(std::fabs(s.ex), std::fabs(s.ey)), 26.6715, 1e-3);
        }
        // The governing bearing term, its set and γR.
        EXPECT_NEAR(run.CoeffSicPortanza, c.S, 0.006);
        EXPECT_NEAR(run.Portanza.caricoProgetto, c.Rd, 5.0);
        EXPECT_NEAR(run.Portanza.caricoAgente, c.Nd, 0.5);
        const auto& so = run.Portanza.dettaglio.DatiOut_EffettiCin;
        EXPECT_EQ(so.InsiemeFattori, static_cast<uint8_t>(c.Insieme));
        EXPECT_NEAR(so.GammaR, c.GammaR, 1e-6);
        // Sliding: only the seismic rows push the base, with M1 and 1.1
        // under either approach.
        EXPECT_NEAR(run.Ris.SlittLt.TaglioMax, 6273.366, 0.01);
        EXPECT_NEAR(run.Ris.SlittLt.Frd, 32147.68, 1.0);
        EXPECT_NEAR(run.Ris.SlittLt.CoeffSicSlitt, 5.12447, 1e-3);

        // The record, and the result window reading it.
        auto rec2 = rec;
        VerificaPlintoModello(rec2, r);
        const uint8_t* lt = rec2.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + ris_plinto::QlimLt;
        float gR = 0;
        std::memcpy(&gR, lt + 19 + TRisPortanzaCompatta::OffGammaR, 4);
        EXPECT_NEAR(gR, c.GammaR, 1e-6);
        EXPECT_EQ(lt[19 + TRisPortanzaCompatta::OffInsiemeFattori], static_cast<uint8_t>(c.Insieme));
        TPlintoRisultati p;
        p.Record = rec2;
        const auto w = RisultatiPlinto(p, NormaRisultatiModello(e.Modello), OpzioniPlintoModello(e.Modello, rec2));
        std::string insieme, gamma;
        for (const auto& riga : w.Righe) {
            if (riga.Didascalia == "Coefficienti parziali" && insieme.empty())
                insieme = riga.Valore;
            if (riga.Didascalia == "γR" && gamma.empty())
                gamma = riga.Valore;
        }
        EXPECT_EQ(insieme, TestoInsiemeFattoriGeo(static_cast<uint8_t>(c.Insieme)));
        EXPECT_NEAR(std::stod(gamma), c.GammaR, 1e-9);
    }
    EXPECT_EQ(TestoInsiemeFattoriGeo(static_cast<uint8_t>(TInsiemeFattoriGeo::SismicoA1M1)), "sismica A1+M1");
    EXPECT_EQ(TestoInsiemeFattoriGeo(0), "-");

    // The two definitions split the ultimate combinations: each one is in
    // one of them, and the node's envelope over all of them is the
    // envelope of the two envelopes, component by component, in both sets.
    auto& inv = r.Inviluppo();
    const auto stat = DefinizioneCombinazioniBase(inv, corlin::TV_SLV, false);
    const auto sism = DefinizioneCombinazioniBase(inv, corlin::TV_SLV, true);
    EXPECT_GT(stat.NumComb, 0);
    EXPECT_GT(sism.NumComb, 0);
    EXPECT_EQ(stat.NumComb + sism.NumComb, inv.getDatiInviluppi(corlin::TV_SLV));
    const int nodo = PlintoCampoPSF(rec);
    for (const int gruppo : {corlin::IE_FondazioneA1, corlin::IE_FondazioneA2}) {
        const auto tutte = inv.getReazNodo(nodo, corlin::TV_SLV, gruppo);
        const auto a = inv.getReazNodoUtente(nodo, corlin::TV_SLV, stat, gruppo);
        const auto b = inv.getReazNodoUtente(nodo, corlin::TV_SLV, sism, gruppo);
        for (std::size_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(tutte.Max[k], std::max(a.Max[k], b.Max[k]), 1e-6 * (1 + std::fabs(tutte.Max[k])));
            EXPECT_NEAR(tutte.Min[k], std::min(a.Min[k], b.Min[k]), 1e-6 * (1 + std::fabs(tutte.Min[k])));
        }
    }
}

// A foundation beam's span under design approach 1: the static pressures
// of sets A1 and A2 keep their approach, the seismic ones (set A1) take M1
// and γR 2.3 and share set A1's entry, whose governing row names its set
// and γR in the record and in the result window. Before, the seismic
// pressures went into both entries with R1 (A1) and with M2 and R2 (A2).
TEST(PortanzaSismicaFondazioni, TraveStaticaESismica)
{
    TDatiPortanzaCampata d;
    vantor2::TSezione s;
    s.Forma = 'F';
    s.Fondazione = true;
    s.NumMateriale = 1;
    s.D[1] = 40;
    s.D[2] = s.D[3] = 30;
    s.H[1] = 30;
    s.H[2] = 50;
    d.Geo = GeometriaTraveFondazione(s);
    d.Lunghezze = {0, 600};
    TarrayColStra col;
    col.Strati.resize(2);
    col.Strati[1] = {1, 3000, 1800, 800, 30, 0, 0, 300, 0.3f, 0, 0, 0, 0, 0, false, 2};
    col.PesoAcqua = 1000;
    col.ProfPFond = 80;
    d.Colonne = {{}, col, col};
    d.ConColonna = {false, true, true};
    d.Metodo = 4;
    d.CodiceNorma = vantor::TNormativa::DM2008;
    d.SoloApproccio2 = false;
    d.VerificaBreveTermine = false;
    d.Dan = vantor::DatiDANPredefiniti();
    const TPressioniTerrenoStatoLimite p{{{300, 2.0}}, {{300, 1.2}}, {{300, 1.55}}};
    auto c = std::make_unique<checkdata::TCampata>();
    c->Mater = checkdata::MatCA;
    c->Forma = u'F';
    const TGuardiaPreferenzeVerifiche guardia;
    checkdata::PreferenzeVerifiche().Varie.Calc_Port_Da_Strat = true;
    VerificaPortanzaCampataStatoLimite(*c, 0, true, true, d, p, 0);
    const auto b = c->Mat_CA.PortFond(0);
    using A = checkdata::TCampataPortFondAx;
    struct TVoce {
        int Entry;
        TInsiemeFattoriGeo Insieme;
        double GammaR, sigma, qd, S;
    };
    // riferimenti/portanza_sismica_fondazioni.py: the seismic row governs
    // set A1 (1.35 against 2.40 of the static one on R1).
    const TVoce voci[] = {{0, TInsiemeFattoriGeo::SismicoA1M1, 2.3, 1.55, 2.086683, 1.35},
                          {1, TInsiemeFattoriGeo::A2M2R2, 1.8, 1.2, 1.420160, 1.18}};
    for (const auto& k : voci) {
        SCOPED_TRACE(k.Entry);
        const std::size_t o = A::Off(k.Entry);
        ASSERT_TRUE(b.EseguitoEntry(k.Entry));
        EXPECT_NEAR(b.Get<float>(o + 13), k.sigma, 1e-6);
        EXPECT_NEAR(b.Get<float>(o + 21), k.qd, 5e-3);
        EXPECT_NEAR(b.Get<float>(o + A::OffCoeffSic), k.S, 0.006);
        EXPECT_EQ(b.B(o + 25 + TRisPortanzaCompatta::OffInsiemeFattori), static_cast<uint8_t>(k.Insieme));
        EXPECT_NEAR(b.Get<float>(o + 25 + TRisPortanzaCompatta::OffGammaR), k.GammaR, 1e-6);
    }
    EXPECT_FALSE(b.EseguitoEntry(2));
    EXPECT_FALSE(b.EseguitoEntry(3));
    // The static rows alone (a model without seismic actions): set A1 on R1.
    VerificaPortanzaCampataStatoLimite(*c, 0, true, true, d, {{{300, 2.0}}, {{300, 1.2}}, {}}, 0);
    EXPECT_NEAR(b.Get<float>(A::Off(0) + A::OffCoeffSic), 2.40, 0.006);
    EXPECT_EQ(b.B(A::Off(0) + 25 + TRisPortanzaCompatta::OffInsiemeFattori),
              static_cast<uint8_t>(TInsiemeFattoriGeo::A1M1R1));
    // The seismic rows alone (a step of an assessment): set A1 on 2.3, set
    // A2 not checked.
    VerificaPortanzaCampataStatoLimite(*c, 0, true, true, d, {{}, {}, {{300, 1.55}}}, 0);
    EXPECT_NEAR(b.Get<float>(A::Off(0) + A::OffCoeffSic), 1.35, 0.006);
    EXPECT_FALSE(b.EseguitoEntry(1));

    // The result window reads the set and γR of the record's entry.
    VerificaPortanzaCampataStatoLimite(*c, 0, true, true, d, p, 0);
    TRisultatiElemento w;
    static constexpr int voc[2][2] = {{0, 2}, {1, 3}};
    RighePortanzaRisultati(w, -1, c->Mat_CA.PortFond(0).data(), A::DimEntry, voc, false, {{"σt [daN/cm²]", 13}}, 25);
    std::vector<std::string> insiemi, gamma;
    for (const auto& riga : w.Righe) {
        if (riga.Didascalia == "Coefficienti parziali")
            insiemi.push_back(riga.Valore);
        if (riga.Didascalia == "γR")
            gamma.push_back(riga.Valore);
    }
    ASSERT_EQ(insiemi.size(), 2u);
    EXPECT_EQ(insiemi[0], "sismica A1+M1");
    EXPECT_EQ(insiemi[1], "A2+M2+R2");
    ASSERT_EQ(gamma.size(), 2u);
    EXPECT_NEAR(std::stod(gamma[0]), 2.3, 1e-9);
    EXPECT_NEAR(std::stod(gamma[1]), 1.8, 1e-9);

    // The damage-limit block: its combinations are all seismic, set A1's
    // entry takes them on M1 and γR 2.3 (the figures above: qd 2.086683,
    // S 1.35 on 1.55), set A2's is not checked. They took A1+M1+R1 (γR 1,
    // S 3.10) and A2+M2+R2 before. Approach 2 keeps R3 on its set A1.
    const auto sld = c->Mat_CA.PortFond(BloccoPortanzaStatoLimite(corlin::TV_SLD));
    for (const bool solo2 : {false, true}) {
        SCOPED_TRACE(solo2 ? "approccio 2" : "approccio 1");
        auto ds = d;
        ds.SoloApproccio2 = solo2;
        VerificaPortanzaCampataStatoLimite(*c, 1, true, true, ds, {{{300, 1.55}}, {{300, 1.2}}, {}}, 0);
        ASSERT_TRUE(sld.EseguitoEntry(0));
        EXPECT_NEAR(sld.Get<float>(A::Off(0) + 21), 2.086683, 5e-3);
        EXPECT_NEAR(sld.Get<float>(A::Off(0) + A::OffCoeffSic), 1.35, 0.006);
        EXPECT_NEAR(sld.Get<float>(A::Off(0) + 25 + TRisPortanzaCompatta::OffGammaR), 2.3, 1e-6);
        EXPECT_EQ(sld.B(A::Off(0) + 25 + TRisPortanzaCompatta::OffInsiemeFattori),
                  static_cast<uint8_t>(solo2 ? TInsiemeFattoriGeo::A1M1R3 : TInsiemeFattoriGeo::SismicoA1M1));
        EXPECT_FALSE(sld.EseguitoEntry(1));
    }
}

// γR of the bearing capacity by the rules of the core: the table's set, the
// third when approach 2 alone is run, the seismic one for a seismic row or
// (NTC 2018) the inertial effect of the earthquake, which was 1.8, the
// static R2 of NTC 2008; mixed foundations 2.3.
TEST(PortanzaSismicaFondazioni, GammaRDelNucleo)
{
    const TTabellaFattoriR tabella = [] {
        TTabellaFattoriR t(81, 1.0f);
        t[0] = 1.0f;
        t[27] = 1.8f;
        t[54] = 2.3f;
        return t;
    }();
    struct TCaso {
        bool ntc2018, solo2, sismica, inerziale, mista;
        int insieme;
        double gR;
    };
    const TCaso casi[] = {{false, false, false, false, false, 0, 1.0}, {false, false, false, false, false, 1, 1.8},
                          {false, true, false, false, false, 0, 2.3}, {false, false, true, false, false, 1, 2.3},
                          {true, false, false, true, false, 1, 2.3},  {false, false, false, true, false, 1, 1.8},
                          {true, false, true, false, true, 0, 2.3}};
    for (const auto& k : casi) {
        TFlagPortanza f;
        f.ntc2018 = k.ntc2018;
        f.soloApproccio2 = k.solo2;
        f.sismica = k.sismica;
        f.FondazioneMista2018 = k.mista;
        TEff_Inerziale_Cinem_In s;
        s.ConsideraEffInerz = k.inerziale;
        EXPECT_NEAR(GammaRPortanza(f, s, tabella, k.insieme, true), k.gR, 1e-6)
            << k.ntc2018 << k.solo2 << k.sismica << k.inerziale << k.mista << k.insieme;
    }
    TFlagPortanza f;
    f.sismica = true;
    EXPECT_DOUBLE_EQ(GammaRMetodiInSito(f, tabella, true, 1), GammaRSismicoCaricoLimite);
    f.sismica = false;
    EXPECT_NEAR(GammaRMetodiInSito(f, tabella, true, 1), 1.8, 1e-6);
}

// NTC 2018 gives for shallow foundations and piles approach 2 alone
// (§6.4.2.1 Tab. 6.4.I, §6.4.3.1 Tab. 6.4.II have only R3): the footing of
// an NTC 2018 model checked with approach 1 asked is checked as with
// approach 2 asked (the rows enveloped, A1+M1+R3, γR 2.3, the same figures),
// the check log says so once, and the stored choice is kept for an NTC 2008
// model, whose static rows still take approach 1 (the test above).
TEST(PortanzaSismicaFondazioni, Ntc2018SoloApproccio2)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "checks_psf_plinto_2018",
                                 [](nubrel::TInputMovra& m) { PlintoSismicoPSF(m, vantor::TNormativa::DM2018); });
    ASSERT_TRUE(e.Riuscito);
    ASSERT_EQ(e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa, vantor::TNormativa::DM2018);
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;   // Brinch Hansen
    v.Esegui_Verifica_Port_Bt = false;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlintoPSF(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    double cs[2] = {0, 0};
    for (const bool solo2 : {true, false}) {
        SCOPED_TRACE(solo2 ? "approccio 2 chiesto" : "approccio 1 chiesto");
        v.Esegui_Solo_Approccio_2 = solo2;
        const auto run = CalcolaPlintoModello(rec, r);
        EXPECT_FALSE(run.Dati.SluDivise);
        EXPECT_TRUE(run.RigheSismiche.A1.empty());
        const auto& so = run.Portanza.dettaglio.DatiOut_EffettiCin;
        EXPECT_EQ(so.InsiemeFattori, static_cast<uint8_t>(TInsiemeFattoriGeo::A1M1R3));
        EXPECT_NEAR(so.GammaR, 2.3, 1e-6);
        EXPECT_GT(run.Ris.SlittLt.CoeffSicSlitt, 0);
        cs[solo2 ? 0 : 1] = run.CoeffSicPortanza;
        ASSERT_GT(run.CoeffSicPortanza, 0);
        ASSERT_LT(run.CoeffSicPortanza, 320000);
    }
    EXPECT_DOUBLE_EQ(cs[1], cs[0]);

    // The check log's line, once, only when approach 1 is asked; the
    // stored choice stays as it was.
    for (const bool solo2 : {false, true}) {
        v.Esegui_Solo_Approccio_2 = solo2;
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 1;
        TRegistroVerificatori reg;
        reg.RegistraRecord(TFamigliaVerifica::Plinti, VerificaPlintoModello);
        mv.Verificatori = reg;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.Esegui(false);
        int righe = 0;
        for (const auto& riga : g.Righe())
            righe += riga.Testo == checkdata::TestoApproccio1NonAmmesso ? 1 : 0;
        EXPECT_EQ(righe, solo2 ? 0 : 1) << g.Testo();
        EXPECT_EQ(static_cast<bool>(v.Esegui_Solo_Approccio_2), solo2);
    }
    // The rule by code.
    const auto pp = std::make_unique<checkdata::TPreferenzeVerifiche>();
    auto& p = *pp;
    p.Varie.Esegui_Solo_Approccio_2 = false;
    EXPECT_TRUE(checkdata::SoloApproccio2Fondazioni(p, vantor::TNormativa::DM2018));
    EXPECT_FALSE(checkdata::SoloApproccio2Fondazioni(p, vantor::TNormativa::DM2008));
    EXPECT_EQ(checkdata::AvvisoApproccioFondazioni(p, vantor::TNormativa::DM2008), "");
    EXPECT_EQ(checkdata::AvvisoApproccioFondazioni(p, vantor::TNormativa::DM2018), checkdata::TestoApproccio1NonAmmesso);
    p.Varie.Esegui_Solo_Approccio_2 = true;
    EXPECT_TRUE(checkdata::SoloApproccio2Fondazioni(p, vantor::TNormativa::DM2008));
    EXPECT_EQ(checkdata::AvvisoApproccioFondazioni(p, vantor::TNormativa::DM2018), "");
}

// A design pressure typed in place of the strata is the resistance of the
// static rows of its set (approach 1: R1, approach 2: R3): a seismic row
// takes its characteristic resistance over the seismic γR, 3.00 · 1.0 / 2.3
// = 1.30 daN/cm² under approach 1, where it took the 3.00 as it was (S 4.91
// against 2.14, the static A2 row's 3.78 governing). The record names the
// value typed and the γR it stood for. Under approach 2 R3 is the seismic
// value: the typed pressure stands. Hand reference:
// riferimenti/pressione_assegnata_sismica.py.
TEST(PortanzaSismicaFondazioni, PressioneAssegnataPlinto)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "checks_psf_plinto_qd", [](nubrel::TInputMovra& m) { PlintoSismicoPSF(m); });
    ASSERT_TRUE(e.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = false;
    v.qlimd_Slv_lt_A1 = 3.0f;
    v.qlimd_Slv_lt_A2 = 2.0f;
    v.Esegui_Verifica_Port_Bt = false;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlintoPSF(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    struct TCaso {
        const char* Nome;
        bool SoloApproccio2;
        TInsiemeFattoriGeo Insieme;
        double GammaR, qd, Rd, S, Assegnata, GammaRAssegnata;
    };
    const TCaso casi[] = {
        {"approccio 1", false, TInsiemeFattoriGeo::SismicoA1M1, 2.3, 1.30, 180864.49, 2.14, 3.0, 1.0},
        {"approccio 2", true, TInsiemeFattoriGeo::A1M1R3, 0.0, 3.00, 0.0, 3.91, 0.0, 0.0},
        {"approccio 1, A1 8.00", false, TInsiemeFattoriGeo::A2M2R2, 0.0, 2.00, 320000.0, 3.78, 0.0, 0.0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        v.Esegui_Solo_Approccio_2 = c.SoloApproccio2;
        v.qlimd_Slv_lt_A1 = c.Insieme == TInsiemeFattoriGeo::A2M2R2 ? 8.0f : 3.0f;
        const auto run = CalcolaPlintoModello(rec, r);
        EXPECT_NEAR(run.CoeffSicPortanza, c.S, 1e-9);
        EXPECT_NEAR(run.Portanza.qd, c.qd, 1e-9);
        if (c.Rd > 0) {
            EXPECT_NEAR(run.Portanza.caricoProgetto, c.Rd, 0.05);
        }
        const auto& so = run.Portanza.dettaglio.DatiOut_EffettiCin;
        EXPECT_EQ(so.InsiemeFattori, static_cast<uint8_t>(c.Insieme));
        EXPECT_NEAR(so.GammaR, c.GammaR, 1e-6);
        EXPECT_NEAR(so.PressioneAssegnata, c.Assegnata, 1e-6);
        EXPECT_NEAR(so.GammaRPressioneAssegnata, c.GammaRAssegnata, 1e-6);
        if (c.Insieme != TInsiemeFattoriGeo::SismicoA1M1)
            continue;
        ASSERT_TRUE(run.Dati.SluDivise);
        // The record keeps the seismic term's figures for the report.
        auto rec2 = rec;
        VerificaPlintoModello(rec2, r);
        const uint8_t* lt = rec2.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + ris_plinto::QlimLt;
        EXPECT_NEAR(FloatDi(lt + 19 + TRisPortanzaCompatta::OffPressioneAssegnata), 3.0, 1e-6);
        EXPECT_NEAR(FloatDi(lt + 19 + TRisPortanzaCompatta::OffGammaRPressioneAssegnata), 1.0, 1e-6);
        EXPECT_NEAR(FloatDi(lt + 19 + TRisPortanzaCompatta::OffGammaR), 2.3, 1e-6);
        // The result window names them beside the set and γR.
        TPlintoRisultati pr;
        pr.Record = rec2;
        const auto w = RisultatiPlinto(pr, NormaRisultatiModello(e.Modello), OpzioniPlintoModello(e.Modello, rec2));
        std::string qa, ga;
        for (const auto& riga : w.Righe) {
            if (riga.Didascalia == "qd assegnata [daN/cm²]" && qa.empty())
                qa = riga.Valore;
            if (riga.Didascalia == "γR della qd assegnata" && ga.empty())
                ga = riga.Valore;
        }
        ASSERT_FALSE(qa.empty());
        EXPECT_NEAR(std::stod(qa), 3.0, 1e-9);
        EXPECT_NEAR(std::stod(ga), 1.0, 1e-9);
    }
}

// The span of a foundation beam on a typed pressure under approach 1: the
// static rows take it as typed (S 1.50 on set A1, 1.67 on set A2), the
// seismic row 3.00 · 1.0 / 2.3 = 1.30 daN/cm² (S 0.84: it fails, where it
// passed with 1.94 before). No γR, or a seismic one of nothing, cannot
// rescale it: the check is refused with its reason.
TEST(PortanzaSismicaFondazioni, PressioneAssegnataTrave)
{
    TDatiPortanzaCampata d;
    vantor2::TSezione s;
    s.Forma = 'F';
    s.Fondazione = true;
    s.NumMateriale = 1;
    s.D[1] = 40;
    s.D[2] = s.D[3] = 30;
    s.H[1] = 30;
    s.H[2] = 50;
    d.Geo = GeometriaTraveFondazione(s);
    d.Lunghezze = {0, 600};
    d.Colonne = {{}, {}, {}};
    d.ConColonna = {false, false, false};
    d.Metodo = 4;
    d.CodiceNorma = vantor::TNormativa::DM2008;
    d.SoloApproccio2 = false;
    d.VerificaBreveTermine = false;
    d.DaStratigrafia = false;
    d.Dan = vantor::DatiDANPredefiniti();
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = false;
    v.qlimd_Slv_lt_A1 = 3.0f;
    v.qlimd_Slv_lt_A2 = 2.0f;
    auto c = std::make_unique<checkdata::TCampata>();
    c->Mater = checkdata::MatCA;
    c->Forma = u'F';
    using A = checkdata::TCampataPortFondAx;
    const auto b = c->Mat_CA.PortFond(0);
    struct TVoce {
        const char* Nome;
        TPressioniTerrenoStatoLimite p;
        int Entry;
        double qd, S, GammaR, Assegnata, GammaRAssegnata;
    };
    const TVoce voci[] = {
        {"statiche A1", {{{300, 2.0}}, {{300, 1.2}}, {}}, 0, 3.00, 1.50, 0, 0, 0},
        {"statiche A2", {{{300, 2.0}}, {{300, 1.2}}, {}}, 1, 2.00, 1.67, 0, 0, 0},
        {"sismica", {{{300, 2.0}}, {{300, 1.2}}, {{300, 1.55}}}, 0, 1.30, 0.84, 2.3, 3.0, 1.0},
        {"solo sismica", {{}, {}, {{300, 1.55}}}, 0, 1.30, 0.84, 2.3, 3.0, 1.0}};
    for (const auto& k : voci) {
        SCOPED_TRACE(k.Nome);
        VerificaPortanzaCampataStatoLimite(*c, 0, true, true, d, k.p, 0);
        const std::size_t o = A::Off(k.Entry);
        ASSERT_TRUE(b.EseguitoEntry(k.Entry));
        EXPECT_NEAR(b.Get<float>(o + 21), k.qd, 1e-6);
        EXPECT_NEAR(b.Get<float>(o + A::OffCoeffSic), k.S, 1e-6);
        EXPECT_NEAR(b.Get<float>(o + 25 + TRisPortanzaCompatta::OffGammaR), k.GammaR, 1e-6);
        EXPECT_NEAR(b.Get<float>(o + 25 + TRisPortanzaCompatta::OffPressioneAssegnata), k.Assegnata, 1e-6);
        EXPECT_NEAR(b.Get<float>(o + 25 + TRisPortanzaCompatta::OffGammaRPressioneAssegnata), k.GammaRAssegnata,
                    1e-6);
    }
    // The rescaling and its refusal.
    EXPECT_NEAR(PressioneAssegnataRigaSismica(3.0, 1.0, 2.3), 3.0 / 2.3, 1e-12);
    EXPECT_NEAR(PressioneAssegnataRigaSismica(3.0, 2.3, 2.3), 3.0, 1e-12);
    for (const double g : {0.0, -1.0, std::nan("")}) {
        EXPECT_THROW(PressioneAssegnataRigaSismica(3.0, g, 2.3), vantor::EMovra) << g;
        EXPECT_THROW(PressioneAssegnataRigaSismica(3.0, 1.0, g), vantor::EMovra) << g;
    }
    try {
        PressioneAssegnataRigaSismica(3.0, 0.0, 2.3);
    } catch (const vantor::EMovra& x) {
        EXPECT_NE(std::string(x.what()).find("γR delle combinazioni statiche"), std::string::npos) << x.what();
    }
}
