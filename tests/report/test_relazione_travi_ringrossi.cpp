// The chapters of the beam spans with a reinforced-concrete enlargement or
// resin injected under the foundation, in an assessed building: the framed
// example's spans checked by the run, the model then marked as an existing
// building under assessment with three strengthening types, and three span
// records given them by the test (an elevation span with a beam
// enlargement, a foundation span with an enlargement and resin, another
// with resin only). The list names the foundation spans' strengthenings,
// once a document; the bending and shear chapters print each record's
// figures with the strengthening's name; the plain tables leave them out.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

using MRg = checkdata::TCampata_Mat_CA;
using PRg = checkdata::TCampataPreFleSLU;
using GRg = checkdata::TCampataTaglioSLU;

// The three indices are zero-based positions in the span record file. They start at -1, meaning
// that no record took that role, so a test asserts the index it needs is not negative before using
// it.
struct TRingrossiTraviRel {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    int64_t elev = -1, fondEntrambi = -1, fondResina = -1;
};

// Builds a small binary file beside the run's base name: an 8-character tag, a 32-bit count, that
// many doubles from 0.1 to 1.5 in steps of 0.1, then six more doubles. That makes 8 + 4 + 15 * 8 +
// 6 * 8 = 180 bytes, in the machine's own byte order. The count must agree with the doubles of the
// loop, as both come from n.
void ScriviCorsaRingrossi(const std::string& base)
{
    // The string serves as a byte buffer. The appends below pass an explicit length, so zero bytes
    // inside the numbers are kept instead of ending the text.
    std::string b = "SEFPGA01";
    const int32_t n = 15;
    b.append(reinterpret_cast<const char*>(&n), 4);
    for (int k = 1; k <= n; ++k) {
        const double l = 0.1 * k;
        b.append(reinterpret_cast<const char*>(&l), 8);
    }
    for (double l : {0.6, 0.4, 100000.0, 0.3, 0.5, 100000.0})
        b.append(reinterpret_cast<const char*>(&l), 8);
    // Binary mode keeps bytes that look like line ends unchanged, and truncation drops the content
    // of an earlier run. The stream is a temporary, so the file is flushed and closed when this
    // statement ends.
    std::ofstream(base + ".calcolazionePGA", std::ios::binary | std::ios::trunc) << b;
}

// Only the name and the kind are set; the other fields keep the values a new record has.
vantor2::Consolidamento_Record TipoRg(const char* nome, uint8_t tipo)
{
    vantor2::Consolidamento_Record r;
    r.Nome = nome;
    r.Tipo = tipo;
    return r;
}

// The framed example whose ground-storey beams are inverted-tee foundation
// beams (web 40, footing 100 x 30, 80 deep).
void CreaEsempioRingrossi(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    vantor2::TSezione f;
    f.Forma = 'F';
    f.Nome = "Trave rovescia";
    f.NumMateriale = 1;
    f.NumMateriale2 = 1;
    f.Fondazione = true;
    // The widths add up to the footing, 40 + 30 + 30 = 100, and the heights to the full depth, 30
    // + 50 = 80.
    f.D[1] = 40;
    f.D[2] = 30;
    f.D[3] = 30;
    f.H[1] = 30;
    f.H[2] = 50;
    // The returned number is what the beams refer to, so the section has to be added before the
    // loop assigns it.
    const int tf = m.AggiungiTipologia(f);
    // Elements count from 1. Level 0 may hold members of other kinds, and those keep their
    // section, as the type test lets just the beams through.
    for (int k = 1; k <= m.GestioneAste.numElementi(0); ++k)
        if (m.GestioneAste.getAsta1(0, k).TipoAsta == nubrel::TTipoAsta::Trave)
            m.GestioneAste.setTipSezione(0, k, tf);
}

