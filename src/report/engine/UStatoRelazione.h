#pragma once
// The report's shared document state: what the chapters read and write
// besides the document itself. The presence flags of the content scan, the
// tick tree of the settings window, the status and progress of a run, the
// paragraphs left out, the result files found, the combinations printed per
// limit state, the paragraph pictures and the geotechnical settings.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace report {

// ---------------------------------------------------------------------------
// Presence flags of the content scan

struct TPresenzeRelazione {
    // Strengthening and storey weights (always scanned).
    bool PresConsolidamentiFondazione = false, PresConsolidamentiElevazione = false;
    bool PresPesiImpalcati = false;
    // The FRP-stripped elevation spans of the SLD Res block: the run keeps
    // that limit state's bending in a block of its own, beside the SLC one.
    bool PresFrpFlessioneTraviSldRes = false;
    // Beam spans of the check results.
    bool PresTraviAcciaio = false, PresTraviLegno = false, PresTraviCA = false, PresTraviSER = false,
         PresTraviPrem = false, PresFlessioneTraviCA = false, PresFrpFlessioneTraviSlu = false,
         PresFrpFlessioneTraviSlc = false, PresCamFlessioneTraviSlu = false, PresCamFlessioneTraviFondSlu = false,
         PresCamFlessioneTraviSlc = false, PresCamFlessioneTraviFondSlc = false, PresCapDefDsTraviCA = false,
         PresCapDefDlTraviCA = false, PresTaglioTraviCA = false, PresFrpTaglioTraviSlu = false,
         PresFrpTaglioTraviSlc = false, PresCamTaglioTraviSlu = false, PresCamTaglioTraviFondSlu = false,
         PresCamTaglioCiclicoTraviSlu = false, PresCamTaglioCiclicoTraviFondSlu = false,
         PresCamTaglioTraviSlc = false, PresCamTaglioTraviFondSlc = false, PresCamTaglioCiclicoTraviSlc = false,
         PresCamTaglioCiclicoTraviFondSlc = false, PresRingrossiTraviFond = false, PresRingrossiTravi = false,
         PresFlessioneTraviFond = false, PresFrpFlessioneTraviFondSlu = false, PresFrpFlessioneTraviFondSlc = false,
         PresCapDefDlTraviFond = false, PresCapDefDsTraviFond = false, PresTaglioTraviFond = false,
         PresFrpTaglioTraviFondSlu = false, PresTraviAccoppiamento = false,
         PresCapDefDsTraviRinforzate = false, PresCapDefDsTraviFondRinforzate = false,
         PresSldTraviCA = false, PresSldTraviFond = false, PresSldTaglioTraviCA = false,
         PresSldTaglioTraviFond = false;
    // Members of the solver input.
    bool PresTraviFondazione = false, PresTorsioneTraviCA = false, PresTorsioneTraviFond = false,
         PresTorsionePilastri = false, PresPretensione = false;
    // Beam-column joints.
    bool PresGerarchiaNodi = false, PresConfinamentoNodiSlu = false, PresNodiStrutturali = false,
         PresCamNodi = false, PresFrpNodi = false;
    // Columns.
    bool PresColonneAcciaio = false, PresPilastriCA = false, PresColonneComposte = false, PresColonneLegno = false,
         PresFlessionePilastriCA = false, PresFrpFlessionePilastri = false,
         PresIncamiciaturaFlessionePilastri = false, PresCapDefDlPilastriCA = false, PresCapDefDsPilastriCA = false, PresCapDefDsPilastriRinforzati = false,
         PresRingrossiPilastri = false, PresCamTaglioPilastri = false, PresCamTaglioCiclicoPilastri = false,
         PresFrpTaglioPilastri = false, PresIncamiciaturaTaglioPilastri = false, PresTaglioPilastriCA = false,
         PresDettagliDuttilitaPilastri = false, PresDuttilitaPilastri = false, PresCompressioneMaxPilastri = false,
         PresConfinamentoNodi = false, PresSldPilastriCA = false, PresStabilitaPilastri = false,
         PresCamPilastri = false, PresIsolatori = false;
    // The columns' bending as their records hold it: some concrete column
    // checked uniaxially about each axis, some rectangular one biaxially.
    // The bending chapters are of straight bending only with the first
    // and without the second.
    bool PresFlessioneRettaPilastri = false, PresFlessioneDeviataPilastri = false;
    bool FlessioneRettaPilastri() const { return PresFlessioneRettaPilastri && !PresFlessioneDeviataPilastri; }
    // Foundations.
    bool PresPlinti = false, PresPaliFondazione = false, PresPlintiABicchiere = false;
    bool PresPlateeFondazione = false, PresTensioniTerreno = false;
    // Walls.
    bool PresPareteCAGenerica = false, PresPareteCARegolare = false, PresPareteDissipativa = false,
         PresPareteNonDissipativa = false, PresMuraturaArmata = false, PresMuratura = false;
    // Floor strips and balconies.
    bool PresSolaiConsolidati = false, PresSolaiLegnoConsolidati = false, PresSolaiLateroCemento = false,
         PresSolaiLamieraCollaborante = false, PresSolaiPredalle = false, PresSolaiLamieraNonCollaborante = false,
         PresSolaiProfilatiSecco = false, PresSolaiPutrelle = false, PresSolaiLegno = false;
    bool PresBalconiLateroCemento = false, PresBalconiPiuSollecitati = false, PresBalconiLamieraCollaborante = false,
         PresBalconiPredalle = false, PresBalconiLamieraNonCollaborante = false, PresBalconiProfilatiSecco = false,
         PresBalconiPutrelle = false, PresBalconiLegno = false;
    // Rafts and plates.
    bool PresPiastreCA = false, PresFlessioneSldPiastre = false, PresTaglioSldPiastre = false,
         PresPunzonamentoPiastre = false, PresCapacitaSezionePiastre = false;
    // Common steps.
    bool PresCarichiConcentrati = false, SismaVerticale = false, PresVincoliMolle = false,
         PresPressioneTerrenoPareti = false, PresAsteGeneriche = false, PresVerificheTamponamenti = false,
         PresPareteGenericaIsotropa = false, PresPareteGenericaOrtotropa = false, PresPareteXlam = false,
         PresPlateaGenericaIsotropa = false, PresPlateaGenericaOrtotropa = false, PresPiastraXlam = false,
         PresVento = false, PresNeve = false, PresPericolositaBase = false;
    // Read from the model itself (section materials of the members, walls,
    // cross-laminated panels, foundations): they stand in for the check
    // results in a report written before the checks were run.
    bool PresCA = false, PresAcciaio = false, PresLegno = false, PresXlam = false;
    bool PresFondazioniModello = false;
};
extern TPresenzeRelazione Presenze;

