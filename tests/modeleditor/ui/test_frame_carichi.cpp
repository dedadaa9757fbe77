// The load and support frames of the 3D editor on the framed example: what
// each field writes into the model (a member load at its two ends, the
// usual supports), that a change of action shows the member's own values
// for it before "Applica" writes anything, and a deletion's fields.
// Hand figures: ../riferimenti/frame_carichi_mod3d.py.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/UVincoliCarichiMod3D.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "modeleditor/ui/UFrameCarichi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace modeleditor;
using nubrel::TCarDist;

namespace {

struct EditorC {
    std::unique_ptr<nubrel::TInputMovra> m = std::make_unique<nubrel::TInputMovra>();
    TFormMod3D f;
    EditorC()
    {
        nubrel::CreaEdificioEsempio(*m);
        m->SvuotaStoria();
        f.Prepara("esempio", *m);
        f.resize(1100, 800);
        f.show();
        QTest::qWait(10);
    }
    void Clic(double x, double y, double z)
    {
        auto* p = f.Panel3D1;
        const auto s = f.ScenaSelezione();
        const auto q = p->Camera.Proietta({x, y, z}, s.Minimo, s.Massimo, p->width(), p->height());
        f.CliccatoPannello(static_cast<int>(std::lround(q[0])), static_cast<int>(std::lround(q[1])));
    }
    TFrameCarichi& F() { return *f.FrameCarichi; }
};

// Beam 10 of storey 1, from line 1 (0, 0) to line 2 (500, 0) at 320 cm.
constexpr int Trave = 10;
void ClicTrave(EditorC& e) { e.Clic(250, 0, 320); }

void ScriviCampi(TFrameCarichi& f, const TCarDist& ini, const TCarDist& fin)
{
    const float a[7] = {ini.QxLoc, ini.QxGlob, ini.QyLoc, ini.QyGlob, ini.QzLoc, ini.QzGlob, ini.Qt};
    const float b[7] = {fin.QxLoc, fin.QxGlob, fin.QyLoc, fin.QyGlob, fin.QzLoc, fin.QzGlob, fin.Qt};
    for (std::size_t k = 0; k < 7; ++k) {
        f.EditCaricoIni[k]->setValue(a[k]);
        f.EditCaricoFin[k]->setValue(b[k]);
    }
}

} // namespace

