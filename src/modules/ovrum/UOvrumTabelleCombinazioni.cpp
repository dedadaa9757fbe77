// The load-combination chapter of a report imported from this program's
// archives: the storeys' combination coefficients, the combination tables
// of every limit-state family the project needs, and the partial factors. Every figure is the record's, which the
// import took from the model: the coefficients of each action in each
// combination (`DatiComb`), the partial factors (`Coeff`), the storeys' ψ
// (`datiDestUsoPiani`).
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Strutture_Categorie.h"

namespace v = vantor;

namespace ovrum {

namespace {

using namespace tabella;

// The Greek letters of the tables and lines: the Latin letter in the
// Symbol font, then back to the tables' Times.
const std::string& Gamma()
{
    // Built on the first call rather than at program start, so the concatenation does not depend
    // on the Rtf_ strings of another unit being initialised before this one. Later calls return
    // the same string.
    static const std::string g = v::Rtf_Fs + "g" + v::Rtf_Ft;
    return g;
}
const std::string& Psi()
{
    // Y in the Symbol encoding is the capital Ψ. The index is not part of the string: callers
    // append "0i", "1i" or "2i" after it, when the font has already been switched back.
    static const std::string p = v::Rtf_Fs + "Y" + v::Rtf_Ft;
    return p;
}

// The widths fit the 17 cm between the default margins: a corner column
// and nine coefficient columns of a wide table make 8950 twips.
constexpr int LarghezzaAngolo = 1300;
// One width for every action column lets a title cell above them be sized as the count times this
// value: seven actions need 7 * 850 = 5950 twips.
constexpr int LarghezzaAzione = 850;
// A tenth action would make 1300 + 10 * 850 = 9800 twips, more than the roughly 9638 twips that 17
// cm amount to; longer lists are therefore cut into several tables.
constexpr int AzioniPerTabella = 9;

// Describes the columns of the next table in the shared width, alignment and mark arrays. Only the
// leading entries are written, and what an earlier table left behind them stays, so the table must
// then be opened with exactly as many columns as the list has.
void Colonne(std::initializer_list<int> larghezze, int grassetto = -1)
{
    int k = 0;
    for (int l : larghezze) {
        const auto K = static_cast<std::size_t>(k);
        LarghezzeColonneGenerale[K] = l;
        AllineamentiColonneGenerale[K] = 1;
        // The default of -1 equals no column index, so without the second argument every column is
        // left unmarked.
        ContrassegniColonneGenerale[K] = k == grassetto;
        ++k;
    }
}

// Opens a table on the first `colonne` entries of the shared arrays, which must be filled
// beforehand. The table stays open for its rows, and the caller has to end it with
// Rtf_ChiudiTabella.
void ApriTabellaCombinazioni(int colonne)
{
    const auto K = static_cast<std::size_t>(colonne);
    v::Rtf_ApriTabella(true, 1, colonne, std::span(LarghezzeColonneGenerale).first(K),
                       std::span(AllineamentiColonneGenerale).first(K), std::span(ContrassegniColonneGenerale).first(K),
                       "Times New Roman", v::clNone, false, false);
}

// Copies the cells into the shared cell array and writes them as one row of the open table. The
// row is as long as the list, with no padding, so the list must have one entry for each column
// opened.
void Riga(std::initializer_list<std::string> celle, bool intestazione)
{
    std::size_t k = 0;
    for (const auto& t : celle)
        CelleTabellaGenerale[k++] = t;
    v::Rtf_RigaTabellaGen(std::span(CelleTabellaGenerale).first(k), intestazione, v::clNone, false, false);
}

// A table of one header row only (titles and captions over a table).
void TabellaTitolo(std::initializer_list<int> larghezze, std::initializer_list<std::string> celle)
{
    // This overwrites the shared column and cell arrays, so a caller prints its title first and
    // describes the columns of the table below only afterwards. In the opposite order the body
    // would take the title's widths.
    Colonne(larghezze);
    ApriTabellaCombinazioni(static_cast<int>(larghezze.size()));
    Riga(celle, true);
    v::Rtf_ChiudiTabella();
}

// The record's counters of a family: fixed combinations, fixed actions,
// user combinations (the collapse state shares the life-safety ones, the
// operational state the damage ones).
struct TContatori {
    // `azioni` and `fisse` also serve as offsets: user actions are numbered after the fixed
    // actions, and user combinations after the fixed combinations, in the same coefficient table.
    int fisse = 0, azioni = 0, utente = 0;
};
TContatori Contatori(const TOvrum& r, int famiglia)
{
    switch (famiglia) {
    case 0: case 8: return {r.NumCombFisse_SLV_SLC, r.NumAzFisse_SLV_SLC, r.numCombUt_SLV_SLC};
    case 1: case 9: return {r.NumCombFisse_SLD_SLO, r.NumAzFisse_SLD_SLO, r.numCombUt_SLD_SLO};
    case 2: return {r.NumCombFisse_SLE_Car, r.NumAzFisse_SLE_Car, r.numCombUt_SLE_Car};
    case 3: return {r.NumCombFisse_SLE_Freq, r.NumAzFisse_SLE_Freq, r.numCombUt_SLE_Freq};
    case 4: return {r.NumCombFisse_SLE_QPerm, r.NumAzFisse_SLE_QPerm, r.numCombUt_SLE_Qperm};
    // A family without a case, 5 for example, gets three zeros: the loops over its combinations
    // then write no rows.
    default: return {};
    }
}

// One coefficient, "" outside the table (a count the record holds beyond
// its 60 actions or 200 combinations writes no figure of another cell).
std::string Coefficiente(const TOvrum& r, int famiglia, int gruppo, int azione, int comb)
{
    // Numbers count from 1 here and from 0 in CoeffComb, so action 1 of combination 1 is read at
    // (0, 0). The check must come before the subtraction is used, because the counters that
    // produce these numbers are taken from the record as they are.
    if (azione < 1 || azione > corlin::MaxAzioniSef || comb < 1 || comb > corlin::MaxCombinazioni)
        return {};
    return FormatoF(r.CoeffComb(famiglia, gruppo, azione - 1, comb - 1));
}

// Reads the name of user action j, counted from 1, out of a packed byte array. Each name has a
// slot of 13 bytes: one for the length and up to 12 for the characters.
std::string NomeAzioneUtente(const TOvrum& r, int j)
{
    // For j = 2 the slot starts at byte 13 and its characters at byte 14. With j below 1 the
    // unsigned product wraps to a huge value, which does no harm because the next test rejects
    // such a j before looking at the position.
    const std::size_t pos = static_cast<std::size_t>(j - 1) * 13;
    if (j < 1 || pos + 13 > r.nomeUtente.B.size())
        return {};
    // The stored length is capped at the 12 bytes of the slot, so a damaged length byte cannot
    // pull in the name of the next action.
    const std::size_t n = std::min<std::size_t>(r.nomeUtente.B[pos], 12);
    return v::AnsiToUtf8(std::string(reinterpret_cast<const char*>(r.nomeUtente.B.data() + pos + 1), n));
}

// The user actions' block under a family's table, at most nine actions a
// table; the combinations' action numbers of the user actions follow the
// fixed ones.
void BloccoAzioniUtente(const TOvrum& r, int famiglia, int gruppo, const TContatori& n, bool angoloGrassetto)
{
    // At most 20 user actions are printed, whatever the record's count says. They split into the
    // tables 1 to 9, 10 to 18 and 19 to 20; with a count of zero the loop does not run and the
    // block leaves no trace, blank lines included.
    const int utente = std::min(r.numAzUt, 20);
    for (int prima = 1; prima <= utente; prima += AzioniPerTabella) {
        const int ultima = std::min(prima + AzioniPerTabella - 1, utente);
        // One column for each action plus the corner: for the actions 19 and 20 this is 20 - 19 +
        // 2 = 3.
        const int colonne = ultima - prima + 2;
        v::StampaCr3("");
        v::StampaCr3("");
        // The second cell is as wide as all the action columns together, so the edges of this
        // title line up with those of the table opened below it. It has to be printed before the
        // loop that fills the shared widths.
        TabellaTitolo({LarghezzaAngolo, (colonne - 1) * LarghezzaAzione}, {"Combinazione", "Condizione"});
        for (int k = 0; k < colonne; ++k) {
            const auto K = static_cast<std::size_t>(k);
            LarghezzeColonneGenerale[K] = k == 0 ? LarghezzaAngolo : LarghezzaAzione;
            AllineamentiColonneGenerale[K] = 1;
            ContrassegniColonneGenerale[K] = k == 0 && angoloGrassetto;
        }
        ApriTabellaCombinazioni(colonne);
        const auto K = static_cast<std::size_t>(colonne);
        CelleTabellaGenerale[0] = "";
        for (int j = prima; j <= ultima; ++j)
            CelleTabellaGenerale[static_cast<std::size_t>(j - prima + 1)] = NomeAzioneUtente(r, j);
        v::Rtf_RigaTabella(std::span(CelleTabellaGenerale).first(K), true, v::clNone, false, false);
        // Writes one combination over the slice of actions of the current table. Each call refills
        // the corner and all the action cells, so nothing of the previous row remains.
        auto righe = [&](int comb, const std::string& etichetta) {
            CelleTabellaGenerale[0] = etichetta;
            // With 8 fixed actions, the user action j = 1 is action 9 of the coefficient table.
            // The offset is the record's own count, not limited here; a number that ends beyond
            // the table comes back from Coefficiente as an empty cell.
            for (int j = prima; j <= ultima; ++j)
                CelleTabellaGenerale[static_cast<std::size_t>(j - prima + 1)] =
                    Coefficiente(r, famiglia, gruppo, n.azioni + j, comb);
            v::Rtf_RigaTabella(std::span(CelleTabellaGenerale).first(K), false, v::clNone, false, false);
        };
        for (int i = 1; i <= n.fisse; ++i)
            righe(i, std::to_string(i));
        // User combinations continue the numbering of the fixed ones: after 32 fixed combinations
        // the row labelled U1 reads combination 33.
        for (int i = 1; i <= n.utente; ++i)
            righe(n.fisse + i, "U" + std::to_string(i));
        v::Rtf_ChiudiTabella();
    }
}

// The first test relies on the order of the element constants: every group up to and including
// IE_StrutturaMuratura counts as structure, which covers both the ultimate and the serviceability
// tables. An unknown group gives an empty title, and TabellaPrincipale then prints no title row.
std::string TitoloGruppo(int gruppo)
{
    return gruppo <= corlin::IE_StrutturaMuratura ? "Elementi della Struttura"
           : gruppo == corlin::IE_FondazioneA1    ? "Elementi di fondazione A1"
           : gruppo == corlin::IE_FondazioneA2    ? "Elementi di fondazione A2"
                                                  : "";
}

} // namespace

namespace {

// The model's fixed actions in the order of its combination tables:
// permanent structural, permanent non-structural (NTC only), variable,
// the thermal difference when the model has one, then the accidental
// torsions and the seismic directions of a seismic site (the vertical one
// with its component). The record keeps their count: the thermal action
// is what the count has beyond the others. Codes: 1 G1, 14 G2, 2 Q,
// 3 ΔT, 7 and 8 the torsions, 4, 5, 6 the directions; none when the count
// fits no such list (a damaged record), and the columns are then named by
// their number.
std::vector<int> CodiciAzioniFisse(const TOvrum& r, int n)
{
    // Position matters: entry a - 1 is the code of action number a, so the codes must be added in
    // the order of the model's tables.
    std::vector<int> c{1};
    if (r.normativa == v::TNormativa::DM2008 || r.normativa == v::TNormativa::DM2018)
        c.push_back(14);
    c.push_back(2);
    // NTC example without the vertical direction: 8 actions less the codes 1, 14 and 2 leave 5, of
    // which 4 are seismic and 1 is thermal. With the vertical direction the same 5 are all seismic
    // and there is no thermal action. With 4 actions the remainder is 1, too few for the seismic
    // group, so it is the thermal one.
    const int resto = n - static_cast<int>(c.size());
    const int sismiche = resto >= 4 ? 4 + (r.SismaZ_presente ? 1 : 0) : 0;
    const int termico = resto - sismiche;
    // Any other remainder fits no list. A count of 5 under NTC leaves 2, which cannot be two
    // thermal actions; a remainder of 4 with the vertical direction present gives 4 - 5 = -1. A
    // count of zero also ends here.
    if (termico < 0 || termico > 1)
        return {};
    if (termico == 1)
        c.push_back(3);
    if (sismiche > 0) {
        c.insert(c.end(), {7, 8, 4, 5});
        if (sismiche == 5)
            c.push_back(6);
    }
    // A list that is not empty has exactly n entries, because the remainder was fully shared out
    // between the thermal and the seismic actions. Callers rely on this when they index it by
    // action number after testing only for emptiness.
    return c;
}

// Column heading for an action code. `numero` is used only for a code without a name: code 0,
// which callers pass when the list of codes is empty, gives "Condizione 10" for action 10.
std::string NomeAzioneFissa(int codice, int numero)
{
    switch (codice) {
    case 1: return "Car. perm. strutt. (Gk1)";
    case 14: return "Car. perm. non strutt. (Gk2)";
    case 2: return "Carichi d'esercizio (Qk)";
    case 3: return v::Rtf_Fs + "D" + v::Rtf_Ft + "t";
    case 7: return "Torsione Accidentale X";
    case 8: return "Torsione Accidentale Y";
    case 4: return "Sisma X";
    case 5: return "Sisma Y";
    case 6: return "Sisma Z";
    default: return "Condizione " + std::to_string(numero);
    }
}

// The range takes in both the directions 4, 5, 6 and the torsions 7, 8, so a table without seismic
// columns drops the two kinds together.
bool AzioneSismica(int codice) { return codice >= 4 && codice <= 8; }

// One family's main table: the columns of `azioni` (action numbers of the
// model's tables, 1..), its fixed and, when asked, its user combinations.
void TabellaPrincipale(const TOvrum& r, int famiglia, int gruppo, const TContatori& n, const std::vector<int>& azioni,
                       const std::vector<int>& codici, bool conUtente, const std::string& titolo)
{
    // `azioni` holds only the actions of this slice, already filtered and cut by the caller, so
    // the column count is its size plus the corner.
    const int colonne = static_cast<int>(azioni.size()) + 1;
    const int larghezza = LarghezzaAngolo + (colonne - 1) * LarghezzaAzione;
    // The title row is left out for an empty string, which the callers pass for the second and
    // later slices of a long list.
    if (!titolo.empty())
        TabellaTitolo({larghezza}, {titolo});
    TabellaTitolo({LarghezzaAngolo, (colonne - 1) * LarghezzaAzione}, {"Combinazione", "Condizione"});
    for (int k = 0; k < colonne; ++k) {
        const auto K = static_cast<std::size_t>(k);
        LarghezzeColonneGenerale[K] = k == 0 ? LarghezzaAngolo : LarghezzaAzione;
        AllineamentiColonneGenerale[K] = 1;
        ContrassegniColonneGenerale[K] = k == 0;
    }
    ApriTabellaCombinazioni(colonne);
    const auto K = static_cast<std::size_t>(colonne);
    CelleTabellaGenerale[0] = "";
    for (std::size_t k = 0; k < azioni.size(); ++k) {
        // The action keeps its number from the model's tables, which differs from its column once
        // actions were filtered or the list was cut. If thermal action 4 is left out, the column
        // with k = 3 shows action 5, and its code must be looked up at a - 1 = 4, not at k.
        const int a = azioni[k];
        CelleTabellaGenerale[k + 1] =
            NomeAzioneFissa(static_cast<std::size_t>(a - 1) < codici.size() ? codici[static_cast<std::size_t>(a - 1)] : 0, a);
    }
    v::Rtf_RigaTabellaGen(std::span(CelleTabellaGenerale).first(K), true, v::clNone, false, false);
    // One row for one combination. The coefficient is looked up by action number and not by
    // column, so headings and figures stay matched when columns are missing.
    auto riga = [&](int comb, const std::string& etichetta) {
        CelleTabellaGenerale[0] = etichetta;
        for (std::size_t k = 0; k < azioni.size(); ++k)
            CelleTabellaGenerale[k + 1] = Coefficiente(r, famiglia, gruppo, azioni[k], comb);
        v::Rtf_RigaTabella(std::span(CelleTabellaGenerale).first(K), false, v::clNone, false, false);
    };
    for (int i = 1; i <= n.fisse; ++i)
        riga(i, std::to_string(i));
    // The label U1 belongs to combination n.fisse + 1, as in the block of the user actions, so the
    // same label means the same combination in both tables.
    if (conUtente)
        for (int i = 1; i <= n.utente; ++i)
            riga(n.fisse + i, "U" + std::to_string(i));
    v::Rtf_ChiudiTabella();
}

} // namespace

// Writes the tables of one family for one element group: first the fixed actions, in slices, then
// the block of user actions. It sets the small character size itself and calls
// ImpostaCarattereTestoGenerale at the end, so a caller can go on with ordinary text.
void StampaTabellaCombinazioniGenerale(const TContestoStampa& c, int famiglia, int gruppo)
{
    const TOvrum& r = *c.r;
    const TContatori n = Contatori(r, famiglia);
    // The serviceability families, a site outside the seismic zones and
    // the foundation program's archives have no seismic columns.
    const bool sismica = r.ZonaSismica > 0 && r.extArch != "zvt" &&
                         (famiglia == 0 || famiglia == 1 || famiglia == 5 || famiglia == 8 || famiglia == 9);
    // The limit applies to the fixed columns only. BloccoAzioniUtente receives the counters as
    // recorded, since it needs the original count as its offset.
    const int fisse = std::clamp(n.azioni, 0, corlin::MaxAzioniSef);
    // An empty result means the actions could not be identified. All columns are then kept,
    // seismic or not, because there is no code to filter them by.
    const auto codici = CodiciAzioniFisse(r, fisse);
    std::vector<int> azioni;
    for (int a = 1; a <= fisse; ++a)
        if (sismica || codici.empty() || !AzioneSismica(codici[static_cast<std::size_t>(a - 1)]))
            azioni.push_back(a);
    v::StampaCharSize = 8;
    // At most nine actions a table across the page.
    for (std::size_t da = 0; da < azioni.size() || da == 0; da += AzioniPerTabella) {
        // Twelve actions give the slices 0 to 9 and 9 to 12, each with its upper end excluded. The
        // smaller of the two limits keeps the last slice inside the list.
        const std::vector<int> parte(azioni.begin() + static_cast<long>(da),
                                     azioni.begin() + static_cast<long>(std::min(da + AzioniPerTabella, azioni.size())));
        // Only the first slice carries the group title. The fixed and user combinations are
        // repeated as rows in every slice, so each table can be read on its own.
        TabellaPrincipale(r, famiglia, gruppo, n, parte, codici, true, da == 0 ? TitoloGruppo(gruppo) : "");
        // With no action at all, the test da == 0 still lets one pass through, so the table
        // appears with its corner column alone.
        if (azioni.empty())
            break;
    }
    BloccoAzioniUtente(r, famiglia, gruppo, n, false);
    ImpostaCarattereTestoGenerale(r);
}

// Variant for the PGA assessment. It does not set StampaCharSize, so the caller must do it first,
// and seismic columns are not filtered by zone.
void StampaTabellaCombinazioniPGAGenerale(const TContestoStampa& c, int famiglia, int gruppo)
{
    const TOvrum& r = *c.r;
    const TContatori n = Contatori(r, famiglia);
    const int fisse = std::clamp(n.azioni, 0, corlin::MaxAzioniSef);
    const auto codici = CodiciAzioniFisse(r, fisse);
    // The assessment's combinations leave the thermal action out.
    std::vector<int> azioni;
    // Code 3 is the thermal difference. The actions after it keep their numbers, so the gap
    // affects only which columns are shown and not which coefficients they read.
    for (int a = 1; a <= fisse; ++a)
        if (codici.empty() || codici[static_cast<std::size_t>(a - 1)] != 3)
            azioni.push_back(a);
    for (std::size_t da = 0; da < azioni.size() || da == 0; da += AzioniPerTabella) {
        const std::vector<int> parte(azioni.begin() + static_cast<long>(da),
                                     azioni.begin() + static_cast<long>(std::min(da + AzioniPerTabella, azioni.size())));
        // Neither a group title nor user combinations are asked of the main table here; its rows
        // are the fixed combinations alone.
        TabellaPrincipale(r, famiglia, gruppo, n, parte, codici, false, "");
        if (azioni.empty())
            break;
    }
    BloccoAzioniUtente(r, famiglia, gruppo, n, true);
    ImpostaCarattereTestoGenerale(r);
}

namespace {

// The storeys of the imported model, named and with their use category;
// a record without them takes the levels of the geometric description,
// residential.
struct TPianoCombinazioni {
    std::string nome;
    // Category 1 is also the value a storey gets when the record holds fewer categories than
    // storeys.
    int categoria = 1;
    TDestUsoPiano du;
};
// Collects the storeys once for both chapters, so they number, name and limit them in the same
// way. The order is the record's, and index i reads name, category and coefficients alike.
std::vector<TPianoCombinazioni> PianiCombinazioni(const TOvrum& r)
{
    std::vector<TPianoCombinazioni> p;
    // The stored names decide the number of storeys when there are any. Otherwise the level count
    // is used, limited to MaxViste because it then serves as an index into DescrGeom.Liv, and to
    // zero from below because a negative count would turn into a huge unsigned one.
    const std::size_t n = !r.nomePianoGen.empty()
                              ? r.nomePianoGen.size()
                              : static_cast<std::size_t>(std::clamp(r.DescrGeom.NumeroLiv, 0, TDescrGeom::MaxViste));
    // The second limit applies to both sources: storeys beyond MaxPianiDestUso are not listed, so
    // DestUsoPiano is not asked for them.
    for (std::size_t i = 0; i < n && i < static_cast<std::size_t>(MaxPianiDestUso); ++i) {
        TPianoCombinazioni x;
        // Names from the geometric description are cut to 20 characters; the stored ones are taken
        // whole.
        x.nome = i < r.nomePianoGen.size() ? r.nomePianoGen[i] : r.DescrGeom.Liv[i].NomeLiv.substr(0, 20);
        x.categoria = i < r.DestinazioneUso.size() ? r.DestinazioneUso[i] : 1;
        x.du = r.DestUsoPiano(static_cast<int>(i));
        p.push_back(x);
    }
    return p;
}

// Prints the title row, then opens the table below it, writes the ψ header and leaves that table
// open. The caller adds the rows, 3 cells each for PGA and 8 otherwise, and closes it.
void IntestazionePsi(bool pga, const std::string& prima, const std::string& seconda, int larghezzaSeconda)
{
    if (pga)
        TabellaTitolo({1000, larghezzaSeconda, 1000}, {prima, seconda, "Altre azioni"});
    else
        TabellaTitolo({1000, larghezzaSeconda, 3000, 3000}, {prima, seconda, "Altre azioni", "Delta termico"});
    const std::string& Y = Psi();
    if (pga) {
        Colonne({1000, larghezzaSeconda, 1000}, 0);
        ApriTabellaCombinazioni(3);
        Riga({"", "", Y + "2i"}, true);
    } else {
        // Each group of three 1000-twip columns lies under one 3000-twip title cell: first the
        // other actions, then the thermal difference, both in the order ψ0, ψ1, ψ2.
        Colonne({1000, larghezzaSeconda, 1000, 1000, 1000, 1000, 1000, 1000}, 0);
        ApriTabellaCombinazioni(8);
        Riga({"", "", Y + "0i", Y + "1i", Y + "2i", Y + "0i", Y + "1i", Y + "2i"}, true);
    }
}

// Formats any of the ψ coefficients; the 1 in the name is not the index of ψ1.
std::string Psi1(float x) { return FormatoF(x, 1); }

// A storey's row: name, use, ψ0, ψ1, ψ2 of the other actions and of the
// thermal difference.
void RigaPsiPiano(const std::string& nome, const std::string& didascalia, const TDestUsoPiano& du)
{
    // Eight cells, so this row fits only the table that IntestazionePsi opens without PGA, or one
    // with the same columns.
    Riga({nome, didascalia, Psi1(du.Psi[0]), Psi1(du.Psi[1]), Psi1(du.Psi[2]), Psi1(du.PsiTermico[0]),
          Psi1(du.PsiTermico[1]), Psi1(du.PsiTermico[2])},
         false);
}

void Grassetto(const std::string& t) { v::StampaGenCr3(v::Rtf_B1 + t + v::Rtf_B0); }

// The sentence over a state's tables, naming the state.
void FraseTabelle(const std::string& pre, const std::string& stato)
{
    v::StampaGen(pre + "Le azioni di calcolo presenti sulla struttura e le relative combinazioni di carico nei "
                       "confronti " + stato + " ");
    v::StampaGenCr(pre + "possono essere riassunte nelle seguenti tabelle:");
}

// The serviceability families' factors of the element rows (group, label;
// a group below 0 is not written), γI the record's.
void TabellaCoefficientiEsercizio(const TOvrum& r, std::span<const std::pair<int, const char*>> righe)
{
    v::StampaCharSize = 8;
    TabellaTitolo({9000}, {"SLE"});
    // Each state's cell covers five columns of the table below, 5 * 500 = 2500 twips, and with the
    // 1500 of the first column the row makes the 9000 of the title above.
    TabellaTitolo({1500, 2500, 2500, 2500}, {" ", "Caratteristiche", "Frequenti", "Q. Permanenti"});
    static const char* const nomiSLE[5] = {"Gns", "Qns", "I", "EG", "EQ"};
    for (int k = 0; k < 16; ++k) {
        const auto K = static_cast<std::size_t>(k);
        LarghezzeColonneGenerale[K] = k == 0 ? 1500 : 500;
        AllineamentiColonneGenerale[K] = 1;
        ContrassegniColonneGenerale[K] = false;
        // The five symbols repeat for each state: column 6 gives (6 - 1) % 5 = 0, so the second
        // state starts again from Gns.
        CelleTabellaGenerale[K] = k == 0 ? "Elemento" : Gamma() + nomiSLE[(k - 1) % 5];
    }
    ApriTabellaCombinazioni(16);
    v::Rtf_RigaTabellaGen(std::span(CelleTabellaGenerale).first(16), true);
    for (const auto& [gruppo, etichetta] : righe) {
        if (gruppo < 0)
            continue;
        CelleTabellaGenerale[0] = etichetta;
        for (int f = 0; f < 3; ++f) {
            // The order must be that of nomiSLE, since names and values are matched by position
            // alone. 2 + f turns the column group into its family, 2, 3 or 4, while γI is one
            // figure for all families and groups.
            const float x[5] = {r.CoeffParziale(2 + f, gruppo, VC_G1ns), r.CoeffParziale(2 + f, gruppo, VC_Qns),
                                r.CoeffGammaI, r.CoeffParziale(2 + f, gruppo, VC_EG),
                                r.CoeffParziale(2 + f, gruppo, VC_EQ)};
            // Cell 0 is the label, so state f = 1 and factor j = 2 fall in cell 1 + 5 + 2 = 8,
            // under the second γI.
            for (int j = 0; j < 5; ++j)
                CelleTabellaGenerale[static_cast<std::size_t>(1 + 5 * f + j)] = FormatoF(x[j], 1);
        }
        v::Rtf_RigaTabella(std::span(CelleTabellaGenerale).first(16), false);
    }
    v::Rtf_ChiudiTabella();
    ImpostaCarattereTestoGenerale(r);
}

const char* const TestoCoefficientiMancanti =
    "I coefficienti di combinazione dei piani ed i coefficienti parziali non sono tra i dati della relazione: "
    "importare di nuovo i dati del modello per riportarli.";

} // namespace

// The chapter prints the storeys' ψ first, then takes one of two ways: with PGA a single set of
// combinations and a short list of factors, otherwise the seismic limit states followed by the
// serviceability ones. The tables go through shared arrays, so each one is closed before the next
// is begun.
void StampaCapCombinazioniGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    // The prefix starts each piece of text, and it also returns from the Symbol font after a Greek
    // letter, as in the ψ of the opening sentence.
    const std::string pre = PrefissoFontGenerale(r);
    const bool pga = r.PGA;
    const bool zvt = r.extArch == "zvt";
    const auto& cm = r.CarMat;
    // One kind of foundation is enough, either from the model's flags or from any element marked
    // present in the geotechnical data. It decides whether the foundation tables and factor rows
    // are written at all.
    const bool fondazioni = r.FlagTraveFond || r.FlagPlatea || r.FlagPlintoDir || r.FlagPlintoPali ||
                            std::any_of(r.VerGeo.ElemPresente.begin(), r.VerGeo.ElemPresente.end(),
                                        [](bool b) { return b; });
    // Approach 1 checks the foundations under both combinations A1 and A2.
    const bool approccio = r.Approccio || r.VerGeo.indApproccio == 1;
    // The flags start false and the call below fills them in; they select both the tables and the
    // columns of partial factors.
    bool slv = false, slc = false, sld = false, slo = false;
    StatiLimiteSismiciVerificati(r, r.SLD.EseguiVerifica, slv, slc, sld, slo);

