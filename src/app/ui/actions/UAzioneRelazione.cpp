#include "app/ui/actions/UAzioneRelazione.h"

#include <QAction>

#include "app/ui/actions/UAzioneCalcolo.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UFormPrincipale.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/corlin/Plot3d_scena.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "report/ui/ImpRel.h"

void actRelazioneExecute(TProgrammaMovra& p, QAction*)
{
    TFormPrincipale* w = p.FormPrincipale();
    TFormGestioneArchivi* archivi = p.FormGestioneArchivi();
    if (!w || !archivi)
        return;
    nubrel::TInputMovra& modello = p.Modello();
    modello.annullaOpTemp();
    TParametriRelazione par;
    par.modello = &modello;
    par.nomeFileTmp = archivi->NomeFileTmp();
    par.nomeArch = archivi->NomeArch();
    par.pathExe = archivi->PathExe();
    // The solver input is read from the result file only for a calculated
    // model; a result file that cannot be read leaves the report without the
    // chapters that need it (the run says which).
    if (modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo == 2)
        if (corlin::TDatiCalcoloSEF* lin = p.DatiCalcoloLinMesh()) {
            lin->setNomeFileCalcolo(par.nomeFileTmp + calcrun::SuffissoCalcolo);
            try {
                par.sef = lin->GetSefInputCondiviso();
            } catch (const vantor::EMovra&) {
                par.sef = nullptr;
            }
        }
    // "Aggiungi immagini da Risultati (Plot3D)" of the picture tree: the
    // results plot, whose saved pictures go into the paragraph's folder.
    par.ImmaginiDaRisultati = [&p](const std::filesystem::path& cartella) {
        TCartellaViste viste(cartella);
        plot3dShowModal_SalvaBmp(p, false, {{std::string(), getOpzioniVisDefault()}});
    };
    // "Aggiungi immagini da Verifiche": the check-results viewer, whose
    // collected views are written into the paragraph's folder on close.
    par.ImmaginiDaVerifiche = [&p, w](const std::filesystem::path& cartella) {
        const QAction* a = w->Azione(QStringLiteral("ActRisVerifiche"));
        if (a && !a->isEnabled()) {
            vantor::dialoghi().Messaggio("Verifiche non eseguite: nessun risultato da visualizzare",
                                         vantor::TTipoMessaggio::Informazione);
            return;
        }
        p.MostraRisultatiVerificheProgetto(cartella.string());
    };
    TFImpRel f(w);
    f.ShowModal(par);
}
