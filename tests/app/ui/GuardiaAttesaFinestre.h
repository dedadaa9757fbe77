// Tells a hung window from a slow one in the tests that answer the program's
// modal windows: the run counts as stuck only when the active window and what
// it shows (the calculation's messages and gauge, the check log) have not
// changed for the given time. A limit on the whole run's time fails on a slow
// or sanitizer build that is still stepping.
#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QProgressBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <cstdint>

#include "calcrun/ui/UFormCalcolo.h"
#include "checks/ui/UFormVerifiche.h"
#include "checks/ui/UFormVerificheGiornaleDiBordo.h"

class TGuardiaAttesaFinestre {
public:
    explicit TGuardiaAttesaFinestre(qint64 limiteMs) : limite_(limiteMs) {}
    void Avvia()
    {
        orologio_.start();
        ultimo_ = 0;
        firma_ = 0;
    }
    // True when m has shown nothing new for longer than the limit.
    bool Ferma(QWidget* m)
    {
        const std::uint64_t f = Firma(m);
        if (f != firma_) {
            firma_ = f;
            ultimo_ = orologio_.elapsed();
        }
        return m && orologio_.elapsed() - ultimo_ > limite_;
    }

private:
    static std::uint64_t Firma(QWidget* m)
    {
        std::uint64_t f = reinterpret_cast<std::uintptr_t>(m);
        const auto mescola = [&f](std::uint64_t v) { f = (f ^ v) * 1099511628211ULL; };
        if (auto* c = qobject_cast<TFormCalcolo*>(m)) {
            if (c->LBMessaggi) mescola(static_cast<std::uint64_t>(c->LBMessaggi->count()));
            if (c->Gauge1) mescola(static_cast<std::uint64_t>(c->Gauge1->value()) << 20);
        } else if (auto* v = qobject_cast<TFormVerifiche*>(m)) {
            if (v->FormGiornale() && v->FormGiornale()->RichEdit1)
                mescola(static_cast<std::uint64_t>(v->FormGiornale()->RichEdit1->document()->characterCount()));
        }
        return f;
    }
    qint64 limite_;
    QElapsedTimer orologio_;
    qint64 ultimo_ = 0;
    std::uint64_t firma_ = 0;
};
