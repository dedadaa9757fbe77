// The shear chapters of the strapped beam spans of an assessed building: the
// framed example with the beams of its lowest storey strapped (straps
// 40 × 1 mm of two windings over the first and the last quarter), checked
// by the run with the shear check on the seismic combinations asked for,
// which writes the blocks' strap shear and cyclic shear into the records.
// The plain and the cyclic chapter print the records' figures, one row per
// strapped block; the plain shear table leaves those spans to them.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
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

namespace test_relazione_taglio_nastri_travi {

using T = checkdata::TCampataTaglioSLU;
using C = checkdata::TAstaTaglio_Cam;

// The calculated example kept together with the records the test visits. If the calculation fails,
// nastri stays empty and e->Riuscito is false, so a caller checks Riuscito before anything else.
struct TEsempioNastriTravi {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    // Zero-based positions in the TCampata file, in ascending order; the report numbers the same
    // spans from 1.
    std::vector<int64_t> nastri; // the spans with a strap result
};

// Builds the example on the first call and hands out the same object afterwards. The pointer is
// set before the calculation starts, so a failed attempt is kept as well and is not repeated.
TEsempioNastriTravi& EsempioNastriTravi()
{
    static std::unique_ptr<TEsempioNastriTravi> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioNastriTravi>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, "relazione_taglio_nastri_travi", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        acc.fk = 3550;
        acc.fk2 = 5100;
        // Beam straps: class 2, kind 5, separate bands; start 17 and end
        // 365, a quarter of the span each, five straps 4 cm wide of two
        // windings of 1 mm.
        nubrel::TRecordFrp s;
        s.Imposta(1, 1, 5, 0, 2);
        // Both zones share one layout relative to z, which packs a byte before the first float:
        // for z = 17 the floats start at 18, 26 and 31, the count at 22. The last four values come
        // back as cells 19, 18, 16 and 17 of the report rows.
        for (std::size_t z : {std::size_t{17}, std::size_t{365}}) {
            s.Byte.Set<uint8_t>(z, 1);
            s.Byte.Set<float>(z + 1, 25);
            s.Byte.Set<int32_t>(z + 5, 5);
            s.Byte.Set<float>(z + 9, 4);
            s.Byte.Set<uint8_t>(z + 13, 2);
            s.Byte.Set<float>(z + 14, 1);
        }
        // Larger than the storey numbers expected here, so the first beam replaces it. The lowest
        // storey is known only once every element has been seen, hence a second pass to assign the
        // straps.
        int pianoMin = 1 << 20;
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave)
                pianoMin = std::min(pianoMin, piano);
        }
        // Added once; all the beams of the lowest storey then refer to this one id.
        const int idS = m.AggiungiFrp(s);
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            // This fills a local object, so the strap id is written through MutElem, addressed by
            // the piano and num returned here.
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave && piano == pianoMin)
                m.GestioneAste.MutElem(piano, num).Asta.IdFrp = idS;
        }
    });
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    // The record file calls further down take no path, so the base name has to be set before
    // records are generated, checked or read.
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    auto& pref = checkdata::PreferenzeVerifiche().Varie;
    // The preferences are one object shared by the whole process; the old value is put back after
    // the run so that other tests do not inherit the flag.
    const bool prima = pref.VerTaglio_C8_7_2_8;
    pref.VerTaglio_C8_7_2_8 = true;
    checks::TMotoreVerifiche mv(m, r->e->Base, r->e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    pref.VerTaglio_C8_7_2_8 = prima;
    // Set once the checks have returned, so these two values cannot influence them; the report is
    // later written from this same model.
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    const int64_t n = checkdata::TCampata::FileSize();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        // The concrete part of a record is read only after its material has been confirmed.
        if (c->Mater != checkdata::MatCA)
            continue;
        if (c->Mat_CA.Taglio(0).Get<int32_t>(T::Cam_Id) > 0)
            r->nastri.push_back(i);
    }
    checkdata::TCampata::FileChiudi();
    return *r;
}

// Collects the rows of record i from the tables of n cells. A row numbered i + 1 opens the group,
// rows with an empty first cell continue it, and any other text closes it: for i = 4, first cells
// "5", "", "6", "" yield the first two rows. Empty-celled rows before the match are dropped.
std::vector<std::vector<std::string>> RigheNastriTravi(const std::string& cap, int64_t i, std::size_t n)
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

