// The values of the load and support frames of the 3D editor, each checked
// in the model after the edit, after undo and after saving and reopening,
// and in the solver input the preparation builds from the edited model:
// nodal forces and a node spring on a column (solved, displacements and
// reactions), an imposed settlement (solved), member end releases, the
// pretension of a diagonal (solved in a statically determinate braced frame
// and between two supports), the loads of an inclined member and the
// pushover control node. Hand figures:
// riferimenti/vincoli_carichi_mod3d.py.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "../femprep/ModelloProva.h"
#include "../platform/nubrel/SezioniModelloProva.h"
#include "calcrun/pushover/UPushoverModello.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UPuntiMod3D.h"
#include "modeleditor/UStatoMod3D.h"
#include "modeleditor/UVincoliCarichiMod3D.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace modeleditor;
using namespace nubrel;
namespace fs = std::filesystem;

namespace {

struct Preparato {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    femprep::TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    femprep::TVetPreparaDatiCalcoloErrori errori;
};

// The solver input of the model; `ammesso` is the start of the one message
// the case expects (a model without storey masses has no period).
std::unique_ptr<Preparato> Prepara(TInputMovra& m, const std::string& ammesso = {})
{
    auto r = std::make_unique<Preparato>();
    femprep::PreparaDatiCalcolo(nullptr, false, m, r->sef, r->bordi, r->piani, r->plot, r->errori, {});
    for (const auto& e : r->errori) {
        const std::string t = femprep::TestoErrorePreparaDatiCalcolo(m, e);
        EXPECT_TRUE(!ammesso.empty() && t.rfind(ammesso, 0) == 0) << t;
    }
    return r;
}

// User conditions: 1 loads, 2 settlements, 3 tie pretension.
void Condizioni(TInputMovra& m)
{
    m.ModificaDatiGenerali([](TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 3;
        d.Azioni.Nomi[1] = "Forze"; d.Azioni.Tipi[1] = 1;
        d.Azioni.Nomi[2] = "Cedimenti"; d.Azioni.Tipi[2] = 6;
        d.Azioni.Nomi[3] = "Tiranti"; d.Azioni.Tipi[3] = 7;
    });
}

// The model after the edit, after undo (as before) and reopened.
void PassiVC(TInputMovra& m, const std::string& nome, const std::function<void(TInputMovra&)>& modifica,
             const std::function<void(const TInputMovra&)>& prima, const std::function<void(const TInputMovra&)>& dopo)
{
    prima(m);
    modifica(m);
    EXPECT_FALSE(m.GruppoAperto());
    { SCOPED_TRACE("dopo"); dopo(m); }
    m.Annulla();
    { SCOPED_TRACE("annulla"); prima(m); }
    m.Ripeti();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "vincoli_carichi_mod3d";
    fs::create_directories(dir);
    m.SalvaFile(dir / nome);
    TInputMovra r;
    bool conv = false;
    int esito = -1;
    r.ApriFile(dir / nome, false, conv, esito);
    EXPECT_EQ(esito, 0) << r.MessaggioApertura();
    fs::remove_all(dir);
    { SCOPED_TRACE("riaperto"); dopo(r); }
}

int NodoSef(const TInputMovra& m, int piano, int num)
{
    TTipoIndiceSef k;
    return m.GestioneNodi.getIndiceSEF(piano, num, k);
}

// The solver member of a model member (its first segment).
const corlin::TSefAsta& AstaSef(const TInputMovra& m, const corlin::TSefInput& s, int piano, int num)
{
    return s.Aste[static_cast<std::size_t>(m.GestioneAste.getIndiceSEF(piano, num))];
}

} // namespace

TEST(VincoliCarichiMod3D, MollaForzaECedimentoSulPilastroRisolto)
{
    // A 30x30 C25/30 column 300 cm high, fixed at its foot.
    femprep_prova::TelaioProva t(1, {{0, 0}});
    auto& m = t.m;
    t.m.InserisciPilastro(1, 1, t.pil);
    t.Incastra(1);
    Condizioni(m);
    m.SvuotaStoria();
    // A vertical spring of 5000 daN/cm at the head (the model keeps daN/m).
    PassiVC(m, "molla", [](TInputMovra& x) { AssegnaMolleNodo(x, 1, 1, {0, 0, 500000, 0, 0, 0}); },
            [](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.getNodo(1, 1).Molle[3], 0); },
            [](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.getNodo(1, 1).Molle[3], 500000); });
    // 10000 daN down in condition 1, kept to whole daN.
    PassiVC(m, "forza", [](TInputMovra& x) { AssegnaForzeNodo(x, 1, 1, 1, 12.6f, 0, -10000.4f); },
            [](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.getNodo(1, 1).Forze[1][3], 0); },
            [](const TInputMovra& x) {
                EXPECT_EQ(x.GestioneNodi.getNodo(1, 1).Forze[1][1], 13);
                EXPECT_EQ(x.GestioneNodi.getNodo(1, 1).Forze[1][3], -10000);
            });
    // A settlement of 1 cm upward of the foot in condition 2.
    PassiVC(m, "cedimento", [](TInputMovra& x) { AssegnaVincoliNodo(x, 0, 1, 63, false, 2, {0, 0, 1, 0, 0, 0}); },
            [](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.getNodo(0, 1).CedimentiCondizione[2][3], 0); },
            [](const TInputMovra& x) {
                EXPECT_EQ(x.GestioneNodi.getNodo(0, 1).Vincoli, 63);
                EXPECT_EQ(x.GestioneNodi.getNodo(0, 1).CedimentiCondizione[2][3], 1);
            });
    AssegnaForzeNodo(m, 1, 1, 1, 0, 0, -10000);
    auto r = Prepara(m);
    const auto& s = r->sef;
    const int testa = NodoSef(m, 1, 1), piede = NodoSef(m, 0, 1);
    const int posF = s.NumAzioni() - 3 + 1, posC = posF + 1;
    EXPECT_DOUBLE_EQ(s.Nodi[testa].Molle[2], 5000);
    EXPECT_DOUBLE_EQ(s.Nodi[testa].Forze[posF].Z, -10000);
    EXPECT_DOUBLE_EQ(s.Nodi[piede].Spostamenti[posC][2], 1);
    const auto& sez = s.Sezioni[AstaSef(m, s, 1, 1).Sezione];
    EXPECT_DOUBLE_EQ(sez.E, 314760); // Ecm of C25/30 to the MPa, daN/cm²
    EXPECT_DOUBLE_EQ(sez.Geo[0], 900);
    // Solved: spring and column side by side under the force; the column
    // lifted by the settlement against the spring.
    const auto c = corlin::Calcolazione(s);
    ASSERT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
    EXPECT_NEAR(c.Spostamenti[posF][testa][2], -0.0105343, 1e-7);
    EXPECT_NEAR(c.Spostamenti[posC][piede][2], 1, 1e-9);
    EXPECT_NEAR(c.Spostamenti[posC][testa][2], 0.9947329, 1e-7);
    // The reactions of the stored calculation: the support's force at the
    // foot, the spring's at the head; under the force they share it, under
    // the settlement they balance each other.
    auto calc = femprep_prova::Calcola(s, r->bordi, r->plot, "molla_cedimento.calc");
    ASSERT_TRUE(calc);
    const auto tipo = s.TipiVerifica.front();
    const auto rF = calc->GetReazNodi(posF, tipo), rC = calc->GetReazNodi(posC, tipo);
    EXPECT_NEAR(rF[static_cast<std::size_t>(piede)][2], 9947.329, 1e-3);
    EXPECT_NEAR(rF[static_cast<std::size_t>(testa)][2], 52.671, 1e-3);
    EXPECT_NEAR(rC[static_cast<std::size_t>(piede)][2], 4973.664, 1e-3);
    EXPECT_NEAR(rC[static_cast<std::size_t>(testa)][2], -4973.664, 1e-3);
    calc.reset();
    fs::remove(fs::path(MOVRA_TEST_TMP) / "molla_cedimento.calc");
}