TEST(FrameCarichiAste, OgniComponenteAiDueEstremiComeScritta)
{
    using enum TBottoneMod3D;
    EditorC e;
    auto& m = *e.m;
    e.f.Bottone(TB_CarichiRipAste)->trigger();
    ASSERT_TRUE(e.F().isVisible());
    EXPECT_EQ(e.F().GroupBox1->title(), "Carichi ripartiti sulle aste");
    e.F().CBCondizione->setCurrentIndex(0); // the permanent action
    // Field in, model value out (daN/m, daN*m/m), each end its own.
    struct Caso { const char* nome; TCarDist ini, fin; };
    const Caso casi[] = {
        {"trapezio Qz globale", {0, 0, 0, 0, 0, -300, 0}, {0, 0, 0, 0, 0, -600, 0}},
        {"Qx globale al solo inizio", {0, 100, 0, 0, 0, 0, 0}, {}},
        {"Qy locale alla sola fine", {}, {0, 0, 250, 0, 0, 0, 0}},
        {"torsione 5 e 15", {0, 0, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 0, 0, 15}},
        {"tutte", {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}},
    };
    const auto prima = m.GestioneAste.Elem(1, Trave);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriviCampi(e.F(), c.ini, c.fin);
        ClicTrave(e);
        const auto a = m.GestioneAste.getAsta1(1, Trave);
        EXPECT_EQ(a.GIni, c.ini);
        EXPECT_EQ(a.GFin, c.fin);
        EXPECT_EQ(a.QIni, prima.Asta.QIni); // the variable action untouched
        m.Annulla();
        EXPECT_EQ(m.GestioneAste.Elem(1, Trave), prima);
    }
    // "Modifica": the beam's own trapezoid shown end by end; "Applica"
    // with nothing typed keeps both ends as they were.
    m.GestioneAste.setCaricoRipAsta(1, Trave, 1, 0, casi[0].ini, casi[0].fin);
    m.SvuotaStoria();
    e.f.Bottone(TB_Modifica)->trigger();
    ClicTrave(e);
    ASSERT_EQ(e.f.Stato.NumSel(), 1);
    EXPECT_EQ(e.F().EditCaricoIni[5]->value(), -300);
    EXPECT_EQ(e.F().EditCaricoFin[5]->value(), -600);
    EXPECT_TRUE(e.F().Button1Click());
    EXPECT_EQ(m.GestioneAste.getAsta1(1, Trave).GIni.QzGlob, -300);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, Trave).GFin.QzGlob, -600);
    // The final end changed alone.
    e.F().EditCaricoFin[5]->setValue(-900);
    EXPECT_TRUE(e.F().Button1Click());
    EXPECT_EQ(m.GestioneAste.getAsta1(1, Trave).GIni.QzGlob, -300);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, Trave).GFin.QzGlob, -900);
    m.Annulla();
    EXPECT_EQ(m.GestioneAste.getAsta1(1, Trave).GFin.QzGlob, -600);
    // The member and, under the permanent action, its own weight.
    int n1 = 0, n2 = 0;
    idGlobNodiEstremi(m, TTipoElemMod3d::EM_Asta, m.GestioneAste.getIdGlobale(1, Trave), n1, n2);
    EXPECT_EQ(e.F().Label1->text(), QString("Asta %1 - %2").arg(n1).arg(n2));
    EXPECT_EQ(e.F().LabelPesoProprio->text(), "P. proprio    375 [daN/ml]");
    EXPECT_TRUE(e.F().LabelPesoProprio->isVisibleTo(&e.F()));
    e.f.close();
}

TEST(FrameCarichiAste, CambioAzioneMostraICarichiDellAzione)
{
    using enum TBottoneMod3D;
    EditorC e;
    auto& m = *e.m;
    const TCarDist gi{0, 0, 0, 0, 0, -100, 0}, gf{0, 0, 0, 0, 0, -200, 0};
    const TCarDist qi{0, 0, 0, 0, 0, -300, 0}, qf{0, 0, 0, 0, 0, -400, 0};
    m.GestioneAste.setCaricoRipAsta(1, Trave, 1, 0, gi, gf);
    m.GestioneAste.setCaricoRipAsta(1, Trave, 2, 0, qi, qf);
    m.SvuotaStoria();
    const auto prima = m.GestioneAste.Elem(1, Trave);
    e.f.Bottone(TB_CarichiRipAste)->trigger();
    e.F().CBCondizione->setCurrentIndex(0);
    e.f.Bottone(TB_Modifica)->trigger();
    ClicTrave(e);
    EXPECT_EQ(e.F().EditCaricoIni[5]->value(), -100);
    EXPECT_EQ(e.F().EditCaricoFin[5]->value(), -200);
    // The variable action chosen: its loads, not the permanent ones, are
    // shown, and "Applica" leaves both actions as they were.
    e.F().CBCondizione->setCurrentIndex(1);
    EXPECT_EQ(e.F().EditCaricoIni[5]->value(), -300);
    EXPECT_EQ(e.F().EditCaricoFin[5]->value(), -400);
    EXPECT_FALSE(e.F().LabelPesoProprio->isVisibleTo(&e.F()));
    EXPECT_TRUE(e.F().Button1Click());
    EXPECT_EQ(m.GestioneAste.Elem(1, Trave), prima);
    // The load from an area shows its table, not the member fields, and
    // goes by its picks: no "Applica".
    e.f.Bottone(TB_CaricoDaArea)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_CaricoDaArea)->isChecked());
    EXPECT_FALSE(e.F().EditCaricoIni[5]->isVisibleTo(&e.F()));
    EXPECT_TRUE(e.F().StringGridEx1->isVisibleTo(&e.F()));
    EXPECT_FALSE(e.F().Button1->isEnabled());
    e.f.Bottone(TB_CaricoDaArea)->trigger();
    // A deletion: every load field 0 and read-only; the click clears the
    // chosen action only.
    e.f.Bottone(TB_Cancella)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Cancella)->isChecked());
    for (auto* c : e.F().EditCaricoIni) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_EQ(c->value(), 0);
    }
    e.F().CBCondizione->setCurrentIndex(1);
    ClicTrave(e);
    EXPECT_TRUE(m.GestioneAste.getAsta1(1, Trave).QIni.Nullo());
    EXPECT_TRUE(m.GestioneAste.getAsta1(1, Trave).QFin.Nullo());
    EXPECT_EQ(m.GestioneAste.getAsta1(1, Trave).GFin, gf);
    e.f.close();
}

