// Loads of lattice trusses and infill panels, layered orthotropic sections
// and the material queries of member sections, on small models built here.
#include <gtest/gtest.h>

#include <cmath>

#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "modeleditor/UInputMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "ModelloProva.h"

// Everything here sits in its own namespace: the test files of the folder
// are compiled together.
namespace test_carichi_modello {

using namespace femprep;

namespace {

// A concrete model with storeys of 300 cm and the given grid lines;
// sections 1 column 30x30 and 2 beam 30x50.
struct Modello : femprep_prova::TelaioProva {
    using TelaioProva::TelaioProva;
    void AzioniUtente(int n)
    {
        m.ModificaDatiGenerali([n](nubrel::TStrutturaDatiGenerali& d) {
            d.Azioni.NumAzioniUtente = static_cast<uint8_t>(n);
            for (int a = 1; a <= n; ++a) {
                d.Azioni.Nomi[a] = "A" + std::to_string(a);
                d.Azioni.Tipi[a] = 4;
            }
        });
    }
};

// A solver input whose node k is model node k of the storey, with nc load
// conditions.
corlin::TSefInput SefConNodi(nubrel::TInputMovra& m, int piano, int nc)
{
    corlin::TSefInput sef;
    sef.Azioni.resize(static_cast<std::size_t>(nc) + 1);
    const int n = m.GestioneNodi.numElementi(piano);
    sef.Nodi.resize(static_cast<std::size_t>(n) + 1);
    sef.NumNodi = n;
    for (int k = 1; k <= n; ++k) {
        sef.Nodi[static_cast<std::size_t>(k)].Forze.assign(static_cast<std::size_t>(nc) + 1, {});
        m.GestioneNodi.setIndiceSEF(piano, k, k, nubrel::TTipoIndiceSef::Nodo);
    }
    return sef;
}

} // namespace

// ---------------------------------------------------------------------------
// Trusses.

namespace {

// A 600 cm truss on grid lines 1-2 of storey 1 with purlins resting on its
// two ends and on grid line 3 at mid-span; floor panels of type 1 (own
// weight 300, G2 100, Q 200 daN/m²) spanning 400 cm on one side.
struct Travatura : Modello {
    int trave = 0;
    Travatura() : Modello(1, {{0, 0}, {600, 0}, {300, 0}, {300, 400}, {0, 400}, {600, 400}})
    {
        trave = m.InserisciTrave(1, 2, 1, tra);
        m.GestioneAste.setSottoTipo(1, trave, nubrel::TTipoElementoAsta::Travatura);
        const int k = m.OnInputTravRet.Sottoscrivi([](bool, nubrel::TTRV_Dati& d, bool& cambiata) {
            d.Appoggio1 = 0;
            d.Appoggio2 = 1;
            d.Nodi = {{0, 0, 0}, {6000, 0, 0}};
            d.Aste = {{1, 0, 1, 0, 0, {}, 0, 0}};
            cambiata = true;
        });
        m.ModificaTravatura(1, trave, false);
        m.OnInputTravRet.Revoca(k);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            nubrel::TTipoSolaio t;
            t.Numero = 1;
            t.Solaio.PesoProprio = 300;
            t.G2 = 100;
            t.Q = 200;
            d.TipiSolaio.push_back(t);
        });
    }
    void Arcarecci(std::initializer_list<std::pair<int, int>> coppie)
    {
        for (const auto& [a, b] : coppie) {
            const int n = m.InserisciTrave(a, b, 1, tra);
            m.GestioneAste.setSottoTipo(1, n, nubrel::TTipoElementoAsta::Arcareccio);
        }
    }
    void Solaio()
    {
        nubrel::TCarico c;
        c.Filo1 = 1;
        c.Filo2 = 2;
        c.Tipo = 5;
        c.TipoSolaio1 = 1;
        c.LuceDx = 400;
        m.InserisciCarico(c, 1);
    }
};

} // namespace

TEST(Travature, PuntiDiCaricoDagliArcarecci)
{
    Travatura t;
    t.Arcarecci({{1, 5}, {3, 4}, {2, 6}});
    EXPECT_TRUE(eTravatura(t.m, 1, t.trave));
    const auto lp = getNodiCaricoTravatura(t.m, 1, t.trave);
    ASSERT_EQ(lp.nodi.size(), 3u);
    EXPECT_EQ(lp.nodi[0], (nubrel::TPianoNum{1, 1}));
    EXPECT_EQ(lp.nodi[1], (nubrel::TPianoNum{1, 3}));
    EXPECT_EQ(lp.nodi[2], (nubrel::TPianoNum{1, 2}));
    EXPECT_TRUE(lp.primoAppoggio);
    EXPECT_TRUE(lp.ultimoAppoggio);
}

