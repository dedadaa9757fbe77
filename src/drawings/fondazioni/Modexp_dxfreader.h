#pragma once
// The export writer the plinth and pile sheets draw through: a thin layer
// that hands every entity to the drawing it is opened on (the drawing
// window's control, through the drawing vocabulary's writer). A writer that
// was never opened, or is closed, accepts every call and writes nothing: the
// quantity take-off draws plinths through one only to read their bar lengths.
//
// Units: cm of the drawn element, y upwards; bar diameters mm; a colour is
// an ACI index, -1 the layer's colour.
#include <array>
#include <span>
#include <vector>
#include <string>

#include "platform/vantor/Strutture.h"

namespace drawings::fondazioni {

using vantor::TPointS;

// What a writer is opened on: the drawing that receives the entities.
class TDestinazioneDxf {
public:
    virtual ~TDestinazioneDxf() = default;
    virtual void Layer(const std::string& nome, int colore, float peso) = 0;
    virtual void StileQuota(const std::string& nome, float altezzaTesto, float freccia, float distanza) = 0;
    virtual void Linea(float x1, float y1, float x2, float y2, const std::string& layer, int colore) = 0;
    // A broken (dashed) line.
    virtual void LineaT(float x1, float y1, float x2, float y2, float scala, const std::string& layer, int colore) = 0;
    virtual void Poly(std::span<const TPointS> punti, bool chiusa, const std::string& layer, int colore) = 0;
    virtual void Cerchio(float x, float y, float raggio, const std::string& layer, int colore) = 0;
    // Alignment as the sheets give it ("LD", "CC", "RD", "CU", ...); angle in degrees counter-clockwise.
    virtual void Testo(float x, float y, const std::string& testo, const std::string& allineamento, float altezza,
                       float angolo, const std::string& layer, int colore) = 0;
    // An aligned dimension; `offset` > 0 puts the dimension line right of P1 -> P2.
    virtual void Quota(float x1, float y1, float x2, float y2, float offset, const std::string& testo,
                       float altezzaTesto, const std::string& layer, int colore) = 0;
    // The last dimension reads its measured length times `f` (a detail
    // drawn at another scale than its drawing reads the real length).
    virtual void FattoreUltimaQuota(double f) { (void)f; }
    virtual bool VectorDraw() const = 0;
};

class TModExpDxfReader {
public:
    // Later entities land on `d` until ChiudiFile.
    void ApriFile(TDestinazioneDxf& d)
    {
        d_ = &d;
        figure_.clear();
    }
    void ChiudiFile()
    {
        d_ = nullptr;
        figure_.clear();
    }
    bool Aperto() const { return d_ != nullptr; }

    void AggiungiLayer(const std::string& nome, int colore, const std::string& tipoLinea, float peso);
    void AggiungiDimStyle(const std::string& nome, float altezzaTesto, float freccia, float distanza);
    void EspLinea(float x1, float y1, float x2, float y2, float w1, float w2, const std::string& layer, int colore);
    void EspLineaT(float x1, float y1, float x2, float y2, float scala, const std::string& layer, float w1, float w2,
                   int colore);
    // The first `n` points; `chiusa` 0 open, otherwise closed.
    void EspPoly(int n, std::span<const TPointS> punti, int chiusa, const std::string& layer, int hatch, float w1,
                 float w2, int colore);
    void EspBox(float x1, float y1, float x2, float y2, float w1, float w2, const std::string& layer, int colore);
    void EspCerchio(float cx, float cy, float raggio, const std::string& layer, int colore);
    void EspTesto(float x, float y, const std::string& testo, const std::string& allineamento, float altezza,
                  float altezza2, float angolo, const std::string& layer, int colore);
    // A bar shape through the points with the length of each leg and the
    // label "<nBarre>Ø<diametro> L=<length>", the length being
    // LunghezzaPolilineaPlinto of the points (the one the schedule row takes).
    void EspQuotaF(std::span<const TPointS> punti, int n, float k, float s1, float nBarre, float diametro, float z1,
                   float z2, float altezzaTesto, const std::string& layer, int z3, float s2, float s3, float s4,
                   int colore);
    // An aligned dimension at the signed offset showing `testo`; a, b, c, k1
    // and k2 as the sheets pass them (the dimension style carries the sizes).
    void EspEntQuota(float x1, float y1, float x2, float y2, float offset, float a, float b, float c, int k1, int k2,
                     const std::string& layer, const std::string& testo, int colore);
    // A dimension with its text, at the text height given.
    void EspQuotaStr(float x1, float y1, float x2, float y2, const std::string& testo, int altezzaTesto,
                     const std::string& layer, int z, int colore);
    bool get_eVectorDraw() const { return d_ && d_->VectorDraw(); }

private:
    TDestinazioneDxf* d_ = nullptr;
    // The boxes (x0, y0, x1, y1) of the bar shapes' lengths and labels
    // written so far in the open drawing: a shape's lengths keep clear of
    // the shapes drawn before it (two hoops drawn side by side).
    std::vector<std::array<double, 4>> figure_;
};

// Sum of the distances between consecutive points, rounded to an integer
// (halves to even): the length of a bar drawn through them.
int LunghezzaPolilineaPlinto(std::span<const TPointS> punti);

} // namespace drawings::fondazioni
