#pragma once
// The check-results viewer without its window: the element families and the
// results it can show, the result choice by limit-state group and material,
// one loader per family that reads the check records of the working folder
// into per-element values, the colour scale with its legend, the colour of
// an element, the texts beside the mouse, and the 3D scene of the structure
// coloured by the chosen result (drawn by the result plot's panel).
//
// An element whose record was never checked (outcome 0) holds no value for
// any result: it is drawn grey, "non verificato", never as passed.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/corlin/Plot3d_scena.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TPreferenzeVerifiche;
struct TNodoStru;
}
namespace vantor2 {
struct Consolidamento_Record;
}

namespace checks {

// ---------------------------------------------------------------------------
// Element families, in the order of the lists.
enum class TVisVerSelElem : uint8_t {
    SelElem_Travi,
    SelElem_Pilastri,
    SelElem_Pareti,
    SelElem_Platee,
    SelElem_Solai,
    SelElem_Balconi,
    SelElem_Plinti,
    SelElem_Pali,
    SelElem_NodiStru,
    SelElem_Tamponamenti,
    SelElem_Volte,
};
inline constexpr int NumFamiglieVisVer = 11;
inline constexpr int IndiceFamiglia(TVisVerSelElem f) { return static_cast<int>(f); }

extern const std::array<const char*, NumFamiglieVisVer> NomiFamiglie;      // "Travi", ...
extern const std::array<const char*, NumFamiglieVisVer> NomiFamiglieSing;  // "Trave", ...
extern const std::array<int32_t, NumFamiglieVisVer> BaseIdFamiglie;         // pick-identifier bases
extern const std::array<uint8_t, NumFamiglieVisVer> TipoElemVisualizza;     // kind code of the result windows
extern const std::array<const char*, NumFamiglieVisVer> SuffissiFamiglie;  // result file of each loader

// The family a file of check results holds, as the messages name it
// ("delle travi" for ".../Archivio.mvq.Campate"), from the file's suffix;
// "" for a file of no family.
std::string FamigliaFileVisVer(const std::string& file);
// An error of the loaders as the user reads it: every working file it
// quotes becomes the results of its family ("File danneggiato o incompleto:
// risultati delle verifiche delle travi"), or the project's working data.
// `base`: the working base name the files were read from.
std::string TestoErroreVisVer(const std::string& errore, const std::string& base);

// Pick identifier of element `num` (from 1) of a family, and back. Below 0:
// beams, number 0; from 1,000,000: vaults.
int32_t IdElementoVisVer(TVisVerSelElem f, int32_t num);
void DecodificaNumElem(int32_t id, TVisVerSelElem& f, int32_t& num);

// ---------------------------------------------------------------------------
// The results the viewer can show.
enum TVisVerifiche : uint8_t {
    Vis_Esito_Verifiche = 0,
    Vis_Area_Ferri = 1,
    Vis_Densita_Ferri = 2,
    Vis_Passo_Staffe_Min = 3,
    Vis_Passo_Staffe_Max = 4,
    Vis_GR_Dir_X = 5,
    Vis_GR_Dir_Y = 6,
    Vis_SLDx = 7,
    Vis_SLDy = 8,
    Vis_SLErx = 9,
    Vis_SLEry = 10,
    Vis_SLEfx = 11,
    Vis_SLEfy = 12,
    Vis_SLEqx = 13,
    Vis_SLEqy = 14,
    Vis_MartXp = 15,
    Vis_MartXm = 16,
    Vis_MartYp = 17,
    Vis_MartYm = 18,
    Vis_SLDpgaEsito = 19,
    Vis_SLDpgaCoef = 20,
    Vis_SLDpgaLamda = 21,
    Vis_SLOpgaEsito = 22,
    Vis_SLOpgaCoef = 23,
    Vis_SLOpgaLamda = 24,
    Vis_SLOx = 25,
    Vis_SLOy = 26,
    Vis_SLD_Pre_Fle_Coef_Sic = 27,
    Vis_SLD_Taglio_Coef_Sic = 28,
    Vis_SLD_Taglio_Val = 29,
    Vis_SLU_Esito_Verifiche = 30,
    Vis_SLU_Pre_Fle_Coef_Sic = 31,
    Vis_SLU_Taglio_Coef_Sic = 32,
    Vis_SLU_Taglio_Val = 33,
    Vis_SLU_Torsione_Coef_Sic = 34,
    Vis_SLU_Torsione_Val = 35,
    Vis_SLU_Stabilita_Coef_Sic = 36,
    Vis_SLU_Stabilita_Val = 37,
    Vis_SLU_Tensioni_CLS_Coef_Sic = 38,
    Vis_SLU_Tensioni_CLS_Val = 39,
    Vis_SLU_Tens_Taglio_Coef_Sic = 40,
    Vis_SLU_Tens_Taglio_Val = 41,
    Vis_SLU_Tensioni_sul_terreno_Val = 42,
    Vis_SLU_Tensioni_sul_terreno_Val_A2 = 43,
    Vis_SLU_Tensioni_sul_terreno_Coef_Sic = 44,
    Vis_SLU_Tensioni_sul_terreno_Coef_Sic_A2 = 45,
    Vis_SLU_Cedimenti_Massimi = 46,
    Vis_SLU_Cedimenti_Minimi = 47,
    Vis_SLU_Cedimenti_Differenza = 48,
    Vis_SLC_Esito_Verifiche = 49,
    Vis_SLC_Pre_Fle_Coef_Sic = 50,
    Vis_SLC_Taglio_Coef_Sic = 51,
    Vis_SLC_Taglio_Val = 52,
    Vis_SLC_Tensioni_sul_terreno_Val = 53,
    Vis_SLC_Tensioni_sul_terreno_Val_A2 = 54,
    Vis_SLC_Tensioni_sul_terreno_Coef_Sic = 55,
    Vis_SLC_Tensioni_sul_terreno_Coef_Sic_A2 = 56,
    Vis_SLV_DefCap_Coef_Sic = 57,
    Vis_SLV_NodoPiede_Coef_Sic = 58,
    Vis_SLV_pgaLamda = 59,
    Vis_SLC_DefCap_Coef_Sic = 60,
    Vis_SLC_NodoPiede_Coef_Sic = 61,
    Vis_SLC_pgaLamda = 62,
    Vis_SLE_Esito_Verifiche = 63,
    Vis_SLE_Tensioni_Coef_Sic = 64,
    Vis_SLE_Tensioni_CLS = 65,
    Vis_SLE_Tensioni_Acciaio = 66,
    Vis_SLE_Fessurazione_Coef_Sic = 67,
    Vis_SLE_Fessurazione_Wk = 68,
    Vis_SLE_Deformabilita_Coef_Sic = 69,
    Vis_SLE_Deformabilita_Val = 70,
    Vis_SLE_Tensioni_sul_terreno = 71,
    Vis_SLE_Cedimenti_Massimi = 72,
    Vis_SLE_Cedimenti_Minimi = 73,
    Vis_SLE_Cedimenti_Differenza = 74,
    Vis_Acc_Resistenza_Coef_Sic = 75,
    Vis_Acc_Stabilita_Coef_Sic = 76,
    Vis_Acc_Deformabilita_Coef_Sic = 77,
    Vis_Leg_Resistenza_Normale_Coef_Sic = 78,
    Vis_Leg_Resistenza_Tangenziale_Coef_Sic = 79,
    Vis_Leg_Instabilita_Coef_Sic = 80,
    Vis_Leg_Svergolamento_Coef_Sic = 81,
    Vis_Leg_Deformabilita_Coef_Sic = 82,
    Vis_Pga_Fragili_Duttili = 83,
    Vis_Pga_Q = 84,
    Vis_Acc_Classe = 85,
    Vis_VerDiamTra = 86,
    Vis_SLDres_Esito_Verifiche = 87,
    Vis_SLDres_Pre_Fle_Coef_Sic = 88,
    Vis_SLDres_Taglio_Coef_Sic = 89,
    Vis_SLDres_Taglio_Val = 90,
    Vis_SLDres_NodoPiede_Coef_Sic = 91,
    Vis_SLDres_pgaLamda = 92,
};
inline constexpr int NumVisVerifiche = 93;

// Unit text of a result that does not exist for a material.
inline constexpr const char* UmNonEsiste = "*********";
struct TDescrVisVerifica {
    const char* Descr;
    const char* UmCA;   // reinforced concrete
    const char* UmAcc;  // steel
    const char* UmLeg;  // timber
    bool Coef;          // a safety ratio: 1 or more is satisfied
    const char* Formato;
};
extern const std::array<TDescrVisVerifica, NumVisVerifiche> DescrVisVerifiche;
// An outcome (1 satisfied, 0 failed) rather than a quantity.
bool VerificaEsito(TVisVerifiche v);
// A PGA multiplier.
bool VerificaLambda(TVisVerifiche v);
// Unit of a result for material 0 "C.A.", 1 "Acciaio", 2 "Legno", 3
// "Muratura" (UmNonEsiste: the material has no such result).
inline constexpr int MaterialeMuraturaVisVer = 3;
const char* UnitaVerifica(TVisVerifiche v, int materiale);
// `Formato` ("%8.2f") applied to a value, with "." as decimal separator.
std::string FormattaValoreVisVer(const char* formato, double v);

// ---------------------------------------------------------------------------
// The value of one element for the result shown.
struct TDatiElem_VisRisVer {
    float Val = 0;
    bool Pre = false;   // the element holds the result
};
// Entry 0 belongs to no element; entry i to record i - 1 of the family's file.
using TDatiVerFamiglia = std::vector<TDatiElem_VisRisVer>;
using TDatiVer = std::array<TDatiVerFamiglia, NumFamiglieVisVer>;

// ---------------------------------------------------------------------------
// What the lists and the loaders read of the model and of the check
// preferences.
struct TStatoVisVerifiche {
    int Intervento = 0;          // non-zero: existing building under PGA assessment
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;           // 5 D.M. 2008, 6 D.M. 2018
    int MetodoVerifica = 0;
    int ClasseUso = 2;
    bool SpostamentiRichiesti = false;
    uint8_t SldTipoVerifica = 0;
    bool SldEseguiVerifica = false, SldEseguiResistenza = false, SldEseguiVerificaR = false,
         SldEseguiVerificaF = false, SldEseguiVerificaQ = false;
    bool Martellamento = false;
    std::array<float, 4> LatiMartellamento{};   // X+, X-, Y+, Y-
    bool GerarchiaProgetta = false, GerarchiaVerifica = false;
    bool VerDiamTravi = false, VerificaCedimenti = false;
    // PGA assessment: level switches and capacity PGA texts by level code
    // (0 life safety, 1 damage limit, 2 collapse, 3 operational, 4 damage-limit
    // resistance); empty when not computed.
    bool SwitchSLC = false, SwitchSLO = false, SwitchSLDRes = false;
    std::array<std::string, 5> TestiPGA;
    float SogliaQ = 0;           // behaviour-factor threshold of the assessment
    float LimiteGerarchia = 1;   // pass limit of the capacity-design ratios
    bool Valutazione() const { return Intervento != 0; }

