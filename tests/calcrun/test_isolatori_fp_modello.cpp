// The calculation road of a building on friction pendulums: the example
// building with its ground-storey columns replaced by pendulum isolators
// runs the isolator iteration before the preparation, installs the
// converged isolators in the solver input and removes its working file.
#include <gtest/gtest.h>

#include <filesystem>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace calcrun;
namespace fs = std::filesystem;

TEST(CalcoloIsolatoriFP, EdificioSuPendoli)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 1.5f; });
    vantor2::TSezione s;
    s.Forma = 'P';
    s.Nome = "Pendolo";
    s.NumMateriale = 1;
    s.TipoMateriale = 2;
    s.E[1] = 250;   // R (cm)
    s.E[2] = 0.04f; // friction
    s.E[3] = 10;    // design displacement (cm)
    s.E[4] = 30000; // design vertical load (daN)
    s.D[1] = 60;
    const int pendolo = m.AggiungiTipologia(s);
    for (int n = 1; n <= m.GestioneAste.numElementi(1); ++n)
        if (m.GestioneAste.getAsta1(1, n).TipoAsta == nubrel::TTipoAsta::Pilastro)
            m.GestioneAste.setTipSezione(1, n, pendolo);
    TDatiIsoFP dati;
    ASSERT_TRUE(DatiIsoFPModello(m, dati));
    EXPECT_FLOAT_EQ(dati.R, 250);

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_pendoli";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    TContestoCalcolo c(m, lin);
    TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
    motore.EseguiSenzaAttese();
    for (const auto& r : motore.ListaMsg.Voci())
        EXPECT_NE(r.Livello, LivelloErrore) << r.Testo;
    ASSERT_TRUE(motore.riuscito);
    EXPECT_TRUE(c.isolatoriFP.Convergenza);
    EXPECT_GE(c.isolatoriFP.Passi, 1);
    EXPECT_FALSE(fs::exists(base + SuffissoIsolatoriFP));
    ASSERT_EQ(c.isolatoriFP.Liste.Aste.size(), 9u);
    // The real input carries the converged sections: K = |N| (1/R + mu/D).
    const auto& l = c.isolatoriFP.Liste;
    for (std::size_t k = 0; k < l.Aste.size(); ++k) {
        const auto& a = c.SefInputLinMesh.Aste[static_cast<std::size_t>(l.Aste[k])];
        const auto& z = c.SefInputLinMesh.Sezioni[static_cast<std::size_t>(a.Sezione)];
        const double K = std::fabs(l.N[k]) * (1 / 250.0 + 0.04 / l.D[k]);
        EXPECT_LT(l.N[k], 0);
        EXPECT_NEAR(z.Isolatore[0], K, 1e-5 * K);
    }
    EXPECT_GT(c.SefInputLinMesh.Smorzamento, 5.0);
    // The floor data count the converged isolators: the isolated floor's
    // stiffness is the sum of theirs and its centre of stiffness their
    // stiffness-weighted centre, by hand from the installed sections.
    double KX = 0, KY = 0, sx = 0, sy = 0;
    int piano = -1;
    for (std::size_t k = 0; k < l.Aste.size(); ++k) {
        const auto& in = c.SefInputLinMesh;
        const auto& a = in.Aste[static_cast<std::size_t>(l.Aste[k])];
        const auto& z = in.Sezioni[static_cast<std::size_t>(a.Sezione)];
        const auto& I = in.Nodi[static_cast<std::size_t>(a.NodoI)];
        const auto& J = in.Nodi[static_cast<std::size_t>(a.NodoJ)];
        const auto& alto = J.Z >= I.Z ? J : I;
        piano = alto.PianoReale;
        KX += z.Isolatore[1];
        KY += z.Isolatore[0];
        sx += z.Isolatore[0] * alto.X;
        sy += z.Isolatore[1] * alto.Y;
    }
    ASSERT_GE(piano, 0);
    const auto p = static_cast<std::size_t>(piano);
    ASSERT_LT(p, c.piani.RigXPiano.size());
    EXPECT_NEAR(c.piani.RigXPiano[p], KX, 1e-9 * KX);
    EXPECT_NEAR(c.piani.RigYPiano[p], KY, 1e-9 * KY);
    EXPECT_NEAR(c.piani.CenRig[p].X, sx / KY, 1e-6);
    EXPECT_NEAR(c.piani.CenRig[p].Y, sy / KX, 1e-6);
    EXPECT_GT(c.piani.RigRotZPiano[p], 0);
    // The masses are those of the preparation.
    femprep::TDatiPianiCalcolo rif;
    femprep::CalcCenRigMas(c.SefInputLinMesh, rif);
    EXPECT_EQ(rif.MassePiano, c.piani.MassePiano);
    EXPECT_NEAR(rif.CenMasse[p].X, c.piani.CenMasse[p].X, 1e-9);
    EXPECT_TRUE(corlin::FileCalcoloValido(base + SuffissoCalcolo));
}
