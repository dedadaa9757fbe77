/*
 * Combines the results of single load conditions into envelopes: the lowest and highest value over
 * a set of combinations, in many cases with the number of the combination that gave it. The public
 * methods fetch a definition through Impl::Def or take one from the caller, then pass a callback
 * that turns a condition number into a flat row of values. CombinaIn applies the coefficients and
 * finds the extremes, and the helpers unpack them into result types. inizializza must run first,
 * since both the definitions and the calculation come from it.
 */
#include "platform/corlin/Sef_upreparainviluppi.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/vantor/Errori.h"

namespace corlin {

namespace {

// Position of a coefficient in the flat table: rows run fastest, then element groups, then
// combinations. Group 1, row 2, combination 3 is (3 * NumTipiElementoInviluppo + 1) * MaxAzioniSef
// + 2. With the combination outermost, adding one appends a block and moves nothing already
// stored. All three indices count from 0.
std::size_t Indice(int g, int r, int c)
{
    if (g < 0 || g >= NumTipiElementoInviluppo || r < 0 || r >= MaxAzioniSef || c < 0 || c >= MaxCombinazioni)
        throw vantor::ERangeError("indice della definizione d'inviluppo");
    return (static_cast<std::size_t>(c) * NumTipiElementoInviluppo + static_cast<std::size_t>(g)) * MaxAzioniSef +
           static_cast<std::size_t>(r);
}

// Conditions of these types enter a combination by absolute value and act with both signs; the
// others are summed with their own sign.
bool Sismica(uint8_t tipo)
{
    return tipo >= 4 && tipo <= 8;
}

// Extremes by value index, with the combination behind each counted from 1. A 0 in CMin or CMax
// means that no combination set that extreme.
struct Estremi {
    std::vector<double> Min, Max;
    std::vector<int16_t> CMin, CMax;
};

// What an envelope keeps while it combines: the rows used, their values
// side by side (row after row, n each), the running sums.
struct TLavoroCombina {
    struct Riga {
        int r;
        bool sismica;
    };
    // righe[k] owns the values from k * n up to (k + 1) * n of `valori`, so both must grow
    // together.
    std::vector<Riga> righe;
    std::vector<double> valori;
    std::vector<double> s, t;
};

// Envelope of n values over the combinations of one group into `e`, each
// used row's n values written by riempi(condition, place) into storage
// kept in `w`: the checks combine each section one combination at a time,
// and a fresh set of vectors for each would cost more than the sums.
template <class F>
void CombinaIn(const TSefInput& in, const TDatiInviluppo& d, int gruppo, std::size_t n, F&& riempi, Estremi& e,
               TLavoroCombina& w)
{
    // Storage may come back from an earlier call, so the results are reset before the early
    // return: a definition without combinations gives zeros and combination 0.
    e.Min.assign(n, 0.0);
    e.Max.assign(n, 0.0);
    e.CMin.assign(n, 0);
    e.CMax.assign(n, 0);
    if (d.NumComb <= 0)
        return;
    if (d.NumComb > MaxCombinazioni)
        throw vantor::ERangeError("numero di combinazioni " + std::to_string(d.NumComb));
    w.righe.clear();
    w.valori.clear();
    // Row 0 is not used. PosAzioni gives the load condition of each row, and a number below 1
    // marks an empty row. A number above NumAzioni throws even when the row's coefficients are all
    // zero, because that test comes before the search for used rows.
    for (std::size_t r = 1; r < d.PosAzioni.size() && r < static_cast<std::size_t>(MaxAzioniSef); ++r) {
        const int c = d.PosAzioni[r];
        if (c < 1)
            continue;
        if (c > in.NumAzioni())
            throw vantor::ERangeError("condizione di carico " + std::to_string(c) + " della definizione d'inviluppo");
        bool usata = false;
        // The callback may be a costly calculation, so it runs just for rows with a nonzero
        // coefficient in at least one combination of this group.
        for (int j = 0; j < d.NumComb && !usata; ++j)
            usata = d.C(gruppo, static_cast<int>(r), j) != 0.0f;
        if (usata) {
            w.righe.push_back({static_cast<int>(r), Sismica(in.Azioni[static_cast<std::size_t>(c)].Tipo)});
            // The resize may move the buffer, so the address handed to riempi is taken after it.
            // As `valori` was cleared above, the new row starts at zero even in reused storage,
            // and values that riempi does not write count as zero.
            w.valori.resize(w.righe.size() * n, 0.0);
            riempi(c, w.valori.data() + (w.righe.size() - 1) * n);
        }
    }
    // Starting from the infinities lets the first combination set both extremes, even when its
    // values are all positive or all negative.
    std::fill(e.Min.begin(), e.Min.end(), std::numeric_limits<double>::infinity());
    std::fill(e.Max.begin(), e.Max.end(), -std::numeric_limits<double>::infinity());
    w.s.resize(n);
    w.t.resize(n);
    double* s = w.s.data();
    double* t = w.t.data();
    // s gathers the signed sum and t the sum of absolute seismic parts, which then widens the
    // range both ways. With s = 10 and seismic parts 3 and -4, t is 7 and the combination spans 3
    // to 17. If no row is used both sums stay 0, so the envelope is 0 to 0 and names combination
    // 1.
    for (int j = 0; j < d.NumComb; ++j) {
        std::fill_n(s, n, 0.0);
        std::fill_n(t, n, 0.0);
        for (std::size_t k = 0; k < w.righe.size(); ++k) {
            const auto& rg = w.righe[k];
            const double c = d.C(gruppo, rg.r, j);
            if (c == 0)
                continue;
            const double* v = w.valori.data() + k * n;
            for (std::size_t i = 0; i < n; ++i) {
                if (rg.sismica)
                    t[i] += std::abs(c * v[i]);
                else
                    s[i] += c * v[i];
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            // The comparison is strict, so among equal extremes the combination with the lowest
            // number is kept.
            if (s[i] - t[i] < e.Min[i]) {
                e.Min[i] = s[i] - t[i];
                e.CMin[i] = static_cast<int16_t>(j + 1);
            }
            if (s[i] + t[i] > e.Max[i]) {
                e.Max[i] = s[i] + t[i];
                e.CMax[i] = static_cast<int16_t>(j + 1);
            }
        }
    }
}

// Envelope of n values over the combinations of one group, `valori` giving
// the n values of a load condition.
Estremi Combina(const TSefInput& in, const TDatiInviluppo& d, int gruppo, std::size_t n,
                const std::function<std::vector<double>(int)>& valori)
{
    Estremi e;
    TLavoroCombina w;
    CombinaIn(
        in, d, gruppo, n,
        [&](int c, double* out) {
            const std::vector<double> v = valori(c);
            // A vector shorter than n leaves the rest of the row at zero, and a longer one is cut.
            std::copy_n(v.begin(), std::min(n, v.size()), out);
        },
        e, w);
    return e;
}

} // namespace

// Access through a non-const table extends the storage up to the requested combination, with zeros
// in between, even if the caller just reads. NumComb is left alone and must be set separately.
// Growth can move the storage, so a reference obtained earlier must not be kept across a call for
// a higher combination.
float& TDatiInviluppo::C(int gruppo, int riga, int comb)
{
    const std::size_t i = Indice(gruppo, riga, comb);
    if (i >= Coeff.size())
        Coeff.resize((static_cast<std::size_t>(comb) + 1) * NumTipiElementoInviluppo * MaxAzioniSef, 0.0f);
    return Coeff[i];
}

// Reading does not extend the table: a coefficient past the stored blocks is 0, while an index
// outside the fixed limits still throws in Indice.
float TDatiInviluppo::C(int gruppo, int riga, int comb) const
{
    const std::size_t i = Indice(gruppo, riga, comb);
    return i < Coeff.size() ? Coeff[i] : 0.0f;
}

// Counts the whole blocks in storage, which can differ from NumComb, the count that the envelopes
// loop over.
int TDatiInviluppo::CombinazioniTenute() const
{
    return static_cast<int>(Coeff.size() / (static_cast<std::size_t>(NumTipiElementoInviluppo) * MaxAzioniSef));
}

struct TPreparaDatiInviluppo::Impl {
    TVetDatiInviluppo def;
    // Not owned: the calculation must stay alive until clear or the next inizializza.
    TDatiCalcoloSEF* calc = nullptr;

