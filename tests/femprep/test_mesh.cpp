// Walls and rafts meshed into plate groups: conforming meshes along shared
// lines, one coded error per element that cannot be meshed, and a prepared
// model with plates and soil that the solver solves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <set>

#include "ModelloProva.h"
#include "modeleditor/UInputMod3D.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_Accoppiamento.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "femprep/UPreparaDatiCalcolo_MolleTerreno.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioPareti.h"

using namespace femprep;

namespace {

struct PreparatoMesh {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
};

PreparatoMesh PreparaMesh(nubrel::TInputMovra& m)
{
    PreparatoMesh r;
    PreparaDatiCalcolo(nullptr, false, m, r.sef, r.bordi, r.piani, r.plot, r.errori, {});
    return r;
}

// A stored calculation of a prepared model in the test folder.
std::unique_ptr<corlin::TDatiCalcoloSEF> Calcola(const PreparatoMesh& r, const std::string& nome)
{
    const auto cartella = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(cartella);
    auto calc = std::make_unique<corlin::TDatiCalcoloSEF>();
    calc->setNomeFileCalcolo((cartella / nome).string());
    EXPECT_TRUE(calc->AvviaSalvaCalcolo(r.sef, &r.bordi, r.plot, nullptr, false, nullptr, nullptr))
        << calc->GetInfoUscita().Dettaglio;
    return calc;
}

// A stair core: four walls on a 400 x 300 plan over one storey, standing
// on a raft on soil.
struct Nucleo : femprep_prova::TelaioProva {
    Nucleo();
};

Nucleo::Nucleo() : femprep_prova::TelaioProva(1, {{0, 0}, {400, 0}, {400, 300}, {0, 300}})
{
    auto& t = *this;
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = 50;
        d.Opzioni.PassoMeshPlatee = 50;
    });
    for (int i = 1; i <= 4; ++i)
        t.m.InserisciMuro(i, i % 4 + 1, 1, 20, 0, 1);
    const int n = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
    auto s = t.m.SolaiPlatee.getMaglia(n, 0);
    s.Spessore = 40;
    s.NumMateriale = 1;
    s.PlateaFondazione = 1;
    s.Winkler = 3;
    s.Q = 200;
    t.m.SolaiPlatee.Sostituisci(0, n, s, 0, true);
    // Horizontal restraints at two corners: the soil here is vertical only.
    t.m.GestioneNodi.setVincoliEsterni(0, 1, 3);
    t.m.GestioneNodi.setVincoliEsterni(0, 2, 2);
}

} // namespace

TEST(Mesh, NucleoSuPlateaConformeERisolto)
{
    Nucleo t;
    auto r = PreparaMesh(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    ASSERT_EQ(r.sef.NumPiastre, 5);
    int pareti = 0, platee = 0;
    for (int g = 1; g <= r.sef.NumPiastre; ++g) {
        const auto& p = r.sef.Piastre[static_cast<std::size_t>(g)];
        (p.Tipo == 1 ? pareti : platee)++;
        for (int e = 1; e <= p.NumElementi; ++e)
            EXPECT_TRUE(ValidaElementoPiastra(r.sef, g, e)) << "gruppo " << g << " elemento " << e;
    }
    EXPECT_EQ(pareti, 4);
    EXPECT_EQ(platee, 1);
    EXPECT_GT(r.sef.Piastre[5].Terreno, 0);
    // No hanging node: no plate node lies inside a side of another element.
    std::set<int> nodi;
    for (int g = 1; g <= r.sef.NumPiastre; ++g)
        for (int e = 1; e <= r.sef.Piastre[static_cast<std::size_t>(g)].NumElementi; ++e) {
            const auto& el = r.sef.Piastre[static_cast<std::size_t>(g)].Elementi[static_cast<std::size_t>(e)];
            for (int k = 0; k < el.NumVertici(); ++k)
                nodi.insert(el.Nodi[static_cast<std::size_t>(k)]);
        }
    int pendenti = 0;
    for (int g = 1; g <= r.sef.NumPiastre; ++g)
        for (int e = 1; e <= r.sef.Piastre[static_cast<std::size_t>(g)].NumElementi; ++e) {
            const auto& el = r.sef.Piastre[static_cast<std::size_t>(g)].Elementi[static_cast<std::size_t>(e)];
            for (int k = 0; k < el.NumVertici(); ++k) {
                const auto& a = r.sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)])];
                const auto& b = r.sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>((k + 1) % el.NumVertici())])];
                const double L = std::hypot(std::hypot(b.X - a.X, b.Y - a.Y), b.Z - a.Z);
                for (int n : nodi) {
                    const auto& p = r.sef.Nodi[static_cast<std::size_t>(n)];
                    const double s = ((p.X - a.X) * (b.X - a.X) + (p.Y - a.Y) * (b.Y - a.Y) + (p.Z - a.Z) * (b.Z - a.Z)) / (L * L);
                    if (s <= 1e-3 || s >= 1 - 1e-3)
                        continue;
                    const double dx = a.X + s * (b.X - a.X) - p.X, dy = a.Y + s * (b.Y - a.Y) - p.Y, dz = a.Z + s * (b.Z - a.Z) - p.Z;
                    if (std::sqrt(dx * dx + dy * dy + dz * dz) < 0.1)
                        ++pendenti;
                }
            }
        }
    EXPECT_EQ(pendenti, 0);
    // The solver takes the plates and the soil: the raft settles.
    const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
    ASSERT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
    const int posG = t.m.DatiGenModello.getPosAzione(1);
    ASSERT_GT(posG, 0);
    double wmin = 0;
    for (int i = 1; i <= r.sef.NumNodi; ++i)
        wmin = std::min(wmin, c.Spostamenti[static_cast<std::size_t>(posG)][static_cast<std::size_t>(i)][2]);
    EXPECT_LT(wmin, 0.0);
}

