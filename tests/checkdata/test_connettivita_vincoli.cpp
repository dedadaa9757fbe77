// Plates and finite elements at a node, connection counts and joint
// classes, the beam from a direction, the column chain beyond an end and the
// end restraint classes, on the example building (3 x 3 fixed lines, columns
// on every line, beams along every grid line, storeys 0 to 3).
#include <gtest/gtest.h>

#include <memory>

#include <cmath>

#include "checkdata/preparation/UConnettivitaStrutturale.h"
#include "checkdata/preparation/UDatiNodoPilastri.h"
#include "checkdata/preparation/UVincoliColonna.h"
#include "platform/corlin/Modelli.h"
#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

using namespace checkdata;

namespace convin_prova {

std::unique_ptr<nubrel::TInputMovra> Esempio()
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    return m;
}

// Four solver nodes and one plate group of one quadrilateral on them.
corlin::TSefInput ConPiastra(uint8_t tipo)
{
    using namespace corlin::prova;
    auto s = Vuoto(1, false);
    for (int i = 0; i < 4; ++i)
        Nodo(s, i, 0, 0);
    corlin::TSefPiastra p;
    p.Tipo = tipo;
    corlin::TElemPiastra e;
    e.Tipo = 4;
    e.Nodi = {1, 2, 3, 4};
    p.Elementi.push_back(e);
    s.Piastre.push_back(p);
    return s;
}

} // namespace convin_prova

TEST(ConnettivitaStrutturale, PiastreAlNodo)
{
    auto m = convin_prova::Esempio();
    auto s = convin_prova::ConPiastra(2);
    auto& n = m->GestioneNodi.MutElem(1, 5);
    n.IdGlobale = 3;
    std::vector<int32_t> l;
    EXPECT_EQ(PiastreConvergentiNodo(*m, s, 1, 5, l), 1);
    EXPECT_EQ(l, (std::vector<int32_t>{1}));
    // Node 3 tied to rigid body 1 like node 4: two corners stand for it.
    ASSERT_EQ(corlin::prova::Master(s, 2, 0, 0, 0), 1);
    s.Nodi[3].Master = 1;
    s.Nodi[4].Master = 1;
    EXPECT_EQ(PiastreConvergentiNodo(*m, s, 1, 5, l), 2);
    // A rigid floor keeps its nodes distinct: only node 3's own corner.
    s.Master[1].Tipo = 0;
    EXPECT_EQ(PiastreConvergentiNodo(*m, s, 1, 5, l), 1);
    s.Master[1].Tipo = 2;
    // A master node: its global index is the constraint's number.
    n.Master = 1;
    n.IdGlobale = 1;
    EXPECT_EQ(ContaPiastreConvergentiNodo(*m, s, 1, 5), 2);
    // Groups other than plate panels are not plates.
    auto muro = convin_prova::ConPiastra(1);
    EXPECT_EQ(ContaPiastreConvergentiNodo(*m, muro, 1, 5), 0);
}

// Solver input of the identity cases: nodes 1..5, rigid body 1 (kind 2)
// tying nodes 3 and 4, rigid floor 2 (kind 0) tying node 5, members 1-2,
// 2-3 and 5-1.
TEST(ConnettivitaStrutturale, NodoEffettivoEContattoDegliElementi)
{
    using namespace corlin::prova;
    auto s = Vuoto(1, false);
    for (int i = 0; i < 5; ++i)
        Nodo(s, i, 0, 0);
    Master(s, 2, 0, 0, 0);
    Master(s, 0, 0, 0, 0);
    s.Nodi[3].Master = s.Nodi[4].Master = 1;
    s.Nodi[5].Master = 2;
    Asta(s, 1, 2);
    Asta(s, 2, 3);
    Asta(s, 5, 1);

    struct Caso {
        bool master;
        int32_t nodo, atteso;
    };
    for (const Caso c : {Caso{false, 1, 1}, Caso{false, 3, 1}, Caso{false, 4, 1}, Caso{false, 5, 5},
                         Caso{true, 2, 2}, Caso{true, 1, 1}})
        EXPECT_EQ(NodoFEEffettivo(s, c.master, c.nodo), c.atteso) << c.master << " " << c.nodo;
    EXPECT_THROW(NodoFEEffettivo(s, false, 6), vantor::ERangeError);
    s.Nodi[2].Master = 7; // a tie to a constraint that does not exist
    EXPECT_THROW(NodoFEEffettivo(s, false, 2), vantor::ERangeError);
    s.Nodi[2].Master = 0;

    struct Tocco {
        int32_t asta;
        bool master;
        int32_t nodo;
        bool atteso;
    };
    for (const Tocco t : {
             Tocco{1, false, 1, true}, Tocco{1, false, 3, false},
             Tocco{2, false, 3, true},  // node 3 itself
             Tocco{2, false, 4, true},  // node 4 stands for the same rigid body as 3
             Tocco{2, true, 1, true},   // rigid body 1 as a master node
             // Rigid body 1 and node 1 share the index 1 but are different
             // things: member 1-2 does not touch the rigid body.
             Tocco{1, true, 1, false},
             // Node 3 of member 2-3 stands for rigid body 1, never for node 1.
             Tocco{2, false, 1, false},
             Tocco{3, false, 5, true},  // a rigid-floor tie keeps node 5 itself
             Tocco{3, true, 2, false},  // ...and never stands for the floor's master
         })
        EXPECT_EQ(ElementoFEToccaNodo(s, t.asta, t.master, t.nodo), t.atteso)
            << t.asta << " " << t.master << " " << t.nodo;
    EXPECT_THROW(ElementoFEToccaNodo(s, 4, false, 1), vantor::ERangeError);
    EXPECT_THROW(ElementoFEToccaNodo(s, 0, false, 1), vantor::ERangeError);
}

