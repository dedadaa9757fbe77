// Composite steel-concrete columns: an HEB 200 encased in a 40 x 40 C25/30
// section with 4 Ø16, against the hand values of
// tests/checks/riferimenti/colonne_composte.py; the record the checker
// writes through the run's entry; bad data failing the column.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;

namespace {

TSezioneComposta HEB200InCls40x40()
{
    TSezioneComposta s;
    s.bc = s.hc = 400;
    s.h = 200, s.b = 200, s.tw = 9, s.tf = 15;
    s.Aa = 7808, s.Iax = 56.96e6, s.Iay = 20.03e6, s.Wpax = 642.5e3, s.Wpay = 305.8e3;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            s.Barre.push_back({sx * 160.0, sy * 160.0, 16});
    s.fy = 275, s.GammaA = 1.05;
    s.fsk = 450, s.GammaS = 1.15;
    s.fck = 25, s.GammaC = 1.5, s.Ecm = 22000 * std::pow(3.3, 0.3);
    s.L0 = 4000;
    return s;
}

} // namespace

TEST(ColonneComposte, HEB200InCls40x40ComeACalcoloAMano)
{
    const auto s = HEB200InCls40x40();
    const auto r = VerificaColonnaComposta(s, {{1800e3, 120e6, 30e6, 150e3, 20e3}, {4200e3, 40e6, 10e6, 50e3, 10e3}});
    EXPECT_NEAR(r.NplRd / 1e3, 4504.32, 0.01);
    EXPECT_NEAR(r.NplRk / 1e3, 5726.10, 0.01);
    EXPECT_NEAR(r.Npm / 1e3, 2144.66, 0.01);
    EXPECT_NEAR(r.Delta, 0.4540, 1e-4);
    EXPECT_NEAR(r.EIx / 1e9, 55109.7222, 0.01);
    EXPECT_NEAR(r.EIy / 1e9, 48051.8631, 0.01);
    EXPECT_NEAR(r.NcrX / 1e3, 33994.45, 0.01);
    EXPECT_NEAR(r.NcrY / 1e3, 29640.80, 0.01);
    EXPECT_NEAR(r.LambdaX, 0.4104, 1e-4);
    EXPECT_NEAR(r.LambdaY, 0.4395, 1e-4);
    EXPECT_NEAR(r.ChiX, 0.8918, 1e-4);
    EXPECT_NEAR(r.ChiY, 0.8762, 1e-4);
    // The polygon: A (NplRd, 0), E (NE, ME), C (Npm, Mpl), D (Npm/2, Mmax), B (0, Mpl).
    struct Punto {
        const TPoligonoComposto& p;
        double Mpl, Mmax, hn, NE, ME;
    };
    for (const auto& k : {Punto{r.PolX, 272.203, 326.498, 86.866, 3874.763, 104.484},
                          Punto{r.PolY, 228.710, 240.699, 32.566, 3720.913, 124.463}}) {
        EXPECT_NEAR(k.p.NA / 1e3, 4504.32, 0.01);
        EXPECT_NEAR(k.p.NC / 1e3, 2144.66, 0.01);
        EXPECT_NEAR(k.p.ND / 1e3, 1072.33, 0.01);
        EXPECT_NEAR(k.p.Mpl / 1e6, k.Mpl, 0.001);
        EXPECT_NEAR(k.p.Mmax / 1e6, k.Mmax, 0.001);
        EXPECT_NEAR(k.p.hn, k.hn, 0.001);
        EXPECT_NEAR(k.p.NE / 1e3, k.NE, 0.001);
        EXPECT_NEAR(k.p.ME / 1e6, k.ME, 0.001);
        EXPECT_NEAR(k.p.Mu(k.p.NE / k.p.NA), k.p.ME / k.p.Mpl, 1e-12);
        EXPECT_DOUBLE_EQ(k.p.Mu(1.0), 0.0);
        EXPECT_DOUBLE_EQ(k.p.Mu(0.0), 1.0);
        EXPECT_NEAR(k.p.Mu(k.p.NC / k.p.NA), 1.0, 1e-12);
        EXPECT_NEAR(k.p.Mu(k.p.ND / k.p.NA), k.p.Mmax / k.p.Mpl, 1e-12);
    }
    ASSERT_EQ(r.Azioni.size(), 2u);
    // 1800 kN with 120 and 30 kNm: passes; the shear of 150 kN (over half
    // the web's 293.80 kN) lowers the resisting moment about x.
    const auto& a = r.Azioni[0];
    EXPECT_NEAR(a.MuX, 0.90906, 1e-5);
    EXPECT_NEAR(a.MuY, 0.84019, 1e-5);
    EXPECT_NEAR(a.MRdX / 1e6, 222.668, 0.001);
    EXPECT_NEAR(a.MRdY / 1e6, 172.944, 0.001);
    EXPECT_NEAR(a.VplRdX / 1e3, 293.80, 0.01);
    EXPECT_NEAR(a.VplRdY / 1e3, 908.47, 0.01);
    EXPECT_NEAR(a.FsN, 2.1926, 1e-4);
    EXPECT_NEAR(a.FsX, 1.8556, 1e-4);
    EXPECT_NEAR(a.FsY, 5.7648, 1e-4);
    EXPECT_NEAR(a.FsXY, 1.5597, 1e-4);
    EXPECT_NEAR(a.FsVX, 1.9587, 1e-4);
    EXPECT_NEAR(a.Fs, 1.5597, 1e-4);
    EXPECT_EQ(a.Codice, CC_Verificata);
    // 4200 kN: over χ NplRd (fs 0.9397), no moment capacity left.
    const auto& b = r.Azioni[1];
    EXPECT_NEAR(b.FsN, 0.9397, 1e-4);
    EXPECT_DOUBLE_EQ(b.MuX, 0.0);
    EXPECT_EQ(b.Codice, CC_Instabilita);
    EXPECT_EQ(r.Governante, 1);
    EXPECT_EQ(r.Codice, CC_Instabilita);
    EXPECT_DOUBLE_EQ(r.Fs, 0.0);
}

