// Old projects of the predecessor program, made here record by record,
// converted into the model component.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/archive/UImportaModello.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;

namespace {

void I16(std::vector<uint8_t>& b, std::size_t off, int v)
{
    b[off] = static_cast<uint8_t>(v & 0xFF);
    b[off + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// A model with something in it, built the same way each time.
void ModelloEsistente(nubrel::TInputMovra& m)
{
    m.ImpostaPiano(1, "Terra", 320);
    m.AggiungiFiloFisso(1000, 1000);
    m.AggiungiFiloFisso(1000, 1700);
}

// Old project "abc": storey 1 of 300 cm, fixed lines 1 (0, 0), 2 (500, 0),
// 3 (500, 400); type 1 R 30x50 turned by 90; beams 1-2 (floor panels 450 cm
// wide) and 2-3 on storey 1; a column on fixed line 1.
class ImportaOld : public ::testing::Test {
public:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        cartella = fs::path(MOVRA_TEST_TMP) / ("imp-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(cartella);
        fs::create_directories(cartella);
        gene.assign(4300 * 2, 0);
        R(0, 900);   // seismic degree 9
        R(5, 3);     // fixed lines
        R(6, 1);     // storeys
        R(7, 1);     // frames
        R(9, 300);   // Rck 300
        R(10, 2550); // rebar steel FeB44k
        R(11, 1550); // stirrups FeB32k
        R(16, 1900); // Fe430, up to 40 mm
        R(17, 600);
        R(28, 2);
        R(29, 1);
        R(50, 300); // storey 1 height
        R(100, 2);  // frame 1: fixed lines 1, 2
        R(102, 1);
        R(103, 2);
        tipi.assign(116, 0);
        tipi[0] = 'R';
        I16(tipi, 3, 30);
        I16(tipi, 5, 50);
        I16(tipi, 7, 90);
        trav.assign(2 * 180, 0);
        Trave(0, 1, 2, 450);
        Trave(1, 2, 3, 0);
        pila.assign(140, 0);
        I16(pila, 0, 1);
        I16(pila, 6, 1);
        I16(pila, 8, 1);
        I16(pila, 22, 300);
        fili.assign(30, 0);
        I16(fili, 10, 500);
        I16(fili, 20, 500);
        I16(fili, 22, 400);
    }
    void TearDown() override { fs::remove_all(cartella); }

    void R(int i, int v) { I16(gene, static_cast<std::size_t>(i) * 2, v); }
    void Trave(int i, int f1, int f2, int pannelli)
    {
        const std::size_t b = static_cast<std::size_t>(i) * 180;
        I16(trav, b + 2, f1);
        I16(trav, b + 4, f2);
        I16(trav, b + 6, 1);
        I16(trav, b + 8, 1);
        I16(trav, b + 26, pannelli); // kind 5
    }
    void Scrivi()
    {
        auto w = [&](const std::string& n, const std::vector<uint8_t>& b) {
            std::ofstream(cartella / n, std::ios::binary)
                .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        };
        w("3DGENE.abc", gene);
        w("3dTrav.abc", trav);
        w("3dFili.abc", fili);
        w("3dTipi2.abc", tipi);
        w("3dPila.abc", pila);
        std::ofstream(cartella / "3dScri.abc") << "Comune di Assisi\r\nScuola media\r\n";
    }
    bool Importa(nubrel::TInputMovra& m)
    {
        Scrivi();
        return app::ImportaArchivioOld({}, cartella, note, m, false, "abc");
    }

    fs::path cartella;
    std::vector<uint8_t> gene, trav, fili, tipi, pila;
    app::TVetNote note;
};

TEST_F(ImportaOld, ProjectLandsInTheModel)
{
    nubrel::TInputMovra m;
    ASSERT_TRUE(Importa(m));
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    EXPECT_EQ(d.NumPiani, 1);
    EXPECT_FLOAT_EQ(d.Piani[1].Altezza, 300);
    EXPECT_EQ(d.Sito.ZonaSismica, 2);
    EXPECT_EQ(d.Intestazione.Committente, "Comune di Assisi");
    EXPECT_EQ(d.Intestazione.Oggetto[1], "Scuola media");
    EXPECT_FLOAT_EQ(d.Materiali.WinklerTrasl, 6);

    ASSERT_EQ(m.FiliFissi.numFili(), 3);
    EXPECT_FLOAT_EQ(m.FiliFissi.getFilo(3).X, 500);
    EXPECT_FLOAT_EQ(m.FiliFissi.getFilo(3).Y, 400);
    EXPECT_FLOAT_EQ(m.GestioneNodi.Elem(1, 2).Z, 300) << "nodes of the storey at its level";
    ASSERT_EQ(m.Telai.numElems(), 1);
    EXPECT_EQ(m.Telai.getFili(1), (std::vector<int32_t>{1, 2}));

    ASSERT_EQ(m.EditorTipologie.numTipologie(), 1);
    const auto& t = m.EditorTipologie.Tipologia(1);
    EXPECT_EQ(t.Forma, 'R');
    EXPECT_FLOAT_EQ(t.D[1], 50);
    EXPECT_FLOAT_EQ(t.D[2], 30);

    EXPECT_EQ(m.Travi.numElementi(1), 2);
    EXPECT_GT(m.Travi.getNumTraveFF(2, 1, 1), 0);
    EXPECT_GT(m.Travi.getNumTraveFF(2, 3, 1), 0);
    EXPECT_EQ(m.Pilastri.getPilastro(1, 1).Sezione, 1);
    EXPECT_EQ(m.Pilastri.getPilastro(2, 1).Sezione, 0);

    ASSERT_EQ(m.Carichi.numElementi(1), 1) << "only beam 1-2 carries floor panels";
    const auto c = m.Carichi.Elem(1, 1);
    EXPECT_EQ(c.Tipo, 5);
    EXPECT_EQ(c.Filo1, 1);
    EXPECT_EQ(c.Filo2, 2);
    EXPECT_FLOAT_EQ(c.LuceDx, 450);

    EXPECT_EQ(m.EditorMateriali.Cls(1).Rck, 300);
    EXPECT_EQ(m.EditorMateriali.AcciaioArm(1).Nome, "FeB44k");
    EXPECT_EQ(m.EditorMateriali.AcciaioArm(2).Nome, "STAFFE");
    EXPECT_FLOAT_EQ(m.EditorMateriali.AcciaioArm(2).fyk, 3150);
    const auto& carp = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
    EXPECT_EQ(carp.Nome, "Fe430");
    EXPECT_FLOAT_EQ(carp.fk, 2750);
    EXPECT_EQ(note.back(), "Modifiche effettuate nella modellazione telai non importate");
}

TEST_F(ImportaOld, WholeImportIsOneUndoStep)
{
    nubrel::TInputMovra m;
    int notifiche = 0;
    int32_t ultima = 0;
    m.OnModifica.Sottoscrivi([&](int32_t info, bool ultimaOp) {
        if (ultimaOp) {
            ++notifiche;
            ultima = info;
        }
    });
    ASSERT_TRUE(Importa(m));
    EXPECT_EQ(notifiche, 0) << "the group stays open until the import is closed";
    app::ChiudiGruppoImportazione(m);
    EXPECT_EQ(notifiche, 1);
    EXPECT_EQ(ultima, nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Archivio, 12, {6}));
    m.Annulla();
    nubrel::TInputMovra vuoto;
    EXPECT_TRUE(m.DatiUguali(vuoto));
    m.Ripeti();
    EXPECT_EQ(m.Travi.numElementi(1), 2);
}

TEST_F(ImportaOld, DamagedArchiveLeavesTheModelAsItWas)
{
    nubrel::TInputMovra atteso;
    ModelloEsistente(atteso);

    {   // a beam file that is not whole records
        nubrel::TInputMovra m;
        ModelloEsistente(m);
        trav.push_back(0);
        EXPECT_FALSE(Importa(m));
        EXPECT_EQ(note, (app::TVetNote{"Formato dell'archivio non valido"}));
        EXPECT_TRUE(m.DatiUguali(atteso));
        trav.pop_back();
    }
    {   // a column file cut short, read after the beams were made
        nubrel::TInputMovra m;
        ModelloEsistente(m);
        pila.resize(10);
        try {
            Importa(m);
            FAIL() << "a truncated file must be an error";
        } catch (const vantor::EMovra& e) {
            EXPECT_EQ(e.Messaggio(), "Errore di lettura del file \"3dPila.abc\": file troppo corto");
        }
        EXPECT_TRUE(m.DatiUguali(atteso));
        EXPECT_FALSE(m.GruppoAperto());
    }
    {   // a refused fixed line fails the conversion: the line sits where the
        // existing model has one already
        nubrel::TInputMovra m;
        ModelloEsistente(m);
        pila.assign(140, 0);
        I16(fili, 20, 1000);
        I16(fili, 22, 1000);
        EXPECT_FALSE(Importa(m));
        EXPECT_EQ(note.back(), "Errore nell'importazione del filo fisso 3");
        EXPECT_TRUE(m.DatiUguali(atteso));
    }
}

TEST_F(ImportaOld, StoreyCountOutOfRangeIsAnError)
{
    nubrel::TInputMovra m;
    R(6, 60);
    EXPECT_THROW(Importa(m), vantor::EMovra);
    EXPECT_TRUE(m.DatiUguali(nubrel::TInputMovra()));
}

TEST_F(ImportaOld, SteelGradesByOldAllowableStress)
{
    struct Caso {
        int tondini, staffe, carpenteria;
        const char *nomeTondini, *nomeStaffe, *nomeCarp;
        float fkCarp;
    };
    const Caso casi[] = {
        {1150, 1150, 1600, "FeB22k", "FeB22k", "Fe360", 2350},
        {2150, 2550, 2400, "FeB38k", "FeB44k", "Fe510", 3550},
        {2200, 1550, 1400, "B450C", "FeB32k", "Fe360", 2150},  // unknown rebar value keeps the default
        {1550, 9999, 2100, "FeB32k", "FeB32k", "Fe510", 3350}, // unknown stirrups take the rebar grade
        {1550, 1550, 1234, "FeB32k", "FeB32k", "Fe360", 2350}, // unknown structural steel: default
    };
    for (const auto& c : casi) {
        R(10, c.tondini);
        R(11, c.staffe);
        R(16, c.carpenteria);
        nubrel::TInputMovra m;
        ASSERT_TRUE(Importa(m)) << c.tondini;
        const auto& e = m.EditorMateriali;
        EXPECT_EQ(e.AcciaioArm(1).Nome, c.nomeTondini) << c.tondini;
        EXPECT_EQ(e.AcciaioArm(2).Nome, "STAFFE");
        EXPECT_EQ(e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).Nome, c.nomeCarp) << c.carpenteria;
        EXPECT_FLOAT_EQ(e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk, c.fkCarp) << c.carpenteria;
        const bool notaStaffe =
            std::find(note.begin(), note.end(),
                      std::string("Impossibile importare il tipo di acciaio delle staffe. Assegnata tipologia ") +
                          c.nomeStaffe) != note.end();
        EXPECT_EQ(notaStaffe, c.staffe == 9999) << c.staffe;
    }
}

TEST_F(ImportaOld, TypeNumbersWithGapsKeepTheirMembers)
{
    // Old type 1 is a letter that carries nothing; type 2 is the section the
    // members use and becomes the model's type 1.
    std::vector<uint8_t> vuoto(116, 0);
    vuoto[0] = 'X';
    tipi.insert(tipi.begin(), vuoto.begin(), vuoto.end());
    for (std::size_t b : {std::size_t{6}, std::size_t{186}})
        I16(trav, b, 2);
    I16(pila, 6, 2);
    nubrel::TInputMovra m;
    ASSERT_TRUE(Importa(m));
    ASSERT_EQ(m.EditorTipologie.numTipologie(), 1);
    EXPECT_EQ(m.Travi.Elem(1, 1).Sezione, 1);
    EXPECT_EQ(m.Pilastri.getPilastro(1, 1).Sezione, 1);
}

TEST_F(ImportaOld, WallsInfillsPlinthsAndRafts)
{
    R(6, 2);
    R(51, 300);
    R(27, 3); // connections 1-2, 2-3, 3-1
    R(28, 3);
    trav.assign(3 * 180, 0);
    Trave(0, 1, 2, 0);
    Trave(1, 1, 2, 0); // storey 2 (below), its infill stands on beam 1-2 of storey 1
    I16(trav, 180 + 8, 2);
    I16(trav, 180 + 54, 28000); // infill 280 cm high
    I16(trav, 180 + 68, 250);   // of 250 daN/m²
    I16(trav, 180 + 50, 80);    // 80 % solid
    Trave(2, 2, 3, 0);          // a wall, no beam type
    I16(trav, 360 + 6, 0);
    std::vector<uint8_t> pare(3 * 90, 0), coll(12, 0), plin(40, 0), plip(3 * 118, 0), plan(180, 0);
    I16(pare, 180, 1);
    I16(pare, 182, 25);
    for (auto [i, a, b] : {std::array<int, 3>{0, 1, 2}, {1, 2, 3}, {2, 3, 1}}) {
        I16(coll, static_cast<std::size_t>(i) * 4, a);
        I16(coll, static_cast<std::size_t>(i) * 4 + 2, b);
    }
    plin[0] = 'T';
    I16(plin, 1, 150);
    I16(plin, 13, 160);
    I16(plin, 5, 60);
    I16(plip, 0, 1);
    I16(plan, 0, 3);
    I16(plan, 2, 1);
    I16(plan, 4, 2);
    I16(plan, 6, 3);
    I16(plan, 162, 50);
    auto w = [&](const std::string& n, const std::vector<uint8_t>& b) {
        std::ofstream(cartella / n, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    w("3dpare.abc", pare);
    w("3dColl.abc", coll);
    w("3dPlin.abc", plin);
    w("3dPliP.abc", plip);
    w("3dPlaN.abc", plan);

    nubrel::TInputMovra m;
    ASSERT_TRUE(Importa(m));
    ASSERT_EQ(m.Muri.numElementi(1), 1);
    EXPECT_EQ(m.Muri.Elem(1, 1).Filo1, 2);
    EXPECT_FLOAT_EQ(m.Muri.Elem(1, 1).Spessore, 25);
    EXPECT_GT(m.Travi.getNumTraveFF(1, 2, 2), 0);

    const auto& tamp = m.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    ASSERT_EQ(tamp.size(), 1u);
    EXPECT_FLOAT_EQ(tamp[0].Peso, 250);
    ASSERT_EQ(m.Carichi.numElementi(1), 1);
    EXPECT_EQ(m.Carichi.Elem(1, 1).TipoTamponamento, 1);
    EXPECT_FLOAT_EQ(m.Carichi.Elem(1, 1).RapportoPieni, 0.8f);

    ASSERT_EQ(m.EditorTipologiePlinti.numTipi(), 1);
    EXPECT_FLOAT_EQ(m.EditorTipologiePlinti.getTipo(1).B, 150);
    EXPECT_FLOAT_EQ(m.EditorTipologiePlinti.getTipo(1).L, 160);
    EXPECT_FLOAT_EQ(m.EditorTipologiePlinti.getTipo(1).H, 60);
    EXPECT_EQ(m.Plinti.getPlinto(1, 0).Tipo, 1);
    EXPECT_EQ(m.Plinti.getPlinto(2, 0).Tipo, 0);

    ASSERT_EQ(m.SolaiPlatee.numElementi(0), 1);
    const auto& p = m.SolaiPlatee.Elem(0, 1);
    EXPECT_EQ(p.NumVertici, 3);
    EXPECT_EQ(p.PlateaFondazione, 1);
    EXPECT_FLOAT_EQ(p.Spessore, 50);
    EXPECT_FLOAT_EQ(p.Winkler, 6) << "the soil of record 17: 600 / 100";
    EXPECT_NE(std::find(note.begin(), note.end(),
                        "Campi relativi al materiale delle pareti ignorati. Assegnato materiale di default"),
              note.end());
}

} // namespace
