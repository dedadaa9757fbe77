// Check sections of a beam span whose bars are given bar by bar: the
// sections where the bars change (a curtailed bar's end, the end of its
// anchorage), the supports and their faces, midspan; the steel the bars
// develop there and the moments shifted by a1. Reference figures:
// riferimenti/sezioni_barre_campata.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "checks/bars/UFerriTravata.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UFerriFacceCampata.h"

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataPreFleSLU;

namespace {

// The first span of a beam of two equal spans of 500 cm, 30 x 50, bar axes
// 4 cm from the faces, C25/30, B450C, supports 30 cm wide; q = 50 daN/cm on
// both spans, on this one, on the other one (three combinations), known at
// nine sections every 62.5 cm.
TDatiCampataCA DueCampate()
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 500;
    in.AppoggioInizio = in.AppoggioFine = 30;
    const double q = 50, L = 500;
    for (int i = 0; i < 9; ++i) {
        const double x = 62.5 * i;
        in.Ascisse.push_back(float(x));
        checkdata::TListaCarichiSezione l;
        l.push_back({0, float(3 * q * L / 8 * x - q * x * x / 2), 0, 0, float(3 * q * L / 8 - q * x), 0, 0, 0});
        l.push_back({0, float(7 * q * L / 16 * x - q * x * x / 2), 0, 0, float(7 * q * L / 16 - q * x), 0, 0, 0});
        l.push_back({0, float(-q * L / 16 * x), 0, 0, float(-q * L / 16), 0, 0, 0});
        in.Carichi.push_back(l);
    }
    return in;
}

// 4 D16 at the bottom and 2 D16 at the top over the whole span, 3 D16 more
// at the top over the middle support, curtailed 100 cm from it.
std::vector<TBarraDataCampataCA> BarreDueCampate()
{
    return {{false, 4, 16, 0, 500, true, true},
            {true, 2, 16, 0, 500, true, true},
            {true, 3, 16, 400, 500, false, true}};
}

const TSezioneBarreCA* SezioneA(const std::vector<TSezioneBarreCA>& s, float x)
{
    for (const auto& z : s)
        if (std::fabs(z.x - x) < 0.01f)
            return &z;
    return nullptr;
}

} // namespace

