// Elevation geometry of a seismic wall built from the model's walls and
// columns along a wall line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checkdata/walls/UGeometriaPareteSismica.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modeleditor/UInputMod3D.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace geopar_prova {

// A wall check record of the walls (storey, fixed line 1, fixed line 2), in
// this order, along a line `luce` long.
std::unique_ptr<TParete> Parete(const nubrel::TInputMovra& m, const std::vector<std::array<int, 3>>& muri, float luce,
                                bool sismica = true)
{
    auto p = std::make_unique<TParete>();
    p->Sismica = sismica;
    p->Luce = luce;
    p->Elem.SettaLen(static_cast<int32_t>(muri.size()));
    for (std::size_t k = 0; k < muri.size(); ++k) {
        const auto [s, f1, f2] = muri[k];
        const int n = m.Muri.getNumMuroFF(f1, f2, s);
        EXPECT_GT(n, 0) << "wall " << f1 << "-" << f2 << " at storey " << s;
        p->Elem.Id[k + 1] = {m.Muri.getIdGlobale(s, n), s, n};
    }
    return p;
}

struct TEstensione {
    float umin = 0, umax = 0, vmin = 0, vmax = 0;
};
TEstensione Estensione(const vantor::TVetPointS& p)
{
    TEstensione e{p.at(0).X, p.at(0).X, p.at(0).Y, p.at(0).Y};
    for (const auto& q : p) {
        e.umin = std::min(e.umin, q.X), e.umax = std::max(e.umax, q.X);
        e.vmin = std::min(e.vmin, q.Y), e.vmax = std::max(e.vmax, q.Y);
    }
    return e;
}

// Three fixed lines along x, 300 cm apart; storey 1 with the walls 1-2 and
// 2-3 (30 cm) and a 30 x 40 concrete column on line 1; storey 2 with one
// 20 cm wall 1-3. No floors.
std::unique_ptr<nubrel::TInputMovra> ModelloLinea()
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    m->nuovoFile(false);
    for (int s = 1; s <= 2; ++s)
        m->ImpostaPiano(s, "Piano " + std::to_string(s), 300);
    for (int i = 0; i < 3; ++i)
        m->AggiungiFiloFisso(300.0f * static_cast<float>(i), 0);
    vantor2::TSezione pil;
    pil.Forma = 'R';
    pil.Nome = "Pilastro 30x40";
    pil.NumMateriale = 1;
    pil.D[1] = 30, pil.D[2] = 40;
    m->InserisciPilastro(1, 1, m->AggiungiTipologia(pil));
    m->InserisciMuro(1, 2, 1, 30, 0, 1);
    m->InserisciMuro(2, 3, 1, 30, 0, 1);
    m->InserisciMuro(1, 3, 2, 20, 0, 1);
    return m;
}

} // namespace geopar_prova

using geopar_prova::Estensione;

