// The SI-ERC pages printed through the report writer: a page's fields in
// the order the page lays them, each with the caption of its field, so that
// the paper reads as the page; a table for each grid.
#include <algorithm>
#include <deque>
#include <map>

#include "modules/sierc/UCompilaSierc.h"
#include "modules/sierc/UModuloSierc.h"
#include "modules/sierc/USiercMembri.h"
#include "modules/sierc/USiercPagine.h"
#include "platform/vantor/Rtfdoc.h"

namespace sierc {

namespace {

using namespace vantor;

// An empty string among the items keeps the place of one with no known name, so that the positions
// after it stay right. In ComboBox44 items 0 and 5 have names and 1 to 4 are blank.
struct TDidascalia {
    const char* Testo;
    std::vector<std::string> Voci; // a combo box's items, where the page lists them
};

// The answers handed out for the regularity questions, which have no entry in Didascalie.
const std::vector<std::string> VociSiNo = {"Si", "No"};

// Keyed by control name. A control other than a grid, or the Panel8 block, that has no entry here
// is left off the paper, so a new field of a page needs its line in this map.
const std::map<std::string, TDidascalia>& Didascalie()
{
    // Built on the first call and kept until the program ends, so pointers to its entries, as
    // TFogli::Controllo takes them, stay valid. Item positions must follow the page's combo box,
    // since the selected index is looked up in them.
    static const std::map<std::string, TDidascalia> d = {
        // Dati generali
        {"Edit1", {"Nome del progetto", {}}},
        {"ComboBox22",
         {"Normativa di riferimento utilizzata nella progettazione",
          {"D.M. 14 gennaio 2008 (NTC08)", "Eurocodici", "Norme UNI EN",
           "Istruzioni del Consiglio Superiore dei Lavori Pubblici",
           "Linee Guida del Servizio Tecnico Centrale del Consiglio Superiore dei Lavori Pubblici",
           "Linee Guida per la valutazione e riduzione del rischio sismico del patrimonio nazionale",
           "Istruzioni e documenti tecnici del Consiglio Nazionale della Ricerca (C.N.R.)"}}},
        {"ComboBox24", {"Tipologia opera", {"Edificio", "Ponte", "Opere Geotecniche", "Altre Opere"}}},
        {"CheckBox1", {"Edificio semplice", {}}},
        {"ComboBox25",
         {"Tipologia dell'intervento:",
          {"Progetto di una nuova struttura", "Intervento di adeguamento", "Intervento di miglioramento",
           "Riparazione o interventi locali"}}},
        {"CheckBox2", {"sopraelevazione", {}}},
        {"CheckBox3", {"ampliamento", {}}},
        {"CheckBox4", {"variazione classe d'uso", {}}},
        {"CheckBox5", {"variazione destinazione d'uso", {}}},
        {"CheckBox6", {"interventi strutturali", {}}},
        {"CheckBox7", {"restauro", {}}},
        {"CheckBox8", {"risanamento conservativo", {}}},
        {"CheckBox9", {"ristrutturazione edilizia", {}}},
        {"CheckBox10", {"manutenzione straordinaria", {}}},
        {"ComboBox26", {"Classe d'uso dell'opera", {"I", "II", "III", "IV"}}},
        {"Edit6", {"Provincia", {}}},
        {"Edit7", {"Comune", {}}},
        {"Edit8", {"Latitudine", {}}},
        {"Edit9", {"Longitudine", {}}},
        // Input sismico
        {"Edit10", {"Vita nominale della struttura (in anni)", {}}},
        {"ComboBox27", {"Fonte per il calcolo della pericolosità di base", {"INGV", "Studi specifici"}}},
        {"ComboBox28", {"Input sismico utilizzato per il progetto", {"Spettro elastico", "Accelerogrammi"}}},
        {"CheckBox11", {"Stato Limite di Operatività (SLO)", {}}},
        {"CheckBox12", {"E' stata utilizzata anche la componente verticale del moto", {}}},
        {"CheckBox13", {"Stato Limite di Danno (SLD)", {}}},
        {"CheckBox14", {"E' stata utilizzata anche la componente verticale del moto", {}}},
        {"CheckBox15", {"Stato Limite di Salvaguardia della Vita (SLV)", {}}},
        {"CheckBox16", {"E' stata utilizzata anche la componente verticale del moto", {}}},
        {"CheckBox17", {"Stato Limite di Prevenzione del Collasso (SLC)", {}}},
        {"CheckBox18", {"E' stata utilizzata anche la componente verticale del moto", {}}},
        {"Edit13",
         {"Accelerazione di picco ag per SLV che la struttura poteva sostenere prima dell'intervento [m/s^2]", {}}},
        {"Edit14",
         {"Accelerazione di picco ag per SLV che la struttura può sopportare in seguito dell'intervento [m/s^2]", {}}},
        // Condizioni stratigrafiche e topografiche
        {"ComboBox29",
         {"Approccio utilizzato per la valutazione dell'amplificazione",
          {"Semplificato", "numerico monodimensionale", "numerico bidimensionale"}}},
        {"Edit16", {"Latitudine della stratigrafia", {}}},
        {"Edit17", {"Longitudine della stratigrafia", {}}},
        {"Edit18", {"Quota del piano campagna [m s.l.m.]", {}}},
        {"Edit19", {"Differenza tra la quota del piano campagna e la quota di imposta delle fondazioni [m]", {}}},
        {"ComboBox30",
         {"Metodo di calcolo della velocità delle onde di taglio (Vs)",
          {"SPT/CU", "SASW", "MASW", "Down Hole", "Cross Hole", "Altre misure dirette"}}},
        {"ComboBox31", {"Categoria topografica", {"T1", "T2", "T3", "T4"}}},
        // Geomorfologia
        {"ComboBox32", {"Categoria di sottosuolo", {"A", "B", "C", "D", "E", "S1", "S2"}}},
        {"ComboBox33", {"Profondità del Bedrock", {"> 30 metri", "< 30 metri", "Sconosciuta"}}},
        {"ComboBox34", {"Stratificazione dei depositi", {"Suborizzontale piano parallela", "Irregolare"}}},
        {"CheckBox19", {"Presenza di discontinuità (bordi di bacino, discordanze stratigrafiche)", {}}},
        {"CheckBox20", {"Presenza di faglia", {}}},
        {"ComboBox35", {"Attività della faglia", {"Attiva", "Non attiva", "Attività sconosciuta"}}},
        {"CheckBox21", {"Presenza di frana", {}}},
        {"ComboBox36", {"Attività della frana", {"Attiva", "Quiescente", "Inattiva"}}},
        {"Edit27", {"Profondità della falda [m]", {}}},
        {"ComboBox37", {"Ubicazione dell'opera", {"Pianura", "Rilievo Isolato", "Cresta Stretta", "Cresta Larga"}}},
        {"ComboBox38",
         {"Posizione sul pendio", {"Alla base del pendio", "a metà del pendio", "sulla sommità o in cresta"}}},
        // Tipologia/Destinazione d'uso
        {"ComboBox39",
         {"Sistema costruttivo dell'edificio in direzione x",
          {"Struttura intelaiata in cemento armato normale",
           "Struttura in calcestruzzo a bassa percentuale di armatura ",
           "Struttura con setti/nuclei in cemento armato", "Struttura mista telai e pareti in cemento armato",
           "Struttura prefabbricata in cemento armato o cemento armato precompresso",
           "Struttura intelaiata in acciaio", "Struttura con controventi in acciaio", "Struttura a mensola in acciaio",
           "Struttura intelaiata con sistema combinato di acciaio e cemento armato normale e precompresso",
           "Struttura in muratura ordinaria", "Struttura in muratura armata",
           "Struttura mista in cemento armato e muratura", "Struttura mista in acciaio e muratura",
           "Struttura in legno", "Altro"}}},
        {"ComboBox40", {"Sottotipologia in direzione x", {}}},
        {"ComboBox41", {"Sistema costruttivo dell'edificio in direzione y", {}}}, // the systems of ComboBox39
        {"ComboBox42", {"Sottotipologia in direzione y", {}}},
        {"ComboBox43",
         {"Tipologia delle pareti non strutturali",
          {"rigidamente collegate", "progettate per non subire danni a seguito di spostamenti interpiano"}}},
        {"CheckBox22", {"Sono presenti opere di sostegno ad uso dell'edificio", {}}},
        {"CheckBox25", {"Sono presenti sistemi di isolamento", {}}},
        {"CheckBox24", {"Edificio è regolare in pianta", {}}},
        {"CheckBox23", {"Edificio è regolare in altezza", {}}},
        {"ComboBox44",
         {"Tipo di isolatore utilizzato:",
          {"Dispositivi elastomerici", "", "", "",
           "Dispositivi con comportamento ad attrito e con proprietà ricentrante"}}},
        {"ComboBox45",
         {"Destinazione d'uso dell'edificio:",
          {"Opere provvisorie, opere provvisionali, strutture in fase costruttiva"}}},
        {"ComboBox46",
         {"Destinazione d'uso dell'edificio:",
          {"Edificio residenziale regolare ai sensi del paragrafo 7.2.2 delle NTC08 con numero di piano non "
           "superiore a 2"}}},
        // Carichi di progetto e combinazioni
        {"Edit38", {"Numero di piani dell'edificio", {}}},
        {"Edit39", {"Numero di piani interrati", {}}},
        {"StringGridEx5", {"Combinazione Fondamentale (SLU)", {}}},
        {"CheckBox27", {"Combinazione rara (SLE)", {}}},
        {"CheckBox28", {"Combinazione frequente (SLE)", {}}},
        {"CheckBox29", {"Combinazione quasi permanente (SLE)", {}}},
        {"StringGridEx9", {"Combinazione sismica dei carichi (SLU/SLE)", {}}},
        {"CheckBox30",
         {"Esistono condizioni di carico utilizzate ai fini della progettazione non menzionate nel SI-ERC", {}}},
        // Fondazioni
        {"RadioButton1", {"E' stato condotto uno studio di interazione terreno struttura?", {}}},
        {"ComboBox47",
         {"Tipologia di fondazioni",
          {"platea", "travi rovesce", "plinti", "pali e micropali", "miste superficiali/profonde"}}},
        {"CheckBox31", {"Sono presenti travi di collegamento", {}}},
        // Geometria
        {"Edit41", {"Altezza totale dell'edificio [m]", {}}},
        {"Edit42", {"Lunghezza (x) [m]", {}}},
        {"Edit43", {"Massima dimensione delle sporgenze/rientranze in direzione x [m]", {}}},
        {"Edit44", {"Lunghezza (y) [m]", {}}},
        {"Edit45", {"Massima dimensione delle sporgenze/rientranze in direzione y [m]", {}}},
        {"StringGridEx14", {"Pareti", {}}},
        {"Edit46", {"Massima luce degli elementi orizzontali [m]", {}}},
        {"Edit47", {"Massima luce degli elementi a sbalzo [m]", {}}},
        {"CheckBox32", {"Sono presenti travi precompresse di luce superiore a 8 metri", {}}},
        {"CheckBox33", {"La struttura è di tipo spingente", {}}},
        {"CheckBox34", {"Sono presenti pilastri in falso", {}}},
        {"CheckBox35", {"Sono presenti piani sospesi", {}}},
        {"Edit48", {"Distanza minima in direzione x con gli edifici adiacenti [m]", {}}},
        {"Edit49", {"Distanza minima in direzione y con gli edifici adiacenti [m]", {}}},
        {"Edit58", {"Altezza totale dell'edificio pre-esistente [m]", {}}},
        {"Edit59", {"Numero dei piani dell'edificio pre-esistente", {}}},
        {"Edit60", {"Lunghezza (x) [m]", {}}},
        {"Edit61", {"Lunghezza (y) [m]", {}}},
        // Regolarità
        {"ComboBox3",
         {"Rapporto tra resistenza effettiva e richiesta uniforme tra i piani in direzione x",
          {"Si", "No", "Non sono in classe B"}}},
        {"ComboBox4",
         {"Rapporto tra resistenza effettiva e richiesta uniforme tra i piani in direzione y",
          {"Si", "No", "Non sono in classe B"}}},
        {"ComboBox5", {"Restringimenti graduali in altezza in direzione x", {"Si", "No", "Non sono presenti rientri"}}},
        {"ComboBox6", {"Restringimenti graduali in altezza in direzione y", {"Si", "No", "Non sono presenti rientri"}}},
        {"StringGridEx18", {"Pareti non strutturali", {}}},
        // Identificazione strutturale
        {"ComboBox7", {"La struttura in quale classe di duttilità è stata progettata?", {"A", "B"}}},
        {"ComboBox8",
         {"Tipo di analisi svolta",
          {"Analisi lineare statica", "Analisi lineare dinamica", "Analisi non lineare statica"}}},
        {"Edit50", {"Coefficiente di struttura in direzione x per SLV", {}}},
        {"Edit51", {"Coefficiente di struttura in direzione y per SLV", {}}},
        {"ComboBox9",
         {"Come sono stati ottenuti i coefficienti?",
          {"Indagini sulla duttilità degli elementi strutturali", "In base alla tipologia strutturale"}}},
        {"Edit52", {"Periodo di vibrazione fondamentale in direzione x [s]", {}}},
        {"Edit53", {"Periodo di vibrazione fondamentale in direzione y [s]", {}}},
        {"Edit54", {"Massa sismica totale [ton]", {}}},
        {"Edit55", {"Taglio di calcolo lungo x per SLV [kN]", {}}},
        {"Edit56", {"Taglio di calcolo lungo y per SLV [kN]", {}}},
        {"StringGridEx11", {"Spostamenti dei piani", {}}},
        {"ComboBox10",
         {"Eccentricità accidentale",
          {"Trascurata", "eccentricità accidentale del CM pari al 5% della dimensione dell'edificio",
           "eccentricità accidentale del CM pari al 10% della dimensione dell'edificio"}}},
        {"ComboBox11", {"Come vengono combinate le azioni sismiche nelle tre direzioni?", {"", "", "", "", "CQC"}}},
        {"Edit2", {"Smax", {}}},
        {"Edit3", {"Smin", {}}},
        {"ComboBox48", {"Qual'è il livello di conoscenza raggiunto", {"LC1", "LC2", "LC3"}}},
        {"Edit4", {"Qual'è il fattore di confidenza utilizzato", {}}},
        {"Edit57", {"Numero di modi utilizzati", {}}},
        {"Edit62", {"Fattore di partecipazione modale in x", {}}},
        {"Edit63", {"Fattore di partecipazione modale in y", {}}},
        {"Edit64", {"Massa partecipante primo modo x [%]", {}}},
        {"Edit65", {"Massa partecipante primo modo y [%]", {}}},
        {"StringGridEx12", {"Modi di vibrare", {}}},
        // CA - Dati strutturali
        {"ComboBox14", {MaterialiDatiStrutturaliSierc[0].Etichetta, {ClassiCalcestruzzoSierc.begin(), ClassiCalcestruzzoSierc.end()}}},
        {"ComboBox15", {MaterialiDatiStrutturaliSierc[1].Etichetta, {ClassiCalcestruzzoSierc.begin(), ClassiCalcestruzzoSierc.end()}}},
        {"ComboBox16", {MaterialiDatiStrutturaliSierc[2].Etichetta, {"", "", AcciaioSierc(4500)}}},
        {"ComboBox17", {MaterialiDatiStrutturaliSierc[3].Etichetta, {"", "", AcciaioSierc(4500)}}},
        // Liste degli elementi
        {"StringGridEx13", {"Travi", {}}},
        {"StringGridEx16", {"Pilastri", {}}},
        {"StringGridEx17", {"Pareti", {}}},
    };
    return d;
}

// The five yes/no questions of plan regularity and the height ones, by the
// value each answers.
const char* const DomandeRegolarita[13] = {
    "Compattezza della pianta",
    "Simmetria delle masse in direzione x",
    "Simmetria delle masse in direzione y",
    "Simmetria delle rigidezze in direzione x",
    "Simmetria delle rigidezze in direzione y",
    "Rapporto tra i lati del rettangolo che inscrive la pianta inferiore a 4",
    "Rientri o sporgenze in direzione x entro il 25%",
    "Rientri o sporgenze in direzione y entro il 25%",
    "Orizzontamenti infinitamente rigidi nel loro piano",
    "Sistemi resistenti verticali estesi per tutta l'altezza",
    "Variazioni di massa tra piani adiacenti entro il 25%",
    "Variazioni di rigidezza in direzione x entro il 25%",
    "Variazioni di rigidezza in direzione y entro il 25%",
};

} // namespace

// Gives the caption of one control by name, or nothing when it has none. The regularity buttons
// are matched by number, 3 + 2k for k from 0 to 12, that is RadioButton3, RadioButton5 and so on
// to RadioButton27. RadioButton4 matches no question and, having no entry in the map, gives
// nullopt.
std::optional<TDidascaliaSierc> DidascaliaControlloSierc(const std::string& controllo)
{
    // The regularity questions answer with their panel's "Si" button.
    for (int k = 0; k < 13; ++k)
        if (controllo == "RadioButton" + std::to_string(3 + 2 * k))
            return TDidascaliaSierc{DomandeRegolarita[k], VociSiNo};
    // RadioButton1 is not one of the numbered questions, so it is found here like the edits and
    // combo boxes.
    const auto& d = Didascalie();
    const auto it = d.find(controllo);
    if (it == d.end())
        return std::nullopt;
    return TDidascaliaSierc{it->second.Testo, it->second.Voci};
}

namespace {

// Text of the selected item. The control's own list wins over the one in the caption table, and
// the two are not merged: a blank in the list chosen falls through to the numbered text. In
// ComboBox11 without a list of its own, index 4 gives "CQC" and index 2 gives "voce n. 3". A
// negative index gives an empty text.
std::string Voce(const TControlloSierc& c, const TDidascalia* d)
{
    static const std::vector<std::string> nessuna;
    // All three choices are const vectors that outlive the expression, so voci refers to one of
    // them without a copy. That is why the empty one is a static and not a temporary.
    const auto& voci = !c.Voci.empty() ? c.Voci : d ? d->Voci : nessuna;
    if (c.Voce >= 0 && static_cast<std::size_t>(c.Voce) < voci.size() && !voci[static_cast<std::size_t>(c.Voce)].empty())
        return voci[static_cast<std::size_t>(c.Voce)];
    // An item the print does not know by name: its place in the list.
    return c.Voce >= 0 ? "voce n. " + std::to_string(c.Voce + 1) : std::string();
}

// The writer reads a table's widths while the document is open: each table
// keeps its arrays until the document is closed.
struct TArrayTabella {
    // One entry per column, filled by TStampa::Tabella.
    std::vector<int32_t> Larghezze, Allineamenti;
    // A plain array because std::vector<bool> packs its bits and cannot be viewed as a span of
    // bool. Its 51 places are the reason Tabella stops at 51 columns.
    bool Grassetto[51] = {};
};

// A page's controls in the order it lays them, as printed items.
class TFogli {
public:
    // Keeps a reference only, so the pages must outlive this object.
    explicit TFogli(const TPagineSierc& p) : p_(p) {}

