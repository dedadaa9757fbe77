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

} // namespace checks
