// The pushover input derived by the calculation road from the linear mesh:
// walls as equivalent columns, plates removed, and the linear input and the
// mesh steps put back exactly when the window closes.
#include <gtest/gtest.h>

#include "../femprep/ModelloProva.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "platform/corlin/Sef_udaticalcolo.h"

using namespace calcrun;

namespace {

// A 500 cm concrete wall on grid lines 1-2 beside a frame on lines 3-4,
// all fixed at the base.
struct Parete {
    femprep_prova::TelaioProva t{1, {{0, 0}, {500, 0}, {0, 500}, {500, 500}}};
    Parete()
    {
        t.m.InserisciMuro(1, 2, 1, 30, 0, 1);
        t.m.InserisciPilastro(3, 1, t.pil);
        t.m.InserisciPilastro(4, 1, t.pil);
        t.m.InserisciTrave(3, 4, 1, t.tra);
        for (int f = 1; f <= 4; ++f)
            t.Incastra(f);
        t.m.ModificaDatiGenerali(
            [](nubrel::TStrutturaDatiGenerali& d) {
                d.Opzioni.PassoMeshPareti = 50;
                d.Opzioni.PassoMeshPlatee = 70;
            },
            {1, 2});
    }
};

void ControllaUguali(const corlin::TSefInput& a, const corlin::TSefInput& b)
{
    ASSERT_EQ(a.NumNodi, b.NumNodi);
    ASSERT_EQ(a.NumAste, b.NumAste);
    ASSERT_EQ(a.NumSezioni, b.NumSezioni);
    ASSERT_EQ(a.NumMaster, b.NumMaster);
    ASSERT_EQ(a.NumPiastre, b.NumPiastre);
    ASSERT_EQ(a.Nodi.size(), b.Nodi.size());
    ASSERT_EQ(a.Aste.size(), b.Aste.size());
    ASSERT_EQ(a.Sezioni.size(), b.Sezioni.size());
    ASSERT_EQ(a.Master.size(), b.Master.size());
    ASSERT_EQ(a.Piastre.size(), b.Piastre.size());
    for (std::size_t i = 1; i < a.Nodi.size(); ++i) {
        EXPECT_EQ(a.Nodi[i].X, b.Nodi[i].X);
        EXPECT_EQ(a.Nodi[i].Y, b.Nodi[i].Y);
        EXPECT_EQ(a.Nodi[i].Z, b.Nodi[i].Z);
        EXPECT_EQ(a.Nodi[i].Vincoli, b.Nodi[i].Vincoli) << "nodo " << i;
        EXPECT_EQ(a.Nodi[i].Molle, b.Nodi[i].Molle) << "nodo " << i;
        EXPECT_EQ(a.Nodi[i].Master, b.Nodi[i].Master);
    }
    for (std::size_t i = 1; i < a.Aste.size(); ++i) {
        EXPECT_EQ(a.Aste[i].NodoI, b.Aste[i].NodoI);
        EXPECT_EQ(a.Aste[i].NodoJ, b.Aste[i].NodoJ);
        EXPECT_EQ(a.Aste[i].Sezione, b.Aste[i].Sezione);
        EXPECT_EQ(a.Aste[i].AstaModello, b.Aste[i].AstaModello);
    }
    for (std::size_t i = 1; i < a.Sezioni.size(); ++i)
        EXPECT_EQ(a.Sezioni[i].E, b.Sezioni[i].E);
    for (std::size_t i = 1; i < a.Master.size(); ++i)
        EXPECT_EQ(a.Master[i].Vincoli, b.Master[i].Vincoli);
    for (std::size_t i = 1; i < a.Piastre.size(); ++i) {
        EXPECT_EQ(a.Piastre[i].Tipo, b.Piastre[i].Tipo);
        EXPECT_EQ(a.Piastre[i].NumeroGlobale, b.Piastre[i].NumeroGlobale);
        EXPECT_EQ(a.Piastre[i].NumElementi, b.Piastre[i].NumElementi);
    }
}

// The linear input of the model prepared with the mesh steps the pushover
// road uses.
corlin::TSefInput LineareDiRiferimento(nubrel::TInputMovra& m, corlin::TPlot3DDatiGr& plot)
{
    auto& o = m.DatiGenModello.StrutturaDatiGenerali.Opzioni;
    const float pareti = o.PassoMeshPareti, platee = o.PassoMeshPlatee;
    o.PassoMeshPareti = o.PassoMeshPlatee = 10000;
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro nodi;
    femprep::TDatiPianiCalcolo piani;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    m.resettaDatiCalcolo();
    femprep::PreparaDatiCalcolo(nullptr, false, m, sef, nodi, piani, plot, errori, {});
    o.PassoMeshPareti = pareti;
    o.PassoMeshPlatee = platee;
    return sef;
}

} // namespace