    // Turns the list of control names of page k into a sheet, keeping their order. A page number
    // out of range, negative ones included, throws std::out_of_range from at().
    TFoglioStampaSierc Pagina(int k, const std::string& titolo) const
    {
        TFoglioStampaSierc f;
        f.Titolo = titolo;
        const auto& elenco = p_.VetPagineRV.at(static_cast<std::size_t>(k));
        // A page with no controls gives a sheet marked as not laid out, which TStampa::Foglio
        // skips entirely, title included.
        f.Disposta = !elenco.empty();
        for (std::size_t i = 0; i < elenco.size(); ++i) {
            // The field counts as still to complete when the next name begins with "Shape" and
            // that shape is both visible and red. The test needs the mark directly after its field
            // in the page list. The shapes pass through Controllo as well, but have no caption and
            // add nothing.
            const std::string& n = elenco[i];
            // A required mark stands right after its field.
            const bool daCompletare = i + 1 < elenco.size() && elenco[i + 1].rfind("Shape", 0) == 0 &&
                                      p_.S(elenco[i + 1]).Visibile && p_.S(elenco[i + 1]).Rosso;
            Controllo(n, daCompletare, f.Voci);
        }
        return f;
    }

private:
    // Adds one item at most, choosing its form from the control's name. The regularity block and
    // the grids are handled before the caption test, because both can print without a caption; any
    // other control needs one.
    void Controllo(const std::string& n, bool daCompletare, std::vector<TVoceStampaSierc>& voci) const
    {
        const auto& d = Didascalie();
        const auto it = d.find(n);
        const TDidascalia* didascalia = it == d.end() ? nullptr : &it->second;
        // Declared outside the if because didascalia may point to it until the end of the method.
        TDidascalia sistemaY;
        // The y direction offers the same systems as the x one, but the map holds them only under
        // ComboBox39. A local entry joins the y caption with those items. The caption is read
        // through the pointer, so ComboBox41 must keep its entry in the map.
        if (n == "ComboBox41") {
            sistemaY = {didascalia->Testo, d.at("ComboBox39").Voci};
            didascalia = &sistemaY;
        }
        // The yes/no questions of regularity, where their first panel stands.
        if (n == "Panel8") {
            // The 13 questions become one table in place of the single controls. Only the "Si"
            // button of each question is read, and the row says "No" when it is not checked. Those
            // buttons have no entry in Didascalie, so they do not print a second time when the
            // page list reaches them.
            TVoceStampaSierc v;
            v.Tabella = true;
            v.RigaVuotaPrima = true;
            v.Griglia.Intestazioni = {"Requisito di regolarità", "Risposta"};
            for (int k = 0; k < 13; ++k)
                v.Griglia.Righe.push_back(
                    {DomandeRegolarita[k], p_.C("RadioButton" + std::to_string(3 + 2 * k)).Spuntato ? "Si" : "No"});
            voci.push_back(std::move(v));
            return;
        }
        if (n.rfind("StringGridEx", 0) == 0) {
            const auto& g = p_.G(n);
            // A grid with headings but no rows is still printed; only a hidden or wholly empty one
            // is left out.
            if (!g.Visibile || (g.Intestazioni.empty() && g.Righe.empty()))
                return;
            TVoceStampaSierc v;
            v.Tabella = true;
            v.Testo = didascalia ? didascalia->Testo : "";
            // The line before the table carries the caption, so a grid without one gets no line at
            // all.
            v.RigaVuotaPrima = didascalia != nullptr;
            v.Griglia.Intestazioni = g.Intestazioni;
            v.Griglia.Righe = g.Righe;
            voci.push_back(std::move(v));
            return;
        }
        // Controls known only to the screen, such as the shapes, end here before their state is
        // asked for.
        if (!didascalia)
            return;
        const auto& c = p_.C(n);
        if (!c.Visibile)
            return;
        TVoceStampaSierc v;
        // The prefix of the name tells the kind of control. An edit prints even when its text is
        // empty, so the paper shows the field as blank.
        if (n.rfind("Edit", 0) == 0)
            v.Valore = c.Testo;
        else if (n.rfind("ComboBox", 0) == 0) {
            // A combo box with nothing selected is left out altogether, its mark for completion
            // included.
            if (c.Voce < 0)
                return;
            v.Valore = Voce(c, didascalia);
        }
        else
            v.Valore = std::string(c.Spuntato ? "Si" : "No") + (c.Testo.empty() ? "" : " (" + c.Testo + ")");
        // The colon is added only where the caption does not already end with one or with a
        // question mark: "Provincia" prints as "Provincia:", while "Tipo di isolatore utilizzato:"
        // stays as it is. A caption must not be empty, since back() has no meaning on an empty
        // string.
        v.Testo = didascalia->Testo;
        if (v.Testo.back() != ':' && v.Testo.back() != '?')
            v.Testo += ":";
        v.DaCompletare = daCompletare;
        voci.push_back(std::move(v));
    }

