#include "checks/infills/UVerificaTamponamenti.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "checkdata/preparation/UMuraturaTamponamento.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

constexpr double PiTamp = 3.14159265358979323846;

double Arr2Tamp(double v) { return std::round(v * 100.0) / 100.0; }

struct TAreaTamp {
    double A = 0, Sx = 0, Sy = 0;  // signed area and first moments
};

TAreaTamp AreaPoligonoTamp(const TPoligonoTamp& p)
{
    TAreaTamp r;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        const double c = a.x * b.y - b.x * a.y;
        r.A += c / 2;
        r.Sx += (a.x + b.x) * c / 6;
        r.Sy += (a.y + b.y) * c / 6;
    }
    return r;
}

// Keeps the part of the polygon on one side of the line y = q (sopra:
// y >= q, else y <= q).
TPoligonoTamp TagliaOrizzontaleTamp(const TPoligonoTamp& p, double q, bool sopra)
{
    TPoligonoTamp out;
    const std::size_t n = p.size();
    auto dentro = [&](const TPunto2Tamp& v) { return sopra ? v.y >= q : v.y <= q; };
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        const bool ia = dentro(a), ib = dentro(b);
        if (ia)
            out.push_back(a);
        if (ia != ib) {
            const double t = (q - a.y) / (b.y - a.y);
            out.push_back({a.x + t * (b.x - a.x), q});
        }
    }
    return std::fabs(AreaPoligonoTamp(out).A) > 1e-9 ? out : TPoligonoTamp{};
}

double YMinTamp(const TPoligonoTamp& p)
{
    double y = p.empty() ? 0 : p[0].y;
    for (const auto& v : p)
        y = std::min(y, v.y);
    return y;
}

double EstensioneXTamp(const TPoligonoTamp& p)
{
    if (p.empty())
        return 0;
    double a = p[0].x, b = p[0].x;
    for (const auto& v : p) {
        a = std::min(a, v.x);
        b = std::max(b, v.x);
    }
    return b - a;
}

} // namespace