// A foundation raft without soil springs whose nodes are not held
// vertically either: its loads find no support, and the preparation says so.
TEST(Mesh, PlateaSenzaTerrenoNeVincoliSegnalata)
{
    struct Caso {
        float winkler;
        int vincoli; // of corner 1
        bool avviso;
    } const casi[] = {{3, 3, false}, {0, 3, true}, {0, 3 | 4, false}};
    for (const auto& k : casi) {
        Nucleo t;
        auto s = t.m.SolaiPlatee.getMaglia(1, 0);
        s.Winkler = k.winkler;
        t.m.SolaiPlatee.Sostituisci(0, 1, s, 0, true);
        t.m.GestioneNodi.setVincoliEsterni(0, 1, k.vincoli);
        const auto r = PreparaMesh(t.m);
        std::vector<std::string> avvisi;
        for (const auto& e : r.errori)
            if (e.tipo == TE_FondazioneSenzaTerreno) {
                EXPECT_TRUE(e.warning);
                avvisi.push_back(TestoErrorePreparaDatiCalcolo(t.m, e));
            }
        if (k.avviso) {
            ASSERT_EQ(avvisi.size(), 1u) << k.winkler << " " << k.vincoli;
            EXPECT_EQ(avvisi[0], "La platea 1 del piano 0 non ha molle del terreno (modulo di Winkler nullo) né nodi "
                                 "vincolati: i suoi carichi non trovano appoggio");
        } else {
            EXPECT_TRUE(avvisi.empty()) << k.winkler << " " << k.vincoli;
        }
    }
}

TEST(Mesh, ProfiloNonValidoUnErrorePerElementoEIlRestoProsegue)
{
    Nucleo t;
    // A raft whose outline has no area on a second storey fails alone.
    const int n = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, 1, 0);
    auto s = t.m.SolaiPlatee.getMaglia(n, 1);
    s.Spessore = 0; // no section: cannot be a plate
    s.NumMateriale = 1;
    t.m.SolaiPlatee.Sostituisci(1, n, s, 0, true);
    auto r = PreparaMesh(t.m);
    int errori = 0;
    for (const auto& e : r.errori)
        if (e.tipo == TE_MeshNonRiuscita) {
            ++errori;
            EXPECT_EQ(TestoErrorePreparaDatiCalcolo(t.m, e),
                      "Non è possibile generare la mesh della platea 1 del piano 1. La platea non ha spessore o il suo "
                      "materiale non ha modulo elastico: assegnare spessore e materiale");
        }
    EXPECT_EQ(errori, 1);
}

namespace {

// Integral of each bilinear (or linear) shape function over a plane
// element in the x-y plane.
std::array<double, 4> QuoteNodali(const corlin::TSefInput& s, const corlin::TElemPiastra& el)
{
    std::array<double, 4> q{};
    const int n = el.NumVertici();
    double x[4], y[4];
    for (int i = 0; i < n; ++i) {
        const auto& p = s.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(i)])];
        x[i] = p.X;
        y[i] = p.Y;
    }
    if (n == 3) {
        const double a = std::fabs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2;
        q[0] = q[1] = q[2] = a / 3;
        return q;
    }
    const double g = 1 / std::sqrt(3.0), xi[4] = {-1, 1, 1, -1}, et[4] = {-1, -1, 1, 1};
    for (double r : {-g, g})
        for (double t : {-g, g}) {
            double j00 = 0, j01 = 0, j10 = 0, j11 = 0;
            for (int i = 0; i < 4; ++i) {
                j00 += 0.25 * xi[i] * (1 + et[i] * t) * x[i];
                j01 += 0.25 * xi[i] * (1 + et[i] * t) * y[i];
                j10 += 0.25 * et[i] * (1 + xi[i] * r) * x[i];
                j11 += 0.25 * et[i] * (1 + xi[i] * r) * y[i];
            }
            const double det = std::fabs(j00 * j11 - j01 * j10);
            for (int i = 0; i < 4; ++i)
                q[static_cast<std::size_t>(i)] += 0.25 * (1 + xi[i] * r) * (1 + et[i] * t) * det;
        }
    return q;
}

// Sum of the vertical support reactions of a calculation of `s` in condition c.
double ReazioniZ(corlin::TDatiCalcoloSEF& calc, int c)
{
    double r = 0;
    for (const auto& v : calc.GetReazNodi(c, 0))
        r += v[2];
    return r;
}

} // namespace

