// Strengthened member ends of the pushover's fibre model checked by hand:
// the yield moment of a beam with a bonded FRP strip by strain
// compatibility (CNR-DT 200 R1/2013 §4.1.3 for the debonding strain), the
// concrete of a column wrapped in FRP (CNR-DT 200 R1/2013 §4.5.3) and the
// ultimate moment of a column with a concrete jacket taken as a monolithic
// member (Circolare NTC 2018 C8.7.4.2.1) by the stress block of NTC 2018
// §4.1.2.3.4; and the tags the section builder takes.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "MensolaPushover.h"
#include "calcrun/pushover/UPushover.h"
#include "calcrun/pushover/UPushoverFormule.h"
#include "calcrun/pushover/UPushoverModello.h"
#include "calcrun/pushover/UPushoverSezioniNL.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "platform/corlin/Nl_materiali.h"
#include "platform/corlin/Nl_sezioni.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor2/Consolidamento.h"

using namespace calcrun;
namespace nl = corlin::nl;

namespace test_pushover_sezioni_nl {

constexpr double Pi = std::numbers::pi;
constexpr double Fcd = 0.85 * 250 / 1.5, Fyd = 4500 / 1.15, Es = 2.0e6;

nl::SezioneFibre SezioneNL(const std::vector<TPatchFibre>& patch,
                           const std::map<int, const nl::MaterialeUniassiale*>& m)
{
    nl::SezioneFibre s;
    for (const auto& p : patch) {
        const auto& mat = *m.at(p.Mat);
        const auto& q = p.P;
        if (p.Tipo == TTipoForma_Quad) {
            const double yz[4][2] = {{q[1], q[0]}, {q[3], q[2]}, {q[5], q[4]}, {q[7], q[6]}};
            s.PatchQuad(mat, p.Mat, p.n1, p.n2, yz);
        } else if (p.Tipo == TTipoForma_Tondino) {
            s.AggiungiFibra(q[1], q[0], q[2], mat, p.Mat);
        }
    }
    s.ImpostaDeformazioni({});
    return s;
}

// Moment with no axial force when the fibre at height y reaches the strain
// eps (tension positive). The curvature grows in small steps from zero, each
// equilibrium starting from the last one, then the last step is bisected:
// past the concrete's ultimate strain a fibre carries nothing, and a section
// taken at once to a large curvature can find another plane of zero force.
double MomentoConDeformazione(nl::SezioneFibre& s, double y, double eps, double* curvatura = nullptr)
{
    auto raggiunta = [&](double e) { return eps > 0 ? e >= eps : e <= eps; };
    double lo = 0, hi = 0, e0 = 0;
    for (int i = 1; i <= 10000; ++i) {
        hi = 1e-6 * i;
        EXPECT_TRUE(nl::EquilibraSforzoNormale(s, 0.0, hi, e0));
        if (raggiunta(e0 - y * hi))
            break;
        lo = hi;
    }
    double e0lo = 0;
    EXPECT_TRUE(nl::EquilibraSforzoNormale(s, 0.0, lo, e0lo));
    for (int i = 0; i < 60; ++i) {
        const double k = (lo + hi) / 2;
        double e = e0lo;
        EXPECT_TRUE(nl::EquilibraSforzoNormale(s, 0.0, k, e));
        if (raggiunta(e - y * k)) {
            hi = k;
        } else {
            lo = k;
            e0lo = e;
        }
    }
    double e = e0lo;
    nl::EquilibraSforzoNormale(s, 0.0, (lo + hi) / 2, e);
    if (curvatura != nullptr)
        *curvatura = (lo + hi) / 2;
    return std::abs(s.Forze()[nl::cMz]);
}

// Parabola of the concrete (εc2 = 2 ‰) over a compressed depth x with top
// strain ec: resultant C = b·x·fcd·(a − a²/3) and its moment about the
// neutral axis b·x²·fcd·(2a/3 − a²/4), a = ec/εc2 ≤ 1.
void ParabolaCalcestruzzo(double b, double x, double ec, double& C, double& Mna)
{
    const double a = ec / 0.002;
    C = b * x * Fcd * (a - a * a / 3);
    Mna = b * x * x * Fcd * (2 * a / 3 - a * a / 4);
}

struct MaterialiNL {
    nl::MaterialeCalcestruzzo cls{-Fcd, -0.002, -Fcd, -0.0035};
    nl::MaterialeEpp acc{Es, Fyd / Es, -Fyd / Es};
};

// Beam 30 × 50, 3φ16 at d = 46, a CFRP sheet 20 cm wide of one ply of
// 0.165 mm (Ef = 230000 N/mm², εfk = 15 ‰) bonded to the bottom face over
// the whole member. C25/30: fcm = 33, fctm = 0.30·25^(2/3) = 2.5650 N/mm².
// bf/b = 0.667: kb = max(1, √((2 − 0.667)/(1 + 0.667))) = 1;
// ΓFd = 1·0.023·√(33·2.565) = 0.21161 N/mm;
// ffdd = √(2·230000·0.21161/0.165)/1.2 = 640.07 N/mm², εfdd = 2.7829 ‰
// (below ηa·εfk/γf = 0.85·15/1.1 = 11.6 ‰).
// Yield of the bars (εy = 3913/2e6 = 1.9565 ‰): x from C = As·fyd + Af·Ef·εf
// with the sheet's strain εf = εy·(50.00825 − x)/(46 − x) below εfdd, the
// moment about the neutral axis.
TEST(PushoverSezioniNL, StrisciaFrpAlzaIlMomentoDiSnervamento)
{
    TRinforzoNL r;
    r.Tecnica = TTecnicaRinforzo::Frp;
    r.TipoElemento = 3;
    r.Ef = 230000;
    r.EpsFk = 15;
    r.EtaA = 0.85;
    r.GammaFd = 1.2;
    r.Strisce[1] = {true, 20, 1, 0.165}; // bottom, initial end
    r.Strisce[3] = {true, 20, 1, 0.165}; // bottom, final end
    const double epsFdd = DeformazioneDelaminazioneStrisciaNL(r, r.Strisce[1], 30, 250);
    EXPECT_NEAR(epsFdd, 2.7829, 0.002);
    EXPECT_EQ(DeformazioneDelaminazioneStrisciaNL(r, r.Strisce[0], 30, 250), 0.0); // no top strip

    const double tf = 0.0165, Af = 20 * tf, Ef = 2.3e6, As = 3 * Pi * 1.6 * 1.6 / 4, d = 46;
    const double epsY = Fyd / Es;
    auto momentoSnervamento = [&](bool frp) {
        TFormeSezione forme;
        TFormaSezioneNL f;
        f.Forma = 'R';
        f.B1 = 30;
        f.H1 = 50;
        FormeSezioneCalcestruzzo(forme, f, 4);
        if (frp)
            FormeStrisceFrpNL(forme, &r, 50);
        std::vector<TFerroSez> ferri;
        for (double x : {-10.0, 0.0, 10.0})
            ferri.push_back({TPuntoS{x, 25 - d}, 1.6, 2});
        const auto p = PatchSezioneFibre(forme, ferri, TEstrApp_Iniziale, {1, 1, 3, 4}, 0.5, 2.0);
        MaterialiNL m;
        // The engine's strip law: tension only, broken past εfdd.
        nl::MaterialeLimitato strip(std::make_unique<nl::MaterialeEppGap>(Ef, Ef * epsFdd / 1000), -1.0,
                                    epsFdd / 1000);
        auto s = SezioneNL(p, {{1, &m.cls}, {2, &m.acc}, {4, &strip}});
        return MomentoConDeformazione(s, 25 - d, epsY);
    };
    auto mano = [&](bool frp) {
        const double hf = 50 + tf / 2;
        double lo = 1, hi = 40, C = 0, Mna = 0;
        for (int i = 0; i < 100; ++i) {
            const double x = (lo + hi) / 2;
            ParabolaCalcestruzzo(30, x, epsY * x / (d - x), C, Mna);
            const double T = As * Fyd + (frp ? Af * Ef * epsY * (hf - x) / (d - x) : 0);
            (C > T ? hi : lo) = x;
        }
        const double x = (lo + hi) / 2;
        ParabolaCalcestruzzo(30, x, epsY * x / (d - x), C, Mna);
        EXPECT_LT(epsY * (hf - x) / (d - x), epsFdd / 1000); // the sheet holds at yield
        return Mna + As * Fyd * (d - x) + (frp ? Af * Ef * epsY * (hf - x) * (hf - x) / (d - x) : 0);
    };
    const double My0 = momentoSnervamento(false), My = momentoSnervamento(true);
    EXPECT_NEAR(My0, mano(false), 0.01 * mano(false));
    EXPECT_NEAR(My, mano(true), 0.01 * mano(true));
    // The sheet's share, about 8 % of the bare beam's.
    EXPECT_NEAR(My - My0, mano(true) - mano(false), 0.05 * (mano(true) - mano(false)));
}

// Column 40 × 40 wrapped continuously in three plies of a CFRP sheet of
// 0.165 mm (Ef = 230000 N/mm², εfk = 15 ‰) over its foot, corners rounded
// to 2 cm; fcd = 14.167 N/mm².
// ρf = 2·0.495·800/400² = 0.00495; εfd,rid = min(0.85·15/1.1, 4) = 4 ‰;
// fl = ½·0.00495·230000·0.004 = 2.277 N/mm²; kH = 1 − 2·360²/(3·400²) = 0.46;
// fl,eff = 1.04742 (0.07393 fcd ≥ 0.05 fcd: the wrap confines);
// fcc = fcd·(1 + 2.6·0.07393^(2/3)) = 20.655 N/mm²;
// εccu = 0.0035 + 0.015·√0.07393 = 7.5785 ‰. The final end lies outside the
// wrapped zone and keeps the plain concrete.
TEST(PushoverSezioniNL, CalcestruzzoDiUnPilastroFasciatoFRP)
{
    TRinforzoNL r;
    r.Tecnica = TTecnicaRinforzo::Frp;
    r.TipoElemento = 1;
    r.Ef = 230000;
    r.EpsFk = 15;
    r.EtaA = 0.85;
    r.RaggioSpigolo = 2;
    r.ZonaI = {true, 20, 0, 0, 3, 0.165};
    const double fl = 0.5 * 2 * 0.495 * 800 / (400.0 * 400) * 230000 * 0.004, flEff = 0.46 * fl;
    const double rapporto = flEff / (Fcd / 10);
    ASSERT_NEAR(rapporto, 0.07393, 1e-4);
    const double fcc = Fcd * (1 + 2.6 * std::pow(rapporto, 2.0 / 3.0)), eccu = 0.0035 + 0.015 * std::sqrt(rapporto);
    EXPECT_NEAR(fcc, 206.55, 0.05);
    const auto I = MaterialiEstremoCA(&r, 0, 'R', 40, 40, 300, Fcd, 2, 3.5, 75, 0.0035, true);
    EXPECT_NEAR(I.fpc, fcc, 0.01);
    EXPECT_NEAR(I.EpsUCopriferro, eccu, 1e-6);
    EXPECT_NEAR(I.EpsUNucleo, eccu, 1e-6);
    EXPECT_NEAR(I.Eps0, 0.002 * fcc / Fcd, 1e-9);
    const auto J = MaterialiEstremoCA(&r, 1, 'R', 40, 40, 300, Fcd, 2, 3.5, 75, 0.0035, true);
    EXPECT_DOUBLE_EQ(J.fpc, Fcd);
    EXPECT_DOUBLE_EQ(J.EpsUCopriferro, 0.0035);

    // Its ultimate moment with no axial force at the confined εccu, 4φ20 a
    // side at 4 cm from the faces: the confined parabola-rectangle (peak fcc
    // at ε0 = 2 ‰·fcc/fcd) integrated by hand over the depth in slices, the
    // bars elastic-plastic, x by bisection.
    const double e0 = I.Eps0, eu = eccu, b = 40;
    auto sigma = [&](double e) { return e >= e0 ? fcc : fcc * (2 * e / e0 - e * e / (e0 * e0)); };
    auto forze = [&](double x, double& N, double& M) {
        N = M = 0;
        const int n = 4000;
        for (int k = 0; k < n; ++k) {
            const double y = 20 - x * (k + 0.5) / n; // from the top down
            const double e = eu * (y - (20 - x)) / x;
            N += sigma(e) * b * x / n;
            M += sigma(e) * b * x / n * y;
        }
        for (double yb : {16.0, -16.0}) {
            const double sg = std::clamp(Es * eu * (yb - (20 - x)) / x, -Fyd, Fyd);
            N += 4 * sg * Pi;
            M += 4 * sg * Pi * yb;
        }
    };
    double lo = 1, hi = 40, N = 0, Mu = 0;
    for (int i = 0; i < 80; ++i) {
        const double x = (lo + hi) / 2;
        forze(x, N, Mu);
        (N > 0 ? hi : lo) = x;
    }
    forze((lo + hi) / 2, N, Mu);
    TFormeSezione forme;
    TFormaSezioneNL f;
    f.Forma = 'R';
    f.B1 = f.H1 = 40;
    FormeSezioneCalcestruzzo(forme, f, 3);
    std::vector<TFerroSez> ferri;
    for (double yb : {16.0, -16.0})
        for (double x : {-16.0, -5.333, 5.333, 16.0})
            ferri.push_back({TPuntoS{x, yb}, 2.0, 2});
    const auto p = PatchSezioneFibre(forme, ferri, TEstrApp_Iniziale, {1, 3, 0, 0}, 0.5, 2.0);
    nl::MaterialeCalcestruzzo confinato{-I.fpc, -I.Eps0, -I.fpc, -I.EpsUNucleo};
    nl::MaterialeCalcestruzzo copriferro{-I.fpc, -I.Eps0, -I.fpc, -I.EpsUCopriferro};
    MaterialiNL m;
    auto s = SezioneNL(p, {{1, &confinato}, {3, &copriferro}, {2, &m.acc}});
    EXPECT_NEAR(MomentoConDeformazione(s, 20, -eccu * 0.999), Mu, 0.015 * Mu);
}

// Column 30 × 30 (4φ16 at ±11) jacketed by 10 cm on every side to 50 × 50
// with 8φ20 (corners at ±21 and the middle of each side), the jacket's
// concrete as the column's: as a monolithic member the stress block 0.8x·fcd
// over the 50 cm width, the bars at the strain of their height.
TEST(PushoverSezioniNL, PilastroIncamiciatoComeMonolitico)
{
    TSezioneCAPushover s;
    s.B = s.H = 30;
    s.Copriferro = 3;
    for (double y : {11.0, -11.0})
        for (double x : {-11.0, 11.0})
            s.Barre.push_back({x, y, Pi * 0.64, 16});
    s.Camicia.Tipo = 15;
    s.Camicia.d = {10, 10, 0, 0};
    const double Ab = Pi;
    for (double y : {21.0, 0.0, -21.0})
        for (double x : {-21.0, 0.0, 21.0})
            if (x != 0 || y != 0)
                s.Camicia.Barre.push_back({x, y, Ab});
    ASSERT_EQ(CalcolaSezioneConsolidataCA(s.Camicia).size(), 8u);

    bool esito = false;
    int tag = 0, sez = 0;
    TSezioniFibreNL sz(nullptr, esito, tag, sez, 0.5, 2.0);
    sz.Dimensiona(2);
    FormeSezioneCalcestruzzo(sz.FormeSezione, FormaSezione(s), s.Copriferro);
    FormeCamicia(sz.FormeSezione, 15, s.Camicia.d, 30, 30, 5);
    sz.PreparaFerriSezione(s, true, 2, 6);
    ASSERT_EQ(sz.FerriSezione.size(), 12u);
    EXPECT_EQ(sz.FerriSezione.back().Idmat, 6);
    EXPECT_NEAR(sz.FerriSezione.back().diam, 2.0, 1e-12);
    const auto p = PatchSezioneFibre(sz.FormeSezione, sz.FerriSezione, TEstrApp_Iniziale, {1, 1, 0, 0}, 0.5, 2.0);
    MaterialiNL m;
    auto sec = SezioneNL(p, {{1, &m.cls}, {5, &m.cls}, {2, &m.acc}, {6, &m.acc}});

    std::vector<std::pair<double, double>> barre; // y, area
    for (const auto& b : s.Barre)
        barre.push_back({b.z, b.Area});
    for (const auto& b : s.Camicia.Barre)
        barre.push_back({b.z, b.Area});
    auto forze = [&](double x, double& N, double& M) {
        N = 0.8 * x * 50 * Fcd;
        M = N * (25 - 0.4 * x);
        for (const auto& [y, A] : barre) {
            const double sg = std::clamp(Es * 0.0035 * (y - (25 - x)) / x, -Fyd, Fyd);
            N += sg * A;
            M += sg * A * y;
        }
    };
    double lo = 1, hi = 50, N = 0, Mu = 0;
    for (int i = 0; i < 100; ++i) {
        const double x = (lo + hi) / 2;
        forze(x, N, Mu);
        (N > 0 ? hi : lo) = x;
    }
    forze((lo + hi) / 2, N, Mu);
    EXPECT_NEAR(MomentoConDeformazione(sec, 25, -0.0035), Mu, 0.02 * Mu);
}

// The same jacketed column with the laws the fibre model gives a jacketed
// member (Circolare 2019 C8.7.4.2.1: My* = 0.9 My, θy* = 0.9 θy,
// θu* = θu): strengths and the rising branches of the monolithic member's
// concrete and steels times 0.9, moduli kept, the collapse strains kept.
// Without axial force the path up to yield is the monolithic one shrunk by
// 0.9 on both axes, checked against the monolithic section by hand at the
// yield of the bottom bars (y = −21, strain compatibility with the
// parabola); the section collapses at the monolithic member's concrete
// strain 3.5 ‰ and curvature (tests/calcrun/riferimenti/
// pilastro_incamiciato_fibre.py: φu 3.706684e-4 against the monolithic
// 3.715808e-4, Mu 2447992.8 daN·cm; the laws that scaled every strain by
// 0.9 collapsed at 0.9 φu = 3.344227e-4).
TEST(PushoverSezioniNL, PilastroIncamiciatoRidotto)
{
    constexpr double k = FattoreCamiciaCA;
    const auto lc = ScalaLeggeCalcestruzzoNL({Fcd, 0.002, Fcd, 0.0035}, k);
    EXPECT_DOUBLE_EQ(lc.fpc, 0.9 * Fcd);
    EXPECT_DOUBLE_EQ(lc.eps0, 0.9 * 0.002);
    EXPECT_DOUBLE_EQ(lc.epsU, 0.0035);
    const auto la = LeggeAcciaioBarreNL(TAcciaioPushover{4500, 4500, Fyd, Es, 75, false, false}, k);
    EXPECT_DOUBLE_EQ(la.fy, 0.9 * Fyd);
    EXPECT_DOUBLE_EQ(la.E, Es);
    EXPECT_DOUBLE_EQ(la.epsU, 0.075);
    // A hardening steel reaches 0.9 ft at its own εu.
    const TAcciaioPushover incrudente{4500, 5400, 4500, Es, 75, true, false};
    const auto lh = LeggeAcciaioBarreNL(incrudente, k);
    EXPECT_NEAR(lh.fy + lh.b * Es * (0.075 - lh.fy / Es), 0.9 * 5400, 1e-6);
    EXPECT_NEAR(LeggeAcciaioBarreNL(incrudente).fy + LeggeAcciaioBarreNL(incrudente).b * Es * (0.075 - 4500 / Es),
                5400, 1e-6);
    EXPECT_DOUBLE_EQ(LeggeAcciaioBarreNL(TAcciaioPushover{4500, 4500, Fyd, Es, 75, false, false}).fy, Fyd);

    TSezioneCAPushover s;
    s.B = s.H = 30;
    s.Copriferro = 3;
    std::vector<std::pair<double, double>> barre; // y, area
    for (double y : {11.0, -11.0})
        for (double x : {-11.0, 11.0}) {
            s.Barre.push_back({x, y, Pi * 0.64, 16});
            barre.push_back({y, Pi * 0.64});
        }
    s.Camicia.Tipo = 15;
    s.Camicia.d = {10, 10, 0, 0};
    for (double y : {21.0, 0.0, -21.0})
        for (double x : {-21.0, 0.0, 21.0})
            if (x != 0 || y != 0) {
                s.Camicia.Barre.push_back({x, y, Pi});
                barre.push_back({y, Pi});
            }
    bool esito = false;
    int tag = 0, sez = 0;
    TSezioniFibreNL sz(nullptr, esito, tag, sez, 0.5, 2.0);
    sz.Dimensiona(2);
    FormeSezioneCalcestruzzo(sz.FormeSezione, FormaSezione(s), s.Copriferro);
    FormeCamicia(sz.FormeSezione, 15, s.Camicia.d, 30, 30, 5);
    sz.PreparaFerriSezione(s, true, 2, 2);
    const auto p = PatchSezioneFibre(sz.FormeSezione, sz.FerriSezione, TEstrApp_Iniziale, {1, 1, 0, 0}, 0.5, 2.0);
    nl::MaterialeCalcestruzzo cls(-lc.fpc, -lc.eps0, -lc.fpcu, -lc.epsU);
    nl::MaterialeLimitato acc(std::make_unique<nl::MaterialeAcciaioBilineare>(la.fy, la.E, la.b), -la.epsU, la.epsU);
    auto sec = SezioneNL(p, {{1, &cls}, {5, &cls}, {2, &acc}});

    // The monolithic 50 × 50 by hand; the compressed depth x by bisection.
    auto risolvi = [&](auto&& forze) {
        double lo = 1, hi = 45, N = 0, M = 0;
        for (int i = 0; i < 100; ++i) {
            const double x = (lo + hi) / 2;
            forze(x, N, M);
            (N > 0 ? hi : lo) = x;
        }
        forze((lo + hi) / 2, N, M);
        return M;
    };
    auto barreM = [&](auto&& eps, double& N, double& M) {
        for (const auto& [y, A] : barre) {
            const double sg = std::clamp(Es * eps(y), -Fyd, Fyd);
            N += sg * A;
            M -= sg * A * y;
        }
    };
    const double epsY = Fyd / Es;
    const double My = risolvi([&](double x, double& N, double& M) {
        double C = 0, Mna = 0;
        const double ec = epsY * x / (46 - x);
        EXPECT_LT(ec, 0.002);
        ParabolaCalcestruzzo(50, x, ec, C, Mna);
        N = -C;
        M = C * (25 - x) + Mna;
        barreM([&](double y) { return epsY * (25 - x - y) / (46 - x); }, N, M);
        N = -N; // compression ahead of tension: x too large
    });
    const double Mu = risolvi([&](double x, double& N, double& M) {
        N = -0.8 * x * 50 * Fcd;
        M = -N * (25 - 0.4 * x);
        barreM([&](double y) { return 0.0035 * (25 - x - y) / x; }, N, M);
        N = -N;
    });
    EXPECT_NEAR(MomentoConDeformazione(sec, -21, k * epsY), k * My, 0.015 * k * My);
    double phiU = 0;
    const double MuJ = MomentoConDeformazione(sec, 25, -0.0035, &phiU);
    EXPECT_NEAR(MuJ, 2447992.8, 0.01 * 2447992.8);
    EXPECT_NEAR(MuJ, k * Mu, 0.02 * k * Mu);
    EXPECT_NEAR(phiU, 3.706684e-4, 0.01 * 3.706684e-4);
}

// With the chain flag down no engine call is made, yet each end takes two
// section tags and four material tags, and the lists keep them.
TEST(PushoverSezioniNL, TagDelleSezioniSenzaMotore)
{
    bool esito = false;
    int tag = 10, sez = 7;
    TSezioniFibreNL sz(nullptr, esito, tag, sez, 2, 5);
    sz.Dimensiona(3);
    EXPECT_EQ(sez, 0);
    EXPECT_EQ(sz.SezioneNLFinale.size(), 3u);
    sz.CreaSezioneFibre(TEstrApp_Iniziale, 1, 2, 0, 0, 100, 200, 1e5, 900, 1e4, sz.SezioneNLIniziale[2],
                        sz.MaterialeTaglioIniziale[2]);
    sz.CreaSezioneFibre(TEstrApp_Finale, 1, 2, 0, 0, 100, 200, 1e5, 900, 1e4, sz.SezioneNLFinale[2],
                        sz.MaterialeTaglioFinale[2]);
    EXPECT_EQ(sz.SezioneNLIniziale[2], 2);
    EXPECT_EQ(sz.SezioneNLFinale[2], 4);
    EXPECT_EQ(sz.MaterialeTaglioIniziale[2], 12); // Te 11, Tz 12, Ty 13, Tt 14
    EXPECT_EQ(sz.MaterialeTaglioFinale[2], 16);
    EXPECT_EQ(tag, 18);
    EXPECT_FALSE(esito);
}

// Column jacketing (kind 15) of a 30 × 30 column by 10 cm a side, cover 3,
// corner bars φ20, three φ16 along each side, φ8 stirrups: the stirrup's
// inner line lies 3 + 0.8 = 3.8 in from the jacket's faces, [−6.2, 36.2]
// from the column's corner; corners tangent inside it at −5.2 and 35.2,
// the intermediate bars at 42.4/4 = 10.6 apart (4.4, 15, 25.6) and 0.8 in;
// the side bars without corners. Sixteen bars, moved to the column's
// centre (−15, −15).
vantor2::Consolidamento_Record Incamiciatura()
{
    vantor2::Consolidamento_Record r;
    r.Tipo = 15;
    r.R[1] = 10;
    r.R[2] = 10;
    r.B[1] = 20; // corner bars
    r.B[2] = 16; // intermediate bars
    r.B[3] = 3;
    r.B[4] = 3;
    r.B[6] = 15; // stirrups: spacing cm, diameter mm
    r.B[7] = 8;
    r.B[8] = 2; // concrete
    r.B[9] = 1; // bar steel
    return r;
}

TEST(PushoverSezioniNL, BarreDellIncamiciaturaDaTipologia)
{
    const auto barre = CalcolaSezioneConsolidataCA(Incamiciatura(), 30, 30, 3, 3);
    ASSERT_EQ(barre.size(), 16u);
    const double Ac = Pi * 4 / 4, Ai = Pi * 1.6 * 1.6 / 4;
    struct Atteso {
        std::size_t i;
        double x, y, A;
    };
    for (const auto& a : {Atteso{0, -20.2, 20.2, Ac}, Atteso{1, 20.2, 20.2, Ac}, Atteso{2, -10.6, 20.4, Ai},
                          Atteso{3, 0, 20.4, Ai}, Atteso{4, 10.6, 20.4, Ai}, Atteso{5, -20.2, -20.2, Ac},
                          Atteso{8, 0, -20.4, Ai}, Atteso{10, -20.4, -10.6, Ai}, Atteso{15, 20.4, 10.6, Ai}}) {
        EXPECT_NEAR(barre[a.i].x, a.x, 1e-4) << a.i;
        EXPECT_NEAR(barre[a.i].y, a.y, 1e-4) << a.i;
        EXPECT_NEAR(barre[a.i].Area, a.A, 1e-5) << a.i;
    }
    // Only the sides: no top or bottom bars; the side bars take the corners.
    auto r = Incamiciatura();
    r.R[2] = 0;
    EXPECT_EQ(CalcolaSezioneConsolidataCA(r, 30, 30, 3, 3).size(), 10u);
    // Beam enlargement with nothing added above: its top side keeps its two
    // corner bars only.
    vantor2::Consolidamento_Record t;
    t.Tipo = 17;
    t.R[1] = t.R[2] = 5;
    t.R[4] = 10;
    t.B[1] = 14;
    t.B[2] = 16;
    t.B[3] = t.B[4] = 2;
    t.B[8] = 8;
    const auto bt = CalcolaSezioneConsolidataCA(t, 30, 50, 3, 3);
    ASSERT_EQ(bt.size(), 6u);
    EXPECT_NEAR(bt[0].y, 25 - 3.8 - 0.7, 1e-4);
    EXPECT_NEAR(bt[2].y, -25 - 10 + 3.8 + 0.7, 1e-4);
    // Kinds outside 15-19 lay nothing; more than 101 bars stop the run.
    t.Tipo = 13;
    EXPECT_TRUE(CalcolaSezioneConsolidataCA(t, 30, 50, 3, 3).empty());
    r = Incamiciatura();
    r.B[3] = r.B[4] = 60;
    EXPECT_ANY_THROW(CalcolaSezioneConsolidataCA(r, 30, 30, 3, 3));
}

// A column of the example building whose section type carries the jacket
// gets it in its fibre section, with its concrete, steel and stirrups.
TEST(PushoverSezioniNL, IncamiciaturaDalModello)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    auto& aste = m.GestioneAste;
    int glob = 0, piano = 0, num = 0;
    nubrel::TAstaMovra a;
    for (int g = 1; g <= aste.getNumElemsGlob() && glob == 0; ++g) {
        aste.getAstaGlob(g, piano, num, a);
        if (a.TipoAsta == nubrel::TTipoAsta::Pilastro && a.Sezione >= 1 &&
            m.EditorTipologie.Tipologia(a.Sezione).Forma == 'R' &&
            m.EditorTipologie.Tipologia(a.Sezione).TipoMateriale == 0)
            glob = g;
    }
    ASSERT_GT(glob, 0);
    auto t = m.EditorTipologie.Tipologia(a.Sezione);
    const double B = t.D[1], H = t.D[2];
    // The rebar record's own cover (5 cm) is the existing column's: the
    // jacket's ties keep the model's column cover of 3 cm.
    ASSERT_FLOAT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3], 3);
    nubrel::TFerriAsta f;
    f.NumSezione = 1;
    f.Copriferro = 5;
    f.DiametroStaffe = 8;
    f.PassoStaffe = 10;
    f.NumMateriale = 1;
    auto& g = f.Gruppi[1];
    for (auto [x, y] : {std::pair{4.0, 4.0}, {B - 4, 4.0}, {B - 4, H - 4}, {4.0, H - 4}}) {
        ++g.NumBarre;
        g.Barre[g.NumBarre] = {float(x), float(y), 16};
    }
    aste.setFerri(piano, num, {f});
    auto r = Incamiciatura();
    r.B[8] = 9; // an empty concrete slot: the column's own concrete
    ASSERT_FALSE(m.EditorMateriali.Cls(9).fcd > 0);
    const int indice = m.EditorConsolidamenti.Aggiungi(r);
    t.NumConsolidamenti = 1;
    t.Consolidamenti[1] = uint8_t(indice + 1);
    m.EditorTipologie.Modifica(a.Sezione, t);

    corlin::TSefInput nl;
    const auto fonte = FontePushoverDaModello(m, nl);
    corlin::TSefAsta s;
    s.AstaModello = glob;
    s.Pilastro = 1;
    TSezioneCAPushover sez;
    ASSERT_TRUE(fonte.Sezione(1, s, sez));
    EXPECT_EQ(sez.Camicia.Tipo, 15);
    EXPECT_EQ(sez.Camicia.d[0], 10);
    EXPECT_EQ(sez.Camicia.d[1], 10);
    EXPECT_EQ(sez.Camicia.Calcestruzzo, sez.Calcestruzzo);
    EXPECT_EQ(sez.Camicia.Acciaio, 1);
    EXPECT_EQ(sez.Camicia.DiamStaffe, 8);
    EXPECT_EQ(sez.Camicia.PassoStaffe, 15);
    ASSERT_EQ(sez.Camicia.Barre.size(), 16u);
    EXPECT_NEAR(sez.Camicia.Barre[0].y, -B / 2 - 10 + 3.8 + 1, 1e-4);
    EXPECT_NEAR(sez.Camicia.Barre[0].z, H / 2 + 10 - 3.8 - 1, 1e-4);
}

