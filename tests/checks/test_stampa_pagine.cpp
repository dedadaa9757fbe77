// Page composition of the printing windows (order kept, a sheet closed at
// the first drawing that does not fit, a drawing larger than a sheet stops
// the layout), their options file, and the frames of the example building
// as the frame-scheme window lays them out.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "checks/results/UStampaPagine.h"
#include "checks/results/UStampaSchemiTelai.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

TImpaginaDisegni FoglioProva(int w, int h, int marg, int spazio)
{
    TImpaginaDisegni f;
    f.SettaFoglio(w, h, marg, marg, marg, marg, spazio);
    return f;
}

} // namespace

TEST(StampaPagine, LayoutKeepsOrderAndClosesSheets)
{
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> dimensioni;
        std::vector<std::vector<int>> attesi; // drawings per sheet
        bool completo;
    };
    // Sheet 210 x 297 with margins 10 and gap 4: usable 190 x 277.
    const Caso casi[] = {
        // The second does not fit beside the first nor below it: sheet 2
        // holds the second and the third.
        {"seconda su un altro foglio", {{100, 200}, {150, 200}, {150, 60}}, {{0}, {1, 2}}, true},
        // Two side by side (90 + 4 + 90 <= 190), the third on a new row.
        {"affiancati", {{90, 100}, {90, 100}, {90, 100}}, {{0, 1, 2}}, true},
        // The gap counts: 94 + 4 + 94 = 192 > 190.
        {"lo spazio conta", {{94, 100}, {94, 100}}, {{0, 1}}, true},
        // A first drawing larger than an empty sheet: nothing placed.
        {"troppo grande", {{200, 100}, {50, 50}}, {}, false},
        // A larger drawing later stops the layout there, earlier sheets kept.
        {"grande dopo", {{50, 50}, {50, 300}, {50, 50}}, {{0}}, false},
        {"nessun disegno", {}, {}, true},
    };
    for (const auto& c : casi) {
        const auto r = ImpaginaSequenza(FoglioProva(210, 297, 10, 4), c.dimensioni);
        EXPECT_EQ(r.Completo, c.completo) << c.nome;
        ASSERT_EQ(r.Fogli.size(), c.attesi.size()) << c.nome;
        for (std::size_t f = 0; f < c.attesi.size(); ++f) {
            std::vector<int> indici;
            for (const auto& [i, rett] : r.Fogli[f])
                indici.push_back(i);
            EXPECT_EQ(indici, c.attesi[f]) << c.nome << " foglio " << f + 1;
        }
    }
    // Positions: first at the margins, the next beside it after the gap, a new row below the tallest.
    const auto r = ImpaginaSequenza(FoglioProva(210, 297, 10, 4), {{90, 100}, {90, 120}, {90, 50}});
    ASSERT_EQ(r.Fogli.size(), 1u);
    EXPECT_EQ(r.Fogli[0][0].second, (TRettangoloPagina{10, 10, 90, 100}));
    EXPECT_EQ(r.Fogli[0][1].second, (TRettangoloPagina{104, 10, 90, 120}));
    EXPECT_EQ(r.Fogli[0][2].second, (TRettangoloPagina{10, 134, 90, 50}));
    // Millimetres to printer pixels, rounded: 4 mm at 600 dpi = 94.49 -> 94.
    EXPECT_EQ(MillimetriInPixel(4, 600), 94);
    EXPECT_EQ(MillimetriInPixel(25.4, 300), 300);
}

// Six drawings of 100 x 80 mm at 300 dpi, margins 10 mm, gap 5 mm: on A4
// upright one per row and three rows (two sheets of 3 + 3), on A4 lying two
// per row and two rows (4 + 2), on A3 upright all six on one sheet of
// eight places (hand count in riferimenti/stampa_pagine.py).
TEST(StampaPagine, SeiDisegniSuFogliA4EA3)
{
    const int dpi = 300;
    const auto px = [&](double mm) { return MillimetriInPixel(mm, dpi); };
    const std::vector<std::pair<int, int>> disegni(6, {px(100), px(80)});
    struct Caso {
        const char* nome;
        double w, h;
        std::vector<std::size_t> perFoglio;
    };
    const Caso casi[] = {
        {"A4 verticale", 210, 297, {3, 3}},
        {"A4 orizzontale", 297, 210, {4, 2}},
        {"A3 verticale", 297, 420, {6}},
    };
    for (const auto& c : casi) {
        TImpaginaDisegni f;
        f.SettaFoglio(px(c.w), px(c.h), px(10), px(10), px(10), px(10), px(5));
        const auto r = ImpaginaSequenza(f, disegni);
        EXPECT_TRUE(r.Completo) << c.nome;
        ASSERT_EQ(r.Fogli.size(), c.perFoglio.size()) << c.nome;
        int k = 0;
        for (std::size_t i = 0; i < r.Fogli.size(); ++i) {
            EXPECT_EQ(r.Fogli[i].size(), c.perFoglio[i]) << c.nome << " foglio " << i + 1;
            // In order, each inside the sheet's margins.
            for (const auto& [d, q] : r.Fogli[i]) {
                EXPECT_EQ(d, k++) << c.nome;
                EXPECT_GE(q.X, px(10));
                EXPECT_GE(q.Y, px(10));
                EXPECT_LE(q.X + q.W, px(c.w) - px(10)) << c.nome;
                EXPECT_LE(q.Y + q.H, px(c.h) - px(10)) << c.nome;
            }
        }
    }
    // 100 mm at 300 dpi: 1181.1 -> 1181 pixels; 5 mm: 59.06 -> 59.
    EXPECT_EQ(px(100), 1181);
    EXPECT_EQ(px(5), 59);
}

