// The materials document ("Relazione sui materiali"): a
// document of its own beside the general report, stating what the materials
// of the works must satisfy (the prescriptions of chapter 11 of the Italian
// technical code) and listing the
// project's materials of each kind with their characteristic values. Only
// the kinds the report's materials panel ticks are written.
#include <cmath>

#include <fmt/format.h>

#include "checkdata/records/UMaterialiVerifica.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Materiali.h"

namespace v = vantor;
using vantor2::TTipoMateriale;

namespace ovrum {

// Splits a timber description of the form "norm - type" at its hyphens: the pair holds the text
// before the first hyphen and the trimmed text after the last one, and whatever stands between is
// dropped. "A - B - C" gives "A " and "C": the first part keeps its blanks. A hyphen inside the
// norm itself would cut it there, since the first hyphen decides. Text without a hyphen is
// returned trimmed in both places, so neither table cell is left empty.
std::pair<std::string, std::string> DivisioneTipoLegno(const std::string& testo)
{
    // Trims blanks and tabs at both ends, leaving other white space and the inside of the text
    // alone.
    auto pulito = [](std::string s) {
        const auto a = s.find_first_not_of(" \t");
        // A text of blanks alone, or an empty one, has no first character to start from; substr
        // with npos as its start would throw, so the empty string is returned here.
        if (a == std::string::npos)
            return std::string();
        // This search cannot fail once the first one has found a character; for a single character
        // a equals b and the length is 1.
        const auto b = s.find_last_not_of(" \t");
        return s.substr(a, b - a + 1);
    };
    // Both searches look for the plain ASCII hyphen, so a longer dash in the text does not split
    // it.
    const auto primo = testo.find('-');
    if (primo == std::string::npos)
        return {pulito(testo), pulito(testo)};
    // With a single hyphen find and rfind meet at the same place and nothing is lost between the
    // two parts. A hyphen at the very end gives an empty second part, because substr may start
    // exactly at the end of the string.
    return {testo.substr(0, primo), pulito(testo.substr(testo.rfind('-') + 1))};
}

// Used for strengths shown without decimals. 2354.5 gives "2355" and 2.5 gives "3", where
// formatting alone would round the half to the even 2; -0.4 rounds to a negative zero, which the
// comparison with 0 replaces by a plain one, so "0" is printed.
std::string FormatoIntero(double x)
{
    // Whole numbers, half away from zero, never "-0".
    const double r = std::round(x);
    // Negative zero compares equal to zero, so this one test catches both and keeps the sign out
    // of the text.
    return fmt::format("{:.0f}", r == 0 ? 0.0 : r);
}

namespace relmat {
namespace {

// The signs ≥, ≤ and ÷ of the Symbol font, back to the text's font after.
constexpr const char* MaggioreUguale = "\xB3";
// The constants are single bytes with this meaning only in the Symbol font; in Windows-1252 the
// same byte is the pound sign. They must therefore reach the text through Segno or SegnoTabella,
// which switch the font before the byte and back after it.
constexpr const char* MinoreUguale = "\xA3";
constexpr const char* Diviso = "\xB8";

// The materials of a kind the document lists: the editor's numbers (1..10)
// of those whose name the report's list of that kind holds, in the
// editor's order.
std::vector<int> Elencati(const TContestoStampa& c, TTipoMateriale tipo, TTipoElencoMateriali elenco)
{
    // The numbers returned are places in the editor's table, not positions in the result: with
    // places 1 and 3 listed the result is {1, 3}. Callers use them to fetch the material again
    // and, for concrete, to find its mix, so they must not be renumbered.
    std::vector<int> n;
    // Without editors there is no material table to read, and the empty result makes a caller's
    // loop do nothing.
    if (c.editori == nullptr)
        return n;
    // Places are numbered from 1, so the upper bound is included.
    for (int i = 1; i <= vantor2::NumMaterialiPerTipo; ++i) {
        const std::string nome = c.editori->Materiali.getNomeMateriale(tipo, i);
        // An empty name is an unused place and is skipped before the list is searched. The link
        // between editor and report is the name alone: a material whose name is no longer in the
        // report's list drops out of the document. The list is picked by the enum's value, so the
        // enum and the array in the context must keep the same order.
        if (!nome.empty() && NomeInElenco(c.materiali[static_cast<std::size_t>(elenco)], nome))
            n.push_back(i);
    }
    return n;
}

// One table column as Tabella passes it to the writer. The tables below fill it with braces by
// position (width, alignment code, mark), so reordering the fields would change them without a
// compile error between the two integers.
struct TColonna {
    int larghezza, codice;
    // Set in this document on the first column of some tables, including those written without a
    // header row, where that column holds the row labels.
    bool contrassegno;
};

// Thin layer over the writer's global print functions that puts the report's font prefix before
// each piece of text. The methods are const because the output goes to the writer and not into the
// object; what they print therefore depends on the order of the calls. One instance is made for
// the whole document and passed to each section.
class TScrittura {
public:
    // The prefix is worked out once here, so a font changed in the record after construction does
    // not reach the text. The record is kept by reference and must outlive the object.
    explicit TScrittura(const TOvrum& r) : r_(r), pre_(PrefissoFontGenerale(r)) {}

    const std::string& pre() const { return pre_; }
    void Riga(const std::string& t) const { v::StampaGenCr(pre_ + t); }
    // The prefix is written even with no text after it, so that an empty line carries the report's
    // font like the lines around it.
    void Vuota() const { v::StampaGenCr(pre_); }
    // One paragraph of several texts.
    void Paragrafo(std::initializer_list<std::string> parti) const
    {
        // The count is needed to recognise the last text, which is the one that ends the
        // paragraph.
        const auto n = parti.size();
        std::size_t k = 0;
        // With three texts the first two go to StampaGen and the third to StampaGenCr, which
        // closes the line; an empty list prints nothing. The texts are joined with no separator,
        // so a blank at the seam must be in one of them. The remaining arguments are spelled out
        // because default arguments do not apply when the function is chosen by a conditional
        // expression.
        for (const auto& p : parti)
            (++k < n ? v::StampaGen : v::StampaGenCr)(pre_ + p, v::clNone, 0, false, false, false, false);
    }
    // Both styles are opened and closed within the same line, so a heading leaves no style open
    // for the text that follows.
    void Titolo(const std::string& t) const { Riga(v::Rtf_B1 + v::Rtf_S1 + t + v::Rtf_B0 + v::Rtf_S0); }
    // A material section's heading: two empty lines before, one after.
    void Sezione(const std::string& t) const
    {
        // The two empty lines are added here and not by the section before, which is why sections
        // may end directly on their last sentence.
        Vuota();
        Vuota();
        Titolo(t);
        Vuota();
    }
    // A sign of the Symbol font inside the text, and inside a table.
    std::string Segno(const char* s) const { return v::Rtf_Fs + s + pre_; }
    // Ends with Rtf_Ft instead of the report's prefix, because a table keeps its own font whatever
    // the report uses. Using Segno in a cell would put the rest of that cell in the report's font.
    // It needs no record, hence static, and Tabella's callers can use it without an instance.
    static std::string SegnoTabella(const char* s) { return v::Rtf_Fs + s + v::Rtf_Ft; }
    // The decree the document follows ("D.M. 17/01/2018"), empty for a code
    // that is neither.
    std::string Decreto() const
    {
        // Callers must expect the empty string for any other code and test for it before building
        // a sentence around the decree.
        return r_.normativa == v::TNormativa::DM2018   ? "D.M. 17/01/2018"
               : r_.normativa == v::TNormativa::DM2008 ? "D.M. 14/01/2008"
                                                        : "";
    }

