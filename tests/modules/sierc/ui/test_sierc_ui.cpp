// The picking window of the regional building data as a user meets it: the
// check elements of the working folder listed per family, a pick refused
// where the element cannot be picked, the memo's reasons and "Esporta"
// disabled while the input check refuses, the picks kept on closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QComboBox>
#include <QAction>

#include <filesystem>
#include <memory>

#include "modules/sierc/ui/UFormInputElemSierc.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

namespace {

fs::path Cartella()
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "sierc_ui";
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

void ScriviColonne(int n)
{
    checkdata::TColonna::FileApri(true);
    auto c = std::make_unique<checkdata::TColonna>();
    for (int i = 0; i < n; ++i) {
        c->EsitoVerifica = checkdata::EV_OK;
        c->Forma = u'R';
        c->Filo = i + 1;
        c->Nt = 1;
        c->PNt = 1;
        c->FileWrite(i);
    }
    checkdata::TColonna::FileChiudi();
}

} // namespace

TEST(FinestraSierc, SenzaCalcoloNienteSiSceglieEEsportaSpento)
{
    const fs::path base = Cartella() / "Archivio.mvq";
    checkdata::ImpostaNomeFileTmp(base);
    ScriviColonne(2);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    {
        sierc::TFormInputElemSierc f(nullptr, m, nullptr);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Elementi Sierc"));
        // Both columns listed; without a calculation no node stands above
        // the basement, so neither can be picked.
        ASSERT_EQ(f.Lista(1)->rowCount(), 2);
        EXPECT_EQ(f.Lista(1)->item(0, 2)->text(), QStringLiteral("no"));
        EXPECT_EQ(f.Lista(0)->rowCount(), 0); // no span records
        EXPECT_FALSE(f.AssegnaRiga(1, 0, checkdata::TDatiSierc_TipoElem_PilCen));
        EXPECT_FALSE(f.AssegnaRiga(1, 5, checkdata::TDatiSierc_TipoElem_PilCen));
        EXPECT_TRUE(f.Memo()->toPlainText().startsWith(QStringLiteral("- Input incompleto o non eseguito"))) << f.Memo()->toPlainText().toStdString();
        EXPECT_FALSE(f.BottoneEsporta()->isEnabled());
        EXPECT_FALSE(f.Modificato());
    }
    // Closing applied and saved the record: the window's state is kept.
    checkdata::TDatiSierc d;
    d.Legge(fs::path(base.string() + ".DatiSierc"));
    EXPECT_TRUE(d.InputEseguito);
    EXPECT_TRUE(d.VetColonne.empty());
}

TEST(FinestraSierc, PickSuElementoSelezionabileEColore)
{
    const fs::path base = Cartella() / "Archivio.mvq";
    checkdata::ImpostaNomeFileTmp(base);
    ScriviColonne(3);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    sierc::TFormInputElemSierc f(nullptr, m, nullptr);
    // The rules behind the window, given a pickable column as a check run
    // above the basement would.
    f.Scelta().DatiVer[1][2].Pre = true;
    EXPECT_FALSE(f.AssegnaRiga(1, 1, checkdata::TDatiSierc_TipoElem_CopTraIntX)); // a beam kind
    EXPECT_TRUE(f.AssegnaRiga(1, 1, checkdata::TDatiSierc_TipoElem_PilAng));
    EXPECT_TRUE(f.Modificato());
    EXPECT_EQ(f.Lista(1)->item(1, 1)->text(), QStringLiteral("Pilastro angolo"));
    EXPECT_EQ(f.Lista(1)->item(1, 1)->background().color(), QColor(0, 128, 128));
    EXPECT_EQ(f.Lista(1)->item(0, 1)->background().color(), QColor(48, 48, 48));
    // The picture of the window as the user sees it, beside the test's files.
    f.findChild<QTabWidget*>()->setCurrentIndex(1);
    f.show();
    EXPECT_TRUE(f.grab().save(QString::fromStdString((base.parent_path() / "finestra.png").string())));
    ASSERT_EQ(f.Scelta().Dati.VetColonne.size(), 1u);
    EXPECT_EQ(f.Scelta().Dati.VetColonne[0], (checkdata::TDatiSierc_Elem{2, checkdata::TDatiSierc_TipoElem_PilAng}));
}

