// The brittle mechanisms of an existing building under assessment: its
// materials flagged existing hold the tests' mean strengths over the
// confidence factor with partial factors 1, as bending and chord rotation
// take them; shear (ties and strut) and joints take them over the code's
// partial factors, never divided twice when the user entered those factors.
// Reference values: riferimenti/resistenze_fragili_esistenti.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numbers>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/esempio_calcolato.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/members/UVerificaCampataEsercizio.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/vantor/Zip.h"
#include "platform/vantor2/Materiali.h"
#include "support/guardia_preferenze.h"

using namespace checks;

namespace {

float FloatBlocco(const std::array<uint8_t, checkdata::TStaffature::DimBlocco>& b, std::size_t off)
{
    float v = 0;
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}

} // namespace

// The example's column type: per case the strengths as entered and the
// partial factors; the brittle ones only for an existing material of an
// assessment, over the larger of its own factor and the code's.
TEST(ResistenzeFragiliEsistenti, MaterialiDellaSezione)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsistente(*m);
    const auto v = nubrel::DatiValutazioneEsistente();
    const float fc = static_cast<float>(v.fcm / v.FC), fy = static_cast<float>(v.fym / v.FC);
    struct Caso {
        const char* nome;
        float gc, gs;
        bool esistenti, valutazione;
        double fcd, fcdFragile, fyd, fydFragile;
    };
    const Caso casi[] = {
        {"medie su FC, gamma 1", 1.0f, 1.0f, true, true, 166.667, 111.111, 3666.67, 3188.41},
        {"gamma della norma gia' dati", 1.5f, 1.15f, true, true, 111.111, 111.111, 3188.41, 3188.41},
        {"gamma del materiale maggiori", 1.6f, 1.2f, true, true, 104.167, 104.167, 3055.56, 3055.56},
        {"materiali non esistenti", 1.0f, 1.0f, false, true, 166.667, 166.667, 3666.67, 3666.67},
        {"progetto", 1.0f, 1.0f, true, false, 166.667, 166.667, 3666.67, 3666.67},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.Cls(1).fck = fc, e.Cls(1).GammaMc = c.gc, e.Cls(1).AlfaCC = 1;
            e.AcciaioArm(1).fyk = fy, e.AcciaioArm(1).GammaS = c.gs;
            // No mean stored: the strengths as entered are fm/FC.
            e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {c.esistenti, 1.0f, 0.0f});
            e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1, {c.esistenti, 1.0f, 0.0f});
        });
        m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = c.valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita
                                                    : nubrel::TTipoCalcoloIndicatore::Progetto;
        });
        const auto mat = MaterialiSezioneCA(*m, 1, 1, true);
        EXPECT_NEAR(mat.Slu.fcd, c.fcd, 1e-3);
        EXPECT_NEAR(mat.fcdFragile, c.fcdFragile, 1e-3);
        EXPECT_NEAR(mat.Slu.fyd, c.fyd, 1e-2);
        EXPECT_NEAR(mat.fydFragile, c.fydFragile, 1e-2);
        EXPECT_NEAR(mat.fywd, c.fyd, 1e-2);
        EXPECT_NEAR(mat.fywdFragile, c.fydFragile, 1e-2);
    }
}

