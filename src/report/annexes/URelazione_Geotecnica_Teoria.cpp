// The bearing-capacity theory texts; see the header.
#include "report/annexes/URelazione_Geotecnica_Teoria.h"

#include <cmath>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace report {

namespace {

namespace v = vantor;

// What every line of one text shares: the restore word of the body font,
// the layout tab and the seismic suffixes of the expressions.
class TTestoTeoriaGeo {
public:
    // Keeps a reference to the argument, so the argument must outlive this object. The three
    // seismic pieces stay empty when their effect is off, which lets the formulas append them
    // unconditionally and still read correctly.
    explicit TTestoTeoriaGeo(const TTeoriaPortanzaArg& a) : a_(a)
    {
        // F has to be set first: every suffix below that draws a γ ends its Symbol run with F, so
        // building them earlier would leave the rest of the expression in Symbol.
        F = FontDaNomeGeo(a.NomeFont);
        // T is placed between "Dove:" and the symbol being explained. It is a tab in the
        // theory-only layout and nothing in the detailed one.
        T = a.SoloTeoria ? "\t" : "";
        if (a.EffettoInerziale) {
            zg = "*z" + v::Rtf_Fs + "g" + F;
            zc = "*zc";
            zq = "*zq";
        }
        // The kinematic effect alone gives one factor, eγ. Together with the inertial effect it is
        // split in two, eγk and eγi, so sg() then yields "*zγ*eγk*eγi", against "*eγ" for the
        // kinematic effect alone and an empty string for neither.
        if (a.EffettoCinematico && !a.EffettoInerziale)
            eg = "*e" + v::Rtf_Fs + "g" + F;
        else if (a.EffettoCinematico) {
            eg = "*e" + v::Rtf_Fs + "g" + F + "k";
            egi = "*e" + v::Rtf_Fs + "g" + F + "i";
        }
    }

    // Static because StampaFattoriSismiciPortanza needs the same mapping without building a text
    // object. The comparison is exact and case-sensitive; a name other than these three leaves the
    // code empty, and the result is then an empty prefix.
    static std::string FontDaNomeGeo(const std::string& nome)
    {
        std::string codice;
        if (nome == "Arial")
            codice = v::Rtf_Fa;
        else if (nome == "Courier New")
            codice = v::Rtf_Fc;
        else if (nome == "Times New Roman")
            codice = v::Rtf_Ft;
        return PrefissoFontCodice(codice);
    }

    // γ in the Symbol font, back to the body font after it.
    std::string g() const { return v::Rtf_Fs + "g" + F; }
    // The seismic suffixes of the γ term.
    std::string sg() const { return zg + eg + egi; }

    // Riga closes the line while Continua leaves it open, so a Continua must be followed by a Riga
    // to finish the paragraph. Both put F in front, so each piece states the body font again.
    void Riga(const std::string& s) const { v::StampaGenCr(F + s); }
    void Continua(const std::string& s) const { v::StampaGen(F + s); }
    // A blank line that still carries the body font code, whereas Vuota writes a line with no code
    // at all.
    void Bianca() const { v::StampaGenCr(F); }
    void Vuota() const { v::StampaGenCr(""); }

    // The expression in bold, at character size 8 in the detailed layout.
    void Espressione(const std::string& corpo) const
    {
        Dimensione(8);
        Riga(v::Rtf_B1 + corpo + v::Rtf_B0);
        Dimensione(10);
    }
    // The same written in two calls that make one paragraph.
    void Espressione2(const std::string& prima, const std::string& seconda) const
    {
        // Bold is closed at the end of the first part and opened again in the second, so each call
        // is balanced by itself. The size change spans both calls, since the two halves belong to
        // one formula.
        Dimensione(8);
        Continua(v::Rtf_B1 + prima + v::Rtf_B0);
        Riga(v::Rtf_B1 + seconda + v::Rtf_B0);
        Dimensione(10);
    }
    // Writes the print unit's shared character size, so the setting lasts beyond the call. The
    // expression methods therefore go back to 10 when they finish, a fixed value and not the size
    // found on entry. In the theory-only layout the size is left untouched.
    void Dimensione(int n) const
    {
        if (!a_.SoloTeoria)
            v::StampaCharSize = n;
    }

    void Introduzione() const { Riga("Il carico limite si ottiene dalla seguente espressione:"); }