// A beam of the example building whose section type carries a widening
// (kind 17, nothing added above, phi 14 corners and phi 8 stirrups): its
// top bars lie at the model's beam cover, 3 + 0.8 + 0.7 cm below the top,
// whatever cover the beam's own rebar record holds (5 cm here).
TEST(PushoverSezioniNL, AllargamentoTraveDalModello)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    ASSERT_FLOAT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[2], 3);
    auto& aste = m.GestioneAste;
    int glob = 0, piano = 0, num = 0;
    nubrel::TAstaMovra a;
    for (int g = 1; g <= aste.getNumElemsGlob() && glob == 0; ++g) {
        aste.getAstaGlob(g, piano, num, a);
        if (a.TipoAsta == nubrel::TTipoAsta::Trave && a.Sezione >= 1 &&
            m.EditorTipologie.Tipologia(a.Sezione).Forma == 'R' &&
            m.EditorTipologie.Tipologia(a.Sezione).TipoMateriale == 0 && !m.EditorTipologie.Tipologia(a.Sezione).Fondazione)
            glob = g;
    }
    ASSERT_GT(glob, 0);
    auto t = m.EditorTipologie.Tipologia(a.Sezione);
    const double B = t.D[1], H = t.D[2];
    nubrel::TFerriAsta f;
    f.NumSezione = 1;
    f.Copriferro = 5;
    f.DiametroStaffe = 8;
    f.PassoStaffe = 10;
    f.NumMateriale = 1;
    auto& g = f.Gruppi[1];
    for (auto [x, y] : {std::pair{4.0, 4.0}, {B - 4, 4.0}, {B - 4, H - 4}, {4.0, H - 4}}) {
        ++g.NumBarre;
        g.Barre[g.NumBarre] = {float(x), float(y), 16};
    }
    aste.setFerri(piano, num, {f});
    vantor2::Consolidamento_Record w;
    w.Tipo = 17;
    w.R[1] = w.R[2] = 5;
    w.R[4] = 10;
    w.B[1] = 14;
    w.B[2] = 16;
    w.B[3] = w.B[4] = 2;
    w.B[8] = 8;
    t.NumConsolidamenti = 1;
    t.Consolidamenti[1] = uint8_t(m.EditorConsolidamenti.Aggiungi(w) + 1);
    m.EditorTipologie.Modifica(a.Sezione, t);

    corlin::TSefInput nl;
    const auto fonte = FontePushoverDaModello(m, nl);
    corlin::TSefAsta s;
    s.AstaModello = glob;
    s.Pilastro = 0;
    TSezioneCAPushover sez;
    ASSERT_TRUE(fonte.Sezione(1, s, sez));
    EXPECT_EQ(sez.Camicia.Tipo, 17);
    ASSERT_EQ(sez.Camicia.Barre.size(), 6u);
    EXPECT_NEAR(sez.Camicia.Barre[0].z, H / 2 - 3.8 - 0.7, 1e-4);
}

