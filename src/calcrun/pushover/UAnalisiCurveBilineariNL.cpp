#include "calcrun/pushover/UAnalisiCurveBilineariNL.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"

namespace calcrun {

namespace M = vantor::Matematica;

namespace {

constexpr double DuePi = 2 * 3.14159265358979323846;

double Interpola(const std::vector<double>& xs, const std::vector<double>& ys, double x)
{
    const size_t n = std::min(xs.size(), ys.size());
    if (n == 0)
        return 0;
    if (x <= xs[0])
        return ys[0];
    for (size_t i = 1; i < n; ++i)
        if (x <= xs[i]) {
            const double dx = xs[i] - xs[i - 1];
            return dx > 0 ? ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / dx : ys[i];
        }
    return ys[n - 1];
}

// Abscissa where the segment a-b meets the level y = h, when it does
// (a level touched only at a is not a crossing when `discesa`: the curve
// must fall onto the level from above).
bool AttraversaLivello(const TPointD& a, const TPointD& b, double h, bool discesa, double& x)
{
    if (discesa) {
        if (!(a.Y > h && b.Y <= h))
            return false;
    } else {
        const double lo = std::min(a.Y, b.Y), hi = std::max(a.Y, b.Y);
        if (h < lo || h > hi || a.Y == b.Y)
            return false;
    }
    x = a.X + (b.X - a.X) * (h - a.Y) / (b.Y - a.Y);
    return true;
}

double AreaPoligono(const TVetPointD& p)
{
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += u.X * v.Y - v.X * u.Y;
    }
    return std::abs(a) / 2;
}

} // namespace

double TSpettroNL::FattoreAmplificazione() const
{
    if (Utente)
        return Sito.ag > 0 ? AccSuperficie / Sito.ag : 0;
    return Sito.SsOrizz * Sito.St;
}

double TSpettroNL::Se(double T) const
{
    if (Utente)
        return Interpola(PeriodiUtente, OrdinateUtente, T) * Sito.ag * Sito.g;
    return Sito.Sa(T);
}

TSpettroNL TSpettroNL::ConAg(double pga) const
{
    TSpettroNL s = *this;
    s.Sito.ag = pga;
    return s;
}

TVetPointD CurvaSistemaEquivalente(const TVetPointD& curva, double gamma, bool& discendente)
{
    TVetPointD e;
    e.reserve(curva.size());
    size_t iMax = 0;
    for (size_t i = 0; i < curva.size(); ++i) {
        e.push_back({curva[i].X / gamma, curva[i].Y / gamma});
        if (i == 0 || M::confrS(e[i].Y, e[iMax].Y, 2) >= 0)
            iMax = i;
    }
    discendente = !e.empty() && iMax + 1 < e.size();
    return e;
}

double CercaPuntoUltimo(const TVetPointD& Q, double percDecadimento, size_t& conta, TPointD& U)
{
    const size_t n = Q.size() - 1;
    size_t ip = 0;
    for (size_t i = 0; i < Q.size(); ++i)
        if (Q[i].Y >= Q[ip].Y)
            ip = i;
    const double livello = (1 - percDecadimento / 100) * Q[ip].Y;
    conta = n;
    U = Q[n];
    for (size_t j = ip; j < n; ++j) {
        conta = j + 1;
        U = Q[j + 1];
        double x = 0;
        if (AttraversaLivello(Q[j], Q[j + 1], livello, true, x)) {
            U = {x, livello};
            break;
        }
    }
    return Q[ip].Y;
}

