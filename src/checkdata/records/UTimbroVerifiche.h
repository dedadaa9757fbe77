#pragma once
// The stamp of a check set: which calculation and which model the check
// records of the working folder were made on, and what every record file
// held when the run that wrote it ended. Every reader of check records (the
// results viewer, the result windows, the report, the drawings) asks
// `ControllaFamigliaRecord` before it reads a family, and shows the family
// as not checked, with the family's message, when the answer is not
// `Validi`: a file of another project, a file cut short, zeroed or changed
// by a single bit, or a set made on another calculation is never shown as
// this project's results.
//
// The stamp is a small text file beside the records (base +
// ".TimbroVerifiche"), written last by a check run that ends (the records
// keep their own layout). A file is hashed once in a session: the process
// keeps each hash it made with the file's identity then (device, inode,
// size, times of the last write and change, the writes it counted on the
// file), and a reader that finds the file with that identity compares the
// hash kept (the stamp's, made at the run's end, for the readers after the
// run) without reading the file again; any other file in its place
// (copied, rewritten, extracted from the archive) is hashed. While a run is under way a marker (base +
// ".VerificheInCorso") stands in its place: a folder left by a killed run
// holds no stamp and the marker, and its records are no check set.
//
// The calculation is stamped by a serial kept beside its results (base +
// ".calcolazione.Timbro": the hash of the whole ".calcolazione", made by the
// first check run on them and moved, put back and deleted with the other
// ".calcolazione*" files), with the size and a hash of the first and last
// bytes of ".calcolazione" that every reader makes again; the model by its check
// numbering (each element's check number with its storey and ends), which
// the generation of the check elements writes into the model together with
// the records.
//
// Older archives carry no stamp: their records are read as before, with
// the whole-file rule (a typed file a whole number of records, an indexed
// file a whole record table) and the record count against the model's
// check numbering (when the model numbers the family).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace checkdata {

inline constexpr const char* SuffissoTimbroVerifiche = ".TimbroVerifiche";
inline constexpr const char* SuffissoVerificheInCorso = ".VerificheInCorso";
inline constexpr const char* SuffissoTimbroCalcolo = ".calcolazione.Timbro";

// The families of check records, each with the files it is read from.
enum class TFamigliaRecord : uint8_t {
    Travi,              // ".Campate", ".Campate2"
    Pilastri,           // ".Colonne"
    Pareti,             // ".Pareti", ".Pareti_RisVer"
    NodiStru,           // ".NodiStru"
    Platee,             // ".Platee", ".PlateeRis"
    Solai,              // ".SolaiTC", ".StcRis"
    Balconi,            // ".Balconi", ".BalRis"
    Plinti,             // ".Plinti" (plinths and piles)
    Tamponamenti,       // ".Tamponamenti"
    Volte,              // ".volte"
    Archi,              // ".archi"
    Travate,            // ".Travate" (beam lines of the drawings)
    ControlliStruttura, // ".CtrlStru"
    Spostamenti,        // ".VerificaSLD" and the element drift files
    EquilibrioGlobale,  // ".Eq_Globale"
};
inline constexpr int NumFamiglieRecord = 15;

enum class TTipoFileRecord : uint8_t {
    Indicizzato, // the slot table of 10,001 offsets, then the records
    Tipizzato,   // records of one size, one after the other
    Libero,      // a file of its own layout, read by its own reader
};

struct TDescrFamigliaRecord {
    const char* Elementi;               // the family in a message: "dei pilastri"
    std::vector<std::string> Suffissi;  // its files after the working base name, the main one first
    TTipoFileRecord Tipo;
    std::size_t DimRecord;              // typed files: bytes of one record
};
const TDescrFamigliaRecord& DescrFamigliaRecord(TFamigliaRecord f);
// The family whose main file has that suffix (".Colonne" -> Pilastri).
std::optional<TFamigliaRecord> FamigliaDelFile(const std::string& suffisso);
// The family one of whose files has that suffix (".StcRis" -> Solai).
std::optional<TFamigliaRecord> FamigliaConFile(const std::string& suffisso);

enum class TStatoFamigliaRecord : uint8_t {
    Validi,    // the family's files are those the stamp names, of this calculation and model
    Mancanti,  // no records of the family
    Obsoleti,  // made on another calculation than the present one
    NonValidi, // of another model, damaged, cut short, or of a run that did not end
};