    const TPagineSierc& p_;
};

// The sheets through the report writer.
class TStampa {
public:
    // Writes one sheet into the open document: title, blank line, then the items in order. It
    // works through the writer's global settings, so the document must already be open and the
    // alignment is put back to 0 before the items.
    void Foglio(const TFoglioStampaSierc& f)
    {
        if (!f.Disposta)
            return;
        StampaSaltoPaginaSeNecessario();
        StampaAlign = 2;
        StampaGenCr(Rtf_B1 + f.Titolo + Rtf_B0);
        StampaAlign = 0;
        StampaCr();
        for (const auto& v : f.Voci) {
            // Headings are tested first, then plain lines, and what is left is a table. A heading
            // prints its text alone, without a value.
            if (v.Titolo) {
                StampaGenCr(Rtf_B1 + v.Testo + Rtf_B0);
                continue;
            }
            if (!v.Tabella) {
                StampaGenCr(v.Testo + " " + Rtf_B1 + v.Valore + Rtf_B0 + (v.DaCompletare ? "   (da completare)" : ""));
                continue;
            }
            // This line carries the caption of the table. For the regularity questions the text
            // was left unset.
            if (v.RigaVuotaPrima)
                StampaCr(v.Testo);
            Tabella(v.Griglia);
        }
    }

private:
    // Prints one grid in three steps: it measures the texts, shares the width out in proportion
    // and sends the rows. The writer gets references to the arrays in array_, not to locals,
    // because it still reads them after this method has returned.
    void Tabella(const TGrigliaPaginaSierc& g)
    {
        // The headings decide the number of columns, at least 1 and at most the 51 places of
        // Grassetto. Cells of a row beyond that number are not printed.
        const std::size_t n = std::min<std::size_t>(std::max(g.Intestazioni.size(), std::size_t{1}), 51);
        // Adding at the end of a deque leaves its existing elements where they are, so the arrays
        // of earlier tables remain valid. A vector could move them when it grows.
        auto& a = array_.emplace_back();
        // The text width of an A4 portrait page shared by the columns as
        // their texts ask: a number is never broken, a heading only
        // between its words. Wide tables print smaller.
        std::vector<double> peso(n, 3);
        // Counts characters, not bytes: in UTF-8 the bytes after the first of a character have the
        // form 10xxxxxx and are skipped. "Regolarità" takes 11 bytes and counts 10.
        const auto caratteri = [](const std::string& t) {
            std::size_t c = 0;
            for (unsigned char b : t)
                c += (b & 0xC0) != 0x80 ? 1 : 0;
            return static_cast<double>(c);
        };
        // A heading asks for the width of its longest word. For "Asse X" the words have 4 and 1
        // letters, so the column gets at least 1.25 * 4 = 5. An empty heading leaves the starting
        // weight of 3.
        for (std::size_t c = 0; c < n && c < g.Intestazioni.size(); ++c) {
            std::size_t inizio = 0;
            const std::string& t = g.Intestazioni[c];
            while (inizio <= t.size()) {
                // When no blank is left, find gives npos and min turns it into the end of the
                // text. The next start is then one past the size, which ends the loop.
                const std::size_t fine = std::min(t.find(' ', inizio), t.size());
                // Headings print bold: a little wider per letter.
                peso[c] = std::max(peso[c], 1.25 * caratteri(t.substr(inizio, fine - inizio)));
                inizio = fine + 1;
            }
        }
        // Cells are measured whole, unlike headings, since a value must not be split. "12.50" asks
        // for 6.
        for (const auto& r : g.Righe)
            for (std::size_t c = 0; c < n && c < r.size(); ++c)
                peso[c] = std::max(peso[c], caratteri(r[c]) + 1);
        // Each cell keeps its margins whatever it holds.
        for (double& w : peso)
            w += 2;
        // Each weight is at least 3 + 2 = 5 and there is at least one column, so the division
        // below never meets a zero sum.
        double somma = 0;
        for (double w : peso)
            somma += w;
        // The widths are shares of 10000. Weights 5 and 15 give 2500 and 7500. The cast cuts the
        // fraction, so the total can fall slightly short but not exceed 10000: three equal columns
        // get 3333 each.
        for (double w : peso)
            a.Larghezze.push_back(static_cast<int32_t>(10000 * w / somma));
        a.Allineamenti.assign(n, 1);
        // Remembers the character size before it is changed below and puts it back when the method
        // ends, also if a writer call throws. It has to be created before the assignment that
        // follows.
        struct TCorpo {
            int prima = StampaCharSize;
            ~TCorpo() { StampaCharSize = prima; }
        } corpo;
        // Nine columns or more print at 7, six to eight at 8, and up to five keep the size in
        // force.
        StampaCharSize = n > 8 ? 7 : n > 5 ? 8 : StampaCharSize;
        // The widths, alignments and bold flags all describe n columns, and the span relies on n
        // not exceeding the length of Grassetto.
        Rtf_ApriTabella(true, 1, static_cast<int>(n), a.Larghezze, a.Allineamenti, std::span<const bool>(a.Grassetto, n),
                        "Arial");
        std::vector<std::string> riga(g.Intestazioni.begin(),
                                      g.Intestazioni.begin() + static_cast<long>(std::min(n, g.Intestazioni.size())));
        // Fills up the heading row when the grid has no headings, so that the row still has its n
        // cells.
        riga.resize(n);
        Rtf_RigaTabellaGen(riga, true);
        for (const auto& r : g.Righe) {
            // Starts every row from empty cells, so a short row is filled with blanks and keeps
            // nothing of the row before.
            riga.assign(n, std::string());
            for (std::size_t c = 0; c < n && c < r.size(); ++c)
                riga[c] = r[c];
            Rtf_RigaTabellaGen(riga, false);
        }
        // The table is closed before the blank line, which therefore falls outside it. The
        // character size is restored only after both.
        Rtf_ChiudiTabella();
        StampaCr();
    }

