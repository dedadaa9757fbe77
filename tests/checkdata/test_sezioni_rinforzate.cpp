// Strengthened sections of existing members: equivalent bars of FRP sheets
// and jackets by position, and the confined concrete of a steel jacket
// worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

void Singolo(TRinforzoAsta& r, std::size_t off, float v) { std::memcpy(r.B.data() + off, &v, 4); }
void Zona(TRinforzoAsta& r, std::size_t o, float estensione, int32_t n, float larghezza, uint8_t strati, float spessore)
{
    r.B[o] = 1;
    Singolo(r, o + 1, estensione);
    std::memcpy(r.B.data() + o + 5, &n, 4);
    Singolo(r, o + 9, larghezza);
    r.B[o + 13] = strati;
    Singolo(r, o + 14, spessore);
}
void Striscia(TRinforzoAsta& r, std::size_t o, float estensione, uint8_t strati, float spessore)
{
    r.B[o] = 1;
    Singolo(r, o + 1, estensione);
    r.B[o + 5] = strati;
    Singolo(r, o + 6, spessore);
}
TInfoTipoTrave Sezione(float b, float h)
{
    TInfoTipoTrave s;
    s.Valori[0] = b;
    s.Valori[2] = h;
    s.Valori[4] = b;
    return s;
}

} // namespace

TEST(SezioniRinforzate, CalcestruzzoConfinato)
{
    // 30 x 30 cm, continuous 2 mm jacket, sharp corners: alpha_n = 1/3,
    // rho_s = 2 (300 + 300) 2 / 300² = 0.026667, fy/fc = 2750/200.
    float fcc = 0, ecu = 0;
    CalcolaCalcestruzzoConfinatoCAM(true, 0, fcc, 30, 30, 40, 2, 300, 50, 0, 0, 200, 2750, ecu);
    const double k = (1.0 / 3) * (2.0 * 600 * 2 / 90000) * 2750 / 200; // 0.122222
    EXPECT_NEAR(fcc, 200 * (1 + 3.7 * std::pow(0.5 * k, 0.86)), 1e-3);
    EXPECT_NEAR(fcc, 266.8798, 1e-3); // evaluated independently in Python
    EXPECT_NEAR(ecu, 34.5556, 1e-3);
    // No steel: the concrete's own strength and 4 per mille.
    CalcolaCalcestruzzoConfinatoCAM(true, 0, fcc, 30, 30, 40, 0, 300, 50, 0, 0, 200, 2750, ecu);
    EXPECT_FLOAT_EQ(fcc, 200);
    EXPECT_FLOAT_EQ(ecu, 4);
    // Separate bands (riferimenti/calcestruzzo_confinato_cam.py): five of
    // 40 mm over 1500 mm, pitch 365 mm, clear gap 325 mm.
    EXPECT_TRUE(CalcolaCalcestruzzoConfinatoCAM(false, 5, fcc, 30, 30, 40, 2, 300, 50, 0, 0, 200, 2750, ecu));
    EXPECT_NEAR(fcc, 202.6105, 1e-3);
    EXPECT_NEAR(ecu, 4.703429, 1e-4);
    // Three bands leave a clear gap of 690 mm, beyond twice a side: no arch,
    // no confinement (the 30 x 60 section gave NaN from a negative factor).
    for (const double h : {30.0, 60.0}) {
        SCOPED_TRACE(h);
        EXPECT_FALSE(CalcolaCalcestruzzoConfinatoCAM(false, 3, fcc, 30, h, 40, 2, 300, 50, 0, 0, 200, 2750, ecu));
        EXPECT_FLOAT_EQ(fcc, 200);
        EXPECT_FLOAT_EQ(ecu, 4);
    }
    // A single band (or none) has no pitch: the plain concrete, the strain
    // the caller holds left as it is, no error.
    for (const int n : {0, 1}) {
        fcc = 0;
        ecu = 3.5f;
        EXPECT_FALSE(CalcolaCalcestruzzoConfinatoCAM(false, n, fcc, 30, 30, 40, 2, 300, 50, 0, 0, 200, 2750, ecu));
        EXPECT_FLOAT_EQ(fcc, 200);
        EXPECT_FLOAT_EQ(ecu, 3.5f);
    }
    EXPECT_DOUBLE_EQ(PendenzaRamoConfinato(266.0, 200.0, 33.0), 66.0 / 0.033);
}