bool TestoEsitoVerificaTamponamento(uint8_t cod, std::string& testo)
{
    switch (cod) {
    case 0: testo = "Verifica superata."; return true;
    case 1: testo = "Verifica ancoraggio/parete non superata."; return true;
    case 2: testo = "Verifica connessione struttura non superata."; return true;
    case 7: testo = "Verifica a pressoflessione fuori piano non soddisfatta."; return true;
    case 8: testo = "Pannello eccessivamente forato."; return true;
    case 9: testo = "Verifica fuori piano sismica non soddisfatta."; return true;
    case 10: testo = "Verifica d'esercizio non soddisfatta."; return true;
    case 100: testo = "Dati sismici non corretti."; return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------
// Typology values.

double PesoUnitarioTipologiaTamponamento(const TTipologiaTamponamento& t)
{
    if (t.Ancorata)
        return double(t.SpessoreChiusura) * t.PesoChiusura / 100.0;
    double w = 0;
    for (const auto& s : t.Strati)
        w += double(s.Spessore) * s.PesoUnita / 100.0;
    return w;
}

double SpessoreTipologiaTamponamento(const TTipologiaTamponamento& t)
{
    if (t.Ancorata)
        return t.SpessoreChiusura;
    double s = 0;
    for (const auto& x : t.Strati)
        if (x.Connesso)
            s += x.Spessore;
    return s;
}

double SpessoreTotaleTipologiaTamponamento(const TTipologiaTamponamento& t)
{
    if (t.Ancorata)
        return t.SpessoreChiusura;
    double s = 0;
    for (const auto& x : t.Strati)
        s += x.Spessore;
    return s;
}

double SpessoreResistenteTamponamento(const TTipologiaTamponamento& t)
{
    if (t.Ancorata)
        return t.SpessoreChiusura;
    const auto& st = t.Strati;
    int primo = -1, ultimo = -1;
    for (int i = 0; i < int(st.size()); ++i)
        if (st[i].Connesso) {
            if (primo < 0)
                primo = i;
            ultimo = i;
        }
    if (primo < 0)
        return 0;
    // The layers just outside the connected ones are finishes that do not
    // take part; the unconnected layers between them do (they are confined).
    double s = SpessoreTotaleTipologiaTamponamento(t);
    if (primo > 0)
        s -= st[primo - 1].Spessore;
    if (ultimo + 1 < int(st.size()))
        s -= st[ultimo + 1].Spessore;
    return s;
}

void SpessoriStratiConnessiEstremi(const TTipologiaTamponamento& t, double& primo, double& ultimo)
{
    if (t.Ancorata) {
        primo = ultimo = t.SpessoreChiusura;
        return;
    }
    primo = 0;
    bool trovato = false;
    for (const auto& s : t.Strati)
        if (s.Connesso) {
            if (!trovato)
                primo = s.Spessore;
            trovato = true;
            ultimo = s.Spessore;
        }
}

double ResistenzaCompressioneMuratura(int tipoElemento, float& fbk, int classeMalta)
{
    return checkdata::ResistenzaCompressioneMuraturaTabella(tipoElemento, fbk, classeMalta);
}

// ---------------------------------------------------------------------------
// Geometry.

TPoligonoTamp GeometriaLocalePannelloTamponamento(const std::vector<TPunto3Tamp>& g3, float& T1, double Ta_,
                                                  double Tb_)
{
    TPoligonoTamp p;
    if (g3.empty())
        return p;
    const auto& p0 = g3[0];
    std::size_t iF = 0;
    double dMax = -1;
    for (std::size_t i = 0; i < g3.size(); ++i) {
        const double dx = g3[i].x - p0.x, dy = g3[i].y - p0.y, dz = g3[i].z - p0.z;
        const double d = dx * dx + dy * dy + dz * dz;
        if (d > dMax) {
            dMax = d;
            iF = i;
        }
    }
    double ux = g3[iF].x - p0.x, uy = g3[iF].y - p0.y;
    const double lu = std::hypot(ux, uy);
    if (lu > 0) {
        ux /= lu;
        uy /= lu;
    } else {
        ux = 1;
        uy = 0;
    }
    // Plan direction of the panel: within 45° of the X axis (boundaries
    // excluded) it takes the first period, else the second.
    double ang = std::atan2(uy, ux) * 180.0 / PiTamp;
    double e = std::fmod(360.0 - ang + 720.0, 360.0);
    e = Arr2Tamp(e);
    const bool versoY = (e >= 45 && e <= 135) || (e >= 225 && e <= 315);
    T1 = static_cast<float>(versoY ? Tb_ : Ta_);
    for (const auto& v : g3)
        p.push_back({(v.x - p0.x) * ux + (v.y - p0.y) * uy, double(v.z)});
    return p;
}

double LunghezzaSezioneOrizzontale(const TPoligonoTamp& p, double y)
{
    std::vector<double> xs;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
            xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    double l = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
        l += xs[i + 1] - xs[i];
    return l;
}

std::vector<TPoligonoTamp> SuddividiPannelloCordolo(const TPoligonoTamp& p, bool cordolo, double zCordolo)
{
    if (p.size() < 3)
        return {};
    if (!cordolo)
        return {p};
    const double y0 = YMinTamp(p) + zCordolo;
    constexpr double semiBanda = 5.0;
    // The piece above the tie beam rests on it; the piece below carries it.
    std::vector<TPoligonoTamp> pezzi;
    for (bool sopra : {true, false}) {
        auto q = TagliaOrizzontaleTamp(p, sopra ? y0 + semiBanda : y0 - semiBanda, sopra);
        if (!q.empty())
            pezzi.push_back(std::move(q));
    }
    return pezzi;
}

// ---------------------------------------------------------------------------
// Period and seismic force.

double CoeffSuoloTamponamento(int catSuolo, int catTopo, double F0, double alfa)
{
    const double fa = F0 * alfa;
    double ss;
    switch (catSuolo) {
    case 1: ss = 1.0; break;
    case 2: ss = std::clamp(1.40 - 0.40 * fa, 1.00, 1.20); break;
    case 3: ss = std::clamp(1.70 - 0.60 * fa, 1.00, 1.50); break;
    case 4: ss = std::clamp(2.40 - 1.50 * fa, 0.90, 1.80); break;
    case 5: ss = std::clamp(2.00 - 1.10 * fa, 1.00, 1.60); break;
    default: return 0;
    }
    double st;
    switch (catTopo) {
    case 1: st = 1.0; break;
    case 2:
    case 3: st = 1.2; break;
    case 4: st = 1.4; break;
    default: return 0;
    }
    return ss * st;
}

double PeriodoPannelloTamponamento(const TPoligonoTamp& p, const TTipologiaTamponamento& t, bool parapetto,
                                   double T1)
{
    if (t.Ancorata || t.PeriodoIgnoto)
        return T1;
    const double tc = SpessoreTipologiaTamponamento(t);
    const double E = t.ModuloElastico > 0 ? double(t.ModuloElastico) : 1000.0 * t.fbk;
    const double L = EstensioneXTamp(p);
    const double H = std::fabs(AreaPoligonoTamp(p).A / L);
    const double m = PesoUnitarioTipologiaTamponamento(t) * L / 9806000.0;
    const double k = std::sqrt(E * L * tc * tc * tc / 12.0 / m);
    if (parapetto)
        return 2 * PiTamp / (3.516 * k / (H * H));
    return 2 * PiTamp / (k * (PiTamp / H) * (PiTamp / H));
}

double ForzaSismicaTamponamentoDM08(int suolo, int topo, double T1, double Ta, double H, double Z, double qa,
                                    double W, double F0, double alfa)
{
    const double S = CoeffSuoloTamponamento(suolo, topo, F0, alfa);
    const double r = 1 - Ta / T1;
    const double Sa = std::max(alfa * S, alfa * S * (3 * (1 + Z / H) / (1 + r * r) - 0.5));
    return Sa * W / qa;
}

double ForzaSismicaTamponamentoNorma18(int suolo, int topo, double T1, double Ta, double H, double Z, double qa,
                                       double W, double F0, double alfa)
{
    const double S = CoeffSuoloTamponamento(suolo, topo, F0, alfa);
    double a, b, ap;
    const double t1 = Arr2Tamp(T1);
    if (t1 < 0.5) {
        a = 0.8; b = 1.4; ap = 5.0;
    } else if (t1 <= 1.0) {
        a = 0.3; b = 1.2; ap = 4.0;
    } else {
        a = 0.3; b = 1.0; ap = 2.5;
    }
    const double B = alfa * S * (1 + Z / H);
    double Sa;
    if (Arr2Tamp(Ta) < Arr2Tamp(a * T1)) {
        const double r = 1 - Ta / (a * T1);
        Sa = std::max(alfa * S, B * ap / (1 + (ap - 1) * r * r));
    } else if (Arr2Tamp(Ta) < Arr2Tamp(b * T1)) {
        Sa = B * ap;
    } else {
        const double r = 1 - Ta / (b * T1);
        Sa = std::max(alfa * S, B * ap / (1 + (ap - 1) * r * r));
    }
    return Sa * W / qa;
}

double ForzaSismicaTamponamentoModale(const std::vector<double>& accPiano, const std::vector<double>& periodi,
                                      int suolo, int topo, double Ta, double qa, double W, double F0, double alfa)
{
    const double S = CoeffSuoloTamponamento(suolo, topo, F0, alfa);
    double somma = 0;
    for (std::size_t i = 0; i < accPiano.size() && i < periodi.size(); ++i) {
        const double r = Ta / periodi[i];
        const double eta = std::pow((1 - r) * (1 - r) + (0.1 * r) * (0.1 * r), -0.45);
        somma += (eta * accPiano[i]) * (eta * accPiano[i]);
    }
    return std::max(alfa * S, std::sqrt(somma)) * W / qa;
}

TParametriMuratura ParametriMuraturaTamponamento(bool standard, int classeMalta, float& fbk, double x)
{
    TParametriMuratura r;
    r.fk = ResistenzaCompressioneMuratura(1, fbk, classeMalta);
    r.E = 1000.0 * r.fk;
    r.G = 0.4 * r.E;
    r.Tau = standard ? 2.0 : 1.5;
    r.Coeff = standard ? 0.6 : 0.95;
    r.ValoreMaggiorato = 1.4 * x;
    return r;
}

double ResistenzaPuntoneTamponamento(const std::vector<TPunto3Tamp>& g3, const TTipologiaTamponamento& t,
                                     double& E, double& tau, double& fk, double a, double b)
{
    float T1 = 0;
    const TPoligonoTamp p = GeometriaLocalePannelloTamponamento(g3, T1, 0, 0);
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i == 0 || p[i].x < xMin) xMin = p[i].x;
        if (i == 0 || p[i].x > xMax) xMax = p[i].x;
        if (i == 0 || p[i].y < yMin) yMin = p[i].y;
        if (i == 0 || p[i].y > yMax) yMax = p[i].y;
    }
    const double L = xMax - xMin, H = yMax - yMin;
    const double s = SpessoreTotaleTipologiaTamponamento(t);
    float fbk = t.fbk;  // a copy: a strength query leaves the typology as it is
    const TParametriMuratura m = ParametriMuraturaTamponamento(true, t.ClasseMalta, fbk, 0);
    fk = m.fk;
    E = m.E;
    tau = m.Tau;
    if (Arr2Tamp(L) == 0 || Arr2Tamp(H) == 0 || s <= 0 || E <= 0)
        return 0;
    const double theta = std::atan(H / L);
    const double scorrimento = tau * L * s / m.Coeff;
    const double ab = a * b;
    const double schiacciamento =
        ab > 0 ? 0.8 * fk * std::cos(theta) * std::cos(theta) * std::pow(ab * H * s * s * s / E, 0.25) : 0.0;
    return std::min(scorrimento, schiacciamento);
}

