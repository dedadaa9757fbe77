// The ties of an assessed building's RC spans and columns at a step of the
// PGA search: those the plain run left in the records, checked as they are
// (shear resistance with them, at every step), never designed again at the
// step's larger action; an element without them is not checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/contract/UPosaFerriCampata.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"

using namespace checks;
using F = TTipoFaseVerifica;

namespace {

// One element's ties and the ultimate shear figures of its zones.
struct TTaglioLettoSP {
    bool Ha = false;
    TStaffeElementoCA Staffe;
    int NumZone = 0;
    std::array<checkdata::TBloccoStaffe, 3> Zone{};
    uint8_t Esito = 0;
};

template <class R>
TTaglioLettoSP LeggiTaglioSP(const R& c, const std::optional<TStaffeElementoCA>& s)
{
    TTaglioLettoSP l;
    if (!s)
        return l;
    l.Ha = true;
    l.Staffe = *s;
    const auto t = c.Mat_CA.Taglio(0);
    l.Esito = t.B(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio);
    const uint8_t* p = t.data() + checkdata::TCampataTaglioSLU::Staffe;
    l.NumZone = s->NumZone;
    for (int b = 0; b < s->NumZone; ++b)
        l.Zone[static_cast<std::size_t>(b)] = checkdata::TBloccoStaffe::Leggi(
            p + checkdata::TStaffature::OffSect + checkdata::TStaffature::DimBlocco * static_cast<std::size_t>(b));
    return l;
}

std::vector<TTaglioLettoSP> TaglioCampateSP()
{
    std::vector<TTaglioLettoSP> out;
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
        c->FileRead(i);
        out.push_back(LeggiTaglioSP(*c, StaffeCampataCA(*c)));
    }
    checkdata::TCampata::FileChiudi();
    return out;
}

std::vector<TTaglioLettoSP> TaglioColonneSP()
{
    std::vector<TTaglioLettoSP> out;
    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
        c->FileRead(i);
        out.push_back(LeggiTaglioSP(*c, StaffeColonnaCA(*c)));
    }
    checkdata::TColonna::FileChiudi();
    return out;
}

// A phase at limit state `sl`: each element's outcome and reason.
struct TEsitiSP {
    std::map<int, TEsitoElemento> Esiti;
    std::map<int, std::string> Motivi;
};
TEsitiSP FaseSP(esempio_test::TEsempioCalcolato& e, F fase, bool passo, double lamda, uint8_t sl)
{
    TEsitiSP out;
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 2;
    mv.PassoPGA = passo;
    mv.MoltiplicatoreSismico = lamda;
    mv.DopoElemento = [&](F f, int i, const TRisultatoElemento& r) {
        if (f == fase && !out.Esiti.count(i)) {
            out.Esiti[i] = r.Esito;
            if (r.Esito == TEsitoElemento::NonVerificato)
                out.Motivi[i] = r.Motivo;
        }
    };
    mv.VerificaElementi(sl, fase, false);
    return out;
}

std::unique_ptr<esempio_test::TEsempioCalcolato> EsempioValutatoSP(const std::string& nome)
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

void NuoviElementiSP(esempio_test::TEsempioCalcolato& e)
{
    checkdata::ImpostaNomeFileTmp(e.Base);
    nubrel::EliminaFileSuffissi(e.Base, nubrel::SuffissiFileVerifiche(
                                            e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi));
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
}

// The plain run's spans and columns, then the elements made anew with
// what it left in them, as the assessment's first step makes them.
void CorsaEPassoSP(esempio_test::TEsempioCalcolato& e)
{
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    FaseSP(e, F::FaseVerCampateElev, false, 1.0, corlin::TV_SLV);
    FaseSP(e, F::FaseVerColonne, false, 1.0, corlin::TV_SLV);
}

void PortaSP(esempio_test::TEsempioCalcolato& e)
{
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto campate = LeggiFerriCorsaCampate();
    const auto colonne = LeggiFerriCorsaColonne();
    NuoviElementiSP(e);
    PortaFerriCorsaColonne(colonne);
    PortaFerriCorsaCampate(campate);
}

void UgualiStaffeSP(const TStaffeElementoCA& a, const TStaffeElementoCA& b)
{
    EXPECT_EQ(a.Diametro, b.Diametro);
    EXPECT_EQ(a.Bracci, b.Bracci);
    EXPECT_EQ(a.BracciY, b.BracciY);
    ASSERT_EQ(a.NumZone, b.NumZone);
    for (int z = 0; z < a.NumZone; ++z) {
        EXPECT_FLOAT_EQ(a.Passi[static_cast<std::size_t>(z)], b.Passi[static_cast<std::size_t>(z)]) << z;
        EXPECT_NEAR(a.Lunghezze[static_cast<std::size_t>(z)], b.Lunghezze[static_cast<std::size_t>(z)], 0.05f) << z;
    }
}

} // namespace

