// Walls, infill struts and beam-column joints of the pushover model: the
// wall strip's section, a cantilever reinforced-concrete wall pushed to
// failure against a hand strain-compatibility calculation, an infill strut
// that crushes at its strength, and the joint shear resistances of NTC 2018
// C8.7.2.3.5 worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

#include "../femprep/ModelloProva.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pushover/UPushover.h"
#include "calcrun/pushover/UPushoverModello.h"
#include "calcrun/pushover/UPushoverNodi.h"
#include "calcrun/pushover/UPushoverPareti.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/quarnet/UCurvaturaSnervamento.h"
#include "platform/vantor/Errori.h"

using namespace calcrun;

namespace {

constexpr double fcd = 250, fy = 4500, Es = 2.0e6, ec2 = 2.0, ecu2 = 3.5;

corlin::TDirAnalisiNL DirezioneX()
{
    return corlin::DirAnalisiNL(0, true, 1, 1, 0);
}

TMuroPushover MuroArmato(double L, double t, double passo, double diam, double c)
{
    TMuroPushover m;
    m.Spessore = t;
    m.Lunghezza = L;
    m.x0 = 0;
    m.x1 = L;
    m.Copriferro = c;
    m.Armato = true;
    for (double x = passo / 2; x < L; x += passo)
        for (double y : {c + diam / 20, t - c - diam / 20})
            m.Barre.push_back({x, y, diam});
    return m;
}

// Hand strain compatibility of a B × H section bent along H under N
// (compression negative): the moment when the compressed edge reaches the
// strain `eC` or, for `snervamento`, when the most stretched bar yields. Concrete: parabola to εc2, line to 0.2 fcd at εcu2,
// no tension; steel elastic-perfectly plastic. Bars at z across H.
struct MaterialiMano {
    double fcd = ::fcd, fy = ::fy, Es = ::Es, ec2 = ::ec2, ecu2 = ::ecu2;
};

double MomentoManuale(double B, double H, const std::vector<TBarraPushover>& barre, double N, bool snervamento,
                      double eC, const MaterialiMano& mat = {})
{
    const double fcd = mat.fcd, fy = mat.fy, Es = mat.Es, ec2 = mat.ec2, ecu2 = mat.ecu2;
    auto sc = [&](double e) {
        const double e0 = ec2 / 1000, eu = ecu2 / 1000;
        return e <= 0 ? 0.0 : e <= e0 ? fcd * (2 * e / e0 - e * e / (e0 * e0)) : e <= eu ? fcd * (1 - 0.8 * (e - e0) / (eu - e0)) : 0.2 * fcd;
    };
    auto forze = [&](double e0, double k, double& Nr, double& Mr) {
        Nr = Mr = 0;
        const int n = 600;
        for (int i = 0; i < n; ++i) {
            const double z = -H / 2 + (i + 0.5) * H / n, f = sc(e0 + k * z) * B * H / n;
            Nr -= f;
            Mr += f * z;
        }
        for (const auto& b : barre) {
            const double f = std::clamp(Es * (e0 + k * b.z), -fy, fy) * b.Area;
            Nr -= f;
            Mr += f * b.z;
        }
    };
    auto e0Per = [&](double k) {
        double lo = -0.05, hi = 0.05;
        for (int i = 0; i < 100; ++i) {
            const double mid = (lo + hi) / 2;
            double Nr, Mr;
            forze(mid, k, Nr, Mr);
            (Nr > N ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    };
    double zTesa = H;
    for (const auto& b : barre)
        zTesa = std::min(zTesa, b.z);
    double lo = 1e-9, hi = 1e-3;
    for (int i = 0; i < 80; ++i) {
        const double k = (lo + hi) / 2, e0 = e0Per(k);
        const bool oltre = snervamento ? e0 + k * zTesa < -fy / Es : e0 + k * H / 2 > eC;
        (oltre ? hi : lo) = k;
    }
    double Nr, Mr;
    forze(e0Per(lo), lo, Nr, Mr);
    return Mr;
}

TPreferenzePushover PreferenzeProva(float passo)
{
    TPreferenzePushover p;
    p.ConfinamentoStaffeNL = false;
    p.UsaPassoSpostamento = 1;
    p.PassoSpostamento = passo;
    p.ArrestoDecadimentoTaglio = true;
    p.PercDecadimentoTaglio = 20;
    return p;
}

TNodoPushover Nodo(double x, double z, bool base, int piano)
{
    TNodoPushover n;
    n.X = x;
    n.Z = z;
    n.Piano = piano;
    n.Vincoli = {base, 1, base, 1, base, 1};
    return n;
}

// The storey mass and the static seismic force of a model whose road gave
// none: on the highest nodes, shared equally.
void CaricoSismicoInTesta(TModelloPushover& m)
{
    double zMax = -1e300;
    for (size_t k = 1; k < m.Nodi.size(); ++k)
        if (m.Nodi[k].Piano > 0)
            zMax = std::max(zMax, m.Nodi[k].Z);
    std::vector<size_t> testa;
    for (size_t k = 1; k < m.Nodi.size(); ++k)
        if (m.Nodi[k].Piano > 0 && m.Nodi[k].Z > zMax - 1e-6)
            testa.push_back(k);
    for (const size_t k : testa) {
        m.Nodi[k].FxSismica = 1.0 / double(testa.size());
        m.Nodi[k].FySismica = 1.0 / double(testa.size());
        m.Nodi[k].Massa = 60.0 / double(testa.size());
    }
    m.MassePiano.assign(std::size_t(std::max(m.NumPiani, 1)) + 1, 0);
    m.MassePiano[1] = 60;
}

} // namespace

TEST(PushoverPareti, SezioneDellaStriscia)
{
    // Bars every 20 cm from 10 cm: within four covers (12) of both ends.
    const auto m = MuroArmato(200, 30, 20, 12, 3);
    const auto s = SezioneMuro(m, 200 * 30);
    EXPECT_DOUBLE_EQ(s.B, 200);
    EXPECT_DOUBLE_EQ(s.H, 30);
    ASSERT_EQ(s.Barre.size(), 20u);
    EXPECT_DOUBLE_EQ(s.Barre.front().y, -90);
    EXPECT_NEAR(s.Barre.front().z, -15 + 3.6, 1e-12);

    // A strip of the same wall from 40 to 160: its nearest bars lie 10 cm
    // inside (within 12), so no end bar; from 45 to 165 the left end's
    // nearest bar lies 5 cm inside but the right end's 15 cm: a pair there.
    auto striscia = m;
    striscia.x0 = 45;
    striscia.x1 = 165;
    const auto s2 = SezioneMuro(striscia, 120 * 30);
    EXPECT_DOUBLE_EQ(s2.B, 120);
    ASSERT_EQ(s2.Barre.size(), 12u + 2u);
    const auto& e1 = s2.Barre[12];
    const auto& e2 = s2.Barre[13];
    EXPECT_NEAR(e1.y, 60 - 6 - 0.6, 1e-12);
    EXPECT_NEAR(e1.z, -e2.z, 1e-12);
    EXPECT_NEAR(std::abs(e1.z), 15 - 3.6, 1e-12);

    // The width comes from the solver area, not from the plate geometry.
    EXPECT_DOUBLE_EQ(SezioneMuro(m, 150 * 30).B, 150);

    // Without a rebar set: plain concrete, no end bars.
    auto nudo = m;
    nudo.Armato = false;
    EXPECT_TRUE(SezioneMuro(nudo, 6000).Barre.empty());
    EXPECT_EQ(SezioneMuro(nudo, 6000).DiamStaffe, 0);

    // A rebar set with no bar in the strip: the default diameter at the cover.
    auto vuoto = m;
    vuoto.Barre.clear();
    const auto s3 = SezioneMuro(vuoto, 6000);
    ASSERT_EQ(s3.Barre.size(), 4u);
    EXPECT_NEAR(s3.Barre[0].z, 15 - 6 - 0.6, 1e-12);

    // More than a fibre section takes.
    auto fitto = MuroArmato(2000, 30, 5, 12, 3);
    EXPECT_THROW(SezioneMuro(fitto, 2000 * 30), vantor::ERangeError);
}

// A cantilever wall L × t, H high, along X, under N at its top.
TModelloPushover ModelloMensola(double L, double t, double H, double N, const TMuroPushover& muro)
{
    TModelloPushover m;
    m.NumPiani = 1;
    m.Calcestruzzi.push_back({fcd, 300, ec2, ecu2, 0.2, 300000});
    m.Acciai.push_back({4500, 5400, fy, Es, 75, false, false});
    m.Nodi.push_back(Nodo(0, 0, true, 0));
    auto top = Nodo(0, H, false, 1);
    top.CaricoZ = N;
    top.FxSismica = 1;
    top.Massa = 60;
    m.Nodi.push_back(top);
    m.MassePiano = {0, 60};
    TAstaPushover a;
    a.NodoI = 1;
    a.NodoJ = 2;
    a.Ruolo = TRuoloAstaPushover::Muro;
    a.AstaModello = -1;
    a.Angolo = -90; // the wall runs along X
    a.Muro = muro;
    a.Elastica = {300000, 125000, L * t, L * t * t * t / 12, t * L * L * L / 12, 1e6};
    m.Aste.push_back(a);
    return m;
}

TEST(PushoverPareti, MensolaInCementoArmato)
{
    // A 200 × 30 wall 800 high, φ12 every 20 cm on both faces, under 60 t.
    const double L = 200, t = 30, H = 800, N = -60000;
    auto muro = MuroArmato(L, t, 20, 12, 3);
    muro.PassoStaffe = 10;
    auto m = ModelloMensola(L, t, H, N, muro);
    const auto a = m.Aste[1];
    bool terminato = false;
    TListaMsgErr msg;
    TPushover d(m, PreferenzeProva(0.02f), msg, terminato);
    d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    const auto& D = corlin::FeCalcolo_Nl_Dati;
    ASSERT_GT(D.CurvaCapacita.size(), 50u);
    EXPECT_EQ(+D.StadiElementi[1][0], 4);

    const auto sez = SezioneMuro(a.Muro, L * t);
    std::vector<TBarraPushover> lungoL;
    for (const auto& b : sez.Barre)
        lungoL.push_back({0, b.y, b.Area, b.Diametro});
    // First yield of a bar, and the edge at 3/4 of the concrete's ultimate
    // strain (where the section's stage tracking stops), each with the base
    // moment V·H of the step that records it; then the peak of the curve
    // against the section's greatest moment.
    const double My = MomentoManuale(t, L, lungoL, N, true, 0);
    const double M4 = MomentoManuale(t, L, lungoL, N, false, 0.75 * ecu2 / 1000);
    double Mmax = 0;
    for (double e = 1.5; e <= 8; e += 0.1)
        Mmax = std::max(Mmax, MomentoManuale(t, L, lungoL, N, false, e / 1000));
    double Vy = 0, V4 = 0;
    for (const corlin::RecordStadio r : D.Stadi) // by value: a packed record
        if (r.Elemento == 1 && r.Estremo == 1) {
            if (r.Stadio == 3 && Vy == 0)
                Vy = std::abs(r.Forza);
            if (r.Stadio == 4 && V4 == 0)
                V4 = std::abs(r.Forza);
        }
    double Vmax = 0;
    for (const auto& p : D.CurvaCapacita)
        Vmax = std::max(Vmax, p.Y);
    EXPECT_NEAR(Vy * H / My, 1.0, 0.01) << Vy * H << " " << My;
    EXPECT_NEAR(V4 * H / M4, 1.0, 0.01) << V4 * H << " " << M4;
    EXPECT_NEAR(Vmax * H / Mmax, 1.0, 0.01) << Vmax * H << " " << Mmax;
    // The wall's two hinges cover its whole height.
    EXPECT_FLOAT_EQ(D.LunghezzeCernieraNL[1][0], float(H / 2));
    EXPECT_FLOAT_EQ(D.LunghezzeCernieraNL[1][1], float(H / 2));
}

TEST(PushoverPareti, PareteConTroppiFerri)
{
    // 2 × 100 bars: the analysis stops with the wall's reason, nothing pushed.
    auto m = ModelloMensola(200, 30, 800, -60000, MuroArmato(200, 30, 2, 12, 3));
    bool terminato = false;
    TListaMsgErr msg;
    TPushover d(m, PreferenzeProva(0.5f), msg, terminato);
    d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    EXPECT_TRUE(msg.PresenzaErrori());
    bool trovato = false;
    for (const auto& v : msg.Voci())
        trovato |= v.Testo.find("troppi ferri") != std::string::npos;
    EXPECT_TRUE(trovato);
    EXPECT_TRUE(corlin::FeCalcolo_Nl_Dati.CurvaCapacita.empty());
}

// An elastic timber portal 400 × 300, stiff in the axis, with an infill
// panel of two struts crushing at `R` (left out without the switch).
TModelloPushover Portale(double R)
{
    TModelloPushover m;
    m.NumPiani = 1;
    m.PuntoniTamponamenti = true;
    m.Calcestruzzi.push_back({fcd, 300, ec2, ecu2, 0.2, 300000});
    m.Acciai.push_back({4500, 5400, fy, Es, 75, false, false});
    for (int p = 0; p <= 1; ++p)
        for (int c = 0; c < 2; ++c) {
            auto n = Nodo(c * 400.0, p * 300.0, p == 0, p);
            if (p == 1) {
                n.FxSismica = 1;
                n.Massa = 10;
            }
            m.Nodi.push_back(n);
        }
    m.MassePiano = {0, 20};
    auto legno = [](int i, int j, bool pil, double B, double H) {
        TAstaPushover a;
        a.NodoI = i;
        a.NodoJ = j;
        a.Pilastro = pil;
        a.Materiale = 3;
        a.ModuloElastico = 1e7;
        a.Sezione.B = B;
        a.Sezione.H = H;
        return a;
    };
    // Stiff in the axis, so that the strut alone changes the lateral
    // stiffness when it crushes.
    m.Aste.push_back(legno(1, 3, true, 10, 10));
    m.Aste.push_back(legno(2, 4, true, 10, 10));
    m.Aste.push_back(legno(3, 4, false, 10, 50));
    for (auto [i, j] : {std::pair{3, 2}, std::pair{1, 4}}) {
        TAstaPushover s;
        s.NodoI = i;
        s.NodoJ = j;
        s.AstaModello = 0;
        s.Ruolo = TRuoloAstaPushover::Puntone;
        s.ResistenzaPuntone = R;
        s.Elastica = {30000, 12000, 600, 0, 0, 0};
        m.Aste.push_back(s);
    }
    return m;
}

TEST(PushoverPareti, PuntoneDiTamponamentoSiSchiaccia)
{
    const double R = 5000;
    auto m = Portale(R);
    auto pref = PreferenzeProva(0.05f);
    bool terminato = false;
    TListaMsgErr msg;
    TPushover d(m, pref, msg, terminato);
    d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    const auto& D = corlin::FeCalcolo_Nl_Dati;
    // The diagonal from the pushed top corner down crushes; the other goes
    // slack and is never recorded.
    int schiacciato = 0;
    for (const corlin::RecordStadio r : D.Stadi) // by value: a packed record
        if (r.Stadio == 9) {
            EXPECT_EQ(+r.Elemento, 4);
            EXPECT_EQ(+r.TipoElemento, 3);
            ASSERT_GE(+r.IndiceDatiPasso, 0);
            const double n = D.DatiPassi[size_t(r.IndiceDatiPasso)][4][6];
            EXPECT_NEAR(n, -R, R * 1e-4);
            ++schiacciato;
        }
    EXPECT_EQ(schiacciato, 1);
    EXPECT_EQ(+D.StadiElementi[5][2], 0);
    // Before crushing the strut's share of the base shear is its axial force
    // times cos θ; afterwards it stays at R cos θ: the curve's slope drops
    // by the strut's horizontal stiffness EA/d · cos²θ.
    const double d5 = 500, cosT = 0.8, kStrut = 30000.0 * 600 / d5 * cosT * cosT;
    const auto& c = D.CurvaCapacita;
    ASSERT_GT(c.size(), 10u);
    const double k0 = c[1].Y / c[1].X;
    const double k1 = (c.back().Y - c[c.size() - 2].Y) / (c.back().X - c[c.size() - 2].X);
    EXPECT_NEAR(k0 - k1, kStrut, 0.02 * kStrut);

    // Without the switch the struts stay out.
    m.PuntoniTamponamenti = false;
    TPushover d2(m, pref, msg, terminato);
    d2.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    for (const corlin::RecordStadio r : D.Stadi) // by value: a packed record
        EXPECT_NE(+r.Stadio, 9);
}

TEST(PushoverPareti, PuntoDiControlloMultiNodo)
{
    // Both top nodes are the control point: the control displacement is
    // their mass-weighted mean, the results name no single node.
    auto m = Portale(5000);
    m.PuntoniTamponamenti = false;
    m.Nodi[3].Massa = 30; // 3 to 1 on the left node
    auto pref = PreferenzeProva(5.0f);
    pref.TipoPuntoControllo = 2;
    pref.PianoControllo = 1;
    bool terminato = false;
    TListaMsgErr msg;
    TPushover d(m, pref, msg, terminato);
    d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    const auto& D = corlin::FeCalcolo_Nl_Dati;
    EXPECT_EQ(D.NodoControllo, -1);
    ASSERT_EQ(D.NodiMultiNodo.size(), 2u);
    ASSERT_GT(D.CurvaCapacita.size(), 2u);
    // The beam is stiff in its axis: both nodes move alike, and the mean is
    // the displacement of either.
    const auto& ultimo = D.CurvaCapacita.back();
    EXPECT_NEAR(ultimo.X, D.ValNodiNL[3][0], 1e-3 * std::abs(ultimo.X));

    // A rigid floor moves as one: its master replaces the nodes (code 13).
    TMasterPushover piano;
    piano.X = 200;
    piano.Z = 300;
    piano.Piano = 1;
    piano.FxSismica = 2;
    m.Master.push_back(piano);
    m.Nodi[3].Master = m.Nodi[4].Master = 1;
    m.Nodi[3].FxSismica = m.Nodi[4].FxSismica = 0;
    TListaMsgErr msg2;
    TPushover d2(m, pref, msg2, terminato);
    d2.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    EXPECT_GT(D.NodoControllo, 0);
    EXPECT_TRUE(D.ControlloSuMaster);
    bool codice13 = false;
    for (const auto& v : msg2.Voci())
        codice13 |= v.Testo.find("multi-nodo") != std::string::npos;
    EXPECT_TRUE(codice13);
}

TEST(PushoverPareti, RuoliDagliElementiDelSolutore)
{
    // Four nodes; sections: 1 a wall's, 2 a rigid link's, 3 a strut's, 4 one
    // with no stiffness.
    corlin::TSefInput sef;
    sef.Azioni.resize(2);
    sef.Azioni[1].Tipo = 1;
    sef.Nodi.resize(5);
    sef.NumNodi = 4;
    for (int k = 1; k <= 4; ++k) {
        sef.Nodi[size_t(k)].X = 100.0 * (k % 2);
        sef.Nodi[size_t(k)].Z = 300.0 * (k > 2);
        sef.Nodi[size_t(k)].Forze.resize(2);
    }
    sef.Sezioni.resize(5);
    sef.Sezioni[1] = {3e5, 1.25e5, 0.1, {6000, 6000, 2e7, 4.5e5, 1e6, 0, 0}};
    sef.Sezioni[2] = {1e10, 1e10, 1, {1, 1, 100, 100, 100, 0, 0}};
    sef.Sezioni[3] = {3e4, 1.2e4, 0, {600, 0, 0, 0, 0, 0, 0}};
    struct E {
        int i, j, modello, sezione;
        double J1;
    } el[] = {{1, 3, 1, 0, 0}, {1, 3, -1, 1, 4.5e5}, {3, 4, 0, 2, 0}, {1, 4, 0, 3, 0}, {2, 4, -2, 1, 0}, {2, 3, 0, 4, 0}};
    sef.Aste.resize(1);
    for (const auto& e : el) {
        corlin::TSefAsta a;
        a.NodoI = e.i;
        a.NodoJ = e.j;
        a.AstaModello = e.modello;
        a.Sezione = e.sezione;
        a.J1 = e.J1;
        sef.Aste.push_back(a);
    }
    sef.NumAste = 6;
    TFontePushover fonte;
    fonte.Sezione = [](int, const corlin::TSefAsta&, TSezioneCAPushover& s) {
        s.B = s.H = 30;
        return true;
    };
    fonte.Muro = [](int, const corlin::TSefAsta& a, TMuroPushover& m) {
        if (a.AstaModello != -1)
            return false; // a plate whose wall is not concrete
        m.Spessore = 30;
        m.Piano = 1;
        return true;
    };
    fonte.ResistenzePuntoni = {0, 0, 0, 0, 4000, 0, 2500};
    fonte.PuntoniTamponamenti = true;
    const auto m = ModelloPushoverDaSefInput(sef, fonte);
    ASSERT_EQ(m.Aste.size(), 7u);
    using R = TRuoloAstaPushover;
    const struct {
        R ruolo;
        int tipo;
    } attesi[] = {{R::Telaio, 1}, {R::Telaio, 1}, {R::Muro, 1}, {R::Collegamento, 1}, {R::Puntone, 1}, {R::Muro, 3},
                  {R::Puntone, 3}};
    for (size_t i = 1; i < 7; ++i) {
        EXPECT_EQ(m.Aste[i].Ruolo, attesi[i].ruolo) << i;
        EXPECT_EQ(m.Aste[i].Tipo, attesi[i].tipo) << i;
    }
    EXPECT_TRUE(m.PuntoniTamponamenti);
    EXPECT_DOUBLE_EQ(m.Aste[2].Elastica.A, 6000);
    EXPECT_DOUBLE_EQ(m.Aste[2].Elastica.Iy, 4.5e5); // the member's own inertia first
    // J2 not given: the section's second moment for bending in the local
    // x-y plane, as the linear solver takes it.
    EXPECT_DOUBLE_EQ(m.Aste[2].Elastica.Iz, 2e7);
    // Neither given (a link): each from the section's own plane.
    EXPECT_DOUBLE_EQ(m.Aste[3].Elastica.Iy, 100);
    EXPECT_DOUBLE_EQ(m.Aste[2].Muro.Spessore, 30);
    EXPECT_DOUBLE_EQ(m.Aste[4].ResistenzaPuntone, 4000);
    EXPECT_DOUBLE_EQ(m.Aste[4].Elastica.E, 3e4);
}

TEST(PushoverPareti, ResistenzaTaglioNodoAMano)
{
    // Ag = 1500 cm², fc = 250 daN/cm²: σt = 0.3·√25 MPa = 15, σc = 125 daN/cm²;
    // n = N / (2 Ag).
    struct Caso {
        double N, atteso;
    } casi[] = {
        {0, 1500 * 15.0},                           // pure shear: σt
        {100000, 1500 * std::sqrt(15 * (15 + 2 * 33.333333333333336))}, // tension governs
        {150000, 1500 * std::sqrt(15 * 115.0)},     // n = 50: 1725 against 3125
        {180000, 1500 * std::sqrt(125 * 5.0)},      // n = 60: the compressed diagonal
        {400000, 0},                                // n beyond σc / 2
        {-50000, 0},                                // tension beyond the concrete's
    };
    for (const auto& c : casi)
        EXPECT_NEAR(ResistenzaTaglioNodo(c.N, 1500, 250), c.atteso, 1e-6 * std::max(1.0, c.atteso)) << c.N;
    EXPECT_EQ(ResistenzaTaglioNodo(100000, 0, 250), 0);
}

TEST(PushoverPareti, NodiTravePilastro)
{
    // A column 30 × 50 (H along X) through a node at 300 with one beam
    // 30 × 60 along +X (3 bars of 2 cm² on top, 2 below): an exterior joint,
    // unconfined; with four beams 40 wide it is confined.
    TModelloPushover m;
    m.Calcestruzzi.push_back({fcd, 300, ec2, ecu2, 0.2, 300000});
    m.Acciai.push_back({4500, 5400, 3913, Es, 75, false, false});
    m.Nodi.push_back(Nodo(0, 0, true, 0));
    m.Nodi.push_back(Nodo(0, 300, false, 1));
    m.Nodi.push_back(Nodo(0, 600, false, 2));
    m.Nodi.push_back(Nodo(500, 300, false, 1));
    auto asta = [](int i, int j, bool pil, double B, double H) {
        TAstaPushover a;
        a.NodoI = i;
        a.NodoJ = j;
        a.Pilastro = pil;
        a.Sezione.B = B;
        a.Sezione.H = H;
        return a;
    };
    m.Aste.push_back(asta(1, 2, true, 30, 50));
    m.Aste.push_back(asta(2, 3, true, 30, 50));
    auto trave = asta(2, 4, false, 30, 60);
    trave.Sezione.Barre = {{-10, 25, 2, 16}, {0, 25, 2, 16}, {10, 25, 2, 16}, {-10, -25, 2, 16}, {10, -25, 2, 16}};
    m.Aste.push_back(trave);
    const std::vector<float> Ni = {0, -200000, -100000, 0}, Nf = {0, -199000, -99000, 0};
    auto v = VerificheNodiTravePilastro(m, Ni, Nf);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Nodo, 2);
    EXPECT_FALSE(v[0].Confinato);
    EXPECT_DOUBLE_EQ(v[0].N, 100000); // the column above, at its base
    EXPECT_DOUBLE_EQ(v[0].Ag, 1500);
    EXPECT_NEAR(v[0].VnX, 6 * 3913, 1e-6);
    EXPECT_DOUBLE_EQ(v[0].VnY, 0);
    EXPECT_NEAR(v[0].VResX, ResistenzaTaglioNodo(100000, 1500, fcd), 1e-6);
    EXPECT_TRUE(v[0].Verificato());
    std::vector<std::array<float, 4>> r;
    ResistenzeNodoDaVerifiche(m, v, r);
    // The column below ends on the joint; the column above and the beam start there.
    EXPECT_FLOAT_EQ(r[1][2], float(v[0].VResX));
    EXPECT_FLOAT_EQ(r[1][0], FLT_MAX);
    EXPECT_FLOAT_EQ(r[2][2], FLT_MAX);
    EXPECT_FLOAT_EQ(r[3][3], FLT_MAX);
    EXPECT_TRUE(DescrizioneVerificheNodi(v).empty());
    // The joint's shear is brittle: an existing concrete under assessment
    // takes it over γc 1.5 (riferimenti/pushover_fragili_esistenti.py),
    // while the bars' yield forces it resists stay the same.
    m.Calcestruzzi[1].fcdFragile = fcd / 1.5;
    const auto fragile = VerificheNodiTravePilastro(m, Ni, Nf);
    ASSERT_EQ(fragile.size(), 1u);
    EXPECT_NEAR(fragile[0].VResX, 46632.792186, 0.01);
    EXPECT_NEAR(fragile[0].VnX, 6 * 3913, 1e-6);
    m.Calcestruzzi[1].fcdFragile = 0;

    // A weak joint: tension in the column above leaves no resistance.
    auto deboli = VerificheNodiTravePilastro(m, {0, 0, 60000, 0}, {0, 0, 60000, 0});
    ASSERT_EQ(deboli.size(), 1u);
    EXPECT_FALSE(deboli[0].Verificato());
    EXPECT_EQ(DescrizioneVerificheNodi(deboli).size(), 1u);

    // Four beams 40 wide (over 3/4 of both faces): confined.
    for (auto [x, y] : {std::pair{-500.0, 0.0}, std::pair{0.0, 500.0}, std::pair{0.0, -500.0}}) {
        auto n = Nodo(x, 300, false, 1);
        n.Y = y;
        m.Nodi.push_back(n);
        m.Aste.push_back(asta(2, int(m.Nodi.size()) - 1, false, 40, 60));
    }
    m.Aste[3].Sezione.B = 40;
    v = VerificheNodiTravePilastro(m, Ni, Nf);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(v[0].Confinato);
    ResistenzeNodoDaVerifiche(m, v, r);
    EXPECT_FLOAT_EQ(r[1][2], FLT_MAX);
}

// A 500 cm concrete wall 30 thick, 300 high, fixed at the base, through
// the calculation road to its pushover model. The small model carries no
// storey mass of its own, so the road's static seismic forces are nil: the
// test puts the storey's mass and a unit force on the wall's head.
TModelloPushover ModelloParetePerStrada(const std::function<void(nubrel::TInputMovra&)>& prima = {},
                                        TFontePushover* fonteUsata = nullptr)
{
    femprep_prova::TelaioProva t{1, {{0, 0}, {500, 0}}};
    t.m.InserisciMuro(1, 2, 1, 30, 0, 1);
    if (prima)
        prima(t.m);
    for (int f = 1; f <= 2; ++f)
        t.Incastra(f);
    corlin::TDatiCalcoloSEF lin;
    TContestoCalcolo c(t.m, lin);
    c.EseguiCalcoloNL = true;
    TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
    motore.EseguiSenzaAttese();
    EXPECT_TRUE(c.ModelloModificato);
    const auto fonte = FontePushoverDaModello(t.m, c.SefInputLinMesh, &c.OldPiastre, &c.DTamp);
    auto m = ModelloPushoverDaSefInput(c.SefInputLinMesh, fonte);
    CaricoSismicoInTesta(m);
    if (fonteUsata)
        *fonteUsata = fonte;
    return m;
}

TAstaPushover* MuroDelModello(TModelloPushover& m)
{
    for (size_t i = 1; i < m.Aste.size(); ++i)
        if (m.Aste[i].Ruolo == TRuoloAstaPushover::Muro)
            return &m.Aste[i];
    return nullptr;
}

bool InEquilibrio(const TListaMsgErr& msg)
{
    for (const auto& v : msg.Voci())
        if (v.Testo.find("non in equilibrio") != std::string::npos)
            return false;
    return true;
}

TEST(PushoverPareti, ArmaturaMinimaDiNorma)
{
    // Length, thickness: end zones max(0.2 L, 1.5 t) with at least 1 % of
    // their area, the centre 0.2 % at no more than 30 cm, both faces alike.
    for (const auto& [L, t] : {std::pair{500.0, 30.0}, {200.0, 20.0}, {1200.0, 40.0}, {60.0, 25.0}}) {
        TMuroPushover m;
        m.Spessore = t;
        m.Lunghezza = m.x1 = L;
        ArmaturaMinimaMuro(m);
        EXPECT_TRUE(m.Armato && m.ArmaturaMinima);
        const double lc = std::min(std::max(0.2 * L, 1.5 * t), L / 2);
        double aSx = 0, aDx = 0, aCentro = 0, facciaA = 0, facciaB = 0, xPrec = -1;
        std::vector<double> xCentro;
        for (const auto& b : m.Barre) {
            const double a = std::numbers::pi * std::pow(b.Diametro / 10, 2) / 4;
            EXPECT_GE(b.x, m.Copriferro) << L;
            EXPECT_LE(b.x, L - m.Copriferro) << L;
            (b.y < t / 2 ? facciaA : facciaB) += a;
            if (b.x <= lc)
                aSx += a;
            else if (b.x >= L - lc)
                aDx += a;
            else {
                aCentro += a;
                if (b.x != xPrec)
                    xCentro.push_back(b.x);
            }
            xPrec = b.x;
        }
        EXPECT_GE(aSx, 0.01 * lc * t * (1 - 1e-9)) << L;
        EXPECT_GE(aDx, 0.01 * lc * t * (1 - 1e-9)) << L;
        EXPECT_NEAR(facciaA, facciaB, 1e-9);
        if (L - 2 * lc > 0) {
            EXPECT_GE(aCentro, 0.002 * (L - 2 * lc) * t * (1 - 1e-9)) << L;
        }
        for (size_t k = 1; k < xCentro.size(); ++k)
            EXPECT_LE(xCentro[k] - xCentro[k - 1], 30 + 1e-9) << L;
        EXPECT_NO_THROW(SezioneMuro(m, L * t)) << L;
    }
}

// The least bars the push takes are those the wall checks take for an
// existing wall without found bars (one layout): 500 x 30, 20 rows of two
// bars, horizontal Ø8/16 as its transverse bars
// (tests/checks/riferimenti/pareti_ferri_minimi.py).
TEST(PushoverPareti, ArmaturaMinimaComeNelleVerifiche)
{
    TMuroPushover m;
    m.Spessore = 30;
    m.Lunghezza = m.x1 = 500;
    ArmaturaMinimaMuro(m);
    const auto b = checks::BarreRilevatePareteCA(checks::FerriMinimiPareteCA(500, 30, 3), 500, 30, 3);
    ASSERT_EQ(m.Barre.size(), 40u);
    ASSERT_EQ(b.Barre.size(), m.Barre.size());
    for (std::size_t k = 0; k < b.Barre.size(); ++k) {
        EXPECT_DOUBLE_EQ(m.Barre[k].x, b.Barre[k].x) << k;
        EXPECT_DOUBLE_EQ(m.Barre[k].y, b.Barre[k].y) << k;
        EXPECT_DOUBLE_EQ(m.Barre[k].Diametro, b.Barre[k].Fi) << k;
    }
    EXPECT_DOUBLE_EQ(m.DiamStaffe, 8);
    EXPECT_DOUBLE_EQ(m.PassoStaffe, 16);
}

TEST(PushoverPareti, PareteDelModelloNellaStradaDiCalcolo)
{
    // The road's pushover input holds the wall's equivalent column and its
    // rigid links; the pushover model takes them as a wall and links. The
    // model holds no wall bars: the wall gets the code's least ones, says
    // so, and stands under gravity and under the push.
    auto m = ModelloParetePerStrada();
    int muri = 0, collegamenti = 0;
    for (size_t i = 1; i < m.Aste.size(); ++i) {
        auto& a = m.Aste[i];
        if (a.Ruolo == TRuoloAstaPushover::Muro) {
            ++muri;
            EXPECT_EQ(a.Tipo, 1);
            EXPECT_DOUBLE_EQ(a.Muro.Spessore, 30);
            EXPECT_DOUBLE_EQ(a.Muro.Filo1, 1);
            EXPECT_DOUBLE_EQ(a.Muro.Filo2, 2);
            EXPECT_NEAR(a.Elastica.A / 30, 500, 1e-6);
            EXPECT_TRUE(a.Muro.Armato);
            EXPECT_TRUE(a.Muro.ArmaturaMinima);
        }
        collegamenti += a.Ruolo == TRuoloAstaPushover::Collegamento;
    }
    EXPECT_EQ(muri, 1);
    EXPECT_EQ(collegamenti, 8);
    bool terminato = false;
    TListaMsgErr msg;
    TPushover d(m, PreferenzeProva(0.05f), msg, terminato);
    d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    EXPECT_TRUE(InEquilibrio(msg));
    bool avviso = false;
    for (const auto& v : msg.Voci())
        avviso |= v.Testo.find("armatura minima verticale e orizzontale") != std::string::npos;
    EXPECT_TRUE(avviso);
    EXPECT_EQ(d.Fasi().back(), " : Salvataggio dati");
    EXPECT_GT(corlin::FeCalcolo_Nl_Dati.CurvaCapacita.size(), 10u);
}

TEST(PushoverPareti, PareteSenzaFerriStaInPiediSottoICarichiVerticali)
{
    // A plain-concrete wall is all in compression under its own weight.
    auto m = ModelloParetePerStrada();
    auto* a = MuroDelModello(m);
    ASSERT_NE(a, nullptr);
    a->Muro.Armato = false;
    a->Muro.Barre.clear();
    bool terminato = false;
    TListaMsgErr msg;
    TPushover d(m, PreferenzeProva(0.05f), msg, terminato);
    d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    EXPECT_TRUE(InEquilibrio(msg));
    EXPECT_GE(corlin::FeCalcolo_Nl_Dati.CurvaCapacita.size(), 2u);
}

TEST(PushoverPareti, PareteDellaStradaSpintaOltreLoSnervamento)
{
    // Bars by hand: φ12 every 20 cm on both faces, close stirrups so that
    // bending governs; the peak base shear against M_u / H of the section.
    auto m = ModelloParetePerStrada();
    auto* a = MuroDelModello(m);
    ASSERT_NE(a, nullptr);
    const double L = 500, t = 30;
    auto muro = MuroArmato(L, t, 20, 12, 3);
    muro.Piano = 1;
    muro.PassoStaffe = 5;
    muro.DiamStaffe = 12;
    muro.Calcestruzzo = a->Muro.Calcestruzzo;
    muro.Acciaio = a->Muro.Acciaio;
    a->Muro = muro;
    const auto& nI = m.Nodi[size_t(a->NodoI)];
    const auto& nJ = m.Nodi[size_t(a->NodoJ)];
    const double H = std::abs(nJ.Z - nI.Z);
    // The base section carries the loads of the nodes above it and the
    // wall's own weight.
    double N = a->CaricoZ * H;
    for (size_t k = 1; k < m.Nodi.size(); ++k)
        if (m.Nodi[k].Z > std::min(nI.Z, nJ.Z) + 1)
            N += m.Nodi[k].CaricoZ;
    // The design values of the model's concrete and bar steel.
    const auto& cls = m.Calcestruzzi[size_t(muro.Calcestruzzo)];
    const auto& acc = m.Acciai[size_t(muro.Acciaio)];
    const MaterialiMano mat{cls.fcd, acc.fy, acc.Es, cls.Ec2, cls.Ecu2};
    bool terminato = false;
    TListaMsgErr msg;
    TPushover d(m, PreferenzeProva(0.02f), msg, terminato);
    d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    EXPECT_TRUE(InEquilibrio(msg));
    const auto& D = corlin::FeCalcolo_Nl_Dati;
    ASSERT_GT(D.CurvaCapacita.size(), 20u);
    const auto sez = SezioneMuro(muro, L * t);
    std::vector<TBarraPushover> lungoL;
    for (const auto& b : sez.Barre)
        lungoL.push_back({0, b.y, b.Area, b.Diametro});
    double Mmax = 0;
    for (double e = 1.5; e <= 8; e += 0.1)
        Mmax = std::max(Mmax, MomentoManuale(t, L, lungoL, N, false, e / 1000, mat));
    double Vmax = 0;
    for (const auto& p : D.CurvaCapacita)
        Vmax = std::max(Vmax, p.Y);
    EXPECT_NEAR(Vmax * H / Mmax, 1.0, 0.03) << Vmax * H << " " << Mmax << " N " << N << " H " << H;
    std::printf("wall peak V*H / M_u = %.4f\n", Vmax * H / Mmax);
}

TEST(PushoverPareti, TraveATDelModelloNellaStradaDiCalcolo)
{
    // A portal of two 30 × 30 columns and a tee beam (web 30, height 50,
    // flange 90 × 12 on top) through the road: the beam enters the fibre
    // model with its tee outline, its bars moved from the outline's
    // lower-left corner to the box centre, and the frame is pushed.
    femprep_prova::TelaioProva t{1, {{0, 0}, {500, 0}}};
    t.m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.AcciaioArm(1) = vantor2::AcciaioB450C(); });
    vantor2::TSezione tee;
    tee.Forma = 'T';
    tee.Nome = "T30x50";
    tee.NumMateriale = 1;
    tee.D[1] = 30;
    tee.D[2] = 50;
    tee.D[3] = 90;
    tee.D[4] = 12;
    const int tipoT = t.m.AggiungiTipologia(tee);
    t.m.InserisciPilastro(1, 1, t.pil);
    t.m.InserisciPilastro(2, 1, t.pil);
    t.m.InserisciTrave(1, 2, 1, tipoT);
    for (int f = 1; f <= 2; ++f)
        t.Incastra(f);
    auto& aste = t.m.GestioneAste;
    std::vector<std::array<float, 3>> barreTrave = {{34, 4, 16}, {56, 4, 16}, {34, 46, 14}, {56, 46, 14},
                                                    {4, 46, 12}, {86, 46, 12}};
    for (int p = 0; p <= aste.numPiani(); ++p)
        for (int n = 1; n <= aste.numElementi(p); ++n) {
            const auto a = aste.getAsta1(p, n);
            nubrel::TFerriAsta f;
            f.NumSezione = 1;
            f.Copriferro = 4;
            f.DiametroStaffe = 8;
            f.PassoStaffe = 10;
            f.NumBracciY = f.NumBracciZ = 2;
            f.NumMateriale = 1;
            auto& g = f.Gruppi[1];
            auto barra = [&](float x, float y, uint8_t d) {
                ++g.NumBarre;
                g.Barre[g.NumBarre] = {x, y, d};
            };
            if (a.Sezione == tipoT)
                for (const auto& b : barreTrave)
                    barra(b[0], b[1], uint8_t(b[2]));
            else
                for (const auto& [x, y] : {std::pair{4.f, 4.f}, {26.f, 4.f}, {26.f, 26.f}, {4.f, 26.f}})
                    barra(x, y, 16);
            aste.setFerri(p, n, {f});
        }
    corlin::TDatiCalcoloSEF lin;
    TContestoCalcolo c(t.m, lin);
    c.EseguiCalcoloNL = true;
    TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
    motore.EseguiSenzaAttese();
    const auto fonte = FontePushoverDaModello(t.m, c.SefInputLinMesh, &c.OldPiastre, &c.DTamp);
    auto m = ModelloPushoverDaSefInput(c.SefInputLinMesh, fonte);
    CaricoSismicoInTesta(m);
    int travi = 0, pilastri = 0;
    for (size_t i = 1; i < m.Aste.size(); ++i) {
        const auto& a = m.Aste[i];
        if (a.Ruolo != TRuoloAstaPushover::Telaio || a.Tipo == 3)
            continue;
        if (a.Pilastro) {
            ++pilastri;
            EXPECT_EQ(a.Sezione.Forma.Forma, 'R');
            continue;
        }
        ++travi;
        const auto& s = a.Sezione;
        EXPECT_EQ(s.Forma.Forma, 'T');
        EXPECT_DOUBLE_EQ(s.Forma.B1, 30);
        EXPECT_DOUBLE_EQ(s.Forma.B2, 30);
        EXPECT_DOUBLE_EQ(s.Forma.H1, 12);
        EXPECT_DOUBLE_EQ(s.Forma.H2, 38);
        EXPECT_DOUBLE_EQ(s.B, 90);
        EXPECT_DOUBLE_EQ(s.H, 50);
        ASSERT_EQ(s.Barre.size(), barreTrave.size());
        for (size_t k = 0; k < barreTrave.size(); ++k) {
            EXPECT_NEAR(s.Barre[k].y, barreTrave[k][0] - 45, 1e-6);
            EXPECT_NEAR(s.Barre[k].z, barreTrave[k][1] - 25, 1e-6);
            // every bar inside the tee's concrete
            const double y = s.Barre[k].y, z = s.Barre[k].z;
            EXPECT_TRUE((std::abs(y) < 15 && std::abs(z) < 25) || (std::abs(y) < 45 && z > 25 - 12 && z < 25));
        }
    }
    EXPECT_EQ(travi, 1);
    EXPECT_EQ(pilastri, 2);
    bool terminato = false;
    TListaMsgErr msg;
    TPushover d(m, PreferenzeProva(0.05f), msg, terminato);
    d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    EXPECT_TRUE(InEquilibrio(msg));
    EXPECT_EQ(d.Fasi().back(), " : Salvataggio dati");
    EXPECT_GT(corlin::FeCalcolo_Nl_Dati.CurvaCapacita.size(), 10u);
}

