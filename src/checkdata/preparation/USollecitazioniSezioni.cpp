#include "checkdata/preparation/USollecitazioniSezioni.h"

#include <algorithm>
#include <cmath>

#include "checkdata/preparation/UAmplificaPiedePilastro.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/quarnet/Angoli_scatola.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace checkdata {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using vantor::Matematica::MaxAbs;
using vantor::Matematica::MaxAbsSgn;
using vantor::Matematica::MinAbs;
using vantor::Matematica::MinAbsSgn;

double ArrotondaIntero(double v) { return SimpleRoundTo(v, 0); }

namespace {
double Segno(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

const TSezVerAste& Sezione(const TVetSezVerAste& m, int riga, int sez)
{
    return vantor::At(vantor::At(m, riga), sez);
}
int AstaSefSezione(const TVetSezVerAste& m, const TElemsAsteVerif& el, int riga, int sez)
{
    const auto& s = Sezione(m, riga, sez);
    return vantor::At(el.IndSef, s.Elem - 1);
}
} // namespace

// ---------------------------------------------------------------------------
std::vector<double> PosizioneSezioneVerifica(const TVetSezVerAste& m, const TElemsAsteVerif& el, int riga, int sez)
{
    const auto& s = Sezione(m, riga, sez);
    const int k = s.Elem - 1;
    const bool nonInv = vantor::At(el.AstaNonInv, k) != 0;
    return {nonInv ? s.Xrel : vantor::At(el.Luci, k) - s.Xrel};
}

void InviluppoSezioneVerifica(corlin::TPreparaDatiInviluppo& inv, const TElemsAsteVerif& el, int riga, int sez,
                              corlin::TTipoVerifica tipo, TInviluppoDiagAsta& out, const TVetSezVerAste& m)
{
    const auto pos = PosizioneSezioneVerifica(m, el, riga, sez);
    out = inv.GetDiagAsta(AstaSefSezione(m, el, riga, sez), tipo, 4, &pos, 1.0);
}

void InviluppoElasticoSezioneVerifica(corlin::TPreparaDatiInviluppo& inv, const TElemsAsteVerif& el, int riga,
                                      int sez, corlin::TTipoVerifica tipo, const corlin::TSpettro& curva,
                                      TInviluppoDiagAsta& out, const TVetSezVerAste& m,
                                      const corlin::TSpettro* curvaVerticale)
{
    const auto pos = PosizioneSezioneVerifica(m, el, riga, sez);
    out = inv.GetDiagAstaElastica(AstaSefSezione(m, el, riga, sez), tipo, 4, curva, &pos, 1.0, curvaVerticale);
}

void InviluppoSismicoSezioneVerifica(corlin::TPreparaDatiInviluppo& inv, const TElemsAsteVerif& el, int riga, int sez,
                                     corlin::TTipoVerifica tipo, bool verTaglioC8, TInviluppoDiagAsta& out,
                                     const TVetSezVerAste& m)
{
    if (!verTaglioC8)
        return;
    const auto pos = PosizioneSezioneVerifica(m, el, riga, sez);
    auto def = std::make_unique<corlin::TDatiInviluppo>();
    inv.getDatiInviluppoCombSismiche(tipo, 4, *def);
    out = inv.GetDiagAstaUtente(AstaSefSezione(m, el, riga, sez), tipo, *def, 4, &pos, 1.0);
}

void DiagrammaAzioneSezioneVerifica(corlin::TDatiCalcoloSEF& calc, bool tipoValido, TSollConciAsta& out,
                                    corlin::TTipoVerifica tipo, int tipiSoluzione, int posAzione, int sez, int riga,
                                    const TVetSezVerAste& m, const TElemsAsteVerif& el)
{
    const auto pos = PosizioneSezioneVerifica(m, el, riga, sez);
    const int asta = AstaSefSezione(m, el, riga, sez);
    out = TSollConciAsta{};
    if (!tipoValido)
        return;
    try {
        out = calc.GetDiagAsta(asta, posAzione, tipo, tipiSoluzione, &pos, 1.0);
    } catch (const std::exception&) {
        // A diagram the solver cannot give reads as no force.
        out = TSollConciAsta{};
    }
}

namespace {
// Coefficients of the one combination of a single-combination definition,
// with the condition of each row.
template <class F>
void PerOgniTermine(const corlin::TDatiInviluppo& d, F&& f)
{
    for (std::size_t r = 1; r < d.PosAzioni.size() && r < static_cast<std::size_t>(corlin::MaxAzioniSef); ++r) {
        const int cond = d.PosAzioni[r];
        if (cond < 1)
            continue;
        const double k = d.C(4, static_cast<int>(r), 0);
        if (k != 0)
            f(cond, k);
    }
}
} // namespace

namespace {
bool CondizioneSismica(const corlin::TSefInput& sef, int cond)
{
    const int t = cond <= sef.NumAzioni() ? sef.Azioni[static_cast<std::size_t>(cond)].Tipo : 0;
    return t >= 4 && t <= 8;
}

// Every combination of kind `tipo` at `posizioni`[0] of member `asta`: the
// sum of k times the forces `forze` gives for each condition of the
// combination (false: the condition left out), times `fattore`, with the
// section's coordinates.
template <class F>
TVetSollAsta SommaCombinazioniAsta(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                                   corlin::TTipoVerifica tipo, const TSefVettoreD& posizioni, double fattore,
                                   F&& forze)
{
    TVetSollAsta l;
    const int n = inv.getDatiInviluppi(tipo);
    auto d = std::make_unique<corlin::TDatiInviluppo>();
    const std::vector<double>* pos = posizioni.empty() ? nullptr : &posizioni;
    // The position of the section from the member itself.
    const TSollConciAsta geo = calc.GetDiagAsta(asta, 1, tipo, 0, pos, 1.0);
    for (int c = 1; c <= n; ++c) {
        inv.getDatiInviluppoCombSingola(tipo, c, *d);
        TSollAsta s{};
        PerOgniTermine(*d, [&](int cond, double k) {
            TSollConciAsta v{};
            if (!forze(cond, pos, v))
                return;
            for (std::size_t j = 3; j < 9; ++j)
                s[j] += k * v[0][j] * fattore;
        });
        for (std::size_t j = 0; j < 3; ++j)
            s[j] = geo[0][j];
        l.push_back(s);
    }
    return l;
}
} // namespace

TVetSollAsta GetCombDiagAsta(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                             corlin::TTipoVerifica tipo, const TSefVettoreD& posizioni, double fattore)
{
    return SommaCombinazioniAsta(inv, calc, asta, tipo, posizioni, fattore,
                                 [&](int cond, const std::vector<double>* pos, TSollConciAsta& v) {
                                     v = calc.GetDiagAsta(asta, cond, tipo, 0, pos, 1.0);
                                     return true;
                                 });
}

TMomentiCombinazioniAsta MomentiCombinazioniAsta(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                                 int asta, corlin::TTipoVerifica tipo, const TSefVettoreD& posizioni)
{
    TMomentiCombinazioniAsta out;
    if (posizioni.empty() || posizioni.size() > 20)
        return out;
    const auto& sef = *calc.GetPSefInput();
    // Each condition read once, at every position.
    std::vector<std::pair<int, TSollConciAsta>> letti;
    auto diagramma = [&](int cond) -> const TSollConciAsta& {
        for (const auto& [k, v] : letti)
            if (k == cond)
                return v;
        letti.emplace_back(cond, calc.GetDiagAsta(asta, cond, tipo, 0, &posizioni, 1.0));
        return letti.back().second;
    };
    const int n = inv.getDatiInviluppi(tipo);
    auto d = std::make_unique<corlin::TDatiInviluppo>();
    for (int c = 1; c <= n; ++c) {
        inv.getDatiInviluppoCombSingola(tipo, c, *d);
        std::vector<double> st(posizioni.size(), 0.0), si(posizioni.size(), 0.0);
        PerOgniTermine(*d, [&](int cond, double k) {
            const bool sisma = CondizioneSismica(sef, cond);
            const auto& v = diagramma(cond);
            for (std::size_t p = 0; p < st.size(); ++p)
                (sisma ? si[p] : st[p]) += sisma ? std::abs(k * v[p][PosMa]) : k * v[p][PosMa];
        });
        out.Statico.push_back(std::move(st));
        out.Sismico.push_back(std::move(si));
    }
    return out;
}

TVetSollAsta GetCombDiagAstaElastica(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                                     corlin::TTipoVerifica tipo, const TSefVettoreD& posizioni,
                                     const corlin::TSpettro& curva, double q,
                                     const corlin::TSpettro* curvaVerticale)
{
    if (!(q > 0) || !std::isfinite(q))
        throw vantor::EMovra("Fattore di comportamento delle sollecitazioni elastiche non valido");
    const auto& sef = *calc.GetPSefInput();
    return SommaCombinazioniAsta(inv, calc, asta, tipo, posizioni, 1.0,
                                 [&](int cond, const std::vector<double>* pos, TSollConciAsta& v) {
                                     v = CondizioneSismica(sef, cond)
                                             ? calc.GetDiagAstaElastica(asta, cond, tipo, curva, pos, 1.0 / q, curvaVerticale)
                                             : calc.GetDiagAsta(asta, cond, tipo, 0, pos, 1.0);
                                     return true;
                                 });
}

namespace {
// The forces of every combination without its seismic conditions.
TVetSollAsta CombinazioniSenzaSisma(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                                    corlin::TTipoVerifica tipo, const TSefVettoreD& posizioni)
{
    const auto& sef = *calc.GetPSefInput();
    return SommaCombinazioniAsta(inv, calc, asta, tipo, posizioni, 1.0,
                                 [&](int cond, const std::vector<double>* pos, TSollConciAsta& v) {
                                     if (CondizioneSismica(sef, cond))
                                         return false;
                                     v = calc.GetDiagAsta(asta, cond, tipo, 0, pos, 1.0);
                                     return true;
                                 });
}

// The seismic part of every combination as the envelopes combine it: each
// seismic condition of the combination counted by its magnitude, |k v|,
// component by component (the action acts either way, each condition
// on its own: the sense of the accidental eccentricity, of the other
// direction's share, of the curve's modal sum, none of them has a sign
// of its own). A signed sum lets two terms of opposite sign cancel and
// comes out under the envelope the plain check reads.
template <class F>
TVetSollAsta SismaCombinazioniAsta(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                                   corlin::TTipoVerifica tipo, const TSefVettoreD& posizioni, F&& forze)
{
    const auto& sef = *calc.GetPSefInput();
    TVetSollAsta l;
    const int n = inv.getDatiInviluppi(tipo);
    auto d = std::make_unique<corlin::TDatiInviluppo>();
    const std::vector<double>* pos = posizioni.empty() ? nullptr : &posizioni;
    for (int c = 1; c <= n; ++c) {
        inv.getDatiInviluppoCombSingola(tipo, c, *d);
        TSollAsta s{};
        PerOgniTermine(*d, [&](int cond, double k) {
            if (!CondizioneSismica(sef, cond))
                return;
            const TSollConciAsta v = forze(cond, pos);
            for (std::size_t j = 3; j < 9; ++j)
                s[j] += std::abs(k * v[0][j]);
        });
        l.push_back(s);
    }
    return l;
}

// Each combination as its static part plus its seismic part by magnitude
// (SismaCombinazioniAsta); the coordinates stay those of `l`.
void ComponiCombinazioniPGA(const TVetSollAsta& senzaSisma, const TVetSollAsta& sisma, TVetSollAsta& l)
{
    for (std::size_t c = 0; c < l.size() && c < senzaSisma.size() && c < sisma.size(); ++c)
        for (std::size_t j = 3; j < 9; ++j)
            l[c][j] = senzaSisma[c][j] + sisma[c][j];
}

// The seismic action acts both ways (the response curve's effects have no
// sign): after the combinations, each seismic one again with its seismic
// part reversed, as the envelopes take it.
void AggiungiSismaOpposto(const TVetSollAsta& senzaSisma, const std::vector<bool>& sismiche, TVetSollAsta& l)
{
    const std::size_t n = l.size();
    for (std::size_t c = 0; c < n && c < senzaSisma.size(); ++c) {
        if (c + 1 >= sismiche.size() || !sismiche[c + 1])
            continue;
        TSollAsta r = l[c];
        for (std::size_t j = 3; j < 9; ++j)
            r[j] = 2 * senzaSisma[c][j] - l[c][j];
        l.push_back(r);
    }
}
} // namespace

TSollAsta AngoloScatolaSismica(const TSollAsta& a, const TSollAsta& b, int maschera)
{
    if (maschera < 0 || maschera > 7)
        vantor::LanciaRangeError(maschera, 0, 7);
    return quarnet::AngoloScatola(a, b, maschera, {PosN, PosMa, PosMb}, {PosVa, PosVb, PosT});
}

std::vector<int> AltriAngoliScatola(const std::array<bool, 3>& uguali) { return quarnet::AltriAngoliScatola(uguali); }

std::vector<int> AltriAngoliScatolaSismica(const TSollAsta& a, const TSollAsta& b)
{
    return AltriAngoliScatola({a[PosN] == b[PosN], a[PosMa] == b[PosMa], a[PosMb] == b[PosMb]});
}

void AggiungiAngoliCombinazioniPGA(std::size_t n, const std::vector<bool>& sismiche, TVetSollAsta& l,
                                   TVetSollAsta* elastiche)
{
    const bool conElastiche = elastiche && elastiche->size() == l.size();
    const std::size_t fine = l.size();
    std::vector<std::pair<std::size_t, std::size_t>> visti;
    std::size_t opposta = n;
    for (std::size_t c = 0; c < n && c < fine; ++c) {
        if (c + 1 >= sismiche.size() || !sismiche[c + 1])
            continue;
        const std::size_t o = opposta++;
        if (o >= fine)
            break;
        // Copies: the list grows below.
        const TSollAsta a = l[c], b = l[o];
        if (a == b)
            continue;
        // The sign variants of one combination give the same box.
        if (std::any_of(visti.begin(), visti.end(), [&](const auto& p) {
                const TSollAsta &x = l[p.first], &y = l[p.second];
                return (x == a && y == b) || (x == b && y == a);
            }))
            continue;
        visti.emplace_back(c, o);
        for (int k : AltriAngoliScatolaSismica(a, b)) {
            l.push_back(AngoloScatolaSismica(a, b, k));
            if (conElastiche) {
                const TSollAsta ea = (*elastiche)[c], eb = (*elastiche)[o];
                elastiche->push_back(AngoloScatolaSismica(ea, eb, k));
            }
        }
    }
}

std::vector<bool> CombinazioniPGAInModulo(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                                          corlin::TTipoVerifica tipo, const TSefVettoreD& pos,
                                          const corlin::TSpettro* curva, const corlin::TSpettro* curvaVerticale,
                                          TVetSollAsta& diag, TVetSollAsta& elastiche)
{
    diag = GetCombDiagAsta(inv, calc, asta, tipo, pos, 1.0);
    std::vector<bool> sism(diag.size() + 1, false);
    for (std::size_t k = 1; k < sism.size(); ++k)
        sism[k] = inv.CombSismica(tipo, static_cast<int>(k));
    const TVetSollAsta senzaSisma = CombinazioniSenzaSisma(inv, calc, asta, tipo, pos);
    // The seismic part by magnitude and then reversed: at each
    // section the step's extremes are the plain check's envelope.
    ComponiCombinazioniPGA(senzaSisma,
                           SismaCombinazioniAsta(inv, calc, asta, tipo, pos,
                                                 [&](int cond, const std::vector<double>* p) {
                                                     return calc.GetDiagAsta(asta, cond, tipo, 0, p, 1.0);
                                                 }),
                           diag);
    AggiungiSismaOpposto(senzaSisma, sism, diag);
    elastiche.clear();
    if (curva) {
        elastiche = GetCombDiagAstaElastica(inv, calc, asta, tipo, pos, *curva, QMeccanismiFragiliPGA, curvaVerticale);
        ComponiCombinazioniPGA(senzaSisma,
                               SismaCombinazioniAsta(inv, calc, asta, tipo, pos,
                                                     [&](int cond, const std::vector<double>* p) {
                                                         return calc.GetDiagAstaElastica(asta, cond, tipo, *curva, p,
                                                                                         1.0 / QMeccanismiFragiliPGA,
                                                                                         curvaVerticale);
                                                     }),
                               elastiche);
        AggiungiSismaOpposto(senzaSisma, sism, elastiche);
    }
    return sism;
}

void RiempiCombinazioniSezioniPGA(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                  const TElemsAsteVerif& el, corlin::TTipoVerifica tipo,
                                  const corlin::TSpettro* curva, double fattore, TVetSezVerAste& m,
                                  const corlin::TSpettro* curvaVerticale, bool angoli)
{
    auto amplifica = [fattore](TVetSollAsta& l) {
        if (!(fattore > 1))
            return;
        for (auto& s : l)
            for (std::size_t k = 3; k <= 8; ++k)
                s[k] *= fattore;
    };
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m[i].size(); ++j) {
            auto& s = m[i][j];
            const auto pos = PosizioneSezioneVerifica(m, el, static_cast<int>(i), static_cast<int>(j));
            const int asta = AstaSefSezione(m, el, static_cast<int>(i), static_cast<int>(j));
            const std::vector<bool> sism = CombinazioniPGAInModulo(inv, calc, asta, tipo, pos, curva, curvaVerticale,
                                                                   s.DiagSluPga, s.DiagSluPgaElas);
            const std::size_t n = sism.size() - 1;
            // A column in biaxial bending with axial force meets every
            // corner of each seismic box; its capacities that depend on N
            // (the bending domain, the shear strength) read each corner's.
            if (angoli)
                AggiungiAngoliCombinazioniPGA(n, sism, s.DiagSluPga, curva ? &s.DiagSluPgaElas : nullptr);
            amplifica(s.DiagSluPga);
            amplifica(s.DiagSluPgaElas);
            // The reversed ones are seismic too.
            s.DiagSluPgaSism = sism;
            s.DiagSluPgaSism.resize(s.DiagSluPga.size() + 1, true);
        }
}

