#pragma once
// The common layer of the calculation report: the settings record and its
// print-combination file, the report context the chapter writers read, the
// shared table buffers, and the text, table, picture and data helpers that
// every chapter writer uses on top of the RTF writer.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/nubrel/SpettriSito.h"
#include "platform/nubrel/Vista3DModello.h"

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
class TEditorMaterialiDialog;
}
namespace corlin {
struct TSefInput;
}
namespace checkdata {
struct TListaElem;
}
namespace vantor {
class TFlusso;
class TBitmap;
}

namespace report {

// ---------------------------------------------------------------------------
// Settings record and print-combination file

inline constexpr int NumParagrafiMax = 4000;
inline constexpr int NumPianiStampaMax = 1001; // storeys 0..1000
inline constexpr std::size_t DimensioneImpostazioni = 21412;
inline constexpr int32_t VersioneCombinazioneStampa = 101;

// A Delphi short string kept byte for byte (length byte, then the
// characters in Windows-1252, the bytes after the length as they were read).
template <std::size_t N>
struct TShortString {
    std::array<uint8_t, N + 1> Byte{};
    std::string Testo() const;                 // UTF-8
    void Imposta(const std::string& utf8);     // cut to N characters
    bool operator==(const TShortString&) const = default;
};

// The report settings record, field by field in memory order; the old
// print-combination files are a raw image of it (21412 bytes).
struct TImpostazioniRelazione {
    std::array<int32_t, NumParagrafiMax + 1> NodiParagrafi{};     // [1..4000]
    std::array<uint8_t, NumParagrafiMax + 1> SelezioneParagrafi{}; // [1..4000]
    bool IntestazioneSuperiore = false;
    bool NumeriPagina = false;
    bool Sommario = false;
    uint8_t Riempitivo20003 = 0;
    float MargineSuperiore = 0, MargineInferiore = 0, MargineSinistro = 0, MargineDestro = 0;
    TShortString<50> TestoIntestazione;
    TShortString<50> TestoPiePagina;
    uint8_t DimCapitolo = 0, DimParagrafo = 0, DimTesto = 0;
    uint8_t Riservato20125 = 0;
    bool ImmagineStruttura = false;
    bool VisioneSolida = false;
    uint8_t ColoriPer = 0;
    bool EscludiAste = false, EscludiPareti = false, EscludiPlinti = false, EscludiSolai = false;
    bool EscludiBalconi = false, EscludiPlatee = false, EscludiTamponamenti = false;
    bool IntestazionePrimaPagina = false;
    std::array<uint8_t, 2> Riservato20137{};
    uint8_t VerificaSer = 0;
    bool StampaFattoriPortanza = false;
    uint8_t Riservato20141 = 0;
    bool NumCombInviluppi = false;
    bool FiltraElementi = false;
    bool SoloVerificati = false;
    bool RelazioneEstesaSolai = false;
    bool ImmaginiSezPilastri = false;
    bool VerificaCompletaAcciaio = false;
    std::array<uint8_t, NumPianiStampaMax> StampaPiano{}; // storeys 0..1000
    TShortString<255> TitoloTestata;
    uint8_t EditorInterno = 0;
    bool AnteprimaStampa = false;
    uint8_t VerificaTbs = 0;
    bool RidottaNonSoddisfatta = false;
    std::array<uint8_t, 3> Riempitivo21409{};

