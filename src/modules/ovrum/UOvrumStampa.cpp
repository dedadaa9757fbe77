// Print settings, the report run, the chapter driver, the print helpers
// and the description chapters (title page, object, parties, location,
// typology, boundaries, interferences, geometric description).
#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fmt/format.h>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/Codifica.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace fs = std::filesystem;
namespace v = vantor;

namespace ovrum {

namespace tabella {
// These four arrays are shared scratch space for table printing. Each table overwrites just the
// leading entries it needs, so later entries may still hold values of an earlier table; the column
// count given to Rtf_ApriTabella says how many matter. Being global, they can't serve two tables
// being built at the same time.
std::array<std::string, 22> CelleTabellaGenerale;
std::array<int32_t, 22> LarghezzeColonneGenerale{};
std::array<int32_t, 22> AllineamentiColonneGenerale{};
std::array<bool, 22> ContrassegniColonneGenerale{};
} // namespace tabella

// Builds five name lists in the fixed order concrete, reinforcing steel, structural steel, timber,
// masonry. Flag n - 1 stands for material number n, and a material without a name is left out, so
// a position in a list is not the material number: with flags 1 and 3 set and number 1 unnamed,
// the list holds just the name of number 3.
TElenchiMateriali ElenchiMaterialiUsati(const TOvrum& r, const vantor2::TEditorMaterialiDialog& m)
{
    using vantor2::TTipoMateriale;
    const std::array<std::pair<const std::array<bool, 10>*, TTipoMateriale>, NumElenchiMateriali> fam = {{
        {&r.UsatoCls, TTipoMateriale::Cls},
        {&r.UsatoAccArm, TTipoMateriale::AcciaioArmature},
        {&r.UsatoAccCarp, TTipoMateriale::AcciaioCarpenteria},
        {&r.UsatoLegno, TTipoMateriale::Legno},
        {&r.UsatoMuratura, TTipoMateriale::Muratura},
    }};
    TElenchiMateriali e;
    for (std::size_t k = 0; k < fam.size(); ++k)
        for (int n = 1; n <= 10; ++n)
            if ((*fam[k].first)[static_cast<std::size_t>(n - 1)]) {
                const std::string nome = m.getNomeMateriale(fam[k].second, n);
                if (!nome.empty())
                    e[k].push_back(nome);
            }
    return e;
}

// The context keeps the addresses of r, editori and resp, not copies, so all three must outlive
// it. The material lists and the two colour and pile settings, on the other hand, are fixed here:
// later changes to the record's ticks or text colour don't reach a context already built.
TContestoStampa ContestoStampaRelazione(const TOvrum& r, const TEditoriRelazione& editori, const TRespComp& resp,
                                        const fs::path& cartellaLavoro, int colonnaGeologia)
{
    TContestoStampa c;
    c.r = &r;
    c.editori = &editori;
    c.resp = &resp;
    c.cartellaLavoro = cartellaLavoro;
    c.materiali = ElenchiMaterialiUsati(r, editori.Materiali);
    // A kind not ticked in the materials panel is not described.
    const std::array<bool, NumElenchiMateriali> spuntati{r.CarMat.UsatoCls, r.CarMat.UsatoAccCls, r.CarMat.UsatoAccCarp,
                                                         r.CarMat.UsatoLegno, r.CarMat.UsatoMur};
    // Ticks and lists are paired by position alone, so the order of spuntati must stay that of the
    // families in ElenchiMaterialiUsati. Clearing a list rather than removing it keeps the other
    // four at their index.
    for (std::size_t k = 0; k < spuntati.size(); ++k)
        if (!spuntati[k])
            c.materiali[k].clear();
    c.colonnaGeologia = colonnaGeologia;
    c.coloreTesto = ColoreListaImpostazioni(r.Imp.ColoreTesto);
    // The open project's check preferences, as the plinth check reads them.
    c.TipoPalo = checkdata::PreferenzeVerifiche().Plinti.b[prefs::plinti::Slu_TipoPalo];
    return c;
}

// Meaningful after the run, because ImmagineDaStampare and BitmapDaStampare add to the list while
// chapters print. An empty result means there is nothing to tell the user; otherwise each refused
// picture gets its own line below a singular or plural heading.
std::string MessaggioImmaginiRifiutate(const TContestoStampa& c)
{
    if (c.ImmaginiRifiutate.empty())
        return {};
    std::string m = c.ImmaginiRifiutate.size() == 1 ? "Un'immagine non è stata stampata nella relazione:"
                                                     : std::to_string(c.ImmaginiRifiutate.size()) +
                                                           " immagini non sono state stampate nella relazione:";
    for (const auto& t : c.ImmaginiRifiutate) m += "\n- " + t;
    return m;
}

TRespComp RespCompDefault()
{
    TRespComp r;
    r.Argomento = {"Livelli di sicurezza",
                   "Modello di calcolo",
                   "Vita nominale e classe d'uso",
                   "Situazioni contingenti",
                   "Combinazioni di carico",
                   "Azioni di calcolo",
                   "Prestazioni in esercizio",
                   "Limiti di deformabilità",
                   "Valutazione azione termica",
                   "Modellazione dinamica int. Terreno-Struttura",
                   "Valutazione azioni antropiche",
                   "Piano delle indagini geotecniche",
                   "Termine di vita di servizio costr. esist.",
                   "Verifiche strutturali"};
    // The count and both flag vectors are sized from the topic list, so index k means the same
    // topic in all three. A topic added to the list above needs no other change here; nobody is
    // marked responsible at the start.
    r.NumArg = static_cast<int32_t>(r.Argomento.size());
    r.Committente.assign(r.Argomento.size(), false);
    r.Progettista.assign(r.Argomento.size(), false);
    return r;
}

// ---------------------------------------------------------------------------
// Print settings

const std::array<const char*, 16> NomiColoriImpostazioni = {
    "Nero", "Bordeaux", "Verde", "Verde oliva", "Blu scuro", "Viola", "Verde acqua", "Grigio",
    "Grigio chiaro", "Rosso", "Verde limone", "Giallo", "Blu", "Fucsia", "Azzurro", "Bianco"};

namespace {

// Red goes in the low byte and blue in the high one: Rgb(0, 0, 255) is 16711680, while Rgb(255, 0,
// 0) is 255. The parts are not masked, so each must lie in 0..255 or it would spill into its
// neighbour.
constexpr v::TColor Rgb(int r, int g, int b) { return static_cast<v::TColor>(r | g << 8 | b << 16); }

// The document's colour table (index of StampaColor).
constexpr std::array<v::TColor, 16> ColoriDocumento = {
    Rgb(0, 0, 0),     Rgb(0, 0, 255),   Rgb(0, 255, 255), Rgb(0, 255, 0),     Rgb(255, 0, 255), Rgb(255, 0, 0),
    Rgb(255, 255, 0), Rgb(255, 255, 255), Rgb(0, 0, 128), Rgb(0, 128, 128), Rgb(0, 128, 0),   Rgb(128, 0, 128),
    Rgb(128, 0, 0),   Rgb(128, 128, 0), Rgb(128, 128, 128), Rgb(192, 192, 192)};

} // namespace

// Turns the position stored in the settings into a colour; the table must follow the order of
// NomiColoriImpostazioni. Any index outside 0..15, such as -1 for no selection, gives black.
v::TColor ColoreListaImpostazioni(int indice)
{
    // The standard colours in the order of the list.
    static constexpr std::array<v::TColor, 16> c = {
        Rgb(0, 0, 0),     Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0), Rgb(0, 0, 128),   Rgb(128, 0, 128),
        Rgb(0, 128, 128), Rgb(128, 128, 128), Rgb(192, 192, 192), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(255, 255, 0),
        Rgb(0, 0, 255),   Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};
    return indice >= 0 && indice < 16 ? c[static_cast<std::size_t>(indice)] : c[0];
}

std::string MarcatoreCarattere(int indiceCar)
{
    switch (indiceCar) {
    case 0: return v::Rtf_Fa;
    case 1: return v::Rtf_Fn;
    default: return v::Rtf_Ft;
    }
}