// Calculates and checks the example on the first call and hands the same object to later ones, so
// the tests share one model and one set of record files. A failed calculation is kept too: callers
// must assert Riuscito before they read the indices.
TRingrossiTraviRel& RingrossiTraviRel()
{
    static std::unique_ptr<TRingrossiTraviRel> r;
    if (r)
        return *r;
    // The static is filled before the calculation starts, so an early return on failure still
    // leaves a valid object to refer to, and the next test does not repeat the calculation.
    r = std::make_unique<TRingrossiTraviRel>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, "report_travi_ringrossi", CreaEsempioRingrossi);
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    // The record files take their name from this base, so it comes before the generation that
    // creates the elements and before the checks that fill them in.
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, r->e->Base, r->e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateFond, false);
    // The assessment mark comes after the three check phases, so the figures in the records are
    // those of a run on the model without it. The report reads the mark later.
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    ScriviCorsaRingrossi(r->e->Base);
    // Types 1 to 3 after the model's own.
    const int primo = m.EditorConsolidamenti.Conta() + 1;
    // The order of the three additions fixes the numbers written in the records: primo is the
    // foundation enlargement, primo + 1 the resin, primo + 2 the beam enlargement. With no types
    // in the model beforehand they are 1, 2 and 3. Changing the order here means changing the
    // Id_All and Id_Res values below.
    m.ModificaConsolidamenti([](vantor2::TForm_Editor_Tipologie_Consolidamento& e) {
        e.Aggiungi(TipoRg("Allargamento fondazione 20 cm", vantor2::ctAllargamentoSezione));
        e.Aggiungi(TipoRg("Iniezioni di resina", vantor2::ctResineAumentoPortanza));
        e.Aggiungi(TipoRg("Allargamento trave 10 cm", vantor2::ctAllargamentoTrave));
    });
    // Set once more after the edit of the strengthenings, so that the report finds state 2
    // whatever the edit does to it.
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;

    // Walks the records once and gives the roles to the first that qualify: one elevation span,
    // then two foundation spans in file order. The second foundation span can take its role only
    // after the first is taken, so fondResina >= 0 implies that fondEntrambi was found as well.
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
        // The same object is reused for each record, so it is cleared before the next one is read
        // into it.
        c->Clear();
        c->FileRead(i);
        // Spans not of reinforced concrete, those for which ePremoTbs holds, and those without
        // both bending and shear results are passed over, since the tests compare the printed
        // figures with these results.
        if (c->Mater != checkdata::MatCA || c->ePremoTbs() || !c->Mat_CA.PreFle(0).Bool(PRg::Eseguita) ||
            !c->Mat_CA.Taglio(0).Bool(GRg::Eseguita))
            continue;
        // The values set through v end up in c, which is what FileWrite puts back on disk.
        auto v = c->Mat_CA.V();
        if (c->Forma != u'F' && r->elev < 0) {
            r->elev = i;
            v.Set<int32_t>(MRg::Id_All, primo + 2);
        } else if (c->Forma == u'F' && r->fondEntrambi < 0) {
            r->fondEntrambi = i;
            v.Set<int32_t>(MRg::Id_All, primo);
            v.Set<int32_t>(MRg::Id_Res, primo + 1);
        } else if (c->Forma == u'F' && r->fondResina < 0) {
            r->fondResina = i;
            v.Set<int32_t>(MRg::Id_Res, primo + 1);
        } else {
            // A span with no role, such as the second elevation span, goes back to the loop here
            // and its record is not rewritten.
            continue;
        }
        // Written back at the index it was read from, so the number of records and their order
        // stay the same and the printed span number remains i + 1.
        c->FileWrite(i);
    }
    checkdata::TCampata::FileChiudi();
    return *r;
}

// Writes a report holding just the requested paragraphs and returns its text. The report module
// works on global state, so the function sets the context, settings and selection anew at each
// call and releases the model at the end. The caller can get the full outcome through out.
std::string TestoRingrossi(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi,
                           const std::string& nome, report::TEsitoRelazione* out = nullptr)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    // The restored tree may come with paragraphs already selected. Clearing them all first leaves
    // the document with the ids asked for below.
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi) {
        // Paragraph ids are not tree nodes: the table translates one into the other. A zero entry
        // is reported as a failure with its id, instead of showing up later as a chapter that
        // cannot be found.
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    // The global context refers to the caller's example, so it is let go once the file is written.
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    if (out)
        *out = esito;
    return TestoDocumentoRtf(rtf);
}

