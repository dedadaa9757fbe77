// The blocks of the block-formwork plate types in the model file: saved
// and read back, a file without their section (an earlier program's) read
// with no block, a section of another number of types refused.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace nubrel;

namespace {

vantor2::TTipoMuraturaArmata TipoCasseroBC()
{
    vantor2::TTipoMuraturaArmata t;
    t.Nome = "Blocco 30";
    t.Tipo = vantor2::TTipoMuraturaArmata::TipoBloccoCassero;
    auto& b = t.Cassero;
    b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
    b.L = 450;
    b.T = 300;
    b.I = 50;
    b.S = 250;
    b.IsoLung = 150;
    b.a = 60;
    b.b = 80;
    b.Barre = 2;
    b.FiVertMin = 12;
    b.FiVertMax = 16;
    b.FiOrizMin = 8;
    b.FiOrizMax = 10;
    b.D = 60;
    b.F = 40;
    return t;
}

std::vector<uint8_t> ScriviBC(const TInputMovra& m)
{
    vantor::TFlussoMemoria f;
    ScriviModello(m, f, VersioneModelloCorrente);
    return f.Dati();
}

// The file without the sections of tag `via`.
std::vector<uint8_t> SenzaSezioneBC(const std::vector<uint8_t>& dati, int32_t via)
{
    vantor::TFlussoMemoria f{std::vector<uint8_t>(dati)};
    vantor::TFlussoMemoria out;
    std::vector<uint8_t> testa(13 + 8);
    f.LeggiBytes(testa.data(), testa.size());
    out.ScriviBytes(testa.data(), testa.size());
    for (;;) {
        const int32_t tag = f.LeggiInteger();
        const int64_t len = f.LeggiInt64();
        std::vector<uint8_t> b(static_cast<std::size_t>(len));
        f.LeggiBytes(b.data(), b.size());
        if (tag != via) {
            out.ScriviInteger(tag);
            out.ScriviInt64(len);
            out.ScriviBytes(b.data(), b.size());
        }
        if (tag == TagModello::Fine)
            break;
    }
    return out.Dati();
}

// The file with the block section's payload replaced by `corpo`.
std::vector<uint8_t> ConSezioneBC(const std::vector<uint8_t>& dati, int32_t tagSez, const std::vector<uint8_t>& corpo)
{
    vantor::TFlussoMemoria f{std::vector<uint8_t>(dati)};
    vantor::TFlussoMemoria out;
    std::vector<uint8_t> testa(13 + 8);
    f.LeggiBytes(testa.data(), testa.size());
    out.ScriviBytes(testa.data(), testa.size());
    for (;;) {
        const int32_t tag = f.LeggiInteger();
        const int64_t len = f.LeggiInt64();
        std::vector<uint8_t> b(static_cast<std::size_t>(len));
        f.LeggiBytes(b.data(), b.size());
        const auto& scritto = tag == tagSez ? corpo : b;
        out.ScriviInteger(tag);
        out.ScriviInt64(static_cast<int64_t>(scritto.size()));
        out.ScriviBytes(scritto.data(), scritto.size());
        if (tag == TagModello::Fine)
            break;
    }
    return out.Dati();
}

// One block record of the given version: the seven sizes, the five small
// values, then `coda` (the later versions' fields).
void RecordBC(vantor::TFlussoMemoria& f, uint8_t versione, const std::vector<int32_t>& coda)
{
    const auto b = TipoCasseroBC().Cassero;
    f.ScriviByte(versione);
    f.ScriviInteger(7 * 4 + 5 + 4 * static_cast<int32_t>(coda.size()));
    for (int32_t v : {b.L, b.T, b.I, b.S, b.IsoLung, b.a, b.b})
        f.ScriviInteger(v);
    for (uint8_t v : {b.Barre, b.FiVertMin, b.FiVertMax, b.FiOrizMin, b.FiOrizMax})
        f.ScriviByte(v);
    for (int32_t v : coda)
        f.ScriviInteger(v);
}

} // namespace

