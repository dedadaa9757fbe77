#include "checks/walls/UVerificaPareteCA.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/strengthening/UVerificheEsistenti.h"
#include "checkdata/walls/UDatiPareteSismica.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/contract/URecordControlliStruttura.h"
#include "checks/existing/UElementiDuttiliFragili.h"
#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UTaglioPareteCA.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCARegolare.h"
#include "checks/walls/UVerificaPareteGenerica.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checks/sections/UFerriParete.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Errori.h"

// The assessment's test of the linear method reads the walls' bending
// factors where this check writes them.
static_assert(checkdata::SezioneParete0 == checks::PezzoPareteCA::Sezione0 &&
              checkdata::SezioneParete1 == checks::PezzoPareteCA::Sezione1 &&
              checkdata::D_P_CoeffSic_Ver == checks::PezzoPareteCA::CoeffFless &&
              checkdata::DSec_CoeffSic_Ver == checks::PezzoPareteCA::CoeffFuoriPiano);
namespace checks {

static_assert(PezzoPareteCA::FessQP + 28 == PezzoPareteCA::Deformazioni &&
              PezzoPareteCA::Deformazioni == checkdata::TPareteReg::DimSezPrimaDeformazioni &&
              PezzoPareteCA::Deformazioni + 4 * PezzoPareteCA::DimDeformazioni == checkdata::TPareteReg::DimSez);

namespace {

constexpr double GravitaPareteCA = 980.6;

double AreaBarraPareteCA(int fi) { return std::numbers::pi * (fi / 20.0) * (fi / 20.0); }

bool FinitoPositivoPareteCA(double v) { return std::isfinite(v) && v > 0; }

float SingleBloccoPareteCA(const uint8_t* b, std::size_t off)
{
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}

void ScriviSinglePareteCA(uint8_t* b, std::size_t off, double v)
{
    const float f = std::isfinite(v) ? static_cast<float>(std::clamp(v, -3.4e38, 3.4e38)) : 0.0f;
    std::memcpy(b + off, &f, 4);
}

bool Dissipativa(char classe) { return classe == 'A' || classe == 'B' || classe == 'H' || classe == 'M'; }

// The first code a shear result carries.
uint8_t CodiceTaglio(const TRisultatoTaglioParete& r)
{
    for (uint8_t c : {r.CodiceAnima, r.CodiceAcciaio, r.CodiceScorrimento, r.CodiceGenerale})
        if (c != 0)
            return c;
    return 0;
}

// The across-the-wall bending check of section `sez` (depth along y): the
// safety factor, 0 when the section cannot carry the axial force.
double FlessioneFuoriPianoPareteCA(const TDatiPareteCA& d, const quarnet::TSezioneNew& sez, double N, double M,
                                   double& MRd, double& epsC, double& epsS)
{
    quarnet::TRisultatoFlessione r;
    quarnet::VerSez_FlexCompRetta_B(N, std::fabs(M), d.EpsC2, d.EpsCu, d.Es, d.EpsUd, d.fcd, d.fyd, 1.0, sez, 1.0,
                                    false, r);
    if (r.Esito != quarnet::EsitoSezioneOk || !std::isfinite(r.CoeffSicurezza) || !std::isfinite(r.MRd))
        return 0.0;
    MRd = r.MRd;
    epsC = std::isfinite(r.EpsC) ? r.EpsC : 0.0;
    epsS = std::isfinite(r.EpsS) ? r.EpsS : 0.0;
    return r.CoeffSicurezza;
}

// Bending across the wall: the rows of the vertical layout with their two
// bars inside the horizontal bars `fiOrizz` at the faces, the depth the
// thickness. The safety factor at the section's axial force (10000 without
// moment, 0 when the section cannot carry the axial force).
double FuoriPianoPareteCA(const TDatiPareteCA& d, const TDisposizioneSezioneParete& disp, double c, int fiOrizz,
                          double N, double M, double& MRd, double& epsC, double& epsS)
{
    MRd = epsC = epsS = 0;
    if (M == 0)
        return 10000.0;
    quarnet::TSezioneNew sez;
    quarnet::TPoligonoSezione p;
    const float L = static_cast<float>(d.L), t = static_cast<float>(d.t);
    p.Vertici = {{0, 0}, {0, t}, {L, t}, {L, 0}};
    sez.Poligoni.push_back(p);
    const double a = AffondamentoVerticaliPareteCA(d.Copriferro, fiOrizz, disp.Fi1);
    for (int j = 0; j < disp.Righe1 && disp.Fi1 > 0; ++j)
        for (double y : {a, d.t - a}) {
            quarnet::TFerroSezione f;
            f.X = static_cast<float>(c + j * disp.Passo1);
            f.Y = static_cast<float>(y);
            f.DiamNom = static_cast<uint8_t>(disp.Fi1);
            f.Diam = static_cast<float>(disp.Fi1);
            sez.Ferri.push_back(f);
        }
    return FlessioneFuoriPianoPareteCA(d, sez, N, M, MRd, epsC, epsS);
}

} // namespace

double AffondamentoVerticaliPareteCA(double copriferro, int fiOrizz, int fiVert)
{
    return copriferro + std::max(fiOrizz, 0) / 10.0 + std::max(fiVert, 0) / 20.0;
}

double AffondamentoVerticaliPareteCA(const TDatiPareteCA& d, int fiVert)
{
    return AffondamentoVerticaliPareteCA(
        d.Copriferro, d.FiOrizzontali > 0 ? d.FiOrizzontali : FiOrizzontaliProvvisoriePareteCA, fiVert);
}

void AcciaiPareteCA(const nubrel::TInputMovra& m, const checkdata::TPreferenzeVerifiche* p, int piano,
                    TDatiPareteCA& d, int acciaioFerri)
{
    int accO = 1, accV = 1;
    checkdata::AcciaiVerificaParete(p, piano, acciaioFerri, accO, accV);
    const auto v = AcciaioValutazione(m, accV);
    d.fyd = v.fyd();
    d.fyk = v.fyk;
    d.Es = v.Es;
    // εud = 0.9 εuk (EN 1992-1-1 3.2.7(2)).
    if (v.epsUk > 0)
        d.EpsUd = 0.9 * v.epsUk / 1000.0;
    const auto o = AcciaioValutazione(m, accO);
    d.fydO = o.fyd();
    d.fydFragile = d.fydOFragile = 0;
    if (MaterialeFragileEsistente(m, vantor2::TTipoMateriale::AcciaioArmature, accV) && v.fyk > 0)
        d.fydFragile = ResistenzaMeccanismoFragile(v.fyk, v.GammaS, GammaSFragile);
    if (MaterialeFragileEsistente(m, vantor2::TTipoMateriale::AcciaioArmature, accO) && o.fyk > 0)
        d.fydOFragile = ResistenzaMeccanismoFragile(o.fyk, o.GammaS, GammaSFragile);
}

void CalcestruzzoPareteCA(const nubrel::TInputMovra& m, int numero, TDatiPareteCA& d)
{
    if (numero < 1 || numero > vantor2::NumMaterialiPerTipo)
        return;
    const auto cls = ClsValutazione(m, numero);
    d.fck = cls.fck;
    d.fcd = cls.fcd;
    d.fcdFragile = MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, numero) && cls.fck > 0
                       ? FcdMeccanismoFragile(cls)
                       : 0;
    if (cls.epsC2 > 0 && cls.epsCu > cls.epsC2) {
        d.EpsC2 = cls.epsC2 / 1000.0;
        d.EpsCu = cls.epsCu / 1000.0;
    }
}

int AcciaioFerriMuroCA(const nubrel::TInputMovra& m, int piano, int num)
{
    return AcciaioFerriRilevatiParete(m, piano, num).value_or(0);
}

namespace {

// Zone `k` of a found record, a grid it lacks taken from the middle zone.
nubrel::TFerriMuro::TZona ZonaRilevataPareteCA(const nubrel::TFerriMuro& f, int k)
{
    const auto& centro = f.Zone[nubrel::TFerriMuro::ZonaCentrale];
    nubrel::TFerriMuro::TZona z = f.Zone[static_cast<std::size_t>(k)];
    if (z.FiVert == 0 || !(z.PassoVert > 0))
        z.FiVert = centro.FiVert, z.PassoVert = centro.PassoVert;
    if (z.FiOrizz == 0 || !(z.PassoOrizz > 0))
        z.FiOrizz = centro.FiOrizz, z.PassoOrizz = centro.PassoOrizz;
    return z;
}

// A found record's end-zone lengths within a wall `L` long.
std::pair<double, double> ZoneEstremeRilevatePareteCA(const nubrel::TFerriMuro& f, double L)
{
    const double li = std::isfinite(f.LungZonaIni) ? std::clamp<double>(f.LungZonaIni, 0.0, L) : 0.0;
    const double lf = std::isfinite(f.LungZonaFin) ? std::clamp<double>(f.LungZonaFin, 0.0, L - li) : 0.0;
    return {li, lf};
}

// Area of a horizontal grid per unit height (its weakness).
double AreaUnitariaOrizzontaliRilevate(int fi, double passo) { return fi * fi / passo; }

} // namespace

uint8_t ArmatureRilevatePareteCA(const nubrel::TFerriMuro& f, TDatiPareteCA& d)
{
    using Z = nubrel::TFerriMuro;
    if (!f.Presenti())
        return CodPareteCAFerriRilevati;
    if (!(d.L > 0) || !std::isfinite(d.L))
        return CodPareteCASezioneCorta;
    const auto& centro = f.Zone[Z::ZonaCentrale];
    auto zona = [&](int k) { return ZonaRilevataPareteCA(f, k); };
    // Bars no farther apart than their diameter overlap: no such record.
    auto posabile = [](const Z::TZona& z) {
        return std::isfinite(z.PassoVert) && std::isfinite(z.PassoOrizz) && z.PassoVert >= z.FiVert / 10.0 &&
               z.PassoOrizz >= z.FiOrizz / 10.0;
    };
    const double L = d.L;
    const auto [li, lf] = ZoneEstremeRilevatePareteCA(f, L);
    const Z::TZona zi = li > 0 ? zona(Z::ZonaIniziale) : centro;
    const Z::TZona zf = lf > 0 ? zona(Z::ZonaFinale) : centro;
    if (!posabile(centro) || !posabile(zi) || !posabile(zf))
        return CodPareteCAFerriRilevati;
    // The end rows inside the horizontal bars of their zone.
    const double a0 = AffondamentoVerticaliPareteCA(d.Copriferro, zi.FiOrizz, zi.FiVert);
    const double a1 = L - AffondamentoVerticaliPareteCA(d.Copriferro, zf.FiOrizz, zf.FiVert);
    const double tol = 1e-6;
    if (!(a1 - a0 > tol))
        return CodPareteCASezioneCorta;
    std::vector<double> sx, dx;
    std::vector<uint8_t> fsx, fdx;
    // An end zone: its rows from the wall's end at its spacing while they
    // lie within it (the first always).
    auto estremo = [&](const Z::TZona& z, double lz, double a, double verso, std::vector<double>& pos,
                       std::vector<uint8_t>& fi) {
        for (double x = a; pos.empty() || (lz > 0 && std::fabs(x - (verso > 0 ? 0.0 : L)) <= lz + tol);
             x += verso * z.PassoVert) {
            pos.push_back(x);
            fi.push_back(z.FiVert);
            if (lz <= 0)
                break;
        }
    };
    estremo(zi, li, a0, 1.0, sx, fsx);
    estremo(zf, lf, a1, -1.0, dx, fdx);
    // The two ends' innermost rows closer than either zone's spacing (the
    // wall is all end zones): one row fewer, never more bars than found;
    // the two end rows stay.
    const double passoMin = std::min(zi.PassoVert, zf.PassoVert);
    while (dx.back() - sx.back() < passoMin - tol && (sx.size() > 1 || dx.size() > 1)) {
        if (sx.size() >= dx.size())
            sx.pop_back(), fsx.pop_back();
        else
            dx.pop_back(), fdx.pop_back();
    }
    const double g0 = sx.back(), g1 = dx.back();
    const int intervalli = std::max(1, static_cast<int>(std::floor((g1 - g0) / centro.PassoVert + tol)));
    d.PosizioniVerticali = sx;
    d.DiametriVerticali = fsx;
    for (int k = 1; k < intervalli; ++k) {
        d.PosizioniVerticali.push_back(g0 + (g1 - g0) * k / intervalli);
        d.DiametriVerticali.push_back(centro.FiVert);
    }
    for (std::size_t k = dx.size(); k-- > 0;) {
        d.PosizioniVerticali.push_back(dx[k]);
        d.DiametriVerticali.push_back(fdx[k]);
    }
    d.FiVerticali = zi.FiVert;
    d.PassoVerticali = zi.PassoVert;
    // The horizontal grid with the least area per unit height.
    Z::TZona h = centro;
    auto unitaria = [](const Z::TZona& z) { return AreaUnitariaOrizzontaliRilevate(z.FiOrizz, z.PassoOrizz); };
    for (const auto* z : {li > 0 ? &zi : nullptr, lf > 0 ? &zf : nullptr})
        if (z && unitaria(*z) < unitaria(h))
            h = *z;
    d.FiOrizzontali = h.FiOrizz;
    d.PassoOrizzontali = h.PassoOrizz;
    return 0;
}

nubrel::TFerriMuro FerriRilevatiTrattoPareteCA(const nubrel::TFerriMuro& f, double L, double da, double a)
{
    using Z = nubrel::TFerriMuro;
    Z r = f;
    if (!f.Presenti() || !(L > 0) || !std::isfinite(L) || !std::isfinite(da) || !std::isfinite(a) || !(a > da))
        return r;
    da = std::clamp(da, 0.0, L);
    a = std::clamp(a, da, L);
    const double lp = a - da, tol = 1e-6;
    const auto [li, lf] = ZoneEstremeRilevatePareteCA(f, L);
    const double ini = std::clamp(li - da, 0.0, lp);
    const double fin = std::clamp(a - (L - lf), 0.0, lp);
    auto unaZona = [&](int k) {
        r.Zone[Z::ZonaCentrale] = ZonaRilevataPareteCA(f, k);
        r.Zone[Z::ZonaIniziale] = r.Zone[Z::ZonaFinale] = {};
        r.LungZonaIni = r.LungZonaFin = 0;
    };
    if (ini >= lp - tol)
        unaZona(Z::ZonaIniziale);
    else if (fin >= lp - tol)
        unaZona(Z::ZonaFinale);
    else {
        r.LungZonaIni = static_cast<float>(ini);
        r.LungZonaFin = static_cast<float>(std::min(fin, lp - ini));
    }
    return r;
}

bool GriglieRilevateTrattoPareteCA(const nubrel::TFerriMuro& f, double L, double da, double a,
                                   TGriglieRilevateParete& g)
{
    using Z = nubrel::TFerriMuro;
    if (!f.Presenti() || !(L > 0) || !std::isfinite(L))
        return false;
    const Z r = FerriRilevatiTrattoPareteCA(f, L, da, a);
    const auto [li, lf] = ZoneEstremeRilevatePareteCA(r, std::max(a - da, 0.0));
    TGriglieRilevateParete w;
    double v = std::numeric_limits<double>::infinity(), h = v;
    for (const int k : {Z::ZonaCentrale, Z::ZonaIniziale, Z::ZonaFinale}) {
        if ((k == Z::ZonaIniziale && !(li > 0)) || (k == Z::ZonaFinale && !(lf > 0)))
            continue;
        const auto z = ZonaRilevataPareteCA(r, k);
        if (!(std::isfinite(z.PassoVert) && std::isfinite(z.PassoOrizz) && z.FiVert > 0 && z.FiOrizz > 0 &&
              z.PassoVert >= z.FiVert / 10.0 && z.PassoOrizz >= z.FiOrizz / 10.0))
            return false;
        if (const double u = double(z.FiVert) * z.FiVert / z.PassoVert; u < v)
            v = u, w.FiVerticali = z.FiVert, w.PassoVerticali = z.PassoVert;
        if (const double u = AreaUnitariaOrizzontaliRilevate(z.FiOrizz, z.PassoOrizz); u < h)
            h = u, w.FiOrizzontali = z.FiOrizz, w.PassoOrizzontali = z.PassoOrizz;
    }
    g = w;
    return true;
}

