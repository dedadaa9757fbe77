// The bars of a beam span laid as its beam line lays them before each check
// pass of the span's design: what the check sees is what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UProgettoTravi.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "esempio_condiviso.h"

using namespace checks;

namespace {

// riferimenti/posa_ferri_campata.py: one element between two supports 30
// cm wide, web 30 x 50, bars' axis 4.5 cm from the faces, φ16, B450C on
// C25/30 (fctk 18 daN/cm²).
TPosaFerriCampata PfcCampata(float luce, const std::vector<int>& sup, const std::vector<int>& inf)
{
    TPosaFerriCampata p;
    p.Tratti = {luce};
    p.B = 30, p.H = 50, p.Copriferro = 4.5f;
    p.AppoggioInizio = p.AppoggioFine = 30;
    p.fyk = 4500, p.fck = 250, p.fctk = 18, p.GammaC = 1.5f, p.GammaS = 1.15f;
    p.Diametro = 16;
    p.Sup = {sup};
    p.Inf = {inf};
    return p;
}

// A 600 cm span of two elements of nine sections, 30 x 50, designed for a
// uniform load with hogging ends (M1 positive with the top in tension).
TDatiProgettoTraveCA PfcProgetto(double q, double mEstremi)
{
    TDatiProgettoTraveCA in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'B';
    in.Dissipativa = true;
    in.Geo.Forma.Forma = 'R';
    in.Geo.Forma.B = 30;
    in.Geo.Forma.H = 50;
    in.Geo.Copriferro = 3;
    in.Geo.DiamStaffe = 8;
    in.Geo.Bracci = 2;
    in.DiamMin = 14;
    in.DiamMax = 20;
    in.Mat.Slu.fcd = 0.85 * 250 / 1.5;
    in.Mat.Slu.fyd = 4500 / 1.15;
    in.Mat.Slu.Es = 2.0e6;
    in.Mat.Slu.eps_ud = 0.0675;
    in.Mat.fck = 250;
    in.Mat.fyk = 4500;
    in.Mat.fctm = 25.65f;
    const double L = 600;
    in.Tratti = {300, 300};
    in.Carichi.assign(2, checkdata::TCARICHIELEMENTO(9));
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            const double x = 300.0 * e + 37.5 * s;
            const double m = mEstremi - q * x * (L - x) / 2, v = q * (L / 2 - x);
            in.Carichi[e][s].push_back({0, float(m), 0, 0, float(v), 0, 1, 0});
        }
    in.Posatore = RicavaFerriSezioniDaTravata;
    in.Posa.AppoggioInizio = in.Posa.AppoggioFine = 30;
    in.Posa.fyk = 4500, in.Posa.fck = 250, in.Posa.fctk = 18;
    return in;
}

} // namespace

// The script's three spans: the top stubs of the two ends that nearly meet
// (their zones' gap less an anchorage each side shorter than L/8) run
// through as straight bars and the bottom bars the middle asks run from
// support to support; stubs kept where they reach one or two eighths; a
// 2 m span whose anchorage (828.2 mm at the top, poor bond) is longer than
// 3L/8 lays its stubs straight.
TEST(PosaFerriCampata, StazioniDellaCampataComeLeLaLaTravata)
{
    struct TCaso {
        float Luce;
        std::vector<int> Sup, Inf, SupPosati, InfPosati;
    };
    const std::vector<TCaso> casi = {
        {600, {5, 4, 3, 2, 2, 2, 3, 4, 5}, {2, 2, 3, 4, 4, 4, 3, 2, 2}, std::vector<int>(9, 5), std::vector<int>(9, 4)},
        {600, {5, 4, 2, 2, 2, 2, 2, 4, 5}, {3, 3, 2, 2, 2, 2, 2, 3, 3}, {5, 4, 2, 2, 2, 2, 2, 4, 5},
         {3, 3, 2, 2, 2, 2, 2, 3, 3}},
        {200, {4, 3, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2, 2, 2, 3}, std::vector<int>(9, 4),
         {2, 2, 2, 2, 2, 2, 2, 2, 3}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Luce);
        auto p = PfcCampata(c.Luce, c.Sup, c.Inf);
        std::string errore;
        ASSERT_TRUE(RicavaFerriSezioniDaTravata(p, errore)) << errore;
        EXPECT_EQ(p.Sup[0], c.SupPosati);
        EXPECT_EQ(p.Inf[0], c.InfPosati);
        // Laid again, the laid bars stay as they are.
        std::string e2;
        auto q = PfcCampata(c.Luce, p.Sup[0], p.Inf[0]);
        ASSERT_TRUE(RicavaFerriSezioniDaTravata(q, e2)) << e2;
        EXPECT_EQ(q.Sup, p.Sup);
        EXPECT_EQ(q.Inf, p.Inf);
    }
}

