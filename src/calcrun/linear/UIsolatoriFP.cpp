/*
 * Finds the effective stiffness and damping of friction pendulum isolators by repeated linear
 * solves, since both depend on the displacement that the solve itself gives. IterazioneIsolatoriFP
 * drives the loop: axial forces give friction, friction and displacement give stiffness, and the
 * new solve gives the next displacement. TListeIsoFP carries the state between passes as parallel
 * lists, one entry per isolator in member order. The loop ends when the displacement settles or
 * the pass limit is exceeded.
 */
#include "calcrun/linear/UIsolatoriFP.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/vantor/Errori.h"

namespace calcrun {

namespace {

// Comparison at `dec` decimals as the common package does it.
int Confronta(double a, double b, int dec)
{
    // At 2 decimals 1.001 and 1.004 both scale to 100 and count as equal.
    const double s = std::pow(10.0, dec);
    const double ra = std::round(a * s), rb = std::round(b * s);
    return ra < rb ? -1 : ra > rb ? 1 : 0;
}

double SforzoQuasiPermanente(corlin::TDatiCalcoloSEF& calcolo, const corlin::TSefInput& sef, int asta, double psi2)
{
    const corlin::TTipoVerifica tipo = sef.TipiVerifica.empty() ? 0 : sef.TipiVerifica.front();
    const auto& a = sef.Aste.at(static_cast<std::size_t>(asta));
    const int n = std::clamp<int>(a.Suddivisioni, 1, 19);
    double N = 0;
    for (int j = 1; j <= sef.NumAzioni(); ++j) {
        const uint8_t t = sef.Azioni[static_cast<std::size_t>(j)].Tipo;
        // Kinds 1 and 14 count in full, kind 2 by psi2 and the rest not at all: 1000 from kind 1
        // and 500 from kind 2 with psi2 = 0.3 give 1150.
        const double f = t == 1 || t == 14 ? 1.0 : t == 2 ? psi2 : 0.0;
        if (f == 0)
            continue;
        const auto d = calcolo.GetDiagAsta(asta, j, tipo, 0, nullptr, 1.0);
        // Reads the axial force (column 3) at the last division point, the end of the member at
        // node J.
        N += f * d[static_cast<std::size_t>(n)][3];
    }
    return N;
}

double Attrito(const TDatiIsoFP& d, bool fisso, double N)
{
    if (fisso)
        return d.mu0;
    // With mu0 = 0.05, Nref = 1000, alfa = -0.5 and N = -250, the ratio 0.25 gives a factor of 2
    // and mu = 0.10. A zero N with a negative alfa gives infinity, which the next test turns into
    // mumax.
    double mu = d.Nref > 0 ? d.mu0 * std::pow(std::fabs(N) / d.Nref, d.alfa) : d.mu0;
    if (!std::isfinite(mu))
        mu = d.mumax;
    // The result is held between mu0 and mumax; the upper limit is applied last and wins if the
    // two are in conflict.
    if (Confronta(mu, d.mu0, 6) < 0)
        mu = d.mu0;
    if (Confronta(mu, d.mumax, 6) > 0)
        mu = d.mumax;
    return mu;
}

void ImpostaRigidezze(corlin::TSefSezione& s, double K)
{
    s.Isolatore = {K, K, 10000.0 * K};
}

} // namespace

float SmorzamentoIsolatoriFP(double R, double mu, double D)
{
    // Written as negated comparisons so that NaN also ends here with zero damping.
    if (!(mu > 0) || !(R > 0))
        return 0.0f;
    // With R = 300, mu = 0.05 and D = 15, mu*R is 15, the denominator 2 and the damping about
    // 0.318, a fraction and not a percentage.
    return static_cast<float>((2.0 / std::numbers::pi) / (1.0 + D / (mu * R)));
}

void PreparaSezioniIsolatoriFP(bool attritoFisso, const std::vector<double>* D, const TDatiIsoFP& dati,
                               corlin::TDatiCalcoloSEF& calcolo, const corlin::TSefInput& sef,
                               const std::function<double(int)>& psi2, TListeIsoFP& l)
{
    // An empty N marks the first call, which builds the lists. Later calls keep the members and
    // their order and refresh N, mu and the stiffness in place, so the lists must not be reordered
    // in between.
    if (l.N.empty()) {
        l.Sezioni.clear();
        l.Aste.clear();
        l.mu.clear();
        for (int i = 1; i <= sef.NumAste; ++i) {
            const auto& a = sef.Aste[static_cast<std::size_t>(i)];
            if (a.Tipo != 3)
                continue;
            const double N = SforzoQuasiPermanente(calcolo, sef, i, psi2 ? psi2(i) : 0.0);
            l.N.push_back(N);
            const double mu = Attrito(dati, attritoFisso, N);
            l.mu.push_back(mu);
            // A copy for each isolator: members that share a section in the input can then receive
            // different stiffnesses.
            corlin::TSefSezione s = sef.Sezioni.at(static_cast<std::size_t>(a.Sezione));
            ImpostaRigidezze(s, femprep::RigidezzaEfficaceIsolatoreFP(N, dati.R, static_cast<float>(mu), dati.D0));
            l.Sezioni.push_back(s);
            l.Aste.push_back(i);
        }
        return;
    }
    for (std::size_t k = 0; k < l.Aste.size(); ++k) {
        const double N = SforzoQuasiPermanente(calcolo, sef, l.Aste[k], psi2 ? psi2(l.Aste[k]) : 0.0);
        l.N[k] = N;
        l.mu[k] = Attrito(dati, attritoFisso, N);
        // Without a displacement for this isolator the stiffness is computed at D0.
        const double Dk = D && k < D->size() ? (*D)[k] : dati.D0;
        ImpostaRigidezze(l.Sezioni[k],
                         femprep::RigidezzaEfficaceIsolatoreFP(N, dati.R, static_cast<float>(l.mu[k]), static_cast<float>(Dk)));
    }
}

bool ControllaSpostRig_Iso_FP(corlin::TDatiCalcoloSEF& calcolo, const corlin::TSefInput& sef, int SLConvergenza,
                              double tolleranza, const std::vector<double>& Dprec, std::vector<double>& Dnuovo)
{
    // Under other codes the limit state stays 0 and SLConvergenza is not even checked.
    corlin::TTipoVerifica sl = 0;
    if (sef.Normativa == vantor::TNormativa::DM2008 || sef.Normativa == vantor::TNormativa::DM2018) {
        switch (SLConvergenza) {
        case 0: sl = 0; break;
        case 1: sl = 1; break;
        case 2: sl = 8; break;
        case 3: sl = 9; break;
        default:
            throw vantor::ESituazioneNonPrevista(
                "Routine \"ControllaSpostRig_Iso_FP\". Parametro \"SLConvergenza\" non valido");
        }
    }
    int E[4] = {0, 0, 0, 0}; // last condition of kind 4, 5, 7, 8
    const uint8_t tipi[4] = {4, 5, 7, 8};
    for (int j = 1; j <= sef.NumAzioni(); ++j)
        for (int q = 0; q < 4; ++q)
            if (sef.Azioni[static_cast<std::size_t>(j)].Tipo == tipi[q])
                E[q] = j;
    double m1 = 0, m2 = 0;
    std::size_t nIso = 0;
    for (int i = 1; i <= sef.NumAste; ++i) {
        const auto& a = sef.Aste[static_cast<std::size_t>(i)];
        if (a.Tipo != 3)
            continue;
        ++nIso;
        const int n = std::clamp<int>(a.Suddivisioni, 1, 19);
        // Displacement of the first point relative to the last one; a condition absent from the
        // input contributes zero.
        auto delta = [&](int e, int c) {
            if (e <= 0)
                return 0.0;
            const auto d = calcolo.GetDefoAsta(i, e, sl);
            return d[0][static_cast<std::size_t>(c)] - d[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)];
        };
        // The main direction counts in full, the other at 0.3, and the kind 7 or 8 condition is
        // added whole: 10, 2 and 1 give 11.6. Signs are kept in the sum and dropped only for the
        // maximum.
        const double d1 = delta(E[0], 3) + 0.3 * delta(E[1], 3) + delta(E[2], 3);
        const double d2 = delta(E[1], 4) + 0.3 * delta(E[0], 4) + delta(E[3], 4);
        m1 = std::max(m1, std::fabs(d1));
        m2 = std::max(m2, std::fabs(d2));
    }
    // All the isolators receive the same displacement, the larger of the two directions' maxima
    // over the whole model.
    Dnuovo.assign(nIso, Confronta(m2, m1, 2) < 0 ? m1 : m2);
    if (Dnuovo.empty() || Dprec.empty())
        throw vantor::ESituazioneNonPrevista("Nessun isolatore a pendolo nel modello di calcolo");
    // No percentage can be taken from a zero displacement, so another pass is requested.
    if (!(std::fabs(Dprec.front()) > 0))
        return true;
    // True asks for another pass. From 10 to 10.4 the change is 4%, so with a tolerance of 5 the
    // result is false and the loop stops.
    const double variazione = std::fabs((Dnuovo.front() - Dprec.front()) / Dprec.front() * 100.0);
    return Confronta(variazione, tolleranza, 2) > 0;
}

