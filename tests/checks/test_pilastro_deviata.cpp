// Biaxial bending with axial force of given column sections, walked over
// check sections and combinations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "checkdata/preparation/USollecitazioniColonna.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/existing/USollecitazioniPGA_CA.h"
#include "checks/sections/UVerificheSLU2.h"

using namespace checks;
using namespace quarnet;

namespace {

// 30 x 50 cm, 4 D20 at the corners and 2 D16 at mid-depth of the long sides,
// bar axes 4 cm from the faces; about the centroid.
TSezioneNew SezionePilastro()
{
    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f}) {
        for (float y : {-21.f, 21.f})
            s.Ferri.push_back({x, y, 20, 20.f});
        s.Ferri.push_back({x, 0, 16, 16.f});
    }
    return s;
}

// C25/30 and B450C, daN/cm2.
TMaterialiSLU Materiali()
{
    TMaterialiSLU m;
    m.fcd = 0.85 * 250 / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.eps_ud = 0.0675;
    return m;
}

checkdata::TCarichiSEZIONE Carico(float N, float Mx, float My) { return {N, Mx, My, 0, 0, 0, 0, 0}; }

struct TCaso {
    float N, Mx, My;
    double CoeffSic;
};
// riferimenti/pilastro_deviata.py: a 4000-strip integration of the section, the domain
// at NEd traced in 0.1 degree steps and cut by the ray of the acting moment.
constexpr std::array<TCaso, 5> Casi = {{
    {50000, 800000, 300000, 1.97366},
    {120000, -500000, 600000, 1.77438},
    {-10000, 200000, -200000, 3.17083},
    {0, 1.2e+06, 0, 1.15946},
    {300000, 100000, 100000, 0.92469}, // beyond the axial resistance: NRd / NEd
}};

float Leggi(const checkdata::TMomResELEMENTO& e, std::size_t off) { return e.Get<float>(off); }

} // namespace

TEST(PilastroDeviata, CoefficienteDiSicurezzaControDominioIntegratoFine)
{
    const auto s = SezionePilastro();
    const auto m = Materiali();
    for (const auto& c : Casi) {
        SCOPED_TRACE(c.N);
        TRisultatoDeviata r;
        Calcolo_Sez_FlexCompDev_2Mom_B(c.N, c.Mx, c.My, m, s, r);
        ASSERT_EQ(r.Esito, EsitoSezioneOk);
        EXPECT_NEAR(r.CoeffSic, c.CoeffSic, 0.005 * c.CoeffSic);
        EXPECT_EQ(r.Verificata, c.CoeffSic >= 1.0);
        if (c.N < 250000) {
            // The resisting moment lies on the acting direction and carries NEd.
            EXPECT_NEAR(r.NRd, c.N, 1.0);
            EXPECT_NEAR(r.MRx * c.My - r.MRy * c.Mx, 0.0, 1e-4 * std::hypot(r.MRx, r.MRy) * std::hypot(c.Mx, c.My));
        }
    }
}

