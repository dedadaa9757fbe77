// The chapters of the verification procedure: which texts each design code,
// preference and family of elements gives, their place in the report and the
// prescriptions that close the element chapters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/vantor/Formato.h"
#include "report/engine/URelazione_Disegno.h"
#include "report/input/URelazione_Teoria.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

// The preferences are one object shared by the whole program, reached through
// checkdata::PreferenzeVerifiche(), so a test that switches options on would change the texts seen
// by later tests. The fixture keeps a copy for the length of each test. Tests may therefore write
// to the preferences freely and need not undo anything.
class Teoria : public EsempioRelazione {
protected:
    void SetUp() override
    {
        EsempioRelazione::SetUp();
        // Taken after the base set-up, so whatever the base class puts into the preferences
        // belongs to the state that is restored.
        preferenze = checkdata::PreferenzeVerifiche();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the preferences go back first, then the base class
        // tears down its own part.
        checkdata::PreferenzeVerifiche() = preferenze;
        EsempioRelazione::TearDown();
    }
    // Text of one chapter written alone into a document.
    std::string Scrivi(const std::function<void()>& scrittore)
    {
        // Each call uses the same file name, so a test that compares two versions of a chapter
        // must work on the returned string and not on the file.
        const fs::path file = cartella / "capitolo.rtf";
        // EXPECT_TRUE and not ASSERT_TRUE: the fatal form leaves the function with a plain return,
        // which does not compile in a function that returns a string.
        EXPECT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
        vantor::StampaInitVar(0);
        scrittore();
        // The document must be closed before it is read back, otherwise the text could be
        // incomplete.
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        return TestoDocumentoRtf(file);
    }
    // Returns a reference into modello, so an assignment through it is seen by the next chapter
    // written from the same model.
    nubrel::TCodiciModello& Codici() { return modello.DatiGenModello.StrutturaDatiGenerali.Codici; }
    checkdata::TPreferenzeVerifiche preferenze;
};

// Counts occurrences that do not overlap, since the search resumes after the end of each match:
// "aa" in "aaaa" is found at 0 and at 2 and gives 2. The searched text must not be empty, because
// the step would then be zero and the loop would not end.
std::size_t Conta(const std::string& t, const std::string& s)
{
    std::size_t n = 0;
    for (auto k = t.find(s); k != std::string::npos; k = t.find(s, k + s.size()))
        ++n;
    return n;
}


TEST_F(Teoria, MuraturaSecondoLaNorma)
{
    struct Caso {
        vantor::TNormativa norma;
        int voci; // list lines
        bool sezioniDM2008;
    };
    // Both codes run on the same model and only Normativa changes, so a difference in the text
    // comes from the code alone.
    for (const Caso c : {Caso{vantor::TNormativa::DM2008, 4, true}, Caso{vantor::TNormativa::DM2018, 2, false}}) {
        Codici().Normativa = c.norma;
        const std::string t = Scrivi([&] { StampaTeoriaElementiMuratura(modello); });
        EXPECT_NE(t.find("Elementi in Muratura."), std::string::npos);
        // A list line is recognised by its bullet between two tabs, so a bullet elsewhere in a
        // sentence is not counted.
        EXPECT_EQ(static_cast<int>(Conta(t, "\t•\t")), c.voci);
        EXPECT_NE(t.find("Pressoflessione nel piano."), std::string::npos);
        // Comparing two booleans checks both directions: the section must be there for DM2008 and
        // must be missing for DM2018. The line end in the searched text ties the match to a line
        // that ends with these words.
        EXPECT_EQ(t.find("Taglio per scorrimento\n") != std::string::npos, c.sezioniDM2008);
        EXPECT_EQ(t.find("Pressoflessione carichi laterali.\n") != std::string::npos, c.sezioniDM2008);
        // Superscripts read back as plain text.
        EXPECT_NE(t.find("Mu = l2 · t · σ0 / 2 · (1 - σ0 / (0.85 · fd))"), std::string::npos);
    }
}

