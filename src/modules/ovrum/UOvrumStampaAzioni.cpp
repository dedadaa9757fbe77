// The nominal life and use class chapters, the actions chapter and its
// seismic section: the site's grid points, the seismic data, the design
// spectra with their parameter tables and the behaviour factors.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <fmt/format.h>

#include "modules/neve/CarNeve_Modello.h"
#include "modules/ovrum/UOvrumAzioneTermica.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "report/annexes/URelazione_Allegati.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/input/URelazione_Azioni.h"

namespace v = vantor;

namespace ovrum {


namespace {

// The chooser sentence of a topic of the responsibilities table.
std::string Sceltore(const TContestoStampa& c, std::size_t argomento)
{
    // A missing responsibilities table, or a topic beyond the end of either list, gives an empty
    // string. Both lengths are tested because the next line reads both lists at the same index.
    // The chapters take an empty result as "print no sentence".
    if (c.resp == nullptr || argomento >= c.resp->Committente.size() || argomento >= c.resp->Progettista.size())
        return {};
    const bool cm = c.resp->Committente[argomento], pr = c.resp->Progettista[argomento];
    // The case of both choosers has to come first: the two single tests below would otherwise
    // match it and name only one of them.
    if (cm && pr) return " La scelta è stata effettuata dal Committente e dal Progettista.";
    if (cm) return " La scelta è stata effettuata dal Committente.";
    if (pr) return " La scelta è stata effettuata dal Progettista.";
    return {};
}


} // namespace

void StampaCapVitaNominale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    InizioCapitoloGenerale(c, " Vita nominale");
    v::StampaGen(pre + "La vita nominale della costruzione è posta pari a " + std::to_string(r.Vita.Valore) + " (" +
                 r.Vita.Vita + ").");
    // Topic 2 is also the one the use class chapter asks for, so both chapters show the same
    // chooser sentence.
    const std::string s = Sceltore(c, 2);
    if (!s.empty())
        v::StampaGenCr(pre + s);
    for (int k = 0; k < 3; ++k)
        RigaVuotaGenerale(pre);
}

void StampaCapClasseUsoDuttilita(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    InizioCapitoloGenerale(c, " Classe d'uso e di duttilità");
    v::StampaGen(pre + "In base alla vita utile definita precedentemente, la costruzione viene classificata come " +
                 r.ClasseCostr + ".");
    RigaVuotaGenerale(pre);
    // Only the value 1 prints class A; any other value prints B. The site data in
    // StampaDatiSismiciGenerale follows the same rule.
    v::StampaGenCr(pre + "Classe di duttilità : " + (r.ClasseDutt == 1 ? "A" : "B"));
    const std::string s = Sceltore(c, 2);
    if (!s.empty())
        v::StampaGenCr(pre + s);
    for (int k = 0; k < 3; ++k)
        RigaVuotaGenerale(pre);
}

// ---------------------------------------------------------------------------
// Seismic section

int CalcolaVitaRiferimentoGenerale(int vitaNominale, int classeUso)
{
    // CU of NTC 2018 table 2.4.II; 0.7 kept in single precision, so a
    // product that would be a half lies just below it.
    const float cu = classeUso == 1 ? 0.7f : classeUso == 2 ? 1.0f : classeUso == 3 ? 1.5f : 2.0f;
    // The product never falls below 35 years: 50 years in class 1 gives just under 35 and is
    // raised to 35. Class 3 turns 50 into 75. A class other than 1, 2 or 3 takes the factor 2.0.
    // The single-precision 0.7 shows with 65 years in class 1: the product is about 45.4999992 and
    // rounds to 45, where an exact 45.5 would give 46.
    const long double vr = std::max(35.0L, static_cast<long double>(vitaNominale) * static_cast<long double>(cu));
    const int modo = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so the mode is fixed for this one call
    // and then put back for the caller. Ties go to the even number: 51 years in class 3 make 76.5
    // and give 76, while 53 years make 79.5 and give 80.
    std::fesetround(FE_TONEAREST);
    const long double arrotondato = std::nearbyint(vr);
    std::fesetround(modo);
    return static_cast<int>(arrotondato);
}

