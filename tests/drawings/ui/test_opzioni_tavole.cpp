// "Genera Tavole per Dxf e/o Stampa" from the drawing window, offscreen:
// the options dialog cancelled (nothing deleted, nothing written) and
// confirmed (the sheets in the project's folder beside the archive, the
// earlier run's files replaced, the list of files at the end), the grid and
// the tree of the dialog, the printers' button, the copy from the file list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <fstream>

#include "drawings/EsempioDisegni.h"
#include "drawings/UGenerazioneTavole.h"
#include "drawings/ui/UElencoTavole.h"
#include "drawings/ui/UFormPreferenzeOutPutGraficizzazione.h"
#include "drawings/ui/UGraficizzazione.h"
#include "drawings/ui/URegistraDisegni.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/Dxfreaderd.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace opzioni_tavole_prova {

// Answers the options dialog as soon as it is shown.
struct TRisposta {
    QTimer timer;
    bool vista = false;
    explicit TRisposta(bool ok, std::function<void(TFormPreferenzeOutPutGraficizzazione&)> prima = {})
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, ok, prima] {
            auto* d = qobject_cast<TFormPreferenzeOutPutGraficizzazione*>(QApplication::activeModalWidget());
            if (!d)
                return;
            vista = true;
            if (prima)
                prima(*d);
            if (ok)
                d->accept();
            else
                d->reject();
        });
        timer.start();
    }
};

struct TRoutineTelai {
    TRoutineTelai()
    {
        RegistraRoutineFase(Fase_Travata, [](TRichiestaDisegno& r) {
            r.Disegno->AddBox(0, 0, 600, 60, "0");
            r.Disegno->AddTesto(10, 10, "Telaio " + std::to_string(r.Chiave), "L", 10, 10, 0, "0");
        });
    }
    ~TRoutineTelai() { RegistraRoutineFase(Fase_Travata, {}); }
};

