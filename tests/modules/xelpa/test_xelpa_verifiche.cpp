// Checks of a cross-laminated panel against the hand calculation of
// riferimenti/parete_xlam_5_strati.py (EN 1995-1-1 clauses there).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "checkdata/walls/UPreparaXlamInput.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/xelpa/Xelpa_Calcolo.h"
#include "modules/xelpa/Xelpa_Relazione.h"
#include "modules/xelpa/Xelpa_Verifiche.h"
#include "modules/xelpa/Xelpa_utils.h"

using namespace xelpa;

namespace {

checkdata::TMaterialeLegnoVerifica C24()
{
    checkdata::TMaterialeLegnoVerifica m;
    m.Nome = "C24";
    m.GammaM = 1.45f;
    m.Profilo = {24, 14.5f, 0.4f, 21, 2.5f, 4.0f, 11000, 7400, 370, 690, 350, 420};
    return m;
}

checkdata::TCombinazioneAsta Comb(uint8_t tipo, float g, float q, uint8_t durata, bool attiva = true)
{
    checkdata::TCombinazioneAsta c;
    c.Attiva = attiva;
    c.Tipo = tipo;
    c.Coeff[0] = g;
    c.Coeff[1] = q;
    c.Durata = durata;
    return c;
}

checkdata::TSollecitazioni S(int id, std::array<double, 8> sg) { return {id, "", 0, sg}; }

// The 5-layer wall of the reference: 30/30/40/30/30 mm, grain 90/0/90/0/90,
// 300 x 300 cm, nodes 11 and 12, actions G and Q.
checkdata::TXelpa_Verifiche_Input Parete5Strati(double fattore = 1.0)
{
    checkdata::TXelpa_Verifiche_Input in;
    in.mat = C24();
    in.ClasseServ = 1;
    in.Normativa = 2;
    in.NomeElem = "Parete 1-2 p.1";
    in.STA_BXY = 1;
    in.destUso = checkdata::Xelpa_Parete;
    in.gammaConImposto = true;
    in.gammaCon = 1.45f;
    const double sp[5] = {30, 30, 40, 30, 30}, gr[5] = {90, 0, 90, 0, 90};
    for (int i = 0; i < 5; ++i) {
        checkdata::TXelpa_Lamina l;
        l.spessore = static_cast<float>(sp[i]);
        l.orditura = static_cast<float>(gr[i]);
        l.materiale = in.mat;
        in.Laminato.push_back(l);
    }
    in.bx = in.by = 100;
    in.Geometria.ContornoEsterno = checkdata::BordoDaPoligono({{0, 0}, {300, 0}, {300, 300}, {0, 300}});
    in.AzBase.resize(2);
    in.AzBase[0].Durata = 0;
    in.AzBase[1].Durata = 2;
    in.AzBase[1].Psi2 = 0.3f;
    const float f = static_cast<float>(fattore);
    in.comb = {Comb(6, 1.3f * f, 1.5f * f, 2), Comb(6, 1.0f * f, 0, 0), Comb(2, 5, 5, 2), Comb(6, 9, 9, 2, false)};
    in.Mesh.Nodi = {{11, 100, 100}, {12, 200, 150}};
    in.Mesh.SollecitazioniNodi = {
        {S(1, {0, -300, 20, 1500, 0, 0, 0, 15}), S(2, {-20, -200, 30, 2000, 300, 0, 3, 10})},
        {S(1, {0, -150, 10, 500, 0, 0, 0, 5}), S(2, {0, -100, 60, 800, 0, 0, 0, 40})}};
    in.Mesh.SpostamentiNodi = {{{1, "", 0, {0, 0, 0.1}}, {2, "", 0, {0, 0, 0.2}}},
                               {{1, "", 0, {0, 0, 0.3}}, {2, "", 0, {0, 0, 0.4}}}};
    return in;
}

void Atteso(const TRiepilogoVerifica& r, double u, int nodo, int comb)
{
    EXPECT_TRUE(r.effettuata) << r.nome;
    EXPECT_NEAR(r.coefficiente_globale, u, 2e-5 * std::max(1.0, u)) << r.nome;
    EXPECT_EQ(r.id_nodo, nodo) << r.nome;
    EXPECT_EQ(r.id_comb, comb) << r.nome;
    EXPECT_EQ(r.esito, u <= 1) << r.nome;
}

} // namespace

