#pragma once
// Bars of one section of a floor strip solved as a continuous beam: the
// concrete outline of the rib module (rib with its share of the topping, or
// a solid band), the bar steps of one face, the ultimate check through the
// section engine under axial force and bending, and the design of the two
// faces' bar counts against the section's load triples.
//
// Units: cm, daN, daN*cm, bar diameters in whole mm, areas in cm² (the bar
// arrays in mm and mm²). Forces in the section engine's signs: N positive in
// compression, M positive hogging (the top face in tension). The outline
// has its origin on the rib axis at the bottom face, y upwards; the topping
// lies on top of the rib.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {

// Shape codes of the outline.
constexpr uint8_t ContornoSolaioNervatura = 1;   // rib with topping (T, 8 vertices)
constexpr uint8_t ContornoSolaioGradinoDx = 2;   // stepped on the right (6 vertices)
constexpr uint8_t ContornoSolaioGradinoSx = 3;   // stepped on the left (6 vertices)
constexpr uint8_t ContornoSolaioRettangolo = 4;  // rectangle (4 vertices)

// Writes the outline of the rib module (half-widths of the topping bf, of
// the rib left bl and right br, topping thickness s, rib height h below it)
// into the section's polygons; bars untouched. Returns the shape code and
// sets `simmetrica` when br = bl.
uint8_t CostruisciContornoSezioneSolaio(quarnet::TSezioneNew& sez, bool& simmetrica, float bf, float bl, float br,
                                        float s, float h);

// Bars of one face: nS of the smaller diameter, nL of the larger. The
// steps go by growing area and never beyond two bars: equal diameters
// 0 -> 1 -> 2; different ones (0,0) (1,0) (0,1) (2,0) (1,1) (0,2).
void IncrementaCoppiaFerriSolaio(int diam1, int diam2, uint8_t& nS, uint8_t& nL);
bool CoppiaFerriSolaioIncrementabile(int diam1, int diam2, int nS, int nL);
// nS π (d1/20)² + nL π (d2/20)² (cm²).
float AreaFerriDueDiametri(int nS, int nL, int d1, int d2);

// Ultimate check of the section under N, M (and My about the vertical
// axis): the uniaxial strain-plane search when the section is symmetric
// and |My| < 1, else the resisting vector along the acting one. NRd, MRd
// (signed as the acting moment), neutral axis, safety factor and the
// engine's outcome code (0 sound).
struct TRisultatoSezioneSolaioSLU {
    double NRd = 0, MRd = 0, x = 0, Cs = 0;
    int Esito = 0;
};
bool VerificaSezioneSolaioSLU(bool simmetrica, const quarnet::TSezioneNew& sez, double N, double M, double My,
                              const quarnet::TMaterialiSLU& m, TRisultatoSezioneSolaioSLU& r);

// The steel's limit strain and hardening ratio of the floor checks: 1 % and
// a perfectly plastic branch, or the given values under the D.M. 2005, the
// Eurocodes and D.M. 2008 (selectors 2, 3, 5).
quarnet::TMaterialiSLU MaterialiProgettoSolaio(vantor::TNormativa norma, const quarnet::TMaterialiSLU& base, double epsUd,
                                               double k);

// One load triple of a section: N, M (engine signs) and the tension force
// that the bottom bars must carry at a support (daN).
using TCaricoSezioneSolaio = std::array<double, 3>;

// Result of one triple: N, M, the resisting N and M, safety factor and the
// engine's outcome code. A triple with |M| <= 10 gives zeros with safety
// 1000000.
struct TRisultatoCoppiaSolaio {
    double N = 0, M = 0, NRd = 0, MRd = 0, Cs = 0, x = 0;
    int Esito = 0;
};

// Input of the design of one section.
struct TDatiSezioneSolaio {
    bool ModoTrazione = false;      // support section: the bottom bars carry the largest T
    bool ScriviRisultati = true;    // fill the four result entries
    bool Piena = false;             // solid slab: one diameter, bars spread over the width
    vantor::TNormativa Norma = vantor::TNormativa::DM2018;
    std::array<TCaricoSezioneSolaio, 4> Carichi{};
    float bf = 0, bl = 0, br = 0, s = 0, h = 0;
    float Copriferro = 0;           // cover to the bar surface
    quarnet::TMaterialiSLU Mat;     // eps_ud and k as the caller gives them
    double EpsUd = 0.01, KAcc = 1.0;
    int Diam1 = 0, Diam2 = 0;       // the two diameters (the routine takes the smaller first)
    uint8_t nSupIniziale = 0, nInfIniziale = 0; // starting counts of the smaller diameter
};

