// Design of the piers of a reinforced-concrete wall with openings against
// riferimenti/pareti_aperture.py: the capacity-design factor of the shear
// (NTC 2018 §7.4.4.5.1, EN 1998-1 5.5.2.4.1), the horizontal and inclined
// shear bars (NTC 2018 §7.4.4.5.2), the least vertical bars and the ties and
// edge bars of the confined zones (NTC 2018 §7.4.6.2.4), bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"

#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "prefs/UCampiPiano.h"

using namespace checks;

namespace {

// An 80 × 20 pier beside a door 210 cm high, C25/30 and B450C, class B,
// critical zone.
TDatiTaglioMaschioAperture MaschioProgApT()
{
    TDatiTaglioMaschioAperture d;
    auto& p = d.Parete;
    p.L = 80;
    p.t = 20;
    p.Copriferro = 3;
    p.fck = 250;
    p.fcd = 0.85 * 250 / 1.5;
    p.fyd = 4500 / 1.15;
    p.Es = 2.1e6;
    p.Classe = 'B';
    p.Normativa = vantor::TNormativa::DM2018;
    p.q = 3;
    p.Altezza_Critica = 300;
    p.FiVerticali = 12;
    p.FiOrizzontali = 8;
    p.PassoOrizzontali = 25;
    p.CotMin = 1;
    p.CotMax = 2.5;
    d.Da = 0;
    d.A = 80;
    d.ZBase = 0;
    d.ZTesta = 210;
    d.Eps = 1.5;
    return d;
}

std::array<TSezioneTaglioAperture, 2> SezioniProgApT(double AsV, double x, double N, double M, double V)
{
    std::array<TSezioneTaglioAperture, 2> s;
    for (auto& q : s) {
        q.Soll.N1 = q.Soll.N2 = N;
        q.Soll.M = M;
        q.Soll.V = V;
        q.AreaVerticali = AsV;
        q.AsseNeutro = x;
    }
    s[1].Soll.z = 210;
    return s;
}

// Forces of a wall handed over as fixed values (no solver).
class TSollFisseProgApT : public ISollecitazioniMaschi {
public:
    double Valore = 0;
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio&) override {}
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniPezzi(int, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica, bool,
                             TMatriceSollMaschio& m) override
    {
        m.assign(2 * pezzi.size(), std::vector<std::vector<double>>(3, std::vector<double>(7, Valore)));
    }
};

float SingleProgApT(const uint8_t* b, std::size_t off)
{
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}

// The confined end of an 80 × 20 pier for the detailing rule (script
// values): lc 30, Ø12 rows every 10.4, N 20 000, MEd/MRd 0.6, q0 3, TC
// 0.5, T1 0.4.
TDatiDuttilitaAperture DuttilitaProgApT()
{
    TDatiDuttilitaAperture d;
    d.L = 80;
    d.t = 20;
    d.Copriferro = 3;
    d.LunghezzaConfinata = 30;
    d.FiVerticali = 12;
    d.PassoVerticali = 10.4;
    d.AreaVerticali = 18.0955737;
    d.NEd = 20000;
    d.MRd = 2.5e6;
    d.MEd = 1.5e6;
    d.q0 = 3;
    d.TC = 0.5;
    d.T1 = 0.4;
    d.fcd = 0.85 * 250 / 1.5;
    d.fydV = d.fydW = 4500 / 1.15;
    d.Es = 2e6;
    d.FiStaffeIniziale = 6;
    d.PassoIniziale = 9.6;
    return d;
}

} // namespace

// The factor ε over the rules' cases: slender and squat walls, the cap q,
// a weak pier never below 1, class N, no design moment, the 2008 class B,
// Eurocode 8 classes M and H.
TEST(PareteApertureProgetto, FattoreAmplificazione)
{
    struct Caso {
        uint8_t norma;
        char classe;
        bool snella;
        double MRd, MEd, se, atteso;
    };
    const Caso casi[] = {
        {6, 'B', true, 2.0e6, 1.0e6, 2.0, 3},        {6, 'B', false, 2.0e6, 1.0e6, 2.0, 2.4},
        {6, 'B', false, 4.0e6, 1.0e6, 2.0, 3},       {6, 'B', false, 0.5e6, 1.0e6, 2.0, 1},
        {6, 'N', true, 2.0e6, 1.0e6, 2.0, 1},        {6, 'A', true, 2.0e6, 0.0, 2.0, 3},
        {5, 'B', true, 2.0e6, 1.0e6, 2.0, 2},        {3, 'M', true, 2.0e6, 1.0e6, 2.0, 2},
        {3, 'H', true, 0.8e6, 1.0e6, 0.5, 1.5},
    };
    for (const auto& c : casi) {
        TDatiAmplificazioneAperture d;
        d.Normativa = static_cast<vantor::TNormativa>(c.norma);
        d.Classe = c.classe;
        d.Snella = c.snella;
        d.q = 3;
        d.MRd = c.MRd;
        d.MEd = c.MEd;
        d.RapportoSe = c.se;
        EXPECT_NEAR(FattoreAmplificazioneTaglio(d), c.atteso, 1e-9) << int(c.norma) << c.classe;
    }
    TDatiAmplificazioneAperture d;
    d.q = 3;
    d.MRd = std::numeric_limits<double>::quiet_NaN();
    d.MEd = 1e6;
    EXPECT_DOUBLE_EQ(FattoreAmplificazioneTaglio(d), 3.0);
    d.ZonaSismica = false;
    EXPECT_DOUBLE_EQ(FattoreAmplificazioneTaglio(d), 1.0);
    EXPECT_FALSE(PareteSnella(500, 250));
    EXPECT_TRUE(PareteSnella(500.01, 250));
}

// The pier's shear design: sliding short (the inclined bars grow to 12 mm
// at 72.66°), horizontal bars short (their spacing falls to 23 cm), the web
// crushing (fails with its code; the horizontal bars grow to 12 mm at
// 10 cm, where they stop falling short).
// A pier takes its wall's ductility: a ductile wall's piers get ε = 1.5
// under the 2008 rules in class B and Eurocode 8 class M, below q = 2 as
// above it; (q + 1)/2 only for a wall not ductile; the current rules do not
// look at it (maschi_aperture_duttili.py).
TEST(PareteApertureProgetto, AmplificazioneMaschioDallaParete)
{
    struct Caso {
        uint8_t norma;
        char classe;
        double q;
        bool duttile;
        double atteso;
    };
    const Caso casi[] = {
        {5, 'B', 1.5, true, 1.5}, {5, 'B', 1.5, false, 1.25}, {5, 'B', 3.0, true, 1.5}, {5, 'B', 3.0, false, 2.0},
        {3, 'M', 1.8, true, 1.5}, {3, 'M', 1.8, false, 1.4},  {3, 'M', 3.6, true, 1.5}, {3, 'M', 3.6, false, 2.3},
        {6, 'B', 3.0, true, 1.8}, {6, 'B', 3.0, false, 1.8},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.norma) + c.classe + " q " + std::to_string(c.q) + (c.duttile ? " duttile" : ""));
        TDatiPareteCA d;
        ASSERT_TRUE(d.Duttile); // the model's walls are ductile walls
        d.Normativa = static_cast<vantor::TNormativa>(c.norma);
        d.Classe = c.classe;
        d.q = c.q;
        d.RapportoSe = 2;
        d.Duttile = c.duttile;
        const auto da = DatiAmplificazioneMaschioAperture(d, true, false, 1.5e6, 1.0e6);
        EXPECT_EQ(da.Duttile, c.duttile);
        EXPECT_NEAR(FattoreAmplificazioneTaglio(da), c.atteso, 1e-9);
    }
    // Outside a seismic zone no amplification, ductile or not.
    TDatiPareteCA d;
    d.Normativa = vantor::TNormativa::DM2008;
    d.q = 1.5;
    EXPECT_DOUBLE_EQ(FattoreAmplificazioneTaglio(DatiAmplificazioneMaschioAperture(d, false, false, 1.5e6, 1.0e6)),
                     1.0);
}

TEST(PareteApertureProgetto, TaglioMaschio)
{
    EXPECT_NEAR(PosizioneBarraInclinata(20 - 6 - 1.6 - 2.4 - 1.2, 210 - 6 - 1.6, 80 - 6 - 1.6), 9.2187884, 1e-6);
    EXPECT_NEAR(InclinazioneBarra(9.2187884, 202.4, 72.4), 72.6637174, 1e-6);
    {
        const auto r = ProgettaTaglioMaschioAperture(MaschioProgApT(), SezioniProgApT(8.0, 20.0, 3000, 4e5, 12000));
        EXPECT_TRUE(r.Verificata());
        EXPECT_EQ(r.Passi, 2);
        EXPECT_EQ(r.FiOrizzontali, 8);
        EXPECT_DOUBLE_EQ(r.PassoOrizzontali, 25);
        EXPECT_EQ(r.Inclinate.NumBarreFascio, 2);
        EXPECT_EQ(r.Inclinate.FiBarreFascio, 12);
        EXPECT_NEAR(r.Inclinate.Angolo, 72.6637174, 1e-6);
        const auto& s = r.Sezioni[0];
        EXPECT_NEAR(s.VEd, 18000, 1e-6);
        EXPECT_NEAR(s.VRdMax, 33410.5603, 0.01);
        // The bars on 0.9 d now govern (on 0.9 lw they gave 28323.51 and
        // sliding governed at 27438.70).
        EXPECT_NEAR(s.VRds, 26553.2875, 0.01);
        EXPECT_NEAR(s.Vdd, 7743.27197, 0.01);
        EXPECT_NEAR(s.Vid, 10549.7775, 0.01);
        EXPECT_NEAR(s.Vfd, 8701.20773, 0.01);
        EXPECT_NEAR(s.VRd, 26553.2875, 0.01);
    }
    {
        auto d = MaschioProgApT();
        d.Parete.PassoOrizzontali = 30;
        const auto r = ProgettaTaglioMaschioAperture(d, SezioniProgApT(40.0, 30.0, 20000, 2e6, 20000));
        EXPECT_TRUE(r.Verificata());
        EXPECT_EQ(r.Passi, 8);
        EXPECT_EQ(r.FiOrizzontali, 8);
        EXPECT_DOUBLE_EQ(r.PassoOrizzontali, 22);
        EXPECT_EQ(r.Inclinate.NumBarreFascio, 0);
        EXPECT_NEAR(r.Sezioni[0].VRds, 30174.1903, 0.01);
        EXPECT_NEAR(r.Sezioni[0].VRdMax, 35883.6207, 0.01);
        EXPECT_NEAR(r.Sezioni[0].Vfd, 22950, 0.01);
    }
    {
        const auto r = ProgettaTaglioMaschioAperture(MaschioProgApT(), SezioniProgApT(40.0, 30.0, 20000, 2e6, 40000));
        EXPECT_FALSE(r.Verificata());
        EXPECT_EQ(r.Codici[0], CodTaglioAnimaSchiacciata);
        EXPECT_EQ(r.FiOrizzontali, 14);
        EXPECT_DOUBLE_EQ(r.PassoOrizzontali, 13);
        EXPECT_EQ(r.Inclinate.NumBarreFascio, 0);
        EXPECT_NEAR(r.Sezioni[0].VRdMax, 51615.0, 0.01);
        EXPECT_NEAR(r.Sezioni[0].VRd, 51615.0, 0.01);
        EXPECT_LT(r.Sezioni[0].CoeffSic, 1.0);
    }
}

