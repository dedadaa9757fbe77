#pragma once
// The check log as the check run writes it: one bold title per element that
// failed or carries warnings, the indented messages under it and the final
// outcome. The engine keeps the lines; the log window shows them as they
// come (`OnRiga`) and saves them as rich text through our RTF writer, so a
// run without a window (tests, tools) keeps the same log.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vantor/RtfModello.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// Colours of the log: failures red, warnings blue, element titles black, the
// end message green (positive), blue (no element) or red.
inline constexpr vantor::TColor ColoreGiornaleErrore = vantor::clRed;
inline constexpr vantor::TColor ColoreGiornaleAvviso = vantor::clBlue;
inline constexpr vantor::TColor ColoreGiornaleTitolo = vantor::clBlack;
inline constexpr vantor::TColor ColoreGiornalePositivo = 0x008000; // RGB 0,128,0

struct TRigaGiornale {
    std::string Testo;
    vantor::TColor Colore = vantor::clBlack;
    bool Titolo = false;   // bold, not indented
    // The element the line speaks of (its family as a TFamigliaVerifica and
    // its record number from 0), so that the log can open its results; -1
    // when none. The messages under a title carry the title's element.
    int Famiglia = -1;
    int64_t Indice = -1;
    bool operator==(const TRigaGiornale&) const = default;
};

class TGiornaleVerifiche {
public:
    // Empties the log and the message count.
    void Inizializza();
    // A new paragraph in bold, not indented; with an element, the lines
    // that follow speak of it until the next title.
    void VisualizzaTitolo(const std::string& testo, vantor::TColor colore, int famiglia = -1,
                          int64_t indice = -1);
    // A sub-title under an element's title (a pier, a layer, a section of
    // it): bold like a title, the lines that follow still speak of the
    // element.
    void VisualizzaSottoTitolo(const std::string& testo, vantor::TColor colore);
    // One message (counted once), indented; a text of several parts
    // separated by carriage returns gives one line per part, and a final
    // carriage return no empty line.
    void VisualizzaErrore(const std::string& testo, vantor::TColor colore);
    // "Verifica " + descr + " non soddisfatta" when the code is positive,
    // or when the outcome is false.
    void VisualizzaErroreGenerico(int codice, const std::string& descr, vantor::TColor colore);
    void VisualizzaErroreGenerico(bool esito, const std::string& descr, vantor::TColor colore);
    // Entry `codice` of the concrete-check texts, for codes of 1 and above.
    void VisualizzaErroreCA(int codice, vantor::TColor colore);
    // An empty line.
    void RigaVuota();

    int NumErrori() const { return numErrori_; }
    const std::vector<TRigaGiornale>& Righe() const { return righe_; }
    // The log as a document of the report writer: Courier New, titles bold,
    // messages indented, colours kept.
    vantor::RtfDocumento DocumentoRtf() const;
    // The text alone, one line per line (for tests and tools).
    std::string Testo() const;

    // Called for every line as it is added (the log window).
    std::function<void(const TRigaGiornale&)> OnRiga;
    // Called when the log is emptied.
    std::function<void()> OnInizializza;

private:
    void Aggiungi(TRigaGiornale r);
    std::vector<TRigaGiornale> righe_;
    int numErrori_ = 0;
    int famiglia_ = -1;
    int64_t indice_ = -1;
};

// Saves the log as rich text (written beside the file and renamed over it).
void SalvaGiornaleRtf(const TGiornaleVerifiche& g, const std::string& file);

} // namespace checks
