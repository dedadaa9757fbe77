#pragma once
// Drawing data of one reinforced-concrete wall designed with its own bar
// layout (one or two layers, edge stirrups, ties, inclined base bars): the
// record `TGraficizzPSCA` that the layered wall sheet, the wall bar
// schedules and the regional element export read, and the driver that
// fills it from the wall-check input and the wall design output. Pure
// data: nothing here draws, writes a file or shows a window.
//
// Coordinates: cm, single precision; the elevation has x along the wall
// from the left end of panel 0 and y upwards from its base; sections and
// schedules are placed in the same plane. Bar diameters are whole mm (a
// radius in cm is the diameter over 20). A wall is made of panels, one per
// storey, panel 0 the lowest.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoParetiFori.h"
#include "platform/vantor/Strutture.h"

namespace vantor2 {
struct TBloccoCassero;
}

namespace drawings::pareti {

using checkdata::TGestDatLayer;
using TArrayPoints = vantor::TVetPointS; // one polyline or polygon
using TVettPol = std::vector<TArrayPoints>;
using TVettI = std::vector<int32_t>;
using TVettS = std::vector<float>;
using TVettBool = std::vector<bool>;
using TVettByte = std::vector<uint8_t>;
using TPolUnit = std::vector<vantor::TVetPointS>;

struct TPunto {
    float x = 0, Y = 0;
};

// One bar seen end-on in a cross-section.
struct TArm {
    TPunto p;
    int32_t d = 0;  // mm
    int32_t id = 0; // 1 or 2: the face across the wall; 0 an inclined bar
};

// A group of polylines on one layer, with one entry per polyline in the
// parallel lists where a step fills them.
struct TGrafElem {
    TGestDatLayer LayerC = checkdata::GDL_Liv_0;
    TVettPol VPol;
    TVettI VImp;     // panel index + 1 (0: the foundation starter pieces)
    TVettI VId;      // position number
    TVettI V_Fi;     // mm
    TVettI VControl; // group number within its step
};

struct TDatiGraf_Sez {
    TVettPol SezioneG;        // concrete outline polygons
    TVettPol SezionePil;      // the end columns cut
    TVettPol Sez_PartDurisol; // concrete pieces of a block-formwork section
    std::vector<TArm> VettArm;
    TGestDatLayer Layer_VettArmInSez = checkdata::GDL_Liv_0;
    TGrafElem Vett_Pol_1_Arm, Vett_Pol_2_Arm, Vett_Pol_InfBordi, Legature_Sez;
    std::vector<TArm> Vett_Arm_Incl;
};

// A run of bars of the elevation and the schedule entry it went to: its
// level, diameter and, for a vertical run, its lower and upper end; for a
// horizontal one 0 and its straight length.
struct TTrattoVoce {
    int32_t Voce = 0, Liv = 0, Fi = 0;
    float Da = 0, A = 0;
};

// One length of an entry grouping bars of several lengths: its shape and
// how many bars have it.
struct TMembroVoce {
    TArrayPoints Sagoma;
    int32_t Num = 0;
};

struct TDatiGraf_Distinta {
    TGestDatLayer LayerC = checkdata::GDL_Liv_0;
    TVettPol VetPol;
    TVettI VetLivSpezz, Vett_Fi, Vett_Num;
    TVettBool Vett_Spec;
    TVettI Vett_indImp, Vett_id;
    TVettS Vet_L_Min, Vet_L_Max;
    std::vector<TTrattoVoce> Tratti;
    // Per entry, the lengths it groups (empty: its own shape and count);
    // the sheet draws the longest shape marked "da ... a ...", the
    // schedule bills each length with its own count.
    std::vector<std::vector<TMembroVoce>> Membri;
};

// True when entry k of a schedule is marked with its range of lengths
// ("da 300 a 396"): vertical bars whose lengths differ to the cm,
// horizontal ones differing by more than 1 (within it the sheet writes
// the greatest).
bool VoceACampoDiLunghezze(const TDatiGraf_Distinta& d, std::size_t k, bool orizzontali);

struct T_Quotatura {
    vantor::TPointS Pos_Testo;
    std::string Pos_Str, Testo;
    float Rotaz = 0;
    uint8_t DimTesto = 0;
    TGestDatLayer LayerC = checkdata::GDL_Liv_0;
};
using TArrayQuotatura = std::vector<T_Quotatura>;

struct TDatiTitolo {
    std::string Titolo_TipoPar, Titolo_FF;
    TGestDatLayer LayerC = checkdata::GDL_Liv_0;
};
struct TQuotatureGen {
    TDatiTitolo Titolo;
    TArrayQuotatura Quotatura;
};
struct TDatiTabelle {
    TGestDatLayer LayerC = checkdata::GDL_Liv_0;
    float X_Or = 0, Y_Or = 0;
    TGestDatLayer Layer_Testi = checkdata::GDL_Liv_0;
};
struct TDatiPos {
    TVettPol VPolPos_AOr;
    vantor::TVetInteger VettIndexPos_AOr;
    TVettPol VPolPos_AV;
    vantor::TVetInteger VettIndexPos_AV, VettControl_AV;
    TVettPol VPolPos_AInfBdSx;
    vantor::TVetInteger VettIndexPos_AInfBdSx;
    TVettPol VPolPos_AInfBdDx;
    vantor::TVetInteger VettIndexPos_AInfBdDx;
    TGestDatLayer Layer_VPolPos = checkdata::GDL_Liv_0;
};

// The record: a new one is all empty, `BDatiGraf_Ok` false.
struct TGraficizzPSCA {
    bool BDatiGraf_Ok = false;
    TGestDatLayer Layer_Quote_Ferri = checkdata::GDL_Liv_0, Layer_Contorni = checkdata::GDL_Liv_0,
                  Layer_Quote_Cont = checkdata::GDL_Liv_0;
    TVettPol ContornoProsp;
    TVettI VetIndForiContProsp;
    TVettBool VetBolForiContornoProsp;
    TGrafElem ArmV_InProsp, ArmOr_InProsp, Arm_Incl_InProsp, Arm_Stf_SAIncProsp, InfBordi_InProsp_SX,
        InfBordi_InProsp_DX, ArmContFori, MarcaPiano, MarcaFF;
    TDatiGraf_Sez Sez_Tras_Or_PSCA, Sez_Tras_Vert_PSCA;
    float FactAmpl_PartSez = 0;
    TDatiGraf_Sez Bordatura_PartSez, ParticolareSez_Or_Blocco, ParticolareSez_V_VL_Blocco,
        ParticolareSez_V_VFr_Blocco;
    TDatiGraf_Distinta Distinta_AV, Distinta_AOr, Distinta_Leg, Distinta_InfBordi, Distinta_AIncl,
        Distinta_Stfe_AInc;
    TQuotatureGen QuotatureGen;
    TDatiTabelle DatiTabelle;
    TDatiPos DatiPos;
    checks::TDatiForo DFori_Uniti; // every panel's openings, heights from the base of panel 0
    // Why the wall is not drawable ("" when it is): the sheet and the
    // schedules show it instead of taking the wall as one without bars.
    std::string MotivoNonDisegnabile;
    // What the sheet notes beside the drawing (a bundle cut at the top).
    std::vector<std::string> Note;
};

// Empties every list of the record; layers, `BDatiGraf_Ok`,
// `FactAmpl_PartSez`, `DatiTabelle`, the titles and the opening flags keep
// their values.
void LiberaGraficizzPSCA(TGraficizzPSCA& g);

// --- Working data -----------------------------------------------------------

struct TDatiProv_Graf_Elem {
    float QuotaLoc_Sez = 0;
    float QuotaSez_Glob = 0;    // base level of the panel
    checks::TDatiForo DFori_Uniti; // the panel's openings merged, y from its base
};

struct TDProvv_GrafPSCA {
    bool B_ArmDoppioStrato = false;
    vantor::TVetPointS Pol_PuntiParete, Pol_PtiProfSup;
    std::vector<vantor::TVetPointS> Pol_PuntiLiv;
    vantor::TVetPointS Pol_PiParete_EstesoPil, Pol_Pti_Pil_SX, Pol_Pti_Pil_DX;
    float Base_P = 0, X_Pos_SezTrasv = 0, X_Max_Dist_AV = 0;
    std::vector<TDatiProv_Graf_Elem> Inp_Graf_El;
    float Y_Max_Prosp = 0;
    TVettS VettSpessElem;
    TVettByte Vett_Fi_1, Vett_Fi_2;
    TVettS Vett_interax_1, Vett_interax_2;
    TPolUnit PolTraviBase, PolTraviTesta, PolParCA_Base, PolParCA_Testa;
    TPolUnit Pol_PilCA_SX, Pol_ParCA_SX, Pol_PilCA_DX, Pol_ParCA_DX;
    bool BPresenzaTraveBase = false, BPresenzaPareteBase = false;
    float H_MAxFond = 0, H_MAxParFond = 0;
    bool BEStendiAncor_AV_PArSup = false;
    float X_Max_DistV_Liv0 = 0, X_Pos_Dist_Stf_AI = 0, Y_Pos_Dist_Stf_AI = 0;
    // Height of the confined end zones above the wall's base (0: none): no
    // lap of a split vertical bar starts below it.
    float H_ZonaCritica = 0;
};

// A straight run of a vertical bar between two heights.
struct TB_VertLong {
    uint8_t B_LivInt = 0; // 0 not split; 1..c the pieces of a split run
    float Z_In = 0, Z_F = 0;
    int32_t Ind_Liv = 0;  // panel index + 1 (0: the foundation starter)
    float L_PiegSup = 0, L_PiegInf = 0;
    bool PiegSup = false, PiegInf = false;
};
struct TB_OrizLong {
    uint8_t B_LivInt = 0;
    float X_In = 0, X_F = 0;
    int32_t Ind_Liv = 0;
    float L_Pieg_Sx = 0, L_Pieg_Dx = 0;
    bool Pieg_Sx = false, Pieg_DX = false;
};
using TVett_BVL = std::vector<TB_VertLong>;
using TVett_BOL = std::vector<TB_OrizLong>;

// The wall input's records under the names the wall drawing reads them by:
// the wall's general data, its geometry, a panel's geometry and a panel's
// materials.
using TDGen = checkdata::TDGenPareteSismica;
using TGeom_PCAPlus = checkdata::TGeomPareteSismica;
using TDG_1P = checkdata::TGeoPareteSismicaLivello;
using TMateriali = checkdata::TMatPareteSismica;

// --- Design of a panel as the wall design output keeps it ------------------

struct TArmIncl {
    uint8_t NumBarreFascio = 0, FiBarreFascio = 0;
    float Ang_Incl_Fascio = 0, Bx = 0;
    float X_M_I = 0, Y_M_I = 0, X_M_F = 0, Y_M_F = 0;
};
struct TDatiArmTrasvAggBordiParete {
    float QuotaIniziale = 0;
    uint8_t numTonProBlocco = 0, Diametro = 0;
    float Interasse = 0, SviluppoOrizzontale = 0, SviluppoOrizzontale_B_DX = 0, SviluppoVerticale = 0;
    uint8_t Byte_Presenza_SX = 0, Byte_Presenza_DX = 0;
};
struct TArmProg {
    bool BDispUnifArm = true;
    float Coprif_Prog = 0;
    checkdata::TDatiArm ArmOr{}, ArmV{};
    TArmIncl ArmIncl;
    checkdata::TDatiArmLegature DatiArmLegature{};
    TDatiArmTrasvAggBordiParete DatiArmTrasvAggBordiParete;
    checkdata::TDatiArm Arm_ContorFori{}; // bars around the openings: their diameter, mm
    float LunghezzaConfinata = 0;         // each confined end of a critical storey (0: not kept)
};
struct TDatiOutPannello {
    TArmProg ArmProg;
    bool Bool_Zona_Conf = false;
    // Read from the record of a pier (a block-formwork wall is checked as
    // piers on the blocks' cores): only its bars, no edge or tie design.
    bool DaMaschio = false;
};

// Offsets of the design in a panel's element result (1,056 bytes). A
// pier's element result (no storey bars at `ArmV` and `ArmOr`, the pier
// mark beside its section) is read by the pier's own layout: its vertical
// bars' diameter and spacing beside the section values, its horizontal
// bars from the pier design; the bytes the storey layout keeps for edges,
// ties and cover hold the pier's shear results there and are not read.
namespace ElemArmProg {
inline constexpr std::size_t BDispUnifArm = 0, ArmOr = 80, ArmV = 92, ArmIncl = 104, Ang_Incl = 108, Bx = 112,
                             X_M_I = 116, Y_M_I = 120, X_M_F = 124, Y_M_F = 128, Legature = 132, Bordi = 148,
                             Coprif_Prog = 176, ContorFori = 180, LungConfinata = 192, Bool_Zona_Conf = 1028;
}
TDatiOutPannello LeggiDatiOutPannello(const checkdata::TDatiOut_Elem& e);

// The design of each panel: the wall design output keeps one element per
// panel, or two (the base and the top section) as the storey design of a
// wall of one piece writes them, of which the base's holds the bars. A wall
// kept by pieces (piers and lintels of a wall with openings) has no design
// per panel: empty, with the reason in `motivo`.
std::vector<TDatiOutPannello> DatiOutPannelli(const checkdata::TOutputPSCA& out, std::size_t pannelli,
                                              std::string& motivo);

// The drawing preferences of the vertical bars, copied by the callers.
struct TPrefGraficizzazione {
    bool Arm_DaFondaz = false, Arm_DaElemInf = false, Arm_SpezzaRichiamoFond = false;
    float Lung_MaxBarre = 1200; // cm
};

// What the wall sheets and their schedules draw: a wall on the foundation
// (or on a beam or plate below) gets starter bars of its own anchored in
// it, since it is cast first, and the bars of every panel lap into the
// wall above.
TPrefGraficizzazione PrefGraficizzazioneTavole();
// The matching options of the wall-check input: look for the foundation,
// else for the element, under the wall.
checkdata::TOpzioniDisegnoParete OpzioniDisegnoPareteTavole();
// The wall-check input every wall sheet reads (GeneraDatiPareteSismica
// with the sheets' options and the run's preferences), measured as the
// check measures the wall: from the face of the column at its start
// (checks::InizioPareteDaFilo), not from its fixed line. The openings,
// the outline and the members around the wall move back by half the
// start column, and the outline is cut at the columns' faces (0 to
// `Geom.Base`), so that the piers and lintels the sheet cuts from the
// openings are those the check recorded. Raises what
// GeneraDatiPareteSismica raises.
// Each panel's bars are then anchored and lapped on the bond the checks
// read (AderenzaPannelloDaModello).
void GeneraDatiPareteTavole(const nubrel::TInputMovra& m, const checkdata::TParete& p, checkdata::TInputPSCA& in);
// The bond of a panel's materials `mat` (its NumCls, NumArmV) as the checks
// read them (checks::MaterialiAderenzaCA: an existing material of an
// assessment at fm/FC, the bond over the brittle γc; a design the records
// as entered) into mat.Aderenza, which the anchorages and laps of
// LunghezzaAncoraggioPannello and its kin read; left empty (the records)
// where either material is missing.
void AderenzaPannelloDaModello(const nubrel::TInputMovra& m, checkdata::TMatPareteSismica& mat);

// --- Wall-check services -----------------------------------------------------

// The openings of every panel merged, heights from the base of panel 0.
void ForiParete(const checkdata::TInputPSCA& in, checks::TDatiForo& out);
// A panel's openings as the wall checks keep them.
checks::TDatiForo ForiPannello(const checkdata::TInputPSCA& in, std::size_t j);
// The union of the panels' outlines, cleaned, counter-clockwise, moved so
// that its least x is 0; `base` the width of panel 0.
void ContornoParetiUnite(const checkdata::TInputPSCA& in, vantor::TVetPointS& contorno, float& base);
void ContornoPannelloParete(const checkdata::TInputPSCA& in, std::size_t j, vantor::TVetPointS& contorno);
// Consecutive points within 0.001 dropped, then points within 1.0 of the
// line through their neighbours.
void PulisciPoligono(vantor::TVetPointS& p);

// --- Provisional data --------------------------------------------------------

void ContornoPilastroSxParete(const checkdata::TInputPSCA& in, const vantor::TVetPointS& parete,
                              vantor::TVetPointS& out);
void ContornoPilastroDxParete(const checkdata::TInputPSCA& in, const vantor::TVetPointS& parete,
                              vantor::TVetPointS& out);
void PoligoniElementiAdiacentiParete(const checkdata::TInputPSCA& in, TDProvv_GrafPSCA& P);
void CalcolaDatiProvvGrafPSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                              TDProvv_GrafPSCA& P);