// A pier's shear passes when its design shear equals its resistance (a
// factor of exactly 1: VEd ≤ VRd) and asks for more bars just above it.
// Class A: struts at 45°, no resistance term depends on VEd; V = 1 daN, so
// that ε V is ε exactly.
TEST(PareteApertureProgetto, TaglioAlFattoreUno)
{
    auto d = MaschioProgApT();
    d.Parete.Classe = 'A';
    d.Eps = 1;
    const auto sez = SezioniProgApT(8.0, 20.0, 3000, 4e5, 1);
    const auto r0 = ProgettaTaglioMaschioAperture(d, sez);
    ASSERT_TRUE(r0.Verificata());
    ASSERT_EQ(r0.Passi, 0);
    const double VRd = std::min(r0.Sezioni[0].VRd, r0.Sezioni[1].VRd);
    ASSERT_GT(VRd, 1.0);
    d.Eps = VRd;
    const auto r1 = ProgettaTaglioMaschioAperture(d, sez);
    EXPECT_TRUE(r1.Verificata());
    EXPECT_EQ(r1.Passi, 0);
    EXPECT_DOUBLE_EQ(std::min(r1.Sezioni[0].CoeffSic, r1.Sezioni[1].CoeffSic), 1.0);
    d.Eps = std::nextafter(VRd, 2 * VRd);
    EXPECT_GT(ProgettaTaglioMaschioAperture(d, sez).Passi, 0);
}

// The storey's user limits set the horizontal bars' range of the shear
// design (10..16 mm at 10..20 cm: from 10 mm at 20 cm the spacing falls to
// 15 cm), and the bars laid are compared with them: warnings 123..130 that
// do not fail the pier; a block wall's spacings are not compared.
TEST(PareteApertureProgetto, LimitiUtenteArmature)
{
    TLimitiUtenteAperture lim;
    lim.Presenti = true;
    lim.FiVertMin = 10;
    lim.FiVertMax = 20;
    lim.PassoVertMin = 10;
    lim.PassoVertMax = 25;
    lim.FiOrizzMin = 10;
    lim.FiOrizzMax = 16;
    lim.PassoOrizzMin = 10;
    lim.PassoOrizzMax = 20;
    auto d = MaschioProgApT();
    d.Parete.PassoOrizzontali = 30;
    LimitiOrizzontaliTaglioAperture(lim, d);
    EXPECT_EQ(d.FiOrizzMin, 10);
    EXPECT_EQ(d.FiOrizzMax, 16);
    EXPECT_DOUBLE_EQ(d.PassoOrizzMin, 10);
    EXPECT_DOUBLE_EQ(d.PassoOrizzMax, 20);
    const auto r = ProgettaTaglioMaschioAperture(d, SezioniProgApT(40.0, 30.0, 20000, 2e6, 30000));
    EXPECT_TRUE(r.Verificata());
    EXPECT_EQ(r.FiOrizzontali, 10);
    EXPECT_DOUBLE_EQ(r.PassoOrizzontali, 15);
    EXPECT_EQ(r.Passi, 5);
    EXPECT_NEAR(r.Sezioni[0].VRds, 47628.8069, 0.01);
    EXPECT_NEAR(r.Sezioni[0].VRd, 45011.4232, 0.01);
    // Limits that make no range leave the fixed one.
    auto f = MaschioProgApT();
    TLimitiUtenteAperture rotti = lim;
    rotti.FiOrizzMin = 20;
    LimitiOrizzontaliTaglioAperture(rotti, f);
    EXPECT_EQ(f.FiOrizzMin, 8);
    EXPECT_EQ(f.FiOrizzMax, 16);
    EXPECT_DOUBLE_EQ(f.PassoOrizzMax, 30);

    struct Caso {
        bool blocchi;
        uint8_t fiV;
        double sV;
        uint8_t fiO;
        double sO;
        std::array<uint8_t, 4> attesi;
    };
    const Caso casi[] = {
        {false, 12, 20, 10, 16, {0, 0, 0, 0}},
        {false, 10, 10, 10, 10, {0, 0, 0, 0}},  // at the limits
        {false, 20, 25, 16, 20, {0, 0, 0, 0}},
        {false, 8, 9.5, 8, 9, {123, 127, 125, 129}},
        {false, 22, 26, 18, 21, {124, 128, 126, 130}},
        {true, 22, 26, 18, 21, {124, 0, 126, 0}}, // the blocks' spacings are their own
        {false, 0, 0, 0, 0, {0, 0, 0, 0}},        // nothing laid
    };
    for (const auto& c : casi)
        EXPECT_EQ(ConfrontaLimitiArmatureElemento(c.blocchi, lim, c.fiV, c.sV, c.fiO, c.sO), c.attesi)
            << int(c.fiV) << " " << c.sV << " " << int(c.fiO) << " " << c.sO;
    EXPECT_EQ(ConfrontaLimitiArmatureElemento(false, TLimitiUtenteAperture{}, 8, 9, 8, 9),
              (std::array<uint8_t, 4>{0, 0, 0, 0}));
    for (uint8_t cod = 123; cod <= 130; ++cod)
        EXPECT_NE(TestoCodicePareteAperture(cod).find("definito dall'utente"), std::string::npos) << int(cod);
}

// A pier with no length, no strength or forces that are not numbers: a
// code on both sections and no NaN anywhere.
TEST(PareteApertureProgetto, TaglioDatiErrati)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double L, fcd, V;
        uint8_t codice;
    };
    for (const Caso& c : {Caso{0, 141.67, 1000, CodPareteCAGeometriaNulla}, Caso{80, 0, 1000, CodPareteCAMaterialeNullo},
                          Caso{80, 141.67, nan, CodMaschioApSollecitazioni}}) {
        auto d = MaschioProgApT();
        d.Parete.L = c.L;
        d.A = c.L;
        d.Parete.fcd = c.fcd;
        const auto r = ProgettaTaglioMaschioAperture(d, SezioniProgApT(8, 20, 3000, 4e5, c.V));
        EXPECT_FALSE(r.Verificata());
        EXPECT_EQ(r.Codici[0], c.codice);
        EXPECT_EQ(r.Codici[1], c.codice);
        EXPECT_FALSE(std::isnan(r.Sezioni[0].VRd));
        EXPECT_FALSE(TestoCodicePareteAperture(c.codice).empty());
    }
    EXPECT_DOUBLE_EQ(PosizioneBarraInclinata(100, 100, 50), 0.0); // rise equal to the bar: no answer
    EXPECT_DOUBLE_EQ(InclinazioneBarra(60, 100, 50), 90.0);
}

