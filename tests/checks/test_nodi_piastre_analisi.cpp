// The joint of an existing structure from the forces of the analysis, bare
// and jacketed with steel plates; and the plates a joint takes from its
// model node's strengthening record.
#include <gtest/gtest.h>

#include <cmath>

#include "checkdata/strengthening/UConsolidamentiCAM.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/existing/UNodiEsistenti.h"
#include "checks/joints/UVerificaNodi.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

TNodoAnalisiIn NodoAnalisiUnaTrave()
{
    TNodoAnalisiIn in;
    in.Ag = 2000;
    in.fc = 110;
    TTraveNodoAnalisi t;
    t.Trave.Alfa = 0;
    t.Trave.d = 46;
    t.Trave.fy = 1;
    t.Trave.AsNeg = t.Trave.AsPos = 1e9; // bars far from yielding
    t.Trave.Altezza = 50;
    t.Direzione = 0;
    t.LatoA = true;
    in.Travi.push_back(t);
    TCombinazioneNodo c;
    c.Numero = 1;
    c.M = {{0, 1.2e6}};
    c.N = {60000, 0};
    in.Combinazioni.push_back(c);
    return in;
}

} // namespace

// By hand: riferimenti/nodi_piastre_analisi.py.
TEST(NodiPiastreAnalisi, LePiastreAlleggerisconoIlPannello)
{
    const TNodoAnalisiIn nudo = NodoAnalisiUnaTrave();
    const TNodoAnalisiOut a = VerificaNodoEsistenteAnalisi(nudo);
    EXPECT_NEAR(a.X.Trazione.V, 28985.5072, 1e-3);
    EXPECT_NEAR(a.X.Trazione.Sigma, 5.857610, 1e-5);
    EXPECT_DOUBLE_EQ(a.X.Trazione.Rapporto, 1.70);
    EXPECT_DOUBLE_EQ(a.X.Compressione.Rapporto, 1.53);

    TNodoAnalisiIn conPiastre = nudo;
    conPiastre.Gc = 300000.0 / 2.4;
    conPiastre.Piastre.Presenti = true;
    conPiastre.Piastre.tx = conPiastre.Piastre.ty = 6;
    conPiastre.Piastre.hx = conPiastre.Piastre.hy = 40;
    conPiastre.Piastre.fp = 2750;
    const TNodoAnalisiOut p = VerificaNodoEsistenteAnalisi(conPiastre);
    EXPECT_NEAR(p.X.Trazione.Sigma, 5.256295, 1e-5);
    EXPECT_NEAR(p.X.Compressione.Sigma, 35.256295, 1e-5);
    EXPECT_DOUBLE_EQ(p.X.Trazione.Rapporto, 1.89);
    EXPECT_DOUBLE_EQ(p.X.Compressione.Rapporto, 1.56);
    EXPECT_FALSE(p.Fallita());
    // The plates' own factors of the governing combination: shear 20.63,
    // bending 0.57 (the joint holds: the plates fail it only when both give
    // way).
    EXPECT_TRUE(p.Piastre);
    EXPECT_FALSE(a.Piastre);
    EXPECT_NEAR(p.X.Trazione.PiastreV, 20.63, 1e-9);
    EXPECT_NEAR(p.X.Trazione.PiastreM, 0.57, 1e-9);
    EXPECT_NEAR(p.X.Compressione.PiastreV, 20.63, 1e-9);
    EXPECT_DOUBLE_EQ(a.X.Trazione.PiastreV, RapportoNodoSenzaDomanda);
    // The net shear reported is the whole panel's.
    EXPECT_NEAR(p.X.Trazione.V, 28985.5072, 1e-3);

    // Plates without strength, or without a shear modulus: the bare joint.
    for (auto guasto : {0, 1}) {
        TNodoAnalisiIn x = conPiastre;
        if (guasto == 0)
            x.Piastre.fp = 0;
        else
            x.Gc = 0;
        const TNodoAnalisiOut q = VerificaNodoEsistenteAnalisi(x);
        EXPECT_DOUBLE_EQ(q.X.Trazione.Rapporto, a.X.Trazione.Rapporto) << guasto;
        EXPECT_DOUBLE_EQ(q.X.Compressione.Rapporto, a.X.Compressione.Rapporto) << guasto;
    }

    // Thin plates on a cracked panel give way in shear and bending: the
    // joint fails on them (their shear ratio governs).
    TNodoAnalisiIn sottili = conPiastre;
    sottili.Gc = 4000;
    sottili.Piastre.tx = sottili.Piastre.ty = 1;
    sottili.Piastre.hx = sottili.Piastre.hy = 10;
    const TNodoAnalisiOut s = VerificaNodoEsistenteAnalisi(sottili);
    EXPECT_TRUE(s.X.Trazione.Fallita);
    EXPECT_LT(s.X.Trazione.Rapporto, 1);
    EXPECT_FALSE(std::isnan(s.X.Trazione.Rapporto));
}

// The plates of a joint from its model node's strengthening record (a
// joint strengthening, kind 7: plates flag at byte 25, widths at 28 and 32,
// thicknesses at 36 and 40, fyk at 21).
TEST(NodiPiastreAnalisi, PiastreDalRecordDelNodo)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    checkdata::TNodoStru n;
    n.Piano = 1;
    n.Nodo = 2;
    EXPECT_FALSE(PiastreNodoModello(m, n).Presenti);
    nubrel::TRecordFrp r;
    r.Imposta(0, 1, checkdata::TipoNodoCAM, 0, 2);
    r.Byte.Set<float>(21, 2750.0f);
    r.Byte.Set<uint8_t>(25, 1);
    r.Byte.Set<float>(28, 40.0f);
    r.Byte.Set<float>(32, 30.0f);
    r.Byte.Set<float>(36, 6.0f);
    r.Byte.Set<float>(40, 8.0f);
    const int id = m.AggiungiFrp(r);
    nubrel::TNodo nodo = m.GestioneNodi.getNodo(1, 2);
    nodo.IdFrp = id;
    m.GestioneNodi.MutElem(1, 2) = nodo;
    const TPiastreNodo p = PiastreNodoModello(m, n);
    EXPECT_TRUE(p.Presenti);
    EXPECT_DOUBLE_EQ(p.hx, 40);
    EXPECT_DOUBLE_EQ(p.hy, 30);
    EXPECT_DOUBLE_EQ(p.tx, 6);
    EXPECT_DOUBLE_EQ(p.ty, 8);
    EXPECT_DOUBLE_EQ(p.fp, 2750);
    // The record without its plates flag, of another kind, or a node out of
    // range: no plates, no exception.
    r.Byte.Set<uint8_t>(25, 0);
    m.GestioneFrp.Dati()[static_cast<std::size_t>(id - 1)] = r;
    EXPECT_FALSE(PiastreNodoModello(m, n).Presenti);
    r.Byte.Set<uint8_t>(25, 1);
    r.Byte.Set<uint8_t>(6, 3);
    m.GestioneFrp.Dati()[static_cast<std::size_t>(id - 1)] = r;
    EXPECT_FALSE(PiastreNodoModello(m, n).Presenti);
    n.Nodo = 9999;
    EXPECT_FALSE(PiastreNodoModello(m, n).Presenti);
}
