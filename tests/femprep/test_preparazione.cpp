// The preparation driver on small models built with the model's own
// operations, and the example building prepared and solved end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "platform/corlin/Fem_Calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "ModelloProva.h"

using namespace femprep;

namespace {

struct Risultato {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
};

Risultato Prepara(nubrel::TInputMovra& m, const TCallbackProgresso& cb = {})
{
    Risultato r;
    PreparaDatiCalcolo(nullptr, false, m, r.sef, r.bordi, r.piani, r.plot, r.errori, cb);
    return r;
}

// A concrete model with the given storeys (300 cm) and grid lines at x, y;
// sections: 1 column 30x30, 2 beam 30x50. Not seismic unless asked.
using Telaio = femprep_prova::TelaioProva;

double PesoCls(const nubrel::TInputMovra& m)
{
    return m.EditorMateriali.Cls(1).PesoSpecifico / 1e6; // daN/cm³
}

} // namespace

TEST(Preparazione, UnPilastro)
{
    Telaio t(1, {{0, 0}});
    t.m.InserisciPilastro(1, 1, t.pil);
    t.Incastra(1);
    auto r = Prepara(t.m);
    ASSERT_TRUE(r.errori.empty());
    const auto& s = r.sef;
    EXPECT_EQ(s.NumNodi, 2);
    EXPECT_EQ(s.NumAste, 1);
    EXPECT_EQ(s.NumSezioni, 2);
    const auto& a = s.Aste[1];
    // A column runs from its top to its foot.
    EXPECT_DOUBLE_EQ(s.Nodi[a.NodoI].Z, 300);
    EXPECT_DOUBLE_EQ(s.Nodi[a.NodoJ].Z, 0);
    EXPECT_EQ(s.Nodi[a.NodoJ].Vincoli, (std::array<int32_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.Nodi[a.NodoI].Vincoli, (std::array<int32_t, 6>{}));
    EXPECT_TRUE(a.Pilastro);
    EXPECT_EQ(a.Suddivisioni, 4);
    EXPECT_EQ(a.AstaModello, 1);
    // Section: moduli of the concrete, area and inertias of 30x30.
    const auto& z = s.Sezioni[a.Sezione];
    EXPECT_DOUBLE_EQ(z.E, t.m.EditorMateriali.Cls(1).Ec);
    EXPECT_NEAR(z.G, z.E / (2 * (1 + t.m.EditorMateriali.Cls(1).Poisson)), 1e-6 * z.E);
    EXPECT_DOUBLE_EQ(z.Geo[0], 900);
    EXPECT_DOUBLE_EQ(z.Geo[3], 30.0 * 27000 / 12);
    // Own weight in the permanent condition (daN/cm, downward).
    const int posG = t.m.DatiGenModello.getPosAzione(1);
    EXPECT_NEAR(a.CarichiGlobali[posG].Zi, -PesoCls(t.m) * 900, 1e-9);
    // The model knows its solver indices.
    nubrel::TTipoIndiceSef k;
    EXPECT_EQ(t.m.GestioneNodi.getIndiceSEF(0, 1, k), a.NodoJ);
    EXPECT_EQ(t.m.GestioneAste.getIndiceSEF(1, 1), 1);
    EXPECT_EQ(s.NumPianiReali, 2);
}

TEST(Preparazione, TelaioADueCampate)
{
    Telaio t(1, {{0, 0}, {500, 0}, {1000, 0}, {1500, 700}});
    for (int f = 1; f <= 3; ++f) {
        t.m.InserisciPilastro(f, 1, t.pil, false);
        t.Incastra(f);
    }
    // One beam across the middle grid line: it is split there.
    const int trave = t.m.InserisciTrave(1, 3, 1, t.tra);
    nubrel::TCarDist q;
    q.QzGlob = -1000; // daN/m
    t.m.GestioneAste.setCaricoRipAsta(1, trave, 1, 0, q, q);
    nubrel::TCarDist v;
    v.QzGlob = -300;
    t.m.GestioneAste.setCaricoRipAsta(1, trave, 2, 0, v, v);
    // Grid line 4 carries nothing: its nodes leave the solver input.
    auto r = Prepara(t.m);
    ASSERT_TRUE(r.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, r.errori[0]);
    const auto& s = r.sef;
    EXPECT_EQ(s.NumAste, 5);
    EXPECT_EQ(s.NumNodi, 6);
    nubrel::TTipoIndiceSef k;
    EXPECT_EQ(t.m.GestioneNodi.getIndiceSEF(1, 4, k), 0);
    const int posG = t.m.DatiGenModello.getPosAzione(1), posQ = t.m.DatiGenModello.getPosAzione(2);
    const double w = PesoCls(t.m) * 1500;
    int travi = 0;
    for (int k = 1; k <= s.NumAste; ++k) {
        const auto& a = s.Aste[k];
        if (a.Pilastro) {
            // Rigid joint zone: the 50 cm deep beam overlaps the column top.
            EXPECT_DOUBLE_EQ(a.ZonaRigidaIni, 50);
            EXPECT_DOUBLE_EQ(a.ZonaRigidaFin, 0);
            continue;
        }
        EXPECT_DOUBLE_EQ(a.ZonaRigidaIni, 0);
        ++travi;
        EXPECT_EQ(a.AstaModello, t.m.GestioneAste.getIdGlobale(1, trave));
        EXPECT_NEAR(LunghezzaAsta(s, k), 500, 1e-9);
        EXPECT_NEAR(a.CarichiGlobali[posG].Zi, -10 - w, 1e-9);
        EXPECT_NEAR(a.CarichiGlobali[posQ].Zf, -3, 1e-9);
        // Gravity data: G less the own weight, Q, as masses.
        EXPECT_NEAR(a.DatiGravita[4], 10 / nubrel::grav, 1e-12);
        EXPECT_NEAR(a.DatiGravita[8], 3 / nubrel::grav, 1e-12);
    }
    EXPECT_EQ(travi, 2);
    // The column's part of the joint, which the beam's own weight already
    // fills, goes back up at the column's top node.
    const int cima = t.m.GestioneNodi.getIndiceSEF(1, 1, k);
    EXPECT_NEAR(s.Nodi[cima].Forze[posG].Z, 50 * 900 * PesoCls(t.m), 1e-9);
    // The model member points at its first solver member.
    const int primo = t.m.GestioneAste.getIndiceSEF(1, trave);
    EXPECT_FALSE(s.Aste[primo].Pilastro);
    EXPECT_EQ(s.Aste[primo].AstaModello, t.m.GestioneAste.getIdGlobale(1, trave));

    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.ConcioRigido = 0; });
    const auto senza = Prepara(t.m);
    for (int k = 1; k <= senza.sef.NumAste; ++k)
        EXPECT_DOUBLE_EQ(senza.sef.Aste[k].ZonaRigidaIni, 0);
}

