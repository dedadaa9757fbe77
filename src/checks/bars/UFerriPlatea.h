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

namespace checkdata {
struct TDatiOutput_Pia;
struct TPLatea;
}
namespace nubrel {
class TInputMovra;
}

namespace checks {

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
    // Materials, daN/cm2.
    float fck = 0, fyk = 0, GammaC = 1.5f, GammaS = 1.15f;
};

// The main block of a raft's check results: diameters, spacings and covers
// of its X and YY layers.
TArmBloccoPlatea BloccoPrincipalePlatea(const checkdata::TDatiOutput_Pia& r);

// The secondary blocks of a raft's check results, in the results' order
// (block k + 1 of the generator is zone k), each with its stored outline;
// none when the results hold no zones.
std::vector<TArmBloccoPlatea> BlocchiSecondariPlatea(const checkdata::TDatiOutput_Pia& r);

// The step of a zone's lines across one direction, laid through the main
// bars: each main spacing `passoP` (bars of `fiP` mm) split into the fewest
// equal parts whose added bars (of the zone's `fiZ` mm), with the main bar,
// give at least the zone's area per unit width (`fiZ` every `passoZ` cm).
// 0 when the main bars already give it (nothing to add); the zone's own
// spacing when there are no main bars.
float PassoLineeZonaPlatea(uint8_t fiP, float passoP, uint8_t fiZ, float passoZ);

// Anchorage length (cm) of a raft bar of diameter `fi` (mm): the beam
// lines' routine with poor bond and forty diameters as a floor.
float AncoraggioFerroPlatea(uint8_t fi, float fck, float fyk, float GammaC, float GammaS);

class TGeneraFerriPlatea : public TGeneraFerriLP {
public:
    explicit TGeneraFerriPlatea(const TGeometriaFerriPlatea& g);

    // Main block into FerriPrinc, secondary blocks into FerriSecon (only
    // the bars each zone adds to the main ones, `Id` the block's number).
    void PlateaGeneraFerri();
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
// over the panel's outline in the model and the bars its zones add, with the panel's concrete, the
// raft steel of the storey's preferences (material 1 when none is set) and
// the foundation or slab cover of the general data. None (`Ferri` empty)
// for a raft not of concrete or not yet checked.
struct TFerriPlateaDistinta {
    TArrayFerro3D Ferri;
    int32_t Acciaio = 0;
    int Piano = 0;
    std::vector<std::string> Avvisi;
};
TFerriPlateaDistinta FerriPlateaDistinta(const nubrel::TInputMovra& modello, const checkdata::TPLatea& p);

class TListaDistinta;
// Adds the bars of every checked concrete raft to the schedule's list: the
// bars along x as "Orizz Platea", along y as "Vert Platea", each developed
// along its own direction (its legs bent down kept).
void DistintaFerriPlatee(const nubrel::TInputMovra& modello, TListaDistinta& lista,
                         std::vector<std::string>& avvisi);

} // namespace checks
