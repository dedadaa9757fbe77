#pragma once
// The check run: walks the phases in their fixed order over the record
// files of the working folder, hands every element to its family entry
// (UVerificheFamiglie.h), writes the outcomes back into the records and
// into the check log, and leaves the global outcome of the run.
//
// The engine runs without a window (tests, tools, benchmarks); the check
// window shows what it reports through `TVistaVerifiche` and the log.
//
// Elements of one phase are independent: they are read in record order, a
// few dozen at a time, checked on all cores (each worker with its own
// record buffer and results reader), then written back and logged in record
// order on the caller's thread. A run on 8 threads writes the same bytes as
// a run on one. An interrupt lets the elements in hand finish and be
// written; no record is ever left half written. From its first record
// written until its end the folder holds no check set: a run that ends
// (interrupted by the user or not) writes last the stamp of the records
// (checkdata/records/UTimbroVerifiche.h) that every reader checks.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"

namespace vantor {
class TFlussoFile;
class EErroreSistema;
}

namespace nubrel {
class TInputMovra;
}

namespace checkdata {
struct TSolaiTraveContinua;
struct TBalcone;
}

namespace checks {

// Global outcome of a run and the model's stored check state.
enum TEsitoVerifiche : uint8_t { EVG_Nessuno = 0, EVG_Negativo = 1, EVG_Positivo = 2 };

// The phases of a run in their order, with the step of the taskbar progress
// (of 16) shown after each.
struct TPassoVerifiche {
    TTipoFaseVerifica Fase;
    int PassoBarra;
};
const std::vector<TPassoVerifiche>& FasiVerifiche();

// Element counts of a phase (or of the whole run).
struct TContatoriVerifiche {
    int Elementi = 0;        // elements of the phase (records of the file that belong to it)
    int Verificati = 0;      // checked in this run
    int Superati = 0;        // satisfied (checked now or stored)
    int Falliti = 0;         // failed (checked now or stored)
    int NonVerificati = 0;   // left unchecked: no checker
    int NonRichiesti = 0;    // no check asked of them by the code
    // Of Superati and Falliti, those that kept the outcome stored by an
    // earlier run ("skip already checked"): counted, not checked again.
    int Saltati = 0;
    void Somma(const TContatoriVerifiche& c);
};

struct TEsitoEquilibrioGlobale;
struct TEsitoRiverificaTravate;

// What the check window shows; every member may be left empty.
struct TVistaVerifiche {
    std::function<void(const std::string& didascalia)> Titolo;                // window caption of the phase
    std::function<void(TTipoFaseVerifica fase, int numElementi)> InizioFase;  // gauge 0..max(n, 1)
    std::function<void(int n, const std::string& riga)> Elemento;           // element n (from 1) in hand
    std::function<void()> GaugeRosso;                                         // a failure in this phase
    std::function<void(TTipoFaseVerifica fase, const TContatoriVerifiche& c)> FineFase;
    std::function<void(int passo, int totale)> ProgressoBarra;              // taskbar progress
    std::function<void()> ElaboraMessaggi;                                    // pump the GUI's messages
    // The outcome of each element as its record is written (and again when
    // a later phase changes it): the window's own view of the run, called
    // beside the host's DopoElemento, so that either can be set alone.
    std::function<void(TTipoFaseVerifica fase, int indice, const TRisultatoElemento& r)> EsitoElemento;
    // After the global sliding and overturning check ran: its results
    // window (`breve`: the short-term sliding ran too). False (the user's
    // "Annulla") stops the run before the member checks.
    std::function<bool(const TEsitoEquilibrioGlobale& e, bool scorrimento, bool breve, bool ribaltamento)>
        EquilibrioGlobale;
};

// The record of an element just written back, for the hooks that read its
// outcome codes: spans, columns, walls, joints, or the bytes of a typed
// family's record.
using TRecordElementoVer = std::variant<const checkdata::TCampata*, const checkdata::TColonna*,
                                        const checkdata::TParete*, const checkdata::TNodoStru*,
                                        const std::vector<uint8_t>*>;

class TMotoreVerifiche {
public:
    // `base`: the working base name (the archive manager's NomeFileTmp), to
    // which each family file appends its suffix; `fileCalcolo`: the linear
    // results (base + ".calcolazione").
    TMotoreVerifiche(nubrel::TInputMovra& modello, std::string base, std::string fileCalcolo);
    ~TMotoreVerifiche();
    TMotoreVerifiche(const TMotoreVerifiche&) = delete;
    TMotoreVerifiche& operator=(const TMotoreVerifiche&) = delete;