TVetDiagDefAsta GetCombDefoAsta(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                                corlin::TTipoVerifica tipo)
{
    TVetDiagDefAsta l;
    const int n = inv.getDatiInviluppi(tipo);
    auto d = std::make_unique<corlin::TDatiInviluppo>();
    for (int c = 1; c <= n; ++c) {
        inv.getDatiInviluppoCombSingola(tipo, c, *d);
        corlin::TDefoConciAsta s{};
        PerOgniTermine(*d, [&](int cond, double k) {
            const auto v = calc.GetDefoAsta(asta, cond, tipo);
            for (std::size_t i = 0; i < s.size(); ++i)
                for (std::size_t j = 0; j < s[i].size(); ++j)
                    s[i][j] += k * v[i][j];
        });
        l.push_back(s);
    }
    return l;
}

void InviluppoSollecitazioniAstePrem(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                     const TElemsAsteVerif& el, TCoppiaVetSollAsta& out, corlin::TTipoVerifica tipo,
                                     int sez, int riga, const TVetSezVerAste& m)
{
    const auto pos = PosizioneSezioneVerifica(m, el, riga, sez);
    // The seismic terms by magnitude and both senses, as the envelopes
    // take them: a signed sum lets them cancel and gives one sense only.
    TVetSollAsta l, elastiche;
    const std::vector<bool> sism =
        CombinazioniPGAInModulo(inv, calc, AstaSefSezione(m, el, riga, sez), tipo, pos, nullptr, nullptr, l, elastiche);
    const std::size_t n = sism.size() - 1;
    auto prima = std::make_shared<TVetSollAsta>(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(n));
    if (l.size() == n) {
        out.Prima = out.Seconda = prima;
        return;
    }
    auto seconda = std::make_shared<TVetSollAsta>(*prima);
    for (std::size_t c = 0, o = n; c < n && o < l.size(); ++c)
        if (sism[c + 1])
            (*seconda)[c] = l[o++];
    out.Prima = std::move(prima);
    out.Seconda = std::move(seconda);
}