// The polygon of an encased I (three plates 300/300/11/19, S355, in 400 x
// 400 C25/30, 8 Ø20 of which four at ±20 mm on the side faces): about x the
// neutral axis in the web with two bars inside its band and E in the web,
// about y in the web and E in the flanges; every point against the strip
// integration of riferimenti/composte_poligono_rivestita.py. E lowers μ at
// the buckling factor above C, the share the check takes off, so that the
// factor of an action below C is less than the line A–C gave (0.9646 and
// 0.9545 at χd 0.2 and χ 0.85).
TEST(ColonneComposte, PuntoEDelPoligonoNellAnimaENelleAli)
{
    TSezioneComposta s;
    s.bc = s.hc = 400;
    const double h = 300, b = 300, tw = 11, tf = 19;
    s.h = h, s.b = b, s.tw = tw, s.tf = tf;
    s.Aa = 2 * b * tf + (h - 2 * tf) * tw;
    s.Iax = b * std::pow(h, 3) / 12 - (b - tw) * std::pow(h - 2 * tf, 3) / 12;
    s.Iay = 2 * tf * std::pow(b, 3) / 12 + (h - 2 * tf) * std::pow(tw, 3) / 12;
    s.Wpax = b * tf * (h - tf) + tw * std::pow(h - 2 * tf, 2) / 4;
    s.Wpay = tf * b * b / 2 + (h - 2 * tf) * tw * tw / 4;
    for (double y : {150.0, 20.0})
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                s.Barre.push_back({sx * 150.0, sy * y, 20});
    s.fy = 355, s.fsk = 450, s.fck = 25, s.Ecm = 22000 * std::pow(3.3, 0.3);
    s.L0 = 3000;
    const auto r = VerificaColonnaComposta(s, {});
    EXPECT_NEAR(r.NplRd, 7840865, 1);
    EXPECT_NEAR(r.Npm, 2028734, 1);
    const struct {
        const TPoligonoComposto& p;
        double hn, NE, ME, Mpl, Mmax, mu, muSenzaE;
    } casi[] = {{r.PolX, 41.04899, 3057856, 6.843754e8, 7.675149e8, 7.880810e8, 0.9605754, 0.9645527},
                {r.PolY, 4.965721, 5127231, 3.793305e8, 5.413013e8, 5.438199e8, 0.9306475, 0.9544989}};
    for (const auto& c : casi) {
        SCOPED_TRACE(&c == casi ? "x" : "y");
        EXPECT_NEAR(c.p.hn, c.hn, 1e-4);
        EXPECT_NEAR(c.p.NE, c.NE, 1);
        EXPECT_NEAR(c.p.ME, c.ME, 200);
        EXPECT_NEAR(c.p.Mpl, c.Mpl, 200);
        EXPECT_NEAR(c.p.Mmax, c.Mmax, 200);
        // A–E and E–C meet at E; the ENV factor μd − μk·χd/χ.
        EXPECT_NEAR(c.p.Mu(c.p.NE / c.p.NA), c.p.ME / c.p.Mpl, 1e-12);
        EXPECT_NEAR(c.p.Mu(0.2) - c.p.Mu(0.85) * 0.2 / 0.85, c.mu, 1e-6);
        auto senzaE = c.p;
        senzaE.NE = 0;
        EXPECT_NEAR(senzaE.Mu(0.2) - senzaE.Mu(0.85) * 0.2 / 0.85, c.muSenzaE, 1e-6);
    }
}

