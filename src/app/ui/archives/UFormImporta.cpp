#include "platform/vantor/Sistemaoperativo.h"
#include "app/ui/archives/UFormImporta.h"

#include "app/ui/archives/UFormGestioneArchivi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextStream>
#include <QTreeView>
#include <QVBoxLayout>

#include <fstream>

#include "platform/vantor/Codifica.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace {

QTreeView* VistaCartelle(QFileSystemModel*& modello, QWidget* parent)
{
    modello = new QFileSystemModel(parent);
    modello->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modello->setRootPath(QDir::rootPath());
    auto* v = new QTreeView(parent);
    v->setModel(modello);
    for (int c = 1; c < modello->columnCount(); ++c)
        v->hideColumn(c);
    v->setHeaderHidden(true);
    return v;
}

} // namespace

TFormImporta::TFormImporta(TFormGestioneArchivi& archivi, QWidget* parent) : QDialog(parent), archivi_(archivi)
{
    setWindowTitle("Importa archivio");
    auto* l = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;

    auto* gSorgente = new QGroupBox("File sorgente", this);
    auto* ls = new QVBoxLayout(gSorgente);
    vistaSorgente_ = VistaCartelle(modelloSorgente_, gSorgente);
    FileListBox1 = new QListWidget(gSorgente);
    FileListBox1->setObjectName("FileListBox1");
    CheckSer = new QCheckBox("Archivio SER", gSorgente);
    ls->addWidget(vistaSorgente_, 2);
    ls->addWidget(FileListBox1, 1);
    ls->addWidget(CheckSer);

    auto* gDest = new QGroupBox("Directory di destinazione", this);
    auto* ld = new QVBoxLayout(gDest);
    vistaDestinazione_ = VistaCartelle(modelloDestinazione_, gDest);
    ld->addWidget(vistaDestinazione_);
    alto->addWidget(gSorgente, 1);
    alto->addWidget(gDest, 1);
    l->addLayout(alto, 2);

    auto* gInt = new QGroupBox("Intestazione", this);
    auto* li = new QGridLayout(gInt);
    Ditta = new QLineEdit(gInt);
    Ditta->setReadOnly(true);
    Progetto = new QPlainTextEdit(gInt);
    Progetto->setReadOnly(true);
    Progetto->setMaximumHeight(90);
    li->addWidget(new QLabel("Ditta", gInt), 0, 0);
    li->addWidget(Ditta, 0, 1);
    li->addWidget(new QLabel("Progetto", gInt), 1, 0);
    li->addWidget(Progetto, 1, 1);
    l->addWidget(gInt);

    Note = new QTextEdit(this);
    Note->setReadOnly(true);
    l->addWidget(Note, 2);
    BarraGenerale = new QProgressBar(this);
    BarraDettaglio = new QProgressBar(this);
    l->addWidget(BarraGenerale);
    l->addWidget(BarraDettaglio);

    auto* pulsanti = new QHBoxLayout;
    Button1 = new QPushButton("&Importa", this);
    Button2 = new QPushButton("&Chiudi", this);
    Help = new QPushButton("&Help", this);
    Button3 = new QPushButton("Stampa ", this);
    pulsanti->addWidget(Button1);
    pulsanti->addWidget(Button2);
    pulsanti->addWidget(Help);
    pulsanti->addStretch(1);
    pulsanti->addWidget(Button3);
    l->addLayout(pulsanti);
    resize(900, 700);

    connect(vistaSorgente_, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { SettaCartellaSorgente(modelloSorgente_->filePath(i)); });
    connect(vistaDestinazione_, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { SettaCartellaDestinazione(modelloDestinazione_->filePath(i)); });
    connect(FileListBox1, &QListWidget::currentRowChanged, this, [this] { FileListBox1Change(); });
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Help, &QPushButton::clicked, this, [this] {
        if (ApriHelp)
            ApriHelp();
    });

    // The folders used last, else the program's folder and the user's
    // projects folder.
    const QString exe = QString::fromStdString(archivi_.PathExe());
    QString s = exe, d = QString::fromStdString(archivi_.CartellaArchivi());
    if (d.endsWith('/'))
        d.chop(1);
    vantor::FileImpostazioniUtente(archivi_.CartellaImpostazioni(), archivi_.PathExe(), "importa.opt");
    QFile f(FileOpt());
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList righe = QString::fromUtf8(f.readAll()).split('\n');
        if (righe.size() >= 2) {
            s = righe[0].trimmed();
            d = righe[1].trimmed();
        }
    }
    SettaCartellaSorgente(s);
    SettaCartellaDestinazione(d);
}

TFormImporta::~TFormImporta()
{
    QFile f(FileOpt());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream out(&f);
        out << sorgente_ << "\r\n" << destinazione_ << "\r\n";
    }
}

QString TFormImporta::FileOpt() const
{
    return QString::fromStdString(archivi_.CartellaImpostazioni()) + "importa.opt";
}

void TFormImporta::SettaCartellaSorgente(const QString& cartella)
{
    sorgente_ = cartella;
    vistaSorgente_->setCurrentIndex(modelloSorgente_->index(cartella));
    RiempiFile();
}

