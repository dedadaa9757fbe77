// The second-order coefficient as the regularity window prints it: theta
// of the example's first storey worked by hand from the printed terms, the
// 1/(1 - theta) amplification between 0.1 and 0.2, and a loaded storey
// without shear or height named instead of passed as negligible
// (riferimenti/globali_teta.py, NTC 2018 §7.3.1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "checks/global/UCheck_Struttura.h"
#include "checks/global/UCheck_Struttura_Finestra.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

using namespace checks;

namespace {

// The figure printed after `etichetta` in the lines that follow the line
// `impalcato` ("- Impalcato 1"), as the window shows it.
double ValoreStampato(const TContenutoRegolarita& c, const std::string& impalcato, const std::string& etichetta)
{
    bool dentro = false;
    for (const auto& r : c.Risultati) {
        if (r.Testo == impalcato) {
            dentro = true;
            continue;
        }
        if (dentro && r.Testo.empty())
            break;
        if (dentro && r.Testo.rfind(etichetta, 0) == 0)
            return std::strtod(r.Testo.c_str() + etichetta.size(), nullptr);
    }
    ADD_FAILURE() << "manca " << etichetta << " sotto " << impalcato;
    return 0;
}

bool HaRiga(const TContenutoRegolarita& c, const std::string& testo)
{
    for (const auto& r : c.Risultati)
        if (r.Testo.find(testo) != std::string::npos)
            return true;
    return false;
}

// A three-storey record whose terms give theta well under 0.1.
TdatiTeta TetaTrePiani()
{
    TdatiTeta t;
    t.P = {0, 300000, 200000, 100000};
    t.Vx = t.Vy = {0, 60000, 45000, 25000};
    t.H = {0, 320, 320, 320};
    t.dx = t.dy = {0, 1.2, 1.0, 0.6};
    return t;
}

} // namespace

// The example building (the three-storey frame), calculated: the terms of
// storey 1 as printed, theta from them by hand, and the printed theta.
TEST(GlobaliTeta, PrimoImpalcatoDelTelaioDaiValoriStampati)
{
    auto e = esempio_test::EsempioCondiviso("globali_teta");
    ASSERT_TRUE(e->Riuscito);
    corlin::TVetDatiInviluppo def;
    e->Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e->Calcolo);
    TdatiStruCA r;
    EseguiControlliStruttura(true, false, true, true, e->Modello, e->Calcolo, inv, r, nullptr);
    const auto c = ContenutoFinestraRegolarita({}, e->Modello, r);
    const double P = ValoreStampato(c, "- Impalcato 1", "P = ");
    const double dx = ValoreStampato(c, "- Impalcato 1", "dx = ");
    const double dy = ValoreStampato(c, "- Impalcato 1", "dy = ");
    const double Vx = ValoreStampato(c, "- Impalcato 1", "Vx = ");
    const double Vy = ValoreStampato(c, "- Impalcato 1", "Vy = ");
    const double H = ValoreStampato(c, "- Impalcato 1", "H = ");
    const double tx = ValoreStampato(c, "- Impalcato 1", "Tetax = ");
    const double ty = ValoreStampato(c, "- Impalcato 1", "TetaY = ");
    // The printed terms (riferimenti/globali_teta.py keeps them).
    EXPECT_NEAR(P, 321406.25, 0.01);
    EXPECT_NEAR(dx, 1.188, 1e-9);
    EXPECT_NEAR(dy, 1.160, 1e-9);
    EXPECT_NEAR(Vx, 89190.09, 0.01);
    EXPECT_NEAR(Vy, 89486.33, 0.01);
    EXPECT_NEAR(H, 320.0, 1e-9);
    // theta by hand from them: 0.01338 and 0.01302, printed to three
    // decimals; far below 0.1, so negligible.
    EXPECT_NEAR(P * dx / (Vx * H), 0.01338, 1e-5);
    EXPECT_NEAR(P * dy / (Vy * H), 0.01302, 1e-5);
    EXPECT_NEAR(tx, 0.013, 1e-9);
    EXPECT_NEAR(ty, 0.013, 1e-9);
    EXPECT_EQ(r.DatiTeta.Code, 0);
    EXPECT_TRUE(HaRiga(c, "Le non linearità geometriche possono essere trascurate in base al punto 7.3.1"));
    // Where P and V were taken, said in the window.
    EXPECT_TRUE(HaRiga(c, "P e V: risultanti della sezione orizzontale a 5 cm sopra la base di ciascun interpiano, "
                          "dove il carico verticale è massimo (a favore di sicurezza)."));
}

