#pragma once
// Bitmaps and the drawing interface behind them. Engine code draws report
// pictures and drawing previews through IRasterizzatore; the program installs
// an implementation on the GUI toolkit, tests install a recording one.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace vantor {

// An RGB bitmap, top row first; pixels are TColor values (0x00BBGGRR).
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int larghezza, int altezza, TColor sfondo = clWhite);

    int Width() const { return larghezza_; }
    int Height() const { return altezza_; }
    TColor Pixel(int x, int y) const;           // ERangeError outside
    void SetPixel(int x, int y, TColor colore); // ERangeError outside

    // PNG (8-bit RGB) of the bitmap.
    std::vector<uint8_t> Png() const;
    // Windows BMP, 24 bits, bottom-up rows.
    std::vector<uint8_t> Bmp() const;
    void SalvaBmp(const std::filesystem::path& file) const;

private:
    int larghezza_ = 0;
    int altezza_ = 0;
    std::vector<TColor> pixel_;
};

// Drawing calls a picture is made of. Coordinates are pixels, y downward;
// angles are degrees counter-clockwise as seen on the picture.
class IRasterizzatore {
public:
    virtual ~IRasterizzatore() = default;
    virtual void Inizia(int larghezza, int altezza, TColor sfondo) = 0;
    virtual void Penna(TColor colore, double spessore) = 0;
    virtual void Linea(double x1, double y1, double x2, double y2) = 0;
    virtual void Polilinea(const std::vector<TPointD>& punti, bool chiusa) = 0;
    virtual void Riempi(const std::vector<TPointD>& punti, TColor colore) = 0;
    virtual void Arco(double cx, double cy, double raggio, double angoloIniziale,
                      double angoloFinale) = 0;
    virtual void Testo(double x, double y, const std::string& testo, double altezza,
                       double angolo, TColor colore) = 0;
    virtual TBitmap Termina() = 0;
};

// The program installs its rasteriser factory at start.
using TFabbricaRasterizzatore = std::function<std::unique_ptr<IRasterizzatore>()>;
void InstallaRasterizzatore(TFabbricaRasterizzatore fabbrica);
// EMovra("Nessun dispositivo di disegno disponibile") when none is installed.
std::unique_ptr<IRasterizzatore> CreaRasterizzatore();

// CRC-32 (PNG, ZIP polynomial) and Adler-32 (zlib) of a byte block.
uint32_t Crc32(const uint8_t* dati, std::size_t n, uint32_t crc = 0);
uint32_t Adler32(const uint8_t* dati, std::size_t n);

} // namespace vantor
