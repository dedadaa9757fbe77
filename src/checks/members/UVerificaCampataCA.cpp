#include "checks/members/UVerificaCampataCA.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <numbers>

#include "checks/contract/UMessaggiVerifica.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/existing/ULimitaTaglioElastico.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/existing/UTaglioCiclicoCA.h"
#include "checks/sections/UAncoraggioBarre.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "checks/sections/UTorsioneColonnaCA.h"
#include "checks/members/UTraveAccoppiamento.h"
#include "checks/existing/UTraviRinforzateFRP.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

constexpr double PiCampataCA = std::numbers::pi;

double AreaBarraCampataCA(double diamMm) { return PiCampataCA * diamMm * diamMm / 400.0; } // cm²

// Slot of the ultimate bending block's code record that marks a failed
// bending check at the damage limit state (counted by the block's outcome).
constexpr std::size_t CodiceSldFlessioneCampataCA = 64;
// Its code, the check log's message "La verifica a flessione ha avuto esito negativo".
constexpr uint8_t CodiceFlessioneNonVerificataSld = 51;
// Code of a face whose given bars fall below the least steel.
constexpr uint8_t CodiceArmaturaMinimaCampataCA = 1;

uint8_t IndiceStatoLimiteCampataCA(int statoLimite) { return statoLimite == 0 ? 0 : statoLimite == 8 ? 1 : 2; }

// The bars a layer of the face holds, axis to axis `passo` (cm) apart
// across the web inside `Copriferro` from its sides: the least clear
// spacing is the diameter and 20 mm (EN 1992-1-1 8.2), the rule the beam
// line lays its bars by.
float PassoStratiTraveCA(double diam) { return static_cast<float>(diam + std::max(diam, 20.0)) / 10.0f; }
int PostiStratoTraveCA(const TDatiCampataCA& in, double diam)
{
    const float x0 = -in.B / 2 + in.Copriferro, x1 = in.B / 2 - in.Copriferro;
    const float passo = PassoStratiTraveCA(diam);
    if (!(passo > 0) || !(x1 > x0))
        return 1048576;
    return std::max(1, static_cast<int>(std::floor((x1 - x0) / passo + 1e-4f)) + 1);
}

// The web's share of a face's bars: on a flanged face, those the web's
// one layer cannot hold lie out in the flange at the first layer's depth,
// as the design lays them; elsewhere all of them.
int FerriAnimaFacciaTraveCA(const TDatiCampataCA& in, int n, double diam, bool facciaAla)
{
    const bool ala = in.BAla > in.B && in.HAla > 0 && in.HAla < in.H;
    const auto dn = static_cast<uint8_t>(std::clamp(std::lround(diam), 0L, 255L));
    if (ala && facciaAla && FerroEntroAlaTrave(in.HAla, in.Copriferro, dn))
        return std::min(n, FerriStratoAnimaTrave(in.B, in.Copriferro, dn));
    return n;
}

// The rectangle about its centroid with `n` bars of one diameter on each
// face, the first layer's axes `Copriferro` from the faces, evenly across
// the width. The bars a layer cannot hold at the least clear spacing (the
// diameter and 20 mm, EN 1992-1-1 8.2) lie in further layers, each one bar
// and one spacing further in, as the beam line lays them: a layered face
// has a shorter lever arm than one row at the first layer's depth. With
// `strati` false every bar is in the first layer (the design's two bars
// carrying an area).
quarnet::TSezioneNew SezioneTraveCA(const TDatiCampataCA& in, int nInf, double diamInf, int nSup, double diamSup,
                                    bool strati = true)
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    const float b = in.B / 2, h = in.H / 2;
    const bool ala = in.BAla > in.B && in.HAla > 0 && in.HAla < in.H;
    if (!ala) {
        p.Vertici = {{-b, -h}, {b, -h}, {b, h}, {-b, h}};
    } else {
        // The flange on the top face (mirrored for the bottom one), standing
        // out on both sides or on the +x side only.
        const float xs = in.AlaUnilatera ? -b : -in.BAla / 2, xd = in.AlaUnilatera ? -b + in.BAla : in.BAla / 2;
        const float yf = h - in.HAla;
        p.Vertici = {{-b, -h}, {b, -h}, {b, yf}, {xd, yf}, {xd, h}, {xs, h}, {xs, yf}, {-b, yf}};
        if (in.AlaInferiore) {
            for (auto& v : p.Vertici)
                v.Y = -v.Y;
            std::reverse(p.Vertici.begin(), p.Vertici.end());
        }
    }
    s.Poligoni.push_back(p);
    auto faccia = [&](int n, double diam, float y, bool facciaAla) {
        const auto dn = static_cast<uint8_t>(std::clamp(std::lround(diam), 0L, 255L));
        // The bars beyond what the web holds lie out in the flange, as the
        // design lays them.
        if (const int inAnima = FerriAnimaFacciaTraveCA(in, n, diam, facciaAla); inAnima < n) {
            for (float x : AscisseFerriAlaTrave(in.B, in.BAla, in.AlaUnilatera, in.Copriferro, n - inAnima))
                s.Ferri.push_back({x, y, dn, float(diam)});
            n = inAnima;
        }
        const float x0 = -b + in.Copriferro, x1 = b - in.Copriferro;
        // Axis to axis of two bars of a layer and of two layers, cm.
        const float passo = PassoStratiTraveCA(diam);
        const int posti = strati ? PostiStratoTraveCA(in, diam) : n;
        const float verso = y < 0 ? 1.0f : -1.0f;
        for (int k = 0; n > 0; ++k) {
            const int m = std::min(n, posti);
            const float yk = y + verso * passo * static_cast<float>(k);
            for (int i = 0; i < m; ++i) {
                const float x = m > 1 ? x0 + (x1 - x0) * float(i) / float(m - 1) : 0.0f;
                s.Ferri.push_back({x, yk, dn, float(diam)});
            }
            n -= m;
        }
    };
    faccia(nInf, diamInf, -h + in.Copriferro, in.AlaInferiore);
    faccia(nSup, diamSup, h - in.Copriferro, !in.AlaInferiore);
    if (ala) {
        // The axial force acts at the concrete's centroid: the section about it.
        const double aW = double(in.B) * in.H, aF = double(in.BAla - in.B) * in.HAla;
        const double yF = (h - in.HAla / 2) * (in.AlaInferiore ? -1 : 1);
        const float yc = static_cast<float>(aF * yF / (aW + aF));
        for (auto& v : s.Poligoni.front().Vertici)
            v.Y -= yc;
        for (auto& f : s.Ferri)
            f.Y -= yc;
    }
    return s;
}

// The bars of a section laid by SezioneTraveCA (the bottom face's `nInf`
// first, then the top's) given, face by face, the steel `aree` ({bottom,
// top}, cm²) where it is more than the bars counted (by over 0.001 cm²,
// past the record's rounding): each bar of the face the same share, in
// its place.
void AreeFacceSezioneTraveCA(quarnet::TSezioneNew& s, int nInf, double diamInf, int nSup, double diamSup,
                             const std::array<float, 2>& aree)
{
    const int n[2] = {nInf, nSup};
    const double diam[2] = {diamInf, diamSup};
    std::size_t primo = 0;
    for (int f = 0; f < 2; ++f) {
        const std::size_t m = static_cast<std::size_t>(std::max(n[f], 0));
        const double contata = static_cast<double>(m) * AreaBarraCampataCA(diam[f]);
        if (m > 0 && contata > 0 && aree[static_cast<std::size_t>(f)] > contata + 1e-3 && primo + m <= s.Ferri.size()) {
            const float d = static_cast<float>(diam[f] * std::sqrt(aree[static_cast<std::size_t>(f)] / contata));
            for (std::size_t i = primo; i < primo + m; ++i)
                s.Ferri[i].Diam = d;
        }
        primo += m;
    }
}

// Two bars per face carrying the given areas (cm²): the continuous section
// of the design search.
quarnet::TSezioneNew SezioneTraveAreeCA(const TDatiCampataCA& in, double asInf, double asSup)
{
    auto diam = [](double as) { return std::sqrt(4.0 * (as / 2.0) / PiCampataCA) * 10.0; };
    return SezioneTraveCA(in, 2, diam(asInf), 2, diam(asSup), false);
}

// The safety factor of (N, M) on the section (M positive with the bottom
// in tension) and the resisting moment's magnitude.
struct TFlessioneCampataCA {
    int Esito = 0;
    double Coeff = 0, MRd = 0;
};
TFlessioneCampataCA FlessioneTraveCA(const TDatiCampataCA& in, const quarnet::TSezioneNew& s, double N, double M)
{
    // The engine's positive moment compresses the bottom fibres.
    const double mEngine = M > 0 ? -std::max(M, 1.0) : std::max(-M, 1.0);
    quarnet::TRisultatoFlessione r;
    const auto& m = in.Materiali;
    if (in.CampoElastico)
        Ver_FlexCompRetta_VEl(N, mEngine, m, s, 1.0, r);
    else
        quarnet::VerSez_FlexCompRetta_B(N, mEngine, m.eps_c2, m.eps_cu, m.Es, m.eps_ud, m.fcd, m.fyd, m.k, s, 1.0,
                                        false, r);
    TFlessioneCampataCA f;
    f.Esito = r.Esito;
    f.MRd = std::fabs(r.MRd);
    f.Coeff = std::fabs(M) < 1.0 && r.Esito == quarnet::EsitoSezioneOk && r.CoeffSicurezza >= 1.0 ? quarnet::SentinellaCoeffSic
                                                                             : r.CoeffSicurezza;
    return f;
}

// Fields of a section entry that only a strengthened span fills (cm², MPa).
struct VoceFrpCampataCA {
    static constexpr std::size_t AfInf = 40, AfSup = 44, RinfLong = 64, AfRinf = 68, Confinata = 72, Ffdd = 84,
                                 Epsfdd = 88;
};

// The FRP strips of check section k (all 0 where none lie).
TDatiCampataCA::TFrpSezione FrpValoriSezioneCampataCA(const TDatiCampataCA& in, std::size_t k)
{
    const auto& f = in.Frp;
    if (!f.Valori.empty()) {
        auto v = k < f.Valori.size() ? f.Valori[k] : TDatiCampataCA::TFrpSezione{};
        if (!(v.Ef > 0))
            v.Ef = f.Ef;
        return v;
    }
    if (!(f.Sezioni.empty() || (k < f.Sezioni.size() && f.Sezioni[k] != 0)))
        return {};
    return {f.AfInf, f.AfSup, f.EpsFd, f.Ffdd, f.Ef};
}

// A check section that carries the span's FRP strips.
bool FrpSezioneCampataCA(const TDatiCampataCA& in, std::size_t k)
{
    const auto v = FrpValoriSezioneCampataCA(in, k);
    return (v.AfInf > 0 || v.AfSup > 0) && v.Ef > 0 && v.EpsFd > 0;
}

// One combination on a section with FRP strips: when the strips lie on the
// face M puts in tension, the strengthened resisting moment at the same N
// (CNR-DT 200 R1/2013 §4.2.2.3, the web alone; a top face in tension is
// the section turned over); otherwise, or when the strengthened section
// finds no equilibrium under N, the plain section's figures `plain`.
TFlessioneCampataCA FlessioneFrpCampataCA(const TDatiCampataCA& in, std::size_t k, int nInf, double diamInf, int nSup,
                                          double diamSup, double N, double M, const TFlessioneCampataCA& plain)
{
    const bool inferiore = M >= 0;
    const auto v = FrpValoriSezioneCampataCA(in, k);
    const double af = inferiore ? v.AfInf : v.AfSup;
    if (!(af > 0) || plain.Esito != quarnet::EsitoSezioneOk)
        return plain;
    TTraveFRPFlessioneIn f;
    f.b = in.B, f.h = in.H;
    const double aInf = nInf * AreaBarraCampataCA(diamInf), aSup = nSup * AreaBarraCampataCA(diamSup);
    f.As1 = inferiore ? aInf : aSup;
    f.As2 = inferiore ? aSup : aInf;
    // Each face's bars at their centroid, as the plain section lays them.
    const double aTesa = DistanzaBarreFacciaCampataCA(in, inferiore ? nInf : nSup, inferiore ? diamInf : diamSup, inferiore);
    const double aCompressa =
        DistanzaBarreFacciaCampataCA(in, inferiore ? nSup : nInf, inferiore ? diamSup : diamInf, !inferiore);
    f.d = static_cast<float>(in.H - aTesa), f.d2 = static_cast<float>(aCompressa);
    f.fcd = in.Materiali.fcd, f.fyd = in.Materiali.fyd, f.Es = in.Materiali.Es;
    f.EpsC2 = in.Materiali.eps_c2, f.EpsCu = in.Materiali.eps_cu;
    f.Af = af, f.Ef = v.Ef, f.EpsFd = v.EpsFd;
    f.Eps0 = inferiore ? in.Frp.Eps0Inf : in.Frp.Eps0Sup;
    f.N = N;
    const auto r = MomentoResistenteTraveFRP(f);
    if (!r.Valido)
        return plain;
    TFlessioneCampataCA o;
    o.MRd = std::max(0.0, r.MRd);
    o.Coeff = std::fabs(M) < 1.0 ? quarnet::SentinellaCoeffSic : o.MRd / std::fabs(M);
    return o;
}

// A check section the lattice of a lattice beam carries.
bool TraliccioSezioneCampataCA(const TDatiCampataCA& in, std::size_t k)
{
    return k < in.SezioniTraliccio.size() && in.SezioniTraliccio[k] != 0;
}

void ScriviFloatCampataCA(uint8_t* p, std::size_t off, float v) { std::memcpy(p + off, &v, sizeof v); }

// The stirrup design and check of one zone (mm, N, N/mm²).
struct TGeometriaTaglioCampataCA {
    double b = 0, d = 0, V0 = 0, T0 = 0, A = 0, um = 0, fywd = 0, fyd = 0;
    int n = 2;
    double cotMin = 1, cotMax = 2.5;
};

