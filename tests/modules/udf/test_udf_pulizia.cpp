// Clean-up and node selection on small frames built in code, the expected
// values worked by hand from the frames' coordinates:
// - two nodes of one solver node merge onto the earlier one;
// - a zero-height column goes with its upper node, whose members come down
//   to the lower one;
// - a column pair over a steel beam is split at d/2 (steel below) or d − 50
//   (concrete below) when the profiles differ or the columns are turned;
// - a node added on a beam and removed again gives the beam back;
// - a column with beams on both flanges and on its web: sides found by the
//   column's axis; angle predicates on the edge values of their rules.
#include <gtest/gtest.h>

#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/vantor/Errori.h"

using namespace udf;

namespace udf_pulizia {

// Types: 1 HEB 200 steel, 2 HEB 160 steel, 3 IPE 300 steel beam, 4 RC 40x40.
TUdf_Dati_DimenTipo Profilo(const char* nome, float b, float h, uint8_t mater = 2, char forma = 'M')
{
    TUdf_Dati_DimenTipo t;
    t.Forma = forma, t.Nome = nome, t.B = b, t.H = h, t.Mater = mater, t.NumMat = 1;
    if (mater == 2)
        t.Prof.Forma = 2, t.Prof.Nome = nome, t.Prof.H = 10 * h, t.Prof.b = 10 * b;
    return t;
}

void Tipi(TUdf_Dati& d)
{
    d.Tipi = {{}, Profilo("HEB 200", 20, 20), Profilo("HEB 160", 16, 16), Profilo("IPE 300", 15, 30),
              Profilo("R 40x40", 40, 40, 0, 'R')};
}

int32_t Nodo(TUdf_Dati& d, float x, float y, float z, uint8_t piano = 1, int16_t sef = 0)
{
    TUdf_Dati_Nodo n;
    n.x = x, n.Y = y, n.z = z, n.Piano = piano, n.Num_NodoSef = sef, n.TipoF = 5;
    return d.AggiungiNodo(n);
}

int32_t Asta(TUdf_Dati& d, int32_t i, int32_t f, int32_t tip, bool trave, float rot = 0)
{
    TUdf_Dati_Asta a;
    a.Noi = i, a.Nof = f, a.Tip = tip, a.ElemTrave = trave, a.RotAsse = rot;
    return d.AggiungiAsta(a);
}


TEST(UdfPulizia, NodiCoincidentiUniti)
{
    TUdf_Dati d;
    Tipi(d);
    Nodo(d, 0, 0, 0, 1, 3);
    Nodo(d, 0, 0, 300, 1, 7);
    Nodo(d, 500, 0, 300, 1, 8);
    Nodo(d, 0, 0, 300, 1, 7);  // the solver's node 7 again
    Nodo(d, 900, 0, 300, 1, 0); // no solver node: never merged
    Nodo(d, 900, 0, 300, 1, 0);
    Asta(d, 1, 2, 1, false);
    Asta(d, 4, 3, 3, true);
    Asta(d, 5, 6, 3, true);
    d.EliminaNodiCoincidenti();
    EXPECT_EQ(d.NumNodi, 6);
    EXPECT_EQ(d.Asta(2).Noi, 2);
    EXPECT_EQ(d.Asta(2).Nof, 3);
    EXPECT_EQ(d.Asta(3).Noi, 5);
    EXPECT_EQ(d.Asta(3).Nof, 6);
    TUdf_Dati_SelezElementi s;
    d.CercAsteNodo(4, s);
    EXPECT_EQ(s.Trv.Num + s.Pil.Num, 0);
}

TEST(UdfPulizia, PilastroAltezzaZeroEliminato)
{
    TUdf_Dati d;
    Tipi(d);
    Nodo(d, 0, 0, 300, 2);   // 1: the column's lower node
    Nodo(d, 0, 0, 300, 3);   // 2: its upper node, removed
    Nodo(d, 500, 0, 300, 3); // 3
    Nodo(d, 0, 500, 300, 3); // 4
    Asta(d, 2, 1, 1, false); // the zero-height column, its upper node first
    Asta(d, 2, 3, 3, true);
    Asta(d, 4, 2, 3, true);
    d.EliminaPilastriAltezzaZero();
    ASSERT_EQ(d.NumAste, 2);
    ASSERT_EQ(d.NumNodi, 3);
    EXPECT_EQ(d.Asta(1).Noi, 1);
    EXPECT_EQ(d.Asta(1).Nof, 2); // node 3 moved down to 2
    EXPECT_EQ(d.Asta(2).Noi, 3);
    EXPECT_EQ(d.Asta(2).Nof, 1);
    EXPECT_FLOAT_EQ(d.Nodo(2).x, 500);
}

TEST(UdfPulizia, GiuntoDiColonnaANodoNuovo)
{
    // Lower column 1-2 (0 to 300), upper column 2-3 (300 to 600), a steel
    // beam 2-4; the upper column is split at Dist from its start node 2.
    const struct {
        const char* caso;
        int32_t tipoInf, tipoSup;
        float rotSup; // the upper column's section turned by this
        bool nuovo;
        float z;
        bool poss;
    } casi[] = {
        {"profili diversi", 1, 2, 0, true, 450, true},
        {"stesso profilo ruotato", 1, 1, 90, true, 450, false},
        {"stesso profilo", 1, 1, 0, false, 0, false},
        {"acciaio su calcestruzzo", 4, 1, 0, true, 300 + 300 - 50, true},
    };
    for (const auto& c : casi) {
        TUdf_Dati d;
        Tipi(d);
        d.Tipi.push_back(d.Tipi[static_cast<std::size_t>(c.tipoSup)]);
        d.Tipi.back().Ang = c.rotSup; // type 5: the upper column's section as turned
        Nodo(d, 0, 0, 0);
        Nodo(d, 0, 0, 300);
        Nodo(d, 0, 0, 600);
        Nodo(d, 500, 0, 300);
        Asta(d, 1, 2, c.tipoInf, false);
        Asta(d, 2, 3, 5, false);
        Asta(d, 2, 4, 3, true);
        d.CreaNuoviNodiSeNecessario();
        if (!c.nuovo) {
            EXPECT_EQ(d.NumNodi, 4) << c.caso;
            EXPECT_EQ(d.NumAste, 3) << c.caso;
            continue;
        }
        ASSERT_EQ(d.NumNodi, 5) << c.caso;
        ASSERT_EQ(d.NumAste, 5) << c.caso;
        const auto& n = d.Nodo(5);
        EXPECT_FLOAT_EQ(n.z, c.z) << c.caso;
        EXPECT_FLOAT_EQ(n.x, 0) << c.caso;
        EXPECT_EQ(n.NodoPoss, c.poss) << c.caso;
        EXPECT_EQ(n.Num_NodoGlo, 0) << c.caso;
        EXPECT_EQ(n.AstaAppartenenza, 2) << c.caso;
        EXPECT_TRUE(d.Asta(2).AstaSost) << c.caso;
        EXPECT_EQ(d.Asta(4).Noi, 2);
        EXPECT_EQ(d.Asta(4).Nof, 5);
        EXPECT_EQ(d.Asta(4).AstaOrig, 2);
        // The piece towards the upper end takes the lower column's type.
        EXPECT_EQ(d.Asta(5).Noi, 5);
        EXPECT_EQ(d.Asta(5).Nof, 3);
        EXPECT_EQ(d.Asta(5).Tip, c.tipoInf) << c.caso;
        EXPECT_EQ(d.Asta(5).AstaOrig, 1) << c.caso;
    }
}

TEST(UdfPulizia, NodoAggiuntoERimosso)
{
    TUdf_Dati d;
    Tipi(d);
    Nodo(d, 0, 0, 300);
    Nodo(d, 600, 0, 300);
    Asta(d, 1, 2, 3, true);
    d.Nodo(2).FondiAstaPri1 = 1;
    const TUdf_Dati_Asta prima = d.Asta(1);
    d.SpezzaAsta(1, 200);
    ASSERT_EQ(d.NumNodi, 3);
    EXPECT_FLOAT_EQ(d.Nodo(3).x, 200);
    EXPECT_EQ(d.Nodo(3).TipoElem, 21);
    EXPECT_EQ(d.Nodo(2).FondiAstaPri1, 3); // the end's principal member is the piece
    // The second piece split again: it keeps its place and gains a partner.
    d.SpezzaAsta(3, 200);
    ASSERT_EQ(d.NumNodi, 4);
    ASSERT_EQ(d.NumAste, 4);
    EXPECT_FLOAT_EQ(d.Nodo(4).x, 400);
    EXPECT_EQ(d.Nodo(4).AstaAppartenenza, 1);
    EXPECT_EQ(d.Asta(3).Nof, 4);
    EXPECT_EQ(d.Asta(4).Noi, 4);
    EXPECT_EQ(d.Asta(4).Nof, 2);
    EXPECT_EQ(d.CercaAstaOriginale(4), 1);
    EXPECT_EQ(d.CercaAstaOriginale(1), 0);
    EXPECT_EQ(d.Nodo(2).FondiAstaPri1, 4);

    // Removing the node between the two pieces of the second half merges
    // them; removing the first added node gives the member back whole.
    d.CancellaNodoAggiunto(4);
    ASSERT_EQ(d.NumNodi, 3);
    ASSERT_EQ(d.NumAste, 3);
    EXPECT_EQ(d.Asta(3).Noi, 3);
    EXPECT_EQ(d.Asta(3).Nof, 2);
    EXPECT_EQ(d.Nodo(2).FondiAstaPri1, 3);
    EXPECT_TRUE(d.FlagModifiche);
    d.CancellaNodoAggiunto(3);
    ASSERT_EQ(d.NumNodi, 2);
    ASSERT_EQ(d.NumAste, 1);
    EXPECT_EQ(d.Asta(1), prima);
    EXPECT_EQ(d.Nodo(2).FondiAstaPri1, 1);
}

TEST(UdfPulizia, PilastriAPiomboEGruppi)
{
    TUdf_Dati d;
    Tipi(d);
    Nodo(d, 0, 0, 0);
    Nodo(d, 5, -3, 300);
    Asta(d, 2, 1, 1, false); // the model orients it downwards
    d.AllineaPilastri();
    EXPECT_FLOAT_EQ(d.Asta(1).NiPosX, -5);
    EXPECT_FLOAT_EQ(d.Asta(1).NiPosY, 3);
    EXPECT_FLOAT_EQ(d.Asta(1).NfPosX, 0);

    d.Unioni.resize(4);
    d.Unioni[0] = {};
    d.Unioni[0].NumGruppo = 2, d.Unioni[0].NumNodo = 7;
    for (int i = 1; i <= 3; ++i)
        d.Unioni[static_cast<std::size_t>(i)].NumGruppo = 3;
    d.Unioni[1].NumNodo = 15, d.Unioni[2].NumNodo = 12, d.Unioni[3].NumNodo = 12;
    EXPECT_EQ(d.CreaElencoNodiDaGruppo(2), "Nodo 7");
    EXPECT_EQ(d.CreaElencoNodiDaGruppo(3), "Nodi 12-15");
}

TEST(UdfSelezione, ColonnaConTraviSulleAliESullAnima)
{
    TUdf_Dati d;
    Tipi(d);
    d.Tipi[3].Ang = 10;
    const int32_t n = Nodo(d, 0, 0, 300);
    Nodo(d, 0, 0, 0);
    Nodo(d, 0, 0, 600);
    Nodo(d, 0, 500, 300);
    Nodo(d, 0, -500, 300);
    Nodo(d, 500, 0, 300);
    Nodo(d, 400, 0, 0);
    Asta(d, n, 3, 2, false);  // upper column first in member order
    Asta(d, 2, n, 1, false);  // lower column
    Asta(d, n, 4, 3, true);   // roll 90: a flange side
    Asta(d, 5, n, 3, true);   // the node is its end: roll 270, angle negated
    Asta(d, n, 6, 3, true);   // roll 0: the web side
    const int32_t ctv = Asta(d, n, 7, 3, true);
    d.Asta(ctv).TipoElemMetallico = 2;
    d.CercAsteNodo(n, d.Selez);
    ASSERT_EQ(d.Selez.Pil.Num, 2);
    ASSERT_EQ(d.Selez.Trv.Num, 3);
    ASSERT_EQ(d.Selez.Ctv.Num, 1);
    EXPECT_EQ(d.Selez.Pil.Elem[1].Num, 2); // the lower one first
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(d.Selez.Pil.Elem[i].Alzo, 90);
        EXPECT_FLOAT_EQ(d.Selez.Pil.Elem[i].Roll, 0);
        EXPECT_FLOAT_EQ(d.Selez.Pil.Elem[i].RotAsse, 90);
    }
    EXPECT_FLOAT_EQ(d.Selez.Trv.Elem[1].Roll, 90);
    EXPECT_FLOAT_EQ(d.Selez.Trv.Elem[1].RotAsse, 10);
    EXPECT_FLOAT_EQ(d.Selez.Trv.Elem[2].Roll, 270);
    EXPECT_FLOAT_EQ(d.Selez.Trv.Elem[2].RotAsse, -10);
    EXPECT_FLOAT_EQ(d.Selez.Trv.Elem[3].Roll, 0);
    EXPECT_FLOAT_EQ(d.Selez.Trv.Elem[3].Alzo, 0);
    // Bracing down to (400, 0, 0): atan(300/400) = 36.87, rounded 37 downwards.
    EXPECT_FLOAT_EQ(d.Selez.Ctv.Elem[1].Alzo, -37);
    EXPECT_FLOAT_EQ(d.Selez.Ctv.Elem[1].Roll, 0);

