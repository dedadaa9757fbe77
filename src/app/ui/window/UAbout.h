#pragma once
// The start-up splash and the about box: one borderless picture window.
// As splash it closes after its timer (3 s) or at the first click; as about
// box it fades in (alpha +17 every 100 ms) and closes at the first click once
// fully shown.
#include <QDialog>
#include <QPixmap>

class QLabel;
class QTimer;

class TFormSplash : public QDialog {
    Q_OBJECT
public:
    explicit TFormSplash(QWidget* parent = nullptr);

    // true = about box, false = start-up splash
    bool statoAbout = false;

    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr; // version
    QTimer* Timer1 = nullptr;

    int AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(int v);

    // Timer tick, and any click on the window or its controls.
    void Timer1Timer();

    // Interval of the splash timer in ms (3000); tests shorten it.
    static int IntervalloSplash;

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int alphaBlendValue_ = 255;
};

// Shows the splash (Principale null) or the about box (Principale = the
// main window) modally and frees it afterwards.
void MostraSplash(QWidget* Principale);

// The pictures of the program, drawn rather than loaded: the about picture
// (535 x 482) and the background of the main window (500 x 174).
QPixmap ImmagineAbout();
QPixmap ImmagineSfondoProgramma();