TBilineare BilinearizzaCurva(const TVetPointD& curva, double percDecadimento, double fattoreSecante)
{
    const size_t n1 = curva.size();
    if (n1 < 2 || curva.back().X == 0)
        throw vantor::EMovra("Curva di capacità non bilinearizzabile: servono almeno due punti e uno spostamento finale non nullo");
    const size_t n = n1 - 1;
    // Both axes carry forces, so that the crossings and the area are
    // measured on comparable scales.
    const double s = curva[n].Y / curva[n].X;
    if (!(std::abs(s) > 0) || !std::isfinite(s))
        throw vantor::EMovra("Curva di capacità non bilinearizzabile: taglio finale nullo");
    TVetPointD Q(n1);
    for (size_t i = 0; i < n1; ++i)
        Q[i] = {s * curva[i].X, curva[i].Y};

    TBilineare b;
    size_t conta = n;
    TPointD U = Q[n];
    b.FStarMax = CercaPuntoUltimo(Q, percDecadimento, conta, U);
    TVetPointD poli;
    poli.push_back({0, 0});
    for (size_t i = 1; i < conta; ++i)
        poli.push_back(Q[i]);
    poli.push_back(U);
    poli.push_back({U.X, 0});
    b.Area = AreaPoligono(poli) / s;
    b.DStarU = U.X / s;

    const double l06 = fattoreSecante * b.FStarMax;
    double x06 = 0;
    bool trovato = false;
    for (size_t i = 0; i < n && !trovato; ++i)
        trovato = AttraversaLivello(Q[i], Q[i + 1], l06, false, x06);
    if (!trovato || x06 <= 0)
        throw vantor::EMovra("Curva di capacità non bilinearizzabile: rigidezza secante non definita");
    b.KStar = l06 / (x06 / s);
    const double kdu = b.KStar * b.DStarU;
    const double D = kdu * kdu - 2 * b.KStar * b.Area;
    b.FStarY = D <= 0 ? kdu : kdu - std::sqrt(D);
    b.DStarY = b.FStarY / b.KStar;
    return b;
}

TBloccoStatoLimiteNL& BloccoStato(TRisultatoBilineare& r, int stato)
{
    switch (stato) {
    case SL_SLC: return r.SLC;
    case SL_SLV: return r.SLV;
    case SL_SLD: return r.SLD;
    default: return r.SLO;
    }
}

const TBloccoStatoLimiteNL& BloccoStato(const TRisultatoBilineare& r, int stato)
{
    return BloccoStato(const_cast<TRisultatoBilineare&>(r), stato);
}

TVetPointD CurvaBilineare(const TBilineare& b)
{
    return {{0, 0}, {b.DStarY, b.FStarY}, {b.DStarU, b.FStarY}};
}

double SpostamentoRichiesto(double TStar, double TC, double Se, double qStar)
{
    const double deMax = Se * std::pow(TStar / DuePi, 2);
    if (M::confrS(TStar, TC, 2) >= 0 || M::confrS(qStar, 1, 2) <= 0)
        return deMax;
    return std::max(deMax, deMax / qStar * (1 + (qStar - 1) * TC / TStar));
}

void SistemaLineareEquivalente(double TStar, double TC, double Fy, double dy, double du, double& de, double& Fe)
{
    const double k = dy != 0 ? Fy / dy : 0;
    if (M::confrS(TStar, TC, 4) >= 0) {
        de = du;
        Fe = k * du;
    } else {
        const double E = Fy * (2 * du - dy) / 2;
        de = k > 0 ? std::sqrt(2 * E / k) : 0;
        Fe = std::sqrt(std::max(0.0, 2 * E * k));
    }
}

