// The strengthening sheets: the added bars' callouts in the three lap
// styles (the lap never below the design anchorage length), the jacketed
// column's two elevations, the beam's elevation for kinds 16 to 19, the
// widened foundation beam's plan with its materials box, and the two
// phases drawing the strengthened members of the existing example.
// Expected values: tests/drawings/riferimenti/consolid_tavole.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "EsempioDisegni.h"
#include "app/model/UConsolidamentiInput.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/strengthening/USezioneConsolidataCA.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "drawings/UDxfConsolidamenti.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFaseConsolidamenti.h"
#include "drawings/rinforzi/UGraficizz_Consolid_Tavole.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"
#include "support/ControlloDxf.h"

namespace consolid_tavole_test {

namespace fs = std::filesystem;
using namespace drawings;
using namespace drawings::rinforzi;

// Independent source of the expected numbers, run through the Python interpreter with the argument
// "valori". A change to the drawing code that moves a line or a count on purpose needs the same
// change there.
const fs::path kScript = fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/consolid_tavole.py";

// Runs the script once, on the first call, and keeps the result for the rest of the process. Each
// output line is a key followed by numbers. If the pipe does not open, the map stays empty and
// every later lookup is reported by Rif.
const std::map<std::string, std::vector<double>>& Riferimento()
{
    static const auto v = [] {
        std::map<std::string, std::vector<double>> m;
        FILE* f = popen((std::string(controllo_dxf::kPython) + " '" + kScript.string() + "' valori").c_str(), "r");
        if (!f) return m;
        // A line of the script must fit in 1023 characters: fgets hands back a longer one in
        // pieces, and the next piece would be read as a new key.
        char riga[1024];
        while (fgets(riga, sizeof riga, f)) {
            std::istringstream in(riga);
            std::string k;
            in >> k;
            // Reading stops at the first token that is not a number. A key printed twice gathers
            // the numbers of both lines in one list, and a key without numbers makes no entry, so
            // Rif reports it as missing.
            for (double x; in >> x;) m[k].push_back(x);
        }
        pclose(f);
        return m;
    }();
    return v;
}
// Value i, counted from 0, of the reference row k. A missing key or index records a failure
// without stopping the test, since ASSERT cannot be used in a function that returns a value. The
// NaN then makes an EXPECT_NEAR against it fail too, so a gap in the reference cannot pass for a
// match.
double Rif(const std::string& k, std::size_t i = 0)
{
    const auto& m = Riferimento();
    const auto it = m.find(k);
    if (it == m.end() || i >= it->second.size()) {
        ADD_FAILURE() << "valore di riferimento mancante: " << k << " " << i;
        return NAN;
    }
    return it->second[i];
}

// The texts of the sheet in the order they were drawn, duplicates kept: the bar test counts equal
// labels on this list.
std::vector<std::string> Testi(const TDisegnoConsolidamento& d)
{
    std::vector<std::string> t;
    for (const auto& x : d.Testi) t.push_back(x.Testo);
    return t;
}
bool Ha(const std::vector<std::string>& t, const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); }

// B450C on C25/30 (daN/cm²).
TMaterialiSovrapposizione Materiali(bool buona)
{
    // Norma keeps its default here. The lap test changes it on a copy to compare the two codes.
    TMaterialiSovrapposizione m;
    m.fyk = 4500, m.fck = 250, m.BuonaAderenza = buona;
    return m;
}

// The jacket of the section details: 10 cm each side, 4Ø16 corners, 2Ø14
// on each 50 cm face, stirrups Ø8/10, Ø10/5 in the node zone.
vantor2::Consolidamento_Record Camicia()
{
    vantor2::Consolidamento_Record r;
    r.Tipo = 15;
    r.Nome = "Camicia";
    r.R[1] = r.R[2] = 10;
    r.B[1] = 16, r.B[2] = 14, r.B[4] = 2, r.B[6] = 10, r.B[7] = 8, r.B[8] = r.B[9] = 1, r.B[10] = 5, r.B[11] = 10;
    return r;
}

// A 30 × 60 beam's strengthening of kind 16 to 19 (bars Ø16, corners Ø12,
// 2 side bars Ø10 per side, stirrups Ø8 every 10).
vantor2::Consolidamento_Record Trave(int tipo)
{
    vantor2::Consolidamento_Record r;
    r.Tipo = static_cast<uint8_t>(tipo);
    // All four kinds share these bars, so the elevation test can expect nearly the same callouts
    // for each: 4Ø12 at the corners, 2Ø16 above, 3Ø16 below, and 4Ø10 at the sides from 2 per
    // side.
    r.B[1] = 12, r.B[2] = 16, r.B[3] = 2, r.B[4] = 3, r.B[5] = 10, r.B[6] = 2, r.B[7] = 10, r.B[8] = 8;
    // Only the R dimensions depend on the kind. The default branch serves kind 19, so any other
    // number passed by mistake would also get its dimensions.
    switch (tipo) {
    case 16: r.R[1] = r.R[2] = 10, r.R[3] = 15, r.R[4] = 20; break;
    case 17: r.R[1] = r.R[2] = r.R[3] = r.R[4] = 10; break;
    case 18: r.R[1] = 20, r.R[2] = r.R[3] = 10; break;
    default: r.R[1] = 40, r.R[2] = 30, r.R[3] = 40; break;
    }
    return r;
}

