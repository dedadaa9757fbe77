// The results window of the global sliding and overturning check: tables in
// kN, m² and kN·m from the file's daN, cm² and daN·cm, the outcome boxes,
// whether it waits, the countdown, "Sospendi", "Annulla", Esc and the close
// box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

#include "checks/ui/UFinestraEquilibrioGlobale.h"

using namespace checks;

namespace {

struct TDatiFinestraEq {
    TVetdatiOut_scorrimento scor{}, bt{};
    TVetdatiOut_Ribaltamento rib{};
};

TDatiFinestraEq DatiFinestraEq(bool fallito)
{
    TDatiFinestraEq d;
    for (int i = 0; i < 4; ++i) {
        auto& s = d.scor[static_cast<std::size_t>(i)];
        s.Vd = 150000;        // 1500 kN
        s.AreaTot = 2400000;  // 240 m²
        s.N = 900000;
        s.Sp = 0;
        s.aderenza = 0;
        s.attrito = 30;
        s.Rd = 519615.2;
        s.S = 3.46f;
        d.bt[static_cast<std::size_t>(i)] = s;
        d.bt[static_cast<std::size_t>(i)].aderenza = 0.2f;
        auto& r = d.rib[static_cast<std::size_t>(i)];
        r.p = {1000, -50};
        r.N = 900000;
        r.PosN = 0;           // 10 m from the pivot
        r.Vd = 150000;
        r.ZVd = 650;          // 7 m above it
        r.Mrib = 1.05e9;      // daN·cm: 105000 kN·m
        r.Mstab = 9.0e8;
        r.S = 0.86f;
        r.cod = 0;
    }
    if (fallito)
        d.rib[2].cod = 1;
    return d;
}

} // namespace