    StampaTitoloCapitoloGenerale(c, " Combinazioni di carico adottate");
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
    v::StampaBold = false;
    v::StampaAlign = 3;
    Grassetto("Coefficienti di combinazione.");
    RigaVuotaGenerale(pre);
    v::StampaGen(pre + "Nella seguente tabella vengono riportati i coefficienti di combinazione previsti dalla "
                       "normativa per le verifiche agli stati limite ultimi ");
    if (pga)
        v::StampaGenCr(pre + "(SLV ed SLC) e di danno (SLD ed SLO):");
    else
        v::StampaGenCr(pre + "(" + v::Rtf_Fs + "Y" + pre + v::Rtf_P1 + "2i" + v::Rtf_P0 + ") e di danno (" + v::Rtf_Fs +
                       "Y" + pre + v::Rtf_P1 + "0i" + v::Rtf_P0 + "):");
    RigaVuotaGenerale(pre);

    // The storeys' coefficients: a category outside the code's table keeps
    // the caption of the storey before it. A record saved before the
    // import kept the model's factors has none: said, never a table of
    // zeros.
    const bool coefficienti = std::any_of(r.Coeff.B.begin(), r.Coeff.B.end(), [](uint8_t b) { return b != 0; });
    if (coefficienti) {
        v::StampaCharSize = 8;
        IntestazionePsi(pga, "Impalcato", "Destinazione", 3000);
        // Declared outside the loop so that a caption can carry over to the next storey. If the
        // very first storey has an unknown category, its caption is empty.
        std::string didascalia;
        for (const auto& p : PianiCombinazioni(r)) {
            const std::string nome = v::Combinazioni_GetNomeCategoria(r.normativa, p.categoria, false);
            if (!nome.empty())
                didascalia = nome;
            // The row must have as many cells as the heading opened above for the same `pga`
            // value: three here, eight in the other branch.
            if (pga)
                Riga({p.nome, didascalia, Psi1(p.du.Psi[2])}, false);
            else
                RigaPsiPiano(p.nome, didascalia, p.du);
        }
        v::Rtf_ChiudiTabella();
        ImpostaCarattereTestoGenerale(r);
    } else {
        v::StampaGenCr(pre + TestoCoefficientiMancanti);
    }