void InviluppoDeformazioniAstePrem(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                   const TElemsAsteVerif& el, TVetDiagDefAsta& out, corlin::TTipoVerifica tipo,
                                   int sez, int riga, const TVetSezVerAste& m)
{
    out = GetCombDefoAsta(inv, calc, AstaSefSezione(m, el, riga, sez), tipo);
}

TEstremoComb EstremiCombinazioni(const TVetSollAsta& l, int componente)
{
    if (componente < 3 || componente > 8)
        vantor::LanciaRangeError(componente, 3, 8);
    TEstremoComb e;
    for (std::size_t c = 0; c < l.size(); ++c) {
        const double v = l[c][static_cast<std::size_t>(componente)];
        if (c == 0 || v < e.Min) {
            e.Min = v;
            e.CombMin = static_cast<int>(c) + 1;
        }
        if (c == 0 || v > e.Max) {
            e.Max = v;
            e.CombMax = static_cast<int>(c) + 1;
        }
    }
    return e;
}

// ---------------------------------------------------------------------------
double ValoreFiloAppoggio(double e, double v, double l, double x)
{
    if (l > x) {
        const double n = e + (v - e) * x / l;
        return Segno(n) != Segno(e) ? e : n;
    }
    return v;
}

void RiduciRecordFiloAppoggio(TSollAsta& r, const TSollAsta& vicino, double l, double x, const TComponentiFilo& c)
{
    if (x <= 0)
        return;
    auto riduci = [&](int p) {
        r[static_cast<std::size_t>(p)] = ValoreFiloAppoggio(r[static_cast<std::size_t>(p)],
                                                            vicino[static_cast<std::size_t>(p)], l, x);
    };
    if (c.N)
        riduci(PosN);
    if (c.M) {
        riduci(PosMa);
        riduci(PosMb);
    }
    if (c.V) {
        riduci(PosVa);
        riduci(PosVb);
    }
    if (c.T)
        riduci(PosT);
}