TEST(Preparazione, ErroriCheFermano)
{
    {
        Telaio t(1, {{0, 0}, {500, 0}});
        t.m.InserisciMuro(1, 2, 1, 30, 0, 1);
        // A wall is meshed into one plate group, no longer refused; its
        // corners are the solver nodes of the grid lines.
        auto r = Prepara(t.m);
        for (const auto& e : r.errori)
            EXPECT_NE(e.tipo, TE_MeshNonRiuscita);
        ASSERT_EQ(r.sef.NumPiastre, 1);
        const auto& p = r.sef.Piastre[1];
        EXPECT_EQ(p.Tipo, 1);
        EXPECT_GT(p.NumElementi, 0);
        for (int e = 1; e <= p.NumElementi; ++e)
            EXPECT_TRUE(ValidaElementoPiastra(r.sef, 1, e));
        nubrel::TTipoIndiceSef k;
        const int a = t.m.GestioneNodi.getIndiceSEF(1, 1, k), b = t.m.GestioneNodi.getIndiceSEF(1, 2, k);
        bool conA = false, conB = false;
        for (int e = 1; e <= p.NumElementi; ++e)
            for (int v = 0; v < p.Elementi[e].NumVertici(); ++v) {
                conA = conA || p.Elementi[e].Nodi[v] == a;
                conB = conB || p.Elementi[e].Nodi[v] == b;
            }
        EXPECT_TRUE(conA);
        EXPECT_TRUE(conB);
    }
    {
        // A cross-laminated wall with an even number of layers cannot be
        // modelled: it is named, and the mesh is never reached.
        Telaio t(1, {{0, 0}, {500, 0}});
        t.m.InserisciMuro(1, 2, 1, 10, 0, 1);
        vantor2::TTipoMuraturaArmata x;
        x.Nome = "XLAM pari";
        x.Tipo = 5;
        x.Strati = {{50, 0, 1}, {50, 90, 1}};
        t.m.TipiMuraturaArmata.Aggiungi(x);
        t.m.Muri.Dati()[1][0].TipoMuraturaArmata = 1;
        auto r = Prepara(t.m);
        ASSERT_EQ(r.errori.size(), 1u);
        EXPECT_EQ(r.errori[0].tipo, TE_TipologieXLAM);
        EXPECT_EQ(TestoErrorePreparaDatiCalcolo(t.m, r.errori[0]).rfind("Errore tipologia piastra XLAM pari. ", 0), 0u);
    }
    {
        Telaio t(1, {{0, 0}, {500, 0}, {500, 500}});
        t.m.InserisciSolaio(t.m.SolaiMaglie, {1, 2, 3}, 1, 0);
        auto r = Prepara(t.m);
        ASSERT_EQ(r.errori.size(), 1u);
        EXPECT_EQ(r.errori[0].tipo, TE_TipSolMagliaNonAssegnata);
        EXPECT_FLOAT_EQ(r.errori[0].b, 1);
    }
}

TEST(Preparazione, InterruzioneDallUtente)
{
    Telaio t(1, {{0, 0}});
    t.m.InserisciPilastro(1, 1, t.pil);
    std::vector<int> chiamate;
    auto r = Prepara(t.m, [&](int perc, const std::string& testo, bool& stop, int, bool conta) {
        chiamate.push_back(perc);
        EXPECT_TRUE(conta);
        if (perc == 2) {
            EXPECT_EQ(testo, "Preparazione dati calcolo: creazione nodi");
        }
        stop = perc == 4;
    });
    EXPECT_EQ(chiamate, (std::vector<int>{2, 4}));
    ASSERT_EQ(r.errori.size(), 1u);
    EXPECT_EQ(r.errori[0].tipo, TE_StopCalcolo);
    std::vector<int> tutte;
    Prepara(t.m, [&](int perc, const std::string&, bool&, int, bool) { tutte.push_back(perc); });
    EXPECT_EQ(tutte, (std::vector<int>{2, 4, 6, 8}));
}

TEST(Preparazione, NodoIsolatoVincolatoInDinamica)
{
    Telaio t(1, {{0, 0}, {800, 0}});
    t.m.InserisciPilastro(1, 1, t.pil);
    t.Incastra(1);
    t.Incastra(2); // grid line 2 carries nothing
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Dinamica;
        d.Sito.ZonaSismica = 0;
    });
    auto r = Prepara(t.m);
    ASSERT_EQ(r.errori.size(), 1u);
    EXPECT_EQ(r.errori[0].tipo, TE_NodiIsolatiConVincoliDinamica);
    EXPECT_EQ(r.sef.NumNodi, 3);
}

void DatiSismici(Telaio& t);

// Two storeys of four columns with their beams, seismic, static analysis.
void TelaioSismico(Telaio& t)
{
    for (int p = 1; p <= 2; ++p) {
        for (int f = 1; f <= 4; ++f)
            t.m.InserisciPilastro(f, p, t.pil, false);
        t.m.InserisciTrave(1, 2, p, t.tra, false);
        t.m.InserisciTrave(3, 4, p, t.tra, false);
        t.m.InserisciTrave(1, 3, p, t.tra, false);
        t.m.InserisciTrave(2, 4, p, t.tra);
    }
    for (int f = 1; f <= 4; ++f)
        t.Incastra(f);
    DatiSismici(t);
}

void DatiSismici(Telaio& t)
{
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 1;
        d.Sito.CategoriaSuolo = 1;
        d.Sito.Pericolosita[1] = {0.1f, 2.4f, 0.3f};
        d.Sito.Pericolosita[2] = {0.12f, 2.4f, 0.3f};
        d.Sito.Pericolosita[3] = {0.25f, 2.4f, 0.3f};
        d.Sito.Pericolosita[4] = {0.3f, 2.4f, 0.3f};
        d.Sito.qX = d.Sito.qY = 3.0f;
        d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Statica;
    });
}