// --- Level and run helpers ---------------------------------------------------

struct TDimForo {
    float X = 0, LForo = 0;
};
struct TGeomSez {
    float Base_Par = 0, Trasla_SX = 0, Trasla_DX = 0, Spess = 0;
    uint8_t NFori = 0;
    std::vector<TDimForo> DFori;
};

void GeometriaSezioneAQuota(const checks::TDatiForo& fori, bool usaFori, TGeomSez& g, float spess, float lung,
                            float y);
void TrattiArmaturaOrizzontaleAQuota(const checks::TDatiForo& fori, const TDProvv_GrafPSCA& P, TVettS& tratti,
                                     float y, float m, float t);
void OrdinaForiPerAscissa(const checks::TDatiForo& fori, int ultimo, TVettI& indici);
void OrdinaForiPerQuota(const checks::TDatiForo& fori, int ultimo, TVettI& indici);
void RiordinaTrattiConForo(TVettS& tratti);
void QuoteArmatureOrizzontaliPannelli(const std::vector<TDatiOutPannello>& dop, const TDProvv_GrafPSCA& P,
                                      std::vector<TVettS>& quote);
void QuoteStaffeBordi(const std::vector<TDatiOutPannello>& dop, TVettS& quote);
// The heights of edge stirrups `s` apart over `H` from the base: from s/2,
// never fewer than ceil(H / s) + 1 (then evenly from s/2 to H - s/2).
void QuoteStaffeBordi(float s, float H, TVettS& quote);
bool QuotaInternaSezione(const TVettPol& sezioni, float h);
void QuoteElementoSuVerticale(const TPolUnit& poligoni, float& basso, float& alto, float x);
// The crossings of the vertical line at x with a polygon, repeats within
// 0.01 dropped, in ascending y.
std::vector<float> TagliVerticali(const vantor::TVetPointS& pol, float x);
std::vector<float> TagliOrizzontali(const vantor::TVetPointS& pol, float y);

