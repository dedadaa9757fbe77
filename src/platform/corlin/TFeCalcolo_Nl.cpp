/*
 * Builds and runs a nonlinear frame model from calls that name nodes, materials, sections and
 * elements by caller-chosen tags. Materials, sections, transformations and load series wait in
 * maps here until a later call looks them up, while nodes, elements and loads go straight into the
 * model; whatever a call refers to must therefore be defined before it. Fibre sections and load
 * patterns are opened, filled and closed by separate calls that share an open state. A refused
 * setup call logs a line and returns false, and the Info queries read the model's current state
 * without logging.
 */
#include "platform/corlin/TFeCalcolo_Nl.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "platform/corlin/Nl_analisi.h"

namespace corlin {

using namespace nl;

// All state of one analysis. Inizializza replaces it whole, so references and pointers into it do
// not outlive that call.
struct TFeCalcolo_Nl::Impl {
    // Empty means that the log is kept in memory only.
    std::string fileLog;
    std::string log;
    // Filled by the analysis with the tags of the elements that did not converge.
    std::vector<int> logId;
    ModelloNl modello;
    std::map<int, std::unique_ptr<MaterialeUniassiale>> materiali;
    std::map<int, std::unique_ptr<Sezione>> sezioni;
    std::map<int, Trasformazione> trasf;
    std::map<int, double> serie;
    // Non-null exactly between the start and the end of a fibre section; this pointer is the open
    // flag that the patch, layer and analysis calls test.
    std::unique_ptr<SezioneFibre> sezioneAperta;
    // Keeps its value after the section is closed or dropped, so it says nothing about whether one
    // is open.
    int tagSezioneAperta = 0;
    bool caricoAperto = false;
    // Copied from the series when a pattern starts and multiplied into each load as it is added.
    double fattoreSerie = 1.0;
    ImpostazioniAnalisi imp;

