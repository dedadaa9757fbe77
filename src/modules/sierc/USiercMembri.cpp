/*
 * Turns the flat value lists of a TModuloSierc into the page of one beam, column or wall: a page
 * number, a title and labelled text fields. Members are addressed by an index from 0, and their
 * values sit in blocks of fixed length, except the column stirrups, whose length depends on the
 * shape. Bar lists arrive as text such as "@16@20", are split and converted, and their areas are
 * then gathered into four layers. A text that must be a number and is not ends the work with
 * vantor::EMovra, so no half-built page is returned. Nothing is kept between calls.
 */
#include "modules/sierc/USiercMembri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>

#include <fmt/format.h>

#include "platform/vantor/Errori.h"

namespace sierc {

// Strict conversion, independent of the locale: the decimal mark is a point, and a leading blank
// or "+" is refused. `dove` only tells the reader of the message where the text came from.
double NumeroSierc(const std::string& t, const char* dove)
{
    double v = 0;
    const char* fine = t.data() + t.size();
    const auto [p, ec] = std::from_chars(t.data(), fine, v);
    // The end check refuses a number followed by anything else: "3,5" stops at the comma and "12 "
    // at the blank. The finiteness check is needed because from_chars accepts "inf" and "nan" as
    // numbers.
    if (t.empty() || ec != std::errc() || p != fine || !std::isfinite(v))
        throw vantor::EMovra(fmt::format("File SI-ERC: \"{}\" non è un numero ({}).", t, dove));
    return v;
}

namespace {

double Numero(const std::string& t, const char* dove) { return NumeroSierc(t, dove); }

// Value k (from 1) of block i of a section.
const std::string& ValoreBlocco(const TModuloSierc& m, int sezione, std::size_t lunghezza, std::size_t i,
                                std::size_t k)
{
    // Blocks count from 0 but values inside them from 1. With blocks of 8 values, value 3 of block
    // 2 is at 2 * 8 + 3 - 1 = 18.
    return m.Valore(sezione, i * lunghezza + k - 1);
}

// The section's own heading goes into the error message, so `sezione` must also be a valid index
// of IntestazioniSezioniSierc.
double NumeroBlocco(const TModuloSierc& m, int sezione, std::size_t lunghezza, std::size_t i, std::size_t k)
{
    return Numero(ValoreBlocco(m, sezione, lunghezza, i, k), IntestazioniSezioniSierc[static_cast<std::size_t>(sezione)]);
}

std::string F2(double v) { return FmtF(v, 2); }
// A value such as -0.3 rounds to negative zero, which compares equal to 0; it is replaced by a
// plain 0.0 so that no minus sign reaches the text.
std::string F0(double v) { return FmtF(std::round(v) == 0 ? 0.0 : v, 0); }
// Rounds to the nearest whole number, halves away from zero: "2.5" gives 3 and "1.00" gives 1.
std::string Intero(const std::string& t, const char* dove) { return FmtI(std::llround(Numero(t, dove))); }

// The points (x, y pairs) and the diameters of one bar list pair.
void BarreDellaLista(const std::string& punti, const std::string& diametri, std::vector<double>& p,
                     std::vector<double>& d)
{
    p = NumeriListaBarre(punti);
    d = NumeriListaBarre(diametri);
    // Each diameter needs its x and its y, so 4 bars take 8 coordinates. The mismatch is refused
    // here because the layer functions would quietly stop at the shorter list. Two empty lists
    // agree, and mean no bars.
    if (p.size() != 2 * d.size())
        throw vantor::EMovra(fmt::format("File SI-ERC: {} coordinate per {} barre nella lista delle armature.",
                                         p.size(), d.size()));
}

// From mm² to cm²: a 16 mm bar has 201.06 mm², which is 2.01 cm².
double AreaCm2(double d) { return AreaBarra(d) / 100; }

} // namespace

// The separator opens a piece rather than closing one. "@16@20" gives "16" and "20", "@" gives one
// empty piece, and text before the first separator is dropped, so a text without any separator
// gives no pieces.
TVetStr DividiStringa(const std::string& testo, char separatore)
{
    TVetStr pezzi;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] == separatore)
            pezzi.emplace_back();
        else if (!pezzi.empty())
            pezzi.back() += testo[i];
    }
    return pezzi;
}

