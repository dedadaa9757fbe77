// The SI-ERC module window's rules without the window, on a small data
// file written by hand: the member pages and their bar layers
// (riferimenti/strati_membri_sierc.py), the page rules (marks, sub-types,
// grids), and the workbooks and text files read back by LibreOffice and by
// the test.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "modules/sierc/UModuloSierc.h"
#include "modules/sierc/USiercEsportazioni.h"
#include "modules/sierc/USiercMembri.h"
#include "modules/sierc/USiercPagine.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/vantor/Errori.h"
#include "support/esegui_comando.h"
#include "modules/sierc/fixture_sierc.h"

namespace fs = std::filesystem;
using namespace sierc;

using S = std::vector<std::string>;

namespace {

// Each call wipes the folder and makes it anew, so a test starts without files from an earlier
// run. Two tests must not share a name, and a second call with the same name removes what the
// first one wrote there.
fs::path CartellaPagine(const std::string& nome)
{
    fs::path p = fs::path(MOVRA_TEST_TMP) / "sierc_pagine" / nome;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Writes the unchanged fixture into its own folder and opens it. Opening leaves CaricamentoDati
// set, so a test that wants to change values has to clear it first, as ValoriInseritiETolti does.
TModuloSierc ModuloFixture(const std::string& nome)
{
    TModuloSierc m;
    m.Apri(ScriviFixture(CartellaPagine(nome), SezioniFixture()));
    return m;
}

// Looks a field up by its full label. A label the page lacks fails the test here but does not stop
// it: the empty string returned lets the remaining checks run, and a check that expects "" still
// can't pass on a missing field.
std::string Campo(const TPaginaMembroSierc& p, const std::string& etichetta)
{
    const TCampoPaginaSierc* c = p.Campo(etichetta);
    EXPECT_NE(c, nullptr) << etichetta;
    return c ? c->Valore : std::string();
}

} // namespace

TEST(SiercMembri, DividiStringaELista)
{
    // One leading separator opens the list and yields no item, while those after it do count.
    // "@4@5" gives 4 and 5, "@@5@" gives an empty item, 5 and another empty item, and an empty
    // text gives no items at all.
    EXPECT_EQ(DividiStringa("@4@5", '@'), (S{"4", "5"}));
    EXPECT_EQ(DividiStringa("@@5@", '@'), (S{"", "5", ""}));
    EXPECT_TRUE(DividiStringa("", '@').empty());
    EXPECT_EQ(NumeriListaBarre("@4.00@36.50"), (std::vector<double>{4.0, 36.5}));
    std::string cento;
    for (int i = 0; i < 101; ++i)
        cento += "@1";
    // Four ways for a list to be refused: no leading '@', an item that is not a number, an empty
    // item between two others, and too many items (101 here). Each one throws instead of returning
    // the part that could be read.
    for (const std::string& guasta : {std::string("4@5"), std::string("@4@x"), std::string("@4@@5"), cento}) {
        SCOPED_TRACE(guasta);
        EXPECT_THROW(NumeriListaBarre(guasta), vantor::EMovra);
    }
}

// The four groupings along one axis, 20 mm bars (riferimenti/strati_membri_sierc.py).
TEST(SiercMembri, StratiLungoUnAsse)
{
    // c holds the bar positions in cm, l1 and l2 the expected levels of the two inner layers, aree
    // the steel of the four layers in cm².
    struct Caso {
        std::vector<double> c;
        double l1, l2;
        std::array<double, 4> aree;
    };
    // One 20 mm bar is π·1² = 3.141593 cm². Bars at the two ends fill layers 1 and 4. A single
    // inner bar goes whole to layer 2 at its own position. Three inner bars (9.424778 cm²) are
    // shared equally, 4.712389 each, between levels at one and two thirds of the span: 4 + 32/3 =
    // 14.666667 and 4 + 64/3 = 25.333333. Positions 0 and 30 give no layers.
    const Caso casi[] = {
        {{4, 4, 36, 36}, 0, 0, {6.283185, 0, 0, 6.283185}},
        {{4, 20, 36}, 20.0, 0, {3.141593, 3.141593, 0, 3.141593}},
        {{4, 12, 20, 28, 36}, 14.666667, 25.333333, {3.141593, 4.712389, 4.712389, 3.141593}},
        {{0, 30}, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.c.size());
        // The diameters run parallel to the positions, one for each bar, in mm.
        const auto s = StratiArmatura(k.c, std::vector<double>(k.c.size(), 20));
        EXPECT_NEAR(s.Livello1, k.l1, 5e-7);
        EXPECT_NEAR(s.Livello2, k.l2, 5e-7);
        for (std::size_t g = 0; g < 4; ++g)
            EXPECT_NEAR(s.Aree[g], k.aree[g], 5e-7) << g;
    }
}

TEST(SiercMembri, StratiDelleTravi)
{
    // 30 × 50, bars at 4 and 46 (16 mm): the lower goes to the bottom layer
    // (4), the upper to the top (1), rectangle and T (hf 20: e 34, q1 11.5,
    // q3 26.5, J 40) alike.
    for (const double hf : {0.0, 20.0}) {
        // The bars come as x, y pairs in one flat list, so two diameters go with four coordinates.
        // Index 0 of the result is the top layer and index 3 the bottom one; a 16 mm bar is π·0.8²
        // = 2.010619 cm².
        const auto a = StratiTrave({4, 4, 4, 46}, {16, 16}, 30, 30, 50, hf);
        EXPECT_NEAR(a[3], 2.010619, 5e-7) << hf;
        EXPECT_NEAR(a[0], 2.010619, 5e-7) << hf;
        EXPECT_EQ(a[1] + a[2], 0.0) << hf;
    }
    // T, the bounds: the bar at q1 = 11.5 belongs to layer 3, those at
    // q3 = 26.5 and J = 40 to layer 2.
    const auto t = StratiTrave({0, 4, 0, 11.5, 0, 26.5, 0, 40, 0, 46}, {10, 10, 10, 10, 10}, 30, 30, 50, 20);
    // Each 10 mm bar is 0.785398 cm². From the top: the bar at 46 alone in layer 1, those at 40
    // and 26.5 together in layer 2 (1.570796), the one at 11.5 in layer 3, the one at 4 in layer
    // 4. Changing a bound from inclusive to exclusive would move a bar and show up here.
    const double attese[4] = {0.785398, 1.570796, 0.785398, 0.785398};
    for (std::size_t g = 0; g < 4; ++g)
        EXPECT_NEAR(t[g], attese[g], 5e-7) << g;
}

TEST(SiercMembri, PaginaTrave)
{
    const TModuloSierc m = ModuloFixture("trave");
    // Fatal on purpose: the page below is asked for beam 0, which has to exist.
    ASSERT_EQ(NumeroTraviSierc(m), 1u);
    const auto p = PaginaTrave(m, 0);
    EXPECT_EQ(p.Pagina, 12);
    EXPECT_EQ(p.Titolo, "Solaio tipo - Interna X");
    EXPECT_EQ(Campo(p, "Altezza ala (2° Sezione) [cm]:"), "20.00");
    EXPECT_EQ(Campo(p, "Luce campata esterna (1° Sezione) [m]:"), "5.00");
    EXPECT_EQ(Campo(p, "Carico lineare su campata interna (2° Sezione) [kN/m]:"), "18.00");
    // One row for each section, layers 1 to 4 from the top. An empty layer shows "0.00", not a
    // blank. Areas are rounded to two decimals: the 0.79 is a single 10 mm bar, π·0.5² = 0.785.
    const char* attese[2][4] = {{"3.08", "0.00", "1.13", "4.02"}, {"2.26", "0.79", "0.00", "6.28"}};
    for (int s = 0; s < 2; ++s)
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(Campo(p, "Area del " + std::to_string(g + 1) + "° strato della " + std::to_string(s + 1) +
                                   "° sezione [cm²]:"),
                      attese[s][g]);
    EXPECT_EQ(Campo(p, "Numero barre d'armatura (1° Sezione)"), "5");
    EXPECT_EQ(Campo(p, "Diametro minimo Barre [mm]"), "10");
    // The lap length is a field the engineer types on the page, which is why EsportaTraviXLS takes
    // it as an argument of its own.
    EXPECT_TRUE(p.Campo("Lunghezza di sovrapposizione delle armature longitudinali [m]")->Modificabile);
    EXPECT_EQ(Campo(p, "Passo staffe in zona critica (2° Sezione) [cm]:"), "10.00");
    EXPECT_EQ(Campo(p, "Rotazione del nodo della 2° sezione [rad]:"), "0.0009");
}

TEST(SiercMembri, PaginaPilastroRettangolareDopoDueCircolari)
{
    // The fixture has two circular columns before the rectangular one. The order matters because
    // the stirrup values of a column are found by adding up the block sizes of the columns ahead
    // of it.
    const TModuloSierc m = ModuloFixture("pilastri");
    ASSERT_EQ(NumeroPilastriSierc(m), 3u);
    // Its stirrups after the two circular columns' 4 + 4 values.
    EXPECT_EQ(PosizioneStaffePilastro(m, 2), 8u);
    const auto r = PaginaPilastro(m, 2);
    EXPECT_EQ(r.Pagina, 14);
    EXPECT_EQ(r.Titolo, "Pilastro esterno lungo x - Rettangolare");
    EXPECT_EQ(Campo(r, "Piano"), "2");
    EXPECT_EQ(Campo(r, "Tipologia pilastro nel piano corrente"), "Pilastro esterno in X");
    // The same bars are grouped once along each axis, so both rows add up to the same steel: four
    // 20 mm corner bars and four 16 mm ones, 20.61 cm². Along x, each end layer has two corner
    // bars (6.28) and each inner layer two 16 mm bars (4.02). Along y, one face has three 16 mm
    // bars beside its corners (6.28 + 6.03 = 12.32) and the other has one (6.28 + 2.01 = 8.29).
    const char* livelli[4] = {"4.00", "14.67", "25.33", "36.00"};
    const char* areeX[4] = {"6.28", "4.02", "4.02", "6.28"};
    const char* areeY[4] = {"12.32", "0.00", "0.00", "8.29"};
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k + 1);
        EXPECT_EQ(Campo(r, "posizione del " + n + "° strato di armatura // a x [cm]:"), livelli[k]);
        EXPECT_EQ(Campo(r, "Area del " + n + "° strato di armatura // a x [cm²]:"), areeX[k]);
        EXPECT_EQ(Campo(r, "Area del " + n + "° strato di armatura // a y [cm²]:"), areeY[k]);
    }
    EXPECT_EQ(Campo(r, "posizione del 1° strato di armatura // a y [cm]:"), "4.00");
    // With no bars between the two faces along y, the inner level stays at zero, matching the zero
    // areas of layers 2 and 3 above.
    EXPECT_EQ(Campo(r, "posizione del 2° strato di armatura // a y [cm]:"), "0.00");
    EXPECT_EQ(Campo(r, "Numero dei ferri:"), "8");
    EXPECT_EQ(Campo(r, "Diametro minimo barre [mm]:"), "16");
    EXPECT_EQ(Campo(r, "Diametro barre d'angolo [mm]:"), "20");
    EXPECT_EQ(Campo(r, "Bracci in Y :"), "3");
    EXPECT_EQ(Campo(r, "Passo staffe in zona critica [cm]:"), "10.00");
    EXPECT_EQ(Campo(r, "Passo staffe fuori dalla zona critica [cm]:"), "15.00");
    EXPECT_EQ(Campo(r, "Passo staffe nel nodo [cm]:"), "10.00");
    EXPECT_EQ(Campo(r, "Azione assiale [kN ]:"), "140.30");
    // A circular column: its diameters in cm as the file keeps them.
    const auto c = PaginaPilastro(m, 1);
    EXPECT_EQ(c.Pagina, 15);
    EXPECT_EQ(Campo(c, "Tipologia pilastro al piano 1"), "Pilastro d'angolo");
    EXPECT_EQ(Campo(c, "Diametro sezione [cm]:"), "50");
    EXPECT_EQ(Campo(c, "Diametro nucleo confinato [cm]:"), "42");
    EXPECT_EQ(Campo(c, "Numero dei ferri:"), "10");
    EXPECT_EQ(Campo(c, "Diametro barre [mm]:"), "14");
    EXPECT_EQ(Campo(c, "Passo staffe fuori dalla zona critica [cm]:"), "14.00");
    // A shape the page does not know opens none.
    auto sez = SezioniFixture();
    // Value 2 of the section is the shape of the first column; the other columns keep theirs.
    sez[SezCAPilastri][2] = "Ellittica";
    TModuloSierc altro;
    altro.Apri(ScriviFixture(CartellaPagine("pilastri-forma"), sez));
    // -1 tells the caller that there is no page to open; the unknown shape does not throw.
    EXPECT_EQ(PaginaPilastro(altro, 0).Pagina, -1);
    // The column of unknown shape counts for no stirrup values, so only the one circular column
    // still ahead adds its 4: the position is 0 + 4 = 4, where the unchanged file gives 4 + 4 = 8.
    EXPECT_EQ(PosizioneStaffePilastro(altro, 2), 4u);
}