TEST(FrameCarichiAste, LocaliNonOffertiNeiModelliInMuratura)
{
    // Member loads in local axes are offered for frame structures and for
    // block-formwork wall structures, not for plain masonry ones; hidden,
    // the local fields keep what they hold.
    using enum TBottoneMod3D;
    struct Caso {
        const char* nome;
        nubrel::TTipoInputMovra struttura, input;
        uint8_t cassero;
        bool locali;
    };
    using enum nubrel::TTipoInputMovra;
    const Caso casi[] = {
        {"telaio", Generico, Generico, 0, true},
        {"muratura nei dati generali", Muratura, Generico, 0, false},
        {"muratura nel modello", Generico, Muratura, 0, false},
        {"pareti a cassero", Muratura, Generico, 1, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EditorC e;
        e.m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoStruttura = c.struttura;
            d.Codici.ArchivioDurisol = c.cassero;
        });
        e.m->setTipoInput(c.input);
        e.f.Bottone(TB_CarichiRipAste)->trigger();
        ASSERT_TRUE(e.F().isVisible());
        EXPECT_TRUE(e.F().GBGlobali->isVisible());
        EXPECT_EQ(e.F().GBLocali->isVisible(), c.locali);
        EXPECT_TRUE(e.F().EditCaricoIni[0]->isEnabled());
        // The load from an area shows neither group.
        e.f.Bottone(TB_CaricoDaArea)->trigger();
        EXPECT_FALSE(e.F().GBGlobali->isVisible());
        EXPECT_FALSE(e.F().GBLocali->isVisible());
        e.f.close();
    }
}

TEST(FrameCarichiVincoli, GliOttoVincoliTipici)
{
    using enum TBottoneMod3D;
    EditorC e;
    auto& m = *e.m;
    // The foot node of column 1 (0, 0, 0).
    int piano = -1, num = 0;
    for (int p = 0; p <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani && piano < 0; ++p)
        for (int n = 1; n <= m.GestioneNodi.numElementi(p); ++n) {
            const auto nd = m.GestioneNodi.getNodo(p, n);
            if (nd.X == 0 && nd.Y == 0 && nd.Z == 0) {
                piano = p;
                num = n;
                break;
            }
        }
    ASSERT_GE(piano, 0);
    e.f.Bottone(TB_VincEst)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Introduci)->isChecked());
    EXPECT_EQ(e.F().GroupBox1->title(), "Vincoli e cedimenti");
    // Button, restraint word written (1, 2, 4 translations X, Y, Z; 8, 16,
    // 32 rotations X, Y, Z).
    const std::pair<const char*, int> casi[] = {
        {"Incastro", 63}, {"Cerniera", 7}, {"Libero", 0}, {"Carrello X", 46},
        {"Carrello Y", 53}, {"Doppio Pendolo X", 62}, {"Doppio Pendolo Y", 61}, {"Doppio Pendolo Z", 59},
    };
    const auto prima = m.GestioneNodi.getNodo(piano, num);
    int i = 0;
    for (const auto& [nome, parola] : casi) {
        SCOPED_TRACE(nome);
        auto* b = e.F().findChild<QPushButton*>(QString("Preset%1").arg(++i));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->toolTip(), nome);
        b->click();
        e.Clic(0, 0, 0);
        EXPECT_EQ(m.GestioneNodi.getNodo(piano, num).Vincoli, parola);
        EXPECT_EQ(e.F().Label1->text(), QString("Nodo %1").arg(m.GestioneNodi.getIdGlobale(piano, num)));
        m.Annulla();
        EXPECT_EQ(m.GestioneNodi.getNodo(piano, num), prima);
    }
    e.f.close();
}