TEST(SezioniBarreCampata, AncoraggioETraslazioneDelMomento)
{
    auto in = DueCampate();
    in.fck = 250;
    // NTC 2018 §4.1.2.1.1.4: top bars in poor bond (fbd / 1.5), bottom in good.
    EXPECT_NEAR(LunghezzaAncoraggioCampataCA(in, 16, true), 87.176, 5e-3);
    EXPECT_NEAR(LunghezzaAncoraggioCampataCA(in, 16, false), 58.117, 5e-3);
    in.Norma = vantor::TNormativa::Eurocodici; // EN 1992-1-1 8.4.2 (2): η1 = 0.7
    EXPECT_NEAR(LunghezzaAncoraggioCampataCA(in, 16, true), 83.024, 5e-3);
    // A shallow beam's top bars are in good bond.
    in.H = 24;
    EXPECT_NEAR(LunghezzaAncoraggioCampataCA(in, 16, true), 58.117, 5e-3);
    in.Materiali.fyd = 0;
    EXPECT_THROW(LunghezzaAncoraggioCampataCA(in, 16, true), vantor::EMovra);
    // a1 = 0.9 d (cot θ − cot α) / 2, never negative.
    EXPECT_FLOAT_EQ(TraslazioneMomentiTraveCA(46, 2.5f), 51.75f);
    EXPECT_FLOAT_EQ(TraslazioneMomentiTraveCA(46, 1.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(TraslazioneMomentiTraveCA(46, 1.0f, 2.0f), 0.0f);
}

TEST(SezioniBarreCampata, AncoraggioDelPostoDellaBarraComeLaTravata)
{
    // The bond of the bar's place in the pour, as the beam lines lay it (EN
    // 1992-1-1 Fig. 8.2): a top bar 4 cm below the top of a beam up to 29 cm
    // deep lies within 25 cm of the soffit; of a 70 cm beam the bottom bars
    // lie deeper than 30 cm.
    struct TCaso {
        float H;
        bool Superiore;
        vantor::TNormativa Norma;
        double Lbd;
    };
    const auto ntc = vantor::TNormativa::DM2018, ec = vantor::TNormativa::Eurocodici;
    for (const TCaso& k : {TCaso{24, true, ntc, 58.117}, TCaso{28, true, ntc, 58.117}, TCaso{29, true, ntc, 58.117},
                           TCaso{29.5f, true, ntc, 87.176}, TCaso{50, false, ntc, 58.117},
                           TCaso{70, true, ec, 83.024}, TCaso{70, false, ec, 58.117},
                           TCaso{70, true, ntc, 87.176}}) {
        auto in = DueCampate();
        in.fck = 250;
        in.H = k.H;
        in.Norma = k.Norma;
        EXPECT_NEAR(LunghezzaAncoraggioCampataCA(in, 16, k.Superiore), k.Lbd, 5e-3) << k.H << " " << k.Superiore;
    }
}

TEST(SezioniBarreCampata, MomentiInterpolatiETraslati)
{
    const auto in = DueCampate();
    // Between two sections each combination linearly; beyond the ends, the end's.
    const auto l = InterpolaValoriLungoTrave(in.Ascisse, in.Carichi, 406.25f);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_FLOAT_EQ(l[0].M1, 0.5f * (in.Carichi[6][0].M1 + in.Carichi[7][0].M1));
    EXPECT_FLOAT_EQ(InterpolaValoriLungoTrave(in.Ascisse, in.Carichi, 600)[1].M1, in.Carichi[8][1].M1);
    // At the inflection point of the first combination both signs act within a1.
    const auto t = MomentiTraslatiTraveCA(in.Ascisse, in.Carichi, 375, 51.75f);
    ASSERT_EQ(t.size(), 4u); // first combination twice, then one each
    EXPECT_NEAR(t[0].M1, 404296.9, 0.05);
    EXPECT_NEAR(t[1].M1, -566015.6, 0.05);
    // No shift: the list as it is.
    EXPECT_EQ(MomentiTraslatiTraveCA(in.Ascisse, in.Carichi, 375, 0).size(), 3u);
    auto storto = in.Carichi;
    storto.pop_back();
    EXPECT_THROW(InterpolaValoriLungoTrave(in.Ascisse, storto, 100), vantor::ERangeError);
}

TEST(SezioniBarreCampata, SezioniDoveCambianoLeBarre)
{
    const auto in = DueCampate();
    const auto s = SezioniVerificaBarreTraveCA(in, BarreDueCampate(), 51.75f);
    EXPECT_EQ(s.size(), 29u);
    for (std::size_t k = 1; k < s.size(); ++k)
        EXPECT_GE(s[k].x - s[k - 1].x, 0.5f);
    using T = TTipoSezioneBarreCA;
    const struct {
        float x;
        T tipo;
        int nSup;
        double asSup;
    } attese[] = {{0, T::Appoggio, 2, 4.0212},        {15, T::FacciaAppoggio, 2, 4.0212},
                  {250, T::Mezzeria, 2, 4.0212},      {400, T::FineBarra, 2, 4.0212},
                  {437.5f, T::Stazione, 5, 6.6160},   {485, T::FacciaAppoggio, 5, -1},
                  {487.1757f, T::FineAncoraggio, 5, 10.0531}, {500, T::Appoggio, 5, 10.0531}};
    for (const auto& a : attese) {
        SCOPED_TRACE(a.x);
        const auto* z = SezioneA(s, a.x);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Tipo, a.tipo);
        EXPECT_EQ(z->NSup, a.nSup);
        EXPECT_EQ(z->NInf, 4);
        EXPECT_FLOAT_EQ(z->DiamSup, 16);
        if (a.asSup > 0) {
            EXPECT_NEAR(z->AsSup, a.asSup, 1e-4);
        }
        EXPECT_NEAR(z->AsInf, 8.0425, 1e-4);
    }
    // Bars that do not make sense are refused.
    auto barre = BarreDueCampate();
    barre[2].Fine = 300;
    EXPECT_THROW(SezioniVerificaBarreTraveCA(in, barre, 0), vantor::EMovra);
}

TEST(SezioniBarreCampata, FineDellaBarraInterrottaGoverna)
{
    const auto in = DueCampate();
    TEsitoSezioniBarreCA e;
    EXPECT_FALSE(CostruisciSezioniVerificaTraveCA(in, BarreDueCampate(), 51.75f, e));
    ASSERT_EQ(e.Sezioni.size(), 29u);
    const auto& g = e.Sezioni[e.Governante];
    EXPECT_NEAR(g.x, 400.0, 1e-6);
    EXPECT_EQ(g.Tipo, TTipoSezioneBarreCA::FineBarra);
    EXPECT_NEAR(e.Coeff, 0.7843, 0.003 * 0.7843);
    EXPECT_NEAR(g.MEd, -883984.4, 0.5);
    EXPECT_NEAR(g.MRd, 693279.1, 700.0);
    EXPECT_EQ(g.Combinazione, 0); // both spans loaded
    // Without the shift the end passes (the other span loaded governs it,
    // M = -625000): the shift is what finds it.
    TEsitoSezioniBarreCA s0;
    CostruisciSezioniVerificaTraveCA(in, BarreDueCampate(), 0, s0);
    EXPECT_NEAR(SezioneA(s0.Sezioni, 400)->Coeff, 1.1093, 0.003 * 1.1093);
    // The curtailed bars run on to the span's start: every section passes.
    auto lunghe = BarreDueCampate();
    lunghe[2].Inizio = 0;
    lunghe[2].AncorataInizio = true;
    TEsitoSezioniBarreCA e2;
    EXPECT_TRUE(CostruisciSezioniVerificaTraveCA(in, lunghe, 51.75f, e2)) << e2.Coeff;
}

// Along a curtailed bar's anchorage, from its end to its full development,
// the check sections hold the least ratio of the stretch: sampled every
// quarter of a centimetre nothing is lower than at the sections inside it
// (the developed steel linear between them, each combination's shifted
// moment convex in magnitude). The bars above with the shift, without it,
// and with bottom bars curtailed inside the span (sagging governs there).
TEST(SezioniBarreCampata, IlMinimoLungoLAncoraggioStaNelleSezioni)
{
    const auto in = DueCampate();
    auto inferiori = BarreDueCampate();
    inferiori[0] = {false, 2, 16, 0, 500, true, true};
    inferiori.push_back({false, 3, 16, 80, 420, false, false});
    const struct {
        std::vector<TBarraDataCampataCA> Barre;
        float a1;
        double Minimo, XMinimo;
    } casi[] = {{BarreDueCampate(), 51.75f, 0.7843, 400}, {BarreDueCampate(), 0, 1.1093, 400},
                {inferiori, 51.75f, 0.6951, 80}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.a1);
        TEsitoSezioniBarreCA e;
        CostruisciSezioniVerificaTraveCA(in, k.Barre, k.a1, e);
        double minimo = 1e30, xMinimo = -1;
        for (const auto& b : k.Barre) {
            const double lbd = LunghezzaAncoraggioCampataCA(in, b.Diametro, b.Superiore);
            std::vector<std::pair<double, double>> tratti;
            if (!b.AncorataInizio)
                tratti.push_back({b.Inizio, b.Inizio + lbd});
            if (!b.AncorataFine)
                tratti.push_back({b.Fine - lbd, b.Fine});
            for (const auto& [u, v] : tratti) {
                double sezioni = 1e30;
                for (const auto& z : e.Sezioni)
                    if (z.x >= u - 1e-3 && z.x <= v + 1e-3)
                        sezioni = std::min(sezioni, z.Coeff);
                ASSERT_LT(sezioni, 1e29) << u;
                if (sezioni < minimo)
                    minimo = sezioni, xMinimo = u;
                for (double x = u; x <= v + 1e-9; x += 0.25) {
                    const auto z = SezioneBarreTraveCA(in, k.Barre, k.a1, static_cast<float>(x));
                    EXPECT_GE(z.Coeff, sezioni * (1 - 1e-4)) << "x " << x << " tratto " << u << "-" << v;
                }
            }
        }
        EXPECT_NEAR(minimo, k.Minimo, 0.003 * k.Minimo);
        EXPECT_NEAR(xMinimo, k.XMinimo, 1e-3);
    }
    // A single section reads as the list's own at its abscissa.
    TEsitoSezioniBarreCA e;
    CostruisciSezioniVerificaTraveCA(in, BarreDueCampate(), 51.75f, e);
    const auto& g = e.Sezioni[e.Governante];
    const auto z = SezioneBarreTraveCA(in, BarreDueCampate(), 51.75f, g.x);
    EXPECT_DOUBLE_EQ(z.Coeff, g.Coeff);
    EXPECT_DOUBLE_EQ(z.AsSup, g.AsSup);
    EXPECT_EQ(z.NSup, g.NSup);
}