// Sets the presence flags from the model and the solver-input copy.
void RilevaContenutiRelazione(const nubrel::TInputMovra& modello);
// Some member, wall or slab carries a thermal load of its own.
bool EsistonoCarichiTermici(const nubrel::TInputMovra& modello);

// ---------------------------------------------------------------------------
// Tick tree of the settings window

struct TVoceAlbero {
    int id = 0;
    std::string didascalia;
    int padre = 0; // handle of the parent item, 0 top level
    bool spuntato = false;
    int marca = -1; // 11 sub-paragraphs not selectable, 13 not selectable, -1 none
};

// The tick tree the settings window shows; handles count from 1.
class TAlberoParagrafi {
public:
    void Svuota() { voci_.clear(); }
    int ItemAggiungi(const std::string& didascalia, int padre, bool spuntato, int id);
    bool ItemSelezionato(int handle) const;
    void ImpostaSelezionato(int handle, bool v);
    const std::vector<TVoceAlbero>& Voci() const { return voci_; }
    const TVoceAlbero& Voce(int handle) const { return voci_.at(static_cast<std::size_t>(handle - 1)); }

private:
    std::vector<TVoceAlbero> voci_;
};

extern TAlberoParagrafi AlberoParagrafi;
extern std::array<int, 4001> NodiAlberoParagrafi; // [1..4000], 0 = no item

