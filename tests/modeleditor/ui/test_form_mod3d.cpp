// The 3D editor window offscreen: it opens on the example buildings, its
// bars follow the state, a hover reads the element under the cursor, a
// change of the model reaches it, and showing it changes nothing in the
// model file.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "modeleditor/ModTel3D_DefTipi.h"
#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UPuntiMod3D.h"
#include "modeleditor/UVincoliCarichiMod3D.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "modeleditor/ui/UFrameCopiaProprieta.h"
#include "modeleditor/ui/UFormSchemaPiantaMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

using namespace modeleditor;
using enum TBottoneMod3D;
using enum TTipoElemMod3d;
namespace fs = std::filesystem;

namespace {

std::string Byte(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(FormMod3D, SiApreSugliEsempiESenzaModificheIlModelloResta)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "mod3d_esempi";
    fs::create_directories(dir);
    const std::pair<const char*, std::function<void(nubrel::TInputMovra&)>> esempi[] = {
        {"telai", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioEsempio(m); }},
        {"muratura", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioMuratura(m); }},
        {"pareti", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioPareti(m); }},
        {"esistente", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioEsistente(m); }},
    };
    TFormMod3D f;
    for (const auto& [nome, crea] : esempi) {
        SCOPED_TRACE(nome);
        auto m = std::make_unique<nubrel::TInputMovra>();
        crea(*m);
        m->SalvaFile(dir / (std::string(nome) + "_prima"));
        f.Prepara(nome, *m);
        f.show();
        QTest::qWait(10);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Modellazione 3D - ") + nome);
        EXPECT_FALSE(f.UltimaScena().Oggetti.empty());
        // Kinds the model does not offer are hidden.
        EXPECT_EQ(f.Bottone(TB_PianiReali)->isVisible(), m->TipoInput != nubrel::TTipoInputMovra::Muratura);
        f.close();
        m->SalvaFile(dir / (std::string(nome) + "_dopo"));
        EXPECT_EQ(Byte(dir / (std::string(nome) + "_prima.Modello")), Byte(dir / (std::string(nome) + "_dopo.Modello")));
        EXPECT_FALSE(m->GruppoAperto());
    }
    fs::remove_all(dir);
}

