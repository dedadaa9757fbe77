#pragma once
// The workbench of the cross-laminated panel module: it opens on a panel
// input (or on its sample wall), lets the engineer look at and change the
// general data, the geometry and the layup, runs the checks by family or by
// combination and writes the outcome summaries. Everything works on the
// window's own copy of the input: nothing flows back to the model or to the
// element's record.
#include <QDialog>
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "checkdata/UPreparaXlamInput.h"
#include "modules/xelpa/Xelpa_Verifiche.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QTextEdit;

namespace xelpa {

// The sample wall the module opens on by itself: five C24 layers
// 30/30/40/30/30 mm (grain 90/0/90/0/90), 300 x 300 cm, two nodes, actions
// G and Q, three active combinations.
checkdata::TXelpa_Verifiche_Input ProvaInput();

// The plane view of a panel: outline filled, holes in the background
// colour, optionally the mesh and the vertex numbers.
class TVistaPannello : public QWidget {
    Q_OBJECT
public:
    explicit TVistaPannello(QColor sfondo, QWidget* parent = nullptr);
    void Imposta(const checkdata::TGeometriaXlam* g, const checkdata::TMeshXlam* m);
    bool mesh = false, vertici = false;
    QSize sizeHint() const override { return {480, 360}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor sfondo_;
    const checkdata::TGeometriaXlam* g_ = nullptr;
    const checkdata::TMeshXlam* m_ = nullptr;
};

// The layup drawn through the thickness in the X-Z or Y-Z plane: layers
// with grain in the plane hatched along it, the others cross-hatched.
class TVistaSezione : public QWidget {
    Q_OBJECT
public:
    explicit TVistaSezione(QWidget* parent = nullptr);
    void Imposta(const std::vector<checkdata::TXelpa_Lamina>* l, int piano);
    // The boards' widths of the layers with grain along x and y (mm).
    double bx = checkdata::LarghezzaLamellaXlam, by = checkdata::LarghezzaLamellaXlam;
    QSize sizeHint() const override { return {360, 300}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const std::vector<checkdata::TXelpa_Lamina>* l_ = nullptr;
    int piano_ = 1;
};

// "Dati generali": name, service class, design code, use, the combinations
// the checks consider, the deflection limits and β.
class TXelpa_FoDatiGenerali : public QDialog {
    Q_OBJECT
public:
    explicit TXelpa_FoDatiGenerali(const checkdata::TXelpa_Verifiche_Input& in, QWidget* parent = nullptr);
    // Reads the controls into `in`; false (with the Italian message shown)
    // when a value is refused, `in` untouched then.
    bool Leggi(checkdata::TXelpa_Verifiche_Input& in);

    QLineEdit* Led_Nome = nullptr;
    QComboBox *Cbx_ClasseServizio = nullptr, *Cbx_Normativa = nullptr, *Cbx_DestUSO = nullptr;
    QLineEdit *Led_GammaMassiccio = nullptr, *Led_GammaLamellare = nullptr;
    std::array<QLineEdit*, 3> Lim{};
    std::array<QCheckBox*, 3> Resistenza{}, Deformabilita{}; // frequent, quasi-permanent, characteristic
    QLineEdit* Ed_BXY = nullptr;

private:
    const checkdata::TXelpa_Verifiche_Input& in_;
};

// "Combinazioni di Carico" shown read-only: the active combinations of a
// table, one row each with its name and the coefficient of every active
// base action (columns by the actions' names).
class TFoCombinazioniXlam : public QDialog {
    Q_OBJECT
public:
    TFoCombinazioniXlam(const std::vector<checkdata::TAzioneBase>& azioni,
                        const std::vector<checkdata::TCombinazioneAsta>& comb, const QString& titolo,
                        QWidget* parent = nullptr);
    QTableWidget* Tabella = nullptr;
};

// "Geometria dell'elemento": the outline's vertex table beside the view;
// it changes nothing.
class TFoGeometria : public QDialog {
    Q_OBJECT
public:
    TFoGeometria(const checkdata::TGeometriaXlam& g, const checkdata::TMeshXlam& m, QWidget* parent = nullptr);
    QTableWidget* ContornoEsterno = nullptr;
    QCheckBox *CkBx_Sezioni = nullptr, *CkBx_Vertici = nullptr;
    TVistaPannello* Vista = nullptr;

private:
    checkdata::TGeometriaXlam g_;
    checkdata::TMeshXlam m_;
};

// "Definizione Sezione Trasversale": the layer table (thickness and grain
// editable, upper layer first) beside the section drawing.
class TFoSezTrasv : public QDialog {
    Q_OBJECT
public:
    TFoSezTrasv(const checkdata::TXelpa_Verifiche_Input& in, QWidget* parent = nullptr);
    // The layup of the table (materials of the existing layers kept, new
    // ones of the panel's timber); false with the Italian message for a
    // value that is not a number or a layer without thickness.
    bool GetTabellaStrati(std::vector<checkdata::TXelpa_Lamina>& laminato);

