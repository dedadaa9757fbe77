// Purlins lapped over a supporting beam and welded by two fillet welds
// along the purlin's edges on the beam's upper flange: the least throat
// that holds the purlin's forces by the simplified method of EN 1993-1-8
// 4.5.3.3.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

constexpr double kTrascurabileSovrapposta = 10; // N

bool FinitoSovrapposta(double v) { return std::isfinite(v); }

} // namespace

TEccentricitaArcareccio EccentricitaArcareccio(TFormaArcareccio forma, double b, double h, double tw, double tf,
                                                double ys)
{
    TEccentricitaArcareccio e;
    if (forma == TFormaArcareccio::DoppioT)
        return e;
    if (forma == TFormaArcareccio::Z) {
        // Point-symmetric: centroid and shear centre in the web's middle plane.
        e.eBaricentro = e.eTaglio = b / 2 - tw / 2;
        return e;
    }
    // A channel, measured from its web's back: the centroid of the two
    // flanges and the web when not given, the shear centre outside the web.
    if (!(ys > 0)) {
        const double Af = b * tf, Aw = (h - 2 * tf) * tw;
        ys = (2 * Af * b / 2 + Aw * tw / 2) / (2 * Af + Aw);
    }
    const double b1 = b - tw / 2, h1 = h - tf;
    const double eW = 3 * b1 * b1 * tf / (6 * b1 * tf + h1 * tw);
    e.eBaricentro = b / 2 - ys;
    e.eTaglio = b / 2 + eW - tw / 2;
    return e;
}

TAnimeSovrapposizione AnimeSovrapposizione(TFormaArcareccio forma, const TProfiloI& arcareccio, double fyArcareccio,
                                           const TProfiloI& appoggio, double fyAppoggio, bool appoggioPassante,
                                           bool continuo, double angolo, double L)
{
    TAnimeSovrapposizione w;
    const double ca = std::cos(angolo * std::numbers::pi / 180);
    const auto profilo = [](const TProfiloI& p) {
        return p.h > 2 * p.tf && p.tw > 0 && p.b >= p.tw && p.tf > 0 && p.r >= 0;
    };
    if (profilo(arcareccio) && appoggio.tw > 0 && appoggio.tf > 0 && fyArcareccio > 0) {
        auto& a = w.Arcareccio;
        a.ss = std::min(L, (appoggio.tw + 2 * appoggio.r + 2 * appoggio.tf) / ca);
        a.c = continuo ? -1 : (L - a.ss) / 2;
        a.FRd = AnimaForzaLocale(arcareccio, fyArcareccio, a.ss, a.c).FRd;
        a.Calcolata = true;
    }
    if (profilo(appoggio) && arcareccio.tw > 0 && arcareccio.tf > 0 && fyAppoggio > 0) {
        auto& a = w.Appoggio;
        const double s = forma == TFormaArcareccio::DoppioT
                             ? arcareccio.tw + 2 * arcareccio.r + 2 * arcareccio.tf
                             : arcareccio.tw + arcareccio.r + arcareccio.tf;
        a.ss = s / ca;
        a.c = appoggioPassante ? -1 : 0;
        a.FRd = AnimaForzaLocale(appoggio, fyAppoggio, a.ss, a.c).FRd;
        a.Calcolata = true;
    }
    return w;
}

// The webs' rows after the joint's own, and what is left unchecked of
// them, said.
std::string VerificheAnimeSovrapposizione(const TAnimeSovrapposizione& w, double V, std::vector<TVerifica>& v)
{
    if (w.Arcareccio.Calcolata)
        v.push_back({"Anima dell'arcareccio sotto la reazione", V, w.Arcareccio.FRd, true});
    if (w.Appoggio.Calcolata)
        v.push_back({"Anima dell'appoggio sotto l'arcareccio", V, w.Appoggio.FRd, true});
    if (w.Arcareccio.Calcolata && w.Appoggio.Calcolata)
        return "";
    char t[260];
    std::snprintf(t, sizeof t, "%s sotto la reazione (%.2f kN)",
                  w.Arcareccio.Calcolata ? "non verificata l'anima della trave d'appoggio"
                  : w.Appoggio.Calcolata ? "non verificata l'anima dell'arcareccio"
                                         : "non verificate l'anima dell'arcareccio e quella della trave d'appoggio",
                  V / 1e3);
    return t;
}