TTrattiRilevatiParete TrattiRilevatiPareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& parete, double L)
{
    TTrattiRilevatiParete r;
    const int n = parete.Elem.Conta();
    if (n < 1)
        return r;
    nubrel::TFerriMuro f;
    if (parete.NewVer || n == 1) {
        const auto& id = parete.Elem.Id[1];
        if (m.Muri.getFerri(id.LocNum, id.LocPia, f))
            r.Tratti.push_back({f, 0.0, L});
        return r;
    }
    const double dx = double(parete.Pf.X) - parete.Pi.X, dy = double(parete.Pf.Y) - parete.Pi.Y;
    const double l = std::hypot(dx, dy);
    const double inizio = InizioPareteDaFilo(parete);
    int conFerri = 0;
    for (int k = 1; k <= n; ++k) {
        const auto& id = parete.Elem.Id[static_cast<std::size_t>(k)];
        const nubrel::TMur w = m.Muri.getMuro(id.LocNum, id.LocPia);
        const bool ha = m.Muri.getFerri(id.LocNum, id.LocPia, f);
        conFerri += ha ? 1 : 0;
        double s1 = 0, s2 = 0;
        if (l > 0) {
            s1 = ((double(w.X1) - parete.Pi.X) * dx + (double(w.Y1) - parete.Pi.Y) * dy) / l - inizio;
            s2 = ((double(w.X2) - parete.Pi.X) * dx + (double(w.Y2) - parete.Pi.Y) * dy) / l - inizio;
        }
        r.Tratti.push_back({s1 <= s2 ? f : FerriRilevatiRovesciatiPareteCA(f), std::min(s1, s2), std::max(s1, s2)});
    }
    if (conFerri == 0) {
        r.Tratti.clear();
        return r;
    }
    if (conFerri < n || !(l > 0) || !(L > 0) || !std::isfinite(L)) {
        r.Tratti.clear();
        r.Codice = CodPareteCAFerriRilevati;
        return r;
    }
    std::stable_sort(r.Tratti.begin(), r.Tratti.end(),
                     [](const TTrattoFerriRilevati& a, const TTrattoFerriRilevati& b) { return a.Da < b.Da; });
    // End to end over the check's length: a gap or an overlap between two
    // model walls split at its middle.
    r.Tratti.front().Da = 0;
    r.Tratti.back().A = L;
    for (std::size_t k = 1; k < r.Tratti.size(); ++k) {
        const double giunto = std::clamp((r.Tratti[k - 1].A + r.Tratti[k].Da) / 2, 0.0, L);
        r.Tratti[k - 1].A = r.Tratti[k].Da = giunto;
    }
    for (const auto& t : r.Tratti)
        if (!(t.A - t.Da > 1e-6)) {
            r.Tratti.clear();
            r.Codice = CodPareteCASezioneCorta;
            return r;
        }
    return r;
}

TBarreRilevateParete BarreRilevatePareteCA(const nubrel::TFerriMuro& f, double L, double t, double copriferro)
{
    TBarreRilevateParete r;
    TDatiPareteCA d;
    d.L = L;
    d.t = t;
    d.Copriferro = copriferro;
    r.Codice = std::isfinite(t) && t > 0 && std::isfinite(copriferro) ? ArmatureRilevatePareteCA(f, d)
                                                                        : CodPareteCASezioneCorta;
    if (r.Codice != 0)
        return r;
    for (const auto& b : SezioneBandePareteCA(d, true).Ferri)
        r.Barre.push_back({b.X, b.Y, b.DiamNom});
    r.FiOrizzontali = d.FiOrizzontali;
    r.PassoOrizzontali = d.PassoOrizzontali;
    return r;
}

nubrel::TFerriMuro FerriMinimiPareteCA(double L, double t, double copriferro)
{
    using Z = nubrel::TFerriMuro;
    Z f;
    if (!(L > 0) || !(t > 0) || !std::isfinite(L) || !std::isfinite(t) || !std::isfinite(copriferro))
        return f;
    // Horizontal bars: the shear design's first try, 8 mm up at the spacing
    // of 0.2 % (whole centimetres, at most 30), never closer than 10 cm.
    int fiH = 16;
    double sH = 10;
    for (int fi = 8; fi <= 16; fi += 2)
        if (const double s = std::min(30.0, std::floor(2 * AreaBarraPareteCA(fi) / (0.002 * t))); s >= 10) {
            fiH = fi;
            sH = s;
            break;
        }
    // Vertical bars no thicker than a tenth of the wall (t cm -> t mm) nor
    // than the storey design's largest, from 10 mm.
    const int fiMax = std::clamp(2 * static_cast<int>(std::floor(t / 2)), 6, 26);
    const int fiMin = std::min(10, fiMax);
    const double lc = std::min(std::max(0.2 * L, 1.5 * t), L / 2);
    const double lm = L - 2 * lc;
    // A hair under each spacing: the layout's floor keeps every row it is
    // given in single precision.
    constexpr double ridotto = 1 - 1e-5;
    // The largest spacing, 30 cm, a hundredth of a millimetre under: rows
    // laid evenly in single precision never stand farther apart.
    constexpr double passoMax = 30 - 1e-3;
    auto zona = [&](int fiV, double sV) {
        return Z::TZona{static_cast<uint8_t>(fiH), static_cast<uint8_t>(fiV), static_cast<float>(sH),
                        static_cast<float>(sV * ridotto)};
    };
    // An end zone: rows from the end row (inside the horizontal bars) to
    // the zone's inner edge, no farther apart than 30 cm, of the least
    // diameter whose rows give 1 % of the zone; else the largest diameter
    // in as many rows as that area asks.
    const double areaE = 0.01 * lc * t;
    int fiE = fiMin, righeE = 2;
    double a0 = 0;
    for (int giro = 0; giro < 4; ++giro) {
        // The end row's inset takes the diameter laid.
        a0 = AffondamentoVerticaliPareteCA(copriferro, fiH, fiE);
        if (!(lc - a0 > 0))
            return Z{};
        const int n = std::max(2, static_cast<int>(std::ceil((lc - a0) / passoMax)) + 1);
        int fi = 0;
        for (int d = fiMin; d <= fiMax && fi == 0; d += 2)
            if (n * 2 * AreaBarraPareteCA(d) >= areaE * (1 - 1e-12))
                fi = d;
        righeE = fi > 0 ? n : std::max(n, static_cast<int>(std::ceil(areaE / (2 * AreaBarraPareteCA(fiMax)) - 1e-9)));
        if (fi == 0)
            fi = fiMax;
        const bool stabile = fi == fiE;
        fiE = fi;
        if (stabile)
            break;
    }
    a0 = AffondamentoVerticaliPareteCA(copriferro, fiH, fiE);
    if (!(lc - a0 > 0))
        return Z{};
    const double sE = (lc - a0) / (righeE - 1);
    if (!(lm > sE)) {
        // A wall all confined zone, or whose middle is shorter than the end
        // rows' spacing: one middle zone of evenly spaced rows no farther
        // apart than the ends' rows, so that each end keeps its rows.
        const double tratto = L - 2 * a0;
        const int intervalli = std::max(1, static_cast<int>(std::ceil(tratto / (sE * ridotto) - 1e-9)));
        f.Zone[Z::ZonaCentrale] = zona(fiE, tratto / intervalli);
        return f;
    }
    f.LungZonaIni = f.LungZonaFin = static_cast<float>(lc);
    f.Zone[Z::ZonaIniziale] = f.Zone[Z::ZonaFinale] = zona(fiE, sE);
    // The middle: rows strictly between the ends' innermost rows (at the
    // zones' inner edges), spaces no wider than 30 cm, of the least
    // diameter whose rows give 0.2 % of the middle; else the largest in as
    // many rows as that area asks.
    const double gap = lm;
    const double areaM = 0.002 * lm * t;
    const int kPasso = std::max(1, static_cast<int>(std::ceil(gap / passoMax)));
    int fiM = 0, k = kPasso;
    for (int d = fiMin; d <= fiMax && fiM == 0; d += 2)
        if ((kPasso - 1) * 2 * AreaBarraPareteCA(d) >= areaM * (1 - 1e-12))
            fiM = d;
    if (fiM == 0) {
        fiM = fiMax;
        k = std::max(kPasso, static_cast<int>(std::ceil(areaM / (2 * AreaBarraPareteCA(fiMax)) - 1e-9)) + 1);
    }
    f.Zone[Z::ZonaCentrale] = zona(fiM, gap / k);
    return f;
}

std::string NotaFerriMinimiPareteCA()
{
    return "parete esistente senza ferri rilevati, si assume l'armatura minima verticale e orizzontale "
           "(NTC 2018 §4.1.6.1.4 e §7.4.6.2.4)";
}

nubrel::TFerriMuro FerriRilevatiRovesciatiPareteCA(const nubrel::TFerriMuro& f)
{
    using Z = nubrel::TFerriMuro;
    Z r = f;
    std::swap(r.LungZonaIni, r.LungZonaFin);
    std::swap(r.Zone[Z::ZonaIniziale], r.Zone[Z::ZonaFinale]);
    return r;
}

uint8_t ArmatureRilevateTrattiPareteCA(const std::vector<TTrattoFerriRilevati>& tratti, TDatiPareteCA& d)
{
    if (tratti.empty())
        return CodPareteCAFerriRilevati;
    TDatiPareteCA out = d;
    out.PosizioniVerticali.clear();
    out.DiametriVerticali.clear();
    double passoPrima = 0;
    const double tol = 1e-6;
    for (std::size_t k = 0; k < tratti.size(); ++k) {
        const auto& t = tratti[k];
        TDatiPareteCA dk = d;
        dk.L = t.A - t.Da;
        dk.PosizioniVerticali.clear();
        dk.DiametriVerticali.clear();
        if (const uint8_t cod = ArmatureRilevatePareteCA(t.Ferri, dk); cod != 0)
            return cod;
        // The spacings of the rows at the stretch's two ends.
        using Z = nubrel::TFerriMuro;
        const auto [li, lf] = ZoneEstremeRilevatePareteCA(t.Ferri, dk.L);
        const double passoIni = ZonaRilevataPareteCA(t.Ferri, li > 0 ? Z::ZonaIniziale : Z::ZonaCentrale).PassoVert;
        const double passoFin = ZonaRilevataPareteCA(t.Ferri, lf > 0 ? Z::ZonaFinale : Z::ZonaCentrale).PassoVert;
        for (std::size_t i = 0; i < dk.PosizioniVerticali.size(); ++i) {
            const double x = t.Da + dk.PosizioniVerticali[i];
            const uint8_t fi = dk.DiametroRigaVerticale(i);
            // The first row of a stretch against the last of the one before.
            if (i == 0 && k > 0 && !out.PosizioniVerticali.empty() &&
                x - out.PosizioniVerticali.back() < std::min(passoPrima, passoIni) - tol) {
                auto& ultimo = out.DiametriVerticali.back();
                ultimo = std::min(ultimo, fi);
                continue;
            }
            out.PosizioniVerticali.push_back(x);
            out.DiametriVerticali.push_back(fi);
        }
        passoPrima = passoFin;
        if (k == 0) {
            out.FiVerticali = dk.FiVerticali;
            out.PassoVerticali = dk.PassoVerticali;
            out.FiOrizzontali = dk.FiOrizzontali;
            out.PassoOrizzontali = dk.PassoOrizzontali;
        } else if (AreaUnitariaOrizzontaliRilevate(dk.FiOrizzontali, dk.PassoOrizzontali) <
                   AreaUnitariaOrizzontaliRilevate(out.FiOrizzontali, out.PassoOrizzontali)) {
            out.FiOrizzontali = dk.FiOrizzontali;
            out.PassoOrizzontali = dk.PassoOrizzontali;
        }
    }
    d = std::move(out);
    return 0;
}

void SezioneMaterialiPareteCA(const TDatiPareteCA& d, TInputSezioneParete& in)
{
    in.A0 = 0;
    in.Disposizione = 1;
    in.fd = static_cast<float>(d.fcd);
    in.fyd = static_cast<float>(d.fyd);
    in.Es = static_cast<float>(d.Es);
    in.EpsYd = static_cast<float>(d.fyd / d.Es);
    in.EpsC2 = static_cast<float>(d.EpsC2);
    in.EpsCu = static_cast<float>(d.EpsCu);
    in.EpsUd = static_cast<float>(d.EpsUd);
    in.kIncr = 1;
    in.L = static_cast<float>(d.L);
    in.t = static_cast<float>(d.t);
    in.Normativa = d.Normativa;
}

quarnet::TSezioneNew SezioneBandePareteCA(const TDatiPareteCA& d, bool fuoriPiano)
{
    quarnet::TSezioneNew sez;
    quarnet::TPoligonoSezione p;
    const float L = static_cast<float>(d.L), t = static_cast<float>(d.t);
    if (fuoriPiano)
        p.Vertici = {{0, 0}, {0, t}, {L, t}, {L, 0}};
    else
        p.Vertici = {{0, 0}, {0, L}, {t, L}, {t, 0}};
    sez.Poligoni.push_back(p);
    // The horizontal bars: those given, else the ones the design laid when
    // it placed the end rows inside them (the end rows' inset tells it).
    double a = AffondamentoVerticaliPareteCA(d.Copriferro, d.FiOrizzontali, d.FiVerticali);
    if (d.FiOrizzontali == 0 && !d.PosizioniVerticali.empty()) {
        const double estremo = std::min(d.PosizioniVerticali.front(), d.L - d.PosizioniVerticali.back());
        if (std::isfinite(estremo) && estremo > a)
            a = std::max(a, std::min(estremo, d.t / 2));
    }
    for (std::size_t i = 0; i < d.PosizioniVerticali.size(); ++i) {
        const double y = d.PosizioniVerticali[i];
        const uint8_t fi = d.DiametroRigaVerticale(i);
        // A row of another diameter than the end rows' lies against the
        // same horizontal bars: its axis at cover + bar + half its own.
        const double ai = d.FiOrizzontali > 0 ? a + (fi - d.FiVerticali) / 20.0 : a;
        for (double x : {ai, d.t - ai}) {
            quarnet::TFerroSezione f;
            f.X = static_cast<float>(fuoriPiano ? y : x);
            f.Y = static_cast<float>(fuoriPiano ? x : y);
            f.DiamNom = fi;
            f.Diam = static_cast<float>(fi);
            sez.Ferri.push_back(f);
        }
    }
    return sez;
}

