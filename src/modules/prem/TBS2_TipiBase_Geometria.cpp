// Geometry of a lattice beam line in its elevation: abscissas of sections,
// clear spans between the support faces, the lattice's node chain and the
// outlines of the supports. Records hold cm; every answer is in mm.
#include <algorithm>
#include <cmath>
#include <limits>

#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"

namespace prem {

namespace {

// Works out where the parts of a beam line lie by chaining its spans end to end. Spans and
// sections are numbered from 1; Campata and Sezione check a number before turning it into a vector
// index and throw when it is out of range. The abscissa methods build on them, and SagomaAppoggio
// builds the support outlines on the abscissas. NodiReticolare stands apart and works from plain
// lengths.
const TTPREM_Campata& Campata(const TTPREM_Travata& t, int a)
{
    if (a < 1 || a > t.NumCampate())
        throw vantor::ERangeError("campata " + std::to_string(a) + " della travata");
    return t.Camp[static_cast<std::size_t>(a - 1)];
}

const TTPREM_Ax& Sezione(const TTPREM_Campata& c, int b)
{
    if (b < 1 || b > c.NumSez())
        throw vantor::ERangeError("sezione " + std::to_string(b) + " della campata");
    return c.Ax[static_cast<std::size_t>(b - 1)];
}

bool Codice(const TTPREM_Ax& a, const char* c) { return vantor::Rifila(a.Cod) == c; }

// 1-based index of the first section with the code, 0 when none.
int PrimaCodice(const TTPREM_Campata& c, const char* cod)
{
    for (int i = 0; i < c.NumSez(); ++i)
        if (Codice(c.Ax[i], cod))
            return i + 1;
    return 0;
}

} // namespace

// The last section of a span is where the next one starts, so the last abscissas of the spans
// before a are added in cm and turned to mm once: with spans ending at 500 and 400, x = 120 in
// span 3 gives 10200. An earlier span without sections makes Sezione throw.
float AscissaSezione(const TTPREM_Travata& t, int a, int b)
{
    const auto& c = Campata(t, a);
    double x = Sezione(c, b).x;
    for (int k = 1; k < a; ++k) {
        const auto& p = Campata(t, k);
        x += Sezione(p, p.NumSez()).x;
    }
    return static_cast<float>(x * 10.0);
}

// Takes the last S and the last D section, whereas AscissaSezioneS and AscissaSezioneD take the
// first; without a code the outer sections stand in. Faces in reverse order give 0.
float Luce_SD(const TTPREM_Campata& c)
{
    if (c.NumSez() == 0)
        return 0;
    int iS = 1, iD = c.NumSez();
    for (int i = 1; i <= c.NumSez(); ++i) {
        if (Codice(c.Ax[i - 1], "S"))
            iS = i;
        if (Codice(c.Ax[i - 1], "D"))
            iD = i;
    }
    return std::max(Sezione(c, iD).x - Sezione(c, iS).x, 0.0f) * 10.0f;
}

float AscissaSezioneS(const TTPREM_Travata& t, int a)
{
    const int i = PrimaCodice(Campata(t, a), "S");
    return AscissaSezione(t, a, i > 0 ? i : 1);
}

float AscissaSezioneD(const TTPREM_Travata& t, int a)
{
    const auto& c = Campata(t, a);
    const int i = PrimaCodice(c, "D");
    return AscissaSezione(t, a, i > 0 ? i : c.NumSez());
}

void NodiReticolare(vantor::TPointS p0, int n, vantor::TVetPointS& nodi, float L, float H, float P)
{
    nodi.clear();
    if (n < 1 || !(P > 0) || !(L >= 0))
        throw vantor::ERangeError("reticolare: passo o moduli non validi");
    const double tRaw = std::trunc(static_cast<double>(L) / P);
    // Keeps M within int: m never exceeds T, so M = 2 * (T + m) is at most 4 * T.
    if (tRaw > std::numeric_limits<int32_t>::max() / 4)
        throw vantor::EIntOverflow("numero di nodi della reticolare");
    int T = static_cast<int>(tRaw);
    // A lattice shorter than its halved ends and transitions: as many whole
    // modules as fit are laid with the halved pitch at the ends, the
    // remainder shared by the transitions; the chain still ends at L.
    int m = n;
    if (T < n) {
        m = std::max(T, 0);
        if (m == 0) {
            nodi = {p0, {p0.X + L, p0.Y}};
            return;
        }
    }
    const double R = L - static_cast<double>(T) * P;
    // The 2m transition steps share R, so the chain adds up to L. With L = 1050, P = 200 and n =
    // 1: T = 5, R = 50, r = 150, and x advances by 50, 75, eight times 100, 75, 50.
    const double r = P / 2.0 + R / m;
    const int M = 2 * (T + m);
    nodi.resize(static_cast<std::size_t>(M) + 1);
    nodi[0] = p0;
    double x = p0.X;
    for (int i = 1; i <= M; ++i) {
        double s;
        if (i <= m || i > M - m)
            s = P / 2.0;
        else if ((i > m && i <= 2 * m) || (i > M - 2 * m && i <= M - m))
            s = r;
        else
            s = P;
        x += s / 2.0;
        nodi[i] = {static_cast<float>(x), i % 2 == 1 ? p0.Y + H : p0.Y};
    }
}

float AltezzaMassimaTravata(const TTPREM_Travata& t)
{
    float h = 0;
    for (const auto& c : t.Camp)
        h = std::max(h, c.Geo_H);
    return h * 10.0f;
}

float QuotaAsseTravata(vantor::TPointS p, const TTPREM_Travata& t) { return AltezzaMassimaTravata(t) / 2 + p.Y; }

void SagomaAppoggio(uint8_t modo, vantor::TPointS o, const TTPREM_Travata& t, float gl, float gr, int b,
                    vantor::TVetPointS& sagoma)
{
    sagoma.clear();
    const int nc = t.NumCampate();
    if (b < 1 || b > nc + 1)
        throw vantor::ERangeError("appoggio " + std::to_string(b) + " della travata");
    const auto& ultima = Campata(t, nc);
    const float fine = AscissaSezione(t, nc, ultima.NumSez());
    // Support b runs from the D face of span b - 1 to the S face of span b, with xm at their
    // joint. The outer supports begin and end with the line itself.
    const float xs = (b == 1 ? AscissaSezione(t, 1, 1) : AscissaSezioneD(t, b - 1)) + o.X;
    const float xe = (b > nc ? fine : AscissaSezioneS(t, b)) + o.X;
    const float xm = (b > nc ? fine : AscissaSezione(t, b, 1)) + o.X;
    // Below 1 mm of width the outline stays empty, without an error.
    if (xe - xs < 1)
        return;
    const float hMax = AltezzaMassimaTravata(t);
    // Step up from the underside of the deepest span to that of this one, less gl: hMax 600, Geo_H
    // 50 and gl 20 give 80.
    const float dl = b < 2 ? 0 : hMax - Campata(t, b - 1).Geo_H * 10 - gl;
    const float dr = b <= nc ? hMax - Campata(t, b).Geo_H * 10 - gr : 0;
    const float y0 = modo == 1 ? o.Y : o.Y - hMax / 2;
    if (modo == 1)
        sagoma = {{xs, y0 - 300}, {xs, y0 + 300}, {xe, y0 + 300}, {xe, y0 - 300}};
    else if (b == 1)
        sagoma = {{xs, y0 - 300}, {xs, y0 + dr}, {xe, y0 + dr}, {xe, y0 - 300}};
    else if (b == nc + 1)
        sagoma = {{xs, y0 - 300}, {xs, y0 + dl}, {xe, y0 + dl}, {xe, y0 - 300}};
    else
        sagoma = {{xs, y0 - 300}, {xs, y0 + dl}, {xm, y0 + dl}, {xm, y0 + dr}, {xe, y0 + dr}, {xe, y0 - 300}};
}

void TestoEsitoConnettori(int codice, std::string& testo)
{
    testo = codice == 1 ? "Diametro delle Reticolari e dei Pioli non compreso tra 15 mm e 25 mm! Connettori non "
                          "progettabili.\rVERIFICA FALLITA."
                        : "Ok";
}

} // namespace prem
