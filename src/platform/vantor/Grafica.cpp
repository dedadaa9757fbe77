#include "platform/vantor/Grafica.h"

#include <algorithm>
#include <array>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace vantor {

namespace {

TFabbricaRasterizzatore& Fabbrica()
{
    static TFabbricaRasterizzatore f;
    return f;
}

void Be32(std::vector<uint8_t>& v, uint32_t x)
{
    v.push_back(uint8_t(x >> 24));
    v.push_back(uint8_t(x >> 16));
    v.push_back(uint8_t(x >> 8));
    v.push_back(uint8_t(x));
}

void Le32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}

void Le16(std::vector<uint8_t>& v, uint16_t x)
{
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

void Chunk(std::vector<uint8_t>& png, const char* tipo, const std::vector<uint8_t>& dati)
{
    Be32(png, static_cast<uint32_t>(dati.size()));
    std::size_t inizio = png.size();
    png.insert(png.end(), tipo, tipo + 4);
    png.insert(png.end(), dati.begin(), dati.end());
    Be32(png, Crc32(png.data() + inizio, png.size() - inizio));
}

} // namespace

uint32_t Crc32(const uint8_t* dati, std::size_t n, uint32_t crc)
{
    static const std::array<uint32_t, 256> tabella = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = tabella[(crc ^ dati[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t Adler32(const uint8_t* dati, std::size_t n)
{
    uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < n; ++i) {
        a = (a + dati[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

TBitmap::TBitmap(int larghezza, int altezza, TColor sfondo)
{
    if (larghezza < 0 || altezza < 0 || (larghezza > 0 && altezza > 100000000 / larghezza))
        throw ERangeError("dimensioni della bitmap");
    larghezza_ = larghezza;
    altezza_ = altezza;
    pixel_.assign(static_cast<std::size_t>(larghezza) * altezza, sfondo);
}

TColor TBitmap::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= larghezza_ || y >= altezza_) throw ERangeError("pixel della bitmap");
    return pixel_[static_cast<std::size_t>(y) * larghezza_ + x];
}

void TBitmap::SetPixel(int x, int y, TColor colore)
{
    if (x < 0 || y < 0 || x >= larghezza_ || y >= altezza_) throw ERangeError("pixel della bitmap");
    pixel_[static_cast<std::size_t>(y) * larghezza_ + x] = colore;
}

std::vector<uint8_t> TBitmap::Png() const
{
    // Raw scanlines (filter 0) in stored deflate blocks: no compression
    // library needed, and every PNG reader takes it.
    std::vector<uint8_t> grezzo;
    grezzo.reserve(static_cast<std::size_t>(altezza_) * (1 + 3 * larghezza_));
    for (int y = 0; y < altezza_; ++y) {
        grezzo.push_back(0);
        for (int x = 0; x < larghezza_; ++x) {
            TColor c = pixel_[static_cast<std::size_t>(y) * larghezza_ + x];
            grezzo.push_back(uint8_t(c & 0xFF));
            grezzo.push_back(uint8_t((c >> 8) & 0xFF));
            grezzo.push_back(uint8_t((c >> 16) & 0xFF));
        }
    }
    std::vector<uint8_t> z{0x78, 0x01};
    std::size_t pos = 0;
    do {
        std::size_t n = std::min<std::size_t>(65535, grezzo.size() - pos);
        bool ultimo = pos + n == grezzo.size();
        z.push_back(ultimo ? 1 : 0);
        Le16(z, uint16_t(n));
        Le16(z, uint16_t(~n));
        z.insert(z.end(), grezzo.begin() + pos, grezzo.begin() + pos + n);
        pos += n;
    } while (pos < grezzo.size());
    Be32(z, Adler32(grezzo.data(), grezzo.size()));

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> ihdr;
    Be32(ihdr, uint32_t(larghezza_));
    Be32(ihdr, uint32_t(altezza_));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

std::vector<uint8_t> TBitmap::Bmp() const
{
    const uint32_t riga = (uint32_t(larghezza_) * 3 + 3) & ~3u;
    const uint32_t dati = riga * uint32_t(altezza_);
    std::vector<uint8_t> b{'B', 'M'};
    Le32(b, 54 + dati);
    Le32(b, 0);
    Le32(b, 54);
    Le32(b, 40);
    Le32(b, uint32_t(larghezza_));
    Le32(b, uint32_t(altezza_));
    Le16(b, 1);
    Le16(b, 24);
    Le32(b, 0);
    Le32(b, dati);
    Le32(b, 3780); // 96 dpi
    Le32(b, 3780);
    Le32(b, 0);
    Le32(b, 0);
    for (int y = altezza_ - 1; y >= 0; --y) {
        std::size_t inizio = b.size();
        for (int x = 0; x < larghezza_; ++x) {
            TColor c = pixel_[static_cast<std::size_t>(y) * larghezza_ + x];
            b.push_back(uint8_t((c >> 16) & 0xFF));
            b.push_back(uint8_t((c >> 8) & 0xFF));
            b.push_back(uint8_t(c & 0xFF));
        }
        b.resize(inizio + riga, 0);
    }
    return b;
}

void TBitmap::SalvaBmp(const std::filesystem::path& file) const
{
    auto b = Bmp();
    SalvaFileSicuro(file, b.data(), b.size());
}

void InstallaRasterizzatore(TFabbricaRasterizzatore fabbrica)
{
    Fabbrica() = std::move(fabbrica);
}

std::unique_ptr<IRasterizzatore> CreaRasterizzatore()
{
    if (!Fabbrica()) throw EMovra("Nessun dispositivo di disegno disponibile");
    return Fabbrica()();
}

} // namespace vantor
