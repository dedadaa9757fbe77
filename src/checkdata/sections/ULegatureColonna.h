#pragma once
// Single-leg cross-ties of a concrete column section: the bars held by the
// stirrup corners, then ties across the section until the held bars along
// every side are no farther apart than the code and the preferences allow.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace corlin {
class TPreparaDatiInviluppo;
}

namespace checkdata {

struct TLegatura {
    int32_t TonIn = 0, TonFi = 0; // 0-based bar indices
    bool operator==(const TLegatura&) const = default;
};
using TVetLegature = std::vector<TLegatura>;

struct TBarraSezione {
    float X = 0, Y = 0; // cm
    uint8_t Diametro = 0; // mm
};

struct TDatiLegature {
    bool CalcestruzzoArmato = true; // not steel, timber or composite
    vantor::TNormativa CodiceNorma = vantor::TNormativa::DM2018;
    uint8_t ClasseDuttilita = 2;    // 1 high
    bool Forza = false;             // the caller asks for the preference spacing
    bool Duttilita = false;         // either ductility flag of the column
    float PassoMaxLeg = 0;          // preference (cm)
    float DiaStaffa = 0;            // stirrup diameter (mm)
    float Cop = 0;                  // cover (cm)
    uint8_t DiametroLong = 0;       // longitudinal bars (mm)
};

// Largest distance between held bars along a side (cm).
double DistanzaMaxBarreTrattenute(const TDatiLegature& d);
// `contorni`: the section's outline polygons; `staffe`: the stirrup outlines
// at the section's position (their vertices hold the bars they touch).
void CalcolaLegatureColonna(const TDatiLegature& d, const std::vector<TBarraSezione>& barre,
                            const vantor::TMatPointS& contorni, const vantor::TMatPointS& staffe, TVetLegature& out);

// ---------------------------------------------------------------------------
// Ductility detailing of the ties of a concrete column's critical zone.

// Distances (mm) between consecutive held bars along the core line: the
// outline (mm) moved inwards by `offset` (mm); each held bar is taken to the
// nearest point of that line and the bars are ordered along it. The last
// distance closes the ring back to the first bar.
std::vector<float> CalcolaDistanzeTondiniSezione(const vantor::TVetPointS& contorno,
                                                 const vantor::TVetPointS& barreTrattenute, double offset);

// Smallest and largest compression (the axial force with its sign reversed,
// daN) over the seismic combinations of check kind `tipo` at the given
// stations of solver member `asta`. Without an envelope object, or without
// seismic combinations, they stay at +largest and -largest single.
void IntervalloSforzoNormaleSismico(corlin::TPreparaDatiInviluppo* inv, int tipo, int asta,
                                    const std::vector<double>& posizioni, float& nMin, float& nMax);

// The design data of the column section handed through to the ductility
// checks: first periods, corner periods of the spectrum and basic behaviour
// factors in the two directions.
struct TDatiProgettoDuttilita {
    float T1x = 0, T1y = 0, TCx = 0, TCy = 0, q0x = 0, q0y = 0;
};
// The section the pressure route checks (mm, N/mm2).
struct TContestoDuttilitaColonna {
    double Ac = 0;          // concrete area, mm2
    double bc = 0, b0 = 0;  // smaller gross side and smaller core side, mm
    double fcd = 0;         // concrete design strength
    double epsSyd = 0;      // design yield strain of the longitudinal bars
};
// Result block of a ductility check (56 bytes); `OffEseguita`/`OffEsito`
// are the run and outcome flags of the block in question.
struct TBloccoDuttilita {
    uint8_t* p = nullptr;
    std::size_t OffEseguita = 0, OffEsito = 48;
    bool Eseguita() const { return p[OffEseguita] != 0; }
    bool Esito() const { return p[OffEsito] != 0; }
    void Imposta(bool eseguita, bool esito) const
    {
        p[OffEseguita] = eseguita ? 1 : 0;
        p[OffEsito] = esito ? 1 : 0;
    }
};

// Ductility check through the lateral confining pressure `pressione`
// (N/mm2): the mechanical ratio of the ties, 2 p / fcd, must reach
// 30 mu_phi nu_d eps_syd bc/b0 - 0.035 (NTC 2018 7.4.29), nu_d from the
// largest compression `nMax` (daN) and mu_phi from the basic behaviour
// factor and the periods of the weaker direction. Writes the block.
void DisponiArmaturaPilastroCircolare(const TDatiProgettoDuttilita& dp, const std::vector<float>& distanze,
                                      const TContestoDuttilitaColonna& ctx, const TBloccoDuttilita& blocco,
                                      double pressione, float nMax, float nMin);
// Effective lateral confining pressure of rectangular ties (N/mm2): the
// area of the legs in each direction over s times the core side, times the
// steel strength, reduced by the confinement effectiveness of the spacing
// and of the distances between held bars (EN 1998-1 5.4.3.2.2).
struct TDatiPressione {
    char Forma = 'R';
    int BracciX = 2, BracciY = 2;
    double bx0 = 0, by0 = 0; // core sides between tie axes, mm
};
double CalcolaPressioneConfinamento(const TDatiPressione& d, const std::vector<float>& distanze, double passo,
                                    double diamLongMin, double diamStaffa, double fyd);

// Tie detailing of the critical zone (NTC 2018 7.4.6.2.2): spacing not
// above 1/3 (class A) or 1/2 (class B) of the smaller core side, 125 or 175
// mm and 6 or 8 smallest longitudinal diameters; held bars not farther
// apart than 150 or 200 mm; ties of at least 6 mm. Returns the largest
// spacing allowed (mm); `esito` tells whether `passo` (mm) respects it all.
struct TDettagliStaffe {
    bool AltaDuttilita = false;
    double b0min = 0;       // smaller core side, mm
    double diamLongMin = 0; // mm
    double diamStaffa = 0;  // mm
};
double PassoMassimoZonaCritica(const TDettagliStaffe& d);
bool VerificaDettagliStaffe(const TDettagliStaffe& d, const std::vector<float>& distanze, double passo);

// The column's ductility detailing: runs the confinement check and/or the
// pressure route as `tipoVerificaDuttilita` says (1 the first, 4 the
// second, 2 or 3 both routes as the verify flag allows), stores the
// governing spacing (cm) in `risultato` and returns its outcome. With
// `verifica` the present spacing of the last stirrup block is verified;
// without it a spacing is designed from the preferences' smallest spacing
// (cm) in steps of `passoStep` (mm). `bloccoConfinamento` is the shear
// block's VerDuttilita, `bloccoPressione` the bending block's.
struct TDatiDettagliColonna {
    uint8_t TipoVerificaDuttilita = 0;
    bool AltaDuttilita = false;
    TDatiPressione Sezione;
    vantor::TVetPointS Contorno;               // cm
    std::vector<TBarraSezione> Barre;          // cm
    std::vector<uint8_t> TipiBarre;            // per bar: 1 corner, 2 tied: held
    vantor::TMatPointS Staffe;                 // stirrup outlines, cm (they hold the bars they touch)
    TDatiLegature Legature;                    // the cross-tie rules of the section
    double Cop = 0;                            // cm
    double DiamStaffa = 0;                     // mm
    double DiamLongMin = 100;                  // over the three check sections, mm
    double PassoUltimoBlocco = 0;              // mm
    double LunghezzaUltimoBlocco = 0;          // mm
    double PassoMinimoCm = 5;
    double PassoStepMm = 10;
    double fydStaffe = 0;                      // N/mm2
    TDatiProgettoDuttilita Progetto;
    TContestoDuttilitaColonna Contesto;
    float NMin = std::numeric_limits<float>::max(), NMax = -std::numeric_limits<float>::max();
};
// The confinement check as the section checks supply it: given the data, the
// distances between held bars and a spacing (mm: the one to verify, or the
// smallest allowed when designing), writes the block and returns the
// spacing it found (mm).
using TVerificaConfinamento = std::function<double(bool verifica, const TDatiDettagliColonna&,
                                                   const std::vector<float>&, double, const TBloccoDuttilita&)>;
// Our own: the critical-zone rules above at the given spacing (verify) or
// at the largest spacing on the step that they allow, never below the
// smallest allowed (design).
double VerificaStaffeConfinamentoNtc(bool verifica, const TDatiDettagliColonna& d, const std::vector<float>& distanze,
                                     double passo, const TBloccoDuttilita& b);
bool VerificaDettagliArmaturaColonna(bool verifica, const TDatiDettagliColonna& d, const TBloccoDuttilita& confinamento,
                                     const TBloccoDuttilita& pressione, float& risultato,
                                     const TVerificaConfinamento& verificaConfinamento = VerificaStaffeConfinamentoNtc);

} // namespace checkdata
