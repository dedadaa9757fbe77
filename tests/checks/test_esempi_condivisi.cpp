// The shared examples (esempio_condiviso.h) made each by an entry of its own,
// which ctest runs before the entries that read it (a ctest fixture, see
// CMakeLists.txt): the readers then start on a finished folder instead of
// waiting on its lock with a slot of the run. A program run by hand, or an
// entry that names no fixture, still makes the folder behind the lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "esempio_condiviso.h"

namespace {

using esempio_test::TEdificioEsempio;
using esempio_test::TVarianteEsempio;

class EsempiCondivisi : public ::testing::TestWithParam<TVarianteEsempio> {};

// Every variant some test reads.
const TVarianteEsempio Varianti[] = {
    {TEdificioEsempio::Telaio, true, false},     {TEdificioEsempio::Telaio, true, true},
    {TEdificioEsempio::Pareti, true, false},     {TEdificioEsempio::Pareti, false, false},
    {TEdificioEsempio::Pareti, false, true},     {TEdificioEsempio::Muratura, false, true},
};

std::string NomeCaso(const ::testing::TestParamInfo<TVarianteEsempio>& i)
{
    std::string n = esempio_test::NomeVariante(i.param);
    for (char& c : n)
        if (c == '-')
            c = '_';
    return n;
}

} // namespace

// The folder holds the model saved after the calculation and its
// calculation.
TEST_P(EsempiCondivisi, Preparato)
{
    namespace fs = std::filesystem;
    const fs::path d = esempio_test::CartellaEsempio(GetParam());
    EXPECT_TRUE(fs::exists(d / ("Archivio" + std::string(calcrun::SuffissoCalcolo))));
}

INSTANTIATE_TEST_SUITE_P(Esempi, EsempiCondivisi, ::testing::ValuesIn(Varianti), NomeCaso);
