// The joint registry and the member end pieces on a small steel frame built
// in code: a column 1-2 (HEB, 300 cm), a beam 2-3 (IPE, 500 cm) whose model
// rigid end at node 2 is 15 cm (end code 2). A beam-to-column-flange joint
// registered at node 2 trims the beam, notches and cuts its end and raises
// the column by the joint's 12 cm; deleting it gives every end back the
// value it had before, at this node only. The definition table is checked
// against the rows of the joint kinds, read independently.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/vantor/Errori.h"

using namespace udf;

namespace {

struct TTelaio {
    TUdf_Dati d;
    TTelaio()
    {
        d.Tipi.resize(3);
        d.Tipi[1] = {'M', "HEB 200", 20, 20, 0, 0, 0, 0, 0, 0, 0, 2, 1, {}, {}, {}};
        d.Tipi[2] = {'M', "IPE 300", 15, 30, 0, 0, 0, 0, 0, 0, 0, 2, 1, {}, {}, {}};
        for (const auto& [x, z] : {std::pair{0.0f, 0.0f}, {0.0f, 300.0f}, {500.0f, 300.0f}}) {
            TUdf_Dati_Nodo n;
            n.x = x, n.z = z, n.TipoF = 5;
            d.AggiungiNodo(n);
        }
        TUdf_Dati_Asta c;
        c.Noi = 1, c.Nof = 2, c.Tip = 1;
        d.AggiungiAsta(c);
        TUdf_Dati_Asta t;
        t.Noi = 2, t.Nof = 3, t.Tip = 2, t.ElemTrave = true;
        d.AggiungiAsta(t);
        d.EstremiModello[2] = {15, 0, 2, 2, 0};
        d.ImportaConcioEstremiAsta(2, 0);
    }
};

// A joint registered by hand as a processing routine would: a new entry,
// its slot, its members and its height above the node.
int16_t Registra(TUdf_Dati& d, int32_t nodo, int slot, TEnumUnioni k, float flaHsupD)
{
    const int32_t i = d.AggiungiUnione();
    auto& u = d.Unione(i);
    u = {};
    u.Pres = true, u.NumNodo = nodo, u.EnumUnione = k, u.FlaHsupD = flaHsupD;
    u.NumGruppo = static_cast<int16_t>(++d.NumGruppoUnione);
    u.Pilastri[1].Num = 1;
    u.Travi[1].Num = 2;
    d.Nodo(nodo).VetUnioni[slot] = {static_cast<int16_t>(i), k};
    return static_cast<int16_t>(i);
}

} // namespace