namespace {

// Bending in the plane on the designed bars at the two axial forces, into
// the first two checks of a section block (as the uniform design fills it).
// The laid rows are their own mirror image about the wall's middle (row by
// row, with their diameters).
bool BandeSimmetrichePareteCA(const TDatiPareteCA& d)
{
    const auto& y = d.PosizioniVerticali;
    for (std::size_t i = 0, j = y.size(); i < y.size(); ++i) {
        --j;
        if (std::fabs(y[i] + y[j] - d.L) > 1e-6 || d.DiametroRigaVerticale(i) != d.DiametroRigaVerticale(j))
            return false;
    }
    return true;
}

// The in-plane section turned end for end: the moment of the other sign.
quarnet::TSezioneNew SpecchioBandePareteCA(quarnet::TSezioneNew sez, double L)
{
    for (auto& f : sez.Ferri)
        f.Y = static_cast<float>(L - f.Y);
    return sez;
}

// `specchiata[k]`: the check at the k-th axial force governed on the section
// turned end for end. A layout that is not its own mirror image (bars found
// on site with end zones of their own) carries the moment of either sign
// on other bars: each axial force is checked both ways, the lesser factor
// kept (the in-plane moment of a seismic state takes both signs).
uint8_t FlessioneBandePareteCA(const TDatiPareteCA& d, const TSollSezionePareteCA& s, uint8_t* blocco,
                               TDisposizioneSezioneParete& disp, std::array<bool, 2>& specchiata)
{
    const auto sezDiritta = SezioneBandePareteCA(d, false);
    std::vector<quarnet::TSezioneNew> versi{sezDiritta};
    if (!BandeSimmetrichePareteCA(d))
        versi.push_back(SpecchioBandePareteCA(sezDiritta, d.L));
    specchiata = {false, false};
    disp = {};
    disp.Fi1 = d.FiVerticali;
    disp.Righe1 = static_cast<int>(d.PosizioniVerticali.size());
    disp.Passo1 = d.PassoVerticali;
    disp.Barre1 = 2 * disp.Righe1;
    disp.Area = 0;
    for (std::size_t i = 0; i < d.PosizioniVerticali.size(); ++i)
        disp.Area += 2 * AreaBarraPareteCA(d.DiametroRigaVerticale(i));
    bool ok = true;
    const double N2[2] = {s.N1, s.N2};
    for (std::size_t k = 0; k < 2; ++k) {
        quarnet::TRisultatoFlessione r;
        const double M = std::fabs(s.M);
        bool valida = false;
        double cf = 0;
        for (std::size_t v = 0; v < versi.size(); ++v) {
            const auto& sez = versi[v];
            quarnet::TRisultatoFlessione rv;
            if (LimiteElasticoPareteCA(d))
                Ver_FlexCompRetta_VEl(N2[k], M, {d.fcd, d.EpsC2, d.EpsCu, d.fyd, d.Es, d.EpsUd, 1.0}, sez, 1.0, rv);
            else
                quarnet::VerSez_FlexCompRetta_B(N2[k], M, d.EpsC2, d.EpsCu, d.Es, d.EpsUd, d.fcd, d.fyd, 1.0, sez,
                                                1.0, false, rv);
            const bool validaV = rv.Esito == quarnet::EsitoSezioneOk && std::isfinite(rv.CoeffSicurezza);
            const double cfV = validaV ? (M == 0 ? 100000.0 : rv.CoeffSicurezza) : 0.0;
            if (v == 0 || cfV < cf) {
                r = rv;
                valida = validaV;
                cf = cfV;
                specchiata[k] = v == 1;
            }
        }
        const std::size_t o = SezParete::Verifica * k;
        ScriviSinglePareteCA(blocco, o + SezParete::NRd, valida ? r.NRd : 0.0);
        ScriviSinglePareteCA(blocco, o + SezParete::MRd, valida ? r.MRd : 0.0);
        ScriviSinglePareteCA(blocco, o + SezParete::Coeff, cf);
        ScriviSinglePareteCA(blocco, o + SezParete::Asse, valida ? r.x : 0.0);
        ScriviSinglePareteCA(blocco, o + SezParete::N, N2[k]);
        ScriviSinglePareteCA(blocco, o + SezParete::M, M);
        ok = ok && cf >= 1.0;
    }
    return ok ? 0 : 5;
}

// Bending across the wall on the designed bars.
double FuoriPianoBandePareteCA(const TDatiPareteCA& d, double N, double M, double& MRd, double& epsC, double& epsS)
{
    MRd = epsC = epsS = 0;
    if (M == 0)
        return 10000.0;
    const auto sez = SezioneBandePareteCA(d, true);
    return FlessioneFuoriPianoPareteCA(d, sez, N, M, MRd, epsC, epsS);
}

// The strains (‰) of the ultimate plane of the in-plane bending of the
// laid bars `sez` at N, M, by the engine the check took (first yield for a
// wall held elastic): 0 and 0 where it finds no plane.
void DeformazioniPianoPareteCA(const TDatiPareteCA& d, const quarnet::TSezioneNew& sez, double N, double M,
                               double& epsC, double& epsS)
{
    epsC = epsS = 0;
    quarnet::TRisultatoFlessione r;
    if (LimiteElasticoPareteCA(d))
        Ver_FlexCompRetta_VEl(N, std::fabs(M), {d.fcd, d.EpsC2, d.EpsCu, d.fyd, d.Es, d.EpsUd, 1.0}, sez, 1.0, r);
    else
        quarnet::VerSez_FlexCompRetta_B(N, std::fabs(M), d.EpsC2, d.EpsCu, d.Es, d.EpsUd, d.fcd, d.fyd, 1.0, sez,
                                        1.0, false, r);
    if (r.Esito != quarnet::EsitoSezioneOk || !std::isfinite(r.EpsC) || !std::isfinite(r.EpsS))
        return;
    epsC = r.EpsC;
    epsS = r.EpsS;
}

} // namespace

TLimitiEsercizioPareteCA LimitiEsercizioPareteCA(const checkdata::TPreferenzeVerifiche* p, bool valutazione,
                                                 double fck, double fyk)
{
    TLimitiEsercizioPareteCA r;
    if (!p || valutazione)
        return r;
    const auto& sle = p->Sle.PareteCA;
    const checkdata::TPreferenzeVerificheSlePilasCond* cond[3] = {&sle.Rara, &sle.Freq, &sle.Perm};
    const double cC[3] = {0.60, 0, 0.45}, cS[3] = {0.80, 0, 0}, wk[3] = {0, 0.4, 0.3};
    for (std::size_t k = 0; k < 3; ++k) {
        r.Tensioni[k] = cond[k]->TensioniEse;
        r.Fessure[k] = cond[k]->Fessurazione;
        if (r.Tensioni[k]) {
            r.SigmaC[k] = (cond[k]->CoefTensLimCLS > 0 ? cond[k]->CoefTensLimCLS : cC[k]) * fck;
            r.SigmaS[k] = (cond[k]->CoefTensLimACC > 0 ? cond[k]->CoefTensLimACC : cS[k]) * fyk;
        }
        if (r.Fessure[k])
            r.Wk[k] = cond[k]->AmpiezzaMax > 0 ? cond[k]->AmpiezzaMax : wk[k];
    }
    return r;
}

void ClsEsercizioPareteCA(const nubrel::TInputMovra& m, int numero, double& Ec, double& fctm)
{
    Ec = fctm = 0;
    if (numero < 1 || numero > vantor2::NumMaterialiPerTipo)
        return;
    // The crack widths read the tensile strength the strength checks read,
    // as the beams' do.
    const auto cls = ClsValutazione(m, numero);
    Ec = cls.Ec;
    fctm = cls.fctm;
}

void ValoriEsercizioClsPareteCA(double fck, double EcMateriale, double fctmMateriale, double& Ecm, double& fctm)
{
    Ecm = EcMateriale > 0 ? EcMateriale : 0.0;
    fctm = fctmMateriale > 0 ? fctmMateriale : 0.0;
    // EN 1992-1-1 table 3.1 when the material leaves them out (MPa
    // formulas, daN/cm² values).
    if (!(Ecm > 0) && fck > 0)
        Ecm = 10 * 22000 * std::pow((fck / 10 + 8) / 10, 0.3);
    if (!(fctm > 0) && fck > 0)
        fctm = 10 * 0.30 * std::pow(fck / 10, 2.0 / 3.0);
}

std::string TestoCodicePareteCA(uint8_t codice)
{
    switch (codice) {
    case 0: return "";
    case CodPareteCAFlessione: return "Verifica a pressoflessione non soddisfatta con l'armatura massima disponibile.";
    case CodPareteCASforzoNormale:
        return "Sforzo normale di compressione eccessivo per una parete dissipativa (nu > 0,40).";
    case CodPareteCASpessore: return "Spessore della parete inferiore al minimo (15 cm e 1/20 dell'altezza di piano).";
    case CodPareteCAGeometriaNulla: return "Lunghezza o spessore della parete nulli: verifica non eseguibile.";
    case CodPareteCAMaterialeNullo:
        return "Materiali della parete senza resistenza (calcestruzzo o acciaio): verifica non eseguibile.";
    case CodPareteCAAperture:
        return "Parete con aperture: più di 10 tra maschi e architravi, oltre quanto il registro della parete "
               "conserva: parete non verificata.";
    case CodPareteCASezioneCorta:
        return "Sezione della parete troppo corta per disporre due file di armature verticali entro il copriferro: "
               "verifica non eseguibile.";
    case CodPareteCAFerriRilevati:
        return "Armature rilevate della parete non disponibili o con passo inferiore al diametro delle barre: "
               "verifica non eseguibile.";
    case CodPareteCASenzaModello: return "Parete assente nel modello di calcolo: verifica non eseguibile.";
    case CodPareteCASollecitazioni:
        return "Sollecitazioni della parete non valide (valori non numerici nei risultati del calcolo): parete non "
               "verificata.";
    case CodPareteCACapacitaDeformazione:
        return "La domanda di rotazione rispetto alla corda è superiore alla corrispondente capacità";
    case CodPareteCADuttilitaCurvatura:
        return "La domanda in duttilità in curvatura alla base della parete è superiore alla corrispondente "
               "capacità";
    case CodPareteCADuttilitaDettagli: return "Verifica di duttilità non superata";
    case CodPareteCATensioni: return "Verifica delle tensioni di esercizio non soddisfatta.";
    case CodPareteCAFessure: return "Verifica a fessurazione non soddisfatta.";
    case CodPareteCASld: return "Verifica a pressoflessione allo SLD non soddisfatta.";
    case CodPareteCAEsercizioMancante:
        return "Sollecitazioni di esercizio della parete non disponibili: verifica di esercizio non eseguita.";
    case CodPareteCARigheMancanti:
        return "Nodi di bordo della parete non presenti nei risultati del calcolo: verifica non eseguita, ripetere il "
               "calcolo della struttura.";
    case 70:
        return "Il diametro dei tondini da utilizzare per le legature è inferiore ai minimi prescritti dalle Norme";
    case 80: return "Il numero di legature è inferiore ai minimi prescritti dalle Norme";
    case 72: return "La quantità d'armatura verticale necessaria è superiore a quanto prescritto dalle norme";
    case 111: return "Il diametro dell'armatura verticale è inferiore a quanto prescritto dalle norme";
    case 112: return "Il diametro dell'armatura verticale è superiore a quanto prescritto dalle norme";
    case 113: return "Il diametro dell'armatura orizzontale è inferiore a quanto prescritto dalle norme";
    case 114: return "Il diametro dell'armatura orizzontale è superiore a quanto prescritto dalle norme";
    case 115: return "L'interasse dell'armatura verticale è inferiore a quanto prescritto dalle norme";
    case 116: return "L'interasse dell'armatura verticale è superiore a quanto prescritto dalle norme";
    case 117: return "L'interasse dell'armatura orizzontale è inferiore a quanto prescritto dalle norme";
    case 118: return "L'interasse dell'armatura orizzontale è superiore a quanto prescritto dalle norme";
    case 119: return "La quantità d'armatura verticale è inferiore a quanto prescritto dalle norme";
    case 120: return "La quantità d'armatura orizzontale è inferiore a quanto prescritto dalle norme";
    case 123: return "Il diametro dell'armatura verticale è inferiore al diametro minimo definito dall'utente";
    case 124: return "Il diametro dell'armatura verticale è superiore al diametro massimo definito dall'utente";
    case 125: return "Il diametro dell'armatura orizzontale è inferiore al diametro minimo definito dall'utente";
    case 126: return "Il diametro dell'armatura orizzontale è superiore al diametro massimo definito dall'utente";
    case 127: return "I'interasse dell'armatura verticale è inferiore all'interasse minimo definito dall'utente";
    case 128: return "L'interasse dell'armatura verticale è superiore all'interasse massimo definito dall'utente";
    case 129: return "L'interasse dell'armatura orizzontale è inferiore all'interasse minimo definito dall'utente";
    case 130: return "L'interasse dell'armatura orizzontale è superiore all'interasse massimo definito dall'utente";
    default: break;
    }
    if (std::string c = TestoCodicePareteCassero(codice); !c.empty())
        return c;
    const char* t = TestoCodiceTaglioParete(codice);
    return t && *t ? std::string(t) : "Verifica non soddisfatta (codice " + std::to_string(codice) + ").";
}

bool SollecitazioniSezionePareteCA(const std::vector<std::vector<double>>& righe, double z, TSollSezionePareteCA& s)
{
    s = {};
    s.z = z;
    bool primo = true;
    for (std::size_t r = 1; r < righe.size(); ++r) {
        const auto& v = righe[r];
        if (v.size() < 6)
            continue;
        for (std::size_t j = 1; j <= 5; ++j)
            if (!std::isfinite(v[j]))
                return false;
        const double N = -v[3];
        s.N1 = primo ? N : std::max(s.N1, N);
        s.N2 = primo ? N : std::min(s.N2, N);
        s.M = std::max(s.M, std::fabs(v[5]));
        s.MFuoriPiano = std::max(s.MFuoriPiano, std::fabs(v[4]));
        s.V = std::max(s.V, std::fabs(v[1]));
        primo = false;
    }
    return true;
}

bool TrascuraTrazionePareteCA(const checkdata::TPreferenzeVerifiche* p)
{
    return p && !static_cast<bool>(p->Slu.PareteCA.ConsideraSNtraz);
}

void TrascuraTrazioneSezionePareteCA(TSollSezionePareteCA& s)
{
    s.N1 = std::max(s.N1, 0.0);
    s.N2 = std::max(s.N2, 0.0);
}

double AmplificazioneTaglioParete(char classe, double q, double MRd, double MEd, double rapportoSe)
{
    if (classe == 'B' || classe == 'M')
        return 1.5;
    if (classe != 'A' && classe != 'H')
        return 1.0;
    // Without a moment the overstrength term has no bound: the cap q holds.
    double eps = q;
    if (std::fabs(MEd) > 0 && q > 0 && std::isfinite(MRd)) {
        const double a = 1.2 * std::fabs(MRd) / (q * std::fabs(MEd));
        eps = q * std::sqrt(a * a + 0.1 * rapportoSe * rapportoSe);
    }
    return std::max(1.5, std::min(eps, q));
}

double AmplificazioneTaglioParete(vantor::TNormativa normativa, char classe, bool snella, double q, double MRd,
                                  double MEd, double rapportoSe)
{
    // The current rules amplify the shear of CD"B" walls as of CD"A" ones:
    // a fixed 1.5 falls short of the overstrength of a wall whose bars
    // resist well beyond its moment.
    if (normativa != vantor::TNormativa::DM2018 || (classe != 'A' && classe != 'B'))
        return AmplificazioneTaglioParete(classe, q, MRd, MEd, rapportoSe);
    if (snella)
        return AmplificazioneTaglioParete('A', q, MRd, MEd, rapportoSe);
    double eps = q;
    if (std::fabs(MEd) > 0 && std::isfinite(MRd))
        eps = std::min(q, 1.2 * std::fabs(MRd) / std::fabs(MEd));
    return std::isfinite(eps) ? std::max(1.0, eps) : 1.0;
}

bool LimiteElasticoPareteCA(const TDatiPareteCA& d)
{
    // The spans' rule: only the codes that name a non-dissipative
    // structure's members kept within first yield.
    const bool norma = d.Normativa == vantor::TNormativa::DM2008 || d.Normativa == vantor::TNormativa::DM2018;
    return norma && d.Classe == 'N' && !d.StatoLimiteDanno && !d.Valutazione;
}

