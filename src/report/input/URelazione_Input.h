#pragma once
// Chapter writers of the input data: general data with the site and
// spectrum tables, materials, unit loads, storey weights, cross-section
// types and the structure geometry.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Grafica.h"
#include "report/engine/URelazioneDatiCalcolo.h"

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
class TEditorMaterialiDialog;
struct TSezione;
}
namespace corlin {
struct TSefPunto3D;
struct TSefInput;
}

namespace report {

void StampaCapitoloDati();
void StampaDatiGeneraliNTC(const nubrel::TInputMovra& modello);
void StampaDatiGeneraliEurocodice(const nubrel::TInputMovra& modello);
int CalcolaVitaRiferimento(int vitaNominale, uint8_t classeUso);
std::string DescrizioneCoeffRiduzione(bool daCaricoAssiale, float valore);

// The site's grid points and hazard-map picture, the spectrum-parameter
// table of the four limit states, and the spectrum ordinates table.
void StampaPuntiReticoloSito(const nubrel::TInputMovra& modello);
void StampaParametriSpettri(const nubrel::TSpettroSito& slv, const nubrel::TSpettroSito& sld,
                            const nubrel::TSpettroSito& slc, const nubrel::TSpettroSito& slo,
                            const nubrel::TInputMovra& modello);
// Periods at which the spectrum ordinates table is written (s).
const std::array<double, 21>& PeriodiTabellaSpettri();
// A response curve given by points in place of the code's: period [s] and
// spectral acceleration [cm/s²], at most 200 points.
struct TPuntoSpettro {
    float Periodo = 0;
    float Accelerazione = 0;
};
using TPuntiSpettro = std::vector<TPuntoSpettro>;
inline constexpr std::size_t MaxPuntiSpettro = 200;
// The table of the curves given by points of the four limit states (nothing
// when none has points), then an empty line; `direzione` 1 horizontal, 3
// vertical. More than 200 points is a range error.
void StampaSpettriPerPunti(const std::string& titolo, const TPuntiSpettro& slv, const TPuntiSpettro& sld, int direzione,
                           const TPuntiSpettro& slo, const TPuntiSpettro& slc);
void StampaOrdinateSpettri(const std::string& titolo, const std::array<nubrel::TSpettroSito, 4>& spettri, bool verticale);

// The load conditions with kind and duration, the storey combination
// factors, the combination tables of every limit state and element family
// and the partial factors. Without arguments the report context's solver
// input and materials are used.
void StampaCondizioniCarico(const nubrel::TInputMovra& modello, const corlin::TSefInput* inputSolutore,
                            const vantor2::TEditorMaterialiDialog* editorMateriali);
void StampaCondizioniCarico(const nubrel::TInputMovra& modello);
void StampaDatiCondizioni(const nubrel::TInputMovra& modello);
// Element kind 0..3 structure, 4 foundations A1, 5 A2.
void StampaTabellaCombinazioni(const nubrel::TInputMovra& modello, int insieme, int elemento);
// Name and kind of fixed action 1..9 (G1, G2, Q, Δt, accidental torsion X and
// Y, seismic X, Y, Z); other numbers leave both unchanged.
void DescrizioneAzioneFissa(int numero, std::string& tipo, std::string& nome);
std::string DescrizioneTipoCondizioneUtente(int tipo);
void DescrizioneTipoCondizioneUtente(int numero, std::string& tipo, const nubrel::TInputMovra& modello);
// Duration of action 1..60: the fixed actions first, then the user ones.
void DescrizioneDurataAzione(int numero, std::string& durata, const nubrel::TInputMovra& modello);
// The markup text of a combination factor from its symbol codes (element 0
// not read).
std::string ComponiSimboliCoefficientiCombinazione(const nubrel::TInputMovra& modello,
                                                   const std::vector<uint8_t>& codici);
void ComponiSimboliCoefficientiCombinazione(const nubrel::TInputMovra& modello, const std::vector<uint8_t>& codici,
                                            std::string& testo);
// Raises each flag whose material category the structure uses.
void RilevaMaterialiUsatiStruttura(bool& cls, bool& acciaio, bool& legno, bool& muratura, bool& armature,
                                   const nubrel::TInputMovra& modello, const vantor2::TEditorMaterialiDialog& materiali);

void StampaCapitoloMateriali(const nubrel::TInputMovra& modello, const vantor2::TEditorMaterialiDialog& materiali);

void StampaTitoloElencoCarichi();
void StampaPesiPropriG1(const nubrel::TInputMovra& modello, bool allegato);
void StampaCarichiPermanentiG2(const nubrel::TInputMovra& modello, bool allegato);
void StampaCarichiVariabiliQ(const nubrel::TInputMovra& modello, bool allegato);
void StampaPesiImpalcati(const nubrel::TInputMovra& modello);
// The walls' soil data and the static and dynamic soil pressures on them.
void StampaPressioneTerrenoPareti(const nubrel::TInputMovra& modello);
// The roof snow load of the site: zone, altitude, ground load, exposure,
// thermal and shape coefficients (NTC §3.4).
void StampaCaricoNeve(const nubrel::TInputMovra& modello);

void StampaElencoSezioniTrasversali(const nubrel::TInputMovra& modello);
// Section types used by some member of the model, ascending.
std::set<int> TipologieUsate(const nubrel::TInputMovra& modello);
// The 250 x 250 drawing of a section type: axes turned with the section, the
// outline to scale, the dimension lines with their values in cm.
vantor::TBitmap DisegnoSezione(const vantor2::TSezione& sezione);
// A straight line with its ends rounded to whole pixels (halves to even).
void DisegnaLinea(vantor::IRasterizzatore& canvas, double x1, double y1, double x2, double y2);

void StampaTitoloGeometriaStruttura();
void StampaFiliFissi(const nubrel::TInputMovra& modello);
// The beam elements of the solved model with nodes, soil moduli and internal
// releases, then the friction-pendulum isolators; without a calculation the
// members of the model.
void StampaCaratteristicheAste(const nubrel::TInputMovra& modello);
// True when some member has a friction-pendulum isolator section.
bool presenzaIsolatoriFP(const nubrel::TInputMovra& modello);
// The nodes of the solved model: restraints, springs, masses, rigid blocks
// and rigid-floor masters (needs the calculation).
void StampaCaratteristicheNodi(const nubrel::TInputMovra& modello);
// The plates of the solved model: walls and rafts with their kind,
// thickness, finite elements, material and soil moduli.
void StampaCaratteristichePiastre(const nubrel::TInputMovra& modello, const vantor2::TEditorMaterialiDialog& materiali);
// The soil columns under the foundations: which column serves each fixed
// line and storey, and the strata of every column used.
// `senzaIntestazione`: inside another chapter, without its own heading.
void StampaColonneStratigrafiche(const nubrel::TInputMovra& modello, bool senzaIntestazione = false);
// The cross-laminated panel types the walls and slabs use, layer by layer.
void StampaSezioniXlam(const nubrel::TInputMovra& modello, const vantor2::TEditorMaterialiDialog& materiali);
// Distributed loads of the solved model on members, slab meshes, wall heads
// and walls, per load condition.
void StampaCarichiDistribuitiAste(const nubrel::TInputMovra& modello);
// Pretension of the members in the user load conditions of kind 7.
void StampaPretensionamentoAste(const nubrel::TInputMovra& modello);
// Concentrated forces and moments on the nodes and rigid blocks in the
// user load conditions.
void StampaCarichiConcentratiNodi(const nubrel::TInputMovra& modello);

} // namespace report
