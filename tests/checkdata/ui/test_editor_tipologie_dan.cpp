// The national-annex type window, offscreen: the default type shown, edits
// given back, the places it does not offer, the default restored and the
// factors it refuses.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>

#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/ui/UEditorTipologieDANDialog.h"

using namespace checkdata;

namespace {
QDoubleSpinBox* Fattore(TEditorTipologieDANDialog& f, int g, int v)
{
    return f.findChild<QDoubleSpinBox*>(QString("Fattore_%1_%2").arg(g).arg(v));
}
} // namespace

TEST(EditorTipologieDAN, TipoPredefinitoEModifiche)
{
    TEditorTipologieDANDialog f;
    EXPECT_EQ(f.windowTitle(), "Parametri nazionali (DAN)");
    // The window opens on the program's default type, given back unchanged.
    EXPECT_EQ(TEditorTipologieDANDialog::getTipoDefault(), getTipoDefault());
    EXPECT_EQ(f.Dati(), getTipoDefault());
    EXPECT_DOUBLE_EQ(Fattore(f, 2, 3)->value(), 1.4);

    Fattore(f, 2, 3)->setValue(1.5);
    f.findChild<QCheckBox*>("SoloApproccio2")->setChecked(true);
    auto d = f.Dati();
    EXPECT_FLOAT_EQ(d.Gruppi[1][2], 1.5f);
    EXPECT_TRUE(d.SoloApproccio2);

    // Groups of two factors: the other two places are the record's own.
    TDatiDAN r = getTipoDefault();
    r.Gruppi[3][2] = 7.25f;
    r.Gruppi[3][3] = 0.5f;
    f.Imposta(r);
    EXPECT_FALSE(Fattore(f, 4, 3)->isEnabled());
    EXPECT_TRUE(Fattore(f, 4, 2)->isEnabled());
    EXPECT_TRUE(Fattore(f, 6, 4)->isEnabled());
    EXPECT_EQ(f.Dati(), r);

    // The defaults come back, the places not offered stay as they were.
    Fattore(f, 7, 1)->setValue(2.0);
    f.findChild<QPushButton*>("ValoriPredefiniti")->click();
    d = f.Dati();
    EXPECT_FLOAT_EQ(d.Gruppi[6][0], 1.7f);
    EXPECT_FLOAT_EQ(d.Gruppi[3][2], 7.25f);
    EXPECT_FLOAT_EQ(d.Gruppi[3][3], 0.5f);
}

TEST(EditorTipologieDAN, FattoriSottoUnoRifiutati)
{
    TEditorTipologieDANDialog f;
    // A stored value below 1 is shown as it is, not changed unseen...
    TDatiDAN r = getTipoDefault();
    r.Gruppi[7][1] = 0.9f;
    f.Imposta(r);
    EXPECT_FLOAT_EQ(f.Dati().Gruppi[7][1], 0.9f);
    // ...and OK refuses it with a message, leaving the window open.
    f.show();
    f.accept();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Messaggio(), "Il coefficiente \"Laterale in compressione\" del gruppo \"Pali R3\" deve essere almeno 1.00.");
    Fattore(f, 8, 2)->setValue(1.15);
    f.accept();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(f.Messaggio().isEmpty());
    EXPECT_FLOAT_EQ(f.Dati().Gruppi[7][1], 1.15f);
}
