/*
 * Checks a glued-laminated timber beam: from section sizes, length, options and forces it works
 * out acting and allowable values and keeps them in a results table. Setters compare the new value
 * with the stored one and, on a change, mark the dependent checks as out of date; EseguiVerifiche
 * then recomputes the whole table and clears the marks. The section reads length, length factors
 * and code through its owner beam and falls back on defaults when it has none. Combined checks
 * rerun the single ones and join their ratios. The EC5 checks work on a separate set of
 * characteristic values and are not run by EseguiVerifiche. Record and DaRecord turn the whole
 * state into a fixed-size block and back, which Save and Load put on disk.
 */
#include "modules/glulam/LegL_Globals.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace glulam {

namespace {

// Sets `campo` to `v`; true when the value changed (the checks it feeds are
// then out of date).
template <class T>
bool CambiaValore(T& campo, T v)
{
    // The comparison is exact, without a tolerance. A NaN differs from itself, so setting one
    // counts as a change.
    if (v == campo)
        return false;
    campo = v;
    return true;
}

// Very large but still finite, so a ratio set to it compares and adds up normally. Its square does
// overflow to infinity, and a division by that gives 0: this is how an unbounded slenderness ends
// as a zero coefficient.
constexpr double Infinito = 1e300;
constexpr double PiLegno = 3.14159265358979323846;

// N is deduced from the array, so the bound follows the table when entries are added. The negative
// test comes before the cast, which would turn -1 into a huge unsigned number.
template <std::size_t N>
double Tabella(const double (&t)[N], int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= N)
        throw vantor::EMovra("Indice di coefficiente " + std::to_string(i) + " fuori tabella (0.." +
                             std::to_string(N - 1) + "): verifica della trave lamellare non eseguita");
    return t[i];
}

TSetVer Insieme(std::initializer_list<Verifiche> l)
{
    TSetVer s;
    for (Verifiche v : l)
        s.Aggiungi(v);
    return s;
}

// The setters call this before they store, so a refused size leaves the section as it was. Zero is
// refused too, because areas and moduli built on the sizes are used as divisors.
void ControllaDimensione(double v, const char* nome)
{
    if (!std::isfinite(v) || !(v > 0))
        throw vantor::EMovra(std::string("Dimensione ") + nome + " della sezione lamellare non valida: deve essere "
                             "un numero positivo");
}

// Equality passes. If either value is NaN the comparison is false and the check fails. The ratio
// field is not filled here: Combinata fills that one, and leaves the two stresses alone.
TRisultatiVerifiche Singola(double sigE, double sigMax)
{
    TRisultatiVerifiche r;
    r.SigE = sigE;
    r.SigMax = sigMax;
    r.OK = sigE <= sigMax;
    return r;
}

// The ratio of a single check's acting over allowable, as the combined
// checks take it.
double Rapporto(const TRisultatiVerifiche& r, bool& definito)
{
    bool d = false;
    const double v = RapportoSicuro(r.SigMax, r.SigE, d);
    // Accumulates with "and", so a caller starts from true and passes the same flag through
    // several ratios; a single undefined one leaves it false for good.
    definito = definito && d;
    return v;
}

// An undefined ratio becomes a failed check with a huge ratio, whatever the sum came to.
TRisultatiVerifiche Combinata(double valore, bool definito)
{
    TRisultatiVerifiche r;
    if (definito) {
        r.SigE_SigMax = valore;
        r.OK = valore <= 1.0;
    } else {
        r.SigE_SigMax = Infinito;
        r.OK = false;
    }
    return r;
}

} // namespace

// The sizes of these tables are tied to the limits DaRecord accepts: Kd and Ka up to 2, Kv up to
// 3, Cu up to 7. Change both together, or a saved beam may load and then throw during its checks.
double FattoreKd(int i)
{
    static constexpr double t[] = {1.0, 1.25, 1.5};
    return Tabella(t, i);
}
double FattoreKa(int i)
{
    static constexpr double t[] = {1.0, 0.8, 0.6};
    return Tabella(t, i);
}
double FattoreKv(int i)
{
    static constexpr double t[] = {1.0, 0.9, 0.8, 0.7};
    return Tabella(t, i);
}
double FattoreCuF(int i)
{
    static constexpr double t[] = {1.15, 1.1, 1.05, 1.0, 0.95, 0.9, 0.8, 0.7};
    return Tabella(t, i);
}
double FattoreCuC(int i)
{
    static constexpr double t[] = {1.3, 1.2, 1.1, 1.0, 0.9, 0.7, 0.6, 0.4};
    return Tabella(t, i);
}
// The checks index this with the Ka option, so it needs an entry for each one of FattoreKa.
double FattoreKE(int i)
{
    static constexpr double t[] = {1.0, 0.83, 0.75};
    return Tabella(t, i);
}

// Factor that takes a value along the grain (b) to the angle af, in degrees, given the value
// across it (a). At 0° it is 1, at 90° it is a / b. With a = 2, b = 10 and 45° it is 2 / (5 + 1) =
// 0.333.
double FattoreHankinson(double a, double b, double af)
{
    const double t = af * PiLegno / 180.0;
    const double s = std::sin(t), c = std::cos(t);
    const double den = b * s * s + a * c * c;
    return den == 0 ? Infinito : a / den;
}

// Gives b / a: the divisor comes first. 0 over 0 counts as a defined 0, so a force that is absent
// passes even where the allowable is zero; any other value over 0 gives Infinito and an undefined
// result.
double RapportoSicuro(double a, double b, bool& definito)
{
    if (a == 0) {
        definito = b == 0;
        return b == 0 ? 0.0 : Infinito;
    }
    definito = true;
    return b / a;
}