// The design lays its span in the frame its check sections stand in: the
// elements reach the supports' axes by the check's own offset (half a
// column's width, nothing at a support the check takes at its axis), so
// that the layout's span runs axis to axis as the beam line's does, and
// each support is as wide as puts its face on the first check section (a
// support checked at its axis one millimetre wide: still a support, not a
// free end). Check sections over 600 cm in two elements; before, a beam
// support 30 cm wide added 15 cm past its axis (a span of 635 cm laid
// for one of 620). Without the offset given, half the support's width.
// References: riferimenti/posa_ferri_campata.py.
TEST(PosaFerriCampata, LaPosaStaNelRiferimentoDelleSezioniDiVerifica)
{
    struct TCaso {
        const char* nome;
        float appIn, appFi, filoIn, filoFi;
        std::vector<float> tratti;
        float largIn, largFi;
    };
    const TCaso casi[] = {
        {"trave all'inizio, pilastro alla fine", 30, 40, 0, 20, {300, 320}, 0.1f, 40},
        {"pilastri", 30, 30, 15, 15, {315, 315}, 30, 30},
        {"estremo libero", 0, 30, 0, 15, {300, 315}, 0, 30},
        {"scarto non dato", 30, 30, -1, -1, {315, 315}, 30, 30},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        TDatiProgettoTraveCA in = PfcProgetto(40, 6.0e5);
        in.Posa.AppoggioInizio = k.appIn, in.Posa.AppoggioFine = k.appFi;
        in.Posa.FiloInizio = k.filoIn, in.Posa.FiloFine = k.filoFi;
        std::vector<TPosaFerriCampata> viste;
        in.Posatore = [&](TPosaFerriCampata& p, std::string& e) {
            viste.push_back(p);
            return RicavaFerriSezioniDaTravata(p, e);
        };
        TRisultatoTraveCA r;
        ProgettaVerificaTraveCA(in, r);
        ASSERT_FALSE(viste.empty());
        EXPECT_TRUE(r.ErrorePosa.empty()) << r.ErrorePosa;
        for (const auto& p : viste) {
            ASSERT_EQ(p.Tratti.size(), 2u);
            EXPECT_FLOAT_EQ(p.Tratti[0], k.tratti[0]);
            EXPECT_FLOAT_EQ(p.Tratti[1], k.tratti[1]);
            EXPECT_FLOAT_EQ(p.AppoggioInizio, k.largIn);
            EXPECT_FLOAT_EQ(p.AppoggioFine, k.largFi);
            // The first station (the support's face) on the first check
            // section, the last on the last, within the layout's millimetre.
            EXPECT_NEAR(p.Tratti[0] - p.AppoggioInizio / 2, 300, 0.051);
            EXPECT_NEAR(p.Tratti[1] - p.AppoggioFine / 2, 300, 0.051);
        }
    }
}

