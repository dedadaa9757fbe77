#pragma once
// Design and check of the longitudinal bars of reinforced-concrete columns.
//
// `ProgettaArmaturaPilastroCA` designs the bars of one column, rectangular,
// circular, tee, double tee or cross, by trial: it lays out the least bars the code and the bar
// spacing allow, checks every combination of every check section (ultimate
// bending with axial force, damage limitation, instability, service stresses
// and crack widths), and after a failure adds bars where the spacing still
// allows one or raises a diameter, until every check passes or nothing can
// grow. `VerificaArmaturaPilastroCA` checks given bars and fills the same
// results; the re-check after the bars are edited goes through it.
//
// A call works only on its input and result records: the design of
// different columns may run at once on different threads.
//
// Units: daN, daN·cm, cm, cm², daN/cm²; bar diameters in whole mm. Load
// tables: per check section (foot first, head last) the combinations, N
// compression positive, M1 = Mx and M2 = My as the section engine takes
// them (a positive Mx compresses the fibres of negative y).
#include <array>
#include <cstdint>
#include <vector>

#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UArmatureComuni.h"
#include "checks/sections/UDuttilitaSezioni.h"
#include "checks/members/UInstabilitaPilastri.h"
#include "checks/sections/UVerificheSLU2.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor/Strutture.h"

namespace vantor2 {
struct TSezione;
}