// Cuts the text from the first occurrence of titolo up to the next occurrence of prossimo, or to
// the end if prossimo is empty or does not follow. A title that is not found gives an empty
// string, which the callers assert against.
std::string CapitoloRg(const std::string& testo, const std::string& titolo, const std::string& prossimo)
{
    const auto a = testo.find(titolo);
    if (a == std::string::npos)
        return {};
    // The search begins past the title itself, so a prossimo that also matches inside the title
    // cannot cut the chapter to nothing.
    const auto b = prossimo.empty() ? std::string::npos : testo.find(prossimo, a + titolo.size());
    return testo.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// Splits each line that has a bar into its cells and ignores the others, so the rows of all tables
// in the chapter come out in one list, headings included. A cell ends at its bar and text after
// the last one is dropped: "5||V|" gives "5", "" and "V".
std::vector<std::vector<std::string>> RigheRg(const std::string& capitolo)
{
    std::vector<std::vector<std::string>> righe;
    std::istringstream s(capitolo);
    std::string riga;
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos)
            continue;
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        righe.push_back(celle);
    }
    return righe;
}

// The first row of span record i, and its position.
std::size_t RigaCampata(const std::vector<std::vector<std::string>>& righe, int64_t i)
{
    // The report numbers spans from 1, so record 4 is looked for as "5". Follow-on rows have an
    // empty first cell and cannot match.
    for (std::size_t k = 0; k < righe.size(); ++k)
        if (!righe[k].empty() && righe[k][0] == std::to_string(i + 1))
            return k;
    // The size stands for "not found"; the tests use it both to require a span and to prove that
    // one is left out.
    return righe.size();
}

std::string FmtRg(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v);
    return b;
}

// The report's whole number: "0" for a value that rounds to zero.
std::string InteroRg(double v)
{
    std::string s = FmtRg("%1.0f", v);
    // For example -0.3 prints as "-0" with no decimals, and becomes "0".
    return s == "-0" ? "0" : s;
}

// Reads the record back from disk, so the tests compare the report with what is stored and not
// with values kept in memory since the run.
checkdata::TCampata LeggiCampataRg(const std::string& base, int64_t i)
{
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(i);
    checkdata::TCampata::FileChiudi();
    return *c;
}

// The three tests ask for the same chapters, so the strengthening list, the strengthened tables
// and the plain ones stand in one document.
const std::vector<int> ParagrafiRg = {106, 120, 121, 122, 1292, 1293, 136, 137, 1401, 1402};

} // namespace

