// Two families of assessment chapters of an existing building:
// - the shear on the seismic combinations alone in cyclic conditions
//   (Circolare 2019 C8.7.2.3.5) of the plain RC columns (2075) and
//   elevation spans (2074) of the SLV block: block by block the record's
//   cyclic shears and ratios, the member's cyclic outcome;
// - the bending of the FRP-stripped spans at SLD Res (2040, the damage-state
//   run fills that block through the strips) and at SLC (1086, from records
//   made here: the calculation gives no SLC results yet).
// The framed example with a strip along the bottom face and U-strips at the
// ends of its lowest beams, checked by the run at SLV (the cyclic check
// asked for) and at SLD Res, then marked as an existing building assessed
// at the limit states. Cells equal the records; a few records are set to
// figures whose cells are worked out by hand in
// riferimenti/relazione_pga_cicliche_frp.py; records missing or older than
// the model give one Italian line.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/existing/URelazione_VerifichePGA.h"

namespace fs = std::filesystem;

namespace test_relazione_pga_cicliche_frp {

using TGC = checkdata::TColonnaTaglioSLU;
using TGT = checkdata::TCampataTaglioSLU;
using PFT = checkdata::TCampataPreFleSLU;

// The cyclic check asked for while the example is checked and reported.
struct TPrefCicliciPGA {
    bool prima;
    TPrefCicliciPGA() : prima(checkdata::PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8)
    {
        checkdata::PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8 = true;
    }
    ~TPrefCicliciPGA() { checkdata::PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8 = prima; }
};

esempio_test::TEsempioCalcolato& EsempioCicliciFrp()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e) {
        // The record files the tests read and write are this example's,
        // wherever an earlier test of the program pointed them.
        if (e->Riuscito)
            checkdata::ImpostaNomeFileTmp(e->Base);
        return *e;
    }
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "relazione_pga_cicliche_frp", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        vantor2::TMaterFrp carbonio = vantor2::MaterFrpDefault(1);
        carbonio.Efd = 230;
        carbonio.EpsFk = 15;
        carbonio.EtaA = 0.85f;
        carbonio.GammaF = 1.1f;
        carbonio.GammaFd = 1.2f;
        carbonio.ffd = carbonio.ffdCalcolata();
        m.EditorMateriali.Frp(4) = carbonio;
        // U-strips of two 0.165 mm layers over the first and the last
        // quarter of the beam, a 20 cm strip of one layer along the bottom
        // face over the middle 80% (as tests/checks/riferimenti/travi_frp_modello.py).
        nubrel::TRecordFrp u;
        u.Imposta(0, 4, 3, 3, 0);
        for (std::size_t z : {std::size_t{8}, std::size_t{130}}) {
            u.Byte.Set<uint8_t>(z, 1);
            u.Byte.Set<float>(z + 1, 25);
            u.Byte.Set<uint8_t>(z + 13, 2);
            u.Byte.Set<float>(z + 14, 0.165f);
        }
        u.Byte.Set<float>(694, 20);
        u.Byte.Set<uint8_t>(808, 1);
        u.Byte.Set<float>(809, 80);
        u.Byte.Set<uint8_t>(813, 1);
        u.Byte.Set<float>(814, 0.165f);
        int pianoMin = 1 << 20;
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave)
                pianoMin = std::min(pianoMin, piano);
        }
        const int id = m.AggiungiFrp(u);
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave && piano == pianoMin)
                m.GestioneAste.MutElem(piano, num).Asta.IdFrp = id;
        }
    });
    if (!e->Riuscito)
        return *e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TPrefCicliciPGA pref;
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    // The damage-limitation resistance of the spans, into their SLD blocks.
    mv.VerificaElementi(1, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *e;
}

float LeggiPC(const uint8_t* d, std::size_t off)
{
    float v;
    std::memcpy(&v, d + off, 4);
    return v;
}

void ScriviPC(uint8_t* d, std::size_t off, float v) { std::memcpy(d + off, &v, 4); }

// The report's "%f" is fixed notation with two decimals.
std::string FmtPC(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v);
    const std::string t = b;
    return t == "-0" ? std::string("0") : t;
}

std::string CoeffPC(float s) { return s > 10000.0f ? "-" : FmtPC("%.2f", s); }

