// Validation rules before assembly, as tables of small models.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_Validazione.h"
#include "modeleditor/UInputMod3D.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

using namespace femprep;

// Helpers and tests in a namespace of their own: the folder's tests build
// as unity batches.
namespace test_validazione {

// The isolator kind byte of an 'S' section: the first byte of E[1] in the
// stored record.
void ImpostaTipoIsolatore(vantor2::TSezione& s, uint8_t tipo)
{
    unsigned char b[sizeof(float)] = {tipo, 0, 0, 0};
    float e;
    std::memcpy(&e, b, sizeof e);
    s.E[1] = e;
}

int Conta(const TVetPreparaDatiCalcoloErrori& errori, TTipoErrore tipo)
{
    int n = 0;
    for (const auto& e : errori)
        n += e.tipo == tipo;
    return n;
}

const TPreparaDatiCalcoloErrore* Primo(const TVetPreparaDatiCalcoloErrori& errori, TTipoErrore tipo)
{
    for (const auto& e : errori)
        if (e.tipo == tipo)
            return &e;
    return nullptr;
}

// A model with `piani` storeys of 300 cm, fixed lines at the given points
// and concrete C25/30 as material 1.
std::unique_ptr<nubrel::TInputMovra> Modello(int piani, const std::vector<std::pair<float, float>>& fili)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    m->nuovoFile(false);
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    for (int p = 1; p <= piani; ++p)
        m->ImpostaPiano(p, "Piano " + std::to_string(p), 300);
    for (const auto& [x, y] : fili)
        m->AggiungiFiloFisso(x, y);
    return m;
}

int Sezione(nubrel::TInputMovra& m, char forma, float b, float h, const std::string& nome)
{
    vantor2::TSezione s;
    s.Forma = static_cast<uint8_t>(forma);
    s.Nome = nome;
    s.NumMateriale = 1;
    s.D[1] = b;
    s.D[2] = h;
    return m.AggiungiTipologia(s);
}

int TipoSolaio(nubrel::TInputMovra& m, float spessore)
{
    int n = 0;
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoSolaio t;
        t.Numero = static_cast<int32_t>(d.TipiSolaio.size()) + 1;
        t.Solaio.Nome = "S" + std::to_string(t.Numero);
        t.Solaio.Spessore = spessore;
        d.TipiSolaio.push_back(t);
        n = t.Numero;
    });
    return n;
}

TOpzioniValidazione Sismica()
{
    TOpzioniValidazione o;
    o.sismico = true;
    return o;
}

TEST(Validazione, GeometriaTraviSismiche)
{
    // Beam 1-2 on storey 1 (span 500) over two columns 40 x 40.
    struct Caso {
        const char* nome;
        float b, h;
        bool colonneGeneriche1, colonneGeneriche2;
        int stretta, larga;
    };
    const std::vector<Caso> casi = {
        {"30x60 con luce/altezza sotto il limite", 30, 60, false, false, 0, 0},
        {"anima di 18 cm", 18, 60, false, false, 1, 0},
        {"b/h sotto 0.25", 20, 90, false, false, 0, 1},
        {"trave piatta che sborda h/2", 64, 24, false, false, 0, 0},
        {"trave piatta che sborda un poco di piu'", 64.1f, 24, false, false, 0, 1},
        // A generic section has no outline: the beam end misses it, the
        // narrower end has no width and the rule holds.
        {"sborda ma un pilastro generico", 64.1f, 24, true, false, 0, 0},
        {"sborda ma pilastri generici", 64.1f, 24, true, true, 0, 0},
    };
    for (const auto& k : casi) {
        auto m = Modello(1, {{0, 0}, {500, 0}});
        const int pil = Sezione(*m, 'R', 40, 40, "P40");
        vantor2::TSezione g;
        g.Forma = 'G';
        g.Nome = "Generica";
        g.NumMateriale = 1;
        const int gen = m->AggiungiTipologia(g);
        const int trave = Sezione(*m, 'R', k.b, k.h, "T");
        m->InserisciPilastro(1, 1, k.colonneGeneriche1 ? gen : pil);
        m->InserisciPilastro(2, 1, k.colonneGeneriche2 ? gen : pil);
        const int n = m->InserisciTrave(1, 2, 1, trave);
        TVetPreparaDatiCalcoloErrori errori;
        EXPECT_TRUE(ValidaModelloPreparazione(*m, Sismica(), nullptr, errori)) << k.nome;
        EXPECT_EQ(Conta(errori, TE_TraveTroppoStretta), k.stretta) << k.nome;
        EXPECT_EQ(Conta(errori, TE_LargTraveInfLargPil), k.larga) << k.nome;
        EXPECT_EQ(static_cast<int>(errori.size()), k.stretta + k.larga) << k.nome;
        for (const auto& e : errori) {
            EXPECT_TRUE(e.warning);
            EXPECT_EQ(e.a, 1);
            EXPECT_EQ(e.b, 2);
            EXPECT_EQ(e.c, 1);
        }
        // Not seismic, or the rules switched off: nothing.
        errori.clear();
        ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori);
        EXPECT_TRUE(errori.empty()) << k.nome;
        m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Regole.RegoleTraviSismiche = 0; });
        ValidaModelloPreparazione(*m, Sismica(), nullptr, errori);
        EXPECT_TRUE(errori.empty()) << k.nome;
        (void)n;
    }
}

