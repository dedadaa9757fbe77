// Lattice-beam types of the model: stored offsets, saved and read back, and
// the member queries of the construction phases.
#include <gtest/gtest.h>

#include "platform/nubrel/CartellaProva.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor2/MappaImmagine.h"

using namespace nubrel;
namespace fs = std::filesystem;

namespace {


TTipoPREM TipoPREM(uint8_t categoria, uint8_t nonAutoportante)
{
    TTipoPREM t;
    t.Nome = "PREM " + std::to_string(categoria);
    t.Categoria = categoria;
    t.NonAutoportante = nonAutoportante;
    t.Fondello = 2;
    t.DiamCorrenteSup = 2.0f;
    t.DiamCorrenteInf = 1.6f;
    t.SpessoreFondello = 0.5f;
    return t;
}

// Two storeys of 300 cm, grid lines 1 (0, 0), 2 (600, 0), 3 (1200, 0);
// section 1 a 'Z' lattice beam of PREM type 1, section 2 a concrete column.
struct Modello {
    TInputMovra m;
    int prem = 0, pil = 0;
    Modello()
    {
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
        vantor2::TSezione z;
        z.Forma = 'Z';
        z.Nome = "PREM 30x40";
        z.NumMateriale = 1;
        z.SottoTipoZ = 0;
        z.E[1] = 40;
        z.E[6] = 30;
        z.NumTipologiaPREM = 1;
        prem = m.AggiungiTipologia(z);
        vantor2::TSezione p;
        p.Forma = 'R';
        p.Nome = "P30x30";
        p.NumMateriale = 1;
        p.D[1] = 30;
        p.D[2] = 30;
        pil = m.AggiungiTipologia(p);
        m.ImpostaPiano(1, "Piano 1", 300);
        for (float x : {0.0f, 600.0f, 1200.0f})
            m.AggiungiFiloFisso(x, 0);
        m.ModificaDatiGenerali([](TStrutturaDatiGenerali& d) {
            d.TipiPREM = {TipoPREM(1, 0), TipoPREM(0, 1)};
            TTipoREP_BEAM r;
            r.Nome = "TBS 1";
            r.AltezzaPrefabbricato = 60;
            r.Tipo = 1;
            r.NumMatCls = 1;
            r.AutoPortante = 1;
            r.NumMatAcciaio = 1;
            r.DiamCorrenteSup = 20;
            r.DiamCorrenteInf = 16;
            d.TipiREP_BEAM = {r};
            TTipoSolaio t;
            t.Numero = 1;
            t.Solaio.PesoProprio = 300; // daN/m²
            d.TipiSolaio.push_back(t);
        });
    }
};

} // namespace

TEST(TipiPREM, OffsetDeiRecord)
{
    EXPECT_EQ(vantor2::VerificaLayout<TTipoPREM>(), "");
    EXPECT_EQ(vantor2::VerificaLayout<TTipoREP_BEAM>(), "");
    const auto ip = vantor2::ImmagineDi(TipoPREM(2, 1));
    EXPECT_EQ(ip.Get<uint8_t>(31), 2);
    EXPECT_EQ(ip.Get<uint8_t>(32), 1);
    EXPECT_EQ(ip.Get<uint8_t>(33), 2);
    EXPECT_FLOAT_EQ(ip.Get<float>(34), 2.0f);
    EXPECT_FLOAT_EQ(ip.Get<float>(42), 0.5f);
    TTipoREP_BEAM r;
    r.Tipo = 1; r.AutoPortante = 1; r.NumMatAcciaio = 3; r.DiamCorrenteSup = 20; r.DiamCorrenteInf = 16;
    const auto ir = vantor2::ImmagineDi(r);
    EXPECT_EQ(ir.Get<uint8_t>(265), 1);
    EXPECT_EQ(ir.Get<uint8_t>(268), 1);
    EXPECT_EQ(ir.Get<uint8_t>(269), 3);
    EXPECT_EQ(ir.Get<uint8_t>(270), 20);
    EXPECT_EQ(ir.Get<uint8_t>(271), 16);
    vantor2::TSezione s;
    s.NumTipologiaPREM = 4; s.TipoAstaREP_BEAM = 3; s.NumTipologiaREP_BEAM = 2;
    const auto is = vantor2::ImmagineDi(s);
    EXPECT_EQ(is.Get<uint8_t>(1042), 4);
    EXPECT_EQ(is.Get<uint8_t>(1043), 3);
    EXPECT_EQ(is.Get<uint8_t>(1044), 2);
}

