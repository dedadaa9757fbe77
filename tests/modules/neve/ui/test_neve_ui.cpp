// The snow-load window as a user drives it: pick a zone on the map, fill the
// inputs, calculate, save, open again; a damaged file gives the defaults.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "modules/neve/ui/CarNeve_Main.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor2/MappaImmagine.h"

namespace fs = std::filesystem;
using neve::TCampoNeve;

// Drives the real snow-load window without a user: the dialogs it would show are replaced by a
// scripted object that records messages and hands out answers queued beforehand. Each test
// therefore queues its file or reply first, then acts on the window, then checks the messages,
// fields and files. The previous dialogs are kept during a test and put back after it, since the
// installed object is shared by whatever opens a dialog.
class FinestraNeve : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        // The raw pointer has to be taken before the move on the next line leaves d empty. It owns
        // nothing and serves only while the scripted dialogs stay installed.
        script_ = d.get();
        vecchi_ = vantor::InstallaDialoghi(std::move(d));
        // A folder named after the running test keeps tests from sharing files; emptying it first
        // removes what an earlier run left.
        dir_ = fs::path(MOVRA_TEST_TMP) / "neve_ui" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { vantor::InstallaDialoghi(std::move(vecchi_)); }
    QLineEdit* Campo(neve::TMainForm& f, TCampoNeve c) { return f.Campi[static_cast<int>(c)]; }
    std::unique_ptr<vantor::Dialoghi> vecchi_;
    vantor::TDialoghiScriptati* script_ = nullptr;
    fs::path dir_;
};

TEST_F(FinestraNeve, ZonaCalcoloSalvaERiapri)
{
    neve::TMainForm f;
    f.Calcola();
    EXPECT_TRUE(script_->HaMostrato("Selezionare una zona nella cartina!"));
    // A pixel of the second band of the 2008 map is "Zona 1 Mediterranea".
    const int z = f.Mappa->ZonaIn(QPoint(150, 60));
    EXPECT_EQ(z, 1);
    f.SceltaZona(z);
    EXPECT_EQ(f.CaptionZona->text(), QStringLiteral("Zona 1 Mediterranea"));
    Campo(f, TCampoNeve::Quota)->setText(QStringLiteral("500"));
    Campo(f, TCampoNeve::Alfa1)->setText(QStringLiteral("10"));
    f.Calcola();
    // 0.8 × 228.13 = 182.504, which is also why the results label must contain 182.5.
    EXPECT_NEAR(f.Calcolatore().Neve.Ris[3], 0.8 * 228.13, 0.5);
    EXPECT_TRUE(f.findChild<QLabel*>(QStringLiteral("ValoriRisultati"))->text().contains(QStringLiteral("182.5")));

    const fs::path file = dir_ / "tetto.nev";
    script_->file.push_back(file);
    ASSERT_TRUE(f.Salva(false));
    EXPECT_EQ(fs::file_size(file), 108u);

    // A second window starts without the first one's values, so what it shows after opening can
    // only come from the file.
    neve::TMainForm g;
    g.Apri(file);
    EXPECT_EQ(Campo(g, TCampoNeve::Quota)->text(), QStringLiteral("500.00"));
    EXPECT_EQ(g.CaptionZona->text(), QStringLiteral("Zona 1 Mediterranea"));
}