// An empty list is valid and means no bars. A list such as "@16@" is refused, since its last piece
// is empty and an empty text is not a number.
std::vector<double> NumeriListaBarre(const std::string& lista)
{
    if (lista.empty())
        return {};
    // Checked before splitting, because DividiStringa would drop the leading text without a word:
    // "16@20" would come out as the single number 20.
    if (lista[0] != '@')
        throw vantor::EMovra(fmt::format("File SI-ERC: la lista delle armature \"{}\" non comincia con \"@\".", lista));
    const TVetStr pezzi = DividiStringa(lista, '@');
    // The limit counts numbers, not bars: a list of points uses two for each bar. It is checked
    // before any conversion or allocation of the result.
    if (pezzi.size() > MaxNumeriListaBarre)
        throw vantor::EMovra(fmt::format("File SI-ERC: {} numeri nella lista delle armature, al più {}.", pezzi.size(),
                                         MaxNumeriListaBarre));
    std::vector<double> v;
    v.reserve(pezzi.size());
    for (const auto& p : pezzi)
        v.push_back(Numero(p, "lista delle armature"));
    return v;
}

double AreaBarra(double d) { return d * (d * std::numbers::pi) / 4; }

// Gathers the bars into layers along one axis, from their coordinates `c`. Slot 0 of Aree is the
// layer at the smallest coordinate and slot 3 the one at the largest; slots 1 and 2 lie between
// them. Areas are in cm² from diameters in mm.
TStratiAsse StratiArmatura(const std::vector<double>& c, const std::vector<double>& diametri)
{
    TStratiAsse s;
    // Only bars with both a coordinate and a diameter count; the extremes below look at the same
    // first `nb` entries.
    const std::size_t nb = std::min(c.size(), diametri.size());
    if (nb == 0)
        return s;
    std::set<double> distinti;
    for (std::size_t i = 0; i < nb; ++i)
        if (c[i] != 0)
            distinti.insert(c[i]);
    // The number of distinct non-zero coordinates picks the rule below. They are compared exactly,
    // so 5 and 5.001 count as two.
    const std::size_t n = distinti.size();
    s.Min = *std::min_element(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(nb));
    s.Max = *std::max_element(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(nb));
    const double r = s.Max - s.Min;
    // Min and Max are already set at this point, so a caller still gets the position when no areas
    // are shared out.
    if (n < 2)
        return s;
    for (std::size_t i = 0; i < nb; ++i) {
        const double a = AreaCm2(diametri[i]);
        const double x = c[i];
        if (n == 2) {
            // Two levels use the outer slots only, split at the middle. From 5 to 45, bars up to
            // 25 go to slot 0 and the others to slot 3.
            s.Aree[x <= s.Min + r / 2 ? 0 : 3] += a;
        } else if (n == 3) {
            // With three levels the middle one takes slot 1 and slot 2 stays unused. From 5 to 45
            // the bounds are 15 and 35, so a bar at 25 goes to slot 1.
            s.Aree[x <= s.Min + r / 4 ? 0 : x < s.Min + 3 * r / 4 ? 1 : 3] += a;
        } else {
            // Four levels or more are grouped by sixths of the reach, with the middle as inner
            // bound. From 5 to 45 the bounds are 11.67, 25 and 38.33: bars at 5, 18, 32 and 45
            // fall in slots 0, 1, 2 and 3.
            const double m = s.Min + r / 2;
            if (x <= s.Min + r / 6)
                s.Aree[0] += a;
            else if (x < m - 0.1)
                s.Aree[1] += a;
            else if (std::abs(x - m) < 0.1) {
                // A bar on the middle line belongs half to each middle layer.
                s.Aree[1] += a / 2;
                s.Aree[2] += a / 2;
            } else if (x < s.Min + 5 * r / 6)
                s.Aree[2] += a;
            else
                s.Aree[3] += a;
        }
    }
    // The inner levels are nominal positions, not the bars' own: the middle for three levels, the
    // thirds for more. From 5 to 45 that is 25, or 18.33 and 31.67.
    if (n == 3)
        s.Livello1 = s.Min + r / 2;
    else if (n > 3) {
        s.Livello1 = s.Min + r / 3;
        s.Livello2 = s.Min + 2 * r / 3;
    }
    return s;
}