// αM of the moment check by the profile's steel: 0.9 up to S355, 0.8 for
// S420 and S460 (riferimenti/composte_momenti_resistenti.py); the biaxial
// check divides it out again.
TEST(ColonneComposte, AlfaMDellAcciaioDelProfilo)
{
    const struct {
        double fy, alfaM;
    } casi[] = {{275, 0.9}, {355, 0.9}, {420, 0.8}, {460, 0.8}};
    for (const auto& c : casi) {
        auto s = HEB200InCls40x40();
        s.fy = c.fy;
        const auto r = VerificaColonnaComposta(s, {{1800e3, 120e6, 30e6, 0, 0}});
        const auto& a = r.Azioni[0];
        EXPECT_NEAR(a.MRdX, c.alfaM * a.MuX * r.PolX.Mpl, 1e-6 * r.PolX.Mpl) << c.fy;
        EXPECT_NEAR(a.MRdY, c.alfaM * a.MuY * r.PolY.Mpl, 1e-6 * r.PolY.Mpl) << c.fy;
        EXPECT_NEAR(a.FsXY, 1 / (a.MEdX / (a.MuX * r.PolX.Mpl) + a.MEdY / (a.MuY * r.PolY.Mpl)), 1e-9) << c.fy;
    }
}

TEST(ColonneComposte, TaglioNegativoEFuoriCampo)
{
    auto s = HEB200InCls40x40();
    // A shear of either sign over the web's resistance fails.
    for (double v : {310e3, -310e3}) {
        const auto r = VerificaColonnaComposta(s, {{1000e3, 10e6, 0, v, 0}});
        EXPECT_EQ(r.Codice, CC_Taglio) << v;
    }
    // A slender column (λ over 2) is outside the method: never passed.
    s.L0 = 20000;
    const auto r = VerificaColonnaComposta(s, {{100e3, 1e6, 0, 0, 0}});
    EXPECT_GT(r.LambdaY, 2.0);
    EXPECT_EQ(r.Codice, CC_Snellezza);
    // Bad data: no profile, a profile wider than the concrete.
    auto t = HEB200InCls40x40();
    t.h = 0;
    EXPECT_THROW(VerificaColonnaComposta(t, {}), vantor::EMovra);
    t = HEB200InCls40x40();
    t.bc = 190;
    EXPECT_THROW(VerificaColonnaComposta(t, {}), vantor::EMovra);
}

