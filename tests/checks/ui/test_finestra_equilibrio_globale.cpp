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

#include <cmath>
#include <filesystem>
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

// The window's rows are the ".Eq_Globale" record's, read back from the
// file: every cell of the four directions of the three tables, each the
// record's figure in the window's units (daN/100 = kN, cm²/10 000 = m²,
// cm/100 = m, daN·cm/10 000 = kN·m), the outcome boxes its codes.
TEST(FinestraEquilibrioGlobale, RigheComeIlFileEqGlobale)
{
    TDatiEquilibrioGlobale d;
    AzzeraEquilibrioGlobale(d);
    for (std::size_t i = 0; i < 4; ++i) {
        const double k = 1 + 0.25 * static_cast<double>(i);  // each direction its own figures
        auto& s = d.scorrimentoLungo[i];
        s = {static_cast<float>(120616 * k), 450000 * k, 393902.5 * k, 1250 * k, 0.05f, 24, 1.1f, 197876.69 * k,
             static_cast<float>(1.64 / k), static_cast<uint8_t>(i == 1)};
        auto& b = d.scorrimentoBreve[i];
        b = s;
        b.aderenza = 0.2f;
        b.attrito = 0;
        b.cod = static_cast<uint8_t>(i == 3);
        auto& r = d.ribaltamento[i];
        r.p = {static_cast<float>(1000 * k), -50};
        r.N = 363696.25 * k;
        r.PosN = 480 * k;
        r.Vd = 120616 * k;
        r.ZVd = static_cast<float>(520 * k);
        r.Sp = 800 * k;
        r.ZSP = 40;
        r.Sa = 300 * k;
        r.ZSA = 20;
        r.Mrib = 72458661.4 * k;
        r.Mstab = 181848125 * k;
        r.S = static_cast<float>(2.51 / k);
        r.cod = static_cast<uint8_t>(i == 2);
    }
    const auto file = std::filesystem::path(MOVRA_TEST_TMP) / "finestra_eq_globale.Eq_Globale";
    ScriviFileEquilibrioGlobale(d, file);
    TDatiEquilibrioGlobale letto;
    LeggiFileEquilibrioGlobale(letto, file);
    std::filesystem::remove(file);
    ASSERT_EQ(letto, d);
    TFormRisScor_Rib f;
    EXPECT_EQ(f.Riempi(true, true, true, letto.scorrimentoLungo, letto.scorrimentoBreve, letto.ribaltamento), 3);
    auto cella = [](QTableWidget* g, int r, int c) { return g->item(r, c)->text().toDouble(); };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const int riga = i + 1;
        for (auto [g, s] : {std::pair{f.SG_Scor, letto.scorrimentoLungo[static_cast<std::size_t>(i)]},
                            std::pair{f.SGScorBT, letto.scorrimentoBreve[static_cast<std::size_t>(i)]}}) {
            const double attesi[] = {s.Vd / 100.0, s.AreaTot / 1e4, s.N / 100, s.Sp / 100, s.aderenza,
                                     s.attrito,    s.Rd / 100,      s.S};
            for (int c = 1; c <= 8; ++c)
                EXPECT_NEAR(cella(g, riga, c), attesi[c - 1], 0.005 + 1e-9 * std::fabs(attesi[c - 1])) << c;
        }
        const auto& r = letto.ribaltamento[static_cast<std::size_t>(i)];
        const double attesi[] = {r.N / 100,  std::fabs(r.PosN - r.p.x) / 100, r.Vd / 100, std::fabs(r.ZVd - r.p.y) / 100,
                                 r.Sp / 100, std::fabs(r.ZSP - r.p.y) / 100,  r.Sa / 100, std::fabs(r.ZSA - r.p.y) / 100,
                                 r.Mrib / 1e4, r.Mstab / 1e4, r.S};
        for (int c = 1; c <= 11; ++c)
            EXPECT_NEAR(cella(f.SG_Rib, riga, c), attesi[c - 1], 0.005 + 1e-9 * std::fabs(attesi[c - 1])) << c;
        EXPECT_EQ(f.EsitiScor[static_cast<std::size_t>(i)]->text(), i == 1 ? "NV" : "OK");
        EXPECT_EQ(f.EsitiScorBT[static_cast<std::size_t>(i)]->text(), i == 3 ? "NV" : "OK");
        EXPECT_EQ(f.EsitiRib[static_cast<std::size_t>(i)]->text(), i == 2 ? "NV" : "OK");
    }
    // Direction X+ by hand: 120 616 daN → 1206.16 kN, 450 000 cm² → 45 m²,
    // arm of N |480 − 1000| cm → 5.20 m, of Vd 520 + 50 → 5.70 m,
    // 72 458 661.4 daN·cm → 7245.87 kN·m.
    EXPECT_EQ(f.SG_Scor->item(1, 1)->text(), QStringLiteral("1206.16"));
    EXPECT_EQ(f.SG_Scor->item(1, 2)->text(), QStringLiteral("45.00"));
    EXPECT_EQ(f.SG_Rib->item(1, 2)->text(), QStringLiteral("5.20"));
    EXPECT_EQ(f.SG_Rib->item(1, 4)->text(), QStringLiteral("5.70"));
    EXPECT_EQ(f.SG_Rib->item(1, 9)->text(), QStringLiteral("7245.87"));
}

