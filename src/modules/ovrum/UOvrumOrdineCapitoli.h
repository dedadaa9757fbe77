#pragma once
// The order of the general report's chapters: the 48 chapters of the base
// list in three levels, the order files ("*.imp", one 5,040-byte record
// each: 48 titles as short strings of 100, then 48 Integer codes), the
// index file "IndiceFile.ind" that remembers the chosen one, and the
// custom list the order window edits (entries in tree order, each with its
// chapter code and the title it shows).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ovrum {

inline constexpr int NumCapitoli = 48;

struct TCapitoloBase {
    const char* titolo;
    int livello;  // 1, 2, 3
};
// Entry code - 1 of the base list, in tree order.
extern const std::array<TCapitoloBase, NumCapitoli> CapitoliBase;
// The code of a title of the base list (exact text), 0 when none.
int CodiceCapitolo(const std::string& titolo);
// The codes of the eight groups that only hold their sub-chapters.
bool CapitoloGruppo(int codice);

// The order in force: positions 0..47, each its shown title and its code
// (0 for an empty position).
struct OrdineCapitoli {
    static constexpr std::size_t Dimensione = NumCapitoli * 101 + NumCapitoli * 4;
    std::array<std::string, NumCapitoli> Titoli{};
    std::array<int32_t, NumCapitoli> Codici{};
    // The whole base list in its order (titles empty).
    static OrdineCapitoli Completo();
    bool operator==(const OrdineCapitoli&) const = default;
};
// The 5,040 bytes of an order file, zero after each title and after the
// last used position. A file that cannot be read or written, or is not
// 5,040 bytes long, throws EErroreIO / EFileDanneggiato with its Italian text.
void ScriviOrdineCapitoli(const std::filesystem::path& file, const OrdineCapitoli& o);
OrdineCapitoli LeggiOrdineCapitoli(const std::filesystem::path& file);

// One entry of the custom list.
struct TVoceCapitolo {
    int codice = 0;
    std::string titolo;
    int livello = 1;
    bool operator==(const TVoceCapitolo&) const = default;
};

// The custom list of the order window and the commands that change it.
class TElencoCapitoli {
public:
    const std::vector<TVoceCapitolo>& Voci() const { return voci_; }
    bool Presente(int codice) const;
    // Builds the list from an order as read (positions whose code matches
    // no chapter, or repeats one, are skipped).
    void Carica(const OrdineCapitoli& o);
    // The order of the list: titles cut to 100, codes from the base list by
    // title, an unknown title keeping the code of its position as loaded.
    OrdineCapitoli Ordine() const;
    // "Inserisci singolo": the chapter with its missing ancestors, a group
    // with its whole subtree.
    void InserisciSingolo(int codice);
    void InserisciTutti();
    // "Elimina singolo": entry `pos` with its sub-entries.
    void EliminaSingolo(int pos);
    void EliminaTutti() { voci_.clear(); caricati_ = {}; }
    // Move entry `pos` (with its sub-entries) before its previous sibling /
    // after its next one; it never changes level or parent. The new
    // position of the entry.
    int MuoviSu(int pos);
    int MuoviGiu(int pos);

private:
    int Fine(int pos) const;        // one past the entry's last sub-entry
    int Genitore(int pos) const;    // -1 at the top level
    int CercaTitolo(const std::string& titolo) const;  // last match, -1
    int AggiungiFiglio(int genitore, int codice);      // returns the position
    std::vector<TVoceCapitolo> voci_;
    std::array<int32_t, NumCapitoli> caricati_{};
};

// The order files of a folder, as the order list shows them (names with
// extension, in the folder listing's order).
std::vector<std::string> FileOrdiniCapitoli(const std::filesystem::path& cartella);
inline constexpr const char* NomeFileIndiceOrdine = "IndiceFile.ind";
// The index in "IndiceFile.ind" (`predefinito` when the file is missing).
int32_t LeggiIndiceOrdine(const std::filesystem::path& cartella, int32_t predefinito = 0);
void ScriviIndiceOrdine(const std::filesystem::path& cartella, int32_t indice);
// The order in force when the print window opens: a folder without order
// files gets "impostazioni.imp" with the whole base list (and the index
// file -1); otherwise the file at `indice`, or the whole base list when
// the index selects none.
OrdineCapitoli OrdineInVigore(const std::filesystem::path& cartella, int32_t indice);

} // namespace ovrum
