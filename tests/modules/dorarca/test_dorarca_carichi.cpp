// The DORAR.CA floor tables: the storeys' classes, each panel's loads from
// its floor type, the element that carries it and the user conditions, the
// distinct variable actions and the load zones, the analysis tables
// (riferimenti/carichi_solai_dorarca.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/dorarca/UAnalisiDorarCA.h"
#include "modules/dorarca/UCarichiSolaiDorarCA.h"
#include "modules/dorarca/UEsportaDorarCA.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UImpalcatiDorarCA.h"
#include "modules/dorarca/UMaterialiDorarCA.h"
#include "modules/dorarca/UPianiRealiDorarCA.h"
#include "modules/dorarca/UPilastriDorarCA.h"
#include "modules/dorarca/UPoligoniPianoDorarCA.h"
#include "modules/dorarca/UTabelleCombinazioniDorarCA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/nubrel/Combinazioni.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "report/results/URelazione_Calcolo.h"
#include "support/cartella_prova.h"

using namespace dorarca;

namespace {

// The number of the beam from line a to line b of storey 1.
int Trave(const nubrel::TInputMovra& m, int a, int b)
{
    for (int k = 1; k <= m.GestioneAste.numElementi(1); ++k)
        if (m.GestioneAste.getAsta1(1, k).Filo1 == a && m.GestioneAste.getAsta1(1, k).Filo2 == b)
            return k;
    return 0;
}

// Fixed lines 1 (0,0), 2 (600,0), 3 (600,400), 4 (0,400), 5 (900,0),
// 6 (900,400); columns on 1..4 up to storey 1 and its four beams; a raft
// under 1-2-3-4 at the base. Storey 1: slab A (1 2 3 4) of floor type 1,
// carried on line 1-2 by an element whose slab side has floor type 2; plate
// B (2 5 6 3) of 20 cm of concrete 1. Conditions: 1 permanent, 2 snow,
// 3 variable.
void CreaModelloCarichi(nubrel::TInputMovra& m)
{
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.Cls(1).PesoSpecifico = 2400;
    });
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoSolaio t1;
        t1.Solaio.Nome = "Tipo 1";
        t1.Solaio.Spessore = 24;
        t1.Solaio.PesoProprio = 320;
        t1.G2 = 150, t1.Q = 300, t1.DestUso = 2;
        nubrel::TTipoSolaio t2 = t1;
        t2.Solaio.Nome = "Tipo 2";
        t2.Solaio.PesoProprio = 250;
        t2.G2 = 180, t2.Q = 200, t2.DestUso = 1;
        d.TipiSolaio = {t1, t2};
        d.Azioni.NumAzioniUtente = 3;
        d.Azioni.Nomi[1] = "Perm";
        d.Azioni.Tipi[1] = 1;
        d.Azioni.Nomi[2] = "Neve";
        d.Azioni.Tipi[2] = 5;
        d.Azioni.Nomi[3] = "Var";
        d.Azioni.Tipi[3] = 2;
    });
    m.ImpostaPiano(1, "Piano 1", 300);
    for (auto [x, y] : {std::pair{0, 0}, {600, 0}, {600, 400}, {0, 400}, {900, 0}, {900, 400}})
        m.AggiungiFiloFisso(static_cast<float>(x), static_cast<float>(y));
    vantor2::TSezione pil;
    pil.Forma = 'R';
    pil.Nome = "Pilastro 40x40";
    pil.NumMateriale = 1;
    pil.NumMateriale2 = 1;
    pil.D[1] = 40;
    pil.D[2] = 40;
    const int tPil = m.AggiungiTipologia(pil);
    for (int f = 1; f <= 4; ++f)
        m.InserisciPilastro(f, 1, tPil);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 1}})
        m.InserisciTrave(a, b, 1, tPil);

    const int raft = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
    nubrel::TSol r = m.SolaiPlatee.getMaglia(raft, 0);
    r.PlateaFondazione = 1;
    r.Spessore = 50;
    r.Q = 999;
    m.SolaiPlatee.Sostituisci(0, raft, r, 0, true);

    const int a = m.InserisciSolaio(m.SolaiMaglie, {1, 2, 3, 4}, 1, 1);
    nubrel::TSol s = m.SolaiMaglie.getMaglia(a, 1);
    s.CarUtente[1].QzGlob = -50;  // permanent
    s.CarUtente[2].QzGlob = 30;   // snow, upward: its size counts
    s.CarUtente[3].QzGlob = -100; // variable
    m.SolaiMaglie.Sostituisci(1, a, s, 0, true);

    const int b = m.InserisciSolaio(m.SolaiPlatee, {2, 5, 6, 3}, 1, 0);
    nubrel::TSol p = m.SolaiPlatee.getMaglia(b, 1);
    p.Spessore = 20;
    p.TipoMateriale = 0;
    p.NumMateriale = 1;
    p.G1 = 60, p.G2 = 100, p.Q = 400, p.DestUso = 3;
    m.SolaiPlatee.Sostituisci(1, b, p, 0, true);

    // Beam 2-3: permanent 300 to 500 daN/m, user
    // permanent 100 along, non-structural 800; beam 3-4 the variable
    // condition only (no line load of the table).
    nubrel::TCarDist q1, q2, u, g2, v;
    q1.QzGlob = -300, q2.QzGlob = -500, u.QzGlob = -100, g2.QzGlob = -800, v.QzGlob = -250;
    m.GestioneAste.setCaricoRipAsta(1, Trave(m, 2, 3), 1, 0, q1, q2);
    m.GestioneAste.setCaricoRipAsta(1, Trave(m, 2, 3), 9, 1, u, u);
    m.GestioneAste.setCaricoRipAsta(1, Trave(m, 2, 3), 14, 0, g2, g2);
    m.GestioneAste.setCaricoRipAsta(1, Trave(m, 3, 4), 9, 3, v, v);

    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 5;
    c.TipoSolaio1 = 2; // the left of 1 -> 2: slab A
    c.LuceDx = 400;
    c.CarUtente[2].QzGlob = -120;
    m.InserisciCarico(c, 1);
}

} // namespace