TEST_F(Teoria, AcciaioCompatibilitaSecondoLaNorma)
{
    Codici().Normativa = vantor::TNormativa::DM2018;
    std::string t = Scrivi([&] { StampaTeoriaElementiAcciaio(modello); });
    EXPECT_NE(t.find(" Compatibilità tra fattore di comportamento e classificazione delle sezioni in acciaio"),
              std::string::npos);
    EXPECT_NE(t.find("fattore di comportamento utilizzato."), std::string::npos);
    // The class table has no heading row; the buckling-curve table has one.
    EXPECT_NE(t.find("Sezione di Classe 1|"), std::string::npos);
    // In the text read back, table cells are closed by a vertical bar, so a search with bars
    // checks neighbouring cells of one row together.
    EXPECT_NE(t.find("Sezione laminata ad I|h/b≤2|b|"), std::string::npos);
    EXPECT_NE(t.find("|h/b>2|d|"), std::string::npos);
    EXPECT_NE(t.find("hw|Altezza del pannello|"), std::string::npos);
    EXPECT_NE(t.find("σid ≤ fd"), std::string::npos);
    Codici().Normativa = vantor::TNormativa::DM2008;
    t = Scrivi([&] { StampaTeoriaElementiAcciaio(modello); });
    // The match is byte for byte: the typographic apostrophe and the double blank after TRA are
    // part of the expected heading.
    EXPECT_NE(t.find("- COMPATIBILITA’ TRA  FATTORE DI STRUTTURA E CLASSIFICAZIONE DELLE SEZIONI IN ACCIAIO."),
              std::string::npos);
    EXPECT_NE(t.find("fattore di struttura utilizzato."), std::string::npos);
}

// The formula pictures: a fraction stands taller than a line of the same
// text, a subscript widens less than the same letters at full size, and a
// formula with unbalanced braces or an unknown command is refused.
TEST(FormulaDisegnata, MisureEdErrori)
{
    const auto riga = DisegnaFormula("a / b");
    const auto frazione = DisegnaFormula("\\frac{a}{b}");
    EXPECT_GT(frazione.Height(), riga.Height() + 8);
    // The fraction sets its two letters one above the other, while "a / b" needs room for both
    // letters, the blanks and the slash side by side.
    EXPECT_LT(frazione.Width(), riga.Width());
    const auto pedice = DisegnaFormula("f_{yk}");
    const auto piena = DisegnaFormula("fyk");
    EXPECT_LT(pedice.Width(), piena.Width());
    EXPECT_GT(pedice.Height(), piena.Height());
    // Something is drawn, in black on white, inside the margins.
    int scuri = 0;
    // Pixel value 0 is black; each comparison adds 1 or 0, so the sum is the number of black
    // pixels in the whole picture.
    for (int y = 0; y < frazione.Height(); ++y)
        for (int x = 0; x < frazione.Width(); ++x)
            scuri += frazione.Pixel(x, y) == 0;
    EXPECT_GT(scuri, 20);
    for (int x = 0; x < frazione.Width(); ++x)
        EXPECT_NE(frazione.Pixel(x, 0), vantor::TColor{0});
    // Besides braces and the unknown command, the list covers missing arguments: a fraction with
    // no denominator and a superscript sign with nothing after it. The failing text is added to
    // the message, because the loop shares one check.
    for (const char* rotta : {"\\frac{a}", "x_{1", "a}b", "\\integrale{x}", "x^"})
        EXPECT_THROW(DisegnaFormula(rotta), vantor::EMovra) << rotta;
}

// The steel theory draws its lateral-torsional and web-panel formulas, the
// cross-laminated one its twelve check formulas beside the system-coefficient
// graph.
TEST_F(Teoria, FormuleDisegnate)
{
    // Repeats the steps of Scrivi but reads the raw bytes of the file, because pictures are
    // counted by the RTF control word that introduces a PNG and not by any visible text.
    auto immagini = [&](const std::function<void()>& scrittore) {
        const fs::path file = cartella / "formule.rtf";
        EXPECT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
        vantor::StampaInitVar(0);
        scrittore();
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        std::ifstream in(file, std::ios::binary);
        const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return Conta(rtf, "\\pngblip");
    };
    // The steel chapter has a lower bound, the Xlam chapter an exact number: one more picture in
    // the Xlam chapter requires this value to be updated.
    EXPECT_GE(immagini([&] { StampaTeoriaElementiAcciaio(modello); }), 9u);
    EXPECT_EQ(immagini([] { StampaTeoriaElementiXlam(); }), 15u);
}

