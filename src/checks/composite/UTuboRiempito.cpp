#include "checks/composite/UTuboRiempito.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/composite/USezioneComposta.h"
#include "platform/vantor/Errori.h"

namespace checks {

void CalcolaSpessoreCamiciaDefault(uint8_t minimo, uint8_t passo, float q, float lato1, float lato2, float diametro,
                                   float fy, char forma, uint8_t tipoProgetto, uint8_t mantieni, uint8_t& s)
{
    const double dim = forma == 'C' ? diametro : forma == 'R' ? std::max(lato1, lato2) : 0.0;
    if (tipoProgetto > 2)
        return;
    if (tipoProgetto == 1 && mantieni == 1) {
        s = minimo;
        return;
    }
    if (tipoProgetto == 1 && mantieni != 0)
        return;
    if (!(fy > 0) || minimo == 0)
        throw vantor::EMovra("Colonna in tubo riempito: acciaio senza resistenza o spessore minimo nullo");
    const double eps = std::sqrt(235.0 / fy);
    double limite = 0;
    if (tipoProgetto == 1)
        limite = forma == 'C' ? 90 * eps * eps : 52 * eps;
    else if (q < 4)
        limite = forma == 'C' ? 85 * eps * eps : 38 * eps;
    else
        limite = forma == 'C' ? 80 * eps * eps : 24 * eps;
    int t = minimo;
    while (dim / t > limite) {
        if (passo == 0 || t + passo > 255)
            throw vantor::EMovra("Colonna in tubo riempito: nessuno spessore della camicia entro 255 mm rispetta la "
                                 "snellezza di parete");
        t += passo;
    }
    s = static_cast<uint8_t>(t);
}

void CalcolaJtSezioneComposta(char forma, float& jt, float lato1, float lato2, float diametro, float s)
{
    const double pi = std::numbers::pi;
    if (forma == 'C') {
        const double rm = (diametro - s) / 2.0, Am = pi * rm * rm, Um = 2 * pi * rm;
        jt = static_cast<float>(pi * std::pow(diametro / 2.0 - s, 4) / 2 + 4 * Am * Am * s / Um);
    } else if (forma == 'R') {
        const double a = lato1, b = lato2;
        const double Am = (a - s) * (b - s), Um = 2 * ((a - s) + (b - s));
        const double corto = std::min(a, b) - 2 * s, lungo = std::max(a, b) - 2 * s;
        jt = static_cast<float>(corto * corto * corto * lungo / 2 + 4 * Am * Am * s / Um);
    }
}

void CalcolaPesoSezioneComposta(char forma, float& peso, float lato1, float lato2, float diametro, float s,
                                float pesoAcciaio, float pesoCls)
{
    double Ac = 0, Aa = 0;
    if (forma == 'C') {
        Ac = std::numbers::pi * std::pow(diametro - 2.0 * s, 2) / 4;
        Aa = std::numbers::pi * diametro * diametro / 4 - Ac;
    } else if (forma == 'R') {
        Ac = (lato1 - 2.0 * s) * (lato2 - 2.0 * s);
        Aa = static_cast<double>(lato1) * lato2 - Ac;
    }
    peso = static_cast<float>(pesoCls * Ac + pesoAcciaio * Aa);
}

float CalcolaModuloEquivalenteTuboRiempito(uint8_t tipo, float dim1, float dim2, float t, float Ec, float Ea)
{
    TSezCompDati d;
    if (tipo == 1) {
        d.Tipo = TTipoSezComp::TuboCircolare;
        d.D = 2.0 * dim1;
    } else if (tipo == 2) {
        d.Tipo = TTipoSezComp::TuboRettangolare;
        d.B = dim1, d.H = dim2, d.Ro = 2.5 * t;
    } else {
        return 0.0f;
    }
    d.t = t;
    const auto c = CalcolaCaratteristicheSezComp(d);
    const double ex = (Ea * c.JaX + 0.8 * Ec * c.JcX) / (c.JaX + c.JcX);
    const double ey = (Ea * c.JaY + 0.8 * Ec * c.JcY) / (c.JaY + c.JcY);
    return static_cast<float>(std::min(ex, ey));
}

} // namespace checks
