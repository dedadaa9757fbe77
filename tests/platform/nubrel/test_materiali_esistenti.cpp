// The flag of a concrete, reinforcing steel, structural steel or timber
// from tests on an existing building, with its confidence factor and the
// tests' mean strength, in the model file: saved and read back; a file
// written before the flag had its section reads every material as new, one
// written before FC and fm reads FC = 1, fm = 0, one written before the
// structural steels and timbers had theirs reads those new with FC = 1 and
// the concretes and steels as they were; a newer or damaged section
// refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

#include "platform/nubrel/SezioniModelloProva.h"

using namespace nubrel;
using vantor2::TTipoMateriale;

namespace {

// Concrete 2 (LC2, fcm 180 daN/cm²), steel 3 (LC1, fym 3800), structural
// steel 4 (LC1, fym 2900) and timber 5 (LC3, fm 310) from tests, the rest
// new.
void ModelloME(TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.setMaterialeEsistente(TTipoMateriale::Cls, 2, {true, 1.2f, 180.0f});
        e.setMaterialeEsistente(TTipoMateriale::AcciaioArmature, 3, {true, 1.35f, 3800.0f});
        e.setMaterialeEsistente(TTipoMateriale::AcciaioCarpenteria, 4, {true, 1.35f, 2900.0f});
        e.setMaterialeEsistente(TTipoMateriale::Legno, 5, {true, 1.0f, 310.0f});
    });
}

// The material of each kind from tests in ModelloME, with its record.
struct TAttesoME {
    TTipoMateriale tipo;
    int n;
    vantor2::TMaterialeEsistente e;
};
const TAttesoME AttesiME[] = {{TTipoMateriale::Cls, 2, {true, 1.2f, 180.0f}},
                              {TTipoMateriale::AcciaioArmature, 3, {true, 1.35f, 3800.0f}},
                              {TTipoMateriale::AcciaioCarpenteria, 4, {true, 1.35f, 2900.0f}},
                              {TTipoMateriale::Legno, 5, {true, 1.0f, 310.0f}}};

// The section as the first version wrote it: the version, then one flag per
// concrete and per steel (concrete 2 and steel 3 set).
std::vector<uint8_t> SezioneVersione1()
{
    vantor::TFlussoMemoria c;
    c.ScriviInteger(1);
    for (int n = 1; n <= 2 * vantor2::NumMaterialiPerTipo; ++n)
        c.ScriviBoolean(n == 2 || n == vantor2::NumMaterialiPerTipo + 3);
    return c.Dati();
}

// A second-version section with concrete 1 holding `fc`, `fm`.
std::vector<uint8_t> SezioneVersione2(float fc, float fm)
{
    vantor::TFlussoMemoria c;
    c.ScriviInteger(2);
    for (int n = 1; n <= 2 * vantor2::NumMaterialiPerTipo; ++n) {
        c.ScriviBoolean(n == 1);
        const float v[2] = {n == 1 ? fc : 1.0f, n == 1 ? fm : 0.0f};
        c.ScriviBytes(v, sizeof v);
    }
    return c.Dati();
}

} // namespace

TEST(MaterialiEsistenti, SalvatiERiletti)
{
    TInputMovra m;
    ModelloME(m);
    vantor::TFlussoMemoria f{ScriviModelloProva(m)};
    TInputMovra l;
    LeggiModello(f, l);
    for (const auto& a : AttesiME)
        for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(a.tipo) << " " << n);
            EXPECT_EQ(l.EditorMateriali.Esistente(a.tipo, n), n == a.n);
            EXPECT_EQ(l.EditorMateriali.MaterialeEsistente(a.tipo, n),
                      n == a.n ? a.e : vantor2::TMaterialeEsistente{});
        }
    EXPECT_EQ(l.EditorMateriali, m.EditorMateriali);
    // Masonry and FRP cannot be from tests this way.
    EXPECT_FALSE(l.EditorMateriali.Esistente(TTipoMateriale::Muratura, 2));
    EXPECT_FALSE(l.EditorMateriali.Esistente(TTipoMateriale::Cls, 0));
    EXPECT_THROW(l.EditorMateriali.setEsistente(TTipoMateriale::Muratura, 1, true), vantor::ERangeError);
    EXPECT_THROW(l.EditorMateriali.setMaterialeEsistente(TTipoMateriale::Frp, 1, {true, 1.2f, 0}), vantor::ERangeError);
    EXPECT_THROW(l.EditorMateriali.setMaterialeEsistente(TTipoMateriale::Cls, 1, {true, 0.9f, 0}), vantor::ERangeError);
    EXPECT_EQ(l.EditorMateriali.MaterialeEsistente(TTipoMateriale::Cls, 1), vantor2::TMaterialeEsistente{});
}

