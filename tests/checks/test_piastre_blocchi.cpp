// Plates checked by blocks: one diameter for the whole plate, each column's
// zone with its own spacing, the zone's rounded outline and the governing
// zone, against the hand values of riferimenti/piastre_blocchi.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "checks/plates/UVerificaPiastre.h"
#include "platform/corlin/Sef_variabili.h"

using namespace checks;

namespace {

TMaterialiPiastra BlocchiMateriali()
{
    TMaterialiPiastra m;
    m.fck = 250;
    m.fcd = 0.85 * 25 / 1.5 * 10;
    m.fctm = 0.30 * std::pow(25.0, 2.0 / 3.0) * 10;
    m.fyk = 4500;
    m.fyd = 4500 / 1.15;
    return m;
}

TPuntoPiastra PuntoBlocchi(double x, double y, double m)
{
    TPuntoPiastra q;
    q.X = x;
    q.Y = y;
    q.mx = q.my = m;
    return q;
}

// A 30 cm plate with two 40 x 40 columns: 1.5e5 daN·cm/m away from them,
// −1.2e6 over the first and −9e5 over the second.
TDatiInput_Pia PiastraDueColonne()
{
    TDatiInput_Pia d;
    d.h = 30;
    d.Copriferro = 3;
    d.Mat = BlocchiMateriali();
    d.FiTonMin = 10;
    d.FiTonMax = 20;
    d.InteraxMinUtente = 10;
    d.InteraxMaxUtente = 25;
    TPilastroSuPiastra c;
    c.cx = c.cy = 40;
    c.X = 500;
    c.Y = 500;
    d.Pilastri.push_back(c);
    c.X = 1100;
    d.Pilastri.push_back(c);
    d.Slu = {PuntoBlocchi(100, 100, 1.5e5), PuntoBlocchi(800, 300, 1.2e5), PuntoBlocchi(500, 500, -1.2e6),
             PuntoBlocchi(1100, 500, -9e5)};
    d.PerBlocchi = true;
    return d;
}

// The same plate with its quasi-permanent moments checked for the concrete
// stress (0.45·fck) and a crack width of 0.2 mm (riferimenti/
// piastre_blocchi_rapporti.py): 1.0e5 away from the columns, −8e5 and
// −6e5 over them.
TDatiInput_Pia PiastraDueColonneEsercizio()
{
    auto d = PiastraDueColonne();
    d.Mat.Ecm = 314760;
    d.Mat.coeffOmo = 15;
    d.SigmaCLim[2] = 0.45 * 250;
    d.WLim[2] = 0.2;
    d.Sle[2] = {PuntoBlocchi(100, 100, 1.0e5), PuntoBlocchi(500, 500, -8e5), PuntoBlocchi(1100, 500, -6e5)};
    return d;
}

} // namespace

// The plate alone would take 10 mm bars at 19 cm; the first zone needs
// 14 mm bars (12 mm at the user's least 10 cm fall short), so the whole
// plate gets 14 mm: the plate at the greatest spacing, each zone at its
// own, one centimetre wider failing.
TEST(PiastreBlocchi, UnDiametroPerTuttaLaPiastra)
{
    auto d = PiastraDueColonne();
    auto sola = d;
    sola.Pilastri.clear();
    sola.Slu.resize(2);
    const auto s = VerificaPiastra(sola);
    EXPECT_EQ(s.Y.Barre.Fi, 10);
    EXPECT_NEAR(s.Y.Barre.Passo, 19, 1e-9);

    const auto e = VerificaPiastra(d);
    ASSERT_EQ(e.Blocchi.size(), 2u);
    EXPECT_EQ(e.X.Barre.Fi, 14);
    EXPECT_EQ(e.Y.Barre.Fi, 14);
    EXPECT_NEAR(e.Y.Barre.Passo, 25, 1e-9);
    EXPECT_NEAR(e.X.Barre.Passo, 25, 1e-9);
    EXPECT_NEAR(e.Y.Barre.Area, 6.1575216, 5e-7);
    struct Zona {
        double passoY, passoX, mrdY, mrdX;
    };
    const Zona attese[2] = {{12, 11, 1231253.40, 1257700.97}, {16, 15, 940114.91, 943011.09}};
    for (std::size_t j = 0; j < 2; ++j) {
        const auto& b = e.Blocchi[j];
        SCOPED_TRACE(j);
        EXPECT_EQ(b.NumPunti, 1);
        EXPECT_EQ(b.Y.Barre.Fi, 14);
        EXPECT_EQ(b.X.Barre.Fi, 14);
        EXPECT_NEAR(b.Y.Barre.Passo, attese[j].passoY, 1e-9);
        EXPECT_NEAR(b.X.Barre.Passo, attese[j].passoX, 1e-9);
        EXPECT_NEAR(b.Y.MRd, attese[j].mrdY, 0.05);
        EXPECT_NEAR(b.X.MRd, attese[j].mrdX, 0.05);
        EXPECT_TRUE(b.Verificata());
    }
    EXPECT_TRUE(e.Verificata());
    // One spacing wider at the first zone would not carry 1.2e6.
    EXPECT_NEAR(MomentoResistenteStriscia(std::acos(-1.0) * 1.96 / 4 * 100 / 13, 26.3, d.Mat), 1142856.34, 0.05);
    EXPECT_NEAR(MomentoResistenteStriscia(std::acos(-1.0) * 1.96 / 4 * 100 / 12, 24.9, d.Mat), 1160977.33, 0.05);
}

