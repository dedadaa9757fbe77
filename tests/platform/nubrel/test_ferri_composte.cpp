// The bars of the composite ('K') section types in the model file: saved
// and read back with their types, a file without their section (an earlier
// program's) read with no bars, a section of another number of types or
// with impossible bars refused as damaged.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace nubrel;

namespace {

std::vector<uint8_t> ScriviFC(const TInputMovra& m)
{
    vantor::TFlussoMemoria f;
    ScriviModello(m, f, VersioneModelloCorrente);
    return f.Dati();
}

// The file with the sections of tag `tagSez` left out (`corpo` null) or
// their payload replaced by `corpo`.
std::vector<uint8_t> CambiaSezioneFC(const std::vector<uint8_t>& dati, int32_t tagSez, const std::vector<uint8_t>* corpo)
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
        if (tag != tagSez || corpo) {
            const auto& scritto = tag == tagSez ? *corpo : b;
            out.ScriviInteger(tag);
            out.ScriviInt64(static_cast<int64_t>(scritto.size()));
            out.ScriviBytes(scritto.data(), scritto.size());
        }
        if (tag == TagModello::Fine)
            break;
    }
    return out.Dati();
}

// A model with a rectangle and an HE 200 B encased in 40 x 40 with 8φ16.
void ModelloFC(TInputMovra& m)
{
    m.nuovoFile(false);
    vantor2::TSezione r;
    r.Forma = 'R';
    r.Nome = "R30x50";
    r.NumMateriale = 1;
    r.D[1] = 30, r.D[2] = 50;
    m.AggiungiTipologia(r);
    vantor2::TSezione k = r;
    k.Forma = 'K';
    k.Nome = "HE 200 B";
    k.D[1] = k.D[2] = 40;
    k.NumMateriale2 = 1;
    k.FerriComposta = {8, 16, 4.5f};
    m.AggiungiTipologia(k);
}

} // namespace

TEST(FerriComposte, SalvatiERilettiConLeTipologie)
{
    TInputMovra m;
    ModelloFC(m);
    const auto dati = ScriviFC(m);
    {
        vantor::TFlussoMemoria f{std::vector<uint8_t>(dati)};
        TInputMovra l;
        LeggiModello(f, l);
        ASSERT_EQ(l.EditorTipologie.numTipologie(), 2);
        EXPECT_EQ(l.EditorTipologie.Tipologia(1).FerriComposta, vantor2::TFerriSezioneComposta{});
        const auto& b = l.EditorTipologie.Tipologia(2).FerriComposta;
        EXPECT_EQ(b.Numero, 8);
        EXPECT_EQ(b.Diametro, 16);
        EXPECT_FLOAT_EQ(b.Copriferro, 4.5f);
        EXPECT_FALSE(b.NonConsiderate);
        EXPECT_EQ(l.EditorTipologie.Tipologia(2), m.EditorTipologie.Tipologia(2));
    }
    // Bars left out of the resistance keep the choice through the file.
    {
        TInputMovra n;
        ModelloFC(n);
        auto k = n.EditorTipologie.Tipologia(2);
        k.FerriComposta.NonConsiderate = true;
        n.EditorTipologie.Modifica(2, k);
        vantor::TFlussoMemoria f{ScriviFC(n)};
        TInputMovra l;
        LeggiModello(f, l);
        EXPECT_TRUE(l.EditorTipologie.Tipologia(2).FerriComposta.NonConsiderate);
        EXPECT_EQ(l.EditorTipologie.Tipologia(2), n.EditorTipologie.Tipologia(2));
    }
    // An earlier program's file has no such section: the types read as
    // before, without bars.
    {
        vantor::TFlussoMemoria f{CambiaSezioneFC(dati, TagModello::FerriComposte, nullptr)};
        TInputMovra l;
        LeggiModello(f, l);
        ASSERT_EQ(l.EditorTipologie.numTipologie(), 2);
        EXPECT_EQ(l.EditorTipologie.Tipologia(2).Nome, "HE 200 B");
        EXPECT_EQ(l.EditorTipologie.Tipologia(2).FerriComposta, vantor2::TFerriSezioneComposta{});
    }
}

// Another number of entries than of types, a negative or excessive count,
// or a cover that is no number: the damaged-file message, never a model
// with bars of another type. A later version's longer entry is read for
// the fields known here.
TEST(FerriComposte, SezioniImpossibiliRifiutate)
{
    TInputMovra m;
    ModelloFC(m);
    const auto dati = ScriviFC(m);
    // `nc` the byte of bars left out of the resistance (from version 2; -1
    // none, as version 1 writes), `coda` a later version's further field.
    auto corpo = [](int32_t tipi, uint8_t versione, int32_t numero, float cop, bool coda, int nc = -1) {
        vantor::TFlussoMemoria c;
        c.ScriviInteger(tipi);
        for (int32_t t = 0; t < tipi; ++t) {
            c.ScriviByte(versione);
            c.ScriviInteger(4 + 1 + 4 + (nc >= 0 ? 1 : 0) + (coda ? 4 : 0));
            c.ScriviInteger(t == tipi - 1 ? numero : 0);
            c.ScriviByte(t == tipi - 1 ? 16 : 0);
            c.ScriviSingle(t == tipi - 1 ? cop : 0.0f);
            if (nc >= 0)
                c.ScriviByte(static_cast<uint8_t>(t == tipi - 1 ? nc : 0));
            if (coda)
                c.ScriviInteger(777);
        }
        return c.Dati();
    };
    const struct {
        const char* nome;
        std::vector<uint8_t> corpo;
        bool letto;
        bool nonConsiderate;
    } casi[] = {
        {"una voce per due tipologie", corpo(1, 1, 8, 4, false), false, false},
        {"barre negative", corpo(2, 1, -4, 4, false), false, false},
        {"troppe barre", corpo(2, 1, 201, 4, false), false, false},
        {"copriferro non numerico", corpo(2, 1, 8, std::numeric_limits<float>::quiet_NaN(), false), false, false},
        {"barre non considerate né considerate", corpo(2, 2, 12, 5, false, 2), false, false},
        {"versione 1: barre considerate", corpo(2, 1, 12, 5, false), true, false},
        {"versione 2: barre non considerate", corpo(2, 2, 12, 5, false, 1), true, true},
        {"versione successiva", corpo(2, 3, 12, 5, true, 1), true, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        vantor::TFlussoMemoria f{CambiaSezioneFC(dati, TagModello::FerriComposte, &c.corpo)};
        TInputMovra l;
        if (c.letto) {
            LeggiModello(f, l);
            EXPECT_EQ(l.EditorTipologie.Tipologia(2).FerriComposta.Numero, 12);
            EXPECT_FLOAT_EQ(l.EditorTipologie.Tipologia(2).FerriComposta.Copriferro, 5.0f);
            EXPECT_EQ(l.EditorTipologie.Tipologia(2).FerriComposta.NonConsiderate, c.nonConsiderate);
            continue;
        }
        try {
            LeggiModello(f, l);
            ADD_FAILURE() << "accettato";
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find("danneggiato"), std::string::npos) << e.what();
        }
    }
}
