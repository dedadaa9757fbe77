/*
 * Prints the annex on members whose section type has the generic shape: a title, a section of
 * results per loading condition and a section of envelopes. Both sections walk the solver's member
 * list, keep what GenericaAstGen accepts and write row by row through a TTabellaRigaRel. Names,
 * storeys and fixed lines come from the model `m`, while the numbers come from the shared
 * DatiCalcoloRel and DatiInviluppoRel, which the two section functions test before any helper
 * dereferences them. The title function opens a level 2 paragraph and the sections open level 3
 * ones, so the title has to be printed first. When results are missing, a section prints a
 * paragraph with the reason and returns.
 */
#include "report/members/URelazione_AsteGeneriche.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica3d.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/results/URelazione_Risultati.h"
#include "report/results/URelazione_Risultati_Interno.h"
#include "report/members/URelazione_Verifiche.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace report {

namespace {

using vantor::Format;

// Identifies the conditions section when ParagrafoNonVerificato reports that it could not be
// printed.
constexpr int IdCondizioniAstGen = 253;

// A condition of the annex: its caption number, the action kind, the user
// offset and the seismic direction (1 X, 2 Y, 3 Z, 0 none).
struct TCondizioneAstGen {
    // `numero` only selects the caption, while `tipo` is what gets matched against the solver's
    // actions; the two numberings differ, so G2 is caption 2 but kind 14. `offset` is non-zero
    // only for user actions after the first, which share one kind.
    int numero, tipo, offset, sisma;
};

// The solver's position of the condition (0 when the calculation does not
// hold it: the position must name the same kind).
int PosizioneAstGen(const nubrel::TInputMovra& m, const corlin::TSefInput& s, const TCondizioneAstGen& c)
{
    // The model gives the position of the first action of this kind; zero or less means it has
    // none.
    const int base = m.DatiGenModello.getPosAzione(c.tipo);
    if (base <= 0)
        return 0;
    // The offset can run past the block of its own kind, so the kind found there is checked again.
    // With a base of 10, the third user action (offset 2) is sought at 12; if 12 lies beyond
    // NumAzioni or holds another kind, the result is 0 and the caller skips the condition.
    const int p = base + c.offset;
    if (p > s.NumAzioni() || s.Azioni[static_cast<std::size_t>(p)].Tipo != c.tipo)
        return 0;
    return p;
}

// Tells whether a solver member belongs in this annex. Each table filters with this same test, so
// they all list the same members.
bool GenericaAstGen(const nubrel::TInputMovra& m, const corlin::TSefInput& s, const corlin::TSefAsta& a)
{
    // Section indices start at 0, whereas the type numbers tested below start at 1. A member with
    // either index out of range is left out of the annex instead of stopping the report.
    if (a.Sezione < 0 || a.Sezione >= static_cast<int>(s.Sezioni.size()))
        return false;
    const int t = s.Sezioni[static_cast<std::size_t>(a.Sezione)].NumeroTipo;
    if (t < 1 || t > m.EditorTipologie.numTipologie())
        return false;
    return FormaTipologia(m.EditorTipologie.Tipologia(t).Forma) == TFormaTipologia::Generica;
}

// The annex's tables: at the table size, the first column bold.
constexpr TStileTabellaRel StileAstGen{true};

// The member's three first cells: number, storey, fixed lines.
void CelleAstaAstGen(TTabellaRigaRel& tb, const nubrel::TInputMovra& m, int i, const corlin::TSefAsta& e)
{
    // Clearing the whole row first keeps the previous member's values from showing in cells that
    // this one leaves unset.
    tb.Svuota();
    tb[0] = Format("%d", {i});
    // A solver member with no counterpart in the model has no storey or fixed lines to look up, so
    // it keeps only its number.
    if (e.AstaModello <= 0)
        return;
    int piano = 0, num = 0;
    nubrel::TAstaMovra a;
    m.GestioneAste.getAstaGlob(e.AstaModello, piano, num, a);
    tb[1] = m.DatiGenModello.getNomePiano(piano);
    // A horizontal member spans two fixed lines and prints both, as in "12, 15"; the others stand
    // on one and print "12".
    if (nubrel::AstaOrizzontale(a.TipoAsta))
        tb[2] = Format("%d, %d", {a.Filo1, a.Filo2});
    else
        tb[2] = Format("%d", {a.Filo1});
}

// The per-condition tables of the generic members: ten columns.
std::vector<TColonnaRel> ColonneAstGen() { return ColonneRel({500, 800, 1000, 500, 1000, 1000, 1000, 1000, 1000, 1000}); }

// Opens such a table with its title row and its column titles.
void ApriTabellaAstGen(TTabellaRigaRel& tb, const std::string& titolo, std::initializer_list<std::string> intestazioni)
{
    // Leaves the table open with its two heading rows written; the caller adds the data rows and
    // must close it.
    tb.Apri();
    tb.Svuota();
    tb[0] = titolo;
    // A merge mark joins a cell to the one on its right, so nine marks turn the ten columns into a
    // single title cell.
    for (int k = 0; k < 9; ++k)
        tb.Unione(static_cast<std::size_t>(k)) = true;
    tb.Scrivi(true, true);
    // Without this the column titles would inherit the merges of the title row.
    tb.SvuotaUnioni();
    tb.Celle(intestazioni);
    tb.Scrivi(true);
}

// Two rows per generic member, its start node ("in.") then its end node
// ("fin."), the member cells on the first; `valori` fills the node's cells.
template <class F>
void RigheEstremiAstGen(TTabellaRigaRel& tb, const nubrel::TInputMovra& m, const corlin::TSefInput& s, const F& valori)
{
    // Members are numbered from 1 and element 0 of the vector is not read. `at` throws if the list
    // is shorter than NumAste.
    for (int i = 1; i <= s.NumAste; ++i) {
        const auto& e = s.Aste.at(static_cast<std::size_t>(i));
        if (!GenericaAstGen(m, s, e))
            continue;
        CelleAstaAstGen(tb, m, i, e);
        for (int estremo = 0; estremo < 2; ++estremo) {
            tb[3] = estremo == 0 ? "in." : "fin.";
            // `valori` writes into the same `tb` that is printed next, from column 4 on, so it has
            // to run before Scrivi. It receives the solver's node number, not the end's index.
            valori(estremo == 0 ? e.NodoI : e.NodoJ);
            tb.Scrivi(false);
            // The member cells are blanked after the first row, so the end node's row shows only
            // its own data; the next member fills them again.
            tb[0].clear();
            tb[1].clear();
            tb[2].clear();
        }
    }
}

// Writes the displacements of one condition, `p` being the solver position returned by
// PosizioneAstGen. The node results are fetched once for the whole table, and the lambda picks out
// the two end nodes of each member.
void StampaCinematismiAsteGeneriche(const nubrel::TInputMovra& m, const corlin::TSefInput& s, int p,
                                    const std::string& didascalia)
{
    const auto cin = DatiCalcoloRel->GetCinNodi(p, 0, 0, 1);
    TTabellaRigaRel tb(ColonneAstGen(), StileAstGen);
    ApriTabellaAstGen(tb, didascalia + " - Cinematismi nodali",
                      {"Asta", "Imp.", "Fili", "Nodo", "Vx [cm]", "Vy [cm]", "Vz [cm]", "Rx [rad]", "Ry [rad]",
                       "Rz [rad]"});
    RigheEstremiAstGen(tb, m, s, [&](int nodo) {
        const auto& x = cin.at(static_cast<std::size_t>(nodo));
        // Components 0 to 2 are translations, printed with four decimals; 3 to 5 are rotations in
        // radians, which are much smaller and get six.
        for (std::size_t k = 0; k < 6; ++k)
            tb[4 + k] = Format(k < 3 ? "%1.4f" : "%1.6f", {x[k]});
    });
    tb.Chiudi();
}

// Prints the modes table for one direction, where `direzione` is 0 for X, 1 for Y and 2 for Z and
// selects the mass share read from each mode.
void ModiAstGen(int direzione, const std::string& titolo)
{
    const corlin::TSefDatiModi modi = DatiCalcoloRel->GetDatiModi(0);
    // The warning precedes the table when the calculation did not reach the required share of
    // excited mass; the table is printed in either case.
    if (!modi.Raggiunta)
        StampaRigaFormattata("La percentuale di massa eccitata raggiunta è inferiore all’85%;", true, 3);
    RigaVuota(2);
    const int n = DatiCalcoloRel->GetNumModi(0);
    TTabellaRigaRel tb(ColonneRel({1000, 1000, 1000, 1000}), StileAstGen);
    tb.Apri();
    tb[0] = titolo;
    tb.Unione(0) = tb.Unione(1) = tb.Unione(2) = true;
    tb.Scrivi(true, true);
    tb.SvuotaUnioni();
    tb.Celle({"Modo", "f [Hz]", "T [s]", "Gx %"});
    tb.Scrivi(true);
    double totale = 0;
    // Modes are numbered from 1, like members, and the loop index is also the mode number printed.
    for (int k = 1; k <= n; ++k) {
        const auto& d = modi.Modi.at(static_cast<std::size_t>(k));
        const double massa = d.MassaPerc[static_cast<std::size_t>(direzione)];
        // The period is the inverse of the frequency, so 2.5 Hz gives 0.400 s. A zero frequency
        // prints a period of 0 instead of dividing by zero.
        tb.Celle({Format("%d", {k}), Format("%1.3f", {d.Frequenza}),
               Format("%1.3f", {d.Frequenza != 0 ? 1.0 / d.Frequenza : 0.0}), Format("%1.1f", {massa})});
        tb.Scrivi(false);
        totale += massa;
    }
    // The total is summed from the unrounded shares, so it can differ in the last digit from the
    // sum of the printed ones.
    tb.Svuota();
    tb[0] = "Totale Gx (>=85%)";
    tb.Unione(0) = tb.Unione(1) = true;
    tb[3] = Format("%1.1f", {totale});
    tb.Scrivi(true, true);
    tb.SvuotaUnioni();
    tb.Chiudi();
    RigaVuota(2);
}

// A seismic direction of an analysis without modes: its end-node
// displacements alone.
void StampaCinematismiAsteGenericheSismaStatica(const nubrel::TInputMovra& m, const corlin::TSefInput& s, int p,
                                                const std::string& didascalia)
{
    StampaCinematismiAsteGeneriche(m, s, p, didascalia);
}

// A seismic direction of a modal analysis: its modes, then the end-node
// displacements.
void StampaModiECinematismiAsteGeneriche(const nubrel::TInputMovra& m, const corlin::TSefInput& s, int p,
                                         int direzione, const std::string& didascalia, const std::string& titolo)
{
    // ModiAstGen ends with blank lines, which keep its table apart from the displacement table
    // that follows.
    ModiAstGen(direzione, titolo);
    StampaCinematismiAsteGeneriche(m, s, p, didascalia);
}

// Writes the internal forces of one condition. Unlike the displacements, which are read by node,
// the diagrams are indexed by member number.
void StampaSollecitazioniAsteGeneriche(const nubrel::TInputMovra& m, const corlin::TSefInput& s, int p,
                                       const std::string& didascalia)
{
    const auto diag = DatiCalcoloRel->GetDiagAste(p, 0, 0, 0, false, 1.0);
    TTabellaRigaRel tb(ColonneAstGen(), StileAstGen);
    ApriTabellaAstGen(tb, didascalia + " - Sollecitazioni", {"Asta", "Imp.", "Fili", "X [cm]", "N [daN]", "Mt [daNm]",
                                                          "Mxz [daNm]", "Txz [daN]", "Mxy [daNm]", "Txy [daN]"});
    for (int i = 1; i <= s.NumAste; ++i) {
        const auto& e = s.Aste.at(static_cast<std::size_t>(i));
        if (!GenericaAstGen(m, s, e))
            continue;
        CelleAstaAstGen(tb, m, i, e);
        // The member cells are already in `tb` at this point; the shared routine adds the rows for
        // the stations along the member.
        RigheStazioniSollecitazioniRis(tb, s, e, diag.at(static_cast<std::size_t>(i)));
    }
    tb.Chiudi();
    RigaVuota();
}

// ---------------------------------------------------------------------------
// Envelopes.

constexpr int IdInviluppiAstGen = 254;

// One set of envelope combinations, shown as a table of its own for displacements and as a pair of
// Max and Min columns for forces.
struct TInsiemeAstGen {
    // Cast to corlin::TTipoVerifica when results are read, so these numbers must stay equal to the
    // values of that enumeration.
    int codice;
    const char* titolo;   // nodal table
    const char* colonna;  // column group of the force tables
};

// The order here is the printing order of tables and columns. StampaAsteGenericheInviluppi picks
// entries by index, so moving one would pair it with another limit state's flag.
const TInsiemeAstGen InsiemiSismiciAstGen[4] = {
    {0, "INVILUPPI SLV", "SLV"}, {8, "INVILUPPI SLC", "SLC"}, {1, "INVILUPPI SLD", "SLD"}, {9, "INVILUPPI SLO", "SLO"}};
const TInsiemeAstGen InsiemiEsercizioAstGen[3] = {{2, "Stato Limite d’Esercizio - Caratteristiche", "Caratteristiche"},
                                                  {3, "Stato Limite d’Esercizio - Frequenti", "Frequenti"},
                                                  {4, "Stato Limite d’Esercizio - Quasi Permanenti",
                                                   "Quasi Permanenti"}};

// Appends the number of the governing combination when the report settings ask for it: 1.234 from
// combination 7 prints as "1.234(7)", otherwise as "1.234".
std::string ValoreCombAstGen(const char* formato, double valore, int comb)
{
    if (ImpostazioniRelazione.NumCombInviluppi)
        return Format(std::string(formato) + "(%d)", {valore, comb});
    return Format(formato, {valore});
}

// Rotations go through an exponential formatter that returns finished text, so the combination
// number is appended to the string and not to a format.
std::string RotazioneCombAstGen(double valore, int comb)
{
    const std::string t = FormattaEsponenzialeBreve(valore);
    return ImpostazioniRelazione.NumCombInviluppi ? t + "(" + std::to_string(comb) + ")" : t;
}

// The envelope tables of the nodal displacements: sixteen columns.
std::vector<TColonnaRel> ColonneCinematismiAstGen()
{
    // Four narrow columns identify member and node, then each of the six components takes a Max
    // and Min pair. The rotation columns are twice as wide as those of the translations, since
    // exponential text is longer.
    std::vector<int> w;
    for (int c = 0; c < 16; ++c)
        w.push_back(c < 4 ? 500 : c < 10 ? 1000 : 2000);
    return ColonneRel(w);
}

// Writes four heading rows: the title, the two groups, the six components and the Max and Min
// labels. The table stays open for CinematismiInviluppoAstGen, which fills and closes it, so the
// two are called as a pair.
void IntestazioneCinematismiAstGen(TTabellaRigaRel& tb, const std::string& titolo)
{
    tb.Apri();
    tb.Svuota();
    tb[0] = titolo;
    for (std::size_t k = 0; k < 15; ++k)
        tb.Unione(k) = true;
    tb.Scrivi(true, true);
    tb.Svuota();
    tb.Unione(0) = tb.Unione(1) = tb.Unione(2) = true;
    tb[4] = "Spostamenti";
    // Marks on 4 to 8 join cells 4 to 9, the three translation pairs; the loop on 10 to 14 does
    // the same for the rotations.
    for (std::size_t k = 4; k < 9; ++k)
        tb.Unione(k) = true;
    tb[10] = "Rotazioni";
    for (std::size_t k = 10; k < 15; ++k)
        tb.Unione(k) = true;
    tb.Scrivi(true, true);
    tb.Svuota();
    tb.Unione(0) = tb.Unione(1) = tb.Unione(2) = true;
    const char* componenti[6] = {"Vx [cm]", "Vy [cm]", "Vz [cm]", "Rx [rad]", "Ry [rad]", "Rz [rad]"};
    for (std::size_t k = 0; k < 6; ++k) {
        // Component k owns cells 4 + 2k and 5 + 2k: Rx, with k = 3, sits in 10 and 11. The data
        // rows use the same arithmetic, so both must change together.
        tb[4 + 2 * k] = componenti[k];
        tb.Unione(4 + 2 * k) = true;
    }
    tb.Scrivi(true, true);
    tb.Svuota();
    tb[0] = "Asta";
    tb[1] = "Piano";
    tb[2] = "Fili";
    tb[3] = "Nodo";
    for (std::size_t k = 0; k < 6; ++k) {
        tb[4 + 2 * k] = "Max";
        tb[5 + 2 * k] = "Min";
    }
    tb.Scrivi(true);
}

// Fills and closes the table opened by IntestazioneCinematismiAstGen. DatiInviluppoRel must be
// non-null, which the calling section has checked.
void CinematismiInviluppoAstGen(TTabellaRigaRel& tb, const nubrel::TInputMovra& m, const corlin::TSefInput& s, int codice)
{
    const auto cin = DatiInviluppoRel->getCinNodi(static_cast<corlin::TTipoVerifica>(codice), corlin::IE_FondazioneA1);
    RigheEstremiAstGen(tb, m, s, [&](int nodo) {
        const auto& x = cin.at(static_cast<std::size_t>(nodo));
        for (std::size_t k = 0; k < 6; ++k) {
            if (k < 3) {
                tb[4 + 2 * k] = ValoreCombAstGen("%1.3f", x.Max[k], x.CombMax[k]);
                tb[5 + 2 * k] = ValoreCombAstGen("%1.3f", x.Min[k], x.CombMin[k]);
            } else {
                tb[4 + 2 * k] = RotazioneCombAstGen(x.Max[k], x.CombMax[k]);
                tb[5 + 2 * k] = RotazioneCombAstGen(x.Min[k], x.CombMin[k]);
            }
        }
    });
    tb.Chiudi();
}

} // namespace