TEST(VincoliCarichiMod3D, CedimentiDellaCondizioneScelta)
{
    // The column fixed at its foot, its head held vertically; two
    // settlement conditions, 2 ("Cedimenti") and 4 ("Cedimenti B"). The
    // foot settles 0.5 cm in condition 4 only: the column is stretched by
    // it there, EA/L x 0.5 = 472140 daN at both supports, and nothing moves
    // in condition 2. The head is marked a foundation node.
    femprep_prova::TelaioProva t(1, {{0, 0}});
    auto& m = t.m;
    t.m.InserisciPilastro(1, 1, t.pil);
    t.Incastra(1);
    Condizioni(m);
    m.ModificaDatiGenerali([](TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 4;
        d.Azioni.Nomi[4] = "Cedimenti B";
        d.Azioni.Tipi[4] = 6;
    });
    AssegnaVincoliNodo(m, 1, 1, 4, true, 0, {});
    m.SvuotaStoria();
    PassiVC(m, "cedimento_b", [](TInputMovra& x) { AssegnaVincoliNodo(x, 0, 1, 63, false, 4, {0, 0, -0.5f, 0, 0, 0}); },
            [](const TInputMovra& x) { EXPECT_FALSE(x.GestioneNodi.getNodo(0, 1).ConCedimenti()); },
            [](const TInputMovra& x) {
                const TNodo n = x.GestioneNodi.getNodo(0, 1);
                EXPECT_EQ(n.CedimentiCondizione[4][3], -0.5f);
                EXPECT_EQ(n.CedimentiCondizione[2][3], 0);
                EXPECT_EQ(x.GestioneNodi.getNodo(1, 1).NodoFondazione, 1);
            });
    auto r = Prepara(m);
    const auto& s = r->sef;
    const int testa = NodoSef(m, 1, 1), piede = NodoSef(m, 0, 1);
    const int pos2 = s.NumAzioni() - 4 + 2, pos4 = pos2 + 2;
    EXPECT_TRUE(s.Nodi[testa].Fondazione);
    EXPECT_DOUBLE_EQ(s.Nodi[piede].Spostamenti[pos4][2], -0.5);
    EXPECT_DOUBLE_EQ(s.Nodi[piede].Spostamenti[pos2][2], 0);
    auto calc = femprep_prova::Calcola(s, r->bordi, r->plot, "cedimento_b.calc");
    ASSERT_TRUE(calc);
    const auto tipo = s.TipiVerifica.front();
    const auto r2 = calc->GetReazNodi(pos2, tipo), r4 = calc->GetReazNodi(pos4, tipo);
    EXPECT_NEAR(r4[static_cast<std::size_t>(piede)][2], -472140, 1e-2);
    EXPECT_NEAR(r4[static_cast<std::size_t>(testa)][2], 472140, 1e-2);
    EXPECT_NEAR(r2[static_cast<std::size_t>(piede)][2], 0, 1e-6);
    calc.reset();
    fs::remove(fs::path(MOVRA_TEST_TMP) / "cedimento_b.calc");
    // Freeing Spo Z clears its settlement in every condition.
    AssegnaVincoliNodo(m, 0, 1, 59, false, 2, {});
    EXPECT_FALSE(m.GestioneNodi.getNodo(0, 1).ConCedimenti());
}

TEST(VincoliCarichiMod3D, FileSenzaCedimentiPerCondizione)
{
    // A file of an earlier program kept one set of settlements in the node
    // record, imposed in every settlement condition: it opens with that set
    // in each condition, as it solved.
    femprep_prova::TelaioProva t(1, {{0, 0}});
    auto& m = t.m;
    t.m.InserisciPilastro(1, 1, t.pil);
    t.Incastra(1);
    Condizioni(m);
    TNodo n = m.GestioneNodi.getNodo(0, 1);
    n.Cedimenti[3] = -0.5f;
    m.GestioneNodi.Sostituisci(0, 1, n, 0, true);
    vantor::TFlussoMemoria f{CambiaSezioneModelloProva(ScriviModelloProva(m), TagModello::CedimentiNodi, {}, true)};
    TInputMovra r;
    LeggiModello(f, r);
    const TNodo letto = r.GestioneNodi.getNodo(0, 1);
    for (int c = 1; c <= MaxAzioniUtente; ++c)
        EXPECT_EQ(letto.CedimentiCondizione[c][3], -0.5f) << c;
    EXPECT_EQ(letto.Cedimenti[3], 0);
    EXPECT_EQ(letto.NodoFondazione, 0);
}

TEST(VincoliCarichiMod3D, PretensioneDellaDiagonaleRisolta)
{
    // Columns on lines 1 and 2 (500 cm apart, 300 high), the beam between
    // their heads and a diagonal from the foot on line 1 to the head on
    // line 2, every member pinned at both ends: a braced frame on two
    // supports, statically determinate. 10000 daN of pretension on the
    // diagonal; with the head on line 2 held as well the diagonal runs
    // between two supports.
    struct Caso {
        const char* nome;
        bool testaTrattenuta;
        double N, ux, rx;
    };
    const Caso casi[] = {
        {"isostatico", false, 0, -0.0144025, 0},
        {"tra due appoggi", true, 10000, 0, -8574.929},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
        auto& m = t.m;
        const int p1 = m.InserisciPilastro(1, 1, t.pil), p2 = m.InserisciPilastro(2, 1, t.pil);
        const int trave = m.InserisciTrave(1, 2, 1, t.tra);
        const auto diag = IntroduciAsta(m, 0, 1, 1, 2, t.tra);
        t.Incastra(1);
        t.Incastra(2);
        Condizioni(m);
        for (int a : {p1, p2, trave})
            AssegnaSvincoliAsta(m, 1, a, 48, 48);
        AssegnaSvincoliAsta(m, diag.Piano, diag.Num, 48, 48);
        if (caso.testaTrattenuta)
            AssegnaVincoliNodo(m, 1, 2, 7, false, 0, {0, 0, 0, 0, 0, 0});
        m.SvuotaStoria();
        PassiVC(m, "pretensione", [&](TInputMovra& x) { AssegnaPretensione(x, diag.Piano, diag.Num, 3, 10000); },
                [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(diag.Piano, diag.Num).Pretensione[3], 0); },
                [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(diag.Piano, diag.Num).Pretensione[3], 10000); });
        auto r = Prepara(m);
        const auto& s = r->sef;
        const int posP = s.NumAzioni();
        const int kd = m.GestioneAste.getIndiceSEF(diag.Piano, diag.Num);
        ASSERT_EQ(s.Aste[static_cast<std::size_t>(kd)].ValoriUtente[3], 10000);
        EXPECT_EQ(s.Aste[static_cast<std::size_t>(kd)].ZonaRigidaIni, 0);
        EXPECT_EQ(s.Aste[static_cast<std::size_t>(kd)].ZonaRigidaFin, 0);
        auto calc = femprep_prova::Calcola(s, r->bordi, r->plot, "pretensione.calc");
        ASSERT_TRUE(calc);
        const auto tipo = s.TipiVerifica.front();
        // The axial force along the diagonal, and none in the other members.
        const auto dd = calc->GetDiagAsta(kd, posP, tipo, 0, nullptr, 1.0);
        for (int k = 0; k <= s.Aste[static_cast<std::size_t>(kd)].Suddivisioni; ++k)
            EXPECT_NEAR(dd[static_cast<std::size_t>(k)][3], caso.N, 1e-3) << k;
        for (int a : {p1, p2, trave}) {
            const auto d = calc->GetDiagAsta(m.GestioneAste.getIndiceSEF(1, a), posP, tipo, 0, nullptr, 1.0);
            EXPECT_NEAR(d[0][3], 0, 1e-3) << a;
        }
        // Both heads sway by the same amount; the foot on line 1 takes the
        // diagonal's pull.
        const auto c1 = calc->GetCinNodo(NodoSef(m, 1, 1), posP, tipo);
        const auto c2 = calc->GetCinNodo(NodoSef(m, 1, 2), posP, tipo);
        EXPECT_NEAR(c1[0], caso.ux, 1e-7);
        EXPECT_NEAR(c2[0], caso.ux, 1e-7);
        EXPECT_NEAR(c2[2], 0, 1e-9);
        const auto rr = calc->GetReazNodi(posP, tipo);
        EXPECT_NEAR(rr[static_cast<std::size_t>(NodoSef(m, 0, 1))][0], caso.rx, 1e-3);
        EXPECT_NEAR(rr[static_cast<std::size_t>(NodoSef(m, 0, 2))][0], 0, 1e-3);
        calc.reset();
        fs::remove(fs::path(MOVRA_TEST_TMP) / "pretensione.calc");
    }
}

