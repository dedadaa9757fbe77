// The check window's 3D view during a run of the framed example in which
// one column fails (the checkers replaced: every element passes but that
// column): the view's outcome arrays are sized from the record counts of
// the result files, each element takes its colour as its check ends, and in
// the picture the failed column is red, every other column green (pixels
// read back from an offscreen render at the columns' middles). The column
// in hand is lit while the run has it, and nothing is left lit after.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <memory>
#include <set>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/ui/UFormVerifiche.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFrameVis3D.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace fs = std::filesystem;
using namespace checks;

namespace {

QColor ColoreQt(vantor::TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace

TEST(FormVerificheVista3D, PilastroFallitoRossoGliAltriVerdi)
{
    auto e = esempio_test::EsempioCondiviso("form_verifiche_vista3d");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    // The column that fails: the first record of the column file.
    checkdata::TColonna::FileApri(false);
    const int64_t nColonne = checkdata::TColonna::FileSize();
    auto col = std::make_unique<checkdata::TColonna>();
    col->FileRead(0);
    const int32_t filoKo = col->Filo, pianoKo = col->Piano;
    checkdata::TColonna::FileChiudi();
    ASSERT_GE(nColonne, 4);

    TFormVerifiche f(nullptr, e->Modello, e->Base, e->Base + ".calcolazione");
    auto& r = f.Motore().Verificatori;
    r.RegistraCampata(checkdata::MatCA, [](checkdata::TCampata&, TRisorseVerifica&) { return true; });
    // Each column takes a moment, as a real check does: the view's timer
    // below must see a column lit however fast and loaded the machine is.
    r.RegistraColonna(TTipoColonnaVerifica::CA, [=](checkdata::TColonna& c, TRisorseVerifica&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return !(c.Filo == filoKo && c.Piano == pianoKo);
    });
    for (auto fase : {TTipoFaseVerifica::FaseVerNodiStru, TTipoFaseVerifica::FaseGerResPro,
                      TTipoFaseVerifica::FaseGerResVer, TTipoFaseVerifica::FaseVerNodiEsitoGlob})
        r.RegistraNodo(fase, [](checkdata::TNodoStru&, TRisorseVerifica&) { return true; });
    for (auto fam : {TFamigliaVerifica::Solai, TFamigliaVerifica::Platee, TFamigliaVerifica::Balconi,
                     TFamigliaVerifica::Plinti})
        r.RegistraRecord(fam, [](std::vector<uint8_t>&, TRisorseVerifica&) { return true; });
    f.Motore().NumThread = 2;
    f.resize(1200, 800);
    // A picture of the window while the columns are being checked.
    const fs::path corsa = fs::path(MOVRA_TEST_TMP) / "form_verifiche_vista3d_corsa.png";
    fs::remove(corsa);
    QTimer foto;
    // The column in hand lit in the view while the columns are checked.
    std::set<int32_t> accese;
    QObject::connect(&foto, &QTimer::timeout, [&] {
        for (int32_t n : f.FrameVis3D1->Stato.Selezionati[TEVR_Pilastri])
            accese.insert(n);
        const auto& a = f.FrameVis3D1->Stato.RisVer[TEVR_Pilastri];
        if (fs::exists(corsa) || a.size() < 2 || a[1] == checkdata::EV_None)
            return;
        f.FrameVis3D1->Ridisegna();
        f.grab().save(QString::fromStdString(corsa.string()));
    });
    foto.start(20);
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.PrimaEsecuzioneAutomaticaEseguita && f.Button2->text() == QStringLiteral("Riavvia"),
                             120000);
    foto.stop();
    EXPECT_FALSE(accese.empty());
    for (int32_t n : accese)
        EXPECT_GT(n, 0);
    // The run over, nothing is left lit.
    for (const auto& l : f.FrameVis3D1->Stato.Selezionati)
        EXPECT_TRUE(l.empty());

    // Sized from the column file's record count, every column checked.
    const auto& esiti = f.FrameVis3D1->Stato.RisVer[TEVR_Pilastri];
    ASSERT_EQ(esiti.size(), static_cast<std::size_t>(nColonne) + 1);
    EXPECT_EQ(esiti[1], checkdata::EV_KO);
    for (std::size_t i = 2; i < esiti.size(); ++i)
        EXPECT_EQ(esiti[i], checkdata::EV_OK) << i;

    // The picture: members as lines, the model seen from the front corner.
    f.FrameVis3D1->Ridisegna();
    QApplication::processEvents();
    auto* p = f.FrameVis3D1->Panel3D1;
    const QImage img = p->grab().toImage();
    const int w = p->width(), h = p->height();
    const auto& s = p->ScenaVisVer;
    const corlin::TProiettorePlot pr(p->Camera, s.Scena.Minimo, s.Scena.Massimo, w, h);
    int rossi = 0, verdi = 0;
    for (std::size_t i = 0; i < s.Scena.Segmenti.size(); ++i) {
        TVisVerSelElem fam;
        int32_t num = 0;
        DecodificaNumElem(s.IdSegmenti[i], fam, num);
        if (s.IdSegmenti[i] <= 0 || fam != TVisVerSelElem::SelElem_Pilastri)
            continue;
        const auto& g = s.Scena.Segmenti[i];
        const corlin::TPunto3 m{(g.a[0] + g.b[0]) / 2, (g.a[1] + g.b[1]) / 2, (g.a[2] + g.b[2]) / 2};
        const auto q = pr(m);
        const int x = static_cast<int>(std::floor(q[0])), y = static_cast<int>(std::floor(q[1]));
        // A column whose middle another element covers on screen is not read.
        if (x < 0 || y < 0 || x >= w || y >= h || f.FrameVis3D1->ElementoIn(x + 0.5, y + 0.5) != s.IdSegmenti[i])
            continue;
        const QColor c = img.pixelColor(x, y);
        if (num == 1) {
            EXPECT_EQ(c, ColoreQt(ColoreEsitoKoVis3D)) << "pilastro " << num;
            ++rossi;
        } else {
            EXPECT_EQ(c, ColoreQt(ColoreEsitoOkVis3D)) << "pilastro " << num;
            ++verdi;
        }
    }
    EXPECT_GE(rossi, 1);
    EXPECT_GE(verdi, 3);
    EXPECT_TRUE(fs::exists(corsa));
    f.FrameVis3D1->grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "form_verifiche_vista3d.png").string()));
    f.close();
}

