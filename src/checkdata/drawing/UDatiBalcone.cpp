#include "checkdata/drawing/UDatiBalcone.h"

#include <algorithm>
#include <cmath>

#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"

namespace checkdata {

TDatiVerBalcone TDatiVerBalcone::Leggi(const TDatiVerSolaio& d)
{
    using O = Off;
    TDatiVerBalcone v;
    v.Cop_Da_Dan = d.Get<float>(O::Cop_Da_Dan);
    v.f1 = d.Get<int16_t>(O::f1);
    v.num_FerriLongSup = d.Get<int16_t>(O::num_FerriLongSup);
    v.num_MonconeSx = d.Get<int16_t>(O::num_MonconeSx);
    v.lung_MonconeSx = d.Get<float>(O::lung_MonconeSx);
    v.num_MonconeDx = d.Get<int16_t>(O::num_MonconeDx);
    v.lung_MonconeDx = d.Get<float>(O::lung_MonconeDx);
    v.dfp_Sx = d.Get<float>(O::dfp_Sx);
    v.dfp_Dx = d.Get<float>(O::dfp_Dx);
    v.dfsp_Sx = d.Get<float>(O::dfsp_Sx);
    v.dfsp_Dx = d.Get<float>(O::dfsp_Dx);
    v.num_ArmTras = d.Get<int16_t>(O::num_ArmTras);
    v.fi_ArmTras = d.Get<int16_t>(O::fi_ArmTras);
    v.PassoMolloniBal_CA = d.Get<float>(O::PassoMolloniBal_CA);
    v.PassoMoncBal_CA = d.Get<float>(O::PassoMoncBal_CA);
    return v;
}

void TDatiVerBalcone::Scrivi(TDatiVerSolaio& d) const
{
    using O = Off;
    d.Set<float>(O::Cop_Da_Dan, Cop_Da_Dan);
    d.Set<int16_t>(O::f1, f1);
    d.Set<int16_t>(O::num_FerriLongSup, num_FerriLongSup);
    d.Set<int16_t>(O::num_MonconeSx, num_MonconeSx);
    d.Set<float>(O::lung_MonconeSx, lung_MonconeSx);
    d.Set<int16_t>(O::num_MonconeDx, num_MonconeDx);
    d.Set<float>(O::lung_MonconeDx, lung_MonconeDx);
    d.Set<float>(O::dfp_Sx, dfp_Sx);
    d.Set<float>(O::dfp_Dx, dfp_Dx);
    d.Set<float>(O::dfsp_Sx, dfsp_Sx);
    d.Set<float>(O::dfsp_Dx, dfsp_Dx);
    d.Set<int16_t>(O::num_ArmTras, num_ArmTras);
    d.Set<int16_t>(O::fi_ArmTras, fi_ArmTras);
    d.Set<float>(O::PassoMolloniBal_CA, PassoMolloniBal_CA);
    d.Set<float>(O::PassoMoncBal_CA, PassoMoncBal_CA);
}

bool TipoSolaioConFerriBalcone(uint8_t t)
{
    return t == 0 || t == 1 || t == 4 || t == 9 || t == 12;
}

TSchemaBalcone SchemaBalconeDaVerifica(const TBalcone& b, const TDatiVerBalcone& v, const nubrel::TSolaio& tipo,
                                       double bs, double hs)
{
    for (int n : {int(v.num_FerriLongSup), int(v.num_MonconeSx), int(v.num_MonconeDx), int(v.num_ArmTras)})
        if (n < 0)
            throw vantor::EMovra("Dati di verifica del balcone non validi: numero di ferri negativo");
    TSchemaBalcone s;
    s.NumSchema = b.NumSchema;
    s.NumApp = b.NumApp;
    s.Piano = b.Piano;
    s.NumAppIndVer = b.NumAppIndVer;
    s.TipoSolaio = b.TipoSolaio;
    s.LivelloP = s.LivelloT = b.appoggio.Z;
    s.Lc = b.sbalzo.Luce;
    s.bs = bs;
    s.hs = hs;
    SpessoriSolaioBalcone(b.TipoSolaio, tipo, s.ts, s.tt);
    s.Cop = v.Cop_Da_Dan;
    // Whole centimetres, halves to even.
    s.LivelloStampato = std::nearbyint(b.appoggio.Z);
    s.NumArmTras = v.num_ArmTras;
    s.FiArmTras = v.fi_ArmTras;
    if (TipoSolaioConFerriBalcone(b.TipoSolaio)) {
        s.Superiori = {v.num_FerriLongSup, v.f1, 0};
        // The stubs of the cantilever's side run from the support towards the
        // tip; without them the other side's run back into the floor.
        if (v.num_MonconeDx != 0)
            s.Inferiori = {v.num_MonconeDx, v.f1, v.lung_MonconeDx, 0};
        else
            s.Inferiori = {v.num_MonconeSx, v.f1, 0, v.lung_MonconeSx};
    }
    return s;
}

void SpessoriSolaioBalcone(uint8_t tipoSolaio, const nubrel::TSolaio& tipo, double& ts, double& tt)
{
    ts = tt = 24.0;
    switch (tipoSolaio) {
    case 0: case 1: case 2: case 4: case 12:
        if (tipo.Spessore > 0)
            ts = tt = tipo.Spessore;
        break;
    case 9:
        if (tipo.Spessore > 0)
            ts = tt = tipo.Spessore;
        if (tipo.SpessoreSoletta > 0)
            tt = tipo.SpessoreSoletta;
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Bars.

double LunghezzaFerro(const TFerroBalcone& f)
{
    double l = 0;
    for (std::size_t i = 1; i < f.size(); ++i)
        l += std::hypot(f[i].X - f[i - 1].X, f[i].Y - f[i - 1].Y);
    return l;
}

void TInputFerriBalconi::Azzera()
{
    *this = TInputFerriBalconi{};
}

void TInputFerriBalconi::AssegnaValoriDefault()
{
    Azzera();
    Lc = 200;
    bs = 30;
    hs = 50;
    Cop = 3;
    HSolRad = HSolPunta = 20 - 2 * Cop;
    Superiori = {5, 12, 0, 0};
    Inferiori = {3, 10, 0, 0};
    TipoAggancio = true;
}

std::string TInputFerriBalconi::Controlla() const
{
    for (double v : {Lc, bs, hs, Cop, HSolRad, HSolPunta, Luce, Luce2, LungSolaio})
        if (!std::isfinite(v) || v < 0 || v > 10000)
            return "Valore non valido: le lunghezze devono essere comprese tra 0 e 10000 cm";
    if (!std::isfinite(Angolo) || std::abs(Angolo) >= 80 || !std::isfinite(AlzoSolaio) || std::abs(AlzoSolaio) >= 80)
        return "Valore non valido: l'inclinazione deve essere compresa tra -80 e 80 gradi";
    if (Lc <= 2 * Cop)
        return "Lo sbalzo deve superare due copriferri";
    for (const auto* f : {&Superiori, &Inferiori})
        for (int n : {f->Numero, f->Numero2, f->Diametro, f->Diametro2})
            if (n < 0 || n > 100)
                return "Valore non valido: numero e diametro dei ferri tra 0 e 100";
    return {};
}

void TInputFerriBalconi::GenerazioneFerri(bool tralicciato, bool soloFerri, bool specchia, double angGradBal,
                                          double posY, double posX)
{
    FerroSup.clear();
    FerroInf.clear();
    FerroSup2.clear();
    FerroInf2.clear();
    const std::string e = Controlla();
    if (!e.empty())
        throw vantor::EMovra(e);
    const double c = Cop, ts = HSolRad + 2 * c, tt = HSolPunta + 2 * c;
    const double phi = Angolo * M_PI / 180, xs = bs / 2;
    const double xT = xs + Lc * std::cos(phi); // the tip
    const double hSup = std::max(hs, ts);                               // support depth from the slab's top
    // Top and bottom faces of the slab (origin: support's back face, top).
    const auto sopra = [&](double x) { return x <= xs ? 0.0 : -(x - xs) * std::tan(phi); };
    const auto sotto = [&](double x) {
        if (x <= xs)
            return -ts;
        const double t = std::min(1.0, (x - xs) / std::max(1e-9, xT - xs));
        return sopra(x) - (ts + (tt - ts) * t);
    };

    if (Superiori.Numero > 0) {
        auto& f = FerroSup;
        if (LungSolaio > 0) {
            const double a = AlzoSolaio * M_PI / 180;
            f.push_back({-LungSolaio * std::cos(a), -c + LungSolaio * std::sin(a)});
        } else {
            f.push_back({c, -(TipoAggancio ? hSup : ts) + c});
            f.push_back({c, -c});
        }
        if (xT - c > xs)
            f.push_back({xs, -c});
        f.push_back({xT - c, sopra(xT - c) - c});
        f.push_back({xT - c, sotto(xT - c) + c});
    }
    if (Inferiori.Numero > 0) {
        double xa = c, xb = xT - c;
        if (Luce > 0 || Luce2 > 0) {
            xa = xs - Luce2;
            xb = std::min(xT - c, xs + Luce * std::cos(phi));
        }
        if (tralicciato)
            xa = std::max(xa, c);
        if (xb > xa) {
            auto& f = FerroInf;
            f.push_back({xa, sotto(xa) + c});
            if (xa < xs && xb > xs)
                f.push_back({xs, sotto(xs) + c});
            f.push_back({xb, sotto(xb) + c});
        }
    }

    // Into the drawing.
    const double ox = soloFerri ? xs : 0.0, oy = soloFerri ? 0.0 : -hSup;
    const double ca = std::cos(angGradBal * M_PI / 180), sa = std::sin(angGradBal * M_PI / 180);
    for (auto* f : {&FerroSup, &FerroInf})
        for (auto& p : *f) {
            double x = p.X - ox, y = p.Y - oy;
            if (specchia)
                x = -x;
            p = {posX + x * ca - y * sa, posY + x * sa + y * ca};
        }
}

void TInputFerriBalconi::GenerazioneFerriSecondoDiametro()
{
    FerroSup2 = Superiori.Numero2 > 0 && Superiori.Diametro2 > 0 ? FerroSup : TFerroBalcone{};
    FerroInf2 = Inferiori.Numero2 > 0 && Inferiori.Diametro2 > 0 ? FerroInf : TFerroBalcone{};
}

bool AgganciaSolaioBalcone(const std::vector<std::array<double, 3>>& pannello, vantor::TPointD m, double beta,
                           double lc, double cop, const std::vector<int>& diametri, double& lungSolaio,
                           double& alzoSolaio)
{
    lungSolaio = alzoSolaio = 0;
    const int n = static_cast<int>(std::min<std::size_t>(pannello.size(), 1000));
    if (n < 3)
        return false;
    vantor::TPointArrayS poli{};
    for (int i = 0; i < n; ++i)
        poli[i] = {static_cast<float>(pannello[static_cast<std::size_t>(i)][0]),
                   static_cast<float>(pannello[static_cast<std::size_t>(i)][1])};
    const double b = beta * M_PI / 180;
    int nint = 0;
    vantor::TPointArrayS pts{};
    vantor::Libreriag::IntersSegPoligono(m.X - 1000 * std::cos(b), m.Y - 1000 * std::sin(b), m.X + 1000 * std::cos(b),
                                         m.Y + 1000 * std::sin(b), n, poli, nint, pts, 3, false);
    if (nint < 2)
        return false;
    const auto& p0 = pts[0];
    const auto& pn = pts[nint - 1];
    const double corda = std::hypot(pn.X - p0.X, pn.Y - p0.Y);
    lungSolaio = std::min(lc, corda) - cop;
    // An anchorage of 40 diameters at least: 4·d cm with d in mm.
    for (int d : diametri)
        lungSolaio = std::max(lungSolaio, 4.0 * d);
    // The panel's plane from its outline (Newell's normal through its first point).
    double nx = 0, ny = 0, nz = 0;
    for (int i = 0; i < n; ++i) {
        const auto& c = pannello[static_cast<std::size_t>(i)];
        const auto& d = pannello[static_cast<std::size_t>((i + 1) % n)];
        nx += (c[1] - d[1]) * (c[2] + d[2]);
        ny += (c[2] - d[2]) * (c[0] + d[0]);
        nz += (c[0] - d[0]) * (c[1] + d[1]);
    }
    if (std::abs(nz) > 1e-9) {
        const auto& o = pannello[0];
        const auto z = [&](double x, double y) { return o[2] - (nx * (x - o[0]) + ny * (y - o[1])) / nz; };
        const auto& p1 = pts[1];
        const double l = std::hypot(p1.X - p0.X, p1.Y - p0.Y);
        if (l > 0)
            alzoSolaio = std::atan2(z(p1.X, p1.Y) - z(p0.X, p0.Y), l) * 180 / M_PI;
    }
    return true;
}

} // namespace checkdata