TEST(PushoverPareti, PassoNonConvergenteNonEntraNellaCurva)
{
    // A lateral pattern of nil forces cannot move the control node: the
    // first step fails, the curve stays empty and the run says why.
    auto m = ModelloParetePerStrada();
    for (size_t k = 1; k < m.Nodi.size(); ++k)
        m.Nodi[k].FxSismica = m.Nodi[k].FySismica = 0;
    bool terminato = false;
    TListaMsgErr msg;
    TPushover d(m, PreferenzeProva(0.05f), msg, terminato);
    d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    EXPECT_TRUE(corlin::FeCalcolo_Nl_Dati.CurvaCapacita.empty());
    bool motivo = false;
    for (const auto& v : msg.Voci())
        motivo |= v.Testo.find("non convergente al passo 1") != std::string::npos;
    EXPECT_TRUE(motivo);
    EXPECT_EQ(d.Fasi().back(), " : Salvataggio dati");
}

// An existing wall under an assessment, 500 × 30 with the bars found on site
// 12/20 vertical and 8/20 horizontal on both faces, in an existing steel of
// the tests' mean over FC (4400/1.2): the fibre wall stands on those bars,
// laid as the wall check lays them, in their steel
// (pushover_pareti_ferri_rilevati.py). A wall without found bars takes the
// code's least bars as the check designs it, and says so; a record the check
// refuses stops the run.
void ParetePerValutazione(nubrel::TInputMovra& m, const nubrel::TFerriMuro* ferri)
{
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[5] = 3;
    m.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    m.EditorMateriali.AcciaioArm(2) = vantor2::AcciaioB450C();
    m.EditorMateriali.AcciaioArm(2).fyk = static_cast<float>(4400 / 1.2);
    m.EditorMateriali.AcciaioArm(2).GammaS = 1;
    if (ferri)
        m.Muri.setFerri(1, 1, *ferri, true);
}

