/*
 * Supplies the fixed tables and the checks behind the module's pages: moving between categories
 * and pages, listing construction systems, judging typed values and telling which grids can be
 * edited. The checks on measures read their text through one shared number parser, so blanks,
 * decimal commas and malformed numbers are treated alike, while list items typed by number go
 * through a stricter whole-number check. Refusal checks return an Italian reason, or an empty
 * string when the value stands; completeness checks return a bool and can still be false for a
 * value that was accepted. The functions keep no state between calls, so a caller passes in the
 * column, flag or category set that a rule depends on.
 */
#include "modules/sierc/USiercPagine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace sierc {

// The position of a title is the category number used by the mapping functions below, so
// reordering entries changes what those numbers mean. A list shorter than the declared count still
// compiles and leaves null pointers at the end. The header's extern declaration gives these const
// tables external linkage, so it has to stay included here.
const std::array<const char*, NumCategorieSierc> CategorieSierc = {
    "Dati generali",
    "Input sismico",
    "Condizioni stratigrafiche e topografiche",
    "Geomorfologia",
    "Tipologia/Destinazione d'uso",
    "Carichi di progetto e combinazioni",
    "Fondazioni",
    "Geometria",
    "Regolarità",
    "Identificazione strutturale",
    "CA - Dati strutturali",
    "CA - Travi",
    "CA - Pilastri",
    "CA - Pareti",
};

// Indexed by page number, which matches the category number only up to 11. From there on list
// pages and member pages alternate: 11 lists the beams and 12 shows one, 13 lists the columns, 14
// and 15 show one, 16 lists the walls and 17 shows one.
const std::array<const char*, NumPagineSierc> TitoliPagineSierc = {
    "Dati generali",
    "Input sismico",
    "Condizioni stratigrafiche e topografiche",
    "Geomorfologia",
    "Tipologia/Destinazione d'uso",
    "Carichi di progetto e combinazioni",
    "Fondazioni",
    "Geometria",
    "Regolarità",
    "Identificazione strutturale",
    "CA-Dati strutturali",
    "CA-Dati travi",
    "CA-Travi",
    "CA-Dati pilastri",
    "CA-Pilastro rettangolare",
    "CA-Pilastro circolare",
    "CA-Dati Pareti",
    "CA-Parete",
};

int PaginaDellaCategoria(int categoria)
{
    if (categoria >= 0 && categoria <= 11)
        return categoria;
    if (categoria == 12)
        return 13;
    if (categoria == 13)
        return 16;
    return -1;
}

// Undoes PaginaDellaCategoria for list pages and also folds the member pages in: category 12 opens
// page 13, and pages 13, 14 and 15 all lead back to 12. Changing one mapping means changing the
// other.
int CategoriaDellaPagina(int pagina)
{
    if (pagina >= 0 && pagina <= 11)
        return pagina;
    if (pagina == 12)
        return 11;
    if (pagina >= 13 && pagina <= 15)
        return 12;
    if (pagina == 16 || pagina == 17)
        return 13;
    return -1;
}

int PaginaVicinaSierc(int pagina, int passo, const std::array<bool, NumCategorieSierc>& categoriePresenti)
{
    // A step of 0 would keep the loop below on the same page forever if its category were absent,
    // and larger steps would jump over pages.
    if (passo != -1 && passo != 1)
        return -1;
    // The bounds are tested before the lookup, so CategoriaDellaPagina never yields −1 here and
    // the cast to an unsigned index is sound. With walls absent, going forward from page 15 skips
    // 16 and 17 and ends at −1; with beams absent, going back from 13 skips 12 and 11 and lands on
    // 10.
    for (int p = pagina + passo; p >= 0 && p < NumPagineSierc; p += passo)
        if (categoriePresenti[static_cast<std::size_t>(CategoriaDellaPagina(p))])
            return p;
    return -1;
}

