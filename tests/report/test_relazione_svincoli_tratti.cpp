// The members table of the input report prints the degrees of fixity the
// engineer typed on a member's ends, also on a member that the nodes of
// other lines split into solver segments, whose own end degrees the solver
// converts to the segment's length (the same spring): the real ends show
// the typed degree, the inner ends of the segments are continuous (1).
// Hand figures: riferimenti/svincoli_tratti_relazione.py.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../femprep/ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "report/EsempioRelazione.h"
#include "report/input/URelazione_Input.h"

namespace fs = std::filesystem;

namespace {

// The table rows of the members of fixed lines "1, 2": the cells of each.
std::vector<std::vector<std::string>> RigheTrave(const std::string& testo)
{
    std::vector<std::vector<std::string>> out;
    std::istringstream s(testo);
    for (std::string riga; std::getline(s, riga);) {
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        if (celle.size() == 22 && celle[1] == "1, 2")
            out.push_back(celle);
    }
    return out;
}

} // namespace

TEST(RelazioneSvincoliTratti, GradoDigitatoSuiTrattiDellAsta)
{
    // Beam 30 x 50 of 600 cm on storey 0 from line 1 (x = 0) to line 2
    // (x = 600): bending joined by degrees 0.4 at line 1 and 0.7 at line 2.
    // Lines on it split it into 1, 2 or 3 segments; `solutore` is what the
    // solver holds at the ends of the first and the last segment (its
    // rotation degree over the segment's length), `attesi` what the table
    // prints at the start and end of each segment, from line 1.
    struct Caso {
        const char* nome;
        std::vector<float> interni;
        std::vector<std::pair<double, double>> solutore, attesi;
    };
    const Caso casi[] = {
        {"intera", {}, {{0.4, 0.7}}, {{0.4, 0.7}}},
        {"due tratti", {300}, {{0.25, 1}, {1, 0.538462}}, {{0.4, 1}, {1, 0.7}}},
        {"tre tratti", {200, 300}, {{0.181818, 1}, {1, 1}, {1, 0.538462}}, {{0.4, 1}, {1, 1}, {1, 0.7}}},
    };
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "relazione_svincoli_tratti";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<std::pair<float, float>> fili{{0, 0}, {600, 0}};
        for (float x : c.interni)
            fili.emplace_back(x, 0);
        femprep_prova::TelaioProva t(1, fili);
        auto& m = t.m;
        t.Incastra(1);
        m.GestioneNodi.setVincoliEsterni(0, 2, 62);
        const int trave = m.InserisciTrave(1, 2, 0, t.tra);
        auto& e = m.GestioneAste.MutElem(0, trave);
        e.Asta.SvincoliIni = e.Asta.SvincoliFin = 48; // rotations about y and z
        e.VincoliParziali.Ini[4] = e.VincoliParziali.Ini[5] = 0.4f;
        e.VincoliParziali.Fin[4] = e.VincoliParziali.Fin[5] = 0.7f;

        corlin::TSefInput sef;
        corlin::TNodiEstremiMuro bordi;
        femprep::TDatiPianiCalcolo piani;
        corlin::TPlot3DDatiGr plot;
        femprep::TVetPreparaDatiCalcoloErrori errori;
        femprep::PreparaDatiCalcolo(nullptr, false, m, sef, bordi, piani, plot, errori, {});
        // The solver's own degrees, segment by segment from line 1.
        std::vector<int> tratti;
        for (int k = 1; k <= sef.NumAste; ++k)
            if (sef.Aste[static_cast<std::size_t>(k)].AstaModello > 0 &&
                sef.Aste[static_cast<std::size_t>(k)].Pilastro == false)
                tratti.push_back(k);
        ASSERT_EQ(tratti.size(), c.attesi.size());
        for (std::size_t i = 0; i < tratti.size(); ++i) {
            const auto& a = sef.Aste[static_cast<std::size_t>(tratti[i])];
            EXPECT_NEAR(a.VincInt.Ini(5), c.solutore[i].first, 1e-6) << i;
            EXPECT_NEAR(a.VincInt.Fin(5), c.solutore[i].second, 1e-6) << i;
        }

        m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
        report::ImpostaContestoRelazione(m, &sef, (dir / "Archivio.mvq").string(), "prova");
        const fs::path f = dir / "aste.rtf";
        ASSERT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
        report::StampaCaratteristicheAste(m);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        report::InputMovraRel = nullptr;
        report::SefInputRel.reset();
        const auto righe = RigheTrave(TestoDocumentoRtf(f));
        ASSERT_EQ(righe.size(), c.attesi.size());
        for (std::size_t i = 0; i < righe.size(); ++i) {
            SCOPED_TRACE(i);
            // RotY and RotZ of each end; the translations and the torsion
            // are held (1).
            for (int q = 0; q < 6; ++q) {
                const bool rot = q >= 4;
                EXPECT_DOUBLE_EQ(std::stod(righe[i][static_cast<std::size_t>(10 + q)]), rot ? c.attesi[i].first : 1.0)
                    << q;
                EXPECT_DOUBLE_EQ(std::stod(righe[i][static_cast<std::size_t>(16 + q)]), rot ? c.attesi[i].second : 1.0)
                    << q;
            }
        }
    }
    fs::remove_all(dir);
}