// The beam of the first test as a cantilever 300 cm long pushed through the
// driver, 2φ16 on each face at 4 cm and a CFRP sheet 30 cm wide of one ply
// of 0.165 mm on each face (kb = 1, εfdd = 2.7829 ‰ as above). The curve
// peaks when the tension sheet debonds: εf = εfdd at 50.008 cm from the
// compressed face, the tension bars yielded, the compression bars and the
// parabola of the concrete (εc < 2 ‰) at their strains; x by bisection and
// the moment about the neutral axis, over the cantilever's length.
TEST(PushoverSezioniNL, MensolaConStrisceFrpFinoAlDistacco)
{
    const double h = 300, As = 2 * Pi * 1.6 * 1.6 / 4, Af = 30 * 0.0165, Ef = 2.3e6, eFdd = 2.7829e-3;
    const double hf = 50 + 0.0165 / 2, d = 46, d1 = 4;
    TAstaPushover a;
    a.Materiale = 0;
    auto& s = a.Sezione;
    s.B = 30;
    s.H = 50;
    s.Copriferro = 4;
    s.DiamStaffe = 8;
    s.PassoStaffeI = s.PassoStaffeJ = 10;
    for (double z : {-21.0, 21.0})
        for (double y : {-10.0, 10.0})
            s.Barre.push_back({y, z, Pi * 0.64, 16});
    s.Rinforzata = true;
    auto& r = s.Rinforzo;
    r.Tecnica = TTecnicaRinforzo::Frp;
    r.TipoElemento = 3;
    r.Ef = 230000;
    r.EpsFk = 15;
    r.EtaA = 0.85;
    for (auto& g : r.Strisce)
        g = {true, 30, 1, 0.165};
    auto forze = [&](double x, double& C, double& T, double& M) {
        double Mna = 0;
        const double ec = eFdd * x / (hf - x), es1 = eFdd * (x - d1) / (hf - x);
        ParabolaCalcestruzzo(30, x, ec, C, Mna);
        const double s1 = std::clamp(Es * es1, -Fyd, Fyd);
        C += As * s1;
        T = As * Fyd + Af * Ef * eFdd;
        M = Mna + As * s1 * (x - d1) + As * Fyd * (d - x) + Af * Ef * eFdd * (hf - x);
    };
    double lo = 4, hi = 30, C = 0, T = 0, M = 0;
    for (int i = 0; i < 100; ++i) {
        const double x = (lo + hi) / 2;
        forze(x, C, T, M);
        (C > T ? hi : lo) = x;
    }
    const double x = (lo + hi) / 2;
    forze(x, C, T, M);
    ASSERT_LT(eFdd * x / (hf - x), 0.002);
    ASSERT_GT(eFdd * (d - x) / (hf - x), Fyd / Es); // the tension bars yield first
    TPreferenzePushover pref;
    pref.PassoSpostamento = 0.1f;
    pref.DimensioneFibra = 1;
    pref.ConfinamentoStaffeNL = false;
    auto m = mensola::MensolaPushover(a, h);
    const double conFrp = mensola::PiccoTaglioPushover(m, pref);
    EXPECT_NEAR(conFrp, M / h, 0.03 * M / h);
    // Without the strengthening the same beam stays well below.
    pref.ApplicaRinforziNL = false;
    auto m0 = mensola::MensolaPushover(a, h);
    EXPECT_LT(mensola::PiccoTaglioPushover(m0, pref), 0.93 * conFrp);
}

