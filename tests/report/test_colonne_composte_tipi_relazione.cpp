// The section of the composite-column chapter for each of the six kinds:
// the kind's name, its tube (Ø x t, or h x b x t with the corner radius),
// the I-profile's h, b, tw, tf where there is one, the concrete's outline
// and the bars, read back from the RTF the printer writes. The tubes' areas
// by hand in tests/report/riferimenti/colonne_composte_tipi.py (EN 1994-1-1
// 6.7.3.2): CHS 219.1x8 Aa 53.06 cm², Ac 323.97 cm²; RHS 300x200x10 CF
// (ro 25 mm, ri 15 mm) with 4 Ø16 Aa 92.57 cm², Ac 494.03 cm².
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "EsempioRelazione.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/members/URelazione_VerificheNodi.h"

namespace fs = std::filesystem;

namespace {

vantor2::TSezione TipologiaKRel(const std::string& nome, float d1, float d2, float d3 = 0)
{
    vantor2::TSezione t;
    t.Forma = 'K';
    t.Nome = nome;
    t.D[1] = d1, t.D[2] = d2, t.D[3] = d3;
    t.NumMateriale = t.NumMateriale2 = 1;
    return t;
}

// The check input of the run for a 'K' type, one action at the head
// (N 1000 kN, Mx 50 kN·m), L0 3.5 m.
quarnet::TGRUFO IngressoRel(const vantor2::TSezione& t, double fy, double fck, float cop, float nb, float fi)
{
    const auto k = checks::SezioneTipologiaComposta(t);
    checkdata::TDatiColonnaMista d;
    d.Nome = "7";
    d.SezioneComposta = true;
    d.Acciaio.fy = static_cast<float>(fy), d.Acciaio.fu = static_cast<float>(fy * 1.2), d.Acciaio.GammaM0 = 1.05f;
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    d.Cls.fck = static_cast<float>(fck);
    d.Cls.fcd = static_cast<float>(0.85 * fck / 1.5);
    d.Cls.Ecm = static_cast<float>(22000 * std::pow((fck + 8) / 10, 0.3));
    d.Cls.GammaC = 1.5f;
    d.Profilo = k.Profilo;
    // The run keeps the tube's catalogue name, or the profile's.
    d.NomeAcciaio = k.NomeTubo.empty() ? k.Profilo : k.NomeTubo;
    d.TipoComposta = static_cast<uint8_t>(k.Tipo);
    d.Tubo = k.Tubo;
    d.LuceCm = 350;
    d.ValoriSezione = {t.D[1], t.D[2], cop, nb, fi};
    auto testa = std::make_unique<checkdata::TSezVerAste>(), piede = std::make_unique<checkdata::TSezVerAste>();
    for (auto* b : {&testa->DiagSlu.Min, &testa->DiagSlu.Max}) {
        b->Valori[0][3] = -100000.0f;   // daN, compression negative
        b->Valori[0][6] = 5000.0f;      // daN·m
    }
    quarnet::TGRUFO g;
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, g);
    return g;
}

struct TCasoSezioneRel {
    const char* Nome;
    float D1, D2, D3;
    double fy, fck;
    float cop, nb, fi;
    std::vector<std::string> Righe;   // lines the section must print
    bool Profilo;                     // whether an I-profile's lines belong
    double Aa = 0, Ac = 0;            // the tubes' areas by hand (cm²; 0 not checked)
};

// The number printed after `prima` in `t` (NaN when missing).
double NumeroDopoRel(const std::string& t, const std::string& prima)
{
    const std::size_t p = t.find(prima);
    return p == std::string::npos ? std::nan("") : std::strtod(t.c_str() + p + prima.size(), nullptr);
}

} // namespace

