#pragma once
// The check entries of the element families: each takes one element's record
// (a buffer of its own, so that elements of a phase can be checked on
// several threads at once), chooses the checker by material and records the
// outcome. The checkers themselves live beside this file, one per family and
// material; a checker is plugged in with one call on the registry:
//
//     registro.RegistraCampata(checkdata::MatCA, [](checkdata::TCampata& c, TRisorseVerifica& r) {
//         return VerificaCampataCA(c, r);  // sets c.EsitoVerifica, true when satisfied
//     });
//
// A family or material without a checker leaves the element unchecked
// (outcome 0): the run counts it "not checked" and says so in one line of
// its log, never as passed.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "checks/contract/UPosaFerriCampata.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TDatiModelloVerifiche;
}
namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
struct TDatiInviluppo;
struct TPGA_PreferenzeCalcolo;
struct TSefInput;
}
namespace checkdata {
struct TCampata;
struct TColonna;
struct TParete;
struct TNodoStru;
}

namespace checks {

class TGiornaleVerifiche;
class TMemoriaUnioniPGA;

// Phases of the check run, in the order of their values (not of the run).
enum class TTipoFaseVerifica : uint8_t {
    FaseVerCampateElev = 0,
    FaseVerCampateFond = 1,
    FaseVerColonne = 2,
    FaseVerPareti = 3,
    FaseVerPlatee = 4,
    FaseVerSolai = 5,
    FaseVerBalconi = 6,
    FaseVerPlinti = 7,
    FaseVerArchiTravi = 8,
    FaseGerResPro = 9,
    FaseGerResVer = 10,
    FaseVerNodiStru = 11,
    FaseVerNodiEsitoGlob = 12,
    FaseIdentificaElementiPGA = 13,
    FaseTamponamenti = 14,
    FaseVolte = 15,
    FaseArchi = 16,
};

// Families of check records, each with its own file. Those before Nessuna
// have result windows of their own; vaults and arches, which carry no check,
// follow it.
enum class TFamigliaVerifica : uint8_t {
    Campate, Colonne, Pareti, NodiStru, Platee, Solai, Balconi, Plinti, Tamponamenti, Nessuna, Volte, Archi
};
TFamigliaVerifica FamigliaDellaFase(TTipoFaseVerifica fase);
// Why every vault and arch ends not satisfied: the log and the check
// window say it beside the outcome.
inline constexpr const char* MotivoVolteArchi = "nessuna verifica prevista per volte e archi";

// What one worker lends to the checkers: the model (read only), the
// envelope kind and phase, and its own reader of the results and envelope
// object, opened on first use so that a phase whose checkers do not read
// results pays nothing for them.
class TRisorseVerifica {
public:
    TRisorseVerifica(const nubrel::TInputMovra& modello, std::string fileCalcolo, uint8_t inviluppoBase,
                     TTipoFaseVerifica fase);
    ~TRisorseVerifica();
    TRisorseVerifica(const TRisorseVerifica&) = delete;
    TRisorseVerifica& operator=(const TRisorseVerifica&) = delete;

    const nubrel::TInputMovra& Modello;
    const std::string FileCalcolo;
    const uint8_t InviluppoBase;          // 0 SLV, 5 the base envelope of allowable stresses
    const TTipoFaseVerifica Fase;
    corlin::TDatiCalcoloSEF& Calcolo();
    corlin::TPreparaDatiInviluppo& Inviluppo();
    // The model's check summary, made on first use and kept for the worker's
    // life: it walks every node and member, and the model does not change
    // while a worker holds it.
    const checkdata::TDatiModelloVerifiche& DatiModello();
    // Factor of the seismic actions in the envelopes this worker opens (a
    // step of the PGA assessment raises the site's action by it); set it
    // before the first envelope is read.
    double MoltiplicatoreSismico = 1.0;
    // The seismic assessment's preferences of the working files
    // (".prefCalPGA"): those the run read once at its start and handed to
    // its workers, else read here on first use and kept for this object's
    // life (a re-check from a result window makes its own, so it reads what
    // the user last saved). A file that cannot be read raises its error at
    // every call, as a checker's own read of it did, and keeps nothing.
    const corlin::TPGA_PreferenzeCalcolo& PreferenzePGA() const;
    // The run's copy (null: read on first use as above).
    void ImpostaPreferenzePGA(std::shared_ptr<const corlin::TPGA_PreferenzeCalcolo> p)
    {
        preferenzePGA_ = std::move(p);
    }
    // True at the steps of the PGA assessment: a check whose demand does not
    // grow with the action cannot give a capacity there.
    bool PassoPGA = false;
    // The first step of the PGA assessment: the members' checks take the
    // seismic combinations alone when the limit state has any.
    bool PrimoPassoPGA = false;

