// The check-results viewer on plinths and piles: a column on a cap of four
// piles and a column on a footing on the ground, checked by the run; the
// plinth and pile loaders give the values the records hold (the cap read as
// a four-pile cap, the footing with no piles), and the colour of a plinth
// and of a pile is the colour of their ratio on the legend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/run/UVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/vantor/Flussi.h"
#include "prefs/UCampiPiano.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "support/guardia_preferenze.h"

using namespace checks;

namespace {

// Two 30 x 30 columns 300 cm high, 600 cm apart, 200000 and 120000 daN of
// permanent load (and 5000 daN across on the first): the first on a 300 x 300 x 100 cap on four piles D 60,
// L 1200, the second on a 200 x 150 x 60 footing; two layers of sand.
void CreaPlintiVisVerProva(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = 1;
    p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Carico";
        d.Azioni.Tipi[1] = 1;
    });
    vantor2::TColStrato c;
    c.Nome = "Sabbie";
    c.NumStrati = 2;
    const float sp[] = {500, 1000}, fi[] = {28, 34}, g[] = {1800, 1900}, gs[] = {900, 950};
    for (int i = 1; i <= 2; ++i) {
        auto& s = c.Strati[i];
        s.Val[vantor2::TStrato::Spessore] = sp[i - 1];
        s.Val[vantor2::TStrato::PesoVolume] = g[i - 1];
        s.Val[vantor2::TStrato::PesoVolumeSommerso] = gs[i - 1];
        s.Val[vantor2::TStrato::AngoloAttrito] = fi[i - 1];
        s.Val[vantor2::TStrato::ModuloElastico] = 100000;
        s.Val[vantor2::TStrato::ModuloTaglio] = 100;
        s.Val[vantor2::TStrato::OCR] = 1;
        s.Val[vantor2::TStrato::Poisson] = 0.3f;
    }
    const int colonna = m.ColonneStratigrafiche->aggiungiColonna(c);
    const double carichi[] = {-200000, -120000};
    for (int k = 1; k <= 2; ++k) {
        m.AggiungiFiloFisso(600.0 * (k - 1), 0);
        m.InserisciPilastro(k, 1, tp);
        m.GestioneNodi.setVincoliEsterni(0, k, 63);
        m.GestioneNodi.setCarichi(1, k, 1, k == 1 ? 5000.0f : 0.0f, 0, carichi[k - 1]);
    }
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto su 4 pali";
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.Tipo = 1;
    t.B = 300;
    t.L = 300;
    t.H = 100;
    t.NumPali = 4;
    t.DiametroPalo = 60;
    t.LunghezzaPalo = 1200;
    nubrel::TPlinto pl;
    pl.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
    pl.ColonnaStrati = colonna;
    m.ImpostaPlinto(1, 0, pl);
    vantor2::TTipologiaPlinti d;
    d.Nome = "Plinto diretto";
    d.NumMatCls = 1;
    d.NumMatAcc = 1;
    d.Tipo = 0;
    d.B = 200;
    d.L = 150;
    d.H = 60;
    nubrel::TPlinto pd;
    pd.Tipo = m.EditorTipologiePlinti.Aggiungi(d);
    pd.ColonnaStrati = colonna;
    m.ImpostaPlinto(2, 0, pd);
}

struct TPlintiVisVerProva {
    esempio_test::TEsempioCalcolato E;
    std::vector<std::vector<uint8_t>> Record;   // as the run left them
    bool Pronto = false;
};

TPlintiVisVerProva& PlintiVisVerProva()
{
    static TPlintiVisVerProva t;
    if (!t.Pronto) {
        t.Pronto = true;
        const TGuardiaPreferenzeVerifiche guardia;
        esempio_test::CalcolaModello(t.E, "visver_plinti", [](nubrel::TInputMovra& m) { CreaPlintiVisVerProva(m); });
        EXPECT_TRUE(t.E.Riuscito);
        checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = true;
        checkdata::ImpostaNomeFileTmp(t.E.Base);
        GeneraElementiVerifiche(t.E.Modello, *t.E.Calcolo.GetPSefInput(), t.E.Calcolo, nullptr, 0);
        TMotoreVerifiche mv(t.E.Modello, t.E.Base, t.E.Base + calcrun::SuffissoCalcolo);
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
        const auto b = vantor::CaricaFile(t.E.Base + ".Plinti");
        for (std::size_t o = 0; o + checkdata::plinto::Dimensione <= b.size(); o += checkdata::plinto::Dimensione)
            t.Record.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(o),
                                  b.begin() + static_cast<std::ptrdiff_t>(o + checkdata::plinto::Dimensione));
    }
    return t;
}

template <class T>
T CampoPlVisVer(const std::vector<uint8_t>& r, std::size_t off)
{
    T v;
    std::memcpy(&v, r.data() + off, sizeof v);
    return v;
}
// A field of block 1's results.
float RisPlVisVer(const std::vector<uint8_t>& r, std::size_t off)
{
    return CampoPlVisVer<float>(r, checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + off);
}
int32_t RisPlIntVisVer(const std::vector<uint8_t>& r, std::size_t off)
{
    return CampoPlVisVer<int32_t>(r, checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + off);
}

TDatiVerFamiglia CaricaPlVisVer(bool pali, TVisVerifiche v)
{
    TSceltaVisVer c;
    c.Verifica = v;
    c.Gruppo = 2;
    TDatiVerFamiglia out;
    if (pali)
        CaricaRisultatiPali(PlintiVisVerProva().E.Base, c, false, out);
    else
        CaricaRisultatiPlinti(PlintiVisVerProva().E.Base, c, false, out);
    return out;
}