void AggiornaSezioniIsolatoriFP(const TListeIsoFP& l, corlin::TSefInput& sef, double xi, int modo)
{
    for (std::size_t k = 0; k < l.Aste.size(); ++k) {
        auto& a = sef.Aste.at(static_cast<std::size_t>(l.Aste[k]));
        // Mode 1 appends a section for each isolator and points the member to it. The other mode
        // overwrites that section, so it must follow a mode 1 call on the same input, or sections
        // shared with other members would change.
        if (modo == 1) {
            sef.Sezioni.push_back(l.Sezioni[k]);
            sef.NumSezioni = static_cast<int32_t>(sef.Sezioni.size()) - 1;
            a.Sezione = sef.NumSezioni;
        } else {
            sef.Sezioni.at(static_cast<std::size_t>(a.Sezione)) = l.Sezioni[k];
        }
    }
    // A negative xi, or one that rounds to 0.0 at one decimal, leaves damping and spectra as they
    // are.
    if (Confronta(xi, 0.0, 1) > 0) {
        sef.Smorzamento = 100.0 * xi;
        // The solver reads the spectra as ordinates: the new damping factor
        // rescales them from the one they were made with.
        const double eta = std::max(0.55, std::sqrt(10.0 / (5.0 + 100.0 * xi)));
        // Dividing by the factor already applied keeps repeated passes from compounding: xi = 0.20
        // scales by 0.632, and a following xi = 0.15 (factor 0.707) multiplies by 0.707/0.632,
        // about 1.118.
        const double prima = sef.RealeDM > 0 ? sef.RealeDM : 1.0;
        for (auto& sp : sef.Spettri)
            for (auto& a : sp.Accelerazioni)
                a *= eta / prima;
        sef.RealeDM = eta;
    }
}

