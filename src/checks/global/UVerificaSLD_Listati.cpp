// Listings of the drift window.
#include "checks/global/UVerificaSLD_Listati.h"

#include <algorithm>
#include <cmath>

#include "checkdata/records/UEsitoFlag.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"

namespace checks {

// Builds the tab list and the row data of the drift window from check results that are already
// there; the limits and verdicts are read, not recomputed. The preferences decide which tabs
// exist, and each tab carries a Tag, which selects the table layout, and a Slot, which selects the
// result record and its side file. A tab is then turned into a table of cell texts and colours,
// and for the layouts grouped by storey the element rows start hidden. Clicking a storey row
// afterwards changes only that table, using the first cell of each row as the open or closed
// state.
std::vector<TSchedaSLD> SchedeVerificaSLD(const checkdata::TPreferenzeVerifiche& p, vantor::TNormativa normativa, bool showSLO)
{
    std::vector<TSchedaSLD> s;
    // This norm has a single tab and returns at once, so none of the preferences below matter. Its
    // Tag 1 is one the listing answers with a message instead of a table.
    if (normativa == vantor::TNormativa::Norm1) {
        s.push_back({1, "Deformabilità punti C.6.3 e B.9", 0});
        return s;
    }
    if (p.Sld.EseguiVerifica) {
        // Tag and Slot are independent numberings: the rare d/H tab, for instance, has Tag 5 but
        // Slot 6. SLO sits inside this branch, so showSLO has no effect unless the SLD check is
        // requested.
        s.push_back({2, normativa == vantor::TNormativa::DM2018 ? "SLD(RIG)" : "SLD", 0});
        if (showSLO)
            s.push_back({3, "SLO", 1});
    }
    if (p.Sld.EseguiVerificaR) {
        s.push_back({4, "SLE rara d/h", 3});
        s.push_back({5, "SLE rara d/H", 6});
    }
    if (p.Sld.EseguiVerificaF) {
        s.push_back({6, "SLE freq. d/h", 4});
        s.push_back({7, "SLE freq. d/H", 7});
    }
    if (p.Sld.EseguiVerificaQ) {
        s.push_back({8, "SLE q.perm. d/h", 5});
        s.push_back({9, "SLE q.perm. d/H", 8});
    }
    if (p.Varie.Esegui_Martellamento)
        s.push_back({10, "Martellamento", 2});
    return s;
}

namespace {

std::string CsV(const char* f, double v) { return vantor::Format(f, {v}); }

// Any text other than the exact "Verificato" gives red, including "Isolatore" and "Ignorato".
// Callers therefore have to pick yellow themselves before coming here.
TColoreCellaSLD CsEsito(const std::string& t)
{
    return t == "Verificato" ? TColoreCellaSLD::Verde : TColoreCellaSLD::Rosso;
}
// A value is good as the check judges it: a drift up to its limit (the
// ratio limit/drift at least 1 at four decimals, a zero drift taken as
// 1e-16).
TColoreCellaSLD CsConfronto(double valore, double limite, bool giallo)
{
    // Yellow wins before any arithmetic, so the drift and limit of an isolator or empty storey are
    // not judged.
    if (giallo)
        return TColoreCellaSLD::Giallo;
    // The substitute avoids a division by zero and the sign of the drift is dropped. With a limit
    // of 1.5, a drift of -1.5 gives ratio 1 and green, while 1.51 gives 0.9934 and red.
    const double v = valore == 0 ? 1e-16 : std::fabs(valore);
    return vantor::Matematica::confrS(limite / v, 1.0, 4) >= 0 ? TColoreCellaSLD::Verde : TColoreCellaSLD::Rosso;
}

} // namespace

// Picks one of four layouts from the Tag: storey drifts, pounding, a flat element list, or storeys
// with their elements folded beneath. Each branch returns on its own, so the order of the tests
// matters.
TListatoSLD ListatoVerificaSLD(const TSchedaSLD& s, const TVerificaSLD& v, const checkdata::TPreferenzeVerifiche& p,
                               const std::string& base)
{
    TListatoSLD l;
    // The lookup comes before the Tag test, so even a tab that only yields the message needs a
    // slot from 0 to 8; otherwise at() throws.
    const auto& R = v.Slot.at(static_cast<std::size_t>(s.Slot));
    // Piani holds 52 entries, index 0 to 51, so a larger storey count is cut to stay inside the
    // array.
    const int nPiani = std::min(int{v.NPiani}, 51);
    if (s.Tag <= 1 || s.Tag > 10) {
        l.Messaggio = "Verifica non gestita";
        return l;
    }
    // With any other TipoVerifica these two tabs fall through to the folded storey and element
    // layout at the end.
    if ((s.Tag == 2 || s.Tag == 3) && p.Sld.TipoVerifica == 0) {
        l.Grafico = true;
        l.Colonne = {{"Impalcato", 50},          {"Vx min [cm]", 65},       {"Vx max [cm]", 65},
                     {"Vx rel [cm]", 65, false, true}, {"Vy min [cm]", 65, true}, {"Vy max [cm]", 65},
                     {"Vy rel [cm]", 65, false, true}, {"H [cm]", 50, true},    {"V lim [cm]", 65, false, true},
                     {"Esito", 80, true}};
        for (int i = 0; i <= nPiani; ++i) {
            const auto& e = R.Piani[static_cast<std::size_t>(i)];
            TRigaSLD r;
            // Row 0 is the base level: it shows its minimum and maximum displacements but has no
            // relative drift, limit, verdict or colour.
            const std::string esito =
                i == 0 ? "" : e.Isolatore ? "Isolatore" : e.Verificato ? "Verificato" : "Non verificato";
            const bool giallo = esito == "Isolatore";
            r.Celle = {std::to_string(i), CsV("%8.4f", e.VxMin), CsV("%8.4f", e.VxMax),
                       i == 0 ? "" : CsV("%8.4f", e.VxRel), CsV("%8.4f", e.VyMin), CsV("%8.4f", e.VyMax),
                       i == 0 ? "" : CsV("%8.4f", e.VyRel), i == 0 ? "" : CsV("%8.2f", e.H),
                       i == 0 ? "" : CsV("%8.2f", e.VLim), esito};
            r.Colori.assign(10, TColoreCellaSLD::Nessuno);
            if (i > 0) {
                r.Colori[3] = CsConfronto(e.VxRel, e.VLim, giallo);
                r.Colori[6] = CsConfronto(e.VyRel, e.VLim, giallo);
                r.Colori[9] = giallo ? TColoreCellaSLD::Giallo : CsEsito(esito);
            }
            l.Righe.push_back(std::move(r));
        }
        return l;
    }
    if (s.Tag == 10) {
        l.Colonne = {{"Direzione", 80},
                     {"Quota Ver [cm]", 80, false, false, "Quota del punto di calcolo degli spostamenti"},
                     {"SSt [cm]", 80, false, false, "Spostamento della struttura calcolata"},
                     {"SEd Es [cm]", 80, false, false, "Spostamento della struttura adiacente"},
                     {"STot [cm]", 80, false, false, "Valore assoluto dello spostamento totale in opposizione di fase"},
                     {"Spes giunto [cm]", 85, false, true, "Spessore del giunto tecnico"},
                     {"Esito", 80, false, true, "Esito verifica"}};
        // The order of these labels must match the index order of the Martellamento records.
        const char* dir[4] = {"X +", "X -", "Y +", "Y -"};
        for (int d = 0; d < 4; ++d) {
            const auto& m = R.Martellamento[static_cast<std::size_t>(d)];
            TRigaSLD r;
            const std::string esito = m.Esito ? "Verificato" : "Non verificato";
            r.Celle = {dir[d],           CsV("%8.1f", m.QuotaVer), CsV("%8.3f", m.SSt), CsV("%8.3f", m.SEdEs),
                       CsV("%8.3f", m.STot), CsV("%8.1f", m.SpesGiunto), esito};
            r.Colori.assign(7, TColoreCellaSLD::Nessuno);
            r.Colori[6] = CsEsito(esito);
            l.Righe.push_back(std::move(r));
        }
        return l;
    }
    // Element rows come from the side file on disk, while storey rows come from the slot in
    // memory, so the two agree only if they stem from the same run. A file cut inside a record
    // raises an exception that leaves this function.
    const auto el = TVerificaSLD::LeggiElementi(base + SuffissoElementiSLD(s.Slot));
    l.AltezzaRiga = 24;
    // In these d/H tabs the record's Piano is shown under "FiloFisso", and Num1 and Num2 are the
    // head and foot points. The rows are not grouped and stay visible.
    if (s.Tag == 5 || s.Tag == 7 || s.Tag == 9) {
        l.Colonne = {{"FiloFisso", 50},  {"Elemento", 120, false, true}, {"Vx rel [cm]", 65},
                     {"Vy rel [cm]", 65}, {"H [cm]", 65, true},          {"V lim [cm]", 65, false, true},
                     {"Esito", 80, true}};
        for (const auto& e : el) {
            TRigaSLD r;
            const std::string esito = e.Verificato ? "Verificato" : "Non verificato";
            r.Celle = {std::to_string(e.Piano),
                       "Testa P=" + std::to_string(e.Num1) + " Piede P=" + std::to_string(e.Num2),
                       CsV("%8.4f", e.VxRel), CsV("%8.4f", e.VyRel), CsV("%8.4f", e.H), CsV("%8.4f", e.VLim), esito};
            r.Colori.assign(7, TColoreCellaSLD::Nessuno);
            r.Colori[2] = CsConfronto(e.VxRel, e.VLim, false);
            r.Colori[3] = CsConfronto(e.VyRel, e.VLim, false);
            r.Colori[6] = CsEsito(esito);
            l.Righe.push_back(std::move(r));
        }
        return l;
    }
    l.RigaAiuto = "Cliccare sulle righe del piano per visualizzare le singole verifiche";
    l.Colonne = {{"Impalcato", 50},        {"Elemento", 120, false, true}, {"Vx rel [cm]", 65, true},
                 {"Vy rel [cm]", 65, false, true}, {"H [cm]", 65, true},      {"V lim [cm]", 65, false, true},
                 {"Esito", 80, true}};
    for (int i = 1; i <= nPiani; ++i) {
        const auto& e = R.Piani[static_cast<std::size_t>(i)];
        TRigaSLD r;
        const bool vuoto = e.NumElementi < 1;
        // Isolator is tested first, so an isolated storey without elements reads "Isolatore", not
        // "Ignorato". Both are shown in yellow.
        const std::string esito = e.Isolatore ? "Isolatore"
                                  : vuoto     ? "Ignorato"
                                  : checkdata::FlagSuperata(e.Verificato) ? "Verificato"
                                                 : "Non verificato";
        const bool giallo = e.Isolatore || vuoto;
        // The leading "+" is more than decoration: ApriChiudiPianoSLD reads and overwrites this
        // character as the storey's folded state.
        r.Celle = {"+ " + std::to_string(i), vuoto ? "** Piano Vuoto **" : "** Elem. più gravoso **",
                   CsV("%8.4f", e.VxRel), CsV("%8.4f", e.VyRel), CsV("%8.4f", e.H), CsV("%8.4f", e.VLim), esito};
        r.Colori.assign(7, TColoreCellaSLD::Nessuno);
        r.Colori[2] = CsConfronto(e.VxRel, e.VLim, giallo);
        r.Colori[3] = CsConfronto(e.VyRel, e.VLim, giallo);
        r.Colori[6] = giallo ? TColoreCellaSLD::Giallo : CsEsito(esito);
        l.Righe.push_back(std::move(r));
        // The whole element list is scanned for each storey, which keeps the file's order within a
        // storey. Elements whose Piano is outside 1 to nPiani get no row.
        for (const auto& x : el) {
            if (x.Piano != i)
                continue;
            TRigaSLD q;
            const std::string ex = x.Isolatore ? "Isolatore" : x.Verificato ? "Verificato" : "Non verificato";
            // The empty first cell marks an element row; folding relies on it to tell these rows
            // from storey rows.
            q.Celle = {"",
                       x.Tipo == 0 ? "Pilastro N° " + std::to_string(x.Num1)
                                   : "Parete " + std::to_string(x.Num1) + "-" + std::to_string(x.Num2),
                       CsV("%8.4f", x.VxRel), CsV("%8.4f", x.VyRel), CsV("%8.4f", x.H), CsV("%8.4f", x.VLim), ex};
            q.Colori.assign(7, TColoreCellaSLD::Nessuno);
            const bool g = ex == "Isolatore";
            q.Colori[2] = CsConfronto(x.VxRel, x.VLim, g);
            q.Colori[3] = CsConfronto(x.VyRel, x.VLim, g);
            q.Colori[6] = g ? TColoreCellaSLD::Giallo : CsEsito(ex);
            q.Nascosta = true;
            l.Righe.push_back(std::move(q));
        }
    }
    return l;
}

// Toggles the storey at the given row and keeps at most one storey open. An index out of range, or
// a click on an element row, changes nothing.
void ApriChiudiPianoSLD(TListatoSLD& l, int riga)
{
    if (riga < 0 || riga >= static_cast<int>(l.Righe.size()))
        return;
    auto& testa = l.Righe[static_cast<std::size_t>(riga)].Celle;
    if (testa.empty() || testa[0].empty())
        return;
    // Every element row is hidden first, whichever storey it belongs to. Closing then needs only
    // the sign change, and opening starts from a fully folded table.
    for (auto& r : l.Righe)
        if (!r.Celle.empty() && r.Celle[0].empty())
            r.Nascosta = true;
    if (testa[0][0] == '-') {
        testa[0][0] = '+';
        return;
    }
    // Tables without folding, such as the pounding one whose first cells read "X +", stop here
    // unchanged.
    if (testa[0][0] != '+')
        return;
    // Resets the storey that was open before. The clicked row is reset too, so its "-" has to be
    // set after this loop.
    for (auto& r : l.Righe)
        if (!r.Celle.empty() && !r.Celle[0].empty())
            r.Celle[0][0] = '+';
    testa[0][0] = '-';
    // Shows the rows below up to the next non-empty first cell. If storey 1 is row 0 with three
    // elements, clicking storey 2 at row 4 hides rows 1 to 3 and reveals from row 5 up to the
    // storey 3 row.
    for (std::size_t k = static_cast<std::size_t>(riga) + 1; k < l.Righe.size() && l.Righe[k].Celle[0].empty(); ++k)
        l.Righe[k].Nascosta = false;
}

} // namespace checks