// Reduces the allowable compression with the slenderness: 50 gives 1.2 - 0.45 = 0.75, 150 gives
// 3100 / 22500 = 0.138. The two middle branches meet at 96, both near 0.336. From 200 on the
// allowable is zero, so any compression fails.
double CoeffRiduzioneCarico(double lambda)
{
    if (lambda <= 22)
        return 1.0;
    if (lambda <= 96)
        return 1.2 - 0.009 * lambda;
    if (lambda < 200)
        return 3100.0 / (lambda * lambda);
    return 0.0;
}

double CoeffSvergolamento(double b, double h, double l)
{
    const double lambda = std::sqrt(l * h) / b;
    if (lambda <= 10)
        return 1.0;
    if (lambda <= 20)
        return 1.5 - 0.05 * lambda;
    return 200.0 / (lambda * lambda);
}

bool ClasseLamellareEN14080(const std::string& nome, TNormativaLegno norma, TDatiClasseQualita_EC5& out)
{
    // The EN 14080 classes are the grade codes 45 to 58 of the timber table.
    for (int codice = 45; codice <= 58; ++codice) {
        checkdata::TProfiloLegno p;
        std::string n;
        if (!checkdata::ProfiloLegnoTabellato(codice, p, n) || n != nome)
            continue;
        // N/mm² to daN/cm²; kg/m³ to daN/m³.
        out.fmk = 10 * p.fmk;
        out.ft0k = 10 * p.ft0k;
        out.fc0k = 10 * p.fc0k;
        out.fvk = 10 * p.fvk;
        out.E0Mean_SL = 10 * p.E0mean;
        out.E005_SL = 10 * p.E005;
        out.GMean_SL = 10 * p.Gmean;
        // Mass to weight: kg/m³ times g gives N/m³, and a tenth of that daN/m³, so 430 becomes
        // about 421.7.
        out.pesoSpMedio_SL = static_cast<float>(p.rhomean * 9.80665 / 10.0);
        // Glued-laminated timber: γM 1.45 (NTC 2018 Tab. 4.4.III), 1.25
        // (EN 1995-1-1 Table 2.3).
        out.coefSic = norma == TNormativaLegno::nrEC5 ? 1.25f : 1.45f;
        return true;
    }
    // With no class of that name `out` keeps its former values, so the return value has to be
    // tested.
    return false;
}

// ---------------------------------------------------------------------------
// Element data and forces.

void TDatiElemento::Reimposta()
{
    // Writes the fields directly, so nothing is marked here; Clear, which calls it, goes on to
    // reset a new section, and that marks all the checks.
    FL = 1000;
    FBeta = {1.0, 1.0};
    FBetaT = 1.0;
    VincX = VincY = 1;
}

void TDatiElemento::SetL(double v)
{
    // The value is stored even with no owner; the owner matters for the marking alone. Length
    // enters the lateral and column stability checks, so the plain strength results stay valid.
    if (CambiaValore(FL, v) && owner_)
        owner_->Segna(Insieme({SvxVer, SvyVer, Svx1Ver, Svy1Ver, ScxVer, ScyVer, SfxVer, SfyVer}));
}

void TDatiElemento::SetBeta(TDirection i, double v)
{
    // Directions count from 1 and the array from 0. A direction outside 1 and 2 makes at() throw
    // instead of writing elsewhere.
    auto& b = FBeta.at(static_cast<std::size_t>(i - 1));
    if (CambiaValore(b, v) && owner_)
        owner_->Segna(i == 1 ? Insieme({ScxVer, SfxVer}) : Insieme({ScyVer, SfyVer}));
}

void TDatiElemento::SetBetaT(double v)
{
    if (CambiaValore(FBetaT, v) && owner_)
        owner_->Segna(Insieme({SvxVer, SvyVer, Svx1Ver, Svy1Ver}));
}


// Builds one setter per force; the names after the field are the checks that use that force. A
// check that starts to read another force must be added to that force's line, or its old result
// would still pass as current.
#define MOVRA_SOLL_SET(nome, campo, ...)                                                                              \
    void TSollecitazioni::Set##nome(double v)                                                                        \
    {                                                                                                                \
        if (CambiaValore(campo, v) && owner_)                                                                        \
            owner_->Segna(Insieme({__VA_ARGS__}));                                                                   \
    }
MOVRA_SOLL_SET(Mx, FMx, MxVer, NxVer, SvxVer, Svx1Ver, SfxVer)
MOVRA_SOLL_SET(My, FMy, MyVer, NyVer, SvyVer, Svy1Ver, SfyVer)
MOVRA_SOLL_SET(N, FN, NVer, NxVer, NyVer, ScxVer, ScyVer, SfxVer, SfyVer)
MOVRA_SOLL_SET(Tx, FTx, TxVer, MtxVer)
MOVRA_SOLL_SET(Ty, FTy, TyVer, MtyVer)
MOVRA_SOLL_SET(Mt, FMt, MtVer, MtxVer, MtyVer)
#undef MOVRA_SOLL_SET

// ---------------------------------------------------------------------------
// Section.

void TSezioneLegno::ImpostaSezione()
{
    FClQualita = 1;
    Opzioni = TOpzioni{};
    UndefinedVer = TSetVer::Tutte();
}

void TSezioneLegno::Reimposta()
{
    FClQualita = 1;
    // KMod is saved before the options go back to their defaults and restored after, which is the
    // one difference from ImpostaSezione. Swapping these lines would lose it.
    const float kmod = Opzioni.KMod;
    Opzioni = TOpzioni{};
    Opzioni.KMod = kmod;
    UndefinedVer = TSetVer::Tutte();
}

void TSezioneLegno::SetH(double v)
{
    ControllaDimensione(v, "H");
    if (CambiaValore(FH, v))
        Segna(TSetVer::Tutte());
}

void TSezioneLegno::SetB(double v)
{
    ControllaDimensione(v, "B");
    if (CambiaValore(FB, v))
        Segna(TSetVer::Tutte());
}