std::string FmtNastriTravi(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

// Copies the bytes because record offsets need not be multiples of four, such as 98 below. The
// caller guarantees four readable bytes at off.
float LeggiNastriTravi(const uint8_t* d, std::size_t off)
{
    float v;
    std::memcpy(&v, d + off, 4);
    return v;
}

// Returns the text from titolo up to prossimo, or to the end when prossimo is empty or not found.
// A missing titolo gives an empty string, which the test asserts against. The second search starts
// past the title, so the title cannot end its own chapter.
std::string CapitoloNastriTravi(const std::string& t, const std::string& titolo, const std::string& prossimo)
{
    const auto a = t.find(titolo);
    if (a == std::string::npos)
        return {};
    const auto b = prossimo.empty() ? std::string::npos : t.find(prossimo, a + titolo.size());
    return t.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

TEST(RelazioneTaglioNastriTravi, CelleDalRecord)
{
    auto& r = EsempioNastriTravi();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_FALSE(r.nastri.empty());
    const fs::path rtf =
        esempio_test::RelazioneDeiParagrafi(*r.e, {78, 106, 120, 121, 123, 1351, 2079}, "taglio_nastri_travi.rtf");
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string piano = CapitoloNastriTravi(t, " Verifiche a Taglio - SLV", " Verifica a Taglio CAM");
    const std::string cam = CapitoloNastriTravi(t, " Verifica a Taglio CAM - SLV", " Verifica a Taglio CAM (condizioni");
    const std::string cic = CapitoloNastriTravi(t, " Verifica a Taglio CAM (condizioni cicliche) - SLV", "");
    // Without this, an absent plain chapter would let the final check, that it holds no rows of
    // strapped spans, pass for nothing.
    ASSERT_FALSE(piano.empty()) << t;
    ASSERT_FALSE(cam.empty()) << t;
    ASSERT_FALSE(cic.empty()) << t;
    EXPECT_NE(cam.find("della sezione rinforzata"), std::string::npos);

    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i : r.nastri) {
        SCOPED_TRACE(i);
        c->Clear();
        c->FileRead(i);
        const auto tg = c->Mat_CA.Taglio(0);
        const auto st = checkdata::TStaffature::Leggi(tg.data() + T::Staffe);
        ASSERT_GE(st.NumBlocchi, 1);
        for (const bool ciclico : {false, true}) {
            SCOPED_TRACE(ciclico);
            // Each offset serves twice: the flag there tells whether the block was checked, and
            // the C fields are counted from the same position.
            const std::size_t rec[3] = {ciclico ? T::Cam_Ei_Ciclico : T::Cam_Ei,
                                        ciclico ? T::Cam_EMez_Ciclico : T::Cam_EMez,
                                        ciclico ? T::Cam_Ef_Ciclico : T::Cam_Ef};
            const char* nomi[3] = {"Ini", "Med", "fin"};
            std::vector<int> fatti;
            for (int k = 0; k < 3; ++k)
                if (tg.Bool(rec[k]))
                    fatti.push_back(k);
            // The end stretches ran; a quarter of the span does not cover
            // the middle block.
            ASSERT_EQ(fatti.size(), 2u);
            const auto righe = RigheNastriTravi(ciclico ? cic : cam, i, 23);
            ASSERT_EQ(righe.size(), 2u) << (ciclico ? cic : cam);
            for (std::size_t q = 0; q < 2; ++q) {
                // Rows follow the checked blocks, not the block numbers: with the first and last
                // checked, row 1 belongs to k = 2.
                const int k = fatti[q];
                const uint8_t* f = tg.data() + rec[k];
                EXPECT_EQ(righe[q][0].empty(), q == 1);
                EXPECT_EQ(righe[q][5], nomi[k]);
                EXPECT_EQ(righe[q][7], FmtNastriTravi("%1.0f", LeggiNastriTravi(f, C::Vrdc_Y)));
                EXPECT_EQ(righe[q][8], FmtNastriTravi("%1.0f", LeggiNastriTravi(f, C::VrY)));
                EXPECT_EQ(righe[q][9], FmtNastriTravi("%1.2f", LeggiNastriTravi(f, C::cotQ_Y)));
                EXPECT_EQ(righe[q][16], "2");
                EXPECT_EQ(righe[q][17], "1.00");
                EXPECT_EQ(righe[q][18], "4.00");
                EXPECT_EQ(righe[q][19], "5");
                const float sy = LeggiNastriTravi(f, C::CS_Y), sz = LeggiNastriTravi(f, C::CS_Z);
                EXPECT_EQ(righe[q][20], sy > 10000 ? "-" : FmtNastriTravi("%1.2f", sy));
                // Both directions must reach 1: ratios of 1.20 and 0.90 give "NV". A ratio above
                // 10000 is printed as "-" but still counts as satisfied.
                EXPECT_EQ(righe[q][22], sy >= 1 && sz >= 1 ? "V" : "NV");
                EXPECT_GT(LeggiNastriTravi(f, C::DVrdn_Y), 0.0f);
                // The plain check must exceed VrdSw_Y; in the cyclic pass the factor 0 only asks
                // for a positive resistance.
                EXPECT_GT(LeggiNastriTravi(f, C::VrY), LeggiNastriTravi(f, C::VrdSw_Y) * (ciclico ? 0.0f : 1.0f));
                // The block took the strengthened ratio.
                const uint8_t* b = st.Sect[std::size_t(k == 2 ? st.NumBlocchi - 1 : k)].data();
                // The final stretch is compared with the last block, whatever their number: five
                // blocks give Sect[4], a single one Sect[0].
                EXPECT_LE(LeggiNastriTravi(b, ciclico ? 98 : 36), sy);
            }
        }
        // Strapped spans are the strap chapter's, not the plain table's.
        EXPECT_TRUE(RigheNastriTravi(piano, i, 20).empty());
    }
    checkdata::TCampata::FileChiudi();
    bool convertita = false;
    if (!esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    EXPECT_TRUE(convertita);
}

} // namespace test_relazione_taglio_nastri_travi
