// The bearing-capacity theory of the geotechnical report: the expression of
// each method and water-table case, printed once per stratigraphic case,
// and, in the detailed layout, the factors of the check engine as the
// method's own formulas give them (riferimenti/teoria_portanza.py).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/annexes/URelazione_Geotecnica_Teoria.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

// The text the callable writes into a document of its own, read back.
template <class F>
std::string TestoScrittoTPG(F&& scrivi)
{
    static std::atomic<int> n{0};
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / ("teoria-portanza-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / ("t" + std::to_string(n++) + ".rtf");
    EXPECT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
    vantor::StampaInitVar(0);
    scrivi();
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    const std::string t = TestoDocumentoRtf(file);
    fs::remove(file);
    return t;
}

std::size_t ContaTPG(const std::string& t, const std::string& s)
{
    std::size_t n = 0;
    for (std::size_t k = t.find(s); k != std::string::npos; k = t.find(s, k + s.size()))
        ++n;
    return n;
}

struct PreferenzeTPG {
    checkdata::TPreferenzeVerifiche prima = checkdata::PreferenzeVerifiche();
    ~PreferenzeTPG() { checkdata::PreferenzeVerifiche() = prima; }
};

} // namespace

// Each method and case writes its own expression (the Symbol font's "g"
// reads back as γ), and only the symbols it uses.
TEST(TeoriaPortanza, EspressioneDiOgniMetodoECaso)
{
    struct Caso {
        uint8_t metodo;
        bool falda;
        float D, dw, inclinazione;
        bool inerziale, cinematico;
        std::vector<std::string> presenti, assenti;
    };
    const std::string intro = "Il carico limite si ottiene dalla seguente espressione:";
    const Caso casi[] = {
        {1, false, 100, 0, 0, false, false,
         {intro, "qlim= 0.5*B*γ2*Nγ*sγ+c*Nc*sc+(q+γ1*D)*Nq*sq", "Dove: \tB è il lato minore della fondazione."},
         {"dw è la profondità", "γ1´"}},
        // The water table at the very depth of the base counts as below it.
        {8, true, 150, 150, 0, false, false,
         {"qlim= 0.5*B*[γ2´+(γ2-γ2´)*dw/B]*Nγ*sγ+c*Nc*sc+(q+γ1*D)*Nq*sq", "dw è la profondità della falda acquifera."},
         {}},
        {2, false, 100, 0, 0, false, false,
         {"qlim= 0.5*B´*γ2*Nγ*sγ*dγ+c*Nc*sc*dc+(q+γ1*D)*Nq*sq*dq", "Dove: \tB´ =  0.00, con B´ = B-2*eB",
          "eB è l'eccentricità del carico lungo B."},
         {"*ig"}},
        {2, false, 100, 0, 5, false, false, {"qlim= 0.5*B´*γ2*Nγ*iγ*dγ+c*Nc*ic*dc+(q+γ1*D)*Nq*iq*dq"}, {"*sγ"}},
        {2, true, 200, 100, 5, false, false,
         {"qlim= 0.5*B´*γ2´*Nγ*iγ*dγ+c*Nc*ic*dc+[q+γ1*(D-dw)+γ1´*dw]*Nq*iq*dq",
          "γ1´ è il peso del terreno immerso sopra il piano di posa."},
         {}},
        {3, true, 200, 100, 0, true, true,
         {"qlim= 0.5*B´*γ2´*Nγ*sγ*dγ*iγ*gγ*bγ*zγ*eγk*eγi+c*Nc*sc*dc*ic*gc*bc*zc+[q+γ1*(D-dw)+γ1´*dw]*Nq*sq*dq*iq*"
          "gq*bq*zq",
          "B´=B-2*eB"},
         {}},
        {4, true, 0, 150, 0, false, true,
         {"qlim= 0.5*B*[γ2´+(γ2-γ2´)*dw/B]*Nγ*sγ*dγ*iγ*gγ*bγ*eγ+c*Nc*sc*dc*ic*gc*bc+(q+γ1*D)*Nq*sq*dq*iq*gq*bq",
          "γ2´ è il peso del terreno immerso sotto il piano di posa."},
         {"γ1´"}},
        {4, false, 100, 0, 0, false, false,
         {"qlim= 0.5*B´*γ2*Nγ*sγ*dγ*iγ*gγ*bγ+c*Nc*sc*dc*ic*gc*bc+(q+γ1*D)*Nq*sq*dq*iq*gq*bq"}, {"γ2´", "dw"}},
        {5, true, 0, 0, 0, false, false,
         {"Il metodo proposto da Meyerhof per la stima della portanza di fondazioni superficiali in funzione del "
          "numero di colpi medio nello strato"},
         {intro}},
        {6, false, 0, 0, 0, false, false,
         {"Il metodo proposto da Schmertmann", "qlim (daN/cm²) = 0.010197*[500+ 33.34*Rp]"}, {intro}},
        {7, false, 0, 0, 0, false, false,
         {"Il metodo proposto da  Terzaghi", "In cui Kq = Rp/15;", "Dove:\tNq e Nγ\t= fattori di capacità portante;"},
         {}},
    };
    for (const auto& c : casi) {
        TTeoriaPortanzaArg a;
        a.Metodo = c.metodo;
        a.Falda = c.falda;
        a.ProfPianoPosa = c.D;
        a.ProfFalda = c.dw;
        a.InclinazioneCarico = c.inclinazione;
        a.EffettoInerziale = c.inerziale;
        a.EffettoCinematico = c.cinematico;
        const std::string t = TestoScrittoTPG([&] { StampaTeoriaCapacitaPortante(a); });
        for (const auto& s : c.presenti)
            EXPECT_NE(t.find(s), std::string::npos) << int(c.metodo) << ": " << s << "\n" << t;
        for (const auto& s : c.assenti)
            EXPECT_EQ(t.find(s), std::string::npos) << int(c.metodo) << ": " << s << "\n" << t;
        // The theory-only layout prints no value.
        EXPECT_EQ(t.find("Fattori di"), std::string::npos) << t;
    }
    // EN 1997-1 Annex D, a code out of range, or no formulas: nothing.
    for (uint8_t m : {0, 10, 11}) {
        TTeoriaPortanzaArg a;
        a.Metodo = m;
        EXPECT_EQ(TestoScrittoTPG([&] { StampaTeoriaCapacitaPortante(a); }).find_first_not_of("\n"),
                  std::string::npos);
    }
    TTeoriaPortanzaArg a;
    a.Metodo = 3;
    a.StampaFormule = false;
    EXPECT_EQ(TestoScrittoTPG([&] { StampaTeoriaCapacitaPortante(a); }).find_first_not_of("\n"), std::string::npos);
}

