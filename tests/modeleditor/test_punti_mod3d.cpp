// The point input and the member frame of the 3D editor on the framed
// example: members and cantilevers from picked points, the member frame's
// type, cantilever end and split values, bracing of a bay, property copy,
// the distance between two nodes and the load of an area from the load
// rows. Each edit is checked after it, after undo, after redo and after
// saving and reopening the archive. Hand figures: riferimenti/punti_mod3d.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checkdata/preparation/UGeometriaFili.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UPuntiMod3D.h"
#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/UStatoMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace modeleditor;
using namespace nubrel;
using enum TTipoElemMod3d;
using enum TBottoneMod3D;
namespace fs = std::filesystem;
using vantor::TPoint3DS;

namespace {

std::unique_ptr<TInputMovra> EsempioP()
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    m->SvuotaStoria();
    return m;
}

std::unique_ptr<TInputMovra> RiapriP(TInputMovra& m, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "punti_mod3d";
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

// The model after the edit, after undo (as before), after redo and reopened.
void PassiP(TInputMovra& m, const std::string& nome, const std::function<void(TInputMovra&)>& modifica,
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
    auto r = RiapriP(m, nome);
    { SCOPED_TRACE("riaperto"); dopo(*r); }
}

TPoint3DS NodoP(const TInputMovra& m, int s, int n)
{
    const auto x = m.GestioneNodi.getNodo(s, n);
    return {x.X, x.Y, x.Z};
}

void VicinoP(const TPoint3DS& p, double x, double y, double z)
{
    EXPECT_NEAR(p.X, x, 0.01);
    EXPECT_NEAR(p.Y, y, 0.01);
    EXPECT_NEAR(p.Z, z, 0.01);
}

double LunghezzaP(const TInputMovra& m, int s, int n)
{
    TPoint3DS a, b;
    EstremiAsta(m, s, n, a, b);
    return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y, double(b.Z) - a.Z);
}

int32_t CodiceNodoP(const TInputMovra& m, int s, int n) { return codificaIdRef(m.GestioneNodi.getIdGlobale(s, n), EM_Nodo); }
int32_t CodiceAstaP(const TInputMovra& m, int s, int n) { return codificaIdRef(m.GestioneAste.getIdGlobale(s, n), EM_Asta); }
TInfoElemMod3d AstaP(const TInputMovra& m, int s, int n) { return infoElemDaIdGlob(m, EM_Asta, m.GestioneAste.getIdGlobale(s, n)); }

// The state with one kind and one command down, as the bars leave them.
void PremiP(TStatoMod3D& s, TBottoneMod3D tipo, TBottoneMod3D comando)
{
    for (auto b : BottoniBarraTipi()) s.ImpostaGiu(b, false);
    for (auto b : BottoniBarraComandi()) if (eComandoDelGruppo(b)) s.ImpostaGiu(b, false);
    s.ImpostaGiu(tipo, true);
    s.ImpostaGiu(comando, true);
}

constexpr int TraveP12 = 10; // beam 1-2 of storeys 1 and 2, after their 9 columns

} // namespace

TEST(PuntiMod3D, AsteEMensolaDaiPuntiConLaTipologiaDelFrame)
{
    auto m = EsempioP();
    TStatoMod3D s;
    s.Apri(*m);
    const int sez = m->GestioneAste.getAsta1(1, 1).Sezione; // the columns' type
    // Members: lines 1, 5, 9 of storey 2, the frame's type.
    PremiP(s, TB_Aste, TB_Introduci);
    s.FrameAste.Sezione = sez;
    s.FrameAste.SezioneScelta = true; // picked in the frame: whatever the lie
    std::string msg;
    PassiP(*m, "aste",
          [&](TInputMovra&) {
              EXPECT_TRUE(Panel3D1Input(s, {CodiceNodoP(*m, 2, 1), CodiceNodoP(*m, 2, 5), CodiceNodoP(*m, 2, 9)}, msg));
          },
          [](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 75); },
          [&](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 77);
              for (int n : {22, 23}) {
                  EXPECT_NEAR(LunghezzaP(x, 2, n), 672.681, 0.001);
                  EXPECT_EQ(x.GestioneAste.getAsta1(2, n).Sezione, sez);
              }
          });
    EXPECT_TRUE(msg.empty());
    EXPECT_EQ(s.NumSel(), 2);
    EXPECT_EQ(s.FrameMostrato, "FrameAste");
    // A refusal comes back as the model's message, nothing made.
    m->SvuotaStoria();
    EXPECT_FALSE(Panel3D1Input(s, {CodiceNodoP(*m, 2, 1), CodiceNodoP(*m, 2, 5)}, msg));
    EXPECT_EQ(msg, "Esiste già un'asta tra i due nodi");
    EXPECT_FALSE(m->PuoAnnullare());

    // Cantilever 150 cm from the head of column 5 at 30° in plan: the
    // direction node 100 cm behind it.
    const int filo = m->AggiungiFiloFisso(413.397f, 400.0f);
    m->SvuotaStoria();
    PremiP(s, TB_Mensole, TB_Introduci);
    s.FrameAste.Lunghezza = 150;
    const int nodi3 = m->GestioneNodi.numElementi(3);
    PassiP(*m, "mensola", [&](TInputMovra&) { EXPECT_TRUE(Panel3D1Input(s, {CodiceNodoP(*m, 3, filo), CodiceNodoP(*m, 3, 5)}, msg)); },
          [&](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.numElementi(3), nodi3); },
          [&](const TInputMovra& x) {
              VicinoP(NodoP(x, 3, nodi3 + 1), 629.904, 525, 960);
              EXPECT_EQ(x.GestioneAste.getAsta1(3, 22).Sezione, sez);
          });
    // The frame shows root, free end and length; typed coordinates move the
    // end whatever the length holds.
    ASSERT_EQ(s.NumSel(), 4);
    auto v = ValoriFrameAste(*m, TTipoInputFrameAste::TIFA_Mensola, s.selElem);
    EXPECT_EQ(v.NodoRadice, m->GestioneNodi.getIdGlobale(3, 5));
    VicinoP(v.Radice, 500, 450, 960);
    EXPECT_NEAR(v.Lunghezza, 150, 0.01);
    v.PerLunghezza = false;
    v.Fine = {600, 450, 960};
    v.Lunghezza = 999;
    v.Sezione = m->GestioneAste.getAsta1(1, TraveP12).Sezione;
    const auto sel = s.selElem;
    PassiP(*m, "mensola frame", [&](TInputMovra& x) { ApplicaFrameAste(x, v, sel); },
          [&](const TInputMovra& x) { VicinoP(NodoP(x, 3, nodi3 + 1), 629.904, 525, 960); },
          [&](const TInputMovra& x) {
              VicinoP(NodoP(x, 3, nodi3 + 1), 600, 450, 960);
              EXPECT_NEAR(LunghezzaP(x, 3, 22), 100, 0.01);
              EXPECT_EQ(x.GestioneAste.getAsta1(3, 22).Sezione, v.Sezione);
          });
    // By length again, 200 cm along the same direction.
    v.PerLunghezza = true;
    v.Lunghezza = 200;
    ApplicaFrameAste(*m, v, sel);
    VicinoP(NodoP(*m, 3, nodi3 + 1), 673.205, 550, 960);
    // Two picks of one node: "Nodi coincidenti", nothing made.
    m->SvuotaStoria();
    EXPECT_FALSE(Panel3D1Input(s, {CodiceNodoP(*m, 3, 5), CodiceNodoP(*m, 3, 5)}, msg));
    EXPECT_EQ(msg, "Nodi coincidenti");
    EXPECT_FALSE(m->PuoAnnullare());
}

