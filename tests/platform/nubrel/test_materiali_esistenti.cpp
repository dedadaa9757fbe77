// The flag of a concrete or reinforcing steel from tests on an existing
// building, in the model file: saved and read back; a file written before
// the flag had its section reads every material as new; a newer section
// refused.
#include <gtest/gtest.h>

#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace nubrel;
using vantor2::TTipoMateriale;

namespace {

std::vector<uint8_t> ScriviME(const TInputMovra& m)
{
    vantor::TFlussoMemoria f;
    ScriviModello(m, f, VersioneModelloCorrente);
    return f.Dati();
}

// The file with the payload of section `tagSez` replaced by `corpo`, or
// without it (`togli`).
std::vector<uint8_t> CambiaSezioneME(const std::vector<uint8_t>& dati, int32_t tagSez,
                                     const std::vector<uint8_t>& corpo, bool togli)
{
    vantor::TFlussoMemoria f{std::vector<uint8_t>(dati)};
    vantor::TFlussoMemoria out;
    std::vector<uint8_t> testa(13 + 8);
    f.LeggiBytes(testa.data(), testa.size());
    out.ScriviBytes(testa.data(), testa.size());
    for (;;) {
        const int32_t tag = f.LeggiInteger();
        const int64_t len = f.LeggiInt64();
        std::vector<uint8_t> b(static_cast<std::size_t>(len));
        f.LeggiBytes(b.data(), b.size());
        if (tag != tagSez || !togli) {
            const auto& scritto = tag == tagSez ? corpo : b;
            out.ScriviInteger(tag);
            out.ScriviInt64(static_cast<int64_t>(scritto.size()));
            out.ScriviBytes(scritto.data(), scritto.size());
        }
        if (tag == TagModello::Fine)
            break;
    }
    return out.Dati();
}

// Concrete 2 and steel 3 from tests, the rest new.
void ModelloME(TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.setEsistente(TTipoMateriale::Cls, 2, true);
        e.setEsistente(TTipoMateriale::AcciaioArmature, 3, true);
    });
}

} // namespace

TEST(MaterialiEsistenti, SalvatiERiletti)
{
    TInputMovra m;
    ModelloME(m);
    vantor::TFlussoMemoria f{ScriviME(m)};
    TInputMovra l;
    LeggiModello(f, l);
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        EXPECT_EQ(l.EditorMateriali.Esistente(TTipoMateriale::Cls, n), n == 2) << n;
        EXPECT_EQ(l.EditorMateriali.Esistente(TTipoMateriale::AcciaioArmature, n), n == 3) << n;
    }
    EXPECT_EQ(l.EditorMateriali, m.EditorMateriali);
    // Only concretes and reinforcing steels can be from tests.
    EXPECT_FALSE(l.EditorMateriali.Esistente(TTipoMateriale::Muratura, 2));
    EXPECT_FALSE(l.EditorMateriali.Esistente(TTipoMateriale::Cls, 0));
    EXPECT_THROW(l.EditorMateriali.setEsistente(TTipoMateriale::Legno, 1, true), vantor::ERangeError);
}

TEST(MaterialiEsistenti, FilePrecedenteTuttiNuovi)
{
    TInputMovra m;
    ModelloME(m);
    vantor::TFlussoMemoria f{CambiaSezioneME(ScriviME(m), TagModello::MaterialiEsistenti, {}, true)};
    TInputMovra l;
    LeggiModello(f, l);
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        EXPECT_FALSE(l.EditorMateriali.Esistente(TTipoMateriale::Cls, n));
        EXPECT_FALSE(l.EditorMateriali.Esistente(TTipoMateriale::AcciaioArmature, n));
    }
}

TEST(MaterialiEsistenti, SezioneNuovaRifiutata)
{
    TInputMovra m;
    ModelloME(m);
    vantor::TFlussoMemoria c;
    c.ScriviInteger(2);
    for (int n = 0; n < 2 * vantor2::NumMaterialiPerTipo; ++n)
        c.ScriviBoolean(false);
    vantor::TFlussoMemoria f{CambiaSezioneME(ScriviME(m), TagModello::MaterialiEsistenti, c.Dati(), false)};
    TInputMovra l;
    EXPECT_THROW(LeggiModello(f, l), vantor::EVersioneFile);
}