// The perimeter wall of line 7-8-9 of the walls example: two bays of 5.00 m,
// two storeys of 3.00 m, 25 cm thick, windows 120 x 140 at 1.00 m and 3.00 m
// of each bay and 0.90 m above its floor, floors tying every storey, a 50 cm
// raft under its foot and no columns on the line.
TEST(GeometriaPareteSismica, ParetePerimetraleEsempio)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioPareti(*m);
    const auto p = geopar_prova::Parete(*m, {{1, 7, 8}, {1, 8, 9}, {2, 7, 8}, {2, 8, 9}}, 1000);
    TDatiPareteSismica d;
    GeneraGeometriaPareteSismica(*m, *p, d);

    // One level per storey: the floors tie the wall at 3.00 m.
    ASSERT_EQ(d.Liv.size(), 2u);
    for (std::size_t j = 0; j < 2; ++j) {
        const auto& l = d.Liv[j];
        EXPECT_FLOAT_EQ(l.Quota, 300.0f * static_cast<float>(j));
        EXPECT_FLOAT_EQ(l.Altezza, 300.0f);
        const std::vector<int32_t> pezzi = j == 0 ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{3, 4};
        EXPECT_EQ(l.VetElem, pezzi);
        EXPECT_TRUE(l.PolRett);
        const auto e = Estensione(l.Poligono);
        EXPECT_FLOAT_EQ(e.umin, 0);
        EXPECT_FLOAT_EQ(e.umax, 1000);
        EXPECT_FLOAT_EQ(e.vmin, l.Quota);
        EXPECT_FLOAT_EQ(e.vmax, l.Quota + 300);
        EXPECT_EQ(l.Ascisse, (std::vector<float>{0, 500, 1000}));
        EXPECT_FLOAT_EQ(l.Trasla, 0);
        // Four windows, their bottoms 90 cm above the level's bottom.
        ASSERT_EQ(l.Fori.size(), 4u);
        std::vector<float> u;
        for (const auto& f : l.Fori) {
            u.push_back(f.p.X);
            EXPECT_NEAR(f.p.Y, 90, 1e-3);
            EXPECT_NEAR(f.B, 120, 1e-3);
            EXPECT_NEAR(f.H, 140, 1e-3);
        }
        std::sort(u.begin(), u.end());
        EXPECT_EQ(u, (std::vector<float>{100, 300, 600, 800}));
        // Cuts: bottom, middle, top (5 cm inside) and the windows' mid-height.
        std::vector<float> h;
        for (const auto& r : l.RifSol)
            h.push_back(r.Quota);
        EXPECT_EQ(h, (std::vector<float>{5, 150, 160, 295}));
        for (const auto& r : l.RifSol) {
            // In the middle of the wall's length, at the cut's height.
            EXPECT_NEAR(r.PtB.X, 500, 1e-3);
            EXPECT_NEAR(r.PtB.Y, 900, 1e-3);
            EXPECT_NEAR(r.PtB.Z, l.Quota + r.Quota, 1e-3);
            EXPECT_NEAR(r.PtX.X, 510, 1e-3);
            EXPECT_NEAR(r.PtY.Y, 910, 1e-3);
        }
    }
    // The raft under the foot, 50 cm deep, under both bays; nothing above,
    // no columns or flank walls at the ends.
    ASSERT_EQ(d.TraP.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const auto e = Estensione(d.TraP[k]);
        EXPECT_FLOAT_EQ(e.umin, 500.0f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(e.umax, 500.0f * static_cast<float>(k + 1));
        EXPECT_FLOAT_EQ(e.vmin, -50);
        EXPECT_FLOAT_EQ(e.vmax, 0);
        EXPECT_TRUE(d.TraPMatCa[k]);
    }
    EXPECT_TRUE(d.TraT.empty());
    EXPECT_TRUE(d.ParT.empty() && d.ParP.empty());
    EXPECT_TRUE(d.PilS.empty() && d.PilD.empty());
    EXPECT_TRUE(d.ParS.empty() && d.ParD.empty());
}

// A wall of the stair core: no floor panel has the core's lines as a side,
// so nothing ties the wall at the first floor and its two storeys are one
// level with the two doors; the core's walls across both of its ends are
// flank walls.
TEST(GeometriaPareteSismica, ParetiDiFiancoDelVanoScala)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioPareti(*m);
    const auto p = geopar_prova::Parete(*m, {{1, 10, 11}, {2, 10, 11}}, 250);
    TDatiPareteSismica d;
    GeneraGeometriaPareteSismica(*m, *p, d);
    ASSERT_EQ(d.Liv.size(), 1u);
    const auto& l = d.Liv[0];
    EXPECT_FLOAT_EQ(l.Altezza, 600);
    EXPECT_EQ(l.VetElem, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(l.Ascisse, (std::vector<float>{0, 250}));
    ASSERT_EQ(l.Fori.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR(l.Fori[k].p.X, 80, 1e-3);
        EXPECT_NEAR(l.Fori[k].p.Y, 300.0 * static_cast<double>(k), 1e-3);
        EXPECT_NEAR(l.Fori[k].B, 90, 1e-3);
        EXPECT_NEAR(l.Fori[k].H, 210, 1e-3);
    }
    // The cuts lie on the wall's axis (y = 100), in the middle of its length.
    ASSERT_FALSE(l.RifSol.empty());
    EXPECT_NEAR(l.RifSol[0].PtB.X, 725, 1e-3);
    EXPECT_NEAR(l.RifSol[0].PtB.Y, 100, 1e-3);
    // The 20 cm walls 13-10 and 11-12 cross the line at each end of each
    // storey's piece: half their thickness from the end, the storey's height.
    ASSERT_EQ(d.ParS.size(), 2u);
    ASSERT_EQ(d.ParD.size(), 2u);
    for (const auto* lista : {&d.ParS, &d.ParD})
        for (std::size_t k = 0; k < 2; ++k) {
            const auto e = Estensione((*lista)[k]);
            EXPECT_NEAR(e.umax - e.umin, 10, 1e-3);
            EXPECT_NEAR(e.vmin, 300.0 * static_cast<double>(k), 1e-3);
            EXPECT_NEAR(e.vmax - e.vmin, 300, 1e-3);
        }
    EXPECT_NEAR(Estensione(d.ParS[0]).umin, std::min(0.0f, Estensione(d.ParS[0]).umin), 1e-6);
    EXPECT_LE(Estensione(d.ParS[0]).umax, 10.0f + 1e-3f);
    EXPECT_GE(Estensione(d.ParD[0]).umin, 240.0f - 1e-3f);
    EXPECT_EQ(d.ParSMatCa, (std::vector<bool>{true, true}));
}