TEST(SezioniRinforzate, TraveFrp)
{
    TRinforzoAsta r;
    r.B[6] = 3;
    r.B[7] = 4; // end wraps on both faces
    Zona(r, 8, 20, 1, 30, 2, 0.165f);
    Singolo(r, 260, 10); // top strips 10 cm wide
    Striscia(r, 264 + 110, 40, 1, 1.2f); // middle, 30..70
    Striscia(r, 264 + 220, 25, 1, 1.0f); // end, 75..100
    const auto s = Sezione(30, 50);
    TSezioneRinforzataTrave o;
    TBarreEquivalentiRinforzo b;
    CalcolaSezioneRinforzataTrave(r, 10, s, 250, 3.5, o, b);
    ASSERT_EQ(b.Num, 2); // the start wrap on both faces
    EXPECT_NEAR(b.Barre[0].valore, 2 * 0.165 * 30 / 10, 1e-6);
    EXPECT_EQ(b.Barre[0].y, 25);
    EXPECT_EQ(b.Barre[1].y, -25);
    EXPECT_NEAR(o.SommaSup, 0.99, 1e-6);
    EXPECT_NEAR(o.SommaInf, 0.99, 1e-6);
    EXPECT_EQ(o.InizioMin, 0);
    EXPECT_EQ(o.FineMax, 20);
    EXPECT_EQ(o.StratiSup, 2);
    EXPECT_EQ(o.Resistenza, 250);
    EXPECT_FLOAT_EQ(o.DeformazioneUltima, 0.0035f);

    CalcolaSezioneRinforzataTrave(r, 50, s, 250, 3.5, o, b);
    ASSERT_EQ(b.Num, 1); // the middle strip only
    EXPECT_NEAR(o.SommaSup, 1.2, 1e-6);
    EXPECT_EQ(o.SommaInf, 0);
    EXPECT_EQ(o.InizioMin, 30);
    EXPECT_EQ(o.FineMax, 70);

    CalcolaSezioneRinforzataTrave(r, 80, s, 250, 3.5, o, b);
    ASSERT_EQ(b.Num, 1);
    EXPECT_EQ(o.InizioMin, 75);
    EXPECT_EQ(o.FineMax, 100);

    r.B[4] = 1; // separate bands: the wraps act in shear only
    CalcolaSezioneRinforzataTrave(r, 10, s, 250, 3.5, o, b);
    EXPECT_EQ(b.Num, 0);
    EXPECT_EQ(o.InizioMin, 100);
    EXPECT_EQ(o.FineMax, 0);
}

TEST(SezioniRinforzate, PilastroIncamiciato)
{
    TRinforzoAsta r;
    r.B[6] = 1;
    r.B[374] = 1;       // corner angles
    Singolo(r, 383, 5); // leg 5 cm
    r.B[387] = 1;
    Singolo(r, 388, 8); // 8 mm
    Zona(r, 8, 30, 1, 0, 1, 0.5f);
    const auto s = Sezione(40, 60);
    TSezioneRinforzataPilastro o;
    TBarreEquivalentiRinforzo b;
    CalcolaSezioneRinforzataPilastro(r, false, 10, s, false, 200, 3.5, 2750, 280, o, b);
    ASSERT_EQ(b.Num, 8);
    EXPECT_FLOAT_EQ(b.Barre[0].valore, 8); // 1 x 8 x 5 x 2 / 10
    EXPECT_EQ(b.Barre[0].x, -20);
    EXPECT_EQ(b.Barre[0].y, -30);
    EXPECT_FLOAT_EQ(b.Barre[4].valore, 2); // 1 x 0.5 x 40 / 10 on the faces at y = +-h/2
    EXPECT_FLOAT_EQ(b.Barre[6].valore, 3); // 1 x 0.5 x 60 / 10
    EXPECT_FLOAT_EQ(o.Somma, 42);
    // Below the start zone only the angles act.
    o = {};
    CalcolaSezioneRinforzataPilastro(r, false, 50, s, false, 200, 3.5, 2750, 280, o, b);
    EXPECT_EQ(b.Num, 4);

    // A steel jacket (kind 2 with the switch) at its zone: confined concrete
    // and the four mid-side bars.
    r.B[6] = 2;
    Zona(r, 8, 30, 3, 4, 1, 2.0f);
    o = {};
    CalcolaSezioneRinforzataPilastro(r, true, 10, s, true, 200, 3.5, 2750, 280, o, b);
    EXPECT_EQ(b.Num, 4);
    EXPECT_GT(o.Resistenza, 200);
    EXPECT_NEAR(o.Pendenza, PendenzaRamoConfinato(o.Resistenza, 200, o.DeformazioneUltima * 1000), 1e-2);
    // Beyond every zone nothing acts and the concrete is the plain one.
    o = {};
    CalcolaSezioneRinforzataPilastro(r, true, 50, s, true, 200, 3.5, 2750, 280, o, b);
    EXPECT_EQ(b.Num, 0);
    EXPECT_EQ(o.Resistenza, 200);
}
