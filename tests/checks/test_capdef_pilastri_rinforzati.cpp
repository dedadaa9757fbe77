// Deformation capacity of existing columns as strengthened (FRP wrap, steel
// jacket, reinforced-concrete jacket) or circular, its records, and the soil
// under a foundation beam by limit state.
// References: tests/checks/riferimenti/capdef_pilastri_rinforzati.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/strengthening/UCapacitaDeformativaPilastro.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/sections/UVerificheSLU2.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;

namespace {

quarnet::TSezioneNew QuadratoCapDef30()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -15}, {15, -15}, {15, 15}, {-15, 15}};
    s.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f})
        for (float y : {-11.f, 11.f})
            s.Ferri.push_back({x, y, 16, 16.f});
    return s;
}

quarnet::TSezioneNew CerchioCapDef40()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    for (int i = 0; i < 36; ++i) {
        const double a = 2 * std::numbers::pi * i / 36;
        p.Vertici.push_back({static_cast<float>(20 * std::cos(a)), static_cast<float>(20 * std::sin(a))});
    }
    s.Poligoni.push_back(p);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * i / 8;
        s.Ferri.push_back({static_cast<float>(15 * std::cos(a)), static_cast<float>(15 * std::sin(a)), 16, 16.f});
    }
    return s;
}

// A ductile column, both ends with one demand (entry 0 of the ductile data
// unused): N 30000 daN, M 1e6 daN·cm, Lv 150 cm, θ = 0.6/150 in both planes;
// fc 200, fy = fyw 4400 daN/cm², φ8/15 two legs, cover 3 cm.
TDatiCapDefPilastro ColonnaCapDef(const quarnet::TSezioneNew& s, double b, double h, bool circolare, double N = 30000)
{
    TDatiCapDefPilastro d;
    d.TipoElementoPGA = checkdata::TEPGA_Duttile;
    d.b = b;
    d.h = h;
    d.Circolare = circolare;
    d.Sezioni = {s, s};
    const TDatoDuttilePilastro e{N, 0.6 / 150, 150, 1.0e6, 0.6 / 150, 150, 1.0e6};
    d.Duttili = {std::vector<TDatoDuttilePilastro>{{}, e}, std::vector<TDatoDuttilePilastro>{{}, e}};
    d.fc = 200;
    d.fy = 4400;
    d.fyw = 4400;
    d.DiamStaffe = 8;
    d.PassoStaffe = 15;
    d.Copriferro = 3;
    return d;
}

TFasciaturaEstremoCA FasciaFrpCapDef(double raggio)
{
    TFasciaturaEstremoCA f;
    f.Presente = true;
    f.Fascia.tf = 2 * 0.0165; // two plies of 0.165 mm
    f.Fascia.RaggioSpigolo = raggio;
    f.Fascia.Ef = 230000;
    f.Fascia.EpsFk = 15;
    f.Fascia.EtaA = 0.85;
    return f;
}

} // namespace

