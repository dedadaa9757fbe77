#pragma once
// A window test must fail, never hang. A modal window that nobody answers
// (a message box of an error path the test did not expect, opened under the
// offscreen platform where no one can click it) would block its event loop
// until ctest kills the whole program. The guard looks at the active modal
// window once per interval; when the same one is still open and its event
// loop idle for `giriFoglia` looks (a message box, an input or file dialog:
// nothing computes under them) or `giriFinestra` looks (any other dialog),
// it reports it with its title and text and closes it, so that the test goes
// on and fails on what follows. Progress dialogs stand over a computation
// and are left alone.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <functional>

class TGuardiaModali {
public:
    using TAvviso = std::function<void(const QString&)>;

    TGuardiaModali(int intervalloMs, int giriFoglia, int giriFinestra, TAvviso avviso)
        : giriFoglia_(giriFoglia), giriFinestra_(giriFinestra), avviso_(std::move(avviso))
    {
        timer_.setInterval(intervalloMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Giro(); });
        timer_.start();
    }

    // "QMessageBox «titolo»: testo"
    static QString Descrizione(QWidget* w)
    {
        QString d = QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" «") + w->windowTitle() +
                    QStringLiteral("»");
        if (auto* m = qobject_cast<QMessageBox*>(w)) {
            d += QStringLiteral(": ") + m->text();
            if (!m->informativeText().isEmpty())
                d += QStringLiteral(" ") + m->informativeText();
        } else if (auto* i = qobject_cast<QInputDialog*>(w)) {
            d += QStringLiteral(": ") + i->labelText();
        }
        return d;
    }

private:
    void Giro()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || qobject_cast<QProgressDialog*>(w)) {
            ultima_ = nullptr;
            giri_ = 0;
            return;
        }
        if (w != ultima_) {
            ultima_ = w;
            giri_ = 0;
        }
        const bool foglia = qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w) ||
                            qobject_cast<QFileDialog*>(w);
        if (++giri_ < (foglia ? giriFoglia_ : giriFinestra_))
            return;
        giri_ = 0;
        ultima_ = nullptr;
        avviso_(Descrizione(w));
        // done(), not reject(): a window may ask again on its way out.
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    }

    QTimer timer_;
    QPointer<QWidget> ultima_;
    int giri_ = 0;
    int giriFoglia_;
    int giriFinestra_;
    TAvviso avviso_;
};