// When no diameter of the list lets every zone find its spacing within the
// user's range, the largest is laid and the zone that falls short says so.
TEST(PiastreBlocchi, NessunDiametroBasta)
{
    auto d = PiastraDueColonne();
    d.FiTonMax = 12;
    d.Slu[2].mx = d.Slu[2].my = -5e6;
    const auto e = VerificaPiastra(d);
    ASSERT_EQ(e.Blocchi.size(), 2u);
    EXPECT_EQ(e.Y.Barre.Fi, 12);
    EXPECT_EQ(e.Blocchi[0].Y.Barre.Fi, 12);
    EXPECT_EQ(e.Blocchi[1].Y.Barre.Fi, 12);
    EXPECT_FALSE(e.Blocchi[0].Verificata());
    EXPECT_TRUE(e.Blocchi[1].Verificata());
    EXPECT_FALSE(e.Verificata());
}

// The zone's outline kept for the bar generator: the 40 x 40 footprint at
// (500, 500) offset by a = 52 cm, each corner's quarter arc in six chords
// of 15°: 4 x 7 vertices, every one 52 cm from the footprint (so inside the
// zone), the extent 40 + 2 x 52 = 144 cm each way, counter-clockwise.
TEST(PiastreBlocchi, ContornoDellaZona)
{
    const auto d = PiastraDueColonne();
    const auto pol = ContornoBloccoPiastra(d, 0);
    ASSERT_EQ(pol.size(), 28u);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, area = 0;
    for (std::size_t i = 0; i < pol.size(); ++i) {
        const auto& v = pol[i];
        EXPECT_NEAR(std::hypot(std::max(0.0, std::fabs(v[0] - 500) - 20), std::max(0.0, std::fabs(v[1] - 500) - 20)),
                    52.0, 1e-9);
        EXPECT_TRUE(PuntoInBloccoPiastra(d, 0, v[0], v[1]));
        x0 = std::min(x0, v[0]), x1 = std::max(x1, v[0]), y0 = std::min(y0, v[1]), y1 = std::max(y1, v[1]);
        const auto& w = pol[(i + 1) % pol.size()];
        area += v[0] * w[1] - w[0] * v[1];
    }
    EXPECT_NEAR(x1 - x0, 144.0, 1e-9);
    EXPECT_NEAR(y1 - y0, 144.0, 1e-9);
    EXPECT_GT(area, 0);
    EXPECT_TRUE(ContornoBloccoPiastra(d, 5).empty());
}

