// The piles' phase of the drawing window on a foundation made with the
// model's operations and run through the calculation and the checks: a cap
// on four bored piles and a cap on four micropiles. The phase lists the cap
// on piles (never the isolated footing beside it) and draws its pile from
// the record the check wrote, with the figures of that record and of the
// plinth type (the sheets' own geometry is worked by hand in
// riferimenti/pali.py and micropali_tavole.py).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFasePlinti.h"
#include "drawings/UGraficizzazioneEntita.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Flussi.h"
#include "support/ControlloDxf.h"
#include "support/plinti_su_pali.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace fase_pali {

struct TFondazioneVerificata {
    esempio_test::TEsempioCalcolato e;
    std::vector<std::vector<uint8_t>> record;
};

// Calculated, its check data generated and its plinths checked (approach 2
// only, as the checks' tests of this cap) with the program's own check
// preferences: an example archive another test opened first leaves its own
// in place, under which the micropiles' cap fails its check and the phase
// lists nothing.
void Verifica(TFondazioneVerificata& f, const std::string& nome, bool micropali)
{
    esempio_test::CalcolaModello(f.e, nome, [micropali](nubrel::TInputMovra& m) {
        esempio_test::CreaPlintiSuPali(m, micropali);
    });
    ASSERT_TRUE(f.e.Riuscito);
    const auto prima = checkdata::PreferenzeVerifiche();
    checkdata::PreferenzeVerifiche() = {};
    checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = true;
    checkdata::ImpostaNomeFileTmp(f.e.Base);
    checks::GeneraElementiVerifiche(f.e.Modello, *f.e.Calcolo.GetPSefInput(), f.e.Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(f.e.Modello, f.e.Base, f.e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    mv.Esegui(false);
    checkdata::PreferenzeVerifiche() = prima;
    const auto b = vantor::CaricaFile(f.e.Base + ".Plinti");
    const std::size_t n = checkdata::plinto::Dimensione;
    for (std::size_t i = 0; i + n <= b.size(); i += n)
        f.record.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(i), b.begin() + static_cast<std::ptrdiff_t>(i + n));
}

template <class T>
T Campo(const std::vector<uint8_t>& r, std::size_t off)
{
    T v{};
    std::memcpy(&v, r.data() + checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio + off, sizeof v);
    return v;
}

struct TDisegnoFase {
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis{ctx, TControlloDxf(dxf)};
    bool Testo(const std::string& t) const
    {
        for (const auto& e : dxf.Disegno().entita)
            if ((e.tipo == vantor::DxfTipo::Testo || e.tipo == vantor::DxfTipo::Quota) && e.testo == t)
                return true;
        return false;
    }
};

void ControllaDxf(TDisegnoFase& d, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "fase_pali";
    fs::create_directories(dir);
    const fs::path dxf = dir / (nome + ".dxf");
    ASSERT_TRUE(d.dxf.WriteDXF(dxf.string(), false, 4, 2000)) << d.dxf.UltimoErrore();
    const auto c = controllo_dxf::Controlla(dxf);
    if (c.saltato) { GTEST_SKIP() << c.log; }
    EXPECT_TRUE(c.ok) << c.log;
}

// The one entry of the phase: the cap on piles, by its record number.
int UnicoPalo(const TFondazioneVerificata& f)
{
    TFontiElenchi fonti;
    fonti.Base = f.e.Base;
    fonti.Modello = &f.e.Modello;
    const auto el = CreaElencoElementi(Fase_Pali, fonti, TuttiIPiani);
    EXPECT_EQ(el.NumTotElem(), 1);
    if (el.NumTotElem() != 1) return 0;
    const int k = el.ListaIndici[0];
    return k;
}

TEST(FasePali, PaloTrivellatoDalPlintoVerificato)
{
    TFondazioneVerificata f;
    Verifica(f, "fase_pali_trivellati", false);
    ASSERT_EQ(f.record.size(), 2u);
    const int k = UnicoPalo(f);
    ASSERT_GT(k, 0);
    const auto& r = f.record[static_cast<std::size_t>(k - 1)];
    namespace P = checks::ris_plinto::palo;
    ASSERT_EQ(Campo<uint8_t>(r, P::TipologiaPali), 1);
    RegistraFasePlinti();
    TDispatcherDisegno disp;
    disp.Modello = &f.e.Modello;
    TDisegnoFase d;
    ASSERT_EQ(disp.DisegnaElemento(Fase_Pali, k, false, VisDisegni, f.e.Base, d.dis), TEsitoDisegno::Disegnato)
        << disp.Messaggio();
    // The pile of the type (D 60, L 1200) with the bars its check designed.
    EXPECT_TRUE(d.Testo("1200"));
    EXPECT_TRUE(d.Testo("60"));
    const int n = Campo<int32_t>(r, P::NumeroFerriLong);
    const int fi = r[checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio + P::FiArmLong];
    ASSERT_GT(n, 0);
    ASSERT_GT(fi, 0);
    bool barre = false;
    const std::string b = std::to_string(n) + " ø " + std::to_string(fi) + " L= ";
    for (const auto& e : d.dxf.Disegno().entita)
        barre = barre || e.testo.rfind(b, 0) == 0;
    EXPECT_TRUE(barre) << b;
    ControllaDxf(d, "trivellato");
}

TEST(FasePali, MicropaloDalPlintoVerificato)
{
    TFondazioneVerificata f;
    Verifica(f, "fase_pali_micropali", true);
    ASSERT_EQ(f.record.size(), 2u);
    const int k = UnicoPalo(f);
    ASSERT_GT(k, 0);
    const auto& r = f.record[static_cast<std::size_t>(k - 1)];
    namespace M = checks::ris_plinto::palo::microp;
    ASSERT_EQ(Campo<uint8_t>(r, M::Eseguita), 1);
    RegistraFasePlinti();
    TDispatcherDisegno disp;
    disp.Modello = &f.e.Modello;
    TDisegnoFase d;
    ASSERT_EQ(disp.DisegnaElemento(Fase_Pali, k, false, VisDisegni, f.e.Base, d.dis), TEsitoDisegno::Disegnato)
        << disp.Messaggio();
    // The tube from 100 inside the cap (its height) down the type's 1400;
    // the borehole 20; the casing of the type with the wall the check laid.
    EXPECT_TRUE(d.Testo("1500"));
    EXPECT_TRUE(d.Testo("20"));
    const float t = Campo<float>(r, M::RisultSLU + M::R_Spes_Cam);
    ASSERT_GE(t, 8);
    char casing[64];
    std::snprintf(casing, sizeof casing, "Micropalo ø 88mm / %dmm", static_cast<int>(t));
    EXPECT_TRUE(d.Testo(casing)) << casing;
    // The check keeps no cover for a micropile: the grout round the casing,
    // 10 - 8.89 / 2 = 5.555 cm (before: "Cop. = 0 cm" and the casing drawn
    // at the borehole's radius 10 in the cross-section).
    EXPECT_TRUE(d.Testo("Cop. = 5.6 cm"));
    int tubo = 0;
    for (const auto& e : d.dxf.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Cerchio && e.layer == "LivArmatura") {
            EXPECT_TRUE(std::fabs(e.raggio - 4.445) < 1e-4 || std::fabs(e.raggio - (4.445 - t / 10)) < 1e-4) << e.raggio;
            ++tubo;
        }
    EXPECT_EQ(tubo, 2);
    ControllaDxf(d, "micropalo");
}

} // namespace fase_pali
