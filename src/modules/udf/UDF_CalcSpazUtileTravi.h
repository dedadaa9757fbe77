#pragma once
// The plan geometry of the usable base plate on a concrete support: the
// support's outline in the plan frame of the supported member (a plinth's
// shape, a concrete column's rectangle, or the strips of the concrete beams
// meeting at the node), and the growth of a rectangular plate centred on
// the node until it no longer fits. Integer polygons in millimetres.
//
// The fit test follows the rules of integer polygon regions: a plate fits
// when its overlap with the outline is one axis-aligned rectangle and every
// corner lies in the outline, a point on the outline's edge of largest x or
// of largest y lying outside (a point is in when the unit square it starts
// has its centre inside).
#include <cstdint>
#include <vector>

namespace ClipperLib {
struct IntPoint;
}

namespace udf {

struct TPuntoMM {
    int64_t X = 0, Y = 0;
    bool operator==(const TPuntoMM&) const = default;
};
using TPointTrave = std::vector<TPuntoMM>;

class TSpazioUtile {
public:
    // Centre (cm) and plan frame angle (degrees); the strips are emptied.
    void InizializzaCentro(float X, float Y, float Ang);
    // Turns a point about the centre by A (radians), clockwise with y up.
    void RuotaPunto(float& X, float& Y, float A) const;
    void RuotaPuntoIntero(int64_t& X, int64_t& Y, float A) const;
    // A strip of width B along the member from (Xi, Yi) to (Xf, Yf), cm.
    void AggiungiTrave(int Tipo, float B, float H, float Xi, float Yi, float Xf, float Yf);
    // A copy of strip Ind (1-based) with its far end turned by half a turn.
    void AggiungiTraveOpposta(int Ind);
    // The outline of the strips: their union about the node.
    void CostruisciContornoTravi();
    void ContornoRettangolo(float Dx, float Dy);
    void ContornoPoligono(int N, float R);
    void CreaPiastra(float Dx, float Dy);
    // Grows the plate (half sizes, mm); true when the final plate fits.
    bool CalcolaPiastraMassima(float& Dx, float& Dy);
    // 0 no overlap, 1 one rectangle (and, with the corner test, the whole
    // plate in the outline), 2 otherwise.
    int VerificaPiastra(bool ControllaVertici, float Dx, float Dy);
    // Rectangles of a region given as polygons: 0 empty, 1 one rectangle
    // along the axes, 2 for any other shape.
    static int NumeroRettangoliRegione(const std::vector<std::vector<ClipperLib::IntPoint>>& regione);

    float Cx = 0, Cy = 0; // mm
    float Angolo = 0;     // radians
    struct TStriscia {
        int Tipo = 0;
        float B = 0, H = 0; // mm
        float Xi = 0, Yi = 0, Xf = 0, Yf = 0;
    };
    std::vector<TStriscia> Strisce;
    TPointTrave Contorno;
    TPointTrave Piastra;
};

} // namespace udf
