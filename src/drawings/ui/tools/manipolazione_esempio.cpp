// Opens the beam-line rebar editor ("Manipolazione Armature") on a beam line
// of an example archive after its calculation and checks (arguments: the
// beam line's record, 0 by default, and the archive, examples/esempio.mvq by
// default), to look at it as the user sees it. A third argument opens the
// stirrup panel of span 1 with that spacing (cm) in its last block, updated;
// a fourth gives the length (cm) of its end blocks A and C. A third
// argument "--ferro" adds instead a bottom bar 2Ø14 from 150 to 300 cm of
// span 1, which adds check sections at its ends; "--albero" opens the
// outcome tree and picks the first section of the given bars it names;
// "--tensioni" and
// "--flessione" show the diagram of the service stresses' or of the
// bending ratios; "--minimi" turns span 1's bottom bar through its middle
// into 19Ø20 (more than three layers hold across the web) and ticks
// "Controllo minimi normativa".
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeWidget>

#include <filesystem>
#include <string>

#include "app/tools/URiepilogoEsempio.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/ui/URegistraDisegni.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "drawings/ui/UFormManipolazioneTravate.h"

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    QApplication app(argc, argv);
    // The program's phases and schedule sources, as the program registers them.
    drawings::RegistraDisegni();
    const int travata = argc > 1 ? std::stoi(argv[1]) : 0;
    const fs::path archivio = argc > 2 ? fs::path(argv[2]) : fs::path(MOVRA_SOURCE_DIR) / "examples/esempio.mvq";
    const fs::path lavoro = fs::temp_directory_path() / "movra_manipolazione_esempio";
    fs::remove_all(lavoro);
    int esito = 0;
    app::RiepilogoEsempio(archivio, lavoro, [&](app::TProgettoVerificato& p) {
        checkdata::ImpostaNomeFileTmp(p.Base);
        checks::PreparaDatiGraficizzazione(p.Modello, &p.Calcolo, 0);
        drawings::TArrayFerriTelai ferri;
        drawings::LeggiFerriTelaioModificati(p.Base, ferri);
        drawings::TFUManipolazioneTravateCA f;
        f.Prepara(p.Modello, ferri, travata);
        f.resize(1350, 850);
        if (argc > 3 && std::string(argv[3]) == "--ferro") {
            // Laid as the user lays it: "Introduci armature inferiori", two
            // clicks on the bottom track, "Ok" in the single-bar window.
            auto* s = f.Sessione();
            const float x0 = s->Dati.PuntoAppoggio[1].X, y = s->Dati.LineaIntradosso[1].s.Y + 10;
            f.edit_NFerri->setValue(2);
            f.cmbDFerri->setCurrentText(QStringLiteral("14"));
            f.ImpostaOperazione(drawings::TFUManipolazioneTravateCA_OP::intro_inf);
            f.EseguiFerroSingolo = [](drawings::TFUManipolaTravataCA&) { return true; };
            f.DXFInputGr1DXF_FineInput({{x0 + 150, y}, {x0 + 300, y}});
            f.EseguiFerroSingolo = nullptr;
        } else if (argc > 3 && std::string(argv[3]) == "--albero") {
            // The outcome tree open, the first section of the given bars it
            // names picked (its moments in the status bar).
            f.TreeViewEx1->expandAll();
            const auto trovate = f.TreeViewEx1->findItems(QStringLiteral("x = "), Qt::MatchContains | Qt::MatchRecursive);
            if (!trovate.isEmpty()) {
                f.TreeViewEx1->setCurrentItem(trovate.front());
                emit f.TreeViewEx1->itemClicked(trovate.front(), 0);
            }
        } else if (argc > 3 && std::string(argv[3]) == "--minimi") {
            auto* s = f.Sessione();
            const float xm = (s->Dati.PuntoAppoggio[1].X + s->Dati.PuntoAppoggio[2].X) / 2;
            for (std::size_t k = 0; k < s->Ferri.size(); ++k) {
                const auto& fe = s->Ferri[k];
                if (fe.TipoFerro == checkdata::TF_DirittoInf && fe.Nv >= 2 && fe.Vertici[1].x <= xm &&
                    fe.Vertici[fe.Nv].x >= xm)
                    f.FeMod = static_cast<int>(k);
            }
            f.edit_NFerri->setValue(19);
            f.cmbDFerri->setCurrentText(QStringLiteral("20"));
            f.SpeedButton3->click();
            f.CheckBox2->setChecked(true);
            f.TreeViewEx1->expandAll();
        } else if (argc > 3 && (std::string(argv[3]) == "--tensioni" || std::string(argv[3]) == "--flessione")) {
            (std::string(argv[3]) == "--tensioni" ? f.TB_S_StatoTens : f.TB_S_FLessione)->trigger();
        } else if (argc > 3) {
            f.TB_Gestione_Staffe->trigger();
            f.CaricaStaffeCampata(1);
            f.CheckBox1->setChecked(false);
            const auto st = f.Sessione()->StaffeCampata(1);
            if (st && st->NumZone > 0)
                f.NxPasso(st->NumZone - 1)->setValue(std::stod(argv[3]));
            if (argc > 4 && st && st->NumZone == 3) {
                f.NxlungA->setValue(std::stod(argv[4]));
                f.NxlungC->setValue(std::stod(argv[4]));
            }
            f.SpeedButton2->click();
        }
        esito = f.exec();
    });
    return esito;
}