std::vector<double> AccelerazioniModaliFuoriPiano(const std::vector<TPunto3Tamp>& g3,
                                                  const std::vector<std::vector<TAccNodoModo>>& accNodi)
{
    // Distinct plan points (a vertical panel repeats each plan point at its
    // foot and at its head).
    std::vector<TPunto2Tamp> pianta;
    for (const auto& v : g3) {
        bool nuovo = true;
        for (const auto& q : pianta)
            if (std::abs(q.x - v.x) < 0.01 && std::abs(q.y - v.y) < 0.01)
                nuovo = false;
        if (nuovo)
            pianta.push_back({double(v.x), double(v.y)});
    }
    std::vector<double> acc;
    if (pianta.size() < 2 || accNodi.empty())
        return acc;
    const double th = std::atan2(pianta.back().y - pianta.front().y, pianta.back().x - pianta.front().x);
    const double nx = -std::sin(th), ny = std::cos(th);  // plan normal of the panel
    std::size_t modi = 0;
    for (const auto& n : accNodi)
        modi = std::max(modi, n.size());
    acc.assign(modi, 0.0);
    for (std::size_t i = 0; i < modi; ++i) {
        double somma = 0;
        for (const auto& n : accNodi)
            if (i < n.size())
                somma += nx * n[i].ax + ny * n[i].ay;
        acc[i] = somma / static_cast<double>(accNodi.size()) / 980.6;
    }
    return acc;
}

