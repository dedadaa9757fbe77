#include "checks/existing/UContributoConsolidamento.h"

#include <cmath>
#include <numbers>

#include "platform/vantor/Matematica.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

double AreaStaffaConsolidamento(double d) { return std::numbers::pi * d * d / 4; }

double MediaConsolidamento(double fc, double A0, double fcj, double Aa)
{
    return A0 + Aa > 0 ? (fc * A0 + fcj * Aa) / (A0 + Aa) : fc;
}

} // namespace

TContributoConsolidamento CalcolaContributoConsolidamentoSezione(const TSezioneConsolidabile& sez,
                                                                 const TConsolidamentoIn& k,
                                                                 const TEsistenteConsolidamento& es)
{
    namespace MC = vantor::Matematica;
    TContributoConsolidamento o;
    const double B = sez.B, H = sez.H, h = sez.hAnima, t = sez.H;
    auto Ve = [&](double Z) { return es.se > 0 ? es.Bracci * AreaStaffaConsolidamento(es.de) * es.fye * (Z - es.c) / es.se : 0.0; };
    auto Vs = [&](int ns, double Z) {
        return k.ss > 0 ? ns * 2 * AreaStaffaConsolidamento(k.ds) * k.fys * (Z - es.c) / k.ss : 0.0;
    };
    switch (k.Tipo) {
    case ConsolidamentoRingrossoTraveT: {
        const double wL = k.L1, wR = k.L2, Ha = k.L3;
        const int ns = (MC::confrS(wL, 0, 2) > 0 ? 1 : 0) + (MC::confrS(wR, 0, 2) > 0 ? 1 : 0);
        const TFormaSezione forma = FormaSezione(sez.Forma);
        const bool rett = forma == TFormaSezione::Rettangolare || (forma == TFormaSezione::Fondazione && sez.Rettangolare) ||
                          (forma == TFormaSezione::Fondazione && sez.SbalzoSx == 0 && sez.SbalzoDx == 0 && t == 0);
        auto allargata = [&](double fcc) {
            o.B = B + wL + wR;
            o.H = Ha;
            const double V = Ve(h) + Vs(ns, o.H);
            o.DiamEq = k.ds;
            o.PassoEq = V > 0 ? std::numbers::pi * k.ds * k.ds * k.fys * (o.H - es.c) / (2 * V) : 0.0;
            o.fyEq = k.fys;
            o.fcc = fcc;
            o.Valido = V > 0 && o.H > es.c;
        };
        if (rett || k.SuAla) {
            // Beside a rectangle, or on the overhangs only: the widening
            // counts when it reaches two thirds of the web.
            const bool raggiunge = rett ? MC::confrS(Ha, 0.666 * h, 2) >= 0
                                        : k.SecondoFlag && MC::confrS(t + Ha, 0.666 * h, 2) >= 0;
            if (!raggiunge) {
                o.B = B;
                o.H = h;
                return o;
            }
            allargata(MediaConsolidamento(es.fc, B * h, k.fcj, (wL + wR) * Ha));
            return o;
        }
        const double A0 = B * h + (B + sez.SbalzoSx + sez.SbalzoDx) * t;
        const double Aa = (sez.SbalzoSx + sez.SbalzoDx) * (Ha - t) + (wL + wR) * Ha;
        allargata(MediaConsolidamento(es.fc, A0, k.fcj, Aa));
        return o;
    }
    case ConsolidamentoRinforzoInferiore: {
        o.B = B;
        o.H = H + k.L3;
        o.DiamEq = es.de;
        o.PassoEq = es.se;
        o.fyEq = es.fye;
        o.fcc = MediaConsolidamento(es.fc, B * H, k.fcj, (H - k.L4) * (k.L1 + k.L2) + (B + k.L1 + k.L2) * k.L3);
        o.Valido = true;
        return o;
    }
    case ConsolidamentoCamiciaPilastro:
    case ConsolidamentoAllargamentoTrave: {
        const bool camicia = k.Tipo == ConsolidamentoCamiciaPilastro;
        const double dx = k.L1, sx = camicia ? k.L1 : k.L2;
        const double sup = camicia ? k.L2 : k.L3, inf = camicia ? k.L2 : k.L4;
        o.B = B + dx + sx;
        o.H = H + sup + inf;
        const double V = Ve(H) + Vs(2, o.H);
        o.PassoEq = k.ss;
        const double den = std::numbers::pi * k.fys * (o.H - es.c);
        o.DiamEq = den > 0 && V > 0 ? std::sqrt(2 * V * k.ss / den) : 0.0;
        o.fyEq = k.fys;
        o.fcc = MediaConsolidamento(es.fc, B * H, k.fcj, o.B * o.H - B * H);
        // Without a stirrup term or a section deeper than its cover there is
        // no equivalent stirrup: the strengthening cannot be used.
        o.Valido = den > 0 && V > 0;
        return o;
    }
    case ConsolidamentoRinforzoTrave:
    case ConsolidamentoNervatura: {
        const double br = k.L1;
        const double inf = k.Tipo == ConsolidamentoRinforzoTrave ? k.L3 : k.L2;
        const double sup = k.Tipo == ConsolidamentoRinforzoTrave ? k.L2 : 0.0;
        o.B = br < B ? br : B;
        o.H = sup != 0 ? H + inf + sup : inf;
        o.DiamEq = k.ds;
        o.PassoEq = k.ss;
        o.fyEq = k.fys;
        o.fcc = MediaConsolidamento(es.fc, B * H, k.fcj, (inf + sup) * br);
        o.Valido = true;
        return o;
    }
    default: return o;
    }
}

} // namespace checks
