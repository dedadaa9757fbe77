#pragma once
// TFrameCopiaProprieta: the frame of "Copia proprietà" for nodes and
// members. One check box per kind of property the copy carries (a node's
// loads are its forces and moments of every condition, its restraints come
// with their settlements and the foundation flag; a member's releases come
// with their degrees of fixity or stiffnesses); the ticks live in the editor
// state, so they stay while the window is open.
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;

namespace modeleditor {

class TStatoMod3D;

class TFrameCopiaProprieta : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCopiaProprieta(QWidget* parent = nullptr);
    // Shows the ticks of the state's kind (nodes or members).
    void Inizializza(TStatoMod3D& s);

    QGroupBox* GroupBox1 = nullptr;
    std::array<QCheckBox*, 4> CBCampi{};

private:
    bool* Campo(int i) const;
    TStatoMod3D* s_ = nullptr;
    bool nodi_ = true;
};

} // namespace modeleditor