// The rows of record i (its first row carries the number, the next ones an
// empty first cell) in a table of `n` cells.
std::vector<std::vector<std::string>> RigheRecordPC(const std::string& cap, int64_t i, std::size_t n)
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

std::string CapitoloPC(const std::string& t, const std::string& titolo, const std::string& dopo, std::size_t da = 0)
{
    const auto a = t.find(titolo, da);
    if (a == std::string::npos)
        return {};
    const auto b = dopo.empty() ? std::string::npos : t.find(dopo, a + titolo.size());
    return t.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// A record file kept as it was and put back at the end of a test that
// rewrites some of its records.
struct TCopiaFilePC {
    fs::path file;
    std::string dati;
    fs::file_time_type tempo;
    explicit TCopiaFilePC(const fs::path& f) : file(f)
    {
        std::ifstream s(f, std::ios::binary);
        dati.assign(std::istreambuf_iterator<char>(s), {});
        tempo = fs::last_write_time(f);
    }
    ~TCopiaFilePC()
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << dati;
        fs::last_write_time(file, tempo);
    }
};

// Writers called one by one into a document of their own, in the report
// context of the example.
template <class F>
std::string DocumentoPC(esempio_test::TEsempioCalcolato& e, const std::string& nome, F scrivi)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    EXPECT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
    scrivi(e.Modello);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    return TestoDocumentoRtf(rtf);
}

fs::path FileRecordPC(const esempio_test::TEsempioCalcolato& e, const char* suffisso) { return e.Base + suffisso; }

// Whether a span carries the model's FRP on its shear block (the U-strips
// at its ends) or strips in one of its bending sections of block `ls`.
bool CampataFrpPC(const checkdata::TCampata& c, int ls)
{
    const auto t = c.Mat_CA.Taglio(ls);
    if (t.Bool(TGT::Frp_Ei) || t.Bool(TGT::Frp_Ef))
        return true;
    const auto pf = c.Mat_CA.PreFle(ls);
    for (std::size_t r = 0; r < 3; ++r)
        if (LeggiPC(pf.data(), PFT::ValResSezTrave + 140 * r + 64) > 0)
            return true;
    return false;
}

} // namespace test_relazione_pga_cicliche_frp