TEST(UdfRegistro, RegistraCancellaEAzzera)
{
    TTelaio f;
    auto& d = f.d;
    EXPECT_FLOAT_EQ(d.Asta(2).ConIn, 15);
    // The beam's far end carries a notch of its own.
    d.AssegnaSagomazione(2, 3, 40, 20, 0, 0);
    const TUdf_Dati_Asta colonna0 = d.Asta(1), trave0 = d.Asta(2);
    const TUdf_Dati_Nodo nodo0 = d.Nodo(2);

    Registra(d, 2, 1, UNI_UdfTM_10, 12);
    d.AssegnaConcio(2, 2, 20);
    d.AssegnaSagomazione(2, 2, 50, 30, 0, 0);
    d.AssegnaRastremazione(2, 2, 100, 60, 60);
    d.AssegnaTaglioV(2, 2, 5, true);
    d.AssegnaTaglioO(2, 2, 8, true);
    d.CalcolaConcioPilastro(2);
    EXPECT_FLOAT_EQ(d.Asta(1).ConFi, -12);
    EXPECT_FLOAT_EQ(d.Asta(2).ConIn, 20);
    EXPECT_FLOAT_EQ(d.Asta(2).NiSagSb, 5);
    EXPECT_FLOAT_EQ(d.Asta(2).NiSagSh, 3);
    EXPECT_FLOAT_EQ(d.Asta(2).NdI_BRastre, 10);
    EXPECT_FLOAT_EQ(d.Asta(2).TagliaInV, 5); // node 2 is the beam's start: no change of sign
    EXPECT_TRUE(d.SeNodoConUnione(2));
    EXPECT_EQ(d.PrimaUnione(2), 1);

    d.CancellaUnioneNodo(2, true);
    EXPECT_EQ(d.Asta(1), colonna0);
    EXPECT_EQ(d.Asta(2), trave0);
    EXPECT_EQ(d.Nodo(2), nodo0);
    EXPECT_FALSE(d.SeNodoConUnione(2));
    EXPECT_FALSE(d.Unione(0).Pres);
    EXPECT_EQ(d.Unione(0).NumGruppo, -1);
    EXPECT_EQ(d.Unione(0).EnumUnione, UNI_none);
    EXPECT_FLOAT_EQ(d.Asta(2).NfSagSb, 4); // the far end keeps its notch

    // Slot 0 is kept unless asked; the node's principal members are reset.
    Registra(d, 2, 0, UNI_UdfTM_04, 0);
    Registra(d, 2, 3, UNI_UdfTM_10, 7);
    d.Nodo(2).FondiAstaPri1 = 2;
    d.CalcolaConcioPilastro(2);
    EXPECT_FLOAT_EQ(d.Asta(1).ConFi, -7);
    d.CancellaUnioneNodo(2, false);
    EXPECT_EQ(d.PrimaUnione(2), 0);
    EXPECT_EQ(d.Nodo(2).FondiAstaPri1, 0);
    EXPECT_FLOAT_EQ(d.Asta(1).ConFi, 0);

    // "Azzera Unioni": every slot free, every end back to the model's with
    // no cut, notch or taper; the group numbers start again.
    d.AssegnaTaglioO(2, 3, 30, false);
    d.NumGruppoUnione = -1;
    for (int32_t i = 1; i <= d.NumNodi; ++i)
        d.AzzeraUnioneNodo(i);
    for (int32_t i = 1; i <= d.NumAste; ++i)
        d.AzzeraUnioneAsta(i);
    d.AzzeraVettoriUnioni();
    EXPECT_TRUE(d.Unioni.empty());
    EXPECT_EQ(d.PrimaUnione(2), -1);
    EXPECT_FLOAT_EQ(d.Asta(2).ConIn, 15);
    EXPECT_FLOAT_EQ(d.Asta(2).TagliaFiO, 0);
    EXPECT_FLOAT_EQ(d.Asta(2).NfSagSb, 0);
}

TEST(UdfRegistro, VociRiusateESlot)
{
    TTelaio f;
    auto& d = f.d;
    EXPECT_EQ(d.AggiungiUnione(), 0);
    d.Unioni.clear();
    for (int i = 0; i < 5; ++i)
        Registra(d, 3, 5 + i, UNI_UdfTM_08, 0);
    int16_t i2 = 2;
    d.CancellaUnione(3, i2);
    EXPECT_EQ(i2, -1);
    EXPECT_EQ(d.AggiungiUnione(), 2);
    d.Unione(2).Pres = true;
    EXPECT_EQ(d.AggiungiUnione(), 5);
    // Deleting a group's joints leaves the group count as it was.
    EXPECT_EQ(d.NumGruppoUnione, 4);
    int16_t meno = -1;
    d.CancellaUnione(3, meno); // a negative index does nothing
    EXPECT_EQ(meno, -1);

    d.AzzeraUnioneNodo(1);
    d.Nodo(1).VetUnioni[3] = {0, UNI_UdfTM_12};
    d.Nodo(1).VetUnioni[7] = {1, UNI_UdfTM_12};
    EXPECT_EQ(d.PrimaUnione(1), 3);
    EXPECT_THROW(d.Nodo(1).VetUnioni[13], vantor::ERangeError);
    EXPECT_THROW(d.Nodo(4), vantor::ERangeError);
    EXPECT_THROW(d.Unione(99), vantor::ERangeError);

    EXPECT_TRUE(TUdf_Dati::ConfrontaUnione(UNI_UdfTM_08, {UNI_UdfTM_08, UNI_UdfTM_09}));
    EXPECT_FALSE(TUdf_Dati::ConfrontaUnione(UNI_UdfTM_08, {}));
    const struct {
        int32_t n;
        char c;
        uint8_t k;
        const char* atteso;
    } testi[] = {{42, '0', 5, "00042"}, {123456, '0', 5, "123456"}, {-5, '0', 3, "0-5"}, {7, ' ', 0, "7"}};
    for (const auto& t : testi)
        EXPECT_EQ(TUdf_Dati::TrasformaNumeroInStringPerSort(t.n, t.c, t.k), t.atteso);
}