    // Common gate for the methods that work on a stored definition. It tests the calculation
    // before the type, so a caller that runs it first can use calc without a null test of its own.
    const TDatiInviluppo& Def(TTipoVerifica t) const
    {
        if (!calc)
            throw vantor::EMovra("Inviluppi non inizializzati: eseguire il calcolo della struttura");
        if (t >= NumTipiVerifica)
            throw vantor::ERangeError("tipo di verifica " + std::to_string(t));
        return def[t];
    }
};

TPreparaDatiInviluppo::TPreparaDatiInviluppo() : p_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, as destroying what p_ holds requires.
TPreparaDatiInviluppo::~TPreparaDatiInviluppo() = default;

// The definitions are assigned to Impl's own member, whereas the calculation is kept by address. A
// null calculation is accepted here and makes Def throw later.
void TPreparaDatiInviluppo::inizializza(const TVetDatiInviluppo& definizioni, TDatiCalcoloSEF* calcolo)
{
    p_->def = definizioni;
    p_->calc = calcolo;
}

// After this Def throws until inizializza is called again.
void TPreparaDatiInviluppo::clear()
{
    p_->def = TVetDatiInviluppo{};
    p_->calc = nullptr;
}

// Returns just the number of combinations; the valid combination numbers run from 1 to it.
int TPreparaDatiInviluppo::getDatiInviluppi(TTipoVerifica tipo) const
{
    return p_->Def(tipo).NumComb;
}

// The result is a table with a single combination, so an envelope made from it reports combination
// 1 and not `comb`; the caller has to remember the original number.
void TPreparaDatiInviluppo::getDatiInviluppoCombSingola(TTipoVerifica tipo, int comb, TDatiInviluppo& out) const
{
    const auto& d = p_->Def(tipo);
    if (comb < 1 || comb > d.NumComb)
        throw vantor::ERangeError("combinazione " + std::to_string(comb));
    // One combination's block is contiguous: copied whole into the caller's
    // table, whose storage is kept from call to call.
    constexpr std::size_t blocco = static_cast<std::size_t>(NumTipiElementoInviluppo) * MaxAzioniSef;
    out.PosAzioni = d.PosAzioni;
    out.NumComb = 1;
    // The block is zeroed first because the stored table may end before this combination or inside
    // it, and what is absent must read as 0, as it does through the const C. For comb 3 the copy
    // starts at 2 * blocco.
    out.Coeff.assign(blocco, 0.0f);
    const std::size_t da = static_cast<std::size_t>(comb - 1) * blocco;
    if (da < d.Coeff.size())
        std::copy_n(d.Coeff.begin() + static_cast<std::ptrdiff_t>(da), std::min(blocco, d.Coeff.size() - da),
                    out.Coeff.begin());
}

// `valori` receives a load condition number and returns its n values. The numbers of the governing
// combinations are dropped here.
void TPreparaDatiInviluppo::InviluppoValori(TTipoVerifica tipo, int gruppo, std::size_t n,
                                            const std::function<std::vector<double>(int)>& valori,
                                            std::vector<double>& min, std::vector<double>& max) const
{
    const Estremi e = Combina(*p_->calc->GetPSefInput(), p_->Def(tipo), gruppo, n, valori);
    min = e.Min;
    max = e.Max;
}

void TPreparaDatiInviluppo::InviluppoValoriUtente(const TDatiInviluppo& def, int gruppo, std::size_t n,
                                                  const std::function<std::vector<double>(int)>& valori,
                                                  std::vector<double>& min, std::vector<double>& max) const
{
    // The definition comes from the caller, so Def is not involved and the calculation has to be
    // tested here.
    if (!p_->calc)
        throw vantor::EMovra("Inviluppi non inizializzati: eseguire il calcolo della struttura");
    const Estremi e = Combina(*p_->calc->GetPSefInput(), def, gruppo, n, valori);
    min = e.Min;
    max = e.Max;
}

// A combination counts as seismic if any element group, not just one of interest, has a nonzero
// coefficient on a seismic condition.
bool TPreparaDatiInviluppo::CombSismica(TTipoVerifica tipo, int comb) const
{
    const auto& d = p_->Def(tipo);
    if (comb < 1 || comb > d.NumComb)
        throw vantor::ERangeError("combinazione " + std::to_string(comb));
    const TSefInput* in = p_->calc->GetPSefInput();
    for (std::size_t r = 1; r < d.PosAzioni.size() && r < static_cast<std::size_t>(MaxAzioniSef); ++r) {
        const int c = d.PosAzioni[r];
        // A row pointing past NumAzioni is passed over here, whereas CombinaIn throws for it.
        if (c < 1 || c > in->NumAzioni() || !Sismica(in->Azioni[static_cast<std::size_t>(c)].Tipo))
            continue;
        for (int g = 0; g < NumTipiElementoInviluppo; ++g)
            if (d.C(g, static_cast<int>(r), comb - 1) != 0.0f)
                return true;
    }
    return false;
}

// The kept combinations are renumbered without gaps: if 2 and 5 are the seismic ones they become 1
// and 2, and envelopes made from `out` report these new numbers. Just the requested group is
// copied, so the other groups read as 0. With no seismic combination NumComb stays 0 and the
// envelope is all zeros.
void TPreparaDatiInviluppo::getDatiInviluppoCombSismiche(TTipoVerifica tipo, int gruppo, TDatiInviluppo& out) const
{
    const auto& d = p_->Def(tipo);
    out = TDatiInviluppo{};
    out.PosAzioni = d.PosAzioni;
    for (int j = 1; j <= d.NumComb; ++j) {
        if (!CombSismica(tipo, j))
            continue;
        // out.NumComb is the 0-based index of the block being written, and the write extends the
        // storage. It must be raised only after the whole row loop, or the coefficients would
        // spread over several combinations.
        for (int r = 0; r < MaxAzioniSef; ++r)
            out.C(gruppo, r, out.NumComb) = d.C(gruppo, r, j - 1);
        ++out.NumComb;
    }
}

namespace {

// Envelope of a member's diagrams over the combinations of `def`, each
// condition's diagram given by `diagramma`.
TInviluppoDiagAsta InviluppoDiagrammi(TDatiCalcoloSEF& calc, int asta, TTipoVerifica tipo, const TDatiInviluppo& def,
                                      int gruppo, const std::vector<double>* posizioni,
                                      const std::function<TSollConciAsta(int)>& diagramma)
{
    const TSefInput* in = calc.GetPSefInput();
    // Kept by the thread from call to call (the checks ask one combination
    // of one section at a time); a call made while one is under way on the
    // same thread takes storage of its own.
    struct TLavoroDiagrammi {
        Estremi e;
        TLavoroCombina w;
        bool inUso = false;
    };
    static thread_local TLavoroDiagrammi delFilo;
    TLavoroDiagrammi proprio;
    // During CombinaIn the callback writes through a pointer into the work storage. A nested call
    // sharing it would resize the buffer and overwrite the sums and extremes of the outer one.
    TLavoroDiagrammi& l = delFilo.inUso ? proprio : delFilo;
    // Puts the flag back on every way out, including an exception from `diagramma`; otherwise the
    // thread's storage would stay marked as busy and no later call would reuse it. It has to be
    // built before the flag is set, because it records the earlier state.
    struct TRilascia {
        TLavoroDiagrammi& l;
        bool era;
        ~TRilascia() { l.inUso = era; }
    } rilascia{l, l.inUso};
    l.inUso = true;
    // 180 is 20 stations of 9 values each; station 2, value 4 sits at 9 * 2 + 4 = 22.
    CombinaIn(
        *in, def, gruppo, 180,
        [&](int c, double* v) {
            const TSollConciAsta d = diagramma(c);
            for (std::size_t s = 0; s < 20; ++s)
                for (std::size_t k = 0; k < 9; ++k)
                    v[9 * s + k] = d[s][k];
        },
        l.e, l.w);
    const Estremi& e = l.e;
    TInviluppoDiagAsta r;
    // Positions come from the member itself.
    const TSollConciAsta pos = calc.GetDiagAsta(asta, 1, tipo, 0, posizioni, 1.0);
    for (std::size_t s = 0; s < 20; ++s) {
        for (std::size_t k = 0; k < 9; ++k) {
            if (k < 3) {
                r.Min.Valori[s][k] = r.Max.Valori[s][k] = pos[s][k];
                continue;
            }
            r.Min.Valori[s][k] = e.Min[9 * s + k];
            r.Max.Valori[s][k] = e.Max[9 * s + k];
            // The positions have no governing combination, so these arrays start at value 3 of the
            // station.
            r.Min.Combinazioni[s][k - 3] = e.CMin[9 * s + k];
            r.Max.Combinazioni[s][k - 3] = e.CMax[9 * s + k];
        }
    }
    return r;
}

} // namespace

// `tipo` goes to the calculation and does not choose the combinations, which come from `def`.
// `fattore` applies to the diagrams of the conditions but not to the positions.
TInviluppoDiagAsta TPreparaDatiInviluppo::GetDiagAstaUtente(int asta, TTipoVerifica tipo, const TDatiInviluppo& def,
                                                            int gruppo, const std::vector<double>* posizioni,
                                                            double fattore)
{
    TDatiCalcoloSEF* calc = p_->calc;
    if (!calc)
        throw vantor::EMovra("Inviluppi non inizializzati: eseguire il calcolo della struttura");
    return InviluppoDiagrammi(*calc, asta, tipo, def, gruppo, posizioni, [&](int c) {
        return calc->GetDiagAsta(asta, c, tipo, 0, posizioni, fattore);
    });
}

// Uses the stored combinations of `tipo`, but takes each condition's diagram from the calculation
// with the given spectra.
TInviluppoDiagAsta TPreparaDatiInviluppo::GetDiagAstaElastica(int asta, TTipoVerifica tipo, int gruppo,
                                                              const TSpettro& elastica,
                                                              const std::vector<double>* posizioni, double fattore,
                                                              const TSpettro* elasticaVerticale)
{
    const TDatiInviluppo& def = p_->Def(tipo);
    TDatiCalcoloSEF* calc = p_->calc;
    return InviluppoDiagrammi(*calc, asta, tipo, def, gruppo, posizioni, [&](int c) {
        return calc->GetDiagAstaElastica(asta, c, tipo, elastica, posizioni, fattore, elasticaVerticale);
    });
}

TInviluppoDiagAsta TPreparaDatiInviluppo::GetDiagAsta(int asta, TTipoVerifica tipo, int gruppo,
                                                      const std::vector<double>* posizioni, double fattore)
{
    return GetDiagAstaUtente(asta, tipo, p_->Def(tipo), gruppo, posizioni, fattore);
}

namespace {

// Unpacks the six consecutive values that start at `base`.
TInviluppoNodo Nodo(const Estremi& e, std::size_t base)
{
    TInviluppoNodo r;
    for (std::size_t k = 0; k < 6; ++k) {
        r.Min[k] = e.Min[base + k];
        r.Max[k] = e.Max[base + k];
        r.CombMin[k] = e.CMin[base + k];
        r.CombMax[k] = e.CMax[base + k];
    }
    return r;
}

} // namespace

// Nodes count from 1 in the calculation and in the result, and from 0 in the flat row: node 3
// occupies values 12 to 17. Element 0 of the result is a filler left at its defaults.
std::vector<TInviluppoNodo> TPreparaDatiInviluppo::getCinNodi(TTipoVerifica tipo, int gruppo)
{
    const auto& d = p_->Def(tipo);
    TDatiCalcoloSEF* calc = p_->calc;
    const TSefInput* in = calc->GetPSefInput();
    const std::size_t n = static_cast<std::size_t>(in->NumNodi);
    const Estremi e = Combina(*in, d, gruppo, 6 * n, [&](int c) {
        const auto v = calc->GetCinNodi(c, 0, tipo, 0);
        std::vector<double> x(6 * n);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t k = 0; k < 6; ++k)
                x[6 * i + k] = v[i + 1][k];
        return x;
    });
    std::vector<TInviluppoNodo> out(n + 1);
    for (std::size_t i = 0; i < n; ++i)
        out[i + 1] = Nodo(e, 6 * i);
    return out;
}

std::vector<TInviluppoNodo> TPreparaDatiInviluppo::getReazNodi(TTipoVerifica tipo, int gruppo)
{
    const auto& d = p_->Def(tipo);
    TDatiCalcoloSEF* calc = p_->calc;
    if (!calc)
        throw vantor::EMovra("Inviluppi non inizializzati: eseguire il calcolo della struttura");
    const TSefInput* in = calc->GetPSefInput();
    const std::size_t n = static_cast<std::size_t>(in->NumNodi);
    // Reactions follow the same packing as in getCinNodi, six values a node, and each condition is
    // fetched once for all nodes.
    const Estremi e = Combina(*in, d, gruppo, 6 * n, [&](int c) {
        const auto v = calc->GetReazNodi(c, tipo);
        std::vector<double> x(6 * n);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t k = 0; k < 6; ++k)
                x[6 * i + k] = v[i + 1][k];
        return x;
    });
    std::vector<TInviluppoNodo> out(n + 1);
    for (std::size_t i = 0; i < n; ++i)
        out[i + 1] = Nodo(e, 6 * i);
    return out;
}

