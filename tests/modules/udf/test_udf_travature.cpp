// A lattice girder's points: turned into the plane of its frame and back
// (a frame at 30 degrees in plan, figures of
// riferimenti/travature_coordinate.py), a member's ends with its offsets;
// a plane frame's girder handed to the lattice-girder designer and its
// bars checked under the building solution's forces
// (riferimenti/travature_consegna.py); the model's own girder record to
// the designer and the side file; the frame handed over twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "modules/udf/UDF_TravatureReticolariModello.h"
#include "modules/udf/UDF_unioni3dVar.h"

using namespace udf;

TEST(UdfTravature, CoordinateNelPianoDelTelaio)
{
    TUdf_Dati d;
    const double c = std::cos(30 * 3.14159265358979323846 / 180);
    d.MatRot = vantor::Libreriag::MatRot2P(vantor::Libreriag::Point3dS(0, 0, 0), vantor::Libreriag::Point3dS(static_cast<float>(1000 * c), 500, 0), 2);
    float x = 100, y = 50, z = 30;
    d.ConvGloLoc(x, y, z);
    EXPECT_NEAR(x, 111.6025, 5e-4);
    EXPECT_NEAR(y, -6.6987, 5e-4);
    EXPECT_NEAR(z, 30, 1e-5);
    d.ConvLocGlo(x, y, z);
    EXPECT_NEAR(x, 100, 1e-4);
    EXPECT_NEAR(y, 50, 1e-4);
    EXPECT_NEAR(z, 30, 1e-5);

    d.Nodi.resize(3);
    d.NumNodi = 2;
    d.Nodi[1].x = 10, d.Nodi[1].Y = 20, d.Nodi[1].z = 300;
    d.Nodi[2].x = 610, d.Nodi[2].Y = 20, d.Nodi[2].z = 300;
    d.Aste.resize(2);
    d.NumAste = 1;
    auto& a = d.Aste[1];
    a.Noi = 1, a.Nof = 2;
    a.NiPosX = 1, a.NiPosY = 2, a.NiPosZ = -5;
    a.NfPosX = -1, a.NfPosY = 0, a.NfPosZ = -8;
    a.SpoZ = -3;
    float xi, yi, zi, xf, yf, zf;
    d.CoordinateAsta(1, xi, yi, zi, xf, yf, zf);
    EXPECT_FLOAT_EQ(xi, 11);
    EXPECT_FLOAT_EQ(yi, 22);
    EXPECT_FLOAT_EQ(zi, 298);
    EXPECT_FLOAT_EQ(xf, 609);
    EXPECT_FLOAT_EQ(yf, 20);
    EXPECT_FLOAT_EQ(zf, 295);
    d.CoordinateNodo(2, xf, yf, zf);
    EXPECT_FLOAT_EQ(xf, 610);
    EXPECT_FLOAT_EQ(zf, 300);
}

namespace {

// A frame at 30 degrees in plan on fixed lines 1 (start) and 2 (end): a
// triangle girder at 300 cm (nodes 1, 2, 3 and the top node 4 at 450 cm),
// a column from node 5 (its foot, on line 1) up to node 1; a column on
// another frame's line, a beam of another frame, a replaced member and a
// bar repeating a taken one reversed, all left out.
void Telaio(TUdf_Dati& d)
{
    const double c = std::cos(30 * 3.14159265358979323846 / 180), s = 0.5;
    const struct {
        double t, z;
        int filo;
    } nodi[] = {{0, 300, 1}, {200, 300, 0}, {400, 300, 2}, {200, 450, 0}, {0, 0, 1}, {600, 0, 9}, {600, 300, 9}};
    d.NumNodi = 7;
    d.Nodi.resize(8);
    for (int k = 0; k < 7; ++k) {
        auto& n = d.Nodi[static_cast<size_t>(k) + 1];
        n.x = static_cast<float>(nodi[k].t * c), n.Y = static_cast<float>(nodi[k].t * s), n.z = static_cast<float>(nodi[k].z);
        n.Num_Filo = static_cast<int16_t>(nodi[k].filo);
    }
    const struct {
        int i, f, telaio;
        bool trave, sost;
        float Nmax, Nmin;
    } aste[] = {{1, 2, 1, true, false, 2000, -1500}, {2, 3, 1, true, false, 100, -100}, {1, 4, 1, true, false, -3000, -3000},
                {4, 3, 1, true, false, 0, -10},        {2, 4, 1, true, false, 50, 0},       {5, 1, 0, false, false, 0, -800},
                {6, 7, 0, false, false, 0, -8000},     {3, 7, 2, true, false, 0, 0},        {1, 3, 1, true, true, 0, 0},
                {2, 1, 1, true, false, 0, 0}};
    d.NumAste = 10;
    d.Aste.resize(11);
    for (int k = 0; k < 10; ++k) {
        auto& a = d.Aste[static_cast<size_t>(k) + 1];
        a.Noi = aste[k].i, a.Nof = aste[k].f, a.Telaio = aste[k].telaio, a.ElemTrave = aste[k].trave;
        a.AstaSost = aste[k].sost, a.Tip = 1;
        a.NiSoll.p.N = aste[k].Nmax, a.NiSoll.n.N = aste[k].Nmin;
        a.NfSoll.p.N = aste[k].Nmax / 2, a.NfSoll.n.N = aste[k].Nmin / 2;
    }
}

bool Sezioni(int32_t tipo, TSezioneReticolare& s)
{
    if (tipo != 1)
        return false;
    s.A = 1000, s.i = 20, s.fy = 275;
    return true;
}

} // namespace