TEST(Mesh, EsempioConPareteForataNucleoEPlateaSiRisolveInEquilibrio)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioPareti(m);
    auto r = PreparaMesh(m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(m, e);
    // Eight core walls, four perimeter walls, the raft.
    ASSERT_EQ(r.sef.NumPiastre, 13);
    // Quadrilaterals throughout, the wall whose outline has an odd count of
    // divisions too (it was all triangles, far stiffer on thin plates). The
    // raft's face inside the core has an odd count of divisions along the
    // core walls' bases: all quadrilaterals would need a division there
    // that the walls do not have (the walls were then tied to the raft at
    // their ends only), so it keeps the triangles that the shared lines
    // need, about a fifth of its elements.
    for (int g = 1; g <= r.sef.NumPiastre; ++g) {
        const auto& p = r.sef.Piastre[static_cast<std::size_t>(g)];
        int triangoli = 0;
        for (int e = 1; e <= p.NumElementi; ++e)
            triangoli += p.Elementi[static_cast<std::size_t>(e)].NumVertici() == 3;
        EXPECT_LE((p.Tipo == 1 ? 5 : 4) * triangoli, p.NumElementi) << "piastra " << g;
    }
    const auto pcalc = Calcola(r, "esempio_pareti.calc");
    ASSERT_EQ(pcalc->GetInfoUscita().Codice, 0);
    auto& calc = *pcalc;
    // The applied vertical load of every condition: the reactions of the same
    // model held vertically at the raft's nodes instead of the soil.
    PreparatoMesh fisso = r;
    for (int g = 1; g <= fisso.sef.NumPiastre; ++g) {
        auto& p = fisso.sef.Piastre[static_cast<std::size_t>(g)];
        if (p.Terreno == 0)
            continue;
        p.Terreno = 0;
        for (int e = 1; e <= p.NumElementi; ++e)
            for (int i = 0; i < p.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++i)
                fisso.sef.Nodi[static_cast<std::size_t>(p.Elementi[static_cast<std::size_t>(e)].Nodi[static_cast<std::size_t>(i)])].Vincoli[2] = 1;
    }
    const auto pfisso = Calcola(fisso, "esempio_pareti_fisso.calc");
    ASSERT_EQ(pfisso->GetInfoUscita().Codice, 0);
    auto& calcFisso = *pfisso;
    const auto& s = *calc.GetPSefInput();
    int caricate = 0;
    for (int c = 1; c <= s.NumAzioni(); ++c) {
        if (s.Azioni[static_cast<std::size_t>(c)].Tipo == 4 || s.Azioni[static_cast<std::size_t>(c)].Tipo == 5 ||
            s.Azioni[static_cast<std::size_t>(c)].Tipo == 6)
            continue; // seismic conditions of a static run carry no vertical load here
        SCOPED_TRACE(c);
        const double carico = ReazioniZ(calcFisso, c);
        // Soil force: modulus times the settlement over the raft, exactly
        // for the elements' own displacement fields.
        double suolo = 0;
        const auto u = calc.GetCinNodi(c, 0, 0, 0);
        for (int g = 1; g <= s.NumPiastre; ++g) {
            const auto& p = s.Piastre[static_cast<std::size_t>(g)];
            if (p.Terreno == 0)
                continue;
            const double k = s.Terreni[static_cast<std::size_t>(p.Terreno)].K[2];
            for (int e = 1; e <= p.NumElementi; ++e) {
                const auto& el = p.Elementi[static_cast<std::size_t>(e)];
                const auto q = QuoteNodali(s, el);
                for (int i = 0; i < el.NumVertici(); ++i)
                    suolo -= k * q[static_cast<std::size_t>(i)] * u[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(i)])][2];
            }
        }
        if (std::fabs(carico) > 0)
            ++caricate;
        EXPECT_NEAR(ReazioniZ(calc, c) + suolo, carico, 1e-6 * std::max(1.0, std::fabs(carico)));
    }
    EXPECT_GT(caricate, 0);
}

TEST(Mesh, SolaioSullaTestaDelMuroSenzaTraveDiventaCaricoDiBordo)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = 50;
        nubrel::TTipoSolaio s;
        s.Numero = 1;
        s.Usato = 1;
        s.Solaio.Nome = "Soletta";
        s.Solaio.Spessore = 20;
        s.Solaio.PesoProprio = 300;
        s.G2 = 100;
        s.Q = 200;
        d.TipiSolaio = {s};
    }, {1, 2});
    t.Incastra(1);
    t.Incastra(2);
    t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 5;
    c.TipoSolaio1 = 1;
    c.LuceDx = 400;
    t.m.InserisciCarico(c, 1);
    auto r = PreparaMesh(t.m);
    ASSERT_EQ(r.sef.NumPiastre, 1);
    const auto& p = r.sef.Piastre[1];
    ASSERT_GT(p.UltimoCarLato, 0);
    const int posQ = t.m.DatiGenModello.getPosAzione(2);
    ASSERT_GT(posQ, 0);
    // Q 200 daN/m2 over half the 4 m span along the 5 m wall: 2000 daN,
    // held by the wall's base, whose whole line takes the grid lines' restraints.
    const auto pcalc = Calcola(r, "muro_carico_bordo.calc");
    ASSERT_EQ(pcalc->GetInfoUscita().Codice, 0);
    auto& calc = *pcalc;
    EXPECT_NEAR(ReazioniZ(calc, posQ), 2000.0, 1e-6 * 2000);
    // Base nodes restrained along the whole line.
    int vincolati = 0;
    for (int n : r.bordi[1].NodiSotto)
        vincolati += r.sef.Nodi[static_cast<std::size_t>(n)].Vincoli[2];
    EXPECT_EQ(vincolati, static_cast<int>(r.bordi[1].NodiSotto.size()));
    EXPECT_EQ(r.bordi[1].NodiSotto.size(), 11u);
}

namespace {

// Two dissipative walls 1-2 and 3-4 in line, a 30 x 60 beam 2-3 marked as a
// coupling beam, clear span `luce`.
struct Accoppiate : femprep_prova::TelaioProva {
    int trave = 0;
    explicit Accoppiate(float luce)
        : femprep_prova::TelaioProva(1, {{0, 0}, {250, 0}, {250 + luce, 0}, {500 + luce, 0}}, 60)
    {
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = vantor::TNormativa::DM2008;
            d.Opzioni.PassoMeshPareti = 50;
            d.Regole.TipoStrutturaX.PareteDissipativa = 1;
        }, {1, 2});
        for (int f = 1; f <= 4; ++f)
            Incastra(f);
        m.AggiungiTelaio({1, 2});
        m.AggiungiTelaio({3, 4});
        m.InserisciMuro(1, 2, 1, 30, 0, 1);
        m.InserisciMuro(3, 4, 1, 30, 0, 1);
        const int n = m.InserisciTrave(2, 3, 1, tra);
        m.GestioneAste.setSottoTipo(1, n, nubrel::TTipoElementoAsta::TraveAccoppiamento);
        trave = m.GestioneAste.getIdGlobale(1, n);
    }
};

} // namespace