TEST(DorarCACarichi, PianiDelModello)
{
    nubrel::TInputMovra m;
    CreaModelloCarichi(m);
    const auto p = ClassificaPianiReali(m);
    EXPECT_EQ(p.PianiRealiValidi, (std::vector<bool>{true, true}));
    EXPECT_EQ(p.PianiRealiFondaz, (std::vector<bool>{true, false})); // the raft
    EXPECT_EQ(p.PianiRealiEleVer, (std::vector<bool>{true, true}));   // the columns' feet and heads
    EXPECT_EQ(LivelliCombinazioni(m, p).size(), 1u);
    // Storey 1's members made foundation members: it is a foundation
    // storey, so it gets no combinations and no load zones.
    vantor2::TSezione s = m.EditorTipologie.Tipologia(1);
    s.Fondazione = true;
    m.ModificaTipologia(1, s);
    const auto f = ClassificaPianiReali(m);
    EXPECT_EQ(f.PianiRealiFondaz, (std::vector<bool>{true, true}));
    EXPECT_TRUE(LivelliCombinazioni(m, f).empty());
    std::vector<std::string> omessi;
    EXPECT_TRUE(ZoneCaricoDorarCA(m, f, RaccogliAzioniVariabili(m), omessi).empty());
    // The framed example: its base beams are no foundation, its four
    // levels carry columns.
    nubrel::TInputMovra e;
    nubrel::CreaEdificioEsempio(e);
    const auto q = ClassificaPianiReali(e);
    EXPECT_EQ(q.PianiRealiValidi, (std::vector<bool>(4, true)));
    EXPECT_EQ(q.PianiRealiFondaz, (std::vector<bool>(4, false)));
    EXPECT_EQ(q.PianiRealiEleVer, (std::vector<bool>(4, true)));
}

