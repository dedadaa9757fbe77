// The RC elevation spans of an assessed building at a step of the PGA
// search: checked again with the bars their beam lines lay, bar by bar
// where those bars change, at each limit state the step checks, as the
// plain run checks them after its spans' phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/preparation/UPreparaSezioniCampata.h"
#include "checkdata/preparation/UPreparaSezioniColonna.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/existing/USollecitazioniPGA_CA.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/run/UVerifiche.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "esempio_calcolato.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"

using namespace checks;
using F = TTipoFaseVerifica;

namespace {

// What a span record keeps of its bending and of its bars bar by bar.
struct TCampataLettaBPP {
    bool CA = false, Posate = false;
    int Piano = 0;
    float Cop = 0;
    std::array<checkdata::TSezioniBarreCampata, 3> SezioniBarre;
    std::array<bool, 3> NonBarraPerBarra{};
};

std::vector<TCampataLettaBPP> LeggiCampateBPP()
{
    std::vector<TCampataLettaBPP> out;
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
        c->FileRead(i);
        TCampataLettaBPP l;
        l.Piano = c->Piano;
        l.Cop = c->Cop;
        l.CA = c->Mater == checkdata::MatCA &&
               vantor2::FormaTipologia(c->Forma) != vantor2::TFormaTipologia::Fondazione;
        if (l.CA) {
            for (const auto& el : LeggiFerriFacceCampata(*c))
                for (const auto& f : el)
                    l.Posate = l.Posate || f.Origine == TOrigineFerriFacce::Posate;
            l.SezioniBarre = c->Mat_CA.SezioniBarre;
            for (int ls = 0; ls < 3; ++ls)
                l.NonBarraPerBarra[static_cast<std::size_t>(ls)] = CampataNonVerificataBarraPerBarra(*c, ls);
        }
        out.push_back(std::move(l));
    }
    checkdata::TCampata::FileChiudi();
    return out;
}

// The elevation spans' phase and the second check with the laid bars, at
// the limit state `sl`: the plain run's, or a step's at λ. Each span's
// outcome after its phase (its sections' counts alone) and after the
// second check.
struct TEsitiBPP {
    std::map<int, TEsitoElemento> Fase;
    std::map<int, std::string> Motivi; // of the spans the phase did not check
    TEsitoRiverificaTravate Barre;
};
TEsitiBPP CampateBPP(esempio_test::TEsempioCalcolato& e, bool passo, double lamda, uint8_t sl)
{
    TEsitiBPP out;
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 2;
    mv.PassoPGA = passo;
    mv.MoltiplicatoreSismico = lamda;
    mv.DopoElemento = [&](F f, int i, const TRisultatoElemento& r) {
        if (f == F::FaseVerCampateElev && !out.Fase.count(i)) {
            out.Fase[i] = r.Esito;
            if (r.Esito == TEsitoElemento::NonVerificato)
                out.Motivi[i] = r.Motivo;
        }
    };
    mv.VerificaElementi(sl, F::FaseVerCampateElev, false);
    std::string errore;
    out.Barre = mv.RiverificaCampateConFerriPosatiVer(sl, &errore);
    EXPECT_EQ(errore, "");
    return out;
}

// The columns' phase at the limit state `sl`: each column's outcome (and
// the reason of one not checked), and the bars of its three sections as
// its record then holds them.
struct TEsitiColonneBPP {
    std::map<int, TEsitoElemento> Esiti;
    std::map<int, std::string> Motivi;
    std::vector<std::vector<uint8_t>> Barre;
};
TEsitiColonneBPP ColonneBPP(esempio_test::TEsempioCalcolato& e, bool passo, double lamda, uint8_t sl)
{
    TEsitiColonneBPP out;
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 2;
    mv.PassoPGA = passo;
    mv.MoltiplicatoreSismico = lamda;
    mv.DopoElemento = [&](F f, int i, const TRisultatoElemento& r) {
        if (f == F::FaseVerColonne && !out.Esiti.count(i)) {
            out.Esiti[i] = r.Esito;
            if (r.Esito == TEsitoElemento::NonVerificato)
                out.Motivi[i] = r.Motivo;
        }
    };
    mv.VerificaElementi(sl, F::FaseVerColonne, false);
    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
        c->FileRead(i);
        const uint8_t* b = c->Mat_CA.PreFle(0).data() + checkdata::TColonnaPreFleSLU::SezioniEx;
        out.Barre.emplace_back(b, b + 3 * 96);
    }
    checkdata::TColonna::FileChiudi();
    return out;
}

