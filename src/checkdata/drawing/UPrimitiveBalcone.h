#pragma once
// The drawing primitives of the balcony drawing: each adds one entity to the
// drawing and, when a block name is given, also puts it into that block
// (made when the drawing has none of that name); and the composite pieces
// built on them: a numbered outline, the break mark across a cut and the
// support beam under a balcony's slab. Text heights and dimension offsets
// are multiplied by the drawing's scale factor.
#include <string>
#include <vector>

#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Strutture.h"

namespace vantor {
class TDXFReaderD;
}

namespace checkdata {

// Where a text goes: style (empty: the drawing's default), layer, angle in
// degrees counter-clockwise, height before scaling, insertion point.
struct TPostoTestoBalcone {
    std::string Stile, Layer;
    double Angolo = 0, Altezza = 10, X = 0, Y = 0;
};

// A dimension: kind (2: its text moved back by half the offset), text
// (empty: the distance of the points rounded to a whole number), offset of
// the dimension line before scaling (to the left of P1 -> P2), end points.
struct TPostoQuotaBalcone {
    int Tipo = 0;
    std::string Testo;
    double Distanza = 0;
    vantor::TPointD P1, P2;
};

// The labels of a numbered outline: per point a value (0 or less: none),
// its offset from the outline's first point and its angle; an optional
// closing text with its offset and angle.
struct TNumerazioneBalcone {
    std::vector<int> Valori;
    std::vector<vantor::TPointD> Scarti;
    std::vector<double> Angoli;
    std::string TestoFinale;
    vantor::TPointD ScartoFinale;
    double AngoloFinale = 0;
    std::string LayerTesti;
};

// The support beam under a balcony: its element index (0 or less: a cut
// is drawn at its foot, not an edge), the slab's top and bottom lines, the
// support point P (on the slab's top line, the beam's axis through it), the
// beam's width w and the slab's thickness s; when the drawing draws real
// beams, their depth as the section type gives it (`TraviReali`).
struct TAppoggioBalcone {
    int IndiceTrave = 0;
    vantor::TPointD SupA, SupB, InfA, InfB;
    vantor::TPointD P;
    double Larghezza = 0, Spessore = 0;
    bool TraviReali = false;
    double AltezzaTrave = 0;
};

// The depth the support beam is drawn with: t = s / cos(α) + |sin(α)| w / 2
// (α the steeper of the slab's two lines, the second term only with w > 0),
// the slab's thickness measured plumb at the beam plus the rise across its
// half width; with real beams the larger of the beam's own depth and t,
// otherwise t + 20.
double AltezzaAppoggioBalcone(const TAppoggioBalcone& a);

// The six points of the break mark across the cut from A to B: with xm, ym
// the middle, g = |xA − xB| / 5 and e = min(20, g): (xA − g, yA),
// (xA + g, ym), (xA + 2g, ym + e), (xA + 3g, ym − e), (xA + 4g, ym),
// (xB + g, yB).
std::vector<vantor::TPointD> PuntiSegnoInterruzione(vantor::TPointD A, vantor::TPointD B);

// The slab's section of a balcony: its top line from A (the support's
// side) to B (the tip, to the right of A), a support beam at A and/or at B
// (its width; the slab then runs over it to its outer face and its bottom
// stops at its inner face), the slab's thickness at A and at B (measured
// square to the top line) and the allowances before the first joist at
// each end.
struct TSolettaBalcone {
    vantor::TPointD A, B;
    bool AppoggioA = false, AppoggioB = false;
    double SpessoreA = 0, SpessoreB = 0;
    double LarghezzaA = 0, LarghezzaB = 0;
    double RientroA = 0, RientroB = 0;
};

// What the section is drawn with: the trimmed top and bottom lines; the
// end faces at the supports (from the top corner down to the bottom line
// met at the outer face); the clear length c = |AB| − the half widths of
// the supports − the two allowances, in n + 1 intervals with n = trunc(c /
// 500), each c / (n + 1) long (one interval and no step when n < 1); the
// joists' width of the floor type (below 0: a floor type without joists
// drawn here).
struct TGeometriaSolettaBalcone {
    vantor::TPointD SupA, SupB, InfA, InfB;
    bool FacciaA = false, FacciaB = false;
    vantor::TPointD FacciaAInf, FacciaBInf;
    double Luce = 0;
    int Intervalli = 0;
    double Passo = 0;
    double LarghezzaTravetto = -1;
};
// The joists' width the floor type keeps (cm): cast joists and blocks (0)
// and precast joists (1) their own, lattice girders (4) the rib width per
// girder, prestressed joists (12) the joist's; −1 for any other type.
double LarghezzaTravettoBalcone(const nubrel::TTipoSolaio& t);
TGeometriaSolettaBalcone GeometriaSolettaBalcone(const TSolettaBalcone& s, const nubrel::TTipoSolaio& t);

class TPrimitiveBalcone {
public:
    // The layers of outlines and of dimensions of the balcony drawing.
    TPrimitiveBalcone(vantor::TDXFReaderD& d, double scala, std::string layerContorni, std::string layerQuote);

    // Nothing for an empty text; the alignment is two letters ("CC", "LC").
    void Testo(const std::string& blocco, const std::string& testo, const std::string& allineamento,
               const TPostoTestoBalcone& p);
    void Quota(const std::string& blocco, TPostoQuotaBalcone q, const std::string& layer);
    void Linea(const std::string& blocco, const std::string& layer, vantor::TPointD a, vantor::TPointD b);
    void LineaT(const std::string& blocco, const std::string& layer, vantor::TPointD a, vantor::TPointD b);
    void LineaP(const std::string& blocco, const std::string& layer, vantor::TPointD a, vantor::TPointD b);
    void Poli(const std::string& blocco, const std::vector<vantor::TPointD>& punti, const std::string& layer,
              int hatch = 0, bool chiusa = false);

    // The outline as one polyline, then each label above 0 centred ("CC",
    // style "STANDARD2", height 10) at the first point plus its offset,
    // then the closing text the same way.
    void ContornoNumerato(const std::string& blocco, const std::vector<vantor::TPointD>& punti,
                          const TNumerazioneBalcone& n, const std::string& layer);
    void SegnoInterruzione(const std::string& blocco, vantor::TPointD A, vantor::TPointD B);
    // The support beam's two faces from the slab's bottom line down to
    // yP − depth, its foot (an edge, or a cut for index 0 or less) and the
    // dimension of its width 5 below it (offset 10, measured text). Returns
    // the depth drawn.
    double TraveAppoggio(const std::string& blocco, const TAppoggioBalcone& a);
    // The slab's section: the top and bottom lines and the end faces at
    // the supports (a free tip closed by its own face); for a floor type
    // with joists, the allowances dimensioned at both ends (offset 15) and
    // along each interval the joists' band on the bottom, as deep as the
    // joists are wide (at most the slab): precast and prestressed joists
    // (1, 12) its hatched outline, lattice girders (4) its three lines and
    // hatch lines at 45° spaced depth × √2; an interval shorter than the
    // step (a span under 500) closed by four lines at its quarters and its
    // length dimensioned. Returns the geometry drawn.
    TGeometriaSolettaBalcone SezioneSoletta(const std::string& blocco, const TSolettaBalcone& s,
                                            const nubrel::TTipoSolaio& tipo);

private:
    void NelBlocco(const std::string& blocco, int indice);
    vantor::TDXFReaderD& d_;
    double scala_;
    std::string contorni_, quote_;
};

} // namespace checkdata
