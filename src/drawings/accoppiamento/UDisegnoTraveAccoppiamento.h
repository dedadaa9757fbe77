#pragma once
// The drawing of one coupling beam (the short deep beam joining two walls in
// a storey) computed as plain geometry and texts: the elevation with the top,
// bottom and skin bars, the skin stirrups, the two crossing diagonal bundles
// with their ties, the two cross-sections, the bar schedules, the detail of
// the diagonal system and the texts. The sheet output
// (UDxfTraveAccoppiamento.h) then writes the record layer by layer.
//
// Frame: the beam's elevation; x along the beam, 0 at the left wall face and
// L at the right one; y upwards, 0 at the bottom face and H at the top one.
// Lengths and coordinates in cm, bar diameters in whole mm, text heights in
// drawing units, text rotations in radians counter-clockwise.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/Materiali.h"

namespace drawings::accoppiamento {

using checkdata::TGestDatLayer;
using vantor::TPointS;

// What the drawing reads of a coupling beam: its geometry, its ordinary
// bars and what the diagonal-reinforcement design gave (the span's check
// record, turned into this record by the phase).
struct TInpDisegnoTraveAcc {
    bool UltimoPiano = false;   // top storey: no wall above the beam
    float Lsx = 0, Ldx = 0;     // lengths of the walls at the two ends
    float B = 0, H = 0;         // section
    float L = 0;                // clear length between the wall faces
    float c = 0;                // cover to the stirrups
    uint8_t DiamSup = 0, DiamInf = 0; // top and bottom bars (mm)
    uint8_t NumSup = 0, NumInf = 0;
    uint8_t DiamPelle = 0;      // skin bars (0: none)
    // A face mesh the code asks beside the diagonals (the section holding
    // no skin bars): its largest spacing (cm), its rows evenly between the
    // top and the bottom bars no farther apart, EstensionePelle into each
    // wall. 0: the section's own skin bars, rows at 10, 10 into the walls.
    float PassoPelle = 0;
    float EstensionePelle = 10;
    // The mesh's own transverse bars of each face, at PassoPelle over the
    // clear span, where the stirrups are not its transverse bars (0: they are).
    uint8_t DiamTrasvPelle = 0;
    vantor2::TMaterAcciaioArmature AcciaioLong, AcciaioTrasv;
    vantor2::TMaterCls Cls;
    // The bond the bars are anchored and lapped with, as the checks read the
    // span's materials (checks::MaterialiAderenzaCA: an existing one of an
    // assessment at fm/FC, the bond over the brittle γc); fck 0: the
    // records above as entered.
    checks::TMaterialiAderenzaCA Aderenza;
    int32_t Ni = 0, Nf = 0;
    float Zi = 0;               // elevation of the span's start
    // The check's cage: the sine of its inclination to the beam's axis, the
    // cage axis through the middle of the beam (where the check's geometry
    // puts it, on the top storey too), the edge rows DistanzaLembi apart.
    float SenoAlfa = 0;         // sine of the diagonals' inclination to the axis
    uint8_t DiamDiag = 0;       // diagonal bars (0: the beam has none)
    uint8_t BarreLarghezza = 0; // nw: bars of a bundle across the width
    uint8_t BarreIntermedie = 0; // np: intermediate rows between the two edge rows
    float PassoStaffeDiag = 0;  // st: spacing of the bundles' ties
    uint8_t DiamStaffeDiag = 0; // φt
    uint8_t DiamStaffePelle = 0; // φst: skin stirrups
    float PassoStaffePelle = 0; // sst
    float LarghezzaFascio = 0;  // bd: between the axes of a bundle's outer bars across the width
    float DistanzaLembi = 0;    // w: between the axes of a bundle's edge rows, square to the bars
    std::string NomePiano;
};

using TArrayPoints = std::vector<TPointS>;
using TVettPol = std::vector<TArrayPoints>;
using TVettS = std::vector<float>;

struct TArmV {
    TPointS p;
    uint8_t d = 0;
};

struct TQuota {
    std::string PP;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float dist = 0;
};
using TArrayQuote = std::vector<TQuota>;

struct TGrafElem {
    TGestDatLayer LayerC = checkdata::GDL_Liv_0;
    TVettPol VPol;
};

struct TSezTrasv {
    TGestDatLayer LayerC = checkdata::GDL_Liv_0;
    TVettPol Sez_Cls;
    std::vector<TArmV> VettArmInSez;
    TVettPol Staffe;
    TVettPol Staffe_AL_X;
    TArrayQuote Quote;
};

struct T_Quotatura {
    TPointS Pos_Testo;
    std::string Pos_Str; // "BC", "UC", "CR", "UL"
    std::string Testo;
    float Rotaz = 0;
    uint8_t DimTesto = 0;
    TGestDatLayer LayerC = checkdata::GDL_Liv_0;
};
using TArrayQuotatura = std::vector<T_Quotatura>;

struct TQuotatureGen {
    T_Quotatura Titolo; // stays empty for a coupling beam
    TArrayQuotatura Quotatura;
};

// One bar of the schedule drawn apart with its label.
struct TDatiGraf_Distinta_Arm {
    TGestDatLayer LayerC = checkdata::GDL_Liv_0;
    TArrayPoints pol;
    float LungPol = 0;
    int NumBarre = 0;
    int FiBarre = 0;
    TArrayQuotatura Quotatura;
};

struct TGraficizzTAcc {
    TGrafElem ContornoProsp;
    TGrafElem ArmLong_Sup;
    TGrafElem ArmLong_Inf;
    TGrafElem ArmLong_Pelle;
    TGrafElem ArmTrasv_Pelle;
    TGrafElem ArmTrasv_Rete; // the face mesh's transverse bars, one face
    TGrafElem Arm_Long_SiArDia_Lembi; // bars 1, 2 (rising bundle), 3, 4 (falling)
    TGrafElem Arm_Long_SiArDia_Par;
    TGrafElem Staffe_AL_X;
    TGrafElem LineaQuotaArTrasPelle;
    TSezTrasv SezTrasv_L;
    TGrafElem Tratteggi;
    TSezTrasv Sez_Trasv_A;
    TQuotatureGen QuotatureGen;
    TGrafElem Staffe_AL_X_ProPart;
    TGrafElem Arm_Long_SiArDia_Particol;
    TGrafElem Arm_Trasv_SiArDia_Particol;
    TGrafElem Riquadro_Particol;
    TDatiGraf_Distinta_Arm Distinta_AL_ESTR;
    TDatiGraf_Distinta_Arm Distinta_AL_Intr;
    TDatiGraf_Distinta_Arm Distinta_AL_Pelle;
    TDatiGraf_Distinta_Arm Distinta_AL_SiArDia;
    TDatiGraf_Distinta_Arm Distinta_ATrasv_Pelle;
    TDatiGraf_Distinta_Arm Distinta_ATrasv_Rete;
    TDatiGraf_Distinta_Arm Distinta_ATrasv_SiArDia;
    // What the engineer must know of the drawing: a diagonal system left
    // out (the beam too short or too shallow for it), a wall whose length
    // is not known (the sheet writes them above the title).
    std::vector<std::string> Avvisi;
};

// Plane geometry (single precision, as the drawing keeps it).
using TSegmento = std::array<TPointS, 2>;
float DistanzaPunti(float x1, float y1, float x2, float y2);
float LunghezzaSpezzata(const TArrayPoints& pol);
// The meeting point of the two infinite lines; (0, 0) for parallel ones.
TPointS IntersezioneRette(const TSegmento& s1, const TSegmento& s2);
// Two points of the line through P square to the segment.
TSegmento RettaPerpendicolare(const TPointS& P, const TSegmento& s);
// 0: two points, 1: the line touches the circle, 2: it misses it.
int IntersezioneRettaCerchio(const TPointS& centro, float raggio, const TSegmento& s, TPointS& p1, TPointS& p2);
// Each end moved by d away from the other, along the segment's own line.
TSegmento AllungaSegmento(const TSegmento& s, float d);
// The segment parallel to (x1, y1)-(x2, y2) at distance d, on its left for
// a positive d.
void EqDist(float x1, float y1, float x2, float y2, float d, float& X1, float& Y1, float& X2, float& Y2);
// count points of an arc from angle a0 to a1 (radians, anticlockwise).
TArrayPoints PuntiArco(int count, const TPointS& centro, float raggio, float a0, float a1);
TPointS PuntoPolare(const TPointS& p, float angolo, float distanza);
void OrdinaVettS(TVettS& v);

// The sheet's plain anchorage of its top and bottom bars in cm: 1.5 times
// the basic length lb,rqd of a bar of φ mm in good bond at fyd
// (checks::LunghezzaAncoraggioBase, EN 1992-1-1 8.4.2, 8.4.3; NTC 2018
// §4.1.2.1.1.4) with fctk = 0.7 fctm of fck, from the bond of `Aderenza`
// (else the records' materials); 40 φ where that is below 100 mm or there
// is no concrete strength.
float AncoraggioTraveAcc(const TInpDisegnoTraveAcc& in, float phi);
// The anchorage of a diagonal bar's end in cm beyond the wall's face: half
// as long again as the bar's design anchorage with the bond where that end
// lies (EN 1998-1 5.5.3.5(3)b on EN 1992-1-1 8.4.4), never less than
// AncoraggioTraveAcc.
float AncoraggioDiagonaleTraveAcc(const TInpDisegnoTraveAcc& in, float phi, bool buonaAderenza);
// Whether a diagonal bar's end at height y (cm over the bottom face) at a
// wall's face lies in good bond in the beam cast to its top (EN 1992-1-1
// 8.4.2(2), Fig. 8.2).
bool BuonaAderenzaDiagonale(const TInpDisegnoTraveAcc& in, float y);

// The elevation and its bars (with the bundles' ties).
void GeneraProspettoTraveAccoppiamento(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g);
void GeneraStaffeSistemaDiagonale(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g);
// The two cross-sections.
void GeneraSezioneL(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float x0);
void GeneraSezioneA(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float k, float dx, float y0);
// The whole record, on a fresh one.
void DisegnaTraveAccoppiamento(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g);

// "3Ø16  L = 452": count, diameter, length rounded (halves to even).
std::string TestoBarraTraveAcc(int n, int phi, float lung);

} // namespace drawings::accoppiamento
