// The plinth-spring options dialog: what it shows, what it writes back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTimer>

#include "femprep/ui/UFormStratiPerPlinti.h"

using namespace femprep;

namespace {

// Both arrays are filled from index 1, as the dialog's column numbers are. Only S1 is given
// layers, so its row has a layer list to show.
vantor2::TDatiStrati Colonne()
{
    vantor2::TDatiStrati d;
    d.NumColonne = 2;
    d.Colonne[1].Nome = "S1";
    d.Colonne[1].NumStrati = 2;
    d.Colonne[1].Strati[1].Nome = "Limo";
    d.Colonne[1].Strati[2].Nome = "Ghiaia";
    d.Colonne[2].Nome = "S2";
    return d;
}

} // namespace

TEST(FormStratiPlinti, MostraLeSceltEDisabilitaKhPerChiarugi)
{
    TFormStratiPerPlinti f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Opzioni calcolo molle"));
    f.Imposta(Colonne(), {2, true, true, 40, 1});
    auto* lista = f.findChild<QListWidget*>();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->count(), 2);
    // Columns count from 1 and list rows from 0, so the chosen column 2 is row 1.
    EXPECT_EQ(lista->currentRow(), 1);
    EXPECT_EQ(lista->item(0)->toolTip(), QStringLiteral("Limo - Ghiaia"));
    const auto caselle = f.findChildren<QCheckBox*>();
    // An ASSERT, because the lines below index the list. They also rely on the kh box being the
    // first check box found.
    ASSERT_EQ(caselle.size(), 2);
    EXPECT_FALSE(caselle[0]->isEnabled()); // Chiarugi & Maia: kh variable does not apply
    EXPECT_TRUE(caselle[0]->isChecked());  // but its state is still returned
    auto* metodo = f.findChild<QComboBox*>();
    // Changing the index is enough to enable the box again: the dialog must react to the combo
    // itself, with no further call from here.
    metodo->setCurrentIndex(0);
    EXPECT_TRUE(caselle[0]->isEnabled());
    const auto s = f.Scelte();
    EXPECT_EQ(s.NumCol, 2);
    EXPECT_TRUE(s.KH_TerrVariab);
    EXPECT_FLOAT_EQ(s.PassoMesh, 40);
    EXPECT_EQ(s.MetodoCalcolo, 0);
}

TEST(FormStratiPlinti, PassoFuoriCampoTieneApertaLaFinestra)
{
    TFormStratiPerPlinti f;
    f.Imposta(Colonne(), {1, false, false, 25, 0});
    auto* passo = f.findChild<QLineEdit*>();
    // 5 is under the lower limit of 10, so accept() must return without closing. The result then
    // stays at 0, its value before any closing, and the reason goes to the status bar.
    passo->setText(QStringLiteral("5"));
    f.accept();
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.findChild<QStatusBar*>()->currentMessage(),
              QStringLiteral("Passo mesh per pali: inserire un valore compreso tra 10 e 1000 [cm], oppure 0"));
    passo->setText(QStringLiteral("50"));
    f.accept();
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST(FormStratiPlinti, ShowModalRiscriveLeScelteSenzaSelezione)
{
    TFormStratiPerPlinti f;
    int col = 0; // no line selected
    bool kh = false, fisso = true;
    float passo = 30;
    uint8_t metodo = 1;
    // ShowModal blocks until the dialog closes, so the closing is queued beforehand and runs once
    // the dialog's event loop starts. Queued after the call, it would never be reached.
    QTimer::singleShot(0, &f, [&f] { f.accept(); });
    EXPECT_EQ(f.ShowModal(Colonne(), col, kh, fisso, passo, metodo), QDialog::Accepted);
    EXPECT_EQ(col, 0);
    EXPECT_TRUE(fisso);
    EXPECT_FLOAT_EQ(passo, 30);
    EXPECT_EQ(metodo, 1);
}