TEST(Travature, CaricoDelSolaioSuiNodiDegliArcarecci)
{
    Travatura t;
    t.Arcarecci({{1, 5}, {3, 4}, {2, 6}});
    t.Solaio();
    // Conditions: 1 G, 2 G2, 3 Q.
    auto sef = SefConNodi(t.m, 1, 3);
    std::vector<double> extra;
    TVetPreparaDatiCalcoloErrori errori;
    CarichiTravatureReticolari(t.m, 1, 2, 3, 0, sef, extra, errori);
    EXPECT_TRUE(errori.empty());
    // Half the 400 cm span: 2 m of floor per metre of truss over 6 m. Both
    // ends stand on supports, so the whole load reaches the middle purlin.
    const struct {
        int cond;
        double totale;
    } casi[] = {{1, -300.0 * 2 * 6}, {2, -100.0 * 2 * 6}, {3, -200.0 * 2 * 6}};
    for (const auto& c : casi) {
        double somma = 0;
        for (int k = 1; k <= sef.NumNodi; ++k)
            somma += sef.Nodi[static_cast<std::size_t>(k)].Forze[static_cast<std::size_t>(c.cond)].Z;
        EXPECT_NEAR(somma, c.totale, 1e-9) << c.cond;
        EXPECT_NEAR(sef.Nodi[3].Forze[static_cast<std::size_t>(c.cond)].Z, c.totale, 1e-9) << c.cond;
        EXPECT_EQ(sef.Nodi[1].Forze[static_cast<std::size_t>(c.cond)].Z, 0.0);
        EXPECT_EQ(sef.Nodi[2].Forze[static_cast<std::size_t>(c.cond)].Z, 0.0);
    }
}

TEST(Travature, SenzaAppoggioAgliEstremiIlCaricoSiRipartisce)
{
    Travatura t;
    // Purlins on the mid point only, and on a point a quarter along.
    t.m.AggiungiFiloFisso(150, 0);  // 7
    t.m.AggiungiFiloFisso(150, 400); // 8
    t.Arcarecci({{3, 4}, {7, 8}});
    t.Solaio();
    auto sef = SefConNodi(t.m, 1, 3);
    std::vector<double> extra;
    TVetPreparaDatiCalcoloErrori errori;
    CarichiTravatureReticolari(t.m, 1, 2, 3, 0, sef, extra, errori);
    const auto lp = getNodiCaricoTravatura(t.m, 1, t.trave);
    EXPECT_FALSE(lp.primoAppoggio);
    EXPECT_FALSE(lp.ultimoAppoggio);
    // Uniform v = -600 daN/m on two points 150 cm apart: each v L / 200.
    EXPECT_NEAR(sef.Nodi[7].Forze[1].Z, -600.0 * 150 / 200, 1e-9);
    EXPECT_NEAR(sef.Nodi[3].Forze[1].Z, -600.0 * 150 / 200, 1e-9);
}

TEST(Travature, CaricoSenzaPuntiDiAppoggioDaAvviso)
{
    Travatura t;
    t.Solaio();
    auto sef = SefConNodi(t.m, 1, 3);
    std::vector<double> extra;
    TVetPreparaDatiCalcoloErrori errori;
    CarichiTravatureReticolari(t.m, 1, 2, 3, 0, sef, extra, errori);
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0].tipo, TE_QuilletConPerditaCarico);
    EXPECT_TRUE(errori[0].warning);
    EXPECT_EQ(errori[0].a, 1);
    EXPECT_EQ(errori[0].b, 2);
    EXPECT_EQ(errori[0].c, 1);
    for (int k = 1; k <= sef.NumNodi; ++k)
        EXPECT_EQ(sef.Nodi[static_cast<std::size_t>(k)].Forze[1].Z, 0.0);
}

TEST(Travature, AzioneUtenteSuiNodi)
{
    Travatura t;
    t.AzioniUtente(2);
    t.Arcarecci({{1, 5}, {3, 4}, {2, 6}});
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 5;
    c.LuceDx = 400;
    c.CarUtente[2].QzGlob = -50; // daN/m² over 2 m of floor
    c.CarUtente[2].QyLoc = 10;   // local y of a load along X is global Y
    t.m.InserisciCarico(c, 1);
    auto sef = SefConNodi(t.m, 1, 5);
    std::vector<double> extra;
    TVetPreparaDatiCalcoloErrori errori;
    CarichiTravatureReticolari(t.m, 1, 2, 3, 4, sef, extra, errori);
    EXPECT_NEAR(sef.Nodi[3].Forze[5].Z, -50.0 * 2 * 6, 1e-9);
    EXPECT_NEAR(sef.Nodi[3].Forze[5].Y, 10.0 * 2 * 6, 1e-9);
    EXPECT_NEAR(sef.Nodi[3].Forze[5].X, 0.0, 1e-9);
    EXPECT_EQ(sef.Nodi[3].Forze[4].Z, 0.0);
    ASSERT_EQ(extra.size(), static_cast<std::size_t>(sef.NumNodi) + 1);
    EXPECT_EQ(extra[3], 0.0);
}

// A truss the 3D editor split at 200 cm is one truss over its two pieces:
// the purlins on the second piece (mid-span and far end) still carry the
// floor, as on the whole truss. Hand figures:
// riferimenti/travatura_tamponamento_spezzati.py.
TEST(Travature, TravaturaSpezzataCaricaIPuntiDiTuttiIPezzi)
{
    Travatura t;
    t.Arcarecci({{1, 5}, {3, 4}, {2, 6}});
    t.Solaio();
    const int r = t.m.Travi.getNumTraveFF(1, 2, 1);
    const int secondo = modeleditor::SpezzaAsta(t.m, 1, t.trave, {200, 0, 300}).NumAsta;
    ASSERT_EQ(t.m.AsteDellaTrave(1, r), (std::vector<int>{t.trave, secondo}));
    auto sef = SefConNodi(t.m, 1, 3);
    std::vector<double> extra;
    TVetPreparaDatiCalcoloErrori errori;
    CarichiTravatureReticolari(t.m, 1, 2, 3, 0, sef, extra, errori);
    EXPECT_TRUE(errori.empty());
    const struct {
        int cond;
        double totale;
    } casi[] = {{1, -3600.0}, {2, -1200.0}, {3, -2400.0}};
    for (const auto& c : casi) {
        double somma = 0;
        for (int k = 1; k <= sef.NumNodi; ++k)
            somma += sef.Nodi[static_cast<std::size_t>(k)].Forze[static_cast<std::size_t>(c.cond)].Z;
        EXPECT_NEAR(somma, c.totale, 1e-9) << c.cond;
        EXPECT_NEAR(sef.Nodi[3].Forze[static_cast<std::size_t>(c.cond)].Z, c.totale, 1e-9) << c.cond;
    }
}