double MomentoResistenteTamponamento(double N, double t, double l, double fk, double gamma, double c)
{
    const double n = std::fabs(N);
    if (n == 0)
        return 0;
    return n * (t - std::min(n / (0.85 * fk * l / gamma), c)) / 2;
}

// ---------------------------------------------------------------------------
// The panel check.

namespace {

void DatiPezzoTamponamento(const TDatiSismiciTamponamento& d, const TPoligonoTamp& p, TRifPanCalcXMovra& r,
                           const TTipologiaTamponamento& tip)
{
    const double qa = r.Parapetto ? 1.0 : 2.0;
    const auto ap = AreaPoligonoTamp(p);
    const double A = std::fabs(ap.A);
    const double L = EstensioneXTamp(p);
    if (!(A > 0) || !(L > 0))
        throw vantor::EMovra("Pannello di tamponamento senza area: contorno degenere.");
    const double ymin = YMinTamp(p);
    r.W = static_cast<float>(PesoUnitarioTipologiaTamponamento(tip) * A * r.CoeffPres / 10000.0);
    r.X = ap.Sx / ap.A;
    r.Y = ap.Sy / ap.A;
    r.Zg = static_cast<float>(r.Y - ymin);
    r.L = static_cast<float>(L);
    r.H = static_cast<float>(A / L);
    r.Ta = static_cast<float>(PeriodoPannelloTamponamento(p, tip, r.Parapetto, r.T1));
    if (!(d.Alfa > 0))
        r.Fa = 0;  // no seismic action on the site
    else if (d.Normativa != vantor::TNormativa::DM2018)
        r.Fa = static_cast<float>(ForzaSismicaTamponamentoDM08(d.CatSuolo, d.CatTopografica, r.T1, r.Ta,
                                                               d.AltezzaEdificio, r.Y, qa, r.W, d.F0, d.Alfa));
    else if (d.Modale && !d.AccPianoModi.empty() && !d.PeriodiModi.empty())
        r.Fa = static_cast<float>(ForzaSismicaTamponamentoModale(d.AccPianoModi, d.PeriodiModi, d.CatSuolo,
                                                                 d.CatTopografica, r.Ta, qa, r.W, d.F0, d.Alfa));
    else
        r.Fa = static_cast<float>(ForzaSismicaTamponamentoNorma18(d.CatSuolo, d.CatTopografica, r.T1, r.Ta,
                                                                  d.AltezzaEdificio, r.Y, qa, r.W, d.F0, d.Alfa));
    r.Lc = static_cast<float>(LunghezzaSezioneOrizzontale(p, r.Y));
    r.s = static_cast<float>(SpessoreResistenteTamponamento(tip));
    if (Arr2Tamp(r.CoeffPres) < 0.5)
        r.Cod = CodTampForato;
}

void CoeffSicurezzaTamp(TRifPanCalcXMovra& r)
{
    r.Cs = CsNonCalcolato;
    if (r.Fa != 0) {
        r.Cs = static_cast<float>(Arr2Tamp(double(r.Rig_Fu) / r.Fa));
        r.Cod = r.Cs < 1 ? CodTampSismica : CodTampSuperata;
    }
    r.CsR = CsNonCalcolato;
}

void CoeffSicurezzaHkTamp(TRifPanCalcXMovra& r)
{
    r.Cs_Hk = CsNonCalcolato;
    if (r.Hk != 0) {
        r.Cs_Hk = static_cast<float>(Arr2Tamp(double(r.Rig_Fu_Hk) / r.Hk));
        r.Cod_Hk = r.Cs_Hk < 1 ? CodTampEsercizio : CodTampSuperata;
    }
}

// Confined panel: hinges at the top, at mid-height and at the foot (or a
// fixed foot): the arch that forms in the thickness resists Fa.
void VerificaPannelloConfinatoTamp(TRifPanCalcXMovra& r, double q, double hHk, double N0, bool piedeFisso,
                                   double tf, double tl)
{
    const double W = r.W, H = r.H, t = r.s, l = r.Lc, fk = r.fk;
    r.Rig_Mu_M = static_cast<float>(MomentoResistenteTamponamento(-(W / 2 + N0), t, l, fk, 2, tl));
    if (piedeFisso) {
        r.Rig_Mu_P = static_cast<float>(MomentoResistenteTamponamento(-(N0 + W), t, l, fk, 2, tf));
        r.Rig_Fu = static_cast<float>(4 * (2 * double(r.Rig_Mu_M) + r.Rig_Mu_P) / H);
    } else {
        r.Rig_Mu_P = 0;
        r.Rig_Fu = static_cast<float>(4 * double(r.Rig_Mu_M) / H);
    }
    CoeffSicurezzaTamp(r);
    r.Hk = static_cast<float>(q * l / 100.0);
    double h = hHk;
    if (H <= h)
        h = H / 2;
    r.Rig_Mu_M_Hk = static_cast<float>(MomentoResistenteTamponamento(-((1 - h / H) * W + N0), t, l, fk, 3, tl));
    if (piedeFisso) {
        r.Rig_Mu_P_Hk = static_cast<float>(MomentoResistenteTamponamento(-(N0 + W), t, l, fk, 3, tf));
        r.Rig_Fu_Hk = static_cast<float>((H / h) * r.Rig_Mu_M_Hk / (H - h) + r.Rig_Mu_P_Hk / h);
    } else {
        r.Rig_Mu_P_Hk = 0;
        r.Rig_Fu_Hk = static_cast<float>(r.Rig_Mu_M_Hk * H / (h * (H - h)));
    }
    CoeffSicurezzaHkTamp(r);
}

// Parapet: a cantilever from its foot, overturning about the compressed edge.
void VerificaParapettoTamp(TRifPanCalcXMovra& r, double qHk, double tf)
{
    const double W = r.W, H = r.H, t = r.s, l = r.Lc, fk = r.fk;
    r.Rig_Mu_P = static_cast<float>(MomentoResistenteTamponamento(-W, t, l, fk, 2, tf));
    r.Rig_Fu = static_cast<float>((4 * double(r.Rig_Mu_P) + 2 * W * t) / H);
    CoeffSicurezzaTamp(r);
    r.Hk = static_cast<float>(qHk * l / 100.0);
    r.Rig_Mu_P_Hk = static_cast<float>(MomentoResistenteTamponamento(-W, t, l, fk, 3, tf));
    r.Rig_Fu_Hk = static_cast<float>(r.Rig_Mu_P_Hk / H);
    CoeffSicurezzaHkTamp(r);
}

} // namespace