    QTableWidget* DefSezioni_ListaStrati = nullptr;
    QLineEdit *bx = nullptr, *by = nullptr;
    QComboBox* ComboBox3 = nullptr; // "X-Z", "Y-Z"
    TVistaSezione* Vista = nullptr;

private:
    const checkdata::TXelpa_Verifiche_Input& in_;
    std::vector<checkdata::TXelpa_Lamina> laminato_;
};

class TXelpa_FoMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TXelpa_FoMain(QWidget* parent = nullptr);
    ~TXelpa_FoMain() override;

    // Loads a copy of the panel input into a new check object; bad input
    // shows its Italian message and leaves the window empty.
    void Apri(const checkdata::TXelpa_Verifiche_Input& in);

    // How a data window is shown: modally by default; tests drive the
    // window's controls and answer for the user.
    static std::function<int(QDialog&)> EseguiDialogo;

    void DatiGeneraliExecute();
    void SezioneExecute();
    void DefGeometriaExecute();
    // "Sforzi generalizzati": the colour map of the panel's internal forces.
    void SollecitazioniExecute();
    // The combinations the deflection checks use, instantaneous or final
    // (generated from the panel's; shown, nothing changed).
    void Comb_DEF_istExecute();
    void Comb_DEF_TotExecute();
    // "Relazione di Calcolo": "Nuovo.xelpa.rtf" in CartellaRelazione (the
    // current folder when empty), opened in its program; refused with
    // "Eseguire prima le verifiche!" until the checks ran on the data.
    void RelazioneExecute();
    static std::filesystem::path CartellaRelazione;
    void VResistenzaSigmaExecute();
    void VResistenzaTauExecute();
    void VDeformabilitaExecute();
    void VStabilitaExecute();
    void AnalisiCompletaExecute();
    void LBx_COMBClick(int riga);

    TXelpa_Verifiche* WdLoc() { return wd_.get(); }
    const checkdata::TXelpa_Verifiche_Input& Input() const { return in_; }

    QLabel *Ste_DefGEN = nullptr, *Ste_NomeElemento = nullptr, *Ste_TipoLegno = nullptr, *Ste_Destinazione = nullptr,
           *Ste_Spessore = nullptr, *Ste_Numero_AzioniCons = nullptr, *Ste_Numero_COMBCons = nullptr,
           *Ste_NormaTecnica = nullptr;
    QListWidget* LBx_COMB = nullptr;
    QTextEdit* REdM = nullptr;
    TVistaPannello* InputGr1 = nullptr;

private:
    QAction* Azione(const QString& testo, const QString& suggerimento, void (TXelpa_FoMain::*h)());
    // The data changed: a new check object on the copy, the checks void.
    bool resetta();
    void ScritturaVideo(bool variaComb);
    void scriviriepilogoverifica(const QString& titolo, bool n, bool t, bool d, bool s);

    checkdata::TXelpa_Verifiche_Input in_;
    std::unique_ptr<TXelpa_Verifiche> wd_;
    std::vector<int> combLoc_; // 1-based table number of each line of LBx_COMB
};

} // namespace xelpa
