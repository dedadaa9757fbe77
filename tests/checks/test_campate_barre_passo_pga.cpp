// The RC elevation spans of an assessed building at a step of the PGA
// search: checked again with the bars their beam lines lay, bar by bar
// where those bars change, at each limit state the step checks, as the
// plain run checks them after its spans' phase.
#include <gtest/gtest.h>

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
        if (f == F::FaseVerCampateElev && !out.Fase.count(i))
            out.Fase[i] = r.Esito;
    };
    mv.VerificaElementi(sl, F::FaseVerCampateElev, false);
    std::string errore;
    out.Barre = mv.RiverificaCampateConFerriPosatiVer(sl, &errore);
    EXPECT_EQ(errore, "");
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

} // namespace

// A step at λ = 1 checks every laid span bar by bar, at the ultimate state
// and at collapse (there with the bars laid at the ultimate state: the
// same sections), and says of none "non verificata barra per barra", as
// before it said of every one. Where the step reads the run's actions (the
// ground storey's ties) its sections and ratios are the plain run's.
TEST(CampateBarrePassoPGA, IlPassoAdUnoVerificaBarraPerBarraComeLaCorsa)
{
    auto e = EsempioValutatoBPP("campate_barre_passo_pga");
    ASSERT_TRUE(e->Riuscito);
    GeneraBPP(*e);
    const auto rc = CampateBPP(*e, false, 1.0, corlin::TV_SLV);
    const auto corsa = LeggiCampateBPP();
    GeneraBPP(*e);
    const auto rp = CampateBPP(*e, true, 1.0, corlin::TV_SLV);
    const auto passo = LeggiCampateBPP();
    const auto rs = CampateBPP(*e, true, 1.0, corlin::TV_SLC);
    const auto collasso = LeggiCampateBPP();

    ASSERT_EQ(rc.Barre.Campate, 48);
    EXPECT_EQ(rp.Barre.Campate, 48);
    EXPECT_EQ(rs.Barre.Campate, 48);
    ASSERT_EQ(corsa.size(), 48u);
    ASSERT_EQ(passo.size(), corsa.size());
    ASSERT_EQ(collasso.size(), corsa.size());
    int uguali = 0;
    for (std::size_t i = 0; i < corsa.size(); ++i) {
        SCOPED_TRACE("campata " + std::to_string(i + 1));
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
        if (corsa[i].Piano != 0)
            continue;
        const auto& a = corsa[i].SezioniBarre[0];
        ASSERT_EQ(b.Sezioni.size(), a.Sezioni.size());
        EXPECT_FLOAT_EQ(b.a1, a.a1);
        for (std::size_t k = 0; k < a.Sezioni.size(); ++k) {
            EXPECT_FLOAT_EQ(b.Sezioni[k].x, a.Sezioni[k].x) << k;
            EXPECT_FLOAT_EQ(b.Sezioni[k].Coeff, a.Sezioni[k].Coeff) << k;
        }
        ++uguali;
    }
    EXPECT_EQ(uguali, 12);
}

// At a step of λ = 2.5 four first-storey spans hold with their sections'
// counts and fail bar by bar at the column's face, where the 7 D22 over
// the support develop 23.90 cm² of their 26.61: the step counts them as
// failed in bending, as the old rule did not. Reference:
// riferimenti/campata_passo_pga_filo.py (NTC 2018 §4.1.2.3.4.2, §4.1.2.1.1.4).
TEST(CampateBarrePassoPGA, LaBarraCheNonSiSviluppaAlFiloFallisceAlPasso)
{
    auto e = EsempioValutatoBPP("campate_barre_passo_pga_filo");
    ASSERT_TRUE(e->Riuscito);
    GeneraBPP(*e);
    const auto r = CampateBPP(*e, true, 2.5, corlin::TV_SLV);
    std::vector<int64_t> falliti;
    for (const auto& x : r.Barre.Esiti)
        if (r.Fase.at(static_cast<int>(x.Record)) == TEsitoElemento::Superato &&
            static_cast<TEsitoElemento>(x.Esito) == TEsitoElemento::Fallito)
            falliti.push_back(x.Record);
    // (With every seismic term of a combination by its magnitude, as the
    // envelopes take it, the step's forces are the run's envelope scaled:
    // ten more upper spans fail bar by bar than when the terms cancelled.)
    EXPECT_EQ(falliti, (std::vector<int64_t>{12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25, 28, 29}));
    const auto v = LeggiCampateBPP();
    ASSERT_GT(v.size(), 12u);
    const auto* g = v[12].SezioniBarre[0].Governante();
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->x, 0.0f);
    EXPECT_EQ(g->Tipo, static_cast<uint8_t>(TTipoSezioneBarreCA::FacciaAppoggio));
    EXPECT_EQ(g->NSup, 7);
    EXPECT_FLOAT_EQ(g->DiamSup, 22.0f);
    EXPECT_NEAR(g->AsSup, 23.8982, 1e-3);
    EXPECT_NEAR(g->AsInf, 26.3440, 1e-3);
    EXPECT_NEAR(g->MEd, -4074311.0, 5.0);
    EXPECT_NEAR(g->MRd, 3682826.0, 7400.0);
    EXPECT_NEAR(g->Coeff, 0.9039, 0.002);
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