TEST(Validazione, TravePiattaPerSpessoreSolaio)
{
    // Span/height 500/60 is below the limit; a 60 cm floor on the beam
    // makes it flat all the same.
    for (const float spessore : {20.0f, 60.0f}) {
        auto m = Modello(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}});
        const int pil = Sezione(*m, 'R', 30, 30, "P30");
        const int trave = Sezione(*m, 'R', 100, 60, "T100x60");
        m->InserisciPilastro(1, 1, pil);
        m->InserisciPilastro(2, 1, pil);
        m->InserisciTrave(1, 2, 1, trave);
        m->InserisciSolaio(m->SolaiMaglie, {1, 2, 3, 4}, 1, TipoSolaio(*m, spessore));
        TVetPreparaDatiCalcoloErrori errori;
        ValidaModelloPreparazione(*m, Sismica(), nullptr, errori);
        EXPECT_EQ(Conta(errori, TE_LargTraveInfLargPil), spessore >= 60 ? 1 : 0) << spessore;
    }
}

TEST(Validazione, IsolatoriAttritoPendolo)
{
    // Columns per storey, by section: 'C' concrete, 'P' pendulum, 'Q' a
    // pendulum of another radius, 'G' rubber isolator, 'V' slider.
    struct Caso {
        const char* nome;
        std::vector<std::string> colonne; // storey 1, storey 2: one letter per grid line
        int diversi, piuPiani;
    };
    const std::vector<Caso> casi = {
        {"nessun pendolo", {"GG", "CC"}, 0, 0},
        {"pendoli su un piano", {"PP", "CC"}, 0, 0},
        {"due tipi di pendolo sullo stesso piano", {"PQ", "CC"}, 1, 0},
        {"pendolo e isolatore elastomerico", {"PG", "CC"}, 1, 0},
        {"pendolo e slitta", {"PV", "CC"}, 0, 0},
        {"pendoli su due piani", {"PP", "PC"}, 0, 1},
        {"isolatore sul piano piu' basso", {"GC", "PP"}, 1, 1},
        {"slitta su un altro piano", {"VC", "PP"}, 0, 0},
    };
    for (const auto& k : casi) {
        auto m = Modello(2, {{0, 0}, {500, 0}});
        const int cls = Sezione(*m, 'R', 30, 30, "P30x30");
        vantor2::TSezione s;
        s.Forma = 'P';
        s.Nome = "Pendolo";
        s.NumMateriale = 1;
        s.D[1] = s.D[2] = 30;
        s.E[1] = 3.1f;
        const int pendolo = m->AggiungiTipologia(s);
        s.Nome = "Pendolo 2";
        s.E[1] = 2.5f;
        const int pendolo2 = m->AggiungiTipologia(s);
        s.Forma = 'S';
        s.Nome = "Elastomerico";
        ImpostaTipoIsolatore(s, 0);
        const int gomma = m->AggiungiTipologia(s);
        s.Nome = "Slitta";
        ImpostaTipoIsolatore(s, 2);
        const int slitta = m->AggiungiTipologia(s);
        for (int p = 1; p <= 2; ++p)
            for (int f = 1; f <= 2; ++f) {
                const char l = k.colonne[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(f - 1)];
                const int tipo = l == 'P' ? pendolo : l == 'Q' ? pendolo2 : l == 'G' ? gomma : l == 'V' ? slitta : cls;
                m->InserisciPilastro(f, p, tipo);
            }
        TVetPreparaDatiCalcoloErrori errori;
        ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori);
        EXPECT_EQ(Conta(errori, TE_IsoFPDiversi), k.diversi) << k.nome;
        EXPECT_EQ(Conta(errori, TE_IsoFPSuPiuPiani), k.piuPiani) << k.nome;
        for (const auto& e : errori)
            EXPECT_EQ(e.warning, e.tipo == TE_IsoFPSuPiuPiani) << k.nome;
    }
}

