// What the plinth-spring options dialog lists and accepts.
#include <gtest/gtest.h>

#include "femprep/UFormStratiPerPlinti_Dati.h"

using namespace femprep;

namespace {

vantor2::TDatiStrati DueColonne()
{
    vantor2::TDatiStrati d;
    d.NumColonne = 2;
    d.Colonne[1].Nome = "S1";
    d.Colonne[1].NumStrati = 3;
    d.Colonne[1].Strati[1].Nome = "Riporto";
    d.Colonne[1].Strati[2].Nome = "Limo";
    d.Colonne[1].Strati[3].Nome = "Ghiaia";
    d.Colonne[2].Nome = "S2";
    return d;
}

} // namespace

TEST(StratiPlinti, RigheConINomiDegliStratiComeSuggerimento)
{
    auto d = DueColonne();
    const auto r = RigheColonneStrati(d);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Nome, "S1");
    EXPECT_EQ(r[0].Suggerimento, "Riporto - Limo - Ghiaia");
    EXPECT_EQ(r[1].Suggerimento, ""); // a column without layers
    // Counts beyond the record's room are bounded.
    d.NumColonne = 99;
    d.Colonne[1].NumStrati = 200;
    EXPECT_EQ(RigheColonneStrati(d).size(), static_cast<std::size_t>(vantor2::TDatiStrati::MaxColonne));
}

TEST(StratiPlinti, PassoMeshNelCampoOZero)
{
    struct Caso {
        std::string testo;
        bool valido;
        float valore;
    };
    for (const Caso& k : std::vector<Caso>{{"25.00", true, 25}, {"10", true, 10}, {"1000", true, 1000}, {"0", true, 0},
                                           {" 12,5 ", true, 12.5f}, {"9.99", false, 0}, {"1000.5", false, 0},
                                           {"-10", false, 0}, {"", false, 0}, {"abc", false, 0}, {"25cm", false, 0},
                                           {"nan", false, 0}, {"1e400", false, 0}}) {
        float v = -1;
        const std::string e = LeggiPassoMesh(k.testo, v);
        EXPECT_EQ(e.empty(), k.valido) << k.testo;
        if (k.valido) {
            EXPECT_FLOAT_EQ(v, k.valore) << k.testo;
        } else {
            EXPECT_EQ(e, "Passo mesh per pali: inserire un valore compreso tra 10 e 1000 [cm], oppure 0") << k.testo;
            EXPECT_FLOAT_EQ(v, -1) << k.testo; // left untouched
        }
    }
}

TEST(StratiPlinti, ValidazioneDelleScelte)
{
    const auto d = DueColonne();
    TScelteStratiPlinti s;
    s.NumCol = 1;
    EXPECT_EQ(ValidaScelteStratiPlinti(s, d), "");
    s.NumCol = 0;
    EXPECT_EQ(ValidaScelteStratiPlinti(s, d), "Colonna stratigrafica: scegliere una colonna tra 1 e 2");
    auto conFEM = d;
    conFEM.ColonnaFEM = 1; // no line chosen: the model's own column
    EXPECT_EQ(ValidaScelteStratiPlinti(s, conFEM), "");
    s.NumCol = 3;
    EXPECT_EQ(ValidaScelteStratiPlinti(s, d), "Colonna stratigrafica: scegliere una colonna tra 1 e 2");
    s.NumCol = 2;
    EXPECT_EQ(ValidaScelteStratiPlinti(s, d), "Colonna stratigrafica: la colonna \"S2\" non ha strati");
    s.NumCol = 1;
    s.MetodoCalcolo = 2;
    EXPECT_EQ(ValidaScelteStratiPlinti(s, d), "Metodo di calcolo: scegliere tra 0 (Bowles) e 1 (Chiarugi & Maia)");
    s.MetodoCalcolo = 1;
    s.PassoMesh = 5;
    EXPECT_EQ(ValidaScelteStratiPlinti(s, d), "Passo mesh per pali: inserire un valore compreso tra 10 e 1000 [cm], oppure 0");
    EXPECT_EQ(ValidaScelteStratiPlinti(s, vantor2::TDatiStrati{}),
              "Colonna stratigrafica: nessuna colonna definita nei dati del terreno");
}

TEST(StratiPlinti, MetodiEOpzioniDelModello)
{
    EXPECT_EQ(MetodiCalcoloMolle(), (std::vector<std::string>{"Bowles", "Chiarugi & Maia"}));
    EXPECT_TRUE(KhVariabileAbilitato(0));
    EXPECT_FALSE(KhVariabileAbilitato(1));
    TScelteStratiPlinti s{1, true, true, 0, 1};
    auto o = OpzioniDaScelte(s);
    EXPECT_TRUE(o.KH_TerrVariab);
    EXPECT_TRUE(o.VincoloFissoFondo);
    EXPECT_EQ(o.MetodoCalcolo, 1);
    EXPECT_DOUBLE_EQ(o.PassoMesh, 25.0); // 0: the default step
    s.PassoMesh = 40;
    EXPECT_DOUBLE_EQ(OpzioniDaScelte(s).PassoMesh, 40.0);
}
