#pragma once
// The geotechnical report's own data: the soil-column drawings, the settings
// record of the geologist, the free texts and the foundation plans read and
// written to the project's working file, their default texts, and the pages
// of the report that print them.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vantor/Grafica.h"
#include "platform/vantor/Inputgr.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
struct TColStrato;
}

namespace report {

// The drawing control of a soil column's picture: `larghezza` × `altezza`
// pixels on white, drawn by the report's own rasteriser, fitted 10 pixels
// within its edges.
std::unique_ptr<vantor::TInputGrImmagine> PannelloStratigrafia(int larghezza, int altezza);

// One stratum as drawn: its band from the top (yAlto) to the bottom (yBasso)
// in world coordinates, ground at y = 0.
struct TBandaStrato {
    int strato = 0;
    double yAlto = 0, yBasso = 0;
    vantor::TColor colore = 0;
};

// Outline of a soil column of depth `profondita` (cm) into `Terr`: ground
// left, ground right, bottom right, bottom left. The sketch is as wide as a
// third of the depth, at least 150 cm. With `disegna` it is drawn.
void CalcolaGeometriaStratigrafia(bool disegna, const vantor2::TColStrato& colonna, double profondita,
                                  vantor::TInputGr* pannello, std::vector<vantor::TPointD>& Terr);
// The strata of a column as hatched bands with their labels, the depth axis
// "Z [cm]" and, when `falda` is set, the water table at `profFalda` (cm).
std::vector<TBandaStrato> DisegnaColonnaStratigrafica(bool falda, const vantor2::TColStrato& colonna,
                                                      const std::vector<vantor::TPointD>& Terr,
                                                      vantor::TInputGr& pannello, double profFalda);
// The water-table line and its name at depth `profFalda` (cm) under the
// ground of `Terr`, when `falda` is set.
void DisegnaFaldaStratigrafia(bool falda, vantor::TInputGr& pannello, const std::vector<vantor::TPointD>& Terr,
                              double profFalda);
// Inserts into the report the picture of column n: the one saved in the
// working folder ("Stratigrafia n.bmp"), else the column drawn now.
void InserisciImmagineStratigrafia(const nubrel::TInputMovra& m, int n);
// Extent of the panel of column k (1 to 10) of the model.
void EstensioneColonnaStratigrafica(const nubrel::TInputMovra& m, int k, std::vector<vantor::TPointD>& Terr,
                                    double& MinX, double& MaxX, double& MinY, double& MaxY);
// Paints column k on the panel (extent already set) and returns its bands.
std::vector<TBandaStrato> DisegnaPannelloStratigrafia(const nubrel::TInputMovra& m, int k,
                                                      vantor::TInputGr& pannello, std::vector<vantor::TPointD>& Terr);
// The panel of column k drawn on a bitmap of the given size.
vantor::TBitmap DisegnoStratigrafia(const nubrel::TInputMovra& m, int k, int larghezza = 600, int altezza = 800);
// Saves "Stratigrafia k.bmp" in `cartella` for every column of the model;
// returns the files written.
std::vector<std::filesystem::path> SalvaStratigrafie(const nubrel::TInputMovra& m, const std::filesystem::path& cartella);

// ---------------------------------------------------------------------------
// Settings record

// Whether the geotechnical category of the settings window is open to the
// user: it is not (the data come from the file or from the model).
bool ImpostazioniGeotecnicheAbilitate();
// Set when the model has foundations to plan.
extern bool flagAttRelGeo;
// Writes ImpRelGeo to the file.
void ScriviImpGeo(const std::filesystem::path& file);
// Reads the file into ImpRelGeo; a damaged file leaves ImpRelGeo as it was
// and throws EMovra with an Italian message.
void LeggiImpGeo(const std::filesystem::path& file);

// Default texts, one line per element, as the window's text boxes hold them.
void ScriviPremessaGeotecnica(const nubrel::TInputMovra& m, std::vector<std::string>& righe);
void ScriviCaratterizzazioneGeotecnica(const nubrel::TInputMovra& m, std::vector<std::string>& righe);
void ScriviCampagnaIndagini(const nubrel::TInputMovra& m, std::vector<std::string>& righe);
void ScriviSceltaTipologieFondazione(const nubrel::TInputMovra& m, std::vector<std::string>& righe);
void ScriviIpotesiAnalisiGeotecnica(const nubrel::TInputMovra& m, std::vector<std::string>& righe);

// ---------------------------------------------------------------------------
// Parts 4 and 5 of the calculation report, in the driver's order: 149 the
// heading " RELAZIONE GEOTECNICA"; 1995 the works, the foundation kinds and
// the foundation plans; 1996 the chapter of NTC cap. 6 (texts, soil
// columns, bearing-capacity theory once per stratigraphic case met, the
// factors the soil checks used, pile theory, global stability); 1997 the
// heading " RELAZIONE SULLE FONDAZIONI"; 1998 the foundation structures and
// soil; 1999 the choice of type, the assumptions and the results summary.

// The foundation-types chapter (" Descrizione delle tipologie di fondazione
// utilizzate."): the kinds found at the fixed lines, then the foundation-beam
// section sheets and table, the rafts, the caps on piles, the piles and the
// direct footings, from the model, the solver input and the plinth records.
// A source that cannot be read gives one line instead of its tables.
void StampaTipologieFondazione(const nubrel::TInputMovra& m);
// One sheet per foundation-beam section type in use: drawing with its
// dimension lines, area, inertias, material and weight per metre.
void StampaSezioniFondazione(const nubrel::TInputMovra& m);

// The soil-structure model of the calculation (Winkler springs under the
// beams and rafts, concentrated springs under the plinths) as the kinds of
// foundation of the model need it.
void StampaModelloTerrenoStruttura(const nubrel::TInputMovra& m);
// The limit states of the foundation checks (STR, and GEO and EQU when the
// check preferences ask for them); `soloSLU` for an existing building.
void StampaStatiLimiteFondazione(bool soloSLU, vantor::TNormativa norma);

// The soil chapter: lithostratigraphy of the columns under the foundations,
// their physical and mechanical tables, the strata as the resin injections
// of an existing building improve them, the pictures of the geological
// sections and the seismic soil category. `descrizione` chooses its heading
// (" Descrizione del suolo di fondazione." in the foundation structures
// chapter, the characterisation heading in the chapter on the code's
// chapter 6).
void StampaCaratterizzazioneTerreni(const nubrel::TInputMovra& m, bool descrizione);
// Whether a foundation-beam section type in use carries a resin injection
// whose soil column has strata.
bool EsistonoResineFondazione(const nubrel::TInputMovra& m);
// The table of the strata improved by each resin injection in use: each
// stratum's values times the injection's design increments (NSPT kept
// whole); one block per injection, headed by its column's name.
void StampaTabellaStratiResine(const nubrel::TInputMovra& m);
void StampaStratigrafieResine(const nubrel::TInputMovra& m);

// The storey soil-pressure pictures of the foundation structures chapter,
// asked by the report settings ("Stampa Immagini"): the hook the settings
// window installs draws one picture per storey with foundations and per
// limit state into the working folder ("invSLV_piano" + storey + ".bmp",
// then SLD, SLC, SLO and the three service sets); each storey then gets its
// name and the pictures found, in that order, each file removed once it is
// in the document. A picture not drawn is left out without a word.
extern bool StampaImmaginiTensioniTerreno;
extern std::function<void()> CreaImmaginiTensioniTerrenoPiani;
void StampaImmaginiTensioniTerrenoPiani(const nubrel::TInputMovra& m);
// The soil pressures of the foundation structures chapter: the pressure
// tables (for an existing building the rows of each element's largest
// pressure), then the storey pictures when asked.
void StampaTensioniTerrenoFondazioni(const nubrel::TInputMovra& m);

// A settings text as the report prints it: a line that begins with a blank
// runs on into the next; the record's trailing empty element is not printed.
void StampaTestoImpostazioniGeo(const std::vector<std::string>& righe);
void StampaTitoloRelazioneGeotecnica();
// With `SoloPiante` only the foundation plans (the pictures of the settings,
// from the working folder).
void StampaDescrizioneOperaFondazioni(const nubrel::TInputMovra& m, bool SoloPiante);
void StampaRelazioneGeotecnicaCap6(const nubrel::TInputMovra& m);
void StampaTitoloRelazioneFondazioni();
void StampaStruttureFondazione(const nubrel::TInputMovra& m);
void StampaSintesiRelazioneFondazioni(const nubrel::TInputMovra& m);
// The bearing-capacity chapter of the GEO checks: the theory of the method
// of the check preferences (7, rock by Terzaghi, as 3). With `SoloRiepilogo`
// nothing is written.
void StampaVerificaPortanzaFondazioni(const nubrel::TInputMovra& m, bool SoloRiepilogo);
// The theory of shallow foundations (the method's sentence, then the text of
// each stratigraphic case met among the fixed lines, once per case; the
// factor tables of beams and rafts for methods up to 3) and of deep ones.
void StampaTeoriaPortanzaFondazioni(const nubrel::TInputMovra& m, int M, bool diretti, bool travi, bool platee,
                                    bool pali);
// Global sliding and overturning, for a new building, when the check
// preferences ask for them.
void StampaVerificaStabilitaGlobale(const nubrel::TInputMovra& m, bool SoloRiepilogo);
// The damage-limit check of the shallow foundations (NTC 2018 §7.11.5.3.1):
// the law of the soil springs, then the permanent settlement the earthquake
// leaves under each foundation-beam span and raft, as their checks stored
// it. Nothing unless the preferences ask for it and the model has foundation
// beams or rafts; a span or raft whose check did not run gets no row and is
// named in one line.
void StampaVerificheSLDFondazioni(const nubrel::TInputMovra& m);
// The service settlements (NTC 2018 §6.4.2.2) of the foundation-beam spans
// and rafts for the characteristic, frequent and quasi-permanent
// combinations asked, as their checks stored them, for a new building; with
// `SoloRiepilogo` only the summary's factors are gathered.
void StampaVerificheSLEFondazioni(const nubrel::TInputMovra& m, bool SoloRiepilogo);
// The least and largest safety factors of the foundation checks as their
// chapters of this report printed them; a check whose chapter printed none
// reads "-" and is named in one line.
void StampaRiepilogoRisultatiFondazioni(const nubrel::TInputMovra& m);

// Prints into the open document the geologist, the five texts of ImpRelGeo
// in the order of the geotechnical report, the foundation plans (from
// `cartella`, a missing one named) and the soil columns of the model.
void StampaDatiRelazioneGeotecnica(const nubrel::TInputMovra& m, const std::filesystem::path& cartella);

} // namespace report
