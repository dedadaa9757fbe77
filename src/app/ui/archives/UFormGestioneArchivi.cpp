#include "app/ui/archives/UFormGestioneArchivi.h"

#include "app/program/UAzioni.h"

#include "app/ui/archives/UFormAnteprima.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/vantor/Dialoghi.h"

const std::vector<std::string>& TFormGestioneArchivi::DidascalieOpzioni()
{
    static const std::vector<std::string> d = {
        "Includi file risultato calcolo",       "Includi file risultati verifiche",
        "Includi file relazione",               "Includi file Carpenterie",
        "Includi file Nodi Unioni di forza",    "Includi file Rtf/Dxf Unioni di forza"};
    return d;
}

const std::vector<bool>& TFormGestioneArchivi::DefaultOpzioni()
{
    static const std::vector<bool> d = {true, true, false, false, true, false};
    return d;
}

TFormGestioneArchivi::TFormGestioneArchivi(QWidget* owner, const std::string& estensioneFile,
                                           const std::string& descrizioneProgramma, bool flagCreaFileBak,
                                           bool flagUsaCestino, app::TAmbienteArchivi ambiente)
    : QDialog(owner)
{
    if (ambiente.parametri.empty() && ambiente.leggiRigaComando && QCoreApplication::instance()) {
        const QStringList argomenti = QCoreApplication::arguments();
        for (int i = 1; i < argomenti.size(); ++i)
            ambiente.parametri.push_back(argomenti[i].toStdString());
    }
    gestione_ = std::make_unique<app::TGestioneArchivi>(estensioneFile, descrizioneProgramma, DidascalieOpzioni(),
                                                        DefaultOpzioni(), flagCreaFileBak, flagUsaCestino,
                                                        std::move(ambiente));
    reazioni_ = std::make_unique<app::TReazioniProgetto>(*gestione_);
    reazioni_->Collega();
    // The archive name shown in the status bar and the caption; a hook set
    // by the program later comes on top of this.
    reazioni_->aganci.MostraNomeFile = [this](const std::string&) { visualizzaNomeFileControlli(); };
    reazioni_->aganci.AbilitaSalva = [this](bool a) {
        if (azSalva)
            azSalva->setEnabled(a);
    };
    gestione_->FOnEventModifiche = [this](bool) { MostraTitolo(); };
    gestione_->CursoreAttesa = [](bool attesa) {
        if (attesa)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    };
    gestione_->InstallaDialoghi(std::make_unique<TDialoghiArchivioQt>(
        owner, [this](const QString& n, QLabel* i, QTextEdit* t, bool& a, bool& b) {
            OpenDialogEx1EventPreview(n, i, t, a, b);
        }));

    setWindowTitle("Gestione Ultimi Archivi");
    auto* l = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    sinistra->addWidget(ListBox1, 1);
    auto* pulsanti = new QHBoxLayout;
    Button1 = new QPushButton("Apri", this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton("Annulla", this);
    Button2->setObjectName("Button2");
    pulsanti->addStretch(1);
    pulsanti->addWidget(Button1);
    pulsanti->addWidget(Button2);
    sinistra->addLayout(pulsanti);
    auto* destra = new QVBoxLayout;
    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    auto* lb = new QVBoxLayout(Bevel1);
    Image1 = new QLabel(Bevel1);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(200, 200);
    Image1->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel("(None)", Bevel1);
    Label1->setObjectName("Label1");
    RichEdit1 = new QTextEdit(Bevel1);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    lb->addWidget(Label1);
    lb->addWidget(Image1, 0, Qt::AlignHCenter);
    lb->addWidget(RichEdit1, 1);
    destra->addWidget(Bevel1);
    l->addLayout(sinistra, 1);
    l->addLayout(destra);
    resize(820, 460);

    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TFormGestioneArchivi::~TFormGestioneArchivi()
{
    // The reactions point at the manager: they go first.
    gestione_->FOnEventSalvaFiles = nullptr;
    gestione_->FOnEventLeggeFiles = nullptr;
    gestione_->FOnEventNuoviFiles = nullptr;
    gestione_->FOnEventApriFiles = nullptr;
    reazioni_.reset();
    gestione_.reset();
}

bool TFormGestioneArchivi::NuovoFile(bool archivioDurisol) { return reazioni_->NuovoFile(archivioDurisol); }
bool TFormGestioneArchivi::ApriFile(bool f) { return gestione_->ApriFile(f); }
bool TFormGestioneArchivi::ScegliEdApri(bool f) { return gestione_->ScegliEdApri(f); }
bool TFormGestioneArchivi::SalvaFile(bool e, bool s, int v) { return reazioni_->SalvaFile(e, s, v); }
bool TFormGestioneArchivi::SalvaConNome() { return reazioni_->SalvaConNome(); }
void TFormGestioneArchivi::SalvaFileImportato(const std::string& n) { reazioni_->SalvaFileImportato(n); }
void TFormGestioneArchivi::RinominaArchivio(const std::string& p, const std::string& n)
{
    gestione_->RinominaArchivio(p, n);
}
bool TFormGestioneArchivi::DialogSalvaModifiche() { return gestione_->DialogSalvaModifiche(); }
bool TFormGestioneArchivi::ApriUltimoArchivio() { return gestione_->ApriUltimoArchivio(); }
bool TFormGestioneArchivi::GestioneCommandString() { return gestione_->GestioneCommandString(); }
bool TFormGestioneArchivi::GestioneDropFile(const std::vector<std::string>& f) { return gestione_->GestioneDropFile(f); }
void TFormGestioneArchivi::GestioneArchivioIniziale(bool f) { gestione_->GestioneArchivioIniziale(f); }
bool TFormGestioneArchivi::ApriArchivio(const std::string& nome)
{
    gestione_->SetNomeFile(nome);
    return gestione_->ApriFile(true);
}
void TFormGestioneArchivi::SettaEstensione(const std::string& n, const std::string& e)
{
    gestione_->SettaEstensione(n, e);
}
bool TFormGestioneArchivi::RegistraTipoFile() { return gestione_->RegistraTipoFile(); }
void TFormGestioneArchivi::EliminaFileCalcolo() { reazioni_->EliminaFileCalcolo(); }
void TFormGestioneArchivi::EliminaFileCalcoloCatCin() { reazioni_->EliminaFileCalcoloCatCin(); }
void TFormGestioneArchivi::EliminaFileUDF() { reazioni_->EliminaFileUDF(); }
void TFormGestioneArchivi::SegnaUnioniDaVerificare() { reazioni_->SegnaUnioniDaVerificare(); }
void TFormGestioneArchivi::EliminaFileVerifiche() { reazioni_->EliminaFileVerifiche(); }
void TFormGestioneArchivi::EliminaFileGraficizzazione() { reazioni_->EliminaFileGraficizzazione(); }

void TFormGestioneArchivi::visualizzaNomeFileControlli()
{
    const QString nome = QString::fromStdString(gestione_->NomeFile());
    if (StatusBar) {
        // The last panel of the status bar is the one labelled "ArchivioCorrente"
        // when the main window has it, else the bar's own message.
        if (auto* l = StatusBar->findChild<QLabel*>("ArchivioCorrente"))
            l->setText(nome);
        else
            StatusBar->showMessage(nome);
        if (!gestione_->AvvisoBlocco().empty())
            StatusBar->showMessage(QString::fromStdString(gestione_->AvvisoBlocco()));
    }
    if (CaptionForm)
        CaptionForm->setWindowTitle(nome);
    MostraTitolo();
}

void TFormGestioneArchivi::MostraTitolo()
{
    if (FormTitolo && !gestione_->NomeFile().empty())
        FormTitolo->setWindowTitle(QString::fromStdString(std::filesystem::path(gestione_->NomeFile()).filename().string()) +
                                   (gestione_->FlagModifiche() ? QStringLiteral("*") : QString()) + QStringLiteral(" - ") +
                                   QString::fromLatin1(movra::kCaptionPrincipale));
}

void TFormGestioneArchivi::OpenDialogEx1EventPreview(const QString& nomeFile, QLabel* image, QTextEdit* richEdit,
                                                     bool& ImageProcessata, bool& RichEditProcessata)
{
    if (EventPreviewInEsecuzione)
        return;
    EventPreviewInEsecuzione = true;
    const app::TAnteprimaArchivio a = gestione_->LeggiAnteprima(nomeFile.toStdString());
    if (a.immagineProcessata && image) {
        QImage img;
        img.loadFromData(a.immagine.data(), static_cast<int>(a.immagine.size()), "BMP");
        QPixmap pm = QPixmap::fromImage(img);
        if (!pm.isNull() && (pm.width() > image->width() || pm.height() > image->height()))
            pm = pm.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image->setPixmap(pm);
        ImageProcessata = true;
    }
    if (a.testoProcessato && richEdit) {
        QStringList righe;
        for (const auto& r : a.righe)
            righe << QString::fromStdString(r);
        richEdit->setPlainText(righe.join('\n'));
        RichEditProcessata = true;
    }
    EventPreviewInEsecuzione = false;
}

void TFormGestioneArchivi::ListBox1Click()
{
    Image1->clear();
    RichEdit1->clear();
    const int i = ListBox1->currentRow();
    if (i < 0)
        return;
    bool a = false, b = false;
    OpenDialogEx1EventPreview(ListBox1->item(i)->text(), Image1, RichEdit1, a, b);
}

void TFormGestioneArchivi::Button1Click()
{
    const int i = ListBox1->currentRow();
    if (i < 0)
        return;
    if (!DialogSalvaModifiche())
        return;
    gestione_->SetNomeFile(ListBox1->item(i)->text().toStdString());
    hide();
    done(gestione_->ApriFile(true) ? QDialog::Accepted : QDialog::Rejected);
}

bool TFormGestioneArchivi::ScegliDaUltimiFile()
{
    if (gestione_->ElencoUltimiFile().empty())
        return ScegliEdApri(true);
    ListBox1->clear();
    for (const auto& f : gestione_->ElencoUltimiFile())
        ListBox1->addItem(QString::fromStdString(f));
    ListBox1->setCurrentRow(-1);
    Image1->clear();
    RichEdit1->clear();
    return exec() == QDialog::Accepted;
}
