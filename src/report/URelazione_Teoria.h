#pragma once
// Chapters of the verification procedure: how each family of elements is
// checked (reinforced concrete, steel, timber, cross-laminated panels,
// masonry), the notes of the non-linear static analysis and the special
// prescriptions that close the element chapters. They print no results: the
// wording follows the design code, the check preferences and the elements
// present.

#include <string>

#include "platform/vantor/Grafica.h"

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

// Pictures of the cross-laminated chapter: the plate with its membrane and
// bending forces (633 x 327), the system-coefficient graph, the check
// formulas and the symbol M⊥ of a legend line.
vantor::TBitmap Image38();
vantor::TBitmap Image39();
vantor::TBitmap Image40();
vantor::TBitmap Image41();
vantor::TBitmap Image42();
vantor::TBitmap Image43();
vantor::TBitmap Image44();
vantor::TBitmap Image45();
vantor::TBitmap Image46();
vantor::TBitmap Image47();
vantor::TBitmap Image48();
vantor::TBitmap Image49();
vantor::TBitmap Image50();
vantor::TBitmap Image51();
vantor::TBitmap Image52();
// A picture of the theory on a line of its own (alignment code 2: centred).
void StampaFiguraImmagine(const vantor::TBitmap& immagine, int allineamento);
// Composite steel-concrete columns: requirements, resistance, stability.
void StampaTeoriaColonneComposte();

void StampaPrescrizioneTamponamentiIrregolari(const nubrel::TInputMovra& modello);
void StampaControlloDuttilita();
void StampaPrescrizionePareteNonDissipative();
// The ductility note is due for Eurocode and 2018 designs of new buildings
// below use class IV, once an element chapter was written.
bool ControlloDuttilitaDovuto(const nubrel::TInputMovra& modello);

} // namespace report
