#include "modules/udf/designers/UDF_UnioniLegno.h"

#include <algorithm>
#include <cmath>

namespace udf::progettisti {

namespace {

constexpr double kPiLegno = 3.14159265358979323846;

double RadLegno(double gradi) { return gradi * kPiLegno / 180; }

TModoRottura ModoSemplice(const char* nome, double johansen) { return {nome, johansen, 0}; }

// The rope effect adds Fax / 4, never more than the mode's own share.
TModoRottura ModoConFune(const char* nome, double johansen, double Fax, double quota)
{
    return {nome, johansen, std::clamp(Fax / 4, 0.0, quota * johansen)};
}

const TModoRottura& ModoMinimo(const std::vector<TModoRottura>& m, size_t da, size_t a)
{
    size_t k = da;
    for (size_t i = da; i < a; ++i)
        if (m[i].Fv() < m[k].Fv())
            k = i;
    return m[k];
}

void ChiudiModi(TResistenzaConnettore& r)
{
    const auto& g = ModoMinimo(r.Modi, 0, r.Modi.size());
    r.FvRk = g.Fv();
    r.ModoGovernante = g.Nome;
}

// The modes with the yield moment of a fastener in one timber member
// against a thick steel plate: fh t d (sqrt(2 + 4 My / (fh d t²)) − 1).
double ModoPiastraSpessa(double fh, double t, double d, double My)
{
    return fh * t * d * (std::sqrt(2 + 4 * My / (fh * d * t * t)) - 1);
}

// A distance compared with its least value: the value typed at the least
// one passes, however the product rounds.
bool SottoMinimoLegno(double v, double minimo) { return v > 0 && v < minimo - 1e-9 * std::max(1.0, minimo); }

void RifiutaUnione(TUnioneLegno& r, int codice)
{
    r.Progettato = false;
    r.Errore = codice;
    r.Messaggio = TestoErrore(codice);
}

} // namespace

double RifollamentoLegno0(double d, double rhok) { return 0.082 * (1 - 0.01 * d) * rhok; }

double K90(double d, TSpecieLegno specie)
{
    switch (specie) {
    case TSpecieLegno::Lvl: return 1.30 + 0.015 * d;
    case TSpecieLegno::Latifoglia: return 0.90 + 0.015 * d;
    case TSpecieLegno::Conifera: break;
    }
    return 1.35 + 0.015 * d;
}

double RifollamentoLegno(double d, double rhok, double alfa, TSpecieLegno specie)
{
    const double s = std::sin(RadLegno(alfa)), c = std::cos(RadLegno(alfa));
    return RifollamentoLegno0(d, rhok) / (K90(d, specie) * s * s + c * c);
}

double MomentoSnervamento(double d, double fuk) { return 0.3 * fuk * std::pow(d, 2.6); }

double QuotaEffettoFune(TConnettoreLegno c)
{
    switch (c) {
    case TConnettoreLegno::Spinotto: return 0.0;
    case TConnettoreLegno::Vite: return 1.0;
    case TConnettoreLegno::Bullone: break;
    }
    return 0.25;
}

TResistenzaConnettore ModiLegnoLegno(double fh1, double fh2, double t1, double t2, double d, double My, double Fax,
                                     double quotaFune, bool doppioTaglio)
{
    TResistenzaConnettore r;
    const double b = fh2 / fh1;
    const double a = fh1 * t1 * d;
    // The mode of one plastic hinge in the side member.
    const double cerniera1 =
        1.05 * a / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * t1 * t1)) - b);
    const double dueCerniere = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh1 * d);
    if (doppioTaglio) {
        r.PianiTaglio = 2;
        r.Modi = {ModoSemplice("(g)", a), ModoSemplice("(h)", 0.5 * fh2 * t2 * d),
                  ModoConFune("(j)", cerniera1, Fax, quotaFune), ModoConFune("(k)", dueCerniere, Fax, quotaFune)};
    } else {
        const double q = t2 / t1;
        const double c =
            a / (1 + b) * (std::sqrt(b + 2 * b * b * (1 + q + q * q) + b * b * b * q * q) - b * (1 + q));
        const double e = 1.05 * fh1 * t2 * d / (1 + 2 * b) *
                         (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * My / (fh1 * d * t2 * t2)) - b);
        r.Modi = {ModoSemplice("(a)", a),
                  ModoSemplice("(b)", fh2 * t2 * d),
                  ModoConFune("(c)", c, Fax, quotaFune),
                  ModoConFune("(d)", cerniera1, Fax, quotaFune),
                  ModoConFune("(e)", e, Fax, quotaFune),
                  ModoConFune("(f)", dueCerniere, Fax, quotaFune)};
    }
    ChiudiModi(r);
    return r;
}

