// Edits of the 3D editor on the framed example: nodes on members, members
// between nodes, splits, cantilevers, window deletion, masters and real
// floors, load from an area, the node frame and the frame contract. Each
// case is checked after the edit, after undo, after redo and after saving
// and reopening the archive. Hand figures: riferimenti/input_mod3d.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <set>

#include "modeleditor/UDisegnoMod3D.h"
#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/UStatoMod3D.h"
#include "modeleditor/UVincoliCarichiMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

using namespace modeleditor;
using namespace nubrel;
using enum TTipoElemMod3d;
namespace fs = std::filesystem;
using vantor::TPoint3DS;

namespace {

std::unique_ptr<TInputMovra> EsempioTelai()
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    return m;
}

std::unique_ptr<TInputMovra> Riapri(TInputMovra& m, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "input_mod3d";
    fs::create_directories(dir);
    m.SalvaFile(dir / nome);
    auto r = std::make_unique<TInputMovra>();
    bool conv = false;
    int esito = -1;
    r->ApriFile(dir / nome, false, conv, esito);
    EXPECT_EQ(esito, 0) << r->MessaggioApertura();
    fs::remove_all(dir);
    return r;
}

// Runs the edit and checks the model after it, after undo (as before),
// after redo and in the reopened archive.
void Passi(TInputMovra& m, const std::string& nome, const std::function<void(TInputMovra&)>& modifica,
           const std::function<void(const TInputMovra&)>& prima, const std::function<void(const TInputMovra&)>& dopo)
{
    prima(m);
    modifica(m);
    EXPECT_FALSE(m.GruppoAperto());
    { SCOPED_TRACE("dopo"); dopo(m); }
    m.Annulla();
    { SCOPED_TRACE("annulla"); prima(m); }
    m.Ripeti();
    { SCOPED_TRACE("ripeti"); dopo(m); }
    auto r = Riapri(m, nome);
    { SCOPED_TRACE("riaperto"); dopo(*r); }
}

TPoint3DS Nodo(const TInputMovra& m, int s, int n)
{
    const auto x = m.GestioneNodi.getNodo(s, n);
    return {x.X, x.Y, x.Z};
}

void Vicino(const TPoint3DS& p, double x, double y, double z)
{
    EXPECT_NEAR(p.X, x, 0.01);
    EXPECT_NEAR(p.Y, y, 0.01);
    EXPECT_NEAR(p.Z, z, 0.01);
}

double Lunghezza(const TInputMovra& m, int s, int n)
{
    TPoint3DS a, b;
    EstremiAsta(m, s, n, a, b);
    return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y, double(b.Z) - a.Z);
}

// Beam 1-2 of storey 1: after the storey's 9 columns.
constexpr int Trave12 = 10;

} // namespace

TEST(InputMod3D, NodoSuAstaSpostatoECancellato)
{
    auto m = EsempioTelai();
    const int nodi = m->GestioneNodi.numElementi(1), aste = m->GestioneAste.getNumElemsGlob();
    EXPECT_EQ(nodi, 9);
    EXPECT_EQ(aste, 75);
    auto iniziale = [&](const TInputMovra& x) {
        EXPECT_EQ(x.GestioneNodi.numElementi(1), 9);
        EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 75);
        EXPECT_NEAR(Lunghezza(x, 1, Trave12), 500, 0.01);
    };
    // Inserted at the typed point (200, 0, 320) on beam 1-2.
    Passi(*m, "inserito", [](TInputMovra& x) { SpezzaAsta(x, 1, Trave12, {200, 0, 320}); }, iniziale,
          [](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneNodi.numElementi(1), 10);
              EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 76);
              Vicino(Nodo(x, 1, 10), 200, 0, 320);
              EXPECT_NEAR(Lunghezza(x, 1, Trave12), 200, 0.01);
              EXPECT_NEAR(Lunghezza(x, 1, 22), 300, 0.01);
              // The plan still finds its beam 1-2, on the first piece.
              EXPECT_EQ(x.Travi.Elem(1, x.Travi.getNumTraveFF(1, 2, 1)).NumAsta, Trave12);
          });
    // Moved through the node frame: by plan distance and height from either
    // end, by 3D distance, by coordinates.
    struct Caso { TPaginaFrameNodo pagina; bool iniziale; float dxy, quota, d3, x, y, z; double ex, ey, ez; };
    const Caso casi[] = {
        {TPaginaFrameNodo::DistXYQuota, true, 350, 0, 0, 0, 0, 0, 350, 0, 320},
        {TPaginaFrameNodo::DistXYQuota, false, 120, -40, 0, 0, 0, 0, 380, 0, 280},
        {TPaginaFrameNodo::Dist3D, true, 0, 0, 125, 0, 0, 0, 125, 0, 320},
        {TPaginaFrameNodo::Coordinate, true, 0, 0, 0, 250, 30, 300, 250, 30, 300},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.pagina));
        TValoriFrameNodo v = ValoriFrameNodo(*m, 1, 10, c.pagina, c.iniziale);
        v.DistXY = c.dxy; v.Quota = c.quota; v.Dist3D = c.d3;
        if (c.pagina == TPaginaFrameNodo::Coordinate) v.P = {c.x, c.y, c.z};
        const TPoint3DS prima = Nodo(*m, 1, 10);
        Passi(*m, "spostato", [&](TInputMovra& x) { ApplicaFrameNodo(x, 1, 10, v); },
              [&](const TInputMovra& x) { Vicino(Nodo(x, 1, 10), prima.X, prima.Y, prima.Z); },
              [&](const TInputMovra& x) { Vicino(Nodo(x, 1, 10), c.ex, c.ey, c.ez); });
    }
    // The frame reads back what it wrote: the node at (250, 30, 300).
    const auto v = ValoriFrameNodo(*m, 1, 10, TPaginaFrameNodo::DistXYQuota, true);
    EXPECT_NEAR(v.DistXY, 251.794, 0.001);
    EXPECT_NEAR(v.Quota, -20, 0.001);
    EXPECT_EQ(v.Dist3D, 0); // off the line of its ends
    // Deleted: the beam is whole again.
    Passi(*m, "cancellato", [](TInputMovra& x) { CancellaNodo(x, 1, 10); },
          [](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.numElementi(1), 10); }, iniziale);
}