// The column record of the run: the input prepared from the column's data,
// the checker registered for composite columns, the record's summary.
TEST(ColonneComposte, VerificaDalRecordNelCicloDelleVerifiche)
{
    checkdata::TDatiColonnaMista d;
    d.Nome = "1 - Piano terra";
    d.SezioneComposta = true;
    d.Acciaio = checkdata::Def_Steel(32, "S275", 210000, 7850, 430, 275);
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    vantor2::TMaterCls cls;
    cls.Nome = "C25/30";
    cls.fck = 250, cls.fcd = 141.7f, cls.fctm = 25.6f, cls.Ec = 314758, cls.GammaMc = 1.5f, cls.epsCu = 3.5f;
    d.Cls = checkdata::DefCls_Movra(cls);
    d.Profilo = "HE 200 B";
    d.LuceCm = 400;
    d.ValoriSezione = {40, 40, 4, 4, 16};
    auto testa = std::make_unique<checkdata::TSezVerAste>();
    auto piede = std::make_unique<checkdata::TSezVerAste>();
    testa->DiagSlu.Min.Valori[0][3] = -180000;   // daN
    testa->DiagSlu.Min.Valori[0][5] = 1200000;   // Mxz, daNcm (120 kNm)
    piede->DiagSlu.Min.Valori[0][3] = -181000;
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->Mat_CA.SezComp = true;
    c->Filo = 1;
    auto g = std::make_unique<quarnet::TGRUFO>();
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, *g);
    std::memcpy(c->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g->data(), quarnet::TGRUFO::Dimensione);

    nubrel::TInputMovra m;
    TRisorseVerifica r(m, "nessuno.calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    const auto reg = TRegistroVerificatori::Predefinito();
    const auto out = VerificaColonna(*c, r, reg);
    EXPECT_EQ(out.Esito, TEsitoElemento::Superato) << out.Messaggio << out.Motivo;
    EXPECT_EQ(c->EsitoVerifica, checkdata::EV_OK);
    const auto v = c->Mat_CA.V();
    using K = checkdata::TColonna_Mat_CA;
    EXPECT_TRUE(v.Bool(K::VerCOLEffettuate));
    EXPECT_TRUE(v.Bool(K::EsitoGenerale));
    EXPECT_EQ(v.Get<int32_t>(K::CdErr), 0);
    // The same figures as the engine on the same section and actions.
    TSezioneComposta s;
    std::vector<TAzioneComposta> az;
    SezioneCompostaDaRecord(*g, s, az);
    // The four entries, then the head box's two other corners: its moment
    // without the axial force, the axial force without the moment.
    ASSERT_EQ(az.size(), 6u);
    EXPECT_DOUBLE_EQ(az[0].N, 1800e3);
    EXPECT_DOUBLE_EQ(az[0].Mx, 120e6);
    EXPECT_DOUBLE_EQ(az[4].N, 0.0);
    EXPECT_DOUBLE_EQ(az[4].Mx, 120e6);
    EXPECT_DOUBLE_EQ(az[5].N, 1800e3);
    EXPECT_DOUBLE_EQ(az[5].Mx, 0.0);
    ASSERT_EQ(s.Barre.size(), 4u);
    EXPECT_DOUBLE_EQ(s.bc, 400);
    const auto ris = VerificaColonnaComposta(s, az);
    EXPECT_FLOAT_EQ(v.Get<float>(K::fs), static_cast<float>(ris.Fs));
    EXPECT_EQ(v.Get<int32_t>(K::IdCC), ris.Governante + 1);
    EXPECT_FLOAT_EQ(v.Get<float>(K::CAR), static_cast<float>(ris.NplRd / 10));
    EXPECT_GT(ris.Fs, 1.0);
    // Eight bars: the corners and one at the middle of each face.
    {
        auto g8 = std::make_unique<quarnet::TGRUFO>(*g);
        g8->Set<float>(checkdata::TGrufoOffset::ValoriSezione + 12, 8);
        TSezioneComposta s8;
        std::vector<TAzioneComposta> a8;
        SezioneCompostaDaRecord(*g8, s8, a8);
        ASSERT_EQ(s8.Barre.size(), 8u);
        double sx = 0, sy = 0;
        int mezzi = 0;
        for (const auto& b : s8.Barre) {
            sx += b.x, sy += b.y;
            mezzi += (b.x == 0 || b.y == 0) ? 1 : 0;
            EXPECT_DOUBLE_EQ(std::max(std::fabs(b.x), std::fabs(b.y)), 160.0);
        }
        EXPECT_DOUBLE_EQ(sx, 0.0);
        EXPECT_DOUBLE_EQ(sy, 0.0);
        EXPECT_EQ(mezzi, 4);
        g8->Set<float>(checkdata::TGrufoOffset::ValoriSezione + 12, 5);
        EXPECT_THROW(SezioneCompostaDaRecord(*g8, s8, a8), vantor::EMovra);
    }

    // More axial force than the column carries: failed, with its code.
    testa->DiagSlu.Min.Valori[0][3] = -480000;
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, *g);
    std::memcpy(c->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g->data(), quarnet::TGRUFO::Dimensione);
    const auto ko = VerificaColonna(*c, r, reg);
    EXPECT_EQ(ko.Esito, TEsitoElemento::Fallito);
    EXPECT_EQ(c->EsitoVerifica, checkdata::EV_KO);
    EXPECT_EQ(c->Mat_CA.V().Get<int32_t>(K::CdErr), CC_Compressione);
    EXPECT_FALSE(c->Mat_CA.V().Bool(K::EsitoGenerale));

    // In a seismic assessment the column is left unchecked, with the reason.
    {
        nubrel::TInputMovra pga;
        pga.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& dg) {
            dg.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
        });
        TRisorseVerifica rp(pga, "nessuno.calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
        const auto np = VerificaColonna(*c, rp, reg);
        EXPECT_EQ(np.Esito, TEsitoElemento::NonVerificato);
        EXPECT_NE(np.Motivo.find("valutazione sismica"), std::string::npos) << np.Motivo;
        EXPECT_EQ(c->Mat_CA.V().Get<int32_t>(K::CdErr), CC_Compressione);
    }

    // No profile in the check input: failed with an Italian message.
    c->Mat_CA.Dati.Azzera();
    const auto senza = VerificaColonna(*c, r, reg);
    EXPECT_EQ(senza.Esito, TEsitoElemento::Fallito);
    EXPECT_NE(senza.Messaggio.find("senza profilo in acciaio"), std::string::npos) << senza.Messaggio;
    EXPECT_EQ(c->EsitoVerifica, checkdata::EV_KO);
}