// Stirrup area per leg and unit length that V and T need at cot θ = c
// (NTC 2018 4.1.2.3.5.2 and 4.1.2.3.6): V over the legs of the truss with
// z = 0.9 d, T over one leg of the thin-walled tube.
double AreaLegRichiestaCampataCA(const TGeometriaTaglioCampataCA& g, double V, double T, double c)
{
    return V / (0.9 * g.d * g.fywd * c * g.n) + T / (2.0 * g.A * g.fywd * c);
}
// The strut: VEd/VRcd + TEd/TRcd with VRcd = V0 c/(1 + c²), TRcd = T0 c/(1 + c²).
double UsoBielleCampataCA(const TGeometriaTaglioCampataCA& g, double V, double T, double c)
{
    return (V / g.V0 + T / g.T0) * (1.0 + c * c) / c;
}

// The factor of the strut's shear-torsion interaction at cot θ = c with the
// strut resistances the zone check uses, VRcd = V0 c/(1 + c²) and TRcd =
// T0 c/(1 + c²); 100000 without torque.
float CoeffTaglioTorsioneZonaCampataCA(const TGeometriaTaglioCampataCA& g, double V, double T, double c)
{
    if (!(T > 0))
        return RapportoDomandaNulla;
    const double f = c / (1.0 + c * c);
    const double i = InterazioneTaglioTorsioneCA(T, g.T0 * f, V, g.V0 * f);
    return i > 0 ? static_cast<float>(std::min<double>(1.0 / i, RapportoDomandaNulla)) : RapportoDomandaNulla;
}

struct TControlloZonaCampataCA {
    double c = 1, R = RapportoDomandaNulla, VRd = 0;
};
// The inclination at which the stirrups (aLeg every s) and the strut carry
// V and T best: the stirrups' usage falls with cot θ and the strut's grows,
// so the best lies where they meet or at a bound of the range.
TControlloZonaCampataCA ControllaZonaCampataCA(const TGeometriaTaglioCampataCA& g, double V, double T, double aLeg,
                                               double s)
{
    TControlloZonaCampataCA r;
    const double disp = aLeg / s;
    auto usoStaffe = [&](double c) { return AreaLegRichiestaCampataCA(g, V, T, c) / disp; };
    auto diff = [&](double c) { return usoStaffe(c) - UsoBielleCampataCA(g, V, T, c); };
    if (V <= 0 && T <= 0) {
        r.c = g.cotMax;
    } else if (diff(g.cotMax) >= 0) {
        r.c = g.cotMax;
    } else if (diff(g.cotMin) <= 0) {
        r.c = g.cotMin;
    } else {
        double lo = g.cotMin, hi = g.cotMax;
        for (int i = 0; i < 60; ++i) {
            const double m = 0.5 * (lo + hi);
            (diff(m) > 0 ? lo : hi) = m;
        }
        r.c = 0.5 * (lo + hi);
    }
    const double c = r.c;
    if (V > 0 || T > 0)
        r.R = 1.0 / std::max(usoStaffe(c), UsoBielleCampataCA(g, V, T, c));
    // The shear the zone still carries with torsion's share taken off.
    const double VRcd = g.V0 * c / (1.0 + c * c) * std::max(0.0, 1.0 - T / (g.T0 * c / (1.0 + c * c)));
    const double VRsd = 0.9 * g.d * g.fywd * c * g.n * std::max(0.0, disp - T / (2.0 * g.A * g.fywd * c));
    r.VRd = std::min(VRcd, VRsd);
    return r;
}

// The seismic-only shear runs for the span: asked for, with one list of
// seismic combinations per check section.
bool TaglioSismicoAttivoCampataCA(const TDatiCampataCA& in, std::size_t nSez)
{
    return in.Sismico.Attiva && !in.Sismico.Carichi.empty() && in.Sismico.Carichi.size() == nSez &&
           detail::ControllaCarichiElementoCA(in.Sismico.Carichi) == 0;
}

// The largest |V1| and |V2| of the seismic combinations over a zone's
// sections (daN).
std::array<float, 2> TagliSismiciZonaCampataCA(const TDatiCampataCA& in, const std::vector<float>& ascisse,
                                               const TZonaCampataCA& z, float tol, bool sld = false)
{
    std::array<float, 2> v{};
    const auto& carichi = sld ? in.Sismico.CarichiSld : in.Sismico.Carichi;
    for (std::size_t k = 0; k < carichi.size() && k < ascisse.size(); ++k) {
        if (ascisse[k] < z.Inizio - tol || ascisse[k] > z.Fine + tol)
            continue;
        for (const auto& c : carichi[k])
            v[0] = std::max(v[0], std::fabs(c.V1)), v[1] = std::max(v[1], std::fabs(c.V2));
    }
    return v;
}

// The vertical plane (XY) of zone zi for the cyclic resistance of EN 1998-3
// (A.12), stirrups not set: the beam's axial force not counted on (N = 0,
// as the plain check's αc = 1), Lv half the span, the bars of the zone's
// end section (the middle zone, or a single one, the fuller end's).
TSezioneTaglioCiclicoCA SezioneCiclicaZonaCampataCA(const TDatiCampataCA& in, const TEsitoCampataCA& out, int zi,
                                                    int nZone, float VEd)
{
    const double dInf = in.Inferiori.Numero > 0 ? in.Inferiori.Diametro : out.DiamInf;
    const double dSup = in.Superiori.Numero > 0 ? in.Superiori.Diametro : out.DiamSup;
    auto barre = [&](bool fine) {
        int nInf = in.Inferiori.Numero, nSup = in.Superiori.Numero;
        if (!out.Sezioni.empty()) {
            const auto& q = fine ? out.Sezioni.back() : out.Sezioni.front();
            nInf = q.NInf, nSup = q.NSup;
        }
        return nInf * AreaBarraCampataCA(dInf) + nSup * AreaBarraCampataCA(dSup);
    };
    TSezioneTaglioCiclicoCA sc;
    // The zone's effective depth, as its design shear's.
    const float dz = out.Zone[static_cast<std::size_t>(zi)].d;
    sc.bw = in.B, sc.h = in.H, sc.d = dz > 0 ? dz : in.H - in.Copriferro;
    sc.Ac = double(in.B) * in.H;
    sc.Bracci = std::max(in.Bracci, 1);
    sc.As = nZone == 3 && zi == 0 ? barre(false) : nZone == 3 && zi == 2 ? barre(true) : std::max(barre(false), barre(true));
    sc.fc = in.Materiali.fcd;
    sc.fyw = in.fywd > 0 ? in.fywd : in.Materiali.fyd;
    sc.Lv = in.Luce / 2.0;
    sc.MuDeltaPl = in.Sismico.MuDeltaPl;
    sc.N = 0;
    sc.VEd = VEd;
    return sc;
}

// The horizontal plane (XZ) of a zone's cyclic section: the sizes swapped
// and two legs.
TSezioneTaglioCiclicoCA PianoOrizzontaleTaglioCiclicoCA(const TDatiCampataCA& in, const TSezioneTaglioCiclicoCA& sc,
                                                        float VEd)
{
    TSezioneTaglioCiclicoCA sz = sc;
    sz.bw = in.H, sz.h = in.B, sz.d = in.B - in.Copriferro, sz.Bracci = 2, sz.VEd = VEd;
    return sz;
}

// Whether the damage limit state's seismic combinations are given for the
// cyclic shear (the damage limit state's resistance is checked).
bool TaglioCiclicoSldCampataCA(const TDatiCampataCA& in, std::size_t nSez)
{
    return in.Sismico.CarichiSld.size() == nSez && detail::ControllaCarichiElementoCA(in.Sismico.CarichiSld) == 0;
}

// The zones' shear on the seismic combinations alone against the cyclic
// resistance with the zones' stirrups (Circolare 2019 C8.7.2.3.5); the
// horizontal plane (XZ) with the sizes swapped and two legs. Writes the
// zones' six seismic-only values into `st`.
void TaglioSismicoCampataCA(const TDatiCampataCA& in, const std::vector<float>& ascisse, int nZone, float tol,
                            TEsitoCampataCA& out, checkdata::TStaffature& st)
{
    out.TaglioSismicoEseguito = false;
    out.CoeffTaglioSismico = 10000;
    out.TaglioSismicoFallito = false;
    out.TaglioSismicoSldEseguito = false;
    out.CoeffTaglioSismicoSld = 10000;
    out.TaglioSismicoSldFallito = false;
    if (!TaglioSismicoAttivoCampataCA(in, ascisse.size()))
        return;
    // The damage limit state's seismic combinations, when its resistance is
    // checked too: against the same cyclic resistance.
    const bool sld = TaglioCiclicoSldCampataCA(in, ascisse.size());
    for (int zi = 0; zi < nZone; ++zi) {
        auto& z = out.Zone[static_cast<std::size_t>(zi)];
        const auto v = TagliSismiciZonaCampataCA(in, ascisse, z, tol);
        TSezioneTaglioCiclicoCA sc = SezioneCiclicaZonaCampataCA(in, out, zi, nZone, v[0]);
        sc.DiamStaffe = z.Diam, sc.Passo = z.Passo;
        const auto rY = TaglioCiclicoSezioneCA(sc);
        const TSezioneTaglioCiclicoCA sz = PianoOrizzontaleTaglioCiclicoCA(in, sc, v[1]);
        const auto rZ = TaglioCiclicoSezioneCA(sz);
        z.VEdSis = v[0], z.VRdSis = static_cast<float>(rY.VR);
        z.CoeffSis = static_cast<float>(rY.Rapporto);
        ScriviTaglioSismicoBloccoCA(st.Sect[static_cast<std::size_t>(zi)].data(), 10.0f * v[1], 10.0f * v[0],
                                    static_cast<float>(10.0 * rZ.VR), static_cast<float>(10.0 * rY.VR),
                                    static_cast<float>(rZ.Rapporto), static_cast<float>(rY.Rapporto));
        out.CoeffTaglioSismico = std::min({out.CoeffTaglioSismico, rY.Rapporto, rZ.Rapporto});
        out.TaglioSismicoFallito = out.TaglioSismicoFallito || rY.Fallita || rZ.Fallita;
        if (sld) {
            const auto w = TagliSismiciZonaCampataCA(in, ascisse, z, tol, true);
            TSezioneTaglioCiclicoCA dy = sc, dz = sz;
            dy.VEd = w[0], dz.VEd = w[1];
            const auto sY = TaglioCiclicoSezioneCA(dy), sZ = TaglioCiclicoSezioneCA(dz);
            ScriviTaglioSismicoSldBloccoCA(st.Sect[static_cast<std::size_t>(zi)].data(), 10.0f * w[1], 10.0f * w[0],
                                           static_cast<float>(10.0 * sZ.VR), static_cast<float>(10.0 * sY.VR),
                                           static_cast<float>(sZ.Rapporto), static_cast<float>(sY.Rapporto));
            out.CoeffTaglioSismicoSld = std::min({out.CoeffTaglioSismicoSld, sY.Rapporto, sZ.Rapporto});
            out.TaglioSismicoSldFallito = out.TaglioSismicoSldFallito || sY.Fallita || sZ.Fallita;
        }
    }
    out.TaglioSismicoEseguito = true;
    out.TaglioSismicoSldEseguito = sld;
}

// The bars' axis distance (cm) from its face the effective depth of zone
// z is measured to: the centroid of the bars of the face each combination
// of the zone's sections puts in tension (sagging the bottom face, hogging
// the top one, both where the moment vanishes), the farthest of them. The
// zone's shear is its largest over those sections and combinations, so
// the shortest depth any of them has is the one that carries it safely;
// one layer everywhere gives `Copriferro`, the depth to the first layer.
// The bars: those the bending check left section by section, else those
// given.
double DistanzaBarreZonaCampataCA(const TDatiCampataCA& in, const TEsitoCampataCA& out,
                                  const std::vector<float>& ascisse, const checkdata::TCARICHIELEMENTO& carichi,
                                  const TZonaCampataCA& z, float tol)
{
    const double diamInf = out.DiamInf > 0 ? out.DiamInf : in.Inferiori.Diametro;
    const double diamSup = out.DiamSup > 0 ? out.DiamSup : in.Superiori.Diametro;
    const std::size_t nSez = carichi.size();
    double a = in.Copriferro;
    for (std::size_t k = 0; k < nSez && k < ascisse.size(); ++k) {
        if (ascisse[k] < z.Inizio - tol || ascisse[k] > z.Fine + tol)
            continue;
        int nInf = in.Inferiori.Numero, nSup = in.Superiori.Numero;
        if (out.Sezioni.size() == nSez)
            nInf = out.Sezioni[k].NInf, nSup = out.Sezioni[k].NSup;
        else if (in.FerriSezioni.size() == nSez)
            nInf = in.FerriSezioni[k][0], nSup = in.FerriSezioni[k][1];
        bool inf = false, sup = false;
        for (const auto& cs : carichi[k]) {
            if (std::fabs(cs.M1) < 1.0f)
                inf = sup = true;
            else
                (cs.M1 > 0 ? inf : sup) = true;
        }
        if (inf)
            a = std::max(a, DistanzaBarreFacciaCampataCA(in, nInf, diamInf, true));
        if (sup)
            a = std::max(a, DistanzaBarreFacciaCampataCA(in, nSup, diamSup, false));
    }
    return a;
}

