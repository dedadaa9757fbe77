// The check sections the section viewer lists for the concrete walls of the
// walls-on-raft example, checked: one item per member and piece, the items
// of one piece drawing the same plan section, whose outline spans the
// wall's length and thickness and whose bars are the record's grids; the
// program's bar source lays a grid out at the bar count of
// riferimenti/sezioni_verifica_pareti.py (length without cover over the
// spacing, plus one) and refuses a damaged wall by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UFontiFerriParete.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/walls/USezionePareteNuova.h"
#include "checks/results/USezioniDiVerifica.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

struct TEsempioSezPar {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::vector<int> Pareti; // concrete walls checked (records from 0)
};

TEsempioSezPar& EsempioSezPar()
{
    static TEsempioSezPar t;
    if (t.E)
        return t;
    t.E = esempio_test::EsempioCondiviso("sezioni_verifica_pareti", true);
    if (!t.E->Riuscito)
        return t;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(t.E->Modello, t.E->Base, t.E->Base + ".calcolazione");
    mv.Esegui(false);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    checkdata::TParete::FileChiudi();
    for (int64_t k = 0; k < n; ++k) {
        const auto p = LeggiPareteRisultati(t.E->Base, k);
        if (p->Mater == checkdata::MatCA && p->EsitoVerifica != checkdata::EV_None)
            t.Pareti.push_back(static_cast<int>(k));
    }
    return t;
}

struct TEstremiSezPar {
    float x0 = std::numeric_limits<float>::max(), x1 = -x0, y0 = x0, y1 = -x0;
};
TEstremiSezPar EstremiSezPar(const TGrafPoligono& g)
{
    TEstremiSezPar e;
    for (const auto& q : g.Vert) {
        e.x0 = std::min(e.x0, q.X), e.x1 = std::max(e.x1, q.X);
        e.y0 = std::min(e.y0, q.Y), e.y1 = std::max(e.y1, q.Y);
    }
    return e;
}

bool UgualiSezPar(const TGrafPoligoni& a, const TGrafPoligoni& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].TipoElemGrafPoligono != b[i].TipoElemGrafPoligono || a[i].TipoElemParete != b[i].TipoElemParete ||
            a[i].Vert.size() != b[i].Vert.size() || a[i].legatura != b[i].legatura ||
            a[i].Brush_Color != b[i].Brush_Color)
            return false;
        for (std::size_t k = 0; k < a[i].Vert.size(); ++k)
            if (a[i].Vert[k].X != b[i].Vert[k].X || a[i].Vert[k].Y != b[i].Vert[k].Y)
                return false;
    }
    return true;
}

int ContaSezPar(const TGrafPoligoni& g, TTipoElemGrafPoligono tipo)
{
    return static_cast<int>(std::count_if(g.begin(), g.end(), [&](const auto& x) { return x.TipoElemGrafPoligono == tipo; }));
}

// A plain wall 500 cm long, 300 high, 30 thick, cover 3 cm.
std::unique_ptr<checkdata::TParete> PareteSezPar()
{
    auto p = std::make_unique<checkdata::TParete>();
    p->Clear();
    p->Luce = 500, p->H = 300, p->Spess = 30, p->Cop = 3;
    p->Mater = checkdata::MatCA;
    p->NumPezzi = 1;
    return p;
}

} // namespace

