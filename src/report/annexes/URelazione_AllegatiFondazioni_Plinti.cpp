// The plinth chapter of the foundation annex: the geometry of the caps on
// piles and of the direct footings, the actions of every load combination
// on each plinth, its piles and its base, then the checks of the caps on
// one and on several piles, of the direct footings (bending, shear,
// bearing capacity with its factors) and of the sockets of precast
// columns, as the plinth records keep them.
#include "report/annexes/URelazione_AllegatiFondazioni.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <system_error>
#include <vector>

#include "report/annexes/URelazione_AllegatiFondazioni_Plinto.h"
#include "report/annexes/URelazione_Geotecnica_Teoria.h"
#include "report/members/URelazione_Verifiche_Interno.h"

namespace report {

namespace {

// ---------------------------------------------------------------------------
// The plinth chapter.

void GeometriaSuPaliFnd(const TContestoFnd& c)
{
    // The selection is taken before anything is written, so a project without plinths on piles
    // returns here and leaves no title, legend or blank lines in the chapter.
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.SuPali(); });
    if (v.empty())
        return;
    LineaFnd("PLINTI SU PALI", false, 2);
    RigaVuota();
    LineaFnd("- Caratteristiche geometriche dei plinti e caratteristiche generali -", true, 2);
    RigaVuota();
    LegendaFnd({"D\t\tdiametro palo", "R\t\trisega zattera di fondazione", "Ra\t\traggio interasse pali",
                "Hc\t\taltezza zattera di fondazione", "L\t\tlunghezza palo", "Ecc. X\t\teccentricità lungo X",
                "Ecc. Y\t\teccentricità lungo Y",
                "Mat. Cls\t\ttipo di cls (vedi par. \"Procedure di Verifica degli elementi - Elementi in C.A.\")",
                "Mat. Barre\ttipo di acciaio delle barre (vedi par. \"Procedure di Verifica degli elementi - Elementi "
                "in C.A.\")",
                "Col. strat.\tcolonna stratigrafica assegnata al plinto (vedi par. \"Elenco e caratteristiche delle "
                "colonne stratigrafiche\")"});
    RigaVuota();
    // Widths, headings and the cells of each row are three separate lists matched by position.
    // There are twelve of each, so a new column needs an entry in all three at the same place.
    TTabellaFnd t({850, 500, 800, 800, 800, 800, 800, 800, 800, 900, 1000, 1000},
                  {"Plinto n°", "Filo", "D [cm]", "R [cm]", "Ra [cm]", "Hc [cm]", "L [cm]", "Ecc. X [cm]",
                   "Ecc. Y [cm]", "Mat. Cls", "Mat. Barre", "Col. strat."});
    // Ay_Rp holds the pile radius, hence the doubling: 30 is printed as a diameter of 60 cm. For
    // these plinths Bx_Ra is the radius of the pile layout, the same value later given to
    // CalcolaPosizioniPaliPlinto. The eccentricities are printed with the opposite sign to the
    // stored PianoX and PianoY.
    for (const auto* p : v)
        t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd(2.0 * p->Ay_Rp), IntFnd(p->Ax_R), IntFnd(p->Bx_Ra),
                IntFnd(p->Hc), IntFnd(c.LunghezzaPalo(*p)), NumFnd(-p->PianoX), NumFnd(-p->PianoY), c.NomeCls(*p),
                c.NomeAcciaio(*p), c.NomeColonna(*p)});
    t.Chiudi();
    RigaVuota();
}

// Works like the table of the caps on piles but with ten columns, because a direct footing has no
// pile diameter, ledge or pile length to show. It also ends with two blank lines instead of one,
// as the last of the geometry tables.
void GeometriaDirettiFnd(const TContestoFnd& c)
{
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.Diretto(); });
    if (v.empty())
        return;
    LineaFnd("PLINTI DIRETTI", false, 2);
    RigaVuota();
    LineaFnd("- Caratteristiche geometriche dei plinti e caratteristiche generali -", true, 2);
    RigaVuota();
    LegendaFnd({"Bx\t\tcorpo del plinto in direzione x", "By\t\tcorpo del plinto in direzione y",
                "Hc\t\taltezza corpo plinto", "Ecc. X\t\teccentricità lungo X", "Ecc. Y\t\teccentricità lungo Y",
                "Mat. Cls\t\ttipo di cls (vedi par. \"Procedure di Verifica degli elementi - Elementi in C.A.\")",
                "Mat. Barre\ttipo di acciaio delle barre (vedi par. \"Procedure di Verifica degli elementi - Elementi "
                "in C.A.\")",
                "Col. strat.\tcolonna stratigrafica assegnata al plinto (vedi par. \"Elenco e caratteristiche delle "
                "colonne stratigrafiche\")"});
    RigaVuota();
    TTabellaFnd t({850, 500, 700, 700, 700, 800, 800, 900, 1000, 1000},
                  {"Plinto n°", "Filo", "Bx [cm]", "By [cm]", "Hc [cm]", "Ecc. X [cm]", "Ecc. Y [cm]", "Mat. Cls",
                   "Mat. Barre", "Col. strat."});
    // The same field Bx_Ra that gives the pile layout radius of a cap is here the side of the
    // footing along X, with By as the other side. Any code reading Bx_Ra must therefore know the
    // kind of plinth first.
    for (const auto* p : v)
        t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), IntFnd(p->Bx_Ra), IntFnd(p->By), IntFnd(p->Hc),
                NumFnd(-p->PianoX), NumFnd(-p->PianoY), c.NomeCls(*p), c.NomeAcciaio(*p), c.NomeColonna(*p)});
    t.Chiudi();
    RigaVuota(2);
}

// The largest loads of the piles of each cap and the largest soil pressure
// under each direct footing, as the run kept them.
void AzioniFnd(const TContestoFnd& c)
{
    // The two kinds are reported differently: caps share one table, while direct footings get a
    // sentence each further down. Each part is skipped on its own when the project has none of its
    // kind.
    const auto pali = c.Scegli([](const TPlintoFnd& p) { return p.SuPali(); });
    if (!pali.empty()) {
        LineaFnd("- Reazioni massime sui pali -", true, 2);
        RigaVuota();
        LegendaFnd({"Nmax\t\t: sforzo normale massimo sul palo più caricato;",
                    "Hmax\t\t: azione orizzontale massima in testa al palo;"});
        if (c.SldRichiesto)
            LegendaFnd({"Nmax SLD\t: sforzo normale massimo sul palo più caricato per le combinazioni SLD;"});
        RigaVuota();
        // The table is built from vectors because its width depends on the run. When the damage
        // limit is requested, one width, one heading and one cell per row are added under the same
        // condition, taking the table from five to six columns. If one of the three were left out,
        // the cells would no longer match the columns.
        std::vector<int> larg = {850, 500, 1600, 1200, 1200};
        std::vector<std::string> intest = {"Plinto n°", "Filo", "Tipologia", c.Slv ? "Nmax SLV [daN]" : "Nmax SLU [daN]",
                                           c.Slv ? "Hmax SLV [daN]" : "Hmax SLU [daN]"};
        if (c.SldRichiesto) {
            larg.push_back(1200);
            intest.push_back("Nmax SLD [daN]");
        }
        TTabellaFnd t(larg, intest);
        for (const auto* p : pali) {
            std::vector<std::string> r = {IntFnd(p->Numero), IntFnd(p->Elemento), DescrizioneTipologia(*p),
                                          NumFnd(p->NmaxCalcolo), NumFnd(p->TagliomaxH)};
            // FcdSld above zero marks a cap for which the damage-limit check has left results.
            // Without them the cell is still added, as a dash, so that the row keeps six cells and
            // a missing result is not read as a load of 0.
            if (c.SldRichiesto)
                r.push_back(p->FcdSld > 0 ? NumFnd(p->KtMaxSld) : "-");
            t.Riga(r);
        }
        t.Chiudi();
        RigaVuota();
    }
    // Remembers whether at least one sentence was printed, so the closing blank line appears only
    // after real text.
    bool scritto = false;
    for (const auto& p : c.Plinti) {
        if (!p.Diretto())
            continue;
        scritto = true;
        LineaFnd(FormatoRel("Plinto n°%d", p.Numero), true);
        // KtMax is the same stored value in both branches; only the wording changes, naming the
        // SLV combination when the run is a seismic one.
        if (c.Slv)
            LineaFnd(FormatoRel("La pressione massima per la combinazione SLV sul terreno è pari a %.2f daN/cm²",
                                p.KtMax));
        else
            LineaFnd(FormatoRel("La pressione massima sul terreno è pari a %.2f daN/cm²", p.KtMax));
        RigaVuota();
    }
    if (scritto)
        RigaVuota();
}

// ---------------------------------------------------------------------------
// The actions of every load combination: what the structure brings to each
// plinth, the pile reactions, the actions at the base of a direct footing.

enum TTabellaAzioniFnd { TabPlintoFnd, TabPaliFnd, TabBaseFnd, TabMaxPlintoFnd, TabMaxPaliFnd };

