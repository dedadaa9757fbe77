/*
 * Lets the user pick the two frames of the DorarCA filing, shows them on a plan of the grid lines
 * and runs the export. The dialog owns the stored choice and the grid lines worked out from it,
 * and the plan reads both by reference. A change in either list therefore updates the data first,
 * then the status text, then asks the plan to repaint. Closing and exporting both save the choice
 * first. Export errors travel as exceptions up to the button's handler, which shows them in a
 * message box.
 */
#include "modules/dorarca/ui/UFormInputElemDorarCA.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Gestregistro.h"

namespace fs = std::filesystem;

namespace dorarca {

// The plan of the grid lines with the frames: what the filing's two frames
// are, seen from above.
class TPiantaTelai : public QWidget {
public:
    // Keeps references, not copies: the model, the choice and the grid line lists must outlive the
    // widget, and a change to them shows at the next repaint.
    TPiantaTelai(const nubrel::TInputMovra& m, const checkdata::TDatiDorarCA& d, const TFiliTelai& f, QWidget* p)
        : QWidget(p), m_(m), d_(d), f_(f)
    {
        setMinimumSize(420, 360);
    }
    // The picture of the filing (a Windows bitmap).
    bool SalvaBmp(const fs::path& file) const
    {
        // The picture is redrawn at its own size, at least 640 by 480, so a small window does not
        // shrink it.
        QImage img(std::max(width(), 640), std::max(height(), 480), QImage::Format_RGB32);
        QPainter p(&img);
        Disegna(p, img.rect());
        // The painter must release the image before it is saved.
        p.end();
        return img.save(QString::fromStdString(file.string()), "BMP");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Disegna(p, rect());
    }

private:
    // Shared by the screen and the bitmap, so both show the same drawing; it depends only on the
    // rectangle given and the current data.
    void Disegna(QPainter& p, const QRect& r) const
    {
        p.fillRect(r, Qt::black);
        p.setRenderHint(QPainter::Antialiasing);
        const auto& fili = m_.FiliFissi.Dati();
        if (fili.empty()) {
            p.setPen(Qt::white);
            p.drawText(r, Qt::AlignCenter, QStringLiteral("Il modello non ha fili fissi"));
            return;
        }
        float x0 = fili[0].X, x1 = x0, y0 = fili[0].Y, y1 = y0;
        for (const auto& f : fili) {
            x0 = std::min(x0, f.X), x1 = std::max(x1, f.X);
            y0 = std::min(y0, f.Y), y1 = std::max(y1, f.Y);
        }
        const double margine = 40;
        // An extent below 1 counts as 1, so a single grid line, or lines all in one row, cannot
        // cause a division by zero.
        const double lx = std::max(1.0f, x1 - x0), ly = std::max(1.0f, y1 - y0);
        // One scale for both directions keeps the proportions. In a 640 by 480 area, a 10 by 5
        // plan gives min(560/10, 400/5) = 56.
        const double s = std::min((r.width() - 2 * margine) / lx, (r.height() - 2 * margine) / ly);
        // Centres the plan; oy is its bottom edge because model Y grows upwards and screen y
        // downwards. In the same example ox = 40 and oy = 380, so the top row falls at 380 - 5*56
        // = 100.
        const double ox = r.left() + (r.width() - s * lx) / 2, oy = r.top() + (r.height() + s * ly) / 2;
        // Grid lines are numbered from 1; the number must be in range, since nothing is checked
        // here.
        const auto punto = [&](int filo) {
            const auto& f = fili[static_cast<std::size_t>(filo - 1)];
            return QPointF(ox + (f.X - x0) * s, oy - (f.Y - y0) * s);
        };
        const auto valido = [&](int filo) { return filo >= 1 && filo <= static_cast<int>(fili.size()); };
        const QColor grigio(96, 96, 96), giallo(255, 255, 0), acqua(0, 255, 255), lime(0, 255, 0);
        // Until a choice has been made the stored numbers are ignored: 0 matches no frame, as
        // frames count from 1.
        const int n1 = d_.InputEseguito ? d_.NumTelaio1 : 0, n2 = d_.InputEseguito ? d_.NumTelaio2 : 0;
        const auto& telai = m_.Telai.Dati();
        for (int t = 1; t <= static_cast<int>(telai.size()); ++t) {
            // If the same frame is chosen twice, the first direction's yellow wins.
            const QColor c = t == n1 ? giallo : t == n2 ? acqua : grigio;
            p.setPen(QPen(c, t == n1 || t == n2 ? 3 : 1));
            const auto& v = telai[static_cast<std::size_t>(t - 1)];
            // Starts at 1 to join each grid line to the one before it; a frame with fewer than two
            // lines draws nothing, and a segment with an invalid number is skipped.
            for (std::size_t k = 1; k < v.size(); ++k)
                if (valido(v[k - 1]) && valido(v[k]))
                    p.drawLine(punto(v[k - 1]), punto(v[k]));
        }
        const auto in = [](const std::vector<int32_t>& v, int f) { return std::find(v.begin(), v.end(), f) != v.end(); };
        QFont font = p.font();
        font.setPointSize(9);
        p.setFont(font);
        for (int f = 1; f <= static_cast<int>(fili.size()); ++f) {
            QColor c = grigio;
            // Without a common grid line every dot stays grey. The common line is tested first, so
            // its presence in a frame's list cannot change its lime colour.
            if (f_.FiloCom > 0)
                c = f == f_.FiloCom ? lime : in(f_.FiliTel1, f) ? giallo : in(f_.FiliTel2, f) ? acqua : grigio;
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            const QPointF q = punto(f);
            p.drawEllipse(q, 5, 5);
            p.setPen(c);
            p.drawText(q + QPointF(7, -7), QString::number(f));
        }
    }

