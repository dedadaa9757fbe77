#include "drawings/ui/UFormCarpenteriePreferenze.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace drawings {

namespace {

QButtonGroup* Gruppo(QWidget* parent, QVBoxLayout* l, const QString& titolo, const QStringList& voci)
{
    auto* box = new QGroupBox(titolo, parent);
    auto* v = new QVBoxLayout(box);
    auto* g = new QButtonGroup(box);
    for (int i = 0; i < voci.size(); ++i) {
        auto* r = new QRadioButton(voci[i], box);
        g->addButton(r, i);
        v->addWidget(r);
    }
    g->button(0)->setChecked(true);
    l->addWidget(box);
    return g;
}

} // namespace

TFormCarpent_Preferenze::TFormCarpent_Preferenze(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Preferenze"));
    auto* root = new QVBoxLayout(this);
    auto* scala = new QHBoxLayout;
    scala->addWidget(new QLabel(QStringLiteral("Ottimizzazione testo per la scala di stampa"), this));
    CBScala = new QComboBox(this);
    CBScala->addItems({QStringLiteral("1:20"), QStringLiteral("1:50"), QStringLiteral("1:100")});
    CBScala->setCurrentIndex(1);
    scala->addWidget(CBScala);
    root->addLayout(scala);

    auto* colonne = new QHBoxLayout;
    auto* imp = new QGroupBox(QStringLiteral("Importazione elementi"), this);
    auto* gi = new QGridLayout(imp);
    const auto cb = [&](const char* testo, int r, int c) {
        auto* b = new QCheckBox(QString::fromUtf8(testo), imp);
        gi->addWidget(b, r, c);
        return b;
    };
    gi->addWidget(new QLabel(QStringLiteral("Balconi"), imp), 0, 0);
    CB_Balconi_Schemi = cb("Schemi", 1, 0);
    CB_Balconi_Schema_Piu_Sollecitato = cb("Solo il più sollecitato", 2, 0);
    CB_Balconi_Pignatte = cb("Pignatte", 3, 0);
    CB_Balconi_Blocco = cb("Genera come blocco", 4, 0);
    CB_Balconi_SoloFerri = cb("Solo ferri nel pannello", 5, 0);
    CB_Balconi_Simbolo = cb("Simbolo", 6, 0);
    gi->addWidget(new QLabel(QStringLiteral("Solai"), imp), 0, 1);
    CB_Solai_Schemi = cb("Schemi", 1, 1);
    CB_Solai_Pignatte = cb("Pignatte", 2, 1);
    CB_Solai_Blocco = cb("Genera come blocco", 3, 1);
    CB_Solai_SoloFerri = cb("Solo ferri nella maglia", 4, 1);
    CB_Solai_Simbolo = cb("Simbolo", 5, 1);
    gi->addWidget(new QLabel(QStringLiteral("Varie"), imp), 0, 2);
    CB_Sezioni = cb("Sezioni usate", 1, 2);
    LabelPlatee = new QLabel(QStringLiteral("Platee"), imp);
    gi->addWidget(LabelPlatee, 2, 2);
    CheckBox1 = cb("Schemi", 3, 2);
    CheckBox2 = cb("Ferri nella maglia", 4, 2);
    gi->addWidget(new QLabel(QStringLiteral("Pali"), imp), 0, 3);
    CheckBox3 = cb("Schema", 1, 3);
    CheckBox4 = cb("Collega quote", 2, 3);
    CheckBox5 = cb("Tabella coordinate", 3, 3);
    // The boxes from the top, the room left below them.
    gi->setRowStretch(7, 1);
    for (QLabel* l : imp->findChildren<QLabel*>())
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
    colonne->addWidget(imp);

    auto* destra = new QVBoxLayout;
    auto* travi = new QGroupBox(QStringLiteral("Travi"), this);
    auto* vt = new QVBoxLayout(travi);
    CB_Trave_Numero = new QCheckBox(QStringLiteral("Numero"), travi);
    CB_Trave_Luce = new QCheckBox(QStringLiteral("Visualizza Luce"), travi);
    CB_Trave_Forma = new QCheckBox(QStringLiteral("Codice forma tipologia"), travi);
    vt->addWidget(CB_Trave_Numero);
    vt->addWidget(CB_Trave_Luce);
    vt->addWidget(CB_Trave_Forma);
    RG_Travi_Tipologie = Gruppo(travi, vt, QStringLiteral("Tipologia"), {QStringLiteral("Numero"), QStringLiteral("Dimensioni")});
    destra->addWidget(travi);
    auto* pil = new QGroupBox(QStringLiteral("Pilastri"), this);
    auto* vp = new QVBoxLayout(pil);
    RG_Pilastri_Tipologie = Gruppo(pil, vp, QStringLiteral("Tipologia"), {QStringLiteral("Numero"), QStringLiteral("Dimensioni")});
    destra->addWidget(pil);
    auto* ff = new QGroupBox(QStringLiteral("Fili fissi"), this);
    auto* vf = new QVBoxLayout(ff);
    RadioGroup2 = Gruppo(ff, vf, QStringLiteral("Quotatura"),
                         {QStringLiteral("Con almeno un elemento"), QStringLiteral("Travi perimentrali")});
    destra->addWidget(ff);
    auto* bal = new QGroupBox(QStringLiteral("Balconi"), this);
    auto* vb = new QVBoxLayout(bal);
    RadioGroup1 = Gruppo(bal, vb, QStringLiteral("Tipo Aggancio"), {QStringLiteral("Trave"), QStringLiteral("Solaio")});
    destra->addWidget(bal);
    colonne->addLayout(destra);
    root->addLayout(colonne);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setDefault(true);
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(Button1);
    root->addLayout(basso);
    connect(Button1, &QPushButton::clicked, this, [this] {
        ApplicaOk();
        accept();
    });
}