TEST(XelpaCalcolo, TreStratiStazioniRigidezzeEFattoreDiTaglio)
{
    TXelpa_Laminato s;
    for (double g : {0.0, 90.0, 0.0}) {
        TXelpa_Lamina l;
        l.spessore = 40;
        l.orditura = g;
        l.materiale.E0mean = 12000;
        l.materiale.Gmean = 700;
        s.lamine.push_back(l);
    }
    const auto z = TXelpa_Calcolo::CalcolaEstremiStrato(s);
    const double atteso[3][3] = {{60, 40, 20}, {20, 0, -20}, {-20, -40, -60}};
    for (int i = 0; i < 3; ++i)
        for (int p = 0; p < 3; ++p)
            EXPECT_DOUBLE_EQ(z[std::size_t(i)][std::size_t(p)], atteso[i][p]);
    TRigiditaTotaliSezione r;
    TXelpa_Calcolo::CalcolarigiditaTotaliSezione(s, r);
    EXPECT_DOUBLE_EQ(r.EAy, 40 * 12000.0);
    EXPECT_DOUBLE_EQ(r.EAx, 80 * 12000.0);
    // 2 (40³/12 + 40·40²) E
    EXPECT_DOUBLE_EQ(r.EJx, 2 * (64000.0 / 12 + 40 * 1600) * 12000);
    EXPECT_DOUBLE_EQ(TXelpa_Calcolo::CalcolaCoeffCorrTaglio(3), 0.21);
    EXPECT_DOUBLE_EQ(TXelpa_Calcolo::CalcolaCoeffCorrTaglio(5), 0.24);
    EXPECT_DOUBLE_EQ(TXelpa_Calcolo::CalcolaCoeffCorrTaglio(9), 0.27);
    // Only exactly 90 degrees runs along y.
    s.lamine[1].orditura = 90.0001;
    TModuliSemplificatiStrato m;
    TXelpa_Calcolo::CalcolaModuliSemplificatiStrato(s, 1, m);
    EXPECT_EQ(m.Ey, 0);
    EXPECT_DOUBLE_EQ(m.Gy, 70);
    s.lamine[1].orditura = 90;
    // A membrane force stresses the layers along it alike; the cross layer
    // carries none. The transverse shear closes to 0 at the lower face of a
    // symmetric layup.
    TTensioniSezione t;
    TXelpa_Calcolo::CalcolaTensioniSforzoNormale(s, {80, 0, 0, 0, 0, 0, 0, 0}, t);
    EXPECT_DOUBLE_EQ(t[0][PS_Top][CTI_SigmaX], 1.0);
    EXPECT_DOUBLE_EQ(t[0][PS_Bottom][CTI_SigmaX], 1.0);
    EXPECT_DOUBLE_EQ(t[1][PS_Mid][CTI_SigmaX], 0.0);
    TXelpa_Calcolo::CalcolaTensioniFlessione(s, {0, 0, 0, 0, 0, 0, 50, 0}, t);
    EXPECT_NEAR(t[2][PS_Bottom][CTI_TauXZ], 0.0, 1e-12);
    // τ at the middle of the cross layer: T·E·s·zm/EJ of the top layer.
    EXPECT_NEAR(t[1][PS_Mid][CTI_TauXZ], 50 * 12000.0 * 40 * 40 / r.EJx, 1e-12);
}