// The check of a stored input on its own (as the report runs it again): the
// result record of the engine on the same section and actions, the input's
// count of results updated; an input without actions or with a damaged
// count raises an Italian error; the concrete taken from the section type
// only where the input has none.
// The ultimate envelope at the head: its two entries pair the least values
// together and the greatest together, and the box has six other corners (a
// seismic combination's forces keep no sign). The greatest compression with
// both moments at their largest governs and fails, where the two entries
// pass (riferimenti/composte_angoli_inviluppo.py).
TEST(ColonneComposte, OgniAngoloDellInviluppoDellaTesta)
{
    checkdata::TDatiColonnaMista d;
    d.Nome = "1 - Piano terra";
    d.SezioneComposta = true;
    d.Acciaio = checkdata::Def_Steel(32, "S275", 210000, 7850, 430, 275);
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    vantor2::TMaterCls cls;
    cls.Nome = "C25/30";
    cls.fck = 250, cls.fcd = 141.7f, cls.fctm = 25.6f, cls.Ec = 314758, cls.GammaMc = 1.5f, cls.epsCu = 3.5f;
    d.Cls = checkdata::DefCls_Movra(cls);
    d.Profilo = "HE 200 B";
    d.LuceCm = 400;
    d.ValoriSezione = {40, 40, 4, 4, 16};
    // daN and daN cm, the solver's N tension positive.
    auto testa = std::make_unique<checkdata::TSezVerAste>();
    auto piede = std::make_unique<checkdata::TSezVerAste>();
    auto& mn = testa->DiagSlu.Min.Valori[0];
    auto& mx = testa->DiagSlu.Max.Valori[0];
    mn[checkdata::PosN] = -220000, mx[checkdata::PosN] = -120000;
    mn[checkdata::PosMa] = -800000, mx[checkdata::PosMa] = 1400000;
    mn[checkdata::PosMb] = -1050000, mx[checkdata::PosMb] = 550000;
    piede->DiagSlu.Min.Valori[0][checkdata::PosN] = piede->DiagSlu.Max.Valori[0][checkdata::PosN] = -170000;
    auto g = std::make_unique<quarnet::TGRUFO>();
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, *g);
    TSezioneComposta s;
    std::vector<TAzioneComposta> az;
    SezioneCompostaDaRecord(*g, s, az);
    // The four entries, then the head's six other corners (the foot's box
    // is a point).
    ASSERT_EQ(az.size(), 10u);
    EXPECT_DOUBLE_EQ(az[5].N, 2200e3);
    EXPECT_DOUBLE_EQ(az[5].Mx, 140e6);
    EXPECT_DOUBLE_EQ(az[5].My, -105e6);
    const auto ris = VerificaColonnaComposta(s, az);
    EXPECT_EQ(ris.Governante, 5);
    EXPECT_NEAR(ris.Fs, 0.80121, 5e-4);
    // The two entries of the envelope alone pass.
    const auto vecchie = VerificaColonnaComposta(s, {az[0], az[1]});
    EXPECT_NEAR(vecchie.Fs, 1.03159, 5e-4);
    EXPECT_NEAR(VerificaColonnaComposta(s, {az[1]}).Fs, 1.29308, 5e-4);
}

