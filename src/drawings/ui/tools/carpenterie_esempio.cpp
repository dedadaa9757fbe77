// Opens the formwork-plan window on an example archive (argument: its path,
// examples/esempio.mvq by default) after its calculation and checks, on
// storey 1, to look at the plan as the user sees it. The options dialog is
// skipped (its defaults are used) unless "--preferenze" follows the archive;
// "--ferri-solaio" opens the floor rebar window on the storey's first strip;
// "--verificato" marks the calculation and checks as done, as the checks
// window leaves them, so that the plan draws the rebar schemes;
// "--cursore-solaio" starts "Ferri Solaio" on the plan drawn without its
// schemes, with the pointer over the first strip, "--posiziona-solaio" goes on to its scheme's frame at the view's
// left; "--proprieta" shows the frame "Proprietà" of the plan's first
// ten entities; "--guida" opens the menu "&?".
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/tools/URiepilogoEsempio.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/ui/URegistraDisegni.h"
#include "drawings/ui/UAnteprimaDisegno.h"
#include "drawings/ui/UFormCarpenterie.h"
#include "platform/nubrel/Inputmovra.h"

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    QApplication app(argc, argv);
    // The program's phases and schedule sources, as the program registers them.
    drawings::RegistraDisegni();
    const fs::path archivio = argc > 1 ? fs::path(argv[1]) : fs::path(MOVRA_SOURCE_DIR) / "examples/esempio.mvq";
    const fs::path lavoro = fs::temp_directory_path() / "movra_carpenterie_esempio";
    fs::remove_all(lavoro);
    int esito = 0;
    app::RiepilogoEsempio(archivio, lavoro, [&](app::TProgettoVerificato& p) {
        checkdata::ImpostaNomeFileTmp(p.Base);
        drawings::TFormCarpent f;
        const std::string opzione = argc > 2 ? argv[2] : "";
        f.ChiediOpzioni = opzione == "--preferenze";
        const bool cursore = opzione == "--cursore-solaio" || opzione == "--posiziona-solaio";
        if (opzione == "--verificato" || opzione == "--ferri-solaio" || cursore) {
            p.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
            p.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
        }
        f.Prepara(p.Modello, p.Base, lavoro);
        // The plan without the schemes under it: the editor places them.
        if (auto* c = f.Carpenteria(); c && cursore)
            c->CarpentOpz.Opz.Sol_Sch = c->CarpentOpz.Opz.Bal_Sch = false;
        f.show();
        if (opzione == "--ferri-solaio")
            QTimer::singleShot(0, &f, [&f] {
                if (auto* c = f.Carpenteria(); c && c->NumTraCon >= 0)
                    c->DisegnaSchemaSolaio(0, 0, -3000, true);
            });
        if (cursore)
            QTimer::singleShot(500, &f, [&f, opzione] {
                auto* c = f.Carpenteria();
                if (!c || !f.Editor()) return;
                f.Act_Ferri_Solaio->trigger();
                if (c->NumTraCon < 0) return;
                const auto& tr = c->TrCont[0];
                const auto pannello = c->ContornoPannelloSolaio(tr.appoggi[1].Filo);
                vantor::TPointD g{0, 0};
                for (const auto& q : pannello)
                    g.X += q.X / static_cast<double>(pannello.size()), g.Y += q.Y / static_cast<double>(pannello.size());
                f.Movimento(g);
                if (opzione != "--posiziona-solaio") return;
                f.Clic(g, false);
                f.Vista->scale(0.5, 0.5);
                f.Movimento(f.PuntoDisegno(QPoint(40, f.Vista->viewport()->height() / 2)));
            });
        if (opzione == "--proprieta")
            QTimer::singleShot(500, &f, [&f] {
                if (!f.Editor()) return;
                f.Act_Proprieta->trigger();
                const int n = std::min<int>(10, static_cast<int>(f.Editor()->Disegno().entita.size()));
                for (int i = 0; i < n; ++i) f.Editor()->AEntityEvid.push_back(i);
                f.Clic({0, 0}, true);
            });
        if (opzione == "--guida")
            QTimer::singleShot(500, &f, [&f] {
                for (QAction* a : f.Menu->actions())
                    if (a->text() == QStringLiteral("&?") && a->menu())
                        a->menu()->popup(f.Menu->mapToGlobal(f.Menu->actionGeometry(a).bottomLeft()));
            });
        esito = app.exec();
    });
    return esito;
}