// Keeps what follows the last slash of either kind, so a title ending in a path such as
// "lavori/casa.mvq" gives "casa.mvq", and then passes it to Corta with a limit of 50. A title
// ending in a slash gives an empty text, which substr allows.
std::string IntestazioneDaTitolo(const std::string& titolo)
{
    const auto p = titolo.find_last_of("/\\");
    return Corta(p == std::string::npos ? titolo : titolo.substr(p + 1), 50);
}

// Resets the print settings in place but leaves Imp.Data as it was, so the report date survives a
// return to the defaults. The element ticks come from the imported set only if the report is
// imported and a set was passed; in every other case all elements are ticked.
void ImpostazioniDefault(TOvrum& r, const std::string& titoloApplicazione,
                         const std::array<bool, NumElementiRelazione>* elementiImportati)
{
    auto& i = r.Imp;
    i.Header = true;
    i.IntSup = IntestazioneDaTitolo(titoloApplicazione);
    i.Footer = true;
    i.IntInf = " ";
    i.InsSomm = true;
    i.HeadFoot1pag = false;
    i.MargSup = 2.5f;
    i.MargInf = i.MargSx = i.MargDx = 2.0f;
    // indiceCar and Carattere describe the same choice and must be changed together: the index
    // drives the length limit and the picture's indent, while the marker drives the font of the
    // text.
    i.indiceCar = 2;
    i.Carattere = MarcatoreCarattere(2);
    i.CarCap = 14;
    i.CarPar = 12;
    i.CarText = 10;
    i.ColoreTesto = 0;
    i.PresTB = true;
    // Packed as in Rgb, red in the low byte: red 198, green 211, blue 239.
    // StampaTitoloCapitoloGenerale casts it straight to a colour for the title band.
    i.ColoreRiemp = 0xEFD3C6;
    i.PresIntest = true;
    i.Immagine = "...";
    if (r.Importato && elementiImportati)
        r.Elementi = *elementiImportati;
    else
        r.Elementi.fill(true);
}

void ImpostazioniIniziali(TOvrum& r, const std::string& titoloApplicazione,
                          const std::array<bool, NumElementiRelazione>* elementiImportati)
{
    // Copied before the defaults run, because they overwrite the field with "...". The picture is
    // put back only if a real one was chosen, so an empty name also ends up as "...".
    const std::string immagine = r.Imp.Immagine;
    ImpostazioniDefault(r, titoloApplicazione, elementiImportati);
    if (!immagine.empty() && immagine != "...")
        r.Imp.Immagine = immagine;
}

// Limits are counted in single-byte characters and depend on the font index. CreaRelazione uses
// them to warn and StampaFrontespizioGenerale to cut, so both agree on the limit for a font.
int LimiteOggetto(int indiceCar)
{
    return indiceCar == 0 ? 400 : indiceCar == 1 ? 330 : 517;
}

// Counts after conversion to the single-byte encoding, so an accented letter counts as one, not as
// its two UTF-8 bytes. The last element of Oggetto is left out, as on the title page; writing the
// test as k + 1 < size keeps an empty vector from wrapping below zero.
int LunghezzaOggetto(const TOvrum& r)
{
    int l = 0;
    for (std::size_t k = 0; k + 1 < r.Oggetto.size(); ++k)
        l += static_cast<int>(v::Utf8ToAnsi(r.Oggetto[k]).size());
    return l;
}

// Gives today's local date as a whole day number in which 1/1/1970 is 25569, the scale DataBreve
// reads back. No time of day is included.
double GiornoDiOggi()
{
    const std::time_t t = std::time(nullptr);
    std::tm locale{};
    localtime_r(&t, &locale);
    // Days from 1/1/1970 of the local date (days_from_civil), + 25569.
    const int y0 = locale.tm_year + 1900 - (locale.tm_mon < 2 ? 1 : 0);
    // The year is counted from March, so January and February belong to the year before and the
    // leap day falls last. For 1/1/1970: y0 = 1969, era = 4, yoe = 369, doy = 306, doe = 135080; 4
    // * 146097 + 135080 - 719468 is 0, and adding 25569 gives the result.
    const int m = locale.tm_mon + 1;
    const int era = (y0 >= 0 ? y0 : y0 - 399) / 400;
    const int yoe = y0 - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + locale.tm_mday - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<double>(era * 146097 + doe - 719468 + 25569);
}

// List entries stand for the even sizes from 6 up: entry 0 is 6, entry 3 is 12, entry 6 is 18. The
// entry is not range checked here.
int DimensioneDaVoce(int voce) { return 6 + 2 * voce; }

// Inverse of DimensioneDaVoce over the sizes 6 to 18: 12 gives entry 3. An odd size or one outside
// the range has no entry and gives -1, which callers must be ready for.
int VoceDaDimensione(int dimensione)
{
    return dimensione >= 6 && dimensione <= 18 && dimensione % 2 == 0 ? (dimensione - 6) / 2 : -1;
}

bool ImmagineIntestazioneAmmessa(int larghezza, int altezza)
{
    return larghezza <= LarghezzaMaxIntestazione && altezza <= AltezzaMaxIntestazione;
}

// The smaller of the two ratios is used for both sides, so the proportions hold and neither side
// passes its limit. It enlarges as well as reduces: a picture half the width limit and a quarter
// of the height limit is doubled. Sizes of zero or less return {0, 0} before the divisions.
std::pair<int, int> DimensioniIntestazioneAdattata(int larghezza, int altezza)
{
    if (larghezza <= 0 || altezza <= 0)
        return {0, 0};
    const double k = std::min(static_cast<double>(AltezzaMaxIntestazione) / altezza,
                              static_cast<double>(LarghezzaMaxIntestazione) / larghezza);
    return {static_cast<int>(std::lround(larghezza * k)), static_cast<int>(std::lround(altezza * k))};
}

std::string NomeImmagineIntestazione(const fs::path& cartellaLavoro, const std::string& nome)
{
    std::error_code ec;
    // With the error code overload, a folder that can't be opened yields an empty iteration
    // instead of an exception, and the name comes back unchanged.
    for (const auto& f : fs::directory_iterator(cartellaLavoro, ec))
        if (f.path().extension() == ".bmp" && f.path().filename().string() == nome)
            return nome + ".bmp";
    return nome;
}

// The suffix is appended to the whole name and the data file's own extension stays, so "casa.mvq"
// gives "casa.mvq.Relazione.rtf". The two document kinds have different suffixes and therefore
// don't overwrite each other.
fs::path FileDocumentoRelazione(const fs::path& nomeFileDati, TDocumentoRelazione documento)
{
    fs::path f = nomeFileDati;
    f += documento == TDocumentoRelazione::Materiali ? ".RelMater.rtf" : ".Relazione.rtf";
    return f;
}