void TFormCarpent_Preferenze::Prepara(bool FlagVdraw, const carpenterie::TCarpentOpz& o, bool pga)
{
    CarpentOpz = o;
    CB_Solai_Blocco->setEnabled(!FlagVdraw);
    CB_Balconi_Blocco->setEnabled(!FlagVdraw);
    LabelPlatee->setEnabled(FlagVdraw);
    CheckBox1->setEnabled(FlagVdraw);
    CheckBox2->setEnabled(FlagVdraw);
    for (QCheckBox* b : {CB_Balconi_Pignatte, CB_Solai_Pignatte, CB_Balconi_SoloFerri, CB_Solai_SoloFerri})
        b->setEnabled(!pga);
    const auto& d = CarpentOpz.Opz;
    RG_Pilastri_Tipologie->button(d.Pil_Sez == 1 ? 1 : 0)->setChecked(true);
    RG_Travi_Tipologie->button(d.Tra_Sez == 1 ? 1 : 0)->setChecked(true);
    RadioGroup1->button(d.TipoAggancioBAlcone == 1 ? 1 : 0)->setChecked(true);
    RadioGroup2->button(d.TipoQuotePerimetro == 1 ? 1 : 0)->setChecked(true);
    CB_Trave_Numero->setChecked(d.Tra_Num);
    CB_Trave_Luce->setChecked(d.Tra_Luce);
    CB_Trave_Forma->setChecked(d.Tra_Forma);
    CB_Balconi_Schemi->setChecked(d.Bal_Sch);
    CB_Balconi_Schema_Piu_Sollecitato->setChecked(d.Bal_Sch_Max);
    // A greyed box shows unchecked (and is stored so).
    CB_Balconi_Pignatte->setChecked(d.Bal_Pig && CB_Balconi_Pignatte->isEnabled());
    CB_Solai_Pignatte->setChecked(d.Sol_Pig && CB_Solai_Pignatte->isEnabled());
    CB_Balconi_SoloFerri->setChecked(d.Bal_Soloferri && CB_Balconi_SoloFerri->isEnabled());
    CB_Solai_SoloFerri->setChecked(d.Sol_Soloferri && CB_Solai_SoloFerri->isEnabled());
    CB_Solai_Schemi->setChecked(d.Sol_Sch);
    CB_Sezioni->setChecked(d.Sez_Usate);
    CB_Solai_Blocco->setChecked(d.Genera_Solai_Blocco);
    CB_Balconi_Blocco->setChecked(d.Genera_Balconi_Blocco);
    CB_Balconi_Simbolo->setChecked(d.Bal_Simbolo);
    CB_Solai_Simbolo->setChecked(d.Sol_Simbolo);
    CheckBox1->setChecked(d.Pla_Sch);
    CheckBox2->setChecked(d.Pla_FerriInMaglia);
    CheckBox3->setChecked(d.Pali_Schema);
    CheckBox4->setChecked(d.Pali_Schema_LinRif);
    CheckBox5->setChecked(d.Pali_Schema_TabCoor);
}

