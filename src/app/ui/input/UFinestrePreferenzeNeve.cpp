/*
 * Opens two windows for the main window and gathers what the first needs. The preferences dialog
 * runs modally on a context built from the model, and on OK the project's check state and modified
 * flag are brought up to date; the snow calculator is just shown and left to itself.
 */
#include "app/ui/input/UFinestrePreferenzeNeve.h"

#include "app/results/UValidazioneCalcolo.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "modules/neve/ui/CarNeve_Main.h"
#include "platform/nubrel/Inputmovra.h"
#include "prefs/UContestoModello.h"
#include "prefs/ui/UFormPreferenzeVerifiche.h"

prefs::TContestoModello ContestoPreferenzeVerifiche(const nubrel::TInputMovra& modello)
{
    prefs::TContestoModello c = prefs::ContestoDaModello(modello);
    // The validation page lists, storey by storey, the beams and columns the
    // check action can validate by hand: the same choice it makes.
    for (int piano = 1; piano <= c.NumPiani; ++piano) {
        // Shared by the beam and column lists, and read only when the call that fills them returns
        // true.
        std::vector<int> elementi;
        std::vector<std::string> didascalie;
        if (app::ElencaTraviValidabili(piano, modello, elementi, didascalie))
            for (std::size_t i = 0; i < elementi.size(); ++i) {
                // A beam's entry carries the two `Filo` numbers of its ends, which have to be
                // looked up in the model; a column's entry repeats its own number, so column 7 is
                // listed with 7 and 7.
                const nubrel::TTrave t = modello.Travi.getTrave(elementi[i], piano);
                c.TraviValidabili[piano].push_back({didascalie[i], t.Filo1, t.Filo2});
            }
        if (app::ElencaPilastriValidabili(piano, modello, elementi, didascalie))
            for (std::size_t i = 0; i < elementi.size(); ++i)
                c.PilastriValidabili[piano].push_back({didascalie[i], elementi[i], elementi[i]});
    }
    return c;
}

bool MostraPreferenzeVerifiche(QWidget* parent, nubrel::TInputMovra& modello, TFormGestioneArchivi* archivi)
{
    auto& stati = modello.DatiGenModello.StrutturaDatiGenerali.Stati;
    bool eseguite = stati.StatoVerifiche == 2;
    // Stays empty when there is no archive or no working file name.
    std::filesystem::path file;
    if (archivi && !archivi->NomeFileTmp().empty())
        file = archivi->NomeFileTmp() + ".PreferenzeVerifiche";
    // A record never read (no project opened it) starts from the project's
    // file or from the defaults, never from zeros.
    if (checkdata::PreferenzeVerifiche().Versione == 0 && archivi && !archivi->NomeFileTmp().empty())
        checkdata::LeggiPreferenzeVerifiche(modello, archivi->NomeFileTmp(), true);
    TFormPreferenzeVerifiche f(parent);
    const int r = f.ShowModal(ContestoPreferenzeVerifiche(modello), true, file,
                              [archivi] {
                                  if (archivi)
                                      archivi->EliminaFileVerifiche();
                              },
                              eseguite);
    if (r != QDialog::Accepted)
        return false;
    // Acts when the flag is false after the dialog while the state still reads 2: the state then
    // goes back to 0. Cancel has already returned, leaving state and modified flag alone.
    if (!eseguite && stati.StatoVerifiche == 2)
        stati.StatoVerifiche = 0;
    if (archivi)
        archivi->SetFlagModifiche(true);
    return true;
}

void MostraCaricoNeve(QWidget* parent)
{
    // show() returns at once, so the window must live on the heap and delete itself on closing.
    // Qt::Window keeps it a separate window although it has a parent.
    auto* f = new neve::TMainForm(parent);
    f->setWindowFlag(Qt::Window);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowModality(Qt::ApplicationModal);
    f->show();
}
