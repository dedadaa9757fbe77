#pragma once
// The chord rotation of the ductile reinforced-concrete walls at each step
// of the linear seismic assessment. A wall is a plate mesh in the solver:
// its in-plane chord rotation at a storey is the drift of its top node row
// over its bottom one, along the wall, divided by the rows' height (the
// drift ratio of the wall between the storey levels of its nodes, EN
// 1998-3 A.3.2.1, Circolare 2019 C8.7.2.3.2); the shear span of each end
// section is Lv = M/V of the wall's forces through that row. Capacity as
// for the ductile members: SLV 3/4 of θu, SLC θu, SLD θy, by the wall
// formulas of checks/URotazioniCorda.h with the wall's bars of its check.
// A wall with openings is checked pier by pier: each pier is a member
// between the openings beside it, its drift that of its top row over its
// bottom row over the pier's free height. The damage-limit road of the
// drift check (SLD and SLO, every concrete wall) takes the same routine.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calcrun/pga/UPassoPGA.h"
#include "checks/existing/URotazioniCorda.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/corlin/Pga_strutturedati.h"
#include "platform/corlin/Sef_variabili.h"

namespace checkdata {
struct TParete;
}

namespace calcrun {

// One node of a wall's node row: its elevation and its horizontal
// displacement in one combination (cm).
struct TNodoDriftParete {
    double Z = 0, Ux = 0, Uy = 0;
};
// The drift of the top row over the bottom row along the plan direction
// (ex, ey) (a unit vector; the mean of each row's displacements along it),
// the height between the rows' mean elevations, and their ratio θ. Empty
// rows or rows at one height give θ = 0 and `Valido` false.
struct TDriftParete {
    double Drift = 0, Altezza = 0, Theta = 0;
    bool Valido = false;
};
TDriftParete DriftParete(const std::vector<TNodoDriftParete>& sotto, const std::vector<TNodoDriftParete>& sopra,
                         double ex, double ey);

// The shear span of a wall end section: |M/V|, the wall's height `H` when
// the section carries no shear.
double LuceTaglioParete(double M, double V, double H);

// Whether a load condition of kind `tipoAzione` is seismic (kinds 4 to 8).
bool CondizioneSismicaParete(int tipoAzione);
// One load condition's part in a combination's drift: its coefficient k,
// its drift d, whether it is seismic.
struct TTermineDriftParete {
    double Coefficiente = 0, Drift = 0;
    bool Sismico = false;
};
// A wall's drift in one combination: the static conditions' k d with their
// signs (S), the seismic ones each by magnitude, E = sum of |k d| (the
// action acts either way, each term on its own, as the envelopes combine
// the forces); of the two senses S + E and S - E the larger in magnitude,
// with its sign (S + E when S is zero).
double DriftCombinazioneParete(const std::vector<TTermineDriftParete>& termini);

// The node rows of a pier of a wall with openings, as its forces take its
// ends: the elements of plate group `gruppo` whose centre lies within
// [da, a] along the base line from p1 toward p2 and within [zBase, zTesta]
// above p1 (cm) make the pier; the nodes they share with the rest of the
// wall, and those of the wall's border rows `bordo` among them, are its
// rows, the bottom one below its mid-height, the top one above.
struct TRigheMaschioParete {
    std::vector<int32_t> Sotto, Sopra;
};
TRigheMaschioParete RigheMaschioParete(const corlin::TSefInput& sef, int gruppo,
                                       const corlin::TNodiEstremiMuroGruppo* bordo, const vantor::TPoint3DS& p1,
                                       const vantor::TPoint3DS& p2, double da, double a, double zBase,
                                       double zTesta);

// One part of a pier astride the joint of two walls of a line: the forces
// its wall's plates pass through the pier's two ends (values 1..6 of a row:
// shear along the line, force across it, axial force, moments about axes
// 1, 2 (in the plane) and 3; the part's own end axes, axis 1 along the
// line), about the middle of the part's end, and the distance `D` of that
// middle from the pier's centroid along the line (cm).
struct TParteMaschioLinea {
    double D = 0;
    std::array<std::array<double, 7>, 2> Valori{};
};
// The pier's resultants about its own centroid: forces summed, moments
// moved by statics, M2 = sum(M2k - D F3k), M3 = sum(M3k + D F2k) (the
// axial force times its eccentricity). The values of a modal condition are
// magnitudes combined over the modes, whose signs are lost: their sum is
// bounded by the sum of the magnitudes, sum(|M2k| + |D F3k|).
std::array<std::array<double, 7>, 2> SommaPartiMaschioLinea(const std::vector<TParteMaschioLinea>& parti,
                                                            bool modale);

// A piece of a wall whose chord rotation is checked: the whole wall (one
// model wall, or several in a line with their rows joined) or a pier of a
// wall with openings (its free height between the openings beside it).
struct TPezzoCordaParetePGA {
    int Pezzo = 1;      // its piece entry in the wall's block (1..10)
    double L = 0, H = 0; // section length and nominal height (cm)
    TRigheMaschioParete Righe;
    std::vector<TDriftParete> Drift; // per combination (from the first)
    // Its own section for the section engine (the cores of a pier in
    // formwork blocks), y along the wall: empty for the rectangle L × t of
    // the wall's bars; `HSezione` its length in the wall's plane.
    quarnet::TSezioneNew Sezione;
    double HSezione = 0;
    bool VersoIncerto = false; // the section's two edges differ
};
struct TRotazioneParetePGA {
    bool Calcolata = false;
    std::string Motivo; // why the wall was not checked
    std::vector<TPezzoCordaParetePGA> Pezzi;
    checks::TMembroCordaParete Membro; // one segment per piece
    checks::TVerCapCordaParete Esito;
};

// What one pass over the walls reads once under one kind of check and the
// step's multiplier; null without the solver's input.
class TContestoCordaParetiPGA;
std::shared_ptr<TContestoCordaParetiPGA> ContestoCordaParetiPGA(const nubrel::TInputMovra& m,
                                                                corlin::TDatiCalcoloSEF& lin,
                                                                corlin::TTipoVerifica tipo, double lamda);

// The chord rotation of one concrete wall record: θy (`snervamento`), or
// θu (three quarters of it with `treQuarti`), against each piece's drift
// ratio over the combinations of the context, on the section engine's
// yield and collapse planes of each piece's section. The pieces: the whole
// wall; the piers of a wall with openings; the piers of a wall in formwork
// blocks on their cores (the vertical bars its strength check of the kind
// laid, else the wall's); the piers of a line of walls with openings, a
// pier astride the joint of two walls with its forces summed from both
// (SommaPartiMaschioLinea) and its rows joined; the piers of a line of
// walls in formwork blocks on the cores of each wall's block pattern. A
// wall of generic shape takes the bars of its plates' design of the kind.
// Walls of the newer kind (a design run's layout), without vertical bars
// or mesh rows, lines mixing walls in formwork blocks with other walls (or
// two kinds of block), walls of more than ten pieces, walls with a piece
// whose two rows are all tied to one rigid floor (the model gives it no
// drift), and walls on whose sections the engine finds no plane carrying N
// are not checked: `Calcolata` false and `Motivo` says why.
TRotazioneParetePGA RotazioneParetePGA(TContestoCordaParetiPGA& c, const checkdata::TParete& p, bool snervamento,
                                       bool treQuarti);

// The chord rotation of every ductile concrete wall (one model wall,
// several in a line, or the piers of a wall with openings) at a limit state
// (0 SLV, 8 SLC, 1 SLD) under the step's seismic multiplier `lamda`. The
// results go into the piece entries of the wall's block of the limit state
// (check made, outcome, and per end: the combination, N, M, demand,
// capacity, ratio, Lv, Lpl, φy, φu, θy, the section moment); a wall that
// fails has its failed pieces and itself failed and counts in `f` as
// deformation capacity (kind 2). Walls whose strength check did not run at
// the limit state are skipped; ductile walls that cannot be checked count
// in `f` as not checked. Returns the walls checked.
int VerificaRotazioniParetiPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, uint8_t statoLimite,
                               double lamda, TFallimentiPGA& f);