TEST(ColonneComposteTipiRelazione, SezioneDiOgniTipo)
{
    const TCasoSezioneRel casi[] = {
        {"CHS 219.1x8", 21.91f, 0, 0, 355, 30, 0, 0, 0,
         {"Tipo di sezione: tubo circolare riempito di calcestruzzo.", "Tubo CHS 219.1x8: Ø = 21.91 cm; t = 0.80 cm",
          "Calcestruzzo: riempimento del tubo; Ac = ",
          "Armatura: nessuna barra longitudinale."},
         false, 53.06, 323.97},
        {"RHS 300x200x10 CF", 20, 30, 0, 355, 30, 4, 4, 16,
         {"Tipo di sezione: tubo rettangolare riempito di calcestruzzo.",
          "Tubo RHS 300x200x10 CF: h = 30.00 cm; b = 20.00 cm; t = 1.00 cm; raggio esterno degli spigoli r = 2.50 cm",
          "Calcestruzzo: riempimento del tubo; Ac = ",
          "Armatura: 4 barre Ø16; copriferro 4.0 cm (al centro delle barre, dalla faccia interna del tubo); "
          "As = 8.04 cm²"},
         false, 92.57, 494.03},
        {"HE 200 B", 40, 40, 0, 275, 25, 4, 4, 16,
         {"Tipo di sezione: profilo a I completamente rivestito di calcestruzzo.",
          "Profilo HE 200 B: h = 20.0 cm; b = 20.0 cm; tw = 0.90 cm; tf = 1.50 cm", "Calcestruzzo: D1 x D2 = 40.0 x 40.0 cm;",
          "Armatura: 4 barre Ø16; copriferro 4.0 cm (al centro delle barre, dalla faccia esterna del calcestruzzo)"},
         true},
        {"HE 300 B", 30, 30, 0, 355, 25, 5, 4, 20,
         {"Tipo di sezione: profilo a I parzialmente rivestito (calcestruzzo tra le ali).",
          "Profilo HE 300 B: h = 30.0 cm; b = 30.0 cm; tw = 1.10 cm; tf = 1.90 cm",
          "Calcestruzzo: tra le ali del profilo, D1 x D2 = 30.0 x 30.0 cm;",
          "Armatura: 4 barre Ø20; copriferro 5.0 cm (al centro delle barre, dalla faccia esterna del calcestruzzo)"},
         true},
        {"HE 200 B", 40, 0, 0, 275, 25, 4, 6, 16,
         {"Tipo di sezione: profilo a I in una sezione circolare di calcestruzzo.",
          "Profilo HE 200 B: h = 20.0 cm; b = 20.0 cm; tw = 0.90 cm; tf = 1.50 cm",
          "Calcestruzzo: sezione circolare Ø = 40.0 cm;", "Armatura: 6 barre Ø16; copriferro 4.0 cm"},
         true},
        {"HE 200 B", 40.64f, 0, 1.0f, 355, 30, 0, 0, 0,
         {"Tipo di sezione: profilo a I in un tubo circolare riempito di calcestruzzo.",
          "Tubo: Ø = 40.64 cm; t = 1.00 cm", "Profilo HE 200 B: h = 20.0 cm; b = 20.0 cm; tw = 0.90 cm; tf = 1.50 cm",
          "Calcestruzzo: riempimento del tubo;", "Armatura: nessuna barra longitudinale."},
         true},
    };
    const fs::path dir = fs::path(::testing::TempDir()) / ("colonne_composte_tipi_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The report's own type sizes, as the chapter is written in a report.
    const auto impostazioni = report::ImpostazioniRelazione;
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    int k = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome + std::string(" ") + std::to_string(c.D1) + " x " + std::to_string(c.D2));
        auto g = IngressoRel(TipologiaKRel(c.Nome, c.D1, c.D2, c.D3), c.fy, c.fck, c.cop, c.nb, c.fi);
        const auto r = checks::VerificaColonnaMista(g);
        ASSERT_TRUE(r.VerCOLEffettuate);
        const fs::path rtf = dir / ("tipo" + std::to_string(++k) + ".rtf");
        ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
        report::Stampa_Res_COL(true, g, r, true);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        const std::string t = TestoDocumentoRtf(rtf);
        const std::size_t sez = t.find("\nSezione\n");
        const std::size_t fine = t.find("Lunghezza di libera inflessione");
        ASSERT_NE(sez, std::string::npos) << t;
        ASSERT_NE(fine, std::string::npos) << t;
        const std::string blocco = t.substr(sez, fine - sez);
        for (const auto& riga : c.Righe)
            EXPECT_NE(blocco.find(riga), std::string::npos) << riga << "\n" << blocco;
        // The tubes' areas within 0.02 % (the corners' arcs of the engine).
        if (c.Aa > 0) {
            EXPECT_NEAR(NumeroDopoRel(blocco, "Acciaio strutturale: Aa = "), c.Aa, 2e-4 * c.Aa);
            EXPECT_NEAR(NumeroDopoRel(blocco, "; Ac = "), c.Ac, 2e-4 * c.Ac);
        }
        // The steel's row of the materials: the tube, the profile or both.
        const char* acciaio[] = {"Tubo in acciaio|", "Tubo in acciaio|", "Profilo in acciaio|", "Profilo in acciaio|",
                                 "Profilo in acciaio|", "Profilo e tubo in acciaio|"};
        EXPECT_NE(t.find(std::string("\n") + acciaio[k - 1]), std::string::npos) << t;
        // A filled tube has no web nor flanges to print.
        EXPECT_EQ(blocco.find("tw = ") != std::string::npos, c.Profilo) << blocco;
        const bool tubo = c.Righe.front().find("tubo") != std::string::npos;
        EXPECT_EQ(blocco.find("\nTubo") != std::string::npos, tubo) << blocco;
        // The shear of a filled tube is carried by its walls, not by a web.
        const bool soloTubo = k <= 2;
        EXPECT_EQ(t.find("portati dalle pareti del tubo parallele a ciascuno") != std::string::npos, soloTubo) << t;
        EXPECT_EQ(t.find("lungo l'anima (x) e lungo le ali (y) del profilo") != std::string::npos, !soloTubo) << t;
        EXPECT_EQ(t.find("Resistenze a taglio del tubo: ") != std::string::npos, soloTubo) << t;
        // A filled tube's concrete at its whole strength, the others' at 0.85
        // (EN 1994-1-1 6.7.3.2 (1)), as the check takes them; αM of S355 and
        // S275 0.9 (6.7.3.6 (1)).
        const bool riempito = soloTubo || k == 6;
        EXPECT_EQ(t.find("|fcd = fck/γc = ") != std::string::npos, riempito) << t;
        EXPECT_EQ(t.find("|fcd = 0.85 fck/γc = ") != std::string::npos, !riempito) << t;
        EXPECT_EQ(t.find("Npl,Rk = Aa fyk + Ac fck + As fsk = ") != std::string::npos, riempito) << t;
        EXPECT_NE(t.find("momento resistente αM μ Mpl,Rd, αM = 0.9 "), std::string::npos) << t;
    }
    // A hot-finished tube keeps its own inner corner radius (t, EN 10210-2):
    // the catalogue's steel area; an older input, without it, Ro − t.
    {
        auto g = IngressoRel(TipologiaKRel("RHS 300x200x10", 20, 30, 0), 355, 30, 0, 0, 0);
        EXPECT_FLOAT_EQ(g.Get<float>(checkdata::TGrufoOffset::RaggioInternoTubo), 10);
        for (const auto& [ri, aa, ac] : {std::tuple{10.0f, 94.93, 503.14}, std::tuple{0.0f, 94.28, 503.79}}) {
            g.Set<float>(checkdata::TGrufoOffset::RaggioInternoTubo, ri);
            const auto r = checks::VerificaColonnaMista(g);
            const fs::path rtf = dir / "caldo.rtf";
            ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
            report::Stampa_Res_COL(true, g, r, true);
            vantor::Rtf_CloseDoc(false, false, nullptr, true);
            const std::string t = TestoDocumentoRtf(rtf);
            EXPECT_NE(t.find("Tubo RHS 300x200x10 HF: h = 30.00 cm; b = 20.00 cm; t = 1.00 cm; raggio esterno degli "
                             "spigoli r = 1.50 cm"),
                      std::string::npos)
                << t;
            EXPECT_NEAR(NumeroDopoRel(t, "Acciaio strutturale: Aa = "), aa, 2e-4 * aa) << ri;
            EXPECT_NEAR(NumeroDopoRel(t, "; Ac = "), ac, 2e-4 * ac) << ri;
        }
    }
    // An older check input keeps no name: the tube is printed by its sizes.
    {
        auto g = IngressoRel(TipologiaKRel("CHS 219.1x8", 21.91f, 0, 0), 355, 30, 0, 0, 0);
        EXPECT_EQ(checkdata::NomeAcciaioColonnaMista(g), "CHS 219.1x8");
        for (std::size_t i = 0; i <= checkdata::TGrufoOffset::MaxNomeAcciaio; ++i)
            g.Set<uint8_t>(checkdata::TGrufoOffset::NomeAcciaio + i, 0);
        EXPECT_EQ(checkdata::NomeAcciaioColonnaMista(g), "");
        const auto r = checks::VerificaColonnaMista(g);
        const fs::path rtf = dir / "vecchio.rtf";
        ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
        report::Stampa_Res_COL(true, g, r, true);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        EXPECT_NE(TestoDocumentoRtf(rtf).find("\nTubo: Ø = 21.91 cm; t = 0.80 cm"), std::string::npos);
        // A length past the field reads as no name.
        g.Set<uint8_t>(checkdata::TGrufoOffset::NomeAcciaio, 41);
        EXPECT_EQ(checkdata::NomeAcciaioColonnaMista(g), "");
    }
    report::ImpostazioniRelazione = impostazioni;
    if (!std::getenv("MOVRA_TIENI_RTF"))
        fs::remove_all(dir);
}