TEST(InputMod3D, AstaTraDueNodiTipoESpezzataInTre)
{
    auto m = EsempioTelai();
    const int tipo2 = m->GestioneAste.getAsta1(1, 1).Sezione; // the columns' type
    // A diagonal from line 1 to line 5 on storey 1.
    TPianoNum a{};
    Passi(*m, "asta", [&](TInputMovra& x) { a = IntroduciAsta(x, 1, 1, 1, 5, m->GestioneAste.getAsta1(1, Trave12).Sezione); },
          [](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 75); },
          [](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 76);
              EXPECT_NEAR(Lunghezza(x, 1, 22), 672.681, 0.001);
          });
    EXPECT_EQ(a.Piano, 1);
    EXPECT_EQ(a.Num, 22);
    // The section type through the member frame's apply.
    std::vector<TInfoElemMod3d> sel{{}, infoElemDaIdGlob(*m, EM_Asta, m->GestioneAste.getIdGlobale(1, 22))};
    Passi(*m, "tipo",
          [&](TInputMovra& x) {
              ApplicaASelezione(x, sel, CodiceElemento::Aste, [&](const TInfoElemMod3d& e, bool ultima) {
                  x.GestioneAste.setTipSezione(e.piano, e.num, tipo2, ultima);
                  return true;
              });
          },
          [&](const TInputMovra& x) { EXPECT_NE(x.GestioneAste.getAsta1(1, 22).Sezione, tipo2); },
          [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getAsta1(1, 22).Sezione, tipo2); });
    // Split in 3: the lengths sum to the whole, the ends are shared.
    Passi(*m, "spezzata", [](TInputMovra& x) { SpezzaAstaInParti(x, 1, 22, 3); },
          [](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.numElementi(1), 9); },
          [&](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 78);
              EXPECT_EQ(x.GestioneNodi.numElementi(1), 11);
              const int pezzi[] = {22, 23, 24};
              double somma = 0;
              for (int p : pezzi) {
                  EXPECT_NEAR(Lunghezza(x, 1, p), 224.227, 0.001);
                  somma += Lunghezza(x, 1, p);
                  EXPECT_EQ(x.GestioneAste.getAsta1(1, p).Sezione, tipo2);
              }
              EXPECT_NEAR(somma, 672.681, 0.01);
              const auto p1 = x.GestioneAste.getAsta1(1, 22), p2 = x.GestioneAste.getAsta1(1, 23),
                         p3 = x.GestioneAste.getAsta1(1, 24);
              EXPECT_EQ(p1.Filo1, 1);
              EXPECT_EQ(p1.Filo2, p2.Filo1);
              EXPECT_EQ(p2.Filo2, p3.Filo1);
              EXPECT_EQ(p3.Filo2, 5);
              Vicino(Nodo(x, 1, p1.Filo2), 166.667, 150, 320);
          });
}

TEST(InputMod3D, MensolaDallaTestaDiUnPilastro)
{
    // The plain case first, direction and root along the column: length 100 from
    // (0, 0, 300) with node 1 at (0, 0, 0).
    Vicino(PuntoMensola({0, 0, 0}, {0, 0, 300}, 100), 0, 0, 400);
    auto m = EsempioTelai();
    // A fixed line 100 cm behind the head of column 5, at 30° in plan: the
    // cantilever continues from it through the head.
    const int filo = m->AggiungiFiloFisso(413.397f, 400.0f);
    m->SvuotaStoria();
    const TPoint3DS e = PuntoMensola(Nodo(*m, 3, filo), Nodo(*m, 3, 5), 150);
    Vicino(e, 629.904, 525, 960);
    const int sez = m->GestioneAste.getAsta1(1, Trave12).Sezione;
    TEsitoMensola r;
    Passi(*m, "mensola", [&](TInputMovra& x) { r = IntroduciMensola(x, 3, 5, e, sez); },
          [](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.numElementi(3), 10); },
          [](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneNodi.numElementi(3), 11);
              Vicino(Nodo(x, 3, 11), 629.904, 525, 960);
              EXPECT_NEAR(Lunghezza(x, 3, 22), 150, 0.01);
              EXPECT_EQ(x.GestioneNodi.getNodo(3, 11).Tipo, 3);
          });
    // The node frame keeps the direction and takes the typed length.
    TValoriFrameNodo v = ValoriFrameNodo(*m, 3, 11, TPaginaFrameNodo::Coordinate, true);
    EXPECT_NEAR(v.LungMensola, 150, 0.01);
    v.LungMensola = 200;
    ApplicaFrameNodo(*m, 3, 11, v);
    Vicino(Nodo(*m, 3, 11), 673.205, 550, 960);
    // Deleting the end deletes the cantilever.
    CancellaNodo(*m, 3, 11);
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 75);
}