    // Meaning lines by symbol: D, g1 (γ1), g1´, g2, g2´, C, q, dw.
    void Significati(std::initializer_list<const char*> simboli) const
    {
        for (const char* s : simboli) {
            // Copied into a std::string so that the comparisons below look at the characters;
            // comparing the const char pointers would compare addresses.
            const std::string k = s;
            if (k == "D")
                Riga("\t" + v::Rtf_B1 + "D" + v::Rtf_B0 + " è la profondità del piano di posa della fondazione.");
            else if (k == "g1")
                Greca("1", " è il peso del terreno sopra il piano di posa della fondazione.");
            else if (k == "g1'")
                Greca("1´", " è il peso del terreno immerso sopra il piano di posa.");
            else if (k == "g2")
                Greca("2", " è il peso del terreno sotto il piano di posa della fondazione.");
            else if (k == "g2'")
                Greca("2´", " è il peso del terreno immerso sotto il piano di posa.");
            else if (k == "C")
                Riga("\t" + v::Rtf_B1 + "C" + v::Rtf_B0 + " è la coesione del terreno.");
            else if (k == "q")
                Riga("\t" + v::Rtf_B1 + "q" + v::Rtf_B0 +
                     " è il carico uniformemente distribuito ai lati della fondazione.");
            else if (k == "dw")
                Riga("\t" + v::Rtf_B1 + "dw" + v::Rtf_B0 + " è la profondità della falda acquifera.");
        }
    }
    void Greca(const std::string& indice, const std::string& testo) const
    {
        // The Symbol font covers just the letter g, which it draws as γ. F comes before the index,
        // so that the digit and the accent are set in the body font, while bold runs over both.
        Riga("\t" + v::Rtf_Fs + v::Rtf_B1 + "g" + F + indice + v::Rtf_B0 + testo);
    }

    // The equivalent width B´ = B - 2 eB of the general formulas.
    void LarghezzaEquivalente() const
    {
        // Shapes 1, 2 and 4 are described by their lesser side and shape 3 by its circle. Another
        // value prints no explanation, in step with the formula functions, which print no
        // expression for it either.
        const int f = a_.FormaFondazione;
        if (f == 1 || f == 2 || f == 4) {
            Riga("Dove: " + v::Rtf_B1 + T + "B´=B-2*eB");
            Riga("\t" + v::Rtf_B1 + "B" + v::Rtf_B0 + " è il lato minore della fondazione.");
            Riga("\t" + v::Rtf_B1 + "eB" + v::Rtf_B0 + " è l'eccentricità del carico lungo B.");
        } else if (f == 3)
            Riga("Dove: " + v::Rtf_B1 + "B´" + v::Rtf_B0 + " è base equivalente della fondazione circolare.");
    }

