// The content scan and the chapter tree: the outline's order, which
// paragraphs the two example buildings enable, and the flags read from the
// check-result files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/vantor/Errori.h"
#include "report/EsempioRelazione.h"

using namespace report;
namespace fs = std::filesystem;

namespace {

std::vector<int> Ids(const std::vector<TVoceParagrafo>& v)
{
    std::vector<int> r;
    for (const auto& p : v)
        r.push_back(p.id);
    return r;
}

bool Ha(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

// Positions of every id in the full outline (an id of the results names
// one paragraph in the pushover, assessment and design branches).
std::map<int, std::vector<std::size_t>> PosizioniSchema()
{
    std::map<int, std::vector<std::size_t>> pos;
    const auto tutti = SchemaParagrafi(true);
    for (std::size_t i = 0; i < tutti.size(); ++i)
        pos[tutti[i].id].push_back(i);
    return pos;
}

// The tree's items follow the outline and every parent comes before its
// children.
void ControllaOrdineAlbero()
{
    const auto pos = PosizioniSchema();
    std::size_t prec = 0;
    bool primo = true;
    for (const auto& v : AlberoParagrafi.Voci()) {
        ASSERT_TRUE(pos.count(v.id)) << v.id;
        // The first place of the id past the previous item.
        const auto& p = pos.at(v.id);
        const auto it = std::find_if(p.begin(), p.end(), [&](std::size_t x) { return primo || x > prec; });
        EXPECT_TRUE(it != p.end()) << v.id;
        if (it == p.end())
            continue;
        prec = *it;
        primo = false;
        if (v.padre != 0) {
            EXPECT_LT(v.padre, NodiAlberoParagrafi[static_cast<std::size_t>(v.id)]) << v.id;
        }
        EXPECT_TRUE(EsisteScrittoreParagrafo(v.id) ||
                    std::any_of(AlberoParagrafi.Voci().begin(), AlberoParagrafi.Voci().end(),
                                [&](const TVoceAlbero& f) { return f.padre == NodiAlberoParagrafi[static_cast<std::size_t>(v.id)]; }))
            << v.id;
    }
}

class Contenuti : public EsempioRelazione {};


TEST(SchemaParagrafi, ElencoCompletoInOrdine)
{
    const auto tutti = Ids(SchemaParagrafi(true));
    // The main report, in the order of the outline.
    const std::vector<int> principale = {2,  3,  4,  5,  6,  7,  8,    9,    10,  11,  12,  13,   14,  1856, 18, 803, 19,
                                         1000, 157, 22, 23, 24, 256, 25, 26, 27, 28, 29, 201, 1850, 1851, 30, 521,
                                         1408, 1409, 1400, 31, 255, 32, 33, 280, 34, 250, 1650, 35, 36};
    ASSERT_GE(tutti.size(), principale.size());
    EXPECT_EQ(std::vector<int>(tutti.begin(), tutti.begin() + static_cast<long>(principale.size())), principale);
    // Every id of every branch is listed, in 1..4000: results, the three
    // assessment groups, checks, annexes and the user load conditions.
    for (int id : {82, 85, 88, 91, 94, 97, 46, 47, 1777, 78, 79, 1007, 1008, 2004, 2083, 2086, 555, 556, 2015, 1691,
                   2075, 1355, 2082, 1119, 1356, 279, 1057, 2063, 37, 38, 304, 42, 238, 244, 50, 54, 58, 59, 183, 80, 310,
                   302, 311, 81, 100, 101, 312, 303, 102, 192, 193, 314, 315, 316, 194, 195, 196, 317, 318, 319, 197,
                   850, 851, 856, 2001, 535, 103, 1030, 1001, 301, 320, 109, 110, 111, 257, 112, 2069, 266, 300, 321,
                   450, 455, 322, 113, 1701, 159, 160, 161, 162, 323, 536, 124, 258, 325, 451, 456, 2070, 2071, 324,
                   125, 126, 127, 1785, 1786, 163, 114, 135, 1100, 1101, 1600, 136, 326, 139, 259, 327, 452, 457, 2090,
                   140, 141, 251, 142, 268, 267, 265, 263, 294, 144, 171, 2005, 2006, 1063, 1064, 1073, 1078, 2007,
                   2008, 458, 143, 1787, 1788, 1789, 170, 199, 200, 800, 145, 802, 164, 328, 165, 166, 337, 169, 329,
                   453, 454, 330, 167, 168, 801, 150, 151, 152, 1121, 1521, 339, 340, 341, 342, 1120, 153, 154, 155,
                   343, 344, 345, 346, 1122, 1123, 156, 146, 147, 148, 198, 252, 253, 254, 277, 338, 1079, 1080, 1081,
                   1778, 1784, 1779, 1780, 1781, 1782, 1783, 3001, 3002, 3003, 3004, 3501, 3502, 3077, 3080, 3539, 3540})
        EXPECT_TRUE(Ha(tutti, id)) << id;
    for (int id : tutti) {
        EXPECT_GE(id, 1);
        EXPECT_LE(id, NumParagrafiMax);
    }
    // The paragraphs without a writer are listed once, and never one that has one.
    const auto& senza = ParagrafiSenzaScrittore();
    EXPECT_EQ(std::set<int>(senza.begin(), senza.end()).size(), senza.size());
    for (int id : senza)
        EXPECT_FALSE(EsisteScrittoreParagrafo(id)) << id;
    for (int id : {2, 14, 23, 35, 36, 37, 150, 151, 152, 1521, 339, 1120, 1121, 1123, 154, 155, 1778, 1779, 1780, 157, 1850, 1856, 1408, 1409, 1400, 250, 535})
        EXPECT_FALSE(Ha(senza, id)) << id;
    EXPECT_EQ(DidascaliaParagrafo(850), "Combinazioni");
    EXPECT_EQ(DidascaliaParagrafo(1788), "PARETI DISSIPATIVE");
}

// The framed example before its calculation: model paragraphs, the
// condition results without restraint reactions (no solver input yet), no
// check part; the tree keeps the outline's order.
TEST_F(Contenuti, EsempioTelaiSenzaCalcolo)
{
    ControllaOrdineAlbero();
    const auto ids = Ids(SchemaParagrafi(false));
    for (int id : {2, 14, 23, 24, 26, 27, 28, 29, 30, 31, 36, 37, 38, 304, 42, 50, 54, 78, 80, 850})
        EXPECT_TRUE(Ha(ids, id)) << id;
    // Not offered: steel, timber, panels, masonry, walls and their results,
    // the checks (no results) and the annexes of the checks.
    for (int id : {18, 19, 803, 1000, 172, 192, 41, 100, 106, 555, 151, 156, 1850})
        EXPECT_FALSE(Ha(ids, id)) << id;
    EXPECT_TRUE(Presenze.PresCA);
    EXPECT_FALSE(Presenze.PresPareteCAGenerica);
    // Seismic: the base hazard annex, a top-level item without "Allegati".
    EXPECT_TRUE(Presenze.PresPericolositaBase);
    ASSERT_TRUE(Ha(ids, 1778));
    const auto schema = SchemaParagrafi(false);
    const auto it = std::find_if(schema.begin(), schema.end(), [](const TVoceParagrafo& v) { return v.id == 1778; });
    EXPECT_EQ(it->padre, 0);
    EXPECT_EQ(it->didascalia, "Allegato A (Pericolosità Sismica di Base)");
}

// Both examples calculated: the solver input decides the restraint
// reactions, the walls example enables the wall and plate results.
TEST(ContenutiEsempi, CalcolatiAbilitanoIRisultati)
{
    for (bool pareti : {false, true}) {
        SCOPED_TRACE(pareti ? "pareti" : "telai");
        auto e = esempio_test::EsempioCondiviso(pareti ? "report_contenuti_pareti" : "report_contenuti_telai", pareti);
        ASSERT_TRUE(e->Riuscito);
        ImpostaContestoRelazione(e->Modello, e->Calcolo.GetPSefInput(), e->Base, "esempio");
        ImpostazioniRelazione = {};
        ImpostazioniDefault(ImpostazioniRelazione);
        RipristinaAlberoParagrafi();
        ControllaOrdineAlbero();
        EXPECT_TRUE(Presenze.PresVincoliMolle);
        EXPECT_TRUE(Presenze.PresPesiImpalcati);
        const auto ids = Ids(SchemaParagrafi(false));
        for (int id : {37, 38, 39, 40, 41, 100, 101, 2001})
            EXPECT_TRUE(Ha(ids, id)) << id;
        EXPECT_EQ(Ha(ids, 172), pareti);
        EXPECT_EQ(Ha(ids, 192), pareti);
        EXPECT_EQ(Ha(ids, 280), pareti);
        EXPECT_EQ(Ha(ids, 256), pareti || Presenze.PresTraviFondazione || Presenze.PresPlinti);
        // Only the paragraphs with a writer reach the tree.
        EXPECT_NE(NodiAlberoParagrafi[29], 0);
        EXPECT_NE(NodiAlberoParagrafi[37], 0);
        EXPECT_NE(NodiAlberoParagrafi[36], 0);
        EXPECT_EQ(NodiAlberoParagrafi[280] != 0, pareti);
        InputMovraRel = nullptr;
        SefInputRel.reset();
    }
}

// A check-result file of beam spans and one of plinths decide the check
// paragraphs; a damaged plinth file ends the scan with an Italian error.
TEST_F(Contenuti, FileDeiRisultatiDecidonoLeVerifiche)
{
    using namespace checkdata;
    for (auto* f : {&FileCampate(), &FileColonne(), &FilePareti(), &FileNodiStru()})
        f->Chiudi();
    ImpostaNomeFileTmp(NomeFileTmpRel);
    // A foundation span with its bending check run, and an elevation span
    // enlarged by a concrete jacket.
    {
        TCampata::FileApri(true);
        auto c = std::make_unique<TCampata>();
        c->Piano = 0;
        c->Forma = u'F';
        c->Mater = MatCA;
        c->Mat_CA.V().SetBool(TCampata_Mat_CA::EseguireVerFlessione, true);
        c->Mat_CA.PreFle(0).SetBool(TCampataPreFleSLU::EsitoVerificaSlu + 56, true);
        c->FileWrite(0);
        auto r = std::make_unique<TCampata>();
        r->Piano = 1;
        r->Forma = u'R';
        r->Mater = MatCA;
        r->Mat_CA.V().Set<int32_t>(TCampata_Mat_CA::Id_All, 2);
        r->FileWrite(1);
        TCampata::FileChiudi();
    }
    // Plinths: a pile cap on micropiles (T 3, pile kind 2) and a socket.
    auto scriviPlinti = [&](std::size_t dim, int32_t tipo, uint8_t pali) {
        std::vector<uint8_t> b(dim, 0);
        if (dim >= plinto::Dimensione) {
            std::memcpy(b.data() + 56542, &tipo, 4);
            b[54767] = pali;
            const int32_t bicchiere = 1;
            std::memcpy(b.data() + 131778, &bicchiere, 4);
        }
        std::ofstream(NomeFileTmpRel + ".Plinti", std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    scriviPlinti(plinto::Dimensione, 3, 2);
    // An infill record with its checks run, which counts only with results.
    {
        std::vector<uint8_t> b(1687, 0);
        b[1686] = 1;
        std::ofstream(NomeFileTmpRel + ".Tamponamenti", std::ios::binary).write(reinterpret_cast<const char*>(b.data()), 1687);
    }
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoVerifiche = 2; });
    RipristinaAlberoParagrafi();
    ASSERT_TRUE(RisultatiPresenti);
    const auto& P = Presenze;
    EXPECT_TRUE(P.PresFlessioneTraviCA);
    EXPECT_TRUE(P.PresFlessioneTraviFond);
    EXPECT_TRUE(P.PresTaglioTraviCA);
    EXPECT_TRUE(P.PresTaglioTraviFond);
    EXPECT_TRUE(P.PresRingrossiTravi);
    EXPECT_FALSE(P.PresRingrossiTraviFond);
    EXPECT_TRUE(P.PresTraviCA);
    // Micropiles only: no plinth, piles, and the soil stresses stay as they were.
    EXPECT_FALSE(P.PresPlinti);
    EXPECT_TRUE(P.PresPaliFondazione);
    EXPECT_TRUE(P.PresPlintiABicchiere);
    EXPECT_TRUE(P.PresVerificheTamponamenti);
    // With results the element chapters follow the check files: the
    // foundation span's record offers the foundation-beam chapter even
    // though this project has no solver input to name its members.
    const auto ids = Ids(SchemaParagrafi(false));
    for (int id : {14, 106, 120, 121, 323, 122, 123, 136, 137, 138, 156, 198, 1081})
        EXPECT_TRUE(Ha(ids, id)) << id;
    EXPECT_TRUE(P.PresTraviFondazione);
    EXPECT_FALSE(Ha(ids, 146));

    // Without results the files do not count.
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoVerifiche = 0; });
    RipristinaAlberoParagrafi();
    EXPECT_FALSE(Presenze.PresVerificheTamponamenti);
    EXPECT_FALSE(Presenze.PresPaliFondazione);
    EXPECT_FALSE(Ha(Ids(SchemaParagrafi(false)), 106));