// The framed example calculated as an assessment, its check elements made
// afresh: its elevation spans designed at the ultimate state, then laid by
// their lines.
std::unique_ptr<esempio_test::TEsempioCalcolato> EsempioValutatoBPP(const std::string& nome)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, nome, [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.qX = d.Sito.qY = 2.5f;
            d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
            d.Codici.TipoAnalisi = 1;
        });
    });
    return e;
}

void GeneraBPP(esempio_test::TEsempioCalcolato& e)
{
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
}

// The check elements made anew, the plain run's files gone, as the
// assessment's first step makes them.
void GeneraNuoviBPP(esempio_test::TEsempioCalcolato& e)
{
    nubrel::EliminaFileSuffissi(e.Base, nubrel::SuffissiFileVerifiche(
                                            e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi));
    GeneraBPP(e);
}

// The check elements made anew for the assessment with the bars the plain
// run left in its records, as the assessment's first step makes them.
TEsitoFerriCorsa GeneraPassoBPP(esempio_test::TEsempioCalcolato& e)
{
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto corsa = LeggiFerriCorsaCampate();
    const auto colonne = LeggiFerriCorsaColonne();
    GeneraNuoviBPP(e);
    PortaFerriCorsaColonne(colonne);
    return PortaFerriCorsaCampate(corsa);
}

} // namespace