// Record index of the cap (the one whose plinth type stands on piles).
std::size_t IndiceCapoVisVer()
{
    auto& t = PlintiVisVerProva();
    for (std::size_t i = 0; i < t.Record.size(); ++i) {
        const int tipo = CampoPlVisVer<int32_t>(t.Record[i], 11);
        if (t.E.Modello.EditorTipologiePlinti.getTipo(tipo).Tipo == 1)
            return i;
    }
    return 0;
}

} // namespace

// The cap is read as a cap on four piles (its tie, its piles), the footing
// as a footing on the ground (its two directions, its soil pressure, no
// piles); every value is the record's.
TEST(VisualizzatorePlinti, CaricatoriComeIRecord)
{
    auto& t = PlintiVisVerProva();
    ASSERT_TRUE(t.E.Riuscito);
    ASSERT_EQ(t.Record.size(), 2u);
    const std::size_t ic = IndiceCapoVisVer(), id = 1 - ic;
    const auto& cap = t.Record[ic];
    const auto& dir = t.Record[id];
    const std::size_t ec = ic + 1, ed = id + 1;   // viewer entries
    namespace P = ris_plinto;
    // Both checked; the head of the cap holds the four-pile layout code,
    // the results the calculator's types (5 four piles, 11 on the ground).
    ASSERT_NE(cap[checkdata::plinto::Esito], checkdata::EV_None);
    ASSERT_NE(dir[checkdata::plinto::Esito], checkdata::EV_None);
    EXPECT_EQ(CampoPlVisVer<int32_t>(cap, checkdata::plinto::TipoPlinto), 5);
    EXPECT_EQ(RisPlIntVisVer(cap, P::Tipo), 5);
    EXPECT_EQ(RisPlIntVisVer(dir, P::Tipo), 11);

    const auto esito = CaricaPlVisVer(false, Vis_Esito_Verifiche);
    ASSERT_EQ(esito.size(), 3u);
    for (std::size_t e : {ec, ed}) {
        ASSERT_TRUE(esito[e].Pre);
        EXPECT_EQ(esito[e].Val, t.Record[e - 1][checkdata::plinto::Esito] == checkdata::EV_KO ? 0.0f : 1.0f);
    }

    // Bending: the cap's tie ratio; the footing's smaller direction.
    const auto fle = CaricaPlVisVer(false, Vis_SLU_Pre_Fle_Coef_Sic);
    ASSERT_TRUE(fle[ec].Pre && fle[ed].Pre);
    EXPECT_FLOAT_EQ(fle[ec].Val, RisPlVisVer(cap, P::Coeff_sicSez));
    EXPECT_FLOAT_EQ(fle[ed].Val, std::min(RisPlVisVer(dir, P::Coeff_sicSezX), RisPlVisVer(dir, P::Coeff_sicSezY)));
    // Shear demand: the larger direction of the footing.
    const auto vd = CaricaPlVisVer(false, Vis_SLU_Taglio_Val);
    EXPECT_FLOAT_EQ(vd[ec].Val, RisPlVisVer(cap, P::Vd));
    EXPECT_FLOAT_EQ(vd[ed].Val, std::max(RisPlVisVer(dir, P::Vdx), RisPlVisVer(dir, P::Vdy)));
    EXPECT_GT(vd[ed].Val, 0.0f);
    // Soil pressure: the footing only, the larger of the two sets.
    const auto kt = CaricaPlVisVer(false, Vis_SLU_Tensioni_sul_terreno_Val);
    EXPECT_FALSE(kt[ec].Pre);
    ASSERT_TRUE(kt[ed].Pre);
    EXPECT_FLOAT_EQ(kt[ed].Val, std::max(RisPlVisVer(dir, P::KtMax), RisPlVisVer(dir, P::Ktmax_A2)));
    EXPECT_GT(kt[ed].Val, 0.0f);

    // The cap's bars: its tie by the four-pile rule (not the one-pile
    // column section of a single pile); the footing's designed areas where
    // the record lays out no bars.
    const auto area = CaricaPlVisVer(false, Vis_Area_Ferri);
    const auto dens = CaricaPlVisVer(false, Vis_Densita_Ferri);
    auto barre = [](int n, int d) { return n * std::numbers::pi * d * d / 4.0; };
    const int nx = RisPlIntVisVer(cap, P::NStafX), fx = RisPlIntVisVer(cap, P::FiDirX), nd = RisPlIntVisVer(cap, P::NDirX);
    const double aCap = barre(nx, fx) + barre(RisPlIntVisVer(cap, P::SagNum), RisPlIntVisVer(cap, P::SagDia)) +
                        barre(nx + nd, fx);
    EXPECT_GT(aCap, 0.0);
    EXPECT_NEAR(area[ec].Val, aCap / 100, 1e-3);
    // Spread over the cap's height by the pile diameter of the model's type
    // (100 x 60 cm2).
    EXPECT_NEAR(dens[ec].Val, aCap / (100.0 * 60.0), 1e-5);
    // The footing's bottom bars as laid by the run (its service checks may
    // have raised them above the designed areas).
    const int fdx = RisPlIntVisVer(dir, P::FiDirX), fdy = RisPlIntVisVer(dir, P::FiDirY);
    ASSERT_GT(fdx, 0);
    ASSERT_GT(fdy, 0);
    const double ax = barre(RisPlIntVisVer(dir, P::NDirX), fdx) / 100;
    const double ay = barre(RisPlIntVisVer(dir, P::NDirY), fdy) / 100;
    EXPECT_GE(ax, RisPlVisVer(dir, P::Aftx) - 1e-3);
    EXPECT_GE(ay, RisPlVisVer(dir, P::Afty) - 1e-3);
    EXPECT_NEAR(area[ed].Val, std::max(ax, ay), 1e-3);
    // Height 60 by the width across the governing bars (150 along y for
    // bars in x, 200 for bars in y).
    EXPECT_NEAR(dens[ed].Val, 100 * std::max(ax, ay) / (60.0 * (ay > ax ? 150.0 : 200.0)), 1e-5);

    // Piles: the cap has them, the footing none.
    const auto pe = CaricaPlVisVer(true, Vis_Esito_Verifiche);
    ASSERT_EQ(pe.size(), 3u);
    ASSERT_TRUE(pe[ec].Pre);
    EXPECT_FALSE(pe[ed].Pre);
    const uint8_t* b1 = cap.data() + checkdata::plinto::Blocchi[0];
    bool pOk = true;
    for (const std::size_t k : checkdata::plinto::CodiciSluPali)
        pOk = pOk && b1[k] == 0;
    for (const std::size_t k : checkdata::plinto::CodiciSlePali)
        pOk = pOk && b1[k] == 0;
    EXPECT_EQ(pe[ec].Val, pOk ? 1.0f : 0.0f);
    const auto pa = CaricaPlVisVer(true, Vis_Area_Ferri);
    const auto pd = CaricaPlVisVer(true, Vis_Densita_Ferri);
    namespace PP = ris_plinto::palo;
    const int nb = RisPlIntVisVer(cap, PP::NumeroFerriLong);
    const int fb = cap[checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + PP::FiArmLong];
    ASSERT_GT(nb, 0);
    const double aPalo = barre(nb, fb) / 100;   // cm2
    EXPECT_NEAR(pa[ec].Val, aPalo, 1e-4);
    EXPECT_NEAR(pd[ec].Val, 100 * aPalo / (std::numbers::pi * 60 * 60 / 4), 1e-5);
    EXPECT_FALSE(pa[ed].Pre);
    const auto pf = CaricaPlVisVer(true, Vis_SLU_Pre_Fle_Coef_Sic);
    ASSERT_TRUE(pf[ec].Pre);
    EXPECT_FLOAT_EQ(pf[ec].Val, RisPlVisVer(cap, PP::CoeffSic_Slu));
    const auto pv = CaricaPlVisVer(true, Vis_SLU_Taglio_Val);
    ASSERT_TRUE(pv[ec].Pre);
    float vmax = 0;
    for (std::size_t k = 0; k < 200; ++k) {
        if (k > 0 && !(RisPlVisVer(cap, PP::SezioniZ + 4 * k) > RisPlVisVer(cap, PP::SezioniZ + 4 * (k - 1))))
            break;
        vmax = std::max({vmax, RisPlVisVer(cap, PP::VsdX + 4 * k), RisPlVisVer(cap, PP::VsdY + 4 * k)});
    }
    EXPECT_FLOAT_EQ(pv[ec].Val, vmax);
    EXPECT_GT(vmax, 0.0f);
    // Both families: brittle/ductile 1 where checked.
    EXPECT_EQ(CaricaPlVisVer(true, Vis_Pga_Fragili_Duttili)[ec].Val, 1.0f);
    EXPECT_FALSE(CaricaPlVisVer(true, Vis_Pga_Fragili_Duttili)[ed].Pre);
}