TEST(PuntiMod3D, TipologiaPredefinitaSecondoLaGiacituraDellAsta)
{
    // The lie from the two ends (cm).
    const struct {
        TPoint3DS a, b;
        TGiacituraAsta g;
    } giaciture[] = {
        {{0, 0, 0}, {0, 0, 300}, TGiacituraAsta::Verticale},
        {{0, 0, 0}, {0.04f, 0, 300}, TGiacituraAsta::Verticale},
        {{0, 0, 300}, {500, 450, 300}, TGiacituraAsta::Orizzontale},
        {{0, 0, 300}, {500, 0, 300.04f}, TGiacituraAsta::Orizzontale},
        {{0, 0, 300}, {500, 0, 400}, TGiacituraAsta::Inclinata},
    };
    for (const auto& c : giaciture)
        EXPECT_EQ(GiacituraAsta(c.a, c.b), c.g) << c.b.X << " " << c.b.Z;

    // Models of section types by name (a leading '*' marks a foundation
    // type) and members by lie and type.
    struct Asta {
        TGiacituraAsta g;
        int tipo;
    };
    using enum TGiacituraAsta;
    const struct {
        const char* caso;
        std::vector<std::string> tipi;
        std::vector<Asta> aste;
        TUltimeSezioniAste ultime;
        int orizzontale, verticale, inclinata;
    } casi[] = {
        {"names only", {"Pilastro 40x40", "Trave 30x60"}, {}, {}, 2, 1, 2},
        {"names, timber words", {"Trave GL24h 20x40", "Colonna GL24h 30x30"}, {}, {}, 1, 2, 1},
        {"names in any case", {"sezione", "  TRAVE 30x50", "pilastro 30x30"}, {}, {}, 2, 3, 2},
        {"no name says its use", {"*Fondazione 80x100", "A", "B"}, {}, {}, 2, 2, 2},
        {"foundation types only", {"*Plinto", "*Trave rovescia"}, {}, {}, 1, 1, 1},
        {"foundation name skipped", {"*Trave rovescia 60x100", "Trave 30x50"}, {}, {}, 2, 2, 2},
        {"most used of the lie", {"Pilastro 50x50", "Trave 30x50", "Trave 40x70"},
         {{Orizzontale, 3}, {Orizzontale, 3}, {Orizzontale, 2}, {Verticale, 1}}, {}, 3, 1, 2},
        {"a tie: the lower number", {"Pilastro 50x50", "Trave 30x50", "Trave 40x70"},
         {{Orizzontale, 3}, {Orizzontale, 2}, {Inclinata, 1}}, {}, 2, 1, 1},
        {"foundation members not counted", {"*Trave rovescia", "Trave 30x50", "Pilastro 50x50"},
         {{Orizzontale, 1}, {Orizzontale, 1}, {Verticale, 3}}, {}, 2, 3, 2},
        {"last of the session first", {"Pilastro 50x50", "Trave 30x50", "Trave 40x70"},
         {{Orizzontale, 2}, {Verticale, 1}}, {3, 3, 0}, 3, 3, 2},
        {"last no longer usable", {"*Plinto", "Trave 30x50", "Pilastro 50x50"}, {}, {1, 9, 0}, 2, 3, 2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        TInputMovra m;
        m.ImpostaPiano(1, "Piano 1", 300);
        m.ImpostaPiano(2, "Piano 2", 300);
        for (auto [x, y] : {std::pair{0.f, 0.f}, {500.f, 0.f}, {0.f, 400.f}, {500.f, 400.f}})
            m.AggiungiFiloFisso(x, y);
        for (const auto& nome : c.tipi) {
            vantor2::TSezione t;
            t.Forma = 'R';
            t.Nome = nome[0] == '*' ? nome.substr(1) : nome;
            t.Fondazione = nome[0] == '*';
            t.NumMateriale = 1;
            t.D[1] = 30;
            t.D[2] = 50;
            m.AggiungiTipologia(t);
        }
        int vert = 0, orizz = 0;
        for (const auto& a : c.aste) {
            if (a.g == Verticale) {
                m.InserisciPilastro(1 + vert++ % 4, 1, a.tipo);
            } else if (a.g == Orizzontale) {
                const int f = orizz++ % 4;
                m.InserisciTrave(1 + f, 1 + (f + 1) % 4, 1, a.tipo);
            } else {
                // From the foot of line 1 to the head of line 4.
                IntroduciAsta(m, 0, 1, 1, 4, a.tipo);
            }
        }
        EXPECT_EQ(SezionePredefinitaAsta(m, Orizzontale, c.ultime), c.orizzontale);
        EXPECT_EQ(SezionePredefinitaAsta(m, Verticale, c.ultime), c.verticale);
        EXPECT_EQ(SezionePredefinitaAsta(m, Inclinata, c.ultime), c.inclinata);
    }
}

TEST(PuntiMod3D, FrameAsteTipologiaDiTreAsteESpezzaConPasso)
{
    auto m = EsempioP();
    const int tipoPil = m->GestioneAste.getAsta1(1, 1).Sezione;
    // Caption of beam 1-2 of storey 1: 12 foundation beams before it, the
    // 9 foundation nodes before its ends.
    std::vector<TInfoElemMod3d> una{{}, AstaP(*m, 1, TraveP12)};
    const int idAsta = 22, idNi = 10, idNf = 11;
    EXPECT_EQ(ValoriFrameAste(*m, TTipoInputFrameAste::TIFA_Aste, una).Titolo,
              "Asta " + std::to_string(idAsta) + "(Ni " + std::to_string(idNi) + "-Nf " + std::to_string(idNf) + ")");
    EXPECT_EQ(ValoriFrameAste(*m, TTipoInputFrameAste::TIFA_Aste, {{}}).Titolo, "Asta 0(Ni 0-Nf 0)");
    // Three beams take the type in one undo step.
    const std::vector<TInfoElemMod3d> tre{{}, AstaP(*m, 1, 10), AstaP(*m, 1, 11), AstaP(*m, 2, 12)};
    TValoriFrameAste v = ValoriFrameAste(*m, TTipoInputFrameAste::TIFA_Aste, tre);
    const int prima = v.Sezione;
    v.Sezione = tipoPil;
    PassiP(*m, "tipo", [&](TInputMovra& x) { ApplicaFrameAste(x, v, tre); },
          [&](const TInputMovra& x) { for (int i = 1; i <= 3; ++i) EXPECT_EQ(x.GestioneAste.getAsta1(tre[i].piano, tre[i].num).Sezione, prima); },
          [&](const TInputMovra& x) { for (int i = 1; i <= 3; ++i) EXPECT_EQ(x.GestioneAste.getAsta1(tre[i].piano, tre[i].num).Sezione, tipoPil); });
    // A type the model lacks and an empty selection are refused.
    v.Sezione = m->EditorTipologie.numTipologie() + 1;
    m->SvuotaStoria();
    EXPECT_THROW(ApplicaFrameAste(*m, v, tre), vantor::EMovra);
    v.Sezione = tipoPil;
    EXPECT_THROW(ApplicaFrameAste(*m, v, {{}}), vantor::EMovra);
    EXPECT_FALSE(m->PuoAnnullare());

    // The parts of a 500 cm beam: typed, or the fewest not longer than the step.
    struct Caso { bool perNumero; int n, passo, attese; };
    for (const Caso c : {Caso{true, 3, 0, 3}, Caso{false, 0, 120, 5}, Caso{false, 0, 100, 5}, Caso{false, 0, 499, 2}}) {
        TValoriFrameAste w;
        w.PerNumero = c.perNumero; w.NTratti = c.n; w.Passo = c.passo;
        EXPECT_EQ(PartiSpezzamento(500, w), c.attese) << c.passo;
    }
    // Picked with "Spezza asta in parti uguali", step 120: five pieces of 100.
    TStatoMod3D s;
    s.Apri(*m);
    PremiP(s, TB_Nodi, TB_SpezzaAstaMultiplo);
    s.FrameAste.PerNumero = false;
    s.FrameAste.Passo = 120;
    PassiP(*m, "spezza", [&](TInputMovra&) { EXPECT_TRUE(Panel3D1Selezione(s, CodiceAstaP(*m, 1, TraveP12), {})); },
          [](const TInputMovra& x) { EXPECT_NEAR(LunghezzaP(x, 1, TraveP12), 500, 0.01); },
          [](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 79);
              EXPECT_NEAR(LunghezzaP(x, 1, TraveP12), 100, 0.01);
              for (int n = 22; n <= 25; ++n) EXPECT_NEAR(LunghezzaP(x, 1, n), 100, 0.01);
          });
}

