// The cyclic shear of an existing column's strapped ends as the check run
// writes it: stirrups and straps in the cyclic resistance of EN 1998-3
// (A.12), each end into its record and its tie block's seismic-only fields.
// Reference values: riferimenti/taglio_ciclico_nastri_colonna.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/members/UVerificaColonnaCA.h"

namespace test_taglio_ciclico_nastri {

using namespace checks;
using T = checkdata::TColonnaTaglioSLU;
using C = checkdata::TAstaTaglio_Cam;

float LeggiFTCN(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, 4);
    return v;
}

// Straps (class 2, kind 6): three of 32 × 0.9 mm, two windings, over 30 %
// of the column at the zone `z` (8 the head, 247 the foot).
void ZonaNastriTCN(std::vector<uint8_t>& b, std::size_t z)
{
    const float estensione = 30, larghezza = 3.2f, spessore = 0.9f;
    const int32_t numero = 3;
    b[z] = 1;
    std::memcpy(&b[z + 1], &estensione, 4);
    std::memcpy(&b[z + 5], &numero, 4);
    std::memcpy(&b[z + 9], &larghezza, 4);
    b[z + 13] = 2;
    std::memcpy(&b[z + 14], &spessore, 4);
}
checkdata::TRinforzoAsta RecordNastriTCN(bool piede, uint8_t classe = 2, uint8_t tipo = 6)
{
    std::vector<uint8_t> b(checkdata::TRinforzoAsta::Dimensione, 0);
    b[5] = 1;
    b[6] = tipo;
    b[1454] = classe;
    ZonaNastriTCN(b, 8);
    if (piede)
        ZonaNastriTCN(b, 247);
    checkdata::TRinforzoAsta r;
    std::memcpy(r.B.data(), b.data(), r.B.size());
    return r;
}

// The column of the script: 300 cm, ties φ8 of two legs at 20 cm (fyw
// 3913), N 30000 daN; `blocchi` tie blocks, the last one's VEd,y `VEdPiede`.
void ColonnaTCN(TDatiColonnaCA& in, TEsitoColonnaCA& out, int blocchi, float VEdPiede)
{
    in.Luce = 300;
    in.Materiali.fcd = 100;
    in.fywd = 3913;
    out.NumBlocchi = blocchi;
    for (int k = 0; k < blocchi; ++k) {
        auto& bl = out.Blocchi[static_cast<std::size_t>(k)];
        bl.Diam = 8;
        bl.Passo = 200;
        bl.NMin = 30000;
        bl.VEd1 = k == blocchi - 1 && k > 0 ? VEdPiede : 8000;
        bl.VEd2 = 5000;
    }
}
TTaglioCiclicoNastriColonnaCA SezioneTCN()
{
    TTaglioCiclicoNastriColonnaCA d;
    d.B = 30, d.H = 50, d.Copriferro = 3;
    d.fc = 100;
    d.AreaBarre = 8 * std::numbers::pi * 1.6 * 1.6 / 4;
    d.MuDeltaPl = 2;
    return d;
}

