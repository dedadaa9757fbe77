// The RTF reader on other writers' constructs and on damaged input.
#include <gtest/gtest.h>

#include <random>

#include "platform/vantor/Errori.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/RtfScrittura.h"

using namespace vantor;

namespace {

// Sample shared by two tests. Its last byte must stay the brace that closes the document: the
// truncation test expects an error for any shorter prefix, and a prefix that already held that
// brace would read well. It must hold no zero byte either, since a std::string built from a
// literal stops there.
const std::string kCampione =
    "{\\rtf1\\ansi\\ansicpg1252\\uc1{\\fonttbl{\\f0 Times;}}{\\colortbl;\\red0\\green0\\blue0;}"
    "{\\header\\pard Testa\\par}"
    "\\pard\\outlinelevel0{\\b 1 Titolo}\\par"
    "\\pard caff\\'e8 \\u963\\'3f\\u8804?x {\\*\\ignota dati} \\{graffe\\}\\tab fine\\par"
    "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row"
    "\\pard{\\pict\\pngblip\\bin4 \x01\x02}\x03\x04}\\par"
    "\\pard dopo\\par}";

} // namespace

TEST(RtfLettura, TestoTabelleTitoli)
{
    // Five blocks come from the sample: heading, text, table, picture paragraph, final paragraph.
    // The font table, colour table and header make no block, so text of theirs leaking into the
    // body would change the count or the indexes used below.
    auto r = LeggiRtf(kCampione);
    ASSERT_EQ(r.blocchi.size(), 5u);
    auto& t = std::get<RtfLettoParagrafo>(r.blocchi[0]);
    EXPECT_EQ(t.testo, "1 Titolo");
    // \outlinelevel counts from 0 and livelloSommario from 1, so \outlinelevel0 gives 1.
    EXPECT_EQ(t.livelloSommario, 1);
    EXPECT_TRUE(t.grassetto);
    EXPECT_EQ(std::get<RtfLettoParagrafo>(r.blocchi[1]).testo, "caffè σ≤x  {graffe}\tfine");
    EXPECT_EQ(std::get<RtfLettoTabella>(r.blocchi[2]).righe, (std::vector<std::vector<std::string>>{{"a", "b"}}));
    // Index 4, because the picture paragraph is block 3. Arriving here also shows that \bin4 was
    // taken by length: its four bytes are 0x01, 0x02, a closing brace and 0x03. Were that brace
    // read as syntax, the groups would close one level too early and "dopo" would fall outside the
    // document.
    EXPECT_EQ(std::get<RtfLettoParagrafo>(r.blocchi[4]).testo, "dopo");
    EXPECT_EQ(r.intestazione, "Testa");
    EXPECT_EQ(r.immagini, 1);
}