TEST(PilastroDeviata, CamminaSezioniECombinazioniETieneLaPeggiore)
{
    TInputPilastroDeviata in;
    in.Sezione = SezionePilastro();
    in.Materiali = Materiali();
    in.Ascisse = {0, 150, 300};
    // Foot: cases 0 and 3; middle: case 1 only; head: cases 2, 1 and 0.
    checkdata::TCARICHIELEMENTO car(3);
    for (int i : {0, 3})
        car[0].push_back(Carico(Casi[i].N, Casi[i].Mx, Casi[i].My));
    car[1].push_back(Carico(Casi[1].N, Casi[1].Mx, Casi[1].My));
    for (int i : {2, 1, 0})
        car[2].push_back(Carico(Casi[i].N, Casi[i].Mx, Casi[i].My));
    TOutPilastroDeviata out;
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    ASSERT_EQ(out.Slu.size(), 3u);
    const struct {
        int entrata, combinazione, caso;
        float x;
    } attesi[] = {{0, 1, 3, 0}, {1, 0, 1, 150}, {2, 1, 1, 300}};
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.entrata);
        const auto& e = out.Slu[a.entrata][0];
        EXPECT_EQ(e.Get<int32_t>(MomRes::Combinazione), a.combinazione);
        EXPECT_NEAR(Leggi(e, MomRes::CoeffSic), Casi[a.caso].CoeffSic, 0.005 * Casi[a.caso].CoeffSic);
        EXPECT_EQ(Leggi(e, MomRes::Mx), Casi[a.caso].Mx);
        EXPECT_EQ(Leggi(e, MomRes::Ascissa), a.x);
        // 4 D20 + 2 D16
        EXPECT_NEAR(Leggi(e, MomRes::AreaFerri), 4 * 3.14159265 + 2 * 2.0106193, 1e-4);
    }
    EXPECT_TRUE(out.Verificata);
    EXPECT_EQ(out.Codici[1], 0);
    EXPECT_EQ(out.Codici[56], 1);
    EXPECT_NEAR(out.CoeffSicMin, Casi[3].CoeffSic, 0.005 * Casi[3].CoeffSic);

    // Only the ends: two entries, the middle section never read.
    in.SoloEstremi = true;
    car[1].assign(1, Carico(Casi[4].N, Casi[4].Mx, Casi[4].My));
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    ASSERT_EQ(out.Slu.size(), 2u);
    EXPECT_EQ(out.SezioneDiEntrata, (std::vector<int>{0, 2}));
    EXPECT_TRUE(out.Verificata);

    // The squashed middle section fails when every section is walked.
    in.SoloEstremi = false;
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    EXPECT_FALSE(out.Verificata);
    EXPECT_EQ(out.Codici[1], CodiceSluNonVerificata);
    EXPECT_NEAR(out.CoeffSicMin, Casi[4].CoeffSic, 0.005);
}

TEST(PilastroDeviata, DomandaNullaDaIlValoreSentinellaMaNonNascondeLoSforzoNormale)
{
    TInputPilastroDeviata in;
    in.Sezione = SezionePilastro();
    in.Materiali = Materiali();
    const struct {
        float N, Mx, My;
        double CoeffSic;
    } casi[] = {
        {0, 0, 0, SentinellaCoeffSic},
        {1, 50, -90, SentinellaCoeffSic},
        {100000, 50, 50, SentinellaCoeffSic}, // within the axial resistance
        // Nmax = fcd Ac + fyd As (riferimenti/pilastro_deviata.py: 300000 x 0.92469)
        {300000, 50, 50, 0.92469},
        // Nmin = -fyd As = -64882 daN
        {-100000, 0, 0, 0.64882},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.N);
        checkdata::TCARICHIELEMENTO car{{Carico(c.N, c.Mx, c.My)}};
        TOutPilastroDeviata out;
        VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
        const double cs = Leggi(out.Slu[0][0], MomRes::CoeffSic);
        EXPECT_TRUE(std::isfinite(cs));
        EXPECT_NEAR(cs, c.CoeffSic, 0.005 * c.CoeffSic);
        EXPECT_EQ(out.Verificata, c.CoeffSic >= 1.0);
    }
}

TEST(PilastroDeviata, SezioneNonValidaDaUnCodiceEUnMessaggio)
{
    TInputPilastroDeviata in;
    in.Materiali = Materiali();
    checkdata::TCARICHIELEMENTO car{{Carico(50000, 8e5, 3e5)}};
    struct TCasoSezione {
        TSezioneNew s;
        std::string testo;
    };
    TSezioneNew esterno = SezionePilastro();
    esterno.Ferri.push_back({40, 0, 20, 20.f});
    TSezioneNew senzaArea;
    senzaArea.Ferri = esterno.Ferri;
    for (const auto& [s, testo] : {TCasoSezione{esterno, "esterno"}, TCasoSezione{senzaArea, "senza area"}}) {
        SCOPED_TRACE(testo);
        in.Sezione = s;
        TOutPilastroDeviata out;
        VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
        EXPECT_NE(out.EsitoSezione, EsitoSezioneOk);
        EXPECT_NE(out.Messaggio.find(testo), std::string::npos) << out.Messaggio;
        EXPECT_EQ(out.Codici[0], CodiceDatiNonCorretti);
        EXPECT_EQ(out.Codici[1], CodiceSluNonVerificata);
        EXPECT_FALSE(out.Verificata);
        EXPECT_EQ(out.CoeffSicMin, 0.0);
    }
}

