// The theory chapter of a report imported from a model: which sections each
// archive kind and material gives, what the concrete section chooses by as
// the record keeps it, and that the general report writes the calculation
// report's very lines, in its own body font.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/input/URelazione_Teoria.h"
#include "support/cartella_prova.h"
#include "support/esegui_comando.h"

using namespace ovrum;
using namespace report;
namespace fs = std::filesystem;

namespace {

bool UnrtfPerLaTeoria() { return std::system("command -v unrtf >/dev/null 2>&1") == 0; }

// What `scrivi` writes into a document of its own: the raw file and the
// text unrtf reads from it.
template <class F>
std::string DocumentoTeoria(const fs::path& f, F scrivi, bool testo = true)
{
    EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                    std::string(13, ' '), false, false));
    vantor::StampaInitVar(0);
    vantor::StampaCharSize = 10;
    scrivi();
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    if (!testo)
        return EseguiComando("cat '" + f.string() + "'");
    return EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
}

// The lines with text from the first holding `da` (excluded) up to the
// first holding `a` (excluded; the end when empty).
std::vector<std::string> RigheTeoria(const std::string& t, const std::string& da, const std::string& a = {})
{
    std::vector<std::string> v;
    std::istringstream in(t);
    std::string riga;
    bool dentro = false;
    while (std::getline(in, riga)) {
        if (!dentro) {
            dentro = riga.find(da) != std::string::npos;
            continue;
        }
        if (!a.empty() && riga.find(a) != std::string::npos)
            break;
        if (riga.find_first_not_of(" \t") != std::string::npos && riga.rfind("###", 0) != 0)
            v.push_back(riga);
    }
    return v;
}

std::unique_ptr<TOvrum> ImportataTeoria(const std::string& ext)
{
    auto r = std::make_unique<TOvrum>();
    r->Importato = true;
    r->extArch = ext;
    r->normativa = vantor::TNormativa::DM2018;
    return r;
}

} // namespace

// The sections by archive kind and material flags, in their order.
TEST(TeoriaVerifiche, SezioniPerTipoDiArchivio)
{
    using T = TTeoriaMateriale;
    struct Caso {
        const char* ext;
        bool cls, acciaio, legno, muratura, importato;
        std::vector<T> attese;
    };
    const std::vector<Caso> casi = {
        {"mvq", true, true, true, true, true, {T::CA, T::Acciaio, T::Legno, T::Muratura}},
        {"zvt", true, false, false, true, true, {T::CA, T::Muratura}},
        // The masonry program's: the lintels and foundation beams, and the
        // walls with their out-of-plane check.
        {"gvz", true, true, false, true, true, {T::CAArchitravi, T::Acciaio, T::MuraturaEstesa}},
        // The frame program's archives: concrete, but no masonry section.
        {"kdq", true, false, false, true, true, {T::CA}},
        // Steel and timber whatever the archive, an empty extension too.
        {"", true, true, true, true, true, {T::Acciaio, T::Legno}},
        {"kdq", false, true, true, false, true, {T::Acciaio, T::Legno}},
        // The extension compared exactly.
        {"MVQ", true, false, false, true, true, {}},
        {"mvq", false, false, false, false, true, {}},
        // Compiled by hand: the engineer's page, no section.
        {"mvq", true, true, true, true, false, {}},
    };
    for (const auto& k : casi) {
        auto r = ImportataTeoria(k.ext);
        r->Importato = k.importato;
        r->CarMat.UsatoCls = k.cls;
        r->CarMat.UsatoAccCarp = k.acciaio;
        r->CarMat.UsatoLegno = k.legno;
        r->CarMat.UsatoMur = k.muratura;
        // Reinforcing steel plays no part.
        r->CarMat.UsatoAccCls = true;
        EXPECT_EQ(TeorieMaterialiGenerale(*r), k.attese) << k.ext << " " << k.cls << k.acciaio << k.legno << k.muratura;
    }
}