TEST(FrameCarichiVincoli, RigidezzeDiNoveCifreLeggibili)
{
    // "Valore" springs of nine and ten digits in the side panel's narrow
    // fields: from 10^7 up a mantissa of four figures and its power of ten,
    // the whole text inside the field; the value stays as it was given
    // (the text turns back into it), an exponent can be typed, and the
    // member takes the value, not the text. The units are shown.
    using enum TBottoneMod3D;
    EditorC e;
    auto& m = *e.m;
    auto& f = e.F();
    e.f.Bottone(TB_VincInt)->trigger();
    f.RGTipoValore->setChecked(true);
    ASSERT_TRUE(f.RGTipoValore->isChecked());
    EXPECT_TRUE(f.LabelUnitaSvincoli->isVisible());
    EXPECT_EQ(f.LabelUnitaSvincoli->text(), "Spo in daN/m, Rot in daN*m/rad");
    f.CBSvincoliFin[4]->setChecked(true);
    auto* campo = f.EditSvincoliFin[4];
    auto* riga = campo->findChild<QLineEdit*>();
    ASSERT_NE(riga, nullptr);
    const std::pair<double, const char*> casi[] = {
        {5901750, "5901750"},      {9999999, "9999999"},       {10000000, "1e7"},
        {123456789, "1.235e8"},   {99999999, "1e8"},          {1180350000, "1.18e9"},
        {4918125000, "4.918e9"},
    };
    for (const auto& [v, testo] : casi) {
        SCOPED_TRACE(testo);
        campo->setValue(v);
        EXPECT_EQ(campo->text(), testo);
        EXPECT_LE(riga->fontMetrics().horizontalAdvance(riga->text()), riga->contentsRect().width());
        campo->interpretText();
        EXPECT_EQ(campo->value(), v);
    }
    riga->selectAll();
    QTest::keyClicks(riga, "2.5e8");
    campo->interpretText();
    EXPECT_EQ(campo->value(), 250000000);
    EXPECT_EQ(campo->text(), "2.5e8");
    campo->setValue(123456789);
    ClicTrave(e);
    const auto p = m.GestioneAste.Elem(1, Trave).VincoliParziali;
    EXPECT_EQ(p.PerValore, 1);
    EXPECT_EQ(p.Fin[4], 123456789.0f);
    // Degrees keep their two decimals.
    m.Annulla();
    f.CBSvincoliFin[4]->setChecked(false);
    f.RGTipoGrado->setChecked(true);
    ASSERT_TRUE(f.RGTipoGrado->isChecked());
    EXPECT_FALSE(f.LabelUnitaSvincoli->isVisible());
    f.CBSvincoliFin[4]->setChecked(true);
    campo->setValue(0.5);
    EXPECT_EQ(campo->text(), "0.50");
    e.f.close();
}