TEST(Preparazione, ForzeStaticheDiUnTelaioRegolare)
{
    // A regular frame under a static seismic analysis.
    Telaio t(2, {{0, 0}, {500, 0}, {0, 500}, {500, 500}});
    TelaioSismico(t);
    auto r = Prepara(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    const auto& s = r.sef;
    ASSERT_EQ(s.NumPianiReali, 3);
    // Period of the D.M. 2018 rule, T1 = 2 sqrt(d): d (m) is the top drift
    // of the two storeys, each four 30x30 columns clamped at both ends
    // (12 E I / h^3), under the floor weights applied sideways.
    const double E = t.m.EditorMateriali.Cls(1).Ec, I = 30.0 * 27000 / 12, h = 300;
    const double K = 4 * 12 * E * I / (h * h * h);
    ASSERT_EQ(r.piani.RigXPiano.size(), 3u);
    EXPECT_NEAR(r.piani.RigXPiano[1], K, 1e-9 * K);
    EXPECT_NEAR(r.piani.RigYPiano[2], K, 1e-9 * K);
    const double P1 = r.piani.MassePiano[1] * nubrel::grav, P2 = r.piani.MassePiano[2] * nubrel::grav;
    const double T1 = 2 * std::sqrt(((P1 + P2) / K + P2 / K) / 100);
    EXPECT_NEAR(s.T1X, T1, 1e-12);
    EXPECT_NEAR(s.T1Y, T1, 1e-12);
    EXPECT_NEAR(s.CoeffPeriodoX, T1 / std::pow(6.0, 0.75), 1e-12);
    // The centre of stiffness of the symmetric frame is its middle.
    EXPECT_NEAR(r.piani.CenRig[1].X, 250, 1e-9);
    EXPECT_NEAR(r.piani.CenRig[1].Y, 250, 1e-9);
    // Spectrum of soil A at T1 (TB < T1 < TC): ag S F0 / q.
    const double Sd = 0.25 * nubrel::grav * 2.4f / 3.0;
    EXPECT_NEAR(s.Spettri[0].Accelerazioni[std::lround(T1 * 100)], Sd, 1e-3);
    // Floor weights from the masses; forces by hand with lambda = 1 (three
    // real floors).
    const auto& W = s.PesoW;
    ASSERT_EQ(W.size(), 3u);
    const double z1 = 3.0, z2 = 6.0;
    const double Fh = Sd * (W[1] + W[2]) / nubrel::grav;
    const double S = W[1] * z1 + W[2] * z2;
    EXPECT_NEAR(s.ForzaStaticaX[1], z1 * Fh * W[1] / S, 1e-6 * Fh);
    EXPECT_NEAR(s.ForzaStaticaX[2], z2 * Fh * W[2] / S, 1e-6 * Fh);
    EXPECT_NEAR(s.ForzaStaticaX[0], 0, 1e-9);
    // The floor forces reach the nodes of condition 4 (X) and add up to Fh.
    const int pos4 = t.m.DatiGenModello.getPosAzione(4);
    double somma = 0;
    for (int i = 1; i <= s.NumNodi; ++i)
        somma += s.Nodi[i].Forze[pos4].X;
    EXPECT_NEAR(somma, Fh, 1e-6 * Fh);
    // The centre of mass of the symmetric frame is its middle.
    EXPECT_NEAR(r.piani.CenMasse[2].X, 250, 1e-6);
    EXPECT_NEAR(r.piani.CenMasse[2].Y, 250, 1e-6);
    // Masses: the beams' own weight is part of the floor weight.
    EXPECT_GT(W[2], 4 * 500 * PesoCls(t.m) * 1500);
}

namespace {

// Accidental torsion in both directions: each real floor's moment about Z
// is its static force times the eccentricity times the plan size across the
// direction, in the conditions of codes 7 (X) and 8 (Y).
void TorsioneAccidentale(const nubrel::TInputMovra& m, const corlin::TSefInput& s)
{
    const double ecc = m.DatiGenModello.StrutturaDatiGenerali.Sito.EccentricitaAccidentale / 100.0;
    ASSERT_GT(ecc, 0);
    for (int dir = 0; dir < 2; ++dir) {
        const int posT = m.DatiGenModello.getPosAzione(dir == 0 ? 7 : 8);
        SCOPED_TRACE(dir);
        ASSERT_GT(posT, 0);
        EXPECT_EQ(s.Azioni[static_cast<std::size_t>(posT)].Tipo, dir == 0 ? 7 : 8);
        for (int p = 1; p <= 3; ++p) {
            double Mz = 0, lo = 1e300, hi = -1e300;
            for (int i = 1; i <= s.NumNodi; ++i) {
                if (s.Nodi[i].PianoReale != p)
                    continue;
                Mz += s.Nodi[i].Momenti[posT].Z;
                const double c = dir == 0 ? s.Nodi[i].Y : s.Nodi[i].X;
                lo = std::min(lo, c);
                hi = std::max(hi, c);
            }
            const double F = (dir == 0 ? s.ForzaStaticaX : s.ForzaStaticaY)[static_cast<std::size_t>(p)];
            ASSERT_GT(F, 0);
            EXPECT_NEAR(Mz, F * ecc * (hi - lo), 1e-6 * F * (hi - lo));
        }
    }
}

} // namespace

TEST(Preparazione, ForzeStaticheDellaValutazioneAllaScalaDelloSpettro)
{
    // An existing building's assessment takes the same SLV action as a new
    // building's design: floor forces and accidental torsion at the design
    // ordinate Sd(T1), never at a unit acceleration (the PGA search then
    // multiplies every seismic condition by its one factor). Figures of
    // riferimenti/forze_statiche_valutazione.py.
    using I = nubrel::TTipoCalcoloIndicatore;
    struct TCaso {
        I intervento;
        nubrel::TTipoAnalisi analisi;
    };
    for (const TCaso caso : {TCaso{I::Progetto, nubrel::TTipoAnalisi::Statica},
                             TCaso{I::Vulnerabilita, nubrel::TTipoAnalisi::Statica},
                             TCaso{I::Adeguamento, nubrel::TTipoAnalisi::Statica},
                             TCaso{I::Vulnerabilita, nubrel::TTipoAnalisi::Dinamica}}) {
        SCOPED_TRACE(static_cast<int>(caso.intervento) * 10 + static_cast<int>(caso.analisi));
        Telaio t(2, {{0, 0}, {500, 0}, {0, 500}, {500, 500}});
        TelaioSismico(t);
        t.m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = caso.intervento;
            d.Codici.TipoAnalisiOriz = caso.analisi;
        });
        const bool statica = caso.analisi == nubrel::TTipoAnalisi::Statica;
        auto r = Prepara(t.m);
        const auto& s = r.sef;
        ASSERT_EQ(s.NumPianiReali, 3);
        EXPECT_EQ(s.TipoCalcoloPGA, static_cast<uint8_t>(caso.intervento));
        ASSERT_EQ(s.PesoW.size(), 3u);
        EXPECT_NEAR(s.PesoW[1], 10200.0, 1e-6);
        EXPECT_NEAR(s.PesoW[2], 8850.0, 1e-6);
        EXPECT_NEAR(s.T1X, 0.171890, 5e-7);
        EXPECT_NEAR(s.T1Y, 0.171890, 5e-7);
        // Both directions alike (the plan is square).
        for (const auto* F : {&s.ForzaStaticaX, &s.ForzaStaticaY}) {
            ASSERT_EQ(F->size(), 3u);
            EXPECT_NEAR((*F)[1], 1392.9032, 5e-4);
            EXPECT_NEAR((*F)[2], 2417.0968, 5e-4);
        }
        // The floor forces load condition 4 in a static analysis only (a
        // modal one takes the response of the curve), adding up to Fh.
        const int pos4 = t.m.DatiGenModello.getPosAzione(4);
        double somma = 0;
        for (int i = 1; i <= s.NumNodi; ++i)
            somma += s.Nodi[i].Forze[pos4].X;
        EXPECT_NEAR(somma, statica ? 3810.0 : 0.0, 1e-3);
        // The torsion of the accidental eccentricity, conditions 7 and 8, in
        // both analyses.
        for (const int tipo : {7, 8}) {
            const int posT = t.m.DatiGenModello.getPosAzione(tipo);
            ASSERT_GT(posT, 0);
            EXPECT_EQ(s.Azioni[static_cast<std::size_t>(posT)].Valutazione, caso.intervento == I::Progetto ? 0 : 1);
            double Mz[3] = {0, 0, 0};
            for (int i = 1; i <= s.NumNodi; ++i)
                if (s.Nodi[i].PianoReale >= 0 && s.Nodi[i].PianoReale <= 2)
                    Mz[s.Nodi[i].PianoReale] += s.Nodi[i].Momenti[posT].Z;
            EXPECT_NEAR(Mz[1], 34822.581, 5e-3) << tipo;
            EXPECT_NEAR(Mz[2], 60427.419, 5e-3) << tipo;
        }
        if (!statica || caso.intervento != I::Vulnerabilita)
            continue;
        // The solver carries them whole: the base shear of condition 4 is Fh.
        auto calc = femprep_prova::Calcola(s, r.bordi, r.plot, "valutazione-statica.calcolazione");
        ASSERT_TRUE(calc);
        double Rx = 0;
        for (const auto& v : calc->GetReazNodi(pos4, s.TipiVerifica[0]))
            Rx += v[0];
        EXPECT_NEAR(Rx, -3810.0, 1e-3);
    }
}