namespace {

// The whole vertical load of solver condition `pos`: the nodes' and
// masters' forces and the members' distributed loads over their lengths.
// By the equilibrium of the whole structure it is the sum of the vertical
// reactions.
double CaricoVerticaleTotale(const corlin::TSefInput& s, int pos)
{
    const auto p = static_cast<std::size_t>(pos);
    double totale = 0;
    for (int k = 1; k <= s.NumNodi; ++k)
        if (p < s.Nodi[static_cast<std::size_t>(k)].Forze.size())
            totale += s.Nodi[static_cast<std::size_t>(k)].Forze[p].Z;
    for (int k = 1; k <= s.NumMaster; ++k)
        if (p < s.Master[static_cast<std::size_t>(k)].Forze.size())
            totale += s.Master[static_cast<std::size_t>(k)].Forze[p].Z;
    for (int k = 1; k <= s.NumAste; ++k) {
        const auto& a = s.Aste[static_cast<std::size_t>(k)];
        if (p >= a.CarichiGlobali.size())
            continue;
        // The floor loads are global ones; nothing local on these beams.
        EXPECT_EQ(a.CarichiLocali[p].Zi, 0.0);
        EXPECT_EQ(a.CarichiLocali[p].Zf, 0.0);
        totale += (a.CarichiGlobali[p].Zi + a.CarichiGlobali[p].Zf) / 2 * LunghezzaAsta(s, k);
    }
    return totale;
}

} // namespace