TResistenzaConnettore ModiAcciaioLegno(TPiastraLegno piastra, double ts, double fh, double t, double d, double My,
                                       double Fax, double quotaFune)
{
    TResistenzaConnettore r;
    if (piastra == TPiastraLegno::Interna) {
        r.PianiTaglio = 2;
        r.Modi = {ModoSemplice("(f)", fh * t * d), ModoConFune("(g)", ModoPiastraSpessa(fh, t, d, My), Fax, quotaFune),
                  ModoConFune("(h)", 2.3 * std::sqrt(My * fh * d), Fax, quotaFune)};
        ChiudiModi(r);
        return r;
    }
    const bool una = piastra == TPiastraLegno::Esterna;
    r.PianiTaglio = una ? 1 : 2;
    // The thin plate's modes, then the thick plate's.
    std::vector<TModoRottura> sottile, spessa;
    if (una) {
        sottile = {ModoSemplice("(a)", 0.4 * fh * t * d),
                   ModoConFune("(b)", 1.15 * std::sqrt(2 * My * fh * d), Fax, quotaFune)};
        spessa = {ModoSemplice("(c)", fh * t * d), ModoConFune("(d)", ModoPiastraSpessa(fh, t, d, My), Fax, quotaFune),
                  ModoConFune("(e)", 2.3 * std::sqrt(My * fh * d), Fax, quotaFune)};
    } else {
        sottile = {ModoSemplice("(j)", 0.5 * fh * t * d),
                   ModoConFune("(k)", 1.15 * std::sqrt(2 * My * fh * d), Fax, quotaFune)};
        spessa = {ModoSemplice("(l)", 0.5 * fh * t * d),
                  ModoConFune("(m)", 2.3 * std::sqrt(My * fh * d), Fax, quotaFune)};
    }
    const double lambda = std::clamp((ts / d - 0.5) / 0.5, 0.0, 1.0);
    if (lambda < 1)
        r.Modi.insert(r.Modi.end(), sottile.begin(), sottile.end());
    if (lambda > 0)
        r.Modi.insert(r.Modi.end(), spessa.begin(), spessa.end());
    if (lambda <= 0 || lambda >= 1) {
        ChiudiModi(r);
        return r;
    }
    const auto& gs = ModoMinimo(sottile, 0, sottile.size());
    const auto& gt = ModoMinimo(spessa, 0, spessa.size());
    r.FvRk = (1 - lambda) * gs.Fv() + lambda * gt.Fv();
    r.ModoGovernante = gs.Nome + "-" + gt.Nome;
    return r;
}

double NumeroEfficace(int n, double a1, double d, double alfa)
{
    if (n <= 1)
        return std::max(n, 0);
    const double lungo = std::min<double>(n, std::pow(n, 0.9) * std::pow(a1 / (13 * d), 0.25));
    const double k = std::clamp(alfa, 0.0, 90.0) / 90;
    return lungo + (n - lungo) * k;
}

TDistanzeLegno DistanzeMinimeLegno(TConnettoreLegno c, double d, double alfa)
{
    const double s = std::sin(RadLegno(alfa)), co = std::abs(std::cos(RadLegno(alfa)));
    TDistanzeLegno m;
    m.a3t = std::max(7 * d, 80.0);
    // The unloaded end lies at 180° − α from the force: within 30° of it
    // the least value is flat.
    const bool vicino = alfa <= 30;
    if (c == TConnettoreLegno::Spinotto) {
        m.a1 = (3 + 2 * co) * d;
        m.a2 = 3 * d;
        m.a3c = vicino ? 3 * d : std::max(m.a3t * s, 3 * d);
    } else {
        m.a1 = (4 + co) * d;
        m.a2 = 4 * d;
        m.a3c = vicino ? 4 * d : std::max((1 + 6 * s) * d, 4 * d);
    }
    m.a4t = std::max((2 + 2 * s) * d, 3 * d);
    m.a4c = 3 * d;
    return m;
}

