// The FRP strips of a beam in the chord rotations of the linear
// assessment's steps debond as the checks take them: from an existing
// concrete's tests' mean and FC (checks::CalcestruzzoFrpValutazione), not
// from fc = fm/FC as if it were the mean (fcm = fc, fctm from fc − 8, FC 1,
// 0.86 % below the checks' strain before).
// Hand references: riferimenti (checks) dominio_frp_trave.py, valutazione_prove.py.
#include <gtest/gtest.h>

#include "calcrun/pga/UPassoPGA_Duttili.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "support/trave_striscia_frp.h"

namespace test_strisce_frp_pga {

// The strain at which the strip debonds at the beam's start (end
// debonding, the strip anchored along the span), on the example's concrete
// (fc = fm/FC = 166.667 daN/cm²): the tests' mean under assessment, fck +
// 8 where no mean is stored or in a design; the strip's carbon class is
// impregnated in place (kG 0.037 mm: 0.91813 and 1.11955 per mille at the
// preformed strips' 0.023 mm it was taken at for every system). The step
// took 0.91021 per mille with the mean before (fcm = fc).
TEST(StrisceFrpPGA, DelaminazioneComeLeVerifiche)
{
    struct Caso {
        const char* nome;
        bool media, valutazione;
        double eps;
    };
    const Caso casi[] = {
        {"media", true, true, 0.00116450},
        {"senza media", false, true, 0.00141997},
        {"progetto", true, false, 0.00141997},
    };
    nubrel::TInputMovra m;
    checkdata::TListaElem aste;
    aste.Aggiungi();
    aste.Id[1].Glob = m.GestioneAste.getIdGlobale(1, prove::TraveConStrisciaFrp(m).Trave);
    const auto v = nubrel::DatiValutazioneEsistente();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        m.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1,
                                    {true, static_cast<float>(v.FC), c.media ? static_cast<float>(v.fcm) : 0.0f});
        });
        m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = c.valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita
                                                    : nubrel::TTipoCalcoloIndicatore::Progetto;
        });
        const auto s = calcrun::StrisceEstremiTravePGA(m, aste, 1, 200.0 / 1.2, 30, 50, 400);
        ASSERT_TRUE(s[0].has_value());
        ASSERT_TRUE(s[1].has_value());
        EXPECT_NEAR(s[0]->EpsFd, c.eps, 1e-8);
        EXPECT_NEAR(s[1]->EpsFd, c.eps, 1e-8);
        ASSERT_EQ(s[0]->Frp.size(), 1u);
        EXPECT_NEAR(s[0]->Frp[0].Area, 1.2, 1e-6);
    }
    // A member without strips has none at either end.
    checkdata::TListaElem nessuna;
    nessuna.Aggiungi();
    nessuna.Id[1].Glob = 1;
    const auto s = calcrun::StrisceEstremiTravePGA(m, nessuna, 1, 200.0 / 1.2, 30, 50, 400);
    EXPECT_FALSE(s[0].has_value());
    EXPECT_FALSE(s[1].has_value());
}

} // namespace test_strisce_frp_pga