void TFormCarpent_Preferenze::Raccogli()
{
    auto& d = CarpentOpz.Opz;
    d.Pil_Sez = static_cast<uint8_t>(RG_Pilastri_Tipologie->checkedId());
    d.Tra_Sez = static_cast<uint8_t>(RG_Travi_Tipologie->checkedId());
    d.TipoAggancioBAlcone = static_cast<uint8_t>(RadioGroup1->checkedId());
    d.TipoQuotePerimetro = static_cast<uint8_t>(RadioGroup2->checkedId());
    d.Tra_Num = CB_Trave_Numero->isChecked();
    d.Tra_Luce = CB_Trave_Luce->isChecked();
    d.Tra_Forma = CB_Trave_Forma->isChecked();
    d.Bal_Sch = CB_Balconi_Schemi->isChecked();
    d.Bal_Sch_Max = CB_Balconi_Schema_Piu_Sollecitato->isChecked();
    d.Bal_Pig = CB_Balconi_Pignatte->isChecked();
    d.Sol_Sch = CB_Solai_Schemi->isChecked();
    d.Sol_Pig = CB_Solai_Pignatte->isChecked();
    d.Sez_Usate = CB_Sezioni->isChecked();
    d.Genera_Solai_Blocco = CB_Solai_Blocco->isChecked();
    d.Genera_Balconi_Blocco = CB_Balconi_Blocco->isChecked();
    d.Bal_Soloferri = CB_Balconi_SoloFerri->isChecked();
    d.Bal_Simbolo = CB_Balconi_Simbolo->isChecked();
    d.Sol_Soloferri = CB_Solai_SoloFerri->isChecked();
    d.Sol_Simbolo = CB_Solai_Simbolo->isChecked();
    d.Pla_Sch = CheckBox1->isChecked();
    d.Pla_FerriInMaglia = CheckBox2->isChecked();
    d.Pali_Schema = CheckBox3->isChecked();
    d.Pali_Schema_LinRif = CheckBox4->isChecked();
    d.Pali_Schema_TabCoor = CheckBox5->isChecked();
}

void TFormCarpent_Preferenze::ApplicaOk() { Scala.Imposta(CBScala->currentText().toStdString()); }

void TFormCarpent_Preferenze::done(int r)
{
    // However the window closes, the options take the controls' values.
    Raccogli();
    QDialog::done(r);
}

int TFormCarpent_Preferenze::ShowModal(bool FlagVdraw, carpenterie::TCarpentOpz& o, carpenterie::TScalaStampa& scala,
                                       bool pga)
{
    Prepara(FlagVdraw, o, pga);
    Scala = scala;
    CBScala->setCurrentText(QString::fromStdString(scala.ScalaDiStampa));
    const int r = exec();
    o = CarpentOpz;
    scala = Scala;
    return r;
}

} // namespace drawings
