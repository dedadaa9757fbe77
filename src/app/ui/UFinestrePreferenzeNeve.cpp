#include "app/ui/UFinestrePreferenzeNeve.h"

#include "app/ui/UFormGestioneArchivi.h"
#include "checkdata/UModelloVerifiche.h"
#include "modules/neve/ui/CarNeve_Main.h"
#include "platform/nubrel/Inputmovra.h"
#include "prefs/UContestoModello.h"
#include "prefs/ui/UFormPreferenzeVerifiche.h"

bool MostraPreferenzeVerifiche(QWidget* parent, nubrel::TInputMovra& modello, TFormGestioneArchivi* archivi)
{
    auto& stati = modello.DatiGenModello.StrutturaDatiGenerali.Stati;
    bool eseguite = stati.StatoVerifiche == 2;
    std::filesystem::path file;
    if (archivi && !archivi->NomeFileTmp().empty())
        file = archivi->NomeFileTmp() + ".PreferenzeVerifiche";
    // A record never read (no project opened it) starts from the project's
    // file or from the defaults, never from zeros.
    if (checkdata::PreferenzeVerifiche().Versione == 0 && archivi && !archivi->NomeFileTmp().empty())
        checkdata::LeggiPreferenzeVerifiche(modello, archivi->NomeFileTmp(), true);
    TFormPreferenzeVerifiche f(parent);
    const int r = f.ShowModal(prefs::ContestoDaModello(modello), true, file,
                              [archivi] {
                                  if (archivi)
                                      archivi->EliminaFileVerifiche();
                              },
                              eseguite);
    if (r != QDialog::Accepted)
        return false;
    if (!eseguite && stati.StatoVerifiche == 2)
        stati.StatoVerifiche = 0;
    if (archivi)
        archivi->SetFlagModifiche(true);
    return true;
}

void MostraCaricoNeve(QWidget* parent)
{
    auto* f = new neve::TMainForm(parent);
    f->setWindowFlag(Qt::Window);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowModality(Qt::ApplicationModal);
    f->show();
}
