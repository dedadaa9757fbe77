#include "checkdata/sections/UStaffatureSezione.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Poligoni.h"

namespace checkdata {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Gradi = Pi / 180.0;

template <class T>
T Leggi(const uint8_t* p, std::size_t off)
{
    T v;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}
template <class T>
void Scrivi(uint8_t* p, std::size_t off, T v)
{
    std::memcpy(p + off, &v, sizeof v);
}

vantor::TPointS Punto(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

vantor::TPointS Polare(const vantor::TPointS& c, double angolo, double d)
{
    vantor::TPointS q;
    vantor::Matematica::Polar(c, angolo, d, q);
    return q;
}

// The three arc points around each corner of a stirrup, once round the
// stirrup from the bottom-left corner: bottom-left, top-left, top-right,
// bottom-right.
std::array<vantor::TPointS, 12> ArchiSpigoli(const std::array<vantor::TPointS, 4>& c, double d)
{
    struct Arco { int spigolo; double a1, a2, a3; };
    static constexpr Arco archi[4] = {{0, -90, -135, -180}, {3, 180, 135, 90}, {2, 90, 45, 0}, {1, 0, -45, -90}};
    std::array<vantor::TPointS, 12> a{};
    for (int k = 0; k < 4; ++k) {
        const auto& s = c[static_cast<std::size_t>(archi[k].spigolo)];
        a[static_cast<std::size_t>(3 * k)] = Polare(s, archi[k].a1 * Gradi, d);
        a[static_cast<std::size_t>(3 * k + 1)] = Polare(s, archi[k].a2 * Gradi, d);
        a[static_cast<std::size_t>(3 * k + 2)] = Polare(s, archi[k].a3 * Gradi, d);
    }
    return a;
}

vantor::TPointS Sposta(const vantor::TPointS& p, double d) { return Punto(p.X + d, p.Y + d); }

} // namespace

TStaffature TStaffature::Leggi(const uint8_t* p)
{
    TStaffature s;
    s.NumBlocchi = checkdata::Leggi<int32_t>(p, OffNumBlocchi);
    for (std::size_t b = 0; b < 3; ++b)
        std::memcpy(s.Sect[b].data(), p + OffSect + b * DimBlocco, DimBlocco);
    s.Dia = p[OffDia];
    s.NumStafSez = checkdata::Leggi<int32_t>(p, OffNumStafSez);
    for (int i = 1; i <= MaxStaffe; ++i)
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t o = OffStaffeSez + (static_cast<std::size_t>(i - 1) * 4 + j) * 8;
            s.StaffeSez[i][j] = {checkdata::Leggi<float>(p, o), checkdata::Leggi<float>(p, o + 4)};
        }
    s.AreaStaffa = checkdata::Leggi<float>(p, OffAreaStaffa);
    s.CalcoloX = p[OffCalcoloX] != 0;
    s.CalcoloZ = p[OffCalcoloZ] != 0;
    s.NumBracci = p[OffNumBracci];
    s.NumBracciY = p[OffNumBracciY];
    s.SigmaSTor = checkdata::Leggi<float>(p, OffSigmaSTor);
    s.SigmaLTor = checkdata::Leggi<float>(p, OffSigmaLTor);
    s.S_tors = checkdata::Leggi<float>(p, OffS_tors);
    s.TaglioTorsione = checkdata::Leggi<float>(p, OffTaglioTorsione);
    s.VerificaNecessaria = p[OffVerificaNecessaria] != 0;
    return s;
}

namespace {
std::size_t OffZona(int b)
{
    if (b < 1 || b > 3)
        vantor::LanciaRangeError(b, 1, 3);
    return static_cast<std::size_t>(b - 1);
}
} // namespace

float TStaffature::Passo(int b) const
{
    return checkdata::Leggi<float>(Sect[OffZona(b)].data(), OffPasso);
}

float TStaffature::LunghezzaTratto(int b) const
{
    return checkdata::Leggi<float>(Sect[OffZona(b)].data(), OffLunghezzaTratto);
}

void TStaffature::SetZona(int b, float passoMm, float lunghezzaMm)
{
    uint8_t* z = Sect[OffZona(b)].data();
    checkdata::Scrivi(z, OffPasso, passoMm);
    checkdata::Scrivi(z, OffLunghezzaTratto, lunghezzaMm);
    float fine = 0;
    for (int k = 1; k <= b; ++k)
        fine += k == b ? lunghezzaMm : LunghezzaTratto(k);
    checkdata::Scrivi(z, OffAscissaFine, fine);
}