TInviluppoDefoAsta TPreparaDatiInviluppo::GetDefoAstaUtente(int asta, TTipoVerifica tipo, const TDatiInviluppo& def,
                                                            int gruppo)
{
    TDatiCalcoloSEF* calc = p_->calc;
    if (!calc)
        throw vantor::EMovra("Inviluppi non inizializzati: eseguire il calcolo della struttura");
    const TSefInput* in = calc->GetPSefInput();
    // The number of stations is taken from the result type, so the packing follows it if it
    // changes. The governing combinations are not passed on in this result.
    constexpr std::size_t nStaz = std::tuple_size_v<TDefoConciAsta>, nVal = 6;
    const Estremi e = Combina(*in, def, gruppo, nStaz * nVal, [&](int c) {
        const auto v = calc->GetDefoAsta(asta, c, tipo);
        std::vector<double> x(nStaz * nVal);
        for (std::size_t k = 0; k < nStaz; ++k)
            for (std::size_t j = 0; j < nVal; ++j)
                x[nVal * k + j] = v[k][j];
        return x;
    });
    TInviluppoDefoAsta out;
    for (std::size_t k = 0; k < nStaz; ++k)
        for (std::size_t j = 0; j < nVal; ++j) {
            out.Min[k][j] = e.Min[nVal * k + j];
            out.Max[k][j] = e.Max[nVal * k + j];
        }
    return out;
}