TEST(Validazione, MagliaSenzaTipologiaFermaDopoIPlinti)
{
    auto m = Modello(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}});
    const int pil = Sezione(*m, 'R', 30, 30, "P30");
    const int trave = Sezione(*m, 'R', 30, 50, "T30");
    m->InserisciPilastro(1, 1, pil);
    const int t = m->InserisciTrave(1, 2, 1, trave);
    m->GestioneAste.MutElem(1, t).Asta.DeltaZIni = 500; // step 7 would report it
    m->InserisciSolaio(m->SolaiMaglie, {1, 2, 3, 4}, 1, 0);
    vantor2::TTipologiaPlinti bicchiere;
    bicchiere.Nome = "Bicchiere";
    bicchiere.Bicchiere = true;
    bicchiere.B = bicchiere.L = 100;
    m->EditorTipologiePlinti.Aggiungi(bicchiere);
    nubrel::TPlinto p;
    p.Tipo = 1;
    m->ImpostaPlinto(3, 0, p);

    TVetPreparaDatiCalcoloErrori errori;
    EXPECT_FALSE(ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori));
    ASSERT_EQ(errori.size(), 2u);
    EXPECT_EQ(errori[0].tipo, TE_TipSolMagliaNonAssegnata);
    EXPECT_EQ(errori[0].a, 1);
    EXPECT_EQ(errori[0].b, 1);
    EXPECT_EQ(errori[1].tipo, TE_BicchPlintoSenzaPil);
    EXPECT_EQ(errori[1].a, 3);
    EXPECT_EQ(errori[1].b, 0);
}

TEST(Validazione, PannelloDiCaricoSenzaTipologia)
{
    auto m = Modello(1, {{0, 0}, {500, 0}});
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 5;
    c.LuceSx = 400;                // left floor panel without type
    c.LatoDx.Sporto1 = 120;        // right balcony with a type
    c.LatoDx.TipoSolaio = static_cast<uint8_t>(TipoSolaio(*m, 20));
    m->InserisciCarico(c, 1);
    TVetPreparaDatiCalcoloErrori errori;
    EXPECT_FALSE(ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori));
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0].tipo, TE_TipSolPannelloNonAssegnata);
    EXPECT_EQ(errori[0].c, 5);
}

TEST(Validazione, ValutazioneConPendoloUnSoloErrore)
{
    auto m = Modello(1, {{0, 0}, {500, 0}});
    vantor2::TSezione s;
    s.Forma = 'P';
    s.Nome = "Pendolo";
    s.NumMateriale = 1;
    s.D[1] = s.D[2] = 30;
    const int pendolo = m->AggiungiTipologia(s);
    m->InserisciPilastro(1, 1, pendolo);
    m->InserisciPilastro(2, 1, pendolo);
    TOpzioniValidazione o = Sismica();
    o.pga = 1;
    TVetPreparaDatiCalcoloErrori errori;
    EXPECT_FALSE(ValidaModelloPreparazione(*m, o, nullptr, errori));
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0].tipo, TE_PGAIsolatori);
    EXPECT_FALSE(errori[0].warning);
}

TEST(Validazione, DeltaZEstremi)
{
    struct Caso {
        float ini, fin;
        std::vector<float> estremi; // b of each TE_DeltaZ
    };
    const std::vector<Caso> casi = {
        {0, 0, {}}, {200, -200, {}}, {200.5f, 0, {0}}, {0, -250, {1}}, {-300, 300, {0, 1}},
    };
    for (const auto& k : casi) {
        auto m = Modello(1, {{0, 0}, {500, 0}});
        const int t = m->InserisciTrave(1, 2, 1, Sezione(*m, 'R', 30, 50, "T"));
        m->GestioneAste.MutElem(1, t).Asta.DeltaZIni = k.ini;
        m->GestioneAste.MutElem(1, t).Asta.DeltaZFin = k.fin;
        TVetPreparaDatiCalcoloErrori errori;
        EXPECT_TRUE(ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori));
        ASSERT_EQ(errori.size(), k.estremi.size()) << k.ini << " " << k.fin;
        for (std::size_t i = 0; i < errori.size(); ++i) {
            EXPECT_EQ(errori[i].tipo, TE_DeltaZ);
            EXPECT_TRUE(errori[i].warning);
            EXPECT_EQ(errori[i].a, m->GestioneAste.getIdGlobale(1, t));
            EXPECT_EQ(errori[i].b, k.estremi[i]);
        }
    }
}

