#pragma once
// The result window of one checked element: the tree of its check groups
// (caption with unit, value, passed or failed mark), the message strip of
// the chosen row, the tabs of its check sections with the section's
// picture, and the "Dominio" rows that open the interaction domain. It is
// shown docked in a host panel (one result window visible there at a time)
// or floating; "Nascondi" puts it away.
//
// A failed row looks the same in every result window: red background,
// white bold text and the red mark; passed rows carry the green mark.
#include <QColor>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "checks/results/URisultatiElementi.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/members/UVerificaColonnaComposta.h"

class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QSpinBox;
class QPushButton;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

// Marks a tree row by its outcome (-1 plain, 0 passed, 1 failed).
void MarcaRigaRisultato(QTreeWidgetItem* it, int esito);

// The colour of a bar diameter in the picture of section s (by the
// diameter's place among the section's diameters, smallest first).
QColor ColoreDiametroSezione(const quarnet::TSezioneNew& s, int diam);

// The picture of a concrete section: outline, overall dimensions (cm) and
// bars coloured by diameter.
class TDisegnoSezioneCA : public QWidget {
    Q_OBJECT
public:
    explicit TDisegnoSezioneCA(QWidget* parent = nullptr);
    void Imposta(const quarnet::TSezioneNew& s, const QString& didascalia);
    // A composite steel-concrete section: steel in its own colour.
    void Imposta(const checks::TDisegnoComposta& s, const QString& didascalia);
    void Svuota(const QString& messaggio);
    // FRP strips bonded to the faces (points in the section's frame), drawn
    // as bands on the face they lie on; empty clears them.
    void ImpostaFrp(const quarnet::TListaPuntiFrp& frp);
    const quarnet::TListaPuntiFrp& Frp() const { return frp_; }
    // What is drawn: the outlines and bars (none when empty), and which
    // outlines are steel.
    bool Vuota() const { return vuota_; }
    const quarnet::TSezioneNew& Sezione() const { return sez_; }
    const std::vector<bool>& Acciaio() const { return acciaio_; }
    const QString& Didascalia() const { return testo_; }
    // The colour a bar of nominal diameter `diam` is drawn in: by its
    // diameter's place in a concrete section, red in a composite one.
    QColor ColoreFerro(int diam) const;

protected:
    void paintEvent(QPaintEvent*) override;
    QSize sizeHint() const override { return {240, 260}; }

private:
    quarnet::TSezioneNew sez_;
    // Concrete and steel parts drawn in turn (a composite section).
    std::vector<bool> acciaio_;
    bool composta_ = false;
    quarnet::TListaPuntiFrp frp_;
    QString testo_;
    bool vuota_ = true;
};

// The bar editor of a rectangular column: the corner diameter and the
// intermediate bars of the faces parallel to x and to y with their
// diameters, the same at foot, middle and head.
class TEditorFerriColonna : public QWidget {
    Q_OBJECT
public:
    explicit TEditorFerriColonna(QWidget* parent = nullptr);
    void Imposta(const checks::TArmaturaPilastro& a);
    checks::TArmaturaPilastro Armatura() const;
    // True when the values differ from those given to Imposta.
    bool Modificata() const;

    QGroupBox* Gruppo = nullptr;
    QSpinBox* DiamSpigoli = nullptr;
    QSpinBox* NumLato1 = nullptr;
    QSpinBox* DiamLato1 = nullptr;
    QSpinBox* NumLato2 = nullptr;
    QSpinBox* DiamLato2 = nullptr;
    QPushButton* BtRipristina = nullptr;
    // Called after every edit, and after "Ripristina".
    std::function<void()> OnModifica;

private:
    checks::TArmaturaPilastro iniziale_;
};

// The bar editor of a composite column: the count and diameter of its
// longitudinal bars and the distance of their centres from the concrete's
// outer face, as the column's check input keeps them.
class TEditorFerriComposta : public QWidget {
    Q_OBJECT
public:
    explicit TEditorFerriComposta(QWidget* parent = nullptr);
    void Imposta(const checks::TFerriColonnaComposta& f);
    checks::TFerriColonnaComposta Ferri() const;
    bool Modificata() const;