TEST(FinestraEquilibrioGlobale, TabelleEsitiEUnita)
{
    TFormRisScor_Rib f;
    const auto d = DatiFinestraEq(true);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Risultati verifiche a scorrimento e ribaltamento"));
    EXPECT_EQ(f.Riempi(true, true, true, d.scor, d.bt, d.rib), 1);
    EXPECT_EQ(f.SG_Scor->rowCount(), 5);
    EXPECT_EQ(f.SG_Scor->columnCount(), 9);
    EXPECT_EQ(f.SG_Rib->columnCount(), 12);
    EXPECT_EQ(f.SG_Scor->item(0, 1)->text(), QStringLiteral("Vd[KN]"));
    EXPECT_EQ(f.SG_Scor->item(1, 0)->text(), QStringLiteral("Sisma X+"));
    EXPECT_EQ(f.SG_Scor->item(4, 0)->text(), QStringLiteral("Sisma Y-"));
    EXPECT_EQ(f.SG_Scor->item(1, 1)->text(), QStringLiteral("1500.00"));
    EXPECT_EQ(f.SG_Scor->item(1, 2)->text(), QStringLiteral("240.00"));
    EXPECT_EQ(f.SG_Scor->item(1, 6)->text(), QStringLiteral("30.00"));
    EXPECT_EQ(f.SGScorBT->item(1, 5)->text(), QStringLiteral("0.20"));
    // Arms from the pivot (1000, −50): N at 0 → 10 m, Vd at 650 → 7 m.
    EXPECT_EQ(f.SG_Rib->item(1, 2)->text(), QStringLiteral("10.00"));
    EXPECT_EQ(f.SG_Rib->item(1, 4)->text(), QStringLiteral("7.00"));
    EXPECT_EQ(f.SG_Rib->item(1, 9)->text(), QStringLiteral("105000.00"));
    EXPECT_EQ(f.SG_Rib->item(1, 10)->text(), QStringLiteral("90000.00"));
    EXPECT_EQ(f.EsitiRib[2]->text(), QStringLiteral("NV"));
    EXPECT_EQ(f.EsitiRib[2]->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(f.EsitiRib[0]->text(), QStringLiteral("OK"));
    EXPECT_EQ(f.EsitiRib[0]->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(f.EsitiScor[3]->text(), QStringLiteral("OK"));
    // Overturning only: the sliding boxes hidden, the short height.
    EXPECT_EQ(f.Riempi(false, false, true, d.scor, d.bt, d.rib), 1);
    EXPECT_TRUE(f.GBScor->isHidden());
    EXPECT_TRUE(f.GBScorBT->isHidden());
    EXPECT_FALSE(f.GBRib->isHidden());
    EXPECT_EQ(f.height(), 428);
}

TEST(FinestraEquilibrioGlobale, QuandoAttendeEComeSiChiude)
{
    const auto ok = DatiFinestraEq(false);
    const auto ko = DatiFinestraEq(true);
    {
        // Nothing ran, or all verified: it does not open, the run goes on.
        TFormRisScor_Rib f;
        EXPECT_EQ(f.ShowModal(false, false, false, false, ok.scor, ok.bt, ok.rib), TFormRisScor_Rib::mrNone);
        EXPECT_EQ(f.ShowModal(false, true, false, true, ok.scor, ok.bt, ok.rib), TFormRisScor_Rib::mrNone);
        EXPECT_FALSE(f.isVisible());
    }
    // A failed direction: it waits; each case answered from inside the loop.
    struct Caso {
        const char* nome;
        int atteso;
        std::function<void(TFormRisScor_Rib&)> azione;
    };
    const Caso casi[] = {
        {"Continua", TFormRisScor_Rib::mrOk, [](TFormRisScor_Rib& f) { f.Button1->click(); }},
        {"Annulla", TFormRisScor_Rib::mrCancel, [](TFormRisScor_Rib& f) { f.Button2->click(); }},
        {"Esc", TFormRisScor_Rib::mrCancel,
         [](TFormRisScor_Rib& f) {
             QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&f, &k);
         }},
        {"chiusura", TFormRisScor_Rib::mrNone, [](TFormRisScor_Rib& f) { f.close(); }},
        // Ten ticks of the countdown: "Continua (9)" … then it goes on.
        {"conteggio", TFormRisScor_Rib::mrOk,
         [](TFormRisScor_Rib& f) {
             EXPECT_TRUE(f.Timer1->isActive());
             f.Timer1Timer();
             EXPECT_EQ(f.Button1->text(), QStringLiteral("Continua (9)"));
             for (int i = 0; i < 8; ++i)
                 f.Timer1Timer();
             EXPECT_EQ(f.Button1->text(), QStringLiteral("Continua (1)"));
             EXPECT_TRUE(f.isVisible());
             f.Timer1Timer();
         }},
        // "Sospendi" stops the countdown: it waits for the user.
        {"sospendi", TFormRisScor_Rib::mrCancel,
         [](TFormRisScor_Rib& f) {
             f.Timer1Timer();
             f.Button3->click();
             EXPECT_FALSE(f.Timer1->isActive());
             EXPECT_EQ(f.ContaSecondi, 0);
             EXPECT_EQ(f.Button1->text(), QStringLiteral("Continua"));
             EXPECT_TRUE(f.isVisible());
             f.Button2->click();
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TFormRisScor_Rib f;
        QTimer::singleShot(0, &f, [&f, &c] { c.azione(f); });
        EXPECT_EQ(f.ShowModal(false, true, true, true, ko.scor, ko.bt, ko.rib), c.atteso);
        EXPECT_FALSE(f.isVisible());
    }
    // Asked to show itself always, with nothing failed: it waits too.
    TFormRisScor_Rib f;
    QTimer::singleShot(0, &f, [&f] { f.Button1->click(); });
    EXPECT_EQ(f.ShowModal(true, true, false, false, ok.scor, ok.bt, ok.rib), TFormRisScor_Rib::mrOk);
    EXPECT_EQ(f.height(), 428);
}