// Head strapped, one block (the head passes); then the foot strapped too
// under 30000 daN along y: it fails and marks the seismic-only outcome.
TEST(TaglioCiclicoNastri, EstremiNelRecordENelBlocco)
{
    struct Atteso {
        double Vw, Vs, VR, S;
        uint8_t codice;
    };
    const Atteso Y{8319.937630, 3867.428571, 15371.658838, 1.92, 0};
    const Atteso Z{4779.538638, 2221.714286, 8266.123721, 1.65, 0};
    const Atteso YPiede{8319.937630, 3867.428571, 15371.658838, 0.51, 1};
    struct Caso {
        bool piede;
        int blocchi;
        double minimo;
        uint8_t esitoSis;
    };
    for (const Caso caso : {Caso{false, 1, 1.65, 0}, Caso{true, 3, 0.51, 222}}) {
        SCOPED_TRACE(caso.blocchi);
        TDatiColonnaCA in;
        TEsitoColonnaCA out;
        ColonnaTCN(in, out, caso.blocchi, 30000);
        std::vector<uint8_t> t(T::Cam_Piede_Ciclico + 55, 0xAB);
        ASSERT_TRUE(SalvaTaglioCiclicoNastriColonnaCA(RecordNastriTCN(caso.piede), 5000, 7000, SezioneTCN(), in, out,
                                                      t.data()));
        auto controlla = [&](const uint8_t* p, int estremo, const Atteso& y, const Atteso& z) {
            SCOPED_TRACE(estremo);
            EXPECT_EQ(p[C::Eseguita], 1);
            int32_t e = -1;
            std::memcpy(&e, p + C::EstremoRif, 4);
            EXPECT_EQ(e, estremo);
            const double tol = 2e-6;
            EXPECT_NEAR(LeggiFTCN(p, C::VrdSw_Y), y.Vw, tol * y.Vw);
            EXPECT_NEAR(LeggiFTCN(p, C::DVrdn_Y), y.Vs, tol * y.Vs);
            EXPECT_EQ(LeggiFTCN(p, C::Vrdc_Y), 0);
            EXPECT_NEAR(LeggiFTCN(p, C::VrY), y.VR, 1e-4 * y.VR);
            EXPECT_FLOAT_EQ(LeggiFTCN(p, C::cotQ_Y), 1.5f);
            EXPECT_FLOAT_EQ(LeggiFTCN(p, C::CS_Y), float(y.S));
            EXPECT_NEAR(LeggiFTCN(p, C::VrdSw_Z), z.Vw, tol * z.Vw);
            EXPECT_NEAR(LeggiFTCN(p, C::DVrdn_Z), z.Vs, tol * z.Vs);
            EXPECT_NEAR(LeggiFTCN(p, C::VrZ), z.VR, 1e-4 * z.VR);
            EXPECT_FLOAT_EQ(LeggiFTCN(p, C::CS_Z), float(z.S));
            EXPECT_EQ(p[C::codeY], y.codice);
            EXPECT_EQ(p[C::codeZ], z.codice);
            // The end's block: demands and cyclic resistances in N.
            const int k = estremo == 0 ? 0 : caso.blocchi - 1;
            const uint8_t* b = t.data() + T::StaffeSez + T::DimSezStaffe * std::size_t(k);
            const auto& bl = out.Blocchi[std::size_t(k)];
            EXPECT_FLOAT_EQ(LeggiFTCN(b, 78), 10 * bl.VEd2);
            EXPECT_FLOAT_EQ(LeggiFTCN(b, 82), 10 * bl.VEd1);
            EXPECT_FLOAT_EQ(LeggiFTCN(b, 86), 10 * LeggiFTCN(p, C::VrZ));
            EXPECT_FLOAT_EQ(LeggiFTCN(b, 90), 10 * LeggiFTCN(p, C::VrY));
            EXPECT_FLOAT_EQ(LeggiFTCN(b, 94), float(z.S));
            EXPECT_FLOAT_EQ(LeggiFTCN(b, 98), float(y.S));
        };
        controlla(t.data() + T::Cam_Testa_Ciclico, 0, Y, Z);
        if (caso.piede)
            controlla(t.data() + T::Cam_Piede_Ciclico, 1, YPiede, Z);
        else
            EXPECT_EQ(t[T::Cam_Piede_Ciclico + C::Eseguita], 0); // no straps at the foot: clear
        // A failing end never passes, the other's pass notwithstanding.
        EXPECT_EQ(t[T::EsitoVerificaTaglio_Sis], caso.esitoSis);
        EXPECT_FLOAT_EQ(LeggiFTCN(t.data(), T::CoefSicTaglio_Sis), float(caso.minimo));
        EXPECT_EQ(C(t.data() + T::Cam_Piede_Ciclico).EsitoVerifiche(), caso.esitoSis == 0);
    }
}

// Not straps (a steel jacket), no tie block, or no length: nothing written.
TEST(TaglioCiclicoNastri, AltriRinforziNonScrivono)
{
    struct Caso {
        uint8_t classe, tipo;
        int blocchi;
        float luce;
    };
    for (const Caso caso : {Caso{1, 2, 1, 300}, Caso{0, 1, 1, 300}, Caso{2, 6, 0, 300}, Caso{2, 6, 1, 0}}) {
        SCOPED_TRACE(int(caso.classe) * 10 + caso.blocchi);
        TDatiColonnaCA in;
        TEsitoColonnaCA out;
        ColonnaTCN(in, out, caso.blocchi, 8000);
        in.Luce = caso.luce;
        std::vector<uint8_t> t(T::Cam_Piede_Ciclico + 55, 0xAB);
        EXPECT_FALSE(SalvaTaglioCiclicoNastriColonnaCA(RecordNastriTCN(true, caso.classe, caso.tipo), 5000, 7000,
                                                       SezioneTCN(), in, out, t.data()));
        EXPECT_EQ(t[T::EsitoVerificaTaglio_Sis], 0xAB);
    }
}

} // namespace test_taglio_ciclico_nastri
