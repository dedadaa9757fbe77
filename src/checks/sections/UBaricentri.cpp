/*
 * Turns per-floor masses and stiffnesses into centres of mass and stiffness, their offsets,
 * torsional radii and stiffness ellipses, then presents them as text lines and as marks laid over
 * the structure's plot. CalcolaBaricentri comes first: its TBaricentri record, indexed by real
 * floor, feeds the scene, and one floor's entry feeds the text. A floor lacking a stiffness keeps
 * its centre of mass and carries a reason in words, and both presentations handle that case
 * separately. The last two functions stand apart: they give the one-mass quantities of an isolated
 * building and the spectral acceleration at a period.
 */
#include "checks/sections/UBaricentri.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>

#include "platform/corlin/Panel3d.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"

namespace checks {

namespace {

std::string FormatoBaricentri(const char* fmt, double a, double b = 0, double c = 0)
{
    // One decimal shown: a value that rounds to nothing is written 0.0,
    // never -0.0 (a symmetric floor's offset of -1e-10 cm).
    const auto zero = [](double v) { return std::fabs(v) < 0.05 ? 0.0 : v; };
    char buf[160];
    // Formats may use fewer than three values, since printf ignores surplus arguments. A very
    // large number is cut at the buffer's end, still terminated.
    std::snprintf(buf, sizeof buf, fmt, zero(a), zero(b), zero(c));
    return buf;
}

// A weight list shorter than the floor count is accepted: the missing floors weigh zero.
double ValorePianoBaricentri(const std::vector<double>& v, std::size_t i)
{
    return i < v.size() ? v[i] : 0.0;
}

} // namespace

TBaricentri CalcolaBaricentri(const corlin::TSefInput& sef, const std::vector<corlin::TSefDatoPiano>& piani)
{
    TBaricentri b;
    // 981 is gravity in cm/s², used when the input gives none, so the stored value is always
    // positive.
    b.Gravita = sef.Gravita > 0 ? sef.Gravita : 981.0;
    // At least one floor entry exists even when the input counts zero or fewer.
    const std::size_t nr = static_cast<std::size_t>(std::max(1, sef.NumPianiReali));
    b.Piani.resize(nr);
    for (std::size_t i = 0; i < nr; ++i) {
        auto& p = b.Piani[i];
        p.Piano = static_cast<int>(i);
        p.PesoG = ValorePianoBaricentri(sef.PesoG, i);
        p.PesoQ = ValorePianoBaricentri(sef.PesoQ, i);
        p.PesoW = ValorePianoBaricentri(sef.PesoW, i);
        p.PesoG2 = ValorePianoBaricentri(sef.Peso3, i);
    }
    b.PesiG2NonSeparati = corlin::PesiG2NonSeparati(sef);
    for (const auto& q : piani) {
        // Index 0 of the master list is never used, and a master outside the list is skipped. The
        // master's real floor, not the position in `piani`, selects the entry to fill.
        if (q.Master < 1 || q.Master >= static_cast<int>(sef.Master.size()))
            continue;
        const int r = sef.Master[static_cast<std::size_t>(q.Master)].PianoReale;
        if (r < 0 || r >= static_cast<int>(nr))
            continue;
        auto& p = b.Piani[static_cast<std::size_t>(r)];
        // The centre of mass is judged before the stiffness, so a floor skipped further down can
        // still show it.
        p.MasseCalcolate = std::isfinite(q.CentroMasse.X) && std::isfinite(q.CentroMasse.Y);
        if (p.MasseCalcolate) {
            p.CentroMasse = {q.CentroMasse.X, q.CentroMasse.Y};
            p.QuotaCentroMasse = q.CentroMasse.Z;
        }
        // A floor without stiffness in a direction (or whose flexibility
        // could not be read) has no centre of stiffness and no torsional
        // radius: named, never divided by.
        const auto nulla = [](double k) { return !(k > 0) || !std::isfinite(k); };
        // The negated comparison in `nulla` also catches NaN, which a plain k <= 0 would let
        // through.
        const bool nx = nulla(q.KX), ny = nulla(q.KY), nt = nulla(q.KT);
        if (nx || ny || nt) {
            if (nt && !nx && !ny) {
                p.SenzaRigidezza = "rigidezza torsionale nulla";
            } else {
                std::string cosa;
                // Joins the missing directions with " e ": no stiffness in X and none in torsion
                // gives "rigidezza nulla in X e torsionale".
                for (const auto& [manca, nome] : {std::pair{nx, "in X"}, std::pair{ny, "in Y"}, std::pair{nt, "torsionale"}})
                    if (manca)
                        cosa += std::string(cosa.empty() ? "" : " e ") + nome;
                p.SenzaRigidezza = "rigidezza nulla " + cosa;
            }
            continue;
        }
        p.Calcolato = true;
        p.CentroRigidezze = {q.CentroRigidezze.X, q.CentroRigidezze.Y};
        // The offsets run from mass to stiffness: masses at X = 480 and stiffness at X = 500 give
        // DeltaX = +20.
        p.DeltaX = p.CentroRigidezze.X - p.CentroMasse.X;
        p.DeltaY = p.CentroRigidezze.Y - p.CentroMasse.Y;
        p.Distanza = std::hypot(p.DeltaX, p.DeltaY);
        p.KX = q.KX;
        p.KY = q.KY;
        p.KT = q.KT;
        // The radius along X pairs with the stiffness along Y, because forces in Y act with a
        // lever arm in X. KT = 4e8 and KY = 1e4 give 200. The checks above ensure both divisors
        // are positive.
        p.RaggioX = std::sqrt(q.KT / q.KY);
        p.RaggioY = std::sqrt(q.KT / q.KX);
    }
    // These arrays stay parallel to b.Piani: a floor not calculated keeps its slot with zero
    // stiffness, so the ellipses come back under the same floor index.
    std::vector<corlin::TSefPunto2D> barRigid(nr);
    std::vector<double> kx(nr, 0.0), ky(nr, 0.0), kt(nr, 0.0);
    for (std::size_t i = 0; i < nr; ++i) {
        const auto& p = b.Piani[i];
        if (!p.Calcolato)
            continue;
        barRigid[i] = {p.CentroRigidezze.X, p.CentroRigidezze.Y};
        kx[i] = p.KX;
        ky[i] = p.KY;
        kt[i] = p.KT;
    }
    b.Ellisse = corlin::GetEllisseRig(sef, barRigid, kx, ky, kt);
    // Gives every floor an entry, empty where no ellipse was returned.
    b.Ellisse.resize(nr);
    return b;
}

TBaricentri CalcolaBaricentri(const corlin::TSefInput& sef, corlin::TDatiCalcoloSEF& calc)
{
    // The first verification type selects the results, or type 0 when the list is empty.
    const corlin::TTipoVerifica tipo = sef.TipiVerifica.empty() ? 0 : sef.TipiVerifica.front();
    return CalcolaBaricentri(sef, calc.GetRigidezzeEMassePiani(tipo));
}

// One fortieth of the shorter plan side, but at least 30 cm: 2000 by 1600 gives 40, while 2000 by
// 1000 would give 25 and is raised to 30.
double DimensioneSegnoBaricentri(double ex, double ey) { return std::max(30.0, std::min(ex, ey) / 40.0); }

namespace {

// The top byte of these colours is the opacity, FF being fully opaque.
constexpr uint32_t GialloBar = 0xFFFFFF00, RossoBar = 0xFFFF0000;
// 70 % transparent green.
constexpr uint32_t VerdeTraspBar = (static_cast<uint32_t>(0.3 * 255 + 0.5) << 24) | 0x0000FF00u;

// A centre's mark, through the 3D panel's operations: its ring, and the
// cross of the floor chosen.
void SegnoBaricentro(corlin::TScenaPanel3D& s, double x, double y, double z, double d, bool scelto, uint32_t colore,
                     double sx, double sy, const std::string& testo)
{
    corlin::DisegnaAnello(s, 0, {x, y, z}, d, 36, colore, scelto ? 2.0f : 1.0f, false, 0, 0);
    const double h = 1.5 * d;
    if (scelto) {
        corlin::DisegnaLinea(s, 0, {x - h, y, z}, {x + h, y, z}, colore, 2.0f, false, 0, 0);
        corlin::DisegnaLinea(s, 0, {x, y - h, z}, {x, y + h, z}, colore, 2.0f, false, 0, 0);
    }
    // The signs sx and sy choose the label's quadrant. The callers put R and M on opposite sides
    // in X, so the two labels stay apart when the centres coincide.
    s.Testi.push_back({{x + sx * h, y + sy * h, z}, testo});
}

void AllargaScatolaBar(corlin::TScenaPlot& s, const corlin::TPunto3& p)
{
    for (std::size_t k = 0; k < 3; ++k) {
        s.Minimo[k] = std::min(s.Minimo[k], p[k]);
        s.Massimo[k] = std::max(s.Massimo[k], p[k]);
    }
}

} // namespace

// The mask is indexed by node number from 1, hence the extra element. If no node lies on the floor
// it comes back empty, not as a mask of zeros.
std::vector<char> MatNodiVis(const corlin::TSefInput& sef, int piano)
{
    std::vector<char> v(static_cast<std::size_t>(std::max(0, sef.NumNodi)) + 1, 0);
    bool qualcuno = false;
    for (int i = 1; i <= sef.NumNodi && i < static_cast<int>(sef.Nodi.size()); ++i)
        if (sef.Nodi[static_cast<std::size_t>(i)].PianoReale == piano) {
            v[static_cast<std::size_t>(i)] = 1;
            qualcuno = true;
        }
    if (!qualcuno)
        v.clear();
    return v;
}

corlin::TScenaPlot ScenaBaricentri(const corlin::TSefInput& sef, corlin::TDatiCalcoloSEF& calc, const TBaricentri& b,
                                   int piano, bool tutti)
{
    corlin::TScenaPlot s;
    corlin::TOpzioniPlot o;
    o.Risultato = corlin::TRisultatoPlot::Indeformata;
    o.NodiMostrati = MatNodiVis(sef, piano);
    bool struttura = true;
    try {
        s = corlin::CreaScenaPlot(sef, calc, nullptr, o);
    } catch (const std::exception&) {
        // The centres are still worth seeing without the structure.
        s = {};
        struttura = false;
    }
    s.Titolo = "Baricentri delle masse e delle rigidezze";
    // The negated test also catches a box that is still inverted or holds NaN. The seeds of ±1e300
    // then shrink onto the first centre met; with no calculated floor the box collapses to the
    // origin and the marks take their 30 cm minimum.
    if (!struttura || !(s.Massimo[0] >= s.Minimo[0])) {
        s.Minimo = {1e300, 1e300, 0};
        s.Massimo = {-1e300, -1e300, 0};
        for (const auto& p : b.Piani)
            if (p.Calcolato) {
                AllargaScatolaBar(s, {p.CentroMasse.X, p.CentroMasse.Y, 0});
                AllargaScatolaBar(s, {p.CentroRigidezze.X, p.CentroRigidezze.Y, 0});
            }
        if (!(s.Massimo[0] >= s.Minimo[0]))
            s.Minimo = s.Massimo = {0, 0, 0};
    }
    // The marks of all floors share one plane, 30 cm above the top of the box, so they are
    // compared in plan and not at their own heights.
    const double zTop = s.Massimo[2] + 30.0;
    const double d0 = DimensioneSegnoBaricentri(s.Massimo[0] - s.Minimo[0], s.Massimo[1] - s.Minimo[1]);
    // The marks, after the structure's lines and labels.
    corlin::TScenaPanel3D segni;
    // Floor 0 gets no mark. Without `tutti` only the chosen floor is drawn; with it the others
    // appear at half size.
    for (int n = 1; n <= b.NumPianiUsati(); ++n) {
        const auto& p = b.Piani[static_cast<std::size_t>(n)];
        const bool scelto = n == piano;
        if (!scelto && !tutti)
            continue;
        const double d = scelto ? d0 : d0 / 2;
        // A floor without a centre of stiffness still shows its centre of mass.
        if (!p.Calcolato) {
            if (p.MasseCalcolate)
                SegnoBaricentro(segni, p.CentroMasse.X, p.CentroMasse.Y, zTop, d, scelto, RossoBar, +1, -1,
                                "M(P" + std::to_string(n) + ")");
            continue;
        }
        // A static empty contour lets `ell` be a reference in both cases, without copying the
        // points.
        static const std::vector<corlin::TSefPunto2D> nessuna;
        const auto& ell = static_cast<std::size_t>(n) < b.Ellisse.size() ? b.Ellisse[static_cast<std::size_t>(n)] : nessuna;
        if (!ell.empty()) {
            corlin::TPoligonoPlot f;
            f.colore = VerdeTraspBar;
            f.Riempito = true;
            f.Centro = {p.CentroRigidezze.X, p.CentroRigidezze.Y, zTop};
            for (std::size_t i = 0; i < ell.size(); ++i) {
                const auto& a = ell[i];
                // The modulo closes the outline: with 36 points, point 35 joins back to point 0.
                const auto& c = ell[(i + 1) % ell.size()];
                f.p.push_back({a.X, a.Y, zTop});
                corlin::DisegnaLinea(segni, 0, {a.X, a.Y, zTop}, {c.X, c.Y, zTop}, GialloBar, 1.5f, false, 0, 0);
            }
            s.Poligoni.push_back(std::move(f));
        }
        SegnoBaricentro(segni, p.CentroRigidezze.X, p.CentroRigidezze.Y, zTop, d, scelto, GialloBar, -1, -1,
                        "R(P" + std::to_string(n) + ")");
        SegnoBaricentro(segni, p.CentroMasse.X, p.CentroMasse.Y, zTop, d, scelto, RossoBar, +1, -1,
                        "M(P" + std::to_string(n) + ")");
    }
    const auto marche = corlin::ScenaPlot(segni);
    s.Segmenti.insert(s.Segmenti.end(), marche.Segmenti.begin(), marche.Segmenti.end());
    s.Testi.insert(s.Testi.end(), marche.Testi.begin(), marche.Testi.end());
    // Done after the marks are appended, so the final box also encloses rings, crosses and
    // ellipses reaching beyond the structure.
    for (const auto& g : s.Segmenti) {
        AllargaScatolaBar(s, g.a);
        AllargaScatolaBar(s, g.b);
    }
    return s;
}

// Both branches return four lines in the same order: masses, stiffness, offsets, distance.
std::vector<std::string> TestiBaricentriPiano(const TBaricentroPiano& p)
{
    if (!p.Calcolato) {
        // The centre of mass of a floor without stiffness in a direction
        // still shows, and the reason stands where the centre of stiffness
        // would.
        const std::string masse = p.MasseCalcolate
                                      ? FormatoBaricentri("Masse:       X=%7.1f Y=%7.1f", p.CentroMasse.X, p.CentroMasse.Y)
                                      : "Masse:       -";
        const std::string rig = p.SenzaRigidezza.empty() ? "Rigidezze:  -" : "Rigidezze:  - (" + p.SenzaRigidezza + ")";
        return {masse, rig, "Delta -", "Distanza= -"};
    }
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
    // A period that is too short, NaN or infinite returns with only weight and mass set, which
    // avoids dividing by zero below.
    if (!(periodo >= 0.00001) || !std::isfinite(periodo))
        return r;
    r.PeriodoValido = true;
    const double w = 2 * std::numbers::pi / periodo;
    // From T = 2π·√(M/K). A weight of 981000 with gravity 981 gives mass 1000; T = 2 s gives w² =
    // 9.87 and a stiffness of about 9870.
    r.Rigidezza = w * w * r.Massa;
    r.Sa = sa;
    // Spectral displacement Sa/w²: with w² = 9.87, 300 cm/s² gives about 30.4 cm. `sa` must use
    // the same length unit as `gravita`.
    r.Spostamento = sa / (w * w);
    return r;
}

double AccelerazioneSpettraleSLC(const nubrel::TInputMovra& m, double gravita, double periodo)
{
    std::array<nubrel::TSpettroSito, 4> sp;
    nubrel::TSpettroDM dm;
    // Elastic ordinates (not reduced by q), in the order SLV, SLD, SLC, SLO.
    m.DatiGenModello.getValoriSpettro(false, true, gravita, sp, dm);
    // Index 2 is the SLC spectrum in the order given above; a change of that order must be matched
    // here.
    return sp[2].Sa(periodo);
}

} // namespace checks
