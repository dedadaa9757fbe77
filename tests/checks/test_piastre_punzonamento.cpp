// Plates: punching links round an inner, an edge and a corner column, the
// shear links of a plate strip, the moment-capacity conditions, and the
// soil under the raft of the walls example on a sand, against the hand
// values of riferimenti/piastre_punzonamento.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "checkdata/import/UImportaFerri.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/corlin/Sef_vincoliinterni.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Strati.h"

using namespace checks;

namespace {

TMaterialiPiastra PunzMateriali()
{
    TMaterialiPiastra m;
    m.fck = 250;
    m.fcd = 0.85 * 25 / 1.5 * 10;
    m.fctm = 0.30 * std::pow(25.0, 2.0 / 3.0) * 10;
    m.fyk = 4500;
    m.fyd = 4500 / 1.15;
    return m;
}

} // namespace

// A plate of the existing example's concrete (fcm/FC 166.67 entered with
// γc 1) and steel under its assessment: shear and punching take γc 1.5 in
// VRd,c and in the struts, the links fyk over 1.15; designed as new, the
// strengths as entered (riferimenti/piastre_fragili_esistenti.py).
TEST(PiastrePunzonamento, PiastraEsistenteResistenzeFragili)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    auto dati = [&] {
        TDatiInput_Pia d;
        d.Mat.fck = d.Mat.fcd = 200 / 1.2;
        d.Mat.GammaC = 1;
        d.Mat.fyk = 4400 / 1.2;
        d.Mat.fyd = 4400 / 1.2;
        d.fywd = 4400 / 1.2;
        ResistenzeFragiliPiastra(m, 1, 1, d);
        return d;
    };
    const auto per = PerimetriPunzonamento(30, 40, 44.6, {-1, -1, -1, -1});
    const auto f = dati();
    EXPECT_DOUBLE_EQ(f.Mat.GammaC, 1.5);
    EXPECT_NEAR(f.Mat.FcdFragile(), 111.111111, 1e-4);
    EXPECT_NEAR(f.fywd, 3188.405797, 1e-3);
    const auto v = VerificaPunzonamentoPiastra(60000, 1.5, per, 44.0, 45.2, 0.004, 0.0045, f.Mat);
    EXPECT_NEAR(v.vRdc, 3.845637, 1e-5);
    EXPECT_NEAR(v.vRdMax, 24.888889, 1e-5);
    EXPECT_NEAR(TaglioResistentePiastra(30, 10, f.Mat), 11581.893946, 0.01);

    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) {
        g.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    }, {1});
    const auto n = dati();
    EXPECT_DOUBLE_EQ(n.Mat.GammaC, 1);
    EXPECT_DOUBLE_EQ(n.Mat.FcdFragile(), n.Mat.fcd);
    EXPECT_DOUBLE_EQ(n.fywd, 4400 / 1.2);
    EXPECT_NEAR(VerificaPunzonamentoPiastra(60000, 1.5, per, 44.0, 45.2, 0.004, 0.0045, n.Mat).vRdc, 5.768455, 1e-5);
    EXPECT_NEAR(TaglioResistentePiastra(30, 10, n.Mat), 17372.840919, 0.01);
}

// A plate of an existing concrete and link steel entered as their nominal
// grades (C25/30, B450C) with the tests' means stored (fcm 200, fym 4400
// daN/cm², FC 1.20): its brittle strengths under assessment come from the
// means, fm/(FC·γ), not from the grades (0.85·250/1.5 and 4500/1.15); with
// no mean stored, from the grades. checks/riferimenti/
// resistenze_da_media_esistenti.py (LC2 and "senza media").
TEST(PiastrePunzonamento, PiastraEsistenteDalleMedieDelleProve)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    struct Caso {
        const char* nome;
        float fm, fym;
        double fcdFragile, fywd;
    };
    const Caso casi[] = {
        {"medie delle prove", 200.0f, 4400.0f, 111.111, 3188.41},
        {"senza media", 0.0f, 0.0f, 141.667, 3913.04},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        m.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
            e.AcciaioArm(1) = vantor2::AcciaioB450C();
            e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, 1.2f, c.fm});
            e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1, {true, 1.2f, c.fym});
        });
        TDatiInput_Pia d;
        d.Mat.GammaC = 1.5;
        ResistenzeFragiliPiastra(m, 1, 1, d);
        EXPECT_DOUBLE_EQ(d.Mat.GammaC, 1.5);
        EXPECT_NEAR(d.Mat.FcdFragile(), c.fcdFragile, 1e-3);
        EXPECT_NEAR(d.fywd, c.fywd, 1e-2);
    }
}

// A 30 x 40 column, d = 44.6 cm: 1000 kN inside the plate, 600 kN flush with
// an edge and at a corner; each needs links (EN 1992-1-1 6.4.5, 9.4.3).
TEST(PiastrePunzonamento, ArmaturaInternoBordoAngolo)
{
    const auto mat = PunzMateriali();
    struct Caso {
        const char* nome;
        std::array<double, 4> bordi;
        double VEd, u1, vEd, AswReq;
        int gambe;
        double st, Asw, vRdcs, uout, rout;
        int perimetri;
        double ultimo; // the last perimeter of legs from the faces (platea_staffe_oltre_zona.py)
        double S;
    };
    const Caso casi[] = {
        {"interno", {-1, -1, -1, -1}, 100000, 700.4601, 4.80146, 6.39356, 13, 21.54731, 6.53451, 4.83452, 763.9960,
         99.3120, 2, 55.3, 1.00689},
        {"bordo", {-1, 0, -1, -1}, 60000, 380.2301, 5.30715, 4.64077, 10, 17.00575, 5.02655, 5.47386, 458.3976,
         114.0815, 2, 55.3, 1.03141},
        {"angolo", {-1, 0, -1, 0}, 60000, 210.1150, 9.60396, 8.05886, 17, 6.17816, 8.54513, 9.98424, 458.3976,
         247.2616, 6, 187.3, 1.03960},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto per = PerimetriPunzonamento(30, 40, 44.6, c.bordi);
        EXPECT_NEAR(per.u1, c.u1, 1e-3);
        EXPECT_NEAR(per.LunghezzaA(2 * 44.6), per.u1, 1e-9);
        const auto v = VerificaPunzonamentoPiastra(c.VEd, 1.5, per, 44.0, 45.2, 0.004, 0.0045, mat);
        EXPECT_NEAR(v.vEd, c.vEd, 1e-4);
        EXPECT_FALSE(v.Verificata); // the concrete alone falls short
        const auto a = ArmaturaPunzonamentoPiastra(c.VEd, 1.5, per, v, 44.6, 8, 12, 4500 / 1.15);
        EXPECT_TRUE(a.Necessaria);
        EXPECT_TRUE(a.Possibile);
        EXPECT_NEAR(a.fywdef, 3615.0, 1e-9);
        EXPECT_EQ(a.sr, 33);
        EXPECT_EQ(a.Fi, 8);
        EXPECT_NEAR(a.AswRichiesta, c.AswReq, 1e-4);
        EXPECT_EQ(a.GambePerimetro, c.gambe);
        EXPECT_NEAR(a.st, c.st, 1e-4);
        EXPECT_NEAR(a.Asw, c.Asw, 1e-4);
        EXPECT_NEAR(a.vRdcs, c.vRdcs, 1e-4);
        EXPECT_NEAR(a.uout, c.uout, 1e-3);
        EXPECT_NEAR(a.Rout, c.rout, 1e-3);
        EXPECT_EQ(a.NumPerimetri, c.perimetri);
        EXPECT_NEAR(a.RaggioUltimo, c.ultimo, 1e-9);
        // Within 1.5·d of the perimeter where the concrete alone holds.
        EXPECT_GE(a.RaggioUltimo, a.Rout - 1.5 * 44.6 - 1e-9);
        EXPECT_NEAR(a.CoeffSic, c.S, 1e-4);
        EXPECT_TRUE(a.Verificata);
    }
}

