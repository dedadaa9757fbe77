#pragma once
// TFrameFiltro: the frame of "Evidenzia elementi". A criterion (section
// type, material, storey, element kind) and one of its values: the chosen
// elements are drawn in the filter's highlight colour, the others in its
// normal colour, while the filter's button is down. The choice lives in the
// editor state, so it stays while the window is open; the model is never
// changed.
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;

namespace modeleditor {

class TStatoMod3D;

class TFrameFiltro : public QWidget {
    Q_OBJECT
public:
    explicit TFrameFiltro(QWidget* parent = nullptr);
    // Shows the state's choice on the model's values.
    void Visualizza(TStatoMod3D& s);

    QGroupBox* GroupBox1 = nullptr;
    QComboBox *CBCriterio = nullptr, *CBValore = nullptr;
    QLabel* Legenda = nullptr;

signals:
    void Cambiato();

private:
    void CaricaValori();
    TStatoMod3D* s_ = nullptr;
    bool caricando_ = false;
};

} // namespace modeleditor