// The zone of a column is bounded by its control perimeter at 2·d, whose
// corners are arcs: a = 2·(30 − 3 − 1) = 52 cm from the faces of the
// 40 × 40 column at (500, 500).
TEST(PiastreBlocchi, ZonaConAngoliArrotondati)
{
    const auto d = PiastraDueColonne();
    struct Caso {
        double x, y;
        bool dentro;
        double distanza; // from the footprint
    };
    for (const Caso& c : {Caso{560, 560, false, 56.568542}, Caso{556, 556, true, 50.911688},
                          Caso{572, 500, true, 52.0}, Caso{573, 500, false, 53}}) {
        EXPECT_EQ(PuntoInBloccoPiastra(d, 0, c.x, c.y), c.dentro) << c.x << " " << c.y;
        EXPECT_NEAR(std::hypot(std::fabs(c.x - 500) - 20, std::max(0.0, std::fabs(c.y - 500) - 20)), c.distanza, 1e-6);
    }
    // A point in the zones of two close columns counts in both, not in the
    // plate's.
    auto vicine = d;
    vicine.Pilastri[1].X = 600;
    vicine.Slu = {PuntoBlocchi(100, 100, 1.5e5), PuntoBlocchi(550, 500, -9e5)};
    const auto e = VerificaPiastra(vicine);
    ASSERT_EQ(e.Blocchi.size(), 2u);
    EXPECT_EQ(e.Blocchi[0].NumPunti, 1);
    EXPECT_EQ(e.Blocchi[1].NumPunti, 1);
    EXPECT_NEAR(e.X.MEd, 1.5e5, 1e-6);
    EXPECT_NEAR(e.Blocchi[0].X.MEd, 9e5, 1e-6);
    EXPECT_NEAR(e.Blocchi[1].X.MEd, 9e5, 1e-6);
}

// The governing zone: when everything holds, only the zones with the
// densest bars compete; when something fails, all of them do.
TEST(PiastreBlocchi, BloccoSecondarioCheGoverna)
{
    const auto d = PiastraDueColonne();
    auto e = VerificaPiastra(d);
    ASSERT_EQ(e.Blocchi.size(), 2u);
    // The first zone's bending ratio 1231253.40 / 1.2e6 = 1.0260445; the
    // second's punching 1.01 would govern but its bars are the sparser.
    const std::vector<double> punz = {5.0, 1.01};
    EXPECT_EQ(RiassumiBlocchiSecondari(d, e, punz), 0u);
    e.CodiciPunzonamento.push_back(CodPiastra::Punzonamento);
    EXPECT_EQ(RiassumiBlocchiSecondari(d, e, punz), 1u);
    // The same spacings everywhere: every zone competes.
    e.CodiciPunzonamento.clear();
    e.Blocchi[1].X.Barre.Passo = e.Blocchi[0].X.Barre.Passo;
    e.Blocchi[1].Y.Barre.Passo = e.Blocchi[0].Y.Barre.Passo;
    EXPECT_EQ(RiassumiBlocchiSecondari(d, e, punz), 1u);
    // A tie goes to the first.
    EXPECT_EQ(RiassumiBlocchiSecondari(d, e, {1.0, 1.0}), 0u);
    // No zone: nothing to summarise.
    EXPECT_EQ(RiassumiBlocchiSecondari(d, TEsitoPiastra{}, {}), 0u);
}