TEST_F(Teoria, CementoArmatoNuovoEdEsistente)
{
    auto& p = checkdata::PreferenzeVerifiche();
    // Torsion is on for columns and off for beams, so the single list item counted below shows
    // that each family follows its own preference.
    p.Slu.PilasCA.EseguiVerificaTorsione = true;
    p.Slu.TraveCA.EseguiVerificaTorsione = false;
    p.Varie.Gerarchia_Resistenze_Progetta = true;
    p.Slu.PareteCA.UsaSpettroEl_NonDiss = true;
    Codici().Normativa = vantor::TNormativa::DM2008;
    Codici().ClasseDuttilita = 2; // CD"B": no joint item in the column list, the joint section all the same
    std::string t = Scrivi([&] { StampaTeoriaElementiCA(modello); });
    EXPECT_NE(t.find("Elementi in C.A. ."), std::string::npos);
    EXPECT_EQ(Conta(t, "- Verifica dei nodi"), 1u);
    EXPECT_EQ(Conta(t, "\t- Torsione"), 1u); // columns only
    EXPECT_NE(t.find("- Torsione\n"), std::string::npos);
    EXPECT_NE(t.find("- Flessione composta deviata"), std::string::npos);
    EXPECT_NE(t.find("15.4 C/√ν"), std::string::npos);
    EXPECT_NE(t.find("4.1.2.1.7.3 del D.M. 14/01/2008"), std::string::npos);
    // Overstrength 1.20 / 1.00 for the 2008 code, 1.10 in CD"B" for the joints.
    EXPECT_NE(t.find("è assunto pari ad 1.20 per strutture in CD\"A\" e ad 1.00 per strutture in CD\"B\"."),
              std::string::npos);
    EXPECT_NE(t.find("γRd = 1.10 per le strutture in CD\"B\";"), std::string::npos);
    EXPECT_NE(t.find("- Particolari prescrizioni per pareti non dissipative"), std::string::npos);
    EXPECT_NE(t.find("Campo 6 : "), std::string::npos);

    // Only the ductility class changes here. The count of the joint text rises from 1 to 2 because
    // the column list now names the joints in addition to their section.
    Codici().ClasseDuttilita = 1;
    t = Scrivi([&] { StampaTeoriaElementiCA(modello); });
    EXPECT_EQ(Conta(t, "- Verifica dei nodi"), 2u);

    // Assessment of an existing building: bending and shear only.
    Codici().Normativa = vantor::TNormativa::DM2018;
    // The torsion, hierarchy and non-dissipative wall preferences set above are still on, so the
    // missing texts below show that the assessment of an existing building prevails over them.
    Codici().TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    t = Scrivi([&] { StampaTeoriaElementiCA(modello); });
    for (const char* assente : {"- Stabilità", "- Stato tensionale", "- Fessurazione", "- Verifica dei nodi",
                                "gerarchia delle resistenze", "pareti non dissipative", "\t- Torsione"})
        EXPECT_EQ(t.find(assente), std::string::npos) << assente;
    EXPECT_NE(t.find("- PressoTensoFlessione Deviata"), std::string::npos);
}