TEST(XelpaVerifiche, Parete5StratiComeACalcoloAMano)
{
    TXelpa_Verifiche v;
    v.SetClasse(Parete5Strati());
    EXPECT_DOUBLE_EQ(v.ksys(), 1.1);
    double kcx, kcy;
    v.coefficientiSbandamento(kcx, kcy);
    EXPECT_NEAR(kcx, 0.421152, 1e-6);
    EXPECT_NEAR(kcy, 0.695792, 1e-6);
    v.VerificheTutte(0);
    Atteso(v.RV_N[0], 0.062959, 11, 1);
    Atteso(v.RV_N[1], 0.698779, 11, 1);
    EXPECT_EQ(v.RV_N[1].tipo, TVS_PressoFlessione);
    ASSERT_EQ(v.RV_N[1].sfruttamento_length, 2);
    EXPECT_NEAR(v.RV_N[1].sfruttamento[0].tensione, -6.9, 1e-5);
    EXPECT_NEAR(v.RV_N[1].sfruttamento[1].tensione, -1.503797, 1e-5);
    Atteso(v.RV_Stab[0], 0.122273, 11, 1);
    Atteso(v.RV_Stab[1], 0.959154, 11, 1);
    EXPECT_NEAR(v.RV_Stab[1].sfruttamento[0].resistenza, 8.061592, 1e-4);
    Atteso(v.RV_T[P_XY], 0.813731, 12, 1);
    Atteso(v.RV_T[P_XZ], 0.024954, 11, 1);
    Atteso(v.RV_T[P_YZ], 0.223656, 12, 1);
    Atteso(v.RV_R[0], 0.109796, 11, 1);
    Atteso(v.RV_R[1], 0.892542, 12, 1);
    // A wall has no deflection check.
    for (const auto& d : v.RV_D) {
        EXPECT_FALSE(d.effettuata);
        EXPECT_FALSE(d.nome.empty());
    }
    EXPECT_TRUE(v.EsitoVerifiche());
    std::vector<std::string> righe;
    EXPECT_TRUE(v.CdUscita(righe));
    EXPECT_TRUE(righe.empty());
}

TEST(XelpaVerifiche, PareteCaricataDiPiuNonPassaLaStabilita)
{
    // 10% more load: buckling governs (0.959 → 1.055, linear in the load).
    TXelpa_Verifiche v;
    v.SetClasse(Parete5Strati(1.1));
    v.VerificheTutte(0);
    Atteso(v.RV_Stab[1], 0.959154 * 1.1, 11, 1);
    EXPECT_FALSE(v.RV_Stab[1].esito);
    EXPECT_FALSE(v.EsitoVerifiche());
    std::vector<std::string> righe;
    EXPECT_FALSE(v.CdUscita(righe));
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], "Verifica di Stabilità Y FALLITA.");
    EXPECT_EQ(righe[1], "- VERIFICHE EFFETTUATE CON ESITO NEGATIVO -");
    checkdata::TXlam x;
    v.CopiaInXlam(x);
    EXPECT_FALSE(x.EsitoVerifiche());
    EXPECT_TRUE(x.RV_StabY.effettuata);
    const float u = x.RV_StabY.coefficiente_globale;
    EXPECT_FLOAT_EQ(u, v.RV_Stab[1].coefficiente_globale);
}

TEST(XelpaVerifiche, UnaSolaCombinazioneESoloTrazione)
{
    // The tensioned panel: no stability outcome at all.
    auto in = Parete5Strati();
    for (auto& n : in.Mesh.SollecitazioniNodi)
        for (auto& a : n) {
            a.SG[0] = std::fabs(a.SG[0]);
            a.SG[1] = std::fabs(a.SG[1]);
        }
    TXelpa_Verifiche v;
    v.SetClasse(in);
    v.VerificheTutte(2);
    EXPECT_FALSE(v.RV_Stab[0].effettuata);
    EXPECT_FALSE(v.RV_Stab[1].effettuata);
    EXPECT_EQ(v.RV_N[1].tipo, TVS_TensoFlessione);
    EXPECT_EQ(v.RV_N[1].id_comb, 2);
    // Nx = 0 in combination 2: bending alone, one term.
    EXPECT_EQ(v.RV_N[0].tipo, TVS_FlessioneSemplice);
    EXPECT_EQ(v.RV_N[0].sfruttamento_length, 1);
}

TEST(XelpaVerifiche, SolaioSenzaTorsioneNeStabilitaConFreccia)
{
    auto in = Parete5Strati();
    in.destUso = checkdata::Xelpa_Solaio;
    in.lim = {300, 250, 200};
    in.consideraDeformabilita = {true, false, false};
    TXelpa_Verifiche v;
    v.SetClasse(in);
    v.VerificheTutte(0);
    EXPECT_FALSE(v.RV_T[P_XY].effettuata);
    EXPECT_FALSE(v.RV_Stab[0].effettuata);
    EXPECT_FALSE(v.RV_Stab[1].effettuata);
    EXPECT_TRUE(v.RV_R[1].effettuata);
    // Combination 3 (characteristic, 5 G + 5 Q): w = 0.1·5 + 0.2·5 = 1.5 and
    // 0.3·5 + 0.4·5 = 3.5 cm, Δ = 2 cm over L = 300 cm: 2/(300/300) = 2.
    // Final: Q with 1 + 0.3·0.6, G with 1 + 0.6 (k_def 0.6, class 1):
    // w = 0.8 + 1.18, 2.4 + 2.36 → Δ = 2.78 cm; /(300/250) = 2.3167, /(300/200) = 1.8533.
    Atteso(v.RV_D[VD_Istantanea], 2.0, -1, 3);
    Atteso(v.RV_D[VD_FinaleNetta], 2.78 / 1.2, -1, 3);
    Atteso(v.RV_D[VD_Finale], 2.78 / 1.5, -1, 3);
}

