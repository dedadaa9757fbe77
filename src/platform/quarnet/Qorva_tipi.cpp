#include "platform/quarnet/Qorva_tipi.h"

#include "platform/vantor/Errori.h"

namespace quarnet {

void TQORVA_Geometria::Scrivi(vantor::TFlusso& s) const
{
    if (Sez.size() > 255)
        throw vantor::ERangeError("numero di sezioni dell'asta " + std::to_string(Sez.size()));
    Parte1.Scrivi(s);
    Parte2.Scrivi(s);
    s.ScriviByte(static_cast<uint8_t>(Sez.size()));
    for (const auto& e : Sez)
        e.Scrivi(s);
}

void TQORVA_Geometria::Leggi(vantor::TFlusso& s)
{
    Parte1.Leggi(s);
    Parte2.Leggi(s);
    const uint8_t n = s.LeggiByte();
    if (static_cast<int64_t>(n) * 33 > s.Rimanenti())
        throw vantor::EFileDanneggiato("File danneggiato o incompleto: sezioni dell'asta mancanti");
    Sez.assign(n, TQORVA_SectEl{});
    for (auto& e : Sez)
        e.Leggi(s);
}

void TQORVA_Azioni::Scrivi(vantor::TFlusso& s, uint8_t nSez) const
{
    if (StatiSez.size() != nSez)
        throw vantor::ERangeError("azioni su " + std::to_string(StatiSez.size()) + " sezioni invece di " +
                                  std::to_string(nSez));
    AzBase.Scrivi(s);
    for (const auto& e : StatiSez)
        e.Scrivi(s);
    Comb.Scrivi(s);
    Coda.Scrivi(s);
}

void TQORVA_Azioni::Leggi(vantor::TFlusso& s, uint8_t nSez)
{
    AzBase.Leggi(s);
    if (static_cast<int64_t>(nSez) * 2200 > s.Rimanenti())
        throw vantor::EFileDanneggiato("File danneggiato o incompleto: azioni dell'asta mancanti");
    StatiSez.assign(nSez, TQORVA_StatiSez{});
    for (auto& e : StatiSez)
        e.Leggi(s);
    Comb.Leggi(s);
    Coda.Leggi(s);
}

} // namespace quarnet