// Bars with the same y lie on a line parallel to x, so the y values make the first result and the
// x values the second. Swapping them would exchange the two directions on the column page.
TStratiPilastro StratiPilastro(const std::vector<double>& punti, const std::vector<double>& diametri)
{
    std::vector<double> x, y;
    for (std::size_t i = 0; i + 1 < punti.size(); i += 2) {
        x.push_back(punti[i]);
        y.push_back(punti[i + 1]);
    }
    return {StratiArmatura(y, diametri), StratiArmatura(x, diametri)};
}

// Layers of a beam section, numbered from the top: index 0 is the highest and 3 the lowest, the
// reverse of StratiArmatura. The two unnamed widths play no part in the result. Heights and
// coordinates must share one unit, with y growing upwards from the bottom of the section.
std::array<double, 4> StratiTrave(const std::vector<double>& punti, const std::vector<double>& diametri, double,
                                  double, double h, double hf)
{
    std::array<double, 4> aree{};
    std::vector<double> y;
    for (std::size_t i = 1; i < punti.size(); i += 2)
        y.push_back(punti[i]);
    const std::size_t nb = std::min(y.size(), diametri.size());
    if (nb == 0)
        return aree;
    const double ymin = *std::min_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(nb));
    const double ymax = *std::max_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(nb));
    for (std::size_t i = 0; i < nb; ++i) {
        const double a = AreaCm2(diametri[i]);
        const double v = y[i];
        int g;
        if (hf != 0) {
            // A T: the flange's bars are the top layers, those of the web
            // split between the bottom two by the web's reach.
            const double e = (h - hf) + (h - ymax);
            // Example with h = 50, hf = 10, ymin = 3 and ymax = 47: e = 40 + 3 = 43, so q1 = 13,
            // q3 = 33 and j = 45. Bars at 3, 20, 42 and 47 go to layers 3, 2, 1 and 0.
            const double q1 = ymin + (e - ymin) / 4, q3 = ymin + 3 * (e - ymin) / 4, j = h - hf / 2;
            g = v < q1 ? 3 : v < q3 ? 2 : v <= j ? 1 : 0;
        } else {
            const double r = ymax - ymin;
            // Rectangular section, by sixths and the middle. From 5 to 45 the bounds are 11.67, 25
            // and 38.33. When the bars share one height the reach is 0 and they all count as the
            // bottom layer.
            g = v <= ymin + r / 6 ? 3 : v < ymin + r / 2 ? 2 : v < ymin + 5 * r / 6 ? 1 : 0;
        }
        aree[static_cast<std::size_t>(g)] += a;
    }
    return aree;
}

// The stirrup values of the columns follow one another with lengths that depend on the shape, so
// the start is the sum over the columns before. After one rectangular and one circular column, the
// third starts at 6 + 4 = 10. These lengths must match the values PaginaPilastro reads for each
// shape.
std::size_t PosizioneStaffePilastro(const TModuloSierc& m, std::size_t pilastro)
{
    std::size_t p = 0;
    for (std::size_t k = 0; k < pilastro; ++k) {
        const std::string& forma = ValoreBlocco(m, SezCAPilastri, BloccoCAPilastri, k, 3);
        p += forma == "Rettangolare" ? 6 : forma == "Circolare" ? 4 : 0;
    }
    return p;
}

// Finds the first field whose label matches exactly, spaces and units included, so changing a
// label in a page builder changes what can be found. The pointer refers to an element of Campi and
// lasts no longer than it; nullptr means no such label.
const TCampoPaginaSierc* TPaginaMembroSierc::Campo(const std::string& etichetta) const
{
    for (const auto& c : Campi)
        if (c.Etichetta == etichetta)
            return &c;
    return nullptr;
}

std::size_t NumeroTraviSierc(const TModuloSierc& m)
{
    const auto& s = m.Sezione(SezCADatiStrutturali);
    // The fixed leading values are followed by two values per beam. The size test comes first
    // because the subtraction is unsigned and would wrap on a short section. An incomplete last
    // pair is not counted: 7 values after the leading ones give 3 beams.
    return s.size() > ValoriIniziDatiStrutturali ? (s.size() - ValoriIniziDatiStrutturali) / 2 : 0;
}