// Gives the heading of one action table from three inputs: which table it is, the family of
// combinations and the code in force. A family not listed gives an empty title, not an error.
std::string TitoloAzioniFnd(TTabellaAzioniFnd t, int famiglia, vantor::TNormativa normativa)
{
    // The pile tables of the service families spell "di Esercizio"; the
    // others keep the elided form, but the base table's rare family.
    const bool di = t == TabPaliFnd;
    // The two tables of maxima are grouped because, together with the base table, they follow a
    // different wording from the per-combination tables in the A1 family below.
    const bool massimi = t == TabMaxPlintoFnd || t == TabMaxPaliFnd;
    switch (famiglia) {
    case checks::FamSluA1:
        // The order of these tests decides the title. Eurocodici leaves first with the ultimate
        // limit state whatever the table. DM2008 then gets the life-safety title for each table.
        // Under another code only the per-combination plinth and pile tables get it: TabPaliFnd
        // reads "Salvaguardia della Vita", while TabBaseFnd and TabMaxPaliFnd fall through to
        // "Stato Limite Ultimo".
        if (normativa == vantor::TNormativa::Eurocodici)
            return "Stato Limite Ultimo - A1";
        if (normativa == vantor::TNormativa::DM2008 || (t != TabBaseFnd && !massimi))
            return "Stato Limite Salvaguardia della Vita - A1";
        return "Stato Limite Ultimo - A1";
    // The rare family does not use the flag above: the elided form goes to both plinth tables, and
    // the pile and base tables get the full "di Esercizio".
    case checks::FamSleR:
        return t == TabPlintoFnd || t == TabMaxPlintoFnd ? "Stato Limite d\u2019Esercizio - Caratteristiche"
                                                         : "Stato Limite di Esercizio - Caratteristiche";
    case checks::FamSleF:
        return di ? "Stato Limite di Esercizio - Frequenti" : "Stato Limite d\u2019Esercizio - Frequenti";
    case checks::FamSleQp:
        return di ? "Stato Limite di Esercizio - Quasi Permanenti"
                  : "Stato Limite d\u2019Esercizio - Quasi Permanenti";
    case checks::FamSluA2:
        return normativa == vantor::TNormativa::DM2008 ? "Stato Limite Salvaguardia della Vita - A2" : "Stato Limite Ultimo - A2";
    case checks::FamSldA1: return "Stato Limite di Danno - A1";
    case checks::FamSldA2: return "Stato Limite di Danno - A2";
    default: return "";
    }
}
// A table of the actions per combination, opened at its first plinth with
// the family's title, "Sollecitazioni" and the column headings.
constexpr int kLarghezzaColonnaAzioniFnd = 1000;
// Opening is delayed until something has to be written: Riga and Testo both call Apri first, and
// callers may call it directly to get the headings even when no row follows. If nothing asks for
// it, the family leaves no table at all. The number of columns is fixed by the headings given to
// the constructor, and the columns share one width.
class TTabellaAzioniFnd2 : public TTabellaRigaRel {
public:
    // The base class is initialised before the members, so intest.size() is read while the vector
    // is still full; only afterwards is it moved into intest_. Taking the size in a later step
    // from the moved parameter would give a table with no columns.
    TTabellaAzioniFnd2(std::string titolo, std::vector<std::string> intest)
        : TTabellaRigaRel(ColonneRel(std::vector<int>(intest.size(), kLarghezzaColonnaAzioniFnd)), StileFnd),
          titolo_(std::move(titolo)), intest_(std::move(intest))
    {
    }
    // Hides the base method of the same name and can be called repeatedly: from the second call on
    // it returns at once. The base is opened first, then come the two title rows and the headings,
    // in the order they appear on paper.
    void Apri()
    {
        if (Aperta())
            return;
        TTabellaRigaRel::Apri();
        const int n = static_cast<int>(intest_.size());
        RigaTitoloAzioniFnd(*this, n, titolo_);
        RigaTitoloAzioniFnd(*this, n, "Sollecitazioni");
        // Written through ScriviCelle and not through Riga, because Riga would call Apri again
        // from inside Apri.
        ScriviCelle(intest_, true);
    }
    void Riga(const std::vector<std::string>& celle)
    {
        Apri();
        ScriviCelle(celle, false);
    }
    // Writes one text through the same helper as the titles, passing the full number of columns.
    // It serves for remarks that belong to a plinth but have no cells of their own, such as its
    // design moment.
    void Testo(const std::string& t)
    {
        Apri();
        RigaTitoloAzioniFnd(*this, static_cast<int>(intest_.size()), t);
    }

private:
    // Common writer for headings and data. The loop runs over the headings, so a short list of
    // cells is completed with empty ones and cells beyond the last column are dropped: five cells
    // in an eight-column table leave three blanks.
    void ScriviCelle(const std::vector<std::string>& celle, bool intest)
    {
        auto& riga = static_cast<TTabellaRigaRel&>(*this);
        // The row buffer belongs to the table and is used again for each row, so it is cleared
        // before the new cells go in.
        riga.Svuota();
        for (std::size_t c = 0; c < intest_.size(); ++c)
            riga[c] = c < celle.size() ? celle[c] : std::string();
        // Only data rows are fitted to the column width; headings are written as given.
        if (!intest)
            AdattaCelleAColonneFnd(riga, std::vector<int>(intest_.size(), kLarghezzaColonnaAzioniFnd));
        Scrivi(intest, false, false);
    }
    std::string titolo_;
    std::vector<std::string> intest_;
};

// A line of the chapter before the tables: a notice when a family held
// more combinations than the record keeps.
void AvvisoTroncateFnd(const TContestoFnd& c, int famiglia)
{
    // The family number is used directly as the index into Azioni. Plinths on floors excluded from
    // the print are passed over, so no notice refers to a plinth whose rows are missing from the
    // table below.
    for (const auto& p : c.Plinti)
        if (PianoStampato(p.Piano) && p.Azioni[static_cast<std::size_t>(famiglia)].troncata)
            LineaFnd(FormatoRel("Plinto n°%d: riportate le prime %d combinazioni di carico.", p.Numero,
                                static_cast<int>(checks::ris_plinto::azioni::MaxCombinazioni)));
}