// The nodes that get a zone and a punching check: a plate of one element
// on nodes 1-4 with a column standing on node 1 (and a pile under it, which
// is no beam), a column on node 2 where a beam also meets the plate, a
// column hanging under node 3 beside a horizontal truss bar, a beam alone
// at node 4. Only nodes 1 and 3 are kept, each with its column.
TEST(PiastreBlocchi, NodiDeiPilastriSenzaTravi)
{
    corlin::TSefInput in;
    auto nodo = [&](double x, double y, double z) {
        corlin::TSefNodo n;
        n.X = x;
        n.Y = y;
        n.Z = z;
        in.Nodi.push_back(n);
    };
    nodo(0, 0, 0); // entry 0
    nodo(0, 0, 0);
    nodo(400, 0, 0);
    nodo(400, 400, 0);
    nodo(0, 400, 0);
    nodo(0, 0, 300);     // 5: head of the column on 1
    nodo(400, 0, 300);   // 6: head of the column on 2
    nodo(800, 0, 0);     // 7: far end of the beam from 2
    nodo(400, 400, -300); // 8: foot of the column under 3
    nodo(800, 400, 0);   // 9: far end of the truss bar from 3
    nodo(0, 0, -1200);   // 10: foot of the pile under 1
    nodo(-400, 400, 20); // 11: far end of the beam from 4
    in.NumNodi = static_cast<int32_t>(in.Nodi.size()) - 1;
    corlin::TSefPiastra pg;
    corlin::TElemPiastra el;
    el.Tipo = 4;
    el.Nodi = {1, 2, 3, 4};
    pg.Elementi.push_back(el);
    pg.NumElementi = 1;
    in.Piastre.push_back(pg);
    in.NumPiastre = 1;
    in.Aste.resize(1);
    auto asta = [&](int i, int j, bool pilastro, bool truss = false) {
        corlin::TSefAsta a;
        a.NodoI = i;
        a.NodoJ = j;
        a.Pilastro = pilastro;
        a.Truss = truss;
        in.Aste.push_back(a);
    };
    asta(1, 5, true);         // 1
    asta(2, 6, true);         // 2
    asta(2, 7, false);        // 3: beam at 2
    asta(8, 3, true);         // 4: from below
    asta(3, 9, false, true);  // 5: truss bar
    asta(10, 1, false);       // 6: pile
    asta(4, 11, false);       // 7: beam alone
    in.NumAste = static_cast<int32_t>(in.Aste.size()) - 1;

    const auto n = NodiPilastriPiastra(in, 1);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].Nodo, 1u);
    ASSERT_EQ(n[0].Colonne.size(), 1u);
    EXPECT_EQ(n[0].Colonne[0].Asta, 1);
    EXPECT_TRUE(n[0].Colonne[0].Sopra);
    EXPECT_EQ(n[1].Nodo, 3u);
    ASSERT_EQ(n[1].Colonne.size(), 1u);
    EXPECT_EQ(n[1].Colonne[0].Asta, 4);
    EXPECT_FALSE(n[1].Colonne[0].Sopra);

    // Without the beam the column on node 2 gets its node back; a group
    // out of the list gives nothing.
    in.Aste[3].Pilastro = true;
    in.Aste[3].NodoJ = 6; // now a second column, not on the plate's plane
    in.Aste[3].NodoI = 5;
    const auto m = NodiPilastriPiastra(in, 1);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1].Nodo, 2u);
    EXPECT_EQ(m[1].Colonne[0].Asta, 2);
    EXPECT_TRUE(NodiPilastriPiastra(in, 7).empty());
}

// Each block's least ratio by bisection, check by check, and the bars of
// the whole plate from them: at 14 mm the first zone's x bars would need
// 8.77 cm, closer than the user's 10 cm, so the plate takes 16 mm; each
// block then its own spacing (riferimenti/piastre_blocchi_rapporti.py).
TEST(PiastreBlocchi, RapportiPerBisezione)
{
    const auto d = PiastraDueColonneEsercizio();
    const auto zona = SollecitazioniBlocco(d, [&](const TPuntoPiastra& q) { return PuntoInBloccoPiastra(d, 0, q.X, q.Y); });
    EXPECT_NEAR(zona.MomM_Eff_Base_X, 1.2e6, 1e-6);
    EXPECT_NEAR(zona.MomM_Eff_Base_Y, 1.2e6, 1e-6);
    EXPECT_NEAR(zona.SLE_MomM_Eff_Base_X[2], 8e5, 1e-6);
    EXPECT_EQ(zona.SLE_MomM_Eff_Base_X[0], 0);
    // 14 mm: x inside the y bars, 3 + 1.4 + 0.7 from the faces; y at 3.7.
    const auto r = RapportiArmaturaBlocco(d, zona, 14, 5.1, 3.7, false);
    EXPECT_NEAR(r.Ro_X_Nec_Flex, 0.0058535, 5e-7); // the crack width governs
    EXPECT_NEAR(r.Ro_Y_Nec_Flex, 0.0047892, 5e-7);
    EXPECT_EQ(r.Ro_Nec_MinArm, 0);
    EXPECT_EQ(r.Ro_X_Nec_Taglio, 0);
    // Without the crack check, the ultimate bending; the stresses alone.
    auto senzaFessure = d;
    senzaFessure.WLim = {};
    EXPECT_NEAR(RapportiArmaturaBlocco(senzaFessure, zona, 14, 5.1, 3.7, false).Ro_X_Nec_Flex, 0.0044326, 5e-7);
    TSollVer soloEsercizio;
    soloEsercizio.SLE_MomM_Eff_Base_X[2] = 8e5;
    EXPECT_NEAR(RapportiArmaturaBlocco(senzaFessure, soloEsercizio, 14, 5.1, 3.7, false).Ro_X_Nec_Flex, 0.0021845,
                5e-7);
    // No demand at all: the least ratio 0.025 %; the main block its least steel.
    EXPECT_NEAR(RapportiArmaturaBlocco(d, TSollVer{}, 14, 5.1, 3.7, false).Ro_X_Nec_Flex, 0.00025, 1e-12);
    EXPECT_NEAR(RapportiArmaturaBlocco(d, TSollVer{}, 14, 5.1, 3.7, true).Ro_Nec_MinArm, 0.0012992, 5e-7);
    // Materials from tests waive it (the 0.025 % floor of the ratios stays).
    auto daProve = d;
    daProve.BTrascuraPrescrMinArm = true;
    EXPECT_EQ(RapportiArmaturaBlocco(daProve, TSollVer{}, 14, 5.1, 3.7, true).Ro_Nec_MinArm, 0);
    EXPECT_NEAR(RapportiArmaturaBlocco(daProve, TSollVer{}, 14, 5.1, 3.7, true).Ro_X_Nec_Flex, 0.00025, 1e-12);

    const auto e = VerificaPiastra(d);
    ASSERT_EQ(e.Blocchi.size(), 2u);
    EXPECT_EQ(e.X.Barre.Fi, 16);
    EXPECT_EQ(e.Y.Barre.Fi, 16);
    EXPECT_NEAR(e.X.Barre.Passo, 25, 1e-9);
    EXPECT_NEAR(e.Y.Barre.Passo, 25, 1e-9);
    const double attesiX[2] = {10, 14}, attesiY[2] = {13, 17};
    for (std::size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(e.Blocchi[j].X.Barre.Fi, 16);
        EXPECT_NEAR(e.Blocchi[j].X.Barre.Passo, attesiX[j], 1e-9);
        EXPECT_NEAR(e.Blocchi[j].Y.Barre.Passo, attesiY[j], 1e-9);
        EXPECT_TRUE(e.Blocchi[j].Verificata());
    }
    EXPECT_NEAR(e.Blocchi[0].X.Wk[2], 0.18320, 5e-5);
    EXPECT_TRUE(e.Verificata());
}

