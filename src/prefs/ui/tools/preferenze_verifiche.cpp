// A look at the check-preferences dialog on one of its pages, with the
// panels' buckling factor and the composite columns' creep coefficient
// given: preferenze_verifiche [CATEGORIA [BETA [FIT [FOGLIO]]]], the category
// by its caption ("Xlam", "Pilastri", ...), the sheet by the start of its.
#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <cstdlib>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/ui/DialoghiQt.h"
#include "prefs/UFramePrefVer_Modello.h"
#include "prefs/ui/UFormPreferenzeVerifiche.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vantor::InstallaTraduzioniQt();
    const std::string categoria = argc > 1 ? argv[1] : "Xlam";
    prefs::TContestoModello c;
    c.Modello.Normativa = vantor::TNormativa::DM2018;
    c.NumPiani = c.NumPianiUsati = 1;
    c.NomiPiani = {"Fondazione", "Piano 1"};
    checkdata::ImpostaPreferenzeVerificheDefault(c.Modello, false);
    auto& p = checkdata::PreferenzeVerifiche();
    if (argc > 2)
        p.Xlam.STA_BXY = std::strtof(argv[2], nullptr);
    if (argc > 3)
        p.Slu.PilCompAccCls.FiT = std::strtof(argv[3], nullptr);
    TFormPreferenzeVerifiche f;
    bool eseguite = false;
    f.Prepara(c, false, {}, {}, eseguite);
    for (int i = 0; i < f.CategoryButtons->count(); ++i)
        if (f.CategoryButtons->item(i)->text().toStdString() == categoria)
            f.CategoryButtons->setCurrentRow(i);
    // The sheet of the page by its caption, when given.
    if (argc > 4)
        for (auto* t : f.findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                if (t->tabText(i).startsWith(QString::fromUtf8(argv[4])))
                    t->setCurrentIndex(i);
    f.show();
    return app.exec();
}
