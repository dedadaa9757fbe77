// The state of the 3D view embedded by the check and calculation windows:
// the outcome arrays sized from the result files' record counts (files of
// fixed records by their length), the look-up of an outcome (a balcony
// numbered negatively reads its floor strip, numbers outside the array and
// kinds without elements give no outcome), the outcome colours, the pick
// identifier ranges and the highlighting lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "checks/view/UFrameVis3D.h"

namespace fs = std::filesystem;
using namespace checks;
using checkdata::TEsitoVerifica;

namespace {

void ScriviByte(const fs::path& p, std::size_t n)
{
    std::ofstream f(p, std::ios::binary);
    const std::string s(n, '\0');
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
}

} // namespace

// Floors 16,985 bytes a record, plinths 934,362, balconies 686, rafts
// 4,671, vaults 33, infill panels 1,687: the count is the length over the
// record size (a cut record is not counted); no file, an array of length 1.
TEST(FrameVis3D, EsitiDimensionatiDaiFileDeiRisultati)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "frame_vis3d";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    ScriviByte(base + ".SolaiTC", 2 * 16985);
    ScriviByte(base + ".Plinti", 1 * 934362);
    ScriviByte(base + ".Balconi", 3 * 686 + 100);
    ScriviByte(base + ".Platee", 4 * 4671);
    ScriviByte(base + ".volte", 5 * 33);
    ScriviByte(base + ".Tamponamenti", 6 * 1687);
    TStatoVis3D s;
    s.fColoreDefault = 0;
    s.AzzeraRisultatiVerifiche(base);
    EXPECT_EQ(s.fColoreDefault, RgbVisVer(128, 128, 128));
    EXPECT_EQ(s.fColoreEleNonUsato, RgbVisVer(50, 50, 50));
    const std::pair<TTipoElemVisRisultati, std::size_t> attesi[] = {
        {TEVR_Solai, 3},    {TEVR_Plinti, 2}, {TEVR_Balconi, 4},      {TEVR_Platee, 5},   {TEVR_Volte, 6},
        {TEVR_Tamponamenti, 7}, {TEVR_Pilastri, 1}, {TEVR_Travi, 1}, {TEVR_Pareti, 1},  {TEVR_NodiStru, 1},
        {TEVR_Nessuno2, 1}, {TEVR_Nessuno9, 1}, {TEVR_Archi, 1}};
    for (const auto& [t, n] : attesi) {
        EXPECT_EQ(s.RisVer[t].size(), n) << int(t);
        for (const auto e : s.RisVer[t])
            EXPECT_EQ(e, checkdata::EV_None);
    }
    fs::remove_all(dir);
}

