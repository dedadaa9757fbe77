#include "modules/udf/designers/UDF_UnioniLegno.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "modules/udf/designers/UDF_Resistenze.h"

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

// The plate's hole pattern along the force: n holes a line at p1, m lines
// at p2. The rows follow member 1's grain.
struct TSchemaPiastra {
    int n = 1, m = 1;
    double p1 = 0, p2 = 0;
};
std::vector<TSchemaPiastra> SchemiPiastra(const TDatiUnioneLegno& d)
{
    const TSchemaPiastra lungo{d.PerRiga, d.Righe, d.Distanze.a1, d.Distanze.a2};
    const TSchemaPiastra traverso{d.Righe, d.PerRiga, d.Distanze.a2, d.Distanze.a1};
    if (d.Alfa1 == 0)
        return {lungo};
    if (d.Alfa1 == 90)
        return {traverso};
    return {lungo, traverso};
}

} // namespace

double FendimentoLegno(double b, double h, double he) { return 14 * b * std::sqrt(he / (1 - he / h)); }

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
        spessa = {ModoConFune("(c)", ModoPiastraSpessa(fh, t, d, My), Fax, quotaFune),
                  ModoConFune("(d)", 2.3 * std::sqrt(My * fh * d), Fax, quotaFune), ModoSemplice("(e)", fh * t * d)};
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

double RotturaBloccoPiastra(int n, int m, double p1, double p2, double e1, double e2, double d0, double t, double fy,
                            double fu)
{
    const double Anv = 2 * t * (e1 + (n - 1) * p1 - (n - 0.5) * d0);
    const auto V = [&](double Ant) { return fu * Ant / GammaM2() + fy * Anv / (std::sqrt(3.0) * GammaM0()); };
    const double interno = V(t * (m - 1) * (p2 - d0));
    const double esterno = V(2 * t * (e2 - 0.5 * d0));
    return std::max(0.0, std::min(interno, esterno));
}

double SezioneNettaPiastra(int m, double p2, double e2, double d0, double t, double fy, double fu)
{
    const double B = 2 * e2 + (m - 1) * p2;
    return std::max(0.0, std::min(t * B * fy / GammaM0(), 0.9 * t * (B - m * d0) * fu / GammaM2()));
}

TSpessoreBlocco SpessoreEfficaceBlocco(const std::string& modo, double t, double fh, double d, double My)
{
    if (const auto k = modo.find('-'); k != std::string::npos) {
        const auto a = SpessoreEfficaceBlocco(modo.substr(0, k), t, fh, d, My);
        const auto b = SpessoreEfficaceBlocco(modo.substr(k + 1), t, fh, d, My);
        return a.tef <= b.tef ? a : b;
    }
    const double r = std::sqrt(My / (fh * d));
    if (modo == "(a)")
        return {0.4 * t, false};
    if (modo == "(b)" || modo == "(k)")
        return {std::min(t, 1.4 * r), false};
    if (modo == "(c)" || modo == "(g)")
        return {std::min(t, t * (std::sqrt(2 + My / (fh * d * t * t)) - 1)), false};
    if (modo == "(d)" || modo == "(h)" || modo == "(m)")
        return {std::min(t, 2 * r), false};
    return {t, true};
}

TBloccoLegno RotturaBloccoLegno(int n, int m, double a1, double a2, double a3t, double d, double t,
                                const TSpessoreBlocco& s, double ft0k, double fvk)
{
    TBloccoLegno b;
    b.Lt = std::max(0.0, (m - 1) * (a2 - d));
    b.Lv = std::max(0.0, 2 * (a3t + (n - 1) * a1 - (n - 0.5) * d));
    b.tef = s.tef;
    b.PienoSpessore = s.PienoSpessore;
    b.At = b.Lt * t;
    // A plug never shears over more than the block through the whole
    // thickness (a wide group in a thin member): the weaker one governs.
    b.Av = s.PienoSpessore ? b.Lv * t : std::min(b.Lv / 2 * (b.Lt + 2 * s.tef), b.Lv * t);
    b.FbsRk = std::max(1.5 * b.At * ft0k, 0.7 * b.Av * fvk);
    return b;
}