// A span that cannot be laid is refused with its reason and the counts
// left as they were; the design then evens out by its own rule and says why.
TEST(PosaFerriCampata, CampataNonPosabileRifiutata)
{
    struct TCaso {
        const char* Nome;
        void (*Guasta)(TPosaFerriCampata&);
    };
    const TCaso casi[] = {
        {"senza elementi", [](TPosaFerriCampata& p) { p.Tratti.clear(); }},
        {"sette sezioni", [](TPosaFerriCampata& p) { p.Sup[0].resize(7); }},
        {"lunghezza nulla", [](TPosaFerriCampata& p) { p.Tratti[0] = 0; }},
        {"senza altezza utile", [](TPosaFerriCampata& p) { p.Copriferro = 30; }},
        {"senza diametro", [](TPosaFerriCampata& p) { p.Diametro = 0; }},
        {"conteggio fuori campo", [](TPosaFerriCampata& p) { p.Sup[0][4] = 300; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto p = PfcCampata(600, std::vector<int>(9, 2), std::vector<int>(9, 3));
        c.Guasta(p);
        const auto prima = p;
        std::string errore;
        EXPECT_FALSE(RicavaFerriSezioniDaTravata(p, errore));
        EXPECT_FALSE(errore.empty());
        EXPECT_EQ(p.Sup, prima.Sup);
        EXPECT_EQ(p.Inf, prima.Inf);
    }
    auto in = PfcProgetto(40, 6.0e5);
    in.Posatore = [](TPosaFerriCampata&, std::string& e) {
        e = "Travata di prova non posabile.";
        return false;
    };
    TRisultatoTraveCA r;
    ProgettaVerificaTraveCA(in, r);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.ErrorePosa, "Travata di prova non posabile.");
}

// The design of a span checks its sections with the bars the beam line
// lays. The span passes at the first check: its main bars are those the
// layout gives for the counts the sections' own design asked for (the
// script's: the top stubs reach the second station of each end, 150 cm,
// the bottom's three main bars run from support to support, where the
// design asked two near the supports, as the critical zones' least steel
// asks), never fewer than each section's bars run on to the next section
// each way, one diameter per set along the span, every section passes, and the resisting moments are the script's for
// the bars laid (NTC 2018 §4.1.2.3.4.2: 127.4344 kN·m at midspan with
// 5φ14 below and 2φ14 above, 102.9630 kN·m at the supports with 4φ14
// above and 5φ14 below).
TEST(PosaFerriCampata, ProgettoVerificatoConLeBarreDellaTravata)
{
    const auto in = PfcProgetto(40, 6.0e5);
    TRisultatoTraveCA progetto;
    ProgettaArmatureTraveCA(in, progetto);
    ASSERT_TRUE(progetto.Fattibile);
    TRisultatoTraveCA r;
    ProgettaVerificaTraveCA(in, r);
    ASSERT_TRUE(r.Fattibile);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.PassateVerifica, 1);
    EXPECT_TRUE(r.ErrorePosa.empty()) << r.ErrorePosa;
    // The layout by hand of the designed counts.
    TPosaFerriCampata p = in.Posa;
    p.Tratti = {315, 315}; // face to face 600 cm, supports 30 cm wide
    p.B = 30, p.H = 50;
    p.Copriferro = 3 + 0.8f + 14 / 20.0f;
    p.Diametro = 14;
    p.Inf.assign(2, std::vector<int>(9));
    p.Sup.assign(2, std::vector<int>(9));
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            p.Inf[e][s] = progetto.Sezioni[e][s].Conti.MainInf;
            p.Sup[e][s] = progetto.Sezioni[e][s].Conti.MainSup;
        }
    // The critical zones' bottom (x = 0, 37.5 cm from each end) holds
    // 1.4/fyk b h = 4.667 cm², 2 + 2 Ø14: before, the design asked 2 Ø14.
    for (const auto& [e, s] : {std::pair{0, 0}, {0, 1}, {1, 7}, {1, 8}})
        EXPECT_EQ(p.Inf[e][s], 2) << e << "/" << s;
    EXPECT_EQ(p.Sup[0][5], 0);
    std::string errore;
    ASSERT_TRUE(RicavaFerriSezioniDaTravata(p, errore)) << errore;
    const std::vector<int> infPosati(9, 3);
    const std::vector<std::vector<int>> supPosati = {{2, 2, 2, 2, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 2, 2, 2, 2}};
    EXPECT_EQ(p.Inf[0], infPosati);
    EXPECT_EQ(p.Inf[1], infPosati);
    EXPECT_EQ(p.Sup, supPosati);
    // Never fewer than the bars each section asks for run on to the next
    // section each way.
    auto estesa = progetto;
    UniformaFerriCampataCa(estesa);
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            SCOPED_TRACE(std::to_string(e) + "/" + std::to_string(s));
            const auto& q = r.Sezioni[e][s];
            EXPECT_EQ(q.Conti.MainInf, std::max<int>(p.Inf[e][s], estesa.Sezioni[e][s].Conti.MainInf));
            EXPECT_EQ(q.Conti.MainSup, std::max<int>(p.Sup[e][s], estesa.Sezioni[e][s].Conti.MainSup));
            EXPECT_EQ(q.Conti.SpigoliInf, 2);
            EXPECT_EQ(q.Conti.SpigoliSup, 2);
            EXPECT_EQ(q.Diametri.Main, 14);
            EXPECT_EQ(q.Diametri.Spigoli, 14);
            EXPECT_TRUE(q.Verificata);
            EXPECT_GE(q.AreaInf + 1e-4f, progetto.Sezioni[e][s].AreaInf);
            EXPECT_GE(q.AreaSup + 1e-4f, progetto.Sezioni[e][s].AreaSup);
        }
    EXPECT_NEAR(-r.Sezioni[1][0].MRdNeg / 1e4, 127.4344, 127.4344 * 0.005);
    EXPECT_NEAR(r.Sezioni[0][0].MRdPos / 1e4, 102.9630, 102.9630 * 0.005);
}

