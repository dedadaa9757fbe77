#pragma once
// The check log window: a read-only rich-text page that shows the lines of
// the engine's log (TGiornaleVerifiche) as the run writes them, with
// "Stampa" and "Salva" (rich text through our RTF writer). It lives docked in
// the check window; floating, its "Chiudi" closes it.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "checks/contract/UVerificheGiornale.h"

class QPushButton;
class QTextEdit;
class QFrame;

class TFormVerificheGiornaleDiBordo : public QWidget {
    Q_OBJECT
public:
    explicit TFormVerificheGiornaleDiBordo(QWidget* parent = nullptr);
    ~TFormVerificheGiornaleDiBordo() override;

    // Shows the lines of `g` from now on (and those it already holds).
    void Collega(checks::TGiornaleVerifiche& g);
    void Scollega();
    checks::TGiornaleVerifiche* Giornale() const { return giornale_; }

    // Moves the view to the end of the text.
    void Posiziona_A_Fine_Pagina();
    // Saves the log as rich text under `file` (what "Salva" does after its
    // dialog).
    void SalvaRtf(const std::string& file) const;
    // Docked in the check window: the close button is hidden and closing is
    // refused.
    void ImpostaAgganciato(bool agganciato);

    // A double click on a line of an element (its title or a message under
    // it) opens the element's results through this hook: the element's
    // family (a TFamigliaVerifica) and record number from 0.
    std::function<void(int famiglia, int64_t indice)> ApriElemento;
    // The element of the line at block `riga` of the text ({-1, -1}: none).
    std::pair<int, int64_t> ElementoRiga(int riga) const;

    QTextEdit* RichEdit1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;   // "Chiudi"
    QPushButton* Button2 = nullptr;   // "Stampa"
    QPushButton* Button3 = nullptr;   // "Salva"

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void AggiungiRiga(const checks::TRigaGiornale& r);
    void Button2Click();
    void Button3Click();
    checks::TGiornaleVerifiche* giornale_ = nullptr;
    std::vector<std::pair<int, int64_t>> elementi_; // per text block
    bool agganciato_ = false;
};