TEST(DorarCACarichi, CarichiDeiPannelli)
{
    nubrel::TInputMovra m;
    CreaModelloCarichi(m);
    int tipo = 0;
    EXPECT_EQ(CaricoMagliaDaCarico(m, 1, 1, tipo), 1);
    EXPECT_EQ(tipo, 2);
    struct TCaso {
        const char* nome;
        const nubrel::TSolai* pannelli;
        int num, piano;
        double G1, G2, Qk, Neve;
    };
    const TCaso casi[] = {
        // A: type 1's own weight + condition 1; G2 and Qk of type 2 (the
        // carrying side) + condition 3; snow |30| + |-120|.
        {"solaio A", &m.SolaiMaglie, 1, 1, 370, 180, 300, 150},
        // B: 0.20 m x 2400 daN/m³; its own G1 and G2 both non-structural.
        {"piastra B", &m.SolaiPlatee, 1, 1, 480, 160, 400, 0},
        {"platea", &m.SolaiPlatee, 1, 0, 1250, 0, 999, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const auto c = CarichiMaglia(m, *k.pannelli, k.num, k.piano);
        EXPECT_NEAR(c.G1, k.G1, 1e-3);
        EXPECT_NEAR(c.G2, k.G2, 1e-3);
        EXPECT_NEAR(c.Qk, k.Qk, 1e-3);
        EXPECT_NEAR(c.Neve, k.Neve, 1e-3);
        EXPECT_EQ(c.G2T, 0.0);
    }
    // The carrying side gone: A keeps its type's weight, nothing else.
    nubrel::TInputMovra senza;
    CreaModelloCarichi(senza);
    nubrel::TCarico c = senza.Carichi.getCarico(1, 1);
    c.LuceDx = 0;
    senza.Carichi.Sostituisci(1, 1, c, 0, true);
    const auto a = CarichiMaglia(senza, senza.SolaiMaglie, 1, 1);
    EXPECT_NEAR(a.G1, 370, 1e-3);
    EXPECT_NEAR(a.G2, 0, 1e-3);
    EXPECT_NEAR(a.Qk, 100, 1e-3);
    EXPECT_NEAR(a.Neve, 30, 1e-3);
}

TEST(DorarCACarichi, AzioniVariabiliECategorie)
{
    // Equal to two decimals: one action.
    std::vector<TF2AznQ> v;
    EXPECT_EQ(AggiungiAzioneVariabile(v, {1, 200, 0.7, 0.5, 0.3}), 0);
    EXPECT_EQ(AggiungiAzioneVariabile(v, {1, 200.001, 0.7, 0.5, 0.3}), 0);
    EXPECT_EQ(AggiungiAzioneVariabile(v, {1, 200.01, 0.7, 0.5, 0.3}), 1);
    EXPECT_EQ(AggiungiAzioneVariabile(v, {2, 200, 0.7, 0.5, 0.3}), 2);
    EXPECT_EQ(CercaAzioneVariabile(v, {1, 200, 0.7, 0.5, 0.31}), -1);
    EXPECT_EQ(v.size(), 3u);

    struct TSigla {
        int cat;
        double qk;
        const char* sigla;
    };
    const TSigla sigle[] = {{1, 200, "A"},  {2, 300, "B2"},  {2, 299.99, "B1"}, {2, 199, "ND"},  {3, 500, "C3"},
                            {3, 400, "C2"}, {3, 300, "C1"},  {3, 250, "ND"},    {4, 500, "D2"},  {4, 400, "D1"},
                            {4, 399, "ND"}, {5, 600, "E1"},  {5, 599, "E2"},    {6, 250, "F1"},  {6, 249, "F2"},
                            {7, 250, "G1"}, {7, 100, "G2"},  {8, 50, "H1"},     {8, 49.99, "H3"}, {0, 200, "ND"},
                            {9, 200, "ND"}, {2, 299.996, "B2"}};
    for (const auto& s : sigle)
        EXPECT_EQ(SiglaCategoriaCarico({s.cat, s.qk, 0, 0, 0}), s.sigla) << s.cat << " " << s.qk;

    // The fixture: A (B, 300) and B (C, 400); the raft never counts.
    nubrel::TInputMovra m;
    CreaModelloCarichi(m);
    const auto az = RaccogliAzioniVariabili(m);
    EXPECT_EQ(TabellaCategorieCarichi(az),
              (std::vector<std::string>{"ID;CAT$1;Qk;PSI0;PSI1;PSI2", "1;B2;3.00;0.70;0.50;0.30",
                                        "2;C2;4.00;0.70;0.70;0.60"}));
}

TEST(DorarCACarichi, ZoneDiCarico)
{
    // The part of a panel inside the zones: a 600 x 400 zone, a panel from
    // x 300 to 900 half in, one beside it out, one inside whole.
    const std::vector<vantor::TVetPointS> zona = {{{0, 0}, {600, 0}, {600, 400}, {0, 400}, {0, 0}}};
    EXPECT_NEAR(AreaNelleZone(zona, {{300, 0}, {900, 0}, {900, 400}, {300, 400}}), 120000, 1);
    EXPECT_NEAR(AreaNelleZone(zona, {{700, 0}, {900, 0}, {900, 400}, {700, 400}}), 0, 1);
    EXPECT_NEAR(AreaNelleZone(zona, {{100, 100}, {200, 100}, {200, 300}}), 10000, 1);

    nubrel::TInputMovra m;
    CreaModelloCarichi(m);
    const auto piani = ClassificaPianiReali(m);
    std::vector<std::string> senzaArea;
    const auto z = ZoneCaricoDorarCA(m, piani, RaccogliAzioniVariabili(m), senzaArea);
    EXPECT_TRUE(senzaArea.empty());
    EXPECT_EQ(TabellaCarichiSuperficiali(z),
              (std::vector<std::string>{"ZONA;ID_IMP;AI;G1K;G2SK;G2TK;QS;ID_QK", "1;1;24.00;3.70;1.80;0.00;1.50;1",
                                        "2;1;12.00;4.80;1.60;0.00;0.00;2"}));

    // The export's two files, and bad floor data stopped with the panel
    // named.
    const cartella_prova::TCartellaProva dir("dorarca-carichi");
    std::vector<std::string> log, omessi;
    ScriviTabelleCarichiSolai(m, piani, dir.Percorso(), log, omessi);
    EXPECT_EQ(log, (std::vector<std::string>{"F2_AZN_Q", "F2_CAR_SUP", "F2_CAR_LIN"}));
    EXPECT_EQ(LeggiFileDorarCA(dir.Percorso() / "F2_AZN_Q.txt").size(), 3u);
    ASSERT_EQ(omessi.size(), 1u);
    EXPECT_NE(omessi[0].find("G2TK"), std::string::npos);
    struct TGuasto {
        const char* nome;
        int tipoSolaio, destUso;
        const char* testo;
    };
    for (const TGuasto& g : {TGuasto{"tipo di solaio", 7, 2, "ha il tipo di solaio 7, che il modello non definisce"},
                             TGuasto{"categoria", 1, 12, "ha la categoria d'uso 12, fuori dall'elenco"}}) {
        SCOPED_TRACE(g.nome);
        nubrel::TInputMovra k;
        CreaModelloCarichi(k);
        nubrel::TSol s = k.SolaiMaglie.getMaglia(1, 1);
        s.TipoSolaio = static_cast<int16_t>(g.tipoSolaio);
        s.DestUso = static_cast<uint8_t>(g.destUso);
        k.SolaiMaglie.Sostituisci(1, 1, s, 0, true);
        // The export stops with the reason and leaves no archive.
        const cartella_prova::TCartellaProva d(std::string("dorarca-guasto-") + std::to_string(g.tipoSolaio));
        checkdata::ImpostaNomeFileTmp((d.Percorso() / "Archivio").string());
        TOpzioniEsportaDorarCA o;
        o.CartellaTemp = d.Percorso() / "temp";
        std::filesystem::create_directories(o.CartellaTemp);
        o.Destinazione = d.Percorso();
        o.NomeFileArchivio = "Prova.mvq";
        try {
            EsportaDorarCA(k, checkdata::TDatiDorarCA{}, report::TStatiLimite{}, o);
            ADD_FAILURE() << "dati del solaio accettati";
        } catch (const vantor::EMovra& e) {
            const std::string t = e.what();
            EXPECT_NE(t.find("Il solaio 1 del piano 1 (fili 1-2-3-4)"), std::string::npos) << t;
            EXPECT_NE(t.find(g.testo), std::string::npos) << t;
        }
        EXPECT_FALSE(std::filesystem::exists(d.Percorso() / "DorarCA_Prova_mvq.import"));
        EXPECT_FALSE(std::filesystem::exists(o.CartellaTemp / "DorarCA_Prova_mvq"));
    }
}

namespace {

// The fixture with a wall under beam 3-4 and, on line 3-4, a balcony out
// of the plan (its "Sx" side, towards +y) 150 cm deep: G1 400, G2 150,
// Q 400 daN/m².
void CreaModelloBalcone(nubrel::TInputMovra& m)
{
    CreaModelloCarichi(m);
    m.InserisciMuro(3, 4, 1, 20, 0, 1);
    nubrel::TCarico c;
    c.Filo1 = 3;
    c.Filo2 = 4;
    c.Tipo = 3;
    c.LatoSx.Sporto1 = c.LatoSx.Sporto2 = 150;
    c.LatoSx.G1 = 400, c.LatoSx.G2 = 150, c.LatoSx.Q = 400;
    m.InserisciCarico(c, 1);
}

} // namespace

TEST(DorarCACarichi, PiantaDelPianoEBalconi)
{
    nubrel::TInputMovra m;
    CreaModelloBalcone(m);
    // The plan of storey 1: beams, the wall, plate B's and slab A's sides;
    // the beam and the wall on 3-4 are two edges.
    const TGrafoPianta g = GrafoPiantaPiano(m, 1);
    EXPECT_EQ(g.Nodi.size(), 6u);
    const auto lati34 = std::count_if(g.Incidenze.begin(), g.Incidenze.end(), [&](const auto& e) {
        const int a = g.Nodi[static_cast<std::size_t>(e.first)], b = g.Nodi[static_cast<std::size_t>(e.second)];
        return (a == 3 && b == 4) || (a == 4 && b == 3);
    });
    EXPECT_EQ(lati34, 3); // beam, wall, slab A's side
    EXPECT_EQ(g.Incidenze.size(), 4u + 1u + 4u + 4u);
    // Points 0.8 cm apart are one, 1.2 cm apart two.
    {
        nubrel::TInputMovra k;
        for (auto [x, y] : {std::pair{0.f, 0.f}, {600.f, 0.f}, {0.8f, 0.f}, {601.2f, 0.f}})
            k.AggiungiFiloFisso(x, y);
        const auto p = PuntiGrafoPiano(k, 0, TGrafoPianta{{1, 2, 3, 4}, {{0, 1}, {2, 3}}});
        ASSERT_EQ(p.Punti.size(), 3u);
        EXPECT_EQ(p.Lati, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}}));
    }
    // The balcony: met by the beam and the wall of 3-4, taken once.
    const TVetCar car = RaccogliCarichiPiano(m, 1);
    ASSERT_EQ(car.size(), 1u);
    EXPECT_EQ(car[0].tipo, 3);
    EXPECT_EQ(car[0].nc, 2);
    const std::array<vantor::TPointS, 4> quad{{{600, 400}, {0, 400}, {0, 550}, {600, 550}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(car[0].vert[i].X, quad[i].X, 1e-3) << i;
        EXPECT_NEAR(car[0].vert[i].Y, quad[i].Y, 1e-3) << i;
    }
    // The outline takes it in (900 x 400 + 600 x 150); one apart is left.
    EXPECT_NEAR(AreaZone(ZonePiano(m, 1, false)), 360000, 1);
    EXPECT_NEAR(AreaZone(ZonePiano(m, 1, true)), 450000, 1);
    TDatiCar lontano;
    lontano.vert = {{{2000, 0}, {2100, 0}, {2100, 100}, {2000, 100}}};
    const auto punti = PuntiGrafoPiano(m, 1, GrafoPiantaPiano(m, 1));
    EXPECT_NEAR(AreaZone(PoligoniEsterniPiano(punti, {lontano})), 360000, 1);
    // Net areas: a hole, a hole over all, no hole.
    const vantor::TVetPointS r{{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    EXPECT_NEAR(AreaNettaPoligoni({r}, {{100, 100}, {200, 100}, {200, 200}, {100, 200}}), 230000, 0.01);
    EXPECT_NEAR(AreaNettaPoligoni({r}, {{-10, -10}, {610, -10}, {610, 410}, {-10, 410}}), 0, 0.01);
    EXPECT_NEAR(AreaNettaPoligoni({r, {{700, 0}, {800, 0}, {800, 100}}}, {}), 245000, 0.01);

    // The load table with the load areas: the balcony's own row after the
    // panels, its action category C with 0.7, 0.7, 0.6, the same as plate
    // B's; without them (the export) the panels alone, A's area the same.
    const auto piani = ClassificaPianiReali(m);
    std::vector<std::string> omessi;
    const auto azioni = RaccogliAzioniVariabili(m, true);
    EXPECT_EQ(TabellaCategorieCarichi(azioni),
              (std::vector<std::string>{"ID;CAT$1;Qk;PSI0;PSI1;PSI2", "1;B2;3.00;0.70;0.50;0.30",
                                        "2;C2;4.00;0.70;0.70;0.60"}));
    EXPECT_EQ(TabellaCarichiSuperficiali(ZoneCaricoDorarCA(m, piani, azioni, omessi, true)),
              (std::vector<std::string>{"ZONA;ID_IMP;AI;G1K;G2SK;G2TK;QS;ID_QK", "1;1;24.00;3.70;1.80;0.00;1.50;1",
                                        "2;1;12.00;4.80;1.60;0.00;0.00;2", "3;1;9.00;4.00;1.50;0.00;0.00;2"}));
    EXPECT_EQ(TabellaCarichiSuperficiali(ZoneCaricoDorarCA(m, piani, RaccogliAzioniVariabili(m), omessi)),
              (std::vector<std::string>{"ZONA;ID_IMP;AI;G1K;G2SK;G2TK;QS;ID_QK", "1;1;24.00;3.70;1.80;0.00;1.50;1",
                                        "2;1;12.00;4.80;1.60;0.00;0.00;2"}));
    EXPECT_TRUE(omessi.empty());
}

TEST(DorarCACarichi, CombinazioniENeveDegliImpalcati)
{
    nubrel::TInputMovra m;
    CreaModelloCarichi(m);
    const auto piani = ClassificaPianiReali(m);
    const auto c = PreparaCombinazioniPiani(m, piani);
    ASSERT_EQ(c.VetComb.size(), 2u);
    EXPECT_EQ(c.VetComb[0], nullptr); // the raft's storey
    ASSERT_NE(c.VetComb[1], nullptr);
    EXPECT_EQ(c.CarNevPres, (std::vector<bool>{false, true}));
    const auto l = LivelliCombinazioni(c);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Livello, 1);
    EXPECT_TRUE(l[0].Neve);
    // Snow only on the slab, upward (its size counts); then none at all.
    nubrel::TCarico k = m.Carichi.getCarico(1, 1);
    k.CarUtente[2] = {};
    m.Carichi.Sostituisci(1, 1, k, 0, true);
    EXPECT_NEAR(CaricoMagliaNeve(m, m.SolaiMaglie, 1, 1), 30, 1e-4);
    EXPECT_TRUE(PreparaCombinazioniPiani(m, piani).Neve());
    nubrel::TSol s = m.SolaiMaglie.getMaglia(1, 1);
    s.CarUtente[2] = {};
    m.SolaiMaglie.Sostituisci(1, 1, s, 0, true);
    EXPECT_FALSE(PreparaCombinazioniPiani(m, piani).Neve());
    // The infill weight on a beam: none without an infill.
    EXPECT_EQ(PesoMuroSuTrave(m, 1, 2, 1), 0.0);
}

TEST(DorarCACarichi, CarichiLineari)
{
    nubrel::TInputMovra m;
    CreaModelloCarichi(m);
    ASSERT_GT(Trave(m, 2, 3), 0);
    std::vector<std::string> omessi;
    const auto piani = ClassificaPianiReali(m);
    EXPECT_EQ(TabellaCarichiLineari(CarichiLineariDorarCA(m, piani, omessi)),
              (std::vector<std::string>{"ID;IMP;LI;G1K;G2K", "1;1;4.00;5.00;8.00"}));
    EXPECT_TRUE(omessi.empty());
    // A load along the member's own axes is named, not taken.
    nubrel::TCarDist l;
    l.QzLoc = -200;
    const int k = Trave(m, 4, 1);
    m.GestioneAste.setCaricoRipAsta(1, k, 1, 0, l, l);
    EXPECT_EQ(CarichiLineariDorarCA(m, piani, omessi).size(), 1u);
    ASSERT_EQ(omessi.size(), 1u);
    EXPECT_EQ(omessi[0], "F2_CAR_LIN: l'asta " + std::to_string(k) + " del piano 1 ha carichi negli assi locali, "
                         "non esportati");
}

TEST(DorarCACarichi, TabelleDiAnalisiEMurature)
{
    corlin::TSefDatiModi modi;
    modi.Modi.resize(3);
    modi.Modi[1].Periodo = 0.4567;
    modi.Modi[1].MassaPerc = {78.126, 0.004, 0, 0, 0, 0};
    modi.Modi[2].Periodo = 0.41;
    modi.Modi[2].MassaPerc = {0.5, 80.256, 0.0, 0, 0, 0};
    EXPECT_EQ(TabellaModi(modi, 2), (std::vector<std::string>{"MODO;MX;MY;MZ;T", "1;78.13;0.00;0.00;0.46",
                                                              "2;0.50;80.26;0.00;0.41"}));
    // Asked for more modes than it holds: those it has.
    EXPECT_EQ(TabellaModi(modi, 5).size(), 3u);
    // The pushover tables without pushover results and the masonry tables:
    // headers only, no file.
    const cartella_prova::TCartellaProva dir("dorarca-analisi");
    std::vector<std::string> log;
    for (const char d : {'x', 'y'}) {
        ScriviTabellaCurvaCapacita("", dir.Percorso(), d, log);
        ScriviTabellaBilineare(dir.Percorso() / "nessun_calcolo", dir.Percorso(), d, log);
    }
    ScriviTabellaMuratureDeformabilita(dir.Percorso(), log);
    ScriviTabellaMuratureFasce(dir.Percorso(), log);
    ScriviTabellaMuratureMaschi(dir.Percorso(), log);
    ScriviTabellaModi(nullptr, true, dir.Percorso(), log);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Percorso()));
    EXPECT_EQ(TabellaBilineare().at(0), "ID;GRP;DIR,VER;ECC;GAMMA;FY*;DY*;DU*;DMAX*;T*;Q*;AU/A1");
    EXPECT_EQ(TabellaMuratureMaschi().at(0), "ID;PAR;LIV;MAT;RM;XG;L;B;H;NED;VED;VRD");
}

