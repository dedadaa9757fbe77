#pragma once
// The checks of one step of the linear seismic assessment (PGA capacity):
// after each step's analysis the run calls EseguiPassoPGA, which checks the
// structure under the step's actions (storey drifts at SLD and SLO, the
// element families at SLV, SLC and SLD, the infills), records in the run's
// state array which limit states and kinds of check have failed, and on the
// last step writes the limit-state summary and says whether the linear
// method is applicable.
//
// The step reaches the program's checks through TServiziPassoPGA, so that
// the sequence can be exercised with stand-ins; ServiziPassoPGA gives the
// program's own (the check engine and the drift check on the working files,
// reading the linear results with the seismic action scaled by the step's
// multipliers).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcrun/pga/UCalcoloPGA.h"
#include "checkdata/strengthening/UVerificheEsistenti.h"
#include "checks/run/UVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {
struct TCampata;
struct TColonna;
}
namespace checks {
struct TVerCapCorda;
}

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
}

namespace calcrun {

// Kinds of failure the element checks count: 0 bending with axial force,
// 1 shear and torsion, 2 deformation capacity, 3 foundation bearing,
// 4 beam-column joints, 5 infills.
inline constexpr int NumTipiFallimentoPGA = 6;
struct TFallimentiPGA {
    std::array<bool, NumTipiFallimentoPGA> VettTipoVerEff{}; // the kind failed somewhere
    std::array<int, NumTipiFallimentoPGA> VettTipoVerErr{};  // how many failures of the kind
    int NonVerificati = 0; // elements without a checker: they bound nothing
    // Those of them a checker took and could not check, each with its
    // family, name and reason, for the log to name.
    std::vector<std::string> NomiNonVerificati;
    void AzzeraVettTipoVerErr()
    {
        VettTipoVerEff = {};
        VettTipoVerErr = {};
        NonVerificati = 0;
        NomiNonVerificati.clear();
    }
    void Aggiungi(int tipo);
};

// Limit states of the element checks, as the envelope kinds they read.
inline constexpr uint8_t StatoLimitePGA_SLV = 0, StatoLimitePGA_SLD = 1, StatoLimitePGA_SLC = 8;
// Limit states of the drift check.
inline constexpr int SpostamentiPGA_SLD = 1, SpostamentiPGA_SLO = 9;

// Slots of the state array: the overall ones, then the kinds' slots.
inline constexpr int SlotPGA_SLV = 0, SlotPGA_SpostSLD = 1, SlotPGA_SLC = 2, SlotPGA_SpostSLO = 3, SlotPGA_SLD = 4;
// The slot a failed kind marks at a limit state (SLV, SLC, SLD).
int SlotTipoFallimentoPGA(uint8_t statoLimite, int tipo);

// The name of a kind of step check (0 SLV elements, 1 SLD drift, 2 SLC
// elements, 3 SLO drift, 4 SLD elements) under the design code.
std::string DescrPGA_TipoVerifiche(int codice, vantor::TNormativa normativa);

// The multipliers the element checks of a limit state read.
struct TMoltiplicatoriPGA {
    double SLU_SLC = 1, SLD_SLO = 1;
};

// The members the damage-limit check of the chord rotation leaves out, no
// yield rotation being defined for them: spans, columns and walls not of
// reinforced concrete, composite columns, walls of the design layout.
struct TEsclusiRotazioneSLD {
    int NonCA = 0, SezioneComposta = 0, PareteTipoProgetto = 0;
    int Totale() const { return NonCA + SezioneComposta + PareteTipoProgetto; }
    TEsclusiRotazioneSLD& operator+=(const TEsclusiRotazioneSLD& o)
    {
        NonCA += o.NonCA;
        SezioneComposta += o.SezioneComposta;
        PareteTipoProgetto += o.PareteTipoProgetto;
        return *this;
    }
};

// What a step asks of the program's checks.
struct TServiziPassoPGA {
    // The check elements of every family and the bracing test.
    std::function<void()> GeneraElementi;
    // The drift-check file made anew.
    std::function<void()> CreaFileSpostamentiAzzerato;
    // The drift check at SLD (1) or SLO (9) under the multiplier: the number
    // of failures; the members its chord-rotation check leaves out are
    // added to `esclusi`.
    std::function<int(int statoLimite, double lamda, TEsclusiRotazioneSLD& esclusi)> VerificaSpostamenti;
    // One phase of the element checks at a limit state (0, 8, 1) under the
    // multipliers; adds its failures by kind.
    std::function<void(uint8_t statoLimite, checks::TTipoFaseVerifica fase, const TMoltiplicatoriPGA& l, bool primo,
                       bool ultimo, TFallimentiPGA& f)>
        VerificaFase;
    // The ductile and brittle members (first step, after the element checks
    // at SLV) under the step's SLV multiplier.
    std::function<void(double lamda)> IdentificaElementi;
    // The chord rotation of the ductile members at a limit state (0, 8, 1)
    // under the multipliers; adds its failures as deformation capacity.
    std::function<void(uint8_t statoLimite, const TMoltiplicatoriPGA& l, TFallimentiPGA& f)> VerificaDeformazione;
    // The limit-state summary and the seismic-risk-class data.
    std::function<void()> Riepilogo;
    // The applicability of the linear method (an empty text: nothing to say).
    std::function<checkdata::TApplicabilitaLineare()> ApplicabilitaLineare;
};

// What the step shows: the run's log (its last line names the running
// check), the colours of the two gauges (RGB), a repaint.
struct TVistaPassoPGA {
    std::vector<TRigaLogPGA>* Log = nullptr;
    std::function<void(uint32_t)> ColoreGauge1, ColoreGauge2;
    std::function<void()> Aggiorna;
    std::function<void()> ElaboraMessaggi;
};

inline constexpr uint32_t ColorePGA_Celeste = 0xA6CAF0, ColorePGA_Lime = 0x00FF00, ColorePGA_Rosso = 0xFF0000,
                          ColorePGA_Verde = 0x008000;

// The labels of the failure kinds (0..5), as the PGA detail names them.
const char* NomeTipoFallimentoPGA(int tipo);

// Where a slot of the state array first failed.
struct TPrimoFallimentoPGA {
    int Passo = 0;          // 0: it never failed
    double Lamda = 0;       // the step's multiplier of the limit state
    std::string Famiglia;   // the family of the phase that failed first ("" for the drifts)
    int Tipo = -1;          // the kind that failed first (-1 for the drifts)
};

struct TContestoPassoPGA {
    corlin::TPGA_PreferenzeCalcolo Preferenze;
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    // 1 vulnerability, 2 upgrading, 3 critical multiplier.
    int TipoValutazione = 1;
    TServiziPassoPGA Servizi;
    TVistaPassoPGA Vista;
    // The model whose results the step checks: they are marked current
    // while it runs (the run marks them for good when it ends well).
    nubrel::TInputMovra* Modello = nullptr;
    // Limit states (0 SLV, 1 SLD, 8 SLC) whose unchecked elements the log
    // has named: once per run.
    std::array<bool, 9> AvvisoNonVerificati{};
    // Drift limit states (0 SLD, 1 SLO) whose members left out of the
    // chord-rotation check the log has named: once per run.
    std::array<bool, 2> AvvisoEsclusiRotazioneSLD{};
    // Steps run so far (the first step is 1).
    int NumPasso = 0;
    // For every slot of the state array, the step at which it first failed:
    // the last step's summary says which limit state and which family gave
    // way first, and under which multiplier.
    std::array<TPrimoFallimentoPGA, std::tuple_size_v<corlin::TPGA_Stato>> PrimoFallimento{};
};

// The lines of the last step's summary: per limit state run, the step of its
// first failure with the multiplier, the family and the kind that failed
// first, or that it never failed.
struct TRigaRiepilogoPGA {
    std::string Testo;
    bool Fallito = false;
};
std::vector<TRigaRiepilogoPGA> RiepilogoPrimiFallimentiPGA(const TContestoPassoPGA& c);

// One step: the five multipliers are those of the SLV elements (l1), the
// SLD drift and the second of SLV (l2), the SLC elements (l3), the SLO drift
// and the second of SLC (l4), the SLD elements (l5). Errors of the checks
// propagate; the log's last line is put back in every case. True: the
// step's checks ran.
bool EseguiPassoPGA(TContestoPassoPGA& c, bool primo, bool ultimo, double l1, double l2, double l3, double l4,
                    double l5, corlin::TPGA_Stato& stato);

// The run's callback over a context that lives as long as it.
corlin::TPGA_CallbackPasso CallbackPassoPGA(std::shared_ptr<TContestoPassoPGA> c);

// The kinds an element failed, from its record at the limit state; a failed
// element whose record names no kind counts as bending with axial force, so
// that no failure is lost.
void AggiungiFallimentiElementoPGA(checks::TTipoFaseVerifica fase, const checks::TRecordElementoVer& rec,
                                   uint8_t statoLimite, TFallimentiPGA& f);

// Sorts the concrete beam spans and columns of the check records of the
// working folder into ductile and brittle (the records' TipoElementoPGA and
// TipoElementoPGAInfo), by the criterion of the assessment preferences: the
// shear resistance against the shear at flexural yield, the requirements of
// shape, bars and axial force. The columns' axial force is the largest
// compression of the ultimate combinations with the seismic action times
// `lamda`. A member without bars stays unsorted.
struct TConteggioDuttiliPGA {
    int Duttili = 0, Fragili = 0;
};
// With `uscita` the class and behaviour factor also go on the solver
// elements of each classed member, and the class of the walls the step's
// wall checks gave on their solver plates (the run keeps them).
TConteggioDuttiliPGA IdentificaElementiPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                           const corlin::TPGA_PreferenzeCalcolo& p, double lamda,
                                           corlin::TPGA_UscitaElementi* uscita = nullptr);