// Piano and Filo make up the title the elevation test looks for, " Piano terra Pilastro 7". B, H
// and Cop must stay equal to the 30, 50 and 3 that test passes to the checks' own section
// geometry.
TPilastroConsolidato Pilastro()
{
    TPilastroConsolidato p;
    p.Luce = 300, p.HMaxTraCaTesta = 30, p.B = 30, p.H = 50, p.Cop = 3, p.Filo = 7, p.Piano = "Piano terra";
    return p;
}

// The elevation runs between the supports: 500 less half of each 30 cm end width leaves the 470
// the test expects as Ln.
TTraveConsolidata TraveEl()
{
    TTraveConsolidata t;
    t.Luce = 500, t.ConIn = t.ConFi = 30, t.H = 60, t.Cop = 3, t.Indice = 4, t.Ni = 2, t.Nf = 3, t.Piano = "Piano 1";
    return t;
}

checks::TSezioneTraveFond SezioneFond() { return {40, 30, 30, 40, 60}; }

checks::TConsolTraveFond Fondazione()
{
    vantor2::Consolidamento_Record r;
    r.Tipo = vantor2::ctAllargamentoSezione;
    r.BaseSx = r.BaseDx = 30;
    r.AltezzaAllargamento = 80;
    // The plan test reads these back in the legend: 1 Ø16 above and 2 Ø16 below besides the Ø14
    // that hold the stirrups, 1 Ø12 on each side face, and Ø10 stirrups.
    r.BarreAllargamento[1] = 1, r.BarreAllargamento[2] = 2, r.BarreAllargamento[3] = 16, r.BarreAllargamento[4] = 14;
    r.BarreAllargamento[5] = 1, r.BarreAllargamento[6] = 12, r.BarreAllargamento[7] = 10;
    r.TipoCollegamento = 3;
    // An upper limit, not the spacing drawn: 600 cm at no more than 220 takes three spaces, so the
    // connections stand at 600 / 3 = 200 and there are two of them.
    r.InterasseMaxCollegamenti = 220;
    r.Doub[1][1] = 1;  // one stirrup zone over the whole length
    r.Doub[2][1] = 15; // at 15
    auto f = checks::CaricaConsolTraveFond(r, SezioneFond(), 4, {1, 20, 1200, 1});
    // Set after the load, so that these values stand whatever the load put in the same fields.
    f.PosEstradColl = 10;
    f.ArmCollBarrPass = {16, 20};
    return f;
}

// The beam of the elevations made longer: 660 less half of each 60 cm end width gives the 600 cm
// stretch over which stirrups and connections are laid.
TTraveConsolidata TraveFond()
{
    auto t = TraveEl();
    t.Luce = 660, t.ConIn = t.ConFi = 60;
    return t;
}

float Lunghezza(const TTrattoFerro& t) { return std::hypot(t.B.X - t.A.X, t.B.Y - t.A.Y); }

TEST(TavoleConsolidamento, SovrapposizioneMaiSottoLAncoraggio)
{
    // Poor bond: the design anchorage length exceeds fifty diameters and
    // governs; good bond: fifty diameters.
    EXPECT_NEAR(LunghezzaSovrapposizioneConsolidamento(16, Materiali(false)), Rif("lap.scarsa", 0), 0.01);
    // Checks the reference itself. Fifty diameters of a Ø16 are 50 × 1.6 = 80 cm, so an anchorage
    // length above 80 proves that the poor bond case really is the one where anchorage governs.
    EXPECT_GT(Rif("lap.scarsa", 1), 80);
    EXPECT_NEAR(LunghezzaSovrapposizioneConsolidamento(16, Materiali(true)), Rif("lap.buona", 0), 0.01);
    // No bar, no lap: a zero diameter gives exactly zero, with no minimum length applied.
    EXPECT_EQ(LunghezzaSovrapposizioneConsolidamento(0, Materiali(true)), 0.0f);
    // Under the Italian codes poor bond divides fbd by 1.5: 5 % longer than
    // the Eurocodes' eta1 0.7; good bond the same.
    auto ntc = Materiali(false);
    // The 5 % comes from the two factors on fbd: 0.7 against 1 / 1.5, and 0.7 × 1.5 = 1.05. The
    // length grows as fbd falls, so the Italian one is the longer.
    ntc.Norma = vantor::TNormativa::DM2018;
    EXPECT_NEAR(LunghezzaSovrapposizioneConsolidamento(16, ntc), Rif("lap.scarsa.ntc", 0), 0.01);
    EXPECT_GT(Rif("lap.scarsa.ntc", 0), Rif("lap.scarsa", 0));
    ntc.BuonaAderenza = true;
    EXPECT_NEAR(LunghezzaSovrapposizioneConsolidamento(16, ntc), Rif("lap.buona", 0), 0.01);
}

