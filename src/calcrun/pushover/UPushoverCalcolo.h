#pragma once
// The pushover road of the calculation window: after the model preparation
// of the linear road, the non-linear solver input (the linear one with the
// walls as members), the fibre model from the building's rebar, and one run
// of the driver per analysis that the non-linear preferences list, each
// stored under its direction in the non-linear result file of the
// calculation (emptied before the first one).
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pushover/UPreferenzeCalcoloNL.h"
#include "calcrun/pushover/UPushover.h"
#include "calcrun/pushover/UPushoverModello.h"

namespace calcrun {

struct TContestoPushover {
    TPGA_PreferenzeCalcoloNL Preferenze;
    std::vector<corlin::TDirAnalisiNL> Analisi;
    corlin::TSefInput SefInputLinMeshNL;
    corlin::TPlot3DDatiGr datiPlotLinMeshNL;
    TModelloPushover Modello;
    TFontePushover Fonte;
    // The return period of a rock acceleration at the site (g → years);
    // empty: the limit-state return periods are not searched.
    std::function<double(double)> TempoRitornoDaPGA;
    TVistaPushover Vista;
    // The result file name of the non-linear analyses (the linear one's).
    std::filesystem::path NomeCalcolo;
    std::unique_ptr<TPushover> Driver;
    // The run's machine, from the first analysis on.
    TMotoreCalcolo* Motore = nullptr;
};

// Binds the pushover phases to `passi` (the linear road of `c`): the
// preferences come from `filePreferenze` (defaults when it does not exist;
// a damaged file stops the run with its message). After the analyses the
// pushover input is solved linearly into the calculation's result file.
void AggiungiPassiPushover(TPassiCalcolo& passi, TContestoCalcolo& c, TContestoPushover& p,
                           std::filesystem::path filePreferenze);

} // namespace calcrun