// The column's actions on each plinth (every kind but the lone pile).
void StampaSollecitazioniPlintoPerCondizione(const TContestoFnd& c, int famiglia)
{
    // The notices come before the change of typeface, so they are written as ordinary text above
    // the table and not inside it.
    AvvisoTroncateFnd(c, famiglia);
    ImpostaCarattereTabelle();
    {
        // The table lives inside its own braces, so it is destroyed before the text typeface is
        // restored and the blank line is written. Keep that scope when changing the function, or
        // the table would still be alive while the following text is produced.
        TTabellaAzioniFnd2 t(TitoloAzioniFnd(TabPlintoFnd, famiglia, c.Normativa),
                             {"Plinto n°", "Filo", "C. Car. n°", "N [daN]", "Mx [daNm]", "My [daNm]", "Tx [daN]",
                              "Ty [daN]"});
        for (const auto& p : c.Plinti) {
            if (!(p.SuPali() || p.Diretto()))
                continue;
            // Opening comes before the floor test on purpose of order: a plinth of the right kind
            // is enough to produce title and headings, even when its floor is not printed and it
            // adds no rows.
            t.Apri();
            if (!PianoStampato(p.Piano))
                continue;
            // Only the first conteggio entries are read, as the array of combinations can be
            // longer than the number filled.
            const auto& a = p.Azioni[static_cast<std::size_t>(famiglia)];
            for (std::size_t k = 0; k < a.conteggio; ++k) {
                const auto& q = a.combinazioni[k];
                // Number and thread are written only on the first row of a plinth and left blank
                // on the rest, so the rows read as one group. Combinations are numbered from 1,
                // while k counts from 0.
                t.Riga({k == 0 ? IntFnd(p.Numero) : "", k == 0 ? IntFnd(p.Elemento) : "",
                        IntFnd(static_cast<int32_t>(k + 1)), NumFnd(q.N), NumFnd(q.Mx), NumFnd(q.My),
                        NumFnd(q.Tx), NumFnd(q.Ty)});
            }
        }
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// The largest pile load of a family, with its sign (the last of equal
// magnitude wins).
float ReazioneMassimaPali(const checks::TAzioniCombinazioniPlinto& a, int n)
{
    // The starting value is the magnitude of the first load. Since the comparison below accepts
    // equal magnitudes, that first load then replaces it with its own sign. With loads -800, 500
    // and 800 the value goes from 800 to -800 and ends at 800; with -800 and 500 it ends at -800.
    // An empty array gives 0.
    float v = a.combinazioni.empty() ? 0.0f : std::fabs(a.combinazioni[0].Ktp[0]);
    // The inner loop stops at the number of piles or at the length of Ktp, whichever comes first,
    // so a pile count larger than the record can hold does not read past it.
    for (const auto& q : a.combinazioni)
        for (int j = 0; j < n && j < static_cast<int>(q.Ktp.size()); ++j)
            if (std::fabs(q.Ktp[static_cast<std::size_t>(j)]) >= std::fabs(v))
                v = q.Ktp[static_cast<std::size_t>(j)];
    return v;
}

// Declared ahead because the per-combination pile table uses it before its definition, which
// stands next to the table of maxima that shares it.
void RigaMomentoCalcoloPaliFnd(TTabellaAzioniFnd2& t, const TPlintoFnd& p, int famiglia, int n);

// Each pile's load and head moments, combination by combination, then the
// design moment of the cap.
void StampaReazioniPaliPerCondizione(const TContestoFnd& c, int famiglia)
{
    AvvisoTroncateFnd(c, famiglia);
    ImpostaCarattereTabelle();
    {
        TTabellaAzioniFnd2 t(TitoloAzioniFnd(TabPaliFnd, famiglia, c.Normativa),
                             {"Plinto n°", "Filo", "Palo", "X", "Y", "Cond.", "N [daN]", "Mx [daNm]", "My [daNm]",
                              "Tx [daN]", "Ty [daN]"});
        // In the two A2 families the pile number is repeated on each row; in the others it appears
        // only on the first combination of each pile.
        const bool paloOgniRiga = famiglia == checks::FamSluA2 || famiglia == checks::FamSldA2;
        for (const auto& p : c.Plinti) {
            if (!p.SuPali())
                continue;
            t.Apri();
            if (!PianoStampato(p.Piano))
                continue;
            const int n = checks::NumeroPaliTipoPlinto(p.Tipo);
            // Positions are counted from 1 here, so entry 0 is not read and eight entries leave
            // room for seven piles. The loop below is bounded by the size of the vector as well as
            // by the number of piles.
            std::vector<checks::TPuntoPalo> pos(8);
            checks::CalcolaPosizioniPaliPlinto(p.Tipo, pos, p.Bx_Ra, p.Ang);
            const auto& a = p.Azioni[static_cast<std::size_t>(famiglia)];
            // Set once per plinth and not per pile: number and thread therefore appear only on the
            // very first row of the group, even though the rows run over several piles.
            bool prima = true;
            // Piles are the outer loop and combinations the inner one, so the rows of one pile
            // stay together. Two piles with three combinations give the rows 1-1, 1-2, 1-3, 2-1,
            // 2-2, 2-3.
            for (int j = 1; j <= n && j < static_cast<int>(pos.size()); ++j)
                for (std::size_t k = 0; k < a.conteggio; ++k) {
                    const auto& q = a.combinazioni[k];
                    // The loads are stored from 0 and the positions from 1: pile 3 takes its load
                    // from Ktp[2] and its coordinates from pos[3]. Mixing the two indexes would
                    // print the load of one pile beside the coordinates of another.
                    const std::size_t i = static_cast<std::size_t>(j - 1);
                    const auto& pj = pos[static_cast<std::size_t>(j)];
                    // A cap on one pile shows dashes for the coordinates. The moment pair is
                    // stored the other way round from the columns, entry 1 going under Mx and
                    // entry 0 under My. The shears are those of the whole cap split equally: 1200
                    // daN on four piles prints 300 on each row. The division is reached only
                    // inside the loop over the piles, so n is at least 1 here.
                    t.Riga({prima ? IntFnd(p.Numero) : "", prima ? IntFnd(p.Elemento) : "",
                            k == 0 || paloOgniRiga ? IntFnd(j) : "",
                            p.Tipo == 1 ? "-" : SenzaSegnoZeroRel(FormatoRel("%1.0f", pj.x)),
                            p.Tipo == 1 ? "-" : SenzaSegnoZeroRel(FormatoRel("%1.0f", pj.y)),
                            IntFnd(static_cast<int32_t>(k + 1)),
                            NumFnd(q.Ktp[i]), NumFnd(q.MomPli[i][1]), NumFnd(q.MomPli[i][0]), NumFnd(q.Tx / n),
                            NumFnd(q.Ty / n)});
                    prima = false;
                }
            // With a single pile there is no span between piles, so the design moment is written
            // only from type 2 on.
            if (p.Tipo >= 2)
                RigaMomentoCalcoloPaliFnd(t, p, famiglia, n);
        }
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// The largest of a set of values by magnitude, with its sign, and the
// combination (from 1) that gives it; of equal magnitudes the last one.
// `valore` is false when the family has no combination: nothing to print.
struct TMassimoFnd {
    // Stays false until a combination has been examined, which separates a family without
    // combinations from one whose largest action is really 0. The other two fields mean something
    // only when it is true.
    bool valido = false;
    float valore = 0;
    int combinazione = 0;
};

// The action to compare is chosen by the caller through a small function, so the same search
// serves the forces on the plinth as well as the load and moments of a single pile. The
// combination is returned with the value because the tables print the two side by side.
template <class F>
TMassimoFnd AzioneMassimaPlinto(const checks::TAzioniCombinazioniPlinto& a, F valore)
{
    TMassimoFnd m;
    // Bounded both by the declared count and by the real length of the array, so a count larger
    // than the array cannot lead past its end.
    for (std::size_t k = 0; k < a.conteggio && k < a.combinazioni.size(); ++k) {
        const float v = valore(a.combinazioni[k]);
        // The first combination is accepted whatever its value, even 0. With -120, 80 and 120 the
        // result goes from -120 (combination 1) to 120 (combination 3), because equal magnitudes
        // pass the test.
        if (!m.valido || std::fabs(v) >= std::fabs(m.valore)) {
            m.valido = true;
            m.valore = v;
            m.combinazione = static_cast<int>(k + 1);
        }
    }
    return m;
}

// A value and its combination in two cells; "-" in both for a family
// without combinations (not computed is not zero).
void CelleMassimoFnd(std::vector<std::string>& r, const TMassimoFnd& m, float divisore = 1)
{
    // The division comes after the search, so sharing a shear among the piles changes the printed
    // value but not the combination it came from: a largest Tx of -900 found in combination 5 and
    // three piles print as -300 and 5. Two cells are added in either case, which keeps the columns
    // aligned.
    r.push_back(m.valido ? NumFnd(m.valore / divisore) : "-");
    r.push_back(m.valido ? IntFnd(m.combinazione) : "-");
}

// The largest action of each component on each plinth (every kind but
// the lone pile), with the combination that gives it.
void StampaSollecitazioniMassimePlinto(const TContestoFnd& c, int famiglia)
{
    AvvisoTroncateFnd(c, famiglia);
    ImpostaCarattereTabelle();
    {
        // Twelve headings: two for the plinth and five pairs of value and combination. The rows
        // below are filled by one call of CelleMassimoFnd per pair, in the same order as the
        // headings.
        TTabellaAzioniFnd2 t(TitoloAzioniFnd(TabMaxPlintoFnd, famiglia, c.Normativa),
                             {"Plinto n°", "Filo", "N [daN]", "Cond max", "Mx [daNm]", "Cond max", "My [daNm]",
                              "Cond max", "Tx [daN]", "Cond max", "Ty [daN]", "Cond max"});
        for (const auto& p : c.Plinti) {
            if (!(p.SuPali() || p.Diretto()))
                continue;
            t.Apri();
            if (!PianoStampato(p.Piano))
                continue;
            const auto& a = p.Azioni[static_cast<std::size_t>(famiglia)];
            using Q = checks::TAzioniCombinazioniPlinto::TCombinazione;
            // Each component is searched separately, so the five values of a row may come from
            // five different combinations. They are not a set of forces acting together and must
            // not be combined as if they were.
            std::vector<std::string> r = {IntFnd(p.Numero), IntFnd(p.Elemento)};
            CelleMassimoFnd(r, AzioneMassimaPlinto(a, [](const Q& q) { return q.N; }));
            CelleMassimoFnd(r, AzioneMassimaPlinto(a, [](const Q& q) { return q.Mx; }));
            CelleMassimoFnd(r, AzioneMassimaPlinto(a, [](const Q& q) { return q.My; }));
            CelleMassimoFnd(r, AzioneMassimaPlinto(a, [](const Q& q) { return q.Tx; }));
            CelleMassimoFnd(r, AzioneMassimaPlinto(a, [](const Q& q) { return q.Ty; }));
            t.Riga(r);
        }
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// The design moment of a cap's tie from its largest pile reaction: the
// service tables take the ultimate loads, the tie is designed for those.
void RigaMomentoCalcoloPaliFnd(TTabellaAzioniFnd2& t, const TPlintoFnd& p, int famiglia, int n)
{
    // A2 and the two damage-limit families use their own pile loads. The remaining families, the
    // service ones included, are sent to the A1 ultimate loads, so the line under a rare, frequent
    // or quasi-permanent table repeats the A1 moment.
    const bool propria =
        famiglia == checks::FamSluA2 || famiglia == checks::FamSldA1 || famiglia == checks::FamSldA2;
    const auto& ar = p.Azioni[static_cast<std::size_t>(propria ? famiglia : int(checks::FamSluA1))];
    const float R = ReazioneMassimaPali(ar, n);
    // The moment is the largest reaction times the span, divided by 100 to pass from cm to m:
    // 50000 daN and 60 cm give 30000 daNm. The reaction keeps its sign, so the moment takes it
    // too. Adding 0.0 turns a negative zero into a plain zero, which would otherwise print as
    // "-0.00".
    t.Testo(FormatoRel("Max reazione pali = %.2f daN; Luce = %d cm; Momento di calcolo = %.2f daNm", R + 0.0,
                       p.Bx_Ra, p.Bx_Ra * static_cast<double>(R) / 100 + 0.0));
}

// The largest load and head moments of each pile of every cap, with their
// combinations, and the cap's share of the shears; then the design moment.
void StampaReazioniMassimePali(const TContestoFnd& c, int famiglia)
{
    // Looked up before anything is written, because the heading of this section must not appear in
    // a project without piled plinths.
    bool esiste = false;
    for (const auto& p : c.Plinti)
        esiste = esiste || p.SuPali();
    // The caller starts its sequence of families with A1, so tying the heading to that family
    // prints it once above the whole series instead of once per table.
    if (esiste && famiglia == checks::FamSluA1) {
        RigaVuota(2);
        LineaFnd("- Reazioni massime sui pali per la condizione di carico massima -", true, 2);
        RigaVuota();
    }
    AvvisoTroncateFnd(c, famiglia);
    ImpostaCarattereTabelle();
    {
        TTabellaAzioniFnd2 t(TitoloAzioniFnd(TabMaxPaliFnd, famiglia, c.Normativa),
                             {"Plinto n°", "Filo", "Palo", "X", "Y", "N [daN]", "Cond max", "Mx [daNm]", "Cond max",
                              "My [daNm]", "Cond max", "Tx [daN]", "Cond max", "Ty [daN]", "Cond max"});
        for (const auto& p : c.Plinti) {
            if (!p.SuPali())
                continue;
            t.Apri();
            if (!PianoStampato(p.Piano))
                continue;
            const int n = checks::NumeroPaliTipoPlinto(p.Tipo);
            std::vector<checks::TPuntoPalo> pos(8);
            checks::CalcolaPosizioniPaliPlinto(p.Tipo, pos, p.Bx_Ra, p.Ang);
            const auto& a = p.Azioni[static_cast<std::size_t>(famiglia)];
            using Q = checks::TAzioniCombinazioniPlinto::TCombinazione;
            // The largest shears belong to the cap and not to a pile, so they are found once
            // outside the pile loop and only divided when the cells are written. The rows of one
            // cap therefore show the same shears and the same combinations.
            const auto tx = AzioneMassimaPlinto(a, [](const Q& q) { return q.Tx; });
            const auto ty = AzioneMassimaPlinto(a, [](const Q& q) { return q.Ty; });
            for (int j = 1; j <= n && j < static_cast<int>(pos.size()); ++j) {
                const auto i = static_cast<std::size_t>(j - 1);
                const auto& pj = pos[static_cast<std::size_t>(j)];
                // Here a pile takes one row, so the number of the plinth is tied to the first pile
                // and the pile number is written on each row.
                std::vector<std::string> r = {j == 1 ? IntFnd(p.Numero) : "", j == 1 ? IntFnd(p.Elemento) : "",
                                              IntFnd(j),
                                              p.Tipo == 1 ? "-" : SenzaSegnoZeroRel(FormatoRel("%1.0f", pj.x)),
                                              p.Tipo == 1 ? "-" : SenzaSegnoZeroRel(FormatoRel("%1.0f", pj.y))};
                // The pile index is captured by value, and the searches read only the load and
                // moments of that pile. As in the per-combination table, moment entry 1 goes under
                // Mx and entry 0 under My.
                CelleMassimoFnd(r, AzioneMassimaPlinto(a, [i](const Q& q) { return q.Ktp[i]; }));
                CelleMassimoFnd(r, AzioneMassimaPlinto(a, [i](const Q& q) { return q.MomPli[i][1]; }));
                CelleMassimoFnd(r, AzioneMassimaPlinto(a, [i](const Q& q) { return q.MomPli[i][0]; }));
                CelleMassimoFnd(r, tx, static_cast<float>(n));
                CelleMassimoFnd(r, ty, static_cast<float>(n));
                t.Riga(r);
            }
            if (p.Tipo >= 2)
                RigaMomentoCalcoloPaliFnd(t, p, famiglia, n);
        }
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// The resultant at the base of each direct footing, with its eccentricities.
void StampaSollecitazioniBasePlinto(const TContestoFnd& c, int famiglia)
{
    // Two views of the same kind of plinth are used here: the selected list supplies the rows,
    // while the scan of the whole record below decides about heading and opening.
    const auto diretti = c.Scegli([](const TPlintoFnd& p) { return p.Diretto(); });
    bool esiste = false;
    for (const auto& p : c.Plinti)
        esiste = esiste || p.Diretto();
    // As in the table of maximum pile reactions, the heading hangs on the A1 family because that
    // one is printed first in the series.
    if (esiste && famiglia == checks::FamSluA1) {
        LineaFnd("- Sollecitazioni sulla base del plinto per ogni condizione di carico -", true, 2);
        RigaVuota();
    }
    AvvisoTroncateFnd(c, famiglia);
    ImpostaCarattereTabelle();
    {
        TTabellaAzioniFnd2 t(TitoloAzioniFnd(TabBaseFnd, famiglia, c.Normativa),
                             {"Plinto n°", "Filo", "C.Car. n°", "N [daN]", "Mx [daNm]", "My [daNm]", "Tx [daN]",
                              "Ty [daN]", "Ex [cm]", "Ey [cm]"});
        if (esiste)
            t.Apri();
        for (const auto* p : diretti) {
            // With this code the footing does not fit the socket assigned to it, so a sentence
            // replaces its rows of base actions. The rest of the list continues normally.
            if (p->CodeErrorSlu == 38) {
                t.Testo("Dimensione plinto non compatibile con le dimensioni del bicchiere assegnata");
                continue;
            }
            const auto& a = p->Azioni[static_cast<std::size_t>(famiglia)];
            for (std::size_t k = 0; k < a.conteggio; ++k) {
                // The base resultant is a plain array read by position: 0 is the normal force, 2
                // and 3 the eccentricities, 4 and 5 the moments, 6 and 7 the shears. The moments
                // are divided by 100 to print in daNm, so 180000 reads 1800. The eccentricities
                // are rounded to whole centimetres, and a rounded "-0" loses its sign.
                const auto& v = a.combinazioni[k].base;
                t.Riga({k == 0 ? IntFnd(p->Numero) : "", k == 0 ? IntFnd(p->Elemento) : "",
                        IntFnd(static_cast<int32_t>(k + 1)), NumFnd(v[0]), NumFnd(v[4] / 100.0),
                        NumFnd(v[5] / 100.0), NumFnd(v[6]), NumFnd(v[7]), SenzaSegnoZeroRel(FormatoRel("%1.0f", v[2])),
                        SenzaSegnoZeroRel(FormatoRel("%1.0f", v[3]))});
            }
        }
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// The tables of every family in the chapter's order.
void AzioniPerCombinazioneFnd(const TContestoFnd& c, bool perCondizione)
{
    // This preference removes the A2 tables from the ultimate and from the damage-limit groups.
    // The ultimate A2 table also needs a seismic run, whereas the damage-limit one depends only on
    // the request for that check.
    const bool solo2 = static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2);
    const bool a2 = c.Slv && !solo2;
    // Fixes the order of the families for each kind of table, so the writers only need to know one
    // family at a time. With a seismic run, the damage limit requested and both approaches active,
    // a writer is called seven times: two ultimate, two damage, three service. Without seismic run
    // and damage limit it is called four times.
    auto famiglie = [&](void (*w)(const TContestoFnd&, int), bool titoli) {
        if (titoli) {
            LineaFnd(c.Slv ? "Inviluppo SLV" : "Inviluppo SLU", true);
            RigaVuota();
        }
        // A1 is called first and without condition. Two of the writers rely on this to print their
        // own section heading once, so the call must stay at the head of the sequence.
        w(c, checks::FamSluA1);
        if (a2)
            w(c, checks::FamSluA2);
        RigaVuota();
        if (c.SldRichiesto) {
            if (titoli) {
                LineaFnd("Inviluppo SLD", true);
                RigaVuota();
            }
            w(c, checks::FamSldA1);
            if (!solo2)
                w(c, checks::FamSldA2);
            RigaVuota();
        }
        if (titoli) {
            LineaFnd("Inviluppo SLE", true);
            RigaVuota();
        }
        w(c, checks::FamSleR);
        w(c, checks::FamSleF);
        w(c, checks::FamSleQp);
        RigaVuota();
    };
    // Needed because the heading of the per-combination pile tables is written here and not by the
    // writer, so the test must come before it.
    bool suPali = false;
    for (const auto& p : c.Plinti)
        suPali = suPali || p.SuPali();
    if (perCondizione) {
        LineaFnd("- Sollecitazioni trasmesse dalla struttura al plinto -", true, 2);
        RigaVuota();
        // Only the plinth tables carry the envelope headings; the pile tables that follow keep the
        // same order of families and go without them.
        famiglie(StampaSollecitazioniPlintoPerCondizione, true);
        if (suPali) {
            LineaFnd("- Reazioni massime sui pali per tutte le condizioni -", true, 2);
            RigaVuota();
            famiglie(StampaReazioniPaliPerCondizione, false);
        }
    } else {
        // Only the most stressed condition asked: the largest actions of
        // each plinth and of each pile, with the combinations that give them.
        LineaFnd("- Sollecitazioni massime trasmesse dalla struttura al plinto -", true, 2);
        RigaVuota();
        famiglie(StampaSollecitazioniMassimePlinto, true);
        // Called without asking whether there are piles: the writer makes that test itself before
        // its heading, and its table opens only at the first piled plinth.
        famiglie(StampaReazioniMassimePali, false);
    }
    bool diretti = false;
    for (const auto& p : c.Plinti)
        diretti = diretti || p.Diretto();
    // The base tables are produced in both modes, with a row per combination even when the rest of
    // the chapter shows only maxima.
    if (diretti)
        famiglie(StampaSollecitazioniBasePlinto, false);
}

// Shared by caps and footings, with two switches. conN adds the normal force lines and is set for
// caps on one pile, whose section is checked in combined bending. campoElastico adds the note on
// the resisting moment, and must reflect how the figures printed below were obtained.
void LegendaPressoflessioneFnd(bool conN, bool campoElastico)
{
    LegendaFnd({"Azioni Sollecitanti:", "    - Msd\t\t: Momento Flettente sollecitante di calcolo;"});
    if (conN)
        LegendaFnd({"    - Nsd\t\t: Sforzo Normale sollecitante di calcolo;"});
    LegendaFnd({"Azioni Resistenti:", "    - Mrd\t\t: Momento Flettente resistenze di calcolo"});
    // A plinth kept elastic is designed to the moment at which its bars
    // first yield: the reader must know which moment Mrd is.
    if (campoElastico)
        LegendaFnd({"\t\t  per i plinti progettati in campo elastico, momento al primo snervamento delle armature "
                    "(non oltre il momento ultimo);"});
    if (conN)
        LegendaFnd({"    - Nrd\t\t: Sforzo Normale Resistente;"});
    LegendaFnd({"B\t\t: base della sezione;", "H\t\t: altezza sezione;",
                "Aft\t\t: valore dell’area di armatura tesa;", "Afc\t\t: valore dell’area di armatura compressa;",
                "S\t\t: coefficiente di sicurezza della sezione;", "Esito:", "    - V\t\t: Verificato;",
                "    - NV\t\t: Non Verificato;"});
    RigaVuota(2);
}

void LegendaTaglioFnd()
{
    LegendaFnd({"Azioni Sollecitanti:", "    - Vsd\t: Taglio sollecitante di calcolo;", "Azioni Resistenti:",
                "    - Vrd\t: Taglio resistente della sezione;", "Aftag\t: valore dell’area di armatura a taglio;",
                "S\t: coefficiente di sicurezza della sezione;", "Esito:", "    - V\t: Verificato;",
                "    - NV\t: Non Verificato;"});
    RigaVuota(2);
}

void LegendaTensioniFnd()
{
    LegendaFnd({"Comb:\t\t: tipo di combinazione: caratteristica, frequente e quasi permanente",
                "Msd\t\t: Momento sollecitante di calcolo;", "Tensioni:"});
    // These lines carry font switches around the symbol, so they are passed already composed to
    // the RTF writer and not through LegendaFnd like the lines around them. The symbol letter must
    // stay between the two switches, otherwise the rest of the line would take the wrong font.
    StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + "c\t\t: tensioni di esercizio del "
                                                                               "calcestruzzo;");
    StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + "s\t\t: tensioni di esercizio "
                                                                               "dell’acciaio;");
    LegendaFnd({"Tensioni Limite:"});
    StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + "c,lim\t: tensione limite del "
                                                                               "calcestruzzo;");
    StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + "s,lim\t: tensione limite "
                                                                               "dell’acciaio;");
    LegendaFnd({"S\t\t: Coefficiente di sicurezza;", "Esito:", "    - V\t\t: Verificato;",
                "    - NV\t\t: Non Verificato;"});
    RigaVuota(2);
}

// Caps on one pile: the column section at the cap.
void VerificheUnPaloFnd(const TContestoFnd& c)
{
    // Chosen by type 1 alone, while the other caps on piles go to the function for types 2 to 10.
    // The two selections do not overlap, so a cap appears in one group of checks only.
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.Tipo == 1; });
    if (v.empty())
        return;
    LineaFnd("Verifiche Plinti ad un palo", true, 2);
    RigaVuota();
    LineaFnd(c.TitoloUltimo(), true);
    RigaVuota();
    LineaFnd("Verifica a Pressoflessione", true);
    RigaVuota();
    LegendaPressoflessioneFnd(true, c.CampoElastico);
    TTabellaFnd t({850, 500, 900, 900, 650, 650, 800, 900, 900, 600, 700},
                  {"Plinto n°", "Filo", "Msd [daNm]", "Nsd [daN]", "B [cm]", "H [cm]", "Aft - Afc [cm²]",
                   "Mrd [daNm]", "Nrd [daN]", "S", "Esito"});
    for (const auto* p : v) {
        // Passing needs three things together: no error from bending, no general ultimate error
        // and a satisfied factor. A cap stopped by an error thus reads as not verified even if the
        // factor left in its record looks sufficient.
        const bool ok = p->CodeErrorFlessione == 0 && p->CodeErrorSlu == 0 && CoeffSoddisfatto(p->Coeff_sicSez);
        if (!FiltroEsitoElemento(ok))
            continue;
        // The stored moments are in daN per cm and the table is in daNm, hence the division by
        // 100: 250000 prints as 2500. The same applies to the moments of the other check tables of
        // the chapter.
        t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd(p->Momsoll / 100.0), NumFnd(p->Nsoll),
                IntFnd(p->Base1), IntFnd(p->Alt1), NumFnd(p->AfPlinto1), NumFnd(p->Mom_res / 100.0),
                NumFnd(p->N_Res), CsFnd(p->Coeff_sicSez), EsitoFnd(ok)});
    }
    // A table opens at its first row, so one still closed here means the outcome filter has
    // excluded each cap of the group. The sentence tells the reader so, in place of an unexplained
    // gap.
    if (!t.Aperta())
        LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
    t.Chiudi();
    RigaVuota();
}

// The crack widths of the caps' ties, per service set asked: the moment of
// the most loaded pile, the width and its limit as the check stored them,
// the factor, the outcome from the set's crack code. A set the check did
// not work (no factor stored, as under allowable stresses) reads "-".
void FessurazioneCapiFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    if (!(c.Fessure[0] || c.Fessure[1] || c.Fessure[2]) || v.empty())
        return;
    RigaVuota();
    LineaFnd("Fessurazione", true);
    RigaVuota();
    LegendaFnd({"Comb:\t\t\t: tipo di combinazione: caratteristica, frequente e quasi permanente",
                "Msd\t\t\t: Momento sollecitante di calcolo;",
                "Fessura di calcolo Wk\t: apertura della fessura calcolata;",
                "Fessura max Wk,max\t: massima apertura ammissibile delle fessure;",
                "S\t\t\t: Coefficiente di sicurezza;", "Esito:", "    - V\t\t\t: Verificato;",
                "    - NV\t\t\t: Non Verificato;"});
    RigaVuota(3);
    TTabellaFnd t({1000, 1000, 1200, 1000, 1000, 1000, 1000, 1000},
                  {"Plinto n°", "Filo", "Comb.", "Msd   [daNm]", "Wk       [mm]", "Wk,max       [mm]", "S", "Esito"});
    // The caps are judged as a whole before any row is written: one failing set among those
    // requested makes the cap count as failed for the filter. If it is printed, its passing sets
    // are printed too, so its rows stay complete.
    for (const auto* p : v) {
        bool ok = true;
        for (std::size_t k = 0; k < 3; ++k)
            if (c.Fessure[k])
                ok = ok && p->CodFess[k] == 0;
        if (!FiltroEsitoElemento(ok))
            continue;
        bool primo = true;
        for (std::size_t k = 0; k < 3; ++k) {
            if (!c.Fessure[k])
                continue;
            // A cap has a single tie, and its results sit in the first of the two direction slots.
            // A factor not above zero, NaN included, means the set was not worked, and the five
            // result cells turn into dashes while the name of the combination stays.
            const float cs = p->CsFessD[0][k];
            const bool eseguita = cs > 0;
            // A factor over 30 is shown as a dash although the check was carried out: with 45 the
            // S cell reads "-" but moment, widths and outcome are still printed. With 1.25 the
            // number itself is shown. The outcome comes from the code of the set and not from the
            // factor.
            t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->Elemento) : "", NomeCombinazioneFnd(k),
                    eseguita ? NumFnd(p->MomMax[k] / 100.0) : "-",
                    eseguita ? FormatoRel("%.3f", p->Wk[0][k]) : "-",
                    eseguita ? FormatoRel("%.3f", p->WkLim[k]) : "-",
                    !eseguita || std::isnan(cs) || cs > 30 ? "-" : NumFnd(cs),
                    eseguita ? EsitoFnd(p->CodFess[k] == 0) : "-"});
            primo = false;
        }
    }
    if (!t.Aperta())
        LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
    t.Chiudi();
    RigaVuota();
}

