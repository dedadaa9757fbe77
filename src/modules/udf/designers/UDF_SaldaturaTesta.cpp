// The butt-welded splice of two I members end to end. A full-penetration
// butt weld is as strong as the weaker part it joins (EN 1993-1-8 4.7.1),
// so the joint holds when the weaker member's section at the cut holds its
// forces: elastic resistances of the section (EN 1993-1-1 6.2), valid for
// the classes 1 to 3, which the section's slenderness under its own
// stresses is checked against (Table 5.2); a class 4 section is refused,
// its effective section not being worked out here.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

constexpr double kRadice3 = 1.7320508075688772;
// The cut's angle from the member's square section below which no flange
// force is turned at the joint (degrees).
constexpr double kAngoloSpigolo = 0.5;

bool Finito(double v) { return std::isfinite(v); }

} // namespace

TSaldaturaTesta ProgettaSaldaturaTesta(const TDatiSaldaturaTesta& d)
{
    TSaldaturaTesta p;
    const auto& s = d.Profilo;
    const double hw = s.h - 2 * s.tf;
    const bool validi = Finito(s.h) && Finito(s.b) && Finito(s.tw) && Finito(s.tf) && Finito(s.r) && s.h > 0 &&
                        s.b > 0 && s.tw > 0 && s.tf > 0 && s.r >= 0 && hw > 0 && s.tw < s.b && Finito(d.fy) &&
                        d.fy > 0 && Finito(d.Nmax) && Finito(d.Nmin) && d.Nmax >= d.Nmin && Finito(d.M) &&
                        Finito(d.Mdebole) && Finito(d.V) && Finito(d.VFuori) && Finito(d.Mt) &&
                        Finito(d.AngoloPianta) && Finito(d.AngoloProspetto) && std::abs(d.AngoloPianta) < 60 &&
                        std::abs(d.AngoloProspetto) < 60;
    if (!validi) {
        p.Errore = ERR_DatiNonValidi;
        p.Messaggio = TestoErrore(p.Errore);
        return p;
    }
    const double fd = d.fy / GammaM0();
    const double M = std::abs(d.M), Mz = std::abs(d.Mdebole), V = std::abs(d.V), Vy = std::abs(d.VFuori),
                 Mt = std::abs(d.Mt);
    // The section without its root fillets, on the safe side.
    p.A = 2 * s.b * s.tf + hw * s.tw;
    p.Iy = (s.b * s.h * s.h * s.h - (s.b - s.tw) * hw * hw * hw) / 12;
    p.Iz = (2 * s.tf * s.b * s.b * s.b + hw * s.tw * s.tw * s.tw) / 12;
    p.Wely = 2 * p.Iy / s.h;
    p.Welz = 2 * p.Iz / s.b;
    // Shear areas (6.2.6(3)): a rolled I in the web's plane, η taken 1;
    // across, the two flanges.
    p.Avz = std::max(hw * s.tw + (s.tw + 2 * s.r) * s.tf, hw * s.tw);
    p.Avy = 2 * s.b * s.tf;
    p.It = (2 * s.b * s.tf * s.tf * s.tf + hw * s.tw * s.tw * s.tw) / 3;
    p.Epsilon = std::sqrt(235 / d.fy);

    // Class 3 limits of the compressed parts (Table 5.2), each axial force
    // with the moments: the web between its root radii, the flange's
    // outstand (taken as uniformly compressed, on the safe side).
    const double cw = hw - 2 * s.r, cf = (s.b - s.tw - 2 * s.r) / 2;
    p.SnellezzaAnima = cw / s.tw, p.SnellezzaAla = cf / s.tf;
    for (const double N : {d.Nmax, d.Nmin}) {
        const double s1 = -N / p.A + M * cw / (2 * p.Iy), s2 = -N / p.A - M * cw / (2 * p.Iy);
        if (s1 > 0) {
            const double psi = s2 / s1;
            const double lim = psi > -1 ? 42 * p.Epsilon / (0.67 + 0.33 * psi) : 62 * p.Epsilon * (1 - psi) * std::sqrt(-psi);
            p.LimiteAnima = p.LimiteAnima > 0 ? std::min(p.LimiteAnima, lim) : lim;
        }
        if (-N / p.A + M * s.h / (2 * p.Iy) + Mz * s.b / (2 * p.Iz) > 0)
            p.LimiteAla = 14 * p.Epsilon;
    }
    if ((p.LimiteAnima > 0 && p.SnellezzaAnima > p.LimiteAnima) || (p.LimiteAla > 0 && p.SnellezzaAla > p.LimiteAla)) {
        p.Errore = ERR_SezioneClasse4;
        p.Messaggio = TestoErrore(p.Errore);
        return p;
    }

    // Torsion (Saint-Venant): the shear stress of the thicker part, and the
    // shear resistances it leaves (6.2.7(9)).
    const double tmax = std::max(s.tf, s.tw);
    p.MtRd = p.It / tmax * fd / kRadice3;
    const double tauW = Mt * s.tw / p.It, tauF = Mt * s.tf / p.It;
    p.VplRd = p.Avz * fd / kRadice3;
    p.VyRd = p.Avy * fd / kRadice3;
    const double riduzioneW = 1 - tauW / (1.25 * fd / kRadice3), riduzioneF = 1 - tauF / (1.25 * fd / kRadice3);
    p.VplTRd = riduzioneW > 0 ? std::sqrt(riduzioneW) * p.VplRd : 0;
    p.VyTRd = riduzioneF > 0 ? std::sqrt(riduzioneF) * p.VyRd : 0;
    // Shear over half its resistance lowers the strength (6.2.8(3), (4)):
    // the larger of the two reductions on the whole section, on the safe side.
    const auto rho = [](double v, double vRd) { return vRd > 0 && v > 0.5 * vRd ? std::pow(2 * v / vRd - 1, 2) : 0.0; };
    p.Rho = std::min(1.0, std::max(rho(V, p.VplTRd), rho(Vy, p.VyTRd)));
    const double fr = (1 - p.Rho) * fd;
    p.NRd = p.A * fr, p.MyRd = p.Wely * fr, p.MzRd = p.Welz * fr;
    // The axial force with both moments, linearly (6.2.1(7)).
    double u = 0;
    for (const double N : {d.Nmax, d.Nmin})
        u = std::max(u, p.NRd > 0 ? std::abs(N) / p.NRd + M / p.MyRd + Mz / p.MzRd : INFINITY);
    const bool ridotta = p.Rho < 1;
    p.Verifiche.push_back({"Saldature a piena penetrazione: sforzo normale e flessione (sezione del profilo)",
                           ridotta ? u : 1.0, 1.0, ridotta, TUnitaVerifica::Forza});
    p.Verifiche.push_back({"Saldatura dell'anima: taglio", V, p.VplTRd, true, TUnitaVerifica::Forza});
    p.Verifiche.push_back({"Saldature delle ali: taglio trasversale", Vy, p.VyTRd, true, TUnitaVerifica::Forza});
    p.Verifiche.push_back({"Torsione (Saint-Venant)", Mt, p.MtRd, true, TUnitaVerifica::Momento});

    // Full-penetration welds, their throat the part's thickness; a cut
    // across the member at an angle lengthens each weld along it.
    p.LAla = s.b / std::cos(d.AngoloPianta * std::numbers::pi / 180);
    p.LAnima = hw / std::cos(d.AngoloProspetto * std::numbers::pi / 180);
    p.Progettato = true;
    p.Parti.Saldatura(s.tf, 2 * p.LAla, true);
    p.Parti.Saldatura(s.tw, p.LAnima, true);
    if (std::abs(d.AngoloPianta) > kAngoloSpigolo || std::abs(d.AngoloProspetto) > kAngoloSpigolo) {
        char b[160];
        std::snprintf(b, sizeof b, "%.1f° in pianta e %.1f° in prospetto", std::abs(d.AngoloPianta),
                      std::abs(d.AngoloProspetto));
        p.Parziale = std::string("non verificata la deviazione delle forze delle ali allo spigolo del giunto (taglio "
                                 "inclinato di ") +
                     b + "): irrigidimento da verificare a parte";
    }
    if (!p.Verificato())
        p.Messaggio = TestoErrore(ERR_SaldaturaTesta);
    return p;
}

} // namespace udf::progettisti