// Whole blocks only: the division drops an incomplete last block.
std::size_t NumeroPilastriSierc(const TModuloSierc& m) { return m.Sezione(SezCAPilastri).size() / BloccoCAPilastri; }

std::size_t NumeroParetiSierc(const TModuloSierc& m) { return m.Sezione(SezCAPareti).size() / BloccoCAPareti; }

std::string DescrTipoPilastro(int codice)
{
    switch (codice) {
    case 0: return "pilastro interno";
    case 1: return "pilastro esterno in x";
    case 2: return "pilastro esterno in y";
    case 3: return "pilastro d'angolo";
    default: return {};
    }
}

std::string TipologiaPareteSierc(const std::string& codice)
{
    // Compared as a number, so "1" and "1.00" read the same. A number other than 0 and 1 gives an
    // empty text, while a text that is not a number is refused.
    const double v = Numero(codice, "tipologia della parete");
    if (v == 0)
        return "debolmente armata";
    if (v == 1)
        return "fortemente armata";
    return {};
}

// Handles both end sections of beam `i`. Section `s` has its points and diameters at values 2s + 1
// and 2s + 2 of the bar block, and its sizes at 8s + 1 to 8s + 4 of the data block, so the second
// section starts at value 9.
TStratiTraveSierc StratiTraveSierc(const TModuloSierc& m, std::size_t i)
{
    TStratiTraveSierc t;
    bool primo = true;
    for (std::size_t s = 0; s < 2; ++s) {
        std::vector<double> p, d;
        BarreDellaLista(ValoreBlocco(m, SezArmLongTravi, BloccoArmLongTravi, i, 2 * s + 1),
                        ValoreBlocco(m, SezArmLongTravi, BloccoArmLongTravi, i, 2 * s + 2), p, d);
        const auto dato = [&](std::size_t k) { return NumeroBlocco(m, SezCADatiTravi, BloccoDatiTravi, i, 8 * s + k); };
        // All four sizes are converted, so a width that is not a number stops the call even though
        // StratiTrave ignores the widths. The last is the flange height, where 0 selects the
        // rectangular rule.
        t.Aree[s] = StratiTrave(p, d, dato(1), dato(2), dato(3), dato(4));
        t.NumBarre[s] = d.size();
        for (const double x : d) {
            // The minimum runs over both sections together. The first bar must replace the initial
            // value, not be compared with it; without bars that value stays.
            t.DiametroMinimo = primo ? x : std::min(t.DiametroMinimo, x);
            primo = false;
        }
    }
    return t;
}

