#pragma once
// The workbench of the cross-laminated panel module: it opens on a panel
// input (or on its sample wall), lets the engineer look at and change the
// general data, the geometry and the layup, runs the checks by family or by
// combination and writes the outcome summaries. Everything works on the
// window's own copy of the input: nothing flows back to the model or to the
// element's record.
#include <QDialog>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/InputGrQt.h"
#include "checkdata/walls/UPreparaXlamInput.h"
#include "modules/xelpa/Xelpa_Verifiche.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;
class QTextEdit;
class QTimer;

namespace xelpa {

// The sample wall the module opens on by itself: five C24 layers
// 30/30/40/30/30 mm (grain 90/0/90/0/90), 300 x 300 cm, two nodes, actions
// G and Q, three active combinations.
checkdata::TXelpa_Verifiche_Input ProvaInput();

// The plane view of a panel on the 2D drawing control: outline filled,
// holes in the background colour, optionally the mesh, the vertex numbers,
// the restraints of the sides and the axis icon; fitted to the outline
// widened by 5 % of its size, 8 pixels within the edges.
class TVistaPannello : public vantor::TInputGrQt {
    Q_OBJECT
public:
    explicit TVistaPannello(QColor sfondo, QWidget* parent = nullptr);
    void Imposta(const checkdata::TGeometriaXlam* g, const checkdata::TMeshXlam* m);
    bool mesh = false, vertici = false, vincoli = false, ucs = false;
    QSize sizeHint() const override { return {480, 360}; }

private:
    void Disegna(vantor::TInputGr& d);
    vantor::TColor sfondo_;
    const checkdata::TGeometriaXlam* g_ = nullptr;
    const checkdata::TMeshXlam* m_ = nullptr;
};

// The layup drawn through the thickness in the X-Z or Y-Z plane on the 2D
// drawing control: layers with grain in the plane hatched along it, the
// others cross-hatched; fitted to 1.2 times the thickness across and 1.3
// times it high, 8 pixels within the edges.
class TVistaSezione : public vantor::TInputGrQt {
    Q_OBJECT
public:
    explicit TVistaSezione(QWidget* parent = nullptr);
    void Imposta(const std::vector<checkdata::TXelpa_Lamina>* l, int piano);
    // The boards' widths of the layers with grain along x and y (mm).
    double bx = checkdata::LarghezzaLamellaXlam, by = checkdata::LarghezzaLamellaXlam;
    QSize sizeHint() const override { return {360, 300}; }

private:
    void Disegna(vantor::TInputGr& g);
    const std::vector<checkdata::TXelpa_Lamina>* l_ = nullptr;
    int piano_ = 1;
};

// The picture beside β: a compressed strip hinged at both ends, its
// buckled shape and the length β·L; and the pictures beside the material
// factors: a sawn section with its growth rings, a glued one with its
// laminations.
QPixmap ImmagineBeta();
QPixmap ImmagineSezioneLegno(bool lamellare);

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
    QLabel* Ste_DefClasseServizio = nullptr; // the chosen service class described
    QRadioButton *Rdb_Beta_Geom = nullptr, *Rdb_Beta_Manual = nullptr, *Rdb_Beta_Ncr = nullptr;
    // The pictures beside β and the two material factors.
    QLabel *Img_Beta = nullptr, *Img_GammaMassiccio = nullptr, *Img_GammaLamellare = nullptr;
    // Under β, while the value typed "da Geometria" is below the least the
    // check takes: the value the check will take instead, and why.
    QLabel* Lbl_NotaBeta = nullptr;
    void AggiornaNotaBeta();

private:
    const checkdata::TXelpa_Verifiche_Input& in_;
};

// A combination table: the active combinations, one row each with its name
// and the coefficient of every active base action (columns by the actions'
// names). Shown read-only for the generated deflection combinations; the
// panel's own combinations ("Combinazioni di Carico") are edited in it.
class TFoCombinazioniXlam : public QDialog {
    Q_OBJECT
public:
    TFoCombinazioniXlam(const std::vector<checkdata::TAzioneBase>& azioni,
                        const std::vector<checkdata::TCombinazioneAsta>& comb, const QString& titolo,
                        QWidget* parent = nullptr, bool modificabile = false);
    // The names and coefficients of the table into `comb` (the rows'
    // combinations, their duration class taken again from the actions with a
    // coefficient); false with the Italian message for a coefficient that is
    // not a number or an empty name, `comb` untouched then.
    bool Leggi(std::vector<checkdata::TCombinazioneAsta>& comb) const;
    QTableWidget* Tabella = nullptr;

private:
    std::vector<checkdata::TAzioneBase> azioni_;
    std::vector<std::size_t> colonne_, righe_; // action of each column after the first, combination of each row
};

// "Azioni di Carico": the base actions, one row each with name, duration
// class, partial factor and the three combination factors.
class TFoAzioniCaricoXlam : public QDialog {
    Q_OBJECT
public:
    explicit TFoAzioniCaricoXlam(const std::vector<checkdata::TAzioneBase>& azioni, QWidget* parent = nullptr);
    // The rows into `azioni`; false with the Italian message for a value
    // that is not a number, a negative factor or a ψ outside 0..1.
    bool Leggi(std::vector<checkdata::TAzioneBase>& azioni) const;
    QTableWidget* Tabella = nullptr;            // columns "Azione", "γ", "ψ0", "ψ1", "ψ2"
    std::vector<QComboBox*> Durata;             // one per row: "Permanente" .. "Istantanea"

private:
    std::vector<checkdata::TAzioneBase> azioni_;
};

