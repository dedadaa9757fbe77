// The calculation window running a pushover of the example building (its
// concrete members given corner bars), as the program runs it: the 3D view
// and the capacity curve follow the steps, and once the run is over the
// stored analysis can be browsed. A quick look for developers.
//
//     movra_pushover_calcolo [esistente] [consulta] [analisi N] [senza-numerazione]
//
// "esistente" pushes the existing building of examples/esempio_esistente.mvq
// instead, with the sixteen analyses of that archive's preferences;
// "consulta" runs without a window and then opens the stored analyses as
// "Risultati calcolo" does; "analisi N" then chooses the N-th stored
// analysis; "senza-numerazione" opens them without the fibre model's
// numbering, as the results of an earlier version.
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "calcrun/pushover/UPreferenzeCalcoloNL.h"
#include "calcrun/pushover/UAnalisiCurveBilineariNL.h"
#include "calcrun/pushover/UPushoverCalcolo.h"
#include "calcrun/pushover/UPushoverNumerazione.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "calcrun/ui/UFormPushoverPassi.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

namespace {

// Ø16 in the corners of every rectangular concrete member, Ø8 stirrups at
// 10 cm, cover 4 cm.
void ArmaEdificioEsempio(nubrel::TInputMovra& m)
{
    nubrel::ArmaMembratureRettangolari(m, [](float B, float H) { return nubrel::FerriEsempio(B, H, false); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const fs::path dir = fs::temp_directory_path() / ("movra_pushover_calcolo_" + std::to_string(getpid()));
    fs::create_directories(dir);
    bool esistente = false, consulta = false, senzaNumerazione = false;
    int analisi = 0;
    for (int i = 1; i < argc; ++i) {
        esistente = esistente || std::string(argv[i]) == "esistente";
        consulta = consulta || std::string(argv[i]) == "consulta";
        senzaNumerazione = senzaNumerazione || std::string(argv[i]) == "senza-numerazione";
        if (std::string(argv[i]) == "analisi" && i + 1 < argc)
            analisi = std::atoi(argv[++i]);
    }
    nubrel::TInputMovra m;
    calcrun::TPGA_PreferenzeCalcoloNL pref;
    if (esistente) {
        // The analyses the example archive keeps.
        nubrel::CreaEdificioEsistente(m);
        checkdata::ImpostaPreferenzeVerificheDefault(m, false);
        pref = calcrun::PreferenzePushoverEsistente();
    } else {
        nubrel::CreaEdificioEsempio(m);
        ArmaEdificioEsempio(m);
        pref.Analisi = {corlin::DirAnalisiNL(0, true, 1, 1, 0)};
        pref.PassoSpostamento = 0.2f;
    }
    const fs::path filePref = dir / "Archivio.prefCalPGA";
    calcrun::ScriviPreferenzeCalcoloNL(filePref, pref);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo((dir / "Archivio.calcolazione").string());
    TFormCalcolo f;
    calcrun::TContestoPushover contesto;
    f.CollegaVistaPushover(contesto.Vista);
    const auto& sito = m.DatiGenModello.StrutturaDatiGenerali.Sito;
    const double lat = sito.Latitudine, lon = sito.Longitudine;
    contesto.TempoRitornoDaPGA = [lat, lon](double pga) { return calcrun::CalcolaTempoRitornoDaPGA_dll(lat, lon, pga); };
    if (consulta) {
        calcrun::TContestoCalcolo c(m, lin);
        calcrun::TPassiCalcolo passi = calcrun::PassiCalcoloLineare(c);
        calcrun::AggiungiPassiPushover(passi, c, contesto, filePref);
        calcrun::TMotoreCalcolo motore(passi, {});
        motore.EseguiSenzaAttese();
        if (!motore.riuscito)
            return 1;
        if (senzaNumerazione)
            calcrun::CancellaNumerazionePushover(lin.getNomeFileCalcolo());
        if (analisi > 0)
            QTimer::singleShot(0, &f, [&f, analisi] {
                auto* c = f.FramePushover->ComboBox1;
                if (analisi > c->count())
                    return;
                c->setCurrentIndex(analisi - 1);
                f.FramePushover->ComboBox1Change(analisi - 1);
            });
        f.showModal(m, false, lin, false);
    } else {
        f.showModal(m, false, lin, true, [&](calcrun::TPassiCalcolo& passi, calcrun::TContestoCalcolo& c) {
            calcrun::AggiungiPassiPushover(passi, c, contesto, filePref);
        });
    }
    fs::remove_all(dir);
    return 0;
}
