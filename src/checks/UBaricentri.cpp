#include "checks/UBaricentri.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"

namespace checks {

namespace {

std::string FormatoBaricentri(const char* fmt, double a, double b = 0, double c = 0)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

double ValorePianoBaricentri(const std::vector<double>& v, std::size_t i)
{
    return i < v.size() ? v[i] : 0.0;
}

} // namespace

TBaricentri CalcolaBaricentri(const corlin::TSefInput& sef, const std::vector<corlin::TSefDatoPiano>& piani)
{
    TBaricentri b;
    b.Gravita = sef.Gravita > 0 ? sef.Gravita : 981.0;
    const std::size_t nr = static_cast<std::size_t>(std::max(1, sef.NumPianiReali));
    b.Piani.resize(nr);
    for (std::size_t i = 0; i < nr; ++i) {
        auto& p = b.Piani[i];
        p.Piano = static_cast<int>(i);
        p.PesoG = ValorePianoBaricentri(sef.PesoG, i);
        p.PesoQ = ValorePianoBaricentri(sef.PesoQ, i);
        p.PesoW = ValorePianoBaricentri(sef.PesoW, i);
    }
    for (const auto& q : piani) {
        if (q.Master < 1 || q.Master >= static_cast<int>(sef.Master.size()))
            continue;
        const int r = sef.Master[static_cast<std::size_t>(q.Master)].PianoReale;
        if (r < 0 || r >= static_cast<int>(nr))
            continue;
        auto& p = b.Piani[static_cast<std::size_t>(r)];
        // A floor whose flexibility could not be read (no master dofs) comes
        // with zero stiffnesses: its centre of stiffness means nothing.
        if (!(q.KX > 0) || !(q.KY > 0) || !(q.KT > 0) || !std::isfinite(q.KT))
            continue;
        p.Calcolato = true;
        p.CentroMasse = {q.CentroMasse.X, q.CentroMasse.Y};
        p.QuotaCentroMasse = q.CentroMasse.Z;
        p.CentroRigidezze = {q.CentroRigidezze.X, q.CentroRigidezze.Y};
        p.DeltaX = p.CentroRigidezze.X - p.CentroMasse.X;
        p.DeltaY = p.CentroRigidezze.Y - p.CentroMasse.Y;
        p.Distanza = std::hypot(p.DeltaX, p.DeltaY);
        p.KX = q.KX;
        p.KY = q.KY;
        p.KT = q.KT;
        p.RaggioX = std::sqrt(q.KT / q.KY);
        p.RaggioY = std::sqrt(q.KT / q.KX);
    }
    return b;
}

TBaricentri CalcolaBaricentri(const corlin::TSefInput& sef, corlin::TDatiCalcoloSEF& calc)
{
    const corlin::TTipoVerifica tipo = sef.TipiVerifica.empty() ? 0 : sef.TipiVerifica.front();
    return CalcolaBaricentri(sef, calc.GetRigidezzeEMassePiani(tipo));
}

std::vector<vantor::TPointD> EllisseRigidezze(const TBaricentroPiano& p, int n)
{
    std::vector<vantor::TPointD> out;
    if (!p.Calcolato || n < 3)
        return out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = 2 * std::numbers::pi * i / n;
        out.push_back({p.CentroRigidezze.X + p.RaggioX * std::cos(t), p.CentroRigidezze.Y + p.RaggioY * std::sin(t)});
    }
    return out;
}

std::vector<std::string> TestiBaricentriPiano(const TBaricentroPiano& p)
{
    if (!p.Calcolato)
        return {"Masse:       -", "Rigidezze:  -", "Delta -", "Distanza= -"};
    return {FormatoBaricentri("Masse:       X=%7.1f Y=%7.1f", p.CentroMasse.X, p.CentroMasse.Y),
            FormatoBaricentri("Rigidezze:  X=%7.1f Y=%7.1f", p.CentroRigidezze.X, p.CentroRigidezze.Y),
            FormatoBaricentri("Delta X=%7.1f Delta Y=%7.1f", p.DeltaX, p.DeltaY),
            FormatoBaricentri("Distanza=%7.1f", p.Distanza)};
}

TParametriIsolamento CalcolaParametriIsolamento(double peso, double gravita, double periodo, double sa)
{
    TParametriIsolamento r;
    r.Peso = peso;
    r.Massa = gravita > 0 ? peso / gravita : 0.0;
    if (!(periodo >= 0.00001) || !std::isfinite(periodo))
        return r;
    r.PeriodoValido = true;
    const double w = 2 * std::numbers::pi / periodo;
    r.Rigidezza = w * w * r.Massa;
    r.Sa = sa;
    r.Spostamento = sa / (w * w);
    return r;
}

double AccelerazioneSpettraleSLC(const nubrel::TInputMovra& m, double gravita, double periodo)
{
    std::array<nubrel::TSpettroSito, 4> sp;
    nubrel::TSpettroDM dm;
    // Elastic ordinates (not reduced by q), in the order SLV, SLD, SLC, SLO.
    m.DatiGenModello.getValoriSpettro(false, true, gravita, sp, dm);
    return sp[2].Sa(periodo);
}

} // namespace checks