TEST(XelpaVerifiche, DatiNonValidiDannoUnMessaggioItaliano)
{
    struct TCaso {
        const char* nome;
        void (*guasta)(checkdata::TXelpa_Verifiche_Input&);
        const char* testo;
    };
    const TCaso casi[] = {
        {"senza strati", [](auto& in) { in.Laminato.clear(); }, "il pannello non ha strati"},
        {"spessore nullo", [](auto& in) { in.Laminato[2].spessore = 0; }, "lo strato 3 ha spessore nullo"},
        {"spessore NaN", [](auto& in) { in.Laminato[0].spessore = std::nanf(""); }, "lo strato 1 ha spessore"},
        {"un solo verso", [](auto& in) { for (auto& l : in.Laminato) l.orditura = 0; }, "fibre sia lungo x sia lungo y"},
        {"legno senza moduli", [](auto& in) { in.mat.Profilo.E0mean = 0; }, "non ha resistenze e moduli validi"},
        {"forze NaN", [](auto& in) { in.Mesh.SollecitazioniNodi[1][0].SG[3] = NAN; }, "sollecitazioni non valide al nodo 12"},
        {"classe 0", [](auto& in) { in.ClasseServ = 0; }, "classe di servizio 0"},
        {"lamelle", [](auto& in) { in.bx = 0; }, "larghezza delle lamelle"},
    };
    for (const auto& c : casi) {
        auto in = Parete5Strati();
        c.guasta(in);
        TXelpa_Verifiche v;
        try {
            v.SetClasse(in);
            ADD_FAILURE() << c.nome << ": accettato";
        } catch (const EXlamDatiNonValidi& e) {
            EXPECT_NE(std::string(e.what()).find(c.testo), std::string::npos) << c.nome << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("Pannello Xlam Parete 1-2 p.1: ", 0), 0u) << e.what();
        }
        EXPECT_FALSE(v.EsitoVerifiche()) << c.nome;
    }
}

TEST(XelpaVerifiche, SenzaNodiNienteEseguitoENonPassa)
{
    auto in = Parete5Strati();
    in.Mesh = {};
    TXelpa_Verifiche v;
    v.SetClasse(in);
    v.VerificheTutte(0);
    EXPECT_FALSE(v.QualcheVerificaEseguita());
    EXPECT_FALSE(v.EsitoVerifiche());
    std::vector<std::string> righe;
    EXPECT_FALSE(v.CdUscita(righe));
    EXPECT_EQ(righe.at(0), "VERIFICHE NON EFFETTUATE.");
}

TEST(XelpaVerifiche, RiepilogoNelRecordEIndietro)
{
    TXelpa_Verifiche v;
    v.SetClasse(Parete5Strati());
    v.VerificheTutte(0);
    checkdata::TXlam x;
    v.CopiaInXlam(x);
    EXPECT_TRUE(x.EsitoVerifiche());
    TXelpa_Verifiche w;
    w.CaricaDaXlam(x);
    const auto a = v.Riepiloghi(), b = w.Riepiloghi();
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k]->effettuata, b[k]->effettuata);
        EXPECT_EQ(a[k]->nome, b[k]->nome);
        EXPECT_EQ(a[k]->coefficiente_globale, b[k]->coefficiente_globale);
        EXPECT_EQ(a[k]->id_nodo, b[k]->id_nodo);
        EXPECT_EQ(a[k]->sfruttamento_length, b[k]->sfruttamento_length);
        EXPECT_EQ(a[k]->sfruttamento[0].tensione, b[k]->sfruttamento[0].tensione);
    }
    // A summary never run keeps -1e11, node and combination -1.
    const auto d = TRiepilogoVerifica::DaRecord(x.RV_D[0]);
    EXPECT_FLOAT_EQ(d.coefficiente_globale, -1e11f);
    EXPECT_EQ(d.id_nodo, -1);
    EXPECT_EQ(d.id_comb, -1);
    const auto righe = RigheRiepilogoVerifica(v.RV_Stab[1], v.KMod(1));
    EXPECT_EQ(righe[1], "Verifica RIUSCITA.");
    EXPECT_EQ(righe[4], " Coefficiente di Sfruttamento \t: 0.96");
    EXPECT_EQ(RiempiPuntini("Abc", 6), "Abc...");
    EXPECT_EQ(RiempiPuntini("Stabilità", 9), "Stabilità");
}