TEST(Mesh, TraveDiAccoppiamentoTraParetiDissipative)
{
    struct Caso {
        float luce;
        int regola; // 0 valid
    };
    for (const Caso c : {Caso{179, 0}, Caso{180, 5}}) {
        SCOPED_TRACE(c.luce);
        Accoppiate t(c.luce);
        auto r = PreparaMesh(t.m);
        int regola = -1;
        EXPECT_EQ(VerificaTraveAccoppiamento(t.m, r.sef, r.bordi, t.trave, regola), c.regola == 0);
        EXPECT_EQ(regola, c.regola);
        int segnalate = 0;
        for (const auto& e : r.errori)
            if (e.tipo == TE_TraveAccoppiamentoNonValida) {
                ++segnalate;
                EXPECT_EQ(static_cast<int>(e.c), c.regola);
            }
        EXPECT_EQ(segnalate, c.regola == 0 ? 0 : 1);
        // Both frame lines hold valid dissipative walls on supported bases.
        EXPECT_EQ(VerificaParetiDissipativeTelaio(t.m, r.sef, r.bordi, 1), 0);
        EXPECT_EQ(VerificaParetiDissipativeTelaio(t.m, r.sef, r.bordi, 2), 0);
    }
    // NTC 2018 §7.4.4.6 keeps the coupling-beam rules of NTC 2008 §7.4.4.6:
    // the same beam is valid and the run raises nothing (before, every
    // coupling beam under the 2018 code was refused, "Errore non documentato").
    {
        Accoppiate t(179);
        t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = vantor::TNormativa::DM2018; }, {1});
        auto r = PreparaMesh(t.m);
        int regola = -1;
        EXPECT_TRUE(VerificaTraveAccoppiamento(t.m, r.sef, r.bordi, t.trave, regola));
        EXPECT_EQ(regola, 0);
        for (const auto& e : r.errori) EXPECT_NE(e.tipo, TE_TraveAccoppiamentoNonValida);
    }
    // The Eurocode below high ductility has no such beams (EN 1998-1
    // 5.5.3.5): refused, the message saying where they are allowed.
    Accoppiate t(179);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.Normativa = vantor::TNormativa::Eurocodici;
        d.Codici.ClasseDuttilita = 2;
    }, {1});
    auto r = PreparaMesh(t.m);
    int regola = -1;
    EXPECT_FALSE(VerificaTraveAccoppiamento(t.m, r.sef, r.bordi, t.trave, regola));
    EXPECT_EQ(regola, 0);
}

TEST(MolleTerreno, StratiNelCampoDiProfonditaDellaFondazione)
{
    vantor2::TColStrato c;
    c.NumStrati = 2;
    c.Strati[1].Val[vantor2::TStrato::Spessore] = 30;
    c.Strati[1].Val[vantor2::TStrato::ModuloElastico] = 100;
    c.Strati[1].Val[vantor2::TStrato::Poisson] = 0.2f;
    c.Strati[2].Val[vantor2::TStrato::Spessore] = 500;
    c.Strati[2].Val[vantor2::TStrato::ModuloElastico] = 400;
    c.Strati[2].Val[vantor2::TStrato::Poisson] = 0.4f;
    float Es, G, nu;
    // Foundation 50 high: from 50 to 150, all in the second layer.
    MediaParametriStrati(c, Es, G, 50, 100, nu);
    EXPECT_NEAR(Es, 400, 1e-3);
    EXPECT_NEAR(nu, 0.4, 1e-6);
    EXPECT_NEAR(G, 400 / 2.8, 1e-3);
    // 20 high: 10 cm of the first layer, 90 of the second.
    MediaParametriStrati(c, Es, G, 20, 100, nu);
    EXPECT_NEAR(Es, (10 * 100 + 90 * 400) / 100.0, 1e-3);
    // A column ending above the range: its last layer reaches the end.
    c.Strati[2].Val[vantor2::TStrato::Spessore] = 40;
    MediaParametriStrati(c, Es, G, 20, 100, nu);
    EXPECT_NEAR(Es, (10 * 100 + 90 * 400) / 100.0, 1e-3);
}

TEST(MolleTerreno, PlateaConModuloDiVesicEOrizzontaleDiGazetas)
{
    Nucleo t;
    vantor2::TColStrato c;
    c.Nome = "Limo";
    c.NumStrati = 1;
    c.Strati[1].Val[vantor2::TStrato::Spessore] = 1000;
    c.Strati[1].Val[vantor2::TStrato::ModuloElastico] = 200;
    c.Strati[1].Val[vantor2::TStrato::Poisson] = 0.3f;
    t.m.ColonneStratigrafiche->aggiungiColonna(c);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.ModuliTerreno = 1; });
    auto r = PreparaMesh(t.m);
    ASSERT_EQ(r.sef.NumPiastre, 5);
    const auto& p = r.sef.Piastre[5];
    ASSERT_GT(p.Terreno, 0);
    const auto& k = r.sef.Terreni[static_cast<std::size_t>(p.Terreno)].K;
    // Raft 40 thick: the layer from 40 to 120 below the top; a 100 cm strip.
    const double E = p.E, I = 40.0 * 40 * 40 * 100 / 12;
    const double kv = 0.65 * 200 / (100 * (1 - 0.09)) * std::pow(200 * 1e8 / (E * I), 1.0 / 12);
    EXPECT_NEAR(k[2], kv, 1e-5 * kv);
    EXPECT_NEAR(k[3], kv * 0.01, 1e-5 * kv);
    // Horizontal: kv times Gazetas's horizontal over vertical stiffness of
    // the 400 x 300 box embedded 40.
    const double Gs = 200 / 2.6, nu = 0.3, L = 400, B = 300, D = 40, chi = B / L;
    const double v = Gs * L / (1 - nu) * (0.73 + 1.54 * std::pow(chi, 0.75)) * (1 + 2 * (D / B) * (1 + 4.0 / 3 * chi)) *
                     (1 + 0.19 * std::pow(D / (2 * B), 0.67));
    const double h = Gs * L / (2 - nu) * (2 + 2.5 * std::pow(chi, 0.85)) * (1 + 0.15 * std::sqrt(2 * D / B)) *
                     (1 + 0.52 * std::pow(8 * D * D / (B * L), 0.4));
    EXPECT_NEAR(k[0], kv * h / v, 1e-4 * kv * h / v);
    EXPECT_EQ(k[0], k[1]);
}