TEST(FormMod3D, BarreStatoEPassaggioDelMouse)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    TFormMod3D f;
    f.Prepara("esempio", *m);
    f.resize(1100, 800);
    f.show();
    QTest::qWait(10);
    EXPECT_FALSE(f.Bottone(TB_Introduci)->isEnabled());
    f.Bottone(TB_Aste)->trigger();
    EXPECT_TRUE(f.Bottone(TB_Introduci)->isChecked());
    EXPECT_EQ(f.StatusBar1->Testo(0),
              QStringLiteral("Indicare i nodi estremi di ciascuna asta. Cliccare con il destro per terminare"));
    f.Bottone(TB_Cancella)->trigger();
    EXPECT_TRUE(f.Bottone(TB_Cancella)->isChecked());
    EXPECT_FALSE(f.Bottone(TB_Introduci)->isChecked());
    EXPECT_TRUE(f.Stato.Cerca == TSetTipoElemMod3d{EM_Asta});
    // The mouse over the middle of the column on fixed line 5 of storey 1.
    auto* p = f.Panel3D1;
    const auto q = p->Camera.Proietta({500, 450, 160}, f.UltimaScena().Minimo, f.UltimaScena().Massimo, p->width(), p->height());
    const QPoint pt(static_cast<int>(q[0]), static_cast<int>(q[1]));
    EXPECT_EQ(p->CodiceAlPunto(pt.x(), pt.y()), 200017);
    // The cursor is the process's: from a corner first, so that a cursor
    // left at that point by an earlier window still moves onto it.
    QTest::mouseMove(p, QPoint(1, 1));
    QTest::qWait(10);
    QTest::mouseMove(p, pt);
    QTest::qWait(10);
    EXPECT_EQ(f.StatusBar1->Testo(1), QStringLiteral("Asta 5-14"));
    // Without a load kind active the panel shows no heads-up box; with the
    // member loads it shows the loads of the member under the cursor, in a
    // box beside the mouse, one text line per row.
    p->repaint();
    EXPECT_TRUE(p->HudPoligoni().empty());
    f.Bottone(TB_CarichiRipAste)->trigger();
    QTest::mouseMove(p, QPoint(1, 1));
    QTest::qWait(10);
    QTest::mouseMove(p, pt);
    QTest::qWait(10);
    p->repaint();
    const auto hud = Panel3D1PaintHUD(*m, f.Stato);
    ASSERT_TRUE(hud.Visibile);
    ASSERT_EQ(p->HudPoligoni().size(), 1u);
    EXPECT_EQ(p->HudPoligoni()[0].Punti.boundingRect(),
              QRectF(pt.x() + 15, pt.y() + 15, hud.Larghezza, hud.Altezza));
    ASSERT_EQ(p->HudTesti().size(), hud.Righe.size());
    for (std::size_t i = 0; i < hud.Righe.size(); ++i)
        EXPECT_EQ(p->HudTesti()[i].Testo.toStdString(), hud.Righe[i]);
    f.Bottone(TB_Aste)->trigger();
    // A change of the model reaches the editor at once: undoing the last
    // group redraws from the model, not from a cache.
    const std::size_t prima = f.UltimaScena().Oggetti.size();
    m->CancellaAsta(1, 5);
    EXPECT_LT(f.UltimaScena().Oggetti.size(), prima);
    m->Annulla();
    EXPECT_EQ(f.UltimaScena().Oggetti.size(), prima);
    // Master/slave renames "Cancella multiplo".
    f.Bottone(TB_Master)->trigger();
    EXPECT_EQ(f.Bottone(TB_Cancella_Mul)->toolTip(), QStringLiteral("Cancella multiplo (slave)"));
    // The plan schema: the frame clicked is the only one shown in 3D.
    auto* fr = f.FormSchemaPiantaMod3D->FrameSchemaPianta1;
    fr->fonElemSelez(fr, 0, 2);
    EXPECT_EQ(f.TelaioSolo, 2);
    QColor c;
    fr->fonDisegnaTelaio(fr, 1, c);
    EXPECT_EQ(c, QColor(192, 192, 192));
    fr->fonDisegnaTelaio(fr, 2, c);
    EXPECT_EQ(c, QColor(0, 128, 128));
    f.close();
}

