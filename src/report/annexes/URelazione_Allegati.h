#pragma once
// Annexes of the report that print what the global checks stored: the
// pounding check against adjacent buildings (".VerificaSLD", slot 2) and
// the regularity of the structure with its structural type, imperfections
// and second-order coefficient (".CtrlStru").
//
// The summary sheet of the project for the authorities reads the model,
// the materials, the preferences and the modes of the calculation.
//
// A file the annex needs that is missing, damaged or older than the
// calculation gives one Italian line under the heading and the paragraph
// among the skipped ones: an outcome nobody computed is never printed.

#include <string>

#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
class TEditorMaterialiDialog;
}

namespace report {

// The structural typology of a concrete structure a behaviour factor was
// worked out for (the model's code 0..3), in the words of the code in
// force (the Eurocodes' or the Italian codes'); "" for another code.
std::string TipologiaStrutturaleFattoreQ(vantor::TNormativa norma, int tipologia);

// Paragraph 338: "Verifica a Martellamento".
void StampaAllegatoMartellamento(const nubrel::TInputMovra& m);

// Paragraph 1080: "Regolarità Strutturale". The three switches are those of
// the check preferences (structural type, imperfections, θ).
void StampaAllegatoRegolaritaStrutturale(bool stimaTipologia, bool effettoImperfezioni, bool calcolaCoeffTeta,
                                         const nubrel::TInputMovra& m);

// Paragraph 1079: "Scheda Sintetica NTC", the summary sheet of the project
// for the authorities.
void StampaAllegatoSchedaSinteticaNTC(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& materiali);
// The work description lines of the general data, cut at column 66.
void StampaOggettoScheda(const nubrel::TInputMovra& m);
// The specific weights of the materials the structure uses.
void StampaPesiMaterialiScheda(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& materiali);
// The table of the materials the structure uses: name, kind, class, norm.
void StampaTabellaMaterialiScheda(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& materiali);

// Paragraphs 1779 to 1783: the annex "Armature" with the bars the model
// keeps for its columns and beams (section by section, with the stirrups),
// and the bars designed for the rafts by their check. The model keeps no
// wall bars: that table says so in one line.
void StampaAllegatoArmatureTitolo();
void StampaAllegatoArmaturePilastri(const nubrel::TInputMovra& m);
void StampaAllegatoArmatureTravi(const nubrel::TInputMovra& m);
void StampaAllegatoArmaturePareti(const nubrel::TInputMovra& m);
void StampaAllegatoArmaturePlatee(const nubrel::TInputMovra& m);

} // namespace report