// At λ = 1 a step's forces are the plain run's envelope: with the plain
// run's ties every span and column of the framed example has the plain
// run's ties, shear resistances and ratios zone by zone, and its outcome.
// The ties stay marked as the plain run's, not as the user's: a later
// plain run designs its own again.
TEST(StaffePassoPGA, AlPassoAdUnoIlTaglioELoStessoDellaCorsa)
{
    auto e = EsempioValutatoSP("staffe_passo_pga_uno");
    ASSERT_TRUE(e->Riuscito);
    CorsaEPassoSP(*e);
    const auto campate = TaglioCampateSP();
    const auto colonne = TaglioColonneSP();
    PortaSP(*e);
    const auto rc = FaseSP(*e, F::FaseVerCampateElev, true, 1.0, corlin::TV_SLV);
    const auto rp = FaseSP(*e, F::FaseVerColonne, true, 1.0, corlin::TV_SLV);
    EXPECT_TRUE(rc.Motivi.empty());
    EXPECT_TRUE(rp.Motivi.empty());
    const auto campateP = TaglioCampateSP();
    const auto colonneP = TaglioColonneSP();
    for (const auto* v : {&campate, &colonne}) {
        const bool cam = v == &campate;
        const auto& p = cam ? campateP : colonneP;
        ASSERT_EQ(p.size(), v->size());
        ASSERT_GT(v->size(), 10u);
        int uguali = 0;
        for (std::size_t i = 0; i < v->size(); ++i) {
            SCOPED_TRACE(std::string(cam ? "campata " : "colonna ") + std::to_string(i + 1));
            const auto &a = (*v)[i], &b = p[i];
            ASSERT_TRUE(a.Ha);
            ASSERT_TRUE(b.Ha);
            EXPECT_FALSE(b.Staffe.Date);
            UgualiStaffeSP(a.Staffe, b.Staffe);
            EXPECT_EQ(b.Esito, a.Esito);
            bool uguale = b.Esito == a.Esito && a.NumZone == b.NumZone;
            for (int z = 0; z < a.NumZone; ++z) {
                const auto &x = a.Zone[static_cast<std::size_t>(z)], &y = b.Zone[static_cast<std::size_t>(z)];
                for (auto [q, r] : {std::pair{x.VRdXY, y.VRdXY}, std::pair{x.VRdXZ, y.VRdXZ},
                                    std::pair{x.CoefSicXY, y.CoefSicXY}, std::pair{x.CoefSicXZ, y.CoefSicXZ},
                                    std::pair{x.VSdXY, y.VSdXY}}) {
                    EXPECT_NEAR(r, q, 1e-4 * std::max(1.0f, std::abs(q))) << "zona " << z;
                    uguale = uguale && std::abs(r - q) <= 1e-4 * std::max(1.0f, std::abs(q));
                }
            }
            uguali += uguale ? 1 : 0;
        }
        EXPECT_EQ(uguali, static_cast<int>(v->size())) << (cam ? "campate" : "colonne");
    }
    // The marks: the plain run's, not the user's.
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(0);
    checkdata::TCampata::FileChiudi();
    EXPECT_TRUE(StaffeCorsaCampataCA(*c).has_value());
    EXPECT_FALSE(StaffeDateCampataCA(*c).has_value());
}

