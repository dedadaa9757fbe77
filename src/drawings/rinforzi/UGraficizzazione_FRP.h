#pragma once
// The FRP strengthening sheet of a beam: up to three views one below the
// other (the whole beam with its sheets and strips and its plain section;
// the longitudinal sheets lettered and dimensioned with a section per sheet
// zone, their table and the material legend; the transverse strips by end
// zone with the wrapped section, their table and the legend), under the
// storey's title. The elevation lies in the beam's vertical plane: x along
// the beam from end I, y up, the top face from (0, 0) to (L, dz).
//
// Every sheet, strip, layer and length comes from the member's FRP record
// at the fields the strengthened-section checks read, so the sheet shows
// the strengthening that was verified.
#include <string>
#include <vector>

#include "drawings/rinforzi/UGraficizz_SezioneFRP.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings::rinforzi {

struct TSegmentoFRP {
    TPointS A, B;
};

// The beam's elevation as the layout of its sheets reads it.
struct TProspettoTraveFRP {
    char Forma = 'R';
    float L = 0, H = 0;              // plan length, depth (cm)
    TSegmentoFRP T, B;               // top and bottom faces, from x = 0 to x = L
    bool AlaSup = false, AlaInf = false;
    TSegmentoFRP AlaS, AlaI;         // the flanges' inner lines
};

// One longitudinal zone of the record (top or bottom face, 1 to 3).
struct TZonaLongFRP {
    bool Presente = false;
    float Estensione = 0;            // % of the face's length
    int Strati = 0;
    float Spessore = 0;              // mm
};

// The beam's FRP data as the sheet reads them from its record.
struct TDatiFrpTrave {
    bool Strisce = true;             // separate strips (else one continuous sheet)
    int Materiale = 1;
    int Fasciatura = 0;              // 0 none, 1 sides, 2 U over the top, 3 U under the bottom, 4 full wrap
    TZonaTrasvFRP FTI, FTF;
    float ProfonditaU = 0;           // the larger of the record's two U-leg depths (cm)
    float LarghezzaSup = 0, LarghezzaInf = 0;
    TZonaLongFRP Sup[3], Inf[3];
    float AncoraggioI = 0, AncoraggioJ = 0;
};
TDatiFrpTrave DatiFrpTrave(const nubrel::TRecordFrp& r);
bool PresentiFibreLongitudinali(const TDatiFrpTrave& d);
bool PresentiFibreTrasversali(const TDatiFrpTrave& d);

// The outline of longitudinal zone k (1 to 3) of p % along the face P0-P1:
// [P0', P1', P1'', P0''], the second side 1 outside the beam (above the top
// face, below the bottom one).
std::vector<TPointS> PoligonoFasciaLongitudinale(const TSegmentoFRP& faccia, int zona, bool sopra, float percentuale);
// The strips (or the one band) of an end zone, FTI at end I, FTF at end J.
std::vector<std::vector<TPointS>> FasceTrasversaliTrave(const TProspettoTraveFRP& e, bool FTI,
                                                        const TZonaTrasvFRP& zona, bool strisce, int fasciatura,
                                                        float profonditaU);

// What one view drew, in its own coordinates (the offset not applied): the
// extent of its elevation, axes, plain section and tables, and its offset
// pair out = (|dx - min x|, |dy - min y|).
struct TVistaTraveFRP {
    TIngombroFRP Ingombro;
    TPointS Out;
    std::vector<TDatiTabellaFRPLong> Righe;   // the longitudinal table's rows
    float ZonaFTI = 0, ZonaFTF = 0;           // the transverse zones' measured lengths
    int Sezioni = 0;                          // cross-sections drawn
    int TracceSezione = 0;                    // cut marks drawn
};

// What the beam's view reads beside its FRP data.
struct TTraveFRP {
    TProspettoTraveFRP Prospetto;
    TSezioneTipoFRP Sezione;
    std::string FiloI, FiloJ;                 // the grid-line labels at the ends
    bool PilastroI = false, PilastroJ = false, PilastroSopraI = false, PilastroSopraJ = false;
    vantor2::TMaterFrp Materiale;
    bool Acciaio = false;                     // steel plates: the legend is the steel's name
    std::string NomeAcciaio;
};
// The elevation of a beam of plan length L, rise dz and section s.
TProspettoTraveFRP ProspettoTraveFRP(const TSezioneTipoFRP& s, float L, float dz);

struct TSceltaVistaFRP {
    bool Longitudinali = false, Trasversali = false;   // sheets and strips drawn in the elevation
    bool DettaglioLong = false, DettaglioTrasv = false;
    bool SezioneSemplice = false;
};
// One view at (dx, dy); given no drawing record it only measures.
TVistaTraveFRP DisegnaVistaTraveFRP(TDisegnoConsolidamento* c, const TTraveFRP& t, const TDatiFrpTrave& d,
                                    const TSceltaVistaFRP& scelta, float dx, float dy);

// The whole sheet of a beam member of the model (global index): views A,
// B and C and the title; `Errore` names why a member cannot be drawn.
struct TFoglioFrpTrave {
    TDisegnoConsolidamento Disegno;
    TVistaTraveFRP A, B, C;
    float yB = 0, yC = 0;                     // where B and C were drawn (their dy)
    bool ConB = false, ConC = false;
    std::string Titolo, Errore;
};
TFoglioFrpTrave DisegnaRinforziFRPTravi(const nubrel::TInputMovra& m, int asta);
// The same from data already read (the sheet of a beam outside a model).
TFoglioFrpTrave DisegnaRinforziFRPTravi(const TTraveFRP& t, const TDatiFrpTrave& d, const std::string& titolo);

// Whether a model member is listed in the FRP beam phase: a beam of
// concrete, not of a lattice, with an FRP or steel strengthening record of
// a beam.
bool TraveConRinforzoFRP(const nubrel::TInputMovra& m, int piano, int numero);

// The FRP or steel-strap strengthening sheet of a column member of the
// model (global index): the elevation between its end nodes with the beams
// framing in, the axis, the longitudinal strips along the faces and the
// transverse strips (whole height, or head and foot zones) dimensioned;
// beside it the wrapped section, the legend and the two tables; the title.
struct TFoglioFrpPilastro {
    TDisegnoConsolidamento Disegno;
    TIngombroFRP Ingombro;
    float Lc = 0, W = 0;                      // the column's length and shown width
    float SinistraTesta = 0, DestraTesta = 0, SinistraPiede = 0, DestraPiede = 0;  // beam depths at the ends
    float Testa = 0, Piede = 0;               // the head and foot zone lengths drawn
    int Strisce = 0;                          // transverse strips drawn
    std::vector<TDatiTabellaFRPLong> Righe;
    std::string Titolo, Errore;
};
TFoglioFrpPilastro DisegnaRinforziFRPPilastri(const nubrel::TInputMovra& m, int asta);
// Whether a model member is listed in the FRP column phase.
bool PilastroConRinforzoFRP(const nubrel::TInputMovra& m, int piano, int numero);
// The strips of one zone between its left and right lines (or the one band).
std::vector<std::vector<TPointS>> FasceTrasversaliZonaPilastro(const TZonaTrasvFRP& z, bool strisce,
                                                               const TSegmentoFRP& sinistra,
                                                               const TSegmentoFRP& destra);

} // namespace drawings::rinforzi
