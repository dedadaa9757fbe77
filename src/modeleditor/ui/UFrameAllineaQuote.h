#pragma once
// The height alignment frame of the 3D editor ("Allinea altezza"): the row
// of fixed-line nodes picked on one storey, its present values by mode
// ("Pilastri", "Fili fissi", "Quota"), the values of a straight line from a
// first to a last one ("&Elabora") and their writing as one undo step
// ("&Applica"). The values and the writing are UAllineaQuoteMod3D's.
#include <QWidget>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace modeleditor {

class TStatoMod3D;

class TFrameAllineaQuote : public QWidget {
    Q_OBJECT
public:
    explicit TFrameAllineaQuote(QWidget* parent = nullptr);
    // Shows the state's row (AllineaQuote, ValoriAllinea).
    void AssegnaDati(TStatoMod3D& s);
    // "&Elabora" and "&Applica": false with the reason in the frame.
    bool Button1Click();
    bool Button2Click();

    QGroupBox* GroupBox1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Messaggio = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* Modi[3] = {nullptr, nullptr, nullptr};
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

signals:
    void Applicato();

private:
    void Riempi(const std::vector<float>& valori);
    void RadioGroup1Click(int indice);
    TStatoMod3D* s_ = nullptr;
    bool inAggiornamento = false;
};

} // namespace modeleditor