TInviluppoNodo TPreparaDatiInviluppo::getCinNodo(int nodo, TTipoVerifica tipo, int gruppo)
{
    return getCinNodoUtente(nodo, tipo, p_->Def(tipo), gruppo);
}

// The node must lie between 1 and NumNodi; `d` chooses the combinations and `tipo` is passed on to
// the calculation.
TInviluppoNodo TPreparaDatiInviluppo::getCinNodoUtente(int nodo, TTipoVerifica tipo, const TDatiInviluppo& d,
                                                       int gruppo)
{
    TDatiCalcoloSEF* calc = p_->calc;
    if (!calc)
        throw vantor::EMovra("Inviluppi non inizializzati: eseguire il calcolo della struttura");
    const TSefInput* in = calc->GetPSefInput();
    if (nodo < 1 || nodo > in->NumNodi)
        throw vantor::ERangeError("nodo " + std::to_string(nodo));
    const Estremi e = Combina(*in, d, gruppo, 6, [&](int c) {
        const auto v = calc->GetCinNodo(nodo, c, tipo);
        return std::vector<double>(v.begin(), v.end());
    });
    return Nodo(e, 0);
}

TInviluppoNodo TPreparaDatiInviluppo::getReazNodo(int nodo, TTipoVerifica tipo, int gruppo)
{
    return getReazNodoUtente(nodo, tipo, p_->Def(tipo), gruppo);
}