void TSezioneLegno::SetClQualita(uint8_t v)
{
    if (v > 2)
        throw vantor::EMovra("Classe di qualità " + std::to_string(v) + " non ammessa (0..2)");
    if (CambiaValore(FClQualita, v))
        Segna(TSetVer::Tutte());
}

// The beam's code prevails over the section's own, so the two cannot disagree while the section
// has an owner.
TNormativaLegno TSezioneLegno::Normativa() const { return owner_ ? owner_->Normativa() : normaPropria_; }

void TSezioneLegno::SetNormativa(TNormativaLegno n)
{
    // With an owner the value is stored in the beam, which also does the marking; normaPropria_ is
    // left as it is.
    if (owner_) {
        owner_->SetNormativa(n);
        return;
    }
    if (CambiaValore(normaPropria_, n))
        Segna(TSetVer::Tutte());
}

// Without an owner these give the same values a reset element has: length 1000 and factors 1.
double TSezioneLegno::L() const { return owner_ ? owner_->Elem.L() : 1000.0; }
double TSezioneLegno::BetaEl(TDirection i) const { return owner_ ? owner_->Elem.Beta(i) : 1.0; }
double TSezioneLegno::BetaT() const { return owner_ ? owner_->Elem.BetaT() : 1.0; }

// The indices cross: direction 1 takes the second moment J2, direction 2 takes J1. For a 30 x 60
// rectangle R(1) is 30 / √12 = 8.66 and R(2) is 17.32. A zero area gives 0, which the callers test
// before dividing by it.
double TSezioneLegno::R(TDirection i) const
{
    const double a = A();
    return a > 0 ? std::sqrt((i == 1 ? CalcolaJ2() : CalcolaJ1()) / a) : 0.0;
}

// Strength at the grain angle: `along` at 0°, `across` at 90°. The arguments are swapped in the
// call because FattoreHankinson wants the value across the grain first.
double TSezioneLegno::Sig(double along, double across) const
{
    return along * FattoreHankinson(across, along, Opzioni.af);
}

// deltaW is the share of the modulus taken away, so 0.1 leaves 90% of W and raises the stress by a
// ninth. The moment's sign has no effect.
TRisultatiVerifiche TSezioneLegno::VerificaFlessione(double M, TDirection i) const
{
    const auto& o = Opzioni;
    const auto& c = ClasseQualita;
    const double sigE = std::fabs(M) / (W(i) * (1 - o.deltaW.at(static_cast<std::size_t>(i - 1))));
    const double sigMax = FattoreKv(o.Kv) * FattoreKa(o.Ka) * FattoreKd(o.Kd) * FattoreCuF(o.Cu) *
                          (c.SigFA * FattoreHankinson(c.SigTNA, c.SigTLA, o.af));
    return Singola(sigE, sigMax);
}

TRisultatiVerifiche TSezioneLegno::VerificaSforzoNormale(double N) const
{
    const auto& o = Opzioni;
    const auto& c = ClasseQualita;
    const double sigE = std::fabs(N) / (A() * (1 - o.deltaA));
    double sigMax = 0;
    if (N > 0) {
        // In tension the Cu factor slides from one table to the other with the grain angle. At 30°
        // and Cu 0 it is 1.3 / 3 + 1.15 · 2 / 3 = 1.2. A positive N is tension; zero takes the
        // compression branch, with no stress.
        const double f = o.af / 90.0;
        sigMax = FattoreKv(o.Kv) * FattoreKa(o.Ka) * FattoreKd(o.Kd) *
                 (f * FattoreCuC(o.Cu) + (1 - f) * FattoreCuF(o.Cu)) * Sig(c.SigTLA, c.SigTNA);
    } else {
        sigMax = FattoreKa(o.Ka) * FattoreKd(o.Kd) * FattoreCuC(o.Cu) * Sig(c.SigCLA, c.SigCNA);
    }
    return Singola(sigE, sigMax);
}

TRisultatiVerifiche TSezioneLegno::VerificaTaglio(double T, TDirection i) const
{
    const auto& o = Opzioni;
    const auto& c = ClasseQualita;
    // A shear force in one direction goes with the bending properties of the other, hence the
    // swapped index.
    const TDirection j = i == 1 ? 2 : 1;
    const double sigE = std::fabs(T) * ChiQ(j) / (J(j) * (1 - o.deltaA));
    const double sigMax = FattoreKa(o.Ka) * FattoreKd(o.Kd) * FattoreCuC(o.Cu) * Sig(c.TauNA, c.TauLA);
    return Singola(sigE, sigMax);
}

TRisultatiVerifiche TSezioneLegno::VerificaTorsione(double Mt) const
{
    const auto& o = Opzioni;
    const double sigE = std::fabs(Mt) / (Wt() * (1 - o.deltaWt));
    const double sigMax = FattoreKa(o.Ka) * FattoreKd(o.Kd) * FattoreCuC(o.Cu) * ClasseQualita.TauTA;
    return Singola(sigE, sigMax);
}

TRisultatiVerifiche TSezioneLegno::VerificaSvergolamento(double M, TDirection i) const
{
    const auto& o = Opzioni;
    const auto& c = ClasseQualita;
    // With dWStbFlag off, the check uses the full modulus and drops Kv, so deltaW and Kv count
    // together or not at all.
    const double g = o.dWStbFlag ? 1.0 : 0.0;
    const double kv = o.dWStbFlag ? FattoreKv(o.Kv) : 1.0;
    // For direction 2 the section is turned on its side: the width acts as depth and the depth as
    // width.
    const double b = i == 1 ? FB : FH, h = i == 1 ? FH : FB;
    const double sigE = std::fabs(M) / (W(i) * (1 - o.deltaW.at(static_cast<std::size_t>(i - 1)) * g));
    const double sigMax = CoeffSvergolamento(b, h, BetaT() * L()) * kv * FattoreKa(o.Ka) * FattoreKd(o.Kd) *
                          FattoreCuF(o.Cu) * (c.SigFA * FattoreHankinson(c.SigTNA, c.SigTLA, o.af));
    return Singola(sigE, sigMax);
}

