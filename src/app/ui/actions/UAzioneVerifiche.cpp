#include "app/ui/actions/UAzioneVerifiche.h"

#include <QAction>
#include <filesystem>

#include "app/results/URiepilogoVerifiche.h"
#include "app/results/UValidazioneCalcolo.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/input/UFinestrePreferenzeNeve.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/ui/UFormVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

TControlliGlobaliVerifiche& ControlliGlobaliVerifiche()
{
    static TControlliGlobaliVerifiche c;
    return c;
}

namespace {

// While the action's windows are shown: the window holding the menu is
// hidden and the actions suspended; both come back however it ends.
class TSospensioneVerifiche {
public:
    explicit TSospensioneVerifiche(TFormPrincipale& w) : w_(w), corrente_(w.getFormCorrente())
    {
        visibile_ = corrente_ && corrente_ != &w_ && corrente_->isVisible();
        if (visibile_)
            corrente_->hide();
        w_.AbilitaAzioni(false);
    }
    ~TSospensioneVerifiche()
    {
        if (visibile_)
            corrente_->show();
        w_.AbilitaAzioni(true);
        w_.GestionePulsanti();
    }
    TSospensioneVerifiche(const TSospensioneVerifiche&) = delete;
    TSospensioneVerifiche& operator=(const TSospensioneVerifiche&) = delete;

private:
    TFormPrincipale& w_;
    QWidget* corrente_;
    bool visibile_ = false;
};

// Why the results cannot be checked ("" when they can).
std::string MotivoRisultatiNonValidi(nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin)
{
    const std::string nome = fs::path(lin.getNomeFileCalcolo()).filename().string();
    if (!fs::exists(lin.getNomeFileCalcolo()))
        return "Calcolo non eseguito: i risultati (file \"" + nome + "\") non sono presenti.";
    if (m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo != 2)
        return "I risultati del calcolo (file \"" + nome + "\") sono precedenti alle ultime modifiche del modello.";
    if (!corlin::FileCalcoloValido(lin.getNomeFileCalcolo()))
        return "Il file dei risultati del calcolo \"" + nome + "\" è danneggiato o non leggibile.";
    return {};
}

} // namespace

TEsitoAzioneVerifiche actVerificheExecute(TProgrammaMovra& p)
{
    TFormPrincipale* w = p.FormPrincipale();
    TFormGestioneArchivi* archivi = p.FormGestioneArchivi();
    corlin::TDatiCalcoloSEF* lin = p.DatiCalcoloLinMesh();
    if (!w || !archivi || !lin || !p.FormInputGrafico())
        return TEsitoAzioneVerifiche::NonPronto;
    nubrel::TInputMovra& modello = p.Modello();
    auto& stati = modello.DatiGenModello.StrutturaDatiGenerali.Stati;
    const std::string base = archivi->NomeFileTmp();
    lin->setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);

    // Results that are not those of the model as it is are never checked.
    const std::string motivo = MotivoRisultatiNonValidi(modello, *lin);
    if (!motivo.empty()) {
        if (vantor::dialoghi().Domanda(motivo + "\nEseguire di nuovo il calcolo della struttura?") ==
            vantor::TRisposta::Si)
            if (QAction* calcolo = w->Azione(QStringLiteral("actCalcolo")))
                calcolo->trigger();
        return TEsitoAzioneVerifiche::RisultatiNonValidi;
    }

    if (!MostraPreferenzeVerifiche(w, modello, archivi))
        return TEsitoAzioneVerifiche::PreferenzeAnnullate;

    TEsitoAzioneVerifiche esito = TEsitoAzioneVerifiche::Fermata;
    bool eseguite = false;
    {
        TSospensioneVerifiche sospensione(*w);
        modello.annullaOpTemp();
        report::TStatiLimite riepilogo;
        riepilogo.InizializzaDati();
        riepilogo.NumPiani = modello.DatiGenModello.StrutturaDatiGenerali.NumPiani;
        // The drawing data are rebuilt from the new check results.
        stati.StatoGraficizzazione = 0;
        archivi->EliminaFileGraficizzazione();
        const uint8_t statoPrecedente = stati.StatoVerifiche;
        try {
            // The global checks rewrite their files at once: from here until
            // the run's stamp the folder holds no check set.
            checkdata::AvviaTimbroVerifiche(base);
            // >>> The global checks of the structure (regularity, sliding and
            // overturning, drift) are shown here; "Annulla" stops the road
            // before the member checks.
            bool avanti = true;
            if (const auto& controlli = ControlliGlobaliVerifiche())
                avanti = controlli(w, modello, *lin, base);
            if (avanti) {
                app::EseguiValidazioneCalcolo(modello, *lin, checkdata::PreferenzeVerifiche(), riepilogo);
                checkdata::ImpostaNomeFileTmp(base);
                checks::GeneraElementiVerifiche(modello, *lin->GetPSefInput(), *lin, nullptr, 0);
                TFormVerifiche f(w, modello, base, lin->getNomeFileCalcolo());
                f.Motore().EsitoVerificheGlob = statoPrecedente;
                f.Motore().NomeArchivio = fs::path(archivi->NomeFile()).filename().string();
                const int r = f.ShowModal();
                // The run went through (not stopped, no start error): the
                // checks are done, passed or not; a failed or unchecked
                // element is the run's outcome, which the log and the
                // summary give, and the report and the result windows must
                // show it.
                eseguite = r == 1 && !f.Motore().Interrotta();
                esito = TEsitoAzioneVerifiche::Eseguita;
            }
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
        // Whatever happened after the preferences: the summary and the state.
        app::CompilaRiepilogoVerifiche(modello, base, riepilogo);
        try {
            riepilogo.ScriviFile(base + ".Ovrum");
        } catch (const vantor::EErroreSistema& e) {
            // The project as the user knows it, not its working file.
            vantor::dialoghi().Messaggio("Impossibile scrivere il riepilogo delle verifiche del progetto \"" +
                                             fs::path(archivi->NomeFile()).filename().string() + "\": " + e.Causa() +
                                             ".",
                                         vantor::TTipoMessaggio::Errore);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
        stati.StatoVerifiche = eseguite ? 2 : 1;
    }
    archivi->SetFlagModifiche(true);
    if (eseguite) {
        // Report pictures made from the previous checks.
        w->EliminaConShell(fs::path(archivi->PathArchTmp() + "ImmRel"));
        w->EliminaConShell(fs::path(archivi->PathArchTmp() + "Archivio.mvq.impImm"));
    }
    w->GestionePulsanti();
    return esito;
}