TEST(BlocchiCassero, SalvatiERiletti)
{
    TInputMovra m;
    m.nuovoFile(false);
    vantor2::TTipoMuraturaArmata xlam;
    xlam.Nome = "XLAM";
    xlam.Tipo = 5;
    xlam.Strati = {{30, 0, 3}, {40, 90, 3}, {30, 0, 3}};
    m.TipiMuraturaArmata.Aggiungi(xlam);
    m.TipiMuraturaArmata.Aggiungi(TipoCasseroBC());
    const auto dati = ScriviBC(m);
    {
        vantor::TFlussoMemoria f{std::vector<uint8_t>(dati)};
        TInputMovra l;
        LeggiModello(f, l);
        ASSERT_EQ(l.TipiMuraturaArmata.numTipi(), 2);
        EXPECT_EQ(l.TipiMuraturaArmata.get_tipo(1), xlam);
        EXPECT_FALSE(l.TipiMuraturaArmata.get_tipo(1).Cassero.Definito());
        EXPECT_EQ(l.TipiMuraturaArmata.get_tipo(2), TipoCasseroBC());
        EXPECT_EQ(l.TipiMuraturaArmata.get_tipo(2).get_Durisol_Geom_IsoLung(), 150);
        EXPECT_EQ(l.TipiMuraturaArmata.get_tipo(2).get_Durisol_Arm_OrizDiamMax(), 10);
    }
    // A file of an earlier program has no block section: the types read as
    // before, with no block.
    {
        vantor::TFlussoMemoria f{SenzaSezioneBC(dati, TagModello::BlocchiCassero)};
        TInputMovra l;
        LeggiModello(f, l);
        ASSERT_EQ(l.TipiMuraturaArmata.numTipi(), 2);
        const auto& t = l.TipiMuraturaArmata.get_tipo(2);
        EXPECT_EQ(t.Tipo, vantor2::TTipoMuraturaArmata::TipoBloccoCassero);
        EXPECT_EQ(t.Nome, "Blocco 30");
        EXPECT_FALSE(t.Cassero.Definito());
    }
    // The blocks without their types: the count does not match, the file is
    // refused with the damaged-file message.
    {
        vantor::TFlussoMemoria f{SenzaSezioneBC(dati, TagModello::TipiMuraturaArmata)};
        TInputMovra l;
        try {
            LeggiModello(f, l);
            FAIL() << "accettato";
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find("danneggiato"), std::string::npos) << e.what();
        }
    }
}

// The record of version 2 carries the cross-rib (D, F). A version 1 record,
// an earlier program's, reads with no rib and keeps its version; a later
// program's longer record is read for the fields known here; a rib of
// negative size is a damaged file.
TEST(BlocchiCassero, NervaturaVersione2EVersionePrecedente)
{
    TInputMovra m;
    m.nuovoFile(false);
    m.TipiMuraturaArmata.Aggiungi(TipoCasseroBC());
    const auto dati = ScriviBC(m);
    {
        vantor::TFlussoMemoria f{std::vector<uint8_t>(dati)};
        TInputMovra l;
        LeggiModello(f, l);
        const auto& b = l.TipiMuraturaArmata.get_tipo(1).Cassero;
        EXPECT_EQ(b.Versione, 2);
        EXPECT_EQ(b.D, 60);
        EXPECT_EQ(b.F, 40);
        EXPECT_TRUE(b.ConNervatura());
    }
    struct TCaso {
        uint8_t versione;
        std::vector<int32_t> coda;
        uint8_t versioneLetta;
        int32_t D, F;
    };
    const TCaso casi[] = {
        {1, {}, 1, 0, 0},
        {2, {60, 40}, 2, 60, 40},
        {3, {60, 40, 777}, 2, 60, 40},
    };
    for (const auto& c : casi) {
        vantor::TFlussoMemoria corpo;
        corpo.ScriviInteger(1);
        RecordBC(corpo, c.versione, c.coda);
        vantor::TFlussoMemoria f{ConSezioneBC(dati, TagModello::BlocchiCassero, corpo.Dati())};
        TInputMovra l;
        LeggiModello(f, l);
        const auto& b = l.TipiMuraturaArmata.get_tipo(1).Cassero;
        EXPECT_EQ(b.Versione, c.versioneLetta) << int(c.versione);
        EXPECT_EQ(b.L, 450) << int(c.versione);
        EXPECT_EQ(b.FiOrizMax, 10) << int(c.versione);
        EXPECT_EQ(b.D, c.D) << int(c.versione);
        EXPECT_EQ(b.F, c.F) << int(c.versione);
        EXPECT_EQ(b.ConNervatura(), c.D > 0) << int(c.versione);
    }
    // A version 1 block saved again is written as version 2 with no rib.
    {
        vantor::TFlussoMemoria corpo;
        corpo.ScriviInteger(1);
        RecordBC(corpo, 1, {});
        vantor::TFlussoMemoria f{ConSezioneBC(dati, TagModello::BlocchiCassero, corpo.Dati())};
        TInputMovra l;
        LeggiModello(f, l);
        vantor::TFlussoMemoria g{ScriviBC(l)};
        TInputMovra r;
        LeggiModello(g, r);
        const auto& b = r.TipiMuraturaArmata.get_tipo(1).Cassero;
        EXPECT_EQ(b.Versione, 2);
        EXPECT_FALSE(b.ConNervatura());
        EXPECT_EQ(b.IsoLung, 150);
    }
    // Damaged: a rib of negative width; a version 2 record too short for it.
    for (const auto& [versione, coda] : {std::pair<uint8_t, std::vector<int32_t>>{2, {-5, 40}},
                                         std::pair<uint8_t, std::vector<int32_t>>{2, {60}}}) {
        vantor::TFlussoMemoria corpo;
        corpo.ScriviInteger(1);
        RecordBC(corpo, versione, coda);
        vantor::TFlussoMemoria f{ConSezioneBC(dati, TagModello::BlocchiCassero, corpo.Dati())};
        TInputMovra l;
        EXPECT_THROW(LeggiModello(f, l), vantor::EFileDanneggiato) << coda.size();
    }
}
