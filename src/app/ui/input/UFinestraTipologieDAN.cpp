/*
 * Gives the model a callback that runs the editor modally over the window `genitore` returns at
 * that moment, and overwrites the data on OK only.
 */
#include "app/ui/input/UFinestraTipologieDAN.h"

#include "checkdata/ui/UEditorTipologieDANDialog.h"
#include "platform/nubrel/Inputmovra.h"

void InstallaFinestraTipologieDAN(nubrel::TInputMovra& modello, std::function<QWidget*()> genitore)
{
    modello.FinestraEditorTipologieDAN = [genitore = std::move(genitore)](vantor::TDatiDAN& d) {
        checkdata::TEditorTipologieDANDialog f(genitore ? genitore() : nullptr);
        f.Imposta(d);
        if (f.exec() != QDialog::Accepted)
            return false;
        d = f.Dati();
        return true;
    };
}
