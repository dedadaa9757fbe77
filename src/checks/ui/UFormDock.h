#pragma once
// The frame the result windows dock into: one window of its own, the
// result windows side by side in it (a beam beside its column beside a
// wall), each put away with its own "Nascondi"; the frame goes when the
// last one is put away. Made with the check window as its parent it is
// closed and freed with that window, and being its child it takes the
// user's input while that modal window runs.
#include <QWidget>

class QSplitter;
class TFormRisultatiElemento;

class TFormDock : public QWidget {
    Q_OBJECT
public:
    explicit TFormDock(QWidget* parent = nullptr);

    // The host panel: a result window shown into it (`MostraIn`) docks
    // beside the others there.
    QSplitter* PanelDock = nullptr;

    // Docks `finestra` (if it is not already) and shows it and the frame.
    void Aggancia(TFormRisultatiElemento* finestra);
    // The result windows docked and shown.
    int FinestreVisibili() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