// The theory is printed once per stratigraphic case met, not once per
// footing: three positions without water table and one with it give two
// texts; the case numbers follow the method.
TEST(TeoriaPortanza, UnaVoltaPerCasoStratigrafico)
{
    PreferenzeTPG p;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Metodo_verifica_capacita_portante = 2;
    v.ConsideraEffettoInerzialeFondazione = false;
    v.ConsideraEffettoCinematicoSottosuolo = false;
    EXPECT_EQ(CasoStratigrafico(false, 0, 0, 0), 10);
    EXPECT_EQ(CasoStratigrafico(true, 150, 0, 0), 11);
    EXPECT_EQ(CasoStratigrafico(true, 50, 100, 0), 12);
    std::vector<bool> stampati;
    const std::string t = TestoScrittoTPG([&] {
        for (int filo = 1; filo <= 3; ++filo)
            StampaTeoriaPortanzaColonna(filo, false, 0, 0, 0, stampati);
        StampaTeoriaPortanzaColonna(4, true, 150, 0, 0, stampati);
        StampaTeoriaPortanzaColonna(5, true, 150, 0, 0, stampati);
    });
    EXPECT_EQ(ContaTPG(t, "Il carico limite si ottiene dalla seguente espressione:"), 2u) << t;
    EXPECT_EQ(ContaTPG(t, "dw è la profondità della falda acquifera."), 1u) << t;
    v.Metodo_verifica_capacita_portante = 1;
    EXPECT_EQ(CasoStratigrafico(false, 0, 0, 0), 4);
    EXPECT_EQ(CasoStratigrafico(false, 0, 0, 3), 5);
    EXPECT_EQ(CasoStratigrafico(true, 50, 100, 3), 9);
    v.Metodo_verifica_capacita_portante = 9;
    EXPECT_EQ(CasoStratigrafico(true, 50, 100, 0), 0);
}

