// FRP debonding and confinement against hand calculations to CNR-DT 200
// R1/2013 (§4.1.3, §4.1.4, §4.5).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

using namespace checkdata;

namespace {
// Carbon sheet: Ef 230000 N/mm², εfk 15 ‰, ηa 0.85, γf,d 1.2. Concrete
// fcm 28, fctm 2.21 N/mm², FC 1.
const TMaterialeFRP Frp{230000, 15, 0.85, 1.2};
const TCalcestruzzoFRP Cls{28, 2.21, 1.0};

void Singolo(TRinforzoAsta& r, std::size_t off, float v) { std::memcpy(r.B.data() + off, &v, 4); }
} // namespace

TEST(FrpCnr, DelaminazioneDiEstremita)
{
    // One layer 0.165 mm, 100 mm wide, on a 300 mm face. By hand: bf/b =
    // 1/3, kb = √((2 - 1/3)/(1 + 1/3)) = 1.1180; ΓFd = kb × 0.023 × √(28 ×
    // 2.21) = 0.20228 N/mm; ffdd = √(2 Ef ΓFd / tf) / 1.2 = 625.8 N/mm²;
    // led = max(√(π² Ef tf ΓFd / 2) / (1.25 × 2 ΓFd / 0.25), 200) = 200 mm.
    float f = 0, e = 0;
    CalcolaResistenzaDelaminazioneFRP(0, f, e, 30, 0, 0, 1, 0.165, 100, Frp, Cls, 0);
    EXPECT_NEAR(f, 6258.0, 1.0); // daN/cm²
    EXPECT_NEAR(e, 625.8 / 230000 * 1000, 1e-3);
    EXPECT_NEAR(LunghezzaOttimaleAncoraggioFRP(0.165, 100, 300, Frp, Cls), 200.0, 1e-9);
    // 100 mm of bond towards the strip's end: × (lb/led)(2 - lb/led) = 0.75.
    CalcolaResistenzaDelaminazioneFRP(0, f, e, 30, 0, 10, 1, 0.165, 100, Frp, Cls, 0);
    EXPECT_NEAR(f, 4693.5, 1.0);
    // At the member end the bond towards the start counts.
    CalcolaResistenzaDelaminazioneFRP(2, f, e, 30, 10, 1000, 1, 0.165, 100, Frp, Cls, 0);
    EXPECT_NEAR(f, 4693.5, 1.0);
    EXPECT_THROW(CalcolaResistenzaDelaminazioneFRP(3, f, e, 30, 0, 0, 1, 0.165, 100, Frp, Cls, 0),
                 vantor::ERangeError);
}

// End debonding takes its system's kG: a sheet impregnated in place (0.037
// mm) against the preformed strip above (0.023 mm), on full and on 100 mm
// of bond, and over FC 1.35; a material without kG takes the preformed one
// (riferimenti/delaminazione_estremita_sistema.py).
TEST(FrpCnr, DelaminazioneDiEstremitaPerSistema)
{
    TMaterialeFRP umido = Frp;
    umido.KG = KGFrpImpregnatoInSitu;
    float f = 0, e = 0;
    CalcolaResistenzaDelaminazioneFRP(0, f, e, 30, 0, 0, 1, 0.165, 100, umido, Cls, 0);
    EXPECT_NEAR(f, 7937.279, 0.01);
    EXPECT_NEAR(LunghezzaOttimaleAncoraggioFRP(0.165, 100, 300, umido, Cls), 200.0, 1e-9);
    CalcolaResistenzaDelaminazioneFRP(0, f, e, 30, 0, 10, 1, 0.165, 100, umido, Cls, 0);
    EXPECT_NEAR(f, 5952.959, 0.01);
    const TCalcestruzzoFRP esistente{28, 2.21, 1.35};
    CalcolaResistenzaDelaminazioneFRP(0, f, e, 30, 0, 0, 1, 0.165, 100, umido, esistente, 0);
    EXPECT_NEAR(f, 6831.322, 0.01);
    float fp = 0;
    CalcolaResistenzaDelaminazioneFRP(0, fp, e, 30, 0, 0, 1, 0.165, 100, Frp, Cls, 0);
    CalcolaResistenzaDelaminazioneFRP(0, f, e, 30, 0, 0, 1, 0.165, 100, umido, Cls, 0);
    EXPECT_NEAR(fp / f, 0.788430, 1e-6);
    TMaterialeFRP senza = Frp;
    senza.KG = 0;
    CalcolaResistenzaDelaminazioneFRP(0, f, e, 30, 0, 0, 1, 0.165, 100, senza, Cls, 0);
    EXPECT_FLOAT_EQ(f, fp);
    EXPECT_DOUBLE_EQ(KGSistemaFrp(vantor2::SistemaFrpImpregnatoInSitu), 0.037);
    EXPECT_DOUBLE_EQ(KGSistemaFrp(vantor2::SistemaFrpPreformato), 0.023);
    EXPECT_DOUBLE_EQ(KGSistemaFrp(vantor2::SistemaFrpNonIndicato), 0.023);
}