    // Balconies, landings and stairs: category C of NTC 2018 table 2.5.I.
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "Per balconi e scale verranno usati i coefficienti più gravosi tra quelli della categoria di "
                         "carico dell'impalcato ed i seguenti:");
    RigaVuotaGenerale(pre);
    v::StampaCharSize = 8;
    IntestazionePsi(pga, "Cat.", "Destinazione", 2000);
    // These figures are fixed text, not the record's, so this table is printed even when the
    // record has no coefficients. The eight cells are ψ0, ψ1, ψ2 of the other actions, then the
    // same three of the thermal difference.
    if (pga)
        Riga({"C2", "Balconi, ballatoi e scale", "0.6"}, false);
    else
        Riga({"C2", "Balconi, ballatoi e scale", "0.7", "0.7", "0.6", "0.6", "0.5", "0.0"}, false);
    v::Rtf_ChiudiTabella();
    ImpostaCarattereTestoGenerale(r);
    RigaVuotaGenerale(pre);

    if (!pga) {
        // One limit state with the family its coefficients are read from. The order of the array
        // below is the order of printing.
        struct TStato {
            int famiglia;
            bool attivo;
            const char* titolo;
            const char* frase;
        };
        // The damage and operational tables also need a seismic zone and a model that is not the
        // foundation program's. The life-safety and collapse tables depend on their own flags
        // alone.
        const bool sismaAltri = r.ZonaSismica > 0 && !zvt;
        const TStato stati[4] = {
            {0, slv, "Combinazioni per le verifiche allo Stato Limite di Salvaguardia della Vita",
             "degli stati limite di salvaguardia della vita"},
            {8, slc, "Combinazioni per le verifiche allo Stato Limite di Collasso",
             "degli stati limite di collasso"},
            {1, sld && sismaAltri, "Combinazioni per le verifiche allo Stato Limite di Danno",
             "degli stati limite di danno"},
            {9, slo && sismaAltri, "Combinazioni per le verifiche allo Stato Limite di Operatività",
             "degli stati limite di operatività"}};
        for (const auto& s : stati) {
            if (!s.attivo)
                continue;
            Grassetto(s.titolo);
            RigaVuotaGenerale(pre);
            FraseTabelle(pre, s.frase);
            RigaVuotaGenerale(pre);
            // The structure's table is written for every active state; the foundations add a table
            // for A1, and one for A2 when the approach requires it.
            StampaTabellaCombinazioniGenerale(c, s.famiglia, corlin::IE_StrutturaCA);
            RigaVuotaGenerale(pre);
            if (fondazioni) {
                StampaTabellaCombinazioniGenerale(c, s.famiglia, corlin::IE_FondazioneA1);
                RigaVuotaGenerale(pre);
                if (approccio) {
                    StampaTabellaCombinazioniGenerale(c, s.famiglia, corlin::IE_FondazioneA2);
                    RigaVuotaGenerale(pre);
                }
            }
        }

        // The partial factors of the ultimate and damage states: six
        // columns a state; the SLD and SLO columns whenever those states
        // are checked, also in a zone without seismic tables.
        ImpostaCarattereTestoGenerale(r);
        // A group of -1 marks a row to skip, so the rows keep a fixed order whatever the project
        // contains. The same array serves the serviceability factors further down.
        const std::pair<int, const char*> righe[3] = {
            {cm.UsatoCls ? corlin::IE_StrutturaCA : -1, "Struttura"},
            {fondazioni ? corlin::IE_FondazioneA1 : -1, "Fondazione A1"},
            {fondazioni && approccio ? corlin::IE_FondazioneA2 : -1, "Fondazione A2"}};
        if (!coefficienti) {
            v::StampaGenCr(pre + TestoCoefficientiMancanti);
        } else {
            v::StampaGenCr(pre + "I coefficienti utilizzati assumono i seguenti valori:");
            RigaVuotaGenerale(pre);
            // SLV is always a column, even if its tables above were not printed, so there is at
            // least one state and the table is never empty.
            std::vector<std::pair<int, const char*>> colonne = {{0, "SLV"}};
            if (slc) colonne.push_back({8, "SLC"});
            if (!zvt && sld) colonne.push_back({1, "SLD"});
            if (!zvt && slo) colonne.push_back({9, "SLO"});
            constexpr int larga = 420;
            v::StampaCharSize = 8;
            const int nc = static_cast<int>(colonne.size());
            for (int k = 0; k <= nc; ++k) {
                const auto K = static_cast<std::size_t>(k);
                // A state's title cell is 6 * 420 = 2520 twips wide, the sum of its six factor
                // columns in the table that follows.
                LarghezzeColonneGenerale[K] = k == 0 ? 1200 : 6 * larga;
                AllineamentiColonneGenerale[K] = 1;
                ContrassegniColonneGenerale[K] = false;
                CelleTabellaGenerale[K] = k == 0 ? " " : colonne[K - 1].second;
            }
            ApriTabellaCombinazioni(nc + 1);
            v::Rtf_RigaTabellaGen(std::span(CelleTabellaGenerale).first(static_cast<std::size_t>(nc + 1)), true);
            v::Rtf_ChiudiTabella();
            // Two states give 1 + 6 * 2 = 13 columns, and all four give 25, which the shared
            // arrays must be able to hold.
            const int n = 1 + 6 * nc;
            const auto N = static_cast<std::size_t>(n);
            static const char* const nomi[6] = {"G1ns", "G2ns", "Qns", "G1s", "G2s", "Qs"};
            // Parallel to `nomi`: a factor added or moved in one array must be changed in the
            // other, or the values would stand under the wrong symbol.
            static const int voci[6] = {VC_G1ns, VC_G2ns, VC_Qns, VC_G1s, VC_G2s, VC_Qs};
            for (int k = 0; k < n; ++k) {
                const auto K = static_cast<std::size_t>(k);
                LarghezzeColonneGenerale[K] = k == 0 ? 1200 : larga;
                AllineamentiColonneGenerale[K] = 1;
                ContrassegniColonneGenerale[K] = false;
                // For column 8, (8 - 1) % 6 = 1 gives G2ns, the second factor of the second state.
                CelleTabellaGenerale[K] = k == 0 ? "Elemento" : Gamma() + nomi[(k - 1) % 6];
            }
            ApriTabellaCombinazioni(n);
            v::Rtf_RigaTabellaGen(std::span(CelleTabellaGenerale).first(N), true);
            for (const auto& [gruppo, etichetta] : righe) {
                if (gruppo < 0)
                    continue;
                CelleTabellaGenerale[0] = etichetta;
                // State k fills the six cells from 1 + 6 * k: for k = 1 and j = 3 this is cell 10,
                // the G1s of the second state. The family comes from `colonne`, so the values
                // follow whichever states were included.
                for (int k = 0; k < nc; ++k)
                    for (int j = 0; j < 6; ++j)
                        CelleTabellaGenerale[static_cast<std::size_t>(1 + 6 * k + j)] =
                            FormatoF(r.CoeffParziale(colonne[static_cast<std::size_t>(k)].first, gruppo, voci[j]), 1);
                v::Rtf_RigaTabella(std::span(CelleTabellaGenerale).first(N), false);
            }
            v::Rtf_ChiudiTabella();
            RigaVuotaGenerale(pre);
            ImpostaCarattereTestoGenerale(r);
        }

        // Serviceability.
        Grassetto("Combinazioni per le verifiche allo Stato limite di esercizio");
        RigaVuotaGenerale(pre);
        FraseTabelle(pre, "degli stati limite di esercizio");
        RigaVuotaGenerale(pre);
        // Any one of these materials brings in the structure's tables; the foundations' tables
        // below do not depend on it.
        const bool struttura = cm.UsatoCls || cm.UsatoAccCarp || cm.UsatoLegno || cm.UsatoAccCls;
        const std::pair<int, const char*> esercizio[3] = {{2, "Combinazioni Caratteristiche: "},
                                                          {3, "Combinazioni Frequenti: "},
                                                          {4, "Combinazioni Quasi Permanenti: "}};
        for (const auto& [famiglia, titolo] : esercizio) {
            if (struttura) {
                v::StampaGenCr(pre + titolo);
                RigaVuotaGenerale(pre);
                StampaTabellaCombinazioniGenerale(c, famiglia, corlin::IE_StrutturaMuratura);
                RigaVuotaGenerale(pre);
            }
            if (fondazioni) {
                StampaTabellaCombinazioniGenerale(c, famiglia, corlin::IE_FondazioneA1);
                RigaVuotaGenerale(pre);
                if (approccio) {
                    StampaTabellaCombinazioniGenerale(c, famiglia, corlin::IE_FondazioneA2);
                    RigaVuotaGenerale(pre);
                }
            }
        }
        ImpostaCarattereTestoGenerale(r);
        v::StampaAlign = 3;
        if (!coefficienti) {
            v::StampaGenCr(pre + TestoCoefficientiMancanti);
        } else {
            v::StampaGenCr(pre + "I coefficienti utilizzati assumono i seguenti valori:");
            RigaVuotaGenerale(pre);
            // The rows built for the ultimate states are reused, so the structure's row again
            // appears only when concrete is used.
            TabellaCoefficientiEsercizio(r, righe);
            RigaVuotaGenerale(pre);
            ImpostaCarattereTestoGenerale(r);
        }
        v::StampaGenCr(pre + "Tali combinazioni vengono considerate sovrapponendo i diagrammi secondo la tecnica "
                             "dell'inviluppo.");
    } else {
        Grassetto("Combinazioni per le verifiche allo stato limite ultimo e di danno.");
        RigaVuotaGenerale(pre);
        FraseTabelle(pre, "dello stato limite ultimo e di danno");
        RigaVuotaGenerale(pre);
        // StampaTabellaCombinazioniPGAGenerale relies on the size set here, since it does not
        // choose one of its own.
        v::StampaCharSize = 8;
        StampaTabellaCombinazioniPGAGenerale(c, 0, corlin::IE_StrutturaCA);
        v::StampaBold = false;
        RigaVuotaGenerale(pre);
        if (!coefficienti) {
            v::StampaGenCr(pre + TestoCoefficientiMancanti);
        } else {
            v::StampaGenCr(pre + "I coefficienti utilizzati assumono i seguenti valori:");
            RigaVuotaGenerale(pre);
            // The prefix closes the Symbol font here, in place of the tables' Times that Gamma()
            // would return to, because these lines are body text.
            const std::string g = v::Rtf_Fs + "g" + pre;
            // Family 0 and group 0 are read for all the partial factors of this list; γI comes
            // from its own field of the record.
            v::StampaGenCr3(g + "Gs = " + FormatoF(r.CoeffParziale(0, 0, VC_G1s)));
            v::StampaGenCr3(g + "Qs = " + FormatoF(r.CoeffParziale(0, 0, VC_Qs)));
            v::StampaGenCr3(g + "E   = " + FormatoF(r.CoeffParziale(0, 0, VC_E)));
            v::StampaGenCr3(g + "I    = " + FormatoF(r.CoeffGammaI));
        }
        RigaVuotaGenerale(pre);
        v::StampaGenCr(pre + "Tutte le combinazioni sono da intendersi come somma dell'effetto considerato.");
    }
    // The accidental torsion of a modal analysis is told by the
    // calculation-type chapter.
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
}

