// The annex window as the engineer meets it: the municipality found in the
// model's site, Rome's municipio and sub-zone choices, a municipality outside
// Lazio kept as typed, the existing-building page enabled only for an
// assessment, the form saved and read back through its controls, a damaged
// ".sitas" refused with its message and left on disk, and the annex written
// and handed to the editor.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "modules/sitas/URelazione_SITAS.h"
#include "modules/sitas/ui/UFSITAS.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Flussi.h"

namespace fs = std::filesystem;

class FinestraSITAS : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        script_ = d.get();
        vecchi_ = vantor::InstallaDialoghi(std::move(d));
        dir_ = fs::path(MOVRA_TEST_TMP) / "sitas_ui" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        base_ = dir_ / "Archivio.mvq";
        nubrel::CreaEdificioEsempio(m_);
    }
    void TearDown() override { vantor::InstallaDialoghi(std::move(vecchi_)); }
    void Sito(const std::string& sito, const std::string& progetto)
    {
        m_.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& g) {
            g.Sito.Comune = sito;
            g.Intestazione.Comune = progetto;
        });
    }

    vantor::TDialoghiScriptati* script_ = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi_;
    fs::path dir_, base_;
    nubrel::TInputMovra m_;
};

TEST_F(FinestraSITAS, RomaConMunicipioESottozona)
{
    Sito("  ROMA ", "");
    sitas::TFSITAS f(nullptr, m_, base_);
    f.CaricaDatiSITAS();
    EXPECT_EQ(sitas::DatiSITAS().Comune, "Roma");
    EXPECT_FALSE(f.RigaMunicipio()->isHidden());
    EXPECT_FALSE(f.RigaSottoZona()->isHidden());
    ASSERT_EQ(f.SceltaSottoZona()->count(), 20);
    EXPECT_EQ(f.SceltaSottoZona()->currentIndex(), 0);
    EXPECT_EQ(f.ListaMunicipi()->count(), 20);
    struct TCaso {
        int scelta;
        const char* zona;
    };
    for (const auto& c : {TCaso{19, "3B"}, TCaso{11, "2B"}, TCaso{12, "3A"}, TCaso{0, "3A"}}) {
        f.SceltaSottoZona()->setCurrentIndex(c.scelta);
        f.EditToVar();
        EXPECT_EQ(sitas::DatiSITAS().SottoZona, c.zona) << c.scelta;
    }
    f.ListaMunicipi()->setCurrentIndex(11);
    f.EditToVar();
    EXPECT_EQ(sitas::DatiSITAS().Municipio, "XII");
}

TEST_F(FinestraSITAS, ComuneFuoriDalLazioTenutoComeScritto)
{
    Sito("L'Aquila", "L'Aquila (AQ)");
    sitas::TFSITAS f(nullptr, m_, base_);
    f.CaricaDatiSITAS();
    EXPECT_EQ(sitas::DatiSITAS().Comune, "L'Aquila (AQ)");
    EXPECT_EQ(sitas::DatiSITAS().SottoZona, "");
    EXPECT_TRUE(f.RigaMunicipio()->isHidden());
    EXPECT_TRUE(f.RigaSottoZona()->isHidden());
    EXPECT_NE(f.NotaComune()->text().indexOf(QStringLiteral("non presente nell'elenco dei comuni del Lazio")), -1);
    // Split municipality other than Rome: its choice shown, no municipio.
    Sito("Rieti", "");
    sitas::TFSITAS g(nullptr, m_, base_);
    g.CaricaDatiSITAS();
    EXPECT_TRUE(g.RigaMunicipio()->isHidden());
    ASSERT_EQ(g.SceltaSottoZona()->count(), 2);
    g.SceltaSottoZona()->setCurrentIndex(1);
    g.EditToVar();
    EXPECT_EQ(sitas::DatiSITAS().SottoZona, "2A");
}