nubrel::TFerriMuro FerriRilevati1220()
{
    nubrel::TFerriMuro f;
    f.NumMateriale = 2;
    f.Zone[nubrel::TFerriMuro::ZonaCentrale] = {8, 12, 20, 20};
    return f;
}

TEST(PushoverPareti, PareteEsistenteSuiFerriRilevati)
{
    const auto ferri = FerriRilevati1220();
    TFontePushover fonte;
    auto m = ModelloParetePerStrada([&](nubrel::TInputMovra& x) { ParetePerValutazione(x, &ferri); }, &fonte);
    ASSERT_TRUE(fonte.Esistente);
    auto* a = MuroDelModello(m);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Tipo, 1);
    EXPECT_TRUE(a->Muro.Armato && a->Muro.FerriRilevati);
    EXPECT_FALSE(a->Muro.ArmaturaMinima || a->Muro.SenzaFerriRilevati);
    EXPECT_EQ(a->Muro.Acciaio, 2);
    EXPECT_DOUBLE_EQ(a->Muro.DiamStaffe, 8);
    EXPECT_DOUBLE_EQ(a->Muro.PassoStaffe, 20);
    EXPECT_NEAR(m.Acciai[2].fy, 3666.6667, 1e-3);
    // 25 rows at 4.4 ... 495.6 cm, two bars each.
    const auto sez = SezioneMuro(a->Muro, a->Elastica.A);
    ASSERT_EQ(sez.Barre.size(), 50u);
    double as = 0, yMax = 0;
    for (const auto& b : sez.Barre)
        as += b.Area, yMax = std::max(yMax, b.y);
    EXPECT_NEAR(as, 56.5487, 1e-3);
    EXPECT_NEAR(yMax, 245.6, 1e-4); // the check keeps positions in single precision
    // The fibre section's first yield in the wall's plane at N = 0.
    quarnet::TSezioneNew q;
    q.Poligoni.push_back({quarnet::PoligonoPieno,
                          {{-sez.H / 2, -sez.B / 2}, {sez.H / 2, -sez.B / 2}, {sez.H / 2, sez.B / 2}, {-sez.H / 2, sez.B / 2}}});
    for (const auto& b : sez.Barre)
        q.Ferri.push_back({float(b.z), float(b.y), uint8_t(b.Diametro), float(b.Diametro)});
    quarnet::TMaterialiSLU mat;
    mat.fcd = m.Calcestruzzi[1].fcd;
    mat.fyd = m.Acciai[2].fy;
    mat.Es = m.Acciai[2].Es;
    EXPECT_NEAR(mat.fcd, 141.6667, 1e-3);
    EXPECT_DOUBLE_EQ(mat.Es, 2.1e6);
    quarnet::TRisultatoFlessione r;
    quarnet::VS_FCR_PrimoSnervamento(0, -1, 0.0035, mat, q, r);
    EXPECT_EQ(r.Esito, quarnet::EsitoSezioneOk);
    EXPECT_NEAR(std::abs(r.MRd), 28663669, 30);
    EXPECT_NEAR(r.x, 96.1518, 1e-3);
}

