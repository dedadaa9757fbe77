#pragma once
// The finite-element analysis of one floor model in its construction
// phases: the pre-calculation checks, the solver input of the casting phase
// (phase 1: the sheet, panels or joists carry themselves and the fresh
// concrete, the temporary props hold) and of the service phase (phase 2:
// the hardened section, the props removed), and the run that solves and
// stores each phase in its calculation object. The window of the module
// (ui/Fpdl_Calcolo) shows the same run.
#include <functional>
#include <string>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace pendrel {

class Tpdl_class;

// The spans as a continuous beam: false with the text when a span is
// steeper than the floor allows (45° cast in two phases, 70.2° otherwise) or
// a member has no length; supports closer than 50 mm clear are merged
// first (a node deleted), while the strip has more than two nodes.
bool ControlloCampate(Tpdl_class& m, std::string& testo);
// True, with the message, when the model cannot be analysed or its base
// reinforcement does not fit the section; only the merging of supports of
// ControlloCampate changes the model.
bool ControlloPreCalcolo(Tpdl_class& m, std::string& messaggio);

// The solver inputs (cm, daN) and the plot data that names the conditions.
// Phase 1 resets every member-end restraint of the model to continuous.
void PreparaSefInputFase1(Tpdl_class& m, corlin::TSefInput& sefi, corlin::TPlot3DDatiGr& plot);
void PreparaSefInputFase2(const Tpdl_class& m, corlin::TSefInput& sefi, corlin::TPlot3DDatiGr& plot);

// The restraint record of a member with the in-plane rotation released at
// its start and (or) its end.
corlin::TGradoVincIntSef GetGradoVincoloInterno(bool vincIni, bool vincFin);

// The two-phase run. Progress: percent and text.
class TCalcoloSolaio {
public:
    using TAvanzamento = std::function<void(int, const std::string&)>;
    explicit TCalcoloSolaio(TAvanzamento avanzamento = {}) : avanzamento_(std::move(avanzamento)) {}

    // True when every phase that runs was solved: phase 1 always, phase 2
    // for a floor with a casting phase (kind byte 0; `c2` then required). A
    // failing pre-check gives false with its message in `risString`; a
    // solver failure gives false with `risString` empty and the solver's
    // text in Stato().
    bool EseguiCalcolo(Tpdl_class& m, corlin::TDatiCalcoloSEF* c1, corlin::TDatiCalcoloSEF* c2,
                       std::string& risString);
    const std::string& Stato() const { return stato_; }
    const std::string& Titolo() const { return titolo_; }
    const corlin::TSefInput& SefInput1() const { return sefi_; }
    const corlin::TSefInput& SefInput2() const { return sefi2_; }

private:
    void Avanza(int p, const std::string& t);
    TAvanzamento avanzamento_;
    corlin::TSefInput sefi_, sefi2_;
    corlin::TPlot3DDatiGr plot_;
    std::string stato_, titolo_ = "Calcolo della struttura in corso..";
};

} // namespace pendrel
