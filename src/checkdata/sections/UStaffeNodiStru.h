#pragma once
// The joint stirrups the check of a new joint designed beyond what the node
// record keeps (its block has the diameter and the spacing): their legs,
// which may be more than the column's, the limits the design met and the
// stirrup area of each direction. The check run keeps them in a working
// file beside the node records, one slot per node (by its global number),
// each sealed with a print of the node's ultimate joint block as it was
// written, so that a slot of an earlier check of a joint checked again
// since is not taken for its own. The result window, the log and the
// report read them back.
#include <optional>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace checkdata {

struct TStaffeNodoProgettate {
    int BracciX = 0, BracciY = 0;             // legs parallel to X and to Y
    int BracciLimiteX = 0, BracciLimiteY = 0; // the most the column's bars hold
    int DiamLimite = 0;                       // the greatest diameter, mm
    double PassoLimite = 0;                   // the least spacing, mm
    double AshRichiestaX = 0, AshRichiestaY = 0, AshFornitaX = 0, AshFornitaY = 0; // cm², over the joint
};

// Suffix of the working file, after the run's base name.
inline constexpr const char* SuffissoStaffeNodi = ".NodiStaffe";

// Keeps the stirrups of node `n`, sealed with its block `Confinamento_Slu`
// as it now stands. Safe from the run's threads.
void RegistraStaffeNodo(const TNodoStru& n, const TStaffeNodoProgettate& s);
// The stirrups of node `n`, when its slot is there and its seal is that of
// its block; nothing otherwise (a run of an earlier version, a joint
// checked again since without them).
std::optional<TStaffeNodoProgettate> StaffeNodoProgettate(const TNodoStru& n);
// The working file goes with the node records it stands beside.
void EliminaStaffeNodi();

} // namespace checkdata
