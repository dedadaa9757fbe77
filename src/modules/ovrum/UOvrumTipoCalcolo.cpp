// The calculation-type chapter of a report imported from this program's
// archives (and the foundation program's): how the structure was solved,
// the seismic analyses and their formulas, from the record's analysis
// kinds, the calculation's first period and C1, ψ2, the accidental
// eccentricity and the life-safety curve's TC.
#include <algorithm>
#include <string>

#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/input/URelazione_Intro.h"

namespace v = vantor;

namespace ovrum {

namespace tipocalcolo {
namespace {

// Composes the chapter's lines over the body-font prefix in `pre`, so the printing functions don't
// repeat it. It holds no state but the prefix: paragraphs go to the shared report through the
// vantor calls, in the order the methods are called.
struct TRighe {
    std::string pre;
    // A paragraph of the body font; a line without it (control words
    // first); the text continuing; an empty line.
    void P(const std::string& t) const { v::StampaGenCr(pre + t); }
    // Meant for text whose first element is a control word, such as a Symbol letter or a bold
    // switch. The caller's string then opens the line as it is, without `pre` in front.
    void R(const std::string& t) const { v::StampaGenCr3(t); }
    // Leaves the paragraph open, so the next P completes the sentence. The text passed here must
    // end with its own space: "(gradi di " followed by P("libertà)...") reads as one sentence.
    void J(const std::string& t) const { v::StampaGen(pre + t); }
    void E() const { RigaVuotaGenerale(pre); }
    // A formula line, centred.
    void C(const std::string& t, bool corpo = true) const
    {
        // Alignment is shared printing state. It is set to 2 for this line and then to 3, not to
        // whatever it was before, so C fits only where the surrounding text already uses 3, as
        // both chapters arrange at their start.
        v::StampaAlign = 2;
        corpo ? P(t) : R(t);
        v::StampaAlign = 3;
    }
    // Symbol-font letter, then the body font again.
    std::string S(const std::string& lettera) const { return v::Rtf_Fs + lettera + pre; }
    // Pe sets a subscript, Ap a superscript, and Vt the style used for the names of vectors and
    // matrices. Each closes the style it opens, so pieces can be joined in one string without the
    // style running on. Being static, they can be copied into short local names by the functions
    // below.
    static std::string Pe(const std::string& t) { return v::Rtf_P1 + t + v::Rtf_P0; }
    static std::string Ap(const std::string& t) { return v::Rtf_A1 + t + v::Rtf_A0; }
    static std::string Vt(const std::string& t) { return v::Rtf_S1 + t + v::Rtf_S0; }
};

// Prints a table whose texts are known in advance, through the shared column and cell arrays. Each
// row must have as many cells as there are widths: a shorter row would show texts left in the cell
// array by an earlier one. The contents of those arrays are overwritten, so nothing may rely on
// them across this call.
void TabellaFissa(std::initializer_list<int> larghezze, std::initializer_list<std::initializer_list<const char*>> righe)
{
    using namespace tabella;
    std::size_t n = 0;
    for (int l : larghezze) {
        LarghezzeColonneGenerale[n] = l;
        AllineamentiColonneGenerale[n] = 1;
        ContrassegniColonneGenerale[n] = false;
        ++n;
    }
    // The spans are cut to the n columns just filled, so settings left in the rest of the shared
    // arrays by a wider table are not passed on.
    v::Rtf_ApriTabella(true, 1, static_cast<int>(n), std::span(LarghezzeColonneGenerale).first(n),
                       std::span(AllineamentiColonneGenerale).first(n), std::span(ContrassegniColonneGenerale).first(n),
                       "Times New Roman", v::clNone, false, false);
    // True for the first row alone, which in the tables of this chapter carries the headings.
    bool prima = true;
    for (const auto& riga : righe) {
        std::size_t k = 0;
        for (const char* t : riga)
            CelleTabellaGenerale[k++] = t;
        v::Rtf_RigaTabella(std::span(CelleTabellaGenerale).first(n), prima, v::clNone, false, false);
        prima = false;
    }
    v::Rtf_ChiudiTabella();
}

// The linear solution and the load conditions it was repeated for.
void SoluzioneLineare(const TRighe& w, bool torsioni, bool utente)
{
    // The list of load conditions is left open, with no empty line after it. The caller either
    // closes it or adds an item of its own, as the masonry chapter does for the equivalent static
    // forces.
    const std::string u = TRighe::Vt("u"), K = TRighe::Vt("K"), F = TRighe::Vt("F");
    auto Ap = TRighe::Ap;
    w.J("Il calcolo risolutivo della struttura è stato eseguito mediante la risoluzione di un sistema di equazioni "
        "lineari, di dimensione pari al numero delle incognite (gradi di ");
    w.P("libertà), secondo la relazione:");
    w.E();
    // The line starts with a style control word, hence false: C then prints it without the body
    // prefix in front. The other formulas that open with a symbol do the same, while those that
    // open with a plain character keep the prefix.
    w.C(u + " = [" + K + "]" + Ap("-1") + " " + F, false);
    w.E();
    w.P("dove:\t" + F + "\t= vettore dei carichi risultanti applicate ai nodi;");
    w.P("\t" + u + "\t= vettore dei cinematismi nodali;");
    w.P("\t[" + K + "]\t= matrice di rigidezza globale.");
    w.E();
    w.P("Tale analisi è stata ripetuta per tutte le condizioni di carico presenti sulla struttura, identificate dai "
        "vettori dei carichi relativi a:");
    w.P("\t- carichi permanenti;");
    w.P("\t- carichi d'esercizio;");
    w.P("\t- delta termico;");
    if (torsioni)
        w.P("\t- torsioni accidentali;");
    if (utente)
        w.P("\t- carichi utente;");
}

// The modal analysis' text, `frase` naming the components (none for the
// masonry program's archives, whose response curve points to the code's
// clause).
void BloccoModale(const TRighe& w, const std::string& frase, bool muratura)
{
    // The text is fixed except for the subject of the first sentence and the reference to the
    // code's clause. No modal result of the record is printed here, so the block can be used by
    // both chapters.
    const std::string u = TRighe::Vt("u"), K = TRighe::Vt("K"), M = TRighe::Vt("M"), a = TRighe::Vt("a"),
                      d = TRighe::Vt("d");
    auto Pe = TRighe::Pe;
    auto Ap = TRighe::Ap;
    // With no components to name, the joining space is dropped too, and the sentence reads
    // "L'analisi sismica è basata...".
    const std::string soggetto = frase.empty() ? "L'analisi sismica" : "L'analisi sismica " + frase;
    w.P(soggetto + " è basata sulla teoria ed i concetti propri dell'analisi modale.");
    w.P("L'analisi modale consente di determinare le oscillazioni libere della struttura discretizzata.");
    w.P("Tali modi di vibrare si ottengono come autovalori ed autovettori del sistema dinamico generalizzato, "
        "riassunto nella relazione:");
    w.E();
    // The letters given to S are codes of the Symbol font, not Latin text: w prints as omega, p as
    // pi, G as capital gamma, S as a summation sign. Changing a letter or its font changes the
    // formula.
    w.C("[" + K + "] {" + a + "} = " + w.S("w") + "² [" + M + "] {" + a + "}");
    w.E();
    w.P("dove:\t[" + K + "]\t= matrice di rigidezza globale");
    w.P("\t[" + M + "]\t= matrice delle masse globale");
    w.P("\t{" + a + "}\t= autovettori (forme modali)");
    w.P("\t" + w.S("w") + "²\t= autovalori del sistema generalizzato");
    w.E();
    w.P("La frequenza (f) dei modi di vibrare è calcolata come:");
    w.E();
    w.C("f = " + w.S("w") + " / 2" + w.S("p"));
    w.E();
    w.P("Il periodo (T) è calcolato come:");
    w.E();
    w.C("T = 1 / f");
    w.E();
    w.P("Utilizzando il vettore di trascinamento \"" + d + "\" (direzione del sisma) si ottengono i \"fattori "
        "di partecipazione modali\"");
    w.R(w.S("(G") + Pe("i") + "):");
    w.E();
    w.C(w.S("G") + Pe("i") + " = " + v::Rtf_S1 + w.S("f") + v::Rtf_S0 + Pe("i") + Ap("T") + " [" + M + "] " + d,
        false);
    w.E();
    w.P("dove:\t" + v::Rtf_S1 + w.S("f") + v::Rtf_S0 + Pe("i") +
        "\t= autovettori normalizzati relativi al modo i-esimo");
    w.E();
    w.P("Per ogni direzione del sisma vengono scelti i modi efficaci fino al raggiungimento del valore imposto "
        "dalla normativa (85%).");
    w.P("Il parametro di riferimento è il \"fattore di partecipazione delle masse\", dato da:");
    w.E();
    // Gives the share of the total mass moved by mode i, which is what the 85% above is measured
    // against. With a squared factor of 60 and a total mass of 100 the share is 0.60, so further
    // modes worth 0.25 are needed to reach 0.85.
    w.C(w.S("L") + Pe("xi") + " = " + w.S("G") + Pe("i") + "² / M" + Pe("tot"), false);
    w.E();
    w.P("I cinematismi modali vengono calcolati come:");
    w.E();
    w.C(u + " = " + w.S("G") + Pe("i") + " S" + Pe("d") + " (T" + Pe("i") + ") / " + w.S("w") + Pe("i") + "²",
        false);
    w.E();
    w.P("dove: \tS" + Pe("d") + " (T" + Pe("i") + ")\t= ordinata spettro di risposta orizzontale o verticale" +
        (muratura ? " (vedi punto 3.2.5 norma)." : "."));
    w.P("\t" + w.S("w") + "²\t= autovalore del modo i-esimo");
    w.E();
    w.P("Gli effetti relativi ai modi di vibrare vengono combinati con la combinazione quadratica completa "
        "(CQC):");
    w.E();
    // In the Symbol font this first character is the radical sign. The formula is the square root
    // of the double sum, over i and j, of the correlation coefficient times the two modal effects.
    w.C("E = " + w.S("Ö") + " (" + w.S("S") + Pe("i") + " " + w.S("S") + Pe("j") + " " + w.S("r") + Pe("ij") +
        " E" + Pe("i") + " E" + Pe("j") + ")");
    w.E();
    const std::string b = w.S("b") + Pe("IJ"), x = w.S("x");
    // A quick check after editing this formula: with a frequency ratio of 1 the numerator is 16x²
    // and the denominator 0 + 8x² + 8x², so the coefficient is 1, as it must be for a mode paired
    // with itself.
    w.P("dove:\t" + w.S("r") + Pe("ij") + "\t= (8" + x + "² (1 + " + b + ") " + b + Ap("3/2") + ") / ((1 - " +
        b + "²)² + 4" + x + "² " + b + " (1 + " + b + "²) + 8" + x + "²" + b + "²) coefficiente di "
        "correlazione tra il modo");
    w.P("\t\t   i-esimo ed il modo j-esimo;");
    w.P("\t" + x + "\t= coefficiente di smorzamento viscoso;");
    w.P("\t" + w.S("b") + Pe("ij") + "\t= rapporto tra le frequenze di ciascuna coppia di modi (f" + Pe("i") +
        " / f" + Pe("j") + ")");
    w.P("\tE" + Pe("i") + " E" + Pe("j") + "\t= effetti considerati in valore assoluto.");
    w.E();
}

} // namespace

// ψ2 of the seismic weights: the storeys' own when the record has them
// (one figure when they agree), the record's single value otherwise.
std::string TestoPsi2(const TOvrum& r)
{
    // One nonzero entry is enough to take the storeys' own coefficients. If all are zero, or the
    // record has no storey names to count by, the single `psi2` is printed.
    const bool piani = std::any_of(r.Coeff.B.begin(), r.Coeff.B.end(), [](uint8_t b) { return b != 0; });
    if (!piani || r.nomePianoGen.empty())
        return FormatoF(r.psi2, 2);
    std::string valore;
    // The storey names give the count, and MaxPianiDestUso caps it, so DestUsoPiano is not asked
    // for a storey past that limit.
    for (std::size_t i = 0; i < r.nomePianoGen.size() && i < static_cast<std::size_t>(MaxPianiDestUso); ++i) {
        // Storeys are compared as printed, with two decimals, so 0.300 and 0.301 count as the same
        // figure and the reader never sees two equal numbers described as different.
        const std::string v = FormatoF(r.DestUsoPiano(static_cast<int>(i)).Psi[2], 2);
        // An empty `valore` marks the first storey, which has nothing to be compared with. With
        // 0.30, 0.30 and 0.60 the third storey ends the search and this phrase is returned. It is
        // worded to follow the equals sign of the line that prints ψ2, just as a figure would.
        if (!valore.empty() && v != valore)
            return "quello della destinazione d'uso di ciascun piano (tabella dei coefficienti di combinazione)";
        valore = v;
    }
    return valore;
}

} // namespace tipocalcolo

// Builds the heading from the two analysis kinds, where 0 is static and 1 dynamic; any other value
// adds no wording. The vertical part appears only when vertical seismic action is present:
// horizontal 1 with vertical 0 gives "ANALISI ORIZZONTALE DINAMICA LINEARE - ANALISI VERTICALE
// STATICA LINEARE".
std::string EtichettaAnalisiGenerale(const TOvrum& r)
{
    // Without a seismic zone the analysis kinds are not looked at, in step with the chapter, which
    // then prints no seismic section.
    if (r.ZonaSismica <= 0)
        return "ANALISI STATICA LINEARE";
    const int o = static_cast<int>(r.TipoAnalisiOriz), z = static_cast<int>(r.TipoAnalisiVert);
    std::string t = o == 0 ? "ANALISI ORIZZONTALE STATICA LINEARE" : o == 1 ? "ANALISI ORIZZONTALE DINAMICA LINEARE" : "";
    if (r.SismaZ_presente)
        t += z == 0 ? " - ANALISI VERTICALE STATICA LINEARE" : z == 1 ? " - ANALISI VERTICALE DINAMICA LINEARE" : "";
    return t;
}

// Prints title, PGA phases if asked for, analysis heading and linear solution, then the seismic
// sections. These are chosen by separate tests on the horizontal and vertical kinds, so one record
// can produce a static section and a modal one. The context's record pointer is used without a
// test and must be set.
void StampaTipoCalcoloGenerale(const TContestoStampa& c)
{
    using tipocalcolo::TRighe;
    const TOvrum& r = *c.r;
    const TRighe w{PrefissoFontGenerale(r)};
    const int oriz = static_cast<int>(r.TipoAnalisiOriz), vert = static_cast<int>(r.TipoAnalisiVert);
    const bool z = r.SismaZ_presente;
    auto Pe = TRighe::Pe;
    auto Ap = TRighe::Ap;

    StampaTitoloCapitoloGenerale(c, r.PGA ? " Tipo di calcolo PGA" : " Tipo di calcolo");
    w.E();
    w.E();
    // Bold and alignment are shared state, so they are set here after the title and before any
    // body text. The value 3 is also the one that C goes back to after each formula.
    v::StampaBold = false;
    v::StampaAlign = 3;
    if (r.PGA) {
        w.P("Il calcolo del valore della PGA per i vari stati limite viene condotto iterativamente secondo le seguenti "
            "fasi:");
        w.P("\t1.\tCalcolo sollecitazioni e spostamenti di carichi verticali;");
        w.P("\t2.\tCalcolo sollecitazioni e spostamenti delle azioni sismiche con a" + Pe("g") +
            " pari a 1 e i relativi coefficienti S, S" + Pe("t"));
        w.P("\t3.\tCalcolo condizioni di carico in funzione della a" + Pe("g") + " di tentativo;");
        w.P("\t4.\tVerifica degli elementi strutturali utilizzando i risultati del punto 3 (SLV e SLC);");
        w.P("\t5.\tVerifica degli spostamenti relativi utilizzando i risultati del punto 3 (SLD e SLO);");
        w.P("\t6.\tIdentificazione della PGA e degli indicatori di rischio per i vari stati limite.");
        w.E();
        w.P("Per la struttura in esame verranno utilizzati i seguenti tipi di analisi.");
        w.E();
    }
    w.R(v::Rtf_B1 + EtichettaAnalisiGenerale(r) + v::Rtf_B0);
    v::StampaBold = false;
    w.E();

    // Accidental torsion is listed as a load condition only in a seismic zone; user loads are
    // listed in every case.
    tipocalcolo::SoluzioneLineare(w, r.ZonaSismica > 0, true);
    w.E();

    if (r.ZonaSismica > 0) {
        if (oriz == 0) {
            w.J("L'analisi sismica (statica equivalente) nella componente orizzontale è stata condotta applicando un "
                "sistema di forze agenti nella direzione del sisma, applicate ad ogni piano nel baricentro delle "
                "masse dell'impalcato. Per l'applicabilità di tale analisi ");
            w.P("deve valere la condizione:");
            w.E();
            // The condition, the figures of T1, TC and C1, and the C1 table are printed only for a
            // completed calculation. The force formulas further down do not depend on this and
            // follow in either case.
            if (r.EsitoCalcolo == nubrel::TEsitoCalcolo::Completato) {
                // TC is read from the life-safety spectrum. The text sets T1 and TC side by side
                // for the reader and no comparison is made here: with TC = 0.4 the limit is 2.5 x
                // 0.4 = 1.0.
                const double TC = SpettriRelazione(r)[SP_SLV].TCOrizz;
                w.P("T" + Pe("1") + w.S(" £ ") + "2.5 T" + Pe("C"));
                w.E();
                // The formula is only shown; the figure comes from the record. As an example of
                // the relation, a height of 16 gives 16^(3/4) = 8, so a C1 of 0.075 makes T1 =
                // 0.600.
                w.R("dove:\tT" + Pe("1") + " = C" + Pe("1") + " H" + Ap("3/4") + " = " + FormatoF(r.T1Calcolo, 3));
                w.P("\tT" + Pe("C") + " = periodo di fine risonanza dello spettro.");
                w.E();
                w.R("Nel caso specifico il valore di T" + Pe("C") + " è pari a: " + FormatoF(TC));
                w.E();
                w.E();
                w.P("C" + Pe("1") + " è dato da:");
                w.E();
                tipocalcolo::TabellaFissa({2000, 2000}, {{"Tipo struttura", "C1"},
                                                         {"Telaio in acciaio", "0.085"},
                                                         {"Telaio in c.a.", "0.075"},
                                                         {"Altro tipo", "0.050"}});
                // The table is written with its own font settings, so the body text's are put back
                // before the chapter goes on. The vertical spectrum tables below need the same
                // step.
                ImpostaCarattereTestoGenerale(r);
                w.E();
                w.R("Nel caso specifico il valore di C" + Pe("1") + " è pari a: " + FormatoF(r.C1Calcolo, 3));
                w.E();
            }
            w.P("Le forze sono computate secondo le seguenti formule:");
            w.E();
            w.P("F" + Pe("Ih") + " = F" + Pe("H") + " (W" + Pe("I") + " z" + Pe("I") + ") / (" + w.S("S") + " W" +
                Pe("I") + " z" + Pe("I") + ") ;");
            w.E();
            w.P("F" + Pe("H") + " = S" + Pe("d") + " (T" + Pe("1") + ") W" + Pe("tot") + w.S(" l ;"));
            w.E();
            w.P("F" + Pe("Iv") + " = F" + Pe("V") + " (W" + Pe("I") + ") / (" + w.S("S") + " W" + Pe("I") + ") ;");
            w.E();
            w.P("Dove:");
            w.E();
            w.P("z" + Pe("I") + "\t: quota dell'impalcato,");
            w.E();
            w.P("S" + Pe("d") + " (T" + Pe("1") + ") : ordinata spettro di risposta.");
            w.E();
            // The rule is printed whole, without choosing a case for this structure. With 4
            // storeys, T1 = 0.6 and TC = 0.4, the limit is 0.8 and the factor is 0.85; with 2
            // storeys it is 1.00. In the Symbol font the two odd characters are the "greater or
            // equal" and "less or equal" signs.
            w.R(w.S("l") + " = 0.85 (se N" + Pe("piani") + w.S(" ³ ") + "3 e se T" + Pe("1") + w.S(" £ ") + "2 T" +
                Pe("C") + ") oppure 1.00 (in tutti gli altri casi) ;");
            w.E();
            w.P("W" + Pe("I") + " = (G" + Pe("K") + " + " + w.S("S") + Pe("i") + " " + w.S("Y") + Pe("Ei") + " Q" +
                Pe("iK") + ") ;");
            w.E();
            w.P("dove:");
            w.E();
            w.R(w.S("Y") + Pe("Ei") + " (SLU - SLD) = " + w.S("Y") + Pe("2i") + " " + w.S("j") + " ;");
            w.E();
            w.R(w.S("Y") + Pe("2i") + " = " + tipocalcolo::TestoPsi2(r) + " ;");
            w.E();
            w.R(w.S("j") + " (vedi paragrafo \"Pesi Impalcati\");");
            w.E();
        }
        // A vertical modal analysis counts only if vertical seismic action is present, since the
        // kind alone may be set without it.
        const bool modaleO = oriz == 1, modaleV = vert == 1 && z;
        if (modaleO || modaleV) {
            // One modal block serves both directions, and this phrase says which it covers. With
            // horizontal 0 and vertical 1 the static section above has dealt with the horizontal
            // component, so only the vertical is named. If the horizontal kind is neither 0 nor 1,
            // no component is named and the sentence stays general.
            const std::string frase = modaleO && modaleV ? "nelle componenti orizzontale e verticale"
                                      : modaleO          ? "nella componente orizzontale"
                                      : oriz == 0        ? "nella componente verticale"
                                                         : "";
            tipocalcolo::BloccoModale(w, frase, false);
        }
        // Tests the vertical kind alone, so this section can follow either the static or the modal
        // horizontal text.
        if (vert == 0 && z) {
            w.J("L'analisi sismica (statica equivalente) nella componente verticale è stata condotta applicando dei "
                "carichi ripartiti ");
            w.P("sui seguenti elementi:");
            w.E();
            w.P("- Travi a mensola;");
            w.P("- Travi o sistemi di travi con luci libere superiori a 20 m;");
            w.P("- Travi spingenti.");
            w.E();
            w.P("Il carico ripartito corrispondente sarà calcolato come:");
            w.P("q" + Pe("sismZ") + " = S" + Pe("Vd") + " (T" + Pe("ele") + ") W" + Pe("tot") + ";");
            w.E();
            w.P("dove:");
            w.P("   S" + Pe("Vd") + " (T" + Pe("ele") + "): ordinata spettro di risposta verticale;");
            w.E();
            // A one-cell table acting as a title bar. Its width equals the sum of the columns
            // below, 3000 + 4 x 1000 = 7000, so the two tables line up; a change to one set of
            // widths needs the same change in the other.
            tipocalcolo::TabellaFissa({7000}, {{"Spettro verticale"}});
            tipocalcolo::TabellaFissa({3000, 1000, 1000, 1000, 1000}, {{"Categoria suolo", "Sz", "Tbz", "Tcz", "Tdz"},
                                                                       {"A, B, C, D, E", "1.00", "0.05", "0.15", "1.00"}});
            ImpostaCarattereTestoGenerale(r);
            w.P("T" + Pe("ele") + ": periodo di oscillazione proprio dell'elemento considerato ;");
            w.E();
            w.P("W" + Pe("tot") + "= (q" + Pe("K") + " + " + w.S("S") + Pe("i") + " " + w.S("Y") + Pe("Ei") + " q" +
                Pe("iK") + ") peso totale per unità di lunghezza.");
            w.E();
        }
        // The accidental torsion of a modal analysis (the static one
        // carries it in its storey forces).
        if (oriz == 1) {
            // The note depends on the record's accidental eccentricity, and an empty text means
            // there is nothing to print.
            const std::string nota = report::TestoNotaTorsioneAccidentale(r.eccAccidentale);
            if (!nota.empty())
                w.P(nota);
        }
    }
    w.E();
    w.E();
}

// The masonry counterpart, led by the horizontal analysis kind alone: 0 static, 1 dynamic, 2
// non-linear static. With any other value the title has no suffix and only the linear solution is
// printed.
void StampaTipoCalcoloMuraturaGenerale(const TContestoStampa& c)
{
    using tipocalcolo::TRighe;
    const TOvrum& r = *c.r;
    const TRighe w{PrefissoFontGenerale(r)};
    const int oriz = static_cast<int>(r.TipoAnalisiOriz);
    auto Pe = TRighe::Pe;
    auto Ap = TRighe::Ap;
    const char* analisi = oriz == 0 ? " (ANALISI STATICA LINEARE)" : oriz == 1 ? " (ANALISI DINAMICA)"
                          : oriz == 2 ? " (ANALISI STATICA NON LINEARE)" : "";
    StampaTitoloCapitoloGenerale(c, std::string(" Tipo di calcolo.") + analisi);
    w.E();
    w.E();
    v::StampaBold = false;
    v::StampaAlign = 3;
    // Both optional load conditions are left out here, whatever the record holds.
    tipocalcolo::SoluzioneLineare(w, false, false);
    if (oriz == 1) {
        v::StampaCr("");
        // The empty phrase gives the general opening sentence, and true adds the reference to the
        // code's clause beside the response spectrum.
        tipocalcolo::BloccoModale(w, "", true);
        v::StampaCr("");
    } else if (oriz == 0) {
        // One more item of the list that SoluzioneLineare has just printed. It must come straight
        // after that call, with no empty line between, or it would stand apart from the list.
        w.P("\t- forze statiche equivalenti al sisma.");
        v::StampaCr("");
        w.J("L'analisi sismica è stata effettuata considerando un sistema di forze agenti nella direzione del sisma, "
            "applicate ad ogni piano nel baricentro delle masse dell'impalcato. Per l'applicabilità di tale analisi ");
        w.P("deve valere la condizione:");
        v::StampaCr("");
        w.P("T" + Pe("1") + w.S(" £ ") + "2.5 T" + Pe("C"));
        v::StampaCr("");
        w.P("dove:\tT" + Pe("1") + " = C" + Pe("1") + " H" + Ap("3/4") + " = " + FormatoF(r.T1, 3));
        w.P("\t\tT" + Pe("C") + " = parametro di separazione tra due rami dello spettro.");
        v::StampaCr("");
        // The site's own curve, not a table of soil classes of an older code.
        w.P("Nel caso specifico il valore di T" + Pe("C") + " è pari a: " + FormatoF(SpettriRelazione(r)[SP_SLV].TCOrizz));
        v::StampaCr("");
        // A fixed figure, equal to the "Altro tipo" row of the other chapter's C1 table. With a
        // height of 16 it gives T1 = 0.050 x 8 = 0.400.
        w.P("Per le strutture in muratura C" + Pe("1") + " è pari a 0.050");
        v::StampaCr("");
        w.P("Le forze sono computate secondo le seguenti formule:");
        v::StampaCr("");
        w.P("F" + Pe("Ih") + " = F" + Pe("H") + " (W" + Pe("I") + " z" + Pe("I") + ") / (" + w.S("S") + " W" + Pe("I") +
            " z" + Pe("I") + ") ;");
        v::StampaCr("");
        w.P("F" + Pe("H") + " = S" + Pe("d") + " (T" + Pe("1") + ") W" + Pe("tot") + w.S(" l ;"));
        v::StampaCr("");
        w.P("F" + Pe("Iv") + " = F" + Pe("V") + " (W" + Pe("I") + ") / (" + w.S("S") + " W" + Pe("I") + ") ;");
        v::StampaCr("");
        // The vertical resultant has its own spectrum ordinate, SdV, which is why the legend below
        // explains two ordinates.
        w.P("F" + Pe("V") + " = S" + Pe("dV") + " (T" + Pe("1") + ") W" + Pe("tot") + w.S(" l ;"));
        v::StampaCr("");
        v::StampaCr("Dove:");
        v::StampaCr("");
        w.P("z" + Pe("I") + " : quota dell'impalcato,");
        v::StampaCr("");
        w.P("S" + Pe("d") + " (T" + Pe("1") + ") : ordinata spettro di risposta (vedi punto 3.2.5 norma)");
        v::StampaCr("");
        w.P("S" + Pe("dV") + " (T" + Pe("1") + ") : ordinata spettro di risposta verticale (vedi punto 3.2.5 norma)");
        v::StampaCr("");
        w.P(w.S("l") + " = 0.85 (se N" + Pe("piani") + w.S(" ³ ") + "3 e se T" + Pe("1") + w.S(" £ ") + "2 T" + Pe("C") +
            ") oppure 1.00 (in tutti gli altri casi) ;");
        v::StampaCr("");
        v::StampaCr("");
    } else if (oriz == 2) {
        v::StampaCr("");
        w.P("Il calcolo consiste nell'incrementare i carichi sismici fino al collasso della struttura.");
        w.P("La struttura viene discretizzata a telaio: ogni elemento resistente al sisma è incastrato alle estremità "
            "fino al raggiungimento del suo limite elastico, oltre il quale si comporta come una biella compressa "
            "incernierata agli estremi che porta i soli carichi verticali.");
        v::StampaCr("");
        // The capacity curve and the displacement demand: the calculation
        // report's own text.
        report::StampaTeoriaCurvaCapacita(r.normativa);
    }
    w.E();
    w.E();
}

} // namespace ovrum