namespace test_relazione_pga_cicliche_frp {

// The report of the SLV block with the two cyclic chapters: every plain
// member whose cyclic check ran, block by block, with the record's cyclic
// figures (not the ultimate check's), the least ratio of its rows equal to
// the record's governing ratio and the outcome equal to its cyclic byte; the
// strengthened spans left to their own chapters. LibreOffice converts it.
TEST(RelazionePgaCicliche, TabelleDaiRecordDiPilastriETravi)
{
    auto& e = EsempioCicliciFrp();
    ASSERT_TRUE(e.Riuscito);
    TPrefCicliciPGA pref;
    const fs::path rtf = esempio_test::RelazioneDeiParagrafi(e, {78, 106, 107, 108, 2075, 120, 121, 2074},
                                                             "pga_taglio_ciclico.rtf");
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string capP =
        CapitoloPC(t, " Verifiche Taglio in condizioni cicliche - SLV", " Travi di Elevazione");
    ASSERT_FALSE(capP.empty()) << t;
    const auto travi = t.find(" Travi di Elevazione");
    const std::string capT = CapitoloPC(t, " Verifiche a Taglio - SLV", "", travi);
    ASSERT_FALSE(capT.empty()) << t;
    EXPECT_NE(capP.find("(solo combinazioni sismiche)"), std::string::npos) << capP;
    EXPECT_NE(capT.find("sollecitante di calcolo;(solo combinazioni sismiche)"), std::string::npos) << capT;

    int righeColonne = 0, colonne = 0, cicliciFalliti = 0;
    {
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        const int64_t n = checkdata::TColonna::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            c->Clear();
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
                continue;
            const auto tg = c->Mat_CA.Taglio(0);
            if (!tg.Bool(TGC::Eseguita) ||
                !c->Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria))
                continue;
            SCOPED_TRACE("pilastro " + std::to_string(i + 1));
            const float governa = tg.Get<float>(TGC::CoefSicTaglio_Sis);
            ASSERT_GT(governa, 0.0f);
            const auto st = checkdata::TStaffature::Leggi(tg.data() + TGC::Staffe);
            const auto righe = RigheRecordPC(capP, i, 19);
            ASSERT_EQ(righe.size(), std::size_t(st.NumBlocchi)) << capP;
            const std::string esito = tg.B(TGC::EsitoVerificaTaglio_Sis) == 0 ? "V" : "NV";
            double minimo = 1e30;
            for (int k = 0; k < st.NumBlocchi; ++k) {
                const uint8_t* b = st.Sect[std::size_t(k)].data();
                const auto& r = righe[std::size_t(k)];
                EXPECT_EQ(r[5], std::to_string(k + 1));
                EXPECT_EQ(r[9], FmtPC("%1.0f", LeggiPC(b, 82) / 10.0));
                EXPECT_EQ(r[10], FmtPC("%1.0f", LeggiPC(b, 78) / 10.0));
                EXPECT_EQ(r[11], st.CalcoloX ? FmtPC("%1.0f", LeggiPC(b, 90) / 10.0) : "-");
                EXPECT_EQ(r[12], st.CalcoloZ ? FmtPC("%1.0f", LeggiPC(b, 86) / 10.0) : "-");
                EXPECT_EQ(r[16], CoeffPC(LeggiPC(b, 98)));
                EXPECT_EQ(r[17], CoeffPC(LeggiPC(b, 94)));
                EXPECT_EQ(r[18], esito);
                for (std::size_t q : {16u, 17u})
                    if (r[q] != "-")
                        minimo = std::min(minimo, std::stod(r[q]));
                ++righeColonne;
            }
            // The governing ratio of the rows is the record's, and the
            // outcome follows it (code 222 below 1).
            EXPECT_EQ(FmtPC("%.2f", minimo), FmtPC("%.2f", governa));
            EXPECT_EQ(esito, governa < 1.0f ? "NV" : "V");
            cicliciFalliti += esito == "NV";
            ++colonne;
        }
        checkdata::TColonna::FileChiudi();
    }
    EXPECT_GT(righeColonne, 0);
    RecordProperty("colonne", colonne);
    RecordProperty("colonne_cicliche_fallite", cicliciFalliti);

    int righeTravi = 0, rinforzate = 0;
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            c->Clear();
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Forma == u'F' || c->ePremoTbs())
                continue;
            const auto tg = c->Mat_CA.Taglio(0);
            if (!tg.Bool(TGT::Eseguita))
                continue;
            SCOPED_TRACE("campata " + std::to_string(i + 1));
            const auto righe = RigheRecordPC(capT, i, 20);
            if (tg.Bool(TGT::Frp_Ei) || tg.Bool(TGT::Frp_Ef)) {
                // The U-strips' spans belong to the FRP shear chapter.
                EXPECT_TRUE(righe.empty()) << capT;
                ++rinforzate;
                continue;
            }
            const float governa = tg.Get<float>(TGT::CoefSicTaglio_Sis);
            ASSERT_GT(governa, 0.0f);
            const auto st = checkdata::TStaffature::Leggi(tg.data() + TGT::Staffe);
            ASSERT_EQ(righe.size(), std::size_t(st.NumBlocchi)) << capT;
            const std::string esito = tg.B(TGT::EsitoVerificaTaglio_Sis) == 0 ? "V" : "NV";
            const char* nomi[3] = {"Ini", "Med", "fin"};
            double minimo = 1e30;
            for (int k = 0; k < st.NumBlocchi; ++k) {
                const uint8_t* b = st.Sect[std::size_t(k)].data();
                const auto& r = righe[std::size_t(k)];
                EXPECT_EQ(r[5], nomi[k]);
                EXPECT_EQ(r[10], FmtPC("%1.0f", LeggiPC(b, 82) / 10.0));
                EXPECT_EQ(r[11], FmtPC("%1.0f", LeggiPC(b, 78) / 10.0));
                EXPECT_EQ(r[12], st.CalcoloX ? FmtPC("%1.0f", LeggiPC(b, 90) / 10.0) : "-");
                EXPECT_EQ(r[13], st.CalcoloZ ? FmtPC("%1.0f", LeggiPC(b, 86) / 10.0) : "-");
                EXPECT_EQ(r[17], CoeffPC(LeggiPC(b, 98)));
                EXPECT_EQ(r[18], CoeffPC(LeggiPC(b, 94)));
                EXPECT_EQ(r[19], esito);
                for (std::size_t q : {17u, 18u})
                    if (r[q] != "-")
                        minimo = std::min(minimo, std::stod(r[q]));
                ++righeTravi;
            }
            EXPECT_EQ(FmtPC("%.2f", minimo), FmtPC("%.2f", governa));
            EXPECT_EQ(esito, governa < 1.0f ? "NV" : "V");
        }
        checkdata::TCampata::FileChiudi();
    }
    EXPECT_GT(righeTravi, 0);
    EXPECT_GT(rinforzate, 0);

    bool convertita = false;
    if (!esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    EXPECT_TRUE(convertita);
}

