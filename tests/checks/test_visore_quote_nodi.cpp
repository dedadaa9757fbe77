// The check-results viewer draws a column where its nodes stand: a node on
// a fixed line raised off the storey level (the 3D editor's height
// alignment) carries the column's end and the beams with it, as the solver
// has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;
namespace fs = std::filesystem;

TEST(VisoreQuoteNodi, PilastroAllineatoAllaQuotaDelNodo)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    // The node stands at the storey's level; raised 41.58 cm.
    const auto n = m.GestioneNodi.getNodo(1, 1);
    ASSERT_EQ(double(n.Z), m.DatiGenModello.getQuotaPiano(1));
    const float su = n.Z + 41.58f;
    m.GestioneNodi.setCoordinate(1, 1, n.X, n.Y, su);
    // The members numbered for the checks, so that the scene names them.
    auto& aste = m.GestioneAste;
    int conta = 0;
    for (int p = 0; p <= aste.numPiani(); ++p)
        for (int e = 1; e <= aste.numElementi(p); ++e)
            aste.setIndiceVerifica(p, e, ++conta);
    // The floor panels too.
    conta = 0;
    for (int p = 0; p <= m.SolaiMaglie.numPiani(); ++p)
        for (int e = 1; e <= m.SolaiMaglie.numElementi(p); ++e)
            m.SolaiMaglie.setNumStc(e, p, ++conta);

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "visore_quote_nodi";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    TDatiVer dati;
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    {
        TOpzioniDisegnoVisVer d;
        d.Solida = d.Sezioni = false;
        const auto s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, d);
        // The member lines through the node's plan position: ends at the
        // raised level, none at the storey's.
        int alNodo = 0, alPiano = 0;
        for (std::size_t k = 0; k < s.Scena.Segmenti.size(); ++k) {
            TVisVerSelElem f;
            int32_t num = 0;
            DecodificaNumElem(s.IdSegmenti[k], f, num);
            if (s.IdSegmenti[k] <= 0 ||
                (f != TVisVerSelElem::SelElem_Pilastri && f != TVisVerSelElem::SelElem_Travi))
                continue;
            const auto& g = s.Scena.Segmenti[k];
            for (const auto* p : {&g.a, &g.b})
                if (std::abs((*p)[0] - n.X) < 1e-3 && std::abs((*p)[1] - n.Y) < 1e-3) {
                    alNodo += std::abs((*p)[2] - double(su)) < 1e-3;
                    alPiano += std::abs((*p)[2] - double(n.Z)) < 1e-3;
                }
        }
        // The column below, the column above and the two beams of the node.
        EXPECT_EQ(alNodo, 4);
        EXPECT_EQ(alPiano, 0);

        // The floor panels on the line (outlined in this wire view): their
        // corner there at the raised node, the others at the storey's
        // level.
        int angoliAlNodo = 0, altriAngoli = 0, fuoriQuota = 0;
        for (std::size_t k = 0; k < s.Scena.Segmenti.size(); ++k) {
            TVisVerSelElem f;
            int32_t num = 0;
            DecodificaNumElem(s.IdSegmenti[k], f, num);
            if (s.IdSegmenti[k] <= 0 || f != TVisVerSelElem::SelElem_Solai)
                continue;
            const auto& g = s.Scena.Segmenti[k];
            // Another storey's panel.
            if (std::abs(g.a[2] - double(n.Z)) > 50 || std::abs(g.b[2] - double(n.Z)) > 50)
                continue;
            for (const auto* q : {&g.a, &g.b}) {
                if (std::abs((*q)[0] - n.X) < 1e-3 && std::abs((*q)[1] - n.Y) < 1e-3) {
                    ++angoliAlNodo;
                    fuoriQuota += std::abs((*q)[2] - double(su)) > 1e-3;
                } else {
                    ++altriAngoli;
                    fuoriQuota += std::abs((*q)[2] - double(n.Z)) > 1e-3;
                }
            }
        }
        EXPECT_GE(angoliAlNodo, 1);
        EXPECT_GE(altriAngoli, 3);
        EXPECT_EQ(fuoriQuota, 0);
    }
    fs::remove_all(dir);
}

TEST(VisoreQuoteNodi, PlintoSottoIlNodoDelFilo)
{
    // The footing 200 x 180 x 60 under line 1, the line's foot node lowered
    // 50 cm: its box spans from the node down by its depth.
    nubrel::TInputMovra m;
    nubrel::CreaPlintoIsolatoEsempio(m);
    const auto n = m.GestioneNodi.getNodo(0, 1);
    const double z = n.Z - 50;
    m.GestioneNodi.setCoordinate(0, 1, n.X, n.Y, static_cast<float>(z));
    m.GestioneNodi.setIndiceVerPlinto(0, 1, 1);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "visore_quote_plinto";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    TDatiVer dati;
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    const auto s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    double zMin = 1e30, zMax = -1e30, xMin = 1e30, xMax = -1e30;
    const int32_t id = IdElementoVisVer(TVisVerSelElem::SelElem_Plinti, 1);
    int facce = 0;
    for (std::size_t k = 0; k < s.Scena.Poligoni.size(); ++k) {
        if (s.IdPoligoni[k] != id)
            continue;
        ++facce;
        for (const auto& q : s.Scena.Poligoni[k].p) {
            zMin = std::min(zMin, q[2]), zMax = std::max(zMax, q[2]);
            xMin = std::min(xMin, q[0]), xMax = std::max(xMax, q[0]);
        }
    }
    EXPECT_EQ(facce, 6);
    EXPECT_NEAR(zMax, z, 1e-3);
    EXPECT_NEAR(zMin, z - 60, 1e-3);
    EXPECT_NEAR(xMin, n.X - 80, 1e-3);
    EXPECT_NEAR(xMax, n.X + 120, 1e-3);
    fs::remove_all(dir);
}
