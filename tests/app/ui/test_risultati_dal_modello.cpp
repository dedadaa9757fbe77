// The results of one element asked for from the model's windows on the
// example archives, once calculated and checked: "Visualizza risultati" on
// the plan, then a click on a column, a beam or a wall, opens that
// element's check window on its own record (the record lists the member
// clicked); in the 3D editor the same command on a member opens it over the
// modal editor, modal itself so that it takes the user's input.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/archive/UGestioneArchivi.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/input/UFormInputGrafico.h"
#include "app/ui/input/UVistaPianta.h"
#include "app/ui/window/UAbout.h"
#include "app/ui/window/UFormPrincipale.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UMostraRisultati.h"
#include "modeleditor/UComandiMod3D.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;
using movra::TTipoElementoPianta;
using F = checks::TFamigliaVerifica;

namespace {

// Fixture for tests that go from a drawn element to its check window. Each test calls Apri first
// with the archive it needs, since SetUp could not take the name. The expected number comes from
// the model (IndiceVerifica, NumStc, NumPlat), the window from FinestraRisultati by family, and
// the record is read back from the files under `base`.
class RisultatiDalModello : public ::testing::Test {
protected:
    // The steps depend on each other: dialogs before the program that may show them, the program
    // before its main window, the linear run before the check elements, and those before the check
    // engine. The plan comes last, so that it opens on a checked model.
    void Apri(const char* esempio)
    {
        TFormSplash::IntervalloSplash = 1;
        // The process id keeps apart test programs running side by side, the counter the tests
        // within one: process 4321 gets risultati-modello-4321-0, then risultati-modello-4321-1.
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("risultati-modello-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        const fs::path archivio = radice / "prog" / esempio;
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / esempio, archivio);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        // The raw pointer is taken before the move gives ownership away. It stays usable while
        // these dialogs are the installed ones, which is until TearDown puts `vecchi` back.
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        a.parametri = {archivio.string()};
        programma = std::make_unique<TProgrammaMovra>(a);
        // The window's constructor takes the program's connections, so the program must exist
        // first; Collega then ties the program to the finished window.
        w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        w->show();
        // Calculated and checked on the project's working files, as the
        // calculation and check actions leave them.
        base = programma->FormGestioneArchivi()->NomeFileTmp();
        nubrel::TInputMovra& m = programma->Modello();
        corlin::TDatiCalcoloSEF& lin = *programma->DatiCalcoloLinMesh();
        // The file name is set before the run, and the check engine below is given the same name,
        // so that it reads the results of this calculation.
        lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
        ASSERT_TRUE(calcrun::CalcolaLineareSenzaFinestra(m, lin, base));
        // The check data must go by the same base name that the tests later pass to
        // LeggiColonnaRisultati and its siblings, or they would read other records.
        checkdata::ImpostaNomeFileTmp(base);
        checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
        {
            // The inner block ends the engine's life before any result window is opened on what it
            // wrote.
            checks::TMotoreVerifiche mv(m, base, lin.getNomeFileCalcolo());
            mv.NumThread = 2;
            mv.Esegui(false);
        }
        // The engine was called directly and not through the check action, so the state is written
        // by hand.
        m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
        form = programma->FormInputGrafico();
        ASSERT_NE(form, nullptr);
        form->show();
        form->resize(1300, 850);
        // Primo and Clic work on the elements the plan currently draws, so the storey is chosen
        // here, and the pending show and resize are processed before any click position is worked
        // out.
        form->setPianoCorrente(1);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The result windows have no parent, so destroying the main window does not take them
        // along. They are put away here for the next test.
        for (auto f : {F::Colonne, F::Campate, F::Pareti, F::Platee, F::Solai})
            if (auto* r = ::FinestraRisultati(f)) {
                // Hidden first, because Qt applies a change of modality to a window only once it
                // has been hidden and shown again. The 3D editor test leaves the column window
                // application modal.
                r->hide();
                r->setWindowModality(Qt::NonModal);
            }
        // The window goes before the program whose connections it was built on, and the folder is
        // removed last, when neither is left to use its files.
        w.reset();
        programma.reset();
        if (vecchi)
            vantor::InstallaDialoghi(std::move(vecchi));
        TFormSplash::IntervalloSplash = 3000;
        fs::remove_all(radice);
    }