// The floor on a truss reaches the structure once, as the purlins' point
// loads: the whole solver input of the truss on columns at grid lines 1 and
// 2, its purlins to columns at 4, 5 and 6, holds for the variable action
// 200 daN/m² over the floor the truss carries, half the 400 cm span along
// its 600 cm: 200 x 2 x 6 = 2400 daN, whole or split by the 3D editor at
// 200 cm. Before, the truss's members took it again as a line load along
// them (4800 daN). Without purlins the line load stays on the truss (the
// preparation warns), so nothing is lost. Hand figures:
// riferimenti/travatura_tamponamento_spezzati.py.
TEST(Travature, SolaioSullaTravaturaUnaVolta)
{
    const struct {
        const char* nome;
        bool arcarecci, spezzata;
    } casi[] = {{"con arcarecci", true, false}, {"spezzata", true, true}, {"senza arcarecci", false, false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        Travatura t;
        for (int f = 1; f <= 6; ++f) {
            t.m.InserisciPilastro(f, 1, t.pil);
            t.Incastra(f);
        }
        if (k.arcarecci)
            t.Arcarecci({{1, 5}, {3, 4}, {2, 6}});
        t.Solaio();
        if (k.spezzata)
            ASSERT_GT(modeleditor::SpezzaAsta(t.m, 1, t.trave, {200, 0, 300}).NumAsta, 0);
        corlin::TSefInput sef;
        corlin::TNodiEstremiMuro bordi;
        TDatiPianiCalcolo piani;
        corlin::TPlot3DDatiGr plot;
        TVetPreparaDatiCalcoloErrori errori;
        PreparaDatiCalcolo(nullptr, false, t.m, sef, bordi, piani, plot, errori, {});
        for (const auto& e : errori)
            EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
        const int posQ = t.m.DatiGenModello.getPosAzione(2);
        ASSERT_GT(posQ, 0);
        EXPECT_NEAR(CaricoVerticaleTotale(sef, posQ), -2400.0, 1e-6);
    }
}

TEST(Travature, AzioneUtenteTorcenteNonPrevista)
{
    Travatura t;
    t.AzioniUtente(1);
    t.Arcarecci({{1, 5}, {3, 4}, {2, 6}});
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 5;
    c.LuceDx = 400;
    c.CarUtente[1].Qt = 10;
    t.m.InserisciCarico(c, 1);
    auto sef = SefConNodi(t.m, 1, 4);
    std::vector<double> extra;
    TVetPreparaDatiCalcoloErrori errori;
    EXPECT_THROW(CarichiTravatureReticolari(t.m, 1, 2, 3, 4, sef, extra, errori), vantor::ESituazioneNonPrevista);
}

// ---------------------------------------------------------------------------
// Infill panels.

TEST(Tamponamenti, ConvertiCaricoLato)
{
    double qi = 9, qf = 9;
    ConvertiCaricoLato(qi, qf, 0, 0, 300, 0, 0);
    EXPECT_EQ(qi, 0);
    EXPECT_EQ(qf, 0);
    // Zero at one end: the trapezoid goes over unchanged on a side as long
    // as the element.
    ConvertiCaricoLato(qi, qf, 0, 0, 300, 0, 2);
    EXPECT_NEAR(qi, 0, 1e-12);
    EXPECT_NEAR(qf, 2, 1e-12);
    ConvertiCaricoLato(qi, qf, 0, 0, 300, -1, -3);
    EXPECT_NEAR(qi, -1, 1e-12);
    EXPECT_NEAR(qf, -3, 1e-12);
    // A start below the tolerance takes the sign of the end.
    ConvertiCaricoLato(qi, qf, 0, 0, 300, 0.03, -3);
    EXPECT_NEAR(qi, -0.03, 1e-12);
    EXPECT_NEAR(qf, -3, 1e-12);
    // A side load changing sign goes by the sign-change rule.
    double ri = 0, rf = 0;
    ConvertiCaricoLatoCambioSegno(ri, rf, 10, 20, 330, 1, -3);
    ConvertiCaricoLato(qi, qf, 10, 20, 330, 1, -3);
    EXPECT_DOUBLE_EQ(qi, ri);
    EXPECT_DOUBLE_EQ(qf, rf);
    // x0 = 330 / 4 = 82.5; Ls = 300: 2 * 1 * 330 / 300 and 2 * (-3) * 330 / 300.
    EXPECT_NEAR(qi, 2.2, 1e-12);
    EXPECT_NEAR(qf, -6.6, 1e-12);
}

TEST(Tamponamenti, ConvertiPannelloConservaRisultanteEMomento)
{
    // Side load 1 -> 3 daN/cm over 300 cm of a 350 cm element that overruns
    // it by 20 cm at the start and 30 at the end.
    double qi = 0, qf = 0;
    ConvertiPannello(20, 30, 20, 30, 1, 3, 350, 1, qi, qf);
    const double F = (1 + 3) / 2.0 * 300;
    const double M = 1 * 300 * (20 + 150) + 2 * 300 / 2.0 * (20 + 200); // about the element's start
    EXPECT_NEAR((qi + qf) / 2 * 350, F, 1e-9);
    EXPECT_NEAR(350.0 * 350.0 * (qi + 2 * qf) / 6, M, 1e-6);
    double ni = 0, nf = 0;
    ConvertiPannello(20, 30, 20, 30, 1, 3, 350, -1, ni, nf);
    EXPECT_DOUBLE_EQ(ni, -qi);
    EXPECT_DOUBLE_EQ(nf, -qf);
}

TEST(Tamponamenti, PressioneSuiLatiAppoggiati)
{
    // A 400 x 300 panel in the vertical plane y = 0.
    const vantor::TVetPoint3DS r{{0, 0, 0}, {400, 0, 0}, {400, 0, 300}, {0, 0, 300}};
    const struct {
        std::vector<bool> lati;
        std::vector<double> atteso; // line load per unit pressure on each side
    } casi[] = {
        {{true, true, true, true}, {120000.0 / 1400, 120000.0 / 1400, 120000.0 / 1400, 120000.0 / 1400}},
        {{true, false, true, false}, {150, 0, 150, 0}},
        {{false, true, false, true}, {0, 200, 0, 200}},
    };
    for (const auto& c : casi) {
        TMatCaricoLato ris;
        CarichiLatiPannelloVento({0.01f, -0.02f}, r, c.lati, ris);
        ASSERT_EQ(ris.size(), 2u);
        double totale = 0;
        for (std::size_t s = 0; s < 4; ++s) {
            EXPECT_NEAR(ris[0][s].Ini, 0.01 * c.atteso[s], 1e-5) << s;
            EXPECT_NEAR(ris[0][s].Fin, 0.01 * c.atteso[s], 1e-5) << s;
            EXPECT_NEAR(ris[1][s].Ini, -0.02 * c.atteso[s], 1e-5) << s;
            const double L = s % 2 == 0 ? 400 : 300;
            totale += (ris[0][s].Ini + ris[0][s].Fin) / 2 * L;
        }
        // The sides carry the whole pressure.
        EXPECT_NEAR(totale, 0.01 * 120000, 1e-2);
    }
    TMatCaricoLato ris;
    CarichiLatiPannelloVento({1.0f}, r, {}, ris);
    EXPECT_TRUE(ris.empty());
}

TEST(Tamponamenti, PressioneSuUnSoloLatoRestaInEquilibrio)
{
    // A panel held along its base only: the strip takes the whole load.
    const vantor::TVetPoint3DS r{{0, 0, 0}, {400, 0, 0}, {400, 0, 300}, {0, 0, 300}};
    TMatCaricoLato ris;
    CarichiLatiPannelloVento({1.0f}, r, {true, false, false, false}, ris);
    EXPECT_NEAR((ris[0][0].Ini + ris[0][0].Fin) / 2 * 400, 120000, 1.0);
    EXPECT_NEAR(ris[0][0].Ini, ris[0][0].Fin, 1e-3);
}

namespace {

// A 500 cm bay on grid lines 1-2, three storeys: beams 1-2 on storeys 1 and
// 2, columns on both lines of storey 2, and an infill of 200 daN/m² on the
// load element of storey 1, wind in user action 3.
struct Tamponato : Modello {
    Tamponato() : Modello(3, {{0, 0}, {500, 0}})
    {
        AzioniUtente(4);
        m.InserisciTrave(1, 2, 1, tra);
        m.InserisciTrave(1, 2, 2, tra);
        m.InserisciPilastro(1, 2, pil);
        m.InserisciPilastro(2, 2, pil);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            nubrel::TTipoTamponamento t;
            t.Nome = "Laterizio";
            t.Peso = 200;
            t.Spessore = 30;
            d.TipiTamponamento.push_back(t);
        });
    }
    int Carico(float pressioneNormale)
    {
        nubrel::TCarico c;
        c.Filo1 = 1;
        c.Filo2 = 2;
        c.Tipo = 0;
        c.TipoTamponamento = 1;
        c.CarUtente[3].QzLoc = pressioneNormale;
        return m.InserisciCarico(c, 1);
    }
};

} // namespace