TEST(VincoliCarichiMod3D, CoppiaInTestaAllaMensolaRisolta)
{
    // The 30x30 C25/30 column, 300 cm, fixed at its foot: a cantilever.
    femprep_prova::TelaioProva t(1, {{0, 0}});
    auto& m = t.m;
    m.InserisciPilastro(1, 1, t.pil);
    t.Incastra(1);
    Condizioni(m);
    m.SvuotaStoria();
    // 1000 daN*m about global X at the head in condition 1, kept to whole daN*m.
    PassiVC(m, "coppia", [](TInputMovra& x) { AssegnaMomentiNodo(x, 1, 1, 1, 1000.3f, 0, 0); },
            [](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.getNodo(1, 1).Momenti[1][1], 0); },
            [](const TInputMovra& x) {
                EXPECT_EQ(x.GestioneNodi.getNodo(1, 1).Momenti[1][1], 1000);
                EXPECT_EQ(x.GestioneNodi.getNodo(1, 1).Forze[1][1], 0);
            });
    // Settlements and pretension carry no moments.
    EXPECT_THROW(AssegnaMomentiNodo(m, 1, 1, 2, 1, 0, 0), vantor::EMovra);
    EXPECT_EQ(m.GestioneNodi.getNodo(1, 1).Momenti[2][1], 0);
    auto r = Prepara(m);
    const auto& s = r->sef;
    const int testa = NodoSef(m, 1, 1);
    const int posF = s.NumAzioni() - 3 + 1;
    EXPECT_DOUBLE_EQ(s.Nodi[testa].Momenti[posF].X, 100000); // daN*cm
    EXPECT_DOUBLE_EQ(s.Nodi[testa].Forze[posF].X, 0);
    // Solved: the head turns by M L / (E I) and moves by M L^2 / (2 E I),
    // towards -Y for a moment about +X (no shear along the member).
    const auto c = corlin::Calcolazione(s);
    ASSERT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
    EXPECT_NEAR(c.Spostamenti[posF][testa][1], -0.2118016, 1e-6);
    EXPECT_NEAR(c.Spostamenti[posF][testa][3], 0.0014120, 1e-7);
    EXPECT_NEAR(c.Spostamenti[posF][testa][0], 0, 1e-9);
}

TEST(VincoliCarichiMod3D, RifiutiSenzaModifiche)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    auto& m = t.m;
    m.InserisciPilastro(1, 1, t.pil);
    m.InserisciPilastro(2, 1, t.pil);
    const int trave = m.InserisciTrave(1, 2, 1, t.tra);
    m.SvuotaStoria();
    struct Caso { const char* nome; std::function<void()> f; };
    const Caso casi[] = {
        {"senza condizioni", [&] { AssegnaForzeNodo(m, 1, 1, 1, 0, 0, -100); }},
        {"cedimento senza condizione", [&] { AssegnaVincoliNodo(m, 0, 1, 63, false, 0, {0, 0, 1, 0, 0, 0}); }},
        {"molla negativa", [&] { AssegnaMolleNodo(m, 1, 1, {0, 0, -1, 0, 0, 0}); }},
        {"massa negativa", [&] { AssegnaMassaNodo(m, 1, 1, -5, false); }},
        {"asta libera ovunque", [&] { AssegnaSvincoliAsta(m, 1, trave, 63, 63); }},
        {"assiale ai due estremi", [&] { AssegnaSvincoliAsta(m, 1, trave, 1, 1); }},
        {"torsione ai due estremi", [&] { AssegnaSvincoliAsta(m, 1, trave, 8 | 48, 8); }},
        {"nodo inesistente", [&] { AssegnaPuntoControllo(m, TTipoPuntoControllo::Nodo, 1, 99); }},
    };
    Condizioni(m);
    m.SvuotaStoria();
    const auto prima = m.GestioneAste.Elem(1, trave);
    const auto nodo = m.GestioneNodi.getNodo(0, 1);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (std::string(c.nome) == "senza condizioni" || std::string(c.nome) == "cedimento senza condizione")
            continue; // below, on a model without conditions
        EXPECT_THROW(c.f(), vantor::EMovra);
        EXPECT_FALSE(m.PuoAnnullare());
    }
    // With conditions: a settlement on a free degree, forces in the
    // settlement condition, pretension in a load condition.
    EXPECT_THROW(AssegnaVincoliNodo(m, 0, 1, 7, false, 2, {0, 0, 0, 0.01f, 0, 0}), vantor::EMovra);
    // Settlements in a condition of another kind.
    EXPECT_THROW(AssegnaVincoliNodo(m, 0, 1, 63, false, 1, {0, 0, 1, 0, 0, 0}), vantor::EMovra);
    EXPECT_THROW(AssegnaForzeNodo(m, 1, 1, 2, 0, 0, -100), vantor::EMovra);
    EXPECT_THROW(AssegnaPretensione(m, 1, trave, 1, 10000), vantor::EMovra);
    EXPECT_THROW(AssegnaPretensione(m, 1, trave, 4, 10000), vantor::EMovra);
    EXPECT_FALSE(m.PuoAnnullare());
    EXPECT_EQ(m.GestioneAste.Elem(1, trave), prima);
    EXPECT_EQ(m.GestioneNodi.getNodo(0, 1), nodo);
    // Without conditions in the model.
    femprep_prova::TelaioProva u(1, {{0, 0}});
    u.m.InserisciPilastro(1, 1, u.pil);
    u.m.SvuotaStoria();
    EXPECT_THROW(AssegnaForzeNodo(u.m, 1, 1, 1, 0, 0, -100), vantor::EMovra);
    EXPECT_THROW(AssegnaVincoliNodo(u.m, 0, 1, 63, false, 0, {0, 0, 1, 0, 0, 0}), vantor::EMovra);
    EXPECT_FALSE(u.m.PuoAnnullare());
    // A zero spring is no restraint: the head stays free in the solver.
    u.Incastra(1);
    AssegnaMolleNodo(u.m, 1, 1, {0, 0, 0, 0, 0, 0});
    auto r = Prepara(u.m);
    const int testa = NodoSef(u.m, 1, 1);
    EXPECT_EQ(r->sef.Nodi[testa].Vincoli, (std::array<int32_t, 6>{}));
    EXPECT_EQ(r->sef.Nodi[testa].Molle, (std::array<double, 6>{}));
}

