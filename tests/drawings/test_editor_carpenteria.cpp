// The formwork plan's CAD editor: each command on a small drawing against
// geometry worked by hand, and the commands on a stored plan: every edit
// stored at once, taken back by undo, read back with the plan, and the
// edited plan passing the DXF check in both CAD formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/carpenterie/UEditorCarpenteria.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/DxfLettura.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "support/ControlloDxf.h"

namespace editor_carpenteria {

namespace fs = std::filesystem;
using drawings::carpenterie::TCarpenteria;
using drawings::carpenterie::TEditorCarpenteria;
using vantor::DxfDisegno;
using vantor::DxfEntita;
using vantor::DxfTipo;
using vantor::TPointD;

constexpr double kTol = 1e-9;

void Linea(DxfDisegno& d, TPointD a, TPointD b, const std::string& layer = "0")
{
    DxfEntita e;
    e.layer = layer;
    e.punti = {a, b};
    d.entita.push_back(e);
}

// Reference: riferimenti/editor_carpenteria.py.
TEST(EditorCarpenteria, TrimParallelaRotazione)
{
    DxfDisegno d;
    d.AggiungiLayer("Travi");
    TEditorCarpenteria ed(d);
    Linea(d, {10, 20}, {110, 70}, "Travi");
    Linea(d, {30, 90}, {90, 10}, "Travi");
    ed.Interseca(0, 1);
    // Both lines end at the crossing (62.7273, 46.3636); the far ends stay.
    EXPECT_NEAR(d.entita[0].punti[1].X, 62.72727272727273, 1e-9);
    EXPECT_NEAR(d.entita[0].punti[1].Y, 46.36363636363637, 1e-9);
    EXPECT_NEAR(d.entita[1].punti[1].X, 62.72727272727273, 1e-9);
    EXPECT_NEAR(d.entita[1].punti[1].Y, 46.36363636363637, 1e-9);
    EXPECT_EQ(d.entita[0].punti[0].X, 10);
    EXPECT_EQ(d.entita[1].punti[0].Y, 90);
    EXPECT_EQ(d.entita[0].layer, "Travi");
    // Lines that meet only on their extensions: each reaches the crossing.
    Linea(d, {0, 0}, {80, 40});
    Linea(d, {60, -20}, {60, 100});
    ed.Interseca(2, 3);
    EXPECT_NEAR(d.entita[2].punti[1].X, 60, kTol);
    EXPECT_NEAR(d.entita[2].punti[1].Y, 30, kTol);
    EXPECT_NEAR(d.entita[3].punti[0].X, 60, kTol);
    EXPECT_NEAR(d.entita[3].punti[0].Y, 30, kTol);
    // Parallel lines, the same line twice, a circle: refused, nothing changed.
    Linea(d, {0, 200}, {100, 200});
    Linea(d, {0, 210}, {100, 210});
    const auto n = d.entita.size();
    try {
        ed.Interseca(4, 5);
        FAIL() << "parallele intersecate";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("parallele"), std::string::npos);
    }
    EXPECT_THROW(ed.Interseca(4, 4), vantor::EMovra);
    EXPECT_EQ(d.entita.size(), n);
    EXPECT_EQ(d.entita[4].punti[0].X, 0);

    // Parallels at +50 and -50 to (0, 0)-(300, 400), on its layer.
    Linea(d, {0, 0}, {300, 400}, "Travi");
    const int l = static_cast<int>(d.entita.size()) - 1;
    const double attesi[2][4] = {{-40, 30, 260, 430}, {40, -30, 340, 370}};
    for (int k = 0; k < 2; ++k) {
        const int p = ed.Parallela(l, k == 0 ? 50 : -50);
        const auto& e = d.entita[static_cast<std::size_t>(p)];
        EXPECT_NEAR(e.punti[0].X, attesi[k][0], kTol);
        EXPECT_NEAR(e.punti[0].Y, attesi[k][1], kTol);
        EXPECT_NEAR(e.punti[1].X, attesi[k][2], kTol);
        EXPECT_NEAR(e.punti[1].Y, attesi[k][3], kTol);
        EXPECT_EQ(e.layer, "Travi");
    }
    EXPECT_THROW(ed.Parallela(l, 0), vantor::EMovra);

    // Rotation of (200, 100) about (50, 50) by 30; a text turned by 90 about
    // its insertion keeps its place; no selection: refused.
    DxfDisegno r;
    TEditorCarpenteria er(r);
    Linea(r, {50, 50}, {200, 100});
    DxfEntita t;
    t.tipo = DxfTipo::Testo;
    t.testo = "T1";
    t.altezza = 15;
    t.punti = {{300, 40}};
    r.entita.push_back(t);
    EXPECT_THROW(er.Ruota({0, 0}, 90), vantor::EMovra);
    er.AEntityEvid = {0};
    er.Ruota({50, 50}, 30);
    EXPECT_NEAR(r.entita[0].punti[1].X, 154.9038105676658, kTol);
    EXPECT_NEAR(r.entita[0].punti[1].Y, 168.30127018922195, kTol);
    er.AEntityEvid = {1};
    er.Ruota({300, 40}, 90);
    EXPECT_NEAR(r.entita[1].rotazione, 90, kTol);
    EXPECT_NEAR(r.entita[1].punti[0].X, 300, kTol);
    EXPECT_NEAR(r.entita[1].punti[0].Y, 40, kTol);
    // Undo takes back the rotations one by one.
    ASSERT_TRUE(er.Annulla());
    EXPECT_NEAR(r.entita[1].rotazione, 0, kTol);
    ASSERT_TRUE(er.Annulla());
    EXPECT_EQ(r.entita[0].punti[1].X, 200);
    EXPECT_FALSE(er.Annulla());
}