// theta between 0.1 and 0.2: class 1 and the seismic effects amplified by
// 1/(1 - theta), theta the largest of both directions; 0.2 to 0.3 asks for
// a non-linear analysis.
TEST(GlobaliTeta, AmplificazioneTraZeroVirgolaUnoEZeroVirgolaDue)
{
    nubrel::TInputMovra m;
    TdatiStruCA r;
    r.DatiTeta = TetaTrePiani();
    r.DatiTeta.P[1] = 520000;
    r.DatiTeta.Vx[1] = 65000;
    r.DatiTeta.H[1] = 330;
    r.DatiTeta.dx[1] = 5.1;
    r.DatiTeta.Code = ClasseTeta(r.DatiTeta);
    r.DatiTeta.Esito = r.DatiTeta.Code == 0;
    EXPECT_NEAR(r.DatiTeta.TetaX[1], 0.123636, 5e-7);
    EXPECT_EQ(r.DatiTeta.Code, 1);
    const auto c = ContenutoFinestraRegolarita({}, m, r);
    EXPECT_TRUE(HaRiga(c, "incrementando gli effetti dell’azione sismica del fattore 1.141"));
    EXPECT_GE(c.Avvisi, 1);

    r.DatiTeta.dx[1] = 10.5;
    r.DatiTeta.Code = ClasseTeta(r.DatiTeta);
    EXPECT_NEAR(r.DatiTeta.TetaX[1], 0.254545, 5e-7);
    EXPECT_EQ(r.DatiTeta.Code, 2);
}

// A storey that carries load but has no shear in a direction, or no
// height, is named with what it lacks and draws the user's attention; a
// storey without load (the shears of a non-linear analysis are not
// computed) is not.
TEST(GlobaliTeta, ImpalcatoSenzaRigidezzaNominato)
{
    nubrel::TInputMovra m;
    struct Caso {
        double Vx, Vy, H, P;
        const char* riga; // empty: no line
    };
    const Caso casi[] = {
        {0, 45000, 320, 200000, "- Impalcato 2: taglio sismico nullo in X, coefficiente θ non calcolabile."},
        {45000, 0, 320, 200000, "- Impalcato 2: taglio sismico nullo in Y, coefficiente θ non calcolabile."},
        {0, 0, 320, 200000, "- Impalcato 2: taglio sismico nullo in X e in Y, coefficiente θ non calcolabile."},
        {45000, 45000, 0, 200000, "- Impalcato 2: altezza di interpiano nulla, coefficiente θ non calcolabile."},
        {0, 0, 320, 0, ""},
    };
    // The attention the default model's declarations draw by themselves,
    // on the record without the fault.
    const auto preparato = [](TdatiStruCA& r) {
        r.DatiTeta.Code = ClasseTeta(r.DatiTeta);
        r.DatiTeta.Esito = r.DatiTeta.Code == 0;
        r.DatiImp.Esito = true;
        r.RegPia.EsitoGen = r.RegAlt.EsitoGen = true;
        r.StruCA.Tipo = 255;
    };
    TdatiStruCA sano;
    sano.DatiTeta = TetaTrePiani();
    preparato(sano);
    const int base = ContenutoFinestraRegolarita({false, false, false, true}, m, sano).Avvisi;
    for (const auto& k : casi) {
        TdatiStruCA r;
        r.DatiTeta = TetaTrePiani();
        r.DatiTeta.Vx[2] = k.Vx;
        r.DatiTeta.Vy[2] = k.Vy;
        r.DatiTeta.H[2] = k.H;
        r.DatiTeta.P[2] = k.P;
        preparato(r);
        // No division by zero: the storey's theta of a direction without
        // shear (or of a storey without height) stays 0, the others hold.
        if (k.Vx == 0 || k.H == 0) {
            EXPECT_EQ(r.DatiTeta.TetaX[2], 0.0);
        }
        if (k.Vy == 0 || k.H == 0) {
            EXPECT_EQ(r.DatiTeta.TetaY[2], 0.0);
        }
        EXPECT_NEAR(r.DatiTeta.TetaX[1], 0.01875, 1e-12);
        const auto c = ContenutoFinestraRegolarita({false, false, false, true}, m, r);
        const std::string atteso = k.riga;
        bool trovata = false;
        for (const auto& x : c.Risultati)
            trovata = trovata || x.Testo.find("non calcolabile") != std::string::npos;
        if (atteso.empty()) {
            EXPECT_FALSE(trovata);
            EXPECT_EQ(c.Avvisi, base);
        } else {
            EXPECT_TRUE(HaRiga(c, atteso)) << atteso;
            EXPECT_EQ(c.Avvisi, base + 1) << atteso;
        }
    }
}
