// The joints module links the drawings' library (its reports and sheets
// write through the drawings' DXF writers): linking it registers no drawing
// phase, so that a tool that links it to check steel nodes computes what it
// computed without (its bar schedules take no floor, wall or coupling-beam
// bars it did not ask for). The drawings' own registration sets them all.
#include <gtest/gtest.h>

#include <vector>

#include "checks/bars/UDistinteFerri.h"
#include "checks/sections/UFerriParete.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/URegistraFasi.h"
#include "modules/udf/UDF_Elaborazione.h"

using namespace drawings;

TEST(UdfCollegamento, NessunaFaseDeiDisegniRegistrataDalCollegamento)
{
    // Named so that the module's unit is linked as a program that checks
    // steel nodes links it.
    void (*installa)() = &udf::InstallaVerificaUnioniAcciaioPGA;
    ASSERT_NE(installa, nullptr);
    const std::vector<TFaseDisegno> fasi = {Fase_Solai,    Fase_Plinti,         Fase_Pali,
                                            Fase_TraviAccoppiamento, Fase_Pareti, Fase_ParetiSismiche,
                                            Fase_FRP_Travi, Fase_FRP_Pil,       Fase_Consolidamenti_Travi,
                                            Fase_Consolidamenti_Pilastri};
    for (const auto f : fasi)
        EXPECT_FALSE(RoutineFaseRegistrata(f)) << static_cast<int>(f);
    RegistraFasiDisegni();
    RegistraFasiDisegni(); // again: the same
    for (const auto f : fasi)
        EXPECT_TRUE(RoutineFaseRegistrata(f)) << static_cast<int>(f);
    // Taken away again for the other tests of this program.
    for (const auto f : fasi)
        RegistraRoutineFase(f, {});
    checks::RegistraFerriSolaiDistinte({});
    checks::RegistraFerriTraviAccoppiamentoDistinte({});
    checks::RegistraFontiFerriPareteDistinte(nullptr);
    for (const auto f : fasi)
        EXPECT_FALSE(RoutineFaseRegistrata(f)) << static_cast<int>(f);
}
