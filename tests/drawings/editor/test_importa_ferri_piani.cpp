// "Importa ferri progettati" on the example building after its checks:
// floors 1 and 2 ticked with the bar steel, floors 0 and 3 not. The
// members of the ticked floors get their designed bars as reinforcement
// input (storey 1: the columns' Ø12, the beams' Ø14), the
// others keep none; the count is the members changed; with no floor
// ticked nothing runs and the model is untouched.
#include <gtest/gtest.h>

#include <set>

#include "checkdata/import/UImportaFerri_Scelta.h"
#include "drawings/EsempioDisegni.h"
#include "platform/nubrel/Inputmovra.h"

namespace importa_ferri_piani_prova {

namespace {

std::unique_ptr<nubrel::TInputMovra> ModelloDellEsempio(const std::filesystem::path& base)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esito = -1;
    m->ApriFile(base, false, conv, esito);
    return m;
}

// Storey and number of every member of the model with rebar input.
std::set<std::pair<int, int>> ConFerri(const nubrel::TInputMovra& m)
{
    std::set<std::pair<int, int>> s;
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (int p = 0; p <= np; ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
            if (m.GestioneAste.presenzaFerri(p, n))
                s.insert({p, n});
    return s;
}

} // namespace

TEST(ImportaFerriPiani, SoloIPianiSceltiEConteggio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    auto m = ModelloDellEsempio(e.Base);
    checkdata::ImpostaNomeFileTmp(e.Base);
    ASSERT_EQ(m->DatiGenModello.StrutturaDatiGenerali.NumPiani, 3);
    ASSERT_TRUE(ConFerri(*m).empty());
    const int b450c = m->EditorMateriali.getIndiceMateriale(vantor2::TTipoMateriale::AcciaioArmature, "B450C");
    ASSERT_GT(b450c, 0);
    checkdata::TVetSceltaPianoImportaFerri scelta{};
    for (int p = 0; p <= 51; ++p)
        scelta[p] = {p != 1 && p != 2, b450c};

    // Nothing ticked: nothing runs.
    checkdata::TVetSceltaPianoImportaFerri nessuno{};
    for (int p = 0; p <= 51; ++p)
        nessuno[p].Salta = true;
    pelsor::TIFE_Gestione g0;
    const auto vuoto = checkdata::ImportaFerriPianiScelti(*m, g0, nessuno);
    EXPECT_FALSE(vuoto.Eseguita);
    EXPECT_EQ(g0.NumSet(), 0);
    EXPECT_TRUE(ConFerri(*m).empty());

    pelsor::TIFE_Gestione g;
    const auto es = checkdata::ImportaFerriPianiScelti(*m, g, scelta);
    ASSERT_TRUE(es.Eseguita);
    EXPECT_GT(es.Set, 0);
    const auto con = ConFerri(*m);
    EXPECT_EQ(static_cast<int>(con.size()), es.NumMembri());
    ASSERT_GT(es.NumMembri(), 0);
    std::set<int> piani;
    for (const auto& [p, n] : con) {
        piani.insert(p);
        nubrel::TFerriAsta f;
        ASSERT_TRUE(m->GestioneAste.getFerri(p, n, 1, f));
        EXPECT_GT(f.IdFerri, 0);
        EXPECT_EQ(f.NumMateriale, b450c);
        EXPECT_EQ(m->GestioneAste.getAsta1(p, n).IdFerri, f.IdFerri);
    }
    EXPECT_EQ(piani, (std::set<int>{1, 2}));
    // Storey 1 as its checks designed it: the columns' bars all Ø12 (the
    // corner column's record: 4Ø12 corners and 4Ø12 more on each face), the
    // beams' Ø14 (beam line 1: 4Ø14 on each face).
    int colonne = 0, travi = 0;
    for (const auto& [p, n] : con) {
        if (p != 1)
            continue;
        nubrel::TFerriAsta f;
        m->GestioneAste.getFerri(p, n, 1, f);
        const auto& gr = f.Gruppi[1];
        ASSERT_GT(gr.NumBarre, 0) << n;
        const bool colonna = m->GestioneAste.getAsta1(p, n).TipoAsta != nubrel::TTipoAsta::Trave;
        for (int b = 1; b <= gr.NumBarre; ++b)
            if (colonna) {
                EXPECT_EQ(gr.Barre[b].Diametro, 12) << n;
            }
        if (colonna) {
            // The middle column's record holds the fewest: 4 corners and
            // 2 on each face (tests/drawings/editor/riferimenti/importa_ferri_colonne.py).
            EXPECT_GE(gr.NumBarre, 12) << n;
            ++colonne;
        } else {
            EXPECT_EQ(gr.Barre[1].Diametro, 14) << n;
            ++travi;
        }
    }
    EXPECT_EQ(colonne, 9);
    EXPECT_GT(travi, 0);
}

} // namespace importa_ferri_piani_prova
