// Axial capacity of a pile: static formulas, in-situ correlations, resin
// piles, the design-code factors; shear of micropile tubes and profiles.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "checks/foundations/Pali_ProcedureComuni.h"

namespace checks {

namespace {

constexpr double PaliVertPi = std::numbers::pi;
constexpr double PaliVertRad = std::numbers::pi / 180.0;
constexpr double PaliVertPesoCls = 0.0025;  // daN/cm³

// The part of layer i between the pile head and the tip, with its
// mid-depth (depths from the top of the table).
struct TTrattoPalo {
    double cima = 0, fondo = 0;   // layer top and bottom
    double h = 0;                 // shaft length inside the layer
    double medio = 0;             // mid-depth of that length
};

TTrattoPalo PaliVertTratto(const TDatiPaloVerticale& d, int i)
{
    TTrattoPalo t;
    for (int k = 1; k < i; ++k)
        t.cima += d.CaratteristicaTerreni[k][2];
    t.fondo = t.cima + d.CaratteristicaTerreni[i][2];
    const double v = d.V(), punta = v + d.LunghPalo;
    const double a = std::max(t.cima, v), b = std::min(t.fondo, punta);
    t.h = std::max(0.0, b - a);
    t.medio = (a + b) / 2;
    return t;
}

// The layer that holds the tip (the last one when the table ends above it).
int PaliVertStratoPunta(const TDatiPaloVerticale& d)
{
    const double punta = d.V() + d.LunghPalo;
    double fondo = 0;
    for (int i = 1; i <= d.NumeroStrati; ++i) {
        fondo += d.CaratteristicaTerreni[i][2];
        if (punta <= fondo + 1e-6)
            return i;
    }
    return d.NumeroStrati;
}

// Adhesion factor α of the shaft from the undrained cohesion cu (daN/cm²),
// by the pile's installation: the AGI Recommendations on piles (1984), as
// Viggiani (Fondazioni, 1999) gives them. A bored pile loosens the clay it
// crosses and keeps less of cu than a driven one: 0.7 for cu ≤ 25 kPa down to
// 0.35 from 70 kPa (driven 1.0 to 0.5), straight between.
double PaliVertAlfa(double cu, int tipoPalo)
{
    const bool battuto = tipoPalo == 1;
    const double alto = battuto ? 1.0 : 0.7, basso = battuto ? 0.5 : 0.35;
    if (cu <= 0.25)
        return alto;
    if (cu >= 0.7)
        return basso;
    return alto - (alto - basso) * (cu - 0.25) / 0.45;
}

// Depth factor of the base (arctan in radians).
double PaliVertDq(double fi, double L, double D)
{
    const double t = std::tan(fi * PaliVertRad), s = std::sin(fi * PaliVertRad);
    return std::max(1.0, 1 + 2 * t * std::pow(1 - s, 2) * std::atan(L / D));
}

struct TTensioniPalo {
    double sv = 0, svEff = 0;
};

// The capacity of a load-independent pile, before the load loop.
struct TCapacitaPalo {
    double Qs = 0, Qb = 0, qb = 0;
    double attrito = 0;  // Σ π·D·h·(frictional unit resistance)
    double cuFusto = 0;  // Σ cu·h
    double cuPunta = 0;
};

} // namespace

double TDatiPaloVerticale::V() const { return std::max(profFondazione - profRiferimento, 0.0); }

uint8_t ControllaStratiPalo(const TDatiPaloVerticale& d, std::string& messaggio)
{
    messaggio.clear();
    if (d.NumeroStrati < 1 || d.NumeroStrati > 15) {
        messaggio = "La stratigrafia assegnata non è corretta: nessuno strato definito lungo il palo";
        return CodicePlinto::StratigrafiaPaloErrata;
    }
    if (!(d.D > 0) || !(d.LunghPalo > 0)) {
        messaggio = "La stratigrafia assegnata non è corretta: diametro o lunghezza del palo non positivi";
        return CodicePlinto::StratigrafiaPaloErrata;
    }
    double fondo = 0;
    for (int i = 1; i <= d.NumeroStrati; ++i) {
        const double sp = d.CaratteristicaTerreni[i][2];
        if (!(sp > 0) || !std::isfinite(sp)) {
            messaggio = "La stratigrafia assegnata non è corretta: lo strato " + std::to_string(i) +
                        " ha spessore nullo o non valido";
            return CodicePlinto::StratigrafiaPaloErrata;
        }
        fondo += sp;
    }
    if (fondo + 1e-3 < d.V() + d.LunghPalo) {
        messaggio = "La stratigrafia assegnata non è corretta: gli strati terminano sopra la punta del palo";
        return CodicePlinto::StratigrafiaPaloErrata;
    }
    return 0;
}

TRisPaloVerticale CaricoLimitePaloFormuleStatiche(int n, const Tvett& carichi, const TDatiPaloVerticale& d,
                                                  bool nonDrenata)
{
    TRisPaloVerticale ris;
    if (d.NumeroStrati < 1 || d.NumeroStrati > 15)
        vantor::LanciaRangeError(d.NumeroStrati, 1, 15);
    const double v = d.V(), D = d.D, L = d.LunghPalo, punta = v + L, b = L + v;
    const double A = PaliVertPi * D * D / 4, W = A * L * PaliVertPesoCls;
    auto tensioni = [&](double z) {
        TTensioniPalo t;
        double u = 0;
        TensioniVerticaliAProfondita(d.NumeroStrati, d.CaratteristicaTerreni, d.PresenzaFalda, z, b, d.Profonditafalda, t.sv, t.svEff, u);
        t.sv += d.q;
        t.svEff += d.q;
        return t;
    };

    TCapacitaPalo c;
    // Shaft, layer by layer over the part between head and tip. The layer
    // depths are those of the table: the head depth v is already in them.
    for (int i = 1; i <= d.NumeroStrati; ++i) {
        const TTrattoPalo tr = PaliVertTratto(d, i);
        if (tr.h <= 0)
            continue;
        const auto& s = d.CaratteristicaTerreni[i];
        const double fi = s[4], cp = s[3], cu = s[9];
        const double K0 = 1 - std::sin(fi * PaliVertRad), tanDelta = std::tan(2.0 / 3.0 * fi * PaliVertRad);
        const TTensioniPalo t = tensioni(tr.medio);
        double f = 0, attrito = 0;
        switch (d.TeoriaCalcCaricoLimite) {
        case 0: {
            // Bowles: fs = α·c + K·σ'v·tan δ, α from the clay's cohesion and
            // the friction on the effective stress, with or without cohesion.
            const double ci = (tr.fondo < d.Profonditafalda || cu == 0) ? cp : cu;
            const double alfa = PaliVertAlfa(std::max(ci, static_cast<double>(cu)), d.TipologiaPalo);
            attrito = K0 * t.svEff * tanDelta;
            if (nonDrenata && ci > 0)
                f = alfa * ci;
            else
                f = alfa * ci + attrito;
            break;
        }
        case 1: {
            const double k = 0.0636 * std::exp(0.1133 * fi);
            attrito = std::tan(fi / 2 * PaliVertRad) * t.svEff * k;
            if (cp > 0 || cu > 0) {
                const double ci = (d.Profonditafalda <= tr.medio && cu != 0) ? cu : cp;
                f = nonDrenata ? ci : 0.4 * ci + attrito;
            } else {
                f = attrito;
            }
            break;
        }
        case 2: {
            // Undrained, the shaft keeps α·cu of its clay like the drained
            // road's cohesive part: a fixed 0.9 overstates any but the
            // softest clay, and a bored pile more.
            const double ci = (tr.fondo < d.Profonditafalda || cu == 0) ? cp : cu;
            const double alfa = PaliVertAlfa(std::max(ci, static_cast<double>(cu)), d.TipologiaPalo);
            attrito = K0 * t.svEff * tanDelta;
            f = (nonDrenata && ci > 0) ? alfa * ci : alfa * ci + attrito;
            break;
        }
        case 3: {
            const double ci = (d.Profonditafalda > tr.fondo || cu == 0) ? cp : cu;
            const double alfa = PaliVertAlfa(std::max(static_cast<double>(cu), ci), d.TipologiaPalo);
            attrito = tanDelta * K0 * t.svEff;
            f = (nonDrenata && ci > 0) ? alfa * ci : attrito + alfa * ci;
            break;
        }
        default:
            return ris;
        }
        c.Qs += PaliVertPi * D * tr.h * f;
        c.attrito += PaliVertPi * D * tr.h * attrito;
        c.cuFusto += cu * tr.h;
    }

    // Base, at the tip v + L (also for Kerisel-Caquot).
    const int ip = PaliVertStratoPunta(d);
    const auto& sp = d.CaratteristicaTerreni[ip];
    // Below the water table the soil under the point weighs its submerged
    // weight (the self-weight term of Terzaghi's base).
    const double fi = sp[4], cp = sp[3], cu = sp[9];
    const double gamma = d.PresenzaFalda && d.Profonditafalda < punta ? sp[8] : sp[5];
    c.cuPunta = cu;
    const TTensioniPalo tp = tensioni(punta);
    const double tanFi = std::tan(fi * PaliVertRad);
    // The bearing factor Nq multiplies the effective overburden at the tip:
    // the pore pressure carries no friction. Only the undrained base of a
    // clay (Nq = 1, a total-stress reading) takes the total stress.
    const bool totale = nonDrenata && cu > 0;
    const double sNq = totale ? tp.sv : tp.svEff;
    switch (d.TeoriaCalcCaricoLimite) {
    case 0: {
        // Bowles: Nq of Hansen and Vesić with the shape and depth factors of
        // a circular point, sq = 1 + tan φ, dq = 1 + 2 tan φ (1 − sin φ)²
        // arctan(L/D).
        const double Nq = std::pow(2.71828, PaliVertPi * tanFi) * std::pow(std::tan((45 + fi / 2) * PaliVertRad), 2);
        const double Nqs = totale ? 1.0 : Nq * (1 + tanFi) * PaliVertDq(fi, L, D);
        const double Nc = D <= 50 ? 9 : D <= 80 ? 8 : 7;
        const double cb = (d.Profonditafalda <= punta && cu != 0) ? cu : cp;
        c.qb = sNq * Nqs + cb * Nc;
        break;
    }
    case 1: {
        // Caquot and Kerisel's Nq is that of a point deep in the soil: the
        // depth is already in it, a depth factor on top would count it twice.
        const double Nq = d.TipologiaPalo == 0   ? 0.8717 * std::exp(0.1087 * fi)
                          : d.TipologiaPalo == 1 ? 0.8315 * std::exp(0.1447 * fi)
                                            : 0.0;
        const double Nqs = totale ? 1.0 : Nq;
        const double Nc = D <= 50 ? 9.5 : D <= 80 ? 8 : 7;
        const double cb = (d.Profonditafalda <= punta && cu != 0) ? cu : cp;
        c.qb = sNq * Nqs + cb * Nc;
        break;
    }
    case 2: {
        // Terzaghi's Nq in his closed form, e^(2(3π/4 − φ/2) tan φ) / (2
        // cos²(45° + φ/2)): 28.5 at 32°, as his table.
        double NcT = 0, NqT = 0, NgT = 0;
        FattoriPortanzaTerzaghiRoccia(fi, NcT, NqT, NgT);
        const double Nq = totale ? 1.0 : NqT;
        const double Ng = 2 * (Nq - 1) * tanFi;
        const double cb = (punta < d.Profonditafalda || cu == 0) ? cp : cu;
        c.qb = 0.3 * D * gamma * Ng + sNq * Nq + 1.2 * cb * 9;
        break;
    }
    case 3: {
        if (cp <= 0 && cu <= 0) {
            const double Nq = 1.8572 * std::exp(0.0947 * fi);
            c.qb = Nq * tp.svEff + 9 * cp;
        } else {
            const double cb = (cu != 0 || d.Profonditafalda <= punta) ? cu : cp;
            c.qb = tp.sv + 9 * cb;
        }
        break;
    }
    default:
        break;
    }
    c.Qb = c.qb * A;

    // Per load.
    const int ultimo = std::min(n + 1, static_cast<int>(Tvett::High));
    for (int j = 1; j <= ultimo; ++j) {
        const double N = carichi[j];
        if (N == 0)
            continue;
        const bool trazione = N < 0;
        double Qs = c.Qs, Qb = c.Qb;
        if (trazione) {
            Qs *= 0.7;
            Qb = 0;
        }
        if (d.TipologiaPalo == 0)
            Qs *= d.eta;
        double Qlim = trazione ? Qb + Qs + W : Qb + Qs - W;
        Qlim *= d.moltiplicatore;
        const double SF = Qlim / std::fabs(N);
        if (SF < ris.SF) {
            ris.SF = SF;
            ris.Qb = Qb;
            ris.Qs = Qs;
            ris.Qlim = Qlim;
            ris.N = N;
            ris.qb = c.qb;
            ris.trazioneRidotta = trazione;
            ris.esp.SisCUBPalo = static_cast<float>(100 * c.cuPunta);
            ris.esp.SisCUSPalo = static_cast<float>(100 * c.cuFusto / L);
            ris.esp.SisQBPalo = static_cast<float>(Qb > 0 ? 100 * c.qb : 0);
            ris.esp.SisQSCPalo = ris.esp.SisQSTPalo = static_cast<float>(100 * c.attrito / (PaliVertPi * D * L));
        }
    }
    return ris;
}

TRisPaloVerticale CaricoLimitePaloDaProveInSito(int n, const Tvett& carichi, const TDatiPaloVerticale& d)
{
    TRisPaloVerticale ris;
    ris.SF = std::numeric_limits<double>::infinity();
    if (d.TeoriaCalcCaricoLimite != 4 && d.TeoriaCalcCaricoLimite != 5)
        return ris;
    TarrayColStra col;
    CostruisciColonnaStratiDaTabella(d.NumeroStrati, d.CaratteristicaTerreni, d.PresenzaFalda, col, static_cast<float>(d.profRiferimento),
                                     static_cast<float>(d.profFondazione), static_cast<float>(d.Profonditafalda), 1, 1, 1, 1,
                                     1e6);
    const double v = d.V();
    double base = 0, laterale = 0, peso = 0;
    if (d.TeoriaCalcCaricoLimite == 5)
        CapacitaPaloDaSPT(col, base, laterale, peso, v, PaliVertPesoCls, d.LunghPalo, d.D);
    else
        CapacitaPaloDaCPT(col, base, laterale, peso, v, PaliVertPesoCls, d.LunghPalo, d.D);
    laterale *= d.eta;
    const int ultimo = std::min(n, static_cast<int>(Tvett::High));
    for (int j = 1; j <= ultimo; ++j) {
        const double N = carichi[j];
        if (N == 0)
            continue;
        double Qb = base, Qlim;
        if (N > 0) {
            Qlim = d.moltiplicatore * (Qb + laterale - peso);
        } else {
            Qb = 0;
            Qlim = d.moltiplicatore * (laterale + peso);
        }
        const double SF = Qlim / std::fabs(N);
        if (SF < ris.SF) {
            ris.SF = SF;
            ris.Qb = Qb;
            ris.Qs = laterale;
            ris.Qlim = Qlim;
            ris.N = std::fabs(N);
        }
    }
    // Report values along the shaft.
    double cuFusto = 0;
    for (int i = 1; i <= d.NumeroStrati; ++i)
        cuFusto += d.CaratteristicaTerreni[i][9] * PaliVertTratto(d, i).h;
    ris.esp.SisCUSPalo = static_cast<float>(100 * cuFusto / d.LunghPalo);
    ris.esp.SisCUBPalo = static_cast<float>(100 * d.CaratteristicaTerreni[PaliVertStratoPunta(d)][9]);
    ris.esp.SisQBPalo = static_cast<float>(100 * ris.Qb / (PaliVertPi * d.D * d.D / 4));
    ris.esp.SisQSCPalo = ris.esp.SisQSTPalo = static_cast<float>(100 * ris.Qs / (PaliVertPi * d.D * d.LunghPalo));
    return ris;
}

// ---------------------------------------------------------------- resin piles

void ResistenzaLateraleUnitariaPaloResina(const TPaloResinaArmatoIn& in, TPaloResinaArmatoOut& out)
{
    for (int i = 1; i <= MaxLettureResina; ++i) {
        const double x = in.nspt_Pl[i];
        double s = 0;
        if (x >= 1e-5) {
            if (in.DaNspt) {
                switch (in.TipoTerr[i]) {
                case 0: s = 0.1 + (x - 12) / 190; break;
                case 1: s = 0.1 + (x - 20) / 192; break;
                case 2: s = x <= 5 ? 0.0198 * x : x <= 11 ? 0.099 + 0.0101667 * (x - 5) : 0.16 + 0.005625 * (x - 11); break;
                case 3: s = x <= 5 ? 0.0098 * x : x <= 10 ? 0.049 + 0.0052 * (x - 5) : 0.075 + 0.0039473684 * (x - 10); break;
                case 4: s = 0.2 + (x - 20) / 280; break;
                case 5: s = 0.2 + 0.00234375 * (x - 32); break;
                case 6: s = 0.2 + 0.125 * (x - 1.2); break;
                case 7: s = 0.4 + 3.0 / 28.0 * (x - 3.6); break;
                default: break;
                }
            } else {
                switch (in.TipoTerr[i]) {
                case 0: s = 0.21 + 0.009806806 * (x - 15.2955); break;
                case 1: s = 0.11 + 0.00961067 * (x - 10.197); break;
                case 2: s = x <= 2.549 ? 0.0294233 * x : x <= 7.647 ? 0.075 + 0.0163065 * (x - 2.549) : 0.158 + 0.00078456 * (x - 7.647); break;
                case 3: s = x <= 2.549 ? 0.0129463 * x : x <= 7.647 ? 0.033 + 0.0104126 * (x - 2.549) : 0.0833 + 0.0056253 * (x - 7.647); break;
                case 4: s = 0.2 + 0.00686476 * (x - 10.197); break;
                case 5: s = 0.16 + 0.00470727 * (x - 10.197); break;
                case 6: s = 0.3 + 0.01260875 * (x - 20.394); break;
                case 7: s = 0.24 + 0.00924642 * (x - 20.394); break;
                default: break;
                }
            }
        }
        out.Si[i] = static_cast<float>(s);
    }
}

void CaricoLimitePaloResina(int n, const Tvett& carichi, int m, double sfRichiesto, TPaloResinaArmato& r)
{
    const TPaloResinaArmatoIn& in = r.Input;
    TPaloResinaArmatoOut& out = r.Output;
    ResistenzaLateraleUnitariaPaloResina(in, out);
    if (in.CaricoLimiteDaProvaInSito) {
        // Only the shaft between the pile head and the tip takes load: a
        // reading interval is counted for its part inside that stretch.
        const double testa = in.ProfPosaFond, punta = in.ProfPosaFond + in.Lpalo;
        double S = 0;
        const int nl = std::min(static_cast<int>(in.NumLetture), MaxLettureResina);
        for (int i = 2; i <= nl; ++i) {
            const double h = std::min(static_cast<double>(in.prof[i]), punta) -
                             std::max(static_cast<double>(in.prof[i - 1]), testa);
            if (h > 0)
                S += h * (PaliVertPi * in.Diam / 100) * in.Alfai[i] * out.Si[i] * 1019.7;
        }
        out.CapacitaPortanteLaterale = static_cast<float>(S / 1.35);
        out.CapacitaPortanteBase = static_cast<float>(0.15 * S / 1.15);
    } else {
        out.CapacitaPortanteBase = 0;
        out.CapacitaPortanteLaterale = in.CaricoLimiteUtente;
    }
    out.CoeffSicCaricoLimite = std::numeric_limits<float>::infinity();
    out.NmaxCalcolo = 0;
    out.CaricoLimitePalo = 0;
    const int ultimo = std::min(n, static_cast<int>(Tvett::High));
    for (int j = 1; j <= ultimo; ++j) {
        const double N = carichi[j];
        if (N == 0)
            continue;
        double Qlim;
        if (in.CaricoLimiteDaProvaInSito)
            Qlim = m * (N > 0 ? out.CapacitaPortanteLaterale + out.CapacitaPortanteBase
                               : static_cast<double>(out.CapacitaPortanteLaterale));
        else
            Qlim = m * static_cast<double>(in.CaricoLimiteUtente);
        const double SF = std::fabs(Qlim / N);
        if (SF < out.CoeffSicCaricoLimite) {
            out.CoeffSicCaricoLimite = static_cast<float>(SF);
            out.NmaxCalcolo = static_cast<float>(N);
            out.CaricoLimitePalo = static_cast<float>(Qlim);
        }
    }
    out.EsitoQlim = out.CoeffSicCaricoLimite > sfRichiesto;
}

void CaricoLimitePaloResinaDueInsiemi(int n1, const Tvett& c1, int n2, const Tvett& c2, int m, double sfRichiesto,
                                      TPaloResinaArmato& r)
{
    TPaloResinaArmato a = r, b = r;
    CaricoLimitePaloResina(n1, c1, m, sfRichiesto, a);
    CaricoLimitePaloResina(n2, c2, m, sfRichiesto, b);
    r.Output = a.Output.CoeffSicCaricoLimite < b.Output.CoeffSicCaricoLimite ? a.Output : b.Output;
}

// ---------------------------------------------------------------- driver

void FattoriCorrelazionePali(int p, double& xi3, double& xi4)
{
    if (p == 1) { xi3 = 1.70; xi4 = 1.70; }
    else if (p == 2) { xi3 = 1.65; xi4 = 1.55; }
    else if (p == 3) { xi3 = 1.60; xi4 = 1.48; }
    else if (p == 4) { xi3 = 1.55; xi4 = 1.42; }
    else if (p == 5 || p == 6) { xi3 = 1.50; xi4 = 1.34; }
    else if (p >= 7 && p <= 9) { xi3 = 1.45; xi4 = 1.28; }
    else { xi3 = 1.40; xi4 = 1.21; }
}

TFattoriResistenzaPalo FattoriResistenzaPaloNorma(TTipoPaloResistenza tipo, int insieme)
{
    //                      base   shaft  total  tension
    static const TFattoriResistenzaPalo R2[3] = {{1.7f, 1.45f, 1.6f, 1.6f},     // bored
                                                 {1.45f, 1.45f, 1.45f, 1.6f},   // driven
                                                 {1.6f, 1.45f, 1.55f, 1.6f}};   // CFA
    static const TFattoriResistenzaPalo R3[3] = {{1.35f, 1.15f, 1.3f, 1.25f},
                                                 {1.15f, 1.15f, 1.15f, 1.25f},
                                                 {1.3f, 1.15f, 1.25f, 1.25f}};
    const auto i = static_cast<std::size_t>(tipo);
    if (i > 2)
        throw std::out_of_range("FattoriResistenzaPaloNorma: tipo di palo");
    if (insieme == 1)
        return {1, 1, 1, 1};
    if (insieme == 2)
        return R2[i];
    if (insieme == 3)
        return R3[i];
    throw std::out_of_range("FattoriResistenzaPaloNorma: insieme");
}

namespace {

void PaliVertDividi(TRisPaloVerticale& r, double f, bool anchePortanze)
{
    if (anchePortanze) {
        r.Qb /= f;
        r.Qs /= f;
    }
    r.Qlim /= f;
    r.SF /= f;
}

// The resistance factors of the design code on one action set (`insieme`
// 1 or 2). A set with no load keeps its start values.
void PaliVertFattoriResistenza(vantor::TNormativa normativa, const TFattoriParzialiGeo& f, bool approccio2, int insieme,
                               const TDatiPaloVerticale& d, TRisPaloVerticale& r)
{
    if (r.N == 0)
        return;
    const bool compressione = r.N > 0;
    const bool battuto = d.TipologiaPalo != 0;
    const double annulla = r.trazioneRidotta ? 1 / 0.7 : 1.0;
    auto trazione = [&](double gst) {
        r.Qs *= annulla / gst;
        r.Qlim *= annulla / gst;
        r.SF *= annulla / gst;
    };
    // Base and shaft factored apart, then the limit load rebuilt from them.
    // Qs already holds the group efficiency η: it is not applied again.
    auto perParti = [&](const TFattoriResistenzaPalo& g) {
        const double W = PaliVertPi * d.D * d.D / 4 * d.LunghPalo * PaliVertPesoCls;
        if (compressione) {
            r.Qb /= g.Base;
            r.Qs /= g.Laterale;
            r.Qlim = d.moltiplicatore * (r.Qb + r.Qs - W);
        } else {
            r.Qs *= annulla / g.Trazione;
            r.Qlim = d.moltiplicatore * (r.Qs + W);
        }
        r.SF = r.Qlim / std::fabs(r.N);
    };
    switch (normativa) {
    case vantor::TNormativa::Eurocodici:
        if (f.Approccio == 1) {
            const TFattoriResistenzaPalo& g = insieme == 1 ? f.GammaR1 : f.GammaR4;
            if (battuto || compressione)
                PaliVertDividi(r, g.Totale, false);
            else
                trazione(g.Trazione);
        } else if (f.Approccio == 2) {
            if (compressione)
                PaliVertDividi(r, f.GammaR2.Totale, false);
            else
                trazione(f.GammaR2.Trazione);
        } else if (f.Approccio == 3) {
            if (battuto)
                PaliVertDividi(r, 1.15, false);
            else if (compressione)
                PaliVertDividi(r, f.GammaR3.Totale, false);
            else
                trazione(f.GammaR3.Trazione);
        }
        break;
    case vantor::TNormativa::DM2008:
    case vantor::TNormativa::DM2018:
        // The factors of the pile's own kind (Tab. 6.4.II), base and shaft
        // apart for every kind: the caller fills them by kind.
        if (f.Approccio == 1) {
            perParti(insieme == 1 ? f.GammaR1 : f.GammaR2);
        } else if (approccio2) {
            perParti(f.GammaR3);
        }
        break;
    case vantor::TNormativa::Norm2:
        if (battuto)
            PaliVertDividi(r, 1.35, false);
        else if (compressione)
            PaliVertDividi(r, 1.5, false);
        else {
            r.Qs *= annulla;
            r.Qlim *= annulla / 1.6;
            r.SF *= annulla / 1.6;
        }
        break;
    default:
        break;
    }
}

void PaliVertInQlim(const TRisPaloVerticale& r, TQlimVPalo& q)
{
    q.CapacitaPortanteBase = static_cast<float>(r.Qb);
    q.CapacitaPortanteLaterale = static_cast<float>(r.Qs);
    q.CaricoLimitePalo = static_cast<float>(r.Qlim);
    q.CoeffSicCaricoLimite = static_cast<float>(r.SF);
    q.NmaxCalcolo = static_cast<float>(r.N);
}

TDatiPaloVerticale PaliVertFattorizza(const TDatiPaloVerticale& d, const TFattoriTerreno& m)
{
    TDatiPaloVerticale f = d;
    auto div = [](double x, double g) { return g > 0 ? x / g : x; };
    for (int i = 1; i <= d.NumeroStrati; ++i) {
        auto& s = f.CaratteristicaTerreni[i];
        s[3] = static_cast<float>(div(s[3], m.GammaCoesione));
        s[4] = static_cast<float>(std::atan(div(std::tan(s[4] * PaliVertRad), m.GammaTanFi)) / PaliVertRad);
        s[9] = static_cast<float>(div(s[9], m.GammaCu));
    }
    return f;
}

} // namespace

void CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa normativa, int n1, const Tvett& carichi1, int n2, const Tvett& carichi2,
                                      const TDatiPaloVerticale& d, bool breveTermine, double sfResina,
                                      TPaloResinaArmato* resina, const TFattoriParzialiGeo& fattori,
                                      bool approccio2, int profili, TRisCaricoVerticale& ris)
{
    ris = TRisCaricoVerticale{};
    ris.lungo.Eseguita = true;
    ris.lungo.CoeffSicCaricoLimite = 1e10f;
    ris.breve.CoeffSicCaricoLimite = 1e10f;
    double xi3 = 0, xi4 = 0;
    FattoriCorrelazionePali(profili, xi3, xi4);

    if (d.TeoriaCalcCaricoLimite == 7) {
        if (resina) {
            CaricoLimitePaloResinaDueInsiemi(n1, carichi1, n2, carichi2, d.moltiplicatore, sfResina, *resina);
            const TPaloResinaArmatoOut& o = resina->Output;
            ris.lungo.CapacitaPortanteBase = o.CapacitaPortanteBase;
            ris.lungo.CapacitaPortanteLaterale = o.CapacitaPortanteLaterale;
            ris.lungo.CaricoLimitePalo = o.CaricoLimitePalo;
            ris.lungo.CoeffSicCaricoLimite = o.CoeffSicCaricoLimite;
            ris.lungo.NmaxCalcolo = o.NmaxCalcolo;
        }
    } else if (const uint8_t codice = ControllaStratiPalo(d, ris.messaggio); codice != 0) {
        // A table that cannot carry the pile gives no capacity at all.
        ris.lungo.Eseguita = false;
        ris.lungo.CodError = codice;
        return;
    } else {
        // Under the 2008 and 2018 codes the characteristic capacity of a pile
        // computed from soil parameters or in-situ tests is the calculated one
        // divided by the correlation factor of the number of profiles; the
        // 2005 code asks it of the in-situ correlations only.
        const bool ntc = normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018;
        const double xi = (normativa == vantor::TNormativa::Norm2 || ntc) ? std::max(xi3, xi4) : 1.0;
        const bool fatt1 = normativa == vantor::TNormativa::Eurocodici && fattori.Approccio == 3;
        // NTC 2008 §6.4.3.1: the piles' combination 2 of approach 1 is
        // A2+M1+R2; the soil of a pile never takes M2.
        const bool fatt2 = (normativa == vantor::TNormativa::Eurocodici && fattori.Approccio == 3) || normativa == vantor::TNormativa::Norm2;
        const TDatiPaloVerticale d1 = fatt1 ? PaliVertFattorizza(d, fattori.M2) : d;
        const TDatiPaloVerticale d2 = fatt2 ? PaliVertFattorizza(d, fattori.M2) : d;
        const bool fattoriCodice = normativa == vantor::TNormativa::Norm2 || normativa == vantor::TNormativa::Eurocodici || ntc;
        TRisPaloVerticale r1, r2;
        if (d.TeoriaCalcCaricoLimite == 4 || d.TeoriaCalcCaricoLimite == 5) {
            r1 = CaricoLimitePaloDaProveInSito(n1, carichi1, d1);
            r2 = CaricoLimitePaloDaProveInSito(n2, carichi2, d2);
            for (TRisPaloVerticale* r : {&r1, &r2})
                if (r->N != 0)
                    PaliVertDividi(*r, xi, true);
            // The correlations give a capacity like any other: under the 2008
            // and 2018 codes it takes the resistance factors as well.
            if (ntc) {
                PaliVertFattoriResistenza(normativa, fattori, approccio2, 1, d, r1);
                PaliVertFattoriResistenza(normativa, fattori, approccio2, 2, d, r2);
            }
        } else if (d.TeoriaCalcCaricoLimite >= 0 && d.TeoriaCalcCaricoLimite <= 3) {
            r1 = CaricoLimitePaloFormuleStatiche(n1, carichi1, d1, false);
            r2 = CaricoLimitePaloFormuleStatiche(n2, carichi2, d2, false);
            TRisPaloVerticale b1, b2;
            if (breveTermine) {
                TDatiPaloVerticale e1 = d1, e2 = d2;
                e1.PresenzaFalda = e2.PresenzaFalda = true;
                e1.Profonditafalda = e2.Profonditafalda = 0;
                b1 = CaricoLimitePaloFormuleStatiche(n1, carichi1, e1, true);
                b2 = CaricoLimitePaloFormuleStatiche(n2, carichi2, e2, true);
            }
            // The short-term capacities take the same factors as the long-term
            // ones: a short-term check is a design check like the other.
            for (TRisPaloVerticale* r : {&r1, &r2, &b1, &b2}) {
                if (r->N == 0 || !fattoriCodice)
                    continue;
                if (ntc)
                    PaliVertDividi(*r, xi, true);
                PaliVertFattoriResistenza(normativa, fattori, approccio2, (r == &r1 || r == &b1) ? 1 : 2, d, *r);
            }
            if (breveTermine) {
                if (b1.SF < r1.SF)
                    r1 = b1;
                if (b2.SF < r2.SF)
                    r2 = b2;
                PaliVertInQlim(b1.SF < b2.SF ? b1 : b2, ris.breve);
                ris.breve.Eseguita = true;
            }
        }
        const TRisPaloVerticale& g = r2.SF > r1.SF ? r1 : r2;
        PaliVertInQlim(g, ris.lungo);
        if (r1.N != 0 || r2.N != 0)
            ris.InsiemeGovernante = &g == &r1 ? 1 : 2;
        ris.esp = g.esp;
    }
    ris.esp.SisTPPalo = (normativa != vantor::TNormativa::DM2008 && d.TipologiaPalo == 1) ? 1 : 2;
    ris.esp.SisTSPalo = 2;
    ris.esp.SisNSPalo = profili;
    ris.esp.SisCSI_MIDPalo = static_cast<float>(xi3);
    ris.esp.SisCSI_MINPalo = static_cast<float>(xi4);
}

