// The plinth helpers of the report: descriptions by layout and the largest
// value of a row of a plinth's result block.
#include <gtest/gtest.h>

#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/engine/URelazioneProcedureComuni.h"

using namespace report;

TEST(PlintiRelazione, Descrizione)
{
    struct Caso {
        int pali, codice;
        std::string atteso;
    };
    const Caso casi[] = {
        {1, 1, "Plinto ad 1 palo"},         {2, 1, "Plinto ad 1 micropalo"},  {1, 4, "Plinto a 3 pali+1"},
        {0, 10, "Plinto a 6 micropali+1"},  {1, 11, "Plinto a trapezio"},     {2, 12, "Plinto massiccio"},
        {1, 13, "Palo"},                    {3, 13, "Micropalo"},             {1, 0, "prima"},
        {1, 14, "prima"},
    };
    for (const auto& c : casi) {
        std::string t = "prima";
        DescriviTipoPlintoComune(c.pali, c.codice, t);
        EXPECT_EQ(t, c.atteso) << c.pali << " " << c.codice;
    }
}

TEST(PlintiRelazione, MassimoDiUnaRiga)
{
    TBloccoRisultatiPlinto b{};
    // Row 2: entry k holds k, except a peak of 100 at entry 10 (group 2) and
    // -5 at entry 36.
    for (int k = 0; k < 63; ++k)
        b[1][static_cast<std::size_t>(k)] = k;
    b[1][10] = 100;
    b[1][36] = -5;
    double v = -1;
    // Group 2 (entries 9..17) with n0 = 3: entries 9..12, largest 100.
    MassimoSollecitazionePlinto(1, 0, 2, b, 2, v, 3, 0);
    EXPECT_EQ(v, 100);
    // Group 1 with n0 = 2: entries 0..2.
    MassimoSollecitazionePlinto(1, 0, 2, b, 1, v, 2, 0);
    EXPECT_EQ(v, 2);
    // Column kind 1: entries 36..36+n1 = 36..38, largest 38.
    MassimoSollecitazionePlinto(1, 1, 2, b, 1, v, 0, 2);
    EXPECT_EQ(v, 38);
    // Another layout starts from entry 45 (column kind 0): 45 beats 0..4.
    MassimoSollecitazionePlinto(2, 0, 2, b, 1, v, 4, 0);
    EXPECT_EQ(v, 45);
    // Out of range: row, group, a count past the nine entries of the group.
    EXPECT_THROW(MassimoSollecitazionePlinto(1, 0, 19, b, 1, v, 0, 0), std::exception);
    EXPECT_THROW(MassimoSollecitazionePlinto(1, 0, 1, b, 8, v, 0, 0), std::exception);
    EXPECT_THROW(MassimoSollecitazionePlinto(1, 0, 1, b, 7, v, 9, 0), std::exception);
}

// The members of a check element by their numbers on their storeys; an
// entry without a member adds nothing.
TEST(ElencoAste, NumeriSeparatiDaVirgole)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    const int primoPiano1 = m.GestioneAste.numElementi(0);
    const int primoPiano2 = primoPiano1 + m.GestioneAste.numElementi(1);
    checkdata::TListaElem l;
    for (int glob : {primoPiano1 + 2, 0, primoPiano1 + 13, primoPiano2 + 5}) {
        l.Aggiungi();
        l.Id[static_cast<std::size_t>(l.Conta())].Glob = glob;
    }
    std::string t;
    ElencoNumeriAste(l, m, t);
    EXPECT_EQ(t, "2,13,5");
    checkdata::TListaElem vuota;
    std::string u;
    ElencoNumeriAste(vuota, m, u);
    EXPECT_EQ(u, "");
}
