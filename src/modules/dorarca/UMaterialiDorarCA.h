#pragma once
// The material tables of the DORAR.CA filing: the concretes and the
// reinforcing steels the structure really uses, split into elevation,
// foundation and strengthening (jackets), one table per group, each row a
// material of the model's material list with its strengths in N/mm².
//
// The material records keep no class index of the filing's lists, no
// "user Rck" flag apart from Rck itself and no bar type or elongation at
// maximum load: those fields are written with the filing's "not given"
// codes (class 0, Agt 0.00) and named in the export's log, never guessed.
#include <filesystem>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
class TEditorMaterialiDialog;
}

namespace dorarca {

// Entry n is set when material n (1..10) of its family is used by the group
// (entry 0 is never a material).
struct TMaterialiUsatiDorarCA {
    std::vector<bool> ClsEle, ClsFon, ClsRnf, TonEle, TonFon, TonRnf;
};

// One walk of the model: members (the section type's concrete; the bars the
// member checks take in a new design, the member's own bars in an existing
// building; a jacket's concrete and bars as strengthening and in the
// member's own group), concrete walls (elevation, with the storey's wall
// bars), concrete plates (with the storey's plate bars; rafts and the base
// storey's plates as foundation), plinth types (foundation), the floor
// types the floor loads name (elevation). A storey preference left unset
// is steel 1, as the checks take it.
TMaterialiUsatiDorarCA RilevaMaterialiUsati(const nubrel::TInputMovra& modello);

// The table's lines: the header and one row per used material, in
// ascending number.
std::vector<std::string> TabellaMaterialiCls(const vantor2::TEditorMaterialiDialog& ed, const std::vector<bool>& usati);
std::vector<std::string> TabellaMaterialiBarre(const vantor2::TEditorMaterialiDialog& ed,
                                               const std::vector<bool>& usati);

// The six tables into `cartella` (a table without a used material is not
// written); what the records cannot give goes to `omessi`.
void ScriviTabelleMateriali(const nubrel::TInputMovra& modello, const std::filesystem::path& cartella,
                            std::vector<std::string>& log, std::vector<std::string>& omessi);

} // namespace dorarca
