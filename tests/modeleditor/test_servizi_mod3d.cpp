// Services of the 3D editor over the model: load actions, distributed-load
// queries, masters, real floors, node copies, end nodes, the drawing's pick
// pass and read-outs. Hand figures: riferimenti/servizi_mod3d.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "modeleditor/UDisegnoMod3D.h"
#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/USchemaPianta.h"
#include "modeleditor/UStatoMod3D.h"
#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

using namespace modeleditor;
using namespace nubrel;
using enum TTipoElemMod3d;
using enum TBottoneMod3D;

namespace {

std::unique_ptr<TInputMovra> Esempio()
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    return m;
}

void Azioni(TInputMovra& m, std::vector<std::pair<std::string, int>> a)
{
    m.ModificaDatiGenerali([&](TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = static_cast<uint8_t>(a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            d.Azioni.Nomi[static_cast<int>(i) + 1] = a[i].first;
            d.Azioni.Tipi[static_cast<int>(i) + 1] = static_cast<uint8_t>(a[i].second);
        }
    });
}

} // namespace

TEST(AzioniMod3D, ElenchiPerFiltro)
{
    TInputMovra m;
    Azioni(m, {{"Vento", 4}, {"Cedimento", 6}, {"Tiro", 7}, {"Neve", 5}});
    const std::string G = getDescrTipoAzione(1), Q = getDescrTipoAzione(2);
    struct Caso { bool perm, utente, ced, pret; std::vector<std::string> voci; };
    const Caso casi[] = {
        {true, true, false, false, {G, Q, "Vento", "Neve"}},
        {false, true, false, false, {"Vento", "Neve"}},
        // Settlements and pretension take precedence over loads.
        {false, true, true, false, {"Cedimento"}},
        {false, true, false, true, {"Tiro"}},
        {true, true, true, true, {G, Q, "Cedimento"}},
        {false, false, false, false, {}},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(caricaComboAzioniCarico(m, c.perm, c.utente, c.ced, c.pret), c.voci);
        EXPECT_EQ(esistonoAzioni(m, c.perm, c.utente, c.ced, c.pret), !c.voci.empty());
    }
    // A refill that lost the selected item selects the first.
    EXPECT_EQ(IndiceComboDopoRiempimento(3, 2), 0);
    EXPECT_EQ(IndiceComboDopoRiempimento(1, 2), 1);
    EXPECT_EQ(IndiceComboDopoRiempimento(0, 0), -1);
}

TEST(AzioniMod3D, AzioneDalTestoDelCombo)
{
    TInputMovra m;
    const std::string G = getDescrTipoAzione(1);
    // A user action named like the permanent action reads as the permanent
    // one; two of one name read as the first.
    Azioni(m, {{G, 4}, {"Vento", 4}, {"Vento", 5}});
    struct Caso { std::string testo; int tipo, num; };
    const Caso casi[] = {{G, 1, -1}, {getDescrTipoAzione(2), 2, -1}, {"Vento", 9, 2}, {"Altro", 0, -1}};
    for (const auto& c : casi) {
        int t = -5, n = -5;
        getAzioneCaricoDaCombo(m, c.testo, t, n);
        EXPECT_EQ(t, c.tipo) << c.testo;
        EXPECT_EQ(n, c.num) << c.testo;
        EXPECT_EQ(getNumAzCaricoUtenteDaCombo(m, c.testo), c.tipo == 9 ? c.num : -1);
    }
}

