// Calculates the example building through the calculation engine into a
// temporary folder and opens the result-plot window on it: a quick look at
// the plot for developers and for the pictures of the documentation.
//
//     movra_risultati_esempio [pareti|muratura] [deformata|modo N|momento|normale|reazioni|piastre|terreno|buckling N]
//                             [comb N] [telaio N] [immagine FILE]
//
// "comb N" shows combination N of the ultimate kind instead of a load
// condition; "telaio N" the N-th entry of the window's frame chooser alone.
//
// "pareti" takes the building with the stair core, walls and raft of
// examples/esempio_pareti.mvq instead of the frame of examples/esempio.mvq;
// "muratura" the brick masonry box of examples/esempio_muratura.mvq.
// "immagine FILE" saves the window's picture and quits instead of showing it.
#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool pareti = argc > 1 && std::string(argv[1]) == "pareti";
    const bool muratura = argc > 1 && std::string(argv[1]) == "muratura";
    if (pareti || muratura) {
        --argc;
        ++argv;
    }
    const std::string cosa = argc > 1 ? argv[1] : "deformata";
    const fs::path dir = fs::temp_directory_path() / ("movra-risultati-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    nubrel::TInputMovra m;
    if (pareti)
        nubrel::CreaEdificioPareti(m);
    else if (muratura)
        nubrel::CreaEdificioMuratura(m);
    else
        nubrel::CreaEdificioEsempio(m);
    // q = 3.9 on the example's soil-C site puts the ultimate spectrum under
    // the damage one, which the preparation refuses.
    const bool buckling = cosa == "buckling";
    m.ModificaDatiGenerali([buckling](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.qX = d.Sito.qY = 2.5f;
        if (buckling) {
            d.Opzioni.EseguiBuckling = 1;
            d.Opzioni.NumCombBuckling = 1;
            d.Opzioni.ModiBuckling = 4;
        }
    });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo((dir / "Archivio").string() + calcrun::SuffissoCalcolo);
    calcrun::TContestoCalcolo c(m, lin);
    calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(c), {});
    motore.EseguiSenzaAttese();
    for (const auto& r : motore.ListaMsg.RigheLista())
        std::cerr << r << '\n';
    if (!motore.riuscito)
        return 1;
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &lin);
    TFormPlot3Dsw f(lin, &inv, false);
    corlin::TOpzioniPlot o;
    if (cosa == "modo") {
        o.Risultato = corlin::TRisultatoPlot::Modo;
        o.Modo = argc > 2 ? std::atoi(argv[2]) : 1;
    } else if (cosa == "momento") {
        o.Risultato = corlin::TRisultatoPlot::MomentoY;
        o.Sorgente = corlin::TSorgentePlot::Combinazione;
        o.Condizione = 1;
    } else if (cosa == "normale") {
        o.Risultato = corlin::TRisultatoPlot::SforzoNormale;
    } else if (cosa == "piastre") {
        o.Risultato = corlin::TRisultatoPlot::PiastraMx;
        o.Condizione = 1;
    } else if (cosa == "terreno") {
        o.Risultato = corlin::TRisultatoPlot::TensioniTerreno;
        o.Condizione = 1;
    } else if (cosa == "reazioni") {
        o.Risultato = corlin::TRisultatoPlot::Reazioni;
    } else {
        o.Risultato = corlin::TRisultatoPlot::Deformata;
        o.Condizione = 4; // seismic X
    }
    if (buckling) {
        // The buckled shape of the chosen mode of the first combination.
        const std::string fb = lin.getNomeFileCalcolo() + calcrun::SuffissoBuckling;
        f.ImpostaInsiemi({{"Calcolo standard", lin.getNomeFileCalcolo(), 0}, {"Calcolo Buckling", fb, 1}});
        o.Modo = argc > 2 ? std::atoi(argv[2]) : 1;
        f.ImpostaOpzioni(o);
        f.CbInsieme->setCurrentIndex(1);
    }
    int telaio = 0;
    std::string immagine;
    for (int i = 2; i + 1 < argc; ++i) {
        const std::string a = argv[i];
        if (a == "comb") {
            o.Sorgente = corlin::TSorgentePlot::Combinazione;
            o.Condizione = std::atoi(argv[i + 1]);
        } else if (a == "telaio") {
            telaio = std::atoi(argv[i + 1]);
        } else if (a == "immagine") {
            immagine = argv[i + 1];
        }
    }
    f.ImpostaTelai(calcrun::TelaiPlot(m));
    f.ImpostaOpzioni(o);
    f.Aggiorna();
    if (telaio > 0)
        f.CbTelaio->setCurrentIndex(telaio);
    f.show();
    int r = 0;
    if (!immagine.empty()) {
        QApplication::processEvents();
        r = f.grab().save(QString::fromStdString(immagine)) ? 0 : 1;
    } else {
        r = app.exec();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}
