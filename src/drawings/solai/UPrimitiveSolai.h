#pragma once
// The entity writer of the floor drawings (the strip scheme and the detail
// box of a floor type): line, axis line, polyline, circle, text and
// dimension on either back-end, each optionally made a member of a named
// block (so a whole scheme goes onto a plan as one insert), every
// coordinate and size multiplied by the writer's scale factor. The factor
// is applied alike on both back-ends, so a scheme has the same size on
// either; a writer without a back-end draws nothing.
#include <span>
#include <string>

#include "platform/vantor/Strutture.h"

namespace vantor {
class TDXFReaderD;
}
namespace kestra {
class TDXFReaderD_vd;
}

namespace drawings::solai {

class TPrimitiveSolai {
public:
    // One of the two back-ends (or none: nothing is drawn).
    TPrimitiveSolai(vantor::TDXFReaderD* gr, kestra::TDXFReaderD_vd* vd, float scala = 1.0f)
        : gr_(gr), vd_(gr ? nullptr : vd), s_(scala)
    {
    }
    explicit TPrimitiveSolai(vantor::TDXFReaderD& d, float scala = 1.0f) : TPrimitiveSolai(&d, nullptr, scala) {}
    explicit TPrimitiveSolai(kestra::TDXFReaderD_vd& d, float scala = 1.0f) : TPrimitiveSolai(nullptr, &d, scala) {}
    void ImpostaScalaDisegnoSolai(float scala) { s_ = scala; }
    float Scala() const { return s_; }

    // Every primitive: `blocco` empty = the drawing only, else also (and
    // only) the block of that name, created beforehand with CreaBlocco.
    void LineaSolaioDxf(const std::string& blocco, const std::string& layer, float x1, float y1, float x2, float y2);
    void LineaTSolaioDxf(const std::string& blocco, const std::string& layer, float x1, float y1, float x2, float y2);
    void PoliSolaioDxf(const std::string& blocco, std::span<const vantor::TPointS> punti, bool chiusa,
              const std::string& layer, int hatch, float larghezza = 0.0f);
    void CerchioSolaioDxf(const std::string& blocco, const std::string& layer, float x, float y, float r);
    // Height h times the size factor f; rotation in degrees counter-clockwise.
    void TestoSolaioDxf(const std::string& blocco, const std::string& testo, float f, float x, float y,
               const std::string& allineamento, float h, float rotazione, const std::string& layer,
               const std::string& stile = {});
    // Aligned dimension from P1 to P2, its line `offset`·f to the left of
    // P1 -> P2; text height h·f (0: three times the drawing's default), arrow
    // r·f; an empty text writes the length rounded to a whole number. A
    // detail drawn `k` times larger than the drawing's centimetres gives
    // `lunghezza` 1/k: the dimension reads the real length (its DIMLFAC).
    void QuotaSolaioDxf(const std::string& blocco, float f, float x1, float y1, float x2, float y2, float h,
               const std::string& layer, float offset, const std::string& testo, float r, double lunghezza = 1.0);

    void CreaBlocco(const std::string& nome, const std::string& layer);
    // The block inserted at (x, y), rotation 0, scale 1; with `angolo` and
    // `numero` the insert keeps them as its extended data (application
    // "MOVRA": "AngoloSolaio", 1040, degrees; "NumeroSolaio", 1070), for the
    // plan that turns and finds the scheme.
    void InserisciBlocco(const std::string& nome, float x, float y, const std::string& layer);
    void InserisciBlocco(const std::string& nome, float x, float y, const std::string& layer, double angolo,
                         int numero);
    // A block name free in the drawing: `base`, else base + "_1", "_2", ...
    std::string NomeBloccoLibero(const std::string& base) const;

private:
    vantor::TDXFReaderD* Modello() const;
    int Conta() const;
    void InBlocco(const std::string& blocco, int prima);
    vantor::TDXFReaderD* gr_ = nullptr;
    kestra::TDXFReaderD_vd* vd_ = nullptr;
    float s_ = 1.0f;
};

// A length as the floor drawings write it: rounded to the nearest unit.
std::string Intero(double v);

} // namespace drawings::solai
