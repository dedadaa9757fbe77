#pragma once
// Records of the member checks (timber check and the member input shared with
// the steel check) that the check records keep on disk. Sizes and the offsets
// below are fixed by the stored files; inner fields beyond them belong to the
// checks themselves.
#include <cstdint>
#include <vector>

#include "platform/vantor/Flussi.h"

namespace quarnet {

// One section along a member.
using TQORVA_SectEl = vantor::TImmagineByte<33>;

// Member geometry: two fixed parts, then the sections (their count is a byte
// on disk, so at most 255).
struct TQORVA_Geometria {
    vantor::TImmagineByte<8> Parte1;
    vantor::TImmagineByte<8> Parte2;
    std::vector<TQORVA_SectEl> Sez;

    uint8_t NumSez() const { return static_cast<uint8_t>(Sez.size()); }
    void Scrivi(vantor::TFlusso& s) const; // 17 + 33 n bytes
    void Leggi(vantor::TFlusso& s);
    bool operator==(const TQORVA_Geometria&) const = default;
};

// One base action (43 bytes), one force state of a section (44 bytes).
using TQORVA_AzBaseSingola = vantor::TImmagineByte<43>;
using TQORVA_StatoSoll = vantor::TImmagineByte<44>;
// One load combination (243 bytes).
using TQORVA_CombSingola = vantor::TImmagineByte<243>;
// The force states of the 50 base actions at one section.
using TQORVA_StatiSez = vantor::TImmagineByte<50 * 44>;

// Member actions: 50 base actions, the per-section force states (one entry per
// section of the geometry), 300 combinations, a 4-byte tail. 50 further bytes
// of working data are kept in memory only.
struct TQORVA_Azioni {
    static constexpr int NumAzBase = 50;
    static constexpr int NumComb = 300;
    vantor::TImmagineByte<NumAzBase * 43> AzBase;  // 2,150 bytes
    std::vector<TQORVA_StatiSez> StatiSez;          // n x 2,200 bytes
    vantor::TImmagineByte<NumComb * 243> Comb;      // 72,900 bytes
    vantor::TImmagineByte<4> Coda;
    vantor::TImmagineByte<50> Lavoro;               // not stored

    // Written as AzBase, StatiSez (exactly nSez entries), Comb, Coda.
    void Scrivi(vantor::TFlusso& s, uint8_t nSez) const;
    void Leggi(vantor::TFlusso& s, uint8_t nSez);
};

using TQORVA_DatiGEN = vantor::TImmagineByte<131>;
using WdT_MatWood = vantor::TImmagineByte<184>;      // timber material
using TQORVA_ListaSez = vantor::TImmagineByte<260>;  // section list of the check
using TQORVA_DEF = vantor::TImmagineByte<217>;       // deflection data

// Outcome words of the timber member check: the engine's own (passed, failed,
// data it cannot check); the members' check writes its message codes over
// them, of which 0 and 1 still mean passed.
enum TEsitoQorva : int32_t {
    EsitoQorvaSuperata = 0,
    EsitoQorvaUltimoSuperato = 1,
    EsitoQorvaNonSuperata = 2,
    EsitoQorvaDatiNonValidi = 3,
};

// Output of the timber member check.
struct TQORVA_Result_Verifiche : vantor::TImmagineByte<1608> {
    static constexpr std::size_t OffFlessione = 0;
    static constexpr std::size_t OffTaglio = 283;
    static constexpr std::size_t OffCompletata = 1603;
    static constexpr std::size_t OffEsito = 1604;

    bool FlessioneEseguita() const { return GetBoolean(OffFlessione); }
    bool TaglioEseguito() const { return GetBoolean(OffTaglio); }
    bool Completata() const { return GetBoolean(OffCompletata); }
    void SetCompletata(bool v) { SetBoolean(OffCompletata, v); }
    int32_t Esito() const { return Get<int32_t>(OffEsito); }
    void SetEsito(int32_t v) { Set<int32_t>(OffEsito, v); }
    // Passed: the check completed and its outcome word is at most 1.
    bool Superata() const { return Completata() && Esito() <= EsitoQorvaUltimoSuperato; }
};

// Report range data of the timber check.
using TGEN_fsRangeRECORD = vantor::TImmagineByte<240>;

} // namespace quarnet