namespace {

// Two columns on lines 1 (0, 0) and 2 (600, 0) joined by a beam at 300 cm,
// a third column on line 3 (0, 500); frame 1 holds lines 1 and 2.
void CreaTelaioVis3D(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = 1;
    p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(600, 0);
    m.AggiungiFiloFisso(0, 500);
    for (int f = 1; f <= 3; ++f)
        m.InserisciPilastro(f, 1, tp);
    m.InserisciTrave(1, 2, 1, tp);
    m.Telai.Dati() = {{1, 2}};
}

// The colour and the highlight of each member line of the frame's scene,
// by the line's first fixed line and whether it is a column.
struct TAstaVis3D {
    bool Colonna;
    int Filo;
    uint32_t Colore;
    bool Alone;
};
std::vector<TAstaVis3D> AsteVis3D(const TFrameVis3D& f, const nubrel::TInputMovra& m)
{
    std::vector<TAstaVis3D> r;
    const auto& s = f.Panel3D1->ScenaVisVer.Scena.Segmenti;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].colore == 0xFFFFD800u)
            continue;
        for (int k = 1; k <= 3; ++k) {
            const auto fl = m.FiliFissi.getFilo(k);
            const bool colonna = s[i].a[0] == s[i].b[0] && s[i].a[1] == s[i].b[1];
            if (s[i].a[0] != fl.X || s[i].a[1] != fl.Y)
                continue;
            // A highlighted line lies over its halo, the segment before it.
            const bool alone = i > 0 && s[i - 1].colore == 0xFFFFD800u && s[i - 1].a == s[i].a && s[i - 1].b == s[i].b;
            r.push_back({colonna, k, s[i].colore, alone});
        }
    }
    return r;
}

} // namespace

