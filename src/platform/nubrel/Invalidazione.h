#pragma once
// What a change of the model makes stale: the invalidation level of a change
// notice, the state bytes it clears and the working files to delete.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/nubrel/Datigen.h"

namespace nubrel {

struct TStatiAzzerati {
    bool Calcolo = false, MeccanismiLocali = false, Verifiche = false, Graficizzazione = false, UnioniForza = false;
    bool operator==(const TStatiAzzerati&) const = default;
};

// What a change does to the stored force connections (".UnioniDiForza" and
// the timber designer's data): they are the engineer's design, not results.
// A change of the forces alone (loads, check data, strengthening, bars, or
// any change of a building under assessment that leaves its geometry)
// leaves them to be checked again; a change of the members, nodes,
// sections or general data may make them meaningless, and drops them with
// a mark that says so.
enum class TEffettoUnioni : uint8_t { Nessuno = 0, DaVerificare = 1, Annullate = 2 };

struct TEsitoInvalidazione {
    int Livello = 0;
    TStatiAzzerati Azzerati;
    TEffettoUnioni Unioni = TEffettoUnioni::Nessuno;
    bool ResetPreferenzeVerifiche = false; // general data, qualifier bits 1 or 2
    bool AggiornaPreferenzePGA = false;    // general data, qualifier bits 1, 2, 4 or 5
};

// Level 0 nothing, 1 drawings, 2 everything, 3 checks and what follows
// them, 4 as 3 plus the local mechanisms.
int LivelloInvalidazione(int32_t info, bool valutazionePGA);
TStatiAzzerati StatiDelLivello(int livello);
TEsitoInvalidazione ValutaModifica(int32_t info, bool valutazionePGA);
TEffettoUnioni EffettoModificaSulleUnioni(int32_t info, bool valutazionePGA);
// Clears the state bytes of the level; returns what was cleared.
TEsitoInvalidazione ApplicaModifica(TStrutturaDatiGenerali& d, int32_t info);

// Suffixes (after the working base name) of the files of each result family;
// "*" matches any text. Each list holds the families it drags along.
std::vector<std::string> SuffissiFileCalcolo(uint8_t tipoAnalisi);
std::vector<std::string> SuffissiFileCalcoloCatCin();
std::vector<std::string> SuffissiFileVerifiche(uint8_t tipoAnalisi);
std::vector<std::string> SuffissiFileGraficizzazione();
std::vector<std::string> SuffissiFileUDF();
// The files to delete for every state that is now 0.
std::vector<std::string> SuffissiDaEliminare(const TStrutturaDatiGenerali& d);
// Deletes base + suffix for each suffix (patterns allowed) in the folder of
// `base`; missing files are not errors. Returns the number deleted.
int EliminaFileSuffissi(const std::filesystem::path& base, const std::vector<std::string>& suffissi);

// The timber joint designer's data kept in the working folder (its folder
// "Kalder") and the mark a change of the model leaves beside them when it
// drops them with the joints' file: the members' trims and the designs
// were made on the geometry before the change, and the designer's window
// says, on opening, that its joints are to be designed again.
std::filesystem::path FileDatiUnioniLegno(const std::filesystem::path& cartellaLavoro);
std::filesystem::path FileUnioniLegnoAnnullate(const std::filesystem::path& cartellaLavoro);
// Drops the designer's kept data and leaves the mark, when there are data
// or a mark not yet read (a second change before the window is opened
// keeps it): true when the mark is there. A mark that cannot be written
// is an EMovra error.
bool AnnullaUnioniLegnoConservate(const std::filesystem::path& cartellaLavoro);
// The mark alone (its folder created when missing).
void SegnaUnioniLegnoAnnullate(const std::filesystem::path& cartellaLavoro);
// What the joints' deletion left in the designer's folder: the files that
// are not the designer's (kept, with the folder) and the designer's own
// that could not be removed (names only).
struct TEsitoCartellaUnioniLegno {
    std::vector<std::string> Conservati, NonEliminati;
};
// Whether a file of the designer's folder is the designer's own: its data
// and marks ("kdq_udf.*") and the sheets and reports its window draws
// there ("Unione*.dxf", "Unione*.rtf"), all made on the old geometry.
bool FileDelProgettistaLegno(const std::string& nome);
// Removes the designer's own files from its folder, and the folder when
// nothing else is left in it; any other file stays where it is.
TEsitoCartellaUnioniLegno EliminaFileProgettistaLegno(const std::filesystem::path& cartellaLavoro);
// The one Italian line that says which of the designer's files could not
// be removed ("" when every one was).
std::string TestoFileLegnoNonEliminati(const std::filesystem::path& cartellaLavoro,
                                       const TEsitoCartellaUnioniLegno& e);
// The joints' files of `base` (SuffissiFileUDF) deleted and the timber
// designer's data in its folder dropped as above: the deletion a change
// of the model makes when it clears the joints' state, with the
// designer's sheets and reports; a file of the designer that cannot be
// removed is an EErroreIO error, raised after everything else is done and
// the mark left.
int EliminaFileUnioniDiForza(const std::filesystem::path& base);

// The marks beside the joints' file: ".UnioniDaVerificare" when the joints
// kept are to be checked again (the checks were reset, the forces changed),
// ".UnioniAnnullate" when a change of the model dropped them. Each holds one
// Italian line that says why; the joints' window reads them on opening.
std::filesystem::path FileUnioniDaVerificare(const std::filesystem::path& base);
std::filesystem::path FileUnioniAnnullate(const std::filesystem::path& base);
// Whether there are stored joints of `base`: the joints' file or the timber
// designer's data in its folder.
bool UnioniConservate(const std::filesystem::path& base);
// Leaves the mark of joints to be checked again when there are joints
// (true); the joints' files are not touched. A mark that cannot be written
// is an EErroreIO error.
bool SegnaUnioniDaVerificare(const std::filesystem::path& base, const std::string& motivo);
inline constexpr const char* MotivoUnioniDaVerificareModifica = "carichi o dati delle verifiche modificati";
inline constexpr const char* MotivoUnioniDaVerificareRisultati = "risultati del calcolo o delle verifiche azzerati";
// The mark's line ("" without a mark).
std::string TestoSegnoUnioni(const std::filesystem::path& segno);
// The mark of dropped joints, when the joints' file is there (true): called
// before the file goes, it replaces the mark of joints to be checked.
inline constexpr const char* MotivoUnioniAnnullateModifica =
    "il modello è stato modificato dopo il loro progetto (aste, nodi, sezioni o dati generali)";
bool SegnaUnioniAnnullate(const std::filesystem::path& base, const std::string& motivo = MotivoUnioniAnnullateModifica);

// The joints' file of `base` ("base.UnioniDiForza") and the one version of it
// this program reads and writes.
std::filesystem::path FileUnioniDiForza(const std::filesystem::path& base);
inline constexpr int32_t VersioneUnioniDiForzaLetta = 10;
// The version a joints' file written by a later release of the program
// holds (its first int32, above VersioneUnioniDiForzaLetta), 0 for any other
// file, a missing or short one. Such a file holds joints the engineer
// designed and this program cannot read: nothing here deletes, marks or
// rewrites it (EliminaFileUnioniDiForza, SegnaUnioniAnnullate keep it), the
// joints' window and the checks refuse it with TestoUnioniPiuRecenti.
int32_t VersioneUnioniPiuRecente(const std::filesystem::path& base);
// The Italian line that says so, naming the file and its version.
std::string TestoUnioniPiuRecenti(const std::filesystem::path& file, int32_t versione);

} // namespace nubrel
