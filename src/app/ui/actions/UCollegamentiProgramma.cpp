#include "app/ui/actions/UCollegamentiProgramma.h"

#include "app/model/UFormeDatiStruttura.h"
#include "app/ui/input/UDialogoConsolidamenti.h"
#include "app/ui/archives/UFormImportaFerri.h"
#include "app/ui/input/UFormDatiStruttura.h"
#include "app/program/UAzioni.h"
#include <QTabWidget>
#include "app/ui/actions/UAzioneCalcolo.h"
#include "app/ui/actions/UAzioneRelazione.h"
#include "app/ui/actions/UAzioneVerifiche.h"
#include "modules/sierc/ui/UFormInputElemSierc.h"
#include "modules/dorarca/ui/UFormInputElemDorarCA.h"
#include "modules/sitas/ui/UFSITAS.h"
#include "app/results/URiepilogoVerifiche.h"
#include "modules/ovrum/ui/UFOvrum.h"
#include "modules/udf/UDF_DistintaAste.h"
#include "modules/udf/UDF_FileUnioni.h"
#include "modules/udf/ui/UDF_FinestraUnioniLegno.h"
#include "modules/udf/ui/UDF_MainForm.h"

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <QBuffer>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>

#include "app/model/UCollegamentiModello.h"
#include "app/results/UEsportaArchivio.h"
#include "app/results/UEsportaReazioniProgetto.h"
#include "modules/prem/UPreparaDatiPREM.h"
#include "app/results/UReazioniProgetto.h"
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include "app/ui/export/Form_Esporta_Aztec.h"
#include "app/ui/export/UFormTabellaExcelIsolatori.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "app/archive/UImportaModello.h"
#include "app/ui/input/UFinestraTipologieDAN.h"
#include "app/ui/input/UFinestrePreferenzeNeve.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/archives/UFormImporta.h"
#include "app/ui/export/UFormSismaBonus.h"
#include "app/risk/UClasseRischioSismico.h"
#include "drawings/ui/UFormCarpenterie.h"
#include "app/ui/actions/UAzioniComputi.h"
#include "drawings/ui/UGraficizzazione.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "app/results/UControlloGerarchia.h"
#include "app/ui/input/UFormInputGrafico.h"
#include "app/ui/input/UVistaPianta.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checks/ui/UFormBaricentri.h"
#include "checks/ui/UFormStampa.h"
#include "checks/ui/UFormStatistichePGA.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UMostraRisultati.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Progresso.h"

namespace {

// Ends a local event loop when the watched window is hidden (closed).
class TAttesaChiusura : public QObject {
public:
    TAttesaChiusura(QWidget* finestra, QEventLoop& ciclo) : finestra_(finestra), ciclo_(ciclo)
    {
        finestra->installEventFilter(this);
    }
    ~TAttesaChiusura() override
    {
        if (finestra_)
            finestra_->removeEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == finestra_ && (e->type() == QEvent::Hide || e->type() == QEvent::Destroy))
            ciclo_.quit();
        return false;
    }

private:
    QPointer<QWidget> finestra_;
    QEventLoop& ciclo_;
};

// The preview picture of an archive: the plan of the top storey, fitted.
std::vector<uint8_t> ImmagineAnteprima(const nubrel::TInputMovra& m, int larghezza, int altezza)
{
    TVistaPianta vista;
    vista.setModello(&m);
    vista.resize(larghezza, altezza);
    vista.setPiano(std::max(0, m.DatiGenModello.StrutturaDatiGenerali.NumPiani));
    vista.Aggiorna();
    vista.AdattaVista();
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    img.fill(Qt::white);
    vista.render(&img);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return {b.begin(), b.end()};
}

// The joint model of both joint windows, rebuilt from the building, its
// linear calculation and the envelopes of its combinations; the model reads
// the envelopes it is given, so they live as long as it does.
struct TModelloUnioniEdificio {
    std::unique_ptr<corlin::TPreparaDatiInviluppo> Inviluppi;
    std::unique_ptr<udf::TUdf_Dati> Dati;
};

TModelloUnioniEdificio ModelloUnioniDaEdificio(const TFormGestioneArchivi& archivi, nubrel::TInputMovra& modello,
                                               corlin::TDatiCalcoloSEF* lin)
{
    TModelloUnioniEdificio u;
    corlin::TVetDatiInviluppo definizioni;
    modello.DatiGenModello.getDatiInviluppi(definizioni);
    u.Inviluppi = std::make_unique<corlin::TPreparaDatiInviluppo>();
    u.Inviluppi->inizializza(definizioni, lin);
    u.Dati = std::make_unique<udf::TUdf_Dati>(archivi.PathExe(), archivi.NomeFileTmp(), &modello, lin,
                                              u.Inviluppi.get());
    u.Dati->ImportaSezioni();
    u.Dati->LeggeArchivio(true);
    return u;
}

} // namespace

TProgrammaMovra::TProgrammaMovra(app::TAmbienteArchivi ambiente) : ambiente_(std::move(ambiente)) {}

TProgrammaMovra::~TProgrammaMovra()
{
    // Normally the main window has freed them already; the model goes before
    // the archive manager, which removes the working folder.
    inputGrafico_.reset();
    archivi_.reset();
}

nubrel::TInputMovra& TProgrammaMovra::Modello() const
{
    if (!inputGrafico_)
        throw vantor::EMovra("Il modello della struttura non è disponibile");
    return *inputGrafico_->InputMovra1;
}