TEST(SiercMembri, PaginaParete)
{
    const TModuloSierc m = ModuloFixture("parete");
    const auto p = PaginaParete(m, 0);
    EXPECT_EQ(p.Pagina, 17);
    EXPECT_EQ(p.Titolo, "Parete 3-7 imp. 1");
    EXPECT_EQ(Campo(p, "Numero di Piano"), "1");
    EXPECT_EQ(Campo(p, "Tipologia parete"), "debolmente armata");
    EXPECT_EQ(Campo(p, "Numero barre d'armatura verticale al metro:"), "8");   // 7.60
    EXPECT_EQ(Campo(p, "Numero barre d'armatura orizzontale al metro:"), "5"); // 5.40
    EXPECT_EQ(Campo(p, "Numero barre verticali:"), "6"); // a count, "6.00" in an older file
    EXPECT_EQ(Campo(p, "Azione assiale [kN]:"), "950.00");
    EXPECT_EQ(Campo(p, "Taglio di calcolo [kN]:"), "120.00");
    // The page has two fields more than the wall's block has values, so a value added to the block
    // must get its field here too.
    EXPECT_EQ(p.Campi.size(), 2u + BloccoCADatiPareti);
    // The kind's code to its item; a code no item has shows none, never
    // "fortemente armata" for a wall the file does not say is one.
    const struct {
        // The code is read as a number, so "1" and "1.00" choose the same item.
        const char* codice;
        const char* testo;
    } tipi[] = {{"0", "debolmente armata"}, {"1", "fortemente armata"}, {"1.00", "fortemente armata"}, {"2", ""},
                {"-1", ""}};
    // Each code is tried twice, once on the function alone and once through a file and the page.
    // The folder is rewritten at each turn, so the module opened from it lives no longer than the
    // turn.
    for (const auto& k : tipi) {
        EXPECT_EQ(TipologiaPareteSierc(k.codice), k.testo) << k.codice;
        auto sez = SezioniFixture();
        sez[SezCADatiPareti][3] = k.codice;
        TModuloSierc altro;
        altro.Apri(ScriviFixture(CartellaPagine("parete-tipo"), sez));
        EXPECT_EQ(Campo(PaginaParete(altro, 0), "Tipologia parete"), k.testo) << k.codice;
    }
    // A code that is no number at all throws, unlike a number outside the list, which gives an
    // empty text.
    EXPECT_THROW(TipologiaPareteSierc("armata"), vantor::EMovra);
}