// A column turned from reinforced concrete to steel by the member frame (or
// by a property copy) is steel for every reader of its line's column record:
// the section type of the line that the joint and beam-end checks take, and
// the self weight the solver input gives the column's rigid zone.
TEST(PuntiMod3D, ColonnaInAcciaioAncheNelRecordDelFilo)
{
    auto m = EsempioP();
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
        s.PesoSpecifico = 7850;
    });
    vantor2::TSezione he;
    he.Forma = 'I', he.Nome = "HE 200 B", he.TipoMateriale = 2, he.NumMateriale = 1;
    he.D[1] = 20, he.D[2] = 20, he.D[3] = 0.9f, he.D[4] = 1.5f;
    const int tipoHE = m->AggiungiTipologia(he);
    EXPECT_NEAR(m->EditorTipologie.getParametri(tipoHE)[0], 75.3, 1e-4);
    m->SvuotaStoria();
    const int tipoCls = m->GestioneAste.getAsta1(1, 1).Sezione;
    ASSERT_EQ(m->GestioneAste.getAsta1(1, 1).Filo1, 1);
    ASSERT_EQ(m->GestioneAste.getAsta1(1, 2).Filo1, 2);
    // Rigid zone of 40 cm: 50x50 concrete at 2500 daN/m3, 250 daN; the
    // HE 200 B (2 x 20 x 1.5 + 17 x 0.9 = 75.3 cm2) at 7850 daN/m3, 23.644 daN.
    auto colonna = [&](const TInputMovra& x, int filo, int tipo, double peso) {
        SCOPED_TRACE("filo " + std::to_string(filo));
        EXPECT_EQ(x.Pilastri.getPilastro(filo, 1).Sezione, tipo);
        int numero = filo;
        EXPECT_EQ(checkdata::TipologiaPilastroSuFilo(x, numero, 1), tipo);
        EXPECT_NEAR(femprep::PesoZonaRigida(x, filo, 1, 40), peso, 1e-3);
    };
    const std::vector<TInfoElemMod3d> una{{}, AstaP(*m, 1, 1)};
    TValoriFrameAste v = ValoriFrameAste(*m, TTipoInputFrameAste::TIFA_Aste, una);
    EXPECT_EQ(v.Sezione, tipoCls);
    v.Sezione = tipoHE;
    PassiP(*m, "acciaio", [&](TInputMovra& x) { ApplicaFrameAste(x, v, una); },
          [&](const TInputMovra& x) { colonna(x, 1, tipoCls, 250); },
          [&](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneAste.getAsta1(1, 1).Sezione, tipoHE);
              colonna(x, 1, tipoHE, 23.6442);
              colonna(x, 2, tipoCls, 250);
          });
    // The member's type copied onto the column of line 2.
    TCampiCopiaAsta campi;
    campi.Sezione = true, campi.Carichi = false;
    PassiP(*m, "copia", [&](TInputMovra& x) { CopiaProprietaAsta(x, {1, 1}, {1, 2}, campi, true); },
          [&](const TInputMovra& x) { colonna(x, 2, tipoCls, 250); },
          [&](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneAste.getAsta1(1, 2).Sezione, tipoHE);
              colonna(x, 2, tipoHE, 23.6442);
              colonna(x, 3, tipoCls, 250);
          });
    // A beam's type moves its beam-line record with it.
    const std::vector<TInfoElemMod3d> trave{{}, AstaP(*m, 1, TraveP12)};
    v.Sezione = tipoCls;
    ApplicaFrameAste(*m, v, trave);
    for (int t = 1; t <= m->Travi.numElementi(1); ++t)
        if (m->Travi.Elem(1, t).NumAsta == TraveP12)
            EXPECT_EQ(m->Travi.Elem(1, t).Sezione, tipoCls);
}