// Records set to figures of our own (riferimenti/relazione_pga_cicliche_frp.py):
// a column's and a span's first block print the cyclic fields, not the
// ultimate ones beside them; a ratio without demand prints "-", one of
// exactly 10000 its figure; the cyclic outcome byte gives "NV" whatever
// the plain one, and so does a governing ratio that is not a number; a
// member whose cyclic check did not run has no row; with
// the failed-only filter a member that fails in plain shear only is left
// out.
TEST(RelazionePgaCicliche, CelleDaRecordImpostati)
{
    auto& e = EsempioCicliciFrp();
    ASSERT_TRUE(e.Riuscito);
    TCopiaFilePC copiaC(FileRecordPC(e, ".Colonne")), copiaT(FileRecordPC(e, ".Campate"));
    int64_t colonna = -1, nonCiclica = -1, soloPiano = -1, nonNumero = -1;
    {
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        const int64_t n = checkdata::TColonna::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            c->Clear();
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp || !c->Mat_CA.Taglio(0).Bool(TGC::Eseguita) ||
                !c->Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria))
                continue;
            auto tg = c->Mat_CA.Taglio(0);
            const auto st = checkdata::TStaffature::Leggi(tg.data() + TGC::Staffe);
            if (colonna < 0 && st.NumBlocchi >= 2 && st.CalcoloX && st.CalcoloZ) {
                colonna = i;
                // The blocks of the stirrup record, one after the other.
                using S = checkdata::TStaffature;
                uint8_t* b = tg.data() + TGC::Staffe + S::OffSect;
                const std::size_t b1 = 0, b2 = S::DimBlocco;
                ScriviPC(b + b1, 12, 77777.0f);   // ultimate VsdX: not printed here
                ScriviPC(b + b1, 82, 123456.0f);  // cyclic VsdX
                ScriviPC(b + b1, 78, 65432.0f);   // cyclic VsdZ
                ScriviPC(b + b1, 90, 150000.0f);  // cyclic VrdX
                ScriviPC(b + b1, 86, 50000.0f);   // cyclic VrdZ
                ScriviPC(b + b1, 98, 100000.0f);  // no demand in X
                ScriviPC(b + b1, 94, 0.7642f);
                ScriviPC(b + b2, 98, 10000.0f);
                ScriviPC(b + b2, 94, 3.456f);
                tg.Set<float>(TGC::CoefSicTaglio_Sis, 0.7642f);
                tg.SetB(TGC::EsitoVerificaTaglio_Sis, 222);
                tg.SetB(TGC::EsitoVerificaTaglio, 0);
            } else if (nonCiclica < 0) {
                nonCiclica = i;
                tg.Set<float>(TGC::CoefSicTaglio_Sis, 0.0f);
            } else if (soloPiano < 0) {
                soloPiano = i;
                tg.SetB(TGC::EsitoVerificaTaglio, 1);
                tg.SetB(TGC::EsitoVerificaTaglio_Sis, 0);
            } else if (nonNumero < 0) {
                // A ratio that is not a number with a passed byte.
                nonNumero = i;
                tg.Set<float>(TGC::CoefSicTaglio_Sis, std::nanf(""));
                tg.SetB(TGC::EsitoVerificaTaglio_Sis, 0);
            } else {
                continue;
            }
            c->FileWrite(i);
        }
        checkdata::TColonna::FileChiudi();
    }
    ASSERT_GE(colonna, 0);
    ASSERT_GE(nonCiclica, 0);
    ASSERT_GE(soloPiano, 0);
    ASSERT_GE(nonNumero, 0);
    int64_t campata = -1;
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t i = 0; i < n && campata < 0; ++i) {
            c->Clear();
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Forma == u'F' || c->ePremoTbs() || CampataFrpPC(*c, 0))
                continue;
            auto tg = c->Mat_CA.Taglio(0);
            const auto st = checkdata::TStaffature::Leggi(tg.data() + TGT::Staffe);
            if (!tg.Bool(TGT::Eseguita) || st.NumBlocchi < 1 || !st.CalcoloX)
                continue;
            campata = i;
            uint8_t* b = tg.data() + TGT::Staffe + checkdata::TStaffature::OffSect;
            ScriviPC(b, 82, 98764.0f);
            ScriviPC(b, 78, 0.0f);
            ScriviPC(b, 90, 123456.0f);
            ScriviPC(b, 98, 1.25f);
            ScriviPC(b, 94, 100000.0f);
            tg.SetB(TGT::EsitoVerificaTaglio_Sis, 0);
            c->FileWrite(i);
        }
        checkdata::TCampata::FileChiudi();
    }
    ASSERT_GE(campata, 0);

    TPrefCicliciPGA pref;
    const std::string t = DocumentoPC(e, "pga_cicliche_impostate.rtf", [](const nubrel::TInputMovra& m) {
        report::StampaVerificheTaglioCiclicoPilastriPGA(0, m);
        report::StampaVerificheTaglioCiclicoTraviPGA(0, m);
    });
    const std::string capP = CapitoloPC(t, " Verifiche Taglio in condizioni cicliche - SLV", " Verifiche a Taglio");
    const std::string capT = CapitoloPC(t, " Verifiche a Taglio - SLV", "");
    ASSERT_FALSE(capP.empty()) << t;
    ASSERT_FALSE(capT.empty()) << t;
    const auto rp = RigheRecordPC(capP, colonna, 19);
    ASSERT_GE(rp.size(), 2u) << capP;
    // Hand figures: 123456 N -> 12346 daN, 65432 -> 6543, 150000 -> 15000,
    // 50000 -> 5000; 100000 "-", 0.7642 "0.76", 10000 "10000.00".
    EXPECT_EQ(rp[0][9], "12346");
    EXPECT_EQ(rp[0][10], "6543");
    EXPECT_EQ(rp[0][11], "15000");
    EXPECT_EQ(rp[0][12], "5000");
    EXPECT_EQ(rp[0][16], "-");
    EXPECT_EQ(rp[0][17], "0.76");
    EXPECT_EQ(rp[0][18], "NV");
    EXPECT_EQ(rp[1][16], "10000.00");
    EXPECT_EQ(rp[1][17], "3.46");
    EXPECT_EQ(rp[1][18], "NV");
    EXPECT_TRUE(rp[1][0].empty());
    EXPECT_TRUE(RigheRecordPC(capP, nonCiclica, 19).empty());
    EXPECT_FALSE(RigheRecordPC(capP, soloPiano, 19).empty());
    const auto rn = RigheRecordPC(capP, nonNumero, 19);
    ASSERT_FALSE(rn.empty()) << capP;
    for (const auto& r : rn)
        EXPECT_EQ(r[18], "NV");
    const auto rt = RigheRecordPC(capT, campata, 20);
    ASSERT_GE(rt.size(), 1u) << capT;
    // 98764 N -> 9876 daN, 0 -> 0, 123456 -> 12346; 1.25, no demand "-".
    EXPECT_EQ(rt[0][5], "Ini");
    EXPECT_EQ(rt[0][10], "9876");
    EXPECT_EQ(rt[0][11], "0");
    EXPECT_EQ(rt[0][12], "12346");
    EXPECT_EQ(rt[0][17], "1.25");
    EXPECT_EQ(rt[0][18], "-");
    EXPECT_EQ(rt[0][19], "V");

    // Failed elements only: the outcome filter reads the cyclic byte.
    const std::string f = DocumentoPC(e, "pga_cicliche_filtro.rtf", [](const nubrel::TInputMovra& m) {
        report::ImpostazioniRelazione.FiltraElementi = true;
        report::ImpostazioniRelazione.SoloVerificati = false;
        report::StampaTabellaTaglioCicliciPilastri(0, m);
    });
    EXPECT_EQ(RigheRecordPC(f, colonna, 19).size(), rp.size()) << f;
    EXPECT_TRUE(RigheRecordPC(f, soloPiano, 19).empty()) << f;
    for (const auto& r : esempio_test::RigheDiCelle(f, 19))
        if (r[0] != "Pilastro" && !r[18].empty() && r[18] != "Esito") {
            EXPECT_EQ(r[18], "NV") << r[0];
        }
}

