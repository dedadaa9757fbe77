#include "checkdata/preparation/UMuraturaTamponamento.h"

#include <algorithm>
#include <cmath>

#include "platform/nubrel/Inputmovra_deftipi.h"

namespace checkdata {

namespace {
double Arr2MurTamp(double v) { return std::round(v * 100.0) / 100.0; }
} // namespace

double ResistenzaCompressioneMuraturaTabella(int tipoElemento, float& fbk, int classeMalta)
{
    static const double righe[9][5] = {
        {20, 12, 12, 12, 12},   {30, 20, 22, 22, 22},   {50, 30, 33, 34, 35},
        {75, 35, 41, 45, 50},   {100, 41, 47, 53, 62},  {150, 51, 60, 67, 82},
        {200, 61, 70, 80, 97},  {300, 72, 86, 100, 120}, {400, -1, 104, 120, 143},
    };
    const int c = std::clamp(classeMalta >= 5 ? 4 : classeMalta, 1, 4);
    double tab[9][5];
    std::copy(&righe[0][0], &righe[0][0] + 45, &tab[0][0]);
    int primaRiga = 0;
    if (tipoElemento == 2)
        for (int k = 1; k <= 4; ++k)
            tab[0][k] = 10;
    else if (tipoElemento != 1)
        primaRiga = 1;
    if (!(fbk >= tab[primaRiga][0]))
        fbk = static_cast<float>(tab[primaRiga][0]);
    // Class 1 has no row 400: its last value (row 300) holds beyond.
    const int ultimaRiga = c == 1 ? 7 : 8;
    double fk = tab[ultimaRiga][c];
    for (int i = primaRiga + 1; i <= ultimaRiga; ++i)
        if (Arr2MurTamp(tab[i][0]) > Arr2MurTamp(fbk)) {
            const double f0 = tab[i - 1][0], f1 = tab[i][0];
            fk = tab[i - 1][c] + (tab[i][c] - tab[i - 1][c]) * (fbk - f0) / (f1 - f0);
            break;
        }
    return fk;
}

float FbkTipoTamponamento(const nubrel::TTipoTamponamento& t)
{
    return t.ResistenzaBlocchiUsata();
}

int OrigineFbkTipoTamponamento(const nubrel::TTipoTamponamento& t)
{
    if (t.ResistenzaBlocchi > 0)
        return 0;
    return t.ResistenzaBlocchiUsata() > 0 ? 1 : 2;
}

double SpessoreConnessoTipoTamponamento(const nubrel::TTipoTamponamento& t)
{
    if (t.Strati.empty())
        return t.Spessore;
    double s = 0;
    for (const auto& x : t.Strati)
        if (x.Connesso != 0)
            s += x.Spessore;
    return s;
}

double FkTipoTamponamento(const nubrel::TTipoTamponamento& t)
{
    float fbk = FbkTipoTamponamento(t);
    return ResistenzaCompressioneMuraturaTabella(1, fbk, t.ClasseMalta);
}

} // namespace checkdata