TEsitoIsoFP IterazioneIsolatoriFP(const TDatiIsoFP& dati, int SLConvergenza, const std::string& nomeFile,
                                  const std::function<bool(bool, corlin::TSefInput&)>& prepara,
                                  const std::function<bool(corlin::TDatiCalcoloSEF&, const corlin::TSefInput&)>& risolvi,
                                  const std::function<double(int)>& psi2,
                                  const std::function<void(const std::string&)>& caption)
{
    TEsitoIsoFP r;
    // Declared before the solver object, so it is destroyed after it: the working file is removed
    // on each exit, once calc is gone, and a failed removal is ignored.
    struct Pulizia {
        std::string f;
        ~Pulizia()
        {
            std::error_code ec;
            std::filesystem::remove(f, ec);
        }
    } pulizia{nomeFile};
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(nomeFile);
    corlin::TSefInput sef;
    // The first solve, on the input prepared with true, serves to obtain the axial forces for the
    // initial friction.
    if (!prepara(true, sef) || !risolvi(calc, sef))
        return r;
    r.Liste = {};
    PreparaSezioniIsolatoriFP(!dati.dipendenteCarico, nullptr, dati, calc, sef, psi2, r.Liste);
    corlin::TSefInput completo;
    if (!prepara(false, completo))
        return r;
    // A small non-zero start value, not the D0 used for the stiffness: a first result of 10 is a
    // change of 9900%, which forces at least one refinement.
    r.Liste.D.assign(r.Liste.Aste.size(), 0.1);
    corlin::TSefInput lavoro = completo;
    // Mode 1 runs once, here, and gives the isolators their own sections; -1 leaves the damping
    // alone until a displacement is known.
    AggiornaSezioniIsolatoriFP(r.Liste, lavoro, -1, 1);
    if (!risolvi(calc, lavoro))
        return r;
    std::vector<double> Dnuovo;
    // The check reads the latest solution in calc, so each pass must end with a solve. The limit
    // is tested after the check, which lets the result of the last permitted pass still be
    // accepted.
    for (int passo = 1; ControllaSpostRig_Iso_FP(calc, lavoro, SLConvergenza, 5, r.Liste.D, Dnuovo); ++passo) {
        if (passo > MaxPassiIsolatoriFP) {
            r.Messaggio = "Analisi isolatori FP: convergenza non raggiunta in " + std::to_string(MaxPassiIsolatoriFP) +
                          " iterazioni";
            return r;
        }
        r.Liste.D = Dnuovo;
        PreparaSezioniIsolatoriFP(!dati.dipendenteCarico, &r.Liste.D, dati, calc, lavoro, psi2, r.Liste);
        // The lists cannot be empty here, because the check above throws when there are no
        // isolators.
        const double muMax = *std::max_element(r.Liste.mu.begin(), r.Liste.mu.end());
        const double DMax = *std::max_element(r.Liste.D.begin(), r.Liste.D.end());
        // One damping value serves the whole model, taken from the largest friction and the
        // largest displacement.
        r.xi = SmorzamentoIsolatoriFP(dati.R, muMax, DMax);
        AggiornaSezioniIsolatoriFP(r.Liste, lavoro, r.xi, 2);
        if (!risolvi(calc, lavoro))
            return r;
        r.Passi = passo;
        if (caption) {
            char b[160];
            std::snprintf(b, sizeof b, " - Analisi Isolatori FP - Iterazione %d: Spost. %1.2f/%1.2fcm - Smorz. %1.1f%%",
                          passo, DMax, DMax, 100.0 * r.xi);
            caption(b);
        }
    }
    r.Convergenza = true;
    r.Riuscito = true;
    return r;
}

} // namespace calcrun