// Computes the four site spectra from the project's hazard values, soil, topography, damping and
// behaviour factors. It stores nothing itself: the two site data functions put the result in
// c.Spettri, from which the tables and graphs read it.
std::array<nubrel::TSpettroSito, 4> SpettriRelazione(const TOvrum& r)
{
    const auto& az = r.Azioni.AzSism;
    // η of the damping the engineer entered, through the model's own rule.
    nubrel::TDatiGen dg;
    dg.StrutturaDatiGenerali.Sito.Smorzamento = static_cast<float>(az.CoeffVisc);
    const double eta = dg.getCoeffSmorz(true);
    const double St = nubrel::CoefficienteTopografico(az.CatTopo);
    // The project counts soils from 0, where 0 prints as "A", while the spectrum calculation is
    // given a number one higher: soil C is stored as 2 and passed as 3.
    const int suolo = az.SuoloFond + 1;
    // The order of the returned array is SLV, SLD, SLC, SLO. It is not the column order of the
    // tables, which is SLV, SLC, SLD, SLO. GraficoSpettriGenerale assigns its colours by position,
    // so a change here must be matched there.
    const TStatoSpettro stati[4] = {SS_SLV, SS_SLD, SS_SLC, SS_SLO};
    std::array<nubrel::TSpettroSito, 4> s{};
    for (int k = 0; k < 4; ++k) {
        const auto p = LeggiPericolosita(r, stati[k]);
        // A behaviour factor of zero or less counts as 1.0 in the spectrum, so an unset factor
        // leaves a usable divisor. The parameter table treats the same case differently and prints
        // "-" through Inverso.
        s[static_cast<std::size_t>(k)] =
            nubrel::CalcolaSpettro({p.ag, p.F0, p.TcStar}, suolo, St, eta, az.FattStrutt > 0 ? az.FattStrutt : 1.0,
                                   az.CoeffQz > 0 ? az.CoeffQz : 1.0, false, 980.6);
    }
    return s;
}

// The code is also the row number in TabelleParametriSpettri, and ValoreParametroSpettroGenerale
// must give the value for the same code. A new row therefore needs a case in both functions and a
// higher row count from the caller. An unknown code gives an empty label.
std::string DescrizioneParametroSpettroGenerale(int codice)
{
    const std::string P1 = v::Rtf_P1, P0 = v::Rtf_P0;
    switch (codice) {
    case 1: return "Tempo di ritorno";
    case 2: return "Accelerazione sismica";
    case 3: return "Coefficiente Fo";
    case 4: return "Periodo T" + P1 + "C" + P0 + "*";
    case 5: return "Coefficiente Ss";
    case 6: return "Coefficiente di amplificazione topografica St";
    case 7: return "Prodotto Ss · St";
    case 8: return "Periodo T" + P1 + "B" + P0;
    case 9: return "Periodo T" + P1 + "C" + P0;
    case 10: return "Periodo T" + P1 + "D" + P0;
    // The letter h between the two font codes is printed as η, in the same way that the letter a
    // is used for α in the behaviour factor parameters.
    case 11: return "Coefficiente " + v::Rtf_Fs + "h" + v::Rtf_Ft;
    default: return {};
    }
}

std::string ValoreParametroSpettroGenerale(const TContestoStampa& c, int codice, int colonna, bool orizz)
{
    // Columns 1 SLV, 2 SLC, 3 SLD, 4 SLO.
    static constexpr TStatoSpettro stati[5] = {SS_SLV, SS_SLV, SS_SLC, SS_SLD, SS_SLO};
    static constexpr int spettri[5] = {SP_SLV, SP_SLV, SP_SLC, SP_SLD, SP_SLO};
    // A column outside the range is drawn to the nearest valid one: 0 reads SLV and 7 reads SLO.
    // The entry at index 0 of both arrays is therefore never read; it only lets the columns count
    // from 1.
    const int k = std::clamp(colonna, 1, 4);
    // The values come from two sources: the hazard data is read from the project at each call, the
    // rest from c.Spettri. The spectra must be assigned before any table is printed, or rows 5 to
    // 11 would not belong to this project.
    const auto h = LeggiPericolosita(*c.r, stati[k]);
    const auto& s = c.Spettri[static_cast<std::size_t>(spettri[k])];
    const std::string pre = PrefissoFontGenerale(*c.r);
    switch (codice) {
    // Rows 1 to 4 do not look at `orizz`, nor do St and η, so the horizontal and vertical halves
    // of the table repeat the same figures there.
    case 1: return pre + FormatoF(h.TR, 0);
    case 2: return pre + FormatoF(h.ag, 3);
    case 3: return pre + FormatoF(h.F0, 3);
    case 4: return pre + FormatoF(h.TcStar, 3);
    case 5: return pre + FormatoF(orizz ? s.SsOrizz : s.SsVert);
    case 6: return pre + FormatoF(s.St);
    // The product is formed from the unrounded coefficients, so its last digit can differ from the
    // product of the two printed rows above it.
    case 7: return pre + FormatoF((orizz ? s.SsOrizz : s.SsVert) * s.St);
    case 8: return pre + FormatoF(orizz ? s.TBOrizz : s.TBVert);
    case 9: return pre + FormatoF(orizz ? s.TCOrizz : s.TCVert);
    case 10: return pre + FormatoF(orizz ? s.TDOrizz : s.TDVert);
    case 11: return pre + FormatoF(s.Eta);
    default: return pre;
    }
}

