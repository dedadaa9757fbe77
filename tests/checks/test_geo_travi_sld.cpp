// Foundation beams: the residual settlement at the damage limit state on
// the hyperbolic pressure-settlement law and the crushing of the beam's
// concrete under the soil pressure, section by section, and the records
// they leave in the span.
// References: tests/checks/riferimenti/geo_travi_sld.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/UVerificaFondazioni.h"

using namespace checks;

namespace {

TDatiPortanzaCampata DatiTraveSldGeo(bool solo2)
{
    TDatiPortanzaCampata d;
    d.Geo.Anima = 40;
    d.Geo.Bfond = 100;
    d.Geo.H = 80;
    d.Lunghezze = {0, 600};
    d.Colonne.assign(3, TarrayColStra{});
    d.ConColonna = {false, false, false};
    d.CodiceNorma = vantor::TNormativa::DM2018;
    // The design pressure of the preferences in place of the strata.
    d.DaStratigrafia = false;
    d.qUtente = 4.0;
    d.SoloApproccio2 = solo2;
    d.Dan = vantor::DatiDANPredefiniti();
    return d;
}

const std::vector<TPressioneSezioneTrave> SezioniSldGeo = {{0, 1.0}, {300, 2.5}, {600, -0.3}};

} // namespace

TEST(GeoTraviSld, SpostamentoResiduoComeAMano)
{
    struct Caso {
        bool solo2;
        double sigmaLim, u, ur, cs;
        uint8_t codice;
    };
    // k = 3 daN/cm³, allowed 10 mm; the section at 300 cm governs.
    for (const Caso& k : {Caso{false, 4.0, 22.222222, 13.888889, 0.72, 11}, Caso{true, 9.2, 11.442786, 3.109453, 3.21, 0}}) {
        SCOPED_TRACE(k.solo2);
        const auto d = DatiTraveSldGeo(k.solo2);
        const auto e = VerificaSpostamentoSldCampata(d, {4, true, 0}, SezioniSldGeo, 3.0, 10.0);
        EXPECT_TRUE(e.Eseguito);
        EXPECT_DOUBLE_EQ(e.Ascissa, 300);
        EXPECT_DOUBLE_EQ(e.Sigma, 2.5);
        EXPECT_NEAR(e.SigmaLim, k.sigmaLim, 1e-9);
        EXPECT_NEAR(e.uTot, k.u, 1e-5);
        EXPECT_NEAR(e.uRes, k.ur, 1e-5);
        EXPECT_NEAR(e.CoeffSic, k.cs, 1e-9);
        EXPECT_EQ(e.Codice, k.codice);
        EXPECT_DOUBLE_EQ(e.Ammesso, 10);
    }
    // A pressure at the limit: outcome 10, nothing bounded.
    const auto d = DatiTraveSldGeo(false);
    const auto e = VerificaSpostamentoSldCampata(d, {4, true, 0}, {{150, 4.0}}, 3.0, 10.0);
    EXPECT_EQ(e.Codice, 10);
    EXPECT_DOUBLE_EQ(e.CoeffSic, 0);
    EXPECT_DOUBLE_EQ(e.uRes, 0);
    EXPECT_EQ(MessaggioTerrenoTrave(e.Codice, 4).empty(), false);
    // Soil without stiffness: the check fails, it does not divide by zero.
    const auto z = VerificaSpostamentoSldCampata(d, {4, true, 0}, SezioniSldGeo, 0.0, 10.0);
    EXPECT_NE(z.Codice, 0);
    EXPECT_TRUE(std::isfinite(z.CoeffSic));
}

TEST(GeoTraviSld, SchiacciamentoERecordDellaCampata)
{
    // The most loaded section governs: Rcd / Ed.
    auto s = VerificaSchiacciamentoCampata(1, SezioniSldGeo, 141.6667);
    EXPECT_TRUE(s.Eseguita);
    EXPECT_TRUE(s.esito);
    EXPECT_FLOAT_EQ(s.X, 300);
    EXPECT_FLOAT_EQ(s.Ed, 2.5f);
    EXPECT_NEAR(s.cs, 56.66668, 1e-4);
    auto f = VerificaSchiacciamentoCampata(1, SezioniSldGeo, 2.0);
    EXPECT_FALSE(f.esito);
    EXPECT_NEAR(f.cs, 0.8, 1e-6);
    EXPECT_EQ(f.MessErr, "Verifica a schiacciamento fond. non soddisfatta");
    // No strength: fails with ratio 0.
    auto n = VerificaSchiacciamentoCampata(1, SezioniSldGeo, 0.0);
    EXPECT_FALSE(n.esito);
    EXPECT_FLOAT_EQ(n.cs, 0);

    // Into the span: the crushing entry of set A2 and the SLD block, and
    // the span's outcome reads them.
    auto c = std::make_unique<checkdata::TCampata>();
    ScriviSchiacciamentoTrave(*c, 1, f);
    const auto b = c->Mat_CA.RisSchiaccB();
    EXPECT_TRUE(b.Eseguita());
    EXPECT_FALSE(b.EsitoVerifiche());
    EXPECT_NEAR(b.Get<float>(checkdata::TCampataRisSchiaccAx::DimEntry + 13), 0.8f, 1e-6);
    EXPECT_EQ(b.B(checkdata::TCampataRisSchiaccAx::DimEntry + 18), f.MessErr.size());
    ScriviSchiacciamentoTrave(*c, 1, s);
    EXPECT_TRUE(c->Mat_CA.RisSchiaccB().EsitoVerifiche());

    const auto d = DatiTraveSldGeo(false);
    const auto e = VerificaSpostamentoSldCampata(d, {4, true, 0}, SezioniSldGeo, 3.0, 10.0);
    ScriviSpostamentoSldTrave(*c, e);
    const auto ced = c->Mat_CA.CedSLD();
    EXPECT_TRUE(ced.Bool(checkdata::TCedimentoSLD::eseguita));
    EXPECT_EQ(ced.B(checkdata::TCedimentoSLD::Cod_sld), 11);
    EXPECT_FLOAT_EQ(ced.Get<float>(0), 2.5f);
    EXPECT_NEAR(ced.Get<float>(4), 13.888889f, 1e-4);
    EXPECT_FLOAT_EQ(ced.Get<float>(12), 0.72f);
    EXPECT_FLOAT_EQ(ced.Get<float>(17), 4.0f);
}