    const nubrel::TInputMovra& m_;
    const checkdata::TDatiDorarCA& d_;
    const TFiliTelai& f_;
};

TFormInputElemDorarCA::TFormInputElemDorarCA(QWidget* owner, const nubrel::TInputMovra& modello,
                                             const report::TStatiLimite& riepilogo, const std::string& nomeFileArchivio,
                                             const std::string& base, corlin::TDatiCalcoloSEF* calcolo)
    : QDialog(owner), modello_(modello), riepilogo_(riepilogo), nomeFileArchivio_(nomeFileArchivio), base_(base),
      calcolo_(calcolo)
{
    const QString app = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Movra")
                                                                      : QCoreApplication::applicationName();
    setWindowTitle(app + QStringLiteral(" - Input Elementi DorarCA"));
    resize(980, 560);
    auto* radice = new QHBoxLayout(this);
    pianta_ = new TPiantaTelai(modello_, dati_, fili_, this);
    radice->addWidget(pianta_, 3);

    auto* destra = new QVBoxLayout;
    auto* gruppo = new QGroupBox(QStringLiteral("Telai"), this);
    auto* fl = new QFormLayout(gruppo);
    telaio1_ = new QComboBox(gruppo);
    telaio1_->setObjectName(QStringLiteral("NxCB_CombTelaio1"));
    telaio2_ = new QComboBox(gruppo);
    telaio2_->setObjectName(QStringLiteral("NxCB_CombTelaio2"));
    auto* et1 = new QLabel(QStringLiteral("Direzione 1 -> X"), gruppo);
    et1->setStyleSheet(QStringLiteral("background-color: yellow; color: black; padding: 2px;"));
    auto* et2 = new QLabel(QStringLiteral("Direzione 2 -> Y"), gruppo);
    et2->setStyleSheet(QStringLiteral("background-color: aqua; color: black; padding: 2px;"));
    fl->addRow(et1, telaio1_);
    fl->addRow(et2, telaio2_);
    destra->addWidget(gruppo);
    stato_ = new QLabel(this);
    stato_->setWordWrap(true);
    destra->addWidget(stato_);
    memo_ = new QPlainTextEdit(this);
    memo_->setReadOnly(true);
    destra->addWidget(memo_, 1);
    auto* bottoni = new QHBoxLayout;
    esporta_ = new QPushButton(QStringLiteral("Esporta"), this);
    chiudi_ = new QPushButton(QStringLiteral("Chiudi"), this);
    bottoni->addWidget(esporta_);
    bottoni->addWidget(chiudi_);
    destra->addLayout(bottoni);
    radice->addLayout(destra, 2);

    // Both lists share one handler, which reads the two of them again whichever changed.
    for (auto* c : {telaio1_, telaio2_})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Cambia(); });
    connect(esporta_, &QPushButton::clicked, this, &TFormInputElemDorarCA::Esporta);
    connect(chiudi_, &QPushButton::clicked, this, [this] { close(); });
    Riempi();
}

