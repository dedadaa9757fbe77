// Walls with openings and block-formwork walls at the damage state and in
// service: a pier's stresses and crack widths by hand against
// riferimenti/pareti_aperture_esercizio.py (NTC 2018 §4.1.2.2.4,
// §4.1.2.2.5, EN 1992-1-1 7.3.4), a crack width over its limit, a pier of
// one bar a row and one of rows not symmetric, a block-formwork pier's
// section, and a wall with a door through its check: the piers' service
// blocks, flags and codes written, a failed crack check, a damage-state
// check, and forces missing reported as not checked, never passed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteApertureEsercizio.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "prefs/UCampiPiano.h"

using namespace checks;

namespace {

float SingleEsT(const uint8_t* b, std::size_t off)
{
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}

// The script's materials: C25/30, B450C, n 15.
TLimitiEsercizioAperture LimitiEsT()
{
    TLimitiEsercizioAperture l = LimitiEsercizioAperture(nullptr, 250, 4500, 0, 0);
    l.SigmaCLim = {0.60 * 250, 0, 0.45 * 250};
    l.SigmaSLim = {0.80 * 4500, 0, 0};
    l.WkLim = {0, 0.4, 0.3};
    return l;
}

// The script's hand pier: 80 x 20, cover 3, five rows of two φ12 18.2 cm
// apart.
TSezioneEsercizioMaschio SezioneEsT()
{
    TSezioneEsercizioMaschio s;
    s.L = 80;
    s.t = 20;
    s.c = 3;
    s.Fi = 12;
    s.Posizioni = PosizioniUniformiMaschio(3, 12, 18.2, 5);
    return s;
}

// The block of the block-formwork tests: module 450, cores 150, width
// 300, course 250, φv 12..16, φh 8..10; `barre` bars a core.
vantor2::TBloccoCassero BloccoEsT(uint8_t barre)
{
    vantor2::TBloccoCassero b;
    b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
    b.L = 450;
    b.T = 300;
    b.I = 50;
    b.S = 250;
    b.IsoLung = 150;
    b.a = 60;
    b.b = 80;
    b.Barre = barre;
    b.FiVertMin = 12;
    b.FiVertMax = 16;
    b.FiOrizMin = 8;
    b.FiOrizMax = 10;
    return b;
}

} // namespace

// Materials of the script and the default limits of the preferences.
TEST(PareteApertureEsercizio, Limiti)
{
    const auto l0 = LimitiEsercizioAperture(nullptr, 250, 4500, 0, 0);
    EXPECT_NEAR(l0.Ecm, 314758.06, 0.01);
    EXPECT_NEAR(l0.fctm, 25.6496, 1e-4);
    EXPECT_FALSE(l0.Sld);
    EXPECT_FALSE(l0.AlcunaEsercizio());
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Sle.PareteCA.Rara.TensioniEse = true;
    pref->Sle.PareteCA.Freq.Fessurazione = true;
    pref->Sle.PareteCA.Perm.TensioniEse = true;
    pref->Sle.PareteCA.Perm.Fessurazione = true;
    pref->Sle.PareteCA.Perm.AmpiezzaMax = 0.2f;
    pref->Sld.EseguiResistenza = true;
    const auto l = LimitiEsercizioAperture(pref.get(), 250, 4500, 300000, 26);
    EXPECT_TRUE(l.Sld);
    EXPECT_DOUBLE_EQ(l.SigmaCLim[0], 150.0);
    EXPECT_DOUBLE_EQ(l.SigmaSLim[0], 3600.0);
    EXPECT_DOUBLE_EQ(l.SigmaCLim[2], 112.5);
    EXPECT_DOUBLE_EQ(l.SigmaSLim[2], 0.0);
    EXPECT_DOUBLE_EQ(l.WkLim[0], 0.0);
    EXPECT_DOUBLE_EQ(l.WkLim[1], 0.4);
    EXPECT_NEAR(l.WkLim[2], 0.2, 1e-7);
    EXPECT_DOUBLE_EQ(l.Ecm, 300000.0);
    EXPECT_DOUBLE_EQ(l.fctm, 26.0);
    EXPECT_EQ(PosizioniUniformiMaschio(3, 12, 18.2, 5).back(), 3.6 + 4 * 18.2);
    EXPECT_TRUE(PosizioniUniformiMaschio(3, 0, 18.2, 5).empty());
}

