#pragma once
// The message list of a calculation run: every message, whatever its source
// (preparation errors, the solver's outcome, the run's own coded messages),
// with its level. An error blocks the road; a warning asks for "Continua".
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corlin {
struct TSefInput;
struct TSefInfoUscita;
} // namespace corlin
namespace femprep {
struct TPreparaDatiCalcoloErrore;
}
namespace nubrel {
class TInputMovra;
}

namespace calcrun {

inline constexpr uint8_t LivelloNormale = 0, LivelloAvviso = 1, LivelloErrore = 2;

struct TMsgErr {
    std::string Testo; // at most 255 bytes, cut on a character boundary
    uint8_t Livello = LivelloNormale;
};

class TListaMsgErr {
public:
    const std::vector<TMsgErr>& Voci() const { return voci_; }
    bool empty() const { return voci_.empty(); }
    std::size_t size() const { return voci_.size(); }
    void clear() { voci_.clear(); }
    void Aggiungi(const std::string& testo, uint8_t livello);

    // Nothing for an empty text; level warning with the flag, else error.
    void AggiungiMessaggio(const std::string& testo, bool avviso);
    // The outcome of the solver's last run (nothing when it succeeded).
    void AggiungiMessaggioSolutore(const corlin::TSefInput& input, const corlin::TSefInfoUscita& esito);
    // One entry per preparation record, in order.
    void AggiungiErroriPreparazione(const nubrel::TInputMovra& modello,
                                    const std::vector<femprep::TPreparaDatiCalcoloErrore>& errori);
    // A coded message of the run: its text, ". " and the tail when the tail
    // is not blank, at the code's level.
    void AggiungiMessaggioCodice(int codice, const std::string& coda, double valore1, double valore2);
    bool PresenzaErrori() const;
    // The lines of the list box: one per entry, then "Calcolo non eseguito"
    // when an error is present.
    std::vector<std::string> RigheLista() const;

private:
    std::vector<TMsgErr> voci_;
};

// Text and level of a message code; an unassigned code raises an error.
std::string TestoMessaggioCodice(int codice, double valore1, double valore2, uint8_t& livello);

inline constexpr const char* NomeFileReport = "Report calcolo.txt";
// Writes the lines, one per line, into a new file that replaces an existing
// one only once written whole.
void SalvaReportCalcolo(const std::filesystem::path& file, const std::vector<std::string>& righe);

} // namespace calcrun
