#pragma once
// The materials in use of the elements a sheet shows, for the "MATERIALI"
// box of its title block: three lists (concretes, steels of longitudinal
// bars, steels of stirrups), each an array of flags over the list's
// material numbers (entry 0 is never a material). A storey of -1 (any
// negative) looks at every storey.
#include <string>
#include <vector>

#include "drawings/UGraficizzazioneVar.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings {

using TVetBoolean = std::vector<bool>;

// The element families a title block looks at.
struct TFamiglieMateriali {
    bool Travi = false;
    bool PilastriPiano = false; // the columns of the storey
    bool PilastriTutti = false; // the columns of every storey
    bool Pareti = false;
    bool Maglie = false;        // plate (raft) meshes
    bool Plinti = false;
    bool Solai = false;         // slab meshes
};

// Concretes used by the chosen families.
void MarcaMaterialiUsatiAste(const nubrel::TInputMovra& Modello, int Piano, const TFamiglieMateriali& f,
                             TVetBoolean& Usati);
// Steels of the longitudinal bars (the storey's check preferences; the
// columns' switch is PilastriPiano or PilastriTutti).
void MarcaMaterialiUsatiFondazioniSolai(const nubrel::TInputMovra& Modello, int Piano, const TFamiglieMateriali& f,
                                        TVetBoolean& Usati);
// Steels of the stirrups (beams, columns and plates only).
void MarcaMaterialiUsatiPiano(const nubrel::TInputMovra& Modello, int Piano, const TFamiglieMateriali& f,
                              TVetBoolean& Usati);
// How many materials each list marks.
void ContaMaterialiUsati(const nubrel::TInputMovra& Modello, int Piano, const TFamiglieMateriali& f, int& NumCls,
                         int& NumAcciaio, int& NumAcciaio2);

// The families a phase's title block lists: every one with `tutte` (the
// sheets paged by storey), else by phase. The second back-end's title
// block lists the beams only for the beam lines and the formwork plans,
// the walls only for the walls and those plans.
TFamiglieMateriali FamiglieMaterialiFase(TFaseDisegno fase, bool tutte, bool vectorDraw);

// The materials box as lines: for each list with a marked material its
// header ("CLS", "ACCIAIO LONGITUDINALI", "ACCIAIO STAFFE") and then the
// description of each marked material.
struct TRigaMateriali {
    bool Intestazione = false;
    std::string Testo;
};
std::vector<TRigaMateriali> RigheMateriali(const nubrel::TInputMovra& Modello, int Piano,
                                           const TFamiglieMateriali& f);

} // namespace drawings