TInviluppoNodo TPreparaDatiInviluppo::getReazNodoUtente(int nodo, TTipoVerifica tipo, const TDatiInviluppo& d,
                                                        int gruppo)
{
    TDatiCalcoloSEF* calc = p_->calc;
    const TSefInput* in = calc->GetPSefInput();
    if (nodo < 1 || nodo > in->NumNodi)
        throw vantor::ERangeError("nodo " + std::to_string(nodo));
    const Estremi e = Combina(*in, d, gruppo, 6, [&](int c) {
        // The reactions of all nodes are requested for each condition and one is kept, so
        // getReazNodi suits a caller that needs many nodes. The element is copied, as the
        // container returned may be a temporary.
        const auto v = calc->GetReazNodi(c, tipo)[static_cast<std::size_t>(nodo)];
        return std::vector<double>(v.begin(), v.end());
    });
    return Nodo(e, 0);
}

TInviluppoNodo TPreparaDatiInviluppo::getReazNodoMaster(int master, TTipoVerifica tipo, int gruppo)
{
    return getReazNodoMasterUtente(master, tipo, p_->Def(tipo), gruppo);
}

TInviluppoNodo TPreparaDatiInviluppo::getReazNodoMasterUtente(int master, TTipoVerifica tipo, const TDatiInviluppo& d,
                                                              int gruppo)
{
    TDatiCalcoloSEF* calc = p_->calc;
    const TSefInput* in = calc->GetPSefInput();
    // Masters have their own numbering, from 1 to NumMaster, separate from that of the nodes.
    if (master < 1 || master > in->NumMaster)
        throw vantor::ERangeError("master " + std::to_string(master));
    const Estremi e = Combina(*in, d, gruppo, 6, [&](int c) {
        const auto v = calc->GetReazNodiMaster(c, tipo)[static_cast<std::size_t>(master)];
        return std::vector<double>(v.begin(), v.end());
    });
    return Nodo(e, 0);
}