// No record holding the cyclic check, or records older than the model: the
// chapter writes its heading and one line, never a table.
TEST(RelazionePgaCicliche, RecordMancantiOObsoletiInUnaRiga)
{
    auto& e = EsempioCicliciFrp();
    ASSERT_TRUE(e.Riuscito);
    TPrefCicliciPGA pref;
    {
        TCopiaFilePC copiaC(FileRecordPC(e, ".Colonne")), copiaT(FileRecordPC(e, ".Campate"));
        // The run without the cyclic check: no ratio stored.
        checkdata::TColonna::FileApri(false);
        {
            auto c = std::make_unique<checkdata::TColonna>();
            for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
                c->Clear();
                c->FileRead(i);
                c->Mat_CA.Taglio(0).Set<float>(TGC::CoefSicTaglio_Sis, 0.0f);
                c->FileWrite(i);
            }
        }
        checkdata::TColonna::FileChiudi();
        checkdata::TCampata::FileApri(false);
        {
            auto c = std::make_unique<checkdata::TCampata>();
            for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
                c->Clear();
                c->FileRead(i);
                c->Mat_CA.Taglio(0).Set<float>(TGT::CoefSicTaglio_Sis, 0.0f);
                c->FileWrite(i);
            }
        }
        checkdata::TCampata::FileChiudi();
        const std::string t = DocumentoPC(e, "pga_cicliche_mancanti.rtf", [](const nubrel::TInputMovra& m) {
            report::StampaVerificheTaglioCiclicoPilastriPGA(0, m);
            report::StampaVerificheTaglioCiclicoTraviPGA(0, m);
        });
        EXPECT_NE(t.find("Nessun pilastro verificato a taglio in condizioni cicliche (solo combinazioni sismiche): "
                         "verifica non eseguita."),
                  std::string::npos)
            << t;
        EXPECT_NE(t.find("Nessuna trave verificata a taglio in condizioni cicliche (solo combinazioni sismiche): "
                         "verifica non eseguita."),
                  std::string::npos)
            << t;
        EXPECT_EQ(t.find('|'), std::string::npos) << t;
        EXPECT_EQ(t.find("Tabella "), std::string::npos) << t;
    }
    // The model changed after its calculation.
    auto& stato = e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo;
    const auto prima = stato;
    stato = 1;
    const std::string t = DocumentoPC(e, "pga_cicliche_obsolete.rtf", [](const nubrel::TInputMovra& m) {
        report::StampaVerificheTaglioCiclicoPilastriPGA(0, m);
        report::StampaVerificheTaglioCiclicoTraviPGA(0, m);
    });
    stato = prima;
    EXPECT_NE(t.find("Le verifiche a taglio in condizioni cicliche dei pilastri sono precedenti alle ultime modifiche"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Le verifiche a taglio in condizioni cicliche delle travi sono precedenti alle ultime modifiche"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find('|'), std::string::npos) << t;
}

} // namespace test_relazione_pga_cicliche_frp

