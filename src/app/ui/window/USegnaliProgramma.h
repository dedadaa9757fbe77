#pragma once
// SIGTERM and SIGINT (a logout, a kill, Ctrl+C in a terminal) close the
// program as its own close command does: the save question, whose Annulla
// keeps the program running, then the working folder removed.
//
// A signal can come at any moment: during the start-up, while a dialog
// waits for an answer, while a calculation runs in its window. The close is
// only tried from the main event loop with no dialog open: a dialog that
// accepts to close is closed (as Annulla), a run that refuses (a calculation
// under way) is waited for. Until then the request is kept, not lost.
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

class TSegnaliProgramma : public QObject {
public:
    // `chiudi` runs the close command; false when the user cancelled it.
    explicit TSegnaliProgramma(std::function<bool()> chiudi, QObject* parent = nullptr);
    ~TSegnaliProgramma() override;

    // Installs the handlers of SIGTERM and SIGINT; one instance at a time.
    // Signals that come before the event loop runs are kept until it does.
    bool Installa();
    // Called once the program's main event loop runs (the start-up is over).
    void CicloPrincipaleAvviato();

    bool RichiestaInAttesa() const { return richiesta_; }
    int NumeroChiusure() const { return chiusure_; }

private:
    void Segnale();
    void Prova();

    std::function<bool()> chiudi_;
    std::unique_ptr<QSocketNotifier> notifica_;
    QTimer* attesa_ = nullptr;
    bool richiesta_ = false, avviato_ = false, inChiusura_ = false;
    int chiusure_ = 0;
};