TEST(UdfRegistro, ConciTagliEConcioPilastro)
{
    TTelaio f;
    auto& d = f.d;
    // The larger end piece in absolute value wins, with its sign.
    const struct {
        float prima, nuovo, atteso;
    } modifiche[] = {{5, -12, -12}, {5, -3, 5}, {-12, 5, -12}};
    for (const auto& m : modifiche) {
        d.AssegnaConcio(2, 3, m.prima);
        d.ModificaConcio(2, 3, m.nuovo);
        EXPECT_FLOAT_EQ(d.Asta(2).ConFi, m.atteso) << m.prima << " " << m.nuovo;
    }
    // At the member's end node the sign changes when asked.
    d.AssegnaTaglioV(2, 3, 6, true);
    EXPECT_FLOAT_EQ(d.Asta(2).TagliaFiV, -6);
    d.AssegnaTaglioV(2, 3, 6, false);
    EXPECT_FLOAT_EQ(d.Asta(2).TagliaFiV, 6);
    // Members 0 and beyond the count are passed over.
    d.AssegnaConcio(0, 2, 9);
    d.AssegnaConcio(3, 2, 9);
    EXPECT_FLOAT_EQ(d.SfasamentoEstremoAsta(5, 2), 0);
    d.CancellaConcio(2, 3, true);
    EXPECT_FLOAT_EQ(d.Asta(2).ConFi, 0);

    // A beam on a concrete column by a plate 20 cm from the node, at 10
    // degrees, the beam's start 5 cm below: hand values in mm,
    // tan(a)·200 − 5/cos(a)·10 + 15 and 200/cos(a).
    d.Asta(2).NiPosZ = 5;
    float cp = 0, ct = 0;
    d.CalcolaConciAsteNodo(2, 20, 15, 10, cp, ct);
    EXPECT_NEAR(cp, -0.50593, 1e-4);
    EXPECT_NEAR(ct, 203.0853, 1e-3);

    // Two members that are not beams at one node: no column end piece.
    TUdf_Dati_Asta brace;
    brace.Noi = 2, brace.Nof = 3, brace.Tip = 1, brace.TipoElemMetallico = 2;
    d.AggiungiAsta(brace);
    Registra(d, 2, 1, UNI_UdfTM_10, 12);
    d.CalcolaConcioPilastro(2);
    EXPECT_FLOAT_EQ(d.Asta(1).ConFi, 0);
    // A kind that is not on a column face leaves the column alone.
    d.Asta(3).AstaSost = true;
    d.Nodo(2).VetUnioni[1].Tipo = UNI_UdfTM_07;
    d.CalcolaConcioPilastro(2);
    EXPECT_FLOAT_EQ(d.Asta(1).ConFi, 0);
}

TEST(UdfRegistro, SelezioneOltreVentiMembri)
{
    TUdf_Dati_SelezElemento l;
    for (int i = 1; i <= MaxSelez; ++i)
        l.Aggiungi({i, 0, 0, {}, false, 0, 0, 0, false});
    EXPECT_EQ(l.Num, 20);
    EXPECT_EQ(l.Elem[20].Num, 20);
    EXPECT_THROW(l.Aggiungi({}), vantor::ERangeError);
    EXPECT_EQ(l.Num, 20);
}