TEST(TipiPREM, SalvatiERiletti)
{
    const fs::path dir = CartellaProva("nubrel_tipi_prem");
    Modello t;
    vantor2::TSezione g;
    g.Forma = 'R'; g.Nome = "TBS"; g.NumMateriale = 1; g.D[1] = 40; g.D[2] = 30;
    g.TipoAstaREP_BEAM = 3; g.NumTipologiaREP_BEAM = 1;
    const int tbs = t.m.AggiungiTipologia(g);
    // The wall plate types travel in the same file.
    vantor2::TTipoMuraturaArmata xlam;
    xlam.Nome = "XLAM 3s";
    xlam.Tipo = 5;
    xlam.Strati = {{30, 0, 3}, {40, 90, 3}, {30, 0, 3}};
    t.m.TipiMuraturaArmata.Aggiungi(xlam);
    t.m.SalvaFile(dir / "A", 0);
    TInputMovra l;
    bool conv;
    int esito = -1;
    ASSERT_TRUE(l.ApriFile(dir / "A", true, conv, esito)) << l.MessaggioApertura();
    EXPECT_EQ(esito, 0);
    const auto& d = l.DatiGenModello.StrutturaDatiGenerali;
    ASSERT_EQ(d.TipiPREM.size(), 2u);
    EXPECT_EQ(d.TipiPREM, t.m.DatiGenModello.StrutturaDatiGenerali.TipiPREM);
    EXPECT_EQ(d.TipiREP_BEAM, t.m.DatiGenModello.StrutturaDatiGenerali.TipiREP_BEAM);
    EXPECT_EQ(l.EditorTipologie.getNumTipologiaPREM(t.prem), 1);
    EXPECT_EQ(l.EditorTipologie.getNumTipologiaPREM(tbs), 0); // not a 'Z' section
    EXPECT_EQ(l.EditorTipologie.getTipoAstaREP_BEAM(tbs), 3);
    EXPECT_EQ(l.EditorTipologie.getNumTipologiaREP_BEAM(tbs), 1);
    EXPECT_TRUE(l.DatiGenModello.get_AutoPortante(1));
    EXPECT_FALSE(l.DatiGenModello.get_AutoPortante(2)); // no such type
    EXPECT_EQ(l.DatiGenModello.getTipoPREM(3), nullptr);
    ASSERT_EQ(l.TipiMuraturaArmata.numTipi(), 1);
    EXPECT_EQ(l.TipiMuraturaArmata.get_tipo(1), xlam);
}

// A file of before the lattice-beam types (no section of theirs) opens with
// none; one that claims eleven is refused.
TEST(TipiPREM, FileSenzaTipiEFileConTroppiTipi)
{
    const fs::path dir = CartellaProva("nubrel_tipi_prem_vecchio");
    {
        vantor::TFlussoMemoria f;
        f.ScriviBytes("MOVRA-MODELLO", 13);
        f.ScriviInteger(FormatoModelloCorrente);
        f.ScriviInteger(VersioneModelloCorrente);
        f.ScriviInteger(TagModello::Fine);
        f.ScriviInt64(0);
        f.SalvaSuFile(dir / "Vecchio.Modello");
    }
    TInputMovra v;
    bool c;
    int e;
    ASSERT_TRUE(v.ApriFile(dir / "Vecchio", true, c, e)) << v.MessaggioApertura();
    EXPECT_TRUE(v.DatiGenModello.StrutturaDatiGenerali.TipiPREM.empty());

    Modello t;
    t.m.DatiGenModello.StrutturaDatiGenerali.TipiPREM.assign(11, TipoPREM(0, 0));
    t.m.SalvaFile(dir / "Troppi", 0);
    TInputMovra r;
    EXPECT_FALSE(r.ApriFile(dir / "Troppi", true, c, e));
    EXPECT_NE(r.MessaggioApertura().find("numero di tipologie"), std::string::npos);
}

