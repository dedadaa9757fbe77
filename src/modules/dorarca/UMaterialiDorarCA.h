#pragma once
// The material tables of the DORAR.CA filing: the concretes, reinforcing
// and structural steels, timbers and masonries the structure really uses,
// split into elevation, foundation and strengthening (jackets, steel
// straps), one table per group, each row a material of the model's
// material list with its strengths in N/mm².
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
    std::vector<bool> MatClsEleUsato, MatClsFonUsato, MatClsRnfUsato, MatTonEleUsato, MatTonFonUsato, MatTonRnfUsato;
    // Structural steel of the members and of strengthening (steel jackets
    // and straps of members, nodes and walls), timber (members and
    // cross-laminated panels), masonry of the elevation and of the
    // foundation, FRP of the strengthening (no table of its own).
    std::vector<bool> MatAccEleUsato, MatAccRnfUsato, MatLegUsato, MatMurEleUsato, MatMurFonUsato, MatFibUsato;
};

// `v` sized to n + 1 entries, all clear.
void DimensionaVettoreBooleano(std::vector<bool>& v, int n);
// Marks material `numero` of kind `tipo` (0 concrete, 1 bar steel, 2
// structural steel, 3 timber, 4 masonry, 5 FRP) in its group: concrete,
// bars and masonry by `fondazione` in the foundation's or the elevation's,
// concrete and bars of a strengthening (`rinforzo`) in the strengthening's
// too; structural steel always in the elements' (a foundation member's
// too), with `rinforzo` in the strengthening's as well. A number outside
// 1..10 or another kind marks nothing.
void SegnaMaterialeUsato(TMaterialiUsatiDorarCA& u, int tipo, int numero, bool fondazione, bool rinforzo);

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

// Structural steel: CLASSE 0 (the record keeps no grade index of the
// filing's list), GRUPPO 2 (no group flag in the record), fy, fu, E as the
// checks take them (E 210 000 N/mm² and γM0 1.05 where the record leaves
// them unset).
std::vector<std::string> TabellaMaterialiAcciaio(const vantor2::TEditorMaterialiDialog& ed,
                                                 const std::vector<bool>& usati);
// Timber as the member check defines it (its grade's profile, the record's
// own values for a user timber), the structure's service class.
std::vector<std::string> TabellaMaterialiLegno(const vantor2::TEditorMaterialiDialog& ed,
                                               const std::vector<bool>& usati, int classeServizio,
                                               std::vector<std::string>& omessi);
// Masonry: ID_MAT from an existing masonry's type (0 for a new one, whose
// record keeps no type).
std::vector<std::string> TabellaMaterialiMuratura(const vantor2::TEditorMaterialiDialog& ed,
                                                  const std::vector<bool>& usati);
// The filing's code of an existing masonry of our type `tipo` (1..8, the
// Circolare 2019 Tab. C8.5.I order; 0 none): 0 where the filing has none.
int CodiceMuraturaEsistenteDorarCA(int tipo);

// The eleven tables into `cartella` (a table without a used material is not
// written); what the records cannot give goes to `omessi`.
void ScriviTabelleMateriali(const nubrel::TInputMovra& modello, const std::filesystem::path& cartella,
                            std::vector<std::string>& log, std::vector<std::string>& omessi);

} // namespace dorarca
