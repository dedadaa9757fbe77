// Check-element families beyond spans and columns: rafts, floor strips,
// balconies, beam lines, column lines and column tables, on the two example
// buildings calculated headless and on small models made in the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <thread>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/Plinti_StruttureDati.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "modeleditor/UInputMod3D.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Zip.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> LeggiTutto(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

int32_t I32(const std::vector<uint8_t>& b, std::size_t off)
{
    int32_t v = 0;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

// Every record of an indexed family, in order.
template <class R>
std::vector<R> LeggiRecord()
{
    std::vector<R> r;
    R::FileApri(false);
    const auto n = R::FileSize();
    for (int64_t i = 0; i < n; ++i) {
        R t;
        t.FileRead(i);
        r.push_back(t);
    }
    R::FileChiudi();
    return r;
}
std::vector<checkdata::TTravata> LeggiTravate() { return LeggiRecord<checkdata::TTravata>(); }
std::vector<checkdata::TTabPil> LeggiTabelle() { return LeggiRecord<checkdata::TTabPil>(); }

// Fixed line, storey and column number (1-based) of every column record.
struct TColonnaLetta {
    int Filo, Piano;
};
std::vector<TColonnaLetta> ColonneLette()
{
    std::vector<TColonnaLetta> r;
    checkdata::TColonna::FileApri(false);
    const auto n = checkdata::TColonna::FileSize();
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        r.push_back({c->Filo, c->Piano});
    }
    checkdata::TColonna::FileChiudi();
    return r;
}

// A section type of concrete added to the model.
int Sezione(nubrel::TInputMovra& m, char forma, const char* nome, float d1, float d2)
{
    vantor2::TSezione p;
    p.Forma = forma;
    p.Nome = nome;
    p.NumMateriale = 1;
    p.D[1] = d1;
    p.D[2] = d2;
    return m.AggiungiTipologia(p);
}

} // namespace

TEST(GeneraFamiglie, EsempioTelaiTravateStriscePilastrateETabelle)
{
    auto e = esempio_test::EsempioCondiviso("checks_famiglie_esempio");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);

    // Beam lines: each frame of three lines gives, on every storey, one beam
    // line of its two spans, in storey and frame order; every span in exactly
    // one beam line, which its record names.
    const auto travate = LeggiTravate();
    ASSERT_EQ(travate.size(), 6u * 4u);
    std::map<int, int> travataDiCampata;
    for (std::size_t k = 0; k < travate.size(); ++k) {
        const auto& t = travate[k];
        EXPECT_EQ(t.Piano, static_cast<int>(k / 6));
        EXPECT_EQ(t.NumTel, static_cast<int>(k % 6) + 1);
        ASSERT_EQ(+t.Ncamp, 2);
        EXPECT_FLOAT_EQ(t.Appoggi[1].LuTrOriz + t.Appoggi[2].LuTrOriz, k % 6 < 3 ? 1000.0f : 900.0f);
        for (const auto& c : t.Campate) {
            EXPECT_EQ(c.MaterTrav, u'C');
            EXPECT_TRUE(travataDiCampata.emplace(int(c.Campata), static_cast<int>(k) + 1).second);
        }
        // Frames run along their lines: the joint node is shared.
        EXPECT_EQ(+t.Appoggi[1].NuPil, static_cast<int>(m.Telai.getFili(t.NumTel)[1]));
    }
    checkdata::TCampata::FileApri(false);
    const auto nCampate = checkdata::TCampata::FileSize();
    EXPECT_EQ(static_cast<int64_t>(travataDiCampata.size()), nCampate);
    auto c = std::make_unique<checkdata::TCampata>();
    for (const auto& [camp, trav] : travataDiCampata) {
        c->FileRead(camp - 1, true);
        EXPECT_EQ(c->Travata, trav);
    }
    checkdata::TCampata::FileChiudi();

    // Column lines: one per fixed line with its three columns, bottom up.
    const auto colonne = ColonneLette();
    const auto pil = LeggiTutto(e->Base + ".Pilastrate");
    ASSERT_EQ(pil.size(), 9 * DimRecordPilastrata);
    std::set<int> viste;
    for (int f = 1; f <= 9; ++f) {
        const std::size_t o = static_cast<std::size_t>(f - 1) * DimRecordPilastrata;
        EXPECT_EQ(I32(pil, o + 4), f);
        ASSERT_EQ(I32(pil, o + 8), 3);
        for (int k = 0; k < 3; ++k) {
            const int n = I32(pil, o + 12 + 4 * static_cast<std::size_t>(k));
            ASSERT_GE(n, 1);
            ASSERT_LE(n, static_cast<int>(colonne.size()));
            EXPECT_EQ(colonne[static_cast<std::size_t>(n - 1)].Filo, f);
            EXPECT_TRUE(viste.insert(n).second);
        }
    }
    EXPECT_EQ(viste.size(), colonne.size());

    // Floor strips: the panels rest on the beams along X; each bay column
    // of every storey is one strip over three supports.
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(e->Base + ".SolaiTC");
    ASSERT_EQ(strisce.size(), 6u);
    std::map<std::pair<int, int>, int> stcMaglia;
    for (std::size_t k = 0; k < strisce.size(); ++k) {
        const auto& s = strisce[k];
        EXPECT_EQ(s.NumSchema, static_cast<int>(k) + 1);
        EXPECT_EQ(s.Piano, static_cast<int>(k / 2) + 1);
        EXPECT_EQ(s.numAppoggi, 3);
        EXPECT_EQ(s.NAste, 2);
        EXPECT_EQ(s.IndStream, -1);
        EXPECT_EQ(s.NumMaterSolaio, 1);
        EXPECT_FLOAT_EQ(s.appoggi[1].Luce, 450.0f);
        EXPECT_FLOAT_EQ(s.Htravetto, 24.0f);
        EXPECT_GT(s.NumSol, 0);
    }
    for (int p = 1; p <= 3; ++p)
        for (int j = 1; j <= m.SolaiMaglie.numElementi(p); ++j) {
            const int n = m.SolaiMaglie.getMaglia(j, p).NumStc;
            ASSERT_GE(n, 1);
            EXPECT_EQ(strisce[static_cast<std::size_t>(n - 1)].Piano, p);
        }
    // Nothing else of the slab families in a framed building without rafts
    // or cantilevers.
    EXPECT_EQ(fs::file_size(e->Base + ".Platee"), 0u);
    EXPECT_EQ(fs::file_size(e->Base + ".Balconi"), 0u);

    // Column tables: every column in exactly one table of its storey.
    CreaTabellePilastri(m);
    const auto tab = LeggiTabelle();
    std::set<int> inTabella;
    for (const auto& t : tab) {
        ASSERT_FALSE(t.Lista.empty());
        for (int16_t i : t.Lista) {
            ASSERT_LT(static_cast<std::size_t>(i), colonne.size());
            EXPECT_EQ(colonne[static_cast<std::size_t>(i)].Piano, t.Piano);
            EXPECT_TRUE(inTabella.insert(i).second);
        }
        EXPECT_EQ(colonne[static_cast<std::size_t>(t.Lista[0])].Filo, t.Filo);
    }
    EXPECT_EQ(inTabella.size(), colonne.size());
    EXPECT_LE(tab.size(), colonne.size());

    // A second preparation keeps what is there.
    const auto primaStc = LeggiTutto(e->Base + ".SolaiTC");
    fs::last_write_time(e->Base + ".SolaiTC", fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto ora = fs::last_write_time(e->Base + ".SolaiTC");
    GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    EXPECT_EQ(fs::last_write_time(e->Base + ".SolaiTC"), ora);
    EXPECT_EQ(LeggiTutto(e->Base + ".SolaiTC"), primaStc);
}

