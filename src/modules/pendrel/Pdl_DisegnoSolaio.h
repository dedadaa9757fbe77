#pragma once
// The sheet of a cast floor (steel deck with a cast topping, precast
// panels) drawn into a caller's drawing: title, the typical cross-section
// with its base mesh (drawn 2.5 times larger, so that it reads 1:20 on a
// sheet plotted at 1:50), one section for every enlarged member end, the
// plan extract with axes, supports, panels or deck and base mesh, and,
// when the checks laid rib bars, the longitudinal section with the bars in
// place, the materials list, the bar schedule and the chain of node
// dimensions; last the frame round everything. The drawing primitives
// below are the ones every floor sheet writes through. Drawing units are
// millimetres of the floor; x along the strip, y upwards.
//
// Texts and boxes are placed by an anchor code 1 to 9, the point of the
// text lying on the insertion point, row by row from the top: 1 top-left,
// 2 top-centre, 3 top-right, 4 middle-left, 5 centre, 6 middle-right,
// 7 bottom-left, 8 bottom-centre, 9 bottom-right.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/quarnet/Pdl_tipi.h"
#include "platform/vantor/Strutture.h"

namespace kestra {
class TDXFReaderD_vd;
}

namespace pendrel {

class Tpdl_class;
struct TGRUFO_Solaio;

using vantor::TPointS;

// Layers of the floor sheets.
inline constexpr const char* LayerQuotePdl = "Quote";
inline constexpr const char* LayerAssiPdl = "Assi_Calcolo";
inline constexpr const char* LayerAppoggiPdl = "Appoggi";
inline constexpr const char* LayerSolaioPdl = "Solaio";
inline constexpr const char* LayerPredallePdl = "Predalle";
inline constexpr const char* LayerLamieraPdl = "Lamiera_Grecata";
inline constexpr const char* LayerArmLongPdl = "Arm_Long";
inline constexpr const char* LayerArmTrasvPdl = "Arm_Trasv";

// ---- Primitives: the document first, the block name last (the block the
// sheet is copied into at the end; the primitives draw in model space).
void GestLayer_Pendrel_VD(kestra::TDXFReaderD_vd& doc);
void TestoDxF_VD(kestra::TDXFReaderD_vd& doc, float x, float y, const std::string& testo, int codice, float altezza,
                 float rotazione, const std::string& layer, const std::string& blocco = {});
// `tipo` 1: a bar of the base mesh (continuous), 0 an axis or an edge.
void LineaDxF_VD(kestra::TDXFReaderD_vd& doc, float x1, float y1, float x2, float y2, const std::string& layer,
                 int tipo, const std::string& blocco = {});
void PolilineaDxF_VD(kestra::TDXFReaderD_vd& doc, bool chiusa, const std::vector<TPointS>& punti,
                     const std::string& layer, float larghezza, int hatch, float scalaHatch, float angoloHatch,
                     int stileLinea, float scalaTipo, const std::string& blocco = {});
// A box `dx` by `dy` with its point of anchor code `codice` on `p`.
void BoxDxF_VD(kestra::TDXFReaderD_vd& doc, int codice, TPointS p, float dx, float dy, const std::string& layer,
               int hatch = 0, float scalaHatch = 10, const std::string& blocco = {});
// Restraint symbols hanging below their point.
void DxF_VincoloAppoggio_VD(kestra::TDXFReaderD_vd& doc, TPointS p, float dim, const std::string& layer,
                            const std::string& blocco = {});
void DxF_VincoloIncastro_VD(kestra::TDXFReaderD_vd& doc, TPointS p, float dim, const std::string& layer,
                            const std::string& blocco = {});
void DxF_VincoloPuntello_VD(kestra::TDXFReaderD_vd& doc, TPointS p, float dim, const std::string& layer,
                            const std::string& blocco = {});

// The base mesh of the sections: longitudinal and transverse diameters
// and spacings, bottom and top covers (mm).
struct TArmaturaBaseSezione {
    int DiamLong = 8, DiamTrasv = 8, PassoLong = 250, PassoTrasv = 250, CopriferroInf = 8, CopriferroSup = 20;
};
// The cross-sections of the strip, `LarghezzaStriscia` wide, drawn 2.5 times
// their size with P the middle of their underside: the steel deck with its
// topping, or the precast panels with lattices, lightening blocks, topping.
// Each module is labelled and the mesh bars are drawn.
void D01_DxF_LamieraGrecata(kestra::TDXFReaderD_vd& doc, float hTesto, const std::string& layer, TPointS P,
                            const TGRUFO_Solaio& s, const TArmaturaBaseSezione& a, const std::string& blocco = {});
void D05_DxF_Predalle(kestra::TDXFReaderD_vd& doc, const std::string& layer, TPointS P, float hTesto,
                      const TGRUFO_Solaio& s, const TArmaturaBaseSezione& a, const std::string& blocco = {});
// One panel in plan from `p` (the middle of its start edge) along +x: its
// outline and the lightening blocks, which stop each end's cutting depth
// short of it and over that depth are narrowed to the end's lightening
// width (none where it is 0).
struct TPannelloPianta {
    float Lunghezza = 0, LarghezzaModulo = 0, LarghezzaAlleggerimento = 0;
    int Tralicci = 1;
    float ProfInizio = 0, ProfFine = 0, AlleggInizio = 0, AlleggFine = 0;
};
void DxFPredalle_Plane_VD(kestra::TDXFReaderD_vd& doc, const TPannelloPianta& p, TPointS inizio,
                          const std::string& blocco = {});
// The deck's ribs in plan inside the outline (points relative to `rif`).
void D08_DxF_LamGrec_PlanGen(kestra::TDXFReaderD_vd& doc, const std::string& layer, TPointS rif,
                             const std::vector<TPointS>& contorno, const TGRUFO_Solaio& s,
                             const std::string& blocco = {});
// The longitudinal outline of the slab over the nodes, `spessore` thick
// above them, with a block under each support wider than 10.
struct TDxf_Traco {
    TPointS Punto;
    float LarghezzaSx = 0, LarghezzaDx = 0, AltezzaAppoggio = 0;
};
void D11_DxF_Traco(kestra::TDXFReaderD_vd& doc, const std::vector<TDxf_Traco>& nodi, float spessore,
                   const std::string& layer, const std::string& blocco = {});
// A chain of dimensions between consecutive points, its line `offset`
// below them.
void D20_DxF_QuoteParzProgr(kestra::TDXFReaderD_vd& doc, const std::vector<TPointS>& punti, float offset,
                            float hTesto, const std::string& layer, const std::string& blocco = {});
// The developed length of a bar, whole millimetres.
int Barra_Luce(const quarnet::TVS_BarraGraph& b);
// The mark of a bar of the schedule: count, diameter, developed length
// ("4ø12 L=9108").
std::string MarcaBarraPdl(const quarnet::TVS_BarraGraph& b);
// The schedule's labels of one bar drawn from its points as placed: the
// length of every straight stretch long enough to carry it, over it and
// clear of the nodes' lines at `lineeNodi` (abscissae), and the mark left
// of the bar.
void DxFB_QuotaBarra_VD(kestra::TDXFReaderD_vd& doc, int lunghezza, float hTesto, const std::vector<TPointS>& punti,
                        const quarnet::TVS_BarraGraph& b, const std::string& layer,
                        const std::vector<float>& lineeNodi = {}, const std::string& blocco = {});

// Texts of the name tables: the floor kind, the concrete, bar and steel
// classes (from the strengths the records hold).
std::string NomeTipoSolaioPdl(int tipo);
std::string NomeClasseCls(float fck, float rck);
std::string NomeClasseBarre(float fyk, float ftk);
std::string NomeClasseAcciaio(float fyk);

// ---- The sheet. `Origine` is the frame's top-left corner; `Larghezza`
// and `Altezza` come back as the framed sheet's size (0 when nothing was
// drawn: fewer than two nodes). The target (`DocTmp` when given, else
// `Doc`) is cleared first. With `DocTmp` the sheet is copied at the end
// into `Doc`, at scale `Scala` about the origin (0 or 1: as drawn), into
// the block `NomeBlocco` (created when missing, never inserted: the caller
// places it) or, without a name, into its model space; without `DocTmp`
// and with a name, the sheet's entities go into that block of `Doc`. The
// layers, line types and styles the sheet uses are added to `Doc`. The model and
// the check output are read only; a bar of more than 51 points, or an
// enlarged-section list shorter than the members, ends the drawing with an
// error.
void DisegnaDxfSolaioCA(kestra::TDXFReaderD_vd& Doc, const Tpdl_class& Modello,
                        const quarnet::Tpdl_Dati_Output_ProgTCont& UscitaVerifiche, TPointS Origine, float& Larghezza,
                        float& Altezza, const std::string& NomeBlocco, float Scala,
                        kestra::TDXFReaderD_vd* DocTmp = nullptr);
// The plan extract from X0 = O.x + DX + w0/2, Y0 = O.y + DY; gives back its
// length and width with the margins DX, DY on both sides.
void DisegnaPiantaSolaioCA(kestra::TDXFReaderD_vd& Doc, TPointS Origine, const Tpdl_class& Modello,
                           const quarnet::Tpdl_Dati_Output_ProgTCont& UscitaVerifiche, float DX, float DY,
                           float& Lunghezza, float& LarghezzaPianta, bool ConRete, const std::string& NomeBlocco);
// The bars in place: every bar's polyline moved by `Riferimento`.
void DisegnaArmatureAggiuntive(TPointS Riferimento, kestra::TDXFReaderD_vd& Doc,
                               std::vector<quarnet::TVS_BarraGraph> Barre, const std::string& NomeBlocco);

// The cast floor's sheet on its own: the sheet above laid at 1:50 on a
// paper sheet in millimetres (the smallest ISO paper from A4 up that holds
// it, 10 mm margins, upright when the sheet is taller than wide), written
// as `nome` + "_01.dxf". Gives back the files
// written; EMovra when a file cannot be written.
std::vector<std::filesystem::path> SalvaFoglioSolaioCA(const Tpdl_class& Modello,
                                                       const quarnet::Tpdl_Dati_Output_ProgTCont& UscitaVerifiche,
                                                       const std::string& nome);

// ---- The sheet of the timber, composite and dry floors (types 5 to 9, 11
// and 12), with the same contract as DisegnaDxfSolaioCA: title, the typical
// cross-section (drawn 2.5 times larger), the plan extract with axes,
// supports, joists or profiles, planking, connectors and dimension chains,
// the materials list, the frame. Floor types without a section of their own
// get titles, plan and materials heading only.
void DisegnaDxfSolaioComposto(kestra::TDXFReaderD_vd& Doc, const Tpdl_class& Modello, TPointS Origine,
                              float& Larghezza, float& Altezza, const std::string& NomeBlocco, float Scala,
                              kestra::TDXFReaderD_vd* DocTmp = nullptr);
// The sizes the timber floors' section is drawn with (mm): the joists'
// height, width, spacing and count, the planking and the concrete over it
// (type 11 the topping of its block, type 12 the slab, type 8 the layer
// cast on the planking).
struct TSezioneLegnoDisegno {
    float AltezzaTrave = 0, LarghezzaTrave = 0, Passo = 0, Tavolato = 0, Getto = 0;
    int Travi = 1;
};
TSezioneLegnoDisegno SezioneLegnoDisegno(const TGRUFO_Solaio& s);
// The cross-section of a timber floor (types 8, 11, 12) with P the middle
// of the joists' underside: joists, planking, the concrete over it, for
// type 11 its mesh and a stud on each joist, and the sum of the heights.
void D21_DxF_SEZSolaioInLegno(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto, const TGRUFO_Solaio& s,
                              int copriferroSup, const std::string& blocco = {});
// Type 11 and type 12 through it (the strengthened timber floor, the
// timber-concrete composite floor).
void D21b_DxF_SEZSolaioInLegno_Consolid(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto,
                                        const TGRUFO_Solaio& s, int copriferroSup, const std::string& blocco = {});
void D21c_DxF_SEZSolaioInLegnoCLS(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto, const TGRUFO_Solaio& s,
                                  const std::string& blocco = {});
// Steel beams with hollow tiles (type 9): each I profile, `MisuraProfilo`
// high with flanges `SpessoreAlaProfilo` thick and `LarghezzaTravetto` wide
// (half the height when not given), at `Interasse`, the tile resting on the
// lower flanges between two profiles, the profile's name beside ("Profilo
// non assegnato (H … mm)" when the floor names none).
void D22_DxF_SolaioPutrelle(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto, const TGRUFO_Solaio& s,
                            const std::string& blocco = {});
// Profiles side by side (type 7): `NumModuli` I profiles of the catalogue
// named by the floor, their webs `MisuraProfilo` apart (the flange width
// when not given), standing on the insertion line, the name beside. A floor
// that names no catalogue profile gets only "Profilo non assegnato" or the
// name with "(non in archivio)": no outline is invented.
void D23_DxF_ProfAccoppiati(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto, const TGRUFO_Solaio& s,
                            const std::string& blocco = {});
// The floor's profile name without its surrounding blanks (empty: none).
std::string NomeProfiloPdl(const TGRUFO_Solaio& s);
// The height (mm) of the catalogue profile the floor names, 0 when none.
float AltezzaProfiloCatalogoPdl(const TGRUFO_Solaio& s);
// The joists' direction: a line 2 `semi` long along x with an arrowhead
// `dim` wide at each end, centred on `c`.
void DxF_Orditura(kestra::TDXFReaderD_vd& doc, TPointS c, float semi, float dim, const std::string& blocco = {});
// The plan extract from X0 = O.x + DX + w0/2, Y0 = O.y + DY.
void DisegnaPiantaSolaioComposto(kestra::TDXFReaderD_vd& Doc, TPointS Origine, const Tpdl_class& Modello, float DX,
                                 float DY, const std::string& NomeBlocco);
// The sheet on its own at 1:50 on paper, as SalvaFoglioSolaioCA.
std::vector<std::filesystem::path> SalvaFoglioSolaioComposto(const Tpdl_class& Modello, const std::string& nome);

} // namespace pendrel
