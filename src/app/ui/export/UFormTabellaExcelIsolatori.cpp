/*
 * Shows a column of buttons, each of which writes a workbook of isolator forces and opens it.
 * Prepara must run before a click can do anything: it stores pointers to the caller's data and
 * puts the verification type and file suffix of each entry on its button as dynamic properties.
 * Button1Click reads them back, builds NomeFileXls and hands over to CreaFileExcel, so one handler
 * serves the whole column.
 */
#include "app/ui/export/UFormTabellaExcelIsolatori.h"

#include <QPushButton>

#include "app/model/UTabellaIsolatori.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace {

// The side margins are equal: 16 + 288 + 16 gives the 320 of the window.
constexpr int LarghezzaIsolatori = 320, XPulsantiIsolatori = 16, LarghezzaPulsantiIsolatori = 288,
              AltezzaPulsantiIsolatori = 33;

} // namespace

TFormTabellaExcelIsolatori::TFormTabellaExcelIsolatori(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTabellaExcelIsolatori"));
    setWindowTitle(QStringLiteral("Stampa Combinazioni Isolatori"));
    ApriFileConProgramma = [](const std::filesystem::path& f) { return vantor::EsegueEditor(f); };
    for (const char* nome : {"Button1", "Button2", "Button3", "Button4", "Button5", "Button7", "Button8", "Button6"}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        // In a QDialog push buttons are auto-default, so without this Enter could start an export.
        b->setAutoDefault(false);
        if (std::string(nome) == "Button6") {
            b->setText(QStringLiteral("Esci"));
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
        } else {
            connect(b, &QPushButton::clicked, this, [this, b] { Button1Click(b); });
        }
        pulsanti_.push_back(b);
    }
}

QPushButton* TFormTabellaExcelIsolatori::Pulsante(const std::string& nome) const
{
    // An unknown name gives null, which Prepara uses to skip entries that have no button here.
    for (auto* b : pulsanti_)
        if (b->objectName().toStdString() == nome)
            return b;
    return nullptr;
}

void TFormTabellaExcelIsolatori::Prepara(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                         corlin::TPreparaDatiInviluppo& inviluppi, const std::string& nomeFileTmp)
{
    // Only addresses are kept: model, solver input and envelopes must outlive every later click.
    // ShowModal meets this by blocking until the window closes.
    inputMovra_ = &m;
    datiSef_ = &sef;
    datiInviluppo_ = &inviluppi;
    nomeFileTmp_ = nomeFileTmp;
    const auto voci = app::PulsantiIsolatori(m);
    for (const auto& v : voci)
        if (auto* b = Pulsante(v.Nome)) {
            b->setText(QString::fromStdString(v.Caption));
            b->setVisible(v.Visibile);
            b->setEnabled(v.Abilitato);
            b->setProperty("TipoVer", v.TipoVer);
            b->setProperty("Suffisso", QString::fromStdString(v.Suffisso));
        }
    // Under the codes with SLO and SLC these two stand after SLV and SLD.
    const bool nuove = voci[5].Visibile;
    const std::vector<const char*> ordine =
        nuove ? std::vector<const char*>{"Button1", "Button7", "Button2", "Button8", "Button3", "Button4", "Button5",
                                         "Button6"}
              : std::vector<const char*>{"Button1", "Button2", "Button3", "Button4", "Button5", "Button6"};
    int y = 14;
    for (const char* n : ordine) {
        // No null check is needed, since the constructor creates every name in both lists.
        Pulsante(n)->setGeometry(XPulsantiIsolatori, y, LarghezzaPulsantiIsolatori, AltezzaPulsantiIsolatori);
        y += 40;
    }
    // With eight buttons the last starts at 14 + 7 · 40 = 294 and ends at 327, within 361; with
    // six it ends at 247, within 280.
    setFixedSize(LarghezzaIsolatori, nuove ? 361 : 280);
}

int TFormTabellaExcelIsolatori::ShowModal(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                          corlin::TPreparaDatiInviluppo& inviluppi, const std::string& nomeFileTmp)
{
    Prepara(m, sef, inviluppi, nomeFileTmp);
    return exec();
}

// Needs Prepara done and NomeFileXls already set, since the pointers are dereferenced unchecked.
// Opening comes after Salva, so an exception while building or saving skips it.
void TFormTabellaExcelIsolatori::CreaFileExcel(int tipoVer)
{
    const auto cartella = app::CartellaIsolatori(*inputMovra_, *datiSef_, *datiInviluppo_, tipoVer);
    NumFogli = static_cast<int>(cartella.Fogli().size());
    cartella.Salva(NomeFileXls);
    if (ApriFileConProgramma)
        ApriFileConProgramma(NomeFileXls);
}

void TFormTabellaExcelIsolatori::Button1Click(QPushButton* sender)
{
    if (!sender || !inputMovra_ || !datiSef_ || !datiInviluppo_)
        return;
    NomeFileXls = nomeFileTmp_ + sender->property("Suffisso").toString().toStdString();
    // Qt does not support exceptions leaving a slot, so they end here as an error message and the
    // window stays usable.
    try {
        CreaFileExcel(sender->property("TipoVer").toInt());
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}