// The chapter for elements subject to earthquake. It prints the structure's two seismic factors
// and the storeys' ψ, then the serviceability tables for the structure alone; unlike the general
// chapter it has no tables for the seismic limit states.
void StampaCapCombinazioniSismaGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    const auto& cm = r.CarMat;
    const bool fondazioni = r.FlagTraveFond || r.FlagPlatea || r.FlagPlintoDir || r.FlagPlintoPali ||
                            std::any_of(r.VerGeo.ElemPresente.begin(), r.VerGeo.ElemPresente.end(),
                                        [](bool b) { return b; });
    const bool approccio = r.Approccio || r.VerGeo.indApproccio == 1;
    // A single nonzero byte is enough to treat the factors as present. The same test opens the
    // factor tables here and at the end of the chapter.
    const bool coefficienti = std::any_of(r.Coeff.B.begin(), r.Coeff.B.end(), [](uint8_t b) { return b != 0; });
    StampaTitoloCapitoloGenerale(c, " Combinazioni di carico adottate");
    v::StampaBold = false;
    v::StampaCr3("");
    Grassetto("Combinazioni di carico per elementi soggetti a sisma.");
    v::StampaCr3("");
    ImpostaCarattereTestoGenerale(r);
    v::StampaCr3("");
    if (!coefficienti) {
        v::StampaCr3(TestoCoefficientiMancanti);
    } else {
        v::StampaCr3("I coefficienti utilizzati assumono i seguenti valori:");
        v::StampaCr3("");
        v::StampaCharSize = 8;
        Colonne({1500, 500, 500});
        ApriTabellaCombinazioni(3);
        Riga({"Elemento", Gamma() + "G1s", Gamma() + "G2s"}, true);
        Riga({"Struttura", FormatoF(r.CoeffParziale(0, 0, VC_G1s), 1), FormatoF(r.CoeffParziale(0, 0, VC_G2s), 1)},
             false);
        v::Rtf_ChiudiTabella();
        ImpostaCarattereTestoGenerale(r);
        v::StampaCr3("");
        // The storeys: the masonry program's use categories.
        Grassetto("Coefficienti di combinazione.");
        v::StampaCr3("");
        v::StampaCharSize = 8;
        TabellaTitolo({1000, 1000, 3000, 3000}, {"Impalcato", "Destinazione", "Altre azioni", "Delta termico"});
        const std::string& Y = Psi();
        // The table has eight columns with PGA too, unlike the one in the general chapter, so the
        // rows below must always supply eight cells.
        Colonne({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 0);
        ApriTabellaCombinazioni(8);
        Riga({"", "", Y + "0i", Y + "1i", Y + "2i", Y + "0i", Y + "1i", Y + "2i"}, true);
        // Indexed directly by category, with an empty entry at 0 so that category 1 reads
        // "Abitazione".
        static const char* const categorie[9] = {"",        "Abitazione", "Ufficio",  "Scuola",   "Negozio",
                                                 "Autorimessa", "Magazzino", "Archivio", "Copertura"};
        std::string didascalia;
        for (const auto& p : PianiCombinazioni(r)) {
            // The bounds protect the array access, and a category outside them leaves the previous
            // storey's caption in place.
            if (p.categoria >= 1 && p.categoria <= 8)
                didascalia = categorie[p.categoria];
            // The assessment by PGA: ψ2 alone, the other cells "-".
            if (r.PGA)
                Riga({p.nome, didascalia, "-", "-", Psi1(p.du.Psi[2]), "-", "-", "-"}, false);
            else
                RigaPsiPiano(p.nome, didascalia, p.du);
        }
        v::Rtf_ChiudiTabella();
        ImpostaCarattereTestoGenerale(r);
    }
    v::StampaCr3("");
    v::StampaCr3("");
    // Serviceability: masonry counts among the structure's materials here;
    // no foundation tables.
    Grassetto("Combinazioni per le verifiche allo Stato limite di esercizio");
    v::StampaCr3("");
    FraseTabelle(pre, "degli stati limite di esercizio");
    v::StampaCr3("");
    // Masonry is in this list and the composite material of the general chapter's list is not, so
    // the two conditions are not interchangeable.
    const bool struttura = cm.UsatoCls || cm.UsatoAccCarp || cm.UsatoLegno || cm.UsatoMur;
    const std::pair<int, const char*> esercizio[3] = {{2, "Combinazioni Caratteristiche: "},
                                                      {3, "Combinazioni Frequenti: "},
                                                      {4, "Combinazioni quasi permanenti : "}};
    for (const auto& [famiglia, titolo] : esercizio) {
        if (!struttura && famiglia != 4)
            continue;
        v::StampaGenCr3(titolo);
        v::StampaCr3("");
        if (struttura) {
            // Serviceability always uses the IE_StrutturaMuratura group, whatever the material;
            // TitoloGruppo gives it the ordinary title of the structure.
            StampaTabellaCombinazioniGenerale(c, famiglia, corlin::IE_StrutturaMuratura);
            v::StampaCr3("");
        }
    }
    v::StampaAlign = 3;
    // There is no message for missing factors here, because the chapter has already printed it in
    // its first section.
    if (coefficienti) {
        v::StampaCr3("I coefficienti utilizzati assumono i seguenti valori:");
        v::StampaCr3("");
        // Same convention as in the general chapter: -1 leaves a row out. Foundations have no
        // combination tables in this chapter, but their factors are still listed.
        const std::pair<int, const char*> righe[3] = {
            {cm.UsatoCls ? corlin::IE_StrutturaCA : -1, "Struttura"},
            {fondazioni ? corlin::IE_FondazioneA1 : -1, "Fondazione A1"},
            {fondazioni && approccio ? corlin::IE_FondazioneA2 : -1, "Fondazione A2"}};
        TabellaCoefficientiEsercizio(r, righe);
        v::StampaCr3("");
    }
    v::StampaCr3("Tali combinazioni vengono considerate sovrapponendo i diagrammi secondo la tecnica dell'inviluppo.");
    v::StampaCr3("");
    v::StampaCr3("");
}

} // namespace ovrum