// A first-version file keeps its flags, and its materials read FC = 1 and
// fm = 0: the strengths entered stay the assessment's, as they were.
TEST(MaterialiEsistenti, FileVersione1FC1SenzaMedia)
{
    TInputMovra m;
    ModelloME(m);
    vantor::TFlussoMemoria f{
        CambiaSezioneModelloProva(ScriviModelloProva(m), TagModello::MaterialiEsistenti, SezioneVersione1(), false)};
    TInputMovra l;
    LeggiModello(f, l);
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n)
        for (const auto t : {TTipoMateriale::Cls, TTipoMateriale::AcciaioArmature, TTipoMateriale::AcciaioCarpenteria,
                             TTipoMateriale::Legno}) {
            const auto e = l.EditorMateriali.MaterialeEsistente(t, n);
            EXPECT_EQ(e.Esistente, t == TTipoMateriale::Cls ? n == 2 : t == TTipoMateriale::AcciaioArmature && n == 3)
                << n;
            EXPECT_EQ(e.FC, 1.0f) << n;
            EXPECT_EQ(e.fm, 0.0f) << n;
        }
}

// A second-version file (FC and fm of the concretes and bar steels only):
// they are read as written, and every structural steel and timber is new,
// FC = 1, its strengths as entered. Saved again, the model keeps them.
TEST(MaterialiEsistenti, FileVersione2AcciaiELegniNuovi)
{
    TInputMovra m;
    ModelloME(m);
    vantor::TFlussoMemoria f{CambiaSezioneModelloProva(ScriviModelloProva(m), TagModello::MaterialiEsistenti,
                                                       SezioneVersione2(1.2f, 200.0f), false)};
    TInputMovra l;
    LeggiModello(f, l);
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        EXPECT_EQ(l.EditorMateriali.MaterialeEsistente(TTipoMateriale::Cls, n),
                  (n == 1 ? vantor2::TMaterialeEsistente{true, 1.2f, 200.0f} : vantor2::TMaterialeEsistente{}))
            << n;
        for (const auto t : {TTipoMateriale::AcciaioCarpenteria, TTipoMateriale::Legno})
            EXPECT_EQ(l.EditorMateriali.MaterialeEsistente(t, n), vantor2::TMaterialeEsistente{}) << n;
    }
    vantor::TFlussoMemoria g{ScriviModelloProva(l)};
    TInputMovra r;
    LeggiModello(g, r);
    EXPECT_EQ(r.EditorMateriali, l.EditorMateriali);
}

// A damaged second-version section is refused with the message of the
// model's other damaged sections; the limits themselves are read.
TEST(MaterialiEsistenti, SezioneDanneggiataRifiutata)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Caso {
        float fc, fm;
        bool valido;
    };
    const Caso casi[] = {{1.0f, 0.0f, true},  {2.0f, 250.0f, true}, {0.99f, 180.0f, false}, {2.01f, 180.0f, false},
                         {nan, 180.0f, false}, {1.2f, nan, false},  {1.2f, -1.0f, false},   {1.2f, inf, false}};
    TInputMovra m;
    ModelloME(m);
    const auto scritto = ScriviModelloProva(m);
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.fc << " " << c.fm);
        vantor::TFlussoMemoria f{
            CambiaSezioneModelloProva(scritto, TagModello::MaterialiEsistenti, SezioneVersione2(c.fc, c.fm), false)};
        TInputMovra l;
        if (c.valido) {
            LeggiModello(f, l);
            const auto e = l.EditorMateriali.MaterialeEsistente(TTipoMateriale::Cls, 1);
            EXPECT_TRUE(e.Esistente);
            EXPECT_EQ(e.FC, c.fc);
            EXPECT_EQ(e.fm, c.fm);
        } else {
            try {
                LeggiModello(f, l);
                ADD_FAILURE() << "letto";
            } catch (const vantor::EFileDanneggiato& e) {
                EXPECT_NE(std::string(e.what()).find("Materiali esistenti danneggiati nel modello"), std::string::npos);
            }
        }
    }
}

TEST(MaterialiEsistenti, FilePrecedenteTuttiNuovi)
{
    TInputMovra m;
    ModelloME(m);
    vantor::TFlussoMemoria f{CambiaSezioneModelloProva(ScriviModelloProva(m), TagModello::MaterialiEsistenti, {}, true)};
    TInputMovra l;
    LeggiModello(f, l);
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n)
        for (const auto& a : AttesiME)
            EXPECT_FALSE(l.EditorMateriali.Esistente(a.tipo, n));
}

TEST(MaterialiEsistenti, SezioneNuovaRifiutata)
{
    TInputMovra m;
    ModelloME(m);
    vantor::TFlussoMemoria c;
    c.ScriviInteger(4);
    for (int n = 0; n < 4 * vantor2::NumMaterialiPerTipo; ++n)
        c.ScriviBoolean(false);
    vantor::TFlussoMemoria f{CambiaSezioneModelloProva(ScriviModelloProva(m), TagModello::MaterialiEsistenti, c.Dati(), false)};
    TInputMovra l;
    EXPECT_THROW(LeggiModello(f, l), vantor::EVersioneFile);
}