    // Work a checker leaves for the run to do when the element is written
    // back, in record order and on one thread: the appending of its results
    // to a family's shared results file, which then does not depend on the
    // number of threads. At most one per element; it may change the record.
    void RinviaInOrdine(std::function<void()> f) { rinvio_ = std::move(f); }
    // What the checker says of the element in hand when it fails (one
    // Italian line each, naming the piece and the check): the run writes
    // them in the log under the element's title, in record order. Cleared
    // before each element.
    std::vector<std::string> Messaggi;
    // What the checker says of the element in hand whatever its outcome
    // (one Italian line each: how it was designed when not as usual): the
    // run writes them in the log under the element's title beside the
    // warnings of its record. Cleared before each element.
    std::vector<std::string> Avvisi;
    // The uniform bars of the pile of storey walls the wall in hand is in,
    // as the run's pile pass sets them (0: none): the least vertical
    // diameter and the largest spacing of its rows.
    uint8_t FiVertMinUniformeParete = 0;
    double PassoVertMaxUniformeParete = 0;
    // MRd/MEd at the base of that pile, for a storey above its base (0:
    // none, each section its own).
    double RapportoMomentiBaseParete = 0;
    std::function<void()> PrendiRinvio() { return std::exchange(rinvio_, {}); }
    // A re-check whose record is written only when the user confirms (a
    // result window, a rebar editor): what a checker writes beside the
    // records (the columns' least end moments) is held until that record is
    // saved instead of reaching its working file at once. False in the run.
    bool ScritturaAlSalvataggio = false;
    // The bending of every check section of a reinforced-concrete span as
    // the span checker found it at the ultimate state: abscissa from the
    // span's start face (cm), the governing combination's moment and the
    // resisting moment (daN·cm, positive sagging) and their ratio. Filled
    // when not null (the rebar editor's live checks show every section, not
    // the three the record keeps), with the axial force of that
    // combination (daN, compression positive) and the bars of each face.
    struct TSezioneFlessione {
        float x = 0, MEd = 0, MRd = 0;
        double Coeff = 0;
        float NEd = 0;
        int NInf = 0, NSup = 0;
        float DiamInf = 0, DiamSup = 0; // mm
        // The envelopes the section was checked on: least and greatest
        // moment (daN·cm, positive sagging) of its load cases and shear
        // (daN) of its envelope; `Presente` false when not asked for.
        struct TInviluppo {
            bool Presente = false;
            float MMin = 0, MMax = 0, VMin = 0, VMax = 0;
        };
        // Ultimate, seismic ultimate, damage limit, seismic damage limit,
        // and the elastic response's (q = 1) when the elastic envelope caps
        // the capacity-design shear.
        TInviluppo Slu, SluSis, Sld, SldSis, SluEla;
        // Service combinations: 0 rare, 1 frequent, 2 quasi-permanent.
        std::array<TInviluppo, 3> Sle{};
        // Their stresses and crack widths at this section, each when the
        // preferences ask for it: the ratio with the steel and concrete
        // stresses (daN/cm²) and the axial force and moment (daN, daN·cm)
        // of the governing case; the crack-width ratio and width (mm).
        struct TEsercizio {
            bool Tensioni = false, Fessure = false;
            float St_s = 0, SigmaS = 0, SigmaC = 0, N = 0, M = 0, Fe_s = 0, Wk = 0;
        };
        std::array<TEsercizio, 3> Esercizio{};
        // The member of the span's list (from 1) that holds the section,
        // its finite element in the solver input and the distance along
        // that element from the member's start (cm).
        int Asta = 0, IndSef = 0;
        float DistSef = 0;
    };
    std::vector<TSezioneFlessione>* SezioniCampata = nullptr;
    // A straight RC span checked at the sections of the caller's choosing
    // with the bars given for each (the rebar editor's sections at bar and
    // block ends): abscissa from the span's start face (cm, ascending, the
    // first 0, the last the clear span) and the count and thinnest
    // diameter (mm) of each face. Null: the run's evenly spaced sections
    // with the record's bars. The record it leaves is not one to keep.
    struct TSezioneData {
        float x = 0;
        int NInf = 0, NSup = 0;
        float DiamInf = 0, DiamSup = 0;
    };
    const std::vector<TSezioneData>* SezioniDateCampata = nullptr;
    // The bars of an RC span bar by bar as its beam line laid them (set by
    // the run's second check for the span it checks; null: the span is
    // checked at its sections alone). The span checker checks them at the
    // sections where they change (TDatiCampataCA::Barre).
    const TBarreLineaCampata* BarreCampata = nullptr;
    // The beam lines' layout of a span's bars, which the design of an RC
    // span runs before each check pass (set by the run and by the result
    // windows' re-checks; empty: the design's own evening-out rule).
    TPosatoreFerriCampata PosaFerriCampata;
    // What the steel joints' check keeps from node to node for the run (its
    // joint model), shared by the run's workers; null outside a run, when
    // each node's check builds its own.
    std::shared_ptr<TMemoriaUnioniPGA> MemoriaUnioniPGA;

private:
    std::function<void()> rinvio_;
    std::unique_ptr<corlin::TDatiCalcoloSEF> calcolo_;
    std::unique_ptr<corlin::TPreparaDatiInviluppo> inviluppo_;
    std::unique_ptr<checkdata::TDatiModelloVerifiche> datiModello_;
    mutable std::shared_ptr<const corlin::TPGA_PreferenzeCalcolo> preferenzePGA_;
};

// The assessment's preferences a run reads once for all its workers: those
// of the working files when the model is under assessment; null for a
// design (no checker reads them) or when the file cannot be read (each
// element then reads it and reports the error as before).
std::shared_ptr<const corlin::TPGA_PreferenzeCalcolo> PreferenzePGACorsa(const nubrel::TInputMovra& modello);

// An assessment whose preferences leave the concrete members out
// (`VerificaAsteCA` 0): its concrete beams and columns, their joints, the
// foundation beams, plinths and rafts are asked no check (ENonRichiesta).
// False for a design. Raises the error of a preference file that cannot be
// read.
bool CAEsclusoDallaValutazione(const TRisorseVerifica& r);

// Multiplies by `fattore` the coefficients of the seismic actions (condition
// kinds 4 to 8 of `in`) of every envelope definition: the envelopes then
// give the forces of the action scaled by it, the others unchanged.
void ScalaAzioniSismicheDefinizione(corlin::TDatiInviluppo& d, const corlin::TSefInput& in, double fattore);
template <class V>
void ScalaAzioniSismiche(V& definizioni, const corlin::TSefInput& in, double fattore)
{
    for (auto& d : definizioni)
        ScalaAzioniSismicheDefinizione(d, in, fattore);
}

// Raised by a checker for an element it cannot check (a kind of floor or
// member the program does not calculate): the element stays unchecked and
// the run counts it "non verificato" with this reason, never as passed.
class ENonVerificabile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// An element the code asks no check of (a joint at the foot of a column
// with none below, over the foundation): it neither holds nor fails, and it
// does not leave the run's outcome open as an unchecked element does.
class ENonRichiesta : public ENonVerificabile {
public:
    using ENonVerificabile::ENonVerificabile;
};

// A checker: checks the element in its record, sets the record's outcome
// (`EsitoVerifica`: 1 satisfied, 3 failed) and returns true when satisfied.
// It may throw: the entry marks the element failed with the message.
using TVerificatoreCampata = std::function<bool(checkdata::TCampata&, TRisorseVerifica&)>;
using TVerificatoreColonna = std::function<bool(checkdata::TColonna&, TRisorseVerifica&)>;
using TVerificatoreParete = std::function<bool(checkdata::TParete&, TRisorseVerifica&)>;
using TVerificatoreNodo = std::function<bool(checkdata::TNodoStru&, TRisorseVerifica&)>;
// Families kept as typed files of fixed-size records (rafts, floor strips,
// balconies, plinths, infills): the record's bytes; the outcome byte is at
// the family's offset.
using TVerificatoreRecord = std::function<bool(std::vector<uint8_t>&, TRisorseVerifica&)>;

// Column checkers by material and kind.
enum class TTipoColonnaVerifica : uint8_t { CA, CAMista, Acciaio, Isolatore, Legno, Muratura };

class TRegistroVerificatori {
public:
    // A span checker for every span of the material; or for the spans above
    // the foundations only, or for the foundation beams (shape 'F') only.
    void RegistraCampata(uint8_t materiale, const TVerificatoreCampata& f)
    {
        campate_[materiale] = f;
        campateFond_[materiale] = f;
    }
    void RegistraCampataElevazione(uint8_t materiale, TVerificatoreCampata f) { campate_[materiale] = std::move(f); }
    void RegistraCampataFondazione(uint8_t materiale, TVerificatoreCampata f)
    {
        campateFond_[materiale] = std::move(f);
    }
    void RegistraColonna(TTipoColonnaVerifica tipo, TVerificatoreColonna f) { colonne_[tipo] = std::move(f); }
    void RegistraParete(uint8_t materiale, TVerificatoreParete f) { pareti_[materiale] = std::move(f); }
    // Node checkers by phase: the node check, the capacity-design
    // preparation and check, the node outcome.
    void RegistraNodo(TTipoFaseVerifica fase, TVerificatoreNodo f) { nodi_[fase] = std::move(f); }
    void RegistraRecord(TFamigliaVerifica famiglia, TVerificatoreRecord f) { record_[famiglia] = std::move(f); }