// The steel and timber top storey of the example keeps its line records
// with its members: HE 200 B on line 1, timber on line 3, concrete elsewhere.
TEST(PuntiMod3D, UltimoPianoInAcciaioELegnoNeiRecordDeiFili)
{
    auto m = EsempioP();
    const int tipoCls = m->Pilastri.getPilastro(2, 3).Sezione;
    const auto t = AcciaioLegnoUltimoPianoEsempio(*m);
    EXPECT_EQ(m->Pilastri.getPilastro(1, 3).Sezione, t.HE);
    EXPECT_EQ(m->Pilastri.getPilastro(3, 3).Sezione, t.ColonnaLegno);
    EXPECT_EQ(m->Pilastri.getPilastro(2, 3).Sezione, tipoCls);
    EXPECT_EQ(m->Pilastri.getPilastro(1, 2).Sezione, tipoCls);
}

TEST(PuntiMod3D, ControventoDellaMagliaTraDueTravi)
{
    auto m = EsempioP();
    TStatoMod3D s;
    s.Apri(*m);
    PremiP(s, TB_Controventi, TB_Introduci);
    const int sez = m->GestioneAste.getAsta1(1, TraveP12).Sezione;
    s.FrameAste.Sezione = sez;
    const int nodi2 = m->GestioneNodi.numElementi(2);
    // Beam 1-2 of storeys 1 and 2 bound the bay x 0..500, z 320..640.
    EXPECT_FALSE(Panel3D1Selezione(s, CodiceAstaP(*m, 1, TraveP12), {}));
    EXPECT_EQ(s.NumSel(), 1);
    auto prima = [](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 75); };
    PassiP(*m, "controvento", [&](TInputMovra&) { EXPECT_TRUE(Panel3D1Selezione(s, CodiceAstaP(*m, 2, TraveP12), {})); }, prima,
          [&](const TInputMovra& x) {
              EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), 79);
              EXPECT_EQ(x.GestioneNodi.numElementi(2), nodi2 + 1);
              VicinoP(NodoP(x, 2, nodi2 + 1), 250, 0, 480);
              for (int n = 22; n <= 25; ++n) {
                  EXPECT_NEAR(LunghezzaP(x, 2, n), 296.816, 0.001);
                  EXPECT_EQ(x.GestioneAste.getAsta1(2, n).SottoTipo, TTipoElementoAsta::Controvento);
              }
              // The second diagonal's two halves hinged in bending at the centre.
              const auto h1 = x.GestioneAste.getAsta1(2, 24), h2 = x.GestioneAste.getAsta1(2, 25);
              EXPECT_EQ(h1.Filo2, nodi2 + 1);
              EXPECT_EQ(h1.SvincoliFin, 48);
              EXPECT_EQ(h2.Filo1, nodi2 + 1);
              EXPECT_EQ(h2.SvincoliIni, 48);
              EXPECT_EQ(x.GestioneAste.getAsta1(2, 22).SvincoliFin, 0);
          });
    EXPECT_EQ(s.NumSel(), 4);
    EXPECT_EQ(s.FrameMostrato, "FrameAste");
    m->Annulla();
    // Without the central node: two diagonals that cross free.
    const auto d = IntroduciControventi(*m, {1, TraveP12}, {2, TraveP12}, sez, false, true);
    ASSERT_EQ(d.size(), 2u);
    for (const auto& pn : d) EXPECT_NEAR(LunghezzaP(*m, pn.Piano, pn.Num), 593.633, 0.001);
    m->Annulla();
    // Members sharing a node, or not in one plane, bound no bay.
    m->SvuotaStoria();
    EXPECT_THROW(IntroduciControventi(*m, {1, TraveP12}, {1, 11}, sez, false, false), vantor::EMovra);
    int trave14 = 0; // beam 1-4 of storey 2, across the bay's plane
    for (int n = 1; n <= m->GestioneAste.numElementi(2); ++n) {
        const auto x = m->GestioneAste.getAsta1(2, n);
        if (x.Filo1 == 1 && x.Filo2 == 4) trave14 = n;
    }
    ASSERT_GT(trave14, 0);
    EXPECT_THROW(IntroduciControventi(*m, {1, TraveP12}, {2, trave14}, sez, false, false), vantor::EMovra);
    EXPECT_FALSE(m->PuoAnnullare());
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 75);
}