// The least vertical bars (1 % in the critical zone, 0.2 % in the web, NTC
// 2018 §7.4.6.2.4, the same for walls with and without openings) and the
// ties and edge bars of a confined zone.
TEST(PareteApertureProgetto, VerticaliELegature)
{
    const auto r6 = RapportiVerticaliAperture(vantor::TNormativa::DM2018, 'B', true);
    EXPECT_DOUBLE_EQ(r6.MinConfinato, 0.01);
    EXPECT_DOUBLE_EQ(r6.MinEsterno, 0.002);
    for (uint8_t norma : {3, 5, 6}) {
        const auto piena = PercentualiArmaturaVerticaleParete(false, static_cast<vantor::TNormativa>(norma), true, false, 'B');
        EXPECT_DOUBLE_EQ(RapportiVerticaliAperture(static_cast<vantor::TNormativa>(norma), 'B', true).MinEsterno, piena.MinNonConf) << int(norma);
    }
    EXPECT_DOUBLE_EQ(r6.MaxConfinato, 0.04);
    EXPECT_DOUBLE_EQ(RapportiVerticaliAperture(vantor::TNormativa::DM2018, 'N', true).MinEsterno, 0.002);
    EXPECT_DOUBLE_EQ(RapportiVerticaliAperture(vantor::TNormativa::DM2008, 'B', true).MinEsterno, 0.002);
    // Eurocode 8: the boundary elements of a DCM or DCH wall at least 0.5 %
    // (before: 0.2 %, the web's), none in DCL or out of the seismic design.
    struct TEc8 {
        char classe;
        bool sismica;
        double conf;
    };
    for (const auto& k : std::vector<TEc8>{{'M', true, 0.005}, {'H', true, 0.005}, {'L', true, 0.002}, {'M', false, 0.002}}) {
        const auto r3 = RapportiVerticaliAperture(vantor::TNormativa::Eurocodici, k.classe, k.sismica);
        EXPECT_DOUBLE_EQ(r3.MinConfinato, k.conf) << k.classe << k.sismica;
        EXPECT_DOUBLE_EQ(r3.MinEsterno, 0.002) << k.classe;
    }
    EXPECT_EQ(DiametroMassimoVerticaliAperture(true, 25), 24);
    EXPECT_EQ(DiametroMassimoVerticaliAperture(false, 25), 30);
    {
        uint8_t fi = 10;
        double passo = 0;
        // Inside the provisional Ø8 horizontal bars (pareti_aperture.py).
        ASSERT_TRUE(ScegliVerticaliAperture(0.01, 80, 20, 3, 8, 20, fi, passo));
        EXPECT_EQ(fi, 12);
        EXPECT_NEAR(passo, 10.171429, 1e-6);
    }
    {
        uint8_t fi = 10;
        double passo = 0;
        ASSERT_TRUE(ScegliVerticaliAperture(0.005, 250, 20, 3, 8, 20, fi, passo));
        EXPECT_EQ(fi, 10);
        EXPECT_NEAR(passo, 16.093333, 1e-6);
    }
    {
        // 4 % cannot be laid at 10 cm with bars up to 12 mm.
        uint8_t fi = 10;
        double passo = 0;
        EXPECT_FALSE(ScegliVerticaliAperture(0.04, 80, 20, 3, 8, 12, fi, passo));
        EXPECT_TRUE(std::isfinite(passo));
    }
    const double fyd = 4500 / 1.15;
    const auto b = LegatureMaschioAperture(vantor::TNormativa::DM2018, 'B', true, true, 80, 20, 3, 12, 10.4, 8, 25, fyd, fyd);
    EXPECT_EQ(b.NumeroAlMq, 9);
    EXPECT_EQ(b.Diametro, 6);
    EXPECT_NEAR(b.PassoZonaConfinata, 9.6, 1e-9);
    EXPECT_EQ(b.BarreNonLegate, 3);
    EXPECT_NEAR(b.LunghezzaConfinata, 30, 1e-9);
    EXPECT_EQ(b.CodNumero, 0);
    const auto a = LegatureMaschioAperture(vantor::TNormativa::DM2018, 'A', true, true, 80, 20, 3, 20, 10.4, 8, 25, fyd, fyd);
    EXPECT_EQ(a.Diametro, 8);
    EXPECT_NEAR(a.PassoZonaConfinata, 20.0 / 3, 1e-9);
    // Eurocode 8: the boundary elements' hoops as a column's, b0 = 20 - 2 x 3
    // - φw; DCM Ø6 every min(13.4/2, 17.5, 8 x 1.2) = 6.7 cm, DCH Ø8 (0.4 x
    // 20) every min(13.2/3, 12.5, 6 x 2) = 4.4 cm (before: the horizontal
    // bars' 25 cm, Ø6); DCL none.
    const auto m = LegatureMaschioAperture(vantor::TNormativa::Eurocodici, 'M', true, true, 80, 20, 3, 12, 10.4, 8, 25, fyd, fyd);
    EXPECT_EQ(m.Diametro, 6);
    EXPECT_NEAR(m.PassoZonaConfinata, 6.7, 1e-9);
    const auto h = LegatureMaschioAperture(vantor::TNormativa::Eurocodici, 'H', true, true, 80, 20, 3, 20, 10.4, 8, 25, fyd, fyd);
    EXPECT_EQ(h.Diametro, 8);
    EXPECT_NEAR(h.PassoZonaConfinata, 4.4, 1e-9);
    EXPECT_NEAR(LegatureMaschioAperture(vantor::TNormativa::Eurocodici, 'L', false, true, 80, 20, 3, 12, 10.4, 8, 25, fyd, fyd)
                    .PassoZonaConfinata,
                25.0, 1e-12);
    // Outside a seismic zone: 6 ties, enough under the current rules; the
    // 2008 rules ask 9 in every wall (NTC 2008 §7.4.6.2.4) and the design
    // lays them (it laid 6 and told of code 80). Bars 12 every 20, the
    // horizontal 25 apart: 5 x 4 = 20 crossings a m², one in two tied at 9.
    const auto n = LegatureMaschioAperture(vantor::TNormativa::DM2018, 'N', false, false, 80, 20, 3, 12, 20, 8, 25, fyd, fyd);
    EXPECT_EQ(n.NumeroAlMq, 6);
    EXPECT_EQ(n.CodNumero, 0);
    EXPECT_EQ(n.BarreNonLegate, 2);
    const auto v = LegatureMaschioAperture(vantor::TNormativa::DM2008, 'N', false, false, 80, 20, 3, 12, 20, 8, 25, fyd, fyd);
    EXPECT_EQ(v.NumeroAlMq, 9);
    EXPECT_EQ(v.NumeroMinimoAlMq, 9);
    EXPECT_EQ(v.CodNumero, 0);
    EXPECT_EQ(v.BarreNonLegate, 1);
    EXPECT_DOUBLE_EQ(v.LunghezzaConfinata, 0);
    EXPECT_EQ(TestoCodicePareteAperture(CodLegatureNumero),
              "Il numero di legature è inferiore ai minimi prescritti dalle Norme");
}

// A dissipative wall's lintel by capacity design: one set of bars for the
// larger end moment; as a dissipative beam 4Ø14 would bring its shear to
// 48 383.1 over fctd b d, so it is a coupling beam with the least bars of
// any beam (3Ø12 inside the coupling beam's 10 mm stirrups, d 85.4, MRd
// 1 020 442.8; 1 022 832.6 at the 8 mm stirrups' 85.6 before), the shear at
// least γRd (MRd,1 + MRd,2) / l with each end at the moment its section
// resists, 1 101 640.7 at N 0 (riferimenti/trave_aperture_gerarchia_assiale.py:
// 26 929.0 in class B, 29 377.1 in class A; the lever arm's MRd gave
// 24 944.2 and 27 211.8), over fctd b d: a coupling beam with six Ø12 a
// diagonal (VRd 31 457.6); without the capacity design the analysis shear
// stays.
TEST(PareteApertureProgetto, ArchitraveGerarchia)
{
    struct Caso {
        char classe;
        double gamma, M, V, vcap;
    };
    for (const Caso& c : {Caso{'B', 1.1, 4e5, 15000, 26928.9953}, Caso{'A', 1.2, 4e5, 5000, 29377.0858}}) {
        TDatiTraveAperture d;
        d.b = 20;
        d.h = 90;
        d.Luce = 90;
        d.Copriferro = 3;
        d.fck = 250;
        d.fcd = 0.85 * 250 / 1.5;
        d.fyd = 4500 / 1.15;
        d.fyk = 4500;
        d.Classe = c.classe;
        d.MProgetto = 8e5;
        d.GerarchiaResistenze = true;
        d.GammaRd = c.gamma;
        TSollTraveAperture s;
        s.M = c.M;
        s.V = c.V;
        const auto r = VerificaTraveAperture(d, s);
        EXPECT_TRUE(r.Verificata()) << c.classe;
        EXPECT_EQ(r.NumLongitudinali, 3);
        EXPECT_NEAR(r.MRd, 1020442.84, 0.01);
        EXPECT_NEAR(r.CoeffFlessione, 2.55110709, 1e-6);
        EXPECT_NEAR(r.d, 85.4, 1e-9);
        EXPECT_EQ(r.FiStaffe, 10);
        EXPECT_NEAR(r.VEdAnalisi, c.V, 1e-9);
        EXPECT_NEAR(r.VEdGerarchia, c.vcap, 1e-3);
        EXPECT_NEAR(r.VEd, c.vcap, 1e-3);
        EXPECT_TRUE(r.Accoppiamento);
        EXPECT_EQ(r.FiDiagonali, 12);
        EXPECT_NEAR(r.VRd, 31457.6, 0.5);
        d.GerarchiaResistenze = false;
        EXPECT_NEAR(VerificaTraveAperture(d, s).VEd, c.V, 1e-9);
    }
}

// The confined zone's ductility by the detailing rule: one spacing by hand
// (Ø6 at 9.6 cm: α ωwd 0.0707 short of 0.1166), the design (Ø6 at 6.6 cm:
// 0.1291), a pier too compressed for any tie (code 221 at Ø12 / 5.1), bad
// data (code 221, no NaN).
TEST(PareteApertureProgetto, DuttilitaZonaConfinata)
{
    const TDatiDuttilitaAperture d = DuttilitaProgApT();
    const auto uno = VerificaDettagliDuttilitaAperture(d, 6, 9.6);
    EXPECT_FALSE(uno.Verificata);
    EXPECT_EQ(uno.Codice, CodDuttilita);
    EXPECT_NEAR(uno.Alfa, 0.332256013, 1e-8);
    EXPECT_NEAR(uno.OmegaWd, 0.212827594, 1e-8);
    EXPECT_NEAR(uno.MuPhi, 3.6, 1e-5);
    EXPECT_NEAR(uno.NuD, 0.0882352941, 1e-9);
    EXPECT_NEAR(uno.OmegaV, 0.312391618, 1e-8);
    EXPECT_NEAR(uno.AlfaOmega, 0.070713248, 1e-8);
    EXPECT_NEAR(uno.Richiesto, 0.0913495646, 1e-6);
    const auto r = DettagliDuttilitaMaschioAperture(d);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.Codice, 0);
    EXPECT_EQ(r.FiStaffe, 6);
    EXPECT_NEAR(r.Passo, 8.1, 1e-9);
    EXPECT_NEAR(r.Alfa, 0.373602781, 1e-8);
    EXPECT_NEAR(r.OmegaWd, 0.252240112, 1e-8);
    EXPECT_NEAR(r.AlfaOmega, 0.0942376074, 1e-8);

    auto f = d;
    f.NEd = 80000;
    f.MEd = 2.5e6;
    f.q0 = 4;
    f.T1 = 0.2;
    const auto k = DettagliDuttilitaMaschioAperture(f);
    EXPECT_FALSE(k.Verificata);
    EXPECT_EQ(k.Codice, CodDuttilita);
    EXPECT_EQ(k.FiStaffe, 12);
    EXPECT_NEAR(k.Passo, 5.1, 1e-9);
    EXPECT_NEAR(k.MuPhi, 19.2, 1e-5);
    EXPECT_NEAR(k.AlfaOmega, 0.747460947, 1e-8);
    EXPECT_NEAR(k.Richiesto, 1.13656427, 1e-6);
    EXPECT_EQ(TestoCodicePareteAperture(CodDuttilita), "Verifica di duttilità non superata");

    auto b = d;
    b.LunghezzaConfinata = 0;
    const auto e = DettagliDuttilitaMaschioAperture(b);
    EXPECT_EQ(e.Codice, CodDuttilita);
    EXPECT_FALSE(std::isnan(e.AlfaOmega));
    b = d;
    b.NEd = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(DettagliDuttilitaMaschioAperture(b).Codice, CodDuttilita);
}