TEST(Mesh, TraveSullaTestaDelMuroDivisaNeiNodiDellaMesh)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.PassoMeshPareti = 50; });
    t.Incastra(1);
    t.Incastra(2);
    t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    const int n = t.m.InserisciTrave(1, 2, 1, t.tra);
    nubrel::TCarDist q;
    q.QzGlob = -2000; // daN/m
    t.m.GestioneAste.setCaricoRipAsta(1, n, 14, 0, q, q, true);
    auto r = PreparaMesh(t.m);
    // The beam became ten pieces on the wall's top nodes.
    const int glob = t.m.GestioneAste.getIdGlobale(1, n);
    int pezzi = 0;
    for (int k = 1; k <= r.sef.NumAste; ++k)
        if (r.sef.Aste[static_cast<std::size_t>(k)].AstaModello == glob)
            ++pezzi;
    EXPECT_EQ(pezzi, 10);
    std::set<int> sopra(r.bordi[1].NodiSopra.begin(), r.bordi[1].NodiSopra.end());
    for (int k = 1; k <= r.sef.NumAste; ++k) {
        const auto& a = r.sef.Aste[static_cast<std::size_t>(k)];
        if (a.AstaModello == glob) {
            EXPECT_TRUE(sopra.count(a.NodoI));
            EXPECT_TRUE(sopra.count(a.NodoJ));
        }
    }
    // The wall carries the beam's load along its whole length.
    const auto pcalc = Calcola(r, "trave_su_muro.calc");
    ASSERT_EQ(pcalc->GetInfoUscita().Codice, 0);
    auto& calc = *pcalc;
    const int posG = t.m.DatiGenModello.getPosAzione(1);
    const auto u = calc.GetCinNodi(posG, 0, 0, 0);
    double wmax = 0;
    for (int k : r.bordi[1].NodiSopra)
        wmax = std::max(wmax, std::fabs(u[static_cast<std::size_t>(k)][2]));
    EXPECT_LT(wmax, 0.01); // a 20 x 300 wall under 20 daN/cm: hundredths of a millimetre
}

TEST(Mesh, CarichiDeiTamponamentiSuiLatiDelMuroAncheSopraUnaPorta)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = 50;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Tipi[1] = 1;
    }, {1, 2});
    const int n = t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    auto w = t.m.Muri.getMuro(n, 1);
    w.NumFori = 1;
    w.Fori[1] = {200, 0, 100, 210}; // a door on the bottom edge
    t.m.Muri.Sostituisci(1, n, w, 0, true);
    TMatCaricoDaTamp tab(2, TVetCaricoDaTamp(2));
    tab[1][1][0][3] = {0, 0, 0, 0, -2, -2}; // bottom side: 2 daN/cm down
    tab[1][1][0][0] = {1, 3, 0, 0, 0, 0};   // start side: x load growing towards the bottom
    corlin::TSefInput sef;
    corlin::initZeroSefInput(sef, 0);
    sef.Azioni.resize(4);
    corlin::TPlot3DDatiGr plot;
    corlin::initZeroDatiPlot(0, 0, plot);
    corlin::TNodiEstremiMuro bordo;
    TVetPreparaDatiCalcoloErrori errori;
    TOpzioniMesh om;
    om.posG = 1;
    om.posUtente = 3;
    om.numUtente = 1;
    om.carichiMuri = &tab;
    ASSERT_EQ(GeneraMeshModello(t.m, sef, plot, bordo, errori, om), 1);
    double fz = 0, fx = 0;
    for (std::size_t l = 1; l < sef.Piastre[1].CarLati.size(); ++l) {
        const auto& c = sef.Piastre[1].CarLati[l];
        const auto& A = sef.Nodi[static_cast<std::size_t>(c.NodoA)];
        const auto& B = sef.Nodi[static_cast<std::size_t>(c.NodoB)];
        const double L = std::hypot(std::hypot(B.X - A.X, B.Y - A.Y), B.Z - A.Z);
        const auto& q = c.CarichiGlobali[3];
        fz += (q.Zi + q.Zf) / 2 * L;
        fx += (q.Xi + q.Xf) / 2 * L;
        // Nothing is put over the door.
        EXPECT_FALSE(std::min(A.X, B.X) >= 200 - 1e-6 && std::max(A.X, B.X) <= 300 + 1e-6 && A.Z < 1 && B.Z < 1);
    }
    EXPECT_NEAR(fz, -2 * 500, 1e-6);
    EXPECT_NEAR(fx, (1 + 3) / 2.0 * 300, 1e-6); // the start side is the 300 cm height
    // Masses of the permanent user condition in group 1.
    EXPECT_GT(sef.Piastre[1].CarLati[1].CoeffMasse[0], 0.0);
}