// A step at λ = 1 checks every span with the bars the plain run laid, bar
// by bar, at the ultimate state and at collapse (the same bars, the same
// sections), and says of none "non verificata barra per barra". Its forces
// being the run's envelope, every span's sections and ratios are the
// plain run's, and so is its outcome over the step's limit states: all 48
// (with bars designed anew at each step only the 12 ground-storey spans
// were; span 16 came out 1.107 against 1.082). Span 16 is the one the
// plain run fails, on its damage-limit bending: the step fails it at its
// damage-limit state, as the plain run's ultimate pass does not check it
// at the step's ultimate state.
TEST(CampateBarrePassoPGA, IlPassoAdUnoVerificaBarraPerBarraComeLaCorsa)
{
    auto e = EsempioValutatoBPP("campate_barre_passo_pga");
    ASSERT_TRUE(e->Riuscito);
    GeneraBPP(*e);
    const auto rc = CampateBPP(*e, false, 1.0, corlin::TV_SLV);
    const auto corsa = LeggiCampateBPP();
    const auto portate = GeneraPassoBPP(*e);
    EXPECT_EQ(portate.Portate, 48);
    EXPECT_TRUE(portate.Mancanti.empty());
    const auto rp = CampateBPP(*e, true, 1.0, corlin::TV_SLV);
    const auto passo = LeggiCampateBPP();
    const auto rs = CampateBPP(*e, true, 1.0, corlin::TV_SLC);
    const auto collasso = LeggiCampateBPP();
    const auto rd = CampateBPP(*e, true, 1.0, corlin::TV_SLD);

    ASSERT_EQ(rc.Barre.Campate, 48);
    EXPECT_EQ(rp.Barre.Campate, 48);
    EXPECT_EQ(rs.Barre.Campate, 48);
    EXPECT_EQ(rd.Barre.Campate, 48);
    ASSERT_EQ(corsa.size(), 48u);
    ASSERT_EQ(passo.size(), corsa.size());
    ASSERT_EQ(collasso.size(), corsa.size());
    // Each span's outcome: the plain run's, and the step's over its
    // ultimate and damage-limit states.
    std::map<int64_t, bool> fallitaCorsa, fallitaPasso;
    for (const auto& x : rc.Barre.Esiti)
        fallitaCorsa[x.Record] = static_cast<TEsitoElemento>(x.Esito) != TEsitoElemento::Superato;
    for (const auto* r : {&rp, &rd})
        for (const auto& x : r->Barre.Esiti)
            fallitaPasso[x.Record] = fallitaPasso[x.Record] ||
                                     static_cast<TEsitoElemento>(x.Esito) != TEsitoElemento::Superato;
    std::vector<int64_t> fallite, falliteSld;
    for (const auto& [i, f] : fallitaCorsa)
        if (f)
            fallite.push_back(i);
    for (const auto& x : rd.Barre.Esiti)
        if (static_cast<TEsitoElemento>(x.Esito) != TEsitoElemento::Superato)
            falliteSld.push_back(x.Record);
    EXPECT_EQ(fallite, (std::vector<int64_t>{15}));
    EXPECT_EQ(falliteSld, (std::vector<int64_t>{15}));
    int uguali = 0;
    for (std::size_t i = 0; i < corsa.size(); ++i) {
        SCOPED_TRACE("campata " + std::to_string(i + 1));
        const auto rec = static_cast<int64_t>(i);
        ASSERT_TRUE(corsa[i].CA && corsa[i].Posate);
        EXPECT_TRUE(passo[i].Posate);
        const auto& b = passo[i].SezioniBarre[0];
        const auto& z = collasso[i].SezioniBarre[1];
        ASSERT_FALSE(b.Sezioni.empty());
        EXPECT_FALSE(passo[i].NonBarraPerBarra[0]);
        EXPECT_FALSE(collasso[i].NonBarraPerBarra[1]);
        ASSERT_EQ(z.Sezioni.size(), b.Sezioni.size());
        for (std::size_t k = 0; k < b.Sezioni.size(); ++k)
            EXPECT_FLOAT_EQ(z.Sezioni[k].x, b.Sezioni[k].x) << k;
        const auto& a = corsa[i].SezioniBarre[0];
        ASSERT_EQ(b.Sezioni.size(), a.Sezioni.size());
        EXPECT_FLOAT_EQ(b.a1, a.a1);
        ASSERT_TRUE(fallitaCorsa.count(rec) && fallitaPasso.count(rec));
        EXPECT_EQ(fallitaPasso.at(rec), fallitaCorsa.at(rec));
        bool uguale = b.a1 == a.a1 && fallitaPasso.at(rec) == fallitaCorsa.at(rec);
        for (std::size_t k = 0; k < a.Sezioni.size(); ++k) {
            const auto &p = b.Sezioni[k], &q = a.Sezioni[k];
            const float tol = 1e-5f * std::max(1.0f, std::abs(q.Coeff));
            EXPECT_FLOAT_EQ(p.x, q.x) << k;
            EXPECT_EQ(p.NSup, q.NSup) << k;
            EXPECT_EQ(p.NInf, q.NInf) << k;
            EXPECT_FLOAT_EQ(p.AsSup, q.AsSup) << k;
            EXPECT_FLOAT_EQ(p.AsInf, q.AsInf) << k;
            EXPECT_NEAR(p.Coeff, q.Coeff, tol) << k;
            uguale = uguale && p.x == q.x && p.NSup == q.NSup && p.NInf == q.NInf && p.AsSup == q.AsSup &&
                     p.AsInf == q.AsInf && std::abs(p.Coeff - q.Coeff) <= tol;
        }
        uguali += uguale ? 1 : 0;
    }
    EXPECT_EQ(uguali, 48);
}