namespace {

// 1/q with three decimals; a factor of 0 prints "-".
std::string Inverso(double q) { return q > 0 ? FormatoF(1.0 / q, 3) : "-"; }

// Opens a table of n columns with the layout held in the shared arrays of `tabella`. Colonna must
// have set columns 0 to n - 1 beforehand, otherwise the table takes over widths and alignments
// left by an earlier one.
void ApriTabella(int n) {
    using namespace tabella;
    v::Rtf_ApriTabella(true, 1, n, LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale, "Times New Roman", v::clNone, false, false);
}

// Sets the heading text and the layout of one column in the shared arrays. They keep their
// contents from table to table, so every column a table opens has to be set again. The index is
// not checked and must lie within the arrays.
void Colonna(int k, const std::string& testo, int larghezza, int allineamento, bool contrassegno)
{
    using namespace tabella;
    const auto K = static_cast<std::size_t>(k);
    CelleTabellaGenerale[K] = testo;
    LarghezzeColonneGenerale[K] = larghezza;
    AllineamentiColonneGenerale[K] = allineamento;
    ContrassegniColonneGenerale[K] = contrassegno;
}

} // namespace

namespace {

// The caption table and the parameter table of the limit-state columns
// given (1 SLV, 2 SLC, 3 SLD, 4 SLO), horizontal then, with the vertical
// component, vertical; rows 1 to `righe`. The parameter table is left open.
void TabelleParametriSpettri(const TContestoStampa& c, int larghezzaEtichetta, int larghezzaDidascalia,
                             const std::vector<int>& colonne, int righe)
{
    using namespace tabella;
    const bool z = c.r->SismaZ_presente;
    Colonna(0, "", larghezzaEtichetta, 1, false);
    // The caption width must equal the number of limit states times the 1000 of each column below,
    // so that the caption spans its group: 4000 for four states, 3000 for three.
    Colonna(1, "Parametri dello spettro di risposta orizzontale", larghezzaDidascalia, 1, false);
    Colonna(2, "Parametri dello spettro di risposta verticale", larghezzaDidascalia, 1, false);
    ApriTabella(z ? 3 : 2);
    v::Rtf_RigaTabella(CelleTabellaGenerale, true, v::clNone, false, false);
    // The caption is a table of its own, closed at once, because its two or three wide columns do
    // not fit the layout of the parameter rows.
    v::Rtf_ChiudiTabella();
    static const char* const sl[5] = {"", "SLV", "SLC", "SLD", "SLO"};
    const int n = static_cast<int>(colonne.size());
    Colonna(0, "", larghezzaEtichetta, 0, true);
    for (int k = 0; k < n; ++k) {
        // Horizontal columns take places 1 to n and vertical ones n + 1 to 2n: with four states
        // SLV stands at 1 and 5, SLO at 4 and 8. The vertical cells are filled even without the
        // vertical component; the column count given to ApriTabella then leaves them out.
        Colonna(1 + k, sl[colonne[static_cast<std::size_t>(k)]], 1000, 1, false);
        Colonna(1 + n + k, sl[colonne[static_cast<std::size_t>(k)]], 1000, 1, false);
    }
    ApriTabella(z ? 1 + 2 * n : 1 + n);
    v::Rtf_RigaTabella(CelleTabellaGenerale, true, v::clNone, false, false);
    for (int p = 1; p <= righe; ++p) {
        // Only the cell texts change from here on; widths and alignments stay as Colonna set them
        // for the heading row.
        CelleTabellaGenerale[0] = DescrizioneParametroSpettroGenerale(p);
        for (int k = 0; k < n; ++k) {
            const int col = colonne[static_cast<std::size_t>(k)];
            CelleTabellaGenerale[static_cast<std::size_t>(1 + k)] = ValoreParametroSpettroGenerale(c, p, col, true);
            CelleTabellaGenerale[static_cast<std::size_t>(1 + n + k)] = ValoreParametroSpettroGenerale(c, p, col, false);
        }
        v::Rtf_RigaTabellaGen(CelleTabellaGenerale, false, v::clNone, false, false);
    }
}

} // namespace