TEST_F(Teoria, ElencoAcciaiTagliaA14Caratteri)
{
    auto& mat = modello.EditorMateriali;
    // The steel slots are numbered from 1. All are cleared first so that steels already marked in
    // the model cannot enter the lists.
    for (int i = 1; i <= vantor2::NumMaterialiPerTipo; ++i)
        mat.AcciaioArm(i).Usato = false;
    mat.AcciaioArm(1).Nome = "B450C";
    mat.AcciaioArm(1).Usato = true;
    mat.AcciaioArm(3).Nome = "Acciaio 13 ca"; // 13 characters: the blank is cut
    mat.AcciaioArm(3).Usato = true;
    mat.AcciaioArm(4).Nome = "Acciaio 14 car"; // 14: no separator at all
    mat.AcciaioArm(4).Usato = true;
    std::string incr, plast, mp;
    ElencoAcciaiPerModelloCostitutivo(modello, incr, plast);
    ElencoAcciaiMenegottoPinto(modello, mp);
    // Each name is joined with a comma and a blank and then cut to 14 characters: "B450C, " has 7
    // and stays whole, "Acciaio 13 ca, " has 15 and loses the blank, and the 14-character name
    // fills the limit by itself. Slot 2 is unused and leaves no gap.
    EXPECT_EQ(plast, "B450C, Acciaio 13 ca,Acciaio 14 car");
    EXPECT_TRUE(incr.empty());
    EXPECT_TRUE(mp.empty());
}

TEST_F(Teoria, NonLineareSoloProcedura)
{
    Codici().TipoAnalisi = 2;
    Codici().Normativa = vantor::TNormativa::DM2018;
    // The paragraph tree depends on the analysis type, so it is rebuilt after the codes are set. A
    // node number of 0 means that the paragraph is not in the tree: here the procedure has a node
    // and the concrete chapter has none.
    RipristinaAlberoParagrafi();
    EXPECT_NE(NodiAlberoParagrafi[13], 0);
    EXPECT_EQ(NodiAlberoParagrafi[14], 0);
    const fs::path file = cartella / "r.rtf";
    // Fatal on failure, since the checks that follow read this file.
    ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
    const std::string t = TestoDocumentoRtf(file);
    EXPECT_NE(t.find("Procedura di Verifica degli elementi."), std::string::npos);
    EXPECT_NE(t.find("Kent & Park (1971)"), std::string::npos);
    EXPECT_NE(t.find("Panagiotakos & Al. (2001)"), std::string::npos);
    EXPECT_EQ(t.find("Elementi in C.A."), std::string::npos);
    // No element chapter was written: no prescriptions.
    EXPECT_EQ(t.find("distribuzione irregolari di tamponamenti"), std::string::npos);
}

// A pushover calculation describes its own calculation type: the capacity
// curve and the displacement demand, with the spectrum table of its norm;
// the linear calculation type is not written.
TEST_F(Teoria, TipoCalcoloNonLineare)
{
    Codici().TipoAnalisi = 2;
    struct Caso {
        vantor::TNormativa norma;
        const char* tabella;
    } casi[] = {{vantor::TNormativa::DM2008, "tabella 3.2.VII del punto 3.2.3.2.2 del D.M. 14/01/2008."},
                {vantor::TNormativa::DM2018, "tabella 3.2.VI del punto 3.2.3.2.2 del D.M. 17/01/2018."}};
    for (const auto& c : casi) {
        Codici().Normativa = c.norma;
        // Rebuilt in each round, after the code has been changed, so that the report follows the
        // current settings.
        RipristinaAlberoParagrafi();
        const fs::path file = cartella / "r.rtf";
        ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
        const std::string t = TestoDocumentoRtf(file);
        const auto k = t.find("Tipo di calcolo. (ANALISI STATICA NON LINEARE)");
        ASSERT_NE(k, std::string::npos);
        EXPECT_LT(k, t.find("Procedura di Verifica degli elementi."));
        EXPECT_NE(t.find("Newton-Raphson"), std::string::npos);
        EXPECT_NE(t.find("curva di capacità"), std::string::npos);
        EXPECT_NE(t.find(c.tabella), std::string::npos);
        EXPECT_EQ(t.find("ANALISI ORIZZONTALE"), std::string::npos);
        EXPECT_EQ(t.find("ANALISI STATICA LINEARE"), std::string::npos);
    }
    // The linear analyses keep the linear paragraph.
    Codici().TipoAnalisi = 1;
    RipristinaAlberoParagrafi();
    // Written to a file of its own, so the text checked here cannot come from the pushover report.
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "l.rtf").scritto);
    EXPECT_EQ(TestoDocumentoRtf(cartella / "l.rtf").find("NON LINEARE"), std::string::npos);
}

