// The check-section viewer on a concrete wall of the walls-on-raft example,
// checked: "Sezioni" of the wall window opens it on the piece of the chosen
// tab; the selector lists one item per member and piece, the picture is the
// plan section of the piece (the wall's items, not a beam section), the
// text names the wall and its nodes, and no outcome or legend is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <cstdlib>
#include <memory>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UFontiFerriParete.h"
#include "checks/UGeneraElementiVerifiche.h"
#include "checks/URisultatiElementi.h"
#include "checks/USezioniDiVerifica.h"
#include "checks/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UFormRisultatiPareti.h"
#include "checks/ui/UFormVisualizzaSezioniDiVerifica.h"
#include "checks/ui/UMostraRisultati.h"

namespace {

struct TEsempioVisPar {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    int Parete = -1; // the concrete wall of most pieces
};

TEsempioVisPar& EsempioVisPar()
{
    static TEsempioVisPar t;
    if (t.E)
        return t;
    t.E = esempio_test::CalcolaEsempio("form_sezioni_verifica_pareti", true);
    if (!t.E->Riuscito)
        return t;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checks::GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(t.E->Modello, t.E->Base, t.E->Base + ".calcolazione");
    mv.Esegui(false);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    checkdata::TParete::FileChiudi();
    int pezzi = 0;
    for (int64_t k = 0; k < n; ++k) {
        const auto p = checks::LeggiPareteRisultati(t.E->Base, k);
        if (p->Mater == checkdata::MatCA && p->EsitoVerifica != checkdata::EV_None && p->NumPezzi > pezzi)
            pezzi = p->NumPezzi, t.Parete = static_cast<int>(k);
    }
    return t;
}

TFormVisualizzaSezioniDiVerifica* ViewerParete()
{
    for (auto* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<TFormVisualizzaSezioniDiVerifica*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

} // namespace

TEST(FormSezioniVerificaPareti, DallaFinestraDellaParete)
{
    auto& t = EsempioVisPar();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_GE(t.Parete, 0);
    auto* w = qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(
        MostraRisultatiElemento(checks::TFamigliaVerifica::Pareti, t.Parete, t.E->Base, t.E->Modello));
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->BtSezioni->isHidden());
    const int tab = w->TC_Maschio->count() - 1;
    w->TC_Maschio->setCurrentIndex(tab);
    w->BtSezioni->click();
    auto* v = ViewerParete();
    ASSERT_NE(v, nullptr);
    checks::TFontiFerriParete fonti;
    const auto s = checks::SezioniDiVerificaPareteCA(t.E->Modello, t.E->Base, t.Parete, fonti);
    const auto p = checks::LeggiPareteRisultati(t.E->Base, t.Parete);
    ASSERT_EQ(v->ComboBox2->count(), p->Elem.Conta() * p->NumPezzi);
    // The tab's piece, on the first member.
    EXPECT_EQ(v->ComboBox2->currentIndex(), checks::SezionePreselezionata(s, tab + 1));
    EXPECT_EQ(v->ComboBox2->currentText(), "Elem 1 Sez " + QString::number(tab + 1));
    EXPECT_TRUE(v->InputGrParete->isVisible());
    EXPECT_FALSE(v->InputGr1->isVisible());
    EXPECT_EQ(v->InputGrParete->Poligoni().size(), s.Sezioni[static_cast<std::size_t>(tab)].Poligoni.size());
    EXPECT_EQ(v->Memo1->toPlainText(), "Parete\n   Nodo Iniz. " + QString::number(p->Ni) + "\n   Nodo Fin. " +
                                           QString::number(p->Nf) + "\n");
    EXPECT_TRUE(v->LabelEsito->text().isEmpty());
    EXPECT_FALSE(v->LabelEsito->isVisible());
    for (auto* l : v->StaticText) {
        EXPECT_TRUE(l->text().isEmpty());
        EXPECT_FALSE(l->isVisible());
    }
    if (const char* png = std::getenv("MOVRA_CATTURA_SEZIONI_PARETE"))
        v->grab().save(QString(png) + "_ultimo.png");
    // The first piece: the picture follows the selection.
    v->ComboBox2->setCurrentIndex(0);
    EXPECT_EQ(v->InputGrParete->Poligoni().size(), s.Sezioni[0].Poligoni.size());
    if (const char* png = std::getenv("MOVRA_CATTURA_SEZIONI_PARETE"))
        v->grab().save(QString(png) + "_primo.png");
    v->Button1->click();
    QApplication::processEvents();
    EXPECT_EQ(ViewerParete(), nullptr);
    w->hide();
}