    // Returns false so that a caller can log and fail in a single return statement.
    bool Errore(const std::string& t)
    {
        Scrivi("ERRORE: " + t);
        return false;
    }
    void Scrivi(const std::string& t)
    {
        log += t;
        log += '\n';
        // The file is opened, appended to and closed for each line, so the lines written so far
        // are in it even while a long analysis is still running. A failed open loses the line in
        // the file but not in the memory log.
        if (!fileLog.empty()) {
            std::ofstream f(fileLog, std::ios::app);
            f << t << '\n';
        }
    }
    // The map keeps ownership; null stands for an unknown tag, and callers test for it before use.
    const MaterialeUniassiale* Materiale(int tag)
    {
        auto it = materiali.find(tag);
        return it == materiali.end() ? nullptr : it->second.get();
    }
    // Takes ownership. A tag cannot be redefined, and the material passed with a duplicate tag is
    // simply destroyed.
    bool NuovoMateriale(int tag, std::unique_ptr<MaterialeUniassiale> m)
    {
        if (materiali.count(tag))
            return Errore("materiale " + std::to_string(tag) + " gia' definito");
        materiali[tag] = std::move(m);
        return true;
    }
    // Turns an exception into a logged refusal. The material calls build their object inside the
    // callable, so a constructor that throws on its parameters ends here too; as the object is
    // built before the tag is checked, its message comes ahead of the duplicate one.
    template <class F>
    bool Prova(F&& f)
    {
        try {
            return f();
        } catch (const std::exception& e) {
            return Errore(e.what());
        }
    }
    // Index of the node in the model, negative for an unknown tag.
    int Nodo(int tag) const { return modello.IndiceNodo(tag); }
};

TFeCalcolo_Nl::TFeCalcolo_Nl() : d_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because the unique_ptr needs the full type to delete it.
TFeCalcolo_Nl::~TFeCalcolo_Nl() = default;

bool TFeCalcolo_Nl::Inizializza(const std::string& fileLog, const std::string& nome)
{
    // Drops the previous model, definitions and settings, including a section or pattern left
    // open.
    d_ = std::make_unique<Impl>();
    d_->fileLog = fileLog;
    if (!fileLog.empty()) {
        // Truncation empties the log of an earlier run and shows at once whether the path can be
        // written.
        std::ofstream f(fileLog, std::ios::trunc);
        if (!f)
            return d_->Errore("impossibile scrivere il file di log " + fileLog);
    }
    d_->Scrivi("Analisi non lineare: " + nome);
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Nodo(int tag, double x, double y, double z)
{
    if (d_->modello.AggiungiNodo(tag, V3(x, y, z)) < 0)
        return d_->Errore("nodo " + std::to_string(tag) + " gia' definito");
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_VincoloFisso(int nodo, int gdl)
{
    const int i = d_->Nodo(nodo);
    if (i < 0 || gdl < 1 || gdl > 6)
        return d_->Errore("vincolo sul nodo " + std::to_string(nodo) + " non valido");
    // Freedoms are numbered 1 to 6 at this interface and 0 to 5 in the model: gdl 3 sets fisso[2].
    d_->modello.Nodi()[i].fisso[gdl - 1] = true;
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_ImpalcatoRigido(int tipo, int master, const std::vector<int>& slaves)
{
    if (tipo != 2)
        return d_->Errore("impalcato rigido: solo piani perpendicolari a Z (tipo 2)");
    const int m = d_->Nodo(master);
    if (m < 0)
        return d_->Errore("impalcato rigido: nodo master " + std::to_string(master) + " inesistente");
    // Slaves are bound one at a time, so those ahead of a refused node stay bound. Naming a node
    // again under the same master is accepted, while a second master is refused.
    for (int s : slaves) {
        const int i = d_->Nodo(s);
        if (i < 0 || i == m)
            return d_->Errore("impalcato rigido: nodo " + std::to_string(s) + " non valido");
        auto& n = d_->modello.Nodi()[i];
        if (n.master >= 0 && n.master != m)
            return d_->Errore("il nodo " + std::to_string(s) + " appartiene gia' a un altro impalcato");
        n.master = m;
    }
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Materiale_CLS_01(int tag, double fpc, double epsc0, double fpcu, double epsU)
{
    return d_->Prova(
        [&] { return d_->NuovoMateriale(tag, std::make_unique<MaterialeCalcestruzzo>(fpc, epsc0, fpcu, epsU)); });
}

bool TFeCalcolo_Nl::Aggiungi_Materiale_ACC_01(int tag, double fy, double E, double b)
{
    return d_->Prova([&] { return d_->NuovoMateriale(tag, std::make_unique<MaterialeAcciaioBilineare>(fy, E, b)); });
}

bool TFeCalcolo_Nl::Aggiungi_Materiale_ACC_02(int tag, double fy, double E, double b, double R0, double cR1,
                                              double cR2)
{
    return d_->Prova([&] {
        return d_->NuovoMateriale(tag, std::make_unique<MaterialeAcciaioMenegottoPinto>(fy, E, b, R0, cR1, cR2));
    });
}

bool TFeCalcolo_Nl::Aggiungi_Materiale_ELA_01(int tag, double E, double eta)
{
    return d_->Prova([&] { return d_->NuovoMateriale(tag, std::make_unique<MaterialeElastico>(E, eta)); });
}

bool TFeCalcolo_Nl::Aggiungi_Materiale_EPP_02(int tag, double E, double fy, double gap, double eta)
{
    return d_->Prova([&] { return d_->NuovoMateriale(tag, std::make_unique<MaterialeEppGap>(E, fy, gap, eta)); });
}

bool TFeCalcolo_Nl::Aggiungi_Materiale_EPP_01(int tag, double E, double epsy)
{
    return d_->Prova([&] {
        // The sign of the yield strain is ignored: both 0.002 and -0.002 give the limits 0.002 and
        // -0.002.
        return d_->NuovoMateriale(tag, std::make_unique<MaterialeEpp>(E, std::abs(epsy), -std::abs(epsy)));
    });
}

bool TFeCalcolo_Nl::Aggiungi_Materiale_MinMax(int tag, int base, double epsMin, double epsMax)
{
    const auto* b = d_->Materiale(base);
    if (!b)
        return d_->Errore("materiale " + std::to_string(base) + " inesistente");
    // The limited material owns a copy, so the base stays available under its own tag and can
    // serve other definitions.
    return d_->Prova(
        [&] { return d_->NuovoMateriale(tag, std::make_unique<MaterialeLimitato>(b->Copia(), epsMin, epsMax)); });
}

bool TFeCalcolo_Nl::Aggiungi_Sezione_Fibra_Start(int tag, double, double)
{
    // One section can be open at a time, since the patch and layer calls carry no section tag and
    // go to the open one.
    if (d_->sezioneAperta)
        return d_->Errore("sezione " + std::to_string(d_->tagSezioneAperta) + " non chiusa");
    if (d_->sezioni.count(tag))
        return d_->Errore("sezione " + std::to_string(tag) + " gia' definita");
    // Built outside the section map, so elements and aggregates cannot find the tag until the
    // section is closed.
    d_->sezioneAperta = std::make_unique<SezioneFibre>();
    d_->tagSezioneAperta = tag;
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Sezione_Fibra_PatchQuad(int mat, int nIJ, int nJK, double yI, double zI, double yJ,
                                                     double zJ, double yK, double zK, double yL, double zL)
{
    const auto* m = d_->Materiale(mat);
    if (!d_->sezioneAperta || !m)
        return d_->Errore("patch: sezione non aperta o materiale " + std::to_string(mat) + " inesistente");
    // Corners as (y, z) pairs in the order I, J, K, L of the arguments.
    const double q[4][2] = {{yI, zI}, {yJ, zJ}, {yK, zK}, {yL, zL}};
    d_->sezioneAperta->PatchQuad(*m, mat, nIJ, nJK, q);
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Sezione_Fibra_PatchCirc(int mat, int nCirc, int nRad, double yc, double zc, double rin,
                                                     double rout, double a0, double a1)
{
    // Looked up even when no section is open; the test below covers both cases with one message.
    const auto* m = d_->Materiale(mat);
    if (!d_->sezioneAperta || !m)
        return d_->Errore("patch: sezione non aperta o materiale " + std::to_string(mat) + " inesistente");
    d_->sezioneAperta->PatchCirc(*m, mat, nCirc, nRad, yc, zc, rin, rout, a0, a1);
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Sezione_Fibra_LayerStraight(int mat, int n, double A, double y0, double z0, double y1,
                                                         double z1)
{
    const auto* m = d_->Materiale(mat);
    if (!d_->sezioneAperta || !m)
        return d_->Errore("barre: sezione non aperta o materiale " + std::to_string(mat) + " inesistente");
    // The material goes along both as an object and as its tag, as in the two patch calls.
    d_->sezioneAperta->LayerStraight(*m, mat, n, A, y0, z0, y1, z1);
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Sezione_Fibra_End()
{
    if (!d_->sezioneAperta)
        return d_->Errore("nessuna sezione aperta");
    // A section without fibres is discarded rather than left open, so the next start is not
    // refused and the tag stays free.
    if (d_->sezioneAperta->NumFibre() == 0) {
        d_->sezioneAperta.reset();
        return d_->Errore("sezione " + std::to_string(d_->tagSezioneAperta) + " senza fibre");
    }
    // The starting strains are applied once all fibres are in and before the section can be found
    // by its tag.
    d_->sezioneAperta->ImpostaDeformazioni({});
    // The move leaves the pointer null, and that is what marks the section as closed.
    d_->sezioni[d_->tagSezioneAperta] = std::move(d_->sezioneAperta);
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Sezione_Aggregatore(int tag, const std::vector<int>& materiali,
                                                 const std::vector<int>& codici, int base)
{
    if (d_->sezioni.count(tag))
        return d_->Errore("sezione " + std::to_string(tag) + " gia' definita");
    std::unique_ptr<Sezione> b;
    // A negative tag means no base section; 0 is an ordinary tag and is looked up.
    if (base >= 0) {
        auto it = d_->sezioni.find(base);
        if (it == d_->sezioni.end())
            return d_->Errore("sezione base " + std::to_string(base) + " inesistente");
        b = it->second->Copia();
    }
    // Copies are gathered before anything is registered, so an unknown material returns without a
    // trace in the section map.
    std::vector<std::unique_ptr<MaterialeUniassiale>> m;
    for (int t : materiali) {
        const auto* p = d_->Materiale(t);
        if (!p)
            return d_->Errore("materiale " + std::to_string(t) + " inesistente");
        m.push_back(p->Copia());
    }
    return d_->Prova([&] {
        // The right side of the assignment is evaluated before the map entry is created, so a
        // throwing constructor leaves no null section under the tag for later lookups to
        // dereference.
        d_->sezioni[tag] = std::make_unique<SezioneAggregata>(std::move(b), std::move(m), codici);
        return true;
    });
}

bool TFeCalcolo_Nl::Aggiungi_Sezione_SforzoNormaleImposto(int tag, int base, double N)
{
    if (d_->sezioni.count(tag))
        return d_->Errore("sezione " + std::to_string(tag) + " gia' definita");
    auto it = d_->sezioni.find(base);
    if (it == d_->sezioni.end())
        return d_->Errore("sezione base " + std::to_string(base) + " inesistente");
    // The base is only read; the new section wraps its own copy with the imposed axial force N.
    const Sezione& b = *it->second;
    return d_->Prova([&] {
        d_->sezioni[tag] = std::make_unique<SezioneSforzoNormaleImposto>(b.Copia(), N);
        return true;
    });
}

bool TFeCalcolo_Nl::Aggiungi_Trasformazione_Geom(int tag, int tipo, double vx, double vy, double vz, double dXi,
                                                 double dYi, double dZi, double dXj, double dYj, double dZj)
{
    // Kinds 1 and 2 are the accepted ones, and the check comes before the tag is taken, so a
    // refused tag can be used again.
    if (tipo != 1 && tipo != 2)
        return d_->Errore("trasformazione " + std::to_string(tag) + ": tipo non valido");
    if (d_->trasf.count(tag))
        return d_->Errore("trasformazione " + std::to_string(tag) + " gia' definita");
    d_->trasf.emplace(tag, Trasformazione(tipo, V3(vx, vy, vz), V3(dXi, dYi, dZi), V3(dXj, dYj, dZj)));
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Elemento_Beam_Hinges_3D(int tag, int nodoI, int nodoJ, int sezI, double LpI, int sezJ,
                                                     double LpJ, double E, double A, double Iz, double Iy, double G,
                                                     double J, int transf, double, int maxIter, double tol, double,
                                                     double Avy, double Avz)
{
    // The same section tag may serve both ends; each end has its own hinge length.
    auto si = d_->sezioni.find(sezI), sj = d_->sezioni.find(sezJ);
    auto t = d_->trasf.find(transf);
    if (si == d_->sezioni.end() || sj == d_->sezioni.end() || t == d_->trasf.end())
        return d_->Errore("elemento " + std::to_string(tag) + ": sezione o trasformazione inesistente");
    // Negative shear areas are passed on as 0; the elastic column below does the same.
    ProprietaElastiche p{E, A, Iz, Iy, G, J, std::max(0.0, Avy), std::max(0.0, Avz)};
    std::string e;
    // Node tags become model indices at this point, so nodes have to be added before their
    // elements. An unknown tag is not tested here and travels as a negative index; what
    // AggiungiElemento refuses comes back as text in e.
    auto el = std::make_unique<ElementoCerniere>(tag, d_->Nodo(nodoI), d_->Nodo(nodoJ), *si->second, LpI,
                                                 *sj->second, LpJ, p, t->second, maxIter, tol);
    if (!d_->modello.AggiungiElemento(std::move(el), e))
        return d_->Errore(e);
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Elemento_Beam_Ela_Column(int tag, int nodoI, int nodoJ, double A, double E, double G,
                                                      double J, double Iz, double Iy, int transf, double Avy,
                                                      double Avz)
{
    auto t = d_->trasf.find(transf);
    if (t == d_->trasf.end())
        return d_->Errore("elemento " + std::to_string(tag) + ": trasformazione inesistente");
    ProprietaElastiche p{E, A, Iz, Iy, G, J, std::max(0.0, Avy), std::max(0.0, Avz)};
    std::string e;
    if (!d_->modello.AggiungiElemento(
            std::make_unique<ElementoElastico>(tag, d_->Nodo(nodoI), d_->Nodo(nodoJ), p, t->second), e))
        return d_->Errore(e);
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Elemento_Truss(int tag, int nodoI, int nodoJ, double A, int mat)
{
    const auto* m = d_->Materiale(mat);
    if (!m)
        return d_->Errore("elemento " + std::to_string(tag) + ": materiale inesistente");
    std::string e;
    // Needs neither section nor transformation: an area and a uniaxial material describe the bar.
    if (!d_->modello.AggiungiElemento(std::make_unique<ElementoTruss>(tag, d_->Nodo(nodoI), d_->Nodo(nodoJ), A, *m),
                                      e))
        return d_->Errore(e);
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_TimeSerie_Lineare(int tag, double fattore)
{
    // Unlike materials and sections, a series can be given again under its tag. Loads already
    // added keep the old factor, because it was multiplied into them.
    d_->serie[tag] = fattore;
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Carico_Plain_Start(int, int serie)
{
    auto it = d_->serie.find(serie);
    if (it == d_->serie.end())
        return d_->Errore("serie temporale " + std::to_string(serie) + " inesistente");
    // The factor is taken here once, so a series redefined while the pattern is open acts from the
    // next start on. The pattern's own number is not used.
    d_->fattoreSerie = it->second;
    d_->caricoAperto = true;
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Carico_Plain_Load(int nodo, double Fx, double Fy, double Fz, double Mx, double My,
                                               double Mz)
{
    const int i = d_->Nodo(nodo);
    if (!d_->caricoAperto || i < 0)
        return d_->Errore("carico sul nodo " + std::to_string(nodo) + " non valido");
    // Forces and moments are scaled alike: with a series factor of 2, Fx = 10 enters the model as
    // 20.
    const double f[6] = {Fx * d_->fattoreSerie, Fy * d_->fattoreSerie, Fz * d_->fattoreSerie,
                         Mx * d_->fattoreSerie, My * d_->fattoreSerie, Mz * d_->fattoreSerie};
    d_->modello.AggiungiCaricoNodale(i, f);
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Carico_Plain_EleLoadUniform(double wy, double wz, double wx,
                                                         const std::vector<int>& elementi)
{
    if (!d_->caricoAperto)
        return d_->Errore("carico distribuito fuori da un insieme di carichi");
    // Loads are added element by element; those ahead of an unknown tag already have theirs when
    // the call is refused.
    for (int t : elementi) {
        const int i = d_->modello.IndiceElemento(t);
        if (i < 0)
            return d_->Errore("carico distribuito: elemento " + std::to_string(t) + " inesistente");
        // The components are stored in the order y, z, x, not x, y, z.
        d_->modello.AggiungiCaricoUniforme(i, V3(wy, wz, wx) * d_->fattoreSerie);
    }
    return true;
}

bool TFeCalcolo_Nl::Aggiungi_Carico_Plain_End()
{
    // Only closes the pattern to further loads; the ones already added stay in the model.
    d_->caricoAperto = false;
    return true;
}

bool TFeCalcolo_Nl::Definisci_Carichi_Costanti()
{
    d_->modello.RendiCostanti();
    return true;
}

bool TFeCalcolo_Nl::Definisci_Tipo_Convergenza(int tipo, double tol, int iterazioni)
{
    // Written as !(tol > 0) so that a NaN is refused as well; tol <= 0 would let it through.
    if (tipo < 0 || tipo > 2 || !(tol > 0) || iterazioni < 1)
        return d_->Errore("criterio di convergenza non valido");
    // The plain cast relies on the enumerators being numbered 0 to 2 like the argument; the
    // algorithm setting below relies on 0 to 3 in the same way.
    d_->imp.test = static_cast<TestConvergenza>(tipo);
    d_->imp.tolleranza = tol;
    d_->imp.maxIterazioni = iterazioni;
    return true;
}

bool TFeCalcolo_Nl::Definisci_Tipo_Algoritmo(int tipo, int opzione)
{
    if (tipo < 0 || tipo > 3)
        return d_->Errore("algoritmo non valido");
    d_->imp.algoritmo = static_cast<Algoritmo>(tipo);
    // True only for kind 2 with option 1. Any other accepted call sets it back to false, so the
    // option does not linger from an earlier choice.
    d_->imp.rigidezzaIniziale = tipo == 2 && opzione == 1;
    return true;
}

bool TFeCalcolo_Nl::Definisci_Integratore_LoadControl(double incremento, double, double, double)
{
    // Switches back from displacement control; the increment now steps the load factor, and the
    // other three arguments have no effect.
    d_->imp.controlloSpostamento = false;
    d_->imp.incremento = incremento;
    return true;
}

bool TFeCalcolo_Nl::Definisci_Integratore_LoadControl(int nodo, int gdl, double incremento)
{
    const int i = d_->Nodo(nodo);
    // A zero increment would never move the controlled freedom; a negative one is accepted and
    // pushes the opposite way.
    if (i < 0 || gdl < 1 || gdl > 6 || incremento == 0)
        return d_->Errore("controllo di spostamento non valido");
    d_->imp.controlloSpostamento = true;
    // The index is stored rather than the tag, so the control node must already exist when this is
    // called.
    d_->imp.nodoControllo = i;
    d_->imp.gdlControllo = gdl - 1;
    d_->imp.incremento = incremento;
    return true;
}

bool TFeCalcolo_Nl::Definisci_Incremento_Lungo_Massimo(double lunghezza)
{
    // The finiteness test is needed because a NaN is not less than 0 and would pass the second
    // test alone.
    if (!std::isfinite(lunghezza) || lunghezza < 0)
        return d_->Errore("lunghezza massima del passo non valida");
    d_->imp.incrementoLungoMax = lunghezza;
    return true;
}

bool TFeCalcolo_Nl::Definisci_Decadimento_Arresto(double frazione)
{
    // Accepts any finite value below 1, negative ones included.
    if (!std::isfinite(frazione) || frazione >= 1)
        return d_->Errore("decadimento di arresto non valido");
    d_->imp.decadimentoArresto = frazione;
    return true;
}

bool TFeCalcolo_Nl::Definisci_Sistema_Matrici(int)
{
    return true; // one sparse direct solver serves every setting
}

bool TFeCalcolo_Nl::Definisci_Tipo_Rinumerazione(int)
{
    return true; // the sparse factorisation orders the freedoms itself
}

bool TFeCalcolo_Nl::Definisci_Tipo_Gestione_Vincoli(int, double, double)
{
    return true; // constraints always by transformation
}

bool TFeCalcolo_Nl::Definisci_Tipo_Analisi(int tipo)
{
    if (tipo != 0)
        return d_->Errore("solo l'analisi statica e' disponibile");
    return true;
}

bool TFeCalcolo_Nl::Analisi(int passi, double, double, double, int, int& codice)
{
    // Stays 0 when the call is refused for an open section, so the return value, not the code,
    // tells whether the run succeeded; -3 marks a failed analysis.
    codice = 0;
    if (d_->sezioneAperta)
        return d_->Errore("sezione " + std::to_string(d_->tagSezioneAperta) + " non chiusa");
    std::string m;
    if (!d_->modello.Analizza(d_->imp, passi, m, d_->logId)) {
        codice = -3;
        // The model's message is logged as it comes, without the error prefix that Errore adds.
        d_->Scrivi(m);
        if (!d_->logId.empty()) {
            std::string t = "Elementi senza convergenza:";
            for (int id : d_->logId)
                t += " " + std::to_string(id);
            d_->Scrivi(t);
        }
        return false;
    }
    return true;
}

double TFeCalcolo_Nl::Info_Nodo(int nodo, double gdl) const
{
    // The freedom arrives as a real; adding 0.5 before truncation rounds it, so 2.9999 reads as 3.
    const int g = static_cast<int>(gdl + 0.5);
    const int i = d_->Nodo(nodo);
    // An unknown node and a true zero displacement look the same here; Info_Nodi tells them apart
    // through its return value.
    if (i < 0 || g < 1 || g > 6)
        return 0.0;
    return d_->modello.Spostamenti(i)(g - 1);
}

bool TFeCalcolo_Nl::Info_Nodi(int, const std::vector<int>& nodi, std::vector<double>& valori) const
{
    valori.clear();
    bool ok = true;
    for (int t : nodi) {
        const int i = d_->Nodo(t);
        ok = ok && i >= 0;
        // An unknown node yields six zeros, so the values of the k-th requested node (from 0)
        // always start at 6k.
        const V6 u = i >= 0 ? d_->modello.Spostamenti(i) : V6::Zero();
        valori.insert(valori.end(), u.data(), u.data() + 6);
    }
    return ok;
}

bool TFeCalcolo_Nl::Info_Aste(int tipo, const std::vector<int>& elementi, std::vector<double>& valori) const
{
    valori.clear();
    bool ok = true;
    for (int t : elementi) {
        const int i = d_->modello.IndiceElemento(t);
        ok = ok && i >= 0;
        // The kind sets the stride: 3 gives six base deformations per element, any other kind
        // twelve local end forces. Unknown elements fill their place with zeros, so the third
        // element starts at 12 or at 24.
        if (tipo == 3) {
            const nl::V6 v = i >= 0 ? d_->modello.Elementi()[i]->DeformazioniBase() : nl::V6::Zero();
            valori.insert(valori.end(), v.data(), v.data() + 6);
            continue;
        }
        const V12 f = i >= 0 ? d_->modello.Elementi()[i]->ForzeLocali() : V12::Zero();
        valori.insert(valori.end(), f.data(), f.data() + 12);
    }
    return ok;
}

bool TFeCalcolo_Nl::Info_Fibre_Stadio(int estremo, const std::vector<int>& elementi, std::vector<int>& stadi) const
{
    stadi.clear();
    bool ok = estremo == 1 || estremo == 2;
    for (int t : elementi) {
        const int i = d_->modello.IndiceElemento(t);
        ok = ok && i >= 0;
        // Since ok is cumulative, a wrong end or an unknown element makes its own entry and all
        // later ones 0, and Stadio is not called with an end outside 0 and 1. The list keeps one
        // entry per element, but its values count only when true is returned.
        stadi.push_back(i >= 0 && ok ? d_->modello.Elementi()[i]->Stadio(estremo - 1) : 0);
    }
    return ok;
}

bool TFeCalcolo_Nl::Info_Fibre_Deformazioni(int estremo, const std::vector<int>& elementi,
                                            std::vector<double>& valori) const
{
    valori.clear();
    bool ok = estremo == 1 || estremo == 2;
    for (int t : elementi) {
        const int i = d_->modello.IndiceElemento(t);
        ok = ok && i >= 0;
        // Same rule as for the stages: zeros from the first failure on, with the stride unchanged.
        const Vettore6 e = i >= 0 && ok ? d_->modello.Elementi()[i]->DeformazioniSezione(estremo - 1) : Vettore6{};
        valori.insert(valori.end(), e.begin(), e.end());
    }
    return ok;
}

double TFeCalcolo_Nl::Info_Ciclo() const
{
    return d_->modello.FattoreCarico();
}

bool TFeCalcolo_Nl::Info_PassoARitroso() const
{
    return d_->modello.UltimoPassoARitroso();
}

std::string TFeCalcolo_Nl::OUT_LeggiLog() const
{
    return d_->log;
}

std::vector<int> TFeCalcolo_Nl::OUT_Log_Id() const
{
    return d_->logId;
}

nl::ModelloNl& TFeCalcolo_Nl::Modello()
{
    // A reference into the current state, to be fetched again after Inizializza.
    return d_->modello;
}

bool TFeCalcolo_Nl::Finalizza()
{
    // The messages number the steps of the last load pattern (the push):
    // the end says both counts, so that no step number reads two ways.
    const int tutti = d_->modello.PassiConvergenti(), fase = d_->modello.PassiFase();
    // With 10 steps in a first phase and 40 in the last, the line reads 50 and adds 40 in
    // brackets; with a single phase the counts agree and the brackets are left out.
    std::string t = "Fine analisi: " + std::to_string(tutti) + " passi convergenti";
    if (fase != tutti)
        t += " (" + std::to_string(fase) + " dell'ultima fase di carico)";
    // Nothing is released here, so results and log can still be read afterwards.
    d_->Scrivi(t);
    return true;
}

} // namespace corlin