TRisultatoTorsione CalcolaTorsioneSezione(const TDatiTorsione& d)
{
    if (!(d.b > 0) || !(d.h > 0) || !(d.s > 0) || !(d.fcd > 0) || !(d.fyd > 0))
        throw vantor::EMovra("Dati della sezione non validi per la verifica a torsione");
    TRisultatoTorsione r;
    const double ct = std::clamp(d.cotTeta, 0.4, 2.5);
    // Equivalent thin-walled section: wall t = Ac/u, never thinner than twice
    // the distance of the longitudinal bars from the face.
    r.t = std::max(d.b * d.h / (2 * (d.b + d.h)), 2 * d.c);
    r.A = (d.b - r.t) * (d.h - r.t);
    r.um = 2 * ((d.b - r.t) + (d.h - r.t));
    if (!(r.A > 0))
        throw vantor::EMovra("Sezione troppo piccola per la verifica a torsione");
    r.TRcd = 2 * r.A * r.t * d.alfaC * 0.5 * d.fcd * ct / (1 + ct * ct);
    r.TRsd = 2 * r.A * (d.Ased / d.s) * d.fyd * ct;
    r.TRld = d.Asl > 0 ? 2 * r.A * (d.Asl / r.um) * d.fyd / ct : 0;
    r.TRd = std::min({r.TRcd, r.TRsd, r.TRld});
    const double T = std::abs(d.TEd);
    r.SigmaS = d.Ased > 0 ? T * d.s / (2 * r.A * d.Ased * ct) : 0;
    r.SigmaL = d.Asl > 0 ? T * r.um * ct / (2 * r.A * d.Asl) : 0;
    r.S = T > 0 ? r.TRd / T : 10000;
    r.Verificata = T <= r.TRd;
    return r;
}

void RiempiTorsioneStaffe(TStaffature& st, const TDatiTorsione& d, uint8_t bracci, uint8_t bracciY, bool calcoloX,
                          bool calcoloZ)
{
    st.NumBracci = bracci;
    st.NumBracciY = bracciY;
    st.CalcoloX = calcoloX;
    st.CalcoloZ = calcoloZ;
    const double fi = st.Dia;
    st.AreaStaffa = static_cast<float>(std::max<int>(bracci, 2) * Pi * fi * fi / 4);
    st.VerificaNecessaria = d.TEd != 0;
    if (!st.VerificaNecessaria) {
        st.SigmaSTor = st.SigmaLTor = 0;
        st.S_tors = 10000;
        return;
    }
    const auto r = CalcolaTorsioneSezione(d);
    st.SigmaSTor = static_cast<float>(r.SigmaS);
    st.SigmaLTor = static_cast<float>(r.SigmaL);
    st.S_tors = static_cast<float>(r.S);
}

void TStaffature::Scrivi(uint8_t* p) const
{
    checkdata::Scrivi(p, OffNumBlocchi, NumBlocchi);
    for (std::size_t b = 0; b < 3; ++b)
        std::memcpy(p + OffSect + b * DimBlocco, Sect[b].data(), DimBlocco);
    p[OffDia] = Dia;
    checkdata::Scrivi(p, OffNumStafSez, NumStafSez);
    for (int i = 1; i <= MaxStaffe; ++i)
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t o = OffStaffeSez + (static_cast<std::size_t>(i - 1) * 4 + j) * 8;
            checkdata::Scrivi(p, o, StaffeSez[i][j].X);
            checkdata::Scrivi(p, o + 4, StaffeSez[i][j].Y);
        }
    checkdata::Scrivi(p, OffAreaStaffa, AreaStaffa);
    p[OffCalcoloX] = CalcoloX ? 1 : 0;
    p[OffCalcoloZ] = CalcoloZ ? 1 : 0;
    p[OffNumBracci] = NumBracci;
    p[OffNumBracciY] = NumBracciY;
    checkdata::Scrivi(p, OffSigmaSTor, SigmaSTor);
    checkdata::Scrivi(p, OffSigmaLTor, SigmaLTor);
    checkdata::Scrivi(p, OffS_tors, S_tors);
    checkdata::Scrivi(p, OffTaglioTorsione, TaglioTorsione);
    p[OffVerificaNecessaria] = VerificaNecessaria ? 1 : 0;
}