    // One element for each table printed, kept as long as the TStampa object.
    std::deque<TArrayTabella> array_;

public:
    // The arrays outlive the document: released after it is closed.
    std::deque<TArrayTabella>& Array() { return array_; }
};

} // namespace

// The number is a position in VetPagineRV, the same numbering that PaginaCategoriaModuloSierc
// gives.
TFoglioStampaSierc FoglioPaginaSierc(const TPagineSierc& p, int pagina, const std::string& titolo)
{
    return TFogli(p).Pagina(pagina, titolo);
}

// Builds the sheet of a single beam, column or wall from its own field list and not from the
// page's controls. A negative page number means there is nothing to lay out: the sheet then
// carries only its title and Foglio skips it. Otherwise it holds a heading with the member's
// title, then one line per field in the order given.
TFoglioStampaSierc FoglioMembroSierc(const TPaginaMembroSierc& membro, const std::string& titolo)
{
    TFoglioStampaSierc f;
    f.Titolo = titolo;
    f.Disposta = membro.Pagina >= 0;
    if (!f.Disposta)
        return f;
    TVoceStampaSierc t;
    t.Titolo = true;
    t.Testo = membro.Titolo;
    f.Voci.push_back(std::move(t));
    for (const auto& c : membro.Campi) {
        TVoceStampaSierc v;
        v.Testo = c.Etichetta;
        // The empty test comes first because back() needs at least one character. A field without
        // a label therefore prints with a colon alone.
        if (v.Testo.empty() || (v.Testo.back() != ':' && v.Testo.back() != '?'))
            v.Testo += ":";
        v.Valore = c.Valore;
        f.Voci.push_back(std::move(v));
    }
    return f;
}

// Collects the sheets of the whole document: one for each category present and, right after the
// beam, column and wall categories (11, 12 and 13), one for each of their members. It prints
// nothing itself; the sheets are returned in reading order.
std::vector<TFoglioStampaSierc> FogliStampaSierc(const TPagineSierc& p, const TModuloSierc& m,
                                                 const std::array<std::string, 3>& sovrapposizioni)
{
    std::vector<TFoglioStampaSierc> fogli;
    // Beams and columns count only when the module has its reinforced concrete part, walls only
    // when it has walls. The counts never exceed the entries of the category, because cat.Voci[i]
    // names each sheet below.
    const std::size_t travi = m.PresenzaCA ? p.Categorie[11].Voci.size() : 0;
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge
    // number. With NumPilastriCA at 3 and 5 entries the result is 3, with -1 it is 0.
    const std::size_t pilastri =
        m.PresenzaCA ? std::min<std::size_t>(static_cast<std::size_t>(std::max(0, p.NumPilastriCA)), p.Categorie[12].Voci.size()) : 0;
    const std::size_t pareti = m.PresenzaPareti ? p.Categorie[13].Voci.size() : 0;
    for (int c = 0; c < NumCategorieModuloSierc; ++c) {
        const auto& cat = p.Categorie[static_cast<std::size_t>(c)];
        // Leaving out a category leaves out the sheets of its members too.
        if (!cat.Presente)
            continue;
        fogli.push_back(FoglioPaginaSierc(p, PaginaCategoriaModuloSierc[static_cast<std::size_t>(c)],
                                          std::string("SIERC - ") + TitoliCategorieModuloSierc[static_cast<std::size_t>(c)]));
        // Categories without members of their own get 0 and skip the loop.
        const std::size_t n = c == 11 ? travi : c == 12 ? pilastri : c == 13 ? pareti : 0;
        for (std::size_t i = 0; i < n; ++i) {
            // The same index i picks the member in the module and its name in the category list,
            // so the two must keep the same order.
            TPaginaMembroSierc membro = c == 11 ? PaginaTrave(m, i) : c == 12 ? PaginaPilastro(m, i) : PaginaParete(m, i);
            // The lap length the engineer typed on the member's own page
            // prints as typed.
            const int k = membro.Pagina == 14 ? 0 : membro.Pagina == 15 ? 1 : membro.Pagina == 12 ? 2 : -1;
            // The typed texts are stored in the order page 14, page 15, page 12. A text that is
            // not empty replaces the value of the editable fields on every member of that page,
            // and an empty one leaves the computed value in place. Other pages have k = -1 and are
            // not touched.
            for (auto& campo : membro.Campi)
                if (campo.Modificabile && k >= 0 && !sovrapposizioni[static_cast<std::size_t>(k)].empty())
                    campo.Valore = sovrapposizioni[static_cast<std::size_t>(k)];
            fogli.push_back(FoglioMembroSierc(membro, "SIERC - " + cat.Voci[i]));
        }
    }
    return fogli;
}

// Prints the pages of the module one after the other into a single file. It gives false only when
// the document cannot be opened, and then nothing has been written through the writer.
bool StampaPagineSierc(const TPagineSierc& p, const TModuloSierc& m, const std::filesystem::path& file)
{
    (void)m;
    // Declared before chiudi on purpose: locals are destroyed in reverse order, so the document is
    // closed while the arrays of its tables still exist.
    TStampa stampa;
    if (!Rtf_OpenDoc(file.string(), "SI-ERC - Regione Calabria", ".", 2.0f, 1.0f, 2.0f, 2.0f, true, false, 0, 0, 0, 1,
                     std::string(112, ' '), false, false))
        return false;
    // Closes the document on every way out, exceptions included. It is created only after the
    // opening has succeeded, so a failed opening is not followed by a close.
    struct TChiudi {
        ~TChiudi() { Rtf_CloseDoc(false, false, nullptr, true); }
    } chiudi;
    // The base size for the text, which small tables keep and wide ones return to after printing.
    StampaCharSize = 10;
    // The pages of one beam, column or wall show the element last chosen:
    // the window prints them element by element.
    for (int k = 0; k < NumPagineModuloSierc; ++k)
        if (k != 12 && k != 14 && k != 15 && k != 17)
            stampa.Foglio(FoglioPaginaSierc(p, k, std::string("SIERC - ") + TitoliPagineModuloSierc[static_cast<std::size_t>(k)]));
    // The document is completed after this line, when chiudi is destroyed.
    return true;
}

} // namespace sierc