// The position here is the `sistema` number that ElencoSottotipologie switches on, so inserting or
// moving an entry requires renumbering its cases.
const std::array<const char*, NumSistemiCostruttiviSierc> SistemiCostruttiviSierc = {
    "Struttura intelaiata in cemento armato normale",
    "Struttura in calcestruzzo a bassa percentuale di armatura ",
    "Struttura con setti/nuclei in cemento armato",
    "Struttura mista telai e pareti in cemento armato",
    "Struttura prefabbricata in cemento armato o cemento armato precompresso",
    "Struttura intelaiata in acciaio",
    "Struttura con controventi in acciaio",
    "Struttura a mensola in acciaio",
    "Struttura intelaiata con sistema combinato di acciaio e cemento armato normale e precompresso",
    "Struttura in muratura ordinaria",
    "Struttura in muratura armata",
    "Struttura mista in cemento armato e muratura",
    "Struttura mista in acciaio e muratura",
    "Struttura in legno",
    "Altro",
};

// Builds a fresh list on each call. Systems 1, 7, 9, 11, 12 and 14 fall to the default and give an
// empty list, as does an index outside the table. Since a sub-type is stored by its index, the
// order of the items within a case must stay as it is.
std::vector<std::string> ElencoSottotipologie(int sistema)
{
    switch (sistema) {
    case 0: return {"a una sola campata", "a più campate"};
    case 2: return {"solo due pareti non accoppiate", "a pareti non accoppiate", "a pareti accoppiate"};
    case 3: return {"equivalente telai ad una sola campata", "equivalente telai a più campate", "equivalente pareti"};
    case 4:
        return {"strutture monolitiche ad una sola campata", "strutture monolitiche a più campate",
                "strutture a pannelli", "strutture monolitiche a cella", "strutture a pilastri isostatici"};
    case 5:
        return {"strutture ad una sola campata senza controventi",
                "strutture ad una sola campata con controventi concentrici",
                "ad una sola campata con tamponature in muratura",
                "a più campate senza controventi e tamponature",
                "a più campate con controventi concentrici",
                "a più campate con tamponature in muratura"};
    case 6: return {"eccentrici", "concentrici a sola diagonale tesa", "concentrici a V"};
    case 8:
        return {"struttura intelaiata in acciaio ad una sola campata, senza controventi e tamponature",
                "struttura intelaiata in acciaio ad una sola campata, con controventi concentrici",
                "struttura intelaiata in acciaio ad una sola campata, con tamponature in muratura",
                "struttura intelaiata in acciaio a più campate, senza controventi e tamponature",
                "struttura intelaiata in acciaio a più campate, con controventi concentrici",
                "struttura intelaiata in acciaio a più campate, con tamponature in muratura",
                "struttura con controventi in acciaio eccentrici",
                "struttura con controventi in acciaio concentrici, a diagonale tesa",
                "struttura con controventi in acciaio concentrici a V",
                "struttura con pareti in cemento armato con solo due pareti non accoppiate",
                "struttura con pareti in cemento armato a pareti accoppiate"};
    case 10: return {"che rispetta la GR", "che non rispetta la GR"};
    case 13: {
        const std::string ultimo = "strutture con intelaiatura sismoresistente in legno e tamponature non portanti; "
                                   "portali isostatici con mezzi di unione a gambo cilindrico e bulloni";
        // The filing's list repeats its last entry: kept, so that the
        // stored index 9 still names an item.
        return {"pannelli di parete chiodati con diaframmi incollati, collegati mediante chiodi e bulloni",
                "strutture reticolari con giunti chiodati",
                "portali iperstatici con mezzi di unione a gambo cilindrico, spinotti e bulloni che rispettano §7.7.3",
                "portali iperstatici con mezzi di unione a gambo cilindrico, spinotti e bulloni che rispettano "
                "spessori minimi ed elementi collegati",
                "pannelli di parete chiodati con diaframmi chiodati, collegati mediante chiodi e bulloni che "
                "rispettano §7.7.3",
                "pannelli di parete chiodati con diaframmi chiodati, collegati mediante chiodi e bulloni che "
                "rispettano spessori minimi ed elementi collegati",
                "pannelli di parete incollati, collegati mediante chiodi e bulloni",
                "strutture reticolari con collegamenti a mezzo di bulloni o spinotti",
                ultimo,
                ultimo};
    }
    default: return {};
    }
}

// Derived from the list itself, so giving a system its first sub-type also changes the spacer
// width below: system 0 gives 220, system 1 gives 685.
bool SistemaConSottotipologie(int sistema) { return !ElencoSottotipologie(sistema).empty(); }