// The jacketed column of PilastroIncamiciatoComeMonolitico as a cantilever
// of 300 cm under a small axial force: its peak base shear is the
// monolithic section's ultimate moment over the length (the plateau past
// 3.5 ‰ adds a little: within 3 %).
TEST(PushoverSezioniNL, MensolaIncamiciata)
{
    TAstaPushover a;
    a.Materiale = 0;
    auto& s = a.Sezione;
    s.B = s.H = 30;
    s.Copriferro = 3;
    s.DiamStaffe = 8;
    s.PassoStaffeI = s.PassoStaffeJ = 10;
    for (double y : {11.0, -11.0})
        for (double x : {-11.0, 11.0})
            s.Barre.push_back({x, y, Pi * 0.64, 16});
    s.Camicia.Tipo = 15;
    s.Camicia.d = {10, 10, 0, 0};
    s.Camicia.DiamStaffe = 8;
    s.Camicia.PassoStaffe = 10;
    std::vector<std::pair<double, double>> barre;
    for (const auto& b : s.Barre)
        barre.push_back({b.z, b.Area});
    for (double y : {21.0, 0.0, -21.0})
        for (double x : {-21.0, 0.0, 21.0})
            if (x != 0 || y != 0) {
                s.Camicia.Barre.push_back({x, y, Pi});
                barre.push_back({y, Pi});
            }
    auto forze = [&](double x, double& N, double& M) {
        N = 0.8 * x * 50 * Fcd;
        M = N * (25 - 0.4 * x);
        for (const auto& [y, A] : barre) {
            const double sg = std::clamp(Es * 0.0035 * (y - (25 - x)) / x, -Fyd, Fyd);
            N += sg * A;
            M += sg * A * y;
        }
    };
    double lo = 1, hi = 50, N = 0, Mu = 0;
    for (int i = 0; i < 100; ++i) {
        const double x = (lo + hi) / 2;
        forze(x, N, Mu);
        (N > 0 ? hi : lo) = x;
    }
    forze((lo + hi) / 2, N, Mu);
    TPreferenzePushover pref;
    pref.PassoSpostamento = 0.25f;
    pref.DimensioneFibra = 1;
    pref.ConfinamentoStaffeNL = false;
    auto m = mensola::MensolaPushover(a, 300);
    // The jacketed member's moment is 0.9 of the monolithic one's.
    EXPECT_NEAR(mensola::PiccoTaglioPushover(m, pref), FattoreCamiciaCA * Mu / 300, 0.03 * FattoreCamiciaCA * Mu / 300);
}

