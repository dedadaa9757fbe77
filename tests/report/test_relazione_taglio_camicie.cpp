// The shear chapters of the steel-strengthened columns of an assessed
// building: the framed example with its lowest columns jacketed in steel
// (angles and three battens 40 × 4 mm over the top and the bottom fifth) or
// strapped (three straps 32 × 0.9 mm of two windings there), checked by the
// run, which writes the ends' shear into the records. Each chapter prints
// the record's figures in its cells; the plain shear table
// leaves those columns to them; the report converts with LibreOffice.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/vantor2/Materiali.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace test_relazione_taglio_camicie {

using TGR = checkdata::TColonnaTaglioSLU;

// Holds the solved example together with zero-based positions in the TColonna record file. The
// positions stay valid only as long as the checks are not run again over the same files.
struct TEsempioCamicie {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<int64_t> camicie, nastri; // the records the run strengthened in shear
};

// Zone z of a steel record: present, 20 % of the column, three battens or
// straps of `w` cm, `strati` layers of `t` mm.
void ZonaCamicie(nubrel::TRecordFrp& r, std::size_t z, float w, uint8_t strati, float t)
{
    // The fields are packed without gaps: flag at z, float at z+1, 32-bit count at z+5, float at
    // z+9, byte at z+13, float at z+14. A zone thus fills 18 bytes, and the straps' own steel data
    // begins right after it at z+18.
    r.Byte.Set<uint8_t>(z, 1);
    r.Byte.Set<float>(z + 1, 20);
    r.Byte.Set<int32_t>(z + 5, 3);
    r.Byte.Set<float>(z + 9, w);
    r.Byte.Set<uint8_t>(z + 13, strati);
    r.Byte.Set<float>(z + 14, t);
}

TEsempioCamicie& EsempioCamicie()
{
    // Built once per process and shared by later calls. The pointer is set before the model is
    // solved, so a failed run is kept too, with both lists empty; callers check Riuscito before
    // using them.
    static std::unique_ptr<TEsempioCamicie> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioCamicie>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, "relazione_taglio_camicie", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        acc.fk = 2350;
        acc.fk2 = 3600;
        // The jacket: class 1, column kind 2, banded; head 8, foot 130.
        nubrel::TRecordFrp j;
        j.Imposta(1, 1, 2, 0, 1);
        ZonaCamicie(j, 8, 4.0f, 1, 4.0f);
        ZonaCamicie(j, 130, 4.0f, 1, 4.0f);
        // The straps: class 2, kind 6; head 8, foot 247, each zone with its
        // steel (100 % of ftk 7000, fyk 5000).
        nubrel::TRecordFrp s;
        s.Imposta(1, 1, 6, 0, 2);
        // The foot zone sits at 247 here and at 130 for the jacket, so the two kinds cannot share
        // one pair of offsets. With its steel a strap zone reaches byte z+26.
        for (std::size_t z : {std::size_t{8}, std::size_t{247}}) {
            ZonaCamicie(s, z, 3.2f, 2, 0.9f);
            s.Byte.Set<uint8_t>(z + 18, 100);
            s.Byte.Set<float>(z + 19, 7000);
            s.Byte.Set<float>(z + 23, 5000);
        }
        // Starts above any real storey so that the first column lowers it. The lowest storey has
        // to be known before any strengthening is assigned, hence two passes over the members;
        // with no columns the second pass would match nothing.
        int pianoMin = 1 << 20;
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            // Turns the global number, counted from 1, into storey and number on the storey. `a`
            // is a local object, so the change further down goes through MutElem instead.
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro)
                pianoMin = std::min(pianoMin, piano);
        }
        const int idJ = m.AggiungiFrp(j);
        const int idS = m.AggiungiFrp(s);
        int k = 0;
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            // k advances only on columns of the lowest storey, because && stops before the body
            // for the others: columns 0, 2, 4 take the jacket and 1, 3, 5 the straps. At least two
            // such columns are needed for both lists to be filled.
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro && piano == pianoMin)
                m.GestioneAste.MutElem(piano, num).Asta.IdFrp = (k++ % 2 == 0) ? idJ : idS;
        }
    });
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    // The base name is set before the elements are generated and checked; FileApri below takes no
    // path of its own.
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, r->e->Base, r->e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    // Set after VerificaElementi, so the checks run with the example's own kind of intervention
    // and only what follows, the report included, sees an assessed building.
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    const int64_t n = checkdata::TColonna::FileSize();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        // The shear data read below belongs to the reinforced concrete part of the record, so
        // other materials and composite sections are left out.
        if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
            continue;
        const auto t = c->Mat_CA.Taglio(0);
        // Steel jackets keep their results in the Frp block, and material 1 tells them apart
        // there. Straps have a block of their own, tested independently. Only the head flag
        // decides, while the test then expects a head row and a foot row.
        if (t.Bool(TGR::Frp_Testa) && t.B(TGR::Frp_Mater) == 1)
            r->camicie.push_back(i);
        if (t.Bool(TGR::Cam_Testa))
            r->nastri.push_back(i);
    }
    checkdata::TColonna::FileChiudi();
    return *r;
}