double CercaPGACapacita(const TSpettroNL& spettro, double TStar, double qStar, double alfa, double capacita,
                        double inizio, double fine, double passo, bool& trovata)
{
    trovata = true;
    if (!(passo > 0)) {
        trovata = false;
        return inizio;
    }
    auto domanda = [&](double pga) {
        const TSpettroNL s = spettro.ConAg(pga);
        return SpostamentoRichiesto(TStar, s.TC(), s.Se(TStar), qStar) * alfa;
    };
    // The capacity is the PGA the structure withstands: the last PGA of the
    // scan whose demand does not exceed the capacity, refined to where the
    // demand reaches the capacity between it and the first PGA that fails.
    // The first failing PGA itself is not withstood and would overstate ζE
    // and the return period. No demand below the first PGA of the scan: the
    // crossing lies between no shaking (no demand) and that PGA.
    // Bounded by the number of steps between the two ends (plus the one past the end).
    const double nMax = std::floor((std::max(fine, inizio) - inizio) / passo) + 3;
    double pga = inizio - passo, superata = 0, dSuperata = 0;
    for (double k = 0; k < nMax; ++k) {
        pga += passo;
        if (M::confrS(pga, fine, 2) > 0) {
            // Withstood up to the end of the scan: the capacity is at least
            // the last PGA checked.
            trovata = false;
            return k > 0 ? superata : inizio;
        }
        const double d = domanda(pga);
        if (M::confrS(d, capacita, 2) > 0) {
            // The demand grows with the PGA; bisection between the last PGA
            // withstood and this one, to a millionth of a g.
            double lo = superata, hi = pga, dLo = dSuperata;
            if (dLo > capacita)
                return lo;
            for (int it = 0; it < 60 && hi - lo > 1e-7; ++it) {
                const double mid = (lo + hi) / 2;
                (domanda(mid) > capacita ? hi : lo) = mid;
            }
            return lo;
        }
        superata = pga;
        dSuperata = d;
    }
    trovata = false;
    return superata;
}

std::array<double, 4> SpostamentoCapacita(double dStarU, double dSLV, double dSLD, double gamma, double dSLC)
{
    // A limit state recorded on the curve (its control displacement, on the
    // equivalent system); otherwise the ultimate displacement, which a
    // recorded SLC may only lower.
    auto da = [&](double d) { return M::confrS(d, 0, 4) > 0 ? d / gamma : dStarU; };
    return {std::min(dStarU, da(dSLC)), da(dSLV), da(dSLD), da(dSLD)};
}

bool PuntoCapacitaStatoLimite(const corlin::TFeCalcolo_Nl_Dati& d, corlin::TStatoLimiteNL stato, TPointD& punto)
{
    const auto& b = d.StatoLimite(stato);
    const auto& c = d.CurvaCapacita;
    if (!b.Verificato || !(b.DCap > 0) || !(d.Risultato.Gamma > 0) || c.empty())
        return false;
    // The curve runs along the push, its x signed by the push's direction;
    // the capacity is a length.
    const double segno = c.back().X < 0 ? -1.0 : 1.0;
    const double u = static_cast<double>(b.DCap) * d.DivisoreRiduzione();
    TPointD prima{0, 0};
    for (const auto& q : c) {
        const double x0 = segno * prima.X, x1 = segno * q.X;
        if (u <= x1 + 1e-9) {
            const double t = x1 > x0 ? std::clamp((u - x0) / (x1 - x0), 0.0, 1.0) : 1.0;
            punto = {segno * u, prima.Y + t * (q.Y - prima.Y)};
            return true;
        }
        prima = q;
    }
    // Past the last point (d*u of a curve that ends before its drop): there.
    punto = {segno * u, c.back().Y};
    return true;
}

void VerificaSpostamentoStatoLimite(const TSpettroNL& sp, double TStar, double qStar, double alfa, double capacita,
                                    TBloccoStatoLimiteNL& blk)
{
    const double dMax = SpostamentoRichiesto(TStar, sp.TC(), sp.Se(TStar), qStar) * alfa;
    blk.DMax = static_cast<float>(dMax);
    blk.DCap = static_cast<float>(capacita);
    blk.Rapporto = dMax > 0 ? static_cast<float>(std::round(100 * capacita / dMax) / 100) : 0;
    blk.NonVerificato = M::confrS(blk.Rapporto, 1, 2) < 0 ? 1 : 0;
}