// The service stresses of the caps' ties, per combination asked.
void EsercizioCapiFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    // The section is left out when none of the three service combinations was requested. Index 0,
    // 1 and 2 mean the same combination in the request flags, in the stored results and in
    // NomeCombinazioneFnd.
    if (!(c.Tensioni[0] || c.Tensioni[1] || c.Tensioni[2]))
        return;
    LineaFnd("Verifica Stati Limite di Esercizio", true);
    RigaVuota();
    LineaFnd("Stato Tensionale", true);
    RigaVuota();
    LegendaTensioniFnd();
    TTabellaFnd t({850, 500, 1200, 1000, 1000, 1000, 1000, 1000, 800, 800},
                  {"Plinto", "Filo", "Comb.", "Msd [daNm]", "žsžc [daN/cm²]", "žsžc,lim [daN/cm²]", "žsžs [daN/cm²]",
                   "žsžs,lim [daN/cm²]", "S", "Esito"},
                  true);
    for (const auto* p : v) {
        bool ok = true;
        // Only requested combinations count towards the overall outcome used by the filter, so
        // results of a combination that is not printed cannot decide whether the cap appears.
        for (std::size_t k = 0; k < 3; ++k)
            if (c.Tensioni[k])
                ok = ok && p->CodTens[k] == 0 && CoeffSoddisfatto(p->CsTens[k]);
        if (!FiltroEsitoElemento(ok))
            continue;
        bool primo = true;
        for (std::size_t k = 0; k < 3; ++k) {
            if (!c.Tensioni[k])
                continue;
            // The outcome of this row alone, which may differ from that of the cap: a cap failing
            // only in the rare combination still shows "V" on its other rows.
            const bool e = p->CodTens[k] == 0 && CoeffSoddisfatto(p->CsTens[k]);
            t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->Elemento) : "", NomeCombinazioneFnd(k),
                    NumFnd(p->MomMax[k] / 100.0), NumFnd(p->SigmaC[k]), NumFnd(p->LimC[k]), NumFnd(p->SigmaS[k]),
                    NumFnd(p->LimS[k]), CsFnd(p->CsTens[k]), EsitoFnd(e)});
            primo = false;
        }
    }
    t.Chiudi();
    RigaVuota();
}