namespace test_relazione_pga_cicliche_frp {

// The FRP bending table of a block, its rows compared with the record's
// sections of that block.
void ConfrontaFrpPC(const std::string& cap, int ls, int& confrontate)
{
    const bool m12 = checkdata::PreferenzeVerifiche().Slu.TraveCA.ConsideraM12;
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    const int64_t n = checkdata::TCampata::FileSize();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA || c->Forma == u'F')
            continue;
        const auto pf = c->Mat_CA.PreFle(ls);
        const auto righe = RigheRecordPC(cap, i, 22);
        bool strisce = false;
        for (std::size_t r = 0; r < 3; ++r)
            strisce = strisce || LeggiPC(pf.data(), PFT::ValResSezTrave + 140 * r + 64) > 0;
        if (!pf.Bool(PFT::Eseguita) || !strisce) {
            EXPECT_TRUE(righe.empty()) << i;
            continue;
        }
        SCOPED_TRACE("campata " + std::to_string(i + 1));
        ASSERT_EQ(righe.size(), 3u) << cap;
        double minimo = 1e30, governa = 1e30;
        for (std::size_t k = 0; k < 3; ++k) {
            const uint8_t* s = pf.data() + PFT::ValResSezTrave + 140 * k;
            const auto& g = righe[k];
            auto cella = [&](std::size_t off) {
                const float v = LeggiPC(s, off);
                return v > 0 || std::isnan(v) ? FmtPC("%f", v) : std::string("-");
            };
            auto cellaDeformazione = [&](std::size_t off) {
                const float v = LeggiPC(s, off);
                return v > 0 || std::isnan(v) ? FmtPC("%1.5f", v) : std::string("-");
            };
            EXPECT_EQ(g[5], FmtPC("%f", pf.Get<float>(PFT::Xpos + 4 * k)));
            EXPECT_EQ(g[6], FmtPC("%f", LeggiPC(s, 44)));
            EXPECT_EQ(g[7], FmtPC("%f", LeggiPC(s, 40)));
            EXPECT_EQ(g[8], FmtPC("%f", LeggiPC(s, 36)));
            EXPECT_EQ(g[9], cella(68));
            EXPECT_EQ(g[10], cella(72));
            EXPECT_EQ(g[11], cella(84));
            EXPECT_EQ(g[12], cellaDeformazione(88));
            int32_t cc;
            std::memcpy(&cc, s + 56, 4);
            EXPECT_EQ(g[13], std::to_string(cc));
            EXPECT_EQ(g[14], FmtPC("%1.0f", LeggiPC(s, 0)));
            EXPECT_EQ(g[15], FmtPC("%1.0f", LeggiPC(s, 4) / 100.0));
            const float so = LeggiPC(s, 24);
            if (LeggiPC(s, 0) != 0 || LeggiPC(s, 4) / 100.0f != 0) {
                EXPECT_EQ(g[16], m12 ? FmtPC("%1.0f", LeggiPC(s, 8) / 100.0) : "-");
                EXPECT_EQ(g[17], FmtPC("%1.0f", LeggiPC(s, 12)));
                EXPECT_EQ(g[18], FmtPC("%1.0f", LeggiPC(s, 16) / 100.0));
                EXPECT_EQ(g[20], CoeffPC(so));
                if (g[20] != "-")
                    minimo = std::min(minimo, std::stod(g[20]));
                governa = std::min<double>(governa, so);
            }
            EXPECT_EQ(g[21], so >= 1 || std::isnan(so) ? "V" : "NV");
        }
        // The governing section of the span is the record's least ratio.
        if (governa < 10000) {
            EXPECT_EQ(FmtPC("%.2f", minimo), FmtPC("%.2f", governa));
        }
        ++confrontate;
    }
    checkdata::TCampata::FileChiudi();
}