TEST(SiercPagine, CategoriePagineESottotipologie)
{
    // Up to 11 a category and its page have the same number. Page 12 then belongs to a member of
    // category 11, so category 12 starts at page 13; its two member pages, 14 and 15, push
    // category 13 to page 16.
    EXPECT_EQ(PaginaDellaCategoria(10), 10);
    EXPECT_EQ(PaginaDellaCategoria(11), 11);
    EXPECT_EQ(PaginaDellaCategoria(12), 13);
    EXPECT_EQ(PaginaDellaCategoria(13), 16);
    EXPECT_EQ(PaginaDellaCategoria(14), -1);
    // Every page back to its category, the member pages to their list's.
    const int categoriaDi[NumPagineSierc] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12, 12, 12, 13, 13};
    for (int p = 0; p < NumPagineSierc; ++p) {
        EXPECT_EQ(CategoriaDellaPagina(p), categoriaDi[p]) << p;
        // Pages 12, 14, 15 and 17 show one member and are reached from a list. Their category
        // leads to that list and not back to them, so the round trip is checked on the others.
        if (p != 12 && p != 14 && p != 15 && p != 17)
            EXPECT_EQ(PaginaDellaCategoria(CategoriaDellaPagina(p)), p) << p;
    }
    EXPECT_EQ(CategoriaDellaPagina(18), -1);
    // Paging through the pages the building has: without concrete walls
    // the walls' list and page are passed over.
    std::array<bool, NumCategorieSierc> tutte{};
    tutte.fill(true);
    std::array<bool, NumCategorieSierc> senzaPareti = tutte;
    // Switching off category 13 takes out both of its pages, 16 and 17.
    senzaPareti[13] = false;
    // Steps are one page back or forward, and -1 means there is nowhere to go. Without walls, page
    // 15 becomes the last one, and going back from 16 still finds 15 although 16 itself is
    // switched off. A step of 2 is refused, not carried out as two steps.
    const struct {
        int pagina, passo;
        bool pareti;
        int attesa;
    } passi[] = {{0, -1, true, -1},  {0, 1, true, 1},    {11, 1, true, 12},  {15, 1, true, 16},
                 {17, 1, true, -1},  {17, -1, true, 16}, {15, 1, false, -1}, {14, 1, false, 15},
                 {16, -1, false, 15}, {5, 2, true, -1}};
    for (const auto& k : passi)
        EXPECT_EQ(PaginaVicinaSierc(k.pagina, k.passo, k.pareti ? tutte : senzaPareti), k.attesa)
            << k.pagina << " " << k.passo << " " << k.pareti;
    const std::map<int, std::size_t> numero = {{0, 2}, {1, 0}, {2, 3}, {3, 3}, {4, 5}, {5, 6}, {6, 3}, {7, 0},
                                               {8, 11}, {9, 0}, {10, 2}, {11, 0}, {12, 0}, {13, 10}, {14, 0}};
    // A system without sub-types gets the wide spacer, 685, and one that has a list the narrow
    // one, 220. Adding sub-types to a system therefore changes its layout as well.
    for (const auto& [k, n] : numero) {
        EXPECT_EQ(ElencoSottotipologie(k).size(), n) << SistemiCostruttiviSierc[static_cast<std::size_t>(k)];
        EXPECT_EQ(LarghezzaSpaziatoreSistema(k), n == 0 ? 685 : 220) << k;
    }
    // Two entries of this list have the same text, so the text alone can't say which was chosen;
    // the position can.
    EXPECT_EQ(ElencoSottotipologie(13)[8], ElencoSottotipologie(13)[9]);
    EXPECT_EQ(ElencoSottotipologie(13)[0],
              "pannelli di parete chiodati con diaframmi incollati, collegati mediante chiodi e bulloni");
}