TEST(Validazione, QuoteTravatura)
{
    // Girder between storey 1 (z 300) and storey 2 (z 600) nodes: supports
    // 3,000 mm apart in height match; 2,990 mm do not.
    for (const float dy : {3000.0f, 2990.0f, 3000.4f}) {
        auto m = Modello(2, {{0, 0}, {600, 0}});
        const int t = m->InserisciTrave(1, 2, 1, Sezione(*m, 'R', 30, 50, "T"));
        auto& e = m->GestioneAste.MutElem(1, t);
        e.Asta.Piano2 = 2;
        e.Asta.SottoTipo = nubrel::TTipoElementoAsta::Travatura;
        nubrel::TTRV_Dati g;
        g.Nodi = {{0, 0, 0}, {6000, dy, 0}};
        g.Aste = {{1, 0, 1}};
        g.Appoggio1 = 0;
        g.Appoggio2 = 1;
        e.Travatura = {g};
        TVetPreparaDatiCalcoloErrori errori;
        ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori);
        EXPECT_EQ(Conta(errori, TE_TrRetPosZ), dy == 2990.0f ? 1 : 0) << dy;
    }
}

TEST(Validazione, MaterialiLegno)
{
    struct Caso {
        uint8_t tipo, sottoTipo, daTabella;
        bool avviso;
    };
    const std::vector<Caso> casi = {
        {2, 1, 1, true}, {2, 2, 1, true}, {2, 3, 1, false}, {2, 1, 0, false}, {1, 1, 1, false}, {0, 0, 0, false},
    };
    for (const auto& k : casi) {
        auto m = Modello(1, {{0, 0}, {500, 0}});
        m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) { e.ClassificazioneLegno(4) = {k.tipo, k.sottoTipo, k.daTabella}; });
        TVetPreparaDatiCalcoloErrori errori;
        EXPECT_TRUE(ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori));
        ASSERT_EQ(errori.size(), k.avviso ? 1u : 0u);
        if (k.avviso) {
            EXPECT_EQ(errori[0].tipo, TE_MaterialeLegnoNonValido);
            EXPECT_EQ(errori[0].a, 4);
            EXPECT_TRUE(errori[0].warning);
        }
    }
}

TEST(Validazione, GeometriaPlinti)
{
    // A 100 x 100 plinth (or a circular one, kind 13) under the column of
    // storey 1; the plinth moved by `ecc` along x.
    struct Caso {
        const char* nome;
        uint8_t tipo;
        bool bicchiere, pilastro;
        float lato, ecc;
        int suPilastro, senzaPilastro;
    };
    const std::vector<Caso> casi = {
        {"pilastro centrato", 0, false, true, 40, 0, 0, 0},
        {"sporge 1 x 40", 0, false, true, 40, 31, 1, 0},
        {"sporge meno di 2 cm2", 0, false, true, 40, 30.04f, 0, 0},
        {"bicchiere vuoto", 0, true, false, 40, 0, 0, 1},
        {"plinto semplice vuoto", 0, false, false, 40, 0, 0, 0},
        {"circolare 80 con 40x40", 13, true, true, 40, 0, 0, 0},
        {"circolare 80 con 60x60", 13, true, true, 60, 0, 1, 0},
    };
    for (const auto& k : casi) {
        auto m = Modello(1, {{0, 0}, {500, 0}});
        if (k.pilastro)
            m->InserisciPilastro(1, 1, Sezione(*m, 'R', k.lato, k.lato, "P"));
        vantor2::TTipologiaPlinti t;
        t.Nome = "Plinto";
        t.Tipo = k.tipo;
        t.Bicchiere = k.bicchiere;
        t.B = k.tipo == 13 ? 80 : 100;
        t.L = 100;
        m->EditorTipologiePlinti.Aggiungi(t);
        nubrel::TPlinto p;
        p.Tipo = 1;
        p.EccX = k.ecc;
        m->ImpostaPlinto(1, 0, p);
        TVetPreparaDatiCalcoloErrori errori;
        EXPECT_EQ(ControllaPlinti(*m, errori), k.suPilastro + k.senzaPilastro == 0) << k.nome;
        EXPECT_EQ(Conta(errori, TE_GeometriaPlintiSuPilastro), k.suPilastro) << k.nome;
        EXPECT_EQ(Conta(errori, TE_BicchPlintoSenzaPil), k.senzaPilastro) << k.nome;
        for (const auto& e : errori) {
            EXPECT_EQ(e.a, 1);
            EXPECT_EQ(e.b, 0);
        }
    }
}