// The bars' cover in the chapter: HE 200 B in 40 x 40 with 4 Ø16 in a
// column of cover 3 cm whose joint's hoop is Ø8 needs their centres 3 +
// 0.8 + 0.8 = 4.6 cm from the face. At 4 cm the section prints the least
// and why they fail it, and the outcome is not satisfied for it (the full
// and the short page); at 5 cm the line says the least is kept; a filled
// tube's bars and an input that keeps neither figure print no such line
// (riferimenti/colonne_composte_tipi.py).
TEST(ColonneComposteTipiRelazione, CopriferroDelleBarre)
{
    using O = checkdata::TGrufoOffset;
    const fs::path dir = fs::path(::testing::TempDir()) / ("colonne_composte_cop_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto impostazioni = report::ImpostazioniRelazione;
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    struct TCaso {
        const char* nome;
        float d1, d2, cop, c;  // the bars' cover to centres, the column's (0: not kept)
        bool completa;
        const char* riga;      // the least's line ("" none)
        bool soddisfatta;
    };
    const TCaso casi[] = {
        {"HE 200 B", 40, 40, 4, 3, true,
         "Copriferro minimo delle barre al centro: c + Østaffa + Øbarra/2 = 3.0 + 0.8 + 0.8 = 4.60 cm > 4.00 cm: NON "
         "RISPETTATO, barre Ø16 con copriferro al centro di 4 cm, minore di 4.6 cm (copriferro della colonna 3 cm + "
         "staffa Ø8 + mezza barra): la staffa che le avvolge ha la faccia esterna a 2.4 cm dalla superficie del "
         "calcestruzzo, dentro il copriferro (NTC 2018 §4.1.6.1.3).",
         false},
        {"HE 200 B", 40, 40, 4, 3, false,
         "Armatura: barre Ø16 con copriferro al centro di 4 cm, minore di 4.6 cm", false},
        {"HE 200 B", 40, 40, 5, 3, true,
         "Copriferro minimo delle barre al centro: c + Østaffa + Øbarra/2 = 3.0 + 0.8 + 0.8 = 4.60 cm ≤ 5.00 cm: "
         "rispettato.",
         true},
        {"HE 200 B", 40, 40, 4, 0, true, "", true},
        {"RHS 300x200x10 CF", 20, 30, 2, 3, true, "", true},
    };
    int k = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.cop) + " " + std::to_string(c.c));
        auto g = IngressoRel(TipologiaKRel(c.nome, c.d1, c.d2), 275, 25, c.cop, 4, 16);
        if (c.c > 0) {
            g.Set<float>(O::CopriferroColonna, c.c);
            g.Set<uint8_t>(O::StaffaCopriferro, 8);
        }
        const auto r = checks::VerificaColonnaMista(g);
        ASSERT_TRUE(r.VerCOLEffettuate);
        EXPECT_EQ(r.EsitoGenerale, c.soddisfatta);
        EXPECT_EQ(r.CdErr, c.soddisfatta ? int32_t{checks::CC_Verificata} : int32_t{checks::CC_Copriferro});
        const fs::path rtf = dir / ("cop" + std::to_string(++k) + ".rtf");
        ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
        report::Stampa_Res_COL(c.completa, g, r, true);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        const std::string t = TestoDocumentoRtf(rtf);
        if (*c.riga)
            EXPECT_NE(t.find(c.riga), std::string::npos) << t;
        else {
            EXPECT_EQ(t.find("Copriferro minimo delle barre"), std::string::npos) << t;
            EXPECT_EQ(t.find("con copriferro al centro di"), std::string::npos) << t;
        }
        EXPECT_NE(t.find(c.soddisfatta ? "VERIFICA SODDISFATTA."
                                       : "VERIFICA NON SODDISFATTA: Barre longitudinali troppo vicine alla superficie: "
                                         "la staffa che le avvolge non rispetta il copriferro della colonna o il "
                                         "copriferro minimo (NTC 2018 §4.1.6.1.3, EN 1992-1-1 §4.4.1.2)."),
                  std::string::npos)
            << t;
    }
    report::ImpostazioniRelazione = impostazioni;
    if (!std::getenv("MOVRA_TIENI_RTF"))
        fs::remove_all(dir);
}