TEST(FormMod3D, FiltriDiTelaioEPiano)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    TFormMod3D f;
    f.Prepara("esempio", *m);
    f.show();
    QTest::qWait(10);
    const std::size_t tutti = f.UltimaScena().Oggetti.size();
    // Frame 1 (fixed lines 1, 2, 3): its members and the nodes of its lines.
    f.FPanel3D_Frame_Telai_Piani->setCurrentRow(1);
    EXPECT_EQ(f.TelaioSolo, 1);
    for (const auto& o : f.UltimaScena().Oggetti) {
        int32_t n = 0;
        TTipoElemMod3d t = EM_None;
        decodificaIdRef(o.Codice, n, t);
        if (t == EM_Asta) {
            EXPECT_EQ(o.Telaio, 1);
        } else if (t == EM_Nodo) {
            EXPECT_TRUE(o.Telaio >= 1 && o.Telaio <= 3) << o.Telaio;
        }
    }
    EXPECT_LT(f.UltimaScena().Oggetti.size(), tutti);
    EXPECT_FALSE(f.Panel3D1->VerificaSeTelaioVisibile(2));
    // Storey 2 alone (after "Tutta la struttura" and the six frames).
    f.FPanel3D_Frame_Telai_Piani->setCurrentRow(7 + 2);
    EXPECT_EQ(f.PianoSolo, 2);
    for (const auto& o : f.UltimaScena().Oggetti)
        EXPECT_EQ(o.Piano, 2);
    // Lifting the storey filter alone shows the whole structure again and
    // puts the list back on its first row.
    f.Panel3D1->VisualizzaTuttiILivelli();
    EXPECT_EQ(f.PianoSolo, -1);
    EXPECT_EQ(f.UltimaScena().Oggetti.size(), tutti);
    EXPECT_EQ(f.FPanel3D_Frame_Telai_Piani->currentRow(), 0);
    f.Panel3D1->VisualizzaSoloIlTelaio(1);
    f.Panel3D1->VisualizzaTuttiITelai();
    EXPECT_EQ(f.TelaioSolo, 0);
    EXPECT_EQ(f.UltimaScena().Oggetti.size(), tutti);
    f.FPanel3D_Frame_Telai_Piani->setCurrentRow(0);
    EXPECT_EQ(f.UltimaScena().Oggetti.size(), tutti);
    // A frame picked on the plan moves the list to its line, so that the
    // line chosen before reaches the panel again.
    f.FPanel3D_Frame_Telai_Piani->setCurrentRow(1);
    auto* fr = f.FormSchemaPiantaMod3D->FrameSchemaPianta1;
    fr->fonElemSelez(fr, 0, 2);
    EXPECT_EQ(f.TelaioSolo, 2);
    EXPECT_EQ(f.FPanel3D_Frame_Telai_Piani->currentRow(), 2);
    f.FPanel3D_Frame_Telai_Piani->setCurrentRow(1);
    EXPECT_EQ(f.TelaioSolo, 1);
    f.Panel3D1->VisualizzaTutto();
    EXPECT_EQ(f.FPanel3D_Frame_Telai_Piani->currentRow(), 0);
    EXPECT_EQ(f.UltimaScena().Oggetti.size(), tutti);
    // Point input sets the panel's cross cursor.
    f.Bottone(TB_Aste)->trigger();
    EXPECT_EQ(f.Panel3D1->FunzioneOperativa, (TFunzioneOperativa{3, 1000, 1}));
    EXPECT_EQ(f.Panel3D1->cursor().shape(), Qt::CrossCursor);
    f.close();
}

// The main window's menus while the editor runs: the editor's window shows
// them, a command runs from there, "Utilizza visione assonometrica" (the
// fourth item of "Opzioni") is given to the panel and disabled; when the
// editor closes the main window has its menus and the item back.
TEST(FormMod3D, IMenuPrincipaliNellEditor)
{
    QMainWindow principale;
    QMenuBar* barra = principale.menuBar();
    QMenu* file = barra->addMenu(QStringLiteral("&File"));
    int salvati = 0;
    QAction* salva = file->addAction(QStringLiteral("&Salva"));
    QObject::connect(salva, &QAction::triggered, [&] { ++salvati; });
    QMenu* opzioni = barra->addMenu(QStringLiteral("Opzioni"));
    for (const char* v : {"Genera file di BackUp", "Usa il cestino per i files temporanei", "Controlla aggiornamenti all'avvio"})
        opzioni->addAction(QString::fromUtf8(v))->setCheckable(true);
    QAction* assonometrica = opzioni->addAction(QStringLiteral("Utilizza visione assonometrica"));
    assonometrica->setCheckable(true);
    assonometrica->setChecked(true);
    principale.show();
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    TFormMod3D f(&principale);
    auto* ortogonale = f.findChild<QAction*>(QStringLiteral("FPanel3D_Frame_Opzioni1"));
    ASSERT_TRUE(ortogonale);
    ASSERT_FALSE(ortogonale->isChecked());
    bool visto = false;
    QTimer::singleShot(50, &f, [&] {
        visto = true;
        QMenuBar* nellEditor = f.MenuPrestato;
        EXPECT_TRUE(nellEditor && nellEditor->window() == &f && f.layout()->menuBar() == nellEditor);
        if (nellEditor) {
            QStringList titoli;
            for (QAction* a : nellEditor->actions())
                titoli << a->text();
            EXPECT_EQ(titoli, (QStringList{QStringLiteral("&File"), QStringLiteral("Opzioni")}));
            EXPECT_TRUE(nellEditor->isVisible());
            nellEditor->actions()[0]->menu()->actions()[0]->trigger();
        }
        EXPECT_EQ(salvati, 1);
        EXPECT_FALSE(assonometrica->isEnabled());
        EXPECT_TRUE(ortogonale->isChecked());
        EXPECT_TRUE(f.Panel3D1->Camera.Ortografica);
        f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "mod3d_menu.png").string()));
        f.done(0);
    });
    f.ShowModal("prova", *m, barra);
    EXPECT_TRUE(visto);
    ASSERT_TRUE(f.MenuPrestato);
    EXPECT_TRUE(f.MenuPrestato->actions().isEmpty());
    EXPECT_TRUE(assonometrica->isEnabled());
    EXPECT_EQ(principale.menuBar(), barra);
    EXPECT_EQ(barra->actions().size(), 2);
    EXPECT_EQ(barra->window(), &principale);
}