TEST(SezioniDiVerificaPareti, EsempioUnaVocePerElementoEPezzo)
{
    auto& t = EsempioSezPar();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_FALSE(t.Pareti.empty());
    TFontiFerriParete fonti;
    for (const int k : t.Pareti) {
        SCOPED_TRACE("parete " + std::to_string(k + 1));
        const auto p = LeggiPareteRisultati(t.E->Base, k);
        const auto s = SezioniDiVerificaPareteCA(t.E->Modello, t.E->Base, k, fonti);
        EXPECT_EQ(s.Tipo, "Parete");
        const int nAste = p->Elem.Conta(), nPezzi = p->NumPezzi;
        ASSERT_EQ(static_cast<int>(s.Sezioni.size()), nAste * nPezzi);
        for (int i = 0; i < nAste; ++i)
            for (int j = 0; j < nPezzi; ++j) {
                const auto& v = s.Sezioni[static_cast<std::size_t>(i * nPezzi + j)];
                SCOPED_TRACE(v.Voce);
                EXPECT_EQ(v.Voce, "Elem " + std::to_string(i + 1) + " Sez " + std::to_string(j + 1));
                // The wall and its nodes only: no bar list, no legend.
                EXPECT_EQ(v.Testo, (std::vector<std::string>{"Parete", "   Nodo Iniz. " + std::to_string(p->Ni),
                                                              "   Nodo Fin. " + std::to_string(p->Nf), ""}));
                EXPECT_TRUE(v.Diametri.empty());
                // A piece whose bars the record does not lay out says why, and
                // draws no bar; a drawn one names only what the plan leaves
                // out (a coupling beam's diagonal bars).
                const auto f = p->NewVer ? FerriSezionePareteNuova(*p, j) : TFerriSezionePareteNuova{};
                const bool ferri = !p->NewVer || f.Decodificata;
                if (ferri) {
                    ASSERT_EQ(v.Avviso, f.Nota);
                } else {
                    ASSERT_FALSE(v.Avviso.empty());
                }
                ASSERT_FALSE(v.Poligoni.empty());
                // Items of one piece draw the same section.
                EXPECT_TRUE(UgualiSezPar(v.Poligoni, s.Sezioni[static_cast<std::size_t>(j)].Poligoni));
                // The outline: the wall's length by its thickness.
                const auto e = EstremiSezPar(v.Poligoni.front());
                EXPECT_EQ(v.Poligoni.front().TipoElemParete, TTipoElemParete_Bordo);
                EXPECT_FLOAT_EQ(e.x0, 0);
                EXPECT_FLOAT_EQ(e.x1, p->Luce);
                EXPECT_FLOAT_EQ(e.y0, 0);
                EXPECT_FLOAT_EQ(e.y1, p->Spess);
                // A lintel of a newer wall: its longitudinal bars along it.
                if (p->NewVer && ferri && f.Trave) {
                    int barre = 0;
                    for (const auto& g : v.Poligoni)
                        if (g.TipoElemParete == TTipoElemParete_Ferro_Oriz) {
                            EXPECT_EQ(g.diametro, f.FiLong);
                            ++barre;
                        }
                    EXPECT_EQ(barre, f.NumLong);
                }
                // A newer wall or pier: its horizontal grid on both faces, at the cover.
                if (p->NewVer && ferri && !f.Trave) {
                    std::vector<float> y;
                    for (const auto& g : v.Poligoni)
                        if (g.TipoElemParete == TTipoElemParete_Ferro_Oriz) {
                            EXPECT_EQ(g.diametro, f.FiOrizz);
                            y.push_back(g.Vert.front().Y);
                        }
                    // The bar axis half a diameter inside the cover.
                    const float yo = p->Cop + f.FiOrizz / 20.0f;
                    ASSERT_EQ(y.size(), 2u);
                    EXPECT_FLOAT_EQ(y[0], yo);
                    EXPECT_FLOAT_EQ(y[1], p->Spess - yo);
                }
            }
        // The wall window's tab preselects its piece.
        EXPECT_EQ(SezionePreselezionata(s, nPezzi), nPezzi - 1);
        EXPECT_EQ(SezionePreselezionata(s, 0), 0);
        EXPECT_EQ(SezionePreselezionata(s, nAste * nPezzi + 1), 0);
    }
}

// The example's first wall laid out as an older wall: its plan section
// holds the vertical grid of the record, two bars per spacing.
TEST(SezioniDiVerificaPareti, EsempioGrigliaVerticaleComeAMano)
{
    auto& t = EsempioSezPar();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_FALSE(t.Pareti.empty());
    const auto p = LeggiPareteRisultati(t.E->Base, t.Pareti.front());
    // The record as the check wrote it: 250 x 300 cm, cover 3 cm, vertical
    // grid Ø12/12.5 cm (its first pier's confined end rows), horizontal
    // Ø8/25 cm.
    ASSERT_FLOAT_EQ(p->Luce, 250);
    ASSERT_FLOAT_EQ(p->H, 300);
    ASSERT_FLOAT_EQ(p->Cop, 3);
    ASSERT_NEAR(p->Arm_Vert.Interax, 12.5, 1e-5);
    ASSERT_FLOAT_EQ(p->Arm_Orizz.Interax, 25);
    TFontiFerriParete fonti;
    TFerriGeneratoreParete f;
    fonti.GeneraFerriParete(t.E->Modello, *p, true, f);
    TDatiFerriParete d;
    d.Contorni = {f.VettBordNoCop, f.VettBordExNoCop};
    d.Ferri = f.FerriVerticali;
    d.Ferri.insert(d.Ferri.end(), f.FerriOrizzontali.begin(), f.FerriOrizzontali.end());
    TGrafPoligoni g;
    GeneraPoligoniGraficiParete(*p, d, 1, g);
    EXPECT_EQ(ContaSezPar(g, TEGP_Cerchio), 2 * 20); // per face (250 - 6) / 12.5 = 19.5 -> 20
    EXPECT_EQ(ContaSezPar(g, TEGP_Linea), 2 * 12);   // per face (300 - 6) / 25 = 11.8 -> 12
}

