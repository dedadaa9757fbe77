// Beam-column joint of an existing structure jacketed with steel plates.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/existing/UNodiEsistenti.h"
#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

namespace MPiastre = vantor::Matematica;

// Shear modulus of the plates' steel (daN/cm²).
constexpr double GAcciaioPiastreNodo = 807692.0;
// Partial factor of the plates' steel (NTC 2018 §4.2.4.1.1, γM0).
constexpr double GammaPiastreNodo = 1.05;
constexpr double PassoCapacitaPiastre = 100.0;
constexpr double LimiteCapacitaPiastre = 1.0e7;

double Arrotonda2Piastre(double v) { return std::round(v * 100) / 100; }
double RadPiastre(double gradi) { return gradi * std::numbers::pi / 180; }

// A ratio capacity/demand rounded to two decimals, 100000 without demand.
double RapportoPiastre(double capacita, double domanda)
{
    if (MPiastre::confrS(domanda, 0, 2) == 0)
        return RapportoNodoSenzaDomanda;
    return Arrotonda2Piastre(std::abs(capacita / domanda));
}

uint8_t EsitoRapportoPiastre(double r) { return MPiastre::confrS(r, 1, 2) < 0 ? EsitoNodoPiastreKo : EsitoNodoPiastreOk; }

// Effective widths of the joint in the two directions from the beams'
// widths and directions (NTC 2018 (7.4.8), EN 1998-1 (5.34)).
void LarghezzeEfficaciPiastre(const TNodoPiastreIn& in, double& bjx, double& bjy)
{
    bjx = bjy = std::numeric_limits<float>::max();
    for (const auto& t : in.Travi) {
        const double w = t.Larghezza;
        const double a = RadPiastre(t.Trave.Alfa + 90);
        const double px = std::abs(std::sin(a) * w);
        if (MPiastre::confrS(w, px, 2) != 0)
            bjx = std::min({bjx, in.a1, in.a1 + in.a2 / 2});
        else
            bjx = std::min({bjx, std::max(px, in.a1), std::min(in.a2 / 2 + px, in.a1 + in.a2 / 2)});
        const double py = std::abs(std::cos(a) * w);
        if (MPiastre::confrS(w, py, 2) != 0)
            bjy = std::min({bjy, in.a2, in.a2 + in.a1 / 2});
        else
            bjy = std::min({bjy, std::max(py, in.a2), std::min(in.a1 / 2 + py, in.a2 + in.a1 / 2)});
    }
}