// The 3D view's pick: a column code gives the kind as the list's popup
// does, a code of no element or a kind the family refuses changes nothing;
// the view holds the model's nodes and the legend of the fourteen kinds.
TEST(FinestraSierc, PickDallaVista3D)
{
    const fs::path base = Cartella() / "Archivio.mvq";
    checkdata::ImpostaNomeFileTmp(base);
    ScriviColonne(3);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    sierc::TFormInputElemSierc f(nullptr, m, nullptr);
    f.Scelta().DatiVer[1][2].Pre = true;
    EXPECT_FALSE(f.AssegnaCodice(0, checkdata::TDatiSierc_TipoElem_PilCen));           // beam 0: nothing
    EXPECT_FALSE(f.AssegnaCodice(100002, checkdata::TDatiSierc_TipoElem_CopTraIntX)); // a beam kind on a column
    EXPECT_FALSE(f.AssegnaCodice(100001, checkdata::TDatiSierc_TipoElem_PilCen));     // not pickable
    EXPECT_FALSE(f.Modificato());
    EXPECT_TRUE(f.AssegnaCodice(100002, checkdata::TDatiSierc_TipoElem_PilSuY));
    EXPECT_TRUE(f.Modificato());
    EXPECT_EQ(f.Lista(1)->item(1, 1)->text(), QStringLiteral("Pilastro di bordo parallelo asse Y"));
    ASSERT_NE(f.Vista(), nullptr);
    EXPECT_FALSE(f.Vista()->Scena().Segmenti.empty() && f.Vista()->Scena().Poligoni.empty());
    EXPECT_EQ(f.Vista()->HudPoligoni().size(), 14u);
    EXPECT_EQ(f.Vista()->HudTesti().front().Testo, QStringLiteral("Non def."));
    f.show();
    EXPECT_TRUE(f.grab().save(QString::fromStdString((base.parent_path() / "vista.png").string())));
    // Outside the picking mode the members that cannot be picked are drawn
    // too, translucent: more to draw than the nodes alone.
    const auto segmenti = f.Vista()->Scena().Segmenti.size() + f.Vista()->Scena().Poligoni.size();
    auto* solo = f.findChild<QCheckBox*>(QStringLiteral("SoloSelezionabili"));
    ASSERT_NE(solo, nullptr);
    solo->setChecked(false);
    EXPECT_GT(f.Vista()->Scena().Segmenti.size() + f.Vista()->Scena().Poligoni.size(), segmenti);
    EXPECT_TRUE(f.grab().save(QString::fromStdString((base.parent_path() / "vista_tutta.png").string())));
    auto* solida = f.findChild<QCheckBox*>(QStringLiteral("CheckBox3"));
    ASSERT_NE(solida, nullptr);
    EXPECT_EQ(solida->text(), QStringLiteral("&Visione solida"));
    solida->setChecked(true);
    EXPECT_TRUE(f.grab().save(QString::fromStdString((base.parent_path() / "vista_solida.png").string())));
    ASSERT_EQ(f.Scelta().Dati.VetColonne.size(), 1u);
    EXPECT_EQ(f.Scelta().Dati.VetColonne[0], (checkdata::TDatiSierc_Elem{2, checkdata::TDatiSierc_TipoElem_PilSuY}));
}