// A plinth and a pile take the colour of their ratio's band on the legend.
TEST(VisualizzatorePlinti, ColoreComeLegenda)
{
    auto& t = PlintiVisVerProva();
    ASSERT_TRUE(t.E.Riuscito);
    TSceltaVisVer c;
    c.Verifica = Vis_SLU_Pre_Fle_Coef_Sic;
    TDatiVer dati;
    CaricaRisultati(t.E.Base, c, false, dati);
    TOpzioniScalaVisVer o;
    o.Spuntate[IndiceFamiglia(TVisVerSelElem::SelElem_Plinti)] = true;
    o.Spuntate[IndiceFamiglia(TVisVerSelElem::SelElem_Pali)] = true;
    const auto sc = AggiornaScalaColori(c.Verifica, dati, o, TStatoVisVerifiche{});
    const auto l = LegendaVisVer(c.Verifica, 0, sc);
    ASSERT_EQ(l.Bande.size(), 11u);
    int controllati = 0;
    for (const auto f : {TVisVerSelElem::SelElem_Plinti, TVisVerSelElem::SelElem_Pali}) {
        const auto& d = dati[IndiceFamiglia(f)];
        for (std::size_t i = 1; i < d.size(); ++i) {
            if (!d[i].Pre)
                continue;
            // The band: the last whose printed limit the value reaches. A
            // value within the printed rounding of that limit (half a unit
            // of the second decimal) may lie on either side of the limit
            // itself: the band below is as right.
            std::size_t banda = 0;
            for (std::size_t b = 1; b < 11; ++b)
                if (d[i].Val >= std::stod(l.Bande[b].Testo) - 0.005)
                    banda = b;
            const auto colore = ColoreElementoVisVer(f, static_cast<int32_t>(i), c.Verifica, dati, sc, o);
            const bool sulLimite = banda > 0 && d[i].Val < std::stod(l.Bande[banda].Testo) + 0.005;
            if (sulLimite && colore == l.Bande[banda - 1].Colore)
                --banda;
            EXPECT_EQ(colore, l.Bande[banda].Colore) << NomiFamiglie[IndiceFamiglia(f)] << " " << i << " " << d[i].Val;
            if (d[i].Val < 1) {
                EXPECT_EQ(l.Bande[banda].Colore, RgbVisVer(255, 15, 15));
            }
            ++controllati;
        }
    }
    EXPECT_EQ(controllati, 3);   // two plinths, one pile group
}