TEST(StampaPagine, OptionsFileRoundTripAndDamage)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "stampa_pagine";
    fs::create_directories(dir);
    TImpostazioniStampa predefinite;
    predefinite.Imposta("MargL", "0");
    predefinite.Imposta("SpazioFraDisegni", "4");
    predefinite.Imposta("Telaio_1", "true");
    predefinite.Imposta("Pagina", "A4");
    for (bool utf16 : {false, true}) {
        const fs::path f = dir / (utf16 ? "telai.dat" : "diagrammi.dat");
        TImpostazioniStampa scritte = predefinite;
        scritte.Imposta("MargL", "12");
        scritte.Imposta("Telaio_1", "false");
        scritte.Imposta("Pagina", "Lettera è più");
        scritte.Imposta("Voce_tolta", "x"); // an option that no longer exists
        ScriviImpostazioniStampa(f, scritte, utf16);

        TImpostazioniStampa lette = predefinite;
        ASSERT_TRUE(LeggiImpostazioniStampa(f, lette, utf16));
        EXPECT_EQ(lette.ValoreIntero("MargL", -1), 12);
        EXPECT_FALSE(lette.ValoreBool("Telaio_1", true));
        EXPECT_EQ(lette.Valore("Pagina"), "Lettera è più");
        EXPECT_EQ(lette.Valore("Voce_tolta", "assente"), "assente");
        EXPECT_EQ(lette.Voci.size(), predefinite.Voci.size());

        // Cut in the middle of a pair: every option keeps its default.
        const auto n = fs::file_size(f);
        fs::resize_file(f, n - 3);
        TImpostazioniStampa tagliate = predefinite;
        EXPECT_FALSE(LeggiImpostazioniStampa(f, tagliate, utf16));
        EXPECT_EQ(tagliate.Voci, predefinite.Voci);
    }
    TImpostazioniStampa assenti = predefinite;
    EXPECT_FALSE(LeggiImpostazioniStampa(dir / "non_esiste.dat", assenti, false));
    EXPECT_EQ(assenti.Voci, predefinite.Voci);
    EXPECT_EQ(predefinite.ValoreIntero("Pagina", 7), 7); // not a number
}