TEST(Preparazione, SpettriDelSolutoreDalSito)
{
    // Soil A (S = St, TC = TC*, TB = TC/3), 5 % damping; the two directions
    // differ in q and St is left to the topographic category (T2: 1.2).
    Telaio t(1, {{0, 0}});
    DatiSismici(t);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.qX = 3.0f;
        d.Sito.qY = 2.0f;
        d.Sito.St = 0;
        d.Sito.CategoriaTopografica = 2;
    });
    corlin::TSefInput s;
    SpettriDiProgetto(t.m, s);
    const double g = nubrel::grav, S = 1.2, F0 = 2.4, q = 2.0;
    for (const auto& sp : s.Spettri) {
        ASSERT_EQ(sp.Periodi.size(), 401u);
        EXPECT_DOUBLE_EQ(sp.Periodi[400], 4.0);
    }
    // Order SLV, SLD, SLC, SLO; at 0.2 s every spectrum is on its plateau.
    // Both ultimate states are reduced by the smaller q, the others elastic.
    EXPECT_NEAR(s.Spettri[0].Accelerazioni[20], 0.25 * g * S * F0 / q, 1e-3);
    EXPECT_NEAR(s.Spettri[1].Accelerazioni[20], 0.12 * g * S * F0, 1e-3);
    EXPECT_NEAR(s.Spettri[2].Accelerazioni[20], 0.30 * g * S * F0 / q, 1e-3);
    EXPECT_NEAR(s.Spettri[3].Accelerazioni[20], 0.10 * g * S * F0, 1e-3);
    // Past TD = 4 ag + 1.6 the design ordinate stops at 0.2 ag.
    EXPECT_NEAR(s.Spettri[0].Accelerazioni[400], 0.2 * 0.25 * g, 1e-3);
    EXPECT_NEAR(s.Spettri[1].Accelerazioni[400], 0.12 * g * S * F0 * 0.3 * (4 * 0.12 + 1.6) / 16, 1e-3);
    EXPECT_NEAR(s.SpettroDM.q, q, 1e-12);
    EXPECT_NEAR(s.SpettroDM.S, S, 1e-6);
    EXPECT_NEAR(s.SpettroDM.Tc, 0.3, 1e-6);
    EXPECT_NEAR(s.SpettroDM.Tb, 0.1, 1e-6);
    EXPECT_NEAR(s.SpettroDM.Td, 2.6, 1e-6);
}

TEST(Preparazione, EdificioEsempioRisolto)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Statica;
        // On this soil-C site q = 3.9 takes the ultimate design spectrum
        // below the damage one, an error; 2.5 keeps it above.
        d.Sito.qX = d.Sito.qY = 2.5f;
    });
    auto r = Prepara(m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(m, e);
    const auto& s = r.sef;
    // 9 grid lines on 4 levels; 27 columns and 48 beams.
    EXPECT_EQ(s.NumNodi, 36);
    EXPECT_EQ(s.NumAste, 75);
    // Rigid floors: one master per storey above the foundation, at the
    // storey's centre of mass, with its nine nodes tied to it.
    ASSERT_EQ(s.NumMaster, 3);
    for (int k = 1; k <= 3; ++k) {
        const auto& M = s.Master[k];
        EXPECT_EQ(M.Tipo, 0);
        EXPECT_NEAR(M.X, r.piani.CenMasse[M.PianoReale].X, 1e-9);
        EXPECT_NEAR(M.Y, r.piani.CenMasse[M.PianoReale].Y, 1e-9);
        int legati = 0;
        for (int i = 1; i <= s.NumNodi; ++i)
            legati += s.Nodi[i].Master == k;
        EXPECT_EQ(legati, 9);
    }
    // The solver indices kept by the model name the right entities.
    for (int g = 1; g <= m.GestioneNodi.getNumElemsGlob(); ++g) {
        int p, n;
        nubrel::TNodo nodo;
        m.GestioneNodi.getNodoGlob(g, p, n, nodo);
        nubrel::TTipoIndiceSef k;
        const int i = m.GestioneNodi.getIndiceSEF(p, n, k);
        ASSERT_GE(i, 1);
        EXPECT_DOUBLE_EQ(s.Nodi[i].X, nodo.X);
        EXPECT_DOUBLE_EQ(s.Nodi[i].Z, nodo.Z);
    }
    for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
        const auto pn = m.GestioneAste.getPianoNum(g);
        const int k = m.GestioneAste.getIndiceSEF(pn.Piano, pn.Num);
        ASSERT_GE(k, 1);
        EXPECT_EQ(s.Aste[k].AstaModello, g);
    }
    TorsioneAccidentale(m, s);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "femprep";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "esempio.calcolazione").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, &r.bordi, r.plot, nullptr, false, {}, {})) << calc.GetInfoUscita().Dettaglio;
    // Every static condition: the reactions balance the applied loads.
    for (int c = 1; c <= s.NumAzioni(); ++c) {
        double F[3] = {0, 0, 0};
        for (int i = 1; i <= s.NumNodi; ++i) {
            F[0] += s.Nodi[i].Forze[c].X;
            F[1] += s.Nodi[i].Forze[c].Y;
            F[2] += s.Nodi[i].Forze[c].Z;
        }
        for (int k = 1; k <= s.NumAste; ++k) {
            const auto& q = s.Aste[k].CarichiGlobali[c];
            const double L = LunghezzaAsta(s, k);
            F[0] += (q.Xi + q.Xf) / 2 * L;
            F[1] += (q.Yi + q.Yf) / 2 * L;
            F[2] += (q.Zi + q.Zf) / 2 * L;
        }
        const auto R = calc.GetReazNodi(c, s.TipiVerifica[0]);
        double Rt[3] = {0, 0, 0};
        for (std::size_t i = 1; i < R.size(); ++i)
            for (int k = 0; k < 3; ++k)
                Rt[k] += R[i][static_cast<std::size_t>(k)];
        const double scala = std::max(1.0, std::fabs(F[0]) + std::fabs(F[1]) + std::fabs(F[2]));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Rt[k] + F[k], 0.0, 1e-6 * scala) << "condizione " << c << " componente " << k;
    }
    // Permanent loads are downward and reach the foundations.
    const int posG = m.DatiGenModello.getPosAzione(1);
    double G = 0;
    for (int k = 1; k <= s.NumAste; ++k)
        G += (s.Aste[k].CarichiGlobali[posG].Zi + s.Aste[k].CarichiGlobali[posG].Zf) / 2 * LunghezzaAsta(s, k);
    EXPECT_LT(G, 0);

    // The model's own setting, a modal analysis: the first period of a
    // three-storey concrete frame lies within a factor of two of the code's
    // estimate 2 sqrt(d) (the top drift of shear-type storeys under the
    // floor weights applied sideways, which ignores the beams' flexibility
    // and the shape of the first mode).
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Dinamica;
    });
    auto dinamica = Prepara(m);
    for (const auto& e : dinamica.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(m, e);
    EXPECT_EQ(dinamica.sef.TipoAnalisiH, 2);
    TorsioneAccidentale(m, dinamica.sef); // a static condition in a modal analysis too
    corlin::TDatiCalcoloSEF modale;
    modale.setNomeFileCalcolo((dir / "esempio-modale.calcolazione").string());
    ASSERT_TRUE(modale.AvviaSalvaCalcolo(dinamica.sef, &dinamica.bordi, dinamica.plot, nullptr, false, {}, {}));
    const auto modi = modale.GetDatiModi(0);
    ASSERT_GE(modi.Modi.size(), 2u);
    EXPECT_GT(modi.Modi[1].Periodo, dinamica.sef.T1X / 2);
    EXPECT_LT(modi.Modi[1].Periodo, 2 * dinamica.sef.T1X);
}