std::vector<TInviluppoPiastra> TPreparaDatiInviluppo::GetDiagPiastre(int piastra, TTipoVerifica tipo, int gruppo)
{
    const auto& d = p_->Def(tipo);
    TDatiCalcoloSEF* calc = p_->calc;
    const TSefInput* in = calc->GetPSefInput();
    if (piastra < 1 || piastra > in->NumPiastre)
        throw vantor::ERangeError("piastra " + std::to_string(piastra));
    // A negative element count is treated as zero, which gives a result holding just the unused
    // element 0.
    const std::size_t ne = static_cast<std::size_t>(std::max(0, in->Piastre[static_cast<std::size_t>(piastra)].NumElementi));
    const Estremi e = Combina(*in, d, gruppo, 40 * ne, [&](int c) {
        const auto v = calc->getDiagPiastre(piastra, c, tipo);
        std::vector<double> x(40 * ne);
        for (std::size_t k = 0; k < ne; ++k)
            for (std::size_t i = 0; i < 40; ++i)
                x[40 * k + i] = v[k + 1][i / 8][i % 8];
        return x;
    });
    std::vector<TInviluppoPiastra> out(ne + 1);
    for (std::size_t k = 0; k < ne; ++k)
        for (std::size_t i = 0; i < 40; ++i) {
            auto& o = out[k + 1];
            o.Min[i / 8][i % 8] = e.Min[40 * k + i];
            o.Max[i / 8][i % 8] = e.Max[40 * k + i];
            o.CombMin[i / 8][i % 8] = e.CMin[40 * k + i];
            o.CombMax[i / 8][i % 8] = e.CMax[40 * k + i];
        }
    return out;
}

