// The joint model rebuilt from the example building (a 3-storey frame on a
// 3 x 3 grid of fixed lines, 36 nodes, 12 beams per storey 0..3 and 9
// columns per storey 1..3): every node and member mirrored with the model's
// numbers and coordinates, a column's axis angle a quarter turn below its
// model angle, a beam turned by 90 carrying the turn, a member left out of
// the solver left out here too; the rebuild empties the registry.
#include <gtest/gtest.h>

#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace udf;

namespace udf_importa {

TEST(UdfImporta, NodiEAsteDelModello)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    // A beam of storey 1 turned by 90 degrees about its axis; the last
    // member of storey 3 not modelled.
    const int t = m.Travi.getNumTraveFF(6, 5, 1);
    ASSERT_GT(t, 0);
    const int nt = m.Travi.getTrave(t, 1).NumAsta;
    m.GestioneAste.setRotazione(1, nt, 90);
    const int ultima = m.GestioneAste.numElementi(3);
    m.GestioneAste.MutElem(3, ultima).Asta.NonModellata = 1;

    TUdf_Dati d({}, "prova", &m, nullptr, nullptr);
    d.ImportaSezioni();
    EXPECT_EQ(d.NumPiani, 3);
    ASSERT_EQ(static_cast<int>(d.Tipi.size()), m.EditorTipologie.numTipologie() + 1);
    d.Unioni.resize(3);
    d.NumGruppoUnione = 2;
    d.LeggeArchivio(true);
    EXPECT_TRUE(d.Unioni.empty());
    EXPECT_EQ(d.NumGruppoUnione, -1);
    ASSERT_EQ(d.NumNodi, 4 * 9);
    ASSERT_EQ(d.NumAste, 4 * 12 + 3 * 9 - 1);

    // Node 5 of storey 2: (500, 450, 640), its global number and grid line.
    const int g = m.GestioneNodi.getIdGlobale(2, 5);
    const auto& n = d.Nodo(g);
    EXPECT_FLOAT_EQ(n.x, 500);
    EXPECT_FLOAT_EQ(n.Y, 450);
    EXPECT_FLOAT_EQ(n.z, 640);
    EXPECT_EQ(n.Piano, 2);
    EXPECT_EQ(n.Num_Filo, 5);
    EXPECT_EQ(n.Num_NodoGlo, g);
    EXPECT_EQ(n.TipoF, 5);
    EXPECT_EQ(d.PrimaUnione(g), -1);

    int colonne = 0;
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        int piano = 0, num = 0;
        nubrel::TAstaMovra r;
        m.GestioneAste.getAstaGlob(a.IndInp, piano, num, r);
        EXPECT_EQ(a.Noi, m.GestioneNodi.getIdGlobale(r.Piano1, r.Filo1)) << i;
        EXPECT_EQ(a.Nof, m.GestioneNodi.getIdGlobale(r.Piano2, r.Filo2)) << i;
        EXPECT_EQ(a.Tip, r.Sezione) << i;
        EXPECT_EQ(a.ElemTrave, r.TipoAsta == nubrel::TTipoAsta::Trave) << i;
        if (!a.ElemTrave) {
            ++colonne;
            EXPECT_FLOAT_EQ(a.RotAsse, a.RotAsseV - 90) << i;
            // Every column stands upright over its lower node.
            EXPECT_FLOAT_EQ(a.NfPosX + a.NiPosX, 0) << i;
            EXPECT_FLOAT_EQ(a.ConIn, 0) << i;
            EXPECT_FLOAT_EQ(a.ConFi, 0) << i;
        } else {
            // Concrete beams half their height below their nodes.
            EXPECT_FLOAT_EQ(a.SpoZ, d.Tipo(a.Tip).H / 2) << i;
        }
        if (piano == 1 && num == nt) {
            EXPECT_FLOAT_EQ(a.RotAsse, 90 + d.Tipo(a.Tip).Ang);
        }
        EXPECT_FALSE(piano == 3 && num == ultima);
    }
    EXPECT_EQ(colonne, 3 * 9);
}

} // namespace udf_importa