// Steel straps of a beam (class 2, kind 5) over 30 % of its initial end with
// bottom plates 20 cm × 5 mm of S275 (2750 daN/cm²) held by ten φ20
// connectors: each bottom corner gets the plates' force
// 20·0.5·2·(2750/1.05) = 52381 daN over the bars' fyd = 3913 daN/cm², an
// equivalent bar of 13.386 cm² (the connectors' 10·3.14·2²/4·3913/3913 =
// 31.4 cm² do not govern); nothing on top (no plate, no device), nothing at
// the final end (no zone).
TEST(PushoverSezioniNL, BarreEquivalentiDeiNastriDiUnaTrave)
{
    nubrel::TRecordFrp rec;
    rec.Imposta(1, 1, 5, 0, 2);
    auto& b = rec.Byte;
    const std::size_t z = 17;
    b.Set<uint8_t>(z, 1);
    b.Set<float>(z + 1, 30);
    b.Set<int32_t>(z + 5, 5);
    b.Set<float>(z + 9, 4);
    b.Set<uint8_t>(z + 13, 1);
    b.Set<float>(z + 14, 1);
    b.Set<float>(z + 23, 2750);
    b.Set<float>(z + 136, 20);
    b.Set<float>(z + 140, 5);
    b.Set<uint8_t>(z + 144, 1);
    b.Set<int32_t>(z + 145, 10);
    b.Set<int32_t>(z + 149, 20);
    TRinforzoNL r;
    ASSERT_TRUE(RinforzoDaRecordFrp(rec, false, true, 0, r));
    r.FyTabella = 2750;
    const auto I = BarreEquivalentiNastriNL(r, true, 30, 50, 400, Fcd, 3.5, Fyd);
    const double A = 20 * 0.5 * 2 * (2750 / 1.05) / Fyd;
    ASSERT_EQ(I.size(), 2u);
    for (const auto& x : I) {
        EXPECT_NEAR(std::abs(x.x), 15, 1e-4);
        EXPECT_NEAR(x.y, -25, 1e-4);
        EXPECT_NEAR(x.Area, A, 1e-3);
    }
    EXPECT_TRUE(BarreEquivalentiNastriNL(r, false, 30, 50, 400, Fcd, 3.5, Fyd).empty());
    // In the section of the initial end, with the member's bar steel.
    TSezioneCAPushover s;
    s.B = 30;
    s.H = 50;
    s.Barre.push_back({0, -21, Pi, 20});
    bool esito = false;
    int tag = 0, sez = 0;
    TSezioniFibreNL sz(nullptr, esito, tag, sez, 1, 2);
    sz.PreparaFerriSezione(s, true, 7, 9, I);
    ASSERT_EQ(sz.FerriSezione.size(), 3u);
    EXPECT_EQ(sz.FerriSezione[2].Idmat, 7);
    EXPECT_NEAR(Pi * std::pow(sz.FerriSezione[2].diam, 2) / 4, A, 1e-3);
}