bool StaffaLegatura(const std::array<vantor::TPointS, 4>& c)
{
    return c[0].X == c[3].X && c[0].Y == c[3].Y && c[1].X == c[2].X && c[1].Y == c[2].Y &&
           !(c[0].X == c[1].X && c[0].Y == c[1].Y);
}

std::array<vantor::TPointS, 4> AngoliAsseStaffa(const std::array<vantor::TPointS, 4>& angoli, double fiBarra,
                                                double fiStaffa)
{
    double mx = 0, my = 0;
    for (const auto& p : angoli)
        mx += p.X / 4.0, my += p.Y / 4.0;
    const double fuori = (fiBarra + fiStaffa) / 2;
    auto r = angoli;
    for (auto& p : r) {
        p.X = static_cast<float>(p.X + (p.X < mx ? -fuori : p.X > mx ? fuori : 0.0));
        p.Y = static_cast<float>(p.Y + (p.Y < my ? -fuori : p.Y > my ? fuori : 0.0));
    }
    return r;
}

int LunghezzaStaffaChiusa(const std::array<vantor::TPointS, 4>& asse, double fiStaffa)
{
    double l = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& a = asse[k];
        const auto& b = asse[(k + 1) % 4];
        l += std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
    }
    // mm to cm, the hooks 2 x 10 diameters.
    return static_cast<int>(std::lround((l + 2 * 10 * fiStaffa) / 10.0));
}

void GeneraPoligoniStaffe(char forma, bool lineaSingola, const TStaffature& staffe, double xOrigine, double yOrigine,
                          double raggio, double copriferro, double offsetX, double offsetY, double scala,
                          double rientroRadiale, double diamFerroLong, vantor::TMatPointS& out, bool uncini)
{
    out.clear();
    if (scala == 0)
        throw vantor::EInvalidOp("scala nulla nel disegno delle staffe");
    const double q = staffe.Dia / 10.0;
    if (FormaTipologia(forma) == TFormaTipologia::Circolare) {
        vantor::TVetPointS anello;
        if (lineaSingola) {
            const double r = (raggio - rientroRadiale / 10.0) / scala;
            for (int i = 0; i < 24; ++i)
                anello.push_back(Punto(xOrigine + r * std::cos(i * Pi / 12), yOrigine + r * std::sin(i * Pi / 12)));
        } else {
            // The outer edge closes on itself (24 points over 23 steps); the
            // inner edge runs back, so the two make one closed ring.
            const double r = (raggio - copriferro) / scala, ri = r - q / scala;
            const double beta = 2 * Pi / 23;
            anello.resize(48);
            for (int i = 0; i < 24; ++i) {
                anello[static_cast<std::size_t>(i)] =
                    Punto(xOrigine + r * std::cos(i * beta), yOrigine + r * std::sin(i * beta));
                anello[static_cast<std::size_t>(47 - i)] =
                    Punto(xOrigine + ri * std::cos(i * beta), yOrigine + ri * std::sin(i * beta));
            }
        }
        out.push_back(std::move(anello));
        return;
    }
    if (lineaSingola || staffe.NumStafSez <= 0)
        return;
    if (staffe.NumStafSez > TStaffature::MaxStaffe)
        vantor::LanciaRangeError(staffe.NumStafSez, 1, TStaffature::MaxStaffe);
    const double H = (diamFerroLong / 20.0) / std::cos(Pi / 4);
    const double r = uncini ? staffe.Dia / 2.0 : 0.0;
    const double rs = r / scala, qs = q / scala, hs = H / scala;
    for (int i = 1; i <= staffe.NumStafSez; ++i) {
        if (StaffaLegatura(staffe.StaffeSez[i])) {
            // The cross-tie round its two end bars, in cm then to the drawing.
            const auto& v1 = staffe.StaffeSez[i][0];
            const auto& v2 = staffe.StaffeSez[i][1];
            vantor::TVetPointS t;
            PoligonoTerminaleSegmento(t, v1.X / 10.0 + offsetX + copriferro + q / 2,
                                      v1.Y / 10.0 + offsetY + copriferro + q / 2,
                                      v2.X / 10.0 + offsetX + copriferro + q / 2,
                                      v2.Y / 10.0 + offsetY + copriferro + q / 2, diamFerroLong / 20.0, staffe.Dia);
            for (auto& p : t)
                p = Punto(xOrigine + p.X / scala, yOrigine + p.Y / scala);
            out.push_back(std::move(t));
            continue;
        }
        std::array<vantor::TPointS, 4> c{};
        for (std::size_t j = 0; j < 4; ++j) {
            const auto& v = staffe.StaffeSez[i][j];
            c[j] = Punto(xOrigine + (v.X / 10.0 + offsetX + copriferro + q / 2) / scala,
                         yOrigine + (v.Y / 10.0 + offsetY + copriferro + q / 2) / scala);
        }
        const auto A = ArchiSpigoli(c, qs / 2);
        vantor::TPointArrayS pc{}, pi{};
        for (int j = 0; j < 4; ++j)
            pc[j] = c[static_cast<std::size_t>(j)];
        vantor::Poligoni::OffSet_Poligono(4, pc, -qs, pi);
        std::array<vantor::TPointS, 4> ci{};
        for (int j = 0; j < 4; ++j)
            ci[static_cast<std::size_t>(j)] = pi[j];
        const auto B = ArchiSpigoli(ci, qs / 2);
        auto a = [&](int k) { return A[static_cast<std::size_t>(k - 1)]; };
        auto b = [&](int k) { return B[static_cast<std::size_t>(k - 1)]; };

        vantor::TVetPointS p(38);
        for (int k = 0; k < 12; ++k)
            p[static_cast<std::size_t>(k)] = a(k + 1);
        p[12] = a(1); p[13] = a(2); p[14] = a(3);
        p[15] = Punto(a(3).X, a(1).Y + qs + hs);
        p[18] = Punto(b(3).X, b(1).Y + hs);
        p[16] = Sposta(p[15], rs);
        p[17] = Sposta(p[18], rs);
        p[19] = b(3); p[20] = b(2); p[21] = b(1);
        for (int k = 0; k < 9; ++k)
            p[static_cast<std::size_t>(22 + k)] = b(12 - k);
        p[31] = b(3); p[32] = b(2); p[33] = b(1);
        p[34] = Punto(b(3).X + hs, b(1).Y);
        p[37] = Punto(a(3).X + qs + hs, a(1).Y);
        p[35] = Sposta(p[34], rs);
        p[36] = Sposta(p[37], rs);
        out.push_back(std::move(p));
    }
}

