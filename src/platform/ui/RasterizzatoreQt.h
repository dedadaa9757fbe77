#pragma once
// The program's rasteriser: draws on a QImage with QPainter (works offscreen).
#include <QImage>
#include <memory>

#include "platform/vantor/Grafica.h"

namespace vantor {

class RasterizzatoreQt : public IRasterizzatore {
public:
    RasterizzatoreQt();
    ~RasterizzatoreQt() override;
    RasterizzatoreQt(const RasterizzatoreQt&) = delete;
    RasterizzatoreQt& operator=(const RasterizzatoreQt&) = delete;

    void Inizia(int larghezza, int altezza, TColor sfondo) override;
    void Penna(TColor colore, double spessore) override;
    void Linea(double x1, double y1, double x2, double y2) override;
    void Polilinea(const std::vector<TPointD>& punti, bool chiusa) override;
    void Riempi(const std::vector<TPointD>& punti, TColor colore) override;
    void Arco(double cx, double cy, double raggio, double angoloIniziale, double angoloFinale) override;
    void Testo(double x, double y, const std::string& testo, double altezza, double angolo, TColor colore) override;
    TBitmap Termina() override;

private:
    struct Dati;
    std::unique_ptr<Dati> d_;
};

// A bitmap the engine drew, as a picture a window can show or print.
QImage ImmagineDaBitmap(const TBitmap& b);

// Installs the Qt rasteriser as the one engine code creates.
void InstallaRasterizzatoreQt();

} // namespace vantor
