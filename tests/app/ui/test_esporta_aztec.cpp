// "Opzioni di esportazione" of the base-reaction export: the two heights
// come back on "OK"; Zmin above Zmax (to three decimals) is refused with
// its message and the window stays open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "app/ui/export/Form_Esporta_Aztec.h"
#include "platform/vantor/Dialoghi.h"

TEST(FormEsportaAztec, QuoteAccettateORifiutate)
{
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dlg = d.get();
    auto prima = vantor::InstallaDialoghi(std::move(d));
    const struct {
        double zmin, zmax;
        bool accettato;
    } casi[] = {{0, 0, true}, {0, 10, true}, {-50, -20, true}, {10.0004, 10, true}, {10.001, 10, false}, {20, 10, false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(k.zmin) + " / " + std::to_string(k.zmax));
        dlg->mostrati.clear();
        TFormEsportaAztec f;
        EXPECT_EQ(f.windowTitle(), "Opzioni di esportazione");
        EXPECT_EQ(f.EditExZmin->minimum(), -100000);
        f.EditExZmin->setValue(k.zmin);
        f.EditExZmax->setValue(k.zmax);
        bool apertaDopoOK = false;
        QTimer::singleShot(0, &f, [&] {
            if (const char* cattura = std::getenv("MOVRA_CATTURA"))
                f.grab().save(QString::fromLocal8Bit(cattura) + ".aztec.png");
            f.ButtonOK->click();
            apertaDopoOK = f.isVisible();
            if (apertaDopoOK)
                f.ButtonAnnulla->click();
        });
        double zmin = -1, zmax = -1;
        const int r = f.ShowModal(zmin, zmax);
        EXPECT_EQ(r == QDialog::Accepted, k.accettato);
        EXPECT_EQ(apertaDopoOK, !k.accettato);
        EXPECT_EQ(dlg->HaMostrato("Zmin maggiore di Zmax."), !k.accettato);
        if (k.accettato) {
            EXPECT_NEAR(zmin, k.zmin, 5e-4); // the field keeps three decimals
            EXPECT_NEAR(zmax, k.zmax, 5e-4);
        } else {
            EXPECT_EQ(zmin, -1);
        }
    }
    vantor::InstallaDialoghi(std::move(prima));
}