    // A table in Times New Roman whatever the report's font: the header row
    // (when `intestazione`), then the body rows; a row with in-band tokens
    // goes through the writer's markup-aware row. No empty lines around it.
    static void Tabella(const std::vector<TColonna>& colonne, const std::vector<std::vector<std::string>>& righe,
                        bool intestazione)
    {
        using namespace tabella;
        // The number of columns comes from the descriptions and not from the rows, so it rules how
        // many cells are read from each row.
        const int n = static_cast<int>(colonne.size());
        // The writer takes its column data as parallel arrays, which are shared working storage
        // outside this class. Each call fills only the first n entries; later entries may still
        // hold values of an earlier, wider table. The arrays must have room for the widest table,
        // nine columns here.
        for (std::size_t k = 0; k < colonne.size(); ++k) {
            LarghezzeColonneGenerale[k] = colonne[k].larghezza;
            AllineamentiColonneGenerale[k] = colonne[k].codice;
            ContrassegniColonneGenerale[k] = colonne[k].contrassegno;
        }
        // Must come after the arrays are filled, since it receives them, and before the first row.
        // The font is fixed here, which is what SegnoTabella relies on.
        v::Rtf_ApriTabella(true, 1, n, LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale, "Times New Roman", v::clNone, false,
                           false);
        // Rows are written one by one through the shared cell array, which is overwritten for each
        // of them.
        for (std::size_t i = 0; i < righe.size(); ++i) {
            // Decided anew for each row, so a table can mix plain rows and rows with signs.
            bool segni = false;
            for (std::size_t k = 0; k < colonne.size(); ++k) {
                // A row shorter than the columns is filled up with empty cells, which also clears
                // what the previous row left in them; cells beyond the last column are ignored.
                CelleTabellaGenerale[k] = k < righe[i].size() ? righe[i][k] : std::string();
                // The byte 0xFF marks an in-band token. It never occurs in UTF-8 text, so ordinary
                // accented letters do not set the flag. One cell with a token is enough to send
                // the whole row through the markup-aware writer.
                segni = segni || CelleTabellaGenerale[k].find('\xFF') != std::string::npos;
            }
            // Only the first row can be a header; with the flag off it is written as a body row
            // like the rest.
            const bool testa = intestazione && i == 0;
            // In both branches the span is cut to the columns of this table, because the shared
            // array may be longer and hold older cells.
            if (segni)
                v::Rtf_RigaTabellaGen(std::span<const std::string>(CelleTabellaGenerale.data(), colonne.size()), testa, v::clNone,
                                      false, false);
            else
                v::Rtf_RigaTabella(std::span<const std::string>(CelleTabellaGenerale.data(), colonne.size()), testa, v::clNone, false,
                                   false);
        }
        // Closes the table opened above; text printed before this call would land inside it.
        v::Rtf_ChiudiTabella();
    }
    // The same with one empty line before and after.
    void TabellaStaccata(const std::vector<TColonna>& colonne, const std::vector<std::vector<std::string>>& righe,
                         bool intestazione) const
    {
        // For tables standing between paragraphs. Where two tables must touch, or where the text
        // around already supplies the empty lines, the callers use Tabella instead.
        Vuota();
        Tabella(colonne, righe, intestazione);
        Vuota();
    }

private:
    // Not owned: refers to the caller's record, read here for its technical code.
    const TOvrum& r_;
    std::string pre_;
};

// Closing sentence shared by the concrete, structural steel and timber sections; the masonry
// section ends without it.
const std::string DirezioneLavori = "Qualsiasi altra informazione sarà fornita direttamente dalla Direzione dei lavori.";

// Written whatever materials are ticked and even without editors, since it needs nothing but the
// writer. It spaces its own heading instead of calling Sezione so that the bold flag encloses the
// title alone.
void SezioneGenerale(const TScrittura& s)
{
    s.Vuota();
    s.Vuota();
    // This is global state of the writer, besides the bold tokens that Titolo puts into the line.
    // It has to be cleared right after the heading, or it would still be set when the paragraphs
    // below are printed.
    v::StampaBold = true;
    s.Titolo("Materiali in genere.");
    v::StampaBold = false;
    s.Vuota();
    s.Paragrafo({"I materiali ed i prodotti per uso strutturale, utilizzati nelle opere soggette alle norme tecniche ",
                 "per le costruzioni, devono rispondere ai requisiti indicati nel seguito."});
    s.Vuota();
    s.Riga("I materiali e prodotti per uso strutturale devono essere:");
    s.Vuota();
    s.Riga("- identificati univocamente a cura del produttore, secondo le procedure applicabili;");
    s.Riga("- qualificati sotto la responsabilità del produttore, secondo le procedure applicabili;");
    s.Paragrafo({"- accettati dal Direttore dei lavori mediante acquisizione e verifica della documentazione di ",
                 "qualificazione, nonché mediante eventuali prove sperimentali di accettazione."});
    s.Vuota();
    s.Paragrafo({"I materiali in genere occorrenti per la costruzione delle opere proverranno da quelle località che ",
                 "l'Impresa riterrà di sua convenienza, purché, ad insindacabile giudizio della Direzione dei lavori, ",
                 "siano riconosciuti della migliore qualità e rispondano ai requisiti appresso indicati."});
    s.Vuota();
    s.Paragrafo({"Quando la Direzione dei lavori avrà rifiutata qualsiasi provvista come non atta all'impiego, ",
                 "l'Impresa dovrà sostituirla con altra che corrisponda ai requisiti voluti ed i materiali rifiutati ",
                 "dovranno essere allontanati immediatamente dal cantiere a cura e spese della stessa Impresa."});
    s.Vuota();
    s.Riga("Le prove su materiali e prodotti, a seconda delle specifiche procedure applicabili, devono generalmente "
           "essere effettuate da:");
    s.Vuota();
    s.Paragrafo({"a) laboratori di prova notificati ai sensi dell'art. 18 della Direttiva n. 89/106/CEE;"});
    s.Paragrafo({"b) laboratori di cui all'art. 59 del D.P.R. n. 380/2001;"});
    s.Paragrafo({"c) altri laboratori, dotati di adeguata competenza ed idonee attrezzature, appositamente abilitati ",
                 "dal Servizio Tecnico Centrale."});
    s.Vuota();
    s.Paragrafo({"Qualora si applichino specifiche tecniche europee armonizzate, ai fini della marcatura CE, le attività ",
                 "di certificazione, ispezione e prova dovranno essere eseguite dagli organismi previsti dal sistema ",
                 "di attestazione della conformità del prodotto."});
    s.Vuota();
    s.Paragrafo({"Il richiamo alle specifiche tecniche europee EN armonizzate si intende riferito all'ultima versione ",
                 "pubblicata; il richiamo alle specifiche tecniche volontarie EN, UNI ed ISO si intende riferito alla ",
                 "data di pubblicazione indicata o, in mancanza, all'ultima versione pubblicata."});
}

// Writes the concrete chapters from cement to the finished mix. The reinforcing steel is among
// them, so it appears exactly when concrete is ticked and has no switch of its own. The record and
// the editors are dereferenced without a test: the caller must have checked that the editors
// exist.
void SezioniCalcestruzzo(const TContestoStampa& c, const TScrittura& s)
{
    const TOvrum& r = *c.r;
    const auto& ed = c.editori->Materiali;
    const std::string decreto = s.Decreto();
    // The two names differ only in case: MU is the greater-or-equal sign, mu the less-or-equal
    // sign. Both return to the table's font, so they belong in cells and not in running text.
    const std::string MU = TScrittura::SegnoTabella(MaggioreUguale), mu = TScrittura::SegnoTabella(MinoreUguale);

    s.Sezione("Cementi.");
    s.Paragrafo({"Nelle opere in calcestruzzo armato ordinario e precompresso si useranno esclusivamente cementi ",
                 "dotati di attestato di conformità CE secondo la norma UNI EN 197-1."});
    s.Paragrafo({"Per i getti massivi si useranno cementi a basso calore di idratazione \"LH\" conformi alla norma ",
                 "UNI EN 197-1."});
    s.Paragrafo({"In presenza di ambienti chimicamente aggressivi (classe di esposizione XA secondo le norme UNI EN 206 ",
                 "e UNI 11104) si useranno cementi resistenti ai solfati (UNI 9156) o al dilavamento (UNI 9606)."});
    s.Paragrafo({"Per le grandi dighe si useranno i cementi di cui alla legge 26 maggio 1965 n. 595, art. 1 lettera C, ",
                 "oppure cementi a bassissimo calore di idratazione \"VHL\" conformi alla norma UNI EN 14216."});

    s.Sezione("Acqua di impasto.");
    s.Paragrafo({"Si userà acqua potabile oppure acqua di riciclo, purché conforme alla norma UNI EN 1008."});

    s.Sezione("Aggregati.");
    s.Paragrafo({"Gli aggregati dovranno essere provvisti di marcatura CE ai sensi del D.P.R. 246/93 e conformi alle ",
                 "norme UNI EN 12620 e UNI 8520-2. La massa volumica media del granulo in condizioni di saturazione a ",
                 "superficie asciutta non dovrà essere inferiore a 2300 kg/m³; valori inferiori potranno essere ",
                 "accettati solo se documentati dal produttore e approvati dalla Direzione dei lavori. Per calcestruzzi ",
                 "di classe superiore a C50/60 la massa volumica dovrà essere superiore a 2600 kg/m³."});
    s.Paragrafo({"Gli aggregati non dovranno contenere sostanze dannose in quantità superiori ai limiti della norma ",
                 "UNI 8520 parte 2. In particolare:"});
    s.Paragrafo({"- il contenuto di solfati solubili in acido, espressi come SO3 (UNI-EN 1744-1: 1999 punto 12), dovrà ",
                 "essere inferiore allo 0.2% della massa dell'aggregato (classe AS0,2);"});
    s.Paragrafo({"- il contenuto di zolfo totale (UNI-EN 1744-1: 1999 punto 11) dovrà essere inferiore allo 0.1%;"});
    s.Paragrafo({"- gli aggregati non dovranno contenere silice amorfa reattiva agli alcali, oppure dovranno dare ",
                 "espansioni inferiori ai limiti del prospetto 6 della norma UNI 8520 parte 2 (prove secondo la norma ",
                 "UNI 8520-22)."});
    s.Vuota();
    s.Paragrafo({"La curva granulometrica degli aggregati sarà prescritta dalla Direzione dei lavori e l'Impresa dovrà ",
                 "mantenerla costante per tutta la durata dei getti."});

    s.Sezione("Additivi.");
    s.Paragrafo({"Gli additivi dovranno essere provvisti di marcatura CE e conformi alla norma UNI EN 934 parti 2, 3, 4 ",
                 "e 5; l'idoneità di additivi diversi dovrà essere documentata. Il dosaggio sarà verificato dal ",
                 "produttore del calcestruzzo. Si raccomanda l'impiego di fluidificanti e superfluidificanti e, nella ",
                 "stagione estiva, di ritardanti di presa."});
    s.Paragrafo({"Nelle riprese di getto si impiegheranno ritardanti di presa o agenti adesivi; nei getti invernali, ",
                 "con temperature inferiori a 5°C, si impiegheranno superfluidificanti con acceleranti privi di cloruri."});
    s.Paragrafo({"Per i calcestruzzi esposti a cicli di gelo e disgelo si impiegheranno additivi aeranti, secondo le ",
                 "norme UNI EN 206 e UNI 11104."});

    s.Sezione("Acciai per c.a..");
    s.Riga("Per opere in calcestruzzo armato si userà acciaio in barre del tipo:");
    // One paragraph per listed steel, printed with its editor number. If place 2 is unused or not
    // listed the document shows 1) and 3); the gap is kept so that the numbers match the editor.
    for (int k : Elencati(c, TTipoMateriale::AcciaioArmature, EM_AccArm)) {
        const auto& a = ed.AcciaioArm(k);
        // The grade worked out from the material is used directly as an index, so the function's
        // results and the table of descriptions must stay in step. The strengths are stored in
        // daN/cm² and divided by ten for the text: 4500 is printed as 450 N/mm².
        const std::string grado =
            vantor2::DescrTipoAcciaioArmatureNTC[static_cast<std::size_t>(vantor2::GradoAcciaioArmatureNTC(a))];
        // daN/cm² / 10 = N/mm².
        s.Paragrafo({v::Rtf_B1 + std::to_string(k) + ")" + v::Rtf_B0 + " " + grado + " ",
                     "(ad aderenza migliorata) avente una tensione caratteristica di snervamento minima garantita di ",
                     FormatoF(a.fyk / 10.0) + " N/mm² ", "ed una tensione caratteristica a rottura minima garantita di ",
                     FormatoF(a.ftk / 10.0) + " N/mm²."});
        s.Vuota();
    }
    s.Vuota();
    s.Paragrafo({"Non saranno poste in opera barre ossidate, corrose, recanti difetti superficiali che ne menomino la ",
                 "resistenza o ricoperte da sostanze che ne riducano l'aderenza al conglomerato."});
    s.Vuota();
    s.Paragrafo({"L'acciaio, in ogni forma commerciale, dovrà rispondere alle Norme Tecniche per le Costruzioni, essere ",
                 "qualificato all'origine e riportare il marchio indelebile del produttore."});
    s.Vuota();
    s.Paragrafo({"Nei riguardi della saldabilità, la composizione chimica deve essere in accordo con quanto specificato nel ",
                 decreto.empty() ? std::string("le norme tecniche vigenti.") : decreto + "."});
    s.Paragrafo({"Le proprietà meccaniche devono essere in accordo con quanto specificato nelle Norme Tecniche per le ",
                 "Costruzioni, come riportato nella tabella seguente."});
    // Turns italics off again inside the same cell, so the style does not run into the next one.
    auto corsivo = [](const std::string& t) { return v::Rtf_I1 + t + v::Rtf_I0; };
    // These are the fixed requirements for the steel, not values of the project's materials. The
    // ft/fy row holds a lower and an upper bound in one cell, set apart by 65 blanks because the
    // table has only two columns. The rows agree with each other: 540 / 450 = 1.2 lies between
    // 1.15 and 1.35.
    s.TabellaStaccata({{4000, 3, false}, {4000, 3, false}},
                      {{"Proprietà", "Valore caratteristico"},
                       {corsivo("fy (N/mm²)"), MU + " 450"},
                       {corsivo("ft (N/mm²)"), MU + " 540"},
                       {corsivo("ft/fy"), MU + " 1,15" + std::string(65, ' ') + mu + " 1,35"},
                       {corsivo("Agt (%)"), MU + " 7,5"},
                       {corsivo("fy/fy,nom"), mu + " 1,25"}},
                      true);
    s.Paragrafo({"Prova di piega e raddrizzamento: le barre devono superare la prova senza cricche né rotture con i ",
                 "diametri del mandrino della tabella seguente."});
    // The limits are written so that each diameter falls in one row: 16 mm belongs to the second
    // row (mandrel 5 x 16 = 80 mm) because the third starts strictly above it, and 25 mm to the
    // third (8 x 25 = 200 mm). Keep that pattern of strict and inclusive signs when editing.
    s.TabellaStaccata({{4000, 3, false}, {4000, 3, false}},
                      {{"Diametro nominale (Ø) mm", "Diametro massimo del mandrino"},
                       {"Ø < 12", "4 Ø"},
                       {"12 " + mu + " Ø " + mu + " 16", "5 Ø"},
                       {"16 < Ø " + mu + " 25", "8 Ø"},
                       {"25 < Ø " + mu + " 40", "10 Ø"}},
                      true);
    s.Paragrafo({"Il valore del diametro nominale deve essere concordato all'atto dell'ordine; le tolleranze devono ",
                 "essere in accordo con le Norme Tecniche per le Costruzioni, come riportato nella tabella seguente."});
    // No header row here: the labels are in the first column, which is marked instead, and both
    // rows are written as body rows.
    s.TabellaStaccata({{4000, 3, true}, {2000, 3, false}, {2000, 3, false}},
                      {{"Diametro nominale (mm)", "Da 6  a " + mu + " 8", "Da > 8 a " + mu + " 50"},
                       {"Tolleranza in % sulla sezione", "± 6", "± 4,5"}},
                      false);
    // The same three-way choice as in Decreto, but with whole sentences, since the two decrees
    // differ in the property named and the paragraph cited. A new technical code needs a branch
    // here as well as there; until then it gets the neutral wording.
    if (r.normativa == v::TNormativa::DM2018)
        s.Paragrafo({"I prodotti devono avere una superficie nervata in accordo con il D.M. 17/01/2018. L'area di nervatura "
                     "(o puntellatura) ",
                     "deve essere misurata in accordo a quanto riportato nel paragrafo 11.3.2.10.4 del D.M. 17/01/2018. "
                     "I prodotti ",
                     "devono aver superato le prove di Beam Test effettuate presso un Laboratorio Ufficiale (Legge 1086)."});
    else if (r.normativa == v::TNormativa::DM2008)
        s.Paragrafo({"I prodotti devono avere una superficie nervata in accordo con il D.M. 14/01/2008. L’indice di "
                     "aderenza Ir ",
                     "deve essere misurata in accordo a quanto riportato nel paragrafo 11.2.2.10.4 del D.M. 14/01/2008. "
                     "I prodotti ",
                     "devono aver superato le prove di Beam Test effettuate presso un Laboratorio Ufficiale (Legge 1086)."});
    else
        s.Paragrafo({"I prodotti devono avere una superficie nervata in accordo con le norme tecniche vigenti e ",
                     "devono aver superato le prove di Beam Test effettuate presso un Laboratorio Ufficiale (Legge 1086)."});
    // The boundaries again leave no diameter in two rows: a 12 mm bar takes 0.040, because the
    // last row starts strictly above 12.
    s.TabellaStaccata({{4000, 3, false}, {4000, 3, false}},
                      {{"Diametro nominale mm", "fr oppure fp"},
                       {"5 " + mu + " Ø " + mu + " 6", MU + " 0.035"},
                       {"6 <  Ø " + mu + " 12", MU + " 0.040"},
                       {"Ø > 12", MU + " 0.056"}},
                      true);

    s.Sezione("Conglomerato cementizio.");
    s.Paragrafo({"Per la composizione, la maturazione e la posa in opera del calcestruzzo si seguiranno le indicazioni ",
                 "della norma UNI ENV 13670-1 e delle Linee Guida del Servizio Tecnico Centrale; la classe di ",
                 "esposizione, secondo la norma UNI EN 206-1, sarà quella che garantisce la durabilità dell'opera."});
    s.Vuota();
    s.Paragrafo({"I quantitativi dei diversi materiali da impiegare per la composizione dei conglomerati dovranno ",
                 "corrispondere alle proporzioni seguenti, salvo diverse disposizioni della Direzione dei lavori o ",
                 "dell'elenco prezzi."});
    {
        // The first entry is the header row; the project's mixes follow it. Its nine titles must
        // stay in the same order as the cells pushed below and equal in number to the column
        // descriptions, because Tabella cuts or pads rows silently.
        std::vector<std::vector<std::string>> righe = {{"Classe", "Classe di esposizione", "Consistenza", "Aggregato",
                                                        "Tipo Cemento", "Quantità Cemento [q.li]", "Sabbia [m³]",
                                                        "Ghiaia [m³]", "Acqua [lt]"}};
        // With no concrete listed the loop adds nothing and the table is still written with its
        // header alone.
        for (int k : Elencati(c, TTipoMateriale::Cls, EM_Cls)) {
            // Editor places count from 1 and the mix arrays from 0: the concrete at place 3 has
            // its mix in entry 2. This is why Elencati returns places and not a running count.
            const auto K = static_cast<std::size_t>(k - 1);
            const auto& m = r.CarMat;
            const auto& cls = ed.Cls(k);
            // A concrete with a cube strength is named by its class under the report's technical
            // code; one with Rck at zero has no class to derive and shows its own name.
            // Consistency is kept in the record itself, while the other mix data are in r.CarMat.
            // The mix values are texts and are printed as entered.
            righe.push_back({cls.Rck != 0 ? cls.TipoDaNorm(r.normativa) : cls.Nome, m.classeEspo[K], r.Consistenza[K],
                             "D" + v::Rtf_P1 + "max" + v::Rtf_P0 + " " + m.dimMaxAgg[K], m.TipoCemento[K], m.Cemento[K],
                             m.SabbiaCongl[K], m.Ghiaia[K], m.AcquaCongl[K]});
        }
        // Nine equal columns, one for each title of the header row.
        s.TabellaStaccata(std::vector<TColonna>(9, {4000, 1, false}), righe, true);
    }
    s.Paragrafo({"La Direzione dei lavori potrà modificare le proporzioni dei componenti dell'impasto."});
    s.Vuota();
    s.Paragrafo({"Gli aggregati saranno di almeno due classi granulometriche; la curva granulometrica sarà scelta dal ",
                 "produttore in modo da ottenere la lavorabilità e la resistenza richieste."});
    s.Vuota();
    s.Paragrafo({"La dimensione massima degli aggregati non dovrà superare ¼ della dimensione minima della sezione, ",
                 "l'interferro ridotto di 5 mm, né il copriferro aumentato del 30%."});
    s.Vuota();
    s.Paragrafo({"Gli impasti eseguiti in cantiere saranno confezionati a macchina; le malte saranno premiscelate a secco."});
    s.Vuota();
    // One paragraph in three calls: only the last ends the line. It is written directly and not
    // through Paragrafo because the emphasis begins in the middle of the second piece.
    v::StampaGen(s.pre() + "La distribuzione granulometrica degli inerti, il cemento e la consistenza degli impasti, saranno "
                           "determinate in ");
    v::StampaGen(s.pre() + "funzione della destinazione d'uso ed al procedimento di posa in opera calcestruzzo. " +
                 v::Rtf_S1 + v::Rtf_B1 + "Tutti i calcestruzzi ");
    // The font prefix comes first, so the two styles are opened again after it; they are closed
    // before the full stop, which stays plain.
    v::StampaGenCr(s.pre() + v::Rtf_S1 + v::Rtf_B1 + "messi in opera dovranno essere costipati mediante vibratore meccanico" +
                   v::Rtf_B0 + v::Rtf_S0 + ".");
    s.Vuota();
    s.Paragrafo({"Il produttore del calcestruzzo dovrà garantire la lavorabilità prescritta al momento della consegna in ",
                 "cantiere."});
    s.Vuota();
    s.Riga(DirezioneLavori);
}

// Writes the prescriptions on structural steel, then on welding, bolts, rivets and studs. Only the
// table of steel grades depends on the project; the rest is fixed text. The editors must exist, as
// the caller ensures.
void SezioneAcciaioCarpenteria(const TContestoStampa& c, const TScrittura& s)
{
    const auto& ed = c.editori->Materiali;
    s.Sezione("Acciai per carpenteria.");
    s.Paragrafo({"Gli acciai laminati di uso generale, i tubi senza saldatura e i tubi saldati devono essere conformi ",
                 "alle norme armonizzate UNI EN 10025, UNI EN 10210 e UNI EN 10219-1 e recare la marcatura CE, ",
                 "secondo il sistema di attestazione della conformità 2+."});
    s.Paragrafo({"In mancanza di studi statistici, per i valori caratteristici fyk e ftk si adottano i valori nominali ",
                 "fy = ReH e ft = Rm delle norme di prodotto."});
    s.Vuota();
    s.Riga("Gli acciai per carpenteria in ogni forma commerciale come ad esempio:");
    for (const char* t : {"- laminati mercantili (angolari, L, T, piatti e profilati);",
                          "- travi ad ali parallele del tipo HE e IPE, travi IPN;", "- travi ad U;",
                          "- lamiere e larghi piatti;", "- nastri e profilati cavi finiti a caldo;", "- travi saldate;",
                          "- profilati formati a freddo;", "- tubi saldati;", "- lamiere grecate;"})
        s.Riga(t);
    s.Vuota();
    s.Paragrafo({"dovranno essere conformi alle norme EN 10025, EN 10210 e EN 10219-1; gli acciai destinati alle ",
                 "strutture saldate dovranno avere composizione chimica idonea alla saldatura."});
    s.Vuota();
    s.Paragrafo({"In zona sismica le membrature, le saldature e i bulloni dovranno rispettare i requisiti delle norme ",
                 "sulle costruzioni in acciaio."});
    s.Vuota();
    s.Riga("Per le zone dissipative si applicano le seguenti regole addizionali:");
    s.Vuota();
    s.Paragrafo({"- il rapporto fra i valori nominali della tensione di rottura ftk e della tensione di snervamento fyk ",
                 "deve essere maggiore di 1,20 e l'allungamento a rottura A5, misurato su provino standard, deve essere ",
                 "non inferiore al 20%;"});
    // Running text, so the sign is made with Segno, which returns to the report's font; the table
    // variant would leave the rest of the sentence in the table's font.
    s.Riga("- la tensione di snervamento massima fy,max deve risultare fy,max " + s.Segno(MinoreUguale) + " 1,2 fyk;");
    s.Vuota();
    s.Riga("Per la costruzione in oggetto sono stati usati i seguenti acciai da carpenteria:");
    {
        std::vector<std::vector<std::string>> righe = {
            {"Tipo Acciaio", "Norma di riferimento", "fy [daN/cm²]", "fu [daN/cm²]"}};
        for (int k : Elencati(c, TTipoMateriale::AcciaioCarpenteria, EM_AccCarp)) {
            const auto& m = ed.Generico(TTipoMateriale::AcciaioCarpenteria, k);
            // Element 0 of the description is the reference standard and element 1 the grade; the
            // row below shows them in the opposite order, as the header asks.
            const auto grado = vantor2::DescrTipoAcciaioCarpenterieEC(checkdata::GradoAcciaioCarpenteria(m));
            // Strengths stay in the stored daN/cm², as the column titles say, unlike the
            // reinforcing steel above, which is converted to N/mm². Changing the unit means
            // changing both title and value.
            righe.push_back({grado[1], grado[0], FormatoIntero(m.fk), FormatoIntero(m.fk2)});
        }
        s.TabellaStaccata(std::vector<TColonna>(4, {4000, 1, false}), righe, true);
    }
    s.Riga(DirezioneLavori);
    s.Vuota();

    // Each part of this section ends with one empty line and the next begins with another, which
    // gives the two empty lines that Sezione puts before a heading. Dropping either one makes the
    // spacing uneven.
    s.Vuota();
    s.Titolo("Processo di saldatura.");
    s.Vuota();
    // Each inner list is one paragraph, cut in pieces for Paragrafo and followed by an empty line.
    // A further paragraph is added as another inner list; the blank between two pieces must be
    // written in the text.
    for (const std::initializer_list<std::string>& p : std::initializer_list<std::initializer_list<std::string>>{
             {"La saldatura degli acciai dovrà avvenire con uno dei procedimenti all'arco elettrico codificati secondo ",
              "la norma UNI EN ISO 4063; è ammesso l'uso di procedimenti diversi purché sostenuti da adeguata ",
              "documentazione teorica e sperimentale."},
             {"La saldatura dei connettori a piolo con procedimento all'arco elettrico seguirà la norma UNI EN ISO 14555, ",
              "con i requisiti di qualità del prospetto A1 della sua appendice A."},
             {"I saldatori, gli operatori e i procedimenti dovranno essere qualificati da un ente terzo scelto dal ",
              "costruttore secondo criteri di competenza e di indipendenza."},
             {"Le caratteristiche di duttilità, snervamento, resistenza e tenacità della zona fusa e della zona termica ",
              "alterata non dovranno essere inferiori a quelle del materiale base."},
             {"Si applicheranno le norme UNI EN 1011 parti 1 e 2 per gli acciai ferritici e parte 3 per gli acciai ",
              "inossidabili; la preparazione dei lembi seguirà la norma UNI EN ISO 9692-1."},
             {"Al termine dell'esecuzione si eseguiranno i controlli non distruttivi previsti, in relazione ai livelli ",
              "di qualità stabiliti dal progettista."},
             {"In mancanza di tali dati si adotterà il livello C della norma UNI EN ISO 5817 per le strutture non ",
              "soggette a fatica e il livello B per quelle soggette a fatica."},
             {"L'entità dei controlli sarà stabilita dal collaudatore e dalla Direzione dei lavori: esame visivo esteso ",
              "al 100% delle saldature; metodi superficiali per le saldature a cordone d'angolo e a parziale ",
              "penetrazione; raggi X o gamma o ultrasuoni per i giunti testa a testa a completa penetrazione; soli ",
              "ultrasuoni per i giunti a T a completa penetrazione."},
             {"I metodi di controllo e i livelli di accettabilità saranno stabiliti con riferimento alla norma ",
              "UNI EN 12062."}}) {
        s.Paragrafo(p);
        s.Vuota();
    }

    s.Vuota();
    s.Titolo("Bulloni.");
    s.Vuota();
    s.Paragrafo({"I bulloni - conformi per le caratteristiche dimensionali alle norme UNI EN ISO 4016 e UNI 5592 - ",
                 "devono appartenere alle classi della norma UNI EN ISO 898-1, associate come nella tabella seguente."});
    s.Vuota();
    // This one-row table is the upper heading of the next one and must touch it, so both use
    // Tabella with no empty line between. The widths are matched: 6000 covers the three columns
    // 4.6, 5.6 and 6.8 of 2000 each, and 4000 covers 8.8 and 10.9; both tables total 12000.
    // Changing a width in one requires the same change in the other.
    TScrittura::Tabella({{2000, 1, false}, {6000, 1, false}, {4000, 1, false}}, {{"", "Normali", "Ad alta resistenza"}},
                        true);
    // Screw and nut classes are paired by column, so the two rows must keep the same order. The
    // first column is marked in place of a header row.
    TScrittura::Tabella({{2000, 1, true}, {2000, 1, false}, {2000, 1, false}, {2000, 1, false}, {2000, 1, false},
                         {2000, 1, false}},
                        {{"Vite", "4.6", "5.6", "6.8", "8.8", "10.9"}, {"Dado", "4", "5", "6", "8", "10"}}, false);
    s.Vuota();
    s.Paragrafo({"Le tensioni di snervamento fyb e di rottura ftb delle viti appartenenti alle classi indicate sono ",
                 "riportate nella tabella seguente."});
    const std::vector<TColonna> sei = {{2000, 1, true},  {2000, 1, false}, {2000, 1, false},
                                       {2000, 1, false}, {2000, 1, false}, {2000, 1, false}};
    // The values follow from the class names, which helps to check an edit: for 8.8, ftb is 8 x
    // 100 = 800 and fyb is 0.8 x 800 = 640; for 10.9 they are 1000 and 900.
    s.TabellaStaccata(sei,
                      {{"Classe", "4.6", "5.6", "6.8", "8.8", "10.9"},
                       {"fyb (N/mm²)", "240", "300", "480", "640", "900"},
                       {"ftb (N/mm²)", "400", "500", "600", "800", "1000"}},
                      true);
    s.Paragrafo({"I bulloni per giunzioni ad attrito devono essere conformi alle prescrizioni della tabella precedente; ",
                 "viti e dadi devono essere associati come nella tabella seguente."});
    // Built once because washers and plates share the same cell. The 27 blanks separate the steel
    // from its treatment within the cell, and the sign is the table variant, giving a hardness
    // range from 32 to 40.
    const std::string temprato = "Acciaio C 50 UNI EN 10083-2" + std::string(27, ' ') + "temperato e rinvenuto HRC 32" +
                                 TScrittura::SegnoTabella(Diviso) + " 40";
    s.TabellaStaccata({{2000, 3, false}, {6000, 3, false}, {4000, 3, false}},
                      {{"Elemento", "Materiale", "Riferimento"},
                       {"Viti", "8.8 – 10.9 secondo UNI EN ISO 898-1", "UNI EN 14399 parti 3 e 4"},
                       {"Dadi", "8 - 10 secondo UNI EN 20898-2", "UNI EN 14399 parti 3 e 4"},
                       {"Rosette", temprato, "UNI EN 14399 parti 5 e 6"},
                       {"Piastrine", temprato, "UNI EN 14399 parti 5 e 6"}},
                      true);
    s.Paragrafo({"Gli assiemi vite-dado-rondella ad alta resistenza adatti al precarico devono essere conformi alla ",
                 "norma armonizzata UNI EN 14399-1 e recare la marcatura CE."});
    s.Vuota();
    s.Riga("In zona sismica i collegamenti bullonati devono essere realizzati con bulloni ad alta resistenza di classe 8.8 "
           "o 10.9.");
    s.Vuota();

    s.Vuota();
    s.Titolo("Chiodi.");
    s.Vuota();
    s.Paragrafo({"I chiodi da ribadire a caldo devono essere realizzati con gli acciai della norma UNI 7356."});
    s.Vuota();

    s.Vuota();
    s.Titolo("Connettori a piolo.");
    s.Vuota();
    s.Paragrafo({"L'acciaio dei connettori a piolo deve essere adatto al processo di formazione e saldabile ",
                 "all'elemento che collega, con le caratteristiche meccaniche seguenti:"});
    s.Vuota();
    s.Paragrafo({"- allungamento percentuale a rottura, misurato su provino proporzionale normalizzato, non inferiore ",
                 "a 12;"});
    s.Vuota();
    s.Riga("- rapporto ft / fy " + s.Segno(MaggioreUguale) + " 1,2.");
    s.Vuota();
    s.Paragrafo({"I connettori uniti mediante saldatura speciale senza metallo d'apporto devono essere fabbricati con ",
                 "acciai la cui composizione chimica rispetti i limiti seguenti:"});
    s.Vuota();
    // Each sign returns to the report's font by itself, so the four limits can be chained in one
    // line without further prefixes.
    s.Riga("C " + s.Segno(MinoreUguale) + " 0,18%, Mn " + s.Segno(MinoreUguale) + " 0,9%, S " + s.Segno(MinoreUguale) +
           " 0,04%, P " + s.Segno(MinoreUguale) + " 0,05%.");
}

// Fixed prescriptions followed by the project's timbers. The editors are read without a test, so
// the function may run only where they exist.
void SezioneLegno(const TContestoStampa& c, const TScrittura& s)
{
    const auto& ed = c.editori->Materiali;
    s.Sezione("Legno da costruzione.");
    s.Paragrafo({"La produzione, la fornitura e l'utilizzazione dei prodotti di legno per uso strutturale devono ",
                 "avvenire in applicazione di un sistema di assicurazione della qualità e di un sistema di ",
                 "rintracciabilità che copra la catena di distribuzione dal momento della prima classificazione e ",
                 "marcatura almeno fino al momento della prima messa in opera."});
    s.Paragrafo({"Ogni fornitura deve essere accompagnata dal manuale di posa del produttore; le forniture non conformi ",
                 "saranno rifiutate dalla Direzione dei lavori."});
    s.Paragrafo({"Il progettista indica le caratteristiche dei materiali secondo le indicazioni di questo capitolo."});
    s.Paragrafo({"I fornitori o i produttori garantiscono tali caratteristiche per ogni fornitura, secondo la marcatura ",
                 "CE o le Norme Tecniche per le Costruzioni."});
    s.Paragrafo({"La Direzione dei lavori potrà disporre ulteriori prove di accettazione sul materiale e sui ",
                 "collegamenti."});
    s.Vuota();
    s.Paragrafo({"Il legno massiccio a sezione rettangolare deve essere conforme alla norma armonizzata UNI EN 14081 e ",
                 "recare la marcatura CE (punto A del par. 11.1)."});
    s.Paragrafo({"In mancanza della marcatura CE i produttori devono essere qualificati come previsto al par. 11.7.10 ",
                 "(punto B del par. 11.1)."});
    s.Paragrafo({"Il legno massiccio è un prodotto naturale, classificato in base alla resistenza elemento per elemento."});
    s.Vuota();
    s.Paragrafo({"La classe di resistenza è assegnata mediante un profilo resistente unificato, con riferimento alle ",
                 "norme UNI EN 338 e UNI 11035 parti 1, 2 e 3."});
    s.Vuota();
    s.Paragrafo({"Il profilo resistente può essere ricavato anche da prove sperimentali documentate secondo la norma ",
                 "UNI EN 384;"});
    s.Paragrafo({"le prove di resistenza e di modulo a flessione devono riprodurre gli effetti delle azioni in servizio."});
    s.Vuota();
    s.Paragrafo({"Le specie legnose non previste dalle norme possono essere confrontate, su provini piccoli e netti, con ",
                 "le specie normalizzate."});
    s.Vuota();
    s.Paragrafo({"Gli elementi di legno lamellare incollato devono essere conformi alla norma armonizzata UNI EN 14080; ",
                 "lo spessore e l'area delle lamelle devono rispettare i limiti della norma UNI EN 386."});
    s.Vuota();
    s.Riga("Il legno lamellare deve essere classificato secondo le indicazioni riportate nelle UNI EN 14080.");
    s.Vuota();
    s.Riga("Per la costruzione in oggetto sono stati usati i seguenti legnami da costruzione:");
    {
        std::vector<std::vector<std::string>> righe = {{"Tipo Legno", "Norma di riferimento", "Classe"}};
        for (int k : Elencati(c, TTipoMateriale::Legno, EM_Legno)) {
            // The class is worked out from the material's values together with the classification
            // stored for the same place, so both calls must receive the same k.
            const auto cl = checkdata::ClasseLegnoDaMateriale(ed.Generico(TTipoMateriale::Legno, k),
                                                              ed.ClassificazioneLegno(k));
            // The pair comes as norm first and type second, while the table shows the type first.
            // A description without a hyphen fills both columns with the same text.
            const auto [norma, tipo] = DivisioneTipoLegno(checkdata::DescrTipoLegno(cl.Tipo));
            righe.push_back({tipo, norma, checkdata::descrClasseLegno_SL(cl.Tipo, cl.Classe)});
        }
        s.TabellaStaccata(std::vector<TColonna>(3, {2000, 1, false}), righe, true);
    }
    s.Riga(DirezioneLavori);
}

// Fixed prescriptions, a table of mortar compositions, and the project's own new masonry when
// there is any. Needs both the record and the editors.
void SezioneMuratura(const TContestoStampa& c, const TScrittura& s)
{
    const TOvrum& r = *c.r;
    const auto& ed = c.editori->Materiali;
    s.Sezione("Elementi per muratura.");
    s.Paragrafo({"Gli elementi per muratura portante devono essere conformi alle norme armonizzate della serie ",
                 "UNI EN 771 e recare la marcatura CE (punto A del par. 11.1), secondo il sistema di attestazione della ",
                 "conformità previsto."});
    s.Vuota();
    s.Paragrafo({"La malta per muratura deve essere conforme alla norma armonizzata UNI EN 998-2 e recare la ",
                 "marcatura CE."});
    s.Vuota();
    s.Paragrafo({"La malta è definita dalla sua resistenza media a compressione fm; la categoria di una malta è ",
                 "indicata dalla lettera M seguita da fm espressa in N/mm²; per la muratura portante non sono ammesse ",
                 "malte con fm < 2,5 N/mm2; le prove di resistenza seguono la norma UNI EN 1015-11."});
    s.Vuota();
    s.Paragrafo({"Al fine di raggiungere la resistenza richiesta si possono impiegare malte di composizione prescritta ",
                 "in volume, secondo la tabella seguente."});
    s.Vuota();
    // Nothing is printed after this table here: the empty line is added below only if the
    // project's table follows, otherwise the next chapter brings its own.
    TScrittura::Tabella({{2000, 1, true}, {2000, 1, false}, {2000, 1, false}, {2000, 1, false}, {2000, 1, false},
                         {2000, 1, false}, {2000, 1, false}},
                        {{"Classe", "Tipo malta", "Cemento", "Calce aerea", "Calce idraulica", "Sabbia", "Pozzolana"},
                         {"M 2.5", "Idraulica", "---", "---", "1", "3", "---"},
                         {"M 2.5", "Pozzolanica", "---", "1", "---", "---", "3"},
                         {"M 2.5", "Bastarda", "1", "---", "2", "9", "---"},
                         {"M 5", "Bastarda", "1", "---", "1", "5", "---"},
                         {"M 8", "Cementizia", "2", "---", "1", "8", "---"},
                         {"M 12", "Cementizia", "1", "---", "---", "3", "---"}},
                        true);
    // The project's load-bearing new masonry. The editor keeps a masonry's
    // own characteristic compressive strength fk, not the units': the
    // table lists each by its name, its mortar class ("-" when the
    // masonry states none) and fk. A masonry of an
    // existing building (an archive of existing buildings, or a type of the
    // existing masonries' table) is not a supply and is left out.
    std::vector<std::vector<std::string>> righe = {{"Tipo muratura", "Tipo malta", "fk [daN/cm²]"}};
    // For such an archive the loop is skipped altogether, the row list keeps only its header, and
    // the size test further down then leaves the project's table out.
    if (r.extArch != "gvz")
        for (int k : Elencati(c, TTipoMateriale::Muratura, EM_Mur)) {
            // A positive value denotes a type from the table of existing masonries; zero goes on
            // as new masonry.
            if (ed.TaglioMuratura(k).TipoEsistente > 0)
                continue;
            const auto& m = ed.Generico(TTipoMateriale::Muratura, k);
            // The "not stated" value has to be tested before the description is looked up, so that
            // a dash is shown in its place. The strength fk is printed in the stored daN/cm², with
            // no conversion.
            const uint8_t malta = ed.TaglioMuratura(k).Malta;
            righe.push_back({m.Nome, malta == vantor2::MaltaNonIndicata ? "-" : vantor2::descrTipoMalta(malta),
                             FormatoF(m.fk)});
        }
    // The header counts as one row, so a size of 1 means that no masonry qualified; then neither
    // the introductory sentence nor the table appears. The concrete, steel and timber tables
    // differ in this: they are written even when only the header is left.
    if (righe.size() > 1) {
        s.Vuota();
        s.Riga("Per la costruzione in oggetto sono stati usati i seguenti dati per la muratura portante:");
        s.Vuota();
        TScrittura::Tabella(std::vector<TColonna>{{2000, 1, true}, {2000, 1, false}, {2000, 1, false}}, righe, true);
    }
}

// Depends on the ticks of the record and never on the editors, so it is written even when the
// material sections are skipped. Each kind's block ends with its own empty line, which keeps the
// spacing right for any combination of ticks, including none.
void CapitoloProve(const TOvrum& r, const TScrittura& s)
{
    const auto& m = r.CarMat;
    s.Vuota();
    s.Vuota();
    s.Titolo("Prove sui materiali.");
    s.Vuota();
    // The four tests are independent: several kinds may be ticked and each adds its paragraphs in
    // this fixed order.
    if (m.UsatoCls) {
        s.Paragrafo({"Il calcestruzzo deve essere specificato almeno mediante la classe di resistenza, la classe di ",
                     "consistenza ed il diametro massimo dell'aggregato."});
        s.Vuota();
        s.Paragrafo({"La classe di resistenza è definita dalle resistenze caratteristiche a compressione cubica Rck e ",
                     "cilindrica fck, misurate su cubi di 150 mm di lato e su cilindri di 150 mm di diametro e 300 mm di ",
                     "altezza; i provini prismatici di base 150x150 mm e altezza 300 mm sono equiparati ai cilindri. I ",
                     "provini sono confezionati e maturati secondo le norme UNI EN 12390-1:2002 e UNI EN 12390-2:2002, ",
                     "provati a compressione secondo le norme UNI EN 12390-3:2003 e UNI EN 12390-4:2002; la massa ",
                     "volumica è determinata secondo la norma UNI EN 12390-7:2002."});
        s.Vuota();
        s.Paragrafo({"La lavorabilità sarà controllata all'atto del prelievo dei campioni per le prove di accettazione, ",
                     "secondo la norma UNI-EN 206-1, dopo lo scarico di almeno 0.3 mc, con uno dei metodi seguenti:"});
        s.Riga("- la misura dell'abbassamento al cono di Abrams (UNI-EN 12350-2);");
        s.Riga("- la misura del diametro di spandimento alla tavola a scosse (UNI-EN 12350-5).");
        s.Vuota();
    }
    if (m.UsatoAccCarp) {
        s.Paragrafo({"Il prelievo dei campioni e la preparazione delle provette di acciaio per carpenteria seguiranno le ",
                     "norme UNI EN ISO 377, UNI 552, EN 10002-l e UNI EN 10045-1."});
        s.Vuota();
    }
    if (m.UsatoLegno) {
        s.Paragrafo({"Le prove sul legno saranno eseguite dai laboratori di cui all'art. 59 del D.P.R. 380/2001 e dagli ",
                     "organismi di cui al D.P.R. 246/93."});
        s.Vuota();
    }
    if (m.UsatoMur) {
        s.Paragrafo({"Le prove di resistenza a compressione, a taglio e di modulo elastico secante della muratura ",
                     "seguiranno il capitolo 11 delle Norme Tecniche per le Costruzioni."});
        s.Vuota();
    }
    // Outside the tests: the contractor's obligations and costs apply whichever materials are
    // used.
    s.Paragrafo({"L'Impresa sarà obbligata a prestarsi in ogni tempo alle prove dei materiali impiegati o da impiegare, ",
                 "sottostando a tutte le spese di prelevamento e di invio dei campioni ad un laboratorio ufficialmente ",
                 "riconosciuto."});
    s.Paragrafo({"Le spese delle prove saranno a carico dell'Impresa, salvo diversi accordi."});
    // These two empty lines set the chapter apart from the line with place and date that the
    // caller prints next.
    s.Vuota();
    s.Vuota();
}

} // namespace
} // namespace relmat

// Writes the whole document in printing order: title page, general part, one section for each
// ticked kind, tests, place and date. The context's record must be present; the editors may be
// null. The text goes to the writer's global output, so the order of the calls is the order on
// paper.
void StampaRelazioneMateriali(const TContestoStampa& c)
{
    using namespace relmat;
    const TOvrum& r = *c.r;
    StampaFrontespizioGenerale(c, false);
    // Created once and shared by the sections below, so that they print with the same font prefix.
    const TScrittura s(r);
    s.Riga("Opere di nuova costruzione");
    // The character and the alignment are set after the title page and the line on the kind of
    // works, so they apply from the general section onwards.
    ImpostaCarattereTestoGenerale(r);
    // Global setting of the writer; nothing in this function restores it, so it still holds when
    // the function returns.
    v::StampaAlign = 3;
    SezioneGenerale(s);
    // This test is what allows the sections below to dereference the editors. Without them the
    // document still has its general part and the chapter on tests.
    if (c.editori != nullptr) {
        // Each kind is written only when the materials panel has it ticked, whatever the editor's
        // table contains; reinforcing steel follows the concrete tick.
        if (r.CarMat.UsatoCls)
            SezioniCalcestruzzo(c, s);
        if (r.CarMat.UsatoAccCarp)
            SezioneAcciaioCarpenteria(c, s);
        if (r.CarMat.UsatoLegno)
            SezioneLegno(c, s);
        if (r.CarMat.UsatoMur)
            SezioneMuratura(c, s);
    }
    CapitoloProve(r, s);
    // For a municipality "Roma" the line begins "Roma, li " and goes on with the report's date in
    // short form.
    s.Riga(r.Loc.Comune + ", li " + DataBreve(r.Imp.Data));
    // Leaves blank space under the date at the end of the document.
    for (int k = 0; k < 6; ++k)
        s.Vuota();
}

} // namespace ovrum
