#pragma once
// The bars of one reinforced-concrete beam span laid as its beam line lays
// them. The span's design asks for it before each check pass, so that its
// sections are checked with the bars the drawings and the schedules will
// show (a bar needed at one section runs on, is anchored past it and stops
// where the line's stubs stop) rather than with the counts each section's
// own design asked for. The run lends the layout (the beam lines' bar
// generator, which sits above the member checks); without one the design
// evens its bars out by its own rule.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace checks {

struct TPosaFerriCampata {
    // The span: its check elements' lengths along the axis (cm, the first
    // and the last reaching the axes of the supports) and slopes
    // (radians, one per element; empty: level), the web B x H (cm), the
    // bars' axis from the faces (cm), the width of the support at each end
    // (cm, 0 a free end), and a prefabricated span (lattice beam, precast
    // bottom) whose top bars stop at the supports.
    std::vector<float> Tratti, Pendenze;
    float B = 0, H = 0, Copriferro = 0;
    float AppoggioInizio = 0, AppoggioFine = 0;
    // How far the span's check sections start past the axis of the support
    // at each end (cm, checkdata::FiloAppoggioCampata: half a column's
    // width, 0 at a support the check takes at its axis); below 0, half the
    // support's width. The design lays its elements out to the axes by as
    // much, so that the layout's span runs axis to axis as the beam line's
    // does and its stations stand on the check sections.
    float FiloInizio = -1, FiloFine = -1;
    bool Prefabbricata = false;
    // Materials of the anchorages (daN/cm²) and the code whose bond rule
    // holds (poor bond: fbd / 1.5 under the Italian codes, eta1 0.7 under
    // the Eurocodes).
    float fyk = 0, fck = 0, fctk = 0, GammaC = 1.5f, GammaS = 1.15f;
    vantor::TNormativa Norma = vantor::TNormativa::DM2018;
    // The anchorage: > 0 that many diameters (the project's own rule), 0
    // the code's design length from the bond of the materials.
    int NumDiametri = 0;
    // The ductility class (1 high: critical lengths 1.5 h under the
    // Eurocode rules) and the commercial bar length (cm).
    int ClasseDuttilita = 2;
    float LunghezzaCommerciale = 1140;
    // One set of bars of one diameter (mm): the counts each face asks for at
    // every check section, [element][section] (nine sections an element),
    // replaced by the layout with the counts its bars give there.
    uint8_t Diametro = 0;
    std::vector<std::vector<int>> Inf, Sup;
};

// One set of given bars of a span as it lies along the span: `Numero` bars
// of `Diametro` mm on the top (`Superiore`) or the bottom face, from
// `Inizio` to `Fine` (cm from the span's start, as the check sections; an
// end may lie beyond the span's ends). An end marked anchored carries the
// bars' whole force there; any other end (curtailed, or stopped in a
// support) carries none where the bar's force ends, `OltreInizio` or
// `OltreFine` (cm) past it along the bar (its legs and hooks, unrolled),
// and the force grows over the design anchorage length lbd from there
// (NTC 2018 §4.1.2.1.1.4, EN 1992-1-1 8.4.3 and 9.2.1.3 (3), figure 9.2:
// the resisting tension diagram rises linearly from a bar's end). The face
// holds the bars only from `Inizio` to `Fine` (an `Oltre` below 0: the
// face holds the bar that far past where its force ends, as a section in
// the cover at the end of a support without width counts the bars). `Lbd` 0:
// LunghezzaAncoraggioCampataCA.
struct TBarraDataCampataCA {
    bool Superiore = false;
    int Numero = 0;
    float Diametro = 0;
    float Inizio = 0, Fine = 0;
    bool AncorataInizio = true, AncorataFine = true;
    float Lbd = 0;
    float OltreInizio = 0, OltreFine = 0;
};

// The bars of one span of a beam line bar by bar (TBarraDataCampataCA,
// the ends of their level runs in cm along the line from the span's first
// line section, with what the bar runs past each, unrolled, and never
// anchored by where they stop) and the line's sections of the span (cm
// from the first), one for each of the span check's. The line's sections
// run from axis to axis of the span's supports, the check's from face to
// face (BarreSuSezioniCampata).
struct TBarreLineaCampata {
    std::vector<float> Stazioni;
    std::vector<TBarraDataCampataCA> Barre;
};
// The bars with their ends moved from the line's frame onto the span
// check's abscissae `ascisse` where they physically lie: the check's first
// section is the start support's face, so that the line's frame is shifted
// by the start support's share of what the line's sections run beyond the
// check's (the two supports' half widths, split as `appoggioInizio` and
// `appoggioFine`, cm; halves where both are 0). None when the two lists
// differ in length or do not rise together (a section listed twice in
// both, the bend of a broken span, is no fall).
std::vector<TBarraDataCampataCA> BarreSuSezioniCampata(const TBarreLineaCampata& b, const std::vector<float>& ascisse,
                                                       float appoggioInizio, float appoggioFine);

// Lays the set of `p` and writes back its counts; false, with an Italian
// reason and the counts untouched, when the span cannot be laid.
using TPosatoreFerriCampata = std::function<bool(TPosaFerriCampata& p, std::string& errore)>;

// The check log's notice of a span whose bars the design evened out by its
// own rule because the layout could not lay them: this, then the reason.
inline constexpr const char* TestoBarreNonPosateTravata = "barre non posate dalla travata: ";
// A span a step of the PGA assessment cannot check: the record holds no
// bars of the plain run (it was not run, or its spans are no longer those
// of the model).
inline constexpr const char* TestoSenzaBarreCorsaCampata =
    "barre della verifica ordinaria mancanti o non corrispondenti alla campata: eseguire le verifiche prima "
    "del calcolo PGA";
// A span or a column a step cannot check for shear: the record holds no
// ties of the plain run.
inline constexpr const char* TestoSenzaStaffeCorsaCampata =
    "staffe della verifica ordinaria mancanti o non corrispondenti alla campata: eseguire le verifiche prima "
    "del calcolo PGA";
inline constexpr const char* TestoSenzaStaffeCorsaColonna =
    "staffe della verifica ordinaria mancanti o non corrispondenti alla colonna: eseguire le verifiche prima "
    "del calcolo PGA";
// The same of a column.
inline constexpr const char* TestoSenzaBarreCorsaColonna =
    "barre della verifica ordinaria mancanti o non corrispondenti alla colonna: eseguire le verifiche prima "
    "del calcolo PGA";

} // namespace checks