TRisultatoSezionePareteCA VerificaSezionePezzoPareteCA(const TDatiPareteCA& d, const TSollSezionePareteCA& s)
{
    TRisultatoSezionePareteCA r;
    r.z = s.z;
    r.ZonaCritica = s.z < d.Altezza_Critica;
    if (!FinitoPositivoPareteCA(d.L) || !FinitoPositivoPareteCA(d.t)) {
        r.CodDati = CodPareteCAGeometriaNulla;
        return r;
    }
    if (!FinitoPositivoPareteCA(d.fcd) || !FinitoPositivoPareteCA(d.fck) || !FinitoPositivoPareteCA(d.fyd) ||
        !FinitoPositivoPareteCA(d.Es)) {
        r.CodDati = CodPareteCAMaterialeNullo;
        return r;
    }
    for (double v : {s.N1, s.N2, s.M, s.MFuoriPiano, s.V})
        if (!std::isfinite(v)) {
            r.CodDati = CodPareteCASollecitazioni;
            return r;
        }
    const bool dissipativa = Dissipativa(d.Classe);
    const double Ac = d.L * d.t;
    const double Nmax = std::max(s.N1, s.N2), Nmin = std::min(s.N1, s.N2);
    r.Nu = Nmax / (Ac * d.fcd);
    r.AreaNu = Ac;
    // NTC 2018 §7.4.4.5.2.1: the compression at most 40 % (CD"B") and 35 %
    // (CD"A") of the concrete section's strength; EN 1998-1 5.4.3.4.1(2)
    // nu_d <= 0.4 (DCM), 5.5.3.4.2(1) 0.35 (DCH). Exactly on the limit passes.
    if (dissipativa && r.Nu > (d.Classe == 'H' || d.Classe == 'A' ? 0.35 : 0.40))
        r.CodSforzoNormale = CodPareteCASforzoNormale;
    // NTC 2018 §7.4.6.1.4, EN 1998-1 5.4.1.2.3(1): bw >= max(15 cm, hs/20),
    // hs the height of the wall's own storey.
    const double hPiano = d.AltezzaInterpiano > 0 ? d.AltezzaInterpiano : d.hs;
    if (dissipativa && d.t < std::max(15.0, hPiano / 20.0) - 1e-6)
        r.CodSpessore = CodPareteCASpessore;

    // Bending with axial force. The vertical bars, on both faces, at least
    // 0.2 % and at most 4 % of the section, at most 30 cm apart (NTC 2018
    // §4.1.6.1.4, §7.4.6.2.4).
    TInputSezioneParete in;
    in.N1 = static_cast<float>(s.N1);
    in.N2 = static_cast<float>(s.N2);
    in.M1 = static_cast<float>(std::fabs(s.M));
    // The moment across the wall is checked below with the bars at the
    // faces; the layout grows for the in-plane moment.
    in.M2 = 0;
    in.AsMin = static_cast<float>(0.002 * Ac);
    in.AsMax = static_cast<float>(0.04 * Ac);
    const bool date = d.FiVerticali > 0 && d.PassoVerticali > 0;
    const bool campo = d.FiVertMin >= 6 && d.FiVertMax >= d.FiVertMin && d.PassoVertMax > 0;
    in.FiMin1 = date ? d.FiVerticali : campo ? d.FiVertMin : 10;
    in.FiMax1 = date ? d.FiVerticali : campo ? d.FiVertMax : 26;
    in.K0_1 = 2;
    in.KMax1 = 2;
    // The end rows inside the horizontal bars that close round them.
    in.c = static_cast<float>(AffondamentoVerticaliPareteCA(d, in.FiMin1));
    in.sMax = static_cast<float>(date ? d.PassoVerticali : campo ? d.PassoVertMax : 30.0);
    SezioneMaterialiPareteCA(d, in);
    in.LimiteElastico = LimiteElasticoPareteCA(d);
    uint8_t blocco[124] = {};
    TDisposizioneSezioneParete disp;
    const bool banda = !d.PosizioniVerticali.empty() && d.FiVerticali > 0;
    std::array<bool, 2> specchiata{};
    const uint8_t codFl =
        banda ? FlessioneBandePareteCA(d, s, blocco, disp, specchiata) : VerificaSezionePareteCA(in, blocco, &disp);
    if (codFl == CodSezionePareteCorta) {
        // The diameter it would have laid stays in the record, no rows.
        r.CodDati = CodPareteCASezioneCorta;
        r.CoeffFlessione = 0;
        r.FiVerticali = in.FiMin1;
        return r;
    }
    r.CodFlessione = codFl == 0 ? 0 : CodPareteCAFlessione;
    r.FiVerticali = static_cast<uint8_t>(disp.Fi1);
    r.RigheVerticali = disp.Righe1;
    r.PassoVerticali = disp.Passo1;
    r.AreaVerticali = disp.Area;
    // The in-plane checks (the first two) give MRd; the least factor of
    // them and of the checks across the wall is the section's.
    std::size_t gov = 0;
    double xGov = 0;
    r.CoeffFlessione = 3.4e38;
    for (std::size_t k = 0; k < 2; ++k) {
        const double cf = SingleBloccoPareteCA(blocco, SezParete::Verifica * k + SezParete::Coeff);
        r.CoeffFlessione = std::min(r.CoeffFlessione, cf);
        if (k < 2 && (k == 0 || cf < SingleBloccoPareteCA(blocco, SezParete::Verifica * gov + SezParete::Coeff)))
            gov = k;
    }
    const std::size_t og = SezParete::Verifica * gov;
    r.NEd = SingleBloccoPareteCA(blocco, og + SezParete::N);
    r.MEd = SingleBloccoPareteCA(blocco, og + SezParete::M);
    r.NRd = SingleBloccoPareteCA(blocco, og + SezParete::NRd);
    r.MRd = SingleBloccoPareteCA(blocco, og + SezParete::MRd);
    xGov = SingleBloccoPareteCA(blocco, og + SezParete::Asse);
    DeformazioniPianoPareteCA(d,
                              !banda            ? SezioneParete(in, disp)
                              : specchiata[gov] ? SpecchioBandePareteCA(SezioneBandePareteCA(d, false), d.L)
                                                : SezioneBandePareteCA(d, false),
                              r.NEd, r.MEd, r.EpsCls, r.EpsAcciaio);
    // Across the wall, the vertical bars inside the horizontal ones: those
    // given, else those the shear check lays below (8 mm, the least it
    // lays, when shear is not checked).
    auto fuoriPiano = [&](int fiOrizz) {
        r.CoeffFuoriPiano = 3.4e38;
        for (double N : {s.N1, s.N2}) {
            double mrd = 0, epsC = 0, epsS = 0;
            const double cf = banda ? FuoriPianoBandePareteCA(d, N, s.MFuoriPiano, mrd, epsC, epsS)
                                    : FuoriPianoPareteCA(d, disp, in.c, fiOrizz, N, s.MFuoriPiano, mrd, epsC, epsS);
            if (cf < r.CoeffFuoriPiano) {
                r.CoeffFuoriPiano = cf;
                r.MRdFuoriPiano = mrd;
                r.EpsClsFuoriPiano = epsC;
                r.EpsAcciaioFuoriPiano = epsS;
            }
        }
        r.CoeffFlessione = std::min(r.CoeffFlessione, r.CoeffFuoriPiano);
        if (!(r.CoeffFuoriPiano > 1.001))
            r.CodFlessione = CodPareteCAFlessione;
    };
    if (r.MEd == 0) {
        // No in-plane moment: the resisting moment at the section's axial
        // force is not computed; the shear amplification takes its cap.
        r.MRd = 0;
        r.EpsCls = r.EpsAcciaio = 0;
    }

    // Shear.
    const bool snella = !(d.AltezzaParete > 0) || d.AltezzaParete > 2 * d.L;
    // ε from the wall's base: a storey above it takes the base's MRd/MEd.
    const bool base = d.RapportoMomentiBase > 0 && std::isfinite(d.RapportoMomentiBase);
    r.Eps = dissipativa ? AmplificazioneTaglioParete(d.Normativa, d.Classe, snella, d.q,
                                                     base ? d.RapportoMomentiBase : r.MRd, base ? 1.0 : s.M,
                                                     d.RapportoSe)
                        : 1.0;
    if (!d.VerificaTaglio) {
        fuoriPiano(d.FiOrizzontali > 0 ? d.FiOrizzontali : 8);
        return r;
    }
    TDatiTaglioParete td;
    const bool ec = d.Normativa == vantor::TNormativa::Eurocodici;
    td.Classe = ec ? (d.Classe == 'H' || d.Classe == 'M' ? d.Classe : 'L') : (d.Classe == 'A' ? 'A' : 'B');
    td.ZonaSismica = dissipativa;
    td.Duttile = d.Classe == 'H';
    td.ZonaCritica = r.ZonaCritica;
    td.SezioneBase = s.z <= 0;
    td.V = std::fabs(s.V);
    td.Eps = r.Eps;
    td.M = std::fabs(s.M);
    td.N = Nmin;
    td.lw = d.L;
    td.bw = d.t;
    td.d = std::max(d.L - in.c, 0.5 * d.L);
    td.fck = d.fck;
    td.fcd = d.FcdFragile();
    td.fydV = d.FydFragile();
    td.fydH = d.FydOrizzontaliFragile();
    td.AsV = r.AreaVerticali;
    td.AslTesa = 0.5 * r.AreaVerticali;
    td.Xi = std::clamp(std::fabs(xGov) / d.L, 0.0, 1.0);
    td.CotMin = d.CotMin;
    td.CotMax = d.CotMax;
    auto taglio = [&](int fi, double passo) {
        td.Ash = 2 * AreaBarraPareteCA(fi);
        td.sh = passo;
        TRisultatoTaglioParete rt;
        if (ec)
            VerificaTaglioPareteEc8(td, rt);
        else
            VerificaTaglioPareteNtc(td, rt);
        return rt;
    };
    TRisultatoTaglioParete rt;
    if (d.FiOrizzontali > 0 && d.PassoOrizzontali > 0) {
        r.FiOrizzontali = d.FiOrizzontali;
        r.PassoOrizzontali = d.PassoOrizzontali;
        rt = taglio(d.FiOrizzontali, d.PassoOrizzontali);
    } else {
        // Horizontal bars on both faces: at least 0.2 % of the section per
        // unit height, at most 30 cm apart; grown (spacing down to 10 cm,
        // then diameter up to 16 mm) until the bars carry their share.
        // A spacing below 10 cm is not laid: that diameter is passed over
        // (a wall too thick for 16 mm bars at 10 cm keeps those).
        // Within the user's diameters and spacings first, where set; the
        // whole 8 to 16 mm at 30 to 10 cm only when no bar inside them
        // carries the shear (the storey's comparison then flags the bars).
        bool fatto = false, provato = false;
        auto prova = [&](int fiDa, int fiA, double sDa, double sA) {
            for (int fi = fiDa; fi <= fiA && !fatto; fi += 2) {
                const double sMax = std::min(sA, std::floor(2 * AreaBarraPareteCA(fi) / (0.002 * d.t)));
                for (double passo = sMax; passo >= sDa - 1e-9 && !fatto; passo -= 5) {
                    rt = taglio(fi, passo);
                    provato = true;
                    r.FiOrizzontali = static_cast<uint8_t>(fi);
                    r.PassoOrizzontali = passo;
                    fatto = rt.CodiceAcciaio == 0;
                }
            }
        };
        const bool limiti = d.FiOrizzMinUtente > 0 || d.FiOrizzMaxUtente > 0 || d.PassoOrizzMinUtente > 0 ||
                            d.PassoOrizzMaxUtente > 0;
        const int fiDa = d.FiOrizzMinUtente > 0 ? d.FiOrizzMinUtente
                                                : std::min<int>(8, d.FiOrizzMaxUtente > 0 ? d.FiOrizzMaxUtente : 8);
        const int fiA = d.FiOrizzMaxUtente > 0 ? d.FiOrizzMaxUtente : std::max<int>(16, fiDa);
        const double sDa = std::max(10.0, d.PassoOrizzMinUtente);
        const double sA = d.PassoOrizzMaxUtente > 0 ? std::min(30.0, d.PassoOrizzMaxUtente) : 30.0;
        if (limiti && fiDa <= fiA && sDa <= sA + 1e-9)
            prova(fiDa, fiA, sDa, sA);
        if (!fatto) {
            provato = false;
            prova(8, 16, 10, 30);
        }
        if (!provato) {
            rt = taglio(16, 10);
            r.FiOrizzontali = 16;
            r.PassoOrizzontali = 10;
        }
    }
    r.VEd = rt.VEd;
    r.VRd = rt.VRd;
    r.VRdMax = rt.VRdMax;
    r.VRds = rt.VRds;
    r.CotTeta = rt.CotTeta;
    r.CoeffTaglio = rt.CoeffSic;
    r.CodTaglio = CodiceTaglio(rt);
    r.Vdd = rt.Vdd, r.Vid = rt.Vid, r.Vfd = rt.Vfd;
    // Horizontal bars laid larger than the provisional ones push the end
    // rows inwards: the section checked again on the bars laid.
    if (d.FiOrizzontali == 0 && r.FiOrizzontali > FiOrizzontaliProvvisoriePareteCA && r.PassoOrizzontali > 0) {
        TDatiPareteCA laid = d;
        laid.FiOrizzontali = r.FiOrizzontali;
        laid.PassoOrizzontali = r.PassoOrizzontali;
        return VerificaSezionePezzoPareteCA(laid, s);
    }
    fuoriPiano(r.FiOrizzontali);
    return r;
}

namespace {

// The value of a pair of plan directions along the wall: the radius, along
// the line from the wall's start to its end, of the ellipse with semi-axes
// vx (first plan axis) and vy.
double ValoreDirezioneParete(const checkdata::TParete& p, double vx, double vy)
{
    const double dx = p.Pf.X - p.Pi.X, dy = p.Pf.Y - p.Pi.Y;
    const double l = std::hypot(dx, dy);
    if (!(l > 0) || vx <= 0 || vy <= 0)
        return std::max(vx, vy);
    const double c = dx / l, s = dy / l;
    return vx * vy / std::sqrt(vy * vy * c * c + vx * vx * s * s);
}

} // namespace

void ScriviSezionePareteCA(uint8_t* e, std::size_t o, const TRisultatoSezionePareteCA& r)
{
    using namespace PezzoPareteCA;
    ScriviSinglePareteCA(e, o + Z, r.z);
    ScriviSinglePareteCA(e, o + NEd, r.NEd);
    ScriviSinglePareteCA(e, o + MEd, r.MEd);
    ScriviSinglePareteCA(e, o + NRd, r.NRd);
    ScriviSinglePareteCA(e, o + MRd, r.MRd);
    ScriviSinglePareteCA(e, o + CoeffFless, r.CoeffFlessione);
    ScriviSinglePareteCA(e, o + VEd, r.VEd);
    ScriviSinglePareteCA(e, o + VRd, r.VRd);
    ScriviSinglePareteCA(e, o + VRdMax, r.VRdMax);
    ScriviSinglePareteCA(e, o + VRds, r.VRds);
    ScriviSinglePareteCA(e, o + Cot, r.CotTeta);
    ScriviSinglePareteCA(e, o + CoeffTaglio, r.CoeffTaglio);
    ScriviSinglePareteCA(e, o + Eps, r.Eps);
    ScriviSinglePareteCA(e, o + Nu, r.Nu);
    ScriviSinglePareteCA(e, o + Passo, r.PassoVerticali);
    ScriviSinglePareteCA(e, o + Area, r.AreaVerticali);
    e[o + Critica] = r.ZonaCritica ? 1 : 0;
    e[o + Fi] = r.FiVerticali;
    e[o + Righe] = static_cast<uint8_t>(std::clamp(r.RigheVerticali, 0, 255));
    ScriviSinglePareteCA(e, o + CoeffFuoriPiano, r.CoeffFuoriPiano);
    ScriviSinglePareteCA(e, o + MRdFuoriPiano, r.MRdFuoriPiano);
    ScriviSinglePareteCA(e, o + AreaNu, r.AreaNu);
}