TEST(FrameCarichiPiastre, PaginaPropria)
{
    using enum TBottoneMod3D;
    EditorC e;
    e.f.Bottone(TB_CarichiRipPiastre)->trigger();
    ASSERT_TRUE(e.F().isVisible());
    EXPECT_EQ(e.F().GroupBox1->title(), "Carichi ripartiti sugli elementi bidimensionali");
    // Its own fields, none of the member page's.
    for (auto* c : e.F().EditCaricoPiastra)
        EXPECT_TRUE(c->isVisibleTo(&e.F()));
    EXPECT_FALSE(e.F().EditCaricoIni[5]->isVisibleTo(&e.F()));
    EXPECT_EQ(e.F().EditCaricoPiastra[5]->toolTip(), "[daN/m²]");
    EXPECT_EQ(e.F().EditCaricoPiastra[6]->toolTip(), "[daN*m/m²]");
    e.f.close();
}

TEST(FrameCarichiPiastre, LaFinestraPrendeSoloITipiSpuntati)
{
    using enum TBottoneMod3D;
    EditorC e;
    auto& m = *e.m;
    // The slab meshes whose load of condition 1 ("Neve") the window
    // changed.
    const int piani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    std::vector<std::vector<TCarDist>> prima(static_cast<std::size_t>(piani) + 1);
    for (int p = 0; p <= piani; ++p)
        for (int k = 1; k <= m.SolaiMaglie.numElementi(p); ++k)
            prima[static_cast<std::size_t>(p)].push_back(m.SolaiMaglie.Elem(p, k).CarUtente[1]);
    auto caricati = [&] {
        int n = 0;
        for (int p = 0; p <= piani; ++p)
            for (int k = 1; k <= m.SolaiMaglie.numElementi(p); ++k)
                n += !(m.SolaiMaglie.Elem(p, k).CarUtente[1] == prima[static_cast<std::size_t>(p)][static_cast<std::size_t>(k - 1)]);
        return n;
    };
    e.f.Bottone(TB_CarichiRipPiastre)->trigger();
    e.f.Bottone(TB_Introduci_Mul)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Introduci_Mul)->isChecked());
    auto* l = e.F().CheckListBoxSceltaOggetti;
    ASSERT_EQ(l->count(), 4);
    EXPECT_TRUE(l->isEnabled());
    EXPECT_EQ(e.F().LabelSceltaOggetti->text(), "Selezionare gli oggetti ai quali applicare il comando");
    e.F().EditCaricoPiastra[5]->setValue(-100);
    const QRect tutto(0, 0, e.f.Panel3D1->width(), e.f.Panel3D1->height());
    // "Pareti" ticked: the slabs in the window stay as they were.
    EXPECT_EQ(l->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(e.f.Stato.Cerca, TSetTipoElemMod3d{TTipoElemMod3d::EM_Muro});
    EXPECT_TRUE(e.f.Stato.CercaDaFrame);
    e.f.FinestraPannello(tutto);
    EXPECT_EQ(caricati(), 0);
    // "Solai e balconi": the one kind ticked, the panels loaded in one step.
    l->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(l->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(e.f.Stato.Cerca, ElemSolaiBalconi);
    e.f.FinestraPannello(tutto);
    EXPECT_EQ(caricati(), 12); // the 2 x 2 bays of each of the three floors
    m.Annulla();
    EXPECT_EQ(caricati(), 0);
    // "Modifica multiplo": the first slab's values, named as a selection.
    e.f.Bottone(TB_Modifica_Mul)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Modifica_Mul)->isChecked());
    e.f.FinestraPannello(tutto);
    EXPECT_EQ(e.f.Stato.NumSel(), 12);
    EXPECT_EQ(e.F().Label1->text(), "Selezione Multipla");
    // A deletion may take several kinds.
    e.f.Bottone(TB_Cancella_Mul)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Cancella_Mul)->isChecked());
    l->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(l->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(e.f.Stato.Cerca, ElemSolaiBalconi + TSetTipoElemMod3d{TTipoElemMod3d::EM_Platea});
    // A single pick takes every kind, the list not in use.
    e.f.Bottone(TB_Introduci)->trigger();
    EXPECT_FALSE(l->isEnabled());
    e.f.close();
}