    QGroupBox* Gruppo = nullptr;
    QSpinBox* Numero = nullptr;
    QSpinBox* Diametro = nullptr;
    QDoubleSpinBox* Copriferro = nullptr;
    QCheckBox* NonConsiderate = nullptr;
    QPushButton* BtRipristina = nullptr;
    std::function<void()> OnModifica;

private:
    checks::TFerriColonnaComposta iniziale_;
};

// The bar editor of a section of an RC span: the bottom and top bars
// (count and diameter) of the section of the chosen tab.
class TEditorFerriCampata : public QWidget {
    Q_OBJECT
public:
    explicit TEditorFerriCampata(QWidget* parent = nullptr);
    void Imposta(const checks::TFerriFacceSezione& f, const QString& sezione);
    checks::TFerriFacceSezione Ferri() const;
    bool Modificata() const;

    QGroupBox* Gruppo = nullptr;
    QSpinBox* NumInf = nullptr;
    QSpinBox* DiamInf = nullptr;
    QSpinBox* NumSup = nullptr;
    QSpinBox* DiamSup = nullptr;
    std::function<void()> OnModifica;

private:
    checks::TFerriFacceSezione iniziale_;
};

// The tie editor of an RC span or column: diameter, legs (a column's in
// both directions) and the spacing of each zone the check laid (start,
// middle, end of a span; head, middle, foot of a column).
class TEditorStaffe : public QWidget {
    Q_OBJECT
public:
    explicit TEditorStaffe(QWidget* parent = nullptr);
    // `colonna`: the zones are named from the head and the legs of both
    // directions are shown; `bracci`: the legs can be edited (the shapes
    // whose arms carry the shear keep two legs per arm).
    void Imposta(const checks::TStaffeElementoCA& s, bool colonna, bool bracci);
    checks::TStaffeElementoCA Staffe() const;
    bool Modificata() const;

    QGroupBox* Gruppo = nullptr;
    QSpinBox* Diametro = nullptr;
    QSpinBox* Bracci = nullptr;
    QSpinBox* BracciY = nullptr;
    std::array<QSpinBox*, 3> Passi{};
    std::array<QLabel*, 3> NomiZone{};
    QLabel* EtichettaBracci = nullptr;
    QLabel* EtichettaBracciY = nullptr;
    std::function<void()> OnModifica;

private:
    checks::TStaffeElementoCA iniziale_;
};

class TFormRisultatiElemento : public QWidget {
    Q_OBJECT
public:
    explicit TFormRisultatiElemento(QWidget* parent = nullptr);

    // Fills the window from the rows (caption, tabs, tree).
    void Mostra(const checks::TRisultatiElemento& r);
    // Docks the window into `ospite`, hiding the other result windows
    // there; into the docking frame's splitter it docks beside them. With
    // no host the window floats.
    void MostraIn(QWidget* ospite);

    const checks::TRisultatiElemento& Righe() const { return righe_; }
    // The tree item of row i of Righe().
    QTreeWidgetItem* Voce(int i) const;
    // What a click on a row does: message strip and section tab.
    void SelezionaRiga(int i);