void ScriviDeformazioniPezzoPareteCA(uint8_t* e, std::size_t sezione, const TRisultatoSezionePareteCA& r)
{
    using namespace PezzoPareteCA;
    const std::size_t o = DeformazioniSezione(sezione);
    ScriviSinglePareteCA(e, o + EpsClsPiano, r.EpsCls);
    ScriviSinglePareteCA(e, o + EpsAcciaioPiano, r.EpsAcciaio);
    ScriviSinglePareteCA(e, o + EpsClsFuori, r.EpsClsFuoriPiano);
    ScriviSinglePareteCA(e, o + EpsAcciaioFuori, r.EpsAcciaioFuoriPiano);
}

TDeformazioniSezionePareteCA DeformazioniPezzoPareteCA(const uint8_t* e, std::size_t sezione)
{
    using namespace PezzoPareteCA;
    const std::size_t o = DeformazioniSezione(sezione);
    auto leggi = [&](std::size_t k) {
        float f = 0;
        std::memcpy(&f, e + o + k, 4);
        return static_cast<double>(f);
    };
    return {leggi(EpsClsPiano), leggi(EpsAcciaioPiano), leggi(EpsClsFuori), leggi(EpsAcciaioFuori)};
}

namespace {

// A model wall of the wall's elements excluded from the checks makes the
// wall brittle under assessment.
bool EsclusaPareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& p)
{
    for (int k = 1; k <= p.Elem.Conta(); ++k)
        if (m.Muri.escludiVerifiche(p.Elem.Id[k].LocNum, p.Elem.Id[k].LocPia))
            return true;
    return false;
}

std::string NomeParetePareteCA(const checkdata::TParete& p)
{
    return "Parete " + std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + " p." + std::to_string(p.Piano);
}

} // namespace

bool VerificaPareteCA(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                      std::vector<std::string>* messaggi, std::vector<TRisultatoSezionePareteCA>* sezioni)
{
    if (!c.Modello)
        throw vantor::EMovra("Modello non disponibile per la verifica delle pareti");
    const auto& dg = c.Modello->DatiGenModello.StrutturaDatiGenerali;
    const bool valutazione = dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    // Walls not admitted to the checks of an assessment: nothing is
    // checked and the record keeps what it held.
    if (valutazione && c.PreferenzePGA.VerificaPareteCA == 0)
        return false;
    if (sezioni)
        sezioni->clear();
    // A wall of the newer kind whatever its shape byte holds.
    if (parete.NewVer)
        return VerificaPareteCAPlus(c, parete, InviluppoBase, messaggi, sezioni);
    // A wall of generic shape is checked as a membrane on its plates'
    // results; its record keeps the generic blocks only.
    if (parete.FormaGenerica)
        return VerificaPareteCAGenerica(c, parete, InviluppoBase, messaggi);
    return VerificaPareteCARegolare(c, parete, InviluppoBase, messaggi, sezioni);
}

bool VerificaPareteCAPlus(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                          std::vector<std::string>* messaggi, std::vector<TRisultatoSezionePareteCA>* sezioni)
{
    return VerificaPareteCAComune(c, parete, InviluppoBase, messaggi, sezioni);
}

bool VerificaPareteCARegolare(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                              std::vector<std::string>* messaggi, std::vector<TRisultatoSezionePareteCA>* sezioni)
{
    return VerificaPareteCAComune(c, parete, InviluppoBase, messaggi, sezioni);
}

namespace {

// One limit-state block of a wall of the newer kind made ready for its
// run: flagged run, results cleared, the instability part reset (not run,
// no error, passed).
void VerificaStatoLimiteParetePlus(checkdata::TPareteNew& blocco)
{
    blocco.Clear();
    blocco.Eseguita = true;
    blocco.Eseguita_Inst = false;
    checkdata::TPareteNew_DatiVer_Inst inst;
    inst.CodeError = 0;
    inst.EsitoOut = true;
    blocco.DatiVer_Inst = inst;
}

// One limit-state block of a regular wall made ready for its run: flagged
// run, every piece entry cleared (the chord-rotation bytes 456 and 457
// with them: no rotation check is made here), but for the operational
// limit's chord rotations, which the step's drift check wrote before.
void VerificaStatoLimiteParetePiana(checkdata::TPareteReg& blocco) { PreparaBloccoParetePiana(blocco); }

} // namespace

void PreparaBloccoParetePiana(checkdata::TPareteReg& blocco)
{
    namespace Z = PezzoPareteCA;
    constexpr std::size_t n = Z::FineRotazioneSlo - Z::RotazioneSloEseguita;
    std::array<std::array<uint8_t, n>, 10> slo{};
    for (int k = 1; k <= 10; ++k)
        std::memcpy(slo[k - 1].data(), blocco.data() + checkdata::TPareteReg::OffSez(k) + Z::RotazioneSloEseguita, n);
    blocco = checkdata::TPareteReg{};
    for (int k = 1; k <= 10; ++k)
        std::memcpy(blocco.data() + checkdata::TPareteReg::OffSez(k) + Z::RotazioneSloEseguita, slo[k - 1].data(), n);
    blocco.Set<uint8_t>(0, 1);
}

double PeriodoPianoParete(const checkdata::TParete& parete, const TDatiSismiciPareti& s)
{
    if (s.T1X > 0 && s.T1Y > 0)
        return ValoreDirezioneParete(parete, s.T1X, s.T1Y);
    return s.T1;
}

char ClassePareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& parete, vantor::TNormativa normativa)
{
    if (parete.NewVer && !parete.Sismica)
        return normativa == vantor::TNormativa::Eurocodici ? 'L' : 'N';
    return m.DatiGenModello.getCodiceDuttilita();
}

bool LimiteElasticoPareteModello(const nubrel::TInputMovra& m, const checkdata::TParete& parete)
{
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    TDatiPareteCA d;
    d.Normativa = dg.Codici.Normativa;
    d.Classe = ClassePareteCA(m, parete, d.Normativa);
    d.Valutazione = dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    return LimiteElasticoPareteCA(d);
}

namespace {

// The vertical bars' range of a storey design: 10 mm to `fiMax` (the
// norm's largest, at most 26 mm), rows 10 to 30 cm apart, unless the
// user's limits of the wall's storey make a range (LimitiUtenteMaschiAperture:
// under the uniformity preferences the pile's lowest storey's), which then
// hold within the norm's largest diameter and 30 cm; the comparisons of
// the bars laid are made against the same.
void LimitiVerticaliUtentePareteCA(const TContestoPareti& c, const checkdata::TParete& parete, int fiMax, int& fiMinV,
                                   int& fiMaxV, double& passoMinV, double& passoMaxV)
{
    TDatiPareteCA x;
    x.FiVertMin = 10;
    x.FiVertMax = static_cast<uint8_t>(std::clamp(fiMax, 10, 255));
    x.PassoVertMin = 10;
    x.PassoVertMax = 30;
    if (c.Preferenze)
        LimitiVerticaliAperture(LimitiUtenteMaschiAperture(*c.Preferenze, std::clamp<int>(parete.Piano, 0, 51),
                                                           std::clamp<int>(PianoBasePilaParete(parete), 0, 51)),
                                static_cast<uint8_t>(std::clamp(fiMax, 6, 255)), x);
    fiMinV = x.FiVertMin;
    fiMaxV = x.FiVertMax;
    passoMinV = x.PassoVertMin;
    passoMaxV = x.PassoVertMax;
}

// The pile's envelopes of one storey wall (InviluppiAltezzaPareteCA);
// false with `senzaRighe` the plate group of a storey of the pile whose
// rows the results lack (0 for a force not a number).
bool InviluppiPilaPareteCA(const nubrel::TInputMovra& m, ISollecitazioniMaschi& soll,
                           const checkdata::TParete& parete, bool sistemiDoppi, TMatriceSollMaschio& ms,
                           int& senzaRighe)
{
    TPilaParete pila;
    senzaRighe = 0;
    if (!PilaInviluppiPareteCA(m, soll, parete, ms, sistemiDoppi, pila)) {
        senzaRighe = pila.PiastraSenzaRighe;
        return false;
    }
    if (!pila.Descritta)
        return true;
    const auto r = InviluppiPilaParete(pila.Dati, pila.Altezze, pila.Sezioni);
    if (r.Momenti || r.Taglio) {
        ApplicaInviluppoRighe(ms[0], r.Sezioni[2 * pila.Piano]);
        ApplicaInviluppoRighe(ms[1], r.Sezioni[2 * pila.Piano + 1]);
    }
    return true;
}


// The solver's service combinations: characteristic, frequent,
// quasi-permanent.
constexpr corlin::TTipoVerifica TipiEsercizioPareteCA[3] = {corlin::TV_SLE_Rara, corlin::TV_SLE_Frequente,
                                                            corlin::TV_SLE_QuasiPermanente};
} // namespace

bool PilaInviluppiPareteCA(const nubrel::TInputMovra& m, ISollecitazioniMaschi& soll,
                           const checkdata::TParete& parete, const TMatriceSollMaschio& ms, bool sistemiDoppi,
                           TPilaParete& pila)
{
    pila = TPilaParete{};
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    const int inf = parete.PiaEstrInf, sup = parete.PiaEstrSup, piano = parete.Piano;
    if (parete.Elem.Conta() < 1 || dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto ||
        !(inf >= 1 && inf <= piano && piano <= sup && sup <= nubrel::MaxPiani) || ms.size() < 2)
        return true;
    // The grid lines of each model wall of the storey wall: the pile is
    // the walls on the same lines at every storey (a regular wall of
    // several model walls: their forces summed, as its check sums them).
    // A wall of the newer kind is its first model wall.
    std::vector<std::pair<int32_t, int32_t>> fili;
    const int modelli = parete.NewVer ? 1 : parete.Elem.Conta();
    for (int k = 1; k <= modelli; ++k) {
        const auto& ik = parete.Elem.Id[static_cast<std::size_t>(k)];
        const auto mk = m.Muri.getMuro(ik.LocNum, ik.LocPia);
        fili.emplace_back(mk.Filo1, mk.Filo2);
    }
    double z = 0;
    for (int p = inf; p <= sup; ++p) {
        const std::size_t off = 2 * static_cast<std::size_t>(p);
        const double h = off + 2 <= parete.VetHpia.Dimensione ? parete.VetHpia.Get<int16_t>(off) : 0;
        if (!(h > 0))
            return true;
        TMatriceSollMaschio altro;
        const TMatriceSollMaschio* mm = &ms;
        if (p != piano) {
            std::vector<int> gruppi;
            for (const auto& [f1, f2] : fili) {
                const int j = m.Muri.getNumMuroFF(f1, f2, p);
                if (j <= 0)
                    return true;
                const int g = m.Muri.getMuro(j, p).IndiceSef[0];
                if (g <= 0)
                    return true;
                // Rows the results lack would give that storey zero
                // forces, and this storey's envelopes would fall short.
                if (!soll.RighePresenti(g)) {
                    pila.PiastraSenzaRighe = g;
                    return false;
                }
                gruppi.push_back(g);
            }
            if (gruppi.size() == 1)
                soll.Sollecitazioni(gruppi[0], corlin::TV_SLV, false, false, altro);
            else
                soll.SollecitazioniGruppo(gruppi, corlin::TV_SLV, false, altro);
            checkdata::AmplificaMatriceSollecitazioni(dg.Piani[p].IncrementoAzioni, altro);
            if (altro.size() < 2)
                return true;
            mm = &altro;
        } else
            pila.Piano = pila.Altezze.size();
        TSezioneInviluppoParete b, t;
        if (!SezioneInviluppoRighe((*mm)[0], z, b) || !SezioneInviluppoRighe((*mm)[1], z + h, t))
            return false;
        pila.Sezioni.push_back(b);
        pila.Sezioni.push_back(t);
        pila.Altezze.push_back(h);
        z += h;
    }
    const auto normativa = dg.Codici.Normativa;
    const char classe = ClassePareteCA(m, parete, normativa);
    auto& di = pila.Dati;
    di.Normativa = normativa;
    di.Classe = classe;
    di.ZonaSismica = Dissipativa(classe) && dg.Sito.ZonaSismica != 0;
    di.PareteSismica = parete.NewVer ? parete.Sismica : Dissipativa(classe);
    di.SistemiDoppi = sistemiDoppi;
    di.lw = parete.Luce;
    pila.Descritta = true;
    return true;
}

double AltezzaPilaPareteCA(const checkdata::TParete& parete, double altezzaEdificio)
{
    const int inf = parete.PiaEstrInf, sup = parete.PiaEstrSup;
    if (!(inf >= 1 && inf <= parete.Piano && parete.Piano <= sup && sup <= nubrel::MaxPiani))
        return altezzaEdificio;
    double h = 0;
    for (int p = inf; p <= sup; ++p) {
        const std::size_t off = 2 * static_cast<std::size_t>(p);
        const double hp = off + 2 <= parete.VetHpia.Dimensione ? parete.VetHpia.Get<int16_t>(off) : 0;
        if (!(hp > 0))
            return altezzaEdificio;
        h += hp;
    }
    return h;
}

bool InviluppiAltezzaPareteCA(const nubrel::TInputMovra& m, ISollecitazioniMaschi& soll,
                              const checkdata::TParete& parete, TMatriceSollMaschio& ms, bool sistemiDoppi)
{
    if (parete.Elem.Conta() < 1 || parete.Piano > nubrel::MaxPiani)
        return true;
    int senzaRighe = 0;
    if (InviluppiPilaPareteCA(m, soll, parete, sistemiDoppi, ms, senzaRighe))
        return true;
    if (senzaRighe != 0)
        throw vantor::ERangeError("nodi di bordo della piastra " + std::to_string(senzaRighe) +
                                  " non presenti nei risultati del calcolo");
    return false;
}

bool SistemaDualeControlliStruttura(const std::filesystem::path& file)
{
    // A damaged record reads as not computed: not taken as dual.
    TdatiStruCA r;
    r.Legge(file);
    return r.Versione == VersioneCtrlStru && r.StruCA.Tipo == static_cast<uint8_t>(TTipoStrutturaCA::Mista);
}