TEST(FrpCnr, DelaminazioneIntermediaLimitataAllaRottura)
{
    // Intermediate debonding, kG,2 = 0.10: ffdd,2 = √(2 Ef ΓFd,2 / tf) / 1.2
    // = 1304.9 N/mm², strain 5.67 ‰, below ηa εfk / γf = 11.59 ‰.
    float f = 0, e = 0;
    CalcolaResistenzaDelaminazioneFRP(1, f, e, 30, 1000, 1000, 1, 0.165, 100, Frp, Cls, 0);
    EXPECT_NEAR(f, 13048.8, 2.0);
    EXPECT_NEAR(e, 5.6734, 1e-3);
    // A fibre that breaks first: εfk 5 ‰ gives 0.85 × 5 / 1.1 = 3.864 ‰.
    TMaterialeFRP debole = Frp;
    debole.EpsFk = 5;
    CalcolaResistenzaDelaminazioneFRP(1, f, e, 30, 1000, 1000, 1, 0.165, 100, debole, Cls, 0);
    EXPECT_NEAR(e, 0.85 * 5 / 1.1, 1e-4);
    EXPECT_NEAR(f, 0.85 * 5 / 1.1 / 1000 * 230000 * 10, 0.5);
    // No FRP: nothing.
    CalcolaResistenzaDelaminazioneFRP(1, f, e, 30, 1000, 1000, 0, 0.165, 100, Frp, Cls, 0);
    EXPECT_EQ(f, 0.0f);
}