TEST(InputMod3D, FinestraSuUnaCampataCancellaLeSueAste)
{
    auto m = EsempioTelai();
    TStatoMod3D s;
    s.Apri(*m);
    s.Cerca = {EM_Asta};
    const corlin::TScenaPanel3D scena = Panel3D1Paint(*m, s, true);
    corlin::TCameraPlot c;
    c.ImpostaVista("Pianta XY");
    const int w = 800, h = 800;
    auto finestra = [&](double x0, double y0, double x1, double y1) {
        const auto a = c.Proietta({x0, y0, 0}, scena.Minimo, scena.Massimo, w, h);
        const auto b = c.Proietta({x1, y1, 0}, scena.Minimo, scena.Massimo, w, h);
        return ElementiDaCodici(*m, CodiciInFinestra(scena, c, w, h, a[0], a[1], b[0], b[1]));
    };
    // The bay of lines 1, 2, 5, 4 with a margin that reaches no other line.
    const auto sel = finestra(-60, -60, 560, 510);
    EXPECT_EQ(sel.size(), 28u);
    int cancellate = 0;
    Passi(*m, "finestra", [&](TInputMovra& x) { cancellate = CancellaAste(x, sel); },
          [](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 75);
              for (int p = 0; p <= 3; ++p) EXPECT_GT(x.Travi.getNumTraveFF(1, 2, p), 0);
          },
          [](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 47);
              // The plan sees the bay's beams gone, its neighbours kept.
              for (int p = 0; p <= 3; ++p) {
                  EXPECT_EQ(x.Travi.getNumTraveFF(1, 2, p), 0);
                  EXPECT_EQ(x.Travi.getNumTraveFF(4, 5, p), 0);
                  EXPECT_GT(x.Travi.getNumTraveFF(2, 3, p), 0);
              }
              for (int p = 1; p <= 3; ++p) {
                  EXPECT_EQ(x.Pilastri.getPilastro(5, p).Sezione, 0);
                  EXPECT_GT(x.Pilastri.getPilastro(3, p).Sezione, 0);
              }
          });
    EXPECT_EQ(cancellate, 28);
    // A window that catches nothing leaves no undo step behind.
    m->SvuotaStoria();
    const auto vuota = finestra(100, 100, 400, 350);
    EXPECT_EQ(CancellaAste(*m, vuota), 0);
    EXPECT_FALSE(m->PuoAnnullare());
    EXPECT_FALSE(m->GruppoAperto());
}

TEST(InputMod3D, MasterEPianoRealeDiQuattroNodi)
{
    auto m = EsempioTelai();
    const TVetPiano_Num nodi{{2, 1}, {2, 2}, {2, 4}, {2, 5}};
    Passi(*m, "master", [&](TInputMovra& x) { setMaster(x, nodi, -1, true); },
          [&](const TInputMovra& x) { for (const auto& n : nodi) EXPECT_EQ(x.GestioneNodi.getNodo(n.Piano, n.Num).NumMaster, 0); },
          [&](const TInputMovra& x) {
              const int g = x.GestioneNodi.getNodo(2, 1).NumMaster;
              EXPECT_GT(g, 0);
              for (const auto& n : nodi) EXPECT_EQ(x.GestioneNodi.getNodo(n.Piano, n.Num).NumMaster, g);
              EXPECT_EQ(x.GestioneNodi.getNodo(2, 3).NumMaster, 0);
              // The master sits at the mean of its four nodes.
              const auto mm = calcolaNodiMaster(x);
              EXPECT_NEAR(mm[static_cast<std::size_t>(g)].x, 250, 0.01);
              EXPECT_NEAR(mm[static_cast<std::size_t>(g)].y, 225, 0.01);
          });
    const int prima = PianoRealeNodo(*m, 2, 1);
    Passi(*m, "pianoreale", [&](TInputMovra& x) { setPianoReale(x, nodi, -2, true); },
          [&](const TInputMovra& x) { EXPECT_EQ(PianoRealeNodo(x, 2, 1), prima); },
          [&](const TInputMovra& x) {
              const int p = PianoRealeNodo(x, 2, 1);
              EXPECT_NE(p, prima);
              for (const auto& n : nodi) EXPECT_EQ(PianoRealeNodo(x, n.Piano, n.Num), p);
              EXPECT_EQ(PianoRealeNodo(x, 2, 3), prima);
          });
}

TEST(InputMod3D, CaricoDaAreaSulleDueTraviDelPannello)
{
    // A 4 x 5 m panel between its two 5 m beams, 200 daN/m².
    TInputMovra m;
    m.ImpostaPiano(1, "Piano 1", 300);
    for (auto [x, y] : {std::pair{0.f, 0.f}, {500.f, 0.f}, {0.f, 400.f}, {500.f, 400.f}})
        m.AggiungiFiloFisso(x, y);
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "T30x50";
    s.NumMateriale = 1;
    s.D[1] = 30;
    s.D[2] = 50;
    const int t = m.AggiungiTipologia(s);
    const int a = m.InserisciTrave(1, 2, 1, t), b = m.InserisciTrave(3, 4, 1, t);
    m.SvuotaStoria();
    auto qz = [](const TInputMovra& x, int n) { return x.GestioneAste.getAsta1(1, n).GIni.QzGlob; };
    Passi(m, "area", [&](TInputMovra& x) { CaricoDaArea(x, {{1, a}, {1, b}}, AzionePermanente, 0, 200); },
          [&](const TInputMovra& x) { EXPECT_EQ(qz(x, a), 0); EXPECT_EQ(qz(x, b), 0); },
          [&](const TInputMovra& x) {
              for (int n : {a, b}) {
                  EXPECT_NEAR(qz(x, n), -400, 1e-3);
                  EXPECT_NEAR(x.GestioneAste.getAsta1(1, n).GFin.QzGlob, -400, 1e-3);
              }
              // Both beams together carry the panel: 400 daN/m x 5 m x 2.
              EXPECT_NEAR(-(qz(x, a) + qz(x, b)) * 5, 4000, 1e-2);
          });
    // Two members that are not parallel bound no panel.
    const int c = m.InserisciTrave(1, 3, 1, t);
    EXPECT_THROW(CaricoDaArea(m, {{1, a}, {1, c}}, AzionePermanente, 0, 200), vantor::EMovra);
    EXPECT_FALSE(m.GruppoAperto());
}