TEST(PilastroDeviata, EsitoScrittoNelBloccoDellaColonna)
{
    TInputPilastroDeviata in;
    in.Sezione = SezionePilastro();
    in.Materiali = Materiali();
    in.Ascisse = {0, 150, 300};
    checkdata::TCARICHIELEMENTO car(3);
    car[0] = {Carico(Casi[0].N, Casi[0].Mx, Casi[0].My)};
    car[1] = {Carico(Casi[4].N, Casi[4].Mx, Casi[4].My)};
    car[2] = {Carico(Casi[3].N, Casi[3].Mx, Casi[3].My)};
    TOutPilastroDeviata out;
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    std::array<uint8_t, 2805> buf{};
    checkdata::TColonnaPreFleSLU b(buf.data());
    checkdata::TOpzioniSalvaColonna o;
    o.VerifSoloTestaPiede = 2;
    o.Luce = 300;
    SalvaVerificaPilastroDeviata(out, {3}, {300}, o, b);
    EXPECT_TRUE(b.Bool(checkdata::TColonnaPreFleSLU::Eseguita));
    EXPECT_EQ(b.CodiceSlu(1), CodiceSluNonVerificata);
    EXPECT_FALSE(b.EsitoVerifiche());
    using P = checkdata::TColonnaPreFleSLU;
    const double attesi[] = {Casi[0].CoeffSic, Casi[4].CoeffSic, Casi[3].CoeffSic};
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(b.Get<float>(P::ValResSezTrave + 140 * k + MomRes::CoeffSic), attesi[k], 0.005 * attesi[k]);
}

TEST(PilastroDeviata, MomentiResistentiAgliEstremiETaglioDaGerarchia)
{
    // riferimenti/pilastro_deviata.py, resisting moments about one axis alone (daN·cm).
    constexpr double MRx0 = 1391357.3, MRy0 = 768919.1;
    constexpr double MRx120 = 2219575.9, MRy120 = 1365511.0;
    TInputPilastroDeviata in;
    in.Sezione = SezionePilastro();
    in.Materiali = Materiali();
    in.MomentiEstremi = true;
    // Foot between N = 0 and 120000 daN; head at N = 0 only.
    checkdata::TCARICHIELEMENTO car(2);
    car[0] = {Carico(120000, 1e5, 0), Carico(0, -2e5, 1e5)};
    car[1] = {Carico(0, 3e5, -1e5)};
    TOutPilastroDeviata out;
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    const auto& m = out.MomentiEstremi;
    const double tol = 0.005;
    EXPECT_NEAR(m.PiedeMaxX, std::max(MRx0, MRx120), tol * MRx120);
    EXPECT_NEAR(m.PiedeMinX, -std::max(MRx0, MRx120), tol * MRx120);
    EXPECT_NEAR(m.PiedeMaxY, std::max(MRy0, MRy120), tol * MRy120);
    EXPECT_NEAR(m.PiedeMinY, -std::max(MRy0, MRy120), tol * MRy120);
    EXPECT_NEAR(m.TestaMaxX, MRx0, tol * MRx0);
    EXPECT_NEAR(m.TestaMinX, -MRx0, tol * MRx0);
    EXPECT_NEAR(m.TestaMaxY, MRy0, tol * MRy0);

    // NTC 2018 (7.4.5): VEd = gammaRd (MRd top + MRd bottom) / lp, gammaRd = 1.3
    // in ductility class A, 1.1 in class B (table 7.2.I), lp = 270 cm.
    const struct {
        int classe;
        double gamma;
    } classi[] = {{1, 1.3}, {2, 1.1}};
    for (const auto& c : classi) {
        TTaglioGerarchiaPilastro v;
        ASSERT_TRUE(TaglioGerarchiaPilastro(m, 270, vantor::TNormativa::DM2018, c.classe, v));
        EXPECT_NEAR(v.VEdY, c.gamma * (std::max(MRx0, MRx120) + MRx0) / 270, tol * v.VEdY);
        EXPECT_NEAR(v.VEdX, c.gamma * (std::max(MRy0, MRy120) + MRy0) / 270, tol * v.VEdX);
    }
    TTaglioGerarchiaPilastro v;
    EXPECT_FALSE(TaglioGerarchiaPilastro(m, 0, vantor::TNormativa::DM2018, 1, v));
    EXPECT_EQ(v.VEdY, 0.0);

    // Written into the bending block, foot then head.
    std::array<uint8_t, 2805> buf{};
    checkdata::TColonnaPreFleSLU b(buf.data());
    checkdata::TOpzioniSalvaColonna o;
    o.VerifSoloTestaPiede = 1;
    o.Luce = 300;
    SalvaVerificaPilastroDeviata(out, {2}, {300}, o, b);
    EXPECT_EQ(b.Get<float>(checkdata::TColonnaPreFleSLU::MomResEstr), m.PiedeMaxX);
    EXPECT_EQ(b.Get<float>(checkdata::TColonnaPreFleSLU::MomResEstr + 28), m.TestaMinY);

    // Not asked: all zero.
    in.MomentiEstremi = false;
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    EXPECT_EQ(out.MomentiEstremi.PiedeMaxX, 0.0f);
    EXPECT_EQ(out.MomentiEstremi.TestaMinY, 0.0f);
}