TEST(GeneraFamiglie, EsempioPareteSuPlateaPlateaNumerataERiscritta)
{
    auto e = esempio_test::EsempioCondiviso("checks_famiglie_pareti", true);
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);

    // One raft record per raft mesh, in storey order, numbered back.
    const auto pl = LeggiTutto(e->Base + ".Platee");
    ASSERT_EQ(pl.size() % sizeof(checkdata::TPLatea), 0u);
    std::vector<std::pair<int, int>> attese;
    for (int p = 0; p <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++p)
        for (int j = 1; j <= m.SolaiPlatee.numElementi(p); ++j)
            attese.push_back({p, j});
    ASSERT_GE(attese.size(), 1u);
    ASSERT_EQ(pl.size() / sizeof(checkdata::TPLatea), attese.size());
    for (std::size_t k = 0; k < attese.size(); ++k) {
        const std::size_t o = k * sizeof(checkdata::TPLatea);
        const auto [p, j] = attese[k];
        const auto mg = m.SolaiPlatee.getMaglia(j, p);
        EXPECT_EQ(pl[o + checkdata::TPLatea::Piano], p);
        EXPECT_EQ(I32(pl, o + checkdata::TPLatea::NumPla), j);
        float sp = 0;
        std::memcpy(&sp, pl.data() + o + checkdata::TPLatea::Spess, 4);
        EXPECT_FLOAT_EQ(sp, mg.Spessore);
        EXPECT_EQ(pl[o + checkdata::TPLatea::Mater], 0);
        EXPECT_EQ(mg.NumPlat, static_cast<int>(k) + 1);
    }
    // The concrete walls above the ground storey make beam lines of walls;
    // every one of them is named back in its wall. A beam over a wall
    // records it as the wall below.
    const auto travate = LeggiTravate();
    for (const auto& t : travate)
        for (const auto& c : t.Campate)
            if (c.ParInf.Num > 0) {
                EXPECT_GT(m.Muri.getMuro(c.ParInf.Num, c.ParInf.Pia).IndiceVerifica, 0);
            }
    checkdata::TParete::FileApri(false);
    auto w = std::make_unique<checkdata::TParete>();
    for (std::size_t k = 0; k < travate.size(); ++k)
        for (const auto& c : travate[k].Campate)
            if (c.Campata < 0) {
                EXPECT_EQ(c.MaterTrav, u'P');
                w->FileRead(-c.Campata - 1);
                EXPECT_EQ(w->Travata, static_cast<int>(k) + 1);
                EXPECT_GT(w->Piano, 0);
            }
    checkdata::TParete::FileChiudi();
}

// ---------------------------------------------------------------------------
namespace {

struct TAreaFamiglie {
    std::string base;
    explicit TAreaFamiglie(const std::string& nome)
    {
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
        fs::remove_all(dir);
        fs::create_directories(dir);
        base = (dir / "Archivio").string();
        checkdata::ImpostaNomeFileTmp(base);
    }
};

// A column record of the given line, storey and length.
void ScriviColonna(int64_t i, int filo, int piano, float luce)
{
    auto c = std::make_unique<checkdata::TColonna>();
    c->Clear();
    c->Mater = checkdata::MatCA;
    c->Filo = filo;
    c->Piano = piano;
    c->Luce = luce;
    c->Tipologia = 1;
    c->FileWrite(i);
}

} // namespace

TEST(GeneraPilastrate, CinquantunoColonneSuUnFiloInDueRecord)
{
    TAreaFamiglie a("checks_pilastrate_51");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(500, 0);
    checkdata::TColonna::FileApri(true);
    for (int i = 0; i < 51; ++i)
        ScriviColonna(i, 1, 1, 300);
    ScriviColonna(51, 2, 1, 300);
    checkdata::TColonna::FileChiudi();
    GeneraPilastrate(m);
    const auto b = LeggiTutto(a.base + ".Pilastrate");
    ASSERT_EQ(b.size(), 3 * DimRecordPilastrata);
    const int attese[3][3] = {{1, 50, 1}, {1, 1, 51}, {2, 1, 52}}; // line, count, first column
    for (int r = 0; r < 3; ++r) {
        const std::size_t o = static_cast<std::size_t>(r) * DimRecordPilastrata;
        EXPECT_EQ(I32(b, o), 0);
        EXPECT_EQ(I32(b, o + 4), attese[r][0]);
        EXPECT_EQ(I32(b, o + 8), attese[r][1]);
        EXPECT_EQ(I32(b, o + 12), attese[r][2]);
    }
    EXPECT_EQ(I32(b, 12 + 4 * 49), 50);
}