void RiempiEstremoElemento(TSollEstremiElemento& r, bool fine, const TInviluppoDiagAsta& inv,
                           const TSollConciAsta& perm, const TSollConciAsta& acc, const TSollConciAsta* permNs,
                           int stazione, float psi)
{
    if (stazione < 1 || stazione > 20)
        vantor::LanciaRangeError(stazione, 1, 20);
    const std::size_t b = fine ? 15 : 0;
    const auto s = static_cast<std::size_t>(stazione - 1);
    const auto& mn = inv.Min.Valori[s];
    const auto& mx = inv.Max.Valori[s];
    auto f = [](double v) { return static_cast<float>(v); };
    r.V[b + 0] = f(mn[PosMa]);
    r.V[b + 1] = f(mn[PosMb]);
    r.V[b + 2] = f(mn[PosVb]);
    r.V[b + 3] = f(mn[PosVa]);
    r.V[b + 4] = f(mx[PosMa]);
    r.V[b + 5] = f(mx[PosMb]);
    r.V[b + 6] = f(mx[PosVb]);
    r.V[b + 7] = f(mx[PosVa]);
    r.V[b + 8] = f(perm[s][PosVb]);
    r.V[b + 9] = f(perm[s][PosVa]);
    r.V[b + 10] = f(acc[s][PosVb]);
    r.V[b + 11] = f(acc[s][PosVa]);
    r.V[b + 12] = permNs ? f((*permNs)[s][PosVb]) : 0.0f;
    r.V[b + 13] = permNs ? f((*permNs)[s][PosVa]) : 0.0f;
    r.V[b + 14] = psi;
}

void MomentiResistentiTrave(TSollEstremiElemento& r, char16_t forma, const std::array<float, 4>& R)
{
    if (FormaTipologia(forma) == TFormaTipologia::Fondazione)
        return;
    r.V[0] = -R[0];
    r.V[4] = -R[1];
    r.V[15] = -R[2];
    r.V[19] = -R[3];
    r.V[1] = r.V[5] = r.V[16] = r.V[20] = 0;
}

void MomentiResistentiColonna(TSollEstremiElemento& r, const std::array<float, 8>& R)
{
    r.V[0] = R[1];
    r.V[1] = R[3];
    r.V[4] = R[0];
    r.V[5] = R[2];
    r.V[15] = R[5];
    r.V[16] = R[7];
    r.V[19] = R[4];
    r.V[20] = R[6];
}

double FattoreSovraresistenza(vantor::TNormativa norma, int classe, bool trave)
{
    switch (norma) {
    case vantor::TNormativa::DM2008: return trave ? (classe == 2 ? 1.0 : 1.2) : (classe == 2 ? 1.1 : 1.3);
    case vantor::TNormativa::DM2018: return classe == 2 ? 1.1 : (trave ? 1.2 : 1.3);
    case vantor::TNormativa::Norm0:
    case vantor::TNormativa::Norm2: return trave ? 1.0 : 1.2;
    case vantor::TNormativa::Eurocodici:
        if (classe == 1)
            return trave ? 1.2 : 1.3;
        if (classe == 2)
            return trave ? 1.0 : 1.1;
        return 1.0;
    default: return 1.0;
    }
}

