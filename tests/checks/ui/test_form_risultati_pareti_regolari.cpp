// The concrete wall window on a hand-made record of the older kind (a
// regular wall's block of piece entries): its pier tab with the pass icon
// of the ultimate block, the ultimate sections, and the service stresses
// and crack widths its piece entry keeps, shown as a wall of the newer kind
// shows them; a failed crack width marked. The window's picture is saved
// in the test folder (parete_regolare_sle.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTreeWidget>
#include <cstring>
#include <filesystem>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/ui/UFormRisultatiPareti.h"

namespace {

void SingleRegPar(uint8_t* p, std::size_t off, float v) { std::memcpy(p + off, &v, 4); }

// A storey wall 300 x 25 of the older kind: one pier, passed at the
// ultimate state; characteristic stresses checked (S 1.60), frequent
// crack width over its limit (0.45 mm against 0.30: S 0.67).
std::shared_ptr<checkdata::TParete> PareteVecchiaRegPar()
{
    namespace P = checks::PezzoPareteCA;
    namespace E = checks::ElemPareteCA;
    auto p = std::make_shared<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NewVer = false;
    p->NumPezzi = 1;
    p->Luce = 300;
    p->Spess = 25;
    p->Cop = 3;
    p->EsitoVerifica = checkdata::EV_KO;
    p->Luci_M2.Set<float>(0, 300.0f);
    p->Re_Slu.Set<uint8_t>(0, 1);
    uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    e[P::Esito] = 1;
    // The sections of the ultimate state, both passed.
    for (std::size_t s : {P::Sezione0, P::Sezione1}) {
        SingleRegPar(e, s + P::Z, s == P::Sezione0 ? 0.0f : 300.0f);
        SingleRegPar(e, s + P::NEd, 80000);
        SingleRegPar(e, s + P::MEd, 3.0e6f);
        SingleRegPar(e, s + P::NRd, 80000);
        SingleRegPar(e, s + P::MRd, 6.0e6f);
        SingleRegPar(e, s + P::CoeffFless, 2.0f);
        SingleRegPar(e, s + P::VEd, 20000);
        SingleRegPar(e, s + P::VRd, 50000);
        SingleRegPar(e, s + P::CoeffTaglio, 2.5f);
        SingleRegPar(e, s + P::Eps, 1.5f);
        SingleRegPar(e, s + P::CoeffFuoriPiano, 3.0f);
        SingleRegPar(e, s + P::MRdFuoriPiano, 1.2e6f);
        SingleRegPar(e, s + P::Area, 22.6f);
        e[s + P::Fi] = 12;
    }
    uint8_t* eff = e + P::Effettuate;
    eff[E::EffTens + 0] = 1;
    eff[E::EffFess + 1] = 1;
    uint8_t* t = e + P::TensioniSle; // characteristic
    SingleRegPar(t, 0, -60000);
    SingleRegPar(t, 4, 2.0e6f);
    SingleRegPar(t, 12, 3600);
    SingleRegPar(t, 16, 180);
    SingleRegPar(t, 20, 2250);
    SingleRegPar(t, 24, 90);
    SingleRegPar(t, 28, 1.6f);
    t[36] = 1;
    uint8_t* f = e + P::FessureSle + 28; // frequent
    SingleRegPar(f, 0, -55000);
    SingleRegPar(f, 4, 1.8e6f);
    SingleRegPar(f, 12, 0.30f);
    SingleRegPar(f, 16, 0.45f);
    SingleRegPar(f, 20, 0.30f / 0.45f);
    e[P::CodFessureSle + 1] = checks::CodPareteCAFessure;
    return p;
}

} // namespace

TEST(FormRisultatiPareteRegolare, RecordVecchioConEsercizio)
{
    TFormVisualizzaRisultatiPareteRegolareCA w;
    checks::TNormaRisultati n;
    n.Normativa = vantor::TNormativa::DM2018;
    w.VisualizzaRisultati(PareteVecchiaRegPar(), n, nullptr, " - parete 1");
    w.resize(520, 640);
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.TC_Maschio->count(), 1);
    EXPECT_EQ(w.TC_Maschio->tabText(0), "Maschio 1");
    EXPECT_EQ(w.windowTitle(), "Parete C.A. - parete 1");
    const auto& r = w.Righe();
    const std::string sl = checks::DidascaliaStatoLimite(n);
    EXPECT_GE(r.Percorso(sl + "/Sezione inferiore"), 0);
    EXPECT_GE(r.Percorso(sl + "/Sezione superiore"), 0);
    const int s = r.Percorso("Sle/Stato limite di limitazione delle tensioni/Caratteristica/S");
    ASSERT_GE(s, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(s)].Esito, 0);
    const int sc = r.Cerca(r.Percorso("Sle/Stato limite di limitazione delle tensioni/Caratteristica"),
                           "σ C [daN/cm²]");
    ASSERT_GE(sc, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(sc)].Valore, "90.00");
    // Only the combinations that ran.
    EXPECT_EQ(r.Percorso("Sle/Stato limite di limitazione delle tensioni/Frequente"), -1);
    EXPECT_EQ(r.Percorso("Sle/Fessurazione/Caratteristica"), -1);
    const int wk = r.Percorso("Sle/Fessurazione/Frequente/Wk [mm]");
    ASSERT_GE(wk, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(wk)].Valore, "0.45");
    const int sf = r.Percorso("Sle/Fessurazione/Frequente/S");
    ASSERT_GE(sf, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(sf)].Esito, 1);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso("Sle"))].Esito, 1);
    // A record of the older kind without service blocks shows none.
    auto q = PareteVecchiaRegPar();
    std::memset(q->Re_Slu.data() + checkdata::TPareteReg::OffSez(1) + checks::PezzoPareteCA::Effettuate, 0, 16);
    EXPECT_EQ(checks::RisultatiPareteRegolareCA(*q, n, 0).Percorso("Sle"), -1);

    const auto png = std::filesystem::path(MOVRA_TEST_TMP) / "parete_regolare_sle.png";
    std::filesystem::create_directories(png.parent_path());
    // The service groups open, the ultimate group closed: all in sight.
    w.NextInspector1->expandAll();
    w.Voce(r.Percorso(sl))->setExpanded(false);
    w.Voce(r.Percorso("Dati"))->setExpanded(false);
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString::fromStdString(png.string())));
    w.hide();
}

