// Where the openings of a concrete wall between columns stand in its check:
// the model and the mesh measure them from the start fixed line, the check
// measures the wall between the columns' faces. Figures of
// riferimenti/parete_aperture_origine.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;

namespace {

vantor2::TSezione RettangoloOrigine(const std::string& nome, float b, float h)
{
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = nome;
    s.NumMateriale = 1;
    s.D[1] = b;
    s.D[2] = h;
    return s;
}

} // namespace

// The distance from the start fixed line to the check's start, for the ends
// the generation reduces the length at (a concrete or masonry column) and
// for those it does not.
TEST(PareteApertureOrigine, InizioDalFilo)
{
    struct Caso {
        bool NewVer;
        uint8_t Mater, Natura, NaturaFine;
        float Con, Con3D, ConFine;
        uint8_t NonInvert;
        double atteso;
    };
    const Caso casi[] = {
        {true, checkdata::MatCA, checkdata::NP_PilCa, checkdata::NP_None, 40, 40, 0, 1, 20},
        {true, checkdata::MatCA, checkdata::NP_PilM, checkdata::NP_None, 30, 30, 0, 1, 15},
        {true, checkdata::MatCA, checkdata::NP_None, checkdata::NP_PilCa, 0, 0, 40, 1, 0},
        {true, checkdata::MatCA, checkdata::NP_ParOrt, checkdata::NP_None, 20, 20, 0, 1, 0},
        // Older kind of wall: the width along the slope, as its length.
        {false, checkdata::MatCA, checkdata::NP_PilCa, checkdata::NP_None, 40, 41.2f, 0, 1, 20.6},
        // The model wall turned round in its record: its start is the end.
        {true, checkdata::MatCA, checkdata::NP_None, checkdata::NP_PilCa, 0, 0, 50, 0, 25},
        // A masonry wall keeps its length between the fixed lines.
        {true, checkdata::MatMuratura, checkdata::NP_PilCa, checkdata::NP_None, 40, 40, 0, 1, 0},
    };
    for (const auto& k : casi) {
        checkdata::TParete p;
        p.NewVer = k.NewVer;
        p.Mater = k.Mater;
        p.NatPilIn = k.Natura;
        p.NatPilFi = k.NaturaFine;
        p.ConIn = k.Con;
        p.ConIn3D = k.Con3D;
        p.ConFi = p.ConFi3D = k.ConFine;
        p.Elem.SettaLen(1);
        p.Elem.NonInvert[1] = k.NonInvert;
        EXPECT_NEAR(InizioPareteDaFilo(p), k.atteso, 1e-5) << int(k.Natura) << " " << k.Con;
    }
}