// The tests' mean strengths and the confidence factor stored with an
// existing material: the assessment takes fm/FC and, for the brittle
// mechanisms, fm/(FC·γ), over the entered C25/30 and B450C; with no mean
// stored, a material not flagged or a design, the entered record stands.
// Reference values: riferimenti/resistenze_da_media_esistenti.py.
TEST(ResistenzeFragiliEsistenti, DaMediaEFattoreDiConfidenza)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsistente(*m);
    struct Caso {
        const char* nome;
        float FC;
        bool media, esistenti, valutazione;
        double fcd, fcdFragile, fyd, fydFragile;
    };
    const Caso casi[] = {
        {"LC1", 1.35f, true, true, true, 148.148, 98.765, 3259.26, 2834.14},
        {"LC2", 1.20f, true, true, true, 166.667, 111.111, 3666.67, 3188.41},
        {"LC3", 1.00f, true, true, true, 200.0, 133.333, 4400.0, 3826.09},
        {"senza media", 1.20f, false, true, true, 141.667, 141.667, 3913.04, 3913.04},
        {"non esistenti", 1.20f, true, false, true, 141.667, 141.667, 3913.04, 3913.04},
        {"progetto", 1.20f, true, true, false, 141.667, 141.667, 3913.04, 3913.04},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
            e.Cls(1).AlfaCC = 0.85f, e.Cls(1).GammaMc = 1.5f, e.Cls(1).fcd = 0.85f * e.Cls(1).fck / 1.5f;
            e.AcciaioArm(1) = vantor2::AcciaioB450C();
            e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {c.esistenti, c.FC, c.media ? 200.0f : 0.0f});
            e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1,
                                    {c.esistenti, c.FC, c.media ? 4400.0f : 0.0f});
        });
        m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = c.valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita
                                                    : nubrel::TTipoCalcoloIndicatore::Progetto;
        });
        const auto mat = MaterialiSezioneCA(*m, 1, 1, true);
        EXPECT_NEAR(mat.Slu.fcd, c.fcd, 1e-3);
        EXPECT_NEAR(mat.fcdFragile, c.fcdFragile, 1e-3);
        EXPECT_NEAR(mat.Slu.fyd, c.fyd, 1e-2);
        EXPECT_NEAR(mat.fydFragile, c.fydFragile, 1e-2);
        EXPECT_NEAR(mat.fywd, c.fyd, 1e-2);
        EXPECT_NEAR(mat.fywdFragile, c.fydFragile, 1e-2);
        // The record the checks read carries the derived strength.
        EXPECT_NEAR(mat.Cls.fck, c.media && c.esistenti && c.valutazione ? c.fcd : 250.0, 1e-3);
    }
}

// The tensile strengths of an existing concrete with its tests' mean
// stored follow fc = fcm/FC as its compressive strength does (fctm =
// 0.30 fc^(2/3), fctk,0.05 = 0.7 fctm), not the class entered with it:
// fctk/γc with γc 1 is the ductile fctd, over the code's 1.5 the brittle
// one. With no mean the entered record stands (brittle over 1.5 still); a
// design keeps its class and its γc. The report prints the same record.
// Reference values: riferimenti/trazione_cls_esistente_verifiche.py.
TEST(ResistenzeFragiliEsistenti, TrazioneDallaMediaDelleProve)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsistente(*m);
    struct Caso {
        const char* nome;
        float FC;
        bool media, valutazione;
        double fctm, fctk, fctd, gammaFragile, fctdFragile;
    };
    const Caso casi[] = {
        {"LC1", 1.35f, true, true, 18.096, 12.667, 12.667, 1.5, 8.445},
        {"LC2", 1.20f, true, true, 19.574, 13.702, 13.702, 1.5, 9.135},
        {"LC3", 1.00f, true, true, 22.104, 15.473, 15.473, 1.5, 10.315},
        {"senza media", 1.20f, false, true, 22.104, 15.473, 15.473, 1.5, 10.315},
        {"progetto", 1.20f, true, false, 25.650, 17.955, 11.970, 1.5, 11.970},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            if (c.media) {
                e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
            } else {
                // Entered as fm/FC with factors 1, the tensile strengths
                // those of the class picked (C20/25).
                e.Cls(1) = vantor2::MaterClsDaClasse(20, 25);
                e.Cls(1).fck = e.Cls(1).fcd = 200.0f / 1.2f, e.Cls(1).GammaMc = 1, e.Cls(1).AlfaCC = 1;
            }
            e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, c.FC, c.media ? 200.0f : 0.0f});
        });
        m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = c.valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita
                                                    : nubrel::TTipoCalcoloIndicatore::Progetto;
        });
        const auto mat = MaterialiSezioneCA(*m, 1, 1, true);
        EXPECT_NEAR(mat.Cls.fctm, c.fctm, 1e-3);
        EXPECT_NEAR(mat.Cls.fctk005, c.fctk, 1e-3);
        EXPECT_NEAR(mat.Cls.fctk005 / mat.Cls.GammaMc, c.fctd, 1e-3);
        EXPECT_DOUBLE_EQ(mat.gammaCFragile, c.gammaFragile);
        EXPECT_NEAR(mat.Cls.fctk005 / mat.gammaCFragile, c.fctdFragile, 1e-3);
        // One record for every reader: the section's is the assessment's.
        const auto cls = ClsValutazione(*m, 1);
        EXPECT_EQ(cls.fctm, mat.Cls.fctm);
        EXPECT_EQ(cls.fctk005, mat.Cls.fctk005);
    }
}

