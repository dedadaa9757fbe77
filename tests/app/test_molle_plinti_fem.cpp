// The plinth springs the graphic input asks for: the six unit-action runs
// on the model's concrete and strata column, their working files gone
// afterwards, also when the run fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/model/UMollePlintiFEM.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

namespace fs = std::filesystem;

namespace {

fs::path Cartella(const std::string& nome)
{
    const auto d = fs::path(MOVRA_TEST_TMP) / "app_molle_plinti" / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

bool Vuota(const fs::path& d)
{
    return fs::is_empty(d);
}

vantor2::TColStrato Colonna()
{
    vantor2::TColStrato col;
    col.Nome = "Sabbia";
    col.NumStrati = 1;
    auto& s = col.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 2000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSaturo] = 2000;
    s.Val[vantor2::TStrato::AngoloAttrito] = 30;
    s.Val[vantor2::TStrato::ModuloElastico] = 300;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    return col;
}

struct ModelloConStrati {
    nubrel::TInputMovra m;
    ModelloConStrati()
    {
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
        m.ColonneStratigrafiche->aggiungiColonna(Colonna());
        auto c2 = Colonna();
        c2.Strati[1].Val[vantor2::TStrato::AngoloAttrito] = 36; // a stronger, stiffer soil
        c2.Strati[1].Val[vantor2::TStrato::ModuloElastico] = 600;
        m.ColonneStratigrafiche->aggiungiColonna(c2);
    }
};

femprep::TDatiPlintoFEM Blocco()
{
    femprep::TDatiPlintoFEM p;
    p.Tipo = 12;
    p.B = 200;
    p.L = 300;
    p.H = 80;
    return p;
}

femprep::TDatiPlintoFEM PlintoSuPali()
{
    femprep::TDatiPlintoFEM p;
    p.Tipo = 4; // three piles and a centre one
    p.H = 100;
    p.D = 60;
    p.c = 60;
    p.s = 120;
    p.Lp = 1200;
    return p;
}

} // namespace

TEST(MollePlintiFEM, SeiRigidezzeDallaColonnaSceltaSenzaFileResidui)
{
    ModelloConStrati mc;
    for (const auto& tipo : {Blocco(), PlintoSuPali()}) {
        const auto dir = Cartella("sei");
        movra::TSceltaMollePlinto scelta;
        scelta.NumCol = 1;
        std::array<double, 6> K1{}, K2{};
        std::vector<std::string> visti;
        movra::InputMovra1TipologiePlintoModelloFEM(mc.m, dir.string(), scelta, tipo, K1,
                                                    [&](const std::vector<std::string>& f, const std::vector<std::string>&) {
                                                        visti = f;
                                                        for (const auto& n : f)
                                                            EXPECT_TRUE(fs::exists(n)) << n;
                                                    });
        ASSERT_EQ(visti.size(), 6u);
        EXPECT_NE(visti[0].find("MollePlinti.sef"), std::string::npos);
        EXPECT_TRUE(Vuota(dir));
        for (double k : K1)
            EXPECT_GT(k, 0.0);
        EXPECT_EQ(mc.m.ColonneStratigrafiche->Dati().ColonnaFEM, 1);
        // The other column, stronger and stiffer, gives stiffer springs; the
        // model remembers the choice.
        scelta.NumCol = 2;
        movra::InputMovra1TipologiePlintoModelloFEM(mc.m, dir.string(), scelta, tipo, K2);
        EXPECT_TRUE(Vuota(dir));
        EXPECT_EQ(mc.m.ColonneStratigrafiche->Dati().ColonnaFEM, 2);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_GT(K2[i], K1[i] * 1.05) << i;
        // No column given: the remembered one.
        std::array<double, 6> K3{};
        movra::InputMovra1TipologiePlintoModelloFEM(mc.m, dir.string(), {}, tipo, K3);
        EXPECT_EQ(K3, K2);
    }
}

TEST(MollePlintiFEM, ErroriSenzaFileResidui)
{
    ModelloConStrati mc;
    const auto dir = Cartella("errori");
    std::array<double, 6> K{1, 2, 3, 4, 5, 6};
    movra::TSceltaMollePlinto scelta;
    scelta.NumCol = 3; // the model has two
    EXPECT_THROW(movra::InputMovra1TipologiePlintoModelloFEM(mc.m, dir.string(), scelta, Blocco(), K), vantor::EMovra);
    // A failing run (the viewer throws while the six files exist).
    scelta.NumCol = 1;
    EXPECT_ANY_THROW(movra::InputMovra1TipologiePlintoModelloFEM(
        mc.m, dir.string(), scelta, Blocco(), K,
        [](const std::vector<std::string>&, const std::vector<std::string>&) { throw vantor::EMovra("vista"); }));
    EXPECT_TRUE(Vuota(dir));
    // A plinth type of kind 0 leaves the springs as they are.
    const auto prima = K;
    movra::InputMovra1TipologiePlintoModelloFEM(mc.m, dir.string(), scelta, femprep::TDatiPlintoFEM{}, K);
    EXPECT_EQ(K, prima);
}
