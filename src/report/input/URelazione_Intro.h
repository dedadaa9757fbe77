#pragma once
// Chapter writers of the opening of the calculation report: title page,
// introduction, norms, units and symbols, the calculation model and the
// calculation type.
#include <ctime>
#include <functional>
#include <string>

#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace report {

// Title page of report part `parte` (the title comes from TitoloRelazione).
void StampaFrontespizio(const nubrel::TInputMovra& modello, int parte);
// The date of the title page: the one the general data give, or else the
// day `adesso` falls on (the day the report is written), as dd/mm/yyyy.
std::string DataFrontespizio(const std::string& dataDatiGenerali, std::time_t adesso);
// The project-kind line of the title page ("framed" layout or the drawn one).
std::string RigaTipoProgetto(const nubrel::TInputMovra& modello, bool incorniciato);

void StampaCapitoloIntroduzione();
void StampaCapitoloPremessa();
void StampaCenniCasaProduttrice();
void StampaDescrizioneOpera(const nubrel::TInputMovra& modello);
void StampaRiferimentiLegislativi(const nubrel::TInputMovra& modello);
void StampaConvenzioniUnitaMisura(const nubrel::TInputMovra& modello);
void StampaTitoloDescrizioneModello();
void StampaModelloCalcolo();
// The finite-element method text of the model (the calculation report's
// "Modello assunto per il calcolo" and the general report's model
// description), piece by piece with its kind for the caller to print in
// its own style: running text, a section heading, an element's name and
// its description. `carichiDistribuiti` false leaves out the distributed
// loads (a masonry-building archive's model has none of its own).
enum class TParteTestoMetodo { Testo, Titolo, Voce, DescrizioneVoce };
void TestoMetodoElementiFiniti(const std::function<void(TParteTestoMetodo, const std::string&)>& testo,
                               bool carichiDistribuiti = true);
void StampaTipoCalcolo(const nubrel::TInputMovra& modello);
// The calculation type of a non-linear static (pushover) analysis, with the
// theory of the capacity curve and of the displacement demand.
void StampaTipoCalcoloNonLineare(const nubrel::TInputMovra& modello);
void StampaTeoriaCurvaCapacita(const nubrel::TInputMovra& modello);
// The same text for a code (the general report of an archive has no model).
void StampaTeoriaCurvaCapacita(vantor::TNormativa normativa);

} // namespace report