TEST(GeneraTabellePilastri, ColonneUgualiSuFiliDiversiInUnaTabella)
{
    TAreaFamiglie a("checks_tabelle_pilastri");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ImpostaPiano(1, "P1", 300);
    for (int i = 0; i < 3; ++i)
        m.AggiungiFiloFisso(500.0f * static_cast<float>(i), 0);
    checkdata::TColonna::FileApri(true);
    ScriviColonna(0, 1, 1, 300);
    ScriviColonna(1, 2, 1, 300);
    ScriviColonna(2, 3, 1, 280); // a different length: a table of its own
    checkdata::TColonna::FileChiudi();
    CreaTabellePilastri(m);
    const auto tab = LeggiTabelle();
    ASSERT_EQ(tab.size(), 2u);
    // Line 1 leads: its column takes the identical one of line 2.
    EXPECT_EQ(tab[0].Filo, 1);
    EXPECT_EQ(tab[0].Piano, 1);
    EXPECT_EQ(tab[0].Lista, (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(tab[1].Filo, 3);
    EXPECT_EQ(tab[1].Lista, (std::vector<int16_t>{2}));
}

TEST(GeneraTravate, SenzaCampateAvvisaENonScrive)
{
    TAreaFamiglie a("checks_travate_senza_campate");
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dlg = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    GeneraTravate(m);
    GeneraPilastrate(m);
    EXPECT_EQ(dlg->mostrati.size(), 2u);
    EXPECT_TRUE(dlg->HaMostrato("Verifiche non eseguite"));
    EXPECT_FALSE(fs::exists(a.base + ".Travate"));
    EXPECT_FALSE(fs::exists(a.base + ".Pilastrate"));
    vantor::InstallaDialoghi(std::move(vecchi));
}

// ---------------------------------------------------------------------------
namespace {

// One storey, a beam between two columns along X at y = 0 and one at y = 400,
// floor panels on both beams spanning 400 between them.
struct TSolaioPiccolo : TAreaFamiglie {
    nubrel::TInputMovra m;
    explicit TSolaioPiccolo(const std::string& nome) : TAreaFamiglie(nome)
    {
        m.nuovoFile(false);
        m.ImpostaPiano(1, "P1", 300);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            nubrel::TTipoSolaio t;
            t.Solaio.Tipo = 0;
            t.Solaio.Spessore = 24;
            t.Solaio.SpessoreSoletta = 4;
            t.Solaio.Interasse = 50;
            t.Solaio.LarghezzaTravetto = 10;
            d.TipiSolaio = {t};
        });
        const int sez = Sezione(m, 'R', "T30x50", 30, 50);
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(500, 0);
        m.AggiungiFiloFisso(500, 400);
        m.AggiungiFiloFisso(0, 400);
        m.InserisciTrave(1, 2, 1, sez);
        m.InserisciTrave(4, 3, 1, sez);
        m.InserisciSolaio(m.SolaiMaglie, {1, 2, 3, 4}, 1, 1);
    }
    int Carico(int f1, int f2, float dx, float sx, int16_t sportoDx = 0, int16_t sportoSx = 0)
    {
        nubrel::TCarico c;
        c.Filo1 = f1;
        c.Filo2 = f2;
        c.Tipo = 5;
        c.TipoSolaio1 = c.TipoSolaio2 = 1;
        c.LuceDx = dx;
        c.LuceSx = sx;
        c.LatoDx.Sporto1 = sportoDx;
        c.LatoDx.TipoSolaio = 1;
        c.LatoSx.Sporto1 = sportoSx;
        c.LatoSx.TipoSolaio = 1;
        return m.InserisciCarico(c, 1);
    }
};

} // namespace

TEST(GeneraSolaiTraveContinua, StrisciaConDueSbalziEUnAppoggioSolo)
{
    TSolaioPiccolo t("checks_stc_sbalzi");
    // The "Dx" side of 1 -> 2 is towards +y, where the panel lies; the
    // cantilevers stand out beyond both supports.
    const int c1 = t.Carico(1, 2, 400, 0, 0, 120);
    const int c2 = t.Carico(4, 3, 0, 400, 150, 0);
    GeneraSolaiTraveContinua(t.m);
    const auto s = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(t.base + ".SolaiTC");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].numAppoggi, 2);
    EXPECT_EQ(s[0].NAste, 3); // c + 1 with both cantilevers
    EXPECT_EQ(s[0].NumSol, 1);
    EXPECT_FLOAT_EQ(s[0].appoggi[1].Luce, 400.0f);
    EXPECT_EQ(s[0].sbalzi[1].Esiste, 1);
    EXPECT_FLOAT_EQ(s[0].sbalzi[1].Luce, 120.0f);
    EXPECT_EQ(s[0].sbalzi[2].Esiste, 1);
    EXPECT_FLOAT_EQ(s[0].sbalzi[2].Luce, 150.0f);
    EXPECT_EQ(t.m.SolaiMaglie.getMaglia(1, 1).NumStc, 1);
    EXPECT_EQ(t.m.Carichi.getCarico(c1, 1).IndiceVerifica, -1);
    EXPECT_EQ(t.m.Carichi.getCarico(c2, 1).IndiceVerifica, -1);
    // The cantilevers belong to the strip: no balcony of their own.
    GeneraBalconi(t.m);
    EXPECT_EQ(fs::file_size(t.base + ".Balconi"), 0u);

    // A panel on one support only: a strip without a slab.
    TSolaioPiccolo u("checks_stc_un_appoggio");
    u.Carico(1, 2, 0, 0, 0, 0);
    GeneraSolaiTraveContinua(u.m);
    const auto s1 = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(u.base + ".SolaiTC");
    ASSERT_EQ(s1.size(), 1u);
    EXPECT_EQ(s1[0].numAppoggi, 1);
    EXPECT_EQ(s1[0].NumSol, 0);
    EXPECT_EQ(s1[0].NAste, 0);
}