// A wall between two 40 x 40 columns with a door 150 cm from the start
// fixed line: the generation measures it between the columns' faces, the
// check puts the door 130 cm from the start face, its piers are 130 and
// 230 cm long, as the mesh's door edges and the columns' faces give them;
// the force pieces gather the whole plate but the door (before: piers 150
// and 210 cm, the last pier's piece short of 40 cm of plate).
TEST(PareteApertureOrigine, PareteTraPilastriConPorta)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.PassoMeshPareti = 50; });
    const int pil = m.AggiungiTipologia(RettangoloOrigine("P40x40", 40, 40));
    m.ImpostaPiano(1, "Piano 1", 300);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(500, 0);
    m.InserisciPilastro(1, 1, pil, false);
    m.InserisciPilastro(2, 1, pil, false);
    const int n = m.InserisciMuro(1, 2, 1, 20, 0, 1);
    auto w = m.Muri.getMuro(n, 1);
    w.NumFori = 1;
    w.Fori[1] = {150, 0, 100, 210};
    m.Muri.Sostituisci(1, n, w, 0, true);
    for (int f = 1; f <= 2; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 63);

    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    femprep::TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    femprep::PreparaDatiCalcolo(nullptr, false, m, sef, bordi, piani, plot, errori, {});
    w = m.Muri.getMuro(n, 1);
    ASSERT_GT(w.IndiceSef[0], 0);
    ASSERT_FLOAT_EQ(w.Altezza, 300);

    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pareti_aperture_origine";
    std::filesystem::create_directories(dir);
    checkdata::ImpostaNomeFileTmp(dir / "Archivio");
    GeneraPareti(m, sef);
    auto p = std::make_unique<checkdata::TParete>();
    checkdata::TParete::FileApri(false);
    ASSERT_EQ(checkdata::TParete::FileSize(), 1);
    p->FileRead(0);
    checkdata::TParete::FileChiudi();
    ASSERT_TRUE(p->NewVer);
    EXPECT_FLOAT_EQ(p->ConIn, 40);
    EXPECT_FLOAT_EQ(p->ConFi, 40);
    EXPECT_FLOAT_EQ(p->Luce, 460);
    EXPECT_NEAR(InizioPareteDaFilo(*p), 20, 1e-6);

    // The check's geometry.
    const auto fori = ForiPareteAperture(*p, w);
    ASSERT_EQ(fori.size(), 1u);
    EXPECT_NEAR(fori[0].X, 130, 1e-6);
    const auto g = GeometriaPareteAperture(p->Luce, w.Altezza, fori);
    ASSERT_EQ(g.Codice, 0);
    ASSERT_EQ(g.Maschi.size(), 2u);
    ASSERT_EQ(g.Travi.size(), 1u);
    EXPECT_NEAR(g.Maschi[0].L(), 130, 1e-4);
    EXPECT_NEAR(g.Maschi[1].L(), 230, 1e-4);

    // The mesh's door: the gap the plate's elements leave at mid height of
    // the door, measured from the start fixed line (the wall runs along x).
    const auto& gr = sef.Piastre[static_cast<std::size_t>(w.IndiceSef[0])];
    auto nodo = [&](int k) { return sef.Nodi[static_cast<std::size_t>(k)]; };
    double sinistra = -1e9, destra = 1e9;
    const double zMeta = w.Z1 + 105;
    for (int e = 1; e <= gr.NumElementi; ++e) {
        const auto& el = gr.Elementi[static_cast<std::size_t>(e)];
        double x0 = 1e9, x1 = -1e9, z0 = 1e9, z1 = -1e9;
        for (int i = 0; i < el.NumVertici(); ++i) {
            const auto q = nodo(el.Nodi[static_cast<std::size_t>(i)]);
            x0 = std::min<double>(x0, q.X - w.X1);
            x1 = std::max<double>(x1, q.X - w.X1);
            z0 = std::min<double>(z0, q.Z);
            z1 = std::max<double>(z1, q.Z);
        }
        if (z0 > zMeta || z1 < zMeta)
            continue;
        if (x1 <= 200)
            sinistra = std::max(sinistra, x1);
        else
            destra = std::min(destra, x0);
    }
    EXPECT_NEAR(sinistra, 150, 1e-3);
    EXPECT_NEAR(destra, 250, 1e-3);
    // Piers on the mesh, from the columns' faces (the fixed lines +- 20) to
    // the door's edges, and the check's door edges on the mesh.
    const double inizio = InizioPareteDaFilo(*p);
    EXPECT_NEAR(sinistra - 20, g.Maschi[0].L(), 1e-3);
    EXPECT_NEAR((500 - 20) - destra, g.Maschi[1].L(), 1e-3);
    EXPECT_NEAR(g.Maschi[0].A + inizio, sinistra, 1e-3);
    EXPECT_NEAR(g.Maschi[1].Da + inizio, destra, 1e-3);

    // The force pieces in the mesh's abscissae, and the plate each gathers
    // by the elements' centres (the force source's rule): every element
    // of the piers' band lies in one pier's piece, none beyond; the areas
    // are the hand ones within the mesh's step beside the door's top.
    const auto pezzi = PezziPareteAperture(w, g, inizio);
    ASSERT_EQ(pezzi.size(), 3u);
    const double attesi[3][5] = {{0, 150, 0, 210, 31500}, {250, 500, 0, 210, 52500}, {150, 250, 210, 300, 9000}};
    double aree[3] = {0, 0, 0};
    int fascia = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(pezzi[k].Da, attesi[k][0], 1e-4) << k;
        EXPECT_NEAR(pezzi[k].A, attesi[k][1], 1e-3) << k;
        EXPECT_NEAR(pezzi[k].ZBase, attesi[k][2], 1e-4) << k;
        EXPECT_NEAR(pezzi[k].ZTesta, attesi[k][3], 1e-4) << k;
        EXPECT_EQ(pezzi[k].Trave, k == 2);
    }
    for (int e = 1; e <= gr.NumElementi; ++e) {
        const auto& el = gr.Elementi[static_cast<std::size_t>(e)];
        const int nv = el.NumVertici();
        double cx = 0, cz = 0, a2 = 0;
        for (int i = 0; i < nv; ++i) {
            const auto a = nodo(el.Nodi[static_cast<std::size_t>(i)]);
            const auto b = nodo(el.Nodi[static_cast<std::size_t>((i + 1) % nv)]);
            cx += (a.X - w.X1) / nv;
            cz += (a.Z - w.Z1) / nv;
            a2 += (a.X - w.X1) * (b.Z - w.Z1) - (b.X - w.X1) * (a.Z - w.Z1);
        }
        int dentro = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& pz = pezzi[k];
            if (cx >= pz.Da - 1e-6 && cx <= pz.A + 1e-6 && cz >= pz.ZBase - 1e-6 && cz <= pz.ZTesta + 1e-6) {
                aree[k] += 0.5 * std::fabs(a2);
                ++dentro;
            }
        }
        if (cz < 210 - 1e-6) {
            ++fascia;
            EXPECT_EQ(dentro, 1) << "elemento " << e << " a x " << cx << ", z " << cz;
        }
    }
    EXPECT_GT(fascia, 10);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(aree[k], attesi[k][4], 0.1 * attesi[k][4]) << k;
}