    // The first element of the kind on the storey whose check number
    // satisfies `vale`; its number in the storey, 0 when none.
    int Primo(TTipoElementoPianta tipo, const std::function<bool(int num)>& vale) const
    {
        // The order is that of the drawn elements, not of the numbers. 0 can mean none because the
        // tests accept a number only when it is above 0.
        for (const auto& e : form->Vista->Elementi())
            if (e.Tipo == tipo && vale(e.Num))
                return e.Num;
        return 0;
    }
    // A click on the middle of the element as drawn on the plan.
    void Clic(TTipoElementoPianta tipo, int num)
    {
        for (const auto& e : form->Vista->Elementi())
            if (e.Tipo == tipo && e.Num == num) {
                // The centre is in plan coordinates and ASchermo turns it into a point of the
                // widget. The click is a real mouse event, so the view itself decides what was
                // hit; the centre must therefore not be covered by another element.
                const QPointF c = e.Forma.boundingRect().center();
                QTest::mouseClick(form->Vista, Qt::LeftButton, {}, form->Vista->ASchermo(c).toPoint());
                return;
            }
        ADD_FAILURE() << "elemento non disegnato " << num;
    }
    // The member's check element, read back from its record: the record
    // lists the member (its storey and number).
    static bool ElencaAsta(const checkdata::TListaElem& l, int piano, int num)
    {
        // The list counts from 1 up to and including Conta(). Storey and number must both match,
        // as a number alone repeats between storeys: member 5 of storey 2 does not answer for
        // member 5 of storey 1.
        for (int k = 1; k <= l.Conta(); ++k)
            if (l.Id[static_cast<std::size_t>(k)].LocPia == piano && l.Id[static_cast<std::size_t>(k)].LocNum == num)
                return true;
        return false;
    }
    void NessunMessaggio()
    {
        // Every dialog recorded since Apri installed the scripted ones counts, those of the
        // calculation and check included. Each gives its own failure with its text.
        for (const auto& d : dialoghi->mostrati)
            ADD_FAILURE() << d.testo;
    }

    fs::path radice;
    std::string base;
    // Not owned: it points into the dialogs handed to InstallaDialoghi.
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    std::unique_ptr<TFormPrincipale> w;
    // Borrowed from `programma`, and not to be used after that is reset.
    TFormInputGrafico* form = nullptr;
};

} // namespace

TEST_F(RisultatiDalModello, PilastroETraveDallaPianta)
{
    Apri("esempio.mvq");
    const auto& m = programma->Modello();
    const auto& ga = m.GestioneAste;
    // A member can be drawn without having a check element, hence the test on IndiceVerifica.
    // getAsta1 takes the storey first, while getMaglia and getMuro further down take it second.
    const int colonna = Primo(TTipoElementoPianta::Pilastro, [&](int n) { return ga.getAsta1(1, n).IndiceVerifica > 0; });
    const int trave = Primo(TTipoElementoPianta::Trave, [&](int n) { return ga.getAsta1(1, n).IndiceVerifica > 0; });
    ASSERT_GT(colonna, 0);
    ASSERT_GT(trave, 0);
    // Check numbers start from 1 and record positions from 0: number 5 appears as 5 in the
    // window's title and is read back at position 4.
    const int idColonna = ga.getAsta1(1, colonna).IndiceVerifica, idTrave = ga.getAsta1(1, trave).IndiceVerifica;

    // Triggered once for the whole test: the clicks on the beam and the floor panel below rely on
    // the command staying down after each pick.
    form->AzioneRisultati->trigger();
    Clic(TTipoElementoPianta::Pilastro, colonna);
    auto* fc = ::FinestraRisultati(F::Colonne);
    ASSERT_NE(fc, nullptr);
    EXPECT_TRUE(fc->isVisible());
    EXPECT_EQ(fc->parentWidget(), nullptr);
    EXPECT_EQ(fc->windowModality(), Qt::NonModal); // the plan stays usable beside it
    EXPECT_TRUE(fc->windowTitle().contains(QStringLiteral(" - pilastro %1").arg(idColonna)))
        << fc->windowTitle().toStdString();
    EXPECT_FALSE(fc->Righe().Righe.empty());
    // The title proves which number was opened; the record proves that this number belongs to the
    // column clicked.
    EXPECT_TRUE(ElencaAsta(checks::LeggiColonnaRisultati(base, idColonna - 1)->Aste, 1, colonna));
    // The pictures, to look at: the plan with the command down, the window.
    form->grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "risultati_dal_modello_pianta.png").string()));
    fc->grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "risultati_dal_modello_pilastro.png").string()));

    Clic(TTipoElementoPianta::Trave, trave);
    auto* ft = ::FinestraRisultati(F::Campate);
    ASSERT_NE(ft, nullptr);
    EXPECT_TRUE(ft->isVisible());
    EXPECT_TRUE(ft->windowTitle().contains(QStringLiteral(" - campata %1").arg(idTrave))) << ft->windowTitle().toStdString();
    EXPECT_FALSE(ft->Righe().Righe.empty());
    EXPECT_TRUE(ElencaAsta(checks::LeggiCampataRisultati(base, idTrave - 1)->Aste, 1, trave));

    // A floor panel: the strip its check ran along (the record lists the
    // panel among its supports).
    const auto& maglie = m.SolaiMaglie;
    const int solaio = Primo(TTipoElementoPianta::Solaio, [&](int n) { return maglie.getMaglia(n, 1).NumStc > 0; });
    ASSERT_GT(solaio, 0);
    const int idStriscia = maglie.getMaglia(solaio, 1).NumStc;
    Clic(TTipoElementoPianta::Solaio, solaio);
    // The underscore keeps the variable apart from the namespace alias `fs`.
    auto* fs_ = ::FinestraRisultati(F::Solai);
    ASSERT_NE(fs_, nullptr);
    EXPECT_TRUE(fs_->isVisible());
    EXPECT_TRUE(fs_->windowTitle().contains(QStringLiteral(" - striscia %1").arg(idStriscia)))
        << fs_->windowTitle().toStdString();
    const auto st = checks::LeggiStrisciaRisultati(base, idStriscia - 1);
    ASSERT_TRUE(st.Record);
    EXPECT_EQ(st.Record->Piano, 1);
    bool appoggio = false;
    // Supports count from 1, and the loop stops at 30 even if the record gives a higher count. One
    // support naming the panel is enough.
    for (int k = 1; k <= st.Record->numAppoggi && k <= 30; ++k)
        appoggio = appoggio || st.Record->appoggi[k].Filo == solaio;
    EXPECT_TRUE(appoggio);
    EXPECT_TRUE(form->FlagModificheInterattive);
    NessunMessaggio();
}