bool CalcolaTaglioGerarchiaResistenze(std::array<float, 8>& cd, const TSollEstremiElemento& r, float L, vantor::TNormativa norma,
                                      int classe, bool trave)
{
    if (!(L > 0))
        return false;
    const double g = FattoreSovraresistenza(norma, classe, trave);
    auto val = [&](int i, int k) -> double { return r.V[static_cast<std::size_t>(15 * (i - 1) + k)]; };
    double e = g * (std::abs(val(1, 0)) + std::abs(val(2, 4))) / L;
    double m = g * (std::abs(val(1, 1)) + std::abs(val(2, 5))) / L;
    double v = -g * (std::abs(val(1, 4)) + std::abs(val(2, 0))) / L;
    double h = -g * (std::abs(val(1, 5)) + std::abs(val(2, 1))) / L;
    std::array<double, 8> out{};
    for (int i = 1; i <= 2; ++i) {
        const std::size_t b = static_cast<std::size_t>(4 * (i - 1));
        if (norma == vantor::TNormativa::Eurocodici) {
            const double G1 = val(i, 8) + val(i, 14) * val(i, 10);
            const double G2 = val(i, 9) + val(i, 14) * val(i, 11);
            out[b + 0] = MinAbsSgn(val(i, 2), G1 + h);
            out[b + 2] = MaxAbsSgn(val(i, 6), G1 + m);
            out[b + 1] = MinAbsSgn(val(i, 3), G2 + v);
            out[b + 3] = MaxAbsSgn(val(i, 7), G2 + e);
        } else {
            const double ha = std::abs(h), ma = std::abs(m), va = std::abs(v), ea = std::abs(e);
            double G1 = 0, G2 = 0;
            if (trave) {
                G1 = std::abs(val(i, 8)) + std::abs(val(i, 12)) + std::abs(val(i, 14) * val(i, 10));
                G2 = std::abs(val(i, 9)) + std::abs(val(i, 13)) + std::abs(val(i, 14) * val(i, 11));
            }
            out[b + 0] = std::min(std::min(std::abs(val(i, 6)), std::abs(val(i, 2))), G1 + ha);
            out[b + 2] = std::max(std::max(std::abs(val(i, 6)), std::abs(val(i, 2))), G1 + ma);
            out[b + 1] = std::min(std::min(std::abs(val(i, 7)), std::abs(val(i, 3))), G2 + va);
            out[b + 3] = std::max(std::max(std::abs(val(i, 7)), std::abs(val(i, 3))), G2 + ea);
        }
    }
    for (std::size_t i = 0; i < 8; ++i)
        cd[i] = static_cast<float>(out[i]);
    return true;
}

bool CalcolaTaglioGerarchiaElemento(bool trave, vantor::TNormativa norma, int classe, std::array<float, 8>& cd,
                                    const TSollEstremiElemento& r, float luceNetta)
{
    if (luceNetta < 1)
        return false;
    return CalcolaTaglioGerarchiaResistenze(cd, r, luceNetta, norma, classe, trave);
}

void ApplicaTaglioGerarchiaTabella(const std::array<float, 8>& cd, TTabSollSezioni& t)
{
    auto& primo = vantor::At(vantor::At(t, 0), 0);
    auto imposta = [](std::vector<double>& v, int p, double val) {
        auto& x = vantor::At(v, p);
        x = Segno(x) * val;
    };
    imposta(primo, 3, MaxAbs(cd[3], cd[1]) * 10);
    imposta(primo, 6, MaxAbs(cd[3], cd[1]) * 10);
    imposta(primo, 4, MaxAbs(cd[2], cd[0]) * 10);
    imposta(primo, 7, MaxAbs(cd[2], cd[0]) * 10);
    auto& ultEl = t.back();
    if (ultEl.empty())
        vantor::LanciaRangeError(0, 0, -1);
    auto& ultimo = ultEl.back();
    const double va = MaxAbs(cd[7], cd[5]) * 10, vb = MaxAbs(cd[6], cd[4]) * 10;
    if (t.size() > 1 || ultEl.size() > 1) {
        imposta(ultimo, 3, va);
        imposta(ultimo, 6, va);
        imposta(ultimo, 4, vb);
        imposta(ultimo, 7, vb);
    } else {
        // One section: it keeps the larger of the two ends' values.
        const std::pair<int, double> nuovi[4] = {{3, va}, {6, va}, {4, vb}, {7, vb}};
        for (auto [p, val] : nuovi) {
            auto& x = vantor::At(ultimo, p);
            x = Segno(x) * MaxAbs(val, x);
        }
    }
}

void ApplicaTaglioGerarchiaCarichi(const std::array<float, 8>& cd, TMatCarichiSezioni& c)
{
    for (auto& k : vantor::At(vantor::At(c, 0), 0)) {
        k.V2 = static_cast<float>(Segno(k.V2) * MaxAbs(cd[2], cd[0]));
        k.V1 = static_cast<float>(Segno(k.V1) * MaxAbs(cd[3], cd[1]));
    }
    auto& ultEl = c.back();
    if (ultEl.empty())
        vantor::LanciaRangeError(0, 0, -1);
    for (auto& k : ultEl.back()) {
        k.V2 = static_cast<float>(Segno(k.V2) * MaxAbs(cd[6], cd[4]));
        k.V1 = static_cast<float>(Segno(k.V1) * MaxAbs(cd[7], cd[5]));
    }
}

void CombinaSollecitazioniSezione(const TTabSollSezioni& rif, TTabSollSezioni& t)
{
    auto limita = [](const std::vector<double>& r, std::vector<double>& v) {
        for (int p : {3, 4, 6, 7}) {
            auto& x = vantor::At(v, p);
            x = Segno(x) * MinAbs(vantor::At(r, p), x);
        }
    };
    limita(vantor::At(vantor::At(rif, 0), 0), vantor::At(vantor::At(t, 0), 0));
    const int ue = static_cast<int>(t.size()) - 1;
    const int us = static_cast<int>(vantor::At(t, ue).size()) - 1;
    limita(vantor::At(vantor::At(rif, ue), us), vantor::At(vantor::At(t, ue), us));
}

// ---------------------------------------------------------------------------
void AggiungiCaricoSezioneSegno(TListaCarichiSezione& l, bool assoluto, double N, double Ma, double Mb, double Va,
                                double Vb, double T)
{
    TCarichiSEZIONE c;
    c.N = static_cast<float>(-ArrotondaIntero(N));
    c.M1 = static_cast<float>(-ArrotondaIntero(Ma));
    c.M2 = static_cast<float>(ArrotondaIntero(Mb));
    const double vb = ArrotondaIntero(Vb), va = ArrotondaIntero(Va), t = ArrotondaIntero(T);
    c.V2 = static_cast<float>(assoluto ? std::abs(vb) : vb);
    c.V1 = static_cast<float>(assoluto ? std::abs(va) : va);
    c.T = static_cast<float>(assoluto ? std::abs(t) : t);
    c.Ordinale = vantor::NarrowChk<int32_t>(l.size() + 1);
    l.push_back(c);
}

