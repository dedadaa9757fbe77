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

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
}

namespace app {

// Runs the whole road on `archivio` inside `cartellaLavoro` (created; the
// archive is copied there, the working folder lives under it) and returns
// the summary. A building under assessment is checked by its linear
// assessment (no pushover). Throws vantor::EMovra (Italian text) when the
// archive cannot be opened or calculated. `dopoVerifiche`, when given, is
// called after the check run while the working folder is still there, with
// the model, the linear results and the working base name.
using TDopoVerifiche = std::function<void(nubrel::TInputMovra&, corlin::TDatiCalcoloSEF&, const std::string& base)>;
std::string RiepilogoEsempio(const std::filesystem::path& archivio, const std::filesystem::path& cartellaLavoro,
                             const TDopoVerifiche& dopoVerifiche = {});

// The number as the summary prints it (%.4g, never "-0").
std::string NumeroRiepilogo(double v);

} // namespace app