    // Threads of a phase; 0: those the program asked the solver for
    // (corlin::fem::FiliCalcolo), else all cores.
    int NumThread = 0;
    // The threads a phase runs on.
    int ThreadEffettivi() const;
    TRegistroVerificatori Verificatori = TRegistroVerificatori::Predefinito();
    // The beam lines' layout the design of an RC span lays its bars with
    // before each check pass (the bar generator's, set by the constructor).
    TPosatoreFerriCampata PosaFerriCampata;
    TGiornaleVerifiche* Giornale = nullptr;   // none: nothing is logged
    TVistaVerifiche Vista;
    // After each element of a phase has been written and logged (caller's
    // thread): the record index and what the entry made of it.
    std::function<void(TTipoFaseVerifica, int indice, const TRisultatoElemento&)> DopoElemento;
    // The same with the element's record as written (the PGA assessment
    // reads from it which kinds of check failed).
    std::function<void(TTipoFaseVerifica, int indice, const TRisultatoElemento&, const TRecordElementoVer&)>
        DopoElementoRecord;
    // Factor of the seismic actions in the envelopes the checkers read: the
    // step's multiplier of the PGA assessment, 1 otherwise.
    double MoltiplicatoreSismico = 1.0;
    // True when the run is a step of the PGA assessment, and its first step.
    bool PassoPGA = false;
    bool PrimoPassoPGA = false;
    // What the steel joints' check keeps from node to node (its joint
    // model), handed to every worker. Null: the engine makes one at the
    // start of each run (or phase made alone), as the building may have
    // changed since the last; the assessment shares one through all its
    // steps and phases, each made by an engine of its own.
    std::shared_ptr<TMemoriaUnioniPGA> MemoriaUnioniPGA;

    // The project's archive as the user knows it ("Telaio.mvq"): a write
    // that fails names it, never the working file. Empty: "del progetto".
    std::string NomeArchivio;

    // Run state, as the check window keeps it.
    uint8_t EsitoVerificheGlob = EVG_Nessuno;
    std::atomic<bool> Interrompi{false};
    bool CercaPrimoElementoDaVerificare = false;
    TTipoFaseVerifica TipoFaseVerifica = TTipoFaseVerifica::FaseVerCampateElev;
    int NumElementiDaVerificare = 0;
    std::vector<std::string> ElencoElementiDaVerificare;
    std::string Didascalia;

    // 5 when the model's check method is allowable stresses, else 0.
    uint8_t SceltaInviluppoBase() const;

    // Before anything is written: the results must be those of the model
    // as it is (calculated, not changed since, readable) and every check
    // file must be whole (each record read, but for the files the
    // generation of the check elements made in this process and no one has
    // changed since: checkdata::FileRecordComeFatto). Throws vantor::EMovra
    // with an Italian text that names the file otherwise.
    void ControllaFile() const;

    // The whole run, as "Riavvia" starts it: checks the files, clears the
    // log, runs the phases in order (each after the first only while not
    // interrupted) and writes the final message. Returns true when the run
    // was not interrupted. Throws (before writing anything) when the files
    // do not pass `ControllaFile`. A write that fails during the run (a full
    // disk) interrupts it: the log and the final message say why.
    bool Esegui(bool flagSaltaElementiGiaVerificati);
    // One phase (also for the hidden uses of the engine). A record that
    // cannot be written (a full disk) ends the phase, counted as far as it
    // was written, with a vantor::EErroreSistema whose text names the family
    // and the project's archive; `Esegui` takes it into the log instead.
    void VerificaElementi(uint8_t inviluppoBase, TTipoFaseVerifica fase, bool flagSaltaElementiGiaVerificati);
    // The element list of a phase, from its record file.
    void GeneraElencoElementiDaVerificare(TTipoFaseVerifica fase);

