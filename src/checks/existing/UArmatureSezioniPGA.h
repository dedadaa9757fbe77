#pragma once
// Bar layouts of the check sections of an existing beam line or column,
// for the chord-rotation checks of an assessment (Circolare 2019
// C8.7.2.3.2): every check section gets the bars of the member's rebar
// section in force there, as positions and diameters, with the areas of the
// two extreme bar layers. The PGA run and the result viewers build their
// sections from these arrays, so that one member has one set of bars on
// every road.
//
// Units: cm, cm²; bar diameters mm. Plain functions: no state.
#include <cstdint>
#include <vector>

#include "checks/existing/UElementiDuttiliFragili.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
struct TFerriAsta;
}

namespace checks {

// One rebar section of a member: the fraction (0 to 1) of the member's, or
// of the beam line's, length at which its layout starts, and its bars in
// the section's own axes.
struct TSezioneArmatureAsta {
    double Ascissa = 0;
    TBarreDuttilita Barre;
};
// The rebar sections of a member, in order along it.
using TArmatureAsta = std::vector<TSezioneArmatureAsta>;

// The bars of one check section.
struct TArmaturaSezionePGA {
    double ABasso = 0, AAlto = 0, ATot = 0; // the extreme layers and all bars (cm²)
    vantor::TVetPointS Punti;               // bar positions (cm), in the order of the bar list
    std::vector<float> Diametri;            // mm
    uint8_t NumeroSezione = 0;              // the rebar section copied (from 1); 0: none
    bool Vuota() const { return Punti.empty(); }
};
// A column: one element per check section; a beam line: per span, per
// check section.
using TVettArmSezPil_Pga = std::vector<TArmaturaSezionePGA>;
using TVettArmSez_Pga = std::vector<TVettArmSezPil_Pga>;

// Writes the bars, the areas of `strati` (mm², stored in cm²) and the
// rebar section's number into `el`.
void RiempiArmaturaSezionePGA(const TBarreDuttilita& barre, const TStratiEstremi& strati, uint8_t numero,
                              TArmaturaSezionePGA& el);

// A beam line of spans of lengths `luci` (cm), `n` check sections per span
// evenly from its start to its end: each check section takes the last
// rebar section whose start (the abscissa times the line's length) is not
// beyond it (at two decimals); one before every start stays empty. With
// n = 1 the only check section of a span is its start.
void CostruisciArmatureSezioniTravePGA(const TArmatureAsta& arm, const std::vector<double>& luci, int n,
                                       TVettArmSez_Pga& v);
// A column: the first rebar section's bars at each of its `n` check
// sections (rebar section number 1); all empty without rebar sections.
void CostruisciArmatureSezioniPilastroPGA(const TArmatureAsta& arm, int n, TVettArmSezPil_Pga& v);

// The rebar sections of members laid end to end (lengths `luci`, cm) as
// one line: member j's section at abscissa a starts at (s_j + a L_j)/L,
// s_j the lengths before it, L their sum. A member without sections adds
// none (the previous member's last layout runs on over it).
TArmatureAsta ArmatureLineaMembri(const std::vector<TArmatureAsta>& membri, const std::vector<double>& luci);

// A member's rebar sections from the model's records, in order: each
// record's bar groups 1 to its section count (a record that does not say
// its count: up to its last group holding bars), bars of diameter 0 left
// out. The records keep no abscissa: the k-th of m sections starts at
// (k − 1)/m of the member, so that its start takes the first and its end
// the last.
TArmatureAsta ArmatureAstaDaFerri(const std::vector<nubrel::TFerriAsta>& ferri);

// The bars of an element as the ductility tests read them.
TBarreDuttilita BarreArmaturaSezionePGA(const TArmaturaSezionePGA& el);

} // namespace checks
