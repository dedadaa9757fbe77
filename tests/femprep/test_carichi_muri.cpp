// Concentrated loads on walls: shared between the pieces of a cut wall by
// the lever rule, and put on the mesh nodes of a wall with their masses.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_CarichiMuri.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "platform/vantor/Errori.h"

using namespace femprep;

namespace {

// Two pieces of a cut wall 300 high: 0..200 and 300..500.
const vantor::TMatPointS Pezzi{{{0, 0}, {200, 0}, {200, 300}, {0, 300}}, {{300, 0}, {500, 0}, {500, 300}, {300, 300}}};

nubrel::TCaricoConcMuro Carico(float x, float z, float f)
{
    nubrel::TCaricoConcMuro c;
    c.X = x;
    c.Z = z;
    c.F = f;
    return c;
}

} // namespace

TEST(CarichiMuri, LevaTraDuePezziESpostamentoSulPrimoEUltimo)
{
    struct Caso {
        float x, z;
        std::vector<std::array<float, 3>> attesi; // x, z, F
    };
    const std::vector<Caso> casi{
        {250, 100, {{200, 100, 5}, {300, 100, 5}}},
        {220, 100, {{200, 100, 8}, {300, 100, 2}}},
        {120, 150, {{120, 150, 10}}},       // inside a piece: unchanged
        {-50, 100, {{0, 100, 10}}},         // before the first piece
        {560, 400, {{500, 300, 10}}},       // beyond the last, above its top: brought onto it
        {280, -20, {{200, 0, 2}, {300, 0, 8}}}, // below the base: brought to it
    };
    for (const auto& k : casi) {
        TVetCarichiConciMuro r;
        DistribuisciCarichiConciMuro(true, {Carico(k.x, k.z, 10)}, Pezzi, r);
        ASSERT_EQ(r.size(), k.attesi.size()) << k.x;
        double somma = 0, momento = 0;
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_FLOAT_EQ(r[i].X, k.attesi[i][0]) << k.x;
            EXPECT_FLOAT_EQ(r[i].Z, k.attesi[i][1]) << k.x;
            EXPECT_NEAR(r[i].F, k.attesi[i][2], 1e-5) << k.x;
            somma += r[i].F;
            momento += r[i].F * r[i].X;
        }
        EXPECT_NEAR(somma, 10, 1e-5);
        // A load shared over a gap keeps its moment about the origin.
        if (k.attesi.size() == 2) {
            EXPECT_NEAR(momento, 10.0 * k.x, 1e-3);
        }
    }
}

TEST(CarichiMuri, MuroNonTagliatoPassaICarichiTaliEQuali)
{
    const TVetCarichiConciMuro c{Carico(250, 100, 10), Carico(-50, 20, 3)};
    TVetCarichiConciMuro r;
    DistribuisciCarichiConciMuro(false, c, Pezzi, r);
    EXPECT_EQ(r, c);
}

TEST(CarichiMuri, QuotaSenzaVerticeAllaSuaAscissaErroreInterno)
{
    vantor::TPointS p{250, 100};
    try {
        AdattaQuotaCaricoConc(p, Pezzi);
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Errore interno");
    }
    p = {200, 150};
    AdattaQuotaCaricoConc(p, Pezzi);
    EXPECT_FLOAT_EQ(p.Y, 150);
    // Outside the extent at its x: the nearer of the lowest and highest vertex.
    p = {500, 320};
    AdattaQuotaCaricoConc(p, Pezzi);
    EXPECT_FLOAT_EQ(p.Y, 300);
    p = {0, -1};
    AdattaQuotaCaricoConc(p, Pezzi);
    EXPECT_FLOAT_EQ(p.Y, 0);
}

TEST(CarichiMuri, RipartizioneConAppoggiCoincidentiTieneTuttoSuA)
{
    float a = 10, b = 7;
    RipartisciCaricoConc(a, b, 100, 100, 100);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 0);
}

