// The pushover's collapse rotation of a column end confined by a steel
// jacket: the same steel term as the linear assessment's walk.
// Reference values: tests/checks/riferimenti/rinforzati_rotazione_acciaio.py.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calcrun/pushover/UPushoverConsolidamenti.h"
#include "checks/strengthening/UPilastriRinforzati.h"

using namespace calcrun;

namespace {

TRinforzoNL CamiciaAcciaio(int numero)
{
    TRinforzoNL r;
    r.Tecnica = TTecnicaRinforzo::Camicia;
    r.TipoElemento = 2;
    r.Discontinuo = true;
    r.ZonaI.Presente = true;
    r.ZonaI.Estensione = 25;
    r.ZonaI.Numero = numero;
    r.ZonaI.Larghezza = 5;
    r.ZonaI.Strati = 1;
    r.ZonaI.Spessore = 8;
    r.RaggioSpigolo = 5;
    r.SpessoreAngolare = 6;
    r.FyAcciaio = 2750;
    return r;
}

TPilastroRotazione Pilastro30()
{
    TPilastroRotazione p;
    p.b = p.h = 30;
    p.As = p.AsP = 2 * std::numbers::pi * 0.8 * 0.8;
    p.fy = 440;
    p.fc = 20;
    p.nb = 2;
    p.ds = 8;
    p.s = 15;
    p.b0 = p.h0 = 24;
    p.SommaBi2 = 4 * 22.0 * 22.0;
    p.fyw = 440;
    p.N = -30000;
    p.Lv = 150;
    p.DettagliSismici = false;
    return p;
}

} // namespace

TEST(RinforzatiRotazionePushover, CamiciaAcciaioNellaRotazioneUltima)
{
    const TRinforzoNL r = CamiciaAcciaio(4);
    checks::TConfinamentoAcciaioRotazione c;
    ASSERT_TRUE(ConfinamentoAcciaioRotazioneEstremo(r, 0, 30, 30, false, 300, c));
    EXPECT_NEAR(c.Passo, 70.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(c.RaggioSpigolo, 3);     // 5 t of the 6 mm angles
    EXPECT_NEAR(c.t, 0.8, 1e-7);
    EXPECT_NEAR(c.fy, 2750 / 1.05, 1e-9);
    // No zone at the far end; a single batten has no pitch; FRP is not steel.
    EXPECT_FALSE(ConfinamentoAcciaioRotazioneEstremo(r, 1, 30, 30, false, 300, c));
    EXPECT_FALSE(ConfinamentoAcciaioRotazioneEstremo(CamiciaAcciaio(1), 0, 30, 30, false, 300, c));
    TRinforzoNL frp = r;
    frp.Tecnica = TTecnicaRinforzo::Frp;
    EXPECT_FALSE(ConfinamentoAcciaioRotazioneEstremo(frp, 0, 30, 30, false, 300, c));

    TPilastroRotazione p = Pilastro30();
    EXPECT_NEAR(CalcolaCapacitaRotazionePilastro(p), 2.64213654e-02, 1e-9);
    p.Rinforzo = &r;
    EXPECT_NEAR(CalcolaCapacitaRotazionePilastro(p), 3.01857259e-02, 1e-9);
    p.Estremo = 1;
    EXPECT_NEAR(CalcolaCapacitaRotazionePilastro(p), 2.64213654e-02, 1e-9);
}