// The bars from the ratios: the least diameter whose closest spacing holds
// every block's ratio and at which no block needs less than the user's
// least spacing; the spacings in whole centimetres within the range.
TEST(PiastreBlocchi, ScegliDiametroDaiRapporti)
{
    auto blocco = [](double rx, double ry) {
        T_ArmBL b;
        b.Ro_X_Nec_Flex = rx;
        b.Ro_Y_Nec_Flex = ry;
        return b;
    };
    // h 20: 10 mm bars (A1 0.785398) need 0.785398/(20·0.004) = 9.82 cm for
    // the zone, closer than 10; 12 mm (A1 1.130973) give 14.14 → 14 cm.
    const std::vector<int> diametri = {10, 12};
    const std::vector<std::vector<T_ArmBL>> nec = {{blocco(0.001, 0.0015), blocco(0.001, 0.0015)},
                                                  {blocco(0.004, 0.002), blocco(0.004, 0.002)}};
    const auto a = ScegliArmaturaBlocchi(diametri, nec, 10, 30, 20);
    EXPECT_EQ(a.Fi, 12);
    ASSERT_EQ(a.Passi.size(), 2u);
    EXPECT_NEAR(a.Passi[0][0], 30, 1e-9); // 56.5 capped at the greatest
    EXPECT_NEAR(a.Passi[0][1], 30, 1e-9); // 37.7 capped
    EXPECT_NEAR(a.Passi[1][0], 14, 1e-9);
    EXPECT_NEAR(a.Passi[1][1], 28, 1e-9);
    // A ratio that no diameter holds at its closest spacing (12 mm at
    // max(1.2 + 2, 2.4) = 3.2 cm give 1.767 %): the largest at its closest
    // spacing.
    const auto b = ScegliArmaturaBlocchi(diametri, {{blocco(0.02, 0.001), blocco(0.02, 0.001)}}, 10, 30, 20);
    EXPECT_EQ(b.Fi, 12);
    EXPECT_NEAR(b.Passi[0][0], 3.2, 1e-9);
    // The bisection: within 1e-6 above the least holding ratio.
    const double ro = RapportoMinimoBlocco(true, [](double r) { return r >= 0.0123456; }, 0.000001);
    EXPECT_GE(ro, 0.0123456);
    EXPECT_LE(ro, 0.0123456 + 1e-6);
    EXPECT_EQ(RapportoMinimoBlocco(false, [](double) { return false; }, 1e-6), 0);
    EXPECT_EQ(RapportoMinimoBlocco(true, [](double) { return false; }, 1e-6), 0.5);
    EXPECT_EQ(RapportoMinimoBlocco(true, [](double) { return true; }, 1e-6), 0.00001);
}