int NumeroAncoraggiChiusura(double perMq, double areaMq)
{
    if (!(perMq > 0) || !(areaMq > 0) || !std::isfinite(perMq * areaMq))
        return 1;
    // Whole anchors only: a fraction of one takes no force off the others.
    return static_cast<int>(std::clamp(std::floor(perMq * areaMq + 1e-9), 1.0, 1e9));
}

void VerificaAncoraggiChiusura(TRifPanCalcXMovra& r, const TTipologiaTamponamento& t)
{
    r.Ancorata = 1;
    r.ResAncoraggio = t.ResAncoraggio;
    r.ResConnessione = t.ResConnessione;
    r.s = t.SpessoreChiusura;
    const double p = PesoUnitarioTipologiaTamponamento(t);
    const double area = p > 0 ? double(r.W) / p : 0.0;
    r.Anc_FmaxSin = double(r.Fa) / NumeroAncoraggiChiusura(t.AncoraggiMq, area);
    r.Anc_RMax = double(r.Fa) / NumeroAncoraggiChiusura(t.ConnessioniMq, area);
    r.Cs = r.CsR = CsNonCalcolato;
    r.Cod = r.CodR = CodTampSuperata;
    if (r.Anc_FmaxSin != 0) {
        r.Cs = static_cast<float>(Arr2Tamp(double(t.ResAncoraggio) / r.Anc_FmaxSin));
        if (r.Cs < 1)
            r.Cod = CodTampAncoraggio;
    }
    if (r.Anc_RMax != 0) {
        r.CsR = static_cast<float>(Arr2Tamp(double(t.ResConnessione) / r.Anc_RMax));
        if (r.CsR < 1)
            r.CodR = CodTampConnessione;
    }
}