TEST(Tamponamenti, PesoDelTamponamentoSullaTrave)
{
    Tamponato t;
    t.Carico(0);
    const int trave = t.m.Travi.getNumTraveFF(1, 2, 1);
    // 200 daN/m² on a wall 3 m high: per metre 600 daN, over 5 m the weight
    // of the 15 m² wall.
    const double q = getPesoMuroTamp(t.m, trave, 1);
    EXPECT_NEAR(q, 600, 1e-9);
    EXPECT_NEAR(q * 5, 200 * 5 * 3, 1e-9);
    // The beam of the top storey has nothing above it.
    EXPECT_EQ(getPesoMuroTamp(t.m, t.m.Travi.getNumTraveFF(1, 2, 2), 2), 0.0);
}

TEST(Tamponamenti, PoligonoEContorno)
{
    Tamponato t;
    const int n = t.Carico(100);
    TContornoMuroTamp c;
    ASSERT_TRUE(getPoligonoMuroTamp3D(t.m, n, 1, c));
    ASSERT_EQ(c.vertici.size(), 4u);
    EXPECT_EQ(c.vertici[2], (vantor::TPoint3DS{500, 0, 600}));
    ASSERT_EQ(c.presente, (std::vector<bool>{true, true, true, true}));
    // Base on the beam of storey 1, top on that of storey 2 (run backwards),
    // sides on the columns of storey 2.
    EXPECT_EQ(c.info[0].Piano, 1);
    EXPECT_TRUE(c.info[0].Concorde);
    EXPECT_EQ(c.info[2].Piano, 2);
    EXPECT_FALSE(c.info[2].Concorde);
    EXPECT_EQ(c.info[1].Elemento, t.m.GestioneAste.getPosAsta(2, 2));
    EXPECT_EQ(c.info[3].Elemento, t.m.GestioneAste.getPosAsta(1, 2));
    TInfoPoligono2D p;
    ASSERT_TRUE(getPoligonoMuroTamp2D(t.m, n, 1, p));
    EXPECT_NEAR(p.Assi[2].Y, -1.0, 1e-12); // the panel's normal
    EXPECT_EQ(p.Poligono[2], (vantor::TPointS{500, 300}));
}

TEST(Tamponamenti, CaricoDelVentoSulleAsteDelRiquadro)
{
    Tamponato t;
    t.Carico(100); // 100 daN/m² along the normal (global -Y)
    TMatCaricoDaTamp aste, muri;
    CarichiDaTamponamenti(t.m, aste, muri);
    ASSERT_EQ(aste.size(), 4u);
    ASSERT_EQ(muri.size(), 4u);
    double totale = 0;
    for (std::size_t s = 0; s < aste.size(); ++s)
        for (std::size_t e = 1; e < aste[s].size(); ++e) {
            const auto& b = aste[s][e];
            for (int a = 1; a <= 20; ++a)
                for (int k = 0; k < 4; ++k) {
                    const auto& c = b[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(k)];
                    if (a != 3 || k != 2) {
                        EXPECT_EQ(c.ForYgloIni, 0.0f);
                        EXPECT_EQ(c.ForYgloFin, 0.0f);
                        continue;
                    }
                    EXPECT_EQ(c.ForXgloIni, 0.0f);
                    EXPECT_EQ(c.ForZgloFin, 0.0f);
                    const nubrel::TAstaMovra am = t.m.GestioneAste.getAsta1(static_cast<int>(s), static_cast<int>(e));
                    const double L = nubrel::AstaOrizzontale(am.TipoAsta) ? 500 : 300;
                    totale += (c.ForYgloIni + c.ForYgloFin) / 2 * L;
                }
        }
    // The four members carry the 15 m² at 0.01 daN/cm².
    EXPECT_NEAR(totale, -0.01 * 500 * 300, 1e-2);
}