// "TIPOLOGIA LEGNO": the panel's timber, a class of the tables (its values
// shown) or the user's values.
class TFoMaterialeXlam : public QDialog {
    Q_OBJECT
public:
    explicit TFoMaterialeXlam(const checkdata::TMaterialeLegnoVerifica& m, QWidget* parent = nullptr);
    // The timber chosen; false with the Italian message for a user value
    // that is not a positive number.
    bool Leggi(checkdata::TMaterialeLegnoVerifica& m) const;
    QComboBox* Cbx_Classe = nullptr; // the tables' classes, then "Legno definito dall'utente"
    QLineEdit* Led_Nome = nullptr;   // the user's timber name
    QCheckBox* Ch_Lamellare = nullptr;
    std::array<QLineEdit*, 12> Valori{}; // fm,k .. ρmean as TProfiloLegno orders them

private:
    // Shows the values of the class chosen. The user's values as typed
    // (even half typed) are kept while a class of the tables is looked at,
    // and come back when "Legno definito dall'utente" is chosen again.
    void MostraClasse();
    std::vector<int> codici_; // grade code of each line of Cbx_Classe
    checkdata::TMaterialeLegnoVerifica m_;
    std::array<QString, 12> valoriUtente_;
    QString nomeUtente_;
    bool lamellareUtente_ = false;
    bool utenteMostrato_ = false; // the fields hold the user's values
};

// "Geometria dell'elemento": the outline's vertex table beside the view;
// it changes nothing.
class TFoGeometria : public QDialog {
    Q_OBJECT
public:
    TFoGeometria(const checkdata::TGeometriaXlam& g, const checkdata::TMeshXlam& m, QWidget* parent = nullptr);
    QTableWidget* ContornoEsterno = nullptr;
    QCheckBox *CkBx_Sezioni = nullptr, *CkBx_Vertici = nullptr, *CkBx_VincoliEst = nullptr, *CkBx_VUCSLocal = nullptr;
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

// The module's splash and "About" picture: borderless, closed by its timer
// after 2 s or by a click on it.
class TFSplash_Xelpa : public QDialog {
    Q_OBJECT
public:
    explicit TFSplash_Xelpa(QWidget* parent = nullptr);
    // Shown modally until the timer or a click closes it; the timer stopped.
    int showmodalSPLASH();
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void mousePressEvent(QMouseEvent*) override;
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

    // The module's own file ("*.xlm", Xelpa_File): "Nuovo File" opens the
    // sample panel without a file, "Apri File" a panel saved before (a file
    // that cannot be read, or a panel the check refuses, says why and leaves
    // the window's panel as it was), "Salva File" writes the panel to its
    // file (the name asked first when it has none), "Salva File con Nome"
    // to another. Before the panel in the window is replaced, unsaved
    // changes are offered for saving ("Annulla" keeps it).
    void Nuovo_FileExecute();
    void Apri_FileExecute();
    // True when the panel was written.
    bool Salva_FileExecute();
    bool Salva_File_con_nomeExecute();
    // The file the panel came from or was last saved to; empty for none.
    const std::filesystem::path& NomeFile() const { return nomeFile_; }
    // The panel differs from the one last opened or saved.
    bool Modificato() const;

    void MaterialeExecute();
    void DatiGeneraliExecute();
    void AzioniCaricoExecute();
    void CombinazioniCaricoExecute();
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
    // "About Xelpa": the splash without its timer, left open until clicked.
    void AboutExecute();
    TFSplash_Xelpa* Splash() const { return splash_; }

    TXelpa_Verifiche* WdLoc() { return wd_.get(); }
    const checkdata::TXelpa_Verifiche_Input& Input() const { return in_; }

    QLabel *Ste_DefGEN = nullptr, *Ste_NomeElemento = nullptr, *Ste_TipoLegno = nullptr, *Ste_Destinazione = nullptr,
           *Ste_Spessore = nullptr, *Ste_Numero_AzioniCons = nullptr, *Ste_Numero_COMBCons = nullptr,
           *Ste_NormaTecnica = nullptr;
    QListWidget* LBx_COMB = nullptr;
    QTextEdit* REdM = nullptr;
    TVistaPannello* InputGr1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QAction* Azione(const QString& testo, const QString& suggerimento, void (TXelpa_FoMain::*h)());
    // Offers the unsaved changes for saving; false when the user cancels
    // (or the save did not happen).
    bool ChiediSalvataggio();
    // The panel as last opened or saved (DatiFileXelpa), and its file.
    void SegnaSalvato();
    void MostraNomeFile();
    // The data changed: a new check object on the copy, the checks void.
    bool resetta();
    void ScritturaVideo(bool variaComb);
    void scriviriepilogoverifica(const QString& titolo, bool n, bool t, bool d, bool s);

    checkdata::TXelpa_Verifiche_Input in_;
    std::unique_ptr<TXelpa_Verifiche> wd_;
    std::vector<int> combLoc_; // 1-based table number of each line of LBx_COMB
    std::filesystem::path nomeFile_;
    std::vector<uint8_t> salvato_;
    TFSplash_Xelpa* splash_ = nullptr;
};

} // namespace xelpa