// False once a stop was asked; true when the paragraph's item exists and is
// ticked. With `avanza`, a true answer advances the progress.
bool ParagrafoSelezionato(int id, bool avanza);

// ---------------------------------------------------------------------------
// Status and left-out paragraphs of a run

// Status line and progress of a run, installed by the window.
extern std::function<void(const std::string&)> MostraStatoRelazione;
extern std::function<void(int valore, int massimo)> ProgressoRelazione;
// The progress of the run in course: steps done and to do.
extern int ProgressoRelazioneValore, ProgressoRelazioneMassimo;
// One step more, shown through ProgressoRelazione.
void AvanzaProgressoRelazione();

struct TParagrafoSaltato {
    int id = 0;
    std::string titolo;
    std::string motivo;
};

// Paragraphs ticked but not written in the last run, with the reason.
extern std::vector<TParagrafoSaltato> ParagrafiSaltati;

// ---------------------------------------------------------------------------
// Result files of the project the report can describe (working base name
// plus suffix), found by the content scan.

struct TFileRisultati {
    bool Campate = false, Colonne = false, NodiStru = false, Pareti = false, Plinti = false;
    bool SolaiTC = false, Balconi = false, Platee = false, Tamponamenti = false;
    bool Qualcuno() const
    {
        return Campate || Colonne || NodiStru || Pareti || Plinti || SolaiTC || Balconi || Platee || Tamponamenti;
    }
};
extern TFileRisultati FileRisultatiPresenti;
// Which check-result files exist beside `nomeFileTmp` (none for an empty name).
TFileRisultati RilevaFileRisultati(const std::string& nomeFileTmp);

// ---------------------------------------------------------------------------
// Load-combination lists by limit state: which combinations of each set the
// chapters that list combinations print.

inline constexpr int NumStatiLimiteStampa = 7;
struct TStatoLimiteStampa {
    int c;                  // position of the set
    const char* didascalia; // its check box
    int s;                  // check kind of the set in the model's combination data
    const char* pagina;     // sub-page that shows it
    const char* casella;    // names of its check box, list and buttons
    const char* lista;      // (select all, deselect all, invert)
    std::array<const char*, 3> bottoni;
};
const std::array<TStatoLimiteStampa, NumStatiLimiteStampa>& StatiLimiteStampa();
// One byte per combination of each set, in list order: 1 printed.
extern std::vector<std::vector<uint8_t>> CombinazioniStampate;
// The check box of each set.
extern std::array<uint8_t, NumStatiLimiteStampa> StatiLimiteStampati;

void AttivaStatoLimite(int c);
// Fills set c with the F fixed and U user combinations of check kind s, all
// printed, and returns their list entries ("Comb. 1" ..., "Comb. U1" ...).
std::vector<std::string> RiempiCombinazioniStatoLimite(const nubrel::TInputMovra& m, int c, int s);
// The three buttons of a set; c outside 0..6 changes nothing here.
void SelezionaTutti(int c);
void DeselezionaTutti(int c);
void InvertiSelezione(int c);
// A click on the tick of entry i (from 0) of set c; ERangeError outside the set.
void ImpostaCombinazioneStampata(int c, int i, bool stampata);
// Whether combination j (from 1) of check kind s is printed (true for a set
// the window never filled).
bool CombinazioneStampata(int s, int j);

// ---------------------------------------------------------------------------
// Paragraph pictures: the marks of the picture tree and their side file.

inline constexpr int NumStatiImmagini = 2001;
inline constexpr int32_t MarcaImmaginiAssegnate = 50;
// Indexed by the absolute node index of the picture tree; 50 = pictures assigned.
extern std::array<int32_t, NumStatiImmagini> StatoImmaginiParagrafi;
// "Archivio.mvq.impImm" in the working folder.
std::filesystem::path NomeFileImpImm();
// 2001 little-endian int32, 8004 bytes.
void ScriviImpImm(const std::filesystem::path& file);
// EMovra for a file shorter than 8004 bytes (the table is left unchanged).
void LeggiImpImm(const std::filesystem::path& file);
// The mark of every node of the picture tree, by node index: the chapter
// tree's own mark, 50 where pictures were assigned. ERangeError past node 2000.
std::vector<int> ColoraAlberoImmagini();
// The ".bmp" files of a paragraph's picture folder, by name.
std::vector<std::string> ImmaginiParagrafo(int id);
// Copies a bitmap into a paragraph's picture folder (made when missing);
// EMovra for a file that is not a readable bitmap.
void AggiungiImmagineParagrafo(int id, const std::filesystem::path& bitmap);
// Deletes one picture of a paragraph; the name must be one of its pictures.
void EliminaImmagineParagrafo(int id, const std::string& nome);

