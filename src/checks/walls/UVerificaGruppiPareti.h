#pragma once
// Walls meeting at their ends (L, T, C, U cores: the concrete walls of one
// storey that share a positive group code of the model) checked as one
// section after every wall's own check: biaxial bending with axial force
// of the whole core and the shear of each wall as its web, at the base and
// at the top of the storey (UVerificaPareteGenerica.h, group section), with
// the vertical bars each wall's own check laid, taken uniform over the
// wall at the wider of its spacings (a banded wall's extra end bars left
// out, on the safe side). A core that fails fails every wall of it.
//
// Units: daN, cm, daN·cm; diameters in mm.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "checks/walls/UVerificaPareteGenerica.h"

namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
} // namespace corlin
namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TParete;
struct TPreferenzeVerifiche;
}

namespace checks {

// A core refused because the results lack a wall's node rows.
inline constexpr uint8_t CodGruppoPareteRigheMancanti = 22;

struct TEsitoGruppoPareteCA {
    int Piano = 0, Gruppo = 0;
    uint8_t Codice = 0;               // non-zero: the core was refused (not checked)
    std::vector<int64_t> Record;      // the walls' records (0-based)
    bool Eseguita = false;            // false: a wall not checked, or without bars
    TDatiSezioneGruppoPareti Dati;
    TRisultatoSezioneGruppoPareti Base, Sommita;
    std::string Messaggio;            // Italian line for the check log
    bool Verificata() const { return Eseguita && Base.Verificata() && Sommita.Verificata(); }
};

// Every core of the model: `record(k)` gives the checked record k (null
// when there is none). Envelope `inviluppoBase` (TTipoVerifica). The bars'
// steel is the storey's wall steel of `pref` (material 1 without them).
// The concrete a core of the storey `piano` walls `muri` is checked in:
// each wall's as its own check reads it (CalcestruzzoPareteCA: an existing
// concrete's strengths under an assessment), the weakest (least fcd) of
// them for the one section they make (the safe side, as the core's steel).
void CalcestruzzoGruppoPareti(const nubrel::TInputMovra& m, int piano, const std::vector<int>& muri,
                              TDatiSezioneGruppoPareti& d);

std::vector<TEsitoGruppoPareteCA> VerificaGruppiPareteCA(
    const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo, corlin::TPreparaDatiInviluppo& inviluppi,
    uint8_t inviluppoBase, const std::function<const checkdata::TParete*(int64_t)>& record,
    const checkdata::TPreferenzeVerifiche* pref = nullptr);

} // namespace checks
