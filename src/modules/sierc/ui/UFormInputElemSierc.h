#pragma once
// The picking window of the regional building data of Calabria ("Elementi
// Sierc"): the combinations, the basement storeys and the representative
// beams, columns and walls, given a kind through the popup of each list in
// the kind's colour; the memo lists what the input check finds, and
// "Esporta" writes the data file. The 3D view shows the members in their
// kinds' colours with a legend and the element under the mouse; a click on
// a member, a wall or a node (its column line) opens the popup of the kinds
// that suit it. The rules live in TSceltaSierc and UVistaSceltaSierc.
#include <QDialog>

#include <memory>

#include "modules/sierc/USceltaSierc.h"

class TPanel3D;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QLabel;

namespace sierc {

class TVistaSceltaSierc;

class TFormInputElemSierc : public QDialog {
    Q_OBJECT
public:
    TFormInputElemSierc(QWidget* owner, const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo);
    ~TFormInputElemSierc() override;
    // 1 when "Esporta" wrote a data file (the archive then holds a change).
    int Showmodal(bool visOrto = false);

    // For tests: the rules behind the window.
    TSceltaSierc& Scelta() { return *scelta_; }
    QTableWidget* Lista(int famiglia) const { return liste_[static_cast<std::size_t>(famiglia)]; }
    QPushButton* BottoneEsporta() const { return esporta_; }
    QPlainTextEdit* Memo() const { return memo_; }
    // Assigns a kind to the element on a list's row, as the popup does.
    bool AssegnaRiga(int famiglia, int riga, uint8_t tipo);
    // "Esporta" without the message boxes: the data file, empty when the
    // input check refused it.
    std::filesystem::path EseguiEsporta(TEsitoGenerazioneSierc& esito);
    bool Modificato() const { return modificato_; }
    // The view's pick: a kind to the element of a pick code, as the view's
    // popup does (a column-line code gives it to the whole line).
    bool AssegnaCodice(int32_t codice, uint8_t tipo);
    TPanel3D* Vista() const;
    // The pick code under a pixel of the view (0 for nothing).
    int32_t CodiceAlPunto(int x, int y);

private:
    void Riempi();
    void RiempiListe();
    void AggiornaControllo();
    void Applica();
    void Popup(int famiglia, const QPoint& pos);
    void Esporta();
    void AggiornaVista();
    void PopupVista(int32_t codice, const QPoint& globale);
    // "&Visione solida": the view drawn again as solids or as lines.
    void CheckBox3Click();

    std::unique_ptr<TSceltaSierc> scelta_;
    QComboBox *noSism_ = nullptr, *sismX_ = nullptr, *sismY_ = nullptr, *interrati_ = nullptr;
    QLabel* etichettaNoSism_ = nullptr;
    std::array<QTableWidget*, 3> liste_{};
    QPlainTextEdit* memo_ = nullptr;
    TVistaSceltaSierc* vista_ = nullptr;
    QCheckBox *soloSelezionabili_ = nullptr, *solida_ = nullptr, *prospettiva_ = nullptr, *soloNodi_ = nullptr;
    QComboBox *vistaAssi_ = nullptr, *piani_ = nullptr, *telai_ = nullptr;
    QPushButton *esporta_ = nullptr, *chiudi_ = nullptr;
    TVisVerSelElem tipoElemCorr = TVisVerSelElem::SelElem_Travi;
    int NumElemCorr = 0;
    bool faseScrittura_ = false;
    bool modificato_ = false;
    std::filesystem::path nomeCalcolo_; // the calculation's result file, for the module window
};

} // namespace sierc