    // ---------------------------------------------------------- values block
    void IntestazioneCombinazione() const
    {
        // The heading depends on StampaFormule although it introduces values: with the formulas
        // off, the factor groups follow without a combination title.
        if (!a_.StampaFormule)
            return;
        Vuota();
        Vuota();
        // Underline is a shared print flag, not a code inside the text, so it must be cleared
        // straight after the heading or the lines that follow would be underlined too.
        v::StampaUnderline = true;
        Riga(a_.Combinazione == 1 ? "Combinazione A1+M1+R1" : "Combinazione A1+M1+R3");
        v::StampaUnderline = false;
        Vuota();
    }
    // In printf terms the 5 is a minimum width and the 2 the decimals: short numbers are padded on
    // the left and long ones are not cut.
    static std::string N52(float x) { return FormatoRel("%5.2f", static_cast<double>(x)); }
    // One factor group: heading, blank, values, blank (`chiusa` false
    // leaves out the last blank line).
    void Gruppo(const char* titolo, const char* c, float vc, const char* q, float vq, const char* lg, float vg,
                bool chiusa = true) const
    {
        // The γ of the third label is added here, so callers pass just the letter before it: "N"
        // becomes Nγ, "S" becomes Sγ. The values are printed as received; none is computed in this
        // class.
        Riga(v::Rtf_B1 + titolo + v::Rtf_B0);
        Bianca();
        Riga(std::string(c) + " = " + v::Rtf_B1 + N52(vc) + v::Rtf_B0 + ";  " + q + " = " + v::Rtf_B1 + N52(vq) +
             v::Rtf_B0 + ";  " + lg + v::Rtf_Fs + "g" + F + " = " + v::Rtf_B1 + N52(vg) + v::Rtf_B0);
        if (chiusa)
            Bianca();
    }
    void Carico(bool chiusa = true) const
    {
        Gruppo("Fattori di carico limite", "Nc", a_.Nc, "Nq", a_.Nq, "N", a_.Ng, chiusa);
    }
    void Forma(bool chiusa = true) const { Gruppo("Fattori di forma", "Sc", a_.Sc, "Sq", a_.Sq, "S", a_.Sg, chiusa); }
    void Profondita(bool chiusa = true) const
    {
        Gruppo("Fattori di profondità", "Dc", a_.Dc, "Dq", a_.Dq, "D", a_.Dg, chiusa);
    }
    void InclinazioneCarichi() const
    {
        Gruppo("Fattori di inclinazione dei carichi", "Ic", a_.Ic, "Iq", a_.Iq, "I", a_.Ig);
    }
    // The order is part of the report layout: capacity, shape, depth, load inclination, ground
    // inclination, base inclination. Each group ends with its own blank line, so whatever follows
    // needs no separator.
    void SeiGruppi() const
    {
        Carico();
        Forma();
        Profondita();
        InclinazioneCarichi();
        Gruppo("Fattori di inclinazione del piano di campagna", "Gc", a_.Gc, "Gq", a_.Gq, "G", a_.Gg);
        Gruppo("Fattori di inclinazione del piano di posa", "Bc", a_.Bc, "Bq", a_.Bq, "B", a_.Bg);
    }
    // Hands the factors to the public function, which decides from the method and the two effects
    // what to print. It may print nothing, so callers can call it without testing first.
    void Sismici() const
    {
        StampaFattoriSismiciPortanza(a_.Metodo, a_.EffettoInerziale, a_.EffettoCinematico, a_.Zc, a_.Zq, a_.Zg, a_.eg,
                                     a_.egi, a_.NomeFont);
    }
    void FraseRisultati() const { Riga("Nel caso in esame si ottiene il seguente carico limite:"); }
    // QLimD is printed as supplied; it is not derived here from QLim and the safety coefficient,
    // so the caller has to keep the three consistent. The labels are parameters because the
    // inclined Meyerhof cases with a water table use other names.
    void ValoriRisultati(const char* lim = "qLim = ", const char* limD = "qLimD = ") const
    {
        Riga(std::string(lim) + v::Rtf_B1 + N52(a_.QLim) + v::Rtf_B0 + " daN/cm²");
        Bianca();
        Riga("Avendo assunto un coefficiente di sicurezza (imposto dalle indicazioni normative) pari a " + v::Rtf_B1 +
             FormatoRel("%f", static_cast<double>(a_.CoeffSicurezza)) + v::Rtf_B0 +
             ", il carico limite di calcolo è:");
        Bianca();
        Riga(std::string(limD) + v::Rtf_B1 + N52(a_.QLimD) + v::Rtf_B0 + " daN/cm²");
    }
    void Risultati(const char* lim = "qLim = ", const char* limD = "qLimD = ") const
    {
        FraseRisultati();
        Bianca();
        ValoriRisultati(lim, limD);
    }
    // The seismic factors and the results: the factors ahead of the
    // sentence, or (`traFraseEValori`) between the sentence and the values.
    void SismiciERisultati(bool traFraseEValori, const char* lim = "qLim = ", const char* limD = "qLimD = ") const
    {
        // With true the order is sentence, blank, seismic factors, values; with false it is
        // seismic factors, sentence, blank, values. When no seismic effect applies both give the
        // same output.
        if (traFraseEValori) {
            FraseRisultati();
            Bianca();
            Sismici();
            ValoriRisultati(lim, limD);
        } else {
            Sismici();
            Risultati(lim, limD);
        }
    }

