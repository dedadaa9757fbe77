#include "app/ui/UAzioneCalcolo.h"

#include <QAction>
#include <filesystem>

#include "app/ui/UCollegamentiProgramma.h"
#include "app/ui/UFormGestioneArchivi.h"
#include "calcrun/UCalcoloLineare.h"
#include "calcrun/URisultatiCalcolo.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

void actCalcoloExecute(TProgrammaMovra& p, QAction* sender)
{
    TFormPrincipale* w = p.FormPrincipale();
    TFormGestioneArchivi* archivi = p.FormGestioneArchivi();
    corlin::TDatiCalcoloSEF* lin = p.DatiCalcoloLinMesh();
    if (!w || !archivi || !lin)
        return;
    nubrel::TInputMovra& modello = p.Modello();
    auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
    if (sender && sender == w->Azione(QStringLiteral("ActCalcoloCatCin"))) {
        vantor::dialoghi().Messaggio("Il calcolo dei meccanismi locali non è ancora disponibile in questa versione",
                                     vantor::TTipoMessaggio::Avviso);
        return;
    }
    if (d.Codici.TipoAnalisi == 2 || d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto) {
        vantor::dialoghi().Messaggio("L'analisi pushover e la valutazione della PGA non sono ancora disponibili in "
                                     "questa versione: il calcolo non è stato eseguito",
                                     vantor::TTipoMessaggio::Avviso);
        return;
    }
    const std::string base = archivi->NomeFileTmp();
    // Result-file names: every reader names them first.
    lin->setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);

    QWidget* corrente = w->getFormCorrente();
    const bool correnteVisibile = corrente && corrente != w && corrente->isVisible();
    if (correnteVisibile)
        corrente->hide();
    w->AbilitaAzioni(false);
    bool eseguito = false;
    try {
        modello.annullaOpTemp();
        w->setEnabled(false);
        const uint8_t statoPrecedente = d.Stati.StatoCalcolo;
        // The stale results are set aside, not deleted: a run that fails
        // gives them back.
        calcrun::TSalvaguardiaRisultati guardia(base);
        bool riuscito = false;
        {
            TFormCalcolo f(w);
            const QAction* orto = w->Voce(QStringLiteral("Utilizzavisioneassonometrica1"));
            riuscito = f.showModal(modello, orto && orto->isChecked(), *lin);
        }
        calcrun::ConcludiCalcolo(guardia, modello, riuscito, statoPrecedente);
        eseguito = true;
        w->setEnabled(true);
        if (riuscito)
            archivi->EliminaFileVerifiche();
    } catch (...) {
        w->setEnabled(true);
        w->AbilitaAzioni(true);
        if (correnteVisibile)
            corrente->show();
        throw;
    }
    if (correnteVisibile)
        corrente->show();
    w->AbilitaAzioni(true);
    if (eseguito) {
        archivi->SetFlagModifiche(true);
        w->GestionePulsanti();
        // Report pictures made from the previous results.
        w->EliminaConShell(fs::path(archivi->PathArchTmp() + "ImmRel"));
        w->EliminaConShell(fs::path(archivi->PathArchTmp() + "Archivio.mvq.impImm"));
    }
}
