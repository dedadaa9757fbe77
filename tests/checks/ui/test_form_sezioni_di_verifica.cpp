// The check-section viewer on a span and a column of the framed example,
// checked: "Sezioni" of the result window opens it on the section of the
// chosen tab, its selector lists the record's sections, the text and the
// legend follow the selection; a section of seven diameters draws no
// legend; an element without sections shows why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/USezioniDiVerifica.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UFormVisualizzaSezioniDiVerifica.h"
#include "checks/ui/UMostraRisultati.h"

namespace {

// Built on the first call and kept until the program ends, so the costly calculation and checks
// run once; callers get a reference and must not take ownership. The order matters: the working
// files' name is set first, then the check elements are generated, and only then does the engine
// check them. The test later reads the records back through the same Base.
esempio_test::TEsempioCalcolato& EsempioSezioni()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = esempio_test::EsempioCondiviso("form_sezioni_di_verifica");
        checkdata::ImpostaNomeFileTmp(e->Base);
        checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
        checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        mv.Esegui(false);
    }
    return *e;
}

// Finds the viewer among the application's top-level windows, since the click that opens it
// returns nothing. Hidden viewers are skipped because a closed window may still exist as an
// object. Returns nullptr when none is on screen; the pointer is not the caller's to delete.
TFormVisualizzaSezioniDiVerifica* ViewerAperto()
{
    for (auto* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<TFormVisualizzaSezioniDiVerifica*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

} // namespace

TEST(FormSezioniDiVerifica, DallaFinestraDiTraveEPilastro)
{
    auto& e = EsempioSezioni();
    ASSERT_TRUE(e.Riuscito);
    using F = checks::TFamigliaVerifica;
    // Both families go through the same steps on their record 0.
    for (F f : {F::Campate, F::Colonne}) {
        SCOPED_TRACE(static_cast<int>(f));
        auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(f, 0, e.Base, e.Modello));
        ASSERT_NE(w, nullptr);
        // isHidden() tells whether the button itself was hidden, whatever the state of its window,
        // which isVisible() would mix in.
        ASSERT_FALSE(w->BtSezioni->isHidden());
        // Tabs count from 0 but SezionePreselezionata counts from 1, so tab 1 here goes with the
        // argument 2 below.
        w->TabSet1->setCurrentIndex(1);
        w->BtSezioni->click();
        // This line is reached only if the click returns with the viewer still open, so the viewer
        // must not block in a modal loop.
        auto* v = ViewerAperto();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->windowTitle(), "Visualizza Sezioni Di Verifica");
        // The expected sections are built again from the stored record, apart from the window, and
        // everything the viewer shows is compared with them.
        const auto s = f == F::Campate
                           ? checks::SezioniDiVerificaCampataCA(e.Modello, *checks::LeggiCampataRisultati(e.Base, 0))
                           : checks::SezioniDiVerificaColonnaCA(e.Modello, *checks::LeggiColonnaRisultati(e.Base, 0));
        ASSERT_EQ(v->ComboBox2->count(), static_cast<int>(s.Sezioni.size()));
        EXPECT_EQ(v->ComboBox2->currentIndex(), checks::SezionePreselezionata(s, 2));
        const int k = v->ComboBox2->currentIndex();
        const auto& z = s.Sezioni[static_cast<std::size_t>(k)];
        EXPECT_EQ(v->ComboBox2->currentText().toStdString(), z.Voce);
        EXPECT_TRUE(v->Memo1->toPlainText().startsWith(f == F::Campate ? "Trave\n   Nodo Iniz. " + QString::number(s.Ni)
                                                                       : "Pilastro\n   Nodo Iniz. " + QString::number(s.Ni)));
        ASSERT_FALSE(z.Risultati.empty());
        EXPECT_TRUE(v->Memo1->toPlainText().contains("Sezione di mezzeria"));
        EXPECT_EQ(v->LabelEsito->text(), z.Esito() == 0 ? "VERIFICATA" : "NON VERIFICATA");
        // Guards the access to Diametri[0] in the legend check that follows.
        ASSERT_FALSE(z.Diametri.empty());
        // The legend entry joins count and diameter: 4 bars of 16 would read "4Ø16".
        EXPECT_EQ(v->StaticText[0]->text(),
                  QString::number(z.Diametri[0].NumFer) + "Ø" + QString::number(z.Diametri[0].Diam));
        EXPECT_EQ(v->StaticText[0]->palette().color(QPalette::Window), QColor(0, 128, 0));
        // Another section: the text follows.
        const int altro = k == 0 ? v->ComboBox2->count() - 1 : 0;
        // The first section is chosen, or the last if the first was already selected. Changing the
        // index must refresh the text at once, as no events are processed before the comparison.
        v->ComboBox2->setCurrentIndex(altro);
        QStringList righe;
        for (const auto& t : s.Sezioni[static_cast<std::size_t>(altro)].Testo)
            righe << QString::fromStdString(t);
        // The whole text must match, lines joined by a newline with none added at the end.
        EXPECT_EQ(v->Memo1->toPlainText(), righe.join('\n'));
        v->Button1->click();
        QApplication::processEvents();
        // The viewer must be gone before the next family, or ViewerAperto() could return this one
        // again.
        EXPECT_EQ(ViewerAperto(), nullptr);
        w->hide();
    }
}

TEST(FormSezioniDiVerifica, SetteDiametriSenzaLegendaENessunaSezione)
{
    checks::TSezioniDiVerifica s;
    s.Tipo = "Pilastro";
    checks::TSezioneDiVerifica z;
    z.Voce = "Elem 1 Sez 1";
    quarnet::TPoligonoSezione p;
    // A 40 x 40 square centred on the origin.
    p.Vertici = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    z.Disegno.Poligoni.push_back(p);
    // One bar for each diameter, placed along y = 0 at x = d - 16, so from -8 to 8, inside the
    // square.
    for (uint8_t d : {8, 10, 12, 14, 16, 20, 24})
        z.Disegno.Ferri.push_back({static_cast<float>(d) - 16, 0, d, static_cast<float>(d)});
    // The diameter list is derived from the bars just drawn, so the two cannot disagree.
    z.Diametri = checks::ListaDiametriSezione(z.Disegno);
    z.Testo = {"Pilastro"};
    s.Sezioni.push_back(z);
    TFormVisualizzaSezioniDiVerifica v;
    v.Imposta(s, 0);
    for (auto* l : v.StaticText)
        EXPECT_TRUE(l->text().isEmpty());
    // Risultati was left empty, which must read as no demand and not as a passed or failed
    // outcome.
    EXPECT_EQ(v.LabelEsito->text(), "Senza sollecitazioni");
    checks::TSezioniDiVerifica vuota;
    vuota.Avviso = "Sezioni di verifica non registrate: eseguire le verifiche";
    // The same viewer is reused on purpose of the check: the previous item and text must be
    // cleared. Position 2 is asked of an empty list and has to be accepted.
    v.Imposta(vuota, 2);
    EXPECT_EQ(v.ComboBox2->count(), 0);
    EXPECT_TRUE(v.Memo1->toPlainText().isEmpty());
}
