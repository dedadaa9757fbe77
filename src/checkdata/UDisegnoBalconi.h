#pragma once
// Scheme of a balcony cantilever after its checks, drawn into a DXF drawing:
// framed and titled, the slab's cross-section on its support, level and
// support labels, the transverse reinforcement, the dimension of the
// cantilever and its longitudinal bars.
#include <cstdint>
#include <string>

namespace vantor {
class TDXFReaderD;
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
};

struct TOpzioniSchemaBalcone {
    double k = 1;              // text-size factor
    bool Blocco = false;       // entities into a block inserted at (x, y)
    bool SoloFerri = false;    // bars only: no frame, labels or dimensions
    bool FerriManuali = false; // no transverse-reinforcement label
};

// Layer names of the balcony drawing.
namespace livelli_balconi {
inline const char* const Trv = "TRAVI";
inline const char* const Tabella = "TABELLA";
inline const char* const Titoli = "TITOLI";
inline const char* const Testi = "TESTI";
inline const char* const BalF = "BALCONI_FERRI";
inline const char* const Quote = "QUOTE";
inline const char* const Assi = "ASSI";
inline const char* const FerriQ = "FERRI_QUOTATI";
} // namespace livelli_balconi

// A block name not yet used in the drawing: `base`, else base + "_1", "_2"...
std::string NomeBloccoUnico(vantor::TDXFReaderD& d, const std::string& base);

// Draws the scheme with its top-left corner at (x, y); returns the width and
// the height it took.
void DisegnaSchemaBalcone(vantor::TDXFReaderD& d, const TSchemaBalcone& s, const TOpzioniSchemaBalcone& o, double x,
                          double y, double& larghezza, double& altezza);

} // namespace checkdata