namespace {

using femprep_prova::SoloMesh;

struct MuroConCarichi {
    femprep_prova::TelaioProva t{1, {{0, 0}, {500, 0}}};
    std::unique_ptr<SoloMesh> r;
    explicit MuroConCarichi(const std::vector<nubrel::TCaricoConcMuro>& carichi)
    {
        t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.PassoMeshPareti = 50; }, {1, 2});
        const int n = t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
        auto w = t.m.Muri.getMuro(n, 1);
        w.NumFori = 1;
        w.Fori[1] = {200, 0, 100, 210}; // a door
        w.NumCarichiConc = static_cast<int32_t>(carichi.size());
        for (std::size_t i = 0; i < carichi.size(); ++i)
            w.CarichiConc[static_cast<int>(i) + 1] = carichi[i];
        t.m.Muri.Sostituisci(1, n, w, 0, true);
        r = std::make_unique<SoloMesh>(t.m);
    }
    // Total downward force, its moment about the wall's start and the mass
    // on the nodes.
    void Somme(double& f, double& mx, double& mz, double& massa) const
    {
        f = mx = mz = massa = 0;
        for (int i = 1; i <= r->sef.NumNodi; ++i) {
            const auto& nd = r->sef.Nodi[static_cast<std::size_t>(i)];
            const double fz = -nd.Forze[1].Z;
            f += fz;
            mx += fz * nd.X;
            mz += fz * nd.Z;
            massa += nd.Masse[0];
        }
    }
};

int ContaErrori(const TVetPreparaDatiCalcoloErrori& e, int codice)
{
    int n = 0;
    for (const auto& x : e)
        n += static_cast<int>(x.tipo) == codice;
    return n;
}

// A 500 cm wall on grid lines 1-2 under a slab (own weight `peso`, variable
// 200 daN/m2) spanning 400 cm on one side, with no beam on the wall.
int MuroConSolaio(femprep_prova::TelaioProva& t, float peso)
{
    t.m.ModificaDatiGenerali([peso](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = 50;
        nubrel::TTipoSolaio s;
        s.Numero = 1;
        s.Usato = 1;
        s.Solaio.Nome = "Soletta";
        s.Solaio.Spessore = 20;
        s.Solaio.PesoProprio = peso;
        s.Q = 200;
        d.TipiSolaio = {s};
    }, {1, 2});
    const int n = t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 5;
    c.TipoSolaio1 = 1;
    c.LuceDx = 400;
    t.m.InserisciCarico(c, 1);
    return n;
}

} // namespace

TEST(CarichiMuri, CarichiSuiNodiDellaMeshConSommaEMomentoEsatti)
{
    // Inside, on the top edge, on the door's lintel edge and at the door's
    // jamb: each at a node of the mesh.
    MuroConCarichi w({Carico(123, 171, 1000), Carico(333, 300, 2000), Carico(250, 210, 500), Carico(300, 100, 700)});
    ASSERT_EQ(w.r->gruppi, 1);
    EXPECT_EQ(ContaErrori(w.r->errori, TE_CaricoConcEliminato), 0);
    EXPECT_EQ(ContaErrori(w.r->errori, TE_MeshNonRiuscita), 0);
    double f, mx, mz, massa;
    w.Somme(f, mx, mz, massa);
    EXPECT_NEAR(f, 4200, 1e-6);
    EXPECT_NEAR(mx, 1000 * 123 + 2000 * 333 + 500 * 250 + 700 * 300, 1e-3);
    EXPECT_NEAR(mz, 1000 * 171 + 2000 * 300 + 500 * 210 + 700 * 100, 1e-3);
    EXPECT_NEAR(massa, 4200 / nubrel::grav, 1e-9);
    // The inner load's node is one of the plates' corners.
    int angoli = 0;
    const auto& p = w.r->sef.Piastre[1];
    for (int e = 1; e <= p.NumElementi; ++e)
        for (int k = 0; k < p.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k) {
            const auto& nd = w.r->sef.Nodi[static_cast<std::size_t>(p.Elementi[static_cast<std::size_t>(e)].Nodi[static_cast<std::size_t>(k)])];
            angoli += std::fabs(nd.X - 123) < 1e-3 && std::fabs(nd.Z - 171) < 1e-3;
        }
    EXPECT_GT(angoli, 0);
}

TEST(CarichiMuri, CaricoFuoriDalMuroOSulVuotoDelForoUnErroreEIlMuroSiMeshaComunque)
{
    MuroConCarichi w({Carico(600, 100, 1000), Carico(250, 100, 800), Carico(100, 100, 300)});
    ASSERT_EQ(w.r->gruppi, 1);
    EXPECT_EQ(ContaErrori(w.r->errori, TE_CaricoConcEliminato), 1);
    double f, mx, mz, massa;
    w.Somme(f, mx, mz, massa);
    EXPECT_NEAR(f, 300, 1e-6);
    EXPECT_NEAR(mx, 300 * 100, 1e-3);
}