// At a step of λ = 1.12 span 16 holds with its sections' counts (6 D16
// at the far column face: 1.0123) and fails bar by bar there, where one of
// them develops only part of its steel (11.7735 of 12.0637 cm²: 0.9887):
// the step counts it as failed in bending. (With bars designed anew at
// each step, at λ = 2.5 fourteen spans failed so, none of them with the
// bars the building has: those fail at their sections' counts too.)
// Reference: riferimenti/campata_sedici_passo_pga.py (NTC 2018
// §4.1.2.3.4.2, §4.1.2.1.1.4).
TEST(CampateBarrePassoPGA, LaBarraCheNonSiSviluppaAlFiloFallisceAlPasso)
{
    auto e = EsempioValutatoBPP("campate_barre_passo_pga_filo");
    ASSERT_TRUE(e->Riuscito);
    GeneraBPP(*e);
    CampateBPP(*e, false, 1.0, corlin::TV_SLV);
    ASSERT_TRUE(GeneraPassoBPP(*e).Mancanti.empty());
    const auto r = CampateBPP(*e, true, 1.12, corlin::TV_SLV);
    std::vector<int64_t> falliti;
    for (const auto& x : r.Barre.Esiti)
        if (r.Fase.at(static_cast<int>(x.Record)) == TEsitoElemento::Superato &&
            static_cast<TEsitoElemento>(x.Esito) == TEsitoElemento::Fallito)
            falliti.push_back(x.Record);
    EXPECT_EQ(falliti, (std::vector<int64_t>{15}));
    const auto v = LeggiCampateBPP();
    ASSERT_GT(v.size(), 15u);
    const auto* g = v[15].SezioniBarre[0].Governante();
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->x, 450.0f);
    EXPECT_EQ(g->Tipo, static_cast<uint8_t>(TTipoSezioneBarreCA::FacciaAppoggio));
    EXPECT_EQ(g->NSup, 6);
    EXPECT_FLOAT_EQ(g->DiamSup, 16.0f);
    EXPECT_NEAR(g->AsSup, 11.7735, 2e-3);
    EXPECT_NEAR(g->AsInf, 8.0425, 1e-3);
    EXPECT_NEAR(g->MEd, -1941296.0, 5.0);
    EXPECT_NEAR(g->MRd, 1919443.0, 4000.0);
    EXPECT_NEAR(g->Coeff, 0.9887, 0.002);
    // Where the anchorage of that bar begins, its count holds the moment.
    bool conto = false;
    for (const auto& z : v[15].SezioniBarre[0].Sezioni)
        if (z.Tipo == static_cast<uint8_t>(TTipoSezioneBarreCA::FineAncoraggio) && z.x > 440) {
            conto = true;
            EXPECT_NEAR(z.AsSup, 6 * 2.0106, 1e-3);
            EXPECT_NEAR(z.Coeff, 1.0123, 0.002);
        }
    EXPECT_TRUE(conto);
}

// At λ = 1 a step's combinations at every check section of every span hold
// the plain run's envelope, force by force: their largest and least are
// the envelope's. A combination's seismic terms add by magnitude (each
// acts either way): summed with their signs, the accidental eccentricity
// and the other direction's share cancel part of the main direction's,
// and the upper storeys' spans came out as much as 12 % under the run's
// moment at the column face (span 13: -1 582 503 against -1 790 501
// daN·cm).
TEST(CampateBarrePassoPGA, LeCombinazioniDelPassoAdUnoSonoLInviluppoDellaCorsa)
{
    auto e = EsempioValutatoBPP("campate_barre_passo_pga_inviluppo");
    ASSERT_TRUE(e->Riuscito);
    GeneraBPP(*e);
    TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, corlin::TV_SLV, F::FaseVerCampateElev);
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto& sef = *calc.GetPSefInput();
    std::vector<std::unique_ptr<checkdata::TCampata>> campate;
    checkdata::TCampata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
        campate.push_back(std::make_unique<checkdata::TCampata>());
        campate.back()->FileRead(i);
    }
    checkdata::TCampata::FileChiudi();
    ASSERT_EQ(campate.size(), 48u);
    int sezioni = 0, diverse = 0;
    double scartoMassimo = 0;
    for (std::size_t i = 0; i < campate.size(); ++i) {
        SCOPED_TRACE("campata " + std::to_string(i + 1));
        auto& c = *campate[i];
        checkdata::TElemsAsteVerif el;
        checkdata::RiempiElemsAsteVerifCampata(sef, checkdata::AsteModelloDaSef(e->Modello, sef), c.Aste, el);
        const checkdata::TElemsAsteVerif elSef = el;
        checkdata::TOpzioniSezioniCampata o;
        o.TipoBase = corlin::TV_SLV;
        checkdata::TVetSezVerAste m;
        checkdata::PreparaSezVerAsteCampata(o, m, el, c, inv, calc, nullptr);
        TOpzioniCarichiPGA op;
        op.Forma = c.Forma;
        op.PreferenzePGA = &r.PreferenzePGA();
        CarichiPassoPGA_CA(e->Modello, inv, calc, elSef, c.Aste, false, corlin::TV_SLV, 1.0, op, m);
        for (const auto& riga : m)
            for (const auto& z : riga) {
                ASSERT_FALSE(z.DiagSluPga.empty());
                bool uguale = true;
                for (std::size_t j = checkdata::PosN; j <= checkdata::PosVb; ++j) {
                    double hi = z.DiagSluPga.front()[j], lo = hi;
                    for (const auto& v : z.DiagSluPga)
                        hi = std::max(hi, v[j]), lo = std::min(lo, v[j]);
                    const double sc = std::max(std::abs(hi - z.DiagSlu.Max.Valori[0][j]),
                                               std::abs(lo - z.DiagSlu.Min.Valori[0][j]));
                    scartoMassimo = std::max(scartoMassimo, sc);
                    uguale = uguale && sc <= 1e-6 * std::max(1.0, std::abs(hi) + std::abs(lo));
                }
                ++sezioni;
                diverse += uguale ? 0 : 1;
            }
    }
    EXPECT_GT(sezioni, 48 * 8);
    EXPECT_EQ(diverse, 0) << "scarto massimo " << scartoMassimo;
}