TEST(SezioniBarreCampata, LaCampataConLeBarreDateBarraPerBarra)
{
    auto in = DueCampate();
    // The counts the bars give where they cross the nine sections.
    for (int k = 0; k < 9; ++k)
        in.FerriSezioni.push_back({4, k >= 7 ? 5 : 2});
    in.Inferiori = {4, 16};
    in.Superiori = {2, 16};
    // The nine sections alone, unshifted: it passes at 1.0773 (at the support).
    {
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        EXPECT_TRUE(VerificaCampataCA(in, *cam, out)) << out.Messaggio;
        EXPECT_NEAR(out.CoeffFlessione, 1.0773, 0.003 * 1.0773);
        EXPECT_FALSE(out.SezioniBarreVerificate);
    }
    // Bar by bar: the curtailed end fails it, named.
    in.Barre = BarreDueCampate();
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_FALSE(VerificaCampataCA(in, *cam, out));
    EXPECT_TRUE(out.SezioniBarreVerificate);
    EXPECT_FALSE(out.VerificataFlessione);
    EXPECT_TRUE(out.VerificataTaglio);
    EXPECT_NEAR(out.SezioniBarre.a1, 51.75, 1e-3); // the zones' strut at cot θ 2.5, d 46
    EXPECT_NEAR(out.CoeffFlessione, 0.7843, 0.003 * 0.7843);
    EXPECT_NE(out.Messaggio.find("x = 400.0 cm (fine di una barra interrotta)"), std::string::npos) << out.Messaggio;
    EXPECT_EQ(cam->Mat_CA.PreFle(0).B(TCampataPreFleSLU::EsitoVerificaSlu + 1), 30);
    EXPECT_EQ(cam->EsitoVerifica, checkdata::EV_KO);
}

// What the span's record keeps of the check of its given bars: every
// section with its abscissa and kind, the steel developed, each sense's
// moment and resistance, the shear there with the stirrups' resistance,
// the governing combination; the limit state's own list, emptied by a
// check without bars bar by bar.
TEST(SezioniBarreCampata, LeSezioniNelRecordDellaCampata)
{
    auto in = DueCampate();
    for (int k = 0; k < 9; ++k)
        in.FerriSezioni.push_back({4, k >= 7 ? 5 : 2});
    in.Inferiori = {4, 16};
    in.Superiori = {2, 16};
    in.Barre = BarreDueCampate();
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_FALSE(VerificaCampataCA(in, *cam, out));
    const auto& b = cam->Mat_CA.SezioniBarre[0];
    EXPECT_NEAR(b.a1, 51.75, 1e-3);
    ASSERT_EQ(b.Sezioni.size(), 29u);
    EXPECT_TRUE(cam->Mat_CA.SezioniBarre[1].Sezioni.empty());
    EXPECT_TRUE(cam->Mat_CA.SezioniBarre[2].Sezioni.empty());
    const auto* g = b.Governante();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g, &b.Sezioni[out.SezioniBarre.Governante]);
    EXPECT_NEAR(g->x, 400.0, 1e-6);
    EXPECT_EQ(g->Tipo, static_cast<uint8_t>(TTipoSezioneBarreCA::FineBarra));
    EXPECT_NEAR(g->Coeff, 0.7843, 0.003 * 0.7843);
    EXPECT_EQ(g->NInf, 4);
    EXPECT_EQ(g->NSup, 2);
    EXPECT_NEAR(g->AsSup, 4.0212, 1e-4);
    EXPECT_NEAR(g->AsInf, 8.0425, 1e-4);
    // Hogging: both spans loaded, the curtailed bars not yet developed.
    EXPECT_NEAR(g->MEdNeg, -883984.4, 0.5);
    EXPECT_NEAR(g->MRdNeg, -693279.1, 700.0);
    EXPECT_EQ(g->CombNeg, 0);
    EXPECT_EQ(g->Combinazione, 0);
    // Sagging: this span loaded alone, its moment a1 back towards midspan.
    EXPECT_NEAR(g->MEdPos, 753125.0, 0.5);
    EXPECT_NEAR(g->MRdPos, 1351979.4, 1400.0);
    EXPECT_EQ(g->CombPos, 1);
    EXPECT_NEAR(g->VEd, 10625.0, 0.05);
    // The stirrups' resistance of the zone the section lies in.
    float vrd = 0;
    for (const auto& z : out.Zone)
        if (z.Fine > z.Inizio && 400 >= z.Inizio && 400 <= z.Fine) {
            vrd = z.VRd;
            break;
        }
    EXPECT_GT(vrd, 0);
    EXPECT_FLOAT_EQ(g->VRd, vrd);
    EXPECT_EQ(NomeSezioneBarreCA(g->x, g->Tipo), "x = 400.0 cm (fine di una barra interrotta)");
    // Checked again without the bars bar by bar: nothing of them is left.
    in.Barre.clear();
    EXPECT_TRUE(VerificaCampataCA(in, *cam, out));
    EXPECT_FALSE(cam->Mat_CA.HaSezioniBarre());
}

// The span's result window names the section of the given bars that
// fails, under its bending: where it stands and what at, its ratio, and
// picked, the moments there each sense with their resistances.
TEST(SezioniBarreCampata, LaFinestraNominaLaSezioneCheNonVerifica)
{
    auto in = DueCampate();
    for (int k = 0; k < 9; ++k)
        in.FerriSezioni.push_back({4, k >= 7 ? 5 : 2});
    in.Inferiori = {4, 16};
    in.Superiori = {2, 16};
    in.Barre = BarreDueCampate();
    auto cam = std::make_unique<TCampata>();
    cam->Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::EseguireVerFlessione, true);
    TEsitoCampataCA out;
    EXPECT_FALSE(VerificaCampataCA(in, *cam, out));
    const auto r = RisultatiCampataCA(*cam);
    const int g = r.Percorso("Slv/Flessione Composta/Sezioni delle barre date/Sezione governante");
    ASSERT_GE(g, 0);
    const auto& riga = r.Righe[static_cast<std::size_t>(g)];
    EXPECT_EQ(riga.Valore, "x = 400.0 cm (fine di una barra interrotta)");
    EXPECT_EQ(riga.Esito, EsitoRigaFallita);
    EXPECT_NE(riga.Messaggio.find("M- = -8839.84 daNm"), std::string::npos) << riga.Messaggio;
    const auto valore = [&](const char* c) {
        const int k = r.Cerca(g, c);
        if (k < 0)
            return std::string("?");
        std::string v = r.Righe[static_cast<std::size_t>(k)].Valore;
        v.erase(0, v.find_first_not_of(' '));
        return v;
    };
    EXPECT_EQ(valore("X [cm]"), "400.0");
    EXPECT_EQ(valore("Posizione"), "fine di una barra interrotta");
    EXPECT_EQ(valore("Msd- [daNm]"), "-8839.84");
    EXPECT_EQ(valore("Msd+ [daNm]"), "7531.25");
    EXPECT_EQ(valore("Vsd [daN]"), "10625");
    EXPECT_EQ(valore("Comb."), "1");
    EXPECT_EQ(valore("S"), "0.78");
    // The bending group fails; every section listed with its ratio.
    const int fl = r.Percorso("Slv/Flessione Composta");
    ASSERT_GE(fl, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(fl)].Esito, EsitoRigaFallita);
    const int tutte = r.Percorso("Slv/Flessione Composta/Sezioni delle barre date/Sezioni");
    ASSERT_GE(tutte, 0);
    EXPECT_EQ(r.Figli(tutte).size(), 29u);
    // A span checked without bars bar by bar shows no such group.
    in.Barre.clear();
    VerificaCampataCA(in, *cam, out);
    EXPECT_LT(RisultatiCampataCA(*cam).Percorso("Slv/Flessione Composta/Sezioni delle barre date"), 0);
}

