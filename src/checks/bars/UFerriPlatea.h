#pragma once
// The bars of a raft in plan: bars along x and along y of the main design
// block over the whole raft, and in each secondary block (a zone whose
// design asks for denser bars) the bars it needs beyond the main ones that
// already run through it: the check gives a zone its whole bars, main bars
// included. Every bar end is carried on by its anchorage length, the one
// routine of the beam lines (the raft's concrete and steel, poor bond as
// for the top layer, forty diameters as a floor); where that run would
// leave the raft or enter an opening the bar stops at the edge, less the
// cover, and is bent down to the other layer. Each bar entry stands for
// the two layers (count 2). Coordinates in cm, z = 0 at the bar layer and
// the bent legs reaching z = -h.
#include <cstdint>
#include <string>
#include <vector>

#include "checks/sections/UFerriPareteGeneratore.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {
struct TDatiOutput_Pia;
struct TPLatea;
}
namespace nubrel {
class TInputMovra;
struct TSol;
}

namespace checks {

// The links of a block: vertical legs of diameter `Fi` (mm) on a grid
// `Long` apart along the x bars and `Trasv` apart along the y bars (cm),
// the two spacings of the check's links record. None when `Fi` is 0 or a
// spacing is not positive.
struct TStaffeBloccoPlatea {
    uint8_t Fi = 0;
    float Long = 0, Trasv = 0;
    bool Presenti() const { return Fi > 0 && Long > 0 && Trasv > 0; }
};

// The design of one block, one direction each.
struct TArmBloccoPlatea {
    uint8_t FiX = 0, FiY = 0;        // mm
    float PassoX = 0, PassoY = 0;    // cm
    float CoprSupX = 0, CoprInfX = 0, CoprSupY = 0, CoprInfY = 0; // to the bar axes, cm
    // A secondary block: its region and a point its bars' lines pass
    // through (used when no main bar crosses the region). No region (fewer
    // than three vertices, a zone checked before the outlines were kept):
    // nothing laid for it.
    vantor::TVetPointS Poligono;
    vantor::TPointS Punto;
    TStaffeBloccoPlatea Staffe;
    // How far (cm) the zone's links run beyond its region: the punching
    // legs out to their last perimeter (0: within the region).
    float StaffeOltre = 0;
};

// The legs of one block's links as laid: where each stands in plan and the
// leg's height between the axes of the two outer layers (cm).
struct TStaffePosatePlatea {
    int Blocco = 0; // 0 the main block, k >= 1 zone k
    uint8_t Fi = 0;
    float Altezza = 0;
    vantor::TVetPointS Punti;
};

struct TGeometriaFerriPlatea {
    std::string Nome;                       // "Platea 2"
    vantor::TVetPointS Contorno;            // concrete outline in plan, without cover
    vantor::TVetPointS ContornoAncoraggio;  // where anchorages may run (empty: the outline)
    std::vector<vantor::TVetPointS> Fori;
    float Spess = 0, Cop = 0;
    float Angolo = 0;                       // direction of the x bars, degrees
    TArmBloccoPlatea Principale;
    std::vector<TArmBloccoPlatea> Secondari;
    // Materials, daN/cm2, and the model's code, whose bond rule the
    // anchorages read (not named: the Eurocodes').
    float fck = 0, fyk = 0, GammaC = 1.5f, GammaS = 1.15f;
    vantor::TNormativa Norma = vantor::TNormativa::Eurocodici;
};

// The main block of a raft's check results: diameters, spacings and covers
// of its X and YY layers.
TArmBloccoPlatea BloccoPrincipalePlatea(const checkdata::TDatiOutput_Pia& r);

// The secondary blocks of a raft's check results, in the results' order
// (block k + 1 of the generator is zone k), each with its stored outline
// and the reach of its links beyond it (none where the results keep no
// reach for every zone); none when the results hold no zones.
std::vector<TArmBloccoPlatea> BlocchiSecondariPlatea(const checkdata::TDatiOutput_Pia& r);

// The step of a zone's lines across one direction, laid through the main
// bars: each main spacing `passoP` (bars of `fiP` mm) split into the fewest
// equal parts whose added bars (of the zone's `fiZ` mm), with the main bar,
// give at least the zone's area per unit width (`fiZ` every `passoZ` cm).
// 0 when the main bars already give it (nothing to add); the zone's own
// spacing when there are no main bars.
float PassoLineeZonaPlatea(uint8_t fiP, float passoP, uint8_t fiZ, float passoZ);

// Anchorage length (cm) of a raft bar of diameter `fi` (mm): the beam
// lines' routine with poor bond on the bond rule of `Norma` (the model's
// code) and forty diameters as a floor.
float AncoraggioFerroPlatea(uint8_t fi, float fck, float fyk, float GammaC, float GammaS,
                            vantor::TNormativa Norma = vantor::TNormativa::Eurocodici);

class TGeneraFerriPlatea : public TGeneraFerriLP {
public:
    explicit TGeneraFerriPlatea(const TGeometriaFerriPlatea& g);