// The same for the columns at λ = 1: at every check section of every
// column the step's cases (each seismic box's corners) reach the plain
// run's envelope and no further, force by force. Seismic terms by
// magnitude as for the spans (riferimenti/combinazioni_pga.py).
TEST(CampateBarrePassoPGA, LeCombinazioniDelPassoAdUnoDelleColonneSonoLInviluppoDellaCorsa)
{
    auto e = EsempioValutatoBPP("colonne_passo_pga_inviluppo");
    ASSERT_TRUE(e->Riuscito);
    GeneraBPP(*e);
    TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, corlin::TV_SLV, F::FaseVerColonne);
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto& sef = *calc.GetPSefInput();
    std::vector<std::unique_ptr<checkdata::TColonna>> colonne;
    checkdata::TColonna::FileApri(false);
    for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
        colonne.push_back(std::make_unique<checkdata::TColonna>());
        colonne.back()->FileRead(i);
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_GT(colonne.size(), 10u);
    int sezioni = 0, diverse = 0;
    double scartoMassimo = 0;
    for (std::size_t i = 0; i < colonne.size(); ++i) {
        SCOPED_TRACE("colonna " + std::to_string(i + 1));
        auto& c = *colonne[i];
        checkdata::TElemsAsteVerif el;
        checkdata::RiempiElemsAsteVerifColonna(sef, checkdata::AsteModelloDaSef(e->Modello, sef), c.Aste, el);
        const checkdata::TElemsAsteVerif elSef = el;
        checkdata::TOpzioniSezioniColonna o;
        o.Richieste.Tipo = corlin::TV_SLV;
        o.Richieste.CalcestruzzoArmato = true;
        int conteggio = 5;
        checkdata::TVetSezVerAste m;
        checkdata::PreparaSezVerAsteColonna(o, conteggio, {}, c, el, inv, calc, m);
        TOpzioniCarichiPGA op;
        op.Trave = false;
        op.Forma = c.Forma;
        op.PreferenzePGA = &r.PreferenzePGA();
        CarichiPassoPGA_CA(e->Modello, inv, calc, elSef, c.Aste, false, corlin::TV_SLV, 1.0, op, m);
        for (const auto& riga : m)
            for (const auto& z : riga) {
                ASSERT_FALSE(z.DiagSluPga.empty());
                bool uguale = true;
                for (std::size_t j = checkdata::PosN; j <= checkdata::PosVb; ++j) {
                    double hi = z.DiagSluPga.front()[j], lo = hi;
                    for (const auto& v : z.DiagSluPga)
                        hi = std::max(hi, v[j]), lo = std::min(lo, v[j]);
                    const double sc = std::max(std::abs(hi - z.DiagSlu.Max.Valori[0][j]),
                                               std::abs(lo - z.DiagSlu.Min.Valori[0][j]));
                    scartoMassimo = std::max(scartoMassimo, sc);
                    uguale = uguale && sc <= 1e-6 * std::max(1.0, std::abs(hi) + std::abs(lo));
                }
                ++sezioni;
                diverse += uguale ? 0 : 1;
            }
    }
    EXPECT_GT(sezioni, 5 * 10);
    EXPECT_EQ(diverse, 0) << "scarto massimo " << scartoMassimo << " su " << sezioni;
}

