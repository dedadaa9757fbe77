// Outlines and bar layouts of the check sections of the reinforcement design.
#include "platform/quarnet/Uverificheslu2_disparm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarnet {

namespace {

void PoligonoUnicoDisparm(TSezioneNew& sez, const vantor::TVetPointS& v)
{
    sez.Poligoni.clear();
    TPoligonoSezione p;
    p.TipoPoligono = PoligonoPieno;
    p.Vertici = v;
    sez.Poligoni.push_back(std::move(p));
}

void AggiungiFerroDisparm(TSezioneNew& sez, double x, double y, uint8_t diam, float diamArea)
{
    sez.Ferri.push_back({static_cast<float>(x), static_cast<float>(y), diam, diamArea});
}

} // namespace

bool DisponiVerticiSezioneGen(char forma, float b, float h, float raggio, float sbSupSx, float sbSupDx,
                              float sbInfSx, float sbInfDx, float hSup, float hMed, float hInf, TSezioneNew& sez)
{
    vantor::TVetPointS v;
    switch (forma) {
    case 'R': {
        if (!(b > 0 && h > 0))
            return false;
        v = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
        break;
    }
    case 'C':
        if (!(raggio > 0))
            return false;
        DisponiVertPilCirc(2 * raggio, LatiPoligonoCircolare, sez);
        return true;
    case 'T':
    case 'F': {
        // Built as a tee with the flange on top, then mirrored for 'F'.
        const float H = hSup + hMed, W = sbSupSx + b + sbSupDx;
        if (!(b > 0 && H > 0))
            return false;
        const float x0 = -W / 2, y0 = -H / 2;
        v = {{x0 + sbSupSx, y0},           {x0 + sbSupSx + b, y0},  {x0 + sbSupSx + b, y0 + hMed},
             {x0 + W, y0 + hMed},          {x0 + W, y0 + H},        {x0, y0 + H},
             {x0, y0 + hMed},              {x0 + sbSupSx, y0 + hMed}};
        if (forma == 'F') {
            // Half a turn about the middle of the bounding box.
            for (auto& p : v) {
                p.X = -p.X;
                p.Y = -p.Y;
            }
        }
        break;
    }
    case 'I': {
        const float H = hSup + hMed + hInf;
        const float sx = std::max(sbSupSx, sbInfSx), W = sx + b + std::max(sbSupDx, sbInfDx);
        if (!(b > 0 && H > 0))
            return false;
        const float xw = -W / 2 + sx, y0 = -H / 2;
        v = {{xw - sbInfSx, y0},
             {xw + b + sbInfDx, y0},
             {xw + b + sbInfDx, y0 + hInf},
             {xw + b, y0 + hInf},
             {xw + b, y0 + hInf + hMed},
             {xw + b + sbSupDx, y0 + hInf + hMed},
             {xw + b + sbSupDx, y0 + H},
             {xw - sbSupSx, y0 + H},
             {xw - sbSupSx, y0 + hInf + hMed},
             {xw, y0 + hInf + hMed},
             {xw, y0 + hInf},
             {xw - sbInfSx, y0 + hInf}};
        break;
    }
    case '+': {
        const float H = hSup + hMed + hInf, W = sbSupSx + b + sbSupDx;
        if (!(b > 0 && H > 0))
            return false;
        const float xw = -W / 2 + sbSupSx, y0 = -H / 2, ya = y0 + hInf, yb = ya + hMed;
        v = {{xw, y0},         {xw + b, y0},           {xw + b, ya}, {xw + b + sbSupDx, ya},
             {xw + b + sbSupDx, yb}, {xw + b, yb},     {xw + b, y0 + H}, {xw, y0 + H},
             {xw, yb},         {xw - sbSupSx, yb},     {xw - sbSupSx, ya}, {xw, ya}};
        break;
    }
    default:
        return false;
    }
    PoligonoUnicoDisparm(sez, v);
    return true;
}

void DisponiVertPilCirc(float diametro, int nLati, TSezioneNew& sez)
{
    vantor::TVetPointS v;
    const double r = diametro / 2.0;
    for (int i = 0; i < nLati; ++i) {
        const double t = 2.0 * std::numbers::pi * i / nLati;
        v.push_back({static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t))});
    }
    PoligonoUnicoDisparm(sez, v);
}

uint8_t DisponiArmPilCirc(float diamEquivalente, uint8_t diam, float diametro, float z, int n, TSezioneNew& sez)
{
    sez.Ferri.clear();
    if (n < 1 || n > MaxFerriSezione - 1)
        return 1;
    const double R = diametro / 2.0 - z;
    if (!(R > 0))
        return 2;
    for (int i = 0; i < n; ++i) {
        const double t = std::numbers::pi / 2 + 2.0 * std::numbers::pi * i / n;
        AggiungiFerroDisparm(sez, R * std::cos(t), R * std::sin(t), diam, diamEquivalente);
    }
    return 0;
}

float DisponiArmPilRett(float b, float h, float z, uint8_t diamSpigoli, int nLato1, uint8_t diamLato1, int nLato2,
                        uint8_t diamLato2, TSezioneNew& sez)
{
    sez.Ferri.clear();
    const double xa = b / 2.0 - z, ya = h / 2.0 - z;
    double area = 0;
    auto aggiungi = [&](double x, double y, uint8_t d) {
        AggiungiFerroDisparm(sez, x, y, d, d);
        area += std::numbers::pi * (d / 20.0) * (d / 20.0);
    };
    for (double y : {-ya, ya})
        for (double x : {-xa, xa})
            aggiungi(x, y, diamSpigoli);
    for (int i = 1; i <= nLato1; ++i) {
        const double x = -xa + 2.0 * xa * i / (nLato1 + 1);
        aggiungi(x, -ya, diamLato1);
        aggiungi(x, ya, diamLato1);
    }
    for (int i = 1; i <= nLato2; ++i) {
        const double y = -ya + 2.0 * ya * i / (nLato2 + 1);
        aggiungi(-xa, y, diamLato2);
        aggiungi(xa, y, diamLato2);
    }
    return static_cast<float>(area);
}

} // namespace quarnet