TEST(Validazione, PuliziaMuriEVolte)
{
    auto m = Modello(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}});
    m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.ArchivioDurisol = 1; });
    const int w = m->InserisciMuro(1, 2, 1, 30, 4, 1); // masonry, 500 long, 300 high
    const int v = m->InserisciSolaio(m->Volte, {1, 2, 3, 4}, 1, 0);
    {
        auto& r = m->Muri.MutElem(1, w);
        r.NumFori = 3;
        r.Fori[1] = {50, 0, 100, 210};  // door
        r.Fori[2] = {250, 100, 100, 100};
        r.Fori[3] = {420, 100, 60, 100};
        r.ElementiFori[1].Architrave = 1;
        r.ElementiFori[1].AppoggioArchitrave = 60;  // reaches x = -10: removed
        r.ElementiFori[2].Architrave = 1;
        r.ElementiFori[2].AppoggioArchitrave = 20;
        r.ElementiFori[2].AltezzaArchitrave = 20;   // fits
        r.ElementiFori[2].FrecciaArco = 150;        // 200 + 150 > 300: removed
        r.ElementiFori[3].LarghezzaCerchiatura = 30; // reaches 510: removed
        r.Consolidamenti[1] = {1, 0, 0, 40, 300};   // fits
        r.Consolidamenti[2] = {1, 60, 0, 120, 100}; // over the door: removed
        r.NumCarichiConc = 2;
        r.CarichiConc[1] = {520, 300, 1000}; // beyond the wall: removed
        r.CarichiConc[2] = {200, 300, 1000};
        auto& s = m->Volte.MutElem(1, v);
        s.Consolidamenti[1] = {1, 100, 100, 200, 200};
        s.Consolidamenti[2] = {1, 400, 300, 600, 350}; // off the vault: removed
    }
    TVetPreparaDatiCalcoloErrori errori;
    ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori);
    for (const TTipoErrore t : {TE_ConsolidamentoEliminato, TE_CaricoConcEliminato, TE_ArchiEliminati,
                                TE_ArchitraveEliminata, TE_ArchitraveNonPresenteDurisol, TE_CerchiaturaEliminata,
                                TE_ConsolidamentoSuVoltaEliminato}) {
        EXPECT_EQ(Conta(errori, t), 1) << t;
        const auto* e = Primo(errori, t);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->warning);
        EXPECT_EQ(e->a, 1);
        EXPECT_EQ(e->b, 1);
    }
    const auto r = m->Muri.getMuro(w, 1);
    EXPECT_EQ(r.ElementiFori[1].Architrave, 0);
    EXPECT_EQ(r.ElementiFori[2].Architrave, 1);
    EXPECT_EQ(r.ElementiFori[2].FrecciaArco, 0);
    EXPECT_EQ(r.ElementiFori[3].LarghezzaCerchiatura, 0);
    EXPECT_EQ(r.Consolidamenti[1].Tipo, 1);
    EXPECT_EQ(r.Consolidamenti[2].Tipo, 0);
    ASSERT_EQ(r.NumCarichiConc, 1);
    EXPECT_EQ(r.CarichiConc[1].X, 200);
    EXPECT_EQ(m->Volte.getMaglia(v, 1).Consolidamenti[1].Tipo, 1);
    EXPECT_EQ(m->Volte.getMaglia(v, 1).Consolidamenti[2].Tipo, 0);

    // A second run finds nothing left to remove.
    errori.clear();
    ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori);
    EXPECT_EQ(Conta(errori, TE_ConsolidamentoEliminato) + Conta(errori, TE_ArchiEliminati), 0);
    // Outside a formwork-block archive a masonry opening without a lintel
    // is ordinary.
    EXPECT_EQ(Conta(errori, TE_ArchitraveNonPresenteDurisol), 1);
    m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.ArchivioDurisol = 0; });
    errori.clear();
    ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori);
    EXPECT_EQ(Conta(errori, TE_ArchitraveNonPresenteDurisol), 0);
}

TEST(Validazione, TraviDiCollegamento)
{
    // Tie beam on the foundation level between two fixed lines.
    struct Caso {
        const char* nome;
        bool vincolo1, plinto2, nonModellata;
        int muro; // a grouped wall on the storey above: 1 in line from line 1, 2 across at line 1
        std::vector<float> estremi;
    };
    const std::vector<Caso> casi = {
        {"senza appoggi", false, false, false, 0, {1, 2}},
        {"vincolo e plinto", true, true, false, 0, {}},
        {"solo vincolo iniziale", true, false, false, 0, {2}},
        {"non modellata", false, false, true, 0, {}},
        {"parete del gruppo in linea sul filo iniziale", false, false, false, 1, {2}},
        {"parete di traverso", false, false, false, 2, {1, 2}},
    };
    for (const auto& k : casi) {
        auto m = Modello(1, {{0, 0}, {500, 0}, {250, 0}, {0, 400}});
        const int t = m->InserisciTrave(1, 2, 0, Sezione(*m, 'R', 30, 50, "T"));
        m->GestioneAste.setSottoTipo(0, t, nubrel::TTipoElementoAsta::CordoloPlinti);
        m->GestioneAste.MutElem(0, t).Asta.NonModellata = k.nonModellata;
        if (k.muro != 0) {
            const int w = m->InserisciMuro(1, k.muro == 1 ? 3 : 4, 1, 30, 4, 1);
            m->Muri.MutElem(1, w).CodiceGruppo = 5;
            m->Muri.MutElem(1, w).Tamponamento = 1; // no wall system of its own
        }
        if (k.vincolo1)
            m->GestioneNodi.setVincoliEsterni(0, 1, 63);
        if (k.plinto2)
            m->GestioneNodi.setTipoPlinto(0, 2, 1);
        TVetPreparaDatiCalcoloErrori errori;
        EXPECT_EQ(ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori), k.estremi.empty()) << k.nome;
        ASSERT_EQ(errori.size(), k.estremi.size()) << k.nome;
        for (std::size_t i = 0; i < errori.size(); ++i) {
            EXPECT_EQ(errori[i].tipo, TE_AssenzaPlintiSuTraviColl);
            EXPECT_EQ(errori[i].b, k.estremi[i]);
        }
    }
}