bool VerificaPareteCAComune(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                            std::vector<std::string>* messaggi, std::vector<TRisultatoSezionePareteCA>* sezioni)
{
    const auto& m = *c.Modello;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    const bool valutazione = dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    // Walls of the newer kind keep one element result per check section;
    // the others one piece entry of the regular-wall block.
    checkdata::TPareteNew& nuovo = InviluppoBase == corlin::TV_SLC   ? parete.New_Slc
                                   : InviluppoBase == corlin::TV_SLV ? parete.New_Slu
                                                                     : parete.New_Sld;
    checkdata::TPareteReg& blocco = InviluppoBase == corlin::TV_SLC   ? parete.Re_Slc
                                    : InviluppoBase == corlin::TV_SLV ? parete.Re_Slu
                                                                      : parete.Re_Sld;
    uint8_t* e = nullptr;
    if (parete.NewVer) {
        VerificaStatoLimiteParetePlus(nuovo);
        nuovo.DatiVer.DOP.resize(1);
        e = nuovo.DatiVer.DOP[0].data();
    } else {
        VerificaStatoLimiteParetePiana(blocco);
        e = blocco.data() + checkdata::TPareteReg::OffSez(1);
    }
    parete.NumPezzi = 1;
    parete.NumFori_M2 = 0;
    parete.Luci_M2.Set<float>(0, parete.Luce);
    parete.Posizioni_M2.Set<float>(0, 0.0f);
    auto rifiuta = [&](uint8_t codice) {
        if (parete.NewVer) {
            e[checkdata::TDatiOut_Elem::ByteRisProgEtVer + PezzoPareteCA::CodDati] = codice;
            e[checkdata::TDatiOut_Elem::EsitoV] = 0;
            nuovo.DatiVer.EsitoGen = false;
        } else {
            e[PezzoPareteCA::Esito] = 0;
            e[PezzoPareteCA::CodDati] = codice;
        }
        parete.EsitoVerifica = checkdata::EV_KO;
        if (messaggi)
            messaggi->push_back(NomeParetePareteCA(parete) + ": " + TestoCodicePareteCA(codice));
        return false;
    };
    // Rows of plate group `g` the results lack: refused with its code, the
    // message naming the group.
    auto rifiutaSenzaRighe = [&](int g) {
        const bool ok = rifiuta(CodPareteCARigheMancanti);
        if (messaggi && !messaggi->empty())
            messaggi->back() = NomeParetePareteCA(parete) + ", piastra " + std::to_string(g) + ": " +
                               TestoCodicePareteCA(CodPareteCARigheMancanti);
        return ok;
    };
    if (parete.Elem.Conta() < 1)
        vantor::LanciaRangeError(1, 0, parete.Elem.Conta());
    const auto& id = parete.Elem.Id[1];
    const auto muro = m.Muri.getMuro(id.LocNum, id.LocPia);
    const int maschio = muro.IndiceSef[0];
    if (maschio <= 0)
        return rifiuta(CodPareteCASenzaModello);
    // A regular wall made of several model walls in a line is one piece:
    // the forces of their sections summed about the middle of the whole.
    std::vector<int> maschi{maschio};
    const bool composta = !parete.NewVer && parete.Elem.Conta() > 1;
    if (composta)
        for (int k = 2; k <= parete.Elem.Conta(); ++k) {
            const auto& ik = parete.Elem.Id[static_cast<std::size_t>(k)];
            const int g = m.Muri.getMuro(ik.LocNum, ik.LocPia).IndiceSef[0];
            if (g <= 0)
                return rifiuta(CodPareteCASenzaModello);
            maschi.push_back(g);
        }

    TDatiPareteCA d;
    d.L = parete.Luce;
    d.t = parete.Spess;
    d.Copriferro = parete.Cop > 0 ? parete.Cop : 3.0;
    // The bounds of the uniform bars of the wall's pile, when the run's
    // pile pass checks it again within them.
    d.FiVertMinUniforme = c.FiVertMinUniforme;
    d.PassoVertMaxUniforme = c.PassoVertMaxUniforme;
    d.RapportoMomentiBase = c.RapportoMomentiBase;
    double EcCls = 0, fctmCls = 0;
    CalcestruzzoPareteCA(m, muro.NumMateriale, d);
    ClsEsercizioPareteCA(m, muro.NumMateriale, EcCls, fctmCls);
    // An existing wall whose bars were found on site is checked, under an
    // assessment, in their steel; a new design takes the storey's.
    int acciaioFerri = valutazione ? AcciaioFerriMuroCA(m, id.LocPia, id.LocNum) : 0;
    // A wall of several model walls: the weakest of their found steels (as
    // a core takes its walls').
    if (valutazione && composta) {
        double fydMin = std::numeric_limits<double>::infinity();
        for (int k = 1; k <= parete.Elem.Conta(); ++k) {
            const auto& ik = parete.Elem.Id[static_cast<std::size_t>(k)];
            const int a = AcciaioFerriMuroCA(m, ik.LocPia, ik.LocNum);
            TDatiPareteCA x;
            AcciaiPareteCA(m, c.Preferenze, parete.Piano, x, a);
            if (x.fyd < fydMin)
                fydMin = x.fyd, acciaioFerri = a;
        }
    }
    AcciaiPareteCA(m, c.Preferenze, parete.Piano, d, acciaioFerri);
    d.Normativa = dg.Codici.Normativa;
    // A wall of the structural-wall check is dissipative as the generation
    // marked it from the building's data: a non-dissipative one takes no
    // dissipative rule (axial-force limit, least thickness, amplified shear).
    d.Classe = ClassePareteCA(m, parete, d.Normativa);
    // An assessment's capacities, and a damage-state run's bending, stay
    // ultimate for a class "N" wall too.
    d.Valutazione = valutazione;
    d.StatoLimiteDanno = InviluppoBase != corlin::TV_SLV && InviluppoBase != corlin::TV_SLC;
    d.q = ValoreDirezioneParete(parete, dg.Sito.qX, dg.Sito.qY);
    if (!(d.q >= 1))
        d.q = 1;
    // Se(Tc)/Se(T1) of the elastic spectrum; without the building's period
    // the amplification takes its cap q.
    d.RapportoSe = 1e3;
    d.T1 = PeriodoPianoParete(parete, c.DatiSismici);
    double periodoTC = 0;
    if (d.T1 > 0) {
        std::array<nubrel::TSpettroSito, 4> sp;
        nubrel::TSpettroDM dm;
        m.DatiGenModello.getValoriSpettro(false, true, GravitaPareteCA, sp, dm);
        periodoTC = sp[0].TCOrizz;
        const double s1 = sp[0].Sa(d.T1);
        if (s1 > 0)
            d.RapportoSe = sp[0].Sa(sp[0].TCOrizz) / s1;
    }
    std::vector<double> altezze;
    for (int k = 1; k <= dg.NumPiani && k <= nubrel::MaxPiani; ++k)
        altezze.push_back(dg.Piani[k].Altezza);
    d.hs = altezze.empty() ? parete.H : altezze.front();
    d.AltezzaInterpiano = parete.H;
    double altezzaEdificio = 0;
    for (double h : altezze)
        altezzaEdificio += h;
    d.AltezzaParete = AltezzaPilaPareteCA(parete, altezzaEdificio);
    const double zBase = std::min(parete.Pai.Z, parete.Paf.Z) - c.DatiSismici.QuotaBase;
    d.Altezza_Critica = AltezzaCriticaParete(altezze, d.L) - zBase;
    if (c.Preferenze) {
        const auto& pr = c.Preferenze->Slu.PareteCA;
        if (pr.CotTetaMin >= 1 && pr.CotTetaMax >= pr.CotTetaMin && pr.CotTetaMax <= 2.5) {
            d.CotMin = pr.CotTetaMin;
            d.CotMax = pr.CotTetaMax;
        }
        // The user's switch of the walls' shear check: off, no section,
        // pier or lintel is checked in shear (nor its horizontal bars
        // designed for it).
        d.VerificaTaglio = static_cast<bool>(pr.EseguiVerTag);
    }

    // A wall with openings, or cast in formwork blocks (in any of its
    // panels): its piers and lintels.
    if (!composta && (muro.NumFori > 0 || PareteCassero(m, muro) || PannelliConAperture(m, parete))) {
        TRisultatoPareteAperture ra;
        const bool ok = VerificaPareteCAAperture(c, parete, muro, d, maschio, InviluppoBase, messaggi, &ra);
        // Under assessment the class of the wall from its piers' sections.
        if (valutazione && parete.TipoElementoPGA == checkdata::TEPGA_Non_Elaborato && !ra.Maschi.empty()) {
            double N = 0;
            for (const auto& r : ra.Maschi)
                N = std::max(N, r.NEd);
            parete.TipoElementoPGA = ClassePGAPareteCA(c.PreferenzePGA, EsclusaPareteCA(m, parete), ra.Maschi, N,
                                                       d.L * d.t, d.fcd);
        }
        return ok;
    }

    // An existing wall whose bars were found on site is checked, under an
    // assessment, on those bars: nothing designed, its sections and the
    // regular wall's block and head take them. A wall of several model
    // walls in a line: each model wall's own bars over its stretch of the
    // line; a wall only some of whose model walls carry found bars is
    // refused (its check would rest on bars designed beside bars found).
    // An existing wall without found bars is checked on the least bars the
    // code asks (FerriMinimiPareteCA, as the pushover pushes it): never on
    // bars designed for its demand, which it would always pass.
    bool rilevate = false;
    if (valutazione) {
        auto tratti = TrattiRilevatiPareteCA(m, parete, d.L);
        if (tratti.Codice != 0)
            return rifiuta(tratti.Codice);
        const bool minime = tratti.Tratti.empty();
        if (minime)
            tratti.Tratti.push_back({FerriMinimiPareteCA(d.L, d.t, d.Copriferro), 0.0, d.L});
        if (const uint8_t cod = ArmatureRilevateTrattiPareteCA(tratti.Tratti, d); cod != 0)
            return rifiuta(!minime                                             ? cod
                           : FinitoPositivoPareteCA(d.L) && FinitoPositivoPareteCA(d.t) ? CodPareteCASezioneCorta
                                                                                        : CodPareteCAGeometriaNulla);
        rilevate = true;
        if (minime && messaggi)
            messaggi->push_back(NomeParetePareteCA(parete) + ": " + NotaFerriMinimiPareteCA());
    }

    // Forces of the two end sections, amplified by the storey's factor.
    if (!c.Sollecitazioni)
        throw vantor::EMovra("Sollecitazioni delle pareti non disponibili: eseguire il calcolo della struttura");
    for (int g : maschi)
        if (!c.Sollecitazioni->RighePresenti(g))
            return rifiutaSenzaRighe(g);
    TMatriceSollMaschio ms;
    if (composta)
        c.Sollecitazioni->SollecitazioniGruppo(maschi, InviluppoBase, valutazione, ms);
    else
        c.Sollecitazioni->Sollecitazioni(maschio, InviluppoBase, valutazione, false, ms);
    if (ms.size() < 2)
        vantor::LanciaRangeError(1, 0, static_cast<long long>(ms.size()) - 1);
    if (parete.Piano <= nubrel::MaxPiani)
        checkdata::AmplificaMatriceSollecitazioni(dg.Piani[parete.Piano].IncrementoAzioni, ms);
    // A designed dissipative wall: the ultimate forces of its storey raised
    // to the envelopes over the wall's height (the design, the checks and
    // the record all read them).
    if (int senzaRighe = 0; !valutazione && InviluppoBase == corlin::TV_SLV &&
                            !InviluppiPilaPareteCA(m, *c.Sollecitazioni, parete, c.DatiSismici.SistemiDoppi, ms,
                                                   senzaRighe))
        return senzaRighe != 0 ? rifiutaSenzaRighe(senzaRighe) : rifiuta(CodPareteCASollecitazioni);
    bool esito = true;
    TRisultatoSezionePareteCA ris[2];
    // The end sections of an envelope; a force that is not a number
    // refuses the wall (`validi` false): its check would rest on the rows
    // that are left.
    bool validi = true;
    const bool trascuraTrazione = TrascuraTrazionePareteCA(c.Preferenze);
    auto sezioniInviluppo = [&](const TMatriceSollMaschio& mm, bool ancheVuote) {
        std::vector<TSollSezionePareteCA> out;
        for (std::size_t k = 0; k < 2 && k < mm.size(); ++k) {
            TSollSezionePareteCA s;
            if (!SollecitazioniSezionePareteCA(mm[k], k == 0 ? 0.0 : parete.H, s)) {
                validi = false;
                continue;
            }
            if (trascuraTrazione)
                TrascuraTrazioneSezionePareteCA(s);
            bool righe = false;
            for (std::size_t r = 1; r < mm[k].size(); ++r)
                righe = righe || mm[k][r].size() >= 6;
            if (righe || ancheVuote)
                out.push_back(s);
        }
        return out;
    };
    const auto slu = sezioniInviluppo(ms, true);
    if (!validi)
        return rifiuta(CodPareteCASollecitazioni);
    if (slu.size() < 2)
        vantor::LanciaRangeError(1, 0, static_cast<long long>(slu.size()) - 1);
    // A new wall without given bars: the storey design lays its bars and
    // checks them at the ultimate and damage states and in service.
    std::optional<TProgettoPianoPareteCA> progetto;
    if (parete.NewVer && !valutazione && d.FiVerticali == 0 && InviluppoBase == corlin::TV_SLV) {
        TDatiProgettoPianoPareteCA pp;
        pp.Sismica = parete.Sismica;
        pp.IgnoraPrescrizioni = checkdata::TrascuraPrescrizioniParete(m.EditorMateriali, c.Preferenze, parete.Piano,
                                                                      muro.NumMateriale);
        pp.ZonaCritica = d.Altezza_Critica > 0;
        // The user may ask for uniform vertical bars even in the critical zone.
        pp.Uniforme = c.Preferenze && c.Preferenze->Slu.PareteCA.Disp_Arm_Unif;
        const int fiMaxNorma = std::min(26, DiametroMaxVerticaleParete(d.Normativa, parete.Sismica, d.t));
        LimitiVerticaliUtentePareteCA(c, parete, fiMaxNorma, pp.FiMinV, pp.FiMaxV, pp.PassoMinV, pp.PassoMaxV);
        // The pile's uniform bars: the range the bars are grown in, as for
        // the piers of a wall with openings (the comparisons stay against
        // the user's own limits).
        if (d.FiVertMinUniforme > 0 || d.PassoVertMaxUniforme > 0) {
            TDatiPareteCA lim;
            lim.FiVertMin = static_cast<uint8_t>(std::clamp(pp.FiMinV, 0, 255));
            lim.FiVertMax = static_cast<uint8_t>(std::clamp(pp.FiMaxV, 0, 255));
            lim.PassoVertMin = pp.PassoMinV;
            lim.PassoVertMax = pp.PassoMaxV;
            LimitiUniformiAperture(d.FiVertMinUniforme, d.PassoVertMaxUniforme,
                                   static_cast<uint8_t>(std::clamp(fiMaxNorma, 6, 255)), lim);
            pp.FiMinUniforme = lim.FiVertMin;
            pp.FiMaxUniforme = lim.FiVertMax;
            pp.PassoMaxUniforme = lim.PassoVertMax;
        }
        pp.AltezzaPiano = parete.H;
        // D.M. 2008: edge-thickening bars at the wall's ends over the part
        // of the critical height within this storey.
        pp.InfittimentoBordi =
            RichiedeInfittimentoBordi(d.Normativa, pp.GrandeDebolmenteArmata, 0.0, d.Altezza_Critica);
        pp.AltezzaBordi =
            std::min(AltezzaResiduaZonaCritica(d.Normativa, 0.0, d.Altezza_Critica), static_cast<double>(parete.H));
        if (c.Preferenze) {
            const auto lim = LimitiUtenteMaschiAperture(*c.Preferenze, std::clamp<int>(parete.Piano, 0, 51),
                                                        std::clamp<int>(PianoBasePilaParete(parete), 0, 51));
            pp.FiMinOrizzUtente = lim.FiOrizzMin;
            pp.PassoMinOrizzUtente = lim.PassoOrizzMin;
            pp.LimitiUtente = lim;
            if (lim.PassoOrizzMax > 0)
                pp.PassoMaxOrizzUtente = lim.PassoOrizzMax;
        }
        pp.Slu = slu;
        ValoriEsercizioClsPareteCA(d.fck, EcCls, fctmCls, pp.Ecm, pp.fctm);
        // The wall's concrete as read above (this design runs outside an
        // assessment only).
        if (muro.NumMateriale >= 1 && muro.NumMateriale <= vantor2::NumMaterialiPerTipo)
            pp.fck = d.fck;
        pp.fyk = d.fyk;
        auto leggi = [&](corlin::TTipoVerifica tipo) {
            TMatriceSollMaschio mm;
            c.Sollecitazioni->Sollecitazioni(maschio, tipo, false, false, mm);
            if (parete.Piano <= nubrel::MaxPiani)
                checkdata::AmplificaMatriceSollecitazioni(dg.Piani[parete.Piano].IncrementoAzioni, mm);
            return mm;
        };
        if (c.Preferenze && c.Preferenze->Sld.EseguiResistenza)
            pp.Sld = sezioniInviluppo(leggi(corlin::TV_SLD), false);
        {
            const auto lim = LimitiEsercizioPareteCA(c.Preferenze, valutazione, pp.fck, pp.fyk);
            for (std::size_t k = 0; k < 3; ++k) {
                if (lim.Tensioni[k]) {
                    pp.SigmaCLim[k] = lim.SigmaC[k];
                    pp.SigmaSLim[k] = lim.SigmaS[k];
                }
                if (lim.Fessure[k])
                    pp.WkLim[k] = lim.Wk[k];
                if (pp.SigmaCLim[k] > 0 || pp.SigmaSLim[k] > 0 || pp.WkLim[k] > 0)
                    for (const auto& s : sezioniInviluppo(leggi(TipiEsercizioPareteCA[k]), false))
                        for (double N : {s.N1, s.N2})
                            pp.Sle[k].push_back({s.z, N, s.M, s.MFuoriPiano});
            }
        }
        if (!validi)
            return rifiuta(CodPareteCASollecitazioni);
        progetto = ProgettaVerificaPianoPareteCA(d, pp);
    }
    // A regular wall without given bars: the structural-wall design lays
    // its end bands and web and re-checks the sections with them; with the
    // bars found on site, the check of every section on them.
    std::optional<TDatiOut_ProgettoEVerificaParete_M2_New> regolare;
    if (!parete.NewVer && (d.FiVerticali == 0 || rilevate)) {
        TDatiImputLastra_M2 in;
        in.TipoParete = 1;
        in.NumBlocchiImpalcato = 1;
        in.B_Tipo_Norm = d.Normativa;
        in.q_FactorStructur = d.q;
        in.DatiGeometrici_Input.Spessore = d.t;
        in.DatiGeometrici_Input.LunghezzaBase = d.L;
        in.DatiGeometrici_Input.AltezzaTotale = parete.HTot;
        in.DatiGeometrici_Input.AltezzaElem = parete.H;
        in.DatiGeometrici_Input.Byte_SezioneBase = parete.ElemBase ? 0 : 1;
        in.DatiGeometrici_Input.VectAltezze = altezze;
        in.DatiGeometrici_Input.VettLung_Sezioni = {d.L};
        in.CarSoll.resize(1);
        AggiungiInviluppoLastra(in.CarSoll[0], ms, parete.H, valutazione, AggiungiSollecitazioneSezioneSLU);
        // The damage-limitation sections when that check is asked (not
        // under an assessment, whose states are checked by their own run).
        if (!valutazione && c.Preferenze && c.Preferenze->Sld.EseguiResistenza) {
            TMatriceSollMaschio sld;
            if (composta)
                c.Sollecitazioni->SollecitazioniGruppo(maschi, corlin::TV_SLD, false, sld);
            else
                c.Sollecitazioni->Sollecitazioni(maschio, corlin::TV_SLD, false, false, sld);
            if (parete.Piano <= nubrel::MaxPiani)
                checkdata::AmplificaMatriceSollecitazioni(dg.Piani[parete.Piano].IncrementoAzioni, sld);
            (void)sezioniInviluppo(sld, false);
            if (!validi)
                return rifiuta(CodPareteCASollecitazioni);
            AggiungiInviluppoLastra(in.CarSoll[0], sld, parete.H, false, AggiungiSollecitazioneSezioneSLD);
            in.BEffettuaVer_TensEser_SLD = true;
            in.BEffettuaVer_Taglio_SLD = d.VerificaTaglio;
        }
        // The service lists of the checks the preferences ask (none under
        // an assessment). An envelope without both rows at either end is
        // left out: the piece is then not checked, never passed on zeros.
        {
            const auto lim = LimitiEsercizioPareteCA(c.Preferenze, valutazione, d.fck, d.fyk);
            bool* tens[3] = {&in.BEffettuaVer_TensEser_SLE_RR, &in.BEffettuaVer_TensEser_SLE_FF,
                             &in.BEffettuaVer_TensEser_SLE_QP};
            bool* fess[3] = {&in.BEffettuaVer_Fess_SLE_RR, &in.BEffettuaVer_Fess_SLE_FF, &in.BEffettuaVer_Fess_SLE_QP};
            double* sc[3] = {&in.M_SigmaLimiteCls_RR, &in.M_SigmaLimiteCls_FF, &in.M_SigmaLimiteCls_QP};
            double* ss[3] = {&in.M_SigmaLimiteAcciaio_RR, &in.M_SigmaLimiteAcciaio_FF, &in.M_SigmaLimiteAcciaio_QP};
            double* wk[3] = {&in.M_wklim_RR, &in.M_wklim_FF, &in.M_wklim_QP};
            const TAggiungiSezioneLastra aggiungi[3] = {AggiungiSollecitazioneSezioneSLERara,
                                                        AggiungiSollecitazioneSezioneSLEFrequente,
                                                        AggiungiSollecitazioneSezioneSLEQuasiPermanente};
            for (std::size_t k = 0; k < 3; ++k) {
                *tens[k] = lim.Tensioni[k];
                *fess[k] = lim.Fessure[k];
                *sc[k] = lim.SigmaC[k];
                *ss[k] = lim.SigmaS[k];
                *wk[k] = lim.Wk[k];
                if (!lim.Tensioni[k] && !lim.Fessure[k])
                    continue;
                TMatriceSollMaschio mm;
                if (composta)
                    c.Sollecitazioni->SollecitazioniGruppo(maschi, TipiEsercizioPareteCA[k], false, mm);
                else
                    c.Sollecitazioni->Sollecitazioni(maschio, TipiEsercizioPareteCA[k], false, false, mm);
                if (parete.Piano <= nubrel::MaxPiani)
                    checkdata::AmplificaMatriceSollecitazioni(dg.Piani[parete.Piano].IncrementoAzioni, mm);
                (void)sezioniInviluppo(mm, false);
                if (!validi)
                    return rifiuta(CodPareteCASollecitazioni);
                bool complete = mm.size() >= 2;
                for (std::size_t j = 0; j < 2 && complete; ++j)
                    complete = mm[j].size() >= 3 && mm[j][1].size() >= 6 && mm[j][2].size() >= 6;
                if (complete)
                    AggiungiInviluppoLastra(in.CarSoll[0], mm, parete.H, false, aggiungi[k]);
            }
            in.fyk = d.fyk;
            ValoriEsercizioClsPareteCA(d.fck, EcCls, fctmCls, in.Ecm, in.fctm);
            if (dg.Materiali.CoeffOmogeneizzazione > 0)
                in.Coeff_Omog = dg.Materiali.CoeffOmogeneizzazione;
        }
        in.BEffettuaVer_Taglio = d.VerificaTaglio;
        in.BTrascuraSfNormTrazione = trascuraTrazione;
        in.BTrascuraPrescr_Armatura = checkdata::TrascuraPrescrizioniParete(
            m.EditorMateriali, c.Preferenze, parete.Piano, muro.NumMateriale, acciaioFerri);
        in.Bool_Zona_Sismica = d.Classe == 'A' || d.Classe == 'B' || d.Classe == 'H' || d.Classe == 'M';
        in.Bool_DispArmUnif_Vert = c.Preferenze && c.Preferenze->Slu.PareteCA.Disp_Arm_Unif;
        in.Cot_Teta_min = d.CotMin;
        in.Cot_Teta_MAx = d.CotMax;
        in.Parete = d;
        LimitiVerticaliUtentePareteCA(c, parete,
                                      std::min(26, DiametroMaxVerticaleParete(d.Normativa, in.Bool_Zona_Sismica, d.t)),
                                      in.FiMinV, in.FiMaxV, in.PassoMinV, in.PassoMaxV);
        regolare.emplace();
        if (rilevate) {
            in.ArmatureDate.ArmVert.DiametroProgetto = d.FiVerticali;
            in.ArmatureDate.ArmVert.Interax = static_cast<float>(d.PassoVerticali);
            in.ArmatureDate.Arm_Orizz.DiametroProgetto = d.FiOrizzontali;
            in.ArmatureDate.Arm_Orizz.Interax = static_cast<float>(d.PassoOrizzontali);
            VerificaParetiStrutturaliCA(in, *regolare, true);
        } else
            ProgettaVerificaSezioniPareteCA(in, *regolare);
    }
    for (std::size_t k = 0; k < 2; ++k) {
        const auto& s = slu[k];
        if (regolare && !regolare->Ver_FlexComp_Out.empty() && k < regolare->Ver_FlexComp_Out[0].size())
            ris[k] = regolare->Ver_FlexComp_Out[0][k];
        else
            ris[k] = progetto && k < progetto->Slu.size() ? progetto->Slu[k] : VerificaSezionePezzoPareteCA(d, s);
        esito = esito && ris[k].Verificata();
        if (sezioni)
            sezioni->push_back(ris[k]);
        if (messaggi)
            for (uint8_t cod : {ris[k].CodDati, ris[k].CodSforzoNormale, ris[k].CodSpessore, ris[k].CodFlessione,
                                ris[k].CodTaglio})
                if (cod != 0)
                    messaggi->push_back(NomeParetePareteCA(parete) + (k == 0 ? ", sezione di base: " : ", sezione di sommità: ") +
                                        TestoCodicePareteCA(cod));
    }
    // The storey's codes of the design (service, damage state) fail the
    // piece as its sections do; the steel against the norm's least and
    // largest only in a design.
    if (regolare)
        esito = esito && regolare->Verificata(!valutazione);
    // The piece entry: the codes of the worse section, both sections'
    // values, the bars of the section with the larger demand. A wall of
    // the newer kind: one element result per section, its codes where the
    // element results keep theirs, its verdict in the verdict byte.
    auto peggiore = [&](uint8_t a, uint8_t b) { return a != 0 ? a : b; };
    if (parete.NewVer) {
        nuovo.DatiVer.DOP.resize(2);
        for (std::size_t k = 0; k < 2; ++k) {
            uint8_t* el = nuovo.DatiVer.DOP[k].data();
            ScriviSezionePareteCA(el, 0, ris[k]);
            // The strains of the section's ultimate planes, where a pier of
            // a wall with openings keeps its own: the report's and the
            // viewer's "εcls"/"εacc" read them.
            ScriviDeformazioniMaschioAperture(el, ris[k]);
            uint8_t* cod = el + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            cod[PezzoPareteCA::CodSforzoNormale] = ris[k].CodSforzoNormale;
            cod[PezzoPareteCA::CodFlessione] = ris[k].CodFlessione;
            cod[PezzoPareteCA::CodTaglio] = ris[k].CodTaglio;
            cod[PezzoPareteCA::CodSpessore] = ris[k].CodSpessore;
            cod[PezzoPareteCA::CodDati] = ris[k].CodDati;
            el[checkdata::TDatiOut_Elem::EsitoV] = ris[k].Verificata() ? 1 : 0;
        }
        if (progetto) {
            for (std::size_t k = 0; k < 2; ++k) {
                uint8_t* el = nuovo.DatiVer.DOP[k].data();
                ScriviProgettoElementoPareteCA(*progetto, k, el);
                // Service and damage-state failures fail the section too.
                if (!progetto->Verificata())
                    el[checkdata::TDatiOut_Elem::EsitoV] = 0;
            }
            esito = esito && progetto->Verificata();
            // The ductility of the critical section at the base of a
            // dissipative wall (NTC 2018 §7.4.6.2.4): the edge ties by the
            // detailing rule, then the curvature ductility with the
            // concrete those ties confine.
            // A ductile wall under Eurocode 8 the same, DCM (EN 1998-1
            // 5.4.3.4.2(4)) as DCH (5.5.3.4.5), its boundary elements as
            // long as the rule asks (5.4.3.4.2(6)).
            const bool ec8 = DuttilitaBordiEc8PareteCA(d.Normativa, d.Classe);
            if (parete.Sismica && (d.Normativa == vantor::TNormativa::DM2018 || ec8) && d.Altezza_Critica > 0 &&
                periodoTC > 0 && d.T1 > 0 && !progetto->Slu.empty() && progetto->Vert.Fi > 0 &&
                !progetto->Vert.Posizioni.empty()) {
                const auto dutt = DuttilitaBasePareteCA(d, *progetto, slu[0], periodoTC, d.T1);
                uint8_t* el = nuovo.DatiVer.DOP[0].data();
                ScriviDuttilitaElementoPareteCA(&dutt.Curvatura, &dutt.Dettagli, d.t, nullptr, nullptr, el);
                if (ec8 && progetto->ZonaCritica && dutt.LunghezzaConfinata > 0) {
                    progetto->LunghezzaConfinata = dutt.LunghezzaConfinata;
                    const float lc = static_cast<float>(dutt.LunghezzaConfinata);
                    for (auto& x : nuovo.DatiVer.DOP)
                        std::memcpy(x.data() + ElemPareteCA::LungConfinataElem, &lc, sizeof lc);
                }
                const bool ok = dutt.Curvatura.Verificata && dutt.Dettagli.Verificata;
                if (!ok)
                    el[checkdata::TDatiOut_Elem::EsitoV] = 0;
                esito = esito && ok;
                if (messaggi) {
                    if (!dutt.Dettagli.Verificata)
                        messaggi->push_back(NomeParetePareteCA(parete) + ": " +
                                            TestoCodicePareteCA(CodPareteCADuttilitaDettagli));
                    if (!dutt.Curvatura.Verificata)
                        messaggi->push_back(NomeParetePareteCA(parete) + ": " +
                                            TestoCodicePareteCA(CodPareteCADuttilitaCurvatura));
                }
            }
            if (messaggi)
                for (std::size_t b : {std::size_t{4}, std::size_t{5}, std::size_t{6}, std::size_t{7}, std::size_t{8},
                                      std::size_t{9}, ByteProgParete::Sld, ByteProgParete::TaglioSld,
                                      ByteProgParete::QuantitaVertNorma, ByteProgParete::QuantitaVertNecessNorma,
                                      ByteProgParete::QuantitaOrizNorma})
                    if (progetto->Codici[b] != 0)
                        messaggi->push_back(NomeParetePareteCA(parete) + ": " +
                                            TestoCodiceProgettoParete(progetto->Codici[b]));
            // The damage-state block: the sections at the SLD forces.
            if (!progetto->Sld.empty()) {
                parete.New_Sld.Clear();
                parete.New_Sld.Eseguita = true;
                parete.New_Sld.DatiVer.DOP.resize(progetto->Sld.size());
                bool sldOk = true;
                for (std::size_t k = 0; k < progetto->Sld.size(); ++k) {
                    const auto& rs = progetto->Sld[k];
                    uint8_t* el = parete.New_Sld.DatiVer.DOP[k].data();
                    ScriviSezionePareteCA(el, 0, rs);
                    ScriviDeformazioniMaschioAperture(el, rs);
                    uint8_t* cod = el + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
                    cod[PezzoPareteCA::CodFlessione] = rs.CodFlessione;
                    cod[PezzoPareteCA::CodTaglio] = rs.CodTaglio;
                    cod[PezzoPareteCA::CodDati] = rs.CodDati;
                    const bool ok = rs.CodFlessione == 0 && rs.CodTaglio == 0 && rs.CodDati == 0;
                    el[checkdata::TDatiOut_Elem::EsitoV] = ok ? 1 : 0;
                    sldOk = sldOk && ok;
                }
                parete.New_Sld.DatiVer.EsitoGen = sldOk;
            }
        }
        // The regional data: each section's own forces; the base element
        // also the base envelope, the critical height and, with confined
        // ends, the bars of one end zone.
        for (std::size_t k = 0; k < 2; ++k) {
            checkdata::TDatiSoll_BaseElem sb;
            sb.M_Flex_BaseElem = static_cast<float>(ris[k].MEd);
            sb.Nsd_BaseElem = static_cast<float>(ris[k].NEd);
            sb.Vsd_BaseElem = static_cast<float>(ris[k].VEd);
            if (k == 0) {
                sb.NSd_Max = static_cast<float>(slu[0].N1);
                sb.MSd_Max = static_cast<float>(slu[0].M);
                sb.Altezza_Crit = static_cast<float>(AltezzaCriticaParete(altezze, d.L));
            }
            ScriviDatiSiercElementoParete(nuovo.DatiVer.DOP[k],
                                          k == 0 && progetto ? BarrePilastrinoParete(progetto->Vert) : 0,
                                          k == 0 && progetto ? progetto->Vert.Fi : 0, sb);
        }
        nuovo.DatiVer.EsitoGen = esito;
        e = nullptr;
    } else {
        e[PezzoPareteCA::Esito] = esito ? 1 : 0;
        e[PezzoPareteCA::CodSforzoNormale] = peggiore(ris[0].CodSforzoNormale, ris[1].CodSforzoNormale);
        e[PezzoPareteCA::CodFlessione] = peggiore(ris[0].CodFlessione, ris[1].CodFlessione);
        e[PezzoPareteCA::CodTaglio] = peggiore(ris[0].CodTaglio, ris[1].CodTaglio);
        e[PezzoPareteCA::CodSpessore] = peggiore(ris[0].CodSpessore, ris[1].CodSpessore);
        e[PezzoPareteCA::CodDati] = peggiore(ris[0].CodDati, ris[1].CodDati);
        ScriviSezionePareteCA(e, PezzoPareteCA::Sezione0, ris[0]);
        ScriviSezionePareteCA(e, PezzoPareteCA::Sezione1, ris[1]);
        ScriviDeformazioniPezzoPareteCA(e, PezzoPareteCA::Sezione0, ris[0]);
        ScriviDeformazioniPezzoPareteCA(e, PezzoPareteCA::Sezione1, ris[1]);
        // The damage-limitation sections of the design (zeros when that
        // check is off), and their verdict in the piece's.
        if (regolare && !regolare->Ver_FlexComp_Out_SLD.empty()) {
            const auto& sld = regolare->Ver_FlexComp_Out_SLD[0];
            for (std::size_t k = 0; k < 2 && k < sld.size(); ++k) {
                const std::size_t o = k == 0 ? PezzoPareteCA::SezioneSld0 : PezzoPareteCA::SezioneSld1;
                ScriviSezionePareteCA(e, o, sld[k]);
                ScriviDeformazioniPezzoPareteCA(e, o, sld[k]);
            }
            if (messaggi)
                for (const auto& r : sld)
                    if (!r.Verificata())
                        messaggi->push_back(NomeParetePareteCA(parete) + ": " +
                                            TestoCodicePareteCA(CodPareteCASld));
        }
        // The service stresses and crack widths of the piece (zeros when
        // none is asked): the storey design's blocks, as a wall of the
        // newer kind keeps them, with their codes and run flags.
        if (regolare && !regolare->Progetti.empty()) {
            const auto& pr = regolare->Progetti[0];
            checkdata::TDatiOut_Elem el{};
            ScriviProgettoElementoPareteCA(pr, 0, el.data());
            std::memcpy(e + PezzoPareteCA::TensioniSle, el.data() + ElemPareteCA::TE_R, 3 * 40);
            std::memcpy(e + PezzoPareteCA::FessureSle, el.data() + ElemPareteCA::Fess_R, 3 * 28);
            std::memcpy(e + PezzoPareteCA::Effettuate, el.data() + ElemPareteCA::Effettuate, 16);
            for (std::size_t k = 0; k < 3; ++k) {
                e[PezzoPareteCA::CodTensioniSle + k] = pr.Codici[ByteProgParete::Tens + k];
                e[PezzoPareteCA::CodFessureSle + k] = pr.Codici[ByteProgParete::Fess + k];
            }
            // The steel against the norm's least and largest fails the piece
            // (CodiciPezzoPareteSoddisfatti); the piece entry has no byte of
            // its own for it, the run's messages name it.
            if (messaggi)
                for (std::size_t b : {std::size_t{4}, std::size_t{5}, std::size_t{6}, std::size_t{7}, std::size_t{8},
                                      std::size_t{9}, ByteProgParete::QuantitaVertNorma,
                                      ByteProgParete::QuantitaVertNecessNorma, ByteProgParete::QuantitaOrizNorma})
                    if (pr.Codici[b] != 0)
                        messaggi->push_back(NomeParetePareteCA(parete) + ": " + TestoCodicePareteCA(pr.Codici[b]));
        }
    }
    const std::size_t b = ris[1].AreaVerticali > ris[0].AreaVerticali ? 1 : 0;
    checkdata::TDatiArm av{}, ao{};
    av.DiametroProgetto = ris[b].FiVerticali;
    av.Interax = static_cast<float>(ris[b].PassoVerticali);
    const std::size_t bo = ris[1].FiOrizzontali * 100 / std::max(ris[1].PassoOrizzontali, 1.0) >
                                   ris[0].FiOrizzontali * 100 / std::max(ris[0].PassoOrizzontali, 1.0)
                               ? 1
                               : 0;
    ao.DiametroProgetto = ris[bo].FiOrizzontali;
    ao.Interax = static_cast<float>(ris[bo].PassoOrizzontali);
    if (e)
        std::memcpy(e + PezzoPareteCA::ArmOrizz, &ao, sizeof ao);
    parete.Arm_Vert = av;
    parete.Arm_Orizz = ao;
    parete.ZonaConf = ris[0].ZonaCritica;
    parete.Cop = static_cast<float>(d.Copriferro);
    // The regular wall's head: the bars of its design.
    if (regolare) {
        parete.Arm_Vert = regolare->ArmVert;
        parete.Arm_Orizz = regolare->Arm_Orizz;
        parete.Arm_Legature = regolare->DatiArmLegature;
        parete.NumFerriNonLegati = regolare->DatiArmLegature.NumBarreNonLegate_ZonaConf;
        parete.ZonaConf = regolare->BoolZonaCritica;
        parete.ArmUniform = regolare->BDispUnifArm;
        parete.Cop = regolare->Coprif_Prog;
    }
    if (valutazione && parete.TipoElementoPGA == checkdata::TEPGA_Non_Elaborato) {
        std::vector<TRisultatoSezionePareteCA> v(ris, ris + 2);
        double N = 0;
        for (const auto& s : slu)
            N = std::max({N, s.N1, s.N2});
        parete.TipoElementoPGA =
            ClassePGAPareteCA(c.PreferenzePGA, EsclusaPareteCA(m, parete), v, N, d.L * d.t, d.fcd);
    }
    parete.EsitoVerifica = parete.EsitoVerifiche() ? checkdata::EV_OK : checkdata::EV_KO;
    return parete.EsitoVerifica == checkdata::EV_OK;
}