TEST(InputMod3D, ModificheRifiutateNonCambianoNulla)
{
    auto m = EsempioTelai();
    SpezzaAsta(*m, 1, Trave12, {200, 0, 320});
    m->SvuotaStoria();
    const int sez = m->GestioneAste.getAsta1(1, Trave12).Sezione;
    struct Caso { const char* nome; std::function<void(TInputMovra&)> f; };
    const Caso casi[] = {
        {"nodi coincidenti", [&](TInputMovra& x) { IntroduciAsta(x, 1, 2, 1, 2, sez); }},
        {"gia' unite", [&](TInputMovra& x) { IntroduciAsta(x, 1, 1, 1, 10, sez); }},
        {"fuori dai piani", [](TInputMovra& x) { SpostaNodo(x, 1, 10, {200, 0, 5000}); }},
        {"sotto la fondazione", [](TInputMovra& x) { SpezzaAsta(x, 1, 1, {0, 0, -50}); }},
        {"zero tratti", [](TInputMovra& x) { SpezzaAstaInParti(x, 1, 11, 0); }},
        {"un tratto", [](TInputMovra& x) { SpezzaAstaInParti(x, 1, 11, 1); }},
        {"su un estremo", [](TInputMovra& x) { SpezzaAsta(x, 1, 11, {500, 0, 320}); }},
        {"nodo di filo", [](TInputMovra& x) { CancellaNodo(x, 1, 2); }},
        {"mensola nulla", [&](TInputMovra& x) { IntroduciMensola(x, 1, 2, {500, 0, 320}, sez); }},
    };
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "input_mod3d_rifiuti";
    fs::create_directories(dir);
    auto file = [&](const char* nome) {
        m->SalvaFile(dir / nome);
        std::ifstream in(dir / (std::string(nome) + SuffissoFileModello), std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    const std::string prima = file("prima");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_THROW(c.f(*m), vantor::EMovra);
        EXPECT_FALSE(m->GruppoAperto());
        EXPECT_FALSE(m->PuoAnnullare());
        EXPECT_FALSE(m->PuoRipetere());
        EXPECT_EQ(file("dopo"), prima);
    }
    fs::remove_all(dir);
}

TEST(InputMod3D, ContrattoDeiFrameUnGruppoPerLaSelezione)
{
    auto m = EsempioTelai();
    auto el = [&](int s, int n) { return infoElemDaIdGlob(*m, EM_Nodo, m->GestioneNodi.getIdGlobale(s, n)); };
    std::vector<bool> ultime;
    auto assegna = [&](const TInfoElemMod3d& e, bool ultima) {
        ultime.push_back(ultima);
        m->GestioneNodi.setVincoliEsterni(e.piano, e.num, 4, ultima);
        return true;
    };
    // One element: the setter closes the group.
    EXPECT_EQ(ApplicaASelezione(*m, {{}, el(1, 1)}, CodiceElemento::Nodi, assegna), 1);
    EXPECT_EQ(ultime, std::vector<bool>{true});
    // Three: none closes it, the contract closes it once.
    ultime.clear();
    EXPECT_EQ(ApplicaASelezione(*m, {{}, el(1, 2), el(1, 3), el(2, 4)}, CodiceElemento::Nodi, assegna), 3);
    EXPECT_EQ(ultime, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(m->GruppoAperto());
    m->Annulla();
    for (auto [s, n] : {std::pair{1, 2}, {1, 3}, {2, 4}}) EXPECT_EQ(m->GestioneNodi.getNodo(s, n).Vincoli, 0);
    EXPECT_EQ(m->GestioneNodi.getNodo(1, 1).Vincoli, 4);
    // An empty selection changes nothing.
    m->SvuotaStoria();
    EXPECT_EQ(ApplicaASelezione(*m, {{}}, CodiceElemento::Nodi, assegna), 0);
    EXPECT_FALSE(m->PuoAnnullare());
}

TEST(InputMod3D, PickDeiNodiEDelleAste)
{
    using enum TBottoneMod3D;
    auto m = EsempioTelai();
    TStatoMod3D s;
    s.Apri(*m);
    auto premi = [&](TBottoneMod3D tipo, TBottoneMod3D comando) {
        for (auto b : {TB_Nodi, TB_Aste, TB_Introduci, TB_Cancella, TB_Modifica, TB_Cancella_Mul}) s.ImpostaGiu(b, false);
        s.ImpostaGiu(tipo, true);
        s.ImpostaGiu(comando, true);
    };
    const int32_t trave = codificaIdRef(m->GestioneAste.getIdGlobale(1, Trave12), EM_Asta);
    // Insert: the pick splits the beam, the next pick moves the node along
    // it, the end of the operation makes the whole one undo step.
    premi(TB_Nodi, TB_Introduci);
    EXPECT_TRUE(Panel3D1Selezione(s, trave, {200, 0, 320}));
    EXPECT_EQ(s.inputNodiFase2, 1);
    EXPECT_EQ(s.FrameMostrato, "FrameNodo");
    EXPECT_TRUE(m->GruppoAperto());
    s.SpezzaSoloSuAsse = true;
    EXPECT_TRUE(Panel3D1Selezione(s, trave, {260, 3, 320})); // 3 cm off the axis
    s.terminaOpTemp(false);
    EXPECT_FALSE(m->GruppoAperto());
    Vicino(Nodo(*m, 1, 10), 260, 0, 320);
    EXPECT_NEAR(Lunghezza(*m, 1, 22), 240, 0.01);
    m->Annulla();
    EXPECT_EQ(m->GestioneNodi.numElementi(1), 9);
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 75);
    // Cancelled: the beam is whole again.
    EXPECT_TRUE(Panel3D1Selezione(s, trave, {200, 0, 320}));
    s.terminaOpTemp(true);
    EXPECT_FALSE(m->GruppoAperto());
    EXPECT_EQ(m->GestioneNodi.numElementi(1), 9);
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 75);
    EXPECT_NEAR(Lunghezza(*m, 1, Trave12), 500, 0.01);
    EXPECT_EQ(m->GestioneAste.getAsta1(1, Trave12).Filo2, 2);
    // Delete a member by a pick: one undo step.
    premi(TB_Aste, TB_Cancella);
    m->SvuotaStoria();
    EXPECT_TRUE(Panel3D1Selezione(s, trave, {}));
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 74);
    EXPECT_EQ(m->Travi.getNumTraveFF(1, 2, 1), 0);
    m->Annulla();
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 75);
    EXPECT_FALSE(m->PuoAnnullare());
    // A window that catches nothing leaves no undo step.
    premi(TB_Aste, TB_Cancella_Mul);
    EXPECT_EQ(Panel3D1SelezioneFinestra(s, {}), 0);
    EXPECT_FALSE(m->PuoAnnullare());
}