// ---------------------------------------------------------------------------
// Geotechnical report settings and foundation plans

struct TImpRelGeo {
    bool modFile = false;
    std::vector<std::string> nomePiano; // caption of each foundation plan
    std::vector<std::string> sPiano;    // file stem of each plan picture (working folder, ".bmp")
    std::string nomeGeo;                // the geologist who signed the geological report
    std::vector<std::string> descrOpera, problGeo, descrProgGeo, sceltaTipFond, ipot_Assunte;
    bool operator==(const TImpRelGeo&) const = default;
};
extern TImpRelGeo ImpRelGeo;

// Working base name + ".impGeo".
std::filesystem::path NomeFileImpGeo();
void ScriviImpGeoFile(const TImpRelGeo& g, const std::filesystem::path& file);
// EMovra for a truncated or foreign file (the record is left unchanged).
TImpRelGeo LeggiImpGeoFile(const std::filesystem::path& file);
// A text as the record keeps it: one element per line (cut to 255
// characters) and one empty element at the end; and back.
std::vector<std::string> RigheImpGeo(const std::string& testo);
std::string TestoImpGeo(const std::vector<std::string>& righe);
// Whole paragraphs as the elements of a text: a paragraph longer than an
// element is split at its blanks into pieces that run on (each but the last
// led by a blank); the empty element at the end.
std::vector<std::string> RigheImpGeoDaParagrafi(const std::vector<std::string>& paragrafi);

// Sets each flag whose kind of foundation stands at line `filo` of storey
// `piano`: foundation member, raft, direct footing, piles; never clears one.
void RilevaFondazioniFilo(int piano, int filo, bool& asta, bool& platea, bool& diretta, bool& pali,
                          const nubrel::TInputMovra& m);
// The kinds of foundation under any fixed line of any storey: foundation
// beams, rafts, direct footings, piles.
struct TFondazioniModello {
    bool Asta = false, Platea = false, Diretta = false, Pali = false;
};
TFondazioniModello FondazioniModello(const nubrel::TInputMovra& m);
// Storeys with a foundation at some fixed line, ascending.
std::vector<int> PianiConFondazioni(const nubrel::TInputMovra& m);
// Names the foundation plans in `g` (storey names, in storey order) and
// draws each plan, 600 x 600, as "<storey name>.bmp" in `cartella`.
void GeneraPianteFondazioni(TImpRelGeo& g, const nubrel::TInputMovra& m, const std::filesystem::path& cartella);
// The sentence naming the kinds of foundation of the model (foundation
// beams, rafts, direct footings, piles); `testo` is left as it was when the
// model has none.
void DescriviTipologiaFondazioni(const nubrel::TInputMovra& m, std::string& testo);
// Default texts of the five geotechnical pages, one line per element (the
// premise names the geologist of ImpRelGeo).
std::vector<std::string> TestoPremessaGeotecnica(const nubrel::TInputMovra& m);
std::vector<std::string> TestoCaratterizzazioneGeotecnica(const nubrel::TInputMovra& m);
std::vector<std::string> TestoCampagnaIndagini();
std::vector<std::string> TestoSceltaTipologieFondazione(const nubrel::TInputMovra& m);
std::vector<std::string> TestoIpotesiAnalisiGeotecnica();
// The geotechnical record of a default combination for the model: plans,
// no geologist, the five default texts.
void ImpGeoDefault(TImpRelGeo& g, const nubrel::TInputMovra& m, const std::filesystem::path& cartella);

} // namespace report