// A line with a column at one end and a wall split in two on the first
// storey, a thinner wall over the whole line on the second: two levels
// split at the bottom of the thinner wall, the column at the left end.
TEST(GeometriaPareteSismica, PilastroDiEstremitaEMuroDiviso)
{
    auto m = geopar_prova::ModelloLinea();
    const auto p = geopar_prova::Parete(*m, {{1, 1, 2}, {1, 2, 3}, {2, 1, 3}}, 600);
    TDatiPareteSismica d;
    GeneraGeometriaPareteSismica(*m, *p, d);
    ASSERT_EQ(d.Liv.size(), 2u);
    EXPECT_FLOAT_EQ(d.Liv[0].Quota, 0);
    EXPECT_FLOAT_EQ(d.Liv[0].Altezza, 300);
    EXPECT_EQ(d.Liv[0].VetElem, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(d.Liv[0].Ascisse, (std::vector<float>{0, 300, 600}));
    EXPECT_TRUE(d.Liv[0].PolRett);
    EXPECT_FLOAT_EQ(d.Liv[1].Quota, 300);
    EXPECT_EQ(d.Liv[1].VetElem, (std::vector<int32_t>{3}));
    EXPECT_EQ(d.Liv[1].Ascisse, (std::vector<float>{0, 600}));
    // No floor ties the wall: the non-seismic cuts are bottom and top only.
    EXPECT_EQ(d.Liv[1].RifSol.size(), 3u);

    // The 30 x 40 column centred on line 1 reaches 15 cm along the wall.
    ASSERT_EQ(d.PilS.size(), 1u);
    EXPECT_TRUE(d.PilD.empty());
    EXPECT_EQ(d.PilSMatCa, (std::vector<bool>{true}));
    const auto e = Estensione(d.PilS[0]);
    EXPECT_NEAR(e.umax - e.umin, 15, 1e-3);
    EXPECT_NEAR(std::min(std::abs(e.umin), std::abs(e.umax)), 0, 1e-3);
    EXPECT_NEAR(e.vmin, 0, 1e-3);
    EXPECT_NEAR(e.vmax, 300, 1e-3);

    // The piece order reversed: the column still goes to the end it stands at.
    const auto q = geopar_prova::Parete(*m, {{1, 2, 3}, {1, 1, 2}}, 600);
    GeneraGeometriaPareteSismica(*m, *q, d);
    ASSERT_EQ(d.Liv.size(), 1u);
    EXPECT_EQ(d.PilS.size(), 1u);
    EXPECT_TRUE(d.PilD.empty());

    // Without rigid floors no node is tied: even the change of thickness
    // makes no level, and the wall is one level.
    m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Opzioni.ImpalcatiRigidi = 0; });
    GeneraGeometriaPareteSismica(*m, *p, d);
    ASSERT_EQ(d.Liv.size(), 1u);
    EXPECT_FLOAT_EQ(d.Liv[0].Altezza, 600);
    EXPECT_EQ(d.Liv[0].VetElem, (std::vector<int32_t>{1, 2, 3}));
}

// One piece of a wall line is one level whatever floors meet it.
TEST(GeometriaPareteSismica, UnSoloPezzoUnSoloLivello)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioPareti(*m);
    const auto p = geopar_prova::Parete(*m, {{1, 7, 8}}, 500);
    TDatiPareteSismica d;
    GeneraGeometriaPareteSismica(*m, *p, d);
    ASSERT_EQ(d.Liv.size(), 1u);
    EXPECT_FLOAT_EQ(d.Liv[0].Altezza, 300);
    EXPECT_EQ(d.Liv[0].Fori.size(), 2u);
}