void StampaParametriSpettriGenerale(const TContestoStampa& c)
{
    using namespace tabella;
    const TOvrum& r = *c.r;
    const bool z = r.SismaZ_presente;
    const std::string eta = v::Rtf_Fs + "h";
    const std::string pre = PrefissoFontGenerale(r);
    // The small size stays in force when this function returns. Its caller sets the text font
    // again right after the call.
    v::StampaCharSize = 8;
    // Only ten rows are asked for, without η: its value can differ between x and y, which the
    // single column of each limit state could not show.
    TabelleParametriSpettri(c, 5500, 4000, {1, 2, 3, 4}, 10);
    // The η rows continue the table with their own columns.
    Colonna(0, "", 5500, 0, true);
    // Each limit state is split into x and y: 1 and 2 belong to SLV, 3 and 4 to SLC, 5 and 6 to
    // SLD, 7 and 8 to SLO. Two columns of 500 fill one column of 1000 above, so the rows stay
    // aligned.
    for (int k = 1; k <= 8; ++k)
        Colonna(k, k % 2 ? "x" : "y", 500, 1, false);
    for (int k = 9; k <= 12; ++k)
        Colonna(k, "z", 1000, 1, false);
    // One label, eight horizontal columns and four vertical ones make 13; without the vertical
    // component the label and the first eight remain, 9 in all.
    ApriTabella(z ? 13 : 9);
    v::Rtf_RigaTabellaGen(CelleTabellaGenerale, true, v::clNone, false, false);
    const auto& az = r.Azioni.AzSism;
    const auto& slc = c.Spettri[SP_SLC];
    CelleTabellaGenerale[0] = "Coefficiente " + eta + pre;
    // For SLV the reduction comes from the behaviour factor: a factor of 3 prints 0.333. SLC
    // instead shows the η of its spectrum, equal in x and y, and the cells for SLD and SLO point
    // to the note under the table.
    CelleTabellaGenerale[1] = Inverso(az.FattStrutt);
    CelleTabellaGenerale[2] = Inverso(az.CoeffQ0);
    CelleTabellaGenerale[3] = CelleTabellaGenerale[4] = FormatoF(slc.Eta, 3);
    for (int k = 5; k <= 8; ++k)
        CelleTabellaGenerale[static_cast<std::size_t>(k)] = "*";
    // The vertical SLV and SLC columns both take the inverse of the z factor, unlike the
    // horizontal ones, where SLC shows the damping η.
    CelleTabellaGenerale[9] = CelleTabellaGenerale[10] = Inverso(az.CoeffQz);
    CelleTabellaGenerale[11] = CelleTabellaGenerale[12] = "*";
    v::Rtf_RigaTabellaGen(CelleTabellaGenerale, false, v::clNone, false, false);
    if (r.TipoCostr.EdificioIsolato) {
        CelleTabellaGenerale[0] = "Coefficiente " + eta + pre + " isolatori";
        // All twelve cells are cleared first, because they still hold the row just printed. The
        // isolators' η then goes only into the two SLC cells.
        for (int k = 1; k <= 12; ++k)
            CelleTabellaGenerale[static_cast<std::size_t>(k)] = " - ";
        CelleTabellaGenerale[3] = CelleTabellaGenerale[4] = FormatoF(slc.EtaIsolatori, 3);
        v::Rtf_RigaTabellaGen(CelleTabellaGenerale, false, v::clNone, false, false);
    }
    v::Rtf_ChiudiTabella();
    v::StampaCr3("");
    v::StampaGenCr3("* " + eta + v::Rtf_Ft + " pari a 1 per gli spostamenti e 2/3 pre le sollecitazioni.");
}

void StampaParametriSpettriGvzGenerale(const TContestoStampa& c)
{
    // Three limit states, η as the eleventh row.
    TabelleParametriSpettri(c, 4000, 3000, {1, 3, 4}, 11);
    // TabelleParametriSpettri leaves its table open so that further rows can follow; none do here,
    // so it is closed directly.
    v::Rtf_ChiudiTabella();
}

void StampaParametriFattoreStrutturaGenerale(const TContestoStampa& c, const nubrel::TDatiCalcoloQ& q)
{
    // The model keeps, behind each behaviour factor, its regularity in
    // elevation, its structural typology and the coefficients Kr, Kw and
    // αu/α1. A factor given as a number (no basic value q0 kept) has no
    // parameters to show, and zeros would read as if it had.
    if (!(q.q0 > 0))
        return;
    const TOvrum& r = *c.r;
    const std::string alfa = v::Rtf_Fs + "a" + v::Rtf_Ft;
    // The kinds of structure of the construction-type panel; "Altro" the
    // engineer's own words.
    static const char* const materiale[5] = {"C.A.", "Acciaio", "Legno", "Muratura", "Acciaio/C.A."};
    const int tipo = r.TipoCostr.indTipoStrutt;
    v::StampaCr3("");
    v::StampaCr3("\tCalcolato considerando i seguenti parametri:");
    // Values 0 to 4 pick a name from the list, 5 prints the engineer's own text, and anything else
    // leaves the entry blank.
    v::StampaCr3(std::string("\tTipo Struttura\t\t\t\t: ") +
                 (tipo >= 0 && tipo < 5 ? std::string(materiale[tipo]) : tipo == 5 ? r.TipoCostr.TipoStrutt : ""));
    v::StampaCr3(std::string("\tRegolarità in elevazione\t\t\t: ") + (q.Regolare ? "SI" : "NO"));
    // The plan's regularity is the global checks' finding, printed only
    // when they made it for this calculation.
    if (r.RegolaritaPianta >= 0)
        v::StampaCr3(std::string("\tRegolarità in pianta\t\t\t: ") + (r.RegolaritaPianta > 0 ? "SI" : "NO"));
    // The typology line appears only for a reinforced concrete structure with a typology code up
    // to 3; its wording depends on the design code in use.
    if (tipo == 0 && q.Tipologia <= 3)
        v::StampaCr3("\tTipologia Strutturale\t\t\t: " + report::TipologiaStrutturaleFattoreQ(r.normativa, q.Tipologia));
    v::StampaCr3("\tKr\t\t\t\t\t: " + FormatoF(q.KR));
    v::StampaGenCr3("\t" + alfa + "u / " + alfa + "1\t\t\t\t\t: " + FormatoF(q.AlfaUSuAlfa1, 2));
    v::StampaCr3("\tKw\t\t\t\t\t: " + FormatoF(q.KW));
    v::StampaCr3("\tq0\t\t\t\t\t: " + FormatoF(q.q0));
    v::StampaCr3("");
}