    // The envelopes at the node: the start's for a member leaving it, the
    // end's for one arriving.
    d.Asta(3).NiSoll.p.N = 500;
    d.Asta(4).NfSoll.n.M13 = -7000;
    d.Asta(4).NiSoll.n.M13 = -1;
    d.CercAsteNodo_ElaboraSollecitazioni(n, false);
    EXPECT_FLOAT_EQ(d.Selez.Trv.Elem[1].Soll.p.N, 500);
    EXPECT_FLOAT_EQ(d.Selez.Trv.Elem[2].Soll.n.M13, -7000);

    uint8_t ala1 = 0, ala2 = 0, ani1 = 0, ani2 = 0;
    EXPECT_TRUE(d.Identifica_Travi_Su_Pilastro(d.CalcolaAngoloPilastro(1), ala1, ala2, ani1, ani2, 1));
    EXPECT_EQ(ala1, 1);
    EXPECT_EQ(ala2, 2);
    EXPECT_EQ(ani1, 3);
    EXPECT_EQ(ani2, 0);
    std::array<uint8_t, 5> slot{};
    // Along the web beam and downwards (elevation -37, 323 as a whole
    // turn): the descending slot, not the rising one.
    TUdf_Dati::IdentificaControventi(3, d.Selez.Trv, d.Selez.Ctv, slot);
    EXPECT_EQ(slot[1], 1);
    EXPECT_EQ(slot[2], 0);
    EXPECT_EQ(slot[0], 1);
    TUdf_Dati::IdentificaControventi(1, d.Selez.Trv, d.Selez.Ctv, slot);
    EXPECT_EQ(slot[0], 0);
    // Four braces at the web beam's end, rising and descending each way:
    // each its own slot, none overwritten (before, the two descending ones
    // took the rising ones' slots and the later of each pair was kept).
    {
        auto trv = d.Selez.Trv;
        TUdf_Dati_SelezElemento ctv{};
        const struct {
            float roll, alzo;
            int slot;
        } casi[] = {{0, 37, 2}, {0, -37, 1}, {180, 37, 3}, {180, -37, 4}};
        ctv.Num = 4;
        for (int i = 0; i < 4; ++i)
            ctv.Elem[i + 1].Roll = casi[i].roll, ctv.Elem[i + 1].Alzo = casi[i].alzo;
        TUdf_Dati::IdentificaControventi(3, trv, ctv, slot);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(slot[static_cast<std::size_t>(casi[i].slot)], i + 1) << casi[i].roll << " " << casi[i].alzo;
        EXPECT_EQ(slot[0], 2); // the first filled of 1 to 4
    }