TInviluppoPiastra TPreparaDatiInviluppo::GetDiagPiastra(int piastra, int elemento, TTipoVerifica tipo, int gruppo)
{
    // Without a calculation the range test is skipped and GetDiagPiastre raises the error for
    // missing initialization. The plate number is tested before it is used to index Piastre.
    const TSefInput* in = p_->calc ? p_->calc->GetPSefInput() : nullptr;
    if (in && (piastra < 1 || piastra > in->NumPiastre || elemento < 1 ||
               elemento > in->Piastre[static_cast<std::size_t>(piastra)].NumElementi))
        throw vantor::ERangeError("elemento " + std::to_string(elemento) + " della piastra " + std::to_string(piastra));
    // The whole plate is enveloped to return one element; a caller that needs several should call
    // GetDiagPiastre once.
    return GetDiagPiastre(piastra, tipo, gruppo).at(static_cast<std::size_t>(elemento));
}

namespace {

// Section components are numbered 1 to 6, so component 1 is read from `base` itself and slot 0 is
// not written.
TInviluppoSezione EstremiSezione(const Estremi& e, std::size_t base)
{
    TInviluppoSezione r;
    for (std::size_t k = 1; k < 7; ++k) {
        r.Min[k] = e.Min[base + k - 1];
        r.Max[k] = e.Max[base + k - 1];
        r.CombMin[k] = e.CMin[base + k - 1];
        r.CombMax[k] = e.CMax[base + k - 1];
    }
    return r;
}

// Envelopes of the soil pressures of a list of members or elements: the
// points of each from the first condition, the pressures of every one.
std::vector<TInviluppoTensioniTerreno> InviluppoTensioni(const TSefInput& in, const TDatiInviluppo& d, int gruppo,
                                                         const std::function<std::vector<TVetTensioniTerreno>(int)>& calcola)
{
    // Condition 1 fixes the number of points and their positions, and is computed even if no
    // combination uses it.
    const std::vector<TVetTensioniTerreno> forma = calcola(1);
    // Running offsets of the lists in the flat row: lists of 3, 0 and 2 points start at 0, 3 and
    // 3, and the last entry, 5, is the total.
    std::vector<std::size_t> inizio(forma.size() + 1, 0);
    for (std::size_t k = 0; k < forma.size(); ++k)
        inizio[k + 1] = inizio[k] + forma[k].size();
    const Estremi e = Combina(in, d, gruppo, inizio.back(), [&](int c) {
        const std::vector<TVetTensioniTerreno> t = calcola(c);
        std::vector<double> v(inizio.back());
        // If a condition returns fewer lists or points than condition 1 the absent pressures stay
        // 0; extra ones are ignored.
        for (std::size_t k = 0; k < forma.size() && k < t.size(); ++k)
            for (std::size_t i = 0; i < forma[k].size() && i < t[k].size(); ++i)
                v[inizio[k] + i] = t[k][i].Pressione;
        return v;
    });
    std::vector<TInviluppoTensioniTerreno> out(forma.size());
    for (std::size_t k = 0; k < forma.size(); ++k)
        for (std::size_t i = 0; i < forma[k].size(); ++i) {
            auto& o = out[k];
            o.Punti.push_back(forma[k][i].Punto);
            o.Min.push_back(e.Min[inizio[k] + i]);
            o.Max.push_back(e.Max[inizio[k] + i]);
            o.CombMin.push_back(e.CMin[inizio[k] + i]);
            o.CombMax.push_back(e.CMax[inizio[k] + i]);
        }
    return out;
}

} // namespace

namespace {

// The other face of a cut: the opposite forces, extremes swapped.
TInviluppoSezione AltraFaccia(const TInviluppoSezione& f)
{
    TInviluppoSezione r;
    for (std::size_t k = 1; k < 7; ++k) {
        // Changing sign reverses the order: a range from -5 to 12 becomes -12 to 5, and the
        // combination that gave the maximum now gives the minimum.
        r.Min[k] = -f.Max[k];
        r.Max[k] = -f.Min[k];
        r.CombMin[k] = f.CombMax[k];
        r.CombMax[k] = f.CombMin[k];
    }
    return r;
}

} // namespace