// The soil thrust of a wall reaches the user conditions of earth pressure
// (figures of riferimenti/spinte_muro.py):
// the mean static pressure along the wall's normal on the last "Spinta terr.
// stat.", the seismic increment in global x and y on the dynamic ones; with
// no condition to carry it, a warning naming the wall and no load. The wall
// runs from (0, 0) to (300, 400): axis (0.6, 0.8), normal x × z = (0.8, -0.6).
TEST(Mesh, SpinteDelTerrenoSulleAzioniDelMuro)
{
    struct Caso {
        const char* nome;
        std::vector<uint8_t> tipi;
        bool sismico;
        double statica, dinX, dinY;  // expected: local z on the last kind 8, global x / y on kinds 9 / 10
        int avvisi, codiceAvviso;
    };
    // S1 0.1, S2 0.3, D1 0.25, D2 0.55 daN/cm²: static (0.1 + 0.3)/2 = 0.2;
    // increment (0.25 - 0.1 + 0.55 - 0.3)/2 = 0.2 → x 0.16, y -0.12.
    const Caso casi[] = {
        {"statica e sismica, due condizioni statiche", {8, 9, 10, 8}, true, 0.2, 0.16, -0.12, 0, 0},
        {"calcolo non sismico", {8, 9, 10}, false, 0.2, 0, 0, 0, 0},
        {"manca la condizione statica", {9, 10}, true, 0, 0.16, -0.12, 1, 0},
        {"manca la condizione dinamica Y", {8, 9}, true, 0.2, 0, 0, 1, 1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        femprep_prova::TelaioProva t(1, {{0, 0}, {300, 400}});
        const int nu = static_cast<int>(k.tipi.size());
        t.m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Opzioni.PassoMeshPareti = 100;
            d.Azioni.NumAzioniUtente = static_cast<uint8_t>(nu);
            for (int i = 1; i <= nu; ++i)
                d.Azioni.Tipi[i] = k.tipi[static_cast<std::size_t>(i - 1)];
        }, {1, 2});
        const int n = t.m.InserisciMuro(1, 2, 1, 30, 0, 1);
        auto w = t.m.Muri.getMuro(n, 1);
        w.Spinte[1] = 0.1f;
        w.Spinte[2] = 0.3f;
        w.Spinte[3] = 0.25f;
        w.Spinte[4] = 0.55f;
        t.m.Muri.Sostituisci(1, n, w, 0, true);
        corlin::TSefInput sef;
        corlin::initZeroSefInput(sef, 0);
        sef.Azioni.resize(static_cast<std::size_t>(3 + nu));
        corlin::TPlot3DDatiGr plot;
        corlin::initZeroDatiPlot(0, 0, plot);
        corlin::TNodiEstremiMuro bordo;
        TVetPreparaDatiCalcoloErrori errori;
        TOpzioniMesh om;
        om.posG = 1;
        om.posUtente = 3;
        om.numUtente = nu;
        om.spinteDinamiche = k.sismico;
        ASSERT_EQ(GeneraMeshModello(t.m, sef, plot, bordo, errori, om), 1);
        const auto& p = sef.Piastre[1];
        for (int i = 1; i <= nu; ++i) {
            SCOPED_TRACE(i);
            const auto pos = static_cast<std::size_t>(om.posUtente + i - 1);
            const uint8_t tipo = k.tipi[static_cast<std::size_t>(i - 1)];
            const bool ultimaStatica = tipo == 8 && std::find(k.tipi.begin() + i, k.tipi.end(), 8) == k.tipi.end();
            EXPECT_NEAR(p.CarichiLocali[pos].Z, ultimaStatica ? k.statica : 0.0, 1e-7);
            EXPECT_NEAR(p.CarichiGlobali[pos].X, tipo == 9 ? k.dinX : 0.0, 1e-7);
            EXPECT_NEAR(p.CarichiGlobali[pos].Y, tipo == 10 ? k.dinY : 0.0, 1e-7);
            EXPECT_EQ(p.CarichiLocali[pos].X, 0.0);
        }
        int avvisi = 0;
        for (const auto& e : errori)
            if (e.tipo == TE_SpinteTerreno) {
                ++avvisi;
                EXPECT_TRUE(e.warning);
                EXPECT_EQ(e.c, static_cast<float>(k.codiceAvviso));
                EXPECT_EQ(e.a, static_cast<float>(n));
            }
        EXPECT_EQ(avvisi, k.avvisi);
    }
}

namespace {

// A square raft 1200 cm wide on soil, with columns standing on it: a
// 40 x 40 in the middle, a 70 x 30 near a corner and a 40 x 40 at a corner
// of the raft (its footprint reaches the outline), on the program's default
// mesh step (100 cm).
struct PlateaConPilastri : femprep_prova::TelaioProva {
    PlateaConPilastri()
        : femprep_prova::TelaioProva(1, {{0, 0}, {1200, 0}, {1200, 1200}, {0, 1200}, {600, 600}, {300, 300}})
    {
        const int p40 = m.AggiungiTipologia(femprep_prova::Rettangolo("P40x40", 40, 40));
        const int p70 = m.AggiungiTipologia(femprep_prova::Rettangolo("P70x30", 70, 30));
        m.InserisciPilastro(5, 1, p40);
        m.InserisciPilastro(6, 1, p70);
        m.InserisciPilastro(1, 1, p40);
        const int n = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
        auto s = m.SolaiPlatee.getMaglia(n, 0);
        s.Spessore = 30;
        s.NumMateriale = 1;
        s.PlateaFondazione = 1;
        s.Winkler = 1;
        m.SolaiPlatee.Sostituisci(0, n, s, 0, true);
        m.GestioneNodi.setVincoliEsterni(0, 1, 3);
        m.GestioneNodi.setVincoliEsterni(0, 2, 2);
    }
};

} // namespace