// The concrete section's choices from the record: the code, the assessment,
// the joints' item, torsion as the check run kept it, capacity design.
TEST(TeoriaVerifiche, SceltaDelCementoArmatoDalRecord)
{
    struct Caso {
        const char* ext;
        vantor::TNormativa norma;
        bool pga;
        uint8_t duttilita;
        bool torsPil, taglioTorsTravi, gerarchiaVer;
        // expected
        bool valutazione, nodi, tPil, tTravi, sezione, gerarchia;
    };
    using N = vantor::TNormativa;
    const std::vector<Caso> casi = {
        {"mvq", N::DM2018, true, 2, false, false, false, true, false, false, false, false, false},
        {"mvq", N::DM2008, true, 1, false, false, false, true, true, false, false, false, false},
        {"mvq", N::DM2018, false, 1, false, false, false, false, false, false, false, false, false},
        {"mvq", N::DM2008, false, 1, true, false, false, false, true, true, false, true, false},
        // Shear with torsion counts as torsion made; the beams' flag for
        // both beam lists.
        {"zvt", N::DM2018, false, 2, false, true, true, false, false, false, true, true, true},
        // The frame program: never an assessment nor the joints' item, the
        // beams always list torsion, the section follows the flags, capacity
        // design always.
        {"kdq", N::DM2008, true, 1, false, false, false, false, false, false, true, false, true},
        {"kdq", N::DM2018, false, 2, true, false, false, false, false, true, true, true, true},
    };
    for (const auto& k : casi) {
        auto r = ImportataTeoria(k.ext);
        r->normativa = k.norma;
        r->PGA = k.pga;
        r->duttilita = k.duttilita;
        if (k.torsPil)
            r->SL.Verifiche[FR_PilastroCA][SR_SLV][VR_Torsione].Assegna(2.0f);
        if (k.taglioTorsTravi)
            r->SL.Verifiche[FR_TraveCA][SR_SLV][VR_TaglioTorsione].Assegna(2.0f);
        // A check of another state does not count.
        r->SL.Verifiche[FR_TraveCA][SR_SLD][VR_Torsione].Assegna(2.0f);
        r->Gerarchia_Resistenze_Verifica = k.gerarchiaVer;
        const TSceltaTeoriaCA s = SceltaTeoriaCAGenerale(*r);
        const std::string caso = std::string(k.ext) + " pga " + std::to_string(k.pga) + " dutt " +
                                 std::to_string(k.duttilita);
        EXPECT_EQ(s.normativa, k.norma) << caso;
        EXPECT_EQ(s.valutazione, k.valutazione) << caso;
        EXPECT_EQ(s.nodiNellElenco, k.nodi) << caso;
        EXPECT_EQ(s.torsionePilastri, k.tPil) << caso;
        EXPECT_EQ(s.torsioneTravi, k.tTravi) << caso;
        EXPECT_EQ(s.sezioneTorsione, k.sezione) << caso;
        EXPECT_EQ(s.gerarchia, k.gerarchia) << caso;
        EXPECT_FALSE(s.taglioCiclico || s.taglioSpettroElasticoPilastri || s.taglioSpettroElasticoTravi ||
                     s.pareteNonDissipativa)
            << caso << ": preferences the record does not keep";
    }
}

// The general report's sections are the calculation report's lines: the
// same model's choices give the same text under either heading, for each
// material.
TEST(TeoriaVerifiche, StesseRigheDellaRelazioneDiCalcolo)
{
    if (!UnrtfPerLaTeoria())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_teoria_stesse_righe");
    auto& p = checkdata::PreferenzeVerifiche();
    const auto preferenze = p;
    p = {};
    p.Slu.PilasCA.EseguiVerificaTorsione = true;
    p.Varie.Gerarchia_Resistenze_Progetta = true;
    auto m = std::make_unique<nubrel::TInputMovra>();
    auto& codici = m->DatiGenModello.StrutturaDatiGenerali.Codici;
    codici.Normativa = vantor::TNormativa::DM2008;
    codici.ClasseDuttilita = 1;
    codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    const std::string calcolo = DocumentoTeoria(d / "calcolo.rtf", [&] {
        StampaTeoriaElementiCA(*m);
        StampaTeoriaElementiAcciaio(*m);
        StampaTeoriaElementiLegno();
        StampaTeoriaElementiMuratura(*m);
    });
    p = preferenze;

    auto r = ImportataTeoria("mvq");
    r->normativa = vantor::TNormativa::DM2008;
    r->duttilita = 1;
    r->SL.Verifiche[FR_PilastroCA][SR_SLV][VR_Torsione].Assegna(3.0f);
    r->Gerarchia_Resistenze_Progetta = true;
    r->CarMat.UsatoCls = r->CarMat.UsatoAccCarp = r->CarMat.UsatoLegno = r->CarMat.UsatoMur = true;
    r->Imp.Carattere = vantor::Rtf_Fa;
    TContestoStampa c;
    c.r = r.get();
    const std::string generale = DocumentoTeoria(d / "generale.rtf", [&] { StampaTeoriaVerificheGenerale(c); });

    struct Sezione {
        const char *calcolo, *calcoloDopo, *generale, *generaleDopo;
    };
    const Sezione sezioni[] = {
        {"Elementi in C.A. .", "Elementi in Acciaio.", "- Elementi in C.A. -", "- Elementi in Acciaio -"},
        {"Elementi in Acciaio.", "Elementi in Legno.", "- Elementi in Acciaio -", "- Elementi in Legno -"},
        {"Elementi in Legno.", "Elementi in Muratura.", "- Elementi in Legno -", "- Elementi in Muratura -"},
        {"Elementi in Muratura.", "", "- Elementi in Muratura -", ""},
    };
    for (const auto& s : sezioni) {
        const auto a = RigheTeoria(calcolo, s.calcolo, s.calcoloDopo);
        const auto b = RigheTeoria(generale, s.generale, s.generaleDopo);
        ASSERT_GT(a.size(), 10u) << s.calcolo << "\n" << calcolo;
        EXPECT_EQ(a, b) << s.generale;
    }
    // The choices that matter, in the text: the 2008 joint check listed for
    // class A, torsion for the columns only, capacity design; the 2008
    // masonry's lateral loads.
    const auto ca = RigheTeoria(generale, "- Elementi in C.A. -", "- Elementi in Acciaio -");
    auto conta = [&](const std::string& x) {
        int n = 0;
        for (const auto& l : ca)
            n += l.find(x) != std::string::npos;
        return n;
    };
    EXPECT_EQ(conta("- Verifica dei nodi"), 2) << "the item and the section";
    EXPECT_EQ(conta("- Torsione"), 2) << "the columns' item and the section";
    EXPECT_EQ(conta("gerarchia delle resistenze"), 1);
    EXPECT_NE(generale.find("Pressoflessione carichi laterali."), std::string::npos);
    EXPECT_EQ(generale.find("Verifiche agli stati"), std::string::npos);
}