// Caps on several piles: the tie in bending, the shear, the damage limit,
// the service stresses.
void VerifichePiuPaliFnd(const TContestoFnd& c)
{
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.Tipo >= 2 && p.Tipo <= 10; });
    if (v.empty())
        return;
    LineaFnd("Verifiche Plinti a più pali", true, 2);
    RigaVuota();
    LineaFnd(c.TitoloUltimo(), true);
    RigaVuota();
    LineaFnd("Verifica a Pressoflessione", true);
    RigaVuota();
    LegendaPressoflessioneFnd(false, c.CampoElastico);
    // One writer for two limit states. The flag switches moment, resistance, factor and outcome to
    // the damage-limit fields, while geometry and steel areas are the same in both tables because
    // the section does not change.
    auto flessione = [&](bool sld) {
        TTabellaFnd t({850, 500, 900, 600, 600, 600, 600, 900, 700, 700},
                      {"Plinto n°", "Filo", "Msd [daNm]", "B [cm]", "H[cm]", "Aft [cm²]", "Afc [cm²]", "Mrd [daNm]",
                       "S", "Esito"});
        for (const auto* p : v) {
            // Caps without damage-limit results are left out of that table completely, so their
            // unset fields do not show up as failed checks.
            if (sld && !(p->FcdSld > 0))
                continue;
            // The ultimate outcome is rebuilt from two error codes and the factor, while the
            // damage-limit one relies on a stored flag plus its factor. In both cases the factor
            // tested is the one printed in the row.
            const float cs = sld ? p->CsSezSld : p->Coeff_sicSez;
            const bool ok = sld ? p->EsitoSld && CoeffSoddisfatto(cs)
                                : p->CodeErrorFlessione == 0 && p->CodeErrorSlu == 0 && CoeffSoddisfatto(cs);
            if (!FiltroEsitoElemento(ok))
                continue;
            // The width of the section is worked out here, not stored: pile diameter, as twice the
            // radius Ay_Rp, plus the ledge Ax_R. With a radius of 30 and a ledge of 20 the column
            // B reads 80 cm.
            t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd((sld ? p->MomsollSld : p->Momsoll) / 100.0),
                    NumFnd(2.0 * p->Ay_Rp + p->Ax_R), IntFnd(p->Hc), NumFnd(p->Aft), NumFnd(p->Afc),
                    NumFnd((sld ? p->MomResSld : p->Mom_res) / 100.0), CsFnd(cs), EsitoFnd(ok)});
        }
        if (!t.Aperta())
            LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    };
    flessione(false);
    LineaFnd("Verifica a Taglio", true);
    RigaVuota();
    LegendaTaglioFnd();
    {
        TTabellaFnd t({850, 500, 1000, 1000, 1000, 1000, 1000},
                      {"Plinto n°", "Filo", "Vsd [daN]", "Aftag [cm²]", "Vrd [daN]", "S", "Esito"});
        for (const auto* p : v) {
            // A cap has one shear check, and its factor is kept in the field that direct footings
            // use for the X direction. The general ultimate error is not consulted here, so
            // bending and shear can have different outcomes for the same cap.
            const bool ok = p->CodeErrorTaglio == 0 && CoeffSoddisfatto(p->CsTaglioX);
            if (!FiltroEsitoElemento(ok))
                continue;
            // The shear is shown by magnitude, as its sign only depends on the chosen direction
            // and the resistance beside it is a magnitude too.
            t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd(std::fabs(p->Vd)), NumFnd(p->AfTag),
                    NumFnd(p->Tau_Vrd), CsFnd(p->CsTaglioX), EsitoFnd(ok)});
        }
        if (!t.Aperta())
            LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    }
    if (c.SldRichiesto) {
        LineaFnd("Verifiche Stati Limite di Danno", true);
        RigaVuota();
        // The request for the damage limit does not prove that it was worked out for the caps.
        // Results are looked for first, and without any a sentence says so instead of leaving an
        // empty table that might pass for a positive result.
        bool eseguita = false;
        for (const auto* p : v)
            eseguita = eseguita || p->FcdSld > 0;
        if (!eseguita) {
            LineaFnd("Verifica SLD dei plinti su pali non eseguita: nessun plinto ne riporta i risultati.", true);
            RigaVuota();
        } else {
            LineaFnd("Verifica a Pressoflessione", true);
            RigaVuota();
            // The note on elastic design is switched off here whatever the setting of the plinths,
            // since it explains the resisting moment of the ultimate table.
            LegendaPressoflessioneFnd(false, false);
            flessione(true);
        }
    }
    // The service checks receive the list already selected, so they cover the same caps in the
    // same order as the tables above.
    EsercizioCapiFnd(c, v);
    FessurazioneCapiFnd(c, v);
}

// The sentence naming the bearing-capacity theory of the footings and the
// effects it accounts for.
void TeoriaPortanzaDirettiFnd(bool elencoColonne = false)
{
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    const int metodo = v.Metodo_verifica_capacita_portante;
    const char* forma = "\t- della forma della fondazione;";
    // The order matters: effetti prints the first n entries, so each theory is described by how
    // far it goes down this list. A new effect put in the middle would change the sentences of the
    // theories that use a shorter part.
    const char* altri[] = {"\t- della profondità del piano di posa della fondazione;",
                           "\t- dell’inclinazione del carico sulla fondazione;", "\t- dell’eccentricità del carico;",
                           "\t- dell’inclinazione del piano di posa della fondazione;",
                           "\t- dell’inclinazione del piano di campagna;"};
    // The shape of the foundation is written in each case, then n further effects. With 3, as for
    // Meyerhof, the list adds depth, load inclination and eccentricity and stops before the
    // inclination of base and ground; with 0 only the shape remains.
    auto effetti = [&](int n) {
        LineaFnd(forma);
        for (int k = 0; k < n; ++k)
            LineaFnd(altri[k]);
    };
    RigaVuota();
    // The case is the number stored in the preferences. Methods 3 and 9 share a branch because
    // they account for the same effects and differ only in the name of the source. A number not
    // listed writes no theory sentence, but the text after the switch is still evaluated.
    switch (metodo) {
    case 0:
        LineaFnd("Il calcolo è stato eseguito seguendo la teoria di Terzaghi, la quale tiene conto:");
        RigaVuota();
        effetti(0);
        break;
    case 1:
        LineaFnd("Il calcolo è stato effettuato seguendo la teoria di Meyerhof, la quale tiene conto:");
        RigaVuota();
        effetti(3);
        break;
    case 2:
        LineaFnd("Il calcolo è stato effettuato seguendo la teoria di Vesic, la quale tiene conto:");
        RigaVuota();
        effetti(5);
        break;
    case 3:
    case 9:
        LineaFnd(metodo == 3 ? "Il calcolo è stato effettuato seguendo la teoria di Brinch Hansen, la quale tiene conto:"
                             : "Il calcolo è stato effettuato secondo le indicazioni dell’Appendice D dell’Eurocodice "
                               "7, la quale tiene conto:");
        RigaVuota();
        effetti(5);
        break;
    case 7:
        LineaFnd("Il calcolo è stato eseguito seguendo la teoria di Terzaghi (1943) valida per fondazioni superficiali "
                 "su roccia, la quale tiene conto:");
        RigaVuota();
        effetti(0);
        break;
    case 8:
        LineaFnd("Il calcolo è stato eseguito seguendo la teoria di Stagg.Zienkiewicz (1968) valida per fondazioni "
                 "superficiali su roccia, la quale tiene conto:");
        RigaVuota();
        effetti(0);
        break;
    default: break;
    }
    // The two seismic effects depend on their own settings and not on the theory, so they are
    // added after the switch as further entries of the list just printed.
    if (v.ConsideraEffettoInerzialeFondazione)
        LineaFnd("\t- dell’effetto inerziale nella fondazione;");
    if (v.ConsideraEffettoCinematicoSottosuolo)
        LineaFnd("\t- dell’effetto cinematico del sottosuolo;");
    RigaVuota();
    // This sentence announces formulas that follow column by column, so it is written only when
    // the caller is going to list them. The footing checks call the function without it.
    if (elencoColonne)
        LineaFnd("Si riportano di seguito le formule considerate nelle varie colonne stratigrafiche assegnate ai fili "
                 "fissi:");
}