// One section, every combination kind, against the script's figures.
TEST(PareteApertureEsercizio, MaschioAMano)
{
    struct TCaso {
        const char* nome;
        std::size_t k;
        double N, M;
        int barreRiga;
        double t, wk;
        std::vector<double> pos; // empty: the hand pier's rows
        double x, sc, ss, wkAtteso, S;
        uint8_t codT, codF;
    };
    const std::vector<TCaso> casi = {
        {"rare", 0, 20000, 8.0e5, 2, 20, 0, {}, 35.1780, 60.8780, 1070.0628, 0, 2.46394, 0, 0},
        {"frequent", 1, 20000, 8.0e5, 2, 20, 0.4, {}, 35.1780, 60.8780, 1070.0628, 0.08486, 4.71379, 0, 0},
        {"frequent, crack over the limit", 1, 5000, 1.6e6, 2, 20, 0.2, {}, 20.3006, 130.2648, 5399.6860, 0.59715,
         0.33493, 0, CodMaschioFessureFrequenti},
        {"quasi-permanent", 2, 20000, 6.0e5, 2, 20, 0.3, {}, 44.1073, 43.7761, 480.7535, 0.03812, 2.56990, 0, 0},
        {"one bar a row", 0, 10000, 5.0e5, 1, 12, 0.4, {}, 29.2812, 69.1390, 1668.8627, 0.14860, 2.15716, 0, 0},
        {"rows not symmetric: end L compressed governs", 0, 10000, 6.0e5, 2, 20, 0, {4, 20, 40, 70}, 23.5561,
         56.0949, 1658.9794, 0, 2.17001, 0, 0},
        {"block pier: no bar in the effective tension area", 2, 20000, 6.0e5, 2, 10, 0.3, {12.5, 32.5, 57.5, 77.5},
         54.1790, 68.0531, 439.3960, 0.10231, 1.65312, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto lim = LimitiEsT();
        if (c.wk > 0)
            lim.WkLim[c.k] = c.wk;
        if (std::string(c.nome) == "one bar a row")
            lim.WkLim[0] = c.wk;
        auto s = SezioneEsT();
        s.BarreRiga = c.barreRiga;
        s.t = c.t;
        if (!c.pos.empty())
            s.Posizioni = c.pos;
        if (c.pos.size() == 4 && c.pos[0] == 12.5) {
            s.L = 90;
            s.c = 2.3;
        }
        const auto r = VerificaEsercizioMaschioAperture(s, lim, c.k, {{0, c.N, c.M, 0}});
        ASSERT_TRUE(r.Richiesta);
        ASSERT_TRUE(r.Eseguita);
        ASSERT_TRUE(r.R.T.Valida);
        EXPECT_NEAR(r.R.T.x, c.x, 2e-4 * c.x);
        EXPECT_NEAR(r.R.T.SigmaC, c.sc, 2e-4 * c.sc);
        EXPECT_NEAR(r.R.T.SigmaS, c.ss, 2e-4 * c.ss);
        EXPECT_DOUBLE_EQ(r.R.T.N, c.N);
        EXPECT_DOUBLE_EQ(r.R.T.M, c.M);
        if (c.wkAtteso > 0) {
            EXPECT_NEAR(r.R.F.wk, c.wkAtteso, 2e-4 * c.wkAtteso);
        }
        const bool tens = lim.Tensioni(c.k);
        EXPECT_NEAR(tens ? r.R.CoeffTensioni : r.R.CoeffFessure, c.S, 2e-4 * c.S);
        EXPECT_EQ(r.CodTensioni, c.codT);
        EXPECT_EQ(r.CodFessure, c.codF);
        EXPECT_EQ(r.Verificata(), c.codT == 0 && c.codF == 0);
    }
    // A combination kind not asked: nothing made, nothing failed.
    auto lim = LimitiEsT();
    lim.WkLim[1] = 0;
    const auto r = VerificaEsercizioMaschioAperture(SezioneEsT(), lim, 1, {{0, 20000, 8.0e5, 0}});
    EXPECT_FALSE(r.Richiesta);
    EXPECT_TRUE(r.Verificata());
}

// A pier compressed over its length is checked on its uncracked stresses,
// σc = N/Ai + M/Wi (riferimenti/parete_sezione_compressa.py), never refused;
// a stress at its limit (a factor of exactly 1) passes, as in the walls
// without openings (NTC 2018 §4.1.2.2.5: σ ≤ the limit), a hair over it
// fails (exactly 1 failed here while the walls passed it).
TEST(PareteApertureEsercizio, MaschioInteramenteCompresso)
{
    auto lim = LimitiEsT();
    const auto s = SezioneEsT();
    const std::vector<TSollEsercizioPareteCA> soll = {{0, 40000, 1.0e5, 0}};
    const auto r = VerificaEsercizioMaschioAperture(s, lim, 0, soll);
    ASSERT_TRUE(r.Eseguita);
    ASSERT_TRUE(r.R.T.Valida);
    EXPECT_NEAR(r.R.T.SigmaC, 26.745376, 1e-5);
    EXPECT_EQ(r.R.T.SigmaS, 0);
    EXPECT_GT(r.R.T.x, 80);
    EXPECT_NEAR(r.R.CoeffTensioni, 0.60 * 250 / 26.745376, 1e-5);
    EXPECT_TRUE(r.Verificata());
    struct Caso {
        double limite;
        bool passa;
    };
    const double sc = r.R.T.SigmaC;
    for (const Caso& c : {Caso{sc, true}, Caso{sc * (1 + 1e-9), true}, Caso{sc * (1 - 1e-9), false}}) {
        auto l = lim;
        l.SigmaCLim[0] = c.limite;
        const auto q = VerificaEsercizioMaschioAperture(s, l, 0, soll);
        EXPECT_EQ(q.Verificata(), c.passa) << q.R.CoeffTensioni - 1;
        EXPECT_EQ(q.CodTensioni, c.passa ? 0 : CodMaschioTensioniRare);
    }
}

// A cast wall's pier bent across the wall as well as in its plane: the
// stresses of the doubly bent cracked section
// (riferimenti/pareti_aperture_esercizio_due_momenti.py, NTC 2018
// §4.1.2.2.5), the bars inside 8 mm horizontal bars at cover 3; rows not
// symmetric, a φ16 end row, in both senses; the crack width stays the
// in-plane one's; a lintel or block pier's section leaves the moment across
// out; the factor at its limit passes (exactly 1), just under fails.
TEST(PareteApertureEsercizio, MaschioDueMomenti)
{
    struct TCaso {
        const char* nome;
        std::size_t k;
        double N, M, Mf;
        std::vector<double> pos; // empty: the hand pier's rows
        std::vector<int> fi;
        double sc, ss;
    };
    const std::vector<TCaso> casi = {
        {"hand pier, rare", 0, 20000, 8.0e5, 1.0e5, {}, {}, 97.1542, 1512.872},
        {"hand pier, frequent", 1, 20000, 8.0e5, 1.0e5, {}, {}, 97.1542, 1512.872},
        {"rows not symmetric", 2, 10000, 6.0e5, 0.8e5, {4, 20, 40, 70}, {16, 12, 12, 12}, 92.0091, 2097.589},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto lim = LimitiEsT();
        auto s = SezioneEsT();
        s.MomentoFuoriPiano = true;
        s.CopriferroFacce = 3;
        s.FiOrizzontali = 8;
        if (!c.pos.empty()) {
            s.Posizioni = c.pos;
            s.Diametri = c.fi;
        }
        const auto r = VerificaEsercizioMaschioAperture(s, lim, c.k, {{0, c.N, c.M, c.Mf}});
        ASSERT_TRUE(r.R.T.Valida);
        EXPECT_NEAR(r.R.T.SigmaC, c.sc, 1e-3 * c.sc);
        EXPECT_NEAR(r.R.T.SigmaS, c.ss, 1e-3 * c.ss);
        EXPECT_DOUBLE_EQ(r.R.MFuoriPiano, c.Mf);
        if (c.k == 0) {
            EXPECT_NEAR(r.R.CoeffTensioni, std::min(150 / c.sc, 3600 / c.ss), 1e-3 * 150 / c.sc);
        }
        // The crack width of the in-plane moment alone.
        auto s0 = s;
        s0.MomentoFuoriPiano = false;
        const auto r0 = VerificaEsercizioMaschioAperture(s0, lim, c.k, {{0, c.N, c.M, c.Mf}});
        EXPECT_LT(r0.R.T.SigmaC, c.sc * 0.9);
        EXPECT_DOUBLE_EQ(r.R.F.wk, r0.R.F.wk);
        EXPECT_DOUBLE_EQ(r.R.CoeffFessure, r0.R.CoeffFessure);
    }
    // On its limit: the concrete limit at the stress found passes (a factor
    // of exactly 1), a hair under it fails, as without the moment across.
    auto s = SezioneEsT();
    s.MomentoFuoriPiano = true;
    s.CopriferroFacce = 3;
    s.FiOrizzontali = 8;
    const std::vector<TSollEsercizioPareteCA> soll = {{0, 20000, 8.0e5, 1.0e5}};
    const double sc = VerificaEsercizioMaschioAperture(s, LimitiEsT(), 0, soll).R.T.SigmaC;
    struct Caso {
        double limite;
        bool passa;
    };
    for (const Caso& c : {Caso{sc, true}, Caso{sc * (1 + 1e-9), true}, Caso{sc * (1 - 1e-9), false}}) {
        auto l = LimitiEsT();
        l.SigmaCLim[0] = c.limite;
        l.SigmaSLim[0] = 0;
        const auto q = VerificaEsercizioMaschioAperture(s, l, 0, soll);
        EXPECT_EQ(q.Verificata(), c.passa) << q.R.CoeffTensioni - 1;
        EXPECT_EQ(q.CodTensioni, c.passa ? 0 : CodMaschioTensioniRare);
    }
}

// Forces missing or not numbers, a section without bars: never passed.
TEST(PareteApertureEsercizio, NonVerificato)
{
    const auto lim = LimitiEsT();
    const auto r = VerificaEsercizioMaschioAperture(SezioneEsT(), lim, 2, {});
    EXPECT_TRUE(r.Richiesta);
    EXPECT_FALSE(r.Eseguita);
    EXPECT_EQ(r.CodTensioni, CodMaschioEsercizioNonEseguita);
    EXPECT_EQ(r.CodFessure, CodMaschioEsercizioNonEseguita);
    EXPECT_FALSE(r.Verificata());
    EXPECT_NE(TestoCodicePareteAperture(CodMaschioEsercizioNonEseguita).find("non eseguita"), std::string::npos);
    auto s = SezioneEsT();
    s.Posizioni.clear();
    const auto r2 = VerificaEsercizioMaschioAperture(s, lim, 0, {{0, 20000, 8.0e5, 0}});
    EXPECT_TRUE(r2.Eseguita);
    EXPECT_EQ(r2.CodTensioni, CodMaschioTensioniRare);
    EXPECT_FALSE(std::isnan(r2.R.CoeffTensioni));
    const auto r3 = VerificaEsercizioMaschioAperture(SezioneEsT(), lim, 1, {{0, std::nan(""), 8.0e5, 0}});
    EXPECT_EQ(r3.CodFessure, CodMaschioFessureFrequenti);
    EXPECT_FALSE(std::isnan(r3.R.CoeffFessure));
    // The texts of the codes.
    EXPECT_EQ(TestoCodicePareteAperture(CodMaschioTensioniQuasiPermanenti),
              "La verifica delle tensioni in esercizio per le combinazioni Quasi Permanenti ha avuto esito negativo");
    EXPECT_EQ(TestoCodicePareteAperture(CodMaschioFessureFrequenti),
              "La verifica a fessurazione per le combinazioni Frequenti ha avuto esito negativo");
    EXPECT_EQ(TestoCodicePareteAperture(CodMaschioSld),
              "La verifica di resistenza agli stati limite d'esercizio (S.L.D.) ha avuto esito negativo");
}

// A block-formwork pier: the cores' bars at their centres, the cores
// spread over the pier by the equivalent thickness; the section the wall
// check hands to the service routines, against the cracked rectangle
// computed here by its own equilibrium.
TEST(PareteApertureEsercizio, MaschioCassero)
{
    const vantor2::TBloccoCassero b = BloccoEsT(1);
    TGeometriaBloccoCassero g;
    ASSERT_EQ(GeometriaBloccoCassero(b, g), 0);
    const double Lw = 270, da = 0, a = 90;
    TSezioneEsercizioMaschio s;
    s.L = a - da;
    s.t = SpessoreEquivalenteBlocchi(g, Lw, da, a);
    s.c = 1.5 + 0.8;
    s.Fi = 12;
    s.BarreRiga = g.Barre;
    for (double y : PosizioniBarreCassero(g, Lw, da, a, 12, 8))
        s.Posizioni.push_back(y - da);
    ASSERT_GE(s.Posizioni.size(), 2u);
    ASSERT_GT(s.t, 0);
    const auto lim = LimitiEsT();
    const double N = 8000, M = 3.0e5;
    const auto r = VerificaEsercizioMaschioAperture(s, lim, 0, {{0, N, M, 0}});
    ASSERT_TRUE(r.R.T.Valida);
    // Equilibrium of the section found: concrete k (x - y) over [0, x],
    // one bar a row at n k (x - y).
    const double x = r.R.T.x, k = r.R.T.SigmaC / x, As = std::numbers::pi * 0.36;
    // The governing sense may be the mirrored one (rows not symmetric).
    double best = 1e30;
    for (int verso = 0; verso < 2; ++verso) {
        double Nr = s.t * k * x * x / 2, Mr = s.t * k * x * x / 2 * (s.L / 2 - x / 3);
        for (double y0 : s.Posizioni) {
            const double y = verso == 0 ? y0 : s.L - y0;
            Nr += 15 * k * (x - y) * As;
            Mr += 15 * k * (x - y) * As * (s.L / 2 - y);
        }
        best = std::min(best, std::fabs(Nr - N) / N + std::fabs(Mr - M) / M);
    }
    EXPECT_LT(best, 1e-4);
    EXPECT_GT(r.R.CoeffTensioni, 1);
    EXPECT_TRUE(r.Verificata());
}

namespace {

// Forces of the pieces by family: rows [1] in-plane shear, [3] axial force
// (tension positive), [4] moment across, [5] in-plane moment; a family
// absent from the map has no rows (a run without those combinations).
class TSollFamiglieEsT : public ISollecitazioniMaschi {
public:
    struct TForze {
        double N = 0, M = 0, V = 0, Mf = 0;
    };
    std::map<corlin::TTipoVerifica, TForze> Forze;
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio&) override {}
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniPezzi(int, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica tipo, bool,
                             TMatriceSollMaschio& m) override
    {
        const auto it = Forze.find(tipo);
        if (it == Forze.end()) {
            m.assign(2 * pezzi.size(), std::vector<std::vector<double>>(1, std::vector<double>(7, 0.0)));
            return;
        }
        std::vector<double> riga(7, 0.0);
        riga[1] = it->second.V;
        riga[3] = -it->second.N;
        riga[4] = it->second.Mf;
        riga[5] = it->second.M;
        m.assign(2 * pezzi.size(), std::vector<std::vector<double>>{std::vector<double>(7, 0.0), riga, riga});
    }
};

struct TPareteEsT {
    std::unique_ptr<nubrel::TInputMovra> modello = std::make_unique<nubrel::TInputMovra>();
    std::unique_ptr<checkdata::TPreferenzeVerifiche> pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollFamiglieEsT soll;
    TContestoPareti c;
    TDatiPareteCA d;
    nubrel::TMur muro;
    TPareteEsT()
    {
        c.Modello = modello.get();
        c.Preferenze = pref.get();
        c.Sollecitazioni = &soll;
        d.L = 250;
        d.t = 20;
        d.Copriferro = 3;
        d.fck = 250;
        d.fcd = 0.85 * 250 / 1.5;
        d.fyd = 4500 / 1.15;
        d.Classe = 'N';
        muro.X2 = 250;
        muro.Altezza = 300;
        muro.NumFori = 1;
        muro.Fori[1] = {80, 0, 90, 210};
        auto& s = pref->Sle.PareteCA;
        s.Rara.TensioniEse = true;
        s.Freq.Fessurazione = true;
        s.Perm.TensioniEse = true;
        s.Perm.Fessurazione = true;
        pref->Sld.EseguiResistenza = true;
        soll.Forze[corlin::TV_SLV] = {30000, 8.0e5, 5000};
        soll.Forze[corlin::TV_SLD] = {20000, 6.0e5, 3000};
        soll.Forze[corlin::TV_SLE_Rara] = {20000, 8.0e5, 0};
        soll.Forze[corlin::TV_SLE_Frequente] = {20000, 8.0e5, 0};
        soll.Forze[corlin::TV_SLE_QuasiPermanente] = {20000, 6.0e5, 0};
    }
};

} // namespace

