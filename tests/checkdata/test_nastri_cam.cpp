// Steel-strap strengthening: equivalent bars of straps, plates and
// connectors, and the strengthened beam and column sections.
#include <gtest/gtest.h>

#include <cstring>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

using namespace checkdata;

namespace {
void Singolo(TRinforzoAsta& r, std::size_t off, float v) { std::memcpy(r.B.data() + off, &v, 4); }
void Intero(TRinforzoAsta& r, std::size_t off, int32_t v) { std::memcpy(r.B.data() + off, &v, 4); }
// A strap zone: 4 straps 5 cm wide, 2 wraps of 1.5 mm, ftk 5000, fyk 3500.
void Zona(TRinforzoAsta& r, std::size_t z, float estensione)
{
    r.B[z] = 1;
    Singolo(r, z + 1, estensione);
    Intero(r, z + 5, 4);
    Singolo(r, z + 9, 5);
    r.B[z + 13] = 2;
    Singolo(r, z + 14, 1.5f);
    r.B[z + 18] = 100;
    Singolo(r, z + 19, 5000);
    Singolo(r, z + 23, 3500);
}
} // namespace

TEST(NastriCAM, BarreEquivalentiDeiDispositivi)
{
    // Side devices, no bars, u1 = 10 and m1/γ = 20: three points of 20/3 on
    // face 1; with m1/γ = 19: two points of 10.
    TBarreEquivalentiRinforzo l;
    float F1 = 0, F2 = 0;
    AggiungiBarreEquivalentiRinforzo(false, true, false, {5, 1, 1}, {0, 0, 0}, 20, 0, 30, 50, 1, 1, false, 0, 0, 0,
                                     0, F2, F1, l);
    ASSERT_EQ(l.Num, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(l.Barre[i].valore, 20.0 / 3.0, 1e-5);
        EXPECT_FLOAT_EQ(l.Barre[i].y, -25.0f);
    }
    EXPECT_FLOAT_EQ(l.Barre[0].x, -10.0f);
    EXPECT_FLOAT_EQ(l.Barre[1].x, 10.0f);
    EXPECT_FLOAT_EQ(l.Barre[2].x, 0.0f);
    EXPECT_FLOAT_EQ(F1, 20.0f);
    EXPECT_FLOAT_EQ(F2, 0.0f);
    AggiungiBarreEquivalentiRinforzo(false, true, false, {5, 1, 1}, {0, 0, 0}, 19, 0, 30, 50, 1, 1, false, 0, 0, 0,
                                     0, F2, F1, l);
    ASSERT_EQ(l.Num, 2);
    EXPECT_FLOAT_EQ(l.Barre[0].valore, 10.0f);
    EXPECT_FLOAT_EQ(l.Barre[1].x, 15.0f);
    EXPECT_FLOAT_EQ(F1, 20.0f);
    // With connectors: each end point carries min(connectors, plate).
    // 2 Ø12 with γ 1: 2 × 3.14 × 144 / 400 × 4500 / 1.15 = 8847.3.
    AggiungiBarreEquivalentiRinforzo(true, true, false, {5, 1, 1000}, {0, 0, 0}, 0, 0, 30, 50, 1, 1, true, 0, 0, 2,
                                     12, F2, F1, l);
    ASSERT_EQ(l.Num, 2);
    EXPECT_NEAR(l.Barre[0].valore, 2 * 3.14 * 144 / 400 * 4500 / 1.15, 0.05);
    EXPECT_FLOAT_EQ(l.Barre[0].x, 0.0f); // corner origin
    EXPECT_FLOAT_EQ(l.Barre[0].y, 0.0f);
}

TEST(NastriCAM, SpigoliDellaColonna)
{
    // Corner plates 10 cm × 5 mm at f/γ = 2350/3913, connectors 2 Ø12:
    // plate 2 × 1 × 0.5 × 10 × 0.6006 = 6.006, connectors 2 × 3.14 × 144 /
    // 400 × (4500/1.15) / 3913 = 2.2608: four corners of 2.2608.
    TBarreEquivalentiRinforzo l;
    float F = 0;
    AggiungiBarreEquivalentiRinforzoSemplice(true, l, F, 12, 2, 3913, 2350, false, 40, 30, 1, 0.5, 10);
    ASSERT_EQ(l.Num, 4);
    const double Fc = 2 * 3.14 * 144 / 400.0 * (4500 / 1.15) / 3913;
    EXPECT_NEAR(l.Barre[3].valore, Fc, 1e-5);
    EXPECT_FLOAT_EQ(l.Barre[0].x, -15.0f);
    EXPECT_FLOAT_EQ(l.Barre[0].y, -20.0f);
    EXPECT_NEAR(F, 4 * Fc, 1e-4);
    AggiungiBarreEquivalentiRinforzoSemplice(false, l, F, 12, 2, 3913, 2350, false, 40, 30, 1, 0.5, 10);
    EXPECT_EQ(l.Num, 0);
    EXPECT_NEAR(F, 4 * Fc, 1e-4);
}