// A bay whose far support (here the beam 4-3) carries no floor panel is
// crossed all the same: the strip rests there on a support of no panel,
// 400 cm on along the panel's span, with the bay's floor loads, and the
// bay has its strip. A bay with no panel on any side has none, and is
// named as left without a check.
TEST(GeneraSolaiTraveContinua, CampoSenzaPannelloAllAppoggioFinale)
{
    TSolaioPiccolo t("checks_stc_appoggio_senza_pannello");
    const int c1 = t.Carico(1, 2, 400, 0);
    GeneraSolaiTraveContinua(t.m);
    const auto s = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(t.base + ".SolaiTC");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].numAppoggi, 2);
    EXPECT_EQ(s[0].NAste, 1);
    EXPECT_EQ(s[0].NumSol, 1);
    EXPECT_EQ(s[0].appoggi[1].NumElemento, c1);
    EXPECT_FLOAT_EQ(s[0].appoggi[1].Luce, 400.0f);
    EXPECT_EQ(s[0].appoggi[2].NumElemento, 0);
    EXPECT_FLOAT_EQ(s[0].appoggi[2].X, 250.0f);
    EXPECT_FLOAT_EQ(s[0].appoggi[2].Y, 400.0f);
    EXPECT_FLOAT_EQ(s[0].appoggi[2].Luce, 0.0f);
    EXPECT_FLOAT_EQ(s[0].appoggi[2].Larghezza, s[0].appoggi[1].Larghezza);
    EXPECT_FLOAT_EQ(s[0].appoggi[2].G2Sx, s[0].appoggi[1].G2Dx);
    EXPECT_FLOAT_EQ(s[0].appoggi[2].QSx, s[0].appoggi[1].QDx);
    EXPECT_EQ(t.m.SolaiMaglie.getMaglia(1, 1).NumStc, 1);
    EXPECT_TRUE(CampiSolaioSenzaStriscia(t.m).empty());

    TSolaioPiccolo u("checks_stc_campo_scoperto");
    GeneraSolaiTraveContinua(u.m);
    EXPECT_EQ(fs::file_size(u.base + ".SolaiTC"), 0u);
    EXPECT_EQ(CampiSolaioSenzaStriscia(u.m), (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST(GeneraBalconi, DueLatiDueRecordConsecutivi)
{
    TSolaioPiccolo t("checks_balconi");
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 3;
    c.LatoDx.Sporto1 = 150;
    c.LatoDx.TipoSolaio = 1;
    c.LatoSx.Sporto2 = 90;
    c.LatoSx.TipoSolaio = 1;
    const int nc = t.m.InserisciCarico(c, 1);
    GeneraBalconi(t.m);
    const auto b = checkdata::LeggiFileRecord<checkdata::TBalcone>(t.base + ".Balconi");
    ASSERT_EQ(b.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(b[static_cast<std::size_t>(k)].AppTrave);
        EXPECT_EQ(b[static_cast<std::size_t>(k)].Piano, 1);
        EXPECT_EQ(b[static_cast<std::size_t>(k)].NumCar, nc);
        EXPECT_EQ(static_cast<int>(b[static_cast<std::size_t>(k)].lato), k + 1);
        EXPECT_EQ(b[static_cast<std::size_t>(k)].NumSchema, k + 1);
        EXPECT_EQ(b[static_cast<std::size_t>(k)].IndStream, -1);
        EXPECT_FLOAT_EQ(b[static_cast<std::size_t>(k)].H, 24.0f);
    }
    EXPECT_FLOAT_EQ(b[0].sbalzo.Luce, 150.0f);
    EXPECT_FLOAT_EQ(b[1].sbalzo.Luce, 90.0f);
    EXPECT_EQ(t.m.Carichi.getCarico(nc, 1).IndiceVerifica, 1);
}

// A beam standing on a wall shares its fixed lines and so its cantilever
// load: each side of the load is one balcony, written with the beam, its
// loads those of the side.
TEST(GeneraBalconi, TraveSuMuroUnRecordPerBalcone)
{
    TSolaioPiccolo t("checks_balconi_trave_su_muro");
    ASSERT_GT(t.m.InserisciMuro(1, 2, 1, 30, 0, 1), 0);
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 3;
    c.LatoDx.Sporto1 = 150;
    c.LatoDx.TipoSolaio = 1;
    c.LatoDx.G1 = 320, c.LatoDx.G2 = 150, c.LatoDx.Q = 400;
    c.LatoSx.Sporto2 = 90;
    c.LatoSx.TipoSolaio = 1;
    c.LatoSx.G1 = 300, c.LatoSx.G2 = 120, c.LatoSx.Q = 200;
    const int nc = t.m.InserisciCarico(c, 1);
    GeneraBalconi(t.m);
    const auto b = checkdata::LeggiFileRecord<checkdata::TBalcone>(t.base + ".Balconi");
    ASSERT_EQ(b.size(), 2u);
    const float luce[2] = {150, 90}, g1[2] = {320, 300}, g2[2] = {150, 120}, q[2] = {400, 200};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(b[k].AppTrave);
        EXPECT_EQ(b[k].NumApp, 1);
        EXPECT_EQ(b[k].NumCar, nc);
        EXPECT_EQ(static_cast<std::size_t>(b[k].lato), k + 1);
        EXPECT_EQ(b[k].NumSchema, static_cast<int>(k) + 1);
        EXPECT_FLOAT_EQ(b[k].sbalzo.Luce, luce[k]);
        EXPECT_FLOAT_EQ(b[k].sbalzo.G1, g1[k]);
        EXPECT_FLOAT_EQ(b[k].sbalzo.G2, g2[k]);
        EXPECT_FLOAT_EQ(b[k].sbalzo.Q, q[k]);
    }
    EXPECT_EQ(t.m.Carichi.getCarico(nc, 1).IndiceVerifica, 1);
}

TEST(GeneraPlatee, FileDanneggiatoSegnalatoENonToccato)
{
    TSolaioPiccolo t("checks_platee_danneggiato");
    const fs::path nome = t.base + ".Platee";
    {
        std::ofstream f(nome, std::ios::binary);
        f << "troppo corto";
    }
    try {
        GeneraPlatee(t.m);
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("Archivio.Platee\" è danneggiato"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fs::file_size(nome), 12u);
    // Rebuilt once emptied, with the plate results of the old one gone.
    fs::resize_file(nome, 0);
    { std::ofstream(t.base + ".PlateeRis") << "x"; }
    GeneraPlatee(t.m);
    EXPECT_FALSE(fs::exists(t.base + ".PlateeRis"));
    EXPECT_EQ(fs::file_size(nome), 0u); // no raft meshes in this model
}

TEST(GeneraPareti, PilaDiMuriSuTraveDiFondazione)
{
    TAreaFamiglie a("checks_pareti_pila");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    for (int s = 1; s <= 3; ++s)
        m.ImpostaPiano(s, "P" + std::to_string(s), 300);
    const int tf = Sezione(m, 'F', "F60x80", 60, 80);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(400, 0);
    m.InserisciTrave(1, 2, 0, tf);
    for (int s = 1; s <= 3; ++s)
        m.InserisciMuro(1, 2, s, 25, 0, 1);
    corlin::TSefInput sef;
    GeneraPareti(m, sef);
    checkdata::TParete::FileApri(false);
    ASSERT_EQ(checkdata::TParete::FileSize(), 3);
    auto p = std::make_unique<checkdata::TParete>();
    for (int k = 0; k < 3; ++k) {
        p->FileRead(k);
        EXPECT_EQ(p->Piano, k + 1);
        EXPECT_EQ(p->PiaEstrInf, 1);
        EXPECT_EQ(p->PiaEstrSup, 3);
        EXPECT_EQ(p->PianoTerra, 0);
        EXPECT_EQ(p->ElemBase, k == 0); // only the lowest wall stands on the beam
        EXPECT_FLOAT_EQ(p->HTot, 0.0f);
        // The lowest wall of the pile; the lowest one itself sees the highest.
        EXPECT_EQ(p->NumParBase, k == 0 ? 0 : 1);
    }
    checkdata::TParete::FileChiudi();
}

// The pile of walls of the test above on the foundation beam split by the
// 3D editor at x = 200: the whole beam lies under the lowest wall, so the
// wall stands on a foundation only when every piece is a foundation beam;
// with the second piece an elevated beam (the first still "F") the pile is
// interrupted there and its lowest wall is no base element. Before, the
// first piece alone was read and the wall counted as on its foundation.
TEST(GeneraPareti, PilaDiMuriSuTraveDiFondazioneSpezzata)
{
    TAreaFamiglie a("checks_pareti_pila_spezzata");
    for (const bool elevato : {false, true}) {
        SCOPED_TRACE(elevato ? "secondo pezzo in elevazione" : "pezzi di fondazione");
        nubrel::TInputMovra m;
        m.nuovoFile(false);
        for (int s = 1; s <= 3; ++s)
            m.ImpostaPiano(s, "P" + std::to_string(s), 300);
        const int tf = Sezione(m, 'F', "F60x80", 60, 80);
        const int tr = Sezione(m, 'R', "T60x80", 60, 80);
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(400, 0);
        const int trave = m.InserisciTrave(1, 2, 0, tf);
        const int secondo = modeleditor::SpezzaAsta(m, 0, trave, {200, 0, 0}).NumAsta;
        ASSERT_GT(secondo, 0);
        if (elevato)
            m.GestioneAste.setTipSezione(0, secondo, tr);
        for (int s = 1; s <= 3; ++s)
            m.InserisciMuro(1, 2, s, 25, 0, 1);
        fs::remove(a.base + ".Pareti");
        corlin::TSefInput sef;
        GeneraPareti(m, sef);
        checkdata::TParete::FileApri(false);
        ASSERT_EQ(checkdata::TParete::FileSize(), 3);
        auto p = std::make_unique<checkdata::TParete>();
        p->FileRead(0);
        EXPECT_EQ(p->Piano, 1);
        EXPECT_EQ(p->ElemBase, !elevato);
        EXPECT_FLOAT_EQ(p->HTot, elevato ? p->H : 0.0f);
        checkdata::TParete::FileChiudi();
    }
}

// Two aligned walls form one wall when the beams over them have the same
// sections: the beam over wall 2-3 split by the 3D editor at x = 600 with
// its second piece 30x60 is not the beam over 1-2 (30x50) and the run stops
// at line 2. Before, the first piece alone was compared.
TEST(GeneraPareti, MuriAllineatiSottoTraviDiversePerUnPezzo)
{
    TAreaFamiglie a("checks_pareti_run_spezzata");
    for (const bool diverso : {false, true}) {
        SCOPED_TRACE(diverso ? "secondo pezzo 30x60" : "stessa sezione");
        nubrel::TInputMovra m;
        m.nuovoFile(false);
        m.ImpostaPiano(1, "P1", 300);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
        });
        const int t50 = Sezione(m, 'R', "T30x50", 30, 50);
        const int t60 = Sezione(m, 'R', "T30x60", 30, 60);
        for (int i = 0; i < 3; ++i)
            m.AggiungiFiloFisso(400.0f * static_cast<float>(i), 0);
        m.InserisciMuro(2, 3, 1, 25, 0, 1);
        m.InserisciMuro(1, 2, 1, 25, 0, 1);
        m.InserisciTrave(1, 2, 1, t50);
        const int trave = m.InserisciTrave(2, 3, 1, t50);
        const int secondo = modeleditor::SpezzaAsta(m, 1, trave, {600, 0, 300}).NumAsta;
        ASSERT_GT(secondo, 0);
        if (diverso)
            m.GestioneAste.setTipSezione(1, secondo, t60);
        fs::remove(a.base + ".Pareti");
        corlin::TSefInput sef;
        GeneraPareti(m, sef);
        checkdata::TParete::FileApri(false);
        EXPECT_EQ(checkdata::TParete::FileSize(), diverso ? 2 : 1);
        checkdata::TParete::FileChiudi();
    }
}

