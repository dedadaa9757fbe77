#pragma once
// "FoSollecitazioni": the colour map of one internal force of the panel,
// for a load condition or a combination, over the mesh, with its colour
// scale; a node picked on the map, or given by its identifier, opens its
// section stress diagram ("Sforzi Interni"). A viewer: "OK" closes it
// without the OK result and nothing it shows goes back to the panel.
#include <QDialog>
#include <QWidget>
#include <functional>

#include "platform/ui/InputGrQt.h"
#include "modules/xelpa/Xelpa_MappaSollecitazioni.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace xelpa {

// The map on a black background on the 2D drawing control, fitted to the
// widget 8 pixels within its edges (y up), the mesh white, the pick reach's
// node pink; a click on a node reports it.
class TVistaMappa : public vantor::TInputGrQt {
    Q_OBJECT
public:
    explicit TVistaMappa(QWidget* parent = nullptr);
    void Imposta(const checkdata::TMeshXlam* mesh, const TMappaSollecitazioni* mappa, const TScalaColoriMappa* scala);
    bool Mesh = true, Griglia = true, Assi = true;
    // The node under the cursor (-1 none) and what a click on one does.
    int NodoEvidenziato = -1;
    std::function<void(int)> NodoCliccato;
    // The drawing point of a widget point (the inverse of the painting).
    vantor::TPointS PuntoDisegno(QPointF p) const;
    QPointF PuntoVista(double x, double y) const;
    double Tolleranza() const { return toll_; }
    QSize sizeHint() const override { return {800, 560}; }

private:
    void Disegna(vantor::TInputGr& g);
    const checkdata::TMeshXlam* mesh_ = nullptr;
    const TMappaSollecitazioni* mappa_ = nullptr;
    const TScalaColoriMappa* scala_ = nullptr;
    std::array<double, 4> est_{0, 0, 1, 1};
    double toll_ = 0;
};

// The gradient of the ten bands and the eleven values under it.
class TScalaColori : public QWidget {
    Q_OBJECT
public:
    explicit TScalaColori(QWidget* parent = nullptr);
    void Imposta(const TScalaColoriMappa& s);
    QSize sizeHint() const override { return {600, 46}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TScalaColoriMappa s_;
};

class TFoSollecitazioni : public QDialog {
    Q_OBJECT
public:
    explicit TFoSollecitazioni(QWidget* parent = nullptr);
    // Copies the panel input and the layup, fills the cases, builds the map
    // and runs the window.
    int showmodal(const checkdata::TXelpa_Verifiche_Input& in, const TXelpa_Laminato& laminato);
    // The same without running it.
    void Carica(const checkdata::TXelpa_Verifiche_Input& in, const TXelpa_Laminato& laminato);

    // The list of cases for the kind chosen, then the map.
    void CaricaElencoCasi();
    // The map, its extremes and its scale for the choices made, redrawn.
    void CalcolaMappa();
    // "Sforzi Interni" of node n (position in the mesh's node list) for the
    // case chosen; the identifier typed opens every node that has it.
    void VisualizzaFosforziInterni(int n);
    void ApriNodoDaId();
    TTipoCasoMappa TipoCaso() const;

    // How the stress diagram is shown: modally by default; tests look at it.
    static std::function<void(QDialog&)> EseguiDiagramma;

    const TMappaSollecitazioni& Mappa() const { return mappa_; }
    const TScalaColoriMappa& Scala() const { return scala_; }
    const checkdata::TXelpa_Verifiche_Input& Input() const { return in_; }

    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;
    QCheckBox *CkBx_Sezioni = nullptr, *CkBx_VUCSLocal = nullptr, *CheckBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;
    TVistaMappa* InputGr = nullptr;
    TScalaColori* Image1 = nullptr;

private:
    void ImpostaTesti();
    checkdata::TXelpa_Verifiche_Input in_;
    TXelpa_Laminato laminato_;
    TMappaSollecitazioni mappa_;
    TScalaColoriMappa scala_;
};

} // namespace xelpa