// The scene draws the cap's four piles under it, picked as the pile group of
// the plinth's record: with the sections shown, each the 3D panel's
// cylinder of its 60 cm diameter (16 sides and two ends, every corner 30 cm
// off its axis), 1200 cm long from the cap's underside (its top at the
// foundation level 0, 100 cm deep) down; otherwise its axis.
TEST(VisualizzatorePlinti, PaliNellaScena)
{
    auto& t = PlintiVisVerProva();
    ASSERT_TRUE(t.E.Riuscito);
    TSceltaVisVer c;
    c.Verifica = Vis_Esito_Verifiche;
    TDatiVer dati;
    CaricaRisultati(t.E.Base, c, false, dati);
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    const auto sc = AggiornaScalaColori(c.Verifica, dati, o, TStatoVisVerifiche{});
    const int32_t idPali = IdElementoVisVer(TVisVerSelElem::SelElem_Pali, static_cast<int32_t>(IndiceCapoVisVer() + 1));
    const struct {
        bool Solida, Sezioni;
        bool Cilindri;
        float Spessore;   // of the axis
    } casi[] = {{true, true, true, 0}, {true, false, false, 4}, {false, true, false, 2}, {false, false, false, 2}};
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(k.Solida) + " " + std::to_string(k.Sezioni));
        TOpzioniDisegnoVisVer d;
        d.Solida = k.Solida;
        d.Sezioni = k.Sezioni;
        const auto s = CreaScenaVisVer(t.E.Modello, t.E.Base, c.Verifica, dati, sc, o, d);
        int linee = 0;
        for (std::size_t i = 0; i < s.IdSegmenti.size(); ++i)
            if (s.IdSegmenti[i] == idPali) {
                ++linee;
                EXPECT_NEAR(s.Scena.Segmenti[i].a[2] - s.Scena.Segmenti[i].b[2], 1200, 1e-6);
                EXPECT_NEAR(s.Scena.Segmenti[i].a[2], -100, 1e-6);
                EXPECT_FLOAT_EQ(s.Scena.Segmenti[i].spessore, k.Spessore);
            }
        std::size_t lati = 0, fondi = 0;
        for (std::size_t i = 0; i < s.IdPoligoni.size(); ++i) {
            if (s.IdPoligoni[i] != idPali)
                continue;
            const auto& f = s.Scena.Poligoni[i];
            ASSERT_TRUE(f.p.size() == 4u || f.p.size() == 16u) << f.p.size();
            (f.p.size() == 4u ? lati : fondi) += 1;
            // Every corner 30 cm off the vertical axis through the face's
            // pile, between the cap's underside and the pile's foot.
            double cx = 0, cy = 0;
            for (const auto& q : f.p)
                cx += q[0] / static_cast<double>(f.p.size()), cy += q[1] / static_cast<double>(f.p.size());
            for (const auto& q : f.p) {
                EXPECT_TRUE(std::abs(q[2] + 100) < 1e-6 || std::abs(q[2] + 1300) < 1e-6) << q[2];
                if (f.p.size() == 16u)
                    EXPECT_NEAR(std::hypot(q[0] - cx, q[1] - cy), 30, 1e-6);
            }
            EXPECT_EQ(s.Chiuse[i], 2);   // a solid with an axis while turning
        }
        if (k.Cilindri) {
            EXPECT_EQ(linee, 0);
            EXPECT_EQ(lati, 4u * 16u);
            EXPECT_EQ(fondi, 4u * 2u);
        } else {
            EXPECT_EQ(linee, 4);
            EXPECT_EQ(lati + fondi, 0u);
        }
    }
}

// ---------------------------------------------------------------------------
// View tools.

namespace {

// Two columns on lines 1 (0, 0) and 2 (600, 0) joined by a 30 x 50 beam at
// 300 cm; a third column on line 3 (0, 500); frame 1 holds lines 1 and 2.
void CreaTelaioVisVerProva(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = 1;
    p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    vantor2::TSezione t = p;
    t.Nome = "T30x50";
    t.D[2] = 50;
    const int tt = m.AggiungiTipologia(t);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(600, 0);
    m.AggiungiFiloFisso(0, 500);
    for (int f = 1; f <= 3; ++f)
        m.InserisciPilastro(f, 1, tp);
    m.InserisciTrave(1, 2, 1, tt);
    m.Telai.Dati() = {{1, 2}};
}

} // namespace

