/*
 * Lets a criterion and one of its values be chosen and keeps both in the state's InfoFiltro.
 * Visualizza binds the state and shows its choice, CaricaValori rebuilds the value list from the
 * model, and the two combo handlers write the state and emit Cambiato. While caricando_ is set
 * those handlers return at once, so filling the combos signals nothing.
 */
#include "modeleditor/ui/UFrameFiltro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "modeleditor/UStatoMod3D.h"

namespace modeleditor {

TFrameFiltro::TFrameFiltro(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox("Evidenzia elementi");
    lay->addWidget(GroupBox1);
    auto* f = new QFormLayout(GroupBox1);
    CBCriterio = new QComboBox;
    CBCriterio->setObjectName("CBCriterio");
    CBCriterio->addItems({"Tipologia", "Materiale", "Piano", "Tipo di elemento"});
    f->addRow("Per", CBCriterio);
    CBValore = new QComboBox;
    CBValore->setObjectName("CBValore");
    f->addRow(CBValore);
    Legenda = new QLabel("<span style='color:#ff0000'>&#9632;</span> elementi scelti&nbsp;&nbsp;"
                         "<span style='color:#c8c8c8'>&#9632;</span> altri elementi");
    f->addRow(Legenda);
    connect(CBCriterio, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (caricando_ || !s_ || i < 0)
            return;
        // The index is cast straight to the enum, so the order of the criterion entries has to
        // follow TCriterioFiltro.
        s_->InfoFiltro.Criterio = static_cast<TCriterioFiltro>(i);
        // A value of the old criterion means nothing under the new one; with -1 matching no entry,
        // CaricaValori settles on the first.
        s_->InfoFiltro.Valore = -1;
        CaricaValori();
        emit Cambiato();
    });
    connect(CBValore, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (caricando_ || !s_ || i < 0)
            return;
        s_->InfoFiltro.Valore = CBValore->itemData(i).toInt();
        emit Cambiato();
    });
}

void TFrameFiltro::Visualizza(TStatoMod3D& s)
{
    s_ = &s;
    caricando_ = true;
    CBCriterio->setCurrentIndex(static_cast<int>(s.InfoFiltro.Criterio));
    caricando_ = false;
    CaricaValori();
    show();
}

void TFrameFiltro::CaricaValori()
{
    if (!s_ || !s_->inpF)
        return;
    caricando_ = true;
    CBValore->clear();
    int scelta = 0;
    for (const auto& [v, nome] : VociFiltro(*s_->inpF, s_->InfoFiltro.Criterio)) {
        // Tested before addItem, when count() is still the index the coming entry will get.
        if (v == s_->InfoFiltro.Valore)
            scelta = CBValore->count();
        CBValore->addItem(QString::fromStdString(nome), v);
    }
    // A value the model no longer offers: the first it does.
    if (CBValore->count() > 0) {
        CBValore->setCurrentIndex(scelta);
        s_->InfoFiltro.Valore = CBValore->itemData(scelta).toInt();
    }
    caricando_ = false;
}

} // namespace modeleditor
