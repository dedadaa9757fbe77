// The FRP strips of a beam end as the chord-rotation walk of strengthened
// beams takes them: the points of each face, their debonding strength and
// strain at the end, and the walk that then differs from the bare beam's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checks/existing/URotazioniCorda.h"
#include "checks/existing/URotazioniCordaRinforzate.h"

using namespace checks;

namespace {

void SingoloTrave(checkdata::TRinforzoAsta& r, std::size_t off, float v) { std::memcpy(r.B.data() + off, &v, 4); }

// Strips (kind 4) 10 cm wide on the bottom face: one ply of 1.2 mm over the
// first 30 % of the span, none at its end.
checkdata::TRinforzoAsta StrisceInferiori()
{
    checkdata::TRinforzoAsta r;
    r.B[6] = 4;
    SingoloTrave(r, 694, 10);
    r.B[698] = 1;
    SingoloTrave(r, 699, 30);
    r.B[703] = 1;
    SingoloTrave(r, 704, 1.2f);
    return r;
}

checkdata::TMaterialeFRP Cfrp()
{
    checkdata::TMaterialeFRP f;
    f.Ef = 165000;
    f.EpsFk = 17;
    f.EtaA = 0.85;
    f.GammaFd = 1.2;
    return f;
}

} // namespace

TEST(RinforzatiTraviCorda, StrisceDiUnEstremo)
{
    const auto r = StrisceInferiori();
    checkdata::TCalcestruzzoFRP cls;
    cls.fcm = 28;
    cls.fctm = 2.2;
    TRinforzoEstremoCorda e;
    ASSERT_TRUE(RinforzoEstremoTraveFrp(r, 0, 30, 50, 500, Cfrp(), cls, e));
    ASSERT_EQ(e.Frp.size(), 1u);
    EXPECT_FLOAT_EQ(e.Frp[0].X, 0.0f);
    EXPECT_FLOAT_EQ(e.Frp[0].Y, -25.0f);
    EXPECT_NEAR(e.Frp[0].Area, 1.2, 1e-6); // 1 ply x 1.2 mm x 10 cm
    EXPECT_EQ(e.M0, 0.0);
    // The debonding values the strengthened sections' check takes there.
    checkdata::TInfoTipoTrave info;
    info.Valori[0] = info.Valori[4] = 30;
    info.Valori[2] = 50;
    checkdata::TSezioneRinforzataTrave s;
    checkdata::TBarreEquivalentiRinforzo b;
    checkdata::CalcolaSezioneRinforzataTrave(r, 0, info, 0, 3.5, s, b);
    const auto d = checkdata::CalcolaDelaminazioneFRPTrave(r, b, info, 500, 0, s, Cfrp(), cls);
    ASSERT_GT(d.Resistenza, 0.0f);
    EXPECT_DOUBLE_EQ(e.ffd, d.Resistenza);
    EXPECT_NEAR(e.EpsFd, d.Compagno / 1000.0, 1e-12);
    // Strain and strength of one strip: σ = Ef ε (N/mm² to daN/cm²).
    EXPECT_NEAR(e.ffd, 10 * Cfrp().Ef * e.EpsFd, 1e-3 * e.ffd);
    // The end without strips, a record of another kind, an FRP without a
    // modulus: nothing.
    EXPECT_FALSE(RinforzoEstremoTraveFrp(r, 100, 30, 50, 500, Cfrp(), cls, e));
    auto altro = r;
    altro.B[6] = 1;
    EXPECT_FALSE(RinforzoEstremoTraveFrp(altro, 0, 30, 50, 500, Cfrp(), cls, e));
    EXPECT_FALSE(RinforzoEstremoTraveFrp(r, 0, 30, 50, 500, checkdata::TMaterialeFRP{}, cls, e));
}

TEST(RinforzatiTraviCorda, PercorsoDellaTraveRinforzata)
{
    // A 30 x 50 beam, 3 phi 16 at each face (axes 4 cm in), strips at its
    // start: the strengthened walk differs from the bare one only there.
    TMembroCordaRinforzato mr;
    auto& m = mr.Membro;
    m.b = 30;
    m.h = 50;
    for (int e = 0; e < 2; ++e) {
        auto& est = m.Estremi[std::size_t(e)];
        for (float y : {-21.f, 21.f})
            for (float x : {-11.f, 0.f, 11.f})
                est.Sezione.Ferri.push_back({x, y, 16, 16.f});
        quarnet::TPoligonoSezione p;
        p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
        est.Sezione.Poligoni.push_back(p);
        est.NumeroSezione = e + 1;
        est.Materiali.fc = 200;
        est.Materiali.Ec = 285000;
        est.Materiali.fy = 4400;
        est.Materiali.Es = 2.0e6;
        TCombinazioneCorda c;
        c.N = 0;
        c.M1 = 2.0e6; // the bottom in tension
        c.Lv1 = 250;
        c.Delta1 = 2.0;
        est.Combinazioni = {c};
    }
    m.Opzioni.R2 = false;
    m.Opzioni.GammaEl = true;
    m.Opzioni.DiamStaffa = 8;
    m.Opzioni.Passo = 15;
    checkdata::TCalcestruzzoFRP cls;
    cls.fcm = 20;
    cls.fctm = 1.6;
    auto& e0 = mr.Estremi[0];
    ASSERT_TRUE(RinforzoEstremoTraveFrp(StrisceInferiori(), 0, 30, 50, 500, Cfrp(), cls, e0.Rinforzo));
    e0.Rinforzato = true;
    e0.Materiali.fc = 200;
    e0.Materiali.Ec = 285000;
    e0.Materiali.fy = 4400;
    e0.Materiali.Es = 2.0e6;
    const TVerCapCorda nuda = VerificaRotazioneUltimaTrave(m);
    const TVerCapCorda rinf = VerificaRotazioneUltimaTraveRinforzata(mr);
    EXPECT_EQ(rinf.Voci[0][0].Combinazione, 1);
    EXPECT_TRUE(std::isfinite(rinf.Voci[0][0].Capacita));
    EXPECT_GT(rinf.Voci[0][0].Capacita, 0.0);
    EXPECT_NE(rinf.Voci[0][0].Capacita, nuda.Voci[0][0].Capacita);
    EXPECT_DOUBLE_EQ(rinf.Voci[1][0].Capacita, nuda.Voci[1][0].Capacita);
}