// Reference: riferimenti/editor_carpenteria.py.
TEST(EditorCarpenteria, CreazioneEsplosioneScalaQuote)
{
    DxfDisegno d;
    TEditorCarpenteria ed(d);
    ed.LivelloCorrente = "NOTE";
    // Circle through three points, arc by centre and ends, on the current layer.
    const int c = ed.AggiungiCerchio3P({0, 0}, {100, 0}, {0, 100});
    EXPECT_NEAR(d.entita[c].raggio, 70.71067811865476, 1e-9);
    EXPECT_NEAR(d.entita[c].punti[0].X, 50, kTol);
    EXPECT_EQ(d.entita[c].layer, "NOTE");
    EXPECT_NE(d.TrovaLayer("NOTE"), nullptr);
    EXPECT_THROW(ed.AggiungiCerchio3P({0, 0}, {1, 1}, {2, 2}), vantor::EMovra);
    const int a = ed.AggiungiArcoCentroInizioFine({0, 0}, {100, 0}, {0, 100});
    EXPECT_NEAR(d.entita[a].angolo2, 90, 1e-9);
    EXPECT_NEAR(d.entita[a].raggio, 100, kTol);
    // Dimensions of (0, 0)-(300, 400): the text is the measure.
    const int q1 = ed.AggiungiQuotaLineare({0, 0}, {300, 400}, {150, 500});
    const int q2 = ed.AggiungiQuotaAllineata({300, 400}, {0, 0}, {-100, 300});
    EXPECT_NEAR(d.entita[q1].misura, 300, kTol);
    EXPECT_EQ(d.entita[q1].testo, "300");
    EXPECT_NEAR(d.entita[q2].misura, 500, 1e-9);
    EXPECT_EQ(d.entita[q2].testo, "500");

    // A balcony scheme block inserted at (500, 200), scale 2, turned 90.
    vantor::DxfBlocco b;
    b.nome = "BAL1";
    b.base = {10, 10};
    {
        DxfEntita l;
        l.layer = "BALCONI_FERRI";
        l.punti = {{10, 10}, {60, 10}};
        b.entita.push_back(l);
        DxfEntita k;
        k.tipo = DxfTipo::Cerchio;
        k.layer = "Balconi";
        k.punti = {{20, 30}};
        k.raggio = 5;
        b.entita.push_back(k);
        DxfEntita t;
        t.tipo = DxfTipo::Testo;
        t.layer = "BALCONI_SIMBOLO";
        t.testo = "BAL";
        t.altezza = 3;
        t.punti = {{10, 40}};
        b.entita.push_back(t);
    }
    d.blocchi.push_back(b);
    DxfEntita ins;
    ins.tipo = DxfTipo::Inserto;
    ins.blocco = "BAL1";
    ins.layer = "Balconi";
    ins.punti = {{500, 200}};
    ins.scalaX = ins.scalaY = 2;
    ins.rotazione = 90;
    d.entita.push_back(ins);
    const auto prima = d.entita.size();
    // Picked by pick in explode mode: only an insertion.
    ASSERT_TRUE(ed.SelezionaPunto({500, 200}, 1, drawings::carpenterie::TBlockOp::BopEsplodi));
    ed.Esplodi();
    EXPECT_TRUE(ed.AEntityEvid.empty());
    EXPECT_EQ(d.entita.size(), prima - 1 + 3);
    EXPECT_EQ(std::count_if(d.entita.begin(), d.entita.end(), [](const auto& e) { return e.tipo == DxfTipo::Inserto; }), 0);
    const auto& el = d.entita[prima - 1];
    EXPECT_EQ(el.layer, "BALCONI_FERRI");
    EXPECT_NEAR(el.punti[0].X, 500, kTol);
    EXPECT_NEAR(el.punti[1].X, 500, kTol);
    EXPECT_NEAR(el.punti[1].Y, 300, kTol);
    const auto& ec = d.entita[prima];
    EXPECT_EQ(ec.layer, "Balconi");
    EXPECT_NEAR(ec.punti[0].X, 460, kTol);
    EXPECT_NEAR(ec.punti[0].Y, 220, kTol);
    EXPECT_NEAR(ec.raggio, 10, kTol);
    const auto& et = d.entita[prima + 1];
    EXPECT_EQ(et.layer, "BALCONI_SIMBOLO");
    EXPECT_NEAR(et.punti[0].X, 440, kTol);
    EXPECT_NEAR(et.altezza, 6, kTol);
    EXPECT_NEAR(et.rotazione, 90, kTol);
    // A second explode with nothing selected: refused.
    EXPECT_THROW(ed.Esplodi(), vantor::EMovra);
    // Deleting a scheme's insertion takes its block along.
    d.entita.push_back(ins);
    ed.AEntityEvid = {static_cast<int>(d.entita.size()) - 1};
    ed.Cancella();
    EXPECT_EQ(d.TrovaBlocco("BAL1"), nullptr);
    EXPECT_EQ(d.entita.size(), prima + 2);

    // Stair: 12 treads of 30 from (0, 0) towards +x, landings 110, width 120,
    // arrow to the end.
    drawings::carpenterie::TScala s;
    s.Xi = 0;
    s.Yi = 0;
    s.xf = 100;
    s.yf = 0;
    s.NumGra = 12;
    s.Pedata = 30;
    s.PianSX = 110;
    s.PianDX = 110;
    s.Largh = 120;
    s.Direz = 2;
    const auto linee = drawings::carpenterie::DisegnaScala(s);
    ASSERT_EQ(linee.size(), 22u);
    EXPECT_NEAR(linee[0].b.X, 580, kTol); // S-E: L = 580
    EXPECT_NEAR(linee[4].a.X, 145, kTol); // the shaft
    EXPECT_NEAR(linee[4].b.X, 435, kTol);
    EXPECT_NEAR(linee[4].a.Y, -60, kTol);
    EXPECT_NEAR(linee[6].b.X, 455, kTol); // the tip, 20 ahead
    EXPECT_EQ(linee.size() - 9, 13u);     // NumGra + 1 treads
    EXPECT_NEAR(linee[9].a.X, 110, kTol); // the first tread
    EXPECT_NEAR(linee[21].a.X, 470, kTol); // the 13th, last
    for (std::size_t k = 9; k < 22; ++k) {
        EXPECT_NEAR(linee[k].b.Y, -120, kTol);
        if (k > 9) {
            EXPECT_NEAR(linee[k].a.X - linee[k - 1].a.X, 30, kTol);
        }
    }
    s.Direz = 0;
    EXPECT_EQ(drawings::carpenterie::DisegnaScala(s).size(), 22u - 5u);
    s.NumGra = 0;
    EXPECT_EQ(drawings::carpenterie::DisegnaScala(s).size(), 5u); // one tread at PianSX
    const auto n = d.entita.size();
    s.NumGra = 12;
    s.Direz = 2;
    ed.AggiungiScala(s);
    EXPECT_EQ(d.entita.size(), n + 22);
    EXPECT_EQ(d.entita.back().layer, "SCALE");

    // The dimension style: every dimension takes text height 5.
    ed.AggiornaBlocchiQuota(5, 2.5, false, false);
    EXPECT_EQ(d.entita[q1].altezza, 5);
    EXPECT_EQ(d.entita[q2].altezza, 5);
    EXPECT_EQ(d.dimTxt, 5);
    EXPECT_THROW(ed.AggiornaBlocchiQuota(0, 2.5, false, false), vantor::EMovra);

    // Snaps: the end, the middle, the crossing of two lines.
    DxfDisegno g;
    TEditorCarpenteria eg(g);
    Linea(g, {0, 0}, {100, 100});
    Linea(g, {0, 100}, {100, 0});
    using drawings::carpenterie::TSnap;
    const auto f = eg.Aggancia({98, 97}, 5, TSnap::Fine);
    EXPECT_EQ(f.X, 100);
    EXPECT_EQ(f.Y, 100);
    const auto i = eg.Aggancia({48, 53}, 5, TSnap::Intersezione);
    EXPECT_NEAR(i.X, 50, kTol);
    EXPECT_NEAR(i.Y, 50, kTol);
    const auto m = eg.Aggancia({52, 48}, 5, TSnap::Medio);
    EXPECT_NEAR(m.X, 50, kTol);
    // No middle within 5: the point stays.
    EXPECT_EQ(eg.Aggancia({30, 80}, 5, TSnap::Medio).X, 30);
    // The centre of a circle, its quadrant points and those of an arc from
    // 0 to 90 degrees (180 lies outside its sweep: the point stays), a node.
    DxfEntita cerchio, arco, punto;
    cerchio.tipo = DxfTipo::Cerchio;
    cerchio.punti = {{200, 50}};
    cerchio.raggio = 30;
    arco.tipo = DxfTipo::Arco;
    arco.punti = {{300, 50}};
    arco.raggio = 20;
    arco.angolo1 = 0;
    arco.angolo2 = 90;
    punto.tipo = DxfTipo::Punto;
    punto.punti = {{400, 10}};
    g.entita.insert(g.entita.end(), {cerchio, arco, punto});
    struct Caso {
        TPointD p;
        TSnap modo;
        TPointD atteso;
    };
    const Caso casi[] = {{{203, 52}, TSnap::Centro, {200, 50}},   {{229, 52}, TSnap::Quadrante, {230, 50}},
                         {{198, 18}, TSnap::Quadrante, {200, 20}}, {{302, 68}, TSnap::Quadrante, {300, 70}},
                         {{318, 48}, TSnap::Quadrante, {320, 50}}, {{281, 51}, TSnap::Quadrante, {281, 51}},
                         {{402, 12}, TSnap::Nodo, {400, 10}},      {{205, 52}, TSnap::Nodo, {205, 52}}};
    for (const auto& c : casi) {
        const auto q = eg.Aggancia(c.p, 5, c.modo);
        EXPECT_NEAR(q.X, c.atteso.X, 1e-9) << c.p.X << " " << c.p.Y;
        EXPECT_NEAR(q.Y, c.atteso.Y, 1e-9) << c.p.X << " " << c.p.Y;
    }
    EXPECT_EQ(drawings::carpenterie::TestoDistanza({100, 0}, {40, 80}), "Distanza\r X = 60.00\r Y = 80.00\r XY = 100.00");
}