// At λ = 3 the step's shear grows past what the plain run's ties resist on
// some spans: the step keeps those ties (diameter, legs, spacing of every
// zone; never denser ones for the larger action), each zone's resistance
// is the plain run's (a span's VRd does not depend on the action), its
// ratio VRd / VEd below 1, and the span fails its shear check.
TEST(StaffePassoPGA, OltreLeStaffeDellaCorsaIlPassoFallisce)
{
    auto e = EsempioValutatoSP("staffe_passo_pga_tre");
    ASSERT_TRUE(e->Riuscito);
    CorsaEPassoSP(*e);
    const auto corsa = TaglioCampateSP();
    PortaSP(*e);
    const auto r = FaseSP(*e, F::FaseVerCampateElev, true, 3.0, corlin::TV_SLV);
    EXPECT_TRUE(r.Motivi.empty());
    const auto passo = TaglioCampateSP();
    ASSERT_EQ(passo.size(), corsa.size());
    int fallite = 0;
    for (std::size_t i = 0; i < corsa.size(); ++i) {
        SCOPED_TRACE("campata " + std::to_string(i + 1));
        const auto &a = corsa[i], &b = passo[i];
        ASSERT_TRUE(a.Ha && b.Ha);
        UgualiStaffeSP(a.Staffe, b.Staffe);
        bool sotto = false;
        for (int z = 0; z < a.NumZone; ++z) {
            const auto &x = a.Zone[static_cast<std::size_t>(z)], &y = b.Zone[static_cast<std::size_t>(z)];
            EXPECT_NEAR(y.VRdXY, x.VRdXY, 1e-4 * std::abs(x.VRdXY)) << z;
            // The step's shear is larger: the ratio is not.
            EXPECT_GE(std::abs(y.VSdXY), std::abs(x.VSdXY) * (1 - 1e-4)) << z;
            EXPECT_LE(y.CoefSicXY, x.CoefSicXY * (1 + 1e-4)) << z;
            sotto = sotto || y.CoefSicXY < 1.0f;
        }
        if (sotto) {
            ++fallite;
            EXPECT_NE(b.Esito, 0);
            EXPECT_NE(r.Esiti.at(static_cast<int>(i)), TEsitoElemento::Superato);
        }
    }
    EXPECT_GT(fallite, 0);
}

// A step whose records hold no ties of the plain run designs none: every
// span and column is left unchecked, with its reason (the bars being
// there, the ties are what is missing).
TEST(StaffePassoPGA, SenzaLeStaffeDellaCorsaNonEVerificato)
{
    auto e = EsempioValutatoSP("staffe_passo_pga_mancanti");
    ASSERT_TRUE(e->Riuscito);
    CorsaEPassoSP(*e);
    checkdata::ImpostaNomeFileTmp(e->Base);
    auto campate = LeggiFerriCorsaCampate();
    auto colonne = LeggiFerriCorsaColonne();
    for (auto& c : campate.Campate)
        c.Staffe.clear();
    for (auto& c : colonne.Colonne)
        c.Staffe.clear();
    NuoviElementiSP(*e);
    EXPECT_TRUE(PortaFerriCorsaColonne(colonne).Mancanti.empty());
    EXPECT_TRUE(PortaFerriCorsaCampate(campate).Mancanti.empty());
    struct TCaso {
        F Fase;
        const char* Motivo;
    };
    for (const auto& k : {TCaso{F::FaseVerCampateElev, TestoSenzaStaffeCorsaCampata},
                          TCaso{F::FaseVerColonne, TestoSenzaStaffeCorsaColonna}}) {
        SCOPED_TRACE(k.Motivo);
        const auto r = FaseSP(*e, k.Fase, true, 1.0, corlin::TV_SLV);
        ASSERT_GT(r.Esiti.size(), 10u);
        for (const auto& [i, esito] : r.Esiti) {
            EXPECT_EQ(esito, TEsitoElemento::NonVerificato) << i;
            EXPECT_EQ(r.Motivi.count(i) ? r.Motivi.at(i) : std::string(), k.Motivo) << i;
        }
    }
}

// Span 16 at a step of λ = 1 keeps the ties the plain run designed for it,
// 2-leg φ8 at 220 mm in its three zones (denser ones at the step's action
// would be ties the building does not have), and its end zone's ratio is
// its resistance over its shear, the truss at cot θ = 2.5 (VRd by hand in
// riferimenti/staffe_campata_sedici_passo_pga.py).
TEST(StaffePassoPGA, LaCampataSediciAlPassoHaLeStaffeDellaCorsa)
{
    auto e = EsempioValutatoSP("staffe_passo_pga_sedici");
    ASSERT_TRUE(e->Riuscito);
    CorsaEPassoSP(*e);
    PortaSP(*e);
    FaseSP(*e, F::FaseVerCampateElev, true, 1.0, corlin::TV_SLV);
    const auto v = TaglioCampateSP();
    ASSERT_GT(v.size(), 15u);
    const auto& s = v[15];
    ASSERT_TRUE(s.Ha);
    EXPECT_EQ(s.Staffe.Diametro, 8);
    EXPECT_EQ(s.Staffe.Bracci, 2);
    ASSERT_EQ(s.NumZone, 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(s.Staffe.Passi[static_cast<std::size_t>(k)], 220.0f) << k;
    const auto& z = s.Zone[0];
    EXPECT_FLOAT_EQ(z.CotTeta, 2.5f);
    EXPECT_NEAR(z.VRdXY, 179033.5, 1.0);
    EXPECT_NEAR(std::abs(z.VSdXY), 126520.0, 1.0);
    EXPECT_NEAR(z.CoefSicXY, z.VRdXY / std::abs(z.VSdXY), 1e-3);
}