uint8_t VerificaPannelloTamponamento(const TDatiSismiciTamponamento& d, TVetRifPanCalcXMovra& ris,
                                     TTampVSecXMovra& pannello, const std::vector<TTipologiaTamponamento>& tipi,
                                     int indice)
{
    ris.clear();
    pannello.Geom.clear();
    if (pannello.NumMatTamp == -1)
        return 0;
    if (pannello.NumMatTamp < 0 || pannello.NumMatTamp >= int(tipi.size()))
        vantor::LanciaRangeError(pannello.NumMatTamp, 0, int(tipi.size()) - 1);
    const TTipologiaTamponamento& tip = tipi[static_cast<std::size_t>(pannello.NumMatTamp)];
    if (!tip.Ancorata && !(SpessoreTipologiaTamponamento(tip) > 0 && SpessoreResistenteTamponamento(tip) > 0))
        throw vantor::EMovra("Tipologia di tamponamento n. " + std::to_string(pannello.NumMatTamp + 1) +
                             " senza strati connessi di spessore non nullo: pannello non verificabile.");
    if (tip.Ancorata && !(tip.SpessoreChiusura > 0))
        throw vantor::EMovra("Tipologia di tamponamento n. " + std::to_string(pannello.NumMatTamp + 1) +
                             ": spessore della chiusura nullo.");
    const auto piano = GeometriaLocalePannelloTamponamento(pannello.Geom3d, pannello.T1, d.T1a, d.T1b);
    pannello.Geom = SuddividiPannelloCordolo(piano, pannello.CordoloOrizzontale, pannello.ZCordolo);
    // Without the building period (or height) the floor spectrum has no
    // meaning; a site without seismic action needs neither.
    const bool datiValidi = !(d.Alfa > 0) || (pannello.T1 > 0 && d.AltezzaEdificio > 0);
    const double yPannello = YMinTamp(piano);
    uint8_t peggiore = 0;
    for (std::size_t i = 0; i < pannello.Geom.size(); ++i) {
        const auto& p = pannello.Geom[i];
        TRifPanCalcXMovra r;
        r.indT = indice;
        r.mat = pannello.NumMatTamp;
        r.T1 = pannello.T1;
        r.CoeffPres = pannello.CoeffPresenza;
        r.Parapetto = pannello.Parapetto;
        if (!datiValidi) {
            // The piece fails with its own message, never checked against
            // a force of zero.
            r.Cod = CodTampDatiSismici;
            ris.push_back(r);
            peggiore = std::max(peggiore, r.Cod);
            continue;
        }
        DatiPezzoTamponamento(d, p, r, tip);
        if (tip.Ancorata) {
            r.Ancorata = 1;
            r.ResAncoraggio = tip.ResAncoraggio;
            r.ResConnessione = tip.ResConnessione;
        }
        if (!tip.Ancorata) {
            float fbk = tip.fbk;
            r.fk = static_cast<float>(ResistenzaCompressioneMuratura(1, fbk, tip.ClasseMalta));
            double tf = 0, tl = 0;
            SpessoriStratiConnessiEstremi(tip, tf, tl);
            if (r.Cod != CodTampForato) {
                if (r.Parapetto)
                    VerificaParapettoTamp(r, d.CaricoHk, tf);
                else {
                    const double hb = YMinTamp(p) - yPannello;
                    const double q = Arr2Tamp(hb) <= Arr2Tamp(d.QuotaHk) ? d.CaricoHk : 0.0;
                    const double N0 = i == 0 || ris.empty() ? 0.0 : double(ris[0].W);
                    VerificaPannelloConfinatoTamp(r, q, d.QuotaHk, N0, !d.PiedeIncernierato, tf, tl);
                }
            }
        } else if (r.Cod != CodTampForato)
            VerificaAncoraggiChiusura(r, tip);
        ris.push_back(r);
        peggiore = std::max({peggiore, r.Cod, r.CodR});
    }
    return peggiore;
}

} // namespace checks

// ---------------------------------------------------------------------------
// The record of the check run.