TFormInputElemDorarCA::~TFormInputElemDorarCA() = default;

// Loads the stored choice into the lists, then derives the grid lines and the status from what the
// lists really show.
void TFormInputElemDorarCA::Riempi()
{
    // Clearing and filling the lists emits index changes; the flag makes Cambia ignore them, so
    // loading does not count as a user's edit.
    faseScrittura_ = true;
    dati_.Legge();
    if (!dati_.InputEseguito)
        dati_.NumTelaio1 = dati_.NumTelaio2 = 0;
    const int n = modello_.Telai.numElems();
    for (auto* c : {telaio1_, telaio2_}) {
        c->clear();
        for (const auto& v : VociTelai(n))
            c->addItem(QString::fromStdString(v));
    }
    telaio1_->setCurrentIndex(VoceTelaio(dati_.NumTelaio1, n));
    telaio2_->setCurrentIndex(VoceTelaio(dati_.NumTelaio2, n));
    // Read back from the lists so that data and screen agree even if the stored number did not
    // select its own entry. The list index serves as the frame number, with 0 for no frame.
    dati_.NumTelaio1 = telaio1_->currentIndex();
    dati_.NumTelaio2 = telaio2_->currentIndex();
    fili_ = CalcolaFiliTelai(modello_, dati_.NumTelaio1, dati_.NumTelaio2);
    memo_->clear();
    MostraStato();
    faseScrittura_ = false;
    pianta_->update();
}

void TFormInputElemDorarCA::Cambia()
{
    if (faseScrittura_)
        return;
    // Becomes the dialog's result on closing: 1 if the user touched a list, otherwise 0.
    modificato_ = true;
    dati_.InputEseguito = true;
    // Qt gives -1 when nothing is selected; it is stored as 0, no frame.
    dati_.NumTelaio1 = std::max(0, telaio1_->currentIndex());
    dati_.NumTelaio2 = std::max(0, telaio2_->currentIndex());
    fili_ = CalcolaFiliTelai(modello_, dati_.NumTelaio1, dati_.NumTelaio2);
    MostraStato();
    pianta_->update();
}

// Reads the computed grid lines, so it must run after CalcolaFiliTelai. The second message needs
// both frames chosen; with one missing the user is asked to choose instead.
void TFormInputElemDorarCA::MostraStato()
{
    if (fili_.FiloCom > 0)
        stato_->setText(QStringLiteral("Filo fisso comune ai due telai: %1").arg(fili_.FiloCom));
    else if (dati_.NumTelaio1 > 0 && dati_.NumTelaio2 > 0)
        stato_->setText(QStringLiteral("I due telai non hanno un filo fisso in comune: le tabelle dei telai non "
                                       "saranno scritte."));
    else
        stato_->setText(QStringLiteral("Scegliere un telaio per ciascuna direzione; \"Esporta\" scrive l'archivio "
                                       "DorarCA (.import)."));
}

