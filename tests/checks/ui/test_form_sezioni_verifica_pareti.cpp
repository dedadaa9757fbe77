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
#include <cstring>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UFontiFerriParete.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/USezionePareteNuova.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/results/USezioniDiVerifica.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UFormRisultatiPareti.h"
#include "checks/ui/UFormVisualizzaSezioniDiVerifica.h"
#include "checks/ui/UMostraRisultati.h"

namespace {

struct TEsempioVisPar {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    int Parete = -1; // the concrete wall of most pieces
    int Progettata = -1; // a newer wall of one piece whose bars the storey design laid
};

TEsempioVisPar& EsempioVisPar()
{
    static TEsempioVisPar t;
    if (t.E)
        return t;
    t.E = esempio_test::EsempioCondiviso("form_sezioni_verifica_pareti", true);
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
        if (t.Progettata < 0 && p->NewVer && p->NumPezzi == 1 && p->New_Slu.DatiVer.DOP.size() == 2 &&
            checks::FerriSezionePareteNuova(*p, 0).Decodificata)
            t.Progettata = static_cast<int>(k);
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

// A designed wall of the example: the viewer draws two bars per row of the
// design at the rows the record gives back (riferimenti/sezione_parete_nuova.py).
TEST(FormSezioniVerificaPareti, FerriVerticaliDelProgetto)
{
    auto& t = EsempioVisPar();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_GE(t.Progettata, 0);
    const auto p = checks::LeggiPareteRisultati(t.E->Base, t.Progettata);
    const uint8_t* e = p->New_Slu.DatiVer.DOP[0].data();
    checkdata::TDatiArm av{}, ao{};
    std::memcpy(&av, e + checks::ElemPareteCA::ArmV, sizeof av);
    std::memcpy(&ao, e + checks::ElemPareteCA::ArmOr, sizeof ao);
    // The record's data that the hand layout starts from.
    EXPECT_FLOAT_EQ(p->Luce, 250);
    EXPECT_FLOAT_EQ(p->Spess, 20);
    EXPECT_FLOAT_EQ(p->Cop, 3);
    EXPECT_EQ(ao.DiametroProgetto, 8);
    EXPECT_EQ(av.DiametroProgetto, 12);
    EXPECT_EQ(av.DiamProg_BlocInt, 12);
    EXPECT_NEAR(av.Interax, 11.25, 1e-4);
    EXPECT_NEAR(av.Interax_BlocInt, 25.2, 1e-4);
    EXPECT_EQ(e[checks::PezzoPareteCA::Righe], 15);
    checks::TFontiFerriParete fonti;
    const auto s = checks::SezioniDiVerificaPareteCA(t.E->Modello, t.E->Base, t.Progettata, fonti);
    ASSERT_FALSE(s.Sezioni.empty());
    std::vector<float> xs;
    for (const auto& g : s.Sezioni[0].Poligoni)
        if (g.TipoElemParete == checks::TTipoElemParete_Ferro_Vert)
            xs.push_back(g.Vert[0].X);
    const double attese[15] = {4.4,  15.65, 26.9,  38.15,  49.4,   74.6,   99.8,  125.0,
                               150.2, 175.4, 200.6, 211.85, 223.1, 234.35, 245.6};
    ASSERT_EQ(xs.size(), 30u); // two faces per row
    for (std::size_t i = 0; i < 15; ++i) {
        EXPECT_NEAR(xs[2 * i], attese[i], 1e-3) << i;
        EXPECT_NEAR(xs[2 * i + 1], attese[i], 1e-3) << i;
    }
    auto w = std::make_unique<TFormVisualizzaSezioniDiVerifica>();
    w->Imposta(s, 1);
    w->show();
    if (const char* png = std::getenv("MOVRA_CATTURA_SEZIONI_PARETE"))
        w->grab().save(QString(png) + "_progetto.png");
}