TEST_F(RisultatiDalModello, MuroDallaPianta)
{
    Apri("esempio_pareti.mvq");
    const auto& muri = programma->Modello().Muri;
    const int muro = Primo(TTipoElementoPianta::Muro, [&](int n) { return muri.getMuro(n, 1).IndiceVerifica > 0; });
    ASSERT_GT(muro, 0);
    const int id = muri.getMuro(muro, 1).IndiceVerifica;
    form->AzioneRisultati->trigger();
    Clic(TTipoElementoPianta::Muro, muro);
    auto* fp = ::FinestraRisultati(F::Pareti);
    ASSERT_NE(fp, nullptr);
    EXPECT_TRUE(fp->isVisible());
    EXPECT_TRUE(fp->windowTitle().contains(QStringLiteral(" - parete %1").arg(id))) << fp->windowTitle().toStdString();
    EXPECT_FALSE(fp->Righe().Righe.empty());
    EXPECT_TRUE(ElencaAsta(checks::LeggiPareteRisultati(base, id - 1)->Elem, 1, muro));

    // The raft under the walls, picked inside its outline where nothing
    // else is drawn on the foundation's plan.
    form->setPianoCorrente(0);
    QApplication::processEvents();
    const auto& platee = programma->Modello().SolaiPlatee;
    const int platea = Primo(TTipoElementoPianta::Platea, [&](int n) { return platee.getMaglia(n, 0).NumPlat > 0; });
    ASSERT_GT(platea, 0);
    const int idPlatea = platee.getMaglia(platea, 0).NumPlat;
    bool cliccata = false;
    for (const auto& e : form->Vista->Elementi()) {
        if (e.Tipo != TTipoElementoPianta::Platea || e.Num != platea)
            continue;
        const QRectF r = e.Forma.boundingRect();
        // Tries up to 49 points at the inner eighths of the bounding rectangle, never on its
        // edges: for a width of 16 from 0, x goes 2, 4, ... 14. The search ends at the first hit.
        for (int i = 1; i < 8 && !cliccata; ++i)
            for (int j = 1; j < 8 && !cliccata; ++j) {
                const QPointF q = form->Vista->ASchermo({r.left() + r.width() * i / 8, r.top() + r.height() * j / 8});
                // The view is asked beforehand what lies at the point. A wall drawn over the raft,
                // or a point of the rectangle outside the raft's outline, is passed over without a
                // click.
                if (form->Vista->ElementoIn(q) == std::pair{TTipoElementoPianta::Platea, platea}) {
                    QTest::mouseClick(form->Vista, Qt::LeftButton, {}, q.toPoint());
                    cliccata = true;
                }
            }
    }
    ASSERT_TRUE(cliccata);
    auto* fr = ::FinestraRisultati(F::Platee);
    ASSERT_NE(fr, nullptr);
    EXPECT_TRUE(fr->isVisible());
    EXPECT_TRUE(fr->windowTitle().contains(QStringLiteral(" - platea %1").arg(idPlatea))) << fr->windowTitle().toStdString();
    EXPECT_FALSE(fr->Righe().Righe.empty());
    // The record shown is the raft's own: its storey and number.
    const auto pl = checks::LeggiPlateaRisultati(base, idPlatea - 1);
    ASSERT_TRUE(pl.Record);
    // Two numberings meet here: idPlatea finds the record, while the record itself holds the
    // raft's number on its storey, which is `platea`.
    EXPECT_EQ(pl.Record->Get<int32_t>(checkdata::TPLatea::NumPla), platea);
    EXPECT_EQ(pl.Record->Get<uint8_t>(checkdata::TPLatea::Piano), 0);
    NessunMessaggio();
}