TNodoPiastreOut VerificaNodoPiastreSemplice(const TNodoPiastreIn& in)
{
    TNodoPiastreOut o;
    o.MenoN = -in.N;
    o.Metodo = in.Tipo == 1 ? 1 : 2;
    const double f = in.Tipo == 1 ? in.Gc : 0.5 * in.Gc;
    double hMax = 0, eMax = 0;
    for (const auto& t : in.Travi) {
        hMax = std::max(hMax, t.Trave.Altezza);
        eMax = std::max(eMax, t.Trave.Altezza - t.Riduzione);
    }
    // Shear stiffnesses of the concrete panel and of the plates over the
    // joint's height.
    const double kc = hMax > 0 ? f * in.Aj / hMax : 0.0;
    double kpx = 0, kpy = 0;
    const auto& p = in.Piastre;
    if (p.Presenti && hMax > 0) {
        kpx = GAcciaioPiastreNodo * 0.1 * p.tx * p.hx / (1.2 * hMax);
        kpy = GAcciaioPiastreNodo * 0.1 * p.ty * p.hy / (1.2 * hMax);
    }
    const double kx = kc + kpx, ky = kc + kpy;

    std::vector<TTraveNodo> travi;
    std::vector<double> direzioni;
    for (const auto& t : in.Travi) {
        travi.push_back(t.Trave);
        direzioni.push_back(t.Trave.Alfa);
    }
    const std::vector<double> F = ForzeArmatureTraviDaMomenti(travi, in.Master);
    double bjx = 0, bjy = 0;
    LarghezzeEfficaciPiastre(in, bjx, bjy);

    double X = 0, Y = 0;
    for (std::size_t i = 0; i < travi.size(); ++i) {
        X += F[i] * std::cos(RadPiastre(travi[i].Alfa));
        Y += F[i] * std::sin(RadPiastre(travi[i].Alfa));
    }
    o.X.Forza = X;
    o.Y.Forza = Y;
    for (const auto& a : in.ForzeAggiuntive) {
        X += a.F * std::cos(RadPiastre(a.Alfa));
        Y += a.F * std::sin(RadPiastre(a.Alfa));
    }
    const double nuC = in.a1 > 0 && in.a2 > 0 && in.fc > 0 ? std::min(std::abs(std::max(0.0, in.N / (in.fc * in.a1 * in.a2))), 1.0)
                                              : 0.0;
    const double ridotta = std::max(0.0, 1 - 0.8 * nuC);
    double Sx = 0, Sy = 0;
    for (std::size_t i = 0; i < travi.size(); ++i) {
        Sx += ridotta * F[i] * std::cos(RadPiastre(travi[i].Alfa));
        Sy += ridotta * F[i] * std::sin(RadPiastre(travi[i].Alfa));
    }
    for (const auto& a : in.ForzeAggiuntive) {
        Sx += a.F * std::cos(RadPiastre(a.Alfa));
        Sy += a.F * std::sin(RadPiastre(a.Alfa));
    }
    const bool aperto = NodoEsternoDaDirezioni(direzioni, in.Nodo, in.Pianta);
    const double alfaJ = aperto ? 0.48 : 0.6;
    const double eta = alfaJ * (1 - 1.5 * in.fc / 10 / 250);

    const auto direzione = [&](TNodoPiastreDirezione& d, double somma, double Vc, double concorde, double kp,
                               double k, double t, double h, double bj, double prof, int bracci, double S) {
        d.V = std::abs(somma) - std::abs(Vc) + concorde;
        if (p.Presenti && k > 0) {
            d.VPiastre = d.V * kp / k;
            const double Mp = d.VPiastre * hMax / 8;
            d.RapportoTaglioPiastre = RapportoPiastre(h * 0.1 * t * p.fp / std::sqrt(3.0) / GammaPiastreNodo, d.VPiastre);
            // The plate's section modulus h·t²/6 in cm³: its thickness is
            // given in mm.
            const double tCm = 0.1 * t;
            d.RapportoFlessionePiastre = RapportoPiastre(p.fp * h * tCm * tCm / 6 / GammaPiastreNodo, Mp);
            d.CodicePiastre = MPiastre::confrS(d.RapportoTaglioPiastre, 1, 2) < 0 &&
                                      MPiastre::confrS(d.RapportoFlessionePiastre, 1, 2) < 0
                                  ? EsitoNodoPiastreCedute
                                  : 0;
        }
        const double Vcls = d.V - d.VPiastre;
        const double staffe = in.F * in.G * 2 * in.J * bracci;
        if (in.Tipo == 1) {
            const double sw = bj > 0 && eMax > 0 ? staffe / (bj * eMax) * 0.5 / 10 : 0.0;
            const double a = in.Aj > 0 ? in.N * 0.5 / in.Aj : 0.0;
            const double tau = in.Aj > 0 ? Vcls / in.Aj : 0.0;
            const double r = std::sqrt((a - sw / 2) * (a - sw / 2) + tau * tau);
            d.A = std::abs(r - (a + sw / 2));
            d.B = r + (a + sw / 2);
            d.RapportoA = RapportoPiastre(0.3 * std::sqrt(in.fc / 10) * 10, d.A);
            d.RapportoB = RapportoPiastre(0.5 * in.fc, d.B);
        } else {
            const double Sn = std::abs(S) - std::abs(d.VPiastre);
            if (MPiastre::confrS(Vcls, 0, 2) == 0)
                d.RapportoA = RapportoNodoSenzaDomanda;
            else if (eta > 0 && MPiastre::confrS(nuC, eta, 2) < 0)
                d.RapportoA = Arrotonda2Piastre(std::sqrt(1 - nuC / eta) * in.fc * eta * bj * prof / std::abs(Vcls));
            else
                d.RapportoA = 0; // the axial force alone crushes the strut
            d.RapportoB = RapportoPiastre(staffe * 0.1, Sn);
            d.A = d.RapportoA;
            d.B = d.RapportoB;
        }
        d.EsitoA = EsitoRapportoPiastre(d.RapportoA);
        d.EsitoB = EsitoRapportoPiastre(d.RapportoB);
        d.Rapporto = std::min(d.RapportoA, d.RapportoB);
        if (d.CodicePiastre == EsitoNodoPiastreCedute) {
            d.Rapporto = d.RapportoTaglioPiastre;
            d.EsitoA = d.EsitoB = EsitoNodoPiastreCedute;
        }
        d.VTotale = Vcls + d.VPiastre;
    };
    direzione(o.X, X, in.Vcx, in.VcConcordeX, kpx, kx, p.tx, p.hx, bjx, in.a2 - 2 * in.Copriferro, in.BracciX, Sx);
    direzione(o.Y, Y, in.Vcy, in.VcConcordeY, kpy, ky, p.ty, p.hy, bjy, in.a1 - 2 * in.Copriferro, in.BracciY, Sy);
    return o;
}

} // namespace

TNodoPiastreOut VerificaTaglioNodoCompressioneDiagonale(const TNodoPiastreIn& in)
{
    TNodoPiastreOut o = VerificaNodoPiastreSemplice(in);
    if (!in.CercaCapacita)
        return o;
    // The column shear at which the joint first fails, one direction at a
    // time, in steps of 100 daN, as for the joints without plates.
    for (int dir = 0; dir < 2; ++dir) {
        TNodoPiastreIn prova = in;
        prova.CercaCapacita = false;
        double T = 0;
        for (;;) {
            const double v = (dir == 0 ? in.Vcx : in.Vcy) < 0 ? -T : T;
            prova.Vcx = dir == 0 ? v : 0.0;
            prova.Vcy = dir == 0 ? 0.0 : v;
            const TNodoPiastreOut r = VerificaNodoPiastreSemplice(prova);
            if ((dir == 0 ? r.X : r.Y).Fallita())
                break;
            T += PassoCapacitaPiastre;
            if (T > LimiteCapacitaPiastre) {
                o.CapacitaLimitata = true;
                break;
            }
        }
        (dir == 0 ? o.X : o.Y).Capacita = T;
    }
    return o;
}

} // namespace checks
