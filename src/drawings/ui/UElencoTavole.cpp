/*
 * Shows the files a run wrote and opens or copies them. The constructor builds the widgets from
 * the result and connects the buttons; each row displays a file name and carries the full path as
 * item data, which opening and copying read back. The dialog keeps its own copy of the result, so
 * the caller's may go away.
 */
#include "drawings/ui/UElencoTavole.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

namespace drawings {

TFLegdxf::TFLegdxf(const TEsitoGenerazione& esito, QWidget* parent) : QDialog(parent), esito_(esito)
{
    setWindowTitle(QStringLiteral("Tavole generate"));
    auto* l = new QVBoxLayout(this);
    Riepilogo = new QLabel(QString::fromStdString(esito.Riepilogo()), this);
    Riepilogo->setWordWrap(true);
    Riepilogo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (!esito.FasiFallite.empty()) Riepilogo->setStyleSheet(QStringLiteral("color: #b00000"));
    l->addWidget(Riepilogo);
    ListaFile = new QListWidget(this);
    ListaFile->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const auto& f : esito.File) {
        // Giving the list as parent adds the row and makes the list its owner.
        auto* it = new QListWidgetItem(QString::fromStdString(f.filename().string()), ListaFile);
        it->setData(Qt::UserRole, QString::fromStdString(f.string()));
    }
    l->addWidget(ListaFile, 1);
    auto* b = new QHBoxLayout;
    ButtonApri = new QPushButton(QStringLiteral("Apri"), this);
    ButtonCopia = new QPushButton(QStringLiteral("Copia in..."), this);
    ButtonCartella = new QPushButton(QStringLiteral("Apri cartella"), this);
    ButtonChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    for (auto* x : {ButtonApri, ButtonCopia, ButtonCartella}) b->addWidget(x);
    b->addStretch(1);
    b->addWidget(ButtonChiudi);
    l->addLayout(b);
    resize(560, 420);
    const bool file = !esito.File.empty();
    ButtonApri->setEnabled(file);
    ButtonCopia->setEnabled(file);
    ButtonCartella->setEnabled(file);

    // Works on the selection, not on the row clicked, so it may open several files, or none when
    // nothing is selected.
    auto apri = [this] {
        for (auto* it : ListaFile->selectedItems())
            QDesktopServices::openUrl(QUrl::fromLocalFile(it->data(Qt::UserRole).toString()));
    };
    connect(ListaFile, &QListWidget::itemDoubleClicked, this, apri);
    connect(ButtonApri, &QPushButton::clicked, this, apri);
    connect(ButtonCartella, &QPushButton::clicked, this, [this] {
        // The first file's folder stands for the whole run.
        if (!esito_.File.empty())
            QDesktopServices::openUrl(
                QUrl::fromLocalFile(QString::fromStdString(esito_.File.front().parent_path().string())));
    });
    connect(ButtonCopia, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, QStringLiteral("Copia le tavole in"));
        // Cancelling the folder dialog gives an empty string.
        if (d.isEmpty()) return;
        const int n = CopiaIn(d);
        QMessageBox::information(this, windowTitle(), QStringLiteral("Copiati %1 file in \"%2\".").arg(n).arg(d));
    });
    connect(ButtonChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

int TFLegdxf::CopiaIn(const QString& cartella)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> scelti;
    for (auto* it : ListaFile->selectedItems()) scelti.emplace_back(it->data(Qt::UserRole).toString().toStdString());
    if (scelti.empty()) scelti = esito_.File;
    int n = 0;
    for (const auto& f : scelti) {
        // With the error code given, a copy the file system refuses does not throw: it is left out
        // of the count and the loop goes on. Three files with one refused give 2. A file of the
        // same name in the folder is replaced.
        std::error_code ec;
        fs::copy_file(f, fs::path(cartella.toStdString()) / f.filename(), fs::copy_options::overwrite_existing, ec);
        if (!ec) ++n;
    }
    return n;
}

} // namespace drawings