// The ductility of two piers' confined ends and the detailing findings,
// where a wall's element result keeps them and the results viewer reads
// them: pier 1 the design above passed (Ø6 at 8.1 cm, α ωwd 0.0942 against
// 0.0913), pier 2 too compressed for any tie (221 at Ø12 / 5.1 cm, 0.7475
// against 1.1366) with ties short of the least number, 6 a m² against the
// 9 of D.M. 2008 (80: told, not failed).
TEST(PareteApertureProgetto, DuttilitaECodiciNelRisultatoElemento)
{
    namespace E = ElemPareteCA;
    namespace B = BloccoDuttDettParete;
    namespace M = PezzoMaschioAperture;
    const TDatiDuttilitaAperture d = DuttilitaProgApT();
    std::array<TRisultatoProgettoMaschioAperture, 2> pr;
    pr[0].DuttilitaEseguita = pr[1].DuttilitaEseguita = true;
    pr[0].Duttilita = DettagliDuttilitaMaschioAperture(d);
    auto f = d;
    f.NEd = 80000;
    f.MEd = 2.5e6;
    f.q0 = 4;
    f.T1 = 0.2;
    pr[1].Duttilita = DettagliDuttilitaMaschioAperture(f);
    pr[1].Legature = LegatureMaschioAperture(vantor::TNormativa::DM2008, 'N', false, false, 80, 20, 3, 12, 10.4, 8,
                                             20, d.fydV, d.fydW);
    // The record of a pier whose ties fall short (the design itself now
    // lays the 9 of D.M. 2008): the finding set by hand.
    ASSERT_EQ(pr[1].Legature.CodNumero, 0);
    pr[1].Legature.NumeroAlMq = 6;
    pr[1].Legature.CodNumero = CodLegatureNumero;
    ASSERT_EQ(pr[1].Legature.CodDiametro, 0);

    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NewVer = true;
    p->NumPezzi = 2;
    p->Luce = 250;
    p->Spess = 20;
    p->Luci_M2.Set<float>(0, 80.0f);
    p->Luci_M2.Set<float>(4, 80.0f);
    p->EsitoVerifica = checkdata::EV_KO;
    p->New_Slu.Eseguita = true;
    p->New_Slu.DatiVer.DOP.resize(4);
    for (std::size_t k = 0; k < 4; ++k) {
        uint8_t* el = p->New_Slu.DatiVer.DOP[k].data();
        const auto& x = pr[k / 2];
        el[M::Base + M::Marca] = M::MarcaMaschio;
        el[checkdata::TDatiOut_Elem::EsitoV] = x.Duttilita.Verificata ? 1 : 0;
        ScriviCodiciNormaMaschioAperture(el, x);
        if (k % 2 == 0)
            ScriviDuttilitaMaschioAperture(el, x, 20);
    }
    // The blocks: the run flag, the code, the values and the ties laid.
    struct TAtteso {
        uint8_t codice, fi;
        double passo, b0, alfaOmega, richiesto;
    };
    const TAtteso attesi[2] = {{0, 6, 8.1, 13.4, 0.0942376074, 0.0913495646},
                               {CodDuttilita, 12, 5.1, 12.8, 0.747460947, 1.13656427}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("maschio " + std::to_string(i + 1));
        const uint8_t* el = p->New_Slu.DatiVer.DOP[2 * i].data();
        const uint8_t* cod = el + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        const uint8_t* b = el + E::DuttDett;
        auto single = [](const uint8_t* q, std::size_t o) {
            float v;
            std::memcpy(&v, q + o, 4);
            return v;
        };
        EXPECT_EQ(el[E::Effettuate + E::EffDuttDett], 1);
        EXPECT_EQ(el[E::Effettuate + E::EffDuttConf], 0);
        EXPECT_EQ(cod[E::CodDuttDett], attesi[i].codice);
        EXPECT_EQ(b[B::FiStaffe], attesi[i].fi);
        EXPECT_EQ(b[B::Esito], attesi[i].codice == 0 ? 1 : 0);
        EXPECT_NEAR(single(b, B::Passo), attesi[i].passo, 1e-6);
        EXPECT_FLOAT_EQ(single(b, B::Bc), 20.0f);
        EXPECT_NEAR(single(b, B::B0), attesi[i].b0, 1e-6);
        EXPECT_NEAR(single(b, B::AlfaOmega), attesi[i].alfaOmega, 1e-7);
        EXPECT_NEAR(single(b, B::Richiesto), attesi[i].richiesto, 1e-6);
        EXPECT_EQ(cod[ByteProgParete::NumLegature], i == 0 ? 0 : CodLegatureNumero);
        EXPECT_EQ(cod[ByteProgParete::FiLegature], 0);
        EXPECT_EQ(cod[ByteProgParete::FiVertNorma], 0);
        // The top section keeps no ductility of its own.
        EXPECT_EQ(p->New_Slu.DatiVer.DOP[2 * i + 1].data()[E::Effettuate + E::EffDuttDett], 0);
    }
    // The viewer: each pier's "Duttilità (dettagli)" with its figures and
    // verdict; the ties' finding of pier 2 told, not failed.
    TNormaRisultati n;
    n.Normativa = vantor::TNormativa::DM2018;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("maschio " + std::to_string(i + 1));
        const auto r = RisultatiPareteRegolareCA(*p, n, i);
        const int g = r.Percorso("Slv/Duttilità (dettagli)");
        ASSERT_GE(g, 0);
        auto valore = [&](const char* c) {
            const int k = r.Cerca(g, c);
            EXPECT_GE(k, 0) << c;
            return k < 0 ? std::nan("") : std::stod(r.Righe[static_cast<std::size_t>(k)].Valore);
        };
        EXPECT_NEAR(valore("R1 (α·ω_wd)"), attesi[i].alfaOmega, 5e-5);
        EXPECT_NEAR(valore("R2 (30·μ_ϕ·(υ_d+ω_v)·ε_sd·bc/b0-0.035)"), attesi[i].richiesto, 5e-5);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(g)].Esito, i == 0 ? 0 : 1);
        const int pn = r.Percorso("Prescrizioni di normativa");
        if (i == 0) {
            EXPECT_EQ(pn, -1);
            continue;
        }
        ASSERT_GE(pn, 0);
        const int riga = r.Cerca(pn, TestoCodiceProgettoParete(CodLegatureNumero));
        ASSERT_GE(riga, 0);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(riga)].Valore, "Segnalazione");
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(riga)].Esito, -1);
    }
}

// A 250 × 300 wall of class B with a door 90 × 210 at 80 cm, every force
// 1000: the records keep each pier's design beside its sections (ε = q for
// a squat wall whose piers resist ten times their moment, the vertical
// bars at 1 % in the critical zone, 9 ties a m² of 6 mm) and the lintel's
// capacity-design shear 1.1 (MRd,1 + MRd,2) / 90 at its ends' axial forces;
// the wall keeps its ties; the
// older kind of record keeps the same in its pieces.
TEST(PareteApertureProgetto, RegistroParete)
{
    auto modello = std::make_unique<nubrel::TInputMovra>();
    TSollFisseProgApT soll;
    soll.Valore = 1000;
    TContestoPareti c;
    c.Modello = modello.get();
    c.Sollecitazioni = &soll;
    TDatiPareteCA d;
    d.L = 250;
    d.t = 20;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.1e6;
    d.Classe = 'B';
    d.q = 3;
    d.Altezza_Critica = 300;
    nubrel::TMur muro;
    muro.X2 = 250;
    muro.Altezza = 300;
    muro.NumFori = 1;
    muro.Fori[1] = {80, 0, 90, 210};
    for (bool nuova : {true, false}) {
        SCOPED_TRACE(nuova ? "newer record" : "regular record");
        auto p = std::make_unique<checkdata::TParete>();
        p->NewVer = nuova;
        p->Mater = checkdata::MatCA;
        std::vector<std::string> msg;
        TRisultatoPareteAperture ris;
        const bool ok = VerificaPareteCAAperture(c, *p, muro, d, 1, corlin::TV_SLV, &msg, &ris);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(msg.empty()) << (msg.empty() ? "" : msg[0]);
        ASSERT_EQ(ris.Progetto.size(), 2u);
        ASSERT_EQ(ris.Travi.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& pr = ris.Progetto[i];
            EXPECT_DOUBLE_EQ(pr.Eps, 3.0);
            EXPECT_DOUBLE_EQ(pr.RapportoMinimo, 0.01);
            EXPECT_GE(pr.Rapporto, 0.01);
            // The 80 × 20 piers in the critical zone take confined ends
            // (lc = max(0.2 L, 1.5 t) = 30) and a web: the ratio is an end
            // band's over t lc.
            ASSERT_TRUE(pr.Bande.Presenti());
            EXPECT_DOUBLE_EQ(pr.Bande.lc, 30.0);
            EXPECT_NEAR(pr.Rapporto, pr.Bande.AreaBordo() / (20 * 30), 1e-12);
            EXPECT_NEAR(ris.Maschi[2 * i].AreaVerticali, pr.Bande.Area(), 1e-9);
            EXPECT_NEAR(ris.Maschi[2 * i].VEd, 3000, 1e-9);
            EXPECT_EQ(pr.Legature.NumeroAlMq, 9);
            EXPECT_EQ(pr.Legature.Diametro, 6);
            EXPECT_NEAR(pr.Legature.LunghezzaConfinata, 30, 1e-12);
            EXPECT_FALSE(pr.DuttilitaEseguita); // no building period
        }
        for (const auto& t : ris.Travi) {
            EXPECT_NEAR(t.VEdAnalisi, 1000, 1e-9);
            // Both ends at 10 kN of tension, where the 3 Ø12 resist
            // 1 061 060, more than the lever arm's MRd
            // (trave_aperture_gerarchia_assiale.py): γRd (MRd,1 + MRd,2) / l.
            EXPECT_NEAR(t.MRd, 1020442.8, 0.5);
            EXPECT_NEAR(t.VEdGerarchia, 25936.96, 0.05);
            EXPECT_NEAR(t.VEd, t.VEdGerarchia, 1e-9);
        }
        namespace P = PezzoMaschioAperture;
        const uint8_t* x = nuova ? p->New_Slu.DatiVer.DOP[0].data() + P::Base
                                 : p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1) + P::BaseSezione0;
        EXPECT_EQ(x[P::Marca], P::MarcaMaschio);
        EXPECT_EQ(x[P::FiOrizz], ris.Progetto[0].Taglio.FiOrizzontali);
        EXPECT_EQ(x[P::LegatureMq], 9);
        EXPECT_FLOAT_EQ(SingleProgApT(x, P::Eps), 3.0f);
        EXPECT_FLOAT_EQ(SingleProgApT(x, P::Rapporto), static_cast<float>(ris.Progetto[0].Rapporto));
        EXPECT_FLOAT_EQ(SingleProgApT(x, P::LungConfinata), 30.0f);
        if (nuova) {
            const uint8_t* tr = p->New_Slu.DatiVer.DOP[4].data();
            EXPECT_FLOAT_EQ(SingleProgApT(tr, PezzoTraveAperture::VEdGerarchia),
                            static_cast<float>(ris.Travi[0].VEdGerarchia));
            EXPECT_FLOAT_EQ(SingleProgApT(tr, PezzoTraveAperture::VEdAnalisi), 1000.0f);
        }
        EXPECT_EQ(p->Arm_Legature.NumLegature_X_mq, 9);
        EXPECT_EQ(p->Arm_Legature.Diametro, 6);
        EXPECT_GT(p->Arm_Legature.Interax_Vert_ZonaConf, 0.0f);
    }
}