// Runs one report from question to closed file: ask about an overlong object text, open the
// document, load the calculation data, print, close, and open the editor if wanted. Refusing the
// question returns before the output file is touched. Exceptions from printing are passed on to
// the caller after the document is closed.
TEsitoRelazione CreaRelazione(TContestoStampa& c, const fs::path& nomeFileRtf, const OrdineCapitoli& ordine,
                              const std::function<bool(const std::string&)>& chiedi, bool apriDocumento,
                              TDocumentoRelazione documento)
{
    const TOvrum& r = *c.r;
    // Without a chiedi callback the question is skipped and the run goes on as if accepted; the
    // title page cuts the text in either case.
    if (LunghezzaOggetto(r) > LimiteOggetto(r.Imp.indiceCar) && chiedi &&
        !chiedi("Il testo del'Oggetto è troppo lungo e verrà troncato! Continuare?"))
        return TEsitoRelazione::Annullata;
    const auto& i = r.Imp;
    if (!v::Rtf_OpenDoc(nomeFileRtf.string(), i.Header ? i.IntSup : std::string(), i.Footer ? i.IntInf : std::string(),
                        i.MargSx, i.MargDx, i.MargSup, i.MargInf, i.HeadFoot1pag, false, 0.0, 0.0, 0, 1,
                        std::string(13, ' '), false, false))
        return TEsitoRelazione::NonAperta;
    // Loaded once per context: data already supplied by the caller or by an earlier run is kept,
    // and without a working folder nothing is loaded. It has to happen before printing, since the
    // chapters receive only the context.
    if (!c.calcolo && !c.cartellaLavoro.empty())
        c.calcolo = LeggiDatiCalcoloGenerale(c.cartellaLavoro / FileCalcoloGenerale);
    try {
        if (documento == TDocumentoRelazione::Materiali)
            StampaRelazioneMateriali(c);
        else
            StampaRelazioneGenerale(c, ordine);
    } catch (...) {
        // The print functions work on one open document held by the library, not on a handle. It
        // must therefore be closed on this path too, or it would still be open when the exception
        // reaches the caller.
        v::Rtf_CloseDoc(false, false, nullptr, true);
        throw;
    }
    v::Rtf_CloseDoc(false, false, nullptr, true);
    // Tested after closing, so a stopped run still leaves a properly closed file holding whatever
    // was printed; it is reported as interrupted and not opened in the editor.
    if (c.Interrompi())
        return TEsitoRelazione::Interrotta;
    if (apriDocumento)
        v::EsegueEditor(nomeFileRtf, false);
    return TEsitoRelazione::Creata;
}

// ---------------------------------------------------------------------------
// Print helpers

std::string PrefissoFontGenerale(const TOvrum& r)
{
    // Compares the stored marker with three known ones. Anything else, an empty setting included,
    // yields an empty prefix, and text built with it then carries no font marker of its own.
    const std::string& m = r.Imp.Carattere;
    if (m == v::Rtf_Fa) return v::Rtf_Fa;
    if (m == v::Rtf_Fc) return v::Rtf_Fc;
    if (m == v::Rtf_Ft) return v::Rtf_Ft;
    return {};
}

void ImpostaCarattereTestoGenerale(const TOvrum& r) { v::StampaCharSize = r.Imp.CarText; }
void ImpostaCarattereParagrafoGenerale(const TOvrum& r) { v::StampaCharSize = r.Imp.CarPar; }

// Finds the position of a colour in ColoriDocumento, whose order is not that of the settings list:
// red is entry 9 in the list but index 5 here. Only an exact match counts; any other colour prints
// as black, index 0.
int IndiceColoreTestoGenerale(v::TColor colore)
{
    for (std::size_t k = 0; k < ColoriDocumento.size(); ++k)
        if (ColoriDocumento[k] == colore)
            return static_cast<int>(k);
    return 0;
}

// Prints a numbered chapter heading and moves the chapter counter on. Titles are expected with a
// leading space: index "3" and " Oggetto" become "3. Oggetto.". On return size, colour and bold
// are set to the body text values, not to what was in force before the call.
void StampaTitoloCapitoloGenerale(const TContestoStampa& c, const std::string& titolo)
{
    const TOvrum& r = *c.r;
    v::StampaCharSize = r.Imp.CarCap;
    v::StampaColor = IndiceColoreTestoGenerale(c.coloreTesto);
    v::StampaBold = true;
    // The title band is the title paragraph's own shading and frame: a
    // filled shape drawn there lay over the title in the word processors.
    const bool fascia = r.Imp.PresTB;
    const v::TColor sfondo = fascia ? static_cast<v::TColor>(r.Imp.ColoreRiemp) : v::clNone;
    // The chapter's number goes before the title's leading space, so the
    // table of contents lists every chapter with its number.
    v::IncrementaParagrafo(1);
    v::StampaVoceToc = true;
    // A title stays on the page of what it heads.
    v::StampaTieniConSeguente = true;
    v::StampaGenCr(PrefissoFontGenerale(r) + v::GeneraIndiceParagrafo() + "." + titolo + ".", sfondo, fascia ? 1 : 0,
                   fascia, fascia, fascia, fascia);
    // Both flags are library-wide and would stay set for everything printed next: body text would
    // be listed in the table of contents and tied to the paragraph after it. They are lowered as
    // soon as the heading is out.
    v::StampaTieniConSeguente = false;
    v::StampaVoceToc = false;
    v::StampaCharSize = r.Imp.CarText;
    v::StampaColor = 0;
    v::StampaBold = false;
}

// Sub-heading below the current chapter. It advances the second-level counter without printing the
// number, enters the title in the table of contents and ends with an empty line already in body
// size. Bold is not touched here.
void StampaTitoloParagrafoGenerale(const TContestoStampa& c, const std::string& titolo)
{
    const TOvrum& r = *c.r;
    v::StampaCharSize = r.Imp.CarPar;
    v::IncrementaParagrafo(2);
    v::StampaVoceToc = true;
    v::StampaTieniConSeguente = true;
    v::StampaGenCr(PrefissoFontGenerale(r) + titolo);
    v::StampaTieniConSeguente = false;
    v::StampaVoceToc = false;
    v::StampaCharSize = r.Imp.CarText;
    v::StampaCr3("");
}

namespace {

// Picks the text box routine by font marker, since each font has its own. Size, bold, underline
// and alignment are not parameters but come from the Stampa globals, so callers set them before
// each box. An unmatched prefix, the empty one included, draws nothing.
void BoxTesto(const std::string& prefisso, float x1, float y1, float x2, float y2, const std::string& testo)
{
    if (prefisso == v::Rtf_Fa)
        v::Rtf_Dis_TextBoxA(x1, y1, x2, y2, testo, false, 0, v::clBlack, v::clWhite, 0, 1);
    else if (prefisso == v::Rtf_Fc)
        v::Rtf_Dis_TextBox_CN(x1, y1, x2, y2, testo, false, 0, v::clBlack, v::clWhite, 0, 1);
    else if (prefisso == v::Rtf_Ft)
        v::Rtf_Dis_TextBox(x1, y1, x2, y2, testo, false, 0, v::clBlack, v::clWhite, 0, 1);
}

} // namespace

std::string NomeFontTabella(const std::string& prefisso)
{
    if (prefisso == v::Rtf_Fa) return "Arial";
    if (prefisso == v::Rtf_Fc) return "Courier New";
    if (prefisso == v::Rtf_Ft) return "Times New Roman";
    return {};
}

// Prints the contents page if it is enabled. It runs after the chapters, whose titles are flagged
// as contents entries while they print.
void StampaSommarioGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    if (!r.Imp.InsSomm)
        return;
    v::StampaBold = true;
    v::StampaCharSize = 14;
    v::StampaAlign = 2;
    const std::string& f = r.Imp.Carattere;
    if (f == v::Rtf_Fa)
        v::Rtf_Dis_TextBoxA(6.5f, 0, 10.5f, 0.75f, "SOMMARIO", false, 0, v::clBlack, Rgb(192, 192, 192), 0, 1);
    else if (f == v::Rtf_Fn)
        v::Rtf_Dis_TextBox_CN(6.5f, 0, 10.5f, 0.75f, "SOMMARIO", false, 0, v::clBlack, Rgb(192, 192, 192), 0, 1);
    else if (f == v::Rtf_Ft)
        v::Rtf_Dis_TextBox(6.5f, 0, 10.5f, 0.75f, "SOMMARIO", false, 0, v::clBlack, Rgb(192, 192, 192), 0, 1);
    // Drawn without a fill colour so that the frame goes over the heading box and leaves its text
    // visible. The empty lines that follow leave room for the box before the contents list starts.
    v::Rtf_Dis_Rettangolo(6.5f, 0, 10.5f, 0.75f, 0.05f, v::clBlack, v::clNone, 0, 0);
    v::StampaAlign = 0;
    v::StampaCharSize = 10;
    v::StampaBold = false;
    for (int k = 0; k < 3; ++k)
        v::StampaCr3("");
    v::Rtf_InserisciSommarioTOC();
    v::StampaCr3("");
    v::StampaCr3("");
}

