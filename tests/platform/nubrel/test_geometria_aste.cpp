// Self weight, angles, pieces and plinth solver indices of the members of
// the example building.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace nubrel;

namespace {

std::unique_ptr<TInputMovra> EsempioGeometria()
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    return m;
}

int Trave(const TInputMovra& m, int f1, int f2, int piano) { return m.Travi.getTrave(m.Travi.getNumTraveFF(f1, f2, piano), piano).NumAsta; }
int Pilastro(const TInputMovra& m, int f, int piano) { return m.Pilastri.getPilastro(f, piano).NumAsta; }

} // namespace

TEST(GeometriaAste, PesoProprio)
{
    const auto m = EsempioGeometria();
    // 50x50 and 30x50 cm concrete sections at 2500 daN/m³.
    EXPECT_NEAR(m->GestioneAste.getPesoProprio(1, Pilastro(*m, 5, 1)), 0.50 * 0.50 * 2500, 1e-3);
    EXPECT_NEAR(m->GestioneAste.getPesoProprio(2, Trave(*m, 1, 2, 2)), 0.30 * 0.50 * 2500, 1e-3);
    // A steel member of the same section weighs by its own unit weight.
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).PesoSpecifico = 7850;
    });
    vantor2::TSezione s = m->EditorTipologie.Tipologia(1);
    s.TipoMateriale = 2;
    m->ModificaTipologia(1, s);
    EXPECT_NEAR(m->GestioneAste.getPesoProprio(1, Pilastro(*m, 5, 1)), 0.50 * 0.50 * 7850, 1e-2);

    // Without its model the collection cannot answer.
    TGestioneAste sola;
    sola.Inserisci(0, TElementoAsta{}, 0, false);
    EXPECT_THROW(sola.getPesoProprio(0, 1), vantor::EMovra);
}

TEST(GeometriaAste, Angoli)
{
    const auto m = EsempioGeometria();
    struct Caso { int piano, num; double a1, a2; };
    const Caso casi[] = {
        {1, Trave(*m, 1, 2, 1), 0, 0},      // along X
        {1, Trave(*m, 1, 4, 1), 0, 90},     // along Y
        {3, Trave(*m, 6, 9, 3), 0, 90},
        {1, Pilastro(*m, 5, 1), -90, 0},    // column: section plan rotation, and it less 90
    };
    for (const auto& c : casi) {
        double a1 = 99, a2 = 99;
        m->GestioneAste.getAngAsta(c.piano, c.num, a1, a2);
        EXPECT_NEAR(a1, c.a1, 1e-9) << c.piano << " " << c.num;
        EXPECT_NEAR(a2, c.a2, 1e-9) << c.piano << " " << c.num;
    }
    // A rotated section type turns both angles of a column.
    vantor2::TSezione s = m->EditorTipologie.Tipologia(1);
    s.Angolo = 30;
    m->ModificaTipologia(1, s);
    double a1 = 0, a2 = 0;
    m->GestioneAste.getAngAsta(1, Pilastro(*m, 5, 1), a1, a2);
    EXPECT_NEAR(a2, 30, 1e-9);
    EXPECT_NEAR(a1, -60, 1e-9);
}

TEST(GeometriaAste, TrattiDiUnAstaSpezzata)
{
    const auto m = EsempioGeometria();
    auto& aste = m->GestioneAste;
    const int n12 = Trave(*m, 1, 2, 1);
    // Unsplit: the member is its only piece, between its two nodes.
    EXPECT_EQ(aste.getTrattiAsta(1, n12), (TVetPiano_Num{{1, n12}}));
    EXPECT_EQ(aste.getTrattiAsta_IdLoc(1, n12), (TVetPiano_Num{{1, 1}, {1, 2}}));

    // Split the beam 1-2 at a free node in the middle; the second piece is
    // stored from its far end.
    TNodo libero;
    libero.Tipo = 1;
    libero.X = 250;
    libero.Z = 320;
    const int nl = m->GestioneNodi.Inserisci(1, libero, 0, false);
    ASSERT_EQ(nl, 10);
    TElementoAsta a = aste.Elem(1, n12);
    a.Asta.Filo2 = nl;
    aste.Sostituisci(1, n12, a, 0, false);
    TElementoAsta b = a;
    b.Asta.Filo1 = 2;
    b.Asta.Filo2 = nl;
    const int nb = aste.Inserisci(1, b, 0, false);
    m->terminaGruppoOpInput(0);

    EXPECT_EQ(aste.getTrattiAsta(1, n12), (TVetPiano_Num{{1, n12}, {1, nb}}));
    EXPECT_EQ(aste.getTrattiAsta_IdLoc(1, n12), (TVetPiano_Num{{1, 1}, {1, nl}, {1, 2}}));
    // Asked from the second piece, the same chain in that piece's direction.
    EXPECT_EQ(aste.getTrattiAsta(1, nb), (TVetPiano_Num{{1, nb}, {1, n12}}));
    EXPECT_EQ(aste.getTrattiAsta_IdLoc(1, nb), (TVetPiano_Num{{1, 2}, {1, nl}, {1, 1}}));
    // The beams meeting on fixed line 2 are not pieces of it.
    EXPECT_EQ(aste.getTrattiAsta(1, Trave(*m, 2, 3, 1)).size(), 1u);

    // A third member on the free node ends the chain there.
    TElementoAsta c = a;
    c.Asta.Filo1 = nl;
    c.Asta.Filo2 = 5;
    aste.Inserisci(1, c, 0, true);
    EXPECT_EQ(aste.getTrattiAsta(1, n12), (TVetPiano_Num{{1, n12}}));
}