TEST(FrameCarichiVincoli, SceltaOggettiDellaFinestra)
{
    using enum TBottoneMod3D;
    EditorC e;
    e.f.Bottone(TB_VincEst)->trigger();
    e.f.Bottone(TB_Introduci_Mul)->trigger();
    auto* l = e.F().CheckListBoxSceltaOggetti;
    ASSERT_EQ(l->count(), 3);
    EXPECT_EQ(l->item(0)->text(), "Nodi");
    EXPECT_EQ(e.f.Stato.Cerca, TSetTipoElemMod3d{TTipoElemMod3d::EM_Nodo});
    // Restraints may go to several kinds at once.
    l->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(l->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(e.f.Stato.Cerca, (TSetTipoElemMod3d{TTipoElemMod3d::EM_Nodo, TTipoElemMod3d::EM_Muro}));
    e.f.close();
}

TEST(FrameCarichiVincoli, CedimentiSoloDeiNodiConUnaCondizione)
{
    using enum TBottoneMod3D;
    EditorC e;
    auto& m = *e.m;
    // The example has no settlement condition: the fields give way to the
    // hint.
    e.f.Bottone(TB_VincEst)->trigger();
    EXPECT_TRUE(e.F().LabelSenzaCedimenti->isVisibleTo(&e.F()));
    EXPECT_EQ(e.F().LabelSenzaCedimenti->text(),
              "Definire almeno una condizione di carico utente di tipo \"cedimenti vincolari\"");
    EXPECT_FALSE(e.F().EditCedimenti[2]->isVisibleTo(&e.F()));
    e.f.Bottone(TB_Molle)->trigger();
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 2;
        d.Azioni.Nomi[2] = "Cedimenti";
        d.Azioni.Tipi[2] = 6;
    });
    e.f.Bottone(TB_VincEst)->trigger();
    ASSERT_TRUE(e.F().isVisible());
    EXPECT_FALSE(e.F().LabelSenzaCedimenti->isVisibleTo(&e.F()));
    ASSERT_TRUE(e.F().EditCedimenti[2]->isVisibleTo(&e.F()));
    EXPECT_TRUE(e.F().EditCedimenti[2]->isEnabled());
    e.F().EditCedimenti[2]->setValue(-1.5);
    EXPECT_FLOAT_EQ(e.f.Stato.FrameCarichi.Cedimenti[2], -1.5f);
    // A support's turn of 0.25 mrad kept as typed, not rounded to 0.0003.
    e.F().EditCedimenti[3]->setValue(0.00025);
    EXPECT_FLOAT_EQ(e.f.Stato.FrameCarichi.Cedimenti[3], 0.00025f);
    // Spo Z free: its settlement 0 and not to be typed.
    e.F().CBVincoli[2]->setChecked(false);
    EXPECT_FALSE(e.F().EditCedimenti[2]->isEnabled());
    EXPECT_EQ(e.F().EditCedimenti[2]->value(), 0);
    EXPECT_EQ(e.f.Stato.FrameCarichi.Cedimenti[2], 0);
    // A window taking walls as well as nodes: no settlements.
    e.F().CBVincoli[2]->setChecked(true);
    e.f.Bottone(TB_Introduci_Mul)->trigger();
    EXPECT_TRUE(e.F().EditCedimenti[2]->isEnabled());
    e.F().CheckListBoxSceltaOggetti->item(1)->setCheckState(Qt::Checked);
    EXPECT_FALSE(e.F().EditCedimenti[2]->isEnabled());
    // "Nodo di fondazione" is the nodes' too.
    EXPECT_FALSE(e.F().CB_NodoFond->isEnabled());
    e.f.close();
}