TEST(SiercPagine, GriglieCompleteONo)
{
    // One cell at zero is enough to leave the whole stratigraphy incomplete.
    EXPECT_FALSE(StratigrafiaCompleta({"250", "0"}));
    EXPECT_FALSE(StratigrafiaCompleta({"0.0"}));
    EXPECT_FALSE(StratigrafiaCompleta({"0.00"}));
    EXPECT_TRUE(StratigrafiaCompleta({"250", "180"}));
    EXPECT_FALSE(NeveCompilata("0"));
    EXPECT_FALSE(NeveCompilata("0.00"));
    EXPECT_TRUE(NeveCompilata("1.20"));
    // A speed or a snow load of zero however written, negative or blank
    // is still to give; a positive one, however written, is given.
    struct Caso {
        const char* Cella;
        bool Data;
    };
    // The cell is judged by its numeric value, not its spelling: spaces around it, a plus sign and
    // a decimal comma are all accepted, so "0,0" is zero and "1,20" is a positive number.
    for (const Caso& c : std::vector<Caso>{{"0.000", false}, {"-0", false}, {"00", false}, {" 0 ", false},
                                           {"0,0", false}, {"", false}, {"  ", false}, {"-120", false},
                                           {"180", true}, {"180.5", true}, {" 95 ", true}, {"0.01", true},
                                           {"+250", true}, {"1,20", true}}) {
        // The companion cell "250" is complete by itself, so the outcome depends on the cell under
        // test.
        EXPECT_EQ(StratigrafiaCompleta({"250", c.Cella}), c.Data) << "'" << c.Cella << "'";
        EXPECT_EQ(NeveCompilata(c.Cella), c.Data) << "'" << c.Cella << "'";
    }
    // Turns a cell of the grid into its place in the flat list of the section; the module is read
    // with this same index further down.
    EXPECT_EQ(ValoreCellaStratigrafia(2, 3), 17);
    // What the engineer types on "Geometria": refused (true) or standing.
    struct CasoGeometria {
        const char* Controllo;
        const char* Valore;
        bool Esistente, Rifiutato;
    };
    // Edit48 and Edit49 may be zero but not negative. A zero in Edit58 is refused when Esistente
    // is true and stands when it is false, while a negative is refused either way. Edit59 also has
    // to be a whole number, so 2.5 and 0.5 are refused. Edit50 is under none of these rules, and
    // its -3 stands.
    for (const CasoGeometria& c : std::vector<CasoGeometria>{
             {"Edit48", "0", true, false},     {"Edit48", "3.5", true, false},  {"Edit48", "-0.5", true, true},
             {"Edit49", "-2", false, true},    {"Edit58", "7.20", true, false}, {"Edit58", "0", true, true},
             {"Edit58", "0", false, false},    {"Edit58", "-1", false, true},   {"Edit59", "2", true, false},
             {"Edit59", "2.5", true, true},    {"Edit59", "0", true, true},     {"Edit59", "0.5", false, true},
             {"Edit60", "11", true, false},    {"Edit60", "0.00", true, true},  {"Edit61", "-9.5", true, true},
             {"Edit61", "largo", true, true},  {"Edit50", "-3", true, false}}) {
        // The function returns the reason for the refusal, so an empty text means that the value
        // stands.
        EXPECT_EQ(!ValoreGeometriaRifiutato(c.Controllo, c.Valore, c.Esistente).empty(), c.Rifiutato)
            << c.Controllo << " " << c.Valore << " " << c.Esistente;
    }
    EXPECT_EQ(ValoreCellaCarichi(2, 12), 28);
    const TModuloSierc m = ModuloFixture("griglie");
    // Ties the index functions to real data: this cell holds a speed still to give, and the next
    // one the same 1.20 that TabellaCarichi returns at row 1, column 12. The grid's row is one
    // higher than the table's.
    EXPECT_EQ(m.Valore(SezCondStratTop, static_cast<std::size_t>(ValoreCellaStratigrafia(2, 3))), "0");
    EXPECT_EQ(m.Valore(SezCarEComb, static_cast<std::size_t>(ValoreCellaCarichi(2, 12))), "1.20");
}