    // Reference to the caller's argument, not a copy.
    const TTeoriaPortanzaArg& a_;
    std::string F, T, zg, zc, zq, eg, egi;
};

// True for the shapes whose formula is written on the lesser side B. Shape 3, the circle, is
// tested separately by the callers, and a shape in neither group gets no expression.
bool Lato(int forma) { return forma == 1 || forma == 2 || forma == 4; }

// Terzaghi's general formula, shared by the rock methods (shape factors
// only, no depth or inclination factors).
void TeoriaTerzaghiGeo(const TTestoTeoriaGeo& t, const TTeoriaPortanzaArg& a)
{
    const std::string& B1 = v::Rtf_B1;
    const std::string& B0 = v::Rtf_B0;
    const auto g = t.g();
    if (!a.Falda) {
        if (a.StampaFormule) {
            t.Bianca();
            t.Introduzione();
            t.Bianca();
            // The part common to both shapes, which differ only in the head put before it. For a
            // shape with a lesser side and no seismic effect the whole line reads qlim=
            // 0.5*B*γ2*Nγ*sγ+c*Nc*sc+(q+γ1*D)*Nq*sq. With the inertial effect, *zγ, *zc and *zq
            // close the three terms.
            const std::string corpo = "*" + g + "2*N" + g + "*s" + g + t.sg() + "+c*Nc*sc" + t.zc + "+(q+" + g +
                                      "1*D)*Nq*sq" + t.zq;
            if (Lato(a.FormaFondazione)) {
                t.Espressione("qlim= 0.5*B" + corpo);
                t.Bianca();
                t.Riga("Dove: " + B1 + t.T + "B" + B0 + " è il lato minore della fondazione.");
            } else if (a.FormaFondazione == 3) {
                t.Espressione("qlim= R" + corpo);
                t.Bianca();
                t.Riga("Dove: " + B1 + "R" + B0 + " è il raggio della fondazione");
            }
            t.Significati({"D", "g1", "g2", "C", "q"});
            t.Bianca();
        }
        // Formulas and values are switched separately: StampaFormule governs the expression and
        // its legend, SoloTeoria removes the numbers. Both blocks, or just one of them, can
        // appear.
        if (!a.SoloTeoria) {
            t.IntestazioneCombinazione();
            t.Carico();
            t.Forma();
            t.Sismici();
            t.Risultati();
        }
        return;
    }
    if (a.StampaFormule)
        t.Introduzione();
    // True when the water table is shallower than the base, since both are depths. Equal depths
    // count as not above: base at 2.0 and water at 2.0 take the second formula, water at 1.5 the
    // first.
    const bool sopra = a.ProfPianoPosa > a.ProfFalda;
    if (a.StampaFormule) {
        if (sopra) {
            const std::string corpo = "*" + g + "2´*N" + g + "*s" + g + t.sg() + "+c*Nc*sc" + t.zc + "+[q+" + g +
                                      "1*(D-dw)+" + g + "1´*dw]*Nq*sq" + t.zq;
            if (Lato(a.FormaFondazione)) {
                t.Bianca();
                t.Espressione("qlim= 0.5*B" + corpo);
                t.Bianca();
                t.Bianca();
                t.Riga("Dove: " + B1 + t.T + "B" + B0 + " è il lato minore della fondazione.");
            } else if (a.FormaFondazione == 3) {
                t.Bianca();
                t.Espressione("qlim= R" + corpo);
                t.Bianca();
                t.Riga("Dove: " + B1 + "R" + B0 + " è il raggio della fondazione");
            }
        } else if (Lato(a.FormaFondazione)) {
            t.Bianca();
            // The bracket is a linear blend of the two weights below the base: it equals γ2´ when
            // dw is 0 and γ2 when dw equals B. With γ2 = 2, γ2´ = 1 and dw/B = 0.5 it gives 1.5.
            t.Espressione("qlim= 0.5*B*[" + g + "2´+(" + g + "2-" + g + "2´)*dw/B]*N" + g + "*s" + g + t.sg() +
                          "+c*Nc*sc" + t.zc + "+(q+" + g + "1*D)*Nq*sq" + t.zq);
            t.Bianca();
            t.Riga("Dove: " + B1 + t.T + "B" + B0 + " è il lato minore della fondazione.");
        } else if (a.FormaFondazione == 3) {
            t.Espressione("qlim= R*[" + g + "2´+(" + g + "2-" + g + "2´)*dw/R]*N" + g + "*s" + g + t.sg() +
                          "+c*Nc*sc" + t.zc + "+(q+" + g + "1*D)*Nq*sq" + t.zq);
            t.Bianca();
            t.Riga("Dove: " + B1 + "R" + B0 + " è il raggio della fondazione");
        }
        t.Significati({"D", "g1", "g1'", "g2", "g2'", "C", "q", "dw"});
        t.Bianca();
    }
    if (!a.SoloTeoria) {
        t.IntestazioneCombinazione();
        t.Carico();
        // The closing blank of the shape group is left out here and supplied after the seismic
        // factors. Without seismic effects exactly one blank line thus separates the shape factors
        // from the results.
        t.Forma(false);
        t.Sismici();
        t.Bianca();
        t.Risultati();
    }
}

// Meyerhof (1963): shape and depth factors for a vertical load, load
// inclination and depth factors for an inclined one, on B´ = B - 2 eB.
void TeoriaMeyerhofGeo(const TTestoTeoriaGeo& t, const TTeoriaPortanzaArg& a)
{
    const std::string& B1 = v::Rtf_B1;
    const std::string& B0 = v::Rtf_B0;
    const auto g = t.g();
    // A negative inclination is an inclined load as well: its factors are
    // those of the angle's size.
    const bool inclinato = a.InclinazioneCarico != 0;
    const bool sopra = a.Falda && a.ProfPianoPosa > a.ProfFalda;
    enum Caso { V, I, VA, VB, IA, IB };
    const Caso caso = !a.Falda ? (inclinato ? I : V) : inclinato ? (sopra ? IA : IB) : (sopra ? VA : VB);
    if (a.StampaFormule) {
        t.Bianca();
        t.Introduzione();
        // The expression has one slot for either the shape or the inclination factor, so the same
        // string concatenation serves both load types. The γ version is kept without its letter
        // because g is appended in the formula itself, giving *iγ or *sγ.
        const char* f = inclinato ? "*i" : "*s";
        const char* fc = inclinato ? "*ic" : "*sc";
        const char* fq = inclinato ? "*iq" : "*sq";
        std::string corpo;
        if (caso == V || caso == I)
            corpo = "qlim= 0.5*B´*" + g + "2*N" + g + f + g + "*d" + g + t.sg() + "+c*Nc" + fc + "*dc" + t.zc +
                    "+(q+" + g + "1*D)*Nq" + fq + "*dq" + t.zq;
        else if (caso == VA || caso == IA)
            corpo = "qlim= 0.5*B´*" + g + "2´*N" + g + f + g + "*d" + g + t.sg() + "+c*Nc" + fc + "*dc" + t.zc +
                    "+[q+" + g + "1*(D-dw)+" + g + "1´*dw]*Nq" + fq + "*dq" + t.zq;
        else
            corpo = "qlim= 0.5*B*[" + g + "2´+(" + g + "2-" + g + "2´)*dw/B]*N" + g + f + g + "*d" + g + t.sg() +
                    "+c*Nc" + fc + "*dc" + t.zc + "+(q+" + g + "1*D)*Nq" + fq + "*dq" + t.zq;
        if (Lato(a.FormaFondazione)) {
            t.Bianca();
            t.Espressione(corpo);
            t.Bianca();
            if (caso == V)
                t.Riga(FormatoRel(("Dove: " + B1 + t.T + "B´" + B0 + " = %5.2f, con B´ = B-2*eB").c_str(),
                                  static_cast<double>(a.BRidotta)));
            else
                t.Riga("Dove: " + B1 + t.T + "B´ = B-2*eB");
            t.Riga("\t" + B1 + "B" + B0 + " è il lato minore della fondazione.");
            t.Riga("\t" + B1 + "eB" + B0 + " è l'eccentricità del carico lungo B.");
        } else if (a.FormaFondazione == 3) {
            t.Bianca();
            t.Espressione(corpo);
            t.Bianca();
            if (caso == V)
                t.Riga(FormatoRel(("Dove: " + B1 + "B´" + B0 + " = %5.2f è base equivalente della fondazione "
                                                                "circolare.")
                                      .c_str(),
                                  static_cast<double>(a.BRidotta)));
            else
                t.Riga("Dove: " + B1 + "B´" + B0 + " è base equivalente della fondazione circolare.");
        }
        if (caso == V)
            t.Bianca();
        // The legend follows the symbols used by the chosen expression: γ1´ appears just in the
        // cases with water above the base, while γ2´ and dw appear in every case with a water
        // table.
        if (caso == V || caso == I)
            t.Significati({"D", "g1", "g2", "C", "q"});
        else if (caso == VA || caso == IA)
            t.Significati({"D", "g1", "g1'", "g2", "g2'", "C", "q", "dw"});
        else
            t.Significati({"D", "g1", "g2", "g2'", "C", "q", "dw"});
        t.Bianca();
    }
    if (a.SoloTeoria)
        return;
    t.IntestazioneCombinazione();
    t.Carico();
    t.Forma();
    if (inclinato)
        t.InclinazioneCarichi();
    t.Profondita();
    // The inclined cases with water label the results qlim and qamm. Of the rest, which keep the
    // default labels, just the dry inclined case puts the seismic factors between the sentence and
    // the values.
    if (caso == IA || caso == IB)
        t.SismiciERisultati(false, "qlim = ", "qamm = ");
    else
        t.SismiciERisultati(caso == I);
}

// Vesic (1975) and Brinch Hansen (1970): the general formula with the
// factors of shape, depth, load, ground and base inclination of all three
// terms, on B´ = B - 2 eB. The two texts differ only in where the cohesion
// term's seismic factor and a blank line fall.
void TeoriaGeneraleGeo(const TTestoTeoriaGeo& t, const TTeoriaPortanzaArg& a, bool vesic)
{
    const auto g = t.g();
    // The γ term's factors, shared by all the expressions below. The seismic suffix comes last,
    // after shape, depth, load, ground and base inclination, as it does in the cohesion and
    // surcharge terms.
    const std::string fattoriG = "*s" + g + "*d" + g + "*i" + g + "*g" + g + "*b" + g + t.sg();
    const std::string coesione = "+c*Nc*sc*dc*ic*gc*bc";
    const std::string fq = "*Nq*sq*dq*iq*gq*bq" + t.zq;
    const int forma = a.FormaFondazione;
    const bool conForma = Lato(forma) || forma == 3;
    // Splits the long expression over two print calls. The joined text is the same for both
    // methods; what moves is the break. For Vesic the first part ends with the cohesion term's zc
    // and the plus sign, for the other they open the second part.
    auto espressione2 = [&](const std::string& testa, const std::string& coda) {
        if (vesic)
            t.Espressione2(testa + coesione + t.zc + "+", coda);
        else
            t.Espressione2(testa + coesione, t.zc + "+" + coda);
    };
    if (!a.Falda) {
        if (a.StampaFormule) {
            t.Bianca();
            t.Introduzione();
            if (conForma) {
                t.Bianca();
                t.Espressione("qlim= 0.5*B´*" + g + "2*N" + g + fattoriG + coesione + t.zc + "+(q+" + g + "1*D)" + fq);
                t.Bianca();
                // An additional blank line for the circular shape in the Vesic text, part of the
                // layout differences between the two methods.
                if (vesic && forma == 3)
                    t.Bianca();
                t.LarghezzaEquivalente();
            }
            t.Significati({"D", "g1", "g2", "C", "q"});
            t.Bianca();
        }
        if (!a.SoloTeoria) {
            t.IntestazioneCombinazione();
            t.SeiGruppi();
            t.SismiciERisultati(false);
        }
        return;
    }
    if (a.StampaFormule) {
        t.Bianca();
        t.Introduzione();
    }
    const bool sopra = a.ProfPianoPosa > a.ProfFalda;
    if (a.StampaFormule) {
        if (conForma) {
            t.Bianca();
            if (sopra)
                espressione2("qlim= 0.5*B´*" + g + "2´*N" + g + fattoriG,
                             "[q+" + g + "1*(D-dw)+" + g + "1´*dw]" + fq);
            else
                espressione2("qlim= 0.5*B*[" + g + "2´+(" + g + "2-" + g + "2´)*dw/B]*N" + g + fattoriG,
                             "(q+" + g + "1*D)" + fq);
            t.Bianca();
            t.LarghezzaEquivalente();
        }
        if (sopra)
            vesic ? t.Significati({"D", "g1", "g1'", "g2", "g2'", "C", "q", "dw"})
                  : t.Significati({"D", "g1", "g1'", "g2", "C", "q", "dw"});
        else
            t.Significati({"D", "g1", "g2", "g2'", "C", "q", "dw"});
        t.Bianca();
    }
    if (a.SoloTeoria)
        return;
    t.IntestazioneCombinazione();
    t.SeiGruppi();
    // With a water table, the seismic factors go between the sentence and the values just for
    // Vesic with the water not above the base. The other combinations print them first, as both
    // methods do when there is no water table.
    t.SismiciERisultati(vesic && !sopra);
}

// The empirical methods: fixed texts, no values.
void TeoriaNsptGeo(const TTestoTeoriaGeo& t)
{
    const std::string& S = v::Rtf_Fs;
    t.Bianca();
    t.Continua("Il metodo proposto da Meyerhof per la stima della portanza di fondazioni superficiali in funzione ");
    t.Riga("del numero di colpi medio nello strato viene espresso dalle seguenti relazioni:");
    t.Bianca();
    t.Riga("qlim (daN/cm²) = 0.020394*[(B+0.3)/B]²*(Nspt/0.60)*Kd\t per B > 1.20 m");
    t.Riga("qlim (daN/cm²) = 0.020394*Kd*(Nspt/0.40)\t\t\t per B " + S + "³" + t.F + " 1.20 m");
    t.Bianca();
    // Kd grows with the embedment ratio until the stated limit: D/B = 0.5 gives 1.165 and D/B = 1
    // gives 1.33, after which the limit holds. The £ is written in the Symbol font, where that
    // character is drawn as ≤.
    t.Riga("Dove:\tKd\t= 1+0.33(D/B) con Kd" + S + " £ " + t.F + "1.33;");
    t.Riga("\tNspt\t= numero di colpi medio nello strato;");
    t.Riga("\tD\t= profondità di posa delle fondazioni;");
    t.Riga("\tB\t= larghezza della fondazione.");
}

// Two pairs of expressions, for cohesionless and for cohesive soil, each with a line for strip and
// one for rectangular footings. Like the other empirical texts it prints no computed value.
void TeoriaSchmertmannGeo(const TTestoTeoriaGeo& t)
{
    t.Bianca();
    t.Continua("Il metodo proposto da Schmertmann per la stima della portanza di fondazioni superficiali in ");
    t.Riga("funzione della resistenza di punta media nello strato viene espresso dalle seguenti relazioni:");
    t.Bianca();
    t.Riga("per terreno incoerente:");
    t.Bianca();
    t.Riga("qlim (daN/cm²) = 0.010197*[2800-0.52*(300-0.098*Rp)1.5]\tper fondazioni nastriformi;");
    t.Riga("qlim (daN/cm²) = 0.010197*[4800-0.90*(300-0.98*Rp)1.5]\tper fondazioni rettangol.;");
    t.Bianca();
    t.Riga("per terreno coesivo:");
    t.Bianca();
    t.Riga("qlim (daN/cm²) = 0.010197*[200+ 27.45*Rp]\tper fondazioni nastriformi;");
    t.Riga("qlim (daN/cm²) = 0.010197*[500+ 33.34*Rp]\tper fondazioni rettangol.;");
    t.Bianca();
    t.Riga("Dove: Rp = resistenza di punta media nello strato;");
}

// The flag changes the layout of the first legend, not the theory: both versions explain the same
// symbols, with tabs or spaces placed differently before the equals signs.
void TeoriaQcTerzaghiGeo(const TTestoTeoriaGeo& t, bool soloTeoria)
{
    const auto g = t.g();
    t.Bianca();
    t.Continua("Il metodo proposto da  Terzaghi per la stima della portanza di fondazioni superficiali in funzione ");
    t.Riga("della resistenza di punta media nello strato viene espresso dalle seguenti relazioni:");
    t.Bianca();
    t.Riga("per terreno incoerente:");
    t.Bianca();
    t.Riga("qlim (daN/cm²) = " + g + "1*D*Nq+0.5*B*" + g + "2*N" + g + ";");
    t.Bianca();
    t.Riga("In cui Nq = Rp/0.8 e N" + g + " = Rp/0.8;");
    t.Bianca();
    if (soloTeoria) {
        t.Riga("Dove:\tNq e N" + g + "\t= fattori di capacità portante;");
        t.Riga("\t" + g + "1\t= peso del terreno sopra il piano di posa;");
        t.Riga("\t" + g + "2\t= peso del terreno sotto il piano di posa;");
        t.Riga("\tD\t= profondità del piano di posa;");
        t.Riga("\tB\t= lato minore della fondazione.");
    } else {
        t.Riga("Dove:\tNq e N" + v::Rtf_Fs + "g " + t.F + "= fattori di capacità portante;");
        t.Riga("\t" + g + "1\t = peso del terreno sopra il piano di posa;");
        t.Riga("\t" + g + "2\t = peso del terreno sotto il piano di posa;");
        t.Riga("\tD\t = profondità del piano di posa;");
        t.Riga("\tB\t = lato minore della fondazione.");
    }
    t.Bianca();
    t.Riga("per terreno coesivo:");
    t.Bianca();
    // The bracket is the shape correction of the cohesive formula: a square base, B/L = 1, gives
    // 2.6*Kq, and a very long one tends to 2*Kq.
    t.Riga("qlim (daN/cm²) = 2*Kq[1+0.3*(B/L)];");
    t.Bianca();
    t.Riga("In cui Kq = Rp/15;");
    t.Bianca();
    t.Riga("Dove:\tL\t= lunghezza della fondazione;");
    t.Riga("\tB\t= base della fondazione.");
}

} // namespace

