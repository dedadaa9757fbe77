#pragma once
// Report chapters of the strengthening of existing buildings: the
// strengthening types applied to the section types (jackets, enlargements,
// ribs, resin injections under foundations), the steel-strap (CAM)
// strengthening of columns, beams and nodes, and the CAM theory note.
#include <string>

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
class TEditorMaterialiDialog;
}
namespace checkdata {
struct TZonaPilastroCAM;
struct TZonaTraveCAM;
struct TRigaTraveCAM;
} // namespace checkdata
namespace report {
class TTabellaRel;
} // namespace report

namespace report {

void StampaElementiCAM();

void StampaTitoloConsolidamenti();
void StampaTitoloConsolidamentiElevazione();
void StampaAllargamentiPilastro(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat);
void StampaRinforziInferioriTrave(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat);
void StampaAllargamentiTrave(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat);
void StampaRinforziTrave(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat);
void StampaNervatureTraveASpessore(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat);

// Members come from the report's solver input when there is one (its order),
// otherwise from the model in model order.
void StampaPilastriRinforziCAM(const nubrel::TInputMovra& m);
// Selector 0: members above the foundation; 1: foundation members.
void StampaTraviRinforziCAM(const nubrel::TInputMovra& m, int selettore);
void StampaTraviRinforziCAMElevazione(const nubrel::TInputMovra& m);
void StampaTraviRinforziCAMFondazione(const nubrel::TInputMovra& m);
// Selector 0: nodes above storey 0; 1: nodes of storey 0.
void StampaNodiRinforziCAM(const nubrel::TInputMovra& m, int selettore);
void StampaNodiRinforziCAMElevazione(const nubrel::TInputMovra& m);
void StampaNodiRinforziCAMFondazione(const nubrel::TInputMovra& m);
// The rows of one strengthening block, written into the member's table.
void StampaBloccoRinforzoCAMPilastro(TTabellaRel& tab, const std::string& etichetta,
                                     const checkdata::TZonaPilastroCAM& blocco);
void StampaEstremoRinforzoCAMTrave(TTabellaRel& tab, const std::string& etichetta,
                                   const checkdata::TZonaTraveCAM& blocco);
void StampaBloccoUnicoRinforzoCAMTrave(TTabellaRel& tab, const checkdata::TRigaTraveCAM& trave);
void StampaRinforziLongitudinaliCAMTrave(TTabellaRel& tab, const checkdata::TZonaTraveCAM& blocco);

void StampaTitoloConsolidamentiFondazione();
// The paragraphs "Consolidamenti in elevazione" and "Consolidamenti in
// fondazione" with all their tables, in their order.
void StampaConsolidamentiElevazione(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat);
void StampaConsolidamentiFondazione(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat);
// `compatto`: the geotechnical report's short form of the enlargement table.
void StampaResineAumentoPortanza(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat,
                                 bool compatto);

} // namespace report
