#pragma once
// The list of the sheets a run wrote, shown at its end: the files (opened
// in the system's DXF program by a double click or "Apri"), "Copia in..."
// to copy the chosen ones elsewhere, "Apri cartella", and the phases that
// failed. The files stay in the project's folder when the list closes.
#include <QDialog>

#include "drawings/UGenerazioneTavole.h"

class QListWidget;
class QPushButton;
class QLabel;

namespace drawings {

class TFLegdxf : public QDialog {
    Q_OBJECT
public:
    TFLegdxf(const TEsitoGenerazione& esito, QWidget* parent = nullptr);

    QLabel* Riepilogo;
    QListWidget* ListaFile;
    QPushButton *ButtonApri, *ButtonCopia, *ButtonCartella, *ButtonChiudi;

    // Copies the selected files (all when none is selected) into `cartella`;
    // the number copied.
    int CopiaIn(const QString& cartella);

private:
    TEsitoGenerazione esito_;
};

} // namespace drawings
