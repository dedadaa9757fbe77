/*
 * Moves lattice girders between the stored record (TTRV_Dati) and an editable form
 * (TTravaturaEdit), and builds regular girders from a span, a height and a panel count.
 * GestisciInputTravatura runs the round trip: it lists the usable section types, unpacks the
 * record, lets a callback edit the copy and stores it through ScriviTravatura. The list, passed
 * around as mappa, ties the two directions together: the editable form holds positions in it
 * counted from 1, the record holds the type numbers themselves. Reading and writing one girder
 * must therefore use the same list.
 */
#include <cmath>
#include <cstdio>

#include "app/model/UInputModello.h"
#include "platform/vantor/Errori.h"

namespace movra {
namespace {

std::string Formatta(const char* modello, int a, int b)
{
    // The format may use at most the two integers, and text beyond 199 bytes is cut.
    char buf[200];
    std::snprintf(buf, sizeof buf, modello, a, b);
    return buf;
}

} // namespace

// A position in the result, counted from 1, is the section number the editor works with. If only
// types 2 and 5 have a positive first parameter, the result is {2, 5} and editor number 2 means
// type 5. A type whose parameters raise EMovra is left out, so it does not stop the listing.
std::vector<int> TipologieTravatura(const nubrel::TInputMovra& m)
{
    std::vector<int> r;
    for (int t = 1; t <= m.EditorTipologie.numTipologie(); ++t) {
        try {
            const auto p = m.EditorTipologie.getParametri(t);
            if (p[0] > 0)
                r.push_back(t);
        } catch (const vantor::EMovra&) {
        }
    }
    return r;
}

// Inverse of the mappa lookup in ScriviTravatura: with {2, 5}, type 5 gives 2 and type 3 gives 0.
// Zero is not a valid editor number, which is how later steps recognise a type that is no longer
// in the list.
int NumeroEditorTravatura(const std::vector<int>& mappa, int tipo)
{
    for (std::size_t i = 0; i < mappa.size(); ++i)
        if (mappa[i] == tipo)
            return static_cast<int>(i) + 1;
    return 0;
}

TTravaturaEdit DaTravatura(const nubrel::TTRV_Dati& d, const std::vector<int>& mappa)
{
    TTravaturaEdit t;
    for (std::size_t i = 0; i < d.Nodi.size(); ++i) {
        const auto& n = d.Nodi[i];
        const int k = static_cast<int>(i);
        t.Nodi.push_back({n.X, n.Y, n.Flag, k == d.Appoggio1 || k == d.Appoggio2});
    }
    for (const auto& a : d.Aste) {
        TTravaturaEdit::Asta e;
        e.Sezione = NumeroEditorTravatura(mappa, a.Sezione);
        e.Ni = a.Ni;
        e.Nf = a.Nf;
        e.Flag1 = a.Flag1;
        e.Flag2 = a.Flag2;
        // The record counts its values from 1 and holds hundredths: 45 in its slot 1 becomes 0.45
        // in Valori[0].
        for (int v = 0; v < 12; ++v)
            e.Valori[v] = a.Valori[v + 1] / 100.0;
        e.ConnIni = a.ConnIni;
        e.ConnFin = a.ConnFin;
        t.Aste.push_back(e);
    }
    return t;
}

// The returned text and scritta are separate answers. Text with scritta false means dati was left
// alone; text with scritta true is a remark about a girder that has been stored all the same.
std::string ScriviTravatura(const TTravaturaEdit& t, const std::vector<int>& mappa, nubrel::TTRV_Dati& dati, bool& scritta)
{
    scritta = false;
    const int na = static_cast<int>(t.Aste.size()), nn = static_cast<int>(t.Nodi.size());
    if (na > nubrel::TTRV_Dati::MaxAste)
        return Formatta("Il numero di aste inserite (%d) è maggiore del massimo consentito (%d)", na, nubrel::TTRV_Dati::MaxAste);
    if (nn > nubrel::TTRV_Dati::MaxNodi)
        return Formatta("Il numero di nodi inseriti (%d) è maggiore del massimo consentito (%d)", nn, nubrel::TTRV_Dati::MaxNodi);
    // Everything is checked before the record is touched, so that it is
    // never left half written.
    for (int i = 0; i < na; ++i) {
        const auto& a = t.Aste[static_cast<std::size_t>(i)];
        // Written as !(x >= 0) so that NaN is refused too. The upper limit is tested on the
        // rounded hundredths, the number that has to fit a uint8_t: 2.554 becomes 255 and passes,
        // 2.56 becomes 256 and fails.
        for (int v = 0; v < 12; ++v)
            if (!(a.Valori[v] >= 0) || std::lround(a.Valori[v] * 100) > 255)
                return Formatta("Il valore %d dell'asta %d deve essere compreso tra 0 e 2.55", v + 1, i + 1);
        // Also catches the 0 that DaTravatura leaves for a lost type, and keeps the mappa[Sezione
        // - 1] lookup below within bounds.
        if (a.Sezione < 1 || a.Sezione > static_cast<int>(mappa.size()))
            return Formatta("La sezione dell'asta %d non è tra le tipologie ammesse (da 1 a %d)", i + 1, static_cast<int>(mappa.size()));
        if (a.Ni < 0 || a.Ni >= nn || a.Nf < 0 || a.Nf >= nn || a.Ni == a.Nf)
            return Formatta("L'asta %d deve collegare due nodi diversi della travatura (da 0 a %d)", i + 1, nn - 1);
    }
    // NaN needs the isfinite test: comparisons with it are false, so the 1e6 limits alone would
    // let it through.
    for (const auto& n : t.Nodi)
        if (!std::isfinite(n.X) || !std::isfinite(n.Y) || std::abs(n.X) > 1e6 || std::abs(n.Y) > 1e6)
            return "Le coordinate dei nodi della travatura non sono valide";

    nubrel::TTRV_Dati d;
    for (const auto& a : t.Aste) {
        nubrel::TTRV_Asta r;
        r.Sezione = static_cast<int16_t>(mappa[static_cast<std::size_t>(a.Sezione - 1)]);
        r.Ni = static_cast<int16_t>(a.Ni);
        r.Nf = static_cast<int16_t>(a.Nf);
        r.Flag1 = a.Flag1;
        r.Flag2 = a.Flag2;
        for (int v = 0; v < 12; ++v)
            r.Valori[v + 1] = static_cast<uint8_t>(std::lround(a.Valori[v] * 100));
        r.ConnIni = a.ConnIni;
        r.ConnFin = a.ConnFin;
        d.Aste.push_back(r);
    }
    for (std::size_t i = 0; i < t.Nodi.size(); ++i) {
        const auto& n = t.Nodi[i];
        d.Nodi.push_back({static_cast<float>(n.X), static_cast<float>(n.Y), n.Flag});
        if (n.Appoggio) {
            if (d.Appoggio1 < 0)
                d.Appoggio1 = static_cast<int16_t>(i);
            else
                d.Appoggio2 = static_cast<int16_t>(i);
        }
    }
    // Makes Appoggio1 the support with the smaller X, whatever order the nodes were entered in.
    // Supports at node 0 (X 400) and node 3 (X 0) are stored as 3 and 0.
    if (d.Appoggio1 >= 0 && d.Appoggio2 >= 0 &&
        d.Nodi[static_cast<std::size_t>(d.Appoggio2)].X < d.Nodi[static_cast<std::size_t>(d.Appoggio1)].X)
        std::swap(d.Appoggio1, d.Appoggio2);
    // The caller's record is replaced here, so the two checks that follow can only report, not
    // refuse.
    dati = std::move(d);
    scritta = true;

    if (dati.Appoggio1 < 0 || dati.Appoggio2 < 0)
        return "Il numero di attacchi deve essere pari a 2";
    // A node is free when no member has it as Ni or Nf. The first one found ends the search.
    for (int i = 0; i < nn; ++i) {
        bool usato = false;
        for (const auto& a : dati.Aste)
            usato = usato || a.Ni == i || a.Nf == i;
        if (!usato)
            return "Non è consentito l'utilizzo di travature aventi nodi liberi";
    }
    return {};
}

// Tries one panel more at a time and stops at the first count that breaks either limit, so the
// result is at least 1. Three panels take 8 nodes and 13 members for Pratt or Howe, 7 and 11 for
// Warren. The formulas must stay in step with what GeneraTravatura creates.
int CampiMassimiTravatura(TSchemaTravatura schema)
{
    // Pratt and Howe: 2n + 2 nodes, 4n + 1 members; Warren: 2n + 1 nodes,
    // 4n - 1 members.
    const bool montanti = schema != TSchemaTravatura::Warren;
    int n = 1;
    while (true) {
        const int m = n + 1;
        const int nodi = montanti ? 2 * m + 2 : 2 * m + 1, aste = montanti ? 4 * m + 1 : 4 * m - 1;
        if (nodi > nubrel::TTRV_Dati::MaxNodi || aste > nubrel::TTRV_Dati::MaxAste)
            return n;
        n = m;
    }
}

// Nodes are numbered along the bottom chord from 0 to n, then along the top chord from n + 1, and
// the member loops rely on that numbering. The section numbers are the editor's; they are checked
// here only from below, their upper bound being tested by ScriviTravatura.
TTravaturaEdit GeneraTravatura(const TDatiGenerazioneTravatura& g)
{
    if (!(g.Luce > 0) || g.Luce > 1e5)
        throw vantor::EMovra("La luce della travatura deve essere maggiore di zero (cm)");
    if (!(g.Altezza > 0) || g.Altezza > 1e5)
        throw vantor::EMovra("L'altezza della travatura deve essere maggiore di zero (cm)");
    const int nmax = CampiMassimiTravatura(g.Schema);
    if (g.Campi < 1 || g.Campi > nmax)
        throw vantor::EMovra(Formatta("Il numero di campi deve essere compreso tra %d e %d", 1, nmax));
    if (g.SezioneCorrenti < 1 || g.SezioneParete < 1)
        throw vantor::EMovra("Scegliere la sezione dei correnti e quella delle aste di parete");

    const int n = g.Campi;
    const double passo = g.Luce / n;
    TTravaturaEdit t;
    // The two ends of the bottom chord are the supports. A span of 400 in 4 panels puts nodes at X
    // 0, 100, 200, 300 and 400.
    for (int i = 0; i <= n; ++i)
        t.Nodi.push_back({passo * i, 0, 0, i == 0 || i == n});
    const bool montanti = g.Schema != TSchemaTravatura::Warren;
    // Warren has one top node above the middle of each panel, at 50, 150, 250 and 350 in the same
    // example; the other schemes repeat the five bottom abscissae.
    const int superiori = montanti ? n + 1 : n;
    for (int i = 0; i < superiori; ++i)
        t.Nodi.push_back({montanti ? passo * i : passo * (i + 0.5), g.Altezza, 0, false});
    auto asta = [&t](int ni, int nf, int sezione) {
        TTravaturaEdit::Asta a;
        a.Ni = ni, a.Nf = nf, a.Sezione = sezione;
        t.Aste.push_back(a);
    };
    const int s0 = n + 1; // first top node
    for (int i = 0; i < n; ++i)
        asta(i, i + 1, g.SezioneCorrenti);
    for (int i = 0; i + 1 < superiori; ++i)
        asta(s0 + i, s0 + i + 1, g.SezioneCorrenti);
    if (montanti) {
        for (int i = 0; i <= n; ++i)
            asta(i, s0 + i, g.SezioneParete);
        for (int i = 0; i < n; ++i) {
            // The middle panel of an odd count takes the left half's diagonal:
            // symmetric loads give it no shear.
            const bool sinistra = 2 * i + 1 <= n;
            // Pratt diagonals fall towards midspan and Howe ones rise towards it, so the direction
            // flips between the halves. The left half is panels 0 and 1 out of 4, or 0 to 2 out of
            // 5.
            const bool caleVersoMezzeria = g.Schema == TSchemaTravatura::Pratt;
            if (sinistra == caleVersoMezzeria)
                asta(s0 + i, i + 1, g.SezioneParete); // from the top at the left to the bottom at the right
            else
                asta(i, s0 + i + 1, g.SezioneParete);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            asta(i, s0 + i, g.SezioneParete);
            asta(s0 + i, i + 1, g.SezioneParete);
        }
    }
    return t;
}

// With conversione the record is rewritten without calling modifica. An empty callback, or one
// that returns false, leaves dati untouched and gives an empty text with modificata false.
std::string GestisciInputTravatura(const nubrel::TInputMovra& m, bool conversione, nubrel::TTRV_Dati& dati, bool& modificata,
                                   const std::function<bool(TTravaturaEdit&, const std::vector<int>&)>& modifica)
{
    modificata = false;
    const auto mappa = TipologieTravatura(m);
    TTravaturaEdit t = DaTravatura(dati, mappa);
    if (conversione) {
        // A girder whose section types are gone is not converted.
        for (const auto& a : t.Aste)
            if (a.Sezione < 1)
                return {};
    } else if (!modifica || !modifica(t, mappa)) {
        return {};
    }
    bool scritta = false;
    const std::string messaggio = ScriviTravatura(t, mappa, dati, scritta);
    modificata = scritta;
    return messaggio;
}

} // namespace movra