TEST(PuntiMod3D, CopiaProprietaDiAsteENodi)
{
    auto m = EsempioP();
    TCarDist g{};
    g.QzGlob = -1200;
    m->GestioneAste.setCaricoRipAsta(1, TraveP12, 1, 0, g, g);
    m->GestioneNodi.setVincoliEsterni(1, 1, 7);
    m->SvuotaStoria();
    TStatoMod3D s;
    s.Apri(*m);
    // The source by point input, then a pick on the target.
    PremiP(s, TB_Aste, TB_CopiaProprieta);
    std::string msg;
    Panel3D1Input(s, {CodiceAstaP(*m, 1, TraveP12)}, msg);
    EXPECT_TRUE(s.CopiaProprietaFase2);
    EXPECT_EQ(s.Funzione, (TFunzioneOperativa{1, 1, 1}));
    EXPECT_EQ(s.Messaggio, "Cliccare sugli elementi di destinazione. Destro per terminare");
    auto gz = [](const TInputMovra& x, int sp, int n) { return x.GestioneAste.getAsta1(sp, n).GIni.QzGlob; };
    PassiP(*m, "copia asta", [&](TInputMovra&) { EXPECT_TRUE(Panel3D1Selezione(s, CodiceAstaP(*m, 2, 11), {})); },
          [&](const TInputMovra& x) { EXPECT_EQ(gz(x, 2, 11), 0); },
          [&](const TInputMovra& x) { EXPECT_EQ(gz(x, 2, 11), -1200); EXPECT_EQ(x.GestioneAste.getAsta1(2, 11).GFin.QzGlob, -1200); });
    // A window copy takes the beams only (the source is a beam): storey 1's
    // 9 columns and 12 beams caught, 11 beams changed besides the source.
    PremiP(s, TB_Aste, TB_CopiaProprieta_Mul);
    s.CopiaProprietaFase2 = false;
    Panel3D1Input(s, {CodiceAstaP(*m, 1, TraveP12)}, msg);
    EXPECT_EQ(s.Funzione, (TFunzioneOperativa{2, 1, 1}));
    std::vector<int32_t> codici;
    for (int n = 1; n <= 21; ++n) codici.push_back(CodiceAstaP(*m, 1, n));
    m->SvuotaStoria();
    PassiP(*m, "copia finestra", [&](TInputMovra&) { EXPECT_EQ(Panel3D1SelezioneFinestra(s, codici), 11); },
          [&](const TInputMovra& x) { EXPECT_EQ(gz(x, 1, 11), 0); },
          [&](const TInputMovra& x) {
              for (int n = 1; n <= 9; ++n) EXPECT_EQ(gz(x, 1, n), 0);
              for (int n = 10; n <= 21; ++n) EXPECT_EQ(gz(x, 1, n), -1200);
          });
    // Nodes: the restraints of line 1 to line 2 of storey 1.
    PremiP(s, TB_Nodi, TB_CopiaProprieta);
    s.CopiaProprietaFase2 = false;
    Panel3D1Input(s, {CodiceNodoP(*m, 1, 1)}, msg);
    PassiP(*m, "copia nodo", [&](TInputMovra&) { EXPECT_TRUE(Panel3D1Selezione(s, CodiceNodoP(*m, 1, 2), {})); },
          [](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.getNodo(1, 2).Vincoli, 0); },
          [](const TInputMovra& x) { EXPECT_EQ(x.GestioneNodi.getNodo(1, 2).Vincoli, 7); });
}

