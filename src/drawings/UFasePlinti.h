#pragma once
// The plinth phase of the drawing window: the plinth of the chosen
// ".Plinti" record drawn through the foundation sheets onto the window's
// drawing, and the export writer's destination over the drawing
// vocabulary's entity writer.
#include "drawings/UGraficizzazioneEntita.h"
#include "drawings/fondazioni/Modexp_dxfreader.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings {

// The export writer's entities written onto a drawing through the
// vocabulary's writer (either back-end), with their colours.
class TDestinazioneControlloDxf : public fondazioni::TDestinazioneDxf {
public:
    TDestinazioneControlloDxf(TContestoDisegno& ctx, const TControlloDxf& c) : ctx_(ctx), c_(c) {}
    void Layer(const std::string& nome, int colore, float peso) override;
    void StileQuota(const std::string& nome, float altezzaTesto, float freccia, float distanza) override;
    void Linea(float x1, float y1, float x2, float y2, const std::string& layer, int colore) override;
    void LineaT(float x1, float y1, float x2, float y2, float scala, const std::string& layer, int colore) override;
    void Poly(std::span<const TPointS> punti, bool chiusa, const std::string& layer, int colore) override;
    void Cerchio(float x, float y, float raggio, const std::string& layer, int colore) override;
    void Testo(float x, float y, const std::string& testo, const std::string& allineamento, float altezza,
               float angolo, const std::string& layer, int colore) override;
    void Quota(float x1, float y1, float x2, float y2, float offset, const std::string& testo, float altezzaTesto,
               const std::string& layer, int colore) override;
    void FattoreUltimaQuota(double f) override;
    bool VectorDraw() const override { return c_.Vd() != nullptr; }

private:
    int Conta() const;
    void Colora(int da, int colore);
    TContestoDisegno& ctx_;
    TControlloDxf c_;
};

// The model whose plinth types and materials fill the sheets' materials
// table (none: the table shows no class and "Utente").
void ImpostaModelloDisegnoPlinti(const nubrel::TInputMovra* modello);
// Registers the plinth and pile phases (also done at start; calling again is harmless).
void RegistraFasePlinti();

} // namespace drawings
