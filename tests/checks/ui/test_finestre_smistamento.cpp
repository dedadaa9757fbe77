// The result windows' dispatcher: every element kind onto its window by
// its family and record, and the kinds that have no window: no window, and
// an Italian message that says why, never a silent nothing;
// the element families of the 3D check viewer, each onto the result
// family whose window shows it.
#include <gtest/gtest.h>

#include <QApplication>

#include "checkdata/records/UStruttureDatiVerifiche.h"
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

TEST(FinestreSmistamento, OgniTipoDiElementoLaSuaFinestra)
{
    using F = checks::TFamigliaVerifica;
    using W = TFinestraElemento;
    constexpr uint8_t CA = checkdata::MatCA, ACC = checkdata::MatAcciaio, LE = checkdata::MatLegno,
                      MUR = checkdata::MatMuratura;
    const std::string nd = " non è ancora disponibile.";
    const struct {
        TTipoElementoRisultati tipo;
        W finestra;
        std::string motivo;
    } casi[] = {
        {{F::Campate, CA}, W::TraveCA, ""},
        {{F::Campate, ACC}, W::TraveAcciaio, ""},
        {{F::Campate, LE}, W::TraveLegno, ""},
        {{F::Campate, MUR}, W::Nessuna, "La finestra dei risultati di questa trave" + nd},
        {{F::Colonne, CA}, W::PilastroCA, ""},
        {{F::Colonne, CA, false, true}, W::PilastroComposto, ""},
        {{F::Colonne, ACC}, W::PilastroAcciaio, ""},
        {{F::Colonne, ACC, true}, W::Isolatore, ""},
        {{F::Colonne, LE}, W::PilastroLegno, ""},
        {{F::Colonne, MUR}, W::Nessuna, "La finestra dei risultati di questo pilastro" + nd},
        {{F::Pareti, CA}, W::PareteRegolareCA, ""},
        {{F::Pareti, CA, false, false, true}, W::PareteGenericaCA, ""},
        {{F::Pareti, MUR}, W::PareteMuratura, ""},
        {{F::Pareti, LE}, W::PareteXlam, ""},
        {{F::Pareti, ACC}, W::Nessuna, "La finestra dei risultati di questa parete" + nd},
        {{F::Platee, CA}, W::PlateaCA, ""},
        {{F::Platee, LE}, W::PiastraXlam, ""},
        {{F::Platee, MUR}, W::Nessuna, "La finestra dei risultati di questa piastra" + nd},
        {{F::Solai}, W::Solaio, ""},
        {{F::NodiStru}, W::NodoStrutturale, ""},
        {{F::Plinti}, W::Plinto, ""},
        {{F::Balconi}, W::Balcone, ""},
        {{F::Tamponamenti}, W::Tamponamento, ""},
        {{F::Volte}, W::Nessuna, "Nessuna finestra dei risultati delle volte: nessuna verifica prevista per volte e archi."},
        {{F::Archi}, W::Nessuna, "Nessuna finestra dei risultati degli archi: nessuna verifica prevista per volte e archi."},
        {{F::Nessuna}, W::Nessuna, "La finestra dei risultati di questo elemento" + nd},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.tipo.Famiglia)) + " mat " + std::to_string(c.tipo.Mater));
        EXPECT_EQ(FinestraElemento(c.tipo), c.finestra);
        EXPECT_EQ(MotivoSenzaFinestra(c.tipo), c.motivo);
    }
    // Every window has its kind in the table.
    for (int k = 0; k <= static_cast<int>(W::Nessuna); ++k) {
        bool trovata = false;
        for (const auto& c : casi)
            trovata = trovata || static_cast<int>(c.finestra) == k;
        EXPECT_TRUE(trovata) << k;
    }
}

// The kind codes the model component gives when the user asks for an
// element's results from the model: each onto its result family; the
// codes that name no element (9, negative, past 12) and the vaults and
// arches reach the dispatcher's Italian message, no window.
TEST(FinestreSmistamento, CodiciDelModelloSullaFamiglia)
{
    using F = checks::TFamigliaVerifica;
    const struct {
        int codice;
        F famiglia;
    } casi[] = {
        {0, F::Colonne}, {1, F::Campate},       {2, F::Campate},  {3, F::Solai},   {4, F::Plinti},
        {5, F::Balconi}, {6, F::Pareti},        {7, F::Platee},   {8, F::Volte},   {9, F::Nessuna},
        {10, F::Tamponamenti}, {11, F::NodiStru}, {12, F::Archi}, {13, F::Nessuna}, {-1, F::Nessuna},
    };
    for (const auto& c : casi)
        EXPECT_EQ(FamigliaTipoElemRisultati(c.codice), c.famiglia) << c.codice;
    const nubrel::TInputMovra m;
    const std::string nd = "La finestra dei risultati di questo elemento non è ancora disponibile.";
    const struct {
        int codice;
        std::string messaggio;
    } senza[] = {
        {8, "Nessuna finestra dei risultati delle volte: nessuna verifica prevista per volte e archi."},
        {12, "Nessuna finestra dei risultati degli archi: nessuna verifica prevista per volte e archi."},
        {9, nd},
        {13, nd},
    };
    for (const auto& c : senza) {
        SCOPED_TRACE(c.codice);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        auto* dd = d.get();
        auto precedenti = vantor::InstallaDialoghi(std::move(d));
        EXPECT_EQ(MostraRisultatiElemento(FamigliaTipoElemRisultati(c.codice), 0, "inesistente", m), nullptr);
        ASSERT_EQ(dd->mostrati.size(), 1u);
        EXPECT_EQ(dd->mostrati[0].testo, c.messaggio);
        vantor::InstallaDialoghi(std::move(precedenti));
    }
}
