// The force sources of a wall with openings' pieces: the contract's
// defaults, and the solver's forces of each piece of a pier or lintel, per
// combination of a check, for one combination, per load condition. A part
// of the wall-with-openings check (UVerificaPareteAperture).
#include "checks/walls/UVerificaPareteAperture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <numbers>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "checks/walls/UVerificaPareteMuratura_Interno.h"

namespace checks {

// A force source that does not override this method stops the check with a message, so absent
// forces cannot pass for zero ones. The two defaults below do the same.
void ISollecitazioniMaschi::SollecitazioniPezzi(int, const std::vector<TPezzoMaschio>&, corlin::TTipoVerifica, bool,
                                                TMatriceSollMaschio&)
{
    throw vantor::EMovra("Forze sui maschi delle pareti non disponibili: eseguire il calcolo della struttura");
}

void ISollecitazioniMaschi::SollecitazioniPezziCombSingola(int, const std::vector<TPezzoMaschio>&,
                                                           corlin::TTipoVerifica, TMatriceSollMaschio&)
{
    throw vantor::EMovra("Forze sui maschi delle pareti non disponibili: eseguire il calcolo della struttura");
}

std::vector<std::array<double, 7>> ISollecitazioniMaschi::SollecitazioniPezziCondizione(
    int, const std::vector<TPezzoMaschio>&, int, corlin::TTipoVerifica)
{
    throw vantor::EMovra("Forze sui maschi delle pareti non disponibili: eseguire il calcolo della struttura");
}

namespace {

// The pieces in one load condition: six values per end (values 1..6 of a
// row), two ends per piece.
std::vector<double> ValoriPezziApert(corlin::TDatiCalcoloSEF& calcolo, int gruppo,
                                     const std::vector<TPezzoMaschio>& pezzi, int condizione,
                                     corlin::TTipoVerifica tipo)
{
    // Returns 12 values per piece in one flat list, the layout that the envelopes and the callers
    // index. The solver is called through the shared `calcolo`, so callers hold the mutex.
    std::vector<corlin::TPezzoPiastraSC> pp;
    for (const auto& p : pezzi) {
        corlin::TPezzoPiastraSC q;
        q.Origine = {p.P1[0], p.P1[1], p.P1[2]};
        q.Fine = {p.P2[0], p.P2[1], p.P2[2]};
        q.Da = p.Da;
        q.A = p.A;
        q.ZBase = p.ZBase;
        q.ZTesta = p.ZTesta;
        q.Trave = p.Trave;
        pp.push_back(q);
    }
    const auto f = calcolo.getForzePezziPiastra(gruppo, pp, condizione, tipo);
    // Sized by the pieces asked, not by those returned: a piece the solver gives no row for keeps
    // zeros, and the length is right for the envelope.
    std::vector<double> v(12 * pezzi.size(), 0.0);
    // Value 0 of a solver row is skipped. The second value of the second end of piece 1 goes to 12
    // + 6 + 1 = 19 and comes from f[1][1][2].
    for (std::size_t k = 0; k < f.size() && k < pezzi.size(); ++k)
        for (std::size_t e = 0; e < 2; ++e)
            for (std::size_t j = 0; j < 6; ++j)
                v[12 * k + 6 * e + j] = f[k][e][j + 1];
    return v;
}

} // namespace

// Fills one matrix entry per piece end, two per piece in order, each a list of rows. Row 0 is an
// empty header; the rows after it are one per combination with `valutazione`, otherwise the minima
// and then the maxima.
void TSollecitazioniMaschiSolver::SollecitazioniPezzi(int maschio, const std::vector<TPezzoMaschio>& pezzi,
                                                      corlin::TTipoVerifica tipo, bool valutazione,
                                                      TMatriceSollMaschio& m)
{
    // The three public methods take this same lock around the shared solver and envelope objects.
    // It is not recursive, so none of them may call another.
    std::lock_guard<std::mutex> blocco(mutex_);
    if (!calcolo_.GetPSefInput())
        throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    const std::size_t n = 2 * pezzi.size();
    // Drops whatever the caller's matrix held, so no rows of an earlier request survive, even when
    // there are no pieces.
    m.assign(n, {});
    if (n == 0)
        return;
    // The envelopes call this back with a load condition's number and get all the piece ends at
    // once, 6 * n values.
    auto valori = [&](int c) { return ValoriPezziApert(calcolo_, maschio, pezzi, c, tipo); };
    // Writes row `riga` of every section from the flat envelope lists. Column 0 stays 0 and the
    // forces are in columns 1 to 6, so section 3, column 2 comes from index 6 * 3 + 1 = 19.
    auto righe = [&](const std::vector<double>& mn, const std::vector<double>& mx, bool maggiore, std::size_t riga) {
        for (std::size_t s = 0; s < n; ++s) {
            auto& r = m[s][riga];
            r.assign(7, 0.0);
            for (std::size_t j = 1; j <= 6; ++j) {
                const std::size_t k = 6 * s + j - 1;
                // `mx` is read only with `maggiore`, which is why the minima and maxima calls
                // below can pass an empty list. A list that is too short makes at() throw instead
                // of reading past its end.
                r[j] = maggiore ? murint::MaxAbsSgnMur(mn.at(k), mx.at(k)) : mn.at(k);
            }
        }
    };
    std::vector<double> mn, mx;
    if (valutazione) {
        // A negative count is taken as none: cast to size_t below, it would ask for a huge number
        // of rows.
        const int nc = std::max(0, inviluppi_.getDatiInviluppi(tipo));
        // One row more than the combinations, so that row i belongs to combination i, counted from
        // 1. With no combinations just the header is left.
        for (auto& s : m)
            s.assign(static_cast<std::size_t>(nc) + 1, {});
        for (int i = 1; i <= nc; ++i) {
            // Declared inside the loop, so each combination starts from a fresh definition and
            // nothing carries over from the one before.
            corlin::TDatiInviluppo def;
            inviluppi_.getDatiInviluppoCombSingola(tipo, i, def);
            inviluppi_.InviluppoValoriUtente(def, corlin::IE_StrutturaMuratura, 6 * n, valori, mn, mx);
            // One combination can still give a minimum and a maximum; MaxAbsSgnMur reduces each
            // pair to the single value its row keeps.
            righe(mn, mx, true, static_cast<std::size_t>(i));
        }
        return;
    }
    // A damage or service family without combinations has no forces (not
    // zero forces): its sections keep the header row only.
    if (tipo != corlin::TV_SLV && tipo != corlin::TV_SLC && inviluppi_.getDatiInviluppi(tipo) <= 0) {
        // A section with one row is how a caller tells absent forces from forces that are zero,
        // which would fill three rows.
        for (auto& s : m)
            s.assign(1, {});
        return;
    }
    inviluppi_.InviluppoValori(tipo, corlin::IE_StrutturaMuratura, 6 * n, valori, mn, mx);
    for (auto& s : m)
        s.assign(3, {});
    // Rows 1 and 2 are the two ends of the envelope: a value ranging from -500 to 800 is -500 in
    // row 1 and 800 in row 2.
    righe(mn, {}, false, 1);
    righe(mx, {}, false, 2);
}

// Gives the same three-row layout as the envelope branch of SollecitazioniPezzi, but for one
// combination, with its minima and maxima kept apart instead of reduced to one row.
void TSollecitazioniMaschiSolver::SollecitazioniPezziCombSingola(int maschio, const std::vector<TPezzoMaschio>& pezzi,
                                                                 corlin::TTipoVerifica tipo, TMatriceSollMaschio& m)
{
    std::lock_guard<std::mutex> blocco(mutex_);
    if (!calcolo_.GetPSefInput())
        throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    const std::size_t n = 2 * pezzi.size();
    m.assign(n, {});
    if (n == 0)
        return;
    corlin::TDatiInviluppo def;
    // Combinations are numbered from 1, and this one is always the first of the kind asked.
    inviluppi_.getDatiInviluppoCombSingola(tipo, 1, def);
    std::vector<double> mn, mx;
    inviluppi_.InviluppoValoriUtente(
        def, corlin::IE_StrutturaMuratura, 6 * n,
        [&](int c) { return ValoriPezziApert(calcolo_, maschio, pezzi, c, tipo); }, mn, mx);
    for (std::size_t s = 0; s < n; ++s) {
        m[s].assign(3, {});
        for (std::size_t riga = 1; riga <= 2; ++riga) {
            auto& r = m[s][riga];
            r.assign(7, 0.0);
            const auto& v = riga == 1 ? mn : mx;
            for (std::size_t j = 1; j <= 6; ++j)
                r[j] = v.at(6 * s + j - 1);
        }
    }
}

// Forces of one load condition as the solver gives them, with no envelope or combination applied;
// two rows per piece, columns as in the matrices above.
std::vector<std::array<double, 7>> TSollecitazioniMaschiSolver::SollecitazioniPezziCondizione(
    int maschio, const std::vector<TPezzoMaschio>& pezzi, int condizione, corlin::TTipoVerifica tipo)
{
    std::lock_guard<std::mutex> blocco(mutex_);
    if (!calcolo_.GetPSefInput())
        throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    const std::vector<double> v = ValoriPezziApert(calcolo_, maschio, pezzi, condizione, tipo);
    // The arrays start at zero, so column 0, which the loop skips, is 0.
    std::vector<std::array<double, 7>> r(2 * pezzi.size());
    for (std::size_t s = 0; s < r.size(); ++s)
        for (std::size_t j = 1; j <= 6; ++j)
            r[s][j] = v[6 * s + j - 1];
    return r;
}

} // namespace checks