TCollegamentiPrincipale TProgrammaMovra::Collegamenti()
{
    TCollegamentiPrincipale c;
    c.CreaGestioneArchivi = [this](bool bak, bool cestino) { CreaGestioneArchivi(bak, cestino); };
    c.CreaFinestreModello = [this] { CreaFinestreModello(); };
    c.ImpostaTipoCalcoloModello = [this] { Modello().DatiGenModello.StrutturaDatiGenerali.Codici.TipoCalcolo = 3; };
    // No solver-side object is kept yet: this step only lends the controls.
    c.CreaOggettiCalcolo = [this] {
        CreaOggettiCalcolo();
        PrestaRiferimenti();
    };
    c.GestioneArchivioIniziale = [this] {
        if (archivi_) {
            // Working folders of runs that were killed are offered first.
            archivi_->GestioneArchivi().GestioneCartelleResidue();
            archivi_->GestioneArchivioIniziale(false);
        }
    };
    c.AzioniAnnullaRipeti = [this]() -> std::pair<QAction*, QAction*> {
        if (!inputGrafico_)
            return {nullptr, nullptr};
        return {inputGrafico_->AzioneUndo, inputGrafico_->AzioneRedo};
    };
    c.ElencoUltimiFile = [this] { return archivi_ ? archivi_->ElencoUltimiFile() : std::vector<std::string>{}; };
    c.DialogSalvaModifiche = [this] { return archivi_ ? archivi_->DialogSalvaModifiche() : true; };
    c.ImpostaFlagModifiche = [this](bool f) {
        if (archivi_)
            archivi_->SetFlagModifiche(f);
    };
    c.ApriArchivio = [this](const std::string& nome) { return archivi_ && archivi_->ApriArchivio(nome); };
    c.ScegliDaUltimiFile = [this] { return archivi_ && archivi_->ScegliDaUltimiFile(); };
    c.GestioneDropFile = [this](const std::vector<std::filesystem::path>& file) {
        std::vector<std::string> nomi;
        for (const auto& f : file)
            nomi.push_back(f.string());
        return archivi_ && archivi_->GestioneDropFile(nomi);
    };
    c.LeggiInfoIeT = [this] { leggiInfoIeT(); };
    c.StatoProgetto = [this] { return StatoProgetto(); };
    c.FormCorrente = [this]() -> QWidget* { return inputCorrente_ ? inputGrafico_.get() : nullptr; };
    c.LiberaOggetti = [this] {
        try {
            datiCalcoloLinMesh_.reset();
            datiInviluppoLinMesh_.reset();
            datiCalcoloLinMeshBuckling_.reset();
        } catch (...) {
        }
        try {
            inputGrafico_.reset();
        } catch (...) {
        }
        menuInputGrafico_ = nullptr;
        if (archivi_)
            app::SalvaPreferenzeGraficizzazioneUtente(archivi_->CartellaImpostazioni());
        archivi_.reset();
    };
    return c;
}

void TProgrammaMovra::CreaGestioneArchivi(bool flagCreaFileBak, bool flagUsaCestino)
{
    archivi_ = std::make_unique<TFormGestioneArchivi>(nullptr, "mvq", "Movra", flagCreaFileBak, flagUsaCestino,
                                                      ambiente_);
    auto& a = archivi_->Reazioni().aganci;
    app::CollegaAganciModello(
        a, [this]() -> nubrel::TInputMovra& { return Modello(); },
        [this] {
            // Reading or emptying the model raises no change event.
            if (inputGrafico_)
                inputGrafico_->Aggiorna();
        });
    app::CollegaPreferenzeGraficizzazione(a, archivi_->CartellaImpostazioni());
    // An archive opened or begun from the menus the 3D editor carries: the
    // editor goes on with the model as read, its caption, frame and storey
    // lists and selection made again.
    a.NotificaEditor3D = [this](int operazione) {
        if (!modellazione3D_ || !modellazione3D_->isVisible() || !archivi_)
            return;
        modellazione3D_->Prepara(archivi_->NomeFile(), Modello());
        modellazione3D_->aggiorna(nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Archivio, operazione));
    };
    a.SalvaBMP3D = [this](const std::string& file, int larghezza, int altezza) {
        const std::vector<uint8_t> bmp = ImmagineAnteprima(Modello(), larghezza, altezza);
        vantor::SalvaFileSicuro(file, bmp.data(), bmp.size());
    };
}