TEST(VincoliCarichiMod3D, SvincoliPretensioneECarichiNelCalcolo)
{
    // Two storeys on lines 1 and 2 (500 cm apart), a diagonal from the head
    // of column 1 to the head of column 2 a storey above.
    femprep_prova::TelaioProva t(2, {{0, 0}, {500, 0}});
    auto& m = t.m;
    for (int p = 1; p <= 2; ++p) {
        m.InserisciPilastro(1, p, t.pil);
        m.InserisciPilastro(2, p, t.pil);
    }
    t.Incastra(1);
    t.Incastra(2);
    const int trave = m.InserisciTrave(1, 2, 1, t.tra);
    const auto diag = IntroduciAsta(m, 1, 1, 2, 2, t.tra);
    Condizioni(m);
    m.SvuotaStoria();
    // Bending released at the beam's end on line 2.
    PassiVC(m, "svincoli", [&](TInputMovra& x) { AssegnaSvincoliAsta(x, 1, trave, 0, 48); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(1, trave).SvincoliFin, 0); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(1, trave).SvincoliFin, 48); });
    // Pretension of 10000 daN on the diagonal in condition 3.
    PassiVC(m, "pretensione", [&](TInputMovra& x) { AssegnaPretensione(x, diag.Piano, diag.Num, 3, 10000); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(diag.Piano, diag.Num).Pretensione[3], 0); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(diag.Piano, diag.Num).Pretensione[3], 10000); });
    // 1000 daN/m down (global Z) and 200 daN/m along local y on the
    // diagonal in condition 1.
    TCarDist q{};
    q.QzGlob = -1000;
    q.QyLoc = 200;
    PassiVC(m, "carichi", [&](TInputMovra& x) { AssegnaCaricoRipAsta(x, diag.Piano, diag.Num, 9, 1, q, q); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(diag.Piano, diag.Num).CarUtenteIni[1].QyLoc, 0); },
            [&](const TInputMovra& x) {
                const auto a = x.GestioneAste.getAsta1(diag.Piano, diag.Num);
                EXPECT_EQ(a.CarUtenteIni[1], q);
                EXPECT_EQ(a.CarUtenteFin[1], q);
            });
    // The same load in the variable action: every component reaches the
    // calculation there too.
    PassiVC(m, "carichi variabili", [&](TInputMovra& x) { AssegnaCaricoRipAsta(x, diag.Piano, diag.Num, 2, 0, q, q); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(diag.Piano, diag.Num).QIni.QyLoc, 0); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(diag.Piano, diag.Num).QFin, q); });
    auto r = Prepara(m);
    const auto& s = r->sef;
    const int posF = s.NumAzioni() - 3 + 1;
    // The released end: zero fixity in bending, full elsewhere.
    const auto& b = AstaSef(m, s, 1, trave);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(b.VincInt.Ini(k), 1) << k;
        EXPECT_EQ(b.VincInt.Fin(k), k >= 4 ? 0 : 1) << k;
    }
    EXPECT_FALSE(b.VincIntFattori == false);
    const auto& d = AstaSef(m, s, diag.Piano, diag.Num);
    EXPECT_EQ(d.ValoriUtente[3], 10000);
    // daN/m to daN/cm, each in its own axes.
    EXPECT_DOUBLE_EQ(d.CarichiGlobali[posF].Zi, -10);
    EXPECT_DOUBLE_EQ(d.CarichiGlobali[posF].Zf, -10);
    EXPECT_DOUBLE_EQ(d.CarichiLocali[posF].Yi, 2);
    EXPECT_DOUBLE_EQ(d.CarichiLocali[posF].Yf, 2);
    const int posQ = m.DatiGenModello.getPosAzione(2);
    ASSERT_GT(posQ, 0);
    EXPECT_DOUBLE_EQ(d.CarichiGlobali[posQ].Zi, -10);
    EXPECT_DOUBLE_EQ(d.CarichiLocali[posQ].Yi, 2);
    EXPECT_DOUBLE_EQ(d.CarichiLocali[posQ].Yf, 2);
    EXPECT_NEAR(femprep::LunghezzaAsta(s, m.GestioneAste.getIndiceSEF(diag.Piano, diag.Num)), 583.095, 1e-3);
}

TEST(VincoliCarichiMod3D, CaricoLocaleSullaDiagonaleRisolto)
{
    // The braced frame of the pretension case (columns on lines 1 and 2,
    // 500 cm apart and 300 high, the beam between their heads, the diagonal
    // from the foot on line 1 to the head on line 2, every member pinned at
    // both ends) with a uniform load on the diagonal in its own axes: across
    // it in its vertical plane (local z) or along it (local x). The supports
    // take the load's global resultant, each component by its direction
    // cosines; the diagonal, pinned at both ends, bends by q L^2 / 8 under
    // the transverse load alone.
    struct Caso {
        const char* nome;
        TCarDist q;
        double rx, rz, mMezzeria;
    };
    TCarDist trasversale{}, assiale{};
    trasversale.QzLoc = -1000;
    assiale.QxLoc = 1000;
    const Caso casi[] = {
        {"z locale", trasversale, -3000, 5000, 425000},
        {"x locale", assiale, -5000, -3000, 0},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
        auto& m = t.m;
        const int p1 = m.InserisciPilastro(1, 1, t.pil), p2 = m.InserisciPilastro(2, 1, t.pil);
        const int trave = m.InserisciTrave(1, 2, 1, t.tra);
        const auto diag = IntroduciAsta(m, 0, 1, 1, 2, t.tra);
        t.Incastra(1);
        t.Incastra(2);
        Condizioni(m);
        for (int a : {p1, p2, trave})
            AssegnaSvincoliAsta(m, 1, a, 48, 48);
        AssegnaSvincoliAsta(m, diag.Piano, diag.Num, 48, 48);
        m.SvuotaStoria();
        AssegnaCaricoRipAsta(m, diag.Piano, diag.Num, 9, 1, caso.q, caso.q);
        auto r = Prepara(m);
        const auto& s = r->sef;
        const int posF = s.NumAzioni() - 3 + 1;
        auto calc = femprep_prova::Calcola(s, r->bordi, r->plot, "locale.calc");
        ASSERT_TRUE(calc);
        const auto tipo = s.TipiVerifica.front();
        const auto rr = calc->GetReazNodi(posF, tipo);
        double rx = 0, ry = 0, rz = 0;
        for (const auto& v : rr)
            rx += v[0], ry += v[1], rz += v[2];
        EXPECT_NEAR(rx, caso.rx, 1e-2);
        EXPECT_NEAR(ry, 0, 1e-6);
        EXPECT_NEAR(rz, caso.rz, 1e-2);
        // The diagonal's bending at the station nearest its middle (x = 250).
        const int kd = m.GestioneAste.getIndiceSEF(diag.Piano, diag.Num);
        const auto dd = calc->GetDiagAsta(kd, posF, tipo, 0, nullptr, 1.0);
        const int nk = s.Aste[static_cast<std::size_t>(kd)].Suddivisioni;
        int km = 0;
        for (int k = 0; k <= nk; ++k)
            if (std::abs(dd[static_cast<std::size_t>(k)][0] - 250) < std::abs(dd[static_cast<std::size_t>(km)][0] - 250))
                km = k;
        ASSERT_NEAR(dd[static_cast<std::size_t>(km)][0], 250, 1e-6);
        EXPECT_NEAR(std::abs(dd[static_cast<std::size_t>(km)][5]), caso.mMezzeria, 1.0);
        EXPECT_NEAR(dd[static_cast<std::size_t>(km)][7], 0, 1e-3);
        calc.reset();
        fs::remove(fs::path(MOVRA_TEST_TMP) / "locale.calc");
    }
}

TEST(VincoliCarichiMod3D, PuntoDiControlloDelPushover)
{
    femprep_prova::TelaioProva t(2, {{0, 0}, {500, 0}});
    auto& m = t.m;
    for (int p = 1; p <= 2; ++p) {
        m.InserisciPilastro(1, p, t.pil);
        m.InserisciPilastro(2, p, t.pil);
        m.InserisciTrave(1, 2, p, t.tra);
    }
    t.Incastra(1);
    t.Incastra(2);
    m.SvuotaStoria();
    const auto& pc = m.DatiGenModello.StrutturaDatiGenerali.Opzioni.PuntoControllo;
    EXPECT_EQ(pc.Tipo, TTipoPuntoControllo::Automatico);
    // The head of column 2 on storey 2.
    PassiVC(m, "controllo", [](TInputMovra& x) { AssegnaPuntoControllo(x, TTipoPuntoControllo::Nodo, 2, 2); },
            [](const TInputMovra& x) {
                EXPECT_EQ(x.DatiGenModello.StrutturaDatiGenerali.Opzioni.PuntoControllo.Tipo, TTipoPuntoControllo::Automatico);
            },
            [](const TInputMovra& x) {
                const auto& p = x.DatiGenModello.StrutturaDatiGenerali.Opzioni.PuntoControllo;
                EXPECT_EQ(p.Tipo, TTipoPuntoControllo::Nodo);
                EXPECT_EQ(p.Piano, 2);
                EXPECT_EQ(p.Nodo, 2);
            });
    // The node the pushover driver takes is that node's solver node.
    auto r = Prepara(m);
    int nodo = pc.Nodo;
    const int k = calcrun::NodoControlloScelto(m, r->sef, pc.Piano, nodo);
    EXPECT_EQ(nodo, 2);
    EXPECT_GT(k, 0);
    EXPECT_EQ(k, NodoSef(m, 2, 2));
    EXPECT_DOUBLE_EQ(r->sef.Nodi[static_cast<std::size_t>(k)].X, 500);
    EXPECT_DOUBLE_EQ(r->sef.Nodi[static_cast<std::size_t>(k)].Z, 600);
    // The automatic kind stores storey and node 0.
    AssegnaPuntoControllo(m, TTipoPuntoControllo::Automatico, 2, 2);
    EXPECT_EQ(pc.Piano, 0);
    EXPECT_EQ(pc.Nodo, 0);
}