// Each column's zone checks its shear on its own bars (NTC 2018
// §4.1.2.3.5.1): 13 000 daN/m across the first zone's x strip holds on its
// 16 mm at 10 cm (VRd,c 15 347.218) though the plate's 16 mm at 25 cm would
// give 11 307.927 only; 20 000 needs links, which the plate then gets.
TEST(PiastreBlocchi, TaglioDelleZone)
{
    auto d = PiastraDueColonneEsercizio();
    d.Slu[0].vx = 5e3;
    d.Slu[2].vx = 1.3e4;
    const auto e = VerificaPiastra(d);
    ASSERT_EQ(e.Blocchi.size(), 2u);
    EXPECT_FALSE(e.Staffe.Necessaria);
    EXPECT_NEAR(e.X.VRdc, 11307.927, 5e-3);
    const auto t = TaglioBloccoPiastra(e.Blocchi[0].X, e.Blocchi[0].Y, e.Staffe, false);
    EXPECT_NEAR(t.VEd, 1.3e4, 1e-6);
    EXPECT_NEAR(t.VRdc, 15347.218, 5e-3);
    EXPECT_NEAR(t.CoeffSic, 1.180555, 5e-6);
    EXPECT_FALSE(t.Staffe);
    EXPECT_TRUE(e.Verificata());

    // At 20 000 the zone's concrete falls short: the zone gets links of
    // its own (riferimenti/piastre_staffe_zone.py), the plate none.
    d.Slu[2].vx = 2e4;
    const auto f = VerificaPiastra(d);
    EXPECT_FALSE(f.Staffe.Necessaria);
    EXPECT_TRUE(f.Blocchi[0].Staffe.Necessaria);
    const auto u = TaglioBloccoPiastra(f.Blocchi[0].X, f.Blocchi[0].Y, f.Blocchi[0].Staffe, false);
    EXPECT_TRUE(u.Staffe);
    EXPECT_NEAR(u.VRd, f.Blocchi[0].Staffe.VRd, 1e-9);
    EXPECT_GE(u.VRd, 2e4);
    EXPECT_TRUE(f.Blocchi[0].Staffe.Verificata);
    EXPECT_TRUE(f.Verificata());
}

// The zone follows the loaded area: a round column (a 24-sided outline of
// radius 20 cm) has a round zone, 52 cm from its outline; the rectangle's
// zone reached its corners' square further. Along the diagonal at 80 cm
// from the centre: 60 cm from the round outline, out; 51.7 from the square
// 40 × 40, in.
TEST(PiastreBlocchi, ZonaDiUnaColonnaTonda)
{
    auto d = PiastraDueColonne();
    const double q = 500 + 80 / std::sqrt(2.0);
    EXPECT_TRUE(PuntoInBloccoPiastra(d, 0, q, q));
    // Beyond the rounded corner of the square, inside the old rectangle.
    EXPECT_FALSE(PuntoInZonaPunzonamento(d, 570, 570));
    EXPECT_TRUE(PuntoInZonaPunzonamento(d, 572, 500));
    auto& c = d.Pilastri[0];
    for (int k = 0; k < 24; ++k) {
        const double t = 2 * std::acos(-1.0) * k / 24;
        c.Impronta.push_back({20 * std::cos(t), 20 * std::sin(t)});
    }
    EXPECT_NEAR(DistanzaAreaCaricata(AreaCaricataNodo(c), q, q), 60, 1e-9);
    EXPECT_FALSE(PuntoInBloccoPiastra(d, 0, q, q));
    EXPECT_TRUE(PuntoInBloccoPiastra(d, 0, 571.9, 500));
    EXPECT_FALSE(PuntoInBloccoPiastra(d, 0, 572.1, 500));
    EXPECT_TRUE(PuntoInBloccoPiastra(d, 0, 510, 500)); // inside the footprint
    // Under the older Italian rule the zone lies at h/2.
    d.PunzonamentoTensioni = true;
    EXPECT_NEAR(DistanzaZonaPilastro(d), 15, 1e-12);
    EXPECT_TRUE(PuntoInBloccoPiastra(d, 0, 534.9, 500));
    EXPECT_FALSE(PuntoInBloccoPiastra(d, 0, 535.1, 500));
}
