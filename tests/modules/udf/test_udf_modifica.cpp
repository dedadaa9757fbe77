// The tools on the joint model's geometry and the gusset search, on small
// frames built in code; expected values by hand from the frames:
// - a node added on a 600 cm beam only strictly inside it, typed with a point;
// - beams shifted half their height below their nodes (−15 for an IPE 300,
//   the sign flipped for a section turned past 90, 0 for a lattice member, a
//   purlin raised by its half height); a bracing member leaving a column
//   along a lowered steel beam follows the beam's shift at that node;
// - a node joining two bracing members only sits at half the lower far-end
//   offset of the pair on its line;
// - a beam of a continuous line may not be lowered when the line's end
//   carries a joint;
// - the gusset of a steel joint with bracing, at its node and along a line
//   of bracing members, a coupled section's gap fixing the one between.
#include <gtest/gtest.h>

#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

using namespace udf;

namespace udf_modifica {

TUdf_Dati_DimenTipo Sezione(float b, float h, float ang = 0, uint8_t comp = 0, float dist = 0)
{
    TUdf_Dati_DimenTipo t;
    t.Forma = 'M', t.B = b, t.H = h, t.Ang = ang, t.Mater = 2, t.NumSezComp = comp, t.Dist = dist;
    return t;
}

int32_t Nodo(TUdf_Dati& d, float x, float y, float z)
{
    TUdf_Dati_Nodo n;
    n.x = x, n.Y = y, n.z = z, n.TipoF = 5;
    return d.AggiungiNodo(n);
}

int32_t Asta(TUdf_Dati& d, int32_t i, int32_t f, int32_t tip, bool trave, uint8_t ruolo = 0)
{
    TUdf_Dati_Asta a;
    a.Noi = i, a.Nof = f, a.Tip = tip, a.ElemTrave = trave, a.TipoElemMetallico = ruolo;
    return d.AggiungiAsta(a);
}

struct TDialoghi {
    vantor::TDialoghiScriptati* s;
    std::unique_ptr<vantor::Dialoghi> prima;
    TDialoghi()
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        s = d.get();
        prima = vantor::InstallaDialoghi(std::move(d));
    }
    ~TDialoghi() { vantor::InstallaDialoghi(std::move(prima)); }
};

TEST(UdfModifica, AggiungiNodoSoloDentroLAsta)
{
    TUdf_Dati d;
    d.Tipi = {{}, Sezione(15, 30)};
    Nodo(d, 0, 0, 300);
    Nodo(d, 600, 0, 300);
    Asta(d, 1, 2, 1, true);
    TDialoghi dl;
    const struct {
        std::optional<std::string> risposta;
        bool errata;
    } rifiutate[] = {{"0", true}, {"600", true}, {"-3", true}, {"2,5", true}, {"abc", true}, {std::nullopt, false}};
    for (const auto& r : rifiutate) {
        dl.s->mostrati.clear();
        dl.s->testi = {r.risposta};
        d.Aggiungi_Nodo(1);
        EXPECT_EQ(d.NumNodi, 2) << r.risposta.value_or("annullata");
        EXPECT_EQ(dl.s->HaMostrato("Distanza errata"), r.errata) << r.risposta.value_or("annullata");
    }
    EXPECT_FALSE(d.FlagModifiche);
    dl.s->testi = {"150.5"};
    d.Aggiungi_Nodo(1);
    ASSERT_EQ(d.NumNodi, 3);
    EXPECT_FLOAT_EQ(d.Nodo(3).x, 150.5f);
    EXPECT_TRUE(d.FlagModifiche);
}

TEST(UdfModifica, TraviAllineateEControventiAlSeguito)
{
    TUdf_Dati d;
    // 1 IPE 300, 2 the same turned by 180, 3 a purlin of 12 cm, 4 an angle for bracing.
    d.Tipi = {{}, Sezione(15, 30), Sezione(15, 30, 180), Sezione(6, 12), Sezione(6, 6)};
    const int32_t c = Nodo(d, 0, 0, 300);
    Nodo(d, 0, 0, 0);
    Nodo(d, 500, 0, 300);
    Nodo(d, 500, 0, 0);
    Nodo(d, 0, 500, 300);
    Asta(d, 2, c, 1, false);               // 1 column
    const int32_t t = Asta(d, c, 3, 1, true);  // 2 beam along x
    const int32_t v = Asta(d, c, 4, 4, true, 2); // 3 bracing down along x
    const int32_t r = Asta(d, 3, 5, 2, true);  // 4 turned beam
    const int32_t tr = Asta(d, 3, 4, 1, true, 3); // 5 lattice member
    const int32_t ar = Asta(d, 5, 3, 3, true, 1); // 6 purlin
    d.AllineaTravi();
    EXPECT_FLOAT_EQ(d.Asta(t).SpoZ, 15);
    EXPECT_FLOAT_EQ(d.Asta(r).SpoZ, -15);
    EXPECT_FLOAT_EQ(d.Asta(tr).SpoZ, 0);
    EXPECT_FLOAT_EQ(d.Asta(ar).SpoZ, -6);
    // The bracing leaves the column's node along the beam: its end there
    // follows the beam's axis, cos(0)·15 − 0 below the node; its lower end,
    // at a node of bracing alone, sits at half of that: (0 + (−15)) / 2.
    EXPECT_FLOAT_EQ(d.Asta(v).NiPosZ, -15);
    EXPECT_FLOAT_EQ(d.Asta(v).NfPosZ, -7.5);
    EXPECT_FLOAT_EQ(d.Nodo(4).SpoZ, -7.5);
}

