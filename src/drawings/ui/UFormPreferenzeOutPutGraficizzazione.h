#pragma once
// "Opzioni generazione tavole": the sheet-output options of the drawing
// preferences (sheet size and margins with a preview, the CAD version, the
// paging switches, one row of scale, rows and text size per phase), the
// project's output folder, and the tree of phases and elements to output.
// The record is written only on "Ok"; "Annulla" changes nothing.
#include <QDialog>
#include <filesystem>

#include "drawings/UGenerazioneTavole.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeWidget;
class QWidget;

namespace drawings {

class TFormPreferenzeOutPutGraficizzazione : public QDialog {
    Q_OBJECT
public:
    explicit TFormPreferenzeOutPutGraficizzazione(QWidget* parent = nullptr);

    // Fills the grid with the rows of `fasi` and the tree from `albero`,
    // shows the dialog; on "Ok" writes the record, the folder and the ticks
    // back. Returns 1 for "Ok", 2 for "Annulla".
    int showModal(const TTagFaseDisegno& fasi, bool vectorDraw, checkdata::TPreferenzeGraficizzazione& pref,
                  TAlberoOutput& albero, std::filesystem::path& cartella);
    // The same set-up without the modal loop (tests drive the controls).
    void Prepara(const TTagFaseDisegno& fasi, bool vectorDraw, checkdata::TPreferenzeGraficizzazione& pref,
                 const TAlberoOutput& albero, const std::filesystem::path& cartella);
    // The controls written back (what "Ok" does); false with an input error
    // ("Errore nei dati di input").
    bool Memorizza(checkdata::TPreferenzeGraficizzazione& pref, TAlberoOutput& albero,
                   std::filesystem::path& cartella);
    // The printers Qt knows ("Importa da Stampante" is off without one).
    static QStringList Stampanti();
    // Quality text of a printer quality q and resolution r (dpi).
    static QString TestoQualita(int q, int r);
    // The virtual plotter's sheet code (0: no such driver is the printer).
    static int FGraficizza_PlotterVirtuale();
    // The CAD version's list on or off.
    void FGraficizza_FlagVersioneAcad(bool flag);

    // "Foglio"
    QDoubleSpinBox *EditEx1, *EditEx2, *EditEx3, *EditEx4, *EditEx5, *EditEx6;
    QWidget* PaintBox1;
    QPushButton* Button3; // "Importa da Stampante"
    QCheckBox* CheckBox5; // "Calcolo automatico righe"
    // "Disegno"
    QLabel* Label10;
    QComboBox* ComboBox3;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox6, *CheckBox7, *CheckBox8, *CheckBox9;
    QRadioButton *RadioSuperiore, *RadioInferiore;
    QTableWidget* StringGridEx1;
    // The project's output folder.
    QLineEdit* EditCartella;
    QPushButton* ButtonCartella;
    QTreeWidget* TreeViewEx1;
    QPushButton *Button1, *Button2, *Button4;
    // Printer panel.
    QGroupBox* Panel1;
    QComboBox *CBStampanti, *CBFogli, *CBVerso;
    QLabel *StaticText1, *StaticText2;
    QPushButton *Button5, *Button6;

    bool ScrivoDati = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void CaricaControlli(const checkdata::TPreferenzeGraficizzazione& p);
    void EditEx1Change();
    void CheckBox4Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void CBStampantiChange();
    void CBFogliChange();
    void CBVersoChange();
    void AbilitaControlli(bool on);
    void PaintBox1Paint();
    bool ControlloErrori() const;

    TTagFaseDisegno righe_;
    checkdata::TPreferenzeGraficizzazione* pref_ = nullptr;
    checkdata::TPreferenzeGraficizzazione copia_;
};

} // namespace drawings