    // After a run.
    bool Interrotta() const { return interrotta_; }
    // The run finished, nothing failed and nothing was left unchecked: only
    // then is the model stored with its checks completed.
    bool Completate() const;
    std::string MessaggioFinale;
    vantor::TColor ColoreFinale = vantor::clBlack;
    // The run stopped because a record could not be written (a full disk):
    // the log line that says why ("" when it did not). The counts are those
    // of the records on disk: the element whose write failed and those after
    // it are neither checked nor counted.
    std::string ErroreScrittura;
    TContatoriVerifiche Totali;
    std::map<TTipoFaseVerifica, TContatoriVerifiche> PerFase;
    // Seconds of the last run spent reading records, checking them (the
    // batches on the workers) and writing them back with the log.
    struct TTempi {
        double Lettura = 0, Verifica = 0, Scrittura = 0;
        // The run's steps outside the phases: the files' check before the
        // first write, the spans checked again with their laid bars, the
        // stamp at the end.
        double Controllo = 0, Riverifica = 0, Timbro = 0;
    } Tempi;

    // The elevation spans checked again with the bars their beam lines lay
    // (after their phase: the run's own step, and each step of the PGA
    // assessment after its spans' phase), every span's new outcome in the
    // answer. A second check that could not run is logged and fails the
    // run; its reason also goes into `errore` when given (empty: it ran).
    TEsitoRiverificaTravate RiverificaCampateConFerriPosatiVer(uint8_t inviluppoBase, std::string* errore = nullptr);

private:
    void VerificaElementiFase(uint8_t inviluppoBase, TTipoFaseVerifica fase, bool salta);
    template <class A>
    void CicloFamiglia(A& adattatore, uint8_t inviluppoBase, bool salta);
    // The outcomes the spans' phase gave, by record, for the second check
    // to replace where it changed them, and the run's outcome before the
    // phase, for the run's outcome to follow the records as they end.
    std::map<int64_t, TEsitoElemento> esitiCampate_;
    uint8_t esitoPrimaCampate_ = EVG_Nessuno;
    void VerificaGruppiPareteCAVer(uint8_t inviluppoBase);
    // The walls' phase: the run's outcome before it and each wall's
    // outcome by record, for the pile rounds to make the run's outcome
    // follow the records as they end.
    uint8_t esitoPrimaPareti_ = EVG_Nessuno;
    std::map<int64_t, TEsitoElemento> esitiPareti_;
    // The walls this run kept with their stored outcome ("skip already
    // checked"): their records already hold what the pile rounds of the run
    // that checked them made.
    std::set<int64_t> paretiSaltate_;
    // The records whose outcome a phase of this run set (a joint's record
    // is judged by several phases): a later phase that does not check one
    // of them leaves that outcome, while one an earlier run left is cleared.
    std::set<std::pair<TFamigliaVerifica, int>> esitiDellaCorsa_;
    // The preferences' uniform diameters and spacings over the piles of
    // storey walls kept as separate records, once every wall has its bars:
    // each storey outside its pile's bounds checked again within them, its
    // record rewritten, counted and logged by its new outcome. Before the
    // rounds, every storey above a pile's base is checked again with the
    // base's MRd/MEd for its shear amplification (and so in the rounds).
    void UniformaPileParetiCAVer(uint8_t inviluppoBase);
    void AnalisiCedimentiPlintiVer(vantor::TFlussoFile& file);
    bool VerificaEquilibrioGlobaleVer();
    // The check of the files, which reads every record of the indexed
    // families whole; given `elenchi`, the element list of each such family
    // is built in the same pass, so that a run reads each file once before
    // its phases.
    void ControllaFileConElenchi(std::map<TFamigliaVerifica, std::vector<std::string>>* elenchi) const;
    // A write of the run failed: the error as the user reads it (the
    // family, the project's archive, the cause), and the run stopped with it
    // in the log.
    vantor::EErroreSistema ErroreScritturaVer(const vantor::EErroreSistema& e, TFamigliaVerifica famiglia) const;
    void ScritturaFallitaVer(const vantor::EErroreSistema& e, TFamigliaVerifica famiglia);

