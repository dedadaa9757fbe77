#pragma once
// The load and support frames of the 3D editor in one panel, a page per
// frame: nodal forces ("Forze nodali"), springs and nodal masses, external
// restraints and settlements ("Vincoli e cedimenti"), internal releases
// ("Vincoli interni"), pretension, distributed member loads and the
// distributed loads of two-dimensional elements. The fields
// are the editor state's TValoriFrameCarichi, which the picks and windows
// assign; "&Applica" gives them to the selected elements (one undo step,
// AssegnaValoriFinestra), a refusal shows the model's message.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "modeleditor/ModTel3D_DefTipi.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

namespace modeleditor {

class TStatoMod3D;

class TFrameCarichi : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCarichi(QWidget* parent = nullptr);
    // Shows the page of frame `nome` ("FrameForzNod", "FrameMolle",
    // "FrameVincEst", "FrameVincInt", "FramePretens", "FrameCarVert",
    // "FrameCarPiastre", "FramePuntoControllo") on
    // the state's values; false for another name.
    bool Visualizza(TStatoMod3D& s, const std::string& nome);
    // The widgets into the state's values.
    void LeggiValori();
    bool Button1Click();

    QStackedWidget* Pagine = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox *CBCondizione = nullptr;
    std::array<QDoubleSpinBox*, 3> EditForze{};
    std::array<QDoubleSpinBox*, 6> EditMolle{};
    QDoubleSpinBox* EditMassa = nullptr;
    std::array<QCheckBox*, 6> CBVincoli{};
    // "Nodo di fondazione", a node's only.
    QCheckBox* CB_NodoFond = nullptr;
    // The settlements of the condition chosen in the combo (conditions of
    // the settlement kind).
    std::array<QDoubleSpinBox*, 6> EditCedimenti{};
    // In place of the settlements while the model has no settlement
    // condition.
    QLabel* LabelSenzaCedimenti = nullptr;
    // Opens the model's load conditions (shown with the hint above, when
    // the program hands the editor that form).
    QPushButton* BitBtn2 = nullptr;
    std::array<QCheckBox*, 6> CBSvincoliIni{}, CBSvincoliFin{};
    // Internal releases: each released degree's partial connection, a
    // degree of fixity ("Grado", 0..1) or a stiffness ("Valore": daN/m,
    // daN*m/rad); 0 a full release.
    QButtonGroup* RGTipo = nullptr;
    QRadioButton *RGTipoGrado = nullptr, *RGTipoValore = nullptr;
    std::array<QDoubleSpinBox*, 6> EditSvincoliIni{}, EditSvincoliFin{};
    // The stiffnesses' units, shown with "Valore"; from 10^7 up a field
    // shows its value as mantissa and power of ten ("1.235e8").
    QLabel* LabelUnitaSvincoli = nullptr;
    QDoubleSpinBox* EditPretensione = nullptr;
    // Member loads at the initial and the final node (daN/m, the torque
    // daN*m/m), each in the order of `TCarDist`: Qx loc, Qx glob, Qy loc,
    // Qy glob, Qz loc, Qz glob, Qt; 0 and read-only in a deletion.
    std::array<QDoubleSpinBox*, 7> EditCaricoIni{}, EditCaricoFin{};
    // Their two groups; "Locali" is not offered in a plain masonry model.
    QGroupBox *GBGlobali = nullptr, *GBLocali = nullptr;
    // The element shown: "Nodo 12", "Asta 3 - 7", "Selezione Multipla";
    // a member's own weight under the permanent action.
    QLabel *Label1 = nullptr, *LabelPesoProprio = nullptr;
    // Area loads of two-dimensional elements (daN/m², the torque
    // daN*m/m²) in the order of `TCarDist`.
    std::array<QDoubleSpinBox*, 7> EditCaricoPiastra{};
    // Load from an area: the value (daN/m²) of the action chosen, and the
    // table of every action's value ("Calcolo carichi": column 0 the
    // action, column 1 its load, 0 leaves it out); the field edits the
    // chosen action's row. Every row with a load goes to the members.
    QDoubleSpinBox* EditCaricoArea = nullptr;
    QTableWidget* StringGridEx1 = nullptr;
    // Pushover control point: kind, real storey, node.
    QComboBox *CBTipo = nullptr, *CBPiano = nullptr, *CBNodo = nullptr;
    QLabel* StaticText1 = nullptr;
    // The element kinds a window takes in the multiple commands of the
    // restraint frame ("Nodi", "Pareti", "Platee") and of the load frame of
    // two-dimensional elements ("Pareti", "Platee", "Solai e balconi",
    // "Tamponamenti"; one kind at a time when loads are written). The
    // ticks of each frame are kept while the window is open.
    QLabel* LabelSceltaOggetti = nullptr;
    QListWidget* CheckListBoxSceltaOggetti = nullptr;
    TSetTipoElemMod3d GetOggettiInSelezione() const;
    QLabel* Messaggio = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

signals:
    void Applicato();
    // The kinds a window takes changed: the view redraws what can be picked.
    void OggettiCambiati();

private:
    QWidget *pagForze_ = nullptr, *pagMolle_ = nullptr, *pagMasse_ = nullptr, *pagVincEst_ = nullptr,
            *pagVincInt_ = nullptr, *pagPretens_ = nullptr, *pagCarVert_ = nullptr, *pagCarPiastre_ = nullptr,
            *pagPuntoControllo_ = nullptr;
    void AggiornaTipoControllo();
    // The kind of the release values shown ("Grado" or "Valore"): the
    // buttons, the fields' range and hints.
    void MostraTipoSvincoli(bool valore);
    void RGTipoClick(bool valore);
    // Whether the fields hold stiffnesses.
    bool oldVincIntPerValore = false;
    // The load fields read-only and 0 in a deletion, open otherwise.
    void AbilitaCampiCarico();
    void CambioCondizione();
    // The list's items and ticks for the frame shown; whether it is in use.
    void RiempiSceltaOggetti();
    // Settlements are the nodes': typed in only when the element at hand
    // is a node, or a window takes nodes alone, and the model has a
    // settlement condition.
    bool CedimentiAmmessi() const;
    // The element at hand is a node, or a window takes nodes alone.
    bool NodiAllaMano() const;
    QLabel* LabelCedimenti_ = nullptr;
    void SpuntaOggetto(int riga);
    std::vector<bool> spuntePiastre_{true, false, false, false}, spunteVincEst_{true, false, false};
    // The table's rows for the actions of the combo, with the values the
    // state's rows hold; the row of the chosen action (-1 none).
    void RiempiGrigliaArea(const std::vector<std::string>& voci);
    int RigaAreaCorrente() const;
    bool sincroArea_ = false;
    TStatoMod3D* s_ = nullptr;
    std::string nome_;
    bool caricando_ = false;
};

} // namespace modeleditor