TEST(CapDefPilastriRinforzati, ModuloElasticoSecante)
{
    for (auto [fcm, Ec] : {std::pair{250.0, 289604.0850}, {330.0, 314758.0621}, {160.0, 253313.6984}})
        EXPECT_NEAR(ModuloElasticoCalcestruzzo(fcm), Ec, 1e-3) << fcm;
    for (double cattivo : {0.0, -200.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(ModuloElasticoCalcestruzzo(cattivo), vantor::EMovra);
}

// The collapse rotation of wrapped and jacketed ends by the empirical
// formula with the strengthening's confining term, and a circle on its own
// area and hoops.
TEST(CapDefPilastriRinforzati, RotazioneUltimaComeAMano)
{
    struct Caso {
        const char* Nome;
        TDatiCapDefPilastro d;
        double thetaU, rapporto;
    };
    auto frp = [](uint8_t stato) {
        auto d = ColonnaCapDef(QuadratoCapDef30(), 30, 30, false);
        d.StatoLimite = stato;
        d.Rinforzo = TRinforzoCapDefPilastro::Frp;
        d.Fasce = {FasciaFrpCapDef(2), FasciaFrpCapDef(2)};
        return d;
    };
    auto acciaio = [] {
        auto d = ColonnaCapDef(QuadratoCapDef30(), 30, 30, false);
        d.Rinforzo = TRinforzoCapDefPilastro::Acciaio;
        for (auto& f : d.Fasce) {
            f.Presente = f.Acciaio = true;
            f.Camicia.t = 0.5;
            f.Camicia.RaggioSpigolo = 3;
            f.Camicia.fy = 2750 / 1.05;
        }
        return d;
    };
    auto cerchio = [] {
        auto d = ColonnaCapDef(CerchioCapDef40(), 40, 40, true);
        d.Rinforzo = TRinforzoCapDefPilastro::Frp;
        // The corner radius of a rectangle means nothing on a circle.
        d.Fasce = {FasciaFrpCapDef(0), FasciaFrpCapDef(0)};
        return d;
    };
    const Caso casi[] = {
        {"FRP SLV", frp(0), 2.33156481e-02, 5.828912},
        {"FRP SLC", frp(8), 3.10875308e-02, 7.771883},
        {"camicia in acciaio", acciaio(), 4.43477253e-02, 11.086931},
        {"cerchio D 40 FRP", cerchio(), 2.51851626e-02, 6.296291},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        const auto r = VerificaCapacitaDeformativaPilastro(c.d);
        ASSERT_TRUE(r.Eseguita);
        EXPECT_TRUE(r.Capacita.Verificata);
        EXPECT_DOUBLE_EQ(r.DiamMinLongitudinale, 16);
        for (const auto& estremo : r.Capacita.Voci)
            for (const auto& v : estremo) {
                EXPECT_EQ(v.Combinazione, 1);
                EXPECT_NEAR(v.Capacita, c.thetaU, 1e-9);
                EXPECT_NEAR(v.Rapporto, c.rapporto, 1e-5);
                EXPECT_NEAR(v.Domanda, 0.6 / 150, 1e-12);
            }
    }
    // A steel strengthening takes the secant modulus of its concrete.
    EXPECT_NEAR(VerificaCapacitaDeformativaPilastro(acciaio()).Ec, 10 * 22000 * std::pow(2.0, 0.3), 1e-6);
}

// The RC jacket: one 45 x 45 section with the jacket's bars, θu of the
// monolithic member kept, θy cut by 0.9 (Circolare 2019 C8.7.4.2.1).
TEST(CapDefPilastriRinforzati, CamiciaInCementoArmato)
{
    auto d = ColonnaCapDef(QuadratoCapDef30(), 30, 30, false, 40000);
    d.StatoLimite = 8;
    d.Rinforzo = TRinforzoCapDefPilastro::CamiciaCA;
    d.CamiciaAb = d.CamiciaAa = 7.5;
    const float a20 = static_cast<float>(std::numbers::pi);
    for (float x : {-18.5f, 0.f, 18.5f})
        for (float y : {-18.5f, 0.f, 18.5f})
            if (x != 0 || y != 0)
                d.BarreCamicia.push_back({x, y, a20});
    const auto r = VerificaCapacitaDeformativaPilastro(d);
    ASSERT_TRUE(r.Eseguita);
    EXPECT_DOUBLE_EQ(r.b, 45);
    EXPECT_DOUBLE_EQ(r.h, 45);
    for (const auto& estremo : r.Capacita.Voci)
        for (const auto& v : estremo) {
            // The program integrates 50 layers, the script 20000 strips.
            EXPECT_NEAR(v.Capacita, 1.09480594e-02, 1.09480594e-02 * 0.005);
            EXPECT_NEAR(v.ThetaY, 7.31475442e-03, 7.31475442e-03 * 0.005);
        }
    // A jacket without thickness cannot be worked out: refused.
    d.CamiciaAb = -1;
    EXPECT_THROW(VerificaCapacitaDeformativaPilastro(d), vantor::EMovra);
}

// The empirical formula on a circle takes its own area and hoops.
TEST(CapDefPilastriRinforzati, EmpiricaSezioneCircolare)
{
    const double D = 40, A8 = std::numbers::pi * 0.16, As = 2 * std::numbers::pi * 0.64;
    struct Caso {
        const char* Nome;
        double Ac, sommaBi2, thetaU;
    };
    const Caso casi[] = {
        {"cerchio", std::numbers::pi * D * D / 4, 0, 2.20430228e-02},
        {"quadrato", D * D, 4 * D * D, 2.28412683e-02},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        const double t = RotazioneUltimaEmpirica(true, false, false, false, false, false, 60000, 200, 4400, 4400, c.Ac,
                                                 As, As, c.sommaBi2, 150, D, D, D, D, A8, 15, D, 0);
        EXPECT_NEAR(t, c.thetaU, 1e-9);
    }
}

// Which elements are checked, and bad input.
TEST(CapDefPilastriRinforzati, ElementiControllatiEDatiErrati)
{
    struct Caso {
        uint8_t tipo;
        bool primoPasso, eseguita;
    };
    for (const Caso& c : {Caso{checkdata::TEPGA_Duttile, false, true}, Caso{checkdata::TEPGA_Fragile, true, false},
                          Caso{checkdata::TEPGA_Non_Elaborato, true, true},
                          Caso{checkdata::TEPGA_Non_Elaborato, false, false}}) {
        auto d = ColonnaCapDef(QuadratoCapDef30(), 30, 30, false);
        d.TipoElementoPGA = c.tipo;
        d.PrimoPassoPGA = c.primoPasso;
        EXPECT_EQ(VerificaCapacitaDeformativaPilastro(d).Eseguita, c.eseguita) << int(c.tipo) << c.primoPasso;
    }
    auto senzaFerri = ColonnaCapDef(QuadratoCapDef30(), 30, 30, false);
    senzaFerri.Sezioni[1].Ferri.clear();
    auto senzaCls = ColonnaCapDef(QuadratoCapDef30(), 30, 30, false);
    senzaCls.fc = std::numeric_limits<double>::quiet_NaN();
    auto senzaLato = ColonnaCapDef(QuadratoCapDef30(), 0, 30, false);
    for (const auto* d : {&senzaFerri, &senzaCls, &senzaLato})
        EXPECT_THROW(VerificaCapacitaDeformativaPilastro(*d), vantor::EMovra);
}

// The records: VerCapDefDs after the first step when asked for, the foot's
// own data with its flag and code, and the column record's file round trip
// (a record without the foot's data reads as zeros).
TEST(CapDefPilastriRinforzati, RecordDellaColonna)
{
    using P = checkdata::TColonnaPreFleSLU;
    auto d = ColonnaCapDef(QuadratoCapDef30(), 30, 30, false);
    // The foot's demand beyond its capacity: θ = 0.05.
    d.Duttili[1][1].ThetaX = 0.05;
    const auto e = VerificaCapacitaDeformativaPilastro(d);
    ASSERT_TRUE(e.Eseguita);
    EXPECT_FALSE(e.Capacita.Verificata);

    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    // Not written at the first step, nor when not asked for.
    ScriviCapacitaDeformativaPilastro(*c, 0, e, false, true);
    ScriviCapacitaDeformativaPilastro(*c, 0, e, true, false);
    EXPECT_FALSE(c->Mat_CA.PreFle(0).Bool(P::VerCapDefDs));
    EXPECT_FALSE(c->Mat_CA.PreFle(0).Bool(P::EsitoVerificaSlu + 68));
    ScriviCapacitaDeformativaPilastro(*c, 1, e, true, true);
    const auto pf = c->Mat_CA.PreFle(1);
    EXPECT_TRUE(pf.Bool(P::VerCapDefDs));
    EXPECT_FALSE(pf.Bool(P::VerCapDefDs + 1));
    EXPECT_TRUE(pf.Bool(P::EsitoVerificaSlu + 68));
    EXPECT_EQ(pf.B(P::EsitoVerificaSlu + 67), CodiceSluNonVerificata);
    pf.SetBool(P::Eseguita, true);
    EXPECT_FALSE(pf.EsitoVerifiche());
    // Foot X, foot Y, head X, head Y (as the viewer and the report read
    // them); the foot's X fails.
    EXPECT_NEAR(pf.Get<float>(P::VerCapDefDs + 2 + 20), e.Capacita.Voci[1][0].Capacita, 1e-6);
    EXPECT_NEAR(pf.Get<float>(P::VerCapDefDs + 2 + 16), 0.05, 1e-7);
    EXPECT_NEAR(pf.Get<float>(P::VerCapDefDs + 2 + 2 * 52 + 16), 0.6 / 150, 1e-7);
    EXPECT_NEAR(pf.Get<float>(P::VerCapDefDs + 2 + 2 * 52 + 24), e.Capacita.Voci[0][0].Rapporto, 1e-5);
    const auto piede = c->Mat_CA.CapDefPiede(1);
    EXPECT_NEAR(piede.Get<float>(16), 0.05, 1e-7);
    EXPECT_NEAR(piede.Get<float>(24), e.Capacita.Voci[1][0].Rapporto, 1e-6);
    EXPECT_LT(piede.Get<float>(24), 1);
    EXPECT_NEAR(piede.Get<float>(52 + 16), 0.6 / 150, 1e-7);
    EXPECT_EQ(piede.Get<int32_t>(4), 1);

    // Through the record's stream and back.
    checkdata::TScrittoreRecord w;
    c->ScriviCorpo(w);
    auto letto = std::make_unique<checkdata::TColonna>();
    w.Corpo.Posiziona(0);
    letto->LeggiCorpo(w.Corpo);
    EXPECT_EQ(letto->Mat_CA.CapDefPiedeDati, c->Mat_CA.CapDefPiedeDati);
    EXPECT_EQ(std::memcmp(letto->Mat_CA.Dati.data(), c->Mat_CA.Dati.data(), checkdata::TColonna_Mat_CA::DimNorm), 0);
    // Without the foot's data the record is as long as before.
    checkdata::TScrittoreRecord conPiede, senzaPiede;
    c->ScriviCorpo(conPiede);
    for (int ls = 0; ls < 3; ++ls)
        c->Mat_CA.CapDefPiede(ls).Azzera();
    c->ScriviCorpo(senzaPiede);
    EXPECT_EQ(conPiede.Corpo.Dimensione() - senzaPiede.Corpo.Dimensione(), 3 * 104);

    // A record written before the foot's data: marker 0 and nothing after
    // the block; it reads whole, the foot's data zero.
    vantor::TFlussoMemoria vecchio;
    vecchio.ScriviByte(0);
    vecchio.ScriviBytes(c->Mat_CA.Dati.data(), checkdata::TColonna_Mat_CA::DimNorm);
    vecchio.ScriviByte(0x5A); // whatever follows is not the column's
    vecchio.Posiziona(0);
    checkdata::TColonna_Mat_CA m;
    m.CapDefPiedeDati[1].fill(7);
    m.LeggeDati(vecchio);
    EXPECT_FALSE(m.SezComp);
    EXPECT_EQ(vecchio.Posizione(), static_cast<int64_t>(1 + checkdata::TColonna_Mat_CA::DimNorm));
    for (const auto& p : m.CapDefPiedeDati)
        for (uint8_t b : p)
            ASSERT_EQ(b, 0);
    // An unknown marker is a damaged record.
    vantor::TFlussoMemoria danneggiato;
    danneggiato.ScriviByte(9);
    danneggiato.Posiziona(0);
    EXPECT_THROW(m.LeggeDati(danneggiato), vantor::EMovra);
}

// The soil under a foundation beam by limit state: the pressures of the
// ultimate and the damage-limit combinations (own weight and a load on a
// Winkler beam), the capacity of the footing, the governing section; the
// ultimate state fails while the damage-limit one passes, and the span's
// soil outcome fails with it.
TEST(CapDefPilastriRinforzati, PortanzaTraveWinklerPerStatoLimite)
{
    TDatiPortanzaCampata d;
    vantor2::TSezione s;
    s.Forma = 'F';
    s.Fondazione = true;
    s.NumMateriale = 1;
    s.D[1] = 40;
    s.D[2] = s.D[3] = 30;
    s.H[1] = 30;
    s.H[2] = 50;
    d.Geo = GeometriaTraveFondazione(s);
    d.Lunghezze = {0, 600};
    TarrayColStra col;
    col.Strati.resize(2);
    col.Strati[1] = {1, 3000, 1800, 800, 30, 0, 0, 300, 0.3f, 0, 0, 0, 0, 0, false, 2};
    col.PesoAcqua = 1000;
    col.ProfPFond = 80;
    d.Colonne = {{}, col, col};
    d.ConColonna = {false, true, true};
    d.Metodo = 4;
    d.CodiceNorma = vantor::TNormativa::DM2018;
    d.SoloApproccio2 = true;
    d.VerificaBreveTermine = false;
    d.Dan = vantor::DatiDANPredefiniti();
    d.Dan.Gruppi[2][0] = 1.0f;
    const std::vector<double> xs = {300, 375, 450, 600};
    auto sezioni = [&](std::initializer_list<double> p) {
        std::vector<TPressioneSezioneTrave> v;
        std::size_t i = 0;
        for (double q : p)
            v.push_back({xs[i++], q});
        return v;
    };
    TPressioniTerrenoStatoLimite slu{sezioni({2.333714, 2.269048, 2.110389, 1.674417}), {}};
    TPressioniTerrenoStatoLimite sld{sezioni({1.622476, 1.579366, 1.473593, 1.182945}), {}};
    const double qd = 2.086683;

    auto c = std::make_unique<checkdata::TCampata>();
    c->Mater = checkdata::MatCA;
    c->Forma = u'F';
    struct Caso {
        uint8_t stato;
        int blocco;
        const TPressioniTerrenoStatoLimite* p;
        double sigma;
        uint8_t codice;
        bool esito;
    };
    for (const Caso& k : {Caso{0, 0, &slu, 2.333714, 2, false}, Caso{1, 2, &sld, 1.622476, 0, true}}) {
        SCOPED_TRACE(int(k.stato));
        EXPECT_EQ(VerificaPortanzaCampataStatoLimite(*c, k.stato, true, true, d, *k.p, 0), k.esito);
        const auto b = c->Mat_CA.PortFond(k.blocco);
        const std::size_t o = checkdata::TCampataPortFondAx::Off(0);
        ASSERT_TRUE(b.EseguitoEntry(0));
        EXPECT_FLOAT_EQ(b.Get<float>(o + 1), 300.0f);
        EXPECT_FLOAT_EQ(b.Get<float>(o + 5), 100.0f);
        EXPECT_NEAR(b.Get<float>(o + 13), k.sigma, 1e-6);
        EXPECT_NEAR(b.Get<float>(o + 21), qd, 0.006);
        EXPECT_NEAR(b.Get<float>(o + checkdata::TCampataPortFondAx::OffCoeffSic), qd / k.sigma, 0.011);
        EXPECT_EQ(b.CodeEntry(0), k.codice);
        // Approach 2 alone, drained: the other three cases do not run.
        for (int i = 1; i < 4; ++i)
            EXPECT_FALSE(b.EseguitoEntry(i));
    }
    // Not enabled, or not on soil: the block cleared, nothing failed.
    EXPECT_TRUE(VerificaPortanzaCampataStatoLimite(*c, 0, false, true, d, slu, 0));
    EXPECT_FALSE(c->Mat_CA.PortFond(0).EseguitoEntry(0));
    EXPECT_TRUE(VerificaPortanzaCampataStatoLimite(*c, 8, true, false, d, slu, 0));
    EXPECT_FALSE(c->Mat_CA.PortFond(1).EseguitoEntry(0));
    EXPECT_THROW(VerificaPortanzaCampataStatoLimite(*c, 3, true, true, d, slu, 0), vantor::ERangeError);

    // The crushing of the concrete keeps the worst state: the ultimate one,
    // whichever runs last.
    c->Mat_CA.RisSchiaccB().Azzera();
    const double Rcd = 0.85 * 250 / 1.5;
    VerificaPortanzaCampataStatoLimite(*c, 0, true, true, d, slu, Rcd);
    VerificaPortanzaCampataStatoLimite(*c, 1, true, true, d, sld, Rcd);
    const auto sc = c->Mat_CA.RisSchiaccB();
    ASSERT_TRUE(sc.Bool(0));
    EXPECT_NEAR(sc.Get<float>(9), 2.333714, 1e-6);
    EXPECT_NEAR(sc.Get<float>(13), Rcd / 2.333714, 1e-3 * Rcd / 2.333714);
}
