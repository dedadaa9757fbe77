// Calculates an example building into a temporary folder, generates and
// runs its checks with the program's checkers, and opens the check-results
// viewer on them: a quick look at the viewer for developers and screenshots.
//
//     movra_visualizzatore_esempio [pareti|esistente|muratura|plinti] [gruppo N] [risultato N] [piano N] [vista N]
//                                  [immagine FILE]
//
// "piano N" shows storey N alone; "vista N" the N-th view of the list
// (0 3D, 1 from above, 3 from X+, ...); "schema" opens the floor-plan
// schema beside the view; "esporta" adds two views to the export
// collection and shows it; "dettaglio N" clicks span N, whose result window
// docks beside the view, "pilastro N" column N; "dimensione W H" sizes the
// viewer; "filo" shows the wire view instead of the solid one.
// "gruppo N" picks the N-th limit-state group (from 0), "risultato N" the
// N-th result of its list; "immagine"
// saves the picture with its legend and quits instead of showing the window;
// "finestra FILE" saves the whole window, side panel included, and quits;
// "tutti" shows every result of every group and material in turn and prints
// the messages the viewer gave.
#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/pushover/UAnalisiCurveBilineariNL.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pushover/UPreferenzeCalcoloNL.h"
#include "calcrun/pushover/UPushoverCalcolo.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UMostraRisultati.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"

namespace fs = std::filesystem;