// The bars' share of the concrete's punching resistance: EN 1992-1-1 6.4.4
// caps the geometric mean of the two ratios at 2 %, the older rules
// (ENV 1992-1-1 4.3.4.5.1) at 1.5 % on the perimeter at 1.5·d; a pair
// below both caps, one between them, one above both.
TEST(PiastrePunzonamento, LimiteArmaturaTesa)
{
    const auto mat = PunzMateriali();
    const auto per = PerimetriPunzonamento(30, 40, 44.6, {-1, -1, -1, -1});
    auto per15 = per;
    per15.u1 = per.LunghezzaA(1.5 * 44.6);
    EXPECT_NEAR(per15.u1, 560.3451, 1e-4);
    const struct {
        double rhox, rhoy, vRdc, vRd1, S;
    } casi[] = {{0.010, 0.016, 6.33587, 4.97070, 1.38027},
                {0.016, 0.018, 6.98799, 5.24469, 1.45636},
                {0.030, 0.025, 7.38125, 5.24469, 1.45636}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.rhox);
        EXPECT_NEAR(VerificaPunzonamentoPiastra(60000, 1.5, per, 44.0, 45.2, c.rhox, c.rhoy, mat).vRdc, c.vRdc, 1e-5);
        const auto v = VerificaPunzonamentoPiastra(60000, 1.5, per15, 44.0, 45.2, c.rhox, c.rhoy, mat, true);
        EXPECT_NEAR(v.vRdc, c.vRd1, 1e-5);
        EXPECT_NEAR(v.vEd, 3.60124, 1e-5);
        EXPECT_NEAR(v.CoeffSic, c.S, 1e-5);
    }
    // The plate's check under the older rules lays its perimeter at 1.5·d.
    TDatiInput_Pia d;
    d.h = 50;
    d.Copriferro = 4;
    d.Mat = mat;
    d.NormeStoriche = true;
    d.B_Normativa = vantor::TNormativa::Norm0;
    TPuntoPiastra q;
    q.mx = q.my = 1.0e4;
    d.Slu = {q};
    TPilastroSuPiastra p;
    p.cx = 30;
    p.cy = 40;
    p.VEd = 60000;
    d.Pilastri = {p};
    const auto r = VerificaPiastra(d);
    ASSERT_EQ(r.Perimetri.size(), 1u);
    const double dm = (r.X.d + r.Y.d) / 2;
    EXPECT_NEAR(r.Perimetri[0].u1, 140 + 3 * std::numbers::pi * dm, 1e-6);
}

// Edges between 1.5·d and 2·d from the faces: the older rules lay the
// perimeter at 1.5·d, round which such an edge is free, so the shorter
// perimeter running to the other edge counts; at 2·d no shape fits and the
// inner one is cut where it leaves the plate (before, it was kept whole:
// 700.4601 for the first two). Before that, the older rules took the shape
// found at 2·d and its length at 1.5·d (560.3451 for the first two).
TEST(PiastrePunzonamento, PerimetroAllaDistanzaDellaRegola)
{
    const struct {
        std::array<double, 4> bordi;
        double storico, en;
    } casi[] = {{{80, 80, -1, -1}, 470.17255, 456.9831},
                {{80, 0, -1, -1}, 310.17255, 258.4916},
                {{-1, 80, -1, -1}, 470.17255, 540.2301}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.bordi[0]);
        EXPECT_NEAR(PerimetriPunzonamento(30, 40, 44.6, c.bordi, 1.5).u1, c.storico, 1e-4);
        EXPECT_NEAR(PerimetriPunzonamento(30, 40, 44.6, c.bordi).u1, c.en, 1e-4);
    }
    // Through the plate's check: a column flush with one edge, the other
    // 80 cm away, between 1.5·d and 2·d of the plate's own depth.
    TDatiInput_Pia d;
    d.h = 50;
    d.Copriferro = 4;
    d.Mat = PunzMateriali();
    TPuntoPiastra q;
    q.mx = q.my = 1.0e4;
    d.Slu = {q};
    TPilastroSuPiastra p;
    p.cx = 30;
    p.cy = 40;
    p.VEd = 60000;
    p.Bordi = {80, 0, -1, -1};
    d.Pilastri = {p};
    for (const bool storiche : {true, false}) {
        SCOPED_TRACE(storiche);
        d.NormeStoriche = storiche;
        d.B_Normativa = storiche ? vantor::TNormativa::Norm0 : vantor::TNormativa::DM2018;
        const auto r = VerificaPiastra(d);
        ASSERT_EQ(r.Perimetri.size(), 1u);
        const double dm = (r.X.d + r.Y.d) / 2;
        ASSERT_GT(dm, 40.0);
        ASSERT_LT(1.5 * dm, 80.0);
        // At 2·d the faces along x and the arcs about the corners away
        // from the flush face, as far as the edge at 80 lets them.
        EXPECT_NEAR(r.Perimetri[0].u1,
                    storiche ? 100 + 1.5 * std::numbers::pi * dm : 60 + 4 * dm * std::asin(80 / (2 * dm)), 1e-6);
    }
    // A plate with its outline, as the run gives it: a strip 190 cm wide
    // with the column in its middle, 80 cm from either edge. The outline
    // cuts nothing of the perimeter at 1.5·d, which lies inside the strip;
    // the shorter one running to an edge counts (before: 140 + 3π·d).
    d.NormeStoriche = true;
    d.B_Normativa = vantor::TNormativa::Norm0;
    d.Pilastri[0].Bordi = {80, 80, -1, -1};
    d.Pol_Plat = {{-95, -500}, {95, -500}, {95, 500}, {-95, 500}};
    const auto r = VerificaPiastra(d);
    ASSERT_EQ(r.Perimetri.size(), 1u);
    const double dm = (r.X.d + r.Y.d) / 2;
    EXPECT_NEAR(r.Perimetri[0].u1, 260 + 1.5 * std::numbers::pi * dm, 1e-6);
}

