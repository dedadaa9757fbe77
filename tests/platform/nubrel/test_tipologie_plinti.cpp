// The plinth type's pile kind, micropile casing and socket sizes in the model
// file: a new file gives them back, a type written before them reads as it
// always did (bored piles, no casing, no socket sizes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Errori.h"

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

// The restraint a type gives its node: the fixed flag and the six springs
// come back as written; a type of a file written before them (their bytes
// possibly left as garbage by the older writer, version 1) gives none.
TEST(TipologiePlinti, VincoloEMolleDelTipoRiletti)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    auto molle = TipoMicropaliConBicchiere();
    molle.Rigidezze = {1000, 1200, 50000, 2, 3, 0.5f};
    auto fisso = TipoMicropaliConBicchiere();
    fisso.Nome = "Plinto incastrato";
    fisso.VincoloFisso = true;
    const int nm = m.EditorTipologiePlinti.Aggiungi(molle);
    const int nf = m.EditorTipologiePlinti.Aggiungi(fisso);
    auto byte = ByteModelloPlinti(m);
    {
        vantor::TFlussoMemoria f(byte);
        TInputMovra l;
        LeggiModello(f, l);
        EXPECT_EQ(l.EditorTipologiePlinti.getTipo(nm), molle);
        EXPECT_EQ(l.EditorTipologiePlinti.getTipo(nf), fisso);
        EXPECT_FLOAT_EQ(l.EditorTipologiePlinti.getTipo(nm).Rigidezze[0], 1000);
        EXPECT_FLOAT_EQ(l.EditorTipologiePlinti.getTipo(nm).Rigidezze[5], 0.5f);
        EXPECT_TRUE(l.EditorTipologiePlinti.getTipo(nm).PortaVincoloNodo());
        EXPECT_TRUE(l.EditorTipologiePlinti.getTipo(nf).VincoloFisso);
    }
    // Version 1 images: the same bytes, read as no restraint at all.
    for (const auto& t : {molle, fisso}) {
        const std::string nome = t.Nome;
        const auto it = std::search(byte.begin(), byte.end(), nome.begin(), nome.end());
        ASSERT_NE(it, byte.end());
        const std::size_t img = static_cast<std::size_t>(it - byte.begin()) - 3;
        ASSERT_EQ(byte[img + 75], vantor2::TTipologiaPlinti::VersioneDatiCorrente);
        byte[img + 75] = 1;
    }
    vantor::TFlussoMemoria f(byte);
    TInputMovra l;
    LeggiModello(f, l);
    for (int n : {nm, nf}) {
        const auto& v = l.EditorTipologiePlinti.getTipo(n);
        EXPECT_FALSE(v.VincoloFisso);
        EXPECT_EQ(v.Rigidezze, (std::array<float, 6>{}));
        EXPECT_FALSE(v.PortaVincoloNodo());
        EXPECT_EQ(v.VersioneDati, vantor2::TTipologiaPlinti::VersioneDatiCorrente);
        EXPECT_FLOAT_EQ(v.DiametroCamicia, 88.9f);
    }
}

// Plinths under a raft panel and along a member: their type, positions and
// (for the panel) solver indices come back from the file; a file without
// their sections has none; a damaged position is refused.
TEST(TipologiePlinti, PlintiSuPlateeETraviRiletti)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    const int tipo = m.EditorTipologiePlinti.Aggiungi(TipoMicropaliConBicchiere());
    const int platea = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 5, 4}, 0, 0);
    m.SolaiPlatee.setPlinti(platea, 0, tipo, {{120.5f, 80, -3}, {999, 1, 0}});
    m.SolaiPlatee.setIndiciSEFPlinti(platea, 0, {{0, 17}, {0, 0}});
    ASSERT_GE(m.GestioneAste.numElementi(1), 1);
    m.GestioneAste.setPlinti(1, 1, {tipo, {{10, 20}, {30.25f, 40}}});
    const auto byte = ByteModelloPlinti(m);
    {
        vantor::TFlussoMemoria f(byte);
        TInputMovra l;
        LeggiModello(f, l);
        EXPECT_EQ(l.SolaiPlatee.getMaglia(platea, 0).Plinti, m.SolaiPlatee.getMaglia(platea, 0).Plinti);
        EXPECT_EQ(l.SolaiPlatee.getTipoPlinto(platea, 0), tipo);
        std::vector<vantor::TPoint3DS> pos;
        l.SolaiPlatee.getPosPlinti(platea, 0, pos);
        ASSERT_EQ(pos.size(), 2u);
        EXPECT_FLOAT_EQ(pos[0].X, 120.5f);
        EXPECT_FLOAT_EQ(pos[0].Z, -3);
        EXPECT_EQ(l.SolaiPlatee.getIndiciSEFPlinti(platea, 0)[0].Indice, 17);
        EXPECT_EQ(l.GestioneAste.Elem(1, 1).Plinti, m.GestioneAste.Elem(1, 1).Plinti);
        EXPECT_EQ(l.GestioneAste.getTipoPlinto(1, 1), tipo);
        EXPECT_EQ(l.GestioneAste.Elem(1, 2).Plinti, TPlintiAsta{});
    }
    // Without the two sections (a file of an older program): no plinths.
    {
        std::vector<uint8_t> senza(byte.begin(), byte.begin() + 13 + 8);
        for (std::size_t i = senza.size(); i + 12 <= byte.size();) {
            int32_t tag;
            int64_t lung;
            std::memcpy(&tag, &byte[i], 4);
            std::memcpy(&lung, &byte[i + 4], 8);
            const std::size_t fine = i + 12 + static_cast<std::size_t>(lung);
            if (tag != TagModello::PlintiPannelli && tag != TagModello::PlintiAste)
                senza.insert(senza.end(), byte.begin() + static_cast<std::ptrdiff_t>(i),
                             byte.begin() + static_cast<std::ptrdiff_t>(fine));
            i = fine;
        }
        ASSERT_LT(senza.size(), byte.size());
        vantor::TFlussoMemoria f(senza);
        TInputMovra l;
        LeggiModello(f, l);
        EXPECT_EQ(l.SolaiPlatee.getMaglia(platea, 0).Plinti, TPlintiPannello{});
        EXPECT_EQ(l.GestioneAste.Elem(1, 1).Plinti, TPlintiAsta{});
        EXPECT_EQ(l.SolaiPlatee.getMaglia(platea, 0).Spessore, m.SolaiPlatee.getMaglia(platea, 0).Spessore);
    }
    // A position that is no number is a damaged file.
    {
        TInputMovra d;
        CreaEdificioEsempio(d);
        d.GestioneAste.setPlinti(1, 1, {1, {{std::nanf(""), 0}}});
        vantor::TFlussoMemoria f(ByteModelloPlinti(d));
        TInputMovra l;
        EXPECT_THROW(LeggiModello(f, l), vantor::EFileDanneggiato);
    }
}