// The bar (0,0)-(0,300) lengthened 10 at both ends, 320 in all, each style.
TEST(TavoleConsolidamento, TreStiliDelFerro)
{
    const float lap = LunghezzaSovrapposizioneConsolidamento(16, Materiali(false));
    // One row per style: rif is the reference row and pezzi the number of pieces the bar is split
    // into. The value hn is varied only for style 3, whose pieces have a reference row for each of
    // the two values.
    struct Caso {
        int stile;
        float hn;
        const char* rif;
        std::size_t pezzi;
    };
    for (const Caso c : {Caso{1, 0, "stile1", 1}, Caso{2, 0, "stile2", 2}, Caso{3, 0, "stile3.hn0", 3},
                         Caso{3, 60, "stile3.hn60", 3}}) {
        TDisegnoConsolidamento d;
        const auto f = DisegnaFerroConsolidamento(d, {0, 0}, {0, 300}, 10, 10, 4, 16, "ANCOR.", " ARM. LONG.",
                                                  "ANCOR.", 30, c.stile, false, c.hn, lap);
        // Fatal, because the loop below takes four reference values for every piece: with too many
        // pieces it would read past the coordinates.
        ASSERT_EQ(f.Pezzi.size(), c.pezzi) << c.rif;
        EXPECT_EQ(f.StileDisegnato, c.stile);
        float somma = 0;
        for (std::size_t i = 0; i < f.Pezzi.size(); ++i) {
            // Piece i owns values 4i to 4i + 3, in the order A.X, A.Y, B.X, B.Y. The third piece
            // ends at index 11, which is why a three-piece row carries its total length at index
            // 12.
            const auto& p = f.Pezzi[i];
            EXPECT_NEAR(p.A.X, Rif(c.rif, 4 * i), 1e-3) << c.rif << " " << i;
            EXPECT_NEAR(p.A.Y, Rif(c.rif, 4 * i + 1), 1e-3) << c.rif << " " << i;
            EXPECT_NEAR(p.B.X, Rif(c.rif, 4 * i + 2), 1e-3) << c.rif << " " << i;
            EXPECT_NEAR(p.B.Y, Rif(c.rif, 4 * i + 3), 1e-3) << c.rif << " " << i;
            somma += Lunghezza(p);
        }
        // Each joint covers one lap twice, so n pieces add up to the bar plus n - 1 laps: 320 for
        // style 1, 320 + lap for style 2, 320 + 2 laps for style 3. The subtraction is unsigned,
        // so pezzi must be at least 1.
        const float attesa = 320 + static_cast<float>(c.pezzi - 1) * lap;
        EXPECT_NEAR(somma, attesa, 1e-3) << c.rif;
        if (c.pezzi == 3) {
            EXPECT_NEAR(somma, Rif(c.rif, 12), 1e-3);
        }
        // One label per piece; the side texts where given.
        const auto x = Testi(d);
        EXPECT_EQ(std::count(x.begin(), x.end(), "4Ø16"), static_cast<long>(c.pezzi));
    }
    // Sideways (a beam): the three pieces still add up to the bar plus two laps.
    TDisegnoConsolidamento d;
    const auto f = DisegnaFerroConsolidamento(d, {0, 0}, {300, 0}, 10, 10, 2, 16, "ANCOR", "ARM. LONG. SUP.", "ANCOR",
                                              30, 3, true, 0, lap);
    ASSERT_EQ(f.Pezzi.size(), 3u);
    EXPECT_NEAR(Lunghezza(f.Pezzi[0]) + Lunghezza(f.Pezzi[1]) + Lunghezza(f.Pezzi[2]), 320 + 2 * lap, 1e-3);
    // The middle piece is drawn off the bar's own line by the 30 passed in the call, and for a
    // horizontal bar that means towards negative Y.
    EXPECT_NEAR(f.Pezzi[1].A.Y, -30, 1e-4);
    // Shorter than the lap: whole; a style outside 1..3 draws a long bar not at all.
    TDisegnoConsolidamento d2;
    // The bar is 50 + 10 + 10 = 70 cm, under a lap of more than 80, so style 3 gives way to style
    // 1. Only the returned values are read here, so both calls can draw into the same d2.
    EXPECT_EQ(DisegnaFerroConsolidamento(d2, {0, 0}, {0, 50}, 10, 10, 2, 16, "", "", "", 30, 3, false, 0, lap)
                  .StileDisegnato, 1);
    EXPECT_EQ(DisegnaFerroConsolidamento(d2, {0, 0}, {0, 300}, 10, 10, 2, 16, "", "", "", 30, 4, false, 0, lap)
                  .Pezzi.size(), 0u);
}