// The older rules credit links with at most 1.6·vRd1 (4.97070 here): a
// 60 x 60 column on the perimeter at 1.5·d under 140 000 daN gets its legs
// as before; under 180 000 (vEd 9.16765 > 7.95312) it fails, where the legs
// alone used to carry it (ratio 1.00697).
TEST(PiastrePunzonamento, StaffeNormeStoricheFinoA16VRd1)
{
    const auto mat = PunzMateriali();
    const auto per = PerimetriPunzonamento(60, 60, 44.6, {-1, -1, -1, -1}, 1.5);
    EXPECT_NEAR(per.u1, 660.3451, 1e-4);
    const struct {
        double VEd, vEd;
        bool ok;
        int gambe;
        double Asw, vRdcs, S;
    } casi[] = {{140000, 7.13039, true, 28, 14.07434, 7.23024, 1.01400},
                {180000, 9.16765, false, 0, 0, 7.95312, 0.86752}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.VEd);
        const auto v = VerificaPunzonamentoPiastra(c.VEd, 1.5, per, 44.0, 45.2, 0.010, 0.016, mat, true);
        EXPECT_NEAR(v.vRdc, 4.97070, 1e-5);
        EXPECT_NEAR(v.vEd, c.vEd, 1e-5);
        const auto a = ArmaturaPunzonamentoPiastra(c.VEd, 1.5, per, v, 44.6, 8, 12, 4500 / 1.15, true);
        EXPECT_TRUE(a.Necessaria);
        EXPECT_EQ(a.Possibile, c.ok);
        EXPECT_EQ(a.Verificata, c.ok);
        EXPECT_EQ(a.GambePerimetro, c.gambe);
        EXPECT_NEAR(a.Asw, c.Asw, 1e-5);
        EXPECT_NEAR(a.vRdcs, c.vRdcs, 1e-5);
        EXPECT_NEAR(a.CoeffSic, c.S, 1e-5);
    }
    // The same 180 000 by EN 1992-1-1 6.4.5 on the same figures: no cap.
    const auto v = VerificaPunzonamentoPiastra(180000, 1.5, per, 44.0, 45.2, 0.010, 0.016, mat, true);
    EXPECT_TRUE(ArmaturaPunzonamentoPiastra(180000, 1.5, per, v, 44.6, 8, 12, 4500 / 1.15).Verificata);
}

// No links where the concrete suffices; a column whose struts crush at the
// faces fails whatever links it gets.
TEST(PiastrePunzonamento, SenzaArmaturaEBielleSchiacciate)
{
    const auto mat = PunzMateriali();
    const auto per = PerimetriPunzonamento(30, 40, 44.6, {-1, -1, -1, -1});
    const auto v = VerificaPunzonamentoPiastra(60000, 1.5, per, 44.0, 45.2, 0.004, 0.0045, mat);
    const auto a = ArmaturaPunzonamentoPiastra(60000, 1.5, per, v, 44.6, 8, 12, 4500 / 1.15);
    EXPECT_FALSE(a.Necessaria);
    EXPECT_EQ(a.Fi, 0);
    EXPECT_TRUE(a.Verificata);
    EXPECT_NEAR(a.CoeffSic, 1.52806, 1e-4);
    // 1.5·VEd/(u0·d) above 0.4·ν·fcd = 30.6 at the faces: 2000 kN.
    const auto v2 = VerificaPunzonamentoPiastra(200000, 1.5, per, 44.0, 45.2, 0.004, 0.0045, mat);
    const auto a2 = ArmaturaPunzonamentoPiastra(200000, 1.5, per, v2, 44.6, 8, 12, 4500 / 1.15);
    EXPECT_TRUE(a2.Necessaria);
    EXPECT_FALSE(a2.Verificata);
    EXPECT_LT(a2.CoeffSic, 1.0);
}

// A strip 100 cm wide, d = 20 cm, VRd,c = 11140 daN/m: the strut at
// cot θ = 2.5, at the crushing limit, and beyond it (NTC 2018 4.1.2.3.5.2).
TEST(PiastrePunzonamento, StaffePiastraTaglio)
{
    const auto mat = PunzMateriali();
    struct Caso {
        double VEd, cot, VRcd, AswReq;
        double st, sl, Asw, VRsd, VRd, S;
        bool ok;
    };
    const Caso casi[] = {
        {30000, 2.5, 43965.517, 17.03704, 19, 15, 17.63701, 31056.477, 31056.477, 1.03522, true},
        {50000, 2.065965, 50000.000, 34.36054, 9, 15, 37.23369, 54180.891, 50000.000, 1.0, true},
        {70000, 1.0, 63750.000, 99.38272, 3, 15, 111.70107, 78676.407, 63750.000, 0.91071, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.VEd);
        const auto s = ArmaturaTaglioPiastra(c.VEd, 11140, 20, mat, 8, 12, 4500 / 1.15, 4500);
        EXPECT_TRUE(s.Necessaria);
        EXPECT_NEAR(s.CotTeta, c.cot, 1e-5);
        EXPECT_NEAR(s.VRcd, c.VRcd, 1e-2);
        EXPECT_NEAR(s.AswRichiesta, c.AswReq, 1e-4);
        EXPECT_EQ(s.Fi, 8);
        EXPECT_EQ(s.st, c.st);
        EXPECT_EQ(s.sl, c.sl);
        EXPECT_NEAR(s.Asw, c.Asw, 1e-4);
        EXPECT_NEAR(s.VRsd, c.VRsd, 1e-2);
        EXPECT_NEAR(s.VRd, c.VRd, 1e-2);
        EXPECT_NEAR(s.CoeffSic, c.S, 1e-4);
        EXPECT_EQ(s.Verificata, c.ok);
    }
    // The user's limits narrow the strut: at most cot θ = 2, the legs
    // carry 30 000 with 30 000/(0.9·20·3913.04·2)·100 = 21.2963 cm²/m²;
    // at least 2.2, the 50 000 that needs 2.066 crushes the struts.
    const auto u = ArmaturaTaglioPiastra(30000, 11140, 20, mat, 8, 12, 4500 / 1.15, 4500, 1, 2);
    EXPECT_NEAR(u.CotTeta, 2, 1e-12);
    EXPECT_NEAR(u.AswRichiesta, 21.2963, 1e-4);
    EXPECT_GE(u.VRsd, 30000);
    EXPECT_TRUE(u.Verificata);
    const auto w = ArmaturaTaglioPiastra(50000, 11140, 20, mat, 8, 12, 4500 / 1.15, 4500, 2.2, 2.5);
    EXPECT_NEAR(w.CotTeta, 2.2, 1e-12);
    EXPECT_FALSE(w.Possibile);
    EXPECT_FALSE(w.Verificata);
    // Within the concrete's share: no links, the ratio of the concrete.
    const auto n = ArmaturaTaglioPiastra(10000, 11140, 20, mat, 8, 12, 4500 / 1.15, 4500);
    EXPECT_FALSE(n.Necessaria);
    EXPECT_EQ(n.Fi, 0);
    EXPECT_NEAR(n.CoeffSic, 1.114, 1e-9);
}

