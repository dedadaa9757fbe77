#pragma once
// The foundation annex of the calculation report: its heading "ALLEGATO x -
// (Verifiche Plinti e Pali di fondazione)", the plinth check chapter and the
// pile check chapter, written from the plinth records of ".Plinti" that the
// check run filled (the head of each record and the results of its base
// envelope). Nothing is computed here.
//
// Records missing, damaged, older than the calculation or never checked
// give one Italian line instead of the tables, and the paragraph is listed
// among the skipped ones: a stale table must never read as a check.
#include <cstdint>
#include <string>
#include <vector>

#include "report/engine/URelazioneProcedureComuni.h"

namespace nubrel {
class TInputMovra;
}
namespace checks {
struct TDatiEquilibrioGlobale;
}

namespace report {

// The annex heading (paragraph 156): raises the annex count and writes
// index + " ALLEGATO " + letter + " - (Verifiche Plinti e Pali di fondazione)".
void StampaTitoloAllegatoPlintiPali();

// The display name of a plinth kind (1..10 caps on piles, 11 trapezoidal
// and 12 block footings, 13 a single pile) for the pile family (1 piles,
// any other micropiles); a kind outside 1..13 leaves `testo` as it was.
void DescriviTipoPlinto(int32_t tipo, uint8_t tipologiaPali, std::string& testo);

// Why the plinth records cannot be printed ("" when they can): the file is
// missing, older than the calculation, the model changed after it, the
// file is not a whole number of records, or no record was checked.
std::string StatoRecordPlintiRel(const nubrel::TInputMovra& m);

// The settlements the check run stored for one plinth, per combination
// (0 characteristic, 1 frequent, 2 quasi-permanent), in cm.
struct TCedimentiPlintoRel {
    int Numero = 0;          // position in ".Plinti", from 1
    std::string Filo;        // as the pile tables print it
    std::string Tipologia;   // the display name of its kind
    bool SuPali = false;     // a cap on piles or a single pile, else a direct footing
    float Istantaneo[3] = {}, Consolidazione[3] = {}, Totale[3] = {}, AccorciamentoPalo[3] = {};
};
// What the foundation-types chapter prints of one plinth: its place, the
// geometry the check ran on and the pile's data.
struct TDatiPlintoRel {
    int Numero = 0;            // position in ".Plinti", from 1
    int Piano = 0;
    bool SottoElemento = false; // a single pile under a member or panel
    int32_t Filo = 0, IndicePalo = 0, NumTipo = 0, Tipo = 0;
    float EccX = 0, EccY = 0;  // as the record stores them
    int32_t Ax_R = 0, Bx_Ra = 0, By = 0, Hc = 0, Cx = 0, Cy = 0, Ht_Hb = 0, Hs = 0;
    float Ay_Rp = 0, Cop = 0;
    std::string Tipologia, Colonna, Cls, Barre, AcciaioStrutturale;
    int LunghezzaPalo = 0;
    bool Resina = false;
    uint8_t TipologiaPali = 0; // 1 concrete pile, 2 micropile
    float CopPalo = 0, Lambda = 0, DCamicia = 0, SpessoreCamicia = 0;
    // Critical length (cm; 0 in a record written before it was kept: shown
    // "-" with the behaviour), flexible when Lc <= L, and the horizontal
    // subgrade modulus of the shaft (daN/cm³; 0 not stored).
    float Lc = 0, Kh = 0;
    bool Flessibile = false;
    int TipoPalo = -1;         // 0 bored, 1 driven, -1 not kept (a record written before)
};
// The checked plinths of ".Plinti" in file order; the result is why they
// cannot be printed ("" when they can).
std::string DatiPlintiRel(const nubrel::TInputMovra& m, std::vector<TDatiPlintoRel>& plinti);

// The checked plinths of ".Plinti" in file order with their settlements;
// the result is why they cannot be printed ("" when they can).
std::string CedimentiPlintiRel(const nubrel::TInputMovra& m, std::vector<TCedimentiPlintoRel>& plinti);


// The least and largest safety factors of the bearing-capacity rows the
// foundation chapters printed, kept for the report's foundation summary:
// the factors printed as numbers (a factor of no demand, printed "-", is
// none). `Stampati` is false while no row of the group printed one, and
// the writer of each chapter clears its groups when it starts: a summary
// never reads the factors of an earlier run, nor 0 for a check not made.
struct TEstremiFattoriFnd {
    bool Stampati = false;
    float Min = 0, Max = 0;
    void Aggiungi(float cs);
};
struct TEstremiPortanzaFondazioni {
    // Direct footings, bearing capacity (long and short term), ultimate and
    // damage-limit group: " Verifica Plinti.".
    TEstremiFattoriFnd Plinti, PlintiSld;
    // Piles, vertical capacity (Sq) and horizontal (S), ultimate group, and
    // vertical capacity of the damage-limit group: " Verifica Pali di Fondazione.".
    TEstremiFattoriFnd Pali, PaliOrizz, PaliSld;
    // Foundation beams and rafts, bearing capacity of the ultimate and
    // damage-limit groups: the GEO checks of the geotechnical report;
    // `Raccolti` once they were gathered in this report.
    TEstremiFattoriFnd Travi, TraviSld, Platee, PlateeSld;
    // Differential settlements of the beams and rafts, characteristic,
    // frequent and quasi-permanent combination.
    TEstremiFattoriFnd TraviCed[3], PlateeCed[3];
    // The global analysis of the plinths' settlements (".PlintiGlob"): the
    // factor of each combination; `PlintiGlobLetti` once the file was read.
    float PlintiGlob[3] = {0, 0, 0};
    bool PlintiGlobLetti = false;
    // Global sliding (the long-term rows, with the short-term ones when the
    // preferences ask for them) and overturning of the whole building, the
    // four seismic directions of ".Eq_Globale".
    TEstremiFattoriFnd Scorrimento, Ribaltamento;
    bool Raccolti = false;
};
TEstremiPortanzaFondazioni& RiepilogoSicurezzaFondazioni();

// " Verifica Plinti." (paragraph 147 or 148, `id` the one ticked): the
// design-action text, the geometry of the caps on piles and of the direct
// footings, the largest pile loads and soil pressures, the checks of the
// caps on one and on several piles, of the direct footings (bending, shear,
// sliding, bearing capacity, service stresses and cracks) and of the
// sockets.
void StampaVerificaPlinti(const nubrel::TInputMovra& m, int id);

// " Verifica Pali di Fondazione." (paragraph 198): the piles' data, their
// vertical and horizontal capacity, buckling, bending with axial force,
// shear and concrete compression at the ultimate limit state, the
// damage-limit checks when the run made them, and the service stresses.
void StampaVerificaPali(const nubrel::TInputMovra& m);

// "Pali di piccolo diametro iniettati" (inside the pile chapter, and for the
// geotechnical report): the theory of the injected resin piles and the
// in-situ readings of each such plinth type whose limit load the check
// derived from them. Nothing is written when the records cannot be printed
// or no plinth uses an injected type.
void StampaPaliIniettati(const nubrel::TInputMovra& m);

// The sentence naming the bearing-capacity theory of the footings and the
// effects it accounts for; with `ElencoColonne` (the geotechnical report)
// the sentence that introduces the formulas of the soil columns.
void StampaTeoriaPortanzaPlinti(bool ElencoColonne);

// The theory that opens the pile checks: the design of the most stressed
// pile, its critical length, the Winkler model, buckling, the horizontal
// limit load and the vertical capacity by the method of the plinth
// preferences (the one the pile check used: a code it does not know falls
// back to Bowles, as the check does).
void StampaTeoriaPali();

// " Fattori di portanza delle fondazioni.": the bearing-capacity factors
// the soil checks of the foundation beams (".Campate") and of the rafts
// (".Platee") kept, one table per family of factors and a column per
// combination (A1 and A2, long and short term), for the ultimate and, when
// it ran, the damage-limit group. Nothing is written (false) when the
// report setting "Stampa fattori portanza" is off, the method has no
// factor tables, or no element's soil check ran.
bool StampaFattoriPortanzaTraviPlatee(const nubrel::TInputMovra& m);

// Why the global sliding and overturning results (".Eq_Globale") cannot
// be printed ("" when they can, and then `dati` holds them).
std::string StatoEquilibrioGlobaleRel(const nubrel::TInputMovra& m, checks::TDatiEquilibrioGlobale* dati);

// " VERIFICA A SCORRIMENTO." and " EQU - VERIFICA A RIBALTAMENTO.", each
// when the check preferences ask for it: the theory, the data of the
// preferences and the table of the four seismic directions; results that
// cannot be printed give one line and paragraph `id` among the skipped.
// Either chapter keeps the least and largest factor of its rows in
// `RiepilogoSicurezzaFondazioni` (Scorrimento, Ribaltamento); with
// `SenzaStampa` nothing is written and only those are set.
void StampaEquilibrioGlobaleFondazioni(const nubrel::TInputMovra& m, int id, bool SenzaStampa = false);

} // namespace report
