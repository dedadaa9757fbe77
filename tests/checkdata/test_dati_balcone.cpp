// The balcony's check entry and the scheme's data built from it.
#include <gtest/gtest.h>

#include "checkdata/drawing/UDatiBalcone.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

// The balcony's check values are written into the floor's raw record and read back, then turned
// into the drawing scheme that the second test checks field by field. The scheme depends on the
// balcony's kind, on which side has stubs and on the floor type's thickness.
TEST(DatiBalcone, VoceDiVerificaAiSuoiOffset)
{
    TDatiVerBalcone v;
    v.Cop_Da_Dan = 2.5f, v.f1 = 12, v.num_FerriLongSup = 7, v.num_MonconeSx = 3, v.lung_MonconeSx = 80;
    v.num_MonconeDx = 4, v.lung_MonconeDx = 95, v.dfp_Sx = 1, v.dfp_Dx = 2, v.dfsp_Sx = 3, v.dfsp_Dx = 4;
    v.num_ArmTras = 5, v.fi_ArmTras = 8, v.PassoMolloniBal_CA = 40, v.PassoMoncBal_CA = 30;
    TDatiVerSolaio d;
    v.Scrivi(d);
    EXPECT_EQ(TDatiVerBalcone::Leggi(d), v);
    // The round trip alone would still pass if Scrivi and Leggi moved a field together; these
    // reads pin the byte positions themselves.
    EXPECT_EQ(d.Get<float>(0), 2.5f);
    EXPECT_EQ(d.Get<int16_t>(6), 7);
    EXPECT_EQ(d.Get<float>(16), 95.0f);
    EXPECT_EQ(d.Get<int16_t>(38), 8);
    EXPECT_EQ(d.Get<float>(44), 30.0f);
    static_assert(TDatiVerBalcone::Off::Fine <= TDatiVerSolaio::Dimensione);
}

TEST(DatiBalcone, SchemaDallaVoce)
{
    TBalcone b;
    b.NumSchema = 3, b.NumApp = 12, b.Piano = 2, b.NumAppIndVer = 9;
    b.appoggio.Z = 640.5f;
    b.sbalzo.Luce = 150;
    nubrel::TSolaio tipo;
    tipo.Spessore = 20;
    TDatiVerBalcone v;
    v.Cop_Da_Dan = 2, v.f1 = 10, v.num_FerriLongSup = 6, v.num_MonconeSx = 3, v.lung_MonconeSx = 70;
    v.num_ArmTras = 4, v.fi_ArmTras = 8;
    struct Caso { uint8_t tipo; int sup, inf; float lung; };
    // With the same v throughout, kinds 0 and 9 take 6 top bars from num_FerriLongSup and 3 bottom
    // ones from num_MonconeSx, while 2 and 3 get none.
    for (const Caso c : {Caso{0, 6, 3, 0}, Caso{9, 6, 3, 0}, Caso{2, 0, 0, 0}, Caso{3, 0, 0, 0}}) {
        b.TipoSolaio = c.tipo;
        const auto s = SchemaBalconeDaVerifica(b, v, tipo, 30, 50);
        EXPECT_EQ(s.Superiori.Numero, c.sup) << int(c.tipo);
        EXPECT_EQ(s.Inferiori.Numero, c.inf) << int(c.tipo);
        EXPECT_EQ(s.Inferiori.Lunghezza, c.lung) << int(c.tipo);
        // The left stubs run back into the floor: the second length.
        EXPECT_EQ(s.Inferiori.Lunghezza2, c.inf > 0 ? 70 : 0) << int(c.tipo);
        EXPECT_EQ(s.Lc, 150);
        // A kind outside the table is drawn 24 cm thick.
        EXPECT_EQ(s.ts, c.tipo == 3 ? 24 : 20) << int(c.tipo);
        EXPECT_EQ(s.LivelloStampato, 640); // halves to even
        EXPECT_EQ(s.NumArmTras, 4);
    }
    // Stubs on the right win over those on the left.
    b.TipoSolaio = 1;
    // The left values, 3 stubs of 70, stay set, so a zero Lunghezza2 shows that they are dropped,
    // not added.
    v.num_MonconeDx = 5, v.lung_MonconeDx = 90;
    auto s = SchemaBalconeDaVerifica(b, v, tipo, 30, 50);
    EXPECT_EQ(s.Inferiori.Numero, 5);
    EXPECT_EQ(s.Inferiori.Lunghezza, 90);
    EXPECT_EQ(s.Inferiori.Lunghezza2, 0);
    EXPECT_EQ(s.Inferiori.Diametro, 10);
    // A zero thickness falls back to 24 cm even for kind 1.
    tipo.Spessore = 0;
    EXPECT_EQ(SchemaBalconeDaVerifica(b, v, tipo, 30, 50).tt, 24);
    // The call above returned with the same other inputs, so the negative count alone causes the
    // throw.
    v.num_ArmTras = -1;
    EXPECT_THROW(SchemaBalconeDaVerifica(b, v, tipo, 30, 50), vantor::EMovra);
}