// The wall with a door through its check: each pier section's service
// blocks as the section's own check gives them, the run flags, the codes,
// the damage-state block; then a crack width over its limit, and a run
// without the quasi-permanent combinations.
TEST(PareteApertureEsercizio, PareteConPorta)
{
    namespace E = ElemPareteCA;
    namespace X = EsercizioMaschioAperture;
    TPareteEsT w;
    auto p = std::make_unique<checkdata::TParete>();
    p->NewVer = true;
    p->Mater = checkdata::MatCA;
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    const bool ok = VerificaPareteCAAperture(w.c, *p, w.muro, w.d, 1, corlin::TV_SLV, &msg, &ris);
    for (const auto& m : msg)
        std::cout << "[ esercizio ] " << m << "\n";
    EXPECT_TRUE(ok);
    ASSERT_EQ(ris.Maschi.size(), 4u);
    ASSERT_EQ(ris.Esercizio.size(), 4u);
    ASSERT_EQ(ris.Sld.size(), 4u);
    const auto& dop = p->New_Slu.DatiVer.DOP;
    ASSERT_EQ(dop.size(), 6u);
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const uint8_t* el = dop[k].data();
        const auto& ru = ris.Maschi[k];
        std::cout << "[ esercizio ] pier section " << k << ": phi " << int(ru.FiVerticali) << " rows "
                  << ru.RigheVerticali << " spacing " << ru.PassoVerticali << "\n";
        // The section the service checks saw: the ultimate check's layout.
        TSezioneEsercizioMaschio s;
        s.L = 80;
        s.t = 20;
        s.c = 3;
        s.Fi = ru.FiVerticali;
        s.Posizioni = PosizioniUniformiMaschio(3 + ru.FiOrizzontali / 10.0, ru.FiVerticali, ru.PassoVerticali,
                                               ru.RigheVerticali);
        const double NM[3][2] = {{20000, 8.0e5}, {20000, 8.0e5}, {20000, 6.0e5}};
        for (std::size_t f = 0; f < 3; ++f) {
            const auto atteso = VerificaEsercizioMaschioAperture(s, ris.LimitiEsercizio, f, {{0, NM[f][0], NM[f][1], 0}});
            const auto& r = ris.Esercizio[k][f];
            ASSERT_TRUE(r.Eseguita) << f;
            EXPECT_NEAR(r.R.T.SigmaC, atteso.R.T.SigmaC, 1e-9) << f;
            EXPECT_NEAR(r.R.T.SigmaS, atteso.R.T.SigmaS, 1e-9) << f;
        }
        EXPECT_EQ(el[E::Effettuate + E::EffTens + 0], 1);
        EXPECT_EQ(el[E::Effettuate + E::EffTens + 1], 0);
        EXPECT_EQ(el[E::Effettuate + E::EffTens + 2], 1);
        EXPECT_EQ(el[E::Effettuate + E::EffFess + 0], 0);
        EXPECT_EQ(el[E::Effettuate + E::EffFess + 1], 1);
        EXPECT_EQ(el[E::Effettuate + E::EffFess + 2], 1);
        EXPECT_EQ(el[E::Effettuate + E::EffSld], 1);
        const uint8_t* t = el + E::TE_R;
        EXPECT_FLOAT_EQ(SingleEsT(t, 0), -20000.0f);
        EXPECT_FLOAT_EQ(SingleEsT(t, 4), 8.0e5f);
        EXPECT_FLOAT_EQ(SingleEsT(t, 12), 3600.0f);
        EXPECT_FLOAT_EQ(SingleEsT(t, 16), 150.0f);
        EXPECT_FLOAT_EQ(SingleEsT(t, 20), static_cast<float>(ris.Esercizio[k][0].R.T.SigmaS));
        EXPECT_FLOAT_EQ(SingleEsT(t, 24), static_cast<float>(ris.Esercizio[k][0].R.T.SigmaC));
        EXPECT_EQ(t[36], 1);
        const uint8_t* f = el + E::Fess_F;
        EXPECT_FLOAT_EQ(SingleEsT(f, 12), 0.4f);
        EXPECT_FLOAT_EQ(SingleEsT(f, 16), static_cast<float>(ris.Esercizio[k][1].R.F.wk));
        EXPECT_GT(SingleEsT(f, 20), 1.0f);
        for (std::size_t b = 0; b < 6; ++b)
            EXPECT_EQ(el[X::Base + b], 0) << b;
        EXPECT_EQ(el[X::Base + X::StatoTens + 0], X::Chiesta | X::Fatta);
        EXPECT_EQ(el[X::Base + X::StatoTens + 1], 0);
        EXPECT_EQ(el[X::Base + X::StatoSld], X::Chiesta | X::Fatta);
        EXPECT_EQ(el[checkdata::TDatiOut_Elem::ByteRisProgEtVer + ByteProgParete::Sld], 0);
        EXPECT_TRUE(dop[k].Verificato());
        // The damage-state block: the pier sections at their forces.
        ASSERT_TRUE(ris.SldFatta[k]);
        EXPECT_NEAR(ris.Sld[k].NEd, 20000, 1e-6);
        EXPECT_EQ(ris.Sld[k].FiVerticali, ru.FiVerticali);
        EXPECT_GT(ris.Sld[k].CoeffFlessione, 1);
    }
    // The piers' bars of the ultimate check (four rows of two φ10 23.8 cm
    // apart, their axes 4.3 cm in, inside the φ8 horizontal bars that close
    // round the end rows: the script's door pier) and the script's figures:
    // rare σc 70.4111, σs 1514.5263, S 2.130347; frequent wk 0.164425 mm, S
    // 2.432719; quasi-permanent σc 48.2263, S 2.332752, wk 0.065774 mm, on
    // the cover of the vertical bars the crack crosses, 3 + 0.8 cm.
    ASSERT_EQ(ris.Maschi[0].FiVerticali, 10);
    ASSERT_EQ(ris.Maschi[0].RigheVerticali, 4);
    ASSERT_NEAR(ris.Maschi[0].PassoVerticali, 23.8, 1e-3);
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto& e = ris.Esercizio[k];
        EXPECT_NEAR(e[0].R.T.SigmaC, 70.4111, 2e-4 * 70.4111);
        EXPECT_NEAR(e[0].R.T.SigmaS, 1514.5263, 2e-4 * 1514.5263);
        EXPECT_NEAR(e[0].R.CoeffTensioni, 2.130347, 2e-4 * 2.130347);
        EXPECT_NEAR(e[1].R.F.wk, 0.164425, 2e-4 * 0.164425);
        EXPECT_NEAR(e[1].R.CoeffFessure, 2.432719, 2e-4 * 2.432719);
        EXPECT_NEAR(e[2].R.T.SigmaC, 48.2263, 2e-4 * 48.2263);
        EXPECT_NEAR(e[2].R.CoeffTensioni, 2.332752, 2e-4 * 2.332752);
        EXPECT_NEAR(e[2].R.F.wk, 0.065774, 2e-4 * 0.065774);
    }
    ASSERT_TRUE(p->New_Sld.Eseguita);
    ASSERT_EQ(p->New_Sld.DatiVer.DOP.size(), 6u);
    EXPECT_TRUE(p->New_Sld.DatiVer.DOP[4].Verificato());
    // The lintel's ends at the damage state, with their laid bars
    // (test_pareti_aperture_travi.cpp).
    EXPECT_EQ(p->New_Sld.DatiVer.DOP[4].data()[PezzoTraveAperture::Tipo], PezzoTraveAperture::MarcaTrave);
    EXPECT_TRUE(p->New_Sld.DatiVer.EsitoGen);
    EXPECT_FLOAT_EQ(SingleEsT(p->New_Sld.DatiVer.DOP[0].data(), PezzoPareteCA::NEd), 20000.0f);
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_OK);

    // A crack width over the user's limit: frequent cracks fail, the
    // sections fail, the wall fails and says why.
    {
        TPareteEsT w2;
        w2.pref->Sle.PareteCA.Freq.AmpiezzaMax = 0.01f;
        auto p2 = std::make_unique<checkdata::TParete>();
        p2->NewVer = true;
        p2->Mater = checkdata::MatCA;
        std::vector<std::string> msg2;
        TRisultatoPareteAperture r2;
        EXPECT_FALSE(VerificaPareteCAAperture(w2.c, *p2, w2.muro, w2.d, 1, corlin::TV_SLV, &msg2, &r2));
        EXPECT_EQ(p2->EsitoVerifica, checkdata::EV_KO);
        const uint8_t* el = p2->New_Slu.DatiVer.DOP[0].data();
        EXPECT_EQ(el[X::Base + X::CodFess + 1], CodMaschioFessureFrequenti);
        EXPECT_EQ(el[X::Base + X::CodTens + 0], 0);
        // The script: wk 0.164425 mm against 0.01 mm, S 0.060818.
        EXPECT_NEAR(SingleEsT(el + E::Fess_F, 20), 0.060818, 2e-4 * 0.060818);
        EXPECT_FALSE(p2->New_Slu.DatiVer.DOP[0].Verificato());
        // The lintel has its own crack check (wk 0.05407 mm by
        // riferimenti/pareti_aperture_travi.py): over 0.01 mm it fails too.
        EXPECT_EQ(p2->New_Slu.DatiVer.DOP[4].data()[X::Base + X::CodFess + 1], CodMaschioFessureFrequenti);
        EXPECT_FALSE(p2->New_Slu.DatiVer.DOP[4].Verificato());
        bool detto = false;
        for (const auto& m : msg2)
            detto = detto || m.find("fessurazione per le combinazioni Frequenti") != std::string::npos;
        EXPECT_TRUE(detto);
    }
    // The run has no quasi-permanent and no damage-state combinations:
    // those checks are reported as not made and the piers are not passed.
    {
        TPareteEsT w3;
        w3.soll.Forze.erase(corlin::TV_SLE_QuasiPermanente);
        w3.soll.Forze.erase(corlin::TV_SLD);
        auto p3 = std::make_unique<checkdata::TParete>();
        p3->NewVer = true;
        p3->Mater = checkdata::MatCA;
        std::vector<std::string> msg3;
        TRisultatoPareteAperture r3;
        EXPECT_FALSE(VerificaPareteCAAperture(w3.c, *p3, w3.muro, w3.d, 1, corlin::TV_SLV, &msg3, &r3));
        EXPECT_EQ(p3->EsitoVerifica, checkdata::EV_KO);
        for (std::size_t k = 0; k < 4; ++k) {
            const uint8_t* el = p3->New_Slu.DatiVer.DOP[k].data();
            EXPECT_EQ(el[E::Effettuate + E::EffTens + 2], 0);
            EXPECT_EQ(el[E::Effettuate + E::EffFess + 2], 0);
            EXPECT_EQ(el[E::Effettuate + E::EffTens + 0], 1);
            EXPECT_EQ(el[X::Base + X::CodTens + 2], CodMaschioEsercizioNonEseguita);
            EXPECT_EQ(el[X::Base + X::StatoTens + 2], X::Chiesta);
            EXPECT_EQ(el[X::Base + X::CodSld], CodMaschioEsercizioNonEseguita);
            EXPECT_EQ(el[E::Effettuate + E::EffSld], 0);
            EXPECT_FALSE(p3->New_Slu.DatiVer.DOP[k].Verificato());
        }
        EXPECT_FALSE(p3->New_Sld.DatiVer.EsitoGen);
        bool detto = false;
        for (const auto& m : msg3)
            detto = detto || m.find("non eseguita") != std::string::npos;
        EXPECT_TRUE(detto);
    }
    // Nothing asked: nothing written, the ultimate verdict alone.
    {
        TPareteEsT w4;
        *w4.pref = checkdata::TPreferenzeVerifiche{};
        auto p4 = std::make_unique<checkdata::TParete>();
        p4->NewVer = true;
        p4->Mater = checkdata::MatCA;
        TRisultatoPareteAperture r4;
        EXPECT_TRUE(VerificaPareteCAAperture(w4.c, *p4, w4.muro, w4.d, 1, corlin::TV_SLV, nullptr, &r4));
        EXPECT_TRUE(r4.Esercizio.empty());
        EXPECT_EQ(p4->New_Slu.DatiVer.DOP[0].data()[E::Effettuate + E::EffTens], 0);
        EXPECT_FALSE(p4->New_Sld.Eseguita);
    }
}