// A plate strip whose shear needs links: the plate gets them and holds,
// no shear code; with the links capped below the need it fails on shear.
// The older Italian rule (D.M. 1996 §4.2.2.3.2): 0.5·fctd·u·h on the
// perimeter at h/2 of an inner, an edge and a corner column 30 x 40 of a
// 25 cm plate, Rck 30 (riferimenti/piastre_punzonamento_dm96.py); no
// links, the edge column fails.
TEST(PiastrePunzonamento, RegolaDM96)
{
    const double fctd = 11.404843;
    struct TCaso {
        const char* nome;
        std::array<double, 4> bordi;
        double VEd, u, R, S;
        bool ok;
    };
    const TCaso casi[] = {
        {"interno", {-1, -1, -1, -1}, 30000, 218.53982, 31155.155, 1.03851, true},
        {"bordo", {-1, 0, -1, -1}, 20000, 139.26991, 19854.394, 0.99272, false},
        {"angolo", {-1, 0, -1, 0}, 12000, 89.63495, 12778.408, 1.06487, true},
    };
    TDatiInput_Pia d;
    d.h = 25;
    d.Copriferro = 3;
    d.Mat = PunzMateriali();
    d.PunzonamentoTensioni = true;
    d.TauPunzonamento = fctd;
    TPuntoPiastra q;
    q.mx = 1.0e4;
    q.my = 1.0e4;
    d.Slu = {q};
    for (const auto& c : casi) {
        TPilastroSuPiastra p;
        p.cx = 30;
        p.cy = 40;
        p.VEd = c.VEd;
        p.Bordi = c.bordi;
        d.Pilastri.push_back(p);
        const auto per = PerimetroPunzonamentoTensioni(30, 40, 25, c.bordi);
        EXPECT_NEAR(per.u1, c.u, 1e-4) << c.nome;
        const auto t = VerificaPunzonamentoTensioni(fctd, per.u1, 25, -c.VEd);
        EXPECT_NEAR(t.Resistenza, c.R, 1e-6 * c.R) << c.nome;
        EXPECT_EQ(t.Verificata, c.ok) << c.nome;
    }
    const auto e = VerificaPiastra(d);
    ASSERT_EQ(e.Punzonamento.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& pz = e.Punzonamento[k];
        EXPECT_TRUE(pz.Tensioni);
        EXPECT_NEAR(pz.Resistenza, casi[k].R, 1e-6 * casi[k].R) << casi[k].nome;
        EXPECT_NEAR(pz.CoeffSic, casi[k].S, 1e-5) << casi[k].nome;
        EXPECT_EQ(pz.Verificata, casi[k].ok) << casi[k].nome;
        EXPECT_FALSE(e.ArmaturePunzonamento[k].Necessaria);
    }
    ASSERT_EQ(e.CodiciPunzonamento.size(), 1u);
    EXPECT_EQ(e.CodiciPunzonamento.front(), CodPiastra::Punzonamento);
    EXPECT_FALSE(e.Verificata());
    // The run takes the rule under the D.M. 1996 selector only, fctd =
    // fctk/γc (0.7 fctm without fctk): Rck 30, fctm 26.068 daN/cm², γc 1.6.
    struct TCasoNorma {
        uint8_t norma;
        double fctk, fctm;
        bool tensioni;
        double tau;
    };
    const TCasoNorma norme[] = {{2, 0, 26.0682, true, 11.40484}, {2, 18.2464, 26.0682, true, 11.404},
                                {6, 18.2464, 26.0682, false, 0}, {5, 0, 26.0682, false, 0},
                                {1, 0, 26.0682, false, 0}};
    for (const auto& c : norme) {
        TDatiInput_Pia x;
        x.Mat.GammaC = 1.6;
        RegolaPunzonamentoPiastra(x, static_cast<vantor::TNormativa>(c.norma), c.fctk, c.fctm);
        EXPECT_EQ(x.PunzonamentoTensioni, c.tensioni) << int(c.norma);
        EXPECT_NEAR(x.TauPunzonamento, c.tau, 1e-4) << int(c.norma);
    }
    // Bad data resist nothing and never pass.
    for (double tau : {0.0, -1.0, std::nan("")})
        EXPECT_FALSE(VerificaPunzonamentoTensioni(tau, 200, 25, 1).Verificata);
    EXPECT_FALSE(VerificaPunzonamentoTensioni(fctd, 0, 25, 1).Verificata);
    EXPECT_DOUBLE_EQ(VerificaPunzonamentoTensioni(fctd, 200, 0, 1).Resistenza, 0.0);
}

