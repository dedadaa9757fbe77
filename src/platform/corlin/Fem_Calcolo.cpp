#include "platform/corlin/Fem_Calcolo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>

#include <Eigen/CholmodSupport>
#include <Eigen/Dense>
#include <Eigen/Sparse>

#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Fem_Piastra.h"
#include "platform/corlin/Fem_Sistema.h"
#include "platform/vantor/Errori.h"

namespace corlin::fem {

namespace {

// Spectrum kind of a check kind: 0 SLV, 1 SLD, 2 SLC, 3 SLO; -1 none.
int IndiceSpettro(TTipoVerifica t)
{
    switch (t) {
    case 0: return 0;
    case 1: return 1;
    case 8: return 2;
    case 9: return 3;
    default: return -1;
    }
}

double Interpola(const TSpettro& s, double T)
{
    const auto& x = s.Periodi;
    const auto& y = s.Accelerazioni;
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0)
        return 0;
    if (T <= x[0])
        return y[0];
    if (T >= x[n - 1])
        return y[n - 1];
    const auto it = std::upper_bound(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n), T);
    const std::size_t j = static_cast<std::size_t>(it - x.begin());
    const double t = (T - x[j - 1]) / (x[j] - x[j - 1]);
    return y[j - 1] + t * (y[j] - y[j - 1]);
}

// Correlation of two modes with equal damping ratio z.
double RhoCQC(double wi, double wj, double z)
{
    const double r = wj / wi;
    const double num = 8 * z * z * (1 + r) * std::pow(r, 1.5);
    const double den = (1 - r * r) * (1 - r * r) + 4 * z * z * r * (1 + r) * (1 + r);
    return den > 0 ? num / den : 1.0;
}

void Controlla(const TSefInput& in)
{
    auto err = [](const std::string& t) { throw vantor::EMovra(t); };
    const int nn = static_cast<int>(in.Nodi.size()) - 1;
    if (nn < 1 || in.NumNodi != nn)
        err("numero di nodi non coerente con l'elenco dei nodi");
    if (static_cast<int>(in.Aste.size()) - 1 != in.NumAste)
        err("numero di aste non coerente con l'elenco delle aste");
    if (static_cast<int>(in.Master.size()) - 1 < in.NumMaster)
        err("numero di nodi master non coerente con l'elenco dei master");
    if (in.NumAzioni() < 1)
        err("nessuna condizione di carico");
    if (in.NumAzioni() > MaxAzioniSef)
        err("più di 60 condizioni di carico");
}

} // namespace

int CondizioneModale(const TSefInput& in)
{
    for (int c = 1; c <= in.NumAzioni(); ++c)
        if (in.Azioni[static_cast<std::size_t>(c)].Tipo == 4 || in.Azioni[static_cast<std::size_t>(c)].Tipo == 5)
            return c;
    return 1;
}

namespace {

// A vertical curve the preparation gave: some positive ordinate.
bool CurvaPresente(const TSpettro& s)
{
    const std::size_t n = std::min(s.Periodi.size(), s.Accelerazioni.size());
    for (std::size_t i = 0; i < n; ++i)
        if (s.Accelerazioni[i] > 0 && std::isfinite(s.Accelerazioni[i]))
            return true;
    return false;
}

bool CondizioneSismaVerticale(const TSefInput& in, int condizione)
{
    return condizione >= 1 && condizione <= in.NumAzioni() && in.Azioni[static_cast<std::size_t>(condizione)].Tipo == 6;
}

} // namespace

const TSpettro* SpettroCondizione(const TSefInput& in, TTipoVerifica tipo, int condizione)
{
    const TSpettro* sp = SpettroVerifica(in, tipo);
    if (!sp || !CondizioneSismaVerticale(in, condizione))
        return sp;
    const auto k = static_cast<std::size_t>(IndiceSpettro(tipo));
    if (k < in.SpettriVerticali.size() && CurvaPresente(in.SpettriVerticali[k]))
        return &in.SpettriVerticali[k];
    // No vertical curve of the state: the horizontal one, as before the
    // vertical curves were given (AvvisoSpettroVerticale warns).
    return sp;
}

std::string AvvisoSpettroVerticale(const TSefInput& in, TTipoVerifica tipo, int condizione)
{
    const TSpettro* sp = SpettroVerifica(in, tipo);
    if (!sp || !CondizioneSismaVerticale(in, condizione) || SpettroCondizione(in, tipo, condizione) != sp)
        return {};
    const char* nome = tipo == 1 ? "SLD" : tipo == 8 ? "SLC" : tipo == 9 ? "SLO" : "SLV";
    return std::string("Stato limite ") + nome + ": manca lo spettro di risposta verticale dello stato limite, " +
           "i modi della componente sismica verticale sono combinati sullo spettro orizzontale: " +
           "sollecitazioni sismiche verticali dello " + nome + " non attendibili";
}

std::vector<double> CoefficientiSpettrali(const TSefInput& in, const RisultatiModali& modale, TTipoVerifica tipo,
                                          int condizione)
{
    const TSpettro* sp = SpettroCondizione(in, tipo, condizione);
    if (!sp)
        return std::vector<double>(modale.Modi.size(), 0.0);
    return CoefficientiSpettraliCurva(in, modale, condizione, *sp);
}