// The wall with a door and a moment across it in the rare combinations:
// each pier section's stresses are those of its section bent both ways
// (its bars inside the horizontal bars the ultimate check laid), above the
// in-plane ones of the script's door pier (σc 70.4111); the frequent
// combinations' crack widths, without a moment across, are unmoved.
TEST(PareteApertureEsercizio, PareteConPortaMomentoFuoriPiano)
{
    TPareteEsT w;
    w.soll.Forze[corlin::TV_SLE_Rara].Mf = 1.0e5;
    auto p = std::make_unique<checkdata::TParete>();
    p->NewVer = true;
    p->Mater = checkdata::MatCA;
    TRisultatoPareteAperture ris;
    VerificaPareteCAAperture(w.c, *p, w.muro, w.d, 1, corlin::TV_SLV, nullptr, &ris);
    ASSERT_EQ(ris.Esercizio.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto& ru = ris.Maschi[k];
        ASSERT_GT(ru.FiOrizzontali, 0);
        TSezioneEsercizioMaschio s;
        s.L = 80;
        s.t = 20;
        s.c = 3;
        s.Fi = ru.FiVerticali;
        s.Posizioni = PosizioniUniformiMaschio(3 + ru.FiOrizzontali / 10.0, ru.FiVerticali, ru.PassoVerticali,
                                               ru.RigheVerticali);
        s.MomentoFuoriPiano = true;
        s.CopriferroFacce = 3;
        s.FiOrizzontali = ru.FiOrizzontali;
        const auto atteso = VerificaEsercizioMaschioAperture(s, ris.LimitiEsercizio, 0, {{0, 20000, 8.0e5, 1.0e5}});
        const auto& r = ris.Esercizio[k][0];
        ASSERT_TRUE(r.Eseguita);
        EXPECT_NEAR(r.R.T.SigmaC, atteso.R.T.SigmaC, 1e-9);
        EXPECT_NEAR(r.R.T.SigmaS, atteso.R.T.SigmaS, 1e-9);
        EXPECT_GT(r.R.T.SigmaC, 70.4111 * 1.1);
        EXPECT_DOUBLE_EQ(r.R.MFuoriPiano, 1.0e5);
        EXPECT_NEAR(ris.Esercizio[k][1].R.F.wk, 0.164425, 2e-4 * 0.164425);
    }
}