// The span checker of the run hands the layout what the model says of the
// span: its supports' widths, the steel of its bars and the concrete of
// its section type, the commercial length and the nine-section elements of
// its design; without the layout the span is designed by the design's own
// rule. A span of the calculated framed example, checked both ways.
TEST(PosaFerriCampata, IlVerificatoreDellaCampataPassaIDatiDelModello)
{
    auto e = esempio_test::EsempioCondiviso("posa_ferri_campata");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    bool trovata = false;
    for (int64_t i = 0; i < checkdata::TCampata::FileSize() && !trovata; ++i) {
        c->FileRead(i);
        trovata = c->Mater == checkdata::MatCA && c->Forma != u'F' && c->Piano >= 1 && c->Aste.Conta() >= 1 &&
                  c->ConIn > 0 && c->ConFi > 0;
    }
    checkdata::TCampata::FileChiudi();
    ASSERT_TRUE(trovata);
    const auto mat = MaterialiSezioneCA(e->Modello, c->Tipologia, c->Piano, false);
    std::vector<TPosaFerriCampata> viste;
    TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
    r.PosaFerriCampata = [&](TPosaFerriCampata& p, std::string& errore) {
        viste.push_back(p);
        return RicavaFerriSezioniDaTravata(p, errore);
    };
    auto conPosa = std::make_unique<checkdata::TCampata>(*c);
    VerificaCampataCAModello(*conPosa, r);
    ASSERT_FALSE(viste.empty());
    for (const auto& p : viste) {
        EXPECT_FLOAT_EQ(p.AppoggioInizio, c->ConIn);
        EXPECT_FLOAT_EQ(p.AppoggioFine, c->ConFi);
        EXPECT_FLOAT_EQ(p.fyk, mat.fyk);
        EXPECT_FLOAT_EQ(p.fck, mat.fck);
        EXPECT_FLOAT_EQ(p.fctk, mat.Cls.fctk005);
        EXPECT_GT(p.fctk, 0.0f);
        EXPECT_EQ(p.Diametro >= 12 && p.Diametro <= 32, true) << int(p.Diametro);
        float l = 0;
        for (float t : p.Tratti)
            l += t;
        EXPECT_NEAR(l, c->Luce, 0.02f * c->Luce);
        ASSERT_EQ(p.Inf.size(), p.Tratti.size());
        for (const auto& el : p.Inf)
            EXPECT_EQ(el.size(), 9u);
    }
    // Without the layout nothing is asked and the span is still designed.
    TRisorseVerifica senza(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
    auto locale = std::make_unique<checkdata::TCampata>(*c);
    const std::size_t prima = viste.size();
    VerificaCampataCAModello(*locale, senza);
    EXPECT_EQ(viste.size(), prima);
    EXPECT_TRUE(locale->Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::Eseguita));
    EXPECT_TRUE(conPosa->Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::Eseguita));
}

// A span whose elements do not hold nine check sections each cannot be laid
// as its beam line lays it: the design evens its bars out by its own rule,
// never asks the layout, and keeps the reason for the check log.
TEST(PosaFerriCampata, ElementiSenzaNoveSezioniRegolaPropria)
{
    for (const std::vector<std::size_t>& sezioni : {std::vector<std::size_t>{7, 7}, {9, 7}, {5}}) {
        SCOPED_TRACE(sezioni.size() * 10 + sezioni.back());
        TDatiProgettoTraveCA in = PfcProgetto(40, 6.0e5);
        in.Tratti.assign(sezioni.size(), 300.0f);
        int chiamate = 0;
        in.Posatore = [&](TPosaFerriCampata& p, std::string& e) {
            ++chiamate;
            return RicavaFerriSezioniDaTravata(p, e);
        };
        TRisultatoTraveCA r;
        r.Sezioni.resize(sezioni.size());
        for (std::size_t e = 0; e < sezioni.size(); ++e)
            for (std::size_t k = 0; k < sezioni[e]; ++k) {
                TSezioneTraveProgettata s;
                s.x = 300.0f * e + 300.0f * k / (sezioni[e] - 1);
                s.Diametri = {14, 14, 14};
                s.Conti.MainSup = static_cast<uint8_t>(k == 0 ? 3 : 0);
                s.Conti.MainInf = static_cast<uint8_t>(k == sezioni[e] / 2 ? 2 : 0);
                r.Sezioni[e].push_back(s);
            }
        auto propria = r;
        UniformaFerriCampataCa(propria);
        UniformaFerriCampataCa(in, r);
        EXPECT_EQ(chiamate, 0);
        EXPECT_EQ(r.ErrorePosa, "elementi della campata senza nove sezioni di verifica ciascuno");
        for (std::size_t e = 0; e < sezioni.size(); ++e)
            for (std::size_t k = 0; k < sezioni[e]; ++k) {
                EXPECT_EQ(r.Sezioni[e][k].Conti.MainSup, propria.Sezioni[e][k].Conti.MainSup);
                EXPECT_EQ(r.Sezioni[e][k].Conti.MainInf, propria.Sezioni[e][k].Conti.MainInf);
            }
    }
}