// SLD Res: the damage-state run checked the strips' spans on their own
// envelope into the SLD block; the tree offers the chapter, which prints
// that block (ratios not those of SLV).
TEST(RelazionePgaFrp, FlessioneStrisceSldResDalBloccoDelloStato)
{
    auto& e = EsempioCicliciFrp();
    ASSERT_TRUE(e.Riuscito);
    int diversi = 0;
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->Clear();
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || !c->Mat_CA.PreFle(2).Bool(PFT::Eseguita) || !CampataFrpPC(*c, 2))
                continue;
            const std::size_t o = PFT::ValResSezTrave + 140 + 24;
            diversi += LeggiPC(c->Mat_CA.PreFle(2).data(), o) != LeggiPC(c->Mat_CA.PreFle(0).data(), o);
        }
        checkdata::TCampata::FileChiudi();
    }
    EXPECT_GT(diversi, 0);
    const fs::path rtf =
        esempio_test::RelazioneDeiParagrafi(e, {78, 2004, 2019, 2037, 2038, 2040}, "pga_frp_sld_res.rtf");
    const std::string t = TestoDocumentoRtf(rtf);
    const auto sld = t.find(" Stati Limite SLD Res.");
    ASSERT_NE(sld, std::string::npos) << t;
    const std::string cap = CapitoloPC(t, " Verifica a Flessione Composta - SLD Res", "", sld);
    ASSERT_FALSE(cap.empty()) << t;
    EXPECT_NE(cap.find("Tabella "), std::string::npos);
    int confrontate = 0;
    ConfrontaFrpPC(cap, 2, confrontate);
    EXPECT_GT(confrontate, 0);
}