TEST(VincoliCarichiMod3D, PickEFinestraConIValoriDelFrame)
{
    using enum TBottoneMod3D;
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {1000, 0}});
    auto& m = t.m;
    for (int f = 1; f <= 3; ++f)
        m.InserisciPilastro(f, 1, t.pil);
    const int t12 = m.InserisciTrave(1, 2, 1, t.tra), t23 = m.InserisciTrave(2, 3, 1, t.tra);
    Condizioni(m);
    m.SvuotaStoria();
    TStatoMod3D s;
    s.Apri(m);
    auto premi = [&](TBottoneMod3D tipo, TBottoneMod3D comando) {
        for (auto b : BottoniBarraTipi()) s.ImpostaGiu(b, false);
        for (auto b : BottoniBarraComandi()) if (eComandoDelGruppo(b)) s.ImpostaGiu(b, false);
        s.ImpostaGiu(tipo, true);
        s.ImpostaGiu(comando, true);
    };
    auto nodo = [&](int p, int n) { return codificaIdRef(m.GestioneNodi.getIdGlobale(p, n), TTipoElemMod3d::EM_Nodo); };
    auto asta = [&](int p, int n) { return codificaIdRef(m.GestioneAste.getIdGlobale(p, n), TTipoElemMod3d::EM_Asta); };
    // Springs by a pick, then deleted by a pick: one undo step each.
    premi(TB_Molle, TB_Introduci);
    s.FrameCarichi.Molle = {0, 0, 500000, 0, 0, 0};
    EXPECT_TRUE(Panel3D1Selezione(s, nodo(1, 2), {}));
    EXPECT_EQ(m.GestioneNodi.getNodo(1, 2).Molle[3], 500000);
    premi(TB_Molle, TB_Modifica);
    s.FrameCarichi.Molle = {};
    Panel3D1Selezione(s, nodo(1, 2), {});
    EXPECT_EQ(s.FrameCarichi.Molle[2], 500000);
    premi(TB_Molle, TB_Cancella);
    EXPECT_TRUE(Panel3D1Selezione(s, nodo(1, 2), {}));
    EXPECT_EQ(m.GestioneNodi.getNodo(1, 2).Molle[3], 0);
    m.Annulla();
    EXPECT_EQ(m.GestioneNodi.getNodo(1, 2).Molle[3], 500000);
    m.Annulla();
    EXPECT_EQ(m.GestioneNodi.getNodo(1, 2).Molle[3], 0);
    EXPECT_FALSE(m.PuoAnnullare());
    // A window of releases over both beams and a column: the two beams, one step.
    premi(TB_VincInt, TB_Introduci_Mul);
    s.FrameCarichi.SvincoliIni = 48;
    const std::vector<int32_t> codici{asta(1, t12), asta(1, t23), nodo(1, 1)};
    EXPECT_EQ(Panel3D1SelezioneFinestra(s, codici), 2);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, t12).SvincoliIni, 48);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, t23).SvincoliIni, 48);
    m.Annulla();
    EXPECT_EQ(m.GestioneAste.getAsta1(1, t12).SvincoliIni, 0);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, t23).SvincoliIni, 0);
    EXPECT_FALSE(m.PuoAnnullare());
    // Values that make a mechanism: refused, nothing changed, no step.
    s.FrameCarichi.SvincoliIni = s.FrameCarichi.SvincoliFin = 63;
    EXPECT_THROW(Panel3D1SelezioneFinestra(s, codici), vantor::EMovra);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, t12).SvincoliIni, 0);
    EXPECT_FALSE(m.GruppoAperto());
    EXPECT_FALSE(m.PuoAnnullare());
    // Pretension of condition 3 by a window on the two beams.
    premi(TB_Pretens, TB_Introduci_Mul);
    s.FrameCarichi.CondizionePretensione = 3;
    s.FrameCarichi.Pretensione = 10000;
    EXPECT_EQ(Panel3D1SelezioneFinestra(s, codici), 2);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, t23).Pretensione[3], 10000);
    // The pushover control node by a pick.
    premi(TB_PuntoControllo, TB_Introduci);
    EXPECT_TRUE(Panel3D1Selezione(s, nodo(1, 3), {}));
    const auto& pc = m.DatiGenModello.StrutturaDatiGenerali.Opzioni.PuntoControllo;
    EXPECT_EQ(pc.Tipo, TTipoPuntoControllo::Nodo);
    EXPECT_EQ(pc.Piano, 1);
    EXPECT_EQ(pc.Nodo, 3);
}

TEST(VincoliCarichiMod3D, GliEsempiSiModificanoSiAnnullanoESiRiaprono)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "mod3d_esempi_modifiche";
    fs::create_directories(dir);
    auto riapri = [&](TInputMovra& m, const std::string& nome) {
        m.SalvaFile(dir / nome);
        auto r = std::make_unique<TInputMovra>();
        bool conv = false;
        int esito = -1;
        r->ApriFile(dir / nome, false, conv, esito);
        EXPECT_EQ(esito, 0) << r->MessaggioApertura();
        return r;
    };
    const std::pair<const char*, std::function<void(TInputMovra&)>> esempi[] = {
        {"telai", [](TInputMovra& m) { CreaEdificioEsempio(m); }},
        {"muratura", [](TInputMovra& m) { CreaEdificioMuratura(m); }},
        {"pareti", [](TInputMovra& m) { CreaEdificioPareti(m); }},
        {"esistente", [](TInputMovra& m) { CreaEdificioEsistente(m); }},
    };
    for (const auto& [nome, crea] : esempi) {
        SCOPED_TRACE(nome);
        TInputMovra m;
        crea(m);
        m.SvuotaStoria();
        const auto prima = riapri(m, std::string(nome) + "_prima");
        // The first storey with two horizontal members (a masonry model
        // has members only where it is framed).
        int p = -1;
        std::vector<int> travi;
        for (int q = 0; q <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani && travi.size() < 2; ++q) {
            travi.clear();
            p = q;
            for (int n = 1; n <= m.GestioneAste.numElementi(q) && travi.size() < 2; ++n)
                if (AstaOrizzontale(m.GestioneAste.getAsta1(q, n).TipoAsta))
                    travi.push_back(n);
        }
        int passi = 1;
        const int aste = m.GestioneAste.getNumElemsGlob();
        // A spring; where there are beams, a split in 3 and a release: one
        // undo step each.
        AssegnaMolleNodo(m, 1, 1, {0, 0, 500000, 0, 0, 0});
        if (travi.size() == 2) {
            SpezzaAstaInParti(m, p, travi[0], 3);
            AssegnaSvincoliAsta(m, p, travi[1], 0, 48);
            passi += 2;
        }
        const auto dopo = riapri(m, std::string(nome) + "_dopo");
        EXPECT_EQ(dopo->GestioneNodi.getNodo(1, 1).Molle[3], 500000);
        if (travi.size() == 2) {
            EXPECT_EQ(dopo->GestioneAste.getNumElemsGlob(), aste + 2);
            EXPECT_EQ(dopo->GestioneAste.getAsta1(p, travi[1]).SvincoliFin, 48);
        }
        EXPECT_EQ(passi, std::string(nome) == "muratura" ? 1 : 3);
        for (int k = 0; k < passi; ++k)
            m.Annulla();
        EXPECT_FALSE(m.PuoAnnullare());
        EXPECT_TRUE(riapri(m, std::string(nome) + "_annullato")->DatiUguali(*prima));
    }
    fs::remove_all(dir);
}

