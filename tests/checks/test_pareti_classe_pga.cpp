// The class of an assessed concrete wall handed to the solver plates of its
// mesh, so that the plates' output of the assessment knows which plates
// belong to a ductile wall.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

// Two walls of storey 1 (A between lines 1 and 2, B between 2 and 3) and a
// solver input of five plates: A's mesh split into plates 1 and 2, B's
// into 3, a further plate of A's (4) after B's and a plate of B's (5):
// the owner walk from each wall's first plate stops at the first plate of
// another owner.
struct TModelloClassePGA {
    nubrel::TInputMovra m;
    corlin::TSefInput sef;
    int a = 0, b = 0, globA = 0, globB = 0;

    TModelloClassePGA()
    {
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(200, 0);
        m.AggiungiFiloFisso(400, 0);
        m.ImpostaPiano(1, "Piano 1", 300);
        a = m.InserisciMuro(1, 2, 1, 20, 0, 1);
        b = m.InserisciMuro(2, 3, 1, 20, 0, 1);
        globA = m.Muri.getIdGlobale(1, a);
        globB = m.Muri.getIdGlobale(1, b);
        m.Muri.setIndiceSef(a, 1, 1);
        m.Muri.setIndiceSef(b, 1, 3);
        sef.NumPiastre = 5;
        sef.Piastre.resize(6);
        const int proprietari[6] = {0, globA, globA, globB, globA, globB};
        for (std::size_t g = 1; g <= 5; ++g)
            sef.Piastre[g].NumeroGlobale = proprietari[g];
    }
    std::unique_ptr<checkdata::TParete> Parete(uint8_t classe, const std::vector<int>& muri) const
    {
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->Piano = 1;
        p->TipoElementoPGA = classe;
        p->Elem.SettaLen(static_cast<int>(muri.size()));
        for (std::size_t k = 0; k < muri.size(); ++k)
            p->Elem.Id[k + 1] = {m.Muri.getIdGlobale(1, muri[k]), 1, muri[k]};
        return p;
    }
};

std::vector<bool> Flag(const TVetDatiPiastraPGA& d)
{
    std::vector<bool> v;
    for (const auto& e : d)
        v.push_back(e.Duttile);
    return v;
}

} // namespace

// Cases from an output where every plate starts brittle, or every plate
// starts ductile: which plates the wall's class reaches.
TEST(PareteClassePGA, PiastreDelMuro)
{
    TModelloClassePGA mc;
    const struct {
        const char* nome;
        uint8_t classe;
        std::vector<int> muri;
        bool inizio;
        int assegnate;
        std::vector<bool> atteso; // entries 0..5
    } casi[] = {
        {"A duttile: le sue piastre 1 e 2, non la 4", checkdata::TEPGA_Duttile, {mc.a}, false, 2,
         {false, true, true, false, false, false}},
        {"A fragile toglie il flag alle sue", checkdata::TEPGA_Fragile, {mc.a}, true, 2,
         {true, false, false, true, true, true}},
        {"A e B in linea, duttile: 1, 2 e 3", checkdata::TEPGA_Duttile, {mc.a, mc.b}, false, 3,
         {false, true, true, true, false, false}},
        {"non classificata: nulla", checkdata::TEPGA_Non_Elaborato, {mc.a}, true, 0,
         {true, true, true, true, true, true}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        TVetDatiPiastraPGA d(6);
        for (auto& e : d)
            e.Duttile = k.inizio;
        EXPECT_EQ(AssegnaClassePiastrePGA(mc.m, mc.sef, *mc.Parete(k.classe, k.muri), d), k.assegnate);
        EXPECT_EQ(Flag(d), k.atteso);
    }
}

// An output shorter than the plates grows to them; a wall without mesh,
// or whose first plate the solver input does not hold (a stale number, a
// count beyond the list), sets nothing and does not fail.
TEST(PareteClassePGA, DatiIncompleti)
{
    TModelloClassePGA mc;
    TVetDatiPiastraPGA d;
    EXPECT_EQ(AssegnaClassePiastrePGA(mc.m, mc.sef, *mc.Parete(checkdata::TEPGA_Duttile, {mc.b}), d), 1);
    EXPECT_EQ(Flag(d), (std::vector<bool>{false, false, false, true, false, false}));

    for (int indice : {0, 6, -2}) {
        SCOPED_TRACE(indice);
        mc.m.Muri.setIndiceSef(mc.a, 1, indice);
        TVetDatiPiastraPGA v(6);
        EXPECT_EQ(AssegnaClassePiastrePGA(mc.m, mc.sef, *mc.Parete(checkdata::TEPGA_Duttile, {mc.a}), v), 0);
        EXPECT_EQ(Flag(v), std::vector<bool>(6, false));
    }
    // The count says eight plates, the list holds five.
    mc.m.Muri.setIndiceSef(mc.a, 1, 1);
    mc.sef.NumPiastre = 8;
    TVetDatiPiastraPGA v;
    EXPECT_EQ(AssegnaClassePiastrePGA(mc.m, mc.sef, *mc.Parete(checkdata::TEPGA_Duttile, {mc.a}), v), 2);
    EXPECT_EQ(v.size(), 6u);
}

// The plates' output from the wall file of the working folder: the walls
// the checks classed give their plates their class; without the file
// every plate is brittle (no wall was classed ductile).
TEST(PareteClassePGA, DalFilePareti)
{
    namespace fs = std::filesystem;
    TModelloClassePGA mc;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pareti_classe_pga";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::FilePareti().Chiudi();
    checkdata::ImpostaNomeFileTmp(dir / "Archivio.mvr");

    EXPECT_EQ(Flag(DatiPiastrePGAPareti(mc.m, mc.sef)), std::vector<bool>(6, false));

    checkdata::TParete::FileApri(true);
    mc.Parete(checkdata::TEPGA_Fragile, {mc.b})->FileWrite(0);
    mc.Parete(checkdata::TEPGA_Duttile, {mc.a})->FileWrite(1);
    checkdata::TParete::FileChiudi();
    EXPECT_EQ(Flag(DatiPiastrePGAPareti(mc.m, mc.sef)), (std::vector<bool>{false, true, true, false, false, false}));
    EXPECT_FALSE(checkdata::FilePareti().Aperto());
    fs::remove_all(dir);
}