struct TControlloFamigliaRecord {
    TStatoFamigliaRecord Stato = TStatoFamigliaRecord::Mancanti;
    bool Timbrata = false;  // the check run's stamp was there
    bool Completa = true;   // with the stamp: the run was not interrupted
    std::string Motivo;     // what was found, for the log ("" when valid)
    // NonValidi because a finished run on this calculation wrote the
    // family's main file and it is gone: its records were lost, not never
    // made, so no reader may take the family for one without elements.
    bool Rimossi = false;
    bool Valida() const { return Stato == TStatoFamigliaRecord::Validi; }
};

// "Risultati delle verifiche dei pilastri non validi per questo modello:
// eseguire di nuovo le verifiche".
std::string MessaggioRecordNonValidi(TFamigliaRecord f);
// The message of a family that is not valid ("" for Validi and Mancanti).
std::string MessaggioControlloRecord(TFamigliaRecord f, const TControlloFamigliaRecord& c);

// The one check of every reader. `modello` may be omitted by a reader that
// has none at hand: the check of the model (its stamp, or without the
// stamp the record count) is then left out.
TControlloFamigliaRecord ControllaFamigliaRecord(const std::filesystem::path& base, TFamigliaRecord f,
                                                  const nubrel::TInputMovra* modello);

// Whether the stamp of a finished check run (whole, on the present
// calculation) names the family's main file: its records were written, so a family found with no file has lost
// them rather than never had them.
bool FileFamigliaNelTimbro(const std::filesystem::path& base, TFamigliaRecord f);

// The one gate of every reader that makes something of a family's records
// (the drawings, the schedules, the bills): true when there are records to
// read, false when the family has none. A family that is not valid (of
// another model, damaged, cut short, of a run that did not end, or made on
// another calculation) throws vantor::EFileDanneggiato with the message the
// results viewer shows for it. The answer is kept while none of the
// family's files, the stamps and the model's check numbering change, so
// that a reader may ask before every element it reads; never while one of
// the files is within its clock tick (vantor::FileFresco).
bool RecordVerificheDaLeggere(const std::filesystem::path& base, TFamigliaRecord f, const nubrel::TInputMovra* modello);
// The records of a typed family through that gate, each as its bytes; none
// when the family has no records.
std::vector<std::vector<uint8_t>> LeggiRecordVerifiche(const std::filesystem::path& base, TFamigliaRecord f,
                                                       const nubrel::TInputMovra* modello);

// ---------------------------------------------------------------------------
// The writers.

// A check run starts: the stamp goes and the marker of a run under way
// takes its place, before any record is written.
void AvviaTimbroVerifiche(const std::filesystem::path& base);
// A check run ended (`completa`: not interrupted): the stamp of every
// family file in the folder, written last (atomically), and the marker
// removed. Creates the calculation's serial when it has none.
void ScriviTimbroVerifiche(const std::filesystem::path& base, const nubrel::TInputMovra& modello, bool completa);
// True when the working folder holds a stamp.
bool TimbroVerifichePresente(const std::filesystem::path& base);

// A rewrite of some families after the run (a re-check from a result
// window, the capacity design of the model input, the drawings' re-check
// with the bars laid): the families are checked when it is made, and
// those that were valid are stamped again by `Conferma` with what the
// rewrite left. A family not valid before stays as it was: a rewrite never
// makes a foreign or damaged file valid.
class TRiscritturaRecord {
public:
    TRiscritturaRecord(std::filesystem::path base, std::vector<TFamigliaRecord> famiglie,
                       const nubrel::TInputMovra* modello);
    // The state each family had (in the order given).
    const std::vector<TControlloFamigliaRecord>& Prima() const { return prima_; }
    void Conferma();

private:
    std::filesystem::path base_;
    std::vector<TFamigliaRecord> famiglie_;
    std::vector<TControlloFamigliaRecord> prima_;
};

// The families' files stamped again as they are now, when the folder holds
// a stamp: for files rebuilt from families found valid (the beam lines of
// the drawings from the spans).
void RinnovaTimbroFamiglie(const std::filesystem::path& base, const std::vector<TFamigliaRecord>& famiglie);