namespace {

// A seismic combination of one check section: the static part S and the
// seismic part |E| of the case's N (compression positive), Mx and My.
struct TScatolaSismica {
    double Cs, En, Mxs, Ex, Mys, Ey;
    // riferimenti/pilastro_angoli_sismici.py: the two senses, and the
    // governing corner with its place among the section's cases.
    double CoeffSenso1, CoeffSenso2, CoeffAngolo;
    float NAngolo, MxAngolo, MyAngolo;
    int Caso;
};
constexpr std::array<TScatolaSismica, 2> Scatole = {{
    // The least compression with both moments at their largest.
    {60000, 50000, 420000, 840000, -140000, 560000, 1.13138, 1.92102, 0.90940, 10000, 1260000, -700000, 13},
    // Above the balanced axial force: the greatest compression with the
    // other sense's larger moments.
    {150000, 40000, -340000, 680000, 170000, 510000, 2.15849, 1.27649, 0.92511, 190000, -1020000, 680000, 18},
}};

// The solver's records of a combination (tension positive, the case's Mx
// = -Ma, My = Mb): the least values S - |E|, the greatest S + |E|.
corlin::TInviluppoDiagAsta Combinazione(const TScatolaSismica& b, bool sismica)
{
    corlin::TInviluppoDiagAsta d{};
    const double k = sismica ? 1.0 : 0.0;
    auto& mn = d.Min.Valori[0];
    auto& mx = d.Max.Valori[0];
    mn[checkdata::PosN] = -(b.Cs + k * b.En), mx[checkdata::PosN] = -(b.Cs - k * b.En);
    mn[checkdata::PosMa] = -(b.Mxs + k * b.Ex), mx[checkdata::PosMa] = -(b.Mxs - k * b.Ex);
    mn[checkdata::PosMb] = b.Mys - k * b.Ey, mx[checkdata::PosMb] = b.Mys + k * b.Ey;
    mn[checkdata::PosVa] = 2000 * k, mx[checkdata::PosVa] = -5000 * k;
    mn[checkdata::PosVb] = -1000 * k, mx[checkdata::PosVb] = 3000 * k;
    return d;
}

} // namespace