// One entity by its grips and by its frame. Reference:
// riferimenti/editor_carpenteria.py.
TEST(EditorCarpenteria, PreseEFrameDiUnaEntita)
{
    using drawings::carpenterie::TDatiEntita;
    DxfDisegno d;
    d.AggiungiLayer("NOTE");
    TEditorCarpenteria ed(d);
    Linea(d, {0, 0}, {100, 0});
    auto g = ed.PuntiEvid(0);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[2].X, 50);
    EXPECT_EQ(TEditorCarpenteria::PresaVicina(g, {98, 3}, 5), 1);
    EXPECT_EQ(TEditorCarpenteria::PresaVicina(g, {70, 0}, 5), -1);
    ed.SpostaPresa(0, 2, {50, 30});
    EXPECT_EQ(d.entita[0].punti[0].Y, 30);
    EXPECT_EQ(d.entita[0].punti[1].X, 100);
    EXPECT_EQ(d.entita[0].punti[1].Y, 30);
    ed.SpostaPresa(0, 0, {10, 10});
    EXPECT_EQ(d.entita[0].punti[0].X, 10);
    EXPECT_EQ(d.entita[0].punti[1].Y, 30);
    ASSERT_TRUE(ed.Annulla());
    EXPECT_EQ(d.entita[0].punti[0].X, 0);
    // The arc through its three grips, the middle one dragged to (0, 0).
    DxfEntita arco;
    arco.tipo = DxfTipo::Arco;
    arco.punti = {{0, 0}};
    arco.raggio = 50;
    arco.angolo1 = 0;
    arco.angolo2 = 90;
    d.entita.push_back(arco);
    g = ed.PuntiEvid(1);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_NEAR(g[1].X, 35.35533905932738, 1e-9);
    ed.SpostaPresa(1, 1, {0, 0});
    const auto& a = d.entita[1];
    EXPECT_NEAR(a.punti[0].X, 25, 1e-9);
    EXPECT_NEAR(a.punti[0].Y, 25, 1e-9);
    EXPECT_NEAR(a.raggio, 35.35533905932738, 1e-9);
    EXPECT_NEAR(a.angolo1, 135, 1e-9);
    EXPECT_NEAR(a.angolo2, 315, 1e-9);
    // The circle: its quadrant grip sets the radius, its centre moves it.
    DxfEntita cerchio;
    cerchio.tipo = DxfTipo::Cerchio;
    cerchio.punti = {{0, 0}};
    cerchio.raggio = 20;
    d.entita.push_back(cerchio);
    ed.SpostaPresa(2, 1, {30, 40});
    EXPECT_NEAR(d.entita[2].raggio, 50, 1e-9);
    ed.SpostaPresa(2, 0, {5, 5});
    EXPECT_EQ(d.entita[2].punti[0].X, 5);
    EXPECT_NEAR(d.entita[2].raggio, 50, 1e-9);
    EXPECT_THROW(ed.SpostaPresa(2, 3, {0, 0}), vantor::EMovra);
    // A polyline's vertex.
    DxfEntita poli;
    poli.tipo = DxfTipo::Polilinea;
    poli.punti = {{0, 0}, {100, 0}, {100, 50}};
    d.entita.push_back(poli);
    ed.SpostaPresa(3, 1, {120, 10});
    EXPECT_EQ(d.entita[3].punti[1].X, 120);
    EXPECT_EQ(d.entita[3].punti[2].Y, 50);

    // The text's frame: shown, changed, applied on another layer.
    const int t = ed.AggiungiTesto({0, 100}, {100, 100}, "Nota", 15);
    const std::size_t n = d.entita.size();
    TDatiEntita f = ed.MostraEntita(t);
    EXPECT_EQ(drawings::carpenterie::TitoloFrameEntita(d.entita[static_cast<std::size_t>(t)]), "Testo");
    EXPECT_EQ(f.testo, "Nota");
    EXPECT_EQ(f.altezza, 15);
    f.testo = "Scala A";
    f.altezza = 20;
    f.angolo = 450;
    f.livello = "NOTE";
    const int t2 = ed.ApplicaEntita(t, f);
    EXPECT_EQ(d.entita.size(), n);
    EXPECT_EQ(t2, static_cast<int>(n) - 1);
    const auto& x = d.entita.back();
    EXPECT_EQ(x.testo, "Scala A");
    EXPECT_EQ(x.altezza, 20);
    EXPECT_EQ(x.rotazione, 90);
    EXPECT_EQ(x.layer, "NOTE");
    // Bad data: said, nothing changed.
    TDatiEntita c = ed.MostraEntita(2);
    EXPECT_EQ(drawings::carpenterie::TitoloFrameEntita(d.entita[2]), "Circonferenza");
    c.raggio = 0;
    EXPECT_THROW(ed.ApplicaEntita(2, c), vantor::EMovra);
    EXPECT_EQ(d.entita.size(), n);
    EXPECT_NEAR(d.entita[2].raggio, 50, 1e-9);
}