// Lets through just the three known body font codes and turns anything else into an empty string,
// so an unexpected code never reaches the text as a prefix.
std::string PrefissoFontCodice(const std::string& codice)
{
    if (codice == vantor::Rtf_Fa)
        return vantor::Rtf_Fa;
    if (codice == vantor::Rtf_Fc)
        return vantor::Rtf_Fc;
    if (codice == vantor::Rtf_Ft)
        return vantor::Rtf_Ft;
    return {};
}

void StampaFattoriSismiciPortanza(uint8_t Metodo, bool EffettoInerziale, bool EffettoCinematico, float Zc, float Zq,
                                  float Zg, float eg, float egi, const std::string& NomeFont)
{
    // The prefix is worked out again from the name because this function is also usable outside
    // the text class, with plain arguments.
    const std::string F = TTestoTeoriaGeo::FontDaNomeGeo(NomeFont);
    const std::string& B1 = v::Rtf_B1;
    const std::string& B0 = v::Rtf_B0;
    const std::string& S = v::Rtf_Fs;
    auto n = [](float x) { return FormatoRel("%5.2f", static_cast<double>(x)); };
    // The inertial factors belong to every general formula (methods 1 to 4
    // and the rock methods): each carries zγ, zc, zq when they are asked.
    if (EffettoInerziale && ((Metodo >= 1 && Metodo <= 4) || Metodo == 8 || Metodo == 9)) {
        v::StampaGenCr(F + B1 + "Fattori di portanza dell’effetto inerziale:" + B0);
        v::StampaCr("");
        v::StampaGenCr(F + "Zc = " + B1 + n(Zc) + B0 + ";  Zq = " + B1 + n(Zq) + B0 + ";  Z" + S + "g" + F + " = " +
                       B1 + n(Zg) + B0);
        v::StampaCr("");
    }
    if (Metodo < 5 && EffettoCinematico) {
        v::StampaGenCr(F + B1 + "Fattori di portanza dell’effetto cinematico:" + B0);
        v::StampaCr("");
        // The labels mirror the suffixes in the formulas: eγk and eγi when both effects are on, a
        // single eγ otherwise. In the single case egi is not printed, so its value does not
        // matter.
        if (EffettoInerziale)
            v::StampaGenCr(F + "e" + S + "g" + F + "k = " + B1 + n(eg) + B0 + ";  e" + S + "g" + F + "i = " + B1 +
                           n(egi) + B0);
        else
            v::StampaGenCr(F + "e" + S + "g" + F + " = " + B1 + n(eg) + B0);
        v::StampaCr("");
    }
}

