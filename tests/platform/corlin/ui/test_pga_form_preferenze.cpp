// The window of the assessment preferences: it shows the values it is given,
// returns the changed ones when confirmed, and stays open on values out of
// range.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QTabWidget>
#include <QTimer>

#include "platform/corlin/ui/Pga_FormPreferenze.h"

using namespace corlin;

namespace {

QCheckBox* SpuntaPrefPGA(QWidget& w, const QString& testo)
{
    for (auto* b : w.findChildren<QCheckBox*>())
        if (b->text() == testo)
            return b;
    return nullptr;
}

QDoubleSpinBox* CampoPrefPGA(QWidget& w, const QString& etichetta)
{
    for (auto* f : w.findChildren<QFormLayout*>())
        for (int r = 0; r < f->rowCount(); ++r) {
            auto* l = f->itemAt(r, QFormLayout::LabelRole);
            auto* c = f->itemAt(r, QFormLayout::FieldRole);
            if (l && c && l->widget() && qobject_cast<QLabel*>(l->widget()) &&
                static_cast<QLabel*>(l->widget())->text() == etichetta)
                return qobject_cast<QDoubleSpinBox*>(c->widget());
        }
    return nullptr;
}

} // namespace

TEST(FormPreferenzePGA, ConfermaERifiuto)
{
    TPGA_PreferenzeCalcolo p;
    p.VerificaSLOPGA = 1;
    TFormPreferenzePGAQt f(p, 1, vantor::TNormativa::DM2018, 1, false);
    auto* slo = SpuntaPrefPGA(f, "Verifica degli spostamenti allo SLO");
    auto* slc = SpuntaPrefPGA(f, "Verifiche allo SLC");
    ASSERT_TRUE(slo && slc);
    EXPECT_TRUE(slo->isChecked());
    EXPECT_FALSE(slc->isChecked());
    // The pushover page only for a pushover analysis.
    EXPECT_FALSE(f.Schede()->isTabEnabled(f.Schede()->count() - 1));

    slc->setChecked(true);
    auto* qF = CampoPrefPGA(f, "Fattore di comportamento elementi fragili");
    ASSERT_TRUE(qF);
    qF->setValue(4); // above the ductile members' 3
    // The message box that refuses the values is closed as a user would.
    QTimer::singleShot(0, [] {
        if (QWidget* m = QApplication::activeModalWidget())
            m->close();
    });
    f.accept();
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Valori().VerificaSLCPGA, 0);

    qF->setValue(1.25);
    f.accept();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Valori().VerificaSLCPGA, 1);
    EXPECT_EQ(f.Valori().VerificaSLOPGA, 1);
    EXPECT_FLOAT_EQ(f.Valori().FattoreStrutturaFragili, 1.25f);
}