// ---------------------------------------------------------------- micropile shear

void VerificaTaglioCamicia(int modo, double& resistenza, double& tau, double V, double f, double A, double& cs)
{
    resistenza = 0;
    tau = 0;
    cs = 100;
    if (!(A > 0))
        return;
    if (modo == 0) {
        resistenza = A * f / std::sqrt(3.0);
        if (resistenza != 0 && V != 0)
            cs = resistenza / std::fabs(V);
    } else {
        resistenza = f / std::sqrt(3.0);
        tau = V / A;
        if (tau != 0)
            cs = resistenza / std::fabs(tau);
    }
}

void VerificaTaglioProfilato(int modo, double& resistenza, double& taglio, double Vx, double Vy, double f,
                             double Af, double Aw, double& tau, double& cs)
{
    resistenza = taglio = tau = 0;
    cs = 100;
    const double s3 = std::sqrt(3.0);
    if (modo == 0) {
        const double Rf = f * Af / s3, Rw = f * Aw / s3;
        const double csf = (Rf != 0 && Vx != 0) ? Rf / std::fabs(Vx) : 100;
        const double csw = (Rw != 0 && Vy != 0) ? Rw / std::fabs(Vy) : 100;
        if (csw <= csf) {
            resistenza = Rw;
            taglio = Vy;
            cs = csw;
        } else {
            resistenza = Rf;
            taglio = Vx;
            cs = csf;
        }
    } else {
        resistenza = f / s3;
        const double tf = Af > 0 ? Vx / Af : 0, tw = Aw > 0 ? Vy / Aw : 0;
        if (std::fabs(tw) >= std::fabs(tf)) {
            tau = tw;
            taglio = Vy;
        } else {
            tau = tf;
            taglio = Vx;
        }
        cs = tau != 0 ? resistenza / std::fabs(tau) : 100;
    }
}

} // namespace checks