TEST(GeneraPareti, MuraturaArmataRiconosciuta)
{
    // A reinforced-masonry wall is checked as reinforced masonry, the plain
    // one beside it by the masonry rules of the design code.
    TAreaFamiglie a("checks_pareti_armata");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ImpostaPiano(1, "P1", 300);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(400, 0);
    m.AggiungiFiloFisso(400, 500);
    const int armato = m.InserisciMuro(1, 2, 1, 30, 4, 1);
    m.InserisciMuro(2, 3, 1, 30, 4, 1);
    m.Muri.MutElem(1, armato).TipoMuraturaArmata = 1;
    fs::remove(a.base + ".Pareti");
    corlin::TSefInput sef;
    GeneraPareti(m, sef);
    checkdata::TParete::FileApri(false);
    ASSERT_EQ(checkdata::TParete::FileSize(), 2);
    auto r = std::make_unique<checkdata::TParete>();
    int armate = 0, normali = 0;
    for (int k = 0; k < 2; ++k) {
        r->FileRead(k);
        const bool eArmato = r->Elem.Id[1].LocNum == armato;
        EXPECT_EQ(r->TipoMuratura, eArmato ? checkdata::TMuratura_Arm : checkdata::TMuratura_Norm);
        (eArmato ? armate : normali) += 1;
    }
    EXPECT_EQ(armate, 1);
    EXPECT_EQ(normali, 1);
    checkdata::TParete::FileChiudi();
}

