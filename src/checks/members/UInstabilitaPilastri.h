#pragma once
// Second-order (instability) check of reinforced-concrete columns in their
// two principal directions, by the method of the design code:
//   A model column (seismic ordinance, D.M. 2005, Eurocodes),
//   B D.M. 1996 limit states (restraint table, limit 60 (1 + 15 As/Ac)/√σ),
//   C D.M. 2008/2018 and EN 1992-1-1 5.8.8 (nominal curvature with Kr and
//     Kφ, the equivalent first-order moment and the imperfection of 5.2(7),
//     effective length from the end stiffnesses of 5.8.3.2),
//   D allowable stresses (ω method with the Euler amplification).
// With the coefficient tables (braced-frame effective-length chart, ω table,
// restraint table) and the formulas they use.
//
// Units: cm, cm², cm⁴, daN, daN·cm, daN/cm². Direction 1 bends the column
// about its x axis (the moments Mx, the depth H), direction 2 about its y
// axis (the section turned by a quarter turn).
#include <array>
#include <cstdint>
#include <vector>

#include "checks/sections/UArmatureComuni.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// ---------------------------------------------------------------------------
// Tables and formulas.

void ScegliMomentiEstremi(bool inviluppo, float& momento1, float& momento2, float a, float b, float c, float d);
float CalcolaPsiNodo(float f1, float I1, float L1, float f2, float I2, float L2, float Ic, float Lc, float Io,
                     float Lo);
float InterpolaLineare(float y2, float y1, float x2, float x1, float x);
float CoefficienteBetaDaPsi(float psi);
float CalcolaLunghezzaLibera(float beta, float lunghezza);
float SnellezzaLimiteModelloColonna(float fcd, float area, float N);
float SnellezzaLimiteNTC(vantor::TNormativa norma, float fcd, float area, float N);
float SnellezzaLimiteDM96(float N, float As, float Ac);
float EccentricitaEquivalentePrimoOrdine(float Ma, float Mb, float N);
float EccentricitaImperfezione(float l0, float l);
float EccentricitaSecondoOrdine(float d, float eyd, float l0, float snellezza);
void CalcolaMomentoSecondoOrdine(float& Nout, float& Mout, float l, float l0, float d, float eyd, float snellezza,
                                 float Ma, float Mb, float N);
float CoefficienteKNodo(float lunghezza, float E, float I, float momento, float rotazione);
float LunghezzaLiberaRigidezzeNodi(bool controventato, float rot1, float mom1, float rot2, float mom2, float E,
                                   float I, float lunghezza);
float CoefficienteBetaVincoli(uint8_t vincolo1, uint8_t vincolo2, bool controventato);
float CaricoCriticoEuleriano(float l0, float I, float E);
float FattoreAmplificazione(float Ncr, float N);
float CoefficienteOmega(float snellezza);

// Section quantities.
float InerziaSezioneGenerica(const TFormaCLS& f);
float InerziaSezioneAsta(const TFormaCLS& f, int direzione);
float InerziaSezioneColonna(const TPilastroTratti& p, int direzione);
float AltezzaUtileSezione(const TPilastroTratti& p, int direzione, float x);
int AsseSecondaDirezioneSezioneI(const TFormaCLS& f);
float SommaAreeBarreSezione(const quarnet::TSezioneNew& sez);
void ProprietaBarreOmogeneizzate(const quarnet::TSezioneNew& sez, float& As, float& AsOmog, float& IsOmog,
                                 float yG, float n);
float AltezzaSezioneDaVertici(const quarnet::TSezioneNew& sez);
// Concrete area, the two extreme-fibre distances (first negative), the
// homogenised area (Ac + n As) and second moment about the concrete centroid.
void ProprietaSezioneOmogeneizzata(char forma, const quarnet::TSezioneNew& sez, float& Ac, float& y1, float& y2,
                                   float& Ah, float& Ih, bool direzione2, float n);

