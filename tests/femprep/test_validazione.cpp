// Validation rules before assembly, as tables of small models.
#include <gtest/gtest.h>

#include <cstring>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/nubrel/Inputmovra.h"

using namespace femprep;

namespace {

// The isolator kind byte of an 'S' section: the first byte of E[1] in the
// stored record.
void ImpostaTipoIsolatore(vantor2::TSezione& s, uint8_t tipo)
{
    unsigned char b[sizeof(float)] = {tipo, 0, 0, 0};
    float e;
    std::memcpy(&e, b, sizeof e);
    s.E[1] = e;
}

int Conta(const TVetPreparaDatiCalcoloErrori& errori, TTipoErrore tipo)
{
    int n = 0;
    for (const auto& e : errori)
        n += e.tipo == tipo;
    return n;
}

} // namespace

TEST(Validazione, IsolatoriAttritoPendolo)
{
    // Columns per storey, by section: 'C' concrete, 'P' pendulum, 'G'
    // rubber isolator, 'V' slider.
    struct Caso {
        const char* nome;
        std::vector<std::string> colonne; // storey 1, storey 2: one letter per grid line
        int diversi, piuPiani;
    };
    const std::vector<Caso> casi = {
        {"nessun pendolo", {"GG", "CC"}, 0, 0},
        {"pendoli su un piano", {"PP", "CC"}, 0, 0},
        {"pendolo e isolatore elastomerico", {"PG", "CC"}, 1, 0},
        {"pendolo e slitta", {"PV", "CC"}, 0, 0},
        {"pendoli su due piani", {"PP", "PC"}, 0, 1},
        {"isolatore sul piano piu' basso", {"GC", "PP"}, 1, 1},
        {"slitta su un altro piano", {"VC", "PP"}, 0, 0},
    };
    for (const auto& k : casi) {
        nubrel::TInputMovra m;
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
        vantor2::TSezione s;
        s.Forma = 'R';
        s.Nome = "P30x30";
        s.NumMateriale = 1;
        s.D[1] = 30;
        s.D[2] = 30;
        const int cls = m.AggiungiTipologia(s);
        s.Forma = 'P';
        s.Nome = "Pendolo";
        const int pendolo = m.AggiungiTipologia(s);
        s.Forma = 'S';
        s.Nome = "Elastomerico";
        ImpostaTipoIsolatore(s, 0);
        const int gomma = m.AggiungiTipologia(s);
        s.Nome = "Slitta";
        ImpostaTipoIsolatore(s, 2);
        const int slitta = m.AggiungiTipologia(s);
        m.ImpostaPiano(1, "Piano 1", 300);
        m.ImpostaPiano(2, "Piano 2", 300);
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(500, 0);
        for (int p = 1; p <= 2; ++p)
            for (int f = 1; f <= 2; ++f) {
                const char l = k.colonne[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(f - 1)];
                const int tipo = l == 'P' ? pendolo : l == 'G' ? gomma : l == 'V' ? slitta : cls;
                m.InserisciPilastro(f, p, tipo);
            }
        for (int f = 1; f <= 2; ++f)
            m.GestioneNodi.setVincoliEsterni(0, f, 63);
        corlin::TSefInput sef;
        corlin::TNodiEstremiMuro bordi;
        TDatiPianiCalcolo piani;
        corlin::TPlot3DDatiGr plot;
        TVetPreparaDatiCalcoloErrori errori;
        PreparaDatiCalcolo(nullptr, false, m, sef, bordi, piani, plot, errori, {});
        EXPECT_EQ(Conta(errori, TE_IsoFPDiversi), k.diversi) << k.nome;
        EXPECT_EQ(Conta(errori, TE_IsoFPSuPiuPiani), k.piuPiani) << k.nome;
        for (const auto& e : errori)
            if (e.tipo == TE_IsoFPSuPiuPiani) {
                EXPECT_TRUE(e.warning);
            } else if (e.tipo == TE_IsoFPDiversi) {
                EXPECT_FALSE(e.warning);
            }
    }
}