TEST(NastriCAM, SezioniDiTraveEColonna)
{
    TInfoTipoTrave sez;
    sez.Valori = {30, 0, 50, 0, 30, 0, 0, 0};
    TDatiNastriCAM d;
    d.fc = 150;
    d.ecu = 3.5;
    d.fBarre = 3913;
    d.fyAcciaio = 2350;
    d.f2Acciaio = 1;
    d.Confinamento = true;

    // Beam: start zone over 20 %, end zone over 20 %; at 15 % the start
    // zone acts (15 ≤ 0.75 × 20), at 16 % none.
    TRinforzoAsta r;
    r.B[6] = 5;
    Zona(r, 17, 20);
    Zona(r, 365, 20);
    Singolo(r, 17 + 136, 10);  // bottom plate 10 cm × 4 mm
    Singolo(r, 17 + 140, 4);
    TSezioneRinforzataTrave s;
    TBarreEquivalentiRinforzo l;
    CalcolaSezioneRinforzataTraveNastri(r, 16, sez, d, 500, 30, 30, {0, 0, 0, 0}, s, l);
    EXPECT_EQ(l.Num, 0);
    EXPECT_FLOAT_EQ(s.Resistenza, 150.0f);
    EXPECT_FLOAT_EQ(s.DeformazioneUltima, 0.0035f);
    CalcolaSezioneRinforzataTraveNastri(r, 15, sez, d, 500, 30, 30, {0, 0, 0, 0}, s, l);
    // Without one block the section is in an end zone: side devices, no
    // bars, no device force: the bottom plate gives no point (m ≤ 0).
    EXPECT_EQ(l.Num, 0);
    // Confinement with the strap strength min(100 × 5000 / 125, 3500 / 1.05).
    float fcc = 150, eps = 0;
    CalcolaCalcestruzzoConfinatoCAM(false, 4, fcc, 30, 50, 50, 3, 440, 20, 100, 4, 150, 3333.33, eps);
    EXPECT_NEAR(s.Resistenza, fcc, 0.05);
    EXPECT_NEAR(s.DeformazioneUltima, eps / 1000, 1e-6);
    // With a device force on face 1 the three inner points appear.
    CalcolaSezioneRinforzataTraveNastri(r, 15, sez, d, 500, 30, 30, {0, 500, 0, 0}, s, l);
    EXPECT_EQ(l.Num, 3);
    EXPECT_NEAR(s.SommaInf, 100 * 500 / 3913.0, 1e-3);

    // Column: top zone over 30 %, corners 10 cm × 5 mm with 2 Ø12.
    TRinforzoAsta c;
    c.B[6] = 6;
    Zona(c, 8, 30);
    Singolo(c, 8 + 27, 10);
    Singolo(c, 8 + 31, 5);
    c.B[8 + 35] = 1;
    Intero(c, 8 + 36, 2);
    Intero(c, 8 + 40, 12);
    TSezioneRinforzataPilastro p;
    CalcolaSezioneRinforzataPilastroNastri(c, 20, sez, d, 300, p, l);
    EXPECT_EQ(l.Num, 4);
    EXPECT_NEAR(p.Somma, 4 * 2 * 3.14 * 144 / 400.0 * (4500 / 1.15) / 3913, 1e-3);
    CalcolaSezioneRinforzataPilastroNastri(c, 50, sez, d, 300, p, l);
    EXPECT_EQ(l.Num, 0);
    EXPECT_FLOAT_EQ(p.Resistenza, 150.0f);
}

TEST(NastriCAM, AcciaioDeiNastriDalModello)
{
    vantor2::TEditorMaterialiDialog ed;
    auto& a = ed.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 3);
    a.fk = 2350;
    a.fk2 = 3600;
    TDatiNastriCAM d;
    AcciaioNastriCAM(MaterAcciaioCarp(ed, 3), d);
    EXPECT_EQ(d.fyAcciaio, 2350.0);
    EXPECT_EQ(d.f2Acciaio, 3600.0);
    EXPECT_THROW(MaterAcciaioCarp(ed, 0), vantor::ERangeError);
    EXPECT_THROW(MaterAcciaioCarp(ed, 11), vantor::ERangeError);
}
