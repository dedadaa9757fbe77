// The soil pressure of a direct footing under an eccentric column, from the
// model through the calculation, the check run and the report: the footing
// table of "Tensioni sul Terreno" read back from the RTF against the
// no-tension linear pressure worked out by hand (resultant inside and
// outside the kern). Hand reference: riferimenti/tensioni_plinto_eccentrico.py.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioParetiPGA.h"
#include "EsempioRelazione.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

// The example footing (200 x 180 x 60 cm, column 30 x 30 loaded with
// 60 000 daN) with its column moved by `ecc` cm along x, calculated, checked
// and reported with the soil-pressure paragraph alone; the RTF's text.
struct TCasoTPE {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    fs::path rtf;
    std::string testo;
};

TCasoTPE ReportTPE(const std::string& nome, float ecc)
{
    TCasoTPE c;
    c.e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*c.e, nome, [ecc](nubrel::TInputMovra& m) {
        nubrel::CreaPlintoIsolatoEsempio(m);
        auto p = m.Plinti.getPlinto(1, 0);
        p.EccX = ecc;
        m.ImpostaPlinto(1, 0, p);
    });
    if (!c.e->Riuscito)
        return c;
    auto& e = *c.e;
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    mv.Esegui(false);
    e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;

    report::TEsitoRelazione esito;
    c.testo = esempio_test::RelazioneParetiPGA(e, {103}, "tensioni_eccentrico.rtf", esito);
    c.rtf = fs::path(e.Base).parent_path() / "tensioni_eccentrico.rtf";
    EXPECT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    if (!esito.scritto)
        c.testo.clear();
    return c;
}

// The footing table's column header row and the rows after it.
std::vector<std::vector<std::string>> TabellaPlintiTPE(const std::string& t)
{
    std::vector<std::vector<std::string>> out;
    const std::size_t p = t.find(".III\n");
    if (p == std::string::npos)
        return out;
    std::istringstream s(t.substr(p));
    std::string riga;
    std::getline(s, riga);
    bool intestazione = false;
    while (std::getline(s, riga) && riga.find('|') != std::string::npos) {
        std::vector<std::string> celle;
        std::size_t a = 0;
        for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
            celle.push_back(riga.substr(a, b - a));
        intestazione = intestazione || (!celle.empty() && celle[0] == "Plinto");
        if (intestazione)
            out.push_back(celle);
    }
    return out;
}

// A value cell without its maximum mark.
double ValoreTPE(std::string c)
{
    if (const auto p = c.find(" *"); p != std::string::npos)
        c.resize(p);
    return std::stod(c);
}