void VerificaTaglioCampataCA_Interna(const TDatiCampataCA& in, checkdata::TCampata& cam, TEsitoCampataCA& out)
{
    if (const int e = detail::ControllaCarichiElementoCA(in.Carichi); e != 0)
        throw vantor::EMovra(TestoEsitoElementoCA(e));
    const uint8_t ls = IndiceStatoLimiteCampataCA(in.StatoLimite);
    auto blocco = cam.Mat_CA.Taglio(ls);
    using T = checkdata::TCampataTaglioSLU;
    const std::size_t nSez = in.Carichi.size();
    const std::vector<float> ascisse = detail::AscisseSezioniCA(in.Ascisse, nSez, in.Luce);
    // The shear's own combinations cover every section or none: the design
    // ones would not be the demand asked for.
    if (!in.CarichiTaglio.empty() && (in.CarichiTaglio.size() != nSez ||
                                      detail::ControllaCarichiElementoCA(in.CarichiTaglio) != 0))
        throw vantor::EMovra("Sollecitazioni di taglio non corrispondenti alle sezioni di verifica della trave");
    const auto& carichiTaglio = in.CarichiTaglio.empty() ? in.Carichi : in.CarichiTaglio;

    // Geometry (mm) and strengths (N/mm²).
    TGeometriaTaglioCampataCA g;
    const double b = in.B * 10.0, h = in.H * 10.0, c = in.Copriferro * 10.0;
    g.b = b;
    g.d = h - c;
    g.n = std::max(in.Bracci, 1);
    const double fcd = (in.fcdFragile > 0 ? in.fcdFragile : in.Materiali.fcd) / 10.0;
    g.fywd = (in.fywdFragile > 0 ? in.fywdFragile : in.fywd > 0 ? in.fywd : in.Materiali.fyd) / 10.0;
    g.fyd = (in.fydFragile > 0 ? in.fydFragile : in.Materiali.fyd) / 10.0;
    g.cotMin = in.Staffe.CotTetaMin;
    g.cotMax = std::max(in.Staffe.CotTetaMax, in.Staffe.CotTetaMin);
    // αc = 1: the beam's axial force is not counted on.
    g.V0 = 0.9 * g.d * b * 0.5 * fcd;
    // Thin-walled tube of the torsion: wall t = Ac/u, never thinner than
    // twice the bars' distance from the face.
    const double t = std::max(b * h / (2.0 * (b + h)), 2.0 * c);
    g.A = (b - t) * (h - t);
    g.um = 2.0 * ((b - t) + (h - t));
    g.T0 = 2.0 * g.A * t * 0.5 * fcd;
    if (!(g.d > 0) || !(g.A > 0) || !(fcd > 0) || !(g.fywd > 0))
        throw vantor::EMovra("Sezione o materiali non validi per la verifica a taglio della trave");

    // Capacity design: γRd (MR start + MR end)/L, both senses of the sway,
    // plus the gravity shear q (L/2 - x) of the seismic combination.
    const bool gerarchia = in.Gerarchia && in.StatoLimite == 0 && (in.ClasseDuttilita == 1 || in.ClasseDuttilita == 2) &&
                           in.Luce > 0;
    if (gerarchia) {
        const auto v = cam.Mat_CA.V();
        const std::size_t o = checkdata::TCampata_Mat_CA::MomResEstrmiTrave;
        const double iInf = v.Get<float>(o), iSup = v.Get<float>(o + 4), fInf = v.Get<float>(o + 8),
                     fSup = v.Get<float>(o + 12);
        out.GammaRd = static_cast<float>(checkdata::FattoreSovraresistenza(in.Norma, in.ClasseDuttilita, true));
        out.VGerarchiaSisma = static_cast<float>(out.GammaRd * std::max(iInf + fSup, iSup + fInf) / in.Luce);
    } else {
        out.GammaRd = 0, out.VGerarchiaSisma = 0;
    }

    // Zones: a quarter of the span at each end, or the critical length of
    // a dissipative beam when longer (NTC 2018 7.4.6.1.1: 1.5 h in class A,
    // h in class B).
    const bool dissipativa = in.StatoLimite == 0 && (in.ClasseDuttilita == 1 || in.ClasseDuttilita == 2);
    float lz = in.Luce / 4.0f;
    if (dissipativa)
        lz = std::max(lz, (in.ClasseDuttilita == 1 ? 1.5f : 1.0f) * in.H);
    int nZone = 3;
    if (2.0f * lz >= in.Luce) {
        nZone = 1;
        out.Zone[0].Inizio = 0, out.Zone[0].Fine = in.Luce;
    } else {
        out.Zone[0].Inizio = 0, out.Zone[0].Fine = lz;
        out.Zone[1].Inizio = lz, out.Zone[1].Fine = in.Luce - lz;
        out.Zone[2].Inizio = in.Luce - lz, out.Zone[2].Fine = in.Luce;
    }
    // The critical length of the ends (none outside a dissipative beam).
    const float lcr = dissipativa ? (in.ClasseDuttilita == 1 ? 1.5f : 1.0f) * in.H : 0.0f;
    if (nZone == 3 && in.DiamStaffe > 0 && in.LunghezzeStaffe[0] > 0 && in.LunghezzeStaffe[2] > 0) {
        TStaffeElementoCA date;
        date.NumZone = 3;
        date.Lunghezze = in.LunghezzeStaffe;
        ControllaZoneCriticheCA(date, lcr, in.Luce, "della trave", "NTC 2018 §7.4.6.1.1", false);
        const float inizio = in.LunghezzeStaffe[0], fine = in.LunghezzeStaffe[2];
        out.Zone[0].Fine = inizio;
        out.Zone[1].Inizio = inizio, out.Zone[1].Fine = in.Luce - fine;
        out.Zone[2].Inizio = in.Luce - fine;
    }
    // The smallest longitudinal bar, for the critical zones' spacing.
    float diamL = 0;
    for (float dl : {in.Inferiori.Numero > 0 ? in.Inferiori.Diametro : out.DiamInf,
                     in.Superiori.Numero > 0 ? in.Superiori.Diametro : out.DiamSup})
        if (dl > 0)
            diamL = diamL > 0 ? std::min(diamL, dl) : dl;

    checkdata::TStaffature st;
    st.NumBlocchi = nZone;
    {
        // The critical length found, for given zone lengths (0: none).
        std::memcpy(st.Sect[0].data() + (OffLunghezzaCriticaStaffe - checkdata::TStaffature::OffSect), &lcr,
                    sizeof lcr);
    }
    uint8_t codiceTaglio = 0, codiceTorsione = 0, codiceTaglioTorsione = 0;
    float interazioneMax = 0;
    out.CoeffTaglio = RapportoDomandaNulla;
    double sTors = RapportoDomandaNulla, tMax = 0, trdMin = 0;
    float diaMax = 0;
    const float tol = 1e-3f * std::max(in.Luce, 1.0f);
    // Each zone's effective depth: to the centroid of the bars in tension
    // there (a layered face's is shorter than the first layer's), for its
    // truss, its strut and its spacing limits.
    std::array<double, 3> asseZona{in.Copriferro, in.Copriferro, in.Copriferro};
    auto altezzaZona = [&](int zi) {
        g.d = h - 10.0 * asseZona[static_cast<std::size_t>(zi)];
        g.V0 = 0.9 * g.d * b * 0.5 * fcd;
        if (!(g.d > 0))
            throw vantor::EMovra("Sezione o materiali non validi per la verifica a taglio della trave");
    };
    for (int zi = 0; zi < nZone; ++zi) {
        auto& z = out.Zone[static_cast<std::size_t>(zi)];
        asseZona[static_cast<std::size_t>(zi)] = DistanzaBarreZonaCampataCA(in, out, ascisse, carichiTaglio, z, tol);
        altezzaZona(zi);
        z.d = static_cast<float>(in.H - asseZona[static_cast<std::size_t>(zi)]);
        z.VEd = 0, z.TEd = 0;
        for (std::size_t k = 0; k < nSez; ++k) {
            if (ascisse[k] < z.Inizio - tol || ascisse[k] > z.Fine + tol)
                continue;
            for (const auto& cs : carichiTaglio[k]) {
                z.VEd = std::max(z.VEd, std::fabs(cs.V1));
                if (in.Torsione)
                    z.TEd = std::max(z.TEd, std::fabs(cs.T));
            }
        }
        if (gerarchia) {
            const float q = std::fabs(in.CaricoGravita);
            const float vg = out.VGerarchiaSisma + q * std::max(std::fabs(in.Luce / 2 - z.Inizio), std::fabs(in.Luce / 2 - z.Fine));
            z.VEd = TaglioGerarchiaLimitato(z.VEd, vg, LimiteElasticoZona(in.TaglioElasticoEstremi, zi, nZone));
        }
        const double V = z.VEd * 10.0, Tn = z.TEd * 100.0;
        const bool critica = dissipativa && (nZone == 1 || zi != 1);
        const bool sismico = TaglioSismicoAttivoCampataCA(in, nSez);
        const bool sldCiclico = sismico && TaglioCiclicoSldCampataCA(in, nSez);
        const auto tagliSis = sismico ? TagliSismiciZonaCampataCA(in, ascisse, z, tol) : std::array<float, 2>{};

        // The largest spacing the code allows (NTC 2018 4.1.6.1.1: 0.8 d,
        // three stirrups a metre, 1.5 b mm² a metre; 7.4.6.2.1 in the
        // critical zones of a dissipative beam).
        auto passoMassimo = [&](double diam) {
            const double aLeg = PiCampataCA * diam * diam / 4.0;
            double s = std::min({double(in.Staffe.PassoMax), 0.8 * g.d, 1000.0 / 3.0, g.n * aLeg * 1000.0 / (1.5 * b)});
            if (critica) {
                const bool alta = in.ClasseDuttilita == 1;
                s = std::min({s, g.d / 4.0, alta ? 175.0 : 225.0, 24.0 * diam});
                if (diamL > 0)
                    s = std::min(s, (alta ? 6.0 : 8.0) * diamL);
            }
            return s;
        };
        const double step = in.Staffe.PassoStep > 0 ? in.Staffe.PassoStep : 10.0;
        const double k = V / g.V0 + Tn / g.T0;
        // The flattest strut the concrete allows: VRcd (and TRcd) fall past
        // cot θ = 1, so the larger root of c/(1 + c²) = k, at most cotMax.
        double cProg = g.cotMax;
        bool bielle = true;
        if (k > 0) {
            if (k > 0.5)
                bielle = false;
            else
                cProg = std::min(g.cotMax, (1.0 + std::sqrt(1.0 - 4.0 * k * k)) / (2.0 * k));
            if (cProg < g.cotMin - 1e-9)
                bielle = false;
        }
        if (in.DiamStaffe > 0) {
            z.Diam = in.DiamStaffe;
            const float p = in.PassiStaffe[static_cast<std::size_t>(zi)];
            z.Passo = p > 0 ? p : in.PassiStaffe[0];
        } else if (!bielle) {
            z.Diam = in.Staffe.DiamMax, z.Passo = in.Staffe.PassoMin;
        } else {
            bool trovato = false;
            for (float diam = in.Staffe.DiamMin; diam <= in.Staffe.DiamMax + 1e-3f && !trovato; diam += 2.0f) {
                const double aLeg = PiCampataCA * diam * diam / 4.0;
                const double req = AreaLegRichiestaCampataCA(g, V, Tn, cProg);
                const double sReq = req > 0 ? aLeg / req : 1e30;
                double sLim = std::min(sReq, passoMassimo(diam));
                // Designed stirrups carry the seismic combinations'
                // shear cyclically too.
                // The check that follows judges the zone on both planes,
                // and on the damage limit state's seismic shear when it is
                // given: the design asks the same of the spacing.
                if (sismico) {
                    auto sc = SezioneCiclicaZonaCampataCA(in, out, zi, nZone, tagliSis[0]);
                    sc.DiamStaffe = diam;
                    TSezioneTaglioCiclicoCA sz = PianoOrizzontaleTaglioCiclicoCA(in, sc, tagliSis[1]);
                    sLim = std::min({sLim, PassoMassimoCiclicoCA(sc), PassoMassimoCiclicoCA(sz)});
                    if (sldCiclico) {
                        const auto w = TagliSismiciZonaCampataCA(in, ascisse, z, tol, true);
                        sc.VEd = w[0], sz.VEd = w[1];
                        sLim = std::min({sLim, PassoMassimoCiclicoCA(sc), PassoMassimoCiclicoCA(sz)});
                    }
                }
                const double s = std::floor(sLim / step + 1e-9) * step;
                if (s >= in.Staffe.PassoMin - 1e-6) {
                    z.Diam = diam, z.Passo = static_cast<float>(s);
                    trovato = true;
                }
            }
            if (!trovato) {
                z.Diam = in.Staffe.DiamMax, z.Passo = in.Staffe.PassoMin;
                z.Codice = CodicePassoSottoMinimo;
            }
        }
        const double aLeg = PiCampataCA * z.Diam * z.Diam / 4.0;
        if (!(z.Passo > 0))
            throw vantor::EMovra("Passo delle staffe non positivo");
        const auto r = ControllaZonaCampataCA(g, V, Tn, aLeg, z.Passo);
        z.CotTeta = static_cast<float>(r.c);
        z.CoeffTaglio = V > 0 || Tn > 0 ? static_cast<float>(std::min<double>(r.R, RapportoDomandaNulla)) : RapportoDomandaNulla;
        z.CoeffTorsione = Tn > 0 ? z.CoeffTaglio : RapportoDomandaNulla;
        z.VRd = static_cast<float>(r.VRd / 10.0);
        z.AlTorsione = static_cast<float>(Tn * g.um * r.c / (2.0 * g.A * g.fyd) / 100.0);
        if (z.CoeffTaglio < 1.0f) {
            if (UsoBielleCampataCA(g, V, Tn, std::max(1.0, g.cotMin)) > 1.0)
                z.Codice = CodiceBielleSchiacciate;
            else if (z.Codice == CodiceVerifica::Ok)
                z.Codice = CodiceTaglioNonVerificato;
            if (Tn > 0)
                codiceTorsione = CodiceTorsioneNonVerificata;
        }
        if (z.Codice != CodiceVerifica::Ok && codiceTaglio == CodiceVerifica::Ok)
            codiceTaglio = z.Codice;
        // The strut's shear-torsion interaction at the same inclination.
        z.CoeffTaglioTorsione = CoeffTaglioTorsioneZonaCampataCA(g, V, Tn, r.c);
        if (z.CoeffTaglioTorsione < 1.0f && in.TaglioTorsione)
            codiceTaglioTorsione = CodiceTaglioTorsione;
        if (z.CoeffTaglioTorsione < RapportoDomandaNulla)
            interazioneMax = std::max(interazioneMax, 1.0f / z.CoeffTaglioTorsione);
        out.CoeffTaglio = std::min<double>(out.CoeffTaglio, z.CoeffTaglio);
        sTors = std::min<double>(sTors, z.CoeffTorsione);
        if (Tn >= tMax) {
            tMax = Tn;
            trdMin = Tn * z.CoeffTorsione;
        }
        diaMax = std::max(diaMax, z.Diam);

        // The zone in the record (N, N·mm, mm, mm²): the vertical shear is
        // the XY plane's.
        auto& zb = st.Sect[static_cast<std::size_t>(zi)];
        st.SetZona(zi + 1, z.Passo, (z.Fine - z.Inizio) * 10.0f);
        ScriviFloatCampataCA(zb.data(), 12, static_cast<float>(V));
        ScriviFloatCampataCA(zb.data(), 28, static_cast<float>(r.VRd));
        ScriviFloatCampataCA(zb.data(), 36, z.CoeffTaglio);
        ScriviFloatCampataCA(zb.data(), 40, RapportoDomandaNulla);
        ScriviFloatCampataCA(zb.data(), 53, static_cast<float>(g.n * aLeg));
        ScriviFloatCampataCA(zb.data(), 57, static_cast<float>(Tn / (2.0 * g.A * g.fywd * r.c) * z.Passo));
        ScriviFloatCampataCA(zb.data(), 61, z.CoeffTorsione);
        ScriviFloatCampataCA(zb.data(), 65, static_cast<float>(Tn));
        ScriviFloatCampataCA(zb.data(), 69, static_cast<float>(Tn * z.CoeffTorsione));
        ScriviFloatCampataCA(zb.data(), TBloccoStaffe::CoefSicTagTors, z.CoeffTaglioTorsione);
        ScriviFloatCampataCA(zb.data(), 178, z.CotTeta);
    }
    // Damage limitation (NTC 2018 7.3.6.1): each zone's largest SLD shear
    // and torque, without capacity design, against the design resistance of
    // its stirrups with the variable strut (NTC 2018 (4.1.27)-(4.1.29)), as
    // at the ultimate state. The vertical plane is the XY one; the XZ one is
    // not checked, as at the ultimate state.
    out.TaglioSld = in.StatoLimite == 0 && !in.CarichiSld.empty() && in.CarichiSld.size() == nSez &&
                    detail::ControllaCarichiElementoCA(in.CarichiSld) == 0;
    out.CoeffTaglioSld = RapportoDomandaNulla;
    uint8_t codiceTaglioSld = 0, codiceTorsioneSld = 0, codiceTaglioTorsioneSld = 0;
    for (int zi = 0; zi < nZone && out.TaglioSld; ++zi) {
        auto& z = out.Zone[static_cast<std::size_t>(zi)];
        altezzaZona(zi);
        z.VEdSld = 0, z.TEdSld = 0;
        for (std::size_t k = 0; k < nSez; ++k) {
            if (ascisse[k] < z.Inizio - tol || ascisse[k] > z.Fine + tol)
                continue;
            for (const auto& cs : in.CarichiSld[k]) {
                z.VEdSld = std::max(z.VEdSld, std::fabs(cs.V1));
                if (in.Torsione)
                    z.TEdSld = std::max(z.TEdSld, std::fabs(cs.T));
            }
        }
        const double V = z.VEdSld * 10.0, Tn = z.TEdSld * 100.0;
        const double aLeg = PiCampataCA * z.Diam * z.Diam / 4.0;
        const auto r = ControllaZonaCampataCA(g, V, Tn, aLeg, z.Passo);
        z.CotTetaSld = static_cast<float>(r.c);
        z.CoeffSld = V > 0 || Tn > 0 ? static_cast<float>(std::min<double>(r.R, RapportoDomandaNulla))
                                     : RapportoDomandaNulla;
        const float coeffTors = Tn > 0 ? z.CoeffSld : RapportoDomandaNulla;
        z.VRdSld = static_cast<float>(r.VRd / 10.0);
        z.CodiceSld = 0;
        if (z.CoeffSld < 1.0f) {
            z.CodiceSld = UsoBielleCampataCA(g, V, Tn, std::max(1.0, g.cotMin)) > 1.0 ? CodiceBielleSchiacciate
                                                                                    : CodiceTaglioNonVerificato;
            if (Tn > 0 && codiceTorsioneSld == 0)
                codiceTorsioneSld = CodiceTorsioneNonVerificata;
        }
        if (z.CodiceSld != CodiceVerifica::Ok && codiceTaglioSld == CodiceVerifica::Ok)
            codiceTaglioSld = z.CodiceSld;
        z.CoeffTaglioTorsioneSld = CoeffTaglioTorsioneZonaCampataCA(g, V, Tn, r.c);
        if (z.CoeffTaglioTorsioneSld < 1.0f && in.TaglioTorsione)
            codiceTaglioTorsioneSld = CodiceTaglioTorsione;
        out.CoeffTaglioSld = std::min<double>(out.CoeffTaglioSld, z.CoeffSld);
        // N, N·mm, mm², as the ultimate values of the block.
        auto* zb = st.Sect[static_cast<std::size_t>(zi)].data();
        ScriviFloatCampataCA(zb, 106, static_cast<float>(V));
        ScriviFloatCampataCA(zb, 122, static_cast<float>(r.VRd));
        ScriviFloatCampataCA(zb, 126, z.CoeffSld);
        ScriviFloatCampataCA(zb, 130, RapportoDomandaNulla);
        ScriviFloatCampataCA(zb, TBloccoStaffe::MtSdSld, static_cast<float>(Tn));
        ScriviFloatCampataCA(zb, TBloccoStaffe::MtRdSld, static_cast<float>(Tn * coeffTors));
        ScriviFloatCampataCA(zb, TBloccoStaffe::CoefSicTorsSld, coeffTors);
        ScriviFloatCampataCA(zb, TBloccoStaffe::AreaStaffeTorsSld,
                             static_cast<float>(Tn / (2.0 * g.A * g.fywd * r.c) * z.Passo));
        ScriviFloatCampataCA(zb, TBloccoStaffe::CoefSicTagTorsSld, z.CoeffTaglioTorsioneSld);
        ScriviFloatCampataCA(zb, 182, z.CotTetaSld);
    }
    TaglioSismicoCampataCA(in, ascisse, nZone, tol, out, st);
    blocco.Azzera();
    st.Dia = static_cast<uint8_t>(std::lround(diaMax));
    st.NumBracci = static_cast<uint8_t>(g.n);
    st.AreaStaffa = static_cast<float>(g.n * PiCampataCA * diaMax * diaMax / 4.0);
    st.CalcoloX = true;
    st.S_tors = static_cast<float>(sTors);
    st.TaglioTorsione = interazioneMax;
    st.VerificaNecessaria = true;
    const float cx = in.B * 5.0f - in.Copriferro * 10.0f, cy = in.H * 5.0f - in.Copriferro * 10.0f;
    st.NumStafSez = 1;
    st.StaffeSez[1] = {vantor::TPointS{-cx, -cy}, vantor::TPointS{cx, -cy}, vantor::TPointS{cx, cy}, vantor::TPointS{-cx, cy}};
    st.Scrivi(blocco.data() + T::Staffe);
    blocco.SetBool(T::Eseguita, true);
    blocco.Set<float>(1, static_cast<float>(trdMin));  // Trd
    blocco.Set<float>(5, static_cast<float>(tMax));    // Tsd
    blocco.Set<float>(9, static_cast<float>(out.CoeffTaglio)); // CoefSicTaglio
    blocco.Set<float>(T::CoefSicTaglio_sld_Sis, static_cast<float>(out.CoeffTaglio));
    blocco.SetB(T::EsitoVerificaTaglio, codiceTaglio);
    blocco.SetB(T::EsitoVerificaTorsione, codiceTorsione);
    blocco.SetB(T::EsitoVerificaTagTors, codiceTaglioTorsione);
    // The seismic-only check: its least ratio and the log's C8.7.2.3.5
    // message when a zone fails; both 0 when it did not run.
    blocco.Set<float>(T::CoefSicTaglio_Sis,
                      out.TaglioSismicoEseguito ? static_cast<float>(out.CoeffTaglioSismico) : 0.0f);
    blocco.SetB(T::EsitoVerificaTaglio_Sis, out.TaglioSismicoFallito ? CodiceTaglioCiclicoCA : 0);
    blocco.SetB(T::EsitoVerificaTaglio_sld_Sis, out.TaglioSismicoSldFallito ? CodiceTaglioCiclicoCA : 0);
    // The damage-limit outcomes (0 when not checked).
    blocco.SetB(T::EsitoVerificaTaglio_sld, codiceTaglioSld);
    blocco.SetB(T::EsitoVerificaTorsione_sld, codiceTorsioneSld);
    blocco.SetB(T::EsitoVerificaTagTors_sld, codiceTaglioTorsioneSld);
    out.VerificataTaglio = codiceTaglio == 0 && codiceTorsione == 0 && codiceTaglioTorsione == 0 &&
                           codiceTaglioSld == 0 && codiceTorsioneSld == 0 && codiceTaglioTorsioneSld == 0 &&
                           !out.TaglioSismicoFallito && !out.TaglioSismicoSldFallito;
}