// lambda is the root of the bending strength over the critical stress. kE lowers both E and G but
// stands under a root, so it acts once on D. A lambda of 1 gives 1.56 - 0.75 = 0.81; at 1.4 both
// branches give 0.51. When D is 0, lambda is Infinito and the coefficient drops to 0.
double TSezioneLegno::CoeffSvergolamentoEC5(double b, double h, double l) const
{
    const auto& c = ClasseQualita;
    const double kE = FattoreKE(Opzioni.Ka);
    const double D =
        PiLegno * b * b * std::sqrt(kE * FattoreHankinson(c.EN, c.E, Opzioni.af) * c.E * kE * c.G);
    const double lambda =
        D == 0 ? Infinito : std::sqrt(2 * l * h * FattoreHankinson(c.SigTNA, c.SigTLA, Opzioni.af) * c.SigFA / D);
    if (lambda < 0.75)
        return 1.0;
    if (lambda <= 1.4)
        return 1.56 - 0.75 * lambda;
    return 1.0 / (lambda * lambda);
}

TRisultatiVerifiche TSezioneLegno::VerificaSvergolamento1(double M, TDirection i) const
{
    const auto& o = Opzioni;
    const auto& c = ClasseQualita;
    const double g = o.dWStbFlag ? 1.0 : 0.0;
    const double kv = o.dWStbFlag ? FattoreKv(o.Kv) : 1.0;
    const double b = i == 1 ? FB : FH, h = i == 1 ? FH : FB;
    const double sigE = std::fabs(M) / (W(i) * (1 - o.deltaW.at(static_cast<std::size_t>(i - 1)) * g));
    // Differs from VerificaSvergolamento in taking the lower of the compression and tension angle
    // factors, besides the other coefficient and the 1.1.
    const double fh = std::min(FattoreHankinson(c.SigCNA, c.SigCLA, o.af), FattoreHankinson(c.SigTNA, c.SigTLA, o.af));
    const double sigMax = CoeffSvergolamentoEC5(b, h, BetaT() * L()) * kv * FattoreKa(o.Ka) * FattoreKd(o.Kd) * 1.1 *
                          FattoreCuF(o.Cu) * c.SigFA * fh;
    return Singola(sigE, sigMax);
}

TRisultatiVerifiche TSezioneLegno::VerificaStabilitaCompres(double N, TDirection i) const
{
    const auto& o = Opzioni;
    const auto& c = ClasseQualita;
    const double g = o.dWStbFlag ? 1.0 : 0.0;
    // The sign is kept: tension gives a negative stress, which passes against a non-negative
    // allowable. The results table then shows that negative value.
    const double sigE = -N / (A() * (1 - o.deltaA * g));
    const double r = R(i);
    // A zero radius counts as infinitely slender, which brings the reduction to 0 instead of
    // dividing by zero.
    const double lambda = r > 0 ? BetaEl(i) * L() / r : Infinito;
    const double sigMax =
        CoeffRiduzioneCarico(lambda) * FattoreKa(o.Ka) * FattoreKd(o.Kd) * FattoreCuC(o.Cu) * Sig(c.SigCLA, c.SigCNA);
    return Singola(sigE, sigMax);
}

// Adds the two ratios linearly: 0.4 from the axial force and 0.5 from bending give 0.9, which
// passes. If one of them is undefined the whole check fails.
TRisultatiVerifiche TSezioneLegno::VerificaSforzoNormaleEccentrico(double N, double M, TDirection i) const
{
    bool def = true;
    const double rN = Rapporto(VerificaSforzoNormale(N), def);
    const double rM = Rapporto(VerificaFlessione(M, i), def);
    return Combinata(rN + rM, def);
}

TRisultatiVerifiche TSezioneLegno::VerificaTaglioTorsione(double T, double Mt, TDirection i) const
{
    bool def = true;
    const double rT = Rapporto(VerificaTaglio(T, i), def);
    const double rt = Rapporto(VerificaTorsione(Mt), def);
    // The shear ratio is squared and the torsion one is not: 0.6 and 0.5 give 0.36 + 0.5 = 0.86,
    // which passes although their plain sum is 1.1.
    return Combinata(rT * rT + rt, def);
}

TRisultatiVerifiche TSezioneLegno::VerificaStabilitaPresFles(double N, double M, TDirection i) const
{
    const auto& c = ClasseQualita;
    const TDirection j = 3 - i;
    const double l = L();
    const double eTeta = c.E * FattoreHankinson(c.EN, c.E, Opzioni.af) * FattoreKE(Opzioni.Ka);
    // A deflection the user gave is taken as it is; otherwise the one of
    // the moment now acting, computed afresh at every check (kept, it
    // would stand for another moment once the forces change).
    double f = Opzioni.fM.at(static_cast<std::size_t>(i - 1));
    bool freccia = true;
    if (f <= 0) {
        const double den = 8 * J(i) * eTeta;
        freccia = den != 0;
        f = freccia ? std::fabs(M) * l * l / den : Infinito;
    }
    const double r = R(j);
    const double lambda = r > 0 ? BetaEl(j) * l / r : Infinito;
    // The eccentricity has a fixed part, a three-hundredth of the length (3.33 for 1000), so the
    // axial force adds some bending even when M is zero.
    const double e = l / 300.0 + f;
    const double sigmaE = PiLegno * PiLegno * 0.8 * eTeta / (lambda * lambda);
    const auto rn = VerificaSforzoNormale(N);
    // Both terms are absolute, so the eccentric axial force adds to the moment whatever the signs.
    const auto rm = VerificaSvergolamento(std::fabs(M) + std::fabs(N * e), i);
    // A deflection that could not be computed does no harm without an axial force, because N · e
    // is then zero.
    bool def = freccia || N == 0;
    const double rN = Rapporto(rn, def);
    const double rM = Rapporto(rm, def);
    bool dA = false;
    const double a = RapportoSicuro(sigmaE - 2 * rn.SigE, sigmaE, dA);
    def = def && dA;
    return Combinata(rN / 1.1 + rM * a, def);
}