TEST(GeometriaPareteSismica, DatiErrati)
{
    auto m = geopar_prova::ModelloLinea();
    auto p = std::make_unique<TParete>();
    TDatiPareteSismica d;
    // A wall line without walls.
    try {
        GeneraGeometriaPareteSismica(*m, *p, d);
        FAIL() << "a wall without pieces must be refused";
    } catch (const vantor::ERangeError& e) {
        EXPECT_NE(std::string(e.what()).find("Indice fuori dai limiti"), std::string::npos) << e.what();
    }
    // A piece that is no wall of the model.
    p->Elem.SettaLen(1);
    p->Elem.Id[1] = {m->Muri.getNumElemsGlob() + 1, 1, 1};
    EXPECT_THROW(GeneraGeometriaPareteSismica(*m, *p, d), vantor::ERangeError);
    p->Elem.Id[1] = {0, 1, 1};
    EXPECT_THROW(GeneraGeometriaPareteSismica(*m, *p, d), vantor::ERangeError);

    // Helpers at the edges of the model: nothing found, no error.
    EXPECT_EQ(MuroTraFili(*m, 1, 3, 5), 0);
    EXPECT_GT(MuroTraFili(*m, 3, 1, 2), 0);
    EXPECT_EQ(AstaTraNodi(*m, 1, 0, 2, 0, true), 0);
    std::vector<int32_t> l{7};
    MaglieSuLinea(*m, 1, 2, l, 1);
    EXPECT_TRUE(l.empty());
    std::vector<float> v{3, 1, 2};
    OrdinaArrayS(v);
    EXPECT_EQ(v, (std::vector<float>{1, 2, 3}));
}

// With the walls cut under the beams, the top cut of the storey-2 wall 1-3
// (one wall, 300 cm high) stands below the beam on it by its depth and
// 5 cm. A beam the 3D editor split at 150 cm into pieces of two depths is
// cut under its shallowest piece, as the mesh cuts the wall: the top cut of
// a beam of that depth not split. Hand figures: 300 - (40 + 5) = 255 over
// the level's bottom for a 40 cm piece, 300 - 65 = 235 for 60 cm.
TEST(GeometriaPareteSismica, TaglioSottoLaTraveSpezzataAlPezzoMenoAlto)
{
    // The top cut's height over the level's bottom.
    const auto taglio = [](float h1, float h2, bool spezzata) {
        auto m = geopar_prova::ModelloLinea();
        m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.TaglioPareti = 1; });
        const auto tipo = [&](float h) {
            vantor2::TSezione t;
            t.Forma = 'R', t.Nome = "Trave 30x" + std::to_string(static_cast<int>(h));
            t.NumMateriale = 1, t.TipoMateriale = 0, t.D[1] = 30, t.D[2] = h;
            return m->AggiungiTipologia(t);
        };
        const int a = m->InserisciTrave(1, 3, 2, tipo(h1));
        if (spezzata) {
            const int b = modeleditor::SpezzaAsta(*m, 2, a, {150, 0, 600}).NumAsta;
            m->GestioneAste.setTipSezione(2, b, tipo(h2));
            EXPECT_EQ(m->AsteDellaTrave(2, m->Travi.getNumTraveFF(1, 3, 2)), (std::vector<int>{a, b}));
        }
        const auto p = geopar_prova::Parete(*m, {{2, 1, 3}}, 600);
        TDatiPareteSismica d;
        GeneraGeometriaPareteSismica(*m, *p, d);
        float alto = -1;
        for (const auto& l : d.Liv)
            if (l.VetElem.size() == 1)
                for (const auto& r : l.RifSol)
                    alto = std::max(alto, r.Quota);
        return alto;
    };
    const struct {
        float h1, h2, atteso;
    } casi[] = {{60, 60, 235}, {60, 40, 255}, {40, 60, 255}};
    EXPECT_FLOAT_EQ(taglio(40, 0, false), 255);
    EXPECT_FLOAT_EQ(taglio(60, 0, false), 235);
    for (const auto& c : casi)
        EXPECT_FLOAT_EQ(taglio(c.h1, c.h2, true), c.atteso) << c.h1 << " " << c.h2;
}