// Bending: design or check, the block of the limit state and the end moments.
void VerificaFlessioneCampataCA_Interna(const TDatiCampataCA& in, checkdata::TCampata& cam, TEsitoCampataCA& out)
{
    const uint8_t ls = IndiceStatoLimiteCampataCA(in.StatoLimite);
    auto pf = cam.Mat_CA.PreFle(ls);
    using P = checkdata::TCampataPreFleSLU;
    // The damage-limit chord rotation is the drift step's, not this
    // check's: an assessment step checks it before the life-safety checks
    // rewrite the block, and it must outlive them.
    std::array<uint8_t, P::DimVerCapDef> rotazioneSnervamento{};
    std::memcpy(rotazioneSnervamento.data(), pf.data() + P::VerCapDefDl, rotazioneSnervamento.size());
    pf.Azzera();
    cam.Mat_CA.SezioniBarre[ls] = {};
    std::memcpy(pf.data() + P::VerCapDefDl, rotazioneSnervamento.data(), rotazioneSnervamento.size());
    pf.SetBool(P::Eseguita, true);
    pf.SetBool(P::VerCapDefDs, false);
    pf.SetBool(P::VerCapDefDs + 1, true);

    const std::size_t nSez = in.Carichi.size();
    const std::vector<float> ascisse = detail::AscisseSezioniCA(in.Ascisse, nSez, in.Luce);
    const float d = in.H - in.Copriferro;
    out.AsMinInf = ArmaturaMinimaTraveCA(LarghezzaZonaTesaCampataCA(in, false), d, in.fck, in.fyk);
    out.AsMinSup = ArmaturaMinimaTraveCA(LarghezzaZonaTesaCampataCA(in, true), d, in.fck, in.fyk);
    out.AsMin = std::max(out.AsMinInf, out.AsMinSup);
    out.Sezioni.assign(nSez, {});
    // Bars given section by section may leave a face empty (count 0) at
    // some or all sections: they are given all the same, checked as they are.
    const bool ferriDati =
        (in.Inferiori.Numero > 0 && in.Superiori.Numero > 0) || (nSez > 0 && in.FerriSezioni.size() == nSez);
    out.Progetto = !ferriDati || in.FerriProgettati;

    // The input the engine cannot work on: no section, bars outside it.
    const int esito = quarnet::ControllaSezione(SezioneTraveAreeCA(in, out.AsMinInf, out.AsMinSup));
    int esitoDati = esito;
    if (esitoDati == quarnet::EsitoSezioneOk)
        esitoDati = detail::ControllaCarichiElementoCA(in.Carichi);
    if (esitoDati == quarnet::EsitoSezioneOk && in.DiamStaffe != 0 && !(in.DiamStaffe > 0 && in.PassiStaffe[0] > 0))
        esitoDati = EsitoStaffeNonValide;
    if (esitoDati == quarnet::EsitoSezioneOk && !(in.Copriferro > 0 && in.Copriferro < in.H / 2 && in.Copriferro < in.B / 2))
        esitoDati = quarnet::EsitoSezioneFerroEsterno;
    if (esitoDati == quarnet::EsitoSezioneOk && ferriDati &&
        ((in.Inferiori.Numero > 0 && in.Inferiori.Diametro <= 0) ||
         (in.Superiori.Numero > 0 && in.Superiori.Diametro <= 0) ||
         quarnet::ControllaSezione(SezioneTraveCA(in, in.Inferiori.Numero, in.Inferiori.Diametro, in.Superiori.Numero,
                                                  in.Superiori.Diametro)) != quarnet::EsitoSezioneOk))
        esitoDati = quarnet::EsitoSezioneFerroEsterno;
    if (esitoDati != quarnet::EsitoSezioneOk) {
        out.EsitoSezione = esitoDati;
        out.Messaggio = TestoEsitoElementoCA(esitoDati);
        pf.SetB(P::EsitoVerificaSlu + 0, CodiceDatiNonCorretti);
        pf.SetB(P::EsitoVerificaSlu + 1, CodiceSluNonVerificata);
        out.CoeffFlessione = 0;
        out.VerificataFlessione = false;
        return;
    }

    if (!ferriDati) {
        // Steel each section needs, face by face, the other face at its
        // minimum; a combination the current area already carries costs one
        // check only.
        bool oltreMassimo = false;
        for (std::size_t k = 0; k < nSez; ++k) {
            auto& sz = out.Sezioni[k];
            sz.AsInfRichiesta = out.AsMinInf;
            sz.AsSupRichiesta = out.AsMinSup;
            for (const auto& cs : in.Carichi[k]) {
                if (std::fabs(cs.M1) < 1.0f && std::fabs(cs.N) < 1.0f)
                    continue;
                float& as = cs.M1 >= 0 ? sz.AsInfRichiesta : sz.AsSupRichiesta;
                const auto sez =
                    cs.M1 >= 0 ? SezioneTraveAreeCA(in, as, out.AsMinSup) : SezioneTraveAreeCA(in, out.AsMinInf, as);
                if (FlessioneTraveCA(in, sez, cs.N, cs.M1).Coeff >= 1.0)
                    continue;
                const float r = cs.M1 >= 0 ? ArmaturaRichiestaTraveCA(in, cs.N, cs.M1, out.AsMinInf, out.AsMinSup)
                                           : ArmaturaRichiestaTraveCA(in, cs.N, cs.M1, out.AsMinSup, out.AsMinInf);
                if (r < 0) {
                    oltreMassimo = true;
                    as = 0.04f * in.B * in.H;
                } else {
                    as = std::max(as, r);
                }
            }
        }
        // One diameter per face: the one of the range whose bars fit the
        // width (clear spacing at least the diameter and 20 mm) with the
        // least steel along the span; the count of each section from its need.
        auto scegli = [&](bool inferiore, float& diam) {
            float migliore = -1;
            double areaMigliore = 1e30;
            for (float phi = in.DiamMin; phi <= in.DiamMax + 1e-3f; phi += 2.0f) {
                const double ab = AreaBarraCampataCA(phi);
                double tot = 0;
                int nMax = 2;
                for (const auto& sz : out.Sezioni) {
                    const double req = inferiore ? sz.AsInfRichiesta : sz.AsSupRichiesta;
                    const int n = std::max(2, static_cast<int>(std::ceil(req / ab - 1e-9)));
                    tot += n * ab;
                    nMax = std::max(nMax, n);
                }
                const double larghezza = (in.B - 2.0 * in.Copriferro) * 10.0;
                const bool entra = (nMax - 1) * (phi + std::max(phi, 20.0f)) <= larghezza + 1e-6;
                if (entra && tot < areaMigliore - 1e-9) {
                    areaMigliore = tot;
                    migliore = phi;
                }
            }
            if (migliore < 0) {
                migliore = in.DiamMax;
                out.FerriNonContenuti = true;
            }
            diam = migliore;
            for (auto& sz : out.Sezioni) {
                const double req = inferiore ? sz.AsInfRichiesta : sz.AsSupRichiesta;
                (inferiore ? sz.NInf : sz.NSup) =
                    std::max(2, static_cast<int>(std::ceil(req / AreaBarraCampataCA(migliore) - 1e-9)));
            }
        };
        scegli(true, out.DiamInf);
        scegli(false, out.DiamSup);
        if (oltreMassimo)
            out.Messaggio = "Armatura massima (4% della sezione per lembo) raggiunta: la sezione non verifica.";
        else if (out.FerriNonContenuti)
            out.Messaggio = "Le barre progettate non entrano nella larghezza della trave.";
    } else {
        out.DiamInf = in.Inferiori.Diametro, out.DiamSup = in.Superiori.Diametro;
        for (std::size_t k = 0; k < nSez; ++k) {
            const bool propri = in.FerriSezioni.size() == nSez;
            out.Sezioni[k].NInf = propri ? in.FerriSezioni[k][0] : in.Inferiori.Numero;
            out.Sezioni[k].NSup = propri ? in.FerriSezioni[k][1] : in.Superiori.Numero;
        }
    }

    // The check with the bars.
    out.CoeffFlessione = quarnet::SentinellaCoeffSic;
    std::vector<checkdata::TMomResELEMENTO> entrate(nSez);
    for (std::size_t k = 0; k < nSez; ++k) {
        auto& sz = out.Sezioni[k];
        sz.x = ascisse[k];
        sz.Coeff = quarnet::SentinellaCoeffSic;
        sz.Traliccio = TraliccioSezioneCampataCA(in, k);
        auto& e = entrate[k];
        e.Set<float>(MomRes::Ascissa, sz.x);
        if (sz.Traliccio) {
            // The lattice's own check carries it: shown as not checked.
            sz.Coeff = CoeffSezioneTraliccio;
            e.Set<float>(MomRes::CoeffSic, CoeffSezioneTraliccio);
            continue;
        }
        const auto sez = SezioneTraveCA(in, sz.NInf, out.DiamInf, sz.NSup, out.DiamSup);
        float nGov = 0;
        // With FRP strips every combination is checked on the strengthened
        // section: the governing one is the least strengthened ratio.
        const bool frp = FrpSezioneCampataCA(in, k);
        int32_t cGov = 0, ic = -1;
        for (const auto& cs : in.Carichi[k]) {
            ++ic;
            auto f = FlessioneTraveCA(in, sez, cs.N, cs.M1);
            if (frp)
                f = FlessioneFrpCampataCA(in, k, sz.NInf, out.DiamInf, sz.NSup, out.DiamSup, cs.N, cs.M1, f);
            if (f.Esito != quarnet::EsitoSezioneOk) {
                out.EsitoSezione = f.Esito;
                out.Messaggio = TestoEsitoElementoCA(f.Esito);
                pf.SetB(P::EsitoVerificaSlu + 0, CodiceDatiNonCorretti);
                sz.Coeff = 0;
                break;
            }
            if (f.Coeff < sz.Coeff) {
                sz.Coeff = f.Coeff;
                sz.MEd = cs.M1;
                sz.MRd = static_cast<float>(f.MRd);
                sz.NEd = cs.N;
                nGov = cs.N;
                cGov = ic;
            }
        }
        using R = VoceFrpCampataCA;
        // Every section shows the bars of each face, the governing
        // combination (counted from 0) and the axial force the resisting
        // moment goes with: the check holds N fixed, so NRd is the acting N.
        e.Set<float>(R::AfInf, static_cast<float>(sz.NInf * AreaBarraCampataCA(out.DiamInf)));
        e.Set<float>(R::AfSup, static_cast<float>(sz.NSup * AreaBarraCampataCA(out.DiamSup)));
        e.Set<int32_t>(MomRes::Combinazione, cGov);
        e.Set<float>(MomRes::NRd, nGov);
        if (frp) {
            // The strips on the top (AfRinf) and bottom face (Confinata),
            // their debonding stress and design strain.
            const auto v = FrpValoriSezioneCampataCA(in, k);
            e.Set<float>(R::RinfLong, 1.0f);
            e.Set<float>(R::AfRinf, v.AfSup);
            e.Set<float>(R::Confinata, v.AfInf);
            e.Set<float>(R::Ffdd, static_cast<float>(v.Ffdd));
            e.Set<float>(R::Epsfdd, static_cast<float>(v.EpsFd));
        }
        e.Set<float>(MomRes::N, nGov);
        e.Set<float>(MomRes::Mx, sz.MEd);
        e.Set<float>(MomRes::MRx, sz.MRd);
        e.Set<float>(MomRes::CoeffSic, static_cast<float>(sz.Coeff));
        e.Set<float>(MomRes::AreaFerri, static_cast<float>(sz.NInf * AreaBarraCampataCA(out.DiamInf) +
                                                           sz.NSup * AreaBarraCampataCA(out.DiamSup)));
        out.CoeffFlessione = std::min(out.CoeffFlessione, sz.Coeff);
    }
    out.VerificataFlessione = out.CoeffFlessione >= 1.0 && out.EsitoSezione == quarnet::EsitoSezioneOk;
    // Given bars below the least steel (NTC 2018 4.1.6.1.1) fail on a face
    // that some combination puts in tension, whatever their resisting moment:
    // the least steel guards against a brittle break at first cracking,
    // which the ultimate moments do not show.
    // Section by section: the bars a section holds on the face its loads
    // put in tension there. An existing span's bars are assessed as built,
    // whatever the code asks of new ones.
    if (ferriDati && !in.SenzaMinimi && out.EsitoSezione == quarnet::EsitoSezioneOk) {
        const double tollInf = 1e-4 * out.AsMinInf, tollSup = 1e-4 * out.AsMinSup;
        float minimo = 0;
        bool corta = false;
        for (std::size_t k = 0; k < nSez && !corta; ++k) {
            if (out.Sezioni[k].Traliccio)
                continue;
            const double asInf = out.Sezioni[k].NInf * AreaBarraCampataCA(out.DiamInf);
            const double asSup = out.Sezioni[k].NSup * AreaBarraCampataCA(out.DiamSup);
            for (const auto& cs : in.Carichi[k]) {
                const bool ci = cs.M1 > 0 && asInf < out.AsMinInf - tollInf;
                const bool cs2 = cs.M1 < 0 && asSup < out.AsMinSup - tollSup;
                if (ci || cs2) {
                    corta = true;
                    minimo = ci ? out.AsMinInf : out.AsMinSup;
                    break;
                }
            }
        }
        if (corta) {
            out.VerificataFlessione = false;
            char testo[160];
            std::snprintf(testo, sizeof testo,
                          "Armatura tesa inferiore al minimo di normativa (%.2f cm²): la sezione non verifica.",
                          static_cast<double>(minimo));
            out.Messaggio = testo;
        }
        // Each face short of its least steel where a load puts it in
        // tension keeps its code, the least area and the smallest area
        // provided there, for the report's rebar-quantity table.
        for (const bool inf : {true, false}) {
            const double amin = inf ? out.AsMinInf : out.AsMinSup, toll = inf ? tollInf : tollSup;
            double disposta = -1;
            for (std::size_t k = 0; k < nSez; ++k) {
                if (out.Sezioni[k].Traliccio)
                    continue;
                const double as = inf ? out.Sezioni[k].NInf * AreaBarraCampataCA(out.DiamInf)
                                      : out.Sezioni[k].NSup * AreaBarraCampataCA(out.DiamSup);
                for (const auto& cs : in.Carichi[k])
                    if ((inf ? cs.M1 > 0 : cs.M1 < 0) && as < amin - toll && (disposta < 0 || as < disposta))
                        disposta = as;
            }
            if (disposta < 0)
                continue;
            pf.SetB(inf ? P::CodErrArmMinIntr : P::CodErrArmMinEstr, CodiceArmaturaMinimaCampataCA);
            pf.Set<float>(inf ? P::AreaMinNormIntr : P::AreaMinNormEstr, static_cast<float>(amin));
            pf.Set<float>(inf ? P::AreaDispIntr : P::AreaDispEstr, static_cast<float>(disposta));
        }
    }
    if (!out.VerificataFlessione)
        pf.SetB(P::EsitoVerificaSlu + 1, CodiceSluNonVerificata);
    out.Voci = entrate;
    // Start, middle and end sections in the block.
    if (nSez > 0) {
        std::size_t mezzo = 0;
        for (std::size_t k = 0; k < nSez; ++k)
            if (std::fabs(ascisse[k] - in.Luce / 2) < std::fabs(ascisse[mezzo] - in.Luce / 2))
                mezzo = k;
        const std::size_t scelte[3] = {0, mezzo, nSez - 1};
        for (std::size_t i = 0; i < 3; ++i) {
            std::memcpy(pf.data() + P::ValResSezTrave + 140 * i, entrate[scelte[i]].data(), 140);
            pf.Set<float>(P::Xpos + 4 * i, ascisse[scelte[i]]);
        }
        // The resisting moments the bars provide at the span ends.
        auto estremo = [&](std::size_t k, float& inf, float& sup) {
            const auto& sz = out.Sezioni[k];
            auto sez = SezioneTraveCA(in, sz.NInf, out.DiamInf, sz.NSup, out.DiamSup);
            if (in.AreeSezioni.size() == nSez)
                AreeFacceSezioneTraveCA(sez, sz.NInf, out.DiamInf, sz.NSup, out.DiamSup, in.AreeSezioni[k]);
            inf = static_cast<float>(FlessioneTraveCA(in, sez, 0.0, 1.0e5).MRd);
            sup = static_cast<float>(FlessioneTraveCA(in, sez, 0.0, -1.0e5).MRd);
        };
        estremo(0, out.Momenti.InizioInf, out.Momenti.InizioSup);
        estremo(nSez - 1, out.Momenti.FineInf, out.Momenti.FineSup);
        const auto v = cam.Mat_CA.V();
        const std::size_t o = checkdata::TCampata_Mat_CA::MomResEstrmiTrave;
        v.Set<float>(o, out.Momenti.InizioInf);
        v.Set<float>(o + 4, out.Momenti.InizioSup);
        v.Set<float>(o + 8, out.Momenti.FineInf);
        v.Set<float>(o + 12, out.Momenti.FineSup);
    }
}

} // namespace