// Each kind the engineer ticks reaches the target whole, per condition
// (forces with their moments, settlements with the foundation flag, loads
// with their local components and the thermal condition's temperatures,
// releases with their degrees of fixity), the kinds not ticked stay the
// target's own; one undo step, and the model file keeps the copy.
TEST(PuntiMod3D, CopiaProprietaDiOgniTipoPerCondizione)
{
    using UgNodo = std::function<bool(const TNodo&, const TNodo&)>;
    const std::vector<std::pair<std::string, UgNodo>> tipiNodo{
        {"forze", [](const TNodo& a, const TNodo& b) { return a.Forze == b.Forze && a.Momenti == b.Momenti; }},
        {"molle", [](const TNodo& a, const TNodo& b) { return a.Molle == b.Molle; }},
        {"vincoli", [](const TNodo& a, const TNodo& b) {
             return a.Vincoli == b.Vincoli && a.CedimentiCondizione == b.CedimentiCondizione &&
                    a.NodoFondazione == b.NodoFondazione; }},
        {"masse", [](const TNodo& a, const TNodo& b) { return a.Massa == b.Massa && a.IgnoraMassa == b.IgnoraMassa; }},
    };
    for (std::size_t k = 0; k < tipiNodo.size(); ++k) {
        SCOPED_TRACE("nodo, " + tipiNodo[k].first);
        auto m = EsempioP();
        TNodo s = m->GestioneNodi.getNodo(1, 1);
        s.Vincoli = 7;
        s.Forze[2][1] = 100; s.Forze[2][2] = 200; s.Forze[2][3] = -300;
        s.Momenti[2][1] = 10; s.Momenti[2][2] = -20; s.Momenti[2][3] = 30;
        s.Molle[1] = 5000; s.Molle[6] = 800;
        s.CedimentiCondizione[3][3] = -0.5f;
        s.NodoFondazione = 1;
        s.Massa = 12.5f; s.IgnoraMassa = 1;
        m->GestioneNodi.Sostituisci(1, 1, s, 0, true);
        m->SvuotaStoria();
        const TNodo prima = m->GestioneNodi.getNodo(1, 2);
        TCampiCopiaNodo campi{k == 0, k == 1, k == 2, k == 3};
        PassiP(*m, "copia nodo " + tipiNodo[k].first,
              [&](TInputMovra& x) { CopiaProprietaNodo(x, {1, 1}, {1, 2}, campi); },
              [&](const TInputMovra& x) {
                  for (const auto& t : tipiNodo) EXPECT_TRUE(t.second(x.GestioneNodi.getNodo(1, 2), prima)) << t.first;
              },
              [&](const TInputMovra& x) {
                  for (std::size_t j = 0; j < tipiNodo.size(); ++j)
                      EXPECT_TRUE(tipiNodo[j].second(x.GestioneNodi.getNodo(1, 2), j == k ? s : prima)) << tipiNodo[j].first;
              });
    }
    using UgAsta = std::function<bool(const TElementoAsta&, const TElementoAsta&)>;
    const std::vector<std::pair<std::string, UgAsta>> tipiAsta{
        {"sezione", [](const TElementoAsta& a, const TElementoAsta& b) {
             return a.Asta.Sezione == b.Asta.Sezione && a.Asta.SottoTipo == b.Asta.SottoTipo; }},
        {"carichi", [](const TElementoAsta& a, const TElementoAsta& b) {
             return a.Asta.GIni == b.Asta.GIni && a.Asta.GFin == b.Asta.GFin && a.Asta.CarUtenteIni == b.Asta.CarUtenteIni &&
                    a.Asta.CarUtenteFin == b.Asta.CarUtenteFin && a.Asta.Termico == b.Asta.Termico; }},
        {"svincoli", [](const TElementoAsta& a, const TElementoAsta& b) {
             return a.Asta.SvincoliIni == b.Asta.SvincoliIni && a.Asta.SvincoliFin == b.Asta.SvincoliFin &&
                    a.VincoliParziali == b.VincoliParziali; }},
        {"pretensione", [](const TElementoAsta& a, const TElementoAsta& b) { return a.Asta.Pretensione == b.Asta.Pretensione; }},
    };
    for (std::size_t k = 0; k < tipiAsta.size(); ++k) {
        SCOPED_TRACE("asta, " + tipiAsta[k].first);
        auto m = EsempioP();
        TElementoAsta s = m->GestioneAste.Elem(1, TraveP12);
        s.Asta.Sezione = m->GestioneAste.getAsta1(1, 1).Sezione; // a column's, another than the target's
        s.Asta.GIni.QzGlob = s.Asta.GFin.QzGlob = -1200;
        s.Asta.CarUtenteIni[2].QyLoc = -300; s.Asta.CarUtenteFin[2].QyLoc = -500;
        s.Asta.CarUtenteIni[4].QzLoc = 250;
        s.Asta.Termico[1] = 15; s.Asta.Termico[2] = -5; s.Asta.Termico[3] = 10; // the thermal condition's load
        s.Asta.SvincoliFin = 48;
        s.VincoliParziali.Fin[4] = 0.5f; s.VincoliParziali.Fin[5] = 0.25f;
        s.Asta.Pretensione[2] = 5000;
        m->GestioneAste.Sostituisci(1, TraveP12, s, 0, true);
        m->SvuotaStoria();
        const TElementoAsta prima = m->GestioneAste.Elem(2, 11);
        ASSERT_NE(prima.Asta.Sezione, s.Asta.Sezione);
        TCampiCopiaAsta campi{k == 0, k == 1, k == 2, k == 3};
        PassiP(*m, "copia asta " + tipiAsta[k].first,
              [&](TInputMovra& x) { CopiaProprietaAsta(x, {1, TraveP12}, {2, 11}, campi); },
              [&](const TInputMovra& x) {
                  for (const auto& t : tipiAsta) EXPECT_TRUE(t.second(x.GestioneAste.Elem(2, 11), prima)) << t.first;
              },
              [&](const TInputMovra& x) {
                  for (std::size_t j = 0; j < tipiAsta.size(); ++j)
                      EXPECT_TRUE(tipiAsta[j].second(x.GestioneAste.Elem(2, 11), j == k ? s : prima)) << tipiAsta[j].first;
              });
    }
}