TEST(UdfRegistro, TabellaDeiTipiDiUnione)
{
    int definiti = 0, suColonna = 0, ceLe = 0;
    for (int k = 0; k < NumTipiUnione; ++k) {
        const auto& r = DefUnione(static_cast<TEnumUnioni>(k));
        definiti += r.Numero > 0;
        suColonna += r.SuColonna;
        ceLe += r.FlagCeLe;
        if (r.Famiglia == 1 && r.Numero > 0) {
            EXPECT_EQ(r.CasoProgettista, r.Numero) << k;
        }
    }
    // 37 TM, 8 CE, 26 LE and 3 TU kinds are defined; the column-face kinds
    // and the CE and LE kinds counted from the rows.
    EXPECT_EQ(definiti, 74);
    EXPECT_EQ(suColonna, 21 + 8);
    EXPECT_EQ(ceLe, 8 + 26);
    const struct {
        TEnumUnioni k;
        uint8_t famiglia, numero, caso;
        const char* disegno;
        const char* descrizione;
    } righe[] = {
        {UNI_none, 0, 0, 0, "", "Nessuna unione"},
        {UNI_UdfTM_07, 1, 7, 7, "udf_tm_c07.bmp", "Trave Trave Flangia"},
        {UNI_UdfTM_38, 1, 0, 0, "", ""},
        {UNI_UdfCE_05, 2, 5, 1, "udfce_05.bmp", "Arcareccio Saldatura per sovrapposizione"},
        {UNI_UdfCE_09, 2, 0, 0, "", ""},
        {UNI_UdfLE_26, 3, 26, 5, "udfle_26.bmp", "Trave Colonna Inserto"},
        {UNI_UdfTU_01, 4, 1, 13, "udftu_01.bmp", "Piastra di base"},
        {UNI_UdfTU_39, 4, 0, 0, "", ""},
    };
    for (const auto& r : righe) {
        const auto& d = DefUnione(r.k);
        EXPECT_EQ(d.Famiglia, r.famiglia) << r.descrizione;
        EXPECT_EQ(d.Numero, r.numero) << r.descrizione;
        EXPECT_EQ(d.CasoProgettista, r.caso) << r.descrizione;
        EXPECT_EQ(d.Disegno, r.disegno);
        EXPECT_EQ(d.Descrizione, r.descrizione);
    }
    EXPECT_TRUE(DefUnione(UNI_UdfTM_18).EntrambiLati && DefUnione(UNI_UdfTM_18).SuColonna &&
                DefUnione(UNI_UdfTM_18).ConControvento);
    EXPECT_TRUE(DefUnione(UNI_UdfLE_06).InTesta);
    EXPECT_EQ(SiglaFamiglia(3), "LE");
    EXPECT_THROW(SiglaFamiglia(5), vantor::ERangeError);
}

TEST(UdfRegistro, ConcioDiTestaLasciaQuelloDiBase)
{
    // The column 1-2 carries the base plate's 1 cm end piece at its foot
    // (node 1); a joint on its head (node 2) sets the head's end piece and
    // leaves the foot's as it was.
    TTelaio t;
    auto& d = t.d;
    d.Asta(1).ConIn = 1.0f;
    Registra(d, 2, 1, UNI_UdfTM_10, 12);
    d.CalcolaConcioPilastro(2);
    EXPECT_FLOAT_EQ(d.Asta(1).ConFi, -12);
    EXPECT_FLOAT_EQ(d.Asta(1).ConIn, 1.0f);
    // Restoring the head only still leaves the foot.
    d.CancellaConcio(1, 2, false);
    EXPECT_FLOAT_EQ(d.Asta(1).ConFi, 0);
    EXPECT_FLOAT_EQ(d.Asta(1).ConIn, 1.0f);
}