// The block manager and the layer dialog: counts and names, refusals that
// change nothing, one undo step each.
TEST(EditorCarpenteria, GestioneBlocchiELivelli)
{
    DxfDisegno d;
    d.AggiungiLayer("Travi", 1);
    d.AggiungiLayer("Libero", 5);
    TEditorCarpenteria ed(d);
    Linea(d, {0, 0}, {100, 0}, "Travi");
    Linea(d, {0, 50}, {100, 50}, "Travi");
    ed.AEntityEvid = {0, 1};
    ed.CreaBlocco("NOTA1", {0, 0});
    ed.InserisciBlocco("NOTA1", {300, 0});
    vantor::DxfBlocco quota;
    quota.nome = "*D1";
    d.blocchi.push_back(quota);
    auto elenco = ed.ElencoBlocchi();
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_EQ(elenco[0].nome, "NOTA1");
    EXPECT_EQ(elenco[0].entita, 2);
    EXPECT_EQ(elenco[0].inserimenti, 2);
    ed.RinominaBlocco("NOTA1", "SCALA A");
    EXPECT_EQ(d.entita[0].blocco, "SCALA A");
    EXPECT_EQ(d.entita[1].blocco, "SCALA A");
    EXPECT_THROW(ed.RinominaBlocco("SCALA A", "*X"), vantor::EMovra);
    EXPECT_THROW(ed.RinominaBlocco("*D1", "X"), vantor::EMovra);
    try {
        ed.EliminaBlocco("SCALA A");
        FAIL() << "blocco inserito eliminato";
    } catch (const vantor::EMovra& e) {
        EXPECT_EQ(std::string(e.what()), "Il blocco \"SCALA A\" è inserito 2 volte nel disegno: non eliminato");
    }
    ed.AEntityEvid = {0, 1};
    ed.Cancella();
    ASSERT_NE(d.TrovaBlocco("SCALA A"), nullptr) << "cancellare gli inserimenti non toglie il blocco";
    ed.EliminaBlocco("SCALA A");
    EXPECT_EQ(d.TrovaBlocco("SCALA A"), nullptr);
    EXPECT_TRUE(ed.ElencoBlocchi().empty());
    ASSERT_TRUE(ed.Annulla());
    EXPECT_NE(d.TrovaBlocco("SCALA A"), nullptr);

    // Layers: one added, a colour changed, an unused one left out.
    std::vector<vantor::DxfLayer> l = d.layer;
    const auto n = l.size();
    std::erase_if(l, [](const vantor::DxfLayer& x) { return x.nome == "Libero"; });
    for (auto& x : l)
        if (x.nome == "Travi") x.colore = 3;
    l.push_back({"NOTE", 2, "CONTINUOUS", 25});
    ed.LivelloCorrente = "Libero";
    ed.ImpostaLivelli(l);
    EXPECT_EQ(d.layer.size(), n);
    EXPECT_EQ(d.TrovaLayer("Travi")->colore, 3);
    EXPECT_EQ(d.TrovaLayer("Libero"), nullptr);
    EXPECT_EQ(d.TrovaLayer("NOTE")->spessore, 25);
    EXPECT_EQ(ed.LivelloCorrente, "0");
    // Refused: a layer in use left out (the block's lines are on "Travi"),
    // layer "0" left out, a colour 0, a name twice, an unknown line type.
    const auto prima = d.layer;
    auto senza = [&](const std::string& nome) {
        auto v = prima;
        std::erase_if(v, [&](const vantor::DxfLayer& x) { return x.nome == nome; });
        return v;
    };
    EXPECT_THROW(ed.ImpostaLivelli(senza("Travi")), vantor::EMovra);
    EXPECT_THROW(ed.ImpostaLivelli(senza("0")), vantor::EMovra);
    auto v = prima;
    v.back().colore = 0;
    EXPECT_THROW(ed.ImpostaLivelli(v), vantor::EMovra);
    v = prima;
    v.push_back(v.front());
    EXPECT_THROW(ed.ImpostaLivelli(v), vantor::EMovra);
    v = prima;
    v.back().tipoLinea = "TRATTEGGIO_IGNOTO";
    EXPECT_THROW(ed.ImpostaLivelli(v), vantor::EMovra);
    EXPECT_EQ(d.layer.size(), prima.size());
    ASSERT_TRUE(ed.Annulla());
    EXPECT_NE(d.TrovaLayer("Libero"), nullptr);
    EXPECT_EQ(d.TrovaLayer("Travi")->colore, 1);
}

