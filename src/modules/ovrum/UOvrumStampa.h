#pragma once
// Writing the general report: the print settings and their defaults, the
// run that opens the RTF document, lets the chapter driver write into it
// and closes it, the driver that walks the chapter order, and the chapter
// writers of the project texts. Every writer reads the record and the
// editors through one print context and writes through the house's RTF
// writer (platform/vantor/Rtfdoc) into the document the run opened.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumOrdineCapitoli.h"
#include "modules/ovrum/UOvrumStruttureDati.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor/Strutture.h"
#include "report/input/URelazione_Teoria.h"

namespace nubrel {
class TGrigliaPericolosita;
}
namespace quarnet {
class TKALDER_class;
}

namespace ovrum {

// The names of the materials of each kind the report describes (the
// report window's material lists): kinds concrete, reinforcing steel,
// structural steel, timber, masonry.
enum TTipoElencoMateriali : int { EM_Cls, EM_AccArm, EM_AccCarp, EM_Legno, EM_Mur, NumElenchiMateriali };
using TElenchiMateriali = std::array<std::vector<std::string>, NumElenchiMateriali>;
// The materials the record marks as used (`UsatoCls` ... `UsatoMuratura`),
// by their names in the materials editor; the lists a report imported from
// the project starts with.
TElenchiMateriali ElenchiMaterialiUsati(const TOvrum& r, const vantor2::TEditorMaterialiDialog& materiali);

// The fourteen default topics of the responsibilities table, none ticked.
TRespComp RespCompDefault();

// What the acceptability chapter reads of the run: per real storey (from
// 0) the weights of the seismic mass, G1, G2, ψ2 Qk and W = G1 + G2 + ψ2 Qk
// (daN; W summed over the storeys is the run's seismic weight), and the
// periods of the dominant modes in X and Y (s) when the run kept modes.
// A run that kept G2 inside the permanent weight (corlin::PesiG2NonSeparati)
// has G2NonSeparato set and G1 holding G1 + G2.
struct TPesoPianoCalcolo {
    double G1 = 0, G2 = 0, PsiQ = 0, W = 0;
};
struct TDatiCalcoloGenerale {
    std::vector<TPesoPianoCalcolo> Piani;
    bool ConModi = false;
    double T1x = 0, T1y = 0;
    bool G2NonSeparato = false;
    // The run's soil records (Winkler moduli, daN/cm³), as its plates and
    // members refer to them by index.
    corlin::TSefVetTerreni Terreni;
};
// From the results' copy of the work folder (`FileCalcoloGenerale`); none
// when the file is missing, of another program or unreadable.
std::optional<TDatiCalcoloGenerale> LeggiDatiCalcoloGenerale(const std::filesystem::path& fileCalcolo);

// Everything the writers read besides the record: the editors, the work
// folder where the pictures are, the responsibilities, the report window's
// choices, and the run's stop question and progress display.
struct TContestoStampa {
    const TOvrum* r = nullptr;
    const TEditoriRelazione* editori = nullptr;
    const TRespComp* resp = nullptr;
    std::filesystem::path cartellaLavoro;
    TElenchiMateriali materiali;
    // The geology panel's column choice (from 0), -1 none.
    int colonnaGeologia = 0;
    // The chapter-title colour chosen for the run (TColor).
    vantor::TColor coloreTesto = vantor::clBlack;
    // True once the user asked to stop; never cleared by the writers.
    std::function<bool()> interrompi;
    // Progress text and one step of the gauge per picture; the gauge's
    // maximum set by the driver.
    std::function<void(const std::string&)> testoAvanzamento;
    std::function<void()> avanzaBarra;
    std::function<void(int)> massimoBarra;
    // The hazard grid the grid-point table reads (nullptr: the program's
    // reference data).
    const nubrel::TGrigliaPericolosita* griglia = nullptr;
    // The kind of pile the plinth check takes (the check preferences' ultimate
    // part: 1 driven, any other bored), for the geotechnical chapter.
    uint8_t TipoPalo = 0;
    // The run's storey weights and periods (LeggiDatiCalcoloGenerale); the
    // report run reads them from the work folder when they are not given.
    std::optional<TDatiCalcoloGenerale> calcolo;
    // The outside frame program's archive a report of kind "kdq" was
    // imported from (its materials chapter and the timber note of its
    // summary read it); nullptr when the run has none.
    const quarnet::TKALDER_class* archivio = nullptr;
    // Set when a section type some member of that archive uses is of
    // timber (RilevaLegnoKalderGenerale); kept for this run only, so that a
    // later report of another archive does not inherit it.
    bool PresenzaLegnoKalder = false;