TEST(Preparazione, RigidezzaFessurataDaCaricoAssiale)
{
    Telaio t(2, {{0, 0}, {500, 0}, {0, 500}, {500, 500}});
    TelaioSismico(t);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.RigidezzeFessurate = 1;
        d.Opzioni.RigidezzaPilastriDaN = 1;
    });
    auto r = Prepara(t.m); // the preliminary run is the solver's
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    const auto& s = r.sef;
    EXPECT_EQ(s.NumTipParamRigFes, 17);
    ASSERT_EQ(static_cast<int>(s.ParamRigFes.size()), 18 + 8); // one set per column
    const int pos1 = t.m.DatiGenModello.getPosAzione(1), pos4 = t.m.DatiGenModello.getPosAzione(4);
    for (int k = 1; k <= s.NumAste; ++k) {
        const auto& a = s.Aste[k];
        ASSERT_EQ(a.RigFes.size(), static_cast<std::size_t>(s.NumAzioni()) + 1);
        EXPECT_EQ(a.RigFes[pos1][0], 1);
        if (a.Pilastro) {
            // Lightly compressed columns: nu below 0.3 gives (1, 0.5, 0.5, 0.5).
            const int set = a.RigFes[pos4][0];
            EXPECT_GT(set, 17);
            EXPECT_EQ(s.ParamRigFes[set].F, (std::array<double, 4>{1, 0.5, 0.5, 0.5}));
            EXPECT_EQ(a.RigFes[pos4][1], 6);
        } else {
            EXPECT_EQ(a.RigFes[pos4][0], 3);
            EXPECT_EQ(a.RigFes[pos4][1], 7);
        }
    }
    // A failed preliminary run ends the preparation with its text.
    Risultato f;
    PreparaDatiCalcolo(nullptr, false, t.m, f.sef, f.bordi, f.piani, f.plot, f.errori, {},
                       [](const corlin::TSefInput&, std::vector<std::vector<std::vector<double>>>&, std::string& e) {
                           e = "Struttura labile";
                           return false;
                       });
    ASSERT_EQ(f.errori.size(), 1u);
    EXPECT_EQ(f.errori[0].tipo, TE_RigFes);
    EXPECT_EQ(TestoErrorePreparaDatiCalcolo(t.m, f.errori[0]),
              "Errore interno durante il calcolo dei coefficienti di rigidezza fessurata da carico assiale. Struttura "
              "labile");
}

TEST(Preparazione, ValidazioneTraviSismiche)
{
    struct Vista : TFrameVis3D {
        std::vector<std::tuple<int, int, int>> esiti;
        int dimensione = 0;
        void DimensionaRisVer(uint8_t, int32_t n) override { dimensione = n; }
        void AssegnaRisultatoVerifica(uint8_t t, int32_t n, int32_t r) override { esiti.emplace_back(t, n, r); }
        void Ridisegna() override {}
    } vista;
    Telaio t(2, {{0, 0}, {500, 0}, {0, 500}, {500, 500}});
    TelaioSismico(t);
    vantor2::TSezione stretta;
    stretta.Forma = 'R';
    stretta.Nome = "T18x50";
    stretta.NumMateriale = 1;
    stretta.D[1] = 18;
    stretta.D[2] = 50;
    const int tipo = t.m.AggiungiTipologia(stretta);
    const int n = t.m.Travi.getTrave(t.m.Travi.getNumTraveFF(1, 2, 2), 2).NumAsta;
    t.m.GestioneAste.setTipSezione(2, n, tipo);
    Risultato r;
    PreparaDatiCalcolo(&vista, false, t.m, r.sef, r.bordi, r.piani, r.plot, r.errori, {});
    ASSERT_EQ(r.errori.size(), 1u);
    EXPECT_EQ(r.errori[0].tipo, TE_TraveTroppoStretta);
    EXPECT_EQ(TestoErrorePreparaDatiCalcolo(t.m, r.errori[0]),
              "La trave 1 - 2 del piano 2 ha l'anima inferiore a 20cm (DM2008 7.4.6.1.1)");
    // The view was reset and the beam coloured as a warning.
    EXPECT_EQ(vista.dimensione, t.m.GestioneAste.getNumElemsGlob() + 1);
    EXPECT_EQ(vista.esiti.back(), std::make_tuple(1, t.m.GestioneAste.getIdGlobale(2, n), 2));
}

TEST(Preparazione, DatiSismiciMancanti)
{
    Telaio t(2, {{0, 0}, {500, 0}, {0, 500}, {500, 500}});
    TelaioSismico(t);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.Pericolosita[3] = {}; });
    try {
        Prepara(t.m);
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_EQ(e.Messaggio(), "Dati di pericolosità sismica del sito mancanti: impossibile preparare il calcolo "
                                 "sismico");
    }
}

TEST(Preparazione, AzioneSismicaVerticaleSulleTraviLunghe)
{
    // Beams of 20 m and 19.9 m between columns; the vertical component on.
    Telaio t(1, {{0, 0}, {2000, 0}, {0, 1000}, {1990, 1000}});
    for (int f = 1; f <= 4; ++f) {
        t.m.InserisciPilastro(f, 1, t.pil, false);
        t.Incastra(f);
    }
    const int lunga = t.m.InserisciTrave(1, 2, 1, t.tra, false);
    const int corta = t.m.InserisciTrave(3, 4, 1, t.tra);
    DatiSismici(t);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.ComponenteVerticale = 1; });
    auto r = Prepara(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    const auto& s = r.sef;
    const int pos6 = t.m.DatiGenModello.getPosAzione(6);
    ASSERT_GT(pos6, 0);
    const auto& a = s.Aste[t.m.GestioneAste.getIndiceSEF(1, lunga)];
    const auto& b = s.Aste[t.m.GestioneAste.getIndiceSEF(1, corta)];
    EXPECT_NE(a.CarichiGlobali[pos6].Zi, 0.0);
    EXPECT_DOUBLE_EQ(a.CarichiGlobali[pos6].Zi, a.CarichiGlobali[pos6].Zf);
    EXPECT_EQ(b.CarichiGlobali[pos6].Zi, 0.0);
    // The long beam keeps the own vertical period its loads were sized at,
    // the solver input the vertical curve of each state: each state's
    // factor on the beam's loads is the ratio of the site's vertical curves
    // at that period.
    const double T = a.PeriodoVerticale;
    EXPECT_GT(T, 0.0);
    EXPECT_EQ(b.PeriodoVerticale, 0.0);
    const auto sito = SpettriSitoDiProgetto(t.m);
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(s.SpettriVerticali[k].Periodi.size(), 401u);
        for (const double x : {0.0, 0.03, 0.1, 0.5, 2.0})
            EXPECT_NEAR(corlin::OrdinataSpettro(s.SpettriVerticali[k], x), sito[k].SaVert(x), 1e-9 * sito[k].SaVert(x));
        EXPECT_GT(sito[k].SaVert(T), 0.0);
    }
    const int ia = t.m.GestioneAste.getIndiceSEF(1, lunga);
    // The beam's period (0.9906 s) lies where the SLV design curve stands on
    // its floor 0.2 ag and the elastic ones of the other states still fall:
    // the factor is the ratio of the input's curves (sampled every 0.01 s)
    // at the period, the site's exact ratio within that sampling.
    EXPECT_NEAR(sito[0].SaVert(T), 0.2 * sito[0].ag * sito[0].g, 1e-9);
    for (const auto& [tipo, k] : {std::pair<corlin::TTipoVerifica, std::size_t>{1, 1}, {8, 2}, {9, 3}}) {
        const double f = corlin::fem::FattoreSismaVerticale(s, tipo, pos6, ia);
        EXPECT_NEAR(f,
                    corlin::OrdinataSpettro(s.SpettriVerticali[k], T) /
                        corlin::OrdinataSpettro(s.SpettriVerticali[0], T),
                    1e-9);
        EXPECT_NEAR(f, sito[k].SaVert(T) / sito[0].SaVert(T), 1e-5 * f);
    }
}