TEST(PiastrePunzonamento, PiastraConStaffeNelProgetto)
{
    TDatiInput_Pia d;
    d.h = 25;
    d.Copriferro = 3;
    d.Mat = PunzMateriali();
    d.FiTonMin = 10;
    d.FiTonMax = 12;
    d.InteraxMinUtente = 10;
    d.InteraxMaxUtente = 20;
    TPuntoPiastra q;
    q.mx = 2.0e5;
    q.my = 1.0e5;
    q.vx = 30000;
    q.vy = 5000;
    d.Slu = {q};
    const auto e = VerificaPiastra(d);
    EXPECT_TRUE(e.Staffe.Necessaria);
    EXPECT_TRUE(e.Staffe.Verificata);
    EXPECT_GE(e.Staffe.Fi, 8);
    EXPECT_GE(e.Staffe.VRd, 30000);
    EXPECT_TRUE(e.CodiciTaglio.empty());
    // 70 t/m: beyond the struts at cot θ = 1.
    d.Slu[0].vx = 120000;
    const auto f = VerificaPiastra(d);
    EXPECT_FALSE(f.Staffe.Verificata);
    ASSERT_EQ(f.CodiciTaglio.size(), 1u);
    EXPECT_EQ(f.CodiciTaglio.front(), CodPiastra::Taglio);
    EXPECT_FALSE(f.Verificata());
}

// The capacity conditions of the Wood-Armer moments: every condition holds
// on its own moments; the governing combination of each is the one of the
// largest ratio.
TEST(PiastrePunzonamento, CondizioniCapacita)
{
    TCapacitaPiastra c;
    c.Aggiungi(1000, 500, 200, 1);   // sagging
    c.Aggiungi(-1000, -500, 200, 2); // hogging
    c.Aggiungi(1000, -1000, 0, 3);
    c.Aggiungi(300, 100, 400, 4);
    EXPECT_TRUE(c.Verificata);
    // mx/mudx: 1000/1200 (1), 1000/1000 (3), 300/700 (4): combination 3.
    EXPECT_EQ(c.C[2].Combinazione, 3);
    EXPECT_NEAR(c.C[2].Calcolato, 1000, 1e-9);
    EXPECT_NEAR(c.C[2].Confronto, 1000, 1e-9);
    EXPECT_NEAR(c.C[2].CoeffSic, 1.0, 1e-12);
    // my/m'udy at the top: −500/−700 (2), −1000/−1000 (3): combination 3.
    EXPECT_EQ(c.C[5].Combinazione, 3);
    EXPECT_NEAR(c.C[5].Confronto, -1000, 1e-9);
    // The largest bottom moment along x: 1200 of combination 1 (and of 2's
    // top, which is another condition).
    EXPECT_EQ(c.C[6].Combinazione, 1);
    EXPECT_NEAR(c.C[6].Calcolato, 1200, 1e-9);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_GE(c.C[k].CoeffSic, 1.0) << k;
    // A1 and A2 are zero on the Wood-Armer moments of a field with
    // twisting: the conditions are met exactly.
    EXPECT_NEAR(c.C[0].Calcolato, 0.0, 1e-6);
    EXPECT_NEAR(c.C[1].Calcolato, 0.0, 1e-6);
}

// By blocks: a 40 x 40 column at the middle of a 30 cm plate, the hogging
// peak over it, the rest of the plate lightly loaded. The plate's bars come
// from the results away from the column, the zone's from its own, never
// fewer; punching takes the zone's bars. Without blocks the peak sets the
// whole plate's bars.
TEST(PiastrePunzonamento, PiastraPerBlocchi)
{
    TDatiInput_Pia d;
    d.h = 30;
    d.Copriferro = 3;
    d.Mat = PunzMateriali();
    d.FiTonMin = 10;
    d.FiTonMax = 20;
    d.InteraxMinUtente = 10;
    d.InteraxMaxUtente = 25;
    TPilastroSuPiastra c;
    c.X = 500;
    c.Y = 500;
    c.cx = c.cy = 40;
    c.VEd = 40000;
    d.Pilastri = {c};
    auto punto = [](double x, double y, double m) {
        TPuntoPiastra q;
        q.X = x;
        q.Y = y;
        q.mx = q.my = m;
        return q;
    };
    // 1.5e5 daN·cm/m away from it, −6e5 over the column, −4e5 at 60 cm
    // (inside the zone: 20 + 2·(30 − 3 − 1) = 72 cm from the centre).
    d.Slu = {punto(100, 100, 1.5e5), punto(900, 500, 1.2e5), punto(500, 500, -6e5), punto(560, 500, -4e5)};
    ASSERT_TRUE(PuntoInBloccoPiastra(d, 0, 560, 500));
    ASSERT_FALSE(PuntoInBloccoPiastra(d, 0, 580, 500));
    const auto senza = VerificaPiastra(d);
    d.PerBlocchi = true;
    const auto con = VerificaPiastra(d);
    EXPECT_NEAR(senza.X.MEd, 6e5, 1e-6);
    EXPECT_NEAR(con.X.MEd, 1.5e5, 1e-6);
    ASSERT_EQ(con.Blocchi.size(), 1u);
    const auto& b = con.Blocchi[0];
    EXPECT_EQ(b.NumPunti, 2);
    EXPECT_NEAR(b.X.MEd, 6e5, 1e-6);
    EXPECT_NEAR(b.Y.MEd, 6e5, 1e-6);
    EXPECT_LT(con.X.Barre.Area, b.X.Barre.Area);
    EXPECT_LT(con.Y.Barre.Area, b.Y.Barre.Area);
    // The zone holds as the whole plate did without blocks.
    EXPECT_NEAR(b.X.Barre.Area, senza.X.Barre.Area, 1e-9);
    EXPECT_GE(b.X.MRd, b.X.MEd);
    EXPECT_TRUE(b.Verificata());
    EXPECT_TRUE(con.Verificata());
    // Punching through the zone's bars: the same as the plate's without blocks.
    ASSERT_EQ(con.Punzonamento.size(), 1u);
    EXPECT_NEAR(con.Punzonamento[0].vRdc, senza.Punzonamento[0].vRdc, 1e-9);
    // A shear away from the column that the plate's bars must carry without
    // links (150 kN/m): the plate's bars grow past the zone's own need, and
    // the zone keeps at least them.
    auto taglio = d;
    taglio.Slu[0].vx = taglio.Slu[0].vy = 15000;
    const auto t = VerificaPiastra(taglio);
    ASSERT_EQ(t.Blocchi.size(), 1u);
    EXPECT_FALSE(t.Staffe.Necessaria);
    EXPECT_GT(t.X.Barre.Area, con.X.Barre.Area);
    EXPECT_GE(t.Blocchi[0].X.Barre.Area, t.X.Barre.Area);
    EXPECT_GE(t.Blocchi[0].Y.Barre.Area, t.Y.Barre.Area);
    // A zone no result falls in keeps the plate's bars.
    d.Slu.resize(2);
    const auto vuota = VerificaPiastra(d);
    ASSERT_EQ(vuota.Blocchi.size(), 1u);
    EXPECT_EQ(vuota.Blocchi[0].NumPunti, 0);
    EXPECT_NEAR(vuota.Blocchi[0].X.Barre.Area, vuota.X.Barre.Area, 1e-9);
}