// ---------------------------------------------------------------------------
// The check.

// A member beyond a column end, or a beam at it.
struct TTermineNodo {
    TFormaCLS Forma;
    float L = 0;        // cm; not positive: absent
    float Fattore = 1;  // stiffness factor (beams)
};
struct TDatiEstremiPilastro {
    TTermineNodo Oltre2, Oltre1;                 // members beyond end 2 and end 1
    std::array<TTermineNodo, 2> TraviDir1Estr2, TraviDir1Estr1, TraviDir2Estr2, TraviDir2Estr1;
    float Ec = 0;
    // Restraint codes (1 fixed, 2 pinned, other free).
    uint8_t VincoloDir1Estr1 = 1, VincoloDir1Estr2 = 1, VincoloDir2Estr1 = 1, VincoloDir2Estr2 = 1;
    // End rotation and moment of the analysis per end and direction (method C).
    float RotDir1Estr1 = 0, MomDir1Estr1 = 0, RotDir2Estr1 = 0, MomDir2Estr1 = 0;
    float RotDir1Estr2 = 0, MomDir1Estr2 = 0, RotDir2Estr2 = 0, MomDir2Estr2 = 0;
    // Preset effective lengths (0: computed).
    float L0Dir1 = 0, L0Dir2 = 0;
};

// The first-order moments at the two ends of one direction over the
// combinations: the greatest and the least at end a (foot) and at end b
// (head).
struct TInviluppoEstremiInst {
    float MaxA = 0, MinA = 0, MaxB = 0, MinB = 0;
};

struct TInputInstabilita {
    vantor::TNormativa Norma = vantor::TNormativa::DM2018;
    bool StatiLimite = true;
    TPilastroTratti Pilastro;  // segments and concrete shape (its letter decides)
    TDatiEstremiPilastro Estremi;
    float A1 = 0, A2 = 0;      // concrete area effective in each direction
    float Ma1 = 0, Mb1 = 0, Ma2 = 0, Mb2 = 0; // end moments per direction
    float N = 0;               // design axial force, compression positive
    bool Controventato = true;
    float l = 0;               // length for the imperfection
    // Stored sections: index 0 direction 1, index 1 (or 2 for 'I') direction
    // 2; used for shapes other than 'C' and 'R'.
    std::vector<quarnet::TSezioneNew> Sezioni;
    quarnet::TSezioneNew Sezione; // the section of 'C' and 'R' shapes
    float x = 0;               // edge distance of the bar axes
    float Ec = 0;
    quarnet::TMaterialiSLU Materiali; // fcd is the allowable concrete stress in method D
    // Method C. End moments signed as the section checks take them: a column
    // bent in single curvature has the same sign at both ends. With the
    // envelope the end moments of each direction are its extremes (whichever
    // combination gives them); without it Ma, Mb are one combination's pair.
    bool InviluppoEstremi = false;
    TInviluppoEstremiInst Inviluppo1, Inviluppo2;
    float fck = 0;             // characteristic cylinder strength (daN/cm²)
    // Creep (EN 1992-1-1 5.8.4): φ(∞, t0) and, when the quasi-permanent
    // combination is known, its largest end-moment magnitude of each
    // direction and its axial force; otherwise M0Eqp/M0Ed is taken as 1.
    float Viscosita = 2.0f;
    bool QuasiPermanenti = false;
    float Mqp1 = 0, Mqp2 = 0, Nqp = 0;
};

// One direction's block (ten 4-byte fields of the column's record).
struct TBloccoInstabilita {
    float MenoN = 0;
    float M2 = 0, M3 = 0;      // the design moment: field 2 direction 1, field 3 direction 2
    float R4 = 0, R5 = 0, R6 = 0;
    float Snellezza = 0, SnellezzaLimite = 0;
    uint8_t Esito = 0;
    float Rapporto = 0;
};
struct TOutDatiVerInst {
    TBloccoInstabilita Dir1, Dir2;
};