TEST_F(Teoria, PrescrizioniDopoICapitoliDegliElementi)
{
    auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
    ASSERT_GE(d.NumPiani, 1);
    // Floors are numbered from 1 and get 1.25, 1.50, 1.75 and so on. Multiples of a quarter are
    // exact in float, so the value stored here and the one computed in double for the last table
    // row agree.
    for (int k = 1; k <= d.NumPiani; ++k)
        d.Piani[k].SovraresistenzaTamp = 1.0f + 0.25f * static_cast<float>(k);
    d.Codici.Normativa = vantor::TNormativa::DM2018;
    d.Sito.ClasseUso = 2;
    RipristinaAlberoParagrafi();
    const fs::path file = cartella / "r.rtf";
    ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
    // A copy for looking at the pages (MOVRA_COPIA_RELAZIONE=folder).
    if (const char* copia = std::getenv("MOVRA_COPIA_RELAZIONE"))
        fs::copy_file(file, fs::path(copia) / "teoria.rtf", fs::copy_options::overwrite_existing);
    std::string t = TestoDocumentoRtf(file);
    const auto ca = t.find("Elementi in C.A. .");
    const auto tamp = t.find("- Particolari prescrizioni per distribuzione irregolari di tamponamenti ed impianti");
    const auto dut = t.find("- Operazioni per il controllo della duttilità (DUT) richiesta dagli elementi in c.a");
    const auto dati = t.find("Dati Generali");
    ASSERT_NE(ca, std::string::npos);
    EXPECT_LT(ca, tamp);
    // A prescription that is not found has the position npos, the largest value, and so fails the
    // comparison in which it stands on the left. The chain therefore checks presence as well as
    // order.
    EXPECT_LT(tamp, dut);
    EXPECT_LT(dut, dati);
    // The line end after the heading row and after the first floor shows that the table has just
    // these two columns.
    EXPECT_NE(t.find("Impalcato|Fatt. Sovr.|\n1|1.25|\n"), std::string::npos);
    EXPECT_NE(t.find(std::to_string(d.NumPiani) + "|" + vantor::Format("%f", {1.0 + 0.25 * d.NumPiani}) + "|"),
              std::string::npos);

    // Use class IV: no ductility note; without the concrete chapter, no
    // prescription at all.
    d.Sito.ClasseUso = 4;
    // The tree is not rebuilt from here on, so the selection made by hand stays in force for the
    // reports that follow.
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[14], true);
    ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
    t = TestoDocumentoRtf(file);
    EXPECT_NE(t.find("distribuzione irregolari di tamponamenti"), std::string::npos);
    EXPECT_EQ(t.find("controllo della duttilità"), std::string::npos);
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[14], false);
    ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
    t = TestoDocumentoRtf(file);
    // The procedure text is still present, so the missing prescription is due to the deselected
    // chapter and not to an empty report.
    EXPECT_NE(t.find("Procedura di Verifica degli elementi."), std::string::npos);
    EXPECT_EQ(t.find("distribuzione irregolari di tamponamenti"), std::string::npos);
}

TEST_F(Teoria, LegnoEXlam)
{
    std::string t = Scrivi([] { StampaTeoriaElementiLegno(); });
    EXPECT_NE(t.find("Elementi in Legno."), std::string::npos);
    // The sentence must appear twice in the timber chapter; a simple search would still pass if
    // one of the two were lost.
    EXPECT_EQ(Conta(t, ": 0.7 per le sezioni rettangolari, 1.0 per le altre sezioni;"), 2u);
    EXPECT_NE(t.find("(vale 0.2 per legno massiccio e 0.1 per legno lamellare)"), std::string::npos);
    EXPECT_NE(t.find("Verifica a taglio-torsione."), std::string::npos);
    t = Scrivi([] { StampaTeoriaElementiXlam(); });
    EXPECT_NE(t.find("Elementi in Xlam."), std::string::npos);
    EXPECT_NE(t.find("Il valore del coefficiente di sistema si considera pari a 1.25."), std::string::npos);
    EXPECT_NE(t.find("Verifica di Rolling"), std::string::npos);
}

} // namespace