// Gives the caption for a condition number: 1 to 9 are the fixed conditions and the numbers after
// them the user actions, so 12 becomes "Utente 3". A number outside both ranges gives an empty
// string.
std::string DescrizioneCondizioneAsteGeneriche(int numero)
{
    // Indexed directly by the condition number; the empty first entry keeps the list aligned with
    // numbers that start at 1.
    static const char* nomi[] = {"",
                                 "Carichi Permanenti - G1",
                                 "Carichi Permanenti - G2",
                                 "Carichi d’Esercizio",
                                 "Delta termico",
                                 "Torsione Accidentale X",
                                 "Torsione Accidentale Y",
                                 "Sisma X",
                                 "Sisma Y",
                                 "Sisma Z"};
    if (numero >= 1 && numero <= 9)
        return nomi[numero];
    if (numero > 9 && numero <= 9 + nubrel::MaxAzioniUtente)
        return "Utente " + std::to_string(numero - 9);
    return {};
}

void StampaAllegatoAsteGeneriche()
{
    // The paragraph counter must advance before the index text is generated, and likewise the
    // annex counter before its letter is taken.
    vantor::IncrementaParagrafo(2);
    const std::string idx = vantor::GeneraIndiceParagrafo();
    ++ContatoreAllegati;
    StampaTitoloParagrafo(idx + " ALLEGATO " + LetteraNumerazione(ContatoreAllegati, false) +
                          " - (Risultati aste generiche)");
}