// From the 3D editor, which runs modal: the member picked with "Visualizza
// risultati" opens its window over the editor, modal, on its record.
TEST_F(RisultatiDalModello, PilastroDalModellatore3D)
{
    Apri("esempio.mvq");
    const auto& m = programma->Modello();
    const auto& ga = m.GestioneAste;
    int colonna = 0;
    // The column is taken from the model and not with Primo, since the pick happens in the editor.
    // The loop stops at the first member that is not horizontal and has a check element.
    for (int n = 1; n <= ga.numElementi(1) && !colonna; ++n)
        if (!nubrel::AstaOrizzontale(ga.getAsta1(1, n).TipoAsta) && ga.getAsta1(1, n).IndiceVerifica > 0)
            colonna = n;
    ASSERT_GT(colonna, 0);
    const auto a = ga.getAsta1(1, colonna);
    const auto n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1), n2 = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
    // Filled in by the timer while the editor is open and checked after it has closed.
    bool cliccato = false, visto = false;
    Qt::WindowModality modo = Qt::NonModal;
    QString titolo;
    std::string messaggio;
    QTimer t;
    t.setInterval(50);
    // The editor holds up the call that opens it, so its user is played by this timer, which fires
    // inside the editor's own event loop.
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!cliccato) {
            auto* f = qobject_cast<modeleditor::TFormMod3D*>(QApplication::activeModalWidget());
            if (!f)
                return;
            // Set before the steps below, so that a later tick cannot start them again.
            cliccato = true;
            f->Bottone(modeleditor::TBottoneMod3D::TB_Aste)->trigger();
            f->Bottone(modeleditor::TBottoneMod3D::TB_VisRisultati)->trigger();
            auto* p = f->Panel3D1;
            const auto s = f->ScenaSelezione();
            // Aims at the middle of the column, away from the end nodes where other members join:
            // ends at Z 0 and 3 give 1.5. The projection needs the scene's limits and the panel's
            // present size to give the pixel that is then picked.
            const auto q = p->Camera.Proietta({(n1.X + n2.X) / 2, (n1.Y + n2.Y) / 2, (n1.Z + n2.Z) / 2}, s.Minimo,
                                              s.Massimo, p->width(), p->height());
            f->CliccatoPannello(q[0], q[1]);
            messaggio = f->Stato.Messaggio;
            f->grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "risultati_dal_modello_3d.png").string()));
            if (auto* fc = ::FinestraRisultati(F::Colonne); fc && fc->isVisible()) {
                // Being visible is not enough: the window must be the active modal one, or the
                // editor beneath would keep the user's input. This is read before hiding, which
                // would change the answer.
                visto = QApplication::activeModalWidget() == fc;
                modo = fc->windowModality();
                titolo = fc->windowTitle();
                fc->hide();
            }
            // Closes the editor, and with it ends the wait in the trigger() that opened it.
            f->reject();
        }
    });
    t.start();
    QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
    corrente->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
    QAction* az = w->Azione(QStringLiteral("actModellazione3D"));
    ASSERT_NE(az, nullptr);
    // QAction::trigger does nothing on a disabled action, so it is enabled here whatever state the
    // program gave it.
    az->setEnabled(true);
    az->trigger();
    t.stop();
    // Without the click the values checked below would still be the initial ones, so the test
    // stops here.
    ASSERT_TRUE(cliccato);
    EXPECT_EQ(messaggio, "Risultati di verifica dell'asta indicata");
    EXPECT_TRUE(visto);
    EXPECT_EQ(modo, Qt::ApplicationModal);
    EXPECT_TRUE(titolo.contains(QStringLiteral(" - pilastro %1").arg(a.IndiceVerifica))) << titolo.toStdString();
    EXPECT_TRUE(ElencaAsta(checks::LeggiColonnaRisultati(base, a.IndiceVerifica - 1)->Aste, 1, colonna));
    NessunMessaggio();
}