TEST(GeometriaAste, IndiciSefPlintiSalvatiEDistintiPerSlot)
{
    const auto m = EsempioGeometria();
    const TVetIndiciSefPlinti v{{0, 5}, {1, 7}};
    m->GestioneAste.setIndiciSEFPlinti(0, 3, v, 1);
    EXPECT_EQ(m->GestioneAste.getIndiciSEFPlinti(0, 3, 1), v);
    EXPECT_TRUE(m->GestioneAste.getIndiciSEFPlinti(0, 3, 0).empty());
    EXPECT_THROW(m->GestioneAste.getIndiciSEFPlinti(0, 3, 2), vantor::EMovra);

    const std::filesystem::path dir = std::filesystem::path(MOVRA_TEST_TMP) / "geometria_aste";
    std::filesystem::create_directories(dir);
    m->SalvaFile(dir / "Archivio.mvq");
    TInputMovra letto;
    bool convertito = false;
    int esito = -1;
    ASSERT_TRUE(letto.ApriFile(dir / "Archivio.mvq", true, convertito, esito)) << letto.MessaggioApertura();
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(letto.GestioneAste.getIndiciSEFPlinti(0, 3, 1), v);
    letto.DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta = m->DatiGenModello.StrutturaDatiGenerali.Stati.VersioneLetta;
    EXPECT_TRUE(letto.DatiUguali(*m));

    m->GestioneAste.clearIndiciSEF_Verifiche_Plinti(1);
    EXPECT_TRUE(m->GestioneAste.getIndiciSEFPlinti(0, 3, 1).empty());
    // A new calculation starts from no solver indices at all.
    letto.resettaDatiCalcolo();
    EXPECT_TRUE(letto.GestioneAste.getIndiciSEFPlinti(0, 3, 1).empty());
}

TEST(GeometriaAste, DestinazioneUsoAngoloFiloESvincoliDeiTratti)
{
    const auto m = EsempioGeometria();
    m->ModificaDatiGenerali([](TStrutturaDatiGenerali& d) { d.DestinazioniUso[2] = {2, 0.7f, 0.5f, 0.3f}; });
    const int n = Trave(*m, 4, 5, 2);
    EXPECT_EQ(m->GestioneAste.getValDestUso(2, n), (TDestUso{2, 0.7f, 0.5f, 0.3f}));
    EXPECT_EQ(m->GestioneNodi.getValDestUso(2, 5), (TDestUso{2, 0.7f, 0.5f, 0.3f}));
    const int muro = m->InserisciMuro(1, 2, 2, 20, 0, 1);
    EXPECT_EQ(m->Muri.getValDestUso(muro, 2), (TDestUso{2, 0.7f, 0.5f, 0.3f}));
    EXPECT_THROW(m->Muri.getValDestUso(muro + 1, 2), vantor::EMovra);

    // The angle of the start's fixed line, by global number.
    auto fili = m->FiliFissi.Dati();
    fili[3].Angolo = 15; // fixed line 4
    m->FiliFissi.Dati() = fili;
    EXPECT_FLOAT_EQ(m->GestioneAste.getAngFiloFisso(m->GestioneAste.getIdGlobale(2, n)), 15.0f);

    // Releases at the outer ends only.
    m->GestioneAste.setVincoliInterniAsta(2, n, 8 | 16, 1);
    m->GestioneAste.setVincoliInterniAsta(2, n, 16, 0);
    const auto v = m->GestioneAste.vincoliTrattiAsta(2, n, 3);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].MascheraIni, 8 | 16);
    EXPECT_EQ(v[0].MascheraFin, 0);
    EXPECT_EQ(v[1].MascheraIni, 0);
    EXPECT_EQ(v[2].MascheraFin, 16);
    EXPECT_EQ(m->GestioneAste.vincoliTrattiAsta(2, n, 1).front().MascheraFin, 16);
    EXPECT_THROW(m->GestioneAste.vincoliTrattiAsta(2, n, 0), vantor::EMovra);
}

TEST(GeometriaAste, DestinazioneUsoDeiSolai)
{
    const auto m = EsempioGeometria();
    // A panel without its own category takes its storey's; one with a
    // category takes the factors of table 2.5.I (cat. E storage: 1.0, 0.9, 0.8).
    EXPECT_EQ(m->SolaiMaglie.getValDestUso(1, 2), m->DatiGenModello.getValDestUso(2));
    TSol s = m->SolaiMaglie.getMaglia(1, 2);
    s.DestUso = 5;
    m->SolaiMaglie.Sostituisci(2, 1, s, 0, true);
    EXPECT_EQ(m->SolaiMaglie.getValDestUso(1, 2), (TDestUso{5, 1.0f, 0.9f, 0.8f}));
}