namespace {

// Design value of a characteristic one: KMod f_k / γM.
double Progetto(double fk, const TOpzioni& o, const TDatiClasseQualita_EC5& c)
{
    // Written as a negated test so that it catches NaN as well as zero. It stops the division
    // below when no class has been assigned. For example KMod 0.8, 280 and 1.45 give 154.5.
    if (!(c.coefSic > 0))
        throw vantor::EMovra("Classe del legno lamellare senza valori caratteristici: assegnare una classe EN 14080");
    return o.KMod * fk / c.coefSic;
}

} // namespace

TRisultatiVerifiche TSezioneLegno::VerificaFlessioneEC5(double M, TDirection i) const
{
    const double h = i == 1 ? FH : FB;
    // EN 1995-1-1 3.3(3): depth in mm below 600.
    const double hmm = 10 * h;
    // Shallow beams gain strength: 300 mm gives 2^0.1 = 1.07. The cap of 1.1 is reached at about
    // 231 mm, and from 600 mm up there is no gain. Section sizes are in cm, hence the factor 10
    // above.
    const double kh = hmm < 600 ? std::min(std::pow(600.0 / hmm, 0.1), 1.1) : 1.0;
    return Singola(std::fabs(M) / W(i), kh * Progetto(ClasseQualita_EC5.fmk, Opzioni, ClasseQualita_EC5));
}

TRisultatiVerifiche TSezioneLegno::VerificaTaglioEC5(double V, TDirection i) const
{
    // The effective width of a cracked member: kcr = 0.67 (EN 1995-1-1
    // 6.1.7(2), NTC 2018 §4.4.8.1.9).
    constexpr double kcr = 0.67;
    const TDirection j = i == 1 ? 2 : 1;
    // Dividing by kcr raises the stress by about half (1 / 0.67 = 1.49).
    const double tau = std::fabs(V) * ChiQ(j) / (J(j) * kcr);
    return Singola(tau, Progetto(ClasseQualita_EC5.fvk, Opzioni, ClasseQualita_EC5));
}

double TSezioneLegno::CoeffKcEC5(TDirection i) const
{
    const auto& c = ClasseQualita_EC5;
    const double r = R(i);
    // A missing radius or modulus gives 0, so the allowable is zero and any compression fails.
    if (!(r > 0) || !(c.E005_SL > 0))
        return 0.0;
    const double lambda = BetaEl(i) * L() / r;
    const double lrel = lambda / PiLegno * std::sqrt(c.fc0k / c.E005_SL);
    constexpr double betaC = 0.1; // glued-laminated (EN 1995-1-1 6.3.2(3), eq. 6.29)
    // For λrel = 1, k is 0.5 · (1 + 0.07 + 1) = 1.035 and the result 1 / (1.035 + 0.267) = 0.77.
    // Above 0.3 the root below is real, since k - λrel = (1 - λrel)² / 2 + 0.05 · (λrel - 0.3) is
    // positive.
    const double k = 0.5 * (1 + betaC * (lrel - 0.3) + lrel * lrel);
    // Up to λrel 0.3 no reduction (6.3.2(2)).
    return lrel <= 0.3 ? 1.0 : 1.0 / (k + std::sqrt(k * k - lrel * lrel));
}

TRisultatiVerifiche TSezioneLegno::VerificaStabilitaCompresEC5(double N, TDirection i) const
{
    // Tension is clipped to zero stress here, unlike in VerificaStabilitaCompres. The design
    // strength is still worked out, so a section without a class throws even in tension.
    const double sig = std::max(-N, 0.0) / A();
    return Singola(sig, CoeffKcEC5(i) * Progetto(ClasseQualita_EC5.fc0k, Opzioni, ClasseQualita_EC5));
}

// ---------------------------------------------------------------------------
// Rectangle and double tee.

void TSezRect::ImpostaSezione()
{
    // The base part resets class, options and marks but leaves the sizes alone; these are set
    // here, in cm.
    TSezioneLegno::ImpostaSezione();
    FH = 60;
    FB = 30;
}

void TSezRect::Reimposta()
{
    TSezioneLegno::Reimposta();
    FH = 60;
    FB = 30;
}

double TSezRect::CalcolaA() const { return FB * FH; }
double TSezRect::CalcolaJ1() const { return FB * FH * FH * FH / 12; }
double TSezRect::CalcolaJ2() const { return FH * FB * FB * FB / 12; }
double TSezRect::CalcolaW1() const { return CalcolaJ1() / (FH / 2); }
double TSezRect::CalcolaW2() const { return CalcolaJ2() / (FB / 2); }
// Static moment of the half section over its width: (B · H/2 · H/4) / B = H² / 8. In
// VerificaTaglio this gives the usual 1.5 · T / A: for 30 x 60, 450 / 540000 equals 1.5 / 1800.
double TSezRect::CalcolaChiQ1() const { return FH * FH / 8; }
double TSezRect::CalcolaChiQ2() const { return FB * FB / 8; }
double TSezRect::CalcolaWt() const
{
    // Sorting the sides makes the result the same for a section on edge or laid flat. For 30 x 60
    // it is 54000 / (3 + 2.6 / 2.45), about 13300 cm³.
    const double m = std::min(FB, FH), M = std::max(FB, FH);
    return m * m * M / (3 + 2.6 / (M / m + 0.45));
}