    static TStatoVisVerifiche DaModello(const nubrel::TInputMovra& m, const checkdata::TPreferenzeVerifiche& p);
};

// One limit-state group of the result choice.
struct TGruppoVisVer {
    uint8_t Codice = 0;   // 0 various, 1 damage limit, 2 ultimate, 3 serviceability, 4 collapse,
                          // 5 operational, 6 damage-limit resistance
    std::string Testo;
};
// The groups offered for a material (0 "C.A.", 1 "Acciaio", 2 "Legno").
std::vector<TGruppoVisVer> CreaElencoTipiVerifica(const TStatoVisVerifiche& s, int materiale);
// The results of a group that exist for the material.
std::vector<TVisVerifiche> CreaElencoVerifiche(const TStatoVisVerifiche& s, uint8_t gruppo, int materiale);

// ---------------------------------------------------------------------------
// The families' records checked once (checkdata::ControllaFamigliaRecord)
// for the time a window shows them: nothing writes them meanwhile but a
// save from a result window, which keeps a valid family valid.
struct TControlliRecordVisVer {
    // By checkdata::TFamigliaRecord: the records may be shown (valid, or
    // none at all).
    std::array<bool, 16> Mostrabili{};
    // One line per family that may not, and one when the stamped check set
    // is of a run that was interrupted (see ControllaRecordVisVer).
    std::vector<std::string> Avvisi;
};

// ---------------------------------------------------------------------------
// Loaders.
struct TSceltaVisVer {
    TVisVerifiche Verifica = Vis_Esito_Verifiche;
    uint8_t Gruppo = 0;
    TStatoVisVerifiche Stato;
    // Gross area (cm2) of a section type of the model, for the reinforcement
    // ratio; none: the ratio is not offered.
    std::function<double(int tipologia)> AreaSezione;
    // The model and the calculation file of the check run (the working
    // base name + ".calcolazione"): the soil pressures under the rafts are
    // the solver's, and a raft is on the soil by its panel; without them
    // no raft holds the soil pressures.
    const nubrel::TInputMovra* Modello = nullptr;
    std::string FileCalcolo;
    // The families' records as checked once by the window; none: each
    // loader checks its family's records itself.
    const TControlliRecordVisVer* Controlli = nullptr;
};
// Each reads its family's file (the working base name followed by its
// suffix); a missing file leaves `out` empty. In the count-only pass every
// entry is absent. Errors of reading end the load with the error.
void CaricaRisultatiTravi(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out);
void CaricaRisultatiPilastri(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out);
void CaricaRisultatiPareti(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out);
void CaricaRisultatiPlatee(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out);
void CaricaRisultatiSolai(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out);
void CaricaRisultatiBalconi(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out);
void CaricaRisultatiPlinti(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out);
void CaricaRisultatiPali(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out);
void CaricaRisultatiTamponamenti(const std::string& base, const TSceltaVisVer& c, bool soloConteggio,
                                 TDatiVerFamiglia& out);
void CaricaRisultatiNodiStru(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out);
void CaricaRisultatiVolte(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVerFamiglia& out);
// All eleven, in the order of the reload.
void CaricaRisultati(const std::string& base, const TSceltaVisVer& c, bool soloConteggio, TDatiVer& dati);

// Running extremes by absolute value of the values of one element: the first
// value is taken as it is.
struct TPiegaVisVer {
    bool PrimoAssegnato = false;
    float AssegnaMaxAbs(float vecchio, float nuovo);
    float AssegnaMinAbs(float vecchio, float nuovo);
};
// n bars of d mm: n·π·d²/4 (mm2).
float AreaBarre(int n, int d);

// ---------------------------------------------------------------------------
// Colour scale.
enum class TPassiColoreVisVer : uint8_t { Crescenti, Decrescenti, CoefSic, FragiliDuttili, Classi };
std::array<vantor::TColor, 11> PassiColoreVisVer(TPassiColoreVisVer set);
inline constexpr vantor::TColor RgbVisVer(int r, int g, int b) { return r + 256 * g + 65536 * b; }

struct TOpzioniScalaVisVer {
    std::array<bool, NumFamiglieVisVer> Spuntate{};   // families listed and ticked
    bool SoloMaxMin = false;     // "Solo massimo e minimo"
    bool Range01 = false;        // "Range colore 0~1"
    bool Manuale = false;        // ">>": the typed limits
    float MinManuale = 0, MaxManuale = 0;
};
struct TScalaColoriVisVer {
    std::array<vantor::TColor, 11> PassiColore = PassiColoreVisVer(TPassiColoreVisVer::Crescenti);
    // Lower limit of each class: class k holds the values from RangColori[k]
    // up to the next limit; below the first, class 0.
    std::array<float, 11> RangColori{};
    float Min = 0, Max = 0;      // shown in "Min" and "Max"
    int Decimali = 2;
    bool FlagUsaValoriManuali = false;   // typed limits: the legend shows one band more
    int NumSfum = 1;
};
// The range of the ticked families' values for result `v` and its classes.
// With "Solo massimo e minimo" the elements that hold neither extreme lose
// their value in `dati`.
TScalaColoriVisVer AggiornaScalaColori(TVisVerifiche v, TDatiVer& dati, const TOpzioniScalaVisVer& o,
                                       const TStatoVisVerifiche& s);
int ClasseDaValore(const TScalaColoriVisVer& sc, float v);

inline constexpr vantor::TColor ColoreDisattivatoVisVer = RgbVisVer(50, 50, 50);
inline constexpr vantor::TColor ColoreNonVerificato = RgbVisVer(128, 128, 128);
inline constexpr vantor::TColor ColoreEsitoOk = RgbVisVer(0, 220, 0);
inline constexpr vantor::TColor ColoreEsitoKo = RgbVisVer(220, 0, 0);
// Colour of an outcome value.
vantor::TColor ColoreEsito(TVisVerifiche v, const TDatiElem_VisRisVer& e);
// Colour of element `num` of family `f` for result `v`; an unticked family,
// or an element without a value, in the neutral colour.
vantor::TColor ColoreElementoVisVer(TVisVerSelElem f, int32_t num, TVisVerifiche v, const TDatiVer& dati,
                                    const TScalaColoriVisVer& sc, const TOpzioniScalaVisVer& o);

// One band of the legend, top to bottom: its colour and the text at its top
// edge ("" none); class names for the two class maps.
struct TVoceLegendaVisVer {
    vantor::TColor Colore = 0;
    std::string Testo;
    // No value takes this band: its limit equals the next band's, whose
    // colour the values from that limit take. Not drawn, so that every
    // colour the legend shows is the colour of the values from its number.
    bool Vuota = false;
};
struct TLegendaVisVer {
    std::string Unita;                     // first line ("" none)
    std::vector<TVoceLegendaVisVer> Bande;
    bool Classi = false;                   // named classes, not limits
};
TLegendaVisVer LegendaVisVer(TVisVerifiche v, int materiale, const TScalaColoriVisVer& sc);

// The pounding check toward each side (X+, X-, Y+, Y-): the building's own
// displacement and the adjacent building's at the joint (cm).
struct TLatoMartellamentoVisVer {
    float SSt = 0, SEdEs = 0;
};
using TMartellamentoVisVer = std::array<TLatoMartellamentoVisVer, 4>;

// The lines beside the mouse for element `id`: its name and number, then
// its value ("Verifiche OK", "Val    1.23", ...) when it holds one; under
// a pounding result, with `martellamento`, the side's "SSt" and "SEd Es".
std::vector<std::string> TestiElementoVisVer(int32_t id, TVisVerifiche v, const TDatiVer& dati,
                                             const TMartellamentoVisVer* martellamento = nullptr);
// The pounding values of the drift check's file (`base` + ".VerificaSLD");
// zeros when it is missing or unreadable, or not valid for the model (see
// ControllaRecordVisVer).
TMartellamentoVisVer LeggiMartellamentoVisVer(const std::string& base, const nubrel::TInputMovra* modello = nullptr,
                                              const TControlliRecordVisVer* controlli = nullptr);

// The messages of the families whose records the viewer cannot show as
// this model's results (each drawn as not checked), one line per family
// ("Risultati delle verifiche dei pilastri non validi per questo modello:
// eseguire di nuovo le verifiche"), and a line when the stamped check set
// is of a run that was interrupted.
std::vector<std::string> ControllaRecordVisVer(const std::string& base, const nubrel::TInputMovra* modello);
// The same with the state of every family, for the loaders of a window.
TControlliRecordVisVer ControlliRecordVisVer(const std::string& base, const nubrel::TInputMovra* modello);

// ---------------------------------------------------------------------------
// The scene: every element of the model that a family draws, with its pick
// identifier (0 for what cannot be picked), coloured by the result.
struct TScenaVisVer {
    corlin::TScenaPlot Scena;
    std::vector<int32_t> IdSegmenti, IdPoligoni;   // parallel to the scene's lists
    // Parallel to the faces: 1 for a face of a closed solid (a member's
    // box, a joint's, a plinth's), its vertices counter-clockwise seen from
    // outside, so that a face turned away from the viewer need not be drawn.
    // 2 for a face of a member's box: while the view turns the member is
    // drawn as its axis (`AssiMovimento`) instead. 3 for a wall's face with
    // its openings cut out along seams (corlin::FacciaForata): seen from
    // both sides, filled without an outline, which would show the seams.
    std::vector<uint8_t> Chiuse;
    std::vector<corlin::TSegmentoPlot> AssiMovimento;
    int Elementi = 0;
    // The strengthening kinds the picture marks, for the legend: the
    // colour of the outline that marks them and their name.
    std::vector<TVoceLegendaVisVer> Rinforzi;
    // Some element of a ticked family has no value for the result shown and
    // is drawn in the neutral colour: the legend names that colour.
    bool SenzaValore = false;
};

// The wall's face in its own plane (u along the wall from its start, v up
// from its base; the top from `hIni` at u = 0 to `hFin` at u = l) less its
// rectangular openings (u0, v0, u1, v1), as quadrilaterals: the wall cut
// into strips at the openings' sides, each strip without the openings
// that cross it. Openings are clipped to the wall.
std::vector<std::array<std::array<double, 2>, 4>> PezziPareteForataVisVer(
    double l, double hIni, double hFin, const std::vector<std::array<double, 4>>& fori);
// The masonry arch over an opening from u0 to u1 whose top is at v: the
// segment of circle of rise `freccia` over that chord, as a polygon in the
// wall's plane (the chord's ends first and last, `n` + 1 points in all).
// Whether a wall's openings (u0, v0, u1, v1 along the wall from its start
// and up from its base, cm) can be cut out of its one face along seams:
// each within the wall of length l whose top runs from hIni to hFin, and
// no two overlapping (touching is apart). False for a wall of no length.
bool ForiSeparatiVisVer(double l, double hIni, double hFin, const std::vector<std::array<double, 4>>& fori);
std::vector<std::array<double, 2>> ArcoForoVisVer(double u0, double u1, double v, double freccia, int n = 12);
// What the scene knows of the element it draws, for a host that highlights
// or colours by the model's own numbering: its storey, its number within
// the storey (a load's number for balconies, the node's for plinths and
// joints), its global input number (members and walls) and the fixed lines
// it stands on (none for slabs).
struct TElementoScenaVisVer {
    TVisVerSelElem Famiglia = TVisVerSelElem::SelElem_Travi;
    int32_t Num = 0;       // the viewer's number: the check index
    int Piano = -1;        // -1: no element in hand
    int32_t Locale = 0;
    int32_t Globale = 0;
    int Filo1 = 0, Filo2 = 0;
};
// What the scene takes of a joint record.
struct TGiuntoScenaVisVer {
    int Piano = 0, Nodo = 0;
    int32_t Num = 0;
    double Bx = 0, By = 0, H = 0, Roll = 0;
    std::array<int32_t, 4> Quad{};   // beams framing into quadrants 1 to 4 (global numbers)
    int32_t PilInf = 0, PilSup = 0;
    // How far a beam stops short of the joint's node: half the side of the
    // panel it frames into (quadrants 1 and 3 across the width, 2 and 4
    // across the depth), else half the smaller side.
    double TaglioTrave(int glob) const
    {
        if (glob > 0 && (glob == Quad[0] || glob == Quad[2]))
            return Bx / 2;
        if (glob > 0 && (glob == Quad[1] || glob == Quad[3]))
            return By / 2;
        return std::min(Bx, By) / 2;
    }
};
// The joint of record `num` (from 1).
TGiuntoScenaVisVer GiuntoScenaVisVer(const checkdata::TNodoStru& r, int32_t num);
// The infill panels' records of ".Tamponamenti" by the infill wall of the
// model each is drawn as: (storey, wall number there) -> record number
// (from 1). A record of an older file that names no wall is matched to the
// infill wall between its lines on the storey it fills, the rule the
// panels' generation follows; a wall two records would name keeps the
// first. Empty when the file is missing, of another model or not whole.
std::map<std::pair<int, int>, int32_t> NumeriTamponamentiVisVer(const nubrel::TInputMovra& m,
                                                                 const std::string& base,
                                                                 const TControlliRecordVisVer* controlli = nullptr);

struct TOpzioniDisegnoVisVer {
    bool Solida = true;
    // In the solid view, beams and columns as their cross-section swept
    // along the member (off: as lines, the lighter picture).
    bool Sezioni = true;
    int32_t IdEvidenziato = 0;   // last clicked
    TVisVerSelElem FamigliaCercata = TVisVerSelElem::SelElem_Travi;
    int32_t NumeroCercato = 0;   // "Evidenzia": 0 none
    // Only the elements of one storey (-1 every storey) and of one frame of
    // the model (0 every frame; from 1 the model's frames): an element is in
    // a frame when the fixed lines it stands on all belong to the frame.
    int Piano = -1;
    int Telaio = 0;
    // The strengthening of an existing building (the model under
    // assessment): jacketed members on their jacketed outline, members and
    // joints with FRP, steel jacketing or steel straps outlined in the
    // colour of their kind.
    bool Rinforzi = true;
    // The families' records as checked once by the window (the joints'
    // boxes come from their records); none: checked here.
    const TControlliRecordVisVer* Controlli = nullptr;
    // The joints as a run writes them (by record, Num 0 for one not yet
    // written): drawn when their records are not read.
    const std::vector<TGiuntoScenaVisVer>* Giunti = nullptr;
    // When set, the colour of every element instead of the result's (the
    // check window's view colours by the outcomes of its run).
    std::function<vantor::TColor(TVisVerSelElem f, int32_t num)> ColoreElemento;
    // With ColoreElemento: members and walls named to it by their global
    // input number instead of their check index (before the check elements
    // exist, as the calculation window shows the preparation's errors).
    bool NumeriGlobali = false;
    // When set, also highlighted: the elements it names.
    std::function<bool(TVisVerSelElem f, int32_t num)> Evidenziato;
    // The same by the element's storey, local and global numbers and lines
    // (also for an element without a check index yet); and, when it
    // returns true, the colour it sets wins over every other.
    std::function<bool(const TElementoScenaVisVer& e)> EvidenziatoScena;
    std::function<bool(const TElementoScenaVisVer& e, vantor::TColor& colore)> ColoreScena;
    // Families not drawn at all.
    std::array<bool, NumFamiglieVisVer> Nascoste{};
    // Infill panels filled opaque (walls stay slightly translucent).
    bool TamponamentiOpachi = false;
};
TScenaVisVer CreaScenaVisVer(const nubrel::TInputMovra& m, const std::string& base, TVisVerifiche v,
                             const TDatiVer& dati, const TScalaColoriVisVer& sc, const TOpzioniScalaVisVer& o,
                             const TOpzioniDisegnoVisVer& d);

// The outline of a rectangular section b x h (its lower-left corner at the
// origin, as the section types lay it) with the concrete jacket or
// enlargement of a strengthening type of kind 15 to 19 (R[1]..R[4], cm, as
// the strengthened checks read them), counter-clockwise: the union of the
// existing rectangle and the added concrete. Empty for another kind, a
// section that is not a rectangle, or a jacket that adds nothing.
std::vector<std::array<double, 2>> ContornoSezioneRinforzataVisVer(const vantor2::Consolidamento_Record& r, double b,
                                                                  double h);
// The colours that mark strengthening: FRP on concrete, steel jacketing
// (angles and plates), steel straps (CAM), a concrete jacket.
inline constexpr vantor::TColor ColoreRinforzoFrpVisVer = RgbVisVer(230, 0, 230);
inline constexpr vantor::TColor ColoreRinforzoAcciaioVisVer = RgbVisVer(0, 160, 255);
inline constexpr vantor::TColor ColoreRinforzoCamVisVer = RgbVisVer(255, 120, 0);
inline constexpr vantor::TColor ColoreCamiciaCAVisVer = RgbVisVer(110, 60, 20);

// The storeys and frames offered by the filters: "Tutti i piani" then
// "Piano 0" ... ; "Tutti i telai" then "Telaio 1" ... (the model's frames
// with at least two lines).
std::vector<std::string> ElencoPianiVisVer(const nubrel::TInputMovra& m);
std::vector<std::string> ElencoTelaiVisVer(const nubrel::TInputMovra& m);

// ---------------------------------------------------------------------------
// View tools on the result plot's camera.
enum class TVistaAssiVisVer : uint8_t { Assonometrica, DallAlto, DalBasso, DaXPiu, DaXMeno, DaYPiu, DaYMeno };
// Names of the views in the window ("Vista 3D", "Vista dall'alto", ...).
const std::array<const char*, 7>& NomiVisteAssiVisVer();
// The view from an axis: the viewer on that side of the model looking at
// its centre, the whole model in the picture (zoom 1, no pan); the
// projection kept.
void VistaDaAssiVisVer(corlin::TCameraPlot& cam, TVistaAssiVisVer v);
// Zoom by a factor (limited to 0.05 .. 200) about the centre of the picture.
void ZoomVisVer(corlin::TCameraPlot& cam, double fattore);
// Moves the picture by pixels.
void PanVisVer(corlin::TCameraPlot& cam, double dx, double dy);
// Turns the view: azimuth by `dAzimut` degrees (kept in -180 .. 180),
// elevation by `dElevazione` (kept in -90 .. 90).
void RuotaVisVer(corlin::TCameraPlot& cam, double dAzimut, double dElevazione);
// The whole model in the picture again, the direction kept.
void AdattaVisVer(corlin::TCameraPlot& cam);

// The model's extent as the viewer widens it: member ends and, for columns
// and beams, their section around each end node (half its larger side in
// plan and its depth below), walls from their storey to the one below,
// floor outlines, nodes in use.
struct TIngombroVisVer {
    double MinIngX = std::numeric_limits<double>::max(), MinIngY = std::numeric_limits<double>::max(),
           MinIngZ = std::numeric_limits<double>::max();
    double MaxIngX = -std::numeric_limits<double>::max(), MaxIngY = -std::numeric_limits<double>::max(),
           MaxIngZ = -std::numeric_limits<double>::max();
    bool Vuoto() const { return MinIngX > MaxIngX; }
    void AggiornaIngombroPunto(const corlin::TPunto3& p);
    // The four corners of a square of half-size h around the point, d below.
    void AggiornaIngombroSezione(const corlin::TPunto3& p, double h, double d);
};
void IngombroModelloVisVer(const nubrel::TInputMovra& m, TIngombroVisVer& ing);

// The pick identifier of the element under pixel (x, y) of a w x h picture
// of the scene seen by `cam`; 0 for none. Lines within a few pixels come
// before faces; among faces the nearest to the viewer.
int32_t ElementoSottoPuntoVisVer(const TScenaVisVer& s, const corlin::TCameraPlot& cam, int w, int h, double x,
                                 double y);

// ---------------------------------------------------------------------------
// The floor-plan schema: the model's fixed lines and frames in plan, and the
// elements of one storey as cells coloured by the result shown.
struct TFiloSchemaVisVer {
    int Num = 0;
    double X = 0, Y = 0;
};
struct TTelaioSchemaVisVer {
    int Num = 0;
    std::vector<int> Fili;        // fixed lines, in order
    bool Visibile = true;         // shown in the 3D view (teal), else silver
};
// One element of the storey: the outline of its plan (the convex hull of
// what the 3D scene draws of it) in the colour of its value.
struct TCellaSchemaVisVer {
    int32_t Id = 0;
    std::vector<std::array<double, 2>> Contorno;
    vantor::TColor Colore = 0;
    double Area = 0;
};
struct TSchemaPiantaVisVer {
    std::vector<TFiloSchemaVisVer> Fili;
    std::vector<TTelaioSchemaVisVer> Telai;
    std::vector<TCellaSchemaVisVer> Celle;   // the largest first: drawn in this order
    // The fixed lines' extent widened by 150 (0..1000 without lines), and
    // the cells' with 20 to spare.
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};
inline constexpr vantor::TColor ColoreTelaioVisibileSchema = 0x808000;   // teal
inline constexpr vantor::TColor ColoreTelaioNascostoSchema = 0xC0C0C0;   // silver
// The schema of storey `piano` with the result `v` as the viewer shows it;
// `telaio` the frame shown alone in the 3D view (0 every frame).
TSchemaPiantaVisVer CreaSchemaPiantaVisVer(const nubrel::TInputMovra& m, const std::string& base, int piano,
                                           int telaio, TVisVerifiche v, const TDatiVer& dati,
                                           const TScalaColoriVisVer& sc, const TOpzioniScalaVisVer& o);
// The fixed line and the frame within 40 cm of a plan point (0 none).
void IdentificaSchemaVisVer(const TSchemaPiantaVisVer& s, double x, double y, int& filo, int& telaio);
// The element whose cell holds a plan point, the smallest first; 0 none.
int32_t CellaSchemaVisVer(const TSchemaPiantaVisVer& s, double x, double y);

// ---------------------------------------------------------------------------
// The families ticked in "PrefVisRisVer.dat": pairs of lines (name, "-1" or
// "0"). Names that are not listed are skipped; a value that is no Boolean
// leaves the tick as it is. The writer puts the whole file in place of the
// old one or leaves the old one: on a failed write (a full disk) it throws
// vantor::EErroreIO with the cause, the old ticks kept.
void LeggiPrefVisRisVer(const std::string& file, const std::vector<std::string>& nomi, std::vector<bool>& spunte);
void ScriviPrefVisRisVer(const std::string& file, const std::vector<std::string>& nomi,
                         const std::vector<bool>& spunte);

} // namespace checks