// Each view from an axis puts the viewer on that side: seen from X+ the
// larger y is to the right; from above the larger x to the right and the
// larger y up; zoom, turns and fit as the buttons ask.
TEST(VisualizzatoreVista, VisteDagliAssiEComandi)
{
    const corlin::TPunto3 mn{0, 0, 0}, mx{600, 500, 300};
    const int w = 800, h = 600;
    corlin::TCameraPlot cam;
    cam.Zoom = 3;
    cam.PanX = 40;
    auto px = [&](const corlin::TPunto3& p) { return cam.Proietta(p, mn, mx, w, h); };
    struct C {
        TVistaAssiVisVer v;
        double az, el;
        corlin::TPunto3 destra, alto;   // a point right of the centre, one above it
    };
    const C casi[] = {
        {TVistaAssiVisVer::DaXPiu, 0, 0, {300, 500, 150}, {300, 250, 300}},
        {TVistaAssiVisVer::DaXMeno, 180, 0, {300, 0, 150}, {300, 250, 300}},
        {TVistaAssiVisVer::DaYPiu, 90, 0, {0, 250, 150}, {300, 250, 300}},
        {TVistaAssiVisVer::DaYMeno, -90, 0, {600, 250, 150}, {300, 250, 300}},
        {TVistaAssiVisVer::DallAlto, -90, 90, {600, 250, 150}, {300, 500, 150}},
    };
    for (const auto& c : casi) {
        VistaDaAssiVisVer(cam, c.v);
        EXPECT_DOUBLE_EQ(cam.Azimut, c.az);
        EXPECT_DOUBLE_EQ(cam.Elevazione, c.el);
        EXPECT_DOUBLE_EQ(cam.Zoom, 1);
        EXPECT_DOUBLE_EQ(cam.PanX, 0);
        const auto centro = px({300, 250, 150});
        EXPECT_NEAR(centro[0], w / 2.0, 1e-9);
        EXPECT_NEAR(centro[1], h / 2.0, 1e-9);
        EXPECT_GT(px(c.destra)[0], w / 2.0 + 50) << static_cast<int>(c.v);
        EXPECT_NEAR(px(c.destra)[1], h / 2.0, 1e-6) << static_cast<int>(c.v);
        EXPECT_LT(px(c.alto)[1], h / 2.0 - 50) << static_cast<int>(c.v);
        EXPECT_NEAR(px(c.alto)[0], w / 2.0, 1e-6) << static_cast<int>(c.v);
    }
    // The whole model fits: the box's half-diagonal at 0.9 of the half
    // picture, in every direction.
    VistaDaAssiVisVer(cam, TVistaAssiVisVer::Assonometrica);
    const double r = std::sqrt(600.0 * 600 + 500 * 500 + 300 * 300) / 2;
    const auto dx = px({300 + r * std::cos(cam.Azimut * std::numbers::pi / 180 + std::numbers::pi / 2),
                        250 + r * std::sin(cam.Azimut * std::numbers::pi / 180 + std::numbers::pi / 2), 150});
    EXPECT_NEAR(dx[0] - w / 2.0, 0.9 * h / 2.0, 1e-6);

    // Zoom about the centre of the picture: a point keeps its place on the
    // screen relative to the centre, scaled.
    cam.PanX = 30;
    cam.PanY = -20;
    const auto prima = px({600, 0, 0});
    ZoomVisVer(cam, 2);
    const auto dopo = px({600, 0, 0});
    EXPECT_NEAR(dopo[0] - w / 2.0, 2 * (prima[0] - w / 2.0), 1e-6);
    EXPECT_NEAR(dopo[1] - h / 2.0, 2 * (prima[1] - h / 2.0), 1e-6);
    ZoomVisVer(cam, 1e6);
    EXPECT_DOUBLE_EQ(cam.Zoom, 200);
    ZoomVisVer(cam, 0);   // no factor: nothing changes
    EXPECT_DOUBLE_EQ(cam.Zoom, 200);
    PanVisVer(cam, 5, 7);
    AdattaVisVer(cam);
    EXPECT_DOUBLE_EQ(cam.Zoom, 1);
    EXPECT_DOUBLE_EQ(cam.PanX, 0);
    EXPECT_DOUBLE_EQ(cam.PanY, 0);
    // Turns: the azimuth stays in (-180, 180], the elevation in [-90, 90].
    cam.Azimut = 170;
    cam.Elevazione = 80;
    RuotaVisVer(cam, 15, 15);
    EXPECT_DOUBLE_EQ(cam.Azimut, -175);
    EXPECT_DOUBLE_EQ(cam.Elevazione, 90);
    RuotaVisVer(cam, -30, -200);
    EXPECT_DOUBLE_EQ(cam.Azimut, 155);
    EXPECT_DOUBLE_EQ(cam.Elevazione, -90);
    // Perspective: the nearer of two points the same size apart looks
    // larger.
    VistaDaAssiVisVer(cam, TVistaAssiVisVer::DaXPiu);
    cam.Ortografica = false;
    const double vicino = px({600, 500, 150})[0] - px({600, 0, 150})[0];
    const double lontano = px({0, 500, 150})[0] - px({0, 0, 150})[0];
    EXPECT_GT(vicino, lontano * 1.1);
}

// The extent: a 30 x 50 beam widens the box by 25 in plan around its nodes
// and by 50 below them; the storey and frame filters keep only their
// elements.
TEST(VisualizzatoreVista, IngombroEFiltri)
{
    nubrel::TInputMovra m;
    CreaTelaioVisVerProva(m);
    TIngombroVisVer ing;
    EXPECT_TRUE(ing.Vuoto());
    IngombroModelloVisVer(m, ing);
    ASSERT_FALSE(ing.Vuoto());
    EXPECT_DOUBLE_EQ(ing.MinIngX, -25);
    EXPECT_DOUBLE_EQ(ing.MaxIngX, 625);
    EXPECT_DOUBLE_EQ(ing.MinIngY, -25);
    EXPECT_DOUBLE_EQ(ing.MaxIngY, 500);   // the third column, no beam there
    EXPECT_DOUBLE_EQ(ing.MinIngZ, 0);     // column feet
    EXPECT_DOUBLE_EQ(ing.MaxIngZ, 300);
    TIngombroVisVer un;
    un.AggiornaIngombroSezione({100, 200, 300}, 15, 50);
    EXPECT_DOUBLE_EQ(un.MinIngX, 85);
    EXPECT_DOUBLE_EQ(un.MaxIngY, 215);
    EXPECT_DOUBLE_EQ(un.MinIngZ, 250);
    EXPECT_DOUBLE_EQ(un.MaxIngZ, 250);

    const auto piani = ElencoPianiVisVer(m), telai = ElencoTelaiVisVer(m);
    ASSERT_GE(piani.size(), 3u);
    EXPECT_EQ(piani[0], "Tutti i piani");
    EXPECT_EQ(piani[2], "Piano 1");
    ASSERT_EQ(telai.size(), 2u);
    EXPECT_EQ(telai[1], "Telaio 1");

    TDatiVer dati;
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    const TScalaColoriVisVer sc;
    auto conta = [&](int piano, int telaio) {
        TOpzioniDisegnoVisVer d;
        d.Piano = piano;
        d.Telaio = telaio;
        return CreaScenaVisVer(m, "", Vis_Esito_Verifiche, dati, sc, o, d).Elementi;
    };
    EXPECT_EQ(conta(-1, 0), 4);   // three columns, one beam
    EXPECT_EQ(conta(1, 0), 4);
    EXPECT_EQ(conta(0, 0), 0);
    EXPECT_EQ(conta(-1, 1), 3);   // the two columns and the beam of frame 1
    EXPECT_EQ(conta(-1, 2), 0);   // no such frame
}