const TSpettro* SpettroVerifica(const TSefInput& in, TTipoVerifica tipo)
{
    const int k = IndiceSpettro(tipo);
    if (k < 0 || static_cast<std::size_t>(k) >= in.Spettri.size())
        return nullptr;
    return &in.Spettri[static_cast<std::size_t>(k)];
}

std::vector<double> CoefficientiSpettraliCurva(const TSefInput& in, const RisultatiModali& modale, int condizione,
                                               const TSpettro& sp)
{
    if (condizione < 1 || condizione > in.NumAzioni())
        return std::vector<double>(modale.Modi.size(), 0.0);
    const uint8_t t = in.Azioni[static_cast<std::size_t>(condizione)].Tipo;
    const int dir = t == 4 ? 0 : (t == 5 ? 1 : 2);
    std::vector<double> coeff(modale.Modi.size());
    for (std::size_t i = 0; i < modale.Modi.size(); ++i) {
        const auto& mo = modale.Modi[i];
        coeff[i] = mo.Gamma[static_cast<std::size_t>(dir)] * Interpola(sp, mo.Periodo) / (mo.Omega * mo.Omega);
    }
    return coeff;
}

double CorrelazioneModi(const TSefInput& in, const RisultatiModali& modale, std::size_t i, std::size_t j)
{
    return RhoCQC(modale.Modi.at(i).Omega, modale.Modi.at(j).Omega, in.Smorzamento / 100.0);
}

double PeriodoForzeStatiche(const TSefInput& in, int condizione)
{
    if (condizione < 1 || condizione > in.NumAzioni())
        return 0;
    const uint8_t t = in.Azioni[static_cast<std::size_t>(condizione)].Tipo;
    const double T1 = t == 4 || t == 7 ? in.T1X : in.T1Y;
    return in.SpettroDM.Tb > 0 ? std::max(T1, in.SpettroDM.Tb) : T1;
}

namespace {

// The state's curve and the base curve at the period the preparation sized
// the forces with (a period below the base curve's TB is read at its
// plateau, as the preparation reads it). False when the condition is not
// an equivalent static one, the kind has no curve of its own or the site
// has no hazard (no forces to scale).
bool OrdinateForzeStatiche(const TSefInput& in, TTipoVerifica tipo, int condizione, double& base, double& stato)
{
    const int k = IndiceSpettro(tipo);
    if (k <= 0 || static_cast<std::size_t>(k) >= in.Spettri.size() || condizione < 1 || condizione > in.NumAzioni())
        return false;
    const uint8_t t = in.Azioni[static_cast<std::size_t>(condizione)].Tipo;
    if (t != 4 && t != 5 && t != 7 && t != 8)
        return false;
    const double T = PeriodoForzeStatiche(in, condizione);
    base = OrdinataSpettro(in.Spettri[0], T);
    if (!(base > 0) || !std::isfinite(base))
        return false;
    stato = OrdinataSpettro(in.Spettri[static_cast<std::size_t>(k)], T);
    return true;
}

} // namespace

double FattoreForzeStatiche(const TSefInput& in, TTipoVerifica tipo, int condizione)
{
    double base = 0, stato = 0;
    if (!OrdinateForzeStatiche(in, tipo, condizione, base, stato))
        return 1.0;
    // A state without its own curve keeps the forces as given; the run
    // says so (AvvisoForzeStatiche).
    if (!(stato > 0) || !std::isfinite(stato))
        return 1.0;
    return stato / base;
}

std::string AvvisoForzeStatiche(const TSefInput& in, TTipoVerifica tipo, int condizione)
{
    double base = 0, stato = 0;
    if (!OrdinateForzeStatiche(in, tipo, condizione, base, stato) || (stato > 0 && std::isfinite(stato)))
        return {};
    const char* nome = tipo == 1 ? "SLD" : tipo == 8 ? "SLC" : tipo == 9 ? "SLO" : "SLV";
    return std::string("Stato limite ") + nome + ": manca lo spettro di risposta dello stato limite, le forze " +
           "sismiche statiche equivalenti non possono esservi commisurate e restano quelle dello SLV: " +
           "spostamenti e sollecitazioni sismiche dello " + nome + " non attendibili";
}

namespace {

// The SLV and the state's vertical ordinates at the member's own vertical
// period. False when the condition is not the vertical seismic one, the
// kind has no curve of its own, the member has no vertical loads sized by
// period or the SLV curve gives none (nothing to scale).
bool OrdinateSismaVerticale(const TSefInput& in, TTipoVerifica tipo, int condizione, int asta, double& base,
                            double& stato)
{
    const int k = IndiceSpettro(tipo);
    if (k <= 0 || static_cast<std::size_t>(k) >= in.SpettriVerticali.size() || condizione < 1 ||
        condizione > in.NumAzioni() || in.Azioni[static_cast<std::size_t>(condizione)].Tipo != 6 || asta < 1 ||
        asta > in.NumAste || static_cast<std::size_t>(asta) >= in.Aste.size())
        return false;
    const double T = in.Aste[static_cast<std::size_t>(asta)].PeriodoVerticale;
    if (!(T > 0) || !std::isfinite(T))
        return false;
    base = OrdinataSpettro(in.SpettriVerticali[0], T);
    if (!(base > 0) || !std::isfinite(base))
        return false;
    stato = OrdinataSpettro(in.SpettriVerticali[static_cast<std::size_t>(k)], T);
    return true;
}

} // namespace