TEST(Preparazione, CarichiUtenteDalSolaioEPesoDelPlinto)
{
    Telaio t(1, {{0, 0}, {500, 0}});
    for (int f = 1; f <= 2; ++f) {
        t.m.InserisciPilastro(f, 1, t.pil, false);
        t.Incastra(f);
    }
    const int trave = t.m.InserisciTrave(1, 2, 1, t.tra);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Tipi[1] = 2;
        d.Azioni.Nomi[1] = "Neve";
        d.TipiSolaio.emplace_back(); // a floor type without loads of its own
        d.TipiSolaio.back().Numero = 1;
    });
    nubrel::TCarDist q;
    q.QzGlob = -200; // the beam's own user load (daN/m)
    t.m.GestioneAste.setCaricoRipAsta(1, trave, 9, 1, q, q);
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 0;
    c.LuceDx = 300;
    c.LuceSx = 100;
    c.TipoSolaio1 = c.TipoSolaio2 = 1;
    c.CarUtente[1].QzGlob = -300; // daN/m² on the floor, 2 m of it on the beam
    t.m.InserisciCarico(c, 1);
    EXPECT_FLOAT_EQ(getCaricoDaPianta_Utente(t.m, 1, trave, 1).QzGlob, -600);
    EXPECT_FLOAT_EQ(getCaricoDaPianta_Utente(t.m, 1, 1, 1).QzGlob, 0); // a column takes none
    // A plinth under grid line 1: its body weighs on the node.
    vantor2::TTipologiaPlinti pt;
    pt.B = 100;
    pt.L = 120;
    pt.H = 50;
    t.m.EditorTipologiePlinti.Aggiungi(pt);
    t.m.GestioneNodi.setTipoPlinto(0, 1, 1);

    auto r = Prepara(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    const int pos = r.sef.NumAzioni(); // the user condition stands last
    const int k = t.m.GestioneAste.getIndiceSEF(1, trave);
    ASSERT_GT(k, 0);
    EXPECT_NEAR(r.sef.Aste[k].CarichiGlobali[pos].Zi, -8.0, 1e-9);
    EXPECT_NEAR(r.sef.Aste[k].CarichiGlobali[pos].Zf, -8.0, 1e-9);
    nubrel::TTipoIndiceSef tipo;
    const int n = t.m.GestioneNodi.getIndiceSEF(0, 1, tipo);
    const int posG = t.m.DatiGenModello.getPosAzione(1);
    EXPECT_NEAR(r.sef.Nodi[n].Forze[posG].Z, -1.0 * 1.2 * 0.5 * 2500, 1e-6);
    EXPECT_TRUE(r.sef.Nodi[n].Fondazione);
}

TEST(Preparazione, ConcioRigidoSenzaParteDeformabile)
{
    // A beam whose rigid end lengths leave 2 cm of its 10: no solver member,
    // its two ends one joint that keeps both columns.
    Telaio t(1, {{0, 0}, {10, 0}});
    for (int f = 1; f <= 2; ++f) {
        t.m.InserisciPilastro(f, 1, t.pil, false);
        t.Incastra(f);
    }
    const int trave = t.m.InserisciTrave(1, 2, 1, t.tra);
    t.m.GestioneAste.MutElem(1, trave).Asta.LRigidaIni = 4;
    t.m.GestioneAste.MutElem(1, trave).Asta.LRigidaFin = 4;
    auto r = Prepara(t.m);
    ASSERT_TRUE(r.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, r.errori[0]);
    EXPECT_EQ(t.m.GestioneAste.getIndiceSEF(1, trave), 0);
    EXPECT_EQ(r.sef.NumAste, 2);
    nubrel::TTipoIndiceSef k;
    const int a = t.m.GestioneNodi.getIndiceSEF(1, 1, k), b = t.m.GestioneNodi.getIndiceSEF(1, 2, k);
    EXPECT_EQ(a, b);
    EXPECT_EQ(r.sef.NumNodi, 3);
    for (int i = 1; i <= r.sef.NumAste; ++i)
        EXPECT_EQ(r.sef.Aste[i].NodoI, a);

    // A column inside its joint: its foot keeps the restraint.
    Telaio u(1, {{0, 0}, {500, 0}});
    u.m.ImpostaPiano(1, "Piano 1", 30);
    u.m.InserisciPilastro(1, 1, u.pil, false);
    u.m.InserisciPilastro(2, 1, u.pil, false);
    u.Incastra(1);
    u.Incastra(2);
    u.m.InserisciTrave(1, 2, 1, u.tra); // 50 deep over a 30 high column
    auto v = Prepara(u.m);
    // No column is left to give the storey a stiffness: the period of the
    // static analysis cannot be estimated, which only warns.
    ASSERT_EQ(v.errori.size(), 1u);
    EXPECT_EQ(v.errori[0].tipo, TE_PrimoPeriodoAnaStat);
    EXPECT_EQ(v.sef.NumAste, 1); // the beam alone
    const int cima = u.m.GestioneNodi.getIndiceSEF(1, 1, k);
    EXPECT_EQ(u.m.GestioneNodi.getIndiceSEF(0, 1, k), cima);
    EXPECT_EQ(v.sef.Nodi[cima].Vincoli, (std::array<int32_t, 6>{1, 1, 1, 1, 1, 1}));
}

TEST(Preparazione, TamponamentoSullaTraveEVento)
{
    // A 500 cm bay of two storeys; an infill of 200 daN/m² stands on the
    // beam of storey 1 and takes 100 daN/m² of wind (user action 1) across.
    Telaio t(2, {{0, 0}, {500, 0}});
    for (int p = 1; p <= 2; ++p)
        for (int f = 1; f <= 2; ++f)
            t.m.InserisciPilastro(f, p, t.pil, false);
    t.Incastra(1);
    t.Incastra(2);
    const int trave = t.m.InserisciTrave(1, 2, 1, t.tra);
    t.m.InserisciTrave(1, 2, 2, t.tra);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoTamponamento tt;
        tt.Nome = "Laterizio";
        tt.Peso = 200;
        tt.Spessore = 30;
        d.TipiTamponamento.push_back(tt);
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Tipi[1] = 4;
        d.Azioni.Nomi[1] = "Vento";
    });
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.TipoTamponamento = 1;
    c.CarUtente[1].QzLoc = 100;
    t.m.InserisciCarico(c, 1);
    auto r = Prepara(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    const auto& s = r.sef;
    // The wall weighs 200 x 3 m = 600 daN/m on the beam of storey 1.
    const int posG = t.m.DatiGenModello.getPosAzione(1);
    const int k = t.m.GestioneAste.getIndiceSEF(1, trave);
    const double w = PesoCls(t.m) * 1500;
    EXPECT_NEAR(s.Aste[k].CarichiGlobali[posG].Zi, -w - 6, 1e-9);
    // The wind on the 15 m² panel reaches the members framing it.
    const int pos = s.NumAzioni();
    double totale = 0;
    for (int i = 1; i <= s.NumAste; ++i) {
        const auto& q = s.Aste[i].CarichiGlobali[pos];
        totale += (q.Yi + q.Yf) / 2 * LunghezzaAsta(s, i);
    }
    EXPECT_NEAR(totale, -0.01 * 500 * 300, 1.0);
}