// The modal combination keeps no sign: the axial force and the two moments
// of a seismic combination are each known between S - |E| and S + |E|, and
// every corner of that box is a case, not only the two senses. Each row's
// governing corner fails where both senses pass.
TEST(PilastroDeviata, OgniAngoloDelleCombinazioniSismiche)
{
    for (const auto& b : Scatole) {
        SCOPED_TRACE(b.Cs);
        // One check section: the seismic combination twice (a sign variant
        // of the same box) and the vertical loads alone.
        checkdata::TVetSezVerAste m(1, std::vector<checkdata::TSezVerAste>(1));
        m[0][0].Elem = 1;
        m[0][0].DiagSluCmb = {Combinazione(b, true), Combinazione(b, true), Combinazione(b, false)};
        m[0][0].DiagSldCmb = {Combinazione(b, true)};
        checkdata::TElemsAsteVerif el;
        el.Num = 1;
        el.NSez = {1};
        el.IndSef = {1};
        el.Luci = {300};
        el.AstaNonInv = {1};
        checkdata::TOpzioniSollColonna o;
        o.EseguiResistenzaSld = true;
        checkdata::TColonnaSollecitazioni col;
        checkdata::TCarichiColonna car;
        checkdata::CalcolaSollecitazioniColonna(nullptr, &m, o, col, el, {}, car);
        ASSERT_EQ(car.Slu.size(), 1u);
        const auto& l = car.Slu[0];
        // 2 + 2 senses, the vertical loads, 4 node cases of the head and 4 of
        // the foot (the one section is both), then the six other corners of
        // the box once: the earlier cases keep their numbers.
        ASSERT_EQ(l.size(), 19u);
        EXPECT_EQ(l[0].N, b.Cs + b.En);
        EXPECT_EQ(l[1].M1, b.Mxs - b.Ex);
        EXPECT_EQ(l[4].N, b.Cs);
        EXPECT_EQ(l[12].M2, -100);
        for (int a = 0; a < 8; ++a) {
            const float n = a & 1 ? b.Cs - b.En : b.Cs + b.En, mx = a & 2 ? b.Mxs - b.Ex : b.Mxs + b.Ex,
                        my = a & 4 ? b.Mys + b.Ey : b.Mys - b.Ey;
            SCOPED_TRACE(a);
            EXPECT_EQ(std::count_if(l.begin() + 13, l.end(),
                                    [&](const auto& q) { return q.N == n && q.M1 == mx && q.M2 == my; }),
                      a == 0 || a == 7 ? 0 : 1);
        }
        for (std::size_t i = 13; i < l.size(); ++i) {
            EXPECT_EQ(l[i].Ordinale, static_cast<int>(i) + 1);
            // The larger shears of the two senses, as magnitudes.
            EXPECT_EQ(l[i].V1, 5000);
            EXPECT_EQ(l[i].V2, 3000);
        }
        // The damage-limitation list has the same corners, padded to the length.
        ASSERT_EQ(car.Sld.size(), 1u);
        ASSERT_EQ(car.Sld[0].size(), 19u);
        EXPECT_EQ(car.Sld[0][7].N, l[18].N);
        EXPECT_EQ(car.Sld[0][7].M1, l[18].M1);
        EXPECT_EQ(car.Sld[0][8], checkdata::TCarichiSEZIONE{});

        // The check of the section keeps the governing corner.
        TInputPilastroDeviata in;
        in.Sezione = SezionePilastro();
        in.Materiali = Materiali();
        TOutPilastroDeviata out;
        VerificaSezionePilastroPressoflessioneDeviata(in, car.Slu, out);
        EXPECT_FALSE(out.Verificata);
        EXPECT_NEAR(out.CoeffSicMin, b.CoeffAngolo, 0.005 * b.CoeffAngolo);
        const auto& e = out.Slu[0][0];
        EXPECT_EQ(e.Get<int32_t>(MomRes::Combinazione), b.Caso);
        EXPECT_EQ(Leggi(e, MomRes::N), b.NAngolo);
        EXPECT_EQ(Leggi(e, MomRes::Mx), b.MxAngolo);
        EXPECT_EQ(Leggi(e, MomRes::My), b.MyAngolo);
        // Both senses alone pass.
        for (int i : {0, 1}) {
            TRisultatoDeviata r;
            Calcolo_Sez_FlexCompDev_2Mom_B(l[i].N, l[i].M1, l[i].M2, in.Materiali, in.Sezione, r);
            EXPECT_NEAR(r.CoeffSic, i == 0 ? b.CoeffSenso1 : b.CoeffSenso2, 0.005 * r.CoeffSic);
            EXPECT_TRUE(r.Verificata);
        }
    }
}