double FattoreSismaVerticale(const TSefInput& in, TTipoVerifica tipo, int condizione, int asta)
{
    double base = 0, stato = 0;
    if (!OrdinateSismaVerticale(in, tipo, condizione, asta, base, stato))
        return 1.0;
    // A state without its own vertical curve keeps the loads as given; the
    // run says so (AvvisoSismaVerticale).
    if (!(stato > 0) || !std::isfinite(stato))
        return 1.0;
    return stato / base;
}

std::string AvvisoSismaVerticale(const TSefInput& in, TTipoVerifica tipo, int condizione)
{
    bool manca = false;
    for (int a = 1; a <= in.NumAste && !manca; ++a) {
        double base = 0, stato = 0;
        manca = OrdinateSismaVerticale(in, tipo, condizione, a, base, stato) && !(stato > 0 && std::isfinite(stato));
    }
    if (!manca)
        return {};
    const char* nome = tipo == 1 ? "SLD" : tipo == 8 ? "SLC" : tipo == 9 ? "SLO" : "SLV";
    return std::string("Stato limite ") + nome + ": manca lo spettro di risposta verticale dello stato limite, " +
           "le azioni sismiche verticali statiche delle travi non possono esservi commisurate e restano quelle " +
           "dello SLV: sollecitazioni sismiche verticali dello " + nome + " non attendibili";
}

double LunghezzaAsta(const TSefInput& in, int asta)
{
    const auto& a = in.Aste.at(static_cast<std::size_t>(asta));
    const auto& ni = in.Nodi.at(static_cast<std::size_t>(a.NodoI));
    const auto& nj = in.Nodi.at(static_cast<std::size_t>(a.NodoJ));
    return std::sqrt((nj.X - ni.X) * (nj.X - ni.X) + (nj.Y - ni.Y) * (nj.Y - ni.Y) + (nj.Z - ni.Z) * (nj.Z - ni.Z));
}