// SLC: the calculation gives no SLC results, so no record holds the block
// and the chapter says so in one line; with SLC blocks written here (the
// SLD Res ones, one section set to hand figures) it prints them.
TEST(RelazionePgaFrp, FlessioneStrisceSlcDaiRecord)
{
    auto& e = EsempioCicliciFrp();
    ASSERT_TRUE(e.Riuscito);
    {
        const std::string t = DocumentoPC(e, "pga_frp_slc_mancanti.rtf", [](const nubrel::TInputMovra& m) {
            report::StampaFlessioneTraviFRP(8, 0, m);
        });
        EXPECT_NE(t.find(" Verifica a Flessione Composta - SLC"), std::string::npos) << t;
        EXPECT_NE(t.find("Nessuna trave rinforzata a flessione con FRP verificata per questo stato limite: verifica "
                         "non eseguita."),
                  std::string::npos)
            << t;
        EXPECT_EQ(t.find('|'), std::string::npos) << t;
    }
    TCopiaFilePC copia(FileRecordPC(e, ".Campate"));
    int64_t campata = -1;
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->Clear();
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || !c->Mat_CA.PreFle(2).Bool(PFT::Eseguita) || !CampataFrpPC(*c, 2))
                continue;
            auto slc = c->Mat_CA.PreFle(1);
            std::memcpy(slc.data(), c->Mat_CA.PreFle(2).data(), PFT::Dimensione);
            if (campata < 0) {
                campata = i;
                // The middle section: hand figures.
                uint8_t* s = slc.data() + PFT::ValResSezTrave + 140;
                ScriviPC(s, 0, -1234.4f);      // N: -1234 daN
                ScriviPC(s, 4, 1234567.0f);    // M: 12346 daN·m
                ScriviPC(s, 12, -1234.4f);
                ScriviPC(s, 16, 1172839.0f);   // MRd: 11728 daN·m
                ScriviPC(s, 24, 0.95f);        // fails: "0.95", "NV"
                ScriviPC(s, 68, 0.0f);         // no strip on top: "-"
                ScriviPC(s, 72, 0.33f);
                ScriviPC(s, 84, 1334.61f);
                ScriviPC(s, 88, 0.0058027f);   // εfdd: "0.00580"
                std::memcpy(s + 56, "\x07\x00\x00\x00", 4);
            }
            c->FileWrite(i);
        }
        checkdata::TCampata::FileChiudi();
    }
    ASSERT_GE(campata, 0);
    const std::string t = DocumentoPC(e, "pga_frp_slc.rtf", [](const nubrel::TInputMovra& m) {
        report::StampaFlessioneTraviFRP(8, 0, m);
    });
    const std::string cap = CapitoloPC(t, " Verifica a Flessione Composta - SLC", "");
    ASSERT_FALSE(cap.empty()) << t;
    int confrontate = 0;
    ConfrontaFrpPC(cap, 1, confrontate);
    EXPECT_GT(confrontate, 0);
    const auto r = RigheRecordPC(cap, campata, 22);
    ASSERT_EQ(r.size(), 3u) << cap;
    EXPECT_EQ(r[1][9], "-");
    EXPECT_EQ(r[1][10], "0.33");
    EXPECT_EQ(r[1][11], "1334.61");
    EXPECT_EQ(r[1][12], "0.00580");
    EXPECT_EQ(r[1][13], "7");
    EXPECT_EQ(r[1][14], "-1234");
    EXPECT_EQ(r[1][15], "12346");
    EXPECT_EQ(r[1][17], "-1234");
    EXPECT_EQ(r[1][18], "11728");
    EXPECT_EQ(r[1][20], "0.95");
    EXPECT_EQ(r[1][21], "NV");
}

} // namespace test_relazione_pga_cicliche_frp
