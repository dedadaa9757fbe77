// Shows the infill typologies' table ("Tipologie tamponamenti") on the
// example building with a layered masonry typology, one of an older archive
// (no fbk nor fm given) and an anchored closure; with an argument k > 0 the
// layers of typology k; to look at it without the whole program.
#include <QApplication>
#include <QComboBox>

#include <cstdlib>

#include "app/model/UFormeDatiStruttura.h"
#include "app/ui/input/UFormDatiStruttura.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoTamponamento c;
        c.Nome = "Cassa vuota 12+8";
        c.Strati = {{"Intonaco", 1.5f, 1800, 0}, {"Forati 12", 12, 800, 1}, {"Camera d'aria", 4, 0, 0},
                    {"Forati 8", 8, 800, 1}, {"Intonaco", 1.5f, 1800, 0}};
        c.Spessore = 27;
        c.Peso = 214;
        c.ModuloElastico = 45000;
        c.ClasseMalta = 2;
        c.ResistenzaMalta = 60;
        c.ResistenzaBlocchi = 100;
        nubrel::TTipoTamponamento v;
        v.Nome = "Forati 25 (archivio)";
        v.Peso = 250;
        v.Spessore = 25;
        v.ModuloElastico = 45000;
        v.ClasseMalta = 3;
        nubrel::TTipoTamponamento a;
        a.Nome = "Facciata ventilata";
        a.Tipo = 1;
        a.Spessore = 4;
        a.Peso = 100;
        a.ResAncoraggio = 60;
        a.ResConnessione = 150;
        a.AncoraggiMq = 2;
        d.TipiTamponamento = {c, v, a};
    });
    TFormDatiStruttura f(m, movra::TFormaDatiStruttura::TipiTamponamenti);
    if (argc > 1)
        f.ComboGruppi->setCurrentIndex(std::atoi(argv[1]));
    f.resize(1380, 460);
    f.show();
    return app.exec();
}