TEST_F(FinestraSITAS, PaginaEsistentiECampate)
{
    Sito("Sora", "");
    {
        sitas::TFSITAS f(nullptr, m_, base_);
        f.CaricaDatiSITAS();
        EXPECT_EQ(sitas::DatiSITAS().SottoZona, "1");
        EXPECT_FALSE(f.PaginaEsistenti()->isEnabled());
        // The example's frames: two spans each way.
        EXPECT_EQ(f.NotaCampate()->text(), QStringLiteral("NUMERO CAMPATE"));
        EXPECT_EQ(sitas::DatiSITAS().NumCampateX, 2);
        EXPECT_EQ(sitas::DatiSITAS().NumCampateY, 2);
        EXPECT_EQ(f.PaginaCorrente(), 1);
        f.MostraPagina(6);
        EXPECT_EQ(f.PaginaCorrente(), 6);
    }
    m_.ModificaDatiGenerali(
        [](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento; });
    sitas::TFSITAS f(nullptr, m_, base_);
    f.CaricaDatiSITAS();
    EXPECT_TRUE(f.PaginaEsistenti()->isEnabled());
    f.ListaConoscenza()->setCurrentIndex(1);
    EXPECT_EQ(f.SpunteConoscenza()[2]->text(),
              QStringLiteral("ESTESE PROVE IN SITU SULLE PROPRIETA' DEI MATERIALI O CERTIFICATI DI PROVA ORIGINALI CON LIMITATE PROVE IN SITU"));
    f.SpunteConoscenza()[2]->setChecked(true);
    f.ListaConoscenza()->setCurrentIndex(-1);
    f.EditToVar();
    EXPECT_EQ(sitas::DatiSITAS().LivelloConoscenza, 4);
    EXPECT_EQ(sitas::DatiSITAS().VoceConoscenza, 4);
    f.ListaConoscenza()->setCurrentIndex(1);
    f.EditToVar();
    EXPECT_EQ(sitas::DatiSITAS().LivelloConoscenza, 2);
    EXPECT_EQ(sitas::DatiSITAS().VoceConoscenza, 2);
}

TEST_F(FinestraSITAS, SalvaERileggiDaiControlli)
{
    Sito("Nepi", "");
    {
        sitas::TFSITAS f(nullptr, m_, base_);
        f.CaricaDatiSITAS();
        EXPECT_EQ(f.Campo("CaricoNeve")->text(), QStringLiteral("........."));
        EXPECT_EQ(f.Nota("TestoControlli")->toPlainText(), QStringLiteral("...................\n..................."));
        f.Campo("CaricoNeve")->setText(QStringLiteral("120"));
        f.Campo("NumeroRegolamento")->setText(QStringLiteral("17"));
        f.Spunta("Giudizio")->setChecked(true);
        f.Nota("TestoGiudizio")->setPlainText(QStringLiteral("una riga sola"));
        f.SceltaSottoZona()->setCurrentIndex(1);
        f.SalvaDatiInseriti();
    }
    EXPECT_EQ(fs::file_size(sitas::FileSITAS(base_)), 5092u);
    sitas::DatiSITASPredefiniti(sitas::DatiSITAS());
    sitas::TFSITAS f(nullptr, m_, base_);
    f.CaricaDatiSITAS();
    EXPECT_EQ(f.Campo("CaricoNeve")->text(), QStringLiteral("120"));
    EXPECT_EQ(f.Campo("NumeroRegolamento")->text(), QStringLiteral("17"));
    EXPECT_TRUE(f.Spunta("Giudizio")->isChecked());
    EXPECT_EQ(f.Nota("TestoGiudizio")->toPlainText(), QStringLiteral("una riga sola"));
    EXPECT_EQ(sitas::DatiSITAS().TestoGiudizio[1], "");
    // The choice is not kept: the window starts from the first part again.
    EXPECT_EQ(sitas::DatiSITAS().SottoZona, "3A");
    EXPECT_TRUE(script_->mostrati.empty());
}

TEST_F(FinestraSITAS, FileDanneggiatoRifiutato)
{
    Sito("Sora", "");
    {
        std::ofstream o(sitas::FileSITAS(base_), std::ios::binary);
        o << std::string(3000, 'x');
    }
    sitas::TFSITAS f(nullptr, m_, base_);
    f.CaricaDatiSITAS();
    ASSERT_EQ(script_->mostrati.size(), 1u);
    EXPECT_EQ(script_->mostrati[0].tipo, vantor::TTipoMessaggio::Errore);
    EXPECT_NE(script_->mostrati[0].testo.find("danneggiato"), std::string::npos);
    EXPECT_EQ(f.Campo("CaricoNeve")->text(), QStringLiteral("........."));
    EXPECT_EQ(fs::file_size(sitas::FileSITAS(base_)), 3000u);
}

TEST_F(FinestraSITAS, CreaAllegato)
{
    Sito("Sora", "");
    sitas::TFSITAS f(nullptr, m_, base_);
    fs::path mostrato;
    f.MostraAllegato = [&](const fs::path& p) { mostrato = p; };
    f.CaricaDatiSITAS();
    f.Spunta("ConfigurazioneDeformate")->setChecked(true);
    const auto file = f.CreaAllegato();
    EXPECT_EQ(file, sitas::FileAllegatoB(base_));
    EXPECT_EQ(mostrato, file);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(sitas::DatiSITAS().ConfigurazioneDeformate);
    // Writing the annex does not save the form.
    EXPECT_FALSE(fs::exists(sitas::FileSITAS(base_)));
    const auto b = vantor::CaricaFile(file);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 5), "{\\rtf");
}