// Overwrites all four results: the life-safety state is always on and the collapse state always
// off. Damage is on by request or for class index 3 or 4, operability for those classes alone.
// With class index 2 and flagSLD set, slv and sld are true, slc and slo false.
void StatiLimiteSismiciVerificati(const TOvrum& r, bool flagSLD, bool& slv, bool& slc, bool& sld, bool& slo)
{
    slv = true;
    slc = false;
    const bool alta = r.indiceClasse == 3 || r.indiceClasse == 4;
    sld = flagSLD || alta;
    slo = alta;
}

// Flags e hold three combinations for each of three groups, at 3 * g + k. Values are laid out
// differently because the stress group has two columns: 0-2 concrete, 3-5 steel, 6-8 deflection,
// 9-11 crack width. Keep both layouts in step with the callers that fill them.
void StampaTabellaSLEGenerale(const TContestoStampa& c, const std::array<bool, 9>& e,
                              const std::array<std::string, 12>& val)
{
    using namespace tabella;
    const std::string font = NomeFontTabella(PrefissoFontGenerale(*c.r));
    static const char* const comb[3] = {"Caratteristica", "Frequente", "Quasi permanente"};
    struct TGruppo {
        const char* didascalia;
        std::vector<std::pair<const char*, int>> colonne;
    };
    const TGruppo gruppi[3] = {
        {"TENSIONI DI ESERCIZIO", {{"Combinazione", 2000}, {"fck", 1000}, {"fyk", 1000}}},
        {"DEFORMABILITA'", {{"Combinazione", 2000}, {"Freccia max (f/l)", 2000}}},
        {"FESSURAZIONE", {{"Combinazione", 2000}, {"Ampiezza massima della fessura [mm]", 2000}}},
    };
    for (int g = 0; g < 3; ++g) {
        const std::size_t b = static_cast<std::size_t>(3 * g);
        // A group with no ticked combination is skipped whole, so no caption or header is left
        // standing over an empty table.
        if (!e[b] && !e[b + 1] && !e[b + 2])
            continue;
        // The caption is a one-column table of its own above the data table. Its width of 4000
        // equals the sum of the columns in each group (2000 + 1000 + 1000, or 2000 + 2000), which
        // lines up the edges; change them together.
        LarghezzeColonneGenerale[0] = 4000;
        AllineamentiColonneGenerale[0] = 1;
        ContrassegniColonneGenerale[0] = true;
        CelleTabellaGenerale[0] = gruppi[g].didascalia;
        v::Rtf_ApriTabella(true, 1, 1, LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale, font, v::clNone, false, false);
        v::Rtf_RigaTabellaGen(CelleTabellaGenerale, true, v::clNone, false, false);
        v::Rtf_ChiudiTabella();
        const int n = static_cast<int>(gruppi[g].colonne.size());
        // Entry 0 is rewritten as well, because the caption left it 4000 wide and marked true.
        for (int k = 0; k < n; ++k) {
            CelleTabellaGenerale[static_cast<std::size_t>(k)] = gruppi[g].colonne[static_cast<std::size_t>(k)].first;
            LarghezzeColonneGenerale[static_cast<std::size_t>(k)] = gruppi[g].colonne[static_cast<std::size_t>(k)].second;
            AllineamentiColonneGenerale[static_cast<std::size_t>(k)] = 1;
            ContrassegniColonneGenerale[static_cast<std::size_t>(k)] = false;
        }
        v::Rtf_ApriTabella(true, 1, n, LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale, font, v::clNone, false, false);
        v::Rtf_RigaTabellaGen(CelleTabellaGenerale, true, v::clNone, false, false);
        for (int k = 0; k < 3; ++k) {
            if (!e[b + static_cast<std::size_t>(k)])
                continue;
            CelleTabellaGenerale[0] = comb[k];
            if (g == 0) {
                CelleTabellaGenerale[1] = val[static_cast<std::size_t>(k)];
                CelleTabellaGenerale[2] = val[static_cast<std::size_t>(3 + k)];
            } else {
                // The offset steps over the extra steel column of group 0: the frequent crack
                // width has g = 2 and k = 1, so its flag is e[7] and its value val[3 + 6 + 1] =
                // val[10].
                CelleTabellaGenerale[1] = val[static_cast<std::size_t>(3 + 3 * g + k)];
            }
            v::Rtf_RigaTabellaGen(CelleTabellaGenerale, false, v::clNone, false, false);
        }
        v::Rtf_ChiudiTabella();
    }
}

std::string FormatoF(double x, int decimali)
{
    // fmt ignores the locale: the decimal separator is always ".".
    std::string s = fmt::format("{:.{}f}", x, decimali);
    // Rounding can leave a minus sign on a zero: -0.004 with two decimals prints as "-0.00" and
    // becomes "0.00". The inner test looks for a digit other than zero, so "-0.05" keeps its sign.
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        if (s.find_first_not_of("-0.") == std::string::npos)
            s.erase(0, 1);
    }
    return s;
}

// Pads the exponent to at least three digits: 0.00001 formats as "1.0E-05", is split into "1.0E",
// "-" and "05", and returns "1.0E-005". Infinity and NaN contain no E and are returned as
// formatted.
std::string FormatoE(double x)
{
    std::string s = fmt::format("{:.1E}", x);  // 1.0E-05
    const auto e = s.find('E');
    if (e == std::string::npos || e + 2 > s.size())
        return s;
    const std::string segno = s.substr(e + 1, 1);
    std::string cifre = s.substr(e + 2);
    while (cifre.size() < 3)
        cifre.insert(cifre.begin(), '0');
    return s.substr(0, e + 1) + segno + cifre;
}

// ---------------------------------------------------------------------------
// The driver

namespace {

// A picture field means "none" both when empty and when it holds the "..." placeholder. Counting
// and printing share this test, so they agree on which pictures are expected.
bool ConImmagine(const std::string& nome) { return !nome.empty() && nome != "..."; }

// Holds only for an imported report: extArch alone is not enough. The driver uses it where a
// report written by hand must get the normal chapter.
bool Da(const TOvrum& r, const char* ext) { return r.Importato && r.extArch == ext; }

// Rejects a count read from the record before it becomes a loop bound over the stored views. Zero
// and MaxViste itself are accepted; a value outside them raises an exception naming the field.
void ControllaConteggio(int n, const char* nome)
{
    if (n < 0 || n > TDescrGeom::MaxViste)
        throw v::ERangeError(std::string(nome) + ": " + std::to_string(n));
}

} // namespace

// An unset picture gives nothing and no message, while a name that FileDiLavoro doesn't resolve
// also adds a line to ImmaginiRifiutate for the final notice. That list is written through a const
// context, so even the chapters that take it as const change it.
std::optional<fs::path> ImmagineDaStampare(const TContestoStampa& c, const std::string& nome,
                                           const std::string& didascalia)
{
    if (!ConImmagine(nome))
        return std::nullopt;
    auto f = FileDiLavoro(c.cartellaLavoro, nome);
    if (!f)
        c.ImmaginiRifiutate.push_back("Immagine di \"" + didascalia + "\" non stampata: \"" + nome +
                                      "\" non è un file della cartella di lavoro della relazione.");
    return f;
}

// On a file that can't be read, a note is printed where the picture would have been and the reason
// goes to the refusal list, so one bad picture doesn't end the report. Only EMovra is caught;
// other exceptions travel up to CreaRelazione, which closes the document.
std::optional<v::TBitmap> BitmapDaStampare(const TContestoStampa& c, const std::string& nome,
                                           const std::string& didascalia)
{
    const auto file = ImmagineDaStampare(c, nome, didascalia);
    if (!file)
        return std::nullopt;
    try {
        return report::CaricaBmp(*file);
    } catch (const v::EMovra& e) {
        v::StampaCr3("[Immagine non disponibile: " + e.Messaggio() + "]");
        c.ImmaginiRifiutate.push_back("Immagine di \"" + didascalia + "\" non stampata: " + e.Messaggio() + ".");
        return std::nullopt;
    }
}