void AnalisiCurvaBilineare(const TVetPointD& curva, const TParametriAnalisiBilineare& p, TRisultatoBilineare& r,
                           TVetPointD& curvaEquivalente, TVetPointD& curvaBilineare, std::string* avviso)
{
    if (!corlin::FineCurvaDaCapacitaNL(p.FineCurva)) {
        // The last converged point of a push cut short is where the solver
        // or the user stopped, not where the structure reached its limit:
        // taken as the ultimate point it would set every capacity.
        double vMax = 0;
        for (const auto& q : curva)
            vMax = std::max(vMax, q.Y);
        const double x = curva.empty() ? 0.0 : std::abs(curva.back().X);
        const double perc = curva.empty() || !(vMax > 0) ? 0.0 : 100 * curva.back().Y / vMax;
        throw vantor::EMovra(vantor::Format("Capacità non valutata: la curva di capacità termina a %1.2f cm, con il "
                                            "taglio al %1.1f%% del massimo, per %s, prima del decadimento del taglio",
                                            {x, perc, std::string(corlin::DescrFineCurvaNL(p.FineCurva))}));
    }
    r.Alfa = static_cast<float>(p.Alfa);
    r.ValoreModale = static_cast<float>(p.ValoreModale);
    const double gamma = std::max(p.Gamma, 1.0);
    r.Gamma = static_cast<float>(gamma);
    r.PercM1 = static_cast<float>(p.PercM1);
    bool discendente = false;
    curvaEquivalente = CurvaSistemaEquivalente(curva, gamma, discendente);
    const double drop = discendente ? p.PercDecadimentoTaglio : 0;
    const TBilineare b = BilinearizzaCurva(curvaEquivalente, drop, 0.6);
    curvaBilineare = CurvaBilineare(b);
    r.kStar = b.KStar;
    r.FmaxStar = b.FStarMax;
    r.FyStar = b.FStarY;
    r.dyStar = b.DStarY;
    r.duStar = b.DStarU;

    const double mStar = std::abs(p.MStar);
    r.mStar = static_cast<float>(mStar);
    const double TStar = DuePi * std::sqrt(mStar / b.KStar);
    r.TStar = static_cast<float>(TStar);
    const TSpettroNL& slv = p.Spettri[0];
    const double se = slv.Se(TStar);
    r.SeTStar = static_cast<float>(se);
    const double qStar = b.FStarY > 0 ? se * mStar / b.FStarY : 0;
    r.qStar = static_cast<float>(qStar);

    const std::array<double, 4> capacita = SpostamentoCapacita(b.DStarU, p.DSLV, p.DSLD, gamma,
                                                                p.SLCDaRotazioni ? p.DSLC : 0.0);
    // Spectra are kept in the order SLV, SLD, SLC, SLO.
    const std::array<int, 4> spettroDi = {2, 0, 1, 3};

    for (int sl = 0; sl < 4; ++sl) {
        auto& blk = BloccoStato(r, sl);
        blk = {};
        if (!p.Verifica[sl])
            continue;
        blk.Verificato = 1;
        const TSpettroNL& sp = p.Spettri[spettroDi[sl]];
        VerificaSpostamentoStatoLimite(sp, TStar, qStar, p.Alfa, capacita[sl], blk);
        blk.RicercaPGA = p.RicercaPGA[sl] ? 1 : 0;
        if (!p.RicercaPGA[sl])
            continue;
        bool trovata = false;
        const double pgaC = CercaPGACapacita(sp, TStar, qStar, p.Alfa, capacita[sl], p.PGAInizio, p.PGAFine,
                                             p.PGAPasso, trovata);
        blk.AgCapacita = static_cast<float>(pgaC);
        blk.PGATrovata = trovata ? 1 : 0;
        blk.Fattore1 = static_cast<float>(sp.Fattore1());
        blk.Fattore2 = static_cast<float>(sp.Fattore2());
        const double pgaD = sp.Sito.ag;
        blk.AgDomanda = static_cast<float>(pgaD);
        const double S = sp.FattoreAmplificazione();
        blk.PGACapacita = static_cast<float>(pgaC * S);
        blk.PGADomanda = static_cast<float>(pgaD * S);
        // A site the hazard data do not cover leaves the return period out
        // (0) and says why; the displacement checks and the PGA stand.
        double trC = 0;
        if (p.TempoRitornoDaPGA) {
            try {
                trC = p.TempoRitornoDaPGA(pgaC);
            } catch (const std::exception& e) {
                trC = 0;
                if (avviso && avviso->empty())
                    *avviso = std::string("Periodo di ritorno della PGA di capacità non calcolato: ") + e.what();
            }
        }
        if (!std::isfinite(trC))
            trC = 0;
        blk.TrCapacita = static_cast<int32_t>(std::clamp(trC, 0.0, 2.0e9));
        blk.TrDomanda = static_cast<int32_t>(std::clamp(std::trunc(p.TRDomanda[sl]), 0.0, 2.0e9));
        blk.RapportoPGA = pgaD > 0 ? static_cast<float>(pgaC / pgaD) : 0;
        blk.RapportoTr = blk.TrDomanda > 0 ? static_cast<float>(std::pow(double(blk.TrCapacita) / blk.TrDomanda, 1 / 2.43)) : 0;
    }

    double de = 0, Fe = 0;
    SistemaLineareEquivalente(TStar, slv.TC(), b.FStarY, b.DStarY, b.DStarU, de, Fe);
    r.de = static_cast<float>(de);
    r.Fe = static_cast<float>(Fe);
    r.FeSuFy = b.FStarY > 0 ? static_cast<float>(Fe / b.FStarY) : 0;
}

