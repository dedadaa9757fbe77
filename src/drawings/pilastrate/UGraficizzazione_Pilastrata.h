#pragma once
// The column-line drawing ("Pilastrata"): one fixed line storey over
// storey as strips side by side under the storey axes: materials,
// cross-sections, levels, the elevation with its node bands and bars, the
// stirrup zones and the shapes of the bars in lanes. The line and its bars
// are the ones the bar schedules take (checks/bars/UFerriPilastrata.h);
// the drawing never changes them.
#include <array>
#include <string>
#include <vector>

#include "checkdata/sections/ULegatureColonna.h"
#include "checkdata/sections/UTipologiaComposta.h"
#include "checks/bars/UFerriPilastrata.h"
#include "checks/bars/USezioniPilastrata.h"
#include "drawings/UGraficizzazioneEntita.h"

namespace nubrel {
class TInputMovra;
}
namespace quarnet {
struct TGRUFO;
}

namespace drawings {

// Left edges of the drawing's strips (X) and, for a bar-shape lane, the
// level up to which it is taken (Y).
struct TTabellaColonnePilastrata {
    static constexpr int kColonne = 101;
    int ColonnaCorrente = 0, ColonnaProspetto = 0, ColonnaStaffe = 0;
    std::array<TPointS, kColonne> Colonne{};
    float X(int i) const;
    void ImpostaX(int i, float x);
    // What a reader of the last drawing asks: the elevation strip, the
    // strip being filled, the left edge of strip i (0..100).
    int IndiceColonnaProspetto() const { return ColonnaProspetto; }
    int ColonnaCorrentePilastrata() const { return ColonnaCorrente; }
    float AscissaPilastrataDisegnata(int i) const { return X(i); }
    // Back to the first strip at 0; the rest as it was.
    void AzzeraTabellaPosizioni()
    {
        ColonnaCorrente = 0;
        Colonne[0] = {0, 0};
    }
};

// The stirrup zones, section bars and ties of a piece, as the schedule
// counts them (checks/bars/USezioniPilastrata.h).
using checks::CalcolaZoneStaffePilastro;
using checks::LegatureSezionePilastro;
using checks::LeggiArmaturaSezionePilastro;
using checks::StaffeInternePilastro;
using checks::TBarraSezionePilastro;
using checks::TStaffaInternaPilastro;
using checks::TZonaStaffePilastro;
// The steel sizes on the composite sections, as the joint's window prints
// them too (checkdata/sections/UTipologiaComposta.h).
using checkdata::TestoMisuraAcciaio;

// Developed length (whole cm) of the perimeter hoop of piece i, as the
// schedule lists it: its record's hoop moved round the corner bars
// (StaffeAttornoAlleBarre) and measured by LunghezzaStaffaChiusa, on its
// centre line with two 135° hooks of 10 diameters; a circular piece's
// ring by LunghezzaStaffaCircolare, on its centre line at the cover.
float LunghezzaStaffaPilastro(const checks::TPilastrataDis& dis, int i);
// A tee, double tee, angle or cross piece: the developed length (whole cm)
// of the closed tie of each arm in its record, in the record's order, by
// the same rule (round its bars, LunghezzaStaffaChiusa); none otherwise.
std::vector<int> LunghezzeStaffeBracciPilastro(const checks::TPilastrataDis& dis, int i);
// The single-leg cross-ties of piece i's record, each once by its leg (cm,
// between the axes of the bars it holds) and its one length (whole cm,
// LunghezzaLegatura round the corner bars), as the schedule lists them.
struct TLegaturaPilastro {
    float Gamba = 0;
    int Lunghezza = 0;
};
std::vector<TLegaturaPilastro> LegatureRecordPilastro(const checks::TPilastrataDis& dis, int i);

// The steel of a composite column from its check input: the profile, and
// the bars where the check placed them when `barre` (the check passed);
// h 0 when the input has no profile or a bar layout the check refuses.
checks::TAcciaioCompostoPilastrata AcciaioCompostoPilastrata(const quarnet::TGRUFO& g, bool barre);
// The materials box of a composite piece: its section type's concrete and
// the bar steel the storey's checks take (descriptions into p.Cls, p.Acciaio).
void MaterialiCompostaPilastrata(const nubrel::TInputMovra& modello, checks::TPezzoPilastrata& p);

// One bar shape in the lanes: the bar as drawn (left-justified, cm, y from
// the foot of the line), the count of the equal bars it stands for, its
// lane (1, 2, ...).
struct TSagomaPilastrata {
    checkdata::TFerroTravata Ferro;
    int Corsia = 0;
};
// Every distinct bar of the line once, counts added, each in the first
// lane where it does not overlap another shape in height; the line's bars
// are read, not changed.
std::vector<TSagomaPilastrata> SagomePilastrata(const checks::TPilastrataDis& dis, int& corsie, float& larghezza);

// Draws the column line `dis` (built already) into `disegno`.
void DisegnaPilastrata(TGraficizzazioneEntita& disegno, const nubrel::TInputMovra& modello,
                       const checks::TPilastrataDis& dis, TTabellaColonnePilastrata& tab);
// Builds and draws record `record` (0-based) of ".Pilastrate"; the line
// built is left in `dis`.
void DisegnaPilastrate(TGraficizzazioneEntita& disegno, const nubrel::TInputMovra& modello, int record,
                       checks::TPilastrataDis& dis, TTabellaColonnePilastrata& tab);

// The phase routine of the column lines in the drawing window (registered
// when the unit is linked; called again it registers it anew).
void RegistraDisegnoPilastrate();

} // namespace drawings