// The bearing-capacity check of the direct footings of one limit-state
// group (`sld`: the damage-limit combinations), long term and, when the
// short-term check is asked, short term. A footing whose term did not run
// shows "-"; a footing with no term at all was not checked and never reads
// as passed.
void StampaVerificaPortanzaPlinti(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v, bool sld)
{
    const bool bt = checkdata::PreferenzeVerifiche().Varie.Esegui_Verifica_Port_Bt;
    const std::string cap = c.Normativa == vantor::TNormativa::Eurocodici ? "(cap. 7 DM 14/09/2005);" : "(cap. 6 N.T.C.);";
    ImpostaCarattereTesto();
    StampaRigaRtfTabulata("Plinto\t: numero del plinto;");
    StampaRigaRtfTabulata("Filo\t: filo fisso al quale appartiene il plinto;");
    if (bt)
        StampaRigaRtfTabulata("Bt\t\t: combinazione di verifica a breve termine " + cap);
    StampaRigaRtfTabulata("Lt\t\t: combinazione di verifica a lungo termine " + cap);
    StampaRigaRtfTabulata("Nsp\t: carico di progetto ortogonale al piano di fondazione;");
    StampaRigaRtfTabulata("Rd" + vantor::Rtf_P1 + "lim" + vantor::Rtf_P0 + "\t: carico limite di progetto;");
    StampaRigaRtfTabulata("S\t\t: coefficiente di sicurezza della sezione;");
    StampaRigaRtfTabulata("Esito\t: V = Verificato; NV = Non Verificato;");
    // Each footing's term names the set of partial factors and the γR of its
    // governing combination, as the check stored them: the seismic
    // combinations are checked with M1 and the seismic γR whatever approach
    // the static ones take.
    StampaRigaRtfTabulata("Coeff.\t: coefficienti parziali della combinazione che governa (sismica A1+M1: "
                          "combinazioni sismiche, con " + vantor::Rtf_Fs + "g" + vantor::Rtf_Ft + vantor::Rtf_P1 +
                          "R" + vantor::Rtf_P0 + " di tab. 7.11.II);");
    StampaRigaRtfTabulata(vantor::Rtf_Fs + "g" + vantor::Rtf_Ft + vantor::Rtf_P1 + "R" + vantor::Rtf_P0 +
                          "\t\t: coefficiente parziale sulla resistenza della combinazione che governa;");
    RigaVuota();
    // Two identification columns plus six for each term: 8 with the long term alone, 14 with the
    // short term too. The widths of the first 8 are the same in both layouts, so the smaller table
    // just uses the beginning of the array.
    const int n = bt ? 14 : 8;
    const int larghezze[14] = {700, 600, 850, 900, 1050, 500, 500, 600, 850, 900, 1050, 500, 500, 600};
    const std::vector<int> larg(larghezze, larghezze + n);
    TTabellaRigaRel tb(ColonneRel(larg), StileFnd);
    tb.Apri();
    const std::string rd = "Rd" + vantor::Rtf_P1 + "lim" + vantor::Rtf_P0 + " [daN]";
    const std::string gr = vantor::Rtf_Fs + "g" + vantor::Rtf_Ft + vantor::Rtf_P1 + "R" + vantor::Rtf_P0;
    // Sets where the cells of the upper heading row are joined. The false entries fall on the last
    // column of each group: 1 closes plinth and thread, 7 the long-term block and 13 the
    // short-term block. The texts go to columns 2 and 8, the first of the blocks they name.
    for (int k = 0; k < n; ++k)
        tb.Unione(static_cast<std::size_t>(k)) = k != 1 && k != 7 && k != 13;
    tb[2] = "combinazione Lt";
    if (bt)
        tb[8] = "combinazione Bt";
    tb.Scrivi(true, true, true);
    const std::string intest[14] = {"Plinto", "Filo", "Nsp [daN]", rd, "Coeff.", gr, "S", "Esito",
                                    "Nsp [daN]", rd, "Coeff.", gr, "S", "Esito"};
    for (int k = 0; k < n; ++k)
        tb[static_cast<std::size_t>(k)] = intest[k];
    tb.Scrivi(true, false, true);
    // Remarks are collected while the rows are written and printed after the table is closed,
    // since a full sentence would not fit in a cell.
    std::vector<std::string> motivi;
    for (const auto* p : v) {
        // Each footing has two terms in both groups: index 0 is the short term and index 1 the
        // long term.
        const auto* q = sld ? p->QlimDanno : p->Qlim;
        const bool alcuno = q[0].Eseguita || q[1].Eseguita;
        // Starts from whether at least one term ran and not from true, so a footing without any
        // term enters the filter as failed. From there each term that ran must have a clean code
        // and a satisfied factor.
        bool ok = alcuno;
        for (int k = 0; k < 2; ++k)
            if (q[k].Eseguita)
                ok = ok && q[k].Cod == 0 && CoeffSoddisfatto(q[k].Cs);
        if (!FiltroEsitoElemento(ok))
            continue;
        std::vector<std::string> r = {IntFnd(p->Numero), IntFnd(p->Elemento)};
        // The long term is printed first although it has the higher index, to match the order of
        // the headings. Without the short-term check the loop stops after it and the row has 8
        // cells.
        for (int k : {1, 0}) {
            if (k == 0 && !bt)
                break;
            const auto& t = q[k];
            if (!t.Eseguita) {
                // Six cells are added here as in the other two branches, which keeps the row at
                // the exact length read below. The "NV" is placed only in the long-term block and
                // only when neither term ran; if just one is missing, its block is dashes.
                r.insert(r.end(), {"-", "-", "-", "-", "-", k == 1 && !alcuno ? "NV" : "-"});
                continue;
            }
            // Read from the term's own factors: "-" for a record of an
            // earlier version, which did not keep them.
            const auto& so = t.Fattori.DatiOut_EffettiCin;
            const std::string insieme = checks::TestoInsiemeFattoriGeo(so.InsiemeFattori);
            // The partial factor is printed only if it is a positive finite number, so an unset or
            // damaged value becomes a dash instead of a misleading 0.00.
            const std::string gammaR = so.GammaR > 0 && std::isfinite(so.GammaR) ? FormatoRel("%1.2f", so.GammaR) : "-";
            // A term stopped by its code before any capacity (the base
            // below the soil column, a column that cannot be used) has no
            // limit load of 0: its cells say none was worked out, and the
            // reason is named under the table.
            if (t.Cod != 0 && !(t.Resistente > 0)) {
                // The design load is known and is printed, while capacity and factor are dashes.
                // The branch then moves on, so this term does not enter the safety summary, where
                // its factor would count as a real result.
                r.insert(r.end(), {NumFnd(t.Agente), "-", insieme, gammaR, "-", "NV"});
                std::string motivo = checks::MotivoPortanzaPlinto(t.Cod);
                // Carriage returns inside the message are replaced by blanks so that the reason
                // stays on one line under the table. If there is no text for the code, the
                // sentence gives its number instead.
                std::replace(motivo.begin(), motivo.end(), '\r', ' ');
                motivi.push_back(FormatoRel("Plinto n°%d (%s): carico limite non determinato", p->Numero,
                                            k == 1 ? "Lt" : "Bt") +
                                 (motivo.empty() ? FormatoRel(" (codice %d).", static_cast<int>(t.Cod))
                                                 : " - " + motivo));
                continue;
            }
            r.insert(r.end(), {NumFnd(t.Agente), NumFnd(t.Resistente), insieme, gammaR, CsFnd(t.Cs),
                               EsitoFnd(t.Cod == 0 && CoeffSoddisfatto(t.Cs))});
            // This remark does not report a failure: it is added for a term that has a capacity,
            // when the text on the assigned pressure is not empty. After it the factor goes into
            // the summary of its own group, the damage limit being kept apart from the ultimate
            // one.
            const std::string assegnata = checks::TestoPressioneAssegnataSismica(t.Fattori, t.Fattori.qamm);
            if (!assegnata.empty())
                motivi.push_back(FormatoRel("Plinto n°%d (%s): ", p->Numero, k == 1 ? "Lt" : "Bt") + assegnata + ".");
            (sld ? RiepilogoSicurezzaFondazioni().PlintiSld : RiepilogoSicurezzaFondazioni().Plinti).Aggiungi(t.Cs);
        }
        // The cells are read by index up to n without a length test. It holds because each pass
        // above adds six cells to the first two: 2 + 6 = 8, or 2 + 6 + 6 = 14.
        for (int k = 0; k < n; ++k)
            tb[static_cast<std::size_t>(k)] = r[static_cast<std::size_t>(k)];
        AdattaCelleAColonneFnd(tb, larg);
        tb.Scrivi(false);
    }
    tb.Chiudi();
    if (!motivi.empty()) {
        RigaVuota();
        for (const auto& m : motivi)
            LineaFnd(m);
    }
}

// The bearing-capacity factors of the direct footings of one group, from
// the long-term term of each footing whose check ran (the factors of its
// governing combination). A footing whose record keeps no factors shows
// "-"; when none keeps them one line says so instead of the tables.
void StampaFattoriPortanzaPlinti(const std::vector<const TPlintoFnd*>& v, bool sld)
{
    // The preference is first turned into a kind of table; values from 5 up have no factor table,
    // and the user setting can also exclude it. In both cases the function leaves no text.
    const int tabella = TabellaFattoriPortanza(checkdata::PreferenzeVerifiche().Varie.Metodo_verifica_capacita_portante);
    if (tabella >= 5 || !ImpostazioniRelazione.StampaFattoriPortanza)
        return;
    std::vector<TRigaFattoriRel> righe;
    bool conFattori = false;
    for (const auto* p : v) {
        // Binds by reference to the term inside the plinth record. This is needed because the
        // address of its factors is stored in the rows and used after the loop; a local copy would
        // be gone by then.
        const auto& t = (sld ? p->QlimDanno : p->Qlim)[1];
        if (!t.Eseguita)
            continue;
        conFattori = conFattori || t.ConFattori;
        // A footing whose term ran but kept no factors still gets its row, with a null pointer in
        // place of the factors. Footings whose long-term check did not run are not listed.
        righe.push_back({{IntFnd(p->Numero), IntFnd(p->Elemento)}, {t.ConFattori ? &t.Fattori : nullptr}});
    }
    if (righe.empty())
        return;
    // Separates two situations: no row at all is silent, while rows without a single set of
    // factors produce the sentence, since a table of dashes would tell the reader nothing.
    if (!conFattori) {
        LineaFnd("Fattori di capacità portante non riportati: i risultati delle verifiche dei plinti non li "
                 "conservano.");
        RigaVuota();
        return;
    }
    TabelleFattoriPortanzaRel(tabella, {{"Plinto", 1000}, {"Filo", 1000}}, righe);
    RigaVuota();
}

// The theory text of each stratigraphic case met among the footings, once
// per case: the water table of the footing's soil column against its base
// (the depth of the type's height), the load taken as vertical.
void TeoriaPerCasoDirettiFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    const auto& strati = *c.M.ColonneStratigrafiche;
    // Shared by the calls in the loop and passed on each time: it carries which cases are already
    // written from one footing to the next. Declaring it inside the loop would print the same
    // theory once per footing.
    std::vector<bool> stampati;
    bool falda = false;
    float profFalda = 0;
    for (const auto* p : v) {
        const auto* t = c.Tipologia(*p);
        // Columns are numbered from 1, so 0 and numbers beyond the last are refused before
        // getColonna is called. A footing without a type is skipped too, because the height used
        // as the depth of the base comes from there.
        if (!t || p->Colonna < 1 || p->Colonna > strati.numColonne())
            continue;
        const auto& col = strati.getColonna(p->Colonna);
        falda = col.PresFalda;
        if (falda)
            profFalda = col.ProfFalda;
        StampaTeoriaPortanzaColonna(p->Elemento, falda, profFalda, t->H, 0, stampati);
    }
    // An empty list means that no case was written, and then no spacing is needed.
    if (!stampati.empty())
        RigaVuota();
}