// The chord rotation of every ductile member at a limit state (SLV: 3/4 of
// the collapse rotation, SLC: the collapse rotation, SLD: the yield
// rotation) against the demand of the linear analysis with the seismic
// action times `lamda`; the outcome goes into the record's
// deformation-capacity flags and a failure counts in `f` as deformation
// capacity (kind 2). Returns the members checked.
int VerificaRotazioniDuttiliPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, uint8_t statoLimite,
                                double lamda, TFallimentiPGA& f);

// The assessment log's line naming the members left out of the
// damage-limit chord rotations at SLD (`codice` 1) or SLO (9):
// "Rotazioni di corda SLD: non verificati 2 elementi non in calcestruzzo
// armato, 1 pilastro a sezione composta (nessuna verifica della rotazione
// allo snervamento per questi elementi)"; empty when there are none.
std::string TestoEsclusiRotazioneSLD(int codice, const TEsclusiRotazioneSLD& e);

// What the damage-limit check made of one element: `Eseguita` the check ran
// and its result is written in the element's block, `Verificata` every end
// held; for a wall the pieces that fail.
struct TEsitoRotazioneSLDPGA {
    bool Eseguita = false, Verificata = false;
    int PezziFalliti = 0;
};

// The damage-limit chord rotation of one concrete beam span above the
// foundations (SLD, `codice` 1, or SLO, 9): at both ends, for every
// combination of the limit state in `inv`, the demand against the yield
// rotation θy (strips on an end by the strengthened section's walk); the
// result into its ultimate block (SLD) or its collapse block (SLO). A span
// that is no valid member is not checked and nothing is written.
TEsitoRotazioneSLDPGA VerificaRotazioneSLDCampata(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                  corlin::TPreparaDatiInviluppo& inv, int codice,
                                                  checkdata::TCampata& r);
