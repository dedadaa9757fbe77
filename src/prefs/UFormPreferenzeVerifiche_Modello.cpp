/*
 * Runs the preference dialog's logic directly on the one shared record, so each page's edits take
 * effect there as soon as the page is left, and undoing them relies on a copy taken at opening.
 * Apri must come first: it takes that copy, builds the page list and opens a page. From then on
 * one page at most is alive, and changing category writes the old page back before the next one
 * reads the record. Ok, Annulla, Predefiniti, Importa and Esporta differ mainly in whether the
 * open page's controls are written to the record or dropped.
 */
#include "prefs/UFormPreferenzeVerifiche_Modello.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"
#include "platform/vantor/Flussi.h"

namespace prefs {

TDialogoPreferenzeVerifiche::TDialogoPreferenzeVerifiche(TContestoModello contesto)
    : c_(std::move(contesto)), vecchie_(std::make_unique<TPreferenzeVerifiche>())
{
}

TDialogoPreferenzeVerifiche::~TDialogoPreferenzeVerifiche() = default;

TPreferenzeVerifiche& TDialogoPreferenzeVerifiche::Record() { return checkdata::PreferenzeVerifiche(); }

void TDialogoPreferenzeVerifiche::Apri(bool flagVisOvrum)
{
    flagVisOvrum_ = flagVisOvrum;
    *vecchie_ = Record();
    // After the copy, so that a new isolation storey counts as a change.
    checkdata::CercaPianoIsolatori(c_.Modello, c_.PianiConIsolatori);
    // The old page is dropped without a read, so controls left from an earlier opening cannot
    // overwrite the record just copied.
    pagine_.clear();
    frame_.reset();
    pagine_.push_back(TTipoPagina::TP_Travi);
    // Beams are listed even with no storeys in use, columns and walls are not. With no storeys and
    // no Ovrum page the list has 1 + 7 = 8 entries; with both it has 11, so a category index has
    // no fixed meaning.
    if (c_.NumPianiUsati > 0) {
        pagine_.push_back(TTipoPagina::TP_Pilastri);
        pagine_.push_back(TTipoPagina::TP_Pareti);
    }
    for (auto t : {TTipoPagina::TP_Platee, TTipoPagina::TP_Solaitc, TTipoPagina::TP_Plinti, TTipoPagina::TP_Xlam,
                   TTipoPagina::TP_Geotecnica, TTipoPagina::TP_Armature, TTipoPagina::TP_DatiGenerali})
        pagine_.push_back(t);
    if (flagVisOvrum)
        pagine_.push_back(TTipoPagina::TP_Ovrum);
    // Every page is shown and written back once, so that values a page
    // cannot show as stored reach the record before the user sees it.
    for (int i = 0; i < static_cast<int>(pagine_.size()); ++i)
        SelezionaCategoria(i);
    // Going back to the first page also closes the last one of the loop, which would otherwise be
    // shown but not yet written back.
    SelezionaCategoria(0);
}

void TDialogoPreferenzeVerifiche::SelezionaCategoria(int i)
{
    // The size is made signed before 1 is taken off, so an empty list gives the upper bound -1 and
    // not a huge number. With 8 pages the valid indexes are 0 to 7.
    if (i < 0 || i >= static_cast<int>(pagine_.size()))
        vantor::LanciaRangeError(i, 0, static_cast<long long>(pagine_.size()) - 1);
    selezionata_ = i;
    CambiaPagina();
}

// With leggi false the values typed in the open page are lost and the record stays as it is.
// Without an open page the call has no effect.
void TDialogoPreferenzeVerifiche::ChiudiPagina(bool leggi)
{
    if (frame_ && leggi)
        frame_->LeggeDati(Record());
    frame_.reset();
}

void TDialogoPreferenzeVerifiche::CambiaPagina()
{
    // The write-back comes before the new page is created, so the new page shows values the old
    // one has just changed.
    ChiudiPagina(true);
    // The index is -1 until Apri has selected a category, and then there is no page to build.
    if (selezionata_ < 0)
        return;
    frame_ = CreaPagina(pagine_.at(selezionata_), c_);
    if (!frame_)
        return;
    frame_->Associa_SG();
    frame_->SettaContext();
    frame_->VisualizzaDati(Record());
}

void OrdinaCoppiePiani(TPreferenzeVerifiche& p, int numPiani)
{
    // Offsets in the storey block of each (minimum, maximum) pair.
    static const std::pair<int, int> coppie[] = {
        {piano::Tra_CA_Lon_Fi_Min, piano::Tra_CA_Lon_Fi_Max},
        {piano::Tra_CA_Sta_Dist_Min, piano::Tra_CA_Sta_Dist_Max},
        {piano::Pil_CA_Lon_Fi_Min, piano::Pil_CA_Lon_Fi_Max},
        {piano::Pil_CA_Sta_Dist_Min, piano::Pil_CA_Sta_Dist_Max},
        {piano::Par_CA_Oriz_Fi_Min, piano::Par_CA_Oriz_Fi_Max},
        {piano::Par_CA_Oriz_Int_Min, piano::Par_CA_Oriz_Int_Max},
        {piano::Par_CA_Vert_Fi_Min, piano::Par_CA_Vert_Fi_Max},
        {piano::Par_CA_Vert_Int_Min, piano::Par_CA_Vert_Int_Max},
        {piano::Par_MA_Oriz_Fi_Min, piano::Par_MA_Oriz_Fi_Max},
        {piano::Par_MA_Vert_Fi_Min, piano::Par_MA_Vert_Fi_Max},
        {piano::Pla_CA_Lon_Fi_Min, piano::Pla_CA_Lon_Fi_Max},
        {piano::Stc_CA_Lon_Fi_Min, piano::Stc_CA_Lon_Fi_Max},
    };
    // Storey 0 and storey numPiani are both included: 3 gives the four blocks 0 to 3, while 60 is
    // cut to 0 to 51. A minimum of 20 with a maximum of 12 becomes 12 and 20; equal values stay
    // put.
    const int ultimo = std::min(numPiani, 51);
    for (int piano = 0; piano <= ultimo; ++piano) {
        uint8_t* b = p.Piano[piano].b;
        for (const auto& [a, z] : coppie)
            if (b[a] > b[z])
                std::swap(b[a], b[z]);
    }
}

bool TDialogoPreferenzeVerifiche::Ok()
{
    // The open page must reach the record before the pairs are ordered and compared, or its last
    // edits would be missed. Since ordering precedes the comparison, a swapped pair counts as a
    // change too.
    ChiudiPagina(true);
    auto& p = Record();
    OrdinaCoppiePiani(p, c_.NumPiani);
    const bool cambiato = std::memcmp(&p, vecchie_.get(), sizeof(TPreferenzeVerifiche)) != 0;
    if (!VerificheEseguite || Riesegui || cambiato) {
        VerificheEseguite = false;
        // The callback is optional, and calling an empty std::function would throw.
        if (EliminaFileVerifiche)
            EliminaFileVerifiche();
    }
    // The file is written even when nothing changed, and after the ordering, so it holds the
    // ordered pairs.
    if (!FilePreferenze.empty())
        checkdata::ScriviPreferenzeVerifiche(c_.Modello, 0, false, FilePreferenze, p);
    return cambiato;
}

void TDialogoPreferenzeVerifiche::Annulla()
{
    // The page is closed unread, because its controls still hold the edits being undone. The
    // restored copy predates the isolation storey search in Apri, so that result is undone as
    // well.
    ChiudiPagina(false);
    Record() = *vecchie_;
}

void TDialogoPreferenzeVerifiche::Predefiniti()
{
    checkdata::ImpostaPreferenzeVerificheDefault(c_.Modello, false, Record());
    checkdata::CercaPianoIsolatori(c_.Modello, c_.PianiConIsolatori);
    // The page is refreshed without being read first, so its pending edits give way to the
    // defaults. Annulla can still bring back the record as it was at opening.
    if (frame_)
        frame_->VisualizzaDati(Record());
}

void TDialogoPreferenzeVerifiche::Importa(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file)) {
        // Nothing to read: the record keeps its values, the page reopens.
        ChiudiPagina(false);
        CambiaPagina();
        return;
    }
    // The file is read into a separate record, so a failure halfway through leaves the shared one
    // and the open page untouched.
    auto letto = std::make_unique<TPreferenzeVerifiche>();
    try {
        vantor::TFlussoMemoria s;
        s.CaricaDaFile(file);
        checkdata::LeggiPreferenzeVerificheDaFlusso(c_.Modello, s, *letto);
    } catch (const std::exception& e) {
        throw vantor::EFileDanneggiato("Impossibile importare le preferenze di verifica dal file \"" +
                                       file.string() + "\": " + e.what());
    }
    Record() = *letto;
    checkdata::CercaPianoIsolatori(c_.Modello, c_.PianiConIsolatori);
    // Closing unread first matters: CambiaPagina writes back any page still open, which would put
    // the old controls over the imported values.
    ChiudiPagina(false);
    CambiaPagina();
}

void TDialogoPreferenzeVerifiche::Esporta(const std::filesystem::path& file)
{
    // The page is read but stays open. This changes the shared record too, and Annulla still
    // reverts it.
    if (frame_)
        frame_->LeggeDati(Record());
    checkdata::ScriviPreferenzeVerifiche(c_.Modello, 0, false, file, Record());
}

} // namespace prefs
