// A beam's end butt-welded on its support's face: the column's flange, the
// column's web or a primary beam's web. The full-penetration welds are as
// strong as the weaker part (EN 1993-1-8 4.7.1), so the beam's section at
// the cut is checked as for a splice on the weaker steel; the support then
// takes the beam flanges' forces where a rule of EN 1993-1-8 covers them
// (a column's flange, one-sided welded joint, 6.2.6), the rest left to the
// engineer and said.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

constexpr double kRadiceTre = 1.7320508075688772;
constexpr double kModuloE = 210000;
// Forces (N) and moments (N·mm) below which nothing is said unchecked.
constexpr double kForzaTrascurabile = 10, kMomentoTrascurabile = 1e4;

bool Valido(double v) { return std::isfinite(v); }

std::string CifreFaccia(double v, int decimali)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

void AggiungiParte(std::string& s, const std::string& t)
{
    if (!t.empty())
        s += (s.empty() ? "" : "; ") + t;
}

} // namespace

TSaldaturaAppoggio ProgettaSaldaturaAppoggio(const TDatiSaldaturaAppoggio& d)
{
    TSaldaturaAppoggio p;
    const auto& b = d.Trave.Profilo;
    const auto& c = d.Appoggio;
    const bool validi = Valido(c.h) && Valido(c.b) && Valido(c.tw) && Valido(c.tf) && Valido(c.r) && c.h > 0 &&
                        c.b > 0 && c.tw > 0 && c.tf > 0 && c.r >= 0 && c.h - 2 * (c.tf + c.r) > 0 && c.tw < c.b &&
                        Valido(d.fyAppoggio) && d.fyAppoggio > 0 && Valido(d.Trave.fy) && d.Trave.fy > 0 &&
                        Valido(d.fuTrave) && d.fuTrave >= d.Trave.fy && Valido(d.SigmaAppoggio) &&
                        Valido(d.VOpposto) && d.VOpposto >= 0;
    if (!validi) {
        p.Errore = ERR_DatiNonValidi;
        p.Messaggio = TestoErrore(p.Errore);
        return p;
    }
    // The beam's section at the cut, on the weaker steel.
    auto sezione = d.Trave;
    sezione.fy = std::min(d.Trave.fy, d.fyAppoggio);
    sezione.Colonne = false;
    p.Sezione = ProgettaSaldaturaTesta(sezione);
    if (!p.Sezione.Progettato) {
        p.Errore = p.Sezione.Errore;
        p.Messaggio = p.Sezione.Messaggio;
        return p;
    }
    // The face must take the beam's end whole.
    const bool ala = d.Faccia == TFacciaAppoggio::AlaColonna;
    const bool colonna = d.Faccia != TFacciaAppoggio::AnimaTrave;
    const double libero = c.h - 2 * (c.tf + c.r);
    std::string stretta;
    if (ala && b.b > c.b + 0.5)
        stretta = "la trave (ali larghe " + CifreFaccia(b.b, 0) + " mm) è più larga dell'ala della colonna (" + CifreFaccia(c.b, 0) +
                  " mm)";
    else if (d.Faccia == TFacciaAppoggio::AnimaColonna && b.b > libero + 0.5)
        stretta = "la trave (ali larghe " + CifreFaccia(b.b, 0) + " mm) non entra fra le ali della colonna (" +
                  CifreFaccia(libero, 0) + " mm liberi fra i raccordi)";
    else if (d.Faccia == TFacciaAppoggio::AnimaTrave && b.h > libero + 0.5)
        stretta = "la trave secondaria (alta " + CifreFaccia(b.h, 0) + " mm) non entra fra le ali della principale (" +
                  CifreFaccia(libero, 0) + " mm liberi fra i raccordi)";
    if (!stretta.empty()) {
        p.Errore = ERR_FacciaSaldatura;
        p.Messaggio = TestoErrore(p.Errore) + ": " + stretta;
        return p;
    }
    p.Verifiche = p.Sezione.Verifiche;
    p.Parziale = p.Sezione.Parziale;

    // The beam flanges' forces: the moment on the lever arm between the
    // flanges' centres, the axial force shared by the two flanges.
    const auto& t = d.Trave;
    const double M = std::abs(t.M), Mz = std::abs(t.Mdebole), V = std::abs(t.V), Mt = std::abs(t.Mt);
    p.z = b.h - b.tf;
    for (const double N : {t.Nmax, t.Nmin}) {
        p.Ft = std::max(p.Ft, M / p.z + N / 2);
        p.Fc = std::max(p.Fc, M / p.z - N / 2);
    }
    const double Nass = std::max(std::abs(t.Nmax), std::abs(t.Nmin));
    const double fyc = d.fyAppoggio, fyb = d.Trave.fy;
    const std::string supporto = colonna ? "colonna" : "trave principale";

    if (ala) {
        // The column's flange in transverse bending (4.10, 6.2.6.4.3): the
        // beam flange's effective width, no wider than the flange itself.
        p.k = std::min(1.0, c.tf / b.tf * fyc / fyb);
        p.beffAla = std::min(b.b, c.tw + 2 * c.r + 7 * p.k * c.tf);
        p.bMinima = fyb / d.fuTrave * b.b;
        p.FfcRd = p.beffAla * b.tf * fyb / GammaM0();
        p.Verifiche.push_back({"Ala della colonna: larghezza efficace dell'ala della trave (minima fy/fu b)",
                               p.bMinima, p.beffAla, true, TUnitaVerifica::Lunghezza});
        p.Verifiche.push_back({"Ala della colonna: flessione trasversale sotto le ali della trave",
                               std::max(p.Fc, p.Ft), p.FfcRd, true, TUnitaVerifica::Forza});
        // The column's web under the flanges' forces (6.2.6.2, 6.2.6.3): no
        // fillet throat at a full-penetration weld, on the safe side.
        p.beffAnima = b.tf + 5 * (c.tf + c.r);
        p.Avc = (c.h - 2 * c.tf) * c.tw + (c.tw + 2 * c.r) * c.tf;
        const double x = p.beffAnima * c.tw / p.Avc;
        p.Omega = 1 / std::sqrt(1 + 1.3 * x * x);
        const double dwc = c.h - 2 * (c.tf + c.r);
        p.LambdaP = 0.932 * std::sqrt(p.beffAnima * dwc * fyc / (kModuloE * c.tw * c.tw));
        p.Rho = p.LambdaP <= 0.72 ? 1.0 : (p.LambdaP - 0.2) / (p.LambdaP * p.LambdaP);
        const double sigma = std::max(0.0, d.SigmaAppoggio);
        p.kwc = sigma <= 0.7 * fyc ? 1.0 : std::max(0.0, 1.7 - sigma / fyc);
        const double base = p.Omega * p.kwc * p.beffAnima * c.tw * fyc;
        p.FcwcRd = std::min(base / GammaM0(), p.Rho * base / GammaM1());
        p.FtwcRd = p.Omega * p.beffAnima * c.tw * fyc / GammaM0();
        p.Verifiche.push_back({"Anima della colonna: compressione trasversale", p.Fc, p.FcwcRd, true,
                               TUnitaVerifica::Forza});
        p.Verifiche.push_back({"Anima della colonna: trazione trasversale", p.Ft, p.FtwcRd, true, TUnitaVerifica::Forza});
        // The web panel in shear (6.2.6.1): the beam's moment on its lever
        // arm and half its axial force, which the column's shears above and
        // below differ by, and the force of a beam on the other flange;
        // the column's own shears are not in the record.
        p.Vwp = M / p.z + Nass / 2 + d.VOpposto;
        p.SnellezzaPannello = dwc / c.tw;
        p.LimitePannello = 69 * std::sqrt(235 / fyc);
        if (p.SnellezzaPannello <= p.LimitePannello) {
            p.VwpRd = 0.9 * fyc * p.Avc / (kRadiceTre * GammaM0());
            p.Verifiche.push_back({"Pannello d'anima della colonna: taglio", p.Vwp, p.VwpRd, true,
                                   TUnitaVerifica::Forza});
        } else {
            AggiungiParte(p.Parziale, "pannello d'anima della colonna snello (d/tw " + CifreFaccia(p.SnellezzaPannello, 1) +
                                     " oltre 69 epsilon " + CifreFaccia(p.LimitePannello, 1) +
                                     "): taglio del pannello da verificare a parte");
        }
        if (Mz > kMomentoTrascurabile || Mt > kMomentoTrascurabile)
            AggiungiParte(p.Parziale, "non verificata la flessione dell'ala della colonna sotto il momento attorno all'asse "
                                 "debole (" + CifreFaccia(Mz / 1e6, 2) + " kNm) e la torsione (" + CifreFaccia(Mt / 1e6, 2) +
                                     " kNm) della trave: da verificare a parte");
    } else {
        // On a web: the beam's shear along its web weld in the support's
        // web, with that of a beam on the other side in line.
        p.Lw = b.h - 2 * b.tf;
        p.VwRd = p.Lw * c.tw * fyc / (kRadiceTre * GammaM0());
        p.Verifiche.push_back({"Anima della " + supporto + ": taglio lungo la saldatura dell'anima della trave",
                               V + d.VOpposto, p.VwRd, true, TUnitaVerifica::Forza});
        const double F = std::max(p.Fc, p.Ft);
        if (F > kForzaTrascurabile || Mz > kMomentoTrascurabile)
            AggiungiParte(p.Parziale, "non verificata l'anima della " + supporto +
                                     " sotto le forze delle ali della trave ortogonali al suo piano (" + CifreFaccia(F / 1e3, 2) +
                                     " kN) e il momento attorno all'asse debole (" + CifreFaccia(Mz / 1e6, 2) +
                                     " kNm): da verificare a parte");
    }
    p.Progettato = true;
    p.Parti = p.Sezione.Parti;
    if (!p.Sezione.Verificato())
        p.Messaggio = p.Sezione.Messaggio;
    return p;
}

} // namespace udf::progettisti