TEST(XelpaVerifiche, KcMaiSopraUnoPerPannelliTozzi)
{
    TXelpa_Verifiche v;
    v.SetClasse(Parete5Strati());
    // i = 40 mm, l0 = 400 mm: λ = 10, λrel = 10/π·√(21/7400) = 0.170 ≤ 0.3,
    // where EN 1995-1-1 6.3.2(2) asks for no reduction (the bare formula
    // would give 1.028).
    EXPECT_DOUBLE_EQ(v.coefficienteSbandamento(1.0, 1600.0, 1.0, 400.0), 1.0);
    // λ = 100: λrel = 1.6957, k = 0.5(1 + 0.2·1.3957 + 1.6957²) = 2.0772,
    // kc = 1/(k + √(k² − λrel²)) = 0.30515 (6.25-6.29).
    const double lr = 100 / M_PI * std::sqrt(21.0 / 7400);
    const double k = 0.5 * (1 + 0.2 * (lr - 0.3) + lr * lr);
    EXPECT_NEAR(v.coefficienteSbandamento(1.0, 1600.0, 1.0, 4000.0), 1 / (k + std::sqrt(k * k - lr * lr)), 1e-8);
    EXPECT_NEAR(v.coefficienteSbandamento(1.0, 1600.0, 1.0, 4000.0), 0.3051522, 1e-7);
}

// β below the Euler cases (riferimenti/beta_geometria.py): with β from the
// geometry it scales the panel's extent, and no panel held at its edges
// buckles over less than half of it, so 0.05 is taken as 0.5 (applied as
// it stands it would leave no reduction at all); given by hand it stands.
TEST(XelpaVerifiche, BetaDaGeometriaMaiSottoMetaDellEstensione)
{
    struct TCaso {
        uint8_t modo;
        float beta;
        double betaUsata, kcx, kcy;
    };
    const TCaso casi[] = {
        {0, 0.05f, 0.5, 0.8744580, 0.9514129},
        {0, 0.0f, 1.0, 0.421152, 0.695792},
        {1, 0.3f, 0.3, 0.9710195, 1.0},
        {0, 1.0f, 1.0, 0.421152, 0.695792},
    };
    for (const auto& c : casi) {
        auto in = Parete5Strati();
        in.STA_BXY = c.beta;
        in.STA_CalcBeta = c.modo;
        TXelpa_Verifiche v;
        v.SetClasse(in);
        EXPECT_NEAR(v.BetaSbandamento(), c.betaUsata, 1e-7) << c.beta;
        double kcx, kcy;
        v.coefficientiSbandamento(kcx, kcy);
        EXPECT_NEAR(kcx, c.kcx, 1e-6) << c.beta;
        EXPECT_NEAR(kcy, c.kcy, 1e-6) << c.beta;
    }
    // Applied as it stands, 0.05 would cut the 3 m panel to a 15 cm strut.
    TXelpa_Verifiche v;
    v.SetClasse(Parete5Strati());
    EXPECT_DOUBLE_EQ(v.coefficienteSbandamento(1.0, 1600.0, 0.05, 3000.0), 1.0);
}

