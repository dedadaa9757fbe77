// The PGA statistics of an assessed building, floor by floor, from check
// records written by hand: which families count for which check, which
// limit-state blocks each family keeps, the per-floor and per-structure
// percentages, and the window's table.
#include <gtest/gtest.h>

#include <iterator>

#include <QApplication>
#include <QButtonGroup>
#include <QListWidget>
#include <QTableWidget>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/global/UStatistichePGA.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/ui/UFormStatistichePGA.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;
using namespace checks;
using checkdata::TPGALamda;

namespace {

constexpr double kNonTrovataStat = 1e30;

TPGALamda PgaStat(std::initializer_list<std::pair<int, double>> valori)
{
    TPGALamda p;
    // The record is packed: its entries are assigned one by one, never
    // bound to a reference.
    for (std::size_t k = 0; k < std::size(p.VetPga); ++k)
        p.VetPga[k] = kNonTrovataStat;
    for (auto [i, v] : valori)
        p.VetPga[i] = v;
    return p;
}

// Indices: 0 bending, 1 shear, 2 deformation capacity, 3 bearing, 4 joint.
// Floor 1: a brittle beam failing in shear at 0.12 and in bending at 0.20,
// a ductile beam never reaching a limit, a brittle steel beam failing in
// shear at 0.01 (steel members are checked at the steps too), a beam not
// checked; a column at 0.08 (bending) at SLV and 0.05 at SLC.
// Floor 2: a joint at 0.15. Foundation (floor 0): a raft at 0.30 at SLV, a
// plinth at 0.25, an infill panel on floor 1 (its records keep no PGA).
void ScriviRecordStat(const std::string& base)
{
    fs::remove_all(fs::path(base).parent_path());
    fs::create_directories(fs::path(base).parent_path());
    checkdata::ImpostaNomeFileTmp(base);
    struct TTraveStat {
        uint8_t mater, esito, tipo;
        TPGALamda slv;
    };
    const TTraveStat travi[] = {
        {checkdata::MatCA, checkdata::EV_KO, checkdata::TEPGA_Fragile, PgaStat({{1, 0.12}, {0, 0.20}})},
        {checkdata::MatCA, checkdata::EV_OK, checkdata::TEPGA_Duttile, PgaStat({})},
        {checkdata::MatAcciaio, checkdata::EV_KO, checkdata::TEPGA_Fragile, PgaStat({{1, 0.01}})},
        {checkdata::MatCA, checkdata::EV_None, checkdata::TEPGA_Fragile, PgaStat({{1, 0.01}})},
    };
    checkdata::TCampata::FileApri(true);
    for (std::size_t k = 0; k < std::size(travi); ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->Piano = 1;
        c->Mater = travi[k].mater;
        c->EsitoVerifica = travi[k].esito;
        c->TipoElementoPGA = travi[k].tipo;
        c->PGALamda_Slv = travi[k].slv;
        c->PGALamda_Slc = c->PGALamda_SldRig = c->PGALamda_Slo = c->PGALamda_SldRes = PgaStat({});
        c->FileWrite(static_cast<int64_t>(k));
    }
    checkdata::TCampata::FileChiudi();
    checkdata::TColonna::FileApri(true);
    {
        auto c = std::make_unique<checkdata::TColonna>();
        c->Piano = 1;
        c->EsitoVerifica = checkdata::EV_KO;
        c->TipoElementoPGA = checkdata::TEPGA_Duttile;
        c->PGALamda_Slv = PgaStat({{0, 0.08}});
        c->PGALamda_Slc = PgaStat({{0, 0.05}});
        c->PGALamda_SldRig = c->PGALamda_Slo = c->PGALamda_SldRes = PgaStat({});
        c->FileWrite(0);
    }
    checkdata::TColonna::FileChiudi();
    checkdata::TNodoStru::FileApri(true);
    {
        auto n = std::make_unique<checkdata::TNodoStru>();
        n->Piano = 2;
        n->EsitoVerifica = checkdata::EV_KO;
        n->PGALamda_slv = PgaStat({{4, 0.15}});
        n->PGALamda_Slc = n->PGALamda_SldRig = n->PGALamda_SldRes = PgaStat({});
        n->FileWrite(0);
    }
    checkdata::TNodoStru::FileChiudi();

    auto scriviPga = [](std::vector<uint8_t>& b, std::size_t off, const TPGALamda& p) {
        std::memcpy(b.data() + off, p.VetPga, sizeof p.VetPga);
    };
    {
        using P = checkdata::TPLatea;
        std::vector<uint8_t> b(sizeof(P), 0);
        b[P::Piano] = 0;
        b[P::EsitoVerifica] = checkdata::EV_KO;
        scriviPga(b, P::PGALamda_slv, PgaStat({{0, 0.30}}));
        scriviPga(b, P::PGALamda_slc, PgaStat({}));
        scriviPga(b, P::PGALamda_sld, PgaStat({{0, 0.01}}));
        std::ofstream(checkdata::NomeFileLavoro(".Platee"), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    {
        namespace pl = checkdata::plinto;
        std::vector<uint8_t> b(pl::Dimensione, 0);
        b[1] = 0;
        b[pl::Esito] = checkdata::EV_KO;
        scriviPga(b, pl::PGALamda[0], PgaStat({{3, 0.25}}));
        scriviPga(b, pl::PGALamda[1], PgaStat({}));
        scriviPga(b, pl::PGALamda[2], PgaStat({{3, 0.01}}));
        std::ofstream(checkdata::NomeFileLavoro(".Plinti"), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    {
        TRecordTamponamento t;
        t.Piano = 1;
        t.Tipologia = 1;
        t.Esito = checkdata::EV_OK;
        std::vector<uint8_t> b;
        ScriviRecordTamponamento(t, b);
        std::ofstream(checkdata::NomeFileLavoro(".Tamponamenti"), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
}

std::string BaseStat()
{
    static const std::string base = [] {
        const std::string b = (fs::path(MOVRA_TEST_TMP) / "statistiche_pga" / "Archivio").string();
        ScriviRecordStat(b);
        return b;
    }();
    checkdata::ImpostaNomeFileTmp(base);
    return base;
}

} // namespace

TEST(StatistichePGA, FamiglieStatiETipiDiVerifica)
{
    BaseStat();
    struct TCasoStat {
        const char* nome;
        TStatoStatPGA stato;
        TVerificaStatPGA ver;
        // floors 0, 1, 2: elements, found, brittle, min, max, mean
        int el[3], tr[3], fr[3];
        double min[3], max[3], med[3];
    };
    const TCasoStat casi[] = {
        // Global: each element's least capacity (beam 0.12, steel beam 0.01,
        // column 0.08, joint 0.15, raft 0.30, plinth 0.25); the infill
        // counts, never found.
        {"Slv globale", TStatoStatPGA::Slv, TVerificaStatPGA::Globale, {2, 5, 1}, {2, 3, 1}, {2, 3, 1},
         {0.25, 0.01, 0.15}, {0.30, 0.12, 0.15}, {0.275, 0.07, 0.15}},
        // Shear: columns count (no shear capacity found), joints do not.
        {"Slv taglio", TStatoStatPGA::Slv, TVerificaStatPGA::Taglio, {2, 5, 0}, {0, 2, 0}, {2, 3, 0},
         {0, 0.01, 0}, {0, 0.12, 0}, {0, 0.065, 0}},
        // Joint: only structural nodes.
        {"Slv nodo", TStatoStatPGA::Slv, TVerificaStatPGA::Nodo, {0, 0, 1}, {0, 0, 1}, {0, 0, 1},
         {0, 0, 0.15}, {0, 0, 0.15}, {0, 0, 0.15}},
        // SLC: the column's 0.05; rafts and plinths keep SLC blocks, empty here.
        {"Slc globale", TStatoStatPGA::Slc, TVerificaStatPGA::Globale, {2, 5, 1}, {0, 1, 0}, {2, 3, 1},
         {0, 0.05, 0}, {0, 0.05, 0}, {0, 0.05, 0}},
        // SLD: rafts, plinths and joints keep nothing: counted, never found,
        // even where a value sits in a block they do not keep.
        {"Sld globale", TStatoStatPGA::SldRig, TVerificaStatPGA::Globale, {2, 5, 1}, {0, 0, 0}, {2, 3, 1},
         {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TOpzioniStatPGA o;
        o.Stato = c.stato;
        o.Verifica = c.ver;
        const auto s = CalcolaStatistichePGA(o, 2);
        ASSERT_EQ(s.Piani.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const auto& p = s.Piani[k];
            EXPECT_EQ(p.Elementi, c.el[k]);
            EXPECT_EQ(p.Trovati, c.tr[k]);
            EXPECT_EQ(p.Fragili, c.fr[k]);
            EXPECT_NEAR(p.PgaMin, c.min[k], 1e-12);
            EXPECT_NEAR(p.PgaMax, c.max[k], 1e-12);
            EXPECT_NEAR(p.PgaMedia, c.med[k], 1e-12);
            EXPECT_NEAR(p.PercNV, p.Elementi ? 100.0 * p.Trovati / p.Elementi : 0.0, 1e-9);
        }
    }
}

TEST(StatistichePGA, PercentualiDellaStrutturaEFamiglieEscluse)
{
    BaseStat();
    TOpzioniStatPGA o;
    o.PerStruttura = true;
    auto s = CalcolaStatistichePGA(o, 2);
    EXPECT_EQ(s.TotElementi, 8);
    EXPECT_NEAR(s.Piani[1].PercNV, 100.0 * 3 / 8, 1e-9);
    EXPECT_NEAR(s.TotPercNV, 100.0 * 6 / 8, 1e-9);
    EXPECT_NEAR(s.TotPercFragili, 100.0 * 6 / 8, 1e-9);

    o.Famiglie.fill(false);
    o.Famiglie[static_cast<std::size_t>(TFamigliaStatPGA::Pilastri)] = true;
    s = CalcolaStatistichePGA(o, 2);
    EXPECT_EQ(s.TotElementi, 1);
    // A family outside the kind of check adds nothing.
    o.Verifica = TVerificaStatPGA::Nodo;
    EXPECT_EQ(CalcolaStatistichePGA(o, 2).TotElementi, 0);
}

TEST(StatistichePGA, FinestraTabellaEStatiLimite)
{
    BaseStat();
    nubrel::TInputMovra m;
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.NumPiani = 2; }, {});
    TFormStatistichePGA f(nullptr, nullptr, m);
    auto* t = f.StringGrid1;
    ASSERT_EQ(t->rowCount(), 7);
    ASSERT_EQ(t->columnCount(), 4);
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("Piano"));
    EXPECT_EQ(t->item(1, 2)->text(), QStringLiteral("5"));
    EXPECT_EQ(t->item(2, 2)->text(), QStringLiteral("60.0"));
    EXPECT_EQ(t->item(4, 2)->text(), QStringLiteral("0.010"));
    EXPECT_EQ(t->item(6, 1)->text(), QStringLiteral("0.275"));
    // "Per struttura" adds the totals column.
    f.RG_CalcPerc->button(1)->click();
    ASSERT_EQ(t->columnCount(), 5);
    EXPECT_EQ(t->item(0, 4)->text(), QStringLiteral("TOTALE"));
    EXPECT_EQ(t->item(2, 4)->text(), QStringLiteral("75.0"));
    // A floor with nothing found shows dashes.
    f.RG_Verifica->button(4)->click();
    EXPECT_EQ(t->item(4, 1)->text(), QStringLiteral("-"));
    // NTC 2018 without assessment data: SLV only, the other states off.
    EXPECT_TRUE(f.RG_Pga->button(0)->isEnabled());
    EXPECT_EQ(f.RG_Pga->button(0)->text(), QStringLiteral("Slv"));
    EXPECT_FALSE(f.RG_Pga->button(2)->isEnabled());
    // Unticking a family computes again.
    f.CLB_Elementi->item(5)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(t->item(1, 3)->text(), QStringLiteral("0"));
}