// A span whose bars a beam line laid but which is not checked where they
// change says so under its bending, never as a pass of the bars: an
// inclined line hands no bars bar by bar, a lattice beam's span is the
// lattice's, FRP strips make its bending the strips' check. Bars the user
// gave, or laid bars checked bar by bar, show no such row.
TEST(SezioniBarreCampata, LaCampataNonVerificataBarraPerBarraLoDice)
{
    struct TCaso {
        const char* nome;
        bool barre, traliccio, frp, posate, nota;
    };
    const TCaso casi[] = {{"linea inclinata", false, false, false, true, true},
                          {"trave a traliccio", true, true, false, true, false},
                          {"rinforzo FRP", true, false, true, true, true},
                          {"barre posate verificate", true, false, false, true, false},
                          {"barre date", false, false, false, false, false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto in = DueCampate();
        for (int i = 0; i < 9; ++i)
            in.FerriSezioni.push_back({6, 6});
        in.Inferiori = {6, 16};
        in.Superiori = {6, 16};
        if (k.barre)
            in.Barre = {{false, 6, 16, 0, 500, true, true}, {true, 6, 16, 0, 500, true, true}};
        if (k.traliccio) {
            in.SezioniTraliccio.assign(9, 1);
            in.SezioniTraliccio.front() = in.SezioniTraliccio.back() = 0;
        }
        if (k.frp) {
            in.Frp.AfInf = 1.2f;
            in.Frp.Ef = 2.3e6;
            in.Frp.EpsFd = 0.006;
            in.Frp.Ffdd = 2000;
        }
        auto cam = std::make_unique<TCampata>();
        cam->Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::EseguireVerFlessione, true);
        TEsitoCampataCA out;
        VerificaCampataCA(in, *cam, out);
        std::vector<TFerriFacceSezione> facce(9);
        for (auto& f : facce) {
            f.NumInf = f.NumSup = 6, f.DiamInf = f.DiamSup = 16;
            f.Origine = k.posate ? TOrigineFerriFacce::Posate : TOrigineFerriFacce::Date;
        }
        const std::size_t scelte[3] = {0, 4, 8};
        ScriviFerriFacceCampata(*cam, {9}, facce, scelte);
        const auto r = RisultatiCampataCA(*cam);
        ASSERT_GE(r.Percorso("Slv/Flessione Composta"), 0);
        EXPECT_EQ(cam->Mat_CA.HaSezioniBarre(), k.barre && !k.nota);
        const int riga = r.Percorso("Slv/Flessione Composta/Barre posate");
        ASSERT_EQ(riga >= 0, k.nota);
        if (riga >= 0) {
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(riga)].Valore, "non verificata barra per barra");
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(riga)].Esito, EsitoRigaSemplice);
        }
    }
}

// A lattice beam's bars are checked bar by bar at its ends, where the span's
// check checks them, with the steel they develop there; the lattice carries
// the span between. The 3 D16 stub over the middle support reaching it
// unanchored develops nothing at its end: the end section holds 2 D16
// (4.02 cm²) against M = -qL²/8, ratio 0.4437, where the section's five
// bars passed it at 1.0773. Anchored in the support, the stub develops its
// whole steel: 1.0773 bar by bar too. Reference:
// riferimenti/sezioni_barre_campata.py.
TEST(SezioniBarreCampata, LaTraveATraliccioVerificataBarraPerBarraAgliEstremi)
{
    auto in = DueCampate();
    for (int k = 0; k < 9; ++k)
        in.FerriSezioni.push_back({4, k >= 7 ? 5 : 2});
    in.Inferiori = {4, 16};
    in.Superiori = {2, 16};
    in.SezioniTraliccio.assign(9, 1);
    in.SezioniTraliccio.front() = in.SezioniTraliccio.back() = 0;
    {
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        EXPECT_TRUE(VerificaCampataCA(in, *cam, out)) << out.Messaggio;
        EXPECT_NEAR(out.CoeffFlessione, 1.0773, 0.003 * 1.0773);
        EXPECT_FALSE(out.SezioniBarreVerificate);
    }
    struct TCaso {
        const char* nome;
        bool ancorata;
        double coeff, asSup;
        bool verificata;
    };
    for (const auto& k : {TCaso{"moncone non ancorato all'appoggio", false, 0.4437, 4.0212, false},
                          TCaso{"moncone ancorato", true, 1.0773, 10.0531, true}}) {
        SCOPED_TRACE(k.nome);
        in.Barre = BarreDueCampate();
        in.Barre[2].AncorataFine = k.ancorata;
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        EXPECT_EQ(VerificaCampataCA(in, *cam, out), k.verificata) << out.Messaggio;
        ASSERT_TRUE(out.SezioniBarreVerificate);
        // The two ends alone, the support axes the span's sections start
        // and end at.
        const auto& e = out.SezioniBarre;
        ASSERT_EQ(e.Sezioni.size(), 2u);
        EXPECT_FLOAT_EQ(e.Sezioni[0].x, 0.0f);
        EXPECT_FLOAT_EQ(e.Sezioni[1].x, 500.0f);
        EXPECT_EQ(e.Governante, 1u);
        EXPECT_NEAR(e.Sezioni[1].AsSup, k.asSup, 1e-4);
        EXPECT_NEAR(e.Sezioni[1].MEd, -1562500.0, 0.5);
        EXPECT_NEAR(e.Coeff, k.coeff, 0.003 * k.coeff);
        EXPECT_NEAR(out.CoeffFlessione, k.coeff, 0.003 * k.coeff);
        EXPECT_TRUE(cam->Mat_CA.HaSezioniBarre());
    }
}

// A span whose sections run from the columns' faces starts and ends there:
// its end sections are the faces, named so, with no section half a support
// further in.
TEST(SezioniBarreCampata, LaLuceNettaIniziaAlFiloDellAppoggio)
{
    auto in = DueCampate();
    in.FiloInizio = in.FiloFine = true;
    const auto s = SezioniVerificaBarreTraveCA(in, BarreDueCampate(), 51.75f);
    EXPECT_EQ(s.size(), 27u);
    ASSERT_FALSE(s.empty());
    for (const auto* z : {&s.front(), &s.back()}) {
        EXPECT_EQ(z->Tipo, TTipoSezioneBarreCA::FacciaAppoggio);
        EXPECT_EQ(std::string(TestoTipoSezioneBarreCA(z->Tipo)), "filo dell'appoggio");
    }
    EXPECT_EQ(NomeSezioneBarreCA(s.front().x, static_cast<uint8_t>(s.front().Tipo)), "x = 0.0 cm (filo dell'appoggio)");
    EXPECT_EQ(SezioneA(s, 15), nullptr);
    EXPECT_EQ(SezioneA(s, 485), nullptr);
    // From a support's axis the end keeps its name and the face is a
    // section of its own.
    in.FiloInizio = in.FiloFine = false;
    const auto a = SezioniVerificaBarreTraveCA(in, BarreDueCampate(), 51.75f);
    EXPECT_EQ(std::string(TestoTipoSezioneBarreCA(a.front().Tipo)), "asse dell'appoggio");
    ASSERT_NE(SezioneA(a, 15), nullptr);
}

