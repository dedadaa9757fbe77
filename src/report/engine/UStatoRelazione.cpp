// The report's shared document state: its presence flags, the tick tree,
// the status and progress of a run and the paragraphs it left out.
#include "report/engine/UStatoRelazione.h"

#include "report/engine/URelazioneProcedureComuni.h"

namespace report {

TPresenzeRelazione Presenze;
TAlberoParagrafi AlberoParagrafi;
std::array<int, 4001> NodiAlberoParagrafi{};
std::function<void(const std::string&)> MostraStatoRelazione;
std::function<void(int, int)> ProgressoRelazione;
std::vector<TParagrafoSaltato> ParagrafiSaltati;
int ProgressoRelazioneValore = 0;
int ProgressoRelazioneMassimo = 0;

void AvanzaProgressoRelazione()
{
    ++ProgressoRelazioneValore;
    if (ProgressoRelazione)
        ProgressoRelazione(ProgressoRelazioneValore, ProgressoRelazioneMassimo);
}

// ---------------------------------------------------------------------------
// Tree

int TAlberoParagrafi::ItemAggiungi(const std::string& didascalia, int padre, bool spuntato, int id)
{
    voci_.push_back({id, didascalia, padre, spuntato});
    return static_cast<int>(voci_.size());
}

bool TAlberoParagrafi::ItemSelezionato(int handle) const
{
    return handle >= 1 && handle <= static_cast<int>(voci_.size()) && voci_[static_cast<std::size_t>(handle - 1)].spuntato;
}

void TAlberoParagrafi::ImpostaSelezionato(int handle, bool v)
{
    if (handle >= 1 && handle <= static_cast<int>(voci_.size()))
        voci_[static_cast<std::size_t>(handle - 1)].spuntato = v;
}

bool ParagrafoSelezionato(int id, bool avanza)
{
    if (RelazioneInterrotta())
        return false;
    if (id < 1 || id > NumParagrafiMax)
        return false;
    const int h = NodiAlberoParagrafi[static_cast<std::size_t>(id)];
    const bool s = h != 0 && AlberoParagrafi.ItemSelezionato(h);
    if (s && avanza)
        AvanzaProgressoRelazione();
    return s;
}

} // namespace report