TEST(GeneraPareti, MuriAllineatiSenzaPilastroFormanoUnaParete)
{
    TAreaFamiglie a("checks_pareti_run");
    struct Caso {
        const char* nome;
        bool valutazione, pilastro;
        float spessore2;
        std::size_t pareti;
    };
    for (const Caso& k : {Caso{"run", true, false, 25, 1}, Caso{"progetto", false, false, 25, 2},
                          Caso{"pilastro", true, true, 25, 2}, Caso{"spessori", true, false, 30, 2}}) {
        SCOPED_TRACE(k.nome);
        nubrel::TInputMovra m;
        m.nuovoFile(false);
        m.ImpostaPiano(1, "P1", 300);
        if (k.valutazione)
            m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
                d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
            });
        const int tp = Sezione(m, 'R', "P30", 30, 30);
        for (int i = 0; i < 3; ++i)
            m.AggiungiFiloFisso(400.0f * static_cast<float>(i), 0);
        if (k.pilastro)
            m.InserisciPilastro(2, 1, tp);
        m.InserisciMuro(2, 3, 1, k.spessore2, 0, 1);
        m.InserisciMuro(1, 2, 1, 25, 0, 1);
        fs::remove(a.base + ".Pareti");
        corlin::TSefInput sef;
        GeneraPareti(m, sef);
        checkdata::TParete::FileApri(false);
        ASSERT_EQ(static_cast<std::size_t>(checkdata::TParete::FileSize()), k.pareti);
        auto r = std::make_unique<checkdata::TParete>();
        r->FileRead(0);
        if (k.pareti == 1) {
            // Ordered along the seed's direction: the wall before it first.
            ASSERT_EQ(r->Elem.Conta(), 2);
            EXPECT_EQ(r->Elem.Id[1].LocNum, 2);
            EXPECT_EQ(r->Elem.Id[2].LocNum, 1);
            EXPECT_EQ(r->Ni, 1);
            EXPECT_EQ(r->Nf, 3);
            EXPECT_FLOAT_EQ(r->Luce, 800.0f);
            EXPECT_EQ(m.Muri.getMuro(2, 1).IndiceVerifica, 1);
        }
        EXPECT_EQ(m.Muri.getMuro(1, 1).IndiceVerifica, 1);
        checkdata::TParete::FileChiudi();
    }
}

TEST(GeneraPlinti, PlintoSottoNodoConPilastroECordoli)
{
    TAreaFamiglie a("checks_plinti");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ImpostaPiano(1, "P1", 300);
    const int tp = Sezione(m, 'R', "P30x50", 30, 50);
    vantor2::TTipologiaPlinti diretto;
    diretto.Nome = "Plinto 200x180";
    diretto.B = 200;
    diretto.L = 180;
    diretto.H = 60;
    vantor2::TTipologiaPlinti senzaPali = diretto;
    senzaPali.Tipo = 1; // on piles, but with none
    const int tDiretto = m.EditorTipologiePlinti.Aggiungi(diretto);
    const int tPali = m.EditorTipologiePlinti.Aggiungi(senzaPali);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(500, 0);
    m.AggiungiFiloFisso(0, 500);
    m.InserisciPilastro(1, 1, tp);
    m.InserisciPilastro(2, 1, tp);
    m.InserisciPilastro(3, 1, tp);
    // A tie beam along X at the base (40 degrees would set neither flag).
    m.InserisciTrave(1, 2, 0, tp);
    for (int k = 1; k <= m.GestioneAste.numElementi(0); ++k)
        if (m.GestioneAste.getAsta1(0, k).TipoAsta == nubrel::TTipoAsta::Trave)
            m.GestioneAste.MutElem(0, k).Asta.SottoTipo = nubrel::TTipoElementoAsta::CordoloPlinti;
    nubrel::TPlinto pl;
    pl.Tipo = tDiretto;
    pl.EccX = 10;
    pl.ColonnaStrati = 2;
    m.ImpostaPlinto(1, 0, pl);
    pl.Tipo = tPali;
    m.ImpostaPlinto(2, 0, pl);
    pl.Tipo = tDiretto;
    m.ImpostaPlinto(3, 0, pl);
    // Solver nodes for the first two; the third has none and gets no record.
    m.GestioneNodi.setIndiceSEF(0, 1, 11, nubrel::TTipoIndiceSef::Nodo);
    m.GestioneNodi.setIndiceSEF(0, 2, 12, nubrel::TTipoIndiceSef::Nodo);
    corlin::TSefInput sef;
    GeneraPlinti(m, sef);
    const auto b = LeggiTutto(a.base + ".Plinti");
    ASSERT_EQ(b.size(), checkdata::plinto::Dimensione);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(I32(b, 2), 1);
    EXPECT_EQ(I32(b, 7), 11);
    EXPECT_EQ(I32(b, 11), tDiretto);
    float v = 0;
    std::memcpy(&v, b.data() + 35, 4);
    EXPECT_FLOAT_EQ(v, -10.0f);
    EXPECT_EQ(I32(b, 43), 2);
    EXPECT_EQ(I32(b, 47), tp);
    std::memcpy(&v, b.data() + 51, 4);
    EXPECT_FLOAT_EQ(v, 30.0f);
    std::memcpy(&v, b.data() + 59, 4);
    EXPECT_FLOAT_EQ(v, 200.0f);
    EXPECT_EQ(I32(b, 71), 1);
    // A footing has no pile layout: category 0, the spring numbers stay.
    EXPECT_EQ(I32(b, 15), 0);
    EXPECT_EQ(checkdata::CategoriaTipoPlinto(b.data()), 0);
    // A cap's layout code gives back its pile count as its category.
    for (int n = 1; n <= 7; ++n) {
        std::vector<uint8_t> r(checkdata::plinto::Dimensione, 0);
        const int32_t codice = checks::TipoPlintoDaNumeroPali(n);
        std::memcpy(r.data() + 15, &codice, 4);
        EXPECT_EQ(checkdata::CategoriaTipoPlinto(r.data()), n) << n;
    }
    EXPECT_EQ(b[75], 1);
    EXPECT_EQ(b[76], 0);
    EXPECT_EQ(b[checkdata::plinto::Esito], 0);
    EXPECT_EQ(m.GestioneNodi.getNodo(0, 1).IndiceVerPlinto, 1);
    EXPECT_EQ(m.GestioneNodi.getNodo(0, 2).IndiceVerPlinto, 0);
    EXPECT_EQ(m.GestioneNodi.getNodo(0, 3).IndiceVerPlinto, 0);
}

// A circular column's type holds its diameter in D1, as the analysis and
// the column check read it: the plinth under it takes that as the column's
// sides (it took twice D1, a 40 cm column seen 80 cm wide on its plinth).
TEST(GeneraPlinti, PilastroCircolareSulSuoDiametro)
{
    TAreaFamiglie a("checks_plinti_circolare");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ImpostaPiano(1, "P1", 300);
    const int tc = Sezione(m, 'C', "D40", 40, 0);
    vantor2::TTipologiaPlinti diretto;
    diretto.Nome = "Plinto 200x200";
    diretto.B = diretto.L = 200;
    diretto.H = 60;
    const int tDiretto = m.EditorTipologiePlinti.Aggiungi(diretto);
    m.AggiungiFiloFisso(0, 0);
    m.InserisciPilastro(1, 1, tc);
    nubrel::TPlinto pl;
    pl.Tipo = tDiretto;
    m.ImpostaPlinto(1, 0, pl);
    m.GestioneNodi.setIndiceSEF(0, 1, 11, nubrel::TTipoIndiceSef::Nodo);
    corlin::TSefInput sef;
    GeneraPlinti(m, sef);
    const auto b = LeggiTutto(a.base + ".Plinti");
    ASSERT_EQ(b.size(), checkdata::plinto::Dimensione);
    EXPECT_EQ(I32(b, 47), tc);
    float v = 0;
    std::memcpy(&v, b.data() + 51, 4);
    EXPECT_FLOAT_EQ(v, 40.0f);
    std::memcpy(&v, b.data() + 55, 4);
    EXPECT_FLOAT_EQ(v, 40.0f);
}