    // A plinth file cut short: a clear error, the tree emptied.
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoVerifiche = 2; });
    scriviPlinti(1000, 0, 0);
    try {
        RipristinaAlberoParagrafi();
        ADD_FAILURE() << "nessun errore";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("danneggiato"), std::string::npos) << e.what();
    }
    fs::remove(NomeFileTmpRel + ".Plinti");
    fs::remove(NomeFileTmpRel + ".Campate");
}

// A non-linear analysis: the check files are ignored, the pushover results
// are offered, the element chapters are not.
TEST_F(Contenuti, NonLineare)
{
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 2;
        d.Stati.StatoVerifiche = 2;
    });
    RipristinaAlberoParagrafi();
    const auto ids = Ids(SchemaParagrafi(false));
    for (int id : {82, 85, 88, 91, 94, 1779, 1780, 1781})
        EXPECT_TRUE(Ha(ids, id)) << id;
    for (int id : {14, 37, 78, 850, 106})
        EXPECT_FALSE(Ha(ids, id)) << id;
    ControllaOrdineAlbero();
}

// The serviceability switches of one combination decide the SLE envelope
// items; the others stay off.
TEST_F(Contenuti, VerificheEsercizioPerCombinazione)
{
    auto& p = checkdata::PreferenzeVerifiche();
    const auto salvato = p.Sle;
    p.Sle = {};
    EXPECT_FALSE(VerificheEsercizioAttive(modello));
    EXPECT_FALSE(Ha(Ids(SchemaParagrafi(false)), 81));
    p.Sle.TraveCA.Freq.Fessurazione = true;
    EXPECT_TRUE(VerificheEsercizioFrequentiAttive());
    EXPECT_FALSE(VerificheEsercizioCaratteristicheAttive());
    EXPECT_FALSE(VerificheEsercizioQuasiPermanentiAttive());
    EXPECT_TRUE(VerificheEsercizioAttive(modello));
    EXPECT_TRUE(Ha(Ids(SchemaParagrafi(false)), 81));
    p.Sle = {};
    // Columns count with their stress check only.
    p.Sle.PilasCA.Perm.Fessurazione = true;
    EXPECT_FALSE(VerificheEsercizioQuasiPermanentiAttive());
    p.Sle.PilasCA.Perm.TensioniEse = true;
    EXPECT_TRUE(VerificheEsercizioQuasiPermanentiAttive());
    p.Sle = salvato;
}

} // namespace