TPaginaMembroSierc PaginaTrave(const TModuloSierc& m, std::size_t i)
{
    TPaginaMembroSierc p;
    p.Pagina = 12;
    // The names come in pairs after the leading values: beam 2 has its floor at offset 4 and its
    // own name at offset 5. `i` must be below NumeroTraviSierc.
    const std::string& solaio = m.Valore(SezCADatiStrutturali, ValoriIniziDatiStrutturali + 2 * i);
    const std::string& trave = m.Valore(SezCADatiStrutturali, ValoriIniziDatiStrutturali + 2 * i + 1);
    p.Titolo = solaio + " - " + trave;
    auto& c = p.Campi;
    c.push_back({"Tipologia Solaio:", solaio});
    c.push_back({"Tipologia Trave nel solaio corrente:", trave});
    static const char* const dati[8] = {"Base superiore", "Base inferiore", "Altezza totale", "Altezza ala",
                                        "Copriferro", "Luce campata", "Lunghezza zona critica", "Carico lineare su campata"};
    static const char* const unita[8] = {"[cm]", "[cm]", "[cm]", "[cm]", "[cm]", "[m]", "[cm]", "[kN/m]"};
    const TStratiTraveSierc strati = StratiTraveSierc(m, i);
    for (std::size_t s = 0; s < 2; ++s) {
        const std::string sez = fmt::format("({}° Sezione)", s + 1);
        // The labels follow the order of the eight values in the block. Only the span and the
        // load, k = 5 and k = 7, are told apart as outer and inner; the values are copied as text,
        // as written.
        for (std::size_t k = 0; k < 8; ++k) {
            std::string nome = dati[k];
            if (k == 5 || k == 7)
                nome += s == 0 ? " esterna" : " interna";
            c.push_back({fmt::format("{} {} {}:", nome, sez, unita[k]),
                         ValoreBlocco(m, SezCADatiTravi, BloccoDatiTravi, i, 8 * s + k + 1)});
        }
    }
    for (std::size_t s = 0; s < 2; ++s) {
        for (std::size_t g = 0; g < 4; ++g)
            c.push_back({fmt::format("Area del {}° strato della {}° sezione [cm²]:", g + 1, s + 1), F2(strati.Aree[s][g])});
        c.push_back({fmt::format("Numero barre d'armatura ({}° Sezione)", s + 1), FmtI(static_cast<int64_t>(strati.NumBarre[s]))});
    }
    c.push_back({"Diametro minimo Barre [mm]", F0(strati.DiametroMinimo)});
    // The module's data gives no lap length, so the field starts at 0; the workbook export takes
    // the typed text as an argument of its own.
    c.push_back({"Lunghezza di sovrapposizione delle armature longitudinali [m]", "0", true});
    for (std::size_t s = 0; s < 2; ++s) {
        const std::string sez = fmt::format("({}° Sezione)", s + 1);
        c.push_back({"Diametro barre staffa in zona critica " + sez + " [mm]:",
                     ValoreBlocco(m, SezArmTrasvTravi, BloccoArmTrasvTravi, i, 3 * s + 1)});
        c.push_back({"Numero bracci della staffa in direzione z " + sez + ":",
                     ValoreBlocco(m, SezArmTrasvTravi, BloccoArmTrasvTravi, i, 3 * s + 2)});
        c.push_back({"Passo staffe in zona critica " + sez + " [cm]:",
                     ValoreBlocco(m, SezArmTrasvTravi, BloccoArmTrasvTravi, i, 3 * s + 3)});
    }
    static const char* const risultati[4] = {"Momento nella 1° sezione [kNm]:", "Rotazione del nodo della 1° sezione [rad]:",
                                             "Momento nella 2° sezione [kNm]:", "Rotazione del nodo della 2° sezione [rad]:"};
    for (std::size_t k = 0; k < 4; ++k)
        c.push_back({risultati[k], ValoreBlocco(m, SezTraviRisult, BloccoTraviRisult, i, k + 1)});
    return p;
}

