// Composite columns cast round a profile: the bars' cover held to the
// building's exposure class and to the bars' bond, the concrete over the
// flanges of an encased profile, bars laid but left out of the resistance
// (held to their detailing only), every bar near one the hoop's corners
// hold (or, between a profile's flanges, an end bar of its chamber's row);
// the window's rows and the log's line.
// Hand figures: tests/checks/riferimenti/composte_esposizione_trattenute.py,
// composte_trattenute_parz_rivestita.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/composite/USezioneComposta.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/results/URisultatiElementi.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "colonna_rivestita.h"

using namespace checks;
using test_composte::IngressoRivestito;

namespace {

using O = checkdata::TGrufoOffset;

// The I of three plates b/h/tw/tf (mm), S275, C25/30, B450C, 3 m, encased
// in bc x hc (kind 3) or in a circle of bc (kind 5), with the bars given.
TSezioneComposta SezioneET(TTipoSezComp tipo, double b, double h, double tw, double tf, double bc, double hc,
                           std::vector<TBarraComposta> barre)
{
    TSezioneComposta s;
    s.Tipo = tipo;
    s.h = h, s.b = b, s.tw = tw, s.tf = tf;
    s.Aa = 2 * b * tf + (h - 2 * tf) * tw;
    s.Iax = b * std::pow(h, 3) / 12 - (b - tw) * std::pow(h - 2 * tf, 3) / 12;
    s.Iay = 2 * tf * std::pow(b, 3) / 12 + (h - 2 * tf) * std::pow(tw, 3) / 12;
    s.Wpax = b * tf * (h - tf) + tw * std::pow(h - 2 * tf, 2) / 4;
    s.Wpay = tf * b * b / 2 + (h - 2 * tf) * tw * tw / 4;
    s.fy = 275, s.fsk = 450, s.fck = 25, s.Ecm = 22000 * std::pow(3.3, 0.3);
    s.L0 = 3000;
    auto& a = s.Altra;
    a.Tipo = tipo;
    a.h = h, a.b = b, a.tw = tw, a.tf = tf, a.r = 0;
    if (tipo == TTipoSezComp::ProfiloRivestito)
        s.bc = bc, s.hc = hc;
    else
        a.Dc = bc;
    s.Barre = std::move(barre);
    return s;
}

// Bars round a rectangle as the record lays them: the four corners at
// (±x, ±y), then `suX` more on each face along x, `suY` on each along y,
// evenly between the corners.
std::vector<TBarraComposta> PerimetroET(double x, double y, double fi, int suX, int suY)
{
    std::vector<TBarraComposta> v;
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0})
            v.push_back({sx * x, sy * y, fi});
    for (int k = 1; k <= suX; ++k) {
        const double xi = -x + 2 * x * k / (suX + 1);
        v.push_back({xi, y, fi});
        v.push_back({xi, -y, fi});
    }
    for (int k = 1; k <= suY; ++k) {
        const double yi = -y + 2 * y * k / (suY + 1);
        v.push_back({x, yi, fi});
        v.push_back({-x, yi, fi});
    }
    return v;
}

const std::vector<TAzioneComposta> AzioneET = {{300e3, 0, 0, 0, 0, 0}};

} // namespace