// FRP records of the model read into the fibre model's strengthening: a
// beam with a sheet under its initial end and a top strip over the whole
// length, and a column wrapped at its top whose initial end is its foot.
TEST(PushoverSezioniNL, RinforziFrpDalRecord)
{
    const TMaterialeFrpNL frp{230000, 15, 0.85, 1.2};
    nubrel::TRecordFrp t;
    t.Imposta(0, 1, 3, 3, 0);
    auto& b = t.Byte;
    b.Set<float>(260, 25);  // top face width
    b.Set<float>(694, 20);  // bottom face width
    b.Set<uint8_t>(374, 1); // top, in the middle, over the whole length
    b.Set<float>(375, 100);
    b.Set<uint8_t>(379, 2);
    b.Set<float>(380, 0.165f);
    b.Set<uint8_t>(698, 1); // bottom, at the start
    b.Set<float>(699, 30);
    b.Set<uint8_t>(703, 1);
    b.Set<float>(704, 1.2f);
    b.Set<float>(1254, 1);
    b.Set<float>(1258, 1);
    TRinforzoNL r;
    ASSERT_TRUE(RinforzoFrpDaRecord(t, false, true, frp, r));
    EXPECT_EQ(r.TipoElemento, 3);
    EXPECT_EQ(r.DisposizioneTaglio, 2);
    EXPECT_TRUE(r.Strisce[0].Presente);
    EXPECT_TRUE(r.Strisce[2].Presente);
    EXPECT_EQ(r.Strisce[0].Strati, 2);
    EXPECT_DOUBLE_EQ(r.Strisce[0].Larghezza, 25);
    EXPECT_TRUE(r.Strisce[1].Presente);
    EXPECT_FALSE(r.Strisce[3].Presente);
    EXPECT_NEAR(r.Strisce[1].Spessore, 1.2, 1e-6);
    EXPECT_DOUBLE_EQ(r.Strisce[1].Larghezza, 20);
    EXPECT_DOUBLE_EQ(r.Ef, 230000);
    TFormeSezione forme;
    FormeStrisceFrpNL(forme, &r, 50);
    EXPECT_EQ(forme.size(), 3u);
    // Without the FRP's properties the record is not taken.
    EXPECT_FALSE(RinforzoFrpDaRecord(t, false, true, {}, r));

    nubrel::TRecordFrp c;
    c.Imposta(0, 1, 1, 0, 0);
    c.Byte.Set<uint8_t>(8, 1); // wrapped at the top over 20 %
    c.Byte.Set<float>(9, 20);
    c.Byte.Set<uint8_t>(21, 3);
    c.Byte.Set<float>(22, 0.165f);
    c.Byte.Set<float>(496, 2);
    ASSERT_TRUE(RinforzoFrpDaRecord(c, true, true, frp, r));
    EXPECT_FALSE(r.ZonaI.Presente);
    EXPECT_TRUE(r.ZonaJ.Presente);
    EXPECT_EQ(r.ZonaJ.Strati, 3);
    EXPECT_DOUBLE_EQ(r.RaggioSpigolo, 2);
    const auto J = MaterialiEstremoCA(&r, 1, 'R', 40, 40, 300, Fcd, 2, 3.5, 75, 0.0035, true);
    EXPECT_NEAR(J.fpc, 206.55, 0.05); // the wrap of CalcestruzzoDiUnPilastroFasciatoFRP
}