std::vector<std::string> Nomi(const fs::path& dir)
{
    std::vector<std::string> v;
    for (const auto& f : fs::directory_iterator(dir))
        v.push_back(f.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

TEST(OpzioniTavole, AnnullaEOk)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    auto& pref = checkdata::PreferenzeGraficizzazione();
    const auto prefPrima = pref;
    pref.LarghezzaFoglio = 420;
    pref.AltezzaFoglio = 297;
    pref.StampaIntestazione = true;
    TRoutineTelai routine;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "opzioni_tavole";
    fs::remove_all(dir);
    fs::create_directories(dir / "esempio_tavole");
    // An earlier run's sheet, in its list.
    std::ofstream(dir / "esempio_tavole" / "esempio_01_Tel_99.dxf") << "vecchia";
    std::ofstream(dir / "esempio_tavole" / "esempio.tavole") << "esempio_01_Tel_99.dxf\n";
    {
        TFormGraficizzazione f;
        f.Archivio = dir / "esempio.mvq";
        f.Prepara(e.Modello, VisDisegni, nullptr, e.Base);
        std::shared_ptr<TEsitoGenerazione> mostrato;
        f.MostraElencoTavole = [&](const TEsitoGenerazione& x) { mostrato = std::make_shared<TEsitoGenerazione>(x); };
        {
            TRisposta r(false);
            EXPECT_FALSE(f.GeneraTavoleDxf());
            EXPECT_TRUE(r.vista);
        }
        EXPECT_EQ(Nomi(dir / "esempio_tavole"), (std::vector<std::string>{"esempio.tavole", "esempio_01_Tel_99.dxf"}));
        EXPECT_FALSE(mostrato);

        int righeGriglia = 0, fasiAlbero = 0;
        bool importa = false;
        QImage immagine;
        {
            TRisposta r(true, [&](TFormPreferenzeOutPutGraficizzazione& d) {
                righeGriglia = d.StringGridEx1->rowCount();
                fasiAlbero = d.TreeViewEx1->topLevelItemCount();
                importa = d.Button3->isEnabled();
                EXPECT_EQ(d.windowTitle().toStdString(), "Opzioni generazione tavole");
                EXPECT_EQ(d.StringGridEx1->item(0, 0)->text().toStdString(), DidascaliaFase(Fase_Travata));
                immagine = d.grab().toImage();
            });
            EXPECT_TRUE(f.GeneraTavoleDxf());
        }
        EXPECT_GE(righeGriglia, 1);
        // every phase the window lists, each drawn by its registered routine
        EXPECT_EQ(fasiAlbero, static_cast<int>(f.FasiElencate().size()));
        EXPECT_GE(fasiAlbero, 1);
        EXPECT_EQ(importa, !TFormPreferenzeOutPutGraficizzazione::Stampanti().isEmpty());
        immagine.save(QString::fromStdString((dir / "dialogo.png").string()));
        ASSERT_TRUE(mostrato);
        // Every phase completed, the example's direct footings included.
        EXPECT_TRUE(mostrato->FasiFallite.empty()) << mostrato->Riepilogo();
        ASSERT_FALSE(mostrato->File.empty());
        EXPECT_EQ(f.CartellaTavole, dir / "esempio_tavole");
        EXPECT_FALSE(fs::exists(dir / "esempio_tavole" / "esempio_01_Tel_99.dxf"));
        for (const auto& x : mostrato->File) {
            EXPECT_EQ(x.parent_path(), dir / "esempio_tavole");
            EXPECT_TRUE(fs::exists(x));
        }
        // The list copies the sheets elsewhere; they stay where they are.
        TFLegdxf elenco(*mostrato);
        EXPECT_EQ(elenco.ListaFile->count(), static_cast<int>(mostrato->File.size()));
        fs::create_directories(dir / "copia");
        EXPECT_EQ(elenco.CopiaIn(QString::fromStdString((dir / "copia").string())),
                  static_cast<int>(mostrato->File.size()));
        elenco.grab().save(QString::fromStdString((dir / "elenco.png").string()));
    }
    for (const auto& x : fs::directory_iterator(dir / "esempio_tavole"))
        EXPECT_TRUE(fs::exists(x.path())); // kept after the window closed
    pref = prefPrima;
}

// The texts of the drawing the window's preview shows.
std::vector<std::string> TestiAnteprima(const TFormGraficizzazione& f)
{
    const auto& d = f.DisegnoGr() ? f.DisegnoGr()->Disegno() : f.DisegnoVd()->Disegno();
    std::vector<std::string> v;
    for (const auto& e : d.entita)
        if (e.tipo == vantor::DxfTipo::Testo)
            v.push_back(e.testo);
    return v;
}

// "Telai / 1) Imp.0 Tel.1" chosen, then the sheets generated: every phase
// and element drawn by the run, the slabs last; the window then shows the
// storey, phase and element chosen and the drawing of that beam line, not
// the run's last drawing.
TEST(OpzioniTavole, LAnteprimaSegueLaSceltaDopoLeTavole)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    auto& pref = checkdata::PreferenzeGraficizzazione();
    const auto prefPrima = pref;
    // The program's phases, as it registers them at start-up; the beam
    // lines drawn by the test's routine.
    RegistraDisegni();
    TRoutineTelai routine;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "anteprima_dopo_tavole";
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        TFormGraficizzazione f;
        f.Archivio = dir / "esempio.mvq";
        f.Prepara(e.Modello, VisDisegni, nullptr, e.Base);
        f.GeneraTavole = [](TFormGraficizzazione& w) { w.GeneraTavoleDxf(); };
        std::shared_ptr<TEsitoGenerazione> esito;
        f.MostraElencoTavole = [&](const TEsitoGenerazione& x) { esito = std::make_shared<TEsitoGenerazione>(x); };
        ASSERT_GT(f.ListBox1->count(), 1);
        ASSERT_EQ(f.ListBox1->item(0)->text().toStdString(), "Telai");
        f.ListBox1->setCurrentRow(0);
        f.ListBox1Click();
        ASSERT_GT(f.CB_Elem_Corr->count(), 0);
        const QString elemento = f.CB_Elem_Corr->currentText();
        EXPECT_EQ(elemento.toStdString(), "1) Imp.0 Tel.1");
        const auto prima = TestiAnteprima(f);
        ASSERT_EQ(prima, std::vector<std::string>{"Telaio 1"});
        {
            TRisposta r(true);
            f.Button3Click();
            EXPECT_TRUE(r.vista);
        }
        ASSERT_TRUE(esito);
        EXPECT_FALSE(esito->File.empty());
        EXPECT_EQ(f.FaseCorrente(), Fase_Travata);
        EXPECT_EQ(f.ListBox1->currentRow(), 0);
        EXPECT_EQ(f.CB_Piano->currentIndex(), 0);
        EXPECT_EQ(f.CB_Elem_Corr->currentText(), elemento);
        EXPECT_EQ(TestiAnteprima(f), prima);
    }
    pref = prefPrima;
}

TEST(OpzioniTavole, QualitaDellaStampante)
{
    struct Caso {
        int q, r;
        const char* testo;
    } casi[] = {{-4, 0, "Alta"}, {0, 300, "Sconosciuta"}, {100, 0, "Bozza"}, {200, 200, "Media"},
                {300, 600, "Alta"}, {600, 600, "Altissima"}, {600, 720, "Super"}, {1200, 1200, "Foto"}};
    for (const auto& c : casi)
        EXPECT_EQ(TFormPreferenzeOutPutGraficizzazione::TestoQualita(c.q, c.r).toStdString(), c.testo)
            << c.q << " " << c.r;
}

} // namespace opzioni_tavole_prova