TEST(ColonneComposte, VerificaColonnaMistaDalDatoRegistrato)
{
    using O = checkdata::TGrufoOffset;
    auto g = std::make_unique<quarnet::TGRUFO>();
    g->Set<uint8_t>(O::FlagGeometria, 1);
    const float geo[10] = {200, 200, 9, 15, 18, 7808, 56.96e6f, 20.03e6f, 642.5e3f, 305.8e3f};
    for (std::size_t i = 0; i < 10; ++i)
        g->Set<float>(O::Sezione + 4 * i, geo[i]);
    const float acc[4] = {275, 430, 210000, 1.05f}, bar[4] = {1.15f, 450, 540, 210000};
    for (std::size_t i = 0; i < 4; ++i) {
        g->Set<float>(O::Acciaio + 4 * i, acc[i]);
        g->Set<float>(O::Barre + 4 * i, bar[i]);
    }
    g->Set<float>(O::Cls, 25);
    g->Set<float>(O::Cls + 12, static_cast<float>(22000 * std::pow(3.3, 0.3)));
    g->Set<float>(O::Cls + 16, 1.5f);
    g->Set<int32_t>(O::Luce, 4000);
    const float vs[5] = {40, 40, 4, 4, 16};
    for (std::size_t i = 0; i < 5; ++i)
        g->Set<float>(O::ValoriSezione + 4 * i, vs[i]);
    // No actions yet.
    EXPECT_THROW(VerificaColonnaMista(*g), vantor::EMovra);
    const float az[2][5] = {{-180000, 2000, 15000, 12000, 3000}, {-420000, 1000, 5000, 4000, 1000}};
    g->Set<int32_t>(O::NumSollecitazioni, 2);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t o = O::Sollecitazioni + O::DimSollecitazione * i;
        g->SetBoolean(o, true);
        for (std::size_t k = 0; k < 5; ++k)
            g->Set<float>(o + 1 + 4 * k, az[i][k]);
    }
    const auto r = VerificaColonnaMista(*g);
    EXPECT_EQ(g->NumSez(), 2);
    ASSERT_EQ(r.Sez.size(), 2u);
    EXPECT_TRUE(r.VerCOLEffettuate);
    EXPECT_FALSE(r.EsitoGenerale);
    // The hand figures (riferimenti/colonne_composte.py), daN.
    EXPECT_NEAR(r.CAR.Get<float>(0), 450432, 1);
    EXPECT_NEAR(r.CAR.Get<float>(4 * 9), 0.8762, 1e-4);
    EXPECT_EQ(r.CdErr, CC_Instabilita);
    EXPECT_EQ(r.IdCC, 2);
    EXPECT_EQ(r.Sez[0].Get<int32_t>(TOffRisComposta::Voce), 2);
    EXPECT_NEAR(r.Sez[0].Get<float>(TOffRisComposta::Valori + 4 * 13), 0.9397, 1e-4);
    EXPECT_NEAR(r.Sez[1].Get<float>(TOffRisComposta::Valori + 4 * 19), 1.5597, 1e-4);
    // The same as the engine's result stored in a column record.
    TSezioneComposta s;
    std::vector<TAzioneComposta> a;
    SezioneCompostaDaRecord(*g, s, a);
    const auto atteso = RecordRisultatiColonnaComposta(VerificaColonnaComposta(s, a));
    EXPECT_EQ(r.CAR, atteso.CAR);
    EXPECT_EQ(r.Sez, atteso.Sez);
    // A damaged count of actions.
    g->Set<int32_t>(O::NumSollecitazioni, -1);
    EXPECT_THROW(VerificaColonnaMista(*g), vantor::EMovra);
    // The concrete of the section type fills only an input without it.
    nubrel::TInputMovra m;
    CompletaCalcestruzzoColonnaMista(*g, 1, m);   // no such type: left as it is
    EXPECT_FLOAT_EQ(g->Get<float>(O::ValoriSezione), 40.0f);
    g->Set<float>(O::ValoriSezione, 0);
    CompletaCalcestruzzoColonnaMista(*g, 99, m);
    EXPECT_FLOAT_EQ(g->Get<float>(O::ValoriSezione), 0.0f);
    vantor2::TSezione t;
    t.Forma = 'R';
    t.Nome = "Pilastro 30x50";
    t.NumMateriale = t.NumMateriale2 = 1;
    t.D[1] = 30;
    t.D[2] = 50;
    const int tipo = m.AggiungiTipologia(t);
    CompletaCalcestruzzoColonnaMista(*g, tipo, m);
    EXPECT_FLOAT_EQ(g->Get<float>(O::ValoriSezione), 30.0f);
    EXPECT_FLOAT_EQ(g->Get<float>(O::ValoriSezione + 4), 50.0f);
    g->Set<float>(O::ValoriSezione, 45);
    g->Set<float>(O::ValoriSezione + 4, 45);
    CompletaCalcestruzzoColonnaMista(*g, tipo, m);
    EXPECT_FLOAT_EQ(g->Get<float>(O::ValoriSezione), 45.0f);
}

