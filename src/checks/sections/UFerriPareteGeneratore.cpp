/*
 * Lays out the reinforcing bars of a wall as 3D polylines by sweeping parallel lines over its
 * outline and cutting them at the openings. The constructor shrinks the outline and grows the
 * openings by the cover, then measures the extents and clips the openings, and the sweeps depend
 * on that order. A generator sets up a line, has CalcolaLineaFerro fill in the cut points and
 * tests the midpoint between neighbours to tell concrete from void. Kept stretches take shape in
 * the shared working bar Ferro, which AggiungiFerro copies into Ferri. A caller must take one
 * family out of Ferri before generating the next, while Avvisi keeps growing. Plane coordinates
 * (x, y) become the bar's X and Z, and the bar's Y is the depth through the thickness.
 */
#include "checks/sections/UFerriPareteGeneratore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Poligoni.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace checks {

namespace {

constexpr double PiGreco = 3.14159265358979323846;
// Starting value of the min/max searches, and the "no limit" value of MaxDist for single lines.
constexpr float GrandeS = std::numeric_limits<float>::max();

// Four significant digits, not four decimals: 123.456 gives 123.5, and 12345.6 turns to exponent
// form, 1.235e+04.
std::string fgNumero(double v)
{
    std::ostringstream s;
    s.precision(4);
    s << v;
    return s.str();
}

// Distance from a point to a segment, not to its infinite line: the projection parameter is
// clamped to [0, 1], so beyond an end the distance to that end counts. A segment of zero length is
// treated as a point, which avoids dividing by zero.
double fgDistanzaSegmento(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The polygon is closed implicitly, the last vertex joining the first through the modulo. With n =
// 0 the result is the largest double, so an empty polygon is near nothing.
double fgDistanzaPoligono(int n, const vantor::TPointArrayS& p, double x, double y)
{
    double d = std::numeric_limits<double>::max();
    for (int i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        d = std::min(d, fgDistanzaSegmento(x, y, a.X, a.Y, b.X, b.Y));
    }
    return d;
}

// Vertices are compared pairwise in list order, so the same bar described from its other end does
// not match. An entry b with no count left is refused, which keeps a bar already merged elsewhere
// from being counted twice.
bool fgUguali(const TFerro3D& a, const TFerro3D& b, uint8_t direzione)
{
    if (a.Vert.size() != b.Vert.size() || a.Dia != b.Dia || a.Tipo != b.Tipo || a.Mat != b.Mat || b.Num <= 0)
        return false;
    for (std::size_t k = 0; k < a.Vert.size(); ++k) {
        const auto& p = a.Vert[k];
        const auto& q = b.Vert[k];
        const double d = direzione == 0 ? std::hypot(double(p.X) - q.X, double(p.Y) - q.Y)
                                        : std::hypot(double(p.Y) - q.Y, double(p.Z) - q.Z);
        // 1 cm, with a margin for the single-precision vertices.
        if (d > 1.0 + 1e-4)
            return false;
    }
    return true;
}

// Rotation about the origin, counterclockwise for a positive angle in radians.
vantor::TPointS fgRuota(vantor::TPointS p, double ang)
{
    const double c = std::cos(ang), s = std::sin(ang);
    return {static_cast<float>(p.X * c - p.Y * s), static_cast<float>(p.X * s + p.Y * c)};
}

} // namespace

// Sums the straight sides between vertices, corners taken as sharp: (0,0,0), (3,4,0), (3,4,10)
// gives 5 + 10 = 15. Fewer than two vertices give 0.
double LunghezzaFerro3D(const TFerro3D& f)
{
    double l = 0;
    for (std::size_t k = 1; k < f.Vert.size(); ++k) {
        const auto& a = f.Vert[k - 1];
        const auto& b = f.Vert[k];
        l += std::sqrt(double(b.X - a.X) * (b.X - a.X) + double(b.Y - a.Y) * (b.Y - a.Y) +
                       double(b.Z - a.Z) * (b.Z - a.Z));
    }
    return l;
}

// ---------------------------------------------------------------------------
// Base.

TGeneraFerriLP::TGeneraFerriLP(std::string nome) : VettFori(1), NomeElemento(std::move(nome)) {}

void TGeneraFerriLP::ErroreCapacita(const std::string& cosa, long long valore, long long massimo) const
{
    throw vantor::ERangeError((NomeElemento.empty() ? std::string("Elemento") : NomeElemento) + ": " + cosa + " (" +
                              std::to_string(valore) + ", al massimo " + std::to_string(massimo) +
                              "): armature non generate");
}

// Both size checks come before any write, so a refused outline leaves the previous one in place.
// The extents and Pb are not updated here: CalcolaIngombro has to run again before the next sweep.
void TGeneraFerriLP::ImpostaContorno(const vantor::TVetPointS& contorno)
{
    if (contorno.size() > static_cast<std::size_t>(MaxPuntiPoligonoLP))
        ErroreCapacita("contorno con troppi punti", static_cast<long long>(contorno.size()), MaxPuntiPoligonoLP);
    if (contorno.size() < 3)
        throw vantor::EMovra((NomeElemento.empty() ? std::string("Elemento") : NomeElemento) +
                             ": contorno con meno di tre punti, armature non generate");
    Nv = static_cast<int32_t>(contorno.size());
    for (int i = 0; i < Nv; ++i)
        VettBord[i] = contorno[static_cast<std::size_t>(i)];
    NvEx = Nv;
    VettBordEx = VettBord;
}

// Capacity is checked first, then an opening with fewer than three points is ignored without an
// error. Openings are numbered from 1, so the vector is kept one entry longer than NumFori.
void TGeneraFerriLP::AggiungiForo(const vantor::TVetPointS& foro)
{
    if (NumFori + 1 > MaxForiLP)
        ErroreCapacita("troppe aperture", NumFori + 1, MaxForiLP);
    if (foro.size() > static_cast<std::size_t>(MaxPuntiPoligonoLP))
        ErroreCapacita("apertura con troppi punti", static_cast<long long>(foro.size()), MaxPuntiPoligonoLP);
    if (foro.size() < 3)
        return;
    TForoLP f;
    f.N = static_cast<int32_t>(foro.size());
    for (int i = 0; i < f.N; ++i)
        f.P[i] = foro[static_cast<std::size_t>(i)];
    ++NumFori;
    VettFori.resize(static_cast<std::size_t>(NumFori) + 1);
    VettFori[static_cast<std::size_t>(NumFori)] = f;
}

// Entries rejected by the filter are not skipped: they stay in place with count 0 and kind
// TF3D_none, so source index i still corresponds to destination index k + i. EliminaFerriAzzerati
// removes them afterwards where that is wanted. A filter of 0 lets every kind through.
void TGeneraFerriLP::CopiaVettoreFerri(const TArrayFerro3D& FerriSorg, TArrayFerro3D& FerriDest,
                                       TsetTipoFerro3D FiltroIncludi, bool FlagAccoda)
{
    const std::size_t k = FlagAccoda ? FerriDest.size() : 0;
    // A source that is the destination itself is copied first.
    const TArrayFerro3D sorg = FerriSorg;
    FerriDest.resize(k + sorg.size());
    for (std::size_t i = 0; i < sorg.size(); ++i) {
        TFerro3D& d = FerriDest[k + i];
        const TFerro3D& s = sorg[i];
        d = TFerro3D{};
        if (FiltroIncludi != 0 && (FiltroIncludi & BitFerro(s.Tipo)) == 0) {
            d.Num = 0;
            d.Tipo = TF3D_none;
            continue;
        }
        d.Num = s.Num;
        d.Dia = s.Dia;
        d.Tipo = s.Tipo;
        d.Id = s.Id;
        d.Vert = s.Vert;
    }
}

// Entry i absorbs the counts of later equal bars: counts 2, 1, 1 become 4, 0, 0. Candidates are
// compared with entry i itself, not with bars already merged, so the tolerance does not chain:
// bars at 0, 0.8 and 1.6 cm give one group of two and one single.
void TGeneraFerriLP::RaggruppaFerriUguali(TArrayFerro3D& Ferri, uint8_t Direzione)
{
    for (std::size_t i = 0; i + 1 < Ferri.size(); ++i) {
        if (Ferri[i].Num == 0)
            continue;
        for (std::size_t j = i + 1; j < Ferri.size(); ++j)
            if (fgUguali(Ferri[i], Ferri[j], Direzione)) {
                Ferri[i].Num += Ferri[j].Num;
                Ferri[j].Num = 0;
            }
    }
    // The kinds of the other direction are zeroed too, so the single removal below drops them
    // along with the merged entries and those that arrived with count 0.
    AzzeraFerri(Direzione == 0 ? FerriVerticali3D : FerriOrizzontali3D, Ferri);
    EliminaFerriAzzerati(Ferri);
}

void TGeneraFerriLP::EliminaFerriAzzerati(TArrayFerro3D& Ferri)
{
    Ferri.erase(std::remove_if(Ferri.begin(), Ferri.end(), [](const TFerro3D& f) { return f.Num == 0; }),
                Ferri.end());
}

// Only the count is cleared; the entries keep their place until EliminaFerriAzzerati runs.
void TGeneraFerriLP::AzzeraFerri(TsetTipoFerro3D Filtro, TArrayFerro3D& Ferri)
{
    for (auto& f : Ferri)
        if (Filtro & BitFerro(f.Tipo))
            f.Num = 0;
}

// Each bar is centred on its own, so the bars' positions relative to each other are lost along the
// chosen axes. The centre is the middle of the extent, not the mean of the vertices: X values 10,
// 10, 30 become -10, -10, 10.
void TGeneraFerriLP::SfasaAZeroZero(TArrayFerro3D& Ferri, bool DirX, bool DirY, bool DirZ)
{
    for (auto& f : Ferri) {
        if (f.Vert.empty())
            continue;
        auto sposta = [&f](float vantor::TPoint3DS::*c) {
            float lo = GrandeS, hi = -GrandeS;
            for (const auto& v : f.Vert) {
                lo = std::min(lo, v.*c);
                hi = std::max(hi, v.*c);
            }
            const float m = (lo + hi) / 2;
            for (auto& v : f.Vert)
                v.*c -= m;
        };
        if (DirX)
            sposta(&vantor::TPoint3DS::X);
        if (DirY)
            sposta(&vantor::TPoint3DS::Y);
        if (DirZ)
            sposta(&vantor::TPoint3DS::Z);
    }
}

// Pt receives the cuts with the outline and with the openings mixed together, without saying which
// stretch is solid; callers find that out from the midpoints. NInt and Pt stay usable when the
// result is false because of the step, which the vertical bars rely on.
bool TGeneraFerriLP::CalcolaLineaFerro(int N, const vantor::TPointArrayS& Pol, bool Estendi, int& NInt,
                                       vantor::TPointArrayS& Pt, bool Riprova)
{
    vantor::TPointS q1, q2;
    // Moves the reference segment pi-pf sideways by d and cuts it with the polygon. q1 and q2 keep
    // the last line tried, and the openings below are cut with that same line.
    auto taglia = [&](float d) {
        vantor::Matematica::EqDist(pi, pf, d, q1, q2);
        NInt = 0;
        vantor::Libreriag::IntersSegPoligono(q1.X, q1.Y, q2.X, q2.Y, N, Pol, NInt, Pt, 2, false);
        vantor::Matematica::OrdinaPuntiSuRetta(NInt, Pt, q1.X, q1.Y);
        vantor::Matematica::EliminaPuntiRipetuti(NInt, Pt, 0.1);
    };
    taglia(Dist);
    // Looks for a usable line around the nominal one at +1, -1, +2, -2 cm and so on up to 100 cm,
    // stopping at the first with more than one point. Dist itself does not change, so the
    // following lines keep their nominal spacing.
    if (Riprova)
        for (int k = 1; k <= 100 && NInt <= 1; ++k) {
            taglia(Dist + static_cast<float>(k));
            if (NInt <= 1)
                taglia(Dist - static_cast<float>(k));
        }
    // Past the far limit the line is emptied, which makes the result false and ends the caller's
    // loop.
    if (MaxDist < Dist)
        NInt = 0;
    if (NInt >= 2) {
        vantor::TPointArrayS tmp;
        for (int f = 1; f <= NumFori; ++f) {
            const TForoLP& foro = VettFori[static_cast<std::size_t>(f)];
            int n = 0;
            vantor::Libreriag::IntersSegPoligono(q1.X, q1.Y, q2.X, q2.Y, foro.N, foro.P, n, tmp, 2, false);
            // Checked before the copy, since Pt is a fixed buffer.
            if (NInt + n > MaxPuntiPoligonoLP)
                ErroreCapacita("linea di armatura con troppi punti", NInt + n, MaxPuntiPoligonoLP);
            for (int k = 0; k < n; ++k)
                Pt[NInt++] = tmp[k];
        }
        // The openings' points were appended at the end, so a new sort is needed before neighbours
        // in Pt can be read as stretches. Points where an opening touches the outline coincide and
        // are reduced to one.
        vantor::Matematica::OrdinaPuntiSuRetta(NInt, Pt, pi.X, pi.Y);
        vantor::Matematica::EliminaPuntiRipetuti(NInt, Pt, 0.1);
    }
    if (Estendi && NInt >= 2) {
        // A line that starts or ends at an opening's edge is not extended there.
        auto& a = Pt[0];
        auto& b = Pt[NInt - 1];
        const bool aLibero = PuntoSulContorno(a.X, a.Y), bLibero = PuntoSulContorno(b.X, b.Y);
        if (Direzione == Dir_Orizontale) {
            if (EstIn != 0 && aLibero)
                a.X -= EstIn;
            if (EstFi != 0 && bLibero)
                b.X += EstFi;
        } else {
            if (EstIn != 0 && aLibero)
                a.Y -= EstIn;
            if (EstFi != 0 && bLibero)
                b.Y += EstFi;
        }
    }
    // Advances on every call, whatever the outcome, so the next call cuts the next line without
    // further set-up.
    Dist += Passo;
    return NInt >= 2 && std::fabs(Passo) > 1;
}

void TGeneraFerriLP::ImpostaLineaOrizzontale(float Offset, float Passo_, float EstIn_, float EstFi_)
{
    Direzione = Dir_Orizontale;
    const double a = AngoloElem * PiGreco / 180.0;
    vantor::Matematica::Polar(Pb, a, -(2.0 * EstIn_ + 10.0), pi);
    vantor::Matematica::Polar(Pb, a, IngBx + 2.0 * EstFi_ + 10.0, pf);
    Dist = Offset;
    Passo = Passo_;
    EstIn = EstIn_;
    EstFi = EstFi_;
    // The extra 0.001 cm keeps a last line that falls exactly on the limit from being lost to
    // float rounding.
    MaxDist = IngBy - Offset + 1e-3f;
}

// The segment runs from the top down: positive offsets lie to the left of pi-pf, and only in this
// sense do they move along the axis, away from the outline's start. Cut points therefore come out
// from the top downwards.
void TGeneraFerriLP::ImpostaLineaVerticale(float Offset, float Passo_, float EstIn_, float EstFi_)
{
    Direzione = Dir_Verticale;
    const double a = (AngoloElem + 90.0) * PiGreco / 180.0;
    vantor::Matematica::Polar(Pb, a, IngBy + 2.0 * EstFi_ + 10.0, pi);
    vantor::Matematica::Polar(Pb, a, -(2.0 * EstIn_ + 10.0), pf);
    Dist = Offset;
    Passo = Passo_;
    EstIn = EstIn_;
    EstFi = EstFi_;
    MaxDist = IngBx - Offset + 1e-3f;
}

// Measures the outline along the element's own axes, then turns the lower-left corner of that box
// back to get Pb, the origin of the sweeps. A 400 x 300 wall with cover 3 and angle 0 gives IngBx
// = 394, IngBy = 294 and Pb = (3, 3). It must follow any change to VettBord.
void TGeneraFerriLP::CalcolaIngombro()
{
    if (Nv < 3)
        throw vantor::EMovra((NomeElemento.empty() ? std::string("Elemento") : NomeElemento) +
                             ": contorno non definito, armature non generate");
    float x0 = GrandeS, y0 = GrandeS, x1 = -GrandeS, y1 = -GrandeS;
    for (int i = 0; i < Nv; ++i) {
        x0 = std::min(x0, VettBord[i].X);
        x1 = std::max(x1, VettBord[i].X);
        y0 = std::min(y0, VettBord[i].Y);
        y1 = std::max(y1, VettBord[i].Y);
    }
    // Rotating about the outline's middle rather than the origin keeps the rotated coordinates
    // small, which suits single precision.
    const vantor::TPointS c{(x0 + x1) / 2, (y0 + y1) / 2};
    const double a = AngoloElem * PiGreco / 180.0;
    float u0 = GrandeS, v0 = GrandeS, u1 = -GrandeS, v1 = -GrandeS;
    for (int i = 0; i < Nv; ++i) {
        const auto q = fgRuota({VettBord[i].X - c.X, VettBord[i].Y - c.Y}, -a);
        u0 = std::min(u0, q.X);
        u1 = std::max(u1, q.X);
        v0 = std::min(v0, q.Y);
        v1 = std::max(v1, q.Y);
    }
    IngBx = u1 - u0;
    IngBy = v1 - v0;
    const auto b = fgRuota({u0, v0}, a);
    Pb = {b.X + c.X, b.Y + c.Y};
}

// Replaces each opening by its intersection with the outline. One that the outline splits becomes
// several openings, so the count can grow and the capacity is checked again; one lying wholly
// outside, or whose intersection reports a nonzero code, disappears.
void TGeneraFerriLP::RitagliaFori()
{
    // The old openings are copied out first because the list is rebuilt in place, from index 1.
    std::vector<TForoLP> vecchi(VettFori.begin() + 1, VettFori.begin() + 1 + NumFori);
    NumFori = 0;
    VettFori.resize(1);
    vantor::TVetPoligonoS contorno(1);
    contorno[0].N = Nv;
    contorno[0].P = VettBord;
    for (const auto& f : vecchi) {
        vantor::TVetPoligonoS foro(1), ris;
        foro[0].N = f.N;
        foro[0].P = f.P;
        std::vector<vantor::Ucombinapoligoni::TVetEtichette> et;
        if (vantor::Ucombinapoligoni::CombinaPoligoni(contorno, foro, vantor::Ucombinapoligoni::OpIntersezione, ris,
                                                      et, 1, 0, 2) != 0)
            continue;
        for (const auto& r : ris) {
            if (NumFori + 1 > MaxForiLP)
                ErroreCapacita("troppe aperture", NumFori + 1, MaxForiLP);
            ++NumFori;
            VettFori.push_back({r.N, r.P});
        }
    }
}

// With ControllaBordo the point must also lie inside the outline. Callers pass the midpoint of a
// stretch, which is enough because no edge crosses between two neighbouring cut points.
bool TGeneraFerriLP::PuntoFuoriDaiFori(bool ControllaBordo, float x, float y) const
{
    if (ControllaBordo && !vantor::Poligoni::In_Poligono(Nv, VettBord, x, y, 0.001, 0.0001, false))
        return false;
    for (int f = 1; f <= NumFori; ++f) {
        const TForoLP& foro = VettFori[static_cast<std::size_t>(f)];
        if (vantor::Poligoni::In_Poligono(foro.N, foro.P, x, y, 0.001, 0.0001, false))
            return false;
    }
    return true;
}

// Measures the distance to the openings only, never to the outline: a point in the middle of solid
// concrete also gives true. The answer therefore has its meaning only for the end of a stretch.
// The margin is 0.05 cm.
bool TGeneraFerriLP::PuntoSulContorno(float x, float y) const
{
    for (int f = 1; f <= NumFori; ++f) {
        const TForoLP& foro = VettFori[static_cast<std::size_t>(f)];
        if (fgDistanzaPoligono(foro.N, foro.P, x, y) < 0.05)
            return false;
    }
    return true;
}

// A stretch with both ends on the outline is kept however short it is. Otherwise the limit is
// twice the anchorage: a 12 mm bar with 48 cm is dropped below 96 cm. Not a pure test, since a
// true result also adds a line to Avvisi.
bool TGeneraFerriLP::TrattoCortoDaScartare(const vantor::TPointS& a, const vantor::TPointS& b, float ancoraggio,
                                           const std::string& famiglia, uint8_t dia)
{
    if (PuntoSulContorno(a.X, a.Y) && PuntoSulContorno(b.X, b.Y))
        return false;
    const double l = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
    if (l >= 2.0 * ancoraggio)
        return false;
    Avvisi.push_back((NomeElemento.empty() ? std::string("Elemento") : NomeElemento) + ": " + famiglia + " Ø" +
                     std::to_string(dia) + " tra (" + fgNumero(a.X) + "; " + fgNumero(a.Y) + ") e (" +
                     fgNumero(b.X) + "; " + fgNumero(b.Y) + ") lungo " + fgNumero(l) +
                     " cm, meno di due ancoraggi (" + fgNumero(2.0 * ancoraggio) +
                     " cm) accanto a un'apertura: ferro non disposto");
    return true;
}

// Replaces the whole working bar, so nothing carries over from the previous one. Inserting,
// appending and moving vertices then act on this bar until the next call.
void TGeneraFerriLP::IniziaFerro(int Id, int Num, uint8_t Dia, float x1, float y1, float z1, float x2, float y2,
                                 float z2)
{
    Ferro = TFerro3D{};
    Ferro.Id = Id;
    Ferro.Num = Num;
    Ferro.Dia = Dia;
    Ferro.Vert = {{x1, y1, z1}, {x2, y2, z2}};
}

// The new vertex takes index 0 and shifts the others by one, which matters to any later
// SpostaVerticeFerro.
void TGeneraFerriLP::InserisciPuntoInizioFerro(float x, float y, float z)
{
    if (Ferro.Vert.size() + 1 > static_cast<std::size_t>(MaxPuntiPoligonoLP))
        ErroreCapacita("ferro con troppi vertici", static_cast<long long>(Ferro.Vert.size()) + 1, MaxPuntiPoligonoLP);
    Ferro.Vert.insert(Ferro.Vert.begin(), {x, y, z});
}

void TGeneraFerriLP::AggiungiPuntoFineFerro(float x, float y, float z)
{
    if (Ferro.Vert.size() + 1 > static_cast<std::size_t>(MaxPuntiPoligonoLP))
        ErroreCapacita("ferro con troppi vertici", static_cast<long long>(Ferro.Vert.size()) + 1, MaxPuntiPoligonoLP);
    Ferro.Vert.push_back({x, y, z});
}

// The index is checked against the current vertices before anything moves.
void TGeneraFerriLP::SpostaVerticeFerro(int Indice, float dx, float dy, float dz)
{
    if (Indice < 0 || static_cast<std::size_t>(Indice) >= Ferro.Vert.size())
        vantor::LanciaRangeError(Indice, 0, static_cast<long long>(Ferro.Vert.size()) - 1);
    auto& v = Ferro.Vert[static_cast<std::size_t>(Indice)];
    v.X += dx;
    v.Y += dy;
    v.Z += dz;
}

// Stores a copy and leaves the working bar intact, so the caller can mirror it and add it again
// for the other face. The working Id serves only as a mark here: 10 sets Leg, and the stored Id is
// 0.
void TGeneraFerriLP::AggiungiFerro(TTipoFerro3D Tipo)
{
    TFerro3D f;
    f.Tipo = Tipo;
    f.Num = Ferro.Num;
    f.Dia = Ferro.Dia;
    f.Id = 0;
    f.Leg = Ferro.Id == 10;
    f.Vert = Ferro.Vert;
    f.Mat = 0;
    Ferri.push_back(std::move(f));
}

vantor::TVetPointS SagomaRipresaParete(double x, double z0, double hFond, double cop, double ancoraggio, double lap,
                                       int fi, int verso)
{
    // For x = 100, z0 = 0, hFond = 50, cop = 5, ancoraggio = 60, lap = 48, fi = 12 and verso = 1,
    // the depth gives 45 cm and the foot takes the remaining 15, more than the 12 cm minimum. The
    // vertices are (115, -45), (100, -45) and (100, 48).
    const double dentro = hFond - cop;
    // With fi in mm, ten diameters in cm are numerically fi itself.
    const double piede = std::max(10 * fi / 10.0, ancoraggio - dentro);
    return {vantor::PointS(static_cast<float>(x + verso * piede), static_cast<float>(z0 - dentro)),
            vantor::PointS(static_cast<float>(x), static_cast<float>(z0 - dentro)),
            vantor::PointS(static_cast<float>(x), static_cast<float>(z0 + lap))};
}

// ---------------------------------------------------------------------------
// Wall.

TGeneraFerriParete::TGeneraFerriParete(const TGeometriaFerriParete& g) : TGeneraFerriLP(g.Nome), G(g)
{
    const std::string nome = g.Nome.empty() ? std::string("Parete") : g.Nome;
    // The negated comparisons also reject NaN. Cover on both faces must leave some thickness: 20
    // cm with a cover of 10 is refused.
    if (!(g.Spess > 0) || !(g.Cop >= 0) || 2 * g.Cop >= g.Spess)
        throw vantor::EMovra(nome + ": spessore o copriferro non validi, armature non generate");
    if (g.Fori.size() > static_cast<std::size_t>(MaxForiLP))
        ErroreCapacita("troppe aperture", static_cast<long long>(g.Fori.size()), MaxForiLP);
    Spess = g.Spess;
    Cop = g.Cop;
    DiamO = g.DiamO;
    DiamV = g.DiamV;
    PassoFerriOriz = g.PassoFerriOriz;
    PassoFerriVert = g.PassoFerriVert;
    GeneraAncoraggi = g.GeneraAncoraggi;
    // A wall above takes the bars on by the lap and the cover.
    const float lap = g.Sovrapposizione > 0 ? g.Sovrapposizione : 4.0f * DiamV;
    // Capped at what the bars need: with 16 mm bars, no given lap and cover 3, a 300 cm wall above
    // counts as 64 + 3 = 67. Zero means no wall above.
    HParSup = g.HParSup > 0 ? std::min(g.HParSup, lap + Cop) : 0.0f;
    // The concrete shapes are kept as given, because the working copies are about to be offset.
    VettBordNoCop = g.Contorno;
    VettForiNoCop = g.Fori;
    ImpostaContorno(g.Contorno);
    for (const auto& f : g.Fori)
        AggiungiForo(f);
    // The bars are cut against the outline less the cover and the openings
    // plus the cover.
    if (Cop != 0) {
        vantor::Poligoni::OffSet_Poligono(Nv, VettBord, -Cop, VettBord);
        // ImpostaContorno copied the outline before the offset, so the copy is renewed.
        VettBordEx = VettBord;
        for (int f = 1; f <= NumFori; ++f) {
            auto& foro = VettFori[static_cast<std::size_t>(f)];
            vantor::Poligoni::OffSet_Poligono(foro.N, foro.P, Cop, foro.P);
        }
    }
    CalcolaIngombro();
    // Clipping has to follow the offset. A door reaching the base at 0 grows down to -3 with cover
    // 3, while the outline now starts at 3, so the part below 3 is cut away here.
    RitagliaFori();
}

void TGeneraFerriParete::PareteGeneraFerriOrizontali_Infittimento()
{
    Ferri.clear();
    DiamOinf = 0;
    PassoFerriOrizInf = 0;
    const uint8_t d = G.DiamStaffe;
    const float s = G.PassoStaffe;
    // Written as a negation so that a NaN spacing also ends here. The results were reset above, so
    // a wall without hoops reports diameter and spacing 0.
    if (d == 0 || !(s > 1) || (G.ZonaIn <= 0 && G.ZonaFi <= 0))
        return;
    // Radius in cm from a diameter in mm: 8 mm gives 0.4.
    const float rd = d / 20.0f;
    // The hoops' sides lie at the cover from the wall's ends and faces and
    // at the zone's limit inside; a temporary opening keeps them out of the
    // middle of the wall.
    const float x0 = Pb.X - Cop, xl = Pb.X - Cop + IngBx + 2 * Cop;
    // The radius puts the hoop's outer edge, not its axis, on the zone limit. In a 400 cm wall
    // with zones of 60 and 8 mm hoops, xa = 59.6 and xb = 340.4. A zone of length 0 moves its
    // limit beyond the wall's end, so no stretch is left there.
    const float xa = x0 + std::max(0.0f, G.ZonaIn) - rd, xb = xl - std::max(0.0f, G.ZonaFi) + rd;
    const int foriPrima = NumFori;
    // Where the zones overlap there is no middle to exclude, and the hoops run the full length.
    if (xb - xa > 0.1f) {
        AggiungiForo({{xa, Pb.Y - 100}, {xb, Pb.Y - 100}, {xb, Pb.Y + IngBy + 100}, {xa, Pb.Y + IngBy + 100}});
    }
    // The thicker of hoop and horizontal bar sets the depth, so the hoop's sides are never
    // shallower than the horizontal bars' axes. With 8 and 10 mm, cover 3 and thickness 25, c =
    // 3.5 and far = 21.5.
    const float D = std::max<float>(d, DiamO);
    const float c = Cop + D / 20.0f, far = Spess - Cop - D / 20.0f;
    const float dv = DiamV / 10.0f;
    // A 135-degree hook of ten diameters (d mm: 10 diameters are d cm).
    const float k = 0.70710678f * d;
    ImpostaLineaOrizzontale(rd, s, 0, 0);
    int n = 0;
    vantor::TPointArrayS pt;
    while (CalcolaLineaFerro(Nv, VettBord, false, n, pt, false)) {
        for (int i = 0; i + 1 < n; ++i) {
            // Copies, because the ends are moved below while pt still supplies the next stretch.
            vantor::TPointS a = pt[i], b = pt[i + 1];
            if (!PuntoFuoriDaiFori(true, (a.X + b.X) / 2, (a.Y + b.Y) / 2))
                continue;
            // An end on the outline moves in by the hoop's radius.
            if (PuntoSulContorno(a.X, a.Y))
                a.X += rd;
            if (PuntoSulContorno(b.X, b.Y))
                b.X -= rd;
            // Measured after the ends have moved in, so the limit applies to the hoop's real
            // width.
            if (b.X - a.X < 20)
                continue;
            // One spacing above the highest hoop laid. It stays at its large negative start if
            // none is.
            QuotaStaffaInfittimento = std::max(QuotaStaffaInfittimento, a.Y + s);
            DiamOinf = std::max(DiamOinf, d);
            PassoFerriOrizInf = std::max(PassoFerriOrizInf, s);
            const float z = a.Y, x1 = a.X, x2 = b.X;
            // The polyline has nine points: the tail of the first hook, four sides back to the
            // corner (x1, c), then the second hook. Both hooks leave that corner at 45 degrees
            // towards the inside, set off by the vertical bar's diameter so that they pass on
            // either side of it.
            IniziaFerro(0, 1, d, x1 + k, c + dv + k, z, x1, c + dv, z);
            for (const auto& v : std::vector<vantor::TPointS>{{x1, c}, {x2, c}, {x2, far}, {x1, far}, {x1, c},
                                                               {x1 + dv, c}, {x1 + dv + k, c + k}})
                AggiungiPuntoFineFerro(v.X, v.Y, z);
            AggiungiFerro(TF3D_Oriz_Sta);
        }
    }
    // Takes the temporary opening out again; otherwise the other generators would leave the middle
    // of the wall without bars.
    NumFori = foriPrima;
    VettFori.resize(static_cast<std::size_t>(NumFori) + 1);
}

void TGeneraFerriParete::PareteGeneraFerriOrizontali()
{
    Ferri.clear();
    if (DiamO == 0 || !(PassoFerriOriz > 1))
        return;
    const float r = DiamO / 20.0f;
    const float y = Cop + r;
    // The U legs join the two faces' bars, axis to axis.
    const float gamba = Spess - 2 * Cop - 2 * r;
    const float L = 4.0f * DiamO; // forty diameters, cm
    ImpostaLineaOrizzontale(r, PassoFerriOriz, 0, 0);
    int n = 0;
    vantor::TPointArrayS pt;
    while (CalcolaLineaFerro(Nv, VettBord, false, n, pt, false)) {
        for (int i = 0; i + 1 < n; ++i) {
            const vantor::TPointS a = pt[i], b = pt[i + 1];
            if (!PuntoFuoriDaiFori(true, (a.X + b.X) / 2, (a.Y + b.Y) / 2))
                continue;
            // Comes before the anchorage test, so stretches under 20 cm are left out without a
            // note in Avvisi.
            if (std::hypot(b.X - a.X, b.Y - a.Y) < 20)
                continue;
            if (TrattoCortoDaScartare(a, b, L, "ferro orizzontale", DiamO))
                continue;
            IniziaFerro(0, 1, DiamO, a.X, y, a.Y, b.X, y, b.Y);
            // One leg goes before the first vertex and one after the last, turning the straight
            // bar into a U open along the wall.
            if (GeneraAncoraggi && gamba > 0) {
                InserisciPuntoInizioFerro(a.X, y + gamba, a.Y);
                AggiungiPuntoFineFerro(b.X, y + gamba, b.Y);
            }
            AggiungiFerro(TF3D_Oriz_Sup);
            // Mirrors the working bar about the middle of the thickness: 3.5 becomes 21.5 in a 25
            // cm wall, and the legs then point the opposite way.
            for (auto& v : Ferro.Vert)
                v.Y = Spess - v.Y;
            AggiungiFerro(TF3D_Oriz_Inf);
        }
    }
}

void TGeneraFerriParete::PareteGeneraFerriVerticali()
{
    Ferri.clear();
    if (DiamV == 0)
        return;
    const float rv = DiamV / 20.0f;
    // Without a given depth the vertical bars lie inside the horizontal ones: cover 3, 10 mm
    // horizontal and 16 mm vertical bars give 3 + 1 + 0.8 = 4.8.
    const float y = G.FacciaVert > 0 ? G.FacciaVert : Cop + DiamO / 10.0f + rv;
    // The leg reaches the other face's axis unless forty diameters are shorter, which happens in
    // thick walls with thin bars.
    const float gamba = std::min(Spess - 2 * y, 4.0f * DiamV);
    const float L = 4.0f * DiamV;
    // The lap into the wall above and into the starters, the starters'
    // anchorage: the materials' lengths where given, forty diameters else.
    const float lap = G.Sovrapposizione > 0 ? G.Sovrapposizione : L;
    const float anc = G.Ancoraggio > 0 ? G.Ancoraggio : L;
    // Taken from the concrete outline without cover, since the starter bars are set out from the
    // real base and turned by the wall's real middle.
    float xMin = GrandeS, xMax = -GrandeS, base = GrandeS;
    for (const auto& q : G.Contorno) {
        xMin = std::min(xMin, q.X);
        xMax = std::max(xMax, q.X);
        base = std::min(base, q.Y);
    }
    int n = 0;
    vantor::TPointArrayS pt;
    for (std::size_t j = 0; j < G.PosizioniVert.size(); ++j) {
        const float x = G.PosizioniVert[j];
        // The flags may be fewer than the positions; a missing one counts as not tied.
        const bool legato = j < G.LegatiVert.size() && G.LegatiVert[j];
        // One line at the bar's abscissa, measured from the outline's start.
        ImpostaLineaVerticale(0, 0, 0, 0);
        // Has to follow ImpostaLineaVerticale, which sets both Dist and MaxDist. Pb.X already
        // contains the cover, so a bar at 10 with cover 3 lies 7 from the reference.
        Dist = x - Pb.X;
        MaxDist = GrandeS;
        // The result is ignored on purpose: with a step of 0 it is false even for a good line, and
        // n alone tells how many points were found.
        CalcolaLineaFerro(Nv, VettBord, false, n, pt, false);
        // Points from the top down.
        std::sort(pt.begin(), pt.begin() + std::max(0, n),
                  [](const vantor::TPointS& u, const vantor::TPointS& v) { return u.Y > v.Y; });
        for (int i = 0; i + 1 < n; ++i) {
            const vantor::TPointS t = pt[i], b = pt[i + 1];
            if (!PuntoFuoriDaiFori(true, (t.X + b.X) / 2, (t.Y + b.Y) / 2))
                continue;
            // Very short stretches go first, without a note in Avvisi.
            if (t.Y - b.Y < 5)
                continue;
            // The ends are passed bottom first, so the note reads upwards.
            if (TrattoCortoDaScartare(b, t, L, "ferro verticale", DiamV))
                continue;
            IniziaFerro(legato ? 10 : 0, 1, DiamV, t.X, y, t.Y, b.X, y, b.Y);
            if (GeneraAncoraggi && gamba > 0) {
                const bool cimaSulBordo = PuntoSulContorno(t.X, t.Y);
                // Vertex 0 is the top, because the bar was started there. In a 300 cm wall with
                // cover 3 the bar stops at 297; a given lap of 70 raises it by 73 to 370, so the
                // full 70 lies in the wall above.
                if (cimaSulBordo && HParSup > 0)
                    // lapped into the wall above: by the materials' lap
                    // from its base, else by forty diameters
                    SpostaVerticeFerro(0, 0, 0, G.Sovrapposizione > 0 ? lap + Cop : L);
                else
                    InserisciPuntoInizioFerro(t.X, y + gamba, t.Y);
                // The base of the wall takes the starter bars: a leg only
                // where the bar stops on an opening.
                if (!PuntoSulContorno(b.X, b.Y))
                    AggiungiPuntoFineFerro(b.X, y + gamba, b.Y);
            }
            AggiungiFerro(TF3D_Vert_Sup);
            // Same mirroring as for the horizontal bars, applied after the lap or the legs are in
            // place so that both faces get them.
            for (auto& v : Ferro.Vert)
                v.Y = Spess - v.Y;
            AggiungiFerro(TF3D_Vert_Inf);
            // A bar standing on the wall's base over a foundation starts
            // from a starter bar anchored in it, its foot turned inwards.
            if (GeneraAncoraggi && G.HFondazione > Cop && PuntoSulContorno(b.X, b.Y) &&
                std::fabs(b.Y - Cop - base) < 0.5f) {
                // Reached only by bars ending one cover above the lowest point of the outline,
                // within 0.5 cm, so ends on a raised step get no starter. The foot points to the
                // wall's middle: in a wall from 0 to 400 a bar at 100 gets +1, and one at 200 or
                // beyond gets -1.
                const int verso = b.X < (xMin + xMax) / 2 ? 1 : -1;
                const auto q = SagomaRipresaParete(b.X, base, G.HFondazione, Cop, anc, lap, DiamV, verso);
                // Replaces the working bar, which is possible because both faces of the main bar
                // are already stored. The starter keeps the main bar's tie mark, depth and
                // abscissa, so the two lie on the same axis over the lap.
                IniziaFerro(legato ? 10 : 0, 1, DiamV, q[0].X, y, q[0].Y, q[1].X, y, q[1].Y);
                AggiungiPuntoFineFerro(q[2].X, y, q[2].Y);
                AggiungiFerro(TF3D_Vert_Sup);
                for (auto& v : Ferro.Vert)
                    v.Y = Spess - v.Y;
                AggiungiFerro(TF3D_Vert_Inf);
            }
        }
    }
}

} // namespace checks