TEST(ConnettivitaStrutturale, AsteDaiLoroElementiFiniti)
{
    auto m = convin_prova::Esempio();
    using namespace corlin::prova;
    auto s = convin_prova::ConPiastra(2);
    const int g = nubrel::AstaTraDueNodi(*m, 5, 1, 6, 1, false, false);
    ASSERT_GT(g, 0);
    const auto pn = m->GestioneAste.getPianoNum(g);
    m->GestioneAste.MutElem(pn.Piano, pn.Num).Asta.PrimoElementoFinito = 1;
    m->GestioneNodi.MutElem(1, 5).IdGlobale = 3;
    Asta(s, 3, 4);
    Asta(s, 4, 2);
    s.Aste[1].AstaModello = s.Aste[2].AstaModello = g;
    std::vector<int32_t> l;
    EXPECT_EQ(AsteConvergentiNodoStrutturale(*m, s, 1, 5, l, false, false, false, false), 1);
    EXPECT_EQ(l[0], g);
    EXPECT_EQ(AsteConvergentiNodoStrutturale(*m, s, 1, 5, l, false, true, false, false), 1);
    EXPECT_EQ(l[0], 1);
    EXPECT_EQ(AsteConvergentiNodoStrutturale(*m, s, 1, 5, l, false, false, false, true), 0); // horizontal excluded
}

TEST(ConnettivitaStrutturale, ConnessioniECollegamento)
{
    auto m = convin_prova::Esempio();
    const auto vuoto = corlin::prova::Vuoto(1, false);
    // Centre of storey 1: six members, four panel vertices, plus its nodal
    // actions if any.
    const auto n15 = m->GestioneNodi.getNodo(1, 5);
    int azioni = 0;
    for (const auto& f : n15.Forze)
        for (float v : f)
            azioni += v != 0 ? 1 : 0;
    EXPECT_EQ(ContaConnessioniNodo(*m, vuoto, 1, 5), 10 + azioni);
    // Fixed base: five members, the restraint word, no springs.
    EXPECT_EQ(ContaConnessioniNodo(*m, vuoto, 0, 5), 6);
    auto& nb = m->GestioneNodi.MutElem(0, 5);
    nb.Molle[3] = 1000;
    EXPECT_EQ(ContaConnessioniNodo(*m, vuoto, 0, 5), 7);

    auto c = ClassificaCollegamentoNodo(*m, vuoto, 1, 5);
    EXPECT_EQ(c.Conteggio, 6);
    EXPECT_TRUE(c.FlagA && c.FlagB);
    // Top corner with only its column left: the floor panel joins it.
    std::vector<int32_t> l;
    nubrel::AsteConvergentiNodo(*m, 3, 1, l, true, false, false, false);
    for (int32_t g : l) {
        const auto pn = m->GestioneAste.getPianoNum(g);
        m->GestioneAste.MutElem(pn.Piano, pn.Num).Asta.Escludi = 1;
    }
    c = ClassificaCollegamentoNodo(*m, vuoto, 3, 1);
    EXPECT_EQ(c.Conteggio, 2);
    EXPECT_TRUE(c.FlagA);
}