TEST(InputMod3D, PuntoDellAstaSottoIlCursore)
{
    auto m = EsempioTelai();
    TStatoMod3D s;
    s.Apri(*m);
    const corlin::TScenaPanel3D scena = Panel3D1Paint(*m, s, true);
    corlin::TCameraPlot c;
    c.ImpostaVista("Pianta XY");
    const auto q = c.Proietta({150, 0, 320}, scena.Minimo, scena.Massimo, 800, 800);
    Vicino(PuntoSuAstaDaSchermo(*m, 1, Trave12, c, scena.Minimo, scena.Massimo, 800, 800, q[0], q[1] + 4), 150, 0, 320);
}

TEST(InputMod3D, AsteDaPuntiInCatena)
{
    auto m = EsempioTelai();
    const int sez = m->GestioneAste.getAsta1(1, Trave12).Sezione;
    auto nodo = [&](int s, int n) { return infoElemDaIdGlob(*m, EM_Nodo, m->GestioneNodi.getIdGlobale(s, n)); };
    std::string errore;
    // Lines 1, 5, 9 of storey 2: two diagonals, one undo step.
    const auto fatte = IntroduciAsteDaPunti(*m, {{}, nodo(2, 1), nodo(2, 5), nodo(2, 9)}, sez, errore);
    EXPECT_TRUE(errore.empty());
    ASSERT_EQ(fatte.size(), 2u);
    EXPECT_NEAR(Lunghezza(*m, fatte[0].Piano, fatte[0].Num), 672.681, 0.001);
    EXPECT_NEAR(Lunghezza(*m, fatte[1].Piano, fatte[1].Num), 672.681, 0.001);
    m->Annulla();
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 75);
    EXPECT_FALSE(m->PuoAnnullare());
    // The second pair coincides: the first member stays, the chain stops.
    const auto una = IntroduciAsteDaPunti(*m, {{}, nodo(2, 1), nodo(2, 5), nodo(2, 5), nodo(2, 9)}, sez, errore);
    EXPECT_EQ(una.size(), 1u);
    EXPECT_EQ(errore, "Nodi coincidenti");
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 76);
    // One point makes nothing and leaves no undo step.
    m->SvuotaStoria();
    EXPECT_TRUE(IntroduciAsteDaPunti(*m, {{}, nodo(2, 1)}, sez, errore).empty());
    EXPECT_FALSE(m->PuoAnnullare());
}

// "Visione solida": each member is the box of its section around its axis.
// By hand: beam 1-2 of storey 1 runs along +X from (0, 0, 320) to (500, 0,
// 320); its local z is global Z and y = z x x = +Y, so its 30 x 50 section
// spans Y -15..15 and Z 295..345. Column 1 of storey 1 runs up +Z from
// (0, 0, 0) to (0, 0, 320); local z is global Y, y = Y x Z = +X: its 50 x 50
// section spans X and Y -25..25. Six faces each (four sides, two ends).
TEST(DisegnoMod3D, VisioneSolidaLaScatolaDellaSezione)
{
    auto m = EsempioTelai();
    TStatoMod3D s;
    s.Apri(*m);
    struct Ingombro {
        int facce = 0;
        corlin::TPunto3 min{1e9, 1e9, 1e9}, max{-1e9, -1e9, -1e9};
    };
    auto ingombro = [&](int piano, int num) {
        const auto sc = Panel3D1Paint(*m, s, false);
        const int32_t codice = codificaIdRef(m->GestioneAste.getIdGlobale(piano, num), EM_Asta);
        Ingombro r;
        for (const auto& o : sc.Oggetti)
            if (o.Codice == codice && o.Forma == corlin::TFormaOggettoPanel3D::Faccia) {
                ++r.facce;
                for (const auto& p : o.P)
                    for (int k = 0; k < 3; ++k) {
                        r.min[k] = std::min(r.min[k], p[k]);
                        r.max[k] = std::max(r.max[k], p[k]);
                    }
            }
        return r;
    };
    EXPECT_EQ(ingombro(1, 10).facce, 0); // axis lines only
    s.ImpostaGiu(TBottoneMod3D::TB_Visione_Solida, true);
    struct Caso {
        int piano, num;
        double min[3], max[3];
    };
    for (const Caso& c : {Caso{1, 10, {0, -15, 295}, {500, 15, 345}}, Caso{1, 1, {-25, -25, 0}, {25, 25, 320}}}) {
        const auto r = ingombro(c.piano, c.num);
        EXPECT_EQ(r.facce, 6) << c.num;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(r.min[k], c.min[k], 1e-3) << c.num << " " << k;
            EXPECT_NEAR(r.max[k], c.max[k], 1e-3) << c.num << " " << k;
        }
    }
}

