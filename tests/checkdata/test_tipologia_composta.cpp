// The composite column of a 'K' section type as both the check and the
// finite-element model read it, and its one weighted modulus
// (riferimenti/../../femprep/riferimenti/colonne_composte_modulo.py).
#include <gtest/gtest.h>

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