TEST(UdfModifica, NodoDiSoliControventi)
{
    TUdf_Dati d;
    d.Tipi = {{}, Sezione(6, 6)};
    const int32_t n = Nodo(d, 0, 0, 300);
    Nodo(d, 400, 0, 0);
    Nodo(d, -400, 0, 0);
    const int32_t a = Asta(d, n, 2, 1, true, 2);
    const int32_t b = Asta(d, 3, n, 1, true, 2);
    d.Asta(a).NfPosZ = -10; // far end of the first
    d.Asta(b).NiPosZ = -4;  // far end of the second
    d.Sposta_Nodo_con_solo_controventi();
    // (min(v1, v4) + min(v2, v3)) / 2 with v1 = v4 = 0 (empty), v2 = −10, v3 = −4.
    EXPECT_FLOAT_EQ(d.Nodo(n).SpoZ, -5);
    EXPECT_FLOAT_EQ(d.Asta(a).NiPosZ, -5);
    EXPECT_FLOAT_EQ(d.Asta(b).NfPosZ, -5);
}

TEST(UdfModifica, AbbassareUnaTraveDiUnaLineaUnita)
{
    TUdf_Dati d;
    d.Tipi = {{}, Sezione(15, 30)};
    for (int i = 0; i < 4; ++i)
        Nodo(d, 500.0f * static_cast<float>(i), 0, 300);
    for (int i = 1; i <= 3; ++i)
        d.Asta(Asta(d, i, i + 1, 1, true)).Gruppo = 7;
    TDialoghi dl;
    EXPECT_TRUE(d.PossibileAbbassareAsta(2));
    d.Unioni.resize(1);
    d.Unioni[0].Pres = true, d.Unioni[0].NumNodo = 4, d.Unioni[0].EnumUnione = UNI_UdfTM_07;
    d.Nodo(4).VetUnioni[1] = {0, UNI_UdfTM_07};
    EXPECT_FALSE(d.PossibileAbbassareAsta(2));
    EXPECT_TRUE(dl.s->HaMostrato("Nodo 4 già unito"));
}

TEST(UdfModifica, SpessoreDelFazzoletto)
{
    // Bracing members 1-2, 2-3, 3-4 in a line; a steel joint at node 3 holds
    // member 3 with a 15 mm gusset, in slot 3.
    const struct {
        const char* caso;
        uint8_t comp;
        float dist;
        float atteso;
    } casi[] = {{"profilo semplice", 0, 0, 15}, {"accoppiato, luce 20", 1, 20, 20}, {"accoppiato, luce 10", 1, 10, 15}};
    for (const auto& c : casi) {
        TUdf_Dati d;
        d.Tipi = {{}, Sezione(6, 6), Sezione(6, 6, 0, c.comp, c.dist)};
        for (int i = 0; i < 4; ++i)
            Nodo(d, 300.0f * static_cast<float>(i), 0, 300);
        Asta(d, 1, 2, 1, true, 2);
        Asta(d, 2, 3, 2, true, 2);
        const int32_t m3 = Asta(d, 3, 4, 1, true, 2);
        d.Unioni.resize(1);
        auto& u = d.Unioni[0];
        u.Pres = true, u.NumNodo = 3, u.EnumUnione = UNI_UdfTM_20, u.IndUnione = 0;
        u.Ctv[1].Num = m3;
        d.UnioniUdf.resize(1);
        d.UnioniUdf[0].Pres = true;
        d.UnioniUdf[0].Dati.SetControventoPresente(1, true);
        d.UnioniUdf[0].Dati.SetFazzoletto(15);
        d.Nodo(3).VetUnioni[3] = {0, UNI_UdfTM_20};
        EXPECT_FLOAT_EQ(d.CercaSpessoreFazzolettoAsta(m3, 3, 0), 15) << c.caso;
        EXPECT_FLOAT_EQ(d.CercaSpessoreFazzolettoAsta(m3, 3, 4), 15) << c.caso; // slots 4 and 3
        EXPECT_FLOAT_EQ(d.CercaSpessoreFazzolettoAsta(m3, 3, 1), 0) << c.caso;  // slots 1 and 2
        EXPECT_FLOAT_EQ(d.CercaSpessoreFazzolettoAsta(1, 3, 0), 0) << c.caso;   // another member
        EXPECT_THROW(d.CercaSpessoreFazzolettoAsta(m3, 3, 5), vantor::ERangeError);
        std::vector<bool> visti(static_cast<std::size_t>(d.NumNodi) + 1, false);
        int32_t contatore = 0;
        EXPECT_FLOAT_EQ(d.CercaSpessoreFazzolettoNodiCollegati(1, 1, 0, visti, contatore), c.atteso) << c.caso;
        EXPECT_EQ(contatore, 3) << c.caso;
    }
}

} // namespace udf_modifica