void TProgrammaMovra::CreaFinestreModello()
{
    TCollegamentiInputGrafico c;
    auto& m = c.Modifiche;
    m.ImpostaFlagModifiche = [this] {
        if (archivi_)
            archivi_->SetFlagModifiche(true);
    };
    m.GestionePulsanti = [this] { GestionePulsanti(); };
    m.EliminaFileCalcolo = [this] {
        if (archivi_)
            archivi_->EliminaFileCalcolo();
    };
    m.EliminaFileCalcoloCatCin = [this] {
        if (archivi_)
            archivi_->EliminaFileCalcoloCatCin();
    };
    m.EliminaFileVerifiche = [this] {
        if (archivi_)
            archivi_->EliminaFileVerifiche();
    };
    m.EliminaFileGraficizzazione = [this] {
        if (archivi_)
            archivi_->EliminaFileGraficizzazione();
    };
    // A change of the model goes on when a joints' file cannot be removed:
    // the engineer is told which, nothing saved is touched.
    m.EliminaFileUDF = [this] {
        if (!archivi_)
            return;
        try {
            archivi_->EliminaFileUDF();
        } catch (const vantor::EMovra& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    };
    m.SegnaUnioniDaVerificare = [this] {
        if (!archivi_)
            return;
        try {
            archivi_->SegnaUnioniDaVerificare();
        } catch (const vantor::EMovra& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    };
    m.ImpostaPreferenzeVerificheDefault = [this] { checkdata::ImpostaPreferenzeVerificheDefault(Modello(), true); };
    auto azione = [this](const char* nome) {
        if (principale_)
            if (QAction* a = principale_->Azione(QLatin1String(nome)))
                a->trigger();
    };
    c.actSalva = [azione] { azione("actSalva"); };
    c.actModellazione3D = [azione] { azione("actModellazione3D"); };
    c.NomeFile = [this] { return archivi_ ? archivi_->NomeFile() : std::string(); };
    c.NomeFileTmp = [this] { return std::filesystem::path(archivi_ ? archivi_->NomeFileTmp() : std::string()); };
    auto spunta = [this](const char* voce) {
        QAction* v = principale_ ? principale_->Voce(QLatin1String(voce)) : nullptr;
        return v && v->isChecked();
    };
    c.SalvaFileTempSuCambioForm = [spunta] { return spunta("Salvafiletempsucambioform1"); };
    c.VisioneAssonometrica = [spunta] { return spunta("Utilizzavisioneassonometrica1"); };
    c.AbilitaVoceAssonometrica = [this](bool a) {
        if (principale_)
            principale_->Voce(QStringLiteral("Utilizzavisioneassonometrica1"))->setEnabled(a);
    };
    // The results of an element the model component asks for (its kind
    // code and number from 1, the checks run): its window from the
    // dispatcher, floating over the model (no owner to tell of a save).
    // From the plan the model stays usable beside it; over the 3D editor,
    // which runs modal, the window must be modal itself to take the
    // user's input (as over the modal check viewer).
    c.ApriVisualizzatoreRisultati = [this](int tipoElem, int id) {
        if (!archivi_)
            return;
        const Qt::WindowModality modo = QApplication::activeModalWidget() ? Qt::ApplicationModal : Qt::NonModal;
        if (QWidget* w = ::MostraRisultatiElemento(::FamigliaTipoElemRisultati(tipoElem), id - 1,
                                                   archivi_->NomeFileTmp(), Modello());
            w && !w->parentWidget() && w->windowModality() != modo) {
            w->hide();
            w->setWindowModality(modo);
            w->show();
        }
    };
    c.onDropFile = [this](const std::vector<std::filesystem::path>& file) {
        if (principale_)
            principale_->onDropFile(file);
    };
    inputGrafico_ = std::make_unique<TFormInputGrafico>(std::move(c));
    InstallaFinestraTipologieDAN(*inputGrafico_->InputMovra1, [this]() -> QWidget* {
        return principale_ ? principale_->getFormCorrente() : nullptr;
    });
    // Closing it while the main window is hidden must not end the program.
    inputGrafico_->setAttribute(Qt::WA_QuitOnClose, false);
}

void TProgrammaMovra::CreaOggettiCalcolo()
{
    if (!datiCalcoloLinMesh_)
        datiCalcoloLinMesh_ = std::make_unique<corlin::TDatiCalcoloSEF>();
    if (!datiInviluppoLinMesh_)
        datiInviluppoLinMesh_ = std::make_unique<corlin::TPreparaDatiInviluppo>();
    if (!datiCalcoloLinMeshBuckling_)
        datiCalcoloLinMeshBuckling_ = std::make_unique<corlin::TDatiCalcoloSEF>();
}

void TProgrammaMovra::PrestaRiferimenti()
{
    if (!archivi_ || !principale_)
        return;
    archivi_->azSalva = principale_->Azione(QStringLiteral("actSalva"));
    archivi_->StatusBar = principale_->StatusBar1;
    archivi_->CaptionForm = inputGrafico_.get();
    archivi_->FormTitolo = principale_;
}

void TProgrammaMovra::Collega(TFormPrincipale& w)
{
    principale_ = &w;
    // The last panel of the status bar shows the archive's name.
    etichettaArchivio_ = new QLabel(w.StatusBar1);
    etichettaArchivio_->setObjectName(QStringLiteral("ArchivioCorrente"));
    w.StatusBar1->addPermanentWidget(etichettaArchivio_, 1);

    w.ImpostaGestore(QStringLiteral("actNuovoExecute"), [this](QAction* sender) { actNuovoExecute(sender); });
    w.ImpostaGestore(QStringLiteral("actApriExecute"), [this](QAction*) { actApriExecute(); });
    w.ImpostaGestore(QStringLiteral("actSalvaExecute"), [this](QAction*) { actSalvaExecute(); });
    w.ImpostaGestore(QStringLiteral("actSalvaConNomeExecute"), [this](QAction*) { actSalvaConNomeExecute(); });
    w.ImpostaGestore(QStringLiteral("actInputGrExecute"), [this](QAction*) { actInputGrExecute(); });
    w.ImpostaGestore(QStringLiteral("actCalcoloExecute"), [this](QAction* sender) {
        // The tables belong to the run just made: a standard run leaves none.
        struct TDopoCalcolo {
            TProgrammaMovra& p;
            ~TDopoCalcolo()
            {
                p.infoIeT_ = {};
                p.leggiInfoIeT();
            }
        } dopo{*this};
        actCalcoloExecute(*this, sender);
    });
    w.ImpostaGestore(QStringLiteral("actPlot3dExecute"), [this](QAction*) { actPlot3dExecute(*this); });
    w.ImpostaGestore(QStringLiteral("actRelazioneExecute"), [this](QAction* sender) { actRelazioneExecute(*this, sender); });
    // "Importa da MovraWin...": the import window converts an old project into
    // the model and saves it as a new archive.
    w.ImpostaGestore(QStringLiteral("actImportaExecute"), [this](QAction*) {
        if (!archivi_ || !principale_ || !inputGrafico_)
            return;
        ComandoArchivio([this] {
            app::TImportaModello modello(Modello());
            TFormImporta f(*archivi_, principale_);
            f.ZoomTutto = [this] {
                if (inputGrafico_) {
                    inputGrafico_->Aggiorna();
                    if (inputGrafico_->Vista)
                        inputGrafico_->Vista->AdattaVista();
                }
            };
            // The window closes the group after saving the new archive, which
            // already holds the whole model: its notice is no unsaved change.
            f.TerminaGruppoOpInput = [this] {
                app::ChiudiGruppoImportazione(Modello());
                archivi_->SetFlagModifiche(false);
            };
            f.ShowModal(&modello);
            if (f.vArchivioInizializzato)
                principale_->archivioInizializzato = true;
            principale_->AggiornaMenuUltimiFile();
        });
    });
    // "&Verifiche": the checks of every element on the current results; the
    // action suspends the other actions itself (it may first offer the
    // calculation, which must stay enabled for that).
    w.ImpostaGestore(QStringLiteral("actVerificheExecute"), [this](QAction*) {
        if (!principale_ || !inputGrafico_)
            return;
        actVerificheExecute(*this);
    });
    // "Statistiche PGA": the capacity PGA of the assessed elements floor by
    // floor, from the check records of the working files.
    w.ImpostaGestore(QStringLiteral("ActStatistichePGAExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        const std::string base = archivi_->NomeFileTmp();
        checkdata::ImpostaNomeFileTmp(base);
        corlin::TDatiCalcoloPGA pga;
        pga.setNomeFileCalcolo(base + ".calcolazionePGA");
        pga.setNomeFilePreferenze(base + ".prefCalPGA");
        TFormStatistichePGA f(principale_, &pga, Modello());
        f.exec();
    });
    // "&Visualizzazione baricentri": the floors' centres of mass and
    // stiffness of the current linear results.
    w.ImpostaGestore(QStringLiteral("ActVisBaricentriExecute"), [this](QAction*) {
        corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
        if (!lin)
            return;
        try {
            checks::TFormVisualizzaBaricentri f(principale_);
            f.ShowModal(Modello(), *lin);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    // "Esporta per versioni precedenti...": a copy of the archive in the form
    // of an older release, refused where that release cannot hold the
    // project; the open project stays as it was.
    w.ImpostaGestore(QStringLiteral("ActEsportaExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        auto& g = archivi_->GestioneArchivi();
        const std::string programma = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
        const auto voci = app::VociVersioniPrecedenti(programma, g.EstensioneFile());
        QStringList filtri;
        for (const auto& v : voci)
            filtri << QString::fromStdString(v);
        QString scelto = filtri.back();
        QString nome = QFileDialog::getSaveFileName(principale_, QStringLiteral("Esporta per versioni precedenti"),
                                                    QString::fromStdString(app::NomeEsportazioneProposto(g.NomeFile())),
                                                    filtri.join(QStringLiteral(";;")), &scelto);
        if (nome.isEmpty())
            return;
        const std::string est = "." + g.EstensioneFile();
        if (!nome.endsWith(QString::fromStdString(est), Qt::CaseInsensitive))
            nome += QString::fromStdString(est);
        const int indice = static_cast<int>(filtri.indexOf(scelto)) + 1;
        const auto& dg = Modello().DatiGenModello.StrutturaDatiGenerali.Codici;
        app::TDatiEsportazione d;
        d.normativa = dg.Normativa;
        d.tipoValutazionePGA = static_cast<int>(dg.TipoIntervento);
        d.tipoAnalisi = dg.TipoAnalisi;
        try {
            const auto m = app::EsportaVersionePrecedente(g, indice < 1 ? app::NumVersioniPrecedenti - 1 : indice, d,
                                                          nome.toStdString());
            if (m && !m->empty())
                vantor::dialoghi().Messaggio(*m, vantor::TTipoMessaggio::Avviso);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    // "Invia archivio via e-mail...": the reduced copy handed to the desktop's
    // mail program as an attachment, or, without one, saved where the user says.
    w.ImpostaGestore(QStringLiteral("actInviaMailExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        namespace fs = std::filesystem;
        auto& g = archivi_->GestioneArchivi();
        try {
            const fs::path cartella = fs::temp_directory_path() / ("movra-allegato-" + std::to_string(QCoreApplication::applicationPid()));
            fs::create_directories(cartella);
            const std::string copia = app::NomeCopiaTemporanea(g, cartella.string());
            if (!app::CopiaPerEmail(g, copia))
                return;
            const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
            // The mail program reads the attachment after xdg-email returns:
            // the copy stays in its temporary folder.
            if (!xdg.isEmpty() && QProcess::execute(xdg, {QStringLiteral("--attach"), QString::fromStdString(copia)}) == 0)
                return;
            vantor::dialoghi().Messaggio(app::MsgMailNonConfigurata, vantor::TTipoMessaggio::Informazione);
            const auto dest = vantor::dialoghi().ScegliFileDaSalvare(
                "Salva la copia da allegare",
                {{"Archivio (*." + g.EstensioneFile() + ")", {"*." + g.EstensioneFile()}}},
                fs::path(g.NomeArch() + "." + g.EstensioneFile()));
            if (dest) {
                const auto byte = vantor::CaricaFile(copia);
                vantor::SalvaFileSicuro(*dest, byte.data(), byte.size());
            }
            std::error_code ec;
            fs::remove_all(cartella, ec);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    // "Input Elementi SI-ERC": the representative members of the regional
    // building data of Calabria and its data file; a file written marks the
    // archive modified.
    w.ImpostaGestore(QStringLiteral("ActInputElemSiercExecute"), [this](QAction*) {
        if (!principale_ || !archivi_ || !inputGrafico_)
            return;
        // The data file draws on the calculation: without it the action
        // says so (as its enabling asks for it) and opens nothing.
        corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
        if (!lin)
            return;
        try {
            checkdata::ImpostaNomeFileTmp(archivi_->NomeFileTmp());
            sierc::TFormInputElemSierc f(principale_, Modello(), lin);
            if (f.Showmodal() == 1)
                archivi_->SetFlagModifiche(true);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    // "Input OpenGenio (Allegato B)": the annex of Regione Lazio, its form
    // kept in ".sitas"; closing by "Chiudi" marks the archive modified. Its
    // attachment pages open the calculation's result viewer on their view,
    // the pictures saved from it going into the page's folder.
    w.ImpostaGestore(QStringLiteral("ActInputSitasExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        try {
            checkdata::ImpostaNomeFileTmp(archivi_->NomeFileTmp());
            sitas::TFSITAS f(principale_, Modello(), archivi_->NomeFileTmp());
            f.ImpostaVisualizzazioneRisultati(
                [this](const std::filesystem::path& cartella, const corlin::TOpzioniPlot& opzioni) {
                    plot3dShowModal_SalvaBmp(*this, false, {{cartella.string(), opzioni}});
                });
            if (f.Showmodal())
                archivi_->SetFlagModifiche(true);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    // "Input Elementi DORAR.CA": the two frames of the DORAR.CA filing and
    // its ".import" archive; the least safety factors it files are the
    // verification summary's, compiled here from the check records.
    w.ImpostaGestore(QStringLiteral("ActInputElemDorarCAExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        // The filing's periods and modes are the calculation's: without it
        // the action says so and opens nothing.
        corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
        if (!lin)
            return;
        try {
            checkdata::ImpostaNomeFileTmp(archivi_->NomeFileTmp());
            report::TStatiLimite riepilogo;
            app::CompilaRiepilogoVerifiche(Modello(), archivi_->NomeFileTmp(), riepilogo);
            dorarca::TFormInputElemDorarCA f(principale_, Modello(), riepilogo, archivi_->NomeFile(),
                                             archivi_->NomeFileTmp(), lin);
            if (f.Showmodal() == 1)
                archivi_->SetFlagModifiche(true);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    // "Unioni di forza (legno e tubolari)": the timber joint designer on the
    // joint model rebuilt from the building and its results; when its
    // folder already holds its data it opens on those, without rebuilding.
    w.ImpostaGestore(QStringLiteral("ActUnioniDiForza_LegnoExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        nubrel::TInputMovra& modello = Modello();
        const std::filesystem::path lavoro(archivi_->PathArchTmp());
        // The joints take the envelope of the ultimate combinations, every
        // one of which holds the permanent loads: kmod of permanent actions
        // in the model's service class (solid and glued-laminated timber),
        // which the engineer may raise joint by joint in the window.
        const int classe = modello.DatiGenModello.StrutturaDatiGenerali.Materiali.ClasseServizioLegno;
        const double kmod = classe == 3 ? 0.5 : 0.6;
        const double gammaM = udf::progettisti::GammaMUnioniNtc;
        QWidget* corrente = principale_->getFormCorrente() ? principale_->getFormCorrente() : principale_;
        try {
            TModelloUnioniEdificio unioni;
            // Kept data that cannot be read are said by the window, which
            // then lists the joint model in their place.
            std::vector<udf::progettisti::TDatiUnioneLegno> conservate;
            std::string errore;
            if (!udf::progettisti::LeggiUnioniLegno(lavoro, conservate, errore)) {
                corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
                if (!lin)
                    return;
                unioni = ModelloUnioniDaEdificio(*archivi_, modello, lin);
            }
            // The members' ends the timber joints trim go, with the steel
            // joints' and in the same file, into the joints as left.
            if (unioni.Dati) {
                try {
                    udf::CaricaUnioniProgetto(*unioni.Dati);
                } catch (const vantor::EMovra& e) {
                    vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Errore);
                }
            }
            udf::TFinestraUnioniLegno f(lavoro, unioni.Dati.get(), kmod, gammaM, corrente);
            if (unioni.Dati)
                f.AggiornaModello(unioni.Dati.get(), udf::PercorsoFileUnioni(unioni.Dati->NomeFileTmp));
            f.exec();
            if (f.Modificato())
                archivi_->SetFlagModifiche(true);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
        if (corrente) {
            corrente->raise();
            corrente->activateWindow();
        }
        GestionePulsanti();
    });
    // "Unioni di forza in acciaio": the steel joints' window on the joint
    // model rebuilt from the building, its linear calculation and its
    // envelopes (the joints kept in the project's file in place of the
    // rebuilt ones); the archive counts as modified when the joints were.
    w.ImpostaGestore(QStringLiteral("ActUnioniDiForza_AcciaioExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
        if (!lin)
            return;
        nubrel::TInputMovra& modello = Modello();
        QWidget* corrente = principale_->getFormCorrente() ? principale_->getFormCorrente() : principale_;
        try {
            TModelloUnioniEdificio unioni = ModelloUnioniDaEdificio(*archivi_, modello, lin);
            udf::TUDFMainForm f(*unioni.Dati, corrente);
            f.exec();
            if (f.Modificato())
                archivi_->SetFlagModifiche(true);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
        if (corrente) {
            corrente->raise();
            corrente->activateWindow();
        }
        GestionePulsanti();
    });
    // "Relazione Generale": the general report's editor on the saved
    // project; with changes pending it refuses, since the report reads the
    // project's files as saved. The archive counts as modified afterwards.
    w.ImpostaGestore(QStringLiteral("ActOvrumExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        if (archivi_->FlagModifiche()) {
            vantor::dialoghi().Messaggio("ATTENZIONE: per poter accedere alla \"Relazione Generale\" si deve prima "
                                         "salvare le modifiche correnti",
                                         vantor::TTipoMessaggio::Avviso);
            return;
        }
        nubrel::TInputMovra& modello = Modello();
        modello.annullaOpTemp();
        try {
            ovrum::TFOvrum f;
            const std::filesystem::path archivio(archivi_->NomeFile());
            f.ImpostaCartellaArchivio(archivio.parent_path());
            f.ImpostaCartellaProgramma(archivi_->PathExe());
            // "Editor Strati": the model's strata table over the report,
            // which reads the strata again when the model's changed.
            bool stratiModificati = false;
            f.ImpostaEditorStrati([this, &f, &stratiModificati] {
                TFormDatiStruttura d(Modello(), movra::TFormaDatiStruttura::Stratigrafie, &f);
                d.exec();
                stratiModificati = stratiModificati || d.ModelloModificato();
                return d.ModelloModificato();
            });
            f.showModal(archivi_->NomeArch(), archivi_->NomeFileTmp(), modello, archivi_->EstensioneFile());
            if (stratiModificati && inputGrafico_)
                inputGrafico_->Aggiorna();
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
        archivi_->SetFlagModifiche(true);
        // The editor has no owner: the main window takes the commands again.
        if (QWidget* c = principale_->getFormCorrente() ? principale_->getFormCorrente() : principale_) {
            c->raise();
            c->activateWindow();
        }
    });
    // "Esporta per Aztec": the base reactions between two heights for the
    // geotechnical program.
    w.ImpostaGestore(QStringLiteral("ActEsportaPerAztecExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        double zmin = 0, zmax = 0;
        {
            TFormEsportaAztec f(principale_);
            if (f.ShowModal(zmin, zmax) != QDialog::Accepted)
                return;
        }
        const auto file =
            vantor::dialoghi().ScegliFileDaSalvare("Esporta per Aztec", {{"File di testo (*.txt)", {"*.txt"}}}, {});
        if (!file)
            return;
        corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
        if (!lin)
            return;
        try {
            const bool approccio2 = checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2;
            if (!app::EsportaReazioniProgetto(Modello(), *lin, zmin, zmax, file->string(), approccio2))
                vantor::dialoghi().Messaggio(app::MsgNessunNodoAztec, vantor::TTipoMessaggio::Informazione);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    // "Esporta dati per AssoPREM": the lattice beam lines into the folder
    // "PREM" of a folder the user picks. The open project is only read.
    w.ImpostaGestore(QStringLiteral("actEsportaPremExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
        if (!lin)
            return;
        const auto cartella = vantor::dialoghi().ScegliCartella("Esporta dati per AssoPREM", {});
        if (!cartella)
            return;
        try {
            corlin::TVetDatiInviluppo definizioni;
            Modello().DatiGenModello.getDatiInviluppi(definizioni);
            corlin::TPreparaDatiInviluppo inviluppi;
            inviluppi.inizializza(definizioni, lin);
            checkdata::ImpostaNomeFileTmp(archivi_->NomeFileTmp());
            prem::TPreparaDatiPREM x(archivi_->GestioneArchivi().NomeFile(), archivi_->NomeFileTmp(), *cartella,
                                     Modello(), lin, &inviluppi);
            x.ChiediCancellazione = [] {
                return vantor::dialoghi().Domanda("Cartella PREM già esistente, cancello tutti i file con estensione prm?") ==
                       vantor::TRisposta::Si;
            };
            // A step of the shared progress dialog per beam line, with
            // "Interrompi": the files are written only at the end, so a stop
            // leaves the folder as it was.
            struct TChiudiProgresso {
                void operator()() const
                {
                    vantor::progresso().ConsentiInterruzione(false);
                    vantor::progresso().Close();
                }
                ~TChiudiProgresso() { (*this)(); }
            } chiudiProgresso;
            {
                auto& p = vantor::progresso();
                p.SetText("Esportazione dati PREM...");
                p.SetMaximum(1);
                p.SetValue(0);
                p.ConsentiInterruzione(true);
                p.Show();
            }
            x.Avanzamento = [](int i, int n) {
                auto& p = vantor::progresso();
                p.SetMaximum(std::max(n, 1));
                p.SetValue(i);
                vantor::ElaboraMessaggi();
            };
            x.Interrotto = [] { return vantor::progresso().Interrotto(); };
            x.EsportaDati();
            chiudiProgresso();
            if (x.Interrotta) {
                vantor::dialoghi().Messaggio(prem::MsgEsportazionePremInterrotta, vantor::TTipoMessaggio::Informazione);
                return;
            }
            // The lines of lattice spans left out, and why (the lines of
            // ordinary spans only are not listed): nothing is said when
            // every such line went.
            std::string saltate;
            for (const auto& r : x.Registro)
                if (r.find("non esportata") != std::string::npos && r.find(prem::MsgNessunaCampataPrem) == std::string::npos)
                    saltate += r + "\n";
            if (x.FileScritti.size() <= 1)
                saltate += "Nessuna travata composta solo da campate tralicciate (PREM): la cartella contiene il solo "
                           "\"generale.prem\".\n";
            if (!saltate.empty())
                vantor::dialoghi().Messaggio(saltate, vantor::TTipoMessaggio::Informazione);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    // "Tabella isolatori": the isolators' and sliders' forces per limit
    // state in workbooks beside the working files.
    w.ImpostaGestore(QStringLiteral("ActTabella_IsolatoriExecute"), [this](QAction*) {
        if (!principale_ || !archivi_ || !inputGrafico_)
            return;
        corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
        if (!lin)
            return;
        try {
            corlin::TVetDatiInviluppo definizioni;
            Modello().DatiGenModello.getDatiInviluppi(definizioni);
            corlin::TPreparaDatiInviluppo inviluppi;
            inviluppi.inizializza(definizioni, lin);
            TFormTabellaExcelIsolatori f(principale_);
            f.ShowModal(Modello(), *lin->GetPSefInput(), inviluppi, archivi_->NomeFileTmp());
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    // "Stampa telai": the frame schemes of the model, no results needed.
    w.ImpostaGestore(QStringLiteral("ActStampaTelaiExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        checks::TFormStampaSchemiTelai f(principale_, Modello(), archivi_->PathExe());
        f.exec();
    });
    // "Stampa diagrammi": the member diagrams of the current linear results.
    w.ImpostaGestore(QStringLiteral("ActStampaDiagrammiExecute"), [this](QAction*) {
        corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
        if (!lin)
            return;
        try {
            checks::TFormStampaSchemiDiagrammi f(principale_, Modello(), *lin, archivi_->PathExe());
            f.exec();
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    // "Classe Rischio Sismico": the risk class of the project from its data
    // file, prepared from the model and the last calculation when it is not
    // there yet (the calculation and check runs write it).
    w.ImpostaGestore(QStringLiteral("ActClasseRischioSismicoExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        const std::string base = archivi_->NomeFileTmp();
        std::error_code ec;
        try {
            if (!std::filesystem::exists(base + movra::SuffissoSismaBonusRaw, ec) &&
                !movra::AssegnaDatiClasseRischio(Modello(), nullptr, nullptr, base)) {
                vantor::dialoghi().Messaggio("Classe di rischio non valutabile: calcolo non eseguito.",
                                             vantor::TTipoMessaggio::Avviso);
                return;
            }
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
            return;
        }
        const QAction* avanzata = principale_->Voce(QStringLiteral("FunzionalitavanzataSismaBonus1"));
        VisualizzaSismaBonus(base, avanzata && avanzata->isChecked(), principale_);
    });
    // "Risultati verifiche": the structure coloured by the check results of
    // the working files (enabled only once the checks have run).
    w.ImpostaGestore(QStringLiteral("ActRisVerificheExecute"), [this](QAction*) { MostraRisultatiVerificheProgetto(); });
    w.ImpostaGestore(QStringLiteral("ActCaricoNeveExecute"), [this](QAction*) { MostraCaricoNeve(principale_); });
    w.ImpostaGestore(QStringLiteral("ActTipologieDANExecute"), [this](QAction*) {
        if (inputGrafico_)
            Modello().visualizzaEditorTipologieDAN();
    });
    w.ImpostaGestore(QStringLiteral("actFormOpzioniExecute"), [this](QAction* sender) { actFormOpzioniExecute(sender); });
    w.ImpostaGestore(QStringLiteral("actGraficizzazioneExecute"), [this](QAction*) { MostraGraficizzazione(false); });
    w.ImpostaGestore(QStringLiteral("ActDistintaArmatureExecute"), [this](QAction*) { MostraGraficizzazione(true); });
    // "Carpenterie": the formwork plans of the storeys, modal.
    w.ImpostaGestore(QStringLiteral("actCarpenterieExecute"), [this](QAction*) {
        if (!principale_ || !archivi_)
            return;
        Modello().annullaOpTemp();
        drawings::TFormCarpent f(principale_);
        f.FileHelp = principale_->FileAiuto();
        f.ShowModal(Modello(), archivi_->NomeFileTmp(), principale_->CartellaImpostazioni());
    });
    CollegaAzioniComputi(
        w, {[this] { return inputGrafico_ ? &Modello() : nullptr; }, [this] { return CalcoloLineareCorrente(); },
            [this] { return archivi_ ? archivi_->NomeFileTmp() : std::string(); },
            // The joint model as the joints' windows rebuild it, the joints
            // and the members' end pieces read back from the joints' file.
            [this](drawings::quantities::TContabilita& t) {
                if (!archivi_ || !inputGrafico_)
                    return false;
                corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
                if (!lin)
                    return false;
                TModelloUnioniEdificio unioni = ModelloUnioniDaEdificio(*archivi_, Modello(), lin);
                udf::CaricaUnioniProgetto(*unioni.Dati);
                return udf::DistintaAste(*unioni.Dati, t, true);
            }});
    // "Importa ferri progettati": the designed bars into the members' input.
    CollegaImportaFerri(w, [this] { return inputGrafico_ ? &Modello() : nullptr; },
                        [this] { return archivi_ ? archivi_->NomeFileTmp() : std::string(); });
    // "Modellazione 3D": the frame-model editor on the model, modal; its
    // changes go through the model, whose notice marks the archive modified.
    w.ImpostaGestore(QStringLiteral("actModellazione3DExecute"), [this](QAction*) {
        if (!principale_ || !archivi_ || !inputGrafico_)
            return;
        // Chosen again from the menus the open editor carries: it is there.
        if (modellazione3D_ && modellazione3D_->isVisible()) {
            modellazione3D_->raise();
            modellazione3D_->activateWindow();
            return;
        }
        if (!modellazione3D_) {
            modellazione3D_ = new modeleditor::TFormMod3D(principale_);
            // A load command with no user condition offers the combinations' table.
            modellazione3D_->Stato.ApriCombinazioniCarico = [this] {
                if (QAction* a = principale_ ? principale_->Azione(QStringLiteral("actCombinazioni")) : nullptr)
                    actFormOpzioniExecute(a);
            };
            // "Tipologie": the members' section types in their table, over
            // the editor, which takes the changed sizes into its view.
            modellazione3D_->Stato.ApriEditorTipologie = [this] {
                TFormDatiStruttura f(Modello(), movra::TFormaDatiStruttura::TipiSezioni, modellazione3D_);
                f.exec();
            };
        }
        bool modificato = false;
        {
            app::TOsservaModificheModello osserva(Modello());
            // The main menus go with the editor (the modal editor would
            // leave them out of reach).
            modellazione3D_->ShowModal(archivi_->NomeFile(), Modello(), principale_->menuBar());
            modificato = osserva.Modificato();
        }
        // The model changed in the editor: the hierarchy of strengths and the
        // joints judged again on what the results still hold; it reports,
        // the edits stand.
        if (modificato)
            ControllaGerarchiaResistenze(true);
    });
}

void TProgrammaMovra::MostraGraficizzazione(bool distinte)
{
    if (!principale_ || !archivi_ || !inputGrafico_)
        return;
    corlin::TDatiCalcoloSEF* lin = CalcoloLineareCorrente();
    if (!lin)
        return;
    if (!graficizzazione_)
        graficizzazione_ = new drawings::TFormGraficizzazione(principale_);
    const bool esistente = Modello().DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento !=
                           nubrel::TTipoCalcoloIndicatore::Progetto;
    const int modo = distinte ? drawings::VisDistinte : esistente ? drawings::VisEsistente : drawings::VisDisegni;
    // The sheets go beside the archive and are named after it.
    graficizzazione_->Archivio = archivi_->NomeFile();
    graficizzazione_->ShowModal(Modello(), modo, lin, archivi_->NomeFileTmp());
    // A sheet run may have changed the sheet options of the project.
    if (graficizzazione_->UltimoEsito) {
        archivi_->SetFlagModifiche(true);
        archivi_->SetSceltaOpzioni(true);
    }
    // Bars changed in the drawing window: the hierarchy of strengths judged again.
    if (!distinte && graficizzazione_->FlagModificheInterattive)
        ControllaGerarchiaResistenze(true);
}

// The "Struttura" data forms: the data the graphic-input window edits open
// there, on their panel (with its undo and checks); the others in a table
// of their own, written back in one operation of the model.
void TProgrammaMovra::actFormOpzioniExecute(QAction* sender)
{
    if (!principale_ || !inputGrafico_ || !sender)
        return;
    const movra::TVoceFormaDati* voce = movra::FormaDatiDaAzione(sender->objectName().toStdString());
    if (!voce) {
        vantor::dialoghi().Messaggio(movra::MessaggioComandoNonDisponibile(sender->text().toStdString()),
                                     vantor::TTipoMessaggio::Informazione);
        return;
    }
    if (voce->Pannello) {
        QTabWidget* pannelli = inputGrafico_->Pannelli;
        for (int i = 0; pannelli && i < pannelli->count(); ++i)
            if (pannelli->tabText(i) == QString::fromUtf8(voce->Pannello))
                pannelli->setCurrentIndex(i);
        // From the graphic-input window itself the panel is all it takes.
        if (!inputCorrente_)
            actInputGrExecute();
        return;
    }
    const bool consolidamenti = voce->Forma == movra::TFormaDatiStruttura::TipiConsolidamento;
    const std::string avviso = consolidamenti ? std::string() : movra::AvvisoFormaDati(Modello(), voce->Forma);
    if (!avviso.empty()) {
        vantor::dialoghi().Messaggio(avviso, vantor::TTipoMessaggio::Informazione);
        return;
    }
    // The window the command came from is hidden while the form is shown,
    // and shown again whatever happens.
    QWidget* corrente = principale_->getFormCorrente();
    struct TRimostra {
        QWidget* w;
        ~TRimostra()
        {
            if (w)
                w->show();
        }
    } rimostra{corrente};
    if (corrente)
        corrente->hide();
    bool modificato = false;
    if (consolidamenti) {
        // The strengthening types have an editor of their own, kind by kind.
        TDialogoConsolidamenti d(Modello(), corrente);
        d.exec();
        modificato = d.ModelloModificato();
    } else {
        TFormDatiStruttura f(Modello(), voce->Forma, corrente);
        f.exec();
        modificato = f.ModelloModificato();
    }
    if (modificato)
        inputGrafico_->Aggiorna();
}

// "Risultati verifiche": the structure coloured by the check results of the
// working files (the action is enabled only once the checks have run; the
// report settings open it too, to take pictures of it).
void TProgrammaMovra::MostraRisultatiVerificheProgetto(const std::string& pathViste)
{
    if (!principale_ || !inputGrafico_ || !archivi_)
        return;
    // A click on an element opens its result window where its family
    // has one, else the viewer's own summary of the element.
    const std::string base = archivi_->NomeFileTmp();
    // A new calculation deletes the check files of the old one: the viewer
    // would show the structure all black, as if nothing had been checked.
    {
        std::error_code ec;
        bool verifiche = false;
        for (const char* s : {".Campate", ".Colonne", ".NodiStru", ".Pareti", ".Platee", ".Plinti", ".SolaiTC",
                              ".Balconi", ".Tamponamenti", ".volte", ".archi"})
            if (const auto n = std::filesystem::file_size(base + s, ec); !ec && n > 0)
                verifiche = true;
        if (!verifiche) {
            // The report's pictures go without them, asking nothing.
            if (pathViste.empty())
                vantor::dialoghi().Messaggio(
                    "Le verifiche non sono aggiornate all'ultimo calcolo: eseguire di nuovo le verifiche",
                    vantor::TTipoMessaggio::Avviso);
            return;
        }
    }
    checks::ApriRisultatiElemento = [this, base](checks::TVisVerSelElem f, int32_t numero, const std::string&) {
        using F = checks::TFamigliaVerifica;
        const F famiglia = ::FamigliaVerificaSelezione(f);
        if (famiglia != F::Nessuna) {
            // Docked beside the viewer's view; floating, over the viewer,
            // which runs modal, the window must be modal itself to take the
            // user's input. An element saved from it recolours the viewer
            // (looked up when it happens: the viewer may be gone by then).
            auto* v = checks::TFormVisualizzaRisultatiVerifiche::Aperto();
            if (QWidget* w = ::MostraRisultatiElemento(famiglia, numero - 1, base, Modello(),
                                                       v ? v->PanelDettaglio : nullptr,
                                                       [] {
                                                           if (auto* a = checks::TFormVisualizzaRisultatiVerifiche::Aperto())
                                                               a->AggiornaRisultati();
                                                       });
                w && !w->parentWidget() && w->windowModality() != Qt::ApplicationModal) {
                w->hide();
                w->setWindowModality(Qt::ApplicationModal);
                w->show();
            }
        } else if (auto* v = checks::TFormVisualizzaRisultatiVerifiche::Aperto()) {
            v->MostraElementoSemplice(f, numero);
        }
    };
    ControllaGerarchiaResistenze(false);
    bool modificate = false;
    checks::MostraRisultatiVerifiche(principale_, Modello(), base, pathViste, &modificate,
                                     std::filesystem::path(archivi_->NomeFile()).filename().string());
    if (modificate)
        ControllaGerarchiaResistenze(true);
    // The result windows opened from the viewer go with it.
    for (auto fam : {checks::TFamigliaVerifica::Campate, checks::TFamigliaVerifica::Colonne,
                     checks::TFamigliaVerifica::Pareti, checks::TFamigliaVerifica::Platee,
                     checks::TFamigliaVerifica::Solai, checks::TFamigliaVerifica::NodiStru,
                     checks::TFamigliaVerifica::Plinti, checks::TFamigliaVerifica::Balconi,
                     checks::TFamigliaVerifica::Tamponamenti})
        if (auto* w = ::FinestraRisultati(fam); w && !w->parentWidget()) {
            w->hide();
            w->setWindowModality(Qt::NonModal);
        }
    for (auto k : {TFinestraMembratura::TraveAcciaio, TFinestraMembratura::PilastroAcciaio,
                   TFinestraMembratura::TraveLegno, TFinestraMembratura::PilastroLegno, TFinestraMembratura::Isolatore,
                   TFinestraMembratura::ColonnaComposta})
        if (auto* w = ::FinestraRisultati(k); w && !w->parentWidget()) {
            w->hide();
            w->setWindowModality(Qt::NonModal);
        }
    checks::ApriRisultatiElemento = nullptr;
}

void TProgrammaMovra::ControllaGerarchiaResistenze(bool flagEseguiVerifica)
{
    if (!inputGrafico_ || !archivi_)
        return;
    const std::string base = archivi_->NomeFileTmp();
    try {
        app::ControllaGerarchiaResistenze(Modello(), base, base + calcrun::SuffissoCalcolo, flagEseguiVerifica);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(std::string("Controllo della gerarchia delle resistenze non eseguito: ") + e.what(),
                                     vantor::TTipoMessaggio::Errore);
    }
}

movra::TStatoProgetto TProgrammaMovra::StatoProgetto() const
{
    const bool modifiche = archivi_ && archivi_->FlagModifiche();
    const bool archivio = principale_ && principale_->archivioInizializzato;
    if (!inputGrafico_) {
        movra::TStatoProgetto s;
        s.archivioInizializzato = archivio;
        s.flagModifiche = modifiche;
        return s;
    }
    return app::StatoProgettoModello(Modello(), archivio, modifiche,
                                     archivi_ ? archivi_->NomeFileTmp() + ".prefCalPGA" : std::string());
}

corlin::TDatiCalcoloSEF* TProgrammaMovra::CalcoloLineareCorrente()
{
    corlin::TDatiCalcoloSEF* lin = DatiCalcoloLinMesh();
    if (!principale_ || !archivi_ || !lin)
        return nullptr;
    lin->setNomeFileCalcolo(archivi_->NomeFileTmp() + calcrun::SuffissoCalcolo);
    if (Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo != 2 ||
        !corlin::FileCalcoloValido(lin->getNomeFileCalcolo())) {
        vantor::dialoghi().Messaggio("Calcolo non eseguito", vantor::TTipoMessaggio::Avviso);
        return nullptr;
    }
    return lin;
}

void TProgrammaMovra::GestionePulsanti()
{
    if (principale_)
        principale_->GestionePulsanti();
}

template <class F>
void TProgrammaMovra::ComandoArchivio(F&& comando)
{
    principale_->AbilitaAzioni(false);
    try {
        comando();
    } catch (...) {
        principale_->AbilitaAzioni(true);
        principale_->GestionePulsanti();
        throw;
    }
    principale_->AbilitaAzioni(true);
    principale_->GestionePulsanti();
}

void TProgrammaMovra::actNuovoExecute(QAction* sender)
{
    if (!archivi_ || !principale_)
        return;
    const bool durisol = sender && sender == principale_->Azione(QStringLiteral("ActNuovoDurisol"));
    if (archivi_->NuovoFile(durisol))
        principale_->archivioInizializzato = true;
    principale_->GestionePulsanti();
}

void TProgrammaMovra::actApriExecute()
{
    if (!archivi_ || !principale_)
        return;
    ComandoArchivio([this] {
        if (archivi_->ScegliEdApri(true))
            principale_->archivioInizializzato = true;
        principale_->AggiornaMenuUltimiFile();
    });
    leggiInfoIeT();
}

void TProgrammaMovra::leggiInfoIeT()
{
    if (!archivi_ || archivi_->NomeFileTmp().empty())
        return;
    try {
        app::leggiInfoIeT(archivi_->NomeFileTmp(), infoIeT_);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}

void TProgrammaMovra::actSalvaExecute()
{
    if (!archivi_ || !principale_)
        return;
    ComandoArchivio([this] {
        if (archivi_->SalvaFile(false, false, 0))
            principale_->AggiornaMenuUltimiFile();
    });
}

void TProgrammaMovra::actSalvaConNomeExecute()
{
    if (!archivi_ || !principale_)
        return;
    ComandoArchivio([this] {
        if (archivi_->SalvaConNome())
            principale_->AggiornaMenuUltimiFile();
    });
}

void TProgrammaMovra::actInputGrExecute()
{
    if (!inputGrafico_ || !principale_ || inputCorrente_)
        return;
    TFormPrincipale& w = *principale_;
    TFormInputGrafico* f = inputGrafico_.get();
    QAction* actInputGr = w.Azione(QStringLiteral("actInputGr"));
    QAction* chiudi = w.Voce(QStringLiteral("Chiudi1"));

    // The main menu moves to the graphic-input window: the same menus and
    // actions, shown in a bar of that window.
    if (!menuInputGrafico_) {
        menuInputGrafico_ = new QMenuBar(f);
        menuInputGrafico_->setObjectName(QStringLiteral("MainMenu1"));
        if (f->layout())
            f->layout()->setMenuBar(menuInputGrafico_);
    }
    w.hide();
    menuInputGrafico_->addActions(w.menuBar()->actions());
    actInputGr->setVisible(false);
    if (chiudi)
        chiudi->setVisible(true);
    inputCorrente_ = true;

    auto restituisci = [&] {
        inputCorrente_ = false;
        if (menuInputGrafico_)
            for (QAction* a : menuInputGrafico_->actions())
                menuInputGrafico_->removeAction(a);
        actInputGr->setVisible(true);
        if (chiudi)
            chiudi->setVisible(false);
        w.show();
    };
    try {
        QEventLoop ciclo;
        TAttesaChiusura attesa(f, ciclo);
        f->setWindowModality(Qt::ApplicationModal);
        f->show();
        f->raise();
        f->activateWindow();
        if (f->isVisible())
            ciclo.exec();
        // Bars changed from the result windows: the hierarchy of strengths
        // and the joints judged again at once.
        if (f->FlagModificheInterattive)
            ControllaGerarchiaResistenze(true);
    } catch (...) {
        restituisci();
        throw;
    }
    restituisci();
}