// Under an assessment the pier's ultimate group holds the chord rotation
// the run kept with the pier: head failed (0.0060 / 0.0080 = 0.75), foot
// passed (0.0060 / 0.0045 = 1.33), the group and the limit state failed;
// the operational limit's rotation, kept in the pier's entry of the
// collapse block, its group "Slo" (foot 0.0025 / 0.0030 = 0.83 failed;
// riferimenti/capdef_slo_pareti.py of the checks' tests).
// The window's picture is saved in the test folder
// (parete_regolare_capacita.png).
TEST(FormRisultatiPareteRegolare, CapacitaDeformazioneInValutazione)
{
    namespace P = checks::PezzoPareteCA;
    auto p = PareteVecchiaRegPar();
    uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    e[P::RotazioneEseguita] = 1;
    e[P::RotazioneEsito] = 0;
    const float piede[6] = {3, 45000, 12500000, 0.0045f, 0.0060f, 0.0060f / 0.0045f};
    const float testa[6] = {5, 44000, 9000000, 0.0080f, 0.0060f, 0.75f};
    for (std::size_t k = 0; k < 6; ++k) {
        SingleRegPar(e, P::Rotazione0 + 4 * k, piede[k]);
        SingleRegPar(e, P::Rotazione1 + 4 * k, testa[k]);
    }
    uint8_t* c = p->Re_Slc.data() + checkdata::TPareteReg::OffSez(1);
    c[P::RotazioneSloEseguita] = 1;
    c[P::RotazioneSloEsito] = 0;
    const float slo[2][6] = {{2, 46000, 11000000, 0.0030f, 0.0025f, 0.0025f / 0.0030f},
                             {4, 45000, 8000000, 0.0012f, 0.0025f, 0.0025f / 0.0012f}};
    for (std::size_t k = 0; k < 6; ++k) {
        SingleRegPar(c, P::RotazioneSlo0 + 4 * k, slo[0][k]);
        SingleRegPar(c, P::RotazioneSlo1 + 4 * k, slo[1][k]);
    }
    TFormVisualizzaRisultatiPareteRegolareCA w;
    checks::TNormaRisultati n;
    n.Normativa = vantor::TNormativa::DM2018;
    n.Esistente = true;
    w.VisualizzaRisultati(p, n, nullptr, " - parete 1");
    w.resize(520, 900);
    w.show();
    QApplication::processEvents();
    const auto& r = w.Righe();
    const std::string sl = checks::DidascaliaStatoLimite(n);
    const int g = r.Percorso(sl + "/Capacità deformazione");
    ASSERT_GE(g, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(g)].Esito, 1);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso(sl))].Esito, 1);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso(sl + "/Capacità deformazione/Testa/S"))].Valore, "0.75");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso(sl + "/Capacità deformazione/Piede/S"))].Valore, "1.33");
    const int gs = r.Percorso("Slo/Capacità deformazione");
    ASSERT_GE(gs, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso("Slo/Capacità deformazione/Piede/S"))].Valore, "0.83");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso("Slo"))].Esito, 1);
    ASSERT_NE(w.Voce(g), nullptr);
    ASSERT_NE(w.Voce(gs), nullptr);
    const auto png = std::filesystem::path(MOVRA_TEST_TMP) / "parete_regolare_capacita.png";
    std::filesystem::create_directories(png.parent_path());
    w.NextInspector1->expandAll();
    for (int k : r.Figli(r.Percorso(sl)))
        if (k != g && w.Voce(k))
            w.Voce(k)->setExpanded(false);
    w.Voce(r.Percorso("Dati"))->setExpanded(false);
    if (r.Percorso("Sle") >= 0)
        w.Voce(r.Percorso("Sle"))->setExpanded(false);
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString::fromStdString(png.string())));
    w.hide();
}
