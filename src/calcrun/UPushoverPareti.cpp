#include "calcrun/UPushoverPareti.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/vantor/Errori.h"

namespace calcrun {

TSezioneCAPushover SezioneMuro(const TMuroPushover& muro, double area)
{
    TSezioneCAPushover s;
    const double t = muro.Spessore;
    s.B = t > 0 ? area / t : 0;
    s.H = t;
    s.Calcestruzzo = muro.Calcestruzzo;
    s.Acciaio = muro.Acciaio;
    s.Copriferro = muro.Copriferro;
    s.DiamStaffe = muro.DiamStaffe;
    s.PassoStaffeI = s.PassoStaffeJ = muro.PassoStaffe;
    s.BracciY = s.BracciZ = 2;
    if (!muro.Armato) {
        // Plain concrete: no bars, no transverse bars either.
        s.DiamStaffe = 0;
        return s;
    }
    const double x0 = muro.x0, x1 = muro.x1, b = x1 - x0;
    for (const auto& f : muro.Barre)
        if (f.x >= x0 && f.x <= x1) {
            const double d = f.Diametro / 10;
            s.Barre.push_back({f.x - x0 - b / 2, f.y - t / 2, std::numbers::pi * d * d / 4, f.Diametro});
        }
    // The strip's ends: a bar within four covers of an end stands for the
    // end bars; otherwise a pair is added there, at ± the nearest bar's
    // distance from the mid-plane (or at the cover for a strip with none).
    const double c = muro.Copriferro;
    std::vector<TBarraPushover> estremi;
    for (const double xe : {-s.B / 2, s.B / 2}) {
        double dMin = FLT_MAX;
        const TBarraPushover* vicina = nullptr;
        for (const auto& f : s.Barre)
            if (std::abs(f.y - xe) < dMin) {
                dMin = std::abs(f.y - xe);
                vicina = &f;
            }
        if (dMin <= 4 * c)
            continue;
        const double d = vicina ? vicina->Diametro : muro.DiamDefault;
        const double z = vicina ? vicina->z : t / 2 - 2 * c - d / 20;
        const double y = xe < 0 ? -s.B / 2 + 2 * c + d / 20 : s.B / 2 - 2 * c - d / 20;
        const double a = std::numbers::pi * std::pow(d / 10, 2) / 4;
        estremi.push_back({y, z, a, d});
        estremi.push_back({y, -z, a, d});
    }
    s.Barre.insert(s.Barre.end(), estremi.begin(), estremi.end());
    if (int(s.Barre.size()) > MaxBarreSezioneMuro)
        throw vantor::ERangeError("troppi ferri nella sezione a fibre della parete (" + std::to_string(s.Barre.size()) +
                                  ", al massimo " + std::to_string(MaxBarreSezioneMuro) + ")");
    return s;
}

double TensioneRotturaPuntone(double resistenza, double area)
{
    return area > 0 ? -std::abs(resistenza) / area : 0;
}

} // namespace calcrun