// The raft of the walls example on its springs: the soil pressure of each
// case against the design bearing capacity of the strata.
TEST(PiastrePunzonamento, TerrenoPlateaEsempioPareti)
{
    auto e = esempio_test::EsempioCondiviso("pia_terreno", true);
    ASSERT_TRUE(e->Riuscito);
    struct TRipristinaPref {
        checkdata::TPreferenzeVerifiche Salvate = checkdata::PreferenzeVerifiche();
        ~TRipristinaPref() { checkdata::PreferenzeVerifiche() = Salvate; }
    } ripristina;
    checkdata::ImpostaPreferenzeVerificheDefault(e->Modello, false);
    // A sand under the raft (the example has no strata): one layer 30 m
    // deep, φ' = 30°, γ = 18 kN/m³, the preferences' default column.
    vantor2::TColStrato c;
    c.Nome = "Sabbia";
    c.NumStrati = 1;
    auto& s = c.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 3000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 800;
    s.Val[vantor2::TStrato::AngoloAttrito] = 30;
    s.Val[vantor2::TStrato::ModuloElastico] = 300;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    checkdata::PreferenzeVerifiche().Plinti.SetStratiNs(e->Modello.ColonneStratigrafiche->aggiungiColonna(c));
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    auto esegui = [&](checkdata::TPLatea& p, std::string& giornale) {
        TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        mv.NumThread = 1;
        TRegistroVerificatori reg;
        reg.RegistraRecord(TFamigliaVerifica::Platee, VerificatorePlateeCA);
        mv.Verificatori = reg;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        EXPECT_TRUE(mv.Esegui(false));
        const auto buf = vantor::CaricaFile(e->Base + ".Platee");
        ASSERT_EQ(buf.size(), sizeof p);
        std::memcpy(p.data(), buf.data(), sizeof p);
        giornale = g.Testo();
    };
    // Per entry (A1_lt, A1_bt, A2_lt, A2_bt): run, the design pressure of
    // the strata; the soil pressure is the solver's.
    auto controlla = [](const checkdata::TPLatea& p, const std::array<double, 4>& qd) {
        const checkdata::TPLateaPortFondAx b(const_cast<uint8_t*>(p.data()) + checkdata::TPLatea::PortFondSlu);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const std::size_t o = checkdata::TPLateaPortFondAx::Off(i);
            EXPECT_EQ(b.EseguitoEntry(i), qd[static_cast<std::size_t>(i)] > 0);
            if (!(qd[static_cast<std::size_t>(i)] > 0))
                continue;
            const float sigma = b.Get<float>(o + 5), q = b.Get<float>(o + 13);
            EXPECT_NEAR(b.Get<float>(o + 1), 50.0, 1e-4); // the base at the raft's thickness
            EXPECT_NEAR(q, qd[static_cast<std::size_t>(i)], 0.006); // the routine keeps two decimals
            EXPECT_GT(sigma, 0.1f);
            // The ratio of the two at two decimals, as the routine rounds them.
            const double cs = std::round(100 * std::round(100 * q) / 100 / (std::round(100 * sigma) / 100)) / 100;
            EXPECT_NEAR(b.Get<float>(o + checkdata::TPLateaPortFondAx::OffCoeffSic), cs, 1e-5);
            EXPECT_EQ(b.CodeEntry(i), 0);
        }
    };
    // The program's preferences: A1+M1+R3 only, long term.
    checkdata::TPLatea p;
    std::string gg;
    esegui(p, gg);
    controlla(p, {4.4574, 0, 0, 0});
    EXPECT_EQ(p.Get<uint8_t>(checkdata::TPLatea::EsitoVerifica), checkdata::EV_OK);
    // The γR the entry was divided by is recorded (R3, 2.3: 10.252 / 2.3 =
    // 4.4574, riferimenti/platea_gamma_r.py), also with the plinths' switch
    // "capacity from the strata" off: a raft's capacity always comes from
    // its strata, and the record said "-" there before.
    auto gammaR = [](const checkdata::TPLatea& q) {
        const checkdata::TPLateaPortFondAx b(const_cast<uint8_t*>(q.data()) + checkdata::TPLatea::PortFondSlu);
        return b.Get<float>(checkdata::TPLateaPortFondAx::Off(0) + 17 + TRisPortanzaCompatta::OffGammaR);
    };
    EXPECT_FLOAT_EQ(gammaR(p), 2.3f);
    {
        checkdata::PreferenzeVerifiche().Varie.Calc_Port_Da_Strat = false;
        checkdata::TPLatea q;
        esegui(q, gg);
        controlla(q, {4.4574, 0, 0, 0});
        EXPECT_FLOAT_EQ(gammaR(q), 2.3f);
        checkdata::PreferenzeVerifiche().Varie.Calc_Port_Da_Strat = true;
    }
    // The flat raft is checked by blocks: each column's zone has bars of its
    // own, never fewer than the raft's, and its bending record holds.
    {
        checkdata::TDatiOutput_Pia out;
        checkdata::LeggiRisultatiPlatea(checkdata::MatCA, out, p.NumPosRisultati(checkdata::TPLatea::Slu));
        ASSERT_TRUE(out.BPres_Bl_Sec);
        EXPECT_EQ(out.RecordCodiciError_BlSec.data()[26], 1);
        const auto& zone = out.DatiArmPia.Arm_Prog_BlocchiSec;
        ASSERT_EQ(zone.size(), out.DatiVerifiche.Vett_Ver_BlokSec.size());
        ASSERT_EQ(zone.size(), out.DatiArmPia.Arm_T_Punz_BlocciSec.size());
        for (std::size_t j = 0; j < zone.size(); ++j)
            for (std::size_t o : {checkdata::T_Arm_Prog::OffArmBl_X, checkdata::T_Arm_Prog::OffArmBl_YY}) {
                const auto a = checkdata::T_Arm_Prog::Leggi(zone[j].data() + o);
                const auto m = checkdata::T_Arm_Prog::Leggi(out.DatiArmPia.Arm_Prog_BloccoP.data() + o);
                EXPECT_GE(a.Ro_AP, m.Ro_AP * (1 - 1e-6f)) << j;
                float s = 0;
                std::memcpy(&s, out.DatiVerifiche.Vett_Ver_BlokSec[j].data() + 4 + (o == 0 ? 0 : 32) + 16, 4);
                EXPECT_GE(s, 1.0f) << j;
            }
        // Each zone keeps its outline for the bar generator, its point the
        // first vertex.
        for (const auto& z : zone) {
            const auto pol = checkdata::T_APBl_Pol::Leggi(z.data());
            ASSERT_GE(pol.Pol.size(), 4u);
            EXPECT_EQ(pol.Punto, pol.Pol.front());
        }
    }
    // Approach 1 asked, both terms: the example is an NTC 2018 model, whose
    // foundations take approach 2 alone (§6.4.2.1 Tab. 6.4.I has only R3):
    // the entries of set A1 as under approach 2 (the rows enveloped, R3 =
    // the seismic γR 2.3: 10.252 / 2.3), the sand's short term its long
    // term, set A2 not checked; the check log says why. (Under approach 1
    // an NTC 2008 model's A2 entries take M2 and R2.)
    checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = false;
    checkdata::PreferenzeVerifiche().Varie.Esegui_Verifica_Port_Bt = true;
    checkdata::TPLatea p2;
    esegui(p2, gg);
    controlla(p2, {4.4574, 4.4574, 0, 0});
    const checkdata::TPLateaPortFondAx b2(p2.data() + checkdata::TPLatea::PortFondSlu);
    EXPECT_EQ(b2.B(checkdata::TPLateaPortFondAx::Off(0) + 17 + TRisPortanzaCompatta::OffInsiemeFattori),
              static_cast<uint8_t>(TInsiemeFattoriGeo::A1M1R3));
    EXPECT_NE(gg.find(checkdata::TestoApproccio1NonAmmesso), std::string::npos) << gg;
    EXPECT_FALSE(static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2));
    // A loose soil (φ' = 5°) gives less than the raft presses: the raft
    // fails and the log says why.
    const int nc = checkdata::PreferenzeVerifiche().Plinti.StratiNs();
    auto debole = e->Modello.ColonneStratigrafiche->getColonna(nc);
    debole.Strati[1].Val[vantor2::TStrato::AngoloAttrito] = 5;
    e->Modello.ColonneStratigrafiche->modificaColonna(nc, debole);
    checkdata::TPLatea p3;
    esegui(p3, gg);
    const checkdata::TPLateaPortFondAx b3(p3.data() + checkdata::TPLatea::PortFondSlu);
    EXPECT_NE(b3.CodeEntry(0), 0);
    EXPECT_LT(b3.Get<float>(checkdata::TPLateaPortFondAx::Off(0) + checkdata::TPLateaPortFondAx::OffCoeffSic), 1.0f);
    EXPECT_EQ(p3.Get<uint8_t>(checkdata::TPLatea::EsitoVerifica), checkdata::EV_KO);
    EXPECT_NE(gg.find("Verifica a capacità portante non superata"), std::string::npos) << gg;
}

