#pragma once
// Scheme of a balcony cantilever after its checks, drawn into a DXF drawing:
// framed and titled, the slab's cross-section on its support, level and
// support labels, the transverse reinforcement, the dimension of the
// cantilever and its longitudinal bars.
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "platform/vantor/Strutture.h"

namespace vantor {
class TDXFReaderD;
}
namespace nubrel {
class TInputMovra;
}

namespace checkdata {

// One bar set of the scheme: count and diameter (mm); for the lower set
// Lunghezza runs from the support's axis towards the tip and Lunghezza2 from
// it back into the floor (cm; both 0: the whole cantilever).
struct TSetFerriBalcone {
    int Numero = 0;
    int Diametro = 0;
    float Lunghezza = 0;
    float Lunghezza2 = 0;
    int Numero2 = 0, Diametro2 = 0; // second-diameter set
};

// Everything the scheme draws, already taken from the balcony record, its
// first check entry, the floor type and the support (cm, degrees).
struct TSchemaBalcone {
    int NumSchema = 0, NumApp = 0, Piano = 0, NumAppIndVer = 0;
    uint8_t TipoSolaio = 0;
    double LivelloP = 0, LivelloT = 0; // support point and tip levels
    double Lc = 0;                     // 3D distance from support to tip
    double bs = 0, hs = 0;             // support width and height
    double ts = 0, tt = 0;             // slab thickness at the support and at the tip
    double Cop = 0;
    double LivelloStampato = 0;
    int NumArmTras = 0, FiArmTras = 0;
    TSetFerriBalcone Superiori, Inferiori;
    // Stored check values: solid bands and their supports at the two sides.
    double dfp_Sx = 0, dfp_Dx = 0, dfsp_Sx = 0, dfsp_Dx = 0;
    double PassoSup = 0, PassoInf = 0; // tie spacing of the two sets (kind 9)
    double PassoPuntelli = 0;          // temporary supports of a kind-0 slab (0 none)
    // Top bars: run into the floor behind (LungSolaio > 0, rising by
    // AlzoSolaio degrees, the floor's level difference e3 below), else bent
    // down the support (TipoAggancio) or hooked over the slab.
    bool TipoAggancio = true;
    double LungSolaio = 0, AlzoSolaio = 0, DislivelloSolaio = 0;
    // Bars only: the plan angle of the balcony (degrees) and the mirror flag.
    double AngoloBarre = 0;
    // Angle of the balcony in plan (degrees), kept on its block's insert.
    double AngoloSolaio = 0;
    bool Specchia = false;
};

struct TOpzioniSchemaBalcone {
    double k = 1;              // text-size factor
    bool Blocco = false;       // entities into a block inserted at (x, y)
    bool SoloFerri = false;    // bars only: no frame, labels or dimensions
    bool FerriManuali = false; // no transverse-reinforcement label
};

// Layers of the balcony drawing, from the drawing-layer table.
namespace livelli_balconi {
inline constexpr TGestDatLayer Trv = GDL_liv_Trv;
inline constexpr TGestDatLayer Tabella = GDL_LIV_TABELLA;
inline constexpr TGestDatLayer Titoli = GDL_LIV_TITOLI;
inline constexpr TGestDatLayer Testi = GDL_LIV_TESTI;
inline constexpr TGestDatLayer BalF = GDL_liv_bal_f;
inline constexpr TGestDatLayer Quote = GDL_LIV_QUOTE;
inline constexpr TGestDatLayer Assi = GDL_LIV_ASSI;
inline constexpr TGestDatLayer FerriQ = GDL_LIV_FERRIQ;
inline constexpr TGestDatLayer Tutti[] = {Trv, Tabella, Titoli, Testi, BalF, Quote, Assi, FerriQ};
} // namespace livelli_balconi

// The extended data of a balcony's block insert `indice` (application
// "MOVRA"): "AngoloSolaio" (1040, degrees) and "NumeroBalcone" (1070).
void DatiEstesiBalcone(vantor::TDXFReaderD& d, int indice, double angolo, int numeroBalcone);

// A block name not yet used in the drawing: `base`, else base + "_1", "_2"...
std::string NomeBloccoUnico(vantor::TDXFReaderD& d, const std::string& base);

class TInputFerriBalconi;
struct TBalcone;

// The bar data of the scheme as the bar window shows them.
TInputFerriBalconi FerriDaSchema(const TSchemaBalcone& s);

// Draws the scheme with its top-left corner at (x, y); returns the width and
// the height it took. `ferri`, when given, holds the bar window's values
// (edited by the user), else they come from the scheme.
void DisegnaSchemaBalcone(vantor::TDXFReaderD& d, const TSchemaBalcone& s, const TOpzioniSchemaBalcone& o, double x,
                          double y, double& larghezza, double& altezza, const TInputFerriBalconi* ferri = nullptr);

// A bar set: each bar's polyline on `layerFerri` and its count, diameter and
// length as a text (style "STANDARD2", height 10) on `layerTesti`, along its
// longest segment: 12·k above it read upright, or with `sotto` (a bottom
// bar) 23·k below it, beyond its lengths; with `faccia` (the support's
// front face: a point of it and its normal into the span) a label that
// would reach behind the face moves along its segment to begin 5·k past it.
struct TFacciaAppoggio {
    vantor::TPointD Punto, Normale;
};
void FerriBalcone(vantor::TDXFReaderD& d, const std::vector<vantor::TPointD>& ferro, int numero, int diametro,
                  const std::string& layerFerri, const std::string& layerTesti, double k, bool sotto = false,
                  const TFacciaAppoggio* faccia = nullptr);
// Partial lengths of a bar's segments written beside them (`distanza`·k
// off the bar, to its left; negative to its right), with the tie spacing
// after the first when `passo` > 0. A top bar's segment that FerriBalcone
// labels has its length on the label's other side (at most 6·k off); a bottom bar's (`sotto`)
// lengths all stand on the other side of `distanza`, under its label.
void Arm_QuotaFerri(vantor::TDXFReaderD& d, const std::vector<vantor::TPointD>& ferro, double passo, double k,
                    double distanza, const std::string& layer, bool sotto = false);
// The slab's cross-section from the root (xr, yr top) to the tip (xp, yp
// top), thicknesses ts at the root and tt at the tip, from the support's
// back face (bs behind the axis); joist kinds mark the solid bands.
void SezioneSolaioBalcone(vantor::TDXFReaderD& d, uint8_t tipoSolaio, double dfsp_Sx, double dfsp_Dx, double dfp_Sx,
                          double dfp_Dx, double xr, double yr, double xp, double yp, double tt, double ts, double bs);
// The support's section under the slab's root.
void SezioneAppoggioBalcone(vantor::TDXFReaderD& d, int numApp, double xr, double yr, double bs, double ts, double hs);

// ---------------------------------------------------------------------------
// One balcony of the working file ".Balconi" after its checks.

struct TOpzioniDisegnaBalconi {
    double k = 1;                  // text-size factor
    // Top bars bent down the support when no floor lies behind (the formwork
    // plan passes the negation of its option TipoAggancioBAlcone).
    bool TipoAggancio = true;
    bool LineaBase = false;        // the plan base line and its label
    bool Genera_Balconi_Blocco = false;
    bool MostraFinestra = false;   // the bar window, modal
    bool FerriManuali = false;     // bars given in the window from its defaults
    bool Bal_Soloferri = false;    // bars alone, in plan
    bool SoloVerificati = true;    // skip a balcony that failed its checks
};

// The bar window as the drawing asks for it: shows the values, lets the
// user edit them; false when cancelled (the values stay as they were).
class IFinestraFerriBalconi {
public:
    virtual ~IFinestraFerriBalconi() = default;
    virtual bool Mostra(TInputFerriBalconi& ferri) = 0;
};

// The floor module's drawing of a balcony's stored floor model (slab kinds
// of the floor module): into block `blocco` at (x0, y0); gives back the
// drawing's width and height. False when the balcony holds no stored model.
class IDisegnoSolaioBalcone {
public:
    virtual ~IDisegnoSolaioBalcone() = default;
    virtual bool DisegnaSolaio(const TBalcone& b, vantor::TDXFReaderD& d, const std::string& blocco, double x0,
                               double y0, double& larghezza, double& altezza) = 0;
};

// Slab kinds that the floor module checks and draws.
struct TFEditSolai_Dati {
    static bool ModuloSolai(uint8_t tipoSolaio);
};

// Draws balcony `numero` (from 1) of ".Balconi" at (x, y); the outputs start
// at 0 and stay 0 when nothing is drawn. Returns whether it drew. A read
// error of the file, or a number out of its range, is the file error.
bool DisegnaBalconi(vantor::TDXFReaderD& d, const nubrel::TInputMovra& m, const TOpzioniDisegnaBalconi& o,
                    int numero, double& x, double& y, double& larghezza, double& altezza,
                    IFinestraFerriBalconi* finestra = nullptr, IDisegnoSolaioBalcone* moduloSolai = nullptr);

} // namespace checkdata