// The site's measures typed on pages 2 and 3: refused (a reason) or
// standing (none). The ground level of the Italian territory runs from a
// few metres below the sea (the reclaimed lowlands of the Po delta,
// about -3.4 m) to Mont Blanc (4 810 m); the water table lies at or below
// the ground; each stratum's base below the one above it.
TEST(SiercPagine, MisureDelSitoRifiutateONo)
{
    struct Caso {
        const char* Valore;
        bool Rifiutato;
    };
    // Both ends of the range are allowed: -10 and 4810 stand, -10.01 and 4810.5 do not. A decimal
    // comma is read, and an empty text is refused as not being a number.
    for (const Caso& c : std::vector<Caso>{{"0", false},      {"120", false},  {"-3.44", false}, {"-10", false},
                                           {"4810", false},   {"1928,5", false}, {"-10.01", true}, {"4810.5", true},
                                           {"25000", true},   {"-500", true},   {"alto", true},   {"", true}})
        EXPECT_EQ(!QuotaPianoCampagnaRifiutata(c.Valore).empty(), c.Rifiutato) << "'" << c.Valore << "'";
    EXPECT_EQ(QuotaPianoCampagnaRifiutata("25000"), "La quota del piano campagna deve essere compresa tra -10 e 4810 m s.l.m.");
    // A depth of zero, water at ground level, is allowed. A blank cell is refused and not taken as
    // zero.
    for (const Caso& c : std::vector<Caso>{{"0", false}, {"4.50", false}, {"0,8", false}, {"120", false},
                                           {"-0.5", true}, {"-4", true},  {"falda", true}, {" ", true}})
        EXPECT_EQ(!ProfonditaFaldaRifiutata(c.Valore).empty(), c.Rifiutato) << "'" << c.Valore << "'";
    // Zero is refused here, also when written "-0.0": the acceleration has to be strictly
    // positive.
    for (const Caso& c : std::vector<Caso>{{"2.4525", false}, {"0.01", false}, {"0", true}, {"-0.0", true},
                                           {"-1.5", true},    {"ag", true}})
        EXPECT_EQ(!AccelerazioneInterventoRifiutata(c.Valore).empty(), c.Rifiutato) << "'" << c.Valore << "'";
    // The page-4 lists typed by number: an item of the list or refused.
    struct CasoVoce {
        int Valore;
        const char* Testo;
        bool Rifiutato;
    };
    // Items are numbered from 0, so a list of 14 ends at 13. List 9 accepts up to 11 and list 10
    // up to 5. The text must be a whole number: " 4 " passes with its spaces, "3.0" does not.
    // Value 12 is no such list, so even "-3" stands.
    for (const CasoVoce& c : std::vector<CasoVoce>{{9, "0", false},  {9, "11", false}, {9, "12", true},  {10, "5", false},
                                                   {10, "6", true},  {11, "13", false}, {11, "14", true}, {11, "-1", true},
                                                   {11, "2.5", true}, {11, "uso", true}, {10, "3.0", true}, {10, " 4 ", false}, {4, "7", false},
                                                   {12, "-3", false}})
        EXPECT_EQ(!VoceTipologiaRifiutata(c.Valore, c.Testo).empty(), c.Rifiutato) << c.Valore << " " << c.Testo;
    EXPECT_EQ(VoceTipologiaRifiutata(11, "14"), "Voce inesistente: l'elenco ha 14 voci, numerate da 0 a 13");
    EXPECT_EQ(ProfonditaFaldaRifiutata("-4"),
              "La profondità della falda si misura dal piano campagna verso il basso: non può essere negativa");
    // Three strata with bases at 3, 12 and 20 m (the third one's base not
    // yet given in the last cases).
    const S basi = {"3.00", "12.00", "20.00"};
    // Basi are the bases already in the grid, Riga the stratum counted from 0 (the messages count
    // from 1), Valore the text being typed.
    struct CasoStrato {
        S Basi;
        std::size_t Riga;
        int Colonna;
        const char* Valore;
        const char* Motivo; // empty: stands
    };
    // A base has to lie strictly between its neighbours: stratum 2 accepts more than 3.00 and less
    // than 20.00, and 3 itself is refused. The first stratum is bounded above by the ground, the
    // last has no lower bound. A neighbour at "0" is passed over and the next given one counts, so
    // with bases 3.00, 0, 20.00 the third stratum is still held to 3.00.
    for (const CasoStrato& c : std::vector<CasoStrato>{
             {basi, 0, 2, "2.50", ""},
             {basi, 0, 2, "11.99", ""},
             {basi, 0, 2, "12", "La base dello strato 1 deve essere meno profonda di quella dello strato sotto (12.00 m)"},
             {basi, 1, 2, "3.01", ""},
             {basi, 1, 2, "19", ""},
             {basi, 1, 2, "3", "La base dello strato 2 deve essere più profonda di quella dello strato sopra (3.00 m)"},
             {basi, 1, 2, "2", "La base dello strato 2 deve essere più profonda di quella dello strato sopra (3.00 m)"},
             {basi, 1, 2, "25", "La base dello strato 2 deve essere meno profonda di quella dello strato sotto (20.00 m)"},
             {basi, 2, 2, "40", ""},
             {basi, 2, 2, "11", "La base dello strato 3 deve essere più profonda di quella dello strato sopra (12.00 m)"},
             {basi, 0, 2, "0", "La base dello strato 1 deve essere sotto il piano campagna (profondità maggiore di zero)"},
             {basi, 0, 2, "-1", "La base dello strato 1 deve essere sotto il piano campagna (profondità maggiore di zero)"},
             // A stratum added below, its base not yet given: it bounds nothing.
             {{"3.00", "12.00", "0"}, 1, 2, "30", ""},
             {{"3.00", "12.00", "0"}, 2, 2, "12.5", ""},
             {{"3.00", "0", "20.00"}, 2, 2, "2", "La base dello strato 3 deve essere più profonda di quella dello strato sopra (3.00 m)"},
             {basi, 1, 2, "dodici", "Valore non numerico"},
             // Speed, blows, cohesion: never negative; the texts any text.
             {basi, 0, 3, "-120", "Vs, numero di colpi SPT e coesione non drenata non possono essere negativi"},
             {basi, 0, 3, "0", ""},
             {basi, 0, 4, "-1", "Vs, numero di colpi SPT e coesione non drenata non possono essere negativi"},
             {basi, 0, 5, "45.5", ""},
             {basi, 0, 0, "-3", ""},
             {basi, 0, 1, "argilla", ""}}) {
        // The whole message is compared, not just whether there is one, since it names the stratum
        // and the bound that was broken.
        EXPECT_EQ(CellaStratigrafiaRifiutata(c.Basi, c.Riga, c.Colonna, c.Valore), c.Motivo)
            << c.Riga << "," << c.Colonna << " " << c.Valore;
    }
    // The strata in order down the column, or the page waits.
    struct CasoOrdine {
        S Basi;
        bool InOrdine;
    };
    // Stricter than the check on a single cell: there a base not yet given is passed over, here a
    // "0" or a blank anywhere holds the page. Equal bases are not in order, while an empty list
    // is.
    for (const CasoOrdine& c : std::vector<CasoOrdine>{{basi, true},
                                                      {{"3.00"}, true},
                                                      {{}, true},
                                                      {{"3.00", "3.00"}, false},
                                                      {{"12.00", "3.00"}, false},
                                                      {{"3.00", "12.00", "0"}, false},
                                                      {{"0", "12.00"}, false},
                                                      {{"3.00", ""}, false},
                                                      {{"3,5", "12"}, true}})
        EXPECT_EQ(StratiInOrdine(c.Basi), c.InOrdine) << ::testing::PrintToString(c.Basi);
}