// The end conditions of a beam from grid line 2 (on a column, after beam
// 1-2) to grid line 3 (1200, 0): it is a cantilever only when nothing
// carries it at line 3. Lines 4 (1200, 600), 5 (1200, -300), 6 (0, 600).
TEST(TipiPREM, MensolaSoloConEstremoLibero)
{
    struct Caso {
        const char* nome;
        std::function<void(Modello&)> aggiungi;
        bool mensola;
    };
    const auto muro = [](Modello& t, int f1, int f2, int piano) { t.m.InserisciMuro(f1, f2, piano, 25, 0, 1); };
    const std::vector<Caso> casi = {
        {"nulla", [](Modello&) {}, true},
        {"pilastro sotto", [](Modello& t) { t.m.InserisciPilastro(3, 1, t.pil); }, false},
        {"pilastro sopra", [](Modello& t) { t.m.InserisciPilastro(3, 2, t.pil); }, false},
        {"muro sotto sul filo", [&](Modello& t) { muro(t, 3, 4, 1); }, false},
        {"muro sopra sul filo", [&](Modello& t) { muro(t, 3, 4, 2); }, false},
        // Line 3 halfway along the top of a wall from line 5 to line 4.
        {"in mezzo alla testa di un muro", [&](Modello& t) { muro(t, 5, 4, 1); }, false},
        {"muro lontano", [&](Modello& t) { muro(t, 4, 6, 1); }, true},
        {"muro di due piani sotto", [&](Modello& t) { muro(t, 5, 4, 3); }, true},
        {"vincolo verticale", [](Modello& t) { t.m.GestioneNodi.setVincoliEsterni(1, 3, 4); }, false},
        {"incastro", [](Modello& t) { t.m.GestioneNodi.setVincoliEsterni(1, 3, 63); }, false},
        // Held sideways and against turning, free to drop: still a cantilever.
        {"vincolo orizzontale e rotazioni", [](Modello& t) { t.m.GestioneNodi.setVincoliEsterni(1, 3, 1 | 2 | 8 | 16 | 32); }, true},
        {"molla verticale",
         [](Modello& t) {
             vantor::TArrayChk<float, 1, 6> k{};
             k[3] = 1000;
             t.m.GestioneNodi.setMolle(1, 3, k);
         },
         false},
        {"molle orizzontali",
         [](Modello& t) {
             vantor::TArrayChk<float, 1, 6> k{};
             k[1] = k[2] = 1000;
             t.m.GestioneNodi.setMolle(1, 3, k);
         },
         true},
        {"plinto", [](Modello& t) { t.m.GestioneNodi.setTipoPlinto(1, 3, 1); }, false},
        {"trave che vi arriva", [](Modello& t) { t.m.InserisciTrave(3, 4, 1, t.pil); }, false},
        // A beam from line 5 to line 4 passes through line 3: the solver
        // splits it there.
        {"trave che vi passa", [](Modello& t) { t.m.InserisciTrave(5, 4, 1, t.pil); }, false},
        {"trave di un altro piano che vi passa sopra", [](Modello& t) { t.m.InserisciTrave(5, 4, 2, t.pil); }, true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Modello t;
        auto& m = t.m;
        m.ImpostaPiano(2, "Piano 2", 300);
        m.ImpostaPiano(3, "Piano 3", 300);
        m.AggiungiFiloFisso(1200, 600);
        m.AggiungiFiloFisso(1200, -300);
        m.AggiungiFiloFisso(0, 600);
        m.InserisciPilastro(1, 1, t.pil);
        m.InserisciPilastro(2, 1, t.pil);
        const int trave = m.InserisciTrave(1, 2, 1, t.prem);
        const int sbalzo = m.InserisciTrave(2, 3, 1, t.prem);
        caso.aggiungi(t);
        EXPECT_EQ(m.GestioneAste.eMensola(1, sbalzo), caso.mensola);
        EXPECT_EQ(m.GestioneAste.EstremoLibero(1, sbalzo, 1, 3), caso.mensola);
        // The root on its column and beam 1-2 are never free.
        EXPECT_FALSE(m.GestioneAste.EstremoLibero(1, sbalzo, 1, 2));
        EXPECT_FALSE(m.GestioneAste.eMensola(1, trave));
    }
}

TEST(TipiPREM, InterrogazioniDelleAste)
{
    Modello t;
    auto& m = t.m;
    EXPECT_FALSE(m.GestioneAste.presenzaAstePREM());
    m.InserisciPilastro(1, 1, t.pil);
    m.InserisciPilastro(2, 1, t.pil);
    const int trave = m.InserisciTrave(1, 2, 1, t.prem);
    // A cantilever from grid line 2 to grid line 3, where nothing stands.
    const int sbalzo = m.InserisciTrave(2, 3, 1, t.prem);
    EXPECT_TRUE(m.GestioneAste.presenzaAstePREM());
    EXPECT_TRUE(m.GestioneAste.ePREM(1, trave));
    EXPECT_FALSE(m.GestioneAste.eTBS(1, trave));
    EXPECT_FALSE(m.GestioneAste.eMensola(1, trave));
    EXPECT_TRUE(m.GestioneAste.eMensola(1, sbalzo));
    vantor2::TSezione g = m.EditorTipologie.Tipologia(t.pil);
    g.Nome = "TBS";
    g.TipoAstaREP_BEAM = 1;
    const int tbs = m.InserisciTrave(1, 3, 1, m.AggiungiTipologia(g));
    EXPECT_TRUE(m.GestioneAste.eTBS(1, tbs));
    EXPECT_FALSE(m.GestioneAste.ePREM(1, tbs));

    // Slab of 400 cm on one side: half of it, 300 daN/m² x 2 m, in phase 1;
    // the beam's own permanent load after casting.
    TCarico c;
    c.Filo1 = 1; c.Filo2 = 2; c.Tipo = 5; c.TipoSolaio1 = 1; c.LuceDx = 400;
    m.InserisciCarico(c, 1);
    TCarDist gi, gf;
    gi.QzGlob = -150;
    gf.QzGlob = -250;
    m.GestioneAste.setCaricoRipAsta(1, trave, 1, 0, gi, gf);
    float a, b, c2, d;
    m.GestioneAste.getCaricoDaPianta_PREM(1, trave, a, b, c2, d);
    EXPECT_FLOAT_EQ(a, -600.0f);
    EXPECT_FLOAT_EQ(b, -600.0f);
    EXPECT_FLOAT_EQ(c2, -150.0f);
    EXPECT_FLOAT_EQ(d, -250.0f);

    // A wall of group 7 in line with the beam, from grid line 2 onwards.
    EXPECT_EQ(m.GestioneAste.getGruppoMuri(1, trave), 0);
    const int muro = m.InserisciMuro(2, 3, 1, 25, 0, 1);
    m.Muri.Dati()[1][static_cast<std::size_t>(muro - 1)].CodiceGruppo = 7;
    EXPECT_EQ(m.GestioneAste.getGruppoMuri(1, trave), 7);
    EXPECT_TRUE(m.GestioneAste.VerificaPresenzaGruppoFilo(7, 1, 2));
    EXPECT_FALSE(m.GestioneAste.VerificaPresenzaGruppoFilo(7, 1, 1));
    EXPECT_FALSE(m.GestioneAste.VerificaPresenzaGruppoFilo(6, 1, 2));
}

TEST(TipiPREM, SezioneZHaAreaEInerzia)
{
    vantor2::TSezione z;
    z.Forma = 'Z';
    z.SottoTipoZ = 0;
    z.E[1] = 40;
    z.E[6] = 30;
    const auto p = vantor2::ParametriSezione(z);
    EXPECT_DOUBLE_EQ(p[0], 1200);
    EXPECT_DOUBLE_EQ(p[3], 30.0 * 40 * 40 * 40 / 12);
    // A tee: slab 50 x 5 over a 20 x 35 web.
    z.SottoTipoZ = 1;
    z.E[1] = 5; z.E[2] = 20; z.E[3] = 15; z.E[6] = 20; z.E[7] = 30;
    const auto q = vantor2::ParametriSezione(z);
    EXPECT_DOUBLE_EQ(q[0], 50 * 5 + 20 * 35);
    EXPECT_EQ(vantor2::VerticiSezione(z)[0].size(), 8u);
}