TSovrapposizioneSaldata ProgettaSovrapposizioneSaldata(const TDatiSovrapposizioneSaldata& d)
{
    TSovrapposizioneSaldata p;
    bool ok = FinitoSovrapposta(d.bArcareccio) && FinitoSovrapposta(d.hArcareccio) && FinitoSovrapposta(d.tArcareccio) && FinitoSovrapposta(d.bAppoggio) &&
              FinitoSovrapposta(d.tAppoggio) && FinitoSovrapposta(d.fu) && FinitoSovrapposta(d.BetaW) && FinitoSovrapposta(d.Angolo) && FinitoSovrapposta(d.L) &&
              d.bArcareccio > 0 && d.hArcareccio > 0 && d.tArcareccio > 0 && d.bAppoggio > 0 && d.tAppoggio > 0 &&
              d.fu > 0 && d.BetaW > 0 && d.L > 0 && std::abs(d.Angolo) < 60 && FinitoSovrapposta(d.twArcareccio) &&
              FinitoSovrapposta(d.ysArcareccio) && d.ysArcareccio >= 0 && d.ysArcareccio < d.bArcareccio &&
              (d.Forma == TFormaArcareccio::DoppioT ||
               (d.twArcareccio > 0 && d.twArcareccio < d.bArcareccio && 2 * d.tArcareccio < d.hArcareccio));
    for (const double v : {d.N, d.V, d.VFuori, d.Mt, d.M, d.Mz})
        ok = ok && FinitoSovrapposta(v);
    if (!ok) {
        p.Errore = ERR_DatiNonValidi;
        p.Messaggio = TestoErrore(p.Errore);
        return p;
    }
    const double N = std::abs(d.N), V = std::abs(d.V), Vy = std::abs(d.VFuori), Mt = std::abs(d.Mt),
                 M = std::abs(d.M), Mz = std::abs(d.Mz);
    const double b = d.bArcareccio, braccio = d.hArcareccio / 2;
    p.fvwd = ResistenzaSaldaturaUnitaria(d.fu, d.BetaW);
    p.e = EccentricitaArcareccio(d.Forma, b, d.hArcareccio, d.twArcareccio, d.tArcareccio, d.ysArcareccio);
    const double eG = std::abs(p.e.eBaricentro), eS = std::abs(p.e.eTaglio);
    const int massima = static_cast<int>(std::floor(0.7 * std::min(d.tArcareccio, d.tAppoggio) + 1e-9));
    bool trovata = false;
    TSovrapposizioneSaldata prova;
    for (int a = 3; a <= massima && !trovata; ++a) {
        prova = TSovrapposizioneSaldata{};
        prova.fvwd = p.fvwd;
        prova.e = p.e;
        prova.a = a;
        prova.Lw = d.L - 2.0 * a;
        // A thicker weld is shorter still: none longer to try.
        if (prova.Lw < std::max(30.0, 6.0 * a))
            break;
        // Long joints (4.11): beyond 150 a the resistance is lowered.
        prova.BetaLw = prova.Lw > 150.0 * a ? std::min(1.0, 1.2 - 0.2 * prova.Lw / (150.0 * a)) : 1.0;
        prova.FwRd = prova.fvwd * a * prova.BetaLw;
        // Two welds of Lw at the purlin's half width: along the purlin its
        // axial force and the in-plane moment Mz as a couple, across its
        // transverse shear, normal the lift, the twist (torsion and the
        // transverse shear over the weld plane) as a couple across the
        // width, the moment in the purlin's plane (and the axial force
        // over the weld plane) linearly along the welds. A channel's or a
        // Z's axial force off the welds' middle line adds to Mz, its
        // vertical shear off it (through the shear centre) to the twist.
        const double Lw = prova.Lw;
        prova.qLungo = N / (2 * Lw) + (Mz + N * eG) / (b * Lw);
        prova.qTrasversale = Vy / (2 * Lw);
        prova.qNormale = V / (2 * Lw) + (Mt + Vy * braccio + V * eS) / (b * Lw) + (M + N * braccio) / (2 * Lw * Lw / 6);
        prova.q = std::sqrt(prova.qLungo * prova.qLungo + prova.qTrasversale * prova.qTrasversale +
                            prova.qNormale * prova.qNormale);
        trovata = prova.q <= prova.FwRd * (1 + 1e-12);
    }
    if (!trovata) {
        p.Errore = ERR_SaldaturaSovrapposizione;
        p.Messaggio = TestoErrore(p.Errore) + " (gola da 3 a " + std::to_string(massima) + " mm, saldature lunghe " +
                      Mm(d.L) + " mm)";
        return p;
    }
    p = prova;
    p.Verifiche.push_back({"Saldature d'angolo dell'arcareccio sulla trave (per mm)", p.q, p.FwRd, true,
                           TUnitaVerifica::ForzaPerMm});
    p.Progettato = true;
    p.Parti.Saldatura(p.a, 2 * d.L);
    if (V > kTrascurabileSovrapposta) {
        p.Anime = AnimeSovrapposizione(d.Forma, {d.Arcareccio, d.hArcareccio, b, d.twArcareccio, d.tArcareccio,
                                                 d.rArcareccio, 0},
                                       d.fyArcareccio,
                                       {d.Appoggio, d.hAppoggio, d.bAppoggio, d.twAppoggio, d.tAppoggio,
                                        d.rAppoggio, 0},
                                       d.fyAppoggio, d.AppoggioPassante, d.Continuo, d.Angolo, d.L);
        const std::string resto = VerificheAnimeSovrapposizione(p.Anime, V, p.Verifiche);
        if (!resto.empty())
            p.Parziale = resto + ": da verificare a parte";
    }
    return p;
}

} // namespace udf::progettisti