// A block-formwork wall with a door through its check: the piers' service
// checks on the cores' bars (the section rebuilt from the block, the
// pier's bars and the cores' equivalent thickness gives the same figures,
// and they balance the forces), the damage state by the cores' design at
// its forces.
TEST(PareteApertureEsercizio, PareteCasseroConPorta)
{
    namespace E = ElemPareteCA;
    TPareteEsT w;
    const vantor2::TBloccoCassero b = BloccoEsT(2);
    vantor2::TTipoMuraturaArmata tipo;
    tipo.Nome = "Blocco cassero 30";
    tipo.Tipo = vantor2::TTipoMuraturaArmata::TipoBloccoCassero;
    tipo.Cassero = b;
    w.muro.TipoMateriale = 0;
    w.muro.TipoMuraturaArmata = w.modello->TipiMuraturaArmata.Aggiungi(tipo);
    ASSERT_TRUE(PareteCassero(*w.modello, w.muro));
    w.d.L = 270;
    w.d.t = 30;
    w.muro.X2 = 270;
    w.muro.Fori[1] = {90, 0, 90, 210};
    // A moment across the wall leaves the piers' in-plane stresses: the
    // cores' voided section is not one the service routine takes.
    w.soll.Forze[corlin::TV_SLE_Rara].Mf = 1.0e5;
    auto p = std::make_unique<checkdata::TParete>();
    p->NewVer = true;
    p->Mater = checkdata::MatCA;
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    const bool ok = VerificaPareteCAAperture(w.c, *p, w.muro, w.d, 1, corlin::TV_SLV, &msg, &ris);
    for (const auto& m : msg)
        std::cout << "[ esercizio ] " << m << "\n";
    // The lintel over the door carries the piers' forces here: on the
    // webs' concrete (2 a b / S = 3.84 cm thick) its rare and
    // quasi-permanent stresses exceed 0.60 and 0.45 fck (on the gross
    // section N/A alone is 20000 / (90 x 3.84) = 57.9 daN/cm², M/W 154.3
    // and 115.7): reported, the wall not passed. Its damage state passes
    // with the course bars laid.
    EXPECT_FALSE(ok);
    ASSERT_EQ(ris.EsercizioTravi.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ris.EsercizioTravi[k][0].CodTensioni, CodMaschioTensioniRare);
        EXPECT_EQ(ris.EsercizioTravi[k][2].CodTensioni, CodMaschioTensioniQuasiPermanenti);
        EXPECT_GT(ris.EsercizioTravi[k][0].R.T.SigmaC, 150.0);
        EXPECT_GT(ris.EsercizioTravi[k][2].R.T.SigmaC, 112.5);
        ASSERT_TRUE(ris.SldTraviFatta[k]);
        EXPECT_TRUE(ris.SldTravi[k].Verificata());
        EXPECT_EQ(ris.SldTravi[k].FiLongitudinali, ris.Travi[k].FiLongitudinali);
        EXPECT_FALSE(p->New_Slu.DatiVer.DOP[4 + k].Verificato());
    }
    ASSERT_EQ(ris.Cassero.size(), 2u);
    ASSERT_EQ(ris.Esercizio.size(), 4u);
    TGeometriaBloccoCassero g;
    ASSERT_EQ(GeometriaBloccoCassero(b, g), 0);
    const double NM[3][2] = {{20000, 8.0e5}, {20000, 8.0e5}, {20000, 6.0e5}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto& mm = ris.Geometria.Maschi[k / 2];
        const auto& ru = ris.Maschi[k];
        TSezioneEsercizioMaschio s;
        s.L = mm.L();
        s.t = ris.Cassero[k / 2].SpessoreEquivalente;
        s.c = 1.5 + ru.FiOrizzontali / 10.0;
        s.Fi = ru.FiVerticali;
        s.BarreRiga = 2;
        for (double y : PosizioniBarreCassero(g, 270, mm.Da, mm.A, ru.FiVerticali, ru.FiOrizzontali))
            s.Posizioni.push_back(y - mm.Da);
        EXPECT_NEAR(s.t, SpessoreEquivalenteBlocchi(g, 270, mm.Da, mm.A), 1e-9);
        for (std::size_t f = 0; f < 3; ++f) {
            const auto& r = ris.Esercizio[k][f];
            ASSERT_TRUE(r.Eseguita) << f;
            ASSERT_TRUE(r.R.T.Valida) << f;
            const auto atteso = VerificaEsercizioMaschioAperture(s, ris.LimitiEsercizio, f, {{0, NM[f][0], NM[f][1], 0}});
            EXPECT_NEAR(r.R.T.SigmaC, atteso.R.T.SigmaC, 1e-9) << f;
            EXPECT_NEAR(r.R.F.wk, atteso.R.F.wk, 1e-12) << f;
            // Equilibrium of the cracked section found (either sense).
            const double x = r.R.T.x, kk = r.R.T.SigmaC / x, As = 2 * std::numbers::pi * std::pow(s.Fi / 20.0, 2);
            double best = 1e30;
            for (int verso = 0; verso < 2; ++verso) {
                double Nr = s.t * kk * x * x / 2, Mr = s.t * kk * x * x / 2 * (s.L / 2 - x / 3);
                for (double y0 : s.Posizioni) {
                    const double y = verso == 0 ? y0 : s.L - y0;
                    Nr += 15 * kk * (x - y) * As;
                    Mr += 15 * kk * (x - y) * As * (s.L / 2 - y);
                }
                best = std::min(best, std::fabs(Nr - NM[f][0]) / NM[f][0] + std::fabs(Mr - NM[f][1]) / NM[f][1]);
            }
            EXPECT_LT(best, 1e-4) << f;
        }
        const uint8_t* el = p->New_Slu.DatiVer.DOP[k].data();
        EXPECT_EQ(el[E::Effettuate + E::EffTens], 1);
        EXPECT_EQ(el[E::Effettuate + E::EffFess + 1], 1);
        EXPECT_TRUE(ris.SldFatta[k]);
        EXPECT_EQ(ris.Sld[k].CodFlessione, 0);
        EXPECT_EQ(el[E::Effettuate + E::EffSld], 1);
        EXPECT_TRUE(p->New_Slu.DatiVer.DOP[k].Verificato());
    }
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_KO);
}