// The engineer who typed β 0.05 "da Geometria" is told that the check took
// 0.50: the stability outcomes of the report carry the factor applied and
// the note; a factor that stands as typed carries the factor alone, no note.
// The compression strength of the governing y outcome scales with k_c
// (0.695792 at β 1, 0.9514129 at β 0.5: riferimenti/beta_geometria.py).
TEST(XelpaVerifiche, BetaPortatoAlMinimoDettoNeiRiepiloghi)
{
    const std::string nota = "β da geometria 0.05 portato a 0.50: un pannello vincolato ai bordi non sbanda su meno "
                             "di metà della sua estensione";
    EXPECT_EQ(TXelpa_Verifiche::NotaBetaGeometria(0.05f, 0), nota);
    EXPECT_EQ(TXelpa_Verifiche::NotaBetaGeometria(0.3, 0).substr(0, 35), "β da geometria 0.30 portato a 0.50");
    // Stands as typed: at or above 0.5, by hand, not above 0 (taken as 1).
    for (auto [b, m] : {std::pair{0.5, 0}, {1.0, 0}, {0.05, 1}, {0.0, 0}, {-1.0, 0}, {std::nan(""), 0}})
        EXPECT_EQ(TXelpa_Verifiche::NotaBetaGeometria(b, static_cast<uint8_t>(m)), "") << b << " " << m;

    struct TCaso {
        float beta;
        const char* riga;
        bool conNota;
        double kcy;
    };
    const TCaso casi[] = {{0.05f, " Coefficiente di lunghezza libera β \t: 0.50", true, 0.9514129},
                          {1.0f, " Coefficiente di lunghezza libera β \t: 1.00", false, 0.695792}};
    for (const auto& c : casi) {
        auto in = Parete5Strati();
        in.STA_BXY = c.beta;
        TXelpa_Verifiche v;
        v.SetClasse(in);
        v.VerificheTutte(0);
        ASSERT_TRUE(v.RV_Stab[1].effettuata);
        EXPECT_NEAR(v.RV_Stab[1].sfruttamento[0].resistenza, 8.061592 / 0.695792 * c.kcy, 1e-4) << c.beta;
        const auto righe = RigheRiepilogo(v, v.RV_Stab[1]);
        const auto it = std::find(righe.begin(), righe.end(), std::string(c.riga));
        ASSERT_NE(it, righe.end()) << c.beta;
        EXPECT_EQ(it + 1 != righe.end() && *(it + 1) == " " + nota, c.conNota) << c.beta;
        // The other outcomes say nothing of β.
        for (const auto& s : RigheRiepilogo(v, v.RV_N[1]))
            EXPECT_EQ(s.find("β"), std::string::npos) << s;
        // The whole report: the note once for each performed stability outcome.
        const auto tutte = RigheRelazioneXlam(v);
        EXPECT_EQ(std::count(tutte.begin(), tutte.end(), " " + nota), c.conNota ? 2 : 0) << c.beta;
    }
}

// Restraint symbols of a side: n = trunc(L / spacing) parts, n + 1 symbols
// (closed form); a side shorter than the spacing gets one at its start. The
// angle is arccos(dx / L) in degrees (3-4-5 triangle: 53.130°).
TEST(VincoliLato, PuntiEAngolo)
{
    using checkdata::TPuntoPiano;
    const struct {
        TPuntoPiano a, b;
        double passo;
        std::size_t n;
        double angolo;
    } casi[] = {
        {{0, 0}, {100, 0}, 200, 1, 0},     // 0.5 spacing
        {{0, 0}, {300, 0}, 100, 4, 0},     // 3 spacings
        {{0, 0}, {350, 0}, 100, 4, 0},     // 3.5: trunc 3
        {{0, 100}, {0, 0}, 30, 4, 90},     // downwards: the sign of dy not used
        {{100, 0}, {0, 0}, 50, 3, 180},
        {{0, 0}, {30, 40}, 10, 6, 53.130102354},
    };
    for (const auto& c : casi) {
        const auto p = xelpa::PuntiVincoliLato(c.a, c.b, c.passo);
        ASSERT_EQ(p.size(), c.n) << c.b.x;
        EXPECT_EQ(p.front(), c.a);
        if (c.n > 1) {
            EXPECT_EQ(p.back(), c.b);
            const double L = std::hypot(c.b.x - c.a.x, c.b.y - c.a.y);
            EXPECT_NEAR(std::hypot(p[1].x - p[0].x, p[1].y - p[0].y), L / double(c.n - 1), 1e-9);
        }
        EXPECT_NEAR(xelpa::AngoloVincoliLato(c.a, c.b), c.angolo, 1e-6);
    }
}
