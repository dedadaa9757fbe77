#include "platform/nubrel/VisSpettri.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace nubrel {

namespace {

constexpr double kTmax = 4.0;               // s
constexpr int kSx = 52, kDx = 12, kSu = 30; // margins (pixels)
constexpr int kGiu = 88;                    // axis labels and legend

vantor::TColor ColoreCurva(int c)
{
    switch (c) {
    case 1: return 0x0000C0;   // red (BGR)
    case 2: return 0xC00000;   // blue
    case 3: return 0x000000;   // black
    case 4: return 0xA000A0;   // magenta
    case 5: return 0x008000;   // green
    default: return 0x808080;
    }
}

// A step of 1, 2 or 5 times a power of ten giving four to eight divisions.
double PassoAsse(double massimo)
{
    if (!(massimo > 0))
        return 1;
    const double grezzo = massimo / 5.0;
    const double p = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double k : {1.0, 2.0, 5.0, 10.0})
        if (k * p >= grezzo)
            return k * p;
    return 10 * p;
}

std::string Numero(double v, int decimali)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

} // namespace

std::string TFormVisSpettri::NomeCurva(int c)
{
    switch (c) {
    case 1: return "SLV di progetto";
    case 2: return "SLD";
    case 3: return "SLV elastico";
    case 4: return "SLV isolatori";
    case 5: return "SLO";
    default: return {};
    }
}

double TFormVisSpettri::Ordinata(int c, int direzione, double qDirezione, const std::array<TSpettroSito, 4>& spettri,
                                 double T)
{
    TSpettroSito s;
    switch (c) {
    case 1:
        s = spettri[0];
        s.DiProgetto = true;
        if (direzione != 3)
            s.q = qDirezione > 0 ? qDirezione : s.q;
        break;
    case 2: s = spettri[1]; s.DiProgetto = false; break;
    case 3: s = spettri[0]; s.DiProgetto = false; break;
    case 4:
        s = spettri[0];
        s.DiProgetto = false;
        s.Eta = s.EtaIsolatori;
        break;
    case 5: s = spettri[3]; s.DiProgetto = false; break;
    default: return 0;
    }
    if (!(s.g > 0))
        return 0;
    const double v = direzione == 3 ? s.SaVert(T) : s.Sa(T);
    return v / s.g * 9.81;
}

void TFormVisSpettri::VisualizzaBitmap(vantor::IRasterizzatore& r, int direzione, double qDirezione,
                                       const std::array<TSpettroSito, 4>& spettri, const std::filesystem::path& file,
                                       const TCurveSpettri& curve) const
{
    constexpr int W = Larghezza, H = Altezza;
    const double x0 = kSx, x1 = W - kDx, y0 = H - kGiu, y1 = kSu;
    // Sampled every 0.01 s: the corner periods show as corners.
    std::vector<double> periodi;
    for (int i = 0; i <= 400; ++i)
        periodi.push_back(kTmax * i / 400.0);
    double massimo = 0;
    for (int c : curve)
        for (double T : periodi)
            massimo = std::max(massimo, Ordinata(c, direzione, qDirezione, spettri, T));
    const double passoY = PassoAsse(massimo);
    const double ymax = std::max(passoY, std::ceil(massimo / passoY) * passoY);
    auto X = [&](double T) { return x0 + (x1 - x0) * T / kTmax; };
    auto Y = [&](double a) { return y0 - (y0 - y1) * a / ymax; };

    r.Inizia(W, H, vantor::clWhite);
    const char* titoli[] = {"", "Spettri orizzontali - direzione X", "Spettri orizzontali - direzione Y",
                            "Spettri verticali"};
    r.Testo(x0, 4, titoli[direzione >= 1 && direzione <= 3 ? direzione : 0], 10, 0, vantor::clBlack);

    // Grid, then the axes over it.
    r.Penna(0xD8D8D8, 1);
    for (double T = 0.5; T < kTmax + 1e-9; T += 0.5)
        r.Linea(X(T), y0, X(T), y1);
    for (double a = passoY; a < ymax + 1e-9; a += passoY)
        r.Linea(x0, Y(a), x1, Y(a));
    r.Penna(vantor::clBlack, 1);
    r.Linea(x0, y0, x1, y0);
    r.Linea(x0, y0, x0, y1);
    for (double T = 0; T < kTmax + 1e-9; T += 1.0)
        r.Testo(X(T) - 4, y0 + 5, Numero(T, 0), 8, 0, vantor::clBlack);
    const int decimali = passoY >= 1 ? 0 : passoY >= 0.1 ? 1 : 2;
    for (double a = 0; a < ymax + 1e-9; a += passoY) {
        const std::string t = Numero(a, decimali);
        r.Testo(x0 - 8 - 6.0 * static_cast<double>(t.size()), Y(a) - 4, t, 8, 0, vantor::clBlack);
    }
    r.Testo(x1 - 30, y0 + 18, "T [s]", 8, 0, vantor::clBlack);
    r.Testo(4, y1 - 12, "Sa [m/s²]", 8, 0, vantor::clBlack);

    // Curves, and their legend under the axis.
    int riga = 0;
    for (int c : curve) {
        std::vector<vantor::TPointD> punti;
        for (double T : periodi)
            punti.push_back({X(T), Y(Ordinata(c, direzione, qDirezione, spettri, T))});
        r.Penna(ColoreCurva(c), 2);
        r.Polilinea(punti, false);
        const double ly = y0 + 34 + 14.0 * (riga % 3), lx = x0 + 150.0 * (riga / 3);
        r.Linea(lx, ly + 4, lx + 22, ly + 4);
        std::string nome = NomeCurva(c);
        if (c == 1 && direzione != 3 && qDirezione > 0)
            nome += " (q = " + Numero(qDirezione, 2) + ")";
        r.Testo(lx + 28, ly, nome, 8, 0, vantor::clBlack);
        ++riga;
    }
    r.Termina().SalvaBmp(file);
}

} // namespace nubrel