// In the general report every line of a theory section opens in the body
// font and goes back to it after a Greek letter; the calculation report's
// lines (no font of their own) go back to Times as before.
TEST(TeoriaVerifiche, LettereGrecheNelCarattereDellaRelazione)
{
    cartella_prova::TCartellaProva d("ovrum_teoria_carattere");
    const auto norma = vantor::TNormativa::DM2018;
    const std::string arial =
        DocumentoTeoria(d / "arial.rtf", [&] { TestoTeoriaElementiMuratura(norma, vantor::Rtf_Fa); }, false);
    const std::string propria = DocumentoTeoria(d / "propria.rtf", [&] { TestoTeoriaElementiMuratura(norma); }, false);
    ASSERT_NE(arial.find("{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}"), std::string::npos)
        << "the writer's font table, f0 Times, f1 Arial";
    // The text runs of the body: font number and text. The Greek letters are
    // Unicode characters of a Times run of their own.
    struct Run {
        char font;
        std::string testo;
    };
    auto runs = [](const std::string& rtf) {
        std::vector<Run> v;
        for (auto k = rtf.find("{\\f", rtf.find("\\pard")); k != std::string::npos; k = rtf.find("{\\f", k + 1)) {
            const auto spazio = rtf.find(' ', k);
            v.push_back({rtf[k + 3], rtf.substr(spazio + 1, rtf.find('}', spazio) - spazio - 1)});
        }
        return v;
    };
    auto greca = [](const std::string& t) { return t.rfind("\\u", 0) == 0; };
    int dopoGreca = 0;
    const auto ra = runs(arial);
    for (std::size_t i = 0; i < ra.size(); ++i) {
        EXPECT_EQ(ra[i].font, greca(ra[i].testo) ? '0' : '1') << ra[i].testo;
        dopoGreca += i > 0 && greca(ra[i - 1].testo) && !greca(ra[i].testo);
    }
    EXPECT_EQ(dopoGreca, 4) << "≤ Mu and three σ0, each followed by Arial";
    // "M ≤ Mu" as the calculation report writes it: all of it in Times.
    EXPECT_NE(propria.find("{\\f0\\fs20 M \\u8804\\'3f Mu}"), std::string::npos) << propria;
    EXPECT_NE(arial.find("{\\f1\\fs20 M }{\\f0\\fs20 \\u8804\\'3f}{\\f1\\fs20  Mu}"), std::string::npos);
}

