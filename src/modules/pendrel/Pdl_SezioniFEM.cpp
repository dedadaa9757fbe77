#include "modules/pendrel/Pdl_SezioniFEM.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checkdata/sections/USezioneLegnoCls.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Libreriag.h"

namespace pendrel {

namespace {

// Steel of the sheets and profiles (daN, cm).
constexpr double EAcciaio = 2100000, GAcciaio = 807690, PesoAcciaio = 0.00785;
constexpr double RigidoLaterale = 1e10;

int ContaModuli(double larghezza, double passo)
{
    if (!(passo > 0))
        throw vantor::EMovra("Solaio con passo dei moduli nullo: sezione di calcolo non definita.");
    const double n = std::nearbyint(larghezza / passo); // halves to the even one
    // The floor record counts its modules in one byte.
    if (!(n >= 0 && n <= 255))
        throw vantor::EMovra("Striscia di solaio di " + vantor::FormatFloat("0", larghezza / passo) +
                             " moduli (larghezza " + vantor::FormatFloat("0", larghezza) + " mm, passo " +
                             vantor::FormatFloat("0", passo) + " mm): al più 255 moduli per striscia.");
    return static_cast<int>(n);
}

} // namespace

int ContaElementi(double larghezza, double passo)
{
    if (!(passo > 0))
        throw vantor::EMovra("Solaio con interasse degli elementi nullo: sezione di calcolo non definita.");
    const double n = std::trunc(larghezza / passo);
    if (!(n >= 0 && n <= 2147483647.0))
        vantor::LanciaRangeError(static_cast<long long>(n), 0, 2147483647LL);
    return static_cast<int>(n);
}

namespace {

void GeometriaPerTipo(const TGRUFO_Solaio& s, TGeometriaNervatura& g)
{
    if (s.TipoSolaioGrufo() == 1)
        GeometriaNervaturaLamieraTipo1(s, g);
    else
        GeometriaNervaturaLamiera(s, g);
}

double GammaCls(const TMat_Concrete& cls) { return cls.PesoNominaleArmato() / 1e6; }

void SezioneFase1Lamiera(const TGRUFO_Solaio& s, const TMat_Concrete& cls, TSezioneFEM_Solaio& r)
{
    TGeometriaNervatura g;
    GeometriaPerTipo(s, g);
    const double w = s.LarghezzaStriscia() / 1000.0;
    r.E_Mod = EAcciaio;
    r.G_Mod = GAcciaio;
    r.Peso_Spec = PesoAcciaio;
    r.Area = w * s.AreaLamiera();
    r.Inerzia = w * s.InerziaLamiera();
    r.Inerzia_Lat = RigidoLaterale;
    r.Peso_Sez = PesoAcciaio * r.Area;
    r.Peso_Getto = 0;
    if (s.SpessoreSoletta() > 0) {
        const auto a = vantor::Libreriag::GeomAreeD(PoligonoModuloLamiera(g));
        if (!(g.Passo > 0))
            throw vantor::EMovra("Solaio in lamiera con passo delle nervature nullo.");
        r.Peso_Getto = GammaCls(cls) * a.Area * (s.LarghezzaStriscia() / g.Passo);
    }
}

void SezioneFase2Lamiera(const TGRUFO_Solaio& s, const TMat_Concrete& cls, TSezioneFEM_Solaio& r)
{
    TGeometriaNervatura g;
    GeometriaPerTipo(s, g);
    const int n = ContaModuli(s.LarghezzaStriscia(), g.Passo);
    const auto a = vantor::Libreriag::GeomAreeD(PoligonoStrisciaLamiera(g, n));
    r.E_Mod = 10.0 * cls.Ecm();
    r.G_Mod = r.E_Mod / 2.3;
    r.Peso_Spec = GammaCls(cls);
    r.Area = a.Area;
    r.Inerzia = a.Ix;
    r.Inerzia_Lat = a.Iy;
    r.Peso_Sez = s.AreaLamiera() * s.LarghezzaStriscia() / 1000.0 * PesoAcciaio + GammaCls(cls) * r.Area;
    r.Peso_Getto = 0;
}

// Second moment (mm⁴) of one lattice girder: its top and bottom chords
// about their common centroid, the webs left out (they carry shear).
double InerziaTraliccio(double As, double Ai, double altezza)
{
    return As + Ai > 0 ? As * Ai / (As + Ai) * altezza * altezza : 0.0;
}

void SezioneFase1Predalle(const TGRUFO_Solaio& s, const TMat_Concrete& cls, TSezioneFEM_Solaio& r)
{
    const double I1 = s.LarghezzaModulo(), H0 = s.SpessoreLamiera(), H1 = s.AltezzaNervatura(),
                 B1 = s.LarghezzaAlleggerimento(), H2 = s.SpessoreSoletta();
    if (!(I1 > 0))
        throw vantor::EMovra("Solaio a predalle con larghezza del modulo nulla.");
    const double gc = GammaCls(cls);
    r.E_Mod = 10.0 * cls.Ecm();
    r.G_Mod = r.E_Mod / 2.3;
    r.Peso_Spec = gc;
    const double t = I1 * H0 / 100.0;
    const double dInf = s.B.Get<int32_t>(88365), dSup = s.DiamCorrSup(), dPar = s.B.Get<int32_t>(88369);
    // The lattice girders of a module: their count carries the webs and the
    // chords.
    const int nTral = s.B.Get<int32_t>(88353), nInf = s.B.Get<int32_t>(88349);
    const double hs = dInf / 2 + (s.AltezzaTraliccio() + 8);
    const double pi = std::numbers::pi;
    const double Ap = static_cast<double>(nTral) * nTral * pi * (dPar / 2) * (dPar / 2);
    const double As = static_cast<double>(nTral) * pi * (dSup / 2) * (dSup / 2);
    const double Ai = static_cast<double>(nTral) * nInf * pi * (dInf / 2) * (dInf / 2);
    const double J = InerziaTraliccio(As, Ai, s.AltezzaTraliccio());
    const double k = s.TipoSolaioGrufo() == 3 ? 2 : 3;
    const double Ap1 = k * Ap / 100, As1 = k * As / 100, Ai1 = k * Ai / 100, J1 = k * J;
    const double den = 15 * As1 + t + 15 * Ai1 + 15 * Ap1;
    const double yG = den > 0 ? (15 * As1 * hs / 10 + t * H0 / 20 + 15 * Ai1 * H0 / 20 + (hs / 10 - H0 / 20) * 15 * Ap1) / den
                              : H0 / 20;
    const double I = t * std::pow(yG - H0 / 20, 2) + std::pow(H0 / 10, 3) * (I1 / 10) / 12 +
                     15 * (J1 / 1e4 + std::pow(hs / 10 - yG, 2) * As1 + std::pow(H0 / 10 - yG, 2) * Ai1 +
                           std::pow((yG - (hs / 10 - H0 / 20)) / 2, 2) * Ap1);
    const double M = s.LarghezzaStriscia() / I1;
    r.Area = M * t;
    r.Inerzia = M * I;
    r.Inerzia_Lat = std::pow(s.LarghezzaStriscia() / 10.0, 3) * (H0 / 10) / 12;
    r.Peso_Sez = M * t * gc;
    const double Ar = (s.TipoSolaioGrufo() == 3 ? I1 - B1 : I1 - 2 * B1) * H1 / 100;
    const double Ats = I1 * H2 / 100;
    r.Peso_Getto = M * (Ar + Ats) * gc;
}

void SezioneFase2Predalle(const TGRUFO_Solaio& s, const TMat_Concrete& cls, TSezioneFEM_Solaio& r)
{
    const double I1 = s.LarghezzaModulo(), H0 = s.SpessoreLamiera(), H1 = s.AltezzaNervatura(),
                 B1 = s.LarghezzaAlleggerimento(), H2 = s.SpessoreSoletta();
    if (!(I1 > 0))
        throw vantor::EMovra("Solaio a predalle con larghezza del modulo nulla.");
    const double gc = GammaCls(cls);
    r.E_Mod = 10.0 * cls.Ecm();
    r.G_Mod = r.E_Mod / 2.3;
    r.Peso_Spec = gc;
    const double Ap = I1 * H0 / 100, yp = H0 / 20, Ip = std::pow(H0 / 10, 3) * (I1 / 10) / 12;
    const double b = s.TipoSolaioGrufo() == 3 ? I1 - B1 : I1 - 2 * B1;
    const double Ar = b * H1 / 100, yr = (H1 / 2 + H0) / 10, Ir = std::pow(H1 / 10, 3) * (b / 10) / 12;
    const double At = I1 * H2 / 100, yt = (H0 + H1 + H2 / 2) / 10, It = std::pow(H2 / 10, 3) * (I1 / 10) / 12;
    const double A = Ap + Ar + At;
    const double yG = (Ap * yp + Ar * yr + At * yt) / A;
    const double I = Ip + Ap * std::pow(yG - yp, 2) + Ir + Ar * std::pow(yG - yr, 2) + It + At * std::pow(yG - yt, 2);
    const double M = s.LarghezzaStriscia() / I1;
    r.Area = M * A;
    r.Inerzia = M * I;
    // The slab across the strip: the panels and the topping as one plate.
    r.Inerzia_Lat = std::pow(s.LarghezzaStriscia() / 10.0, 3) * ((H0 + H2) / 10) / 12;
    r.Peso_Sez = gc * r.Area;
    r.Peso_Getto = 0;
}

void SezioneFase1Profili(const TGRUFO_Solaio& s, TSezioneFEM_Solaio& r)
{
    const double w = s.LarghezzaStriscia() / 1000.0;
    r.E_Mod = EAcciaio;
    r.G_Mod = GAcciaio;
    r.Peso_Spec = 7850 / 1e6;
    r.Area = w * s.AreaLamiera();
    r.Inerzia = w * s.InerziaLamiera();
    r.Inerzia_Lat = RigidoLaterale;
    r.Peso_Sez = r.Peso_Spec * r.Area;
    r.Peso_Getto = 0;
}

void SezioneFase1ProfiliTavelloni(const TGRUFO_Solaio& s, TSezioneFEM_Solaio& r)
{
    const int n = ContaElementi(s.LarghezzaStriscia(), s.Interasse());
    r.E_Mod = EAcciaio;
    r.G_Mod = GAcciaio;
    r.Peso_Spec = PesoAcciaio;
    r.Area = n * static_cast<double>(s.AreaProfilo());
    r.Inerzia = n * static_cast<double>(s.JxProfilo());
    r.Inerzia_Lat = InerziaLateraleElementi(n, s.JyProfilo(), s.AreaProfilo(), s.Interasse());
    r.Peso_Sez = s.LarghezzaStriscia() / 1000.0 * s.PesoProprio() / 100;
    r.Peso_Getto = 0;
}

void SezioneFase1TraviLegno(const TGRUFO_Solaio& s, const WdT_MatWood& legno, TSezioneFEM_Solaio& r)
{
    const int n = ContaElementi(s.LarghezzaStriscia(), s.Interasse());
    r.E_Mod = 10.0 * legno.E0mean();
    r.G_Mod = 10.0 * legno.Gmean();
    r.Peso_Spec = legno.PesoSpecifico() / 1e6;
    const double h = s.MisuraProfilo() / 10.0, b = s.LarghezzaTravetto() / 10.0;
    const double A1 = h * b, J1 = h * h * h * b / 12, Jz = b * b * b * h / 12;
    r.Area = n * A1;
    r.Inerzia = n * J1;
    r.Inerzia_Lat = InerziaLateraleElementi(n, Jz, A1, s.Interasse());
    r.Peso_Sez = s.LarghezzaStriscia() / 1000.0 * s.PesoProprio() / 100;
    r.Peso_Getto = 0;
}

// Timber joists with the planking as their flange and a concrete topping on
// connectors: the effective section by the γ method, in timber units.
void SezioneFase1LegnoCls(const TGRUFO_Solaio& s, const TMat_Concrete& cls, const WdT_MatWood& legno,
                          TSezioneFEM_Solaio& r, double luce)
{
    const int n = ContaElementi(s.LarghezzaStriscia(), s.Interasse());
    r.E_Mod = 10.0 * legno.E0mean();
    r.G_Mod = 10.0 * legno.Gmean();
    r.Peso_Spec = legno.PesoSpecifico() / 1e6;
    const double h = s.MisuraProfilo() / 10.0, b = s.LarghezzaTravetto() / 10.0, passo = s.Interasse() / 10.0;
    const auto& t = s.DatiLegnoCls;
    const double tav = s.SpessoreLamiera() / 10.0, sol = t.SpessSoletta() / 10.0;
    // The slip modulus in N/mm is the same number in daN/cm.
    const auto c = checkdata::CalcolaSezioneEfficaceLegnoCls(luce / 10.0, h, tav, std::max(0.0, passo - b), b, passo,
                                                             sol, r.E_Mod, 10.0 * cls.Ecm(), t.PassoConnettori(),
                                                             t.KConnettori());
    const double Jz = b * b * b * h / 12;
    r.Area = n * c.Aeff;
    r.Inerzia = n * c.Ieff;
    r.Inerzia_Lat = InerziaLateraleElementi(n, Jz, c.Aeff, s.Interasse());
    r.Peso_Sez = s.LarghezzaStriscia() / 1000.0 * s.PesoProprio() / 100;
    r.Peso_Getto = 0;
}

void SezioneFase1TraviLamellari(const TGRUFO_Solaio& s, const WdT_MatWood& legno, TSezioneFEM_Solaio& r)
{
    const int N = s.NumModuli();
    const double B1 = s.LarghezzaAlleggerimento(), H1 = s.AltezzaNervatura();
    r.E_Mod = 10.0 * legno.E0mean();
    r.G_Mod = 10.0 * legno.Gmean();
    r.Peso_Spec = legno.rhom() / 1e6;
    const double A1 = B1 * H1 / 100;
    r.Area = N * A1;
    r.Inerzia = N * H1 * H1 * H1 * B1 / 12 / 1e4;
    r.Inerzia_Lat = InerziaLateraleElementi(N, B1 * B1 * B1 * H1 / 12 / 1e4, A1, s.Interasse());
    r.Peso_Sez = s.LarghezzaStriscia() / 1000.0 * s.PesoProprio() / 100;
    r.Peso_Getto = 0;
}

// Timber beams with a concrete slab on metal connectors, γ-method of
// EN 1995-1-1 Annex B (N, mm).
void SezioneFase2LegnoClsConnettori(const TGRUFO_Solaio& s, const TMat_Concrete& cls, const WdT_MatWood& legno,
                                    TSezioneFEM_Solaio& r, double luce)
{
    const double passo = s.B.Get<int16_t>(88384), diam = s.B.Get<int16_t>(88386);
    const double I1 = s.LarghezzaModulo(), H2 = s.SpessoreSoletta(), B1 = s.LarghezzaAlleggerimento(),
                 H1 = s.AltezzaNervatura(), H0 = s.SpessoreLamiera();
    const double sef = 1.25 * passo;
    const double Kser = 2 * std::pow(legno.rhom(), 1.5) * diam / 23, Ku = 2.0 / 3.0 * Kser;
    const double Ec = cls.Ecm(), Et = legno.E0mean();
    const double EAc = Ec * I1 * H2, EIc = Ec * I1 * H2 * H2 * H2 / 12;
    const double EAt = Et * B1 * H1, EIt = Et * B1 * H1 * H1 * H1 / 12;
    const double a = (H1 + H2) / 2 + H0;
    const double pi2 = std::numbers::pi * std::numbers::pi;
    const double g1 = Ku > 0 && luce > 0 ? 1 / (1 + pi2 * EAc * sef / (Ku * luce * luce)) : 0.0;
    const double a2 = g1 * EAc * a / (g1 * EAc + EAt), a1 = a - a2;
    const double EIef = EIc + EIt + g1 * EAc * a1 * a1 + EAt * a2 * a2;
    const double Atot = I1 * H2 + B1 * H1;
    if (!(Atot > 0))
        throw vantor::EMovra("Solaio legno-calcestruzzo senza sezione: dimensioni nulle.");
    const double Em = (EAc + EAt) / Atot;
    const double Gc = Ec / (2 * (1 + cls.Poisson()));
    const double Gm = (Gc * I1 * H2 + legno.Gmean() * B1 * H1) / Atot;
    const double gm = (cls.PesoArmato() * I1 * H2 + legno.rhom() * B1 * H1) / Atot;
    const int N = s.NumModuli();
    r.E_Mod = 10 * Em;
    r.G_Mod = 10 * Gm;
    r.Peso_Spec = gm / 1e6;
    r.Area = N * Atot / 100;
    r.Inerzia = N * EIef / 1000 / r.E_Mod;
    r.Inerzia_Lat = InerziaLateraleElementi(N, (B1 * B1 * B1 * H1 + I1 * I1 * I1 * H2) / 12 / 1e4, Atot / 100,
                                            s.Interasse());
    r.Peso_Sez = s.LarghezzaStriscia() / 1000.0 * s.PesoProprio() / 100;
    r.Peso_Getto = 0;
}

} // namespace

void GeometriaNervaturaLamieraTipo1(const TGRUFO_Solaio& s, TGeometriaNervatura& g)
{
    const float H1 = s.AltezzaNervatura(), B1 = s.LarghezzaAlleggerimento(), H2 = s.SpessoreSoletta(),
                I1 = s.LarghezzaModulo(), B2 = s.LarghezzaModulo2(), H0 = s.SpessoreLamiera();
    g.LargTraNervature = I1 - B2 - 2 * (B1 - B2);
    g.LargSup = B2 + 2 * (B1 - B2);
    g.LargInf = B2;
    g.ProiezioneAnima = B1 - B2;
    g.Passo = I1;
    g.AltezzaLamiera = H1;
    g.SpessoreSoletta = H2;
    g.SpessoreLamiera = H0;
}

void GeometriaNervaturaLamiera(const TGRUFO_Solaio& s, TGeometriaNervatura& g)
{
    const float H1 = s.AltezzaNervatura(), B1 = s.LarghezzaAlleggerimento(), H2 = s.SpessoreSoletta(),
                I1 = s.LarghezzaModulo(), B2 = s.LarghezzaModulo2(), H0 = s.SpessoreLamiera();
    g.LargTraNervature = I1;
    g.LargSup = 2 * B1 + B2;
    g.LargInf = B2;
    g.ProiezioneAnima = B1;
    g.Passo = 2 * B1 + B2 + I1;
    g.AltezzaLamiera = H1;
    g.SpessoreSoletta = H2;
    g.SpessoreLamiera = H0;
}

std::vector<vantor::TPointD> PoligonoModuloLamiera(const TGeometriaNervatura& g)
{
    const double P = g.Passo, h = g.AltezzaLamiera / 10.0, t = g.SpessoreSoletta / 10.0;
    return {{-P / 20, h}, {-P / 20, h + t}, {P / 20, h + t}, {P / 20, h},
            {g.LargSup / 20.0, h}, {g.LargInf / 20.0, 0}, {-g.LargInf / 20.0, 0}, {-g.LargSup / 20.0, h}};
}

std::vector<vantor::TPointD> PoligonoStrisciaLamiera(const TGeometriaNervatura& g, int n)
{
    // The outline holds every rib of the strip (ContaModuli admits up to
    // 255): it only measures the concrete, so it has no fixed size.
    const double h = g.AltezzaLamiera / 10.0, t = g.SpessoreSoletta / 10.0, P = g.Passo / 10.0;
    const double ltn = g.LargTraNervature / 20.0, anima = (g.LargSup - g.LargInf) / 20.0, inf = g.LargInf / 10.0;
    std::vector<vantor::TPointD> p{{0, h}, {0, h + t}, {n * P, h + t}, {n * P, h}};
    p.reserve(4 + 4 * static_cast<std::size_t>(std::max(n, 0)));
    double x = n * P;
    for (int k = 0; k < n; ++k) {
        x -= ltn;
        p.push_back({x, h});
        x -= anima;
        p.push_back({x, 0});
        x -= inf;
        p.push_back({x, 0});
        x -= anima;
        p.push_back({x, h});
        x -= ltn;
    }
    return p;
}

TProprietaLamiera ProprietaLamiera(const TGeometriaNervatura& g, double t)
{
    TProprietaLamiera r;
    if (!(g.Passo > 0) || !(t > 0))
        return r;
    const double h = g.AltezzaLamiera, anima = std::hypot((g.LargSup - g.LargInf) / 2.0, h);
    // Per module (mm): bottom flange at 0, two webs about h/2, top flanges at h.
    const double aInf = t * g.LargInf, aAn = 2 * t * anima, aSup = t * g.LargTraNervature;
    const double A = aInf + aAn + aSup;
    const double yg = (aAn * h / 2 + aSup * h) / A;
    const double I = aInf * yg * yg + aAn * (h * h / 12 + std::pow(h / 2 - yg, 2)) + aSup * std::pow(h - yg, 2);
    const double moduli = 1000.0 / g.Passo;
    r.Area = A * moduli / 100.0;
    r.Inerzia = I * moduli / 1e4;
    return r;
}

double InerziaLateraleElementi(int n, double j, double area, double passo)
{
    if (n <= 1)
        return j;
    double r = n * j;
    const double s = passo / 10.0;
    if (n % 2 == 1)
        for (int k = 1; k <= (n - 1) / 2; ++k)
            r += 2 * area * std::pow(k * s, 2);
    else
        for (int k = 1; k <= n / 2; ++k)
            r += 2 * area * std::pow((k - 0.5) * s, 2);
    return r;
}

bool CalcolaSezioneSolaioFase1(const TGRUFO_Solaio& s, const TMat_Concrete& cls, const WdT_MatWood& legno,
                               TSezioneFEM_Solaio& sez, double luce)
{
    switch (s.TipoSolaioGrufo()) {
    case 1: case 2: case 5: case 6: SezioneFase1Lamiera(s, cls, sez); return true;
    case 3: case 4: SezioneFase1Predalle(s, cls, sez); return true;
    case 7: SezioneFase1Profili(s, sez); return true;
    case 8: SezioneFase1TraviLegno(s, legno, sez); return true;
    case 9: SezioneFase1ProfiliTavelloni(s, sez); return true;
    case 11: SezioneFase1LegnoCls(s, cls, legno, sez, luce); return true;
    case 12: SezioneFase1TraviLamellari(s, legno, sez); return true;
    default: return false;
    }
}

bool CalcolaSezioneSolaioFase2(const TGRUFO_Solaio& s, const TMat_Concrete& cls, const WdT_MatWood& legno,
                               TSezioneFEM_Solaio& sez, double luce)
{
    switch (s.TipoSolaioGrufo()) {
    case 1: case 2: SezioneFase2Lamiera(s, cls, sez); return true;
    case 3: case 4: SezioneFase2Predalle(s, cls, sez); return true;
    case 12: SezioneFase2LegnoClsConnettori(s, cls, legno, sez, luce); return true;
    default: return false;
    }
}

} // namespace pendrel