TEST(TavoleConsolidamento, ProspettiDelPilastroIncamiciato)
{
    const auto t = DisegnaTavolaConsolidamento(Pilastro(), Camicia(), 0, 0, 3, Materiali(true), nullptr, 0);
    const auto& A = t.A;
    // yStaffe holds two groups of stirrups end to end: the first Zn entries are one group, the
    // rest the other. Index Zn - 1 is therefore the last of the first group and index Zn the first
    // of the second, which is where the spacing changes.
    EXPECT_EQ(A.Zn, int(Rif("pil.staffe", 0)));
    ASSERT_EQ(A.yStaffe.size(), std::size_t(Rif("pil.staffe", 0) + Rif("pil.staffe", 1)));
    EXPECT_NEAR(A.an, Rif("pil.staffe", 2), 1e-4);
    EXPECT_NEAR(A.ao, Rif("pil.staffe", 3), 1e-4);
    EXPECT_NEAR(A.yStaffe.front(), Rif("pil.staffe", 4), 1e-3);
    EXPECT_NEAR(A.yStaffe[std::size_t(A.Zn) - 1], Rif("pil.staffe", 5), 1e-3);
    EXPECT_NEAR(A.yStaffe[std::size_t(A.Zn)], Rif("pil.staffe", 6), 1e-3);
    EXPECT_NEAR(A.yStaffe.back(), Rif("pil.staffe", 7), 1e-3);
    auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
    // A spacing the reference gives to the hundredth, its trailing zeros
    // dropped.
    auto cm = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", v);
        std::string t = b;
        // The loop stops at the decimal point, so only decimals are lost: 10.00 becomes "10." and
        // then "10", never "1", while 7.50 becomes "7.5".
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
        return t;
    };
    // Compared letter by letter with the drawn texts, so the uneven blanks count: "( n. st." for
    // the Ø8 stirrups but "(n. st." for the Ø10, and below "L= … cm" beside "L= …cm".
    const std::vector<std::string> quote = {
        "Ø8/" + cm(Rif("pil.quote", 0)) + "( n. st. " + n(Rif("pil.quote", 1)) + ")",
        "Ø10/" + cm(Rif("pil.quote", 3)) + "(n. st. " + n(Rif("pil.quote", 4)) + ")", n(Rif("pil.quote", 6))};
    EXPECT_EQ(A.Quote, quote);
    const std::vector<std::string> lung = {"L= " + n(Rif("pil.quote", 2)) + " cm", "L= " + n(Rif("pil.quote", 5)) + "cm"};
    EXPECT_EQ(A.Lunghezze, lung);
    ASSERT_EQ(A.xBarre.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(A.xBarre[i], Rif("pil.barre", i), 1e-4);
    EXPECT_NEAR(t.xB, Rif("pil.barre", 6), 1e-4);
    ASSERT_EQ(t.B.xBarre.size(), 4u);
    // The reference gives the second elevation's bars from its own origin, so xB is taken off
    // first. In the row, values 0 and 1 belong to the first elevation, 2 to 5 to the second, and 6
    // is xB itself.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(t.B.xBarre[i] - t.xB, Rif("pil.barre", 2 + i), 1e-4);
    // The second elevation: stirrups, no dimension, no callout.
    EXPECT_EQ(t.B.yStaffe.size(), A.yStaffe.size());
    EXPECT_TRUE(t.B.Quote.empty() && t.B.Ferri.empty());
    // Callouts: the corner bars and the 2 × 2 bars of the long faces, each in three pieces.
    ASSERT_EQ(A.Ferri.size(), 2u);
    EXPECT_EQ(A.Ferri[0].Etichetta, "4Ø16");
    EXPECT_EQ(A.Ferri[1].Etichetta, "4Ø14");
    // A bar shorter than its lap would come back as style 1, so a 3 here shows that the style
    // asked for in the call was really drawn.
    for (const auto& f : A.Ferri) EXPECT_EQ(f.StileDisegnato, 3);
    const auto x = Testi(t.Disegno);
    for (const char* s : {"Sez A-A", "Sez B-B", " Piano terra Pilastro 7", "PARTICOLARE SEZIONE TRASVERSALE",
                          " Reggistaffe", " ARM. LONG."})
        EXPECT_TRUE(Ha(x, s)) << s;
    // The section drawn is the one the checks take.
    const auto g = checks::GeometriaSezioneConsolidataRett(Camicia(), 30, 50, 3, 0);
    EXPECT_EQ(t.Sezione.Lista.Barre.size(), g.Lista.Barre.size());
    EXPECT_EQ(t.Disegno.Livelli.front(), checkdata::GDL_LIV_TITOLI);
}

