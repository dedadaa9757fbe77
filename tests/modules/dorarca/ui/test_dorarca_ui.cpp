// The DORAR.CA window as the engineer meets it: the frame boxes with
// "Scegli" and one item per frame, the picks kept in ".DatiDorarCA" on
// closing and shown again, a pick of a frame deleted since shown as
// "Scegli" and stored as 0, and "Esporta" writing the archive with the
// plan's picture, a bitmap that reads back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>

#include <filesystem>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/dorarca/ui/UFormInputElemDorarCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Zip.h"
#include "support/cartella_prova.h"

namespace fs = std::filesystem;

namespace {

// Four grid lines at the corners of a 5 x 4 m bay; frames 1 and 2 along x,
// frame 3 along y on grid lines 1 and 3.
void Modello(nubrel::TInputMovra& m)
{
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(500, 0);
    m.AggiungiFiloFisso(0, 400);
    m.AggiungiFiloFisso(500, 400);
    m.AggiungiTelaio({1, 2});
    m.AggiungiTelaio({3, 4});
    m.AggiungiTelaio({1, 3});
}

} // namespace

TEST(FinestraDorarCA, TelaiSceltiConservatiEArchivioScritto)
{
    const cartella_prova::TCartellaProva dir;
    checkdata::ImpostaNomeFileTmp((dir.Percorso() / "Archivio").string());
    nubrel::TInputMovra m;
    Modello(m);
    {
        dorarca::TFormInputElemDorarCA f(nullptr, m, report::TStatiLimite{}, "Prova.mvq", "");
        QComboBox* t1 = f.Telaio(1);
        ASSERT_EQ(t1->count(), 4);
        EXPECT_EQ(t1->itemText(0), QStringLiteral("Scegli"));
        EXPECT_EQ(t1->itemText(3), QStringLiteral("Telaio 3"));
        EXPECT_EQ(t1->currentIndex(), 0);
        t1->setCurrentIndex(1);
        f.Telaio(2)->setCurrentIndex(3);
        EXPECT_EQ(f.Fili().FiloCom, 1);
        f.close();
        EXPECT_EQ(f.result(), 1);
    }
    checkdata::TDatiDorarCA d;
    d.Legge();
    EXPECT_TRUE(d.InputEseguito);
    EXPECT_EQ(d.NumTelaio1, 1);
    EXPECT_EQ(d.NumTelaio2, 3);
    {
        dorarca::TFormInputElemDorarCA f(nullptr, m, report::TStatiLimite{}, "Prova.mvq", "");
        EXPECT_EQ(f.Telaio(1)->currentIndex(), 1);
        EXPECT_EQ(f.Telaio(2)->currentIndex(), 3);
        const auto esito = f.EseguiEsporta(dir.Percorso(), dir.Percorso());
        ASSERT_TRUE(esito.ArchivioScritto);
        EXPECT_EQ(esito.Archivio.filename(), "DorarCA_Prova_mvq.import");
        EXPECT_TRUE(f.Memo()->toPlainText().contains(QStringLiteral("*** Completata ***")));
        const fs::path fuori = dir.Percorso() / "estratto";
        fs::create_directories(fuori);
        vantor::ZipEstrai(esito.Archivio, fuori, {});
        QImage img;
        ASSERT_TRUE(img.load(QString::fromStdString((fuori / "Vista3D.bmp").string()), "BMP"));
        EXPECT_GE(img.width(), 640);
        EXPECT_TRUE(fs::exists(fuori / "SISMICA.txt"));
    }
    // Frames deleted since: the box shows "Scegli" and closing stores 0.
    d.NumTelaio1 = 9;
    d.Scrive();
    {
        dorarca::TFormInputElemDorarCA f(nullptr, m, report::TStatiLimite{}, "Prova.mvq", "");
        EXPECT_EQ(f.Telaio(1)->currentIndex(), 0);
        EXPECT_EQ(f.Fili().FiloCom, 0);
        f.close();
    }
    d.Legge();
    EXPECT_EQ(d.NumTelaio1, 0);
    EXPECT_EQ(d.NumTelaio2, 3);
}