TEST(FrameVis3D, EsitoEColoreDiUnElemento)
{
    TStatoVis3D s;
    s.DimensionaRisVer(TEVR_Pilastri, 4);
    s.DimensionaRisVer(TEVR_Solai, 4);
    s.AssegnaRisultatoVerifica(TEVR_Pilastri, 1, true);
    s.AssegnaRisultatoVerifica(TEVR_Pilastri, 2, false);
    s.AssegnaRisultatoVerifica(TEVR_Pilastri, 3, checkdata::EV_OKNOGRAF);
    s.AssegnaRisultatoVerifica(TEVR_Solai, 3, false);
    // An empty array takes nothing; a number beyond the array is refused.
    s.AssegnaRisultatoVerifica(TEVR_Pareti, 1, true);
    EXPECT_TRUE(s.RisVer[TEVR_Pareti].empty());
    EXPECT_THROW(s.AssegnaRisultatoVerifica(TEVR_Pilastri, 4, true), std::exception);
    const struct {
        TTipoElemVisRisultati t;
        int32_t n;
        TEsitoVerifica e;
    } casi[] = {
        {TEVR_Pilastri, 1, checkdata::EV_OK},  {TEVR_Pilastri, 2, checkdata::EV_KO},
        {TEVR_Pilastri, 3, checkdata::EV_OKNOGRAF}, {TEVR_Pilastri, 0, checkdata::EV_None},
        {TEVR_Pilastri, -1, checkdata::EV_None}, {TEVR_Pilastri, 4, checkdata::EV_None},
        {TEVR_Balconi, -3, checkdata::EV_KO},   {TEVR_Balconi, 0, checkdata::EV_None},
        {TEVR_Nessuno2, 1, checkdata::EV_None}, {TEVR_Nessuno9, 1, checkdata::EV_None},
        {TEVR_Archi, 1, checkdata::EV_None},
    };
    for (const auto& c : casi)
        EXPECT_EQ(s.EsitoVerificaElemento(c.t, c.n), c.e) << int(c.t) << " " << c.n;
    // Colours ($00BBGGRR): none grey, passed green, passed apart yellow,
    // failed red, anything else the highlight colour.
    s.fColoreEvidenziato = 0x123456;
    EXPECT_EQ(s.ColoreEsitoVerifica(checkdata::EV_None), 0x808080);
    EXPECT_EQ(s.ColoreEsitoVerifica(checkdata::EV_OK), 0x008000);
    EXPECT_EQ(s.ColoreEsitoVerifica(checkdata::EV_OKNOGRAF), 0x00FFFF);
    EXPECT_EQ(s.ColoreEsitoVerifica(checkdata::EV_KO), 0x0000FF);
    EXPECT_EQ(s.ColoreEsitoVerifica(static_cast<TEsitoVerifica>(7)), 0x123456);
    // Without outcome colouring every element is grey, with it its outcome's.
    EXPECT_EQ(s.ColoreElemento(TVisVerSelElem::SelElem_Pilastri, 1), 0x808080);
    s.VisColVer = true;
    EXPECT_EQ(s.ColoreElemento(TVisVerSelElem::SelElem_Pilastri, 1), 0x008000);
    EXPECT_EQ(s.ColoreElemento(TVisVerSelElem::SelElem_Pilastri, 2), 0x0000FF);
    EXPECT_EQ(s.ColoreElemento(TVisVerSelElem::SelElem_Pilastri, 9), 0x808080);
    // The host's outcomes replace the arrays.
    s.FOnEventEsitoVerifica = [](TTipoElemVisRisultati, int32_t) { return checkdata::EV_KO; };
    EXPECT_EQ(s.EsitoVerificaElemento(TEVR_Archi, 1), checkdata::EV_KO);
    s.FOnEventEsitoVerifica = nullptr;
    s.CancellaRisultatiVerifiche();
    for (const auto& a : s.RisVer)
        EXPECT_TRUE(a.empty());
}

// The identifier ranges, the first that holds winning.
TEST(FrameVis3D, SelezioneDaIdentificativo)
{
    const struct {
        int32_t id;
        TTipoElemVisRisultati t;
        int32_t n;
    } casi[] = {
        {0, TEVR_Travi, 0},           {100000, TEVR_Travi, 100000}, {100001, TEVR_Pilastri, 1},
        {200000, TEVR_Pilastri, 100000}, {250000, TEVR_Pareti, 50000}, {300000, TEVR_Platee, 0},
        {400000, TEVR_Platee, 100000}, {400001, TEVR_Balconi, 1},   {500003, TEVR_Solai, 3},
        {600007, TEVR_Plinti, 7},     {700002, TEVR_NodiStru, 2},   {800000, TEVR_NodiStru, 100000},
        {800001, TEVR_Tamponamenti, 1}, {900000, TEVR_Tamponamenti, 100000}, {900004, TEVR_Volte, 4},
        {-5, TEVR_Travi, 0},
    };
    for (const auto& c : casi) {
        TTipoElemVisRisultati t;
        int32_t n = -1;
        DecodificaSelezioneVis3D(c.id, t, n);
        EXPECT_EQ(t, c.t) << c.id;
        EXPECT_EQ(n, c.n) << c.id;
    }
}

// A storey with its lists, or a frame; the arches' list is the host's own.
TEST(FrameVis3D, SelezioneDiPianoETelaio)
{
    TStatoVis3D s;
    s.Lista(TEVR_Archi) = {4};
    s.Selez_Elementi(2, {{TEVR_Pilastri, 5}, {TEVR_Pareti, 1}, {TEVR_Nessuno2, 9}, {TEVR_Pilastri, 6}});
    EXPECT_EQ(s.NumTel, -1);
    EXPECT_EQ(s.NumPiano, 2);
    EXPECT_EQ(s.Lista(TEVR_Pilastri), (TDefElemSelezLoc{5, 6}));
    EXPECT_EQ(s.Lista(TEVR_Pareti), (TDefElemSelezLoc{1}));
    EXPECT_TRUE(s.Lista(TEVR_Nessuno2).empty());
    EXPECT_EQ(s.Lista(TEVR_Archi), (TDefElemSelezLoc{4}));
    s.Selez_Telaio(3);
    EXPECT_EQ(s.NumTel, 3);
    EXPECT_EQ(s.NumPiano, -1);
    EXPECT_TRUE(s.Lista(TEVR_Pilastri).empty());
    EXPECT_TRUE(s.Lista(TEVR_Pareti).empty());
}