// Reference: riferimenti/editor_carpenteria.py.
TEST(EditorCarpenteria, BloccoCreatoInseritoEdEsploso)
{
    DxfDisegno d;
    d.AggiungiLayer("NOTE", 3);
    TEditorCarpenteria ed(d);
    Linea(d, {100, 100}, {200, 100}, "NOTE");
    Linea(d, {200, 100}, {200, 150}, "0");
    Linea(d, {0, 0}, {50, 0});
    // Two lines made a block with base (100, 100): one insertion in their
    // place, nothing moved.
    ed.AEntityEvid = {0, 1};
    const int b = ed.CreaBlocco("NOTA1", {100, 100});
    ASSERT_EQ(d.entita.size(), 2u);
    EXPECT_EQ(d.entita[b].tipo, DxfTipo::Inserto);
    EXPECT_EQ(d.entita[b].layer, "NOTE");
    ASSERT_NE(d.TrovaBlocco("NOTA1"), nullptr);
    EXPECT_EQ(d.TrovaBlocco("NOTA1")->entita.size(), 2u);
    EXPECT_THROW(ed.CreaBlocco("NOTA1", {0, 0}), vantor::EMovra); // nothing selected
    ed.AEntityEvid = {0};
    EXPECT_THROW(ed.CreaBlocco("NOTA1", {0, 0}), vantor::EMovra); // the name is taken
    // A second insertion 300 to the right, turned by 90 about its base.
    const int c = ed.InserisciBlocco("NOTA1", {400, 100});
    ed.AEntityEvid = {c};
    ed.Ruota({400, 100}, 90);
    EXPECT_THROW(ed.InserisciBlocco("NESSUNO", {0, 0}), vantor::EMovra);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "editor_carpenteria_blocchi";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path f = dir / "blocchi.dxf";
    vantor::SalvaDxf(d, f);
    // Both exploded: the lines back on their own layers, the second turned:
    // (200, 100) -> (400, 200), (200, 150) -> (350, 200).
    ed.AEntityEvid = {b, c};
    ed.Esplodi();
    ASSERT_EQ(d.entita.size(), 5u);
    // The line left out of the block first, then each block's lines in
    // its insertion's place.
    EXPECT_EQ(d.entita[0].punti[1].X, 50);
    EXPECT_EQ(d.entita[1].layer, "NOTE");
    EXPECT_EQ(d.entita[1].punti[1].X, 200);
    EXPECT_EQ(d.entita[2].layer, "0");
    EXPECT_EQ(d.entita[2].punti[1].Y, 150);
    EXPECT_NEAR(d.entita[3].punti[1].X, 400, kTol);
    EXPECT_NEAR(d.entita[3].punti[1].Y, 200, kTol);
    EXPECT_NEAR(d.entita[4].punti[1].X, 350, kTol);
    EXPECT_NEAR(d.entita[4].punti[1].Y, 200, kTol);
    const auto esito = controllo_dxf::Controlla(f);
    if (esito.saltato) {
        GTEST_SKIP() << esito.log;
    }
    EXPECT_TRUE(esito.ok) << esito.log;
}