// Settlements: the largest and the smallest total settlement of the
// combinations whose settlement check is asked for (here rare and
// quasi-permanent, not frequent), as the check wrote them; none shown when
// the check computed none.
TEST(VisualizzatorePlinti, Cedimenti)
{
    auto& varie = checkdata::PreferenzeVerifiche().Varie;
    const auto prima = varie;
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "visver_plinti_ced", [](nubrel::TInputMovra& m) { CreaPlintiVisVerProva(m); });
    ASSERT_TRUE(e.Riuscito);
    varie.Esegui_Solo_Approccio_2 = true;
    varie.Esegui_Verifica_cedimenti = true;
    varie.Cedimenti_Rara = true;
    varie.Cedimenti_Freq = false;
    varie.Cedimenti_Perm = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    }
    TSceltaVisVer c;
    c.Gruppo = 3;
    TDatiVerFamiglia mx, mn;
    c.Verifica = Vis_SLE_Cedimenti_Massimi;
    CaricaRisultatiPlinti(e.Base, c, false, mx);
    c.Verifica = Vis_SLE_Cedimenti_Minimi;
    CaricaRisultatiPlinti(e.Base, c, false, mn);
    varie.Cedimenti_Rara = varie.Cedimenti_Perm = false;
    TDatiVerFamiglia nessuno;
    CaricaRisultatiPlinti(e.Base, c, false, nessuno);
    varie = prima;
    const auto b = vantor::CaricaFile(e.Base + ".Plinti");
    ASSERT_EQ(b.size(), 2 * checkdata::plinto::Dimensione);
    ASSERT_EQ(mx.size(), 3u);
    int conCedimenti = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<uint8_t> r(b.begin() + static_cast<std::ptrdiff_t>(i * checkdata::plinto::Dimensione),
                                     b.begin() + static_cast<std::ptrdiff_t>((i + 1) * checkdata::plinto::Dimensione));
        float tot[3];
        for (std::size_t k = 0; k < 3; ++k)
            tot[k] = RisPlVisVer(r, ris_plinto::CedPli + 24 + 4 * k);
        if (tot[0] == 0 && tot[1] == 0 && tot[2] == 0) {
            EXPECT_FALSE(mx[i + 1].Pre) << i;
            continue;
        }
        ++conCedimenti;
        ASSERT_TRUE(mx[i + 1].Pre && mn[i + 1].Pre) << i;
        EXPECT_FLOAT_EQ(mx[i + 1].Val, std::max(tot[0], tot[2])) << i;
        EXPECT_FLOAT_EQ(mn[i + 1].Val, std::min(tot[0], tot[2])) << i;
        EXPECT_GT(mx[i + 1].Val, 0.0f);
        EXPECT_FALSE(nessuno[i + 1].Pre) << i;
    }
    EXPECT_GT(conCedimenti, 0);
}

// ---------------------------------------------------------------------------
// The service and damage-limit blocks: the two records of the run with
// figures of their own written into those blocks (a footing on the ground,
// a cap on bored piles with two reinforcement stretches) and a third, the
// cap again as a cap on micropiles; the stress and cracking checks asked for
// under the rare and quasi-permanent combinations, not the frequent one.
// Each result folds the record's figures of the sets that ran as the loaders
// are meant to: the least factor, the largest stress or crack width, x then
// y for a footing on the ground, the upper and the lower stretch of a pile,
// the micropile's tube rows.

namespace {

struct TFigureBloccoPl {
    std::size_t Off;
    float R, F, Qp;
};

void ScriviPl(std::vector<uint8_t>& r, std::size_t off, float v)
{
    std::memcpy(r.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + off, &v, 4);
}
void ScriviPlD(std::vector<uint8_t>& r, std::size_t off, double v)
{
    std::memcpy(r.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + off, &v, 8);
}
uint8_t& BytePl(std::vector<uint8_t>& r, std::size_t off)
{
    return r[checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + off];
}

} // namespace

