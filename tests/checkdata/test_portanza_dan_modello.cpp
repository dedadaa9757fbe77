// The default geotechnical factors of the foundation checks taken from the
// model: its stored DAN type, its design code and the check preferences'
// approach-2-only switch.
#include <gtest/gtest.h>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checkdata;

namespace {

// Restores the program's check preferences after the test.
struct TPreferenzeSalvate {
    TPreferenzeVerifiche copia = PreferenzeVerifiche();
    ~TPreferenzeSalvate() { PreferenzeVerifiche() = copia; }
};

void ImpostaNorma(nubrel::TInputMovra& m, vantor::TNormativa n)
{
    m.ModificaDatiGenerali([n](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = n; });
}

} // namespace

TEST(PortanzaDANModello, FattoriDelTipoMemorizzato)
{
    TPreferenzeSalvate salvate;
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    TDatiDAN tipo = vantor::DatiDANPredefiniti();
    tipo.SoloApproccio2 = true;
    tipo.Gruppi[1][0] = 1.3f;  // M2, tan φ'
    tipo.Gruppi[2][0] = 1.2f;  // spread foundations R1, bearing capacity
    tipo.Gruppi[2][3] = 4.0f;  // unused place
    tipo.Gruppi[8][1] = 1.45f; // piles R4, shaft in compression
    m.ModificaTipoDefaultDAN(tipo);

    // Eurocode: the stored type as it is, switch included.
    ImpostaNorma(m, vantor::TNormativa::Eurocodici);
    PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = false;
    TDatiDAN out;
    ImpostaDatiPortanzaDefault(m, 5, out);
    EXPECT_EQ(out, tipo);

    // Italian code of 2018: the code's factors over the stored type, the
    // unused places kept; group 3 opens with 1.8 for approach code 5 and
    // 1.0 for 4; the switch follows the preferences.
    ImpostaNorma(m, vantor::TNormativa::DM2018);
    ImpostaDatiPortanzaDefault(m, 5, out);
    EXPECT_FALSE(out.SoloApproccio2);
    EXPECT_EQ(out.Gruppi[1][0], 1.25f);
    EXPECT_EQ(out.Gruppi[2][0], 1.8f);
    EXPECT_EQ(out.Gruppi[2][3], 4.0f);
    EXPECT_EQ(out.Gruppi[8][1], 1.15f);
    PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = true;
    ImpostaDatiPortanzaDefault(m, 4, out);
    EXPECT_TRUE(out.SoloApproccio2);
    EXPECT_EQ(out.Gruppi[2][0], 1.0f);
    // The model's type itself is not touched.
    EXPECT_EQ(m.EditorTipologieDAN.getTipoDefault(), tipo);
}