// --- Tie and stirrup shapes --------------------------------------------------

void ArcoPoligonale(int n, TArrayPoints& out, float yc, float xc, float r, float fine, float inizio);
void PuntoPolare(float& x, float& y, float angolo, float dist, float y0, float x0);
void AngoloStaffaConGanci(TArrayPoints& primo, TArrayPoints& secondo, float a, float b, float y, float x);
void StaffaBordoSezione(const TDatiOutPannello& el, const checkdata::TInputPSCA& in, TArrayPoints& out,
                        bool sinistra, const TDProvv_GrafPSCA& P, float k, float w, float y0, float x0);
void StaffaChiusa(int fiInt, int fiStaffa, TArrayPoints& out, float k, float h, float w, float y0, float x0);
void LegaturaSezione(int fiBarra, int fiLeg, TArrayPoints& out, float lambda, float y1, float y2, float x);

// The block of a block-formwork wall as its enlarged details measure it, cm.
// Across the details' first axis the block is a web, a cavity of width I, a
// web, a cavity I and a web (T = 3 e + 2 I, e the web): that is the block's
// module along the wall, the one the web of the wall checks is taken from.
// The second axis runs across the wall over the block's width L, the cavity
// starting G (the inner deduction) past the first shell. The cross-rib
// joining the shells is D wide, notched F deep at the block's top and
// bottom; H is the course height. `Tipo` 1: one bar per position, in the
// middle of the width; any other: one at each face.
struct TDimensioniBloccoPSCA {
    float T = 0, L = 0, H = 0, G = 0, D = 0, F = 0, I = 0;
    int Tipo = 2;
    float e() const { return (T - 2 * I) / 3; }
};
TDimensioniBloccoPSCA DimensioniBloccoPSCA(const vantor2::TBloccoCassero& b);