double DistanzaBarreFacciaCampataCA(const TDatiCampataCA& in, int n, double diam, bool inferiore)
{
    // Laid as the bending check lays them (SezioneTraveCA): the flange's
    // share and the web's first layer at `Copriferro`, layer k k spacings in.
    const int inAnima = FerriAnimaFacciaTraveCA(in, n, diam, inferiore == in.AlaInferiore);
    const int posti = PostiStratoTraveCA(in, diam);
    if (n <= 0 || inAnima <= posti)
        return in.Copriferro;
    double somma = 0;
    int resto = inAnima;
    for (int k = 0; resto > 0; ++k) {
        const int m = std::min(resto, posti);
        somma += static_cast<double>(m) * k;
        resto -= m;
    }
    return in.Copriferro + static_cast<double>(PassoStratiTraveCA(diam)) * somma / n;
}

TAnimaAlaTipologiaCA AnimaAlaTipologiaCA(float d1, float d2, float d3, float d4, bool tee)
{
    TAnimaAlaTipologiaCA a;
    a.Tee = tee;
    a.Bw = tee ? d1 : d3, a.BTot = tee ? d3 : d1;
    a.H = d2, a.Spessore = d4;
    a.Valida = a.Spessore > 0 && a.Spessore < a.H && a.BTot >= a.Bw && a.Bw > 0;
    return a;
}

float LarghezzaEfficaceAla(float bw, float b1, int lati, float l0)
{
    if (!(b1 > 0) || !(l0 > 0) || lati < 1)
        return bw;
    const float bi = std::min({0.2f * b1 + 0.1f * l0, 0.2f * l0, b1});
    return bw + static_cast<float>(std::min(lati, 2)) * bi;
}

