// Calculates the example building into a temporary folder and shows the
// global checks of the structure as the check action does before the
// member checks: the regularity window, then the drift window.
//
//     movra_controlli_globali_esempio [pareti] [impalcati] [martellamento] [sle]
//                                     [baricentri | stampa-diagrammi | stampa-telai]
//
// "baricentri" opens the centres of mass and stiffness viewer instead
// ("baricentri-3d" on its 3D view, every floor's centres shown),
// "stampa-diagrammi" and "stampa-telai" the printing windows, their
// sheets generated with the preview.
//
// "impalcati" checks drifts floor by floor (with the chart) instead of by
// columns and walls; "martellamento" adds an adjacent building of 9.60 m on
// side X+ with a 10 cm joint; "sle" the deformability checks of the
// serviceability combinations.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/ui/UControlliGlobali.h"
#include "checks/ui/UFormBaricentri.h"
#include "checks/ui/UFormStampa.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Movra");
    bool pareti = false, impalcati = false, martellamento = false, sle = false;
    std::string finestra;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "baricentri" || a == "baricentri-3d" || a == "stampa-diagrammi" || a == "stampa-telai")
            finestra = a;
        pareti = pareti || a == "pareti";
        impalcati = impalcati || a == "impalcati";
        martellamento = martellamento || a == "martellamento";
        sle = sle || a == "sle";
    }
    const fs::path dir = fs::temp_directory_path() / ("movra-controlli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    if (pareti)
        nubrel::CreaEdificioPareti(m);
    else
        nubrel::CreaEdificioEsempio(m);
    // q = 3.9 on the example's soil-C site puts the ultimate spectrum under
    // the damage one, which the preparation refuses.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    calcrun::TContestoCalcolo c(m, lin);
    calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(c), {});
    motore.EseguiSenzaAttese();
    if (!motore.riuscito) {
        for (const auto& r : motore.ListaMsg.RigheLista())
            std::cerr << r << '\n';
        return 1;
    }
    if (!finestra.empty()) {
        if (finestra == "baricentri" || finestra == "baricentri-3d") {
            checks::TFormVisualizzaBaricentri f;
            if (finestra == "baricentri-3d")
                QTimer::singleShot(500, &f, [&f] {
                    f.CBVisTuttiIBaricentri->setChecked(true);
                    for (auto* t : f.findChildren<QTabWidget*>())
                        for (int i = 0; i < t->count(); ++i)
                            if (t->tabText(i) == QStringLiteral("Vista 3D"))
                                t->setCurrentIndex(i);
                });
            f.ShowModal(m, lin);
        } else {
            std::unique_ptr<checks::TFormStampaFogli> f;
            if (finestra == "stampa-telai")
                f = std::make_unique<checks::TFormStampaSchemiTelai>(nullptr, m, dir);
            else
                f = std::make_unique<checks::TFormStampaSchemiDiagrammi>(nullptr, m, lin, dir);
            f->CBAnteprima->setChecked(true);
            // Once the settings are read: no check records here, so the
            // diagrams by load case and frame.
            QTimer::singleShot(500, f.get(), [&f] {
                if (auto* d = dynamic_cast<checks::TFormStampaSchemiDiagrammi*>(f.get())) {
                    d->OrdinaPerCondizione->setChecked(true);
                    d->OrdinaCondizionePerTelaio->setChecked(true);
                }
                f->Button1Click();
            });
            f->exec();
        }
        fs::remove_all(dir);
        return 0;
    }
    checkdata::TPreferenzeVerifiche p{};
    checkdata::ImpostaPreferenzeVerificheDefault(m, false, p);
    p.Varie.ControlloRegolatita_Esegui = true;
    p.Varie.ControlloRegolatita_VisSempreIlForm = true;
    p.Varie.ControlloRegolatita_StimaTipologia = true;
    p.Varie.ControlloRegolatita_EffettoImperfezioni = true;
    p.Varie.CalcolaCoeffTeta = true;
    p.Sld.EseguiVerifica = true;
    p.Sld.VisSempreIlForm = true;
    p.Sld.TipoVerifica = impalcati ? 0 : 1;
    p.Sld.ModoOndulatorio = false;
    if (martellamento) {
        p.Varie.Esegui_Martellamento = true;
        p.Varie.DatiMartel.E[0] = {10.0f, 0, 0.0f, 960.0f, 0.0f};
    }
    if (sle) {
        p.Sld.EseguiVerificaR = true;
        p.Sld.Drp_ca_r = 0.004f;
        p.Sld.Drp_acc_r = 0.004f;
        p.Sld.Drp_acc_rT = 0.002f;
    }
    const bool avanti = checks::MostraControlliGlobali(nullptr, m, lin, base, &p);
    std::cout << (avanti ? "verifiche" : "annullato") << '\n';
    fs::remove_all(dir);
    return 0;
}