// --- Bars of a panel's section -----------------------------------------------

// The designed bars of a panel cut at one level (the wall-section layout
// of the wall checks): per bar its abscissa from the wall's left end, its
// place across the thickness and its diameter; for two layers in pairs at
// one abscissa, the near face first. Rows falling in an opening are left
// out. `poligoni`: the outer rectangle, then one per opening cut.
struct TBarraSezione {
    float x = 0, y = 0;
    int d = 0;
};
void VerificaSezioneParetePezzi(const TArmProg& arm, const TGeomSez& g, bool monoStrato, float cop, float spess,
                                std::vector<vantor::TVetPointS>& poligoni, std::vector<TBarraSezione>& barre);
// The same for a block-formwork wall: the bars at the centres of the
// block's cores, as the wall check lays them (one in the middle of the core
// for a block of one bar per position, else one at each face of it), and
// the cores themselves in `pezzi`.
void VerificaSezioneMuraturaArmata(const TArmProg& arm, const TGeomSez& g, const vantor2::TBloccoCassero& blocco,
                                   float spess, std::vector<vantor::TVetPointS>& poligoni,
                                   std::vector<TBarraSezione>& barre, std::vector<vantor::TVetPointS>* pezzi = nullptr);
// The block of a block-formwork wall (null for any other wall, and for a
// block whose data the wall check would refuse, with the reason thrown).
const vantor2::TBloccoCassero* BloccoCasseroPSCA(const checkdata::TInputPSCA& in);
// The wall's own layout: the block's cores for a block-formwork wall, the
// wall-section layout otherwise.
void SezioneArmaturePSCA(const checkdata::TInputPSCA& in, const TArmProg& arm, const TGeomSez& g, bool monoStrato,
                         float cop, float spess, std::vector<vantor::TVetPointS>& poligoni,
                         std::vector<TBarraSezione>& barre, std::vector<vantor::TVetPointS>* pezzi = nullptr);