// The least ratio of the punching legs (EN 1992-1-1 9.4.3(2)): a 40 x 40
// column of a raft with d = 60 under 150 000 daN; 15 legs of 8 mm give the
// area but lie 23.2 cm apart on the first perimeter (ratio 0.000721 below
// 0.08·√fck/fyk = 0.000889), so a perimeter takes 19. Without the minimum
// (the older rules) the 15 stay.
TEST(PiastrePunzonamento, RapportoMinimoGambe)
{
    const auto mat = PunzMateriali();
    const auto per = PerimetriPunzonamento(40, 40, 60, {-1, -1, -1, -1});
    const auto v = VerificaPunzonamentoPiastra(150000, 1.5, per, 59.5, 60.5, 0.004, 0.004, mat);
    EXPECT_NEAR(v.vRdc, 4.07796, 1e-5);
    EXPECT_NEAR(v.vEd, 4.10292, 1e-5);
    TDatiInput_Pia d;
    d.Mat = mat;
    const double rmin = RapportoMinimoGambePunzonamento(d);
    EXPECT_NEAR(rmin, 0.08 * 5 / 450, 1e-12);
    const auto a = ArmaturaPunzonamentoPiastra(150000, 1.5, per, v, 60, 8, 12, 4500 / 1.15, false, rmin);
    EXPECT_EQ(a.Fi, 8);
    EXPECT_EQ(a.GambePerimetro, 19);
    EXPECT_NEAR(a.st, 18.34187, 1e-5);
    EXPECT_NEAR(a.vRdcs, 4.42142, 1e-5);
    EXPECT_GE(1.5 * a.Asw / a.GambePerimetro / (a.sr * a.st), rmin);
    EXPECT_EQ(ArmaturaPunzonamentoPiastra(150000, 1.5, per, v, 60, 8, 12, 4500 / 1.15).GambePerimetro, 15);
    d.NormeStoriche = true;
    EXPECT_EQ(RapportoMinimoGambePunzonamento(d), 0);
}