TEST(Validazione, SolaioConPerditaCarico)
{
    // Joists along x: the floor rests on the sides 4-1 and 2-3.
    for (const int travi : {1, 2}) {
        auto m = Modello(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}});
        const int sez = Sezione(*m, 'R', 30, 50, "T");
        m->InserisciTrave(4, 1, 1, sez);
        if (travi == 2)
            m->InserisciTrave(2, 3, 1, sez);
        m->InserisciSolaio(m->SolaiMaglie, {1, 2, 3, 4}, 1, TipoSolaio(*m, 20));
        TVetPreparaDatiCalcoloErrori errori;
        EXPECT_TRUE(ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori));
        EXPECT_EQ(Conta(errori, TE_SolaioConPerditaCarico), travi == 1 ? 1 : 0);
    }
}

TEST(Validazione, FattoreDiStrutturaEGruppiPareti)
{
    struct Caso {
        const char* nome;
        float q;
        uint8_t dissipative;
        float spessore2;
        int warnQ, codiceGruppo;
    };
    const std::vector<Caso> casi = {
        {"q 1.5", 1.5f, 0, 30, 0, 0},
        {"q 3 senza pareti dissipative", 3, 0, 30, 1, 0},
        {"q 3 con pareti dissipative", 3, 1, 30, 0, 0},
        {"spessori diversi nel gruppo", 1.5f, 0, 40, 0, 9},
    };
    for (const auto& k : casi) {
        auto m = Modello(1, {{0, 0}, {300, 0}, {600, 0}});
        m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.ZonaSismica = 2;
            d.Sito.qX = d.Sito.qY = k.q;
            d.Regole.TipoStrutturaX.PareteDissipativa = d.Regole.TipoStrutturaY.PareteDissipativa = k.dissipative;
        });
        const int w1 = m->InserisciMuro(1, 2, 1, 30, 0, 1);
        const int w2 = m->InserisciMuro(2, 3, 1, k.spessore2, 0, 1);
        m->Muri.MutElem(1, w1).CodiceGruppo = 7;
        m->Muri.MutElem(1, w2).CodiceGruppo = 7;
        TVetPreparaDatiCalcoloErrori errori;
        EXPECT_TRUE(ValidaModelloPreparazione(*m, Sismica(), nullptr, errori)) << k.nome;
        EXPECT_EQ(Conta(errori, TE_ParetiSismicheWarnQ), k.warnQ) << k.nome;
        const auto* g = Primo(errori, TE_ParetiNonSismicheWarn);
        EXPECT_EQ(g != nullptr, k.codiceGruppo != 0) << k.nome;
        if (g != nullptr) {
            EXPECT_EQ(g->a, 7);
            EXPECT_EQ(g->b, 1);
            EXPECT_EQ(g->c, k.codiceGruppo);
        }
        // The test is skipped for the second index set and for a non-linear run.
        EXPECT_TRUE(VerificaFattoreStrutturaPareti(*m, true, false));
    }
}

// The walls example is a wall structure with q = 2: its walls are declared
// dissipative, so it does not trip the warning; a model that does is told
// where the walls are declared.
TEST(Validazione, EsempioPareteNonRichiamaLeParetiDissipative)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioPareti(*m);
    EXPECT_TRUE(VerificaFattoreStrutturaPareti(*m, false, false));
    m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Regole.TipoStrutturaY.PareteDissipativa = 0; });
    ASSERT_FALSE(VerificaFattoreStrutturaPareti(*m, false, false));
    TPreparaDatiCalcoloErrore e;
    e.tipo = TE_ParetiSismicheWarnQ;
    const TModelloTestiErroriMovra testi(*m);
    EXPECT_EQ(TestoErrorePreparaDatiCalcolo(testi, e),
              "Il fattore di struttura utilizzato richiede la definizione di pareti dissipative: indicarle nei dati "
              "generali (\"Pareti dissipative lungo X\", \"Pareti dissipative lungo Y\") o usare un fattore di "
              "comportamento non superiore a 1.5");
}

