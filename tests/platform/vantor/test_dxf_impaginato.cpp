// Paged sheet output: placement in strips, columns and sheets, file names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>

#include "platform/vantor/DxfLettura.h"
#include "platform/vantor/Impaginato.h"
#include "support/ControlloDxf.h"

using namespace vantor;

namespace {

std::filesystem::path CartellaImpaginato()
{
    auto p = std::filesystem::path(MOVRA_TEST_TMP) / "impaginato";
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

void Disegno(TImpaginato& imp, double w, double h)
{
    imp.IngombroDisegno(w, h);
    imp.LineaS(0, 0, static_cast<float>(w), static_cast<float>(h), "TRAVI");
}

} // namespace

TEST(DxfImpaginato, StriscieColonneEFogli)
{
    auto dir = CartellaImpaginato();
    TImpaginato imp;
    imp.Crea(1);
    imp.Apri((dir / "Prova_01_Tel").string(), 2, 1, 0, 2000, false);
    imp.DefinisciFoglio(420, 297, 10, 10, 10, 10);
    imp.AddLayer("TRAVI", 1, "", 0.35f);
    EXPECT_DOUBLE_EQ(imp.GetAltStriscia(), 138.5);
    // Each drawing at the top of its strip, the rows 2.5 mm clear of the
    // frame's top line: 297 - 10 - 2.5 - 50 = 234.5 in the first, 234.5 -
    // 138.5 = 96 in the second (before flush with the line, 237 and 98.5).
    struct Atteso {
        double x, y;
        int foglio;
    } attesi[] = {{10, 234.5, 1}, {110, 234.5, 1}, {210, 234.5, 1}, {310, 234.5, 1},
                  {10, 96, 1},    {110, 96, 1},    {210, 96, 1},    {310, 96, 1},    {10, 234.5, 2}};
    for (auto a : attesi) {
        Disegno(imp, 100, 50);
        EXPECT_DOUBLE_EQ(imp.UltimaPosizione().X, a.x);
        EXPECT_DOUBLE_EQ(imp.UltimaPosizione().Y, a.y);
        EXPECT_EQ(imp.NumeroFoglio(), a.foglio);
    }
    // A drawing two strips high goes to the next free rows; a forced new sheet.
    imp.CambiaFoglio();
    Disegno(imp, 50, 200);
    EXPECT_EQ(imp.NumeroFoglio(), 3);
    EXPECT_DOUBLE_EQ(imp.UltimaPosizione().Y, 84.5); // 287 - 2.5 - 200
    imp.CambiaColonna();
    Disegno(imp, 50, 50);
    EXPECT_DOUBLE_EQ(imp.UltimaPosizione().X, 60);
    EXPECT_DOUBLE_EQ(imp.UltimaPosizione().Y, 234.5);
    // Another name: the sheet in progress is written, numbering restarts.
    imp.CambioNome((dir / "Prova_02_Pil").string());
    imp.CambiaScala(50);
    Disegno(imp, 5000, 2500); // 100 x 50 mm of paper at 1:50, the sheet in paper mm
    EXPECT_DOUBLE_EQ(imp.UltimaPosizione().X, 10);
    EXPECT_DOUBLE_EQ(imp.FattoreUscita(), 1.0 / 50);
    imp.Chiudi();
    std::vector<std::string> nomi;
    for (const auto& f : imp.FileScritti()) nomi.push_back(f.filename().string());
    EXPECT_EQ(nomi, (std::vector<std::string>{"Prova_01_Tel_01.dxf", "Prova_01_Tel_02.dxf", "Prova_01_Tel_03.dxf",
                                              "Prova_02_Pil_01.dxf"}));
    auto d = CaricaDxf(dir / "Prova_01_Tel_01.dxf");
    int linee = 0;
    for (const auto& e : d.entita)
        if (e.tipo == DxfTipo::Linea && e.layer == "TRAVI") ++linee;
    EXPECT_EQ(linee, 8);
    ASSERT_NE(d.TrovaLayer("TRAVI"), nullptr);
    EXPECT_EQ(d.TrovaLayer("TRAVI")->spessore, 35);
}

TEST(DxfImpaginato, RiduzioneSeNonEntraEPolilineeLunghe)
{
    auto dir = CartellaImpaginato();
    TImpaginato imp;
    imp.Apri((dir / "Grande").string(), 1, 1, 1, 2000, true, false, true);
    imp.DefinisciFoglio(420, 297, 10, 10, 10, 10);
    // 1000 x 600 mm at 1:1 is held by no sheet up to A1 (821 x 574 mm
    // printable): it goes on an A0 (1169 x 821 mm printable) at its scale,
    // not reduced onto the A3.
    imp.IngombroDisegno(1000, 600);
    EXPECT_DOUBLE_EQ(imp.UltimoFattore(), 1.0);
    EXPECT_DOUBLE_EQ(imp.LarghezzaFoglio(), 1189);
    EXPECT_DOUBLE_EQ(imp.AltezzaFoglio(), 841);
    imp.CerchioS(500, 300, 100, "X");
    // Beyond 251 points the polyline goes on in joined pieces (pieces of at
    // most 251 points, each from the last point of the one before: 252
    // points are two pieces, tests/drawings/riferimenti/tavole.py's rule).
    std::vector<TPointS> p(252);
    for (int i = 0; i < 252; ++i) p[static_cast<std::size_t>(i)] = {static_cast<float>(i), 0};
    EXPECT_NO_THROW(imp.PolyS(p, 252, 0, "Y", 0));
    EXPECT_THROW(imp.PolyS(p, 253, 0, "Y", 0), ERangeError); // more points than given
    EXPECT_NO_THROW(imp.PolyS(p, 251, 0, "X", 0));
    // Past the largest sheet it is reduced to fit an A0, when asked:
    // min(1169 / 2400, 821 / 1600) = 0.487083.
    imp.IngombroDisegno(2400, 1600);
    EXPECT_NEAR(imp.UltimoFattore(), 1169.0 / 2400.0, 1e-9);
    EXPECT_EQ(imp.NumeroFoglio(), 2);
    // The next drawing the A3 holds opens an A3 again.
    imp.IngombroDisegno(300, 200);
    EXPECT_DOUBLE_EQ(imp.LarghezzaFoglio(), 420);
    EXPECT_EQ(imp.NumeroFoglio(), 3);
    imp.Interrompi();
    EXPECT_TRUE(imp.Interrotto());
    imp.Chiudi();
    ASSERT_EQ(imp.FileScritti().size(), 3u);
    auto d = CaricaDxf(imp.FileScritti()[0]);
    std::vector<std::size_t> pezzi;
    for (const auto& e : d.entita)
        if (e.tipo == DxfTipo::Polilinea && e.layer == "Y") pezzi.push_back(e.punti.size());
    EXPECT_EQ(pezzi, (std::vector<std::size_t>{251, 2}));
    bool trovato = false;
    for (const auto& e : d.entita)
        if (e.tipo == DxfTipo::Cerchio) {
            trovato = true;
            EXPECT_NEAR(e.raggio, 100, 1e-4);
            EXPECT_NEAR(e.punti[0].X, 10 + 500, 1e-3);
        }
    EXPECT_TRUE(trovato);
    EXPECT_THROW(imp.DefinisciFoglio(10, 10, 10, 10, 10, 10), EMovra);
}

// One strip (the default): the drawings fill the sheet from the top in rows
// as high as they are, a new sheet only when the last is full; a drawing
// longer than the sheet is wide opens the same paper turned. A4 portrait,
// 10 mm margins (190 x 277 mm printable), 1:50: 9 x 2 m is 180 x 40 mm, six
// rows a sheet (6 x 40 = 240 <= 277 < 280), each 40 mm under the one above
// from 297 - 10 - 2.5 - 40 = 244.5, 2.5 mm clear of the frame's top line
// (the title of the first row stood on the line at 247); 12 x 2 m is 240 x
// 40 mm, held by the A4 turned (277 x 190 mm printable), at 210 - 10 - 2.5
// - 40 = 157.5.
TEST(DxfImpaginato, RigheDallAltoEFoglioGirato)
{
    auto dir = CartellaImpaginato();
    TImpaginato imp;
    imp.Apri((dir / "Travi_01_Tel").string(), 1, 50, 0, 2000, true);
    imp.DefinisciFoglio(210, 297, 10, 10, 10, 10);
    for (int k = 0; k < 7; ++k) {
        Disegno(imp, 9000, 2000);
        EXPECT_EQ(imp.NumeroFoglio(), k < 6 ? 1 : 2) << k;
        EXPECT_DOUBLE_EQ(imp.UltimaPosizione().X, 10) << k;
        EXPECT_DOUBLE_EQ(imp.UltimaPosizione().Y, 244.5 - 40 * (k % 6)) << k;
        EXPECT_DOUBLE_EQ(imp.UltimoFattore(), 1.0);
    }
    Disegno(imp, 12000, 2000);
    EXPECT_EQ(imp.NumeroFoglio(), 3);
    EXPECT_DOUBLE_EQ(imp.LarghezzaFoglio(), 297);
    EXPECT_DOUBLE_EQ(imp.AltezzaFoglio(), 210);
    EXPECT_DOUBLE_EQ(imp.UltimaPosizione().Y, 157.5);
    EXPECT_DOUBLE_EQ(imp.UltimoFattore(), 1.0);
    // The clear band never costs a sheet. 9 x 13.8 m is 180 x 276 mm: the
    // A4 holds it with 1 mm of the band (277 - 276), never a larger paper
    // for it: at 297 - 10 - 1 - 276 = 10. Under 9 x 2 m (40 mm) 9 x 11.8 m
    // (236 mm) needs 1.5 mm of the band (2.5 + 40 + 236 - 277): both move
    // up by as much, the first to 297 - 10 - 1 - 40 = 246, the second under
    // it at 10.
    Disegno(imp, 9000, 13800);
    EXPECT_EQ(imp.NumeroFoglio(), 4);
    EXPECT_DOUBLE_EQ(imp.LarghezzaFoglio(), 210);
    EXPECT_DOUBLE_EQ(imp.AltezzaFoglio(), 297);
    EXPECT_NEAR(imp.UltimaPosizione().Y, 10, 1e-9);
    imp.CambiaFoglio();
    Disegno(imp, 9000, 2000);
    EXPECT_EQ(imp.NumeroFoglio(), 5);
    EXPECT_DOUBLE_EQ(imp.UltimaPosizione().Y, 244.5);
    Disegno(imp, 9000, 11800);
    EXPECT_EQ(imp.NumeroFoglio(), 5);
    EXPECT_NEAR(imp.UltimaPosizione().Y, 10, 1e-9);
    imp.Chiudi();
    ASSERT_EQ(imp.FileScritti().size(), 5u);
    const auto d = CaricaDxf(imp.FileScritti()[2]);
    EXPECT_EQ(d.unita, 4);
    EXPECT_DOUBLE_EQ(d.limiteMax.X, 297);
    EXPECT_DOUBLE_EQ(d.limiteMax.Y, 210);
    // On the last sheet the first drawing's line moved up with it: from
    // (0, 0) of the drawing at (10, 246).
    const auto u = CaricaDxf(imp.FileScritti()[4]);
    std::vector<double> y0;
    for (const auto& e : u.entita)
        if (e.tipo == DxfTipo::Linea && e.layer == "TRAVI") y0.push_back(std::min(e.punti[0].Y, e.punti[1].Y));
    std::sort(y0.begin(), y0.end());
    ASSERT_EQ(y0.size(), 2u);
    EXPECT_NEAR(y0[0], 10, 1e-3);
    EXPECT_NEAR(y0[1], 246, 1e-3);
}

// No text on a sheet below 1.8 mm of paper (ISO 3098-1's smallest height):
// at 1:50 a text 50 mm high is 1 mm of paper, written 1.8; one 200 mm high
// is 4 mm and stays; a title of 100 mm (2 mm) on a layer asked 2.5 mm is
// written 2.5; a dimension's text of 2 cm in a drawing in cm (0.4 mm) is
// written 1.8 mm too.
TEST(DxfImpaginato, TestiMaiSottoIlMinimoLeggibile)
{
    auto dir = CartellaImpaginato();
    TImpaginato imp;
    imp.Apri((dir / "Testi").string(), 1, 50, 0, 2000, false);
    imp.DefinisciFoglio(420, 297, 10, 10, 10, 10);
    imp.ImpostaTestoMinimo("TITOLI", 2.5);
    imp.IngombroDisegno(5000, 2000);
    imp.Testo2S("piccolo", "LD", 0, 0, 50, 0, "T");
    imp.Testo2S("titolo", "LD", 0, 500, 100, 0, "TITOLI"); // 2 mm, a title: 2.5
    imp.Testo2S("grande", "LD", 0, 1000, 200, 0, "T");
    DxfDisegno d;
    DxfEntita q;
    q.tipo = DxfTipo::Quota;
    q.layer = "Q";
    q.punti = {{0, 10}, {50, 12}, {0, 0}, {100, 0}};
    q.testo = "100";
    q.altezza = 2;
    q.misura = 100;
    d.entita.push_back(q);
    ASSERT_TRUE(imp.CopiaDisegno(d, 10.0));
    imp.Chiudi();
    ASSERT_EQ(imp.FileScritti().size(), 1u);
    const auto f = CaricaDxf(imp.FileScritti()[0]);
    std::map<std::string, double> h;
    for (const auto& e : f.entita)
        if (e.tipo == DxfTipo::Testo || e.tipo == DxfTipo::Quota) h[e.testo] = e.altezza;
    EXPECT_NEAR(h["piccolo"], 1.8, 1e-4);
    EXPECT_NEAR(h["grande"], 4.0, 1e-4);
    EXPECT_NEAR(h["titolo"], 2.5, 1e-4);
    EXPECT_NEAR(h["100"], 1.8, 1e-4);
}

// The title box of a set: on each of its two sheets "Foglio n di 2", the
// scale of its drawing, the revision; the drawings filled from the bottom
// start above it and 2.5 mm clear of it (10 mm margin + 12 mm box + 2 mm +
// 2.5 mm = 26.5 mm).
TEST(DxfImpaginato, CartiglioSuOgniFoglio)
{
    auto dir = CartellaImpaginato();
    TImpaginato imp;
    imp.Apri((dir / "Serie").string(), 1, 50, 1, 2000, false);
    imp.DefinisciFoglio(420, 297, 10, 10, 10, 10);
    imp.ImpostaCartiglio({"Edificio di prova", "Telai", "31/12/2026", "0"});
    Disegno(imp, 5000, 2000);
    EXPECT_DOUBLE_EQ(imp.UltimaPosizione().Y, 26.5);
    imp.CambiaFoglio();
    imp.CambiaScala(25);
    Disegno(imp, 2500, 1000);
    imp.Chiudi();
    ASSERT_EQ(imp.FileScritti().size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const auto d = CaricaDxf(imp.FileScritti()[static_cast<std::size_t>(k)]);
        std::vector<std::string> testi;
        for (const auto& e : d.entita)
            if (e.tipo == DxfTipo::Testo && e.layer == TImpaginato::kLayerCartiglio) {
                testi.push_back(e.testo);
                EXPECT_GE(e.punti[0].X, 10);
                EXPECT_LE(e.punti[0].Y, 10 + TImpaginato::kAltezzaCartiglio);
            }
        std::sort(testi.begin(), testi.end());
        const std::vector<std::string> attesi{"Data 31/12/2026", "Edificio di prova",
                                              "Foglio " + std::to_string(k + 1) + " di 2", "Rev. 0",
                                              k == 0 ? "Scala 1:50" : "Scala 1:25", "Telai"};
        EXPECT_EQ(testi, attesi) << k;
    }
}

// Long names in the title box (a purlin lap's element names both profiles,
// a project its whole address) stay whole and at 2.5 mm: the element's
// cell first takes what the project leaves on the 180 mm box, then the box
// widens to the left up to the printable width (277 mm on A4 landscape);
// only past that are both cut, never inside a letter. A letter is taken
// 0.9 of 2.5 mm wide, a cell 2 mm more than its letters.
TEST(DxfImpaginato, CartiglioTieneINomiLunghi)
{
    struct Caso {
        std::string progetto, elemento;
        double larghezza;            // the box, paper mm
        std::string progettoLetto, elementoLetto;
    };
    const std::string progetto = "Edificio di prova"; // 17 letters: 40.25 mm
    const std::string lungo = "Arcareccio Z 160 bullonato su IPE 300"; // 37: 85.25 mm > 81
    const std::string indirizzo = "Ristrutturazione e adeguamento sismico della scuola media di Città Sant'Angelo"; // 78: 177.5
    const std::string accenti = "Unità di città: capriata già verificata più volte"; // 49: 112.25
    const std::vector<Caso> casi{
        {progetto, "Telai", 180, progetto, "Telai"},
        {progetto, lungo, 180, progetto, lungo},
        {indirizzo, lungo, 177.5 + 85.25, indirizzo, lungo},
        // 289.75 mm asked, 277 given, shared as asked: the project 169.69,
        // 74 letters; the element 107.31, 46 letters (three of them dots).
        {indirizzo, accenti, 277, "Ristrutturazione e adeguamento sismico della scuola media di Città Sant...",
         "Unità di città: capriata già verificata più..."},
    };
    auto dir = CartellaImpaginato();
    std::vector<std::filesystem::path> files;
    for (std::size_t k = 0; k < casi.size(); ++k) {
        const Caso& c = casi[k];
        TImpaginato imp;
        imp.Apri((dir / ("Titolo" + std::to_string(k))).string(), 1, 50, 1, 2000, false);
        imp.DefinisciFoglio(297, 210, 10, 10, 10, 10);
        imp.ImpostaCartiglio({c.progetto, c.elemento, "31/12/2026", "0"});
        Disegno(imp, 2000, 1000);
        imp.Chiudi();
        ASSERT_EQ(imp.FileScritti().size(), 1u);
        const auto d = CaricaDxf(imp.FileScritti()[0]);
        std::vector<std::string> alto;
        double xMin = 1e9, xMax = -1e9;
        for (const auto& e : d.entita) {
            if (e.layer != TImpaginato::kLayerCartiglio) continue;
            for (const auto& q : e.punti) {
                xMin = std::min(xMin, q.X);
                xMax = std::max(xMax, q.X);
            }
            if (e.tipo != DxfTipo::Testo) continue;
            EXPECT_NEAR(e.altezza, 2.5, 1e-6) << k << " " << e.testo;
            if (e.punti[0].Y > 16) alto.push_back(e.testo);
        }
        EXPECT_EQ(alto, (std::vector<std::string>{c.progettoLetto, c.elementoLetto})) << k;
        EXPECT_NEAR(xMax, 287, 1e-3) << k;
        EXPECT_NEAR(xMax - xMin, c.larghezza, 1e-3) << k;
        files.push_back(imp.FileScritti()[0]);
    }
    const auto esiti = controllo_dxf::ControllaTutti(files);
    if (esiti[0].saltato) GTEST_SKIP() << esiti[0].log;
    for (std::size_t k = 0; k < esiti.size(); ++k) EXPECT_TRUE(esiti[k].ok) << k << esiti[k].log;
}

// A title block is the sheet's own graphics at paper size: on a sheet of
// its own the title box states no scale ("Scala -", not the "Scala 1:1" of
// its placing), and a scale mark in it reads what the title box reads, the
// scales of the drawings beside it on its sheet (read back from the files).
TEST(DxfImpaginato, ScalaDelFoglioComeIlCartiglio)
{
    auto dir = CartellaImpaginato();
    TImpaginato imp;
    imp.Apri((dir / "Copertina").string(), 1, 50, 0, 2000, false);
    imp.DefinisciFoglio(420, 297, 10, 10, 10, 10);
    imp.ImpostaCartiglio({"Edificio di prova", "Telai", "31/12/2026", "0"});
    const auto testata = [&] {
        imp.CambiaScala(1, false);
        imp.IngombroDisegno(190, 100);
        imp.Testo2S(std::string("Scala ") + kSegnoScala, "LC", 10, 10, 3.5f, 0, "TESTATA");
    };
    testata(); // sheet 1: the block alone
    imp.CambiaFoglio();
    testata(); // sheet 2: the block, then drawings at 1:50 and 1:25
    imp.CambiaScala(50);
    Disegno(imp, 2000, 1000);
    imp.CambiaScala(25);
    Disegno(imp, 1000, 500);
    imp.Chiudi();
    ASSERT_EQ(imp.FileScritti().size(), 2u);
    for (const auto& [k, atteso] : {std::pair<std::size_t, const char*>{0, "Scala -"}, {1, "Scala 1:25, 1:50"}}) {
        const auto d = CaricaDxf(imp.FileScritti()[k]);
        std::vector<std::string> cartiglio, blocco;
        for (const auto& e : d.entita)
            if (e.tipo == DxfTipo::Testo && e.testo.rfind("Scala", 0) == 0)
                (e.layer == TImpaginato::kLayerCartiglio ? cartiglio : blocco).push_back(e.testo);
        EXPECT_EQ(cartiglio, std::vector<std::string>{atteso}) << k;
        EXPECT_EQ(blocco, std::vector<std::string>{atteso}) << k;
    }
}

// Cards laid out at paper size whose sections stand at a scale of their
// own (a column card: 1 mm of card a paper mm at the sheet's 1:50, its
// sections at 1:10 or 1:20 within it): the title box and the block state
// the sections' scales, not the 1:50 nothing on the sheet is drawn at; the
// same card placed on a sheet at 1:25 lands twice as large, its sections at
// 10 x 25 / 50 = 1:5; one laid out for 1:25 there states 1:10, and a
// drawing after a card states its own 1:25 (riferimenti/scala_schede.py).
TEST(DxfImpaginato, ScalaPropriaDelleSchede)
{
    auto dir = CartellaImpaginato();
    TImpaginato imp;
    imp.Apri((dir / "Schede").string(), 1, 50, 0, 2000, false);
    imp.DefinisciFoglio(420, 297, 10, 10, 10, 10);
    imp.ImpostaCartiglio({"Edificio di prova", "Tabella pilastri", "31/12/2026", "0"});
    // A card of 180 x 124 paper mm laid out for 1:`foglio`.
    const auto scheda = [&](int sezioni, int foglio) {
        imp.ScalaPropriaProssimoDisegno(sezioni, foglio);
        Disegno(imp, foglio * 180.0, foglio * 124.0);
    };
    imp.CambiaScala(1, false);
    imp.IngombroDisegno(190, 100);
    imp.Testo2S(std::string("Scala ") + kSegnoScala, "LC", 10, 10, 3.5f, 0, "TESTATA");
    imp.CambiaScala(50);
    scheda(10, 50);
    scheda(20, 50);
    imp.CambiaFoglio();
    imp.CambiaScala(25);
    scheda(10, 50); // laid out for 1:50, placed at 1:25
    imp.CambiaFoglio();
    scheda(10, 25);
    Disegno(imp, 2500, 1000); // no card: the sheet's 1:25
    imp.Chiudi();
    ASSERT_EQ(imp.FileScritti().size(), 3u);
    const std::pair<std::size_t, const char*> attesi[] = {{0, "Scala 1:10, 1:20"}, {1, "Scala 1:5"},
                                                          {2, "Scala 1:10, 1:25"}};
    for (const auto& [k, atteso] : attesi) {
        const auto d = CaricaDxf(imp.FileScritti()[k]);
        std::vector<std::string> cartiglio, blocco;
        for (const auto& e : d.entita)
            if (e.tipo == DxfTipo::Testo && e.testo.rfind("Scala", 0) == 0)
                (e.layer == TImpaginato::kLayerCartiglio ? cartiglio : blocco).push_back(e.testo);
        EXPECT_EQ(cartiglio, std::vector<std::string>{atteso}) << k;
        if (k == 0)
            EXPECT_EQ(blocco, std::vector<std::string>{atteso});
    }
}

// A drawing holding details larger than itself (a floor's section at twice
// its strip's scale): the title box states their scales beside the
// drawing's, from the scale the drawing lands at; said for that drawing
// only; a factor of nothing, or one past 1:1, states nothing
// (riferimenti/scala_dettagli.py).
TEST(DxfImpaginato, ScalaDeiDettagli)
{
    auto dir = CartellaImpaginato();
    TImpaginato imp;
    imp.Apri((dir / "Dettagli").string(), 1, 50, 0, 2000, false);
    imp.DefinisciFoglio(420, 297, 10, 10, 10, 10);
    imp.ImpostaCartiglio({"Edificio di prova", "Solai", "31/12/2026", "0"});
    const struct {
        int scala;
        std::vector<double> dettagli;
        const char* atteso;
    } casi[] = {{50, {2}, "Scala 1:25, 1:50"},
                {100, {2, 5}, "Scala 1:20, 1:50, 1:100"},
                {50, {0, std::nan(""), -2, 100}, "Scala 1:50"}};
    for (const auto& c : casi) {
        imp.CambiaScala(c.scala);
        imp.DettagliProssimoDisegno(c.dettagli);
        Disegno(imp, c.scala * 100.0, c.scala * 50.0);
        imp.CambiaFoglio();
    }
    // The details were said for one drawing: the next states its own alone.
    imp.CambiaScala(50);
    imp.DettagliProssimoDisegno({2});
    Disegno(imp, 5000, 2500);
    Disegno(imp, 5000, 2500);
    imp.CambiaFoglio();
    Disegno(imp, 5000, 2500);
    imp.Chiudi();
    ASSERT_EQ(imp.FileScritti().size(), 5u);
    const char* attesi[] = {casi[0].atteso, casi[1].atteso, casi[2].atteso, "Scala 1:25, 1:50", "Scala 1:50"};
    for (std::size_t k = 0; k < 5; ++k) {
        const auto d = CaricaDxf(imp.FileScritti()[k]);
        std::vector<std::string> cartiglio;
        for (const auto& e : d.entita)
            if (e.tipo == DxfTipo::Testo && e.layer == TImpaginato::kLayerCartiglio && e.testo.rfind("Scala", 0) == 0)
                cartiglio.push_back(e.testo);
        EXPECT_EQ(cartiglio, std::vector<std::string>{attesi[k]}) << k;
    }
}

// The DXF check reads every dimension's figure over its printed length as
// the scale it is printed at, and holds it to the scales the title box
// states: a 100 cm stretch of a detail twice the drawing's size (200 cm
// units reading 100) prints 40 mm long on a sheet at 1:50, which is 1:25;
// stated, the sheet passes; not stated, it fails on that rule alone
// (riferimenti/scala_dettagli.py).
TEST(DxfImpaginato, QuoteAllaScalaDichiarata)
{
    auto dir = CartellaImpaginato();
    TImpaginato imp;
    imp.Apri((dir / "Quote").string(), 1, 50, 0, 2000, false);
    imp.DefinisciFoglio(420, 297, 10, 10, 10, 10);
    imp.ImpostaCartiglio({"Edificio di prova", "Solai", "31/12/2026", "0"});
    imp.CambiaScala(50);
    for (const bool dichiarata : {true, false}) {
        DxfDisegno d;
        DxfEntita q;
        q.tipo = DxfTipo::Quota;
        q.layer = "QUOTE";
        q.tipoQuota = 0;
        q.punti = {{0, 20}, {100, 22}, {0, 0}, {200, 0}};
        q.testo = "100";
        q.altezza = 10;
        q.misura = 200;
        q.fattoreLunghezza = 0.5;
        d.entita.push_back(q);
        // An outline over it: the figure stands clear of the frame's top.
        DxfEntita l;
        l.layer = "CONTORNI";
        l.punti = {{0, 60}, {200, 60}};
        d.entita.push_back(l);
        if (dichiarata) imp.DettagliProssimoDisegno({2});
        ASSERT_TRUE(imp.CopiaDisegno(d, 10.0));
        imp.CambiaFoglio();
    }
    imp.Chiudi();
    ASSERT_EQ(imp.FileScritti().size(), 2u);
    const auto esiti = controllo_dxf::ControllaTutti(imp.FileScritti());
    if (esiti[0].saltato) GTEST_SKIP() << esiti[0].log;
    EXPECT_TRUE(esiti[0].ok) << esiti[0].log;
    EXPECT_FALSE(esiti[1].ok);
    EXPECT_NE(esiti[1].log.find("1 quote stampate a una scala che il foglio non dichiara ([50]): [['100', 40.0, 25.0]]"),
              std::string::npos)
        << esiti[1].log;
    EXPECT_EQ(esiti[1].log.find("regola del foglio: ", esiti[1].log.find("regola del foglio: ") + 1), std::string::npos)
        << esiti[1].log;
}