// The same of one concrete column, both planes at head and foot, into its
// damage block (SLD) or its collapse block (SLO).
TEsitoRotazioneSLDPGA VerificaRotazioneSLDColonna(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                  corlin::TPreparaDatiInviluppo& inv, int codice,
                                                  checkdata::TColonna& r);

// The damage-limit check of the chord rotation (SLD, `codice` 1, or SLO, 9)
// of every concrete beam span above the foundations and column: at both
// ends, for every combination of the limit state with the seismic action
// times `lamda`, the demand against the yield rotation θy. A column's
// results go into the damage-limit result of its damage block (SLD) or of
// its collapse block (SLO), a span's into that of its ultimate block (SLD)
// or of its collapse block (SLO) (ScriviRotazioniSLDCampataPGA). A member that fails takes `lamda` as its
// capacity PGA of the limit state (deformation capacity) when that is
// lower than the stored one; with `saltaTrovati` a member whose capacity
// is already found is not checked again. Returns the members that fail.
// With `uscita`, a member whose capacity was lowered leaves `lamda` on its
// solver elements as their SLD or SLO multiplier.
// Spans and columns the check leaves out are counted in `esclusi`, those
// checked in `controllati`.
int VerificaRotazioniSLDPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, int codice, double lamda,
                            bool saltaTrovati = false, corlin::TPGA_UscitaElementi* uscita = nullptr,
                            TEsclusiRotazioneSLD* esclusi = nullptr, int* controllati = nullptr);
// A span's chord rotation at yield into its record: run flag, outcome and,
// per end, the combination with the least ratio (section, combination, N,
// M, demand, θy, ratio, Lv, hinge, curvatures, θy), in `VerCapDefDl` of the
// ultimate block (SLD) or of the collapse block (`slo`).
void ScriviRotazioniSLDCampataPGA(checkdata::TCampata& c, bool slo, const checks::TVerCapCorda& r);

// The program's own checks on the working files of `base` (the linear
// results in `lin`'s file): the check engine with `numThread` workers (0 all
// cores) and the drift check. `riepilogo` writes the summary (it lives
// above this layer); it may be empty. `elaboraMessaggi`, when given, is
// called after each element so that the run's window stays alive; when
// `interrotto` then says the user stopped the run, the phase stops at the
// elements in hand and the step ends with EPassoPGA.
TServiziPassoPGA ServiziPassoPGA(nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                 corlin::TDatiCalcoloPGA& pga, const std::string& base,
                                 std::function<void()> riepilogo, int numThread = 0,
                                 std::function<void()> elaboraMessaggi = {}, std::function<bool()> interrotto = {});

// The context of the run of `m`: its preferences, design code, kind of
// assessment, the program's own checks and the run's log and gauges.
std::shared_ptr<TContestoPassoPGA> ContestoPassoPGA(nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                    corlin::TDatiCalcoloPGA& pga, const std::string& base,
                                                    TMotoreCalcoloPGA& motore, std::function<void()> riepilogo,
                                                    int numThread = 0);

} // namespace calcrun