TEST(PuntiMod3D, DistanzaTraDueNodi)
{
    TInputMovra m;
    m.ImpostaPiano(1, "Piano 1", 120);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(300, 400);
    vantor2::TSezione t;
    t.Forma = 'R'; t.Nome = "T30x50"; t.NumMateriale = 1; t.D[1] = 30; t.D[2] = 50;
    const int sez = m.AggiungiTipologia(t);
    const int trave = m.InserisciTrave(1, 2, 1, sez);
    auto nodo = [&](int sp, int n) { return infoElemDaIdGlob(m, EM_Nodo, m.GestioneNodi.getIdGlobale(sp, n)); };
    const auto a = nodo(0, 1), b = nodo(1, 2);
    VicinoP(NodoP(m, 0, 1), 0, 0, 0);
    VicinoP(NodoP(m, 1, 2), 300, 400, 120);
    // The message's figures, one decimal.
    auto testo = [](const TInfoElemMod3d& p, const TInfoElemMod3d& q, const std::string& fili, double d, double dxy,
                    double dx, double dy, double dz) {
        auto f = [](double v) { char b[32]; std::snprintf(b, sizeof b, "%.1f", v); return std::string(b); };
        return "Nodi: " + std::to_string(p.idGlob) + " - " + std::to_string(q.idGlob) + "  " + fili + "\n\n" +
               "        Distanza: " + f(d) + " cm     Distanza XY: " + f(dxy) + " cm \n\nDeltaX: " + f(dx) +
               " cm     DeltaY: " + f(dy) + " cm     DeltaZ: " + f(dz) + " cm";
    };
    EXPECT_EQ(MessaggioDistanza(m, a, b), testo(a, b, " == Fili Fissi : 1 - 2", 514.2, 500.0, 300.0, 400.0, 120.0));
    // A node on the beam is no fixed line's: no fixed-line text.
    SpezzaAsta(m, 1, trave, {150, 200, 120});
    const auto c = nodo(1, 3);
    EXPECT_EQ(MessaggioDistanza(m, a, c), testo(a, c, "", 277.3, 250.0, 150.0, 200.0, 120.0));
    // Through the kind button: two picks, the message, nothing changed.
    TStatoMod3D s;
    s.Apri(m);
    s.ImpostaGiu(TB_Distanza, true);
    s.TBBarraVertClick(TB_Distanza);
    EXPECT_EQ(s.Funzione, (TFunzioneOperativa{3, 2, 2}));
    EXPECT_EQ(s.Messaggio, "Indicare due nodi per calcolare la distanza");
    m.SvuotaStoria();
    std::string msg;
    EXPECT_FALSE(Panel3D1Input(s, {CodiceNodoP(m, 0, 1), CodiceNodoP(m, 1, 2)}, msg));
    EXPECT_EQ(msg, MessaggioDistanza(m, a, b));
    EXPECT_FALSE(m.PuoAnnullare());
}

TEST(PuntiMod3D, CaricoDaAreaDalleRigheDeiCarichi)
{
    // A 4 x 5 m panel between its two 5 m beams.
    TInputMovra m;
    m.ImpostaPiano(1, "Piano 1", 300);
    for (auto [x, y] : {std::pair{0.f, 0.f}, {500.f, 0.f}, {0.f, 400.f}, {500.f, 400.f}})
        m.AggiungiFiloFisso(x, y);
    vantor2::TSezione t;
    t.Forma = 'R'; t.Nome = "T30x50"; t.NumMateriale = 1; t.D[1] = 30; t.D[2] = 50;
    const int sez = m.AggiungiTipologia(t);
    const int a = m.InserisciTrave(1, 2, 1, sez), b = m.InserisciTrave(3, 4, 1, sez);
    m.SvuotaStoria();
    TStatoMod3D s;
    s.Apri(m);
    PremiP(s, TB_CarichiRipAste, TB_CaricoDaArea);
    // 200 daN/m² permanent and 150 variable; the zero row sends nothing.
    s.RigheCaricoDaArea = {{1, 0, 200}, {2, 0, 150}, {9, 1, 0}};
    std::string msg;
    auto q = [](const TInputMovra& x, int n) {
        const auto e = x.GestioneAste.getAsta1(1, n);
        return std::array<float, 4>{e.GIni.QzGlob, e.GFin.QzGlob, e.QIni.QzGlob, e.QFin.QzGlob};
    };
    PassiP(m, "area", [&](TInputMovra&) { EXPECT_TRUE(Panel3D1Input(s, {CodiceAstaP(m, 1, a), CodiceAstaP(m, 1, b)}, msg)); },
          [&](const TInputMovra& x) { for (int n : {a, b}) EXPECT_EQ(q(x, n), (std::array<float, 4>{0, 0, 0, 0})); },
          [&](const TInputMovra& x) {
              for (int n : {a, b}) {
                  const auto v = q(x, n);
                  EXPECT_NEAR(v[0], -400, 1e-3); EXPECT_NEAR(v[1], -400, 1e-3);
                  EXPECT_NEAR(v[2], -300, 1e-3); EXPECT_NEAR(v[3], -300, 1e-3);
              }
          });
    EXPECT_TRUE(msg.empty());
    // Rows all zero: no undo step.
    m.SvuotaStoria();
    s.RigheCaricoDaArea = {{1, 0, 0}};
    EXPECT_FALSE(Panel3D1Input(s, {CodiceAstaP(m, 1, a), CodiceAstaP(m, 1, b)}, msg));
    EXPECT_FALSE(m.PuoAnnullare());
}