// Two columns on a foundation beam resting on Winkler soil; the foundation
// nodes are held only horizontally (the soil has no horizontal modulus
// here), so the soil alone carries the weight: the settlements integrated
// along the beam times the modulus give back every downward load.
TEST(Preparazione, TelaioSuTraveDiFondazioneWinkler)
{
    Telaio t(1, {{0, 0}, {600, 0}});
    auto fond = femprep_prova::Rettangolo("TF60x80", 60, 80);
    fond.Fondazione = true;
    const int tf = t.m.AggiungiTipologia(fond);
    t.m.InserisciTrave(1, 2, 0, tf);
    t.m.InserisciPilastro(1, 1, t.pil);
    t.m.InserisciPilastro(2, 1, t.pil);
    t.m.InserisciTrave(1, 2, 1, t.tra);
    for (int f = 1; f <= 2; ++f)
        t.m.GestioneNodi.setVincoliEsterni(0, f, 1 + 2 + 32); // x, y, about z
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Materiali.WinklerTrasl = 3; });
    auto r = Prepara(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    const auto& s = r.sef;
    int trf = 0;
    for (int k = 1; k <= s.NumAste; ++k)
        if (s.Aste[k].Terreno > 0)
            trf = k;
    ASSERT_GT(trf, 0);
    const double kSuolo = s.Terreni[s.Aste[trf].Terreno].K[2];
    EXPECT_DOUBLE_EQ(kSuolo, 3.0 * 60);

    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "femprep";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "winkler.calcolazione").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, &r.bordi, r.plot, nullptr, false, {}, {})) << calc.GetInfoUscita().Dettaglio;
    const int posG = t.m.DatiGenModello.getPosAzione(1);
    double G = 0;
    for (int k = 1; k <= s.NumAste; ++k)
        G += (s.Aste[k].CarichiGlobali[posG].Zi + s.Aste[k].CarichiGlobali[posG].Zf) / 2 * LunghezzaAsta(s, k);
    for (int i = 1; i <= s.NumNodi; ++i)
        G += s.Nodi[i].Forze[posG].Z;
    ASSERT_LT(G, 0);
    // Cubic settlement along the beam (x from node I to node J): the end
    // slopes are -ry, so the integral is L/2 (w1 + w2) + L²/12 (w1' - w2').
    const auto& a = s.Aste[trf];
    const auto w1 = calc.GetCinNodo(a.NodoI, posG, s.TipiVerifica[0]);
    const auto w2 = calc.GetCinNodo(a.NodoJ, posG, s.TipiVerifica[0]);
    const double L = LunghezzaAsta(s, trf);
    const double segno = s.Nodi[a.NodoJ].X > s.Nodi[a.NodoI].X ? 1.0 : -1.0;
    const double integrale = L / 2 * (w1[2] + w2[2]) + L * L / 12 * segno * (-w1[4] + w2[4]);
    EXPECT_LT(w1[2], 0);
    EXPECT_NEAR(kSuolo * integrale, G, 0.01 * std::fabs(G));
}

// A foundation beam that neither rests on soil springs nor has a node held
// vertically is named in a warning; the soil of the general data or a
// vertical restraint silences it.
TEST(Preparazione, TraveDiFondazioneSenzaTerreno)
{
    struct Caso {
        float winkler;
        int vincoli;
        bool avviso;
    } const casi[] = {{0, 1 + 2 + 32, true}, {3, 1 + 2 + 32, false}, {0, 1 + 2 + 4 + 32, false}};
    for (const auto& k : casi) {
        Telaio t(1, {{0, 0}, {600, 0}});
        auto fond = femprep_prova::Rettangolo("TF60x80", 60, 80);
        fond.Fondazione = true;
        const int tf = t.m.AggiungiTipologia(fond);
        t.m.InserisciTrave(1, 2, 0, tf);
        t.m.InserisciPilastro(1, 1, t.pil);
        t.m.InserisciPilastro(2, 1, t.pil);
        t.m.InserisciTrave(1, 2, 1, t.tra);
        for (int f = 1; f <= 2; ++f)
            t.m.GestioneNodi.setVincoliEsterni(0, f, k.vincoli);
        t.m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Materiali.WinklerTrasl = k.winkler; });
        const auto r = Prepara(t.m);
        std::vector<std::string> avvisi;
        for (const auto& e : r.errori)
            if (e.tipo == TE_FondazioneSenzaTerreno) {
                EXPECT_TRUE(e.warning);
                avvisi.push_back(TestoErrorePreparaDatiCalcolo(t.m, e));
            }
        if (k.avviso) {
            ASSERT_EQ(avvisi.size(), 1u) << k.winkler << " " << k.vincoli;
            EXPECT_EQ(avvisi[0], "La trave di fondazione tra i fili fissi 1-2 del piano 0 non ha molle del terreno "
                                 "(modulo di Winkler nullo) né nodi vincolati: i suoi carichi non trovano appoggio");
        } else {
            EXPECT_TRUE(avvisi.empty()) << k.winkler << " " << k.vincoli;
        }
    }
}

// The 20 m rule looks at spans, not solver segments: a 24 m beam split by a
// secondary beam's node is loaded in both halves, one split by a column is
// two 12 m spans and is not; a cantilever is loaded whatever its length.
TEST(Preparazione, AzioneSismicaVerticaleSuCampateESbalzi)
{
    Telaio t(1, {{0, 0}, {2400, 0}, {1200, 0}, {1200, 600},          // 1-2 over a free node 3
                 {0, 1000}, {2400, 1000}, {1200, 1000},              // 5-6 over column 7
                 {0, 2000}, {300, 2000}});                           // cantilever 8-9
    for (int f : {1, 2, 4, 5, 6, 7, 8}) {
        t.m.InserisciPilastro(f, 1, t.pil, false);
        t.Incastra(f);
    }
    const int lunga = t.m.InserisciTrave(1, 2, 1, t.tra, false);
    t.m.InserisciTrave(3, 4, 1, t.tra, false);
    const int appoggiata = t.m.InserisciTrave(5, 6, 1, t.tra, false);
    const int sbalzo = t.m.InserisciTrave(8, 9, 1, t.tra);
    DatiSismici(t);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.ComponenteVerticale = 1; });
    auto r = Prepara(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    const auto& s = r.sef;
    const int pos6 = t.m.DatiGenModello.getPosAzione(6);
    auto caricati = [&](int piano, int num) {
        const int g = t.m.GestioneAste.getIdGlobale(piano, num);
        int n = 0, tot = 0;
        for (int k = 1; k <= s.NumAste; ++k)
            if (s.Aste[k].AstaModello == g) {
                ++tot;
                n += s.Aste[k].CarichiGlobali[pos6].Zi != 0.0;
            }
        return std::pair{n, tot};
    };
    EXPECT_EQ(caricati(1, lunga), (std::pair{2, 2}));
    EXPECT_EQ(caricati(1, appoggiata), (std::pair{0, 2}));
    EXPECT_EQ(caricati(1, sbalzo), (std::pair{1, 1}));
}

// A truss member carries axial force only; when its ends were left fixed the
// truss model drops those fixities and says so, once per member.
TEST(Preparazione, AstaReticolare)
{
    for (const bool rilasciata : {false, true}) {
        Telaio t(1, {{0, 0}, {500, 0}});
        for (int f = 1; f <= 2; ++f) {
            t.m.InserisciPilastro(f, 1, t.pil, false);
            t.Incastra(f);
        }
        const int n = t.m.InserisciTrave(1, 2, 1, t.tra);
        t.m.GestioneAste.setSottoTipo(1, n, nubrel::TTipoElementoAsta::AstaReticolare);
        if (rilasciata)
            for (int inizio : {1, 0})
                t.m.GestioneAste.setVincoliInterniAsta(1, n, 8 + 16 + 32, inizio); // the three rotations
        auto r = Prepara(t.m);
        const int g = t.m.GestioneAste.getIdGlobale(1, n);
        int avvisi = 0;
        for (const auto& e : r.errori) {
            EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
            if (e.tipo == TE_W_truss) {
                ++avvisi;
                EXPECT_EQ(TestoErrorePreparaDatiCalcolo(t.m, e),
                          "L'asta " + std::to_string(g) +
                              " viene modellata come asta reticolare. Vincoli interni dell'utente ignorati. ");
            }
        }
        EXPECT_EQ(avvisi, rilasciata ? 0 : 1);
        const int k = t.m.GestioneAste.getIndiceSEF(1, n);
        ASSERT_GE(k, 1);
        EXPECT_TRUE(r.sef.Aste[k].Truss);
    }
}