// The check log says of every span whose bars the layout refused that they
// were not laid by its beam line, with the reason, under the span's own
// title beside its other notices; the framed example's spans, every one
// refused, still pass on the design's own rule.
TEST(PosaFerriCampata, RifiutoDellaPosaNelGiornale)
{
    auto e = esempio_test::EsempioCondiviso("posa_ferri_campata_giornale");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TGiornaleVerifiche g;
    {
        TMotoreVerifiche mv(e->Modello, e->Base, e->Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 2;
        mv.Giornale = &g;
        mv.PosaFerriCampata = [](TPosaFerriCampata&, std::string& errore) {
            errore = "travata di prova non posabile";
            return false;
        };
        mv.Esegui(false);
        EXPECT_EQ(mv.PerFase[TTipoFaseVerifica::FaseVerCampateElev].Falliti, 0);
    }
    const std::string log = g.Testo();
    const std::string avviso = std::string(TestoBarreNonPosateTravata) + "travata di prova non posabile";
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TCampata::FileApri(false);
    const int64_t n = checkdata::TCampata::FileSize();
    checkdata::TCampata::FileChiudi();
    ASSERT_GT(n, 0);
    // Every span's title, "VERIFICATA" and the notice, in this order.
    int avvisi = 0;
    for (std::size_t p = log.find("Trave "); p != std::string::npos; p = log.find("\nTrave ", p + 1)) {
        const std::size_t fine = log.find("\nTrave ", p + 1);
        const std::string voce = log.substr(p, fine == std::string::npos ? std::string::npos : fine - p);
        SCOPED_TRACE(voce);
        const auto v = voce.find("VERIFICATA"), a = voce.find(avviso);
        ASSERT_NE(a, std::string::npos);
        EXPECT_LT(v, a);
        ++avvisi;
    }
    EXPECT_EQ(avvisi, n) << log;
}

// A span whose clear cover to the stirrups is below the durability cover
// of the model's exposure class is checked with a warning in its log; none
// without the durability data (riferimenti/copriferro_durabilita.py).
TEST(PosaFerriCampata, AvvisoCopriferroDiDurabilita)
{
    auto e = esempio_test::EsempioCondiviso("posa_ferri_campata");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    bool trovata = false;
    for (int64_t i = 0; i < checkdata::TCampata::FileSize() && !trovata; ++i) {
        c->FileRead(i);
        trovata = c->Mater == checkdata::MatCA && c->Forma != u'F' && c->Piano >= 1 && c->Aste.Conta() >= 1;
    }
    checkdata::TCampata::FileChiudi();
    ASSERT_TRUE(trovata);
    auto& mc = e->Modello.DatiGenModello.StrutturaDatiGenerali.Materiali;
    const auto prima = mc;
    const auto avvisi = [&] {
        TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
        auto k = std::make_unique<checkdata::TCampata>(*c);
        k->Cop = 3;
        VerificaCampataCAModello(*k, r);
        return r.Avvisi;
    };
    // NTC 2018 on C25/30 (fck 250 daN/cm²), class XS3.
    ASSERT_EQ(e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa, vantor::TNormativa::DM2018);
    ASSERT_FLOAT_EQ(MaterialiSezioneCA(e->Modello, c->Tipologia, c->Piano, false).fck, 250.0f);
    mc.Durabilita = 0;
    mc.ClasseEsposizione = 10;
    const auto senza = avvisi();
    mc.Durabilita = 1;
    const auto con = avvisi();
    mc = prima;
    const std::string atteso = "copriferro netto alle staffe 3.0 cm inferiore al copriferro minimo di durabilità "
                               "5.0 cm della classe di esposizione XS3";
    EXPECT_EQ(std::count(senza.begin(), senza.end(), atteso), 0);
    EXPECT_EQ(std::count(con.begin(), con.end(), atteso), 1);
}