TEST(TavoleConsolidamento, ProspettoTraveTipi16a19)
{
    for (const int tipo : {16, 17, 18, 19}) {
        const std::string k = "k" + std::to_string(tipo) + ".linee";
        TDisegnoConsolidamento d;
        const auto p = DisegnaProspettoTraveConsolidata(d, TraveEl(), Trave(tipo), 0, 0, 2, Materiali(false), nullptr);
        EXPECT_NEAR(p.Ln, 470, 1e-4);
        EXPECT_NEAR(p.Tau, 35, 1e-6);
        EXPECT_NEAR(p.yTop, Rif(k, 0), 1e-4) << tipo;
        EXPECT_NEAR(p.yBottom, Rif(k, 1), 1e-4) << tipo;
        // The reference row is the two edges, then nb bar lines, then np side bar lines, so its
        // layout changes with the kind. Kind 19 has bars at 2 to 4 and side bars at 5 and 6; kind
        // 16 has bars at 2 and 3 and side bars at 4 to 6.
        const std::size_t nb = tipo == 19 ? 3 : 2;
        ASSERT_EQ(p.Barre.size(), nb) << tipo;
        for (std::size_t i = 0; i < nb; ++i) EXPECT_NEAR(p.Barre[i], Rif(k, 2 + i), 1e-4) << tipo << " " << i;
        const std::size_t np = tipo <= 17 ? 3 : 2;
        ASSERT_EQ(p.Parete.size(), np) << tipo;
        for (std::size_t i = 0; i < np; ++i) EXPECT_NEAR(p.Parete[i], Rif(k, 2 + nb + i), 1e-4) << tipo << " " << i;
        EXPECT_EQ(p.Fascia, tipo != 17) << tipo;
        // One reference row serves all four kinds, since the stirrups depend on the clear length
        // and on the spacing, which the kinds share.
        ASSERT_EQ(p.xStaffe.size(), std::size_t(Rif("trave.staffe", 0)));
        EXPECT_NEAR(p.xStaffe.front(), Rif("trave.staffe", 1), 1e-3);
        EXPECT_NEAR(p.xStaffe.back(), Rif("trave.staffe", 2), 1e-3);
        const std::string st = std::to_string(int(Rif("trave.staffe", 0))),
                          L = std::to_string(int(Rif("trave.staffe", 3)));
        EXPECT_EQ(p.QuotaStaffe, tipo == 16 ? "2 Ø 8/10 (n. st. " + st + " - L= " + L + "cm)"
                                            : " Ø 8/10 ( n. st. " + st + " - L= " + L + "cm)");
        const std::vector<std::string> voci = {"REGGISTAFFE", "ARM. LONG. SUP.", "ARM. PAR.", "ARM. LONG. INF."};
        EXPECT_EQ(p.Voci, voci) << tipo;
        ASSERT_EQ(p.Ferri.size(), 4u);
        EXPECT_EQ(p.Ferri[0].Etichetta, "4Ø12");
        // Kind 16 counts the two upper bars twice, as it does the stirrups in the "2 Ø 8/10"
        // above. The four callouts come in the same order as the names in Voci.
        EXPECT_EQ(p.Ferri[1].Etichetta, tipo == 16 ? "4Ø16" : "2Ø16");
        EXPECT_EQ(p.Ferri[2].Etichetta, "4Ø10");
        EXPECT_EQ(p.Ferri[3].Etichetta, "3Ø16");
        // Style 2 lists the callouts 75 apart.
        EXPECT_NEAR(p.Ferri[1].Pezzi[0].A.Y - p.Ferri[0].Pezzi[0].A.Y, -75, 1e-3);
    }
    // A kind 15 on a beam draws the axis alone.
    TDisegnoConsolidamento d;
    // A kind that does not belong to beams is not an error for this function: it returns an empty
    // elevation, with no callouts and no texts.
    const auto p = DisegnaProspettoTraveConsolidata(d, TraveEl(), Camicia(), 0, 0, 1, Materiali(false), nullptr);
    EXPECT_EQ(d.Linee.size(), 1u);
    EXPECT_TRUE(p.Ferri.empty() && d.Testi.empty());
}