// Every column footprint inside the raft gets at least three elements
// across, with nodes at its centre, at the middle of its faces and at its
// corners; the elements over it are a regular grid; a footprint that
// reaches the raft's outline keeps the outline's divisions.
TEST(Mesh, ImprontePilastriSuPlateaInfittite)
{
    PlateaConPilastri t;
    auto r = PreparaMesh(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    int g = 0;
    for (int k = 1; k <= r.sef.NumPiastre; ++k)
        if (r.sef.Piastre[static_cast<std::size_t>(k)].Tipo == 2)
            g = k;
    ASSERT_GT(g, 0);
    const auto& p = r.sef.Piastre[static_cast<std::size_t>(g)];
    std::set<int> nodi;
    for (int e = 1; e <= p.NumElementi; ++e) {
        EXPECT_TRUE(ValidaElementoPiastra(r.sef, g, e)) << e;
        const auto& el = p.Elementi[static_cast<std::size_t>(e)];
        for (int k = 0; k < el.NumVertici(); ++k)
            nodi.insert(el.Nodi[static_cast<std::size_t>(k)]);
    }
    auto nodo = [&](double x, double y) {
        for (int n : nodi) {
            const auto& nd = r.sef.Nodi[static_cast<std::size_t>(n)];
            if (std::hypot(nd.X - x, nd.Y - y) < 0.01)
                return true;
        }
        return false;
    };
    struct Impronta {
        double X, Y, cx, cy;
        int elementi; // 2 ceil(cx / 2 / s) x 2 ceil(cy / 2 / s), s a third of the shorter side
    } const impronte[] = {{600, 600, 40, 40, 16}, {300, 300, 70, 30, 32}};
    for (const auto& f : impronte) {
        SCOPED_TRACE(std::to_string(f.X));
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
                EXPECT_TRUE(nodo(f.X + i * f.cx / 4, f.Y + j * f.cy / 4)) << i << " " << j;
        // The elements over the footprint: within a third of its shorter side.
        int sopra = 0;
        for (int e = 1; e <= p.NumElementi; ++e) {
            const auto& el = p.Elementi[static_cast<std::size_t>(e)];
            double xc = 0, yc = 0, lato = 0;
            for (int k = 0; k < el.NumVertici(); ++k) {
                const auto& a = r.sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)])];
                const auto& b = r.sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>((k + 1) % el.NumVertici())])];
                xc += a.X / el.NumVertici();
                yc += a.Y / el.NumVertici();
                lato = std::max(lato, std::hypot(b.X - a.X, b.Y - a.Y));
            }
            if (std::fabs(xc - f.X) < f.cx / 2 && std::fabs(yc - f.Y) < f.cy / 2) {
                ++sopra;
                EXPECT_LE(lato, std::min(f.cx, f.cy) / 3 + 0.01);
            }
        }
        EXPECT_EQ(sopra, f.elementi);
    }
    // The corner column's footprint reaches the outline: no zone there, the
    // outline keeps its 100 cm divisions.
    EXPECT_FALSE(nodo(20, 0));
    EXPECT_TRUE(nodo(100, 0));
}

// A beam the 3D editor split over the cut wall: the wall is cut under the
// shallowest piece, so that the rigid strip stays inside the beam along the
// whole wall (pieces 50 and 40 cm deep: 40).
TEST(Mesh, MuroTagliatoSottoLaTraveSpezzataAlPezzoMenoAlto)
{
    const struct {
        float h1, h2, atteso;
    } casi[] = {{50, 50, 50}, {50, 40, 40}, {40, 50, 40}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.h1) + " " + std::to_string(c.h2));
        femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}});
        t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.TaglioPareti = 1; });
        const int muro = t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
        const auto tipo = [&](float h) {
            return h == 50 ? t.tra : t.m.AggiungiTipologia(femprep_prova::Rettangolo("T30x40", 30, h));
        };
        const int a = t.m.InserisciTrave(1, 2, 1, tipo(c.h1));
        const int b = modeleditor::SpezzaAsta(t.m, 1, a, {200, 0, 300}).NumAsta;
        t.m.GestioneAste.setTipSezione(1, b, tipo(c.h2));
        ASSERT_EQ(t.m.AsteDellaTrave(1, t.m.Travi.getNumTraveFF(1, 2, 1)), (std::vector<int>{a, b}));
        EXPECT_NEAR(AltezzeTestaMuri(t.m)[1][static_cast<std::size_t>(muro)], c.atteso, 1e-9);
    }
}

// The cut-wall option: a wall under a beam of 50 cm and a slab of 20 cm is
// meshed up to 250 cm; the 50 cm strip above it is a group of its own,
// rigid and weightless, that ties the wall to the beam's nodes on its top
// line (riferimenti/muro_tagliato.py). Without the option nothing is cut.
TEST(Mesh, MuroTagliatoSottoLaTraveFasciaRigidaSenzaPeso)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}});
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.PassoMeshPareti = 50; });
    for (int f = 1; f <= 4; ++f)
        t.Incastra(f);
    const int muro = t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    const int n = t.m.InserisciTrave(1, 2, 1, t.tra);
    nubrel::TCarDist q;
    q.QzGlob = -2000; // daN/m
    t.m.GestioneAste.setCaricoRipAsta(1, n, 14, 0, q, q, true);
    {
        const int sol = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, 1, 0);
        auto sl = t.m.SolaiPlatee.getMaglia(sol, 1);
        sl.Spessore = 20;
        sl.NumMateriale = 1;
        t.m.SolaiPlatee.Sostituisci(1, sol, sl, 0, true);
    }

    // Without the option: no allowance, one group for the wall.
    EXPECT_EQ(AltezzeTestaMuri(t.m)[1][static_cast<std::size_t>(muro)], 0.0);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.TaglioPareti = 1; });
    EXPECT_NEAR(AltezzeTestaMuri(t.m)[1][static_cast<std::size_t>(muro)], 50.0, 1e-9);

    auto r = PreparaMesh(t.m);
    for (const auto& e : r.errori)
        EXPECT_NE(e.tipo, TE_ErroreInternoMesh);
    const int glob = t.m.Muri.getIdGlobale(1, muro);
    const int g = t.m.Muri.getIndiceSef(muro, 1);
    ASSERT_GT(g, 0);
    // The strip is the group made right after the wall's.
    const int fascia = g + 1;
    ASSERT_LE(fascia, r.sef.NumPiastre);
    ASSERT_EQ(r.sef.Piastre[static_cast<std::size_t>(fascia)].NumeroGlobale, glob);
    const auto& pw = r.sef.Piastre[static_cast<std::size_t>(g)];
    const auto& pf = r.sef.Piastre[static_cast<std::size_t>(fascia)];
    const auto zMedio = [&](const corlin::TElemPiastra& e) {
        double z = 0;
        for (int v = 0; v < e.NumVertici(); ++v)
            z += r.sef.Nodi[static_cast<std::size_t>(e.Nodi[static_cast<std::size_t>(v)])].Z;
        return z / e.NumVertici();
    };
    const auto area = [&](const corlin::TElemPiastra& e) {
        // The wall lies in the plane y = 0: the area in x, z.
        double a = 0;
        for (int v = 0; v < e.NumVertici(); ++v) {
            const auto& A = r.sef.Nodi[static_cast<std::size_t>(e.Nodi[static_cast<std::size_t>(v)])];
            const auto& B = r.sef.Nodi[static_cast<std::size_t>(e.Nodi[static_cast<std::size_t>((v + 1) % e.NumVertici())])];
            a += A.X * B.Z - B.X * A.Z;
        }
        return std::fabs(a) / 2;
    };
    double areaMuro = 0, areaFascia = 0;
    for (int k = 1; k <= pw.NumElementi; ++k) {
        EXPECT_LT(zMedio(pw.Elementi[static_cast<std::size_t>(k)]), 250.0);
        areaMuro += area(pw.Elementi[static_cast<std::size_t>(k)]);
    }
    for (int k = 1; k <= pf.NumElementi; ++k) {
        EXPECT_GT(zMedio(pf.Elementi[static_cast<std::size_t>(k)]), 250.0);
        areaFascia += area(pf.Elementi[static_cast<std::size_t>(k)]);
    }
    EXPECT_NEAR(areaMuro, 500.0 * 250.0, 1.0);
    EXPECT_NEAR(areaFascia, 500.0 * 50.0, 1.0);
    // The wall's weight by its cut height; the strip weighs nothing and is
    // a thousand times stiffer.
    const int posG = t.m.DatiGenModello.getPosAzione(1);
    EXPECT_NEAR(-pw.CarichiGlobali[static_cast<std::size_t>(posG)].Z * areaMuro, 6250.0, 1.0);
    EXPECT_EQ(pf.CarichiGlobali[static_cast<std::size_t>(posG)].Z, 0.0);
    EXPECT_EQ(pf.Peso, 0.0);
    EXPECT_NEAR(pf.E, 1000.0 * pw.E, 1e-6 * pf.E);
    // The beam is still cut at the nodes of the top line, which the strip
    // ties to the wall.
    int pezzi = 0;
    for (int k = 1; k <= r.sef.NumAste; ++k)
        if (r.sef.Aste[static_cast<std::size_t>(k)].AstaModello == t.m.GestioneAste.getIdGlobale(1, n))
            ++pezzi;
    EXPECT_EQ(pezzi, 10);
    // Everything applied goes to the restrained feet.
    const auto pcalc = Calcola(r, "muro_tagliato.calc");
    ASSERT_EQ(pcalc->GetInfoUscita().Codice, 0);
    const auto [carico, reazioni] = femprep_prova::CaricoEReazioniZ(r.sef, r.bordi, r.plot, posG, "muro_tagliato_fisso.calc");
    EXPECT_NEAR(reazioni, carico, 1e-3 * std::fabs(carico));
}