    // Opens the domain of section entry k (0..2) of the record's block
    // `blocco` (0 ultimate, 1 "Slc", 2 "Sld res"); set by the dispatcher.
    std::function<void(int k, int blocco)> OnDominio;
    // The section of entry k for the picture; empty: no picture.
    std::function<quarnet::TSezioneNew(int k)> SezioneDi;
    // What the picture of entry k does not draw, said in its caption after
    // the bars (empty: nothing to add).
    std::function<std::string(int k)> NotaSezioneDi;
    // A composite column's section picture (in place of SezioneDi).
    std::function<checks::TDisegnoComposta()> DisegnoCompostaDi;
    // "Verifica": checks the element again and refreshes the window; set by
    // the dispatcher for the families that can (the button is hidden
    // otherwise).
    std::function<void()> OnVerifica;
    // "Sezioni": opens the check-section viewer on the section of the
    // chosen tab (1..3); set by the dispatcher for the families that have
    // it (the button is hidden otherwise).
    std::function<void(int numSez)> OnSezioniVerifica;
    // "Modulo Xlam": opens the cross-laminated panel module on the element
    // shown; set by the dispatcher for timber walls and plates (the button
    // is hidden otherwise).
    std::function<void()> OnModuloXlam;
    // Bar editing (columns): shows the editor with the bars of the record;
    // every edit calls OnFerriModificati, which returns "" when the bars
    // are taken (the picture is redrawn) or the Italian reason they are
    // not (shown in the message strip). "Verifica" then checks the edited
    // bars. Without a call to ImpostaFerri the editor stays hidden.
    void ImpostaFerri(const checks::TArmaturaPilastro& a);
    void NascondiFerri();
    std::function<std::string(const checks::TArmaturaPilastro&)> OnFerriModificati;
    TEditorFerriColonna* EditorFerri = nullptr;
    // Bar editing of a composite column (answer as OnFerriModificati);
    // without a call to ImpostaFerriComposta the editor stays hidden.
    void ImpostaFerriComposta(const checks::TFerriColonnaComposta& f);
    std::function<std::string(const checks::TFerriColonnaComposta&)> OnFerriCompostaModificati;
    TEditorFerriComposta* EditorFerriComposta = nullptr;
    // Bar editing of a span, section by section: FerriCampataDi gives the
    // bars of entry k (nothing: that section cannot be edited), and every
    // edit calls OnFerriCampataModificati (answer as OnFerriModificati).
    std::function<std::optional<checks::TFerriFacceSezione>(int k)> FerriCampataDi;
    std::function<std::string(int k, const checks::TFerriFacceSezione&)> OnFerriCampataModificati;
    TEditorFerriCampata* EditorFerriCampata = nullptr;
    // Tie editing of a span or a column: the editor starts from the ties
    // of the record; every edit calls OnStaffeModificate (answer as
    // OnFerriModificati); "Verifica" then checks the edited ties. Without a
    // call to ImpostaStaffe the editor stays hidden.
    void ImpostaStaffe(const checks::TStaffeElementoCA& s, bool colonna, bool bracci);
    std::function<std::string(const checks::TStaffeElementoCA&)> OnStaffeModificate;
    TEditorStaffe* EditorStaffe = nullptr;

    QTreeWidget* NextInspector1 = nullptr;
    // The panel of the picture and its editors beside the rows: it scrolls,
    // and gives way to the rows down to this width (px) when docked.
    static constexpr int MinimoPannello = 90;
    // Docked, the values keep at least this width beside whole captions
    // (a longer value goes on several lines).
    static constexpr int MinimoValoriAgganciata = 90;
    class QScrollArea* PannelloDisegno() const { return pannello_; }
    // Docked: the rows as wide as their captions and values need, the panel
    // the rest (its whole width where there is room); alone, nothing.
    void DividiRighePannello();
    // The width the rows' captions and values need, as last fitted (px).
    int LarghezzaRighe() const { return larghezzaRighe_; }
    QFrame* PanelErrore = nullptr;
    QLabel* LabelErrore = nullptr;
    QTabBar* TabSet1 = nullptr;
    TDisegnoSezioneCA* Disegno = nullptr;
    QPushButton* BtNascondi = nullptr;
    QPushButton* Bt_Verifica = nullptr;
    QPushButton* BtSezioni = nullptr;
    QPushButton* BtModuloXlam = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void AggiornaDisegno();
    // Column of the captions fitted to them, leaving the values their whole
    // width beside them (captions too long for the rest are cut short).
    void AdattaColonnaVoci();
    void CaricaFerriCampata();
    // The edit of either editor taken or refused: the message strip and
    // the "Verifica" button say so.
    void EsitoModificaFerri(const std::string& errore, bool modificata);
    // Where the section tabs stand: over their picture beside the rows, or,
    // for an element whose tabs have no picture, over the rows themselves
    // (the pane beside them would stand empty).
    void PosizionaSchede(bool conDisegno);
    QWidget* destra_ = nullptr;
    // The picture and its editors, scrolling in the width the rows leave.
    class QScrollArea* pannello_ = nullptr;
    class QSplitter* split_ = nullptr;
    int larghezzaRighe_ = 0; // the rows' captions and values, px
    checks::TRisultatiElemento righe_;
    std::vector<QTreeWidgetItem*> voci_;
    bool modificateCampata_ = false; // a section of the span was edited since the last fill
};