// Gives the progress bar's maximum: a base of two plus one for each picture that has a name. Names
// are counted, not files, so a picture refused later is still included although it never advances
// the bar. StampaRelazioneGenerale calls it before printing, so a bad view count stops the run
// before the first page.
int ContaImmaginiRelazione(const TOvrum& r)
{
    const auto& d = r.DescrGeom;
    ControllaConteggio(d.NumeroLiv, "NumeroLiv");
    ControllaConteggio(d.NumeroSez, "NumeroSez");
    ControllaConteggio(d.NumeroAss, "NumeroAss");
    ControllaConteggio(d.NumeroAltro, "NumeroAltro");
    int n = 2;
    for (int k = 0; k < d.NumeroLiv; ++k) n += ConImmagine(d.Liv[static_cast<std::size_t>(k)].Immagine);
    for (const auto& p : d.Prosp) n += ConImmagine(p.Immagine);
    for (int k = 0; k < d.NumeroSez; ++k) n += ConImmagine(d.Sez[static_cast<std::size_t>(k)].Immagine);
    for (int k = 0; k < d.NumeroAss; ++k) n += ConImmagine(d.Ass[static_cast<std::size_t>(k)].Immagine);
    for (int k = 0; k < d.NumeroAltro; ++k) n += ConImmagine(d.Altro[static_cast<std::size_t>(k)].Immagine);
    const auto& a = r.Azioni;
    for (const auto* s : {&a.CarNeve.Immagine_1, &a.CarNeve.Immagine_2, &a.AzVento.Immagine_1, &a.AzVento.Immagine_2,
                          &a.AzTerm.Immagine_1, &a.AzTerm.Immagine_2})
        n += ConImmagine(*s);
    return n;
}

// Maps a chapter code to its printer. Some codes are parts of one chapter: 5 prints the geometric
// description's title alone and 6, 7 and 8 its content, so their order in the list matters. An
// unlisted code prints nothing and raises no error.
void StampaCapitoloGenerale(TContestoStampa& c, int codice)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    // Asks for a second pass of the check lists for the damage limit state. Both the option and
    // class index 3 or higher are needed, and only the codes 20, 27, 29, 34 and 37 use it.
    const bool sld = r.SLD.EseguiVerResistenza && r.indiceClasse >= 3;
    switch (codice) {
    case 1: StampaCapOggetto(c); break;
    case 2: StampaCapSoggetti(c); break;
    case 3: StampaCapLocalizzazione(c); break;
    case 4: StampaCapTipologia(c); break;
    case 5: StampaTitoloCapitoloGenerale(c, " Descrizione geometrica"); break;
    case 6:
        // An imported frame archive of this kind gets two empty lines instead of the dimensions
        // and levels; the title printed by code 5 stays.
        if (Da(r, "kdq")) {
            v::StampaGenCr(pre);
            v::StampaGenCr(pre);
        } else {
            StampaCapDimensioniLivelli(c);
        }
        break;
    case 7: StampaCapProspetti(c); break;
    case 8: StampaCapSezioniAssonometrie(c); break;
    case 9: StampaCapConfini(c); break;
    case 10: StampaCapInterferenze(c); break;
    case 11:
        if (Da(r, "kdq"))
            v::Stampa("");
        else
            StampaCapGeologiaGenerale(c);
        break;
    case 12: StampaNormativeRiferimento(c); break;
    case 13:
        if (r.extArch != "kdq")
            StampaDescrizioneModelloStrutturale(c);
        break;
    case 14: StampaCapMaterialiGenerale(c); break;
    case 15: StampaCapVitaNominale(c); break;
    case 16: StampaCapClasseUsoDuttilita(c); break;
    case 17: StampaCapAzioni(c); break;
    case 18:
        if (Da(r, "kdq"))
            v::Stampa("");
        else
            StampaCapStatiLimite(c);
        break;
    case 20: case 27: case 29: case 34: case 37:
        StampaListaVerifiche(c, codice);
        if (sld)
            StampaListaVerifiche(c, codice, true);
        break;
    case 21: case 23: case 25: case 31: case 32: case 35: case 38:
        StampaListaVerifiche(c, codice);
        break;
    case 39: StampaVerificheGeotecniche(c); break;
    case 40: StampaCapStatoLimiteDanno(c); break;
    case 41: StampaCapTipoAnalisiGenerale(c); break;
    case 42: StampaTeoriaVerificheGenerale(c); break;
    case 43:
        if (!Da(r, "kdq"))
            StampaCapCombinazioniAdottateGenerale(c);
        else if (c.archivio != nullptr)
            StampaCapCombinazioniKalderGenerale(c, *c.archivio);
        else {
            // The record holds no combinations of that archive: said, never
            // an empty chapter.
            StampaTitoloCapitoloGenerale(c, " Combinazioni di carico adottate");
            v::StampaGenCr(pre);
            v::StampaGenCr(pre + "Le combinazioni di carico non sono descritte: l'archivio del programma di calcolo del "
                                 "telaio da cui la relazione è stata importata non è disponibile.");
        }
        break;
    case 44: StampaCapCodiciCalcolo(c); break;
    case 45: StampaCapResponsabilita(c); break;
    case 46:
        // Only this program's archives carry the check run's validation.
        if (Da(r, "mvq") && (r.SL.datiValid_Trave.Eseguita || r.SL.datiValid_Pilastro.Eseguita))
            StampaGiudizioAccettabilita(c, r.Sogg.Qual_Calc, r.Sogg.Calcolatore, r.InfoCodCalc.Vers,
                                        r.SL.datiValid_Trave.Eseguita, r.SL.datiValid_Pilastro.Eseguita);
        break;
    case 47:
        // Whether the frame program's archive has timber decides its
        // summary's timber group.
        if (r.extArch == "kdq" && c.archivio != nullptr)
            RilevaLegnoKalderGenerale(c, *c.archivio);
        // Must follow the timber detection above, which receives the context that the summary then
        // works from.
        StampaRiassuntoRisultati(c);
        break;
    case 48: StampaCapAllegatiGenerale(c); break;
    default:
        // Groups write nothing.
        break;
    }
}

// Prints title page, chapters in the order given, then the contents page. A stop request is tested
// here just once, after the title page; from then on the loop keeps going and the geometric views
// test it themselves, leaving out their pictures.
void StampaRelazioneGenerale(TContestoStampa& c, const OrdineCapitoli& ordine)
{
    const TOvrum& r = *c.r;
    if (c.massimoBarra) c.massimoBarra(0);
    const int immagini = ContaImmaginiRelazione(r);
    if (c.massimoBarra) c.massimoBarra(immagini);
    ImpostaCarattereTestoGenerale(r);
    if (r.Imp.PresIntest)
        StampaFrontespizioGenerale(c, true);
    if (c.Interrompi())
        return;
    // A code of 0 is an unused slot in the order and is skipped.
    for (int32_t codice : ordine.Codici)
        if (codice != 0)
            StampaCapitoloGenerale(c, codice);
    StampaSommarioGenerale(c);
}

// ---------------------------------------------------------------------------
// Title page

namespace {

} // namespace

// Inverse of GiornoDiOggi, giving dd/mm/yyyy; a time of day in the fraction is dropped by floor.
// The negated test also catches NaN, which a plain "less than 1" would let through.
std::string DataBreve(double giorni)
{
    // A report whose settings never held a date (day 0 is 30/12/1899) gets
    // the blank the engineer fills by hand, never a date a century off.
    if (!(giorni >= 1))
        return {};
    long z = static_cast<long>(std::floor(giorni)) - 25569 + 719468;  // days from 0000-03-01
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are counted from March, so mp 0 is March and mp 10 is January, and the year goes up
    // by one for January and February. For 25569: z = 719468, yoe = 369, doy = 306, mp = 10, hence
    // day 1, month 1 and year 369 + 1600 + 1 = 1970.
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long y = yoe + era * 400 + (m <= 2);
    return fmt::format("{:02d}/{:02d}/{:04d}", d, m, y);
}