float LarghezzaZonaTesaCampataCA(const TDatiCampataCA& in, bool superiore)
{
    const bool ala = in.BAla > in.B && in.HAla > 0 && in.HAla < in.H;
    if (!ala)
        return in.B;
    // Depths from the top face: the web over [0, H], the flange's overhang
    // over the first or the last HAla.
    const double sporto = double(in.BAla) - in.B, hf = in.HAla, H = in.H;
    const double y0 = in.AlaInferiore ? H - hf : 0.0, y1 = in.AlaInferiore ? H : hf;
    const double A = double(in.B) * H + sporto * hf;
    const double yG = (double(in.B) * H * H / 2 + sporto * hf * (y0 + y1) / 2) / A;
    // The tension zone [a, b]: from the face to the centroid.
    const double a = superiore ? 0.0 : yG, b = superiore ? yG : H;
    const double sovrapposto = std::max(0.0, std::min(b, y1) - std::max(a, y0));
    const double profondita = b - a;
    if (!(profondita > 0))
        return in.B;
    return static_cast<float>(in.B + sporto * sovrapposto / profondita);
}

float ArmaturaMinimaTraveCA(float b, float d, float fck, float fyk)
{
    // fctm (NTC 2018 (11.2.3)): 0.30 fck^(2/3) to C50/60, then 2.12 ln(1 + fcm/10), MPa.
    const double fckM = fck / 10.0;
    const double fctm = fckM <= 50 ? 0.30 * std::pow(fckM, 2.0 / 3.0) : 2.12 * std::log(1.0 + (fckM + 8.0) / 10.0);
    return static_cast<float>(std::max(0.26 * fctm / (fyk / 10.0), 0.0013) * b * d);
}

float ArmaturaRichiestaTraveCA(const TDatiCampataCA& in, float N, float M, float asMin, float asOpposta)
{
    auto regge = [&](double as) {
        const auto sez = M >= 0 ? SezioneTraveAreeCA(in, as, asOpposta) : SezioneTraveAreeCA(in, asOpposta, as);
        return FlessioneTraveCA(in, sez, N, M).Coeff >= 1.0;
    };
    if (regge(asMin))
        return asMin;
    double lo = asMin, hi = 0.04 * in.B * in.H;
    if (!regge(hi))
        return -1.0f;
    while (hi - lo > 1e-6 * hi) {
        const double m = 0.5 * (lo + hi);
        (regge(m) ? hi : lo) = m;
    }
    return static_cast<float>(hi);
}

float LunghezzaAncoraggioCampataCA(const TDatiCampataCA& in, float diam, bool superiore)
{
    const double fckM = std::clamp(in.fck / 10.0, 0.0, 50.0);
    const double fctk = 0.7 * 0.30 * std::pow(fckM, 2.0 / 3.0); // MPa
    // The beam lines' own bond rule, so that the lengths the check reads are
    // those the site lays: the bar's place in the pour (a top bar at the
    // layer's depth below the top face, a bottom bar as far above the
    // soffit), the code's bond strength, no alpha credited.
    const TMaterialiAncoraggio m{in.Materiali.fyd, 1.0f, static_cast<float>(10.0 * fctk), 1.5f, in.Norma};
    const float h = 10.0f * in.H, c = 10.0f * in.Copriferro;
    const double lb = LunghezzaAncoraggioBase(diam, m, BuonaAderenza(h, superiore ? c : h - c));
    if (!(lb > 0))
        throw vantor::EMovra("Lunghezza di ancoraggio delle barre della trave non calcolabile: materiali o diametro "
                             "non validi");
    return static_cast<float>(lb / 10.0);
}

float TraslazioneMomentiTraveCA(float d, float cotTeta, float cotAlfa)
{
    return std::max(0.0f, 0.9f * d * (cotTeta - cotAlfa) / 2.0f);
}

namespace {

// The section about x: k with ascisse[k] <= x <= ascisse[k + 1] and the
// share t of the way from k to k + 1 (x outside the sections: the end one).
void IntervalloSezioniCA(const std::vector<float>& ascisse, double x, std::size_t& k, double& t)
{
    const std::size_t n = ascisse.size();
    k = 0, t = 0;
    if (n < 2 || x <= ascisse.front())
        return;
    if (x >= ascisse.back()) {
        k = n - 2, t = 1;
        return;
    }
    while (k + 2 < n && x > ascisse[k + 1])
        ++k;
    const double l = double(ascisse[k + 1]) - ascisse[k];
    t = l > 0 ? (x - ascisse[k]) / l : 0.0;
}

checkdata::TCarichiSEZIONE InterpolaCaricoCA(const checkdata::TCarichiSEZIONE& a, const checkdata::TCarichiSEZIONE& b,
                                            double t)
{
    auto m = [t](float u, float v) { return static_cast<float>(u + (double(v) - u) * t); };
    checkdata::TCarichiSEZIONE c = t < 0.5 ? a : b;
    c.N = m(a.N, b.N), c.M1 = m(a.M1, b.M1), c.M2 = m(a.M2, b.M2);
    c.V1 = m(a.V1, b.V1), c.V2 = m(a.V2, b.V2), c.T = m(a.T, b.T);
    return c;
}

// The share of its whole force a set of given bars develops at x: 0
// outside it, rising over lbd from the point where an end not anchored
// carries none (what the bar runs on past that end, its legs unrolled;
// less than nothing where the face holds the bar a little past its end).
double QuotaSviluppataBarraCA(const TBarraDataCampataCA& b, double lbd, double x)
{
    if (!(x >= b.Inizio - 1e-4) || !(x <= b.Fine + 1e-4))
        return 0.0;
    double q = 1.0;
    if (!b.AncorataInizio)
        q = std::min(q, (x - b.Inizio + b.OltreInizio) / lbd);
    if (!b.AncorataFine)
        q = std::min(q, (b.Fine - x + b.OltreFine) / lbd);
    return std::clamp(q, 0.0, 1.0);
}

double LbdBarraCA(const TDatiCampataCA& in, const TBarraDataCampataCA& b)
{
    return b.Lbd > 0 ? b.Lbd : LunghezzaAncoraggioCampataCA(in, b.Diametro, b.Superiore);
}

// The section of the bars at a check section: the bars there with the
// thinnest diameter of each face laid as the span check lays them, each
// face's bars then given the steel the face develops.
quarnet::TSezioneNew SezioneBarreSviluppateCA(const TDatiCampataCA& in, const TSezioneBarreCA& z)
{
    auto sez = SezioneTraveCA(in, z.NInf, z.DiamInf, z.NSup, z.DiamSup);
    const int n[2] = {z.NInf, z.NSup};
    const double diam[2] = {z.DiamInf, z.DiamSup}, as[2] = {z.AsInf, z.AsSup};
    std::size_t primo = 0;
    for (int f = 0; f < 2; ++f) {
        const auto m = static_cast<std::size_t>(std::max(n[f], 0));
        const double contata = static_cast<double>(m) * AreaBarraCampataCA(diam[f]);
        if (m > 0 && contata > 0 && primo + m <= sez.Ferri.size()) {
            const float d = static_cast<float>(diam[f] * std::sqrt(as[f] / contata));
            for (std::size_t i = primo; i < primo + m; ++i)
                sez.Ferri[i].Diam = d;
        }
        primo += m;
    }
    return sez;
}

} // namespace

