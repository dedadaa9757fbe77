// The strengthened existing floors of the floor annex (1521) on the framed
// example after its floor check run: the first strip made an existing floor
// whose floor type carries a strengthening (FRP strips, a bonded plate, a
// connected topping), its result entries given hand-made figures at their
// bytes; every printed cell of the strengthening, bending and topping
// tables equals the figure written, the strip leaves the ordinary floor
// chapter, and a factor that is not a number prints "-".
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

using O = checkdata::TOffVoceVerSolaio;
// Byte stride from one result entry to the next in the ".StcRis" file. The test multiplies it by
// the entry index to find where to write, so it must match the size of the stored entry or the
// figures land in other fields.
constexpr std::size_t DimVoceSC = 1928;

// Expected cells go through the same precision rule as the report, so the test compares strings
// and not rounded numbers.
std::string FmtSC(const char* f, double x)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), x); // the report's "%f": two decimals
    return b;
}

// Built on the first call and kept in a static. A failed calculation is kept too and returned with
// Riuscito false, so the caller must test that flag before using the model or its files.
std::unique_ptr<esempio_test::TEsempioCalcolato>& EsempioSC()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return e;
    e = esempio_test::EsempioCondiviso("report_solai_consolidati");
    if (!e->Riuscito)
        return e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerSolai, false);
    // The report reads the check records only when the model is marked as checked, so the state is
    // set by hand after the run.
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return e;
}

// Produces the report with just the paragraphs in `ids` selected and returns the text of the
// written RTF. The model comes from `e`, but the result files are looked up under `base`, which is
// how a patched copy of the folder can be reported with the shared model.
std::string RelazioneSC(esempio_test::TEsempioCalcolato& e, const std::string& base, const std::string& nome,
                        const std::vector<int>& ids, report::TEsitoRelazione& esito)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), base, "consolidati");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    // The tree is global and its defaults may have nodes selected, so each one is switched off
    // before the requested ones are switched on.
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : ids) {
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(base).parent_path() / nome;
    // The destructor runs after the return value has been built, and also if the report throws. It
    // closes the report's calculations first and then drops the global pointers to the model and
    // solver input, so nothing stays bound to this example.
    struct TChiudi {
        ~TChiudi()
        {
            report::ChiudiCalcoliRelazione();
            report::InputMovraRel = nullptr;
            report::SefInputRel.reset();
        }
    } chiudi;
    esito = report::CreaRelazioneSuFile(rtf);
    return TestoDocumentoRtf(rtf);
}

// The data rows of the first table after `etichetta` found after `dopo`
// (the header rows included).
std::vector<std::vector<std::string>> RigheSC(const std::string& testo, const std::string& dopo,
                                              const std::string& etichetta)
{
    std::vector<std::vector<std::string>> righe;
    // The search for the label starts at `dopo`, so a table with the same label earlier in the
    // report is not picked up. If either text is missing the result is empty, which callers use
    // both to fail on a lost table and to prove that one is absent.
    auto a = testo.find(dopo);
    if (a == std::string::npos)
        return righe;
    a = testo.find(etichetta, a);
    if (a == std::string::npos)
        return righe;
    std::istringstream s(testo.substr(a));
    std::string riga;
    // Drops the rest of the label's own line, so that line is never taken for a table row.
    std::getline(s, riga);
    while (std::getline(s, riga)) {
        // Lines without a '|' are skipped until the first row has been found; after that, the
        // first such line ends the table.
        if (riga.find('|') == std::string::npos) {
            if (!righe.empty())
                break;
            continue;
        }
        std::vector<std::string> celle;
        std::size_t p = 0;
        // A cell is the text before a '|', so empty cells are kept and anything after the last bar
        // is dropped: "1||5|" gives "1", "" and "5".
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        righe.push_back(celle);
    }
    return righe;
}

// Gives a case its own folder, emptied first, so that patching the records leaves the shared
// example's files as calculated. Old reports are not copied. The returned base assumes that the
// copied files are named "Archivio" plus an extension.
std::string CopiaCartellaSC(const std::string& base, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(fs::path(base).parent_path()))
        if (f.is_regular_file() && f.path().extension() != ".rtf")
            fs::copy_file(f.path(), dir / f.path().filename());
    return (dir / "Archivio").string();
}

// A figure written at a byte of the entry: distinct for entry, section and field.
float FiguraSC(int entry, int sez, int campo) { return 10.0f * campo + entry + 0.25f * sez + 0.01f; }