namespace {

void Rettangolo(float x1, float y1, float x2, float y2)
{
    v::Rtf_Dis_Rettangolo(x1, y1, x2, y2, 0.05f, v::clBlack, v::clWhite, 0, 1);
}

} // namespace

// Lays out the whole first page at fixed coordinates; frames, rules and text boxes share them, so
// moving one row means moving all its parts. Each frame is drawn before the text that belongs in
// it, because it has a white fill. The flag changes only the heading and the decree reference.
void StampaFrontespizioGenerale(const TContestoStampa& c, bool relazioneGenerale)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    Rettangolo(-1, -1.5f, 18.4f, 24.5f);
    Rettangolo(-0.6f, -1.1f, 18, 24.1f);
    v::Rtf_Dis_Linea(3, -1.1f, 3, 24.1f, 0.05f, v::clBlack, 0);
    v::StampaAlign = 2;
    v::StampaCharSize = 24;
    v::StampaBold = true;
    Rettangolo(2, 0.5f, 18, 3.5f);
    BoxTesto(pre, 2.2f, 0.7f, 17.8f, 2, "Comune di " + r.Loc.Comune);
    v::StampaCharSize = 16;
    BoxTesto(pre, 2.2f, 2, 17.8f, 3.3f, "Provincia di " + r.Loc.Provincia);
    Rettangolo(3, 3.5f, 18, 6.5f);
    v::StampaCharSize = 22;
    BoxTesto(pre, 3.2f, 3.7f, 17.8f, 5, relazioneGenerale ? "RELAZIONE GENERALE" : "RELAZIONE SUI MATERIALI");
    v::StampaCharSize = 10;
    // For a code other than the two named decrees the date stays empty and the sentence prints
    // without one.
    const std::string data = r.normativa == v::TNormativa::DM2018 ? "17/01/2018"
                             : r.normativa == v::TNormativa::DM2008 ? "14/01/2008" : "";
    BoxTesto(pre, 3.2f, 5, 17.8f, 6.3f,
             std::string(relazioneGenerale ? "Conforme al paragrafo 10.2 del D.M. " : "Conforme al capitolo 11 del D.M. ") +
                 data + " \"Norme Tecniche per le Costruzioni\"");
    Rettangolo(2, 6.5f, 18, 9.5f);
    v::StampaCharSize = 12;
    v::StampaAlign = 3;
    v::StampaUnderline = true;
    BoxTesto(pre, 2.2f, 6.6f, 17.8f, 7.3f, "Oggetto:");
    v::StampaUnderline = false;
    v::StampaBold = false;
    v::StampaCharSize = 11;
    std::string oggetto;
    for (std::size_t k = 0; k + 1 < r.Oggetto.size(); ++k)
        oggetto += r.Oggetto[k] + " ";
    // Cut in the single-byte encoding, where one byte is one character, and then converted back.
    // Cutting the UTF-8 text directly would count accented letters twice and could split one in
    // the middle.
    const std::string ansi = v::Utf8ToAnsi(oggetto);
    const std::size_t lim = static_cast<std::size_t>(LimiteOggetto(r.Imp.indiceCar));
    if (ansi.size() > lim)
        oggetto = v::AnsiToUtf8(ansi.substr(0, lim));
    BoxTesto(pre, 2.2f, 7.2f, 17.8f, 9.4f, oggetto);
    // Room for "Committente:" and "Data:" in the font chosen, bold at 12 pt;
    // the values are right-aligned in what is left of the 10 cm row.
    const float X = pre == v::Rtf_Fa ? 5.5f : pre == v::Rtf_Fc ? 5.8f : 5.3f;
    const float Y = pre == v::Rtf_Fc ? 3.9f : 3.6f;
    Rettangolo(2, 10.2f, 12, 11);
    v::StampaCharSize = 12;
    v::StampaBold = true;
    v::StampaUnderline = true;
    BoxTesto(pre, 2.2f, 10.4f, X, 10.9f, "Committente:");
    v::StampaUnderline = false;
    v::StampaBold = false;
    v::StampaCharSize = 10;
    v::StampaAlign = 1;
    BoxTesto(pre, X, 10.46f, 11.8f, 10.86f, r.Sogg.Committente);
    Rettangolo(2, 11, 12, 11.8f);
    v::StampaAlign = 3;
    v::StampaCharSize = 12;
    v::StampaBold = true;
    v::StampaUnderline = true;
    BoxTesto(pre, 2.2f, 11.2f, Y, 11.7f, "Data:");
    v::StampaUnderline = false;
    v::StampaBold = false;
    v::StampaCharSize = 10;
    v::StampaAlign = 1;
    BoxTesto(pre, Y, 11.26f, 11.8f, 11.66f, DataBreve(r.Imp.Data));
    Rettangolo(3, 11.8f, 12, 20);
    v::StampaAlign = 2;
    v::StampaBold = true;
    v::StampaUnderline = true;
    BoxTesto(pre, 12.2f, 15, 17.8f, 15.5f, "Il Committente");
    v::StampaBold = false;
    v::StampaUnderline = false;
    BoxTesto(pre, 12.2f, 15.5f, 17.8f, 17.5f, "(" + r.Sogg.Committente + ")");
    v::StampaBold = true;
    v::StampaUnderline = true;
    BoxTesto(pre, 3.1f, 21, 8.03f, 21.5f, "Il Progettista");
    BoxTesto(pre, 8.03f, 21, 12.96f, 21.5f, "Il Progettista Strutturale");
    BoxTesto(pre, 12.96f, 21, 17.89f, 21.5f, "Il Direttore dei lavori");
    v::StampaBold = false;
    v::StampaUnderline = false;
    const auto& s = r.Sogg;
    BoxTesto(pre, 3.1f, 21.5f, 8.03f, 23.5f, "(" + s.Qual_Prog + " " + s.Progettista + ")");
    BoxTesto(pre, 8.03f, 21.5f, 12.96f, 23.5f, "(" + s.Qual_Calc + " " + s.Calcolatore + ")");
    BoxTesto(pre, 12.96f, 21.5f, 17.89f, 23.5f, "(" + s.Qual_Dir + " " + s.Direttore + ")");
    // The empty lines bring the text position down to the picture's place on the page. They depend
    // on the file being found, not on it loading, so the note for an unreadable picture also
    // appears at that height.
    if (FileDiLavoro(c.cartellaLavoro, r.Imp.Immagine)) {
        for (int k = 0; k < 30; ++k)
            v::StampaCr("");
    }
    if (const auto immagine = BitmapDaStampare(c, r.Imp.Immagine, "Frontespizio")) {
        const v::TBitmap& sorgente = *immagine;
        // The picture in its frame of 326 x 290, centred the short way.
        v::TBitmap dest(326, 290);
        const int w = sorgente.Width(), h = sorgente.Height();
        int x0, y0, x1, y1;
        // The longer side is given the full frame and the shorter one keeps its own pixel count,
        // centred: 400 x 200 fills x from 0 to 326 and y from 45 to 245. A square picture keeps
        // both sizes and is centred both ways.
        if (w > h) {
            x0 = 0; y0 = (290 - h) / 2; x1 = 326; y1 = y0 + h;
        } else if (h > w) {
            x0 = (326 - w) / 2; y0 = 0; x1 = x0 + w; y1 = 290;
        } else {
            x0 = (326 - w) / 2; y0 = (290 - h) / 2; x1 = x0 + w; y1 = y0 + h;
        }
        // A source larger than the frame gives limits outside it: 400 x 400 starts at x0 = -37 and
        // ends at 363, and is brought back to 0..326. This keeps SetPixel inside the bitmap; the
        // whole source is then squeezed into the area, not cropped.
        x0 = std::clamp(x0, 0, 326); x1 = std::clamp(x1, 0, 326);
        y0 = std::clamp(y0, 0, 290); y1 = std::clamp(y1, 0, 290);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Takes the nearest source pixel by integer scaling: with 400 source columns over
                // 326, x = 325 reads column 398. The lower and upper guards keep the divisor above
                // zero and the index within the source.
                const int sx = std::min(w - 1, (x - x0) * w / std::max(1, x1 - x0));
                const int sy = std::min(h - 1, (y - y0) * h / std::max(1, y1 - y0));
                dest.SetPixel(x, y, sorgente.Pixel(sx, sy));
            }
        // Leading spaces indent the picture on its line. Their number varies with the font because
        // a space has a different width in each.
        const int spazi = r.Imp.indiceCar == 0 ? 32 : r.Imp.indiceCar == 1 ? 15 : 36;
        v::StampaGen(pre + std::string(static_cast<std::size_t>(spazi), ' '));
        c.Avanzamento("Creazione immagine intestazione");
        v::Rtf_StampaImmagine(dest, 0, 0, 0, false, 0, 0, v::clNone, 0, false, false, false, false, 100);
        c.Avanza();
    }
    v::StampaSaltoPagina();
    v::StampaInitVar(0);
}