// The view's toolbars: moving, views, options (the projection and the
// nodes' view) and the storey and frame filter, whose choice the view
// names over the picture.
TEST(FinestraSierc, BarreDellaVistaEFiltroDiPianiETelai)
{
    const fs::path base = Cartella() / "Archivio.mvq";
    checkdata::ImpostaNomeFileTmp(base);
    ScriviColonne(3);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    ASSERT_GE(m.Telai.numElems(), 1);
    sierc::TFormInputElemSierc f(nullptr, m, nullptr);
    for (const char* n : {"FPanel3D_Frame_Spostamenti", "FPanel3D_Frame_Viste", "FPanel3D_Frame_Opzioni",
                          "FPanel3D_Frame_Telai_Piani"})
        EXPECT_NE(f.findChild<QToolBar*>(QString::fromUtf8(n)), nullptr) << n;
    auto* piani = f.findChild<QComboBox*>(QStringLiteral("CB_Piani"));
    auto* telai = f.findChild<QComboBox*>(QStringLiteral("CB_Telai"));
    ASSERT_TRUE(piani && telai);
    EXPECT_EQ(piani->itemText(0), QStringLiteral("Tutti i piani"));
    EXPECT_EQ(piani->count(), m.DatiGenModello.StrutturaDatiGenerali.NumPiani + 2);
    EXPECT_EQ(telai->count(), m.Telai.numElems() + 1);
    auto* solo = f.findChild<QCheckBox*>(QStringLiteral("SoloSelezionabili"));
    ASSERT_NE(solo, nullptr);
    solo->setChecked(false);
    const auto didascalia = [&f] {
        for (const auto& t : f.Vista()->HudTesti())
            if (t.Punto == QPointF(132, 26))
                return t.Testo;
        return QString();
    };
    const auto disegnati = [&f] { return f.Vista()->Scena().Segmenti.size() + f.Vista()->Scena().Poligoni.size(); };
    const auto tutti = disegnati();
    EXPECT_EQ(didascalia(), QString());
    piani->setCurrentIndex(2);
    EXPECT_EQ(didascalia(), QStringLiteral("Piano 1"));
    EXPECT_LT(disegnati(), tutti);
    telai->setCurrentIndex(1);
    EXPECT_EQ(didascalia(), QStringLiteral("Piano 1 - Telaio 1"));
    piani->setCurrentIndex(0);
    EXPECT_EQ(didascalia(), QStringLiteral("Telaio 1"));
    f.show();
    EXPECT_TRUE(f.grab().save(QString::fromStdString((base.parent_path() / "vista_telaio.png").string())));
    telai->setCurrentIndex(0);
    EXPECT_EQ(disegnati(), tutti);
    // The camera's tools.
    auto* prospettiva = f.findChild<QCheckBox*>(QStringLiteral("Prospettiva"));
    ASSERT_NE(prospettiva, nullptr);
    prospettiva->setChecked(false);
    EXPECT_TRUE(f.Vista()->Camera.Ortografica);
    prospettiva->setChecked(true);
    EXPECT_FALSE(f.Vista()->Camera.Ortografica);
    const double zoom = f.Vista()->Camera.Zoom;
    auto* avanti = f.findChild<QAction*>(QStringLiteral("Zoom avanti"));
    ASSERT_NE(avanti, nullptr);
    avanti->trigger();
    EXPECT_DOUBLE_EQ(f.Vista()->Camera.Zoom, zoom * 1.25);
    auto* viste = f.findChild<QComboBox*>(QStringLiteral("CB_Vista"));
    ASSERT_NE(viste, nullptr);
    viste->setCurrentIndex(1);
    emit viste->activated(1);
    EXPECT_EQ(viste->currentText(), QStringLiteral("Vista dall'alto"));
    EXPECT_DOUBLE_EQ(f.Vista()->Camera.Zoom, 1.0);
    EXPECT_GT(f.Vista()->Camera.Elevazione, 80);
    // The nodes' view picks nothing: no pixel holds a code (a node's own
    // number would read as a beam's).
    viste->setCurrentIndex(0);
    emit viste->activated(0);
    const auto codici = [&f] {
        int n = 0;
        for (int y = 0; y < f.Vista()->height(); y += 2)
            for (int x = 0; x < f.Vista()->width(); x += 2)
                n += f.CodiceAlPunto(x, y) != 0 ? 1 : 0;
        return n;
    };
    EXPECT_GT(codici(), 0);
    auto* nodi = f.findChild<QCheckBox*>(QStringLiteral("SoloNodi"));
    ASSERT_NE(nodi, nullptr);
    nodi->setChecked(true);
    EXPECT_EQ(codici(), 0);
    EXPECT_TRUE(f.grab().save(QString::fromStdString((base.parent_path() / "vista_nodi.png").string())));
}
