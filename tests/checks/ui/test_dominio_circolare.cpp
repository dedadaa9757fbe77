// The domain window of a circular column: the slice at the governing N is a
// circle of radius MRd(N), the one resistance of every direction that the
// checker sets against the resultant moment; the demand points green
// inside and red outside by the checker's factor; the N-M curve holds the
// resultant moment of every case.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <cmath>

#include "checks/members/UProgettoPilastri.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/ui/UVisDominiCA.h"
#include "checks/ui/UFormDominioSezione.h"

using namespace checks;

namespace {

QColor ColoreDomandaCircolare(TFormVisDominiCA& w)
{
    w.resize(1000, 620);
    w.show();
    QApplication::processEvents();
    const QImage img = w.Grafico->grab().toImage();
    const auto& d = w.Grafico->Dominio();
    const QPoint p = w.Grafico->ASchermo(d.Domanda.X, d.Domanda.Y).toPoint();
    // The cross through P: along its arm, clear of the disc, one row of
    // the 2-pixel line is wholly in its colour.
    for (int dy = -2; dy <= 2; ++dy)
        if (img.pixelColor(p + QPoint(6, dy)) == TGraficoDominio::ColorePunto())
            return TGraficoDominio::ColorePunto();
    return img.pixelColor(p);
}

TFetteDominioCA FetteCerchio()
{
    // D 50, 12 bars of 16 mm, C25/30 and B450C.
    TInputProgettoPilastro ip;
    ip.Forma.Forma = 'C';
    ip.Forma.Raggio = 25;
    ip.DiamStaffe = 8;
    TArmaturaPilastro a;
    a.NumCirc = 12;
    a.DiamCirc = 16;
    TFetteDominioCA f;
    f.Sezione.Sezione = SezionePilastroDaArmatura(ip, a, 3);
    f.Sezione.Materiali.fcd = 0.85 * 250 / 1.5;
    f.Sezione.Materiali.fyd = 4500 / 1.15;
    f.Sezione.Circolare = true;
    bool ok = false;
    double mr = 0, cs = 0;
    quarnet::VER_Sez_CA_TrazCompr(1.0, f.Sezione.Materiali.fcd, f.Sezione.Materiali.fyd, f.Sezione.Sezione, ok, f.Nc,
                                  mr, cs);
    quarnet::VER_Sez_CA_TrazCompr(-1.0, f.Sezione.Materiali.fcd, f.Sezione.Materiali.fyd, f.Sezione.Sezione, ok, f.Nt,
                                  mr, cs);
    f.Titolo = "sezione di piede";
    return f;
}

} // namespace

TEST(DominioCircolare, CerchioDelMomentoResistenteEPunti)
{
    auto f = FetteCerchio();
    const double N = 80000;
    const double MR = MomentoResistenteCircolareCA(f.Sezione.Sezione, f.Sezione.Materiali, N) / 100.0;
    ASSERT_GT(MR, 1000.0);
    // The governing case inside (resultant 0.8 MRd along 37°), a second one
    // outside (1.3 MRd along 135°), each with the checker's factor.
    f.NEd = N, f.MxEd = 0.8 * MR * 0.8, f.MyEd = 0.8 * MR * 0.6, f.CoeffSic = 1 / 0.8;
    TCasoDomandaCA dentro{1, N, f.MxEd, f.MyEd, 1 / 0.8, true, ""};
    TCasoDomandaCA fuori{2, N, -1.3 * MR / std::sqrt(2.0), 1.3 * MR / std::sqrt(2.0), 1 / 1.3, false, ""};
    f.Casi = {dentro, fuori};

    TFormDominioSezione w;
    w.ImpostaFette(f);
    ASSERT_EQ(w.ComboFetta->currentIndex(), 1);
    const auto& d = w.Grafico->Dominio();
    ASSERT_GE(d.Punti.size(), 72u);
    // The same resistance in every direction.
    for (const auto& p : d.Punti)
        EXPECT_NEAR(std::hypot(p.X, p.Y), MR, 1e-6 * MR);
    EXPECT_NE(d.Nota.find("ogni direzione"), std::string::npos);
    EXPECT_NEAR(d.Domanda.X, f.MxEd, 1e-9);
    EXPECT_NEAR(d.Domanda.Y, f.MyEd, 1e-9);
    // P in its own colour; the factor says pass or fail.
    EXPECT_EQ(ColoreDomandaCircolare(w), TGraficoDominio::ColorePunto());
    EXPECT_EQ(w.LabelS->toolTip(), QString("Verifica superata"));
    // The verdict, then the note that one resistance serves every direction.
    EXPECT_EQ(w.LabelEsito->text().toStdString().rfind("Punto interno al dominio", 0), 0u);
    EXPECT_NE(w.LabelEsito->text().indexOf("ogni direzione"), -1);

    w.ScegliCaso(1);
    EXPECT_EQ(ColoreDomandaCircolare(w), TGraficoDominio::ColorePunto());
    EXPECT_EQ(w.LabelS->toolTip(), QString("Verifica non superata"));
    EXPECT_EQ(w.LabelEsito->text().toStdString().rfind("Punto esterno al dominio", 0), 0u);

    // The N-M curve: the resultant moment of the chosen case, the other beside it.
    w.ComboFetta->setCurrentIndex(0);
    EXPECT_EQ(w.ComboFetta->itemText(0).toStdString(), "N-M (tutti i casi)");
    const auto& nm = w.Grafico->Dominio();
    EXPECT_TRUE(nm.DominioNM);
    EXPECT_EQ(nm.LabelAsseY, "M");
    EXPECT_NEAR(nm.Domanda.Y, 1.3 * MR, 1e-6 * MR);
    ASSERT_EQ(nm.Altri.size(), 1u);
    EXPECT_NEAR(nm.Altri[0].Y, 0.8 * MR, 1e-6 * MR);
    w.hide();
}