uint8_t ClassePGAPareteCA(const corlin::TPGA_PreferenzeCalcolo& pref, bool escluso,
                          const std::vector<TRisultatoSezionePareteCA>& sezioni, double N, double Ac, double fcd)
{
    if (pref.ClassificazioneImpostaPareti != 0)
        return pref.ClasseImpostaPareti == 0 ? checkdata::TEPGA_Fragile : checkdata::TEPGA_Duttile;
    // The least bending factor and the least shear ratio of the sections;
    // with the shear-before-bending criterion off, no shear ratio counts.
    double M = 32000, V = 32000;
    for (const auto& r : sezioni) {
        M = std::min(M, r.CoeffFlessione);
        if (r.VEd != 0)
            V = std::min(V, r.VRd / r.VEd);
    }
    if (pref.CriterioTaglioFlessionePareti == 0)
        V = -3.40282347e38;
    return VerificaRequisitiDuttilitaParete(escluso, V, M, N, Ac, fcd) ? checkdata::TEPGA_Duttile
                                                                       : checkdata::TEPGA_Fragile;
}

TDuttilitaBasePareteCA DuttilitaBasePareteCA(const TDatiPareteCA& d, const TProgettoPianoPareteCA& p,
                                             const TSollSezionePareteCA& s, double TC, double T1)
{
    TDuttilitaBasePareteCA r;
    const auto& rs = p.Slu.front();
    TDatiDuttilitaAperture dd;
    dd.L = d.L;
    dd.t = d.t;
    dd.Copriferro = d.Copriferro;
    // The confined zone: the end band of the design, else the norm's
    // confined end (NTC 2018 §7.4.6.2.4, EN 1998-1 5.4.3.4.2(6)).
    dd.LunghezzaConfinata = !p.Vert.Uniforme && p.Vert.lc > 0 ? p.Vert.lc
                            : p.LunghezzaConfinata > 0      ? p.LunghezzaConfinata
                                                            : std::min(LunghezzaConfinataProgAp(d.Normativa, d.L, d.t), d.L / 2);
    dd.FiVerticali = static_cast<uint8_t>(p.Vert.Fi);
    dd.PassoVerticali = p.Vert.PassoEffBordo > 0 ? p.Vert.PassoEffBordo : p.Vert.PassoBordo;
    // ων of the web's bars ((7.4.29), EN 1998-1 (5.20) and (5.21)), as the
    // piers of walls with openings take it: the web's ratio over the wall
    // where the storey has end bands.
    dd.AreaVerticali = !p.Vert.Uniforme && p.Vert.lm > 0 ? p.Vert.AreaCentro() / (d.t * p.Vert.lm) * d.L * d.t
                                                          : p.Vert.Area();
    dd.NEd = std::max(s.N1, s.N2);
    dd.MRd = rs.MRd;
    dd.MEd = s.M;
    dd.q0 = d.q;
    dd.TC = TC;
    dd.T1 = T1;
    dd.fcd = d.fcd;
    dd.fydV = d.fyd;
    dd.fydW = d.FydOrizzontali();
    dd.Es = d.Es;
    dd.FiStaffeIniziale = static_cast<uint8_t>(std::clamp(p.FiLegature, 6, 12));
    dd.PassoIniziale = p.PassoOrizz > 0 ? p.PassoOrizz : 10.0;
    const bool ec8 = DuttilitaBordiEc8PareteCA(d.Normativa, d.Classe);
    if (ec8 && d.Classe == 'H')
        dd.OmegaWdMin = 0.12;
    r.Dettagli = DettagliDuttilitaMaschioAperture(dd);
    // A longer element holds more rows and a deeper core: its hoops again.
    for (int i = 0; ec8 && i < 5; ++i) {
        const double lc = LunghezzaConfinataDuttilitaEc8(dd, r.Dettagli);
        if (!(lc > dd.LunghezzaConfinata + 1e-6))
            break;
        dd.LunghezzaConfinata = lc;
        r.Dettagli = DettagliDuttilitaMaschioAperture(dd);
    }
    r.LunghezzaConfinata = dd.LunghezzaConfinata;
    TDatiPareteCA dc = d;
    dc.FiVerticali = static_cast<uint8_t>(p.Vert.Fi);
    dc.PosizioniVerticali = p.Vert.Posizioni;
    const double muEd = DomandaDuttilitaCurvaturaParete(d.q, s.M, rs.MRd, TC, T1);
    r.Curvatura = DuttilitaCurvaturaParete(dc, dd.NEd, muEd, r.Dettagli.AlfaOmega);
    return r;
}