TEST(VincoliColonna, TraveInDirezioneECatenaDiPilastri)
{
    auto m = convin_prova::Esempio();
    std::vector<int32_t> l;
    nubrel::AsteConvergentiNodo(*m, 1, 5, l, false, false, false, false);
    const auto f4 = m->FiliFissi.getFilo(4), f5 = m->FiliFissi.getFilo(5), f6 = m->FiliFissi.getFilo(6);
    const int verso6 = nubrel::AstaTraDueNodi(*m, 5, 1, 6, 1, false, false);
    const int verso4 = nubrel::AstaTraDueNodi(*m, 5, 1, 4, 1, false, false);
    const double a6 = std::atan2(f6.Y - f5.Y, f6.X - f5.X) * 180 / M_PI;
    auto r = AstaConvergenteInDirezione(*m, 1, 5, a6 + 30, l, false);
    EXPECT_EQ(r.Asta, verso6);
    EXPECT_NEAR(r.Lunghezza, std::hypot(f6.X - f5.X, f6.Y - f5.Y), 1e-3);
    EXPECT_FLOAT_EQ(r.Fattore, 1.0f); // no releases at the far end
    EXPECT_EQ(AstaConvergenteInDirezione(*m, 1, 5, a6 + 180, l, false).Asta, verso4);
    EXPECT_EQ(AstaConvergenteInDirezione(*m, 1, 5, a6 + 45, l, false).Asta, 0); // exactly 45 degrees off
    (void)f4;
    // Released at the node: never returned.
    const auto pn = m->GestioneAste.getPianoNum(verso6);
    auto& a = m->GestioneAste.MutElem(pn.Piano, pn.Num).Asta;
    (a.Filo1 == 5 ? a.SvincoliIni : a.SvincoliFin) = 32;
    EXPECT_EQ(AstaConvergenteInDirezione(*m, 1, 5, a6, l, false).Asta, 0);

    // Beams hold every joint: the chain above storey 1 is the one column.
    const int pil12 = nubrel::AstaTraDueNodi(*m, 5, 1, 5, 2, false, false);
    const int pil01 = nubrel::AstaTraDueNodi(*m, 5, 0, 5, 1, false, false);
    int32_t ultima = -1;
    float lung = 99;
    SommaLunghezzaPilastriConsecutivi(*m, true, l, pil01, 1, 5, ultima, lung);
    EXPECT_EQ(ultima, pil12);
    const double h2 = m->DatiGenModello.getQuotaPiano(2) - m->DatiGenModello.getQuotaPiano(1);
    EXPECT_NEAR(lung, h2, 1e-3);
    // Every beam at storey 2 released at the column: the chain goes on to
    // the top of the building.
    std::vector<int32_t> l2;
    nubrel::AsteConvergentiNodo(*m, 2, 5, l2, true, false, false, false);
    for (int32_t g : l2) {
        const auto p = m->GestioneAste.getPianoNum(g);
        auto& b = m->GestioneAste.MutElem(p.Piano, p.Num).Asta;
        (b.Filo2 == 5 ? b.SvincoliFin : b.SvincoliIni) = 32;
    }
    SommaLunghezzaPilastriConsecutivi(*m, true, l, pil01, 1, 5, ultima, lung);
    EXPECT_EQ(ultima, nubrel::AstaTraDueNodi(*m, 5, 2, 5, 3, false, false));
    EXPECT_NEAR(lung, m->DatiGenModello.getQuotaPiano(3) - m->DatiGenModello.getQuotaPiano(1), 1e-3);
}

