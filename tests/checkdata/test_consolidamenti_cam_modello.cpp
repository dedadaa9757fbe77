// Rows of the strap-strengthening workbook from the member strengthening
// records of the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "CartellaLavoro.h"
#include "checkdata/strengthening/UConsolidamentiCAM.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checkdata;

namespace {
// A strap zone: extent, count, width, wraps, thickness, resistance, ftk, fyk.
void ZonaNastri(nubrel::TRecordFrp& r, std::size_t z, float luce)
{
    auto& b = r.Byte;
    b.Set<uint8_t>(z, 1);
    b.Set<float>(z + 1, luce);
    b.Set<int32_t>(z + 5, 4);
    b.Set<float>(z + 9, 5);
    b.Set<uint8_t>(z + 13, 2);
    b.Set<float>(z + 14, 1.5f);
    b.Set<uint8_t>(z + 18, 100);
    b.Set<float>(z + 19, 5100);
    b.Set<float>(z + 23, 3550);
}
} // namespace

TEST(TabellaCAMModello, RigaDiUnPilastroConTestaEPiede)
{
    nubrel::TRecordFrp r;
    r.Imposta(0, 1, 6, 0, 2);
    ZonaNastri(r, 8, 25);
    r.Byte.Set<float>(8 + 27, 6);
    r.Byte.Set<float>(8 + 31, 8);
    r.Byte.Set<uint8_t>(8 + 35, 1);
    r.Byte.Set<int32_t>(8 + 36, 4);
    r.Byte.Set<int32_t>(8 + 40, 12);
    ZonaNastri(r, 247, 30);
    r.Byte.Set<uint8_t>(725, 1);
    const auto p = RigaPilastroCAM(r, "Piano terra", 7);
    EXPECT_EQ(p.Filo, 7);
    EXPECT_FALSE(p.UnicoBlocco);
    EXPECT_TRUE(p.RinfTaglioAttivo);
    ASSERT_TRUE(p.Testa && p.Piede);
    EXPECT_FLOAT_EQ(p.Testa->Nastri.Luce, 25.0f);
    EXPECT_EQ(p.Testa->Nastri.NumNastri, 4);
    EXPECT_EQ(p.Testa->Nastri.Avvolgimenti, 2);
    EXPECT_FLOAT_EQ(p.Testa->Nastri.Spessore, 1.5f);
    EXPECT_EQ(p.Testa->Nastri.Resistenza, 100);
    EXPECT_FLOAT_EQ(p.Testa->Nastri.fyk, 3550.0f);
    EXPECT_FLOAT_EQ(p.Testa->SpigoliSpessore, 8.0f);
    ASSERT_TRUE(p.Testa->Connettori.has_value());
    EXPECT_EQ(p.Testa->Connettori->Diametro, 12);
    EXPECT_FALSE(p.Piede->Connettori.has_value());
    EXPECT_FLOAT_EQ(p.Piede->Nastri.Luce, 30.0f);
    // One block: the whole-member zone in the first group, nothing in the second.
    r.Byte.Set<uint8_t>(7, 1);
    ZonaNastri(r, 486, 100);
    const auto u = RigaPilastroCAM(r, "Piano terra", 7);
    ASSERT_TRUE(u.Testa.has_value());
    EXPECT_FLOAT_EQ(u.Testa->Nastri.Luce, 100.0f);
    EXPECT_FALSE(u.Piede.has_value());
}

TEST(TabellaCAMModello, RigaDiUnaTrave)
{
    nubrel::TRecordFrp r;
    r.Imposta(0, 1, 5, 1, 2);
    r.Byte.Set<float>(8, 24);
    ZonaNastri(r, 365, 20);
    r.Byte.Set<uint8_t>(365 + 27, 1);    // plates
    r.Byte.Set<float>(365 + 28, 12);
    r.Byte.Set<uint8_t>(365 + 36, 1);
    r.Byte.Set<int32_t>(365 + 37, 3);
    r.Byte.Set<int32_t>(365 + 41, 14);
    r.Byte.Set<float>(365 + 136, 10);
    r.Byte.Set<float>(365 + 140, 6);
    const auto t = RigaTraveCAM(r, "Primo", 3, 4);
    EXPECT_TRUE(t.SopraSolaio);
    EXPECT_FLOAT_EQ(t.HSolaio, 24.0f);
    EXPECT_FALSE(t.Inizio.has_value());
    ASSERT_TRUE(t.Fine.has_value());
    EXPECT_EQ(t.Fine->TipoElementi, 1);
    EXPECT_TRUE(t.Fine->Estradosso.ConnNoDiss);
    EXPECT_EQ(t.Fine->Estradosso.Connettori.Numero, 3);
    EXPECT_FLOAT_EQ(t.Fine->Intradosso.Larghezza, 10.0f);
    EXPECT_FLOAT_EQ(t.Fine->Intradosso.Spessore, 6.0f);
}

class TabellaCAMEsempio : public CartellaLavoro {};

TEST_F(TabellaCAMEsempio, ModelloSenzaNastriDaUnaCartellaVuota)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    std::vector<TRigaPilastroCAM> p;
    std::vector<TRigaTraveCAM> t;
    RigheConsolidamentiCAM(*m, p, t);
    EXPECT_TRUE(p.empty());
    EXPECT_TRUE(t.empty());
    const auto f = EsportaTabellaConsolidamentiCAM(*m, false);
    EXPECT_EQ(f, File(".ConsolidamentiCAM.xlsx"));
    EXPECT_TRUE(std::filesystem::exists(f));
}