TEST(DorarCACarichi, TabellePushoverDaiRisultati)
{
    // riferimenti/pushover_dorarca.py: two analyses stored beside a result
    // file, masses pushing +X with the eccentricity +, the first mode
    // pushing -Y with the eccentricity -; each direction's tables hold its
    // own analysis.
    const cartella_prova::TCartellaProva dir("dorarca-pushover");
    const auto base = dir / "calcolo";
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(base);
    corlin::TFeCalcolo_Nl_Dati a;
    a.CurvaCapacita = {{0, 0}, {0, 1500}, {1.5, 32000}, {3.0, 41000}};
    a.Risultato.Gamma = 1.28f;
    a.Risultato.FyStar = 35000;
    a.Risultato.dyStar = 0.94;
    a.Risultato.duStar = 2.6;
    a.Risultato.SLV.DMax = 1.8f;
    a.Risultato.TStar = 0.62f;
    a.Risultato.qStar = 2.31f;
    a.Risultato.RapportoPicco = 1.35f;
    a.SalvaSuFile(base, corlin::DirAnalisiNL(1, true, 1, 1));
    corlin::TFeCalcolo_Nl_Dati b;
    b.CurvaCapacita = {{0, 0}, {-2.0, -30000}};
    b.Risultato.Gamma = 1.31f;
    b.Risultato.FyStar = 28000;
    b.Risultato.dyStar = 1.1;
    b.Risultato.duStar = 2.2;
    b.Risultato.SLV.DMax = 2.4f;
    b.Risultato.TStar = 0.71f;
    b.Risultato.qStar = 2.9f;
    b.Risultato.RapportoPicco = 1.2f;
    b.SalvaSuFile(base, corlin::DirAnalisiNL(2, false, -1, -1));

    const auto x = AnalisiPushoverDorarCA(base, 'x'), y = AnalisiPushoverDorarCA(base, 'y');
    ASSERT_EQ(x.size(), 1u);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_EQ(TabellaCurvaCapacita(x), (std::vector<std::string>{"ID;U;Q", "1;0.000;0.00", "1;0.015;320.00",
                                                                  "1;0.030;410.00"}));
    EXPECT_EQ(TabellaBilineare(x), (std::vector<std::string>{
                                       "ID;GRP;DIR,VER;ECC;GAMMA;FY*;DY*;DU*;DMAX*;T*;Q*;AU/A1",
                                       "1;2;1;1;1.28;350.00;0.009;0.026;0.018;0.62;2.31;1.35"}));
    EXPECT_EQ(TabellaCurvaCapacita(y), (std::vector<std::string>{"ID;U;Q", "1;0.000;0.00", "1;0.020;300.00"}));
    EXPECT_EQ(TabellaBilineare(y).at(1), "1;3;-1;-1;1.31;280.00;0.011;0.022;0.024;0.71;2.90;1.20");

    // Written into the folder as every table: CR LF, no byte-order mark.
    const cartella_prova::TCartellaProva out("dorarca-pushover-tabelle");
    std::vector<std::string> log;
    for (const char d : {'x', 'y'}) {
        ScriviTabellaCurvaCapacita(base, out.Percorso(), d, log);
        ScriviTabellaBilineare(base, out.Percorso(), d, log);
    }
    EXPECT_EQ(log.size(), 4u);
    std::ifstream f(out / "F3_ANL_SNL_DIRX.txt", std::ios::binary);
    const std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(testo, "ID;GRP;DIR,VER;ECC;GAMMA;FY*;DY*;DU*;DMAX*;T*;Q*;AU/A1\r\n"
                     "1;2;1;1;1.28;350.00;0.009;0.026;0.018;0.62;2.31;1.35\r\n");
    EXPECT_TRUE(std::filesystem::exists(out / "F3_ANL_CCP_DIRY.txt"));
}

