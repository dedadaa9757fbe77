#pragma once
// The shaft of a concrete pile: internal forces along the pile in two planes
// (elastic pile on Winkler springs), the ultimate resistance of its circular
// section, the design of its longitudinal bars and of its spiral.
//
// Units: lengths cm, forces daN, moments daN·cm, stresses daN/cm², Kh
// daN/cm³, bar diameters mm.
#include <array>
#include <cstdint>
#include <vector>

#include "checks/foundations/Pali_ProcedureComuni.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// Horizontal subgrade modulus of a pile from the mean deformation modulus of
// the soil along it, Em (daN/cm²): Kh = (Em·D⁴/(Ecls·J))^(1/12)·Em/((1 −
// ν²)·D) with J = π·D⁴/64. Returns 0 when the data cannot give one.
double ModuloWinklerOrizzontalePalo(double Em, double D, double Ecls, double nu);
// The thickness-weighted mean of column 1 (deformation modulus) of the layer
// table over the pile, from the head `testa` down to testa + L.
double ModuloMedioTerrenoPalo(int numStrati, const TMatStratigrafia& t, double testa, double L);

// Forces along the pile under one combination's head actions: plane X
// (Tx with the moment about Y) and plane Y (Ty with the moment about X).
// Sections 1..ns+1 at (k − 1)·trunc(L/ns) below the head.
struct TSollecitazioniPalo {
    int numSezioni = 0;         // ns + 1 sections
    Tvett z{}, N{}, Mx{}, My{}, Tx{}, Ty{}, spostX{}, spostY{}, rotX{}, rotY{};
    double lambda = 0;
};
void SollecitazioniPaloDuePiani(bool testaBloccata, int ns, double Ecls, double D, double L, double Kh, double N0,
                                double Tx, double Ty, double Mx0, double My0, TSollecitazioniPalo& s);

// Ultimate resistance of a circular section of diameter D with n bars of φ
// on the circle `e` in from the face (bar centres), under N (compression
// positive): the resisting moment (daN·cm, any direction) and whether the
// section carries N at all.
struct TMaterialiPalo {
    double fcd = 0, fyd = 0, Es = 2.0e6;
    double epsC2 = 0.002, epsCu = 0.0035, epsUd = 0.0675;
};
bool MomentoResistentePaloCircolare(double D, double e, int n, int fi, const TMaterialiPalo& m, double N,
                                    double& MRd);

// One design load at a pile section.
struct TCaricoSezionePalo {
    double N = 0, Mx = 0, My = 0, Vx = 0, Vy = 0;
};

// The design data of one pile (the pile-design input record).
struct TDatiInput_PaloFondazione {
    vantor::TNormativa normativa = vantor::TNormativa::DM2018;
    double D = 0, cop = 5;                // cover to the spiral, cm
    int fiMin = 16, fiMax = 26, nMin = 6; // bars: smallest and largest diameter, least count
    bool limite26 = false;                // never above 26 mm
    int FiStaffe = 8;
    double DistMinStaffe = 10, DistMaxStaffe = 25;  // spiral pitch limits, cm
    double cotTetaMin = 1, cotTetaMax = 2.5;
    double rhoMin = 0.01, rhoMax = 0.04;  // longitudinal ratio limits
    bool sismica = true;                  // detailing of a pile in a seismic zone
    TMaterialiPalo mat;
    // The spiral and strut of the shear check, a brittle mechanism (0: those
    // of `mat`): an existing material's over the code's partial factors.
    double fcdTaglio = 0, fywdTaglio = 0;
    double fck = 0;
    std::vector<double> z;                             // section depths
    std::vector<std::vector<TCaricoSezionePalo>> slu;  // [section][combination]
    // Service combinations (rare, frequent, quasi-permanent), [section][combination];
    // stress limits of each (0: none) and the modular ratio.
    std::array<std::vector<std::vector<TCaricoSezionePalo>>, 3> sle;
    std::array<double, 3> limiteCls{}, limiteAcc{};
    double omo = 15;
};

// The older names of the two records, kept for their callers: one type
// each, the same layout.
using TDatiProgettoPalo = TDatiInput_PaloFondazione;

