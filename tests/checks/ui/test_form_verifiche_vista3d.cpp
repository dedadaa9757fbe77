// The check window's 3D view during a run of the framed example in which
// one column fails (the checkers replaced: every element passes but that
// column): the view's outcome arrays are sized from the record counts of
// the result files, each element takes its colour as its check ends, and in
// the picture the failed column is red, every other column green (pixels
// read back from an offscreen render at the columns' middles).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <memory>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/ui/UFormVerifiche.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFrameVis3D.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;
using namespace checks;

namespace {

QColor ColoreQt(vantor::TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace

TEST(FormVerificheVista3D, PilastroFallitoRossoGliAltriVerdi)
{
    auto e = esempio_test::CalcolaEsempio("form_verifiche_vista3d");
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
    r.RegistraColonna(TTipoColonnaVerifica::CA, [=](checkdata::TColonna& c, TRisorseVerifica&) {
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
    QObject::connect(&foto, &QTimer::timeout, [&] {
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
    const TProiettoreVisVer pr(p->Camera, s.Scena.Minimo, s.Scena.Massimo, w, h);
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
