// The chapter of the cyclic shear of the strapped columns of an assessed
// building: the framed example with its lowest columns strapped (three
// straps 32 × 0.9 mm of two windings over the top and the bottom fifth),
// checked by the run with the shear check on the seismic combinations
// asked for, which writes the ends' cyclic shear into the records. The
// chapter prints the records' figures in its cells, one row per strapped
// end; without the check asked for it says so in one line.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/vantor2/Materiali.h"

namespace fs = std::filesystem;

namespace test_relazione_taglio_ciclico_nastri {

using TGR = checkdata::TColonnaTaglioSLU;

struct TEsempioCiclico {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<int64_t> nastri; // the records with a cyclic strap result
};

TEsempioCiclico& EsempioCiclico()
{
    static std::unique_ptr<TEsempioCiclico> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioCiclico>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, "relazione_taglio_ciclico_nastri", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        acc.fk = 2350;
        acc.fk2 = 3600;
        // The straps: class 2, kind 6; head 8, foot 247, 20 % of the
        // column each, three straps of 3.2 cm, two windings of 0.9 mm, each
        // zone with its steel (100 % of ftk 7000, fyk 5000).
        nubrel::TRecordFrp s;
        s.Imposta(1, 1, 6, 0, 2);
        for (std::size_t z : {std::size_t{8}, std::size_t{247}}) {
            s.Byte.Set<uint8_t>(z, 1);
            s.Byte.Set<float>(z + 1, 20);
            s.Byte.Set<int32_t>(z + 5, 3);
            s.Byte.Set<float>(z + 9, 3.2f);
            s.Byte.Set<uint8_t>(z + 13, 2);
            s.Byte.Set<float>(z + 14, 0.9f);
            s.Byte.Set<uint8_t>(z + 18, 100);
            s.Byte.Set<float>(z + 19, 7000);
            s.Byte.Set<float>(z + 23, 5000);
        }
        int pianoMin = 1 << 20;
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro)
                pianoMin = std::min(pianoMin, piano);
        }
        const int idS = m.AggiungiFrp(s);
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro && piano == pianoMin)
                m.GestioneAste.MutElem(piano, num).Asta.IdFrp = idS;
        }
    });
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    auto& pref = checkdata::PreferenzeVerifiche().Varie;
    const bool prima = pref.VerTaglio_C8_7_2_8;
    pref.VerTaglio_C8_7_2_8 = true;
    checks::TMotoreVerifiche mv(m, r->e->Base, r->e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    pref.VerTaglio_C8_7_2_8 = prima;
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    const int64_t n = checkdata::TColonna::FileSize();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
            continue;
        const auto t = c->Mat_CA.Taglio(0);
        if (t.Bool(TGR::Cam_Testa_Ciclico) || t.Bool(TGR::Cam_Piede_Ciclico))
            r->nastri.push_back(i);
    }
    checkdata::TColonna::FileChiudi();
    return *r;
}

// The rows of record i (its first row carries the number, the next ones an
// empty first cell) in a table of `n` cells.
std::vector<std::vector<std::string>> RigheCiclico(const std::string& cap, int64_t i, std::size_t n)
{
    std::vector<std::vector<std::string>> out;
    bool dentro = false;
    for (auto& celle : esempio_test::RigheDiCelle(cap, n)) {
        if (celle[0] == std::to_string(i + 1))
            dentro = true;
        else if (!celle[0].empty())
            dentro = false;
        if (dentro)
            out.push_back(std::move(celle));
    }
    return out;
}