void TSezDblT::ImpostaSezione()
{
    TSezioneLegno::ImpostaSezione();
    FH = 60;
    FB = 30;
    Fh1 = 20;
    Fb1 = 5;
}

void TSezDblT::Reimposta()
{
    TSezioneLegno::Reimposta();
    FH = 60;
    FB = 30;
    Fh1 = 20;
    Fb1 = 5;
}

void TSezDblT::Seth1(double v)
{
    ControllaDimensione(v, "h1");
    // The two flanges must leave some web between them: with H = 60, h1 has to stay below 30.
    if (2 * v >= FH)
        throw vantor::EMovra("Spessore delle ali della sezione a doppio T non valido: le due ali superano l'altezza");
    if (CambiaValore(Fh1, v))
        Segna(TSetVer::Tutte());
}

void TSezDblT::Setb1(double v)
{
    ControllaDimensione(v, "b1");
    // b1 equal to B is accepted, and the formulas below then give the values of a full rectangle
    // for area and J1.
    if (v > FB)
        throw vantor::EMovra("Spessore dell'anima della sezione a doppio T non valido: supera la larghezza delle ali");
    if (CambiaValore(Fb1, v))
        Segna(TSetVer::Tutte());
}

double TSezDblT::CalcolaA() const
{
    // Clear height of the web. The area is the full rectangle less the two side recesses: with the
    // starting sizes a = 20 and 1800 - 20 · 25 = 1300 cm².
    const double a = FH - 2 * Fh1;
    return FB * FH - a * (FB - Fb1);
}
double TSezDblT::CalcolaJ1() const
{
    const double a = FH - 2 * Fh1;
    return FB * FH * FH * FH / 12 - a * a * a * (FB - Fb1) / 12;
}
double TSezDblT::CalcolaJ2() const
{
    const double a = FH - 2 * Fh1;
    return 2 * Fh1 * FB * FB * FB / 12 + a * Fb1 * Fb1 * Fb1 / 12;
}
double TSezDblT::CalcolaW1() const { return CalcolaJ1() / (FH / 2); }
double TSezDblT::CalcolaW2() const { return CalcolaJ2() / (FB / 2); }
double TSezDblT::CalcolaChiQ1() const
{
    const double a = FH - 2 * Fh1;
    // Static moment of half the section divided by the web thickness, so a thin web raises the
    // shear stress sharply: the starting sizes give 98000 / 40 = 2450, against 450 for the full
    // rectangle.
    return (FB * FH * FH - a * a * (FB - Fb1)) / (8 * Fb1);
}
// Counts the flanges alone: their static moment 2 · h1 · B² / 8 over their joint width 2 · h1
// leaves B² / 8.
double TSezDblT::CalcolaChiQ2() const { return FB * FB / 8; }
double TSezDblT::CalcolaWt() const
{
    // Sums the two flanges as separate rectangles and leaves out the web. With the starting sizes
    // it is 24000 / 4.333, about 5540 cm³.
    const double m = std::min(Fh1, FB), M = std::max(Fh1, FB);
    return 2 * m * m * M / (3 + 2.6 / (M / m + 0.45));
}

// Equals 1 when the web is as wide as the flanges and drops as it thins. For the starting sizes it
// is 0.58 + 0.42 · 0.444 = 0.767.
double TSezDblT::CoeffFlessioneDoppioT() const { return 0.58 + 0.42 * (Fb1 / FB + (1 - Fb1 / FB) * Fh1 / FH); }

TRisultatiVerifiche TSezDblT::VerificaFlessione(double M, TDirection i) const
{
    // The reduction goes on the moment instead of the allowable: the ratio is the same, but the
    // SigE stored is the raised one.
    return TSezioneLegno::VerificaFlessione(i == 1 ? M / CoeffFlessioneDoppioT() : M, i);
}

// ---------------------------------------------------------------------------
// Beam.

TTraveLegnoLamellare::TTraveLegnoLamellare() : sezione_(std::make_unique<TSezRect>(this))
{
    for (auto& r : Risultati)
        r = {0, 0, 0, true, false};
    sezione_->UndefinedVer = TSetVer::Tutte();
}

TTraveLegnoLamellare::~TTraveLegnoLamellare() = default;

void TTraveLegnoLamellare::SetNormativa(TNormativaLegno n)
{
    if (CambiaValore(FNormativa, n))
        Segna(TSetVer::Tutte());
}

// The old section is destroyed with its sizes, options and material data, so a reference to it
// must not be kept across this call. Types other than 1 and 2 leave the present section in place.
void TTraveLegnoLamellare::ImpostaTipoSezione(int tipo)
{
    if (tipo == 1)
        sezione_ = std::make_unique<TSezRect>(this);
    else if (tipo == 2)
        sezione_ = std::make_unique<TSezDblT>(this);
}

// The results keep their old numbers; the new section's marks are what tell that they no longer
// hold.
void TTraveLegnoLamellare::Clear()
{
    FNormativa = TNormativaLegno::tcTA_dm96DIN1052;
    Elem.Reimposta();
    Sollecitazioni.Reimposta();
    sezione_ = std::make_unique<TSezRect>(this);
    sezione_->Reimposta();
}