    // The four design spectra of the seismic section, SLV, SLD, SLC, SLO:
    // filled by the seismic writer, read by its parameter tables.
    std::array<nubrel::TSpettroSito, 4> Spettri{};
    // Tables of the materials chapter begun so far and the last letter.
    int ContatoreTabelleMateriali = 0;
    std::string LetteraTabellaMateriale;
    // The pictures left out because the record's name for them is not a
    // plain file name of the work folder, one Italian line each, for the
    // window to show after the run.
    mutable std::vector<std::string> ImmaginiRifiutate;

    bool Interrompi() const { return interrompi && interrompi(); }
    void Avanzamento(const std::string& t) const { if (testoAvanzamento) testoAvanzamento(t); }
    void Avanza() const { if (avanzaBarra) avanzaBarra(); }
};
enum TSpettroStampa : int { SP_SLV, SP_SLD, SP_SLC, SP_SLO };

// The context of a run from the report window: the record and its
// editors, the responsibilities, the work folder, the materials of each
// kind ticked that the record marks as used, the geology panel's column
// (-1 none) and the chapter-title colour of the record's print settings.
// The stop request and the progress display are the window's to set.
TContestoStampa ContestoStampaRelazione(const TOvrum& r, const TEditoriRelazione& editori, const TRespComp& resp,
                                        const std::filesystem::path& cartellaLavoro, int colonnaGeologia);
// What the window tells the user after a run: the pictures left out, one
// line each under an Italian heading; empty when none was.
std::string MessaggioImmaginiRifiutate(const TContestoStampa& c);

// ---------------------------------------------------------------------------
// Print settings

// The 16 colours of the chapter-title colour list, by their list index
// ("Nero", "Bordeaux", ...), as TColor.
vantor::TColor ColoreListaImpostazioni(int indice);
extern const std::array<const char*, 16> NomiColoriImpostazioni;
// The defaults of the print settings (the "Default" button): margins,
// font, sizes, bands, title page, the element families (the import's when
// the report was imported, else all). `titoloApplicazione` gives the upper
// header text. The date is left as it is.
void ImpostazioniDefault(TOvrum& r, const std::string& titoloApplicazione,
                         const std::array<bool, NumElementiRelazione>* elementiImportati = nullptr);
// The print settings of a report whose settings were never set (no body
// size, as an imported one): the defaults, keeping the title-page picture
// the import drew of the structure.
void ImpostazioniIniziali(TOvrum& r, const std::string& titoloApplicazione,
                          const std::array<bool, NumElementiRelazione>* elementiImportati = nullptr);
// Today as the record keeps dates (days from 30/12/1899, local time).
double GiornoDiOggi();
// The font marker of a font list index (0 Arial, 1 Courier New, 2 Times
// New Roman).
std::string MarcatoreCarattere(int indiceCar);
// The upper header text: the file-name part of the application title, cut
// to 50 characters.
std::string IntestazioneDaTitolo(const std::string& titoloApplicazione);
// The longest object the title page keeps for a font (400, 330, 517).
int LimiteOggetto(int indiceCar);
// The length of the object text (every line but the spare last one).
int LunghezzaOggetto(const TOvrum& r);

// The run: `chiedi` is asked when the object text is too long for the font
// ("No" ends the run: nothing is written); the document is opened with the
// record's settings, the general report written, the document closed (also
// after an error, which then passes on); when the run was not stopped the
// file is opened in the program associated with RTF files. What happened.
// `documento` chooses what the file holds: the general report in the
// chapter order, or the materials document (which ignores
// the order).
enum class TEsitoRelazione { Creata, Interrotta, Annullata, NonAperta };
enum class TDocumentoRelazione { Generale, Materiali };
TEsitoRelazione CreaRelazione(TContestoStampa& c, const std::filesystem::path& nomeFileRtf,
                              const OrdineCapitoli& ordine, const std::function<bool(const std::string&)>& chiedi,
                              bool apriDocumento = true, TDocumentoRelazione documento = TDocumentoRelazione::Generale);
// The file of a document in the work folder: the working base name and
// ".Relazione.rtf" or ".RelMater.rtf".
std::filesystem::path FileDocumentoRelazione(const std::filesystem::path& nomeFileDati, TDocumentoRelazione documento);

// The materials document ("Relazione sui materiali"): its
// title page, the general prescriptions, the sections of the kinds the
// materials panel ticks (concrete with its reinforcing steel, structural
// steel, timber, masonry) with the project's materials of each kind
// listed, the tests and the closing line with the place and date.
void StampaRelazioneMateriali(const TContestoStampa& c);
// A timber kind text cut at its dashes: the standard (before the first
// "-", as it is) and the kind (after the last, trimmed); a text without a
// dash gives itself (trimmed) to both.
std::pair<std::string, std::string> DivisioneTipoLegno(const std::string& testo);
// A number rounded to the whole ("%1.0f").
std::string FormatoIntero(double x);

// ---------------------------------------------------------------------------
// The print-settings window's rules

// The size lists hold 6, 8, ... 18: item i is the size 6 + 2 i; the item of
// a size, -1 for a size not in the list.
int DimensioneDaVoce(int voce);
int VoceDaDimensione(int dimensione);
// The title-page picture: at most 326 x 290 pixels; a larger one fitted by
// k = min(290 / h, 326 / w), each side rounded.
inline constexpr int LarghezzaMaxIntestazione = 326, AltezzaMaxIntestazione = 290;
bool ImmagineIntestazioneAmmessa(int larghezza, int altezza);
std::pair<int, int> DimensioniIntestazioneAdattata(int larghezza, int altezza);
// The name the picture takes in the work folder: its own, or with a second
// ".bmp" when a bitmap of that name is already there.
std::string NomeImmagineIntestazione(const std::filesystem::path& cartellaLavoro, const std::string& nome);

// ---------------------------------------------------------------------------
// The driver: the title page when asked, the chapters of the order, the
// table of contents last. A stop seen after the title page ends it there.
void StampaRelazioneGenerale(TContestoStampa& c, const OrdineCapitoli& ordine);
// The pictures the driver counts for the gauge (2 + the named pictures).
int ContaImmaginiRelazione(const TOvrum& r);
// One chapter code (1..48) as the driver writes it.
void StampaCapitoloGenerale(TContestoStampa& c, int codice);

// ---------------------------------------------------------------------------
// Print helpers

std::string PrefissoFontGenerale(const TOvrum& r);
void ImpostaCarattereTestoGenerale(const TOvrum& r);
void ImpostaCarattereParagrafoGenerale(const TOvrum& r);
int IndiceColoreTestoGenerale(vantor::TColor colore);
void StampaTitoloCapitoloGenerale(const TContestoStampa& c, const std::string& titolo);
void StampaTitoloParagrafoGenerale(const TContestoStampa& c, const std::string& titolo);
void StampaSommarioGenerale(const TContestoStampa& c);
// The work file of a picture to print: none for an empty name or "...",
// none either for a name that is not a plain file name (a record read from
// an archive may name "../x.bmp" or an absolute path), which is added to
// the refused pictures with its caption.
std::optional<std::filesystem::path> ImmagineDaStampare(const TContestoStampa& c, const std::string& nome,
                                                        const std::string& didascalia);
// The picture to print, read from the work folder. A file missing or
// damaged leaves a line in the report where the picture would be and is
// added to the refused pictures: one bad file never stops the report.
std::optional<vantor::TBitmap> BitmapDaStampare(const TContestoStampa& c, const std::string& nome,
                                                const std::string& didascalia);
void StatiLimiteSismiciVerificati(const TOvrum& r, bool flagSLD, bool& slv, bool& slc, bool& sld, bool& slo);
// The serviceability tables: performed flags (stresses, deflection,
// cracking, each rare, frequent, quasi-permanent) and the limit texts
// (fck, fyk, deflection, crack width, each in the same order).
void StampaTabellaSLEGenerale(const TContestoStampa& c, const std::array<bool, 9>& eseguite,
                              const std::array<std::string, 12>& valori);
// Numbers as the report prints them ("." decimal separator): "%f" two
// decimals, and the given decimals.
std::string FormatoF(double v, int decimali = 2);
// "%1.0e" / "%1.2e": one digit, ".", one digit, "E", sign, three digits.
std::string FormatoE(double v);

// ---------------------------------------------------------------------------
// Chapter writers of the project texts

void StampaFrontespizioGenerale(const TContestoStampa& c, bool relazioneGenerale = true);
void StampaCapOggetto(const TContestoStampa& c);
void StampaCapSoggetti(const TContestoStampa& c);
void StampaCapLocalizzazione(const TContestoStampa& c);
void StampaCapTipologia(const TContestoStampa& c);
void StampaCapConfini(const TContestoStampa& c);
void StampaCapInterferenze(const TContestoStampa& c);
void StampaCapDimensioniLivelli(const TContestoStampa& c);
void StampaCapProspetti(const TContestoStampa& c);
void StampaCapSezioniAssonometrie(const TContestoStampa& c);
void StampaCapMaterialiGenerale(TContestoStampa& c);
// The materials chapter's tables, each lettered after those already
// written: the listed materials of its kind in the editor's order (nothing
// but the spacing when none is listed). The masonry tables print each
// masonry's mortar class; the existing-masonry table (an archive of the
// masonry program) none, and no fvk0, for a masonry of an existing type.
void StampaTabellaCalcestruzzoGenerale(TContestoStampa& c);
void StampaTabellaAcciaioArmatureGenerale(TContestoStampa& c);
void StampaTabellaAcciaioCarpenteriaGenerale(TContestoStampa& c);
void StampaTabellaLegnoGenerale(TContestoStampa& c);
void StampaTabellaMuraturaGenerale(TContestoStampa& c);
void StampaTabellaMuraturaEsistenteGenerale(TContestoStampa& c);
void LetteraDaNumeroGenerale(int numero, std::string& lettera);
// The materials of the frame program's archive: one title and one
// two-column table per material that a section type some member uses
// refers to, each material once, in the order of the section types; a
// type naming a material the archive lacks one line that says so.
void StampaMaterialiKalderGenerale(const TContestoStampa& c, const quarnet::TKALDER_class& archivio);
// The same walk, writing nothing: sets c.PresenzaLegnoKalder when one of
// those materials is timber.
void RilevaLegnoKalderGenerale(TContestoStampa& c, const quarnet::TKALDER_class& archivio);
// The combinations chapter of that archive (code 43): for every check
// family it declares valid, its name and the coefficient of each action in
// each combination, fixed then the user's, twelve combinations a table.
void StampaCapCombinazioniKalderGenerale(const TContestoStampa& c, const quarnet::TKALDER_class& archivio);
void StampaCapGeologiaGenerale(const TContestoStampa& c);
void StampaCapVitaNominale(const TContestoStampa& c);
void StampaCapClasseUsoDuttilita(const TContestoStampa& c);
void StampaCapAzioni(TContestoStampa& c);
void StampaCapStatiLimite(const TContestoStampa& c);
void StampaCapStatoLimiteDanno(const TContestoStampa& c);
void StampaCapCodiciCalcolo(const TContestoStampa& c);
void StampaCapResponsabilita(const TContestoStampa& c);
// Codes 41 and 43: the user's text (data not imported); code 43 of data
// imported from this program's archives is the load-combination chapter.
// And the numbered annexes of code 48.
void StampaCapTipoAnalisiGenerale(const TContestoStampa& c);
void StampaCapCombinazioniAdottateGenerale(const TContestoStampa& c);
// The load-combination chapter from the record's combination tables,
// partial factors and storeys' ψ (the shorter form of an assessment by PGA).
void StampaCapCombinazioniGenerale(const TContestoStampa& c);
// The shorter chapter of the masonry program's archives under a non-linear
// static analysis: the seismic combination's factors, the storeys' ψ, the
// serviceability combinations and their factors.
void StampaCapCombinazioniSismaGenerale(const TContestoStampa& c);
// The calculation-type chapter of data imported from this program's or the
// foundation program's archives: the linear solution, the equivalent
// static and modal analyses with their formulas, the period, TC and C1 of
// a calculation made; and its bold label of the analyses.
void StampaTipoCalcoloGenerale(const TContestoStampa& c);
std::string EtichettaAnalisiGenerale(const TOvrum& r);
// The masonry program's archives: the title with the analysis, the linear
// solution, then the modal text, the equivalent static one (T1 the
// solver's, TC the site's life-safety curve's, C1 0.050) or the capacity
// curve's.
void StampaTipoCalcoloMuraturaGenerale(const TContestoStampa& c);
// The tables of one family (0 SLV, 8 SLC, 1 SLD, 9 SLO, 2, 3, 4 the
// serviceability ones) and element group (0..3 structure, 4 and 5 the
// foundations under A1 and A2): the coefficient of each of the model's
// fixed actions in each fixed and user combination ("U1" ...), then the
// user actions' block; the PGA form has no thermal column and no user
// combination rows in its main table.
void StampaTabellaCombinazioniGenerale(const TContestoStampa& c, int famiglia, int gruppo);
void StampaTabellaCombinazioniPGAGenerale(const TContestoStampa& c, int famiglia, int gruppo);
void StampaCapAllegatiGenerale(const TContestoStampa& c);

// The seismic section of the actions chapter and its parts.
int CalcolaVitaRiferimentoGenerale(int vitaNominale, int classeUso);
// The four design spectra from the record's hazard and seismic data, in the
// order SLV, SLD, SLC, SLO.
std::array<nubrel::TSpettroSito, 4> SpettriRelazione(const TOvrum& r);
void StampaDatiSismiciGenerale(TContestoStampa& c);
// The same for archives of the product of kind "gvz": three limit states.
void StampaDatiSismiciGvzGenerale(TContestoStampa& c);
void StampaParametriSpettriGvzGenerale(const TContestoStampa& c);
std::string DescrizioneParametroSpettroGenerale(int codice);
std::string ValoreParametroSpettroGenerale(const TContestoStampa& c, int codice, int colonna, bool orizzontale);
void StampaParametriSpettriGenerale(const TContestoStampa& c);
// The picture of the four spectra (direction 1 horizontal, 3 vertical)
// and its insertion, centred.
vantor::TBitmap GraficoSpettriGenerale(const std::array<nubrel::TSpettroSito, 4>& spettri, int direzione);
void StampaGraficoSpettriGenerale(const TContestoStampa& c, int direzione);
void StampaParametriFattoreStrutturaGenerale(const TContestoStampa& c, const nubrel::TDatiCalcoloQ& q);

// The lists of checks by chapter code (20, 21, 23, 25, 27, 29, 31, 32, 34,
// 35, 37, 38) and the damage-limit lists written after the ultimate ones.
void StampaListaVerifiche(const TContestoStampa& c, int codice, bool danno = false);

// The summary of the results and of the checks (chapter code 47): nothing
// for an assessment by PGA; the result views ticked with their pictures
// and descriptions, then the table of the least and largest safety factor
// of every kind of check of the verification summary, family by family
// (for an archive of kind "kdq" the range blocks it brought). A row goes
// in only where its check was made; the element's name in the first row
// of its group only; a family whose records could not be read says so in
// one row, with no figure.
void StampaRiassuntoRisultati(const TContestoStampa& c);
void StampaTabellaRiassuntoVerifiche(const TContestoStampa& c);
void StampaTabellaRiassuntoKalder(const TContestoStampa& c);
// A factor as the table prints it: two decimals below 1000, "> 1000" from
// 1000 up.
std::string FormattaCoeffSicurezza(float x);
// One row of the table when `scrivi`: the element's name unless a row of
// its group was written already (`primaRiga`, then set), the check, the
// least and the largest factor.
void ScriviRigaRiassunto(bool scrivi, const std::string& elemento, const std::string& verifica, bool& primaRiga,
                         float coeffMin, float coeffMax);
void ScriviRigaRiassuntoVerifica(const report::TVerSL_gen& cella, const std::string& elemento,
                                 const std::string& verifica, bool& primaRiga);
// One entry of a range block as the table reads it: how many elements were
// checked and their least and largest factor (capacity over demand, the
// block keeping demand over capacity; 10000 for a ratio of 0).
struct TIntervalloRiassunto {
    int32_t NumElem = 0;
    float CoeffMin = 0, CoeffMax = 0;
};
TIntervalloRiassunto VoceIntervalloRiassunto(const std::vector<uint8_t>& blocco, int voce);
void ScriviRigaRiassuntoIntervallo(const TIntervalloRiassunto& voce, const std::string& elemento,
                                   const std::string& verifica, bool& primaRiga);
void ScriviRigaRiassuntoValori(const std::string& elemento, const std::string& verifica, bool& primaRiga,
                               float coeffMin, float coeffMax);
// One outcome cell of the cast floors the floor module checked (`cella`
// 0..10 of the slot's merged cells): written only where its check applied.
void ScriviRigaRiassuntoSolaio(const quarnet::TDati_Solaio_Ovrum& celle, int cella, const std::string& elemento,
                               const std::string& verifica, bool& primaRiga);

// The reference norms (chapter code 12): the engineer's list, one
// paragraph a line; nothing at all, not even the title, for an empty list.
void StampaNormativeRiferimento(const TContestoStampa& c);
// The theory of the checks (chapter code 42). A report imported from a
// model: the theory section of each material it uses, in the order of
// `TeorieMaterialiGenerale`, each under its paragraph title (the title
// alone when it uses none). A report compiled by hand: the engineer's text
// of the editor's theory page as one justified paragraph, the title alone
// when the page is empty.
void StampaTeoriaVerificheGenerale(const TContestoStampa& c);
// The theory sections of an imported report, in their order: concrete for
// this program's, the foundation program's and the frame program's
// archives, its lintels and foundation beams for the masonry program's;
// steel and timber for every archive; masonry for this program's and the
// foundation program's, the masonry program's walls with their
// out-of-plane check for its archives. None for a report compiled by hand.
enum class TTeoriaMateriale { CA, CAArchitravi, Acciaio, Legno, Muratura, MuraturaEstesa };
std::vector<TTeoriaMateriale> TeorieMaterialiGenerale(const TOvrum& r);
// The sections, each under its paragraph title in the report's font:
// concrete by the calculation report's text with the record's choices
// (SceltaTeoriaCAGenerale); the masonry program's lintels and foundation
// beams; steel, timber and masonry by the calculation report's texts for
// the record's code; the masonry program's walls in the form of the
// record's seismic analysis (the third kind, the pushover, or the others).
void StampaTeoriaElementiCAGenerale(const TContestoStampa& c);
void StampaTeoriaElementiCAArchitraviGenerale(const TContestoStampa& c);
void StampaTeoriaElementiAcciaioGenerale(const TContestoStampa& c);
void StampaTeoriaLegnoGenerale(const TContestoStampa& c);
void StampaTeoriaMuraturaGenerale(const TContestoStampa& c);
void StampaTeoriaMuraturaEstesaGenerale(const TContestoStampa& c);
// What the concrete theory of an imported report chooses by, read from
// its record: the code, an assessment (not for the frame program's
// archives), the joints' item (2008 code, class A), torsion in the lists
// and its section as the check run kept them (the frame program's beams
// always list it), capacity design (always for the frame program).
report::TSceltaTeoriaCA SceltaTeoriaCAGenerale(const TOvrum& r);
// The structural model's description (chapter code 13): for a report
// imported from a model with its solver's nodes, the method text, the
// node and member tables and, with walls or rafts ticked, the plate table;
// else the
// engineer's text as one justified paragraph, or the title alone when
// there is none.
void StampaDescrizioneModelloStrutturale(const TContestoStampa& c);

// The node tables of the model's description: every solver node of the
// record (coordinates, storey, its master "M<n>" of a rigid floor or
// "CR<n>" of a rigid body, restraints "p" fixed, "np" free or "Kt <k>",
// "Kr <k>" a finite spring by its code, masses), the rigid-body and
// rigid-floor masters, and the tables of the finite springs by code.
void StampaCaratteristicheNodiGenerale(const TContestoStampa& c);
// The finite-element method text that opens the model's description, the
// calculation report's own; for a masonry-building archive's model
// without the distributed loads.
void StampaMetodoElementiFiniti(const TContestoStampa& c);
void StampaMetodoElementiFinitiRidotto(const TContestoStampa& c);
// The member table: every solver member of the record with its fixed
// lines, end nodes, function ("Trave Fond.", "Arcar.", "Contr.", "Trav.
// Ret.", "Pilastro", "Trave Elev." or a masonry building's "Cordolo"),
// section type, length between its nodes, storey and end connections.
void StampaCaratteristicheAsteGenerale(const TContestoStampa& c);
// The plate table: every wall ("Parete in Cls", "Parete in Muratura",
// "Parete in Muratura Armata") and slab plate ("Platea Cls") of the record
// with its storey, fixed lines, thickness, elements, material name and, on
// the soil, the Winkler moduli of the run's soil record.
void StampaCaratteristichePiastreGenerale(const TContestoStampa& c);
// The place of a value in a list of distinct values (equal to two
// decimals), appended when not there.
int CercaOAggiungiValoreVetDoubleGenerale(std::vector<double>& valori, double valore);

// The geotechnical checks (chapter code 39): the design approach, its
// combinations of partial-factor sets for the shallow foundations and the
// piles the project has, the code's partial factors on actions, soil
// parameters and resistances (not for an assessment by PGA or a bearing
// capacity method from 4 on), and the reference to the geotechnical report.
void StampaVerificheGeotecniche(const TContestoStampa& c);

// The declaration of responsibility, a document of its own: the letter to
// the regional technical office with the topics' table. The writer, and
// the run that opens "<base>.Responsabilità.rtf" with its fixed page
// (margins 2, 2, 2.5, 2 cm, no header), writes it and closes it; false,
// with nothing written, when the file cannot be created (the caller says
// "Relazione già aperta, chiuderla prima di ricrearla!").
void StampaDichiarazioneResponsabilita(const TContestoStampa& c);
bool ScriviDichiarazioneResponsabilita(const TContestoStampa& c, const std::filesystem::path& file);
// The reasoned judgement of the results' acceptability (chapter code 46)
// from the validation records of the summary: the hand estimate of the
// beam and of the column validated, the solver's values beside them, the
// simplified period when asked, and the designer's declaration. With
// neither member validated one line says so and no declaration is made.
void StampaGiudizioAccettabilita(const TContestoStampa& c, const std::string& qualificaCalcolatore,
                                 const std::string& calcolatore, const std::string& versione, bool TraveValidata,
                                 bool PilastroValidato);
// The loads one panel beside the validated beam brings per metre (nothing
// for an absent panel; the balustrade only when asked), and the totals of
// one storey's influence area of the validated column.
void StampaCarichiPannelloValidazione(const TOvrum& r, const std::string& nome, bool ConBalaustra,
                                      const report::TDatiCarValid& carichi);
void StampaCarichiTotaliValidazione(const TOvrum& r, const std::string& nome, const report::TDatiCarValid& carichi);
// The non-linear analysis has no hand validation: it writes nothing.
void StampaValidazioneNonLineare();

inline constexpr const char* TestoRelazioneGiaAperta = "Relazione già aperta, chiuderla prima di ricrearla!";

} // namespace ovrum