// "Visione solida" of tees, angles and I shapes: the member is its
// section's outline swept along its axis, about the section's centroid,
// where the calculation's axis runs. Beam 1-2 of storey 1 (along +X at Z
// 320, local y = +Y, z = +Z); figures of riferimenti/baricentro_solido_mod3d.py:
// a tee of web 30, height 60, flange 100 x 12 has its centroid 37.636 over
// its bottom, so its outline spans Z 282.364..342.364, the flange from
// 330.364; an angle of 40 x 60, legs 10 (vertical) and 8 (horizontal) has
// it 10.714 from its back and 22.571 over its bottom; an I of flanges 20 x
// 4 and web 6, 40 high, at its middle. The end face's own centroid lies on
// the member's axis (Y 0, Z 320), and the section's properties put the
// centroid where the outline does. One side face per edge of the outline
// and the two ends.
TEST(DisegnoMod3D, VisioneSolidaIlContornoDiTeEAngolari)
{
    using P2 = std::array<double, 2>;
    struct Caso {
        char forma;
        float d[4];
        double yg, zg; // the centroid from the box's bottom-left corner
        std::vector<P2> yz; // outline corners, Y and Z
    };
    const Caso casi[] = {
        {'T', {30, 60, 100, 12}, 50, 37.636,
         {{-15, 282.364}, {15, 282.364}, {15, 330.364}, {50, 330.364}, {50, 342.364}, {-50, 342.364},
          {-50, 330.364}, {-15, 330.364}}},
        {'L', {40, 60, 10, 8}, 10.714, 22.571,
         {{-10.714, 297.429}, {29.286, 297.429}, {29.286, 305.429}, {-0.714, 305.429}, {-0.714, 357.429},
          {-10.714, 357.429}}},
        {'I', {20, 40, 6, 4}, 10, 20,
         {{-10, 300}, {10, 300}, {10, 304}, {3, 304}, {3, 336}, {10, 336}, {10, 340}, {-10, 340}, {-10, 336},
          {-3, 336}, {-3, 304}, {-10, 304}}},
    };
    auto vicino = [](const P2& p, const P2& q) { return std::hypot(p[0] - q[0], p[1] - q[1]) < 2e-3; };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.forma);
        auto m = EsempioTelai();
        TStatoMod3D s;
        s.Apri(*m);
        s.ImpostaGiu(TBottoneMod3D::TB_Visione_Solida, true);
        const int tipo = m->GestioneAste.getAsta1(1, 10).Sezione;
        auto sez = m->EditorTipologie.Tipologia(tipo);
        sez.Forma = static_cast<uint8_t>(c.forma);
        for (int k = 0; k < 4; ++k)
            sez.D[k + 1] = c.d[k];
        m->EditorTipologie.Modifica(tipo, sez);
        const auto prop = vantor2::ParametriSezione(sez);
        EXPECT_NEAR(prop[1], c.yg, 2e-3);
        EXPECT_NEAR(prop[2], c.zg, 2e-3);
        const auto sc = Panel3D1Paint(*m, s, false);
        const int32_t codice = codificaIdRef(m->GestioneAste.getIdGlobale(1, 10), EM_Asta);
        std::size_t facce = 0;
        std::vector<P2> yz;
        std::set<long> x;
        double a2 = 0, sy = 0, sz = 0; // the shoelace sums of the end face at X 0
        for (const auto& o : sc.Oggetti)
            if (o.Codice == codice && o.Forma == corlin::TFormaOggettoPanel3D::Faccia) {
                ++facce;
                bool testa = o.P.size() == c.yz.size();
                for (const auto& p : o.P) {
                    yz.push_back({p[1], p[2]});
                    x.insert(std::lround(p[0]));
                    testa = testa && std::abs(p[0]) < 1e-6;
                }
                if (testa)
                    for (std::size_t i = 0; i < o.P.size(); ++i) {
                        const auto& p = o.P[i];
                        const auto& q = o.P[(i + 1) % o.P.size()];
                        const double k = p[1] * q[2] - q[1] * p[2];
                        a2 += k, sy += (p[1] + q[1]) * k, sz += (p[2] + q[2]) * k;
                    }
            }
        EXPECT_EQ(facce, c.yz.size() + 2);
        EXPECT_EQ(x, (std::set<long>{0, 500}));
        for (const auto& e : c.yz)
            EXPECT_TRUE(std::any_of(yz.begin(), yz.end(), [&](const P2& p) { return vicino(p, e); }))
                << e[0] << " " << e[1];
        for (const auto& p : yz)
            EXPECT_TRUE(std::any_of(c.yz.begin(), c.yz.end(), [&](const P2& e) { return vicino(p, e); }))
                << p[0] << " " << p[1];
        ASSERT_GT(std::abs(a2), 0);
        EXPECT_NEAR(sy / (3 * a2), 0, 1e-3);
        EXPECT_NEAR(sz / (3 * a2), 320, 1e-3);
    }
}