// Column 40 × 40, 2φ16 at 4 cm from each face, its four corners wrapped at
// the foot (its initial end) by CFRP angles of leg 10 cm, one ply of
// 0.165 mm (Ef = 230000 N/mm², εfk = 15 ‰). Debonding on the 40 cm face:
// bf/b = 100/400 = 0.25, kb = √(1.75/1.25) = 1.1832;
// ΓFd = 1.1832·0.023·√(33·2.565) = 0.25037 N/mm;
// εfdd = √(2·0.25037/(230000·0.165))/1.2 = 3.0271 ‰. At the yield of the
// tension bars (d = 36) the angles of the tension side work below it:
// horizontal legs (2 × 10.0165 × 0.0165) at 40.00825 from the compressed
// face, vertical legs (2 × 10 × 0.0165) centred at 35; those of the
// compressed side carry nothing; the compression bars elastic.
TEST(PushoverSezioniNL, AngoliFrpDiUnPilastro)
{
    TRinforzoNL r;
    r.Tecnica = TTecnicaRinforzo::Frp;
    r.TipoElemento = 2;
    r.Ef = 230000;
    r.EpsFk = 15;
    r.EtaA = 0.85;
    r.ZonaI = {true, 20, 0, 0, 1, 0.165};
    r.AngoliFrp = true;
    r.LatoAngolo = 10;
    r.StratiAngolo = 1;
    r.SpessoreAngolo = 0.165;
    TRinforzoNL::TStrisciaFrpNL a{true, 10, 1, 0.165};
    const double eFdd = DeformazioneDelaminazioneStrisciaNL(r, a, 40, 250) / 1000;
    EXPECT_NEAR(eFdd, 3.0271e-3, 2e-6);
    // Two groups of two tags each, the same at both sides of an end.
    bool esito = false;
    int tag = 0, sez = 0;
    TSezioniFibreNL sz(nullptr, esito, tag, sez, 1, 2);
    TMaterialiAstaNL mat;
    MaterialiStrisceFrpNL(sz, &r, 40, 250, mat, 40);
    EXPECT_EQ(tag, 4);
    EXPECT_EQ(mat.MatFrp1, 2);
    EXPECT_EQ(mat.MatFrp2, 2);
    EXPECT_EQ(mat.MatFrp3, 4);
    EXPECT_EQ(mat.MatFrp4, 4);

    TFormaSezioneNL f;
    f.Forma = 'R';
    f.B1 = f.H1 = 40;
    auto momento = [&](bool frp) {
        TFormeSezione forme;
        FormeSezioneCalcestruzzo(forme, f, 3);
        if (frp) {
            const std::size_t n0 = forme.size();
            FormeStrisceFrpNL(forme, &r, 40, 40);
            EXPECT_EQ(forme.size(), n0 + 8);
            for (std::size_t k = n0; k < forme.size(); ++k)
                EXPECT_EQ(forme[k].EstrApp, TEstrApp_Iniziale);
        }
        std::vector<TFerroSez> ferri;
        for (double y : {16.0, -16.0})
            for (double x : {-16.0, 16.0})
                ferri.push_back({TPuntoS{x, y}, 1.6, 2});
        const auto p = PatchSezioneFibre(forme, ferri, TEstrApp_Iniziale, {1, 1, 4, 4}, 0.5, 2.0);
        MaterialiNL m;
        const double E = 2.3e6;
        nl::MaterialeLimitato frpNL(std::make_unique<nl::MaterialeEppGap>(E, E * eFdd), -1.0, eFdd);
        auto s = SezioneNL(p, {{1, &m.cls}, {2, &m.acc}, {4, &frpNL}});
        return MomentoConDeformazione(s, -16, Fyd / Es);
    };
    auto mano = [&](bool frp) {
        const double As = 2 * Pi * 0.64, d = 36, d1 = 4, ey = Fyd / Es, E = 2.3e6;
        const double Ah = 2 * 10.0165 * 0.0165, yh = 40 + 0.0165 / 2, Av = 2 * 10 * 0.0165, yv = 35;
        double lo = 2, hi = 30, M = 0;
        for (int i = 0; i < 100; ++i) {
            const double x = (lo + hi) / 2;
            auto e = [&](double dt) { return ey * (dt - x) / (d - x); };
            double C = 0, Mna = 0;
            ParabolaCalcestruzzo(40, x, -e(0), C, Mna);
            const double s1 = std::clamp(-Es * e(d1), -Fyd, Fyd); // compression positive
            C += As * s1;
            double T = As * Fyd;
            M = Mna + As * s1 * (x - d1) + As * Fyd * (d - x);
            if (frp) {
                EXPECT_LT(e(yh), eFdd);
                T += E * (Ah * e(yh) + Av * e(yv));
                M += E * (Ah * e(yh) * (yh - x) + Av * e(yv) * (yv - x));
            }
            (C > T ? hi : lo) = x;
        }
        return M;
    };
    const double M0 = momento(false), M1 = momento(true);
    EXPECT_NEAR(M0, mano(false), 0.01 * mano(false));
    EXPECT_NEAR(M1, mano(true), 0.01 * mano(true));
    EXPECT_NEAR(M1 - M0, mano(true) - mano(false), 0.08 * (mano(true) - mano(false)));
}

