#pragma once
// The plain-text summary of a project's check run, for the developers: the
// archive opened into a working folder as the program opens it, its linear
// calculation, the global checks and the whole check run with the
// program's checkers, then one line per checked element (family, number,
// name as the check log gives it, outcome, least safety factor of its
// result rows and each of those factors by its check) and the run's main figures. Numbers are printed with four
// significant digits so that the text of a run does not change with the
// last bits of its arithmetic: the stored summaries of the example
// buildings are compared with it line by line.
//
// Line kinds, fields separated by " | ":
//   archivio | <name>
//   periodi SLV | T1 .. | T2 .. | T3 ..        (the first modes, seconds)
//   periodi primi SLV | Tx .. | Ty ..
//   masse SLV | totale X .. | totale Y .. | raggiunta X .. | raggiunta Y ..   (the modal masses)
//   esito | <final message of the run>
//   totale | elementi n | superati n | falliti n | non verificati n | senza verifica n
//   fase | <phase> | elementi n | ...
//   elemento | <phase> | <number from 1> | <name> | <V|NV|non verificato|senza verifica> | <least factor or ->
//            [| <group>/<check> <factor>]...   (every factor row of the result rows, by its path)
//   messaggio | <a message the run showed>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "report/UScriviRelazione.h"

namespace checks {
struct TRisultatiElemento;
}
namespace corlin {
class TDatiCalcoloSEF;
}
namespace nubrel {
class TInputMovra;
}

namespace app {

// The checked project as the road leaves it, for a caller that goes on from
// it (the report tests write its report): the opened model, its linear
// calculation, the working base name of its files and the check run's end.
struct TProgettoVerificato {
    nubrel::TInputMovra& Modello;
    corlin::TDatiCalcoloSEF& Calcolo;
    std::string Base;
    // The archive's name as the archive manager gives it.
    std::string NomeArchivio;
    // The check run ended (it may have found failed elements).
    bool VerificheEseguite = false;
    std::string MessaggioFinale;
    int Elementi = 0;
    // The texts of the messages shown so far (the road's, then the
    // caller's own: they are never waited on).
    std::function<std::vector<std::string>()> Messaggi;
};

// Runs the whole road on `archivio` inside `cartellaLavoro` (created; the
// archive is copied there, the working folder lives under it) and returns
// the summary. A building under assessment is checked by its linear
// assessment (no pushover), its steel nodes on their stored joints (the
// joints module's check, unless the caller installed one). Throws vantor::EMovra (Italian text) when the
// archive cannot be opened or calculated.
std::string RiepilogoEsempio(const std::filesystem::path& archivio, const std::filesystem::path& cartellaLavoro);

// The same road, then `poi` on the checked project once the summary is
// made (what `poi` does is not in it).
std::string RiepilogoEsempio(const std::filesystem::path& archivio, const std::filesystem::path& cartellaLavoro,
                             const std::function<void(TProgettoVerificato&)>& poi);

// The road run `corse` times on the archive opened once, as an engineer
// who runs the calculation and the checks again on the same project: the
// same model, working folder and calculation object each time; `poi` after
// each run with its number from 1. The summary of each run (its messages
// only those shown in that run). `fili` above 0: the threads asked of the
// solver (corlin::fem::FiliCalcolo, given back after) and of the check run;
// 0: the check run on 4, the solver on its own count.
std::vector<std::string> RiepiloghiCorseRipetute(const std::filesystem::path& archivio,
                                                 const std::filesystem::path& cartellaLavoro, int corse,
                                                 const std::function<void(TProgettoVerificato&, int)>& poi,
                                                 int fili = 0);

// The number as the summary prints it (%.4g, never "-0").
std::string NumeroRiepilogo(double v);

// What an element line of the summary prints of the element's result rows:
// the least safety factor, then every factor row (the checks' "S" rows and
// the stirrup blocks' shear "Sxy", "Sxz") with the path of its group, e.g.
// "1.52 | Slv/Flessione Composta/Mezzeria 2.1 | Slv/Taglio/Blocco 1/Sxy
// 1.52"; "-" when no row holds a factor.
std::string CoefficientiRisultati(const checks::TRisultatiElemento& r);

// The whole report of a checked project into `rtf`: the check action's
// summary file and the model's check state as after a completed run (the
// report offers the check chapters only then), then every paragraph of the
// tree ticked at the default settings. The report's shared state is
// released before returning.
report::TEsitoRelazione ScriviRelazioneProgetto(TProgettoVerificato& p, const std::filesystem::path& rtf);

} // namespace app