struct TRisSezionePalo {
    double z = 0, N = 0, Mx = 0, My = 0, NRd = 0, MRdx = 0, MRdy = 0, cs = 1e30;
    int combinazione = -1;
    // Shear of the section: design shear, resistance, cot θ, pitch, factor.
    double Vd = 0, VRd = 0, cotTeta = 0, passo = 0, csTaglio = 100;
};
// The pile-design output record: the bars, the outcome codes and the
// governing results of every section.
struct TDAtiOut_PaloFondazione {
    int nBarre = 0, fi = 0;
    double As = 0, AsMin = 0, AsMax = 0;
    double e = 0;                          // bar centres from the face, cm
    bool successo = false;
    uint8_t CodeErrorArmatura = 0;         // 9: more steel than the code allows
    uint8_t CodeErrorDiametro = 0;         // 16: no bars within the largest diameter
    uint8_t CodeErrorPressoFlessione = 0;  // 42: a section's bending factor is not above 1
    uint8_t CodeErrorTaglio = 0;           // 46: a section fails in shear; 147: it needs a
                                           // pitch below the least one
    std::vector<TRisSezionePalo> sezioni;  // per section, the governing combination
    int governante = -1;                   // the section of the smallest bending factor
    double csMin = 1e30;
    // Spiral: pitch in the critical zone at the head and below it.
    double passoZonaCritica = 0, passo = 0, lunghZonaCritica = 0;
    double csTaglioMin = 100;
    bool esitoTaglio = true;
    // Service stresses: the governing section of each set (cs 1000 when
    // the set has no combination or no limit) and codes 43, 44, 45.
    struct TEsercizio {
        double z = 0, N = 0, Mx = 0, My = 0, sigmaC = 0, sigmaS = 0, cs = 1000;
        bool eseguita = false;
    };
    std::array<TEsercizio, 3> esercizio{};
    std::array<uint8_t, 3> CodeErrorSle{};
};

using TRisProgettoPalo = TDAtiOut_PaloFondazione;

// Longitudinal bars: from the least count of the smallest diameter, one bar
// more while they fit on the circle, then the next diameter, until every
// section carries every combination (ultimate bending with N, the resultant
// moment) and the ratio reaches ρmin; at least one bar every 25 cm of the
// perimeter; then more bars of that diameter where the service stresses
// ask for them. Then the spiral (NTC 2018 §4.1.2.3.5.2, variable-angle truss
// on an equivalent web b = d = 0.8·D) with the seismic pile limits.
TDAtiOut_PaloFondazione ProgettaArmaturaPalo(const TDatiInput_PaloFondazione& d);

// Shear of one pile section on the spiral's truss (NTC 2018 §4.1.2.3.5.2,
// web b = d = 0.8·D, two legs of φ `FiStaffe` mm): under the design shear
// Vd with the least compression N the strut takes the flattest angle it
// carries (cot θ within the limits and 1 .. 2.5), VRcd; with a laid pitch
// `passo` > 0 also VRd = min(VRcd, VRsd) and its factor VRd/Vd (100 with no
// shear).
struct TTaglioSezionePalo {
    double cotTeta = 0, VRcd = 0, VRd = 0, cs = 100;
    bool eseguito = false;
};
TTaglioSezionePalo TaglioSezionePalo(double D, int FiStaffe, double fcd, double fywd, double cotTetaMin,
                                     double cotTetaMax, double Vd, double N, double passo);
// The spiral of a designed pile, for the shears of each section.
void ProgettaSpiralePalo(const TDatiInput_PaloFondazione& d, TDAtiOut_PaloFondazione& r);
// Ultimate bending of every section with the bars of `r` (count, diameter,
// circle): each row's governing combination and factor, the pile's least
// one and code 42 when it is not above 1. The rows' shear fields stay.
void VerificaFlessioneSezioniPalo(const TDatiInput_PaloFondazione& d, TDAtiOut_PaloFondazione& r);
// Bars of `r` that break a service stress limit (a code of CodeErrorSle):
// one more bar of their diameter at a time, at most `nMax`, while they fit
// on the circle and within the largest ratio, each count checked again in
// bending and in service. True when the service stresses then hold.
bool AlzaBarreEsercizioPalo(const TDatiInput_PaloFondazione& d, TDAtiOut_PaloFondazione& r, int nMax);
// Service stresses of the designed bars (cracked section, no tension in the
// concrete; the concrete held to 0.7 of its limit under centred
// compression) for the combinations of each set with a limit.
void VerificaEsercizioPalo(const TDatiInput_PaloFondazione& d, TDAtiOut_PaloFondazione& r);

} // namespace checks