namespace {

std::string ElencoNumeri(const std::vector<int>& v)
{
    constexpr std::size_t Max = 20;
    std::string t;
    for (std::size_t i = 0; i < v.size() && i < Max; ++i)
        t += (i ? ", " : "") + std::to_string(v[i]);
    if (v.size() > Max)
        t += " e altri " + std::to_string(v.size() - Max);
    return t;
}

// The modes that are mechanisms rather than vibrations. A freedom without
// stiffness is held by the factor with a spring of round-off size, so a mass
// on it vibrates with a period many orders above the structure's: a mode is
// a mechanism when most of its kinetic energy sits on the held freedoms, or
// when its period exceeds a hundred times those of the structure's modes.
void CercaMeccanismi(const TSefInput& in, const Sistema& sis, const Assemblato& as, const std::vector<int>& tenuti,
                     RisultatiModali& m)
{
    m.Meccanismi.clear();
    m.Avviso.clear();
    const int n = sis.NumLiberi();
    if (tenuti.empty() || m.Modi.empty() || m.Forme.size() != m.Modi.size() || as.Mff.rows() != n)
        return;
    std::vector<char> tenuto(static_cast<std::size_t>(n), 0);
    for (int j : tenuti)
        if (j >= 0 && j < n)
            tenuto[static_cast<std::size_t>(j)] = 1;
    const std::size_t nm = m.Modi.size();
    std::vector<Eigen::VectorXd> energia(nm);
    std::vector<double> quota(nm, 0.0);
    for (std::size_t i = 0; i < nm; ++i) {
        const auto& forma = m.Forme[i];
        Eigen::VectorXd phi(n);
        for (int j = 0; j < n; ++j) {
            const auto d = static_cast<std::size_t>(sis.GradoPieno(j));
            phi(j) = d < forma.size() ? forma[d] : 0.0;
        }
        energia[i] = phi.cwiseProduct(as.Mff * phi);
        const double tot = energia[i].sum();
        double suTenuti = 0;
        for (int j = 0; j < n; ++j)
            if (tenuto[static_cast<std::size_t>(j)])
                suTenuti += energia[i](j);
        quota[i] = tot > 0 ? suTenuti / tot : 0.0;
    }
    // From the shortest period up: a mode far longer than the structure's
    // modes below it is a mechanism too, whatever its energy on the held
    // freedoms (the held freedom may be a massless one of the moving part).
    std::vector<char> meccanismo(nm, 0);
    double periodoStruttura = 0;
    for (std::size_t r = nm; r-- > 0;) {
        const double T = m.Modi[r].Periodo;
        if (quota[r] >= 0.5 || (periodoStruttura > 0 && T > 100.0 * periodoStruttura))
            meccanismo[r] = 1;
        else
            periodoStruttura = std::max(periodoStruttura, T);
    }
    const int nNodi = in.NumNodi;
    for (std::size_t i = 0; i < nm; ++i) {
        if (!meccanismo[i])
            continue;
        // Where it moves: the held freedoms that take part in it and the
        // freedoms that carry a fair share of its energy.
        const auto& forma = m.Forme[i];
        double maxT = 0, maxR = 0;
        for (int j = 0; j < n; ++j) {
            const auto d = static_cast<std::size_t>(sis.GradoPieno(j));
            const double a = d < forma.size() ? std::abs(forma[d]) : 0.0;
            double& massimo = d % 6 < 3 ? maxT : maxR;
            massimo = std::max(massimo, a);
        }
        const double tot = energia[i].sum();
        std::vector<int> nodi, master;
        for (int j = 0; j < n; ++j) {
            const int d = sis.GradoPieno(j);
            const double a = static_cast<std::size_t>(d) < forma.size() ? std::abs(forma[static_cast<std::size_t>(d)]) : 0.0;
            const bool muove = tenuto[static_cast<std::size_t>(j)] && a >= 0.1 * (d % 6 < 3 ? maxT : maxR) && a > 0;
            const bool pesa = tot > 0 && energia[i](j) >= 0.05 * tot;
            if (!muove && !pesa)
                continue;
            if (d < 6 * nNodi)
                nodi.push_back(d / 6 + 1);
            else
                master.push_back((d - 6 * nNodi) / 6 + 1);
        }
        for (auto* v : {&nodi, &master}) {
            std::sort(v->begin(), v->end());
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        char periodo[48];
        std::snprintf(periodo, sizeof periodo, "%.4g", m.Modi[i].Periodo);
        std::string dove;
        if (!nodi.empty())
            dove = (nodi.size() == 1 ? "nodo " : "nodi ") + ElencoNumeri(nodi);
        if (!master.empty())
            dove += (dove.empty() ? "" : "; ") + std::string(master.size() == 1 ? "nodo master " : "nodi master ") +
                    ElencoNumeri(master);
        if (dove.empty())
            dove = "nodi non individuati";
        if (!m.Avviso.empty())
            m.Avviso += "\n";
        m.Avviso += "Modo " + std::to_string(i + 1) + " (T = " + periodo +
                    " s): meccanismo della struttura, gradi di libertà senza rigidezza trattenuti da una molla "
                    "fittizia (" + dove + "); il modo non ha significato fisico: controllare vincoli, svincoli e "
                    "collegamenti";
        m.Meccanismi.push_back({static_cast<int>(i), std::move(nodi), std::move(master)});
    }
}

} // namespace

bool Risolvi(const TSefInput& in, const Opzioni& opz, const FnAvanzamento& avanz, std::vector<RisultatiVerifica>& out,
             Esito& esito)
{
    out.clear();
    esito = Esito{};
    auto interrotto = [&](int perc, const std::string& t) {
        if (avanz && avanz(perc, t)) {
            esito.Codice = EsitoInterrotto;
            esito.Dettaglio = "Calcolo interrotto dall'utente";
            return true;
        }
        return false;
    };
    try {
        Controlla(in);
        if (interrotto(2, "Numerazione dei gradi di libertà"))
            return false;
        Sistema sis(in);
        if (const std::string a = AvvisoSvergolamento(in); !a.empty())
            esito.Avvisi.push_back(a);

        TVetTipoVerifica tipi = in.TipiVerifica;
        if (tipi.empty())
            tipi.push_back(0);
        const int nc = in.NumAzioni();
        const int nAste = in.NumAste;

        // One stiffness per distinct cracked-stiffness signature.
        std::map<std::vector<int32_t>, int> firme;
        std::vector<std::vector<int32_t>> elencoFirme;
        std::vector<std::vector<int>> firmaDi(tipi.size(), std::vector<int>(static_cast<std::size_t>(nc + 1), 0));
        std::vector<int> firmaModale(tipi.size(), 0);
        for (std::size_t v = 0; v < tipi.size(); ++v) {
            for (int c = 1; c <= nc; ++c) {
                std::vector<int32_t> f = sis.Firma(c, tipi[v]);
                auto [it, nuovo] = firme.emplace(f, static_cast<int>(elencoFirme.size()));
                if (nuovo)
                    elencoFirme.push_back(f);
                firmaDi[v][static_cast<std::size_t>(c)] = it->second;
            }
            firmaModale[v] = firmaDi[v][static_cast<std::size_t>(CondizioneModale(in))];
        }

        out.resize(tipi.size());
        for (std::size_t v = 0; v < tipi.size(); ++v) {
            out[v].Tipo = tipi[v];
            out[v].Casi.resize(static_cast<std::size_t>(nc + 1));
        }

        const bool dinamicaH = in.TipoAnalisiH == 2, dinamicaV = in.TipoAnalisiV == 2;
        auto spettrale = [&](int c, std::size_t v) {
            const uint8_t t = in.Azioni[static_cast<std::size_t>(c)].Tipo;
            if ((t == 4 || t == 5) && dinamicaH)
                return IndiceSpettro(tipi[v]) >= 0;
            if (t == 6 && dinamicaV)
                return IndiceSpettro(tipi[v]) >= 0;
            return false;
        };

        const int nf = static_cast<int>(elencoFirme.size());
        // One symbolic analysis for every stiffness: the pattern is the same.
        Fattore fat;
        for (int fi = 0; fi < nf; ++fi) {
            const int base = 5 + 150 * fi / nf;
            if (interrotto(base, "Assemblaggio della matrice di rigidezza"))
                return false;
            Assemblato as = sis.AssemblaSchema(elencoFirme[static_cast<std::size_t>(fi)]);
            if (interrotto(base + 5, "Fattorizzazione"))
                return false;
            if (!fat.Fattorizza(as.Kff, as.Gruppi, as.Ordine)) {
                esito.Codice = EsitoLabile;
                esito.Dettaglio = "Struttura labile";
                return false;
            }
            // Static conditions that use this stiffness in some check kind.
            std::vector<int> cond;
            for (int c = 1; c <= nc; ++c)
                for (std::size_t v = 0; v < tipi.size(); ++v)
                    if (firmaDi[v][static_cast<std::size_t>(c)] == fi && !spettrale(c, v)) {
                        cond.push_back(c);
                        break;
                    }
            if (!cond.empty()) {
                if (interrotto(base + 10, "Soluzione delle condizioni di carico"))
                    return false;
                std::vector<RisultatiCaso> ris = sis.Statica(as, fat, cond);
                for (std::size_t k = 0; k < cond.size(); ++k)
                    for (std::size_t v = 0; v < tipi.size(); ++v)
                        if (firmaDi[v][static_cast<std::size_t>(cond[k])] == fi && !spettrale(cond[k], v)) {
                            RisultatiCaso& r = out[v].Casi[static_cast<std::size_t>(cond[k])];
                            r = ris[k];
                            // The vertical seismic loads lie on the members,
                            // each at its own period's ratio: the state's
                            // condition is solved again with its loads.
                            if (in.Azioni[static_cast<std::size_t>(cond[k])].Tipo == 6) {
                                if (const std::string a = AvvisoSismaVerticale(in, tipi[v], cond[k]);
                                    !a.empty() &&
                                    std::find(esito.Avvisi.begin(), esito.Avvisi.end(), a) == esito.Avvisi.end())
                                    esito.Avvisi.push_back(a);
                                std::vector<std::vector<double>> fv(1, std::vector<double>(static_cast<std::size_t>(nAste), 1.0));
                                bool scalata = false;
                                for (int a = 1; a <= nAste; ++a) {
                                    const double f = FattoreSismaVerticale(in, tipi[v], cond[k], a);
                                    fv[0][static_cast<std::size_t>(a - 1)] = f;
                                    scalata = scalata || f != 1.0;
                                }
                                if (scalata)
                                    r = sis.Statica(as, fat, {cond[k]}, &fv).front();
                            }
                            // The equivalent static forces are nodal: the whole
                            // response scales with them.
                            const double f = FattoreForzeStatiche(in, tipi[v], cond[k]);
                            if (const std::string a = AvvisoForzeStatiche(in, tipi[v], cond[k]);
                                !a.empty() && std::find(esito.Avvisi.begin(), esito.Avvisi.end(), a) == esito.Avvisi.end())
                                esito.Avvisi.push_back(a);
                            if (f != 1.0)
                                for (auto* x : {&r.Spost, &r.Reaz, &r.ForzeIni, &r.SpostLoc})
                                    for (double& y : *x)
                                        y *= f;
                        }
            }
            // Modal analysis, floors and spectra of the check kinds whose
            // seismic conditions use this stiffness.
            bool fatto = false;
            RisultatiModali modale;
            std::vector<DatiPiano> piani;
            for (std::size_t v = 0; v < tipi.size(); ++v) {
                if (firmaModale[v] != fi)
                    continue;
                if (!fatto) {
                    if (interrotto(base + 20, "Analisi modale"))
                        return false;
                    piani = sis.Piani(as, fat);
                    if (sis.MassaPresente()) {
                        if (!sis.Modale(as, fat, opz, modale, esito))
                            return false;
                        CercaMeccanismi(in, sis, as, fat.Meccanismi(), modale);
                        if (!modale.Avviso.empty() &&
                            std::find(esito.Avvisi.begin(), esito.Avvisi.end(), modale.Avviso) == esito.Avvisi.end())
                            esito.Avvisi.push_back(modale.Avviso);
                    }
                    fatto = true;
                }
                out[v].Modale = modale;
                out[v].Piani = piani;
                for (int c = 1; c <= nc; ++c) {
                    if (!spettrale(c, v))
                        continue;
                    if (const std::string a = AvvisoSpettroVerticale(in, tipi[v], c);
                        !a.empty() && std::find(esito.Avvisi.begin(), esito.Avvisi.end(), a) == esito.Avvisi.end())
                        esito.Avvisi.push_back(a);
                    out[v].Casi[static_cast<std::size_t>(c)] =
                        sis.Spettrale(as, modale, CoefficientiSpettrali(in, modale, tipi[v], c),
                                      [&](std::size_t i, std::size_t j) { return CorrelazioneModi(in, modale, i, j); });
                }
            }
        }
        if (interrotto(200, "Calcolo completato"))
            return false;
        return true;
    } catch (const ErroreSistema& e) {
        esito.Codice = e.Codice;
        esito.Elemento = e.Elemento;
        esito.Dettaglio = e.what();
    } catch (const std::bad_alloc&) {
        esito.Codice = EsitoMemoria;
        esito.Dettaglio = "Memoria esaurita";
    } catch (const vantor::EMovra& e) {
        esito.Codice = EsitoDatiNonValidi;
        esito.Dettaglio = e.what();
    } catch (const std::out_of_range& e) {
        esito.Codice = EsitoDatiNonValidi;
        esito.Dettaglio = "indice fuori dai limiti nei dati del solutore";
    }
    out.clear();
    return false;
}

namespace {

using Vec6 = Eigen::Matrix<double, 6, 1>;

// Force and moment about the cut at x of the soil under [0, x]: on the
// flexible segment from the displacements of its ends (ub), on the rigid end
// zones from those of the nodes they move with (un).
Vec6 TerrenoFinoA(const Geometria& g, const Rigidezze& r, const Mat6& kt, const Vec12& ub, const Vec12& un, double x)
{
    Vec6 t = Vec6::Zero();
    const double a = std::sqrt(3.0 / 7.0 - 2.0 / 7.0 * std::sqrt(6.0 / 5.0));
    const double b = std::sqrt(3.0 / 7.0 + 2.0 / 7.0 * std::sqrt(6.0 / 5.0));
    const double wa = (18.0 + std::sqrt(30.0)) / 36.0, wb = (18.0 - std::sqrt(30.0)) / 36.0;
    const double gp[4] = {-b, -a, a, b}, gw[4] = {wb, wa, wa, wb};
    // Exact for the flexible fields; on a rigid zone the pressure is linear.
    auto tratto = [&](double x0, double x1, bool rigido) {
        x1 = std::min(x1, x);
        if (x1 <= x0)
            return;
        for (int k = 0; k < 4; ++k) {
            const double s = x0 + 0.5 * (gp[k] + 1.0) * (x1 - x0), w = 0.5 * gw[k] * (x1 - x0);
            const Vec6 p = rigido ? AzioneTerrenoZonaRigida(g, kt, un, s) : AzioneTerreno(g, r, kt, ub, s - g.A);
            t.head<3>() += w * p.head<3>();
            t.tail<3>() += w * (Eigen::Vector3d(s - x, 0, 0).cross(Eigen::Vector3d(p.head<3>())) + p.tail<3>());
        }
    };
    tratto(0, g.A, true);
    tratto(g.A, g.L - g.B, false);
    tratto(g.L - g.B, g.L, true);
    return t;
}

// Local displacements of the member's two nodes (for its rigid zones).
Vec12 SpostamentiNodiLocali(const RisultatiCaso& caso, const TSefAsta& a, const Geometria& g)
{
    Vec12 un = Vec12::Zero();
    if (caso.Spost.size() < 6 * static_cast<std::size_t>(std::max(a.NodoI, a.NodoJ)))
        return un;
    for (int e = 0; e < 2; ++e) {
        const std::size_t nd = static_cast<std::size_t>((e == 0 ? a.NodoI : a.NodoJ) - 1);
        for (int p = 0; p < 2; ++p) {
            const Eigen::Vector3d v(caso.Spost[6 * nd + 3 * static_cast<std::size_t>(p)],
                                    caso.Spost[6 * nd + 3 * static_cast<std::size_t>(p) + 1],
                                    caso.Spost[6 * nd + 3 * static_cast<std::size_t>(p) + 2]);
            un.segment<3>(6 * e + 3 * p) = g.R * v;
        }
    }
    return un;
}

// Internal forces on the positive face of the cut at x, from the force that
// the start node exerts on the member, the loads on [0, x] and further
// actions e on [0, x] (force, and moment about the cut).
Stazione StazioneStatica(const Geometria& g, const Eigen::Matrix<double, 6, 1>& F, const CaricoLocale& q, double x,
                         const Vec6& e = Vec6::Zero())
{
    const double L = g.L;
    const Eigen::Vector3d dq = (q.Qb - q.Qa) / L;
    const Eigen::Vector3d Q = q.Qa * x + dq * (x * x / 2);             // int q
    const Eigen::Vector3d Qm = -q.Qa * (x * x / 2) - dq * (x * x * x / 6); // int (xi - x) q
    const double Mt = q.Ma * x + (q.Mb - q.Ma) / L * (x * x / 2);
    const Eigen::Vector3d S = -(F.head<3>() + Q + e.head<3>());
    const double Mx = -(F(3) + Mt + e(3));
    const double My = -(F(4) + x * F(2) - Qm.z() + e(4));
    const double Mz = -(F(5) - x * F(1) + Qm.y() + e(5));
    const Eigen::Vector3d p = g.Xi + x * g.R.row(0).transpose();
    return {p.x(), p.y(), p.z(), S.x(), Mx, -My, -S.z(), Mz, -S.y()};
}

} // namespace

std::array<Stazione, 20> DiagrammaScarico(const Geometria& g, const Eigen::Matrix<double, 6, 1>& F, int n)
{
    std::array<Stazione, 20> d{};
    const CaricoLocale q;
    for (int i = 0; i <= n; ++i)
        d[static_cast<std::size_t>(i)] = StazioneStatica(g, F, q, g.L * i / n);
    return d;
}

std::array<std::array<double, 9>, 20> DiagrammaScaricoTerreno(const Geometria& g, const Rigidezze& r, const Mat6& kt,
                                                              const Vec12& ub, const Vec12& un,
                                                              const Eigen::Matrix<double, 6, 1>& F, int n)
{
    std::array<Stazione, 20> d{};
    const CaricoLocale q;
    for (int i = 0; i <= n; ++i) {
        const double x = g.L * i / n;
        d[static_cast<std::size_t>(i)] = StazioneStatica(g, F, q, x, TerrenoFinoA(g, r, kt, ub, un, x));
    }
    return d;
}

void PosizioneTraStazioni(double x, double L, int n, int& k0, double& w)
{
    n = std::max(n, 1);
    const double t = L > 0 ? std::clamp(x / L * n, 0.0, static_cast<double>(n)) : 0.0;
    k0 = std::min(n - 1, static_cast<int>(std::floor(t + 1e-9)));
    w = std::clamp(t - k0, 0.0, 1.0);
}

std::array<Stazione, 20> DiagrammaAsta(const TSefInput& in, const RisultatiCaso& caso, int condizione, int asta,
                                       const std::vector<double>* ascisse)
{
    std::array<Stazione, 20> d{};
    const auto& a = in.Aste.at(static_cast<std::size_t>(asta));
    const Geometria g = GeometriaAsta(in, a);
    const int n = std::clamp<int>(a.Suddivisioni, 1, 19);
    std::vector<double> xs;
    if (ascisse) {
        for (std::size_t i = 0; i < std::min<std::size_t>(20, ascisse->size()); ++i)
            xs.push_back(std::clamp((*ascisse)[i], 0.0, g.L));
    } else {
        for (int i = 0; i <= n; ++i)
            xs.push_back(g.L * i / n);
    }
    const std::size_t ia = static_cast<std::size_t>(asta - 1);
    if (caso.Spettrale) {
        if (caso.Diagrammi.size() < 180 * (ia + 1))
            return d;
        const double* base = caso.Diagrammi.data() + 180 * ia;
        for (std::size_t s = 0; s < xs.size(); ++s) {
            // Stored at the member's own stations as combined magnitudes. The
            // masses are lumped at the nodes, so each mode's forces are linear
            // along the member and their combination (norms of linear
            // functions, and sums of them) is convex: the straight
            // line between two stations bounds it from above. The larger of
            // the two neighbours would too, but steps by the whole difference
            // and reads up to a station's worth of seismic moment that is not
            // there, failing sections the stations themselves pass.
            int k0 = 0;
            double w = 0;
            PosizioneTraStazioni(xs[s], g.L, n, k0, w);
            const int k1 = k0 + 1;
            for (int c = 0; c < 9; ++c)
                d[s][static_cast<std::size_t>(c)] =
                    (1.0 - w) * base[9 * k0 + c] + w * base[9 * k1 + c];
            const Eigen::Vector3d p = g.Xi + xs[s] * g.R.row(0).transpose();
            d[s][0] = p.x();
            d[s][1] = p.y();
            d[s][2] = p.z();
        }
        return d;
    }
    if (caso.ForzeIni.size() < 6 * (ia + 1))
        return d;
    Eigen::Matrix<double, 6, 1> F;
    for (int k = 0; k < 6; ++k)
        F(k) = caso.ForzeIni[6 * ia + static_cast<std::size_t>(k)];
    const CaricoLocale q = CaricoAsta(a, g, condizione, caso.FattoreCarichi(asta));
    // A member on soil: the soil pressure from the displacements of its
    // flexible ends joins the loads. The displacement fields are those of
    // the uncracked section, as in the deflected shape below.
    const Mat6 kt = TerrenoLocale(in, a, g);
    if (!kt.isZero(0) && caso.SpostLoc.size() >= 12 * (ia + 1)) {
        const Rigidezze r = RigidezzeAsta(in, a, g, TSefTipParamRigFes{});
        Vec12 ub;
        for (int k = 0; k < 12; ++k)
            ub(k) = caso.SpostLoc[12 * ia + static_cast<std::size_t>(k)];
        const Vec12 un = SpostamentiNodiLocali(caso, a, g);
        for (std::size_t s = 0; s < xs.size(); ++s)
            d[s] = StazioneStatica(g, F, q, xs[s], TerrenoFinoA(g, r, kt, ub, un, xs[s]));
        return d;
    }
    for (std::size_t s = 0; s < xs.size(); ++s)
        d[s] = StazioneStatica(g, F, q, xs[s]);
    return d;
}

TSefTipParamRigFes InsiemeFessuratoAsta(const TSefInput& in, int asta, int condizione, TTipoVerifica tipo)
{
    if (asta < 1 || asta >= static_cast<int>(in.Aste.size()) || condizione < 0)
        return {};
    const int col = getPosTipoVerDinamica(in, tipo);
    const auto& m = in.Aste[static_cast<std::size_t>(asta)].RigFes;
    if (col < 0 || static_cast<std::size_t>(condizione) >= m.size() ||
        static_cast<std::size_t>(col) >= m[static_cast<std::size_t>(condizione)].size())
        return {};
    const int32_t s = m[static_cast<std::size_t>(condizione)][static_cast<std::size_t>(col)];
    if (s <= 0 || s >= static_cast<int32_t>(in.ParamRigFes.size()))
        return {};
    return in.ParamRigFes[static_cast<std::size_t>(s)];
}

std::array<std::array<double, 6>, 20> DeformataAsta(const TSefInput& in, const RisultatiCaso& caso, int condizione,
                                                    int asta, const TSefTipParamRigFes& fessurato)
{
    std::array<std::array<double, 6>, 20> d{};
    const auto& a = in.Aste.at(static_cast<std::size_t>(asta));
    const Geometria g = GeometriaAsta(in, a);
    const int n = std::clamp<int>(a.Suddivisioni, 1, 19);
    const std::size_t ia = static_cast<std::size_t>(asta - 1);
    Eigen::Matrix<double, 12, 1> ub = Eigen::Matrix<double, 12, 1>::Zero();
    CaricoLocale q;
    Rigidezze r;
    if (caso.Spettrale || caso.SpostLoc.size() < 12 * (ia + 1) || ECollegamento(a)) {
        // Spectral results keep node values only: a straight line between
        // them; an isolator's drift is the difference of its ends.
        if (caso.Spost.size() < 6 * static_cast<std::size_t>(std::max(a.NodoI, a.NodoJ)))
            return d;
        for (int e = 0; e < 2; ++e) {
            const std::size_t nd = static_cast<std::size_t>((e == 0 ? a.NodoI : a.NodoJ) - 1);
            const Eigen::Vector3d u(caso.Spost[6 * nd], caso.Spost[6 * nd + 1], caso.Spost[6 * nd + 2]);
            ub.segment<3>(6 * e) = g.R * u;
        }
    } else {
        for (int k = 0; k < 12; ++k)
            ub(k) = caso.SpostLoc[12 * ia + static_cast<std::size_t>(k)];
        q = CaricoAsta(a, g, condizione, caso.FattoreCarichi(asta));
        r = RigidezzeAsta(in, a, g, fessurato);
    }
    const double L = g.L, Lf = g.Lf;
    // Fixed-fixed particular deflection of a linear load, with the shear
    // deformation of the element (Phi = 12 EI / (G As Lf^2), beta = EI /
    // (G As) = Phi Lf^2 / 12): w = P(x) + c1 x + c2 x^2 + c3 x^3, P the
    // load's fourth integral over EI, with w = 0 at both ends and the
    // sections' rotation psi = w' + beta w''' + beta^2 q' / EI = 0 there, as
    // the element's end freedoms are. Phi = 0 is the bending-only line.
    auto particolare = [&](double qa, double qb, double EI, double phi, double x) {
        if (!(EI > 0) || (qa == 0 && qb == 0))
            return 0.0;
        const double L = Lf, L2 = L * L, L4 = L2 * L2;
        const double be = std::max(0.0, phi) * L2 / 12;
        const double D = EI * (L2 + 12 * be);
        const double c1 = L * be * (7 * L2 * qa + 3 * L2 * qb + 80 * be * qa + 40 * be * qb) / (20 * D);
        const double c2 =
            (3 * L4 * qa + 2 * L4 * qb - 30 * L2 * be * qa + 30 * L2 * be * qb - 720 * be * be * qa) / (120 * D);
        const double c3 = -(7 * L4 * qa + 3 * L4 * qb + 60 * L2 * be * (qa + qb) - 240 * be * be * qa +
                            240 * be * be * qb) /
                          (120 * D * L);
        return (qa * std::pow(x, 4) / 24 + (qb - qa) * std::pow(x, 5) / (120 * L)) / EI + c1 * x + c2 * x * x +
               c3 * x * x * x;
    };
    auto qAt = [&](double x) { return (q.Qa + (q.Qb - q.Qa) * (x / L)).eval(); };
    const Eigen::Vector3d qa = qAt(g.A), qb = qAt(L - g.B);
    // The rigid zones move with their nodes (a release sits at the flexible
    // end, between the zone and the deformable part).
    Vec12 un = SpostamentiNodiLocali(caso, a, g);
    if (caso.Spettrale || ECollegamento(a)) {
        un.segment<3>(3).setZero();
        un.segment<3>(9).setZero();
    }
    std::vector<Eigen::Vector3d> loc(static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) {
        const double x = L * i / n;
        Eigen::Vector3d u;
        if (x < g.A) {
            u = un.segment<3>(0) + un.segment<3>(3).cross(Eigen::Vector3d(x, 0, 0));
        } else if (x > L - g.B) {
            u = un.segment<3>(6) + un.segment<3>(9).cross(Eigen::Vector3d(x - L, 0, 0));
        } else {
            const double xl = x - g.A, xi = xl / Lf;
            const auto ny = FormeW(xi, Lf, r.PhiXY);
            const auto nz = FormeW(xi, Lf, r.PhiXZ);
            u.x() = (1 - xi) * ub(0) + xi * ub(6);
            u.y() = ny[0] * ub(1) + ny[1] * ub(5) + ny[2] * ub(7) + ny[3] * ub(11) +
                    particolare(qa.y(), qb.y(), r.EIxy, r.PhiXY, xl);
            u.z() = nz[0] * ub(2) - nz[1] * ub(4) + nz[2] * ub(8) - nz[3] * ub(10) +
                    particolare(qa.z(), qb.z(), r.EIxz, r.PhiXZ, xl);
        }
        loc[static_cast<std::size_t>(i)] = u;
    }
    const double w0 = loc.front().z(), w1 = loc.back().z();
    for (int i = 0; i <= n; ++i) {
        const Eigen::Vector3d& u = loc[static_cast<std::size_t>(i)];
        const Eigen::Vector3d ug = g.R.transpose() * u;
        const double t = static_cast<double>(i) / n;
        d[static_cast<std::size_t>(i)] = {ug.x(), ug.y(), ug.z(), u.y(), u.z(), u.z() - ((1 - t) * w0 + t * w1)};
    }
    return d;
}

} // namespace corlin::fem