// Bars above 6 % of the concrete in the chapter: the CHS 219.1x8 with 6 Ø25
// on a ring of 70 mm (10 % of Ac) prints the area the check counts, 0.06 Ac,
// and that the rest is not counted; Npl,Rd on the counted bars
// (tests/checks/riferimenti/composte_barre_massime.py); 4 Ø16 print no line.
TEST(ColonneComposteTipiRelazione, BarreOltreIlSeiPerCento)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("colonne_composte_barre_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto impostazioni = report::ImpostazioniRelazione;
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    for (const auto& [nb, fi, riga] : {std::tuple{4.0f, 16.0f, false}, std::tuple{6.0f, 25.0f, true}}) {
        SCOPED_TRACE(nb);
        auto g = IngressoRel(TipologiaKRel("CHS 219.1x8", 21.91f, 0, 0), 355, 30, 3.155f, nb, fi);
        const auto r = checks::VerificaColonnaMista(g);
        ASSERT_TRUE(r.VerCOLEffettuate);
        const fs::path rtf = dir / "barre.rtf";
        ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
        report::Stampa_Res_COL(true, g, r, true);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        const std::string t = TestoDocumentoRtf(rtf);
        const std::size_t p = t.find("Armatura oltre il 6% dell'area di calcestruzzo (As/Ac = ");
        EXPECT_EQ(p != std::string::npos, riga) << t;
        if (!riga)
            continue;
        EXPECT_NE(t.find("As = 29.45 cm²"), std::string::npos) << t;
        EXPECT_NEAR(NumeroDopoRel(t, "(As/Ac = "), 100 * 2945.243 / 29452.12, 0.005) << t;
        EXPECT_NEAR(NumeroDopoRel(t, "nel calcolo si considera As = 0.06 Ac = "), 0.06 * 29452.12 / 100, 0.005) << t;
        EXPECT_NE(t.find("(EN 1994-1-1 §6.7.3.1(3)), le barre eccedenti non sono considerate."), std::string::npos)
            << t;
        EXPECT_NEAR(NumeroDopoRel(t, "Npl,Rd = Aa fyd + Ac fcd + As fsd = "), 3074299 / 10.0, 1) << t;
        // The short page says it too.
        const fs::path breve = dir / "barre_breve.rtf";
        ASSERT_TRUE(vantor::Rtf_OpenDoc(breve.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
        report::Stampa_Res_COL(false, g, r, true);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        const std::string tb = TestoDocumentoRtf(breve);
        EXPECT_NE(tb.find("le barre eccedenti non sono considerate."), std::string::npos) << tb;
        EXPECT_NEAR(NumeroDopoRel(tb, "Npl,Rd = "), 3074299 / 10.0, 1) << tb;
    }
    report::ImpostazioniRelazione = impostazioni;
    if (!std::getenv("MOVRA_TIENI_RTF"))
        fs::remove_all(dir);
}

// The least bars of an encased section in the chapter: HE 200 B in 40 x 40
// with 4 Ø12 (0.298135 % of its concrete) fails with the figures on the full
// and the short page; 4 Ø14 (0.406233 %) prints its share as kept; a filled
// tube prints no line (tests/checks/riferimenti/composte_armatura_minima.py).
TEST(ColonneComposteTipiRelazione, ArmaturaMinimaDelleSezioniRivestite)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("colonne_composte_min_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto impostazioni = report::ImpostazioniRelazione;
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    const std::string manca = "Armatura longitudinale As = 4.52 cm², 0.298% dell'area di calcestruzzo, minore del "
                              "minimo 0.3% (EN 1994-1-1 §6.7.5.2(1))";
    const struct {
        const char* nome;
        float d1, d2, cop, fi;
        const char* completa;   // the full page's line ("" none)
        bool soddisfatta;
    } casi[] = {
        {"HE 200 B", 40, 40, 4, 12, "Armatura minima NON RISPETTATA: ", false},
        {"HE 200 B", 40, 40, 4, 14, "Armatura minima: As/Ac = 0.406% ≥ 0.3% (EN 1994-1-1 §6.7.5.2(1)): rispettata.",
         true},
        {"CHS 219.1x8", 21.91f, 0, 3.155f, 5, "", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " Ø" + std::to_string(c.fi));
        auto g = IngressoRel(TipologiaKRel(c.nome, c.d1, c.d2), 275, 25, c.cop, 4, c.fi);
        const auto r = checks::VerificaColonnaMista(g);
        ASSERT_TRUE(r.VerCOLEffettuate);
        const bool tubo = c.d2 == 0;
        if (tubo)   // its resistances are not what this is about
            EXPECT_NE(r.CdErr, int32_t{checks::CC_ArmaturaMinima});
        else {
            EXPECT_EQ(r.EsitoGenerale, c.soddisfatta);
            EXPECT_EQ(r.CdErr, c.soddisfatta ? int32_t{checks::CC_Verificata} : int32_t{checks::CC_ArmaturaMinima});
        }
        for (const bool completa : {true, false}) {
            const fs::path rtf = dir / ("min" + std::to_string(static_cast<int>(c.fi)) + (completa ? ".rtf" : "_breve.rtf"));
            ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
            report::Stampa_Res_COL(completa, g, r, true);
            vantor::Rtf_CloseDoc(false, false, nullptr, true);
            const std::string t = TestoDocumentoRtf(rtf);
            if (completa && *c.completa)
                EXPECT_NE(t.find(c.completa), std::string::npos) << t;
            if (!completa || !*c.completa)
                EXPECT_EQ(t.find("Armatura minima"), std::string::npos) << t;
            EXPECT_EQ(t.find(manca) != std::string::npos, !c.soddisfatta) << t;
            if (!tubo)
                EXPECT_NE(t.find(c.soddisfatta ? "VERIFICA SODDISFATTA."
                                           : "VERIFICA NON SODDISFATTA: Armatura longitudinale minore del minimo "
                                             "0.3% dell'area di calcestruzzo (EN 1994-1-1 §6.7.5.2(1)): verifica non "
                                             "soddisfatta."),
                      std::string::npos)
                << t;
        }
    }
    report::ImpostazioniRelazione = impostazioni;
    if (!std::getenv("MOVRA_TIENI_RTF"))
        fs::remove_all(dir);
}

// The detailing of an encased section's bars in the chapter: HE 200 B in
// 40 x 40 without bars fails, the reason on the full and the short page;
// with 4 Ø14 the full page prints the clear distance (306 mm) kept and the
// links the column needs, Ø6 at 280 mm
// (tests/checks/riferimenti/composte_dettagli_armatura.py).
TEST(ColonneComposteTipiRelazione, DettagliArmaturaDelleSezioniRivestite)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("colonne_composte_dett_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto impostazioni = report::ImpostazioniRelazione;
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    const std::string senza = "Sezione rivestita senza barre longitudinali: anche se non considerate nel calcolo "
                              "servono almeno barre Ø8 a interasse non maggiore di 250 mm e staffe Ø6 a passo non "
                              "maggiore di 200 mm (EN 1994-1-1 §6.7.5.2(4), esposizione X0)";
    for (const bool barre : {false, true}) {
        SCOPED_TRACE(barre);
        auto g = IngressoRel(TipologiaKRel("HE 200 B", 40, 40), 275, 25, barre ? 4.0f : 0.0f, barre ? 4.0f : 0.0f,
                             barre ? 14.0f : 0.0f);
        const auto r = checks::VerificaColonnaMista(g);
        ASSERT_TRUE(r.VerCOLEffettuate);
        EXPECT_EQ(r.EsitoGenerale, barre);
        EXPECT_EQ(r.CdErr, barre ? int32_t{checks::CC_Verificata} : int32_t{checks::CC_DettagliArmatura});
        for (const bool completa : {true, false}) {
            const fs::path rtf = dir / (std::string(barre ? "barre" : "senza") + (completa ? ".rtf" : "_breve.rtf"));
            ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
            report::Stampa_Res_COL(completa, g, r, true);
            vantor::Rtf_CloseDoc(false, false, nullptr, true);
            const std::string t = TestoDocumentoRtf(rtf);
            EXPECT_EQ(t.find(senza) != std::string::npos, !barre) << t;
            if (!barre) {
                EXPECT_NE(t.find(completa ? "Armatura NON RISPETTATA: " + senza : "Armatura: " + senza),
                          std::string::npos)
                    << t;
                EXPECT_NE(t.find("VERIFICA NON SODDISFATTA: Armatura longitudinale della sezione rivestita assente"),
                          std::string::npos)
                    << t;
                continue;
            }
            EXPECT_NE(t.find("VERIFICA SODDISFATTA."), std::string::npos) << t;
            EXPECT_EQ(t.find("Dettagli dell'armatura: barre Ø14 ≥ Ø8 (EN 1992-1-1 §9.5.2(1)); distanza netta fra le "
                             "barre 306.0 mm ≥ 20 mm (EN 1992-1-1 §8.2(2)): rispettati.") != std::string::npos,
                      completa)
                << t;
            EXPECT_EQ(t.find("Staffe Ø ≥ 6 mm a passo ≤ 280 mm, 0.6 volte presso travi e solai e nelle "
                             "sovrapposizioni (EN 1992-1-1 §9.5.3(1), (3), (4)).") != std::string::npos,
                      completa)
                << t;
        }
    }
    report::ImpostazioniRelazione = impostazioni;
    if (!std::getenv("MOVRA_TIENI_RTF"))
        fs::remove_all(dir);
}

// The chapter's lines of the rules on the bars' and the profile's cover and
// on the bars' layout (tests/checks/riferimenti/composte_esposizione_trattenute.py):
// HE 200 B in 50 x 50 with 8 Ø16 at 4.6 cm (a middle bar 188 mm clear of
// the corner bars the hoop holds); in 40 x 40 with the same bars left out of
// the resistance (154 mm apart, 138 mm clear: kept); in 24 x 40 (20 mm of
// concrete beyond the flanges' tips); in 40 x 40 with 4 Ø16 at 4.6 cm in
// exposure XD2 (cmin,dur 50 mm: 6.6 cm to the centres). Full and short page.
TEST(ColonneComposteTipiRelazione, CopriferriEBarreTrattenute)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("colonne_composte_tratt_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto impostazioni = report::ImpostazioniRelazione;
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    using O = checkdata::TGrufoOffset;
    const std::string lontana = "Barra 5 (x = 0.0, y = 204.0 mm) a 188.0 mm netti dalla barra più vicina trattenuta "
                                "da un angolo della staffa, oltre 150 mm: servono legature che la trattengano (EN "
                                "1992-1-1 §9.5.3(6))";
    const std::string ali = "Calcestruzzo sulle ali del profilo di 20.0 mm, minore di 40.0 mm (max(40 mm, b/6), EN "
                            "1994-1-1 §6.7.5.1(2))";
    const std::string classe = "copriferro minimo 5 cm della classe di esposizione XD2 (max(cmin,dur 5 cm, staffa Ø8, "
                               "1 cm), EN 1992-1-1 §4.4.1.2, EN 1994-1-1 §6.7.5.1(3)) + staffa Ø8 + mezza barra Ø16 = "
                               "6.6 cm";
    const struct {
        const char* nome;
        float d1, d2, nb;
        bool nonConsiderate, xd2;
        int32_t codice;
        std::vector<std::string> completa, breve;
    } casi[] = {
        {"50 x 50", 50, 50, 8, false, false, checks::CC_DettagliArmatura,
         {"Dettagli dell'armatura NON RISPETTATI: " + lontana + "."}, {"Armatura: " + lontana + "."}},
        {"40 x 40 non considerate", 40, 40, 8, true, false, checks::CC_Verificata,
         {"Barre longitudinali non considerate nel calcolo (As = 16.08 cm²): disposte ed escluse dalla resistenza "
          "della sezione, soggette ai soli dettagli costruttivi (EN 1994-1-1 §6.7.5.2(4)).",
          "; interasse delle barre non considerate 154.0 mm ≤ 250 mm (EN 1994-1-1 §6.7.5.2(4)); ogni barra entro "
          "138.0 mm ≤ 150 mm netti da una barra trattenuta da un angolo della staffa (EN 1992-1-1 §9.5.3(6)): "
          "rispettati.",
          "Copriferro delle ali del profilo 100.0 mm ≥ max(40 mm, b/6) = 40.0 mm (EN 1994-1-1 §6.7.5.1(2)): "
          "rispettato.",
          "Npl,Rd = Aa fyd + Ac fcd = ", " daN (barre non considerate)", "VERIFICA SODDISFATTA."},
         {"Barre longitudinali non considerate nel calcolo (As = 16.08 cm²)", "VERIFICA SODDISFATTA."}},
        {"24 x 40", 24, 40, 4, false, false, checks::CC_CopriferroProfilo,
         {"Copriferro delle ali del profilo NON RISPETTATO: " + ali + ".",
          "VERIFICA NON SODDISFATTA: Copriferro delle ali del profilo rivestito minore di 40 mm o di b/6"},
         {ali + "."}},
        {"40 x 40 XD2", 40, 40, 4, false, true, checks::CC_Copriferro,
         {"Copriferro minimo delle barre al centro: " + classe + " > 4.60 cm: NON RISPETTATO, barre Ø16 con "
          "copriferro al centro di 4.6 cm, minore di 6.6 cm: " + classe + "."},
         {"Armatura: barre Ø16 con copriferro al centro di 4.6 cm, minore di 6.6 cm: " + classe + "."}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto g = IngressoRel(TipologiaKRel("HE 200 B", c.d1, c.d2), 275, 25, 4.6f, c.nb, 16);
        g.Set<uint8_t>(O::BarreNonConsiderate, c.nonConsiderate ? 1 : 0);
        if (c.xd2) {
            g.Set<float>(O::CopriferroColonna, 3);
            g.Set<uint8_t>(O::StaffaCopriferro, 8);
            g.Set<uint8_t>(O::ClasseEsposizione, 7);
            g.Set<uint8_t>(O::CopriferroDurabilita, 50);
        }
        const auto r = checks::VerificaColonnaMista(g);
        ASSERT_TRUE(r.VerCOLEffettuate);
        EXPECT_EQ(r.CdErr, c.codice);
        for (const bool completa : {true, false}) {
            const fs::path rtf = dir / (std::to_string(&c - casi) + (completa ? ".rtf" : "_breve.rtf"));
            ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
            report::Stampa_Res_COL(completa, g, r, true);
            vantor::Rtf_CloseDoc(false, false, nullptr, true);
            const std::string t = TestoDocumentoRtf(rtf);
            for (const auto& riga : completa ? c.completa : c.breve)
                EXPECT_NE(t.find(riga), std::string::npos) << riga << "\n" << t;
        }
    }
    report::ImpostazioniRelazione = impostazioni;
    if (!std::getenv("MOVRA_TIENI_RTF"))
        fs::remove_all(dir);
}