TEST_F(FinestraNeve, FileDanneggiatoDaErroreEPredefiniti)
{
    const fs::path file = dir_ / "rotto.nev";
    // The unnamed stream is destroyed at the end of this statement, so the 18 bytes are on disk
    // before the window opens them.
    std::ofstream(file, std::ios::binary) << "non un carico neve";
    neve::TMainForm f;
    // A value other than the default, so that 0.00 afterwards proves a reset and not an untouched
    // field.
    Campo(f, TCampoNeve::Quota)->setText(QStringLiteral("700"));
    f.Apri(file);
    EXPECT_TRUE(script_->HaMostrato("è danneggiato"));
    EXPECT_EQ(Campo(f, TCampoNeve::Quota)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(f.ComboBox1->currentIndex(), 2);
}

TEST_F(FinestraNeve, CampoNonValidoNominatoNelMessaggio)
{
    neve::TMainForm f;
    // With no zone chosen, Calcola asks for one, as the first test shows; choosing it here lets
    // the check reach the fields.
    f.SceltaZona(2);
    Campo(f, TCampoNeve::Quota)->setText(QStringLiteral("mille"));
    f.Calcola();
    EXPECT_TRUE(script_->HaMostrato("Riempire tutti i campi richiesti!"));
    EXPECT_TRUE(script_->HaMostrato("«Altezza sul liv. mare»"));
}

// GoogleTest skips names starting with DISABLED_ unless told to run them. This one checks nothing:
// it keeps a filled window on screen for eight seconds.
TEST_F(FinestraNeve, DISABLED_MostraFinestra)
{
    neve::TMainForm f;
    f.SceltaZona(2);
    f.Forme->button(5)->click();
    Campo(f, TCampoNeve::Quota)->setText(QStringLiteral("350"));
    Campo(f, TCampoNeve::D)->setText(QStringLiteral("300"));
    Campo(f, TCampoNeve::B1)->setText(QStringLiteral("1000"));
    Campo(f, TCampoNeve::B2)->setText(QStringLiteral("300"));
    f.Calcola();
    f.show();
    QTimer::singleShot(8000, &f, [&f] {
        // Clearing the flag lets the window close without the question about saving.
        f.Calcolatore().Modificato = false;
        f.close();
    });
    QEventLoop l;
    QTimer::singleShot(8100, &l, &QEventLoop::quit);
    l.exec();
}

TEST_F(FinestraNeve, ChiusuraConModificheChiedeDiSalvare)
{
    neve::TMainForm f;
    f.show();
    Campo(f, TCampoNeve::Quota)->setText(QStringLiteral("400"));
    // In Qt, setText does not emit textEdited, which is reserved for typing, so the signal is sent
    // by hand to mark the data as modified.
    emit Campo(f, TCampoNeve::Quota)->textEdited(QStringLiteral("400"));
    EXPECT_TRUE(f.Calcolatore().Modificato);
    script_->risposte.push_back(vantor::TRisposta::Annulla);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(script_->HaMostrato("Salvare le modifiche?"));
    EXPECT_TRUE(f.isVisible());
    script_->risposte.push_back(vantor::TRisposta::No);
    EXPECT_TRUE(f.close());
}

// A file of the older 96-byte layout opened in the window: its values with
// the return period 50 read as 200, the drift length and the snow-guard
// flag it did not have at their defaults (0, unticked), whatever its last
// bytes hold; its report is written from it beside the file and opened.
TEST_F(FinestraNeve, VecchioFileApertoConIPredefinitiESuaRelazione)
{
    nubrel::TNeve n;
    n.Normativa = 2;
    n.Zona = 2;
    n.Quota = 321;
    n.Alfa1 = 15;
    n.PeriodoRitorno = 50;
    const auto img = vantor2::ImmagineDi(n);
    uint8_t v[96];
    std::memcpy(v, img.data(), 88);
    // 88 + 8 = 96 bytes. The filler is not zero, so reading it as real fields would break the
    // checks on the defaults below.
    std::memset(v + 88, 0xA5, 8);
    const fs::path file = dir_ / "vecchio.nev";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(v), sizeof v);

    std::vector<fs::path> aperti;
    auto primaApri = vantor::InstallaApriConProgramma([&](const fs::path& p, bool) {
        aperti.push_back(p);
        return true;
    });
    neve::TMainForm f;
    f.Apri(file);
    EXPECT_TRUE(script_->mostrati.empty());
    const auto& r = f.Calcolatore().Neve;
    EXPECT_EQ(r.PeriodoRitorno, 200);
    EXPECT_EQ(r.Ls, 0.0f);
    EXPECT_EQ(r.NeveImpedita, 0);
    EXPECT_EQ(Campo(f, TCampoNeve::Quota)->text(), QStringLiteral("321.00"));
    EXPECT_EQ(Campo(f, TCampoNeve::PeriodoRitorno)->text(), QStringLiteral("200"));
    EXPECT_FALSE(f.NeveImpedita->isChecked());
    EXPECT_EQ(f.CaptionZona->text(), QStringLiteral("Zona 2"));

    f.Relazione();
    // Restored before the first ASSERT that follows, because a failing ASSERT leaves the test at
    // once and would keep a handler that refers to the local list.
    vantor::InstallaApriConProgramma(std::move(primaApri));
    // The extension is appended, not replaced: vecchio.nev gives vecchio.nev.rtf.
    const fs::path rtf = file.string() + ".rtf";
    ASSERT_EQ(aperti.size(), 1u);
    EXPECT_EQ(aperti[0], rtf);
    std::ifstream in(rtf, std::ios::binary);
    const std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(s.find("Calcolo del carico neve"), std::string::npos);
    EXPECT_NE(s.find("Zona: Zona 2"), std::string::npos);
    EXPECT_NE(s.find("Altitudine del sito (as): 321 m"), std::string::npos);
    EXPECT_NE(s.find("a1 = 15.0"), std::string::npos);
}