// A pier 5 cm wide between two windows (wider than the 1 cm that refuses
// the wall, too narrow for two rows of bars): never dropped nor passed.
// Its section check laid two Ø10 rows crossed (spacing -2 cm) and passed
// bending at 14.4; now both its sections carry the code of a pier too
// narrow for its bars, with the message, the wall fails, and its record
// holds every pier with numbers, no NaN.
TEST(PareteApertureProgetto, MaschioStrettoVerificatoENonScartato)
{
    auto modello = std::make_unique<nubrel::TInputMovra>();
    TSollFisseProgApT soll;
    soll.Valore = 1000;
    TContestoPareti c;
    c.Modello = modello.get();
    c.Sollecitazioni = &soll;
    TDatiPareteCA d;
    d.L = 250;
    d.t = 20;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.1e6;
    d.Classe = 'B';
    d.q = 3;
    d.Altezza_Critica = 300;
    nubrel::TMur muro;
    muro.X2 = 250;
    muro.Altezza = 300;
    muro.NumFori = 2;
    muro.Fori[1] = {40, 90, 80, 120};
    muro.Fori[2] = {125, 90, 80, 120};
    const auto g = GeometriaPareteAperture(250, 300, {{40, 90, 80, 120}, {125, 90, 80, 120}});
    ASSERT_EQ(g.Codice, 0);
    ASSERT_EQ(g.Maschi.size(), 3u);
    ASSERT_NEAR(g.Maschi[1].L(), 5.0, 1e-12);
    auto p = std::make_unique<checkdata::TParete>();
    p->NewVer = true;
    p->Mater = checkdata::MatCA;
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    EXPECT_FALSE(VerificaPareteCAAperture(c, *p, muro, d, 1, corlin::TV_SLV, &msg, &ris));
    ASSERT_EQ(ris.Maschi.size(), 6u);
    for (std::size_t k : {2u, 3u}) {
        SCOPED_TRACE(k);
        const auto& r = ris.Maschi[k];
        EXPECT_FALSE(r.Verificata());
        EXPECT_EQ(r.CodDati, CodMaschioStretto);
        EXPECT_EQ(p->New_Slu.DatiVer.DOP[k].data()[checkdata::TDatiOut_Elem::EsitoV], 0);
    }
    EXPECT_TRUE(std::any_of(msg.begin(), msg.end(), [](const std::string& m) {
        return m.find("maschio 2") != std::string::npos &&
               m.find(TestoCodicePareteAperture(CodMaschioStretto)) != std::string::npos;
    }));
    // The wider piers keep their check.
    for (std::size_t k : {0u, 1u, 4u, 5u})
        EXPECT_EQ(ris.Maschi[k].CodDati, 0) << k;
    // The rule: Ø10 rows 3 cm apart fit (1 + 2 cm), 2.9 do not; a section
    // with no second row has no spacing to judge.
    TRisultatoSezionePareteCA r;
    r.FiVerticali = 10;
    r.RigheVerticali = 2;
    r.PassoVerticali = 3.0;
    EXPECT_TRUE(VerticaliDispostePareteAperture(r));
    r.PassoVerticali = 2.9;
    EXPECT_FALSE(VerticaliDispostePareteAperture(r));
    r.FiVerticali = 26;
    r.PassoVerticali = 5.2;
    EXPECT_TRUE(VerticaliDispostePareteAperture(r));
    r.PassoVerticali = 5.1;
    EXPECT_FALSE(VerticaliDispostePareteAperture(r));
    r.RigheVerticali = 1;
    EXPECT_TRUE(VerticaliDispostePareteAperture(r));
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_KO);
    ASSERT_EQ(p->New_Slu.DatiVer.DOP.size(), 6u + 2 * g.Travi.size());
    for (std::size_t k = 0; k < 6; ++k)
        for (std::size_t o : {PezzoPareteCA::NEd, PezzoPareteCA::MEd, PezzoPareteCA::MRd, PezzoPareteCA::CoeffFless,
                              PezzoPareteCA::VEd, PezzoPareteCA::VRd, PezzoPareteCA::CoeffTaglio})
            EXPECT_FALSE(std::isnan(SingleProgApT(p->New_Slu.DatiVer.DOP[k].data(), o))) << k << " " << o;
}

// The wall of RegistroParete as a DCH, then DCM, wall under Eurocode 8,
// its period in its plane 0.4 s, TC 0.5 s: each pier's confined ends have
// their ductility checked as a plain wall's (EN 1998-1 5.4.3.4.2(4),
// 5.5.3.4.5; riferimenti/maschi_aperture_dch.py). Before, only under the
// current Italian rules: the Eurocode piers kept no ductility check. DCH:
// the hoops of the layout rules, Ø6 every b0/3 = 4.4667 cm (below the 5 cm
// the search went down to, which left the zone failed with no figure),
// hold both the rule (α ωwd 0.0721477 against -0.023597) and ωwd ≥ 0.12
// (0.391935); the element stays 30 cm long; the element result keeps the
// block.
TEST(PareteApertureProgetto, DuttilitaMaschiDCH)
{
    auto modello = std::make_unique<nubrel::TInputMovra>();
    // Ground A, TC = Tc* = 0.5 s.
    auto& sito = modello->DatiGenModello.StrutturaDatiGenerali.Sito;
    sito.CategoriaSuolo = 1;
    sito.Pericolosita[3] = {0.25f, 2.4f, 0.5f};
    TSollFisseProgApT soll;
    soll.Valore = 1000;
    TContestoPareti c;
    c.Modello = modello.get();
    c.Sollecitazioni = &soll;
    TDatiPareteCA d;
    d.L = 250;
    d.t = 20;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.0e6;
    d.Normativa = vantor::TNormativa::Eurocodici;
    d.Classe = 'H';
    d.q = 3;
    d.T1 = 0.4;
    d.Altezza_Critica = 300;
    nubrel::TMur muro;
    muro.X2 = 250;
    muro.Altezza = 300;
    muro.NumFori = 1;
    muro.Fori[1] = {80, 0, 90, 210};
    auto p = std::make_unique<checkdata::TParete>();
    p->NewVer = true;
    p->Mater = checkdata::MatCA;
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    VerificaPareteCAAperture(c, *p, muro, d, 1, corlin::TV_SLV, &msg, &ris);
    ASSERT_EQ(ris.Progetto.size(), 2u);
    namespace E = ElemPareteCA;
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("maschio " + std::to_string(i + 1));
        const auto& pr = ris.Progetto[i];
        const auto& u = pr.Duttilita;
        // The laid bars the script takes: end bands of two Ø10 rows 25.2
        // apart, one web row; the horizontal bars' spacing 10.
        ASSERT_TRUE(pr.Bande.Presenti());
        EXPECT_EQ(pr.Bande.FiBordo, 10);
        EXPECT_EQ(pr.Bande.RigheBordo, 2);
        EXPECT_NEAR(pr.Bande.PassoBordo, 25.2, 1e-4);
        EXPECT_EQ(pr.Bande.RigheCentro, 1);
        EXPECT_NEAR(pr.Taglio.PassoOrizzontali, 10, 1e-9);
        ASSERT_TRUE(pr.DuttilitaEseguita);
        EXPECT_TRUE(u.Verificata);
        EXPECT_EQ(u.Codice, 0);
        EXPECT_EQ(u.FiStaffe, 6);
        EXPECT_NEAR(u.Passo, 4.4666667, 5e-8);
        EXPECT_NEAR(u.MuPhi, 1.2, 1e-9);
        EXPECT_DOUBLE_EQ(u.NuD, 0);
        EXPECT_NEAR(u.OmegaV, 0.108469, 5e-6);
        EXPECT_NEAR(u.Alfa, 0.184081, 5e-6);
        EXPECT_NEAR(u.OmegaWd, 0.391935, 5e-6);
        EXPECT_NEAR(u.AlfaOmega, 0.0721477, 5e-7);
        EXPECT_NEAR(u.Richiesto, -0.023597, 5e-6);
        EXPECT_NEAR(pr.Legature.LunghezzaConfinata, 30, 1e-9);
        EXPECT_TRUE(pr.Soddisfatto());
        // Where a wall's element result keeps its ductility.
        const uint8_t* el = p->New_Slu.DatiVer.DOP[2 * i].data();
        EXPECT_EQ(el[E::Effettuate + E::EffDuttDett], 1);
        EXPECT_EQ(el[checkdata::TDatiOut_Elem::ByteRisProgEtVer + E::CodDuttDett], 0);
        EXPECT_NEAR(SingleProgApT(el + E::DuttDett, BloccoDuttDettParete::AlfaOmega), 0.0721477f, 1e-6);
    }
    // DCM (EN 1998-1 5.4.3.4.2(4)): the rule, no least ωwd; the hoops of
    // the layout rules Ø6 every b0/2 = 6.7 cm hold it.
    d.Classe = 'M';
    {
        TRisultatoPareteAperture rm;
        auto pm = std::make_unique<checkdata::TParete>();
        pm->NewVer = true;
        pm->Mater = checkdata::MatCA;
        VerificaPareteCAAperture(c, *pm, muro, d, 1, corlin::TV_SLV, &msg, &rm);
        ASSERT_EQ(rm.Progetto.size(), 2u);
        for (const auto& pr : rm.Progetto) {
            const auto& u = pr.Duttilita;
            EXPECT_NEAR(pr.Taglio.PassoOrizzontali, 25, 1e-9);
            ASSERT_TRUE(pr.DuttilitaEseguita);
            EXPECT_TRUE(u.Verificata);
            EXPECT_EQ(u.FiStaffe, 6);
            EXPECT_NEAR(u.Passo, 6.7, 1e-9);
            EXPECT_NEAR(u.Alfa, 0.158111, 5e-6);
            EXPECT_NEAR(u.OmegaWd, 0.26129, 5e-6);
            EXPECT_NEAR(u.AlfaOmega, 0.0413129, 5e-7);
            EXPECT_NEAR(u.Richiesto, -0.023597, 5e-6);
            EXPECT_NEAR(pr.Legature.LunghezzaConfinata, 30, 1e-9);
        }
    }
    // The same wall under the current Italian rules in class B keeps its
    // check (the path the Eurocode piers now share).
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'B';
    TRisultatoPareteAperture rn;
    auto pn = std::make_unique<checkdata::TParete>();
    pn->NewVer = true;
    pn->Mater = checkdata::MatCA;
    VerificaPareteCAAperture(c, *pn, muro, d, 1, corlin::TV_SLV, &msg, &rn);
    ASSERT_EQ(rn.Progetto.size(), 2u);
    EXPECT_TRUE(rn.Progetto[0].DuttilitaEseguita);
}