// The long-term effects on the encased column (tests/checks/riferimenti/
// composte_lungo_termine.py): φt = 2 with half of N permanent halves the
// concrete's modulus (EN 1994-1-1 (6.41)); the older codes' rule takes
// (1 − 0.5·NG/N)·Ec when e/b < 2; both reach the check from the input
// record (φt, the rule and each entry's permanent axial force), whose
// damaged coefficient is refused.
TEST(ColonneComposte, EffettiALungoTermineDallaViscositaEDaiPermanenti)
{
    auto s = HEB200InCls40x40();
    TAzioneComposta a{1800e3, 120e6, 30e6, 0, 0};
    a.NG = 900e3;
    auto breve = a;
    breve.NG = 0;
    s.FiT = 2;
    const auto r = VerificaColonnaComposta(s, {a, breve});
    ASSERT_EQ(r.Azioni.size(), 2u);
    EXPECT_NEAR(r.Azioni[0].Eceff, 15737.90, 0.01);
    EXPECT_NEAR(r.Azioni[0].Ncr / 1e3, 17451.25, 0.01);
    EXPECT_NEAR(r.Azioni[0].Chi, 0.8014, 1e-4);
    EXPECT_NEAR(r.Azioni[0].FsN, 2.0054, 1e-4);
    // The second-order growth on (EI)eff,II (6.42) with the same modulus:
    // Ncr,eff 13 877.69 kN (it took the buckling's 17 451.25 kN, k 1.2265).
    EXPECT_NEAR(r.Azioni[0].MEdX / 120e6, 1.2639, 1e-4);
    EXPECT_NEAR(r.Azioni[0].MEdY / 30e6, 1.2639, 1e-4);
    // Without a permanent share the short-term figures.
    EXPECT_NEAR(r.Azioni[1].Eceff, s.Ecm, 1e-9);
    EXPECT_NEAR(r.Azioni[1].Chi, 0.8762, 1e-4);
    EXPECT_NEAR(r.Chi, 0.8762, 1e-4);
    // The older rule: e = My/N about the weaker axis, 0.083·b.
    s.FiT = 0;
    s.FlagViscosita = true;
    const auto v = VerificaColonnaComposta(s, {a});
    EXPECT_NEAR(v.Azioni[0].Eceff, 23606.85, 0.01);
    EXPECT_NEAR(v.Azioni[0].Chi, 0.8468, 1e-4);
    // Another kind through the engine keeps the same settings.
    auto t = s;
    t.Tipo = TTipoSezComp::TuboCircolare;
    t.Altra.D = 219.1, t.Altra.t = 8;
    t.fy = 355, t.fck = 30, t.Ecm = 22000.0 * std::pow(3.8, 0.3), t.L0 = 3500;
    t.Barre.clear();
    TAzioneComposta c{1000e3, 0, 0, 0, 0};
    c.NG = 500e3;
    const auto u = VerificaColonnaComposta(t, {c});
    EXPECT_NEAR(u.Azioni[0].Eceff, 24627.42, 0.01);
    EXPECT_NEAR(u.Azioni[0].Chi, 0.8525, 1e-4);

    // From the input record.
    checkdata::TDatiColonnaMista d;
    d.Nome = "1 - Piano terra";
    d.SezioneComposta = true;
    d.Acciaio = checkdata::Def_Steel(32, "S275", 210000, 7850, 430, 275);
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    vantor2::TMaterCls cls;
    cls.Nome = "C25/30";
    cls.fck = 250, cls.fcd = 141.7f, cls.fctm = 25.6f, cls.Ec = 314758, cls.GammaMc = 1.5f, cls.epsCu = 3.5f;
    d.Cls = checkdata::DefCls_Movra(cls);
    d.Profilo = "HE 200 B";
    d.LuceCm = 400;
    d.ValoriSezione = {40, 40, 4, 4, 16};
    d.FiT = 2;
    auto testa = std::make_unique<checkdata::TSezVerAste>();
    auto piede = std::make_unique<checkdata::TSezVerAste>();
    testa->DiagSlu.Min.Valori[0][3] = -180000;
    testa->AzioniCarPerm[0][3] = -90000;   // the permanent loads' N at the station, daN
    piede->DiagSlu.Min.Valori[0][3] = -181000;
    auto g = std::make_unique<quarnet::TGRUFO>();
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, *g);
    TSezioneComposta sr;
    std::vector<TAzioneComposta> ar;
    SezioneCompostaDaRecord(*g, sr, ar);
    EXPECT_DOUBLE_EQ(sr.FiT, 2.0);
    EXPECT_FALSE(sr.FlagViscosita);
    ASSERT_EQ(ar.size(), 4u);
    EXPECT_DOUBLE_EQ(ar[0].NG, 900e3);
    EXPECT_DOUBLE_EQ(ar[1].NG, 900e3);   // the maximum diagram of the same station
    EXPECT_DOUBLE_EQ(ar[2].NG, 0.0);
    d.FlagViscosita = checkdata::FlagViscositaColonnaMista(vantor::TNormativa::Norm4);
    EXPECT_TRUE(d.FlagViscosita);
    EXPECT_FALSE(checkdata::FlagViscositaColonnaMista(vantor::TNormativa::DM2018));
    EXPECT_FALSE(checkdata::FlagViscositaColonnaMista(vantor::TNormativa::Eurocodici));
    EXPECT_FALSE(checkdata::FlagViscositaColonnaMista(vantor::TNormativa::DM2008));
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, *g);
    SezioneCompostaDaRecord(*g, sr, ar);
    EXPECT_TRUE(sr.FlagViscosita);
    // A record written before these fields (zeros) has none of them.
    g->Set<float>(checkdata::TGrufoOffset::FiT, 0);
    g->Set<uint8_t>(checkdata::TGrufoOffset::FlagViscosita, 0);
    SezioneCompostaDaRecord(*g, sr, ar);
    EXPECT_DOUBLE_EQ(sr.FiT, 0.0);
    EXPECT_FALSE(sr.FlagViscosita);
    // A damaged coefficient.
    for (float x : {-1.0f, 50.0f, std::numeric_limits<float>::quiet_NaN()}) {
        g->Set<float>(checkdata::TGrufoOffset::FiT, x);
        EXPECT_THROW(SezioneCompostaDaRecord(*g, sr, ar), vantor::EFileDanneggiato) << x;
    }
}

