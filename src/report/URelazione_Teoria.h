#pragma once
// Chapters of the verification procedure: how each family of elements is
// checked (reinforced concrete, steel, timber, cross-laminated panels,
// masonry), the notes of the non-linear static analysis and the special
// prescriptions that close the element chapters. They print no results: the
// wording follows the design code, the check preferences and the elements
// present.

#include <string>

namespace nubrel {
class TInputMovra;
}

namespace report {

void StampaTitoloProceduraVerifica();
// Notes of the pushover analysis: material laws, shear law, hinge length.
void StampaProceduraVerificaNonLineare(const nubrel::TInputMovra& modello);
// Reinforcing steels in use, each name followed by ", ", split by
// constitutive law (hardening flag 1 or not), or those with the
// Menegotto-Pinto law.
void ElencoAcciaiPerModelloCostitutivo(const nubrel::TInputMovra& modello, std::string& conIncrudimento,
                                       std::string& perfettamentePlastici);
void ElencoAcciaiMenegottoPinto(const nubrel::TInputMovra& modello, std::string& elenco);

void StampaTeoriaElementiCA(const nubrel::TInputMovra& modello);
void StampaTeoriaElementiAcciaio(const nubrel::TInputMovra& modello);
void StampaVerificaElasticaAcciaio();
void StampaTeoriaElementiLegno();
void StampaTeoriaElementiXlam();
void StampaTeoriaElementiMuratura(const nubrel::TInputMovra& modello);
// Composite steel-concrete columns: requirements, resistance, stability.
void StampaTeoriaColonneComposte();

void StampaPrescrizioneTamponamentiIrregolari(const nubrel::TInputMovra& modello);
void StampaControlloDuttilita();
void StampaPrescrizionePareteNonDissipative();
// The ductility note is due for Eurocode and 2018 designs of new buildings
// below use class IV, once an element chapter was written.
bool ControlloDuttilitaDovuto(const nubrel::TInputMovra& modello);

} // namespace report