// A confined zone whose layout spacing is already below the 5 cm the
// hoops' search goes down to (b0/3 = 4.4667 cm of a 20 cm DCH zone): the
// rule is taken at that spacing (riferimenti/maschi_aperture_dch.py, case
// 2: Ø6, α ωwd 0.2204673 against 0.0913496). Before, the search ran no
// spacing at all and the zone failed with code 221 and no figure.
TEST(PareteApertureProgetto, DuttilitaPassoInizialeSottoCinque)
{
    TDatiDuttilitaAperture d = DuttilitaProgApT();
    d.PassoIniziale = 13.4 / 3;
    const auto r = DettagliDuttilitaMaschioAperture(d);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.Codice, 0);
    EXPECT_EQ(r.FiStaffe, 6);
    EXPECT_NEAR(r.Passo, 4.4666667, 5e-8);
    EXPECT_NEAR(r.AlfaOmega, 0.2204673, 5e-7);
    EXPECT_NEAR(r.Richiesto, 0.0913496, 5e-7);
}

// The vertical bars of a pier grown within the storey's limits
// (riferimenti/pareti_aperture.py): a pier 200 x 30 cm under forces its
// first layout resists, its rows inside the provisional Ø8 horizontal
// bars. Without limits Ø10 in 8 rows at 27.342857 cm; with the storey's
// Ø14-16 and at most 20 cm, Ø14 in 11 rows at 19.1 cm. The
// norm's largest diameter caps the user's; a range that is none, or a
// spacing beyond 30 cm, is not taken.
TEST(PareteApertureProgetto, VerticaliNeiLimitiUtente)
{
    TDatiPareteCA d = MaschioProgApT().Parete;
    d.L = 200, d.t = 30;
    d.FiVerticali = 0;
    d.FiOrizzontali = 8;
    d.PassoOrizzontali = 25;
    d.VerificaTaglio = false;
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 20000;
    s.M = 2e5;
    const auto r0 = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_EQ(r0.CodFlessione, 0);
    EXPECT_EQ(r0.FiVerticali, 10);
    EXPECT_EQ(r0.RigheVerticali, 8);
    EXPECT_NEAR(r0.PassoVerticali, 27.342857, 1e-5);

    TLimitiUtenteAperture lim;
    lim.Presenti = true;
    lim.FiVertMin = 14, lim.FiVertMax = 16, lim.PassoVertMin = 10, lim.PassoVertMax = 20;
    LimitiVerticaliAperture(lim, 30, d);
    EXPECT_EQ(d.FiVertMin, 14);
    EXPECT_EQ(d.FiVertMax, 16);
    EXPECT_DOUBLE_EQ(d.PassoVertMax, 20);
    const auto r = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_EQ(r.CodFlessione, 0);
    EXPECT_EQ(r.FiVerticali, 14);
    EXPECT_EQ(r.RigheVerticali, 11);
    EXPECT_NEAR(r.PassoVerticali, 19.1, 1e-5);
    EXPECT_EQ(ConfrontaLimitiArmatureElemento(false, lim, r.FiVerticali, r.PassoVerticali, 0, 0),
              (std::array<uint8_t, 4>{0, 0, 0, 0}));

    const struct {
        uint8_t fiMin, fiMax;
        double sMin, sMax;
        uint8_t norma;
        uint8_t atteso[2];
        double passo;
    } casi[] = {
        {14, 30, 10, 25, 20, {14, 20}, 25},   // the norm's largest caps the user's
        {22, 26, 10, 25, 20, {22, 22}, 25},   // crossed: the least wins, the comparison warns
        {12, 20, 10, 40, 30, {12, 20}, 30},   // never beyond 30 cm
        {4, 20, 10, 25, 30, {6, 20}, 25},     // at least 6 mm
        {20, 12, 10, 25, 30, {10, 26}, 30},   // no range: as before
        {12, 20, 30, 25, 30, {10, 26}, 30},
        {0, 0, 0, 0, 30, {10, 26}, 30},
    };
    for (const auto& c : casi) {
        TDatiPareteCA e;
        TLimitiUtenteAperture l;
        l.Presenti = true;
        l.FiVertMin = c.fiMin, l.FiVertMax = c.fiMax, l.PassoVertMin = c.sMin, l.PassoVertMax = c.sMax;
        LimitiVerticaliAperture(l, c.norma, e);
        EXPECT_EQ(e.FiVertMin, c.atteso[0]) << int(c.fiMin) << "-" << int(c.fiMax);
        EXPECT_EQ(e.FiVertMax, c.atteso[1]) << int(c.fiMin) << "-" << int(c.fiMax);
        EXPECT_DOUBLE_EQ(e.PassoVertMax, c.passo);
    }
}

// The least ratio laid no closer than the user's least spacing
// (riferimenti/pareti_aperture.py, vertical_range), the rows measured
// where they lie, inside the Ø8 horizontal bars: 80 x 20 at 1 % asks 16
// cm², Ø12 in 8 rows at 10.171 cm; with rows at least 12 cm apart Ø14 in
// 6 rows at 14.2 cm. A larger bar in fewer rows keeps them within the
// largest spacing: 250 x 20 at 0.2 % (10 cm²) and rows 25 to 30 cm apart,
// Ø10 in 10 rows at 26.82 cm. No diameter up to 20 mm lays 1 % of 80 x 20
// with rows 30 cm apart: refused, the largest kept at 23.47 cm.
TEST(PareteApertureProgetto, VerticaliNonPiuVicineDelMinimoUtente)
{
    struct {
        double rho, L, sMin, sMax;
        bool ok;
        uint8_t fi;
        double passo;
    } casi[] = {
        {0.01, 80, 0, 0, true, 12, 10.171429},
        {0.01, 80, 12, 0, true, 14, 14.2},
        {0.01, 80, 12, 30, true, 14, 14.2},
        {0.005, 250, 20, 30, true, 12, 21.927273},
        {0.002, 250, 25, 30, true, 10, 26.822222},
        {0.01, 80, 30, 30, false, 20, 23.466667},
        // Measured at cover + half a bar, 7 rows of Ø12 passed at 10.133
        // cm, laid 9.867 apart inside the horizontal bars: Ø14 in 5 rows.
        {0.01, 68, 0, 30, true, 14, 14.75},
    };
    for (const auto& c : casi) {
        uint8_t fi = 10;
        double passo = 0;
        EXPECT_EQ(ScegliVerticaliAperture(c.rho, c.L, 20, 3, 8, 20, fi, passo, c.sMin, c.sMax), c.ok) << c.sMin;
        EXPECT_EQ(fi, c.fi) << c.rho << " " << c.sMin;
        EXPECT_NEAR(passo, c.passo, 1e-6) << c.rho << " " << c.sMin;
    }
    // The storey's least spacing goes with its range, within the largest.
    TLimitiUtenteAperture lim;
    lim.Presenti = true;
    lim.FiVertMin = 10, lim.FiVertMax = 20, lim.PassoVertMin = 12, lim.PassoVertMax = 25;
    TDatiPareteCA d;
    LimitiVerticaliAperture(lim, 30, d);
    EXPECT_DOUBLE_EQ(d.PassoVertMin, 12);
    lim.PassoVertMin = 35, lim.PassoVertMax = 40;
    LimitiVerticaliAperture(lim, 30, d);
    EXPECT_DOUBLE_EQ(d.PassoVertMax, 30);
    EXPECT_DOUBLE_EQ(d.PassoVertMin, 30);
}

