// One undo step per user action in the 3D editor: each command of the
// editor, done as a user does it (buttons, frame values, clicks, the right
// click that ends it), then one undo, gives the model file back byte for
// byte, and nothing is left to undo; an action taken back (Esc, "Annulla")
// leaves the model file as it was and nothing to undo. A node inserted on a
// beam, placed from the node frame and confirmed stayed one step: an "OK"
// followed by another command took it away again in a second step, and an
// Esc after an insertion left an empty step to undo.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "modeleditor/UInputMod3D.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "modeleditor/ui/UFrameAste.h"
#include "modeleditor/ui/UFrameCarichi.h"
#include "modeleditor/ui/UFrameNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace modeleditor;
using enum TBottoneMod3D;
namespace fs = std::filesystem;

namespace {

// Each case gets a fresh model and window. The model is declared before the form, so it is
// destroyed after it and outlives the window that Prepara connected to it.
struct EditorA {
    std::unique_ptr<nubrel::TInputMovra> m = std::make_unique<nubrel::TInputMovra>();
    TFormMod3D f;
    EditorA()
    {
        nubrel::CreaEdificioEsempio(*m);
        // The count is 1 and the name and type go in at index 1, not 0.
        m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Azioni.NumAzioniUtente = 1;
            d.Azioni.Nomi[1] = "Coppie";
            d.Azioni.Tipi[1] = 1;
        });
        // Building the example and adding the action are edits too. The history is emptied so that
        // the only step a case can undo is its own; otherwise the final PuoAnnullare check could
        // not tell them apart.
        m->SvuotaStoria();
        f.Prepara("esempio", *m);
        f.resize(1100, 800);
        f.show();
        // Lets pending events run after show, before Px reads the panel's width and height.
        QTest::qWait(10);
    }
    // Turns a model point into the panel pixel where it is drawn, so cases can be written in
    // building coordinates and stay valid if the view changes.
    QPoint Px(double x, double y, double z)
    {
        auto* p = f.Panel3D1;
        // Read again at every call: the scene's bounds enter the projection, and an earlier click
        // may have changed the model.
        const auto s = f.ScenaSelezione();
        const auto q = p->Camera.Proietta({x, y, z}, s.Minimo, s.Massimo, p->width(), p->height());
        return QPoint(static_cast<int>(std::lround(q[0])), static_cast<int>(std::lround(q[1])));
    }
    // Calls the panel's click handler directly, with no mouse event and no hover before it.
    void Clic(double x, double y, double z)
    {
        const QPoint q = Px(x, y, z);
        f.CliccatoPannello(q.x(), q.y());
    }
};

// Binary mode keeps line ends untranslated, so the comparison is truly byte for byte. A file that
// cannot be opened reads as an empty string.
std::string ByteA(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct CasoAnnulla {
    const char* nome;
    std::function<void(EditorA&)> azione;
    bool cambia = true; // false: the action is taken back, nothing stays
};

// Inserts a node at the middle of the beam, x = 250, then asks for a distance of 100 in the frame,
// which should bring it to x = 100. Nothing is confirmed here: the caller ends it with Applica, OK
// or Annulla.
void NodoATrave100(EditorA& e)
{
    e.f.Bottone(TB_Nodi)->trigger();
    e.Clic(250, 0, 320);
    e.f.FrameNodo->Pagine->setCurrentIndex(1);
    e.f.FrameNodo->CBNodoDist3D->setCurrentIndex(0);
    e.f.FrameNodo->EditDist3D->setValue(100);
}

void Esc(EditorA& e)
{
    QTest::keyClick(&e.f, Qt::Key_Escape);
}

} // namespace

