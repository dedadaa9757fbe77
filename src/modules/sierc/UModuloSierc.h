#pragma once
// What the SI-ERC module window works on, without the window: the lines of
// the ".SIERC" file, one value array per section, the edits of the pages
// and the write-back on leaving. The window's pages call these; a test
// drives them directly.
//
// Leaving writes the file only when a value changed and the engineer asked
// to import the changes; otherwise the file stays as it was, byte for byte.
// A numeric field whose typed text is not a number keeps its old value and
// is marked, so that the page can show it and nothing wrong reaches the
// filing.
#include <array>
#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "modules/sierc/USiercTipi.h"

namespace sierc {

// The window's results: the file rewritten with the changes, or left.
inline constexpr int RisultatoModificheImportate = 1;
inline constexpr int RisultatoNessunaModifica = 2;

// The trailer the window writes after the last section: a file ending with
// it was saved by the window, its required fields already reviewed.
inline constexpr const char* RigaFineSezioniSierc = "#############################################################";
inline constexpr const char* RigaSalvatoSierc = "Salvato";

// The text of a numeric field as the data file keeps it: spaces around
// dropped, "," taken for the decimal point, a plain decimal (optional sign,
// digits, at most one point, at least one digit), written without "+" and
// without a bare point ("+3." is "3", "-.5" is "-0.5"); false for anything
// else (empty, letters, exponents, "nan", "inf", two points).
bool NumeroCampoSierc(const std::string& digitato, std::string& valore);

class TModuloSierc {
public:
    // The lines of the file and their sections (PosizioniSezioni). A file
    // that cannot be read or is not a data file throws vantor::EMovra and
    // leaves the module empty.
    void Apri(const std::filesystem::path& nomeFile);
    // Splits RigheSierc into the section arrays and sets the presence
    // flags; the loading flag is set, and the pages' compile clears it once
    // they hold the values.
    void PosizioniSezioni();
    // The lines of the file rebuilt from the arrays: every section's
    // header, count and values, then the trailer.
    std::vector<std::string> ScriviSezioni() const;

    // Leaving the window: with a change and `importa` the file is written
    // anew (RisultatoModificheImportate); otherwise it is not touched
    // (RisultatoNessunaModifica).
    int Chiudi(bool importa);

    // Sections count from 0 in file order, values from 0 within a section.
    // A page writes a value: false, nothing changed, while the pages are
    // loading or for a position the section does not hold. A value equal
    // to the stored one changes nothing.
    bool ImpostaTesto(int sezione, std::size_t indice, const std::string& testo);
    // A numeric field: the typed text through NumeroCampoSierc; one that
    // is not a number keeps the old value, marks the field and returns
    // false; a number clears the mark.
    bool ImpostaNumero(int sezione, std::size_t indice, const std::string& digitato);
    bool CampoSegnato(int sezione, std::size_t indice) const;
    // A page's grid that grows or shrinks (the strata): values put in at a
    // position (up to the section's end) or taken out from it. False, and
    // nothing changed, while the pages are loading or beyond the section.
    // The marks of the section's fields are dropped, their positions moved.
    bool InserisciValori(int sezione, std::size_t indice, const std::vector<std::string>& valori);
    bool TogliValori(int sezione, std::size_t indice, std::size_t quanti);
    const std::set<std::pair<int, std::size_t>>& CampiSegnati() const { return segnati_; }

    const std::string& Valore(int sezione, std::size_t indice) const;
    // The pages' compile puts a value in the form the page shows (an empty
    // stratum value as "0"), whatever the loading flag: not an edit of the
    // engineer's, so the data does not count as modified.
    void ValoreCompilato(int sezione, std::size_t indice, const std::string& testo);
    const std::vector<std::string>& Sezione(int sezione) const;

    std::filesystem::path NomeFile;
    std::vector<std::string> RigheSierc;
    bool PresenzaCA = false;
    bool PresenzaPareti = false;
    bool DatiModificati = false;
    bool CaricamentoDati = false;
    // The file ends with the window's trailer.
    bool Salvato = false;

private:
    bool Posizione(int sezione, std::size_t indice) const;
    std::array<std::vector<std::string>, NumSezioniSierc> sezioni_;
    std::set<std::pair<int, std::size_t>> segnati_;
};

} // namespace sierc