// A coupling beam's threshold fctd b d is a shear limit: the existing
// example's beam concrete under the assessment gives fctd = 13.702/1.5 =
// 9.135 (was the entered C20/25's 15.473 over the record's γc 1); designed
// as new, the record as entered (its γc 1: 15.473; a C25/30 17.955/1.5 =
// 11.970). Reference values: riferimenti/trazione_cls_esistente_verifiche.py.
TEST(ResistenzeFragiliEsistenti, SogliaDellaTraveDiAccoppiamento)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsistente(*m);
    checkdata::TCampata c;
    c.Cop = 3;
    auto fctd = [&](nubrel::TTipoCalcoloIndicatore t) {
        m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = t; });
        return DatiAccoppiamentoCampataCA(c, MaterialiSezioneCA(*m, 2, 1, false)).fctd;
    };
    EXPECT_NEAR(fctd(nubrel::TTipoCalcoloIndicatore::Vulnerabilita), 9.135, 1e-3);
    EXPECT_NEAR(fctd(nubrel::TTipoCalcoloIndicatore::Progetto), 15.473, 1e-3);
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    EXPECT_NEAR(fctd(nubrel::TTipoCalcoloIndicatore::Progetto), 11.970, 1e-3);
}

// The existing example's beam ends (30 x 50, 2 phi 14 a face at 3 cm, Es
// 2 100 000, measured Ecm 270 850) crack in service with the tensile
// strength the assessment reads, 19.574 from fc = 166.67, below the moment
// that left them whole with the entered C20/25's 22.104: Mcr 2967 -> 2628
// daN m. The first floor's frequent and quasi-permanent end moments then
// give 0.33 and 0.36 mm; the second floor's frequent moment cracked before
// too and keeps its width, the least strain 0.6 sigma_s/Es governing.
// Reference values: riferimenti/fessure_trazione_esistente.py.
TEST(ResistenzeFragiliEsistenti, FessureDellEsempioConLaTrazioneDelleProve)
{
    TSezioneEsercizioCA s;
    s.B = 30, s.H = 50;
    s.AsInf = s.AsSup = static_cast<float>(2 * std::numbers::pi * 1.4 * 1.4 / 4);
    s.AsseInf = s.AsseSup = 3;
    s.DiamInf = s.DiamSup = 14;
    s.NInf = s.NSup = 2;
    const double Es = 2100000, Ecm = 270850, prima = 22.104, ora = 19.574;
    EXPECT_NEAR(MomentoFessurazioneCA(s, Es / Ecm, prima, false), 296730, 5);
    EXPECT_NEAR(MomentoFessurazioneCA(s, Es / Ecm, ora, false), 262767, 5);
    struct Caso {
        const char* nome;
        double M, kt, wkPrima, wkOra;
    };
    const Caso casi[] = {
        {"trave 8 frequente", -286562, 0.6, 0.0, 0.3308},
        {"trave 8 quasi permanente", -271279, 0.4, 0.0, 0.3552},
        {"trave 15 frequente", -297451, 0.6, 0.3433, 0.3433},
        {"trave 15 quasi permanente", -281587, 0.4, 0.0, 0.3751},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto p = AperturaFessureCampataCA(s, c.M, 3.0 - 1.4 / 2, c.kt, prima, Es, Ecm);
        const auto o = AperturaFessureCampataCA(s, c.M, 3.0 - 1.4 / 2, c.kt, ora, Es, Ecm);
        EXPECT_EQ(p.Fessurata, c.wkPrima > 0);
        EXPECT_TRUE(o.Fessurata);
        EXPECT_NEAR(p.Wk, c.wkPrima, 5e-4);
        EXPECT_NEAR(o.Wk, c.wkOra, 5e-4);
    }
}