TEST(VincoliCarichiMod3D, CaricoDellaPlateaNelCalcolo)
{
    // A 400 x 300 raft, 40 cm, on Winkler soil, meshed at 50 cm (the walls
    // of a core on its edges).
    femprep_prova::TelaioProva t(1, {{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    auto& m = t.m;
    m.ModificaDatiGenerali([](TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = 50;
        d.Opzioni.PassoMeshPlatee = 50;
    });
    // Four 20 cm walls stand on its edges.
    for (int i = 1; i <= 4; ++i)
        m.InserisciMuro(i, i % 4 + 1, 1, 20, 0, 1);
    const int n = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
    auto r0 = m.SolaiPlatee.getMaglia(n, 0);
    r0.Spessore = 40;
    r0.NumMateriale = 1;
    r0.PlateaFondazione = 1;
    r0.Winkler = 3;
    m.SolaiPlatee.Sostituisci(0, n, r0, 0, true);
    m.GestioneNodi.setVincoliEsterni(0, 1, 3);
    m.GestioneNodi.setVincoliEsterni(0, 2, 2);
    Condizioni(m);
    m.SvuotaStoria();
    const int id = m.SolaiPlatee.getIdGlobale(0, n);
    TCarDist q{};
    q.QzGlob = -300;
    PassiVC(m, "platea", [&](TInputMovra& x) { AssegnaCaricoPiastra(x, TTipoElemMod3d::EM_Platea, id, 1, q); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.SolaiPlatee.getMaglia(n, 0).CarUtente[1].QzGlob, 0); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.SolaiPlatee.getMaglia(n, 0).CarUtente[1], q); });
    // The raft restrained against horizontal translation: one undo step.
    PassiVC(m, "vincoli platea", [&](TInputMovra& x) { AssegnaVincoliPiastra(x, TTipoElemMod3d::EM_Platea, id, 3); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.SolaiPlatee.getMaglia(n, 0).Vincoli, 0); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.SolaiPlatee.getMaglia(n, 0).Vincoli, 3); });
    m.Annulla();
    // The raft's load copied to a wall is refused; to another raft it goes.
    const int n2 = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3}, 0, 0);
    const TInfoElemMod3d platea{id, n, 0, TTipoElemMod3d::EM_Platea};
    const TInfoElemMod3d platea2{m.SolaiPlatee.getIdGlobale(0, n2), n2, 0, TTipoElemMod3d::EM_Platea};
    const TInfoElemMod3d muro{m.Muri.getIdGlobale(1, 1), 1, 1, TTipoElemMod3d::EM_Muro};
    EXPECT_THROW(copiaProprietaPiastra(m, platea, muro), vantor::EMovra);
    EXPECT_EQ(m.Muri.getMuro(1, 1).CarUtente[1].QzGlob, 0);
    copiaProprietaPiastra(m, platea, platea2);
    EXPECT_EQ(m.SolaiPlatee.getMaglia(n2, 0).CarUtente[1], q);
    m.Annulla();
    EXPECT_EQ(m.SolaiPlatee.getMaglia(n2, 0).CarUtente[1].QzGlob, 0);
    m.Annulla(); // the second raft goes
    // A settlement condition takes no loads; a member is no plate.
    EXPECT_THROW(AssegnaCaricoPiastra(m, TTipoElemMod3d::EM_Platea, id, 2, q), vantor::EMovra);
    EXPECT_THROW(AssegnaCaricoPiastra(m, TTipoElemMod3d::EM_Asta, 1, 1, q), vantor::EMovra);
    // The mesh of the model into a fresh solver input: condition 1
    // permanent, the three user conditions from position 4.
    corlin::TSefInput s;
    corlin::TPlot3DDatiGr plot;
    corlin::TNodiEstremiMuro bordo;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    corlin::initZeroSefInput(s, 0);
    s.Azioni.resize(7);
    corlin::initZeroDatiPlot(0, 0, plot);
    femprep::TOpzioniMesh om;
    om.posG = 1;
    om.posUtente = 4;
    om.numUtente = 3;
    EXPECT_GT(femprep::GeneraMeshModello(m, s, plot, bordo, errori, om), 0);
    EXPECT_TRUE(errori.empty());
    const int posF = 4;
    double risultante = 0, area = 0;
    int gruppi = 0;
    for (int g = 1; g <= s.NumPiastre; ++g) {
        const auto& p = s.Piastre[static_cast<std::size_t>(g)];
        if (p.Tipo != 2)
            continue; // the walls' groups
        ++gruppi;
        EXPECT_DOUBLE_EQ(p.CarichiGlobali[static_cast<std::size_t>(posF)].Z, -0.03); // daN/cm²
        for (int e = 1; e <= p.NumElementi; ++e) {
            const auto& el = p.Elementi[static_cast<std::size_t>(e)];
            // Shoelace area of the element in plan (the raft is flat).
            double a2 = 0;
            for (int k = 0; k < el.NumVertici(); ++k) {
                const auto& A = s.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)])];
                const auto& B = s.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>((k + 1) % el.NumVertici())])];
                a2 += A.X * B.Y - B.X * A.Y;
            }
            area += std::abs(a2) / 2;
            risultante += std::abs(a2) / 2 * p.CarichiGlobali[static_cast<std::size_t>(posF)].Z;
        }
    }
    EXPECT_GE(gruppi, 1);
    EXPECT_NEAR(area, 120000, 1e-6);
    EXPECT_NEAR(risultante, -3600, 1e-6);
}

TEST(VincoliCarichiMod3D, TraveSvincolataAUnEstremoRisolta)
{
    // A 30x50 C25/30 beam of 500 cm between two fixed nodes, a node at its
    // middle, 1000 daN/m down in condition 1.
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    auto& m = t.m;
    t.Incastra(1);
    t.Incastra(2);
    const int trave = m.InserisciTrave(1, 2, 0, t.tra);
    const auto sp = SpezzaAsta(m, 0, trave, {250, 0, 0});
    Condizioni(m);
    TCarDist q{};
    q.QzGlob = -1000;
    for (int n : {trave, sp.NumAsta})
        AssegnaCaricoRipAsta(m, 0, n, 9, 1, q, q);
    auto freccia = [&] {
        auto r = Prepara(m, "Il periodo di vibrazione fondamentale per l'analisi statica non è calcolabile");
        const auto c = corlin::Calcolazione(r->sef);
        EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
        const int posF = r->sef.NumAzioni() - 3 + 1;
        const auto& z = r->sef.Sezioni[AstaSef(m, r->sef, 0, trave).Sezione];
        EXPECT_DOUBLE_EQ(z.Geo[1], 1500); // shear area: the whole section
        EXPECT_DOUBLE_EQ(z.Geo[3], 312500);
        return c.Spostamenti[posF][NodoSef(m, 0, sp.NumNodo)][2];
    };
    // Both ends fixed, then bending released at the end on line 2: the
    // propped cantilever's midspan deflection.
    EXPECT_NEAR(freccia(), -0.0181355, 1e-7);
    PassiVC(m, "trave svincolata", [&](TInputMovra& x) { AssegnaSvincoliAsta(x, 0, sp.NumAsta, 0, 48); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(0, sp.NumAsta).SvincoliFin, 0); },
            [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(0, sp.NumAsta).SvincoliFin, 48); });
    EXPECT_NEAR(freccia(), -0.0349786, 1e-7);
}