void StampaTeoriaCapacitaPortante(const TTeoriaPortanzaArg& a)
{
    // The object refers to a and is used just within this call, so the reference stays valid
    // throughout.
    const TTestoTeoriaGeo t(a);
    // Methods count from 1 here. The analytical ones receive the whole argument and decide for
    // themselves about formulas and values; the empirical ones, 5 to 7, have just a text and are
    // skipped when formulas are off. An unlisted method prints nothing.
    switch (a.Metodo) {
    case 1:
    case 8:
    case 9: TeoriaTerzaghiGeo(t, a); break;
    case 2: TeoriaMeyerhofGeo(t, a); break;
    case 3: TeoriaGeneraleGeo(t, a, true); break;
    case 4: TeoriaGeneraleGeo(t, a, false); break;
    case 5:
        if (a.StampaFormule)
            TeoriaNsptGeo(t);
        break;
    case 6:
        if (a.StampaFormule)
            TeoriaSchmertmannGeo(t);
        break;
    case 7:
        if (a.StampaFormule)
            TeoriaQcTerzaghiGeo(t, a.SoloTeoria);
        break;
    default: break;
    }
}

// Gives a number to each distinct theory text, so that the caller can tell whether it has already
// been printed. The method comes from the preferences, not from a parameter, and counts from 0
// there.
uint8_t CasoStratigrafico(bool Falda, float ProfFalda, float ProfPianoPosa, float InclinazioneCarico)
{
    const int metodo = checkdata::PreferenzeVerifiche().Varie.Metodo_verifica_capacita_portante;
    // Below the base only when the depths compare so: an undefined depth
    // counts as above.
    const bool sotto = ProfPianoPosa <= ProfFalda;
    // 0 is no water table, 1 water at or below the base, 2 water above it. Without a water table
    // the depths have no influence on the result.
    const int k = !Falda ? 0 : sotto ? 1 : 2;
    const bool verticale = InclinazioneCarico == 0;
    switch (metodo) {
    case 0: return static_cast<uint8_t>(1 + k);
    case 1: {
        // Here the load direction matters too, so the codes are looked up instead of added. An
        // inclined load with water above the base has k = 2 and gives 9; the same load without
        // water gives 5.
        static const uint8_t v[3] = {4, 6, 7}, i[3] = {5, 8, 9};
        return verticale ? v[k] : i[k];
    }
    case 2: return static_cast<uint8_t>(10 + k);
    case 3: return static_cast<uint8_t>(13 + k);
    case 4: return 16;
    case 5: return 17;
    case 6: return 18;
    default: return 0;
    }
}