// Span 16 at a step of λ = 1, with the bars the plain run laid: 8 D16 over
// the top from its start, two stopping at x = 251.8, one of the six on to
// the far support anchored in the column short of its full length. At
// that face its ratio is the plain run's, 1.0816, with the steel the bars
// develop there; the face's count alone (the bars a step designed, 6 D16
// throughout) gave 1.1074. Reference: riferimenti/campata_sedici_passo_pga.py
// (NTC 2018 §4.1.2.3.4.2, §4.1.2.1.1.4).
TEST(CampateBarrePassoPGA, LaCampataSediciAlPassoHaLeBarreDellaCorsa)
{
    auto e = EsempioValutatoBPP("campate_barre_passo_pga_sedici");
    ASSERT_TRUE(e->Riuscito);
    GeneraBPP(*e);
    CampateBPP(*e, false, 1.0, corlin::TV_SLV);
    const auto corsa = LeggiCampateBPP();
    ASSERT_TRUE(GeneraPassoBPP(*e).Mancanti.empty());
    CampateBPP(*e, true, 1.0, corlin::TV_SLV);
    const auto passo = LeggiCampateBPP();
    ASSERT_EQ(corsa.size(), 48u);
    ASSERT_EQ(passo.size(), 48u);
    for (const auto* v : {&corsa, &passo}) {
        SCOPED_TRACE(v == &corsa ? "corsa" : "passo");
        const auto& b = (*v)[15].SezioniBarre[0];
        const auto* g = b.Governante();
        ASSERT_NE(g, nullptr);
        EXPECT_FLOAT_EQ(g->x, 450.0f);
        EXPECT_EQ(g->Tipo, static_cast<uint8_t>(TTipoSezioneBarreCA::FacciaAppoggio));
        EXPECT_EQ(g->NSup, 6);
        EXPECT_EQ(g->NInf, 4);
        EXPECT_NEAR(g->AsSup, 11.7735, 2e-3);
        EXPECT_NEAR(g->AsInf, 8.0425, 1e-3);
        EXPECT_NEAR(g->MEd, -1774580.0, 5.0);
        EXPECT_NEAR(g->MRd, 1919443.0, 4000.0);
        EXPECT_NEAR(g->Coeff, 1.0816, 0.002);
        // The two bars stopping over the span: 8 D16 before, 6 after.
        int otto = 0, sei = 0;
        for (const auto& z : b.Sezioni)
            (z.x < 251.0f ? otto : sei) += (z.NSup == (z.x < 251.0f ? 8 : 6)) ? 1 : 0;
        EXPECT_GT(otto, 0);
        EXPECT_GT(sei, 0);
        EXPECT_EQ(otto + sei, static_cast<int>(b.Sezioni.size()));
        // The step is not more lenient than the bars: never the count's.
        EXPECT_LT(g->Coeff, 1.1074 - 0.02);
    }
}

// A step whose records hold no bars of the plain run (none was run, or a
// span is no longer the one it checked) designs none: it leaves those
// spans unchecked, never passed, and says why; a line with such a span is
// left whole (its bars are laid together), the other lines are checked.
TEST(CampateBarrePassoPGA, SenzaLeBarreDellaCorsaLaCampataNonEVerificata)
{
    auto e = EsempioValutatoBPP("campate_barre_passo_pga_mancanti");
    ASSERT_TRUE(e->Riuscito);
    GeneraBPP(*e);
    CampateBPP(*e, false, 1.0, corlin::TV_SLV);
    checkdata::ImpostaNomeFileTmp(e->Base);
    const auto corsa = LeggiFerriCorsaCampate();
    ASSERT_EQ(corsa.Campate.size(), 48u);
    // The spans of span 16's line.
    std::vector<int64_t> linea16;
    {
        checkdata::TTravata::FileApri(false);
        for (int64_t l = 0; l < checkdata::TTravata::FileSize(); ++l) {
            checkdata::TTravata t;
            t.FileRead(l);
            bool con16 = false;
            for (const auto& tc : t.Campate)
                con16 = con16 || tc.Campata == 16;
            if (con16)
                for (const auto& tc : t.Campate)
                    linea16.push_back(tc.Campata - 1);
        }
        checkdata::TTravata::FileChiudi();
    }
    ASSERT_GE(linea16.size(), 2u);
    struct TCaso {
        const char* Nome;
        bool Porta;       // the plain run's bars brought in
        bool Cambia16;    // span 16 no longer the plain run's
        std::vector<int64_t> Mancanti;
    };
    std::vector<int64_t> tutte;
    for (int64_t i = 0; i < 48; ++i)
        tutte.push_back(i);
    const TCaso casi[] = {
        {"nessuna verifica ordinaria", false, false, tutte},
        {"campata 16 cambiata", true, true, linea16},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.Nome);
        auto c = corsa;
        if (k.Cambia16)
            c.Campate[15].Chiave += "altra";
        GeneraNuoviBPP(*e);
        if (k.Porta) {
            const auto p = PortaFerriCorsaCampate(c);
            EXPECT_EQ(p.Mancanti, k.Mancanti);
            EXPECT_EQ(p.Portate, 48 - static_cast<int>(k.Mancanti.size()));
        }
        const auto r = CampateBPP(*e, true, 1.0, corlin::TV_SLV);
        ASSERT_EQ(r.Fase.size(), 48u);
        std::vector<int64_t> nonVerificate;
        for (const auto& [i, esito] : r.Fase)
            if (esito == TEsitoElemento::NonVerificato) {
                nonVerificate.push_back(i);
                EXPECT_EQ(r.Motivi.at(i), TestoSenzaBarreCorsaCampata) << i;
            }
        EXPECT_EQ(nonVerificate, k.Mancanti);
        // None of them passes the second check either: it takes none.
        EXPECT_EQ(r.Barre.Campate, 48 - static_cast<int>(k.Mancanti.size()));
        for (const auto& x : r.Barre.Esiti)
            EXPECT_EQ(std::count(k.Mancanti.begin(), k.Mancanti.end(), x.Record), 0) << x.Record;
    }
}