// The grids of the record laid out on a 500 x 300 cm wall, 30 cm thick,
// cover 3 cm (counts per face from the script).
TEST(FontiFerriParete, GriglieDelRecordComeAMano)
{
    struct Caso {
        uint8_t diamV;
        float passoV;
        uint8_t diamO;
        float passoO;
        int perFacciaV, perFacciaO;
        float ultimaX;
    };
    const Caso casi[] = {
        {12, 20, 10, 25, 25, 12, 483},
        {16, 19, 8, 14, 27, 22, 497}, // the end bar falls on the length without cover
        {12, 0, 10, 25, 0, 12, 0},    // no spacing: no vertical grid
        {0, 20, 0, 25, 0, 0, 0},      // no diameter: no grid at all
    };
    TFontiFerriParete fonti;
    nubrel::TInputMovra m;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.diamV) + "/" + std::to_string(c.passoV));
        auto p = PareteSezPar();
        p->Arm_Vert.DiametroProgetto = c.diamV, p->Arm_Vert.Interax = c.passoV;
        p->Arm_Orizz.DiametroProgetto = c.diamO, p->Arm_Orizz.Interax = c.passoO;
        TFerriGeneratoreParete f;
        fonti.GeneraFerriParete(m, *p, true, f);
        ASSERT_EQ(static_cast<int>(f.FerriVerticali.size()), 2 * c.perFacciaV);
        ASSERT_EQ(static_cast<int>(f.FerriOrizzontali.size()), 2 * c.perFacciaO);
        EXPECT_TRUE(f.FerriInfittimento.empty());
        EXPECT_TRUE(f.VettForiNoCop.empty());
        ASSERT_EQ(f.VettBordNoCop.size(), 4u);
        EXPECT_FLOAT_EQ(f.VettBordNoCop[0].X, 3);
        EXPECT_FLOAT_EQ(f.VettBordNoCop[2].X, 497);
        EXPECT_FLOAT_EQ(f.VettBordNoCop[2].Y, 297);
        EXPECT_FLOAT_EQ(f.VettBordExNoCop[2].X, 500);
        if (c.perFacciaV > 0) {
            EXPECT_EQ(f.DiamV, c.diamV);
            const auto& a = f.FerriVerticali.front();
            const auto& b = f.FerriVerticali.back();
            EXPECT_FLOAT_EQ(a.Vert[0].X, 3);
            EXPECT_FLOAT_EQ(a.Vert[0].Y, 3);
            EXPECT_FLOAT_EQ(b.Vert[0].X, c.ultimaX);
            EXPECT_FLOAT_EQ(b.Vert[0].Y, 27);
            EXPECT_FLOAT_EQ(b.Vert[1].Z, 300);
            EXPECT_EQ(a.Dia, c.diamV);
        }
        // A newer wall: the elevation outline and one entry per face of the
        // horizontal grid, its count over the height.
        TGrafFerriParete g;
        fonti.GraficizzazioneParete(m, *p, false, g);
        ASSERT_EQ(g.ContornoProsp.size(), 1u);
        EXPECT_FLOAT_EQ(g.ContornoProsp[0][2].X, 500);
        EXPECT_FLOAT_EQ(g.ContornoProsp[0][2].Y, 300);
        EXPECT_TRUE(g.Distinta_AV.VetPol.empty());
        ASSERT_EQ(g.Distinta_AOr.VetPol.size(), c.perFacciaO > 0 ? 2u : 0u);
        for (const int n : g.Distinta_AOr.Vett_Num)
            EXPECT_EQ(n, c.perFacciaO);
        EXPECT_FALSE(fonti.AcciaioFerriPropri(m, *p).has_value());
    }
    EXPECT_EQ(NumeroFerriGriglia(494, 20), 25);
    EXPECT_EQ(NumeroFerriGriglia(494, 19), 27);
    EXPECT_EQ(NumeroFerriGriglia(0.5f, 20), 0);
}

TEST(FontiFerriParete, ParetiDanneggiateRifiutate)
{
    TFontiFerriParete fonti;
    nubrel::TInputMovra m;
    const std::function<void(checkdata::TParete&)> guasti[] = {
        [](checkdata::TParete& p) { p.Luce = 0; },
        [](checkdata::TParete& p) { p.H = std::numeric_limits<float>::quiet_NaN(); },
        [](checkdata::TParete& p) { p.Cop = 15; }, // no concrete left between the faces
        [](checkdata::TParete& p) { p.Spess = -30; },
    };
    for (const auto& g : guasti) {
        auto p = PareteSezPar();
        g(*p);
        TFerriGeneratoreParete f;
        EXPECT_THROW(fonti.GeneraFerriParete(m, *p, true, f), vantor::EMovra);
        TGrafFerriParete d;
        EXPECT_THROW(fonti.GraficizzazioneParete(m, *p, false, d), vantor::EMovra);
    }
}