double ProfiloSpostamentiPiano(bool lungoX, const std::vector<TNodoProfilo>& nodiLivello, double xControllo,
                               double yControllo, double spostamentoControllo,
                               const std::array<TNodoEstremo, 4>& estremi, TVetPointS& profilo,
                               TVetPointS& puntiRiferimento, TVetPointS& rettaTraslata)
{
    // In (position, ratio) terms: the position runs across the push.
    auto punto = [&](double posizione, double rapporto) {
        return lungoX ? TPointS{float(rapporto), float(posizione)} : TPointS{float(posizione), float(rapporto)};
    };
    auto posizioneDi = [&](const TPointS& p) { return lungoX ? double(p.Y) : double(p.X); };
    auto rapportoDi = [&](const TPointS& p) { return lungoX ? double(p.X) : double(p.Y); };
    profilo.clear();
    puntiRiferimento.clear();
    rettaTraslata.clear();
    for (const auto& n : nodiLivello)
        profilo.push_back(lungoX ? punto(n.y, n.RapportoX) : punto(n.x, n.RapportoY));
    const double pc = lungoX ? yControllo : xControllo;
    profilo.push_back(punto(pc, 1));
    std::stable_sort(profilo.begin(), profilo.end(),
                     [&](const TPointS& a, const TPointS& b) { return posizioneDi(a) < posizioneDi(b); });

    auto rapportoEstremo = [&](const TNodoEstremo& e) {
        return spostamentoControllo != 0 ? std::abs(e.Spostamento / spostamentoControllo) : 0.0;
    };
    const TNodoEstremo& e1 = lungoX ? estremi[0] : estremi[2];
    const TNodoEstremo& e3 = lungoX ? estremi[1] : estremi[3];
    puntiRiferimento.push_back(punto(lungoX ? e1.y : e1.x, rapportoEstremo(e1)));
    puntiRiferimento.push_back(punto(pc, 1));
    puntiRiferimento.push_back(punto(lungoX ? e3.y : e3.x, rapportoEstremo(e3)));

    // CoefficienteIrregolaritaPianta
    double dMax = 0, pMax = pc;
    bool primo = true;
    for (const auto& q : profilo)
        if (primo || M::confrS(rapportoDi(q), dMax, 5) > 0) {
            dMax = rapportoDi(q);
            pMax = posizioneDi(q);
            primo = false;
        }
    const TPointS& lato = M::confrS(pMax, pc, 2) < 0 ? puntiRiferimento[0] : puntiRiferimento[2];
    const double ps = posizioneDi(lato), ds = rapportoDi(lato);
    double l = 0;
    if (!M::UgualeS(ps - pc, 0, 2))
        l = dMax - (1 + (ds - 1) * (pMax - pc) / (ps - pc));
    rettaTraslata.push_back(punto(pc, std::max(1 + l, 1.0)));
    rettaTraslata.push_back(punto(ps, std::max(ds + l, 1.0)));
    return std::max(1 + l, 1.0);
}