namespace {

// Draws a straight line with integer steps along its longer side, so it has no gaps. From (0,0) to
// (4,2) it takes four steps through (1,0), (2,1) and (3,1). The minimum of one step avoids a
// division by zero when both ends coincide.
void Segmento(v::TBitmap& b, int x0, int y0, int x1, int y1, v::TColor colore)
{
    const int n = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= n; ++i) {
        const int x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
        // Points outside the bitmap are skipped, so a line that leaves the picture is clipped and
        // not refused.
        if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height())
            b.SetPixel(x, y, colore);
    }
}

// The number of tabs is chosen by the caller to suit the length of the label, so that the values
// line up: 3 after a long label, 5 after a short one. A changed label may need a different count.
void RigaEtichetta(const std::string& pre, const std::string& etichetta, int tab, const std::string& valore)
{
    v::StampaGenCr(pre + etichetta + std::string(static_cast<std::size_t>(tab), '\t') + valore);
}

} // namespace

namespace {

// The four grid nodes around the site, none for a site without
// coordinates or a grid that cannot be read.
std::vector<const nubrel::TNodoGriglia*> NodiSito(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const nubrel::TGrigliaPericolosita* g = c.griglia;
    // A grid supplied in the context takes precedence over the default one. If the default cannot
    // be loaded, the report goes on without the table of points.
    if (g == nullptr) {
        try {
            g = &nubrel::TGrigliaPericolosita::Default();
        } catch (const std::exception&) {
            return {};
        }
    }
    // Only both coordinates at zero mean that no site was entered; a single zero is accepted as a
    // position.
    if ((r.Loc.Lat == 0 && r.Loc.Long == 0) || g->Vuota())
        return {};
    std::vector<const nubrel::TNodoGriglia*> n;
    // The grid answers with indexes, turned here into pointers to its own nodes. The list owns
    // nothing and may be used only while the grid exists.
    for (int i : g->NodiVicini(r.Loc.Lat, r.Loc.Long))
        n.push_back(&g->Nodi()[static_cast<std::size_t>(i)]);
    return n;
}

void StampaPuntiSitoED50Generale(const TContestoStampa& c, const std::vector<const nubrel::TNodoGriglia*>& nodi)
{
    using namespace tabella;
    // The title is a one-cell table as wide as the three columns of 2200 beneath it.
    Colonna(0, "Identificativi e coordinate (Datum ED50) dei punti che includono il sito", 6600, 1, true);
    ApriTabella(1);
    v::Rtf_RigaTabella(CelleTabellaGenerale, true, v::clNone, false, false);
    v::Rtf_ChiudiTabella();
    Colonna(0, "Numero punto", 2200, 1, true);
    Colonna(1, "Longitudine [°]", 2200, 1, false);
    Colonna(2, "Latitudine [°]", 2200, 1, false);
    ApriTabella(3);
    v::Rtf_RigaTabella(CelleTabellaGenerale, true, v::clNone, false, false);
    for (const auto* n : nodi) {
        CelleTabellaGenerale[0] = std::to_string(n->Id);
        CelleTabellaGenerale[1] = FormatoF(n->Lon, 4);
        CelleTabellaGenerale[2] = FormatoF(n->Lat, 4);
        v::Rtf_RigaTabella(CelleTabellaGenerale, false, v::clNone, false, false);
    }
    v::Rtf_ChiudiTabella();
    ImpostaCarattereTestoGenerale(*c.r);
}

} // namespace