// The detailed layout prints the factors of the check engine for a footing
// on sand, phi 30: each method's as its own formulas give them, the
// inertial factors of the seismic lines and the limit load.
TEST(TeoriaPortanza, FattoriStampatiComeLeFormuleDelMetodo)
{
    struct Caso {
        const char* nome;
        uint8_t metodo;
        checks::TFattoriPortanza (*calcola)(const checks::TDatiFormulaPortanza&);
        bool quadrata;
        std::vector<double> attesi;  // Nc Nq Ng sc sq sg [dc dq dg]
    };
    const Caso casi[] = {
        {"Terzaghi", 1, checks::PortanzaTerzaghi, true, {37.16, 22.46, 19.73, 1.30, 1.00, 0.80}},
        {"Meyerhof", 2, checks::PortanzaMeyerhof, false, {30.14, 18.40, 15.67, 1.40, 1.20, 1.20, 1.17, 1.09, 1.09}},
        {"Vesic", 3, checks::PortanzaVesic, false, {30.14, 18.40, 22.40, 1.41, 1.38, 0.73, 1.15, 1.14, 1.00}},
        {"Brinch Hansen", 4, checks::PortanzaBrinchHansen, false,
         {30.14, 18.40, 15.07, 1.41, 1.33, 0.73, 1.20, 1.14, 1.00}},
        // EN 1997-1 Annex D has no text of its own: its factors go through
        // the general formula's values block.
        {"EN 1997-1 D.4", 4, checks::PortanzaEurocodice7, false,
         {30.14, 18.40, 20.09, 1.35, 1.33, 0.80, 1.00, 1.00, 1.00}},
    };
    checks::TEff_Inerziale_Cinem_In sin;
    sin.ConsideraEffInerz = true;
    sin.Ag = 0.25f;
    sin.Ss = 1.2f;
    sin.St = 1;
    sin.CategSuolo = 2;
    sin.Fi_medio_Fond = 30;
    checks::TEff_Inerziale_Cinem_Out sout;
    checks::CalcolaFattoriEffettiSismici(sin, sout);
    for (const auto& c : casi) {
        checks::TDatiFormulaPortanza d;
        d.c = 0;
        d.phi = 30;
        d.gamma1 = d.gamma2 = 18;
        d.D = 1;
        d.B = 2;
        d.L = c.quadrata ? 2 : 3;
        d.forma = c.quadrata ? checks::TFormaFondazione::Quadrata : checks::TFormaFondazione::Rettangolare;
        d.FS = 1;
        const auto f = c.calcola(d);
        TTeoriaPortanzaArg a;
        a.Metodo = c.metodo;
        a.SoloTeoria = false;
        a.Nc = float(f.Nc), a.Nq = float(f.Nq), a.Ng = float(f.Ng);
        a.Sc = float(f.sc), a.Sq = float(f.sq), a.Sg = float(f.sg);
        a.Dc = float(f.dc), a.Dq = float(f.dq), a.Dg = float(f.dg);
        a.Ic = float(f.ic), a.Iq = float(f.iq), a.Ig = float(f.ig);
        a.Gc = float(f.gc), a.Gq = float(f.gq), a.Gg = float(f.gg);
        a.Bc = float(f.bc), a.Bq = float(f.bq), a.Bg = float(f.bg);
        a.QLim = float(f.qlim / 100), a.QLimD = float(f.qamm / 100), a.CoeffSicurezza = 1;
        a.EffettoInerziale = true;
        a.Zc = sout.Zc_in, a.Zq = sout.Zq_in, a.Zg = sout.Zgamm_in;
        const std::string t = TestoScrittoTPG([&] { StampaTeoriaCapacitaPortante(a); });
        auto terna = [&](const std::string& titolo, const char* x, const char* y, const char* z) {
            const std::regex r(titolo + "\n+" + x + " = +([-0-9.]+);  " + y + " = +([-0-9.]+);  " + z +
                               " = +([-0-9.]+)");
            std::smatch m;
            std::vector<double> v;
            if (std::regex_search(t, m, r))
                for (int i = 1; i <= 3; ++i)
                    v.push_back(std::stod(m[i].str()));
            return v;
        };
        std::vector<double> letti = terna("Fattori di carico limite", "Nc", "Nq", "Nγ");
        const auto forma = terna("Fattori di forma", "Sc", "Sq", "Sγ");
        letti.insert(letti.end(), forma.begin(), forma.end());
        if (c.attesi.size() > 6) {
            const auto pr = terna("Fattori di profondità", "Dc", "Dq", "Dγ");
            letti.insert(letti.end(), pr.begin(), pr.end());
            // A vertical load on level ground: every inclination factor 1.
            if (c.metodo != 2) {
                EXPECT_EQ(terna("Fattori di inclinazione dei carichi", "Ic", "Iq", "Iγ"),
                          (std::vector<double>{1, 1, 1}));
                EXPECT_EQ(terna("Fattori di inclinazione del piano di posa", "Bc", "Bq", "Bγ"),
                          (std::vector<double>{1, 1, 1}));
            }
        }
        EXPECT_EQ(letti, c.attesi) << c.nome << "\n" << t;
        // Paolucci and Pecker's inertial factors, kh = 0.28 × 1.2 × 0.25.
        EXPECT_NE(t.find("Zc =  0.97;  Zq =  0.95;  Zγ =  0.95"), std::string::npos) << c.nome << "\n" << t;
        if (c.metodo == 3) {
            EXPECT_NE(t.find("qLim =  8.21 daN/cm²"), std::string::npos) << t;
        }
    }
}
