#pragma once
// "Sforzi Interni": for one mesh node, its eight generalised forces and the
// diagram of one stress component through the thickness of the layup
// beside the section. A viewer: "OK" closes it without the OK result.
#include <QDialog>
#include <QWidget>
#include <array>

#include "platform/ui/InputGrQt.h"
#include "modules/xelpa/Xelpa_DiagrammaTensioni.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace xelpa {

// The diagram painted on a black background on the 2D drawing control,
// fitted to the widget 10 pixels within its edges; colour 0 of the drawing
// shows white on the black, the layer outlines blue.
class TVistaDiagrammaTensioni : public vantor::TInputGrQt {
    Q_OBJECT
public:
    explicit TVistaDiagrammaTensioni(QWidget* parent = nullptr);
    void Imposta(const TDiagrammaTensioni& d);
    const TDiagrammaTensioni& Diagramma() const { return d_; }
    QSize sizeHint() const override { return {700, 420}; }

private:
    void Disegna(vantor::TInputGr& g);
    TDiagrammaTensioni d_;
};

class TFoSforziInterni : public QDialog {
    Q_OBJECT
public:
    explicit TFoSforziInterni(QWidget* parent = nullptr);
    // Copies the layup and the forces, shows them and runs the window.
    int showmodal(const TXelpa_Laminato& laminato, const TSforziGeneralizzati& sforzi);
    // The same without running it (what showmodal shows first).
    void Carica(const TXelpa_Laminato& laminato, const TSforziGeneralizzati& sforzi);
    // The diagram of the component chosen, drawn again.
    void diagramma();
    TComponentiTensioniInterne Componente() const;

    TVistaDiagrammaTensioni* IGR_VistaSEZ = nullptr;
    QLineEdit *IDNodo = nullptr, *AscissaNodo = nullptr, *OrdinataNodo = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    std::array<QLineEdit*, 8> Edit{}; // Nx, Ny, Nxy, Mx, My, Mxy, Tx, Ty
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;

private:
    void ImpostaTesti();
    void ComboBox1Change();
    TXelpa_Laminato Laminato;
    TSforziGeneralizzati SforziGeneralizzati{};
};

} // namespace xelpa