// The eccentricity factor of punching from the columns' moments (EN 1992-1-1
// 6.4.3(3)-(5)): inner, biaxial, round, edge (along and across it) and
// corner columns, d = 25 cm (riferimenti/piastre_punzonamento_eccentricita.py,
// its W1 in closed form).
TEST(PiastrePunzonamento, BetaDaiMomentiDeiPilastri)
{
    struct Caso {
        const char* nome;
        double cx, cy;
        bool tondo;
        std::array<double, 4> bordi;
        TPosizionePunzonamento pos;
        double eX, eY, beta;
    };
    const auto I = TPosizionePunzonamento::Interna, B = TPosizionePunzonamento::Bordo,
               A = TPosizionePunzonamento::Angolo;
    const Caso casi[] = {
        // (6.39) gives 2.003366; (6.43) with the one eccentricity 2.028571.
        {"interno", 40, 40, false, {-1, -1, -1, -1}, I, 80, 0, 2.028571},
        {"biassiale", 40, 60, false, {-1, -1, -1, -1}, I, 30, 40, 1.592685},
        {"tondo", 50, 50, true, {-1, -1, -1, -1}, I, 30, 40, 1.628319},
        {"bordo lungo", 40, 40, false, {-1, 0, -1, -1}, B, 0, 60, 1.697737},
        {"bordo attraverso", 40, 40, false, {-1, 0, -1, -1}, B, 40, 0, 1.566355},
        {"angolo", 40, 40, false, {-1, 0, -1, 0}, A, 0, 0, 1.337439},
        {"angolo con momento", 40, 40, false, {-1, 0, -1, 0}, A, 40, 0, 1.523321},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        TPilastroSuPiastra c;
        c.cx = k.cx;
        c.cy = k.cy;
        c.Circolare = k.tondo;
        c.Bordi = k.bordi;
        const auto per = PerimetriPunzonamento(k.cx, k.cy, 25, k.bordi);
        ASSERT_EQ(per.Posizione, k.pos);
        EXPECT_NEAR(BetaPunzonamento(c, per, 25, k.eX, k.eY), k.beta, 5e-6);
        // The sense of the eccentricities does not count.
        EXPECT_NEAR(BetaPunzonamento(c, per, 25, -k.eX, -k.eY), k.beta, 5e-6);
    }
    // The inner column with 3.2e6 daN·cm on 40000 daN: the plate's fixed
    // 1.5 passes it (5.061592 against vRd,c 5.275891), its moment fails it.
    TMaterialiPiastra mat = PunzMateriali();
    TPilastroSuPiastra c;
    c.cx = c.cy = 40;
    c.VEd = 40000;
    const auto per = PerimetriPunzonamento(40, 40, 25, c.Bordi);
    const auto fisso = VerificaPunzonamentoPiastra(c.VEd, 1.5, per, 25, 25, 0.005, 0.005, mat);
    EXPECT_NEAR(fisso.vRdc, 5.275891, 5e-6);
    EXPECT_NEAR(fisso.vEd, 5.061592, 5e-6);
    EXPECT_TRUE(fisso.Verificata);
    c.Azioni = {{40000, 3.2e6, 0}};
    const double beta = BetaPilastroPiastra(c, per, 25, 1.5, false);
    EXPECT_NEAR(beta, 2.028571, 5e-6);
    const auto conMomento = VerificaPunzonamentoPiastra(c.VEd, beta, per, 25, 25, 0.005, 0.005, mat);
    EXPECT_NEAR(conMomento.vEd, 6.845198, 5e-6);
    EXPECT_FALSE(conMomento.Verificata);
    // Under the older rules, and without moments, the fixed value.
    EXPECT_DOUBLE_EQ(BetaPilastroPiastra(c, per, 25, 1.5, true), 1.5);
    c.Azioni = {{40000, 0, 0}};
    EXPECT_DOUBLE_EQ(BetaPilastroPiastra(c, per, 25, 1.5, false), 1.5);
}

// β combination by combination: 40000 daN without moment, then 30000 daN
// with 3e6 daN·cm (β 2.285714): the larger β·VEd over the column's force
// 40000 is 1.714286, never below the plate's 1.5; the plate's check runs
// with it (riferimenti/piastre_punzonamento_eccentricita.py).
TEST(PiastrePunzonamento, BetaPerCombinazione)
{
    TPilastroSuPiastra c;
    c.cx = c.cy = 40;
    c.VEd = 40000;
    c.Azioni = {{40000, 0, 0}, {30000, 3e6, 0}};
    const auto per = PerimetriPunzonamento(40, 40, 25, c.Bordi);
    EXPECT_NEAR(BetaPilastroPiastra(c, per, 25, 1.5, false), 1.714286, 5e-6);
    // The larger fixed value holds where the moments ask less.
    EXPECT_DOUBLE_EQ(BetaPilastroPiastra(c, per, 25, 1.8, false), 1.8);

    TDatiInput_Pia d;
    d.h = 30;
    d.Copriferro = 3;
    d.Mat = PunzMateriali();
    c.X = c.Y = 500;
    d.Pilastri = {c};
    TPuntoPiastra q;
    q.X = q.Y = 100;
    q.mx = q.my = 1e5;
    d.Slu = {q};
    const auto con = VerificaPiastra(d);
    d.Pilastri[0].Azioni.clear();
    const auto senza = VerificaPiastra(d);
    ASSERT_EQ(con.Punzonamento.size(), 1u);
    ASSERT_EQ(senza.Punzonamento.size(), 1u);
    const double dm = (con.X.d + con.Y.d) / 2;
    EXPECT_NEAR(con.Punzonamento[0].Beta, BetaPilastroPiastra(c, con.Perimetri[0], dm, 1.5, false), 1e-12);
    EXPECT_GT(con.Punzonamento[0].Beta, 1.5);
    EXPECT_DOUBLE_EQ(senza.Punzonamento[0].Beta, 1.5);
    EXPECT_NEAR(con.Punzonamento[0].vEd / senza.Punzonamento[0].vEd, con.Punzonamento[0].Beta / 1.5, 1e-12);
    // The links follow the larger β: uout grows with it.
    EXPECT_GE(con.ArmaturePunzonamento[0].uout, senza.ArmaturePunzonamento[0].uout);
}

// A column's two bendings at the node as plan moments: the x-z bending
// levers along the member's local z, the x-y one along its local y, as the
// solver lays them (its own axes of a vertical member, foot first and head
// first, at several angles), by magnitude on both plan axes.
TEST(PiastrePunzonamento, MomentiPiantaDegliAssiDelPilastro)
{
    corlin::TSefInput in;
    in.Nodi.resize(3);
    in.Nodi[2].Z = 300;
    in.NumNodi = 2;
    for (const double angolo : {0.0, 30.0, 90.0, 135.0, 250.0})
        for (const bool suDalPiede : {true, false}) {
            SCOPED_TRACE(angolo);
            in.Aste.assign(2, {});
            in.Aste[1].NodoI = suDalPiede ? 1 : 2;
            in.Aste[1].NodoJ = suDalPiede ? 2 : 1;
            in.Aste[1].Angolo = angolo;
            in.NumAste = 1;
            const auto R = corlin::GetMatRotAsta(in, 1);
            const auto z = MomentiPiantaPilastro(angolo, 1, 0);
            EXPECT_NEAR(z[0], std::fabs(R[2][0]), 1e-12);
            EXPECT_NEAR(z[1], std::fabs(R[2][1]), 1e-12);
            const auto y = MomentiPiantaPilastro(angolo, 0, -1);
            EXPECT_NEAR(y[0], std::fabs(R[1][0]), 1e-12);
            EXPECT_NEAR(y[1], std::fabs(R[1][1]), 1e-12);
        }
    // Both at once add by magnitude: 3 and 4 at 90 degrees.
    const auto m = MomentiPiantaPilastro(90, 3, -4);
    EXPECT_NEAR(m[0], 4, 1e-12);
    EXPECT_NEAR(m[1], 3, 1e-12);
}