// The columns at a step of λ = 1 are checked with the bars the plain run
// designed for them, as they are: each column's bars and outcome (over the
// step's ultimate and damage-limit states) are the plain run's. Without
// them a step designs none: the column is not checked, and says why.
TEST(CampateBarrePassoPGA, LeColonneAlPassoHannoLeBarreDellaCorsa)
{
    auto e = EsempioValutatoBPP("colonne_barre_passo_pga");
    ASSERT_TRUE(e->Riuscito);
    GeneraBPP(*e);
    CampateBPP(*e, false, 1.0, corlin::TV_SLV);
    const auto corsa = ColonneBPP(*e, false, 1.0, corlin::TV_SLV);
    checkdata::ImpostaNomeFileTmp(e->Base);
    const auto ferri = LeggiFerriCorsaColonne();
    ASSERT_GT(corsa.Esiti.size(), 10u);
    ASSERT_EQ(ferri.Colonne.size(), corsa.Esiti.size());
    const auto n = corsa.Esiti.size();

    ASSERT_TRUE(GeneraPassoBPP(*e).Mancanti.empty());
    CampateBPP(*e, true, 1.0, corlin::TV_SLV);
    const auto passo = ColonneBPP(*e, true, 1.0, corlin::TV_SLV);
    const auto sld = ColonneBPP(*e, true, 1.0, corlin::TV_SLD);
    ASSERT_EQ(passo.Esiti.size(), n);
    ASSERT_EQ(sld.Esiti.size(), n);
    int uguali = 0;
    for (const auto& [i, esito] : corsa.Esiti) {
        SCOPED_TRACE("colonna " + std::to_string(i + 1));
        const auto k = static_cast<std::size_t>(i);
        EXPECT_NE(esito, TEsitoElemento::NonVerificato);
        EXPECT_EQ(passo.Barre[k], corsa.Barre[k]);
        const bool fallitaPasso = passo.Esiti.at(i) != TEsitoElemento::Superato ||
                                  sld.Esiti.at(i) != TEsitoElemento::Superato;
        EXPECT_EQ(fallitaPasso, esito != TEsitoElemento::Superato);
        uguali += passo.Barre[k] == corsa.Barre[k] && fallitaPasso == (esito != TEsitoElemento::Superato);
    }
    EXPECT_EQ(uguali, static_cast<int>(n));

    // No plain run behind the step.
    GeneraNuoviBPP(*e);
    CampateBPP(*e, true, 1.0, corlin::TV_SLV);
    const auto senza = ColonneBPP(*e, true, 1.0, corlin::TV_SLV);
    ASSERT_EQ(senza.Esiti.size(), n);
    for (const auto& [i, esito] : senza.Esiti) {
        EXPECT_EQ(esito, TEsitoElemento::NonVerificato) << i;
        EXPECT_EQ(senza.Motivi.count(i) ? senza.Motivi.at(i) : std::string(), TestoSenzaBarreCorsaColonna) << i;
    }
}
