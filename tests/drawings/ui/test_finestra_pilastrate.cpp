// The drawing window with the column-line drawing that the program links:
// the phase offered, a column line previewed, as the engineer sees it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QStatusBar>

#include "drawings/EsempioDisegni.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "drawings/ui/UAnteprimaDisegno.h"
#include "drawings/ui/UGraficizzazione.h"
#include "platform/vantor/Dxfreaderd.h"

using namespace drawings;
namespace fs = std::filesystem;

TEST(FinestraPilastrate, FaseOffertaEDisegnata)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    // Only the routines the program links (a test before may have left
    // others, or taken this one away).
    for (int f = 0; f < kNumFasiDisegno; ++f)
        RegistraRoutineFase(FaseDaNumero(f), {});
    RegistraDisegnoPilastrate();
    TFormGraficizzazione f;
    f.Prepara(e.Modello, VisDisegni, nullptr, e.Base);
    f.show();
    ASSERT_EQ(f.ListBox1->count(), 1);
    EXPECT_EQ(f.ListBox1->item(0)->text().toStdString(), DidascaliaFase(Fase_Pilastrata));
    f.ListBox1->setCurrentRow(0);
    emit f.ListBox1->itemClicked(f.ListBox1->item(0));
    EXPECT_EQ(f.FaseCorrente(), Fase_Pilastrata);
    const auto& disegno = f.DisegnoGr() ? f.DisegnoGr()->Disegno() : f.DisegnoVd()->Disegno();
    EXPECT_GT(disegno.entita.size(), 200u);
    bool titolo = false;
    for (const auto& en : disegno.entita)
        titolo = titolo || en.testo == "Pilastrata 1";
    EXPECT_TRUE(titolo);
    f.resize(1100, 800);
    QApplication::processEvents();
    f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_pilastrate.png").string()));
}
