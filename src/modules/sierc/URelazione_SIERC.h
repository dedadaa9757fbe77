#pragma once
// The generation of the regional building-data file (".SIERC"): the driver
// that appends the 23 sections in file order and the section writers. The
// writers read what the driver gathered from the model, the solver results
// and the check records (TSorgentiSierc); a section whose source is missing
// keeps its header and a count of 0 values, and says so in the warnings,
// never writing values of another run.
#include <array>
#include <optional>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "checks/contract/URecordControlliStruttura.h"
#include "checks/walls/UProgettoPareti.h"
#include "modules/sierc/USiercTipi.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor2/Strati.h"

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
struct TSefInput;
}

namespace sierc {

// One storey level of the solver input (entry 0 the base).
struct TPianoSierc {
    bool HaNodi = false;
    double QuotaMedia = 0, Lx = 0, Ly = 0;   // m
    double Massa = 0;                        // the solver's storey mass, daN·s²/cm (= t)
    double KX = 0, KY = 0, KT = 0;           // daN/cm (read as kN/m), daN·cm
    double CMx = 0, CMy = 0, CRx = 0, CRy = 0; // cm
};

// The log line of a data file written without the regularity check's
// finding: the plan regularity is filed as not regular, to be confirmed.
inline constexpr const char* AvvisoRegolaritaPiantaNonNota =
    "Tipologia: regolarità in pianta non nota, manca l'esito del controllo di regolarità della struttura; "
    "\"Edificio è regolare in pianta\" scritto \"false\", da confermare nel modulo.";

// One vibration mode of the modal analysis: period (s) and participating
// masses along x, y and about z (per cent).
struct TModoSierc {
    double Periodo = 0, Mx = 0, My = 0, Mz = 0;
};

// One elastic spectrum of the seismic input section: its title, limit state
// ("SLO", "SLD", "SLV", "SLC"), direction, damping (per cent) and 100 points,
// periods in s and ordinates in m/s².
inline constexpr int PuntiSpettroSierc = 100;
struct TRigaSpettroSierc {
    std::string Stato;
    bool Verticale = false;
    std::array<double, PuntiSpettroSierc> Periodi{}, Ordinate{};
};
// The elastic spectra of the site at the 100 periods from 0.03 to 2.97 s,
// horizontal then vertical, for the four limit states (`spettri` in the
// order SLV, SLD, SLC, SLO of the model's general data, ordinates in cm/s²).
std::vector<TRigaSpettroSierc> SpettriElasticiSierc(const std::array<nubrel::TSpettroSito, 4>& spettri);

// The loads of one storey level: the totals (daN) and the measures they act
// on (m², m) of G1 and G2 on areas and on lines, and of Qk.
struct TCarichiPianoSierc {
    double G1Tot = 0, G1Area = 0, G1LinTot = 0, G1Lung = 0;
    double G2Tot = 0, G2Area = 0, G2LinTot = 0, G2Lung = 0;
    double QkTot = 0, QkArea = 0;
    // A total without its measure, or a measure without its total, is
    // dropped: the page would show a load per m² of nothing.
    void RendiCoerente();
};
// ψ0, ψ1, ψ2 of a storey use category (1..11, table 2.5.I of D.M. 2008);
// false for any other category.
struct TPsiSierc {
    double Psi0 = 0, Psi1 = 0, Psi2 = 0;
    auto operator<=>(const TPsiSierc&) const = default;
};
bool CoefficientiPsiCategoria(int categoria, TPsiSierc& psi);
// The largest triple of the categories, ψ0 first, then ψ1, then ψ2; on a
// full tie the earlier stays. Categories outside the table are left out.
TPsiSierc TernaPsiMassima(const std::vector<int>& categorie);
// "true" for 1, "false" for 0, "Errore" for anything else.
std::string TestoEsitoBooleano(uint8_t v);
// The 45 values of the five combination tables.
void ScriviCoefficientiCombinazioni(const TPsiSierc& psi, bool rara, bool frequente, bool quasiPermanente,
                                    double gG1, double gG2, double gQ, std::vector<std::string>& valori);

// The design strength of a concrete and the yield strength of a bar steel
// (daN/cm², as the program keeps them).
struct TMaterialeCASierc {
    double fcd = 0, fyk = 0;
};
// The least strengths of the structural data section: of the picked beams,
// and of the picked columns and walls together (daN/cm²).
struct TMaterialiMinimiSierc {
    double FcdTravi = 0, FcdPilastriPareti = 0, FykTravi = 0, FykPilastriPareti = 0;
};
// The beams' minimum over their picks, or material 1's values without any;
// the columns' and walls' minimum over both, where a family without picks
// brings material 1's values into it.
TMaterialiMinimiSierc MaterialiMinimiCA(const std::vector<TMaterialeCASierc>& travi,
                                        const std::vector<TMaterialeCASierc>& pilastri,
                                        const std::vector<TMaterialeCASierc>& pareti,
                                        const TMaterialeCASierc& materiale1);

// One picked column as the column sections write it, from its check
// record: shape and sizes (cm; a circle keeps its radius in B), cover (cm),
// the stirrups of the ultimate shear check (diameter mm, blocks with their
// spacing and length in mm, legs along x and y), the tie spacing its joint
// check designed in the joint at its foot (cm; none where that joint has no
// check of its ties), the two design shears kept with the first block
// (N, in the record's order), and the head section's bars (x, y in cm from
// the outline's lower-left corner, diameter in mm).
struct TPilastroSierc {
    uint8_t TipoElem = 0;
    int32_t Filo = 0;                 // its column line, which the beams' end nodes name
    bool Rettangolare = true;
    double B = 0, H = 0, Cop = 0;
    int DiaStaffa = 0;
    int NumBlocchi = 0;
    std::array<double, 3> Passi{}, Lunghezze{};
    int NumBracci = 0, NumBracciY = 0;
    std::optional<double> PassoNodo;
    double V1 = 0, V2 = 0;
    // V2, the check's first shear (the element's Txz, along its local z),
    // runs along X: Mxz bends the column in the plane of X. False, as for
    // a column of unrotated section, where the solver gives no element.
    bool PrimoTaglioLungoX = false;
    // The analysis results (daN·cm, daN, cm as the solver gives them): My
    // at the first section (the start of the lowest member of non-zero
    // length in the record's list) in the x seismic combination and Mz there
    // in the y one, the axial force at the second section (the far end of
    // the first such member) in the non-seismic combination, and the x
    // seismic combination's displacements x, y of the two sections' nodes.
    bool HaRisultati = false;
    double My = 0, Mz = 0, N = 0;
    double UxSeconda = 0, UxPrima = 0, UySeconda = 0, UyPrima = 0;
    struct TBarra {
        double x = 0, y = 0;
        int Diametro = 0;
    };
    std::vector<TBarra> Barre;
};
// Appends one column's values to the five column lists: storey `piano`
// (0 the first above the basement); `tipoPrimoPiano` the kind of the first
// storey's column of the same slot, 0 without one.
void ScriviDatiPilastroSierc(const TPilastroSierc& p, int piano, int tipoPrimoPiano,
                             std::array<std::vector<std::string>, 5>& liste);

// One picked beam span as the beam sections write it, from its check
// record: its end nodes (the column lines it joins), the section type's top
// and bottom widths, total and flange height (cm), cover (cm), length (cm),
// the stirrups of the ultimate shear check (diameter mm, legs, blocks with
// spacing and length in mm) and the bars of its start and end check
// sections (x, y in cm from the outline's lower-left corner, diameter mm).
struct TTraveSierc {
    uint8_t TipoElem = 0;
    int32_t Ni = 0, Nf = 0;
    double BSup = 0, BInf = 0, H = 0, HAla = 0, Cop = 0, Luce = 0;
    int DiaStaffa = 0, NumBracci = 0, NumBlocchi = 0;
    std::array<double, 3> Passi{}, Lunghezze{};
    std::array<std::vector<TPilastroSierc::TBarra>, 2> Barre;
    // At the start (entry 0) and at the end, in the seismic combination of
    // the direction of its picked kind: the moment about the member's local
    // y axis (daN·cm) and the end node's rotation about it (rad).
    bool HaRisultati = false;
    std::array<double, 2> Momento{}, Rotazione{};
    // The distributed load of the non-seismic combination, downward
    // positive (daN/cm, read as kN/m).
    bool HaCarico = false;
    double Carico = 0;
};
// The two spans of one beam position among the picked spans: the end span
// (a span of that kind joining an exterior column across the beam's
// direction or a corner column) and the inner span (joining an interior
// column or an exterior one along the beam), each with whether the column
// is at its start. Spans and columns are visited in pick order and the
// last match wins; −1 when there is none.
void CercaCampateTipologiaTrave(const std::vector<TTraveSierc>& campate, const std::vector<TPilastroSierc>& colonne,
                                uint8_t codice, int& esterna, int& interna, bool& inizioEsterna,
                                bool& inizioInterna);
struct TPosizioneTraveSierc {
    uint8_t Codice = 0;
    int Esterna = -1, Interna = -1;
    bool InizioEsterna = false, InizioInterna = false;
};
// Appends one span's values, at its start or its end, to the four beam
// lists (data, longitudinal bars, stirrups, analysis results).
void ScriviDatiCampataSierc(const TTraveSierc& t, bool inizio, std::array<std::vector<std::string>, 4>& liste);

// One picked wall as the wall sections write it: its grid lines, the
// centre of its plan bounding box and that box's diagonal direction
// (cm, degrees, the model's origin as the other centres of the file), its
// length, thickness, cover and the height of its pile of storeys (cm), the
// critical height (at most that height) and the longest confined end over
// the storeys (cm), whether it has coupling beams, and per storey above
// the basement (in order) its storey number and the data of the storey's
// base element (`Registrato` false when that element keeps no forces:
// checked before they were kept).
struct TLivelloPareteSierc {
    int Piano = 0;
    checks::TDatiLivelloParete Dati;
    bool Registrato = false;
};
struct TPareteSierc {
    int32_t Ni = 0, Nf = 0;
    double Xc = 0, Yc = 0, Inclinazione = 0;
    double Luce = 0, Spess = 0, Cop = 0, H = 0;
    double AltezzaCritica = 0, LunghezzaConfinata = 0;
    bool TraviAccoppiamento = false;
    std::vector<TLivelloPareteSierc> Livelli;
};
// The picked wall `scelta` among the records of ".Pareti" (`pareti[k]` the
// record k, null where unread): its pile (the concrete records of the
// newer kind of one model wall on the same two grid lines with the same
// pile bounds) and, for each storey from `interrati` + 1 to `numLivelli` −
// 1, the pile's record of that storey, or its lowest one where the pile
// has none (as the data at height 0).
TPareteSierc PareteDaRecord(const std::vector<const checkdata::TParete*>& pareti, std::size_t scelta,
                            int numLivelli, int interrati);
// Appends one wall's row of one storey: two values to the first list and
// 37 to the second.
void ScriviDatiPareteSierc(const TPareteSierc& p, const TLivelloPareteSierc& l, int interrati,
                           std::array<std::vector<std::string>, 2>& liste);

// One equivalent diagonal strut of an infill panel: its two ends (cm, the
// solver's axes), its axial stiffness E·A (daN) and its storey level (the
// higher of its ends' levels).
struct TPuntoneSierc {
    double X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;
    double EA = 0;
    int Livello = 0;
};
// The infill struts' lateral stiffness of one storey level along x and y
// (daN/cm, read as kN/m) and its centre (cm).
struct TRigidezzaTampSierc {
    double KX = 0, KY = 0, Xc = 0, Yc = 0;
};
// Per storey level (entry 0 the base), with the struts' upper ends moving
// with their storey, the lower ends held and the vertical translations
// restrained: a strut of length L, plan projections dx and dy, gives
// EA/L·(dx/L)² along x and EA/L·(dy/L)² along y, acting at the midpoint of
// its plan projection; the centre is Σ ky·x / Σ ky, Σ kx·y / Σ kx (0 without
// stiffness in that direction). A strut of no length or outside the levels
// is left out.
std::vector<TRigidezzaTampSierc> CalcolaRigidezzeTamponamenti(const std::vector<TPuntoneSierc>& puntoni,
                                                              int numLivelli);
// The struts the model's infill panels give, built on a copy of the
// calculation's solver input as the analysis model carries them.
std::vector<TPuntoneSierc> PuntoniTamponamentiSierc(const nubrel::TInputMovra& modello,
                                                    corlin::TDatiCalcoloSEF& calcolo);

struct TSorgentiSierc {
    TDatiSierc Dati;
    // What the gathering had to leave out, said with the sections' warnings.
    std::vector<std::string> AvvisiRaccolta;
    int NumLivelli = 0;                 // storey levels of the solver input, base included
    uint8_t ClasseDuttilita = 2;        // 1 high
    uint8_t TipoIntervento = 0;         // 0 new building
    bool ControlloRegolarita = true;    // the regularity check of the preferences
    // General data of the work.
    std::string NomeProgetto, Provincia, Comune;
    uint8_t Normativa = 6;              // 5 D.M. 2008, 6 D.M. 2018
    uint8_t ClasseUso = 2;
    double Latitudine = 0, Longitudine = 0;
    uint8_t CategoriaSuolo = 1;         // 1 A ...
    uint8_t CategoriaTopografica = 1;   // 1 T1 ... 4 T4
    // Seismic input: nominal life (years), the vertical component, the
    // viscous damping (per cent), the site's elastic spectra, and the PGA
    // capacity of an assessment (in g) when the run gave one.
    int VitaNominale = 50;
    bool SismaVerticale = false;
    double Smorzamento = 5;
    std::vector<TRigaSpettroSierc> Spettri;
    bool HaCapacitaPGA = false;
    double CapacitaPGA = 0;
    uint8_t ValoreLimiteSL = 0;         // the damage check's kind of non-structural elements
    bool Isolatori = false, IsolatoriFP = false;
    bool RegolareInPianta = true, RegolareInAltezza = true;
    // The strata column under the deepest foundation and the depth of that
    // foundation's base below ground (m); without strata the column has none.
    bool HaStratigrafia = false;
    vantor2::TColStrato StratigrafiaSierc;
    double ProfonditaFondazione = 0;
    // Loads and combinations: per storey level (entry 0 the base) its loads,
    // the use categories of the levels above the basement in order, the
    // serviceability combinations the checks use, the fundamental
    // combination's partial factors and whether there are user loads.
    std::vector<TCarichiPianoSierc> CarichiPiani;
    bool HaPesiPiani = false;           // the linear parts from the calculation's storey weights
    std::vector<int> CategorieUso;
    bool CombRara = false, CombFrequente = false, CombQuasiPermanente = false;
    double GammaG1 = 1.3, GammaG2 = 1.5, GammaQ = 1.5;
    bool CondizioniUtente = false;
    // The snow on the roof (daN/m²): the greatest load of a snow condition
    // on the top level's floors and floor panels, as the calculation takes
    // it; 0 without a snow condition.
    double NeveCopertura = 0;
    // Foundations: the kinds found under the fixed lines, and tie beams
    // between plinths.
    bool FondTravi = false, FondPlatea = false, FondDirette = false, FondPali = false;
    bool TraviCollegamento = false;
    // The global structure-check record; without its regularity finding
    // (no ".CtrlStru", the empty record of a run without the check, a record
    // of another run) the regularity section has no source and the plan
    // regularity is not known. `RegolaritaPianta`: 1 regular, 0 not, -1
    // not known.
    bool HaStruCA = false;
    int8_t RegolaritaPianta = -1;
    checks::TdatiStruCA DatiStruCASierc;
    // Per storey level (the calculation's); empty without a calculation.
    std::vector<TPianoSierc> Piani;
    // Structural identification.
    uint8_t TipoAnalisi = 1;            // 0 linear static, 1 linear dynamic, 2 non-linear static
    uint8_t CentroModale = 0;
    double qX = 0, qY = 0;
    double EccentricitaAccidentale = 5; // per cent
    bool HaModi = false;
    double PeriodoX = 0, PeriodoY = 0;
    std::vector<TModoSierc> Modi;
    double AltezzaEdificio = 0;         // m
    // The base shears (daN) along x and along y of the picks' seismic
    // combinations of the life-safety kind, through the horizontal cut just
    // above the base level's highest node; false without them.
    bool HaTagliBase = false;
    double TaglioBaseX = 0, TaglioBaseY = 0;
    // Per limit state in the order SLO, SLD, SLV, SLC and per storey level
    // (the calculation's, entry 0 the base) the mean displacement of the
    // level's nodes along x and along y (cm): x in the state's combination
    // led by the seismic action along x, y in the one led by that along y.
    // Empty for a state the calculation holds no results of.
    std::array<std::vector<std::array<double, 2>>, 4> SpostamentiPiani;
    // The largest and smallest demand-to-capacity ratio ρ = 1 / S of the
    // concrete beams' and columns' bending sections the last check run
    // recorded (Smax, Smin of the identification); 1 and 1 under a
    // non-linear static analysis; false when no section counted.
    // A non-linear static analysis: per direction (x, y) the stored pushover
    // analysis the picks name for it (their seismic combination numbers
    // index the result file's analyses): the period T* and the participation
    // factor Γ of its equivalent system, its first mode's participating mass
    // (%), its base shear Γ·F*y (daN) and per storey level (entry 0 the base)
    // and limit state (SLO, SLD, SLV, SLC) the mean displacement along the
    // push the run recorded on reaching the state (cm), absent when it was
    // not reached; and per level the mean displacement along the push at
    // the end of the curve (cm, absent for a level without pushed nodes),
    // the fallback of a state not reached: the push assesses such a state
    // at the end of its curve (its ultimate displacement).
    struct TPushoverSierc {
        bool Presente = false;
        double Periodo = 0, Partecipazione = 0, MassaPrimoModo = 0, TaglioBase = 0;
        std::vector<std::array<std::optional<double>, 4>> SpostamentiPiani;
        std::vector<std::optional<double>> SpostamentiFine;
    };
    std::array<TPushoverSierc, 2> Pushover;
    bool HaRapportiFlessione = false;
    double RapportoMax = 0, RapportoMin = 0;
    // The reinforced-concrete walls of ".Pareti": length and height, cm.
    bool HaPareti = false;
    std::vector<std::pair<float, float>> PareteCA;
    int32_t SpessoreGiunto = 0;         // cm
    // Longest floor span and cantilever, cm (from the slab-strip and
    // balcony records); without them both are written 0 with a warning.
    bool HaSolai = false;
    double LuceMaxSolai = 0, SbalzoMax = 0;
    // The least concrete and steel strengths of the picks; without the
    // model's materials the structural data section has no source.
    bool HaMaterialiCA = false;
    TMaterialiMinimiSierc MaterialiCA;
    // The picked columns read from ".Colonne" (entry i the i-th pick; false
    // without the file) and their slots per storey above the basement
    // (indexes into ColonneSierc, −1 empty).
    bool HaColonne = false;
    std::vector<TPilastroSierc> ColonneSierc;
    // The picked spans read from ".Campate" (entry i the i-th pick; false
    // without the file).
    bool HaCampate = false;
    std::vector<TTraveSierc> CampateSierc;
    std::vector<std::array<int, 5>> SlotPilastri;
    // The picked walls read from ".Pareti" (false without the file).
    bool HaPareteSierc = false;
    std::vector<TPareteSierc> PareteSierc;
    // The infills' stiffness per storey level (entry 0 the base); false
    // without a calculation.
    bool HaTamponature = false;
    std::vector<TRigidezzaTampSierc> Tamponature;
};

// One foundation that can set the depth of the building's base: its family,
// its height (cm) and the strata column under it (below 1: the default
// column of the plinth preferences).
enum class TFamigliaFondazioneSierc : uint8_t { Trave, Platea, Plinto };
struct TCandidatoFondazioneSierc {
    TFamigliaFondazioneSierc Famiglia = TFamigliaFondazioneSierc::Trave;
    double Altezza = 0;
    int Colonna = 0;
};
struct TFondazioneSierc {
    double Profondita = 0;               // m
    bool HaStratigrafia = false;
    vantor2::TColStrato Stratigrafia;
};
// The deepest foundation: in each family the candidate whose height less
// its column's ground level (`PosPianoPosa`) is strictly the largest, then
// beams before rafts and both before plinths on equal depths. A column that
// does not exist gives that candidate no strata and a warning.
TFondazioneSierc CercaFondazionePiuProfonda(const std::vector<TCandidatoFondazioneSierc>& candidati,
                                            const vantor2::TEditorStrati& strati, int colonnaPredefinita,
                                            std::vector<std::string>& avvisi);
// The candidates of the open project: the foundation spans of ".Campate"
// (reinforced concrete, a foundation section), every fixed line of the rafts
// of ".Platee" and the model's plinths. A missing file means no foundation
// of that family.
std::vector<TCandidatoFondazioneSierc> CandidatiFondazioneSierc(const nubrel::TInputMovra& modello);

// The floor meshes' loads per storey level (entry 0 the base): each mesh
// counts at every level one of its vertex nodes lies at, with its plan area.
std::vector<TCarichiPianoSierc> CarichiSolaiPerLivello(const nubrel::TInputMovra& modello,
                                                       const std::vector<std::vector<int>>& pianoNodiSierc,
                                                       int numLivelli);
// The greatest load (daN/m², in magnitude) of the user conditions of kind 5
// (snow) on the floor meshes with a vertex node at `livello` and on the
// floor panels whose two fixed lines' nodes lie at it; 0 when none.
double NeveDelLivello(const nubrel::TInputMovra& modello, const std::vector<std::vector<int>>& pianoNodiSierc,
                      int livello);
// The lengths (m) the members' and walls' own weight is spread on, per
// storey level (entry 0 the base): every horizontal member with a section
// type whose two end nodes lie at the level, every vertical member with a
// section type from the level below up to it, and every wall whose two end
// nodes lie at it.
std::vector<double> LunghezzePesiPropriPerLivello(const nubrel::TInputMovra& modello,
                                                  const std::vector<std::vector<int>>& pianoNodiSierc,
                                                  int numLivelli);
// The calculation's permanent storey weights (daN, entry 0 the base, as the
// solver keeps them: G1 and G2 in one sum) brought into the storey loads:
// what the floors' areas do not carry is the linear G1 on `lunghezze`
// (members', walls' and infills' weight together, which the one sum cannot
// split). A level whose floors carry more than its weight gets no linear
// part and a warning: a negative weight per metre would be a wrong figure.
void PesiPianiNeiCarichi(std::vector<TCarichiPianoSierc>& carichi, const std::vector<double>& pesiPermanenti,
                         const std::vector<double>& lunghezze, std::vector<std::string>& avvisi);
// The use categories of the levels from 1: each model storey in order that
// has a node at the next level gives it its category; repeated categories once.
std::vector<int> CategorieUsoPerLivello(const nubrel::TInputMovra& modello,
                                        const std::vector<std::vector<int>>& pianoNodiSierc, int numLivelli);
// A beam that is not a foundation member with a plinth at both ends.
bool PresenzaTraviCollegamento(const nubrel::TInputMovra& modello);

struct TEsitoGenerazioneSierc {
    bool Bloccata = false;               // the input check refused: nothing appended
    std::vector<std::string> Messaggi;   // the input check's lines
    std::vector<std::string> Avvisi;     // sections written without their source
};

// Appends the whole file to `righe` (nothing when the input check blocks).
TEsitoGenerazioneSierc GeneraDatiSierc(const TSorgentiSierc& s, std::vector<std::string>& righe);

// The section writers (header, count, values).
void ScriviSezioneDatiGenerali(const TSorgentiSierc& s, std::vector<std::string>& righe);
void ScriviSezioneInputSismico(const TSorgentiSierc& s, std::vector<std::string>& righe,
                               std::vector<std::string>& avvisi);
void ScriviSezioneCarichi(const TSorgentiSierc& s, std::vector<std::string>& righe, std::vector<std::string>& avvisi);
void ScriviSezioneFondazioni(const TSorgentiSierc& s, std::vector<std::string>& righe);
void ScriviSezioneCondizioniStratigrafiche(const TSorgentiSierc& s, std::vector<std::string>& righe);
void ScriviSezioneGeomorfologia(const TSorgentiSierc& s, std::vector<std::string>& righe,
                                std::vector<std::string>& avvisi);
void ScriviSezioneTipologia(const TSorgentiSierc& s, std::vector<std::string>& righe);
void ScriviSezioneIdentificazione(const TSorgentiSierc& s, std::vector<std::string>& righe,
                                  std::vector<std::string>& avvisi);
void ScriviSezioneRegolarita(const TSorgentiSierc& s, std::vector<std::string>& righe,
                             std::vector<std::string>& avvisi);
void ScriviSezioneGeometria(const TSorgentiSierc& s, std::vector<std::string>& righe,
                            std::vector<std::string>& avvisi);
void ScriviSezioneDatiStrutturaliCA(const TSorgentiSierc& s, std::vector<std::string>& righe,
                                    std::vector<std::string>& avvisi);
// The beam positions written, in the file's order (typical floor then last
// floor; interior x, interior y, exterior x, exterior y): those with both
// spans found.
std::vector<TPosizioneTraveSierc> PosizioniTraviSierc(const TSorgentiSierc& s);
// The four beam sections, position by position.
void ScriviSezioniTravi(const TSorgentiSierc& s, std::vector<std::string>& righe, std::vector<std::string>& avvisi);
// The five column sections, storey by storey and slot by slot.
void ScriviSezioniPilastri(const TSorgentiSierc& s, std::vector<std::string>& righe,
                           std::vector<std::string>& avvisi);
// The two wall sections, wall by wall and storey by storey.
void ScriviSezioniPareti(const TSorgentiSierc& s, std::vector<std::string>& righe, std::vector<std::string>& avvisi);
// The infill stiffness section, storey by storey above the basement.
void ScriviSezioneTamponature(const TSorgentiSierc& s, std::vector<std::string>& righe,
                              std::vector<std::string>& avvisi);
// The maximum set-backs of the structure-check record along x and y.
std::pair<double, double> RientriMassimi(const checks::TdatiStruCA& r);

// The mean level and the plan extents (m) of one solver storey level over
// the model nodes that map to it (`pianoNodiSierc`: [storey][node] → level,
// −1 without a solver node); false, and zeros, when none does. The extents
// are those of the nodes: the members' widths and the walls' thickness
// beyond their axes are not added.
bool GeometriaPiano(const nubrel::TInputMovra& modello, const std::vector<std::vector<int>>& pianoNodiSierc, int livello,
                    double& quota, double& lx, double& ly);
// The building's height (m) over the nodes with a solver node from the
// first storey above the basement.
double IngombroEdificio(const nubrel::TInputMovra& modello, const std::vector<std::vector<int>>& pianoNodiSierc,
                        int interrati);
// The reinforced-concrete walls of ".Pareti" (length, height in cm);
// false without the file.
bool ElencoPareteCA(std::vector<std::pair<float, float>>& pareti);

// One picked column for the storey slots: its top node (storey, number)
// and its kind.
struct TColonnaScelta {
    int PNt = 0, Nt = 0;
    uint8_t TipoElem = 0;
};
// The column slots of the storeys above the basement (entry 0 the first of
// them; slot k the column of kind k, slot 0 always empty): for each picked
// column, in pick order, its storey from its top node's level; of several
// columns for one slot the one whose top node has the lowest storey stays,
// among equal ones the first. −1 marks an empty slot; a column whose top
// node has no level above the basement is left out.
std::vector<std::array<int, 5>> PilastriTipoPiano(const std::vector<TColonnaScelta>& colonne,
                                                  const std::vector<std::vector<int>>& pianoNodiSierc,
                                                  int numLivelli, int interrati);

// Which value of a solver element's nine-value force record bends it in
// the plane through its axis and the global direction `direzione` (0 X,
// 1 Y, 2 the vertical): 5 (Mxz, which deflects it along its local z) or 7
// (Mxy, along its local y). The solver's axes of a column put the section's
// x along local y, so a column of unrotated section bends in the plane of
// X through Mxy; the element's own axes decide, whatever its rotation.
int ComponenteFlessioneNelPiano(const corlin::TSefInput& sef, int elemento, int direzione);

// A column as the column sections write it, from its check record and the
// model (section type, input rebar, structural node at its foot and its
// check record in ".NodiStru"); its kind is the pick's.
TPilastroSierc PilastroDaRecord(const nubrel::TInputMovra& modello, const checkdata::TColonna& c, uint8_t tipo);
// The tie spacing (cm) the joint check designed in the joint at the foot of
// column `c` (its node and storey), as the column's bars drawing lays it
// there; none without the joint records, without that joint's record or
// where its check left the ties out.
std::optional<double> CalcolaPassoStaffeNodoSierc(const nubrel::TInputMovra& modello, const checkdata::TColonna& c);
// The data file's "Passo staffe nel nodo" of a column: the joint check's
// spacing; where there is none, the column's own ties at its foot (its last
// block, the critical zone's when it has three) run through the joint; an
// empty value, for the engineer to give, when the column has no tie blocks
// either: never 0, which would read as a joint without ties.
std::string TestoPassoStaffeNodoSierc(const TPilastroSierc& p);
// A span as the beam sections write it, from its check record and the
// model (section type, the input rebar of its end members); its kind is
// the pick's.
TTraveSierc TraveDaRecord(const nubrel::TInputMovra& modello, const checkdata::TCampata& c, uint8_t tipo);

// The base shears and the storeys' mean displacements of a linear
// calculation (see TSorgentiSierc); what the calculation lacks stays out.
void RaccogliRisultatiIdentificazioneSierc(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo,
                                           TSorgentiSierc& s);
// The first fixed combination of check kind `tipo` in which the seismic
// condition of kind `sisma` (4 along x, 5 along y) enters at 1, the one its
// direction leads; 0 when none does.
int CombinazioneGuidataSierc(const nubrel::TInputMovra& modello, int tipo, int sisma);
// The picks' records of ".Campate", ".Colonne" and ".Pareti": the least
// strengths of the structural data section and the columns with their
// storey slots.
void RaccogliElementiSceltiSierc(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                 TSorgentiSierc& s);

// The two pushover analyses of a non-linear static analysis (see
// TSorgentiSierc) from the calculation's result file; a direction whose
// analysis is not stored stays absent. `sef`: the calculation's solver
// input, whose nodes' storeys give the levels of the end-of-curve
// displacements (none without it).
void RaccogliPushoverSierc(const std::filesystem::path& nomeCalcolo, TSorgentiSierc& s,
                           const corlin::TSefInput* sef = nullptr);
// A storey's displacement of a limit state (0 SLO, 1 SLD, 2 SLV, 3 SLC)
// along one pushover (cm): the one the push recorded on reaching the
// state; for SLO, never recorded, the SLD one (the push takes the SLD
// point as the SLO capacity as well); for a state not reached, the level's
// displacement at the end of the curve; absent without any of them.
// `fine` tells which of the two fallbacks gave it.
enum class TOrigineSpostamentoNL { Registrato, PuntoSLD, FineCurva };
std::optional<double> SpostamentoPianoPushoverSierc(const TSorgentiSierc::TPushoverSierc& nl, int livello,
                                                    std::size_t stato, TOrigineSpostamentoNL* origine = nullptr);
// The bending ratios of the last check run's concrete beams and columns
// (see TSorgentiSierc), by the rule the DORAR.CA filing reads them with.
void RaccogliRapportiFlessioneSierc(const nubrel::TInputMovra& modello, TSorgentiSierc& s);

// Gathers the sources from the open project: the model, its linear
// calculation and the working files of the open archive (".DatiSierc",
// ".CtrlStru", ".Pareti").
TSorgentiSierc RaccogliSorgentiSierc(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo);

} // namespace sierc