void PoligonoTerminaleSegmento(vantor::TVetPointS& out, double x1, double y1, double x2, double y2,
                               double raggioFerro, double diamLegatura)
{
    const vantor::TPointS P1 = Punto(x1, y1), P2 = Punto(x2, y2);
    const double a = diamLegatura, b = raggioFerro, G = a / 10.0 + b;
    // m: the direction from the first bar to the second, so that the tie
    // wraps the far side of each bar.
    const double m = vantor::Matematica::RotazRad(P1, P2);
    const double coda = m - Pi / 6;
    out.assign(20, {});
    out[1] = Polare(P1, m + 5 * Pi / 4, b);
    out[2] = Polare(P1, m + Pi, b);
    out[3] = Polare(P1, m + 3 * Pi / 4, b);
    out[4] = Polare(P1, m + Pi / 2, b);
    out[0] = Polare(out[1], coda, a);
    out[5] = Polare(P2, m - Pi / 2, G);
    out[6] = Polare(P2, m - Pi / 4, G);
    out[7] = Polare(P2, m, G);
    out[8] = Polare(P2, m + Pi / 4, G);
    out[9] = Polare(out[8], coda, -a);
    out[11] = Polare(P2, m + Pi / 4, b);
    out[12] = Polare(P2, m, b);
    out[13] = Polare(P2, m - Pi / 4, b);
    out[14] = Polare(P2, m - Pi / 2, b);
    out[10] = Polare(out[11], coda, -a);
    out[15] = Polare(P1, m + Pi / 2, G);
    out[16] = Polare(P1, m + 3 * Pi / 4, G);
    out[17] = Polare(P1, m + Pi, G);
    out[18] = Polare(P1, m + 5 * Pi / 4, G);
    out[19] = Polare(out[18], coda, a);
}

