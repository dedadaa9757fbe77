// The internal-force map window, offscreen: the cases of the two kinds
// (inactive combinations skipped), the map built for the choices, a click
// on a node opening its "Sforzi Interni" with the forces of the case chosen
// (G: Mx = x + 2y; SLU = 1.3 G + 1.5 Q, riferimenti/mappa_sollecitazioni.py),
// a node by its identifier, and a text that is no identifier opening
// nothing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "modules/xelpa/ui/Xelpa_SforziInterni.h"
#include "modules/xelpa/ui/Xelpa_Sollecitazioni.h"
#include "platform/vantor/Dialoghi.h"

using namespace xelpa;

namespace {

checkdata::TXelpa_Verifiche_Input MagliaFinestra()
{
    checkdata::TXelpa_Verifiche_Input in;
    const double xy[7][2] = {{0, 0}, {100, 0}, {200, 0}, {0, 100}, {100, 100}, {200, 100}, {300, 0}};
    for (int i = 0; i < 7; ++i) {
        in.Mesh.Nodi.push_back({i + 1, xy[i][0], xy[i][1]});
        checkdata::TSollecitazioni g{1, "G", 0, {}}, q{2, "Q", 0, {}};
        g.SG[CSG_Mx] = xy[i][0] + 2 * xy[i][1];
        q.SG[CSG_Mx] = 10;
        in.Mesh.SollecitazioniNodi.push_back({g, q});
    }
    in.Mesh.Connettivita = {{0, 1, 4, 3}, {1, 2, 5, 4}, {2, 6, 5}};
    checkdata::TCombinazioneAsta spenta, slu;
    spenta.Attiva = false;
    spenta.Nome = "Comb 1";
    slu.Nome = "SLU";
    slu.Coeff[0] = 1.3f;
    slu.Coeff[1] = 1.5f;
    in.comb = {spenta, slu};
    return in;
}

// The scripted dialogs for the test's time.
struct TDialoghiMappa {
    vantor::TDialoghiScriptati* script = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    TDialoghiMappa()
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        script = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
    }
    ~TDialoghiMappa() { vantor::InstallaDialoghi(std::move(vecchi)); }
};

} // namespace

TEST(FinestraMappaSollecitazioni, CasiNodoCliccatoEIdentificativo)
{
    TFoSollecitazioni f;
    f.resize(900, 640);
    f.Carica(MagliaFinestra(), TXelpa_Laminato{});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle().toStdString(), "FoSollecitazioni");
    ASSERT_EQ(f.ComboBox3->count(), 2);
    EXPECT_EQ(f.ComboBox3->itemText(1).toStdString(), "Q");
    // Mx of condition G.
    f.ComboBox2->setCurrentIndex(CSG_Mx);
    f.CalcolaMappa();
    EXPECT_DOUBLE_EQ(f.Scala().Valori[10], 400.0);
    std::vector<std::pair<std::string, std::string>> aperti;
    TFoSollecitazioni::EseguiDiagramma = [&](QDialog& d) {
        auto& s = static_cast<TFoSforziInterni&>(d);
        aperti.emplace_back(d.windowTitle().toStdString(), s.Edit[CSG_Mx]->text().toStdString());
    };
    struct TRimetti {
        ~TRimetti() { TFoSollecitazioni::EseguiDiagramma = [](QDialog& d) { d.exec(); }; }
    } rimetti;
    // A click on node 6 at (200, 100).
    const QPoint p = f.InputGr->PuntoVista(200, 100).toPoint();
    QTest::mouseClick(f.InputGr, Qt::LeftButton, {}, p);
    ASSERT_EQ(aperti.size(), 1u);
    EXPECT_EQ(aperti[0].first, "Sforzi Interni Nodo: 6");
    EXPECT_EQ(aperti[0].second, "400.00");
    // The combinations: the inactive one is not listed.
    f.ComboBox1->setCurrentIndex(1);
    f.CaricaElencoCasi();
    ASSERT_EQ(f.ComboBox3->count(), 1);
    EXPECT_EQ(f.ComboBox3->itemText(0).toStdString(), "SLU");
    f.Edit1->setText(QStringLiteral("6"));
    f.SpeedButton4->click();
    ASSERT_EQ(aperti.size(), 2u);
    EXPECT_EQ(aperti[1].second, "535.00");
    EXPECT_EQ(f.InputGr->NodoEvidenziato, 5);
    // No identifier: nothing opens, the marker goes.
    TDialoghiMappa dialoghi;
    f.Edit1->setText(QStringLiteral("sei"));
    f.SpeedButton4->click();
    EXPECT_EQ(aperti.size(), 2u);
    EXPECT_EQ(f.InputGr->NodoEvidenziato, -1);
    ASSERT_EQ(dialoghi.script->mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.script->mostrati[0].testo, "Identificativo del nodo non valido: \"sei\"");
    // OK closes without the OK result.
    f.SpeedButton2->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
}
