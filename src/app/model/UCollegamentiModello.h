#pragma once
// The model component and the check preferences as the archive reactions and
// the action enabling see them. Shared by the program and by the tools that
// write archives without a window, so that an archive made by either holds
// the same files.
#include <filesystem>
#include <functional>

#include "app/program/UAbilitazioni.h"
#include "app/results/UReazioniProgetto.h"

namespace nubrel {
class TInputMovra;
}

namespace app {

// Binds the hooks of the model file, of the model's state bytes, of the
// preview card and of the check preferences to the model given by `modello`
// (asked at every call: the program's model lives in a window made after the
// archive manager), and the open-time test of the linear result file to the
// solver's reader. `dopoCaricamento` runs after the model was read or
// emptied (the windows that show it refresh there).
void CollegaAganciModello(TAganciProgetto& a, std::function<nubrel::TInputMovra&()> modello,
                          std::function<void()> dopoCaricamento = {});

// The drawing preferences of the user's settings folder `cartellaUtente`
// (beside OpzProg.dat): read now (the program's start), again with each
// archive opened and saved with each archive saved, with the two project
// options in the working files. A file that cannot be written is said to
// the user; the archive is saved all the same.
void CollegaPreferenzeGraficizzazione(TAganciProgetto& a, const std::filesystem::path& cartellaUtente);
// At the program's end: the user's file, without the project options.
void SalvaPreferenzeGraficizzazioneUtente(const std::filesystem::path& cartellaUtente);

// The state items of the open project that the action enabling reads, from
// the model's general data and collections; `archivioInizializzato` and
// `flagModifiche` come from the main window and the archive manager.
// `filePreferenzePGA` names the PGA calculation's preferences (the working
// file ".prefCalPGA"), whose SLV and SLD switches of the non-linear analysis
// decide the risk class of a pushover assessment; empty or unreadable, both
// switches are off.
movra::TStatoProgetto StatoProgettoModello(const nubrel::TInputMovra& m, bool archivioInizializzato,
                                           bool flagModifiche, const std::string& filePreferenzePGA = {});

// The SLV and SLD switches of the non-linear assessment in the PGA
// preferences file (its defaults when the file does not exist); both off when
// no file is named or it cannot be read.
movra::TSwitchRischioNL SwitchRischioNL(const std::string& filePreferenzePGA);

// Members, walls or slabs exist, or a node of any storey carries a plinth.
bool ElementiPresenti(const nubrel::TInputMovra& m);

} // namespace app
