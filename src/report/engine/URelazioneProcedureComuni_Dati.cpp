// Data helpers of the report: the members of a check element, the
// description of a plinth by its layout and the largest value of a row of
// its result block.
#include <algorithm>
#include <array>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace report {

// The comma depends on what testo already holds, so repeated calls with the same string build one
// continuous list; a caller wanting a fresh list must empty it first.
void ElencoNumeriAste(const checkdata::TListaElem& lista, const nubrel::TInputMovra& m, std::string& testo)
{
    for (int i = 1; i <= lista.Conta(); ++i) {
        const int glob = lista.Id[static_cast<std::size_t>(i)].Glob;
        // An entry without a member (global number 0) has no number to list.
        if (glob <= 0)
            continue;
        // Both are reset on each pass, so a lookup that leaves numero at 0 skips the entry instead
        // of repeating the previous member's number.
        int piano = 0, numero = 0;
        nubrel::TAstaMovra a;
        m.GestioneAste.getAstaGlob(glob, piano, numero, a);
        if (numero == 0)
            continue;
        if (!testo.empty())
            testo += ",";
        testo += std::to_string(numero);
    }
}

void DescriviTipoPlintoComune(int tipoPali, int codice, std::string& testo)
{
    static const std::array<const char*, 13> pali = {
        "Plinto ad 1 palo",  "Plinto a 2 pali",   "Plinto a 3 pali",   "Plinto a 3 pali+1", "Plinto a 4 pali",
        "Plinto a 4 pali+1", "Plinto a 5 pali",   "Plinto a 5 pali+1", "Plinto a 6 pali",   "Plinto a 6 pali+1",
        "Plinto a trapezio", "Plinto massiccio", "Palo"};
    static const std::array<const char*, 13> micropali = {
        "Plinto ad 1 micropalo",  "Plinto a 2 micropali",   "Plinto a 3 micropali",   "Plinto a 3 micropali+1",
        "Plinto a 4 micropali",   "Plinto a 4 micropali+1", "Plinto a 5 micropali",   "Plinto a 5 micropali+1",
        "Plinto a 6 micropali",   "Plinto a 6 micropali+1", "Plinto a trapezio",      "Plinto massiccio",
        "Micropalo"};
    if (codice < 1 || codice > 13)
        return;
    // Codes count from 1, the tables from 0: code 4 reads index 3, "Plinto a 3 pali+1".
    testo = (tipoPali == 1 ? pali : micropali)[static_cast<std::size_t>(codice - 1)];
}

void MassimoSollecitazionePlinto(int tipoSchema, int tipoPilastro, int riga, const TBloccoRisultatiPlinto& blocco,
                                 int disposizione, double& valore, int n0, int n1)
{
    if (riga < 1 || riga > 18)
        vantor::LanciaRangeError(riga, 1, 18);
    if (disposizione < 1 || disposizione > 7)
        vantor::LanciaRangeError(disposizione, 1, 7);
    // Column kind 1 ignores disposizione here, though it must still be within 1..7. For kind 0,
    // group 3 starts at entry 18.
    const int primo = tipoPilastro == 0 ? 9 * (disposizione - 1) : 36;
    const int conta = tipoPilastro == 0 ? n0 : n1;
    // The scan stays inside the nine entries of its group.
    if (conta < 0 || conta > 8)
        vantor::LanciaRangeError(conta, 0, 8);
    const auto& r = blocco[static_cast<std::size_t>(riga - 1)];
    // Unless tipoSchema is 1, the starting value comes from entry 45 or 54, usually outside the
    // scanned group, and acts as a floor. With tipoSchema 2, column kind 0, group 2 and n0 = 3,
    // the result is the largest of entry 45 and entries 9..12.
    const int inizio = tipoSchema == 1 ? primo : (tipoPilastro == 0 ? 45 : 54);
    valore = r[static_cast<std::size_t>(inizio)];
    // The upper bound is inclusive, so a count of 0 still reads one entry and 8 reads the full
    // nine, at most up to entry 62. The comparison is signed: of -5 and -2 it keeps -2.
    for (int k = primo; k <= primo + conta; ++k)
        valore = std::max(valore, r[static_cast<std::size_t>(k)]);
}

TPlintiModelloRel PlintiDelModelloRel(const nubrel::TInputMovra& m)
{
    TPlintiModelloRel r;
    // A negative storey count becomes 0, and storey 0 is still visited.
    const int piani = std::max(0, static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.NumPiani));
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int s = 0; s <= piani; ++s) {
            if (!m.Plinti.esisteElemento(f, s))
                continue;
            const int n = m.Plinti.getPlinto(f, s).Tipo;
            // Type numbers start at 1; one outside the list is skipped before getTipo uses it.
            if (n < 1 || n > m.EditorTipologiePlinti.numTipi())
                continue;
            const auto& t = m.EditorTipologiePlinti.getTipo(n);
            if (t.Tipo == 1) {
                r.Pali = true;
                // One cap on piles other than micropiles is enough to set this for good, and it is
                // never set without Pali.
                r.PaliTrivellati = r.PaliTrivellati || t.CategoriaPalo != vantor2::TTipologiaPlinti::Micropalo;
            } else {
                r.Diretti = true;
            }
        }
    return r;
}

} // namespace report