TEST(Validazione, CodiciGruppoPareti)
{
    auto m = Modello(1, {{0, 0}, {300, 0}, {600, 0}, {600, 300}});
    m->InserisciMuro(1, 2, 1, 30, 0, 1);
    m->InserisciMuro(2, 3, 1, 30, 0, 1);
    m->InserisciMuro(3, 4, 1, 30, 0, 1);
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {1, 2, 3}, true), 0);
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {3, 2, 1}, true), 0);
    // The base: restraints on two lines, a foundation raft under the third.
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {1, 2, 3}, false), 1);
    m->GestioneNodi.setVincoliEsterni(0, 1, 63);
    m->GestioneNodi.setVincoliEsterni(0, 2, 63);
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {1, 2, 3}, false), 1);
    const int platea = m->InserisciSolaio(m->SolaiPlatee, {2, 3, 4}, 0, 0);
    m->SolaiPlatee.MutElem(0, platea).PlateaFondazione = 1;
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {1, 2, 3}, false), 0);
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {1, 2, 3, 4}, true), 10); // turns a corner
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {1, 2, 4}, true), 3); // no wall 2-4
    m->InserisciPilastro(2, 1, Sezione(*m, 'R', 30, 30, "P"));
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {1, 2, 3}, true), 5);
    m->Muri.MutElem(1, 1).NumFori = 21;
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {1, 2, 3}, true), 6);
    m->Muri.MutElem(1, 1).NumFori = 0;
    m->Muri.MutElem(1, 2).TipoMateriale = 4;
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {1, 2, 3}, true), 7);
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 1, {5, 6}, true), 2);
}

TEST(Validazione, CodiciGruppoParetiSuPiuPiani)
{
    // Walls 1-2-3 on two storeys; each case changes one thing.
    struct Caso {
        const char* nome;
        float spostaY2, baseZ, dzCentro, arretraX1;
        uint8_t codice;
    };
    const std::vector<Caso> casi = {
        {"allineate", 0, 0, 0, 0, 0},
        {"piano sopra spostato di 40", 40, 0, 0, 0, 12},
        {"basi a quote diverse", 0, 6, 0, 0, 13},
        {"basi entro 5", 0, 5, 0, 0, 0},
        {"sommita' a V", 0, 0, -50, 0, 14},
        {"sommita' a tetto", 0, 0, 50, 0, 0},
        {"estremo di sopra arretrato di 10", 0, 0, 0, 10, 15},
        {"estremo di sopra arretrato di 5", 0, 0, 0, 5, 0},
    };
    for (const auto& k : casi) {
        auto m = Modello(2, {{0, 0}, {300, 0}, {600, 0}});
        for (int p = 1; p <= 2; ++p) {
            m->InserisciMuro(1, 2, p, 30, 0, 1);
            m->InserisciMuro(2, 3, p, 30, 0, 1);
        }
        for (int n = 1; n <= 2; ++n) {
            auto& w = m->Muri.MutElem(2, n);
            w.Y1 += k.spostaY2;
            w.Y2 += k.spostaY2;
        }
        m->Muri.MutElem(1, 2).Z1 += k.baseZ;
        m->Muri.MutElem(1, 2).Z2 += k.baseZ;
        m->Muri.MutElem(2, 1).DeltaZFin = k.dzCentro;
        m->Muri.MutElem(2, 2).DeltaZIni = k.dzCentro;
        m->Muri.MutElem(2, 1).X1 += k.arretraX1;
        EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 2, {1, 2, 3}, true), k.codice) << k.nome;
    }
}

// A beam over a group of walls the editor split lies over the group with
// all its pieces: walls 1-2-3 on two storeys, the beam on 1-2 at the first
// storey generic without an outline of its own (accepted), split at
// x = 100 and its second piece made rectangular: the group is refused (4)
// as for the rectangular beam whole. Before, the first piece alone was read.
TEST(Validazione, GruppoPareteSottoUnaTraveSpezzata)
{
    auto m = Modello(2, {{0, 0}, {300, 0}, {600, 0}});
    for (int p = 1; p <= 2; ++p) {
        m->InserisciMuro(1, 2, p, 30, 0, 1);
        m->InserisciMuro(2, 3, p, 30, 0, 1);
    }
    const int generica = Sezione(*m, 'G', 30, 50, "G");
    const int rettangolo = Sezione(*m, 'R', 30, 50, "R");
    const int num = m->InserisciTrave(1, 2, 1, generica);
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 2, {1, 2, 3}, true), 0);
    const int secondo = modeleditor::SpezzaAsta(*m, 1, num, {100, 0, 300}).NumAsta;
    ASSERT_GT(secondo, 0);
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 2, {1, 2, 3}, true), 0);
    m->GestioneAste.setTipSezione(1, secondo, rettangolo);
    EXPECT_EQ(m->SezioniDellaTrave(1, m->Travi.getNumTraveFF(1, 2, 1)), (std::vector<int>{generica, rettangolo}));
    EXPECT_EQ(VerificaGeometriaGruppoPareti(*m, 1, 2, {1, 2, 3}, true), 4);
}