std::string FmtCiclico(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

float LeggiCiclico(const uint8_t* d, std::size_t off)
{
    float v;
    std::memcpy(&v, d + off, 4);
    return v;
}

TEST(RelazioneTaglioCiclicoNastri, CelleDalRecord)
{
    auto& r = EsempioCiclico();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_FALSE(r.nastri.empty());
    const fs::path rtf =
        esempio_test::RelazioneDeiParagrafi(*r.e, {78, 106, 107, 108, 110, 2076}, "taglio_ciclico_nastri.rtf");
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string titolo = " Verifica Taglio CAM (condizion cicliche) - SLV";
    const auto a = t.find(titolo);
    ASSERT_NE(a, std::string::npos) << t;
    const std::string cap = t.substr(a);
    EXPECT_NE(cap.find("contributo dei nastri"), std::string::npos);

    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    using C = checkdata::TAstaTaglio_Cam;
    for (int64_t i : r.nastri) {
        SCOPED_TRACE(i);
        c->Clear();
        c->FileRead(i);
        const auto tg = c->Mat_CA.Taglio(0);
        const auto st = checkdata::TStaffature::Leggi(tg.data() + TGR::Staffe);
        const auto righe = RigheCiclico(cap, i, 21);
        ASSERT_EQ(righe.size(), 2u) << cap;
        for (std::size_t k = 0; k < 2; ++k) {
            const uint8_t* f = tg.data() + (k == 0 ? TGR::Cam_Testa_Ciclico : TGR::Cam_Piede_Ciclico);
            const uint8_t* b = st.Sect[k == 0 ? 0 : std::size_t(st.NumBlocchi - 1)].data();
            EXPECT_EQ(righe[k][5], k == 0 ? "Testa" : "Piede");
            EXPECT_EQ(righe[k][0].empty(), k == 1);
            EXPECT_EQ(righe[k][6], FmtCiclico("%f", LeggiCiclico(f, C::cotQ_Y)));
            EXPECT_EQ(righe[k][7], FmtCiclico("%f", LeggiCiclico(f, C::cotQ_Z)));
            // The demands on the seismic combinations the cyclic check took.
            EXPECT_EQ(righe[k][8], FmtCiclico("%1.0f", LeggiCiclico(b, 82) / 10.0));
            EXPECT_EQ(righe[k][9], FmtCiclico("%1.0f", LeggiCiclico(b, 78) / 10.0));
            const std::size_t off[8] = {C::VrdSw_Y, C::DVrdn_Y, C::Vrdc_Y, C::VrY,
                                        C::VrdSw_Z, C::DVrdn_Z, C::Vrdc_Z, C::VrZ};
            for (std::size_t q = 0; q < 8; ++q)
                EXPECT_EQ(righe[k][10 + q], FmtCiclico("%1.0f", LeggiCiclico(f, off[q]))) << q;
            const float sy = LeggiCiclico(f, C::CS_Y), sz = LeggiCiclico(f, C::CS_Z);
            EXPECT_EQ(righe[k][18], sy > 10000 ? "-" : FmtCiclico("%f", sy));
            EXPECT_EQ(righe[k][19], sz > 10000 ? "-" : FmtCiclico("%f", sz));
            EXPECT_EQ(righe[k][20], sy >= 1 && sz >= 1 ? "V" : "NV");
            // The block's seismic-only ratios are the end's.
            EXPECT_EQ(LeggiCiclico(b, 98), sy);
            EXPECT_EQ(LeggiCiclico(b, 94), sz);
            EXPECT_GT(LeggiCiclico(f, C::DVrdn_Y), 0.0f);
            EXPECT_GT(LeggiCiclico(f, C::VrY), LeggiCiclico(f, C::VrdSw_Y));
        }
        // The seismic-only outcome follows the ends.
        bool falliti = false;
        for (std::size_t o : {TGR::Cam_Testa_Ciclico, TGR::Cam_Piede_Ciclico})
            falliti = falliti || tg.B(o + C::codeY) != 0 || tg.B(o + C::codeZ) != 0;
        EXPECT_EQ(tg.B(TGR::EsitoVerificaTaglio_Sis), falliti ? 222 : 0);
    }
    checkdata::TColonna::FileChiudi();
    bool convertita = false;
    if (!esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    EXPECT_TRUE(convertita);
}

} // namespace test_relazione_taglio_ciclico_nastri