// What a per-direction check returns.
struct TEsitoDirezioneInstabilita {
    uint8_t Esito = 1;
    float N = 0, M = 0;
    float Snellezza = 0, SnellezzaLimite = 0;
    float R1 = 0, R2 = 0, Rapporto = 10000; // resisting N, M (or stresses) and the ratio
    float L0 = 0;
    // Method C: imperfection eccentricity, equivalent first-order moment (the
    // imperfection in it), second-order moment, the curvature factors and
    // the effective creep ratio of the governing sense.
    float ei = 0, M0e = 0, M2 = 0, Kr = 1, Kphi = 1, FiEf = 0;
};

// ψ of the column in direction dir (section index `indice`, second moment
// I, length L): at each end the column's I/L with the member's beyond it
// over the beams' f I/L (CalcolaPsiNodo); the larger of the two ends.
float CalcolaPsiColonna(const TDatiEstremiPilastro& E, int dir, int indice, float I, float L);

// Method drivers: one direction each.
void VerificaInstabilitaDirezioneModelloColonna(const TInputInstabilita& in, int dir,
                                                const quarnet::TSezioneNew& sez, TEsitoDirezioneInstabilita& e);
void VerificaInstabilitaDirezioneDM96(const TInputInstabilita& in, int dir, const quarnet::TSezioneNew& sez,
                                      TEsitoDirezioneInstabilita& e);
void VerificaInstabilitaDirezioneNTC(const TInputInstabilita& in, int dir, const quarnet::TSezioneNew& sez,
                                     TEsitoDirezioneInstabilita& e);
// The nominal-curvature check of direction dir once e holds l0, the
// slenderness and its limit; d the effective depth.
void VerificaCurvaturaNominaleDirezione(const TInputInstabilita& in, int dir, const quarnet::TSezioneNew& sez,
                                        float d, TEsitoDirezioneInstabilita& e);
void VerificaInstabilitaDirezioneTensioniAmmissibili(const TInputInstabilita& in, int dir,
                                                     const quarnet::TSezioneNew& sez, TEsitoDirezioneInstabilita& e);
// The ω stresses of a slender direction once e holds l0: at each end
// σ = ω N/Ah + |M y|/Ih / (1 − N/Ncr), y the extreme fibre (y1 or y2) the
// end moment compresses; the end of the smaller ratio allowable/σ governs
// (end a on a tie). Ah, Ih: the homogenised area and second moment.
void VerificaTensioniOmegaDirezione(const TInputInstabilita& in, int dir, float Ah, float Ih, float y1, float y2,
                                    TEsitoDirezioneInstabilita& e);

// One method over both directions into the record (the dispatch below
// picks one): A model column, B D.M. 1996, C D.M. 2008/2018 nominal
// curvature, D allowable stresses. True when both directions pass.
bool VerificaInstabilitaModelloColonna(const TInputInstabilita& in, uint8_t& esito2, uint8_t& esito1,
                                       TOutDatiVerInst& out);
bool VerificaInstabilitaDM96(const TInputInstabilita& in, uint8_t& esito2, uint8_t& esito1, TOutDatiVerInst& out);
bool VerificaInstabilitaNTC(const TInputInstabilita& in, uint8_t& esito2, uint8_t& esito1, TOutDatiVerInst& out);
bool VerificaInstabilitaTensioniAmmissibili(const TInputInstabilita& in, uint8_t& esito2, uint8_t& esito1,
                                            TOutDatiVerInst& out);

// Chooses the method by the design code, checks both directions and fills
// the record. esito1, esito2: the directions pass. True when both pass.
// Norms outside 0..3, 5, 6 under the limit-state method: true, record untouched.
bool VerificaInstabilitaPilastro(const TInputInstabilita& in, uint8_t& esito2, uint8_t& esito1, TOutDatiVerInst& out);

} // namespace checks