TEST(Validazione, ConsolidamentiIncompatibili)
{
    // Mode 0 (design model): strengthened sections only in an assessment.
    auto m = Modello(1, {{0, 0}, {500, 0}});
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "Rinforzata";
    s.NumMateriale = 1;
    s.D[1] = 30;
    s.D[2] = 50;
    s.NumConsolidamenti = 1;
    s.Consolidamenti[1] = 3;
    const int t = m->InserisciTrave(1, 2, 1, m->AggiungiTipologia(s));
    TVetPreparaDatiCalcoloErrori errori;
    EXPECT_FALSE(ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori));
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0].tipo, TE_IncompatibilitaConsolidamenti);
    EXPECT_EQ(errori[0].a, t);
    EXPECT_EQ(errori[0].b, 1);
    EXPECT_EQ(errori[0].c, 1);
    // Mode 1: an unreinforced concrete member cannot be strengthened in concrete.
    m->ModoModello = 1;
    errori.clear();
    EXPECT_FALSE(ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori));
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0].c, 2);
    // Reinforced, but with FRP as well.
    m->GestioneAste.MutElem(1, t).Asta.IdFerri = 1;
    m->GestioneAste.MutElem(1, t).Asta.IdFrp = 2;
    errori.clear();
    EXPECT_FALSE(ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori));
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0].c, 3);
}

TEST(Validazione, ArmatureMancanti)
{
    auto m = Modello(2, {{0, 0}, {500, 0}, {500, 400}});
    const int cls = Sezione(*m, 'R', 30, 50, "T");
    vantor2::TSezione magrone;
    magrone.Nome = "Magrone";
    magrone.NumMateriale = 1;
    magrone.D[1] = 60;
    magrone.D[2] = 30;
    magrone.Fondazione = magrone.FondNonArmata = true;
    const int fond = m->AggiungiTipologia(magrone);
    const int t1 = m->InserisciTrave(1, 2, 1, cls);            // needs rebar
    const int t2 = m->InserisciTrave(2, 3, 1, cls);            // not modelled
    m->GestioneAste.MutElem(1, t2).Asta.NonModellata = 1;
    m->InserisciTrave(1, 2, 0, fond);                           // plain footing
    m->InserisciMuro(1, 2, 2, 25, 0, 1);                        // concrete wall
    m->InserisciSolaio(m->SolaiPlatee, {1, 2, 3}, 0, 0);        // concrete raft
    struct Caso {
        int pga;
        bool nonLineare;
        TTipoErrore codice;
        size_t voci;
    };
    for (const auto& k : {Caso{1, false, TE_PGAElemNonArmato, 3}, Caso{0, true, TE_NLElemNonArmato, 3},
                          Caso{0, false, TE_NLElemNonArmato, 0}}) {
        TOpzioniValidazione o;
        o.pga = k.pga;
        o.nonLineare = k.nonLineare;
        TVetPreparaDatiCalcoloErrori errori;
        ValidaModelloPreparazione(*m, o, nullptr, errori);
        ASSERT_EQ(errori.size(), k.voci);
        if (k.voci == 0)
            continue;
        for (std::size_t i = 0; i < errori.size(); ++i) {
            EXPECT_EQ(errori[i].tipo, k.codice);
            EXPECT_EQ(errori[i].a, static_cast<float>(i + 1)); // member, wall, raft
        }
        EXPECT_EQ(errori[0].b, m->GestioneAste.getIdGlobale(1, t1)); // after the footing of storey 0
        EXPECT_EQ(errori[1].b, 1);
        EXPECT_EQ(errori[2].b, 1);
        EXPECT_EQ(errori[0].warning, k.codice == TE_PGAElemNonArmato);
    }
}

TEST(Validazione, PuntoDiControllo)
{
    for (const int piano : {1, 2}) {
        auto m = Modello(2, {{0, 0}, {500, 0}});
        m->InserisciPilastro(1, 1, Sezione(*m, 'R', 30, 30, "P"));
        m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Opzioni.PuntoControllo.Tipo = nubrel::TTipoPuntoControllo::BaricentroPiano;
            d.Opzioni.PuntoControllo.Piano = piano;
        });
        TVetPreparaDatiCalcoloErrori errori;
        EXPECT_EQ(ValidaModelloPreparazione(*m, TOpzioniValidazione{}, nullptr, errori), piano == 1);
        EXPECT_EQ(Conta(errori, TE_PuntoDiControlloNonValido), piano == 1 ? 0 : 1);
    }
}

} // namespace test_validazione