TEST(SiercPagine, ValoriInseritiETolti)
{
    TModuloSierc m = ModuloFixture("inseriti");
    // A copy, kept to prove that the refused calls change nothing and that inserting and then
    // removing restores the section exactly.
    const S prima = m.Sezione(SezCondStratTop);
    // While the pages load, and beyond the section: refused, nothing changed.
    EXPECT_FALSE(m.InserisciValori(SezCondStratTop, 20, {"x"}));
    // From here on the refusals come from the position or the section, no longer from the loading
    // flag.
    m.CaricamentoDati = false;
    // The section's size is itself a valid position, meaning append; one more is past the end.
    EXPECT_FALSE(m.InserisciValori(SezCondStratTop, prima.size() + 1, {"x"}));
    // Starting two values from the end, a request for three runs over by one. It is refused whole,
    // and the two that exist are not removed.
    EXPECT_FALSE(m.TogliValori(SezCondStratTop, prima.size() - 2, 3));
    EXPECT_FALSE(m.InserisciValori(NumSezioniSierc, 0, {"x"}));
    EXPECT_EQ(m.Sezione(SezCondStratTop), prima);
    // A refused call must not mark the data as changed either.
    EXPECT_FALSE(m.DatiModificati);
    // Six values are one stratum of the grid, so strata are added and removed in blocks of six.
    ASSERT_TRUE(m.InserisciValori(SezCondStratTop, prima.size(), {"C", "", "0", "0", "0", "0"}));
    EXPECT_EQ(m.Sezione(SezCondStratTop).size(), prima.size() + 6);
    EXPECT_TRUE(m.DatiModificati);
    ASSERT_TRUE(m.TogliValori(SezCondStratTop, prima.size(), 6));
    EXPECT_EQ(m.Sezione(SezCondStratTop), prima);
}

// The tables of the pages and the text files from the fixture's values.
TEST(SiercEsportazioni, TabelleETesti)
{
    const TModuloSierc m = ModuloFixture("testi");
    const auto carichi = TabellaCarichi(m);
    ASSERT_EQ(carichi.size(), 2u); // 3 storeys, 1 basement
    EXPECT_EQ(carichi[1][0], "2");
    EXPECT_EQ(carichi[1][12], "1.20");
    const auto piani = TabellaPiani(m);
    ASSERT_EQ(piani.size(), 2u);
    EXPECT_EQ(piani[1][4], "82.34");
    EXPECT_EQ(TabellaPareteGeometria(m), (TGrigliaSierc{{"3.50", "6.00"}}));
    // In the order SLO, SLD, SLV, SLC: this fixture does not use the first.
    EXPECT_EQ(StatiLimiteUsati(m), (std::array<bool, 4>{false, true, true, true}));
    const auto sp = TabellaSpostamenti(m);
    ASSERT_EQ(sp.size(), 2u);
    // The storey, then two displacements for each limit state in use: three states give six
    // values. Nothing marks the unused SLO here, so the export needs the flags to put the values
    // in the right columns.
    EXPECT_EQ(sp[1], (S{"2", "0.0020", "0.0021", "0.0022", "0.0023", "0.0024", "0.0025"}));
    EXPECT_EQ(TestoSpettro(m, 2), (S{"0.000\t0.250", "0.150\t0.620", "0.300\t0.620"}));
    EXPECT_THROW(TestoSpettro(m, 4), vantor::EMovra);
    EXPECT_EQ(TestoModi(m), (S{"0.41\t78.20\t0.10\t1.20", "0.40\t0.20\t77.90\t0.30"}));
    // cm and daN to m and kN; the repeated displacement left out.
    EXPECT_EQ(TestoCurvaPushover({{0, 0}, {0, 1500}, {1.25, 32000}, {2.5, 41000}}),
              (S{"0.0000000000\t0.000000", "0.0125000000\t320.000000", "0.0250000000\t410.000000"}));
}