namespace {

// Each angle's leg on the support pulled off its face by the bolts: an
// angle cleat (EN 1993-1-8 6.2.6.6), the T-stub of 6.2.4 on leff = 0.5 ba.
// The heel runs along a column's grain, at the beam's side of the room the
// leg fills, either edge of it (the worse taken); across a main beam's
// grain, the bolts set out from it as from a loaded end, as the sheet
// draws them. Lines of bolts parallel to the heel: the code covers one; of
// several, all are taken at the farthest line's m, the weakest place.
// The leg's length ba the least its own bolts need. Lb the bolt's free
// length, the support's thickness and the leg's (no washer: the shorter
// length makes prying the likelier). With prying the least of modes 1, 2
// and 3 (Table 6.2), without it 2 Mpl / m and mode 3; a bolt holds at
// most Fax,Rd (its washer on the timber, its tension, the punching).
void SquadrettaTStub(const TDatiUnioneLegno& d, const TBullone& bullone, TUnioneLegno& r)
{
    const double ta = d.SpessorePiastra;
    const int n = d.PerRiga * d.Righe;
    const double a1 = d.PerRiga > 1 ? d.Distanze.a1 : 0, a2 = d.Righe > 1 ? d.Distanze.a2 : 0;
    const bool traverso = !(d.Distanze.a3t > 0) && !(d.Distanze.a3c > 0);
    std::vector<std::pair<double, double>> casi; // (heel to the farthest line, that line to the free edge)
    if (traverso) {
        const double a3 = DistanzeMinimeLegno(d.Connettore, d.d, d.Alfa1).a3t;
        casi.push_back({a3 + (d.PerRiga - 1) * a1, d.E1Piastra});
        r.baSquadretta = (d.Righe - 1) * a2 + 2 * d.E2Piastra;
    } else {
        const double vicino = d.Distanze.a4t, lontano = d.Distanze.a4t + (d.Righe - 1) * a2;
        casi.push_back({lontano, d.h1 - lontano});
        casi.push_back({d.h1 - vicino, vicino});
        r.baSquadretta = (d.PerRiga - 1) * a1 + 2 * d.E1Piastra;
    }
    r.LbSquadretta = d.t1 + ta;
    // The toe's bearing: the support's design strength across its grain
    // with kc,90 1.0 (the raised values belong to members on supports, not
    // to a face pressed locally), and the width the leg spreads the toe's
    // force over, as a plate on a softer bed (c = t sqrt(fy / (3 fd γM0))
    // of EN 1993-1-8 6.2.5(4)), inward from the toe only and not past the
    // hole's edge.
    const double fd90 = ResistenzaProgettoLegno(d.fc90k1, d.kmod, d.GammaM);
    const double c = ta * std::sqrt(d.fyPiastra / (3 * fd90 * GammaM0()));
    const double inf = std::numeric_limits<double>::infinity();
    double peggiorePunta = -1;
    bool calcolata = true, primo = true;
    for (const auto& [lm, e] : casi) {
        const auto t = TStubAngolare(lm - ta / 2, e, r.baSquadretta, n, bullone.As, r.FaxRd, ta, d.fyPiastra,
                                     r.LbSquadretta);
        calcolata = calcolata && t.Calcolato;
        if (t.Calcolato && (primo || t.FTRd < r.FTRdSquadretta)) {
            r.FTRdSquadretta = t.FTRd, r.FT1Rd = t.FT1, r.FT2Rd = t.FT2, r.FT3Rd = t.FT3;
            r.mSquadretta = t.m, r.nSquadretta = t.n, r.LbStella = t.LbStella, r.EffettoLeva = t.Leva;
            primo = false;
        }
        if (!t.Calcolato || !t.Leva)
            continue;
        // The prying force of the T-stub's own model at the pull: the leg
        // (ba long, plastic moment 2 Mpl of the equivalent T-stub's leff)
        // carries F m at its heel up to 2 Mpl; beyond it the toe must hold
        // the rest, Q = (F m − 2 Mpl) / n at n as the T-stub places it (the
        // toe lies at e >= n). At F = FT,2 this is Σ Ft − FT,2, mode 2's
        // prying; below 2 Mpl / m the leg needs none.
        const double Mpl = 0.25 * t.leff * ta * ta * d.fyPiastra / GammaM0();
        const double Q = std::max(0.0, (d.Fassiale * t.m - 2 * Mpl) / t.n);
        const double l = std::max(0.0, std::min(c, e - bullone.d0 / 2));
        // Along a column's grain the toe runs the leg's length, lengthened
        // below only (the column may end at the joint's top); across a
        // main beam's grain the strip's own width is along the grain, the
        // beam running on both sides of it.
        const double lef =
            traverso ? LunghezzaEfficace90(l, inf, inf, inf) : LunghezzaEfficace90(r.baSquadretta, 0, inf, inf);
        const double Aef = lef * (traverso ? r.baSquadretta : l);
        const double Rd = 1.0 * fd90 * Aef;
        const double q = Rd > 0 ? Q / Rd : (Q > 0 ? 1e30 : 0);
        if (q > peggiorePunta) {
            peggiorePunta = q;
            r.PuntaCalcolata = true;
            r.QLeva = Q, r.lPunta = l, r.lefPunta = lef, r.AefPunta = Aef, r.Fc90RdPunta = Rd;
        }
    }
    r.SquadrettaCalcolata = calcolata;
    if (!calcolata)
        r.FTRdSquadretta = 0;
    r.Verifiche.push_back({"Flessione dell'ala della squadretta sul supporto (T-stub, effetto leva)", d.Fassiale,
                           r.FTRdSquadretta, r.SquadrettaCalcolata});
    if (r.PuntaCalcolata)
        r.Verifiche.push_back({"Compressione ortogonale alla fibratura del supporto sotto la punta della squadretta "
                               "(forza di leva)",
                               r.QLeva, r.Fc90RdPunta, true});
}

} // namespace