    // A 21st beam at one node aborts the selection.
    for (int i = 0; i < 18; ++i)
        Asta(d, n, 6, 3, true);
    EXPECT_THROW(d.CercAsteNodo(n, d.Selez), vantor::ERangeError);
}

TEST(UdfSelezione, PredicatiAngolari)
{
    EXPECT_FLOAT_EQ(TUdf_Dati::DiffAngoli(350, 10), 20);
    EXPECT_FALSE(TUdf_Dati::SeRollUguale(350, 10, 20));
    EXPECT_TRUE(TUdf_Dati::SeRollUguale(350, 10, 21));
    EXPECT_TRUE(TUdf_Dati::SeRollOpposto(0, 180, 1));
    EXPECT_FALSE(TUdf_Dati::SeRollOpposto(0, 181, 1));
    EXPECT_TRUE(TUdf_Dati::SeRollOrtho(90, 0, 1));
    EXPECT_TRUE(TUdf_Dati::SeStessaRetta(10, 5, 190, -5));
    EXPECT_FALSE(TUdf_Dati::SeStessaRetta(10, 5, 190, 5));
    EXPECT_TRUE(TUdf_Dati::SeRettaOpposta(30, 20, 30, -20));
    EXPECT_FALSE(TUdf_Dati::SeRettaOpposta(30, 20, 30, 20));
    TUdf_Dati d;
    d.Selez.Trv.Aggiungi({1, 0, 0, {}, false, 0, 5, 0, false});
    d.Selez.Trv.Aggiungi({2, 0, 0, {}, false, 0, 355, 0, false});
    EXPECT_EQ(d.CercaAstaPiuAllineata(0, 60), 1);
    EXPECT_EQ(d.CercaAstaPiuAllineata(0, 60), 2);
    EXPECT_EQ(d.CercaAstaPiuAllineata(0, 60), 0);
    EXPECT_EQ(d.CercaAstaAllineata(-5, 1), 2);
}

} // namespace udf_pulizia