TEST(PuntiMod3D, CaricoDaAreaLungoLAsseZLocaleDelPiano)
{
    // The sloping panel between beam 1-2 of storey 1 (y 0, z 320) and beam
    // 4-5 of storey 2 (y 450, z 640): a wind pressure (user condition 2)
    // along the panel's local z, the variable row down global Z.
    auto m = EsempioP();
    m->ModificaDatiGenerali([](TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 2;
        d.Azioni.Nomi[2] = "Pressione vento";
        d.Azioni.Tipi[2] = 1;
    });
    m->SvuotaStoria();
    int b45 = 0;
    for (int n = 1; n <= m->GestioneAste.numElementi(2); ++n) {
        const auto a = m->GestioneAste.getAsta1(2, n);
        if (a.Filo1 == 4 && a.Filo2 == 5) b45 = n;
    }
    ASSERT_GT(b45, 0);
    const TVetPiano_Num aste{{1, TraveP12}, {2, b45}};
    const std::vector<TRigaCaricoDaArea> righe{{AzioneUtente, 2, 200, true}, {2, 0, 150, false}};
    auto carichi = [&](const TInputMovra& x) {
        std::vector<float> v;
        for (const auto& pn : aste) {
            const auto e = x.GestioneAste.getAsta1(pn.Piano, pn.Num);
            for (const auto& c : {e.CarUtenteIni[2], e.CarUtenteFin[2]})
                v.insert(v.end(), {c.QxGlob, c.QyGlob, c.QzGlob});
            v.push_back(e.QFin.QzGlob);
        }
        return v;
    };
    const auto prima = carichi(*m);
    PassiP(*m, "area_z_locale", [&](TInputMovra& x) { EXPECT_EQ(CaricoDaAreaRighe(x, aste, righe), 2); },
           [&](const TInputMovra& x) { EXPECT_EQ(carichi(x), prima); },
           [&](const TInputMovra& x) {
               const auto v = carichi(x);
               for (int k = 0; k < 2; ++k)
                   for (int e = 0; e < 2; ++e) {
                       const std::size_t i = static_cast<std::size_t>(7 * k + 3 * e);
                       EXPECT_NEAR(v[i] - prima[i], 0, 1e-3);
                       EXPECT_NEAR(v[i + 1] - prima[i + 1], 320, 1e-2);
                       EXPECT_NEAR(v[i + 2] - prima[i + 2], -450, 1e-2);
                   }
               EXPECT_NEAR(v[6] - prima[6], -414.133, 1e-2);
               EXPECT_NEAR(v[13] - prima[13], -414.133, 1e-2);
           });
    // The permanent and variable actions are weights: along the panel's
    // local z they are refused, and nothing is written.
    m->SvuotaStoria();
    const auto g = m->GestioneAste.getAsta1(1, TraveP12).GIni;
    for (int azione : {AzionePermanente, AzioneVariabile}) {
        EXPECT_THROW(CaricoDaArea(*m, aste, azione, 0, 200, true, true), vantor::EMovra) << azione;
        EXPECT_THROW(CaricoDaAreaRighe(*m, aste, {{azione, 0, 200, true}}), vantor::EMovra) << azione;
    }
    EXPECT_EQ(m->GestioneAste.getAsta1(1, TraveP12).GIni, g);
    EXPECT_FALSE(m->PuoAnnullare());
    // Columns on lines 1 and 2 of storey 1 bound a vertical area: its
    // local z has no downward sense.
    EXPECT_THROW(CaricoDaArea(*m, {{1, 1}, {1, 2}}, AzioneUtente, 2, 200, true, true), vantor::EMovra);
    EXPECT_FALSE(m->PuoAnnullare());
}

TEST(PuntiMod3D, ArcarecciDaiPuntiChiedonoIlProfilato)
{
    auto m = EsempioP();
    TStatoMod3D s;
    s.Apri(*m);
    std::string msg;
    PremiP(s, TB_Arcarecci, TB_Introduci);
    // Steel with no profile, and a chooser closed without one: nothing made.
    int chiesto = 0;
    s.SceltaProfilatoArcarecci = [&] { ++chiesto; return false; };
    EXPECT_FALSE(Panel3D1Input(s, {CodiceAstaP(*m, 1, 10), CodiceAstaP(*m, 1, 12)}, msg));
    EXPECT_EQ(chiesto, 1);
    EXPECT_EQ(msg, "Scegliere un profilato per gli arcarecci");
    EXPECT_FALSE(m->PuoAnnullare());
}

TEST(PuntiMod3D, ArmaturaDelleAstePerClicEFinestra)
{
    auto m = EsempioP();
    TStatoMod3D s;
    s.Apri(*m);
    auto ferri = [](const TInputMovra& x, std::initializer_list<int> aste) {
        std::vector<int> v;
        for (int n : aste)
            v.push_back(x.GestioneAste.getAsta1(1, n).IdFerri);
        return v;
    };
    // A pick with "Introduci": beam 1-2 of storey 1 takes a set to be given.
    PremiP(s, TB_Ferri, TB_Introduci);
    PassiP(*m, "ferri_clic", [&](TInputMovra&) { EXPECT_TRUE(Panel3D1Selezione(s, CodiceAstaP(*m, 1, 10), {})); },
           [&](const TInputMovra& x) { EXPECT_EQ(ferri(x, {10, 11}), (std::vector<int>{0, 0})); },
           [&](const TInputMovra& x) { EXPECT_EQ(ferri(x, {10, 11}), (std::vector<int>{-1, 0})); });
    // A window over three members: the two without bars take them, in one
    // undo step; the one that has them keeps its set.
    PremiP(s, TB_Ferri, TB_Introduci_Mul);
    const std::vector<int32_t> finestra{CodiceAstaP(*m, 1, 10), CodiceAstaP(*m, 1, 11), CodiceAstaP(*m, 1, 12),
                                        CodiceNodoP(*m, 1, 1)};
    PassiP(*m, "ferri_finestra", [&](TInputMovra&) { EXPECT_EQ(Panel3D1SelezioneFinestra(s, finestra), 2); },
           [&](const TInputMovra& x) { EXPECT_EQ(ferri(x, {10, 11, 12}), (std::vector<int>{-1, 0, 0})); },
           [&](const TInputMovra& x) { EXPECT_EQ(ferri(x, {10, 11, 12}), (std::vector<int>{-1, -1, -1})); });
    // "Cancella multiplo": the sets go, their bars with them.
    PremiP(s, TB_Ferri, TB_Cancella_Mul);
    PassiP(*m, "ferri_cancella", [&](TInputMovra&) { EXPECT_EQ(Panel3D1SelezioneFinestra(s, finestra), 3); },
           [&](const TInputMovra& x) { EXPECT_EQ(ferri(x, {10, 11, 12}), (std::vector<int>{-1, -1, -1})); },
           [&](const TInputMovra& x) { EXPECT_EQ(ferri(x, {10, 11, 12}), (std::vector<int>{0, 0, 0})); });
    // Refused, nothing changed: a member that does not exist in the list.
    m->SvuotaStoria();
    EXPECT_THROW(AssegnaFerriAste(*m, {{1, 10}, {1, 999}}, true), vantor::EMovra);
    EXPECT_EQ(ferri(*m, {10}), (std::vector<int>{0}));
    EXPECT_FALSE(m->PuoAnnullare());
    // A window that catches no member leaves no undo step.
    PremiP(s, TB_Ferri, TB_Introduci_Mul);
    EXPECT_EQ(Panel3D1SelezioneFinestra(s, {CodiceNodoP(*m, 1, 1)}), 0);
    EXPECT_FALSE(m->PuoAnnullare());
}