int LarghezzaSpaziatoreSistema(int sistema) { return SistemaConSottotipologie(sistema) ? 220 : 685; }

// The last number of each entry is the position written in the section, not the row in this table.
// The positions leave gaps: 4, 6 and 8 belong to the presence of a fault, the presence of a
// landslide and the water table depth. The vectors inside are built at run time, so another file's
// static initialiser must not rely on this table being ready.
const std::vector<TComboSierc> CombiGeomorfologia = {
    {"Profondità del Bedrock", {"> 30 metri", "< 30 metri", "Sconosciuta"}, 1},
    {"Stratificazione dei depositi", {"Suborizzontale piano parallela", "Irregolare"}, 2},
    {"Attività della faglia", {"Attiva", "Non attiva", "Attività sconosciuta"}, 5},
    {"Attività della frana", {"Attiva", "Quiescente", "Inattiva"}, 7},
    {"Ubicazione dell'opera", {"Pianura", "Rilievo Isolato", "Cresta Stretta", "Cresta Larga"}, 9},
    {"Posizione sul pendio", {"Alla base del pendio", "a metà del pendio", "sulla sommità o in cresta"}, 10},
};

const std::array<const char*, 2> TipologiePareteNonStrutturale = {
    "rigidamente collegate", "progettate per non subire danni a seguito di spostamenti interpiano"};