// The seismic mass of the example building against a hand count of
// G1 + G2 + ψ2 Q (daN, divided by g). Three storeys of 10.00 x 9.00 m:
// joists and blocks 300 daN/m² and finishes 200 daN/m², residential use
// 200 daN/m² with ψ2 = 0.3; per storey 12 beams 30x50 (57 m) and 9 columns
// 30x30 (3.20 m) of 2500 daN/m³, the lower half of the ground columns
// carried by the fixed base; perimeter infills of 800 daN/m (38 m) on the
// two lower floors; the snow on the roof takes no mass (ψ2 = 0 below 1000 m).
TEST(Preparazione, MassaSismicaEsempioConPsi2)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    ASSERT_FLOAT_EQ(m.DatiGenModello.getCoeffS(1, 0), 0.3f);
    auto r = Prepara(m);
    const double solai = 90.0 * (300 + 200) * 3, travi = 0.30 * 0.50 * 2500 * 57 * 3;
    const double pilastri = 0.50 * 0.50 * 2500 * 3.20 * 9 * 2.5, tamponamenti = 800.0 * 38 * 2;
    const double Q = 200.0 * 90 * 3;
    const double G = solai + travi + pilastri + tamponamenti;
    const double atteso = (G + 0.3 * Q) / nubrel::grav;
    // Real floor 0 is the foundation: its masses rest on the fixed base.
    double totale = 0;
    for (std::size_t k = 1; k < r.piani.MassePiano.size(); ++k)
        totale += r.piani.MassePiano[k];
    EXPECT_NEAR(atteso, 327.34, 0.05);
    EXPECT_NEAR(totale, atteso, 1e-6 * atteso);
    // The storey weights keep the variable share apart: ψ2 Qk = 0.3 · 200
    // daN/m² · 90 m² = 5400 daN on each of the three floors, the rest
    // permanent; the foundation carries none.
    ASSERT_EQ(r.sef.PesoQ.size(), 4u);
    EXPECT_NEAR(r.sef.PesoQ[0], 0.0, 1e-9);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_NEAR(r.sef.PesoQ[k], 5400.0, 1e-6 * 5400) << k;
        EXPECT_NEAR(r.sef.PesoG[k] + r.sef.PesoQ[k], r.sef.PesoW[k], 1e-9 * r.sef.PesoW[k]) << k;
        EXPECT_NEAR(r.sef.PesoW[k], r.piani.MassePiano[k] * nubrel::grav, 1e-9 * r.sef.PesoW[k]) << k;
    }
    // The variable load enters with ψ2 alone: with the storeys' ψ2 at 1 the
    // mass grows by 0.7 Q.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        for (int s = 0; s <= 3; ++s)
            d.DestinazioniUso[s].Psi2 = 1.0f;
    });
    const auto r1 = Prepara(m);
    double totale1 = 0;
    for (std::size_t k = 1; k < r1.piani.MassePiano.size(); ++k)
        totale1 += r1.piani.MassePiano[k];
    EXPECT_NEAR(totale1 - totale, 0.7 * Q / nubrel::grav, 1e-6 * totale);
    EXPECT_NEAR(r1.sef.PesoQ[2], 18000.0, 1e-6 * 18000);
}

// A storey of another use takes that use's ψ2 from the code's table; a use
// given as the storey's own takes the storey record's value.
TEST(Preparazione, CoefficienteMasseDallaDestinazioneUso)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    const auto& d = m.DatiGenModello;
    EXPECT_FLOAT_EQ(d.getCoeffS(1, 1), 0.3f);
    EXPECT_FLOAT_EQ(d.getCoeffS(1, 3), 0.6f); // crowds
    EXPECT_FLOAT_EQ(d.getCoeffS(1, 6), 0.6f); // light vehicles
    EXPECT_FLOAT_EQ(d.getCoeffS(1, 5), 0.8f); // storage
    EXPECT_FLOAT_EQ(d.getCoeffS(1, 8), 0.0f); // roofs
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& s) { s.DestinazioniUso[2] = {5, 1.0f, 0.9f, 0.8f}; });
    EXPECT_FLOAT_EQ(m.DatiGenModello.getCoeffS(2, 0), 0.8f);
    EXPECT_THROW(m.DatiGenModello.getCoeffS(1, 9), std::exception);
}

// A composite column (section type 'K') takes one modulus weighted on its
// steel's and concrete's second moments over the outline, instead of the
// concrete's alone (riferimenti/colonne_composte_modulo.py: Ea·Ia + 0.8·Ec·Ic
// over Ia + Ic, the weaker axis); with it, the solver's area and second
// moments give the transformed section's EA and the effective EI of EN
// 1994-1-1 6.7.3.3 about both axes (riferimenti/../../checkdata/riferimenti/
// colonne_composte_rigidezze.py), its weight per length the outline's. A
// type whose steel the catalogues lack keeps the concrete's modulus and the
// outline.
TEST(Preparazione, PilastroCompostoModuloPonderato)
{
    struct Caso {
        const char* nome;
        float d1, d2, d3;
        double E, EA, EIx, EIy;
    };
    const double pi = 3.14159265358979;
    const Caso casi[] = {
        {"CHS 219.1x8", 21.91f, 0, 0, 744408.7, 2.183373e+08, 7.869769e+09, 7.869769e+09},
        {"RHS 300x200x10", 20, 30, 0, 750714.1, 3.653897e+08, 3.130738e+10, 1.586509e+10},
        {"HE 200 B", 40, 40, 0, 281241.5, 6.662016e+08, 5.307379e+10, 4.604971e+10},
        {"HE 200 B", 20, 20, 0, 539863.9, 2.702016e+08, 1.347379e+10, 6.449706e+09},
        {"HE 200 B", 40, 0, 0, 293270.1, 5.528918e+08, 3.571521e+10, 2.869112e+10},
        {"HE 200 B", 40.64f, 0, 1.0f, 627071.8, 7.866910e+08, 8.389924e+10, 7.687515e+10},
        {"Profilo inventato", 40, 40, 0, 330000, 330000 * 1600.0, 330000.0 * 40 * 64000 / 12,
         330000.0 * 40 * 64000 / 12},
    };
    for (const auto& c : casi) {
        Telaio t(1, {{0, 0}});
        t.m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            e.Cls(1).Ec = 330000;
            e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).E = 2.1e6f;
        });
        vantor2::TSezione k;
        k.Forma = 'K';
        k.Nome = c.nome;
        k.NumMateriale = 1;
        k.NumMateriale2 = 1;
        k.PesoSpecificoK = 2500;
        k.D[1] = c.d1, k.D[2] = c.d2, k.D[3] = c.d3;
        const int tipo = t.m.AggiungiTipologia(k);
        t.m.InserisciPilastro(1, 1, tipo);
        t.Incastra(1);
        auto r = Prepara(t.m);
        ASSERT_TRUE(r.errori.empty()) << c.nome;
        const auto& z = r.sef.Sezioni[r.sef.Aste[1].Sezione];
        EXPECT_NEAR(z.E, c.E, 1.0) << c.nome << " " << c.d1;
        // The filled CHS bends 2.26 times stiffer than its concrete alone.
        if (std::string(c.nome) == "CHS 219.1x8")
            EXPECT_NEAR(z.E / 330000, 2.2558, 1e-4);
        EXPECT_NEAR(z.G, z.E / (2 * (1 + t.m.EditorMateriali.Cls(1).Poisson)), 1e-6 * z.E) << c.nome;
        // The solver's area and second moments with that modulus: the
        // transformed EA, the effective EI about x (along D1) and y.
        EXPECT_NEAR(z.E * z.Geo[0], c.EA, 2e-3 * c.EA) << c.nome << " " << c.d1;
        EXPECT_NEAR(z.E * z.Geo[3], c.EIx, 2e-3 * c.EIx) << c.nome << " " << c.d1;
        EXPECT_NEAR(z.E * z.Geo[2], c.EIy, 2e-3 * c.EIy) << c.nome << " " << c.d1;
        // The weight per length is the outline's at the type's unit weight.
        const double contorno = c.d2 == 0 ? pi * c.d1 * c.d1 / 4 : static_cast<double>(c.d1) * c.d2;
        EXPECT_NEAR(z.Peso * z.Geo[0], 2500 / 1e6 * contorno, 1e-6 * 2500 / 1e6 * contorno) << c.nome;
    }
}