TEST(TavoleConsolidamento, PiantaTraveFondazioneAllargata)
{
    const auto f = Fondazione();
    const auto t = DisegnaTavolaConsolidamentoFondazione(TraveFond(), SezioneFond(), f, 0, 0);
    const auto& p = t.Pianta;
    // One zone a side chained over the 600 cm stretch, with its label.
    for (const auto* z : {&p.ZoneSx, &p.ZoneDx}) {
        // Positions are the bounds of the zones, so one zone has two of them and a single label
        // between.
        ASSERT_EQ(z->Pos.size(), 2u);
        EXPECT_NEAR(z->Pos[1].X - z->Pos[0].X, 600, 1e-3);
        ASSERT_EQ(z->Eti.size(), 1u);
        char passo[32];
        std::snprintf(passo, sizeof passo, "%.2f", Rif("fond.staffe", 1)); // 14.63 laid: it read 14
        // The label shows the spacing as laid, not the 15 of the record: 600 / 15 gives 40
        // stirrups, these leave 41 spaces, and 600 / 41 is 14.63.
        EXPECT_EQ(z->Eti[0], std::to_string(int(Rif("fond.staffe", 0))) + "Ø10/" + passo);
    }
    EXPECT_NEAR(p.Ytop, 100, 1e-4);
    EXPECT_NEAR(p.Ybottom, -100, 1e-4);
    // Stirrups: two passes a side (over the footing and across the whole widening), each 40 at 600/41.
    int staffe = 0;
    // The beam is 660 long, so the limit of 700 on X keeps the count to the plan and leaves out
    // stirrup lines further right on the sheet.
    for (const auto& l : t.Disegno.Linee)
        if (l.Livello == checkdata::GDL_LIV_VuVID_ArmTrasv && l.P1.X < 700) ++staffe;
    // Two sides by two passes by 40 stirrups: 160 lines.
    EXPECT_EQ(staffe, 4 * int(Rif("fond.staffe", 0)));
    // Connections where the box says.
    ASSERT_EQ(p.Collegamenti.size(), 2u);
    EXPECT_NEAR(p.Collegamenti[0], Rif("fond.collegamenti", 0), 1e-3);
    EXPECT_NEAR(p.Collegamenti[1], Rif("fond.collegamenti", 1), 1e-3);
    EXPECT_NEAR(p.Interasse, Rif("fond.collegamenti", 2), 1e-3);
    // Two rows of through bars: the first at the connections, the second
    // hidden halfway between them and before the first.
    auto barraPassante = [&](float x, TTipoLineaConsolidamento tipo) {
        // A through bar is an upright line at x running from Y = -20 to Y = 20, in that order: the
        // same bar drawn from the other end would not be found. The line type tells the visible
        // row from the hidden one.
        for (const auto& l : t.Disegno.Linee)
            if (l.Livello == checkdata::GDL_LIV_VuVID_ArmLong && l.Tipo == tipo && std::abs(l.P1.X - x) < 1e-3 &&
                std::abs(l.P2.X - x) < 1e-3 && std::abs(l.P1.Y + 20) < 1e-3 && std::abs(l.P2.Y - 20) < 1e-3)
                return true;
        return false;
    };
    // The first connection stands one spacing from the start, so its position also serves as the
    // spacing. The hidden row falls at half, one and a half and two and a half times it: 100, 300
    // and 500 for a spacing of 200.
    const float sc = float(Rif("fond.collegamenti", 0));
    EXPECT_TRUE(barraPassante(sc, LineaContinua));
    EXPECT_TRUE(barraPassante(2 * sc, LineaContinua));
    for (const float k : {0.5f, 1.5f, 2.5f}) EXPECT_TRUE(barraPassante(k * sc, LineaNascosta)) << k;
    const auto x = Testi(t.Disegno);
    const std::string inter = std::to_string(int(Rif("fond.collegamenti", 2)));
    // The legend must state the spacing reached, not the limit entered in the record, so the text
    // with 220 must be absent.
    EXPECT_TRUE(Ha(x, "Interasse max orizz. di " + inter + " cm. ed interasse vert.  di 20 cm"));
    EXPECT_FALSE(Ha(x, "Interasse max orizz. di 220 cm. ed interasse vert.  di 20 cm"));
    for (const char* s : {"Long. Sup.= Ø14(Reggistaffe)+ 1 Ø16", "Long. Inf.= Ø14(Reggistaffe) + 2 Ø16",
                          "Ferri Parete= 2 x 1 Ø12", "Armature Long. Consolidamenti Dx - Sx: ", "PARTICOLARE PIANTA",
                          "Colleg. con doppia fila di barre d'armatura sfalsate in verticale", "Barre armature di colleg. Ø16"})
        EXPECT_TRUE(Ha(x, s)) << s;
    // Outer edges, bar lines: left side (larger y).
    auto haLinea = [&](float y, checkdata::TGestDatLayer liv) {
        // Matches a horizontal line at height y on the given layer, whatever its X. The plan is
        // symmetrical about Y = 0, so each reference height is looked for with both signs.
        for (const auto& l : t.Disegno.Linee)
            if (l.Livello == liv && std::abs(l.P1.Y - y) < 1e-3 && std::abs(l.P2.Y - y) < 1e-3) return true;
        return false;
    };
    EXPECT_TRUE(haLinea(float(Rif("fond.linee", 0)), checkdata::GDL_LIV_CONTORNI));
    EXPECT_TRUE(haLinea(-float(Rif("fond.linee", 0)), checkdata::GDL_LIV_CONTORNI));
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_TRUE(haLinea(float(Rif("fond.linee", i)), checkdata::GDL_LIV_VuVID_ArmLong)) << i;
        EXPECT_TRUE(haLinea(-float(Rif("fond.linee", i)), checkdata::GDL_LIV_VuVID_ArmLong)) << i;
    }
    std::vector<std::string> quote;
    for (const auto& q : t.Disegno.Quote) quote.push_back(q.Testo);
    EXPECT_TRUE(Ha(quote, std::to_string(int(Rif("fond.quota", 0)))));
    EXPECT_EQ(std::count(quote.begin(), quote.end(), "600"), 2);
    EXPECT_EQ(t.Disegno.Livelli, LivelliTavolaConsolidamento(true));
}