TUnioneLegno VerificaUnioneLegno(const TDatiUnioneLegno& d)
{
    TUnioneLegno r;
    const auto angolo = [](double a) { return a >= 0 && a <= 90; };
    const bool legno2 = !d.AcciaioLegno;
    if (!(d.d > 0 && d.fuk > 0 && d.Fax >= 0 && d.rhok1 > 0 && d.t1 > 0 && angolo(d.Alfa1) && d.PerRiga >= 1 &&
          d.Righe >= 1 && d.kmod > 0 && d.GammaM > 0 && d.F >= 0) ||
        (legno2 && !(d.rhok2 > 0 && d.t2 > 0 && angolo(d.Alfa2))) || (d.AcciaioLegno && !(d.SpessorePiastra > 0)) ||
        (d.PerRiga > 1 && !(d.Distanze.a1 > 0)) ||
        (d.AcciaioLegno && !(d.fyPiastra > 0 && d.fuPiastra >= d.fyPiastra && d.ForoPiastra >= 0 &&
                             d.E1Piastra > 0 && d.E2Piastra > 0 && (d.Righe == 1 || d.Distanze.a2 > 0))) ||
        !(d.ft0k1 > 0 && d.fvk1 > 0) || !(d.h1 >= 0) || (d.h1 > 0 && !(d.he1 > 0 && d.he1 < d.h1)) ||
        !(d.DistanzaForza < 0 || std::isfinite(d.DistanzaForza)) ||
        !(d.GolaSaldatura >= 0 && std::isfinite(d.GolaSaldatura)) || (d.GolaSaldatura > 0 && !d.AcciaioLegno) ||
        !std::isfinite(d.FTrasversalePiastra) || !(d.LiberoPiastra >= 0 && std::isfinite(d.LiberoPiastra)) ||
        !(d.CompressionePiastra >= 0 && std::isfinite(d.CompressionePiastra)) || d.Controvento < 0 ||
        !(d.NSaldaturaControventi >= 0 && std::isfinite(d.NSaldaturaControventi)) ||
        !(d.VSaldaturaControventi >= 0 && std::isfinite(d.VSaldaturaControventi)) ||
        !(d.FacciaSaldatura >= 0 && std::isfinite(d.FacciaSaldatura)) ||
        ((d.NSaldaturaControventi > 0 || d.VSaldaturaControventi > 0) && !(d.GolaSaldatura > 0))) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    if (d.Connettore == TConnettoreLegno::Vite && d.d <= 6) {
        RifiutaProgetto(r, ERR_ConnettoreNonPrevisto);
        return r;
    }
    // A force along the fasteners: bolts of the steel series only, through
    // a steel plate, with a washer on the timber.
    TBullone bullone;
    if (!(d.Fassiale >= 0 && std::isfinite(d.Fassiale)) || (d.Fassiale > 0 && !(d.fc90k1 > 0)) || d.Gruppi < 1) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    if (d.Fassiale > 0) {
        const char* classe = d.fuk == 400 ? "4.6" : d.fuk == 500 ? "5.6" : d.fuk == 600 ? "6.8"
                             : d.fuk == 800 ? "8.8" : d.fuk == 1000 ? "10.9" : "";
        bool ok = d.Connettore == TConnettoreLegno::Bullone && d.AcciaioLegno && d.d == std::round(d.d);
        if (ok)
            try {
                bullone = Bullone(static_cast<int>(d.d), classe);
            } catch (const std::exception&) {
                ok = false;
            }
        if (!ok) {
            RifiutaProgetto(r, ERR_TiroNonPrevisto);
            return r;
        }
    }
    if (int e = ControllaDistanzeLegno(d.Connettore, d.d, d.Alfa1, d.Distanze); e != ERR_Nessuno) {
        RifiutaProgetto(r, e);
        return r;
    }
    {
        // A force that reverses loads the other edge and end in turn. A
        // member of known depth has both edges, and one whose force is
        // taken beyond its end (DistanzaForza) has that end: a distance of
        // 0 there is a fastener on the edge or the end, not a side without
        // one.
        const TDistanzeLegno m = DistanzeMinimeLegno(d.Connettore, d.d, d.Alfa1);
        const bool bordi = d.h1 > 0, estremo = d.DistanzaForza >= 0;
        const int e = bordi && !(d.Distanze.a4t > 0)                                    ? ERR_A4t
                      : bordi && !(d.Distanze.a4c > 0)                                  ? ERR_A4c
                      : estremo && !(d.Distanze.a3t > 0) && !(d.Distanze.a3c > 0)       ? ERR_A3t
                      : d.BordiCaricati && SottoMinimoLegno(d.Distanze.a4c, m.a4t)       ? ERR_A4cDueVersi
                      : d.EstremiCaricati && SottoMinimoLegno(d.Distanze.a3c, m.a3t) ? ERR_A3cDueVersi
                                                                                      : ERR_Nessuno;
        if (e != ERR_Nessuno) {
            RifiutaProgetto(r, e);
            return r;
        }
    }
    if (legno2)
        if (int e = ControllaDistanzeLegno(d.Connettore, d.d, d.Alfa2, d.Distanze2); e != ERR_Nessuno) {
            RifiutaProgetto(r, e);
            return r;
        }
    if (d.AcciaioLegno) {
        // The plate's holes keep the steel's own least distances.
        r.d0 = d.ForoPiastra > 0 ? d.ForoPiastra : d.d + 1;
        if (r.d0 < d.d) {
            RifiutaProgetto(r, ERR_DatiNonValidi);
            return r;
        }
        for (const auto& s : SchemiPiastra(d))
            if (int e = ControllaDistanze(r.d0, d.E1Piastra, d.E2Piastra, s.n > 1 ? s.p1 : 0, s.m > 1 ? s.p2 : 0);
                e != ERR_Nessuno) {
                RifiutaProgetto(r, e);
                return r;
            }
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
    if (d.AcciaioLegno) {
        // The plate is pulled along the force, which runs along the rows
        // at 0 degrees to member 1's grain and across them at 90; between
        // them the lesser of the two readings of the pattern.
        r.Piastre = d.Piastra == TPiastraLegno::DueEsterne ? 2 : 1;
        bool primo = true;
        for (const auto& s : SchemiPiastra(d)) {
            const double veff = RotturaBloccoPiastra(s.n, s.m, s.p1, s.p2, d.E1Piastra, d.E2Piastra, r.d0,
                                                     d.SpessorePiastra, d.fyPiastra, d.fuPiastra);
            const double nt =
                SezioneNettaPiastra(s.m, s.p2, d.E2Piastra, r.d0, d.SpessorePiastra, d.fyPiastra, d.fuPiastra);
            // Bearing is linear in the fastener's diameter, which need not
            // be a whole number (a screw's effective one): the hole's
            // least placed role at a unit diameter, then scaled.
            TBullone unitario;
            unitario.d = 1;
            unitario.d0 = r.d0;
            unitario.fub = d.fuk;
            const double fb = d.d * Rifollamento(unitario, d.SpessorePiastra, d.fuPiastra, d.E1Piastra,
                                                 s.n > 1 ? s.p1 : 0, d.E2Piastra, s.m > 1 ? s.p2 : 0)
                                        .FbRd;
            r.VeffRd = primo ? veff : std::min(r.VeffRd, veff);
            r.NtRd = primo ? nt : std::min(r.NtRd, nt);
            r.FbRd = primo ? fb : std::min(r.FbRd, fb);
            primo = false;
        }
        r.FbRdGruppo = d.PerRiga * d.Righe * r.FbRd;
        r.Verifiche.push_back({"Rifollamento della piastra", d.F, r.Piastre * r.FbRdGruppo, true});
        r.Verifiche.push_back({"Rottura a blocco della piastra", d.F, r.Piastre * r.VeffRd, true});
        r.Verifiche.push_back({"Sezione netta della piastra", d.F, r.Piastre * r.NtRd, true});
        // Member 1 tears out as a block at its loaded end under the
        // force's component along its grain, a single row as a strip
        // sheared on both its sides; around an inserted plate both side
        // members, between two outer plates each half of the middle member
        // from its own face. The plug's depth is taken with the embedment
        // along the grain: the larger strength gives the shallower plug,
        // on the safe side of the one at the force's angle.
        if (d.Alfa1 < 90 && d.Distanze.a3t > 0) {
            const double tm = d.Piastra == TPiastraLegno::DueEsterne ? d.t1 / 2 : d.t1;
            r.PartiBlocco = d.Piastra == TPiastraLegno::Esterna ? 1 : 2;
            const auto s = SpessoreEfficaceBlocco(r.Connettore.ModoGovernante, tm, RifollamentoLegno0(d.d, d.rhok1),
                                                  d.d, r.My);
            r.Blocco = RotturaBloccoLegno(d.PerRiga, d.Righe, d.Distanze.a1, d.Distanze.a2, d.Distanze.a3t, d.d, tm, s,
                                          d.ft0k1, d.fvk1);
            r.FbsRd = r.PartiBlocco * ResistenzaProgettoLegno(r.Blocco.FbsRk, d.kmod, d.GammaM);
            r.BloccoLegnoCalcolato = true;
            r.Verifiche.push_back(
                {"Rottura a blocco del legno", d.F * std::cos(RadLegno(d.Alfa1)), r.FbsRd, true});
        }
    }
    if (d.DistanzaForza >= 0 && !d.AcciaioLegno) {
        // Between two timber members each fastener's angle to member 2's
        // grain moves too: not covered, named, and the joint does not pass.
        r.Verifiche.push_back({"Connettore più sollecitato (forza e momento)", d.F, 0, false});
    } else if (d.DistanzaForza >= 0) {
        // The fasteners at x along the grain from the first (away from
        // member 1's end) and y across it; the force taken at the other
        // side, DistanzaForza beyond the end, moves to the centroid with
        // the moment of its share across the grain. The share along the
        // grain may act either way: both are tried.
        const int n = d.PerRiga * d.Righe;
        const double a1 = d.PerRiga > 1 ? d.Distanze.a1 : 0, a2 = d.Righe > 1 ? d.Distanze.a2 : 0;
        const double xc = (d.PerRiga - 1) * a1 / 2, yc = (d.Righe - 1) * a2 / 2;
        const double a3 = d.Distanze.a3t > 0 ? d.Distanze.a3t : std::max(0.0, d.Distanze.a3c);
        const double V = d.F * std::sin(RadLegno(d.Alfa1)), H = d.F * std::cos(RadLegno(d.Alfa1));
        r.Leva = d.DistanzaForza + a3 + xc;
        r.Momento = V * r.Leva;
        r.Ip = 0;
        for (int j = 0; j < d.Righe; ++j)
            for (int i = 0; i < d.PerRiga; ++i)
                r.Ip += std::pow(i * a1 - xc, 2) + std::pow(j * a2 - yc, 2);
        // A single fastener carries no moment.
        const double m = r.Ip > 0 ? r.Momento / r.Ip : 0;
        const bool impossibile = r.Momento > 0 && !(r.Ip > 0);
        const auto resistenza = [&](double beta) {
            const double fh = RifollamentoLegno(d.d, d.rhok1, beta, d.Specie1);
            const double frk = ModiAcciaioLegno(d.Piastra, d.SpessorePiastra, fh, d.t1, d.d, r.My, d.Fax, quota).FvRk;
            return NumeroEfficace(d.PerRiga, d.Distanze.a1, d.d, beta) / d.PerRiga * r.Connettore.PianiTaglio *
                   ResistenzaProgettoLegno(frk, d.kmod, d.GammaM);
        };
        double peggiore = -1, massima = 0;
        r.F90Ed = 0;
        for (int j = 0; j < d.Righe; ++j)
            for (int i = 0; i < d.PerRiga; ++i) {
                const double dx = i * a1 - xc, dy = j * a2 - yc;
                const double fy = V / n - m * dx;
                r.F90Ed += std::max(0.0, fy);
                for (double verso : {1.0, -1.0}) {
                    const double fx = verso * H / n + m * dy;
                    const double fi = std::hypot(fx, fy);
                    const double beta = fi > 0 ? std::atan2(std::abs(fy), std::abs(fx)) * 180 / kPiLegno : d.Alfa1;
                    const double rd = resistenza(beta);
                    const double q = rd > 0 ? fi / rd : (fi > 0 ? 1e30 : 0);
                    massima = std::max(massima, fi);
                    if (q > peggiore) {
                        peggiore = q;
                        r.FiEd = fi, r.BetaI = beta, r.FiRd = rd;
                    }
                }
            }
        r.F90Ed *= d.Gruppi;
        r.MomentoCalcolato = !impossibile;
        r.Verifiche.push_back({"Connettore più sollecitato (forza e momento)", r.FiEd, impossibile ? 0 : r.FiRd,
                               !impossibile});
        r.Verifiche.push_back(
            {"Rifollamento della piastra (connettore più sollecitato)", massima, r.Piastre * r.FbRd, true});
        // Each plate between the groups: the net section through a line
        // of holes across the grain, on the safe side with the holes in
        // the shear area too (the connection's own zone).
        const double t = d.SpessorePiastra, hp = (d.Righe - 1) * a2 + 2 * d.E2Piastra;
        r.AltezzaPiastra = hp;
        r.WplPiastra = t * hp * hp / 4;
        for (int j = 0; j < d.Righe; ++j) {
            const double y = std::abs(j * a2 - yc);
            r.WplPiastra -= t * (y >= r.d0 / 2 ? r.d0 * y : y * y + r.d0 * r.d0 / 4);
        }
        const double An = t * (hp - d.Righe * r.d0);
        r.VplPiastra = An > 0 ? An * d.fyPiastra / (std::sqrt(3.0) * GammaM0()) : 0;
        // The braces' forces on a plate welded to a steel face cross the
        // plate's section there as they cross its fillets: at the node, on
        // the member's axis at mid-depth (h1 / 2 below its top edge), the
        // section's and the fillets' middle at the middle of the rows; each
        // share turns about it with its lever from the node, the share
        // square to the face with the height between them, the one along
        // it with the face's distance. One reading for both checks.
        if (d.GolaSaldatura > 0) {
            r.QuotaSaldatura = d.h1 / 2 - (d.Distanze.a4t + yc);
            r.MSaldaturaControventi =
                d.NSaldaturaControventi * std::abs(r.QuotaSaldatura) + d.VSaldaturaControventi * d.FacciaSaldatura;
        }
        r.VPiastraEd = (V + d.VSaldaturaControventi) / r.Piastre;
        r.NPiastraEd = (std::abs(H) + d.NSaldaturaControventi) / r.Piastre;
        r.MPiastraEd = (r.Momento + r.MSaldaturaControventi) / r.Piastre;
        const double VEd = r.VPiastraEd, NEd = r.NPiastraEd, MEd = r.MPiastraEd;
        const double rho = VEd > 0.5 * r.VplPiastra && r.VplPiastra > 0 ? std::pow(2 * VEd / r.VplPiastra - 1, 2) : 0;
        const double fyr = (1 - std::min(rho, 1.0)) * d.fyPiastra;
        const double Npl = An > 0 ? An * fyr / GammaM0() : 0;
        const double nN = Npl > 0 ? NEd / Npl : (NEd > 0 ? 1 : 0);
        r.MPiastraRd = An > 0 ? std::max(0.0, r.WplPiastra) * fyr / GammaM0() * std::max(0.0, 1 - nN * nN) : 0;
        r.Verifiche.push_back({"Taglio della piastra tra i gruppi", VEd, r.VplPiastra, true});
        // A moment among forces: checked as its ratio, as the plates'
        // bending is everywhere in this designer (its figures in the
        // report's own line).
        r.Verifiche.push_back({"Flessione della piastra tra i gruppi (con taglio e sforzo normale)",
                               r.MPiastraRd > 0 ? MEd / r.MPiastraRd : (MEd > 0 ? 1e30 : 0), 1.0, true});
        if (d.GolaSaldatura > 0) {
            // Two fillets along the plate's depth, elastic under the
            // moment: the pull and the moment's share across them add at
            // the fillets' end, the shear runs along them.
            const double a = d.GolaSaldatura;
            r.LSaldatura = hp - 2 * a;
            r.SaldaturaCalcolata = r.LSaldatura > 0;
            if (r.SaldaturaCalcolata) {
                const double L = r.LSaldatura;
                const double Nw = NEd, Vw = VEd, Mw = MEd;
                const double fn = Nw / (2 * L) + Mw / (2 * L * L / 6), fv = Vw / (2 * L);
                r.fwEd = std::hypot(fn, fv);
                r.fwRd = ResistenzaSaldatura(a, d.fuPiastra, 0.85);
            }
            // Forces per unit length among forces: checked as its ratio.
            r.Verifiche.push_back({"Saldatura della piastra al supporto in acciaio",
                                   r.fwRd > 0 ? r.fwEd / r.fwRd : 0, 1.0, r.SaldaturaCalcolata});
        }
    } else if (d.GolaSaldatura > 0) {
        // Without the lever the weld's moment is not known: named, and the
        // joint does not pass on the other checks alone.
        r.Verifiche.push_back({"Saldatura della piastra al supporto in acciaio", 0, 0, false});
    }
    if (d.AcciaioLegno && d.Piastra == TPiastraLegno::Interna && !d.LatoSupporto && d.FTrasversalePiastra < 0) {
        // The shear across the plate not known (a joint kept before it
        // was): named, and the joint does not pass on the other checks.
        r.Verifiche.push_back({"Flessione della piastra fuori dal suo piano", 0, 0, false});
    } else if (d.AcciaioLegno && d.Piastra == TPiastraLegno::Interna && !d.LatoSupporto &&
               d.FTrasversalePiastra > 0) {
        // The plate is held at the support's face and pushed across its
        // plane by the member's slot wall, which bears on it across its
        // grain (kc,90 1.0) from the member's end over the length the push
        // needs, the push's resultant at half of it; that length must stay
        // within the end distance, before the first line of fasteners.
        // The section at the face, whole: the two shears add on it, the
        // axial force and the two moments by their ratios, the moment in
        // its plane the one of the force's point beyond that face.
        const double t = d.SpessorePiastra, a2 = d.Righe > 1 ? d.Distanze.a2 : 0;
        const double hp = (d.Righe - 1) * a2 + 2 * d.E2Piastra;
        const double a3 = d.Distanze.a3t > 0 ? d.Distanze.a3t : std::max(0.0, d.Distanze.a3c);
        const double fc90d = ResistenzaProgettoLegno(d.fc90k1, d.kmod, d.GammaM);
        r.AltezzaPiastraFaccia = hp;
        r.lContattoPiastra = d.FTrasversalePiastra / (hp * fc90d);
        r.Fc90RdPiastra = fc90d * hp * a3;
        r.Verifiche.push_back({"Compressione del legno contro la piastra (forza trasversale alla piastra)",
                               d.FTrasversalePiastra, r.Fc90RdPiastra, a3 > 0});
        r.LevaFuoriPiano = d.LiberoPiastra + std::min(r.lContattoPiastra, a3) / 2;
        r.MFuoriPiano = d.FTrasversalePiastra * r.LevaFuoriPiano;
        r.WplzPiastra = hp * t * t / 4;
        r.VplzPiastra = hp * t * d.fyPiastra / (std::sqrt(3.0) * GammaM0());
        const double Vnel = d.F * std::sin(RadLegno(d.Alfa1)), V = Vnel + d.FTrasversalePiastra;
        r.Verifiche.push_back({"Taglio della piastra alla faccia del supporto (nel piano e fuori dal piano)", V,
                               r.VplzPiastra, true});
        const double eta = r.VplzPiastra > 0 ? V / r.VplzPiastra : 1;
        const double rho = eta > 0.5 ? std::pow(std::min(2 * eta - 1, 1.0), 2) : 0;
        const double fyr = (1 - rho) * d.fyPiastra;
        r.MzPiastraRd = r.WplzPiastra * fyr / GammaM0();
        const double Npl = hp * t * fyr / GammaM0();
        const double MyRd = t * hp * hp / 4 * fyr / GammaM0();
        const double N = std::abs(d.F * std::cos(RadLegno(d.Alfa1)));
        // Where the force's point is not known the plate's moment in its
        // plane is not either: named, the joint then not passing.
        const bool noto = d.DistanzaForza >= 0;
        r.MyFacciaPiastra = noto ? Vnel * std::max(0.0, d.DistanzaForza - d.LiberoPiastra) : 0;
        const auto quota = [](double e, double rd) { return e > 0 ? (rd > 0 ? e / rd : 1e30) : 0.0; };
        r.RapportoFuoriPiano = quota(N, Npl) + quota(r.MyFacciaPiastra, MyRd) + quota(r.MFuoriPiano, r.MzPiastraRd);
        r.FuoriPianoCalcolato = true;
        // Among forces and moments: checked as its ratio.
        r.Verifiche.push_back({"Flessione della piastra fuori dal suo piano (con flessione nel piano e sforzo "
                               "normale)",
                               r.RapportoFuoriPiano, 1.0, noto});
    }
    if (d.AcciaioLegno && d.Piastra == TPiastraLegno::Interna && d.CompressionePiastra > 0) {
        // The strip of the plate across the group's rows, pushed along
        // member 1's grain over its free length, buckles out of its plane:
        // held in the slot it leaves, free to sway and turn at member 1's
        // end, on the safe side of the slots' clearance.
        const double t = d.SpessorePiastra, a2 = d.Righe > 1 ? d.Distanze.a2 : 0;
        r.LarghezzaInstabilita = (d.Righe - 1) * a2 + 2 * d.E2Piastra;
        r.AInstabilita = r.LarghezzaInstabilita * t;
        r.LcrPiastra = 2 * d.LiberoPiastra;
        const double lambda1 = 93.9 * std::sqrt(235 / d.fyPiastra);
        r.LambdaPiastra = r.LcrPiastra / (t / std::sqrt(12.0) * lambda1);
        const double l = r.LambdaPiastra, phi = 0.5 * (1 + 0.49 * (l - 0.2) + l * l);
        r.ChiPiastra = std::min(1.0, 1 / (phi + std::sqrt(std::max(0.0, phi * phi - l * l))));
        r.NbRdPiastra = r.ChiPiastra * r.AInstabilita * d.fyPiastra / GammaM1();
        r.InstabilitaCalcolata = true;
        r.Verifiche.push_back(
            {"Instabilità della piastra compressa nel tratto libero", d.CompressionePiastra, r.NbRdPiastra, true});
    }
    // The force's share across member 1's grain, or with the group's
    // moment the fasteners' shares in its sense, which the moment raises.
    const double f90 = r.MomentoCalcolato ? r.F90Ed : d.Gruppi * d.F * std::sin(RadLegno(d.Alfa1));
    if (d.Alfa1 > 0 && d.h1 > 0) {
        // The timber thickness of member 1 that splits: both side members
        // around an inserted plate.
        const double b = d.AcciaioLegno && d.Piastra == TPiastraLegno::Interna ? 2 * d.t1 : d.t1;
        // Both edges loaded: the member splits from the one nearer the
        // fasteners, the farthest of them (the top row) h1 − a4,t from the
        // lower edge.
        r.heFendimento = d.BordiCaricati && d.Distanze.a4t > 0 && d.Distanze.a4t < d.h1
                             ? std::min(d.he1, d.h1 - d.Distanze.a4t)
                             : d.he1;
        r.F90Rd = ResistenzaProgettoLegno(FendimentoLegno(b, d.h1, r.heFendimento), d.kmod, d.GammaM);
        r.FendimentoCalcolato = true;
        r.Verifiche.push_back({"Fendimento del legno", f90, r.F90Rd, true});
    } else if (d.Alfa1 > 0) {
        // Without member 1's depth its splitting cannot be checked (a
        // joint kept before the depth was): named, and the joint does not
        // pass on the other checks alone.
        r.Verifiche.push_back({"Fendimento del legno", f90, 0, false});
    }
    if (d.Fassiale > 0) {
        // Each bolt pulls its washer (3 d across, the bolt's hole) into the
        // timber at 3 fc,90,k, its own tension and the plate's punching
        // under its head aside; with the shear across it the two shares
        // add, on the safe side of the quadratic sum the code gives for
        // screws.
        const double n = d.PerRiga * d.Righe;
        const double Aw = kPiLegno / 4 * (9 * d.d * d.d - bullone.d0 * bullone.d0);
        r.FaxRdRondella = ResistenzaProgettoLegno(3 * d.fc90k1 * Aw, d.kmod, d.GammaM);
        r.FtRd = ResistenzaTrazione(bullone);
        r.BpRd = ResistenzaPunzonamento(bullone, d.SpessorePiastra, d.fuPiastra);
        r.FaxRd = std::min({r.FaxRdRondella, r.FtRd, r.BpRd});
        r.Verifiche.push_back({"Trazione dei bulloni", d.Fassiale, n * r.FaxRd, true});
        if (d.LatoSupporto && d.Gruppi > 1 && d.Piastra == TPiastraLegno::Esterna)
            SquadrettaTStub(d, bullone, r);
        r.Verifiche.push_back(
            {"Taglio e trazione dei bulloni", d.F / r.FRd + d.Fassiale / (n * r.FaxRd), 1.0, r.FRd > 0});
    }
    return r;
}

} // namespace udf::progettisti