double CalcolaTempoRitornoDaPGA_dll(double lat, double lon, double pga)
{
    return TempoRitornoDaPGA(nubrel::TGrigliaPericolosita::Default(), lat, lon, pga);
}

double TempoRitornoDaPGA(const nubrel::TGrigliaPericolosita& griglia, double lat, double lon, double pga)
{
    if (!(pga > 0))
        return 0;
    const auto& T = nubrel::PeriodiRitornoGriglia;
    std::array<double, T.size()> ag{};
    for (size_t i = 0; i < T.size(); ++i)
        ag[i] = griglia.Parametri(lat, lon, T[i]).ag;
    // The hazard is known up to the grid's longest period only: a capacity
    // beyond it is not given a longer one, which nothing supports and which
    // would overstate the capacity.
    if (ag.back() > 0 && pga >= ag.back())
        return T.back();
    // Segment of the hazard curve that holds the PGA; below the first the
    // first segment is extended (log-log), giving shorter periods.
    size_t i = 1;
    while (i + 1 < T.size() && pga > ag[i])
        ++i;
    const double a0 = ag[i - 1], a1 = ag[i];
    if (!(a0 > 0) || !(a1 > 0) || a0 == a1)
        return pga <= a0 ? T[i - 1] : T[i];
    const double t = (std::log(pga) - std::log(a0)) / (std::log(a1) - std::log(a0));
    return std::exp(std::log(T[i - 1]) + t * (std::log(T[i]) - std::log(T[i - 1])));
}

std::array<TEsitoGovernanteNL, 4> EsitiGovernantiNL(const std::filesystem::path& nomeCalcolo)
{
    std::array<TEsitoGovernanteNL, 4> r{};
    std::vector<corlin::TDirAnalisiNL> elenco;
    if (!corlin::TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(nomeCalcolo, elenco))
        return r;
    int nonValutate = 0;
    for (int i = 1; i <= static_cast<int>(elenco.size()); ++i) {
        corlin::TFeCalcolo_Nl_Dati d;
        corlin::TDirAnalisiNL dir{};
        if (!d.LeggeDaFile(nomeCalcolo, i, dir))
            continue;
        nonValutate += !corlin::FineCurvaDaCapacitaNL(d.FineCurva);
        const auto& b = d.Risultato;
        const corlin::RisultatoNLStatoLimite* stati[4] = {&b.SLC, &b.SLV, &b.SLD, &b.SLO};
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& s = *stati[k];
            if (!s.Verificato || !s.RicercaPGA)
                continue;
            auto& g = r[k];
            if (g.Analisi == 0 || s.RapportoPGA < g.RapportoPGA)
                g = {i, dir, s.PGACapacita, s.PGADomanda, s.RapportoPGA, s.TrCapacita};
        }
    }
    for (auto& g : r)
        g.NonValutate = nonValutate;
    return r;
}

std::string TestoEsitoGovernanteNL(const char* stato, const TEsitoGovernanteNL& e, int numAnalisi)
{
    const std::string descr = corlin::DirAnalisiNLValida(e.Dir) ? corlin::FeCalcolo_Nl_DirAnalisiNL_Info[e.Dir].Descr
                                                                 : std::string();
    return vantor::Format("Pushover, %s: ζE = %1.3f (PGA di capacità %1.4f g) su %d analisi, governa l'analisi %d ",
                          {stato, static_cast<double>(e.RapportoPGA), static_cast<double>(e.PGACapacita), numAnalisi,
                           e.Analisi}) +
           descr +
           (e.NonValutate > 0 ? vantor::Format("; %d analisi non valutate (curva di capacità terminata per mancata "
                                               "convergenza o interruzione)",
                                               {e.NonValutate})
                              : std::string());
}

} // namespace calcrun