// Written field by field, with zeros as filler, so the layout does not depend on how the compiler
// arranges the structures. DaRecord reads in the same order, and a field added to one must go into
// the other.
std::array<uint8_t, DimRecTrLL> TTraveLegnoLamellare::Record() const
{
    const auto& s = *sezione_;
    const auto* t = dynamic_cast<const TSezDblT*>(&s);
    vantor::TFlussoMemoria f;
    f.ScriviByte(static_cast<uint8_t>(FNormativa));
    f.ScriviByte(t ? 2 : 1);
    f.ScriviZeri(2);
    f.ScriviInteger(s.numMat);
    f.ScriviDouble(s.FH);
    f.ScriviDouble(s.FB);
    // A rectangle writes zeros for flange and web, which keeps the record length the same for both
    // kinds.
    f.ScriviDouble(t ? t->Fh1 : 0.0);
    f.ScriviDouble(t ? t->Fb1 : 0.0);
    f.ScriviByte(s.FClQualita);
    f.ScriviZeri(3);
    const auto& o = s.Opzioni;
    f.ScriviByte(o.Kd);
    f.ScriviByte(o.Ka);
    f.ScriviByte(o.Kv);
    f.ScriviByte(o.af);
    f.ScriviDouble(o.deltaA);
    f.ScriviDouble(o.deltaW[0]);
    f.ScriviDouble(o.deltaW[1]);
    f.ScriviDouble(o.deltaWt);
    f.ScriviBoolean(o.dWStbFlag);
    f.ScriviByte(o.Cu);
    f.ScriviZeri(2);
    f.ScriviInteger(o.g_gq);
    f.ScriviDouble(o.eta);
    f.ScriviDouble(o.fM[0]);
    f.ScriviDouble(o.fM[1]);
    f.ScriviSingle(o.KMod);
    f.ScriviBytes(o.Persi.data(), o.Persi.size());
    f.ScriviDouble(Elem.FL);
    f.ScriviDouble(Elem.FBeta[0]);
    f.ScriviDouble(Elem.FBeta[1]);
    f.ScriviDouble(Elem.FBetaT);
    for (double v : {Sollecitazioni.FMx, Sollecitazioni.FMy, Sollecitazioni.FN, Sollecitazioni.FTx,
                     Sollecitazioni.FTy, Sollecitazioni.FMt})
        f.ScriviDouble(v);
    for (int v = 0; v < NumVerifiche; ++v) {
        const auto& r = Risultati[static_cast<std::size_t>(v)];
        f.ScriviDouble(r.SigE);
        f.ScriviDouble(r.SigMax);
        f.ScriviDouble(r.SigE_SigMax);
        // The out-of-date flag comes from the section's set, not from the flag held in the result
        // itself.
        f.ScriviBoolean(s.UndefinedVer.Contiene(static_cast<Verifiche>(v)));
        f.ScriviBoolean(r.OK);
        f.ScriviZeri(2);
    }
    std::array<uint8_t, DimRecTrLL> out{};
    // Tested before the copy, which takes exactly DimRecTrLL bytes and would otherwise read past
    // the end of a shorter stream.
    if (f.Dati().size() != DimRecTrLL)
        throw vantor::EMovra("Record della trave lamellare di " + std::to_string(f.Dati().size()) + " byte invece di " +
                             std::to_string(DimRecTrLL));
    std::memcpy(out.data(), f.Dati().data(), DimRecTrLL);
    return out;
}

void TTraveLegnoLamellare::DaRecord(const std::array<uint8_t, DimRecTrLL>& rec)
{
    vantor::TFlussoMemoria f(std::vector<uint8_t>(rec.begin(), rec.end()));
    const uint8_t norma = f.LeggiByte();
    if (norma > static_cast<uint8_t>(TNormativaLegno::tcSL_opcm3274))
        throw vantor::EMovra("File della trave lamellare non valido: normativa " + std::to_string(norma) +
                             " sconosciuta. Trave non caricata.");
    const uint8_t tipo = f.LeggiByte();
    f.LeggiByte();
    f.LeggiByte();
    // Everything read and checked first: a damaged file changes nothing.
    std::unique_ptr<TSezioneLegno> s;
    // A type byte that is neither 1 nor 2 keeps the kind of section the beam has now.
    if (tipo == 2)
        s = std::make_unique<TSezDblT>(this);
    else if (tipo == 1 || dynamic_cast<TSezDblT*>(sezione_.get()) == nullptr)
        s = std::make_unique<TSezRect>(this);
    else
        s = std::make_unique<TSezDblT>(this);
    s->numMat = f.LeggiInteger();
    const double H = f.LeggiDouble(), B = f.LeggiDouble(), h1 = f.LeggiDouble(), b1 = f.LeggiDouble();
    auto* t = dynamic_cast<TSezDblT*>(s.get());
    // Repeats the limits of the size setters, because the fields are written directly below.
    // Flange and web sizes matter for a double tee alone; a rectangle ignores them.
    const bool dimOk = std::isfinite(H) && H > 0 && std::isfinite(B) && B > 0 &&
                       (!t || (std::isfinite(h1) && h1 > 0 && 2 * h1 < H && std::isfinite(b1) && b1 > 0 && b1 <= B));
    if (!dimOk)
        throw vantor::EMovra("File della trave lamellare non valido: dimensioni della sezione non ammesse. Trave non "
                             "caricata.");
    s->FH = H;
    s->FB = B;
    if (t) {
        t->Fh1 = h1;
        t->Fb1 = b1;
    }
    s->FClQualita = f.LeggiByte();
    f.LeggiByte();
    f.LeggiByte();
    f.LeggiByte();
    auto& o = s->Opzioni;
    o.Kd = f.LeggiByte();
    o.Ka = f.LeggiByte();
    o.Kv = f.LeggiByte();
    o.af = f.LeggiByte();
    o.deltaA = f.LeggiDouble();
    o.deltaW[0] = f.LeggiDouble();
    o.deltaW[1] = f.LeggiDouble();
    o.deltaWt = f.LeggiDouble();
    o.dWStbFlag = f.LeggiBoolean();
    o.Cu = f.LeggiByte();
    f.LeggiByte();
    f.LeggiByte();
    o.g_gq = f.LeggiInteger();
    o.eta = f.LeggiDouble();
    o.fM[0] = f.LeggiDouble();
    o.fM[1] = f.LeggiDouble();
    o.KMod = f.LeggiSingle();
    f.LeggiBytes(o.Persi.data(), o.Persi.size());
    // The limits are the last index of each factor table and the highest quality class.
    if (o.Kd > 2 || o.Ka > 2 || o.Kv > 3 || o.Cu > 7 || s->FClQualita > 2)
        throw vantor::EMovra("File della trave lamellare non valido: coefficienti fuori tabella. Trave non caricata.");
    std::array<double, 4> el{};
    for (auto& v : el)
        v = f.LeggiDouble();
    std::array<double, 6> so{};
    for (auto& v : so)
        v = f.LeggiDouble();
    tVer ris{};
    TSetVer und;
    for (int v = 0; v < NumVerifiche; ++v) {
        auto& r = ris[static_cast<std::size_t>(v)];
        r.SigE = f.LeggiDouble();
        r.SigMax = f.LeggiDouble();
        r.SigE_SigMax = f.LeggiDouble();
        r.Undefined = f.LeggiBoolean();
        r.OK = f.LeggiBoolean();
        f.LeggiByte();
        f.LeggiByte();
        if (r.Undefined)
            und.Aggiungi(static_cast<Verifiche>(v));
    }
    // Nothing below goes through the setters, which would mark checks as out of date: the marks
    // come back as they were saved.
    s->UndefinedVer = und;
    FNormativa = static_cast<TNormativaLegno>(norma);
    sezione_ = std::move(s);
    Elem.FL = el[0];
    Elem.FBeta = {el[1], el[2]};
    Elem.FBetaT = el[3];
    Sollecitazioni.FMx = so[0], Sollecitazioni.FMy = so[1], Sollecitazioni.FN = so[2];
    Sollecitazioni.FTx = so[3], Sollecitazioni.FTy = so[4], Sollecitazioni.FMt = so[5];
    Risultati = ris;
}