// Puts the bearing section in reading order: theory, formulas of the cases met, factors, then
// results. Theory and formulas are written once and hold for both limit-state groups; factors and
// results are repeated for each.
void CaricoLimiteDirettiFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    LineaFnd("Verifica a Carico Limite", true);
    TeoriaPortanzaDirettiFnd();
    TeoriaPerCasoDirettiFnd(c, v);
    LineaFnd("STATI LIMITE: SLU-SLV");
    RigaVuota();
    StampaFattoriPortanzaPlinti(v, false);
    StampaVerificaPortanzaPlinti(c, v, false);
    // The damage-limit part depends on results and not on the request: one footing with one term
    // that ran is enough to print it. The footings without results are then shown in it as not
    // verified.
    bool sld = false;
    for (const auto* p : v)
        sld = sld || p->QlimDanno[0].Eseguita || p->QlimDanno[1].Eseguita;
    if (sld) {
        RigaVuota();
        LineaFnd("STATI LIMITE: SLD");
        RigaVuota();
        StampaFattoriPortanzaPlinti(v, true);
        StampaVerificaPortanzaPlinti(c, v, true);
    }
    RigaVuota();
}

// Direct footings: bending and shear of the two directions, the damage
// limit is not part of their run.
void VerificheDirettiFnd(const TContestoFnd& c)
{
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.Diretto(); });
    if (v.empty())
        return;
    LineaFnd("Verifiche Plinti Diretti", true, 2);
    RigaVuota();
    LineaFnd(c.TitoloUltimo(), true);
    RigaVuota();
    LineaFnd("Verifica a Flessione", true);
    RigaVuota();
    LegendaPressoflessioneFnd(false, c.CampoElastico);
    // The error code covers the footing as a whole while the factor is read per direction, 0 for X
    // and 1 for Y. A bending error therefore fails both directions. The function is used for the
    // filter and for the cell, so the two cannot disagree.
    auto okFless = [](const TPlintoFnd& p, int d) {
        return p.CodeErrorFlessione == 0 && CoeffSoddisfatto(d == 0 ? p.CsSezX : p.CsSezY);
    };
    auto okTaglio = [](const TPlintoFnd& p, int d) {
        return p.CodeErrorTaglio == 0 && CoeffSoddisfatto(d == 0 ? p.CsTaglioX : p.CsTaglioY);
    };
    {
        TTabellaFnd t({850, 500, 600, 900, 600, 600, 700, 700, 1000, 700, 700},
                      {"Plinto n°", "Filo", "Dir.", "Msd [daNm]", "B [cm]", "H [cm]", "Aft [cm²]", "Afc [cm²]",
                       "Mrd [daNm]", "S", "Esito"});
        for (const auto* p : v) {
            // The filter looks at both directions together, so a footing is shown with both rows
            // or not at all. With X passing and Y failing it counts as failed, yet its X row still
            // reads "V".
            if (!FiltroEsitoElemento(okFless(*p, 0) && okFless(*p, 1)))
                continue;
            for (int d = 0; d < 2; ++d) {
                const bool x = d == 0;
                // For type 11 width and height come from values stored separately for each
                // direction. The other direct footings use the real sides and the one height Hc in
                // both directions.
                const std::string B = p->Tipo == 11 ? NumFnd(x ? p->BaseFittX : p->BaseFittY)
                                                    : IntFnd(x ? p->Bx_Ra : p->By);
                const std::string H = p->Tipo == 11 ? NumFnd(x ? p->AltFittX : p->AltFittY) : IntFnd(p->Hc);
                t.Riga({x ? IntFnd(p->Numero) : "", x ? IntFnd(p->Elemento) : "", x ? "X" : "Y",
                        NumFnd((x ? p->MomsollX : p->MomsollY) / 100.0), B, H, NumFnd(x ? p->Aftx : p->Afty),
                        NumFnd(x ? p->Afcx : p->Afcy), NumFnd((x ? p->Mom_resX : p->Mom_resY) / 100.0),
                        CsFnd(x ? p->CsSezX : p->CsSezY), EsitoFnd(okFless(*p, d))});
            }
        }
        if (!t.Aperta())
            LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    }
    LineaFnd("Verifica a Taglio", true);
    RigaVuota();
    LegendaTaglioFnd();
    {
        TTabellaFnd t({850, 500, 1000, 1000, 1000, 1000, 1000, 1000},
                      {"Plinto n°", "Filo", "Direzione", "Vsd [daN]", "Aftag [cm²]", "Vrd [daN]", "S", "Esito"});
        for (const auto* p : v) {
            // Same rule as in bending, with the shear error code and factors. The two filters are
            // independent, so a footing can be listed in one table and missing from the other.
            if (!FiltroEsitoElemento(okTaglio(*p, 0) && okTaglio(*p, 1)))
                continue;
            for (int d = 0; d < 2; ++d) {
                const bool x = d == 0;
                t.Riga({x ? IntFnd(p->Numero) : "", x ? IntFnd(p->Elemento) : "", x ? "X" : "Y",
                        NumFnd(x ? p->Vdx : p->Vdy), NumFnd(x ? p->AfTagX : p->AfTagY), NumFnd(x ? p->VrdX : p->VrdY),
                        CsFnd(x ? p->CsTaglioX : p->CsTaglioY), EsitoFnd(okTaglio(*p, d))});
            }
        }
        if (!t.Aperta())
            LineaFnd("Nessun plinto da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    }
    // Sliding on the footing's base (NTC 2018 §6.4.2.1).
    {
        LineaFnd("Verifica a slittamento", true);
        RigaVuota();
        LineaFnd("Per la verifica a rottura per slittamento su piani di posa orizzontali, si verifica la seguente "
                 "disuguaglianza:");
        RigaVuota();
        StampaRigaRtfTabulata("Vd " + vantor::Rtf_Fs + "£" + vantor::Rtf_Ft + " Frd + Epd");
        RigaVuota();
        LegendaFnd({"dove:", "Vd\t= componente orizzontale del carico di progetto;",
                    "Frd\t= resistenza a taglio di progetto alla base del plinto;",
                    "Epd\t= resistenza laterale di calcolo derivante dalla spinta del terreno;"});
        RigaVuota();
        LineaFnd("Sfruttando la resistenza per attrito di calcolo e trascurando la resistenza laterale di calcolo Epd "
                 "dovuta \"dalla spinta del terreno sulla faccia laterale del plinto\" si hanno i seguenti "
                 "risultati:");
        RigaVuota();
        LegendaFnd({"Cond.\t: tipo di condizione: BT = breve termine; LT = lungo termine;",
                    "Vd\t: componente orizzontale del carico di progetto;",
                    "Nsp\t: valore di calcolo del carico normale al piano di posa;",
                    "Frd\t: resistenza a taglio di progetto alla base del plinto;", "S\t\t: Coefficiente di sicurezza;",
                    "Esito:", "    - V\t: Verificato;", "    - NV\t: Non Verificato;"});
        RigaVuota(2);
        TTabellaFnd t({850, 500, 1000, 1000, 1000, 1000, 1000, 1000},
                      {"Plinto n°", "Filo", "Cond.", "Vd [daN]", "Nsp [daN]", "Frd [daN]", "S", "Esito"});
        for (const auto* p : v) {
            // Two flags are needed because ok starts from true: alone it would let a footing
            // without any sliding check pass as verified. alcuno removes that footing from the
            // table.
            bool ok = true, alcuno = false;
            for (const auto& s : p->Slitt)
                if (s.Eseguita) {
                    alcuno = true;
                    ok = ok && s.Esito && s.Cod == 0;
                }
            if (!alcuno || !FiltroEsitoElemento(ok))
                continue;
            bool primo = true;
            // The short term is index 0 and the long term index 1, the same order as in the
            // bearing terms, but printed here from the lower index. Terms that did not run get no
            // row, so number and thread go on the first row actually written and not simply on k
            // equal to 0.
            for (int k = 0; k < 2; ++k) {
                const auto& s = p->Slitt[k];
                if (!s.Eseguita)
                    continue;
                // Read the fields by column and not by name: Agente is the horizontal load Vd,
                // Resistente holds the normal load Nsp, and Ammissibile is the friction resistance
                // Frd. In the bearing table the same names are used differently, Agente being the
                // normal load and Resistente the limit load.
                t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->Elemento) : "", k == 0 ? "BT" : "LT",
                        NumFnd(s.Agente), NumFnd(s.Resistente), NumFnd(s.Ammissibile),
                        CsFnd(s.Cs), EsitoFnd(s.Esito && s.Cod == 0)});
                primo = false;
            }
        }
        if (!t.Aperta())
            LineaFnd("Verifica a slittamento non eseguita per i plinti riportati.");
        t.Chiudi();
        RigaVuota();
    }
    // Bearing capacity of the footing (NTC 2018 §6.4.2.1): the design load
    // orthogonal to the base against the design limit load.
    CaricoLimiteDirettiFnd(c, v);
    // Service stresses and cracks of the bars of the two directions.
    if (c.Tensioni[0] || c.Tensioni[1] || c.Tensioni[2]) {
        LineaFnd("Verifica Stati Limite di Esercizio", true);
        RigaVuota();
        LineaFnd("Stato Tensionale", true);
        RigaVuota();
        LegendaTensioniFnd();
        TTabellaFnd t({850, 500, 1200, 700, 900, 900, 900, 900, 900, 700, 700},
                      {"Plinto n°", "Filo", "Comb.", "Dir.", "Msd [daNm]", "žsžc [daN/cm²]", "žsžc,lim [daN/cm²]",
                       "žsžs [daN/cm²]", "žsžs,lim [daN/cm²]", "S", "Esito"},
                      true);
        for (const auto* p : v) {
            // A footing counts as passed only if both directions pass in each requested
            // combination, so up to six outcomes decide whether it is printed.
            bool ok = true;
            for (std::size_t k = 0; k < 3; ++k)
                if (c.Tensioni[k])
                    ok = ok && p->EsitoTensD[0][k] && p->EsitoTensD[1][k];
            if (!FiltroEsitoElemento(ok))
                continue;
            bool primo = true;
            for (std::size_t k = 0; k < 3; ++k) {
                if (!c.Tensioni[k])
                    continue;
                for (std::size_t d = 0; d < 2; ++d) {
                    // Stresses, moments and factors are kept by direction and then by combination,
                    // while the limits depend on the combination alone and are repeated on the X
                    // and Y rows. The name of the combination appears only on the X row.
                    t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->Elemento) : "",
                            d == 0 ? NomeCombinazioneFnd(k) : "", d == 0 ? "X" : "Y", NumFnd(p->Mmax[d][k] / 100.0),
                            NumFnd(p->SigmaCD[d][k]), NumFnd(p->LimC[k]), NumFnd(p->SigmaSD[d][k]),
                            NumFnd(p->LimS[k]), CsFnd(p->CsTensD[d][k]), EsitoFnd(p->EsitoTensD[d][k])});
                    primo = false;
                }
            }
        }
        t.Chiudi();
        RigaVuota();
    }
    if (c.Fessure[0] || c.Fessure[1] || c.Fessure[2]) {
        LineaFnd("Fessurazione", true);
        RigaVuota();
        LegendaFnd({"Comb:\t: tipo di combinazione: caratteristica, frequente e quasi permanente",
                    "Msd\t: Momento di esercizio;", "Wk\t: apertura della fessura calcolata;",
                    "Wk,max\t: massima apertura ammissibile delle fessure;", "S\t: Coefficiente di sicurezza;",
                    "Esito:", "    - V\t: Verificato;", "    - NV\t: Non Verificato;"});
        RigaVuota(3);
        TTabellaFnd t({850, 500, 1200, 1000, 1000, 1000, 1000, 1000, 1000},
                      {"Plinto n°", "Filo", "Comb.", "Direzione", "Msd [daNm]", "Wk       [mm]", "Wk,max       [mm]",
                       "S", "Esito"});
        for (const auto* p : v) {
            // Works from the stored outcomes by direction, unlike the table of the caps, which
            // reads the code of each set.
            bool ok = true;
            for (std::size_t k = 0; k < 3; ++k)
                if (c.Fessure[k])
                    ok = ok && p->EsitoFessD[0][k] && p->EsitoFessD[1][k];
            if (!FiltroEsitoElemento(ok))
                continue;
            bool primo = true;
            for (std::size_t k = 0; k < 3; ++k) {
                if (!c.Fessure[k])
                    continue;
                for (std::size_t d = 0; d < 2; ++d) {
                    // The factor decides only its own cell: NaN or a value over 30 prints a dash,
                    // while widths, limit and outcome are written in any case. So 12.5 is shown as
                    // a number and 80 as "-" next to the same kind of outcome.
                    const float cs = p->CsFessD[d][k];
                    t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->Elemento) : "",
                            d == 0 ? NomeCombinazioneFnd(k) : "", d == 0 ? "X" : "Y", NumFnd(p->Mmax[d][k] / 100.0),
                            FormatoRel("%.3f", p->Wk[d][k]), FormatoRel("%.3f", p->WkLim[k]),
                            std::isnan(cs) || cs > 30 ? "-" : NumFnd(cs), EsitoFnd(p->EsitoFessD[d][k])});
                    primo = false;
                }
            }
        }
        t.Chiudi();
        RigaVuota();
    }
}