// The damage-limit chord rotation (SLD, `codice` 1, or SLO, 9) of every
// concrete wall, ductile or brittle: θy against each piece's drift under
// the combinations of the limit state with the seismic action times
// `lamda`. Where the wall's strength check has filled its block (SLD: the
// damage block, SLO: the collapse block) the pieces' entries take the
// result; a wall that fails takes `lamda` as its capacity PGA of the limit
// state (deformation capacity) when lower than the stored one. With
// `saltaTrovati` a wall whose capacity is already found is not checked
// again. Walls that cannot be checked are counted, never passed. With
// `uscita`, a wall whose capacity was lowered leaves `lamda` on its solver
// plates as their SLD or SLO multiplier.
// Masonry walls and walls of the design layout are left out (`Esclusi`),
// neither checked nor counted as not checked.
struct TConteggioCordaParetiPGA {
    int Controllate = 0, Fallite = 0, NonVerificate = 0;
    int Errori = 0; // failed pieces
    TEsclusiRotazioneSLD Esclusi;
};
// The damage-limit chord rotation of one concrete wall record under the
// context's limit state (`codice` 1 SLD, 9 SLO): its pieces' entries into
// the damage block (SLD, where the wall's strength check filled it) or a
// place of their own of the collapse block (SLO); a wall of generic shape
// keeps its plates' blocks. Not `Eseguita` when the wall cannot be checked
// (RotazioneParetePGA's reasons): nothing written.
TEsitoRotazioneSLDPGA VerificaRotazioneSLDParete(TContestoCordaParetiPGA& c, int codice, checkdata::TParete& p);

TConteggioCordaParetiPGA VerificaRotazioniSLDParetiPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                       int codice, double lamda, bool saltaTrovati = false,
                                                       corlin::TPGA_UscitaElementi* uscita = nullptr);

} // namespace calcrun