void AggiungiCasoSezione(const TSollAsta& r, bool torsione, int verif, TListaCarichiSezione& l, TStatoCarichi& st)
{
    st.Torsione = !torsione ? 0.0 : verif != 0 ? st.TorsioneMaxColonna : r[PosT];
    AggiungiCaricoSezioneSegno(l, true, r[PosN], r[PosMa], r[PosMb], r[PosVa], r[PosVb], st.Torsione);
}

void AggiungiCasiEstremiSezione(const TSollAsta& mn, const TSollAsta& mx, const TSollAsta& cv, bool accoppiaCV,
                                bool accoppiaMomenti, bool torsione, int verif, TListaCarichiSezione& l,
                                TStatoCarichi& st)
{
    // Ties keep the minimum record's value.
    auto maggiore = [](double a, double b) { return std::abs(b) > std::abs(a) ? b : a; };
    st.Va = maggiore(mn[PosVa], mx[PosVa]);
    st.Vb = maggiore(mn[PosVb], mx[PosVb]);
    st.Torsione = !torsione ? 0.0 : verif != 0 ? st.TorsioneMaxColonna : maggiore(mn[PosT], mx[PosT]);
    std::array<std::array<double, 2>, 4> coppie;
    if (!accoppiaMomenti)
        coppie = {{{mx[PosMa], 0}, {0, mx[PosMb]}, {mn[PosMa], 0}, {0, mn[PosMb]}}};
    else if (accoppiaCV)
        coppie = {{{mx[PosMa], cv[PosMb]}, {cv[PosMa], mx[PosMb]}, {mn[PosMa], cv[PosMb]}, {cv[PosMa], mn[PosMb]}}};
    else
        coppie = {{{mx[PosMa], mx[PosMb]}, {mx[PosMa], mn[PosMb]}, {mn[PosMa], mx[PosMb]}, {mn[PosMa], mn[PosMb]}}};
    for (double N : {mx[PosN], mn[PosN]})
        for (const auto& c : coppie)
            AggiungiCaricoSezioneSegno(l, true, N, c[0], c[1], st.Va, st.Vb, st.Torsione);
}

void EstendiCarichiSezione(std::size_t n, TListaCarichiSezione& l)
{
    const std::size_t prima = l.size();
    l.resize(n);
    for (std::size_t i = prima; i < n; ++i)
        l[i] = TCarichiSEZIONE{};
}

void AggiungiCasiNodoColonna(int astaSef, bool torsione, int verif, const TNodoAmpl* nodo, const TSollAsta& mn,
                             const TSollAsta& mx, TListaCarichiSezione& l, TStatoCarichi& st)
{
    int conta = 0;
    auto caso = [&](const TSollAsta& r) {
        AggiungiCasoSezione(r, torsione, verif, l, st);
        ++conta;
    };
    TSollAsta a = mn, b = mx;
    if (nodo && nodo->Eseguito && (astaSef == nodo->IndSefPil1 || astaSef == nodo->IndSefPil2)) {
        a[PosMa] = nodo->MomMiny, a[PosMb] = 0;
        b[PosMa] = nodo->MomMaxy, b[PosMb] = 0;
        caso(a);
        caso(b);
        a[PosMa] = 0, a[PosMb] = nodo->MomMinz;
        b[PosMa] = 0, b[PosMb] = nodo->MomMaxz;
        caso(a);
        caso(b);
    }
    a[PosMa] = 100, a[PosMb] = 0;
    b[PosMa] = -100, b[PosMb] = 0;
    caso(a);
    caso(b);
    a[PosMa] = 0, a[PosMb] = 100;
    b[PosMa] = 0, b[PosMb] = -100;
    caso(a);
    caso(b);
    st.ContaCasiNodo = std::max(st.ContaCasiNodo, conta);
}

// ---------------------------------------------------------------------------
void AggiungiCaricoSezione(TListaCarichiSezione& l, float etichetta, double N, double M5, double M7, double V6,
                           double V8, double T)
{
    TCarichiSEZIONE c;
    c.N = static_cast<float>(-ArrotondaIntero(N));
    c.M1 = static_cast<float>(-ArrotondaIntero(M5));
    c.M2 = static_cast<float>(-ArrotondaIntero(M7));
    c.V2 = static_cast<float>(std::abs(ArrotondaIntero(V8)));
    c.V1 = static_cast<float>(std::abs(ArrotondaIntero(V6)));
    c.T = static_cast<float>(std::abs(ArrotondaIntero(T)));
    c.Etichetta = etichetta;
    c.Ordinale = vantor::NarrowChk<int32_t>(l.size() + 1);
    l.push_back(c);
}

void GeneraCarichiSezioneDaInviluppo(char16_t forma, const TSollAsta& X, const TSollAsta& Y, float etichetta,
                                     bool torsione, const TPrefCarichiTrave& p, TListaCarichiSezione& l)
{
    double N1 = X[PosN], N2 = Y[PosN];
    double M5a, M5b;
    if (std::abs(X[PosMa]) > std::abs(Y[PosMa]))
        M5a = X[PosMa], M5b = Y[PosMa];
    else
        M5a = Y[PosMa], M5b = X[PosMa];
    const double M7a = Y[PosMb], M7b = X[PosMb];
    auto maggiore = [](double x, double y) { return std::abs(y) > std::abs(x) ? y : x; }; // ties: X's
    const double V6 = maggiore(X[PosVa], Y[PosVa]);
    const double V8 = maggiore(X[PosVb], Y[PosVb]);
    const double T = torsione ? maggiore(X[PosT], Y[PosT]) : 0.0;
    const bool compr = p.ConsideraSNcompressione;
    const bool traz = FormaTipologia(forma) == TFormaTipologia::Fondazione ? p.ConsideraSNtrazioneTraviFond
                                                                           : p.ConsideraSNtrazioneTraviElev;
    if (!compr) {
        N1 = std::max(N1, 0.0);
        N2 = std::max(N2, 0.0);
    }
    if (!traz) {
        N1 = std::min(N1, 0.0);
        N2 = std::min(N2, 0.0);
    }
    const bool dN = std::abs(N1 - N2) > 10, dM5 = std::abs(M5a - M5b) > 10, dM7 = std::abs(M7a - M7b) > 10;
    std::vector<double> assiali;
    if (!compr && !traz)
        assiali = {0.0};
    else if (compr && !traz) {
        assiali = {N1};
        if (dN)
            assiali.push_back(N2);
    } else {
        assiali = {N2};
        if (dN)
            assiali.push_back(N1);
    }
    for (double N : assiali) {
        if (p.ConsideraM12) {
            AggiungiCaricoSezione(l, etichetta, N, M5a, M7a, V6, V8, T);
            if (dM7)
                AggiungiCaricoSezione(l, etichetta, N, M5a, M7b, V6, V8, T);
            if (dM5)
                AggiungiCaricoSezione(l, etichetta, N, M5b, M7a, V6, V8, T);
            if (dM5 && dM7)
                AggiungiCaricoSezione(l, etichetta, N, M5b, M7b, V6, V8, T);
        } else {
            AggiungiCaricoSezione(l, etichetta, N, M5a, 0, V6, V8, T);
            if (dM5)
                AggiungiCaricoSezione(l, etichetta, N, M5b, 0, V6, V8, T);
        }
    }
}