// The piers' limits of a storey wall: the storey's own, but with "uniform
// diameters" the vertical diameters of the pile's lowest storey, with
// "uniform spacings" its vertical spacings; the horizontal bars always the
// storey's.
TEST(PareteApertureProgetto, LimitiUtenteDelPianoDiBase)
{
    namespace pp = prefs::piano;
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    auto metti = [&](int piano, std::array<uint8_t, 8> v) {
        auto& b = pref->Piano[piano].b;
        const int campi[8] = {pp::Par_CA_Vert_Fi_Min, pp::Par_CA_Vert_Fi_Max, pp::Par_CA_Vert_Int_Min,
                              pp::Par_CA_Vert_Int_Max, pp::Par_CA_Oriz_Fi_Min, pp::Par_CA_Oriz_Fi_Max,
                              pp::Par_CA_Oriz_Int_Min, pp::Par_CA_Oriz_Int_Max};
        for (std::size_t k = 0; k < 8; ++k)
            b[campi[k]] = v[k];
    };
    metti(1, {16, 24, 10, 20, 10, 14, 10, 20});
    metti(3, {10, 14, 15, 30, 8, 12, 12, 25});
    struct {
        bool diametri, interassi;
        uint8_t fiMin, fiMax;
        double sMin, sMax;
    } casi[] = {
        {false, false, 10, 14, 15, 30},
        {true, false, 16, 24, 15, 30},
        {false, true, 10, 14, 10, 20},
        {true, true, 16, 24, 10, 20},
    };
    for (const auto& c : casi) {
        pref->Slu.PareteCA.UniformaDiametri = c.diametri;
        pref->Slu.PareteCA.UniformaInterassi = c.interassi;
        const auto l = LimitiUtenteMaschiAperture(*pref, 3, 1);
        EXPECT_TRUE(l.Presenti);
        EXPECT_EQ(l.FiVertMin, c.fiMin) << c.diametri << c.interassi;
        EXPECT_EQ(l.FiVertMax, c.fiMax) << c.diametri << c.interassi;
        EXPECT_DOUBLE_EQ(l.PassoVertMin, c.sMin) << c.diametri << c.interassi;
        EXPECT_DOUBLE_EQ(l.PassoVertMax, c.sMax) << c.diametri << c.interassi;
        EXPECT_EQ(l.FiOrizzMin, 8);
        EXPECT_EQ(l.FiOrizzMax, 12);
        EXPECT_DOUBLE_EQ(l.PassoOrizzMin, 12);
        EXPECT_DOUBLE_EQ(l.PassoOrizzMax, 25);
        // The lowest storey itself reads its own.
        EXPECT_EQ(LimitiUtenteMaschiAperture(*pref, 1, 1).FiVertMin, 16);
    }
    EXPECT_THROW(LimitiUtenteMaschiAperture(*pref, 52, 1), std::exception);
    auto p = std::make_unique<checkdata::TParete>();
    p->Piano = 3;
    p->PiaEstrInf = 1;
    EXPECT_EQ(PianoBasePilaParete(*p), 1);
    p->PiaEstrInf = 0;
    EXPECT_EQ(PianoBasePilaParete(*p), 3);
    p->PiaEstrInf = 4;
    EXPECT_EQ(PianoBasePilaParete(*p), 3);
}

// The bundles of inclined bars at a designed pier's base, made by hand:
// four bundles of 2Ø14 at 45°, Vid against half the design shear of
// 20 000 daN: 12 000 / 10 000 = 1.20 passes, 8 000 / 10 000 = 0.80 fails
// with its reason; the top section, which lays none, shows no group.
TEST(PareteApertureProgetto, BarreInclinateAllaBaseNelVisualizzatore)
{
    namespace M = PezzoMaschioAperture;
    namespace Z = PezzoPareteCA;
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NewVer = true;
    p->NumPezzi = 2;
    p->Luce = 250;
    p->Spess = 20;
    p->Luci_M2.Set<float>(0, 80.0f);
    p->Luci_M2.Set<float>(4, 80.0f);
    p->EsitoVerifica = checkdata::EV_KO;
    p->New_Slu.Eseguita = true;
    p->New_Slu.DatiVer.DOP.resize(4);
    const float vid[2] = {12000.0f, 8000.0f};
    for (std::size_t k = 0; k < 4; ++k) {
        uint8_t* el = p->New_Slu.DatiVer.DOP[k].data();
        el[M::Base + M::Marca] = M::MarcaMaschio;
        const float ved = 20000.0f;
        std::memcpy(el + Z::VEd, &ved, 4);
        if (k % 2 != 0)
            continue;
        el[M::Base + M::BarreFascio] = 2;
        el[M::Base + M::FiIncl] = 14;
        const float angolo = 45.0f;
        std::memcpy(el + M::Base + M::AngoloIncl, &angolo, 4);
        std::memcpy(el + M::Base + M::Vid, &vid[k / 2], 4);
    }
    TNormaRisultati n;
    n.Normativa = vantor::TNormativa::DM2018;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("maschio " + std::to_string(i + 1));
        const auto r = RisultatiPareteRegolareCA(*p, n, i);
        EXPECT_LT(r.Percorso("Slv/Sezione superiore/Taglio Armatura inclinata"), 0);
        const int g = r.Percorso("Slv/Sezione inferiore/Taglio Armatura inclinata");
        ASSERT_GE(g, 0);
        auto riga = [&](const char* c) -> const TRigaRisultato& {
            const int k = r.Cerca(g, c);
            EXPECT_GE(k, 0) << c;
            return r.Righe[static_cast<std::size_t>(std::max(k, 0))];
        };
        EXPECT_EQ(riga("Inclinata alla base").Valore, "8Ø14");
        EXPECT_EQ(riga("Angolo [°]").Valore, "45.0");
        EXPECT_EQ(riga("Vsd/2 [daN]").Valore, "10000.00");
        EXPECT_EQ(riga("Vid [daN]").Valore, i == 0 ? "12000.00" : "8000.00");
        EXPECT_EQ(riga("S").Valore, i == 0 ? "1.20" : "0.80");
        EXPECT_EQ(riga("S").Esito, i == 0 ? 0 : 1);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(g)].Esito, i == 0 ? 0 : 1);
        EXPECT_EQ(riga("S").Messaggio.empty(), i == 0);
    }
}