v::TBitmap GraficoSpettriGenerale(const std::array<nubrel::TSpettroSito, 4>& spettri, int direzione)
{
    // 400 x 335 pixels: the four spectra from T = 0 to 4 s, the ordinates
    // scaled to the highest plateau; SLV red, SLD blue, SLC black, SLO green.
    constexpr int L = 400, H = 335, x0 = 40, y0 = 300, x1 = 390, y1 = 15;
    constexpr double Tmax = 4.0;
    v::TBitmap b(L, H);
    // Direction 3 selects the vertical spectra; every other value draws the horizontal ones.
    const bool orizz = direzione != 3;
    double amax = 0;
    // All four spectra are sampled every 0.01 s to find one common maximum, so the curves share a
    // scale and can be compared by eye.
    for (const auto& s : spettri)
        for (int i = 0; i <= 400; ++i)
            amax = std::max(amax, orizz ? s.Sa(Tmax * i / 400) : s.SaVert(Tmax * i / 400));
    Segmento(b, x0, y0, x1, y0, v::clBlack);
    Segmento(b, x0, y0, x0, y1, v::clBlack);
    // One tick for each second. With 350 pixels for 4 s and integer division, they fall at x =
    // 127, 215, 302 and 390.
    for (int t = 1; t <= 4; ++t) {
        const int x = x0 + (x1 - x0) * t / 4;
        Segmento(b, x, y0, x, y0 + 5, v::clBlack);
    }
    // Without a positive ordinate only the axes are returned; the scaling below would divide by
    // zero.
    if (!(amax > 0))
        return b;
    const v::TColor colori[4] = {v::clRed, v::clBlue, v::clBlack, v::clGreen};
    for (std::size_t k = 0; k < spettri.size(); ++k) {
        int px = -1, py = -1;
        for (int i = 0; i <= x1 - x0; ++i) {
            const double T = Tmax * i / (x1 - x0);
            const double a = orizz ? spettri[k].Sa(T) : spettri[k].SaVert(T);
            // Pixel rows grow downwards, so the ordinate is subtracted from the base line. The
            // maximum lands on row 15 and half of it on row 157, since 142.5 rounds to 143.
            const int x = x0 + i, y = y0 - static_cast<int>(std::lround((y0 - y1) * a / amax));
            // The value -1 marks that there is no previous point yet, so the first sample only
            // sets the start of the curve.
            if (px >= 0)
                Segmento(b, px, py, x, y, colori[k]);
            px = x;
            py = y;
        }
    }
    return b;
}

void StampaGraficoSpettriGenerale(const TContestoStampa& c, int direzione)
{
    const v::TBitmap b = GraficoSpettriGenerale(c.Spettri, direzione);
    v::Rtf_StampaImmagine(b, 2, 0, 0, false, 0, 0, v::clNone, 0, false, false, false, false, 100);
}

namespace {

// The spectra's pictures between two empty lines: none without a seismic
// zone, the vertical one after the horizontal with the vertical component.
void GraficiSpettri(const TContestoStampa& c)
{
    v::StampaCr3("");
    if (c.r->ZonaSismica > 0) {
        StampaGraficoSpettriGenerale(c, 1);
        if (c.r->SismaZ_presente) {
            v::StampaCr3("");
            StampaGraficoSpettriGenerale(c, 3);
        }
    }
    v::StampaCr3("");
}

} // namespace

void StampaDatiSismiciGenerale(TContestoStampa& c)
{
    using namespace tabella;
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    // This archive type gets a shorter section: no grid points, soil or ductility class, and
    // nothing after the reference life.
    const bool zvt = r.extArch == "zvt";
    const auto& az = r.Azioni.AzSism;
    // The hazard query: the four grid nodes around the site.
    const auto vicini = zvt ? std::vector<const nubrel::TNodoGriglia*>{} : NodiSito(c);
    if (!vicini.empty()) {
        RigaEtichetta(pre, "Coordinate del sito (Datum ED50)", 3,
                      ": Longitudine = " + FormatoF(r.Loc.Long, 4) + "° - Latitudine = " + FormatoF(r.Loc.Lat, 4) + "°");
        v::StampaCr3("");
        StampaPuntiSitoED50Generale(c, vicini);
        v::StampaCr3("");
    }
    RigaEtichetta(pre, "Zona sismica di appartenenza", 3, r.ZonaSismica != 0 ? ": SI" : ": NO");
    static const char* const suoli[6] = {"A", "B", "C", "D", "E", "S1-S2"};
    if (!zvt)
        RigaEtichetta(pre, "Suolo di fondazione", 4, std::string(": ") + (az.SuoloFond < 6 ? suoli[az.SuoloFond] : ""));
    // Must come before the parameter tables and the graphs, which read c.Spettri. It also stands
    // before the early return, so the context holds the spectra even when no table is printed.
    c.Spettri = SpettriRelazione(r);
    RigaEtichetta(pre, "Vita nominale", 5, ": " + std::to_string(r.Vita.Valore));
    if (!zvt)
        RigaEtichetta(pre, "Classe di duttilità", 5, r.ClasseDutt == 1 ? ": A" : ": B");
    static const char* const opere[4] = {"", "Opere provvisorie", "Opere ordinarie", "Grandi opere"};
    static const char* const classi[5] = {"", "I", "II", "III", "IV"};
    RigaEtichetta(pre, "Tipo di opera", 5, std::string(": ") + (r.Vita.indice <= 3 ? opere[r.Vita.indice] : ""));
    RigaEtichetta(pre, "Classe d'uso", 5, std::string(": ") + (r.indiceClasse <= 4 ? classi[r.indiceClasse] : ""));
    RigaEtichetta(pre, "Vita di riferimento", 4,
                  ": " + std::to_string(CalcolaVitaRiferimentoGenerale(r.Vita.Valore, r.indiceClasse)));
    if (zvt)
        return;
    RigaEtichetta(pre, "Categoria topografica", 4,
                  ": " + (az.CatTopo >= 1 && az.CatTopo <= 4 ? "T" + std::to_string(az.CatTopo) : std::string()));
    RigaEtichetta(pre, "Coefficiente smorzamento viscoso", 3, ": " + FormatoF(az.CoeffVisc));
    v::StampaCr3("");
    v::StampaCr3("");
    StampaParametriSpettriGenerale(c);
    ImpostaCarattereTestoGenerale(r);
    GraficiSpettri(c);
    // With PGA set, the whole block of behaviour factors is left out.
    if (!r.PGA) {
        v::StampaCr3("- FATTORI DI STRUTTURA -");
        RigaEtichetta(pre, "Fattore di struttura in direzione x (qx)", 2, ": " + FormatoF(az.FattStrutt));
        StampaParametriFattoreStrutturaGenerale(c, r.datiCalcoloQX);
        // Despite its name, CoeffQ0 holds the factor in the y direction. It is not the basic value
        // q0, which is printed from the calculation data on the following line.
        RigaEtichetta(pre, "Fattore di struttura in direzione y (qy)", 2, ": " + FormatoF(az.CoeffQ0));
        StampaParametriFattoreStrutturaGenerale(c, r.datiCalcoloQY);
        RigaEtichetta(pre, "Fattore di struttura in direzione z (qz)", 2, ": " + FormatoF(az.CoeffQz));
        v::StampaCr3("");
    }
}