namespace {

struct TEsempioEsT : esempio_test::TEsempioCalcolato {
    corlin::TPreparaDatiInviluppo Inviluppi;
};

TEsempioEsT& EsempioEsT()
{
    static std::unique_ptr<TEsempioEsT> e;
    if (e)
        return *e;
    e = std::make_unique<TEsempioEsT>();
    esempio_test::EsempioPareteCondiviso(*e, "checks_esempio_pareti_aperture_esercizio");
    if (e->Riuscito) {
        corlin::TVetDatiInviluppo def;
        e->Modello.DatiGenModello.getDatiInviluppi(def);
        e->Inviluppi.inizializza(def, &e->Calcolo);
    }
    return *e;
}

} // namespace

// The walls-on-raft example's walls with a door on the solver's forces:
// a damage or service family the run has combinations of gives the pieces
// their envelope rows, one without gives none (not zero forces); the
// piers' checks of every family asked are made or reported as not made,
// never NaN.
TEST(PareteApertureEsercizioEsempio, FamiglieDelCalcolo)
{
    auto& e = EsempioEsT();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    auto& sle = pref->Sle.PareteCA;
    sle.Rara.TensioniEse = sle.Freq.Fessurazione = sle.Perm.TensioniEse = sle.Perm.Fessurazione = true;
    pref->Sld.EseguiResistenza = true;
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    const corlin::TTipoVerifica famiglie[4] = {corlin::TV_SLD, corlin::TV_SLE_Rara, corlin::TV_SLE_Frequente,
                                               corlin::TV_SLE_QuasiPermanente};
    int porte = 0;
    for (int piano = 1; piano <= 2; ++piano)
        for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
            const auto w = m.Muri.getMuro(n, piano);
            if (w.NumFori != 1 || w.IndiceSef[0] <= 0)
                continue;
            ++porte;
            SCOPED_TRACE("piano " + std::to_string(piano) + " muro " + std::to_string(n));
            const double L = m.Muri.getLunghezza(n, piano);
            const auto g = GeometriaPareteAperture(L, w.Altezza, {{w.Fori[1].X, w.Fori[1].Z, w.Fori[1].B, w.Fori[1].H}});
            const auto pezzi = PezziPareteAperture(w, g);
            bool tutte = true;
            for (auto tipo : famiglie) {
                TMatriceSollMaschio ms;
                soll.SollecitazioniPezzi(w.IndiceSef[0], pezzi, tipo, false, ms);
                ASSERT_EQ(ms.size(), 2 * pezzi.size());
                const bool conComb = e.Inviluppi.getDatiInviluppi(tipo) > 0;
                tutte = tutte && conComb;
                for (const auto& s : ms) {
                    ASSERT_EQ(s.size(), conComb ? 3u : 1u) << int(tipo);
                    for (std::size_t r = 1; r < s.size(); ++r)
                        for (double v : s[r])
                            EXPECT_TRUE(std::isfinite(v));
                }
            }
            TDatiPareteCA d;
            d.L = L;
            d.t = w.Spessore;
            d.Copriferro = 3;
            const auto& cls = m.EditorMateriali.Cls(w.NumMateriale >= 1 ? w.NumMateriale : 1);
            d.fck = cls.fck;
            d.fcd = cls.fcd;
            d.fyd = m.EditorMateriali.AcciaioArm(1).fyd();
            d.Classe = 'N';
            auto p = std::make_unique<checkdata::TParete>();
            p->NewVer = true;
            p->Mater = checkdata::MatCA;
            p->Piano = static_cast<uint8_t>(piano);
            TRisultatoPareteAperture ris;
            std::vector<std::string> msg;
            VerificaPareteCAAperture(c, *p, w, d, w.IndiceSef[0], corlin::TV_SLV, &msg, &ris);
            for (const auto& s : msg)
                std::cout << "[ esercizio ] " << s << "\n";
            ASSERT_EQ(ris.Esercizio.size(), 2 * g.Maschi.size());
            for (std::size_t k = 0; k < ris.Esercizio.size(); ++k)
                for (std::size_t f = 0; f < 3; ++f) {
                    const auto& r = ris.Esercizio[k][f];
                    EXPECT_TRUE(r.Richiesta);
                    EXPECT_EQ(r.Eseguita, e.Inviluppi.getDatiInviluppi(famiglie[f + 1]) > 0);
                    if (!r.Eseguita) {
                        EXPECT_FALSE(r.Verificata());
                    }
                    EXPECT_FALSE(std::isnan(r.R.CoeffTensioni));
                    EXPECT_FALSE(std::isnan(r.R.CoeffFessure));
                    EXPECT_FALSE(std::isnan(r.R.F.wk));
                    if (k == 0 && r.Eseguita)
                        std::cout << "[ esercizio ] maschio 1 base, famiglia " << f << ": sc " << r.R.T.SigmaC
                                  << " ss " << r.R.T.SigmaS << " wk " << r.R.F.wk << "\n";
                }
            if (!tutte) {
                EXPECT_EQ(p->EsitoVerifica, checkdata::EV_KO);
            }
        }
    EXPECT_GT(porte, 0);
}