// A small frame: four 30 x 30 columns on a 500 x 400 grid joined by four
// 30 x 50 beams.
void CreaTelaio(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    vantor2::TSezione t = p;
    t.Nome = "T30x50";
    t.D[2] = 50;
    const int tt = m.AggiungiTipologia(t);
    m.ImpostaPiano(1, "Piano 1", 300);
    const float xy[4][2] = {{0, 0}, {500, 0}, {500, 400}, {0, 400}};
    for (const auto& q : xy)
        m.InserisciPilastro(m.AggiungiFiloFisso(q[0], q[1]), 1, tp);
    for (int k = 1; k <= 4; ++k)
        m.InserisciTrave(k, k % 4 + 1, 1, tt);
}

std::string Leggi(const fs::path& f)
{
    std::ifstream i(f, std::ios::binary);
    std::stringstream s;
    s << i.rdbuf();
    return s.str();
}

// Reference: riferimenti/editor_carpenteria.py.
TEST(EditorCarpenteria, PiantaModificataSalvataERiletta)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "editor_carpenteria";
    fs::remove_all(dir);
    fs::create_directories(dir);
    nubrel::TInputMovra m;
    CreaTelaio(m);
    TCarpenteria c(m);
    c.NomeFileTmp = dir / "telaio";
    c.PianoCorrente = 1;
    ASSERT_EQ(c.GeneraCarpenteria(false), TCarpenteria::TEsito::Generata);
    c.SalvaDisegnoPiano();
    auto& d = c.DXFReader1.Disegno();
    TEditorCarpenteria ed(d);
    ed.Salva = [&] { c.SalvaDisegnoPiano(); };
    const std::string memorizzato = Leggi(c.NomeFile());

    // A line, then undo: one entity more, then the stored plan as before.
    const auto n = d.entita.size();
    ed.AggiungiLinea({0, -100}, {500, -100});
    EXPECT_EQ(d.entita.size(), n + 1);
    EXPECT_NE(Leggi(c.NomeFile()), memorizzato);
    ASSERT_TRUE(ed.Annulla());
    EXPECT_EQ(d.entita.size(), n);
    EXPECT_EQ(Leggi(c.NomeFile()), memorizzato);

    // The column outline on (500, 0) moved by (100, 0): every vertex + 100,
    // the other entities unchanged.
    ed.SelezionaFinestra({480, -20}, {520, 20});
    std::vector<int> pilastro;
    for (int e : ed.AEntityEvid)
        if (d.entita[e].layer == "Pilastri" && d.entita[e].tipo == DxfTipo::Polilinea)
            pilastro.push_back(e);
    ASSERT_EQ(pilastro.size(), 1u);
    ed.AEntityEvid = pilastro;
    const DxfDisegno prima = d;
    ed.Sposta(100, 0);
    const auto& v0 = prima.entita[pilastro[0]].punti;
    const auto v1 = d.entita[pilastro[0]].punti;
    ASSERT_EQ(v0.size(), v1.size());
    double xmin = 1e9, xmax = -1e9;
    for (std::size_t k = 0; k < v0.size(); ++k) {
        EXPECT_NEAR(v1[k].X, v0[k].X + 100, kTol);
        EXPECT_EQ(v1[k].Y, v0[k].Y);
        xmin = std::min(xmin, v1[k].X);
        xmax = std::max(xmax, v1[k].X);
    }
    EXPECT_NEAR(xmin, 585, 1e-4);
    EXPECT_NEAR(xmax, 615, 1e-4);
    for (std::size_t k = 0; k < d.entita.size(); ++k)
        if (static_cast<int>(k) != pilastro[0]) {
            EXPECT_EQ(d.entita[k].punti, prima.entita[k].punti) << k;
        }

    // A dimension, the stair and the dimension style: the plan's text height
    // 10 (1:50) -> 20, arrows 5.
    ed.AggiungiQuotaAllineata({0, 0}, {300, 400}, {-100, 300});
    drawings::carpenterie::TScala s;
    s.xf = 100;
    s.NumGra = 12;
    s.Pedata = 30;
    s.Largh = 120;
    s.Direz = 2;
    s.Yi = s.yf = -200;
    ed.AggiungiScala(s);
    ed.AggiornaBlocchiQuota(20, 5, false, false);
    const auto editato = d.entita.size();

    // Read back with the plan: the edits are there.
    TCarpenteria r(m);
    r.NomeFileTmp = c.NomeFileTmp;
    r.PianoCorrente = 1;
    ASSERT_EQ(r.GeneraCarpenteria(false), TCarpenteria::TEsito::Letta);
    const auto& rd = r.DXFReader1.Disegno();
    EXPECT_EQ(rd.entita.size(), editato);
    int quote = 0, scala = 0;
    for (const auto& e : rd.entita) {
        if (e.tipo == DxfTipo::Quota) {
            ++quote;
            EXPECT_NEAR(e.altezza, 20, 1e-6);
        }
        scala += e.layer == "SCALE";
    }
    EXPECT_GT(quote, 1);
    EXPECT_EQ(scala, 22);
    EXPECT_NEAR(rd.entita[pilastro[0]].punti[0].X, v1[0].X, 1e-4);

    // A failed write: the command says so, the edit stays in the drawing.
    c.NomeFileTmp = dir / "manca" / "telaio";
    EXPECT_THROW(ed.AggiungiLinea({0, 0}, {10, 10}), vantor::EMovra);
    EXPECT_EQ(d.entita.size(), editato + 1);

    // The export in both CAD formats passes the DXF check; every dimension's
    // style has text height 20 (200 in the file's millimetres).
    for (int versione : {12, 2000}) {
        const fs::path f = dir / ("telaio_" + std::to_string(versione) + ".dxf");
        drawings::carpenterie::EsportaDxf(d, f, versione);
        const fs::path atteso = dir / ("atteso_" + std::to_string(versione) + ".json");
        std::ofstream(atteso) << "{\"header\": {\"$DIMTXT\": 200.0}}";
        const auto esito = controllo_dxf::Controlla(f, atteso);
        if (esito.saltato) {
            GTEST_SKIP() << esito.log;
        }
        ASSERT_TRUE(esito.ok) << esito.log;
        std::ifstream j(esito.json);
        std::stringstream js;
        js << j.rdbuf();
        // Each dimension names a style of height 200.
        std::size_t pos = 0;
        int conta = 0;
        while ((pos = js.str().find("\"altezza_stile\": ", pos)) != std::string::npos) {
            pos += 17;
            EXPECT_EQ(js.str().substr(pos, 6), "200.0,") << versione;
            ++conta;
        }
        EXPECT_EQ(conta, quote) << versione;
    }
}