// Between two check sections a combination's moment is the line through
// them plus the parabola of the interval's sag (TDatiCampataCA::
// FrecceMomento): under a distributed load the moment read between the
// sections is the true one, never the chord below it. A simply supported
// span of 500 cm under q = 50 daN/cm downward (M = q x (L - x) / 2, sag
// q s² / 8 every 62.5 cm), the same with a hogging end moment of 100000
// daN·cm at the far end (the top of the parabola between two sections), and
// a foundation beam under an upward soil pressure of 20 daN/cm (hogging,
// the fall's parabola). References: riferimenti/momento_tra_sezioni.py.
TEST(SezioniBarreCampata, MomentoTraLeSezioniColCaricoDistribuito)
{
    auto campata = [](double q, double mFine) {
        TDatiCampataCA in;
        in.Materiali.fcd = 0.85 * 250 / 1.5;
        in.Materiali.fyd = 4500 / 1.15;
        in.Luce = 500;
        for (int i = 0; i < 9; ++i) {
            const double x = 62.5 * i;
            in.Ascisse.push_back(float(x));
            const double M = q * x * (500 - x) / 2 - mFine * x / 500, V = q * (250 - x) - mFine / 500;
            in.Carichi.push_back({{0, float(M), 0, 0, float(std::fabs(V)), 0, 0, 0}});
        }
        const float f = static_cast<float>(std::fabs(q) * 62.5 * 62.5 / 8);
        in.FrecceMomento.assign(8, q > 0 ? std::array<float, 2>{f, 0} : std::array<float, 2>{0, f});
        return in;
    };
    struct TCaso {
        double q, mFine;
        float x, a1;
        double M, corda; // the true moment (or its largest over the window) and the chord's
    };
    for (const TCaso& k : {TCaso{50, 0, 31.25f, 0, 366210.9375, 341796.875},
                           TCaso{50, 0, 93.75f, 0, 952148.4375, 927734.375},
                           TCaso{50, 0, 281.25f, 0, 1538085.9375, 1513671.875},
                           TCaso{50, 0, 450, 0, 562500, 546875},
                           TCaso{50, 0, 250, 0, 1562500, 1562500},
                           TCaso{50, 100000, 220, 40, 1512900, 1512500},
                           TCaso{-20, 0, 93.75f, 0, -380859.375, -371093.75}}) {
        SCOPED_TRACE(k.x);
        const auto in = campata(k.q, k.mFine);
        const auto l = MomentiTraslatiTraveCA(in.Ascisse, in.Carichi, k.x, k.a1, &in.FrecceMomento);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_NEAR(l[0].M1, k.M, 0.2);
        // The chord alone reads it short.
        const auto c = MomentiTraslatiTraveCA(in.Ascisse, in.Carichi, k.x, k.a1);
        double corda = c[0].M1;
        for (const auto& e : c)
            corda = k.q > 0 ? std::max<double>(corda, e.M1) : std::min<double>(corda, e.M1);
        EXPECT_NEAR(corda, k.corda, 0.2);
    }
    // The run's lists are each section's envelope corners, the larger
    // moment first (GeneraCarichiSezioneDaInviluppo): with the sagging
    // envelope above and a hogging one of -800000 (1 - x / 500) daN·cm the
    // first entry is the hogging one up to 62.5 cm, the sagging one from
    // 125 cm. Read entry by entry the line between the two crosses from one
    // to the other (235937.5 at 93.75 cm, a quarter of the true moment);
    // read on the envelope's own lines, the true sagging and hogging
    // moments.
    {
        auto in = campata(50, 0);
        for (std::size_t k = 0; k < in.Carichi.size(); ++k) {
            const double x = in.Ascisse[k];
            auto& l = in.Carichi[k];
            checkdata::TCarichiSEZIONE h = l[0];
            h.M1 = float(-800000 * (1 - x / 500));
            l.push_back(h);
            if (std::fabs(l[1].M1) > std::fabs(l[0].M1))
                std::swap(l[0], l[1]);
        }
        ASSERT_LT(in.Carichi[1][0].M1, 0);
        ASSERT_GT(in.Carichi[2][0].M1, 0);
        const auto v = MomentiTraslatiTraveCA(in.Ascisse, in.Carichi, 93.75f, 0, &in.FrecceMomento, true);
        ASSERT_EQ(v.size(), 4u); // each entry, both senses
        for (const auto& e : v)
            EXPECT_NEAR(e.M1, e.M1 > 0 ? 952148.4375 : -650000.0, 0.2);
        const auto p = MomentiTraslatiTraveCA(in.Ascisse, in.Carichi, 93.75f, 0);
        EXPECT_NEAR(std::max(p[0].M1, p[1].M1), 235937.5, 0.2);
    }
    // The span check reads it so at a section between its stations: 4 D16
    // at the bottom, 2 D16 at the top along the span.
    const auto in = campata(50, 0);
    const auto z = SezioneBarreTraveCA(in, {{false, 4, 16, 0, 500, true, true}, {true, 2, 16, 0, 500, true, true}},
                                       0, 31.25f);
    EXPECT_NEAR(z.MEdPos, 366210.9375, 0.2);
}