// Which number of an element a highlighting list holds: with a storey
// chosen its number within the storey (a load's for balconies and infill
// panels, the node's for plinths), with a frame chosen the global number of
// members and walls and the check index of infill panels; the members of
// frame NumTel (a beam with both ends on its lines, a column on one of
// them) in no list; in storey mode every element of the storey, in white.
TEST(FrameVis3D, NumerazioneDelleListeEdEvidenziazioneDelTelaio)
{
    using F = TVisVerSelElem;
    // Element: family, check index, storey, local, global, lines.
    const TElementoScenaVisVer pil{F::SelElem_Pilastri, 11, 2, 3, 40, 7, 7};
    const TElementoScenaVisVer tra{F::SelElem_Travi, 12, 2, 5, 41, 7, 8};
    const TElementoScenaVisVer traFuori{F::SelElem_Travi, 13, 2, 6, 42, 7, 9};
    const TElementoScenaVisVer par{F::SelElem_Pareti, 14, 1, 2, 30, 3, 4};
    const TElementoScenaVisVer tam{F::SelElem_Tamponamenti, 15, 1, 9, 0, 3, 4};
    const TElementoScenaVisVer pla{F::SelElem_Platee, 16, 0, 1, 0, 0, 0};
    const TElementoScenaVisVer bal{F::SelElem_Balconi, 17, 2, 4, 0, 7, 8};
    const TElementoScenaVisVer plinto{F::SelElem_Plinti, 18, 0, 7, 0, 7, 7};
    const std::vector<int32_t> telaio{7, 8};
    struct TCaso {
        const char* Nome;
        int Piano;                  // -1: a frame chosen
        int Tel;                    // NumTel
        TTipoElemVisRisultati Tipo; // list filled
        int32_t Voce;               // its one entry
        const TElementoScenaVisVer* E;
        bool Atteso;
    };
    const TCaso casi[] = {
        {"pilastro, locale nel suo piano", 2, -1, TEVR_Pilastri, 3, &pil, true},
        {"pilastro, globale nel suo piano", 2, -1, TEVR_Pilastri, 40, &pil, false},
        {"pilastro, locale in un altro piano", 1, -1, TEVR_Pilastri, 3, &pil, false},
        {"pilastro, globale senza piano", -1, 0, TEVR_Pilastri, 40, &pil, true},
        {"pilastro, locale senza piano", -1, 0, TEVR_Pilastri, 3, &pil, false},
        {"trave, locale", 2, -1, TEVR_Travi, 5, &tra, true},
        {"trave, globale senza piano", -1, 0, TEVR_Travi, 41, &tra, true},
        {"parete, locale", 1, -1, TEVR_Pareti, 2, &par, true},
        {"parete, globale senza piano", -1, 0, TEVR_Pareti, 30, &par, true},
        {"parete, indice di verifica senza piano", -1, 0, TEVR_Pareti, 14, &par, false},
        {"tamponamento, carico nel suo piano", 1, -1, TEVR_Tamponamenti, 9, &tam, true},
        {"tamponamento, indice senza piano", -1, 0, TEVR_Tamponamenti, 15, &tam, true},
        {"tamponamento, carico senza piano", -1, 0, TEVR_Tamponamenti, 9, &tam, false},
        {"platea, locale", 0, -1, TEVR_Platee, 1, &pla, true},
        {"platea, senza piano", -1, 0, TEVR_Platee, 1, &pla, false},
        {"balcone, carico", 2, -1, TEVR_Balconi, 4, &bal, true},
        {"plinto, nodo", 0, -1, TEVR_Plinti, 7, &plinto, true},
        {"telaio: trave con i due fili", -1, 1, TEVR_Pilastri, 0, &tra, true},
        {"telaio: trave con un filo solo", -1, 1, TEVR_Pilastri, 0, &traFuori, false},
        {"telaio: pilastro su un suo filo", -1, 1, TEVR_Pilastri, 0, &pil, true},
        {"telaio: una parete no", -1, 1, TEVR_Pilastri, 0, &par, false},
    };
    auto inUso = [](TStatoVis3D& s) {
        s.VisPareti = s.VisPlatee = s.VisSolai = s.VisBalconi = s.VisPlinti = s.VisTamponamenti = s.VisNodiStru =
            s.VisVolte = true;
    };
    for (const auto& c : casi) {
        TStatoVis3D s;
        inUso(s);
        if (c.Piano >= 0)
            s.Selez_Elementi(c.Piano, {{c.Tipo, c.Voce}});
        else {
            s.Selez_Telaio(c.Tel);
            if (c.Voce > 0)
                s.Lista(c.Tipo) = {c.Voce};
        }
        EXPECT_EQ(s.Selezionato(*c.E, c.Tel >= 1 ? telaio : std::vector<int32_t>{}), c.Atteso) << c.Nome;
        vantor::TColor col = 0;
        EXPECT_FALSE(s.ColoreScena(*c.E, col)) << c.Nome;
    }
    // Storey mode: the storey's elements highlighted and every element white.
    TStatoVis3D s;
    inUso(s);
    s.Selez_Elementi(2);
    s.VisPiano = true;
    EXPECT_TRUE(s.Selezionato(pil, {}));
    EXPECT_TRUE(s.Selezionato(bal, {}));
    EXPECT_FALSE(s.Selezionato(par, {}));
    vantor::TColor col = 0;
    EXPECT_TRUE(s.ColoreScena(par, col));
    EXPECT_EQ(col, 0xFFFFFF);
    // A family switched off: drawn only with the elements not in use
    // shown, in their colour, never highlighted; members are always in use.
    s.VisPareti = false;
    s.VisPiano = false;
    s.Selez_Elementi(1, {{TEVR_Pareti, 2}});
    EXPECT_FALSE(s.Selezionato(par, {}));
    EXPECT_TRUE(s.ColoreScena(par, col));
    EXPECT_EQ(col, 0x323232);
    EXPECT_FALSE(s.ColoreScena(pil, col));
    EXPECT_TRUE(s.FamiglieNascoste()[IndiceFamiglia(F::SelElem_Pareti)]);
    EXPECT_FALSE(s.FamiglieNascoste()[IndiceFamiglia(F::SelElem_Pilastri)]);
    s.VisElemNonUsati = true;
    EXPECT_FALSE(s.FamiglieNascoste()[IndiceFamiglia(F::SelElem_Pareti)]);
}