// The frame example stands on a plinth under each of its nine lines, each
// joined by the ordinary beams of the foundation level in X and in Y: each
// plinth is tied both ways (its check leaves the column's shear to those
// beams), and every span of that level carries the tie force in its check.
TEST(GeneraPlinti, EsempioTelaioTraviDiFondazioneCollegano)
{
    const fs::path estratto = fs::path(MOVRA_TEST_TMP) / "checks_plinti_esempio_archivio";
    fs::remove_all(estratto);
    fs::create_directories(estratto);
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", estratto, {});
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "checks_plinti_esempio", [&](nubrel::TInputMovra& m) {
        bool convertita = false;
        int esito = 0;
        ASSERT_TRUE(m.ApriFile(estratto / "Archivio.mvq", false, convertita, esito)) << esito;
    });
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    // No beam of the example is marked as a tie beam: the ordinary ones tie.
    for (int k = 1; k <= m.GestioneAste.numElementi(0); ++k)
        EXPECT_NE(m.GestioneAste.getAsta1(0, k).SottoTipo, nubrel::TTipoElementoAsta::CordoloPlinti);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(m, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto b = LeggiTutto(e.Base + ".Plinti");
    ASSERT_EQ(b.size(), 9 * checkdata::plinto::Dimensione);
    std::set<int> fili;
    for (std::size_t o = 0; o < b.size(); o += checkdata::plinto::Dimensione) {
        const int filo = I32(b, o + 2);
        fili.insert(filo);
        EXPECT_EQ(b[o + 75], 1) << filo;
        EXPECT_EQ(b[o + 76], 1) << filo;
    }
    EXPECT_EQ(fili, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    checkdata::TCampata::FileApri(false);
    const auto n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    int aTerra = 0;
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k, true);
        SCOPED_TRACE(k);
        EXPECT_EQ(c->CollPlinti, c->PNi == 0 && c->PNf == 0);
        aTerra += c->PNi == 0 ? 1 : 0;
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_EQ(aTerra, 12);
}

TEST(GeneraPilastrate, EdificioConPianoArretrato)
{
    TAreaFamiglie a("checks_pilastrate_arretrato");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ImpostaPiano(1, "P1", 300);
    m.ImpostaPiano(2, "P2", 300);
    const int tp = Sezione(m, 'R', "P30", 30, 30);
    const int tt = Sezione(m, 'R', "T30x50", 30, 50);
    for (int i = 0; i < 3; ++i)
        m.AggiungiFiloFisso(500.0f * static_cast<float>(i), 0);
    // The second storey stands back from line 3.
    for (int f = 1; f <= 3; ++f) {
        m.InserisciPilastro(f, 1, tp);
        m.GestioneNodi.setVincoliEsterni(0, f, 63);
    }
    m.InserisciPilastro(1, 2, tp);
    m.InserisciPilastro(2, 2, tp);
    m.InserisciTrave(1, 2, 1, tt);
    m.InserisciTrave(2, 3, 1, tt);
    m.InserisciTrave(1, 2, 2, tt);
    corlin::TSefInput sef;
    GeneraColonne(m, sef);
    GeneraPilastrate(m);
    const auto colonne = ColonneLette();
    ASSERT_EQ(colonne.size(), 5u);
    const auto b = LeggiTutto(a.base + ".Pilastrate");
    ASSERT_EQ(b.size(), 3 * DimRecordPilastrata);
    const int attese[3] = {2, 2, 1};
    for (int f = 1; f <= 3; ++f) {
        const std::size_t o = static_cast<std::size_t>(f - 1) * DimRecordPilastrata;
        EXPECT_EQ(I32(b, o + 4), f);
        ASSERT_EQ(I32(b, o + 8), attese[f - 1]);
        int pianoPrec = 0;
        for (int k = 0; k < attese[f - 1]; ++k) {
            const auto& c = colonne[static_cast<std::size_t>(I32(b, o + 12 + 4 * static_cast<std::size_t>(k)) - 1)];
            EXPECT_EQ(c.Filo, f);
            EXPECT_GT(c.Piano, pianoPrec); // bottom up
            pianoPrec = c.Piano;
        }
    }
}

TEST(GeneraTravate, TraveSuMuroUnaTravataConLaParete)
{
    TAreaFamiglie a("checks_travate_muro");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ImpostaPiano(1, "P1", 300);
    const int tp = Sezione(m, 'R', "P30", 30, 30);
    const int tt = Sezione(m, 'R', "T30x50", 30, 50);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(400, 0);
    m.InserisciPilastro(1, 1, tp);
    m.InserisciPilastro(2, 1, tp);
    m.InserisciTrave(1, 2, 1, tt);
    m.InserisciMuro(1, 2, 1, 30, 0, 1);
    corlin::TSefInput sef;
    GeneraCampate(m, sef);
    GeneraPareti(m, sef);
    GeneraTravate(m);
    const auto t = LeggiTravate();
    ASSERT_EQ(t.size(), 1u);
    ASSERT_EQ(t[0].Ncamp, 1);
    EXPECT_GT(+t[0].Campate[0].Campata, 0);
    EXPECT_EQ(t[0].Campate[0].ParInf.Num, 1);
    EXPECT_EQ(t[0].Campate[0].ParInf.Pia, 1);
    EXPECT_EQ(t[0].Campate[0].ParSup.Num, 0);
    EXPECT_LE(t[0].Cop, 100.0f);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(0);
    EXPECT_EQ(p->Travata, 1);
    checkdata::TParete::FileChiudi();
}