// The other limit states fill their own sections of the given bars: the
// damage-limitation check of the ultimate run (its loads, here half the
// ultimate ones) the SLD list, at the ultimate check's sections and shift,
// each ratio twice the ultimate one (no axial force: the resistance stays);
// a span checked at SLC (an assessment's run) the SLC list. The ultimate
// ratio 0.7843: riferimenti/sezioni_barre_campata.py.
TEST(SezioniBarreCampata, GliAltriStatiLimiteRiempionoLeLoroSezioni)
{
    auto in = DueCampate();
    for (int k = 0; k < 9; ++k)
        in.FerriSezioni.push_back({4, k >= 7 ? 5 : 2});
    in.Inferiori = {4, 16};
    in.Superiori = {2, 16};
    in.Barre = BarreDueCampate();
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    VerificaCampataCA(in, *cam, out);
    ASSERT_TRUE(out.SezioniBarreVerificate);
    auto sld = in;
    sld.StatoLimite = 1;
    for (auto& l : sld.Carichi)
        for (auto& c : l)
            c.M1 /= 2, c.V1 /= 2;
    double coeff = 0;
    VerificaFlessioneSLDCampataCA(sld, out, *cam, coeff);
    const auto& u = cam->Mat_CA.SezioniBarre[0];
    const auto& d = cam->Mat_CA.SezioniBarre[2];
    ASSERT_EQ(d.Sezioni.size(), u.Sezioni.size());
    EXPECT_FLOAT_EQ(d.a1, u.a1);
    for (std::size_t k = 0; k < d.Sezioni.size(); ++k) {
        EXPECT_FLOAT_EQ(d.Sezioni[k].x, u.Sezioni[k].x);
        if (u.Sezioni[k].Coeff < 100)
            EXPECT_NEAR(d.Sezioni[k].Coeff, 2 * u.Sezioni[k].Coeff, 0.002 * u.Sezioni[k].Coeff) << k;
    }
    EXPECT_NEAR(coeff, 2 * 0.7843, 0.006 * 0.7843);
    EXPECT_TRUE(cam->Mat_CA.SezioniBarre[1].Sezioni.empty());
    auto slc = in;
    slc.StatoLimite = 8;
    auto camSlc = std::make_unique<TCampata>();
    VerificaCampataCA(slc, *camSlc, out);
    EXPECT_EQ(camSlc->Mat_CA.SezioniBarre[1].Sezioni.size(), u.Sezioni.size());
    EXPECT_TRUE(camSlc->Mat_CA.SezioniBarre[0].Sezioni.empty());
}

namespace {

// The span of DueCampate as a beam line lays it (mm, along the line: axes
// at 0 and 5000, supports 300 wide, bar axes 40 from the faces): 4 D16 at
// the bottom and 2 D16 at the top over the whole line, to the supports'
// far faces less the cover, and 3 D16 more at the top from 4000 to the
// far face at 5000, turned down 260 there. Its sections every 625 from
// the first node's axis: from 0 left to right, from 5000 for the span
// drawn right to left.
TLineaFerri LineaDueCampate(bool rovescia)
{
    TLineaFerri l;
    TCampataLinea c;
    c.Xi = 0, c.Xf = 5000;
    for (int k = 0; k <= 8; ++k)
        c.Sezioni.push_back({rovescia ? 5000.0f - 625.0f * k : 625.0f * k, 0, 0});
    l.Campate = {c};
    l.Appoggi = {300, 300};
    l.Copriferro = 40;
    return l;
}

TArrayFerroTravata FerriDueCampate()
{
    auto ferro = [](uint8_t tipo, int n, std::vector<checkdata::TPuntoFerro> v) {
        checkdata::TFerroTravata f;
        f.TipoFerro = tipo, f.Num = n, f.fi = 16;
        f.Nv = static_cast<uint8_t>(v.size());
        for (std::size_t k = 0; k < v.size(); ++k)
            f.Vertici[k + 1] = v[k];
        return f;
    };
    return {ferro(checkdata::TF_DirittoInf, 4, {{-110, -460}, {5110, -460}}),
            ferro(checkdata::TF_DirittoSup, 2, {{-110, -40}, {5110, -40}}),
            ferro(checkdata::TF_MonconeSupDx, 3, {{4000, -40}, {5110, -40}, {5110, -300}})};
}

} // namespace

// A span drawn right to left lists its line sections from the line's far
// end, falling along the line: its bars are read in its own frame,
// mirrored, and checked bar by bar as any other span's, never left out.
// The same bars and loads give the same outcome either way: the stub over
// the hogging support ends 100 cm from the reversed span's start (400 in
// the other frame), its leg unrolled past the support's far face 24.28 cm
// (260 mm less 2 r tan 45° - r π/2 of the bend, r = 2 φ + φ/2).
// References: riferimenti/campata_rovescia.py.
TEST(SezioniBarreCampata, LaCampataDisegnataARitrosoVerificataBarraPerBarra)
{
    const auto ferri = FerriDueCampate();
    const auto avanti = BarreCampataLinea(LineaDueCampate(false), 0, ferri);
    const auto indietro = BarreCampataLinea(LineaDueCampate(true), 0, ferri);
    ASSERT_EQ(avanti.Stazioni, indietro.Stazioni);
    EXPECT_FLOAT_EQ(indietro.Stazioni.back(), 500);
    auto in = DueCampate();
    auto ri = in;
    // The reversed span's loads from its own start: the moments mirrored,
    // the shears turned.
    for (std::size_t k = 0; k < in.Carichi.size(); ++k) {
        ri.Carichi[k] = in.Carichi[in.Carichi.size() - 1 - k];
        for (auto& q : ri.Carichi[k])
            q.V1 = -q.V1;
    }
    const auto ba = BarreSuSezioniCampata(avanti, in.Ascisse, 30, 30);
    const auto bi = BarreSuSezioniCampata(indietro, ri.Ascisse, 30, 30);
    ASSERT_EQ(ba.size(), 3u);
    ASSERT_EQ(bi.size(), 3u);
    EXPECT_NEAR(ba[2].Inizio, 400, 1e-3);
    EXPECT_NEAR(ba[2].Fine, 511, 1e-3);
    EXPECT_NEAR(ba[2].OltreFine, 24.283, 1e-3);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bi[i].Superiore, ba[i].Superiore);
        EXPECT_EQ(bi[i].Numero, ba[i].Numero);
        EXPECT_NEAR(bi[i].Inizio, 500 - ba[i].Fine, 1e-3) << i;
        EXPECT_NEAR(bi[i].Fine, 500 - ba[i].Inizio, 1e-3) << i;
        EXPECT_NEAR(bi[i].OltreInizio, ba[i].OltreFine, 1e-3) << i;
        EXPECT_NEAR(bi[i].OltreFine, ba[i].OltreInizio, 1e-3) << i;
    }
    TEsitoSezioniBarreCA ea, ei;
    const bool oka = CostruisciSezioniVerificaTraveCA(in, ba, 51.75f, ea);
    EXPECT_EQ(CostruisciSezioniVerificaTraveCA(ri, bi, 51.75f, ei), oka);
    ASSERT_EQ(ea.Sezioni.size(), ei.Sezioni.size());
    EXPECT_NEAR(ei.Coeff, ea.Coeff, 1e-4 * ea.Coeff);
    EXPECT_NEAR(ei.Sezioni[ei.Governante].x, 500 - ea.Sezioni[ea.Governante].x, 1e-3);
    for (const auto& z : ea.Sezioni) {
        const auto* w = SezioneA(ei.Sezioni, 500 - z.x);
        ASSERT_NE(w, nullptr) << z.x;
        EXPECT_NEAR(w->Coeff, z.Coeff, 1e-4 * std::max(1.0, double(z.Coeff))) << z.x;
    }
}