// The shear springs of the existing example's members are brittle
// mechanisms: under the assessment its existing concrete and steel take
// their partial factors over the mean strengths divided by FC, where the
// fibres keep fm/FC; the same model designed as new keeps the strengths as
// entered. A beam 30 x 50 along X (L 450, N 0, phi 6 ties of two legs at
// 20): riferimenti/pushover_fragili_esistenti.py.
TEST(PushoverSezioniNL, TaglioFragileDeiMaterialiEsistenti)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    auto& aste = m.GestioneAste;
    int glob = 0, piano = 0, num = 0;
    nubrel::TAstaMovra a;
    for (int g = 1; g <= aste.getNumElemsGlob() && glob == 0; ++g) {
        aste.getAstaGlob(g, piano, num, a);
        if (a.TipoAsta == nubrel::TTipoAsta::Trave && piano == 1 && std::min(a.Filo1, a.Filo2) == 1 &&
            std::max(a.Filo1, a.Filo2) == 2)
            glob = g;
    }
    ASSERT_GT(glob, 0);
    auto resistenze = [&](const char* caso) {
        SCOPED_TRACE(caso);
        corlin::TSefInput nl;
        const auto fonte = FontePushoverDaModello(m, nl);
        corlin::TSefAsta s;
        s.AstaModello = glob;
        TModelloPushover mp;
        mp.Calcestruzzi = fonte.Calcestruzzi;
        mp.Acciai = fonte.Acciai;
        TAstaPushover asta;
        EXPECT_TRUE(fonte.Sezione(1, s, asta.Sezione));
        mp.Aste.push_back(asta);
        TRisultatiPushover ris;
        ris.SforzoNormaleIniziale.assign(2, 0);
        ris.SforzoNormaleFinale.assign(2, 0);
        ris.ResistenzeNodo.assign(2, {FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX});
        corlin::FeCalcolo_Nl_Temp.ResistenzeTaglioNL.assign(2, {});
        corlin::FeCalcolo_Nl_Dati.LunghezzeCernieraNL.assign(2, {});
        bool esito = false;
        int tag = 0, sez = 0;
        TSezioniFibreNL sz(nullptr, esito, tag, sez, 2, 5);
        sz.Dimensiona(2);
        return SezioniAstaCA(sz, mp, mp.Aste[1], 1, 450, 1e5, 1500, 1e5, {}, ris, {0, 0});
    };
    const auto v = resistenze("valutazione");
    struct {
        double atteso;
        std::size_t k;
    } const valutazione[] = {{3547.775544, 0}, {5912.959241, 1}, {3547.775544, 2}, {5912.959241, 3}};
    for (const auto& c : valutazione)
        EXPECT_NEAR(v[c.k], c.atteso, 0.05) << c.k;
    corlin::TSefInput nl;
    const auto fonte = FontePushoverDaModello(m, nl);
    EXPECT_NEAR(fonte.Calcestruzzi[1].fcd, 166.666667, 1e-3);
    EXPECT_NEAR(fonte.Calcestruzzi[1].FcdFragile(), 111.111111, 1e-3);
    EXPECT_NEAR(fonte.Acciai[1].fyk, 3666.666667, 1e-2);
    EXPECT_NEAR(fonte.Acciai[1].FykFragile(), 3188.405797, 1e-2);

    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    }, {1});
    const auto p = resistenze("progetto");
    EXPECT_NEAR(p[0], 4142.972286, 0.05);
    EXPECT_NEAR(p[1], 6904.953810, 0.05);
}

// The pushover reads an existing material's stored mean and FC as the
// checks do: C25/30 and B450C entered, fcm 200 and fym 4400 from the tests
// at LC1 (FC 1.35): fibres at fm/FC, shear and joints at fm/(FC·γ).
// riferimenti (checks) resistenze_da_media_esistenti.py.
TEST(PushoverSezioniNL, MaterialiDaMediaEFattoreDiConfidenza)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.Cls(1).AlfaCC = 0.85f, e.Cls(1).GammaMc = 1.5f, e.Cls(1).fcd = 0.85f * e.Cls(1).fck / 1.5f;
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, 1.35f, 200.0f});
        e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1, {true, 1.35f, 4400.0f});
    });
    corlin::TSefInput nl;
    const auto fonte = FontePushoverDaModello(m, nl);
    EXPECT_NEAR(fonte.Calcestruzzi[1].fcd, 148.148, 1e-3);
    EXPECT_NEAR(fonte.Calcestruzzi[1].fck, 148.148, 1e-3);
    EXPECT_NEAR(fonte.Calcestruzzi[1].FcdFragile(), 98.765, 1e-3);
    EXPECT_NEAR(fonte.Acciai[1].fyk, 3259.26, 1e-2);
    EXPECT_NEAR(fonte.Acciai[1].fy, 3259.26, 1e-2);
    EXPECT_NEAR(fonte.Acciai[1].FykFragile(), 2834.14, 1e-2);
}

// One rule for every intervention kind: each kind but a new design
// assesses existing members, in the pushover (chord rotations, brittle
// strengths) as in the checks. The existing example's stored means at LC2
// (FC 1.20): fm/FC 166.667, brittle fm/(FC·γc) 111.111, ties 3666.67 and
// 3188.41 daN/cm²; a design reads the entered record (fm/FC, γ 1).
// riferimenti (checks) resistenze_da_media_esistenti.py.
TEST(PushoverSezioniNL, EsistentePerOgniTipoDiIntervento)
{
    using K = nubrel::TTipoCalcoloIndicatore;
    struct Caso {
        K tipo;
        bool esistente;
        double fcdFragile, fykFragile;
    };
    const Caso casi[] = {
        {K::Progetto, false, 166.667, 3666.67},
        {K::Vulnerabilita, true, 111.111, 3188.41},
        {K::Adeguamento, true, 111.111, 3188.41},
        {K::MoltiplicatoreCritico, true, 111.111, 3188.41},
    };
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = c.tipo; });
        corlin::TSefInput nl;
        const auto fonte = FontePushoverDaModello(m, nl);
        EXPECT_EQ(fonte.Esistente, c.esistente);
        EXPECT_EQ(checks::MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, 1), c.esistente);
        EXPECT_NEAR(fonte.Calcestruzzi[1].fcd, 166.667, 1e-3);
        EXPECT_NEAR(fonte.Calcestruzzi[1].FcdFragile(), c.fcdFragile, 1e-3);
        EXPECT_NEAR(fonte.Acciai[1].FykFragile(), c.fykFragile, 1e-2);
        // FRP debonding on the tests' mean and FC (fcm 20, fctm 1.57244
        // N/mm², FC 1.2) under assessment; fck + 8 in a design.
        EXPECT_NEAR(fonte.Calcestruzzi[1].fcmFrp, c.esistente ? 20.0 : 0.0, 1e-9);
        EXPECT_NEAR(fonte.Calcestruzzi[1].fctmFrp, c.esistente ? 1.57244 : 0.0, 1e-5);
        EXPECT_NEAR(fonte.Calcestruzzi[1].FCFrp, c.esistente ? 1.2 : 1.0, 1e-6);
    }
    // Tests known at FC 1 are still the tests' mean (fcm 20, not the fck +
    // 8 = 28.67 of the concrete entered it took before), as the checks read it.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = K::Vulnerabilita; });
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, 1.0f, 200.0f});
    });
    corlin::TSefInput nl;
    const auto fonte = FontePushoverDaModello(m, nl);
    EXPECT_NEAR(fonte.Calcestruzzi[1].fcmFrp, 20.0, 1e-9);
    EXPECT_NEAR(fonte.Calcestruzzi[1].FCFrp, 1.0, 1e-6);
}

// A 20 cm, 0.165 mm carbon strip on a 30 cm beam of the existing example's
// concrete: debonding at 1.98336 per mille on the tests' mean and FC
// (CNR-DT 200 R1/2013 (4.2), (4.4)), 2.41847 on fm/FC + 8 it read before
// (riferimenti (checks) valutazione_prove.py).
TEST(PushoverSezioniNL, DelaminazioneDallaMediaDelleProve)
{
    TRinforzoNL r;
    r.Tecnica = TTecnicaRinforzo::Frp;
    r.TipoElemento = 3;
    r.Ef = 230000;
    r.EpsFk = 15;
    r.EtaA = 0.85;
    r.GammaFd = 1.2;
    r.Strisce[1] = {true, 20, 1, 0.165};
    EXPECT_NEAR(DeformazioneDelaminazioneStrisciaNL(r, r.Strisce[1], 30, checkdata::TCalcestruzzoFRP{20, 1.57244, 1.2}),
                1.98336, 1e-4);
    EXPECT_NEAR(DeformazioneDelaminazioneStrisciaNL(r, r.Strisce[1], 30, 200 / 1.2), 2.41847, 1e-4);
}

} // namespace test_pushover_sezioni_nl