// Across a block-formwork wall, from the face of the wall's near side: the
// axes of the vertical bars φV and of the horizontal bars φO (mm) of the two
// layers, each layer 1.5 inside the core's face with its horizontal bar
// outside the vertical one. One layer: the vertical bars in the middle of
// the core, the horizontal bar beside them, near and far alike.
struct TStratiCassero {
    bool DueStrati = true;
    float VertVicino = 0, VertLontano = 0, OrizVicino = 0, OrizLontano = 0;
    float DistanzaVert() const { return VertLontano - VertVicino; }
    float DistanzaOriz() const { return OrizLontano - OrizVicino; }
};
TStratiCassero StratiCasseroPSCA(const TDimensioniBloccoPSCA& b, float fiV, float fiO);

// --- Sections and runs -------------------------------------------------------

struct TDatiRunVert {
    float beta = 0, E = 0, G = 0, mx = 0;
};
// Lap of the vertical bars of panel j (cm): the lap length of the bars'
// anchorage routine, 1.5 lbd at fyd in the panel's concrete (EN 1992-1-1
// 8.4.3, 8.7.3 with all bars lapped at one section), and never less than
// the wall's anchorage in diameters (`Factor_Fi_ProAncor` fi).
float LunghezzaSovrapposizionePannello(const checkdata::TInputPSCA& in, std::size_t j, int fi);
// Anchorage of the same bars (cm): lbd at fyd in the panel's concrete, good
// bond (a vertical bar, EN 1992-1-1 8.4.2 Fig. 8.2 a; NTC 2018 4.1.6.1.4
// by the same rule), never less than the wall's anchorage in diameters.
float LunghezzaAncoraggioPannello(const checkdata::TInputPSCA& in, std::size_t j, int fi);
// Anchorage (cm) of a coupling-beam lintel's diagonal bars of panel j into
// the piers beyond their faces: 1.5 lbd at fyd of the panel's bars in its
// concrete with the bond where the bar lies (`buonaAderenza`), never less
// than the plain anchorage of LunghezzaAncoraggioPannello; that alone where
// the materials cannot give one.
float LunghezzaAncoraggioDiagonaliPannello(const checkdata::TInputPSCA& in, std::size_t j, int fi,
                                           bool buonaAderenza);
// Anchorage (cm) of a lintel's top or bottom bar of panel j into a pier
// beyond its face: lbd at fyd of the panel's bars in its concrete with the
// bond where the bar lies (`buonaAderenza`; straight, cover not counted),
// never less than the plain anchorage of LunghezzaAncoraggioPannello (the
// wall's count of diameters a floor); that alone where the materials
// cannot give one.
float LunghezzaAncoraggioLongitudinaliPannello(const checkdata::TInputPSCA& in, std::size_t j, int fi,
                                               bool buonaAderenza);
void CalcolaTrattiVerticali(const TVettS& Lv, const TVettS& F, const TVettS& Sp, TVett_BVL& avvio, TVett_BVL& tratti,
                            float altoSup, float bassoSup, float Lmax, bool spezzaAvvio, bool daFond, float beta,
                            float E, float G, const std::vector<std::pair<float, float>>& O, int p, const TVettS& s2,
                            const TVettS& s1, const TVettByte& d2, const TVettByte& d1, float zonaCritica = 0,
                            float ancoraggio = 0);
// Runs longer than Lmax become pieces lapped by 2E around each division.
// With `zonaCritica` (the confined height above the wall's base) the first
// lap of a run that starts below it is moved to begin at it, when the piece
// below still fits in Lmax (NTC 2018 7.4.6.2.4, EN 1998-1 5.4.3.4.2: the
// critical region keeps its bars continuous).
void SpezzaBarreVerticali(TVett_BVL& tratti, float Lmax, float E, float zonaCritica = 0);
void SpezzaBarreOrizzontali(TVett_BOL& tratti, float Lmax, float E);
void UnisciTrattiVerticali(const TVett_BVL& a, const TVett_BVL& b, TVett_BVL& out);
void TrattiBarreVerticaliPannello(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref, int p,
                                  TVett_BVL& avvio, TVett_BVL& tratti, bool daFond, const checks::TDatiForo& fori,
                                  const TDProvv_GrafPSCA& P, float beta, float E, float G, float mx, float x,
                                  float ancoraggio = 0);

void CalcolaSezioneOrizzontalePSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                                   bool monoStrato, TDatiGraf_Sez& s, const TDProvv_GrafPSCA& P,
                                   const checks::TDatiForo& fori, float k, float y0, float x0);
void LegatureAQuota(int p, const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop, bool monoStrato,
                    TVettPol& out, const TDProvv_GrafPSCA& P, float z, float k, float y0, float x0);
void CalcolaSezioneVerticalePSCA(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref,
                                 const std::vector<TDatiOutPannello>& dop, bool monoStrato, bool daFond,
                                 TGraficizzPSCA& g, TDProvv_GrafPSCA& P, float y0, float x0);
void CalcolaMarcheFiliFissiPSCA(const checkdata::TInputPSCA& in, const TDProvv_GrafPSCA& P, TGraficizzPSCA& g,
                                float y0, float x0);

// --- Elevation ---------------------------------------------------------------

// The outline (the wall, each merged opening, the pilaster bands, closed)
// with its opening indices and flags; raises `Y_Max_Prosp`.
void ContornoProspettoPSCA(TDProvv_GrafPSCA& P, TGraficizzPSCA& g);
// One mark at the top of every storey but the last, from -50 to Base_P + 50.
void MarchePianiProspettoPSCA(const checkdata::TInputPSCA& in, const TDProvv_GrafPSCA& P, TGraficizzPSCA& g);
// Every piece of every vertical bar of every panel, with its panel,
// position and group numbers, ordered by the height of its lower end.
void ArmatureVerticaliProspettoPSCA(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref,
                                    const std::vector<TDatiOutPannello>& dop, bool monoStrato,
                                    const checks::TDatiForo& fori, TGraficizzPSCA& g, TDProvv_GrafPSCA& P,
                                    bool daFond);
void ArmatureVerticaliElementoPSCA(int I, const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref,
                                   const std::vector<TDatiOutPannello>& dop, bool monoStrato, TGraficizzPSCA& g,
                                   const TDProvv_GrafPSCA& P, int& contatore, float& T, bool daFond,
                                   const checks::TDatiForo& fori);
void RiordinaArmatureVerticaliBase(TGrafElem& e);
void OrdinaArmaturePerQuota(TGrafElem& e);
// The horizontal bars: one run per level and free stretch, lengthened into
// a pilaster band by min(anchorage, band width); position number one below
// the panel's least vertical one.
void ArmatureOrizzontaliProspettoPSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                                      TGraficizzPSCA& g, const TDProvv_GrafPSCA& P);
void OrdinaPolilineePerAscissa(TVettPol& v);
// The edge stirrups in elevation, per height the left then the right one,
// shortened at the openings, dropped when narrower than the wall is thick.
void ArmatureInfittimentoBordiPSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                                   const checks::TDatiForo& fori, TGraficizzPSCA& g, const TDProvv_GrafPSCA& P);
// The bars framing each opening: under (not at the base), over, left, right.
void ArmatureContornoForiPSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                              const checks::TDatiForo& fori, TGraficizzPSCA& g);
// The schedule of the edge stirrups: one entry per distinct stirrup with
// its count, its shape drawn from `ys` down.
void DistintaInfittimentoBordiPSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                                   const checks::TDatiForo& fori, TDatiGraf_Distinta& d, const TDProvv_GrafPSCA& P,
                                   float ys, float xb);
// The four outer bars of each panel's X of inclined bundles, cut at the
// wall's upper profile less the cover (a note for each bar cut).
void ArmatureInclinateProspettoPSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                                    TGraficizzPSCA& g, const TDProvv_GrafPSCA& P);
// The upper profile of an outline: the points left once the lower of each
// two within 5 of the leftmost or the rightmost abscissa is dropped, from
// the leftmost.
vantor::TVetPointS ProfiloSuperioreContorno(const vantor::TVetPointS& p);
void EliminaPuntoVettore(int k, vantor::TVetPointS& p);
void RuotaPuntiVettore(int k, vantor::TVetPointS& p);
// The stirrups of the inclined bundles: per panel a tie across the
// crossing, then along each arm of the X a row 25 apart, square to the
// bundle from one outer bar to the other, lengthened by phi/2 + 0.8 at
// both ends.
void StaffeArmatureInclinatePSCA(TGraficizzPSCA& g, const std::vector<TDatiOutPannello>& dop);
// Crossing of the lines P1P2 and P3P4; `codice` where it lies on P1P2: 0
// inside, 1 at an end, 2 outside, 3 parallel, 4 the same vertical line.
void IntersezioneRette(float& x, float& y, int& codice, vantor::TPointS P1, vantor::TPointS P2, vantor::TPointS P3,
                       vantor::TPointS P4);
void PuntiADistanzaSuRetta(vantor::TPointS C, float d, vantor::TPointS A, vantor::TPointS B, vantor::TPointS& Q1,
                           vantor::TPointS& Q2);