// The list before the first foundation chapter, once: the foundation span
// with both strengthenings has two rows (the second without identity), the
// one with resin one; the elevation span is not a foundation beam's.
TEST(RelazioneTraviRingrossi, ElencoUnaVoltaPrimaDelleFondazioni)
{
    auto& r = RingrossiTraviRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.elev, 0);
    ASSERT_GE(r.fondResina, 0) << "the example has fewer than two checked foundation spans";
    report::TEsitoRelazione esito;
    const std::string t = TestoRingrossi(*r.e, ParagrafiRg, "travi_ringrossi.rtf", &esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    // The line end is part of the search: the bending and shear titles contain the same words but
    // go on with " - PGA SLV", so without it they would match too.
    const auto a = t.find(" Travi con Ringrossi in CA\n");
    ASSERT_NE(a, std::string::npos) << t;
    // Starting 10 characters further on keeps the first title from being found again.
    EXPECT_EQ(t.find(" Travi con Ringrossi in CA\n", a + 10), std::string::npos) << "the list twice";
    const auto fl = t.find(" Verifica a Flessione Composta Travi con Ringrossi in CA - PGA SLV = ", a);
    // The last bending chapter is the foundation's. A missing title would give npos, which is
    // greater than any position and would pass the comparison below, so the check on fl is what
    // proves that a chapter follows the list.
    const auto fFond = t.rfind(" Verifica a Flessione Composta Travi con Ringrossi in CA - PGA SLV = ");
    EXPECT_NE(fl, std::string::npos);
    EXPECT_LT(a, fFond);
    const auto righe = RigheRg(CapitoloRg(t, " Travi con Ringrossi in CA\n", " Verifica a "));
    ASSERT_FALSE(righe.empty());
    // Row 0 is the table's heading; column 5 holds the kind of strengthening and column 6 its
    // name.
    EXPECT_EQ(righe[0][5], "Tipologia consolidamento");
    const std::size_t k = RigaCampata(righe, r.fondEntrambi);
    // The bound takes in the following row as well, as the span with two strengthenings is read at
    // k and k + 1.
    ASSERT_LT(k + 1, righe.size());
    EXPECT_EQ(righe[k][5], "Allargamenti Sezione");
    EXPECT_EQ(righe[k][6], "Allargamento fondazione 20 cm");
    EXPECT_EQ(righe[k + 1][0], "");
    EXPECT_EQ(righe[k + 1][5], "Resine per Aumento Portanza");
    EXPECT_EQ(righe[k + 1][6], "Iniezioni di resina");
    const std::size_t j = RigaCampata(righe, r.fondResina);
    ASSERT_LT(j, righe.size());
    EXPECT_EQ(righe[j][5], "Resine per Aumento Portanza");
    EXPECT_EQ(RigaCampata(righe, r.elev), righe.size());
}

// Bending: three rows a span, the record's figures, the strengthening's
// name on every row (the resin's where there are both); the plain table of
// the elevation beams leaves the enlarged span out.
TEST(RelazioneTraviRingrossi, FlessioneDaiRecord)
{
    auto& r = RingrossiTraviRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.fondResina, 0);
    const std::string t = TestoRingrossi(*r.e, ParagrafiRg, "travi_ringrossi_fl.rtf");
    const std::string tit = " Verifica a Flessione Composta Travi con Ringrossi in CA - PGA SLV = ";
    // The same title opens the elevation and the foundation chapter. The first occurrence, cut at
    // the shear title, is the elevation one.
    const std::string el = CapitoloRg(t, tit, " Verifica a Taglio");
    ASSERT_FALSE(el.empty()) << t;
    const auto re = RigheRg(el);
    const std::size_t k = RigaCampata(re, r.elev);
    // Three rows are read from k on, so k + 2 has to exist.
    ASSERT_LT(k + 2, re.size()) << el;
    ASSERT_EQ(re[k].size(), 19u);
    const auto c = LeggiCampataRg(r.e->Base, r.elev);
    const auto pf = c.Mat_CA.PreFle(0);
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const auto& row = re[k + s];
        // The results of the three sections lie 140 bytes apart, so the last one starts 280 bytes
        // after the first. The positions are plain floats, 4 bytes apart.
        const std::size_t o = PRg::ValResSezTrave + 140 * s;
        EXPECT_EQ(row[5], "Allargamento trave 10 cm");
        EXPECT_EQ(row[6], FmtRg("%f", pf.Get<float>(PRg::Xpos + 4 * s)));
        EXPECT_EQ(row[9], FmtRg("%f", pf.Get<float>(o + 36)));
        EXPECT_EQ(row[10], std::to_string(pf.Get<int32_t>(o + 56)));
        EXPECT_EQ(row[11], InteroRg(pf.Get<float>(o + 0)));
        const float so = pf.Get<float>(o + 24);
        // Where both acting values are zero, the resistance and factor cells are not compared.
        if (pf.Get<float>(o + 0) != 0 || pf.Get<float>(o + 4) / 100.0f != 0) {
            EXPECT_EQ(row[15], InteroRg(pf.Get<float>(o + 16) / 100.0));
            // A factor above 10000 prints as a dash yet still counts as verified: 12000 gives "-"
            // and "V", 1.0 gives "V", 0.95 gives "NV".
            EXPECT_EQ(row[17], so > 10000 ? "-" : FmtRg("%f", so));
            EXPECT_EQ(row[18], so >= 1 ? "V" : "NV");
        }
        if (s > 0) {
            EXPECT_EQ(row[0], "");
        }
    }
    // Cutting the text at the foundation heading first skips the elevation chapter, which has the
    // same title.
    const std::string fo = CapitoloRg(t.substr(t.find(" Verifiche Travi di Fondazione")), tit, " Verifica a Taglio");
    ASSERT_FALSE(fo.empty());
    const auto rf = RigheRg(fo);
    const std::size_t f = RigaCampata(rf, r.fondEntrambi);
    ASSERT_LT(f, rf.size());
    // This span has an enlargement and resin, and the resin's name is the one printed.
    EXPECT_EQ(rf[f][5], "Iniezioni di resina");
    // The plain elevation table has none of the three.
    const std::string piana = CapitoloRg(t, " Verifiche a Flessione Composta - PGA SLV = ", tit);
    // An empty chapter would make the absence checks below pass for the wrong reason.
    ASSERT_FALSE(piana.empty());
    const auto rp = RigheRg(piana);
    for (int64_t i : {r.elev, r.fondEntrambi, r.fondResina})
        EXPECT_EQ(RigaCampata(rp, i), rp.size()) << i;
}