TFamiglieSezione TPreparaDatiInviluppo::getSectCutForce(const TPoint3DS& p1, const TPoint3DS& p2, const TPoint3DS& p3,
                                                        const TOpzioniSelezione_SC& opzioni, TTipoVerifica tipo,
                                                        int gruppo)
{
    return getSectCutForceUtente(tipo, p_->Def(tipo), p1, p2, p3, opzioni, gruppo);
}

TFamiglieSezione TPreparaDatiInviluppo::getSectCutForceUtente(TTipoVerifica tipo, const TDatiInviluppo& def,
                                                              const TPoint3DS& p1, const TPoint3DS& p2,
                                                              const TPoint3DS& p3, const TOpzioniSelezione_SC& opzioni,
                                                              int gruppo)
{
    (void)p_->Def(tipo);
    // The call to Def above discards its result and serves for its checks: from here on the
    // calculation is not null and the type is in range.
    TDatiCalcoloSEF* calc = p_->calc;
    const Estremi e = Combina(*calc->GetPSefInput(), def, gruppo, 12, [&](int c) {
        TForzeSezione tutto{}, piastre{};
        calc->getSectCutForce(p1, p2, p3, opzioni, c, tipo, tutto, piastre);
        // The callback returns 12 values, six from `tutto` and then six from `piastre`, leaving
        // out slot 0 of both. The bases 0 and 6 used below depend on this order.
        std::vector<double> v(tutto.begin() + 1, tutto.end());
        v.insert(v.end(), piastre.begin() + 1, piastre.end());
        return v;
    });
    TFamiglieSezione f;
    f.Famiglia[0] = EstremiSezione(e, 0);
    // Families 1 and 3 are derived from 0 and 2, so the opposite face needs no second combination.
    f.Famiglia[1] = AltraFaccia(f.Famiglia[0]);
    f.Famiglia[2] = EstremiSezione(e, 6);
    f.Famiglia[3] = AltraFaccia(f.Famiglia[2]);
    return f;
}

TInviluppoBordoPiastra TPreparaDatiInviluppo::getDiagBordoPiastra(const std::vector<int>& piastre, int posizione,
                                                                  TTipoVerifica tipo, int gruppo)
{
    const auto& d = p_->Def(tipo);
    TDatiCalcoloSEF* calc = p_->calc;
    const Estremi e = Combina(*calc->GetPSefInput(), d, gruppo, 12, [&](int c) {
        const TForzeBordoPiastra f = calc->getDiagBordoPiastra(piastre, posizione, c, tipo);
        // Sopra fills values 0 to 5 and Sotto 6 to 11, again without slot 0.
        std::vector<double> v(f.Sopra.begin() + 1, f.Sopra.end());
        v.insert(v.end(), f.Sotto.begin() + 1, f.Sotto.end());
        return v;
    });
    TInviluppoBordoPiastra r{EstremiSezione(e, 0), EstremiSezione(e, 6)};
    // `posizione` is a 0-based index into `piastre`, and its range is tested before it is used.
    // Outside the range Presente is false, though the forces have already been requested and
    // combined.
    r.Presente = posizione >= 0 && posizione < static_cast<int>(piastre.size()) &&
                 calc->BordoPiastraPresente(piastre[static_cast<std::size_t>(posizione)]);
    return r;
}

// The result has one entry for each list returned for condition 1, in the same order, including
// empty lists.
std::vector<TInviluppoTensioniTerreno> TPreparaDatiInviluppo::getTensioniTerrenoAste(TTipoVerifica tipo, int gruppo)
{
    const auto& d = p_->Def(tipo);
    TDatiCalcoloSEF* calc = p_->calc;
    return InviluppoTensioni(*calc->GetPSefInput(), d, gruppo,
                             [&](int c) { return CalcoloTensioniTerrenoAste(*calc, c, tipo); });
}

std::vector<TInviluppoTensioniTerreno> TPreparaDatiInviluppo::getTensioniTerrenoPiastra(int piastra, TTipoVerifica tipo,
                                                                                        int gruppo)
{
    const auto& d = p_->Def(tipo);
    TDatiCalcoloSEF* calc = p_->calc;
    const TSefInput* in = calc->GetPSefInput();
    // The plate number is checked here, before InviluppoTensioni asks for condition 1.
    if (piastra < 1 || piastra > in->NumPiastre)
        throw vantor::ERangeError("piastra " + std::to_string(piastra));
    return InviluppoTensioni(*in, d, gruppo, [&](int c) { return CalcoloTensioniTerrenoPiastra(*calc, piastra, c, tipo); });
}

} // namespace corlin