// The view's command strip over the panel (navigation 5 px in, the options
// 5 px after it, the options' first button hidden; "+" zooms, the solid
// switch redraws with sections), a whole frame highlighted by NumTel (its
// beam and its two columns, not the third column), and the storey mode:
// every element white, the storey's highlighted.
TEST(FormVerificheVista3D, ComandiTelaioEPiano)
{
    nubrel::TInputMovra m;
    CreaTelaioVis3D(m);
    TFrameVis3D f;
    f.InputMovra = &m;
    f.resize(640, 480);
    f.VisualizzaComandi();
    f.VisualizzaComandi();   // once only
    f.show();
    f.Attiva3D();
    QApplication::processEvents();
    ASSERT_NE(f.p3d_panel, nullptr);
    EXPECT_EQ(f.findChildren<QFrame*>(QStringLiteral("p3d_panel")).size(), 1);
    EXPECT_EQ(f.p3d_panel->height(), 30);
    EXPECT_EQ(f.p3d_panel->y(), 0);
    EXPECT_GE(f.Panel3D1->y(), 30);
    EXPECT_EQ(f.p3d_comandi->pos(), QPoint(5, 2));
    EXPECT_EQ(f.p3d_opzioni->x(), f.p3d_comandi->x() + f.p3d_comandi->width() + 5);
    EXPECT_EQ(f.p3d_opzioni->y(), 2);
    const auto opzioni = f.p3d_opzioni->findChildren<QToolButton*>();
    ASSERT_GE(opzioni.size(), 2);
    EXPECT_FALSE(opzioni[0]->isVisibleTo(&f));
    auto* zoom = f.p3d_comandi->findChildren<QToolButton*>().value(0);
    ASSERT_NE(zoom, nullptr);
    const double z0 = f.Panel3D1->Camera.Zoom;
    zoom->click();
    EXPECT_DOUBLE_EQ(f.Panel3D1->Camera.Zoom, 1.25 * z0);
    auto* solido = f.p3d_opzioni->findChild<QToolButton*>(QStringLiteral("BtVisioneSolida"));
    ASSERT_NE(solido, nullptr);
    solido->click();
    EXPECT_TRUE(f.Stato.VisSolid);
    solido->click();
    EXPECT_FALSE(f.Stato.VisSolid);
    // Escape on the panel asks the host to end its operation; the mouse
    // entering the view is passed on.
    int termine = 0, entrate = 0;
    f.FOnEventTerminaFunzioneOperativa = [&](bool& termina) {
        EXPECT_TRUE(termina);
        ++termine;
    };
    f.OnMouseEnter = [&] { ++entrate; };
    QTest::keyClick(f.Panel3D1, Qt::Key_Escape);
    EXPECT_EQ(termine, 1);
    QEnterEvent entra(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(f.Panel3D1, &entra);
    EXPECT_EQ(entrate, 1);

    // Frame 1: its beam and the columns on lines 1 and 2.
    f.Selez_Telaio(1);
    f.Ridisegna();
    auto aste = AsteVis3D(f, m);
    ASSERT_EQ(aste.size(), 4u);
    for (const auto& a : aste)
        EXPECT_EQ(a.Alone, a.Filo != 3) << (a.Colonna ? "pilastro " : "trave ") << a.Filo;
    // Storey mode on storey 1: every member white and highlighted.
    f.Selez_Elementi(1);
    f.Stato.VisPiano = true;
    f.Ridisegna();
    aste = AsteVis3D(f, m);
    ASSERT_EQ(aste.size(), 4u);
    for (const auto& a : aste) {
        EXPECT_EQ(a.Colore, 0xFFFFFFFFu) << a.Filo;
        EXPECT_TRUE(a.Alone) << a.Filo;
    }
    // Storey 0 has no member: none highlighted, all white still.
    f.Selez_Elementi(0);
    f.Ridisegna();
    for (const auto& a : AsteVis3D(f, m)) {
        EXPECT_EQ(a.Colore, 0xFFFFFFFFu) << a.Filo;
        EXPECT_FALSE(a.Alone) << a.Filo;
    }
}