// The simplified method holds for a section whose depth over width lies
// from 0.2 to 5.0 (riferimenti/composte_proporzioni.py): an HEB 200 in
// concrete 40 x 40, 28 x 140 (5.0, the limit, passes), 22 x 120 (5.4545)
// and 120 x 22 (0.1833) checked through the run's entry: outside the
// limits the column fails with its reason, never passed, and its window
// shows the ratio failed. Bars 4 Ø20 (0.33 % of the 28 x 140 concrete,
// over the least 0.3 %: riferimenti/composte_armatura_minima.py); 28 cm
// leaves the 40 mm of concrete beyond the flanges' tips that a passing
// section needs (24 cm would leave 20 mm).
TEST(ColonneComposte, ProporzioniDellaSezioneNelMetodoSemplificato)
{
    struct Caso {
        float bc, hc;
        double rapporto;
        bool passa;
    };
    for (const Caso k : {Caso{40, 40, 1.0, true}, Caso{28, 140, 5.0, true}, Caso{22, 120, 5.454545, false},
                         Caso{120, 22, 0.183333, false}}) {
        SCOPED_TRACE(std::to_string(k.bc) + " x " + std::to_string(k.hc));
        checkdata::TDatiColonnaMista d;
        d.Nome = "1 - Piano terra";
        d.SezioneComposta = true;
        d.Acciaio = checkdata::Def_Steel(32, "S275", 210000, 7850, 430, 275);
        d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
        vantor2::TMaterCls cls;
        cls.Nome = "C25/30";
        cls.fck = 250, cls.fcd = 141.7f, cls.fctm = 25.6f, cls.Ec = 314758, cls.GammaMc = 1.5f, cls.epsCu = 3.5f;
        d.Cls = checkdata::DefCls_Movra(cls);
        d.Profilo = "HE 200 B";
        d.LuceCm = 400;
        d.ValoriSezione = {k.bc, k.hc, 4, 4, 20};
        auto testa = std::make_unique<checkdata::TSezVerAste>();
        auto piede = std::make_unique<checkdata::TSezVerAste>();
        testa->DiagSlu.Min.Valori[0][3] = -50000; // daN
        testa->DiagSlu.Min.Valori[0][5] = 100000; // Mxz, daNcm
        piede->DiagSlu.Min.Valori[0][3] = -51000;
        auto c = std::make_unique<checkdata::TColonna>();
        c->Mater = checkdata::MatCA;
        c->Mat_CA.SezComp = true;
        c->Filo = 1;
        auto g = std::make_unique<quarnet::TGRUFO>();
        checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, *g);
        std::memcpy(c->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g->data(), quarnet::TGRUFO::Dimensione);
        nubrel::TInputMovra m;
        TRisorseVerifica r(m, "nessuno.calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
        const auto out = VerificaColonna(*c, r, TRegistroVerificatori::Predefinito());
        EXPECT_EQ(out.Esito == TEsitoElemento::Superato, k.passa) << out.Messaggio << out.Motivo;
        EXPECT_EQ(c->EsitoVerifica, k.passa ? checkdata::EV_OK : checkdata::EV_KO);
        EXPECT_EQ(c->Mat_CA.V().Get<int32_t>(checkdata::TColonna_Mat_CA::CdErr), k.passa ? 0 : CC_Proporzioni);
        const auto righe = RisultatiColonnaComposta(*c, TNormaRisultati{});
        const int i = righe.Cerca(righe.Percorso("Sezione"), "Rapporto sez. H/B");
        ASSERT_GE(i, 0);
        const auto& riga = righe.Righe[static_cast<std::size_t>(i)];
        EXPECT_NEAR(std::stod(riga.Valore), k.rapporto, 5e-5);
        EXPECT_EQ(riga.Esito, k.passa ? 0 : 1);
        if (!k.passa)
            EXPECT_EQ(riga.Messaggio, TestoEsitoColonnaComposta(CC_Proporzioni));
    }
}
