// The report settings window and the built-in editor, offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/RtfLettura.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/ui/ImpRel.h"
#include "report/ui/UEditorMain.h"

namespace fs = std::filesystem;

namespace {

class FinestraRelazione : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        cartella = fs::path(MOVRA_TEST_TMP) / ("relazione-ui-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(cartella);
        fs::create_directories(cartella / "exe");
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
        nubrel::CreaEdificioEsempio(modello);
        par.modello = &modello;
        par.nomeFileTmp = (cartella / "Archivio.mvq").string();
        par.nomeArch = "esempio";
        par.pathExe = cartella / "exe";
    }
    void TearDown() override
    {
        vantor::InstallaDialoghi(std::move(vecchi));
        report::InputMovraRel = nullptr;
        fs::remove_all(cartella);
    }
    fs::path cartella;
    nubrel::TInputMovra modello;
    TParametriRelazione par;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
};

QTreeWidgetItem* Voce(QTreeWidget* t, int id)
{
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == id)
            return *it;
    return nullptr;
}

std::string Leggi(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

TEST_F(FinestraRelazione, AlberoESpunteGeneranoLaRelazione)
{
    TFImpRel f;
    f.Prepara(par);
    QTreeWidget* t = f.Albero();
    ASSERT_NE(Voce(t, 23), nullptr);
    EXPECT_EQ(Voce(t, 23)->parent(), Voce(t, 22));
    EXPECT_EQ(Voce(t, 2)->checkState(0), Qt::Checked);
    // Untick the norms: the tree tick reaches the run.
    Voce(t, 7)->setCheckState(0, Qt::Unchecked);
    f.NonMostrare = true;
    ASSERT_TRUE(f.CreaElaboratoUnico());
    const auto l = vantor::LeggiRtf(Leggi(par.nomeFileTmp + ".Relazione.rtf"));
    bool norme = false, dati = false;
    for (const auto& s : l.sommario) {
        norme = norme || s.find("Riferimenti Legislativi") != std::string::npos;
        dati = dati || s.find("Dati Generali") != std::string::npos;
    }
    EXPECT_FALSE(norme);
    EXPECT_TRUE(dati);
    // The storey weights need the calculation: the window says so.
    EXPECT_NE(f.UltimoMessaggio.find("Pesi Totali Impalcati"), std::string::npos);
}

TEST_F(FinestraRelazione, CombinazioneSalvataERiletta)
{
    TFImpRel f;
    f.Prepara(par);
    Voce(f.Albero(), 8)->setCheckState(0, Qt::Unchecked);
    dialoghi->risposte.push_back(vantor::TRisposta::Si);
    dialoghi->testi.push_back(std::string("mia"));
    ASSERT_TRUE(f.SalvaCombinazioneStampa());
    ASSERT_TRUE(fs::exists(par.pathExe / "mia.opz"));
    EXPECT_EQ(fs::file_size(par.pathExe / "mia.opz"), 21412u);
    report::TImpostazioniRelazione r;
    report::LeggiCombinazioneStampa(r, par.pathExe / "mia.opz");
    EXPECT_EQ(r.SelezioneParagrafi[8], 0);
    EXPECT_EQ(r.SelezioneParagrafi[7], 1);
}

TEST_F(FinestraRelazione, EditorMostraESalva)
{
    TFImpRel f;
    f.Prepara(par);
    f.NonMostrare = true;
    ASSERT_TRUE(f.CreaElaboratoUnico());
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(par.nomeFileTmp + ".Relazione.rtf"));
    const QString testo = e.Editor()->toPlainText();
    EXPECT_TRUE(testo.contains(QStringLiteral("Dati Generali")));
    EXPECT_TRUE(testo.contains(QStringLiteral("L'Aquila")));
    // Edit and save: our reader reads the saved file with the edit and the headings.
    e.Editor()->moveCursor(QTextCursor::End);
    e.Editor()->insertPlainText(QStringLiteral("Nota aggiunta dal progettista"));
    const fs::path salvato = cartella / "modificata.rtf";
    ASSERT_TRUE(e.SalvaRtf(salvato));
    const auto l = vantor::LeggiRtf(Leggi(salvato));
    bool nota = false, titolo = false;
    for (const auto& b : l.blocchi)
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b)) {
            nota = nota || p->testo.find("Nota aggiunta dal progettista") != std::string::npos;
            titolo = titolo || (p->livelloSommario > 0 && p->testo.find("Dati Generali") != std::string::npos);
        }
    EXPECT_TRUE(nota);
    EXPECT_TRUE(titolo);
    EXPECT_FALSE(e.LoadRTF(cartella / "manca.rtf"));
}