void TTraveLegnoLamellare::Save(const std::filesystem::path& fname) const
{
    const auto rec = Record();
    vantor::TFlussoMemoria f(std::vector<uint8_t>(rec.begin(), rec.end()));
    f.SalvaSuFile(fname);
}

void TTraveLegnoLamellare::Load(const std::filesystem::path& fname)
{
    vantor::TFlussoMemoria f;
    f.CaricaDaFile(fname);
    // A longer file is accepted and its tail ignored; a shorter one is refused before the copy
    // could read past its end.
    if (f.Dati().size() < DimRecTrLL)
        throw vantor::EMovra("File della trave lamellare \"" + fname.filename().string() + "\" troncato (" +
                             std::to_string(f.Dati().size()) + " byte invece di " + std::to_string(DimRecTrLL) +
                             "). Trave non caricata.");
    std::array<uint8_t, DimRecTrLL> rec{};
    std::memcpy(rec.data(), f.Dati().data(), DimRecTrLL);
    DaRecord(rec);
}

void TTraveLegnoLamellare::LeggeDatiMateriali(uint8_t classe, const TDatiClasseQualita& din1052,
                                              const TDatiClasseQualita& cb71, const TDatiClasseQualita_EC5& ec5)
{
    auto& s = *sezione_;
    // The caller's numbering differs from the section's: 0 becomes 1, 1 becomes 2, and any other
    // value becomes 0.
    s.SetClQualita(classe == 0 ? 1 : classe == 1 ? 2 : 0);
    // Under any other code ClasseQualita keeps its former values, while the EC5 data are replaced
    // in all cases.
    if (FNormativa == TNormativaLegno::tcTA_dm96DIN1052)
        s.ClasseQualita = din1052;
    else if (FNormativa == TNormativaLegno::tcTA_dm96ReglesCB71)
        s.ClasseQualita = cb71;
    s.ClasseQualita_EC5 = ec5;
}

void TTraveLegnoLamellare::EseguiVerifiche()
{
    auto& s = *sezione_;
    const auto& f = Sollecitazioni;
    auto& r = Risultati;
    r[MxVer] = s.VerificaFlessione(f.Mx(), 1);
    r[MyVer] = s.VerificaFlessione(f.My(), 2);
    r[NVer] = s.VerificaSforzoNormale(f.N());
    r[NxVer] = s.VerificaSforzoNormaleEccentrico(f.N(), f.Mx(), 1);
    r[NyVer] = s.VerificaSforzoNormaleEccentrico(f.N(), f.My(), 2);
    r[TxVer] = s.VerificaTaglio(f.Tx(), 1);
    r[TyVer] = s.VerificaTaglio(f.Ty(), 2);
    r[MtVer] = s.VerificaTorsione(f.Mt());
    r[MtxVer] = s.VerificaTaglioTorsione(f.Tx(), f.Mt(), 1);
    r[MtyVer] = s.VerificaTaglioTorsione(f.Ty(), f.Mt(), 2);
    r[SvxVer] = s.VerificaSvergolamento(f.Mx(), 1);
    r[SvyVer] = s.VerificaSvergolamento(f.My(), 2);
    r[Svx1Ver] = s.VerificaSvergolamento1(f.Mx(), 1);
    r[Svy1Ver] = s.VerificaSvergolamento1(f.My(), 2);
    r[ScxVer] = s.VerificaStabilitaCompres(f.N(), 1);
    r[ScyVer] = s.VerificaStabilitaCompres(f.N(), 2);
    r[SfxVer] = s.VerificaStabilitaPresFles(f.N(), f.Mx(), 1);
    r[SfyVer] = s.VerificaStabilitaPresFles(f.N(), f.My(), 2);
    // Cleared last: if a check throws, for instance on an option outside its table, the marks stay
    // and the half-filled table does not pass as current.
    s.UndefinedVer = {};
}

// One beam shared by all callers, built at the first call; a change made through the reference is
// seen by the others.
TTraveLegnoLamellare& TraveLegnoLamellare()
{
    static TTraveLegnoLamellare trave;
    return trave;
}

} // namespace glulam