    const TVerificatoreCampata* Campata(uint8_t materiale) const { return Cerca(campate_, materiale); }
    const TVerificatoreCampata* CampataFondazione(uint8_t materiale) const
    {
        return Cerca(campateFond_, materiale);
    }
    const TVerificatoreColonna* Colonna(TTipoColonnaVerifica t) const { return Cerca(colonne_, t); }
    const TVerificatoreParete* Parete(uint8_t materiale) const { return Cerca(pareti_, materiale); }
    const TVerificatoreNodo* Nodo(TTipoFaseVerifica fase) const { return Cerca(nodi_, fase); }
    const TVerificatoreRecord* Record(TFamigliaVerifica f) const { return Cerca(record_, f); }

    // True when some checker of the family (of the phase, for the joints)
    // is registered: without one the run has no work to spread.
    bool HaVerificatori(TFamigliaVerifica f, TTipoFaseVerifica fase) const
    {
        switch (f) {
        case TFamigliaVerifica::Campate:
            return fase == TTipoFaseVerifica::FaseVerCampateFond ? !campateFond_.empty() : !campate_.empty();
        case TFamigliaVerifica::Colonne: return !colonne_.empty();
        case TFamigliaVerifica::Pareti: return !pareti_.empty();
        case TFamigliaVerifica::NodiStru: return Nodo(fase) != nullptr;
        default: return Record(f) != nullptr;
        }
    }