// The infill of the bay stands on a beam the 3D editor split in three equal
// pieces and reaches one split at mid-span: its outline has a side on every
// piece, and the pressure reaches all of them. The six members carry the
// whole 15 m² at 0.01 daN/cm², the outer pieces of the base alike, and the
// two halves of the top alike. Hand figures:
// riferimenti/travatura_tamponamento_spezzati.py.
TEST(Tamponamenti, TraveSpezzataPortaIlTamponamentoSuOgniPezzo)
{
    Tamponato t;
    const int n = t.Carico(100);
    std::vector<int> base;
    for (const auto& p : modeleditor::SpezzaAstaInParti(t.m, 1, t.m.Travi.Elem(1, t.m.Travi.getNumTraveFF(1, 2, 1)).NumAsta, 3))
        base.push_back(p.Num);
    const int cima1 = t.m.Travi.Elem(2, t.m.Travi.getNumTraveFF(1, 2, 2)).NumAsta;
    const int cima2 = modeleditor::SpezzaAsta(t.m, 2, cima1, {250, 0, 600}).NumAsta;
    ASSERT_EQ(base.size(), 3u);

    TContornoMuroTamp c;
    ASSERT_TRUE(getPoligonoMuroTamp3D(t.m, n, 1, c));
    // Base 0 -> 500 in three sides, the column up line 2, the top 500 -> 0
    // in two, the column down line 1.
    ASSERT_EQ(c.vertici.size(), 7u);
    const std::vector<vantor::TPoint3DS> vertici{{0, 0, 300},   {500.0f / 3, 0, 300}, {1000.0f / 3, 0, 300}, {500, 0, 300},
                                                 {500, 0, 600}, {250, 0, 600},        {0, 0, 600}};
    for (std::size_t k = 0; k < vertici.size(); ++k) {
        EXPECT_NEAR(c.vertici[k].X, vertici[k].X, 1e-3) << k;
        EXPECT_NEAR(c.vertici[k].Z, vertici[k].Z, 1e-3) << k;
    }
    EXPECT_EQ(c.presente, std::vector<bool>(7, true));
    const std::vector<int> elementi{base[0], base[1], base[2], t.m.GestioneAste.getPosAsta(2, 2), cima2, cima1,
                                    t.m.GestioneAste.getPosAsta(1, 2)};
    for (std::size_t k = 0; k < elementi.size(); ++k)
        EXPECT_EQ(c.info[k].Elemento, elementi[k]) << k;
    EXPECT_TRUE(c.info[1].Concorde);
    EXPECT_FALSE(c.info[5].Concorde);

    TMatCaricoDaTamp aste, muri;
    CarichiDaTamponamenti(t.m, aste, muri);
    // The resultant (daN, global Y) each member takes.
    const auto risultante = [&](int piano, int num) {
        const auto& b = aste[static_cast<std::size_t>(piano)][static_cast<std::size_t>(num)][2][2];
        const nubrel::TAstaMovra a = t.m.GestioneAste.getAsta1(piano, num);
        const nubrel::TNodo I = t.m.GestioneNodi.getNodo(a.Piano1, a.Filo1), J = t.m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
        return (b.ForYgloIni + b.ForYgloFin) / 2.0 * std::sqrt((J.X - I.X) * (J.X - I.X) + (J.Y - I.Y) * (J.Y - I.Y) + (J.Z - I.Z) * (J.Z - I.Z));
    };
    double totale = 0;
    for (std::size_t k = 0; k < elementi.size(); ++k) {
        const int piano = k < 3 ? 1 : 2;
        const double f = risultante(piano, elementi[k]);
        EXPECT_LT(f, 0.0) << k;
        totale += f;
    }
    EXPECT_NEAR(totale, -1500.0, 1e-2);
    const double b0 = risultante(1, base[0]), b2 = risultante(1, base[2]);
    EXPECT_NEAR(b0, b2, 0.01 * std::fabs(b0));
    const double c1 = risultante(2, cima1), c2 = risultante(2, cima2);
    EXPECT_NEAR(c1, c2, 0.01 * std::fabs(c1));
}

TEST(Tamponamenti, LatoSuMuroConIlSuoTipoDiLato)
{
    // No beam on storey 2: the top of the panel rests on the bottom edge of
    // a wall of storey 3.
    Modello t(3, {{0, 0}, {500, 0}});
    t.AzioniUtente(1);
    t.m.InserisciTrave(1, 2, 1, t.tra);
    t.m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Generico(vantor2::TTipoMateriale::Muratura, 1).E = 30000;
    });
    const int muro = t.m.InserisciMuro(1, 2, 3, 30, 4, 1);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoTamponamento tt;
        tt.Peso = 200;
        d.TipiTamponamento.push_back(tt);
    });
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.TipoTamponamento = 1;
    c.CarUtente[1].QyGlob = -100;
    t.m.InserisciCarico(c, 1);
    TMatCaricoDaTamp aste, muri;
    CarichiDaTamponamenti(t.m, aste, muri);
    const auto& b = muri[3][static_cast<std::size_t>(muro)];
    EXPECT_LT(b[0][3].ForYgloIni, 0.0f);
    EXPECT_EQ(b[0][2].ForYgloIni, 0.0f);
    // The beam of storey 1 always takes side kind 2.
    const int trave = t.m.GestioneAste.getAsta1(1, 1).Filo1 == 1 ? 1 : 0;
    ASSERT_EQ(trave, 1);
    EXPECT_LT(aste[1][1][0][2].ForYgloIni, 0.0f);
    EXPECT_EQ(aste[1][1][0][3].ForYgloIni, 0.0f);
}

// ---------------------------------------------------------------------------
// Orthotropic sections.

namespace {

vantor2::TTipoMuraturaArmata Xlam(std::initializer_list<vantor2::TTipoMuraturaArmata::TStratoXlam> strati)
{
    vantor2::TTipoMuraturaArmata t;
    t.Nome = "Xlam";
    t.Tipo = 5;
    t.Strati = strati;
    return t;
}

struct Ortotrope {
    vantor2::TTipiMuraturaArmata tipi;
    vantor2::TEditorMaterialiDialog mat;
    TVetInfoPiastraOriginale viste{TInfoTipPiastraOriginale{}};
    std::vector<int32_t> classi = std::vector<int32_t>(11, 0);
    corlin::TSefInput sef;
    Ortotrope()
    {
        auto& c1 = mat.Generico(vantor2::TTipoMateriale::Legno, 1);
        c1.E = 110000;
        c1.G = 6900;
        c1.PesoSpecifico = 420;
        auto& c2 = mat.Generico(vantor2::TTipoMateriale::Legno, 2);
        c2.E = 90000;
        c2.G = 5600;
        c2.PesoSpecifico = 380;
    }
    int Sezione(int tipo, float spessore)
    {
        return SezioneOrtotropaParete(tipi, mat, tipo, viste, spessore, classi, sef);
    }
};

} // namespace