TEST(FrpCnr, ConfinamentoDiUnaSezioneQuadrata)
{
    // 300 × 300 mm, rc 20 mm, one continuous layer of 0.165 mm, fcd 8 N/mm².
    // By hand: εfd,rid = min(0.85 × 0.015 / 1.1, 0.004) = 0.004; ρf = 2 tf
    // (b + d) / (b d) = 0.0022; fl = ½ ρf Ef εfd = 1.012; kH = 1 - (260² +
    // 260²) / (3 × 300²) = 0.49926; fl,eff = 0.50525 (0.0632 fcd ≥ 0.05);
    // fccd = 8 (1 + 2.6 × 0.0632^(2/3)) = 11.299 N/mm²; εccu = 0.0035 +
    // 0.015 √0.0632 = 7.2696 ‰.
    float eccu = 0, fcc = 0;
    bool ok = false;
    CalcolaConfinamentoFRP('R', true, 30, 30, 2, 0, 1, 0.165, 0, Frp, 3.5, 80, eccu, fcc, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(fcc, 112.987, 0.01);
    EXPECT_NEAR(eccu, 7.2696, 1e-3);
    // The same on fcd 15 N/mm²: fl,eff / fcd = 0.034 < 0.05, not confined.
    CalcolaConfinamentoFRP('R', true, 30, 30, 2, 0, 1, 0.165, 0, Frp, 3.5, 150, eccu, fcc, ok);
    EXPECT_FALSE(ok);
    EXPECT_FLOAT_EQ(fcc, 150.0f);
    EXPECT_FLOAT_EQ(eccu, 3.5f);
    // Circular, D 300 mm: ρf = 4 tf / D, kH = 1; fl,eff = ½ × 0.0022 ×
    // 230000 × 0.004 = 1.012.
    CalcolaConfinamentoFRP('C', true, 30, 30, 0, 0, 1, 0.165, 0, Frp, 3.5, 80, eccu, fcc, ok);
    EXPECT_NEAR(fcc, 80 * (1 + 2.6 * std::pow(1.012 / 8, 2.0 / 3.0)), 0.01);
    // Bands 100 mm wide every 200 mm: ρf × bf/pf and kV = (1 - 100/600)².
    float fccB = 0;
    CalcolaConfinamentoFRP('C', false, 30, 30, 0, 20, 2, 0.165, 100, Frp, 3.5, 80, eccu, fccB, ok);
    const double flB = 0.5 * (4 * 0.33 / 300 * 0.5) * 230000 * 0.004 * std::pow(1 - 100.0 / 600, 2);
    EXPECT_NEAR(fccB, 80 * (1 + 2.6 * std::pow(flB / 8, 2.0 / 3.0)), 0.01);
}

TEST(FrpCnr, PilastroETraveDalRecordDelRinforzo)
{
    // Column of 300 cm, whole-member FRP zone: one continuous layer.
    TRinforzoAsta r;
    r.B[6] = 1;   // column wrap
    r.B[7] = 1;   // whole member
    r.B[252] = 1; // zone present
    Singolo(r, 253, 100);
    Singolo(r, 252 + 9, 10);
    r.B[252 + 13] = 1;
    Singolo(r, 252 + 14, 0.165f);
    Singolo(r, 496, 2);
    TInfoTipoTrave sez;
    sez.Valori = {30, 0, 30, 0, 30, 0, 0, 0};
    const auto c = CalcolaConfinamentoFRPPilastro(true, 'R', r, sez, 300, 50, Frp, Cls, 80, 3.5, 6.75);
    EXPECT_TRUE(c.ZonaPresente);
    EXPECT_FALSE(c.NonConfinato);
    EXPECT_NEAR(c.Resistenza, 112.987, 0.01);
    // εccu 7.27 ‰ limited by the bars' 6.75 ‰.
    EXPECT_NEAR(c.DeformazioneUltima, 0.00675, 1e-7);
    EXPECT_FLOAT_EQ(c.ResistenzaDelam, 0.0f);
    // Without a zone at P: the unconfined concrete.
    r.B[7] = 0;
    const auto n = CalcolaConfinamentoFRPPilastro(true, 'R', r, sez, 300, 50, Frp, Cls, 80, 3.5, 6.75);
    EXPECT_FALSE(n.ZonaPresente);
    EXPECT_TRUE(n.NonConfinato);
    EXPECT_FLOAT_EQ(n.Resistenza, 80.0f);

    // Beam: bottom strips only, 10 cm wide, one layer 0.165 mm from 0 to
    // 100 %: inside the span, intermediate debonding on a 30 cm face.
    TRinforzoAsta t;
    Singolo(t, 694, 10);
    TBarreEquivalentiRinforzo barre;
    barre.Num = 1;
    TSezioneRinforzataTrave s;
    s.SommaInf = 1 * 0.165f * 10 / 10;
    s.StratiInf = 1;
    s.InizioMin = 0;
    s.FineMax = 100;
    const auto d = CalcolaDelaminazioneFRPTrave(t, barre, sez, 500, 50, s, Frp, Cls);
    EXPECT_NEAR(d.Resistenza, 13048.8, 2.0);
    barre.Num = 0;
    EXPECT_EQ(CalcolaDelaminazioneFRPTrave(t, barre, sez, 500, 50, s, Frp, Cls).Resistenza, 0.0f);
}