TEST(CarichiMuri, SolaioSullaTestaConUnForoCheLaRaggiungeTuttoSulTrattoCoperto)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    const int n = MuroConSolaio(t, 300);
    auto w = t.m.Muri.getMuro(n, 1);
    w.NumFori = 1;
    w.Fori[1] = {200, 100, 100, w.Altezza - 100}; // an opening up to the top
    t.m.Muri.Sostituisci(1, n, w, 0, true);
    SoloMesh r(t.m, 2);
    ASSERT_EQ(r.gruppi, 1);
    const auto& p = r.sef.Piastre[1];
    ASSERT_GT(p.UltimoCarLato, 0);
    double mq = 0;
    for (int l = 1; l <= p.UltimoCarLato; ++l) {
        const auto& e = p.CarLati[static_cast<std::size_t>(l)];
        const auto& A = r.sef.Nodi[static_cast<std::size_t>(e.NodoA)];
        const auto& B = r.sef.Nodi[static_cast<std::size_t>(e.NodoB)];
        // No entry over the opening.
        EXPECT_FALSE(std::min(A.X, B.X) >= 200 - 1e-6 && std::max(A.X, B.X) <= 300 + 1e-6);
        mq += (e.Masse[4] + e.Masse[5]) / 2 * std::hypot(B.X - A.X, B.Z - A.Z);
    }
    // Q 200 daN/m2 over half the 4 m span: 4 daN/cm along 500 cm, all of
    // it on the 400 cm that the plates cover; the slab's weight likewise.
    double coperto = 0;
    EXPECT_NEAR(r.RisultanteZ(2, &coperto), -2000, 1e-6);
    EXPECT_NEAR(coperto, 400, 1e-6);
    EXPECT_NEAR(r.RisultanteZ(1), -300 * 2 * 5, 1e-6);
    EXPECT_NEAR(mq, 2000 / nubrel::grav, 1e-9);
}

TEST(CarichiMuri, MuroDiAreaNullaSegnalatoELasciatoFuori)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {500, 400}});
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.PassoMeshPareti = 50; }, {1, 2});
    const int nullo = t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    const int buono = t.m.InserisciMuro(2, 3, 1, 20, 0, 1);
    auto w = t.m.Muri.getMuro(nullo, 1);
    // Both ends lowered by the whole height: an outline without area.
    w.DeltaZIni = w.DeltaZFin = -w.Altezza;
    t.m.Muri.Sostituisci(1, nullo, w, 0, true);
    t.m.Muri.setIndiceSef(nullo, 1, 7); // left by an earlier preparation
    SoloMesh r(t.m);
    EXPECT_EQ(r.gruppi, 1);
    ASSERT_EQ(ContaErrori(r.errori, TE_MuroAreaNulla), 1);
    EXPECT_EQ(ContaErrori(r.errori, TE_MeshNonRiuscita), 0);
    for (const auto& e : r.errori) {
        if (e.tipo == TE_MuroAreaNulla) {
            EXPECT_NE(TestoErrorePreparaDatiCalcolo(t.m, e).find("ha area nulla"), std::string::npos);
        }
    }
    EXPECT_EQ(t.m.Muri.getIndiceSef(nullo, 1), 0);
    EXPECT_EQ(t.m.Muri.getIndiceSef(buono, 1), 1);
}

TEST(CarichiMuri, TestaInclinataUnaSolaRigaConTuttoIlCaricoDelSolaio)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    const int n = MuroConSolaio(t, 0);
    auto w = t.m.Muri.getMuro(n, 1);
    w.DeltaZFin = 100; // a gable: the top rises by 1 m along the wall
    t.m.Muri.Sostituisci(1, n, w, 0, true);
    SoloMesh r(t.m, 2);
    ASSERT_EQ(r.gruppi, 1);
    const auto& sopra = r.bordo[1].NodiSopra;
    ASSERT_GE(sopra.size(), 11u);
    // From the start's top to the end's top, rising along the wall.
    EXPECT_NEAR(r.sef.Nodi[static_cast<std::size_t>(sopra.front())].Z, w.Z1 + w.Altezza, 1e-3);
    EXPECT_NEAR(r.sef.Nodi[static_cast<std::size_t>(sopra.back())].Z, w.Z1 + w.Altezza + 100, 1e-3);
    // 4 daN/cm along the sloping top, whose length is the edge's own.
    EXPECT_NEAR(r.RisultanteZ(2), -4.0 * std::hypot(500.0, 100.0), 1e-6);
}