// ---------------------------------------------------------------------------
// Project description

namespace {


// Runs all rows together as one paragraph, separated by spaces; the closing call ends it. Row
// breaks in the stored text are thus not kept.
void Descrizione(const std::string& pre, const std::vector<std::string>& righe)
{
    for (const auto& s : righe)
        v::StampaGen(pre + s + " ");
    v::StampaGenCr(pre);
}

// One row alone counts as no text: two are needed. Chapters and views that may be left out use
// this same test, so it decides what appears in the report.
bool HaTesto(const std::vector<std::string>& righe) { return righe.size() >= 2; }

// The tab count is chosen by the caller for each label and font, so that the colons line up. It
// must not be negative: the cast would turn it into an enormous string length.
void Riga(const std::string& pre, const std::string& etichetta, int tab, const std::string& valore)
{
    v::StampaGenCr(pre + etichetta + std::string(static_cast<std::size_t>(tab), '\t') + ": " + valore);
}

} // namespace

// Standard opening of a descriptive chapter. It leaves alignment 3 in force for the body, and the
// callers rely on that instead of setting it again.
void InizioCapitoloGenerale(const TContestoStampa& c, const std::string& titolo)
{
    const std::string pre = PrefissoFontGenerale(*c.r);
    StampaTitoloCapitoloGenerale(c, titolo);
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
    v::StampaAlign = 3;
}

void StampaCapOggetto(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    // Leaving before the title also leaves the chapter counter alone, so the following chapters
    // close up without a gap in the numbering.
    if (!HaTesto(r.Oggetto))
        return;
    const std::string pre = PrefissoFontGenerale(r);
    InizioCapitoloGenerale(c, " Oggetto");
    Descrizione(pre, r.Oggetto);
    RigaVuotaGenerale(pre);
}

void StampaCapSoggetti(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    InizioCapitoloGenerale(c, " Soggetti interessati");
    v::StampaGenCr(pre + "In riferimento ai relativi nominativi, si farà riferimento alla terminologia di seguito usata:");
    RigaVuotaGenerale(pre);
    const auto& s = r.Sogg;
    const int tabNome = pre == v::Rtf_Fa || pre == v::Rtf_Fc ? 1 : 2;
    struct TBlocco {
        const char* titolo;
        // The name is held by value because it may be joined from a qualification and a name,
        // while the other fields just point into r.Sogg, which outlives the table.
        std::string nome;
        const std::string *ind, *citta, *prov, *tel;
    };
    const TBlocco blocchi[4] = {
        {"- Committente -", s.Committente, &s.Ind_Comm, &s.Citta_Comm, &s.Prov_Comm, &s.Tel_Comm},
        {"- Progettista -", s.Qual_Prog + " " + s.Progettista, &s.Ind_Prog, &s.Citta_Prog, &s.Prov_Prog, &s.Tel_Prog},
        {"- Progettista Strutturale -", s.Qual_Calc + " " + s.Calcolatore, &s.Ind_Calc, &s.Citta_Calc, &s.Prov_Calc,
         &s.Tel_Calc},
        {"- Direttore dei lavori -", s.Qual_Dir + " " + s.Direttore, &s.Ind_Dir, &s.Citta_Dir, &s.Prov_Dir, &s.Tel_Dir},
    };
    for (const auto& b : blocchi) {
        StampaTitoloParagrafoGenerale(c, pre + b.titolo);
        Riga(pre, "Nome e cognome", tabNome, b.nome);
        Riga(pre, "Indirizzo", 2, *b.ind);
        Riga(pre, "Città", 3, *b.citta);
        Riga(pre, "Provincia", 2, *b.prov);
        Riga(pre, "Telefono", 2, *b.tel);
        RigaVuotaGenerale(pre);
    }
    RigaVuotaGenerale(pre);
}

void StampaCapLocalizzazione(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    const int f = pre == v::Rtf_Fa ? 0 : pre == v::Rtf_Fc ? 1 : 2;
    // Tabs for each label, one row per label and one column per font marker: Rtf_Fa, Rtf_Fc, then
    // anything else. "Comune" takes 1, 2 and 2. A changed label text may need new counts in its
    // row.
    static constexpr int tab[6][3] = {{1, 2, 2}, {1, 2, 1}, {1, 2, 1}, {1, 1, 1}, {1, 2, 1}, {2, 3, 2}};
    InizioCapitoloGenerale(c, " Localizzazione");
    const auto& l = r.Loc;
    Riga(pre, "Comune", tab[0][f], l.Comune);
    Riga(pre, "Provincia", tab[1][f], l.Provincia);
    Riga(pre, "Indirizzo", tab[2][f], l.Indirizzo);
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
    StampaTitoloParagrafoGenerale(c, pre + "- Dati Catastali -");
    Riga(pre, "Foglio di mappa", tab[3][f], l.Foglio);
    Riga(pre, "Particella", tab[4][f], l.Particella);
    Riga(pre, "Sub.", tab[5][f], l.Sub);
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
}

void StampaCapTipologia(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    InizioCapitoloGenerale(c, " Tipologia della costruzione");
    v::StampaGenCr(pre + "La costruzione oggetto della relazione rientra nella tipologia definita come:");
    RigaVuotaGenerale(pre);
    const auto& t = r.TipoCostr;
    Riga(pre, "Tipologia Struttura", 1, t.TipoStrutt);
    const int k = t.indTipoStrutt;
    // A hand-written report prints all three lines. An imported one prints those that apply to its
    // structure index: 0 gives all three, 1 and 3 the first two, 2 the structural type alone, 4
    // and above none. A "kdq" import stops at the structure type above.
    if (!r.Importato) {
        Riga(pre, "Tipologia Edificio", 1, t.TipoEdificio);
        Riga(pre, "Tipologia Strutturale", 1, t.TipoStrutturale);
        Riga(pre, "Modalità di Collasso", 1, t.ModCollasso);
    } else if (r.extArch != "kdq") {
        if (k == 0 || k == 1 || k == 3) Riga(pre, "Tipologia Edificio", 1, t.TipoEdificio);
        if (k < 4) Riga(pre, "Tipologia Strutturale", 1, t.TipoStrutturale);
        if (k == 0) Riga(pre, "Modalità di Collasso", 1, t.ModCollasso);
    }
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
}

void StampaCapConfini(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    InizioCapitoloGenerale(c, " Confini");
    v::StampaGenCr(pre + "Il lotto su cui insiste l'opera oggetto della relazione confina con i seguenti soggetti:");
    RigaVuotaGenerale(pre);
    const std::pair<const char*, const std::vector<std::string>*> lati[4] = {
        {"- Confine Nord -", &r.Conf.DescrNord}, {"- Confine Sud -", &r.Conf.DescrSud},
        {"- Confine Est -", &r.Conf.DescrEst}, {"- Confine Ovest -", &r.Conf.DescrOvest}};
    // All four sides are printed even when a description is empty, unlike the interferences, where
    // an empty entry is dropped together with its heading.
    for (const auto& l : lati) {
        StampaTitoloParagrafoGenerale(c, pre + l.first);
        Descrizione(pre, *l.second);
        RigaVuotaGenerale(pre);
    }
}