void Ordina_Coordinate(vantor::TVetPointS& punti)
{
    std::stable_sort(punti.begin(), punti.end(), [](const vantor::TPointS& p, const vantor::TPointS& q) {
        return p.X < q.X || (p.X == q.X && p.Y < q.Y);
    });
}

void CalcolaQuoteSezione(char forma, int n, const vantor::TVetPointS& punti, vantor::TVetPointS& verticali,
                         vantor::TVetPointS& orizzontali)
{
    verticali.clear();
    orizzontali.clear();
    if (FormaTipologia(forma) == TFormaTipologia::Profilato)
        return;
    if (n < 0 || static_cast<std::size_t>(n) > punti.size())
        vantor::LanciaRangeError(n, 0, static_cast<long long>(punti.size()));
    if (n == 0)
        return;
    constexpr double Massimo = 3.4028235e38;
    double xMin = Massimo, yMin = Massimo, xMax = -Massimo, yMax = -Massimo;
    for (int i = 0; i < n; ++i) {
        const auto& p = punti[static_cast<std::size_t>(i)];
        xMin = std::min<double>(xMin, p.X); xMax = std::max<double>(xMax, p.X);
        yMin = std::min<double>(yMin, p.Y); yMax = std::max<double>(yMax, p.Y);
    }
    if (FormaTipologia(forma) == TFormaTipologia::Circolare) {
        const double xc = (xMin + xMax) / 2, yc = (yMin + yMax) / 2;
        const double r = std::hypot(punti[0].X - xc, punti[0].Y - yc);
        verticali = {Punto(xMax + 2, yc - r), Punto(xMax + 2, yc + r)};
        return;
    }
    if (FormaTipologia(forma) == TFormaTipologia::Composta) {
        verticali = {Punto(xMax + 2, yMin), Punto(xMax + 2, yMax)};
        orizzontali = {Punto(xMin, yMax + 2), Punto(xMax, yMax + 2)};
        return;
    }
    for (int i = 0; i < n; ++i) {
        const auto& p = punti[static_cast<std::size_t>(i)];
        verticali.push_back(Punto(xMax + 2, p.Y));
        orizzontali.push_back(Punto(p.X, yMax + 2));
    }
    // Sorted first, so that a station met twice anywhere in the outline is
    // kept once.
    Ordina_Coordinate(verticali);
    Ordina_Coordinate(orizzontali);
    vantor::Matematica::EliminaPuntiRipetuti(verticali, 1.0);
    vantor::Matematica::EliminaPuntiRipetuti(orizzontali, 1.0);
}

void PoligoniPilastroSuFilo(const nubrel::TInputMovra& m, int tipo, int filo, double spostamentoX,
                            const quarnet::TSezioneNew& sezione, vantor::TMatPointS& matVerticiS,
                            vantor::TMatPointS& ferri)
{
    const vantor2::TSezione& s = m.EditorTipologie.Tipologia(tipo);
    if (sezione.NumFerri() > quarnet::MaxFerriSezione)
        vantor::LanciaRangeError(sezione.NumFerri() - 1, 0, quarnet::MaxFerriSezione - 1);
    nubrel::TFilo f;
    if (filo > 0)
        f = m.FiliFissi.getFilo(filo);
    matVerticiS = vantor2::VerticiSezione(s);
    vantor::TVetPointS barre;
    for (const auto& b : sezione.Ferri)
        barre.push_back(Punto(b.X + spostamentoX, b.Y));
    ferri.assign(1, barre);
    if (matVerticiS.empty() || matVerticiS[0].size() < 3)
        return;
    // Outline and bars turn together about the outline's centroid, which a
    // fixed line then carries to its own position.
    const auto g = vantor::Libreriag::GeomAree(matVerticiS[0]);
    const double angolo = (s.Angolo + (filo > 0 ? f.Angolo : 0.0f)) * Gradi;
    const double c = std::cos(angolo), sn = std::sin(angolo);
    const double xf = filo > 0 ? f.X : g.Xg, yf = filo > 0 ? f.Y : g.Yg;
    auto porta = [&](vantor::TPointS& q) {
        const double x = q.X - g.Xg, y = q.Y - g.Yg;
        q = Punto(xf + x * c - y * sn, yf + x * sn + y * c);
    };
    for (auto& anello : matVerticiS)
        for (auto& q : anello)
            porta(q);
    for (auto& q : ferri[0])
        porta(q);
}

} // namespace checkdata