TPaginaMembroSierc PaginaPilastro(const TModuloSierc& m, std::size_t i)
{
    TPaginaMembroSierc p;
    const std::string& forma = ValoreBlocco(m, SezCAPilastri, BloccoCAPilastri, i, 3);
    const bool rett = forma == "Rettangolare";
    // An unknown shape gives back a page still in its initial state, without title or fields,
    // before any value that depends on the shape is read.
    if (!rett && forma != "Circolare")
        return p;
    p.Pagina = rett ? 14 : 15;
    p.Titolo = ValoreBlocco(m, SezCAPilastri, BloccoCAPilastri, i, 2) + " - " + forma;
    auto& c = p.Campi;
    const auto dato = [&](std::size_t k) -> const std::string& {
        return ValoreBlocco(m, SezCADatiPilastri, BloccoCADatiPilastri, i, k);
    };
    static const char* const posizioni[4] = {"Pilastro interno", "Pilastro esterno in X", "Pilastro esterno in Y",
                                             "Pilastro d'angolo"};
    // The code is rounded to a whole number and must lie in 0 to 3 to index the table; any other
    // number gives an empty text.
    const auto posizione = [&](std::size_t k) {
        const long long v = std::llround(Numero(dato(k), "tipologia del pilastro"));
        return v >= 0 && v < 4 ? std::string(posizioni[v]) : std::string();
    };
    c.push_back({"Piano", Intero(ValoreBlocco(m, SezCAPilastri, BloccoCAPilastri, i, 1), "piano del pilastro")});
    c.push_back({"Tipologia pilastro al piano 1", posizione(1)});
    c.push_back({"Tipologia pilastro nel piano corrente", posizione(2)});
    const std::size_t staffe = PosizioneStaffePilastro(m, i);
    // Stirrup value `k`, from 1, of this column. Valid up to 6 for a rectangular column and 4 for
    // a circular one; beyond that it would read the next column's values.
    const auto trasv = [&](std::size_t k) -> const std::string& { return m.Valore(SezArmTrasvPilastri, staffe + k - 1); };
    const std::string& longA = ValoreBlocco(m, SezArmLongPilastri, BloccoArmLongPilastri, i, 1);
    const std::string& longB = ValoreBlocco(m, SezArmLongPilastri, BloccoArmLongPilastri, i, 2);
    if (rett) {
        c.push_back({"Dimensione lungo x [cm]:", dato(3)});
        c.push_back({"Dimensione lungo y [cm]:", dato(4)});
        c.push_back({"Lunghezza zona critica [cm]:", dato(5)});
        std::vector<double> pt, d;
        BarreDellaLista(longA, longB, pt, d);
        const TStratiPilastro s = StratiPilastro(pt, d);
        for (const auto& [asse, g] : {std::pair{"x", &s.ParalleliX}, std::pair{"y", &s.ParalleliY}}) {
            const double liv[4] = {g->Min, g->Livello1, g->Livello2, g->Max};
            for (std::size_t k = 0; k < 4; ++k)
                c.push_back({fmt::format("posizione del {}° strato di armatura // a {} [cm]:", k + 1, asse), F2(liv[k])});
        }
        for (const auto& [asse, g] : {std::pair{"x", &s.ParalleliX}, std::pair{"y", &s.ParalleliY}})
            for (std::size_t k = 0; k < 4; ++k)
                c.push_back({fmt::format("Area del {}° strato di armatura // a {} [cm²]:", k + 1, asse), F2(g->Aree[k])});
        c.push_back({"Numero dei ferri:", FmtI(static_cast<int64_t>(d.size()))});
        // The emptiness test comes first because min_element of an empty list gives its end, which
        // must not be dereferenced. The next field needs it too, as it takes the first diameter of
        // the list as that of the corner bars.
        c.push_back({"Diametro minimo barre [mm]:", d.empty() ? "0" : F0(*std::min_element(d.begin(), d.end()))});
        c.push_back({"Diametro barre d'angolo [mm]:", d.empty() ? "0" : F0(d.front())});
        c.push_back({"Lunghezza di sovrapposizione armature longitudinali [m]:", "0", true});
        c.push_back({"Diametro barre staffa [mm]:", trasv(1)});
        c.push_back({"Bracci in X :", trasv(2)});
        c.push_back({"Bracci in Y :", trasv(3)});
        // The spacings are stored in another order than shown: value 4 is outside the critical
        // zone, 5 inside it, 6 in the joint. A circular column stores them as 2 inside, 3 in the
        // joint, 4 outside.
        c.push_back({"Passo staffe in zona critica [cm]:", trasv(5)});
        c.push_back({"Passo staffe fuori dalla zona critica [cm]:", trasv(4)});
        c.push_back({"Passo staffe nel nodo [cm]:", trasv(6)});
    } else {
        // The data file keeps the two diameters and the critical zone in
        // cm already: shown as written, to whole centimetres.
        c.push_back({"Diametro sezione [cm]:", F0(Numero(dato(3), "diametro del pilastro"))});
        c.push_back({"Diametro nucleo confinato [cm]:", F0(Numero(dato(4), "diametro del nucleo"))});
        c.push_back({"Lunghezza zona critica [cm]:", F0(Numero(dato(5), "zona critica"))});
        // For a circular column the two lists carry the number of bars and their diameter as first
        // pieces, not coordinates: "@8" shows 8. They are shown as text without a number check,
        // and an empty list leaves the field empty.
        const TVetStr a = DividiStringa(longA, '@'), b = DividiStringa(longB, '@');
        c.push_back({"Numero dei ferri:", a.empty() ? "" : a[0]});
        c.push_back({"Diametro barre [mm]:", b.empty() ? "" : b[0]});
        c.push_back({"Lunghezza di sovrapposizione armature longitudinali [m]:", "0", true});
        c.push_back({"Diametro barre staffa [mm]:", trasv(1)});
        c.push_back({"Passo staffe in zona critica [cm]:", trasv(2)});
        c.push_back({"Passo staffe nel nodo [cm]:", trasv(3)});
        c.push_back({"Passo staffe fuori dalla zona critica [cm]:", trasv(4)});
    }
    static const char* const risultati[9] = {
        "Taglio nella 1° sezione in direzione X [kN]:",
        "Taglio nella 1° sezione in direzione Y [kN]:",
        "Momento nella 2° sezione in direzione X [kNm]",
        "Momento nella 2° sezione in direzione Y [kNm]",
        "Azione assiale [kN ]:",
        "Spostamento in X del nodo in corrispondenza della 1° sezione [cm]:",
        "Spostamento in X del nodo in corrispondenza della 2° sezione [cm]:",
        "Spostamento in Y del nodo in corrispondenza della 1° sezione [cm]:",
        "Spostamento in Y del nodo in corrispondenza della 2° sezione [cm]:"};
    for (std::size_t k = 0; k < 9; ++k)
        c.push_back({risultati[k], ValoreBlocco(m, SezPilastriRisult, BloccoPilastriRisult, i, k + 1)});
    return p;
}