int ControllaDistanzeLegno(TConnettoreLegno c, double d, double alfa, const TDistanzeLegno& date)
{
    const TDistanzeLegno m = DistanzeMinimeLegno(c, d, alfa);
    if (SottoMinimoLegno(date.a1, m.a1))
        return ERR_A1;
    if (SottoMinimoLegno(date.a2, m.a2))
        return ERR_A2;
    if (SottoMinimoLegno(date.a3t, m.a3t))
        return ERR_A3t;
    if (SottoMinimoLegno(date.a3c, m.a3c))
        return ERR_A3c;
    if (SottoMinimoLegno(date.a4t, m.a4t))
        return ERR_A4t;
    if (SottoMinimoLegno(date.a4c, m.a4c))
        return ERR_A4c;
    return ERR_Nessuno;
}

double ResistenzaProgettoLegno(double FvRk, double kmod, double gammaM) { return kmod * FvRk / gammaM; }

TUnioneLegno VerificaUnioneLegno(const TDatiUnioneLegno& d)
{
    TUnioneLegno r;
    const auto angolo = [](double a) { return a >= 0 && a <= 90; };
    const bool legno2 = !d.AcciaioLegno;
    if (!(d.d > 0 && d.fuk > 0 && d.Fax >= 0 && d.rhok1 > 0 && d.t1 > 0 && angolo(d.Alfa1) && d.PerRiga >= 1 &&
          d.Righe >= 1 && d.kmod > 0 && d.GammaM > 0 && d.F >= 0) ||
        (legno2 && !(d.rhok2 > 0 && d.t2 > 0 && angolo(d.Alfa2))) || (d.AcciaioLegno && !(d.SpessorePiastra > 0)) ||
        (d.PerRiga > 1 && !(d.Distanze.a1 > 0))) {
        RifiutaUnione(r, ERR_DatiNonValidi);
        return r;
    }
    if (d.Connettore == TConnettoreLegno::Vite && d.d <= 6) {
        RifiutaUnione(r, ERR_ConnettoreNonPrevisto);
        return r;
    }
    if (int e = ControllaDistanzeLegno(d.Connettore, d.d, d.Alfa1, d.Distanze); e != ERR_Nessuno) {
        RifiutaUnione(r, e);
        return r;
    }
    if (legno2)
        if (int e = ControllaDistanzeLegno(d.Connettore, d.d, d.Alfa2, d.Distanze2); e != ERR_Nessuno) {
            RifiutaUnione(r, e);
            return r;
        }
    r.fh1 = RifollamentoLegno(d.d, d.rhok1, d.Alfa1, d.Specie1);
    r.fh2 = legno2 ? RifollamentoLegno(d.d, d.rhok2, d.Alfa2, d.Specie2) : 0;
    r.My = MomentoSnervamento(d.d, d.fuk);
    const double quota = QuotaEffettoFune(d.Connettore);
    r.Connettore = legno2 ? ModiLegnoLegno(r.fh1, r.fh2, d.t1, d.t2, d.d, r.My, d.Fax, quota, d.DoppioTaglio)
                          : ModiAcciaioLegno(d.Piastra, d.SpessorePiastra, r.fh1, d.t1, d.d, r.My, d.Fax, quota);
    r.FvRd = ResistenzaProgettoLegno(r.Connettore.FvRk, d.kmod, d.GammaM);
    r.nef = NumeroEfficace(d.PerRiga, d.Distanze.a1, d.d, d.Alfa1);
    r.FRd = r.nef * d.Righe * r.Connettore.PianiTaglio * r.FvRd;
    r.Progettato = true;
    r.Verifiche.push_back({"Taglio dei connettori", d.F, r.FRd, r.FRd > 0 && std::isfinite(r.FRd)});
    return r;
}

} // namespace udf::progettisti