// Rows whose paragraphs do not say \intbl, as other writers produce them:
// the row starts at \trowd and ends at \row, and the text around stays
// body text. Our writer's rows and Word's (row properties repeated after
// the cells) read the same.
TEST(RtfLettura, RigheSenzaIntbl)
{
    // The three bodies say the same thing in different ways, so one set of expectations serves
    // them all; nome tells in a failure which one was being read.
    struct Caso {
        const char* nome;
        std::string corpo;
    };
    // In the first case "dopo" follows \row with no \pard, so \row alone must end the table. In
    // the third the cells come before any \trowd and need \intbl to be known as cells.
    const std::vector<Caso> casi = {
        {"senza intbl", "\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row"
                        "\\trowd\\cellx1000\\cellx2000 c\\cell d\\cell\\row dopo\\par"},
        {"con intbl", "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row"
                      "\\trowd\\cellx1000\\cellx2000\\pard\\intbl c\\cell d\\cell\\row\\pard dopo\\par"},
        {"proprieta dopo le celle", "\\pard\\intbl a\\cell b\\cell{\\trowd\\cellx1000\\cellx2000\\row}"
                                    "\\pard\\intbl c\\cell d\\cell{\\trowd\\cellx1000\\cellx2000\\row}"
                                    "\\pard dopo\\par"},
    };
    for (const auto& c : casi) {
        const std::string rtf = "{\\rtf1\\ansi\\pard prima\\par " + c.corpo + "}";
        const auto r = LeggiRtf(rtf);
        // Three blocks means that the two consecutive rows join into one table; a table for each
        // row would give four.
        ASSERT_EQ(r.blocchi.size(), 3u) << c.nome;
        EXPECT_EQ(std::get<RtfLettoParagrafo>(r.blocchi[0]).testo, "prima") << c.nome;
        EXPECT_EQ(std::get<RtfLettoTabella>(r.blocchi[1]).righe,
                  (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d"}}))
            << c.nome;
        EXPECT_EQ(std::get<RtfLettoParagrafo>(r.blocchi[2]).testo, "dopo") << c.nome;
        // The same text goes through the second entry point, which builds the full document model
        // with runs and formats instead of plain strings, so both have to agree on where rows
        // start and end.
        const auto d = LeggiDocumentoRtf(rtf);
        ASSERT_EQ(d.blocchi.size(), 3u) << c.nome;
        const auto& t = std::get<RtfTabella>(d.blocchi[1]);
        ASSERT_EQ(t.righe.size(), 2u) << c.nome;
        ASSERT_EQ(t.righe[0].celle.size(), 2u) << c.nome;
        // Checked before runs[0] is touched: an ASSERT leaves the test at once, while an EXPECT
        // would go on and index an empty vector.
        ASSERT_FALSE(t.righe[0].celle[0].runs.empty()) << c.nome;
        EXPECT_EQ(t.righe[0].celle[0].runs[0].testo, "a") << c.nome;
    }
}

TEST(RtfLettura, DanneggiatoDaErroreItaliano)
{
    // messaggio is a fragment looked for inside the exception text, so the rest of the wording can
    // change freely. testo is a std::string because the nesting case is built at run time, with
    // 600 opening braces.
    struct Caso {
        const char* nome;
        std::string testo;
        const char* messaggio;
    } casi[] = {
        {"non rtf", "ciao", "non è un documento RTF"},
        {"vuoto", "", "non è un documento RTF"},
        {"troncato", "{\\rtf1 testo", "gruppi non chiusi"},
        {"chiusura in eccesso", "{\\rtf1 a}}", ""},
        {"hex troncato", "{\\rtf1 a\\'e", "esadecimale"},
        {"bin oltre la fine", "{\\rtf1 {\\pict\\bin999999 ab}}", "binario oltre la fine"},
        {"annidamento", "{\\rtf1 " + std::string(600, '{'), "annidati"},
        {"parametro enorme", "{\\rtf1 \\fs99999999999999 a}", "parametro"},
    };
    // A case that reads without error reaches the name comparison and fails there unless it is the
    // extra closing brace. An exception of another type is not caught here, so it fails the test
    // too.
    for (const auto& c : casi) {
        try {
            LeggiRtf(c.testo);
            // A closing brace after the document's end is ignored.
            EXPECT_STREQ(c.nome, "chiusura in eccesso");
        } catch (const EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << c.nome << ": " << e.what();
        }
    }
}

TEST(RtfLettura, TroncatoEAlteratoMaiCrash)
{
    // Covers each proper prefix, from the empty string to the sample without its last brace. All
    // of them must be refused, since the outermost group is still open or the signature is
    // incomplete.
    for (std::size_t n = 0; n < kCampione.size(); ++n) {
        try {
            LeggiRtf(kCampione.substr(0, n));
            ADD_FAILURE() << "troncato a " << n << " letto senza errore";
        } catch (const EFileDanneggiato&) {
        }
    }
    // The seed is fixed, so a failure comes back on the next run with the same standard library.
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::size_t> pos(0, kCampione.size() - 1);
    // The distribution is over int because the standard does not allow char types here; the value
    // is narrowed when it is stored.
    std::uniform_int_distribution<int> byte(0, 255);
    // Here both outcomes are accepted: three overwritten bytes may land in plain text and leave a
    // valid document, or may break it. What fails the test is a crash or an exception other than
    // EFileDanneggiato.
    for (int prova = 0; prova < 500; ++prova) {
        // A fresh copy for each attempt, so damage does not pile up and each text differs from the
        // sample in at most three bytes.
        std::string t = kCampione;
        for (int k = 0; k < 3; ++k) t[pos(gen)] = static_cast<char>(byte(gen));
        try {
            LeggiRtf(t);
        } catch (const EFileDanneggiato&) {
        }
    }
}

// A last paragraph without \par ends with the document (it was read after the
// group stack had emptied).
TEST(RtfLettura, UltimoParagrafoSenzaPar)
{
    auto r = LeggiRtf("{\\rtf1 a}");
    ASSERT_EQ(r.blocchi.size(), 1u);
    EXPECT_EQ(std::get<RtfLettoParagrafo>(r.blocchi[0]).testo, "a");
    // The bold group closes before the document does, so when the last paragraph is finished the
    // current state is no longer bold. The flag has to come from the text as it was read.
    r = LeggiRtf("{\\rtf1\\pard uno\\par{\\b due}}");
    ASSERT_EQ(r.blocchi.size(), 2u);
    EXPECT_EQ(std::get<RtfLettoParagrafo>(r.blocchi[1]).testo, "due");
    EXPECT_TRUE(std::get<RtfLettoParagrafo>(r.blocchi[1]).grassetto);
}

// Page breaks keep their place: the block that opens each new page.
TEST(RtfLettura, PosizioniDeiSaltiPagina)
{
    // A position is the index of the block that opens the new page, counted without the breaks
    // themselves. With "Titolo" as block 0 and "Intro" as block 1, a break between them is {1}. A
    // \page inside a paragraph splits it in two blocks, and a \page in a header counts for
    // nothing. A \page at the very end gives a position equal to the number of blocks, while a
    // final \sect, with nothing after it, gives none.
    struct Caso {
        const char* nome;
        const char* rtf;
        std::vector<std::size_t> posizioni;
        std::size_t blocchi;
    } casi[] = {
        {"page tra paragrafi", "{\\rtf1\\pard Titolo\\par\\pard\\page\\pard Intro\\par}", {1}, 2},
        {"page dentro un paragrafo", "{\\rtf1\\pard uno\\page due\\par}", {1}, 2},
        {"pagebb", "{\\rtf1\\pard a\\par\\pard\\pagebb b\\par\\pard c\\par}", {1}, 3},
        {"sect con salto", "{\\rtf1\\pard a\\par\\sect\\sectd\\pard b\\par}", {1}, 2},
        {"sect continuo", "{\\rtf1\\pard a\\par\\sect\\sectd\\sbknone\\pard b\\par}", {}, 2},
        {"sect finale", "{\\rtf1\\pard a\\par\\sect}", {}, 1},
        {"prima di una tabella",
         "{\\rtf1\\pard a\\par\\page\\trowd\\cellx900\\pard\\intbl x\\cell\\row\\pard b\\par}", {1}, 3},
        {"due tabelle separate dal salto",
         "{\\rtf1\\trowd\\cellx900\\pard\\intbl x\\cell\\row\\pard\\page\\trowd\\cellx900\\pard\\intbl y\\cell\\row}",
         {1}, 2},
        {"page finale", "{\\rtf1\\pard a\\par\\page}", {1}, 1},
        {"page nell'intestazione", "{\\rtf1{\\header\\pard x\\page\\par}\\pard a\\par}", {}, 1},
    };
    for (const auto& c : casi) {
        const auto r = LeggiRtf(c.rtf);
        EXPECT_EQ(r.posizioniSaltiPagina, c.posizioni) << c.nome;
        EXPECT_EQ(r.blocchi.size(), c.blocchi) << c.nome;
        // The document model carries the same breaks in the same places.
        const auto d = LeggiDocumentoRtf(c.rtf);
        // In the document model a break is a block of its own, so the positions are worked out
        // again by counting the other blocks. Titolo, break, Intro gives pos {1} and leaves k at
        // 2, the figures LeggiRtf reports.
        std::vector<std::size_t> pos;
        std::size_t k = 0;
        for (const auto& b : d.blocchi) {
            if (std::holds_alternative<RtfSaltoPagina>(b)) pos.push_back(k);
            else ++k;
        }
        EXPECT_EQ(pos, c.posizioni) << c.nome;
    }
}

namespace {

// A face, a size and the bold flag; every other property its default.
RtfFormatoCarattere Carattere(RtfFont font, int dimensione, bool grassetto = false)
{
    RtfFormatoCarattere f;
    f.font = font;
    f.dimensione = dimensione;
    f.grassetto = grassetto;
    return f;
}

RtfRun Run(const char* t, RtfFormatoCarattere f = {}) { return {t, f}; }

// Builds a document that touches many properties at once, for the tests that write and read back.
// The blocks are, in order: title, break, contents, break, heading, body paragraph, table. The
// round-trip test takes the body paragraph by its index, 5, and expects six elements in it, so a
// block added before it or an element added to it means changing that test as well.
RtfDocumento DocumentoCompleto()
{
    RtfDocumento d;
    d.impostazioni.intestazione = "RELAZIONE DI CALCOLO - Comune";
    d.impostazioni.piePagina = "Archivio";
    d.impostazioni.numeriPagina = true;
    d.impostazioni.margineSup = 2.5;
    d.impostazioni.margineDx = 1.0;
    d.impostazioni.intestazionePrimaPagina = false;
    d.impostazioni.primaPagina = 3;
    RtfParagrafo titolo;
    titolo.allineamento = 2;
    const RtfFormatoCarattere grande = Carattere(RtfFont::Arial, 18, true);
    titolo.elementi.emplace_back(Run("Edificio in c.a.", grande));
    d.blocchi.emplace_back(titolo);
    d.blocchi.emplace_back(RtfSaltoPagina{});
    // This block marks just the place of the contents; the entries are kept apart, in d.sommario.
    d.blocchi.emplace_back(RtfSommario{});
    d.blocchi.emplace_back(RtfSaltoPagina{});
    RtfParagrafo cap;
    cap.livelloSommario = 1;
    cap.segnalibro = 1;
    cap.elementi.emplace_back(Run("1 Premessa", Carattere(RtfFont::TimesNewRoman, 14, true)));
    d.blocchi.emplace_back(cap);
    // The entry repeats the text, level and bookmark number of the heading above. Keep the two in
    // step, because the bookmark is what ties an entry to its heading.
    d.sommario.push_back({"1 Premessa", 1, 1});
    RtfParagrafo testo;
    testo.allineamento = 3;
    testo.tabulazioniCm = {2.0, 4.5};
    testo.rientroSinistro = 567;
    // Negative beside a positive left indent, which makes a hanging first line: the sign has to
    // survive the round trip.
    testo.rientroPrimaRiga = -283;
    testo.spazioDopo = 120;
    testo.interlinea = 150;
    testo.bordoSotto = true;
    testo.spessoreBordo = 1;
    testo.sfondo = 0xC0C0C0;
    RtfFormatoCarattere rosso{};
    rosso.colore = clRed;
    rosso.corsivo = true;
    RtfFormatoCarattere sim = Carattere(RtfFont::Symbol, 10);
    RtfFormatoCarattere altro{};
    altro.nomeFont = "DejaVu Sans";
    altro.barrato = true;
    altro.sottolineato = true;
    RtfFormatoCarattere apice{};
    apice.apice = true;
    // The accented letter and the tab cannot go through as plain ASCII text, and the trailing
    // space is easily lost next to a control word. Each run here has a format unlike its
    // neighbours', which keeps them apart as separate runs when read back.
    testo.elementi.emplace_back(Run("caffè\tnormale ", {}));
    testo.elementi.emplace_back(Run("rosso", rosso));
    testo.elementi.emplace_back(Run("s", sim));
    testo.elementi.emplace_back(Run(" altro", altro));
    testo.elementi.emplace_back(Run("2", apice));
    RtfImmagine im;
    // Not a complete image: the test compares these as plain bytes, and the size and scale are set
    // separately below.
    im.png = {0x89, 'P', 'N', 'G', 1, 2, 3};
    im.larghezzaPx = 40;
    im.altezzaPx = 20;
    im.scala = 50;
    testo.elementi.emplace_back(im);
    d.blocchi.emplace_back(testo);
    RtfTabella t;
    t.allineamento = 1;
    for (int r = 0; r < 2; ++r) {
        RtfRiga riga;
        riga.intestazione = r == 0;
        for (int k = 0; k < 3; ++k) {
            RtfCella c;
            // Widths of 800, 900 and 1000, all different, so that cells swapped or given a
            // neighbour's width show up in the comparison.
            c.larghezza = 800 + 100 * k;
            c.allineamento = k == 0 ? 0 : 2;
            c.sfondo = r == 0 ? 0xFFFF00 : clNone;
            // The last column is one cell merged over both rows: row 0 starts the merge and row 1
            // continues it. The continuing cell gets no run, since the content belongs to the cell
            // that starts the merge.
            c.unioneVerticaleInizio = r == 0 && k == 2;
            c.unioneVerticaleSegue = r == 1 && k == 2;
            if (!c.unioneVerticaleSegue)
                c.runs.push_back(Run(r == 0 ? "Testa" : "1.50", Carattere(RtfFont::TimesNewRoman, 8, r == 0)));
            riga.celle.push_back(c);
        }
        t.righe.push_back(riga);
    }
    d.blocchi.emplace_back(t);
    return d;
}

} // namespace

// What our writer writes, our reader reads back as the same document: the
// second writing is the same text as the first.
TEST(RtfLettura, DocumentoRilettoUgualeAlloScritto)
{
    const RtfDocumento d = DocumentoCompleto();
    // Comparing two writings covers whatever the writer puts out without an equality operator on
    // the document types. A property the writer left out would be absent from both texts and go
    // unseen, so some values are also checked directly below.
    const std::string prima = ScriviRtf(d);
    const RtfDocumento letto = LeggiDocumentoRtf(prima);
    EXPECT_EQ(ScriviRtf(letto), prima);
    ASSERT_EQ(letto.blocchi.size(), d.blocchi.size());
    const auto& p = std::get<RtfParagrafo>(letto.blocchi[5]);
    ASSERT_EQ(p.elementi.size(), 6u);
    EXPECT_EQ(std::get<RtfRun>(p.elementi[1]).formato.colore, clRed);
    EXPECT_EQ(std::get<RtfRun>(p.elementi[3]).formato.nomeFont, "DejaVu Sans");
    EXPECT_EQ(std::get<RtfImmagine>(p.elementi[5]).scala, 50);
    EXPECT_EQ(std::get<RtfImmagine>(p.elementi[5]).png, (std::vector<uint8_t>{0x89, 'P', 'N', 'G', 1, 2, 3}));
    EXPECT_EQ(p.interlinea, 150);
    // RTF margins are whole twips, about 567 to the centimetre. 2.5 cm is 1417.3 twips, and 1417
    // reads back as 2.4994 cm, so the value is near but not exact.
    EXPECT_NEAR(letto.impostazioni.margineSup, 2.5, 1e-3);
    EXPECT_EQ(letto.impostazioni.piePagina, "Archivio");
    EXPECT_TRUE(letto.impostazioni.numeriPagina);
    EXPECT_FALSE(letto.impostazioni.intestazionePrimaPagina);
    ASSERT_EQ(letto.sommario.size(), 1u);
    EXPECT_EQ(letto.sommario[0].testo, "1 Premessa");
    EXPECT_EQ(letto.sommario[0].segnalibro, 1);
}

// The first part of a report cut anywhere reads as the blocks complete in
// it, each as in the whole report (a long table with the rows it holds);
// what was open at the cut stays out, and nothing is refused as damaged.
TEST(RtfLettura, InizioDiUnDocumentoLettoFinoAlTaglio)
{
    RtfDocumento d = DocumentoCompleto();
    RtfTabella lunga;
    for (int r = 0; r < 30; ++r) {
        RtfRiga riga;
        for (int k = 0; k < 2; ++k) {
            RtfCella c;
            c.larghezza = 1500;
            // The leading :: is needed inside a test body: testing::Test has a member called Run,
            // which would hide the helper of this file.
            c.runs.push_back(::Run(k == 0 ? "riga" : "12,5"));
            riga.celle.push_back(c);
        }
        lunga.righe.push_back(riga);
    }
    d.blocchi.emplace_back(lunga);
    d.blocchi.emplace_back(RtfSaltoPagina{});
    for (const char* t : {"2 Materiali", "Calcestruzzo C25/30", "Acciaio B450C"}) {
        RtfParagrafo p;
        p.elementi.emplace_back(::Run(t));
        d.blocchi.emplace_back(p);
    }
    const std::string rtf = ScriviRtf(d);
    // The reference is the whole text as read back, not d, so each cut is compared with what the
    // same reader makes of the complete document.
    const RtfDocumento intero = LeggiDocumentoRtf(rtf);
    TControlloLetturaRtf soloInizio;
    soloInizio.soloInizio = true;
    std::size_t blocchiPrima = 0;
    bool tabellaInParte = false;
    // Starts at 5, the length of "{\rtf", below which the text cannot be recognised as RTF. The
    // last round takes the whole text, and the block count checked after the loop relies on that.
    for (std::size_t n = 5; n <= rtf.size(); ++n) {
        SCOPED_TRACE(n);
        RtfDocumento parte;
        ASSERT_NO_THROW(parte = LeggiDocumentoRtf(std::string_view(rtf).substr(0, n), soloInizio));
        ASSERT_LE(parte.blocchi.size(), intero.blocchi.size());
        // Reading further may add blocks but must not take back one already given.
        ASSERT_GE(parte.blocchi.size(), blocchiPrima);
        blocchiPrima = parte.blocchi.size();
        // The page settings come before the first block: a cut before it
        // reads only some of them.
        if (parte.blocchi.empty())
            continue;
        // The expected result is the whole document shortened to as many blocks as the cut gave.
        // The contents entries are copied from the part itself, which leaves them out of this
        // comparison: a cut can fall among them.
        RtfDocumento atteso = intero;
        atteso.blocchi.resize(parte.blocchi.size());
        atteso.sommario = parte.sommario;
        // A table may be the last block before its rows are complete, so the expected table is
        // shortened to the same number of rows. If 12 of 30 were read, those 12 must match.
        if (!parte.blocchi.empty() && std::holds_alternative<RtfTabella>(parte.blocchi.back())) {
            const std::size_t righe = std::get<RtfTabella>(parte.blocchi.back()).righe.size();
            auto& t = std::get<RtfTabella>(atteso.blocchi.back());
            ASSERT_LE(righe, t.righe.size());
            // Records that some cut really fell inside the long table; the 30-row threshold keeps
            // the small two-row table from counting. Without this flag the test would also pass
            // with a reader that held tables back until they were complete.
            tabellaInParte = tabellaInParte || (righe > 0 && righe < t.righe.size() && t.righe.size() >= 30);
            t.righe.resize(righe);
        }
        ASSERT_EQ(ScriviRtf(parte), ScriviRtf(atteso));
    }
    EXPECT_TRUE(tabellaInParte);
    EXPECT_EQ(blocchiPrima, intero.blocchi.size());
    // Without the flag a cut file is refused as before.
    EXPECT_THROW(LeggiDocumentoRtf(std::string_view(rtf).substr(0, rtf.size() / 2)), EFileDanneggiato);
}

// The boxes, lines and text boxes of a title page come back with the
// paragraph they are anchored to: a report read and saved again keeps them.
TEST(RtfLettura, FormeRiletteConIlParagrafo)
{
    RtfDocumento d;
    RtfParagrafo p;
    // The three shapes differ in kind, pen and colour, so a property that slipped from one to the
    // next would show.
    RtfForma cornice;
    cornice.x1 = 0.5, cornice.y1 = 1.0, cornice.x2 = 17.0, cornice.y2 = 6.5;
    cornice.riempito = true;
    cornice.coloreRiempimento = 0xE0C0A0;
    cornice.spessoreCm = 0.05;
    cornice.stilePenna = 1;
    RtfForma linea;
    linea.tipo = RtfForma::Tipo::Linea;
    linea.x1 = 1.0, linea.y1 = 4.0, linea.x2 = 9.0, linea.y2 = 2.0; // rising: flipped vertically
    linea.coloreLinea = clRed;
    RtfForma box;
    box.tipo = RtfForma::Tipo::TestoBox;
    box.x1 = 2.0, box.y1 = 2.0, box.x2 = 15.0, box.y2 = 3.0;
    box.stilePenna = 5;
    box.verticale = true;
    box.allineamentoTesto = 2;
    box.testo = {{"Committente: ", Carattere(RtfFont::Arial, 12, true)}, {"Comune di Prova", Carattere(RtfFont::Arial, 12)}};
    // Shapes and text share one list, and their order in it is part of what must come back: the
    // checks below find each one by index.
    p.elementi = {cornice, linea, box, RtfRun{"Relazione di calcolo", {}}};
    d.blocchi.emplace_back(p);
    d.blocchi.emplace_back(RtfParagrafo{});

    const std::string prima = ScriviRtf(d);
    const RtfDocumento letto = LeggiDocumentoRtf(prima);
    EXPECT_EQ(ScriviRtf(letto), prima);
    ASSERT_FALSE(letto.blocchi.empty());
    const auto& q = std::get<RtfParagrafo>(letto.blocchi[0]);
    ASSERT_EQ(q.elementi.size(), 4u);
    const auto& c = std::get<RtfForma>(q.elementi[0]);
    EXPECT_EQ(c.tipo, RtfForma::Tipo::Rettangolo);
    EXPECT_NEAR(c.x2, 17.0, 1e-3);
    EXPECT_NEAR(c.y2, 6.5, 1e-3);
    EXPECT_TRUE(c.riempito);
    EXPECT_EQ(c.coloreRiempimento, 0xE0C0A0u);
    // Much tighter than the tolerance on the coordinates. 0.05 cm is 28.35 twips, and rounding to
    // 28 would give 0.0494, so the thickness has to travel in a finer unit.
    EXPECT_NEAR(c.spessoreCm, 0.05, 1e-6);
    EXPECT_EQ(c.stilePenna, 1);
    const auto& l = std::get<RtfForma>(q.elementi[1]);
    EXPECT_EQ(l.tipo, RtfForma::Tipo::Linea);
    // y1 stays greater than y2: the end points are not put in order, otherwise the rising line
    // would come back as a falling one.
    EXPECT_NEAR(l.y1, 4.0, 1e-3);
    EXPECT_NEAR(l.y2, 2.0, 1e-3);
    EXPECT_EQ(l.coloreLinea, clRed);
    const auto& b = std::get<RtfForma>(q.elementi[2]);
    EXPECT_EQ(b.tipo, RtfForma::Tipo::TestoBox);
    EXPECT_EQ(b.stilePenna, 5);
    EXPECT_TRUE(b.verticale);
    EXPECT_EQ(b.allineamentoTesto, 2);
    ASSERT_EQ(b.testo.size(), 2u);
    EXPECT_EQ(b.testo[0].testo, "Committente: ");
    EXPECT_TRUE(b.testo[0].formato.grassetto);
    EXPECT_EQ(b.testo[1].testo, "Comune di Prova");
    EXPECT_EQ(std::get<RtfRun>(q.elementi[3]).testo, "Relazione di calcolo");
    // The plain reader gives shapes as a number, and the text box counts along with the rectangle
    // and the line.
    EXPECT_EQ(LeggiRtf(prima).forme, 3);

    // An object in a header is counted, not placed in the body.
    const RtfDocumento intest = LeggiDocumentoRtf(
        "{\\rtf1{\\header{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright10\\shpbottom10}}\\par}\\pard testo\\par}");
    ASSERT_EQ(intest.blocchi.size(), 1u);
    EXPECT_EQ(std::get<RtfParagrafo>(intest.blocchi[0]).elementi.size(), 1u);
}

// The tables of contents the reader takes: the entries our writer writes
// (plain paragraphs ending in a page reference after a tab, the hidden
// bookmark where the table stands), those of the reports written before
// inside a TOC field, and an empty table, which keeps its place. A page
// reference in running text is running text.
TEST(RtfLettura, SommarioNelleTreForme)
{
    // Opens the document and ends with a page break, so the part under test begins as block 2. The
    // pieces are valid RTF only when joined in the order used in the loop, because the brace that
    // closes the document is at the end of titolo.
    const std::string testa = "{\\rtf1\\ansi\\ansicpg1252\\uc1{\\fonttbl{\\f0 Times;}}\\pard Prima\\par\\pard\\plain\\page\n";
    const std::string titolo = "\\pard\\outlinelevel1 {\\*\\bkmkstart _Toc1}{\\b 1.1 Titolo}{\\*\\bkmkend _Toc1}\\par}";
    const std::string voce = "\\pard\\plain\\ql\\li240\\tqr\\tldot\\tx9000{\\f0\\fs20 1.1 Titolo\\tab "
                             "{\\field\\flddirty{\\*\\fldinst PAGEREF _Toc1 \\\\h}{\\fldrslt 7}}}\\par\n";
    // An empty bookmark, opened and closed with nothing between. The name comes from the shared
    // constant, so the test follows it if it changes.
    const std::string marcatore = std::string("\\pard\\plain{\\*\\bkmkstart ") + kSegnalibroSommario + "}{\\*\\bkmkend " +
                                  kSegnalibroSommario + "}\n";
    const std::string campoToc = "{\\field{\\*\\fldinst TOC \\\\o \"1-6\" \\\\h \\\\z \\\\u}{\\fldrslt " + voce + "}}\n";
    // The same page reference as in an entry, but with no tab before it and with text after it:
    // that is what keeps this paragraph out of the contents.
    const std::string rinvio = "\\pard Vedi pagina {\\field{\\*\\fldinst PAGEREF _Toc1 \\\\h}{\\fldrslt 7}}.\\par\n";
    struct Caso {
        const char* nome;
        std::string corpo;
        std::size_t voci;
    } casi[] = {{"voci con marcatore", marcatore + voce, 1},
                {"voci senza marcatore", voce, 1},
                {"campo TOC", campoToc, 1},
                {"sommario vuoto", marcatore, 0}};
    for (const auto& c : casi) {
        const std::string rtf = testa + c.corpo + rinvio + titolo;
        const auto d = LeggiDocumentoRtf(rtf);
        // Blocks: "Prima", the page break, the table, the running text, the heading.
        ASSERT_EQ(d.blocchi.size(), 5u) << c.nome;
        EXPECT_TRUE(std::holds_alternative<RtfSaltoPagina>(d.blocchi[1])) << c.nome;
        EXPECT_TRUE(std::holds_alternative<RtfSommario>(d.blocchi[2])) << c.nome;
        ASSERT_EQ(d.sommario.size(), c.voci) << c.nome;
        if (c.voci) {
            EXPECT_EQ(d.sommario[0].testo, "1.1 Titolo") << c.nome;
            // Level 2 agrees with the heading's \outlinelevel1, which counts from 0. Bookmark 1 is
            // the number in _Toc1.
            EXPECT_EQ(d.sommario[0].livello, 2) << c.nome;
            EXPECT_EQ(d.sommario[0].segnalibro, 1) << c.nome;
        }
        const auto& testo = std::get<RtfParagrafo>(d.blocchi[3]);
        ASSERT_FALSE(testo.elementi.empty()) << c.nome;
        // Compares the first 12 characters, the length of "Vedi pagina ", so the check holds
        // whether or not the page number was joined to the same run.
        EXPECT_EQ(std::get<RtfRun>(testo.elementi[0]).testo.substr(0, 12), "Vedi pagina ") << c.nome;
        const auto l = LeggiRtf(rtf);
        EXPECT_EQ(l.sommario.size(), c.voci) << c.nome;
        if (c.voci) {
            // The plain reader keeps the entry as one string with the tab and the page number; the
            // document model above holds the title without them.
            EXPECT_EQ(l.sommario[0], "1.1 Titolo\t7") << c.nome;
        }
    }
}

// The kind of a stop is the \tqX before its \tx; it belongs to that stop
// only, and a written paragraph says it again in the same place.
TEST(RtfLettura, TipiDiTabulazione)
{
    // The kinds seen here are 0 for a stop with no \tq word, 1 for \tqc, 2 for \tqr and 3 for
    // \tqdec. The list stops at the last stop that has a kind: \tqc\tx567\tx1134 gives {1} for two
    // stops, and plain stops give an empty list. A stop beyond the end of the list therefore
    // counts as 0.
    struct Caso {
        const char* parole;
        std::vector<int> tipi;
    };
    const Caso casi[] = {
        {"\\tx567\\tx1134", {}},
        {"\\tqc\\tx567\\tx1134", {1}},
        {"\\tx567\\tqr\\tx1134", {0, 2}},
        {"\\tqdec\\tx567\\tqc\\tx1134\\tqr\\tx2835", {3, 1, 2}},
    };
    for (const auto& c : casi) {
        const std::string rtf = std::string("{\\rtf1\\ansi\\pard") + c.parole + " a\\tab b\\par}";
        const RtfDocumento d = LeggiDocumentoRtf(rtf);
        ASSERT_EQ(d.blocchi.size(), 1u) << c.parole;
        const auto& p = std::get<RtfParagrafo>(d.blocchi[0]);
        // The number of stops cannot be taken from tipi, which may be shorter than the list of
        // stops. The one case with three kinds has three stops, the others two.
        EXPECT_EQ(p.tabulazioniCm.size(), c.tipi.size() == 3 ? 3u : 2u) << c.parole;
        EXPECT_EQ(p.tipiTabulazione, c.tipi) << c.parole;
        // Positions are held in centimetres and written back as twips, so the conversion must
        // return the same whole number: 567 twips is about 1.0001 cm and has to come out as 567
        // again. The words must also stand together in the same order, each \tq right before its
        // \tx.
        EXPECT_NE(ScriviRtf(d).find(c.parole), std::string::npos) << c.parole << "\n" << ScriviRtf(d);
    }
}
