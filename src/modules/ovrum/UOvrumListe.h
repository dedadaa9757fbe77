#pragma once
// What the general report's limit-state panels list, by design code and
// element family: the check lists with their items and, from the check
// summary, which items the report covers; the drift limits of the damage
// limit state; the structure-type lists; the slab types; the defaults the
// import starts from (serviceability limits, site spectrum, concrete mixes)
// and the check preferences as the report keeps them.
#include <string>
#include <vector>

#include "modules/ovrum/UOvrumStruttureDati.h"

namespace checkdata {
struct TPreferenzeVerifiche;
}
namespace vantor2 {
class TEditorMaterialiDialog;
}

namespace ovrum {

// Element families and kinds of the check lists.
enum TFamigliaListe : int { FL_CA = 1, FL_Acciaio = 2, FL_Legno = 3, FL_Muratura = 4, FL_MuraturaArmata = 5,
                            FL_PlintiDiretti = 7, FL_PlintiPali = 8, FL_Pali = 9 };
enum TTipoListe : int { TL_Travi = 1, TL_Pilastri = 2, TL_Pareti = 3, TL_Platee = 4 };

// The items of a family's check list on its ultimate (`danno` false) or
// damage-limit page; empty for a family or kind without a list.
std::vector<std::string> RiempiListaVerifiche(int famiglia, int tipo, bool danno);
// Which of those items the summary ticks: the cells of the family's checks
// that ran at their limit state.
std::vector<bool> SpuntaListaVerifiche(const report::TStatiLimite& sl, int famiglia, int tipo, bool danno);
// The report window's ticks back into the summary: item i's cells are
// marked run when it is ticked and not run when it is not (their
// coefficients stay as the check run left them).
void SegnaListaVerifiche(report::TStatiLimite& sl, int famiglia, int tipo, bool danno, const std::vector<bool>& spunte);

// The drift limits of the damage-limit panel: the text and its code.
struct TVoceLimiteSLD {
    std::string testo, codice;
};
std::vector<TVoceLimiteSLD> VociValoreLimiteSLD(vantor::TNormativa normativa);
// The one kind whose limit the designer states (the infills' own drift
// capacity), under both codes.
inline constexpr const char* TamponamentiSenzaDanni = "Tamponamenti progettati in modo da non subire danni";
// The item whose code is `codice`, -1 when none.
int IndiceValoreLimiteSLD(vantor::TNormativa normativa, const std::string& codice);

// The slab types of the slab check list with the model's code of each.
struct TVoceSolaio {
    std::string testo;
    int codice;
};
const std::vector<TVoceSolaio>& VociTipiSolaio();
// The checks of one slab type of that list (`voce` 0..10, in its order)
// and which of them the summary's floor slot of the type's code holds: the
// balcony's and the hollow-block and plastic-form floors' bending and
// shear, the composite decks' and precast planks' two phases, the steel
// floors' and the timber floors' checks by combination. The summary keeps
// one cell per slot and limit state (the slab chapters print by it), so a
// check is ticked when the cell of its state was filled: the ultimate and
// construction-phase checks by the SLV cell, the others by their service
// combination's. No type (-1 or beyond the list): nothing.
struct TVerificheSolaio {
    std::vector<std::string> voci;
    std::vector<bool> spunte;
    bool operator==(const TVerificheSolaio&) const = default;
};
TVerificheSolaio VerificheTipoSolaio(const report::TStatiLimite& sl, int voce);
// The slab service checks the summary holds, for the service page of the
// floors it describes (balcony, hollow-block, lattice-girder and
// plastic-form floors: slots 9, 1, 4, 0): whether any of them filled its
// frequent and its quasi-permanent cell.
struct TServizioSolai {
    bool Frequente = false, QuasiPermanente = false;
};
TServizioSolai ServizioSolaiVerificato(const report::TStatiLimite& sl);

// The building, structural-type and collapse lists of a kind of structure
// (0 concrete, 1 steel, 2 timber, 3 masonry, 4 mixed, 5 other); timber
// lists depend on the ductility class (`classeDutt` 2 = B).
struct TTipologieStrutturali {
    std::vector<std::string> edificio, strutturale, collasso;
};
TTipologieStrutturali CaricaTipologieStrutturali(int tipoStruttura, int classeDutt);

// The captions the report window gives its limit-state panels when a
// report starts, by the name of the control or action they go on, in the
// order it applies them; the same under both codes (what the codes change
// is in the check lists and the drift limits).
struct TDidascalia {
    std::string nome, testo;
    bool operator==(const TDidascalia&) const = default;
};
const std::vector<TDidascalia>& DidascalieStatiLimite();
// The caption named `nome`; empty when the list has none.
std::string Didascalia(const std::string& nome);
// The caption of the chapter tree's node at `indice` (absolute, from 0);
// empty for a node the list leaves as it is.
std::string DidascaliaNodoCapitolo(int indice);
// The items of a list and the one selected when a report starts.
struct TVociLista {
    std::vector<std::string> voci;
    int indice = -1;
    bool operator==(const TVociLista&) const = default;
};
// Seismic zone ("NO", "1" to "4", zone 1 selected), topographic category
// ("T1" to "T4", T1 selected).
TVociLista VociZonaSismica();
TVociLista VociCategoriaTopografica();
// The kind of work ("Opere Provvisorie", "Opere Ordinarie", "Grandi
// Opere", codes 1 to 3) and the use class ("I" to "IV", codes 1 to 4) as
// the nominal-life and use-class panels list them: the report prints the
// chosen item's text.
TVociLista VociTipoOpera();
TVociLista VociClasseUso();

// The defaults of a new report, the same under both codes: the
// serviceability limits of the slabs (the other families' limits live in
// the summary's cells the report window fills).
void ValoriDefaultNormativa(TOvrum& r);
// The site spectrum a report starts from (ag, F0, Tc* of SLV, SLC, SLD,
// SLO), unless the user has already taken it from the hazard map.
void InitCompNormativa(TOvrum& r, bool cambiaSpettro = false);
// The check preferences as the report shows them, with their log entries.
void ApplicaPreferenzeVerifiche(TOvrum& r, const checkdata::TPreferenzeVerifiche& p, TRegistroImportazione& log);
// The members' serviceability limits (`TOvrum::LimitiSLE`) of the check
// preferences `p`: beams, columns and rafts; the other families 0.
void LimitiSLEDaPreferenze(TOvrum& r, const checkdata::TPreferenzeVerifiche& p);
// The same from the default check preferences of the record's code: the
// figures a data file written before the limits were kept is read with.
void LimitiSLEPredefiniti(TOvrum& r);

// The mix of each concrete in use, in the entry of the concrete's own
// place in the material table (concrete n in entry n - 1, as its tab in
// the editor): cement 42.5, consistency S4, cement content by strength,
// gravel, sand, exposure, aggregate size, water = cement × 100 / 2. The
// entries of the other places are left as they are.
void ValoriDefaultImpasti(TOvrum& r, const vantor2::TEditorMaterialiDialog& materiali);
// The default mix of concrete n (1..10) alone.
void ImpastoDefault(TOvrum& r, const vantor2::TEditorMaterialiDialog& materiali, int n);
// The default mix of a concrete of strength `rck` (daN/cm²), as the
// concrete tab's controls hold it.
struct TImpasto {
    std::string TipoCemento, Consistenza, Cemento, SabbiaCongl, Ghiaia, AcquaCongl, classeEspo, dimMaxAgg;
};
TImpasto ImpastoDiDefault(int rck);
// The mixes and the timber kmod of a report written over the material
// table `prima` brought to the table `dopo` of the same project later:
// each concrete and timber keeps the mix or kmod it had, found by its name
// where the table moved it; one the report did not have gets the default
// mix (a concrete in use) or nothing.
void ImpastiPerMateriale(TOvrum& r, const vantor2::TEditorMaterialiDialog& prima,
                         const vantor2::TEditorMaterialiDialog& dopo);
// The cement content (quintals per m³) of a concrete strength (Rck, daN/cm²).
std::string CementoDaResistenza(int resistenza);

} // namespace ovrum