fs::path RelazioneCamicie(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi, const std::string& nome)
{
    // The report context is global: it is set here and dropped again before returning, so each
    // report has to set it anew.
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    // Everything is deselected first, so that the report holds the requested paragraphs whatever
    // the restored tree had selected.
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi) {
        // Node 0 stands for a paragraph that the tree does not offer for this model. EXPECT is
        // used because ASSERT cannot return from a function that yields a value.
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    EXPECT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    return rtf;
}

std::string CapitoloCamicie(const std::string& testo, const std::string& titolo, const std::string& prossimo)
{
    // Returns the text from the title up to the next heading, or to the end when that heading is
    // empty or not found; a missing title gives an empty string. The second search starts past the
    // title, so the title cannot end its own chapter.
    const auto a = testo.find(titolo);
    if (a == std::string::npos)
        return {};
    const auto b = prossimo.empty() ? std::string::npos : testo.find(prossimo, a + titolo.size());
    return testo.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// The rows of record i (its first row carries the number, the next ones an
// empty first cell) in a table of `n` cells.
std::vector<std::vector<std::string>> RigheCamicie(const std::string& cap, int64_t i, std::size_t n)
{
    // `n` must be the table's exact cell count, since rows of any other length are passed over
    // without changing the state.
    std::vector<std::vector<std::string>> out;
    bool dentro = false;
    std::istringstream s(cap);
    std::string riga;
    while (std::getline(s, riga)) {
        std::vector<std::string> celle;
        std::size_t p = 0;
        // Each cell ends at a bar and text after the last bar is dropped: "5|A|" gives two cells,
        // "5|A" only one.
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        if (celle.size() != n)
            continue;
        // Records count from 0 and printed numbers from 1: for i = 4 the row "5" opens the group,
        // rows with an empty first cell continue it, and "6" or a header text closes it.
        if (celle[0] == std::to_string(i + 1))
            dentro = true;
        else if (!celle[0].empty())
            dentro = false;
        if (dentro)
            out.push_back(celle);
    }
    return out;
}

std::string FmtCamicie(const char* f, double v)
{
    // Expected cells are built as text with the report's own format conversion, so the comparison
    // is exact: with "%1.0f" a value of 1234.6 must read "1235".
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

float LeggiCamicie(const uint8_t* d, std::size_t off)
{
    // Copied byte by byte because the offsets into the record need not be aligned for a float.
    float v;
    std::memcpy(&v, d + off, 4);
    return v;
}

TEST(RelazioneTaglioCamicie, CelleDeiCapitoliDaiRecord)
{
    auto& r = EsempioCamicie();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_FALSE(r.camicie.empty());
    ASSERT_FALSE(r.nastri.empty());
    // The three chapters are cut in the order in which they follow each other in the document,
    // each heading closing the previous chapter.
    const fs::path rtf = RelazioneCamicie(*r.e, {78, 106, 107, 108, 110, 1094, 1298}, "taglio_camicie.rtf");
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string piano = CapitoloCamicie(t, " Verifiche Taglio - SLV", " Verifica Taglio Incamiciature");
    // No FRP in the model: its chapter is not offered.
    EXPECT_EQ(t.find(" Verifica Taglio FRP"), std::string::npos);
    const std::string cam = CapitoloCamicie(t, " Verifica Taglio Incamiciature in acciaio - SLV", " Verifica Taglio CAM");
    const std::string nas = CapitoloCamicie(t, " Verifica Taglio CAM - SLV", "");
    ASSERT_FALSE(piano.empty()) << t;
    ASSERT_FALSE(cam.empty()) << t;
    ASSERT_FALSE(nas.empty()) << t;
    EXPECT_NE(cam.find("area trasversale del rinforzo"), std::string::npos);
    EXPECT_NE(nas.find("contributo dei nastri"), std::string::npos);

    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t i : r.camicie) {
        SCOPED_TRACE(i);
        c->Clear();
        c->FileRead(i);
        const auto tg = c->Mat_CA.Taglio(0);
        const auto righe = RigheCamicie(cam, i, 21);
        ASSERT_EQ(righe.size(), 2u) << cam;
        using F = checkdata::TAstaTaglio_Frp;
        for (std::size_t k = 0; k < 2; ++k) {
            const uint8_t* f = tg.data() + (k == 0 ? TGR::Frp_Testa : TGR::Frp_Piede);
            EXPECT_EQ(righe[k][5], k == 0 ? "Testa" : "Piede");
            EXPECT_EQ(righe[k][9], FmtCamicie("%1.0f", LeggiCamicie(f, F::VrdfY)));
            EXPECT_EQ(righe[k][10], FmtCamicie("%1.0f", LeggiCamicie(f, F::VrdfZ)));
            EXPECT_EQ(righe[k][11], FmtCamicie("%1.0f", LeggiCamicie(f, F::VrdffY)));
            EXPECT_EQ(righe[k][12], FmtCamicie("%1.0f", LeggiCamicie(f, F::VrdffZ)));
            EXPECT_EQ(righe[k][16], "1.60"); // one layer of 4 mm by 4 cm
            EXPECT_EQ(righe[k][17], "3");
            EXPECT_EQ(righe[k][18], FmtCamicie("%f", LeggiCamicie(f, F::csY)));
            // The outcome needs both directions: ratios of 1.20 and 0.90 give "NV", and exactly 1
            // passes.
            const bool passa = LeggiCamicie(f, F::csY) >= 1 && LeggiCamicie(f, F::csZ) >= 1;
            EXPECT_EQ(righe[k][20], passa ? "V" : "NV");
            // Guards against a record of zeros, which would match cells printed as "0" without any
            // strengthening computed.
            EXPECT_GT(LeggiCamicie(f, F::VrdfY), 0.0f);
        }
        EXPECT_TRUE(RigheCamicie(piano, i, 19).empty());
    }
    for (int64_t i : r.nastri) {
        SCOPED_TRACE(i);
        c->Clear();
        c->FileRead(i);
        const auto tg = c->Mat_CA.Taglio(0);
        const auto righe = RigheCamicie(nas, i, 21);
        ASSERT_EQ(righe.size(), 2u) << nas;
        using C = checkdata::TAstaTaglio_Cam;
        for (std::size_t k = 0; k < 2; ++k) {
            const uint8_t* f = tg.data() + (k == 0 ? TGR::Cam_Testa : TGR::Cam_Piede);
            EXPECT_EQ(righe[k][5], k == 0 ? "Testa" : "Piede");
            // Only the head row carries the record number; the foot row leaves it blank, which is
            // what RigheCamicie relies on.
            EXPECT_EQ(righe[k][0].empty(), k == 1);
            EXPECT_EQ(righe[k][6], FmtCamicie("%f", LeggiCamicie(f, C::cotQ_Y)));
            // The order follows cells 10 to 17, four values for Y and then four for Z: q = 5
            // compares DVrdn_Z with cell 15.
            const std::size_t off[8] = {C::VrdSw_Y, C::DVrdn_Y, C::Vrdc_Y, C::VrY,
                                        C::VrdSw_Z, C::DVrdn_Z, C::Vrdc_Z, C::VrZ};
            for (std::size_t q = 0; q < 8; ++q)
                EXPECT_EQ(righe[k][10 + q], FmtCamicie("%1.0f", LeggiCamicie(f, off[q]))) << q;
            const float sy = LeggiCamicie(f, C::CS_Y), sz = LeggiCamicie(f, C::CS_Z);
            // A ratio above 10000 is printed as a dash; 10000 itself still appears as a number.
            EXPECT_EQ(righe[k][18], sy > 10000 ? "-" : FmtCamicie("%f", sy));
            EXPECT_EQ(righe[k][20], sy >= 1 && sz >= 1 ? "V" : "NV");
            EXPECT_GT(LeggiCamicie(f, C::DVrdn_Y), 0.0f);
        }
        EXPECT_TRUE(RigheCamicie(piano, i, 19).empty());
    }
    // Closed before the conversion, because GTEST_SKIP returns from the test at once.
    checkdata::TColonna::FileChiudi();

    // By now the cells have been checked, so a machine without LibreOffice skips only the
    // conversion.
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    const fs::path cartella = rtf.parent_path();
    // Home and profile lie in the test folder, so the conversion does not touch or wait on the
    // user's own LibreOffice profile. After 180 seconds timeout ends it with a nonzero status,
    // which fails the assertion below.
    const std::string cmd = "HOME='" + cartella.string() + "' timeout 180 soffice -env:UserInstallation=file://" +
                            (cartella / "profilo").string() + " --headless --convert-to pdf --outdir '" +
                            cartella.string() + "' '" + rtf.string() + "' >'" + (cartella / "lo.log").string() +
                            "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const fs::path pdf = cartella / "taglio_camicie.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    // The text check is optional: without pdftotext the test ends after confirming that the PDF
    // exists.
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const std::string txt = (cartella / "taglio_camicie.txt").string();
        ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + txt + "'").c_str()), 0);
        std::ifstream in(txt);
        std::stringstream ss;
        ss << in.rdbuf();
        EXPECT_NE(ss.str().find("Verifica Taglio CAM"), std::string::npos);
        EXPECT_NE(ss.str().find("Incamiciature in acciaio"), std::string::npos);
    }
}

} // namespace test_relazione_taglio_camicie
