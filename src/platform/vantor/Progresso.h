#pragma once
// The shared progress dialog that every long operation drives (text, maximum,
// value, show and close), and the message pump that long runs on the GUI
// thread call between steps. The program installs the Qt dialog; tests and
// runs without a window use TProgressoRegistrato, which only remembers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantor {

class Progresso {
public:
    virtual ~Progresso() = default;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual void SetText(const std::string& testo) = 0;
    virtual void SetMaximum(int massimo) = 0;
    virtual void SetValue(int valore) = 0;
    virtual bool GetShowing() const = 0;
    virtual std::string GetText() const = 0;
    virtual int GetMaximum() const = 0;
    virtual int GetValue() const = 0;
    // A run that can be stopped between its steps offers the button
    // "Interrompi" (true) and asks `Interrotto` after each step; turning it
    // on clears an earlier press. A dialog without the button never stops.
    virtual void ConsentiInterruzione(bool /*si*/) {}
    virtual bool Interrotto() const { return false; }
};

// The shared dialog in use (a TProgressoRegistrato until one is installed).
Progresso& progresso();
std::unique_ptr<Progresso> InstallaProgresso(std::unique_ptr<Progresso> p);

// Keeps the state and a log of the calls; nothing is shown.
class TProgressoRegistrato : public Progresso {
public:
    void Show() override;
    void Close() override;
    void SetText(const std::string& testo) override;
    void SetMaximum(int massimo) override;
    void SetValue(int valore) override;
    bool GetShowing() const override { return visibile_; }
    std::string GetText() const override { return testo_; }
    int GetMaximum() const override { return massimo_; }
    int GetValue() const override { return valore_; }
    void ConsentiInterruzione(bool si) override;
    bool Interrotto() const override;

    std::vector<std::string> registro; // "Show", "Close", "Text:...", "Max:n", "Value:n", "Interruzione:0/1"
    // The scripted press of "Interrompi": a run that allows it is stopped
    // once the value reaches this (never when negative).
    int interrompiAlValore = -1;

private:
    bool visibile_ = false;
    std::string testo_ = "Progress";
    int massimo_ = 100;
    int valore_ = 0;
    bool interrompibile_ = false;
};

// Lets the windows repaint and the interrupt buttons be pressed during a long
// run on the GUI thread. Does nothing until the program installs its pump.
void ElaboraMessaggi();
void InstallaPompaMessaggi(std::function<void()> pompa);

} // namespace vantor