// ---------------------------------------------------------------------------
// Recovery of a working folder left by a killed session.
enum class TInsiemeVerifiche : uint8_t {
    Nessuno,     // no check records
    Completo,    // a stamped check set of a run that ended, every file as the stamp says
    Incompleto,  // records of a run that did not end, or that do not match their stamp
    SenzaTimbro, // records of an older archive, without stamp and without a run under way
};
TInsiemeVerifiche InsiemeVerifiche(const std::filesystem::path& base);
// The suffixes of every family file, the stamp and the marker.
std::vector<std::string> SuffissiFileRecordVerifiche();

// Records written through the record files so far by this program (every
// record written and every record file made anew counts one), for the
// caches of records read: a cache taken at another count is stale. Each
// file keeps its own count beside the total, so that a cache of one family
// outlives the writes of another (the joints' checks read the spans and
// columns while the node records are written); a write counted without its
// file makes every file's count stale.
uint64_t ScrittureRecordVerifiche();
uint64_t ScrittureRecordVerifiche(const std::filesystem::path& file);
void ContaScritturaRecordVerifiche();
void ContaScritturaRecordVerifiche(const std::filesystem::path& file);
// The record files this process made anew, as it left them: the generation
// of the check elements writes the families and the run checks straight
// after that every file it will read can be read whole; a file it made
// and has not seen changed since holds only what its record writers wrote.
// `ContaCreazioneFileRecord`: a record file made anew (emptied or created)
// by this process. `RicordaFileRecordFatti`: of the files given, those this
// process made anew since the last call are kept with their identity now
// (device, inode, size, times of the last write and change) and the writes
// it counted on them; the others are forgotten, and so are the files made
// (a file made once is not taken for made again by a later call: an archive
// opened meanwhile may have put another in its place). `FileRecordComeFatto`: the file kept is still
// that one (same identity, no write counted since); any other change, a
// copy over it, a rename, a cut, a time set back, and it is not.
void ContaCreazioneFileRecord(const std::filesystem::path& file);
void RicordaFileRecordFatti(const std::vector<std::filesystem::path>& file);
bool FileRecordComeFatto(const std::filesystem::path& file);
// A key of a record file's content for such caches: its name, size and the
// hash of its first bytes (the slot table of an indexed file, the whole of
// a small one), with the file's count above and that of the writes counted
// without a file; never its time.
std::string ChiaveContenutoRecord(const std::filesystem::path& file);

// ---------------------------------------------------------------------------
// What the stamp is made of (exposed for the tests).
// The stamp of the model: its check numbering.
uint64_t TimbroModelloVerifiche(const nubrel::TInputMovra& m);
// While one lives, each model's stamp is made once and kept: for a reader
// that holds the model unchanged (the sheet run draws thousands of
// elements, each read against the stamp, from a model it only reads).
// Nested ones share the kept stamps; the last to go forgets them.
class TModelloFermoVerifiche {
public:
    TModelloFermoVerifiche();
    ~TModelloFermoVerifiche();
    TModelloFermoVerifiche(const TModelloFermoVerifiche&) = delete;
    TModelloFermoVerifiche& operator=(const TModelloFermoVerifiche&) = delete;
};
// The hold that lives: a number of its own for each span during which some
// TModelloFermoVerifiche lives (from the first made to the last gone), 0
// when none does. What a reader keeps for the length of a hold is not
// taken for the next one's.
uint64_t TenutaModelloFermoVerifiche();
// Elements of a family by the model's check numbering (the largest check
// number of the family); none for a family the model does not number.
std::optional<int64_t> ElementiDelModello(const nubrel::TInputMovra& m, TFamigliaRecord f);
// Records of a family's main file: the count of its slot table, or its
// size over the record size; none when the file cannot hold that layout.
std::optional<int64_t> RecordDelFile(const std::filesystem::path& file, TFamigliaRecord f);
// The 64-bit hash of a file's bytes in one sequence (the stamps of
// version 1 keep it).
uint64_t ImprontaFile(const std::filesystem::path& file);
// The 64-bit hash the stamps keep since version 2: the hash (ImprontaFile's
// steps) of the hashes of the file's blocks of DimBloccoImpronta bytes (the
// last one shorter), each as one word, and of the file's size; the blocks
// are hashed on all the cores at once. A change confined to one word of the
// file changes its block's hash, and so the result.
inline constexpr uint64_t DimBloccoImpronta = 1 << 20;
uint64_t ImprontaFileBlocchi(const std::filesystem::path& file);
// Bytes read by this process to hash files so far.
uint64_t ByteLettiPerImpronte();

} // namespace checkdata