// The sockets of precast columns: geometry, actions, resistance of the
// walls (the bracket model of the walls).
void VerificheBicchieriFnd(const TContestoFnd& c)
{
    // Selected by the presence of a socket and not by the type of plinth, so a plinth listed here
    // may also appear in the tables of its own kind.
    const auto v = c.Scegli([](const TPlintoFnd& p) { return p.Bicchiere; });
    if (v.empty())
        return;
    RigaVuota(2);
    LineaFnd("Verifica bicchieri", true, 2);
    RigaVuota();
    LineaFnd("Il quantitativo di armatura orizzontale e verticale, da disporre nelle pareti verticali del bicchiere "
             "viene calcolato ipotizzando un meccanismo a mensola tozza incastrata nella fondazione.");
    LineaFnd("Tali armature devono essere capaci di assorbire gli sforzi di trazione che si generano sulle pareti del "
             "bicchiere per le sollecitazioni flettenti e taglianti trasmesse dal pilastro.");
    RigaVuota();
    LegendaFnd({"Dati geometrici", "Bx\t: dimesione bicchiere nella direzione X;",
                "By\t: dimesione bicchiere nella direzione Y;", "Copb\t: copriferro bicchiere;",
                "Gb\t: giunto bicchiere;", "Hb\t: altezza bicchiere;", "Sb\t: spessore bicchiere;"});
    RigaVuota(2);
    {
        TTabellaFnd t({850, 500, 1000, 1000, 1000, 1000, 1000, 1000, 1000},
                      {"Plinto n°", "Filo", "Tipo parete", "Bx      [cm]", "By      [cm]", "Copb [cm]", "Gb      [cm]",
                       "Hb      [cm]", "Sb      [cm]"});
        // Geometry and actions are listed for each plinth with a socket, whatever the outcome; the
        // filter acts only on the resistance table. A wall type other than 1 or 2 leaves its cell
        // blank.
        for (const auto* p : v)
            t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento),
                    p->TipoParete == 1 ? "Ruvida" : p->TipoParete == 2 ? "Liscia" : "", IntFnd(p->BxB), IntFnd(p->ByB),
                    NumFnd(p->CopBic), NumFnd(p->GiuntoB), IntFnd(p->HbB), IntFnd(p->SB)});
        t.Chiudi();
        RigaVuota();
    }
    LineaFnd("Sollecitazioni di calcolo bicchieri", true);
    RigaVuota();
    LegendaFnd({"NBic\t: sforzo normale;", "TBic\t: Sforzo di Taglio;", "MBic\t: Momento Flettente;"});
    RigaVuota(2);
    {
        TTabellaFnd t({2000, 2000, 2000, 2000, 2000}, {"Plinto n°", "Filo", "NBic [daN]", "TBic [daN]", "MBic [daNm]"});
        // Only the first entry of the three actions is printed, so the row refers to one position
        // in the arrays. The moment alone needs the conversion from cm to m.
        for (const auto* p : v)
            t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd(p->NBic[0]), NumFnd(p->TBic[0]),
                    NumFnd(p->MBic[0] / 100.0)});
        t.Chiudi();
        RigaVuota();
    }
    LineaFnd("Verifiche di Resistenza", true, 2);
    RigaVuota();
    LegendaFnd({"HO\t: sforzo di trazione orizzontale, agente sul bordo superiore delle pareti longitudinali del "
                "bicchiere;",
                "Afsup\t: area di armatura orizzontale, nella parte superiore del bicchiere;",
                "Hord\t: sforzo normale resistente dell’armatura orizzontale superiore;",
                "  HVx\t: sforzo normale di trazione verticale agente sulle pareti longitudinali del bicchiere nella "
                "direzione X;",
                "  HVy\t: sforzo normale di trazione verticale agente sulle pareti longitudinali del bicchiere nella "
                "direzione Y;",
                "  HVrdx\t: sforzo normale resistente dell’armatura verticale posizionata nelle pareti longitudinali "
                "del bicchiere nella direzione X;",
                "  HVrdy\t: sforzo normale resistente dell’armatura verticale posizionata nelle pareti longitudinali "
                "del bicchiere nella direzione Y;",
                "AfVerX\t: armatura verticale da posizionare nelle pareti longitudinali in direzione X;",
                "AfVerY\t: armatura verticale da posizionare nelle pareti longitudinali in direzione Y;",
                "S\t: Coefficiente di sicurezza;", "Esito:", "  V\t: Verificato", "  NV\t: Non Verificato"});
    RigaVuota(2);
    TTabellaFnd t({850, 500, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 800, 800},
                  {"Plinto n°", "Filo", "HO [daN]", "AfSup [cm²]", "HOrd [daN]", "HVx [daN]", "AfVerx [cm²]",
                   "HVrdx [daN]", "HVy [daN]", "AfVy [cm²]", "HVrdY [daN]", "S", "Esito"});
    for (const auto* p : v) {
        // Four conditions must agree: the stored outcome, the two socket error codes at zero and a
        // satisfied factor. A single factor covers horizontal steel and vertical steel in X and Y,
        // so the row has one S and one outcome for three pairs of action and resistance.
        const bool ok = p->EsitoB && p->CodBSlu == 0 && p->CodBRes == 0 && CoeffSoddisfatto(p->CoeffSicB);
        if (!FiltroEsitoElemento(ok))
            continue;
        t.Riga({IntFnd(p->Numero), IntFnd(p->Elemento), NumFnd(p->NsdOrB), NumFnd(p->AfOri), NumFnd(p->NrdOrB),
                NumFnd(p->NsdVerXB), NumFnd(p->AfVerX), NumFnd(p->NrdVerXB), NumFnd(p->NsdVerYB), NumFnd(p->AfVerY),
                NumFnd(p->NrdVerYB), CsFnd(p->CoeffSicB), EsitoFnd(ok)});
    }
    if (!t.Aperta())
        LineaFnd("Nessun bicchiere da riportare con l’esito richiesto.");
    t.Chiudi();
    RigaVuota();
}
} // namespace

// Entry point of the chapter, which fixes the order of its parts: introduction, geometry, actions,
// then the checks by kind of plinth. The context built here is shared by the parts, and each of
// them decides by itself whether it has anything to print.
void StampaVerificaPlinti(const nubrel::TInputMovra& m, int id)
{
    // The summaries are emptied before anything else because the bearing check adds to them term
    // by term. Without this a second print would mix its factors with those of the first. Being
    // placed before the early return, it also leaves them empty when the chapter cannot be
    // printed.
    RiepilogoSicurezzaFondazioni().Plinti = {};
    RiepilogoSicurezzaFondazioni().PlintiSld = {};
    StampaTitoloParagrafoNumerato(3, " Verifica Plinti.");
    ImpostaCarattereTesto();
    LineaFnd("- Calcolo delle sollecitazioni di progetto -");
    RigaVuota();
    LineaFnd("Per il calcolo della struttura e valutare l’interazione della stessa con le opere di fondazione, nei "
             "nodi in cui sono presenti dei plinti, si fa l’ipotesi di vincolo di tipo incastro oppure vincoli "
             "cedevoli elasticamente.");
    LineaFnd("L’ipotesi di vincoli cedevoli equivale ad inserire sei molle nel nodo: tre per gli spostamenti "
             "traslazionali e tre per controllare le rotazioni. Le rigidezze delle molle vengono ottenute in funzione "
             "del tipo e delle caratteristiche geometriche del plinto.");
    TContestoFnd c(m);
    if (c.Normativa == vantor::TNormativa::Eurocodici)
        LineaFnd("Il progetto dei plinti di fondazione allo stato limite ultimo, viene eseguito in funzione delle "
                 "sollecitazioni agenti ottenute dall’analisi della struttura.");
    else
        LineaFnd("Per la verifica verrà adottato il metodo agli stati limite.");
    RigaVuota();
    // The records are examined before the first table. A reason that is not empty replaces
    // geometry, actions and checks with a paragraph stating it, so no table is built from records
    // that were refused; title and introduction are already on the page by then.
    const std::string motivo = MotivoRecordPlintiFnd(m, &c.Plinti);
    if (!motivo.empty()) {
        ParagrafoNonVerificato(id, motivo);
        return;
    }
    GeometriaSuPaliFnd(c);
    GeometriaDirettiFnd(c);
    // The paragraph number chooses between the two layouts: with this one the actions are listed
    // combination by combination, with another only the largest ones with the combinations that
    // give them. The parts that follow do not depend on it.
    AzioniPerCombinazioneFnd(c, id == 148);
    AzioniFnd(c);
    VerificheUnPaloFnd(c);
    VerifichePiuPaliFnd(c);
    VerificheDirettiFnd(c);
    VerificheBicchieriFnd(c);
    // The checks may leave the table typeface active, so the text one is set again before the
    // closing blank lines and whatever paragraph comes next.
    ImpostaCarattereTesto();
    RigaVuota(2);
}

// Makes the theory text available outside this unit, where the function that writes it is not
// visible because it sits in the unnamed namespace. The flag is passed on unchanged and decides
// whether the sentence announcing the formulas of the soil columns is added.
void StampaTeoriaPortanzaPlinti(bool ElencoColonne) { TeoriaPortanzaDirettiFnd(ElencoColonne); }

} // namespace report