TEST(VincoliCarichiMod3D, TraveConVincoloInternoParzialeRisolta)
{
    // The beam of the case above with its bending at the end on line 2
    // partly fixed: a degree of 0.5 ("Grado": the spring equals the end
    // segment's own 3EI/L, L = 250 cm), or the same spring typed as a
    // stiffness ("Valore", 11803500 daN*m/rad). The midspan deflection and
    // the fixed node's reactions on line 2 (the spring's moment and the
    // shear) by the force method with the spring in series.
    struct Caso {
        const char* nome;
        uint8_t perValore;
        float valore;
    };
    for (const Caso& c : {Caso{"grado", 0, 0.5f}, Caso{"valore", 1, 11803500.0f}}) {
        SCOPED_TRACE(c.nome);
        femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
        auto& m = t.m;
        t.Incastra(1);
        t.Incastra(2);
        const int trave = m.InserisciTrave(1, 2, 0, t.tra);
        const auto sp = SpezzaAsta(m, 0, trave, {250, 0, 0});
        Condizioni(m);
        TCarDist q{};
        q.QzGlob = -1000;
        for (int n : {trave, sp.NumAsta})
            AssegnaCaricoRipAsta(m, 0, n, 9, 1, q, q);
        m.SvuotaStoria();
        TVincoliInterniParziali p;
        p.PerValore = c.perValore;
        p.Fin[4] = p.Fin[5] = c.valore;
        PassiVC(m, std::string("parziale_") + c.nome,
                [&](TInputMovra& x) { AssegnaVincoliInterniAsta(x, 0, sp.NumAsta, 0, 48, p); },
                [&](const TInputMovra& x) { EXPECT_TRUE(x.GestioneAste.Elem(0, sp.NumAsta).VincoliParziali.Nulli()); },
                [&](const TInputMovra& x) {
                    EXPECT_EQ(x.GestioneAste.Elem(0, sp.NumAsta).VincoliParziali, p);
                    EXPECT_EQ(x.GestioneAste.getAsta1(0, sp.NumAsta).SvincoliFin, 48);
                });
        auto r = Prepara(m, "Il periodo di vibrazione fondamentale per l'analisi statica non è calcolabile");
        const int posF = r->sef.NumAzioni() - 3 + 1;
        const auto cc = corlin::Calcolazione(r->sef);
        ASSERT_EQ(cc.Esito.Codice, 0) << cc.Esito.Dettaglio;
        EXPECT_NEAR(cc.Spostamenti[posF][NodoSef(m, 0, sp.NumNodo)][2], -0.0248012, 1e-7);
        auto calc = femprep_prova::Calcola(r->sef, r->bordi, r->plot, "parziale.calc");
        ASSERT_TRUE(calc);
        const auto reaz = calc->GetReazNodi(posF, r->sef.TipiVerifica.front());
        const auto& b = reaz[static_cast<std::size_t>(NodoSef(m, 0, 2))];
        EXPECT_NEAR(b[2], 2254.131, 1e-2);
        EXPECT_NEAR(std::fabs(b[4]), 125885.13, 1);
        calc.reset();
        fs::remove(fs::path(MOVRA_TEST_TMP) / "parziale.calc");
    }
}

TEST(VincoliCarichiMod3D, GradoEValoreDelloSvincoloComeNelCalcolo)
{
    // Beam 30 x 50 of 600 cm on storey 0, fixed on line 1 with its two
    // bending rotations released there, pinned on line 2, 1000 daN/m down.
    // The member's reference stiffnesses (3EI/L, 3EI/L^3, EA/L in the
    // model's units), a degree of 0.4 turned into springs and back, a
    // spring that shows as degree 1 cleared; then the end moment solved
    // from the degree and from the springs it was turned into: both
    // c q L^2/8 / (1 + c Phi/4).
    femprep_prova::TelaioProva t(1, {{0, 0}, {600, 0}});
    auto& m = t.m;
    t.Incastra(1);
    m.GestioneNodi.setVincoliEsterni(0, 2, 7);
    const int trave = m.InserisciTrave(1, 2, 0, t.tra);
    Condizioni(m);
    TCarDist q{};
    q.QzGlob = -1000;
    AssegnaCaricoRipAsta(m, 0, trave, 9, 1, q, q);
    m.SvuotaStoria();
    const auto k = femprep::RigidezzeRiferimentoVincoliInterni(m, 0, trave);
    EXPECT_NEAR(k[0], 78690000, 1e-3);
    EXPECT_NEAR(k[1], 49181.25, 1e-3);
    EXPECT_NEAR(k[2], 136614.583, 1e-3);
    EXPECT_NEAR(k[4], 4918125, 1e-3);
    EXPECT_NEAR(k[5], 1770525, 1e-3);

    TVincoliInterniParziali grado;
    grado.Ini[4] = grado.Ini[5] = 0.4f;
    TVincoliInterniParziali valore = grado;
    uint8_t ini = 48, fin = 0;
    ConvertiVincoliInterniParziali(m, 0, trave, true, ini, fin, valore);
    EXPECT_EQ(ini, 48);
    EXPECT_EQ(valore.PerValore, 1);
    EXPECT_NEAR(valore.Ini[4], 3278750, 1);
    EXPECT_NEAR(valore.Ini[5], 1180350, 1);
    auto indietro = valore;
    ConvertiVincoliInterniParziali(m, 0, trave, false, ini, fin, indietro);
    EXPECT_EQ(indietro.PerValore, 0);
    EXPECT_NEAR(indietro.Ini[4], 0.4, 1e-6);
    EXPECT_NEAR(indietro.Ini[5], 0.4, 1e-6);
    {
        // A transverse translation of degree 0.5 is its own 3EI/L^3; a
        // spring of 1e9 on Rot Y the degree 0.995, shown as 1: perfect.
        TVincoliInterniParziali p;
        p.Fin[2] = 0.5f;
        uint8_t a = 0, b = 4;
        ConvertiVincoliInterniParziali(m, 0, trave, true, a, b, p);
        EXPECT_EQ(b, 4);
        EXPECT_NEAR(p.Fin[2], 136614.583, 0.01);
        TVincoliInterniParziali r;
        r.PerValore = 1;
        r.Ini[4] = 1e9f;
        r.Ini[5] = 0;
        a = 48;
        b = 0;
        ConvertiVincoliInterniParziali(m, 0, trave, false, a, b, r);
        EXPECT_EQ(a, 32);
        EXPECT_EQ(r.Ini[4], 0);
        EXPECT_EQ(r.Ini[5], 0);
    }
    EXPECT_FALSE(m.PuoAnnullare());

    for (const auto& [nome, p] : {std::pair{"grado", grado}, std::pair{"valore", valore}}) {
        SCOPED_TRACE(nome);
        AssegnaVincoliInterniAsta(m, 0, trave, 48, 0, p);
        auto r = Prepara(m, "Il periodo di vibrazione fondamentale per l'analisi statica non è calcolabile");
        const int posF = r->sef.NumAzioni() - 3 + 1;
        auto calc = femprep_prova::Calcola(r->sef, r->bordi, r->plot, "grado_valore.calc");
        ASSERT_TRUE(calc);
        const auto reaz = calc->GetReazNodi(posF, r->sef.TipiVerifica.front());
        const auto& a = reaz[static_cast<std::size_t>(NodoSef(m, 0, 1))];
        const auto& b = reaz[static_cast<std::size_t>(NodoSef(m, 0, 2))];
        EXPECT_NEAR(std::fabs(a[4]), 179700.5, 1);
        EXPECT_NEAR(b[2], 2700.499, 1e-2);
        calc.reset();
        fs::remove(fs::path(MOVRA_TEST_TMP) / "grado_valore.calc");
        m.Annulla();
    }
}