// The masonry program's archives: the lintels' concrete text and the walls'
// text in the form of the seismic analysis, every run of plain text in the
// report's font, the alignment left justified.
TEST(TeoriaVerifiche, ArchiviDelProgrammaDiMurature)
{
    if (!UnrtfPerLaTeoria())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_teoria_gvz");
    auto r = ImportataTeoria("gvz");
    r->CarMat.UsatoCls = r->CarMat.UsatoMur = true;
    r->Imp.Carattere = vantor::Rtf_Fa;
    TContestoStampa c;
    c.r = r.get();
    struct Caso {
        int analisi;
        std::vector<std::string> sezioni, assenti;
        int voci;
    };
    const std::vector<Caso> casi = {
        {2,
         {"Pressoflessione e Taglio nel piano.", "Verifica locale agli appoggi per carichi verticali (Schiacciamento).",
          "Pressoflessione fuori piano."},
         {"Schiacciamento per carichi verticali (EC6).", "Taglio per scorrimento\n"},
         4},
        {0,
         {"Pressoflessione nel piano.", "Schiacciamento per carichi verticali (EC6).", "Pressoflessione fuori piano.",
          "Taglio per scorrimento\n"},
         {"Pressoflessione e Taglio nel piano.", "Verifica locale agli appoggi"},
         4},
        {1, {"Schiacciamento per carichi verticali (EC6).", "Pressoflessione fuori piano."}, {"Pressoflessione e Taglio"}, 4},
    };
    for (const auto& k : casi) {
        r->TipoAnalisiOriz = static_cast<nubrel::TTipoAnalisi>(k.analisi);
        vantor::StampaAlign = 0;
        const std::string t = DocumentoTeoria(d / "gvz.rtf", [&] { StampaTeoriaVerificheGenerale(c); });
        EXPECT_EQ(vantor::StampaAlign, 3) << k.analisi;
        // The concrete of the lintels, not the general one.
        EXPECT_NE(t.find("- Architravi"), std::string::npos);
        EXPECT_NE(t.find("- Nel caso di sola flessione i campi possibili sono 4, 5 e 6."), std::string::npos);
        EXPECT_EQ(t.find("Flessione composta deviata"), std::string::npos);
        EXPECT_NE(t.find("coefficiente di materiale del calcestruzzo (1.6);"), std::string::npos);
        EXPECT_NE(t.find("indicato nel prospetto 4.13 dell"), std::string::npos);
        EXPECT_NE(t.find("Elementi in Muratura."), std::string::npos);
        for (const auto& x : k.sezioni)
            EXPECT_NE(t.find(x), std::string::npos) << k.analisi << ": " << x;
        for (const auto& x : k.assenti)
            EXPECT_EQ(t.find(x), std::string::npos) << k.analisi << ": " << x;
        // Greek letters and signs as the document's reader gives them back.
        std::string testo;
        for (const auto& b : vantor::LeggiRtf(DocumentoTeoria(d / "gvz.rtf", [&] { StampaTeoriaVerificheGenerale(c); },
                                                              false))
                                 .blocchi)
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
                testo += p->testo + "\n";
        for (const char* x : {"VSd ≤ VRd1", "TSd ≤ TRd2", "ν\t= 0.7 (0.7 - fck / 200) ≥ 0.35;", "σ0c\t = 0.85 · 0.83 · Rck / γc;",
                              "Fa = (Wa · Sa · γI) / qa"})
            EXPECT_NE(testo.find(x), std::string::npos) << x;
        const auto muri = testo.substr(testo.find("Elementi in Muratura."));
        int voci = 0;
        for (auto i = muri.find("\t•\t"); i != std::string::npos; i = muri.find("\t•\t", i + 1))
            ++voci;
        EXPECT_EQ(voci, k.voci) << k.analisi;
    }
    // A report of this program's archive never holds the lintels.
    r->extArch = "mvq";
    const std::string mvq = DocumentoTeoria(d / "mvq.rtf", [&] { StampaTeoriaVerificheGenerale(c); });
    EXPECT_EQ(mvq.find("- Architravi"), std::string::npos);
    EXPECT_NE(mvq.find("- Elementi in Muratura -"), std::string::npos);
    // Every plain run in Arial, the Greek letters in runs of their own.
    r->extArch = "gvz";
    const std::string rtf = DocumentoTeoria(d / "gvz.rtf", [&] { StampaTeoriaVerificheGenerale(c); }, false);
    int greche = 0;
    for (auto k = rtf.find("{\\f", rtf.find("\\pard")); k != std::string::npos; k = rtf.find("{\\f", k + 1)) {
        const auto spazio = rtf.find(' ', k);
        const std::string testo = rtf.substr(spazio + 1, rtf.find('}', spazio) - spazio - 1);
        const bool greca = testo.rfind("\\u", 0) == 0;
        greche += greca;
        if (testo.find_first_not_of(" ") != std::string::npos)
            EXPECT_EQ(rtf[k + 3], greca ? '0' : '1') << testo;
    }
    EXPECT_GT(greche, 50);
}