// The solver mesh: a column (solver beam 1, member 5 of the model) and a
// beam (2, member 6) from node 2 to node 3 (500, 0, 300), slaved to a rigid body,
// and one shell of four nodes. Lines white, with outcome colouring by
// global number the outcome colours (the failed column red, the passed
// beam green); the slaved end joined to its master by a grey link carrying
// the beam's identifier; the shell's four edges white, picked as its group;
// the box the nodes'.
TEST(FrameVis3D, MeshDelSolutore)
{
    corlin::TSefInput s;
    s.Nodi.resize(8);
    const double xyz[8][3] = {{0, 0, 0},   {0, 0, 0},    {0, 0, 300},  {500, 0, 300},
                              {0, 600, 0}, {400, 600, 0}, {400, 600, 250}, {0, 600, 250}};
    for (std::size_t n = 1; n < 8; ++n)
        s.Nodi[n].X = xyz[n][0], s.Nodi[n].Y = xyz[n][1], s.Nodi[n].Z = xyz[n][2];
    s.Master.resize(2);
    s.Master[1].Tipo = 2;
    s.Master[1].X = 250, s.Master[1].Y = 0, s.Master[1].Z = 300;
    s.Nodi[3].Master = 1;
    s.Aste.resize(3);
    s.Aste[1].NodoI = 1, s.Aste[1].NodoJ = 2, s.Aste[1].Pilastro = true, s.Aste[1].AstaModello = 5;
    s.Aste[2].NodoI = 2, s.Aste[2].NodoJ = 3, s.Aste[2].AstaModello = 6;
    s.Piastre.resize(2);
    s.Piastre[1].Elementi.resize(2);
    s.Piastre[1].Elementi[1].Tipo = 4;
    s.Piastre[1].Elementi[1].Nodi = {4, 5, 6, 7};

    TStatoVis3D st;
    const auto bianca = ScenaMeshSefVis3D(s, st);
    ASSERT_EQ(bianca.Scena.Segmenti.size(), 7u);   // 2 beams, 1 link, 4 edges
    const struct {
        int32_t Id;
        uint32_t Colore;
    } attesi[] = {{1, 0xFFFFFFFFu}, {2, 0xFFFFFFFFu}, {2, 0xFF808080u}, {1, 0xFFFFFFFFu},
                  {1, 0xFFFFFFFFu}, {1, 0xFFFFFFFFu}, {1, 0xFFFFFFFFu}};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(bianca.IdSegmenti[i], attesi[i].Id) << i;
        EXPECT_EQ(bianca.Scena.Segmenti[i].colore, attesi[i].Colore) << i;
    }
    // The link: from node 3 to the master's position.
    EXPECT_EQ(bianca.Scena.Segmenti[2].a, (corlin::TPunto3{500, 0, 300}));
    EXPECT_EQ(bianca.Scena.Segmenti[2].b, (corlin::TPunto3{250, 0, 300}));
    EXPECT_EQ(bianca.Scena.Minimo, (corlin::TPunto3{0, 0, 0}));
    EXPECT_EQ(bianca.Scena.Massimo, (corlin::TPunto3{500, 600, 300}));

    st.VisColVer = true;
    st.fTipoIndVer = TTipoIndVer::TTipoIndVer_InputGlob;
    st.DimensionaRisVer(TEVR_Pilastri, 8);
    st.DimensionaRisVer(TEVR_Travi, 8);
    st.AssegnaRisultatoVerifica(TEVR_Pilastri, 5, false);
    st.AssegnaRisultatoVerifica(TEVR_Travi, 6, true);
    const auto colorata = ScenaMeshSefVis3D(s, st);
    EXPECT_EQ(colorata.Scena.Segmenti[0].colore, 0xFFFF0000u);   // red
    EXPECT_EQ(colorata.Scena.Segmenti[1].colore, 0xFF008000u);   // green
    EXPECT_EQ(colorata.Scena.Segmenti[3].colore, 0xFFFFFFFFu);   // shells stay white
}