void StampaAsteGenericheCondizioni(const nubrel::TInputMovra& m)
{
    vantor::IncrementaParagrafo(3);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + " Cinematismi nodali e Sollecitazioni");
    const auto& st = m.DatiGenModello.StrutturaDatiGenerali.Stati;
    // The tests run left to right, so the calculation pointer is used only once it is known to be
    // non-null. The dereference of GetPSefInput below depends on this early return.
    if (st.StatoCalcolo != 2 || !DatiCalcoloRel || !DatiCalcoloRel->GetPSefInput()) {
        // A file problem is looked up only if the model says the calculation was done. In the
        // other case, or if the lookup yields nothing, the general sentence about a missing or
        // outdated calculation is used.
        std::string motivo = st.StatoCalcolo != 2 ? std::string() : MotivoFileCalcolo(true);
        if (motivo.empty())
            motivo = "il calcolo della struttura non è stato eseguito (o i suoi risultati non sono più validi)";
        ParagrafoNonVerificato(IdCondizioniAstGen, "Risultati delle aste generiche non disponibili: " + motivo + ".");
        return;
    }
    const corlin::TSefInput& s = *DatiCalcoloRel->GetPSefInput();
    // Under the Eurocodici setting the separate G2 condition is left out, even if the solver holds
    // an action of that kind.
    const bool g2 = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa != vantor::TNormativa::Eurocodici;
    // Each entry reads caption number, action kind, offset, seismic direction. The order of the
    // list is the order of printing.
    std::vector<TCondizioneAstGen> condizioni = {{1, 1, 0, 0}, {2, 14, 0, 0}, {3, 2, 0, 0}, {4, 3, 0, 0},
                                                 {5, 7, 0, 0}, {6, 8, 0, 0},  {7, 4, 0, 1}, {8, 5, 0, 2},
                                                 {9, 6, 0, 3}};
    // The cap keeps the caption numbers within the range that DescrizioneCondizioneAsteGeneriche
    // can name.
    const int utenti = std::min<int>(m.DatiGenModello.StrutturaDatiGenerali.Azioni.NumAzioniUtente,
                                     nubrel::MaxAzioniUtente);
    // User action i gets caption 9 + i and offset i - 1: the third has caption 12 and offset 2
    // from the first action of kind 9.
    for (int i = 1; i <= utenti; ++i)
        condizioni.push_back({9 + i, 9, i - 1, 0});
    for (const auto& c : condizioni) {
        if (c.tipo == 14 && !g2)
            continue;
        // Conditions that the calculation does not hold are passed over without a note in the
        // report.
        const int p = PosizioneAstGen(m, s, c);
        if (p == 0)
            continue;
        const std::string didascalia = DescrizioneCondizioneAsteGeneriche(c.numero);
        // Direction Z follows the vertical analysis type, X and Y the horizontal one, so a report
        // can show modes for some directions and not for others. Type 2 takes the branch with
        // modes, and `sisma` - 1 turns the direction into the 0-based index ModiAstGen expects.
        if (c.sisma != 0 && (c.sisma == 3 ? s.TipoAnalisiV : s.TipoAnalisiH) == 2)
            StampaModiECinematismiAsteGeneriche(m, s, p, c.sisma - 1, didascalia,
                                                c.sisma == 1   ? "Direzione X"
                                                : c.sisma == 2 ? "Direzione Y"
                                                               : "Direzione Z");
        else if (c.sisma != 0)
            StampaCinematismiAsteGenericheSismaStatica(m, s, p, didascalia);
        else
            StampaCinematismiAsteGeneriche(m, s, p, didascalia);
        // Two tables with nothing between them would join into one.
        RigaVuota();
        StampaSollecitazioniAsteGeneriche(m, s, p, didascalia);
    }
    ImpostaCarattereTesto();
    RigaVuota(2);
}