// Shear: a row per stirrup block ("Cons", "Med", "Fin"), the block's
// figures, the span's outcome.
TEST(RelazioneTraviRingrossi, TaglioDaiRecord)
{
    auto& r = RingrossiTraviRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.elev, 0);
    const std::string t = TestoRingrossi(*r.e, ParagrafiRg, "travi_ringrossi_tg.rtf");
    const std::string cap = CapitoloRg(t, " Verifica a Taglio Travi con Ringrossi in CA - PGA SLV = ", " Verifiche Travi");
    ASSERT_FALSE(cap.empty()) << t;
    const auto righe = RigheRg(cap);
    const std::size_t k = RigaCampata(righe, r.elev);
    ASSERT_LT(k, righe.size()) << cap;
    ASSERT_EQ(righe[k].size(), 21u);
    const auto c = LeggiCampataRg(r.e->Base, r.elev);
    const auto tg = c.Mat_CA.Taglio(0);
    const auto st = checkdata::TStaffature::Leggi(tg.data() + GRg::Staffe);
    ASSERT_GE(st.NumBlocchi, 1);
    // One row per block is read from k on, so the last block's row must still be inside the table.
    ASSERT_LE(k + static_cast<std::size_t>(st.NumBlocchi), righe.size());
    const char* nomi[3] = {"Cons", "Med", "Fin"};
    for (int b = 0; b < st.NumBlocchi; ++b) {
        SCOPED_TRACE(b);
        const auto& row = righe[k + static_cast<std::size_t>(b)];
        // The block is raw bytes addressed by offset; copying four of them into a float avoids any
        // demand on their alignment.
        const uint8_t* bl = st.Sect[static_cast<std::size_t>(b)].data();
        auto f = [&](std::size_t off) {
            float v;
            std::memcpy(&v, bl + off, 4);
            return v;
        };
        EXPECT_EQ(row[5], "Allargamento trave 10 cm");
        EXPECT_EQ(row[6], nomi[b]);
        EXPECT_EQ(row[7], FmtRg("%f", st.AreaStaffa / 100.0));
        EXPECT_EQ(row[11], InteroRg(f(12) / 10.0));
        EXPECT_EQ(row[16], FmtRg("%f", f(0) / 10.0));
        const float sx = f(36);
        EXPECT_EQ(row[18], sx > 10000 ? "-" : FmtRg("%f", sx));
        // The outcome belongs to the span and not to the block, so its rows all show the same
        // letter; zero means verified.
        EXPECT_EQ(row[20], tg.B(GRg::EsitoVerificaTaglio) == 0 ? "V" : "NV");
    }
}
