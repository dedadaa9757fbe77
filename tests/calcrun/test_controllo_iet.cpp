// The bracing control on the calculation road: a frame without braces gets
// the standard solve after the notice; a frame with tension-only members
// keeps its tables in the ".iet" file, and in every combination no
// controlled member is left in compression. The switching off itself is
// checked by hand on a braced bay in the solver's tests.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/UControlloIeT.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace calcrun;
namespace fs = std::filesystem;

namespace {

std::string Cartella(const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return (dir / "Archivio").string();
}

std::vector<std::string> Righe(const std::string& file)
{
    std::ifstream f(file);
    std::vector<std::string> r;
    for (std::string s; std::getline(f, s);)
        r.push_back(s);
    return r;
}

// The example building; q = 3.9 on its soil-C site puts the ultimate
// spectrum under the damage one, which the preparation refuses.
void Esempio(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
}

std::string Messaggi(const TMotoreCalcolo& motore)
{
    std::string t;
    for (const auto& r : motore.ListaMsg.RigheLista())
        t += r + "\n";
    return t;
}

// One run of the linear road with the bracing control, in a fresh folder.
struct TCorsa {
    TCorsa(nubrel::TInputMovra& m, const std::string& cartella)
        : base(Cartella(cartella)), c(m, lin), motore((lin.setNomeFileCalcolo(base + SuffissoCalcolo), Passi()), {})
    {
        motore.EseguiSenzaAttese();
    }
    TPassiCalcolo Passi()
    {
        c.ControlloIeT = true;
        return PassiCalcoloLineare(c);
    }
    std::string base;
    corlin::TDatiCalcoloSEF lin;
    TContestoCalcolo c;
    TMotoreCalcolo motore;
};

} // namespace

TEST(CalcoloControlloIeT, TelaioSenzaControventiCalcoloStandard)
{
    nubrel::TInputMovra m;
    Esempio(m);
    TCorsa corsa(m, "calcrun_iet_standard");
    const std::string& base = corsa.base;
    auto& c = corsa.c;
    auto& motore = corsa.motore;
    ASSERT_TRUE(motore.riuscito) << Messaggi(motore);
    bool avviso = false;
    for (const auto& r : motore.ListaMsg.Voci())
        avviso = avviso || (r.Testo == MsgNessunControlloIeT && r.Livello != LivelloErrore);
    EXPECT_TRUE(avviso);
    const auto righe = Righe(base + SuffissoCalcolo + "_IeT_ct.info");
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0].rfind("calcolo tradizionale", 0), 0u);
    EXPECT_EQ(righe[1].rfind("Fine", 0), 0u);
    EXPECT_TRUE(c.TabelleMFRC.empty());
    EXPECT_FALSE(fs::exists(base + ".iet"));
    EXPECT_TRUE(corlin::FileCalcoloValido(base + SuffissoCalcolo));
}