TEST(VincoliColonna, ClassiDegliEstremi)
{
    const float nessuna[6] = {};
    uint8_t p = 0, s = 0;
    ClassificaVincoloEstremoAssi(0, 0, nessuna, p, s);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(s, 0);
    // Vertical support only: both directions free to rotate.
    ClassificaVincoloEstremoAssi(0, 4, nessuna, p, s);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(s, 2);
    // Fixed: translations and rotations held.
    ClassificaVincoloEstremoAssi(0, 1 | 2 | 4 | 8 | 16, nessuna, p, s);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(s, 1);
    // Springs: a translational spring without a rotational one.
    const float k[6] = {100, 0, 0, 0, 0, 0};
    p = s = 0;
    ClassificaVincoloEstremoAssi(0, 0, k, p, s);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(p, 0);
    p = s = 2;
    ClassificaVincoloEstremoObliquo(0, 1 | 2 | 4 | 8 | 16, nessuna, p, s);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(s, 1);
    p = s = 2;
    ClassificaVincoloEstremoObliquo(0, 0, nessuna, p, s);
    EXPECT_EQ(p, 2); // nothing to say: classes kept

    EXPECT_EQ(FattoreVincoloDaSvincoli(true, false, 1, 1), 0.0f);
    EXPECT_EQ(FattoreVincoloDaSvincoli(false, false, 0, 0), 1.0f);
    EXPECT_EQ(FattoreVincoloDaSvincoli(false, true, 0, 0), 0.0f);
    EXPECT_EQ(FattoreVincoloDaSvincoli(false, true, 0, 1), 0.5f);
    EXPECT_EQ(FattoreVincoloDaSvincoli(false, true, 1, 1), 1.0f);

    // A steel column on the axes from the fixed base to storey 1.
    auto m = convin_prova::Esempio();
    const auto vuoto = corlin::prova::Vuoto(1, false);
    TColonnaVincoli c;
    c.Nt = 5, c.PNt = 1, c.Np = 5, c.PNp = 0, c.Mater = 2;
    c.IdGlob = {nubrel::AstaTraDueNodi(*m, 5, 0, 5, 1, false, false)};
    auto v = VincoliEstremiColonna(*m, vuoto, c, 0);
    EXPECT_EQ(v.TestaPrimo, 1);
    EXPECT_EQ(v.TestaSecondo, 1);
    EXPECT_EQ(v.PiedePrimo, 1); // fixed base
    EXPECT_EQ(v.PiedeSecondo, 1);
    m->GestioneNodi.MutElem(0, 5).Vincoli = 1 | 2 | 4;
    v = VincoliEstremiColonna(*m, vuoto, c, 0);
    EXPECT_EQ(v.PiedePrimo, 2); // pinned base
    EXPECT_EQ(v.PiedeSecondo, 2);
    c.IdGlob.clear();
    EXPECT_THROW(VincoliEstremiColonna(*m, vuoto, c, 0), std::exception);
}

TEST(DatiNodoPilastri, BlocchiDeiNodiDiUnaColonna)
{
    auto m = convin_prova::Esempio();
    const auto vuoto = corlin::prova::Vuoto(1, false);
    auto& dg = m->DatiGenModello.StrutturaDatiGenerali;
    dg.Materiali.Copriferri[2] = 3.0f;
    dg.Materiali.Copriferri[3] = 4.0f;
    m->EditorMateriali.Cls(1).G = 125000;
    TColonnaNodi c;
    auto& v = c.Vincoli;
    v.Nt = 5, v.PNt = 2, v.Np = 5, v.PNp = 1, v.Mater = 0;
    v.IdGlob = {nubrel::AstaTraDueNodi(*m, 5, 1, 5, 2, false, false)};
    vantor2::TSezione sez;
    TDatiInputPilastriNodo out;
    const auto r = CalcolaDatiNodoColonna(*m, vuoto, c, sez, 1, out);
    using N = TDatiInputPilastriNodo;
    // The beams of the centre node by their direction from the node.
    const auto f5 = m->FiliFissi.getFilo(5);
    for (int piano : {2, 1})
        for (int d = 0; d < 4; ++d) {
            int atteso = 0;
            for (int f : {2, 4, 6, 8}) {
                const auto ff = m->FiliFissi.getFilo(f);
                const double ang = std::atan2(ff.Y - f5.Y, ff.X - f5.X) * 180 / M_PI;
                if (std::abs(std::remainder(ang - 90.0 * d, 360.0)) < 1)
                    atteso = nubrel::AstaTraDueNodi(*m, 5, piano, f, piano, false, false);
            }
            EXPECT_EQ((piano == 2 ? r.Testa : r.Piede)[d], atteso) << piano << " " << d;
        }
    const auto& b = out.B;
    const std::size_t rec0 = N::TraveTesta0;
    const auto sTrave = m->GestioneAste.getAstaGlob(r.Testa[0]).Sezione;
    vantor2::TSezione st;
    m->EditorTipologie.getTipologia(sTrave, st);
    EXPECT_EQ(b.Get<char16_t>(rec0), static_cast<char16_t>(st.Forma));
    EXPECT_EQ(b.Get<float>(rec0 + 4), st.D[1]);
    EXPECT_EQ(b.Get<float>(rec0 + 20), st.D[2]);
    EXPECT_EQ(b.Get<float>(rec0 + 16), 3.0f); // beam cover
    EXPECT_GT(b.Get<float>(rec0 + 48), 0.0f);
    EXPECT_EQ(b.Get<float>(rec0 + 52), 1.0f);
    // The column above, held by beams at storey 3: one storey's height.
    EXPECT_EQ(r.PilastroSopra, nubrel::AstaTraDueNodi(*m, 5, 2, 5, 3, false, false));
    EXPECT_NEAR(b.Get<float>(N::PilastroTesta + 48),
                m->DatiGenModello.getQuotaPiano(3) - m->DatiGenModello.getQuotaPiano(2), 1e-3);
    EXPECT_EQ(b.Get<float>(N::PilastroTesta + 16), 4.0f); // column cover
    EXPECT_EQ(r.PilastroSotto, nubrel::AstaTraDueNodi(*m, 5, 0, 5, 1, false, false));
    EXPECT_EQ(b.Get<uint8_t>(N::SenzaMuri), 1);
    EXPECT_EQ(b.Get<float>(N::CoeffOmog), static_cast<float>(dg.Materiali.CoeffOmogeneizzazione));
    EXPECT_EQ(b.Get<float>(N::ModuloCls), 125000.0f);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(b.Get<uint8_t>(N::Vincoli + i), 1); // beams and columns at both joints
    EXPECT_EQ(b.Get<float>(608), 0.01f);
    EXPECT_EQ(b.Get<float>(668), 1000000.0f);
    EXPECT_EQ(b.Get<float>(N::LunghezzaLibera1), 0.0f);

    // A top-storey column: nothing above; a wall at the head clears the flag.
    v.Nt = 5, v.PNt = 3, v.Np = 5, v.PNp = 2;
    v.IdGlob = {nubrel::AstaTraDueNodi(*m, 5, 2, 5, 3, false, false)};
    m->InserisciMuro(5, 6, 3, 25, 0, 1);
    const auto r3 = CalcolaDatiNodoColonna(*m, vuoto, c, sez, 1, out);
    EXPECT_EQ(r3.PilastroSopra, 0);
    EXPECT_EQ(out.B.Get<float>(N::PilastroTesta + 48), 0.0f);
    EXPECT_EQ(out.B.Get<uint8_t>(N::SenzaMuri), 0);
    EXPECT_THROW(CalcolaDatiNodoColonna(*m, vuoto, c, sez, 0, out), std::exception);
}