// "Copia proprietà" shows the kinds it can carry, ticked as the editor
// state holds them, per element kind; a tick reaches the copy: the
// releases of beam 1-2 of storey 1 (hinged at the end by degree 0.5) go to
// beam 1-2 of storey 2 only once "Svincoli" is ticked.
TEST(FormMod3D, CopiaProprietaConLeProprietaScelte)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    nubrel::TVincoliInterniParziali p;
    p.Fin[4] = p.Fin[5] = 0.5f;
    AssegnaVincoliInterniAsta(*m, 1, 10, 0, 48, p);
    m->SvuotaStoria();
    TFormMod3D f;
    f.Prepara("esempio", *m);
    f.resize(1100, 800);
    f.show();
    QTest::qWait(10);
    struct Caso {
        TBottoneMod3D tipo;
        std::array<const char*, 4> testi;
        std::array<bool, 4> spunte;
    };
    for (const Caso& c : {Caso{TB_Nodi, {"Forze e momenti", "Molle", "Vincoli e cedimenti", "Masse"}, {true, true, true, true}},
                          Caso{TB_Aste, {"Sezione", "Carichi", "Svincoli", "Pretensione"}, {true, true, false, false}}}) {
        f.Bottone(c.tipo)->trigger();
        f.Bottone(TB_CopiaProprieta)->trigger();
        ASSERT_TRUE(f.FrameCopiaProprieta->isVisible()) << c.testi[0];
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(f.FrameCopiaProprieta->CBCampi[i]->text(), QString::fromUtf8(c.testi[i]));
            EXPECT_EQ(f.FrameCopiaProprieta->CBCampi[i]->isChecked(), c.spunte[i]) << c.testi[i];
        }
    }
    const int32_t sorgente = codificaIdRef(m->GestioneAste.getIdGlobale(1, 10), EM_Asta);
    const int32_t destinazione = codificaIdRef(m->GestioneAste.getIdGlobale(2, 10), EM_Asta);
    auto copia = [&] {
        std::string msg;
        f.Stato.CopiaProprietaFase2 = false;
        Panel3D1Input(f.Stato, {sorgente}, msg);
        Panel3D1Selezione(f.Stato, destinazione, {});
        return m->GestioneAste.Elem(2, 10);
    };
    EXPECT_EQ(copia().Asta.SvincoliFin, 0);
    f.FrameCopiaProprieta->CBCampi[2]->setChecked(true);
    EXPECT_TRUE(f.Stato.CampiCopiaAste.Svincoli);
    const auto e = copia();
    EXPECT_EQ(e.Asta.SvincoliFin, 48);
    EXPECT_EQ(e.VincoliParziali, p);
    // Another command and back: the tick stays while the window is open.
    f.Bottone(TB_Nodi)->trigger();
    f.Bottone(TB_Aste)->trigger();
    f.Bottone(TB_CopiaProprieta)->trigger();
    EXPECT_TRUE(f.FrameCopiaProprieta->CBCampi[2]->isChecked());
}