TEST(CalcoloControlloIeT, TelaioConTirantiTesiInOgniCombinazione)
{
    nubrel::TInputMovra m;
    Esempio(m);
    // Floors that do not tie the beams together, so that the beams carry
    // axial forces; the beams along X of the first storey become
    // tension-only members.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.ImpalcatiRigidi = 0; });
    int tiranti = 0;
    for (int n = 1; n <= m.GestioneAste.numElementi(1); ++n) {
        const auto a = m.GestioneAste.getAsta1(1, n);
        if (a.TipoAsta != nubrel::TTipoAsta::Pilastro && a.Filo2 == a.Filo1 + 1) {
            m.GestioneAste.setSottoTipo(1, n, nubrel::TTipoElementoAsta::Controvento);
            ++tiranti;
        }
    }
    ASSERT_EQ(tiranti, 6);
    TCorsa corsa(m, "calcrun_iet_tiranti");
    const std::string& base = corsa.base;
    auto& c = corsa.c;
    auto& motore = corsa.motore;
    for (const auto& r : motore.ListaMsg.Voci())
        EXPECT_NE(r.Testo, MsgNessunControlloIeT);
    ASSERT_TRUE(motore.riuscito) << Messaggi(motore);

    // The tables come back from the ".iet" file as the run left them.
    const auto& t = c.TabelleMFRC;
    ASSERT_FALSE(t.arTTV.empty());
    corlin::TTabelleMFRC letto;
    ASSERT_TRUE(corlin::LeggiFileIeT(base + ".iet", fs::path(base).parent_path(), letto));
    EXPECT_EQ(letto.mapNm, t.mapNm);
    EXPECT_EQ(letto.names, t.names);
    EXPECT_EQ(letto.mapInd, t.mapInd);
    EXPECT_EQ(letto.arTTV, t.arTTV);
    // The floors pull these beams in every combination (their seismic terms,
    // unsigned spectral values, enter with the sign of the combination), so
    // each combination stays with the standard file.
    ASSERT_EQ(t.names.size(), 1u);
    for (const auto& riga : t.mapInd)
        for (const int32_t i : riga)
            EXPECT_EQ(i, 0);

    // In every combination of every kind, each controlled member of the file
    // that holds it is in tension or switched off (no axial force).
    const auto& sef = c.SefInputLinMesh;
    const auto cl = ClassificaAsteIeT(m, sef);
    ASSERT_GE(corlin::quante(cl.funzioni, corlin::FunzioneTirante), 6);
    const auto coeff = CoefficientiIeT(m.DatiGenModello);
    const auto numComb = NumCombinazioniIeT(m.DatiGenModello);
    int controllate = 0;
    for (std::size_t r = 0; r < t.arTTV.size(); ++r) {
        const corlin::TTipoVerifica tipo = t.arTTV[r];
        ASSERT_EQ(t.mapInd[r].size(), static_cast<std::size_t>(numComb[tipo]));
        for (int comb = 1; comb <= numComb[tipo]; ++comb) {
            corlin::TDatiCalcoloSEF d;
            d.setNomeFileCalcolo(corlin::FileCombinazioneMFRC(t, tipo, comb));
            std::vector<double> N(cl.funzioni.size(), 0.0);
            for (int a = 1; a <= sef.NumAzioni(); ++a) {
                const double k = coeff[corlin::IndiceCoeffIeT(tipo, a, comb)];
                if (k == 0)
                    continue;
                const auto diag = d.GetDiagAste(a, 0, tipo, 0, false, 1.0);
                for (std::size_t i = 1; i < N.size(); ++i) {
                    if (cl.funzioni[i] != corlin::FunzioneTirante)
                        continue;
                    const int n = std::clamp<int>(sef.Aste[i].Suddivisioni, 1, 19);
                    double s = 0;
                    for (int q = 0; q <= n; ++q)
                        s += diag[i][static_cast<std::size_t>(q)][3];
                    N[i] += k * s / (n + 1);
                }
            }
            for (std::size_t i = 1; i < N.size(); ++i)
                if (cl.funzioni[i] == corlin::FunzioneTirante) {
                    EXPECT_GE(N[i], -1e-3) << "tipo " << int(tipo) << " comb " << comb << " asta " << i;
                    ++controllate;
                }
        }
    }
    EXPECT_GT(controllate, 0);
}

TEST(CalcoloControlloIeT, InterruttoreDeiDatiGeneraliSalvatoRiapertoEOnorato)
{
    const std::string base = Cartella("calcrun_iet_datigen");
    {
        nubrel::TInputMovra m;
        Esempio(m);
        // Off by default: the plain solve, no bracing-control notice.
        corlin::TDatiCalcoloSEF lin;
        TContestoCalcolo c(m, lin);
        EXPECT_FALSE(c.ControlloIeT);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.ControlloIeT.Esegui = 1;
            d.ControlloIeT.Opzione = corlin::OpzioneIeTUnoAllaVolta;
        });
        m.SalvaFile(base);
    }
    nubrel::TInputMovra m;
    bool convertita = false;
    int esito = -1;
    ASSERT_TRUE(m.ApriFile(base, false, convertita, esito)) << m.MessaggioApertura();
    EXPECT_EQ(m.DatiGenModello.StrutturaDatiGenerali.ControlloIeT.Esegui, 1);
    EXPECT_EQ(m.DatiGenModello.StrutturaDatiGenerali.ControlloIeT.Opzione, corlin::OpzioneIeTUnoAllaVolta);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    TContestoCalcolo c(m, lin);
    EXPECT_TRUE(c.ControlloIeT);
    EXPECT_EQ(c.OpzioneIeT, corlin::OpzioneIeTUnoAllaVolta);
    TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
    motore.EseguiSenzaAttese();
    ASSERT_TRUE(motore.riuscito) << Messaggi(motore);
    // The frame has no braces: the control says so and solves as usual.
    bool avviso = false;
    for (const auto& r : motore.ListaMsg.Voci())
        avviso = avviso || r.Testo == MsgNessunControlloIeT;
    EXPECT_TRUE(avviso);
    EXPECT_TRUE(fs::exists(base + SuffissoCalcolo + "_IeT_ct.info"));
}
