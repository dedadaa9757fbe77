// The least resisting moments of a concrete column's ends over their axial
// force, which the hierarchy of strengths at the joints sums, beside the
// largest, which the column's capacity-design shear takes; and the working
// file that keeps the least for the node phase. Hand figures of
// tests/checks/riferimenti/gerarchia_minimi_pilastri.py.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/members/UMomentiMinimiPilastri.h"
#include "checks/sections/UVerificheSLU2.h"

using namespace checks;
using namespace quarnet;
namespace fs = std::filesystem;

namespace {

// 40 x 40 cm, 8 bars of 16 mm at the corners and mid-sides, axes 4 cm from
// the faces; about the centroid.
TSezioneNew SezioneMinimiPil()
{
    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    s.Poligoni.push_back(p);
    for (float x : {-16.f, 0.f, 16.f})
        for (float y : {-16.f, 0.f, 16.f})
            if (x != 0 || y != 0)
                s.Ferri.push_back({x, y, 16, 16.f});
    return s;
}

// C25/30 and B450C, daN/cm2.
TMaterialiSLU MaterialiMinimiPil()
{
    TMaterialiSLU m;
    m.fcd = 0.85 * 250 / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.eps_ud = 0.0675;
    return m;
}

checkdata::TCarichiSEZIONE CaricoMinimiPil(float N, float Mx, float My) { return {N, Mx, My, 0, 0, 0, 0, 0}; }

// gerarchia_minimi_pilastri.py: MRd at 200 and at 1500 kN of compression.
constexpr double MRdNmin = 1349041.3, MRdNmax = 1630879.8;

} // namespace

// The end's combinations run from 200 to 1500 kN of compression (one in
// between): the least moment is the one at 200 kN, per axis and sense; the
// largest, at 1500 kN, stays what the column keeps in its record and what
// its capacity-design shear takes.
TEST(NodiMinimiPilastri, MinimiEMassimiSullIntervalloDelloSforzoNormale)
{
    TInputPilastroDeviata in;
    in.Sezione = SezioneMinimiPil();
    in.Materiali = MaterialiMinimiPil();
    in.MomentiEstremi = true;
    checkdata::TCARICHIELEMENTO car(2);
    car[0] = {CaricoMinimiPil(150000, 1e5, 0), CaricoMinimiPil(80000, -2e5, 1e5), CaricoMinimiPil(20000, 3e5, -1e5)};
    car[1] = {CaricoMinimiPil(20000, -1e5, 2e5), CaricoMinimiPil(150000, 2e5, 0)};
    TOutPilastroDeviata out;
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    const double tol = 0.005 * MRdNmax;
    const auto& mn = out.MomentiEstremiMinimi;
    const auto& mx = out.MomentiEstremi;
    const struct {
        const char* nome;
        float minimo, massimo;
        double segno;
    } casi[] = {
        {"piede +x", mn.PiedeMaxX, mx.PiedeMaxX, 1},  {"piede -x", mn.PiedeMinX, mx.PiedeMinX, -1},
        {"piede +y", mn.PiedeMaxY, mx.PiedeMaxY, 1},  {"piede -y", mn.PiedeMinY, mx.PiedeMinY, -1},
        {"testa +x", mn.TestaMaxX, mx.TestaMaxX, 1},  {"testa -x", mn.TestaMinX, mx.TestaMinX, -1},
        {"testa +y", mn.TestaMaxY, mx.TestaMaxY, 1},  {"testa -y", mn.TestaMinY, mx.TestaMinY, -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(c.minimo, c.segno * MRdNmin, tol);
        EXPECT_NEAR(c.massimo, c.segno * MRdNmax, tol);
    }
    // The capacity shear from the largest: NTC 2018 (7.4.5), gammaRd 1.1 in
    // class B, lp = 300 cm.
    TTaglioGerarchiaPilastro v;
    ASSERT_TRUE(TaglioGerarchiaPilastro(mx, 300, vantor::TNormativa::DM2018, 2, v));
    EXPECT_NEAR(v.VEdY, 1.1 * 2 * MRdNmax / 300, 0.005 * v.VEdY);

    // One axial force only: least and largest are one.
    car[0] = {CaricoMinimiPil(20000, 1e5, 0)};
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    EXPECT_EQ(out.MomentiEstremiMinimi.PiedeMaxX, out.MomentiEstremi.PiedeMaxX);
    EXPECT_NEAR(out.MomentiEstremiMinimi.PiedeMaxX, MRdNmin, tol);
    // Not asked: none.
    in.MomentiEstremi = false;
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    EXPECT_EQ(out.MomentiEstremiMinimi.TestaMinY, 0.0f);
}

// The working file gives back the least moments of a column only while its
// record holds the bending results they were sealed with, and goes away
// with the records.
TEST(NodiMinimiPilastri, FileDeiMinimiSigillatoSulRecordDellaColonna)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "nodi_minimi_file";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp((dir / "Archivio").string());
    using P = checkdata::TColonnaPreFleSLU;
    std::array<uint8_t, 2805> buf{};
    P pf(buf.data());
    pf.Set<float>(P::MomResEstr, 1630879.8f);
    pf.Set<float>(P::ValResSezTrave + MomRes::CoeffSic, 1.25f);
    TMomRes_EstremiPil m;
    m.PiedeMaxX = 1349041.3f, m.PiedeMinX = -1349041.3f, m.TestaMinY = -1.0f;
    EXPECT_FALSE(MomentiMinimiPilastro(12, pf).has_value()); // no file yet
    RegistraMomentiMinimiPilastro(12, pf, m);
    TMomRes_EstremiPil altro;
    altro.PiedeMaxX = 5.0f;
    RegistraMomentiMinimiPilastro(3, pf, altro);
    const auto letti = MomentiMinimiPilastro(12, pf);
    ASSERT_TRUE(letti.has_value());
    EXPECT_EQ(letti->PiedeMaxX, m.PiedeMaxX);
    EXPECT_EQ(letti->PiedeMinX, m.PiedeMinX);
    EXPECT_EQ(letti->TestaMinY, m.TestaMinY);
    EXPECT_EQ(MomentiMinimiPilastro(3, pf)->PiedeMaxX, 5.0f);
    EXPECT_FALSE(MomentiMinimiPilastro(7, pf).has_value()); // never written
    EXPECT_FALSE(MomentiMinimiPilastro(40, pf).has_value()); // beyond the file
    // The column checked again since, its results changed: not its own.
    for (const std::size_t o : {P::MomResEstr + 28, P::ValResSezTrave + 2 * 140 + MomRes::NRd}) {
        std::array<uint8_t, 2805> copia = buf;
        P q(copia.data());
        q.Set<float>(o, q.Get<float>(o) + 1.0f);
        EXPECT_FALSE(MomentiMinimiPilastro(12, q).has_value()) << o;
    }
    EliminaMomentiMinimiPilastri();
    EXPECT_FALSE(fs::exists(checkdata::NomeFileLavoro(SuffissoMomentiMinimiPilastri)));
    EXPECT_FALSE(MomentiMinimiPilastro(12, pf).has_value());
    fs::remove_all(dir);
}