void StampaCapInterferenze(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const auto& in = r.Inter;
    const std::pair<const char*, const std::vector<std::string>*> liste[5] = {
        {"- Condotte di gas metano -", &in.DescrGas}, {"- Condotte idriche -", &in.DescrAcqua},
        {"- Cavi elettrici -", &in.DescrElettr}, {"- Cavi telefonici -", &in.DescrTel},
        {"- Scarichi fognari -", &in.DescrFogne}};
    // The chapter appears if at least one network has text or there are further entries; otherwise
    // it is left out and uses no number. The later entries are judged by their count alone, not by
    // their text.
    const bool qualcosa = std::any_of(std::begin(liste), std::end(liste), [](const auto& l) { return HaTesto(*l.second); });
    if (!qualcosa && in.NumInterf <= 0)
        return;
    const std::string pre = PrefissoFontGenerale(r);
    InizioCapitoloGenerale(c, " Interferenze");
    v::StampaGenCr(pre + "Il lotto è interessato dal passaggio di servizi che interferiscono con la costruzione come:");
    RigaVuotaGenerale(pre);
    for (const auto& l : liste) {
        if (!HaTesto(*l.second))
            continue;
        StampaTitoloParagrafoGenerale(c, pre + l.first);
        Descrizione(pre, *l.second);
        RigaVuotaGenerale(pre);
    }
    if (in.NumInterf > 0) {
        StampaTitoloParagrafoGenerale(c, pre + "- Altro -");
        // The count comes from the record and may exceed the stored entries, so it is capped
        // before indexing. The extra ones are left out without an error. The printed number
        // follows the name directly: "Rete" as second entry gives "Rete2".
        const int n = std::min(in.NumInterf, TInterferenze::MaxInterf);
        for (int i = 1; i <= n; ++i) {
            const auto& e = in.Interf[static_cast<std::size_t>(i - 1)];
            v::StampaGenCr(pre + v::Rtf_B1 + e.NomeInterf + std::to_string(i) + v::Rtf_B0);
            RigaVuotaGenerale(pre);
            Descrizione(pre, e.Descr);
        }
        RigaVuotaGenerale(pre);
        RigaVuotaGenerale(pre);
    }
}

// ---------------------------------------------------------------------------
// Geometric description

namespace {

// One view: its name in bold, its lines, its picture unless the run was
// stopped; `livello` ends the description before the picture.
void BloccoVista(const TContestoStampa& c, const std::string& nome, const std::vector<std::string>& descr,
                 const std::string& immagine, const std::string& testoAvanzamento, bool livello)
{
    const std::string pre = PrefissoFontGenerale(*c.r);
    v::StampaGenCr(pre + v::Rtf_B1 + nome + v::Rtf_B0);
    for (const auto& s : descr)
        v::StampaGen(pre + s + " ");
    // For a level the paragraph ends here, so its picture starts on a new line; for other views
    // the picture follows the description in the same paragraph. The last lines of the function
    // even this out, so both kinds close with two line ends in all.
    if (livello)
        v::StampaGenCr(pre);
    // The stop request is tested first, so an interrupted run neither loads the file nor adds a
    // refusal for it.
    const auto b = c.Interrompi() ? std::nullopt : BitmapDaStampare(c, immagine, testoAvanzamento);
    if (b) {
        c.Avanzamento("Creazione immagine " + testoAvanzamento);
        v::Rtf_StampaImmagine(*b, 1, 0, 0, false, 0, 0, v::clNone, 0, false, false, false, false, 100);
        c.Avanza();
    }
    v::StampaGenCr(pre);
    if (!livello)
        v::StampaGenCr(pre);
}

bool VistaPiena(const std::vector<std::string>& descr, const std::string& immagine)
{
    return HaTesto(descr) || ConImmagine(immagine);
}

} // namespace

// Prints no chapter title of its own, as that comes from code 5. The count is checked again here
// because this function can also be called without the picture count having been taken.
void StampaCapDimensioniLivelli(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const auto& d = r.DescrGeom;
    ControllaConteggio(d.NumeroLiv, "NumeroLiv");
    const std::string pre = PrefissoFontGenerale(r);
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "Larghezza costruzione\t: " + d.Larg + " m");
    v::StampaGenCr(pre + "Lunghezza costruzione\t: " + d.Lung + " m");
    v::StampaGenCr(pre + "Altezza costruzione\t: " + d.Alt + " m");
    RigaVuotaGenerale(pre);
    StampaTitoloParagrafoGenerale(c, pre + "- Livelli -");
    v::StampaAlign = 3;
    for (int k = 0; k < d.NumeroLiv; ++k) {
        const auto& l = d.Liv[static_cast<std::size_t>(k)];
        BloccoVista(c, l.NomeLiv, l.Descr, l.Immagine, l.NomeLiv, true);
    }
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
}

void StampaCapProspetti(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloParagrafoGenerale(c, pre + "- Prospetti -");
    v::StampaAlign = 3;
    for (const auto& p : r.DescrGeom.Prosp)
        BloccoVista(c, p.NomeProsp, p.Descr, p.Immagine, p.NomeProsp, false);
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
}

// Content of the third part of the geometric description. Sections are always headed and listed,
// whereas the other two groups appear only if there is something to show. All three counts are
// checked first, so a bad one fails before anything of this part is printed.
void StampaCapSezioniAssonometrie(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const auto& d = r.DescrGeom;
    ControllaConteggio(d.NumeroSez, "NumeroSez");
    ControllaConteggio(d.NumeroAss, "NumeroAss");
    ControllaConteggio(d.NumeroAltro, "NumeroAltro");
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloParagrafoGenerale(c, pre + "- Sezioni, Assonometrie, " + d.NomeAltro + " -");
    v::StampaGenCr(pre + v::Rtf_B1 + "- Sezioni -" + v::Rtf_B0);
    RigaVuotaGenerale(pre);
    v::StampaAlign = 3;
    for (int k = 0; k < d.NumeroSez; ++k) {
        const auto& s = d.Sez[static_cast<std::size_t>(k)];
        BloccoVista(c, s.NomeSez, s.Descr, s.Immagine, s.NomeSez, false);
    }
    // One view with text or a picture is enough to print the group, and then all its views are
    // printed, the empty ones by name alone. Without any, the heading is left out as well.
    bool ass = false;
    for (int k = 0; k < d.NumeroAss; ++k)
        ass = ass || VistaPiena(d.Ass[static_cast<std::size_t>(k)].Descr, d.Ass[static_cast<std::size_t>(k)].Immagine);
    if (ass) {
        RigaVuotaGenerale(pre);
        v::StampaGenCr(pre + v::Rtf_B1 + "- Assonometrie -" + v::Rtf_B0);
        RigaVuotaGenerale(pre);
        v::StampaAlign = 3;
        for (int k = 0; k < d.NumeroAss; ++k) {
            const auto& a = d.Ass[static_cast<std::size_t>(k)];
            BloccoVista(c, a.NomeAss, a.Descr, a.Immagine, a.NomeAss, false);
        }
    }
    bool altro = false;
    for (int k = 0; k < d.NumeroAltro; ++k)
        altro = altro ||
                VistaPiena(d.Altro[static_cast<std::size_t>(k)].Descr, d.Altro[static_cast<std::size_t>(k)].Immagine);
    if (altro) {
        RigaVuotaGenerale(pre);
        v::StampaGenCr(pre + v::Rtf_B1 + "- " + d.NomeAltro + " -" + v::Rtf_B0);
        RigaVuotaGenerale(pre);
        v::StampaAlign = 3;
        for (int k = 0; k < d.NumeroAltro; ++k) {
            const auto& a = d.Altro[static_cast<std::size_t>(k)];
            // These views share one heading, so the running number goes only into the progress
            // text and the refusal message, where it tells them apart: k = 0 is reported as number
            // 1.
            BloccoVista(c, d.NomeAltro, a.Descr, a.Immagine, d.NomeAltro + " " + std::to_string(k + 1), false);
        }
    }
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
}

} // namespace ovrum