// A step of the seismic assessment reads each combination as written (the
// response curve's part added to the static one) and again with its seismic
// part reversed: the two senses. A column meets every other corner of that
// box too, the shear demand (the elastic forces with q = 1.5, in the same
// order) with the larger magnitude of the two senses at the corner's N. The
// least compression with both moments at their largest governs and fails,
// where both senses and the vertical loads alone pass
// (riferimenti/pilastro_angoli_pga.py).
TEST(PilastroDeviata, OgniAngoloDelPassoDiValutazione)
{
    // Static part and |E| of the case's N (compression positive), Mx, My.
    constexpr double Cs = 50000, En = 45000, Mxs = 300000, Ex = 800000, Mys = -100000, Ey = 600000;
    // The solver's records (tension positive, Ma = -Mx, Mb = My), shears
    // Va 2000 +- 9000, Vb -1500 +- 4000; the elastic ones with twice |E|.
    auto record = [&](double k, double kv) {
        checkdata::TSollAsta r{};
        r[checkdata::PosN] = -(Cs - k * En);
        r[checkdata::PosMa] = -(Mxs - k * Ex);
        r[checkdata::PosMb] = Mys + k * Ey;
        r[checkdata::PosVa] = 2000 + kv * 9000;
        r[checkdata::PosVb] = -1500 + kv * 4000;
        return r;
    };
    // The seismic combination, the vertical loads alone, the reverse.
    checkdata::TVetSollAsta l = {record(1, 1), record(0, 0), record(-1, -1)};
    checkdata::TVetSollAsta ela = {record(1, 2), record(0, 0), record(-1, -2)};
    const std::vector<bool> sism = {false, true, false, true};
    checkdata::AggiungiAngoliCombinazioniPGA(2, sism, l, &ela);
    ASSERT_EQ(l.size(), 9u);
    ASSERT_EQ(ela.size(), 9u);
    // The earlier entries keep their place.
    EXPECT_EQ(l[2], record(-1, -1));
    std::vector<bool> tutte(l.size(), true);
    const auto casi = CarichiColonnaCombinazioniPGA(l, tutte, false);
    const auto taglio = CarichiColonnaCombinazioniPGA(ela, tutte, false);
    ASSERT_EQ(casi.size(), 9u);
    for (int a = 0; a < 8; ++a) {
        SCOPED_TRACE(a);
        const float n = a & 1 ? Cs + En : Cs - En, mx = a & 2 ? Mxs + Ex : Mxs - Ex, my = a & 4 ? Mys - Ey : Mys + Ey;
        EXPECT_EQ(std::count_if(casi.begin() + 3, casi.end(),
                                [&](const auto& q) { return q.N == n && q.M1 == mx && q.M2 == my; }),
                  a == 0 || a == 7 ? 0 : 1);
    }
    for (std::size_t i = 3; i < casi.size(); ++i) {
        EXPECT_EQ(casi[i].V1, 11000);
        EXPECT_EQ(casi[i].V2, 5500);
        EXPECT_EQ(taglio[i].N, casi[i].N);
        EXPECT_EQ(taglio[i].V1, 20000);
        EXPECT_EQ(taglio[i].V2, 9500);
    }
    // A sign variant of the combination (its seismic part the other way,
    // then the two reversed) is the same box: added once; a combination
    // that is not seismic has no box.
    checkdata::TVetSollAsta due = {record(1, 1), record(-1, -1), record(-1, -1), record(1, 1)};
    checkdata::AggiungiAngoliCombinazioniPGA(2, {false, true, true}, due);
    EXPECT_EQ(due.size(), 10u);
    checkdata::TVetSollAsta statica = {record(0, 0)};
    checkdata::AggiungiAngoliCombinazioniPGA(1, {false, false}, statica);
    EXPECT_EQ(statica.size(), 1u);

    TInputPilastroDeviata in;
    in.Sezione = SezionePilastro();
    in.Materiali = Materiali();
    TOutPilastroDeviata out;
    VerificaSezionePilastroPressoflessioneDeviata(in, {casi}, out);
    EXPECT_FALSE(out.Verificata);
    EXPECT_NEAR(out.CoeffSicMin, 0.94663, 0.005 * 0.94663);
    const auto& e = out.Slu[0][0];
    EXPECT_EQ(Leggi(e, MomRes::N), 5000);
    EXPECT_EQ(Leggi(e, MomRes::Mx), 1100000);
    EXPECT_EQ(Leggi(e, MomRes::My), -700000);
    // The two senses alone pass.
    const double sensi[2] = {1.54004, 1.22515};
    for (int i : {0, 2}) {
        TRisultatoDeviata r;
        Calcolo_Sez_FlexCompDev_2Mom_B(casi[i].N, casi[i].M1, casi[i].M2, in.Materiali, in.Sezione, r);
        EXPECT_NEAR(r.CoeffSic, sensi[i / 2], 0.005 * r.CoeffSic);
        EXPECT_TRUE(r.Verificata);
    }
}