    bool operator==(const TImpostazioniRelazione&) const = default;
};

// The record as its raw memory image (old file layout) and back.
std::vector<uint8_t> ImmagineImpostazioni(const TImpostazioniRelazione& r);
TImpostazioniRelazione ImpostazioniDaImmagine(const uint8_t* b);

// The values of a fresh or reset print combination ("Valori di default");
// fields the default leaves as they were are not touched.
void ImpostazioniDefault(TImpostazioniRelazione& r);

void ScriviCombinazioneStampaStream(const TImpostazioniRelazione& r, vantor::TFlusso& f);
// False (record untouched) when the version is below 100.
bool LeggiCombinazioneStampaStream(TImpostazioniRelazione& r, vantor::TFlusso& f);
// Written through a temporary file and a rename: a failed write keeps the old file.
void ScriviCombinazioneStampa(const TImpostazioniRelazione& r, const std::filesystem::path& file);
// Either layout; "File non valido" for a file it cannot use.
void LeggiCombinazioneStampa(TImpostazioniRelazione& r, const std::filesystem::path& file);

extern TImpostazioniRelazione ImpostazioniRelazione;

// ---------------------------------------------------------------------------
// Report context: what the report is written from, set when the settings
// window opens.

extern nubrel::TInputMovra* InputMovraRel;
extern int NumPianiUsatiRel;
extern const vantor2::TEditorMaterialiDialog* EditorMaterialiRel;
// The solver input of the linear calculation (empty when the model was not
// calculated when the window opened): shared with the caller's reader of
// the results file, whose content the report's own reader of the same file
// shares in turn (one reading of the file for the program and its report),
// or a copy of the input the caller holds.
extern std::shared_ptr<const corlin::TSefInput> SefInputRel;
extern int UltimoPianoSef;
extern std::string NomeFileRelazione;
extern bool RisultatiPresenti;
extern bool ImpostazioniModificate;
extern bool StopRelazione;
extern bool EditorInternoScelto;
// True when the report is read in the built-in editor, false for the
// external word processor (the title page has a layout for each).
inline bool RelazioneSuEditorInterno() { return EditorInternoScelto; }
// Working folder (ends with a separator) and base name of the working files,
// archive name without folder and extension.
extern std::string PathArchTmpRel;
extern std::string NomeFileTmpRel;
// The check records are read from the working files of the project the
// report describes (nothing is changed without a working base name).
void CartellaRecordRelazione();
extern std::string NomeArchRel;
// Title of the report part being written (title page).
extern std::string TitoloRelazione;

// Sets the context for a model: model, storeys in use, materials and, when
// `sef` is given (the model is calculated), its solver input: shared with
// the caller's reader of the results file (TDatiCalcoloSEF::
// GetSefInputCondiviso), or a copy of the one the caller holds.
void ImpostaContestoRelazione(nubrel::TInputMovra& modello, std::shared_ptr<const corlin::TSefInput> sef,
                              const std::string& nomeFileTmp, const std::string& nomeArch);
void ImpostaContestoRelazione(nubrel::TInputMovra& modello, const corlin::TSefInput* sef,
                              const std::string& nomeFileTmp, const std::string& nomeArch);
// True when the model carries linear results (calculation state 2) and the
// solver-input copy was taken.
bool CalcoloDisponibile();

// ---------------------------------------------------------------------------
// Table buffers and counters shared by every chapter writer.

inline constexpr int MaxColonneTabella = 51;
extern std::array<int32_t, MaxColonneTabella> LarghezzeColonne;
extern std::array<int32_t, MaxColonneTabella> AllineamentiColonne;
extern std::array<bool, MaxColonneTabella> FlagColonne;
extern std::array<std::string, MaxColonneTabella> TestiCelle;
extern std::array<bool, MaxColonneTabella> UnioneCelle;
extern int NumeroTabella;
// Whether the tables go into the document being written: false only in the
// main report of a document list (".Relazione.rtf" beside ".Tabulati.rtf"),
// whose results and check chapters write "Vedi tabella n.I" in place of
// each table and keep the table's number, so that the listing written by
// the same sequence of chapters carries "Tabella n.I" over the table.
extern bool StampaTabulati;

// Character size of the tables: entry 0..6 of "Dim. carattere Tabelle"
// (6, 8, ... 18 points), -1 when nothing is chosen (8 points).
extern int SceltaCarattereTabelle;

// ---------------------------------------------------------------------------
// Text and table helpers

bool ImpostaCarattereCapitolo();
bool ImpostaCarattereParagrafo();
bool ImpostaCarattereTesto();
bool ImpostaCarattereTabelle();

void StampaRigaFormattata(const std::string& testo, bool grassetto, int allineamento, bool corsivo = false,
                          bool sottolineato = false, bool pedice = false, bool apice = false, bool simbolo = false);
void StampaTestoFormattato(const std::string& testo, bool grassetto, int allineamento, bool corsivo = false,
                           bool sottolineato = false, bool pedice = false, bool apice = false, bool simbolo = false);
void StampaTestoRtf(const std::string& testo);
void StampaRigaRtfTabulata(const std::string& testo);
void StampaTitoloCapitolo(const std::string& testo);
void StampaTitoloParagrafo(const std::string& testo);
// The next number of the paragraph level, then the title in the
// paragraph's style whatever the level (the check chapters' headings).
void StampaTitoloParagrafoNumerato(int livello, const std::string& testo);
// Numbered heading: level 1 chapter, 2..6 paragraph; `titolo` carries its
// own leading blank.
void StampaIntestazione(int livello, const std::string& titolo);
// An empty line.
void RigaVuota(int n = 1);
// While it lives, every line written is kept on the page of the next one
// (the headings inside a chapter, as the titles are: never left alone at
// a page's foot); the blank lines right under a kept line go with it.
struct TTieniConSeguenteRel {
    TTieniConSeguenteRel();
    ~TTieniConSeguenteRel();
    TTieniConSeguenteRel(const TTieniConSeguenteRel&) = delete;
    TTieniConSeguenteRel& operator=(const TTieniConSeguenteRel&) = delete;

private:
    bool prima_;
};
// A heading line inside a chapter (not in the contents), kept with what
// follows it.
void StampaRigaIntestazione(const std::string& testo, bool grassetto, int allineamento);

std::string LetteraNumerazione(int n, bool minuscola);
// printf-style text of one table cell or line (at most 255 characters).
std::string FormatoRel(const char* formato, ...);
// A figure's text with the sign of a zero dropped: a small value of the
// opposite sign (a reaction moment of -0.003 daNm left by the solution, or
// the -0 of a sign change) that rounds to nothing prints "0.00", never
// "-0.00" beside the true zeros of its column. Any other text is returned
// as it is.
std::string SenzaSegnoZeroRel(std::string testo);
// One figure in the program's format (vantor::Format: "%f" is two
// decimals) without the sign of a zero.
std::string NumeroRel(const char* formato, double valore);
// A figure with two decimals (printf's "%.2f") without the sign of a zero.
std::string NumeroDueDecimaliRel(double valore);
// Cuts from `sorgente` the head that fits in `colonna` characters (at a
// blank when there is one) and returns it in `riga`.
void SpezzaRigaTesto(int colonna, std::string& sorgente, std::string& riga);
void StampaCoefficienteSicurezzaMinimo(float valore);
void StampaSommarioRelazione();

// Lets the program process its pending window messages (the window installs
// the hook), then answers whether a stop was asked for.
extern std::function<void()> ElaboraMessaggiRelazione;
bool RelazioneInterrotta();

// Opens a table of `n` columns from the shared buffers, at the table size.
void ApriTabellaBuffer(int n);
// Writes one row of the first `n` buffer texts (markup passed through when `gen`).
void RigaTabellaBuffer(bool intestazione, bool conUnione = false, bool gen = false);
// Closes the table and restores the body size.
void ChiudiTabellaBuffer();
// Column c of the shared buffers: width, alignment code, first-column flag.
void Colonna(int c, int larghezza, int allineamento = 1, bool flag = false);
// The widths of the first columns, alignment 1, the flag on column 0 only.
void Colonne(std::initializer_list<int> larghezze);
// The texts of the first cells of the next row.
void Celle(std::initializer_list<std::string> testi);
// The merge flags of the first cells of the next row.
void Unioni(std::initializer_list<int> flag);

// ---------------------------------------------------------------------------
// Picture helpers

// A Windows bitmap file (uncompressed 24 or 32 bits); EMovra with an Italian
// message for a file that is not one or is damaged.
vantor::TBitmap CaricaBmp(const std::filesystem::path& file);
// Scales `sorgente` to fit a box (1200 x 1200 never enlarging when
// `limitato`, else touching 600 x 600), saves it to `file` and returns it.
vantor::TBitmap RidimensionaImmagineFile(bool limitato, const std::filesystem::path& file,
                                          const vantor::TBitmap& sorgente);
// Inserts a bitmap file; a missing or damaged file is named in the report.
void StampaImmagineFile(const std::filesystem::path& file, int allineamento, int scala);
// The 3D picture of the structure: the model draws it into `cartella` /
// "temp.Bmp" (487 x 420, or 587 x 612 in mode 1) with the report's own
// rasteriser; except in mode 1 it is inserted centred. Mode 0 deletes the
// file afterwards, also after an error; an error reaches the caller.
// `coloriPer`: 0 material, 1 element, 2 storey, 3 frame.
void StampaImmagineStruttura3D(const std::filesystem::path& cartella, int modo, bool visioneSolida, int coloriPer,
                               bool aste, bool pareti, bool plinti, bool solai, bool balconi, bool platee,
                               bool tamponamenti, const nubrel::TInputMovra& modello);
// The same with the picture options of a settings record.
void StampaImmagineStruttura3D(const std::filesystem::path& cartella, int modo, const TImpostazioniRelazione& r,
                               const nubrel::TInputMovra& modello);
// The structure-picture options of the report's settings record.
nubrel::TOpzioniVista3D OpzioniImmagineStruttura();
// A fixed figure of the settings window (the picture of an image control
// named `nomeControllo`): it passes through the working folder as
// `nomeControllo` + ".bmp", which is deleted afterwards, also after an error.
void StampaFiguraImmagine(const vantor::TBitmap& immagine, const std::string& nomeControllo, int allineamento);
// The plot of the model's response spectra of direction 1 (X), 2 (Y) or 3
// (vertical), centred.
void StampaGraficoSpettri(const nubrel::TInputMovra& m, int direzione);
// The same plot saved as a bitmap `file`: the design curves of a new
// building (SLO for use classes III and IV, the isolators' SLV with
// `isolatori`), the elastic SLV alone for an assessment or a pushover.
void SalvaGraficoSpettri(const nubrel::TInputMovra& m, int direzione, bool isolatori, const std::filesystem::path& file);
// The plot's file name of a direction ("tempSpettriO_X.bmp",
// "tempSpettriO_Y.bmp", "tempSpettriV.bmp"; empty for another value).
const char* NomeFileGraficoSpettri(int direzione);
// Pictures the user attached to a paragraph: "ImmRel/<id>/*.bmp" under the
// working folder, in name order, each fitted to 600 x 600 and centred.
void StampaImmaginiParagrafo(int id);
std::filesystem::path CartellaImmaginiParagrafo(int id);

// ---------------------------------------------------------------------------
// Data helpers

// Seismic limit states the report treats (SLV always); returns the
// assessment flag.
bool LeggiStatiLimiteSismiciAttivi(const nubrel::TInputMovra& m, bool sldRichiesto, bool& slv, bool& slc, bool& sld,
                                   bool& slo, bool& valutazione);
bool FiltroEsitoElemento(bool soddisfatto);
int CercaOAggiungiValoreVetDouble(std::vector<double>& v, double x);
void DescrizioneParametroSpettro(int codice, std::string& testo);
// Spectra in the order SLV, SLD, SLC, SLO as the model computes them.
void ValoreParametroSpettro(int codice, int statoLimite, bool orizzontale, const nubrel::TSpettroSito& slv,
                            const nubrel::TSpettroSito& sld, const nubrel::TSpettroSito& slc,
                            const nubrel::TSpettroSito& slo, const nubrel::TInputMovra& m, std::string& testo);
void StampaNotaTorsioneAccidentale(const nubrel::TInputMovra& m);
// The note's sentence for an accidental eccentricity in per cent of the
// plan size; empty when it rounds to 0.
std::string TestoNotaTorsioneAccidentale(double eccentricita);

// Appends to `testo` the numbers (within their storey) of the members of a
// check element, joined by commas without blanks.
void ElencoNumeriAste(const checkdata::TListaElem& lista, const nubrel::TInputMovra& m, std::string& testo);
// The description of a plinth by its type code (1..10 on one to six piles,
// the even codes from 4 with a central pile, 11 trapezoidal, 12 block, 13 a
// single pile) and pile kind (1 piles, any other micropiles); other codes
// leave the text as it was.
void DescriviTipoPlintoComune(int tipoPali, int codice, std::string& testo);
// A plinth result block: 18 rows of 63 values, seven groups of nine.
using TBloccoRisultatiPlinto = std::array<std::array<double, 63>, 18>;
// The value of row `riga` (1..18) where the plinth's layout kind
// `tipoSchema` and column kind `tipoPilastro` (0 or 1) start, raised to the
// largest of the entries 9(d-1)..9(d-1)+n0 of group `disposizione` d (1..7)
// for column kind 0, of the entries 36..36+n1 for kind 1; n0 and n1 are the
// counts of the plinth record. A row, group or count out of range is a
// range error.
void MassimoSollecitazionePlinto(int tipoSchema, int tipoPilastro, int riga, const TBloccoRisultatiPlinto& blocco,
                                 int disposizione, double& valore, int n0, int n1);

// Serviceability checks switched on in the check preferences, for the
// characteristic, frequent and quasi-permanent combinations (the plinths'
// switches are not in our preference record), and any of the three.
bool VerificheEsercizioCaratteristicheAttive();
bool VerificheEsercizioFrequentiAttive();
bool VerificheEsercizioQuasiPermanentiAttive();
bool VerificheEsercizioAttive(const nubrel::TInputMovra& m);

// Storey-filter test of the settings record.
bool PianoStampato(int piano);

// ---------------------------------------------------------------------------
// Buckling

// The buckling results of the linear calculation (working base name +
// ".calcolazione" + "Buckling").
std::filesystem::path NomeFileBucklingRel();
bool BucklingDisponibile();
// Critical multipliers of the buckling calculation, smallest first; EMovra
// for a damaged file.
std::vector<double> ModiBucklingRel();

// ---------------------------------------------------------------------------
// Foundations of the model

// The plinths the model places (every fixed line and storey): direct
// footings, caps on bored piles, caps on any piles (micropiles included).
// The tree offers the annex from them when the check records hold none,
// so that the chapters say why nothing is printed.
struct TPlintiModelloRel {
    bool Diretti = false, PaliTrivellati = false, Pali = false;
};
TPlintiModelloRel PlintiDelModelloRel(const nubrel::TInputMovra& m);

} // namespace report
