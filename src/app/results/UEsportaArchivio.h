#pragma once
// Copies of the open archive handed to the outside: the copy for an older
// release of the program (refused by design code and analysis kind where
// that release cannot hold the project) and the reduced copy mailed to
// someone. Both are written by the archive manager beside their target and
// leave the open project as it was: its archive, name, lock, recent list
// and modified flag.
#include <optional>
#include <string>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace app {

class TGestioneArchivi;

// What the refusals read of the model's general data.
struct TDatiEsportazione {
    vantor::TNormativa normativa = vantor::TNormativa::DM2018;
    int tipoValutazionePGA = 0; // 0 design, 1 vulnerability, 2 upgrade, 3 static-action indicator
    int tipoAnalisi = 0;        // 2 non-linear static
};

// The save dialog's entries: per older release i = 1..15 "Archivio " + P +
// " " + its label + " (*.ext)", P the executable's name without its
// extension; the dialog's entry i - 1 is release i.
std::vector<std::string> VociVersioniPrecedenti(const std::string& nomeProgramma, const std::string& estensione);
// The same as one filter: each entry followed by "|*.ext", joined by "|".
std::string FiltroVersioniPrecedenti(const std::string& nomeProgramma, const std::string& estensione);
// "X_OLD.ext" beside "X.ext".
std::string NomeEsportazioneProposto(const std::string& nomeFile);
// The first refusal that applies to release `indice` (1..15), or nothing.
std::optional<std::string> MotivoRifiutoVersionePrecedente(int indice, const TDatiEsportazione& d,
                                                           const std::string& scelto, const std::string& aperto);
// Writes the copy for release `indice` as `scelto` without the files left out
// of attachments; the working files the conversion wrote are written back
// at the current release. Nothing when written, else the refusal; a failed
// write is said by the archive manager and answered "" .
std::optional<std::string> EsportaVersionePrecedente(TGestioneArchivi& g, int indice, const TDatiEsportazione& d,
                                                     const std::string& scelto);
// The reduced copy for e-mail (the files excluded from attachments left out)
// written as `copia`. False when the archive manager could not write it.
bool CopiaPerEmail(TGestioneArchivi& g, const std::string& copia);
// The temporary copy's name: the system's temporary folder + the archive's
// name + "." + its extension.
std::string NomeCopiaTemporanea(const TGestioneArchivi& g, const std::string& cartellaTemp);

inline constexpr const char* MsgMailNonConfigurata =
    "Nessun programma di posta elettronica configurato: scegliere dove salvare la copia dell'archivio da allegare.";

} // namespace app