TEST(Ortotrope, CinqueStratiSimmetrici)
{
    Ortotrope o;
    const int t = o.tipi.Aggiungi(Xlam({{20, 0, 1}, {30, 90, 1}, {40, 0, 1}, {30, 90, 1}, {20, 0, 1}}));
    ASSERT_EQ(o.Sezione(t, 14), 1);
    ASSERT_EQ(o.sef.SezLamOrto.size(), 2u);
    const auto& s = o.sef.SezLamOrto[1];
    ASSERT_EQ(s.size(), 5u);
    const double livelli[] = {7, 5, 2, -2, -5, -7};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(s[i].ZSup, livelli[i], 1e-12);
        EXPECT_NEAR(s[i].ZInf, livelli[i + 1], 1e-12);
        EXPECT_EQ(s[i].Materiale, 1);
    }
    EXPECT_EQ(s[1].Angolo, 90);
    ASSERT_EQ(o.sef.MatOrto.size(), 2u);
    const auto& m = o.sef.MatOrto[1];
    EXPECT_DOUBLE_EQ(m[0], 110000);
    EXPECT_DOUBLE_EQ(m[2], 0.035);
    EXPECT_DOUBLE_EQ(m[3], 6900);
    EXPECT_DOUBLE_EQ(m[4], 690);
    EXPECT_DOUBLE_EQ(m[5], 690);
    EXPECT_DOUBLE_EQ(m[6], 420e-6);
}

TEST(Ortotrope, RigidezzaFlessionaleDiTreStrati)
{
    // 40 / 20 / 40 mm at 0 / 90 / 0 degrees of one class: the bending
    // stiffness along the outer fibres is, by hand,
    // E0 (5³ - 1³) / 3 * 2 + E90 (1³ + 1³) / 3 with E90 = E0 / 30
    // = 110000 * 248 / 3 + 3666.67 * 2 / 3 = 9 095 777.8 daN cm.
    Ortotrope o;
    const int t = o.tipi.Aggiungi(Xlam({{40, 0, 1}, {20, 90, 1}, {40, 0, 1}}));
    const int k = o.Sezione(t, 10);
    ASSERT_EQ(k, 1);
    double D11 = 0;
    for (const auto& s : o.sef.SezLamOrto[static_cast<std::size_t>(k)]) {
        const auto& m = o.sef.MatOrto[static_cast<std::size_t>(s.Materiale)];
        const double E = s.Angolo == 0 ? m[0] : m[1];
        D11 += E * (s.ZSup * s.ZSup * s.ZSup - s.ZInf * s.ZInf * s.ZInf) / 3.0;
    }
    EXPECT_NEAR(D11, 9095777.78, 0.01);
}

TEST(Ortotrope, TipiNonValidi)
{
    Ortotrope o;
    const int quattro = o.tipi.Aggiungi(Xlam({{20, 0, 1}, {30, 90, 1}, {30, 90, 1}, {20, 0, 1}}));
    const int asimmetrico = o.tipi.Aggiungi(Xlam({{20, 0, 1}, {30, 90, 1}, {40, 0, 1}, {30, 90, 1}, {25, 0, 1}}));
    const int angoli = o.tipi.Aggiungi(Xlam({{20, 0, 1}, {30, 90, 1}, {20, 90, 1}}));
    for (int t : {quattro, asimmetrico, angoli, o.tipi.numTipi() + 1})
        EXPECT_EQ(o.Sezione(t, 12), SezioneOrtotropaNonValida) << t;
    EXPECT_EQ(o.Sezione(0, 12), 0);
    // Reinforced masonry (kind 0, the editor's new type, or any code of that
    // group) and block formwork are plates of the wall's own material: no
    // layered section, and no refusal.
    for (uint8_t k : {uint8_t{0}, uint8_t{1}, uint8_t{3}, vantor2::TTipoMuraturaArmata::TipoBloccoCassero}) {
        vantor2::TTipoMuraturaArmata altro;
        altro.Tipo = k;
        EXPECT_EQ(o.Sezione(o.tipi.Aggiungi(altro), 12), 0) << int(k);
    }
    // A refused type leaves the solver input as it was.
    EXPECT_EQ(o.sef.SezLamOrto.size(), 1u);
    EXPECT_EQ(o.sef.MatOrto.size(), 1u);
}

TEST(Ortotrope, SezioniEMaterialiCondivisi)
{
    Ortotrope o;
    const int a = o.tipi.Aggiungi(Xlam({{30, 0, 1}, {30, 90, 1}, {30, 0, 1}}));
    const int b = o.tipi.Aggiungi(Xlam({{30, 0, 1}, {30, 90, 2}, {30, 0, 1}}));
    EXPECT_EQ(o.Sezione(a, 9), 1);
    EXPECT_EQ(o.Sezione(a, 9.04f), 1);
    EXPECT_EQ(o.Sezione(a, 12), 2);
    EXPECT_EQ(o.sef.MatOrto.size(), 2u);
    // The new section of type b adds only the material of class 2.
    EXPECT_EQ(o.Sezione(b, 9), 3);
    EXPECT_EQ(o.sef.MatOrto.size(), 3u);
    EXPECT_EQ(o.sef.SezLamOrto[3][1].Materiale, 2);
    EXPECT_EQ(o.sef.SezLamOrto[3][0].Materiale, 1);
}

TEST(Ortotrope, PareteOrtotropaDiLegno)
{
    Ortotrope o;
    vantor2::TTipoMuraturaArmata t;
    t.Tipo = 4;
    for (int i = 1; i <= 9; ++i)
        t.Ortotropo[i] = i * 10.0;
    t.Ortotropo[7] = 450;
    const int n = o.tipi.Aggiungi(t);
    ASSERT_EQ(o.Sezione(n, 16), 1);
    const auto& s = o.sef.SezLamOrto[1];
    ASSERT_EQ(s.size(), 1u);
    EXPECT_DOUBLE_EQ(s[0].ZSup, 8);
    EXPECT_DOUBLE_EQ(s[0].ZInf, -8);
    EXPECT_EQ(s[0].Angolo, 0);
    const auto& m = o.sef.MatOrto[static_cast<std::size_t>(s[0].Materiale)];
    EXPECT_DOUBLE_EQ(m[0], 10);
    EXPECT_DOUBLE_EQ(m[6], 450e-6);
    EXPECT_DOUBLE_EQ(m[8], 90);
}