namespace {

// The line of riferimenti/campata_inclinata_barre.py (mm): spans 1 and 3
// level, 5000; span 2 one member rising at 20 degrees, 5000 along its axis;
// 30 x 50, supports 300 wide, bar axes 40 from the faces; each span's
// sections every 625 along its axis.
TLineaFerri LineaConCampataInclinata()
{
    TLineaFerri l;
    for (int v = 0; v < 3; ++v) {
        TCampataLinea c;
        c.Xi = 5000.0f * v, c.Xf = 5000.0f * (v + 1), c.Altezza = 500;
        if (v == 1) {
            c.LungAste = {5000};
            c.InclAste = {static_cast<float>(20 * std::acos(-1.0) / 180)};
        }
        for (int k = 0; k <= 8; ++k)
            c.Sezioni.push_back({c.Xi + 625.0f * k, 0, 0});
        l.Campate.push_back(c);
    }
    l.Appoggi = {300, 300, 300, 300};
    l.Copriferro = 40;
    return l;
}

// Its bars laid along the developed top face and bent onto the members as
// the line lays them: 4 D16 at the bottom with a leg up at the far end, 2
// D16 at the top over the whole line, 4 D16 more at the top over the first
// middle support to `fine` mm into span 2 and over the second one from 3000
// to 6000 mm along span 2; the bars on the concave side of a kink cut there
// (the top ones over the first middle support, the bottom ones over the
// second), each piece run on past it by 872 beyond the other piece's line.
TArrayFerroTravata FerriCampataInclinata(const TLineaFerri& l, float fine)
{
    TFerriOtt lavoro;
    auto barra = [&](uint8_t tipo, int n, std::vector<checkdata::TPuntoFerro> p) {
        lavoro.Aggiungi(n, 16, std::move(p), tipo);
        lavoro.AncoraggioIniziale.back() = lavoro.AncoraggioFinale.back() = 872;
    };
    barra(checkdata::TF_DirittoInf, 4, {{-110, -460}, {15110, -460}, {15110, -40}});
    barra(checkdata::TF_DirittoSup, 2, {{-110, -40}, {15110, -40}});
    barra(checkdata::TF_MonconeSupDx, 4, {{4000, -40}, {5000 + fine, -40}});
    barra(checkdata::TF_MonconeSupSx, 4, {{8000, -40}, {11000, -40}});
    PiegaFerriSulleAste(l, lavoro);
    TArrayFerroTravata ferri;
    ConvertiFerriTravata(lavoro, ferri, 0);
    return ferri;
}

} // namespace

// A span whose ends are at different heights is checked bar by bar along
// its own axis: its bars' runs measured along the slope from the bent bar
// records (the stub's end 100 cm along the member lies 94 cm from the
// support horizontally), the bars bent round a kink one run, those cut at
// a kink developed there by what they run on past it, a leg unrolled; a
// stub cut too early on the slope is caught at its end, one cut far enough
// passes. References: riferimenti/campata_inclinata_barre.py.
TEST(SezioniBarreCampata, LaCampataInclinataVerificataBarraPerBarra)
{
    const auto l = LineaConCampataInclinata();
    const auto linea = BarreCampataLinea(l, 1, FerriCampataInclinata(l, 1000));
    ASSERT_EQ(linea.Stazioni.size(), 9u);
    EXPECT_FLOAT_EQ(linea.Stazioni.front(), 0);
    EXPECT_FLOAT_EQ(linea.Stazioni.back(), 500);
    const struct {
        bool Sup;
        int N;
        double Inizio, Fine, OltreInizio, OltreFine;
    } attese[] = {{false, 4, -511, 500, 0, 79.089},    {false, 4, 500, 1011, 79.089, 40.283},
                  {true, 2, -511, 0, 0, 87.905},       {true, 2, 0, 1011, 87.905, 0},
                  {true, 4, -100, 0, 0, 87.905},       {true, 4, 0, 100, 87.905, 0},
                  {true, 4, 300, 600, 0, 0}};
    ASSERT_EQ(linea.Barre.size(), std::size(attese));
    for (const auto& a : attese) {
        SCOPED_TRACE(std::to_string(a.N) + (a.Sup ? " sup " : " inf ") + std::to_string(a.Inizio));
        const auto b = std::find_if(linea.Barre.begin(), linea.Barre.end(), [&](const TBarraDataCampataCA& x) {
            return x.Superiore == a.Sup && x.Numero == a.N && std::fabs(x.Inizio - a.Inizio) < 0.01;
        });
        ASSERT_NE(b, linea.Barre.end());
        EXPECT_NEAR(b->Fine, a.Fine, 2e-3);
        EXPECT_NEAR(b->OltreInizio, a.OltreInizio, 2e-3);
        EXPECT_NEAR(b->OltreFine, a.OltreFine, 2e-3);
        EXPECT_FALSE(b->AncorataInizio || b->AncorataFine);
    }
    // Span 2 checked along its axis: M = Mi (1 - x/L) + Mj x/L + q x (L -
    // x)/2 with Mi = -16000 daNm, Mj = -10000 daNm, q = 50 daN/cm across
    // the member, known at nine sections every 62.5 cm.
    auto in = DueCampate();
    in.Carichi.clear();
    const double Mi = -1.6e6, Mj = -1.0e6, q = 50, L = 500;
    for (const float x : in.Ascisse)
        in.Carichi.push_back({{0, float(Mi * (1 - x / L) + Mj * x / L + q * x * (L - x) / 2), 0, 0,
                               float((Mj - Mi) / L + q * (L / 2 - x)), 0, 0, 0}});
    TEsitoSezioniBarreCA e;
    EXPECT_FALSE(CostruisciSezioniVerificaTraveCA(in, BarreSuSezioniCampata(linea, in.Ascisse, 30, 30), 51.75f, e));
    const auto* taglio = SezioneA(e.Sezioni, 100);
    ASSERT_NE(taglio, nullptr);
    EXPECT_EQ(taglio->Tipo, TTipoSezioneBarreCA::FineBarra);
    EXPECT_EQ(taglio->NSup, 2);
    EXPECT_NEAR(taglio->AsSup, 4.0212, 1e-4);
    EXPECT_NEAR(taglio->MEd, -1014365.6, 0.5);
    EXPECT_NEAR(taglio->Coeff, 0.6835, 0.003 * 0.6835);
    EXPECT_LE(e.Coeff, taglio->Coeff);
    const auto* sviluppo = SezioneA(e.Sezioni, 100 - 87.1757f);
    ASSERT_NE(sviluppo, nullptr);
    EXPECT_EQ(sviluppo->Tipo, TTipoSezioneBarreCA::FineAncoraggio);
    EXPECT_NEAR(sviluppo->AsSup, 12.0637, 1e-4);
    // The stub run on to 250 cm along the slope: every section passes.
    const auto lunga = BarreCampataLinea(l, 1, FerriCampataInclinata(l, 2500));
    TEsitoSezioniBarreCA e2;
    EXPECT_TRUE(CostruisciSezioniVerificaTraveCA(in, BarreSuSezioniCampata(lunga, in.Ascisse, 30, 30), 51.75f, e2))
        << e2.Coeff;
    EXPECT_NEAR(e2.Coeff, 1.2560, 0.003 * 1.2560);
}