checkdata::TListaCarichiSezione InterpolaValoriLungoTrave(const std::vector<float>& ascisse,
                                                         const checkdata::TCARICHIELEMENTO& carichi, float x)
{
    if (ascisse.size() != carichi.size() || carichi.empty())
        throw vantor::ERangeError("sezioni di verifica della trave non corrispondenti ai loro carichi");
    if (carichi.size() == 1)
        return carichi.front();
    std::size_t k = 0;
    double t = 0;
    IntervalloSezioniCA(ascisse, x, k, t);
    const auto& a = carichi[k];
    const auto& b = carichi[k + 1];
    if (a.size() != b.size())
        return t < 0.5 ? a : b;
    checkdata::TListaCarichiSezione l(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        l[i] = InterpolaCaricoCA(a[i], b[i], t);
    return l;
}

namespace {

// Each combination at x with its largest sagging and hogging moment over
// [x − a1, x + a1] (0 where that sign does not act).
struct TMomentiTraslatiCA {
    checkdata::TCarichiSEZIONE Qui;
    float MPos = 0, MNeg = 0;
};

// The largest (`massimo`) or least of A + B t + 4 s t (1 − t) over [t0, t1]:
// at an end, or where its slope vanishes.
double EstremoParabolaCA(double A, double B, double s, double t0, double t1, bool massimo)
{
    const auto f = [&](double t) { return A + B * t + 4 * s * t * (1 - t); };
    double r = massimo ? std::max(f(t0), f(t1)) : std::min(f(t0), f(t1));
    if (s != 0) {
        const double t = (B + 4 * s) / (8 * s);
        if (t > t0 && t < t1)
            r = massimo ? std::max(r, f(t)) : std::min(r, f(t));
    }
    return r;
}

std::vector<TMomentiTraslatiCA> MomentiTraslatiCombinazioniCA(const std::vector<float>& ascisse,
                                                             const checkdata::TCARICHIELEMENTO& carichi, float x,
                                                             float a1,
                                                             const std::vector<std::array<float, 2>>* frecce = nullptr,
                                                             bool inviluppo = false)
{
    const auto qui = InterpolaValoriLungoTrave(ascisse, carichi, x);
    const bool conFrecce = frecce && !frecce->empty() && frecce->size() + 1 == ascisse.size();
    // The rise and fall of interval k, none beyond the sections.
    auto freccia = [&](std::size_t k, int verso) {
        return conFrecce && k < frecce->size() ? std::max(0.0, double((*frecce)[k][static_cast<std::size_t>(verso)]))
                                               : 0.0;
    };
    // Lists of envelope corners: the envelope's own lines between the
    // sections, through each section's largest and least moment.
    std::vector<double> su, sd;
    if (inviluppo)
        for (const auto& l : carichi) {
            double hi = 0, lo = 0;
            for (std::size_t i = 0; i < l.size(); ++i)
                hi = i == 0 ? l[i].M1 : std::max<double>(hi, l[i].M1), lo = i == 0 ? l[i].M1 : std::min<double>(lo, l[i].M1);
            su.push_back(hi), sd.push_back(lo);
        }
    auto linea = [&](const std::vector<double>& v, double p) {
        std::size_t k = 0;
        double t = 0;
        IntervalloSezioniCA(ascisse, p, k, t);
        return v.size() < 2 ? (v.empty() ? 0.0 : v.front()) : v[k] + (v[k + 1] - v[k]) * t;
    };
    // The moment of a combination over the window: on the line between the
    // sections plus the parabola of the interval's sag; its extremes lie at
    // the window's ends, at a section in it, or where a parabola turns.
    const float x0 = a1 > 0 ? std::max(x - a1, ascisse.front()) : x;
    const float x1 = a1 > 0 ? std::min(x + a1, ascisse.back()) : x;
    std::vector<float> punti{x0};
    for (float s : ascisse)
        if (s > x0 && s < x1)
            punti.push_back(s);
    if (x1 > x0)
        punti.push_back(x1);
    std::vector<checkdata::TListaCarichiSezione> liste;
    for (float p : punti)
        liste.push_back(p == x ? qui : InterpolaValoriLungoTrave(ascisse, carichi, p));
    std::vector<TMomentiTraslatiCA> out(qui.size());
    for (std::size_t i = 0; i < qui.size(); ++i) {
        auto& m = out[i];
        m.Qui = qui[i];
        // The entry's moment at point j, for each sense.
        auto valore = [&](std::size_t j, bool pos) {
            return inviluppo ? linea(pos ? su : sd, punti[j]) : double(liste[j][i].M1);
        };
        m.MPos = std::max(0.0f, qui[i].M1), m.MNeg = std::min(0.0f, qui[i].M1);
        for (std::size_t j = 0; j < punti.size(); ++j) {
            if (i >= liste[j].size())
                continue;
            std::size_t k = 0;
            double t = 0;
            IntervalloSezioniCA(ascisse, punti[j], k, t);
            const double sag = 4 * t * (1 - t);
            m.MPos = std::max(m.MPos, static_cast<float>(valore(j, true) + sag * freccia(k, 0)));
            m.MNeg = std::min(m.MNeg, static_cast<float>(valore(j, false) - sag * freccia(k, 1)));
            // Inside the piece to the next point: where a parabola turns.
            if (!conFrecce || j + 1 >= punti.size() || i >= liste[j + 1].size())
                continue;
            IntervalloSezioniCA(ascisse, 0.5 * (double(punti[j]) + punti[j + 1]), k, t);
            const double l = double(ascisse[k + 1]) - ascisse[k];
            if (!(l > 0))
                continue;
            const double t0 = (punti[j] - ascisse[k]) / l, t1 = (punti[j + 1] - ascisse[k]) / l;
            if (!(t1 - t0 > 1e-9))
                continue;
            for (const bool pos : {true, false}) {
                const double v0 = valore(j, pos), v1 = valore(j + 1, pos);
                const double B = (v1 - v0) / (t1 - t0), A = v0 - B * t0;
                if (pos)
                    m.MPos = std::max(m.MPos, static_cast<float>(EstremoParabolaCA(A, B, freccia(k, 0), t0, t1, true)));
                else
                    m.MNeg = std::min(m.MNeg, static_cast<float>(EstremoParabolaCA(A, B, -freccia(k, 1), t0, t1, false)));
            }
        }
    }
    return out;
}

// The entries a combination is checked for: one for each sign that acts,
// or its own entry when neither does.
std::vector<checkdata::TCarichiSEZIONE> VociTraslateCA(const TMomentiTraslatiCA& m)
{
    std::vector<checkdata::TCarichiSEZIONE> v;
    for (const float mm : {m.MPos, m.MNeg}) {
        if (mm == 0)
            continue;
        auto c = m.Qui;
        c.M1 = mm;
        v.push_back(c);
    }
    if (v.empty())
        v.push_back(m.Qui);
    return v;
}

} // namespace

checkdata::TListaCarichiSezione MomentiTraslatiTraveCA(const std::vector<float>& ascisse,
                                                      const checkdata::TCARICHIELEMENTO& carichi, float x, float a1,
                                                      const std::vector<std::array<float, 2>>* frecce,
                                                      bool inviluppo)
{
    if (!(a1 > 0) && !(frecce && !frecce->empty()) && !inviluppo)
        return InterpolaValoriLungoTrave(ascisse, carichi, x);
    checkdata::TListaCarichiSezione out;
    for (const auto& m : MomentiTraslatiCombinazioniCA(ascisse, carichi, x, a1, frecce, inviluppo))
        for (const auto& c : VociTraslateCA(m))
            out.push_back(c);
    return out;
}

namespace {

// The bars a section at z.x cuts (a bar within lbd of a curtailed end
// counted, the thinnest diameter of each face) and the steel they develop.
void BarreSezioneCA(const TDatiCampataCA& in, const std::vector<TBarraDataCampataCA>& barre, TSezioneBarreCA& z)
{
    float dInf = 0, dSup = 0;
    for (const auto& b : barre) {
        if (b.Numero == 0)
            continue;
        const double q = QuotaSviluppataBarraCA(b, LbdBarraCA(in, b), z.x);
        if (!(q > 1e-9))
            continue;
        const double as = q * b.Numero * AreaBarraCampataCA(b.Diametro);
        if (b.Superiore) {
            z.NSup += b.Numero, z.AsSup += as;
            dSup = dSup > 0 ? std::min(dSup, b.Diametro) : b.Diametro;
        } else {
            z.NInf += b.Numero, z.AsInf += as;
            dInf = dInf > 0 ? std::min(dInf, b.Diametro) : b.Diametro;
        }
    }
    z.DiamInf = dInf, z.DiamSup = dSup;
}

// The bending check of one section of given bars against the shifted
// moments of every combination (its bars and developed steel already set).
void VerificaSezioneBarreCA(const TDatiCampataCA& in, const std::vector<float>& ascisse, float a1,
                            TSezioneBarreCA& z)
{
    const auto sez = SezioneBarreSviluppateCA(in, z);
    const auto combinazioni =
        MomentiTraslatiCombinazioniCA(ascisse, in.Carichi, z.x, a1, &in.FrecceMomento, in.CarichiInviluppo);
    double coeffPos = quarnet::SentinellaCoeffSic, coeffNeg = quarnet::SentinellaCoeffSic;
    for (std::size_t ic = 0; ic < combinazioni.size(); ++ic) {
        z.VEd = std::max(z.VEd, std::fabs(combinazioni[ic].Qui.V1));
        for (const auto& cs : VociTraslateCA(combinazioni[ic])) {
            const auto f = FlessioneTraveCA(in, sez, cs.N, cs.M1);
            const double coeff = f.Esito == quarnet::EsitoSezioneOk ? f.Coeff : 0.0;
            if (coeff < z.Coeff) {
                z.Coeff = coeff;
                z.MEd = cs.M1, z.MRd = static_cast<float>(f.MRd), z.NEd = cs.N;
                z.Combinazione = static_cast<int>(ic);
            }
            // Each sense's own governing combination, its resistance
            // with the sign of the moment.
            const float mrd = static_cast<float>(std::fabs(f.MRd));
            if (cs.M1 > 0 && coeff < coeffPos)
                coeffPos = coeff, z.MEdPos = cs.M1, z.MRdPos = mrd, z.CombPos = static_cast<int>(ic);
            else if (cs.M1 < 0 && coeff < coeffNeg)
                coeffNeg = coeff, z.MEdNeg = cs.M1, z.MRdNeg = -mrd, z.CombNeg = static_cast<int>(ic);
        }
    }
}

} // namespace

std::vector<TSezioneBarreCA> SezioniVerificaBarreTraveCA(const TDatiCampataCA& in,
                                                        const std::vector<TBarraDataCampataCA>& barre, float a1)
{
    const std::size_t nSez = in.Carichi.size();
    const std::vector<float> ascisse = detail::AscisseSezioniCA(in.Ascisse, nSez, in.Luce);
    if (ascisse.empty())
        throw vantor::ERangeError("trave senza sezioni di verifica");
    const float xa = ascisse.front(), xb = ascisse.back();
    using T = TTipoSezioneBarreCA;
    // A span whose sections run from a support's face starts (ends) there;
    // one from a support's axis has the face as a section of its own.
    std::vector<std::pair<float, T>> punti{{xa, in.FiloInizio ? T::FacciaAppoggio : T::Appoggio},
                                           {xb, in.FiloFine ? T::FacciaAppoggio : T::Appoggio}};
    if (in.AppoggioInizio > 0 && !in.FiloInizio)
        punti.push_back({xa + in.AppoggioInizio / 2, T::FacciaAppoggio});
    if (in.AppoggioFine > 0 && !in.FiloFine)
        punti.push_back({xb - in.AppoggioFine / 2, T::FacciaAppoggio});
    for (const auto& b : barre) {
        if (b.Numero < 0 || !(b.Diametro > 0) || !(b.Fine >= b.Inizio) || !std::isfinite(b.Inizio) ||
            !std::isfinite(b.Fine))
            throw vantor::EMovra("Barre date della trave non valide: numero, diametro o estremi");
        if (b.Numero == 0)
            continue;
        const double lbd = LbdBarraCA(in, b);
        if (!b.AncorataInizio) {
            punti.push_back({b.Inizio, T::FineBarra});
            if (lbd > b.OltreInizio)
                punti.push_back({static_cast<float>(b.Inizio + lbd - b.OltreInizio), T::FineAncoraggio});
        }
        if (!b.AncorataFine) {
            punti.push_back({b.Fine, T::FineBarra});
            if (lbd > b.OltreFine)
                punti.push_back({static_cast<float>(b.Fine - lbd + b.OltreFine), T::FineAncoraggio});
        }
    }
    punti.push_back({(xa + xb) / 2, T::Mezzeria});
    for (float s : ascisse) {
        punti.push_back({s, T::Stazione});
        if (a1 > 0) {
            punti.push_back({s - a1, T::Traslazione});
            punti.push_back({s + a1, T::Traslazione});
        }
    }
    // Within the span, the first kind of the list where two meet.
    std::vector<std::pair<float, T>> dentro;
    for (const auto& p : punti)
        if (p.first >= xa - 1e-3f && p.first <= xb + 1e-3f)
            dentro.push_back({std::clamp(p.first, xa, xb), p.second});
    std::stable_sort(dentro.begin(), dentro.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TSezioneBarreCA> out;
    for (std::size_t i = 0; i < dentro.size();) {
        std::size_t j = i;
        T tipo = dentro[i].second;
        while (j < dentro.size() && dentro[j].first - dentro[i].first < 0.5f)
            tipo = std::min(tipo, dentro[j].second), ++j;
        TSezioneBarreCA z;
        z.x = dentro[i].first;
        // A support's axis or a curtailed end keeps its own abscissa.
        for (std::size_t k = i; k < j; ++k)
            if (dentro[k].second == tipo)
                z.x = dentro[k].first;
        z.Tipo = tipo;
        out.push_back(z);
        i = j;
    }
    for (auto& z : out)
        BarreSezioneCA(in, barre, z);
    return out;
}

bool CostruisciSezioniVerificaTraveCA(const TDatiCampataCA& in, const std::vector<TBarraDataCampataCA>& barre,
                                      float a1, TEsitoSezioniBarreCA& out)
{
    out = {};
    out.a1 = std::max(a1, 0.0f);
    out.Sezioni = SezioniVerificaBarreTraveCA(in, barre, out.a1);
    const std::size_t nSez = in.Carichi.size();
    const std::vector<float> ascisse = detail::AscisseSezioniCA(in.Ascisse, nSez, in.Luce);
    // A lattice beam's lattice carries the span between its ends: its bars
    // are checked, bar by bar, where the span's own check checks them, at
    // the end sections, with the steel they develop there.
    if (!in.SezioniTraliccio.empty()) {
        std::erase_if(out.Sezioni, [&](const TSezioneBarreCA& z) {
            for (std::size_t k = 0; k < ascisse.size(); ++k)
                if (!TraliccioSezioneCampataCA(in, k) && std::fabs(z.x - ascisse[k]) < 0.5f)
                    return false;
            return true;
        });
    }
    out.Verificata = true;
    for (std::size_t k = 0; k < out.Sezioni.size(); ++k) {
        auto& z = out.Sezioni[k];
        VerificaSezioneBarreCA(in, ascisse, out.a1, z);
        if (z.Coeff < out.Coeff)
            out.Coeff = z.Coeff, out.Governante = k;
        out.Verificata = out.Verificata && z.Coeff >= 1.0;
    }
    return out.Verificata;
}

TSezioneBarreCA SezioneBarreTraveCA(const TDatiCampataCA& in, const std::vector<TBarraDataCampataCA>& barre, float a1,
                                    float x)
{
    const std::vector<float> ascisse = detail::AscisseSezioniCA(in.Ascisse, in.Carichi.size(), in.Luce);
    if (ascisse.empty())
        throw vantor::ERangeError("trave senza sezioni di verifica");
    TSezioneBarreCA z;
    z.x = std::clamp(x, ascisse.front(), ascisse.back());
    BarreSezioneCA(in, barre, z);
    VerificaSezioneBarreCA(in, ascisse, std::max(a1, 0.0f), z);
    return z;
}

checkdata::TSezioniBarreCampata SezioniBarreRecordCA(const TEsitoSezioniBarreCA& e)
{
    checkdata::TSezioniBarreCampata r;
    r.a1 = e.a1;
    const auto i16 = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
    for (const auto& z : e.Sezioni) {
        checkdata::TSezioneBarreCampata k;
        k.x = z.x;
        k.Tipo = static_cast<uint8_t>(z.Tipo);
        k.NInf = i16(z.NInf), k.NSup = i16(z.NSup);
        k.DiamInf = z.DiamInf, k.DiamSup = z.DiamSup;
        k.AsInf = static_cast<float>(z.AsInf), k.AsSup = static_cast<float>(z.AsSup);
        k.MEdPos = z.MEdPos, k.MRdPos = z.MRdPos, k.MEdNeg = z.MEdNeg, k.MRdNeg = z.MRdNeg;
        k.CombPos = z.CombPos, k.CombNeg = z.CombNeg;
        k.VEd = z.VEd, k.VRd = z.VRd;
        // The sentinel of a section no combination loads kept as it is: a
        // float holds it.
        k.Coeff = static_cast<float>(std::min(z.Coeff, static_cast<double>(std::numeric_limits<float>::max())));
        k.NEd = z.NEd, k.MEd = z.MEd, k.MRd = z.MRd;
        k.Combinazione = z.Combinazione;
        r.Sezioni.push_back(k);
    }
    return r;
}

bool CampataNonVerificataBarraPerBarra(const checkdata::TCampata& c, int ls)
{
    if (c.Mater != checkdata::MatCA || ls < 0 ||
        static_cast<std::size_t>(ls) >= std::size(c.Mat_CA.SezioniBarre) ||
        c.Mat_CA.SezioniBarre[static_cast<std::size_t>(ls)].Governante())
        return false;
    for (const auto& el : LeggiFerriFacceCampata(c))
        for (const auto& f : el)
            if (f.Origine == TOrigineFerriFacce::Posate)
                return true;
    return false;
}

const char* TestoTipoSezioneBarreCA(TTipoSezioneBarreCA t)
{
    switch (t) {
    case TTipoSezioneBarreCA::Appoggio:
        return "asse dell'appoggio";
    case TTipoSezioneBarreCA::FacciaAppoggio:
        return "filo dell'appoggio";
    case TTipoSezioneBarreCA::FineBarra:
        return "fine di una barra interrotta";
    case TTipoSezioneBarreCA::FineAncoraggio:
        return "fine dell'ancoraggio di una barra interrotta";
    case TTipoSezioneBarreCA::Mezzeria:
        return "mezzeria";
    case TTipoSezioneBarreCA::Traslazione:
        return "traslazione del momento";
    case TTipoSezioneBarreCA::Stazione:
        break;
    }
    return "sezione di verifica";
}

std::string NomeSezioneBarreCA(float x, uint8_t tipo)
{
    char testo[160];
    std::snprintf(testo, sizeof testo, "x = %.1f cm (%s)", static_cast<double>(x),
                  TestoTipoSezioneBarreCA(static_cast<TTipoSezioneBarreCA>(tipo)));
    return testo;
}

std::string DescrizioneSezioneBarreCA(const checkdata::TSezioneBarreCampata& z, float x)
{
    std::string m = "Sezione a " + NomeSezioneBarreCA(x, z.Tipo) + ":";
    char t[160];
    if (z.CombPos >= 0) {
        std::snprintf(t, sizeof t, " M+ = %.2f daNm (MRd %.2f daNm);", z.MEdPos / 100.0, z.MRdPos / 100.0);
        m += t;
    }
    if (z.CombNeg >= 0) {
        std::snprintf(t, sizeof t, " M- = %.2f daNm (MRd %.2f daNm);", z.MEdNeg / 100.0, z.MRdNeg / 100.0);
        m += t;
    }
    std::snprintf(t, sizeof t, " V = %.0f daN", static_cast<double>(z.VEd));
    m += t;
    if (z.VRd > 0) {
        std::snprintf(t, sizeof t, " (VRd %.0f daN)", static_cast<double>(z.VRd));
        m += t;
    }
    std::snprintf(t, sizeof t, "; coefficiente %.3f.", static_cast<double>(z.Coeff));
    return m + t;
}

namespace {

// The given bars bar by bar checked at their sections after the shear
// check, whose strut inclination sets a1: the flattest strut of the zones
// (the largest shift), or the flattest the preferences allow where no zone
// found one. The span's bending takes the least ratio; a failing section
// fails it, named in the message and in the bending code.
void VerificaBarreDateCampataCA(const TDatiCampataCA& in, checkdata::TCampata& cam, TEsitoCampataCA& out)
{
    const float d = in.H - in.Copriferro;
    float a1 = 0;
    for (const auto& z : out.Zone)
        if (z.CotTeta > 0)
            a1 = std::max(a1, TraslazioneMomentiTraveCA(z.d > 0 ? z.d : d, z.CotTeta));
    if (!(a1 > 0))
        a1 = TraslazioneMomentiTraveCA(d, in.Staffe.CotTetaMax);
    auto& e = out.SezioniBarre;
    CostruisciSezioniVerificaTraveCA(in, in.Barre, a1, e);
    // The stirrups' resistance where each section stands: the zone's.
    for (auto& z : e.Sezioni)
        for (const auto& zona : out.Zone)
            if (zona.Fine > zona.Inizio && z.x >= zona.Inizio - 1e-3f && z.x <= zona.Fine + 1e-3f) {
                z.VRd = zona.VRd;
                break;
            }
    out.SezioniBarreVerificate = true;
    cam.Mat_CA.SezioniBarre[IndiceStatoLimiteCampataCA(in.StatoLimite)] = SezioniBarreRecordCA(e);
    out.CoeffFlessione = std::min(out.CoeffFlessione, e.Coeff);
    if (e.Verificata || e.Sezioni.empty())
        return;
    const auto& z = e.Sezioni[e.Governante];
    out.VerificataFlessione = false;
    char testo[400];
    std::snprintf(testo, sizeof testo,
                  "Sezione a x = %.1f cm (%s): con l'armatura ancorata (intradosso %.2f cm², estradosso %.2f cm²) "
                  "e il momento traslato di a1 = %.1f cm (M = %.0f daN·cm) la verifica a flessione non è "
                  "soddisfatta (coefficiente %.3f).",
                  static_cast<double>(z.x), TestoTipoSezioneBarreCA(z.Tipo), z.AsInf, z.AsSup, static_cast<double>(a1),
                  static_cast<double>(z.MEd), z.Coeff);
    out.Messaggio = testo;
    using P = checkdata::TCampataPreFleSLU;
    auto pf = cam.Mat_CA.PreFle(IndiceStatoLimiteCampataCA(in.StatoLimite));
    pf.SetB(P::EsitoVerificaSlu + 1, CodiceSluNonVerificata);
}

} // namespace

bool VerificaTaglioTorsioneCampataCA(const TDatiCampataCA& in, checkdata::TCampata& c, TEsitoCampataCA& out)
{
    try {
        VerificaTaglioCampataCA_Interna(in, c, out);
    } catch (const std::exception& e) {
        out.VerificataTaglio = false;
        out.Messaggio = std::string("Errore durante la verifica a taglio della trave: ") + e.what();
        c.EsitoVerifica = checkdata::EV_KO;
        return false;
    }
    return out.VerificataTaglio;
}

bool VerificaFlessioneSLDCampataCA(const TDatiCampataCA& in, const TEsitoCampataCA& slu, checkdata::TCampata& c,
                                   double& coeff, std::vector<checkdata::TMomResELEMENTO>* voci)
{
    using P = checkdata::TCampataPreFleSLU;
    auto pf = c.Mat_CA.PreFle(0);
    coeff = quarnet::SentinellaCoeffSic;
    const std::size_t nSez = in.Carichi.size();
    pf.SetB(P::EsitoVerificaSlu + CodiceSldFlessioneCampataCA, 0);
    if (nSez == 0 || slu.Sezioni.size() != nSez || !(slu.DiamInf > 0) || !(slu.DiamSup > 0))
        return false;
    if (detail::ControllaCarichiElementoCA(in.Carichi) != 0)
        return false;
    const std::vector<float> ascisse = detail::AscisseSezioniCA(in.Ascisse, nSez, in.Luce);
    std::vector<checkdata::TMomResELEMENTO> entrate(nSez);
    for (std::size_t k = 0; k < nSez; ++k) {
        const auto& sz = slu.Sezioni[k];
        if (sz.Traliccio) {
            entrate[k].Set<float>(MomRes::CoeffSic, CoeffSezioneTraliccio);
            entrate[k].Set<float>(MomRes::Ascissa, ascisse[k]);
            continue;
        }
        const auto sez = SezioneTraveCA(in, sz.NInf, slu.DiamInf, sz.NSup, slu.DiamSup);
        double ck = quarnet::SentinellaCoeffSic;
        float mEd = 0, mRd = 0, nEd = 0;
        int32_t cGov = 0, ic = -1;
        // FRP strips carry the damage-limitation actions as they carry the
        // ultimate ones.
        const bool frp = FrpSezioneCampataCA(in, k);
        for (const auto& cs : in.Carichi[k]) {
            ++ic;
            auto f = FlessioneTraveCA(in, sez, cs.N, cs.M1);
            if (frp)
                f = FlessioneFrpCampataCA(in, k, sz.NInf, slu.DiamInf, sz.NSup, slu.DiamSup, cs.N, cs.M1, f);
            const double r = f.Esito != quarnet::EsitoSezioneOk ? 0.0 : f.Coeff;
            if (r < ck || (mEd == 0 && cs.M1 != 0 && r <= ck)) {
                ck = r, mEd = cs.M1, nEd = cs.N, mRd = static_cast<float>(f.MRd);
                cGov = ic;
            }
        }
        auto& e = entrate[k];
        e.Set<float>(VoceFrpCampataCA::AfInf, static_cast<float>(sz.NInf * AreaBarraCampataCA(slu.DiamInf)));
        e.Set<float>(VoceFrpCampataCA::AfSup, static_cast<float>(sz.NSup * AreaBarraCampataCA(slu.DiamSup)));
        e.Set<int32_t>(MomRes::Combinazione, cGov);
        e.Set<float>(MomRes::N, nEd);
        e.Set<float>(MomRes::Mx, mEd);
        e.Set<float>(MomRes::NRd, nEd);
        // The resisting moment with the sign of the acting one.
        e.Set<float>(MomRes::MRx, mEd < 0 ? -mRd : mRd);
        e.Set<float>(MomRes::CoeffSic, static_cast<float>(ck));
        e.Set<float>(MomRes::Ascissa, ascisse[k]);
        e.Set<float>(MomRes::AreaFerri, static_cast<float>(sz.NInf * AreaBarraCampataCA(slu.DiamInf) +
                                                           sz.NSup * AreaBarraCampataCA(slu.DiamSup)));
        coeff = std::min(coeff, ck);
    }
    std::size_t mezzo = 0;
    for (std::size_t k = 0; k < nSez; ++k)
        if (std::fabs(ascisse[k] - in.Luce / 2) < std::fabs(ascisse[mezzo] - in.Luce / 2))
            mezzo = k;
    const std::size_t scelte[3] = {0, mezzo, nSez - 1};
    for (std::size_t i = 0; i < 3; ++i)
        std::memcpy(pf.data() + P::ValResSezTrave_SLD + 140 * i, entrate[scelte[i]].data(), 140);
    if (voci)
        *voci = entrate;
    pf.SetBool(P::EsitoVerificaSlu + 65, true);
    // The given bars bar by bar, checked at the ultimate state where they
    // change: the same sections, shifted by the same a1, under the damage
    // limit state's loads, into that state's sections of the record.
    if (slu.SezioniBarreVerificate && !in.Barre.empty()) {
        TEsitoSezioniBarreCA e;
        CostruisciSezioniVerificaTraveCA(in, in.Barre, slu.SezioniBarre.a1, e);
        c.Mat_CA.SezioniBarre[IndiceStatoLimiteCampataCA(in.StatoLimite)] = SezioniBarreRecordCA(e);
        coeff = std::min(coeff, e.Coeff);
    }
    const bool ok = coeff >= 1.0;
    if (!ok)
        pf.SetB(P::EsitoVerificaSlu + CodiceSldFlessioneCampataCA, CodiceFlessioneNonVerificataSld);
    return ok;
}

bool VerificaTaglioTraveAccoppiamentoCampataCA(const TDatiCampataCA& in, const TDatiAccoppiamentoCA& acc,
                                               const TEsitoCampataCA& slu, checkdata::TCampata& c, float& VEd)
{
    using A = checkdata::TCampata_Mat_CA_Nor_TraAcc;
    using T = checkdata::TCampataTaglioSLU;
    auto t = c.Mat_CA.TraAccB();
    auto taglio = c.Mat_CA.Taglio(IndiceStatoLimiteCampataCA(in.StatoLimite));
    VEd = 0;
    if (!c.eDiAccoppiamento() || FormaTipologia(c.Forma) == TFormaTipologia::Profilato || c.ePremoTbs())
        return false;
    try {
        const std::size_t nSez = in.Carichi.size();
        if (nSez == 0 || detail::ControllaCarichiElementoCA(in.Carichi) != 0)
            throw vantor::EMovra("Trave di accoppiamento senza sollecitazioni valide");
        // The design shear: the larger at the two end sections.
        std::array<float, 2> vEstremi{};
        for (std::size_t e = 0; e < 2; ++e)
            for (const auto& cs : in.Carichi[e == 0 ? 0 : nSez - 1])
                vEstremi[e] = std::max(vEstremi[e], std::fabs(cs.V1));
        // Capacity design of a dissipative beam (NTC 2018 7.4.4.1.1): the
        // resisting moments the bars provide at the ends, both senses; each
        // end's never above its elastic shear when that is given.
        float vg = 0;
        if (in.Gerarchia && in.StatoLimite == 0 && (in.ClasseDuttilita == 1 || in.ClasseDuttilita == 2) && in.Luce > 0) {
            const auto v = c.Mat_CA.V();
            const std::size_t o = checkdata::TCampata_Mat_CA::MomResEstrmiTrave;
            const double iInf = v.Get<float>(o), iSup = v.Get<float>(o + 4), fInf = v.Get<float>(o + 8),
                         fSup = v.Get<float>(o + 12);
            const double g = checkdata::FattoreSovraresistenza(in.Norma, in.ClasseDuttilita, true);
            vg = static_cast<float>(g * std::max(iInf + fSup, iSup + fInf) / in.Luce +
                                    std::fabs(in.CaricoGravita) * in.Luce / 2);
        }
        for (std::size_t e = 0; e < 2; ++e)
            VEd = std::max(VEd, TaglioGerarchiaLimitato(vEstremi[e], vg, in.TaglioElasticoEstremi[e]));
        TInpTaglioTraveAcc inp;
        inp.UltimoPiano = acc.UltimoPiano ? 1 : 0;
        inp.B = in.B, inp.H = in.H, inp.L = in.Luce;
        inp.Copriferro = acc.CopriferroNetto;
        inp.DiamLong1 = static_cast<uint8_t>(std::clamp(std::lround(slu.DiamInf), 0L, 255L));
        inp.DiamLong2 = static_cast<uint8_t>(std::clamp(std::lround(slu.DiamSup), 0L, 255L));
        inp.fykDiag = in.fyk;
        // The diagonals' shear and the cages' hoops are a brittle mechanism
        // (for an existing steel under assessment over the code's γs too),
        // as the lintels of walls with openings take them; their laps
        // develop the steel as the bending reads it.
        inp.fydDiag = in.fydFragile > 0 ? in.fydFragile : in.Materiali.fyd;
        inp.fydAncoraggio = in.Materiali.fyd;
        inp.fydStaffe = static_cast<float>(in.FywdFragile());
        inp.fck = in.fck;
        inp.fctd = acc.fctd;
        inp.VEd = VEd;
        inp.Norma = in.Norma;
        inp.DiamMinDiag = static_cast<uint8_t>(std::clamp(std::lround(in.DiamMin), 0L, 255L));
        inp.DiamMaxDiag = static_cast<uint8_t>(std::clamp(std::lround(in.DiamMax), 0L, 255L));
        TDatiOutTraveAcc r;
        ProgettaArmaturaDiagonaleTraveAccoppiamento(inp, r);
        t.SetBool(A::VerEseguita, true);
        std::memcpy(t.data() + A::VerDatiOut, &r, sizeof r);
        taglio.Azzera();
        // The shear outcome of the span is the coupling beam's: what the
        // report's outcome filter and the check log read.
        const int32_t codice = r.CodiceGeometria != CodiceVerifica::Ok   ? r.CodiceGeometria
                               : r.CodiceVerifica != CodiceVerifica::Ok ? r.CodiceVerifica
                                                                        : r.Esito;
        taglio.SetB(T::EsitoVerificaTaglio, static_cast<uint8_t>(std::clamp(codice, 0, 255)));
        return r.Esito == CodiceVerifica::Ok && r.CodiceGeometria == CodiceVerifica::Ok &&
               r.CodiceVerifica == CodiceVerifica::Ok;
    } catch (const std::exception&) {
        c.EsitoVerifica = checkdata::EV_KO;
        return false;
    }
}

bool VerificaCampataCA(const TDatiCampataCA& in, checkdata::TCampata& c, TEsitoCampataCA& out)
{
    out = {};
    try {
        VerificaFlessioneCampataCA_Interna(in, c, out);
        // A coupling beam carries its shear on diagonal bars: its own check
        // (VerificaTaglioTraveAccoppiamentoCampataCA) takes the place of the
        // stirrups'.
        if (out.EsitoSezione == quarnet::EsitoSezioneOk && !c.eDiAccoppiamento())
            VerificaTaglioCampataCA_Interna(in, c, out);
        else if (out.EsitoSezione == quarnet::EsitoSezioneOk)
            out.VerificataTaglio = true;
        // The given bars bar by bar: the sections where they change, with
        // the moments shifted by the shear's a1 (a lattice beam's at its
        // ends, the lattice carrying the rest). A strengthened face is the
        // strips' check.
        if (out.EsitoSezione == quarnet::EsitoSezioneOk && !in.Barre.empty() && !out.Progetto &&
            !(in.Frp.AfInf > 0) && !(in.Frp.AfSup > 0))
            VerificaBarreDateCampataCA(in, c, out);
    } catch (const std::exception& e) {
        out.Verificata = false;
        if (out.Messaggio.empty())
            out.Messaggio = std::string("Errore durante la verifica della trave: ") + e.what();
        c.EsitoVerifica = checkdata::EV_KO;
        return false;
    }
    out.Verificata = out.VerificataFlessione && out.VerificataTaglio;
    c.EsitoVerifica =
        out.Verificata && c.Mat_CA.EsitoVerifiche(false, true) ? checkdata::EV_OK : checkdata::EV_KO;
    return out.Verificata;
}

} // namespace checks