TEST(AzioniMod3D, CaricoRipartitoAstaSetteComponenti)
{
    auto m = Esempio();
    Azioni(*m, {{"Vento", 4}});
    const int piano = 1, num = m->GestioneAste.getPosAsta(5, 1) + 9; // a beam of storey 1
    ASSERT_TRUE(AstaOrizzontale(m->GestioneAste.getAsta1(piano, num).TipoAsta));
    TCarDist ni{1, 2, 3, 4, 5, 6, 7}, nf{-1, -2, -3, -4, -5, -6, -7};
    m->GestioneAste.setCaricoRipAsta(piano, num, 9, 1, ni, nf);
    TCarDist g{0, 500, 0, 0, 0, -800, 10}, g2{0, 0, 200, 0, 0, -200, 5};
    m->GestioneAste.setCaricoRipAsta(piano, num, 1, 0, g, g);
    m->GestioneAste.setCaricoRipAsta(piano, num, 14, 0, g2, g2);
    TCarDist q{0, 0, 0, 100, 0, -300, 2};
    m->GestioneAste.setCaricoRipAsta(piano, num, 2, 0, q, q);
    const int id = m->GestioneAste.getIdGlobale(piano, num);
    TCarDist a, b;
    float pp = -1;
    getCaricoRipartitoAstaAzCor(*m, id, 9, 1, a, b, pp);
    EXPECT_EQ(a, ni);
    EXPECT_EQ(b, nf);
    EXPECT_EQ(pp, 0);
    getCaricoRipartitoAstaAzCor(*m, id, 1, -1, a, b, pp);
    EXPECT_EQ(a, (TCarDist{0, 500, 200, 0, 0, -1000, 15}));
    EXPECT_EQ(b, (TCarDist{0, 500, 200, 0, 0, -1000, 15}));
    EXPECT_NEAR(pp, 375.0, 1e-3);
    getCaricoRipartitoAstaAzCor(*m, id, 2, -1, a, b, pp);
    EXPECT_EQ(a, (TCarDist{0, 0, 0, 100, 0, -300, 2}));
    EXPECT_EQ(pp, 0);
    getCaricoRipartitoAstaAzCor(*m, id, 0, -1, a, b, pp);
    EXPECT_TRUE(a.Nullo() && b.Nullo());

    // The HUD of the hovered member under member loads: the self weight
    // apart, with a minus sign.
    TStatoMod3D s;
    s.Apri(*m);
    s.ImpostaGiu(TB_CarichiRipAste, true);
    s.TipoAzioneAste = 1;
    s.CodiceSottoCursore = codificaIdRef(id, EM_Asta);
    const auto h = Panel3D1PaintHUD(*m, s);
    ASSERT_TRUE(h.Visibile);
    ASSERT_EQ(h.Righe.size(), 11u);
    EXPECT_EQ(h.Righe[0], "GLOB. Iniziali    Finali");
    EXPECT_EQ(h.Righe[1], "Qx         500       500");
    EXPECT_EQ(h.Righe[3], "Qz       -1000     -1000");
    EXPECT_EQ(h.Righe[8], "Qy         200       200");
    EXPECT_EQ(h.Righe[4], "Pp        -375      -375");
    EXPECT_EQ(h.Righe[10], "Qt          15        15");
    s.TipoAzioneAste = 2;
    EXPECT_EQ(Panel3D1PaintHUD(*m, s).Righe.size(), 10u); // no self weight, no "Pp"
}

TEST(AzioniMod3D, CaricoPiastraSoloElementiBidimensionali)
{
    auto m = Esempio();
    TCarDist c{};
    EXPECT_THROW(getCaricoRipartitoPiastraAzCor(*m, 1, EM_Asta, 1, c), vantor::EMovra);
    try {
        getCaricoRipartitoPiastraAzCor(*m, 1, EM_Nodo, 1, c);
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Parametri non validi");
    }
    getCaricoRipartitoPiastraAzCor(*m, 1, EM_SolaioMaglia, 1, c);
    EXPECT_TRUE(c.Nullo());
    getCaricoRipartitoPiastraAzCor(*m, 1, EM_SolaioMaglia, 0, c);
    EXPECT_TRUE(c.Nullo());
}

TEST(NodiMod3D, BaricentroMasterPianoAdL)
{
    TInputMovra m;
    m.ImpostaPiano(1, "Piano 1", 320);
    const float xy[4][2] = {{0, 0}, {600, 0}, {600, 300}, {0, 900}};
    const float massa[4] = {2, 1, 3, 4};
    TVetPiano_Num slave;
    for (int i = 0; i < 4; ++i) {
        TNodo n;
        n.X = xy[i][0]; n.Y = xy[i][1]; n.Z = 320; n.Massa = massa[i];
        slave.push_back({1, m.GestioneNodi.Inserisci(1, n, 0, true)});
    }
    setMaster(m, slave, -1, true);
    auto mm = calcolaNodiMaster(m);
    ASSERT_EQ(mm.size(), 2u);
    EXPECT_TRUE(mm[1].presente);
    EXPECT_NEAR(mm[1].x, 300.0, 1e-4);
    EXPECT_NEAR(mm[1].y, 300.0, 1e-4);
    EXPECT_NEAR(mm[1].z, 320.0, 1e-4);
    EXPECT_EQ(mm[1].piano, 1);
    // Freed slaves leave the master not present.
    setMaster(m, slave, 0, true);
    mm = calcolaNodiMaster(m);
    EXPECT_TRUE(mm.size() == 1u || !mm[1].presente);
    // Undo brings the master back: no stale centroid after undo.
    m.Annulla();
    mm = calcolaNodiMaster(m);
    ASSERT_EQ(mm.size(), 2u);
    EXPECT_TRUE(mm[1].presente);
}