TEST(VincoliCarichiMod3D, SvincoloParzialeSuAstaSpezzataDaiNodi)
{
    // Beam 30 x 50 of 600 cm on storey 0 between two held nodes, its
    // bending joined to them by degrees 0.4 (line 1) and 0.7 (line 2),
    // 1000 daN/m down; the nodes of other lines on it split it into 1, 2 or
    // 3 solver segments. The degrees are the member's, over its 600 cm: the
    // end moments and the midspan deflection are the same in every case,
    // those of riferimenti/svincoli_tratti_mod3d.py; the inner ends of the
    // segments stay fixed, the releases only at the member's two ends.
    struct Caso {
        const char* nome;
        std::vector<std::pair<float, float>> interni;
        int tratti;
    };
    const Caso casi[] = {
        {"intera", {}, 1},
        {"due tratti", {{300, 0}}, 2},
        {"tre tratti", {{200, 0}, {300, 0}}, 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<std::pair<float, float>> fili{{0, 0}, {600, 0}};
        fili.insert(fili.end(), c.interni.begin(), c.interni.end());
        femprep_prova::TelaioProva t(1, fili);
        auto& m = t.m;
        t.Incastra(1);
        // Line 2 free along the beam only (no axial load: it stays put), so
        // that the unsplit beam leaves the solver a freedom.
        m.GestioneNodi.setVincoliEsterni(0, 2, 62);
        const int trave = m.InserisciTrave(1, 2, 0, t.tra);
        Condizioni(m);
        TCarDist q{};
        q.QzGlob = -1000;
        AssegnaCaricoRipAsta(m, 0, trave, 9, 1, q, q);
        TVincoliInterniParziali p;
        p.Ini[4] = p.Ini[5] = 0.4f;
        p.Fin[4] = p.Fin[5] = 0.7f;
        AssegnaVincoliInterniAsta(m, 0, trave, 48, 48, p);
        auto r = Prepara(m, "Il periodo di vibrazione fondamentale per l'analisi statica non è calcolabile");
        const int g = AstaSef(m, r->sef, 0, trave).AstaModello;
        std::vector<int> tratti;
        for (int k = 1; k <= r->sef.NumAste; ++k)
            if (r->sef.Aste[static_cast<std::size_t>(k)].AstaModello == g)
                tratti.push_back(k);
        ASSERT_EQ(static_cast<int>(tratti.size()), c.tratti);
        // Inner segment ends fixed in every freedom.
        for (std::size_t i = 0; i < tratti.size(); ++i) {
            const auto& a = r->sef.Aste[static_cast<std::size_t>(tratti[i])];
            EXPECT_TRUE(a.VincIntFattori);
            for (int k = 0; k < 6; ++k) {
                if (a.NodoI != NodoSef(m, 0, 1) && a.NodoI != NodoSef(m, 0, 2))
                    EXPECT_EQ(a.VincInt.Ini(k), 1) << i << " " << k;
                if (a.NodoJ != NodoSef(m, 0, 1) && a.NodoJ != NodoSef(m, 0, 2))
                    EXPECT_EQ(a.VincInt.Fin(k), 1) << i << " " << k;
            }
        }
        const int posF = r->sef.NumAzioni() - 3 + 1;
        {
            const auto cc = corlin::Calcolazione(r->sef);
            ASSERT_EQ(cc.Esito.Codice, 0) << cc.Esito.Dettaglio;
        }
        auto calc = femprep_prova::Calcola(r->sef, r->bordi, r->plot, "tratti.calc");
        ASSERT_TRUE(calc);
        const auto tipo = r->sef.TipiVerifica.front();
        const auto reaz = calc->GetReazNodi(posF, tipo);
        EXPECT_NEAR(std::fabs(reaz[static_cast<std::size_t>(NodoSef(m, 0, 1))][4]), 126155.49, 1e-2);
        EXPECT_NEAR(std::fabs(reaz[static_cast<std::size_t>(NodoSef(m, 0, 2))][4]), 270424.79, 1e-2);
        // Midspan: the node on line 3 (x = 300) of a split beam, the middle
        // station of the whole one.
        const double w = c.tratti == 1 ? calc->GetDefoAsta(tratti.front(), posF, tipo)[4][2]
                                       : calc->GetCinNodo(NodoSef(m, 0, c.tratti == 2 ? 3 : 4), posF, tipo)[2];
        EXPECT_NEAR(w, -0.0831307, 1e-7);
        calc.reset();
        fs::remove(fs::path(MOVRA_TEST_TMP) / "tratti.calc");
    }
}

TEST(VincoliCarichiMod3D, VincoliInterniParzialiRifiutatiOAccolti)
{
    // Degrees outside 0..1, negative stiffnesses: refused, nothing written.
    // A degree of 1 is a perfect connection (the bit cleared); an axial
    // release at both ends held by a partial connection at one is no
    // mechanism.
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    auto& m = t.m;
    const int trave = m.InserisciTrave(1, 2, 0, t.tra);
    m.SvuotaStoria();
    auto parziali = [](uint8_t perValore, float ini0, float fin0) {
        TVincoliInterniParziali p;
        p.PerValore = perValore;
        p.Ini[0] = ini0;
        p.Fin[0] = fin0;
        return p;
    };
    struct Caso {
        const char* nome;
        TVincoliInterniParziali p;
        bool accolto;
        uint8_t ini;
    };
    const Caso casi[] = {
        {"grado oltre 1", parziali(0, 1.2f, 0), false, 0},
        {"grado negativo", parziali(0, -0.1f, 0), false, 0},
        {"rigidezza negativa", parziali(1, -5, 0), false, 0},
        {"entrambi liberi", parziali(0, 0, 0), false, 0},
        {"grado 1 vincolo perfetto", parziali(0, 1, 0), true, 0},
        {"parziale a un estremo", parziali(0, 0.5f, 0), true, 1},
        {"rigidezza a un estremo", parziali(1, 200000, 0), true, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto prima = m.GestioneAste.Elem(0, trave);
        if (!c.accolto) {
            EXPECT_THROW(AssegnaVincoliInterniAsta(m, 0, trave, 1, 1, c.p), vantor::EMovra);
            EXPECT_EQ(m.GestioneAste.Elem(0, trave), prima);
            continue;
        }
        AssegnaVincoliInterniAsta(m, 0, trave, 1, 1, c.p);
        EXPECT_EQ(m.GestioneAste.getAsta1(0, trave).SvincoliIni, c.ini);
        EXPECT_EQ(m.GestioneAste.Elem(0, trave).VincoliParziali.Ini[0], c.ini ? c.p.Ini[0] : 0);
        m.Annulla();
    }
}

TEST(VincoliCarichiMod3D, TrapezioDelFrameNelCalcolo)
{
    // Beam 1-2 of storey 1 (500 cm); the frame's variable load picked onto
    // it: global Z 300 daN/m down at the initial node (line 1), 600 at the
    // final one, and 150 daN/m along local y at the final node only.
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    auto& m = t.m;
    m.InserisciPilastro(1, 1, t.pil);
    m.InserisciPilastro(2, 1, t.pil);
    t.Incastra(1);
    t.Incastra(2);
    const int trave = m.InserisciTrave(1, 2, 1, t.tra);
    m.SvuotaStoria();
    TStatoMod3D s;
    s.Apri(m);
    s.ImpostaGiu(TBottoneMod3D::TB_CarichiRipAste, true);
    s.ImpostaGiu(TBottoneMod3D::TB_Introduci, true);
    s.FrameCarichi.TipoAzioneAste = 2;
    s.FrameCarichi.CaricoIni = TCarDist{};
    s.FrameCarichi.CaricoIni.QzGlob = -300;
    s.FrameCarichi.CaricoFin = TCarDist{};
    s.FrameCarichi.CaricoFin.QzGlob = -600;
    s.FrameCarichi.CaricoFin.QyLoc = 150;
    const TInfoElemMod3d e{m.GestioneAste.getIdGlobale(1, trave), trave, 1, TTipoElemMod3d::EM_Asta};
    ASSERT_TRUE(AssegnaValoriElemento(s, e, false, true));
    EXPECT_EQ(m.GestioneAste.getAsta1(1, trave).QIni, s.FrameCarichi.CaricoIni);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, trave).QFin, s.FrameCarichi.CaricoFin);
    auto r = Prepara(m, "Il periodo di vibrazione fondamentale per l'analisi statica non è calcolabile");
    const int posQ = m.DatiGenModello.getPosAzione(2);
    ASSERT_GT(posQ, 0);
    const auto& a = AstaSef(m, r->sef, 1, trave);
    // daN/m to daN/cm, the initial node's value at the member's start.
    EXPECT_DOUBLE_EQ(a.CarichiGlobali[posQ].Zi, -3);
    EXPECT_DOUBLE_EQ(a.CarichiGlobali[posQ].Zf, -6);
    EXPECT_DOUBLE_EQ(a.CarichiLocali[posQ].Yi, 0);
    EXPECT_DOUBLE_EQ(a.CarichiLocali[posQ].Yf, 1.5);
    const auto& ni = r->sef.Nodi[static_cast<std::size_t>(a.NodoI)];
    EXPECT_DOUBLE_EQ(ni.X, 0);
    m.Annulla();
    EXPECT_TRUE(m.GestioneAste.getAsta1(1, trave).QFin.Nullo());
}