// "Proprietà" on the view bar: the panel's property tables. On the framed
// example the slabs are drawn see-through; "Solai" unticked under
// "Visibile" takes them away, "Pilastri" unticked the columns, "Trasparente"
// unticked on "Solai" draws them among the others; "Predefinite" brings the
// defaults back. The model is never touched.
TEST(FormMod3D, ProprietaDelPannello)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    TFormMod3D f;
    f.Prepara("esempio", *m);
    f.show();
    QTest::qWait(10);
    ASSERT_TRUE(f.FrameOpzioni && f.AzioneOpzioni);
    EXPECT_EQ(f.AzioneOpzioni->text(), QStringLiteral("Proprietà"));
    auto conta = [&](corlin::TElemTipo t, bool soloTrasparenti = false) {
        return std::count_if(f.UltimaScena().Oggetti.begin(), f.UltimaScena().Oggetti.end(),
                             [&](const corlin::TOggettoPanel3D& o) { return o.Tipo == t && (!soloTrasparenti || o.Trasparente); });
    };
    const auto solai = conta(corlin::TElemTipo::Solaio), pilastri = conta(corlin::TElemTipo::Pilastro);
    const auto testi = f.UltimaScena().Testi.size();
    ASSERT_GT(solai, 0);
    ASSERT_GT(pilastri, 0);
    EXPECT_EQ(conta(corlin::TElemTipo::Solaio, true), solai);
    EXPECT_GT(conta(corlin::TElemTipo::Trave), 0);
    EXPECT_GT(conta(corlin::TElemTipo::Nodo), 0);
    auto voce = [&](const QString& nome) -> QTreeWidgetItem* {
        const auto l = f.FrameOpzioni->Elenco->findItems(nome, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return l.isEmpty() ? nullptr : l.front();
    };
    ASSERT_TRUE(voce(QStringLiteral("Solai")) && voce(QStringLiteral("Pilastri")) && voce(QStringLiteral("Acciaio")));
    EXPECT_EQ(voce(QStringLiteral("Senza materiale")), nullptr);
    EXPECT_EQ(voce(QStringLiteral("Solai"))->checkState(2), Qt::Checked);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "mod3d_proprieta";
    fs::create_directories(dir);
    m->SalvaFile(dir / "prima");
    voce(QStringLiteral("Solai"))->setCheckState(1, Qt::Unchecked);
    EXPECT_EQ(conta(corlin::TElemTipo::Solaio), 0);
    voce(QStringLiteral("Solai"))->setCheckState(1, Qt::Checked);
    voce(QStringLiteral("Solai"))->setCheckState(2, Qt::Unchecked);
    EXPECT_EQ(conta(corlin::TElemTipo::Solaio), solai);
    EXPECT_EQ(conta(corlin::TElemTipo::Solaio, true), 0);
    voce(QStringLiteral("Pilastri"))->setCheckState(1, Qt::Unchecked);
    EXPECT_EQ(conta(corlin::TElemTipo::Pilastro), 0);
    EXPECT_EQ(f.UltimaScena().Testi.size(), testi);
    // The pick pass sees what is drawn.
    for (const auto& o : f.ScenaSelezione().Oggetti)
        EXPECT_NE(o.Tipo, corlin::TElemTipo::Pilastro);
    f.FrameOpzioni->Predefinite();
    EXPECT_EQ(conta(corlin::TElemTipo::Solaio, true), solai);
    EXPECT_EQ(conta(corlin::TElemTipo::Pilastro), pilastri);
    EXPECT_EQ(voce(QStringLiteral("Pilastri"))->checkState(1), Qt::Checked);
    m->SalvaFile(dir / "dopo");
    EXPECT_EQ(Byte(dir / "prima.Modello"), Byte(dir / "dopo.Modello"));
    EXPECT_FALSE(m->GruppoAperto());
    f.close();
}