TEST(ModelloNonLineare, PareteComePilastroEquivalenteERipristinoEsatto)
{
    Parete p;
    corlin::TDatiCalcoloSEF lin;
    {
        // The context follows the model's analysis kind.
        TContestoCalcolo lineare(p.t.m, lin);
        EXPECT_FALSE(lineare.EseguiCalcoloNL);
        p.t.m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi = 2;
        TContestoCalcolo pushover(p.t.m, lin);
        EXPECT_TRUE(pushover.EseguiCalcoloNL);
        p.t.m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi = 0;
    }
    // The members carry no bars, which a pushover model refuses: the road
    // is asked for the pushover input on the linear model's data.
    TContestoCalcolo c(p.t.m, lin);
    c.EseguiCalcoloNL = true;
    TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
    motore.EseguiSenzaAttese();
    // Without the pushover driver the road stops instead of solving the
    // pushover input linearly.
    EXPECT_FALSE(motore.riuscito);
    std::string messaggi;
    for (const auto& v : motore.ListaMsg.Voci())
        messaggi += v.Testo + "\n";
    SCOPED_TRACE(messaggi);
    ASSERT_TRUE(motore.ListaMsg.PresenzaErrori());
    EXPECT_NE(motore.ListaMsg.Voci().back().Testo.find("pushover"), std::string::npos);

    const auto& o = p.t.m.DatiGenModello.StrutturaDatiGenerali.Opzioni;
    EXPECT_EQ(o.PassoMeshPareti, 10000.0f);
    const auto& sef = c.SefInputLinMesh;
    ASSERT_TRUE(c.ModelloModificato);
    EXPECT_EQ(sef.NumPiastre, 0);
    EXPECT_EQ(sef.Piastre.size(), 1u);
    ASSERT_EQ(c.OldPiastre.size(), 2u);
    EXPECT_EQ(c.OldPiastre[1].Tipo, 1);
    // One equivalent column for the one wall plate, named by minus the plate.
    int colonne = 0;
    for (int k = c.NAsteOld + 1; k <= sef.NumAste; ++k)
        if (sef.Aste[static_cast<std::size_t>(k)].AstaModello == -1) {
            ++colonne;
            const auto& a = sef.Aste[static_cast<std::size_t>(k)];
            EXPECT_NEAR(sef.Nodi[static_cast<std::size_t>(a.NodoI)].X, 250.0, 1e-6);
            EXPECT_NEAR(sef.Nodi[static_cast<std::size_t>(a.NodoJ)].Z - sef.Nodi[static_cast<std::size_t>(a.NodoI)].Z,
                        300.0 + 20.0, 1e-6);
        }
    EXPECT_EQ(colonne, 1);
    EXPECT_GT(sef.NumNodi, c.NNodiOld);

    RipristinaModelloLineare(c);
    EXPECT_EQ(o.PassoMeshPareti, 50.0f);
    EXPECT_EQ(o.PassoMeshPlatee, 70.0f);
    EXPECT_FALSE(c.ModelloModificato);
    corlin::TPlot3DDatiGr plotRif;
    const corlin::TSefInput rif = LineareDiRiferimento(p.t.m, plotRif);
    ASSERT_EQ(rif.NumPiastre, 1);
    ControllaUguali(c.SefInputLinMesh, rif);
    EXPECT_EQ(c.datiPlotLinMesh.Aste.size(), plotRif.Aste.size());
    EXPECT_EQ(c.datiPlotLinMesh.Piastre.size(), plotRif.Piastre.size());
    EXPECT_EQ(c.datiPlotLinMesh.ElementiPiastre, plotRif.ElementiPiastre);
    // A second restore changes nothing.
    RipristinaModelloLineare(c);
    ControllaUguali(c.SefInputLinMesh, rif);
}

TEST(ModelloNonLineare, PiastraNonAmmessaFermaSenzaToccareIlModello)
{
    Parete p;
    corlin::TDatiCalcoloSEF lin;
    TContestoCalcolo c(p.t.m, lin);
    auto passi = PassiCalcoloLineare(c);
    TMotoreCalcolo motore(passi, {});
    passi.Reset(motore);
    passi.Preparazione(motore);
    std::string messaggi;
    for (const auto& v : motore.ListaMsg.Voci())
        messaggi += v.Testo + "\n";
    ASSERT_FALSE(motore.ListaMsg.PresenzaErrori()) << messaggi;
    const corlin::TSefInput prima = c.SefInputLinMesh;
    // A wall with an opening has no single equivalent column.
    p.t.m.Muri.Dati()[1][0].NumFori = 1;
    PreparaModelloNonLineare(motore, c);
    EXPECT_TRUE(motore.calcoloTerminato);
    ASSERT_TRUE(motore.ListaMsg.PresenzaErrori());
    EXPECT_EQ(motore.ListaMsg.Voci().back().Testo,
              "Sono presenti elementi bidimensionali di tipo non consentito per l'analisi pushover");
    EXPECT_FALSE(c.ModelloModificato);
    ControllaUguali(c.SefInputLinMesh, prima);
    RipristinaModelloLineare(c);
    ControllaUguali(c.SefInputLinMesh, prima);
}
