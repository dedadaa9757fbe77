// The composite column of a 'K' section type as both the check and the
// finite-element model read it, and its one weighted modulus
// (riferimenti/../../femprep/riferimenti/colonne_composte_modulo.py).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checkdata/sections/UTipologiaComposta.h"
#include "checkdata/sections/UTuboRiempito.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

vantor2::TSezione TipoK(const std::string& nome, float d1, float d2, float d3 = 0)
{
    vantor2::TSezione t;
    t.Forma = 'K';
    t.Nome = nome;
    t.D[1] = d1, t.D[2] = d2, t.D[3] = d3;
    return t;
}

} // namespace

// The rounded corners of a rectangular tube taken exactly: RHS 300x200x10
// cold-formed (ro 25, ri 15 mm) as 20 x 30 cm against a strip integration
// (the catalogue rounds to 11313 and 6058 cm⁴).
TEST(TipologiaComposta, InerzieDelTuboConGliAngoliArrotondati)
{
    const auto i = Rcavi_Qcavi(20, 30, 1, 2.5, 1.5);
    EXPECT_NEAR(i.Ix, 11312.70, 0.01);
    EXPECT_NEAR(i.Iy, 6057.73, 0.01);
    // No radius: the plain rectangles.
    const auto p = Rcavi_Qcavi(20, 30, 1, 0, 0);
    EXPECT_NEAR(p.Ix, (20.0 * 27000 - 18.0 * 21952) / 12, 1e-6);
    // The filled tube of the model component (corners 2.5 t and 1.5 t).
    EXPECT_NEAR(CalcolaModuloEquivalenteTuboRiempito(2, 20, 30, 1, 330000), 733479.8, 1.0);
}

// Each kind's modulus over its outline: Ea 2 100 000, Ec 330 000 daN/cm².
TEST(TipologiaComposta, ModuloPonderatoDiOgniTipo)
{
    struct Caso {
        const char* nome;
        float d1, d2, d3;
        uint8_t tipo;
        double E;
    };
    const Caso casi[] = {
        {"CHS 219.1x8", 21.91f, 0, 0, 1, 744408.7},
        {"RHS 300x200x10", 20, 30, 0, 2, 750714.1},
        {"HE 200 B", 40, 40, 0, 3, 281241.5},
        {"HE 200 B", 20, 20, 0, 4, 539863.9},
        {"HE 200 B", 40, 0, 0, 5, 293270.1},
        {"HE 200 B", 40.64f, 0, 1.0f, 6, 627071.8},
    };
    for (const auto& c : casi) {
        const auto k = TipologiaComposta(TipoK(c.nome, c.d1, c.d2, c.d3));
        EXPECT_EQ(k.Tipo, c.tipo) << c.nome;
        EXPECT_NEAR(ModuloEquivalenteTipologiaComposta(k, 2.1e6, 330000), c.E, 1.0) << c.nome << " " << c.d1;
    }
    // The hot-finished tube keeps its inner radius (t), the cold-formed one
    // its own (1.5 t).
    EXPECT_FLOAT_EQ(TipologiaComposta(TipoK("RHS 300x200x10", 20, 30)).Tubo.Ri, 10);
    EXPECT_FLOAT_EQ(TipologiaComposta(TipoK("RHS 300x200x10 CF", 20, 30)).Tubo.Ri, 15);
    // A name outside the catalogues.
    EXPECT_THROW(TipologiaComposta(TipoK("Profilo inventato", 40, 40)), vantor::EMovra);
}

// The stiffnesses the finite-element model takes: the transformed
// section's EA and the effective EI of EN 1994-1-1 6.7.3.3 (6.40) about
// both axes, each kind against riferimenti/colonne_composte_rigidezze.py
// (the catalogues' steel, Ea 2 100 000, Ecm 330 000 and C30/37's 328 366).
TEST(TipologiaComposta, RigidezzeAssialeEFlessionaleEfficace)
{
    struct Caso {
        const char* nome;
        float d1, d2, d3;
        double Ecm, EA, EIx, EIy;
    };
    const double c30 = 22000 * std::pow(3.8, 0.3) * 10;
    const Caso casi[] = {
        {"CHS 219.1x8", 21.91f, 0, 0, 330000, 2.183373e+08, 7.869769e+09, 7.869769e+09},
        {"RHS 300x200x10", 20, 30, 0, 330000, 3.653897e+08, 3.130738e+10, 1.586509e+10},
        {"HE 200 B", 40, 40, 0, 330000, 6.662016e+08, 5.307379e+10, 4.604971e+10},
        {"HE 200 B", 20, 20, 0, 330000, 2.702016e+08, 1.347379e+10, 6.449706e+09},
        {"HE 200 B", 40, 0, 0, 330000, 5.528918e+08, 3.571521e+10, 2.869112e+10},
        {"HE 200 B", 40.64f, 0, 1.0f, 330000, 7.866910e+08, 8.389924e+10, 7.687515e+10},
        {"CHS 219.1x8", 21.91f, 0, 0, c30, 2.178078e+08, 7.861578e+09, 7.861578e+09},
        {"HE 200 B", 40, 40, 0, c30, 6.637143e+08, 5.287018e+10, 4.584248e+10},
        {"HE 300 B", 30, 30, 0, c30, 5.596798e+08, 6.118922e+10, 2.959403e+10},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.d1));
        const auto k = TipologiaComposta(TipoK(c.nome, c.d1, c.d2, c.d3));
        const auto r = RigidezzeTipologiaComposta(k, 2.1e6, c.Ecm);
        // The profiles' fillets and the tubes' corners as our sections take
        // them, against the catalogues' rounded figures: within 0.2 %.
        EXPECT_NEAR(r.EA, c.EA, 2e-3 * c.EA);
        EXPECT_NEAR(r.EIx, c.EIx, 2e-3 * c.EIx);
        EXPECT_NEAR(r.EIy, c.EIy, 2e-3 * c.EIy);
    }
    // Bars add their own Es·As and Es·Is.
    const auto k = TipologiaComposta(TipoK("HE 200 B", 40, 40));
    const auto a = RigidezzeTipologiaComposta(k, 2.1e6, 330000);
    const auto b = RigidezzeTipologiaComposta(k, 2.1e6, 330000, 2.0e6, 12.0, 3000, 2000);
    EXPECT_NEAR(b.EA - a.EA, 2.0e6 * 12, 1e-3);
    EXPECT_NEAR(b.EIx - a.EIx, 2.0e6 * 3000, 1.0);
    EXPECT_NEAR(b.EIy - a.EIy, 2.0e6 * 2000, 1.0);
}
