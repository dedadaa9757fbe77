// The paragraph on the load conditions and their combinations: the
// conditions with kind and duration, the storey ψ factors, the combination
// tables of every limit state and element family (factors as numbers or as
// the symbols of the code's formula) and the partial factors γ.
#include <algorithm>
#include <array>
#include <set>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Strutture_Categorie.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/input/URelazione_Input.h"
#include "report/input/URelazione_Materiali.h"

namespace report {

namespace v = vantor;
using nubrel::TInputMovra;
using v::Format;

namespace {

// The collapse and operational states that the assessment preferences
// assess. Without an assessment object, or with a preference file that
// cannot be read, neither: the report does not claim checks it cannot show.
void StatiPreferenzePGACondizioni(bool& slc, bool& slo)
{
    // Both flags are cleared first, so the return for a missing assessment and the caught
    // exception leave them false without further code. They are set only once the preferences have
    // been read in full.
    slc = slo = false;
    const corlin::TDatiCalcoloPGA* pga = CalcoloPGARelazione();
    if (!pga)
        return;
    try {
        const auto p = pga->getPreferenze();
        slc = p.VerificaSLCPGA != 0;
        slo = p.VerificaSLOPGA != 0;
    } catch (const v::EMovra&) {
    }
}

// The letter g between the two font switches prints as γ. The string is built on the first call
// and returned by reference, so callers append their own suffix to a copy.
const std::string& GammaRel()
{
    static const std::string g = v::Rtf_Fs + "g" + v::Rtf_Ft;
    return g;
}
// Same construction as GammaRel, with the letter Y for the ψ factors; the subscript digits are
// added by the callers.
const std::string& PsiRel()
{
    static const std::string p = v::Rtf_Fs + "Y" + v::Rtf_Ft;
    return p;
}

vantor::TNormativa NormaCondizioni(const TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
}

// An empty storey name is replaced by "Fondazione" for storey 0 and by the number for the others,
// for example "Piano 2", so that a row of the ψ table can be told from the next.
std::string NomePianoCondizioni(const TInputMovra& m, int piano)
{
    const std::string n = m.DatiGenModello.getNomePiano(piano);
    return n.empty() ? (piano == 0 ? std::string("Fondazione") : "Piano " + std::to_string(piano)) : n;
}

// The bold switches travel inside the text, so bold ends with the line and does not carry over to
// the paragraph that follows.
void RigaGrassetto(const std::string& testo) { v::StampaGenCr3(v::Rtf_B1 + testo + v::Rtf_B0); }

// Texts and merge flags are buffers shared by all the tables. Clear them before filling a row: a
// row that sets fewer cells than the one before would otherwise keep the old texts and merges.
void PulisciRiga()
{
    for (auto& t : TestiCelle)
        t.clear();
    UnioneCelle.fill(false);
}

// Fixed action number (1 G1 .. 9 seismic Z) of a solver condition kind; 0
// for a user condition.
int NumeroAzioneFissaDaTipo(int tipo)
{
    // The two numberings differ, so a kind cannot be used as an action number: kind 14 is action 2
    // and kind 4 is action 7. Both DescrizioneAzioneFissa and DurataAzioneFissaRel expect the
    // number returned here.
    switch (tipo) {
    case 1: return 1;
    case 14: return 2;
    case 2: return 3;
    case 3: return 4;
    case 7: return 5;
    case 8: return 6;
    case 4: return 7;
    case 5: return 8;
    case 6: return 9;
    default: return 0;
    }
}

// Timber duration class of a fixed action, the one the timber checks give
// it (NTC 2018 table 4.4.II, EN 1995-1-1 table 2.2): imposed floor loads
// medium-term, storage (E) long-term, roofs (H) short-term; temperature
// short-term; seismic actions instantaneous.
int DurataAzioneFissaRel(int numero, int categoriaUso)
{
    // The result is an index into the texts of TestoDurata, from 0 for permanent to 4 for
    // instantaneous. A higher index means a shorter action, an order that DescrizioneDurataAzione
    // uses when it lists several classes.
    switch (numero) {
    case 1: case 2: return 0;
    // Categories count from 1 for A, so 5 is E and 8 is H. E gives 1, "Lunga"; H gives 3, "Breve";
    // the remaining categories give 2, "Media".
    case 3: return categoriaUso == 5 ? 1 : categoriaUso == 8 ? 3 : 2;
    case 4: return 3;
    default: return 4;
    }
}

// A code outside 0..4 prints a dash instead of reading beyond the table. User conditions reach
// this function with the code stored in the model, so the check matters here.
std::string TestoDurata(int codice)
{
    static const char* const t[] = {"Permanente", "Lunga", "Media", "Breve", "Istantanea"};
    return codice >= 0 && codice <= 4 ? t[codice] : std::string("-");
}

// The flag of a combination family that asks for the factors of its fixed
// combinations to be shown as symbols. The model keeps it with each user
// combination of the family (default on); a family without user
// combinations keeps the default.
bool SimboliFamiglia(const TInputMovra& m, int insieme)
{
    // One user combination of the family with the flag at 0 is enough to turn the whole family to
    // numbers, whatever the others say.
    for (const auto& c : m.DatiGenModello.StrutturaDatiGenerali.Combinazioni)
        if (c.Famiglia == insieme && c.CoeffDaNorma == 0)
            return false;
    return true;
}

// What the structure contains, gathered once per report. These flags decide which combination
// tables are printed and which rows the partial-factor tables get.
struct TFlagCondizioni {
    bool fondazioni = false;
    bool cls = false, acciaio = false, legno = false, muratura = false, armature = false;
    // Reinforcement is left out on purpose of the test: it has no element row of its own in the
    // tables, so it does not call for a structure table by itself.
    bool materiale() const { return cls || acciaio || legno || muratura; }
};

// Collects the flags in two independent steps, foundations from the fixed lines and materials from
// the editor. Without an editor the material flags stay false, and the tables that depend on
// materiale() are then skipped.
TFlagCondizioni RilevaFlagCondizioni(const TInputMovra& m, const vantor2::TEditorMaterialiDialog* ed)
{
    TFlagCondizioni f;
    // The storey count is held to the model's limit because it bounds the loop below. Storey 0,
    // the foundation, is included even when the count is 0.
    const int nPiani = std::clamp(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, 0, nubrel::MaxPiani);
    bool asta = false, platea = false, diretta = false, pali = false;
    for (int filo = 1; filo <= m.FiliFissi.numFili(); ++filo)
        for (int p = 0; p <= nPiani; ++p)
            RilevaFondazioniFilo(p, filo, asta, platea, diretta, pali, m);
    // Any one kind of foundation is enough: the report separates the A1 and A2 tables, not the
    // kinds of foundation.
    f.fondazioni = asta || platea || diretta || pali;
    if (ed != nullptr)
        RilevaMaterialiUsatiStruttura(f.cls, f.acciaio, f.legno, f.muratura, f.armature, m, *ed);
    return f;
}

// Kinds up to masonry share one title, because the structure's combinations are printed in one
// table for all its materials. Each of the two foundation sets has its own.
std::string TitoloElementiCombinazione(int e)
{
    return e <= corlin::IE_StrutturaMuratura ? "Elementi della Struttura"
           : e == corlin::IE_FondazioneA1    ? "Elementi di fondazione A1"
                                             : "Elementi di fondazione A2";
}

// Short form of the same three-way split, for the first column of the partial-factor tables. Rows
// of different materials therefore carry the same label, "Struttura".
std::string EtichettaElemento(int e)
{
    return e <= corlin::IE_StrutturaMuratura ? "Struttura" : (e == corlin::IE_FondazioneA1 ? "Fondazione A1" : "Fondazione A2");
}

// The storey ψ table and the fixed row of balconies and stairs share one
// layout.
void IntestazioneTabellaPsi(const std::string& prima, const std::string& seconda, int larghezzaSeconda)
{
    // Sets the columns, opens the table and writes two heading rows, then leaves the table open.
    // The caller must add its rows of eight cells and close it.
    Colonne({1000, larghezzaSeconda, 1000, 1000, 1000, 1000, 1000, 1000});
    FlagColonne.fill(false);
    FlagColonne[0] = true;
    ApriTabellaBuffer(8);
    PulisciRiga();
    Celle({prima, seconda, "Altre azioni", "", "", "Delta termico", "", ""});
    // A 1 joins the cell with the next: the ones at 2 and 3 stretch "Altre azioni" over columns 2
    // to 4, those at 5 and 6 stretch "Delta termico" over 5 to 7.
    Unioni({0, 0, 1, 1, 0, 1, 1, 0});
    RigaTabellaBuffer(true, true);
    PulisciRiga();
    const std::string& Y = PsiRel();
    Celle({"", "", Y + "0i", Y + "1i", Y + "2i", Y + "0i", Y + "1i", Y + "2i"});
    RigaTabellaBuffer(true, false, true);
}

// Prints one row per storey, the foundation included. The use category and the factors of the
// other actions come from the storey, those of the thermal action are the same in each row.
void StampaTabellaPsiPiani(const TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const vantor::TNormativa norma = NormaCondizioni(m);
    // Here an excessive storey count raises an error, unlike in the flag detection, which clamps
    // it: a table cut short would look complete to the reader. The check stands before the table
    // is opened.
    if (d.NumPiani > nubrel::MaxPiani)
        v::LanciaRangeError(d.NumPiani, 0, nubrel::MaxPiani);
    IntestazioneTabellaPsi("Impalcato", "Destinazione", 3000);
    for (int p = 0; p <= d.NumPiani; ++p) {
        const auto u = m.DatiGenModello.getValDestUso(p);
        // The NTC codes take the category's name from the library. Other codes get the bare
        // letter, so category 3 prints "C"; a category outside 1..8 leaves the cell blank.
        std::string cat;
        if (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018)
            cat = v::Combinazioni_GetNomeCategoria(d.Codici.Normativa, u.Categoria, false);
        else if (u.Categoria >= 1 && u.Categoria <= 8)
            cat = std::string(1, static_cast<char>('A' + u.Categoria - 1));
        // The model keeps no ψ of the thermal action per storey: those of
        // NTC 2018 table 2.5.I (0.6, 0.5, 0.0), with which it combines it.
        PulisciRiga();
        Celle({NomePianoCondizioni(m, p), cat, Format("%1.1f", {u.Psi0}), Format("%1.1f", {u.Psi1}),
               Format("%1.1f", {u.Psi2}), Format("%1.1f", {0.6}), Format("%1.1f", {0.5}), Format("%1.1f", {0.0})});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
}

// The row is fixed text and does not depend on the model. Its last three values repeat the thermal
// factors written for the storeys, so a change to one table must be carried to the other.
void StampaTabellaPsiBalconi()
{
    IntestazioneTabellaPsi("Cat.", "Destinazione", 2000);
    PulisciRiga();
    Celle({"C2", "Balconi, ballatoi e scale", "0.7", "0.7", "0.6", "0.6", "0.5", "0.0"});
    RigaTabellaBuffer(false);
    ChiudiTabellaBuffer();
}

std::string ValoreCoeff(float x) { return Format("%1.1f", {x}); }

// The partial-factor table of the new-design ultimate states (codes 5, 6):
// a group of six columns per active limit state.
void StampaCoefficientiParzialiSL(const TInputMovra& m, const TFlagCondizioni& f, const std::vector<int>& insiemi,
                                  const std::vector<std::string>& nomi, bool soloA2)
{
    // One label column and six value columns per limit state: two states need 13 columns, four
    // need 25. The names are read at the same index as the set numbers, so the two vectors must
    // have the same length and order.
    const int n = 1 + 6 * static_cast<int>(insiemi.size());
    Colonna(0, 1200, 1, false);
    for (int c = 1; c < n; ++c)
        Colonna(c, 500, 1, false);
    ApriTabellaBuffer(n);
    PulisciRiga();
    for (std::size_t g = 0; g < insiemi.size(); ++g) {
        // First column of the group: 1 for the first state, 7 for the second, 13 for the third.
        // Five merge flags from there cover the six columns of the group.
        const std::size_t c0 = 1 + 6 * g;
        TestiCelle[c0] = nomi[g];
        for (std::size_t k = 0; k < 5; ++k)
            UnioneCelle[c0 + k] = true;
    }
    RigaTabellaBuffer(true, true);
    PulisciRiga();
    TestiCelle[0] = "ELEMENTO";
    const std::string& g = GammaRel();
    for (std::size_t k = 0; k < insiemi.size(); ++k) {
        const std::size_t c0 = 1 + 6 * k;
        // This order of suffixes must stay the same as the order of the values in `x` further
        // down, since nothing but the position ties a number to its heading.
        const std::array<std::string, 6> s = {"G1ns", "G2ns", "Qns", "G1s", "G2s", "Qs"};
        for (std::size_t j = 0; j < 6; ++j)
            TestiCelle[c0 + j] = g + s[j];
    }
    RigaTabellaBuffer(true, false, true);
    // The position in this array is the element kind passed to getCoeffParziali: four materials,
    // then foundations A1 and A2. A material that is not used gets no row, and the A2 row also
    // disappears when `soloA2` is set.
    const std::array<bool, 6> righe = {f.cls, f.acciaio, f.legno, f.muratura, f.fondazioni, f.fondazioni && !soloA2};
    for (int e = 0; e < 6; ++e) {
        if (!righe[static_cast<std::size_t>(e)])
            continue;
        PulisciRiga();
        TestiCelle[0] = EtichettaElemento(e);
        for (std::size_t k = 0; k < insiemi.size(); ++k) {
            const auto cp = m.DatiGenModello.getCoeffParziali(insiemi[k], e);
            const std::size_t c0 = 1 + 6 * k;
            const std::array<float, 6> x = {cp.G1ns, cp.G2ns, cp.Qns, cp.G1s, cp.G2s, cp.Qs};
            for (std::size_t j = 0; j < 6; ++j)
                TestiCelle[c0 + j] = ValoreCoeff(x[j]);
        }
        RigaTabellaBuffer(false);
    }
    RigaVuota();
    ChiudiTabellaBuffer();
}

// A table of partial factors: the element column, narrow value columns,
// and a first row with the limit state across all of them.
void ApriTabellaCoefficienti(const char* statoLimite, int colonne)
{
    // Opens the table and writes just the row with the limit state; the caller adds the other
    // headings and the rows, and closes the table.
    Colonna(0, 1200, 1, false);
    for (int c = 1; c < colonne; ++c)
        Colonna(c, 500, 1, false);
    ApriTabellaBuffer(colonne);
    PulisciRiga();
    TestiCelle[0] = statoLimite;
    // Stops one short of the last column, because each flag already covers the cell to its right:
    // with 9 columns, flags 0 to 7 make a single cell.
    for (std::size_t c = 0; c + 1 < static_cast<std::size_t>(colonne); ++c)
        UnioneCelle[c] = true;
    RigaTabellaBuffer(true, true);
}

// Prints the factors of set 0 under the Eurocode, with permanent loads in one group instead of the
// G1 and G2 of the NTC table. Rows are limited to concrete structures and the two foundation
// kinds.
void StampaCoefficientiParzialiEurocodice(const TInputMovra& m, const TFlagCondizioni& f)
{
    ApriTabellaCoefficienti("SLU", 9);
    PulisciRiga();
    const std::string& g = GammaRel();
    Celle({"ELEMENTO", g + "Gns", g + "Qns", g + "Gs", g + "Qs", g + "E", g + "I", g + "EG", g + "EQ"});
    RigaTabellaBuffer(true, false, true);
    // The importance factor belongs to the whole building, so it is read once and repeated in each
    // row.
    const float gI = static_cast<float>(m.DatiGenModello.getCoeffProt());
    using corlin::TInviluppiTipoElemento;
    for (TInviluppiTipoElemento e : {corlin::IE_StrutturaCA, corlin::IE_FondazioneA1, corlin::IE_FondazioneA2}) {
        // The concrete row depends on concrete being used, the two foundation rows on foundations
        // being present; neither condition affects the other.
        if ((e == corlin::IE_StrutturaCA && !f.cls) || (e != corlin::IE_StrutturaCA && !f.fondazioni))
            continue;
        const auto cp = m.DatiGenModello.getCoeffParziali(0, e);
        PulisciRiga();
        Celle({EtichettaElemento(e), ValoreCoeff(cp.G1ns), ValoreCoeff(cp.Qns), ValoreCoeff(cp.G1s), ValoreCoeff(cp.Qs),
               ValoreCoeff(cp.E), ValoreCoeff(gI), ValoreCoeff(cp.EG), ValoreCoeff(cp.EQ)});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
}

// Puts the three serviceability families side by side, five factors each, which with the label
// makes the 16 columns opened here.
void StampaCoefficientiParzialiEsercizio(const TInputMovra& m, const TFlagCondizioni& f, bool soloA2)
{
    ApriTabellaCoefficienti("SLE", 16);
    PulisciRiga();
    const std::array<const char*, 3> gruppi = {"Caratteristiche", "Frequenti", "Q. Permanenti"};
    for (std::size_t k = 0; k < 3; ++k) {
        // The groups start at columns 1, 6 and 11. Four merge flags span each title over its five
        // columns.
        TestiCelle[1 + 5 * k] = gruppi[k];
        for (std::size_t j = 0; j < 4; ++j)
            UnioneCelle[1 + 5 * k + j] = true;
    }
    RigaTabellaBuffer(true, true);
    PulisciRiga();
    TestiCelle[0] = "ELEMENTO";
    const std::string& g = GammaRel();
    for (std::size_t k = 0; k < 3; ++k) {
        const std::array<std::string, 5> s = {"Gns", "Qns", "I", "EG", "EQ"};
        for (std::size_t j = 0; j < 5; ++j)
            TestiCelle[1 + 5 * k + j] = g + s[j];
    }
    RigaTabellaBuffer(true, false, true);
    const float gI = static_cast<float>(m.DatiGenModello.getCoeffProt());
    const std::array<bool, 6> righe = {f.cls, f.acciaio, f.legno, f.muratura, f.fondazioni, f.fondazioni && !soloA2};
    for (int e = 0; e < 6; ++e) {
        if (!righe[static_cast<std::size_t>(e)])
            continue;
        PulisciRiga();
        TestiCelle[0] = EtichettaElemento(e);
        for (std::size_t k = 0; k < 3; ++k) {
            // The families are sets 2, 3 and 4 of the model, in the order of the titles above. For
            // k = 2 the quasi-permanent factors of set 4 go to columns 11 to 15.
            const auto cp = m.DatiGenModello.getCoeffParziali(2 + static_cast<int>(k), e);
            const std::array<float, 5> x = {cp.G1ns, cp.Qns, gI, cp.EG, cp.EQ};
            for (std::size_t j = 0; j < 5; ++j)
                TestiCelle[1 + 5 * k + j] = ValoreCoeff(x[j]);
        }
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
}

} // namespace

// ---------------------------------------------------------------------------

void DescrizioneAzioneFissa(int numero, std::string& tipo, std::string& nome)
{
    static const std::array<const char*, 9> nomi = {"Car. perm. strutt. (Gk1)", "Car. perm. non strutt. (Gk2)",
                                                    "Carichi d’esercizio (Qk)", "žDžt", "Torsione Accidentale X",
                                                    "Torsione Accidentale Y", "Sisma X", "Sisma Y", "Sisma Z"};
    static const std::array<const char*, 9> tipi = {"C.Perm. (Gk)", "C.p. non str. (Gk2)", "C. Ese. (Qk)",
                                                    "Carico termico", "Azione Sismica", "Azione Sismica",
                                                    "Azione Sismica", "Azione Sismica", "Azione Sismica"};
    // The early return lets callers pass the 0 that NumeroAzioneFissaDaTipo gives for a user
    // condition: strings that start empty stay empty, and the cells print blank.
    if (numero < 1 || numero > 9)
        return;
    nome = nomi[static_cast<std::size_t>(numero - 1)];
    tipo = tipi[static_cast<std::size_t>(numero - 1)];
}

std::string DescrizioneTipoCondizioneUtente(int tipo)
{
    static const char* const t[] = {"Ignora", "C.Perm. (Gk)", "C. Ese. (Qk)", "C.p. non str. (Gk2)",
                                    "Vento", "Neve", "Cedimenti vincolari", "Pretensione tiranti",
                                    "Spinta terr. stat.", "Spinta terr. din. X", "Spinta terr. din. Y"};
    // The kind is the index into the table, so the order of the texts must not change. Kinds 8 to
    // 10 are the soil pressures that StampaTabellaCombinazioni marks with two asterisks.
    return tipo >= 0 && tipo <= 10 ? t[tipo] : std::string("-");
}

// Looks up the kind of user condition `numero`, counted from 1. A number outside the model's limit
// raises a range error, whereas an unknown kind merely prints a dash.
void DescrizioneTipoCondizioneUtente(int numero, std::string& tipo, const TInputMovra& m)
{
    const auto& az = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
    if (numero < 1 || numero > nubrel::MaxAzioniUtente)
        v::LanciaRangeError(numero, 1, nubrel::MaxAzioniUtente);
    tipo = DescrizioneTipoCondizioneUtente(az.Tipi[numero]);
}

// Accepts the position of an action in the combination tables, where the fixed actions present
// come first and the user conditions follow. Positions outside the model's limit raise a range
// error.
void DescrizioneDurataAzione(int numero, std::string& durata, const TInputMovra& m)
{
    const auto& dg = m.DatiGenModello;
    const int F = dg.GetNumAzioniFisse(0);
    if (numero < 1 || numero > nubrel::MaxAzioniComb)
        v::LanciaRangeError(numero, 1, nubrel::MaxAzioniComb);
    if (numero > F) {
        // Back to the user's own numbering: with 9 fixed actions, action 11 is user condition 2.
        // The second check is needed because the limit on all actions does not by itself bound the
        // user ones.
        const int j = numero - F;
        if (j > nubrel::MaxAzioniUtente)
            v::LanciaRangeError(j, 1, nubrel::MaxAzioniUtente);
        durata = TestoDurata(dg.StrutturaDatiGenerali.Azioni.DurataLegno[j]);
        return;
    }
    // The list of kinds counts from 0 and the actions from 1, hence the shift. The kind has to be
    // read from the list, since a position does not identify the action when some fixed actions
    // are absent.
    const auto tipi = dg.GetAzioniValide();
    const int fissa = NumeroAzioneFissaDaTipo(tipi[static_cast<std::size_t>(numero - 1)]);
    // The imposed loads last as long as the storeys' uses say: every class
    // that some storey gives, shortest last.
    std::set<int> classi;
    // The set removes duplicates and sorts by class. Imposed loads on storeys of categories 1, 5
    // and 8 give classes 2, 1 and 3, printed as "Lunga/Media/Breve". For the other fixed actions
    // the category is ignored, so a single class remains.
    const int nPiani = std::clamp(dg.StrutturaDatiGenerali.NumPiani, 0, nubrel::MaxPiani);
    for (int p = 0; p <= nPiani; ++p)
        classi.insert(DurataAzioneFissaRel(fissa, dg.getValDestUso(p).Categoria));
    // The string belongs to the caller and is appended to below, so what it held must be dropped
    // first.
    durata.clear();
    for (int c : classi)
        durata += (durata.empty() ? "" : "/") + TestoDurata(c);
}

// Appends one symbol per code, in order and without separators: after the unused first element,
// codes 6 and 11 give γQs followed by ψ0. An unknown code adds nothing, and a vector with fewer
// than two elements gives an empty text.
std::string ComponiSimboliCoefficientiCombinazione(const TInputMovra& m, const std::vector<uint8_t>& codici)
{
    std::string t;
    // The code in force changes two names: under DM2008 codes 3 and 5 read G1ns and G1s, under the
    // others Gns and Gs. Codes 16 and 17, for G2, do not depend on it.
    const bool dm2008 = NormaCondizioni(m) == vantor::TNormativa::DM2008;
    const std::string& g = GammaRel();
    const std::string& y = PsiRel();
    for (std::size_t i = 1; i < codici.size(); ++i) {
        switch (codici[i]) {
        case 1: t += "0"; break;
        case 2: t += "1"; break;
        case 3: t += g + (dm2008 ? "G1ns" : "Gns"); break;
        case 4: t += g + "Qns"; break;
        case 5: t += g + (dm2008 ? "G1s" : "Gs"); break;
        case 6: t += g + "Qs"; break;
        case 7: t += g + "I"; break;
        case 8: t += g + "E"; break;
        case 9: t += g + "EG"; break;
        case 10: t += g + "EQ"; break;
        case 11: t += y + "0"; break;
        case 12: t += y + "1"; break;
        case 13: t += y + "2"; break;
        // The model's share of the secondary seismic direction (30 %).
        case 14: t += Format("%1.2f", {nubrel::QuotaDirezioneSecondaria}); break;
        case 15: t += "-"; break;
        case 16: t += g + "G2ns"; break;
        case 17: t += g + "G2s"; break;
        default: break;
        }
    }
    return t;
}

void ComponiSimboliCoefficientiCombinazione(const TInputMovra& m, const std::vector<uint8_t>& codici, std::string& testo)
{
    testo = ComponiSimboliCoefficientiCombinazione(m, codici);
}

void RilevaMaterialiUsatiStruttura(bool& cls, bool& acciaio, bool& legno, bool& muratura, bool& armature,
                                   const TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed)
{
    // This call has to come first: it refreshes the shared lists of used materials, one per
    // category, that the lines below read.
    RilevaMaterialiUsatiPerCategoria(m, ed);
    auto usato = [](const std::vector<bool>& v) { return std::find(v.begin(), v.end(), true) != v.end(); };
    // Each flag is combined with its old value, so one that the caller passes in as true stays
    // true. To learn about this model alone, pass flags that are false.
    cls = cls || usato(CalcestruzziUsati);
    acciaio = acciaio || usato(AcciaiCarpenteriaUsati);
    legno = legno || usato(LegniUsati);
    muratura = muratura || usato(MuratureUsate);
    armature = armature || usato(AcciaiArmatureUsati);
}

// Writes one row per action, the fixed ones present in the model and then the user conditions, in
// the same order as the columns of the combination tables.
void StampaDatiCondizioni(const TInputMovra& m)
{
    const auto& dg = m.DatiGenModello;
    const auto& az = dg.StrutturaDatiGenerali.Azioni;
    RigaGrassetto("Dati Condizioni.");
    RigaVuota();
    v::StampaCr3("Nella seguente tabella vengono riportati i dati per la definizione delle condizioni di carico:");
    const int F = dg.GetNumAzioniFisse(0);
    const auto tipi = dg.GetAzioniValide();
    // Checked before the table is opened, because the count bounds the loop over the user arrays
    // further down.
    if (az.NumAzioniUtente > nubrel::MaxAzioniUtente)
        v::LanciaRangeError(az.NumAzioniUtente, 0, nubrel::MaxAzioniUtente);
    Colonne({2500, 1500, 1500});
    FlagColonne.fill(false);
    FlagColonne[0] = true;
    ApriTabellaBuffer(3);
    PulisciRiga();
    Celle({"Azione", "Tipo", "Durata"});
    RigaTabellaBuffer(true);
    for (int i = 1; i <= F; ++i) {
        // The model lists only the fixed actions it has (no thermal action
        // without a temperature change, no seismic ones out of a seismic
        // zone): each position is named after its own kind.
        std::string tipo, nome, durata;
        DescrizioneAzioneFissa(NumeroAzioneFissaDaTipo(tipi[static_cast<std::size_t>(i - 1)]), tipo, nome);
        DescrizioneDurataAzione(i, durata, m);
        PulisciRiga();
        Celle({nome, tipo, durata});
        RigaTabellaBuffer(false);
    }
    for (int j = 1; j <= az.NumAzioniUtente; ++j) {
        std::string tipo, durata;
        DescrizioneTipoCondizioneUtente(j, tipo, m);
        // The duration is asked for by overall position, so the user number is shifted by the
        // fixed actions: with 9 of them, user condition 1 is action 10. The kind is asked for by
        // the user number itself.
        DescrizioneDurataAzione(F + j, durata, m);
        PulisciRiga();
        Celle({az.Nomi[j], tipo, durata});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota(2);
}

// Prints the factors of limit-state set `s` for element kind `e`: first a table with the fixed
// actions as columns, then, if there are user conditions, one or more tables for them. The rows
// are the same combinations throughout, the fixed ones and then those of the user.
void StampaTabellaCombinazioni(const TInputMovra& m, int s, int e)
{
    const auto& dg = m.DatiGenModello;
    const auto& az = dg.StrutturaDatiGenerali.Azioni;
    const auto o = dg.getOpzioniCombSismiche();
    const bool DorarSimultanei = o.DirezioniSimultanee;
    const bool SismaZ_presente = o.SismaZ;
    const bool eccentricitaSismaSec = o.EccentricitaSecondaria;
    const int U = az.NumAzioniUtente;
    if (U > nubrel::MaxAzioniUtente)
        v::LanciaRangeError(U, 0, nubrel::MaxAzioniUtente);
    // The three seismic options change how many fixed combinations exist. The same three go to
    // GenCodCombinazione below, so that combination i there is the one counted here.
    const int C = dg.GetNumCombinazioniFisse(s, DorarSimultanei, SismaZ_presente, eccentricitaSismaSec);
    const int F = dg.GetNumAzioniFisse(s);
    const int K = dg.getNumCombinazioniUtente(s);
    const auto nomi = dg.GetNomiAzioni(s);
    const auto tipi = dg.GetAzioniValide();
    const bool simboli = SimboliFamiglia(m, s);
    // Fixed and user combinations share one index in the table, the user's following the fixed
    // ones, so the limit applies to their sum.
    if (C + K > nubrel::MaxCombinazioniComb)
        v::LanciaRangeError(C + K, 0, nubrel::MaxCombinazioniComb);
    auto t = std::make_unique<nubrel::TTabellaCombinazioni>();
    dg.GetCombinazioni(0, *t);
    // In set 0 the first combinations, up to NumCombFondamentali, are the fundamental ones and get
    // an asterisk, which the note under the table explains. Other sets have no mark and no note.
    auto etichetta = [&](int i) { return Format("%d", {i}) + (s == 0 && i <= nubrel::NumCombFondamentali ? "*" : ""); };

    // Fixed actions.
    Colonna(0, 800, 1, true);
    for (int c = 1; c <= F; ++c)
        Colonna(c, 1000, 1, false);
    ApriTabellaBuffer(F + 1);
    PulisciRiga();
    TestiCelle[0] = TitoloElementiCombinazione(e);
    // Flags 0 to F-1 join all F+1 columns into one title cell.
    for (int c = 0; c < F; ++c)
        UnioneCelle[static_cast<std::size_t>(c)] = true;
    RigaTabellaBuffer(true, true);
    PulisciRiga();
    TestiCelle[0] = "Comb.";
    TestiCelle[1] = "Condizione";
    for (int c = 1; c < F; ++c)
        UnioneCelle[static_cast<std::size_t>(c)] = true;
    RigaTabellaBuffer(true, true);
    PulisciRiga();
    for (int j = 1; j <= F; ++j) {
        // The names count from 1 and the kinds from 0, so the two lists are read at j and at j -
        // 1. A position beyond the list of names gives a blank heading.
        std::string tipo, nome = j < static_cast<int>(nomi.size()) ? nomi[static_cast<std::size_t>(j)] : std::string();
        // The thermal action's name is the symbol Δt.
        if (NumeroAzioneFissaDaTipo(tipi[static_cast<std::size_t>(j - 1)]) == 4)
            DescrizioneAzioneFissa(4, tipo, nome);
        TestiCelle[static_cast<std::size_t>(j)] = nome;
    }
    RigaTabellaBuffer(true);
    // The envelopes take every seismic component and every accidental
    // torsion with both signs, independently of each other: the table says
    // so as the code writes it, ±.
    auto segno = [&](int j, int comb) {
        const int k = tipi[static_cast<std::size_t>(j - 1)]; // 4..6 seismic X Y Z, 7 and 8 their torsion
        // A factor of zero gets no sign, since the action does not take part in that combination.
        return k >= 4 && k <= 8 && t->At(s, e, j, comb) != 0.0f ? std::string("±") : std::string();
    };
    for (int i = 1; i <= C; ++i) {
        PulisciRiga();
        TestiCelle[0] = etichetta(i);
        for (int j = 1; j <= F; ++j)
            TestiCelle[static_cast<std::size_t>(j)] =
                segno(j, i) +
                (simboli ? ComponiSimboliCoefficientiCombinazione(
                               m, dg.GenCodCombinazione(s, e, j, i, DorarSimultanei, SismaZ_presente, eccentricitaSismaSec))
                         : Format("%f", {t->At(s, e, j, i)}));
        RigaTabellaBuffer(false, false, true);
    }
    // User combinations print as numbers even when the fixed ones use symbols, because their
    // factors are not made of the code's terms. Their row in the table follows the fixed ones:
    // with 32 fixed combinations, U2 is read at 34.
    for (int k = 1; k <= K; ++k) {
        PulisciRiga();
        TestiCelle[0] = "U" + std::to_string(k);
        for (int j = 1; j <= F; ++j)
            TestiCelle[static_cast<std::size_t>(j)] = segno(j, C + k) + Format("%f", {t->At(s, e, j, C + k)});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    if (s == 0)
        v::StampaCr3("*Combinazione fondamentale (par. 2.5.3, formula 2.5.1)");

    // User conditions: at most eight across, so that a table keeps to the
    // width of the page; further conditions continue in a table below.
    if (U > 0) {
        bool spinta = false;
        constexpr int perTabella = 8;
        for (int da = 1; da <= U; da += perTabella) {
            // The last block takes what is left: 10 conditions give a table of 8 and, starting
            // from condition 9, one of 2.
            const int n = std::min(perTabella, U - da + 1);
            RigaVuota(2);
            Colonna(0, 800, 1, false);
            for (int c = 1; c <= n; ++c)
                Colonna(c, 1000, 1, false);
            ApriTabellaBuffer(n + 1);
            PulisciRiga();
            TestiCelle[0] = "Comb.";
            TestiCelle[1] = "Condizione";
            for (int c = 1; c < n; ++c)
                UnioneCelle[static_cast<std::size_t>(c)] = true;
            RigaTabellaBuffer(true, true);
            PulisciRiga();
            for (int c = 0; c < n; ++c) {
                const int j = da + c;
                // Soil-pressure conditions get two asterisks. `spinta` remembers across the blocks
                // that one was met, so the note is written once, after the last table.
                const bool terreno = az.Tipi[j] >= 8 && az.Tipi[j] <= 10;
                spinta = spinta || terreno;
                TestiCelle[static_cast<std::size_t>(c + 1)] = az.Nomi[j] + (terreno ? "**" : "");
            }
            RigaTabellaBuffer(true);
            for (int i = 1; i <= C + K; ++i) {
                PulisciRiga();
                // Each block repeats all the combinations with the same labels as the first table,
                // so that a row can be followed from one table to the next.
                TestiCelle[0] = i <= C ? etichetta(i) : "U" + std::to_string(i - C);
                for (int c = 0; c < n; ++c)
                    TestiCelle[static_cast<std::size_t>(c + 1)] = Format("%f", {t->At(s, e, F + da + c, i)});
                RigaTabellaBuffer(false);
            }
            ChiudiTabellaBuffer();
        }
        if (spinta)
            v::StampaCr3("**Le condizioni \"Spinta stat.\", \"Spinta din X\", \"Spinta din Y\" sono relative alla spinta "
                         "del terreno sulle pareti.");
    }
    t.reset();
    ImpostaCarattereTesto();
    // The user tables use the asterisk too and stand below the first note, so the note is repeated
    // under them.
    if (s == 0 && U > 0)
        v::StampaCr3("*Combinazione fondamentale (par. 2.5.3, formula 2.5.1)");
}

// Writes the whole paragraph: the conditions, the ψ factors, then the combinations. An assessment
// of an existing building gets one ultimate table and a list of factors; a new design gets the
// tables of each limit state and of serviceability. Both pointers may be null.
void StampaCondizioniCarico(const TInputMovra& m, const corlin::TSefInput* sef,
                            const vantor2::TEditorMaterialiDialog* editorMateriali)
{
    const auto& dg = m.DatiGenModello;
    const auto& d = dg.StrutturaDatiGenerali;
    const vantor::TNormativa norma = NormaCondizioni(m);
    const int tipoAnalisi = d.Codici.TipoAnalisi;
    // Zero means a new design. Any other value takes the assessment branch, where 1 and 3 also
    // select which factors are listed.
    const int esistente = static_cast<int>(d.Codici.TipoIntervento);
    const auto& pref = checkdata::PreferenzeVerifiche();
    const bool soloA2 = pref.Varie.Esegui_Solo_Approccio_2;

    StampaIntestazione(2, " Condizioni di carico valutate ");
    v::StampaBold = false;
    const TFlagCondizioni f = RilevaFlagCondizioni(m, editorMateriali);
    // The combination coefficients and the assessment's combinations name
    // the collapse and operational states that the assessment preferences
    // assess; the design mode's tables those the model needs.
    bool slv = true, slc = false, sld = false, slo = false, val = false;
    LeggiStatiLimiteSismiciAttivi(m, pref.Sld.EseguiVerifica, slv, slc, sld, slo, val);
    // Kept apart from the design flags above: these two choose the wording of the introduction and
    // of the assessment heading, and do not affect the tables of a new design.
    bool slcPGA = false, sloPGA = false;
    StatiPreferenzePGACondizioni(slcPGA, sloPGA);

    StampaDatiCondizioni(m);

    RigaGrassetto("Coefficienti di combinazione.");
    RigaVuota();
    // Three wordings for the same tables, chosen by the code and the kind of analysis. Only the
    // middle one names collapse and operational states, each when the assessment preferences
    // include it.
    if (norma == vantor::TNormativa::Eurocodici && tipoAnalisi == 1) {
        v::StampaCr3("Nella seguente tabella vengono riportati i coefficienti di combinazione da normativa, relativi agli "
                     "stati limite ultimi di danno severo (SL DS) e di danno lieve (SL DL):");
    } else if (tipoAnalisi == 1) {
        v::StampaGen3("Nella seguente tabella vengono riportati i coefficienti di combinazione, dettati dalle normative, "
                      "relativi agli stati limite ultimi ");
        v::StampaCr3(std::string("(SLV ") + (slcPGA ? "/ SLC" : "") + ") e di danno (SLD " + (sloPGA ? "/ SLO" : "") +
                     "):");
    } else {
        v::StampaCr3("Nella seguente tabella vengono riportati i coefficienti di combinazione da normativa, relativi agli "
                     "stati limite ultimi (SLV) e di danno (SLD):");
    }
    RigaVuota();
    StampaTabellaPsiPiani(m);
    RigaVuota();
    v::StampaCr3("Per balconi e scale verranno usati i coefficienti calcolati come i maggiori tra quelli relativi alla "
                 "categoria di carico di piano ed i seguenti:");
    RigaVuota();
    StampaTabellaPsiBalconi();
    RigaVuota();

    const std::string& g = GammaRel();
    if (esistente != 0) {
        if (slcPGA && sloPGA)
            RigaGrassetto("Combinazioni per le verifiche allo stato limite di salvaguardia della vita, di collasso, di "
                          "danno e di operatività");
        else if (slcPGA)
            RigaGrassetto("Combinazioni per le verifiche allo stato limite di salvaguardia della vita, di collasso e di "
                          "danno");
        else if (sloPGA)
            RigaGrassetto("Combinazioni per le verifiche allo stato limite di salvaguardia della vita, di danno e di "
                          "operatività");
        else
            RigaGrassetto("Combinazioni per le verifiche allo stato limite di salvaguardia della vita e di danno");
        RigaVuota();
        v::StampaGen3("Le azioni di calcolo presenti sulla struttura e le relative combinazioni di carico nei riguardi "
                      "dello stato limite ultimo possono ");
        v::StampaCr3("essere riassunte nelle seguenti tabelle:");
        RigaVuota();
        StampaTabellaCombinazioni(m, 0, 0);
        v::StampaBold = false;
        RigaVuota();
        v::StampaCr3("I coefficienti utilizzati assumono i seguenti valori:");
        RigaVuota();
        // The assessment prints one combination table, for set 0 and element kind 0, and the
        // factors are read with the same pair so that symbols and values agree.
        const auto cp = dg.getCoeffParziali(0, 0);
        auto riga = [&](const std::string& suffisso, float x) {
            v::StampaGenCr3(g + suffisso + "\t= " + Format("%f", {x}));
        };
        // The two tests overlap: kind 1 lists the factors ending in s, kind 3 those ending in ns,
        // and the remaining kinds, such as 2, list all six.
        if (esistente != 3) {
            riga("G1s", cp.G1s);
            riga("G2s", cp.G2s);
            riga("Qs", cp.Qs);
        }
        if (esistente != 1) {
            riga("G1ns", cp.G1ns);
            riga("G2ns", cp.G2ns);
            riga("Qns", cp.Qns);
        }
        RigaVuota();
        v::StampaCr3("Tutte le combinazioni sono da intendersi come somma dell’effetto considerato.");
    } else {
        if (norma == vantor::TNormativa::Eurocodici) {
            RigaGrassetto("Combinazioni per le verifiche allo stato limite di salvaguardia della vita e di danno");
            RigaVuota();
            const std::string P1 = v::Rtf_P1, P0 = v::Rtf_P0;
            // Builds the seismic combination as rich text, where P1 and P0 switch the subscript on
            // and off: F_D = γ_I E + G_k + Σ_i (ψ_2i Q_iK). The symbol font must be closed before
            // each plain letter, or that letter would print as a Greek one.
            v::StampaGenCr3("F" + P1 + "D" + P0 + " = " + g + P1 + "I" + P0 + " E + G" + P1 + "k" + P0 + " + " +
                            v::Rtf_Fs + "S" + v::Rtf_Ft + P1 + "i" + P0 + v::Rtf_Fs + " (Y" + v::Rtf_Ft + P1 + "2i " +
                            P0 + "Q" + P1 + "iK" + P0 + ")");
            RigaVuota();
            v::StampaCr3("dove:");
            v::StampaGenCr3(g + P1 + "I" + P0 + "\t: Fattore di importanza (" +
                            Format("%2.2f", {dg.getCoeffProt()}) + ") ;");
            v::StampaCr3("E\t: Azione sismica;");
            v::StampaGenCr3("G" + P1 + "k" + P0 + "\t: Valore caratteristico delle azioni permanenti;");
            v::StampaGenCr3("Q" + P1 + "iK" + P0 + "\t: Valore caratteristico delle azioni variabili;");
            v::StampaGenCr3(PsiRel() + P1 + "2i" + P0 +
                            "\t: Coefficiente di combinazione che fornisce il valore quasi permanente dell’azione "
                            "variabile Q" + P1 + "iK" + P0 + ";");
            RigaVuota();
            v::StampaCr3("Le azioni di calcolo presenti sulla struttura e le relative combinazioni di carico nei "
                         "riguardi dello stato limite ultimo possono essere riassunte nelle seguenti tabelle per "
                         "elementi:");
            RigaVuota();
            // The structure's table needs at least one structural material, the A1 and A2 tables
            // need foundations. With neither, just the list of factors follows.
            if (f.materiale()) {
                StampaTabellaCombinazioni(m, 0, 0);
                RigaVuota();
            }
            if (f.fondazioni) {
                StampaTabellaCombinazioni(m, 0, 4);
                RigaVuota();
                StampaTabellaCombinazioni(m, 0, 5);
                RigaVuota();
            }
            ImpostaCarattereTesto();
            v::StampaCr3("I coefficienti utilizzati assumono i seguenti valori:");
            RigaVuota();
            StampaCoefficientiParzialiEurocodice(m, f);
        }
        ImpostaCarattereTesto();
        RigaVuota();
        v::StampaCr3("Tutte le combinazioni sono da intendersi come somma dell’effetto considerato. Tali combinazioni "
                     "vengono considerate sovrapponendo i diagrammi secondo la tecnica dell’inviluppo.");
        RigaVuota(2);
        if (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) {
            // One row per limit state, with the number of its set in the model. `attivo` decides
            // whether its combination tables are printed, `flag` whether it gets columns in the
            // factor table.
            struct TStato {
                int insieme;
                bool attivo; // written: SLD and SLO also need a seismic zone
                bool flag;
                const char* sigla;
                const char* titolo;
                const char* frase;
            };
            // Outside a seismic zone the SLD and SLO tables are left out even if those checks are
            // requested, while their factor columns remain.
            const bool zona = d.Sito.ZonaSismica != 0;
            const std::array<TStato, 4> stati = {{
                {0, slv, slv, "SLV", "Combinazioni per le verifiche allo Stato Limite di Salvaguardia della Vita",
                 "Le azioni di calcolo presenti sulla struttura e le relative combinazioni di carico nei riguardi degli "
                 "stati limite di salvaguardia della vita essere riassunte nelle seguenti tabelle:"},
                {8, slc, slc, "SLC", "Combinazioni per le verifiche allo Stato Limite di Collasso",
                 "Le azioni di calcolo presenti sulla struttura e le relative combinazioni di carico nei riguardi degli "
                 "stati limite di collasso possono essere riassunte nelle seguenti tabelle:"},
                {1, sld && zona, sld, "SLD", "Combinazioni per le verifiche allo Stato Limite di Danno",
                 "Le azioni di calcolo presenti sulla struttura e le relative combinazioni di carico nei riguardi degli "
                 "stati limite di danno possono essere riassunte nelle seguenti tabelle:"},
                {9, slo && zona, slo, "SLO", "Combinazioni per le verifiche allo Stato Limite di Operatività",
                 "Le azioni di calcolo presenti sulla struttura e le relative combinazioni di carico nei riguardi degli "
                 "stati limite di operatività possono essere riassunte nelle seguenti tabelle:"},
            }};
            std::vector<int> insiemi;
            std::vector<std::string> sigle;
            for (const auto& st : stati) {
                if (!st.attivo)
                    continue;
                RigaGrassetto(st.titolo);
                RigaVuota();
                v::StampaCr3(st.frase);
                RigaVuota();
                // Element kind 0 stands for the whole structure here; the two foundation kinds
                // follow only when foundations were found.
                StampaTabellaCombinazioni(m, st.insieme, 0);
                RigaVuota();
                if (f.fondazioni) {
                    StampaTabellaCombinazioni(m, st.insieme, 4);
                    RigaVuota();
                    if (!soloA2)
                        StampaTabellaCombinazioni(m, st.insieme, 5);
                    RigaVuota();
                }
            }
            const auto valide = dg.GetAzioniValide();
            // Kind 4 is seismic X. Its presence among the model's actions shows that the tables
            // contain signs ±, which this note explains; without seismic actions the note would
            // have nothing to refer to.
            if (std::find(valide.begin(), valide.end(), 4) != valide.end()) {
                ImpostaCarattereTesto();
                v::StampaCr3("Le componenti dell’azione sismica e le torsioni dovute all’eccentricità accidentale "
                             "(par. 7.2.6) entrano nelle combinazioni con entrambi i segni (±), ciascuna "
                             "indipendentemente dalle altre (par. 7.3.5).");
                RigaVuota();
            }
            // The factor table: SLV always, the others when treated.
            for (const auto& st : stati)
                if (st.insieme == 0 || st.flag) {
                    // Numbers and names are added together, which keeps them aligned as the factor
                    // table requires. With SLV and SLD requested the sets are 0 and 1, and the
                    // table has 13 columns.
                    insiemi.push_back(st.insieme);
                    sigle.emplace_back(st.sigla);
                }
            ImpostaCarattereTesto();
            v::StampaCr3("I coefficienti utilizzati assumono i seguenti valori:");
            RigaVuota();
            StampaCoefficientiParzialiSL(m, f, insiemi, sigle, soloA2);
        }

        // Serviceability.
        const bool soloA2Sle = soloA2 && norma == vantor::TNormativa::DM2008;
        ImpostaCarattereTesto();
        RigaGrassetto("Combinazioni per le verifiche allo Stato limite di esercizio");
        RigaVuota();
        v::StampaCr3("Le azioni di calcolo presenti sulla struttura e le relative combinazioni di carico nei riguardi "
                     "degli stati limite di esercizio possono essere riassunte nelle seguenti tabelle:");
        v::StampaAlign = 3;
        RigaVuota();
        v::StampaAlign = 2;
        // Prints one serviceability family: title and structure table if a material is used, then
        // the foundation tables. `struttura` is the element kind whose factors represent the
        // structure in that family.
        auto gruppoEsercizio = [&](const std::string& titolo, int insieme, int struttura, bool ultimo) {
            if (f.materiale()) {
                v::StampaGenCr3(titolo);
                RigaVuota();
                StampaTabellaCombinazioni(m, insieme, struttura);
                RigaVuota();
            }
            if (f.fondazioni) {
                StampaTabellaCombinazioni(m, insieme, 4);
                RigaVuota();
                if (!soloA2Sle)
                    StampaTabellaCombinazioni(m, insieme, 5);
                if (!ultimo)
                    RigaVuota();
            }
        };
        gruppoEsercizio("Combinazioni Caratteristiche: ", 2, 0, false);
        gruppoEsercizio("Combinazioni Frequenti: ", 3, 3, false);
        // The quasi-permanent family is written out in place of a call to the helper: its title
        // appears whether or not a structural material is used, and no blank line follows its last
        // foundation table.
        v::StampaGenCr3("Combinazioni quasi permanenti : ");
        v::StampaAlign = 3;
        RigaVuota();
        if (f.materiale()) {
            StampaTabellaCombinazioni(m, 4, 3);
            RigaVuota();
        }
        if (f.fondazioni) {
            StampaTabellaCombinazioni(m, 4, 4);
            RigaVuota();
            if (!soloA2Sle)
                StampaTabellaCombinazioni(m, 4, 5);
        }
        ImpostaCarattereTesto();
        v::StampaCr3("I coefficienti utilizzati assumono i seguenti valori:");
        RigaVuota();
        // Receives the same flag as the combination tables above, so the A2 row of factors is
        // present exactly when the A2 combinations are.
        StampaCoefficientiParzialiEsercizio(m, f, soloA2Sle);
        RigaVuota();
        ImpostaCarattereTesto();
        v::StampaCr3("Tali combinazioni vengono considerate sovrapponendo i diagrammi secondo la tecnica dell’inviluppo.");
    }

    RigaVuota();
    // The solver input's horizontal analysis kind, the model's own when the
    // report has no solved model.
    const bool modale = sef != nullptr ? sef->TipoAnalisiH == 2 : d.Codici.TipoAnalisiOriz == nubrel::TTipoAnalisi::Dinamica;
    // The note on accidental torsion goes only with analyses that are not dynamic. A solved model
    // decides this by its own analysis kind, even if the model's setting has a different value.
    if (!modale)
        StampaNotaTorsioneAccidentale(m);
    RigaVuota(2);
}

// Supplies the solver input and the material editor of the report context. Either may be missing:
// without the first the analysis kind is read from the model, without the second no material
// counts as used.
void StampaCondizioniCarico(const TInputMovra& m)
{
    StampaCondizioniCarico(m, SefInputRel.get(), EditorMaterialiRel);
}

} // namespace report