namespace {

// The cell as a number, after the blanks around it; false for a blank cell
// or any other text.
bool NumeroCella(const std::string& cella, double& v)
{
    std::size_t a = 0, b = cella.size();
    while (a < b && std::isspace(static_cast<unsigned char>(cella[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(cella[b - 1])))
        --b;
    if (a == b)
        return false;
    std::string t = cella.substr(a, b - a);
    // from_chars ignores the locale and accepts only a point as decimal mark, so "0,35" must
    // become "0.35". Thousands separators are not supported: "1.234,5" becomes "1.234.5", parsing
    // stops at the second point and the cell is refused.
    std::replace(t.begin(), t.end(), ',', '.');
    // from_chars does not accept a leading plus sign.
    if (t[0] == '+')
        t.erase(0, 1);
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end-pointer test refuses trailing text, and isfinite refuses "inf" and "nan", which
    // from_chars would otherwise read as valid numbers.
    return ec == std::errc() && p == t.data() + t.size() && std::isfinite(v);
}

} // namespace

bool StratigrafiaCompleta(const std::vector<std::string>& colonna3)
{
    // A stratum's shear-wave speed is what classifies the soil: one that is
    // zero however written ("0", "0.00", "0,000", "-0"), negative or blank
    // is no speed, and the page waits for it. Any other text the numeric
    // check of the cell refuses before it gets here.
    for (const auto& c : colonna3) {
        double v = 0;
        // A cell that parses is judged by its sign, one that doesn't only by being blank, so "abc"
        // does not make the page incomplete here. An empty column counts as complete.
        if (NumeroCella(c, v) ? !(v > 0) : c.find_first_not_of(" \t") == std::string::npos)
            return false;
    }
    return true;
}

bool NeveCompilata(const std::string& cella)
{
    double v = 0;
    // A number that reads 0 or less (no snow load is negative), and a blank
    // cell, ask for it; any other text is the engineer's own entry, the
    // numeric check of the field tells it.
    if (NumeroCella(cella, v))
        return v > 0;
    return cella.find_first_not_of(" \t") != std::string::npos;
}

std::string QuotaPianoCampagnaRifiutata(const std::string& valore)
{
    double v = 0;
    if (!NumeroCella(valore, v))
        return "Valore non numerico";
    // Both limits are accepted. The message spells them out as text, so a change to the constants
    // must be repeated there.
    return v >= QuotaPianoCampagnaMinima && v <= QuotaPianoCampagnaMassima
               ? ""
               : "La quota del piano campagna deve essere compresa tra -10 e 4810 m s.l.m.";
}

std::string ProfonditaFaldaRifiutata(const std::string& valore)
{
    double v = 0;
    if (!NumeroCella(valore, v))
        return "Valore non numerico";
    // Zero stands: the water table may lie at ground level.
    return v >= 0 ? "" : "La profondità della falda si misura dal piano campagna verso il basso: non può essere negativa";
}

std::string VoceTipologiaRifiutata(int valore, const std::string& testo)
{
    const int voci = valore == ValoreIsolatore         ? VociIsolatore
                     : valore == ValoreClasseUso       ? VociClasseUso
                     : valore == ValoreDestinazioneUso ? VociDestinazioneUso
                                                       : 0;
    // Values without one of these numbered lists are accepted unread, whatever their text.
    if (voci == 0)
        return "";
    // The item's number as the compile reads it back: digits only ("3.0"
    // would stop the next compile).
    std::size_t a = testo.find_first_not_of(" \t"), b = testo.find_last_not_of(" \t");
    const std::string t = a == std::string::npos ? std::string() : testo.substr(a, b - a + 1);
    int v = -1;
    const auto e = std::from_chars(t.data(), t.data() + t.size(), v);
    // Parsing as int stops at the point of "3.0", so the end pointer falls short and the text is
    // refused. Items count from 0: with the isolator's twelve, "11" stands and "12" does not.
    if (t.empty() || e.ec != std::errc() || e.ptr != t.data() + t.size() || v < 0 || v >= voci)
        return "Voce inesistente: l'elenco ha " + std::to_string(voci) + " voci, numerate da 0 a " +
               std::to_string(voci - 1);
    return "";
}

std::string AccelerazioneInterventoRifiutata(const std::string& valore)
{
    double v = 0;
    if (!NumeroCella(valore, v))
        return "Valore non numerico";
    return v > 0 ? "" : "L'accelerazione di picco ag deve essere maggiore di zero";
}

namespace {

// A base depth given (a number above zero), else none.
bool BaseData(const std::string& cella, double& v) { return NumeroCella(cella, v) && v > 0; }

std::string Metri(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

} // namespace

// Checks one typed base against its neighbours only. With bases "2.00", blank and "6.50", typing
// "7" in row 1 passes the check against 2.00 but is refused against 6.50, and the message calls
// the row "strato 2". The row's own old text in `colonna2` is never read, so the caller may pass
// the column before or after storing the new value.
std::string CellaStratigrafiaRifiutata(const std::vector<std::string>& colonna2, std::size_t riga, int colonna,
                                       const std::string& valore)
{
    if (colonna < 2 || colonna >= ColonneStratigrafia)
        return "";
    double v = 0;
    if (!NumeroCella(valore, v))
        return "Valore non numerico";
    // Zero is accepted here even for the shear-wave speed; StratigrafiaCompleta is what then keeps
    // the page incomplete.
    if (colonna > 2)
        return v >= 0 ? "" : "Vs, numero di colpi SPT e coesione non drenata non possono essere negativi";
    const std::string strato = "strato " + std::to_string(riga + 1);
    if (!(v > 0))
        return "La base dello " + strato + " deve essere sotto il piano campagna (profondità maggiore di zero)";
    // The nearest bases given above and below this stratum.
    double sopra = 0, sotto = 0, b = 0;
    // Testing before decrementing lets the unsigned index run down to 0 without wrapping, and
    // starts at the row just above. The min keeps the index inside the column when `riga` lies
    // past its end.
    for (std::size_t r = std::min(riga, colonna2.size()); r-- > 0;)
        if (BaseData(colonna2[r], b)) {
            sopra = b;
            break;
        }
    if (sopra > 0 && !(v > sopra))
        return "La base dello " + strato + " deve essere più profonda di quella dello strato sopra (" + Metri(sopra) +
               " m)";
    for (std::size_t r = riga + 1; r < colonna2.size(); ++r)
        if (BaseData(colonna2[r], b)) {
            sotto = b;
            break;
        }
    if (sotto > 0 && !(v < sotto))
        return "La base dello " + strato + " deve essere meno profonda di quella dello strato sotto (" + Metri(sotto) +
               " m)";
    return "";
}

// Unlike the single-cell check, a missing base fails here instead of being skipped. Equal depths
// fail too: "1.5", "3", "3" is not in order. An empty column is.
bool StratiInOrdine(const std::vector<std::string>& colonna2)
{
    double sopra = 0;
    for (const auto& c : colonna2) {
        double v = 0;
        if (!BaseData(c, v) || !(v > sopra))
            return false;
        sopra = v;
    }
    return true;
}

std::string ValoreGeometriaRifiutato(const std::string& controllo, const std::string& valore, bool esistente)
{
    double v = 0;
    // This runs before the control is looked at, so non-numeric text is refused even for controls
    // without a rule of their own.
    if (!NumeroCella(valore, v))
        return "Valore non numerico";
    if (controllo == "Edit48" || controllo == "Edit49")
        return v < 0 ? "La distanza dagli edifici adiacenti non può essere negativa" : "";
    if (controllo != "Edit58" && controllo != "Edit59" && controllo != "Edit60" && controllo != "Edit61")
        return "";
    // For a new building only zero gets this exemption. Any other number still goes through the
    // rules below, so 2.5 storeys or a negative height is refused in both cases.
    if (!esistente && v == 0)
        return "";
    if (controllo == "Edit59")
        return v >= 1 && v == std::floor(v) ? ""
                                            : "Il numero dei piani dell'edificio pre-esistente deve essere un intero "
                                              "maggiore di zero";
    return v > 0 ? "" : "Le misure dell'edificio pre-esistente devono essere maggiori di zero";
}

const std::array<TColonnaGriglia, 5> IntestaTabellaTamponature = {{
    {"Piano", 40},
    {"Rigidezza in direzione x delle pareti non strutturali del piano [kN/m]", 350},
    {"Rigidezza in direzione y delle pareti non strutturali del piano [kN/m]", 350},
    {"Ascissa del centro di rigidezza delle pareti del piano [m]", 300},
    {"Ordinata del centro di rigidezza delle pareti del piano [m]", 300},
}};

// The number is the page, not the category: "ListaPilastri" is on page 13, which belongs to
// category 12. The trailing space in "Coefficienti " is significant, because
// GrigliaModificabileSierc takes it as the mark of a prefix.
const std::array<TRegolaGrigliaSierc, 13> RegoleGriglieSierc = {{
    {"Spettri", 1, false},
    {"Stratigrafia", 2, true},
    {"Carichi", 5, true},
    {"Coefficienti ", 5, false},
    {"Piani", 7, false},
    {"Pareti", 7, false},
    {"Tamponature", 8, true},
    {"Spostamenti", 9, true},
    {"Modi", 9, false},
    {"Pushover", 9, false},
    {"ListaTravi", 11, false},
    {"ListaPilastri", 13, false},
    {"ListaPareti", 16, false},
}};

bool GrigliaModificabileSierc(const std::string& griglia)
{
    for (const auto& r : RegoleGriglieSierc) {
        const std::string n = r.Griglia;
        // Names match exactly unless the table's entry ends in a space, so "Coefficienti 3" finds
        // its rule while "Piani 2" finds none and is read-only. The first match decides, and
        // calling back() requires every name in the table to be non-empty.
        if (griglia == n || (n.back() == ' ' && griglia.starts_with(n)))
            return r.Modificabile;
    }
    return false;
}

// Ordered by rising strength, and the item number is the position: 0 is "C 8/10", 10 is "C 50/60".
const std::array<const char*, 11> ClassiCalcestruzzoSierc = {
    "C 8/10", "C 12/15", "C 16/20", "C 20/25", "C 25/30", "C 28/35", "C 32/40", "C 35/45", "C 40/50", "C 45/55", "C 50/60"};

// The comparison is exact, so 4499.99 gives an empty string as well.
std::string AcciaioSierc(double fyk) { return fyk == 4500 ? "B450C" : std::string(); }

// The section positions skip 2, so read the strength through `Valore` and not through the row
// number.
const std::array<TMaterialeDatiStrutturaliSierc, 4> MaterialiDatiStrutturaliSierc = {{
    {"Classe del calcestruzzo delle travi", 0, true},
    {"Classe del calcestruzzo di pilastri e pareti", 1, true},
    {"Acciaio delle travi", 3, false},
    {"Acciaio di pilastri e pareti", 4, false},
}};

} // namespace sierc