void AllungaSegmento(TArrayPoints& s, float e);
void PerpendicolareSegmento(vantor::TPointS P, vantor::TPointS A, vantor::TPointS B, vantor::TPointS& Q1,
                            vantor::TPointS& Q2);
void IntersezioneRettaCerchio(float r, vantor::TPointS C, vantor::TPointS A, vantor::TPointS B, vantor::TPointS& Q1,
                              vantor::TPointS& Q2, int& codice);
// The elevation: outline, floor marks, vertical and horizontal bars, edge
// stirrups and opening bars.
void CalcolaProspettoParetePSCA(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref,
                                const std::vector<TDatiOutPannello>& dop, bool monoStrato,
                                const checks::TDatiForo& fori, TGraficizzPSCA& g, TDProvv_GrafPSCA& P, bool daFond);

// --- Bar schedules -----------------------------------------------------------

// Developed length of a polyline (0 for fewer than two points).
float LunghezzaSagomaBarra(const TArrayPoints& p);
// Empties every list of a schedule.
void SvuotaDistinta(TDatiGraf_Distinta& d);
// Moves a shape horizontally so that its least x becomes d.
void AllineaSagoma(TArrayPoints& s, float d);
// Moves two shapes of as many points (the first not empty) by one amount so
// that the first's least x becomes d; the pair's width before the move (0,
// nothing moved, otherwise).
float AllineaCoppiaSagome(TArrayPoints& a, TArrayPoints& b, float d);
// Whether a stored shape with its piece number gives the same bar as a run:
// same piece, same bends at the same ends within 1, same heights.
bool SagomaUgualeTratto(const TArrayPoints& P, int pezzo, const TB_VertLong& r);
// The entries of the lowest level first, then those of the highest, each in
// its order (the runs of panel 0 carry two levels only).
void RiordinaDistintaPerLivello(TDatiGraf_Distinta& W);
// Groups of entries differing only in length: per group its representative
// entry (the longest bar), level, count, diameter, least and greatest
// length; for two layers in pairs, one group per face.
struct TGruppiDistinta {
    TVettI Rappr, Liv, Num, Fi;
    TVettS LMin, LMax;
    TVettI Gruppo; // per entry of the list grouped, its group
};
TGruppiDistinta RaggruppaDistintaBarre(const TDatiGraf_Distinta& W, bool doppio);
// Lays the vertical-bar shapes out in one column per level right of the
// wall, 60 apart, at their real heights; `E` the schedule's right end.
void DisponiDistintaArmatureVerticali(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref, bool doppio,
                                      TDatiGraf_Distinta& d, float& E, float& xMaxLiv0);
// The vertical-bar schedule: every run of every bar of every panel's
// section, one entry per distinct run with its count, grouped by length,
// laid out right of the wall; the storey marks end at its right end.
void DistintaArmatureVerticaliPSCA(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref,
                                   const std::vector<TDatiOutPannello>& dop, bool monoStrato, float X0,
                                   const checks::TDatiForo& fori, bool daFond, TDProvv_GrafPSCA& P,
                                   TDatiGraf_Distinta& d, TGrafElem& marche);

// 100 beside a wall of fewer than two panels, 170 otherwise.
float DistanzaDistinteOrizzontali(std::size_t pannelli);
// The runs of a horizontal bar of panel i at height y: the free stretches
// between the wall ends and the openings, bent (by v) at an opening, at a
// wall end without a pilaster band or into a band narrower than the lap,
// straight `lap` into a wider band; split within `Lmax`.
void TrattiBarreOrizzontaliDistinta(int i, const checks::TDatiForo& fori, const TDProvv_GrafPSCA& P, TVett_BOL& out,
                                    float Lmax, float lap, float v, float g, float y);
bool SagomaUgualeTrattoOrizzontale(const TArrayPoints& P, int pezzo, const TB_OrizLong& r);
TGruppiDistinta RaggruppaDistintaBarreOrizzontali(const TDatiGraf_Distinta& W, bool doppio);
// Piles each panel's shapes upwards from its base, `a` apart; a panel
// follows the previous one's column while that pile fits its storey, else
// moves one column (`b` wide) left.
void DisponiDistintaArmatureOrizzontali(const checkdata::TInputPSCA& in, bool doppio, TDatiGraf_Distinta& d, float a,
                                        float b);
// The horizontal-bar schedule: per panel and bar height every run, one
// entry per distinct run with its count, grouped by length, laid out left
// of the wall from K; two layers as two facing U shapes per run.
void DistintaArmatureOrizzontaliPSCA(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref,
                                     const std::vector<TDatiOutPannello>& dop, bool monoStrato, float K, float Y0,
                                     const checks::TDatiForo& fori, const TDProvv_GrafPSCA& P, TDatiGraf_Distinta& d);

// --- Titles, positions and leaders ------------------------------------------

// The wall kind and grid-line captions and the texts above the elevation:
// the title's place, then the number of each grid line over its abscissa.
void TitoliQuotaturePSCA(const checkdata::TInputPSCA& in, const TDProvv_GrafPSCA& P, TGraficizzPSCA& g);