// Under each table the ratio S stands for and the factor it must exceed,
// from the record's own required factors; in the S cell's tip the two side
// by side; a direction with no horizontal action (the check's S of
// 100 000, verified) printed "-" rather than a figure that reads as a
// safety factor.
TEST(FinestraEquilibrioGlobale, FattoreRichiestoENessunaAzione)
{
    auto d = DatiFinestraEq(true);
    for (std::size_t i = 0; i < 4; ++i) {
        d.scor[i].CoeffS = 1.1f;
        d.bt[i].CoeffS = 1.1f;
        d.rib[i].CoeffS = 1.15f;
    }
    d.scor[3].Vd = 0;
    d.scor[3].S = 100000.0f;
    TFormRisScor_Rib f;
    EXPECT_EQ(f.Riempi(true, true, true, d.scor, d.bt, d.rib), 1);
    EXPECT_EQ(f.RichiestoScor->text(), QStringLiteral("S = Rd / Vd; verificata con S > 1.10"));
    EXPECT_EQ(f.RichiestoScorBT->text(), QStringLiteral("S = Rd / Vd; verificata con S > 1.10"));
    EXPECT_EQ(f.RichiestoRib->text(), QStringLiteral("S = MStab / Mrib; verificata con S > 1.15"));
    EXPECT_EQ(f.SG_Scor->item(1, 8)->text(), QStringLiteral("3.46"));
    EXPECT_EQ(f.SG_Scor->item(1, 8)->toolTip(), QStringLiteral("S = 3.46, richiesto S > 1.10"));
    EXPECT_EQ(f.SG_Rib->item(3, 11)->toolTip(), QStringLiteral("S = 0.86, richiesto S > 1.15"));
    EXPECT_EQ(f.EsitiRib[2]->toolTip(), QStringLiteral("S = 0.86, richiesto S > 1.15"));
    EXPECT_EQ(f.SG_Scor->item(4, 8)->text(), QStringLiteral("-"));
    EXPECT_EQ(f.EsitiScor[3]->toolTip(), QStringLiteral("Nessuna azione orizzontale: verificata"));
    EXPECT_EQ(f.EsitiScor[3]->text(), QStringLiteral("OK"));
    // The outcome boxes under their names, X+ … Y− then "Esito".
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("StaticText14")), f.EsitiRib[3]);
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("StaticText10"))->text(), QStringLiteral("Esito"));
    // Factors differing by direction are listed one by one.
    EXPECT_EQ(TestoRichiestoScorRib({1.1f, 1.1f, 1.3f, 1.3f}, false),
              QStringLiteral("S = Rd / Vd; verificata con X+ S > 1.10, X- S > 1.10, Y+ S > 1.30, Y- S > 1.30"));
    EXPECT_EQ(TestoFattoreScorRib(1.004f), QStringLiteral("1.00"));
}