// Writes the sheet with one of the two DXF back-ends and queues the file for the check. The
// branches differ because the two writers take different arguments in WriteDXF; within each, both
// drawing calls must share the same ctx and writer.
void ScriviEControlla(const TDisegnoConsolidamento& dis, const std::string& nome, bool vd)
{
    // Each back-end's sheet in a folder of its own: both are checked at the
    // end of the run.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / ("consolid_" + nome + (vd ? "_vd" : ""));
    // Clears what an earlier run left, so that an old sheet cannot be checked in place of one that
    // failed to be written.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / (nome + ".dxf");
    TContestoDisegno ctx;
    if (!vd) {
        vantor::TDXFReaderD w;
        NuovoDisegnoDxf(ctx, TControlloDxf(w));
        ScriviDisegnoConsolidamento(ctx, TControlloDxf(w), dis);
        ASSERT_TRUE(w.WriteDXF(dxf.string(), false, 4, 2000)) << w.UltimoErrore();
    } else {
        kestra::TDXFReaderD_vd w;
        NuovoDisegnoDxf(ctx, TControlloDxf(w));
        ScriviDisegnoConsolidamento(ctx, TControlloDxf(w), dis);
        ASSERT_TRUE(w.WriteDXF(dxf.string(), 2)) << w.UltimoErrore();
    }
    // Reached only when the file was written: a failed ASSERT above leaves this function at once,
    // and nothing is queued.
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

// The parameter is the name of the sheet, which also names its file and folder, and whether the
// second back-end writes it.
class TavolaConsolidamentoDxf : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(TavolaConsolidamentoDxf, ControlloDxf)
{
    const std::string caso = GetParam().first;
    TTavolaConsolidamento t;
    // Any name other than the first two must be a letter followed by the kind: "k17" loses its
    // first character and gives 17. A name without a number there makes std::stoi throw.
    if (caso == "pilastro")
        t = DisegnaTavolaConsolidamento(Pilastro(), Camicia(), 0, 0, 3, Materiali(true), nullptr, 0);
    else if (caso == "fondazione")
        t = DisegnaTavolaConsolidamentoFondazione(TraveFond(), SezioneFond(), Fondazione(), 0, 0);
    else
        t = DisegnaTavolaConsolidamento(TraveEl(), 30, 0, Trave(std::stoi(caso.substr(1))), 0, 0, 2,
                                             Materiali(false), nullptr);
    ScriviEControlla(t.Disegno, caso, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(TavoleConsolidamento, TavolaConsolidamentoDxf,
                         ::testing::Values(std::pair{"pilastro", false}, std::pair{"pilastro", true},
                                           std::pair{"fondazione", false}, std::pair{"fondazione", true},
                                           std::pair{"k16", false}, std::pair{"k17", true}, std::pair{"k18", false},
                                           std::pair{"k19", false}));

// The existing example, a copy of its working files: a column section given
// a jacket and a beam section a widening of kind 17 by the model's
// operations, their check records pointing at them; both phases list and
// draw every such member through the dispatcher.
TEST(TavoleConsolidamento, EsempioEsistenteNelleDueFasi)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    // The test changes the model and rewrites check records, so it works on a copy and leaves the
    // calculated example, which other tests may share, as it was.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "disegni_consolid_tavole";
    fs::remove_all(dir);
    fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
    const fs::path base = dir / e.Base.filename();
    nubrel::TInputMovra m;
    bool conv = false;
    int esito = -1;
    m.ApriFile(base, false, conv, esito);
    // Points the record files at the copy. It must come before the first record is read or
    // written, or the changes would go to another set of files; the last line of the test sets the
    // name back.
    checkdata::ImpostaNomeFileTmp(base);
    // The first column and the first beam of a rectangular concrete section.
    int sCol = 0, sTra = 0;
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const auto a = m.GestioneAste.getAsta1(p, n);
            if (m.EditorTipologie.Tipologia(a.Sezione).Forma != 'R') continue;
            const bool trave = nubrel::AstaOrizzontale(a.TipoAsta);
            if (!trave && !sCol && movra::ConsolidamentoAdattoSezione(m, a.Sezione, 15)) sCol = a.Sezione;
            // The beam's section is kept apart from the column section already chosen, so that
            // each can take its own strengthening. The !sCol and !sTra tests keep the first match
            // while the loops run on.
            if (trave && !sTra && a.Sezione != sCol && movra::ConsolidamentoAdattoSezione(m, a.Sezione, 17))
                sTra = a.Sezione;
        }
    ASSERT_GT(sCol, 0);
    ASSERT_GT(sTra, 0);
    auto camicia = movra::NuovoConsolidamento(vantor2::ctAllargamentoPilastro);
    camicia.Nome = "Camicia 10 cm";
    // The id returned here is used twice, in the section's list and in the check records below,
    // and the phases find the strengthening in the model through it.
    const int idC = movra::AggiungiTipoConsolidamento(m, camicia);
    movra::ImpostaConsolidamentiSezione(m, sCol, {idC});
    auto allarg = movra::NuovoConsolidamento(vantor2::ctAllargamentoTrave);
    allarg.Nome = "Allargamento trave";
    const int idT = movra::AggiungiTipoConsolidamento(m, allarg);
    movra::ImpostaConsolidamentiSezione(m, sTra, {idT});
    int colonne = 0, campate = 0;
    // The records rewritten as a re-check rewrites them: stamped again.
    checkdata::TRiscritturaRecord riscrittura(base, {checkdata::TFamigliaRecord::Pilastri, checkdata::TFamigliaRecord::Travi},
                                              &m);
    {
        checkdata::TAperturaAutomatica a(checkdata::FileColonne());
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
            c->FileRead(k);
            // Only concrete columns of the chosen section are pointed at the jacket. Their number
            // is what the phase's list must hold later, so this filter decides the expected count.
            if (c->Mater != checkdata::MatCA || c->Tipologia != sCol) continue;
            c->Mat_CA.Dati.Set<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons, idC);
            c->FileWrite(k);
            ++colonne;
        }
    }
    {
        checkdata::TAperturaAutomatica a(checkdata::FileCampate());
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
            c->FileRead(k);
            if (c->Mater != checkdata::MatCA || c->Tipologia != sTra) continue;
            c->Mat_CA.Norm.Set<int32_t>(checkdata::TCampata_Mat_CA::Id_All, idT);
            c->FileWrite(k);
            ++campate;
        }
    }
    // Comes after both blocks, when the last record is written and the automatic openings have
    // gone out of scope.
    riscrittura.Conferma();
    ASSERT_GT(colonne, 0);
    ASSERT_GT(campate, 0);
    // Both phases must be registered before the lists are made and the dispatcher is asked to draw
    // them.
    RegistraFaseConsolidamentiTravi();
    RegistraFaseConsolidamentiPilastri();
    TFontiElenchi fonti;
    fonti.Base = base;
    fonti.Modello = &m;
    TDispatcherDisegno disp;
    disp.Modello = &m;
    for (const auto& [fase, attesi, titolo] :
         {std::tuple{Fase_Consolidamenti_Pilastri, colonne, "PARTICOLARE SEZIONE TRASVERSALE"},
          std::tuple{Fase_Consolidamenti_Travi, campate, "PARTICOLARE TRAVE"}}) {
        const auto l = CreaElencoElementi(fase, fonti, TuttiIPiani);
        EXPECT_EQ(l.NumTotElem(), attesi);
        for (const int k : l.ListaIndici) {
            // A new writer and context for each member, so that the title found below belongs to
            // this sheet and not to the one before.
            vantor::TDXFReaderD dxf;
            TContestoDisegno ctx;
            TGraficizzazioneEntita dis{ctx, TControlloDxf(dxf)};
            ASSERT_EQ(disp.DisegnaElemento(fase, k, false, VisEsistente, base, dis), TEsitoDisegno::Disegnato)
                << disp.Messaggio();
            bool ha = false;
            for (const auto& x : dxf.Disegno().entita) ha = ha || x.testo == titolo;
            EXPECT_TRUE(ha) << titolo << " " << k;
            // Every sheet is searched for its title, but only the first of each phase is written
            // to disk and checked.
            if (k == l.ListaIndici.front()) {
                const fs::path out = dir / ("fase_" + std::to_string(int(fase)) + ".dxf");
                ASSERT_TRUE(dxf.WriteDXF(out.string(), false, 4, 2000)) << dxf.UltimoErrore();
                const auto ok = controllo_dxf::Controlla(out);
                // A skipped check has no verdict, so its result is not read and the test does not
                // fail for it.
                if (!ok.saltato) {
                    EXPECT_TRUE(ok.ok) << ok.log;
                }
            }
        }
    }
    // A record naming a strengthening the model lacks, or one that is no
    // jacket, gives its message and no sheet.
    {
        checkdata::TAperturaAutomatica a(checkdata::FileColonne());
        auto c = std::make_unique<checkdata::TColonna>();
        // The list counts elements from 1 and the file counts records from 0, hence the minus one.
        c->FileRead(CreaElencoElementi(Fase_Consolidamenti_Pilastri, fonti, TuttiIPiani).ListaIndici.front() - 1);
        // An id one past the last strengthening in the model. The record is changed in memory only
        // and never written back, so the files keep the right id.
        c->Mat_CA.Dati.Set<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons, m.EditorConsolidamenti.Conta() + 1);
        const auto t1 = DisegnaConsolidamentiCA(m, nullptr, c.get(), 1, 1);
        EXPECT_NE(t1.Errore.find("non è nel modello"), std::string::npos) << t1.Errore;
        EXPECT_TRUE(t1.Disegno.Linee.empty());
        // This id does exist, but it is the beam widening: the lookup succeeds and the refusal
        // comes from the kind.
        c->Mat_CA.Dati.Set<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons, idT);
        const auto t2 = DisegnaConsolidamentiCA(m, nullptr, c.get(), 1, 1);
        EXPECT_NE(t2.Errore.find("non è una camicia"), std::string::npos) << t2.Errore;
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
}

} // namespace consolid_tavole_test
