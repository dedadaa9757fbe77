#pragma once
// The shared progress dialog (the common package's TJvProgressDlg): a small
// modeless window with a text and a gauge, driven by long operations through
// vantor::Progresso. It does not block the window that runs the operation.
#include <memory>
#include <string>

#include "platform/vantor/Progresso.h"

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vantor {

class TJvProgressDlg : public Progresso {
public:
    TJvProgressDlg();
    ~TJvProgressDlg() override;
    TJvProgressDlg(const TJvProgressDlg&) = delete;
    TJvProgressDlg& operator=(const TJvProgressDlg&) = delete;

    void Show() override;
    void Close() override;
    void SetText(const std::string& testo) override;
    void SetMaximum(int massimo) override;
    void SetValue(int valore) override;
    bool GetShowing() const override;
    std::string GetText() const override;
    int GetMaximum() const override;
    int GetValue() const override;
    void ConsentiInterruzione(bool si) override;
    bool Interrotto() const override;

    // The gauge control, for callers that style or read it directly.
    QProgressBar* GetGauge();
    // The window itself (made on first use).
    QDialog* Finestra();

private:
    void crea();
    void ridisegna();

    QDialog* finestra_ = nullptr; // owned; deleted with this object
    QLabel* testo_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QPushButton* interrompi_ = nullptr; // "Interrompi", shown only for runs that can stop
    bool interrompibile_ = false;
    bool interrotto_ = false;
    std::string testoCorrente_ = "Progress";
    int massimo_ = 100;
    int valore_ = 0;
};

// Forwards to a progress dialog owned elsewhere, as long as that one lives:
// the program installs it for the data module's dialog.
class TProgressoRinvio : public Progresso {
public:
    explicit TProgressoRinvio(std::weak_ptr<Progresso> destinazione) : d_(std::move(destinazione)) {}
    void Show() override { if (auto p = d_.lock()) p->Show(); }
    void Close() override { if (auto p = d_.lock()) p->Close(); }
    void SetText(const std::string& t) override { if (auto p = d_.lock()) p->SetText(t); }
    void SetMaximum(int m) override { if (auto p = d_.lock()) p->SetMaximum(m); }
    void SetValue(int v) override { if (auto p = d_.lock()) p->SetValue(v); }
    bool GetShowing() const override { auto p = d_.lock(); return p && p->GetShowing(); }
    std::string GetText() const override { auto p = d_.lock(); return p ? p->GetText() : std::string(); }
    int GetMaximum() const override { auto p = d_.lock(); return p ? p->GetMaximum() : 0; }
    int GetValue() const override { auto p = d_.lock(); return p ? p->GetValue() : 0; }
    void ConsentiInterruzione(bool si) override { if (auto p = d_.lock()) p->ConsentiInterruzione(si); }
    bool Interrotto() const override { auto p = d_.lock(); return p && p->Interrotto(); }

private:
    std::weak_ptr<Progresso> d_;
};

} // namespace vantor
