// Effective lengths of a column in its node block, worked by hand from the
// section types of the example frame with Eurocode 2 5.8.3.2 (3), (5.15)
// and (5.16).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "checkdata/preparation/UDatiNodoPilastri.h"
#include "platform/corlin/Modelli.h"
#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

using namespace checkdata;

TEST(LunghezzeLibereNodo, FlessibilitaDiEstremo)
{
    EXPECT_DOUBLE_EQ(FlessibilitaRelativaEstremo(100, 1000, false), 0.1); // 0.05 raised to the floor
    EXPECT_DOUBLE_EQ(FlessibilitaRelativaEstremo(400, 1000, false), 0.2);
    EXPECT_DOUBLE_EQ(FlessibilitaRelativaEstremo(400, 0, true), 0.1);     // fixed base
    EXPECT_DOUBLE_EQ(FlessibilitaRelativaEstremo(400, 0, false), FlessibilitaEstremoLibero);
    EXPECT_DOUBLE_EQ(RigidezzaFlessionale(300000, 67500, 320), 300000.0 * 67500 / 320);
    EXPECT_DOUBLE_EQ(RigidezzaFlessionale(300000, 67500, 0), 0.0);
    // A pinned-pinned braced column buckles over its length; a cantilever
    // fixed at its base over about twice it.
    EXPECT_NEAR(LunghezzaLiberaEC2(true, FlessibilitaEstremoLibero, FlessibilitaEstremoLibero, 300), 300, 0.1);
    EXPECT_NEAR(LunghezzaLiberaEC2(false, FlessibilitaEstremoLibero, 0.1, 300), 300 * 2 * (1 + 0.1 / 1.1), 0.1);
}

// The centre column of the example frame (50x50, storeys 1 to 2, 320 cm)
// between 30x50 beams of 500 cm along x and 450 cm along y, with the same
// columns above and below: at each end Σ(J/l) of the columns is
// 2·520833.33/320 = 3255.21 (E cancels, one concrete); the beams give
// Σ(J/l) = 2·312500/500 = 1250 along x and 2·312500/450 = 1388.89 along y.
// k = 3255.21/(2·1250) = 1.30208 (first plane), 3255.21/2777.78 = 1.171875.
TEST(LunghezzeLibereNodo, ColonnaCentraleControventataEDaSpostamenti)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    const auto vuoto = corlin::prova::Vuoto(1, false);
    TColonnaNodi c;
    auto& v = c.Vincoli;
    v.Nt = 5, v.PNt = 2, v.Np = 5, v.PNp = 1, v.Mater = 0;
    v.IdGlob = {nubrel::AstaTraDueNodi(*m, 5, 1, 5, 2, false, false)};
    c.Luce = 320;
    vantor2::TSezione sez;
    m->EditorTipologie.getTipologia(m->GestioneAste.getAstaGlob(v.IdGlob[0]).Sezione, sez);
    ASSERT_EQ(sez.D[1], 50.0f);
    ASSERT_EQ(sez.D[2], 50.0f);
    using N = TDatiInputPilastriNodo;
    TDatiInputPilastriNodo out;
    const double k1 = 3255.2083333 / 2500, k2 = 1.171875;
    struct Caso { vantor::TNormativa norma; uint8_t controventata; double primo, secondo; };
    const Caso casi[] = {
        // braced: 0.5·l·(1 + k/(0.45 + k))
        {vantor::TNormativa::DM2018, 1, 160 * (1 + k1 / (0.45 + k1)), 160 * (1 + k2 / (0.45 + k2))},
        // sway: l·max(sqrt(1 + 5k), (1 + k/(1 + k))²); the first governs here
        {vantor::TNormativa::Eurocodici, 0, 320 * std::sqrt(1 + 5 * k1), 320 * std::sqrt(1 + 5 * k2)},
        {vantor::TNormativa::DM2008, 0, 320 * std::sqrt(1 + 5 * k1), 320 * std::sqrt(1 + 5 * k2)},
        {vantor::TNormativa::Norm4, 1, 0, 0},
    };
    for (const auto& k : casi) {
        auto& dg = m->DatiGenModello.StrutturaDatiGenerali;
        dg.Codici.Normativa = k.norma;
        dg.Opzioni.Controventata = k.controventata;
        CalcolaDatiNodoColonna(*m, vuoto, c, sez, 1, out);
        EXPECT_NEAR(out.B.Get<float>(N::LunghezzaLibera1), k.primo, 0.01) << int(k.norma);
        EXPECT_NEAR(out.B.Get<float>(N::LunghezzaLibera2), k.secondo, 0.01) << int(k.norma);
    }
    // Worked figures: 278.91 and 275.61 braced, 876.96 and 838.09 sway.
    EXPECT_NEAR(160 * (1 + k1 / (0.45 + k1)), 278.91, 0.01);
    EXPECT_NEAR(320 * std::sqrt(1 + 5 * k2), 838.09, 0.01);
}