TEST(PushoverPareti, PareteEsistenteSenzaFerriRilevatiORifiutati)
{
    TFontePushover fonte;
    auto m = ModelloParetePerStrada([](nubrel::TInputMovra& x) { ParetePerValutazione(x, nullptr); }, &fonte);
    auto* a = MuroDelModello(m);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->Muro.SenzaFerriRilevati && a->Muro.ArmaturaMinima);
    {
        bool terminato = false;
        TListaMsgErr msg;
        TPushover d(m, PreferenzeProva(0.05f), msg, terminato);
        d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
        bool avviso = false;
        for (const auto& v : msg.Voci())
            avviso |= v.Testo.find("parete esistente senza ferri rilevati") != std::string::npos;
        EXPECT_TRUE(avviso);
    }
    // Vertical bars 12 mm at 1 cm overlap: the check refuses them, so does the run.
    auto ferri = FerriRilevati1220();
    ferri.Zone[nubrel::TFerriMuro::ZonaCentrale].PassoVert = 1;
    auto r = ModelloParetePerStrada([&](nubrel::TInputMovra& x) { ParetePerValutazione(x, &ferri); });
    a = MuroDelModello(r);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Muro.CodiceFerriRilevati, 54);
    bool terminato = false;
    TListaMsgErr msg;
    TPushover d(r, PreferenzeProva(0.05f), msg, terminato);
    d.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    EXPECT_TRUE(msg.PresenzaErrori());
    bool errore = false;
    for (const auto& v : msg.Voci())
        errore |= v.Testo == "Parete 1 del piano 1: i ferri rilevati non si possono disporre nella parete (codice "
                             "54): correggere i ferri rilevati della parete";
    EXPECT_TRUE(errore);
    EXPECT_TRUE(corlin::FeCalcolo_Nl_Dati.CurvaCapacita.empty());
}