// Prints the theory for a column's case unless Stampati already marks it. The caller must pass the
// same vector for all the columns of one report, since it is the sole memory of what has been
// printed.
void StampaTeoriaPortanzaColonna(int, bool Falda, float ProfFalda, float ProfPianoPosa, float InclinazioneCarico,
                                 std::vector<bool>& Stampati)
{
    const uint8_t caso = CasoStratigrafico(Falda, ProfFalda, ProfPianoPosa, InclinazioneCarico);
    // The vector grows on demand, so an empty one is a valid start: case 7 resizes it to 8
    // entries, the new ones false. Without this the read below could go past the end.
    if (Stampati.size() <= caso)
        Stampati.resize(caso + 1u, false);
    if (Stampati[caso])
        return;
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    TTeoriaPortanzaArg a;
    // The preference counts methods from 0 and the dispatcher from 1, hence the added one:
    // preference 1 becomes method 2, Meyerhof.
    a.Metodo = static_cast<uint8_t>(v.Metodo_verifica_capacita_portante + 1);
    a.Falda = Falda;
    // Shape 2 selects the expressions written on the lesser side, whatever the column's own
    // footing is.
    a.FormaFondazione = 2;
    a.ProfFalda = ProfFalda;
    a.ProfPianoPosa = ProfPianoPosa;
    a.InclinazioneCarico = InclinazioneCarico;
    a.EffettoInerziale = v.ConsideraEffettoInerzialeFondazione;
    a.EffettoCinematico = v.ConsideraEffettoCinematicoSottosuolo;
    // Theory only: no factor or result is printed, so the numeric fields for them are not filled
    // in here. Combinazione has no effect either, because its heading belongs to the values part.
    a.SoloTeoria = true;
    a.NomeFont = "Times New Roman";
    a.StampaFormule = true;
    a.Combinazione = 2;
    StampaTeoriaCapacitaPortante(a);
    // Marked after printing, so a case whose printing throws is not recorded as done.
    Stampati[caso] = true;
}

} // namespace report