// At a sloping end member a bar laid level to the end column's far face
// (less the cover, 110 mm past the axis) ends where that vertical face
// cuts its line: along the member t = -(110 / cos a - y tan a), y its
// depth (negative) below the top face. Rising 20 degrees the bottom bars
// run 284.5 mm past the axis section, the top ones 131.6; falling, the
// bottom ones stop 50.4 mm short of it and the top ones run 102.5 past it.
// The check takes each end where it really is along the member, never the
// 110 of a level beam, and develops the bar from there; a leg (the bottom
// bars' 300 mm up the column) adds its length. Bars laid along the
// developed face and bent onto the members end at the same points.
// References: riferimenti/estremo_inclinato_barre.py.
TEST(SezioniBarreCampata, EstremoInclinatoPresoDoveFinisceLaBarra)
{
    const double pi = std::acos(-1.0);
    struct TCaso {
        double Gradi;
        float InizioInf, InizioSup, Gamba;
    };
    const TCaso casi[] = {{20, -28.4486f, -13.1618f, 26.2543f}, {-20, 5.0367f, -10.2501f, 29.2853f}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.Gradi);
        const double a = k.Gradi * pi / 180;
        TLineaFerri l;
        for (int v = 0; v < 2; ++v) {
            TCampataLinea c;
            c.Xi = 5000.0f * v, c.Xf = 5000.0f * (v + 1), c.Altezza = 500;
            if (v == 0) {
                c.LungAste = {5000};
                c.InclAste = {static_cast<float>(a)};
            }
            for (int q = 0; q <= 8; ++q)
                c.Sezioni.push_back({c.Xi + 625.0f * q, 0, 0});
            l.Campate.push_back(c);
        }
        l.Appoggi = {300, 300, 300};
        l.Copriferro = 40;
        // A point at t along the first member, y below its top face.
        auto punto = [&](double t, double y) {
            return checkdata::TPuntoFerro{static_cast<float>(t * std::cos(a) - y * std::sin(a)),
                                          static_cast<float>(t * std::sin(a) + y * std::cos(a))};
        };
        auto faccia = [&](double y) { return -(110 / std::cos(a) - y * std::tan(a)); };
        TFerriOtt lavoro;
        const auto fi = punto(faccia(-460), -460);
        lavoro.Aggiungi(4, 16, {{fi.x, fi.y + 300}, fi, punto(2500, -460)}, checkdata::TF_DirittoInf);
        lavoro.Aggiungi(2, 16, {punto(faccia(-40), -40), punto(2500, -40)}, checkdata::TF_DirittoSup);
        TArrayFerroTravata ferri;
        ConvertiFerriTravata(lavoro, ferri, 0);
        const auto linea = BarreCampataLinea(l, 0, ferri);
        ASSERT_EQ(linea.Barre.size(), 2u);
        for (const auto& b : linea.Barre) {
            SCOPED_TRACE(b.Superiore ? "superiori" : "inferiori");
            EXPECT_NEAR(b.Inizio, b.Superiore ? k.InizioSup : k.InizioInf, 2e-3);
            EXPECT_NEAR(b.Fine, 250, 2e-3);
            EXPECT_FALSE(b.AncorataInizio);
            // The leg up the column, its bend round the mandrel.
            EXPECT_NEAR(b.OltreInizio, b.Superiore ? 0.0 : k.Gamba, 2e-3);
        }
        // The same bars laid along the developed face from -110 and bent
        // onto the members end there too.
        TFerriOtt posati;
        posati.Aggiungi(4, 16, {{-110, -460}, {2500, -460}}, checkdata::TF_DirittoInf);
        posati.Aggiungi(2, 16, {{-110, -40}, {2500, -40}}, checkdata::TF_DirittoSup);
        PiegaFerriSulleAste(l, posati);
        TArrayFerroTravata piegati;
        ConvertiFerriTravata(posati, piegati, 0);
        const auto lineaPosata = BarreCampataLinea(l, 0, piegati);
        ASSERT_EQ(lineaPosata.Barre.size(), 2u);
        for (const auto& b : lineaPosata.Barre) {
            SCOPED_TRACE(b.Superiore ? "superiori posate" : "inferiori posate");
            EXPECT_NEAR(b.Inizio, b.Superiore ? k.InizioSup : k.InizioInf, 2e-3);
            EXPECT_NEAR(b.OltreInizio, 0.0, 2e-3);
        }
    }
}

// Two pieces of one bar lapped end to end on a sloping member lie at one
// depth below its face, not at one height: read along the member they are
// one run, one set of bars where they overlap, not two. 2 D16 from 20 to
// 300 cm and from 220 to 480 cm along span 2 of the line above, their lap
// of 80 cm within SovrapposizioneMaxSuAncoraggio times their 87.2 cm.
TEST(SezioniBarreCampata, LaSovrapposizioneSullAstaInclinataEUnaCorsa)
{
    const auto l = LineaConCampataInclinata();
    TFerriOtt lavoro;
    for (const auto& [da, a] : {std::pair<float, float>{5200, 8000}, std::pair<float, float>{7200, 9800}}) {
        lavoro.Aggiungi(2, 16, {{da, -40}, {a, -40}}, checkdata::TF_DirittoSup);
        lavoro.AncoraggioIniziale.back() = lavoro.AncoraggioFinale.back() = 872;
    }
    PiegaFerriSulleAste(l, lavoro);
    TArrayFerroTravata ferri;
    ConvertiFerriTravata(lavoro, ferri, 0);
    ASSERT_EQ(ferri.size(), 2u);
    const auto linea = BarreCampataLinea(l, 1, ferri);
    ASSERT_EQ(linea.Barre.size(), 1u);
    EXPECT_EQ(linea.Barre[0].Numero, 2);
    EXPECT_NEAR(linea.Barre[0].Inizio, 20, 2e-3);
    EXPECT_NEAR(linea.Barre[0].Fine, 480, 2e-3);
    // Each piece's own run, along the member from the kink's section.
    for (std::size_t k = 0; k < 2; ++k) {
        const auto c = CorsaSviluppataFerro(l, ferri[k]);
        ASSERT_TRUE(c.Valida);
        EXPECT_NEAR(std::min(c.SDa, c.SA), k == 0 ? 5200 : 7200, 0.05);
        EXPECT_NEAR(std::max(c.SDa, c.SA), k == 0 ? 8000 : 9800, 0.05);
        EXPECT_NEAR(c.Y, -40, 0.05);
    }
}