    // The checkers the program has today.
    static TRegistroVerificatori Predefinito();

private:
    template <class M, class K>
    static const typename M::mapped_type* Cerca(const M& m, K k)
    {
        const auto it = m.find(k);
        return it == m.end() || !it->second ? nullptr : &it->second;
    }
    std::map<uint8_t, TVerificatoreCampata> campate_, campateFond_;
    std::map<TTipoColonnaVerifica, TVerificatoreColonna> colonne_;
    std::map<uint8_t, TVerificatoreParete> pareti_;
    std::map<TTipoFaseVerifica, TVerificatoreNodo> nodi_;
    std::map<TFamigliaVerifica, TVerificatoreRecord> record_;
};

// What an entry made of one element.
enum class TEsitoElemento : uint8_t {
    Superato,       // checked and satisfied (or stored satisfied and skipped)
    Fallito,        // checked and failed, or stored failed
    NonVerificato,  // no checker for its family or material: outcome stays 0
    NonRichiesto,   // no check asked of it by the code: outcome stays 0
};
struct TRisultatoElemento {
    TEsitoElemento Esito = TEsitoElemento::NonVerificato;
    std::string Messaggio;   // text of an exception that failed the element
    std::vector<std::string> Dettagli; // the checker's own lines of a failed element
    std::vector<std::string> Avvisi;   // the checker's notices, passed or failed (TRisorseVerifica::Avvisi)
    std::string Motivo;      // why it was not checked ("" when checked)
    std::function<void()> InOrdine; // the checker's deferred work (TRisorseVerifica::RinviaInOrdine)
};

// The entries. Each checks the element whose record it is given, by
// material; an exception inside the checker gives outcome 3 and its message.
TRisultatoElemento VerificaCampata(checkdata::TCampata& c, TRisorseVerifica& r, const TRegistroVerificatori& reg);
TRisultatoElemento VerificaColonna(checkdata::TColonna& c, TRisorseVerifica& r, const TRegistroVerificatori& reg);
// A wall is checked from scratch: its outcome is cleared first.
TRisultatoElemento VerificaParete(checkdata::TParete& p, TRisorseVerifica& r, const TRegistroVerificatori& reg);
TRisultatoElemento VerificaNodoStrutturale(checkdata::TNodoStru& n, TRisorseVerifica& r,
                                           const TRegistroVerificatori& reg);
TRisultatoElemento VerificaRecord(TFamigliaVerifica f, std::vector<uint8_t>& rec, std::size_t offEsito,
                                  TRisorseVerifica& r, const TRegistroVerificatori& reg);

// Outcome messages of a failed element, or the warnings of a passed one
// (`verificata`: "VERIFICATA" first), written into the log from the codes
// its record holds.
void VisualizzaErroriCampata(const checkdata::TCampata& c, TGiornaleVerifiche& g);
void VisualizzaSegnalazioniCampata(const checkdata::TCampata& c, bool verificata, TGiornaleVerifiche& g);
void VisualizzaErroriColonna(const checkdata::TColonna& c, TGiornaleVerifiche& g);
void VisualizzaSegnalazioniColonna(const checkdata::TColonna& c, bool verificata, TGiornaleVerifiche& g);
// A failed wall: a timber panel's failed checks, a masonry pier's codes by
// pier ("Maschio n") and section ("  Superiore", "  Inferiore",
// "  Snellezza", "  Fuori Piano"); always at least one line.
void VisualizzaErroriParete(const checkdata::TParete& p, TGiornaleVerifiche& g);

} // namespace checks

