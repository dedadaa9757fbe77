// The plinth type's pile kind, micropile casing and socket sizes in the model
// file: a new file gives them back, a type written before them reads as it
// always did (bored piles, no casing, no socket sizes).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"

using namespace nubrel;

namespace {

vantor2::TTipologiaPlinti TipoMicropaliConBicchiere()
{
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto su micropali";
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.NumMatAccCarp = 2;
    t.Tipo = 1;
    t.B = t.L = 200;
    t.H = 80;
    t.NumPali = 4;
    t.DiametroPalo = 20;
    t.LunghezzaPalo = 900;
    t.CategoriaPalo = vantor2::TTipologiaPlinti::Micropalo;
    t.DiametroCamicia = 88.9f;
    t.SpessoreMinCamicia = 8;
    t.SpessoreMaxCamicia = 12.5f;
    t.IniezioneMicropalo = 1;
    t.Bicchiere = true;
    t.GiuntoBicchiere = 5;
    t.SpessoreBicchiere = 20;
    t.AltezzaBicchiere = 70;
    t.ProveInSito = {{1, 300, 15, 0}};
    return t;
}

std::vector<uint8_t> ByteModelloPlinti(const TInputMovra& m)
{
    vantor::TFlussoMemoria f;
    ScriviModello(m, f, VersioneModelloCorrente);
    return f.Dati();
}

} // namespace

TEST(TipologiePlinti, MicropaliEBicchiereRiletti)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    const auto t = TipoMicropaliConBicchiere();
    const int n = m.EditorTipologiePlinti.Aggiungi(t);
    const auto byte = ByteModelloPlinti(m);

    // Read back: every field as written.
    {
        vantor::TFlussoMemoria f(byte);
        TInputMovra l;
        LeggiModello(f, l);
        ASSERT_EQ(l.EditorTipologiePlinti.numTipi(), n);
        EXPECT_EQ(l.EditorTipologiePlinti.getTipo(n), t);
        EXPECT_EQ(l.EditorTipologiePlinti.getTipo(n).CategoriaPalo, vantor2::TTipologiaPlinti::Micropalo);
        EXPECT_FLOAT_EQ(l.EditorTipologiePlinti.getTipo(n).DiametroCamicia, 88.9f);
        EXPECT_EQ(l.EditorTipologiePlinti.getTipo(n).AltezzaBicchiere, 70);
        // The example's own plinth types are untouched.
        for (int i = 1; i < n; ++i)
            EXPECT_EQ(l.EditorTipologiePlinti.getTipo(i), m.EditorTipologiePlinti.getTipo(i));
    }
    // The same type as the program wrote it before these fields existed:
    // the bytes they now take were zero in its image. The pile kind of those
    // files was never read (their piles were checked as bored piles), so a
    // micropile kind reads as a bored pile; the socket switch, the resin
    // kind and the rest stay.
    {
        auto vecchio = byte;
        const std::string nome = t.Nome;
        const auto it = std::search(vecchio.begin(), vecchio.end(), nome.begin(), nome.end());
        ASSERT_NE(it, vecchio.end());
        const std::size_t img = static_cast<std::size_t>(it - vecchio.begin()) - 3;
        ASSERT_EQ(vecchio[img + 2], nome.size());
        for (std::size_t o : {34, 35, 36, 37, 38, 48, 49})
            vecchio[img + o] = 0;
        for (std::size_t o = 62; o <= 75; ++o)
            vecchio[img + o] = 0;
        vantor::TFlussoMemoria f(vecchio);
        TInputMovra l;
        LeggiModello(f, l);
        const auto& v = l.EditorTipologiePlinti.getTipo(n);
        EXPECT_EQ(v.CategoriaPalo, vantor2::TTipologiaPlinti::PaloTrivellato);
        EXPECT_EQ(v.VersioneDati, vantor2::TTipologiaPlinti::VersioneDatiCorrente);
        EXPECT_EQ(v.DiametroCamicia, 0);
        EXPECT_EQ(v.SpessoreMinCamicia, 0);
        EXPECT_EQ(v.SpessoreMaxCamicia, 0);
        EXPECT_EQ(v.IniezioneMicropalo, 0);
        EXPECT_EQ(v.NumMatAccCarp, 0);
        EXPECT_EQ(v.GiuntoBicchiere, 0);
        EXPECT_EQ(v.SpessoreBicchiere, 0);
        EXPECT_EQ(v.AltezzaBicchiere, 0);
        EXPECT_TRUE(v.Bicchiere);
        EXPECT_EQ(v.NumPali, 4);
        EXPECT_FLOAT_EQ(v.DiametroPalo, 20);
        EXPECT_EQ(v.LunghezzaPalo, 900);
        EXPECT_EQ(v.ProveInSito, t.ProveInSito);
        // The example's own types read as they were written.
        for (int i = 1; i < n; ++i)
            EXPECT_EQ(l.EditorTipologiePlinti.getTipo(i), m.EditorTipologiePlinti.getTipo(i));

        auto resina = t;
        resina.VersioneDati = 0;
        resina.CategoriaPalo = vantor2::TTipologiaPlinti::PaloResina;
        resina.LeggiFormatoSenzaMicropali();
        EXPECT_EQ(resina.CategoriaPalo, vantor2::TTipologiaPlinti::PaloResina);
    }
}