// The position numbers of panel n. One numbering over the wall: the edge
// stirrups (1 left, 2 right, or 1 for one end alone), then panel by panel
// from the lowest its horizontal bars, its vertical bars (one number per
// diameter, the greatest first) and its inclined bundles (bars, stirrups).
// A number that panel n does not set keeps the lower panels' last one.
// The order the shapes' numbering (NumeraSagomePSCA) follows.
struct TNumeriPosizione {
    int32_t PosV1 = 0, PosV2 = 0, FiMax = 0, FiMin = 0, PosOr = 0, PosIncl1 = 0, PosIncl2 = 0;
};
TNumeriPosizione NumeriPosizioneElementoPSCA(const std::vector<TDatiOutPannello>& dop, const TGraficizzPSCA& g,
                                             int n);
// Writes the numbers into the elevation's horizontal and vertical bars and
// into their schedules (the starters of panel 0 take its vertical numbers).
void AssegnaNumeriPosizionePSCA(const std::vector<TDatiOutPannello>& dop, TGraficizzPSCA& g);
// Renumbers the positions so that each holds one shape: every schedule
// entry of a distinct shape (diameter, the lengths of its legs, a group's
// range of lengths) gets its own number, equal shapes of one level (the
// starters, a panel) share one, in the
// order of the numbers above, from the first after the edge stirrups'; the
// elevation's bars take the number of the entry their run went to.
void NumeraSagomePSCA(const std::vector<TDatiOutPannello>& dop, TGraficizzPSCA& g);
// The numbers of the entries of `d` that `scelta(k)` picks, in order,
// each once ("3, 4"); "-" for none.
std::string ElencoPosizioniPSCA(const TDatiGraf_Distinta& d, const std::function<bool(std::size_t)>& scelta);

// Leaders of 6 at 45 degrees from S = (x, y), with a tail t (none when 0)
// down or to the left.
void RichiamoSinistraBasso(TArrayPoints& out, float t, float l, float y, float x);
void RichiamoDestraBasso(TArrayPoints& out, float t, float l, float y, float x);
void RichiamoSinistraOrizzontale(TArrayPoints& out, float t, float l, float y, float x);
// One leader per bar of the elevation (edge stirrups, horizontal and
// vertical bars) with its position number; a bar continuing a row of equal
// ones gets a tail reaching back to the previous leader.
void MarchePosizionePSCA(const std::vector<TDatiOutPannello>& dop, TGraficizzPSCA& g);

// --- Inclined-bar schedules --------------------------------------------------

// The crossing of the line AB with the circle (Q, rho), the one of greater
// x when `destra`; a line parallel to an axis gives the point rho from Q
// along it (code 5); a line missing the circle code 5 and Q.
vantor::TPointS IntersezioneRettaCirconferenza(vantor::TPointS A, vantor::TPointS B, vantor::TPointS Q, float rho,
                                               bool destra, int& codice);
// Moves a segment by a along its normal.
void TraslaSegmentoNormale(TArrayPoints& s, float a);
// The pieces of an inclined bar within Lmax, overlapping by D: k splices,
// equal shares G = C/(k + 1), the end pieces D/2 + G, the others D + G; the
// odd pieces moved sideways by a. False (one piece, the whole bar) when no
// piece can be shorter than Lmax (Lmax not above D).
bool SpezzaBarraInclinata(const TArrayPoints& barra, TVettPol& out, float a, float D, float Lmax);
// The schedule of the inclined bars: every piece of every bar of the
// elevation, right of the vertical-bar schedule; the place of the stirrup
// shape (the centre of the pieces' box) in `P`.
void DistintaArmatureInclinatePSCA(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref,
                                   const std::vector<TDatiOutPannello>& dop, TDProvv_GrafPSCA& P, TGraficizzPSCA& g);
// The schedule of the stirrups of the inclined bars: per panel with
// bundles one closed stirrup at that place, counting every stirrup of the
// elevation.
void DistintaStaffeInclinatePSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                                 const TDProvv_GrafPSCA& P, TGraficizzPSCA& g, float H);

// --- Formwork-block details --------------------------------------------------


// The plan section, the vertical section across the shells (along L) and
// the vertical section along the block's module of one block at the
// magnification S around (X, Y), with the vertical bars FiV and the
// horizontal bars FiOr (mm) as they cross it; the frame around the three.
// Everything emptied first; filled only for a block-formwork wall
// (`blocco` not null).
void ParticolariBloccoCassero(const TDimensioniBloccoPSCA* blocco, int FiV, int FiOr, float S, TGraficizzPSCA& g,
                              float X, float Y);
// The same for a wall: its block, panel 0's design diameters and the
// record's magnification.
void ParticolariBloccoCasseroPSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                                  TGraficizzPSCA& g, float X, float Y);

// --- Driver ------------------------------------------------------------------

// Fills `g` (fresh or emptied) for one wall. A wall too thin for its bars
// (thickness not above two covers and two vertical and two horizontal
// diameters), or one whose design output holds no design per panel, is not
// drawable: `BDatiGraf_Ok` false and the reason in `MotivoNonDisegnabile`.
void CalcolaGraficizzPSCA(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref,
                          const checkdata::TOutputPSCA& out, TGraficizzPSCA& g);
// The provisional record as the driver leaves it, for the steps that read it.
void CalcolaGraficizzPSCA(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref,
                          const checkdata::TOutputPSCA& out, TGraficizzPSCA& g, TDProvv_GrafPSCA& P);

} // namespace drawings::pareti
