#pragma once
// The combination tables of the DORAR.CA filing ("F2_CMB_STA_SLU",
// "F2_CMB_STA_SLEr", "F2_CMB_STA_SLEf", "F2_CMB_STA_SLEp"): per storey
// with combinations, the code of the imposed load's role in each distinct
// combination pattern (1 imposed loads alone, 2 snow accompanying, 3 snow
// leading).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
class TTabellaCombinazioni;
} // namespace nubrel

namespace dorarca {

struct TPianiRealiDorarCA;

// The decks' combinations, one entry per storey of the model: the model's
// combination table of each valid storey that is not a foundation storey
// (none for the others), and whether snow acts on the deck: a floor slab or
// plate of it with snow (CaricoMagliaNeve), or a load element of it with a
// snow condition (a balcony's snow loads the deck too), on a storey whose
// plan has a point.
struct TCombinazioniPiani {
    std::vector<std::unique_ptr<nubrel::TTabellaCombinazioni>> VetComb;
    std::vector<bool> CarNevPres;
    TCombinazioniPiani();
    ~TCombinazioniPiani();
    TCombinazioniPiani(TCombinazioniPiani&&) noexcept;
    TCombinazioniPiani& operator=(TCombinazioniPiani&&) noexcept;
    bool Neve() const; // some deck carries snow
};
TCombinazioniPiani PreparaCombinazioniPiani(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani);

struct TLivelloCombinazioni {
    int Livello = 0;
    bool Neve = false; // some floor load of the storey carries snow
};
// The storeys above the base that have combinations, with their snow.
std::vector<TLivelloCombinazioni> LivelliCombinazioni(const TCombinazioniPiani& combinazioni);
std::vector<TLivelloCombinazioni> LivelliCombinazioni(const nubrel::TInputMovra& modello,
                                                      const TPianiRealiDorarCA& piani);

// The table's lines: "COMBO" with ";IMP" per storey, the storey numbers,
// then the distinct patterns numbered from 1 (none when the family has no
// combination). Without the accompanying snow (the quasi-permanent
// family) the second pattern is the first.
std::vector<std::string> TabellaCombinazioni(int numCombinazioni, const std::vector<TLivelloCombinazioni>& livelli,
                                             bool senzaNeveAccompagnante);

// The four tables into `cartella`, their names added to `log`.
void ScriviTabelleCombinazioni(const nubrel::TInputMovra& modello, const TCombinazioniPiani& combinazioni,
                               const std::filesystem::path& cartella, std::vector<std::string>& log);
void ScriviTabelleCombinazioni(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                               const std::filesystem::path& cartella, std::vector<std::string>& log);

} // namespace dorarca