// The default display: each entry its own, an infill panel never
// translucent even when its entry says so.
TEST(FrameVis3D, ProprietaDiVisioneDefault)
{
    const TVoceVisioneVis3D casi[] = {
        {"Tamponamento", 0x112233, true, true}, {"Parete", 0x445566, true, false}, {"Trave", 0x778899, false, true}};
    const bool trasparenti[] = {false, true, false};
    for (std::size_t i = 0; i < 3; ++i) {
        bool v = false, t = false;
        vantor::TColor c = 0;
        XPropDefaultVis3D(casi[i], v, t, c);
        EXPECT_EQ(t, trasparenti[i]) << casi[i].Nome;
        EXPECT_EQ(v, casi[i].Visibile) << casi[i].Nome;
        EXPECT_EQ(c, casi[i].Colore) << casi[i].Nome;
    }
    bool trovato = false;
    for (const auto& v : TabellaVisioneVis3D())
        if (v.Nome == "Tamponamento") {
            trovato = true;
            EXPECT_TRUE(v.Trasparente);
        }
    EXPECT_TRUE(trovato);

    // By table and entry: the kinds' table is the one above, the infill's
    // entry opaque; an entry the tables do not hold leaves the values.
    const auto& tabelle = TabelleVisioneVis3D();
    ASSERT_EQ(tabelle.size(), 2u);
    EXPECT_EQ(tabelle[1].size(), 4u);
    for (std::size_t k = 0; k < tabelle[0].size(); ++k) {
        bool v = false, t = true;
        vantor::TColor c = 0;
        ASSERT_TRUE(XPropDefaultVis3D(0, int(k), v, t, c));
        EXPECT_EQ(t, tabelle[0][k].Trasparente && tabelle[0][k].Nome != "Tamponamento") << tabelle[0][k].Nome;
    }
    bool v = false, t = true;
    vantor::TColor c = 7;
    EXPECT_FALSE(XPropDefaultVis3D(1, 4, v, t, c));
    EXPECT_FALSE(XPropDefaultVis3D(2, 0, v, t, c));
    EXPECT_FALSE(XPropDefaultVis3D(0, -1, v, t, c));
    EXPECT_EQ(c, 7u);
    EXPECT_TRUE(t);
}
