/*
 * Writes the pages of one node's calculation into the open report document: paragraphs go out
 * through StampaGenCr3, tables through TTabellaTervo, which opens a table when built and closes it
 * when destroyed. The verdicts and moments come from the results stored in the export; what is
 * worked out here is little more than unit changes, N/Npl,Rd and the product γRd ΣMb. The tables
 * share one set of column arrays, so a table must go out of scope before the next one is built or
 * a paragraph follows it. Lookups by index tolerate a missing entry, which prints as a dash or as
 * its bare number.
 */
#include "platform/quarnet/Tervo_relazione.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>
#include <string>

#include "platform/vantor/Rtfdoc.h"

namespace quarnet {

namespace {

using vantor::Rtf_B0;
using vantor::Rtf_B1;
using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;

std::string NumTervo(const char* f, double v)
{
    char s[64];
    // Adding 0.0 turns a negative zero into a plain one, so a zero force does not print as "-0.0".
    std::snprintf(s, sizeof s, f, v + 0.0);
    return s;
}

// Between Rtf_Fs and Rtf_Ft the letters S and g stand for Σ and γ; the switch back must come
// before the subscript, or its letters would change too.
std::string SommaTervo(const std::string& pedice) { return Rtf_Fs + "S" + Rtf_Ft + "M" + Rtf_P1 + pedice + Rtf_P0; }
std::string GammaRdTervo() { return Rtf_Fs + "g" + Rtf_Ft + Rtf_P1 + "Rd" + Rtf_P0; }
std::string GammaM0Tervo() { return Rtf_Fs + "g" + Rtf_Ft + Rtf_P1 + "M0" + Rtf_P0; }

// The writer reads the table's arrays at each row: they live as long as
// the program.
constexpr int MaxColTervo = 9;
// Refilled from column 0 by each new table, so the contents belong to the table opened last.
std::array<int32_t, MaxColTervo> LarghezzeTervo{};
std::array<int32_t, MaxColTervo> AllineamentiTervo{};
std::array<bool, MaxColTervo> GrassettoTervo{};

struct TTabellaTervo {
    int n = 0;
    // Takes at most MaxColTervo widths; n serves as the write position and ends as the column
    // count.
    TTabellaTervo(std::initializer_list<int> larghezze)
    {
        for (int w : larghezze) {
            LarghezzeTervo[static_cast<std::size_t>(n)] = w;
            AllineamentiTervo[static_cast<std::size_t>(n)] = 1;
            GrassettoTervo[static_cast<std::size_t>(n)] = false;
            ++n;
        }
        // The spans stop at n, so widths left over from a wider earlier table are not read.
        vantor::Rtf_ApriTabella(true, 1, n, std::span<const int32_t>(LarghezzeTervo.data(), static_cast<std::size_t>(n)),
                                std::span<const int32_t>(AllineamentiTervo.data(), static_cast<std::size_t>(n)),
                                std::span<const bool>(GrassettoTervo.data(), static_cast<std::size_t>(n)),
                                "Times New Roman");
    }
    ~TTabellaTervo() { vantor::Rtf_ChiudiTabella(); }
    void Riga(std::vector<std::string> c, bool intestazione = false)
    {
        // Pads a short row with empty cells and drops surplus ones, so that each row has the n
        // columns the table was opened with.
        c.resize(static_cast<std::size_t>(n));
        vantor::Rtf_RigaTabellaGen(c, intestazione);
    }
};

std::string NormaTervo(vantor::TNormativa norma)
{
    return norma == vantor::TNormativa::Eurocodici ? "Eurocodici (EN 1998-1 § 4.4.2.3(4) e § 6.6.3, EN 1993-1-1 § 6.2.9.1)"
                      : "Norme Tecniche per le Costruzioni (§ 7.5.4.2), EN 1993-1-1 § 6.2.9.1";
}

// Indices count from 1: with three sections, 3 gives the last entry, while 0 (the record's
// default) and 4 give null.
const TTervo_Tipologia* TipologiaTervo(const Ttervo_Export& e, int i)
{
    return i >= 1 && i <= static_cast<int>(e.Tipologie.size()) ? &e.Tipologie[static_cast<std::size_t>(i - 1)]
                                                              : nullptr;
}
const TSezOmbrik* SezioneTervo(const Ttervo_Export& e, int i)
{
    return i >= 1 && i <= static_cast<int>(e.Sezioni.size()) ? &e.Sezioni[static_cast<std::size_t>(i - 1)] : nullptr;
}
// Accepts a null section, so the result of TipologiaTervo can be passed on unchecked.
const TTervo_Materiale* MaterialeTervo(const Ttervo_Export& e, const TTervo_Tipologia* t)
{
    if (!t || t->Materiale < 1 || t->Materiale > static_cast<int>(e.Materiali.size()))
        return nullptr;
    return &e.Materiali[static_cast<std::size_t>(t->Materiale - 1)];
}

// A contribution carries only an index, and columns and beams are searched in separate lists, so
// Colonna must pick the list first. The first match wins; without one the index itself is the
// title.
std::string TitoloMembroTervo(const Ttervo_Export& e, const TTervo_Contributo& c)
{
    if (c.Colonna) {
        for (const auto& p : e.Pilastri)
            if (p.Indice == c.Indice)
                return p.Titolo + (p.Sopra ? " (sup.)" : " (inf.)");
    } else {
        for (const auto& a : e.Aste)
            if (a.Indice == c.Indice)
                return a.Titolo;
    }
    return std::to_string(c.Indice);
}

void RigaMembroTervo(TTabellaTervo& t, const Ttervo_Export& e, const std::string& titolo, int tipologia,
                     const std::string& n)
{
    const auto* tp = TipologiaTervo(e, tipologia);
    const auto* s = SezioneTervo(e, tipologia);
    const auto* m = MaterialeTervo(e, tp);
    std::string profilo = tp ? tp->Profilo1 : "-";
    // The second name serves only as a flag for a coupled section; the name printed is the first.
    if (tp && !tp->Profilo2.empty())
        profilo = "2 x " + tp->Profilo1;
    // From mm² to cm² and from mm³ to cm³: an area of 5380 prints as 53.80, a modulus of 628400 as
    // 628.4.
    t.Riga({titolo, profilo, m ? m->Nome : "-", m ? NumTervo("%.0f", m->fy) : "-", m ? NumTervo("%.2f", m->GammaM0) : "-",
            s ? NumTervo("%.2f", s->A / 100.0) : "-", s ? NumTervo("%.1f", s->Wply / 1000.0) : "-",
            s ? NumTervo("%.1f", s->Wplz / 1000.0) : "-", n});
}

} // namespace

std::string FormatoMomentoTervo(double Nmm) { return NumTervo("%.2f", Nmm / 1e6); }
// Cut, not rounded, to two decimals: a ratio below 1 never prints as 1.00.
std::string FormatoRapportoTervo(double r)
{
    // The small addend makes up for binary rounding: 1.15 * 100 gives 114.99999999999999, which
    // would be cut to 1.14 without it. 0.999 still prints as 0.99. From 100000, the value a ratio
    // holds by default, a dash is printed.
    return r >= 100000.0 ? std::string("-") : NumTervo("%.2f", std::floor(r * 100.0 + 1e-9) / 100.0);
}

// Expects an export whose results are already filled in: nothing is calculated on the way, and the
// stored outcome is printed as it stands.
void Stampa_TERVORelazione(const Ttervo_Export& e)
{
    const auto& g = e.DatiGen;
    const auto& r = e.Risultati;
    vantor::StampaGenCr3(Rtf_B1 + "Nodo " + g.Titolo + Rtf_B0);
    vantor::StampaGenCr3("Normativa: " + NormaTervo(g.Norma) + "; classe di duttilità " +
                      (g.ClasseDuttilita == 1 ? "A (alta)" : "B (bassa)") + "; " + GammaRdTervo() + " = " +
                      NumTervo("%.2f", g.GammaRd) + ".");
    vantor::StampaGenCr3(g.DirezioniGlobali ? std::string("Direzioni del sisma: assi globali X e Y.")
                                         : "Direzioni del sisma: assi del nodo (x a " + NumTervo("%.1f", g.AngoloNodo) +
                                               "° dall'asse globale X).");
    {
        // The enclosing braces end the table here, before the legend paragraph is written.
        TTabellaTervo t({1700, 1200, 1000, 1300, 700, 900, 1100, 1100, 900});
        t.Riga({"Elemento", "Profilo", "Acciaio", "fy [N/mm²]", GammaM0Tervo(), "A [cm²]",
                "W" + Rtf_P1 + "pl,y" + Rtf_P0 + " [cm³]", "W" + Rtf_P1 + "pl,z" + Rtf_P0 + " [cm³]", "N [kN]"},
               true);
        for (const auto& p : e.Pilastri)
            RigaMembroTervo(t, e, p.Titolo + (p.Sopra ? " (sup.)" : " (inf.)"), p.Tipologia, NumTervo("%.1f", p.N / 1000.0));
        for (const auto& a : e.Aste)
            RigaMembroTervo(t, e, a.Titolo, a.Tipologia, "-");
    }
    vantor::StampaGenCr3("N: sforzo normale del pilastro al nodo (compressione positiva); M" + Rtf_P1 + "pl,Rd" + Rtf_P0 +
                      " = W" + Rtf_P1 + "pl" + Rtf_P0 + " fy / " + GammaM0Tervo() + "; M" + Rtf_P1 + "N,Rd" + Rtf_P0 +
                      ": momento plastico ridotto dallo sforzo normale.");
    const char* nomi[2] = {"X", "Y"};
    for (int k = 0; k < 2; ++k) {
        const auto& d = r.Dir[k];
        const std::string dir = std::string("Direzione ") + (g.DirezioniGlobali ? "" : "locale ") +
                                (g.DirezioniGlobali ? nomi[k] : (k == 0 ? "x" : "y"));
        // A direction without beams has no ratio to show, so its tables are left out.
        if (!d.Eseguita) {
            vantor::StampaGenCr3(dir + ": nessuna trave, verifica non necessaria.");
            continue;
        }
        vantor::StampaGenCr3(Rtf_B1 + dir + Rtf_B0 + " (versi positivo e negativo: profili simmetrici, stessi momenti)");
        {
            TTabellaTervo t({2000, 700, 1200, 1300, 1300, 1300, 1200});
            t.Riga({"Elemento", "Asse", "W" + Rtf_P1 + "pl" + Rtf_P0 + " [cm³]",
                    "M" + Rtf_P1 + "pl,Rd" + Rtf_P0 + " [kNm]", "N/N" + Rtf_P1 + "pl,Rd" + Rtf_P0,
                    "M" + Rtf_P1 + "N,Rd" + Rtf_P0 + " [kNm]", ""},
                   true);
            // N may have either sign, so its share is taken without it: -300 kN against 1200 kN
            // prints 0.250. The test on NplRd avoids a division by zero.
            for (const auto& c : d.Contributi)
                t.Riga({TitoloMembroTervo(e, c), std::string(1, c.Asse) + "-" + std::string(1, c.Asse),
                        NumTervo("%.1f", c.Wpl / 1000.0), FormatoMomentoTervo(c.MplRd),
                        c.Colonna && c.NplRd > 0 ? NumTervo("%.3f", std::fabs(c.N) / c.NplRd) : "-",
                        c.Colonna ? FormatoMomentoTervo(c.MRd) : "-", c.Colonna ? "pilastro" : "trave"});
        }
        // Lives until the end of the loop pass, so it is closed before the next direction's
        // heading.
        TTabellaTervo t({1700, 1700, 900, 1900, 1200, 1200});
        t.Riga({SommaTervo("c,pl,Rd") + " [kNm]", SommaTervo("b,pl,Rd") + " [kNm]", GammaRdTervo(),
                GammaRdTervo() + " " + SommaTervo("b,pl,Rd") + " [kNm]", "Rapporto", "Esito"},
               true);
        // The outcome compares the full ratio, not the printed one. With γRd = 1.3, ΣMb = 200 kNm
        // and ΣMc = 250 kNm the row shows 260.00, 0.96 and NV.
        t.Riga({FormatoMomentoTervo(d.SommaMc), FormatoMomentoTervo(d.SommaMb), NumTervo("%.2f", g.GammaRd),
                FormatoMomentoTervo(g.GammaRd * d.SommaMb), FormatoRapportoTervo(d.Rapporto),
                d.Rapporto < 1.0 ? "NV" : "V"});
    }
    vantor::StampaGenCr3("Rapporto = " + SommaTervo("c,pl,Rd") + " / (" + GammaRdTervo() + " " + SommaTervo("b,pl,Rd") +
                      "), verificato per valori non inferiori a 1.");
    vantor::StampaGenCr3(Rtf_B1 + "Esito: " + (r.Fallita ? "NON VERIFICATA" : "VERIFICATA") + " (rapporto minimo " +
                      FormatoRapportoTervo(r.RapportoMin) + ")" + Rtf_B0);
    vantor::StampaGenCr3("");
}

} // namespace quarnet
