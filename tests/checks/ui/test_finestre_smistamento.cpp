// The result windows' dispatcher for the kinds that have no window: no
// window, and an Italian message that says why, never a silent nothing.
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