// Overwrites four bytes in place with the float's in-memory representation; the bytes around them
// keep what the check run wrote.
void ScriviFloatSC(std::fstream& f, int64_t off, float v)
{
    f.seekp(off);
    f.write(reinterpret_cast<const char*>(&v), sizeof v);
}

// The strengthening kind stored in the floor type (20 FRP strips, 21 bonded plate, 22 connected
// topping) and the name used for the case's folder and trace.
struct TCasoSC {
    int Tipo;
    const char* Nome;
};

} // namespace

// For each kind, the test patches a fresh copy of the records, sets the floor type in the shared
// model, prints the annex and compares its cells. A failed ASSERT leaves the whole test, so the
// kinds after it are not run.
TEST(AllegatiSolaiConsolidati, TabelleComeIRecordPerTipoDiRinforzo)
{
    auto& e = EsempioSC();
    ASSERT_TRUE(e->Riuscito);
    auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(e->Base + ".SolaiTC"));
    ASSERT_FALSE(strisce.empty());
    // The strip must have been checked, since its IndStream is used below to locate its entries in
    // the results file.
    ASSERT_NE(strisce[0].EsitoVerifica, checkdata::EV_None);
    auto& tipi = e->Modello.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    // The floor type number counts from 1, hence the range test here and the `nt - 1` in each
    // access to `tipi`.
    const int nt = strisce[0].NumMaterSolaio;
    ASSERT_GE(nt, 1);
    ASSERT_LE(nt, static_cast<int>(tipi.size()));
    // Only the first strip's floor type is strengthened: the others of the
    // same type stay existing-free (not Esistente) and are not reported here.
    const auto tipoPrima = tipi[static_cast<std::size_t>(nt - 1)];
    // The model is shared through the static example, so the original floor type is put back on
    // every way out, including the early return of a failed ASSERT. The reference stays valid as
    // long as `tipi` is not resized.
    struct TRipristina {
        nubrel::TTipoSolaio& t;
        nubrel::TTipoSolaio v;
        ~TRipristina() { t = v; }
    } ripristina{tipi[static_cast<std::size_t>(nt - 1)], tipoPrima};

    for (const TCasoSC caso : {TCasoSC{20, "frp"}, TCasoSC{21, "piatto"}, TCasoSC{22, "soletta"}}) {
        SCOPED_TRACE(caso.Nome);
        const std::string base = CopiaCartellaSC(e->Base, std::string("report_solai_consolidati_") + caso.Nome);
        auto rec = strisce;
        rec[0].Esistente = true;
        checkdata::ScriviFileRecord(fs::path(base + ".SolaiTC"), rec);
        auto& r = tipi[static_cast<std::size_t>(nt - 1)].Rinforzo;
        // All the fields get the same values for the three kinds and only Tipo differs, so the
        // table has to choose by kind which of them to print.
        r = {};
        r.Tipo = static_cast<uint8_t>(caso.Tipo);
        r.NumMat = 1;
        r.NumMatAcc = 1;
        r.Larghezza = 50;
        r.NumStrati = 2;
        r.Spessore = 0.17f;
        r.DistInizio = 5;
        r.DistFine = 7.5f;
        r.SpessoreGetto = 40;
        r.BarrePerMetro = 5;
        r.FiRete = 8;
        r.PassoConnettori = 25;
        r.RigidezzaConnettore = 12000;
        r.FiConnettore = 12;
        r.HConnettore = 80;
        r.PrdAcciaio = 1450;
        // Hand figures in every result field the chapter prints; the first
        // span's topping factor not a number.
        const int n = rec[0].NAste;
        ASSERT_GE(n, 1);
        {
            // Opening for both reading and writing keeps the existing contents and fails if the
            // file is missing. The enclosing block closes the stream, so the figures are flushed
            // before the report reads them.
            std::fstream f(base + ".StcRis", std::ios::binary | std::ios::in | std::ios::out);
            ASSERT_TRUE(f);
            for (int k = 1; k <= n; ++k)
                for (int s = 0; s < 3; ++s) {
                    // Entry start plus section start: for entry 2, section 1, this is IndStream +
                    // 1928 + Slu + DimSlu. The folder was copied byte for byte, so the strip's
                    // IndStream still holds.
                    const int64_t o = rec[0].IndStream + static_cast<int64_t>(DimVoceSC) * (k - 1) +
                                      static_cast<int64_t>(O::Slu + O::DimSlu * static_cast<std::size_t>(s));
                    // Six consecutive floats take fields 1 to 6; entry 2, section 1, field 3 is 30
                    // + 2 + 0.25 + 0.01 = 32.26.
                    for (int c = 0; c < 6; ++c)
                        ScriviFloatSC(f, o + O::SluNEd + 4 * c, FiguraSC(k, s, c + 1));
                    ScriviFloatSC(f, o + O::SluAflsup, FiguraSC(k, s, 7));
                    ScriviFloatSC(f, o + O::SluAflinf, FiguraSC(k, s, 8));
                    ScriviFloatSC(f, o + O::SluAfRinf, FiguraSC(k, s, 9));
                    ScriviFloatSC(f, o + O::SluFfdd, 2500.0f + k);
                    ScriviFloatSC(f, o + O::SluEpsfdd, 4.125f);
                    for (int c = 0; c < 5; ++c)
                        ScriviFloatSC(f, o + O::SluSolC + 4 * c, FiguraSC(k, s, 11 + c));
                    // Offset 16 is the fifth float of the group, so this replaces the field 15
                    // figure just written and must come after the loop.
                    if (k == 1 && s == 0)
                        ScriviFloatSC(f, o + O::SluSolC + 16, std::numeric_limits<float>::quiet_NaN());
                    ScriviFloatSC(f, o + O::SluTmaxSolC, FiguraSC(k, s, 17));
                    ScriviFloatSC(f, o + O::SluControlloTaglioSolC, FiguraSC(k, s, 18));
                    ScriviFloatSC(f, o + O::SluCsTaglioSolC, 0.5f + k);
                    // Fields 19 to 22 start three floats past SluTmaxSolC; the connector table is
                    // checked against them.
                    for (int c = 0; c < 4; ++c)
                        ScriviFloatSC(f, o + O::SluTmaxSolC + 12 + 4 * c, FiguraSC(k, s, 19 + c));
                }
        }
        report::TEsitoRelazione esito;
        const std::string t = RelazioneSC(*e, base, "consolidati.rtf", {151, 152, 1521}, esito);
        ASSERT_TRUE(esito.scritto);
        ASSERT_NE(t.find(" Verifica Solai Consolidati."), std::string::npos) << t;
        EXPECT_NE(t.find(" - SOLAIO N°  1 - Nome Sezione: "), std::string::npos);
        const std::string cap = " Verifica Solai Consolidati.";

        // The strengthening, as the floor type keeps it, on every span row.
        const auto cons = RigheSC(t, cap, "- CONSOLIDAMENTO -");
        ASSERT_GE(cons.size(), 2u);
        EXPECT_EQ(cons[0][0], "Asta");
        // Expected cells by kind. The first is compared with column 1 and the others sit two
        // columns further right, so column 2 is not compared; an empty string also means not
        // compared. The connector spacing of 25 is expected as "250.00", ten times the stored
        // value.
        const std::vector<std::string> attesi =
            caso.Tipo == 20   ? std::vector<std::string>{"Rinforzo intradosso con frp", "50.00", "2", "0.17", "5.00",
                                                       "7.50"}
            : caso.Tipo == 21 ? std::vector<std::string>{"Rinforzo con Betone Plaquè", "50.00", "0.17", "5.00", "7.50"}
                              : std::vector<std::string>{"Soletta in CA e connettori", "40.00", "-", "", "12.00", "80.00",
                                                         "-", "250.00", "1450.00", "12000.00", "5.00", "8"};
        for (std::size_t i = 1; i < cons.size(); ++i) {
            ASSERT_EQ(cons[i].size(), caso.Tipo == 20 ? 9u : caso.Tipo == 21 ? 8u : 15u);
            EXPECT_EQ(cons[i][0], std::to_string(i));
            EXPECT_EQ(cons[i][1], attesi[0]);
            for (std::size_t c = 1; c < attesi.size(); ++c)
                if (!attesi[c].empty()) {
                    EXPECT_EQ(cons[i][c + 2], attesi[c]) << c;
                }
        }

        // Bending of the strengthened joist: the written figures.
        const auto fl = RigheSC(t, cap, "Verifiche a PressoTensoFlessione");
        // Two heading rows come first, so five rows are the least for one span with its three
        // sections.
        ASSERT_GE(fl.size(), 5u);
        EXPECT_EQ(fl[1][0], "Asta");
        const bool incollato = caso.Tipo != 22;
        std::size_t righe = 0;
        // The spans of the strip, with their own entries (a left cantilever
        // would be entry 1).
        const int primaCampata = strisce[0].sbalzi[1].Esiste ? 2 : 1;
        for (std::size_t i = 2; i < fl.size(); ++i, ++righe) {
            const auto& c = fl[i];
            ASSERT_EQ(c.size(), incollato ? 14u : 11u);
            // Three rows per span: row 4 is section 1 of the second span, which is entry 2, or
            // entry 3 when a left cantilever takes entry 1.
            const int k = primaCampata + static_cast<int>(righe / 3);
            const int s = static_cast<int>(righe % 3);
            EXPECT_EQ(c[0], s == 0 ? std::to_string(righe / 3 + 1) : std::string());
            EXPECT_EQ(c[2], FmtSC("%.2f", FiguraSC(k, s, 1)));
            // Fields 2 and 4 are printed divided by 100: for entry 1, section 0, field 2 holds
            // 21.01 and the cell reads "0.21".
            EXPECT_EQ(c[3], FmtSC("%.2f", FiguraSC(k, s, 2) / 100));
            EXPECT_EQ(c[4], FmtSC("%.2f", FiguraSC(k, s, 3)));
            EXPECT_EQ(c[5], FmtSC("%.2f", FiguraSC(k, s, 4) / 100));
            EXPECT_EQ(c[7], FmtSC("%.2f", FiguraSC(k, s, 7)));
            EXPECT_EQ(c[8], FmtSC("%.2f", FiguraSC(k, s, 8)));
            const float cs = FiguraSC(k, s, 5);
            if (incollato) {
                EXPECT_EQ(c[9], FmtSC("%.2f", FiguraSC(k, s, 9)));
                // Kept in daN/cm²: 2501 daN/cm² is 245.27 MPa.
                EXPECT_EQ(c[10], FmtSC("%.2f", (2500.0f + k) * 0.0980665));
                EXPECT_EQ(c[11], "4.125");
            }
            // A factor of 20 or more is expected as "-". Field 5 is at least 51.01 here, so the
            // cell is "-" and the outcome "V".
            EXPECT_EQ(c[c.size() - 2], cs < 20 ? FmtSC("%.2f", cs) : std::string("-"));
            EXPECT_EQ(c.back(), cs < 1 ? "NV" : "V");
        }
        // Supports less one gives the spans, with three sections each: three supports make six
        // rows. Cantilevers are not counted.
        EXPECT_EQ(righe, 3u * static_cast<std::size_t>(strisce[0].numAppoggi - 1));

        // The topping slab's own tables under a connected topping alone.
        const auto sol = RigheSC(t, cap, "Verifica a PressoTensoFlessione Soletta Collaborante in C.A.");
        const auto tag = RigheSC(t, cap, "Verifica a Taglio Soletta Collaborante in C.A.");
        const auto pio = RigheSC(t, cap, "Verifica resistenza Pioli Connettori");
        if (caso.Tipo != 22) {
            EXPECT_TRUE(sol.empty());
            EXPECT_TRUE(pio.empty());
        } else {
            ASSERT_GE(sol.size(), 5u);
            // The first row: the topping's factor not a number prints "-"
            // and is not a failure.
            EXPECT_EQ(sol[2][2], FmtSC("%.2f", FiguraSC(primaCampata, 0, 11)));
            EXPECT_EQ(sol[2][7], "5 Ø 8");
            EXPECT_EQ(sol[2][8], "-");
            EXPECT_EQ(sol[2][9], "V");
            // The second section keeps its finite factor, 151.26 for entry 1. Unlike in the
            // bending table, a factor above 20 is printed here.
            EXPECT_EQ(sol[3][8], FmtSC("%.2f", FiguraSC(primaCampata, 1, 15)));
            ASSERT_GE(tag.size(), 4u);
            EXPECT_EQ(tag[1][2], FmtSC("%.2f", FiguraSC(primaCampata, 0, 17)));
            EXPECT_EQ(tag[1][3], FmtSC("%.2f", FiguraSC(primaCampata, 0, 18)));
            EXPECT_EQ(tag[1][4], FmtSC("%.2f", 0.5f + primaCampata));
            EXPECT_EQ(tag[1][5], "V");
            ASSERT_GE(pio.size(), 4u);
            EXPECT_EQ(pio[1][2], FmtSC("%.2f", FiguraSC(primaCampata, 0, 19)));
            // This value comes from the floor type's PrdAcciaio, while the cells around it come
            // from the patched entry.
            EXPECT_EQ(pio[1][3], "1450.00");
            EXPECT_EQ(pio[1][4], FmtSC("%.2f", FiguraSC(primaCampata, 0, 20)));
            EXPECT_EQ(pio[1][5], FmtSC("%.2f", FiguraSC(primaCampata, 0, 21)));
            EXPECT_EQ(pio[1][6], FmtSC("%.2f", FiguraSC(primaCampata, 0, 22)));
        }
    }
}