std::string FileTPE(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace

// Rows of the hand reference: column offset, largest pressure of set A1
// (1.3 on the permanent load) and of the service combinations (1.0), both
// sets A2 and service being 1.0 as well. 20 cm keeps the resultant inside
// the kern (e = 18.37 cm < B/6), 60 cm lifts part of the base (e = 55.10 cm).
TEST(RelazioneTensioniPlintoEccentrico, PressioneDelPlintoComeACalcolo)
{
    struct TRiga {
        const char* nome;
        float ecc;
        double a1, sle;
    };
    const TRiga casi[] = {
        {"report_tpe_nocciolo", 20.0f, 3.70, 2.85},
        {"report_tpe_parzializzato", 60.0f, 7.08, 5.45},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto c = ReportTPE(k.nome, k.ecc);
        ASSERT_TRUE(c.e->Riuscito);
        ASSERT_FALSE(c.testo.empty());
        EXPECT_NE(c.testo.find("Tensioni sul Terreno"), std::string::npos);
        const auto t = TabellaPlintiTPE(c.testo);
        ASSERT_EQ(t.size(), 2u) << c.testo;
        const auto& h = t[0];
        const auto& r = t[1];
        ASSERT_EQ(r.size(), h.size()) << c.testo;
        ASSERT_GE(h.size(), 7u) << c.testo;
        EXPECT_EQ(r[0], "1");
        EXPECT_EQ(r[1], "1");
        // SLV (SLU) A1 first, the three service columns last.
        EXPECT_NEAR(ValoreTPE(r[2]), k.a1, 0.0051) << r[2];
        for (std::size_t j = h.size() - 3; j < h.size(); ++j)
            EXPECT_NEAR(ValoreTPE(r[j]), k.sle, 0.0051) << j << ": " << r[j];
        // Set A2 takes the permanent load with 1.0, as the service ones.
        if (h.size() == 9) {
            EXPECT_NEAR(ValoreTPE(r[3]), k.sle, 0.0051) << r[3];
        }
    }
}

// The damage-limit sets of a footing run only when the preferences ask for
// the SLD resistance checks. Left out, their columns say so with "-" rather
// than a pressure of 0.00 under a loaded footing; asked for, they print a
// pressure or, where the run kept none, "-" as well. Columns: Plinto, Filo, SLV A1, SLV A2, SLD A1, SLD A2, 3 x SLE.
TEST(RelazioneTensioniPlintoEccentrico, InsiemiSldNonEseguitiSenzaPressioneZero)
{
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto vecchia = pref.Sld.EseguiResistenza;
    struct TRigaSld {
        const char* nome;
        bool sld;
    };
    for (const TRigaSld k : {TRigaSld{"report_tpe_senza_sld", false}, TRigaSld{"report_tpe_con_sld", true}}) {
        SCOPED_TRACE(k.nome);
        pref.Sld.EseguiResistenza = k.sld;
        auto c = ReportTPE(k.nome, 20.0f);
        ASSERT_TRUE(c.e->Riuscito);
        ASSERT_FALSE(c.testo.empty());
        const auto t = TabellaPlintiTPE(c.testo);
        ASSERT_EQ(t.size(), 2u) << c.testo;
        const auto& r = t[1];
        ASSERT_EQ(r.size(), 9u) << c.testo;
        // The other sets are worked out either way (hand figures as above).
        EXPECT_NEAR(ValoreTPE(r[2]), 3.70, 0.0051) << r[2];
        EXPECT_NEAR(ValoreTPE(r[8]), 2.85, 0.0051) << r[8];
        // A loaded footing never reads a pressure of nothing under a set.
        for (std::size_t j : {4u, 5u}) {
            EXPECT_NE(r[j].substr(0, 4), "0.00") << j;
            if (k.sld && r[j] != "-") {
                EXPECT_GT(ValoreTPE(r[j]), 0.0) << j << ": " << r[j];
            }
            if (!k.sld) {
                EXPECT_EQ(r[j], "-") << j;
            }
        }
    }
    pref.Sld.EseguiResistenza = vecchia;
}

// The report of the footing converts to PDF in LibreOffice headless, and
// the pressure reads there as in the RTF.
TEST(RelazioneTensioniPlintoEccentrico, RelazioneConvertitaDaLibreOffice)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    auto c = ReportTPE("report_tpe_pdf", 20.0f);
    ASSERT_TRUE(c.e->Riuscito);
    ASSERT_FALSE(c.testo.empty());
    const fs::path dir = c.rtf.parent_path();
    const std::string cmd = "HOME='" + dir.string() + "' timeout 180 soffice -env:UserInstallation=file://" +
                            (dir / "profilo").string() + " --headless --convert-to pdf --outdir '" + dir.string() +
                            "' '" + c.rtf.string() + "' >'" + (dir / "lo.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << FileTPE(dir / "lo.log");
    const fs::path pdf = dir / "tensioni_eccentrico.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << FileTPE(dir / "lo.log");
    EXPECT_EQ(FileTPE(pdf).substr(0, 5), "%PDF-");
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const fs::path txt = dir / "tensioni_eccentrico.txt";
        ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()), 0);
        const std::string t = FileTPE(txt);
        EXPECT_NE(t.find("Tensioni sul Terreno"), std::string::npos);
        EXPECT_NE(t.find("3.70"), std::string::npos) << t;
        EXPECT_NE(t.find("2.85"), std::string::npos) << t;
    }
}