// The storey's bar limits through the check of the wall with a door
// (riferimenti/pareti_aperture.py, vertical_range): its 80 x 20 piers in
// the critical zone of a class B wall take 1 % (NTC 2018 §7.4.6.2.4),
// Ø12 in 8 rows at 10.171429 cm; with the storey's rows at least 12 cm
// apart Ø14 in 6 rows at 14.2 cm (the rows inside the provisional Ø8
// horizontal bars). A storey above the pile's lowest with "uniform
// diameters" grows its bars from the lowest storey's least diameter: Ø16,
// whose first layout (4 rows at 23.6 cm, 16.08 cm²)
// already holds the 16 cm²; without it, the storey's own Ø12.
TEST(PareteApertureEsercizio, LimitiUtenteNeiMaschiDellaVerifica)
{
    const struct {
        int piano;
        std::array<uint8_t, 4> proprio, base; // Ø min, Ø max, spacing min, max
        bool uniforma;
        uint8_t fi;
        int righe;
        double passo;
    } casi[] = {
        {1, {10, 20, 10, 30}, {10, 20, 10, 30}, false, 12, 8, 10.171429},
        {1, {10, 20, 12, 30}, {10, 20, 12, 30}, false, 14, 6, 14.2},
        {2, {10, 20, 10, 30}, {16, 20, 10, 30}, true, 16, 4, 23.6},
        {2, {10, 20, 10, 30}, {16, 20, 10, 30}, false, 12, 8, 10.171429},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(testing::Message() << "piano " << k.piano << " uniforma " << k.uniforma);
        TPareteEsT w;
        w.d.Classe = 'B';
        w.d.Altezza_Critica = 300;
        namespace pp = prefs::piano;
        const int campi[4] = {pp::Par_CA_Vert_Fi_Min, pp::Par_CA_Vert_Fi_Max, pp::Par_CA_Vert_Int_Min,
                              pp::Par_CA_Vert_Int_Max};
        for (std::size_t j = 0; j < 4; ++j) {
            w.pref->Piano[k.piano].b[campi[j]] = k.proprio[j];
            w.pref->Piano[1].b[campi[j]] = k.piano == 1 ? k.proprio[j] : k.base[j];
        }
        w.pref->Slu.PareteCA.UniformaDiametri = k.uniforma;
        // The uniform layout over the pier, whose rows the cases hold (a
        // critical-zone pier is otherwise laid in confined ends and a web).
        w.pref->Slu.PareteCA.Disp_Arm_Unif = true;
        auto p = std::make_unique<checkdata::TParete>();
        p->NewVer = true;
        p->Mater = checkdata::MatCA;
        p->Piano = static_cast<uint8_t>(k.piano);
        p->PiaEstrInf = 1;
        TRisultatoPareteAperture ris;
        VerificaPareteCAAperture(w.c, *p, w.muro, w.d, 1, corlin::TV_SLV, nullptr, &ris);
        ASSERT_EQ(ris.Maschi.size(), 4u);
        for (std::size_t s = 0; s < 4; ++s) {
            EXPECT_EQ(ris.Maschi[s].FiVerticali, k.fi) << s;
            EXPECT_EQ(ris.Maschi[s].RigheVerticali, k.righe) << s;
            EXPECT_NEAR(ris.Maschi[s].PassoVerticali, k.passo, 1e-3) << s;
        }
        ASSERT_EQ(ris.Progetto.size(), 2u);
        for (const auto& pr : ris.Progetto)
            EXPECT_EQ(pr.CodiciLimitiUtente[1], 0); // the spacing within the storey's range
    }
}