TPaginaMembroSierc PaginaParete(const TModuloSierc& m, std::size_t i)
{
    TPaginaMembroSierc p;
    p.Pagina = 17;
    p.Titolo = ValoreBlocco(m, SezCAPareti, BloccoCAPareti, i, 2);
    auto& c = p.Campi;
    c.push_back({"Nome Parete", p.Titolo});
    c.push_back({"Numero di Piano", Intero(ValoreBlocco(m, SezCAPareti, BloccoCAPareti, i, 1), "piano della parete")});
    // Label k - 1 belongs to value k of the wall's block, so the order here must follow the data
    // file. The array takes its size from the block length: a label too many does not compile,
    // while one too few would leave a null pointer.
    static const char* const campi[BloccoCADatiPareti] = {
        "Coordinata X del baricentro [m]:",
        "Coordinata Y del baricentro [m]",
        "Inclinazione rispetto a X[°]:",
        "Tipologia parete",
        "Lunghezza [m]",
        "Spessore parete [m]:",
        "Altezza critica [m]:",
        "Lunghezza pilastrino confinato [m]:",
        "Copriferro [cm]:",
        "Area distribuita verticale [cm²/m]:",
        "Numero barre d'armatura verticale al metro:",
        "Diametro minimo barre verticali [mm]:",
        "Area distribuita orizzontale [cm²/m]:",
        "Numero barre d'armatura orizzontale al metro:",
        "Diametro minimo barre orizzontali [mm]:",
        "Numero di legature al metro quadrato:",
        "Area totale delle barre verticali [cm²/m]:",
        "Diametro minimo delle barre verticali [mm]:",
        "Numero barre verticali:",
        "Diametro staffe aggiuntive [mm]:",
        "Passo staffe nel pilastrino confinato [cm]:",
        "Numero di bracci // allo spessore della parete:",
        "Numero di bracci // alla lunghezza della parete:",
        "Momento all'estremo iniziale nel piano della parete [kNm]:",
        "Taglio all'estremo iniziale nel piano della parete [kN]:",
        "Azione assiale [kN]:",
        "Base [cm]:",
        "Altezza [cm]:",
        "Luce netta [m]:",
        "Inclinazione dei fasci di armatura [°]:",
        "Armatura fasci di armatura [cm²]:",
        "Passo staffe fasci di armatura [cm]:",
        "Diametro minimo barre armatura di pelle [mm]:",
        "Passo minimo barre armatura di pelle [cm]:",
        "Numero barre di bordo:",
        "Diametro barre di bordo [mm]:",
        "Taglio di calcolo [kN]:"};
    for (std::size_t k = 1; k <= BloccoCADatiPareti; ++k) {
        const std::string& v = ValoreBlocco(m, SezCADatiPareti, BloccoCADatiPareti, i, k);
        std::string t = v;
        // Only the type code and the three bar counts are converted, and can therefore be refused;
        // the other values pass through as text.
        if (k == 4)
            t = TipologiaPareteSierc(v);
        else if (k == 11 || k == 14 || k == 19)
            t = F0(Numero(v, "numero di barre")); // counts, whole (older files wrote "6.00")
        // The shear of the coupling beam is kept in kN, as every force of
        // the wall's block: shown as written.
        c.push_back({campi[k - 1], t});
    }
    return p;
}

} // namespace sierc
