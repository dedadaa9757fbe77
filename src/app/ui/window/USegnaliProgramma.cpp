#include "app/ui/window/USegnaliProgramma.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeSegnali[2] = {-1, -1};

void AlSegnale(int)
{
    const int errnoSalvato = errno;
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(pipeSegnali[1], &c, 1);
    errno = errnoSalvato;
}

} // namespace

TSegnaliProgramma::TSegnaliProgramma(std::function<bool()> chiudi, QObject* parent)
    : QObject(parent), chiudi_(std::move(chiudi))
{
    attesa_ = new QTimer(this);
    attesa_->setInterval(200);
    connect(attesa_, &QTimer::timeout, this, [this] { Prova(); });
}

TSegnaliProgramma::~TSegnaliProgramma()
{
    if (notifica_) {
        struct sigaction sa {};
        sa.sa_handler = SIG_DFL;
        sigemptyset(&sa.sa_mask);
        ::sigaction(SIGTERM, &sa, nullptr);
        ::sigaction(SIGINT, &sa, nullptr);
        notifica_.reset();
        ::close(pipeSegnali[0]);
        ::close(pipeSegnali[1]);
        pipeSegnali[0] = pipeSegnali[1] = -1;
    }
}

bool TSegnaliProgramma::Installa()
{
    if (notifica_ || pipeSegnali[0] >= 0 || ::pipe2(pipeSegnali, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    notifica_ = std::make_unique<QSocketNotifier>(pipeSegnali[0], QSocketNotifier::Read);
    connect(notifica_.get(), &QSocketNotifier::activated, this, [this] { Segnale(); });
    struct sigaction sa {};
    sa.sa_handler = AlSegnale;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    return true;
}

void TSegnaliProgramma::CicloPrincipaleAvviato()
{
    avviato_ = true;
    if (richiesta_)
        Prova();
}

void TSegnaliProgramma::Segnale()
{
    char b[16];
    while (::read(pipeSegnali[0], b, sizeof b) > 0) {
    }
    // A signal while the close question is shown does not answer it.
    if (inChiusura_)
        return;
    richiesta_ = true;
    Prova();
}

void TSegnaliProgramma::Prova()
{
    if (!richiesta_ || inChiusura_) {
        attesa_->stop();
        return;
    }
    // Dialogs on top are closed as their Annulla; a window that refuses
    // (a calculation under way) is waited for.
    if (QWidget* modale = QApplication::activeModalWidget())
        modale->close();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    const bool pronto = avviato_ && QThread::currentThread()->loopLevel() <= 1 && !QApplication::activeModalWidget() &&
                        !QApplication::activePopupWidget();
    if (!pronto) {
        if (!attesa_->isActive())
            attesa_->start();
        return;
    }
    attesa_->stop();
    richiesta_ = false;
    inChiusura_ = true;
    ++chiusure_;
    struct TFine {
        bool& f;
        ~TFine() { f = false; }
    } fine{inChiusura_};
    chiudi_();
}