TEST(FrameCarichiVincoli, CombinazioniDiCaricoDalFrameSenzaCondizione)
{
    // Without a settlement condition, "Combinazioni di carico" opens the
    // model's load conditions; one of the settlement kind made there shows
    // on return with its fields.
    using enum TBottoneMod3D;
    EditorC e;
    auto& m = *e.m;
    int aperture = 0;
    e.f.Stato.ApriCombinazioniCarico = [&] {
        ++aperture;
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Azioni.NumAzioniUtente = 2;
            d.Azioni.Nomi[2] = "Cedimenti";
            d.Azioni.Tipi[2] = 6;
        });
    };
    e.f.Bottone(TB_VincEst)->trigger();
    ASSERT_TRUE(e.F().BitBtn2->isVisibleTo(&e.F()));
    EXPECT_EQ(e.F().BitBtn2->toolTip(), "Combinazioni di carico");
    e.F().BitBtn2->click();
    EXPECT_EQ(aperture, 1);
    EXPECT_FALSE(e.F().BitBtn2->isVisibleTo(&e.F()));
    EXPECT_FALSE(e.F().LabelSenzaCedimenti->isVisibleTo(&e.F()));
    EXPECT_TRUE(e.F().EditCedimenti[2]->isVisibleTo(&e.F()));
    EXPECT_EQ(e.F().CBCondizione->currentText(), "Cedimenti");
    e.f.close();
}

TEST(FrameCarichiVincoli, CedimentiENodoDiFondazioneDellaCondizioneScelta)
{
    // Two settlement conditions: a node picked with "Modifica" shows the
    // settlements of the condition chosen; "Applica" writes that
    // condition's and the foundation flag, one undo step.
    using enum TBottoneMod3D;
    EditorC e;
    auto& m = *e.m;
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 3;
        d.Azioni.Nomi[2] = "Cedimenti A";
        d.Azioni.Tipi[2] = 6;
        d.Azioni.Nomi[3] = "Cedimenti B";
        d.Azioni.Tipi[3] = 6;
    });
    AssegnaVincoliNodo(m, 0, 1, 63, false, 3, {0, 0, -0.5f, 0, 0, 0});
    m.SvuotaStoria();
    e.f.Bottone(TB_VincEst)->trigger();
    e.f.Bottone(TB_Modifica)->trigger();
    const TInfoElemMod3d nodo{m.GestioneNodi.getIdGlobale(0, 1), 1, 0, TTipoElemMod3d::EM_Nodo};
    e.f.Stato.azzeraSelezione();
    e.f.Stato.aggiungiSelezione(TTipoElemMod3d::EM_Nodo, nodo.idGlob);
    LeggiValoriElemento(e.f.Stato, nodo);
    ASSERT_TRUE(e.F().Visualizza(e.f.Stato, "FrameVincEst"));
    auto* cb = e.F().CBCondizione;
    ASSERT_EQ(cb->count(), 2);
    EXPECT_EQ(cb->itemText(0), "Cedimenti A");
    EXPECT_EQ(cb->itemText(1), "Cedimenti B");
    EXPECT_EQ(e.F().EditCedimenti[2]->value(), 0);
    cb->setCurrentIndex(1);
    EXPECT_EQ(e.F().EditCedimenti[2]->value(), -0.5);
    EXPECT_TRUE(e.F().CB_NodoFond->isEnabled());
    EXPECT_EQ(e.F().CB_NodoFond->toolTip(),
              "Considera il nodo di fondazione anche se ad esso non convergono elementi di fondazione");
    e.F().EditCedimenti[2]->setValue(-0.8);
    e.F().CB_NodoFond->setChecked(true);
    ASSERT_TRUE(e.F().Button1Click());
    const nubrel::TNodo n = m.GestioneNodi.getNodo(0, 1);
    EXPECT_FLOAT_EQ(n.CedimentiCondizione[3][3], -0.8f);
    EXPECT_EQ(n.CedimentiCondizione[2][3], 0);
    EXPECT_EQ(n.NodoFondazione, 1);
    m.Annulla();
    EXPECT_FLOAT_EQ(m.GestioneNodi.getNodo(0, 1).CedimentiCondizione[3][3], -0.5f);
    EXPECT_EQ(m.GestioneNodi.getNodo(0, 1).NodoFondazione, 0);
    EXPECT_FALSE(m.PuoAnnullare());
    e.f.close();
}