// The variant for the "gvz" archive type. It prints the zone as a number instead of yes or no,
// shows three limit states, and leaves out the ductility class, reference life, topographic
// category and the parameters behind the factors.
void StampaDatiSismiciGvzGenerale(TContestoStampa& c)
{
    using namespace tabella;
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    const auto& az = r.Azioni.AzSism;
    const auto vicini = NodiSito(c);
    if (!vicini.empty()) {
        RigaEtichetta(pre, "Coordinate del sito", 4,
                      ": Longitudine = " + FormatoF(r.Loc.Long, 4) + "° - Latitudine = " + FormatoF(r.Loc.Lat, 4) + "°");
        v::StampaGenCr("");
        v::StampaCharSize = 8;
        StampaPuntiSitoED50Generale(c, vicini);
        v::StampaCharSize = 10;
        v::StampaGenCr("");
    }
    RigaEtichetta(pre, "Zona sismica di appartenenza", 3, ": " + std::to_string(r.ZonaSismica));
    // As in the other variant, the spectra are stored in the context before the table and graphs
    // that read them.
    c.Spettri = SpettriRelazione(r);
    static const char* const suoli[5] = {"A", "B", "C", "D", "E"};
    RigaEtichetta(pre, "Suolo di fondazione", 4, std::string(": ") + (az.SuoloFond < 5 ? suoli[az.SuoloFond] : ""));
    RigaEtichetta(pre, "Vita nominale", 5, ": " + std::to_string(r.Vita.Valore));
    static const char* const opere[4] = {"", "Opere provvisorie", "Opere ordinarie", "Grandi opere"};
    static const char* const classi[5] = {"", "I", "II", "III", "IV"};
    RigaEtichetta(pre, "Tipo di opera", 5, std::string(": ") + (r.Vita.indice <= 3 ? opere[r.Vita.indice] : ""));
    RigaEtichetta(pre, "Classe d'uso", 5, std::string(": ") + (r.indiceClasse <= 4 ? classi[r.indiceClasse] : ""));
    RigaEtichetta(pre, "Coefficiente smorzamento viscoso", 3, ": " + FormatoF(az.CoeffVisc));
    v::StampaGenCr("");
    v::StampaGenCr("");
    // The character size is shared print state: it is lowered for the table and must be raised
    // again, or the text that follows would stay small.
    v::StampaCharSize = 8;
    StampaParametriSpettriGvzGenerale(c);
    v::StampaCharSize = 10;
    GraficiSpettri(c);
    // 2: a non-linear static analysis, which has no behaviour factor.
    if (static_cast<int>(r.TipoAnalisiOriz) != 2) {
        RigaEtichetta(pre, "Fattore di struttura in direzione x (qx)", 2, ": " + FormatoF(az.FattStrutt));
        RigaEtichetta(pre, "Fattore di struttura in direzione y (qy)", 2, ": " + FormatoF(az.CoeffQ0));
    }
}

// ---------------------------------------------------------------------------
// Actions chapter