namespace checks {

// Slots of the outcome record of a column (one byte each).
namespace SlotPilastro {
// The normalised axial force keeps its code where the record's outcome
// counts it and the report reads it, with the flag that it applied.
constexpr int Ultimo = 1, Instabilita = 2, SforzoNormale = 4, TensRare = 5, TensFrequenti = 6, TensQuasiPerm = 7,
              FessRare = 8, FessFrequenti = 9, FessQuasiPerm = 10, AreaMinima = 11, AreaMassima = 12,
              Dimensioni = 13, DiametroMassimo = 16, NumeroBarre = 17, Torsione = 44, Controllata = 56,
              RichiestaInstabilita = 57, RichiestaTensioni = 58, RichiestaFessure = 59,
              SforzoNormaleApplicato = 61, BarreTraReggistaffe = 62, Sld = 64, RichiestaSld = 65;
}

struct TMaterialiPilastro {
    quarnet::TMaterialiSLU Slu;    // fcd, fyd, strains, Es (daN/cm²)
    double fcdSld = 0, fydSld = 0; // strengths of the damage-limitation check
    double Ec = 0;                 // concrete modulus (instability)
    vantor2::TMaterCls Cls;        // the concrete record of the crack-width routine
};

// The input of one column. Tables that a check does not ask for may be empty.
struct TInputProgettoPilastro {
    vantor::TNormativa Norma = vantor::TNormativa::DM2018;
    bool StatiLimite = true;
    char Classe = 'B';             // ductility class letter
    bool DueDirezioni = false;     // rectangles: each direction uniaxially, reduced
    uint8_t PercRiduzione = 0;     // reduction of the two-direction mode, percent
    checkdata::TCARICHIELEMENTO Slu, Rare, Frequenti, QuasiPermanenti, Sld;
    TFormaCLS Forma;               // 'R', 'C', 'T', 'F', 'I' or '+'
    uint8_t TipoForma = 0;         // the shape's kind code
    std::vector<float> Tratti;     // segment lengths (cm)
    float Copriferro = 3;          // cover to the ties (cm)
    float PassoMaxBarre = 30;      // greatest spacing of longitudinal bars (cm)
    int DiamMin = 12, DiamMax = 24;
    bool EstensioneDiametro = false;
    uint8_t DiamStaffe = 8;
    float DistMaxBarreTrattenute = 15; // greatest distance between tied bars (cm)
    TMaterialiPilastro Mat;
    // Service and damage-limitation checks.
    bool TensRare = false, TensFrequenti = false, TensQuasiPerm = false;
    bool FessRare = false, FessFrequenti = false, FessQuasiPerm = false;
    bool VerSld = false;
    std::array<float, 3> LimiteApertura{0.4f, 0.3f, 0.2f};  // mm
    float nOmog = 15;
    std::array<float, 3> LimiteCls{0, 0, 0}, LimiteAcciaio{0, 0, 0}; // daN/cm²
    uint8_t TipoFessura = 0;
    double K3 = 3.4, K12 = 0.425;
    // Instability.
    bool RichiestaInstabilita = false;
    TDatiEstremiPilastro Estremi;
    bool Controventato = true;
    // Code options.
    bool OpzioneNorma = false;     // relaxes the 25 cm spacing of code 1; feeds the geometric limits
    bool SenzaMinimi = false;      // existing members: no code minimum of diameters and spacing
    bool DettagliSismici = false;  // seismic detailing: 1 % least steel, normalised axial force
    bool CopriferroDaDurabilita = false;
    TDatiDurabilita Durabilita;
    uint8_t TipoCopriferro = 0;
    bool GruppoAggiunto = false;   // the appended combinations are not checked for resistance
    uint8_t NumAggiunti = 0;       // the appended combinations (b)
    // Strut inclination of the torsion truss (the largest |T| of the load
    // tables, their sixth value, in daN·cm).
    float CotTetaMin = 1, CotTetaMax = 2.5f;
};

// Bars of one check position. Tees, double tees and crosses carry a corner
// bar at every corner, convex or re-entrant, of the polygon of the bar axes
// (the outline moved inwards by the bars' distance from the edge) and at
// every bend of an arm's tie on a face; NumLato1 and NumLato2 are the
// intermediate bars of its longest run between such bars parallel to x and
// to y, each shorter run of the direction holding as many as keep its bays
// within the same bound (quarnet::DisponiArmPilPoligonale).
struct TArmaturaPilastro {
    uint8_t DiamSpigoli = 0;       // rectangles and polygons: corner bars
    int NumLato1 = 0;              // intermediate bars on each face parallel to x
    uint8_t DiamLato1 = 0;
    int NumLato2 = 0;              // intermediate bars on each face parallel to y
    uint8_t DiamLato2 = 0;
    int NumCirc = 0;               // circles: bars on the circle
    uint8_t DiamCirc = 0;
    uint8_t BracciIntermedi1 = 0, BracciIntermedi2 = 0; // intermediate tie legs
};

struct TRisultatoProgettoPilastro {
    bool Progettato = false;       // every check passed
    std::array<TArmaturaPilastro, 3> Armature; // foot, middle, head
    quarnet::TSezioneNew Sezione;  // the designed section (middle)
    float Copriferro = 0;          // cover used (cm)
    float DistanzaAsse = 0;        // edge distance of the bar axes (cm)
    float AreaLongitudinale = 0, AsMin = 0, AsMax = 0; // cm²
    float PassoMax = 0;            // greatest spacing applied (cm)
    int DiamMin = 0, DiamMaxRaggiungibile = 0;
    // Per check section one element (two in the two-direction mode: x, y).
    std::vector<std::vector<checkdata::TMomResELEMENTO>> Slu, Sld;
    std::array<std::vector<checkdata::TTensioniSezione_SLE_Elemento>, 3> Tensioni; // rare, frequent, quasi-perm.
    std::array<std::vector<checkdata::TFessurazione_SLE_Elemento>, 3> Fessure;
    TOutDatiVerInst Instabilita;
    TDatiControllo_SfAxialNorm_Pil SforzoNormale{100, 0, 0, 0, 0, 1000};
    std::array<uint8_t, 72> Codici{};
    TMomRes_EstremiPil MomentiEstremi;
    // Torsion: the longitudinal steel it asks (cm²), the part of it the bars
    // take (the smaller of the two; the rest of the bars carries bending)
    // and cot θ of the truss (-1 without torsion).
    float AreaTorsione = 0, AreaTorsioneAssorbita = 0, CotTetaTorsione = -1;
    int Tentativi = 0;             // layouts tried
};

// Longitudinal steel of torsion of a column (NTC 2018 4.1.2.3.6, EN 1992-1-1
// 6.3.2) by the truss of variable inclination: the thin-walled tube of wall
// t = max(Ac/u, 2a) (a: the bars' axis from the edge, cm) round the area A
// enclosed by its mid-line, um its perimeter; cot θ the flattest in
// [cotMin, cotMax] for which the strut carries T (TRcd = 2 A t 0.5 fcd
// cot θ/(1 + cot²θ)); ΣAl = |T| um cot θ / (2 A fyd). Ductility class 'A'
// under the D.M. 2008 and 2018 takes cot θ = 1, and the D.M. 2018 never
// less than 1. |T| up to 1 daN·cm asks nothing (cot θ -1). Rectangles,
// circles, and tees, double tees and crosses split into rectangles that
// share T by their uncracked stiffness (EN 1992-1-1 6.3.1(3)); T in
// daN·cm, strengths in daN/cm², result in cm².
struct TTorsionePilastro {
    float CotTeta = -1, AreaLongitudinale = 0, A = 0, um = 0, t = 0;
    bool Bielle = true;            // false: the strut crushes even at cot θ = 1
};
TTorsionePilastro ProgettaStaffeTorsioneTraliccioVariabile(vantor::TNormativa norma, const TFormaCLS& f, char classe, float a,
                                                           float T, float fcd, float fyd, float cotMin,
                                                           float cotMax);

// Design.
void ProgettaArmaturaPilastroCA(TInputProgettoPilastro in, TRisultatoProgettoPilastro& r);

// The concrete shape of a column's section type (cm): rectangles 'R',
// circles 'C', tees 'T' (flange on top, centred), double tees 'I', angles
// 'L' (an 'F', the flange at the bottom, with its one overhang on the
// right), foundation tees 'F' (D3 the left overhang, D2 the right one) and
// the crosses '+' of old archives, each with the outline the section type
// draws. Throws an Italian error for another shape or for dimensions that
// leave no section.
TFormaCLS FormaColonnaDaTipologia(const vantor2::TSezione& s);

// The bars of one check position as the column record keeps them (its
// 96-byte section block): a circle keeps its count and diameter in the
// corner fields (one group of equal bars on the circle), the other shapes
// their corner bars and the intermediate ones of each face direction.
TArmaturaPilastro ArmaturaDaRecordCA(const TArmInSezTrasv& s, char forma);

// The section of a check position: outline and bars (z from the bar
// diameters, the cover and the ties of the input).
quarnet::TSezioneNew SezionePilastroDaArmatura(const TInputProgettoPilastro& in, const TArmaturaPilastro& a,
                                               float copriferro);

// Moves a column section about the middle of its outline's bounding box,
// where the column checker takes its axes; a section without outline is an
// Italian error.
void CentraSezionePilastro(quarnet::TSezioneNew& s);

// Check of the given bars of the three positions (foot for section 0, head
// for the last section, middle for the others): fills every result of r
// but the bars. b, d, e: the appended group, the trailing empty
// combinations and the tail left out of the resistance check.
void VerificaArmaturaPilastroCA(const TInputProgettoPilastro& in, const std::array<quarnet::TSezioneNew, 3>& sezioni,
                                int b, int d, int e, TRisultatoProgettoPilastro& r);

// Design of a circular column alone: the tables ordered and the codes of
// r initialised as ProgettaArmaturaPilastroCA does; equal bars of one
// diameter on the circle, the count then the diameter raised until every
// check passes. Fills the bars, the section and r.Progettato.
void ProgettaArmaturaPilastroCircolareCA(const TInputProgettoPilastro& in, int b, int d, int e,
                                         TRisultatoProgettoPilastro& r);

// Re-check after the bars were edited: r.Armature holds the edited bars
// (foot for check section 0, head for the last, middle for the others);
// nothing is designed. The result tables are cleared, the load tables
// reordered as the design does and every result recomputed, with the
// detailing rules the design meets by construction (least count and
// diameter, least and greatest steel, bars along each side).
void RicalcolaVerifichePilastroCA(TInputProgettoPilastro in, TRisultatoProgettoPilastro& r);
// The two branches, on tables already ordered: rectangles and circles. e:
// the tail left out of the resistance check, d: the trailing empty
// combinations. A circle has one diameter, the foot's, and a count per
// position; its forces up to 90 daN and daN·cm are negligible (factor 90).
void RicalcolaVerificheSezioniPilastro(const TInputProgettoPilastro& in, int e, int d, TRisultatoProgettoPilastro& r);
void RicalcolaVerifichePilastroCircolareCA(const TInputProgettoPilastro& in, int e, int d,
                                           TRisultatoProgettoPilastro& r);
// Clears an instability result with both directions passed.
void AzzeraEsitoVerificaInstabilita(TOutDatiVerInst& o);
// The smallest diameter in use at one position (mm).
void DiametroMinimoBarrePilastro(char forma, const TArmaturaPilastro& a, uint8_t& diam);

// Instability of the bars already found (designed or given): the check
// alone, on the middle section, without laying out any bar again; fills
// r.Instabilita and the instability slots of r.Codici. True when it passes.
bool VerificaInstabilitaArmaturaPilastroCA(TInputProgettoPilastro in, TRisultatoProgettoPilastro& r);

// Resisting moments at the column ends (capacity design): per end, the
// biaxial resistance under (±100, 0) and (0, ±100) daN·cm at the least and
// the greatest axial force, the larger magnitude kept.
void CalcolaMomentiResistentiPilastro(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                      float NminPiede, float NminTesta, float NmaxPiede, float NmaxTesta,
                                      TMomRes_EstremiPil& r);
// Resisting moments under zero axial force for positive and negative bending
// about x (bars of kind 3 excluded; kind is not kept by our sections, so
// every bar counts), times 1.3 with the overstrength switch 1. A section
// without bars gives 10 and 10.
void MomentiResistentiSezionePilastro(bool elastico, uint8_t sovraresistenza, const quarnet::TSezioneNew& sez,
                                      const quarnet::TMaterialiSLU& m, float& positivo, float& negativo);

// Ductility check of a column section (confined concrete from the confining
// pressure s2, daN/cm²): the two directions for up to two axial forces.
void VerificaDuttilitaPilastroCA(const TInputProgettoPilastro& in, const TRisultatoProgettoPilastro& r,
                                 const TDomandaDuttilitaPilastro& domanda, float fck, float gammaC, float N1, float N2,
                                 float s2, TDatiVer_DuttilitaPil& out);

} // namespace checks
