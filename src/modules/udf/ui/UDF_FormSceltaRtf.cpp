/*
 * Shows the files FileUnioni returns for a temporary file name and an extension as a two-level
 * tree, and opens or copies them. The list is read once, when the dialog is built, and the tree
 * refers to it by position: an item's user data is the file's index plus one, and 0 marks a
 * heading that stands for no file. Opening goes through that number, while copying walks the list
 * itself and ignores the tree.
 */
#include "modules/udf/ui/UDF_FormSceltaRtf.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <system_error>

#include "modules/udf/UDF_DisegnaUnioni.h"
#include "platform/vantor/Dialoghi.h"

namespace udf {

namespace fs = std::filesystem;

namespace {

QString QTestoScelta(const std::string& s) { return QString::fromStdString(s); }

} // namespace

TFormSceltaRtf::TFormSceltaRtf(const fs::path& nomeFileTmp, const std::string& estensione, QWidget* parent)
    : QDialog(parent), file_(FileUnioni(nomeFileTmp, estensione))
{
    setWindowTitle(estensione == ".dxf" ? QStringLiteral("Scelta Dxf") : QStringLiteral("Scelta Rtf"));
    auto* radice = new QVBoxLayout(this);
    albero_ = new QTreeWidget;
    albero_->setHeaderHidden(true);
    radice->addWidget(albero_);
    // Each file under the part of its title before the first "-" (a group
    // of several nodes: the rest of its node list beneath).
    QTreeWidgetItem* padre = nullptr;
    for (std::size_t i = 0; i < file_.size(); ++i) {
        // The label is the file name without its last four characters (the dot and a three-letter
        // extension) and without what comes before its second dot, or its only one. For example
        // "lavoro.7.A-B.rtf" becomes "lavoro.7.A-B", then "7.A-B", then "A-B"; a name of four
        // characters or fewer gives an empty label.
        std::string n = file_[i].filename().string();
        n = n.size() > 4 ? n.substr(0, n.size() - 4) : std::string();
        if (const auto p = n.find('.'); p != std::string::npos) {
            n = n.substr(p + 1);
            if (const auto q = n.find('.'); q != std::string::npos)
                n = n.substr(q + 1);
        }
        // "A-B" is split into the heading "A" and the child "B". Without a dash t is npos, so
        // substr takes the whole label as the heading and the child stays empty.
        const auto t = n.find('-');
        const std::string sopra = n.substr(0, t), sotto = t == std::string::npos ? std::string() : n.substr(t + 1);
        QTreeWidgetItem* trovato = nullptr;
        for (int k = 0; k < albero_->topLevelItemCount() && !trovato; ++k)
            if (albero_->topLevelItem(k)->text(0) == QTestoScelta(sopra))
                trovato = albero_->topLevelItem(k);
        if (!trovato) {
            padre = new QTreeWidgetItem(albero_, {QTestoScelta(sopra)});
            padre->setData(0, Qt::UserRole, sotto.empty() ? static_cast<int>(i) + 1 : 0);
        }
        if (!sotto.empty() && padre) {
            auto* f = new QTreeWidgetItem(padre, {QTestoScelta(sotto)});
            f->setData(0, Qt::UserRole, static_cast<int>(i) + 1);
        }
    }
    albero_->expandAll();
    albero_->setEnabled(albero_->topLevelItemCount() > 0);
    auto* bottoni = new QHBoxLayout;
    auto* Button2 = new QPushButton(QStringLiteral("Visualizza"));
    auto* Button3 = new QPushButton(QStringLiteral("Salva tutto in una cartella"));
    auto* Button1 = new QPushButton(QStringLiteral("Chiudi"));
    bottoni->addWidget(Button2);
    bottoni->addWidget(Button3);
    bottoni->addStretch();
    bottoni->addWidget(Button1);
    radice->addLayout(bottoni);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(albero_, &QTreeWidget::itemDoubleClicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] {
        if (const auto c = vantor::dialoghi().ScegliCartella("Salva tutto in una cartella", {}))
            SalvaTuttoIn(*c);
    });
    resize(520, 420);
}

void TFormSceltaRtf::Button2Click()
{
    const auto* it = albero_->currentItem();
    if (!it) {
        vantor::dialoghi().Messaggio("Selezionare il file dall'elenco");
        return;
    }
    // A heading carries 0 and opens nothing; any other number is one more than the file's index.
    const int i = it->data(0, Qt::UserRole).toInt();
    if (i > 0 && i <= static_cast<int>(file_.size()))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QTestoScelta(file_[i - 1].string())));
}

void TFormSceltaRtf::SalvaTuttoIn(const fs::path& cartella) const
{
    // With an error code in place of exceptions, one file that fails does not stop the copy of
    // those after it.
    std::error_code ec;
    for (const auto& f : file_)
        fs::copy_file(f, cartella / f.filename(), fs::copy_options::skip_existing, ec);
}

} // namespace udf
