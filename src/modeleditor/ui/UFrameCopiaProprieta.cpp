/*
 * Four check boxes edit in place the state's flags for which node or member properties are copied.
 * Inizializza picks the set and loads the boxes; from then on each toggle writes straight through
 * Campo, with no apply step. The state is held by pointer, so it must outlive the panel's use.
 */
#include "modeleditor/ui/UFrameCopiaProprieta.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "modeleditor/UStatoMod3D.h"

namespace modeleditor {

TFrameCopiaProprieta::TFrameCopiaProprieta(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox("Proprietà da copiare");
    lay->addWidget(GroupBox1);
    auto* v = new QVBoxLayout(GroupBox1);
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox;
        c->setObjectName(QStringLiteral("CBCampo%1").arg(i + 1));
        v->addWidget(c);
        CBCampi[static_cast<std::size_t>(i)] = c;
        // The flag is looked up at each toggle, so one box serves both sets; before Inizializza
        // the toggle is dropped.
        connect(c, &QCheckBox::toggled, this, [this, i](bool on) {
            if (bool* b = Campo(i))
                *b = on;
        });
    }
    lay->addStretch(1);
}

bool* TFrameCopiaProprieta::Campo(int i) const
{
    if (!s_)
        return nullptr;
    auto& n = s_->CampiCopiaNodi;
    auto& a = s_->CampiCopiaAste;
    // Same order as the captions in Inizializza: index 1 is Molle for nodes, Carichi for members.
    const std::array<bool*, 4> nodi{&n.Forze, &n.Molle, &n.Vincoli, &n.Masse};
    const std::array<bool*, 4> aste{&a.Sezione, &a.Carichi, &a.Svincoli, &a.Pretensione};
    return (nodi_ ? nodi : aste)[static_cast<std::size_t>(i)];
}

void TFrameCopiaProprieta::Inizializza(TStatoMod3D& s)
{
    // Point at no state while the boxes are set, so setting them writes nothing.
    s_ = nullptr;
    // Read only here, so a later button change needs another call.
    nodi_ = !s.Giu(TBottoneMod3D::TB_Aste);
    static const std::array<const char*, 4> testiNodi{"Forze e momenti", "Molle", "Vincoli e cedimenti", "Masse"};
    static const std::array<const char*, 4> testiAste{"Sezione", "Carichi", "Svincoli", "Pretensione"};
    const auto& testi = nodi_ ? testiNodi : testiAste;
    s_ = &s;
    for (int i = 0; i < 4; ++i) {
        auto* c = CBCampi[static_cast<std::size_t>(i)];
        const bool valore = *Campo(i);
        // s_ is already set, so an unblocked setChecked could run the toggle handler.
        c->blockSignals(true);
        c->setText(QString::fromUtf8(testi[static_cast<std::size_t>(i)]));
        c->setChecked(valore);
        c->blockSignals(false);
    }
    show();
}

} // namespace modeleditor