// The existing example (examples/esempio_esistente.mvq), its materials
// flagged existing with their means and FC stored: column 1's ties (phi 6 at 20 cm, d 37 cm) resist
// VRsd = 7505 daN with fywd = 3188.4 daN/cm² (8631 daN with the ductile
// 3666.7), a span's (d 47 cm) 9533 daN; bending keeps fm/FC.
TEST(ResistenzeFragiliEsistenti, TaglioDellEsempioEsistente)
{
    namespace fs = std::filesystem;
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    const fs::path estratto = fs::path(MOVRA_TEST_TMP) / "resistenze_fragili_archivio";
    fs::remove_all(estratto);
    fs::create_directories(estratto);
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_esistente.mvq", estratto, {});
    esempio_test::CalcolaModello(*e, "resistenze_fragili_esempio", [&](nubrel::TInputMovra& m) {
        bool convertita = false;
        int esito = 0;
        ASSERT_TRUE(m.ApriFile(estratto / "Archivio.mvq", false, convertita, esito)) << esito;
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoAnalisi = 1; });
    });
    ASSERT_TRUE(e->Riuscito);
    ASSERT_TRUE(e->Modello.EditorMateriali.Esistente(vantor2::TTipoMateriale::Cls, 1));
    ASSERT_TRUE(e->Modello.EditorMateriali.Esistente(vantor2::TTipoMateriale::AcciaioArmature, 1));
    // The archive keeps the tests' means and LC2's FC: the assessment
    // derives fm/FC from them.
    EXPECT_EQ(e->Modello.EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::Cls, 1),
              (vantor2::TMaterialeEsistente{true, 1.2f, 200.0f}));
    EXPECT_EQ(e->Modello.EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1),
              (vantor2::TMaterialeEsistente{true, 1.2f, 4400.0f}));
    // The archive's own preferences, as the program reads them on opening it.
    const TGuardiaPreferenzeVerifiche guardia;
    checkdata::LeggiPreferenzeVerifiche(e->Modello, estratto / "Archivio.mvq", true);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);

    const auto mat = MaterialiSezioneCA(e->Modello, 1, 1, true);
    EXPECT_NEAR(mat.Slu.fcd, 166.667, 1e-3);
    EXPECT_NEAR(mat.fcdFragile, 111.111, 1e-3);
    EXPECT_NEAR(mat.fywdFragile, 3188.41, 1e-2);
    // Its tensile strengths from fc = 166.67 too, not C20/25's 22.10 and
    // 15.47 (riferimenti/trazione_cls_esistente_verifiche.py, LC2).
    EXPECT_NEAR(mat.Cls.fctm, 19.574, 1e-3);
    EXPECT_NEAR(mat.Cls.fctk005, 13.702, 1e-3);
    EXPECT_DOUBLE_EQ(mat.gammaCFragile, 1.5);

    checkdata::TColonna col;
    checkdata::TColonna::FileApri(false);
    bool trovata = false;
    for (int64_t k = 0; k < checkdata::TColonna::FileSize() && !trovata; ++k) {
        col.FileRead(k);
        trovata = col.Mater == checkdata::MatCA && col.Filo == 1 && col.Piano == 1;
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_TRUE(trovata);
    {
        TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(col, r);
    }
    const auto st = checkdata::TStaffature::Leggi(col.Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
    ASSERT_GE(st.NumBlocchi, 1);
    // VRd (N) of the block's two directions: the 40 cm side's is the ties'.
    const float vrd = std::max(FloatBlocco(st.Sect[0], 24), FloatBlocco(st.Sect[0], 28)) / 10.0f;
    EXPECT_NEAR(vrd, 7505.0, 1.0);

    checkdata::TCampata cam;
    checkdata::TCampata::FileApri(false);
    trovata = false;
    for (int64_t k = 0; k < checkdata::TCampata::FileSize() && !trovata; ++k) {
        cam.FileRead(k);
        trovata = cam.Mater == checkdata::MatCA;
    }
    checkdata::TCampata::FileChiudi();
    ASSERT_TRUE(trovata);
    {
        TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
        VerificaCampataCAModello(cam, r);
    }
    const auto sc = checkdata::TStaffature::Leggi(cam.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
    ASSERT_GE(sc.NumBlocchi, 1);
    EXPECT_NEAR(FloatBlocco(sc.Sect[0], 28) / 10.0f, 9533.0, 1.0);
    fs::remove_all(estratto);
}