namespace checks {

// The model's typology gives thickness, weight per wall area, mortar class
// and the masonry modulus E, not the block strength: fbk is taken as E/1000,
// so that the panel's period (modulus 1000·fbk) uses the modulus given,
// while the table's fk for that fbk stays below E/1000 (the masonry's own
// fk by E = 1000·fk): the resistance errs on the safe side. Its layers,
// when given, are the masonry's; without them it is one connected layer of
// its thickness and weight. An anchored closure is one layer of the
// typology's thickness and weight, held by its anchors.
TTipologiaTamponamento TipologiaDaModelloTamponamento(const nubrel::TTipoTamponamento& m, int numero)
{
    if (!(m.Spessore > 0))
        throw vantor::EMovra("Tipologia di tamponamento n. " + std::to_string(numero) +
                             ": spessore nullo, pannello non verificabile.");
    TTipologiaTamponamento t;
    if (m.Tipo == 1) {
        t.Ancorata = true;
        t.SpessoreChiusura = m.Spessore;
        t.PesoChiusura = m.Peso / m.Spessore * 100.0f;
        t.ResAncoraggio = m.ResAncoraggio;
        t.ResConnessione = m.ResConnessione;
        t.AncoraggiMq = m.AncoraggiMq;
        t.ConnessioniMq = m.ConnessioniMq;
        return t;
    }
    t.ClasseMalta = m.ClasseMalta;
    // The block strength the typology gives; without it (typologies of
    // older files) E/1000, or with no modulus either the least of the
    // table (raised to its first row: the weakest masonry).
    t.fbk = checkdata::FbkTipoTamponamento(m);
    // The period from the typology's modulus; without one nothing tells
    // the panel's stiffness: the period at which the floor response peaks.
    if (m.ModuloElastico > 0 && m.ModuloElastico < 1e30f)
        t.ModuloElastico = m.ModuloElastico;
    else
        t.PeriodoIgnoto = true;
    if (m.Strati.empty())
        t.Strati.push_back({m.Spessore, m.Peso / m.Spessore * 100.0f, true});
    else
        for (const auto& s : m.Strati)
            t.Strati.push_back({s.Spessore, s.Peso, s.Connesso != 0});
    return t;
}

uint8_t MaterialePredefinitoTamponamento(const nubrel::TTipoTamponamento& m)
{
    if (m.Tipo == 1)
        return 0;
    const bool strati = !m.Strati.empty();
    switch (checkdata::OrigineFbkTipoTamponamento(m)) {
    case 0:
        if (m.ModuloElastico > 0)
            return strati ? 0 : 5;
        return strati ? 6 : 7;
    case 1: return strati ? 4 : 1;
    default: return strati ? 3 : 2;
    }
}

bool VerificaTamponamentoRecord(std::vector<uint8_t>& rec, TRisorseVerifica& r)
{
    TRecordTamponamento t = LeggiRecordTamponamento(rec);
    const auto& m = r.Modello;
    const auto& sdg = m.DatiGenModello.StrutturaDatiGenerali;
    const int nTipi = static_cast<int>(sdg.TipiTamponamento.size());
    if (t.Tipologia < 1 || t.Tipologia > nTipi)
        throw vantor::EMovra("Pannello di tamponamento con tipologia n. " + std::to_string(t.Tipologia) +
                             " inesistente.");
    if (t.Piano < 1 || t.Piano > sdg.NumPiani)
        throw vantor::EMovra("Pannello di tamponamento al piano " + std::to_string(t.Piano) + " inesistente.");
    const std::vector<TTipologiaTamponamento> tipi{
        TipologiaDaModelloTamponamento(sdg.TipiTamponamento[std::size_t(t.Tipologia - 1)], t.Tipologia)};

    // The panel: the vertical rectangle between its two fixed lines, from
    // the floor below to its storey's floor, heights above the foundation.
    const double z0 = m.DatiGenModello.getQuotaPiano(0);
    const double zb = m.DatiGenModello.getQuotaPiano(t.Piano - 1) - z0;
    const double zt = m.DatiGenModello.getQuotaPiano(t.Piano) - z0;
    const auto f1 = m.FiliFissi.getFilo(t.Filo1);
    const auto f2 = m.FiliFissi.getFilo(t.Filo2);
    TTampVSecXMovra pan;
    pan.Geom3d = {{f1.X, f1.Y, float(zb)}, {f2.X, f2.Y, float(zb)}, {f2.X, f2.Y, float(zt)}, {f1.X, f1.Y, float(zt)}};
    pan.NumMatTamp = 0;
    pan.CoeffPresenza = t.CoeffPresenza;
    pan.CordoloOrizzontale = t.Cordolo;
    pan.ZCordolo = t.QuotaCordolo;
    // A panel whose record asks it is free at its top on the top storey, and
    // on any storey where no beam or wall closes it: it stands as a
    // cantilever, never as a confined panel with a support it lacks.
    pan.Parapetto = t.RegolaParapetto &&
                    (t.Piano == sdg.NumPiani || !SostegnoSuperioreTamponamento(m, t.Filo1, t.Filo2, t.Piano));

    TDatiSismiciTamponamento d;
    d.Normativa = sdg.Codici.Normativa;
    // A step of the PGA assessment raises the site's action by its multiplier.
    d.Alfa = sdg.Sito.Pericolosita[3].ag * r.MoltiplicatoreSismico;
    d.F0 = sdg.Sito.Pericolosita[3].F0;
    d.CatSuolo = sdg.Sito.CategoriaSuolo;
    d.CatTopografica = sdg.Sito.CategoriaTopografica;
    d.AltezzaEdificio = m.DatiGenModello.getQuotaPiano(sdg.NumPiani) - z0;
    try {
        double tx = 0, ty = 0;
        r.Calcolo().getPrimiPeriodi(corlin::TV_SLV, tx, ty);
        d.T1a = tx;
        d.T1b = ty;
    } catch (const vantor::EMovra&) {
        // No modes: the panel is reported with "Dati sismici non corretti.".
        d.T1a = d.T1b = 0;
    }
    VerificaPannelloTamponamento(d, t.Risultati, pan, tipi, t.NumGlobale);
    // What the typology does not give (layers, block strength, modulus):
    // every piece says which defaults it was checked with.
    const uint8_t predefiniti =
        MaterialePredefinitoTamponamento(sdg.TipiTamponamento[std::size_t(t.Tipologia - 1)]);
    for (auto& x : t.Risultati) {
        x.MaterialePredefinito = predefiniti;
        x.AlfaSismica = static_cast<float>(d.Alfa);
    }
    bool ok = !t.Risultati.empty() && t.Risultati.size() <= MaxRisultatiTamponamento;
    for (const auto& x : t.Risultati)
        ok = ok && x.Cod == 0 && x.CodR == 0 && x.Cod_Hk == 0;
    t.Esito = ok ? checkdata::EV_OK : checkdata::EV_KO;
    ScriviRecordTamponamento(t, rec);
    return ok;
}

void VisualizzaErroriTamponamento(const std::vector<uint8_t>& rec, TGiornaleVerifiche& g)
{
    if (rec.size() < DimRecordTamponamento)
        return;
    const TRecordTamponamento t = LeggiRecordTamponamento(rec);
    const bool piuPezzi = t.Risultati.size() > 1;
    for (std::size_t i = 0; i < t.Risultati.size(); ++i)
        for (uint8_t cod : {t.Risultati[i].Cod, t.Risultati[i].CodR, t.Risultati[i].Cod_Hk}) {
            if (cod == 0)
                continue;
            std::string testo;
            if (!TestoEsitoVerificaTamponamento(cod, testo))
                testo = "Verifica del tamponamento non superata (codice " + std::to_string(cod) + ").";
            g.VisualizzaErrore(piuPezzi ? "Parte " + std::to_string(i + 1) + ": " + testo : testo,
                               ColoreGiornaleErrore);
        }
    VisualizzaAvvisiTamponamento(rec, g);
}

namespace {
uint8_t MaterialePredefinitoTamp(const std::vector<uint8_t>& rec)
{
    if (rec.size() < DimRecordTamponamento)
        return 0;
    uint8_t v = 0;
    for (const auto& r : LeggiRecordTamponamento(rec).Risultati)
        v = std::max(v, r.MaterialePredefinito);
    return v;
}
} // namespace

bool AvvisoMaterialeTamponamento(const std::vector<uint8_t>& rec)
{
    return MaterialePredefinitoTamp(rec) != 0;
}

void VisualizzaAvvisiTamponamento(const std::vector<uint8_t>& rec, TGiornaleVerifiche& g)
{
    const uint8_t v = MaterialePredefinitoTamp(rec);
    if (v == 0)
        return;
    const std::string tipo = "Tipologia di tamponamento n. " + std::to_string(LeggiRecordTamponamento(rec).Tipologia);
    if (v >= 4 && v <= 7) {
        const bool unStrato = v == 5 || v == 7, senzaModulo = v == 6 || v == 7;
        std::string a;
        if (unStrato)
            a = "un solo strato connesso dello spessore della tipologia (senza strati)";
        if (v == 4)
            a = "fbk = E/1000 (resistenza dei blocchi non data)";
        if (senzaModulo)
            a += std::string(a.empty() ? "" : ", ") + "il periodo del pannello pari a quello dell'edificio (senza "
                                                      "modulo elastico)";
        g.VisualizzaErrore(tipo + ": assunti " + a + ", a favore di sicurezza.", ColoreGiornaleAvviso);
        return;
    }
    if (v == 1)
        g.VisualizzaErrore(tipo + " senza strati né resistenza dei blocchi: assunti un solo strato connesso dello "
                                  "spessore della tipologia e fbk = E/1000 (a favore di sicurezza).",
                           ColoreGiornaleAvviso);
    else if (v == 3)
        g.VisualizzaErrore(tipo + " senza modulo elastico né resistenza dei blocchi: assunti la minima resistenza dei "
                                  "blocchi della tabella e il periodo del pannello pari a quello dell'edificio (a "
                                  "favore di sicurezza).",
                           ColoreGiornaleAvviso);
    else
        g.VisualizzaErrore(tipo + " senza modulo elastico né resistenza dei blocchi: assunti un solo strato connesso "
                                  "dello spessore della tipologia, la minima resistenza dei blocchi della tabella e il "
                                  "periodo del pannello pari a quello dell'edificio (a favore di sicurezza).",
                           ColoreGiornaleAvviso);
}

void RegistraVerificatoreTamponamenti(TRegistroVerificatori& reg)
{
    reg.RegistraRecord(TFamigliaVerifica::Tamponamenti,
                       [](std::vector<uint8_t>& rec, TRisorseVerifica& r) { return VerificaTamponamentoRecord(rec, r); });
}

namespace {

// The log gives the reason under the element's title, from its family.
bool NessunaVerificaVoltaArco(std::vector<uint8_t>& rec, std::size_t dim, std::size_t offEsito, TRisorseVerifica&)
{
    if (rec.size() != dim)
        throw vantor::ERangeError("record di volta o arco di " + std::to_string(rec.size()) + " byte invece di " +
                                  std::to_string(dim));
    rec[offEsito] = checkdata::EV_KO;
    return false;
}

} // namespace

bool VerificaVolta(std::vector<uint8_t>& rec, TRisorseVerifica& r)
{
    return NessunaVerificaVoltaArco(rec, DimVolta, OffEsitoVolta, r);
}

bool VerificaArco(std::vector<uint8_t>& rec, TRisorseVerifica& r)
{
    return NessunaVerificaVoltaArco(rec, DimArco, OffEsitoArco, r);
}

void RegistraVerificatoriVolteArchi(TRegistroVerificatori& reg)
{
    reg.RegistraRecord(TFamigliaVerifica::Volte, VerificaVolta);
    reg.RegistraRecord(TFamigliaVerifica::Archi, VerificaArco);
}

} // namespace checks