TEST(UdfTravature, TelaioConsegnatoAlProgettista)
{
    TUdf_Dati d;
    Telaio(d);
    std::vector<int32_t> nodi, aste;
    AsteNodiTelaio(d, 1, {1, 5, 2}, nodi, aste);
    EXPECT_EQ(aste, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(nodi, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    d.MatRot = MatRotTelaio(d, {1, 5, 2});
    udf::progettisti::TModelloReticolare m;
    std::string err;
    ASSERT_TRUE(GeneraDatiTravature_New(d, nodi, aste, Sezioni, m, err)) << err;
    ASSERT_EQ(m.Nodi.size(), 5u);
    const double x[] = {0, 2000, 4000, 2000, 0}, y[] = {3000, 3000, 3000, 4500, 0};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(m.Nodi[k].x, x[k], 0.05) << k;
        EXPECT_NEAR(m.Nodi[k].y, y[k], 1e-9) << k;
        EXPECT_EQ(m.Nodi[k].NodoUdf, nodi[k]);
        EXPECT_EQ(d.VetIndNo[static_cast<size_t>(nodi[k])], static_cast<int32_t>(k));
    }
    EXPECT_EQ(d.VetIndNo[6], -1);
    EXPECT_EQ(d.VetIndTr, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(m.Aste.size(), 6u);
    EXPECT_EQ(m.Aste[5].Ni, 4);
    EXPECT_EQ(m.Aste[5].Nf, 0);
    // The bars under the solution's envelope at both ends (daN).
    std::vector<double> Nmax, Nmin;
    ForzeAsteTravatura(d, aste, Nmax, Nmin);
    EXPECT_DOUBLE_EQ(Nmax[0], 20000);
    EXPECT_DOUBLE_EQ(Nmin[0], -15000);
    EXPECT_DOUBLE_EQ(Nmax[2], -15000);
    EXPECT_DOUBLE_EQ(Nmin[2], -30000);
    const auto r = udf::progettisti::VerificaAsteReticolare(m, Nmax, Nmin);
    ASSERT_TRUE(r.Progettato) << r.Messaggio;
    ASSERT_GE(r.Verifiche.size(), 3u);
    EXPECT_EQ(r.Verifiche[0].Nome, "Asta 1: trazione");
    EXPECT_NEAR(r.Verifiche[0].Rapporto(), 0.07636, 1e-5);
    EXPECT_EQ(r.Verifiche[1].Nome, "Asta 1: compressione con instabilità");
    EXPECT_NEAR(r.Aste[0].Chi, 0.45738, 1e-5);
    EXPECT_NEAR(r.Verifiche[1].Rapporto(), 0.12522, 1e-5);
    EXPECT_NEAR(r.Aste[2].Chi, 0.33484, 1e-5);
    EXPECT_NEAR(r.Aste[2].N, -30000, 1e-9);
    const auto diag = std::find_if(r.Verifiche.begin(), r.Verifiche.end(), [](const auto& v) {
        return v.Nome == "Asta 3: compressione con instabilità";
    });
    ASSERT_NE(diag, r.Verifiche.end());
    EXPECT_NEAR(diag->Rapporto(), 0.34209, 1e-5);
    EXPECT_TRUE(std::none_of(r.Verifiche.begin(), r.Verifiche.end(),
                             [](const auto& v) { return v.Nome == "Asta 3: trazione"; }));
    EXPECT_TRUE(r.Verificato());
    // A section the list does not hold, a node not in the joint model and
    // the girder editor's limits refuse the hand-over.
    d.Aste[4].Tip = 2;
    EXPECT_FALSE(GeneraDatiTravature_New(d, nodi, aste, Sezioni, m, err));
    EXPECT_EQ(err, "Sezione dell'asta 4 (tipologia 2) non disponibile per la travatura reticolare");
    EXPECT_TRUE(m.Nodi.empty());
    d.Aste[4].Tip = 1;
    EXPECT_FALSE(GeneraDatiTravature_New(d, {1, 2, 8}, aste, Sezioni, m, err));
    EXPECT_EQ(err, "Nodo 8 della travatura reticolare non presente nel modello delle unioni");
    EXPECT_FALSE(GeneraDatiTravature_New(d, nodi, std::vector<int32_t>(251, 1), Sezioni, m, err));
    EXPECT_EQ(err, "La travatura reticolare ha più di 250 aste");
    EXPECT_FALSE(GeneraDatiTravature_New(d, std::vector<int32_t>(151, 1), aste, Sezioni, m, err));
    EXPECT_EQ(err, "La travatura reticolare ha più di 150 nodi");
    // The records: the frame's first one found.
    std::vector<TUdf_Dati_DatiTravature> tr(3);
    tr[0].Dati.NumTelaio = 4, tr[1].Dati.NumTelaio = 1, tr[2].Dati.NumTelaio = 1;
    EXPECT_EQ(CercaDatiTravature_New(tr, 1), 1);
    EXPECT_EQ(CercaDatiTravature_New(tr, 7), -1);
}

// The model's own girder record (cm) to the designer and the side file:
// the 12 m Pratt girder of riferimenti/travatura_reticolare.py.
TEST(UdfTravature, RecordDelModelloAlProgettistaEAlFile)
{
    nubrel::TTRV_Dati t;
    for (int i = 0; i < 7; ++i)
        t.Nodi.push_back({200.0f * i, 0, 0});
    for (int i = 0; i < 7; ++i)
        t.Nodi.push_back({200.0f * i, 150, 0});
    const auto asta = [&](int a, int b, int16_t tipo) {
        nubrel::TTRV_Asta x;
        x.Ni = static_cast<int16_t>(a), x.Nf = static_cast<int16_t>(b), x.Sezione = tipo;
        t.Aste.push_back(x);
    };
    for (int i = 0; i < 6; ++i)
        asta(i, i + 1, 1);
    for (int i = 0; i < 6; ++i)
        asta(7 + i, 8 + i, 1);
    for (int i = 0; i < 7; ++i)
        asta(i, 7 + i, 3);
    for (auto [a, b] : {std::pair{7, 1}, {8, 2}, {9, 3}, {3, 11}, {4, 12}, {5, 13}})
        asta(a, b, 3);
    t.Appoggio1 = 0, t.Appoggio2 = 6;
    const TSezioniReticolare sezioni = [](int32_t tipo, TSezioneReticolare& s) {
        if (tipo == 1)
            s = {2000, 30, 0.49, 275};
        else if (tipo == 3)
            s = {1000, 20, 0.49, 275};
        return tipo == 1 || tipo == 3;
    };
    udf::progettisti::TModelloReticolare m;
    std::string err;
    ASSERT_TRUE(ModelloDaTravatura(t, sezioni, m, err)) << err;
    ASSERT_EQ(m.Nodi.size(), 14u);
    EXPECT_DOUBLE_EQ(m.Nodi[13].x, 12000);
    EXPECT_DOUBLE_EQ(m.Nodi[13].y, 1500);
    EXPECT_TRUE(m.Nodi[0].VincoloX && m.Nodi[0].VincoloY);
    EXPECT_TRUE(!m.Nodi[6].VincoloX && m.Nodi[6].VincoloY);
    EXPECT_EQ(m.Aste[19].Tipo, 3);
    for (int i = 7; i < 14; ++i)
        m.Nodi[static_cast<size_t>(i)].Fy = -5000;
    const auto r = udf::progettisti::VerificaReticolare(m);
    ASSERT_TRUE(r.Progettato) << r.Messaggio;
    EXPECT_NEAR(r.Ry[0], 17500.0, 1e-6);
    EXPECT_NEAR(r.Aste[8].N, -30000.0, 1e-3);
    EXPECT_NEAR(r.Aste[2].N, 26666.667, 1e-3);
    EXPECT_NEAR(r.Aste[19].N, 20833.333, 1e-3);
    EXPECT_NEAR(r.Aste[15].N, -5000.0, 1e-3);
    // Kept in the side file and read back whole.
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_travature_record";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = udf::progettisti::FileTravatureReticolari(dir / "Progetto");
    int64_t pos = -1;
    ASSERT_EQ(udf::progettisti::SalvaTravaturaReticolare(file, m, pos), "");
    udf::progettisti::TModelloReticolare l;
    ASSERT_TRUE(udf::progettisti::LeggiTravaturaReticolare(file, pos, l, err)) << err;
    EXPECT_EQ(l, m);
    EXPECT_NEAR(udf::progettisti::VerificaReticolare(l).Aste[8].N, -30000.0, 1e-3);
    std::filesystem::remove_all(dir);
    // One support only: a mechanism; a section the list lacks; a record
    // over the editor's limits.
    auto u = t;
    u.Appoggio2 = -1;
    ASSERT_TRUE(ModelloDaTravatura(u, sezioni, m, err)) << err;
    EXPECT_EQ(udf::progettisti::VerificaReticolare(m).Errore, udf::progettisti::ERR_TravaturaLabile);
    u = t;
    u.Aste[4].Sezione = 2;
    EXPECT_FALSE(ModelloDaTravatura(u, sezioni, m, err));
    EXPECT_EQ(err, "Sezione dell'asta 5 (tipologia 2) non disponibile per la travatura reticolare");
    EXPECT_TRUE(m.Nodi.empty());
    u = t;
    u.Aste.resize(251, t.Aste[0]);
    EXPECT_FALSE(ModelloDaTravatura(u, sezioni, m, err));
    EXPECT_EQ(err, "La travatura reticolare ha più di 250 aste");
}

// The frame handed over twice: the first time generated and kept (a new
// record, its block at the start of the side file); the engineer's change
// to the stored girder found the second time and its block written again
// in place; a frame whose bars changed generated anew.
TEST(UdfTravature, GestioneDelTelaio)
{
    TUdf_Dati d;
    Telaio(d);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_travature_gestione";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = udf::progettisti::FileTravatureReticolari(dir / "Progetto");
    std::vector<TUdf_Dati_DatiTravature> tr;
    udf::progettisti::TReticolare r;
    std::string err;
    const std::vector<int> fili{1, 5, 2};
    ASSERT_TRUE(GestioneReticolare_New(d, tr, 3, fili, Sezioni, file, r, err)) << err;
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0].Dati.NumTelaio, 1);
    EXPECT_TRUE(tr[0].Dati.NewQuillet);
    EXPECT_EQ(tr[0].Dati.IndUdf, 0);
    EXPECT_TRUE(d.FlagModifiche);
    EXPECT_TRUE(r.Verificato());
    ASSERT_EQ(r.Aste.size(), 6u);
    EXPECT_NEAR(r.Aste[2].N, -30000, 1e-9);
    // The stored girder changed: its block moved to the end, as the side
    // file keeps it when it grows or shrinks.
    udf::progettisti::TModelloReticolare m;
    ASSERT_TRUE(CaricaDatiTravature_New(tr, 0, file, m, err)) << err;
    m.Aste[2].A = 500;
    int64_t pos = tr[0].Dati.IndUdf;
    ASSERT_EQ(udf::progettisti::SalvaTravaturaReticolare(file, m, pos), "");
    ASSERT_GT(pos, 0);
    tr[0].Dati.IndUdf = pos;
    const auto dim = std::filesystem::file_size(file);
    ASSERT_TRUE(GestioneReticolare_New(d, tr, 1, fili, Sezioni, file, r, err)) << err;
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0].Dati.IndUdf, pos);
    EXPECT_EQ(std::filesystem::file_size(file), dim);
    const auto v = std::find_if(r.Verifiche.begin(), r.Verifiche.end(), [](const auto& x) {
        return x.Nome == "Asta 3: compressione con instabilità";
    });
    ASSERT_NE(v, r.Verifiche.end());
    EXPECT_NEAR(v->Rapporto(), 0.68418, 1e-5);
    // A further bar in the frame: the stored girder no longer fits it.
    d.Asta(8).Telaio = 1;
    ASSERT_TRUE(GestioneReticolare_New(d, tr, 1, fili, Sezioni, file, r, err)) << err;
    EXPECT_EQ(r.Aste.size(), 7u);
    EXPECT_NEAR(r.Verifiche[4].Rapporto(), 0.34209, 1e-5);
    EXPECT_EQ(r.Verifiche[4].Nome, "Asta 3: compressione con instabilità");
    EXPECT_EQ(tr.size(), 1u);
    EXPECT_FALSE(GestioneReticolare_New(d, tr, 11, fili, Sezioni, file, r, err));
    EXPECT_EQ(err, "Asta 11 non presente nel modello delle unioni");
    std::filesystem::remove_all(dir);
}