// Effective lengths worked by hand from Eurocode 2 (5.15) and (5.16).
TEST(LunghezzeLibere, FormuleEC2)
{
    const double l = 300;
    struct Caso { bool controventata; double k1, k2, atteso; };
    const Caso casi[] = {
        {true, 0, 0, 150},                      // both ends fixed: 0.5 l
        {true, 1, 1, 0.5 * 300 * (1 + 1 / 1.45)}, // 0.5 l (1 + 1/1.45)
        {true, 0.1, 0.5, 0.5 * 300 * std::sqrt((1 + 0.1 / 0.55) * (1 + 0.5 / 0.95))},
        {false, 0, 1, 450},                     // (1)(1.5) l against sqrt(1) l
        {false, 1, 1, 300 * std::sqrt(6.0)},    // sqrt(1 + 10/2) governs 2.25
        {false, 0, 0, 300},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(LunghezzaLiberaEC2(c.controventata, c.k1, c.k2, l), c.atteso, 1e-9)
            << c.controventata << " " << c.k1 << " " << c.k2;
    EXPECT_NEAR(LunghezzaLiberaEC2(true, 0.1, 0.5, 1.0), 0.671534, 1e-6); // 0.5 sqrt(1.181818 x 1.526316)
    EXPECT_THROW(LunghezzaLiberaEC2(true, -0.1, 0, l), vantor::ERangeError);
}

TEST(LunghezzeLibere, DaClassiDiEstremo)
{
    const double l = 400;
    EXPECT_EQ(LunghezzaLiberaDaClassi(0, 0, 0, 0, l, false), 400);   // hinged both ends
    EXPECT_EQ(LunghezzaLiberaDaClassi(2, 0, 1, 0, l, false), 800);   // cantilever
    EXPECT_NEAR(LunghezzaLiberaDaClassi(0, 0, 2, 0, l, false), 280, 1e-9);
    EXPECT_EQ(LunghezzaLiberaDaClassi(2, 0, 2, 0, l, true), 200);    // fixed-fixed, braced
    EXPECT_EQ(LunghezzaLiberaDaClassi(2, 0, 2, 0, l, false), 400);   // fixed-fixed, sway
    // Hinged foot, elastic head k = 1: braced formula with k1 = 0.
    EXPECT_NEAR(LunghezzaLiberaDaClassi(0, 0, 4, 1, l, false), 0.5 * l * std::sqrt(1 + 1 / 1.45), 1e-9);
    // Elastic foot k = 0.5, head fixed in rotation but free to sway (class 3, k = 1).
    EXPECT_NEAR(LunghezzaLiberaDaClassi(4, 0.5, 3, 0, l, true),
                l * std::max((1 + 0.5 / 1.5) * 1.5, std::sqrt(1 + 10 * 0.5 / 1.5)), 1e-9);
    EXPECT_THROW(LunghezzaLiberaDaClassi(5, 0, 0, 0, l, true), vantor::ERangeError);
}
