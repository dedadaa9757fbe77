#include "prefs/ui/UFormPreferenzeVerifiche.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/vantor/Dialoghi.h"
#include "prefs/ui/UFramePrefVer.h"

namespace {
QString Qd(const std::string& s) { return QString::fromUtf8(s.c_str()); }
const std::vector<vantor::TFiltroFile> Filtri = {{"Preferenze verifiche", {"*.PreferenzeVerifiche"}}};
} // namespace

TFormPreferenzeVerifiche::TFormPreferenzeVerifiche(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPreferenzeVerifiche"));
    setWindowTitle(QStringLiteral("Preferenze verifiche"));
    setFixedSize(994, 622);
    auto* h = new QHBoxLayout(this);
    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedWidth(185);
    auto* v = new QVBoxLayout(panel1);
    v->setContentsMargins(0, 0, 0, 0);
    CategoryButtons = new QListWidget(panel1);
    CategoryButtons->setObjectName(QStringLiteral("CategoryButtons"));
    QFont f = CategoryButtons->font();
    f.setBold(true);
    CategoryButtons->setFont(f);
    v->addWidget(CategoryButtons, 1);
    auto bottone = [&](const char* nome, const char* testo) {
        auto* b = new QPushButton(QString::fromUtf8(testo), panel1);
        b->setObjectName(QString::fromUtf8(nome));
        v->addWidget(b);
        return b;
    };
    Button3 = bottone("Button3", "&Predefiniti");
    Button4 = bottone("Button4", "&Importa");
    Button5 = bottone("Button5", "&Esporta");
    v->addSpacing(16);
    CheckBox1 = new QCheckBox(QStringLiteral("&Riesegui le verifiche"), panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    v->addWidget(CheckBox1);
    Button1 = bottone("Button1", "&Ok");
    Button2 = bottone("Button2", "&Annulla");
    h->addWidget(panel1);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    new QVBoxLayout(Panel2);
    Panel2->layout()->setContentsMargins(0, 0, 0, 0);
    h->addWidget(Panel2, 1);

    connect(CategoryButtons, &QListWidget::currentRowChanged, this, [this](int r) {
        if (motore_ && r >= 0 && r != motore_->CategoriaSelezionata())
            CambiaPagina(r);
    });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] {
        if (auto f = vantor::dialoghi().ScegliFileDaAprire("Importa preferenze", Filtri, {}))
            Importa(*f);
    });
    connect(Button5, &QPushButton::clicked, this, [this] {
        if (auto f = vantor::dialoghi().ScegliFileDaSalvare("Esporta preferenze", Filtri, {})) {
            auto p = *f;
            if (p.extension() != ".PreferenzeVerifiche")
                p += ".PreferenzeVerifiche";
            Esporta(p);
        }
    });
    setWhatsThis(QStringLiteral("1140"));
}

TFormPreferenzeVerifiche::~TFormPreferenzeVerifiche() = default;

void TFormPreferenzeVerifiche::Prepara(const prefs::TContestoModello& contesto, bool flagVisOvrum,
                                       const std::filesystem::path& preferenze, std::function<void()> eliminaRisultati,
                                       bool verificheEseguite)
{
    // The open page's window goes before the engine that owns its page.
    delete frame_;
    frame_ = nullptr;
    motore_ = std::make_unique<prefs::TDialogoPreferenzeVerifiche>(contesto);
    motore_->FilePreferenze = preferenze;
    motore_->EliminaFileVerifiche = std::move(eliminaRisultati);
    motore_->VerificheEseguite = verificheEseguite;
    chiuso_ = false;
    CheckBox1->setChecked(false);
    motore_->Apri(flagVisOvrum);
    CategoryButtons->blockSignals(true);
    CategoryButtons->clear();
    for (auto t : motore_->PaginePreferenze()) {
        auto* it = new QListWidgetItem(Qd(prefs::CaptionPagina(t)), CategoryButtons);
        it->setSizeHint(QSize(178, 30));
    }
    CategoryButtons->setCurrentRow(0);
    CategoryButtons->blockSignals(false);
    MostraPagina();
}

int TFormPreferenzeVerifiche::ShowModal(const prefs::TContestoModello& contesto, bool flagVisOvrum,
                                        const std::filesystem::path& preferenze,
                                        std::function<void()> eliminaRisultati, bool& verificheEseguite)
{
    Prepara(contesto, flagVisOvrum, preferenze, std::move(eliminaRisultati), verificheEseguite);
    const int r = exec();
    verificheEseguite = motore_->VerificheEseguite;
    return r;
}

void TFormPreferenzeVerifiche::MostraPagina()
{
    delete frame_;
    frame_ = nullptr;
    if (!motore_ || !motore_->FrameLoc())
        return;
    frame_ = new TFramePrefVer(*motore_->FrameLoc(), Panel2);
    Panel2->layout()->addWidget(frame_);
    connect(frame_, &TFramePrefVer::HelpContextCambiato, this,
            [this](int c) { setWhatsThis(QString::number(c ? c : 1140)); });
    frame_->show();
}

void TFormPreferenzeVerifiche::CambiaPagina(int categoria)
{
    // The page writes itself back before it goes.
    delete frame_;
    frame_ = nullptr;
    motore_->SelezionaCategoria(categoria);
    MostraPagina();
}

void TFormPreferenzeVerifiche::Button3Click()
{
    if (!motore_)
        return;
    motore_->Predefiniti();
    if (frame_)
        frame_->Aggiorna();
}

void TFormPreferenzeVerifiche::Importa(const std::filesystem::path& file)
{
    delete frame_;
    frame_ = nullptr;
    try {
        motore_->Importa(file);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
    MostraPagina();
}

void TFormPreferenzeVerifiche::Esporta(const std::filesystem::path& file)
{
    try {
        motore_->Esporta(file);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
    if (frame_)
        frame_->Aggiorna();
}

void TFormPreferenzeVerifiche::Button1Click() { done(QDialog::Accepted); }
void TFormPreferenzeVerifiche::Button2Click() { done(QDialog::Rejected); }

void TFormPreferenzeVerifiche::done(int r)
{
    if (motore_ && !chiuso_) {
        chiuso_ = true;
        delete frame_;
        frame_ = nullptr;
        if (r == QDialog::Accepted) {
            motore_->Riesegui = CheckBox1->isChecked();
            try {
                motore_->Ok();
            } catch (const std::exception& e) {
                // The record is confirmed; only its file could not be written.
                vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
            }
        } else {
            motore_->Annulla();
        }
    }
    QDialog::done(r);
}
