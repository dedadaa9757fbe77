// A look at the check-preferences dialog on one of its pages, with the
// panels' buckling factor and the composite columns' creep coefficient
// given: preferenze_verifiche [CATEGORIA [BETA [FIT]]], the category by its
// caption ("Xlam", "Pilastri", ...).
#include <QApplication>
#include <QListWidget>
#include <cstdlib>
#include <string>

#include "checkdata/UPreferenzeVerifiche.h"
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
            f.CambiaPagina(i);
    f.show();
    return app.exec();
}