// The pointer's information over an entity, one row per kind: the status
// panel names the kind (with the layer for the layer commands), the tip
// adds the layer and, for an insertion, its block.
TEST(EditorCarpenteria, InformazioniDellEntitaSottoIlCursore)
{
    struct TCaso {
        DxfTipo tipo;
        std::string nomeTipo, info, infoLivello, suggerimento;
    };
    const std::vector<TCaso> casi{
        {DxfTipo::Linea, "", "LINE", "LINE - Layer: Travi", "LINE - Layer: Travi"},
        {DxfTipo::Polilinea, "", "POLYLINE", "POLYLINE - Layer: Travi", "POLYLINE - Layer: Travi"},
        {DxfTipo::Cerchio, "", "CIRCLE", "CIRCLE - Layer: Travi", "CIRCLE - Layer: Travi"},
        {DxfTipo::Arco, "", "ARC", "ARC - Layer: Travi", "ARC - Layer: Travi"},
        {DxfTipo::Punto, "", "POINT", "POINT - Layer: Travi", "POINT - Layer: Travi"},
        {DxfTipo::Testo, "", "TEXT", "TEXT - Layer: Travi", "TEXT - Layer: Travi"},
        {DxfTipo::Quota, "", "DIMENSION", "DIMENSION - Layer: Travi", "DIMENSION - Layer: Travi"},
        {DxfTipo::Inserto, "", "INSERT", "INSERT - Layer: Travi", "INSERT - Layer: Travi - Blocco: STC1P1"},
        {DxfTipo::Tratteggio, "", "HATCH", "HATCH - Layer: Travi", "HATCH - Layer: Travi"},
        {DxfTipo::Altro, "ELLIPSE", "ELLIPSE", "ELLIPSE - Layer: Travi", "ELLIPSE - Layer: Travi"},
    };
    for (const auto& c : casi) {
        DxfEntita e;
        e.tipo = c.tipo;
        e.nomeTipo = c.nomeTipo;
        e.layer = "Travi";
        e.blocco = "STC1P1";
        EXPECT_EQ(drawings::carpenterie::InfoEntita(e, false), c.info);
        EXPECT_EQ(drawings::carpenterie::InfoEntita(e, true), c.infoLivello);
        EXPECT_EQ(drawings::carpenterie::SuggerimentoEntita(e), c.suggerimento);
    }
}

// "Proprietà": what the selection shares, then its layer and colour set in
// one undo step; bad values refused with nothing changed.
TEST(EditorCarpenteria, ProprietaDellaSelezione)
{
    DxfDisegno d;
    d.AggiungiLayer("Travi");
    d.AggiungiLayer("Testi");
    TEditorCarpenteria ed(d);
    int salvati = 0;
    ed.Salva = [&] { ++salvati; };
    Linea(d, {0, 0}, {100, 0}, "Travi");
    Linea(d, {0, 10}, {100, 10}, "Travi");
    DxfEntita t;
    t.tipo = DxfTipo::Testo;
    t.layer = "Testi";
    t.colore = 3;
    t.testo = "A";
    t.punti = {{0, 20}};
    d.entita.push_back(t);
    Linea(d, {0, 30}, {100, 30}, "0");

    // Two lines of one layer and colour: both shared.
    ed.AEntityEvid = {0, 1};
    auto p = ed.ProprietaSelezione();
    EXPECT_EQ(p.numero, 2);
    EXPECT_EQ(p.tipi, "2 LINE");
    EXPECT_EQ(p.livello, "Travi");
    EXPECT_EQ(p.colore, vantor::kColoreDaLayer);
    // With the text: layer and colour differ, the kinds in the order picked.
    ed.AEntityEvid = {0, 2, 1};
    p = ed.ProprietaSelezione();
    EXPECT_EQ(p.numero, 3);
    EXPECT_EQ(p.tipi, "2 LINE, 1 TEXT");
    EXPECT_EQ(p.livello, "");
    EXPECT_EQ(p.colore, -1);

    // The colour only: each keeps its layer.
    ed.ImpostaProprieta("", 1);
    EXPECT_EQ(salvati, 1);
    for (int i : {0, 1, 2}) EXPECT_EQ(d.entita[static_cast<std::size_t>(i)].colore, 1);
    EXPECT_EQ(d.entita[0].layer, "Travi");
    EXPECT_EQ(d.entita[2].layer, "Testi");
    EXPECT_EQ(d.entita[3].colore, vantor::kColoreDaLayer);
    // The layer only: each keeps its colour.
    ed.ImpostaProprieta("Testi", -1);
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(d.entita[static_cast<std::size_t>(i)].layer, "Testi");
        EXPECT_EQ(d.entita[static_cast<std::size_t>(i)].colore, 1);
    }
    EXPECT_EQ(d.entita[3].layer, "0");
    // The drawing so changed is read back with its layers and colours by
    // the DXF check, in both CAD versions.
    const fs::path cartella = fs::path(MOVRA_TEST_TMP) / "editor_carpenteria_proprieta";
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    for (const int versione : {2000, 12}) {
        const fs::path f = cartella / ("proprieta_" + std::to_string(versione) + ".dxf");
        vantor::SalvaDxf(d, f, {}, versione);
        const auto letto = vantor::CaricaDxf(f);
        ASSERT_EQ(letto.entita.size(), d.entita.size());
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(letto.entita[i].layer, "Testi");
            EXPECT_EQ(letto.entita[i].colore, 1);
        }
        const auto esito = controllo_dxf::Controlla(f);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // Undo twice: the drawing as it was.
    ASSERT_TRUE(ed.Annulla());
    EXPECT_EQ(d.entita[0].layer, "Travi");
    EXPECT_EQ(d.entita[0].colore, 1);
    ASSERT_TRUE(ed.Annulla());
    EXPECT_EQ(d.entita[0].colore, vantor::kColoreDaLayer);
    EXPECT_EQ(d.entita[2].colore, 3);

    // A layer the plan lacks, a colour out of range, no selection.
    const DxfDisegno prima = d;
    const int salvatiPrima = salvati;
    ed.AEntityEvid = {0, 2};
    struct TRifiuto {
        std::string livello;
        int colore;
        std::string messaggio;
    };
    for (const auto& r : std::vector<TRifiuto>{{"Solai", -1, "Livello inesistente: \"Solai\""},
                                               {"", 257, "Colore non valido: 257 (da 0 a 256)"},
                                               {"", -2, "Colore non valido: -2 (da 0 a 256)"}}) {
        try {
            ed.ImpostaProprieta(r.livello, r.colore);
            ADD_FAILURE() << r.messaggio;
        } catch (const vantor::EMovra& e) {
            EXPECT_EQ(std::string(e.what()), r.messaggio);
        }
    }
    ed.SvuotaSelezione();
    EXPECT_THROW(ed.ImpostaProprieta("Travi", 1), vantor::EMovra);
    EXPECT_EQ(salvati, salvatiPrima);
    ASSERT_EQ(d.entita.size(), prima.entita.size());
    for (std::size_t i = 0; i < d.entita.size(); ++i) {
        EXPECT_EQ(d.entita[i].layer, prima.entita[i].layer);
        EXPECT_EQ(d.entita[i].colore, prima.entita[i].colore);
    }
}


