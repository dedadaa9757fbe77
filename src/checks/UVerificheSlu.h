#pragma once
// Shear, torsion and stirrup detailing of reinforced-concrete members.
//
// Sections are given by a shape letter and a dimension vector whose last value
// is the cover c:
//   'R' rectangle      B, H, c
//   'C' circle         D, c
//   'T' tee            bw, b1, b2, hf, hw, c          (flange on top)
//   'F' inverted tee   the same six values as 'T'    (flange at the bottom)
//   'I' double tee     bw, bt1, bt2, bb1, bb2, hft, hw, hfb, c
//   '+' cross          a0, a1, a2, a3, a4, a5, c
// Units: mm, mm², N, N·mm, N/mm². Design code selector: 3 Eurocodes,
// 5 D.M. 14/01/2008, 6 D.M. 17/01/2018.
//
// Check failures are outcome codes (the check-message table) and safety
// ratios, never exceptions. A dimension vector shorter than its layout is a
// caller's error and stops the operation with vantor::ERangeError.
#include <cstdint>
#include <string>

#include "checks/UTipiVerificheSlu.h"

namespace checks {

// ---------------------------------------------------------------------------
// Check-message table of the reinforced-concrete outcome codes (0..222).

constexpr int NumMessaggiVerificaCA = 223;
// Text of an outcome code; "" for an unused entry or a code out of the table.
const char* MessaggioVerificaCA(int codice);

// Outcome codes of the shear routines: 20 + n.
constexpr int CodiceEsitoTaglio(int n) { return 20 + n; }

// ---------------------------------------------------------------------------
// Section shape measures.

// a' = c + φw + φL/2: distance from the face to the axis of the corner bars.
float DistanzaAsseFerriSezione(const TVettS& dim, float fiL, float fiW);
// Resisting depths: dr along the height (direction 1), dq along the width
// (direction 2); diametro receives D for a circle, 0 otherwise. Under codes 5
// and 6 the gross values, under the others less a'.
void DimensioniResistentiTaglioSezione(uint8_t norma, const TVettS& dim, char forma, float fiL, float fiW,
                                       float& diametro, float& dq, float& dr);
void DimensioniIngombroSezione(const TVettS& dim, char forma, float& h, float& b);
void AreaSezionePerForma(const TVettS& dim, char forma, float& area);
void PerimetroSezionePerForma(const TVettS& dim, char forma, float& perimetro);
// Web and flange thicknesses: t1 resists direction 1, t2 direction 2.
void SpessoriMinimiSezione(const TVettS& dim, char forma, float& t1, float& t2);
void DimensioniNucleoSezione(const TVettS& dim, char forma, float fiW, float fiL, float& n1, float& n2);
// (X, Y) turned by teta degrees: outY = Y cos + X sin, outX = X cos - Y sin.
void RuotaComponenti(double X, double Y, double tetaGradi, double& outY, double& outX);
// Working section of a member: an inverted tee becomes a tee turned by 180
// degrees (or a rectangle when it has no overhangs), a double tee without a top
// flange a turned tee. ruotata tells that an 'F' was met.
void NormalizzaSezioneElemento(int n, const TVettI& nTratti, const TSezioni& sezioni, char& forma,
                               uint8_t& ruotata, TVettSmallInt& angoli, TVettS& dimSalvate, TVettS& dim);
// Critical-region length of a column: max(450, h, b, L/6).
void CalcolaLunghezzaZonaCritica(int n, const TVettI& nTratti, const TSezioni& sezioni, float& lunghezza, float L);
// Shears V1, V2 in the axes of a section turned by angoloGradi.
void CambioCoordinateTaglio(double V1, double V2, double angoloGradi, double& U1, double& U2);

// ---------------------------------------------------------------------------
// Small helpers.

// The points of an inverted tee turned by 180 degrees about the middle of its
// bounding box; any other letter gives a copy.
void RuotaPoligonoSezioneF(char forma, const TVettS& dim, const vantor::TVetPointD& punti,
                           vantor::TVetPointD& risultato);
// Code 28 unless tauc1 is at least both acting shear stresses.
void VerificaMinimoDueValori(int32_t& codice, float tauc0, float tauc1, float tau1, float tau2);
// |component 0|, |component 3|, |component 4| per group and point.
void EstraiAzioniAssolute(int n, const TVettI& conteggi, const TAzioni& azioni, TMatS& N, TMatS& V1, TMatS& V2);
// Components whose flag is 1 become absolute values.
void ValoriAssolutiSollecitazioni(uint8_t F0, uint8_t F1, uint8_t F2, uint8_t F3, uint8_t F4, uint8_t F5,
                                  uint8_t F6, uint8_t F7, TAzioni& azioni);
// n + 1 abscissae i·L/n (n must be at least 1).
void DividiLunghezzaInParti(int n, TVettS& ascisse, float L);
// The stirrup diameter raised to the minimum of the ductility class.
void DiametroMinimoStaffe(char classe, float& diametro, float dL, float fyL, float fyW);

// ---------------------------------------------------------------------------
// Torsion.

// Torsion geometry of the rectangle (or circle) that carries torsion: its
// smallest inner side p, stirrup-line area Ak and perimeter uk (sides less
// 2c), gross area A and perimeter u.
void GeometriaTorsioneSezione(char forma, const TVettS& dim, float& p, float& Ak, float& uk, float& A, float& u);
// Length of one set of stirrups with its cross ties (legs a and b).
void LunghezzaStaffeSezione(char forma, const TVettS& dim, int bracciA, int bracciB, float& lunghezza);

// Torsion design of a section: EC2 at 45 degrees with the section split into
// rectangles (spacing, code 21 when the truss cannot carry T), or the D.M.
// variable-inclination truss (chosen cot θ, no spacing).
struct TProgettoTorsione {
    uint8_t Flag = 0;
    float Passo = 0;
    float AreaLong = 0;   // longitudinal steel for torsion
    float Ausiliario = 0;
    float TRd = 0;
    float uk = 0;
    float CtgTeta = -1;
    int32_t Codice = 0;
};
void ProgettaArmaturaTorsione(uint8_t norma, char forma, const TVettS& dim, float passoMin, float fiW,
                              float passoStep, float fyd, float fck, float fcd, float T, float ctgMin,
                              float ctgMax, char classe, TProgettoTorsione& ris);

// Torsion check of every segment with its stirrups and the longitudinal
// steel sumAl (cm²). Under the D.M. one inclination for the member; with
// verifica 1 it is written into both bounds of the caller's range.
struct TTorsioneConciOut {
    TMatS AswT;       // leg area used by torsion (at most one leg)
    TMatS Rapporto;   // TRd / T
    TMatS TRd, TRcd;
};
void VerificaTorsioneConciElemento(uint8_t norma, int n, uint8_t verifica, float fck, float fcd, float fydStaffe,
                                   float fydFerri, float fiW, float sumAl, char forma, const TMatS& passi,
                                   const TMatS& torsione, const TVettS& dim, const TVettI& nTratti,
                                   float& ctgIniz, float& ctgMax, float& ctgTeta, TTorsioneConciOut& out);

// ---------------------------------------------------------------------------
// Stirrup spacing, critical regions and leg count per design code.

struct TPassoStaffeIn {
    uint8_t Norma = 6;
    int Tipo = 1;              // 0 column, 1 or 2 beam
    char Forma = 'R';
    TVettS Dim;
    uint8_t Salta = 0;         // existing member: no code rule
    uint8_t FlagDir1 = 1, FlagDir2 = 1;
    uint8_t SoppressioneDir2 = 0;
    uint8_t ZonaCritica = 0;
    uint8_t FlagPassoUtente = 0;
    float PassoUtente = 0;
    uint8_t Deroga = 0;        // D.M. 2018 beams: no critical-region limit
    uint8_t Confinamento1 = 0, Confinamento2 = 0;
    uint8_t FlagTorsione = 0;
    float Torsione = 0;
    float fyd = 0, fcd = 0, fyk = 0, fck = 0;
    float PassoMin = 0, PassoIniz = 0;
    float FiW = 0, FiL = 0;
    int nb1 = 2, nb2 = 2;
    char Classe = 'B';
};
struct TPassoStaffeOut {
    float CriticoDir1 = 0, OrdinarioDir1 = 0, CriticoDir2 = 0, OrdinarioDir2 = 0;
    uint8_t Ok = 1;            // cleared on error, else left as set
    int32_t Codice = 0;        // 22 on error, else left as set
    int32_t Confinamento = 0;  // 0 or 173
};
void PassoStaffeSezione(const TPassoStaffeIn& in, TPassoStaffeOut& out);

void PassoStaffeEurocodice(int tipo, int bracci, char forma, const TVettS& dim, char classe, float s0, float fyk,
                           float fck, float fiW, float fiL, float g, float d, float bw, float& critico,
                           float& ordinario);
void PassoStaffeTraveNtc(int bracci, uint8_t norma, uint8_t zonaCritica, uint8_t flagUtente, uint8_t deroga,
                         float passoUtente, float smin, float s0, float fiL, float fiW, float d, float bw,
                         char classe, float& critico, float& ordinario, int32_t& codice, uint8_t& ok);
void PassoStaffeConfinamentoNtc2008(int regione, char classe, float bst, float fyd, float fcd, float Asw,
                                    float smin, float& passo, int32_t& esito);
void VerificaStaffeConfinamentoPilastroNtc2008(uint8_t norma, int tipo, int nb1, int nb2, float& critico1,
                                               float& ordinario1, float& critico2, float& ordinario2, char classe,
                                               float smin, float fyd, float fcd, float asseFerri, float t1,
                                               float t2, float fiW, int32_t& esito);
float PassoStaffeConfinamentoNtc2018(char forma, const TVettS& dim, float fyd, float fcd, float fiW);
float PassoStaffeTorsioneEurocodice(uint8_t norma, char forma, const TVettS& dim, float s0);
// Critical-region lengths: lcr2 from the width-direction depth, lcr1 from
// the height-direction depth (equal except for D.M. beams).
void LunghezzeZoneCriticheSezione(uint8_t norma, int tipo, char classe, char forma, const TVettS& dim,
                                  uint8_t flagRapporto, uint8_t raddoppio, uint8_t dissipativo, float L, float fiL,
                                  float fiW, float& lcr2, float& lcr1);
// Number of stirrup legs across the side met at the angle (at least 2).
int CalcolaPassoMassimoStaffe(uint8_t norma, TVettS& dim, int angolo, char forma, float passoMaxGambe);

// Stirrup zones of a member of clear length L: end zones of the critical
// length at critical ends, an ordinary zone between, halves or one zone for
// short members; spacings rounded down to 10 mm.
struct TZoneStaffeIn {
    TPassoStaffeIn Passo;      // section, materials and flags of the spacing rule
    int NumElemIn = 0, NumElemFi = 0; // an end is critical when at least 1
    float L = 0;
    uint8_t DueDirezioni = 0;  // 1: direction 2 governs too
    uint8_t Raddoppio = 0;
};
void CalcolaZoneStaffe(const TZoneStaffeIn& in, TVettS& lunghezze, TVettS& passi, TVettS& ascisse,
                       int32_t& confinamento);
void AscisseLimiteZone(const TVettS& lunghezze, TVettS& ascisse, float L);

// ---------------------------------------------------------------------------
// Stirrup resistance, shear limit and zone maxima.

// Resisting shears of the stirrups in the two directions (0 for a direction
// whose flag is not set).
void ResistenzeTaglioStaffeSezione(uint8_t norma, int nb1, int nb2, char forma, const TVettS& dim, uint8_t flagNu,
                                   float& nu, uint8_t flagDir2, uint8_t flagDir1, uint8_t dissipativo, char classe,
                                   float alfaCw, float s, float fiW, float fiL, float fyd, float fcd, float fck,
                                   float& VR1, float& VR2, float& c1a, float& c1b, float& c2a, float& c2b);
// Upper limit 10 τ bw d of the acting shear (τ = fck^(2/3)/28): codes 22 and
// 24 on failure.
void VerificaLimiteTaglioSezione(float angolo, char forma, const TVettS& dim, float V2, float V1, float fck,
                                 int32_t& codice1, int32_t& codice2, uint8_t& direzione);
// Zone maxima of the per-segment values A and B and the value of C at the
// maximum of A; 3, 2 or 1 zones by the number of bounds.
void MassimiZoneConci(uint8_t norma, uint8_t modo, int n, const TVettS& confini, const TVettS& lunghezzeConcio,
                      const TVettI& numConci, const TVettS& A, const TVettS& B, const TVettS& C, TVettS& maxA,
                      TVettS& maxB, TVettS& valC);

// ---------------------------------------------------------------------------
// Stirrup layout and confinement.

void CalcolaStaffeSezione(int numBracciX, int numBracciY, int angolo, float diamStaffa, float diamFerro, char forma,
                          const TVettS& dimensioni, TStaffe& staffe);
void VerificaStaffeConfinamento(uint8_t altaDuttilita, char forma, int bracciA, float fcd, float fyd, float Es,
                                float fiW, float fiL, float Lz, float T1dir1, float T1dir2, float TCdir1,
                                float TCdir2, float q0dir1, float q0dir2, float NEd, float s0, float deltaS,
                                float smin, int bracciB, const TVettS& dim, const TVettS& bi, float& s,
                                TVerificaDuttilita& ris);
void CalcolaPressioneConfinamento(char forma, int bracciA, int bracciB, float fyd, float fiW, float fiL, float s,
                                  const TVettS& dim, const TVettS& bi, float& pressione);

// ---------------------------------------------------------------------------
// Need for shear reinforcement (concrete shear resistance without stirrups).

// Columns always need stirrups (both flags 1); beams follow the code rule.
void VerificaNecessitaArmaturaTaglio(uint8_t norma, int tipo, char forma, const TVettS& dim, uint8_t vminDato,
                                     float V, float N, float fck, float gammaC, float As1, float As2, float fiL,
                                     float fiW, float k1, uint8_t& verificato, uint8_t& necessaria, float& vmin);
void NecessitaArmaturaTaglioSezione(uint8_t norma, const TVettS& dim, char forma, uint8_t& necessaria,
                                    uint8_t& verificato, float& vmin, uint8_t vminDato, float k1, float gammaC,
                                    float fiL, float fiW, float As1, float As2, float V, float N, float fck);
// EC2 6.2.2 (6.2b): (k1 σcp + vmin) bw d.
void TaglioResistenteMinimoSenzaArmatura(uint8_t vminDato, float& vmin, float& VRd, float fck, float N, float k1,
                                         float Ac, float d, float bw);
// NTC 2018 (4.1.23): max of the ρ rule and the vmin rule.
void TaglioResistenteSenzaArmatura(float& VRd, float gammaC, float fck, float N, float As1, float As2, float Ac,
                                   float d, float bw);

} // namespace checks