// Marks the input as made even if the user changed nothing, so the next opening restores these
// numbers instead of zeros.
void TFormInputElemDorarCA::Salva()
{
    dati_.InputEseguito = true;
    dati_.NumTelaio1 = std::max(0, telaio1_->currentIndex());
    dati_.NumTelaio2 = std::max(0, telaio2_->currentIndex());
    dati_.Scrive();
}

void TFormInputElemDorarCA::closeEvent(QCloseEvent* e)
{
    try {
        Salva();
    } catch (const std::exception& ex) {
        // A failed save is reported but does not keep the window open.
        vantor::dialoghi().Messaggio(ex.what(), vantor::TTipoMessaggio::Errore);
    }
    done(modificato_ ? 1 : 0);
    e->accept();
}

int TFormInputElemDorarCA::Showmodal() { return exec(); }

// Off for the length of an export, so that the frames cannot change and a second export cannot
// start from these controls.
void TFormInputElemDorarCA::Abilita(bool si)
{
    for (QWidget* w : std::initializer_list<QWidget*>{esporta_, chiudi_, telaio1_, telaio2_})
        w->setEnabled(si);
}

// The export without any question to the user: folders come from the caller, and exceptions pass
// through to it. Saving first makes the stored choice match the one exported.
TEsitoEsportaDorarCA TFormInputElemDorarCA::EseguiEsporta(const fs::path& cartellaTemp, const fs::path& destinazione)
{
    Salva();
    TOpzioniEsportaDorarCA o;
    o.CartellaTemp = cartellaTemp;
    o.Destinazione = destinazione;
    o.NomeFileArchivio = nomeFileArchivio_;
    o.Base = base_;
    o.Calcolo = calcolo_;
    // Turns the plan's false result into an exception, so a picture that cannot be written stops
    // being a silent failure.
    o.SalvaVista = [this](const fs::path& f) {
        if (!pianta_->SalvaBmp(f))
            throw vantor::EErroreIO("Impossibile salvare l'immagine \"" + f.filename().string() + "\".");
    };
    memo_->clear();
    auto esito = EsportaDorarCA(modello_, dati_, riepilogo_, o);
    for (const auto& r : esito.Log)
        memo_->appendPlainText(QString::fromStdString(r));
    return esito;
}

void TFormInputElemDorarCA::Esporta()
{
    Abilita(false);
    try {
        // The companion program of the filing, where its folder is set.
        const std::string cartella =
            vantor::TRegistro().Leggi(vantor::TRadiceRegistro::LocalMachine, "\\Software\\Brivon", "PathDorarCA");
        const fs::path programma = ProgrammaDorarCA(cartella);
        // With an error code these file system calls report trouble without throwing; a missing
        // program simply gives false.
        std::error_code ec;
        const bool esiste = fs::is_regular_file(programma, ec);
        // The question is asked only if the program exists; otherwise the user goes straight to
        // choosing a folder.
        const bool invia =
            esiste && vantor::dialoghi().Domanda("Inviare le tabelle direttamente al programma DorarCA?") ==
                          vantor::TRisposta::Si;
        const fs::path temp = fs::temp_directory_path(ec);
        fs::path destinazione = temp;
        if (!invia) {
            const auto scelta = vantor::dialoghi().ScegliCartella("Cartella dell'archivio DorarCA", temp);
            if (!scelta) {
                // This early return skips the last line of the method, so the controls must be
                // enabled here too.
                Abilita(true);
                return;
            }
            destinazione = *scelta;
        }
        const auto esito = EseguiEsporta(temp, destinazione);
        if (invia && esito.ArchivioScritto) {
            // Waits for the program to end; only then can the archive, which it receives as its
            // argument, be deleted. In this branch the archive was exported to the temporary
            // folder, not to one the user chose.
            QProcess::execute(QString::fromStdString(programma.string()),
                              {QString::fromStdString(esito.Archivio.string())});
            fs::remove(esito.Archivio, ec);
            memo_->clear();
        }
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
    // Reached after a success and after a caught exception alike.
    Abilita(true);
}

} // namespace dorarca