void TFormImporta::SettaCartellaDestinazione(const QString& cartella)
{
    destinazione_ = cartella;
    vistaDestinazione_->setCurrentIndex(modelloDestinazione_->index(cartella));
}

void TFormImporta::RiempiFile()
{
    FileListBox1->clear();
    QDir dir(sorgente_);
    const QStringList file =
        dir.entryList(QStringList{"3dgene.*"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    FileListBox1->addItems(file);
    FileListBox1->setCurrentRow(-1);
    FileListBox1Change();
}

int TFormImporta::ShowModal(app::TModelloImportazione* modello)
{
    inpF = modello;
    vArchivioInizializzato = false;
    AzzeraNote();
    return exec();
}

void TFormImporta::AzzeraNote()
{
    Note->clear();
    QTextCursor c(Note->document());
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centro);
    c.insertText("NOTE DI ELABORAZIONE");
    c.insertBlock();
    c.insertBlock();
    QTextBlockFormat sinistra;
    sinistra.setAlignment(Qt::AlignLeft);
    c.setBlockFormat(sinistra);
}

void TFormImporta::AggiungiRiga(const QString& testo, bool grassetto)
{
    QTextCursor c(Note->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setFontWeight(grassetto ? QFont::Bold : QFont::Normal);
    if (!c.block().text().isEmpty())
        c.insertBlock();
    c.insertText(testo, f);
    c.insertBlock();
}

void TFormImporta::FileListBox1Change()
{
    BarraGenerale->setValue(0);
    BarraDettaglio->setValue(0);
    Ditta->clear();
    Progetto->clear();
    const int i = FileListBox1->currentRow();
    if (i < 0)
        return;
    const std::string nome = FileListBox1->item(i)->text().toStdString();
    const std::string coda = nome.size() > 7 ? nome.substr(7, 3) : std::string();
    const std::filesystem::path cartella = sorgente_.toStdString();
    if (const auto scri = app::TrovaFileOld(cartella, "3DScri.", coda)) {
        std::ifstream in(*scri, std::ios::binary);
        std::string riga;
        bool prima = true;
        QStringList altre;
        while (std::getline(in, riga)) {
            if (!riga.empty() && riga.back() == '\r')
                riga.pop_back();
            const QString r = QString::fromStdString(vantor::AnsiToUtf8(riga));
            if (prima)
                Ditta->setText(r);
            else
                altre << r;
            prima = false;
        }
        Progetto->setPlainText(altre.join('\n'));
    }
    if (const auto gene = app::TrovaFileOld(cartella, "3DGene.", coda)) {
        std::ifstream in(*gene, std::ios::binary);
        if (!in)
            throw vantor::EErroreIO("Impossibile aprire il file \"" + gene->string() + "\"");
    }
}

void TFormImporta::Button1Click()
{
    const int i = FileListBox1->currentRow();
    if (i < 0) {
        vantor::dialoghi().Messaggio("Nessun file selezionato", vantor::TTipoMessaggio::Avviso);
        return;
    }
    const QString file = FileListBox1->item(i)->text();
    const QString nome = file.section('.', 1);
    if (!archivi_.NuovoFile(false))
        return;
    vArchivioInizializzato = true;
    AzzeraNote();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct TRipristina {
        ~TRipristina() { QGuiApplication::restoreOverrideCursor(); }
    } ripristina;
    app::TVetNote note;
    app::TProgressoImportazione p;
    p.generale = [this](int v, int m) {
        BarraGenerale->setMaximum(m);
        BarraGenerale->setValue(v);
    };
    p.dettaglio = [this](int v, int m) {
        BarraDettaglio->setMaximum(m);
        BarraDettaglio->setValue(v);
    };
    bool riuscito = false;
    try {
        riuscito = inpF && app::ConvertiArchivioOld(p, sorgente_.toStdString(), note, *inpF, CheckSer->isChecked(),
                                                    nome.toStdString());
    } catch (const vantor::EMovra& e) {
        // Read errors are the application's errors; the notes are not shown.
        archivi_.NuovoFile(false);
        vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Errore);
        return;
    }
    if (riuscito) {
        QString dest = destinazione_;
        if (!dest.endsWith('/'))
            dest += '/';
        dest += nome + "." + QString::fromStdString(archivi_.EstensioneFile());
        archivi_.SalvaFileImportato(dest.toStdString());
        if (ZoomTutto)
            ZoomTutto();
        AggiungiRiga("L'archivio \"" + nome + "\" è stato convertito nell'archivio \"" +
                         QString::fromStdString(archivi_.NomeFile()) + "\"",
                     true);
        if (TerminaGruppoOpInput)
            TerminaGruppoOpInput();
    } else {
        archivi_.NuovoFile(false);
        AggiungiRiga("Impossibile convertire l'archivio \"" + nome + "\"", true);
    }
    AggiungiRiga(QString(), false);
    for (const auto& n : note)
        AggiungiRiga(QString::fromStdString(n), false);
}

void TFormImporta::Button3Click()
{
    QPrinter stampante;
    QPrintDialog d(&stampante, this);
    if (d.exec() == QDialog::Accepted)
        Note->document()->print(&stampante);
}