// Prints one displacement table per set of combinations, then one force table per component with
// the sets side by side as columns.
void StampaAsteGenericheInviluppi(const nubrel::TInputMovra& m)
{
    vantor::IncrementaParagrafo(3);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + " Inviluppi.");
    const auto& st = m.DatiGenModello.StrutturaDatiGenerali.Stati;
    // Envelopes need their own data besides the calculation, because member geometry and the list
    // of sets are still read from the latter.
    if (st.StatoCalcolo != 2 || !DatiCalcoloRel || !DatiCalcoloRel->GetPSefInput() || !DatiInviluppoRel) {
        std::string motivo = st.StatoCalcolo != 2 ? std::string() : MotivoFileCalcolo(true);
        if (motivo.empty())
            motivo = "il calcolo della struttura non è stato eseguito (o i suoi risultati non sono più validi)";
        ParagrafoNonVerificato(IdInviluppiAstGen, "Inviluppi delle aste generiche non disponibili: " + motivo + ".");
        return;
    }
    const corlin::TSefInput& s = *DatiCalcoloRel->GetPSefInput();
    bool slv = true, slc = false, sld = false, slo = false, valutazione = false;
    LeggiStatiLimiteSismiciAttivi(m, true, slv, slc, sld, slo, valutazione);
    // SLV is always a candidate; the other three enter only when their limit state is active. Any
    // of them can still be removed by `filtra`.
    std::vector<TInsiemeAstGen> sismici = {InsiemiSismiciAstGen[0]};
    if (slc)
        sismici.push_back(InsiemiSismiciAstGen[1]);
    if (sld)
        sismici.push_back(InsiemiSismiciAstGen[2]);
    if (slo)
        sismici.push_back(InsiemiSismiciAstGen[3]);
    // A set the calculation does not hold would read as zeros: its tables
    // are left out and the paragraph says so.
    const auto presente = [&](int codice) {
        return std::find(s.TipiVerifica.begin(), s.TipiVerifica.end(), static_cast<corlin::TTipoVerifica>(codice)) !=
               s.TipiVerifica.end();
    };
    const auto filtra = [&](std::vector<TInsiemeAstGen>& v) {
        // The predicate also records the notice, which works because std::erase_if tests each
        // element once. The sets that stay keep their order, on which the column layout below
        // depends.
        std::erase_if(v, [&](const TInsiemeAstGen& x) {
            if (presente(x.codice))
                return false;
            SaltatoRis(IdInviluppiAstGen, std::string("il calcolo non contiene le combinazioni ") + x.colonna);
            return true;
        });
    };
    filtra(sismici);
    std::vector<TInsiemeAstGen> esercizio(std::begin(InsiemiEsercizioAstGen), std::end(InsiemiEsercizioAstGen));
    // Service sets are filtered only by what the calculation holds. Their displacement tables
    // therefore appear even when the service checks are off, while the force tables also require
    // `sle`.
    filtra(esercizio);

    RigaVuota();
    vantor::StampaGenCr3(vantor::Rtf_B1 + "CINEMATISMI NODALI." + vantor::Rtf_B0);
    RigaVuota();
    for (const auto& x : sismici) {
        // The font is switched for the table and switched back afterwards, so the blank line
        // between tables is written in the text font.
        ImpostaCarattereTabelle();
        TTabellaRigaRel tb(ColonneCinematismiAstGen(), StileAstGen);
        IntestazioneCinematismiAstGen(tb, x.titolo);
        CinematismiInviluppoAstGen(tb, m, s, x.codice);
        ImpostaCarattereTesto();
        RigaVuota();
    }
    ImpostaCarattereTabelle();
    for (const auto& x : esercizio) {
        TTabellaRigaRel tb(ColonneCinematismiAstGen(), StileAstGen);
        IntestazioneCinematismiAstGen(tb, x.titolo);
        CinematismiInviluppoAstGen(tb, m, s, x.codice);
        RigaVuota();
    }
    ImpostaCarattereTesto();
    RigaVuota();

    vantor::StampaGenCr3(vantor::Rtf_B1 + "INVILUPPI DEI DIAGRAMMI DELLE SOLLECITAZIONI." + vantor::Rtf_B0);
    RigaVuota();
    ImpostaCarattereTabelle();
    const bool sle = VerificheEsercizioAttive(m) && !esercizio.empty();
    // Seismic sets first, service sets after: the heading rows compute cell positions from
    // sismici.size() and would label the wrong columns under another order.
    std::vector<TInsiemeAstGen> colonne = sismici;
    if (sle)
        colonne.insert(colonne.end(), esercizio.begin(), esercizio.end());
    // Four identifying columns plus two per set, so two seismic and three service sets give 14.
    const int ncol = 4 + 2 * static_cast<int>(colonne.size());
    struct TComp {
        const char* titolo;
        const char* stato;
        // Applied to each value before printing. Moments use 0.01 to match the daNm of their
        // titles, so a stored 250000 prints as 2500.
        double scala;
    };
    // The order is tied to the layout of the envelope data, since the index of an entry also
    // selects the value and the combination read below.
    const TComp componenti[6] = {{"Sforzo Normale (N) [daN]", "Sforzo Normale", 1.0},
                                 {"Momento Torcente (Mt) [daNm]", "Momento Torcente", 0.01},
                                 {"Momento Flettente (Mxz) [daNm]", "Momento Flettente Mxz", 0.01},
                                 {"Taglio (Txz) [daN]", "Taglio Txz", 1.0},
                                 {"Momento Flettente (Mxy) [daNm]", "Momento Flettente Mxy", 0.01},
                                 {"Taglio (Txy) [daN]", "Taglio Txy", 1.0}};
    // The envelopes of each member and set, read once for the six forces.
    std::map<std::pair<int, int>, corlin::TInviluppoDiagAsta> diagrammi;
    // Reads an envelope on first request and then reuses it. Returning a reference is valid
    // because inserting into a std::map does not move the elements already there.
    const auto diagramma = [&](int asta, int codice) -> const corlin::TInviluppoDiagAsta& {
        const auto k = std::make_pair(asta, codice);
        auto it = diagrammi.find(k);
        if (it == diagrammi.end())
            it = diagrammi
                     .emplace(k, DatiInviluppoRel->GetDiagAsta(asta, static_cast<corlin::TTipoVerifica>(codice),
                                                               corlin::IE_FondazioneA1, nullptr, 1.0))
                     .first;
        return it->second;
    };
    for (std::size_t c = 0; c < 6; ++c) {
        const auto& comp = componenti[c];
        std::vector<int> w;
        for (int k = 0; k < ncol; ++k)
            w.push_back(k < 3 ? 500 : k == 3 ? 750 : 1000);
        TTabellaRigaRel tb(ColonneRel(w), StileAstGen);
        tb.Apri();
        tb.Svuota();
        tb[0] = comp.titolo;
        for (int k = 0; k < ncol - 1; ++k)
            tb.Unione(static_cast<std::size_t>(k)) = true;
        tb.Scrivi(true, true);
        tb.Svuota();
        tb.Unione(0) = tb.Unione(1) = tb.Unione(2) = true;
        for (std::size_t k = 0; k < sismici.size(); ++k) {
            tb[4 + 2 * k] = sismici[k].colonna;
            tb.Unione(4 + 2 * k) = true;
        }
        if (sle) {
            // First cell after the seismic pairs. With two seismic and three service sets it is 8,
            // and marks on 8 to 12 join cells 8 to 13 under "SLE".
            const std::size_t a = 4 + 2 * sismici.size();
            tb[a] = "SLE";
            for (std::size_t k = a; k + 1 < static_cast<std::size_t>(ncol); ++k)
                tb.Unione(k) = true;
        }
        tb.Scrivi(true, true);
        if (sle) {
            tb.Svuota();
            tb.Unione(0) = tb.Unione(1) = tb.Unione(2) = true;
            // The seismic names stand in the row above, so here their cells are merged into one
            // blank; only the service sets are named in this row.
            for (std::size_t k = 4; k + 1 < 4 + 2 * sismici.size(); ++k)
                tb.Unione(k) = true;
            for (std::size_t k = 0; k < esercizio.size(); ++k) {
                const std::size_t a = 4 + 2 * (sismici.size() + k);
                tb[a] = esercizio[k].colonna;
                tb.Unione(a) = true;
            }
            tb.Scrivi(true, true);
        }
        tb.Svuota();
        tb[0] = "Asta";
        tb[1] = "Imp.";
        tb[2] = "Fili";
        tb[3] = "X [cm]";
        for (std::size_t k = 0; k < colonne.size(); ++k) {
            tb[4 + 2 * k] = "Max";
            tb[5 + 2 * k] = "Min";
        }
        tb.Scrivi(true);
        for (int i = 1; i <= s.NumAste; ++i) {
            const auto& e = s.Aste.at(static_cast<std::size_t>(i));
            if (!GenericaAstGen(m, s, e))
                continue;
            // The stations printed go up to 19 at most, whatever the number of subdivisions.
            const int n = std::min<int>(e.Suddivisioni, 19);
            // Without subdivisions there are no stations to print, and the spacing L / n below
            // would divide by zero.
            if (n == 0)
                continue;
            StatoRis(std::string("Aste generiche - ") + comp.stato);
            const auto& pi = s.Nodi.at(static_cast<std::size_t>(e.NodoI));
            const auto& pj = s.Nodi.at(static_cast<std::size_t>(e.NodoJ));
            // Receives the distance between the end nodes, which is the member length used to
            // place the stations.
            float L = 0;
            vantor::Matematica3d::Distanza3D(static_cast<float>(pi.X), static_cast<float>(pi.Y), static_cast<float>(pi.Z),
                               static_cast<float>(pj.X), static_cast<float>(pj.Y), static_cast<float>(pj.Z), L);
            CelleAstaAstGen(tb, m, i, e);
            // Start, middle and end stations. The set drops repeats, so n = 1 gives two rows, 0
            // and 1. With n = 5 the middle is station 2 by integer division, and a length of 400
            // cm puts the rows at 0, 160 and 400.
            for (int j : std::set<int>{0, n / 2, n}) {
                tb[3] = Format("%f", {j * (static_cast<double>(L) / n)});
                for (std::size_t k = 0; k < colonne.size(); ++k) {
                    const auto& d = diagramma(i, colonne[k].codice);
                    const auto js = static_cast<std::size_t>(j);
                    // In each station's row the six forces start at index 3 of the values but at
                    // index 0 of the combinations. For Txz, c = 3, so the value is at 6 and its
                    // combination at 3.
                    tb[4 + 2 * k] = ValoreCombAstGen("%1.0f", d.Max.Valori[js][3 + c] * comp.scala,
                                                             d.Max.Combinazioni[js][c]);
                    tb[5 + 2 * k] = ValoreCombAstGen("%1.0f", d.Min.Valori[js][3 + c] * comp.scala,
                                                             d.Min.Combinazioni[js][c]);
                }
                tb.Scrivi(false);
                // Only the member's first station carries its number, storey and lines.
                tb[0].clear();
                tb[1].clear();
                tb[2].clear();
            }
        }
        tb.ChiudiSenzaTesto();
        RigaVuota();
    }
    ImpostaCarattereTesto();
    RigaVuota(2);
}

} // namespace report
