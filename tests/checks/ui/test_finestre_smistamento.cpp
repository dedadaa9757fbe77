// The result windows' dispatcher for the kinds that have no window: no
// window, and an Italian message that says why, never a silent nothing;
// the element families of the 3D check viewer, each onto the result
// family whose window shows it.
#include <gtest/gtest.h>

#include <QApplication>

#include "checks/contract/UVerificheFamiglie.h"
#include "checks/ui/UMostraRisultati.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

TEST(FinestreSmistamento, TipiSenzaFinestraLoDiconoInItaliano)
{
    using F = checks::TFamigliaVerifica;
    const nubrel::TInputMovra m;
    struct {
        F famiglia;
        int indice;
        const char* messaggio;
    } casi[] = {
        {F::Volte, 0, "Nessuna finestra dei risultati delle volte: nessuna verifica prevista per volte e archi."},
        {F::Archi, 0, "Nessuna finestra dei risultati degli archi: nessuna verifica prevista per volte e archi."},
        {F::Nessuna, 0, "La finestra dei risultati di questo elemento non è ancora disponibile."},
        {F::Campate, -1, "Nessun elemento scelto."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.messaggio);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        auto* dd = d.get();
        auto precedenti = vantor::InstallaDialoghi(std::move(d));
        EXPECT_EQ(MostraRisultatiElemento(c.famiglia, c.indice, "inesistente", m), nullptr);
        ASSERT_EQ(dd->mostrati.size(), 1u);
        EXPECT_EQ(dd->mostrati[0].testo, c.messaggio);
        vantor::InstallaDialoghi(std::move(precedenti));
    }
}

TEST(FinestreSmistamento, FamiglieDelVisualizzatoreVerifiche)
{
    using S = checks::TVisVerSelElem;
    using F = checks::TFamigliaVerifica;
    const struct {
        S scelta;
        F famiglia;
    } casi[] = {
        {S::SelElem_Travi, F::Campate},       {S::SelElem_Pilastri, F::Colonne},
        {S::SelElem_Pareti, F::Pareti},       {S::SelElem_Platee, F::Platee},
        {S::SelElem_Solai, F::Solai},         {S::SelElem_Balconi, F::Balconi},
        {S::SelElem_Plinti, F::Plinti},       {S::SelElem_Pali, F::Plinti},
        {S::SelElem_NodiStru, F::NodiStru},   {S::SelElem_Tamponamenti, F::Tamponamenti},
        {S::SelElem_Volte, F::Nessuna},
    };
    static_assert(std::size(casi) == checks::NumFamiglieVisVer);
    for (const auto& c : casi)
        EXPECT_EQ(FamigliaVerificaSelezione(c.scelta), c.famiglia) << static_cast<int>(c.scelta);
}