// The cut's height case by case: a slab alone gives its thickness; a door
// reaching 270 cm under a 50 cm beam keeps the cut at its top (30 cm left);
// without the option the wall is whole. The wall's area below the cut and
// the strip's above it (riferimenti/muro_tagliato.py for the rule).
TEST(Mesh, MuroTagliatoAltezzaDiTestaCasoPerCaso)
{
    struct Caso {
        const char* nome;
        bool opzione, trave, solaio;
        float porta; // height of a 100 cm door at x 200 (0: none)
        double testa, areaMuro, areaFascia;
    };
    const Caso casi[] = {
        {"solo solaio", true, false, true, 0, 20.0, 500.0 * 280.0, 500.0 * 20.0},
        {"porta alta sotto la trave", true, true, false, 270, 30.0, 500.0 * 270.0 - 100.0 * 270.0, 500.0 * 30.0},
        {"senza opzione", false, true, true, 0, 0.0, 500.0 * 300.0, 0.0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}});
        t.m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Opzioni.PassoMeshPareti = 50;
            d.Opzioni.TaglioPareti = k.opzione ? 1 : 0;
        });
        for (int f = 1; f <= 4; ++f)
            t.Incastra(f);
        const int muro = t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
        if (k.porta > 0) {
            auto w = t.m.Muri.getMuro(muro, 1);
            w.NumFori = 1;
            w.Fori[1] = {200, 0, 100, k.porta};
            t.m.Muri.Sostituisci(1, muro, w, 0, true);
        }
        if (k.trave)
            t.m.InserisciTrave(1, 2, 1, t.tra);
        if (k.solaio) {
            const int sol = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, 1, 0);
            auto sl = t.m.SolaiPlatee.getMaglia(sol, 1);
            sl.Spessore = 20;
            sl.NumMateriale = 1;
            t.m.SolaiPlatee.Sostituisci(1, sol, sl, 0, true);
        }
        auto r = PreparaMesh(t.m);
        for (const auto& e : r.errori)
            EXPECT_NE(e.tipo, TE_ErroreInternoMesh);
        const int g = t.m.Muri.getIndiceSef(muro, 1);
        ASSERT_GT(g, 0);
        const auto area = [&](int gruppo) {
            double a = 0;
            const auto& p = r.sef.Piastre[static_cast<std::size_t>(gruppo)];
            for (int e = 1; e <= p.NumElementi; ++e) {
                const auto& el = p.Elementi[static_cast<std::size_t>(e)];
                double s = 0;
                for (int v = 0; v < el.NumVertici(); ++v) {
                    const auto& A = r.sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(v)])];
                    const auto& B =
                        r.sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>((v + 1) % el.NumVertici())])];
                    s += A.X * B.Z - B.X * A.Z;
                }
                a += std::fabs(s) / 2;
            }
            return a;
        };
        EXPECT_NEAR(area(g), k.areaMuro, 1.0);
        const bool fascia = g + 1 <= r.sef.NumPiastre &&
                            r.sef.Piastre[static_cast<std::size_t>(g + 1)].NumeroGlobale == t.m.Muri.getIdGlobale(1, muro) &&
                            r.sef.Piastre[static_cast<std::size_t>(g + 1)].Peso == 0.0;
        EXPECT_EQ(fascia, k.areaFascia > 0);
        if (fascia) {
            EXPECT_NEAR(area(g + 1), k.areaFascia, 1.0);
        }
    }
}