TEST(VisualizzatorePlinti, BlocchiDiEsercizioEDiDanno)
{
    auto& t = PlintiVisVerProva();
    ASSERT_TRUE(t.E.Riuscito);
    ASSERT_EQ(t.Record.size(), 2u);
    namespace P = ris_plinto;
    namespace PP = ris_plinto::palo;
    namespace M = ris_plinto::palo::microp;
    const std::size_t ic = IndiceCapoVisVer(), id = 1 - ic;
    auto cap = t.Record[ic], dir = t.Record[id];
    // The footing on the ground: x and y rows of each set.
    const TFigureBloccoPl diretto[] = {
        {P::CoeffSicStatoTens_sleRX, 2.5f, 1.25f, 3.0f}, {P::CoeffSicStatoTens_sleRY, 1.75f, 0.5f, 2.25f},
        {P::SigmaMaxCls_sleRX, 40, 90, 30},              {P::SigmaMaxCls_sleRY, 55, 95, 35},
        {P::SigmaMaxAcciaio_sleRX, 1800, 3000, 1500},    {P::SigmaMaxAcciaio_sleRY, 2100, 3100, 1200},
        {P::CoeffSicFess_sleRX, 1.5f, 0.25f, 4.0f},      {P::CoeffSicFess_sleRY, 3.5f, 0.75f, 1.25f},
    };
    for (const auto& f : diretto) {
        ScriviPl(dir, f.Off, f.R);
        ScriviPl(dir, f.Off + 4, f.F);
        ScriviPl(dir, f.Off + 8, f.Qp);
    }
    const double wkX[3] = {0.125, 0.5, 0.0625}, wkY[3] = {0.1875, 0.375, 0.25};
    for (std::size_t k = 0; k < 3; ++k) {
        ScriviPlD(dir, P::wk_sleRX + 8 * k, wkX[k]);
        ScriviPlD(dir, P::wk_sleRY + 8 * k, wkY[k]);
    }
    ScriviPl(dir, P::Fcd_Sld, 141.7f);
    ScriviPl(dir, P::Coeff_sicSezX_SLD, 1.5f);
    ScriviPl(dir, P::Coeff_sicSezY_SLD, 2.75f);
    ScriviPl(dir, P::CoeffSic_TaglioX_Sld, 3.25f);
    ScriviPl(dir, P::CoeffSic_TaglioY_SLD, 1.125f);
    ScriviPl(dir, P::Vdx_SLD, 12000);
    ScriviPl(dir, P::Vdy_SLD, 15500);
    // The ultimate shear demands of the footing in x and y: the larger is
    // shown (the lesser would hide the shear of the other direction).
    ScriviPl(dir, P::Vdx, 12000);
    ScriviPl(dir, P::Vdy, 15000);
    // The cap's tie and its bored piles at the damage limit: the lower
    // stretch weaker in bending, the shaft's shear along its sections.
    // The cap's tie in service: the rare and frequent sets ran (their
    // moments written), the quasi-permanent one did not.
    const TFigureBloccoPl tirante[] = {
        {P::MomMax_sleR, 5.0e5f, 6.0e5f, 0},
        {P::CoeffSicStatoTens_sleRX, 2.0f, 0.875f, 1.125f},
        {P::SigmaMaxCls_sleR, 60, 99, 20},
        {P::SigmaMaxAcciaio_sleR, 2500, 3300, 900},
    };
    for (const auto& f : tirante) {
        ScriviPl(cap, f.Off, f.R);
        ScriviPl(cap, f.Off + 4, f.F);
        ScriviPl(cap, f.Off + 8, f.Qp);
    }
    // Its crack widths (a row of its own since the tie's cracking check):
    // the frequent set not asked, so the least factor of the rare and
    // quasi-permanent ones, 1.5, and the wider crack, 0.1875 mm.
    const float csFessCapo[3] = {1.5f, 0.375f, 2.25f};
    const double wkCapo[3] = {0.1875, 0.5, 0.125};
    for (std::size_t k = 0; k < 3; ++k) {
        ScriviPl(cap, P::CoeffSicFess_sleRX + 4 * k, csFessCapo[k]);
        ScriviPlD(cap, P::wk_sleRX + 8 * k, wkCapo[k]);
    }
    ScriviPl(cap, PP::CoeffSic_Slu, 3.0f);
    ScriviPl(cap, P::Vd, 9000);
    ScriviPl(cap, PP::CoeffSic_SluINF, 1.75f);
    ScriviPl(cap, P::Fcd_Sld, 141.7f);
    ScriviPl(cap, P::Coeff_sicSez_Sld, 1.875f);
    BytePl(cap, PP::Arm_Long_Pali_Unif) = 0;
    ScriviPl(cap, PP::CoeffSic_Sld, 2.5f);
    ScriviPl(cap, PP::CoeffSic_SldINF, 1.625f);
    int sezioni = 1;
    while (sezioni < 200 && RisPlVisVer(cap, PP::SezioniZ + 4 * static_cast<std::size_t>(sezioni)) >
                                RisPlVisVer(cap, PP::SezioniZ + 4 * static_cast<std::size_t>(sezioni - 1)))
        ++sezioni;
    ASSERT_GE(sezioni, 4);
    for (std::size_t k = 0; k < static_cast<std::size_t>(sezioni); ++k) {
        ScriviPl(cap, PP::CsTaglio_Sld + 4 * k, k == 2 ? 2.375f : 4.0f);
        ScriviPl(cap, PP::VsdX_Sld + 4 * k, k == 1 ? 8000.0f : 100.0f);
        ScriviPl(cap, PP::VsdY_Sld + 4 * k, k == 3 ? 9500.0f : 100.0f);
    }
    // The same cap on micropiles: the tube's ultimate, damage-limit and
    // service rows.
    auto micro = cap;
    BytePl(micro, PP::TipologiaPali) = 2;
    BytePl(micro, M::Eseguita) = 1;
    auto riassunto = [&](std::size_t o, float preFle, float taglio, float vsd) {
        BytePl(micro, o + M::R_Eseguita) = 1;
        ScriviPl(micro, o + M::R_CoeffSicPreFle, preFle);
        ScriviPl(micro, o + M::R_CoeffSicTaglio, taglio);
        ScriviPl(micro, o + M::R_Vsd, vsd);
    };
    riassunto(M::RisultSLU, 1.375f, 5.5f, 2500);
    riassunto(M::RisultSLD, 2.125f, 6.25f, 1750);
    const float sleCs[3] = {1.625f, 0.875f, 2.875f}, sleCls[3] = {45, 80, 38}, sleMax[3] = {1600, 2600, 1400},
                sleMin[3] = {-1900, -100, -700};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t o = M::RisultSLE[k];
        BytePl(micro, o + M::E_Eseguita) = 1;
        ScriviPl(micro, o + M::E_CoeffSic, sleCs[k]);
        ScriviPl(micro, o + M::E_SigmaCls, sleCls[k]);
        ScriviPl(micro, o + M::E_SigmaAccMax, sleMax[k]);
        ScriviPl(micro, o + M::E_SigmaAccMin, sleMin[k]);
    }
    const std::string base = t.E.Base + "_blocchi";
    {
        std::vector<uint8_t> file;
        for (const auto* r : {&dir, &cap, &micro})
            file.insert(file.end(), r->begin(), r->end());
        vantor::SalvaFileSicuro(base + ".Plinti", file.data(), file.size());
    }
    auto& b = checkdata::PreferenzeVerifiche().Plinti.b;
    uint8_t prima[3][2];
    const int blocchi[3] = {prefs::plinti::Sle_Rara, prefs::plinti::Sle_Freq, prefs::plinti::Sle_Perm};
    for (std::size_t k = 0; k < 3; ++k) {
        uint8_t& te = b[blocchi[k] + prefs::plinti::TensioniEse];
        uint8_t& fe = b[blocchi[k] + prefs::plinti::Fessurazione];
        prima[k][0] = te, prima[k][1] = fe;
        te = fe = k != 1;
    }
    auto carica = [&](bool pali, TVisVerifiche v) {
        TSceltaVisVer c;
        c.Verifica = v;
        TDatiVerFamiglia out;
        if (pali)
            CaricaRisultatiPali(base, c, false, out);
        else
            CaricaRisultatiPlinti(base, c, false, out);
        return out;
    };
    // Entries: 1 the footing, 2 the cap (bored piles), 3 the cap on
    // micropiles; NAN: no value.
    const float no = std::numeric_limits<float>::quiet_NaN();
    struct TCaso {
        bool Pali;
        TVisVerifiche V;
        float Diretto, Capo, Micro;
    };
    const TCaso casi[] = {
        {false, Vis_SLE_Tensioni_Coef_Sic, 1.75f, 2.0f, 2.0f},
        {false, Vis_SLE_Tensioni_CLS, 55, 60, 60},
        {false, Vis_SLE_Tensioni_Acciaio, 2100, 2500, 2500},
        {false, Vis_SLE_Fessurazione_Coef_Sic, 1.25f, 1.5f, 1.5f},
        {false, Vis_SLE_Fessurazione_Wk, 0.25f, 0.1875f, 0.1875f},
        {false, Vis_SLD_Pre_Fle_Coef_Sic, 1.5f, 1.875f, 1.875f},
        {false, Vis_SLD_Taglio_Coef_Sic, 1.125f, no, no},
        {false, Vis_SLD_Taglio_Val, 15500, no, no},
        {false, Vis_SLU_Taglio_Val, 15000, 9000, 9000},
        {true, Vis_SLD_Pre_Fle_Coef_Sic, no, 1.625f, 2.125f},
        {true, Vis_SLD_Taglio_Coef_Sic, no, 2.375f, 6.25f},
        {true, Vis_SLD_Taglio_Val, no, 9500, 1750},
        {true, Vis_SLU_Pre_Fle_Coef_Sic, no, 1.75f, 1.375f},
        {true, Vis_SLU_Taglio_Coef_Sic, no, no, 5.5f},
        {true, Vis_SLU_Taglio_Val, no, no, 2500},
        {true, Vis_SLE_Tensioni_Coef_Sic, no, no, 1.625f},
        {true, Vis_SLE_Tensioni_CLS, no, no, 45},
        {true, Vis_SLE_Tensioni_Acciaio, no, no, -1900},
    };
    for (const auto& c : casi) {
        const auto d = carica(c.Pali, c.V);
        ASSERT_EQ(d.size(), 4u);
        const float attesi[3] = {c.Diretto, c.Capo, c.Micro};
        for (std::size_t e = 1; e <= 3; ++e) {
            const float a = attesi[e - 1];
            // The cap's own shear and service rows are the run's: only
            // whether they are shown is not asked here.
            if (std::isnan(a) && e == 2 && c.Pali && c.V != Vis_SLD_Pre_Fle_Coef_Sic)
                continue;
            if (std::isnan(a)) {
                EXPECT_FALSE(d[e].Pre) << (c.Pali ? "pali " : "plinti ") << static_cast<int>(c.V) << " " << e;
                continue;
            }
            ASSERT_TRUE(d[e].Pre) << (c.Pali ? "pali " : "plinti ") << static_cast<int>(c.V) << " " << e;
            EXPECT_FLOAT_EQ(d[e].Val, a) << (c.Pali ? "pali " : "plinti ") << static_cast<int>(c.V) << " " << e;
        }
    }
    for (std::size_t k = 0; k < 3; ++k) {
        b[blocchi[k] + prefs::plinti::TensioniEse] = prima[k][0];
        b[blocchi[k] + prefs::plinti::Fessurazione] = prima[k][1];
    }
}