TEST(StampaSchemiTelai, ExampleFramesMembersAndActions)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    ASSERT_EQ(m.Telai.numElems(), 6);
    // Frame 1 on fixed lines 1-2-3: per storey 0..3 two beams, per storey
    // 1..3 three columns.
    const auto aste = AsteTelaio(m, 1);
    EXPECT_EQ(aste.size(), 4u * 2 + 3u * 3);
    const auto s = SchemaTelaio(m, 1, nullptr);
    EXPECT_EQ(s.Aste.size(), aste.size());
    EXPECT_EQ(s.Nodi.size(), 12u); // three fixed lines, four levels
    ASSERT_EQ(s.AscisseFili.size(), 3u);
    const auto f2 = m.FiliFissi.getFilo(2), f3 = m.FiliFissi.getFilo(3);
    EXPECT_NEAR(s.AscisseFili[1], f2.X - m.FiliFissi.getFilo(1).X, 1e-3);
    EXPECT_NEAR(s.SMax, f3.X - m.FiliFissi.getFilo(1).X, 1e-3);
    EXPECT_NEAR(s.ZMax - s.ZMin, m.DatiGenModello.getQuotaPiano(3) - m.DatiGenModello.getQuotaPiano(0), 1e-3);
    EXPECT_EQ(s.Titolo, "Telaio 1");
    // Nine nodes per storey, one per fixed line: node of fixed line f at storey p is 9p + f.
    for (const auto& n : s.Nodi)
        EXPECT_EQ(n.Numero, 9 * n.Piano + n.Filo) << n.Filo << " " << n.Piano;
    int pilastri = 0;
    for (const auto& a : s.Aste)
        pilastri += a.Pilastro;
    EXPECT_EQ(pilastri, 9);
    EXPECT_TRUE(AsteTelaio(m, 7).empty());
    EXPECT_TRUE(SchemaTelaio(m, 0, nullptr).Vuoto());

    // Actions offered: permanent, non-structural permanent, variable and
    // the user action "Neve"; no seismic nor torsion action.
    const auto az = AzioniSchemiTelai(m);
    std::vector<std::string> nomi;
    for (const auto& a : az)
        nomi.push_back(a.Descrizione);
    EXPECT_EQ(nomi, (std::vector<std::string>{"Carichi permanenti", "Permanenti non strutturali", "Carichi variabili",
                                              "Neve"}));
    EXPECT_EQ(az.back().NumAzioneUt, 1);
    const auto conCarichi = SchemaTelaio(m, 1, &az[1]);
    EXPECT_EQ(conCarichi.Titolo, "Telaio 1 - Permanenti non strutturali");
    // The infill walls of the perimeter beams of storeys 1 and 2: 800 daN/m downward.
    int caricate = 0;
    for (const auto& a : conCarichi.Aste)
        if (a.CaricoIni != 0) {
            EXPECT_FALSE(a.Pilastro);
            EXPECT_FLOAT_EQ(a.CaricoIni, -800.0f);
            EXPECT_FLOAT_EQ(a.CaricoFin, -800.0f);
            ++caricate;
        }
    EXPECT_EQ(caricate, 4);
    // The same action with no direction of the distributed loads chosen,
    // or along global X where these loads have no component: none drawn.
    for (int dir : {DCS_Nessuno, DCS_GlobaleX})
        for (const auto& a : SchemaTelaio(m, 1, &az[1], dir).Aste)
            EXPECT_EQ(a.CaricoIni, 0.0) << dir;
    // Each direction of "Carico ripartito" reads its own component.
    nubrel::TCarDist qi, qf;
    qi = {1, 4, 2, 5, 3, 6, 7};
    qf = {10, 40, 20, 50, 30, 60, 70};
    for (int dir = 0; dir <= 7; ++dir) {
        const double attesi[8] = {0, 1, 2, 3, 4, 5, 6, 0};
        const auto [a, b] = CaricoDistribuitoAsta(qi, qf, dir);
        EXPECT_EQ(a, attesi[dir]) << dir;
        EXPECT_EQ(b, 10 * attesi[dir]) << dir;
    }

    // A concentrated force of the user action on the node of fixed line 2 at
    // storey 3, seen in the frame's plane; other actions show none.
    auto nodo = m.GestioneNodi.getNodo(3, 2);
    nodo.Forze[1][1] = 300;   // along X, the frame's axis
    nodo.Forze[1][2] = 999;   // across the frame: not drawn
    nodo.Forze[1][3] = -1500; // downward
    m.GestioneNodi.Sostituisci(3, 2, nodo, 0, false);
    const auto neve = SchemaTelaio(m, 1, &az[3]);
    int conForza = 0;
    for (const auto& n : neve.Nodi)
        if (n.ForzaVerticale != 0 || n.ForzaOrizzontale != 0) {
            EXPECT_EQ(n.Filo, 2);
            EXPECT_EQ(n.Piano, 3);
            EXPECT_DOUBLE_EQ(n.ForzaVerticale, -1500);
            EXPECT_NEAR(n.ForzaOrizzontale, 300, 1e-9);
            ++conForza;
        }
    EXPECT_EQ(conForza, 1);
    for (const auto& n : SchemaTelaio(m, 1, &az[1]).Nodi)
        EXPECT_EQ(n.ForzaVerticale, 0);
}

TEST(StampaSchemiTelai, WallsOfAFrame)
{
    // The walls example holds no frames: one along the perimeter wall of
    // line 7-8-9 (two bays, two storeys, a wall in each bay and storey).
    nubrel::TInputMovra m;
    nubrel::CreaEdificioPareti(m);
    m.AggiungiTelaio({7, 8, 9});
    const int t = m.Telai.numElems();
    const auto pareti = PareteTelaio(m, t);
    EXPECT_EQ(pareti.size(), 4u);
    const auto s = SchemaTelaio(m, t, nullptr);
    ASSERT_FALSE(s.Vuoto());
    ASSERT_EQ(s.Pareti.size(), 4u);
    const double l78 = std::hypot(m.FiliFissi.getFilo(8).X - m.FiliFissi.getFilo(7).X,
                                  m.FiliFissi.getFilo(8).Y - m.FiliFissi.getFilo(7).Y);
    for (const auto& p : s.Pareti) {
        EXPECT_GT(p.ZAlto, p.ZBasso);
        EXPECT_TRUE(std::abs(p.S1) < 1e-3 || std::abs(p.S1 - l78) < 1e-3) << p.S1;
    }
    EXPECT_NEAR(s.ZMax - s.ZMin, m.DatiGenModello.getQuotaPiano(2) - m.DatiGenModello.getQuotaPiano(0), 1e-3);
}
