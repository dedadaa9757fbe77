/*
 * Checks a timber-concrete composite floor span by span, on a concrete slab joined to timber beams
 * by connectors that slip. CampateLegnoCls gathers the strip's members into spans with their
 * extreme moments, shear and deflections, and VerificaLegnoClsTempo turns these into stresses and
 * safety factors for one beam by the gamma method. VerificaSolaioLegnoCls runs that check twice,
 * short-term and long-term, sets the outcome code and stores both results as byte records.
 * LeggiRisultatiLegnoCls reads the records back at the same offsets, so writer and reader must
 * change together. A figure that is no finite number is carried along on purpose until it makes
 * its check fail with factor 0.
 */
#include "modules/pendrel/Pdl_LegnoCls.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>

#include "modules/pendrel/Pdl_SezioniFEM.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"

namespace pendrel {

namespace {

// A resistance over an action, at most 1000; no action keeps 1000. A
// resistance or an action that is no finite number is a failed check, 0:
// it compared as no action (1000, a pass) before.
float FsLegnoCls(double R, double E)
{
    if (!std::isfinite(R) || !std::isfinite(E))
        return 0.0f;
    // Signs are dropped, so a compression and a tension of equal size give the same factor. A
    // resistance of 2.4 against an action of −1.6 returns 1.5.
    if (!(std::fabs(E) > 1e-9))
        return 1000.0f;
    return static_cast<float>(std::min(std::fabs(R) / std::fabs(E), 1000.0));
}
// The limit itself passes: 1.0 is accepted. A NaN compares false and so fails.
bool PassaLegnoCls(float fs) { return fs >= 1.0f; }

// A prop counts like a free end, because it no longer holds the floor in service: members that
// meet at a prop belong to one span.
bool SenzaAppoggioInEsercizio(Tpdl_VincE v) { return v == Tpdl_VincE::VE_Libero || v == Tpdl_VincE::VE_Puntello; }

// The two parts of the section with their stiffnesses.
struct TParti {
    // Suffix 1 is the slab and 2 the timber beam, with t the sheet lying between them.
    // PartiSezione fills the struct by position, so the order of these fields matters.
    double b1, h1, b2, h2, t;
    double E1, E2;
    double EA1() const { return E1 * b1 * h1; }
    double EA2() const { return E2 * b2 * h2; }
    double EJ1() const { return E1 * b1 * h1 * h1 * h1 / 12; }
    double EJ2() const { return E2 * b2 * h2 * h2 * h2 / 12; }
    // Distance between the two centroids: a slab of 50 on a beam of 200 with a sheet of 20 gives
    // 125 + 20 = 145.
    double a() const { return (h1 + h2) / 2 + t; }
};
// g1 is the share of composite action the joint delivers, from 0 to 1; a1 and a2 are the distances
// of the slab's and the beam's centroid from the common neutral axis.
struct TGamma {
    double g1 = 0, a1 = 0, a2 = 0, EJ = 0;
};
// EN 1995-1-1 B.2, B.5, B.6 with γ2 = 1.
TGamma MetodoGammaLegnoCls(const TParti& p, double K, double sef, double L)
{
    TGamma g;
    const double pi2 = std::numbers::pi * std::numbers::pi;
    // Without slip stiffness or length γ1 is 0: then a2 is 0 too and EJ falls back to EJ1 + EJ2,
    // two parts bending side by side.
    g.g1 = K > 0 && L > 0 ? 1 / (1 + pi2 * p.EA1() * sef / (K * L * L)) : 0.0;
    const double den = g.g1 * p.EA1() + p.EA2();
    // The stiffer part draws the neutral axis towards itself. With γ1 = 0.5, EA1 twice EA2 and a =
    // 145, the weighted stiffnesses are equal, so a2 and a1 are both 72.5.
    g.a2 = den > 0 ? g.g1 * p.EA1() * p.a() / den : 0.0;
    g.a1 = p.a() - g.a2;
    g.EJ = p.EJ1() + p.EJ2() + g.g1 * p.EA1() * g.a1 * g.a1 + p.EA2() * g.a2 * g.a2;
    return g;
}

// The section of one module, a single beam with its strip of slab. The check therefore divides the
// strip's forces by the number of beams before using it.
TParti PartiSezione(const Tpdl_DatiInput_ProgTCont& in, double E1, double E2)
{
    const auto& s = in.Solaio;
    return {s.LarghezzaModulo(), s.SpessoreSoletta(), s.LarghezzaAlleggerimento(), s.AltezzaNervatura(),
            s.SpessoreLamiera(), E1, E2};
}

int ClasseServizioLegno(const Tpdl_DatiInput_ProgTCont& in)
{
    // A class outside 1 to 3 is taken as 1, which also keeps the table index classe − 1 within its
    // three entries.
    const int c = in.DatiGen.ClasseServizio();
    return c >= 1 && c <= 3 ? c : 1;
}

// The span result's 54 values: integers at 0, 1, 37, 42, 47; the pass byte
// at 212.
constexpr std::size_t OffOk = 212;
// Byte 148: two integers (8 bytes) and 35 floats (140 bytes) come before it. Three deflection
// records of 20 bytes follow up to 208, where the span's least factor sits, then the pass byte.
constexpr std::size_t OffFrecce = 37 * 4;

} // namespace

// Embedment strength for predrilled holes, in N/mm² with the density in kg/m³ and d in mm. For
// rhok 350 and d 10 it is 0.082 · 0.9 · 350 = 25.8.
double ResistenzaRifollamento(double rhok, double d) { return 0.082 * (1 - 0.01 * d) * rhok; }

// The least of three failure modes of a fastener under a thick steel plate: timber crushing, one
// plastic hinge, two plastic hinges. Results are in N. The diameter must be positive, since it
// divides under the root.
double ResistenzaConnettorePiastraSpessa(double fh0k, double t1, double Myk, double FaxRk, double d)
{
    const double c = fh0k * t1 * d;
    const double jd = t1 > 0 && fh0k > 0 ? fh0k * t1 * d * (std::sqrt(2 + 4 * Myk / (fh0k * d * t1 * t1)) - 1) : 0.0;
    const double je = 2.3 * std::sqrt(std::max(0.0, Myk * fh0k * d));
    const double fune = std::max(0.0, FaxRk / 4);
    // The rope effect, a quarter of the withdrawal capacity, may at most double the mode it helps:
    // with fune 1000 and je 800 only 800 is added. Pure crushing gets none of it.
    return std::min({c, jd + std::min(fune, jd), je + std::min(fune, je)});
}

// The factor 2 is the Eurocode 5 rule for timber joined to concrete, which doubles the
// timber-to-timber slip modulus. For rhom 400 and d 10: 2 · 8000 · 10 / 23 = 6957 N/mm.
double KserConnettoreLegnoCls(double rhom, double d) { return 2 * std::pow(std::max(0.0, rhom), 1.5) * d / 23; }

// Splits the strip at the nodes that hold in service and returns the spans in strip order. The
// list is empty when no such node is found, and the caller has to handle that.
std::vector<TCampataLegnoCls> CampateLegnoCls(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv)
{
    std::vector<TCampataLegnoCls> c;
    const std::size_t n = in.Aste.size();
    std::size_t inizio = 0;
    // Closes the span running from `inizio` to member `fine`, then moves `inizio` past it. Calls
    // must therefore go along the strip in order, with `fine` not before `inizio`.
    auto chiudi = [&](std::size_t fine) {
        TCampataLegnoCls k;
        k.AstaIn = static_cast<int>(inizio);
        k.AstaFin = static_cast<int>(fine);
        const auto& a0 = in.Aste[inizio];
        const auto& a1 = in.Aste[fine];
        for (std::size_t i = inizio; i <= fine; ++i)
            k.L += in.Aste[i].L;
        // The length runs between the middles of the outer supports as far as their widths reach:
        // members of 2000 and 2500 with end widths 200 and 300 give 4500 − 250 = 4250.
        k.L -= static_cast<float>(a0.LargIni + a1.LargFin) / 2;
        // An end held only horizontally makes the span a cantilever, although the same node does
        // close a span in the loop below.
        auto libero = [](Tpdl_VincE v) { return SenzaAppoggioInEsercizio(v) || v == Tpdl_VincE::VE_SoloOrizzontale; };
        k.Sbalzo = libero(a0.VincIni) || libero(a1.VincFin);
        // The extremes start from the first point read, not from 0, so that a span with hogging
        // everywhere keeps a negative MdPos and is not given a false zero.
        bool primo = true;
        // A force or displacement that is no finite number drops out of a
        // max or a comparison: kept as such, so that the checks reading it fail.
        bool momentoNonNumerico = false, taglioNonNumerico = false;
        std::array<bool, 3> frecciaNonNumerica{};
        for (std::size_t i = inizio; i <= fine; ++i) {
            // A member with no entry among the design forces gets a value-initialised set, which
            // avoids reading past the end of the list.
            const auto& slu = i < provv.Dati_P_TCont.size() ? provv.Dati_P_TCont[i].Soll_SLU_Mod : TPuntiSoll{};
            for (const auto& punto : slu)
                for (const auto& e : punto) {
                    momentoNonNumerico = momentoNonNumerico || !std::isfinite(e[2]);
                    taglioNonNumerico = taglioNonNumerico || !std::isfinite(e[1]);
                    if (primo) {
                        k.MdPos = k.MdNeg = e[2];
                        k.Tmax = std::fabs(e[1]);
                        primo = false;
                    }
                    k.MdPos = std::max(k.MdPos, e[2]);
                    k.MdNeg = std::min(k.MdNeg, e[2]);
                    k.Tmax = std::max(k.Tmax, std::fabs(e[1]));
                }
            const auto& a = in.Aste[i];
            const TPuntiDef* def[3] = {&a.DefRara, &a.DefFrequente, &a.DefQuasiPerm};
            for (std::size_t f = 0; f < 3; ++f)
                for (std::size_t p = 0; p < NumPuntiVerifica; ++p) {
                    // The first point that is no number fixes the reported section, counted from
                    // 1: a bad value at index 4 gives section 5, and later points no longer move
                    // it.
                    if (!std::isfinite((*def[f])[p]) && !frecciaNonNumerica[f]) {
                        frecciaNonNumerica[f] = true;
                        k.Sezione[f] = static_cast<int32_t>(p) + 1;
                    }
                    // The factor 10 brings the deflection to the unit of the span length, against
                    // which the limit is set. On equal values the first point stays.
                    if (!frecciaNonNumerica[f] && std::fabs(10 * (*def[f])[p]) > k.FrecciaMax[f]) {
                        k.FrecciaMax[f] = std::fabs(10 * (*def[f])[p]);
                        k.Sezione[f] = static_cast<int32_t>(p) + 1;
                    }
                }
        }
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Written only after the loops, since a later comparison could replace a NaN. Moment and
        // shear are marked apart, so a bad moment leaves the shear still checkable.
        if (momentoNonNumerico)
            k.MdPos = k.MdNeg = nan;
        if (taglioNonNumerico)
            k.Tmax = nan;
        for (std::size_t f = 0; f < 3; ++f)
            if (frecciaNonNumerica[f])
                k.FrecciaMax[f] = nan;
        c.push_back(k);
        inizio = fine + 1;
    };
    // With end nodes prop, support, prop, support, members 0–1 form the first span and 2–3 the
    // second.
    for (std::size_t i = 0; i < n; ++i)
        if (!SenzaAppoggioInEsercizio(in.Aste[i].VincFin))
            chiudi(i);
    // The free members past the last support form a cantilever: also when
    // that support is the strip's first node, the only one (a strip fixed
    // at its start checked no span before, and read as passed).
    if (n > 0 && SenzaAppoggioInEsercizio(in.Aste[n - 1].VincFin) && inizio < n &&
        (!c.empty() || !SenzaAppoggioInEsercizio(in.Aste[0].VincIni)))
        chiudi(n - 1);
    return c;
}

// Returns an empty string when the data suffice, otherwise one message listing what lacks. Each
// test asks for a value above 0, which a NaN does not meet either. The check later divides by
// several of these values.
std::string DatiMancantiLegnoCls(const TGRUFO_Solaio& s, const WdT_MatWood& w, const TMat_Concrete& c)
{
    std::string m;
    auto manca = [&](bool ok, const char* cosa) {
        if (!ok)
            m += (m.empty() ? "" : ", ") + std::string(cosa);
    };
    manca(s.NumModuli() > 0, "numero delle travi");
    manca(s.AltezzaNervatura() > 0 && s.LarghezzaAlleggerimento() > 0, "sezione delle travi");
    manca(s.SpessoreSoletta() > 0 && s.LarghezzaModulo() > 0, "sezione della soletta");
    manca(s.InterasseConnLong() > 0, "interasse dei connettori");
    manca(s.DiamConnettori() > 0, "diametro dei connettori");
    manca(s.DatiConnettori2() > 0, "lunghezza infissa dei connettori");
    manca(w.E0mean() > 0 && w.rhom() > 0 && w.PesoSpecifico() > 0, "modulo e masse volumiche del legno");
    manca(w.fmk() > 0 && w.ft0k() > 0 && w.fvk() > 0, "resistenze del legno");
    manca(c.Ecm() > 0 && c.fck() > 0, "calcestruzzo della soletta");
    return m.empty() ? m : "Solaio composto legno-calcestruzzo: dati mancanti (" + m + ").";
}

// The return type is shared with SenzaDomandaLegnoCls, but here a true flag means that a figure of
// that check is not finite. EJeff is in all four lists, so a bad stiffness spoils every check of
// the span.
TSenzaDomandaLegnoCls NonNumericoLegnoCls(const TRisultatoCampataLegnoCls& e)
{
    auto qualcuno = [](std::initializer_list<float> v) {
        return std::any_of(v.begin(), v.end(), [](float x) { return !std::isfinite(x); });
    };
    TSenzaDomandaLegnoCls r;
    r.Soletta = qualcuno({e.EJeff, e.MPos, e.Sigma1, e.SigmaM1, e.Sigma1c, e.Sigma1t, e.FsCompresso, e.FsTeso});
    r.Flessione = qualcuno({e.EJeff, e.MPos, e.MNeg, e.Sigma2, e.SigmaM2, e.SfruttamentoFlessione, e.FsFlessione});
    r.Taglio = qualcuno({e.EJeff, e.V, e.TauMax, e.SfruttamentoTaglio, e.FsTaglio});
    r.Connettore = qualcuno({e.EJeff, e.V, e.F, e.Rd, e.FsConnettore});
    return r;
}

// A figure still exactly 0 was never given a demand. A span with hogging only, for example, leaves
// the slab's stresses at 0 while the beam's bending has a value.
TSenzaDomandaLegnoCls SenzaDomandaLegnoCls(const TRisultatoCampataLegnoCls& e)
{
    const auto n = NonNumericoLegnoCls(e);
    TSenzaDomandaLegnoCls r;
    r.Soletta = !n.Soletta && e.Sigma1c == 0 && e.Sigma1t == 0;
    r.Flessione = !n.Flessione && e.SfruttamentoFlessione == 0;
    r.Taglio = !n.Taglio && e.TauMax == 0;
    r.Connettore = !n.Connettore && e.F == 0;
    return r;
}

bool SenzaDomandaLegnoCls(const TRisVerLegnoClsTempo& t)
{
    // An empty list returns false: std::all_of alone would answer true and make a floor without
    // spans look like one without demand.
    return !t.Elementi.empty() && std::all_of(t.Elementi.begin(), t.Elementi.end(), [](const auto& e) {
        return SenzaDomandaLegnoCls(e).Tutte();
    });
}

// Fills `r` for one time, `lt` choosing the long-term values. Missing data throw before `r` is
// touched; a reused `r` loses its old spans.
void VerificaLegnoClsTempo(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                           TRisVerLegnoClsTempo& r, bool lt)
{
    if (const auto m = DatiMancantiLegnoCls(in.Solaio, in.Legno, in.Cls); !m.empty())
        throw vantor::EMovra(m);
    const auto& s = in.Solaio;
    const auto& w = in.Legno;
    const auto mat = MaterialiVerifica(in);
    const int classe = ClasseServizioLegno(in);
    r.Elementi.clear();
    r.FsMin = 1000.0f;
    r.Ok = true;
    // The slab's strength as the composite floors take it (0.83 of the
    // cylinder strength over γc); its tensile strength.
    r.fcd1 = static_cast<float>(mat.fcd * 0.83 / 0.85);
    r.fct1 = static_cast<float>(mat.fctd);
    // Creep of the slab is taken as a third of the modulus: 31000 becomes 10333.
    r.E1 = static_cast<float>(lt ? in.Cls.Ecm() / 3.0 : in.Cls.Ecm());
    static constexpr float kdef[3] = {0.6f, 0.8f, 2.0f}, kmod0[3] = {0.8f, 0.8f, 0.65f}, kmodInf[3] = {0.6f, 0.6f, 0.5f};
    r.kdef = kdef[classe - 1];
    r.kmod = lt ? kmodInf[classe - 1] : kmod0[classe - 1];
    const bool lamellare = w.TipoLegno() != 0;
    if (in.DatiGen.Normativa() == 3)
        r.GammaM = lamellare ? 1.25f : 1.3f;
    else
        r.GammaM = lamellare ? 1.45f : 1.5f;
    // For fmk 24 in class 1 with a factor of 1.5, bending strength is 24 · 0.8 / 1.5 = 12.8
    // short-term and 24 · 0.6 / 1.5 = 9.6 long-term.
    r.ft0d = w.ft0k() * r.kmod / r.GammaM;
    r.fmd = w.fmk() * r.kmod / r.GammaM;
    r.fvd = w.fvk() * r.kmod / r.GammaM;
    r.E2 = lt ? w.E0mean() / (1 + r.kdef) : w.E0mean();
    const double d = s.DiamConnettori();
    r.Kser = static_cast<float>(KserConnettoreLegnoCls(w.rhom(), d));
    // The strength checks use two thirds of the service modulus, further reduced by creep in the
    // long term: 6957 gives 4638, and 2899 with kdef 0.6. Deflections below use Kser instead.
    r.Ku = static_cast<float>(2.0 / 3.0 * r.Kser / (lt ? 1 + r.kdef : 1.0f));
    const TParti p = PartiSezione(in, r.E1, r.E2);
    r.EJ1 = static_cast<float>(p.EJ1());
    r.EJ2 = static_cast<float>(p.EJ2());
    r.EA1 = static_cast<float>(p.EA1());
    r.EA2 = static_cast<float>(p.EA2());
    r.EJ0 = r.EJ1 + r.EJ2;
    const double ea0 = p.EA1() + p.EA2() > 0 ? p.EA1() * p.EA2() / (p.EA1() + p.EA2()) : 0.0;
    r.EA0 = static_cast<float>(ea0);
    r.a = static_cast<float>(p.a());
    // Stiffness with no slip at all. Together with EJ0, the sum of the parts without any joint, it
    // bounds what the gamma method can return.
    const double ejInf = p.a() * p.a() * ea0 + p.EJ1() + p.EJ2();
    r.EJinf = static_cast<float>(ejInf);
    const auto& g = in.DatiGen;
    r.VerFrecce = {g.VerDeformRara() != 0, g.VerDeformFrequente() != 0, g.VerDeformQuasiPerm() != 0};
    // The solver's displacements come from the strip's short-term section
    // with Ku (one section for the strip, on the first member's length and
    // the spacing of one connector per row): the printed deflection is
    // scaled from that stiffness to the service stiffness of this time, so
    // that at t = ∞ it carries the creep of slab, beam and joint.
    double ejSolutore = 0;
    {
        TSezioneFEM_Solaio sez;
        const int nTravi = s.NumModuli();
        // The factor 1000 brings the solver's product to the unit of EJ1 and EJ2, and the division
        // leaves the share of one beam, so the two stiffnesses can be compared.
        if (!in.Aste.empty() && nTravi > 0 && CalcolaSezioneSolaioFase2(s, in.Cls, w, sez, in.Aste[0].L))
            ejSolutore = sez.E_Mod * sez.Inerzia * 1000 / nTravi;
    }

    // At least one row and one beam, as both numbers are divisors.
    const double n = std::max<int>(1, s.NumFileConnettori());
    const double N = std::max<int>(1, s.NumModuli());
    const double rhok = w.PesoSpecifico(), l = s.DatiConnettori2();
    const double EJ0 = p.EJ1() + p.EJ2();
    for (const auto& k : CampateLegnoCls(in, provv)) {
        TRisultatoCampataLegnoCls e;
        e.AstaIn = k.AstaIn;
        e.AstaFin = k.AstaFin;
        e.L = k.L;
        e.PassoEstremi = static_cast<float>(s.InterasseConnLong());
        // Connectors are spaced twice as far apart around midspan, where the shear is low; a
        // cantilever keeps the close spacing throughout.
        e.PassoMezzeria = k.Sbalzo ? e.PassoEstremi : 2 * e.PassoEstremi;
        // With 150 at the ends, 300 at midspan and two rows: (112.5 + 75) / 2 = 93.75. On a
        // cantilever the same data give 150 / 2 = 75.
        const double sef = (0.75 * e.PassoEstremi + 0.25 * e.PassoMezzeria) / n;
        e.PassoEquivalente = static_cast<float>(sef);
        const auto gu = MetodoGammaLegnoCls(p, r.Ku, sef, k.L);
        e.Gamma1 = static_cast<float>(gu.g1);
        e.Gamma2 = 1;
        e.a1 = static_cast<float>(gu.a1);
        e.a2 = static_cast<float>(gu.a2);
        e.EJeff = static_cast<float>(gu.EJ);
        // From the whole strip to one beam. A moment of 400000 over 4 beams becomes 1000 daN·m,
        // which the factor 1e4 below turns into 1e7 N·mm; V stays in daN until it is multiplied by
        // 10.
        const double Mp = k.MdPos / (N * 100), Mn = k.MdNeg / (N * 100), V = k.Tmax / N;
        e.MPos = static_cast<float>(Mp);
        e.MNeg = static_cast<float>(Mn);
        e.V = static_cast<float>(V);
        // 0 when the joint adds nothing, 1 when it acts as rigid.
        e.Efficienza = ejInf - EJ0 != 0 ? static_cast<float>((gu.EJ - EJ0) / (ejInf - EJ0)) : 0.0f;
        // A sagging moment that is no finite number goes through (its
        // stresses then fail): the shear, worked out here from its own
        // force, is still checked.
        if ((Mp > 1 || !std::isfinite(Mp)) && gu.EJ > 0) {
            const double m = Mp * 1e4;
            e.Sigma1 = static_cast<float>(gu.g1 * p.E1 * gu.a1 * m / gu.EJ);
            e.SigmaM1 = static_cast<float>(0.5 * p.E1 * p.h1 * m / gu.EJ);
            // The slab's top and bottom fibre, compression positive. With 2 from the axial force
            // and 3 from bending they are 5 and −1.
            e.Sigma1c = e.Sigma1 + e.SigmaM1;
            e.Sigma1t = e.Sigma1 - e.SigmaM1;
            e.FsCompresso = FsLegnoCls(r.fcd1, e.Sigma1c);
            // The bottom fibre may be in compression or tension, and its sign picks the strength:
            // −1 is held against fct1, +1 would be held against fcd1.
            e.FsTeso = e.Sigma1t >= 0 ? FsLegnoCls(r.fcd1, e.Sigma1t) : FsLegnoCls(r.fct1, e.Sigma1t);
            e.Sigma2 = static_cast<float>(p.E2 * gu.a2 * m / gu.EJ);
            e.SigmaM2 = static_cast<float>(0.5 * p.E2 * p.h2 * m / gu.EJ);
            // Tension and bending act together in the beam, so their ratios add up: 3/6 + 4/10 =
            // 0.9, a factor of 1.11.
            e.SfruttamentoFlessione = e.Sigma2 / r.ft0d + e.SigmaM2 / r.fmd;
            e.FsFlessione = FsLegnoCls(1, e.SfruttamentoFlessione);
            // Height of timber below the neutral axis, where the shear stress peaks: a beam 200
            // deep with a2 = 40 gives 140.
            const double h = p.h2 / 2 + gu.a2;
            e.TauMax = static_cast<float>(0.5 * p.E2 * h * h * V * 10 / gu.EJ);
            e.SfruttamentoTaglio = e.TauMax / r.fvd;
            e.FsTaglio = FsLegnoCls(1, e.SfruttamentoTaglio);
        }
        if (std::fabs(Mn) > 20 && p.EJ2() > 0 && p.b2 * p.h2 > 0) {
            // Over a support the slab is cracked: the beam alone. Each of
            // the beam's checks keeps the worse of sagging and hogging: the
            // hogging figures never stand in for a sagging check they do
            // not cover.
            const float sm2 = static_cast<float>(std::fabs(Mn) * p.h2 / 2 * 1e4 * p.E2 / p.EJ2());
            const float uf = sm2 / r.fmd, fsf = FsLegnoCls(1, uf);
            if (fsf < e.FsFlessione) {
                e.Sigma2 = 0;
                e.SigmaM2 = sm2;
                e.SfruttamentoFlessione = uf;
                e.FsFlessione = fsf;
            }
            // Peak shear of a plain rectangle, one and a half times the mean. V is the largest
            // shear of the span, not the one at the section of Mn.
            const float tau = static_cast<float>(1.5 * V * 10 / (p.b2 * p.h2));
            const float ut = tau / r.fvd, fst = FsLegnoCls(1, ut);
            if (fst < e.FsTaglio) {
                e.TauMax = tau;
                e.SfruttamentoTaglio = ut;
                e.FsTaglio = fst;
            }
        }
        // The connector. The equivalent spacing is already that of one
        // connector of the row (EN 1995-1-1 B.10): the force is not divided
        // by the row's count a second time, nor is the withdrawal capacity
        // of one connector multiplied by it.
        e.F = gu.EJ > 0 ? static_cast<float>(gu.g1 * p.EA1() * gu.a1 * sef * V / gu.EJ) : 0.0f;
        e.Myk = static_cast<float>(0.3 * in.Acciaio.ftk() * std::pow(d, 2.6));
        e.fh0k = static_cast<float>(ResistenzaRifollamento(rhok, d));
        const double fax = d > 0 && l > 0 ? 0.52 * std::pow(d, -0.5) * std::pow(l, -0.1) * std::pow(rhok, 0.8) : 0.0;
        // Withdrawal capacity along the embedded length, reduced for diameters below 8: a diameter
        // of 6 keeps 0.75 of it.
        const double FaxRk = std::min(1.0, d / 8) * fax * d * l;
        // Divided by 10 so that the capacity is in daN, the unit of F.
        e.Rk = static_cast<float>(ResistenzaConnettorePiastraSpessa(e.fh0k, l, e.Myk, FaxRk, d) / 10);
        // A connection takes the partial factor of connections (NTC 2018
        // Tab. 4.4.III, EN 1995-1-1 Tab. 2.3), not the timber's.
        e.Rd = e.Rk * r.kmod / (in.DatiGen.Normativa() == 3 ? 1.3f : 1.5f);
        e.FsConnettore = FsLegnoCls(e.Rd, e.F);
        e.FaxRk = static_cast<float>(FaxRk / 10);
        // Deflections with the service slip modulus.
        e.K = lt ? r.Kser / (1 + r.kdef) : r.Kser;
        const auto gs = MetodoGammaLegnoCls(p, e.K, sef, k.L);
        e.EJefSer = static_cast<float>(gs.EJ);
        // A floor softer than the solver's section deflects more in proportion: a stiffness of
        // 3e12 there against 2e12 here scales 8 mm to 12 mm.
        const double rapporto = gs.EJ > 0 ? ejSolutore / gs.EJ : 0.0;
        const float rapporti[3][2] = {{g.RapportoFrecciaRara(), g.RapportoFrecciaRaraSbalzo()},
                                      {g.RapportoFrecciaFrequente(), g.RapportoFrecciaFrequenteSbalzo()},
                                      {g.RapportoFrecciaQP(), g.RapportoFrecciaQPSbalzo()}};
        for (std::size_t f = 0; f < 3; ++f) {
            auto& b = e.Frecce[f];
            if (!r.VerFrecce[f]) {
                b.Fs = 1000.0f;
                continue;
            }
            // Each family has one ratio for spans and one for cantilevers; a ratio that is not
            // positive is replaced by 100. A span of 4250 with 250 is allowed 17.
            float rap = rapporti[f][k.Sbalzo ? 1 : 0];
            if (!(rap > 0))
                rap = 100;
            b.Sezione = k.Sezione[f];
            b.Luce = k.L;
            b.Limite = k.L / rap;
            b.Freccia = static_cast<float>(k.FrecciaMax[f] * rapporto);
            b.Fs = FsLegnoCls(b.Limite, b.Freccia);
        }
        // A force that is no finite number skipped the checks that read it
        // (their stresses left 0, as without demand): those fail.
        if (!std::isfinite(Mp) || !std::isfinite(Mn))
            e.FsCompresso = e.FsTeso = e.FsFlessione = 0;
        if (!std::isfinite(V))
            e.FsTaglio = e.FsConnettore = 0;
        // Deflections are left out of this minimum and of Ok: VerificaSolaioLegnoCls judges them
        // on its own and gives them a separate code.
        e.FsMin = std::min({1000.0f, e.FsCompresso, e.FsTeso, e.FsFlessione, e.FsTaglio, e.FsConnettore});
        e.Ok = PassaLegnoCls(e.FsMin);
        r.FsMin = std::min(r.FsMin, e.FsMin);
        r.Ok = PassaLegnoCls(r.FsMin);
        r.Elementi.push_back(e);
    }
}

// Both times are worked out before `out` is written, so an exception from either leaves the
// earlier output as it was.
void VerificaSolaioLegnoCls(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                            quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    // Without a node that holds the beams in service there is no span to
    // check: refused, never the code of a passed check.
    if (CampateLegnoCls(in, provv).empty())
        throw vantor::EMovra(TestoSenzaAppoggiLegnoCls);
    TRisVerLegnoClsTempo t0, tInf;
    VerificaLegnoClsTempo(in, provv, t0, false);
    VerificaLegnoClsTempo(in, provv, tInf, true);
    // The codes overwrite each other in this order: 14 for the short term, 15 for the long term,
    // 16 for deflection. When several fail, the last one is what remains.
    out.Codici[EsitoLegnoCls] = 0;
    if (!t0.Ok)
        out.Codici[EsitoLegnoCls] = 14;
    if (!tInf.Ok)
        out.Codici[EsitoLegnoCls] = 15;
    // Only the long-term deflections are passed on here; the short-term ones stay in their own
    // span records.
    std::vector<quarnet::Tpdl_RisVer_Deform_TravCont>* def[3] = {&out.DefCarat, &out.DefFreq, &out.DefQPerm};
    float c = 1000.0f;
    for (std::size_t f = 0; f < 3; ++f) {
        def[f]->clear();
        for (const auto& e : tInf.Elementi) {
            const auto& b = e.Frecce[f];
            def[f]->push_back({b.Sezione, b.Luce, b.Limite, b.Freccia, b.Fs});
            c = std::min(c, b.Fs);
        }
    }
    if (!tInf.Elementi.empty()) {
        // A family the floor does not check keeps the entry's 1000: no
        // check of it to count.
        out.Presenti[0] = 0;
        for (std::size_t f = 0; f < 3; ++f)
            out.Presenti[f + 1] = tInf.VerFrecce[f] ? 1 : 0;
    }
    if (!PassaLegnoCls(c))
        out.Codici[EsitoLegnoCls] = 16;
    ScriviRisultatiLegnoCls(out, t0, tInf);
}

void RiepilogoLegnoCls(const TRisVerLegnoClsTempo& t0, const TRisVerLegnoClsTempo& tInf, TRiepilogoVerifiche& riep)
{
    // A check without demand keeps its cap of 1000, no factor of the
    // floor: it enters neither cell, and a cell none of whose checks met a
    // demand stays unchecked rather than a pass at 1000.
    auto aggiungi = [](TVoceRiepilogo& v, float fs, bool senzaDomanda) {
        if (senzaDomanda)
            return;
        v.Applicabile = true;
        v.Aggiungi(fs);
    };
    // Both times and all spans feed the same two cells: 2 takes slab and beam bending, 3 takes
    // beam shear and connectors. Deflections do not enter here.
    for (const auto* t : {&t0, &tInf})
        for (const auto& e : t->Elementi) {
            const auto senza = SenzaDomandaLegnoCls(e);
            aggiungi(riep[2], e.FsCompresso, senza.Soletta);
            aggiungi(riep[2], e.FsTeso, senza.Soletta);
            aggiungi(riep[2], e.FsFlessione, senza.Flessione);
            aggiungi(riep[3], e.FsTaglio, senza.Taglio);
            aggiungi(riep[3], e.FsConnettore, senza.Connettore);
        }
}

namespace {

// Layout of the head: 14 floats in bytes 0–55, three flag bytes at 56–58, byte 59 left unwritten,
// then 8 floats in 60–91.
template <std::size_t N>
void ScriviTesta(vantor::TImmagineByte<N>& b, const TRisVerLegnoClsTempo& r)
{
    const float v1[14] = {r.Kser, r.Ku, r.Riserva1, r.Riserva2, r.E1, r.E2, r.a,
                          r.EJ1, r.EJ2, r.EA1, r.EA2, r.EJ0, r.EA0, r.EJinf};
    for (std::size_t i = 0; i < 14; ++i)
        b.template Set<float>(4 * i, v1[i]);
    for (std::size_t i = 0; i < 3; ++i)
        b.template Set<uint8_t>(56 + i, r.VerFrecce[i] ? 1 : 0);
    const float v2[8] = {r.fcd1, r.fct1, r.kdef, r.kmod, r.GammaM, r.ft0d, r.fmd, r.fvd};
    for (std::size_t i = 0; i < 8; ++i)
        b.template Set<float>(60 + 4 * i, v2[i]);
}
// Inverse of ScriviTesta: both arrays must list the fields in the same order, or values come back
// under the wrong name with no error.
template <std::size_t N>
void LeggiTesta(const vantor::TImmagineByte<N>& b, TRisVerLegnoClsTempo& r)
{
    float* v1[14] = {&r.Kser, &r.Ku, &r.Riserva1, &r.Riserva2, &r.E1, &r.E2, &r.a,
                     &r.EJ1, &r.EJ2, &r.EA1, &r.EA2, &r.EJ0, &r.EA0, &r.EJinf};
    for (std::size_t i = 0; i < 14; ++i)
        *v1[i] = b.template Get<float>(4 * i);
    for (std::size_t i = 0; i < 3; ++i)
        r.VerFrecce[i] = b.template Get<uint8_t>(56 + i) != 0;
    float* v2[8] = {&r.fcd1, &r.fct1, &r.kdef, &r.kmod, &r.GammaM, &r.ft0d, &r.fmd, &r.fvd};
    for (std::size_t i = 0; i < 8; ++i)
        *v2[i] = b.template Get<float>(60 + 4 * i);
}

// The singles of a span result from value 2 to value 36, in record order.
template <class E>
auto ValoriCampata(E& e)
{
    // The array holds pointers into `e`, which must outlive it. Serving both writing and reading,
    // it keeps their order equal; moving an entry changes the meaning of records already stored.
    return std::array{&e.PassoEstremi, &e.PassoMezzeria, &e.PassoEquivalente, &e.L, &e.Efficienza,
                      &e.a1, &e.a2, &e.EJeff, &e.Gamma1, &e.Gamma2, &e.MPos, &e.MNeg, &e.V,
                      &e.Sigma1, &e.SigmaM1, &e.Sigma1c, &e.Sigma1t, &e.FsCompresso, &e.FsTeso,
                      &e.Sigma2, &e.SigmaM2, &e.SfruttamentoFlessione, &e.FsFlessione,
                      &e.TauMax, &e.SfruttamentoTaglio, &e.FsTaglio,
                      &e.F, &e.Myk, &e.fh0k, &e.FaxRk, &e.Rk, &e.Rd, &e.FsConnettore, &e.K, &e.EJefSer};
}
// A further float would run from byte 148 into the first deflection record, so the count is fixed
// at compile time.
static_assert(std::tuple_size_v<decltype(ValoriCampata(std::declval<TRisultatoCampataLegnoCls&>()))> == 35);

quarnet::Tpdl_RisVer_TempoCls ImmagineCampata(const TRisultatoCampataLegnoCls& e)
{
    quarnet::Tpdl_RisVer_TempoCls b;
    b.Set<int32_t>(0, e.AstaIn);
    b.Set<int32_t>(4, e.AstaFin);
    auto c = e;
    const auto v = ValoriCampata(c);
    for (std::size_t i = 0; i < v.size(); ++i)
        b.Set<float>(8 + 4 * i, *v[i]);
    for (std::size_t f = 0; f < 3; ++f) {
        // Records start at 148, 168 and 188.
        const std::size_t o = OffFrecce + 20 * f;
        b.Set<int32_t>(o, e.Frecce[f].Sezione);
        b.Set<float>(o + 4, e.Frecce[f].Luce);
        b.Set<float>(o + 8, e.Frecce[f].Limite);
        b.Set<float>(o + 12, e.Frecce[f].Freccia);
        b.Set<float>(o + 16, e.Frecce[f].Fs);
    }
    b.Set<float>(OffFrecce + 60, e.FsMin);
    b.Set<uint8_t>(OffOk, e.Ok ? 1 : 0);
    return b;
}
TRisultatoCampataLegnoCls CampataDaImmagine(const quarnet::Tpdl_RisVer_TempoCls& b)
{
    TRisultatoCampataLegnoCls e;
    e.AstaIn = b.Get<int32_t>(0);
    e.AstaFin = b.Get<int32_t>(4);
    const auto v = ValoriCampata(e);
    for (std::size_t i = 0; i < v.size(); ++i)
        *v[i] = b.Get<float>(8 + 4 * i);
    for (std::size_t f = 0; f < 3; ++f) {
        const std::size_t o = OffFrecce + 20 * f;
        e.Frecce[f] = {b.Get<int32_t>(o), b.Get<float>(o + 4), b.Get<float>(o + 8), b.Get<float>(o + 12),
                       b.Get<float>(o + 16)};
    }
    e.FsMin = b.Get<float>(OffFrecce + 60);
    e.Ok = b.Get<uint8_t>(OffOk) != 0;
    return e;
}

} // namespace

// The short-term result goes to BloccoB, TempoZero, ValoreC and FlagD, the long-term one to
// BloccoE, TempoInfinito, ValoreF and FlagG. Old span records are dropped first.
void ScriviRisultatiLegnoCls(quarnet::Tpdl_Dati_Output_ProgTCont& out, const TRisVerLegnoClsTempo& t0,
                             const TRisVerLegnoClsTempo& tInf)
{
    ScriviTesta(out.BloccoB, t0);
    ScriviTesta(out.BloccoE, tInf);
    out.TempoZero.clear();
    for (const auto& e : t0.Elementi)
        out.TempoZero.push_back(ImmagineCampata(e));
    out.TempoInfinito.clear();
    for (const auto& e : tInf.Elementi)
        out.TempoInfinito.push_back(ImmagineCampata(e));
    out.ValoreC.Set<float>(0, t0.FsMin);
    out.FlagD = t0.Ok ? 1 : 0;
    out.ValoreF.Set<float>(0, tInf.FsMin);
    out.FlagG = tInf.Ok ? 1 : 0;
}

TRisVerLegnoClsTempo LeggiRisultatiLegnoCls(const quarnet::Tpdl_Dati_Output_ProgTCont& out, bool lt)
{
    TRisVerLegnoClsTempo r;
    LeggiTesta(lt ? out.BloccoE : out.BloccoB, r);
    for (const auto& b : lt ? out.TempoInfinito : out.TempoZero)
        r.Elementi.push_back(CampataDaImmagine(b));
    r.FsMin = (lt ? out.ValoreF : out.ValoreC).Get<float>(0);
    r.Ok = (lt ? out.FlagG : out.FlagD) != 0;
    // Stored factors are not taken as they are: a span whose figures are not finite has the checks
    // that read them set to 0, whatever was saved.
    for (auto& e : r.Elementi) {
        const auto n = NonNumericoLegnoCls(e);
        // A deflection that is no number loses only its own factor; like in the check itself, it
        // does not alter the span's Ok.
        for (auto& f : e.Frecce)
            if (FrecciaNonNumericaLegnoCls(f))
                f.Fs = 0;
        if (!NonNumericoLegnoCls(n))
            continue;
        if (n.Soletta)
            e.FsCompresso = e.FsTeso = 0;
        if (n.Flessione)
            e.FsFlessione = 0;
        if (n.Taglio)
            e.FsTaglio = 0;
        if (n.Connettore)
            e.FsConnettore = 0;
        // One such span is enough to fail the whole result for this time.
        e.FsMin = 0;
        e.Ok = false;
        r.FsMin = 0;
        r.Ok = false;
    }
    return r;
}

} // namespace pendrel
