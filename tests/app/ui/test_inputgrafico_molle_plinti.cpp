// The preparation's request for the springs of a plinth, answered by the
// graphic-input window: the "Opzioni calcolo molle" dialog opens over it,
// its choices drive the six runs of the plinth model, and the springs are
// what the model hands to the solver node; cancelling changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/model/UMollePlintiFEM.h"
#include "app/ui/input/UFormInputGrafico.h"
#include "femprep/ui/UFormStratiPerPlinti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"

namespace fs = std::filesystem;

namespace {

vantor2::TColStrato Colonna(const std::string& nome, float phi, float E)
{
    vantor2::TColStrato col;
    col.Nome = nome;
    col.NumStrati = 1;
    auto& s = col.Strati[1];
    s.Nome = "Sabbia";
    s.Val[vantor2::TStrato::Spessore] = 2000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSaturo] = 2000;
    s.Val[vantor2::TStrato::AngoloAttrito] = phi;
    s.Val[vantor2::TStrato::ModuloElastico] = E;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    return col;
}

class MollePlintiInputGrafico : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::path(MOVRA_TEST_TMP) / "inputgrafico_molle" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        TCollegamentiInputGrafico c;
        c.NomeFileTmp = [this] { return dir / "Archivio.mvq"; };
        form = std::make_unique<TFormInputGrafico>(std::move(c));
        auto& m = *form->InputMovra1;
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
        m.ColonneStratigrafiche->aggiungiColonna(Colonna("Sondaggio S1", 30, 300));
        m.ColonneStratigrafiche->aggiungiColonna(Colonna("Sondaggio S2", 36, 600));
        vantor2::TTipologiaPlinti t;
        t.Nome = "P1";
        t.NumMatCls = 1;
        t.Tipo = 1; // on piles
        t.B = t.L = 300;
        t.H = 100;
        t.NumPali = 4;
        t.DiametroPalo = 60;
        t.LunghezzaPalo = 1200;
        tipo = t;
        m.EditorTipologiePlinti.Aggiungi(t);
        m.Plinti.Mut(1, 0).Tipo = 1;
        m.Plinti.Mut(2, 0).Tipo = 1;
        form->resize(900, 600);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        fs::remove_all(dir);
    }

    // Runs `azione` on the options dialog once it is up over the window
    // (the timer belongs to the window, so it ends with the test).
    void AlDialogo(std::function<void(femprep::TFormStratiPerPlinti&)> azione)
    {
        auto* t = new QTimer(form.get());
        t->setInterval(20);
        QObject::connect(t, &QTimer::timeout, form.get(), [this, t, azione] {
            auto* d = qobject_cast<femprep::TFormStratiPerPlinti*>(QApplication::activeModalWidget());
            if (!d)
                return;
            t->stop();
            t->deleteLater();
            ++aperti;
            azione(*d);
        });
        t->start();
    }

    fs::path dir;
    std::unique_ptr<TFormInputGrafico> form;
    vantor2::TTipologiaPlinti tipo;
    int aperti = 0;
};

TEST_F(MollePlintiInputGrafico, DialogoAccettatoMolleNelModello)
{
    auto& m = *form->InputMovra1;
    femprep::TScelteStratiPlinti scelte;
    AlDialogo([&](femprep::TFormStratiPerPlinti& d) {
        // The second column and the default options.
        auto* lista = d.findChild<QListWidget*>();
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->count(), 2);
        lista->setCurrentRow(1);
        scelte = d.Scelte();
        EXPECT_EQ(d.windowTitle().toStdString(), "Opzioni calcolo molle");
        d.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "opzioni_calcolo_molle.png").string()));
        d.accept();
    });
    const auto k = m.CalcolaMollePlinto(1, 0);
    ASSERT_EQ(aperti, 1);
    EXPECT_EQ(scelte.NumCol, 2);
    // The same runs made directly with those choices.
    std::array<double, 6> atteso{};
    movra::TSceltaMollePlinto scelta;
    scelta.NumCol = 2;
    scelta.Opzioni = femprep::OpzioniDaScelte(scelte);
    const auto confronto = fs::path(MOVRA_TEST_TMP) / "inputgrafico_molle" / "confronto";
    fs::create_directories(confronto);
    movra::InputMovra1TipologiePlintoModelloFEM(m, confronto.string(), scelta, movra::DatiPlintoFEMDaTipologia(tipo),
                                                atteso);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_GT(k[i], 0.0f) << i;
        EXPECT_FLOAT_EQ(k[i], static_cast<float>(atteso[static_cast<std::size_t>(i - 1)])) << i;
    }
    EXPECT_EQ(m.ColonneStratigrafiche->Dati().ColonnaFEM, 2);
    EXPECT_EQ(form->ColonnaStratiPlintiFEM, 2);
    EXPECT_TRUE(fs::is_empty(dir)); // no working file left beside the archive
    // The other plinth of the same type: the same springs, no second dialog.
    const auto k2 = m.CalcolaMollePlinto(2, 0);
    EXPECT_EQ(aperti, 1);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(k2[i], k[i]) << i;
}

TEST_F(MollePlintiInputGrafico, DialogoAnnullatoNonCambiaNulla)
{
    auto& m = *form->InputMovra1;
    const auto strati = m.ColonneStratigrafiche->Dati();
    AlDialogo([](femprep::TFormStratiPerPlinti& d) { d.reject(); });
    const auto k = m.CalcolaMollePlinto(1, 0);
    ASSERT_EQ(aperti, 1);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(k[i], 0.0f) << i;
    EXPECT_TRUE(m.ColonneStratigrafiche->Dati() == strati);
    EXPECT_EQ(form->ColonnaStratiPlintiFEM, 0);
    EXPECT_TRUE(fs::is_empty(dir));
    // Not asked again for the same type.
    m.CalcolaMollePlinto(2, 0);
    EXPECT_EQ(aperti, 1);
}

} // namespace
