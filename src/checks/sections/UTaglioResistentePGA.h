#pragma once
// Resisting shear of members by segments: the variable-inclination truss of
// the D.M. 2008/2018, the 45-degree truss of EC2, the cyclic shear resistance
// of existing members (EC8-3 A.12, Circolare 2019 C8.7.2.3.5) and the strut
// check at 45 degrees. Units: mm, mm², N, N/mm².
#include <cstdint>

#include "checks/contract/UTipiVerificheSlu.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// Inputs of the resisting shear of one direction of all segments.
struct TTaglioPGAIn {
    vantor::TNormativa Norma = vantor::TNormativa::DM2018;
    int n = 1;               // members
    int Bracci = 2;          // stirrup legs working in this direction
    int Direzione = 1;       // 1: depth dr and width t1; 2: dq and t2
    float fck = 0, fcd = 0, fyd = 0;
    float FiL = 0;           // longitudinal bar diameter
    float AlfaCw = 1;        // EC2 compressed-chord coefficient
    float PassoStep = 10;    // step of the spacing search
    float CtgTetaIniz = 1, CtgTetaMax = 2.5f;
    float MuDeltaPl = 0;     // plastic ductility demand
    float L = 0;             // member length; the shear span is L/2
    char Classe = 'B';
    uint8_t FlagContributo = 0;
    uint8_t FlagSingola = 0; // one evaluation with the D.M. formulas
    uint8_t FlagNu = 0;      // 1: the EC2 ν is used as given
    uint8_t FlagCiclico = 0; // cyclic resistance in the single evaluation
    char Forma = 'R';
    TVettI nTratti;
    TMatS FiW;               // stirrup diameter per segment
    TMatS Passi;             // stirrup spacing per segment
    TMatS NAlfa;             // axial force for αc (compression positive)
    TMatS NCiclico;          // axial force of the cyclic resistance
    TMatS VSd;               // acting shear
    TMatS VCiclico;          // cyclic shear demand
    TMatS ArmTot;            // total longitudinal steel per segment (mm²)
    TVettS Dim;
};

struct TTaglioPGAOut {
    TMatS VRTot, VRcd, VR, VRCiclico, Rapporto, RapportoCiclico;
    float CtgTeta = 0;
    TMatB Falliti, FallitiCiclici;
};

// Resisting shear, ratios and the governing cot θ of one direction. nu is the
// EC2 strut efficiency (in/out).
void PGA_CalcoloTaglioResistente(const TTaglioPGAIn& in, float& nu, TTaglioPGAOut& out);

// ratio = capacity/demand (100000 for a zero demand); with traccia 1 the
// smallest ratio and its tag follow (ties go to the later call).
void CalcolaRapportoSicurezza(uint8_t traccia, float& rapporto, float& rapportoMin, float domanda, float capacita,
                              float valoreTag, float& tag, uint8_t& fallito);

// D.M. truss over the cot θ range: the inclination whose smaller resistance
// is the largest. Returns VR, VRcd, cot θ and the cyclic resistance (0 when
// not asked).
struct TTraliccioRis {
    float VR = 0, VRcd = 0, VRsd = 0, CtgTeta = 1, VRCiclico = 0;
};
TTraliccioRis TaglioResistenteTraliccioVariabile(float d, float bw, float Ac, float diametroCerchio, float asseFerri,
                                                 float Asw, float s, float fcd, float fyd, float N, float NCiclico,
                                                 float L, float muDeltaPl, float armTot, int bracci, float fiW,
                                                 float ctgIniz, float ctgMax, uint8_t ciclico);
// EC2 truss at 45 degrees: min(0.9 αcw bw d ν fcd/2, 0.9 d Asw fyd/s).
float TaglioResistenteEC(float d, float bw, float Asw, float s, float fck, float fcd, float fyd, float alfaCw,
                         uint8_t flagNu, float& nu);
// Cyclic shear resistance (N) of an existing member.
void CalcolaTaglioResistenteCiclico(int bracci, float& VR, float gammaEl, float d, float bw, float N, float Ac,
                                    float fc, float fyw, float Lv, float muDeltaPl, float As, float fi, float cPrimo,
                                    float s);
// Additional resisting contributions: zero under the codes 3, 5 and 6.
void ContributoAggiuntivoTaglioA(vantor::TNormativa norma, uint8_t flag, char classe, float& valore);
void ContributoAggiuntivoTaglioB(vantor::TNormativa norma, float& valore);

// Runs both directions and writes the cot θ of the weaker one into both
// bounds of the range.
void ScegliInclinazioneBielleGovernante(TTaglioPGAIn in1, TTaglioPGAIn in2, float& nu, float& ctgIniz,
                                        float& ctgMax);

// Strut crushing at 45 degrees in both directions: code 38 on failure.
void VerificaBielleCompresse45(vantor::TNormativa norma, char forma, uint8_t flagNu, float V1, float V2, float fcd, float fck,
                               float fiW, float fiL, const TVettS& dim, int32_t& codice, float& nu);

} // namespace checks
