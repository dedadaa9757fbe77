#include "calcrun/pushover/UPushoverPareti.h"

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "checks/walls/UVerificaPareteCA.h"
#include "platform/pelsor/Ife_gestione.h"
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

void ArmaturaMinimaMuro(TMuroPushover& muro)
{
    const double t = muro.Spessore, L = muro.Lunghezza, c = muro.Copriferro;
    muro.Barre.clear();
    muro.Armato = muro.ArmaturaMinima = false;
    if (!(t > 0) || !(L > 0))
        return;
    // The bars the wall checks take for a wall without its own: one layout
    // for the check and the push.
    const auto b = checks::BarreRilevatePareteCA(checks::FerriMinimiPareteCA(L, t, c), L, t, c);
    if (b.Codice != 0 || b.Barre.empty())
        return;
    muro.Barre.reserve(b.Barre.size());
    for (const auto& x : b.Barre)
        muro.Barre.push_back({x.x, x.y, double(x.Fi)});
    muro.DiamStaffe = b.FiOrizzontali;
    muro.PassoStaffe = b.PassoOrizzontali;
    muro.Armato = muro.ArmaturaMinima = true;
}

std::vector<TBarraMuroPushover> getFerriPiastra(const pelsor::TIFE_FerriSezioni& set, double x0, double Lw,
                                                 double t)
{
    std::vector<TBarraMuroPushover> v;
    const auto& l = set.Longitudinali;
    if (!l.Presenti || !(l.Passo > 0) || l.Diametro == 0 || !(Lw > 0) || !(t > 0))
        return v;
    const double d = l.Diametro, c = std::max(0.0f, set.Copriferro);
    const double y0 = c + d / 20, y1 = t - c - d / 20;
    if (!(y1 > y0))
        return v;
    // As many spaces as fit between the end covers; the bars centred on
    // the length. Bounded: one bar per centimetre at most.
    const double utile = std::max(0.0, Lw - 2 * (c + d / 20));
    const long n = std::min<long>(long(std::floor(utile / l.Passo + 1e-9)) + 1, long(std::ceil(Lw)) + 1);
    const double x1 = x0 + Lw / 2 - (n - 1) * l.Passo / 2;
    for (long k = 0; k < n; ++k) {
        v.push_back({x1 + k * l.Passo, y0, d});
        v.push_back({x1 + k * l.Passo, y1, d});
    }
    return v;
}

void BarreMuro(const pelsor::TIFE_FerriSezioni* set, TMuroPushover& muro)
{
    if (set != nullptr) {
        auto barre = getFerriPiastra(*set, 0, muro.Lunghezza, muro.Spessore);
        if (!barre.empty()) {
            muro.Barre = std::move(barre);
            muro.Armato = true;
            muro.ArmaturaMinima = false;
            if (set->Copriferro > 0)
                muro.Copriferro = set->Copriferro;
            muro.DiamDefault = set->Longitudinali.Diametro;
            if (set->Trasversali.Presenti && set->Trasversali.Passo > 0 && set->Trasversali.Diametro > 0) {
                muro.DiamStaffe = set->Trasversali.Diametro;
                muro.PassoStaffe = set->Trasversali.Passo;
            }
            return;
        }
    }
    ArmaturaMinimaMuro(muro);
}

double TensioneRotturaPuntone(double resistenza, double area)
{
    return area > 0 ? -std::abs(resistenza) / area : 0;
}

} // namespace calcrun