namespace {

// Two 30 x 30 columns 300 cm high, 600 cm apart, joined by a 30 x 50 beam:
// the first on a 300 x 300 x 100 cap on four piles D 60, L 1200, the second
// on a 200 x 150 x 60 footing; two layers of sand.
void CreaPlintiVisVerEsempio(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = 1;
    p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    vantor2::TSezione t = p;
    t.Nome = "T30x50";
    t.D[2] = 50;
    const int tt = m.AggiungiTipologia(t);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Carico";
        d.Azioni.Tipi[1] = 1;
    });
    vantor2::TColStrato c;
    c.Nome = "Sabbie";
    c.NumStrati = 2;
    const float sp[] = {500, 1000}, fi[] = {28, 34}, g[] = {1800, 1900}, gs[] = {900, 950};
    for (int i = 1; i <= 2; ++i) {
        auto& s = c.Strati[i];
        s.Val[vantor2::TStrato::Spessore] = sp[i - 1];
        s.Val[vantor2::TStrato::PesoVolume] = g[i - 1];
        s.Val[vantor2::TStrato::PesoVolumeSommerso] = gs[i - 1];
        s.Val[vantor2::TStrato::AngoloAttrito] = fi[i - 1];
        s.Val[vantor2::TStrato::ModuloElastico] = 100000;
        s.Val[vantor2::TStrato::ModuloTaglio] = 100;
        s.Val[vantor2::TStrato::OCR] = 1;
        s.Val[vantor2::TStrato::Poisson] = 0.3f;
    }
    const int colonna = m.ColonneStratigrafiche->aggiungiColonna(c);
    const float carichi[] = {-200000, -120000};
    for (int k = 1; k <= 2; ++k) {
        m.AggiungiFiloFisso(600.0 * (k - 1), 0);
        m.InserisciPilastro(k, 1, tp);
        m.GestioneNodi.setVincoliEsterni(0, k, 63);
        m.GestioneNodi.setCarichi(1, k, 1, k == 1 ? 5000.0f : 0.0f, 0, carichi[k - 1]);
    }
    m.InserisciTrave(1, 2, 1, tt);
    vantor2::TTipologiaPlinti cap;
    cap.Nome = "Plinto su 4 pali";
    cap.NumMatCls = cap.NumMatAcc = 1;
    cap.Tipo = 1;
    cap.B = cap.L = 300;
    cap.H = 100;
    cap.NumPali = 4;
    cap.DiametroPalo = 60;
    cap.LunghezzaPalo = 1200;
    nubrel::TPlinto pl;
    pl.Tipo = m.EditorTipologiePlinti.Aggiungi(cap);
    pl.ColonnaStrati = colonna;
    m.ImpostaPlinto(1, 0, pl);
    vantor2::TTipologiaPlinti dir;
    dir.Nome = "Plinto diretto";
    dir.NumMatCls = dir.NumMatAcc = 1;
    dir.B = 200;
    dir.L = 150;
    dir.H = 60;
    nubrel::TPlinto pd;
    pd.Tipo = m.EditorTipologiePlinti.Aggiungi(dir);
    pd.ColonnaStrati = colonna;
    m.ImpostaPlinto(2, 0, pd);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::string esempio = "telaio", immagine, finestra;
    bool tutti = false, schema = false, esporta = false, filo = false;
    int risultato = -1, gruppo = -1, piano = -1, vista = -1, dettaglio = 0, larghezza = 0, altezza = 0;
    bool colonna = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "pareti" || a == "esistente" || a == "muratura" || a == "plinti")
            esempio = a;
        else if (a == "schema")
            schema = true;
        else if (a == "esporta")
            esporta = true;
        else if (a == "filo")
            filo = true;
        else if (a == "tutti")
            tutti = true, immagine = (fs::temp_directory_path() / "movra-visver-tutti.png").string();
        else if (a == "gruppo" && i + 1 < argc)
            gruppo = std::atoi(argv[++i]);
        else if (a == "risultato" && i + 1 < argc)
            risultato = std::atoi(argv[++i]);
        else if (a == "piano" && i + 1 < argc)
            piano = std::atoi(argv[++i]);
        else if (a == "vista" && i + 1 < argc)
            vista = std::atoi(argv[++i]);
        else if ((a == "dettaglio" || a == "pilastro") && i + 1 < argc)
            dettaglio = std::atoi(argv[++i]), colonna = a == "pilastro";
        else if (a == "dimensione" && i + 2 < argc)
            larghezza = std::atoi(argv[i + 1]), altezza = std::atoi(argv[i + 2]), i += 2;
        else if (a == "immagine" && i + 1 < argc)
            immagine = argv[++i];
        else if (a == "finestra" && i + 1 < argc)
            finestra = argv[++i];
    }
    const fs::path dir = fs::temp_directory_path() / ("movra-visver-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    if (esempio == "pareti")
        nubrel::CreaEdificioPareti(m);
    else if (esempio == "esistente")
        nubrel::CreaEdificioEsistente(m);
    else if (esempio == "muratura")
        nubrel::CreaEdificioMuratura(m);
    else if (esempio == "plinti")
        CreaPlintiVisVerEsempio(m);
    else
        nubrel::CreaEdificioEsempio(m);
    if (esempio == "telaio" || esempio == "pareti")
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    // The preferences follow the example's design code and site, as in its archive.
    checkdata::ImpostaPreferenzeVerificheDefault(m, false);
    if (esempio == "plinti")
        checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = true;
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    // The existing building is assessed by pushover: its analyses as the
    // example archive keeps them, after the linear calculation.
    calcrun::TContestoPushover pushover;
    const std::string filePrefNL = base + ".prefCalPGA";
    if (esempio == "esistente") {
        calcrun::ScriviPreferenzeCalcoloNL(filePrefNL, calcrun::PreferenzePushoverEsistente());
        const auto& sito = m.DatiGenModello.StrutturaDatiGenerali.Sito;
        const double lat = sito.Latitudine, lon = sito.Longitudine;
        pushover.TempoRitornoDaPGA = [lat, lon](double pga) {
            return calcrun::CalcolaTempoRitornoDaPGA_dll(lat, lon, pga);
        };
    }
    {
        calcrun::TContestoCalcolo c(m, lin);
        calcrun::TVistaCalcolo v;
        calcrun::TSalvaguardiaRisultati guardia(base);
        calcrun::TPassiCalcolo passi = calcrun::PassiCalcoloLineare(c);
        if (esempio == "esistente")
            calcrun::AggiungiPassiPushover(passi, c, pushover, filePrefNL);
        calcrun::TMotoreCalcolo motore(passi, v);
        motore.EseguiSenzaAttese();
        if (!motore.riuscito) {
            std::cerr << "Calcolo non riuscito\n";
            return 1;
        }
        guardia.Conferma();
    }
    checkdata::ImpostaNomeFileTmp(base);
    checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(m, base, lin.getNomeFileCalcolo());
        mv.Esegui(false);
        std::cout << "Verifiche: " << mv.MessaggioFinale << "\n";
    }
    // Messages of the viewer go to the console.
    auto scriptati = std::make_unique<vantor::TDialoghiScriptati>();
    auto* messaggi = scriptati.get();
    if (!immagine.empty())
        vantor::InstallaDialoghi(std::move(scriptati));
    int r = 0;
    {
        checks::TFormVisualizzaRisultatiVerifiche f(m, base, (dir / "PrefVisRisVer.dat").string());
        if (larghezza > 0 && altezza > 0)
            f.resize(larghezza, altezza);
        const auto famiglia = colonna ? checks::TFamigliaVerifica::Colonne : checks::TFamigliaVerifica::Campate;
        const auto selezione = colonna ? checks::TVisVerSelElem::SelElem_Pilastri : checks::TVisVerSelElem::SelElem_Travi;
        // "tutti": every material, group and result shown once, to see
        // that each reloads and draws without a message.
        for (int mat = 0; tutti && mat < 3; ++mat) {
            f.RG_Materiale->button(mat)->click();
            for (int g = 0; g < f.CB_TipoVerifica->count(); ++g) {
                f.CB_TipoVerifica->setCurrentIndex(g);
                for (int k = 0; k < f.RG_Verifica->count(); ++k)
                    f.RG_Verifica->setCurrentRow(k);
            }
        }
        if (filo)
            f.CB_VisioneSolida->setChecked(false);
        if (gruppo >= 0 && gruppo < f.CB_TipoVerifica->count())
            f.CB_TipoVerifica->setCurrentIndex(gruppo);
        if (risultato >= 0 && risultato < f.RG_Verifica->count())
            f.RG_Verifica->setCurrentRow(risultato);
        if (piano >= 0 && piano + 1 < f.CB_Piani->count())
            f.CB_Piani->setCurrentIndex(piano + 1);
        if (vista >= 0 && vista < f.CB_Vista->count()) {
            f.CB_Vista->setCurrentIndex(vista);
            emit f.CB_Vista->activated(vista);
        }
        if (!immagine.empty())
            r = f.SalvaImmagine(immagine) ? 0 : 1;
        else if (!finestra.empty()) {
            if (dettaglio > 0) {
                checks::ApriRisultatiElemento = [&f, &m, base, famiglia](checks::TVisVerSelElem, int32_t n,
                                                                         const std::string&) {
                    ::MostraRisultatiElemento(famiglia, n - 1, base, m, f.PanelDettaglio);
                };
            }
            f.show();
            QApplication::processEvents();
            if (dettaglio > 0) {
                f.Panel3D1Selezione(checks::IdElementoVisVer(selezione, dettaglio));
                for (int i = 0; i < 20; ++i)
                    QApplication::processEvents();
            }
            r = f.grab().save(QString::fromStdString(finestra)) ? 0 : 1;
        } else {
            if (schema)
                QTimer::singleShot(700, &f, [&f] { f.SpeedButton1Click(); });
            if (dettaglio > 0) {
                // As the program's hook: the span's window docked in the viewer.
                checks::ApriRisultatiElemento = [&f, &m, base, famiglia](checks::TVisVerSelElem, int32_t n,
                                                                         const std::string&) {
                    ::MostraRisultatiElemento(famiglia, n - 1, base, m, f.PanelDettaglio);
                };
                QTimer::singleShot(700, &f, [&f, dettaglio, selezione] {
                    f.Panel3D1Selezione(checks::IdElementoVisVer(selezione, dettaglio));
                });
            }
            if (esporta)
                QTimer::singleShot(700, &f, [&f] {
                    f.SpeedButton3Click(false);
                    f.CB_Vista->setCurrentIndex(1);
                    emit f.CB_Vista->activated(1);
                    f.SpeedButton3Click(true);
                });
            r = f.showModal(true) >= 0 ? 0 : 1;
        }
    }
    checks::ApriRisultatiElemento = nullptr;
    if (!immagine.empty())
        for (const auto& m : messaggi->mostrati)
            std::cerr << m.testo << "\n";
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}
