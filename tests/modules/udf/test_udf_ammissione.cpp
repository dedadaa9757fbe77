// The admission test on small steel nodes built in code; each expected
// answer read from the rows of the joint kinds' conditions, not from the
// code:
// - a column (HEB, axis at 90 degrees) with beams on both flanges (rolls
//   90 and 270) and on its web (roll 0), the column ending at the node;
// - a main beam through a node with two secondaries across it;
// - two columns of HEB 300 and HEB 260 or 250 meeting at a splice;
// - a node of four angle bracing members.
#include <gtest/gtest.h>

#include "modules/udf/UDF_unioni3dVar.h"

using namespace udf;

namespace udf_ammissione {

// Steel single profiles: shape 2 (an I profile) or 1 (an angle), height mm.
TUdf_Dati_DimenTipo Profilo(uint8_t forma, float hmm, const char* nome)
{
    TUdf_Dati_DimenTipo t;
    t.Forma = 'M', t.Mater = 2, t.B = hmm / 10, t.H = hmm / 10, t.Nome = nome;
    t.Prof.Forma = forma, t.Prof.Nome = nome, t.Prof.H = hmm, t.Prof.b = hmm;
    return t;
}

int32_t Nodo(TUdf_Dati& d, float x, float y, float z)
{
    TUdf_Dati_Nodo n;
    n.x = x, n.Y = y, n.z = z, n.TipoF = 5;
    return d.AggiungiNodo(n);
}

void Asta(TUdf_Dati& d, int32_t i, int32_t f, int32_t tip, bool trave, uint8_t ruolo = 0)
{
    TUdf_Dati_Asta a;
    a.Noi = i, a.Nof = f, a.Tip = tip, a.ElemTrave = trave, a.TipoElemMetallico = ruolo;
    d.AggiungiAsta(a);
}

struct TCaso {
    TEnumUnioni k;
    uint8_t pri1, pri2, sec1, sec2, k11, k12, k21, k22;
    bool ammessa;
};

void Controlla(const TUdf_Dati& d, int32_t nodo, const std::vector<TCaso>& casi)
{
    for (const auto& c : casi) {
        const TEnumUnioni r =
            d.AssegnaCasoSeAmmissibile(c.k, nodo, c.pri1, c.pri2, c.sec1, c.sec2, c.k11, c.k12, c.k21, c.k22);
        EXPECT_EQ(r, c.ammessa ? c.k : UNI_none)
            << TUdf_Dati::DescrizioneUnione(c.k) << " (" << static_cast<int>(c.k) << ") " << int(c.pri1) << int(c.pri2)
            << int(c.sec1) << int(c.sec2);
    }
}

TEST(UdfAmmissione, ColonnaConTraviSulleAliESullAnima)
{
    TUdf_Dati d;
    d.Tipi = {{}, Profilo(2, 200, "HEB 200"), Profilo(2, 300, "IPE 300")};
    const int32_t n = Nodo(d, 0, 0, 300);
    Nodo(d, 0, 0, 0);
    Nodo(d, 0, 500, 300);
    Nodo(d, 0, -500, 300);
    Nodo(d, 500, 0, 300);
    Asta(d, 2, n, 1, false);
    Asta(d, n, 3, 2, true); // Trv 1: roll 90, on a flange
    Asta(d, n, 4, 2, true); // Trv 2: roll 270, on the other flange
    Asta(d, n, 5, 2, true); // Trv 3: roll 0, on the web
    d.CercAsteNodo(n, d.Selez);
    ASSERT_EQ(d.Selez.Trv.Num, 3);
    Controlla(d, n,
              {
                  {UNI_UdfTM_10, 1, 0, 1, 0, 0, 0, 0, 0, true},  // flange beam on a flange
                  {UNI_UdfTM_10, 1, 0, 3, 0, 0, 0, 0, 0, false}, // the web beam is across the column
                  {UNI_UdfTM_11, 1, 0, 3, 0, 0, 0, 0, 0, true},
                  {UNI_UdfTM_11, 1, 0, 1, 0, 0, 0, 0, 0, false},
                  {UNI_UdfTM_11, 1, 0, 3, 1, 0, 0, 0, 0, false}, // TM_11 wants S2 absent
                  {UNI_UdfTM_12, 1, 0, 1, 2, 0, 0, 0, 0, true},  // both flanges, same type and level
                  {UNI_UdfTM_13, 1, 0, 1, 2, 0, 0, 0, 0, false},
                  {UNI_UdfTM_14, 1, 0, 1, 2, 0, 0, 0, 0, true},  // column head, beams in line
                  {UNI_UdfTM_14, 1, 0, 1, 3, 0, 0, 0, 0, false}, // S2 not in line with S1
                  {UNI_UdfTM_27, 1, 0, 1, 2, 0, 0, 0, 0, true},  // the head on a seat, as the bare head
                  {UNI_UdfTM_27, 1, 0, 1, 3, 0, 0, 0, 0, false},
                  {UNI_UdfTM_36, 1, 0, 3, 0, 0, 0, 0, 0, true},
                  {UNI_UdfTM_10, 0, 1, 1, 0, 0, 0, 0, 0, true},  // the principal in the second role moves up
                  {UNI_UdfTM_10, 1, 0, 0, 1, 0, 0, 0, 0, true},  // the secondary in the second role moves up
                  {UNI_UdfTM_38, 1, 0, 1, 0, 0, 0, 0, 0, false}, // not defined
                  {UNI_UdfTU_01, 1, 0, 1, 0, 0, 0, 0, 0, false}, // never by this test
                  {UNI_UdfTM_02, 1, 0, 0, 0, 0, 0, 0, 0, false}, // bases: the recognition's
                  {UNI_UdfLE_17, 0, 0, 0, 0, 0, 0, 0, 0, true},  // always
                  {UNI_UdfCE_04, 1, 0, 1, 0, 0, 0, 0, 0, true},
              });
    // A moment-free beam at most 1000 daN·cm either way.
    for (const auto& [m, ok] : {std::pair{1000.0f, true}, {1000.5f, false}, {-1000.5f, false}}) {
        d.Selez.Trv.Elem[1].Soll.p.M13 = m > 0 ? m : 0;
        d.Selez.Trv.Elem[1].Soll.n.M13 = m < 0 ? m : 0;
        Controlla(d, n, {{UNI_UdfTM_28, 1, 0, 1, 0, 0, 0, 0, 0, ok}});
    }
    // A secondary beam whose far end lies 2 cm above the node (its
    // elevation still rounds to 0): as the second secondary no column head;
    // as the first it is admitted, only the second is tested.
    d.Nodo(4).z = 302;
    d.CercAsteNodo(n, d.Selez);
    Controlla(d, n, {{UNI_UdfTM_14, 1, 0, 1, 2, 0, 0, 0, 0, false}, {UNI_UdfTM_14, 1, 0, 2, 1, 0, 0, 0, 0, true}});
}

TEST(UdfAmmissione, TraveSuTraveEGiuntoDiColonna)
{
    {
        // Main beam through the node (Trv 1 roll 0, Trv 2 roll 180),
        // secondaries across it (Trv 3 roll 90, Trv 4 roll 270).
        TUdf_Dati d;
        d.Tipi = {{}, Profilo(2, 400, "IPE 400"), Profilo(2, 240, "IPE 240")};
        const int32_t n = Nodo(d, 0, 0, 300);
        for (const auto& [x, y] : {std::pair{500.0f, 0.0f}, {-500.0f, 0.0f}, {0.0f, 400.0f}, {0.0f, -400.0f}})
            Nodo(d, x, y, 300);
        Asta(d, n, 2, 1, true);
        Asta(d, 3, n, 1, true);
        Asta(d, n, 4, 2, true);
        Asta(d, n, 5, 2, true);
        d.CercAsteNodo(n, d.Selez);
        Controlla(d, n,
                  {
                      {UNI_UdfTM_08, 1, 2, 3, 4, 0, 0, 0, 0, true},
                      {UNI_UdfTM_08, 1, 2, 3, 0, 0, 0, 0, 0, true},
                      {UNI_UdfTM_09, 1, 2, 3, 4, 0, 0, 0, 0, true},
                      {UNI_UdfTM_09, 1, 2, 3, 0, 0, 0, 0, 0, false}, // one secondary: entry 0 has no type
                      {UNI_UdfTM_07, 1, 2, 0, 0, 0, 0, 0, 0, true},
                      {UNI_UdfTM_07, 1, 2, 3, 0, 0, 0, 0, 0, false},
                      {UNI_UdfTM_06, 1, 2, 0, 0, 0, 0, 0, 0, true},
                      {UNI_UdfTM_10, 1, 0, 3, 0, 0, 0, 0, 0, false}, // no column
                  });
    }
    // Splices: HEB 300 below, HEB 260 or 250 above.
    for (const auto& [h, ok03] : {std::pair{260.0f, true}, {250.0f, false}}) {
        TUdf_Dati d;
        d.Tipi = {{}, Profilo(2, 300, "HEB 300"), Profilo(2, h, "HEB sopra")};
        Nodo(d, 0, 0, 0);
        const int32_t n = Nodo(d, 0, 0, 300);
        Nodo(d, 0, 0, 600);
        Asta(d, n, 3, 2, false);
        Asta(d, 1, n, 1, false);
        d.CercAsteNodo(n, d.Selez);
        Controlla(d, n, {{UNI_UdfTM_03, 1, 2, 0, 0, 0, 0, 0, 0, ok03}, {UNI_UdfTM_04, 1, 2, 0, 0, 0, 0, 0, 0, true}});
    }
}

TEST(UdfAmmissione, NodoDiControventi)
{
    TUdf_Dati d;
    d.Tipi = {{}, Profilo(1, 80, "L 80x8")};
    const int32_t n = Nodo(d, 0, 0, 300);
    for (const auto& [x, y] : {std::pair{400.0f, 0.0f}, {-400.0f, 0.0f}, {0.0f, 400.0f}, {0.0f, -400.0f}})
        Nodo(d, x, y, 0);
    for (int32_t f = 2; f <= 5; ++f)
        Asta(d, n, f, 1, true, 2);
    d.CercAsteNodo(n, d.Selez);
    ASSERT_EQ(d.Selez.Ctv.Num, 4);
    Controlla(d, n,
              {
                  {UNI_UdfTM_20, 0, 0, 0, 0, 1, 0, 2, 0, true},
                  {UNI_UdfTM_20, 0, 0, 0, 0, 1, 3, 2, 4, true},
                  {UNI_UdfTM_20, 0, 0, 0, 0, 1, 0, 0, 0, false}, // one side only
                  {UNI_UdfTM_20, 1, 0, 0, 0, 1, 0, 2, 0, false}, // a principal member
              });
    d.Selez.Ctv.Elem[2].Soll.n.M13 = -2000;
    Controlla(d, n, {{UNI_UdfTM_20, 0, 0, 0, 0, 1, 0, 2, 0, false}});
    std::vector<TEnumUnioni> l;
    d.AggiungiCasoSeAmmissibile(l, UNI_UdfTM_20, n, 0, 0, 0, 0, 1, 0, 3, 0);
    d.AggiungiCasoSeAmmissibile(l, UNI_UdfLE_18, n, 0, 0, 0, 0, 0, 0, 0, 0);
    d.AggiungiCasoSeAmmissibile(l, UNI_UdfTU_02, n, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(l, (std::vector<TEnumUnioni>{UNI_UdfTM_20, UNI_UdfLE_18}));
    EXPECT_EQ(TUdf_Dati::DescrizioneUnione(UNI_none), "Nessuna unione");
}

} // namespace udf_ammissione