    // The lists built by the check of the files of the run in hand (empty
    // outside `Esegui`). A phase takes its family's list from here when the
    // file still holds as many records.
    std::map<TFamigliaVerifica, std::vector<std::string>> elenchiControllati_;

    nubrel::TInputMovra& modello_;
    std::string base_, fileCalcolo_;
    std::string erroreBreve_;   // the failed write, as the final message says it
    bool interrotta_ = false;
    // The elements asked no check, as the log named them (family, reason):
    // the joint family goes through several phases of a run and says its
    // count once. Cleared at the start of a run, or of a phase made alone.
    std::set<std::pair<TFamigliaVerifica, std::string>> senzaVerificaDette_;
    bool inCorsa_ = false;
    // The assessment's preferences read once at the start of a run (or of a
    // phase made alone) and handed to every worker's resources: the
    // checkers read them per element. The user changes them only between
    // runs, from the preferences' window.
    std::shared_ptr<const corlin::TPGA_PreferenzeCalcolo> preferenzePGA_;
    // The joints' memory of the run in hand (MemoriaUnioniPGA, or the run's own).
    std::shared_ptr<TMemoriaUnioniPGA> memoriaUnioni_;
};

// Element numbers as the log lists them: "1-3, 5, 7, 8".
std::string ElencoNumeriVer(const std::vector<int>& numeri);

// The caption suffix of a phase: " - [Normativa: ...] - [Metodo: ...]".
std::string SuffissoDidascaliaVerifiche(const nubrel::TInputMovra& modello);

// A floor strip's record (".SolaiTC"): whether a member of its result
// block carries a warning, and those warnings in blue under the member's
// name ("Campata n", "Sbalzo SX", "Sbalzo DX"; "Verificato" first when
// `verificata`). A record without a block, or whose block was written
// before warnings were kept, has none.
bool EsistonoSegnalazioniSolaio(const std::vector<uint8_t>& record);
void VisualizzaSegnalazioniSolaio(const std::vector<uint8_t>& record, bool verificata, TGiornaleVerifiche& g);
// Why each span of a dry floor of the floor module did not pass, from its
// stored floor as its window shows it: the member met no demand (no check
// made, not a failure), else its failed checks ("Stabilità, rapporto
// 1.250"; "" when nothing says why). One entry per span; none for another
// floor or a stored floor that cannot be read.
struct TMotivoCampataSolaio {
    bool SenzaDomanda = false;
    // The member passed its checks with a demand to check.
    bool Superata = false;
    std::string Motivo;
};
std::vector<TMotivoCampataSolaio> MotiviCampateSolaioSecco(const checkdata::TSolaiTraveContinua& s);
// The same for the members of a dry balcony of the floor module (one, its
// cantilever, as the balcony is calculated).
std::vector<TMotivoCampataSolaio> MotiviMembratureBalconeSecco(const checkdata::TBalcone& b);
// The line of member i (from 0) of the n of such a balcony, as the log and
// the balcony's windows give it: "Sbalzo non verificato: Flessione,
// rapporto 1.187", "Sbalzo non sollecitato (nessuna verifica)" (a balcony
// of more members names them "Asta k dello sbalzo"); "" for one that passed.
std::string TestoMembraturaBalconeSecco(const TMotivoCampataSolaio& m, std::size_t i, std::size_t n);
// The log lines of a failed floor strip's record: each span not passed
// with its reason, then its members' warnings.
void VisualizzaErroriSolaio(const std::vector<uint8_t>& record, TGiornaleVerifiche& g);
// The log lines of a failed balcony's record (".Balconi"): "Sbalzo non
// verificato: <reasons>"; a dry balcony of the floor module its member's
// failed checks with their ratios, or "Sbalzo non sollecitato (nessuna
// verifica)" in the colour of a notice.
void VisualizzaErroriBalcone(const std::vector<uint8_t>& record, TGiornaleVerifiche& g);

} // namespace checks