// ---------------------------------------------------------------------------
// Material queries.

TEST(Materiali, ColonnaMistaOmogeneizzata)
{
    // 20 cm² of steel around 380 cm² of concrete.
    const auto p = SEF_Property_ColonnaMista(20, 2.1e6, 8.1e5, 7850, 380, 3e5, 1.25e5, 2500);
    EXPECT_DOUBLE_EQ(p.E, 390000);
    EXPECT_DOUBLE_EQ(p.G, 159250);
    EXPECT_DOUBLE_EQ(p.PesoSpecifico, 2767.5);
    const auto nulla = SEF_Property_ColonnaMista(0, 2.1e6, 8.1e5, 7850, 0, 3e5, 1.25e5, 2500);
    EXPECT_EQ(nulla.E, 0);
}

TEST(Materiali, PesoEFamigliaDellaSezione)
{
    Modello t(1, {{0, 0}});
    EXPECT_EQ(getMateriale(t.m, t.pil), 0);
    EXPECT_DOUBLE_EQ(getPesoSpec(t.m, t.pil, 0), t.m.EditorMateriali.Cls(1).GetPesoSP());
    EXPECT_EQ(getTipoAstaSER(t.m, t.pil), 0);
    EXPECT_EQ(GetIndTipoConsolidamento(t.m, t.pil, Dulma_SetCons, 5), 0);
    EXPECT_DOUBLE_EQ(GetParametroPesato_SezCons(t.m, t.pil, 1, 1e6, 3e5), 3e5);
}

TEST(Materiali, CamiciaInCalcestruzzoPesata)
{
    Modello t(1, {{0, 0}});
    vantor2::Consolidamento_Record r;
    r.Nome = "Camicia";
    r.Tipo = 5;
    r.Spessore = 5;
    const int k = t.m.EditorConsolidamenti.Aggiungi(r);
    vantor2::TSezione s = t.m.EditorTipologie.Tipologia(t.pil);
    s.NumConsolidamenti = 1;
    s.Consolidamenti[1] = static_cast<uint8_t>(k + 1);
    t.m.ModificaTipologia(t.pil, s);
    ASSERT_EQ(GetIndTipoConsolidamento(t.m, t.pil, Dulma_SetCons, 5), 1);
    // 30 x 30 core, 5 cm jacket: 900 cm² and 40² - 30² = 700 cm².
    EXPECT_NEAR(GetParametroPesato_SezCons(t.m, t.pil, 1, 1600, 0), 1600.0 * 700 / 1600, 1e-9);
}

TEST(Materiali, CaricoDellIsolatoreSulNodo)
{
    Modello t(1, {{0, 0}, {500, 0}});
    vantor2::TSezione s;
    s.Forma = 'S';
    s.Nome = "ISO";
    s.NumMateriale = 1;
    s.E[2] = 150;
    const int iso = t.m.AggiungiTipologia(s);
    t.m.InserisciPilastro(1, 1, iso);
    t.m.InserisciPilastro(2, 1, t.pil);
    EXPECT_FLOAT_EQ(CaricoIsolatoreSuNodo(t.m, 0, 1), 150); // its foot
    EXPECT_FLOAT_EQ(CaricoIsolatoreSuNodo(t.m, 1, 1), 0);   // its head: counted once
    EXPECT_FLOAT_EQ(CaricoIsolatoreSuNodo(t.m, 0, 2), 0);
}

// The example's snow rides on its roof panels: each beam along X takes
// qs times the width it carries, half the 4.50 m bay on each loaded side
// (2.25 m on the edges, 4.50 m in the middle); the beams along Y, parallel to
// the joists, take none. qs = 0.8 · 0.85 (1 + (714/481)²) kN/m² (NTC 2018
// §3.4, zone II, 714 m) = 217.84 daN/m².
TEST(CarichiSolai, NeveDellEsempioSecondoLaLarghezzaPortata)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    const double qs = 217.83566;
    EXPECT_NEAR(nubrel::CaricoNeveEsempio(), qs, 1e-3);
    const int tetto = 3;
    int viste = 0;
    for (int n = 1; n <= m.GestioneAste.numElementi(tetto); ++n) {
        const auto a = m.GestioneAste.getAsta1(tetto, n);
        if (a.TipoAsta != nubrel::TTipoAsta::Trave)
            continue;
        const bool lungoX = a.Filo1 + 1 == a.Filo2;
        const bool bordo = a.Filo1 <= 3 || a.Filo1 >= 7;
        const double larghezza = !lungoX ? 0.0 : bordo ? 2.25 : 4.50;
        const nubrel::TCarDist q = getCaricoDaPianta_Utente(m, tetto, n, 1);
        EXPECT_NEAR(q.QzGlob, -qs * larghezza, 1e-3 * qs) << a.Filo1 << "-" << a.Filo2;
        // nothing but the floor's share: the beam carries no snow of its own
        EXPECT_TRUE(a.CarUtenteIni[1].Nullo()) << a.Filo1 << "-" << a.Filo2;
        ++viste;
    }
    EXPECT_EQ(viste, 12);
}

} // namespace test_carichi_modello