struct TEsitoSezioneSolaio {
    bool Verificata = false;        // every triple passes (and the support tension)
    bool TrazioneOk = true;
    uint8_t nSupS = 0, nSupL = 0, nInfS = 0, nInfL = 0;
    uint8_t Forma = 0;
    bool Simmetrica = false;
    quarnet::TSezioneNew Sezione;
    std::vector<float> Aree;        // mm²
    vantor::TVetPointD Centri;      // mm, from the rib's left edge and the bottom face
    std::array<TRisultatoCoppiaSolaio, 4> Risultati{};
};

// Lays out the bars of both faces (each bar's axis at the cover plus half
// its diameter from its face, spread across the rib, or across the band of
// a solid slab) on the outline; replaces the section's bars.
void DisponiArmSezSOLAIO(const TDatiSezioneSolaio& d, int dS, int dL, int nSupS, int nSupL, int nInfS, int nInfL,
                         quarnet::TSezioneNew& sez);

// Designs the bar counts of both faces: every triple in turn (the ones of
// |M| <= 10 pass at once); a hogging triple on a section without top bars
// first gets one; a failing triple adds one step to the face it needs (top
// when hogging, bottom when sagging or when the support tension is short)
// and the triples start again, until all pass or that face cannot grow.
// Rib faces grow by the pair steps above (two bars at most); the faces of a
// solid slab grow one bar of the larger diameter at a time up to the bars
// that fit the band at a clear spacing of max(φ, 2 cm).
void DisponiArmaturaSezioneSolaio(const TDatiSezioneSolaio& d, TEsitoSezioneSolaio& r);

// Given bars of an existing section: up to three diameters with their
// counts on each face.
struct TFerriSezioneSolaioEsistente {
    std::array<uint8_t, 3> DiamInf{}, NumInf{}, DiamSup{}, NumSup{};
};
// Lays out the given bars once (each group at the cover plus half its
// diameter from its face, the face's bars spread across the rib) and checks
// them against the four triples, without adding bars; in tension mode the
// bottom bars must carry the largest T. Returns the outcome (also in
// r.Verificata).
bool DisponiArmaturaSezioneSolaioEsistente(const TDatiSezioneSolaio& d, const TFerriSezioneSolaioEsistente& ferri,
                                           TEsitoSezioneSolaio& r);

// A rib of the P kind (lattice girders, prestressed joists): three fixed bar
// groups (the girder's or joist's own bars, each a count, a diameter and the
// height of its axis above the bottom face) and two designed groups, the
// bottom bars (axis `AsseInf` above the bottom face) and the top bars (axis
// `AsseSup` below the top face), each from a starting count up to a largest.
struct TGruppoFerriSolaio {
    int Num = 0, Diam = 0;
    float Asse = 0;
};
struct TDatiSezioneSolaioP {
    TDatiSezioneSolaio Base;        // loads, outline, materials, flags (its diameters and counts unused)
    std::array<TGruppoFerriSolaio, 3> Fissi{};
    int DiamInf = 0, DiamSup = 0;
    int nInfIniziale = 0, nInfMax = 0, nSupIniziale = 0, nSupMax = 0;
    float AsseInf = 0, AsseSup = 0;
};
struct TEsitoSezioneSolaioP {
    bool Verificata = false, TrazioneOk = true;
    int nInf = 0, nSup = 0;
    quarnet::TSezioneNew Sezione;
    bool Simmetrica = false;
    std::vector<float> Aree;
    vantor::TVetPointD Centri;
    TRisultatoCoppiaSolaio Governante; // the triple of least safety (2^31 when none counts)
};
// Lays out the five groups (each spread across the rib) on the outline.
void DisponiArmSezSOLAIO_P(const TDatiSezioneSolaioP& d, int nInf, int nSup, quarnet::TSezioneNew& sez);
// Designs the two groups: a short support tension adds a bottom bar; a
// triple that is not carried adds a top bar when hogging (a bottom one when
// the top is full), a bottom bar when sagging (a top one when the bottom is
// full); the triples start again after each bar, until all pass or neither
// count may grow.
void DisponiArmaturaSezioneSolaioTipoP(const TDatiSezioneSolaioP& d, TEsitoSezioneSolaioP& r);

} // namespace checkdata
