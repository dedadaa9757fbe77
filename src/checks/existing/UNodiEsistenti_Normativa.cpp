// Joints to the design codes: the Eurocode 8 joint and its hoops.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/existing/UNodiEsistenti.h"
#include "platform/vantor/Matematica.h"

namespace checks {

void DescrizioneErroreNodo(uint8_t codice, std::string& testo)
{
    switch (codice) {
    case ErroreNodoStaffe: testo = "Passo minimo o diametro massimo delle staffe insufficiente."; break;
    case ErroreNodoAssiale: testo = "Sforzo normale sul nodo eccessivo."; break;
    case ErroreNodoTrazione: testo = "Verifica a trazione diagonale non superata."; break;
    case ErroreNodoCompressione: testo = "Verifica a compressione diagonale non superata."; break;
    case ErroreNodoBarreNonVerificabili:
        testo = "Barre verticali del pilastro nel nodo non verificabili per questa sezione.";
        break;
    case ErroreNodoBarreLato:
        testo = "Nessuna barra verticale intermedia del pilastro su un lato del nodo (EN 1998-1 5.5.3.3).";
        break;
    default: break;
    }
}

double AreaCalcestruzzoNodo(double Ac, double lato1, double lato2)
{
    return Ac > 0 && std::isfinite(Ac) ? Ac : lato1 * lato2;
}

TNodoECOut VerificaNodoEC(const TNodoECIn& in)
{
    namespace MN = vantor::Matematica;
    TNodoECOut o;
    // νd over the column's concrete: bc·hc is its sides' box only (a
    // circle's is 21 % smaller, and νd with it).
    const double Nrd = AreaCalcestruzzoNodo(in.Ac, in.bc, in.hc) * in.fcd;
    o.Nud = Nrd > 0 ? std::abs(std::min(0.0, in.N / Nrd)) : 0.0;
    o.Eta = 0.6 * (1 - in.fck / 2500);
    o.bj = MN::confrS(in.bc, in.bw, 2) >= 0 ? std::min(in.bc, in.bw + 0.5 * in.hc)
                                              : std::min(in.bw, in.bc + 0.5 * in.hc);
    const double hjc = in.hc - 2 * in.cc, hjw = in.hb - 2 * in.cb;
    const double radicando = o.Eta > 0 ? 1 - o.Nud / o.Eta : -1.0;
    o.VRd = radicando > 0 ? o.Eta * in.fcd * std::sqrt(radicando) * o.bj * hjc : 0.0;
    if (in.Interno) {
        o.Vjhd = 1.2 * (in.As1 + in.As2) * in.fyd - std::abs(in.Vc);
    } else {
        o.Vjhd = 1.2 * in.As1 * in.fyd - std::abs(in.Vc);
        o.VRd *= 0.8;
    }
    // The axial force alone crushes the strut: no shear can be carried.
    if (!(radicando > 0)) {
        o.Codice = ErroreNodoAssiale;
        return o;
    }
    if (MN::confrS(o.Vjhd, o.VRd, 2) > 0) {
        o.Codice = ErroreNodoCompressione;
        return o;
    }
    const double rapp = in.fywd > 0 ? in.fyd / in.fywd : 0.0;
    o.Ash = 1.2 * (in.Interno ? in.As1 + in.As2 : in.As2) * rapp * (1 - 0.8 * o.Nud);
    o.Asv = hjw > 0 ? 2.0 / 3.0 * o.Ash * hjc / hjw : 0.0;
    return o;
}

TNodoECOut VerificaConfinamentoNodoEC(const std::vector<TNodoECIn>& travi, int diamIniziale, double passoStep,
                                      double passoMin, double passoIniziale, int diamMax, TStaffeNodo& staffe)
{
    namespace MN = vantor::Matematica;
    TNodoECOut o;
    double H = 0;
    bool prima = true;
    for (const auto& t : travi) {
        const TNodoECOut r = VerificaNodoEC(t);
        H = std::max(H, t.hb * 10);
        // The failing beam names the joint; among passing beams the one
        // needing most hoops governs.
        if (prima || (o.Codice == ErroreNodoNessuno && (r.Codice != ErroreNodoNessuno || r.Ash > o.Ash))) {
            o = r;
            prima = false;
        }
    }
    staffe.Diametro = diamIniziale;
    staffe.Passo = passoIniziale;
    if (o.Codice != ErroreNodoNessuno || travi.empty())
        return o;
    const double Areq = o.Ash * 100;
    auto fornita = [&](int fi, double s) { return std::numbers::pi * fi * fi / 4 * 2 * (H / s + 1); };
    int fi = diamIniziale;
    double s = passoIniziale;
    while (passoStep > 0 && passoMin > 0 && MN::confrS(fornita(fi, s), Areq, 2) < 0) {
        s -= passoStep;
        if (s < passoMin) {
            fi += 2;
            s = passoIniziale;
            if (fi > diamMax) {
                fi = diamMax;
                s = passoMin;
                o.Codice = ErroreNodoStaffe;
                break;
            }
        }
    }
    staffe.Diametro = fi;
    staffe.Passo = std::round(s);
    return o;
}

double LarghezzaEfficaceNodo(int classe, const std::vector<double>& bw, double c1, double c2)
{
    namespace MN = vantor::Matematica;
    if (bw.empty())
        return 0;
    if (classe == 1) {
        const double bMax = *std::max_element(bw.begin(), bw.end());
        const double bMin = *std::min_element(bw.begin(), bw.end());
        return std::min(std::max(c1, bMax), std::max(c1, bMin) + c2 / 2);
    }
    auto larghezza = [&](double b, double a1, double a2) {
        return MN::confrS(b, a1, 2) <= 0 ? std::min(a1, b + a2 / 2) : std::min(b, a1 + a2 / 2);
    };
    double r = 0;
    for (const double b : bw)
        r = std::max({r, larghezza(b, c1, c2), larghezza(b, c2, c1)});
    return r;
}

TLimiteDiametroNodo LimiteDiametroBarreNodo(int classe, double N, double Ac, double fcd, double fctm, double fyd,
                                            double dc, bool entrambiLati,
                                            const std::vector<std::pair<double, double>>& rapportiArmatura,
                                            int diametroMax)
{
    TLimiteDiametroNodo r;
    double limite = 1000;
    if (!rapportiArmatura.empty() && fyd > 0) {
        const double gRd = classe == 1 ? 1.2 : 1.0;
        const double kD = classe == 1 ? 1.0 : (classe == 2 ? 2.0 / 3.0 : 1.0);
        const double Nrd = Ac * fcd;
        const double nud = Nrd > 0 && std::isfinite(Nrd) ? std::min(std::abs(std::min(0.0, N / Nrd)), 1.0) : 0.0;
        double rapporto = (1 + 0.8 * nud) * 7.5 * fctm / (gRd * fyd);
        if (entrambiLati) {
            double rho = std::numeric_limits<double>::max();
            for (const auto& [rb, ra] : rapportiArmatura)
                if (ra > 0 && rb > 0)
                    rho = std::min(rho, std::min(ra / rb, rb / ra));
            if (rho == std::numeric_limits<double>::max())
                rho = 0;
            rapporto /= 1 + 0.75 * kD * rho;
        }
        limite = dc * rapporto;
    }
    int l = int(std::trunc(limite));
    if (l % 2 != 0)
        --l;
    r.Limite = std::clamp(l, 14, 32);
    r.Verificata = !(r.Limite < diametroMax);
    return r;
}

} // namespace checks