bool DuttilitaBordiEc8PareteCA(vantor::TNormativa normativa, char classe)
{
    return normativa == vantor::TNormativa::Eurocodici && (classe == 'M' || classe == 'H');
}

double LunghezzaConfinataDuttilitaEc8(const TDatiDuttilitaAperture& dd, const TRisultatoDuttilitaAperture& r)
{
    if (!(r.b0 > 0) || !(dd.L > 0) || !(dd.t > 0))
        return 0;
    const double xu = (r.NuD + r.OmegaV) * dd.L * dd.t / r.b0;
    const double epscu2c = 0.0035 + 0.1 * r.AlfaOmega;
    const double lc = LunghezzaConfinataEc8(xu, 0.0035, epscu2c, dd.L, dd.t);
    return std::isfinite(lc) ? std::min(lc, dd.L / 2) : 0.0;
}

int AssegnaClassePiastrePGA(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                            const checkdata::TParete& parete, TVetDatiPiastraPGA& datiPiastraPGA)
{
    const uint8_t classe = parete.TipoElementoPGA;
    if (classe != checkdata::TEPGA_Duttile && classe != checkdata::TEPGA_Fragile)
        return 0;
    // The plates the solver input really holds: its count, within the
    // list it carries.
    const int numPiastre =
        std::max(0, std::min<int>(sef.NumPiastre, static_cast<int>(sef.Piastre.size()) - 1));
    if (datiPiastraPGA.size() < static_cast<std::size_t>(numPiastre) + 1)
        datiPiastraPGA.resize(static_cast<std::size_t>(numPiastre) + 1);
    const bool duttile = classe == checkdata::TEPGA_Duttile;
    int assegnate = 0;
    for (int k = 1; k <= parete.Elem.Conta(); ++k) {
        const checkdata::TListaElem_Id id = parete.Elem.Id[static_cast<std::size_t>(k)];
        const int prima = m.Muri.getIndiceSef(id.LocNum, id.LocPia);
        if (prima < 1 || prima > numPiastre)
            continue;
        // The wall's mesh may be split into several plates: they follow
        // the first one and carry the same owner.
        const int32_t proprietario = sef.Piastre[static_cast<std::size_t>(prima)].NumeroGlobale;
        for (int g = prima; g <= numPiastre && sef.Piastre[static_cast<std::size_t>(g)].NumeroGlobale == proprietario;
             ++g) {
            datiPiastraPGA[static_cast<std::size_t>(g)].Duttile = duttile;
            ++assegnate;
        }
    }
    return assegnate;
}

TVetDatiPiastraPGA DatiPiastrePGAPareti(const nubrel::TInputMovra& m, const corlin::TSefInput& sef)
{
    TVetDatiPiastraPGA dati(static_cast<std::size_t>(
                                std::max(0, std::min<int>(sef.NumPiastre, static_cast<int>(sef.Piastre.size()) - 1))) +
                            1);
    auto& f = checkdata::FilePareti();
    if (!f.Aperto() && !std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti")))
        return dati;
    checkdata::TAperturaAutomatica apertura(f);
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0, n = checkdata::TParete::FileSize(); i < n; ++i) {
        p->FileRead(i);
        AssegnaClassePiastrePGA(m, sef, *p, dati);
    }
    return dati;
}

bool VerificatoreParetiCA(checkdata::TParete& parete, TRisorseVerifica& r)
{
    const auto& m = r.Modello;
    TSollecitazioniMaschiSolver soll(r.Calcolo(), r.Inviluppo());
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = &checkdata::PreferenzeVerifiche();
    if (m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto) {
        c.PreferenzePGA = r.PreferenzePGA();
        // An assessment whose preferences leave these walls out asks no
        // check of them: not asked, not counted.
        if (c.PreferenzePGA.VerificaPareteCA == 0)
            throw ENonRichiesta("Pareti in cemento armato escluse dalle preferenze della valutazione sismica");
    }
    c.Sollecitazioni = &soll;
    TStatiPiastrePareteSolver piastre(r.Calcolo(), r.Inviluppo());
    c.Piastre = &piastre;
    c.DatiSismici = PreparaDatiSismiciPareti(m, r.Calcolo());
    c.DatiSismici.SistemiDoppi = SistemaDualeControlliStruttura(checkdata::NomeFileLavoro(SuffissoCtrlStru));
    c.FiVertMinUniforme = r.FiVertMinUniformeParete;
    c.PassoVertMaxUniforme = r.PassoVertMaxUniformeParete;
    c.RapportoMomentiBase = r.RapportoMomentiBaseParete;
    return VerificaPareteCA(c, parete, r.InviluppoBase, &r.Messaggi);
}

} // namespace checks