TEST(EditorMod3D, OgniAzioneEUnPassoDiAnnulla)
{
    const CasoAnnulla casi[] = {
        {"asta tra due nodi", [](EditorA& e) {
             e.f.Bottone(TB_Aste)->trigger();
             e.Clic(0, 0, 640);
             e.Clic(500, 450, 640);
             e.f.DestroPannello();
         }},
        {"mensola", [](EditorA& e) {
             e.f.Bottone(TB_Mensole)->trigger();
             e.Clic(0, 450, 960);
             e.Clic(500, 450, 960);
         }},
        {"controventi", [](EditorA& e) {
             e.f.Bottone(TB_Controventi)->trigger();
             e.Clic(250, 0, 320);
             e.Clic(250, 0, 640);
         }},
        {"nodo su trave, destro", [](EditorA& e) {
             e.f.Bottone(TB_Nodi)->trigger();
             e.Clic(250, 0, 320);
             e.f.DestroPannello();
         }},
        {"nodo su trave, spostato col clic, destro", [](EditorA& e) {
             e.f.Bottone(TB_Nodi)->trigger();
             e.Clic(250, 0, 320);
             // This click moves the node just inserted from x = 250 to 350. Insertion and move
             // must come back with the same single undo.
             e.Clic(350, 0, 320);
             e.f.DestroPannello();
         }},
        {"nodo su trave, Applica, destro", [](EditorA& e) {
             NodoATrave100(e);
             // A failed ASSERT leaves only this lambda; the checks in the loop below still run.
             ASSERT_TRUE(e.f.FrameNodo->BtnApplicaClick());
             e.f.DestroPannello();
         }},
        {"nodo su trave, Applica, Esc", [](EditorA& e) {
             NodoATrave100(e);
             ASSERT_TRUE(e.f.FrameNodo->BtnApplicaClick());
             Esc(e);
             // Esc after Applica closes the frame but keeps the applied position. Node 10 of
             // storey 1 is the inserted one.
             EXPECT_NEAR(e.m->GestioneNodi.getNodo(1, 10).X, 100, 0.01);
             EXPECT_FALSE(e.f.FrameNodo->isVisible());
         }},
        {"nodo su trave, OK, altro comando", [](EditorA& e) {
             NodoATrave100(e);
             e.f.FrameNodo->BtnOk->click();
             EXPECT_FALSE(e.f.FrameNodo->isVisible());
             // Starting another command must neither remove the confirmed node nor add a second
             // step.
             e.f.Bottone(TB_Aste)->trigger();
             EXPECT_NEAR(e.m->GestioneNodi.getNodo(1, 10).X, 100, 0.01);
         }},
        {"nodo su trave, Esc", [](EditorA& e) {
             e.f.Bottone(TB_Nodi)->trigger();
             e.Clic(250, 0, 320);
             e.Clic(350, 0, 320);
             Esc(e);
         }, false},
        {"nodo su trave, Annulla del frame", [](EditorA& e) {
             NodoATrave100(e);
             e.f.FrameNodo->BtnAnnulla->click();
         }, false},
        {"spezza in parti", [](EditorA& e) {
             e.f.Bottone(TB_Nodi)->trigger();
             e.f.Bottone(TB_SpezzaAstaMultiplo)->trigger();
             e.Clic(250, 0, 320);
         }},
        {"cancella asta", [](EditorA& e) {
             // The element kind comes first, then the operation on it, since choosing a kind
             // starts in insertion mode.
             e.f.Bottone(TB_Aste)->trigger();
             e.f.Bottone(TB_Cancella)->trigger();
             e.Clic(250, 0, 320);
         }},
        {"tipo di un'asta", [](EditorA& e) {
             e.f.Bottone(TB_Aste)->trigger();
             e.f.Bottone(TB_Modifica)->trigger();
             e.Clic(250, 0, 320);
             // Set after the click, which picks the beam; Button1Click then writes the type.
             e.f.FrameAste->CBTipologia->setCurrentIndex(0);
             e.f.FrameAste->Button1Click();
         }},
        {"molla", [](EditorA& e) {
             e.f.Bottone(TB_Molle)->trigger();
             // Here the value comes before the click, because the click itself assigns it.
             e.f.FrameCarichi->EditMolle[2]->setValue(500000);
             e.Clic(500, 450, 960);
         }},
        {"svincoli", [](EditorA& e) {
             e.f.Bottone(TB_VincInt)->trigger();
             e.f.FrameCarichi->CBSvincoliFin[4]->setChecked(true);
             e.Clic(250, 0, 320);
         }},
        {"coppia", [](EditorA& e) {
             e.f.Bottone(TB_Coppie)->trigger();
             e.f.FrameCarichi->EditForze[0]->setValue(1000);
             e.Clic(500, 450, 960);
         }},
        {"carico da area", [](EditorA& e) {
             e.f.Bottone(TB_CarichiRipAste)->trigger();
             e.f.Bottone(TB_CaricoDaArea)->trigger();
             e.f.FrameCarichi->CBCondizione->setCurrentIndex(0);
             e.f.FrameCarichi->EditCaricoArea->setValue(200);
             e.Clic(250, 0, 320);
             e.Clic(250, 450, 320);
             // The two clicks only collect beams; the right click ends the command.
             e.f.DestroPannello();
         }},
        {"master", [](EditorA& e) {
             e.f.Bottone(TB_Master)->trigger();
             e.Clic(0, 0, 320);
             e.Clic(500, 0, 320);
             e.f.DestroPannello();
         }},
    };
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "mod3d_annulla";
    fs::create_directories(dir);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EditorA e;
        e.m->SalvaFile(dir / "prima");
        c.azione(e);
        e.m->SalvaFile(dir / "dopo");
        // An action must close its own undo group, whether it is kept or taken back.
        EXPECT_FALSE(e.m->GruppoAperto());
        if (c.cambia) {
            // Guards the undo check: an action that did nothing would pass it trivially. Comparing
            // inside EXPECT_TRUE also keeps whole files out of the failure message.
            EXPECT_TRUE(ByteA(dir / "prima.Modello") != ByteA(dir / "dopo.Modello")) << "nothing changed";
            e.f.Bottone(TB_Undo)->trigger();
            e.m->SalvaFile(dir / "annullato");
            EXPECT_TRUE(ByteA(dir / "prima.Modello") == ByteA(dir / "annullato.Modello")) << "one undo is not enough";
        } else {
            EXPECT_TRUE(ByteA(dir / "prima.Modello") == ByteA(dir / "dopo.Modello")) << "the model kept a change";
        }
        // Together with the comparison above this proves exactly one step: a second one, even
        // empty, would still be undoable here.
        EXPECT_FALSE(e.m->PuoAnnullare());
        e.f.close();
    }
    fs::remove_all(dir);
}