// "Visione solida" on the axes the calculation gives the member (and its
// local loads act along): a beam's section turned by its type's angle or by
// its rotation, a column's from its head with its quarter turn, so that a
// tee column's flange lies on the side of its local z (global -Y) and a
// column turned by 30 degrees turns as the calculation turns it. Beam 1-2
// of storey 1 (30 x 50) by its corners in (Y, Z), the column on line 1
// (50 x 50) by its corners in (X, Y); figures of solido_assi_mod3d.py.
TEST(DisegnoMod3D, VisioneSolidaSugliAssiDelCalcolo)
{
    using P2 = std::array<double, 2>;
    struct Caso {
        const char* nome;
        bool pilastro;
        float rotazione, angoloTipo;
        bool aT; // the column's type made a tee of web 30, height 60, flange 100 x 12
        std::vector<P2> spigoli;
    };
    const Caso casi[] = {
        {"trave, tipo a 90 gradi", false, 0, 90, false, {{25, 305}, {25, 335}, {-25, 335}, {-25, 305}}},
        {"trave ruotata di 30 gradi", false, 30, 0, false,
         {{-0.490, 290.849}, {25.490, 305.849}, {0.490, 349.151}, {-25.490, 334.151}}},
        {"pilastro a T", true, 0, 0, true,
         {{-15, 37.636}, {15, 37.636}, {15, -10.364}, {50, -10.364}, {50, -22.364}, {-50, -22.364}, {-50, -10.364},
          {-15, -10.364}}},
        {"pilastro ruotato di 30 gradi", true, 30, 0, false,
         {{-9.151, 34.151}, {34.151, 9.151}, {9.151, -34.151}, {-34.151, -9.151}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto m = EsempioTelai();
        const int num = c.pilastro ? 1 : 10;
        const auto a = m->GestioneAste.getAsta1(1, num);
        ASSERT_EQ(AstaOrizzontale(a.TipoAsta), !c.pilastro);
        if (c.pilastro)
            ASSERT_EQ(a.Filo1, 1);
        m->GestioneAste.setRotazione(1, num, c.rotazione);
        auto sez = m->EditorTipologie.Tipologia(a.Sezione);
        sez.Angolo = c.angoloTipo;
        if (c.aT) {
            sez.Forma = static_cast<uint8_t>('T');
            const float d[4] = {30, 60, 100, 12};
            for (int k = 0; k < 4; ++k)
                sez.D[k + 1] = d[k];
        }
        m->EditorTipologie.Modifica(a.Sezione, sez);
        TStatoMod3D s;
        s.Apri(*m);
        s.ImpostaGiu(TBottoneMod3D::TB_Visione_Solida, true);
        const int32_t codice = codificaIdRef(m->GestioneAste.getIdGlobale(1, num), EM_Asta);
        std::size_t facce = 0;
        std::vector<P2> punti;
        std::set<long> lungo; // the other coordinate: the member's two ends
        for (const auto& o : Panel3D1Paint(*m, s, false).Oggetti)
            if (o.Codice == codice && o.Forma == corlin::TFormaOggettoPanel3D::Faccia) {
                ++facce;
                for (const auto& p : o.P) {
                    punti.push_back(c.pilastro ? P2{p[0], p[1]} : P2{p[1], p[2]});
                    lungo.insert(std::lround(c.pilastro ? p[2] : p[0]));
                }
            }
        EXPECT_EQ(facce, c.spigoli.size() + 2);
        EXPECT_EQ(lungo, (c.pilastro ? std::set<long>{0, 320} : std::set<long>{0, 500}));
        auto vicino = [](const P2& p, const P2& q) { return std::hypot(p[0] - q[0], p[1] - q[1]) < 2e-3; };
        for (const auto& e : c.spigoli)
            EXPECT_TRUE(std::any_of(punti.begin(), punti.end(), [&](const P2& p) { return vicino(p, e); }))
                << e[0] << " " << e[1];
        for (const auto& p : punti)
            EXPECT_TRUE(std::any_of(c.spigoli.begin(), c.spigoli.end(), [&](const P2& e) { return vicino(p, e); }))
                << p[0] << " " << p[1];
    }
    // A round column of diameter 50: the panel's cylinder, one face per
    // facet and the two ends, every corner 25 from the axis.
    auto m = EsempioTelai();
    const auto a = m->GestioneAste.getAsta1(1, 1);
    auto sez = m->EditorTipologie.Tipologia(a.Sezione);
    sez.Forma = static_cast<uint8_t>('C');
    sez.D[1] = 50;
    m->EditorTipologie.Modifica(a.Sezione, sez);
    TStatoMod3D s;
    s.Apri(*m);
    s.ImpostaGiu(TBottoneMod3D::TB_Visione_Solida, true);
    const int32_t codice = codificaIdRef(m->GestioneAste.getIdGlobale(1, 1), EM_Asta);
    int facce = 0;
    for (const auto& o : Panel3D1Paint(*m, s, false).Oggetti)
        if (o.Codice == codice && o.Forma == corlin::TFormaOggettoPanel3D::Faccia) {
            ++facce;
            for (const auto& p : o.P)
                EXPECT_NEAR(std::hypot(p[0], p[1]), 25, 1e-3);
        }
    EXPECT_EQ(facce, corlin::LatiCilindro + 2);
}

// "Visualizza risultati" on a member: the member alone is selected and the
// model is asked for the results of its check element, a column as kind 0
// and a beam as kind 1 (2 on a foundation-beam section), with the number
// the checks gave it; a member the checks made nothing of says so once the
// checks are run; without a handler the pick only selects.
TEST(InputMod3D, RisultatiDellAstaIndicata)
{
    using enum TBottoneMod3D;
    auto m = EsempioTelai();
    TStatoMod3D s;
    s.Apri(*m);
    s.ImpostaGiu(TB_Aste, true);
    s.ImpostaGiu(TB_VisRisultati, true);
    m->GestioneAste.setIndiceVerifica(1, 1, 5);        // the first column of storey 1
    m->GestioneAste.setIndiceVerifica(1, Trave12, 8);
    const int32_t colonna = codificaIdRef(m->GestioneAste.getIdGlobale(1, 1), EM_Asta);
    const int32_t trave = codificaIdRef(m->GestioneAste.getIdGlobale(1, Trave12), EM_Asta);
    const int32_t altra = codificaIdRef(m->GestioneAste.getIdGlobale(1, Trave12 + 1), EM_Asta);
    ASSERT_FALSE(AstaOrizzontale(m->GestioneAste.getAsta1(1, 1).TipoAsta));
    ASSERT_TRUE(AstaOrizzontale(m->GestioneAste.getAsta1(1, Trave12).TipoAsta));
    m->GestioneAste.setIndiceVerifica(1, Trave12 + 1, 0);
    m->SvuotaStoria();

    // No handler: the member is selected, nothing else.
    EXPECT_TRUE(Panel3D1Selezione(s, colonna, {}));
    ASSERT_EQ(s.NumSel(), 1);
    EXPECT_EQ(s.selElem[1].idGlob, m->GestioneAste.getIdGlobale(1, 1));

    std::vector<std::pair<int, int>> chiesti;
    m->OnVisRisultati.Sottoscrivi([&](int t, int id, bool& ok) {
        chiesti.emplace_back(t, id);
        ok = id > 0;
    });
    m->DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    EXPECT_TRUE(Panel3D1Selezione(s, colonna, {}));
    EXPECT_TRUE(Panel3D1Selezione(s, trave, {}));
    ASSERT_EQ(s.NumSel(), 1);
    EXPECT_EQ(s.selElem[1].idGlob, m->GestioneAste.getIdGlobale(1, Trave12));
    EXPECT_EQ(s.Messaggio, "Risultati di verifica dell'asta indicata");
    EXPECT_TRUE(Panel3D1Selezione(s, altra, {}));
    EXPECT_EQ(s.Messaggio, "Nessun risultato di verifica per l'asta indicata: è esclusa dalle verifiche o non ne fa parte");
    EXPECT_EQ(chiesti, (std::vector<std::pair<int, int>>{{0, 5}, {1, 8}, {1, 0}}));
    // The model is left as it was: no undo step.
    EXPECT_FALSE(m->PuoAnnullare());
}

// One storey or one frame shown: the node numbers, restraints and forces
// of the others go with their nodes. Framed example, nodes numbered by
// their global id, restraints and the forces of condition 1 shown, a
// force on node 1 of storey 1. Storey 1 alone: a number for each of its
// nine nodes and no other, its force kept (it was dropped with the storey
// 0 it was taken for), no restraint (they are on storey 0). Frame 1 alone
// (fixed lines 1, 2, 3): the numbers and restraints of the nodes on its
// lines only (before, every storey's numbers and every restraint stayed).
TEST(DisegnoMod3D, FiltriDiPianoETelaioSuNumeriESimboli)
{
    auto m = EsempioTelai();
    m->ModificaDatiGenerali([](TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Forze";
        d.Azioni.Tipi[1] = 1;
    });
    AssegnaForzeNodo(*m, 1, 1, 1, 0, 0, -1000);
    TStatoMod3D s;
    s.Apri(*m);
    s.ImpostaGiu(TBottoneMod3D::TB_VincEst, true);
    s.ImpostaGiu(TBottoneMod3D::TB_CarichiCon, true);
    s.NumAzioneNodi = 1;
    const int32_t forzata = codificaIdRef(m->GestioneNodi.getIdGlobale(1, 1), EM_Nodo);
    auto codici = [](const corlin::TScenaPanel3D& sc) {
        std::set<int32_t> sfere, testi, simboli;
        for (const auto& o : sc.Oggetti)
            if (o.Forma == corlin::TFormaOggettoPanel3D::Sfera && o.Codice > 0)
                sfere.insert(o.Codice);
            else if (o.Codice == 0 && o.Riferimento != 0)
                simboli.insert(o.Riferimento);
        for (const auto& t : sc.Testi)
            testi.insert(t.Riferimento);
        return std::array{sfere, testi, simboli};
    };
    const auto tutta = Panel3D1Paint(*m, s, false);
    ASSERT_GT(tutta.Testi.size(), 9u);

    auto piano1 = tutta;
    FiltraPianoTelaio(*m, piano1, 1, 0);
    const auto [sfere1, testi1, simboli1] = codici(piano1);
    EXPECT_EQ(sfere1.size(), 9u);
    EXPECT_EQ(piano1.Testi.size(), 9u);
    EXPECT_EQ(testi1, sfere1);
    EXPECT_EQ(simboli1, (std::set<int32_t>{forzata}));
    for (const auto& t : piano1.Testi)
        EXPECT_EQ(t.Piano, 1);
    for (const auto& o : piano1.Oggetti)
        EXPECT_EQ(o.Piano, 1);

    auto piano2 = tutta;
    FiltraPianoTelaio(*m, piano2, 2, 0);
    EXPECT_EQ(codici(piano2)[2].count(forzata), 0u);

    auto telaio1 = tutta;
    FiltraPianoTelaio(*m, telaio1, -1, 1);
    const auto fili = m->Telai.getFili(1);
    const auto [sfereT, testiT, simboliT] = codici(telaio1);
    EXPECT_FALSE(testiT.empty());
    EXPECT_EQ(testiT, sfereT);
    std::size_t vincoli = 0;
    for (const auto& o : telaio1.Oggetti)
        if (o.Codice == 0 && o.Riferimento != 0) {
            int32_t n = 0;
            TTipoElemMod3d t = EM_None;
            decodificaIdRef(o.Riferimento, n, t);
            ASSERT_EQ(t, EM_Nodo);
            EXPECT_NE(std::find(fili.begin(), fili.end(), o.Telaio), fili.end());
            vincoli += o.Riferimento != forzata;
        }
    EXPECT_GT(vincoli, 0u);
    for (const auto& c : testiT) {
        int32_t n = 0;
        TTipoElemMod3d t = EM_None;
        decodificaIdRef(c, n, t);
        int piano = 0, num = 0;
        TNodo nd;
        m->GestioneNodi.getNodoGlob(n, piano, num, nd);
        ASSERT_EQ(nd.Tipo, 0);
        EXPECT_NE(std::find(fili.begin(), fili.end(), num), fili.end()) << num;
    }
}

// FRP wraps drawn on a member go with it through the storey and frame
// filters (they were drawn on storey 0, frame 0: gone with storey 1 shown,
// left floating with any frame). The first column of storey 1 of the
// framed example wrapped over its whole height by 6 strips 10 cm wide
// (24 faces in the solid view).
TEST(DisegnoMod3D, RinforziConLaLoroAsta)
{
    auto m = EsempioTelai();
    nubrel::TRecordFrp r;
    r.Imposta(1, 1, 1, 1, 0);
    r.Byte.Set<uint8_t>(252, 1);
    r.Byte.Set<float>(253, 100);
    r.Byte.Set<int32_t>(257, 6);
    r.Byte.Set<float>(261, 10);
    r.Byte.Set<uint8_t>(265, 1);
    r.Byte.Set<float>(266, 0.165f);
    m->GestioneAste.MutElem(1, 1).Asta.IdFrp = m->AggiungiFrp(r);
    TStatoMod3D s;
    s.Apri(*m);
    s.ImpostaGiu(TBottoneMod3D::TB_Visione_Solida, true);
    s.ImpostaGiu(TBottoneMod3D::TB_FrpCls, true);
    const int32_t colonna = codificaIdRef(m->GestioneAste.getIdGlobale(1, 1), EM_Asta);
    const auto tutta = Panel3D1Paint(*m, s, false);
    auto strisce = [&](const corlin::TScenaPanel3D& sc) {
        return std::count_if(sc.Oggetti.begin(), sc.Oggetti.end(), [&](const corlin::TOggettoPanel3D& o) {
            return o.Codice == 0 && o.Riferimento == colonna && o.Forma == corlin::TFormaOggettoPanel3D::Faccia;
        });
    };
    auto colonnaC = [&](const corlin::TScenaPanel3D& sc) {
        return std::any_of(sc.Oggetti.begin(), sc.Oggetti.end(), [&](const auto& o) { return o.Codice == colonna; });
    };
    ASSERT_EQ(strisce(tutta), 24);
    struct Caso {
        int piano, telaio;
    };
    for (const Caso c : {Caso{1, 0}, Caso{2, 0}, Caso{0, 0}, Caso{-1, 1}, Caso{-1, 2}, Caso{-1, 4}}) {
        SCOPED_TRACE(std::to_string(c.piano) + " " + std::to_string(c.telaio));
        auto sc = tutta;
        FiltraPianoTelaio(*m, sc, c.piano, c.telaio);
        EXPECT_EQ(strisce(sc), colonnaC(sc) ? 24 : 0);
    }
    auto sc = tutta;
    FiltraPianoTelaio(*m, sc, 1, 0);
    EXPECT_TRUE(colonnaC(sc));
    EXPECT_EQ(strisce(sc), 24);
}