// Reference: riferimenti/editor_sposta_ferri.py. "Sposta Ferri" keeps a
// rebar scheme square to its slab: the pointer's displacement projected on
// the slab's direction or the one across it, whichever is the nearer; the
// slab angle is the scheme insertion's "AngoloSolaio".
TEST(EditorCarpenteria, SpostaFerriLungoIlSolaio)
{
    struct TCaso {
        double angolo, dx, dy, x, y;
    };
    const TCaso casi[] = {
        {0, 100, 30, 100, 0},   {0, 30, 100, 0, 100},    {90, 100, 30, 100, 0},
        {30, 100, 30, 87.99038105676658, 50.80127018922193}, {45, -50, 60, -55, 55},
        {30, 0, 0, 0, 0},       {-150, 10, -40, 19.82050807568877, -34.3301270189222},
    };
    for (const auto& c : casi) {
        const TPointD s = drawings::carpenterie::SpostamentoLungoSolaio(c.angolo, c.dx, c.dy);
        EXPECT_NEAR(s.X, c.x, 1e-9) << c.angolo << " " << c.dx << " " << c.dy;
        EXPECT_NEAR(s.Y, c.y, 1e-9) << c.angolo << " " << c.dx << " " << c.dy;
    }

    DxfDisegno d;
    TEditorCarpenteria ed(d);
    for (const char* nome : {"stc3P1", "Muro1", "BalT2P1"}) {
        vantor::DxfBlocco b;
        b.nome = nome;
        b.base = {0, 0};
        DxfEntita l;
        l.punti = {{0, 0}, {100, -50}};
        b.entita.push_back(l);
        d.blocchi.push_back(b);
    }
    auto inserto = [&](const std::string& nome, TPointD p, std::vector<std::pair<int, std::string>> dati) {
        DxfEntita e;
        e.tipo = DxfTipo::Inserto;
        e.blocco = nome;
        e.punti = {p};
        e.appDatiEstesi = "MOVRA";
        e.datiEstesi = std::move(dati);
        d.entita.push_back(e);
    };
    inserto("stc3P1", {1000, 500}, {{1000, "AngoloSolaio"}, {1040, "30.000000"}, {1000, "NumeroSolaio"}, {1070, "3"}});
    inserto("Muro1", {3000, 500}, {{1000, "AngoloSolaio"}, {1040, "30.000000"}});
    inserto("BalT2P1", {5000, 500}, {{1000, "NumeroBalcone"}, {1070, "2"}});
    const int e = ed.BloccoFerriSottoPunto({1000, 500}, 1);
    ASSERT_EQ(e, 0);
    EXPECT_DOUBLE_EQ(ed.AngoloSolaioBlocco(e), 30);
    EXPECT_EQ(ed.BloccoFerriSottoPunto({3000, 500}, 1), -1); // not a rebar scheme
    const int b = ed.BloccoFerriSottoPunto({5000, 500}, 1);
    ASSERT_EQ(b, 2);
    EXPECT_DOUBLE_EQ(ed.AngoloSolaioBlocco(b), 0); // no angle kept: along x
    const TPointD s = drawings::carpenterie::SpostamentoLungoSolaio(ed.AngoloSolaioBlocco(e), 100, 30);
    ed.SpostaEntita(e, s.X, s.Y);
    EXPECT_NEAR(d.entita[0].punti[0].X, 1087.99038105676658, 1e-9);
    EXPECT_NEAR(d.entita[0].punti[0].Y, 550.80127018922193, 1e-9);
    EXPECT_EQ(d.entita[1].punti[0].X, 3000);
    ed.Annulla();
    EXPECT_EQ(d.entita[0].punti[0].X, 1000);
}
} // namespace editor_carpenteria
