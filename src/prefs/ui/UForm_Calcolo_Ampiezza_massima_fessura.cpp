#include "prefs/ui/UForm_Calcolo_Ampiezza_massima_fessura.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TForm_Calcolo_Ampiezza_massima_fessura::TForm_Calcolo_Ampiezza_massima_fessura(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Calcolo_Ampiezza_massima_fessura"));
    setWindowTitle(QString::fromUtf8(m_.Caption.c_str()));
    setWindowFlag(Qt::Tool);
    resize(298, 265);
    auto* v = new QVBoxLayout(this);
    auto gruppo = [&](const char* titolo, std::initializer_list<const char*> voci, QButtonGroup*& bg) {
        auto* g = new QGroupBox(QString::fromUtf8(titolo), this);
        auto* l = new QVBoxLayout(g);
        bg = new QButtonGroup(g);
        int i = 0;
        for (const char* s : voci) {
            auto* r = new QRadioButton(QString::fromUtf8(s), g);
            bg->addButton(r, i++);
            l->addWidget(r);
        }
        bg->button(0)->setChecked(true);
        v->addWidget(g);
        return g;
    };
    gruppo("Condizioni Ambientali", {"Ordinarie", "Aggressive", "Molto aggressive"}, RadioGroup1);
    GruppoArmature = gruppo("Armature", {"Sensibili", "Poco sensibili"}, RadioGroup2);
    auto* h = new QHBoxLayout;
    auto* calcola = new QPushButton(QStringLiteral("Calcola"), this);
    calcola->setObjectName(QStringLiteral("Button1"));
    calcola->setDefault(true);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Button2"));
    h->addStretch();
    h->addWidget(calcola);
    h->addWidget(annulla);
    v->addLayout(h);
    connect(calcola, &QPushButton::clicked, this, [this] {
        Button1Click();
        accept();
    });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_Calcolo_Ampiezza_massima_fessura::Prepara(vantor::TNormativa norm, int tipoCalcolo, int combinazione)
{
    m_.Prepara(norm, tipoCalcolo, combinazione);
    setWindowTitle(QString::fromUtf8(m_.Caption.c_str()));
    GruppoArmature->setVisible(m_.ArmatureVisibile);
    RadioGroup1->button(m_.Ambiente)->setChecked(true);
    RadioGroup2->button(m_.Armature)->setChecked(true);
}

int TForm_Calcolo_Ampiezza_massima_fessura::ShowModal(vantor::TNormativa norm, int tipoCalcolo, int combinazione)
{
    Prepara(norm, tipoCalcolo, combinazione);
    return exec();
}

void TForm_Calcolo_Ampiezza_massima_fessura::Button1Click()
{
    m_.Ambiente = RadioGroup1->checkedId();
    m_.Armature = RadioGroup2->checkedId();
    m_.Calcola();
}
