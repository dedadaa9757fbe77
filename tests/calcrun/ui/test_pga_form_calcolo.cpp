// The PGA log window run as a user would: the example building is prepared
// and stepped, the log tells that no per-step check ran, Chiudi closes and
// the log saves as RTF.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "calcrun/ui/PGA_UFormCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

TEST(PGAFormCalcolo, LogSenzaVerificheEChiudi)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pga_form";
    fs::remove_all(dir);
    fs::create_directories(dir);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo((dir / "A.calcolazione").string());
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo((dir / "A.calcolazionePGA").string());
    TPGA_FormCalcolo f;
    QString testo;
    bool terminaAttivo = true;
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!f.Motore() || !f.Motore()->finito)
            return;
        t.stop();
        testo = f.Memo1->toPlainText();
        terminaAttivo = f.Btn_Termina->isEnabled();
        f.Btn_Chiudi->click();
    });
    t.start();
    EXPECT_FALSE(f.ShowModal(m, lin, pga));
    EXPECT_TRUE(testo.contains(QStringLiteral("Nodi : 36 - Elementi beam : 75")));
    EXPECT_TRUE(testo.contains(QStringLiteral("NESSUNA VERIFICA ESEGUITA")));
    EXPECT_FALSE(terminaAttivo);
    EXPECT_FALSE(fs::exists(dir / "A.calcolazionePGA"));
    const std::string rtf = f.Motore()->Rtf();
    EXPECT_NE(rtf.find("CAPACIT\\'c0 PGA NON DETERMINATA"), std::string::npos);
}

TEST(PGAFormCalcolo, IlPassoColoraIGaugeERegistraICalcoli)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pga_form_passo";
    fs::remove_all(dir);
    fs::create_directories(dir);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo((dir / "A.calcolazione").string());
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo((dir / "A.calcolazionePGA").string());
    TPGA_FormCalcolo f;
    QString stile1, stile2;
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!f.Motore() || !f.Motore()->finito)
            return;
        t.stop();
        stile1 = f.Gauge1->styleSheet();
        stile2 = f.Gauge2->styleSheet();
        f.Btn_Chiudi->click();
    });
    t.start();
    // Every limit state fails at the third step, the gauges coloured as the
    // step checks do.
    const bool ok = f.ShowModal(m, lin, pga, [](calcrun::TMotoreCalcoloPGA& motore) {
        return [&motore](bool primo, bool, double l1, double, double, double, double, corlin::TPGA_Stato& s) {
            if (primo) {
                motore.ColoreGauge1 = 0xA6CAF0;
                motore.ColoreGauge2 = 0x00FF00;
                s = {1, 1, 1, 1, 1};
            }
            if (l1 > 0.25) {
                motore.ColoreGauge1 = 0xFF0000;
                s = {2, 2, 2, 2, 2};
            }
            return true;
        };
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(stile1.contains(QStringLiteral("#ff0000"))) << stile1.toStdString();
    EXPECT_TRUE(stile2.contains(QStringLiteral("#00ff00"))) << stile2.toStdString();
    const auto r = pga.Leggi();
    EXPECT_NEAR(r.Capacita.L[0], 0.2, 1e-12);
}
