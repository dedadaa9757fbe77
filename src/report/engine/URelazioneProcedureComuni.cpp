/*
 * Holds the shared state of the report and the helpers its chapters print with. The settings
 * record travels to and from two byte layouts, a raw memory image and a versioned file, through
 * one visitor for each. ImpostaContestoRelazione comes before the functions that depend on the
 * model, because it stores the model pointer, the solver input and the temporary folder in
 * globals. Text helpers set the global print style before printing; tables are described in shared
 * buffers, then opened, written row by row and closed. Pictures pass through bitmap files on disk
 * on their way into the report.
 */
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/URelazioneDatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/VisSpettri.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazione_Disegno.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <limits>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor/Rtfdoc.h"

namespace fs = std::filesystem;

namespace report {

// ---------------------------------------------------------------------------
// Short strings

template <std::size_t N>
std::string TShortString<N>::Testo() const
{
    // Byte 0 holds the length. It is capped at N because bytes loaded from a file may claim more
    // text than the array has room for.
    const std::size_t n = std::min<std::size_t>(Byte[0], N);
    return vantor::AnsiToUtf8(std::string_view(reinterpret_cast<const char*>(Byte.data() + 1), n));
}

template <std::size_t N>
void TShortString<N>::Imposta(const std::string& utf8)
{
    // The limit counts ANSI bytes, so the text is converted before it is cut: with N = 50, a text
    // of 60 characters keeps its first 50.
    std::string a = vantor::Utf8ToAnsi(utf8);
    if (a.size() > N) a.resize(N);
    // Clears what a longer earlier text left behind the new one, so that equal texts give equal
    // bytes when the whole array is saved.
    Byte.fill(0);
    Byte[0] = static_cast<uint8_t>(a.size());
    std::memcpy(Byte.data() + 1, a.data(), a.size());
}

// The members are defined in this source file, so only the lengths instantiated here can be linked
// from other sources; a new length needs its own line.
template struct TShortString<50>;
template struct TShortString<255>;

// ---------------------------------------------------------------------------
// Settings record

TImpostazioniRelazione ImpostazioniRelazione;

namespace {

// Visits every field of the record with its offset in the memory image.
template <class R, class F>
void VisitaImmagine(R& r, F&& f)
{
    // The arrays count from 1 while the image counts from 0: paragraph 1 sits at byte 0 and
    // paragraph 2 at byte 4, and its selection flags at bytes 16000 and 16001. Entry 0 of either
    // array is not stored.
    for (int i = 1; i <= NumParagrafiMax; ++i)
        f(static_cast<std::size_t>(4 * (i - 1)), r.NodiParagrafi[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= NumParagrafiMax; ++i)
        f(static_cast<std::size_t>(16000 + i - 1), r.SelezioneParagrafi[static_cast<std::size_t>(i)]);
    f(20000, r.IntestazioneSuperiore);
    f(20001, r.NumeriPagina);
    f(20002, r.Sommario);
    f(20003, r.Riempitivo20003);
    f(20004, r.MargineSuperiore);
    f(20008, r.MargineInferiore);
    f(20012, r.MargineSinistro);
    f(20016, r.MargineDestro);
    // A short text of 50 characters takes 51 bytes with its length byte, which is why the next one
    // starts at 20020 + 51 = 20071. A changed field size would make its neighbours overlap.
    f(20020, r.TestoIntestazione.Byte);
    f(20071, r.TestoPiePagina.Byte);
    f(20122, r.DimCapitolo);
    f(20123, r.DimParagrafo);
    f(20124, r.DimTesto);
    f(20125, r.Riservato20125);
    f(20126, r.ImmagineStruttura);
    f(20127, r.VisioneSolida);
    f(20128, r.ColoriPer);
    f(20129, r.EscludiAste);
    f(20130, r.EscludiPareti);
    f(20131, r.EscludiPlinti);
    f(20132, r.EscludiSolai);
    f(20133, r.EscludiBalconi);
    f(20134, r.EscludiPlatee);
    f(20135, r.EscludiTamponamenti);
    f(20136, r.IntestazionePrimaPagina);
    f(20137, r.Riservato20137);
    f(20139, r.VerificaSer);
    f(20140, r.StampaFattoriPortanza);
    f(20141, r.Riservato20141);
    f(20142, r.NumCombInviluppi);
    f(20143, r.FiltraElementi);
    f(20144, r.SoloVerificati);
    f(20145, r.RelazioneEstesaSolai);
    f(20146, r.ImmaginiSezPilastri);
    f(20147, r.VerificaCompletaAcciaio);
    f(20148, r.StampaPiano);
    f(21149, r.TitoloTestata.Byte);
    f(21405, r.EditorInterno);
    f(21406, r.AnteprimaStampa);
    f(21407, r.VerificaTbs);
    f(21408, r.RidottaNonSoddisfatta);
    f(21409, r.Riempitivo21409);
}

// Stores a Boolean as exactly 0 or 1 and anything else as its raw bytes in the machine's own
// order. There is no bounds check: the offsets of VisitaImmagine must fit the buffer.
template <class T>
void Metti(std::vector<uint8_t>& b, std::size_t off, const T& v)
{
    if constexpr (std::is_same_v<T, bool>) {
        b[off] = v ? 1 : 0;
    } else {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(b.data() + off, &v, sizeof v);
    }
}

template <class T>
void Togli(const uint8_t* b, std::size_t off, T& v)
{
    if constexpr (std::is_same_v<T, bool>) {
        // A Boolean byte other than 0 or 1 reads as true, as the old program did.
        v = b[off] != 0;
    } else {
        std::memcpy(&v, b + off, sizeof v);
    }
}

// Fields of the current file layout, in file order.
template <class R, class F>
void VisitaFile(R& r, F&& f)
{
    // There are no offsets here, so the sequence itself is the format. Writing and reading share
    // this one list, which keeps them in step; moving, adding or resizing a field makes existing
    // files unreadable or shifts the values that follow.
    for (int i = 1; i <= NumParagrafiMax; ++i) f(r.NodiParagrafi[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= NumParagrafiMax; ++i) f(r.SelezioneParagrafi[static_cast<std::size_t>(i)]);
    f(r.IntestazioneSuperiore);
    f(r.NumeriPagina);
    f(r.Sommario);
    f(r.MargineSuperiore);
    f(r.MargineInferiore);
    f(r.MargineSinistro);
    f(r.MargineDestro);
    f(r.TestoIntestazione.Byte);
    f(r.TestoPiePagina.Byte);
    f(r.DimCapitolo);
    f(r.DimParagrafo);
    f(r.DimTesto);
    f(r.Riservato20125);
    f(r.ImmagineStruttura);
    f(r.VisioneSolida);
    f(r.ColoriPer);
    f(r.EscludiAste);
    f(r.EscludiPareti);
    f(r.EscludiPlinti);
    f(r.EscludiSolai);
    f(r.EscludiBalconi);
    f(r.EscludiPlatee);
    f(r.EscludiTamponamenti);
    f(r.IntestazionePrimaPagina);
    f(r.Riservato20137);
    f(r.VerificaSer);
    // Stands right after VerificaSer here but near the end of the memory image, at 21407. The two
    // layouts differ in order and in content, since the filler bytes are left out of the file, so
    // one visitor cannot replace the other.
    f(r.VerificaTbs);
    f(r.StampaFattoriPortanza);
    f(r.Riservato20141);
    f(r.NumCombInviluppi);
    f(r.FiltraElementi);
    f(r.SoloVerificati);
    f(r.RelazioneEstesaSolai);
    f(r.ImmaginiSezPilastri);
    f(r.VerificaCompletaAcciaio);
    f(r.StampaPiano);
    f(r.TitoloTestata.Byte);
    f(r.EditorInterno);
    f(r.AnteprimaStampa);
}

template <class T>
void ScriviCampo(vantor::TFlusso& s, const T& v)
{
    if constexpr (std::is_same_v<T, bool>) {
        s.ScriviBoolean(v);
    } else {
        static_assert(std::is_trivially_copyable_v<T>);
        s.ScriviBytes(&v, sizeof v);
    }
}

template <class T>
void LeggiCampo(vantor::TFlusso& s, T& v)
{
    if constexpr (std::is_same_v<T, bool>) {
        // A Boolean is one byte in the file, and a non-zero value reads as true. Copying the raw
        // byte into a bool instead could leave it with a value that C++ does not define.
        v = s.LeggiByte() != 0;
    } else {
        s.LeggiBytes(&v, sizeof v);
    }
}

} // namespace

std::vector<uint8_t> ImmagineImpostazioni(const TImpostazioniRelazione& r)
{
    // Starts from zeros so that bytes no field covers have a fixed value, and equal settings give
    // equal images.
    std::vector<uint8_t> b(DimensioneImpostazioni, 0);
    VisitaImmagine(r, [&](std::size_t off, const auto& v) { Metti(b, off, v); });
    return b;
}

// Reads up to the last field without knowing the length of `b`, so the caller must have checked
// that it holds DimensioneImpostazioni bytes, as LeggiCombinazioneStampa does.
TImpostazioniRelazione ImpostazioniDaImmagine(const uint8_t* b)
{
    TImpostazioniRelazione r;
    VisitaImmagine(r, [&](std::size_t off, auto& v) { Togli(b, off, v); });
    return r;
}

// Sets only the fields listed. Header and footer texts, paragraph nodes, the exclusion flags and
// the colour choice keep what the record already holds, so a record in use is not emptied by this
// call.
void ImpostazioniDefault(TImpostazioniRelazione& r)
{
    for (int i = 1; i <= NumParagrafiMax; ++i)
        r.SelezioneParagrafi[static_cast<std::size_t>(i)] = 1;
    r.IntestazioneSuperiore = true;
    r.NumeriPagina = true;
    r.Sommario = true;
    r.MargineSuperiore = 2.5f;
    r.MargineInferiore = 2.0f;
    r.MargineSinistro = 2.0f;
    r.MargineDestro = 1.0f;
    r.DimCapitolo = 14;
    r.DimParagrafo = 12;
    r.DimTesto = 10;
    r.ImmagineStruttura = true;
    r.VisioneSolida = true;
    r.VerificaSer = 1;
    r.StampaFattoriPortanza = true;
    r.Riservato20141 = 0;
    r.NumCombInviluppi = false;
    r.FiltraElementi = false;
    r.SoloVerificati = false;
    r.RelazioneEstesaSolai = true;
    r.ImmaginiSezPilastri = true;
    r.VerificaCompletaAcciaio = false;
    r.StampaPiano.fill(1);
    r.VerificaTbs = 2;
    r.RidottaNonSoddisfatta = true;
}

void ScriviCombinazioneStampaStream(const TImpostazioniRelazione& r, vantor::TFlusso& f)
{
    f.ScriviInteger(VersioneCombinazioneStampa);
    VisitaFile(r, [&](const auto& v) { ScriviCampo(f, v); });
    // Written after the common fields and outside VisitaFile because a file of version 100 ends
    // without it; the reader decides by version whether to look for it.
    f.ScriviBoolean(r.RidottaNonSoddisfatta);
}

bool LeggiCombinazioneStampaStream(TImpostazioniRelazione& r, vantor::TFlusso& f)
{
    // A current file opens with its version, 100 or more. A smaller number means another layout:
    // the result is false with `r` untouched, and the caller then tries the raw image. Four bytes
    // of the stream have been consumed by that time.
    const int32_t v = f.LeggiInteger();
    if (v < 100)
        return false;
    VisitaFile(r, [&](auto& x) { LeggiCampo(f, x); });
    // Version 100 has no byte for this flag, so it takes its default, true; from 101 on it is
    // read.
    if (v >= 101)
        r.RidottaNonSoddisfatta = f.LeggiByte() != 0;
    else
        r.RidottaNonSoddisfatta = true;
    return true;
}

void ScriviCombinazioneStampa(const TImpostazioniRelazione& r, const fs::path& file)
{
    // The record is composed in memory first, so the file on disk is not touched until every field
    // has been converted.
    vantor::TFlussoMemoria m;
    ScriviCombinazioneStampaStream(r, m);
    m.SalvaSuFile(file);
}

void LeggiCombinazioneStampa(TImpostazioniRelazione& r, const fs::path& file)
{
    vantor::TFlussoMemoria m;
    // Loading stands outside the try block: a file that cannot be opened keeps its own error
    // message, and only a bad content is reported as \"File non valido\".
    m.CaricaDaFile(file);
    // The fields are read into a copy first: a file shorter than its layout
    // must not leave the settings half replaced.
    TImpostazioniRelazione nuovo = r;
    bool letto = false;
    try {
        letto = LeggiCombinazioneStampaStream(nuovo, m);
    } catch (const vantor::EMovra&) {
        throw vantor::EMovra("File non valido");
    }
    if (!letto) {
        // The old layout: one raw image of the record, nothing more.
        if (m.Dati().size() != DimensioneImpostazioni)
            throw vantor::EMovra("File non valido");
        nuovo = ImpostazioniDaImmagine(m.Dati().data());
    }
    // The only place where the caller's settings change; each failure above leaves by an exception
    // with `r` as it was.
    r = nuovo;
}

// ---------------------------------------------------------------------------
// Context

nubrel::TInputMovra* InputMovraRel = nullptr;
int NumPianiUsatiRel = 0;
const vantor2::TEditorMaterialiDialog* EditorMaterialiRel = nullptr;
// Null unless the model has been calculated and a solver input was given; readers must test it, or
// call CalcoloDisponibile first.
std::shared_ptr<const corlin::TSefInput> SefInputRel;
// Index of the last storey in the solver input, NumPiani - 1, or 0 when there are no results.
int UltimoPianoSef = 0;
std::string NomeFileRelazione;
bool RisultatiPresenti = false;
bool ImpostazioniModificate = false;
bool StopRelazione = false;
bool EditorInternoScelto = true;
std::string PathArchTmpRel;
std::string NomeFileTmpRel;

// Points the check records back at this report's temporary name if another one has been set since.
// With no report name the current setting stays.
void CartellaRecordRelazione()
{
    if (!NomeFileTmpRel.empty() && checkdata::NomeFileTmp() != std::filesystem::path(NomeFileTmpRel))
        checkdata::ImpostaNomeFileTmp(NomeFileTmpRel);
}
std::string NomeArchRel;
std::string TitoloRelazione = "RELAZIONE DI CALCOLO";

void ImpostaContestoRelazione(nubrel::TInputMovra& modello, const corlin::TSefInput* sef, const std::string& nomeFileTmp,
                              const std::string& nomeArch)
{
    // The copy frees the report from the lifetime of the caller's object. It is made only for a
    // calculated model, because the other overload would discard it in any other state.
    const bool calcolato = modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo == 2;
    ImpostaContestoRelazione(modello, calcolato && sef ? std::make_shared<const corlin::TSefInput>(*sef) : nullptr,
                             nomeFileTmp, nomeArch);
}

void ImpostaContestoRelazione(nubrel::TInputMovra& modello, std::shared_ptr<const corlin::TSefInput> sef,
                              const std::string& nomeFileTmp, const std::string& nomeArch)
{
    // Only the address is kept, here and for the materials editor below, so the model must outlive
    // the report or be replaced by another call.
    InputMovraRel = &modello;
    NumPianiUsatiRel = modello.numPianiUsati();
    EditorMaterialiRel = &modello.EditorMateriali;
    const auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
    // An input taken for an earlier model must not describe this one.
    SefInputRel.reset();
    UltimoPianoSef = 0;
    if (d.Stati.StatoCalcolo == 2 && sef) {
        // The storey count is read before the pointer is moved away on the next line; in the
        // opposite order `sef` would already be null.
        UltimoPianoSef = sef->NumPiani - 1;
        SefInputRel = std::move(sef);
    }
    // Comes after SefInputRel is settled: with no usable input it receives null and empties the
    // master list, so no nodes of an earlier model remain.
    ImpostaNodiMasterRelazione(SefInputRel.get());
    NomeFileTmpRel = nomeFileTmp;
    // Joining an empty name leaves a separator at the end of the folder: \"/lavori/casa\" gives
    // \"/lavori/\". An empty name gives an empty folder, which the picture functions test for.
    PathArchTmpRel = nomeFileTmp.empty() ? std::string() : (fs::path(nomeFileTmp).parent_path() / "").string();
    NomeArchRel = nomeArch;
    NomeFileRelazione = nomeFileTmp + ".Relazione.rtf";
    // Completed checks are enough for any kind of work. A completed calculation alone counts only
    // when the work is not a new design: a Progetto that is calculated but not yet checked has no
    // results to print.
    RisultatiPresenti = (d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto && d.Stati.StatoCalcolo == 2) ||
                        d.Stati.StatoVerifiche == 2;
    ImpostazioniModificate = false;
}

bool CalcoloDisponibile()
{
    // The state is read again from the live model, so results stop being available as soon as the
    // model leaves the calculated state, even though the solver input is still held.
    return InputMovraRel && InputMovraRel->DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo == 2 &&
           SefInputRel != nullptr;
}

// ---------------------------------------------------------------------------
// Buffers

std::array<int32_t, MaxColonneTabella> LarghezzeColonne{};
std::array<int32_t, MaxColonneTabella> AllineamentiColonne{};
std::array<bool, MaxColonneTabella> FlagColonne{};
// Cell texts and merge flags survive the row they were written for. A shorter row must clear the
// rest, for example with PulisciCelleRis, or it may carry words of the row before.
std::array<std::string, MaxColonneTabella> TestiCelle{};
std::array<bool, MaxColonneTabella> UnioneCelle{};
int NumeroTabella = 0;
bool StampaTabulati = true;
int SceltaCarattereTabelle = -1;

// ---------------------------------------------------------------------------
// Text helpers

bool ImpostaCarattereCapitolo()
{
    vantor::StampaCharSize = ImpostazioniRelazione.DimCapitolo;
    return true;
}

bool ImpostaCarattereParagrafo()
{
    vantor::StampaCharSize = ImpostazioniRelazione.DimParagrafo;
    return true;
}

bool ImpostaCarattereTesto()
{
    vantor::StampaCharSize = ImpostazioniRelazione.DimTesto;
    return true;
}

bool ImpostaCarattereTabelle()
{
    // Choice 0 to 6 picks from this list, so 2 gives size 10; any other value, such as the initial
    // -1, gives 8.
    static constexpr int dimensioni[7] = {6, 8, 10, 12, 14, 16, 18};
    vantor::StampaCharSize =
        SceltaCarattereTabelle >= 0 && SceltaCarattereTabelle <= 6 ? dimensioni[SceltaCarattereTabelle] : 8;
    return true;
}

namespace {

// Writes the global style that the print calls use. All five switches are overwritten each time,
// so a style never adds to the previous one, but nothing here puts the old style back afterwards.
void ImpostaStile(bool grassetto, int allineamento, bool corsivo, bool sottolineato, bool pedice, bool apice)
{
    vantor::StampaBold = grassetto;
    vantor::StampaItalic = corsivo;
    vantor::StampaUnderline = sottolineato;
    vantor::StampaPedice = pedice;
    vantor::StampaApice = apice;
    // An alignment outside 0 to 3 keeps the current one, which lets a caller change the character
    // style alone.
    if (allineamento >= 0 && allineamento <= 3)
        vantor::StampaAlign = allineamento;
}

} // namespace

void StampaRigaFormattata(const std::string& testo, bool grassetto, int allineamento, bool corsivo, bool sottolineato,
                          bool pedice, bool apice, bool simbolo)
{
    ImpostaStile(grassetto, allineamento, corsivo, sottolineato, pedice, apice);
    if (simbolo)
        vantor::StampaSymbolCr(testo);
    else
        vantor::StampaCr3(testo);
}

void StampaTestoFormattato(const std::string& testo, bool grassetto, int allineamento, bool corsivo, bool sottolineato,
                           bool pedice, bool apice, bool simbolo)
{
    ImpostaStile(grassetto, allineamento, corsivo, sottolineato, pedice, apice);
    // The tab stop serves this piece of text only and is removed after it, so that later
    // paragraphs do not inherit it.
    vantor::Rtf_AggiungiTab(0.4f, 0);
    if (simbolo)
        vantor::StampaSymbol(testo);
    else
        vantor::Stampa3(testo);
    vantor::Rtf_CancellaTab();
}

void StampaTestoRtf(const std::string& testo) { vantor::StampaGen3(testo); }

void StampaRigaRtfTabulata(const std::string& testo)
{
    vantor::Rtf_AggiungiTab(0.4f, 0);
    vantor::StampaGenCr3(testo);
    vantor::Rtf_CancellaTab();
}

namespace {

void StampaTitolo(const std::string& testo, int dimensione)
{
    vantor::StampaCharSize = dimensione;
    // Both flags cover just the title line. They are switched off before the empty line below it,
    // which would otherwise count as a contents entry and be tied to the following paragraph as
    // well.
    vantor::StampaVoceToc = true;
    // A title stays on the page of what it heads.
    vantor::StampaTieniConSeguente = true;
    StampaRigaRtfTabulata(vantor::Rtf_B1 + testo + vantor::Rtf_B0);
    vantor::StampaTieniConSeguente = false;
    vantor::StampaVoceToc = false;
    // Titles leave the body size behind them, so a chapter can go on with plain text without
    // choosing a size.
    vantor::StampaCharSize = ImpostazioniRelazione.DimTesto;
    vantor::StampaCr3("");
}

} // namespace

void StampaTitoloCapitolo(const std::string& testo) { StampaTitolo(testo, ImpostazioniRelazione.DimCapitolo); }

void StampaTitoloParagrafo(const std::string& testo) { StampaTitolo(testo, ImpostazioniRelazione.DimParagrafo); }

void StampaTitoloParagrafoNumerato(int livello, const std::string& testo)
{
    // The counter must advance before the index is composed, or the title would repeat the number
    // of the previous one.
    vantor::IncrementaParagrafo(livello);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + testo);
}

void StampaIntestazione(int livello, const std::string& titolo)
{
    vantor::IncrementaParagrafo(livello);
    const std::string t = vantor::GeneraIndiceParagrafo() + titolo;
    // Level 1 and lower get the chapter size, deeper levels the paragraph size; the numbering is
    // the same for both.
    if (livello <= 1)
        StampaTitoloCapitolo(t);
    else
        StampaTitoloParagrafo(t);
}

// Remembers the flag found on entry instead of assuming it was off, so nested scopes work: the
// inner one gives back true and the outer one the original value.
TTieniConSeguenteRel::TTieniConSeguenteRel() : prima_(vantor::StampaTieniConSeguente)
{
    vantor::StampaTieniConSeguente = true;
}

TTieniConSeguenteRel::~TTieniConSeguenteRel() { vantor::StampaTieniConSeguente = prima_; }

void StampaRigaIntestazione(const std::string& testo, bool grassetto, int allineamento)
{
    // Lives until the function returns, so the flag holds for this single line and is restored
    // even if printing throws.
    const TTieniConSeguenteRel tieni;
    StampaRigaFormattata(testo, grassetto, allineamento);
}

void RigaVuota(int n)
{
    for (int i = 0; i < n; ++i)
        vantor::StampaCr3("");
}

std::string FormatoRel(const char* formato, ...)
{
    // Text beyond 255 characters is cut. The arguments must match the format as for printf, with
    // strings passed as char pointers, because the compiler cannot convert them here.
    char b[256];
    va_list a;
    // A bare "%f" is two decimals, as everywhere else in the program.
    const std::string f = vantor::PrecisioneFissaPredefinita(formato);
    va_start(a, formato);
    std::vsnprintf(b, sizeof b, f.c_str(), a);
    va_end(a);
    return b;
}

// Drops the minus of a value that rounds to zero: \"-0.00\" becomes \"0.00\", while \"-0.01\"
// stays. A text with anything after the number, such as \"-0.00 m\", also stays, so units must be
// added afterwards.
std::string SenzaSegnoZeroRel(std::string testo)
{
    // Only a sign followed by zeros and a decimal separator is a zero.
    if (testo.size() > 1 && testo[0] == '-' && testo.find_first_not_of("0.,", 1) == std::string::npos &&
        testo.find('0', 1) != std::string::npos)
        testo.erase(0, 1);
    return testo;
}

std::string NumeroRel(const char* formato, double valore)
{
    return SenzaSegnoZeroRel(vantor::Format(formato, {valore}));
}

std::string NumeroDueDecimaliRel(double valore) { return SenzaSegnoZeroRel(FormatoRel("%.2f", valore)); }

std::string LetteraNumerazione(int n, bool minuscola)
{
    // The two cases start from different numbers: lower case from 0 (0 gives a, 1 gives b), upper
    // case from 1 (1 gives A). The range is not checked, so the caller must stay within the
    // alphabet.
    return std::string(1, static_cast<char>(minuscola ? 97 + n : 64 + n));
}

// Moves the first line, at most `colonna` characters, from `sorgente` to `riga`, and leaves the
// rest for the next call. With 10 columns \"Verifica della trave\" gives \"Verifica \" and leaves
// \"della trave\": the space stays at the end of the line taken.
void SpezzaRigaTesto(int colonna, std::string& sorgente, std::string& riga)
{
    // Columns count characters, not bytes: the texts are UTF-8.
    std::vector<std::size_t> inizio; // byte offset of each character
    for (std::size_t i = 0; i < sorgente.size(); ++i)
        if ((static_cast<unsigned char>(sorgente[i]) & 0xC0) != 0x80)
            inizio.push_back(i);
    const auto lunghezza = static_cast<int>(inizio.size());
    if (colonna >= lunghezza) {
        riga = sorgente;
        sorgente.clear();
        return;
    }
    // No room at all: the line comes back empty and the source keeps its text, so a caller's loop
    // cannot rely on the source running out.
    if (colonna <= 0) {
        riga.clear();
        return;
    }
    for (int p = colonna; p >= 1; --p) {
        if (sorgente[inizio[static_cast<std::size_t>(p - 1)]] == ' ') {
            const std::size_t fine = p < lunghezza ? inizio[static_cast<std::size_t>(p)] : sorgente.size();
            riga = sorgente.substr(0, fine);
            sorgente.erase(0, fine);
            return;
        }
    }
    // No space within the width, so the word itself is cut: 4 columns turn \"Verifica\" into
    // \"Veri\" and \"fica\". Cutting at a character's first byte keeps accented letters whole.
    const std::size_t fine = inizio[static_cast<std::size_t>(colonna)];
    riga = sorgente.substr(0, fine);
    sorgente.erase(0, fine);
}

void StampaCoefficienteSicurezzaMinimo(float valore)
{
    const double x = valore;
    const std::string testo = x <= 10 ? vantor::Format("di %f", {x}) : std::string(">10");
    // A coefficient that is infinite, not a number or enormous gets no sentence, since it would
    // otherwise read as \">10\". The empty line after it is printed in every case.
    if (std::isfinite(x) && std::fabs(x) < 9.2e18)
        vantor::StampaCr3("Il coefficiente di sicurezza minimo della verifica effettuata presenta valore " + testo);
    vantor::StampaCr3("");
}

void StampaSommarioRelazione()
{
    // With the contents switched off not even the page break is written.
    if (!ImpostazioniRelazione.Sommario)
        return;
    vantor::StampaSaltoPagina();
    vantor::StampaBold = true;
    vantor::StampaCharSize = 14;
    vantor::StampaAlign = 2;
    constexpr vantor::TColor argento = 0xC0C0C0;
    vantor::Rtf_Dis_TextBox(6.5f, 0, 10.5f, 0.75f, "SOMMARIO", true, 0, 0, argento, 0, 1);
    vantor::Rtf_Dis_Rettangolo(6.5f, 0, 10.5f, 0.75f, 0.05f, 0, 0, 0, 0);
    // The style set for the box is taken back before the lines below, which would otherwise still
    // be bold and aligned like its title.
    vantor::StampaAlign = 0;
    vantor::StampaCharSize = 14;
    vantor::StampaBold = false;
    vantor::StampaCr3("", vantor::clWhite, 3, false, false, false, true);
    vantor::StampaCharSize = 10;
    RigaVuota(2);
    vantor::Rtf_InserisciSommarioTOC();
    RigaVuota(2);
}

std::function<void()> ElaboraMessaggiRelazione;

bool RelazioneInterrotta()
{
    // The hook runs before the flag is read, so a stop requested while it handles messages is seen
    // by this same call. Without a hook only the flag counts.
    if (ElaboraMessaggiRelazione)
        ElaboraMessaggiRelazione();
    return StopRelazione;
}

// Uses the first `n` entries of the column buffers, which must be filled beforehand. The table
// size set here lasts until ChiudiTabellaBuffer returns to the body size, so the two calls belong
// together.
void ApriTabellaBuffer(int n)
{
    ImpostaCarattereTabelle();
    vantor::Rtf_ApriTabella(true, 1, n, LarghezzeColonne, AllineamentiColonne, FlagColonne, "Times New Roman");
}

void RigaTabellaBuffer(bool intestazione, bool conUnione, bool gen)
{
    // Merge flags are handed over only on request; a plain row ignores whatever UnioneCelle still
    // holds.
    if (conUnione) {
        if (gen)
            vantor::Rtf_RigaTabellaGen(TestiCelle, UnioneCelle, intestazione);
        else
            vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, intestazione);
    } else {
        if (gen)
            vantor::Rtf_RigaTabellaGen(TestiCelle, intestazione);
        else
            vantor::Rtf_RigaTabella(TestiCelle, intestazione);
    }
}

void ChiudiTabellaBuffer()
{
    vantor::Rtf_ChiudiTabella();
    ImpostaCarattereTesto();
}

// The helpers of the results' chapters still on the shared buffers.
void PulisciCelleRis()
{
    for (auto& t : TestiCelle)
        t.clear();
    UnioneCelle.fill(false);
}

void ApriTabellaRis(const std::vector<int>& larghezze)
{
    // Every column gets alignment 1 and only the first one the flag. The list may hold at most
    // MaxColonneTabella widths, because the buffers have a fixed size and the index is not
    // checked.
    for (std::size_t c = 0; c < larghezze.size(); ++c)
        Colonna(static_cast<int>(c), larghezze[c], 1, c == 0);
    ApriTabellaBuffer(static_cast<int>(larghezze.size()));
}

void RigaTitoloRis(const std::string& titolo, int n)
{
    PulisciCelleRis();
    TestiCelle[0] = titolo;
    // Each flag joins a cell to the one on its right, so n columns need n - 1 of them: with n = 4,
    // cells 0, 1 and 2 are flagged and the title spans the whole row.
    for (int c = 0; c + 1 < n; ++c)
        UnioneCelle[static_cast<std::size_t>(c)] = true;
    RigaTabellaBuffer(true, true);
    // Cleared again so that the title and its merges do not show up in the first data row.
    PulisciCelleRis();
}

// Sets column c of the shared buffers.
void Colonna(int c, int larghezza, int allineamento, bool flag)
{
    LarghezzeColonne[static_cast<std::size_t>(c)] = larghezza;
    AllineamentiColonne[static_cast<std::size_t>(c)] = allineamento;
    FlagColonne[static_cast<std::size_t>(c)] = flag;
}

void Colonne(std::initializer_list<int> larghezze)
{
    int c = 0;
    for (int l : larghezze) {
        Colonna(c, l, 1, c == 0);
        ++c;
    }
}

// Overwrites only as many cells as there are texts; the cells beyond them keep their content.
void Celle(std::initializer_list<std::string> testi)
{
    int c = 0;
    for (const auto& t : testi)
        TestiCelle[static_cast<std::size_t>(c++)] = t;
}

void Unioni(std::initializer_list<int> flag)
{
    int c = 0;
    for (int f : flag)
        UnioneCelle[static_cast<std::size_t>(c++)] = f != 0;
}

// ---------------------------------------------------------------------------
// Pictures

namespace {

// Joins the bytes lowest first, as bitmap files store them, whatever the order of the machine. The
// caller must know that o + 3 is inside the buffer.
uint32_t U32(const std::vector<uint8_t>& b, std::size_t o)
{
    return static_cast<uint32_t>(b[o]) | static_cast<uint32_t>(b[o + 1]) << 8 | static_cast<uint32_t>(b[o + 2]) << 16 |
           static_cast<uint32_t>(b[o + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, std::size_t o)
{
    return static_cast<uint16_t>(b[o] | b[o + 1] << 8);
}

} // namespace

vantor::TBitmap CaricaBmp(const fs::path& file)
{
    const std::string nome = file.filename().string();
    vantor::TFlussoMemoria m;
    try {
        m.CaricaDaFile(file);
    } catch (const vantor::EMovra&) {
        throw vantor::EMovra("Impossibile leggere l'immagine \"" + nome + "\"");
    }
    const auto& b = m.Dati();
    auto danneggiato = [&] { return vantor::EMovra("L'immagine \"" + nome + "\" non è una bitmap valida o è danneggiata"); };
    // 54 bytes are the file header (14) and the smallest information header accepted (40), so all
    // the fixed offsets read below exist.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        throw danneggiato();
    const uint32_t offDati = U32(b, 10);
    const uint32_t dimHeader = U32(b, 14);
    // Longer information headers are accepted as long as the file really contains them.
    if (dimHeader < 40 || 14 + static_cast<std::size_t>(dimHeader) > b.size())
        throw danneggiato();
    const int32_t w = static_cast<int32_t>(U32(b, 18));
    const int32_t hGrezza = static_cast<int32_t>(U32(b, 22));
    const uint16_t bpp = U16(b, 28);
    const uint32_t compressione = U32(b, 30);
    if (w <= 0 || hGrezza == 0 || hGrezza == std::numeric_limits<int32_t>::min() || (bpp != 24 && bpp != 32) ||
        (compressione != 0 && !(compressione == 3 && bpp == 32)))
        throw danneggiato();
    // A negative height marks a bitmap stored from the top row down; a positive one starts with
    // the bottom row.
    const bool dallAlto = hGrezza < 0;
    const int64_t h = dallAlto ? -static_cast<int64_t>(hGrezza) : hGrezza;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and occupy 16.
    // The 64-bit arithmetic keeps the size test below from overflowing.
    const int64_t riga = (static_cast<int64_t>(w) * (bpp / 8) + 3) / 4 * 4;
    // Bounded by the bytes the file holds before anything is allocated.
    if (w > 30000 || h > 30000 || static_cast<int64_t>(offDati) + riga * h > static_cast<int64_t>(b.size()))
        throw danneggiato();
    vantor::TBitmap bmp(w, static_cast<int>(h));
    for (int64_t y = 0; y < h; ++y) {
        // Finds the stored row for picture row y. In a bottom-up file with 3 rows, y = 0 reads
        // stored row 2.
        const std::size_t base = offDati + static_cast<std::size_t>(riga * (dallAlto ? y : h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const std::size_t p = base + static_cast<std::size_t>(x) * (bpp / 8);
            // The file keeps blue, green, red, while TColor has red in its lowest byte, so the
            // ends are swapped. A fourth byte, present with 32 bits, is ignored.
            bmp.SetPixel(x, static_cast<int>(y), static_cast<vantor::TColor>(b[p + 2] | b[p + 1] << 8 | b[p] << 16));
        }
    }
    return bmp;
}

vantor::TBitmap RidimensionaImmagineFile(bool limitato, const fs::path& file, const vantor::TBitmap& s)
{
    const double w = s.Width(), h = s.Height();
    if (w <= 0 || h <= 0)
        throw vantor::EMovra("Immagine vuota: \"" + file.filename().string() + "\"");
    // The limited form only shrinks, to 1200 pixels on the longer side: 2400 x 1200 becomes 1200 x
    // 600. The other form brings the longer side to 600 in either direction: 300 x 150 becomes 600
    // x 300.
    const double k = limitato ? std::min({1200.0 / h, 1200.0 / w, 1.0}) : std::min(600.0 / h, 600.0 / w);
    // A very thin picture may round to zero on one side; one pixel is kept so that the target
    // bitmap is never empty.
    const int nw = std::max(1, static_cast<int>(std::nearbyint(w * k)));
    const int nh = std::max(1, static_cast<int>(std::nearbyint(h * k)));
    vantor::TBitmap t(nw, nh);
    // Each target pixel takes the source pixel under its centre.
    for (int y = 0; y < nh; ++y) {
        // Going from 4 rows to 2, target row 0 reads source row 1 and row 1 reads row 3. The
        // minimum keeps a rounding error from stepping past the last row.
        const int sy = std::min(s.Height() - 1, static_cast<int>((y + 0.5) * h / nh));
        for (int x = 0; x < nw; ++x) {
            const int sx = std::min(s.Width() - 1, static_cast<int>((x + 0.5) * w / nw));
            t.SetPixel(x, y, s.Pixel(sx, sy));
        }
    }
    // Replaces the picture at `file` with the resized one, so the larger original must be kept
    // elsewhere if it is still needed.
    t.SalvaBmp(file);
    return t;
}

void StampaImmagineFile(const fs::path& file, int allineamento, int scala)
{
    vantor::TBitmap b;
    try {
        b = CaricaBmp(file);
    } catch (const vantor::EMovra& e) {
        // The report names the picture it could not show instead of failing.
        vantor::StampaCr3("[Immagine non disponibile: " + e.Messaggio() + "]");
        return;
    }
    // No paragraph shading behind the picture (colour 0 would paint the line black).
    vantor::Rtf_StampaImmagine(b, allineamento, 0, 0, false, 0, 0, vantor::clNone, 0, false, false, false, false, scala);
}

namespace {
// Deletes a temporary picture when the scope ends, however it ends.
struct TCancellaFile {
    fs::path File;
    bool Attivo = true;
    ~TCancellaFile()
    {
        if (Attivo) {
            // Takes the form of remove that reports an error instead of throwing: an exception
            // leaving a destructor would end the program.
            std::error_code ec;
            fs::remove(File, ec);
        }
    }
};
} // namespace

void StampaImmagineStruttura3D(const fs::path& cartella, int modo, bool visioneSolida, int coloriPer, bool aste,
                               bool pareti, bool plinti, bool solai, bool balconi, bool platee, bool tamponamenti,
                               const nubrel::TInputMovra& modello)
{
    const fs::path file = cartella / "temp.Bmp";
    // Only mode 0 deletes the bitmap afterwards; in the other modes it stays in the folder for the
    // caller.
    TCancellaFile pulizia{file, modo == 0};
    TDisegnoSoftware disegno;
    const bool grande = modo == 1;
    modello.salvaBMP3D(file, true, visioneSolida, true, grande ? 587 : 487, grande ? 612 : 420, coloriPer, aste,
                       pareti, plinti, solai, balconi, platee, tamponamenti, true, false, disegno);
    // The file is read back in mode 1 too, although nothing is printed then, so an unreadable
    // picture raises its error in every mode.
    const vantor::TBitmap b = CaricaBmp(file);
    if (modo != 1)
        vantor::Rtf_StampaImmagine(b, 2, 0, 0, false, 0, 0, vantor::clWhite, 2, false, false, true, true, 100);
}

void StampaImmagineStruttura3D(const fs::path& cartella, int modo, const TImpostazioniRelazione& r,
                               const nubrel::TInputMovra& modello)
{
    StampaImmagineStruttura3D(cartella, modo, r.VisioneSolida, r.ColoriPer, r.EscludiAste, r.EscludiPareti,
                              r.EscludiPlinti, r.EscludiSolai, r.EscludiBalconi, r.EscludiPlatee,
                              r.EscludiTamponamenti, modello);
}

nubrel::TOpzioniVista3D OpzioniImmagineStruttura()
{
    const auto& r = ImpostazioniRelazione;
    nubrel::TOpzioniVista3D o;
    o.Solida = r.VisioneSolida;
    // Colour choices above 3 fall back to 0 for this view.
    o.ColoriPer = r.ColoriPer <= 3 ? r.ColoriPer : 0;
    o.EscludiAste = r.EscludiAste;
    o.EscludiPareti = r.EscludiPareti;
    o.EscludiPlinti = r.EscludiPlinti;
    o.EscludiSolai = r.EscludiSolai;
    o.EscludiBalconi = r.EscludiBalconi;
    o.EscludiPlatee = r.EscludiPlatee;
    o.EscludiTamponamenti = r.EscludiTamponamenti;
    return o;
}

void StampaFiguraImmagine(const vantor::TBitmap& immagine, const std::string& nomeControllo, int allineamento)
{
    const fs::path file = fs::path(PathArchTmpRel) / (nomeControllo + ".bmp");
    // Set up before saving, so that even a file left half written by a failure is removed.
    TCancellaFile pulizia{file};
    immagine.SalvaBmp(file);
    const vantor::TBitmap b = CaricaBmp(file);
    vantor::Rtf_StampaImmagine(b, allineamento, 0, 0, false, 0, 0, vantor::clNone, 0, false, false, false, false, 100);
}

void SalvaGraficoSpettri(const nubrel::TInputMovra& m, int direzione, bool isolatori, const fs::path& file)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    // Which curves: the design ones of a new building (with SLO for use
    // classes III and IV, the isolators' own for an isolated structure);
    // the elastic SLV alone for an assessment or a pushover.
    const bool classeAlta = d.Sito.ClasseUso >= 3;
    nubrel::TCurveSpettri curve = {1, 2};
    if (isolatori)
        curve.insert(4);
    if (classeAlta)
        curve.insert(5);
    // Replaces the whole set, including the isolator and SLO curves added above, so it has to stay
    // the last of these choices.
    if (d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto || d.Codici.TipoAnalisi == 2)
        curve = {3};
    std::array<nubrel::TSpettroSito, 4> spettri{};
    nubrel::TSpettroDM dm;
    m.DatiGenModello.getValoriSpettro(false, true, nubrel::grav, spettri, dm);
    // Directions 1 and 2 take their own behaviour factor; any other value counts as vertical,
    // whose factor is derived from qZ by the library function.
    const double q = direzione == 1   ? d.Sito.qX
                     : direzione == 2 ? d.Sito.qY
                                      : nubrel::FattoreComportamentoVerticale(d.Sito.qZ);
    TDisegnoSoftware disegno;
    nubrel::TFormVisSpettri().VisualizzaBitmap(disegno, direzione, q, spettri, file, curve);
}

const char* NomeFileGraficoSpettri(int direzione)
{
    const char* nomi[] = {"", "tempSpettriO_X.bmp", "tempSpettriO_Y.bmp", "tempSpettriV.bmp"};
    return direzione >= 1 && direzione <= 3 ? nomi[direzione] : "";
}

void StampaGraficoSpettri(const nubrel::TInputMovra& m, int direzione)
{
    // Refuses other directions at once: their file name would be empty, and the path would then be
    // the folder itself.
    if (direzione < 1 || direzione > 3)
        return;
    // In the report's own folder: two reports written at once must not
    // share the picture.
    const fs::path cartella = PathArchTmpRel.empty() ? fs::temp_directory_path() : fs::path(PathArchTmpRel);
    const fs::path file = cartella / NomeFileGraficoSpettri(direzione);
    struct TPulizia {
        fs::path f;
        ~TPulizia()
        {
            std::error_code ec;
            fs::remove(f, ec);
        }
    } pulizia{file};
    // The cleanup object already exists here, so the picture is deleted even if drawing fails. An
    // error while drawing reaches the caller, whereas a picture that cannot be read back becomes a
    // note in the report.
    SalvaGraficoSpettri(m, direzione, Presenze.PresIsolatori, file);
    StampaImmagineFile(file, 2, 100);
}

fs::path CartellaImmaginiParagrafo(int id)
{
    return fs::path(PathArchTmpRel) / "ImmRel" / std::to_string(id);
}

void StampaImmaginiParagrafo(int id)
{
    if (PathArchTmpRel.empty())
        return;
    const fs::path cartella = CartellaImmaginiParagrafo(id);
    // With an error code a missing folder is no failure: a paragraph without pictures simply
    // prints nothing.
    std::error_code ec;
    if (!fs::is_directory(cartella, ec))
        return;
    std::vector<fs::path> file;
    for (const auto& e : fs::directory_iterator(cartella, ec)) {
        std::string est = e.path().extension().string();
        // Lower case lets \".BMP\" count as well. The unsigned char matters because tolower is
        // undefined for negative values, which accented bytes can have.
        std::transform(est.begin(), est.end(), est.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (e.is_regular_file(ec) && est == ".bmp")
            file.push_back(e.path());
    }
    // A directory is listed in no guaranteed order; sorting makes the report repeatable. The order
    // is that of text, so \"10.bmp\" comes before \"2.bmp\".
    std::sort(file.begin(), file.end());
    for (const auto& f : file) {
        vantor::TBitmap b;
        try {
            // The stored picture itself is rewritten with its longer side at 600 pixels. Printing
            // again finds it at that size, the factor is 1 and the size no longer changes.
            RidimensionaImmagineFile(false, f, CaricaBmp(f));
            b = CaricaBmp(f);
        } catch (const vantor::EMovra& e) {
            vantor::StampaCr3("[Immagine non disponibile: " + e.Messaggio() + "]");
            // A bad picture costs one line in the report, and the others are still printed.
            continue;
        }
        // Each picture is a centred paragraph of its own: what the report
        // writes next (the next chapter's heading) starts after it, never
        // beside it in the same line.
        vantor::Rtf_StampaImmagineCR(b, 2, 0, 0, false, 0, 0, vantor::clNone, 0, false, false, false, false, 100);
    }
}

// ---------------------------------------------------------------------------
// Data helpers

bool LeggiStatiLimiteSismiciAttivi(const nubrel::TInputMovra& m, bool sldRichiesto, bool& slv, bool& slc, bool& sld,
                                   bool& slo, bool& valutazione)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    // The model keeps no structure-scheme byte of its own: scheme 0 (the
    // general one) is the only one it builds.
    const int K = 0;
    const int uso = d.Sito.ClasseUso;
    bool isolatori = false;
    // Isolators are recognised from the sections of the solver input, in either of their two
    // entries. Without a solver input none are found, so SLC stays off.
    if (SefInputRel)
        for (const auto& s : SefInputRel->Sezioni)
            isolatori = isolatori || s.Isolatore[0] > 0 || s.Isolatore[1] > 0;
    // With scheme 0, SLV is always on, SLC needs isolators, SLD a request or use class 3 or 4, and
    // SLO one of those classes. Class 2 without isolators or a request therefore leaves SLV alone.
    slv = true;
    slc = K != 1 && isolatori;
    sld = K != 2 && (sldRichiesto || uso == 3 || uso == 4);
    slo = K == 0 && (uso == 3 || uso == 4);
    valutazione = K == 0 && d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    return valutazione;
}

bool FiltroEsitoElemento(bool soddisfatto)
{
    // Without the filter every element is printed. With it, SoloVerificati chooses between the
    // elements that pass and those that fail, never both.
    if (!ImpostazioniRelazione.FiltraElementi)
        return true;
    return ImpostazioniRelazione.SoloVerificati ? soddisfatto : !soddisfatto;
}

int CercaOAggiungiValoreVetDouble(std::vector<double>& v, double x)
{
    // Values are equal when they agree at two decimals: 1.231 and 1.234 both become 123 and share
    // an entry, while 1.236 becomes 124 and gets its own. The first value met stays as the one
    // stored.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (std::nearbyint(v[i] * 100.0) == std::nearbyint(x * 100.0))
            return static_cast<int>(i);
    v.push_back(x);
    return static_cast<int>(v.size()) - 1;
}

void DescrizioneParametroSpettro(int codice, std::string& testo)
{
    using vantor::Rtf_P0;
    using vantor::Rtf_P1;
    // An unknown code leaves `testo` as it was, so the caller should start from an empty string.
    // Codes 4 and 8 to 11 contain RTF switches and are not plain text.
    switch (codice) {
    case 1: testo = "Tempo di ritorno"; break;
    case 2: testo = "Accelerazione sismica"; break;
    case 3: testo = "Coefficiente Fo"; break;
    case 4: testo = "Periodo T" + Rtf_P1 + "C" + Rtf_P0 + "*"; break;
    case 5: testo = "Coefficiente Ss"; break;
    case 6: testo = "Coefficiente di amplificazione topografica St"; break;
    case 7: testo = "Prodotto Ss · St"; break;
    case 8: testo = "Periodo T" + Rtf_P1 + "B" + Rtf_P0; break;
    case 9: testo = "Periodo T" + Rtf_P1 + "C" + Rtf_P0; break;
    case 10: testo = "Periodo T" + Rtf_P1 + "D" + Rtf_P0; break;
    case 11: testo = "Coefficiente " + vantor::Rtf_Fs + "h" + vantor::Rtf_Ft; break;
    default: break;
    }
}

void ValoreParametroSpettro(int codice, int s, bool orizzontale, const nubrel::TSpettroSito& slv,
                            const nubrel::TSpettroSito& sld, const nubrel::TSpettroSito& slc,
                            const nubrel::TSpettroSito& slo, const nubrel::TInputMovra& m, std::string& testo)
{
    if (s < 1 || s > 4 || codice < 1 || codice > 11)
        return;
    const auto& sito = m.DatiGenModello.StrutturaDatiGenerali.Sito;
    // Limit state s: 1 SLV, 2 SLC, 3 SLD, 4 SLO; the site keeps SLO, SLD, SLV, SLC
    // and the return-period routine numbers them 1 SLO, 2 SLD, 3 SLV, 4 SLC.
    static constexpr int indiceSito[5] = {0, 3, 4, 2, 1};
    // Ordered by s, which differs from the parameter order: SLC comes before SLD here.
    const nubrel::TSpettroSito* sp[5] = {nullptr, &slv, &slc, &sld, &slo};
    // Site data go through indiceSito, spectra through s itself. For SLC, s = 2 reads spectrum 2
    // but site entry 4; using s for both would mix two limit states in one column.
    const auto& h = sito.Pericolosita[indiceSito[s]];
    const auto& r = *sp[s];
    const double Ss = orizzontale ? r.SsOrizz : r.SsVert;
    // Direction matters for Ss, its product with St and the periods TB, TC and TD; the other rows
    // are the same for horizontal and vertical spectra.
    switch (codice) {
    case 1: testo = vantor::Format("%1.0f", {nubrel::TempoRitorno(sito.VitaNominale, sito.ClasseUso, indiceSito[s])}); break;
    case 2: testo = vantor::Format("%1.3f", {h.ag}); break;
    case 3: testo = vantor::Format("%1.3f", {h.F0}); break;
    case 4: testo = vantor::Format("%1.3f", {h.TcStar}); break;
    case 5: testo = vantor::Format("%f", {Ss}); break;
    case 6: testo = vantor::Format("%f", {r.St}); break;
    case 7: testo = vantor::Format("%f", {Ss * r.St}); break;
    case 8: testo = vantor::Format("%f", {orizzontale ? r.TBOrizz : r.TBVert}); break;
    case 9: testo = vantor::Format("%f", {orizzontale ? r.TCOrizz : r.TCVert}); break;
    case 10: testo = vantor::Format("%f", {orizzontale ? r.TDOrizz : r.TDVert}); break;
    case 11: testo = vantor::Format("%f", {r.Eta}); break;
    default: break;
    }
}

void StampaNotaTorsioneAccidentale(const nubrel::TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    if (d.Codici.TipoAnalisi != 1)
        return;
    const std::string nota = TestoNotaTorsioneAccidentale(d.Sito.EccentricitaAccidentale);
    if (!nota.empty())
        vantor::StampaGenCr3(nota);
}

std::string TestoNotaTorsioneAccidentale(double eccentricita)
{
    // The test is made on the rounded text, so an eccentricity of 0.4 gives no note instead of one
    // that says 0%; 5 gives \"(5%)\".
    const std::string perc = vantor::Format("%1.0f", {eccentricita});
    if (perc == "0")
        return {};
    return "La condizione \"Torsione Accidentale\" contiene il momento torcente generato dalla forza sismica di piano "
           "per l’eccentricità calcolata in funzione della dimensione massima dell’ingombro in pianta nella "
           "direzione ortogonale a quella considerata.(" + perc + "%).";
}

bool PianoStampato(int piano)
{
    // The range is tested before the array is read, so a storey outside it counts as not printed.
    return piano >= 0 && piano < NumPianiStampaMax && ImpostazioniRelazione.StampaPiano[static_cast<std::size_t>(piano)] != 0;
}

namespace {

// `blocco` picks the Rara, Freq or Perm block of a family's preferences.
template <class F>
bool EsercizioAttivo(F blocco)
{
    const auto& sle = checkdata::PreferenzeVerifiche().Sle;
    // Of the concrete columns only the stress check is considered; the families below also count
    // deformability and cracking. One active check anywhere is enough.
    if (blocco(sle.PilasCA).TensioniEse)
        return true;
    for (const auto* t : {&sle.PlateeCA, &sle.Stc, &sle.TraveCA, &sle.TraveLe, &sle.TraveME}) {
        const auto& c = blocco(*t);
        if (c.Deformabilita || c.Fessurazione || c.TensioniEse)
            return true;
    }
    return false;
}

} // namespace

bool VerificheEsercizioCaratteristicheAttive()
{
    // The explicit return type hands back a reference; without it the lambda would copy the whole
    // block at each call.
    return EsercizioAttivo([](const auto& f) -> const auto& { return f.Rara; });
}
bool VerificheEsercizioFrequentiAttive()
{
    return EsercizioAttivo([](const auto& f) -> const auto& { return f.Freq; });
}
bool VerificheEsercizioQuasiPermanentiAttive()
{
    return EsercizioAttivo([](const auto& f) -> const auto& { return f.Perm; });
}
bool VerificheEsercizioAttive(const nubrel::TInputMovra&)
{
    // The answer depends on the check preferences alone; the model passed in is not consulted.
    return VerificheEsercizioCaratteristicheAttive() || VerificheEsercizioFrequentiAttive() ||
           VerificheEsercizioQuasiPermanentiAttive();
}

} // namespace report