    // Main block into FerriPrinc, secondary blocks into FerriSecon (only
    // the bars each zone adds to the main ones, `Id` the block's number).
    void PlateaGeneraFerri();
    // The links' legs into StaffePosate, each leg once: the main block's
    // grid over the raft (inside the cover, outside the openings) but where
    // a zone with links of its own stands, each such zone's grid over its
    // part of the raft but where an earlier one stands. A zone's links
    // cover its region and the band StaffeOltre wide round it (the region
    // is convex, so the band's outer edge keeps its distance from the
    // column). A grid starts half a spacing in from its area's box in the
    // bars' axes.
    void PlateaGeneraStaffe();
    std::vector<TStaffePosatePlatea> StaffePosate;
    // One family of block `NumBlocco` (0 the main block, k >= 1 secondary
    // block k, on the lines PlateaGeneraFerri sets up for it: none alone)
    // into Ferri: x bars kind TF3D_Oriz_Sup, y bars TF3D_Vert_Sup.
    void PlateaGeneraFerriOrizontali(int NumBlocco);
    void PlateaGeneraFerriVerticali(int NumBlocco);
    // Edge check of one bar end run from (xi, yi) to (xf, yf): the end
    // stops at the first crossing of the anchorage outline or an opening.
    void PlateaControllaFerroAiBordi(float xi, float yi, float& xf, float& yf, bool& Piega) const;

    float Spess = 0;
    int32_t NvA = 0;
    vantor::TPointArrayS VettBordAncor;
    vantor::TVetPointS VettBordNoCop;
    std::vector<vantor::TVetPointS> VettForiNoCop;

private:
    void GeneraFerriPlateaLinee(bool lungoX, int NumBlocco, uint8_t fi, float h, float ancoraggio);
    float DistanzaMinimaFerriPrinc(TTipoFerro3D tipo, const vantor::TPointS& a, const vantor::TPointS& b) const;
    const TArmBloccoPlatea& Blocco(int NumBlocco) const;
    TGeometriaFerriPlatea G;
    // The step of the lines of the secondary block being laid, per
    // direction (0: nothing to add).
    float PassoZonaX = 0, PassoZonaY = 0;
};

// The bars of a checked concrete raft record (".Platee", its results in
// ".PlateeRis") as the rebar schedules count them: the main block's bars
// over the panel's outline in the model and the bars its zones add, the
// legs of the links of the raft and of its zones, with the panel's
// concrete, the raft steel of the storey's preferences (material 1 when
// none is set) and the plate cover of the general data
// (CopriferroFerriPlatea). None (`Ferri` and `Staffe` empty) for a raft not
// of concrete, not yet checked or whose check failed (the plan draws no
// bars for it either; a warning says so).
struct TFerriPlateaDistinta {
    TArrayFerro3D Ferri;
    std::vector<TStaffePosatePlatea> Staffe;
    int32_t Acciaio = 0;
    int32_t AcciaioStaffe = 0; // the storey's link steel, the bars' when none is set
    int Piano = 0;
    std::vector<std::string> Avvisi;
};
TFerriPlateaDistinta FerriPlateaDistinta(const nubrel::TInputMovra& modello, const checkdata::TPLatea& p);

// The cover the bars of a raft mesh are laid at, by the plan and by the
// schedule alike: the plates' cover of the general data, on the ground or
// above it (CopriferroPiastraModello), the one the check takes.
float CopriferroFerriPlatea(const nubrel::TInputMovra& modello, const nubrel::TSol& maglia);

class TListaDistinta;
// Adds the bars of every checked concrete raft to the schedule's list: the
// bars along x as "Dir. 1 Platea", along y as "Dir. 2 Platea", each
// developed along its own direction (its legs bent down kept), and the
// legs of its links as "Staffe Platea", each a single-leg tie between the
// outer layers with a 135° hook at each end (FormaLegaturaDistinta).
void DistintaFerriPlatee(const nubrel::TInputMovra& modello, TListaDistinta& lista,
                         std::vector<std::string>& avvisi);

} // namespace checks