// A storey whose least vertical diameter passes the norm's largest (22 mm
// in a 20 cm seismic wall, at most a tenth of the thickness, NTC 2018
// §7.4.6.2.4): the piers are laid at the user's least, 4 rows of 2 Ø22
// 23.4 cm apart inside the provisional Ø8 horizontal bars
// (riferimenti/pareti_aperture.py, first_layout), and
// fail with code 87, in their record and in the log; the user's own
// limits hold.
TEST(PareteApertureEsercizio, DiametroOltreIlMassimoDellaNorma)
{
    namespace pp = prefs::piano;
    TPareteEsT w;
    w.d.Classe = 'B';
    w.d.Altezza_Critica = 300;
    auto& b = w.pref->Piano[1].b;
    b[pp::Par_CA_Vert_Fi_Min] = 22;
    b[pp::Par_CA_Vert_Fi_Max] = 26;
    b[pp::Par_CA_Vert_Int_Min] = 10;
    b[pp::Par_CA_Vert_Int_Max] = 30;
    auto p = std::make_unique<checkdata::TParete>();
    p->NewVer = true;
    p->Mater = checkdata::MatCA;
    p->Piano = 1;
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    EXPECT_FALSE(VerificaPareteCAAperture(w.c, *p, w.muro, w.d, 1, corlin::TV_SLV, &msg, &ris));
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_KO);
    ASSERT_EQ(ris.Progetto.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ris.Progetto[i].CodLimiti, CodVerticaliDiametro);
        EXPECT_FALSE(ris.Progetto[i].Soddisfatto());
        EXPECT_EQ(ris.Progetto[i].CodiciLimitiUtente[0], 0);
        EXPECT_EQ(ris.Maschi[2 * i].FiVerticali, 22);
        EXPECT_EQ(ris.Maschi[2 * i].RigheVerticali, 4);
        EXPECT_NEAR(ris.Maschi[2 * i].PassoVerticali, 23.4, 1e-3);
        const uint8_t* e = p->New_Slu.DatiVer.DOP[2 * i].data();
        EXPECT_EQ(e[PezzoMaschioAperture::Base + PezzoMaschioAperture::CodLimiti], CodVerticaliDiametro);
    }
    int dette = 0;
    for (const auto& m : msg)
        if (m.find("superiore al diametro massimo prescritto dalla Normativa") != std::string::npos)
            ++dette;
    EXPECT_EQ(dette, 2);
}
