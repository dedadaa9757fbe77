// The calculation window running a pushover of the example building (its
// concrete members given corner bars), as the program runs it: the 3D view
// and the capacity curve follow the steps, and once the run is over the
// stored analysis can be browsed. A quick look for developers.
//
//     movra_pushover_calcolo
#include <QApplication>
#include <filesystem>
#include <unistd.h>

#include "calcrun/UPreferenzeCalcoloNL.h"
#include "calcrun/UPushoverBilineare.h"
#include "calcrun/UPushoverCalcolo.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

namespace {

// Ø16 in the corners of every rectangular concrete member, Ø8 stirrups at
// 10 cm, cover 4 cm.
void ArmaEdificioEsempio(nubrel::TInputMovra& m)
{
    auto& aste = m.GestioneAste;
    for (int p = 0; p <= aste.numPiani(); ++p)
        for (int n = 1; n <= aste.numElementi(p); ++n) {
            const auto a = aste.getAsta1(p, n);
            if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie())
                continue;
            const auto& t = m.EditorTipologie.Tipologia(a.Sezione);
            if (t.Forma != 'R' || t.TipoMateriale != 0)
                continue;
            const float B = t.D[1], H = t.D[2], c = 4;
            nubrel::TFerriAsta f;
            f.NumSezione = 1;
            f.Copriferro = c;
            f.DiametroStaffe = 8;
            f.PassoStaffe = 10;
            f.NumBracciY = f.NumBracciZ = 2;
            f.NumMateriale = 1;
            auto& g = f.Gruppi[1];
            for (auto [x, y] : {std::pair{c, c}, std::pair{B - c, c}, std::pair{B - c, H - c}, std::pair{c, H - c}}) {
                ++g.NumBarre;
                g.Barre[g.NumBarre] = {x, y, 16};
            }
            aste.setFerri(p, n, {f});
        }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const fs::path dir = fs::temp_directory_path() / ("movra_pushover_calcolo_" + std::to_string(getpid()));
    fs::create_directories(dir);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    ArmaEdificioEsempio(m);
    calcrun::TPGA_PreferenzeCalcoloNL pref;
    pref.Analisi = {corlin::DirAnalisiNL(0, true, 1, 1, 0)};
    pref.PassoSpostamento = 0.2f;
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
    f.showModal(m, false, lin, true, [&](calcrun::TPassiCalcolo& passi, calcrun::TContestoCalcolo& c) {
        calcrun::AggiungiPassiPushover(passi, c, contesto, filePref);
    });
    fs::remove_all(dir);
    return 0;
}