void OrdinaCarichiSezione(TListaCarichiSezione& l)
{
    // Bubble passes: stable for equal magnitudes, bounded by the list length.
    for (std::size_t pass = 0; pass < l.size(); ++pass) {
        bool scambio = false;
        for (std::size_t i = 0; i + 1 < l.size(); ++i) {
            if (std::abs(l[i].M1) < std::abs(l[i + 1].M1)) {
                std::swap(l[i].N, l[i + 1].N);
                std::swap(l[i].M1, l[i + 1].M1);
                std::swap(l[i].M2, l[i + 1].M2);
                std::swap(l[i].V2, l[i + 1].V2);
                std::swap(l[i].V1, l[i + 1].V1);
                std::swap(l[i].T, l[i + 1].T);
                scambio = true;
            }
        }
        if (!scambio)
            break;
    }
}

void AllungaCarichiSezione(std::size_t n, TListaCarichiSezione& l) { EstendiCarichiSezione(n, l); }

void OrdinaCarichiSezioni(TMatCarichiSezioni& A, TMatCarichiSezioni& B, TMatCarichiSezioni& C,
                          TMatCarichiSezioni& D, TMatCarichiSezioni& E, const std::array<bool, 9>& f)
{
    const bool usaC = f[0] || f[1] || f[2], usaD = f[3] || f[4] || f[5], usaE = f[6] || f[7] || f[8];
    std::vector<TMatCarichiSezioni*> mats{&A, &B};
    if (usaC)
        mats.push_back(&C);
    if (usaD)
        mats.push_back(&D);
    if (usaE)
        mats.push_back(&E);
    std::size_t n = 0;
    for (std::size_t e = 0; e < A.size(); ++e)
        for (std::size_t s = 0; s < A[e].size(); ++s)
            for (auto* m : mats) {
                auto& l = vantor::At(vantor::At(*m, static_cast<int>(e)), static_cast<int>(s));
                OrdinaCarichiSezione(l);
                n = std::max(n, l.size());
            }
    for (std::size_t e = 0; e < A.size(); ++e)
        for (std::size_t s = 0; s < A[e].size(); ++s)
            for (auto* m : mats)
                AllungaCarichiSezione(n, (*m)[e][s]);
}

double FattoreGerarchiaColonna(vantor::TNormativa norma, char d, double qX, double qY)
{
    switch (norma) {
    case vantor::TNormativa::Eurocodici: return d == 'L' ? 1.0 : d == 'M' ? 1.1 : d == 'H' ? 1.2 : 1.0;
    case vantor::TNormativa::Norm0:
    case vantor::TNormativa::Norm2: return d == 'A' ? std::max(qX, qY) : 1.0;
    case vantor::TNormativa::DM2008: return d == 'A' ? 1.3 : d == 'B' ? 1.1 : 1.0;
    case vantor::TNormativa::DM2018: return d == 'A' || d == 'B' ? 1.3 : 1.0;
    default: return 1.0;
    }
}

void AmplificaSollecitazioniGerarchia(double gamma, const std::array<double, 4>& mr, TSollAsta& r1, TSollAsta& r2)
{
    double R = 1.0;
    for (double m : mr)
        R = std::max(R, m);
    const double f = std::min(R, gamma);
    for (int p = 4; p <= 8; ++p) {
        r1[static_cast<std::size_t>(p)] *= f;
        r2[static_cast<std::size_t>(p)] *= f;
    }
}

void AmplificaSollecitazioniGerarchia(const TColonna& col, int filo, int piano, vantor::TNormativa codiceNorma, char duttilita,
                                      double qX, double qY, TSollAsta& r1, TSollAsta& r2)
{
    if (codiceNorma == vantor::TNormativa::Norm1)
        return;
    // The column's end at the node (its record keeps the foot first).
    const double f = FattorePiedePilastro(col, filo, piano, codiceNorma, duttilita, qX, qY);
    for (int p = PosT; p <= PosVb; ++p) {
        r1[static_cast<std::size_t>(p)] *= f;
        r2[static_cast<std::size_t>(p)] *= f;
    }
}

} // namespace checkdata

namespace checkdata {

void LiberaSezVerAste(TVetSezVerAste& m)
{
    for (auto& r : m)
        for (auto& s : r)
            for (auto* v : {&s.DiagSluCmb, &s.DiagSlcCmb, &s.DiagSldCmb, &s.DiagSleRCmb, &s.DiagSleFCmb, &s.DiagSlePCmb})
                std::vector<TInviluppoDiagAsta>().swap(*v);
    TVetSezVerAste().swap(m);
}

namespace {
void Scala(TSollAsta& r, double f, std::initializer_list<int> pos)
{
    for (int p : pos)
        r[static_cast<std::size_t>(p)] *= f;
}
} // namespace

void AmplificaSollecitazioniSezioni(double f, TInviluppoDiagAsta& d)
{
    if (!(f > 1))
        return;
    for (auto* b : {&d.Min, &d.Max})
        for (auto& r : b->Valori)
            Scala(r, f, {3, 4, 5, 6, 7, 8});
}

void AmplificaDiagrammiCombinazioni(double f, std::vector<TSollConciAsta>& d)
{
    if (!(f > 1))
        return;
    for (auto& c : d)
        for (auto& r : c)
            Scala(r, f, {3, 4, 5, 6, 7, 8});
}

void AmplificaCoppiaSollecitazioniParete(double f, std::array<double, 18>& a, std::array<double, 18>& b)
{
    if (!(f > 1))
        return;
    for (auto* x : {&a, &b})
        for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 10, 14})
            (*x)[static_cast<std::size_t>(p)] *= f;
}

void AmplificaListaSollAsta(double f, std::vector<TSollAsta>& l)
{
    if (!(f > 1))
        return;
    for (auto& r : l)
        Scala(r, f, {0, 1, 2, 3, 5, 6, 7, 8});
}