TEST(SiercEsportazioni, ColonneDegliSpostamentiPerStatiLimite)
{
    struct Caso {
        std::array<bool, 4> stati; // SLO, SLD, SLV, SLC
        std::vector<int> colonne;
    };
    // Column 0 is the storey, then come two columns for each state: SLO 1 and 2, SLD 3 and 4, SLV
    // 5 and 6, SLC 7 and 8. A state not in use leaves a gap and the later ones do not move up. The
    // two combinations without SLD give no columns at all, not even the storey's.
    const Caso casi[] = {
        {{true, true, true, false}, {0, 1, 2, 3, 4, 5, 6}},
        {{false, true, true, false}, {0, 3, 4, 5, 6}},
        {{false, true, true, true}, {0, 3, 4, 5, 6, 7, 8}},
        {{true, true, true, true}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {{true, false, true, false}, {}},
        {{false, false, false, false}, {}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ColonneSpostamentiXLS(c.stati), c.colonne)
            << c.stati[0] << c.stati[1] << c.stati[2] << c.stati[3];
}

// The capacity curves of the pushover analyses stored beside a result
// file: one line per point in m and kN, a repeated displacement left out.
TEST(SiercEsportazioni, CurvaPushoverDaiRisultati)
{
    const fs::path base = CartellaPagine("pushover") / "calcolo";
    // With nothing stored beside the base path the list is empty; that is not an error.
    EXPECT_TRUE(AnalisiPushoverSierc(base).empty());
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(base);
    corlin::TFeCalcolo_Nl_Dati a;
    // A push in the negative direction. The second point repeats displacement 0 and is dropped,
    // the first one stays. Points that go down are kept, because a point is dropped for being
    // equal and not for failing to grow. The third becomes -1.25 / 100 = -0.0125 m and -32000 /
    // 100 = -320 kN.
    a.CurvaCapacita = {{0, 0}, {0, 1500}, {-1.25, -32000}, {-2.5, -41000}};
    a.SalvaSuFile(base, corlin::DirAnalisiNL(1, true, -1, 1));
    const auto elenco = AnalisiPushoverSierc(base);
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_NE(elenco[0].find("X"), std::string::npos) << elenco[0];
    EXPECT_EQ(TestoPushoverSierc(base, 1),
              (S{"0.0000000000\t0.000000", "-0.0125000000\t-320.000000", "-0.0250000000\t-410.000000"}));
    // One analysis is stored, so asking for number 2 throws and does not return an empty curve.
    EXPECT_THROW(TestoPushoverSierc(base, 2), vantor::EMovra);
}

namespace {

// A workbook as LibreOffice reads it: its first sheet as CSV rows.
std::vector<S> LettoDaLibreOffice(const fs::path& file)
{
    const fs::path dir = file.parent_path();
    // HOME and the user profile are put inside the test folder, so the run neither touches nor
    // waits for a LibreOffice the user has open. The time limit ends a run that hangs. In the
    // filter options 44 is the comma, 34 the quotation mark and 76 UTF-8. The quotes around the
    // paths are needed because some workbook names contain spaces.
    const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                            "' timeout 180 soffice -env:UserInstallation=file://" + (dir / "profilo").string() +
                            " --headless --convert-to csv:\"Text - txt - csv (StarCalc)\":44,34,76 --outdir '" +
                            (dir / "csv").string() + "' '" + file.string() + "' > lo.log 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(dir / "csv" / (file.stem().string() + ".csv"));
    EXPECT_TRUE(in) << file;
    std::vector<S> righe;
    std::string l;
    while (std::getline(in, l)) {
        S celle;
        std::string c;
        bool virgolette = false;
        for (const char ch : l) {
            // A quotation mark flips the state and is not copied, so a comma inside a quoted cell
            // stays part of its text. Rows are split at line ends first, which is why cells must
            // not contain line breaks.
            if (ch == '"')
                virgolette = !virgolette;
            else if (ch == ',' && !virgolette) {
                celle.push_back(c);
                c.clear();
            } else
                c += ch;
        }
        // The last cell has no comma after it and is added here, even when empty. Blank cells at
        // the end of a row therefore still count towards its width.
        celle.push_back(c);
        righe.push_back(celle);
    }
    return righe;
}

double Num(const std::vector<S>& f, std::size_t r, std::size_t c)
{
    // A missing or blank cell gives NaN, which equals nothing and is near nothing. A check for 0
    // thus passes on a zero that was really written, never on a blank.
    if (r >= f.size() || c >= f[r].size() || f[r][c].empty())
        return std::nan("");
    return std::strtod(f[r][c].c_str(), nullptr);
}

} // namespace

TEST(SiercEsportazioni, FogliLettiDaLibreOffice)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice non installato";
    const fs::path dir = CartellaPagine("fogli");
    TModuloSierc m;
    // The rectangular column's joint spacing left for the engineer: a
    // blank cell, the export goes on.
    auto sez = SezioniFixture();
    // Makes sure that value 13 is the spacing meant before it is blanked; if the fixture's layout
    // moved, the test would stop here and not blank some other value.
    ASSERT_EQ(sez[SezArmTrasvPilastri][13], "10.00");
    sez[SezArmTrasvPilastri][13] = "";
    m.Apri(ScriviFixture(dir, sez));
    EXPECT_EQ(Campo(PaginaPilastro(m, 2), "Passo staffe nel nodo [cm]:"), "");
    EsportaTraviXLS(dir / "CATravi.xlsx", m, "0.9");
    EsportaPilastriRettangolariXLS(dir / "CAPilastri Rettangolari.xlsx", m, "");
    EsportaPilastriCircolariXLS(dir / "CAPilastri Circolari.xlsx", m, "1.2");
    EsportaParetiXLS(dir / "CAPareti.xlsx", m);
    EsportaSpostamentiXLS(dir / "Spostamenti.xlsx", TabellaSpostamenti(m), StatiLimiteUsati(m));
    EsportaTabellaXLS(dir / "Carichi.xlsx", IntestazioniCarichiXLS, TabellaCarichi(m));

    // The heading row turned by 45°, the values as number cells.
    const std::string stili = EseguiComando("unzip -p '" + (dir / "CATravi.xlsx").string() + "' xl/styles.xml");
    EXPECT_NE(stili.find("textRotation=\"45\""), std::string::npos) << stili;
    const std::string foglio = EseguiComando("unzip -p '" + (dir / "CATravi.xlsx").string() + "' xl/worksheets/sheet1.xml");
    // N is the 14th letter, so N2 is column 13 counted from 0 in the first row of data: the same
    // cell that is read as 20 through LibreOffice below.
    EXPECT_NE(foglio.find("<c r=\"N2\""), std::string::npos);
    EXPECT_NE(foglio.find("<v>20</v>"), std::string::npos); // the flange, a number
    EXPECT_NE(foglio.find("<sheetData>"), std::string::npos);

    const auto travi = LettoDaLibreOffice(dir / "CATravi.xlsx");
    ASSERT_EQ(travi.size(), 2u);
    ASSERT_EQ(travi[0].size(), IntestazioniTraviXLS.size());
    EXPECT_EQ(travi[0][2], IntestazioniTraviXLS[2]);
    EXPECT_EQ(travi[1][0], "Solaio tipo");
    EXPECT_EQ(travi[1][1], "Interna X");
    EXPECT_EQ(Num(travi, 1, 13), 20.0); // flange of the 2nd section
    // The areas the beam page shows, in columns 18 to 25: four layers of the first section, then
    // four of the second. The tolerance is half of the last decimal, so both rounded and full
    // values pass.
    const double aree[8] = {3.08, 0.00, 1.13, 4.02, 2.26, 0.79, 0.00, 6.28};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(Num(travi, 1, 18 + static_cast<std::size_t>(k)), aree[k], 0.005) << k;
    EXPECT_EQ(Num(travi, 1, 26), 5);
    EXPECT_EQ(Num(travi, 1, 28), 10);
    EXPECT_EQ(Num(travi, 1, 29), 0.9); // the lap length typed on the beam page
    // Stirrups as 1, 4, 2, 5, 3, 6 of the block, results as 1, 3, 2, 4.
    const double staffe[6] = {8, 8, 2, 2, 7.5, 10};
    // The block keeps three values for the first section and then three for the second, while the
    // sheet sets the two sections side by side. Value 6 is thus the last of the six, the 10 that
    // the page shows as the second section's critical spacing.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Num(travi, 1, 30 + static_cast<std::size_t>(k)), staffe[k]) << k;
    // Result columns start at 36, so column 37 holds value 3 and column 38 value 2.
    EXPECT_EQ(Num(travi, 1, 37), 38.1);
    EXPECT_EQ(Num(travi, 1, 38), 0.0012);

    const auto rett = LettoDaLibreOffice(dir / "CAPilastri Rettangolari.xlsx");
    ASSERT_EQ(rett.size(), 2u); // the one rectangular column
    EXPECT_EQ(Num(rett, 1, 0), 2);
    // The sheet writes the kind in small letters, whereas the page shows "Pilastro esterno in X".
    EXPECT_EQ(rett[1][2], "pilastro esterno in x");
    EXPECT_EQ(Num(rett, 1, 7), 14.67);
    EXPECT_EQ(Num(rett, 1, 14), 6.28);
    EXPECT_EQ(Num(rett, 1, 18), 12.32);
    EXPECT_EQ(Num(rett, 1, 22), 8);
    // An empty lap length is written as 0, while the blank joint spacing stays a blank cell. Num
    // tells the two apart, since a blank would give NaN.
    EXPECT_EQ(Num(rett, 1, 25), 0); // the lap length left empty
    EXPECT_EQ(Num(rett, 1, 29), 10); // critical zone spacing, value 5
    ASSERT_EQ(rett[1].size(), IntestazioniPilastriRettangolariXLS.size());
    EXPECT_EQ(rett[0][31], "Passo staffe nel nodo (cm):");
    EXPECT_TRUE(rett[1][31].empty()) << rett[1][31];
    EXPECT_EQ(Num(rett, 1, 36), 140.3);

    const auto circ = LettoDaLibreOffice(dir / "CAPilastri Circolari.xlsx");
    // The heading and the two circular columns: each export picks the columns of its own shape out
    // of the three in the file.
    ASSERT_EQ(circ.size(), 3u);
    EXPECT_EQ(circ[2][1], "pilastro d'angolo");
    EXPECT_EQ(Num(circ, 2, 3), 50);
    EXPECT_EQ(Num(circ, 2, 6), 10);
    EXPECT_EQ(Num(circ, 2, 8), 1.2);
    EXPECT_EQ(Num(circ, 2, 11), 14); // out of the critical zone, value 4

    const auto pareti = LettoDaLibreOffice(dir / "CAPareti.xlsx");
    ASSERT_EQ(pareti.size(), 2u);
    EXPECT_EQ(pareti[1][0], "Parete 3-7 imp. 1");
    EXPECT_EQ(pareti[1][5], "debolmente armata");
    // The bars per metre are rounded as on the page: 7.60 becomes 8 and 5.40 becomes 5.
    EXPECT_EQ(Num(pareti, 1, 12), 8);
    EXPECT_EQ(Num(pareti, 1, 15), 5);
    EXPECT_EQ(pareti[0][20], "Numero barre verticali:");
    EXPECT_EQ(pareti[1][20], "6"); // a whole number, "6.00" in the file
    EXPECT_EQ(Num(pareti, 1, 38), 120);

    // SLO not used: columns 1 and 2 stay empty, the rest from column 3.
    const auto sp = LettoDaLibreOffice(dir / "Spostamenti.xlsx");
    ASSERT_EQ(sp.size(), 3u);
    // The heading takes row 0, so storey 2 is in row 2 here but in row 1 of TabellaSpostamenti.
    EXPECT_EQ(Num(sp, 2, 0), 2);
    EXPECT_TRUE(sp[2][1].empty() && sp[2][2].empty());
    EXPECT_EQ(Num(sp, 2, 3), 0.002);
    EXPECT_EQ(Num(sp, 2, 8), 0.0025);

    const auto car = LettoDaLibreOffice(dir / "Carichi.xlsx");
    ASSERT_EQ(car.size(), 3u);
    EXPECT_EQ(car[0][12], "Qk2 neve (kN/m²)");
    EXPECT_EQ(Num(car, 2, 12), 1.2);
    EXPECT_EQ(Num(car, 1, 2), 180.5);

    // A cell that is not a number stops the export: no file.
    TGrigliaSierc guasta = TabellaCarichi(m);
    // One wrong cell in the first row of data is enough to refuse the whole table.
    guasta[0][3] = "otto";
    EXPECT_THROW(EsportaTabellaXLS(dir / "Guasto.xlsx", IntestazioniCarichiXLS, guasta), vantor::EMovra);
    // The failed export must not leave a partly written workbook behind.
    EXPECT_FALSE(fs::exists(dir / "Guasto.xlsx"));
    // Reached when no fatal check has ended the test earlier; otherwise the workbooks, the CSV
    // files and lo.log stay in the folder until the next run clears it.
    fs::remove_all(dir);
}