// The hoop round the bars keeps the column's cover, the exposure class's
// least (max(cmin,dur, φst, 10 mm)) and the bars their bond (1.5 φ to
// centres): the largest governs, the text names it, and bars short of it
// fail (CC_Copriferro) after passing every resistance. No class given: the
// column's cover and the bond only.
TEST(CopriferriComposte, ClasseDiEsposizioneDelleBarre)
{
    const struct {
        const char* nome;
        float cop;        // the column's cover, cm
        int staffa;       // mm
        int classe;       // -1 none
        int durabilita;   // cmin,dur, mm
        float fi, barre;  // bars' diameter (mm) and cover to centres (cm)
        double minimo;    // cm
        bool rispettato;
        const char* testo;
    } casi[] = {
        {"nessuna classe", 3, 8, -1, 0, 16, 4.6f, 4.6, true, "copriferro della colonna 3 cm + staffa Ø8"},
        {"XC1 15 mm", 3, 8, 1, 15, 16, 4.6f, 4.6, true, "copriferro della colonna 3 cm"},
        {"XD2 40 mm, barre a 4.6", 3, 8, 6, 40, 16, 4.6f, 5.6, false,
         "copriferro minimo 4 cm della classe di esposizione XD2"},
        {"XD2 40 mm, barre a 5.6", 3, 8, 6, 40, 16, 5.6f, 5.6, true, "classe di esposizione XD2"},
        {"XS3 45 mm", 3, 8, 10, 45, 16, 6.0f, 6.1, false, "classe di esposizione XS3"},
        {"X0, staffa Ø12 oltre cmin,dur", 1, 12, 0, 10, 16, 3.1f, 3.2, false, "max(cmin,dur 1 cm, staffa Ø12, 1 cm)"},
        {"Ø32 con copriferro 2 cm: aderenza", 2, 8, -1, 0, 32, 4.6f, 4.8, false, "1.5 Ø = 4.8 cm"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto g = IngressoRivestito(4, c.fi);
        g.Set<float>(O::ValoriSezione + 8, c.barre);
        g.Set<float>(O::CopriferroColonna, c.cop);
        g.Set<uint8_t>(O::StaffaCopriferro, static_cast<uint8_t>(c.staffa));
        if (c.classe >= 0) {
            g.Set<uint8_t>(O::ClasseEsposizione, static_cast<uint8_t>(c.classe + 1));
            g.Set<uint8_t>(O::CopriferroDurabilita, static_cast<uint8_t>(c.durabilita));
        }
        const auto k = CopriferroBarreColonnaMista(g);
        ASSERT_TRUE(k.Controllato);
        EXPECT_EQ(k.Classe, c.classe);
        EXPECT_NEAR(k.Minimo, c.minimo, 1e-9);
        EXPECT_EQ(k.Rispettato, c.rispettato);
        EXPECT_NE(TestoMinimoCopriferroBarreComposta(k).find(c.testo), std::string::npos)
            << TestoMinimoCopriferroBarreComposta(k);
        const std::string perche = TestoCopriferroBarreComposta(k);
        EXPECT_EQ(perche.empty(), c.rispettato) << perche;
        auto v = std::make_unique<quarnet::TGRUFO>(g);
        const auto o = VerificaColonnaMista(*v);
        ASSERT_TRUE(o.VerCOLEffettuate);
        EXPECT_EQ(o.CdErr, c.rispettato ? int32_t{CC_Verificata} : int32_t{CC_Copriferro});
        EXPECT_EQ(o.EsitoGenerale, c.rispettato);
    }
    // An older input keeps no class: the bars are held to the column's
    // cover and their bond alone.
    auto g = IngressoRivestito(4, 16);
    g.Set<float>(O::ValoriSezione + 8, 4.6f);
    g.Set<float>(O::CopriferroColonna, 3);
    g.Set<uint8_t>(O::StaffaCopriferro, 8);
    g.Set<uint8_t>(O::CopriferroDurabilita, 40);
    EXPECT_EQ(CopriferroBarreColonnaMista(g).Classe, -1);
    EXPECT_NEAR(CopriferroBarreColonnaMista(g).Minimo, 4.6, 1e-9);
}

// The concrete over the flanges of an encased profile: not under 40 mm nor
// b/6 (beyond the flanges' tips and over their faces; in a circle from the
// flanges' corners). Short of it the column fails (CC_CopriferroProfilo)
// after passing its resistances and its bars' detailing.
TEST(CopriferriComposte, CalcestruzzoSulleAliDelProfilo)
{
    using T = TTipoSezComp;
    const struct {
        const char* nome;
        TSezioneComposta s;
        double copriferro, minimo;
        bool rispettato;
    } casi[] = {
        {"200 in 400 x 400", SezioneET(T::ProfiloRivestito, 200, 200, 9, 15, 400, 400, PerimetroET(154, 154, 16, 0, 0)),
         100, 40, true},
        {"200 in 280 x 400", SezioneET(T::ProfiloRivestito, 200, 200, 9, 15, 280, 400, PerimetroET(94, 154, 16, 0, 0)),
         40, 40, true},
        {"200 in 270 x 400", SezioneET(T::ProfiloRivestito, 200, 200, 9, 15, 270, 400, PerimetroET(89, 154, 16, 0, 0)),
         35, 40, false},
        {"300 in 400 x 400 (b/6)",
         SezioneET(T::ProfiloRivestito, 300, 300, 11, 19, 400, 400, PerimetroET(175, 175, 20, 0, 0)), 50, 50, true},
        {"300 in 390 x 400 (b/6)",
         SezioneET(T::ProfiloRivestito, 300, 300, 11, 19, 390, 400, PerimetroET(170, 175, 20, 0, 0)), 45, 50, false},
        {"200 in un cerchio di 400", SezioneET(T::ProfiloInCerchio, 200, 200, 9, 15, 400, 0, [] {
             std::vector<TBarraComposta> v;
             for (const auto& b : BarreInCerchio(6, 154, 16))
                 v.push_back({b.x, b.y, b.d});
             return v;
         }()),
         58.578643763, 40, true},
        {"200 in un cerchio di 360", SezioneET(T::ProfiloInCerchio, 200, 200, 9, 15, 360, 0, [] {
             std::vector<TBarraComposta> v;
             for (const auto& b : BarreInCerchio(6, 134, 16))
                 v.push_back({b.x, b.y, b.d});
             return v;
         }()),
         38.578643763, 40, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto k = CopriferroProfiloComposta(c.s);
        ASSERT_TRUE(k.Controllato);
        EXPECT_NEAR(k.Copriferro, c.copriferro, 1e-6);
        EXPECT_NEAR(k.Minimo, c.minimo, 1e-9);
        EXPECT_EQ(k.Rispettato, c.rispettato);
        EXPECT_EQ(TestoCopriferroProfiloComposta(k).empty(), c.rispettato);
        ASSERT_TRUE(ArmaturaMinimaComposta(c.s).Rispettata);
        ASSERT_TRUE(DettagliArmaturaComposta(c.s).Rispettati);
        const auto r = VerificaColonnaComposta(c.s, AzioneET);
        ASSERT_EQ(r.Azioni.size(), 1u);
        EXPECT_EQ(r.Azioni[0].Codice, int32_t{CC_Verificata});
        EXPECT_EQ(r.Codice, c.rispettato ? int32_t{CC_Verificata} : int32_t{CC_CopriferroProfilo});
    }
    // A partly encased profile is not held.
    EXPECT_FALSE(CopriferroProfiloComposta(SezioneET(T::ProfiloParzRivestito, 200, 200, 9, 15, 0, 0,
                                                     PerimetroET(60, 60, 8, 0, 0)))
                     .Controllato);
}

// Bars laid but left out of the resistance: the 0.3 % is not asked, the
// section resists as if they were concrete, and they keep Ø8, 250 mm
// between neighbours, the links Ø6 at 200 mm at most. The same bars
// counted fail their least share.
TEST(DettagliArmaturaComposte, BarreNonConsiderateNelCalcolo)
{
    using T = TTipoSezComp;
    const struct {
        const char* nome;
        std::vector<TBarraComposta> barre;
        double interasse, passoStaffe;
        int32_t considerate, nonConsiderate;   // the outcome with the bars counted, left out
        const char* testo;
    } casi[] = {
        {"4Ø8 agli angoli", PerimetroET(154, 154, 8, 0, 0), 308, 160, CC_ArmaturaMinima, CC_DettagliArmatura,
         "Barre non considerate nel calcolo a interasse 308.0 mm, maggiore di 250 mm"},
        {"8Ø8", PerimetroET(154, 154, 8, 1, 1), 154, 160, CC_ArmaturaMinima, CC_Verificata, ""},
        {"12Ø12", PerimetroET(154, 154, 12, 2, 2), 102.6666667, 200, CC_Verificata, CC_Verificata, ""},
        {"8Ø6", PerimetroET(154, 154, 6, 1, 1), 154, 120, CC_ArmaturaMinima, CC_DettagliArmatura,
         "Barre longitudinali Ø6, di diametro minore di 8 mm"},
    };
    const auto senza = VerificaColonnaComposta(SezioneET(T::ProfiloRivestito, 200, 200, 9, 15, 400, 400, {}), AzioneET);
    // Aa fyd + (bc hc − Aa) 0.85 fck/γc.
    EXPECT_NEAR(senza.NplRd / 1e3, 4132.135, 0.001);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = SezioneET(T::ProfiloRivestito, 200, 200, 9, 15, 400, 400, c.barre);
        const auto contate = VerificaColonnaComposta(s, AzioneET);
        EXPECT_EQ(contate.Codice, c.considerate);
        EXPECT_GT(contate.NplRd, senza.NplRd);
        s.BarreNonConsiderate = true;
        EXPECT_FALSE(ArmaturaMinimaComposta(s).Controllata);
        const auto p = ProgettoColonnaComposta(s);
        EXPECT_TRUE(p.NonConsiderate);
        EXPECT_DOUBLE_EQ(p.AsCalcolo, 0.0);
        // The concrete of the calculation takes the bars' room: bc hc − Aa.
        EXPECT_DOUBLE_EQ(p.Ac, 152470.0);
        const auto k = DettagliArmaturaComposta(s);
        ASSERT_TRUE(k.Controllata);
        EXPECT_TRUE(k.NonConsiderate);
        EXPECT_NEAR(k.Interasse, c.interasse, 1e-6);
        EXPECT_DOUBLE_EQ(k.PassoStaffe, c.passoStaffe);
        const std::string t = TestoDettagliArmaturaComposta(k);
        EXPECT_NE(t.find(c.testo), std::string::npos) << t;
        const auto r = VerificaColonnaComposta(s, AzioneET);
        EXPECT_EQ(r.Codice, c.nonConsiderate);
        EXPECT_DOUBLE_EQ(r.NplRd, senza.NplRd);
        EXPECT_DOUBLE_EQ(r.PolX.Mpl, senza.PolX.Mpl);
        EXPECT_DOUBLE_EQ(r.EIx, senza.EIx);
    }
}

// Every bar of an encased rectangle within 150 mm clear of a bar the
// hoop's corners hold: the farthest bar named with its distance; a
// circle's hoop holds every bar.
TEST(DettagliArmaturaComposte, BarreTrattenuteDagliAngoliDellaStaffa)
{
    using T = TTipoSezComp;
    const struct {
        const char* nome;
        double lato;
        std::vector<TBarraComposta> barre;
        double distanza;
        int barra;
        bool rispettate;
        const char* testo;
    } casi[] = {
        {"400, 8Ø16", 400, PerimetroET(154, 154, 16, 1, 1), 138, 5, true, ""},
        {"400, 4Ø16", 400, PerimetroET(154, 154, 16, 0, 0), 0, 0, true, ""},
        {"500, 8Ø16", 500, PerimetroET(204, 204, 16, 1, 1), 188, 5, false,
         "Barra 5 (x = 0.0, y = 204.0 mm) a 188.0 mm netti dalla barra più vicina trattenuta"},
        {"500, 12Ø16", 500, PerimetroET(204, 204, 16, 2, 2), 120, 5, true, ""},
        {"600, 12Ø20", 600, PerimetroET(254, 254, 20, 2, 2), 149.3333333, 5, true, ""},
        {"600, 12Ø16", 600, PerimetroET(254, 254, 16, 2, 2), 153.3333333, 5, false,
         "a 153.3 mm netti dalla barra più vicina trattenuta da un angolo della staffa, oltre 150 mm"},
        {"600, 10Ø16 (tre per faccia lungo x)", 600, PerimetroET(254, 254, 16, 3, 0), 238, 7, false,
         "Barra 7 (x = 0.0, y = 254.0 mm) a 238.0 mm netti"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto s = SezioneET(T::ProfiloRivestito, 200, 200, 9, 15, c.lato, c.lato, c.barre);
        const auto k = DettagliArmaturaComposta(s);
        ASSERT_TRUE(k.TrattenuteControllate);
        EXPECT_NEAR(k.DistanzaTrattenuta, c.distanza, 1e-6);
        EXPECT_EQ(k.BarraLontana, c.barra);
        EXPECT_EQ(k.TrattenuteRispettate, c.rispettate);
        EXPECT_EQ(k.Rispettati, c.rispettate);
        const std::string t = TestoDettagliArmaturaComposta(k);
        EXPECT_NE(t.find(c.testo), std::string::npos) << t;
        EXPECT_EQ(t.empty(), c.rispettate) << t;
        EXPECT_EQ(VerificaColonnaComposta(s, AzioneET).Codice,
                  c.rispettate ? int32_t{CC_Verificata} : int32_t{CC_DettagliArmatura});
    }
    std::vector<TBarraComposta> cerchio;
    for (const auto& b : BarreInCerchio(8, 300, 16))
        cerchio.push_back({b.x, b.y, b.d});
    const auto k = DettagliArmaturaComposta(SezioneET(T::ProfiloInCerchio, 200, 200, 9, 15, 700, 0, cerchio));
    ASSERT_TRUE(k.Controllata);
    EXPECT_FALSE(k.TrattenuteControllate);
    EXPECT_TRUE(k.Rispettati);
}

// Between the flanges of a partly encased profile, whose links the model
// does not hold, every bar within 150 mm clear of an end bar of its
// chamber's row (riferimenti/composte_trattenute_parz_rivestita.py): a
// 600 deep profile with three bars a row leaves the middle one 210 mm off.
TEST(DettagliArmaturaComposte, BarreTrattenuteNelleCamereDelProfilo)
{
    using T = TTipoSezComp;
    // Two rows at x = ±(b/2 − c), n/2 bars each from −(h/2 − tf − c) to
    // +(h/2 − tf − c), as the run lays them.
    const auto camere = [](double h, double tf, int n) {
        std::vector<TBarraComposta> v;
        const double x = 300.0 / 2 - 40, y = h / 2 - tf - 40;
        const int m = n / 2;
        for (int sx : {-1, 1})
            for (int k = 0; k < m; ++k)
                v.push_back({sx * x, -y + 2 * y * k / (m - 1), 20});
        return v;
    };
    const struct {
        const char* nome;
        double h, tw, tf;
        int n;
        double distanza;
        bool rispettate;
    } casi[] = {
        {"300/300/11/19, 6 Ø20", 300, 11, 19, 6, 71, true},
        {"600/300/15.5/30, 6 Ø20", 600, 15.5, 30, 6, 210, false},
        {"600/300/15.5/30, 8 Ø20", 600, 15.5, 30, 8, 133.3333333, true},
        {"600/300/15.5/30, 4 Ø20", 600, 15.5, 30, 4, 0, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = SezioneET(T::ProfiloParzRivestito, 300, c.h, c.tw, c.tf, 0, 0, camere(c.h, c.tf, c.n));
        s.fy = 355;
        const auto k = DettagliArmaturaComposta(s);
        ASSERT_TRUE(k.TrattenuteControllate);
        EXPECT_NEAR(k.DistanzaTrattenuta, c.distanza, 1e-6);
        EXPECT_EQ(k.TrattenuteRispettate, c.rispettate);
        EXPECT_EQ(k.Rispettati, c.rispettate);
        EXPECT_EQ(VerificaColonnaComposta(s, AzioneET).Codice,
                  c.rispettate ? int32_t{CC_Verificata} : int32_t{CC_DettagliArmatura});
        if (!c.rispettate) {
            EXPECT_EQ(k.BarraLontana, 2);
            EXPECT_NEAR(k.BarraX, -110, 1e-9);
            EXPECT_NEAR(k.BarraY, 0.0, 1e-9);
            const std::string t = TestoDettagliArmaturaComposta(k);
            EXPECT_NE(t.find("Barra 2 (x = -110.0, y = 0.0 mm) a 210.0 mm netti"), std::string::npos) << t;
        }
    }
}

// The run's input of an HE 200 B in 50 x 50 with 8 Ø16 at 4.6 cm, the bars
// counted and then left out: the window's rows give the bar too far from a
// held one, the least factor keeps the resistances' pass, the log names the
// bar; left out of the resistance the window says so and the Npl,Rd is the
// section's without them.
TEST(DettagliArmaturaComposte, TrattenuteNellaFinestraENelGiornale)
{
    TNormaRisultati n;
    double npl[2] = {0, 0};
    for (const bool nonConsiderate : {false, true}) {
        SCOPED_TRACE(nonConsiderate);
        auto g = IngressoRivestito(8, 16);
        g.Set<float>(O::ValoriSezione, 50);
        g.Set<float>(O::ValoriSezione + 4, 50);
        g.Set<float>(O::ValoriSezione + 8, 4.6f);
        g.Set<uint8_t>(O::BarreNonConsiderate, nonConsiderate ? 1 : 0);
        auto c = std::make_unique<checkdata::TColonna>();
        c->Mater = checkdata::MatCA;
        c->Mat_CA.SezComp = true;
        c->Filo = 5;
        c->Piano = 1;
        c->Luce = 350;
        std::memcpy(c->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g.data(), quarnet::TGRUFO::Dimensione);
        EXPECT_EQ(FerriColonnaComposta(*c).NonConsiderate, nonConsiderate);
        const auto o = VerificaColonnaMista(g);
        ASSERT_TRUE(o.VerCOLEffettuate);
        EXPECT_EQ(o.CdErr, int32_t{CC_DettagliArmatura});
        EXPECT_FALSE(o.EsitoGenerale);
        EXPECT_GT(o.fs, 1.0f);
        npl[nonConsiderate] = o.CAR.Get<float>(0);
        SalvaRisultatiColonnaComposta(o, *c);
        const auto r = RisultatiColonnaComposta(*c, n);
        const int i = r.Percorso("Sezione/Distanza netta da una barra trattenuta [mm]");
        ASSERT_GE(i, 0);
        const auto& riga = r.Righe[static_cast<std::size_t>(i)];
        EXPECT_NEAR(std::stod(riga.Valore), 188.0, 0.05);
        EXPECT_EQ(riga.Esito, EsitoRigaFallita);
        EXPECT_NE(riga.Messaggio.find("Barra 5 (x = 0.0, y = 204.0 mm) a 188.0 mm netti"), std::string::npos)
            << riga.Messaggio;
        const int s = r.Percorso(DidascaliaStatoLimite(n) + "/S minimo");
        ASSERT_GE(s, 0);
        EXPECT_NE(r.Righe[static_cast<std::size_t>(s)].Esito, EsitoRigaFallita);
        const int b = r.Percorso("Sezione/Barre longitudinali");
        EXPECT_EQ(b >= 0, nonConsiderate);
        if (nonConsiderate) {
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(b)].Valore, "non considerate nel calcolo");
            // 8 Ø16 at 204: 204 mm to the nearest neighbour.
            const int p = r.Percorso("Sezione/Interasse massimo delle barre [mm]");
            ASSERT_GE(p, 0);
            EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(p)].Valore), 204.0, 0.05);
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(p)].Esito, EsitoRigaSuperata);
            EXPECT_LT(r.Percorso("Sezione/Percentuale di armatura [%]"), 0);
        }
        TGiornaleVerifiche giornale;
        VisualizzaErroriColonna(*c, giornale);
        ASSERT_EQ(giornale.Righe().size(), 1u) << giornale.Testo();
        EXPECT_NE(giornale.Righe()[0].Testo.find("Barra 5 (x = 0.0, y = 204.0 mm)"), std::string::npos)
            << giornale.Testo();
    }
    // Aa fyd + Ac fcd + As fsd counted; without the bars, their room as concrete (daN).
    EXPECT_GT(npl[0], npl[1]);
}