namespace {

void PassoImmagine(const TContestoStampa& c, const std::string& nome, const std::string& avanzamento,
                   const std::string& didascalia)
{
    // A requested stop is noticed before each picture, so the costly step is not begun. A picture
    // that cannot be obtained is passed over without a progress message or a step forward.
    if (c.Interrompi())
        return;
    const auto b = BitmapDaStampare(c, nome, didascalia);
    if (!b)
        return;
    c.Avanzamento(avanzamento);
    v::Rtf_StampaImmagine(*b, 1, 0, 0, false, 0, 0, v::clNone, 0, false, false, false, false, 100);
    c.Avanza();
}

} // namespace

void StampaCapAzioni(TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const auto& a = r.Azioni;
    // With none of the four actions selected the chapter is not opened at all, and the additional
    // action at the end is not printed either.
    if (!a.StampaCarNeve && !a.StampaAzVento && !a.StampaAzTerm && !a.StampaAzSism)
        return;
    const std::string pre = PrefissoFontGenerale(r);
    InizioCapitoloGenerale(c, " Azioni sulla struttura");
    v::StampaGen(pre + "Ai fini del dimensionamento degli elementi, su scelta del progettista, sono state considerate le ");
    v::StampaGenCr(pre + "seguenti azioni sulla struttura:");
    RigaVuotaGenerale(pre);
    // For these imported models snow and wind always use the calculation report, whatever their
    // own flags say. The thermal action looks only at its own flag.
    const bool importatoModello = r.Importato && r.extArch != "kdq";
    // Prints an action that was described by hand: its text, two pictures and a page break.
    // `righeSeparate` decides whether each row ends its own line, as for the thermal action, or
    // the rows run on as one text, as for snow and wind.
    auto descrizioneEImmagini = [&](const std::vector<std::string>& righe, const std::string& im1,
                                    const std::string& im2, const char* tipo, bool righeSeparate) {
        for (const auto& s : righe)
            righeSeparate ? v::StampaGenCr(pre + s) : v::StampaGen(pre + s);
        RigaVuotaGenerale(pre);
        RigaVuotaGenerale(pre);
        PassoImmagine(c, im1, std::string("Creazione immagine 1 ") + tipo, std::string(tipo) + ", immagine 1");
        RigaVuotaGenerale(pre);
        PassoImmagine(c, im2, std::string("Creazione immagine 2 ") + tipo, std::string(tipo) + ", immagine 2");
        v::StampaSaltoPagina();
    };
    if (a.StampaCarNeve) {
        StampaTitoloParagrafoGenerale(c, pre + "- Carico Neve -");
        if (importatoModello || a.CarNeve.Neve) {
            neve::RelDiCalcNeve(a.CarNeve.RNeve);
            v::StampaSaltoPagina();
        } else {
            descrizioneEImmagini(a.CarNeve.DescrNeve, a.CarNeve.Immagine_1, a.CarNeve.Immagine_2, "Carico Neve", false);
        }
    }
    if (a.StampaAzVento) {
        StampaTitoloParagrafoGenerale(c, pre + "- Azione del Vento -");
        if (importatoModello || a.AzVento.Vento) {
            report::RelDiCalcVento(a.AzVento.RVento);
            v::StampaSaltoPagina();
        } else {
            descrizioneEImmagini(a.AzVento.DescrVento, a.AzVento.Immagine_1, a.AzVento.Immagine_2, "Azione Vento",
                                 false);
        }
    }
    if (a.StampaAzTerm) {
        StampaTitoloParagrafoGenerale(c, pre + "- Azione Termica -");
        if (a.AzTerm.AzTerm) {
            StampaAzioniTermiche(c);
            v::StampaSaltoPagina();
        } else {
            descrizioneEImmagini(a.AzTerm.DescrAzTerm, a.AzTerm.Immagine_1, a.AzTerm.Immagine_2, "Azione Termica",
                                 true);
        }
    }
    if (a.StampaAzSism) {
        StampaTitoloParagrafoGenerale(c, pre + "- Azione Sismica -");
        // Bold is shared print state too, so it is switched off straight after the heading.
        v::StampaBold = true;
        v::StampaGenCr(pre + "Spettri di calcolo");
        v::StampaBold = false;
        v::StampaCr3("");
        // Both branches write the spectra into the context, which is why this chapter takes it as
        // modifiable.
        if (r.extArch == "gvz")
            StampaDatiSismiciGvzGenerale(c);
        else
            StampaDatiSismiciGenerale(c);
    }
    for (int k = 0; k < 3; ++k)
        v::StampaCr3("");
    // The name "Altro" means that no additional action was named. Any other name becomes the title
    // of a closing paragraph with its own text and one picture.
    if (a.NomeAltro != "Altro") {
        StampaTitoloParagrafoGenerale(c, pre + "- " + a.NomeAltro + " -");
        for (const auto& s : a.DescrAzAltro)
            v::StampaGenCr(pre + s);
        RigaVuotaGenerale(pre);
        PassoImmagine(c, a.ImmAltro, "Creazione immagine " + a.NomeAltro, a.NomeAltro);
        RigaVuotaGenerale(pre);
    }
}

} // namespace ovrum