// The bars a designed wall laid, under "Armatura", from records made by
// hand: a layer of a wall of one piece with D.M. 2008 edge bars Ø8/10 over
// 60 cm from the left end (or 45 from the right, when only that end has
// them) and 150 cm up: "Ø8/10.0x60Hx150V cm"; a pier of a wall with
// openings with its own horizontal (Ø8/20), vertical (Ø12/15) and edge
// bars and four bundles of 2Ø14 at its base ("8Ø14"). Edge bars of
// diameter 0, or with neither end marked, give no row.
TEST(PareteApertureProgetto, ArmatureDelProgettoNelVisualizzatore)
{
    namespace M = PezzoMaschioAperture;
    namespace Z = PezzoPareteCA;
    auto bordi = [](int fi, bool sx, bool dx) {
        TInfittimentoBordiPareteCA b;
        b.Diametro = fi;
        b.Interasse = 10;
        b.SviluppoSx = 60.4;
        b.SviluppoDx = 44.6;
        b.SviluppoVerticale = 150;
        b.PresenzaSx = sx;
        b.PresenzaDx = dx;
        return b;
    };
    struct TCaso {
        const char* nome;
        bool maschio;
        TInfittimentoBordiPareteCA bordi;
        const char* infittimento; // nullptr: no row
    };
    const TCaso casi[] = {
        {"strato, bordi a sinistra e a destra", false, bordi(8, true, true), "Ø8/10.0x60Hx150V cm"},
        {"strato, bordo a destra", false, bordi(8, false, true), "Ø8/10.0x45Hx150V cm"},
        {"strato, diametro nullo", false, bordi(0, true, true), nullptr},
        {"strato, nessun bordo", false, bordi(8, false, false), nullptr},
        {"maschio, bordi", true, bordi(8, true, false), "Ø8/10.0x60Hx150V cm"},
        {"maschio, senza bordi", true, bordi(0, false, false), nullptr},
        {"maschio del blocco regolare, bordi", true, bordi(8, false, true), "Ø8/10.0x45Hx150V cm"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        const bool regolare = std::string(c.nome).find("regolare") != std::string::npos;
        if (regolare) {
            // The regular block: the pier's design beside its first
            // section's block, its vertical bars in that section.
            p->NewVer = false;
            p->NumPezzi = 1;
            p->Luci_M2.Set<float>(0, 250.0f);
            p->EsitoVerifica = checkdata::EV_OK;
            p->Re_Slu.data()[0] = 1;
            uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
            uint8_t* x = e + M::BaseSezione0;
            x[M::Marca] = M::MarcaMaschio;
            x[M::FiOrizz] = 8;
            const float po = 20, pv = 15;
            std::memcpy(x + M::PassoOrizz, &po, 4);
            e[Z::Sezione0 + Z::Fi] = 12;
            std::memcpy(e + Z::Sezione0 + Z::Passo, &pv, 4);
            x[M::BarreFascio] = 2;
            x[M::FiIncl] = 14;
            const float ved = 20000, vid = 12000;
            std::memcpy(e + Z::Sezione0 + Z::VEd, &ved, 4);
            std::memcpy(x + M::Vid, &vid, 4);
            ScriviBordiMaschioAperture(e, false, c.bordi);
            TNormaRisultati n;
            n.Normativa = vantor::TNormativa::DM2008;
            const auto r = RisultatiPareteRegolareCA(*p, n, 0);
            auto valore = [&](const std::string& q) {
                const int i = r.Percorso(q);
                return i >= 0 ? r.Righe[static_cast<std::size_t>(i)].Valore : "assente: " + q;
            };
            EXPECT_EQ(valore("Armatura/Orizzontale/Longitudinali"), "Ø8/20.0 cm");
            EXPECT_EQ(valore("Armatura/Verticale"), "Ø12/15.0 cm");
            EXPECT_EQ(valore("Armatura/Orizzontale/Infittimento ai bordi"), c.infittimento);
            EXPECT_EQ(valore("Armatura/Inclinata alla base"), "8Ø14");
            // Its bundles against half the design shear, as a pier of the
            // newer kind: 12 000 / 10 000.
            const int gi = r.Percorso("Slv/Sezione inferiore/Taglio Armatura inclinata");
            ASSERT_GE(gi, 0);
            const int meta = r.Cerca(gi, "Vsd/2 [daN]");
            ASSERT_GE(meta, 0);
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(meta)].Valore, "10000.00");
            EXPECT_EQ(valore("Slv/Sezione inferiore/Taglio Armatura inclinata/S"), "1.20");
            EXPECT_LT(r.Percorso("Slv/Sezione superiore/Taglio Armatura inclinata"), 0);
            continue;
        }
        p->NewVer = true;
        p->NumPezzi = 1;
        p->Luce = 250;
        p->Spess = 20;
        p->Luci_M2.Set<float>(0, 250.0f);
        p->EsitoVerifica = checkdata::EV_OK;
        p->New_Slu.Eseguita = true;
        p->New_Slu.DatiVer.DOP.resize(2);
        uint8_t* e = p->New_Slu.DatiVer.DOP[0].data();
        if (c.maschio) {
            e[M::Base + M::Marca] = M::MarcaMaschio;
            e[M::Base + M::FiOrizz] = 8;
            const float po = 20, pv = 15, angolo = 45;
            std::memcpy(e + M::Base + M::PassoOrizz, &po, 4);
            e[Z::Fi] = 12;
            std::memcpy(e + Z::Passo, &pv, 4);
            e[M::Base + M::BarreFascio] = 2;
            e[M::Base + M::FiIncl] = 14;
            std::memcpy(e + M::Base + M::AngoloIncl, &angolo, 4);
            ScriviBordiMaschioAperture(e, true, c.bordi);
            p->New_Slu.DatiVer.DOP[1].data()[M::Base + M::Marca] = M::MarcaMaschio;
        } else {
            checkdata::TDatiArm av{}, ao{};
            av.DiametroProgetto = 12;
            av.Interax = 20;
            ao.DiametroProgetto = 10;
            ao.Interax = 25;
            std::memcpy(e + ElemPareteCA::ArmV, &av, sizeof av);
            std::memcpy(e + ElemPareteCA::ArmOr, &ao, sizeof ao);
            ScriviInfittimentoBordiPareteCA(c.bordi, e);
        }
        TNormaRisultati n;
        n.Normativa = vantor::TNormativa::DM2008;
        const auto r = RisultatiPareteRegolareCA(*p, n, 0);
        auto valore = [&](const std::string& q) {
            const int i = r.Percorso(q);
            return i >= 0 ? r.Righe[static_cast<std::size_t>(i)].Valore : "assente: " + q;
        };
        EXPECT_EQ(valore("Armatura/Orizzontale/Longitudinali"), c.maschio ? "Ø8/20.0 cm" : "Ø10/25.0 cm");
        EXPECT_EQ(valore("Armatura/Verticale"), c.maschio ? "Ø12/15.0 cm" : "Ø12/20.0 cm");
        if (c.infittimento)
            EXPECT_EQ(valore("Armatura/Orizzontale/Infittimento ai bordi"), c.infittimento);
        else
            EXPECT_LT(r.Percorso("Armatura/Orizzontale/Infittimento ai bordi"), 0);
        if (c.maschio)
            EXPECT_EQ(valore("Armatura/Inclinata alla base"), "8Ø14");
        else
            EXPECT_LT(r.Percorso("Armatura/Inclinata alla base"), 0);
    }
}

// The share of the design shear asked of a pier's inclined bars, as the
// check asks it (riferimenti/barre_inclinate_quota.py): VEd 20 000 daN,
// Vid 8 000 daN; half at the wall's base under either code (10 000:
// 0.80 fails) and under NTC at a pier standing on a sill (z 90 cm); a
// quarter there under the Eurocodes (5 000: 1.60 passes).
TEST(PareteApertureProgetto, QuotaDelTaglioPerLeBarreInclinate)
{
    namespace M = PezzoMaschioAperture;
    namespace Z = PezzoPareteCA;
    struct TCaso {
        vantor::TNormativa norma;
        float z;
        const char* riga;
        const char* quota;
        const char* s;
        int esito;
    };
    const TCaso casi[] = {
        {vantor::TNormativa::DM2018, 0.0f, "Vsd/2 [daN]", "10000.00", "0.80", 1},
        {vantor::TNormativa::DM2018, 90.0f, "Vsd/2 [daN]", "10000.00", "0.80", 1},
        {vantor::TNormativa::Eurocodici, 0.0f, "Vsd/2 [daN]", "10000.00", "0.80", 1},
        {vantor::TNormativa::Eurocodici, 90.0f, "Vsd/4 [daN]", "5000.00", "1.60", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.riga) + " z " + std::to_string(c.z));
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->NewVer = true;
        p->NumPezzi = 2;
        p->Luce = 250;
        p->Spess = 20;
        p->Luci_M2.Set<float>(0, 80.0f);
        p->Luci_M2.Set<float>(4, 80.0f);
        p->EsitoVerifica = checkdata::EV_OK;
        p->New_Slu.Eseguita = true;
        p->New_Slu.DatiVer.DOP.resize(4);
        for (std::size_t k = 0; k < 4; ++k) {
            uint8_t* el = p->New_Slu.DatiVer.DOP[k].data();
            el[M::Base + M::Marca] = M::MarcaMaschio;
            const float ved = 20000.0f, vid = 8000.0f, angolo = 45.0f, z = k % 2 == 0 ? c.z : c.z + 120.0f;
            std::memcpy(el + Z::VEd, &ved, 4);
            std::memcpy(el + Z::Z, &z, 4);
            if (k % 2 != 0)
                continue;
            el[M::Base + M::BarreFascio] = 2;
            el[M::Base + M::FiIncl] = 14;
            std::memcpy(el + M::Base + M::AngoloIncl, &angolo, 4);
            std::memcpy(el + M::Base + M::Vid, &vid, 4);
        }
        TNormaRisultati n;
        n.Normativa = c.norma;
        const auto r = RisultatiPareteRegolareCA(*p, n, 0);
        // The ultimate group is "Slv" under NTC, "Slu" under the Eurocodes.
        const int g = r.Percorso(DidascaliaStatoLimite(n) + "/Sezione inferiore/Taglio Armatura inclinata");
        ASSERT_GE(g, 0);
        const int q = r.Cerca(g, c.riga), s = r.Cerca(g, "S");
        ASSERT_GE(q, 0);
        ASSERT_GE(s, 0);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(q)].Valore, c.quota);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(s)].Valore, c.s);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(s)].Esito, c.esito);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(g)].Esito, c.esito);
    }
}

// A pier's uniform vertical rows for a designed spacing: a fractional count
// of spaces goes up, so that the rows are never laid wider than designed;
// the spacing handed to the section engine gives back those rows, laid at
// (L − 2a)/(n − 1). Before, 10.4 spaces of 28 cm went down to 10, laid at
// 29.12 cm. Figures: riferimenti/righe_maschi_aperture.py.
TEST(PareteApertureProgetto, RigheVerticaliNonPiuLarghe)
{
    TDatiPareteCA d;
    d.L = 300;
    d.t = 30;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.0e6;
    d.EpsUd = 0.0675;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'B';
    d.FiVerticali = 12;
    d.FiOrizzontali = 8;
    d.PassoOrizzontali = 20;
    d.VerificaTaglio = false;
    const double a = AffondamentoVerticaliPareteCA(d, 12);
    ASSERT_DOUBLE_EQ(a, 4.4);
    const double u = 291.2;
    struct Caso {
        double passo;
        int righe;
        double posato;
    };
    const Caso casi[] = {
        {28.0, 12, 26.472727},
        {u / 10, 11, 29.12},
        {u / 10 * (1 + 1e-9), 11, 29.12},
        {u / 10 * (1 - 1e-9), 11, 29.12},
        {u / 10.6, 12, 26.472727},
        {66.0, 6, 58.24},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.passo);
        const auto r = RigheVerticaliAperture(d.L, a, c.passo);
        EXPECT_EQ(r.Righe, c.righe);
        EXPECT_NEAR(r.PassoPosato, c.posato, 1e-6);
        EXPECT_LE(r.PassoPosato, c.passo * (1 + 1e-9));
        // The section engine lays the same rows from the spacing handed.
        TDatiPareteCA x = d;
        x.PassoVerticali = r.PassoMotore;
        TSollSezionePareteCA s;
        s.N1 = s.N2 = 50000;
        s.M = 1.0e6;
        const auto rs = VerificaSezionePezzoPareteCA(x, s);
        EXPECT_EQ(rs.RigheVerticali, c.righe);
        EXPECT_NEAR(rs.PassoVerticali, c.posato, 1e-4);
    }
    // No spacing, or a pier shorter than its two insets: no rows.
    EXPECT_EQ(RigheVerticaliAperture(300, a, 0).Righe, 0);
    EXPECT_EQ(RigheVerticaliAperture(8, a, 10).Righe, 0);
    EXPECT_EQ(RigheVerticaliAperture(300, a, std::numeric_limits<double>::quiet_NaN()).Righe, 0);
}
