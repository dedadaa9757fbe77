#include "app/ui/actions/UAzioniComputi.h"

#include <exception>
#include <filesystem>

#include "app/ui/window/UFormPrincipale.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/quantities/UContabilita.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace {

// One bill on the open project; a failure is told, never left half shown.
void EseguiComputo(const TContestoComputi& c, bool preparaDistinte,
                   const std::function<void(drawings::quantities::TContabilita&, const nubrel::TInputMovra&)>& computo)
{
    nubrel::TInputMovra* m = c.Modello ? c.Modello() : nullptr;
    if (!m) return;
    try {
        checkdata::ImpostaNomeFileTmp(c.NomeFileTmp());
        if (preparaDistinte) {
            // The rebar schedule as the drawings have it now.
            corlin::TDatiCalcoloSEF* lin = c.Calcolo ? c.Calcolo() : nullptr;
            if (!lin) return; // the program has said why
            // The bars edited by hand in the rebar editor as the sheets draw them.
            checks::PreparaDatiGraficizzazione(*m, lin, 0, drawings::FontiDistinteDisegni());
        }
        drawings::quantities::TContabilita contabilita;
        computo(contabilita, *m);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(std::string("Computo interrotto: ") + e.what(), vantor::TTipoMessaggio::Errore);
    }
}

} // namespace

bool ComputoAcciaioCarpenteria(const TContestoComputi& c, drawings::quantities::TContabilita& t,
                               const nubrel::TInputMovra& m)
{
    std::error_code ec;
    if (c.DistintaAsteUnioni && std::filesystem::is_regular_file(checkdata::NomeFileLavoro(".UnioniDiForza"), ec) &&
        c.DistintaAsteUnioni(t))
        return true;
    t.ContabilizzaAcciaio(m);
    return false;
}

void CollegaAzioniComputi(TFormPrincipale& w, TContestoComputi c)
{
    using T = drawings::quantities::TContabilita;
    w.ImpostaGestore(QStringLiteral("ActComputoAcciaioExecute"),
                     [c](QAction*) { EseguiComputo(c, true, &T::ContabilizzaFerri); });
    w.ImpostaGestore(QStringLiteral("ActComputoAcciaioTelaioExecute"),
                     [c](QAction*) { EseguiComputo(c, true, &T::ContabilizzaFerri_Telaio); });
    // The concrete bill reads the check elements the drawings prepare.
    w.ImpostaGestore(QStringLiteral("ActComputoClsExecute"), [c](QAction*) {
        EseguiComputo(c, true, [](T& t, const nubrel::TInputMovra& m) { t.ContabilizzaCls(m); });
    });
    w.ImpostaGestore(QStringLiteral("ActComputoSolaiExecute"), [c](QAction*) {
        EseguiComputo(c, false, [](T& t, const nubrel::TInputMovra& m) { t.ContabilizzaSolai(m); });
    });
    w.ImpostaGestore(QStringLiteral("ActComputoLegnoExecute"), [c](QAction*) {
        EseguiComputo(c, false, [](T& t, const nubrel::TInputMovra& m) { t.ContabilizzaLegno(m); });
    });
    // Structural steel from the check records of beams and columns; once
    // joints are designed, the members as cut between the joints, from
    // the joint model.
    w.ImpostaGestore(QStringLiteral("ActComputoAcciaioCarpExecute"), [c](QAction*) {
        EseguiComputo(c, false, [c](T& t, const nubrel::TInputMovra& m) { ComputoAcciaioCarpenteria(c, t, m); });
    });
    // The lattice-girder steel: the schedules rebuilt, nothing written of its own.
    w.ImpostaGestore(QStringLiteral("ActCompAccRepExecute"), [c](QAction*) {
        EseguiComputo(c, true, [](T& t, const nubrel::TInputMovra& m) { t.ContabilizzaFerriTbs(m); });
    });
    // The piles read the plinth records only.
    w.ImpostaGestore(QStringLiteral("ActComputoPaliPerMaterialeExecute"), [c](QAction*) {
        EseguiComputo(c, false, [](T& t, const nubrel::TInputMovra& m) { t.ContabilizzaPali(m, true); });
    });
    w.ImpostaGestore(QStringLiteral("ActComputoPaliPerDiametroExecute"), [c](QAction*) {
        EseguiComputo(c, false, [](T& t, const nubrel::TInputMovra& m) { t.ContabilizzaPali(m, false); });
    });
}
