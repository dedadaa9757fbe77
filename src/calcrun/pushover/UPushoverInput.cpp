/*
 * Prepares the solver's input for a pushover and derives from a modal analysis the load patterns
 * that push the model. PreparaInputPushover changes the input in place: it refuses storeys that
 * are not flat, puts seismic forces on the nodes when there are none, and shifts them by the
 * eccentricity. PreparazioneDatiModaliPushover runs the solver on a copy with fixed foundations,
 * sets mechanism modes aside, and fills one TDatiModaliPushover with the actions of each mode and
 * their CQC combination. CombinazioneModaleSuModello then copies those patterns onto the pushover
 * model, matching by index. Nodes, masters, members and actions are numbered from 1.
 */
#include "calcrun/pushover/UPushoverInput.h"

#include "calcrun/pushover/UPushover.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"

namespace calcrun {

namespace {

// Slot 0 is unused, so a list of 5 holds nodes 1 to 4; a declared count of 10 is cut to 4, and an
// empty list gives 0.
int NumNodi(const corlin::TSefInput& s) { return std::clamp(s.NumNodi, 0, std::max(int(s.Nodi.size()) - 1, 0)); }
int NumMaster(const corlin::TSefInput& s)
{
    return std::clamp(s.NumMaster, 0, std::max(int(s.Master.size()) - 1, 0));
}

double& ComponenteAsse(corlin::TSefPunto3D& p, bool x) { return x ? p.X : p.Y; }

// The force of a point in a condition; the list grows when it is short.
corlin::TSefPunto3D& Forza(corlin::TVetSefPunto3D& forze, int pos)
{
    // Growing the list invalidates references taken earlier into the same list.
    if (int(forze.size()) <= pos)
        forze.resize(std::size_t(pos) + 1);
    return forze[std::size_t(pos)];
}

// The master's force along the axis goes to the nodes it binds, by mass.
void ScaricaMasterSuiNodi(corlin::TSefInput& s, int pos, bool x)
{
    const int nn = NumNodi(s), nm = NumMaster(s);
    std::map<int, std::vector<int>> legati;
    for (int i = 1; i <= nn; ++i) {
        const int k = s.Nodi[std::size_t(i)].Master;
        // Only masters of Tipo 0 hand their force down. A master with no node bound to it never
        // enters the map and keeps its force.
        if (k >= 1 && k <= nm && s.Master[std::size_t(k)].Tipo == 0)
            legati[k].push_back(i);
    }
    for (auto& [k, nodi] : legati) {
        auto& m = s.Master[std::size_t(k)];
        if (pos >= int(m.Forze.size()))
            continue;
        // This reference stays valid while Forza grows lists below, because those belong to the
        // nodes and not to the master.
        double& F = ComponenteAsse(m.Forze[std::size_t(pos)], x);
        if (F == 0)
            continue;
        double W = 0;
        for (int i : nodi)
            W += std::max(s.Nodi[std::size_t(i)].Masse[0], 0.0);
        for (int i : nodi) {
            // Shares follow Masse[0], with negative masses taken as zero. A force of 100 on masses
            // 10 and 30 splits into 25 and 75; when no node has mass, each of the two gets 50.
            const double w = W > 0 ? std::max(s.Nodi[std::size_t(i)].Masse[0], 0.0) / W : 1.0 / double(nodi.size());
            ComponenteAsse(Forza(s.Nodi[std::size_t(i)].Forze, pos), x) += F * w;
        }
        // The master is emptied once its nodes carry the force, otherwise the same force would act
        // twice.
        F = 0;
    }
}

// Moves the resultant of each storey's forces along the axis by the
// eccentricity times the storey's size across it, keeping the total.
void SpostaRisultante(corlin::TSefInput& s, int pos, bool x, double ecc)
{
    const int nn = NumNodi(s);
    struct Piano {
        double min = 1e300, max = -1e300;
        std::vector<int> caricati;
    };
    std::map<int, Piano> piani;
    for (int i = 1; i <= nn; ++i) {
        auto& n = s.Nodi[std::size_t(i)];
        auto& p = piani[n.Piano];
        const double b = x ? n.Y : n.X; // lever across the force
        // The storey's size is taken over all its nodes, loaded or not, while only the loaded ones
        // can have their force changed.
        p.min = std::min(p.min, b);
        p.max = std::max(p.max, b);
        if (pos < int(n.Forze.size()) && ComponenteAsse(n.Forze[std::size_t(pos)], x) != 0)
            p.caricati.push_back(i);
    }
    for (auto& [piano, p] : piani) {
        double somma = 0;
        for (int i : p.caricati)
            somma += ComponenteAsse(s.Nodi[std::size_t(i)].Forze[std::size_t(pos)], x);
        // Shares are fractions of the total, so a storey whose forces cancel out has no resultant
        // to move and is left as it is.
        if (somma == 0)
            continue;
        auto braccio = [&](int i) { return x ? s.Nodi[std::size_t(i)].Y : s.Nodi[std::size_t(i)].X; };
        auto peso = [&](int i) { return ComponenteAsse(s.Nodi[std::size_t(i)].Forze[std::size_t(pos)], x) / somma; };
        double centro = 0;
        for (int i : p.caricati)
            centro += peso(i) * braccio(i);
        // The spread of the forces about their own centre, which sets how much a unit of alfa
        // moves the resultant.
        double S = 0;
        for (int i : p.caricati)
            S += peso(i) * (braccio(i) - centro) * (braccio(i) - centro);
        // Forces on one line across the plan cannot be moved by shares.
        if (!(S > 1e-9))
            continue;
        const double delta = ecc / 100.0 * (p.max - p.min);
        // The corrections add up to zero, since centro is the weighted mean, and their moment is
        // alfa · S = somma · delta. Two forces of 50 at 0 and 10 with ecc = 5 give delta = 0.5, S
        // = 25 and alfa = 2; they become 45 and 55, and the resultant moves from 5 to 5.5.
        const double alfa = somma * delta / S;
        std::vector<double> nuove;
        for (int i : p.caricati)
            nuove.push_back(ComponenteAsse(s.Nodi[std::size_t(i)].Forze[std::size_t(pos)], x) +
                            alfa * peso(i) * (braccio(i) - centro));
        for (std::size_t j = 0; j < p.caricati.size(); ++j)
            ComponenteAsse(s.Nodi[std::size_t(p.caricati[j])].Forze[std::size_t(pos)], x) = nuove[j];
    }
}

} // namespace

int PosizioneAzione(const corlin::TSefInput& sef, int tipo)
{
    for (std::size_t i = 1; i < sef.Azioni.size(); ++i)
        if (sef.Azioni[i].Tipo == tipo)
            return int(i);
    // Position 0 is never a real action, so it doubles as "not found" and callers must test for
    // it.
    return 0;
}

std::vector<int> MasterNonPiani(const corlin::TSefInput& s, double tolleranza)
{
    const int nn = NumNodi(s), nm = NumMaster(s);
    // The inverted start values make a master with nothing bound to it come out hugely negative
    // below, so it is not reported as uneven.
    std::vector<double> zmin(std::size_t(nm) + 1, 1e300), zmax(std::size_t(nm) + 1, -1e300);
    auto aggiungi = [&](int k, double z) {
        if (k >= 1 && k <= nm && s.Master[std::size_t(k)].Tipo == 0) {
            zmin[std::size_t(k)] = std::min(zmin[std::size_t(k)], z);
            zmax[std::size_t(k)] = std::max(zmax[std::size_t(k)], z);
        }
    };
    for (int i = 1; i <= nn; ++i)
        aggiungi(s.Nodi[std::size_t(i)].Master, s.Nodi[std::size_t(i)].Z);
    // A master of Tipo 2 adds its own height to the master it depends on, so a storey can be
    // uneven through its dependent masters too.
    for (int k = 1; k <= nm; ++k)
        if (s.Master[std::size_t(k)].Tipo == 2)
            aggiungi(s.Master[std::size_t(k)].Dipende, s.Master[std::size_t(k)].Z);
    std::vector<int> v;
    for (int k = 1; k <= nm; ++k)
        if (zmax[std::size_t(k)] - zmin[std::size_t(k)] > tolleranza)
            v.push_back(k);
    return v;
}

bool ForzeSismicheNodali(const corlin::TSefInput& s)
{
    // Type 4 is looked at along X only and type 5 along Y only. One non-zero component on any node
    // or master is enough to count as loaded.
    const int pos4 = PosizioneAzione(s, 4), pos5 = PosizioneAzione(s, 5);
    auto carico = [&](const corlin::TVetSefPunto3D& f) {
        return (pos4 > 0 && pos4 < int(f.size()) && f[std::size_t(pos4)].X != 0) ||
               (pos5 > 0 && pos5 < int(f.size()) && f[std::size_t(pos5)].Y != 0);
    };
    for (int i = 1; i <= NumNodi(s); ++i)
        if (carico(s.Nodi[std::size_t(i)].Forze))
            return true;
    for (int k = 1; k <= NumMaster(s); ++k)
        if (carico(s.Master[std::size_t(k)].Forze))
            return true;
    return false;
}

// Returns the masters that are not flat. A non-empty result means the preparation stopped before
// changing anything in nl; an empty one means it ran through.
std::vector<int> PreparaInputPushover(const TOpzioniInputPushover& o, corlin::TSefInput& nl)
{
    auto nonPiani = MasterNonPiani(nl, o.TolleranzaPiano);
    if (!nonPiani.empty())
        return nonPiani;
    // A modal model keeps its equivalent static floor forces aside; the
    // push needs them on the nodes, as a static model has them.
    if (!ForzeSismicheNodali(nl))
        femprep::RipForzeNodiPianiReali(nl, femprep::MasseRipartizionePiani(nl), PosizioneAzione(nl, 4),
                                        PosizioneAzione(nl, 5));
    // The forces are already in place here, so a zero or non-finite eccentricity only skips the
    // shift.
    if (o.Eccentricita == 0 || !std::isfinite(o.Eccentricita))
        return nonPiani;
    for (const auto& [tipo, x] : {std::pair{4, true}, std::pair{5, false}}) {
        const int pos = PosizioneAzione(nl, tipo);
        if (pos == 0)
            continue;
        // The order matters: SpostaRisultante sees forces on nodes only, so whatever a master
        // still held would be missing from the resultant.
        ScaricaMasterSuiNodi(nl, pos, x);
        SpostaRisultante(nl, pos, x, o.Eccentricita);
    }
    return nonPiani;
}

void IncastraFondModello(corlin::TSefInput& sef)
{
    // The size includes the unused slot 0, hence the + 1; it is cut to the list's real length so
    // that a wrong count cannot run past the end.
    const std::size_t nn = std::min<std::size_t>(sef.Nodi.size(), std::size_t(std::max(sef.NumNodi, 0)) + 1);
    std::vector<bool> fondazione(nn, false);
    for (std::size_t k = 1; k < nn; ++k) {
        const auto& n = sef.Nodi[k];
        // A node belongs to the foundation by its own flag or by any non-zero spring; the members
        // below add their end nodes.
        fondazione[k] = n.Fondazione || n.Molle != std::array<double, 6>{};
    }
    const std::size_t na = std::min<std::size_t>(sef.Aste.size(), std::size_t(std::max(sef.NumAste, 0)) + 1);
    for (std::size_t i = 1; i < na; ++i) {
        const auto& a = sef.Aste[i];
        if (!(a.Fondazione || a.Terreno != 0))
            continue;
        for (const int n : {a.NodoI, a.NodoJ})
            if (n >= 1 && std::size_t(n) < nn)
                fondazione[std::size_t(n)] = true;
    }
    for (std::size_t k = 1; k < nn; ++k)
        if (fondazione[k]) {
            // All six movements are blocked and the springs cleared, so that the support is rigid
            // and does not also carry a stiffness.
            sef.Nodi[k].Vincoli = {1, 1, 1, 1, 1, 1};
            sef.Nodi[k].Molle = {};
        }
    // Soil under members and plates no longer takes part.
    for (std::size_t i = 1; i < na; ++i)
        sef.Aste[i].Terreno = 0;
    for (auto& p : sef.Piastre)
        p.Terreno = 0;
}

// Reads mode numbers from the solver's warnings, which may hold several lines each. A line counts
// when it starts with "Modo " and contains "meccanismo": "Modo 12: meccanismo" gives 12. Without a
// number after the prefix it adds nothing.
std::vector<int> ModiMeccanismo(const std::vector<std::string>& avvisi)
{
    std::vector<int> r;
    for (const auto& avviso : avvisi) {
        std::size_t inizio = 0;
        while (inizio < avviso.size()) {
            std::size_t fine = avviso.find('\n', inizio);
            if (fine == std::string::npos)
                fine = avviso.size();
            const std::string riga = avviso.substr(inizio, fine - inizio);
            inizio = fine + 1;
            if (riga.rfind("Modo ", 0) != 0 || riga.find("meccanismo") == std::string::npos)
                continue;
            int n = 0;
            // Digits start at index 5, right after the prefix, and reading ends at the first other
            // character.
            for (std::size_t k = 5; k < riga.size() && k < 15 && riga[k] >= '0' && riga[k] <= '9'; ++k)
                n = n * 10 + (riga[k] - '0');
            if (n > 0)
                r.push_back(n);
        }
    }
    return r;
}

bool PreparazioneDatiModaliPushover(const corlin::TSefInput& nl, const std::string& fileLavoro,
                                    TDatiModaliPushover& dati, std::string& errore)
{
    // The results are reset first, so after a failure the caller does not find those of an earlier
    // run.
    dati = {};
    errore.clear();
    corlin::TSefInput copia;
    // The analysis works on a copy because fixing the foundations and changing the analysis
    // settings must not reach the caller's model.
    corlin::copiaSefInput(nl, copia);
    IncastraFondModello(copia);
    copia.TipoAnalisiH = 2;
    copia.MassaModaleMinima = 100.0;
    corlin::TDatiCalcoloSEF calcolo;
    calcolo.setNomeFileCalcolo(fileLavoro);
    corlin::TPlot3DDatiGr plot;
    const bool ok = calcolo.AvviaSalvaCalcolo(copia, nullptr, plot, nullptr, false, nullptr, nullptr);
    // Deletes the working file on each way out after the solver has run, be it success or failure.
    // The error code overload keeps a failed deletion from throwing inside a destructor.
    struct Rimuovi {
        std::string f;
        ~Rimuovi()
        {
            std::error_code ec;
            std::filesystem::remove(f, ec);
        }
    } rimuovi{fileLavoro};
    if (!ok) {
        bool avviso = false;
        corlin::getDescrErrore(copia, calcolo.GetInfoUscita(), errore, avviso);
        if (errore.empty())
            errore = "analisi modale non riuscita";
        return false;
    }
    const auto modi = calcolo.GetDatiModi(0);
    const auto meccanismi = ModiMeccanismo(calcolo.GetInfoUscita().Avvisi);
    double pX = 0, pY = 0;
    for (std::size_t k = 1; k < modi.Modi.size(); ++k) {
        const auto& md = modi.Modi[k];
        if (!(md.Periodo > 0))
            continue;
        // A mode is a mechanism if its period is beyond PeriodoMeccanismo or the solver's warnings
        // name it. Such modes can neither become dominant nor enter the combination.
        if (md.Periodo > PeriodoMeccanismo ||
            std::find(meccanismi.begin(), meccanismi.end(), int(k)) != meccanismi.end()) {
            dati.Meccanismi.push_back(int(k));
            continue;
        }
        // The strict comparison keeps the first mode on a tie, and a direction in which no mode
        // moves any mass keeps 0. One mode may be dominant in both directions.
        if (md.MassaPerc[0] > pX) {
            pX = md.MassaPerc[0];
            dati.ModoX = int(k);
        }
        if (md.MassaPerc[1] > pY) {
            pY = md.MassaPerc[1];
            dati.ModoY = int(k);
        }
    }
    // One direction without a dominant mode is accepted, and its single-mode pattern is then all
    // zeros; only the lack of both is an error.
    if (dati.ModoX == 0 && dati.ModoY == 0) {
        errore = "nessun modo di vibrare della struttura";
        return false;
    }
    const int nn = std::clamp(copia.NumNodi, 0, std::max(int(copia.Nodi.size()) - 1, 0));
    const int nm = std::clamp(copia.NumMaster, 0, std::max(int(copia.Master.size()) - 1, 0));
    for (std::size_t k = 1; k < modi.Modi.size(); ++k)
        if (modi.Modi[k].Periodo > 0 &&
            std::find(dati.Meccanismi.begin(), dati.Meccanismi.end(), int(k)) == dati.Meccanismi.end())
            dati.ModiCombinati.push_back(int(k));
    // Equivalent static action M·Γ·φ of every mode used, along X and Y:
    // the lumped mass on the translations, the rotational inertias on the
    // rotations (the solver's layout of Masse).
    auto massa = [](const std::array<double, 4>& m, std::size_t gdl) { return m[gdl < 3 ? 0 : gdl - 2]; };
    for (int modo : dati.ModiCombinati) {
        for (int tipo : {4, 5}) {
            const double gamma = modi.Modi[std::size_t(modo)].Gamma[tipo == 4 ? 0 : 1];
            TAzioneEquivalenteModo a;
            a.Modo = modo;
            a.TipoAzione = tipo;
            // Slot 0 is kept so that positions match the solver's numbering; points without mass
            // stay at zero.
            a.Nodi.assign(std::size_t(nn) + 1, TAzione6{});
            a.Master.assign(std::size_t(nm) + 1, TAzione6{});
            auto riempi = [&](TAzione6& f, const std::array<double, 4>& masse, int indice) {
                if (!(masse[0] > 0) && !(masse[1] > 0) && !(masse[2] > 0) && !(masse[3] > 0))
                    return;
                const auto phi = calcolo.GetModoNodo(0, modo, indice);
                for (std::size_t g = 0; g < 6; ++g)
                    f[g] = massa(masse, g) * gamma * phi[g];
            };
            for (int k = 1; k <= nn; ++k)
                riempi(a.Nodi[std::size_t(k)], copia.Nodi[std::size_t(k)].Masse, k);
            // The solver numbers masters after the nodes: with 20 nodes, master 3 is point 23.
            for (int k = 1; k <= nm; ++k)
                riempi(a.Master[std::size_t(k)], copia.Master[std::size_t(k)].Masse, nn + k);
            dati.AzioniEquivalenti.push_back(std::move(a));
        }
    }
    // The pointers lead into AzioniEquivalenti, which therefore must not grow from here on.
    auto azione = [&](int modo, int tipo) -> const TAzioneEquivalenteModo* {
        const int i = GetNumAzioneEq_DaNumModo(dati, modo, tipo);
        return i >= 0 ? &dati.AzioniEquivalenti[std::size_t(i)] : nullptr;
    };
    using TLista = std::vector<TAzione6> TAzioneEquivalenteModo::*;
    // A missing mode gives a zero list of the usual length, so later indexing by node or master
    // still holds.
    auto copiaAzione = [](const TAzioneEquivalenteModo* a, TLista v, std::size_t n) {
        return a ? a->*v : std::vector<TAzione6>(n + 1, TAzione6{});
    };
    dati.ModoXNodi = copiaAzione(azione(dati.ModoX, 4), &TAzioneEquivalenteModo::Nodi, std::size_t(nn));
    dati.ModoYNodi = copiaAzione(azione(dati.ModoY, 5), &TAzioneEquivalenteModo::Nodi, std::size_t(nn));
    dati.ModoXMaster = copiaAzione(azione(dati.ModoX, 4), &TAzioneEquivalenteModo::Master, std::size_t(nm));
    dati.ModoYMaster = copiaAzione(azione(dati.ModoY, 5), &TAzioneEquivalenteModo::Master, std::size_t(nm));
    auto componente = [](const std::vector<TAzione6>& v, std::size_t g) {
        std::vector<double> r(v.size());
        for (std::size_t k = 0; k < v.size(); ++k)
            r[k] = v[k][g];
        return r;
    };
    dati.FxNodi = componente(dati.ModoXNodi, 0);
    dati.FyNodi = componente(dati.ModoYNodi, 1);
    dati.FxMaster = componente(dati.ModoXMaster, 0);
    dati.FyMaster = componente(dati.ModoYMaster, 1);

    // Modal combination: the modes weighted by the ordinate of the SLV
    // response curve at their period.
    std::vector<double> sa, omega;
    bool conOrdinate = false;
    for (int modo : dati.ModiCombinati) {
        const double T = modi.Modi[std::size_t(modo)].Periodo;
        const double s = copia.Spettri[0].Periodi.empty() ? 0.0 : femprep::SatiGenerale(copia.Spettri[0], T);
        conOrdinate = conOrdinate || s > 0;
        sa.push_back(s);
        omega.push_back(2 * std::numbers::pi / T);
    }
    // Without a usable spectrum the weights would all be zero and wipe out the pattern, so every
    // mode counts alike instead.
    if (!conOrdinate)
        std::fill(sa.begin(), sa.end(), 1.0);
    const double xi = std::max(copia.Smorzamento, 0.0) / 100.0;
    auto rho = [&](std::size_t i, std::size_t j) { return CorrelazioneCQC(omega[i], omega[j], xi); };
    auto combina = [&](int tipo, int dominante, TLista v, std::size_t n) {
        std::vector<TAzione6> r(n + 1, TAzione6{});
        std::vector<double> valori(dati.ModiCombinati.size());
        const auto* dom = azione(dominante, tipo);
        for (std::size_t k = 1; k <= n; ++k)
            for (std::size_t g = 0; g < 6; ++g) {
                for (std::size_t j = 0; j < valori.size(); ++j)
                    valori[j] = sa[j] * (azione(dati.ModiCombinati[j], tipo)->*v)[k][g];
                const double c = CombinazioneCQC(valori, rho);
                // The combination is a root and has lost its sign, so each component takes the
                // dominant mode's: a combined 10 where that mode has -3 becomes -10. Without a
                // dominant mode all components stay positive.
                r[k][g] = dom && (dom->*v)[k][g] < 0 ? -c : c;
            }
        return r;
    };
    dati.CombXNodi = combina(4, dati.ModoX, &TAzioneEquivalenteModo::Nodi, std::size_t(nn));
    dati.CombYNodi = combina(5, dati.ModoY, &TAzioneEquivalenteModo::Nodi, std::size_t(nn));
    dati.CombXMaster = combina(4, dati.ModoX, &TAzioneEquivalenteModo::Master, std::size_t(nm));
    dati.CombYMaster = combina(5, dati.ModoY, &TAzioneEquivalenteModo::Master, std::size_t(nm));
    return true;
}

int GetNumAzioneEq_DaNumModo(const TDatiModaliPushover& dati, int modo, int tipoAzione)
{
    for (std::size_t i = 0; i < dati.AzioniEquivalenti.size(); ++i)
        if (dati.AzioniEquivalenti[i].Modo == modo && dati.AzioniEquivalenti[i].TipoAzione == tipoAzione)
            return int(i);
    // Index 0 is a valid action, so a miss is -1.
    return -1;
}

double CorrelazioneCQC(double omegaI, double omegaJ, double xi)
{
    if (!(omegaI > 0) || !(omegaJ > 0))
        return omegaI == omegaJ ? 1.0 : 0.0;
    // Der Kiureghian, equal damping: with b = ωj/ωi,
    // ρ = 8ξ²(1 + b)b^1.5 / ((1 − b²)² + 4ξ²b(1 + b)²); ρ = 1 for b = 1.
    const double b = omegaJ / omegaI;
    const double num = 8 * xi * xi * (1 + b) * std::pow(b, 1.5);
    const double den = (1 - b * b) * (1 - b * b) + 4 * xi * xi * b * (1 + b) * (1 + b);
    // The denominator vanishes for equal frequencies without damping, where the correlation is 1.
    // With ξ = 0.05 and b = 1.2 the result is 0.0578 / 0.2517, about 0.23.
    return den > 0 ? num / den : 1.0;
}

double CombinazioneCQC(const std::vector<double>& v, const std::function<double(std::size_t, std::size_t)>& rho)
{
    double s = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        s += v[i] * v[i];
        // Each pair is visited once and doubled, which relies on rho being symmetric; a mode's
        // correlation with itself is taken as 1. Values 3 and 4 give 5 for rho = 0 and 7 for rho =
        // 1.
        for (std::size_t j = i + 1; j < v.size(); ++j)
            s += 2 * rho(i, j) * v[i] * v[j];
    }
    // Values of opposite sign can nearly cancel, and rounding may leave a tiny negative sum that
    // the root must not see.
    return std::sqrt(std::max(s, 0.0));
}

void CombinazioneModaleSuModello(const TDatiModaliPushover& d, TModelloPushover& m)
{
    // Points beyond the end of a list get a zero action, so a model with more nodes than the modal
    // analysis is still filled completely.
    auto val = [](const std::vector<TAzione6>& v, std::size_t k) { return k < v.size() ? v[k] : TAzione6{}; };
    for (std::size_t k = 1; k < m.Nodi.size(); ++k) {
        m.Nodi[k].AzioneModaleX = val(d.ModoXNodi, k);
        m.Nodi[k].AzioneModaleY = val(d.ModoYNodi, k);
        m.Nodi[k].AzioneCombX = val(d.CombXNodi, k);
        m.Nodi[k].AzioneCombY = val(d.CombYNodi, k);
    }
    for (std::size_t k = 1; k < m.Master.size(); ++k) {
        m.Master[k].AzioneModaleX = val(d.ModoXMaster, k);
        m.Master[k].AzioneModaleY = val(d.ModoYMaster, k);
        m.Master[k].AzioneCombX = val(d.CombXMaster, k);
        m.Master[k].AzioneCombY = val(d.CombYMaster, k);
    }
}

} // namespace calcrun
