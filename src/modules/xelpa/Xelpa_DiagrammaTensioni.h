#pragma once
// The diagram of one stress component through the thickness of a
// cross-laminated layup under the generalised forces of one node, as the
// stress window draws it: the section (layers as rectangles from the upper
// face down, in the X-Z or Y-Z plane), the middle plane, per layer a closed
// outline of the stresses at its three stations (a parabola of 50 points
// for the transverse shears), the stress axis with its ticks and values,
// the zero axis, the caption and the title. Drawing data only, in mm of the
// section (y up, the upper face at y = t/2); the window paints it.
#include <array>
#include <string>
#include <vector>

#include "modules/xelpa/Xelpa_Tipi.h"
#include "platform/vantor/Strutture.h"

namespace xelpa {

// 3 x 3 matrices and vectors of the parabola, entries 1 to 3 (0 unused).
using TMatrice3 = std::array<std::array<double, 4>, 4>;
using TVettore3 = std::array<double, 4>;
// The inverse by cofactors over the determinant; false (inverse untouched)
// for a singular matrix.
bool InvertiMatrice3(const TMatrice3& a, TMatrice3& inversa);
TVettore3 ProdottoMatriceVettore(const TMatrice3& a, const TVettore3& v);
// The values at `ascisse` of the parabola y = a x² + b x + c through P1,
// P2, P3; false (values empty) when the three abscissae do not make one.
bool InterpolaParabola(vantor::TPointS P1, vantor::TPointS P2, vantor::TPointS P3, const std::vector<double>& ascisse,
                       std::vector<double>& valori);

// The two kinds of stresses and the components each offers.
enum TTipoTensioniDiagramma : uint8_t { TD_Membranali = 0, TD_Flessionali = 1 };
// The entries of "Tensione:" for a kind ("SigmaX", "SigmaY", "TauXY" or
// "SigmaX", "SigmaY", "TauXZ", "TauYZ").
std::vector<std::string> VociComponentiDiagramma(TTipoTensioniDiagramma tipo);
// The component at position `posizione` of the kind's list (CTI_SigmaX for
// anything else).
TComponentiTensioniInterne ComponenteSelezionata(TTipoTensioniDiagramma tipo, int posizione);
// "Sigma,x", "Sigma,y", "Tau,xy", "Tau,xz", "Tau,yz".
std::string DidascaliaComponente(TComponentiTensioniInterne c);

struct TLineaDiagramma {
    vantor::TPointS A, B;
    int Spessore = 1;
    bool Tratteggiata = false;
};
struct TTestoDiagramma {
    vantor::TPointS P;
    std::string Testo;
    double Altezza = 0;
    std::string Ancora; // "RT", "CT", "CC"
    bool Bianco = false;
};
struct TStratoDiagramma {
    double zSup = 0, zInf = 0;   // faces, mm from the middle plane
    bool FibreNelPiano = false;  // the grain lies in the drawn plane
};
struct TDiagrammaTensioni {
    double t = 0;                 // thickness of the layup, mm
    double q = 0;                 // the zero axis, x = 1.05 t
    double Massimo = 0;           // largest |stress| of the component
    double Scala = 0;             // mm of drawing per N/mm²
    TPiani Piano = P_XZ;          // plane of the section drawn
    vantor::TPointS Min, Max;     // the extent
    TTensioniSezione Tensioni;    // per layer, station and component (the engine's)
    std::vector<TStratoDiagramma> Strati;
    std::vector<std::vector<vantor::TPointS>> Poligoni; // one per layer, closed outline
    std::vector<TLineaDiagramma> Linee;
    std::vector<TTestoDiagramma> Testi;
    // The stress axis arrow: from its start along x.
    vantor::TPointS Freccia;
    double LunghezzaFreccia = 0, PuntaFreccia = 0;
};

// The diagram of component `c` of the kind's stresses (the engine's
// CalcolaTensioniSforzoNormale or CalcolaTensioniFlessione). All forces
// zero: no layer outlines, the rest drawn with zero values. A layer of no
// thickness draws no parabola (its outline stays straight).
TDiagrammaTensioni DiagrammaTensioni(const TXelpa_Laminato& laminato, const TSforziGeneralizzati& sg,
                                     TTipoTensioniDiagramma tipo, TComponentiTensioniInterne c);

} // namespace xelpa