TEST(NodiMod3D, PianiRealiDellEsempioIntelaiato)
{
    auto m = Esempio();
    const auto pr = generaPianiReali(*m);
    ASSERT_EQ(pr.size(), 3u);
    const double z[3] = {320.0, 640.0, 960.0};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(pr[i].x, 500.0, 1e-3);
        EXPECT_NEAR(pr[i].y, 450.0, 1e-3);
        EXPECT_NEAR(pr[i].z, z[i], 1e-3);
        EXPECT_EQ(pr[i].piano, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(PianoRealeNodo(*m, 0, 5), -1);
    EXPECT_EQ(PianoRealeNodo(*m, 2, 5), 1);
    // A new real floor of the corner nodes of storey 3, then merged back.
    setPianoReale(*m, {{3, 1}, {3, 3}}, -2, true);
    EXPECT_EQ(generaPianiReali(*m).size(), 4u);
    fondiPianiReali(*m, {2, 3}, true);
    const auto f = generaPianiReali(*m);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_NEAR(f.back().z, 960.0, 1e-3);
}

TEST(NodiMod3D, CopieDelNodoAllaStessaQuota)
{
    auto m = Esempio();
    // Fixed lines 1, 2, 3 on storeys 1..3 all at the height of storey 1:
    // one physical node each, shown and numbered from storey 1.
    for (int f = 1; f <= 3; ++f)
        for (int p = 2; p <= 3; ++p) {
            const auto n = m->GestioneNodi.getNodo(p, f);
            m->GestioneNodi.setCoordinate(p, f, n.X, n.Y, 320.0f + (p == 3 ? 0.04f : 0.0f));
        }
    const float x[3] = {0, 500, 1000};
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(pianoEstremoNodo(*m, f, 3, false), 1) << f;
        EXPECT_EQ(pianoEstremoNodo(*m, f, 1, true), 3) << f;
        int livello = -1;
        EXPECT_FALSE(primoPianoVisibileNodo(*m, 3, f, nullptr, livello));
        EXPECT_TRUE(primoPianoVisibileNodo(*m, 1, f, [](int p, int) { return p == 3; }, livello));
        EXPECT_EQ(livello, 3);
        const auto n = m->GestioneNodi.getNodo(pianoEstremoNodo(*m, f, 3, false), f);
        EXPECT_EQ(n.X, x[f - 1]);
        EXPECT_EQ(n.Y, 0);
        EXPECT_EQ(n.Z, 320);
    }
    // 0.2 cm apart is another height.
    m->GestioneNodi.setCoordinate(3, 1, 0, 0, 320.2f);
    EXPECT_FALSE(stessaQuotaNodo(*m, 1, 3, 1));
    EXPECT_EQ(pianoEstremoNodo(*m, 1, 1, true), 2);
    // A member of storey 2 ending on line 2 reads the end's lowest copy.
    int a = 0, b = 0;
    idGlobNodiEstremi(*m, EM_Asta, m->GestioneAste.getIdGlobale(0, 1), a, b);
    EXPECT_EQ(a, m->GestioneNodi.getIdGlobale(0, 1));
    EXPECT_EQ(b, m->GestioneNodi.getIdGlobale(0, 2));
    idGlobNodiEstremi(*m, EM_Nodo, 1, a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
}

TEST(NodiMod3D, IntervalloPianiComune)
{
    struct Caso { int lo1, hi1, lo2, hi2, a, b; };
    const Caso casi[] = {{0, 1, 3, 5, 1, 3}, {0, 4, 2, 5, 2, 2}, {3, 5, 0, 1, 3, 1}, {2, 5, 0, 3, 2, 2}, {1, 2, 0, 4, 1, 1}};
    for (const auto& c : casi) {
        int a = -1, b = -1;
        IntervalloPianiComune(c.lo1, c.hi1, c.lo2, c.hi2, a, b);
        EXPECT_EQ(a, c.a) << c.lo1 << c.hi1 << c.lo2 << c.hi2;
        EXPECT_EQ(b, c.b) << c.lo1 << c.hi1 << c.lo2 << c.hi2;
    }
}

TEST(DisegnoMod3D, PassoDiSelezioneSulPilastro)
{
    auto m = Esempio();
    TStatoMod3D s;
    s.Apri(*m);
    s.Cerca = {EM_Asta};
    const int num = m->GestioneAste.getPosAsta(5, 1);
    ASSERT_EQ(num, 5);
    const int id = m->GestioneAste.getIdGlobale(1, num);
    EXPECT_EQ(codificaIdRef(id, EM_Asta), 200017);
    const auto sc = Panel3D1Paint(*m, s, true);
    // Only the accepted kind is in the pick pass.
    for (const auto& o : sc.Oggetti) {
        int32_t n = 0;
        TTipoElemMod3d t = EM_None;
        decodificaIdRef(o.Codice, n, t);
        EXPECT_EQ(t, EM_Asta);
    }
    corlin::TCameraPlot cam;
    const int w = 400, h = 300;
    const auto buf = BufferSelezione(sc, cam, w, h);
    const auto p = cam.Proietta({500, 450, 160}, sc.Minimo, sc.Massimo, w, h);
    const int x = static_cast<int>(p[0]), y = static_cast<int>(p[1]);
    EXPECT_EQ(buf[static_cast<std::size_t>(y * w + x)], 200017);
    // Near a node the member is not there (shortened by a tenth each end).
    const auto q = cam.Proietta({500, 450, 1}, sc.Minimo, sc.Massimo, w, h);
    EXPECT_NE(buf[static_cast<std::size_t>(static_cast<int>(q[1]) * w + static_cast<int>(q[0]))], 200017);
    // With nodes accepted as well, the node wins over the members at its place.
    s.Cerca = {EM_Asta, EM_Nodo};
    const auto sc2 = Panel3D1Paint(*m, s, true);
    const auto buf2 = BufferSelezione(sc2, cam, w, h);
    const auto r = cam.Proietta({500, 450, 320}, sc2.Minimo, sc2.Massimo, w, h);
    const int32_t c = buf2[static_cast<std::size_t>(static_cast<int>(r[1]) * w + static_cast<int>(r[0]))];
    EXPECT_EQ(c, codificaIdRef(m->GestioneNodi.getIdGlobale(1, 5), EM_Nodo));
}

TEST(DisegnoMod3D, LetturaSottoIlCursoreEIngombro)
{
    auto m = Esempio();
    TStatoMod3D s;
    s.Apri(*m);
    s.Cerca = {EM_Nodo, EM_Asta, EM_SolaioMaglia};
    struct Caso { TTipoElemMod3d t; int id; std::string testo; };
    const int nodo = m->GestioneNodi.getIdGlobale(1, 5);
    const Caso casi[] = {
        {EM_Nodo, nodo, "Nodo " + std::to_string(nodo) + " (X:500.0, Y:450.0, Z:320.0)"},
        {EM_Asta, 17, "Asta 5-" + std::to_string(nodo)},
        {EM_SolaioMaglia, 1, "Maglia di solaio 1 del piano 1"},
    };
    for (const auto& c : casi) {
        s.CodiceSottoCursore = codificaIdRef(c.id, c.t);
        EXPECT_TRUE(elementoSottoCursore(*m, s, c.t, c.id));
        EXPECT_EQ(s.Info, c.testo);
    }
    // A kind the command does not accept is never under the cursor.
    s.CodiceSottoCursore = codificaIdRef(1, EM_Muro);
    EXPECT_FALSE(elementoSottoCursore(*m, s, EM_Muro, 1));
    corlin::TPunto3 mn, mx;
    Panel3D1Ingombro(*m, s, mn, mx);
    // The beams' 50 cm section lowers the box below the foundation level,
    // and widens it by half of it around the outer lines.
    EXPECT_NEAR(mn[2], -50, 1e-3);
    EXPECT_NEAR(mx[2], 960, 1e-3);
    EXPECT_NEAR(mn[0], -25, 1e-3);
    EXPECT_NEAR(mx[0], 1025, 1e-3);
}

TEST(SchemaPiantaMod3D, IngombroEIdentificazione)
{
    TInputMovra vuoto;
    double x0, y0, x1, y1;
    ingombroFili(vuoto, x0, y0, x1, y1);
    EXPECT_EQ(x0, -150);
    EXPECT_EQ(x1, 1150);
    auto m = Esempio();
    ingombroFili(*m, x0, y0, x1, y1);
    EXPECT_EQ(x0, -150);
    EXPECT_EQ(y1, 1050);
    // Near fixed line 5 (500, 450) both the line and a frame through it.
    const int f = IdentificaFilo(*m, 510, 440);
    const int t = IdentificaTelaio(*m, 510, 440);
    EXPECT_EQ(f, 5);
    EXPECT_GT(t, 0);
    EXPECT_EQ(TestoStatoSchemaPianta(f, t), "FF N.5  Tel N." + std::to_string(t));
    EXPECT_EQ(IdentificaTelaio(*m, 250, 225), 0);
}

TEST(DisegnoMod3D, SimboliSoloColTipoENelPassoVisibile)
{
    auto m = Esempio();
    vantor::TArrayChk<float, 1, 6> k{};
    k[3] = 5000;
    m->GestioneNodi.setMolle(1, 5, k);
    m->GestioneAste.setVincoliInterniAsta(1, 10, 16, 1);
    TStatoMod3D s;
    s.Apri(*m);
    auto simboli = [&](bool passo) {
        int n = 0;
        for (const auto& o : Panel3D1Paint(*m, s, passo).Oggetti)
            n += o.Codice == 0;
        return n;
    };
    EXPECT_EQ(simboli(false), 0);
    // The nine fixed base nodes get their restraint, the sprung node its
    // spring, the released beam end its hinge; none of them in the pick pass
    // nor while the view moves.
    for (auto b : {TB_VincEst, TB_Molle, TB_VincInt}) {
        s.azzeraInterfaccia();
        s.ImpostaGiu(b, true);
        EXPECT_GT(simboli(false), 0) << NomeBottone(b);
        s.Cerca = {EM_Nodo, EM_Asta};
        EXPECT_EQ(simboli(true), 0) << NomeBottone(b);
        s.FlagDisInMovimento = true;
        EXPECT_EQ(simboli(false), 0) << NomeBottone(b);
        s.FlagDisInMovimento = false;
    }
    // Hidden walls and slabs are neither drawn nor picked.
    s.ImpostaGiu(TB_NascondiSolaiPlatee, true);
    EXPECT_FALSE(tipoDisegnabile(s, EM_SolaioMaglia, false));
    EXPECT_FALSE(tipoDisegnabile(s, EM_BalconeSx, false));
    EXPECT_TRUE(tipoDisegnabile(s, EM_Muro, false));
    s.ImpostaGiu(TB_NascondiMuri, true);
    EXPECT_FALSE(tipoDisegnabile(s, EM_Tamponamento, false));
    // The pick pass holds only the accepted kinds, none during a node operation.
    s.Cerca = {EM_Nodo};
    EXPECT_TRUE(tipoDisegnabile(s, EM_Nodo, true));
    EXPECT_FALSE(tipoDisegnabile(s, EM_Asta, true));
    s.inputNodiFase2 = 1;
    EXPECT_FALSE(tipoDisegnabile(s, EM_Nodo, true));
}

TEST(StatoMod3D, EscDuranteLoSpezzamentoCancellaIlNodo)
{
    auto m = Esempio();
    TStatoMod3D s;
    s.Apri(*m);
    const int prima = m->GestioneNodi.numElementi(1);
    // A node just made by splitting a member (kind 1), phase 1.
    TNodo n;
    n.Tipo = 1;
    n.X = 250; n.Z = 320;
    const int num = m->GestioneNodi.Inserisci(1, n, GetEventoModifica_Info(CodiceElemento::Nodi, CodiceOperazione::CreatoUno), false);
    s.inputNodiFase2 = 1;
    s.aggiungiSelezione(EM_Nodo, m->GestioneNodi.getIdGlobale(1, num));
    s.terminaOpTemp(true);
    EXPECT_EQ(m->GestioneNodi.numElementi(1), prima);
    EXPECT_EQ(s.inputNodiFase2, 0);
    EXPECT_EQ(s.NumSel(), 0);
    // A move (phase 2) cancelled puts the node back.
    s.PNodoOld = {500, 450, 320};
    m->GestioneNodi.setCoordinate(1, 5, 510, 450, 320);
    s.inputNodiFase2 = 2;
    s.aggiungiSelezione(EM_Nodo, m->GestioneNodi.getIdGlobale(1, 5));
    auto x = m->GestioneNodi.getNodo(1, 5);
    x.Tipo = 1;
    m->GestioneNodi.Sostituisci(1, 5, x, 0, true);
    s.terminaOpTemp(true);
    EXPECT_EQ(m->GestioneNodi.getNodo(1, 5).X, 500);
}

TEST(StatoMod3D, AssegnaMasterDallaSelezione)
{
    auto vecchi = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    auto* d = static_cast<vantor::TDialoghiScriptati*>(&vantor::dialoghi());
    auto m = Esempio();
    TStatoMod3D s;
    s.Apri(*m);
    s.ImpostaGiu(TB_Master, true);
    s.TBBarraVertClick(TB_Master);
    ASSERT_TRUE(s.Giu(TB_Introduci));
    for (int f : {1, 3, 7, 9})
        s.aggiungiSelezione(EM_Nodo, m->GestioneNodi.getIdGlobale(1, f));
    s.assegnaMaster();
    ASSERT_EQ(s.nodiMaster.size(), 2u);
    EXPECT_NEAR(s.nodiMaster[1].x, 500, 1e-3);
    EXPECT_NEAR(s.nodiMaster[1].y, 450, 1e-3);
    EXPECT_NEAR(s.nodiMaster[1].z, 320, 1e-3);
    // "Modifica" with two masters in the selection: the message, no change.
    s.ImpostaGiu(TB_Modifica, true);
    s.ClickComando(TB_Modifica);
    s.numNodiMasterSelez = {0, 1, 2};
    s.aggiungiSelezione(EM_Nodo, m->GestioneNodi.getIdGlobale(1, 5));
    s.assegnaMaster();
    EXPECT_TRUE(d->HaMostrato("E' necessario selezionare uno ed un solo nodo master"));
    EXPECT_EQ(m->GestioneNodi.getNodo(1, 5).NumMaster, 0);
    vantor::InstallaDialoghi(std::move(vecchi));
}

TEST(NodiMod3D, NodoSullAstaEIlSuoAsse)
{
    auto m = Esempio();
    // Beam 1-2 of storey 1 (member 10: after the 9 columns) split at a node
    // 3 cm off its axis at mid-span.
    ASSERT_EQ(m->GestioneAste.getAsta1(1, 10).Filo1, 1);
    ASSERT_EQ(m->GestioneAste.getAsta1(1, 10).Filo2, 2);
    TNodo n;
    n.Tipo = 1;
    n.X = 250; n.Y = 3; n.Z = 320;
    const int k = m->GestioneNodi.Inserisci(1, n, 0, false);
    auto e = m->GestioneAste.Elem(1, 10);
    e.Asta.Filo2 = k;
    m->GestioneAste.Sostituisci(1, 10, e, 0, false);
    e.Asta.Filo1 = k;
    e.Asta.Filo2 = 2;
    m->GestioneAste.Inserisci(1, e, 0, true);
    TPianoNum a, b;
    getNodiVicini(*m, 1, k, a, b);
    EXPECT_EQ(a, (TPianoNum{1, 1}));
    EXPECT_EQ(b, (TPianoNum{1, 2}));
    int i1 = 0, i2 = 0;
    idGlobNodiVicini(*m, 1, k, i1, i2);
    EXPECT_EQ(i1, m->GestioneNodi.getIdGlobale(1, 2));
    EXPECT_EQ(i2, m->GestioneNodi.getIdGlobale(1, 1));
    // 3 cm from the axis: on it only with "Spezza asta solo su asse".
    bool asse = true;
    vantor::TPoint3DS va, vb;
    EXPECT_FALSE(vincoloNodoSuAsse(*m, 1, k, false, asse, va, vb));
    EXPECT_TRUE(vincoloNodoSuAsse(*m, 1, k, true, asse, va, vb));
    EXPECT_EQ(va, (vantor::TPoint3DS{0, 0, 320}));
    EXPECT_EQ(vb, (vantor::TPoint3DS{500, 0, 320}));
    m->GestioneNodi.setCoordinate(1, k, 250, 8, 320);
    EXPECT_FALSE(vincoloNodoSuAsse(*m, 1, k, true, asse, va, vb));
    EXPECT_TRUE(nodoInizialePiuVicino(*m, {1, 10}, {100, 0, 320}));
    EXPECT_FALSE(nodoInizialePiuVicino(*m, {1, 10}, {260, 0, 320}));
    // While the node waits for its place, the pick pass holds only the
    // vertical plane through its neighbours.
    TStatoMod3D s;
    s.Apri(*m);
    s.Cerca = {EM_Nodo, EM_Asta};
    s.inputNodiFase2 = 1;
    s.aggiungiSelezione(EM_Nodo, m->GestioneNodi.getIdGlobale(1, k));
    const auto sc = Panel3D1Paint(*m, s, true);
    ASSERT_EQ(sc.Oggetti.size(), 1u);
    EXPECT_EQ(sc.Oggetti[0].Codice, codificaIdRef(1, EM_PianoNodoAsta));
}

TEST(DisegnoMod3D, CaricoDaAreaTraAsteConsecutive)
{
    auto m = Esempio();
    TStatoMod3D s;
    s.Apri(*m);
    s.ImpostaGiu(TB_CarichiRipAste, true);
    s.ImpostaGiu(TB_CaricoDaArea, true);
    auto facce = [&] {
        int n = 0;
        for (const auto& o : Panel3D1Paint(*m, s, false).Oggetti)
            n += o.Codice == 0 && o.Forma == corlin::TFormaOggettoPanel3D::Faccia;
        return n;
    };
    // Three beams clicked: first with second, second with third.
    for (int num : {10, 12, 14})
        s.Panel3D1ConfermaPunto(codificaIdRef(m->GestioneAste.getIdGlobale(1, num), EM_Asta));
    EXPECT_EQ(facce(), 2);
    s.VettIdRef_CaricoDaArea.pop_back();
    EXPECT_EQ(facce(), 1);
}

// The member-load diagram draws every component the load frame enters, the
// local ones along the member's axes as the solver takes them (a column's
// local y is global +X, its z global -Y: the solved cantilever of
// CarichiAsteComponenti.MensolaConCaricoLocaleRisolta): beam 10 of storey
// 1 runs along +X, y = Z x x = +Y, z = +Z; turned by 90 degrees y is +Z
// and z is -Y.
TEST(DisegnoMod3D, CaricoRipartitoAstaInOgniComponente)
{
    using V = std::array<double, 3>;
    struct Caso {
        const char* nome;
        bool pilastro;
        float rotazione;
        float TCarDist::*componente;
        float valore;
        V direzione; // of the arrows
    };
    const Caso casi[] = {
        {"Qx globale", false, 0, &TCarDist::QxGlob, -100, {-1, 0, 0}},
        {"Qy globale", false, 0, &TCarDist::QyGlob, 100, {0, 1, 0}},
        {"Qz globale", false, 0, &TCarDist::QzGlob, -100, {0, 0, -1}},
        {"Qx locale", false, 0, &TCarDist::QxLoc, 100, {1, 0, 0}},
        {"Qy locale", false, 0, &TCarDist::QyLoc, 100, {0, 1, 0}},
        {"Qz locale", false, 0, &TCarDist::QzLoc, -100, {0, 0, -1}},
        {"Qy locale, ruotata", false, 90, &TCarDist::QyLoc, 100, {0, 0, 1}},
        {"Qz locale, ruotata", false, 90, &TCarDist::QzLoc, 100, {0, -1, 0}},
        {"Qy locale, pilastro", true, 0, &TCarDist::QyLoc, 100, {1, 0, 0}},
        {"Qz locale, pilastro", true, 0, &TCarDist::QzLoc, 100, {0, -1, 0}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto m = Esempio();
        int num = 10;
        if (c.pilastro)
            for (int n = 1; n <= m->GestioneAste.numElementi(1); ++n)
                if (const auto& a = m->GestioneAste.getAsta1(1, n); !AstaOrizzontale(a.TipoAsta) && a.Filo1 == 1)
                    num = n;
        ASSERT_NE(AstaOrizzontale(m->GestioneAste.getAsta1(1, num).TipoAsta), c.pilastro);
        m->GestioneAste.setRotazione(1, num, c.rotazione);
        TCarDist q{};
        q.*c.componente = c.valore;
        m->GestioneAste.setCaricoRipAsta(1, num, 2, 0, q, q);
        TStatoMod3D s;
        s.Apri(*m);
        s.ImpostaGiu(TB_CarichiRipAste, true);
        s.TipoAzioneAste = 2;
        vantor::TPoint3DS pa, pb;
        EstremiAsta(*m, 1, num, pa, pb);
        // The arrows' shafts: their tips on the member, their way the load's.
        int frecce = 0, altre = 0;
        for (const auto& o : Panel3D1Paint(*m, s, false).Oggetti) {
            if (o.Forma != corlin::TFormaOggettoPanel3D::Linea || o.Colore != 0xFF0000C0)
                continue;
            const V d{o.P[1][0] - o.P[0][0], o.P[1][1] - o.P[0][1], o.P[1][2] - o.P[0][2]};
            const double l = std::hypot(d[0], d[1], d[2]);
            const bool lungo = std::abs(d[0] / l - c.direzione[0]) < 1e-6 && std::abs(d[1] / l - c.direzione[1]) < 1e-6 &&
                               std::abs(d[2] / l - c.direzione[2]) < 1e-6;
            const bool sullAsta = std::abs(o.P[1][1] - pa.Y) < 1e-3 &&
                                  (c.pilastro ? std::abs(o.P[1][0] - pa.X) < 1e-3 : std::abs(o.P[1][2] - pa.Z) < 1e-3);
            if (sullAsta)
                (lungo ? frecce : altre) += 1;
        }
        EXPECT_EQ(frecce, 3); // at the two ends and the middle
        EXPECT_EQ(altre, 6);  // their barbs
    }
}

TEST(DisegnoMod3D, BalconeSulSuoContorno)
{
    // A balcony 100 cm deep at its first fixed line and 150 at its second
    // is drawn on that outline (not as a 150 cm strip), on the "Dx" side
    // to the left of the way from the first line to the second; a side
    // with 80 cm at the second line only ends in a point at the first. It
    // is a slab to the panel (see-through).
    auto m = Esempio();
    TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 3;
    c.LatoDx.Sporto1 = 100;
    c.LatoDx.Sporto2 = 150;
    c.LatoSx.Sporto2 = 80;
    const int num = m->InserisciCarico(c, 1);
    ASSERT_GE(num, 1);
    const int id = m->Carichi.getIdGlobale(1, num);
    TStatoMod3D s;
    s.Apri(*m);
    const auto a = m->FiliFissi.getFilo(1), b = m->FiliFissi.getFilo(2);
    const double l = std::hypot(b.X - a.X, b.Y - a.Y);
    ASSERT_GT(l, 0);
    const double nx = -(b.Y - a.Y) / l, ny = (b.X - a.X) / l; // to the left of a -> b
    const double z = m->DatiGenModello.getQuotaPiano(1);
    struct Caso {
        TTipoElemMod3d tipo;
        double verso, s1, s2;
    };
    for (const Caso& k : {Caso{EM_BalconeDx, 1, 100, 150}, Caso{EM_BalconeSx, -1, 0, 80}}) {
        SCOPED_TRACE(static_cast<int>(k.tipo));
        const double atteso[4][2] = {{a.X, a.Y},
                                     {b.X, b.Y},
                                     {b.X + k.verso * nx * k.s2, b.Y + k.verso * ny * k.s2},
                                     {a.X + k.verso * nx * k.s1, a.Y + k.verso * ny * k.s1}};
        int trovati = 0;
        for (const auto& o : Panel3D1Paint(*m, s, false).Oggetti) {
            if (o.Codice != codificaIdRef(id, k.tipo))
                continue;
            ++trovati;
            // A slab to the panel: see-through over the members under it.
            EXPECT_EQ(o.Tipo, corlin::TElemTipo::Solaio);
            EXPECT_TRUE(o.Trasparente);
            ASSERT_EQ(o.P.size(), 4u);
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(o.P[static_cast<std::size_t>(i)][0], atteso[i][0], 1e-3) << i;
                EXPECT_NEAR(o.P[static_cast<std::size_t>(i)][1], atteso[i][1], 1e-3) << i;
                EXPECT_NEAR(o.P[static_cast<std::size_t>(i)][2], z, 1e-3) << i;
            }
        }
        EXPECT_EQ(trovati, 1);
    }
}

// Walls and the raft of the walls example: one face each in the wire view;
// in the solid view a wall's two faces lie its thickness apart (20 cm core
// walls, 25 cm perimeter wall), with its four sides, and the 50 cm raft
// stands centred on the plane of its nodes.
TEST(DisegnoMod3D, PareteEPlateaConLoSpessoreNellaVistaSolida)
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioPareti(*m);
    TStatoMod3D s;
    s.Apri(*m);
    auto facce = [&](const corlin::TScenaPanel3D& sc, TTipoElemMod3d tipo, int32_t id) {
        std::vector<const corlin::TOggettoPanel3D*> r;
        for (const auto& o : sc.Oggetti)
            if (o.Codice == codificaIdRef(id, tipo))
                r.push_back(&o);
        return r;
    };
    const int muro20 = m->Muri.getIdGlobale(1, 1);
    const int muro25 = m->Muri.getIdGlobale(1, 5);
    ASSERT_EQ(m->Muri.Elem(1, 1).Spessore, 20.0f);
    ASSERT_EQ(m->Muri.Elem(1, 5).Spessore, 25.0f);
    const int platea = m->SolaiPlatee.getIdGlobale(0, 1);
    const auto filo = Panel3D1Paint(*m, s, false);
    EXPECT_EQ(facce(filo, EM_Muro, muro20).size(), 1u);
    EXPECT_EQ(facce(filo, EM_Platea, platea).size(), 1u);
    const double zNodi = facce(filo, EM_Platea, platea)[0]->P[0][2];

    s.ImpostaGiu(TB_Visione_Solida, true);
    const auto solida = Panel3D1Paint(*m, s, false);
    for (const auto& [id, t] : {std::pair{muro20, 20.0}, std::pair{muro25, 25.0}}) {
        const auto f = facce(solida, EM_Muro, id);
        ASSERT_EQ(f.size(), 6u);
        EXPECT_EQ(f[0]->Tipo, corlin::TElemTipo::Parete);
        // The distance of the second face's corner from the first face's
        // plane, along its normal.
        const auto& a = f[0]->P;
        const std::array<double, 3> u{a[1][0] - a[0][0], a[1][1] - a[0][1], a[1][2] - a[0][2]};
        const std::array<double, 3> v{a[2][0] - a[0][0], a[2][1] - a[0][1], a[2][2] - a[0][2]};
        const std::array<double, 3> n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double ln = std::hypot(n[0], n[1], n[2]);
        const auto& b = f[1]->P[0];
        EXPECT_NEAR(std::abs((b[0] - a[0][0]) * n[0] + (b[1] - a[0][1]) * n[1] + (b[2] - a[0][2]) * n[2]) / ln, t, 1e-3);
    }
    const auto r = facce(solida, EM_Platea, platea);
    ASSERT_GE(r.size(), 6u);
    double zMin = 1e300, zMax = -1e300;
    for (const auto* o : r)
        for (const auto& p : o->P) {
            zMin = std::min(zMin, p[2]);
            zMax = std::max(zMax, p[2]);
        }
    EXPECT_NEAR(zMin, zNodi - 25, 1e-3);
    EXPECT_NEAR(zMax, zNodi + 25, 1e-3);
}