void AmplificaMatriceSollecitazioni(double f, TTabSollSezioniFwd& m)
{
    if (!(f > 1))
        return;
    for (auto& a : m)
        for (auto& b : a)
            for (auto& v : b)
                v *= f;
}

void AmplificaListeSollecitazioni4x8(double f, std::vector<std::vector<TSoll4x8>>& l)
{
    if (!(f > 1))
        return;
    for (auto& a : l)
        for (auto& r : a)
            for (auto& riga : r)
                for (auto& v : riga)
                    v *= f;
}

void AmplificaDueListeSollecitazioni4x8(double f, std::vector<TSoll4x8>& a, std::vector<TSoll4x8>& b)
{
    std::vector<std::vector<TSoll4x8>> l{std::move(a), std::move(b)};
    AmplificaListeSollecitazioni4x8(f, l);
    a = std::move(l[0]);
    b = std::move(l[1]);
}

std::vector<TSezVerAste> CollocaSezioniColonna(int conteggio, const std::vector<float>& luciSef, float hTesta,
                                               float hPiede, bool intera, const std::vector<float>& extra)
{
    if (conteggio < 2 || luciSef.empty())
        vantor::LanciaRangeError(conteggio, 2, 255);
    double H = 0;
    for (float l : luciSef)
        H += l;
    if (!intera)
        H -= hTesta + hPiede;
    const double d = H / (conteggio - 1);
    const double x0 = intera ? 0 : hTesta;
    std::vector<TSezVerAste> s(static_cast<std::size_t>(conteggio));
    for (int j = 0; j < conteggio; ++j)
        s[static_cast<std::size_t>(j)].Xtot = static_cast<float>(x0 + j * d);
    for (float t : extra) {
        TSezVerAste n;
        n.Xtot = intera ? t : t + hTesta;
        // After every section at or below it.
        auto it = std::upper_bound(s.begin(), s.end(), n.Xtot,
                                   [](float x, const TSezVerAste& e) { return x < e.Xtot; });
        s.insert(it, std::move(n));
    }
    for (auto& z : s) {
        double r = z.Xtot;
        std::size_t m = 0;
        while (r > luciSef[m] && m + 1 < luciSef.size()) {
            r -= luciSef[m];
            ++m;
        }
        z.Elem = static_cast<int32_t>(m + 1);
        z.Xrel = static_cast<float>(std::min<double>(r, luciSef[m]));
        z.Media = false;
    }
    return s;
}

namespace {
std::vector<TInviluppoDiagAsta> DiagrammiCombinazioni(corlin::TPreparaDatiInviluppo& inv, int asta,
                                                      corlin::TTipoVerifica tipo, const std::vector<double>& pos,
                                                      double fattore)
{
    std::vector<TInviluppoDiagAsta> v;
    const int n = inv.getDatiInviluppi(tipo);
    auto una = std::make_unique<corlin::TDatiInviluppo>();
    for (int c = 1; c <= n; ++c) {
        inv.getDatiInviluppoCombSingola(tipo, c, *una);
        v.push_back(inv.GetDiagAstaUtente(asta, tipo, *una, 4, &pos, 1.0));
        AmplificaSollecitazioniSezioni(fattore, v.back());
    }
    return v;
}
} // namespace

void RiempiSezioniColonna(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                          const TElemsAsteVerif& el, const TRichiesteSezioniColonna& r, TVetSezVerAste& m)
{
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m[i].size(); ++j) {
            auto& s = m[i][j];
            const auto pos = PosizioneSezioneVerifica(m, el, static_cast<int>(i), static_cast<int>(j));
            const int asta = vantor::At(el.IndSef, s.Elem - 1);
            const double f = r.FattorePiano;
            s.DiagSluCmb = DiagrammiCombinazioni(inv, asta, r.Tipo, pos, f);
            if (r.Slc)
                s.DiagSlcCmb = DiagrammiCombinazioni(inv, asta, corlin::TV_SLC, pos, f);
            if (r.Sld)
                s.DiagSldCmb = DiagrammiCombinazioni(inv, asta, corlin::TV_SLD, pos, f);
            if (r.SleR)
                s.DiagSleRCmb = DiagrammiCombinazioni(inv, asta, corlin::TV_SLE_Rara, pos, f);
            if (r.SleF)
                s.DiagSleFCmb = DiagrammiCombinazioni(inv, asta, corlin::TV_SLE_Frequente, pos, f);
            if (r.SleP)
                s.DiagSlePCmb = DiagrammiCombinazioni(inv, asta, corlin::TV_SLE_QuasiPermanente, pos, f);
            s.DiagSlu = inv.GetDiagAsta(asta, r.Tipo, 4, &pos, 1.0);
            AmplificaSollecitazioniSezioni(f, s.DiagSlu);
            if (r.CurvaElastica) {
                s.DiagSluEla =
                    inv.GetDiagAstaElastica(asta, r.Tipo, 4, *r.CurvaElastica, &pos, 1.0, r.CurvaElasticaVerticale);
                AmplificaSollecitazioniSezioni(f, s.DiagSluEla);
            }
            if (r.Sismiche) {
                InviluppoSismicoSezioneVerifica(inv, el, static_cast<int>(i), static_cast<int>(j), r.Tipo, true,
                                                s.DiagSluSis, m);
                AmplificaSollecitazioniSezioni(f, s.DiagSluSis);
            }
            if (r.Sld) {
                s.DiagSld = inv.GetDiagAsta(asta, corlin::TV_SLD, 4, &pos, 1.0);
                AmplificaSollecitazioniSezioni(f, s.DiagSld);
                if (r.Sismiche) {
                    InviluppoSismicoSezioneVerifica(inv, el, static_cast<int>(i), static_cast<int>(j), corlin::TV_SLD,
                                                    true, s.DiagSldSis, m);
                    AmplificaSollecitazioniSezioni(f, s.DiagSldSis);
                }
            }
            if (r.CalcestruzzoArmato) {
                if (r.PosPermanenti > 0)
                    s.AzioniCarPerm = calc.GetDiagAsta(asta, r.PosPermanenti, 0, 0, &pos, 1.0);
                if (r.PosVariabili > 0)
                    s.AzioniCarAcc = calc.GetDiagAsta(asta, r.PosVariabili, 0, 0, &pos, 1.0);
                if (r.PosPermanentiNs > 0)
                    s.AzioniCarPermNs = calc.GetDiagAsta(asta, r.PosPermanentiNs, 0, 0, &pos, 1.0);
            }
        }
}

} // namespace checkdata