// The span's cantilever flag: a span is a cantilever when its free end is
// on its first or on its last member. Columns on lines 1 (0, 0) and 2
// (400, 0), beam 1-2; beyond line 2 the beam 2-3 (3 at 600, 0), or 2-3-4
// in two members (4 at 800, 0) with nothing at line 3, or 2-3 on a wall
// from line 3 to line 5 (600, 300).
TEST(GeneraCampate, MensolaDalleEstremitaDellaCampata)
{
    struct Caso {
        const char* nome;
        bool dueAste, muro;
        bool mensola;
    };
    for (const Caso& k : {Caso{"sbalzo", false, false, true}, Caso{"sbalzo in due aste", true, false, true},
                          Caso{"trave sul muro", false, true, false}}) {
        SCOPED_TRACE(k.nome);
        TAreaFamiglie a("checks_campate_mensola");
        nubrel::TInputMovra m;
        m.nuovoFile(false);
        m.ImpostaPiano(1, "P1", 300);
        const int tp = Sezione(m, 'R', "P30", 30, 30);
        const int tt = Sezione(m, 'R', "T30x50", 30, 50);
        for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {400.0f, 0.0f}, {600.0f, 0.0f}, {800.0f, 0.0f}, {600.0f, 300.0f}})
            m.AggiungiFiloFisso(x, y);
        m.InserisciPilastro(1, 1, tp);
        m.InserisciPilastro(2, 1, tp);
        m.InserisciTrave(1, 2, 1, tt);
        m.InserisciTrave(2, 3, 1, tt);
        if (k.dueAste)
            m.InserisciTrave(3, 4, 1, tt);
        if (k.muro)
            m.InserisciMuro(3, 5, 1, 30, 0, 1);
        corlin::TSefInput sef;
        GeneraCampate(m, sef);
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        int mensole = 0, campate = 0;
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i, ++campate) {
            c->FileRead(i, true);
            SCOPED_TRACE(std::to_string(c->Ni) + "-" + std::to_string(c->Nf));
            // The span on its two columns is never one.
            EXPECT_EQ(c->Mensola, c->Ni != 1 && c->Nf != 1 && k.mensola);
            mensole += c->Mensola ? 1 : 0;
        }
        checkdata::TCampata::FileChiudi();
        EXPECT_EQ(campate, 2);
        EXPECT_EQ(mensole, k.mensola ? 1 : 0);
    }
}

// The beam lines built again from the same spans: each span keeps its
// line's number and the span file is not written at all (its bytes, size
// and times as they were), so that no reader hashes it again.
TEST(GeneraTravate, RicostruiteUgualiNonRiscrivonoLeCampate)
{
    TAreaFamiglie a("checks_travate_ricostruite");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ImpostaPiano(1, "P1", 300);
    const int tp = Sezione(m, 'R', "P30", 30, 30);
    const int tt = Sezione(m, 'R', "T30x50", 30, 50);
    for (int f = 0; f < 4; ++f)
        m.AggiungiFiloFisso(500.0f * static_cast<float>(f % 2), 500.0f * static_cast<float>(f / 2));
    m.AggiungiTelaio({1, 2});
    m.AggiungiTelaio({3, 4});
    for (int f = 1; f <= 4; ++f)
        m.InserisciPilastro(f, 1, tp);
    m.InserisciTrave(1, 2, 1, tt);
    m.InserisciTrave(3, 4, 1, tt);
    corlin::TSefInput sef;
    GeneraCampate(m, sef);
    GeneraTravate(m);
    const auto numeri = [] {
        std::vector<int> n;
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            n.push_back(c->Travata);
        }
        checkdata::TCampata::FileChiudi();
        return n;
    };
    const auto prima = numeri();
    ASSERT_EQ(prima.size(), 2u);
    EXPECT_EQ(std::set<int>(prima.begin(), prima.end()), (std::set<int>{1, 2}));
    const fs::path campate = a.base + ".Campate";
    const auto scritta = fs::last_write_time(campate);
    std::ifstream f1(campate, std::ios::binary);
    const std::string byte1((std::istreambuf_iterator<char>(f1)), std::istreambuf_iterator<char>());
    // Past the file system's clock tick: a write would move the time.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    GeneraTravate(m);
    EXPECT_EQ(fs::last_write_time(campate), scritta);
    std::ifstream f2(campate, std::ios::binary);
    const std::string byte2((std::istreambuf_iterator<char>(f2)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(byte1 == byte2);
    EXPECT_EQ(numeri(), prima);
    EXPECT_EQ(LeggiTravate().size(), 2u);
}

TEST(GeneraTravate, TelaioSpezzatoLegnoEAcciaio)
{
    struct Caso {
        const char* nome;
        float dy;              // plan offset of the third line
        uint8_t materiale2;    // material of the second span's section
        bool graficizzaAcciaio;
        std::vector<int> campate; // spans per beam line, in order
    };
    const Caso casi[] = {
        {"allineate", 0, checkdata::MatCA, false, {2}},
        {"fuori linea", 30, checkdata::MatCA, false, {1, 1}},
        {"legno", 0, checkdata::MatLegno, true, {1}},
        {"acciaio escluso", 0, checkdata::MatAcciaio, false, {1}},
        {"acciaio disegnato", 0, checkdata::MatAcciaio, true, {2}},
    };
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto prima = pref;
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        TAreaFamiglie a(std::string("checks_travate_casi_") + std::to_string(&k - casi));
        nubrel::TInputMovra m;
        m.nuovoFile(false);
        m.ImpostaPiano(1, "P1", 300);
        const int tp = Sezione(m, 'R', "P30", 30, 30);
        const int tt = Sezione(m, 'R', "T30x50", 30, 50);
        vantor2::TSezione s2;
        s2.Forma = 'R';
        s2.Nome = "T2";
        s2.NumMateriale = 1;
        s2.TipoMateriale = k.materiale2;
        s2.D[1] = 30;
        s2.D[2] = 50;
        const int t2 = m.AggiungiTipologia(s2);
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(500, 0);
        m.AggiungiFiloFisso(1000, k.dy);
        m.AggiungiTelaio({1, 2, 3});
        for (int f = 1; f <= 3; ++f)
            m.InserisciPilastro(f, 1, tp);
        m.InserisciTrave(1, 2, 1, tt);
        m.InserisciTrave(2, 3, 1, t2);
        pref.TelSpezzaSeDyMax = 10;
        pref.Graficizza_Aste_Acciaio = k.graficizzaAcciaio;
        corlin::TSefInput sef;
        GeneraCampate(m, sef);
        GeneraTravate(m);
        std::vector<int> n;
        for (const auto& t : LeggiTravate())
            n.push_back(t.Ncamp);
        EXPECT_EQ(n, k.campate);
    }
    pref = prima;
}
