#pragma once
// The materials the structure really uses, per category, and the tables of
// the materials paragraph of the report that list them.
#include <functional>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
class TEditorMaterialiDialog;
}

namespace report {

// Entry n tells whether material n of its category is used (entry 0 is
// never a material). Rebuilt by every call of RilevaMaterialiUsatiPerCategoria.
extern std::vector<bool> CalcestruzziUsati;
extern std::vector<bool> CalcestruzziUsatiFondazione;
extern std::vector<bool> CalcestruzziUsatiElevazione;
extern std::vector<bool> AcciaiArmatureUsati;
extern std::vector<bool> AcciaiCarpenteriaUsati;
extern std::vector<bool> LegniUsati;
extern std::vector<bool> MuratureUsate;
// FRP material number -> used by the FRP strengthening of a member or a
// node (assessments and pushover analyses, as the steel of straps).
extern std::vector<bool> FibreUsate;
// Floor-type number -> used by a floor-load panel.
extern std::vector<bool> TipiSolaioUsati;

// Letter counter of the material sub-paragraphs (a, b, c...): the materials
// paragraph sets it to 0 before the tables, each table that prints spends one.
extern int ContatoreSottoparagrafiMateriali;

void RilevaMaterialiUsatiPerCategoria(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed);

// Floor types used by the floor-load panels of the storeys above the base.
std::vector<bool> RilevaTipiSolaioUsati(const nubrel::TInputMovra& m);

// The materials the used floor types bring: each one's concrete and lattice
// steel (timber floors, kind 3, have neither; kind 11 no steel).
void PerMaterialiSolaiUsati(const nubrel::TInputMovra& m, const std::function<void(int)>& cls,
                            const std::function<void(int)>& acciaio);

// The materials of the strengthening records of members and nodes: steel
// jackets and straps (`acciaio` true) are structural steel, sheets and
// strips an FRP.
void PerMaterialiRinforziUsati(const nubrel::TInputMovra& m, const std::function<void(bool acciaio, int)>& segna);

// The six tables, in the order the materials paragraph writes them.
void StampaTabellaCalcestruzzo(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed);
void StampaTabellaAcciaioArmature(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed);
void StampaTabellaAcciaioCarpenteria(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed);
void StampaTabellaLegno(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed);
void StampaTabellaMuratura(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed);
void StampaTabellaFibra(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed);

} // namespace report
