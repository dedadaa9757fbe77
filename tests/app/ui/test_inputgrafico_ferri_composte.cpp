// The bars of a composite section type in the graphic-input window's
// section panel: the type's row shows them in the fields, the button sets
// them in the model and the table lists them after the outline; a refused
// value leaves the model as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <memory>

#include "app/ui/input/UFormInputGrafico.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

TEST(InputGraficoFerriComposte, BarreImpostateDalPannelloSezioni)
{
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dialoghi = d.get();
    auto precedente = vantor::InstallaDialoghi(std::move(d));
    auto form = std::make_unique<TFormInputGrafico>();
    auto& m = *form->InputMovra1;
    m.nuovoFile(false);
    vantor2::TSezione r;
    r.Forma = 'R';
    r.Nome = "R30x50";
    r.NumMateriale = r.NumMateriale2 = 1;
    r.D[1] = 30, r.D[2] = 50;
    m.AggiungiTipologia(r);
    vantor2::TSezione k = r;
    k.Forma = 'K';
    k.Nome = "HE 200 B";
    k.D[1] = k.D[2] = 40;
    k.FerriComposta = {4, 12, 5};
    m.AggiungiTipologia(k);
    form->Aggiorna();
    // The composite type's row fills the fields with its bars.
    form->TabellaSezioni->setCurrentCell(1, 0);
    EXPECT_EQ(form->SpinTipoComposta->value(), 2);
    EXPECT_EQ(form->SpinNumFerriComposta->value(), 4);
    EXPECT_EQ(form->SpinDiamFerriComposta->value(), 12);
    EXPECT_EQ(form->EditCopFerriComposta->text(), "5");
    form->SpinNumFerriComposta->setValue(8);
    form->SpinDiamFerriComposta->setValue(16);
    form->EditCopFerriComposta->setText("4");
    form->BtnFerriComposta->click();
    EXPECT_EQ(m.EditorTipologie.Tipologia(2).FerriComposta, (vantor2::TFerriSezioneComposta{8, 16, 4}));
    form->Aggiorna();
    EXPECT_EQ(form->TabellaSezioni->item(1, 3)->text(), QString::fromUtf8("40 x 40 - 8Ø16, c 4"));
    // The rectangle is not composite: refused, nothing changes.
    form->SpinTipoComposta->setValue(1);
    form->BtnFerriComposta->click();
    EXPECT_EQ(m.EditorTipologie.Tipologia(1).FerriComposta, vantor2::TFerriSezioneComposta{});
    EXPECT_EQ(m.EditorTipologie.Tipologia(2).FerriComposta.Numero, 8);
    ASSERT_FALSE(dialoghi->mostrati.empty());
    EXPECT_EQ(dialoghi->mostrati.back().testo, "La sezione 1 non è una sezione composta acciaio-calcestruzzo");
    // Bars left out of the resistance: the box sets the type's choice, the
    // table says so, the row reads it back.
    EXPECT_FALSE(form->CheckFerriCompostaNonConsiderate->isChecked());
    form->SpinTipoComposta->setValue(2);
    form->CheckFerriCompostaNonConsiderate->setChecked(true);
    form->BtnFerriComposta->click();
    EXPECT_EQ(m.EditorTipologie.Tipologia(2).FerriComposta, (vantor2::TFerriSezioneComposta{8, 16, 4, true}));
    form->Aggiorna();
    EXPECT_EQ(form->TabellaSezioni->item(1, 3)->text(), QString::fromUtf8("40 x 40 - 8Ø16, c 4 (non considerate)"));
    form->CheckFerriCompostaNonConsiderate->setChecked(false);
    form->TabellaSezioni->setCurrentCell(0, 0);
    form->TabellaSezioni->setCurrentCell(1, 0);
    EXPECT_TRUE(form->CheckFerriCompostaNonConsiderate->isChecked());
    form.reset();
    vantor::InstallaDialoghi(std::move(precedente));
}