TEST(DorarCACarichi, MaterialeSegnatoNelSuoGruppo)
{
    struct TCaso {
        int tipo, numero;
        bool fond, rinforzo;
        // the lists marked, by name: each holds `numero` alone
        std::vector<std::string> liste;
    };
    const TCaso casi[] = {
        {0, 3, false, true, {"ClsEle", "ClsRnf"}}, // a jacket's concrete: both
        {0, 2, true, false, {"ClsFon"}},
        {1, 4, true, true, {"TonFon", "TonRnf"}},
        {2, 5, true, false, {"AccEle"}}, // a foundation beam's steel
        {2, 6, false, true, {"AccEle", "AccRnf"}},
        {3, 7, true, true, {"Leg"}},
        {4, 8, true, false, {"MurFon"}},
        {4, 8, false, true, {"MurEle"}},
        {5, 9, false, false, {"Fib"}},
        {0, 0, false, false, {}}, // no material set
        {0, 11, false, false, {}},
        {6, 1, false, false, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.numero));
        TMaterialiUsatiDorarCA u;
        const std::pair<const char*, std::vector<bool>*> liste[] = {
            {"ClsEle", &u.MatClsEleUsato}, {"ClsFon", &u.MatClsFonUsato}, {"ClsRnf", &u.MatClsRnfUsato},
            {"TonEle", &u.MatTonEleUsato}, {"TonFon", &u.MatTonFonUsato}, {"TonRnf", &u.MatTonRnfUsato},
            {"AccEle", &u.MatAccEleUsato}, {"AccRnf", &u.MatAccRnfUsato}, {"Leg", &u.MatLegUsato},
            {"MurEle", &u.MatMurEleUsato}, {"MurFon", &u.MatMurFonUsato}, {"Fib", &u.MatFibUsato}};
        for (const auto& [nome, v] : liste)
            DimensionaVettoreBooleano(*v, 10);
        SegnaMaterialeUsato(u, c.tipo, c.numero, c.fond, c.rinforzo);
        for (const auto& [nome, v] : liste) {
            std::vector<bool> atteso(11, false);
            if (std::find(c.liste.begin(), c.liste.end(), nome) != c.liste.end())
                atteso[static_cast<std::size_t>(c.numero)] = true;
            EXPECT_EQ(*v, atteso) << nome;
        }
    }
}

// riferimenti/piani_pilastri_dorarca.py
TEST(DorarCAPiani, PianiDeiPilastriDiradati)
{
    struct TCaso {
        int n;
        std::vector<int> tenuti; // indices kept
    };
    const TCaso casi[] = {
        {3, {0, 1, 2}},
        {5, {0, 1, 2, 3, 4}},
        {6, {0, 1, 2, 4, 5}},
        {8, {0, 1, 2, 6, 7}},
        {9, {0, 1, 2, 6, 7, 8}},
        {10, {0, 1, 2, 6, 7, 8, 9}},
        {14, {0, 1, 2, 6, 7, 11, 12, 13}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.n);
        std::vector<int> piani, attesi;
        for (int i = 0; i < c.n; ++i)
            piani.push_back(10 + 2 * i); // the storeys' own numbers
        for (int i : c.tenuti)
            attesi.push_back(10 + 2 * i);
        EXPECT_EQ(ScegliPianiPilastri(piani), attesi);
    }
}
