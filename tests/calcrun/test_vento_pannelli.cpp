// A wind pressure on an infill panel reaches the frame around it in the
// calculation run: the supports of the frame take the panel's resultant in
// the action's load condition, and in that one only.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../femprep/ModelloProva.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"

using namespace calcrun;

namespace {

// Two storeys of a 500 cm bay on fixed bases; an infill between the beams
// of storeys 1 and 2, 300 cm high, with 100 daN/m² along its normal in
// user action 1; no seismic action.
struct TelaioTamponato : femprep_prova::TelaioProva {
    TelaioTamponato() : TelaioProva(2, {{0, 0}, {500, 0}})
    {
        m.ModificaDatiGenerali(
            [](nubrel::TStrutturaDatiGenerali& d) {
                d.Azioni.NumAzioniUtente = 1;
                d.Azioni.Nomi[1] = "Vento";
                d.Azioni.Tipi[1] = 4;
                d.Opzioni.EscludiSismico = 1;
                nubrel::TTipoTamponamento t;
                t.Nome = "Laterizio";
                t.Peso = 200;
                t.Spessore = 30;
                d.TipiTamponamento.push_back(t);
            },
            {1, 2});
        for (int p = 1; p <= 2; ++p) {
            m.InserisciPilastro(1, p, pil);
            m.InserisciPilastro(2, p, pil);
            m.InserisciTrave(1, 2, p, tra);
        }
        Incastra(1);
        Incastra(2);
        nubrel::TCarico c;
        c.Filo1 = 1;
        c.Filo2 = 2;
        c.TipoTamponamento = 1;
        c.CarUtente[1].QzLoc = 100;
        m.InserisciCarico(c, 1);
    }
};

} // namespace

TEST(VentoPannelli, IlCalcoloPortaIlVentoDelPannelloAiVincoli)
{
    TelaioTamponato t;
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "calcrun_vento_pannelli";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo((dir / "Archivio").string() + SuffissoCalcolo);
    TContestoCalcolo c(t.m, lin);
    TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
    motore.EseguiSenzaAttese();
    std::string messaggi;
    for (const auto& v : motore.ListaMsg.Voci())
        messaggi += v.Testo + "\n";
    ASSERT_TRUE(motore.riuscito) << messaggi;

    const corlin::TSefInput& sef = *lin.GetPSefInput();
    const corlin::TTipoVerifica tipo = sef.TipiVerifica.front();
    // The panel is 500 x 300 cm at 0.01 daN/cm²: 1500 daN across the bay.
    int condizioniVento = 0;
    for (int k = 1; k <= sef.NumAzioni(); ++k) {
        const auto r = lin.GetReazNodi(k, tipo);
        double X = 0, Y = 0;
        for (std::size_t i = 1; i < r.size(); ++i) {
            X += r[i][0];
            Y += r[i][1];
        }
        EXPECT_NEAR(X, 0.0, 1e-3) << "condizione " << k;
        if (std::fabs(Y) < 1e-3)
            continue;
        ++condizioniVento;
        EXPECT_NEAR(std::fabs(Y), 1500.0, 1.5) << "condizione " << k;
    }
    EXPECT_EQ(condizioniVento, 1);
}
