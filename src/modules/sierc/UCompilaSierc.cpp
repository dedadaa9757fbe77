/*
 * Fills the pages of the SI-ERC form from the sections of text values held in TModuloSierc, and
 * works out which controls each page lays out. CompilaPagineSierc runs one function per page in a
 * fixed order; these read their section by position through TLettura and write texts, choices,
 * ticks, grids and red marks into the shared TPagineSierc. Later steps rely on earlier ones:
 * control lists depend on ticks already set, and the identification page reads a choice made by
 * the first page. A bad value throws vantor::EMovra, which CompilaPagineSierc turns into a
 * message. ControlliDeiValoriSierc maps positions back to controls, so its offsets have to change
 * together with those of the page functions.
 */
#include "modules/sierc/UCompilaSierc.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "modules/sierc/UModuloSierc.h"
#include "modules/sierc/USiercPagine.h"
#include "modules/sierc/USiercTipi.h"
#include "platform/vantor/Errori.h"

namespace sierc {

// Index is the category, value is the page it opens. The two numberings part after 11 because the
// detail pages 12, 14, 15 and 17 have no category of their own: category 12 opens page 13 and
// category 13 opens page 16.
const std::array<int, NumCategorieModuloSierc> PaginaCategoriaModuloSierc = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 16};

const std::array<const char*, NumCategorieModuloSierc> TitoliCategorieModuloSierc = {
    "Dati generali", "Input sismico", "Condizioni stratigrafiche e topografiche", "Geomorfologia",
    "Tipologia/Destinazione d'uso", "Carichi di progetto e combinazioni", "Fondazioni", "Geometria",
    "Regolarità", "Identificazione strutturale", "CA - Dati strutturali", "CA - Travi", "CA - Pilastri",
    "CA - Pareti",
};

const std::array<const char*, NumPagineModuloSierc> TitoliPagineModuloSierc = {
    "Dati generali", "Input sismico", "Condizioni stratigrafiche e topografiche", "Geomorfologia",
    "Tipologia/Destinazione d'uso", "Carichi di progetto e combinazioni", "Fondazioni", "Geometria",
    "Regolarità", "Identificazione strutturale", "CA-Dati strutturali", "CA-Dati travi", "CA-Travi",
    "CA-Dati pilastri", "CA-Pilastro rettangolare", "CA-Pilastro circolare", "CA-Dati Pareti", "CA-Parete",
};

namespace {

const TControlloSierc ControlloVuoto{};
const TSegnoSierc SegnoVuoto{};
const TGrigliaPaginaSierc GrigliaVuota{};

// Builds a numbered control name: N("Edit", 41) gives "Edit41". The page functions lean on it
// wherever a run of controls follows a run of values.
std::string N(const char* radice, int i) { return radice + std::to_string(i); }

// A value of a section as the compile reads it: a position the section does
// not hold, or a text that is not the number its position holds, stops the
// compile with the place and the text.
class TLettura {
public:
    // Keeps a reference to the section, not a copy: the module has to outlive the reader, and a
    // value changed in the section during the compile is seen by the next read.
    TLettura(const TModuloSierc& m, int sezione) : v_(m.Sezione(sezione)), sezione_(sezione) {}
    std::size_t Conteggio() const { return v_.size(); }
    const std::string& T(long long i) const
    {
        // The sign is tested before the cast, since a negative position cast to std::size_t would
        // become a huge one. The message counts from 1, so a missing position 4 is reported as
        // value 5.
        if (i < 0 || static_cast<std::size_t>(i) >= v_.size())
            throw vantor::EMovra(fmt::format("Compilazione interrotta: la sezione \"{}\" ha {} valori, manca il valore {}.",
                                             IntestazioniSezioniSierc[static_cast<std::size_t>(sezione_)], v_.size(),
                                             i + 1));
        return v_[static_cast<std::size_t>(i)];
    }
    // Whole number with spaces allowed at both ends. " +12 " gives 12, while "12.0", "12a", a
    // blank text and a number too large for int all throw, because the entire trimmed text has to
    // be consumed.
    int I(long long i) const
    {
        const std::string& t = T(i);
        std::size_t a = 0, b = t.size();
        while (a < b && t[a] == ' ')
            ++a;
        while (b > a && t[b - 1] == ' ')
            --b;
        int valore = 0;
        const char* inizio = t.data() + a;
        // std::from_chars does not accept a leading plus, so it is stepped over here. A lone "+"
        // then leaves nothing to parse and is refused below.
        if (a < b && *inizio == '+')
            ++inizio;
        const auto r = std::from_chars(inizio, t.data() + b, valore);
        if (a == b || r.ec != std::errc() || r.ptr != t.data() + b)
            throw Errore(i, "un numero intero");
        return valore;
    }
    // Real number read with strtod, which skips leading white space and takes its decimal
    // separator from the current C locale. Trailing spaces are accepted, any other remainder is
    // not.
    double F(long long i) const
    {
        const std::string& t = T(i);
        char* fine = nullptr;
        const double valore = std::strtod(t.c_str(), &fine);
        std::size_t resto = static_cast<std::size_t>(fine - t.c_str());
        while (resto < t.size() && t[resto] == ' ')
            ++resto;
        // The finiteness test refuses "inf" and "nan", which strtod accepts, and a text such as
        // "1e999" that overflows to infinity.
        if (t.empty() || fine == t.c_str() || resto != t.size() || !std::isfinite(valore))
            throw Errore(i, "un numero");
        return valore;
    }
    // Matches the exact lower-case text "true". Any other content, blank included, counts as false
    // without an error, but a position the section does not hold still throws through T.
    bool Vero(long long i) const { return T(i) == "true"; }

private:
    vantor::EMovra Errore(long long i, const char* cosa) const
    {
        return vantor::EMovra(fmt::format("Compilazione interrotta: il valore {} della sezione \"{}\" non è {}: \"{}\".",
                                          i + 1, IntestazioniSezioniSierc[static_cast<std::size_t>(sezione_)], cosa,
                                          v_[static_cast<std::size_t>(i)]));
    }
    const std::vector<std::string>& v_;
    int sezione_;
};

void Rosso(TPagineSierc& p, const std::string& segno, bool rosso) { p.S(segno).Rosso = rosso; }

void Categoria(TPagineSierc& p, int k, bool rossa) { p.Categorie[static_cast<std::size_t>(k)].Rossa = rossa; }

// A variant text compared with 0 as the window compares it: as a number.
bool UgualeZero(const std::string& t)
{
    // The whole text has to be a number: "0", "0.0" and "-0" compare equal to zero, while a blank
    // text, "abc" and "0 " with a trailing space do not.
    char* fine = nullptr;
    const double v = std::strtod(t.c_str(), &fine);
    return fine != t.c_str() && *fine == '\0' && v == 0;
}

// Narrows the value to single precision before printing, so the digits shown are those of a float
// and not of the double that was computed.
std::string FormatoSingolo(double v, const char* formato)
{
    // The largest finite float has 39 digits before the point; with a sign, the point and four
    // decimals that makes 45 characters, so 64 hold the formats used here.
    char b[64];
    std::snprintf(b, sizeof b, formato, static_cast<double>(static_cast<float>(v)));
    return b;
}

// Fills a 2 by 4 factor grid from eight consecutive values starting at m, row by row. Column 0
// repeats the row heading, so row 2, column 3 comes from position m + 4 + 2 = m + 6.
void Matrice(TGrigliaPaginaSierc& g, const TLettura& l, long long m)
{
    g.Intestazioni = {"", "G1", "G2", "Qk1", "Qk2"};
    g.IntestazioniRighe = {"Qk1", "Qk2"};
    g.Righe.assign(2, std::vector<std::string>(5));
    for (int r = 1; r <= 2; ++r) {
        g.Righe[static_cast<std::size_t>(r - 1)][0] = g.IntestazioniRighe[static_cast<std::size_t>(r - 1)];
        for (int c = 1; c <= 4; ++c)
            g.Righe[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] = l.T(m + 4 * (r - 1) + (c - 1));
    }
}

// ---- pages 0 to 5

void PaginaDatiGenerali(TModuloSierc& m, TPagineSierc& p)
{
    // Fixed layout of 19 values: 0 to 4 hold the first text, three choices and a tick, 5 to 13 the
    // nine ticks of CheckBox2 to CheckBox10, 14 to 18 the remaining choice and texts.
    const TLettura l(m, sezione::DatiGenerali);
    int aperti = 0;
    // Copies a required text and marks it red when it is blank. The count it keeps decides the
    // colour of the category at the end, whether or not the form has been saved.
    auto testoObbligatorio = [&](const char* edit, const char* segno, long long i) {
        p.C(edit).Testo = l.T(i);
        const bool vuoto = p.C(edit).Testo.empty();
        Rosso(p, segno, vuoto);
        aperti += vuoto ? 1 : 0;
    };
    testoObbligatorio("Edit1", "Shape20", 0);
    p.C("ComboBox22").Voce = l.I(1);
    p.C("ComboBox24").Voce = l.I(2);
    if (l.Vero(3))
        p.C("CheckBox1").Spuntato = true;
    p.C("ComboBox25").Voce = l.I(4);
    const std::string codice = l.T(4);
    // Number of the last tick box hidden, starting from CheckBox2. Code "0" hides 2 to 10, "2"
    // hides 2 to 6, "3" hides 2 to 9; with "1" the limit is below the loop's start and nothing is
    // hidden. ControlliPaginaSierc lists the complementary boxes for page 0, so the two have to
    // agree.
    const int nascosteFinoA = codice == "0" ? 10 : codice == "2" ? 6 : codice == "3" ? 9 : 1;
    for (int k = 2; k <= nascosteFinoA; ++k)
        p.C(N("CheckBox", k)).Visibile = false;
    // CheckBox k takes its tick from position k + 3: CheckBox2 from 5, CheckBox10 from 13.
    for (int k = 2; k <= 10; ++k)
        if (l.Vero(k + 3))
            p.C(N("CheckBox", k)).Spuntato = true;
    p.C("ComboBox26").Voce = l.I(14);
    testoObbligatorio("Edit6", "Shape21", 15);
    testoObbligatorio("Edit7", "Shape22", 16);
    p.C("Edit8").Testo = l.T(17);
    p.C("Edit9").Testo = l.T(18);
    Categoria(p, 0, aperti > 0);
}

void PaginaInputSismico(TModuloSierc& m, TPagineSierc& p)
{
    // The layout moves with f, the number of grid rows at position 11: four values per row from
    // 12, then two values at 12 + 4f and 13 + 4f, the points per series at 14 + 4f, and the series
    // from 15 + 4f. With f = 2 the rows fill 12 to 19, the pair is at 20 and 21, the point count
    // at 22 and the series start at 23.
    const TLettura l(m, sezione::InputSismico);
    p.C("Edit10").Testo = l.T(0);
    p.C("ComboBox27").Voce = l.I(1);
    p.C("ComboBox28").Voce = l.I(2);
    for (int k = 0; k < 8; ++k)
        if (l.Vero(3 + k))
            p.C(N("CheckBox", 11 + k)).Spuntato = true;
    const int f = l.I(11);
    auto& g = p.G("StringGridEx1");
    g.Intestazioni.assign(IntestazioniSpettriSierc.begin(), IntestazioniSpettriSierc.end());
    g.Larghezze = {130, 70, 120, 250, 80};
    // A negative count gives an empty grid instead of a huge allocation. Rows have five cells but
    // the section supplies four; the last column stays blank.
    g.Righe.assign(static_cast<std::size_t>(std::max(f, 0)), std::vector<std::string>(5));
    for (int r = 1; r <= f; ++r)
        for (int c = 0; c <= 3; ++c)
            g.Righe[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] = l.T(12 + 4LL * (r - 1) + c);
    const std::string codice = CodiceInterventoSierc(m);
    const bool conAg = codice == "1" || codice == "2";
    for (const char* n : {"StaticText12", "StaticText17", "Edit13", "Edit14"})
        p.C(n).Visibile = conAg;
    p.S("Shape46").Visibile = conAg;
    // The two values are parsed, and so can stop the compile, only for codes "1" and "2". They are
    // shown multiplied by 9.81, so the text on the page differs from the one in the section: 0.25
    // appears as "2.4525".
    if (conAg) {
        p.C("Edit13").Testo = FormatoSingolo(l.F(12 + 4LL * f) * 9.81, "%1.4f");
        p.C("Edit14").Testo = FormatoSingolo(l.F(13 + 4LL * f) * 9.81, "%1.4f");
        Rosso(p, "Shape46", !m.Salvato);
        Categoria(p, 1, !m.Salvato);
    } else {
        Categoria(p, 1, false);
    }
    const int np = l.I(14 + 4LL * f);
    p.NumPuntiSpettro = np;
    // Two series of np points for each grid row, stored one after the other. With f = 2 and np =
    // 100, series 1 starts at 23 + 100 = 123; the 1LL factor makes the product 64-bit.
    p.Spettri.assign(static_cast<std::size_t>(std::max(2 * f, 0)),
                     std::vector<std::string>(static_cast<std::size_t>(std::max(np, 0))));
    for (int s = 0; s < 2 * f; ++s)
        for (int j = 0; j < np; ++j)
            p.Spettri[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)] = l.T(15 + 4LL * f + 1LL * s * np + j);
}

void PaginaCondStratTop(TModuloSierc& m, TPagineSierc& p)
{
    // Positions 0 to 6 are single values, 7 is the number of layers, and six values per layer
    // follow from 8. Layer 2 therefore starts at 14.
    const TLettura l(m, sezione::CondStratTop);
    int aperti = 0;
    p.C("ComboBox29").Voce = l.I(0);
    // This answer and the Shape24 one count as open until the form is saved, whatever the data
    // holds, because a person has to confirm them.
    Rosso(p, "Shape23", !m.Salvato);
    aperti += m.Salvato ? 0 : 1;
    p.C("Edit16").Testo = l.T(1);
    p.C("Edit17").Testo = l.T(2);
    p.C("Edit18").Testo = l.T(3);
    Rosso(p, "Shape24", !m.Salvato);
    aperti += m.Salvato ? 0 : 1;
    p.C("Edit19").Testo = l.T(4);
    // The method of the shear-wave speeds as the data holds it: shown and
    // printed as one fixed method whatever the data says, the page would
    // file a method nobody chose.
    p.C("ComboBox30").Voce = l.I(5);
    p.C("ComboBox31").Voce = l.I(6);
    const int strati = l.I(7);
    auto& g = p.G("StringGridEx2");
    g.Intestazioni.assign(IntestazioniStratigrafiaSierc.begin(), IntestazioniStratigrafiaSierc.end());
    g.Larghezze = {0, 0, 260, 60, 60, 60};
    g.TipoColonna = {0, 0, 0, 4, 4, 4};
    g.Righe.assign(static_cast<std::size_t>(std::max(strati, 0)), std::vector<std::string>(6));
    for (int r = 1; r <= strati; ++r)
        for (int c = 0; c <= 5; ++c) {
            const long long i = 8 + 6LL * (r - 1) + c;
            // A blank layer cell is passed to the module as "0" rather than patched in the grid
            // alone. The cell is then read again from the section, which works because the reader
            // refers to the section itself.
            if (l.T(i).empty())
                m.ValoreCompilato(sezione::CondStratTop, static_cast<std::size_t>(i), "0");
            g.Righe[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] = l.T(i);
        }
    // Column 3 is the Vs column; a zero there, including one just put in place of a blank, counts
    // as an open answer. An unsaved form already has two open answers at this point, so the
    // category is red as long as the form is unsaved.
    if (!m.Salvato)
        for (const auto& r : g.Righe)
            if (UgualeZero(r[3]))
                ++aperti;
    Categoria(p, 2, aperti > 0);
}

void PaginaGeomorfologia(TModuloSierc& m, TPagineSierc& p)
{
    const TLettura l(m, sezione::Geomorfologia);
    // Five answers count as open on an unsaved form and none on a saved one; the category colour
    // at the end follows from this counter.
    p.erroreGeoMorf = m.Salvato ? 0 : 5;
    if (m.Salvato)
        for (int k = 25; k <= 31; ++k)
            Rosso(p, N("Shape", k), false);
    p.C("ComboBox32").Voce = l.I(0);
    p.C("ComboBox33").Voce = l.I(1);
    p.C("ComboBox34").Voce = l.I(2);
    if (l.Vero(3))
        p.C("CheckBox19").Spuntato = true;
    // The choice at position 5 is parsed only when its tick at 4 is true, so an unusable value
    // behind a false tick does not stop the compile. The same holds for 7 behind 6.
    if (l.Vero(4)) {
        p.C("CheckBox20").Spuntato = true;
        p.C("ComboBox35").Visibile = true;
        p.C("ComboBox35").Voce = l.I(5);
        // The control list of page 3 includes ComboBox35 only while CheckBox20 is ticked, so the
        // list has to be rebuilt after the tick is set and not before.
        AssegnaPaginaSierc(3, p, m);
    }
    if (l.Vero(6)) {
        p.C("CheckBox21").Spuntato = true;
        p.C("ComboBox36").Visibile = true;
        p.C("ComboBox36").Voce = l.I(7);
        AssegnaPaginaSierc(3, p, m);
    }
    p.C("Edit27").Testo = l.T(8);
    p.C("ComboBox37").Voce = l.I(9);
    p.C("ComboBox38").Voce = l.I(10);
    Categoria(p, 3, p.erroreGeoMorf > 0);
}

void PaginaTipDestDuso(TModuloSierc& m, TPagineSierc& p)
{
    const TLettura l(m, sezione::TipDestDuso);
    // Shape37 is missing from the run on purpose of layout: it belongs to page 9, where
    // PaginaIdentificazione sets its colour.
    if (m.Salvato)
        for (int k : {32, 33, 34, 35, 36, 38, 39, 40})
            Rosso(p, N("Shape", k), false);
    p.C("ComboBox39").Voce = l.I(0);
    p.C("ComboBox40").Voce = l.I(1);
    p.C("ComboBox41").Voce = l.I(2);
    p.C("ComboBox42").Voce = l.I(3);
    p.C("ComboBox43").Voce = l.I(4);
    // One value drives both the tick and the visibility of the retaining-work grid, so the grid is
    // hidden again when the answer turns false.
    const bool sostegno = l.Vero(5);
    p.C("CheckBox22").Spuntato = sostegno;
    p.G("StringGridEx3").Visibile = sostegno;
    if (l.Vero(6)) {
        p.C("CheckBox25").Spuntato = true;
        p.C("ComboBox44").Visibile = true;
        p.C("StaticText48").Visibile = true;
    }
    if (l.Vero(7))
        p.C("CheckBox24").Spuntato = true;
    // The generator files the plan regularity from the checks' finding and
    // writes the regularity section empty without it.
    p.C("CheckBox24").Testo = TLettura(m, sezione::Regolarita).Conteggio() == 0 ? TestoRegolaritaPiantaNonNota : "";
    if (l.Vero(8))
        p.C("CheckBox23").Spuntato = true;
    p.C("ComboBox44").Voce = l.I(9);
    p.C("ComboBox45").Voce = l.I(10);
    p.C("ComboBox46").Voce = l.I(11);
    // The count sits at 12 and the kinds follow from 13, which is why row r reads 12 + r. With two
    // works the section has to reach position 14.
    const int opere = l.I(12);
    auto& g = p.G("StringGridEx3");
    g.Intestazioni = {"Tipologia dell'opera di sostegno"};
    g.Righe.assign(static_cast<std::size_t>(std::max(opere, 0)), std::vector<std::string>(1));
    for (int r = 1; r <= opere; ++r)
        g.Righe[static_cast<std::size_t>(r - 1)][0] = l.T(12 + r);
    // Code "0" has no use for the two marks beside the ticks and hides them. For the other codes
    // they are visible and red until the form is saved, and add two open answers.
    if (CodiceInterventoSierc(m) == "0") {
        p.S("Shape47").Visibile = false;
        p.S("Shape48").Visibile = false;
    } else {
        for (const char* s : {"Shape47", "Shape48"}) {
            p.S(s).Visibile = !m.Salvato;
            Rosso(p, s, !m.Salvato);
        }
        if (!m.Salvato)
            p.erroreTipologia += 2;
    }
    if (!m.Salvato) {
        // Seven answers are open on an unsaved form, one more when the tick at position 6 brings
        // in ComboBox44.
        p.erroreTipologia += 7;
        if (l.Vero(6))
            p.erroreTipologia += 1;
        // A system without sub-types has no sub-type box to answer, so one open answer is taken
        // off for each such system. Starting from 0 with code "1", the tick at 6 set and one such
        // system, the count is 2 + 7 + 1 - 1 = 9. The two system choices have to be loaded before
        // this loop.
        for (const char* c : {"ComboBox39", "ComboBox41"})
            if (SistemaSenzaSottotipi(p.C(c).Voce) && p.erroreTipologia > 0)
                --p.erroreTipologia;
        Categoria(p, 4, p.erroreTipologia > 0);
    }
}

void PaginaCarEComb(TModuloSierc& m, TPagineSierc& p)
{
    // Layout: total floors, underground floors, then 14 values for each floor above ground, then
    // the combination factors at offsets from w. ControlliDeiValoriSierc repeats these offsets.
    const TLettura l(m, sezione::CarEComb);
    p.C("CheckBox26").Spuntato = true;
    const int piani = l.I(0), interrati = l.I(1);
    // Rows exist for floors above ground only: 5 floors with 1 underground give 4 rows. Edit38
    // shows this difference, so its text matches no single position of the section.
    const int fuoriTerra = piani - interrati;
    p.C("Edit38").Testo = std::to_string(fuoriTerra);
    p.C("Edit39").Testo = l.T(1);
    auto& g = p.G("StringGridEx4");
    g.Intestazioni = {"Numero piano", "G1 al m² (kN/m²)", "G1 area (m²)", "G1 al m (kN/m)", "G1 lunghezza (m)",
                      "G1 carico concentrato (kN)", "G2 al m² (kN/m²)", "G2 area (m²)", "G2 al m (kN/m)",
                      "G2 lunghezza (m)", "G2 carico concentrato (kN)", "Qk1 carico accidentale (kN/m²)",
                      "Qk2 neve (kN/m²)", "Qk area (m²)"};
    g.Righe.assign(static_cast<std::size_t>(std::max(fuoriTerra, 0)), std::vector<std::string>(14));
    for (int r = 1; r <= fuoriTerra; ++r)
        for (int c = 0; c <= 13; ++c) {
            // The floor number goes through the integer reader, which drops surrounding spaces and
            // stops the compile on a text that is no number. The other 13 cells are copied as they
            // stand.
            const long long i = 2 + 14LL * (r - 1) + c;
            g.Righe[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] =
                c == 0 ? std::to_string(l.I(i)) : l.T(i);
        }
    // The category is red when the last row, the top of the list, has zero in column 12, the snow
    // load, and that row becomes the current one. The guard also keeps back() from being called on
    // an empty grid.
    if (fuoriTerra > 0) {
        Categoria(p, 5, UgualeZero(g.Righe.back()[12]));
        g.RigaCorrente = fuoriTerra;
    }
    // First position after the floor rows. With two floors above ground w is 30: the first factor
    // grid reads 31 to 38, the first tick is at 39 and the final tick at 75.
    const long long w = 2 + 14LL * std::max(fuoriTerra, 0);
    Matrice(p.G("StringGridEx5"), l, w + 1);
    // Ticks and grids alternate with a stride of nine: one tick followed by eight factors. The
    // first block is the tick at w + 9 and the factors from w + 10 to w + 17.
    const struct {
        long long scelta;
        const char* casella;
        const char* griglia;
    } sle[] = {{w + 9, "CheckBox27", "StringGridEx6"}, {w + 18, "CheckBox28", "StringGridEx7"},
               {w + 27, "CheckBox29", "StringGridEx8"}};
    // Each service combination's factors are read whether it is used or
    // not: the page shows them once the engineer ticks it.
    for (const auto& s : sle) {
        Matrice(p.G(s.griglia), l, s.scelta + 1);
        if (l.Vero(s.scelta)) {
            p.C(s.casella).Spuntato = true;
            p.G(s.griglia).Visibile = true;
        }
    }
    // The last factor grid starts at w + 37, not w + 36, so it does not follow the stride of the
    // three blocks above.
    Matrice(p.G("StringGridEx9"), l, w + 37);
    if (l.Vero(w + 45))
        p.C("CheckBox30").Spuntato = true;
}

// ---- pages 6 to 17 and the element lists

void PaginaFondazioni(TModuloSierc& m, TPagineSierc& p)
{
    const TLettura l(m, sezione::Fondazioni);
    // The constructor leaves the question on "No", so only a "si" has to move the pair; both
    // buttons are written because nothing here links them.
    if (l.T(0) == "si") {
        p.C("RadioButton1").Spuntato = true;
        p.C("RadioButton2").Spuntato = false;
    }
    // A section holding just the first answer is valid and ends here. ControlliPaginaSierc applies
    // the same size test before it lays out CheckBox31.
    if (l.Conteggio() > 1) {
        p.C("ComboBox47").Voce = l.I(1);
        // Footings, piles and mixed foundations carry the tie-beam answer
        // (value 2): the box shows it as the data gives it, never ticked
        // for footings the generator found without tie beams.
        if (FondazioneConTraviCollegamentoSierc(p.C("ComboBox47").Voce)) {
            p.C("CheckBox31").Visibile = true;
            p.C("CheckBox31").Spuntato = l.Vero(2);
        }
    }
}

void PaginaGeometria(TModuloSierc& m, TPagineSierc& p, int fuoriTerra)
{
    // Layout: five texts, 12 values per floor from position 5, eight single values from w, the
    // wall count at w + 8, two values per wall from w + 9, and four closing values at q. The floor
    // count comes from the loads section, so the two sections have to describe the same number of
    // floors.
    const TLettura l(m, sezione::Geometria);
    const std::string codice = CodiceInterventoSierc(m);
    if (codice == "0")
        p.erroreGeom = 0;
    for (int k = 0; k <= 4; ++k)
        p.C(N("Edit", 41 + k)).Testo = l.T(k);
    auto& g = p.G("StringGridEx10");
    g.Intestazioni.assign(IntestazioniPianiSierc.begin(), IntestazioniPianiSierc.end());
    g.Larghezze = {40};
    g.Righe.assign(static_cast<std::size_t>(fuoriTerra), std::vector<std::string>(12));
    for (int r = 1; r <= fuoriTerra; ++r)
        for (int c = 0; c <= 11; ++c) {
            const long long i = 5 + 12LL * (r - 1) + c;
            g.Righe[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] =
                c == 0 ? std::to_string(l.I(i)) : l.T(i);
        }
    // With two floors w is 5 + 24 = 29, which puts Edit48 at 35, the wall count at 37 and the
    // first wall at 38.
    const long long w = 5 + 12LL * fuoriTerra;
    p.C("Edit46").Testo = l.T(w);
    p.C("Edit47").Testo = l.T(w + 1);
    for (int k = 0; k < 4; ++k)
        if (l.Vero(w + 2 + k))
            p.C(N("CheckBox", 32 + k)).Spuntato = true;
    Rosso(p, "Shape49", false);
    Rosso(p, "Shape50", false);
    p.C("Edit48").Testo = l.T(w + 6);
    p.C("Edit49").Testo = l.T(w + 7);
    // indGeom remembers where in the section these texts came from, since their positions shift
    // with the number of floors. Slots 0 to 3 are filled below for Edit58 to Edit61.
    p.indGeom[4] = static_cast<int>(w + 6);
    p.indGeom[5] = static_cast<int>(w + 7);
    // For any code but "0" these two texts need confirming on an unsaved form, so both marks turn
    // red and two open answers are added.
    if (!m.Salvato && codice != "0") {
        p.erroreGeom += 2;
        Rosso(p, "Shape49", true);
        Rosso(p, "Shape50", true);
    }
    p.NumPareti = l.I(w + 8);
    p.PrimaParete = static_cast<int>(w + 9);
    // The walls grid and its caption appear only when there are walls to show. The count is kept
    // in p because ControlliPaginaSierc uses it to lay out page 7.
    if (p.NumPareti > 0) {
        auto& gp = p.G("StringGridEx14");
        gp.Visibile = true;
        p.C("StaticText55").Visibile = true;
        gp.Intestazioni.assign(IntestazioniParetiGeometriaSierc.begin(), IntestazioniParetiGeometriaSierc.end());
        gp.Righe.assign(static_cast<std::size_t>(p.NumPareti), std::vector<std::string>(2));
        for (int r = 1; r <= p.NumPareti; ++r)
            for (int c = 0; c <= 1; ++c)
                gp.Righe[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] = l.T(w + 9 + 2LL * (r - 1) + c);
    }
    p.C("Panel5").Visibile = false;
    // The four closing values are read only for codes other than "0"; with "0" the section may end
    // after the walls.
    if (codice != "0") {
        p.C("Panel5").Visibile = true;
        // The closing values start after the walls: with w = 29 and three walls, q is 38 + 6 = 44.
        const long long q = w + 9 + 2LL * std::max(p.NumPareti, 0);
        p.C("Edit58").Testo = l.T(q);
        p.indGeom[0] = static_cast<int>(q);
        Rosso(p, "Shape42", !m.Salvato);
        p.erroreGeom += m.Salvato ? 0 : 1;
        // Edit58 is open on any unsaved form, whereas Edit59 to Edit61 are open only while their
        // text is exactly "0". A form unsaved with one such zero adds 2 + 1 + 1 = 4 to the counter
        // in this function.
        for (int k = 1; k <= 3; ++k) {
            const std::string edit = N("Edit", 58 + k);
            p.C(edit).Testo = l.T(q + k);
            p.indGeom[static_cast<std::size_t>(k)] = static_cast<int>(q + k);
            const bool aperto = !m.Salvato && p.C(edit).Testo == "0";
            Rosso(p, N("Shape", 42 + k), aperto);
            p.erroreGeom += aperto ? 1 : 0;
        }
    }
    Categoria(p, 7, p.erroreGeom > 0);
    // The colour of category 8 is decided here; PaginaRegolarita fills that page but does not
    // touch its category.
    Categoria(p, 8, codice != "0" && !m.Salvato);
}

void PaginaRegolarita(TModuloSierc& m, TPagineSierc& p)
{
    const TLettura l(m, sezione::Regolarita);
    // Without the structure's regularity check the generator writes the
    // section empty (and says so): the questions stay as the form has
    // them, for the engineer to answer; a section cut short still stops.
    if (l.Conteggio() > 0) {
        // Thirteen yes/no answers, each on a pair of buttons: answer k uses RadioButton 3 + 2k for
        // yes and 4 + 2k for no, from 3 and 4 up to 27 and 28. An answer other than "si" leaves
        // its pair as it was.
        for (int k = 0; k <= 12; ++k)
            if (l.T(k) == "si") {
                p.C(N("RadioButton", 3 + 2 * k)).Spuntato = true;
                p.C(N("RadioButton", 4 + 2 * k)).Spuntato = false;
            }
        for (int k = 0; k < 4; ++k)
            p.C(N("ComboBox", 3 + k)).Voce = l.I(13 + k);
    }
    // The infill values have a section of their own, read even when the regularity section is
    // empty.
    const TLettura t(m, sezione::Tamponature);
    auto& g = p.G("StringGridEx18");
    // Five values make a row and an incomplete tail is dropped by the integer division: 12 values
    // give two rows. An empty section empties the grid.
    const std::size_t righe = t.Conteggio() / 5;
    g.Righe.assign(righe, std::vector<std::string>(5));
    for (std::size_t r = 0; r < righe; ++r)
        for (std::size_t c = 0; c < 5; ++c)
            g.Righe[r][c] = t.T(static_cast<long long>(c + 5 * r));
}

void PaginaIdentificazione(TModuloSierc& m, TPagineSierc& p, int fuoriTerra)
{
    // Ten single values, then the displacement table, whose width depends on the limit states in
    // use, then values that depend on the analysis type. The last four values are addressed from
    // the end of the section.
    const TLettura l(m, sezione::Identificazione);
    p.C("ComboBox7").Voce = l.I(0);
    p.C("ComboBox8").Voce = l.I(1);
    p.C("Edit50").Testo = l.T(2);
    p.C("Edit51").Testo = l.T(3);
    p.C("ComboBox9").Voce = l.I(4);
    for (int k = 0; k < 3; ++k)
        p.C(N("Edit", 52 + k)).Testo = l.T(5 + k);
    // Both values are shown without sign and with two decimals; the section keeps the signed text.
    p.C("Edit55").Testo = FormatoSingolo(std::fabs(l.F(8)), "%.2f");
    p.C("Edit56").Testo = FormatoSingolo(std::fabs(l.F(9)), "%.2f");
    // The displacement columns follow the limit states the seismic input
    // marks as used: SLD and SLV always, SLO and SLC where checked.
    const TLettura sis(m, sezione::InputSismico);
    std::vector<std::string> stati;
    const struct {
        long long i;
        const char* nome;
    } possibili[] = {{3, "SLO"}, {5, "SLD"}, {7, "SLV"}, {9, "SLC"}};
    for (const auto& s : possibili)
        if (sis.Vero(s.i))
            stati.emplace_back(s.nome);
    // One floor column plus two per limit state: SLD and SLV give five.
    // IntestazioniSpostamentiSierc builds its headings by the same rule, and
    // ControlliDeiValoriSierc repeats the count.
    const int colonne = 1 + 2 * static_cast<int>(stati.size());
    auto& g = p.G("StringGridEx11");
    g.Intestazioni = IntestazioniSpostamentiSierc(stati);
    g.Larghezze = {35};
    g.Righe.assign(static_cast<std::size_t>(fuoriTerra), std::vector<std::string>(static_cast<std::size_t>(colonne)));
    for (int r = 1; r <= fuoriTerra; ++r)
        for (int c = 0; c < colonne; ++c) {
            const long long i = 10 + 1LL * colonne * (r - 1) + c;
            g.Righe[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] =
                c == 0 && colonne == 5 ? std::to_string(l.I(i)) : l.T(i);
        }
    // First position after the table. Three floors with five columns give 10 + 15 = 25; a wrong
    // count of limit states would shift each read from here on.
    const long long w = 10 + 1LL * colonne * fuoriTerra;
    p.C("ComboBox10").Voce = l.I(w);
    const int analisi = p.C("ComboBox8").Voce;
    // Analysis 2 forces the second choice and does not read position w + 1, so a text there that
    // is no number cannot stop the compile in that case.
    p.C("ComboBox11").Voce = analisi == 2 ? 1 : l.I(w + 1);
    if (analisi == 1) {
        p.C("Panel1").Visibile = false;
        for (const char* n : {"StaticText87", "Edit57", "RichEdit21"})
            p.C(n).Visibile = true;
        p.G("StringGridEx12").Visibile = true;
        p.C("Edit57").Testo = l.T(w + 2);
        // The same value is shown as text and used as the number of modes. Five values per mode
        // follow from w + 3, so with w = 25 the second mode starts at 33.
        p.NumModi = l.I(w + 2);
        p.InizioModi = static_cast<int>(w + 3);
        auto& gm = p.G("StringGridEx12");
        gm.Intestazioni.assign(IntestazioniModiSierc.begin(), IntestazioniModiSierc.end());
        gm.Righe.assign(static_cast<std::size_t>(std::max(p.NumModi, 0)), std::vector<std::string>(5));
        for (int r = 1; r <= p.NumModi; ++r)
            for (int c = 0; c < 5; ++c)
                gm.Righe[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] = l.T(w + 3 + 5LL * (r - 1) + c);
    }
    if (analisi == 2) {
        p.C("Panel1").Visibile = true;
        for (int k = 0; k < 4; ++k)
            p.C(N("Edit", 62 + k)).Testo = l.T(w + 2 + k);
        // These two choices come from the state kept in p, and the rows below from the nonlinear
        // calculations in VetCalcoliNL; neither is read from the section.
        p.C("ComboBox12").Voce = p.IndCombo1;
        p.C("ComboBox13").Voce = p.IndCombo2;
        auto& gn = p.G("StringGridEx15");
        gn.Intestazioni = {"Titolo", "Distribuzione", "Direzione", "Pos/Neg", "Prevalente", ""};
        gn.Larghezze = {350, 130, 50, 50, 60, 60};
        gn.Righe.clear();
        for (const auto& c : p.VetCalcoliNL)
            gn.Righe.push_back({c.Descrizione, c.Secondaria ? "Distribuzione Secondaria" : "Distribuzione Primaria",
                                c.DirezioneX ? "x" : "y", c.Segno < 0 ? "-" : "+", "", ""});
        // For this analysis InizioModi holds the end of the displacement table itself, whereas
        // analysis 1 stores the start of the mode rows, three positions further on.
        p.InizioModi = static_cast<int>(w);
    }
    // Reads the choice that PaginaDatiGenerali placed on page 0, so that function has to run
    // first.
    const int intervento = p.C("ComboBox25").Voce;
    if (intervento == 1 || intervento == 2) {
        // The part before these four values varies in length with the analysis, so they are
        // counted back from the end: in a section of 40 values they are at 36 to 39.
        const long long ultimo = static_cast<long long>(l.Conteggio()) - 1;
        p.C("Edit2").Testo = l.T(ultimo - 3);
        p.C("Edit3").Testo = l.T(ultimo - 2);
        p.C("ComboBox48").Voce = l.I(ultimo - 1);
        p.C("Edit4").Testo = l.T(ultimo);
        // The knowledge level and the confidence factor are the
        // engineer's to confirm, as the other pages' required fields,
        // until the form is saved.
        Rosso(p, "Shape37", !m.Salvato);
        Rosso(p, "Shape41", !m.Salvato);
        Categoria(p, 9, !m.Salvato);
    }
}

// False when the compile stops: beam data without any beam type.
bool PagineCA(TModuloSierc& m, TPagineSierc& p)
{
    const TLettura l(m, sezione::CADatiStrutturali);
    p.C("ComboBox14").Voce = ClasseCalcestruzzoSierc(l.F(0));
    p.C("ComboBox15").Voce = ClasseCalcestruzzoSierc(l.F(1));
    if (l.Vero(2))
        p.C("CheckBox36").Spuntato = true;
    // The value is compared as a number, so "4500" and "4500.0" both select the item. 4500 is
    // represented exactly in a double, which makes the equality test reliable.
    if (l.F(3) == 4500)
        p.C("ComboBox16").Voce = 2;
    if (l.F(4) == 4500)
        p.C("ComboBox17").Voce = 2;

    // Five fixed values come first, then two per beam type. With 9 values ultimo is 8 and (8 - 4)
    // / 2 = 2 beams, at positions 5, 6 and 7, 8.
    const long long ultimo = static_cast<long long>(l.Conteggio()) - 1;
    p.NumTraviCA = static_cast<int>((ultimo - 4) / 2);
    // The beam data section only tells whether beams exist; the pairs listed in the grid and in
    // the category's entries come from the structural data section.
    if (!m.Sezione(sezione::CADatiTravi).empty()) {
        auto& g = p.G("StringGridEx13");
        g.Intestazioni = {"Tipologia Solaio", "Tipologia Trave"};
        if (l.Conteggio() > 5) {
            g.Righe.clear();
            auto& voci = p.Categorie[11].Voci;
            voci.clear();
            for (int i = 0; i < p.NumTraviCA; ++i) {
                g.Righe.push_back({l.T(5 + 2LL * i), l.T(6 + 2LL * i)});
                voci.push_back(l.T(5 + 2LL * i) + " - " + l.T(6 + 2LL * i));
            }
        } else {
            // The message is left in p and the caller ends the compile on false, so the column and
            // wall lists are not updated in this case.
            p.Messaggio = "Errore nei dati di input:\rNon sono state selezionate Travi in C.A.";
            return false;
        }
    }

    const TLettura pil(m, sezione::CAPilastri);
    if (pil.Conteggio() > 0) {
        auto& g = p.G("StringGridEx16");
        g.Intestazioni = {"Numero Piano", "Tipologia nel piano corrente", "Tipologia della sezione"};
        g.Righe.clear();
        // Three values per column. The bound skips an incomplete last group, so 7 values give two
        // rows.
        for (std::size_t r = 0; r + 3 <= pil.Conteggio(); r += 3)
            g.Righe.push_back({pil.T(static_cast<long long>(r)), pil.T(static_cast<long long>(r + 1)),
                               pil.T(static_cast<long long>(r + 2))});
        p.NumPilastriCA = static_cast<int>(g.Righe.size());
    } else {
        // A file without columns after one with them: no column buttons,
        // never buttons read past the end of the section.
        p.NumPilastriCA = 0;
    }
    auto& vociPil = p.Categorie[12].Voci;
    // The captions are rebuilt on each compile from the first two values of each group, using the
    // row count set above to stay within the section.
    vociPil.clear();
    for (int i = 0; i < p.NumPilastriCA; ++i)
        vociPil.push_back("Piano " + pil.T(3LL * i) + " - " + pil.T(3LL * i + 1));

    const TLettura par(m, sezione::CAPareti);
    if (par.Conteggio() == 0)
        p.Categorie[13].Presente = false;
    if (m.PresenzaPareti) {
        auto& g = p.G("StringGridEx17");
        g.Intestazioni = {"Numero piano", "Nome parete"};
        g.Righe.clear();
        // The test is needed because the loop runs to its bound included: with no values (0 - 1) /
        // 2 is 0 and the loop would ask for position 0 and throw. Four values give two rows; an
        // odd count such as 3 starts a second row whose name is missing, which stops the compile.
        if (par.Conteggio() > 0)
            for (long long i = 0; i <= (static_cast<long long>(par.Conteggio()) - 1) / 2; ++i)
                g.Righe.push_back({par.T(2 * i), par.T(2 * i + 1)});
        // A wall's button keeps its caption from the compile that made it.
        auto& voci = p.Categorie[13].Voci;
        const std::size_t pareti = g.Righe.size();
        // Shrinks the list when walls were removed but never grows it here, so that surviving
        // entries are left untouched. With two captions and three walls, the loop appends just the
        // third.
        voci.resize(std::min(voci.size(), pareti));
        for (std::size_t i = voci.size(); i < pareti; ++i)
            voci.push_back(g.Righe[i][1]);
    }
    return true;
}

// ---- page layouts

using TElenco = std::vector<std::string>;

void Accoda(TElenco& e, std::initializer_list<const char*> nomi)
{
    for (const char* n : nomi)
        e.emplace_back(n);
}
// Both ends are included, so da equal to a appends one name and da greater than a appends none.
void AccodaSerie(TElenco& e, const char* radice, int da, int a)
{
    for (int k = da; k <= a; ++k)
        e.push_back(N(radice, k));
}
// Caption-value pairs given as the two numbers of their controls.
void AccodaCoppie(TElenco& e, const char* valore, std::initializer_list<std::pair<int, int>> coppie)
{
    // The caption goes in before its value because the order of the list is the order on the page.
    // With "ComboBox", the pair {104, 1} appends "StaticText104" and then "ComboBox1".
    for (const auto& [t, v] : coppie) {
        e.push_back(N("StaticText", t));
        e.push_back(N(valore, v));
    }
}

// Works on the code as text; page 9 makes the same distinction on the integer choice of
// ComboBox25.
bool CodiceAdeguamento(const std::string& c) { return c == "1" || c == "2"; }

} // namespace

// Lookup for read-only pages: an unknown name yields the shared empty control and adds nothing to
// the map. S and G follow the same pattern.
const TControlloSierc& TPagineSierc::C(const std::string& nome) const
{
    const auto it = Controlli.find(nome);
    return it == Controlli.end() ? ControlloVuoto : it->second;
}
const TSegnoSierc& TPagineSierc::S(const std::string& nome) const
{
    const auto it = Segni.find(nome);
    return it == Segni.end() ? SegnoVuoto : it->second;
}
const TGrigliaPaginaSierc& TPagineSierc::G(const std::string& nome) const
{
    const auto it = Griglie.find(nome);
    return it == Griglie.end() ? GrigliaVuota : it->second;
}

// Puts the form in the state it has before data arrive. The page functions build on it: many of
// them write a tick or a visibility only when the data departs from these defaults.
TPagineSierc::TPagineSierc()
{
    for (std::size_t k = 0; k < Categorie.size(); ++k)
        Categorie[k].Titolo = TitoliCategorieModuloSierc[k];
    // Every yes/no question starts on "No".
    C("RadioButton2").Spuntato = true;
    // The even buttons from 4 to 28 are the "No" halves of the thirteen regularity pairs that
    // PaginaRegolarita switches.
    for (int k = 4; k <= 28; k += 2)
        C(N("RadioButton", k)).Spuntato = true;
    // The controls that only the data shows.
    for (const char* n : {"ComboBox35", "ComboBox36", "ComboBox44", "StaticText48", "CheckBox31", "StaticText55",
                          "Panel1", "Panel5", "StaticText87", "Edit57", "RichEdit21"})
        C(n).Visibile = false;
    for (const char* g : {"StringGridEx3", "StringGridEx6", "StringGridEx7", "StringGridEx8", "StringGridEx12",
                          "StringGridEx14"})
        G(g).Visibile = false;
    // Headings are set once here because PaginaRegolarita replaces the rows of this grid and
    // leaves its headings alone.
    IntestaGrigliaTamponature(*this);
}

// Reads the code straight from the section, so it works before any page is compiled. With fewer
// than five values it returns an empty text, which matches none of the codes and so passes the
// tests written as different from "0".
std::string CodiceInterventoSierc(const TModuloSierc& m)
{
    const auto& dg = m.Sezione(sezione::DatiGenerali);
    return dg.size() > 4 ? dg[4] : std::string();
}

// The one place that says which systems have no sub-types. The open-answer count, the layout of
// page 4 and the spacer widths all depend on it, so a change here moves them together. A missing
// choice (-1) is not in the set.
bool SistemaSenzaSottotipi(int sistema)
{
    return sistema == 1 || sistema == 7 || sistema == 9 || sistema == 11 || sistema == 12 || sistema == 14;
}

// Refills a sub-type box for the given system and selects the first item. CompilaPagineSierc then
// puts back the item held by the data, since the choice is lost here.
void ElencoSottotipologie(TPagineSierc& p, const TModuloSierc& m, int sistema, const std::string& combo,
                          const std::string& segno)
{
    auto& c = p.C(combo);
    c.Voci = ElencoSottotipologie(sistema);
    // The empty list is tested as well because a system outside the known set, such as -1, may
    // have no items without being one of those without sub-types.
    if (SistemaSenzaSottotipi(sistema) || c.Voci.empty()) {
        c.Visibile = false;
        p.S(segno).Visibile = false;
        c.Voce = -1;
    } else {
        c.Visibile = true;
        p.S(segno).Visibile = true;
        c.Voce = 0;
    }
    // The layout of page 4 leaves out the box of a system without sub-types, so it is worked out
    // again after each refill.
    AssegnaPaginaSierc(4, p, m);
}

void IntestaGrigliaTamponature(TPagineSierc& p)
{
    auto& g = p.G("StringGridEx18");
    g.Intestazioni = {"Piano", "Rigidezza in direzione x delle pareti non strutturali del piano [kN/m]",
                      "Rigidezza in direzione y delle pareti non strutturali del piano [kN/m]",
                      "Ascissa del centro di rigidezza delle pareti del piano [m]",
                      "Ordinata del centro di rigidezza delle pareti del piano [m]"};
    g.Larghezze = {40, 350, 350, 300, 300};
    g.TipoColonna = {4, 4, 4, 4, 4};
}

// Five headings against four values per row in the section: the last column has no data behind it.
const std::vector<const char*> IntestazioniSpettriSierc = {
    "Titolo", "Stato limite", "Direzione", "Valore dello smorzamento elastico utilizzato [%]", "Salva file"};
const std::vector<const char*> IntestazioniStratigrafiaSierc = {
    "Litologia", "Descrizione", "Profondità dello strato base dal piano campagna [m]", "Vs [m/s]", "SPT", "CU [kPa]"};
// Twelve headings, one for each of the twelve values per floor that PaginaGeometria reads; the
// order here has to be that of the section.
const std::vector<const char*> IntestazioniPianiSierc = {
    "Piano", "Quota (m)", "Lunghezza(x) (m)", "Larghezza(y) (m)", "Massa sismica (ton)", "Rigidezza lungo (x) (kN/m)",
    "Rigidezza lungo (y) (kN/m)", "Rigidezza torsionale (kNm)", "Ascissa del centro di massa (m)",
    "Ordinata del centro di massa (m)", "Ascissa del centro di rigidezza (m)", "Ordinata del centro di rigidezza (m)"};
const std::vector<const char*> IntestazioniParetiGeometriaSierc = {"Lunghezza [m]", "Altezza [m]"};
const std::vector<const char*> IntestazioniModiSierc = {"Modo", "T[s]", "Mx[%]", "My[%]", "Mrz[%]"};

// {"SLD", "SLV"} gives five headings: the floor, then Sx and Sy for each state. The order of stati
// is the column order, so it has to match the order in which the section stores them.
std::vector<std::string> IntestazioniSpostamentiSierc(const std::vector<std::string>& stati)
{
    std::vector<std::string> r = {"Piano"};
    for (const auto& s : stati) {
        r.push_back("Sx (" + s + ") [m]");
        r.push_back("Sy (" + s + ") [m]");
    }
    return r;
}

// Tells which control shows the value at each position of a section, as the inverse of the page
// functions. It does not throw on incomplete data: positions that cannot be worked out are left
// out of the map, and a section not handled below gives an empty one.
std::map<std::size_t, std::string> ControlliDeiValoriSierc(const TModuloSierc& m, int sezione)
{
    std::map<std::size_t, std::string> r;
    const auto& v = m.Sezione(sezione);
    // Ignores positions outside the section, which lets the cases below list the full layout
    // without checking lengths. A position given twice keeps the later control.
    const auto metti = [&](long long i, const std::string& controllo) {
        if (i >= 0 && static_cast<std::size_t>(i) < v.size())
            r[static_cast<std::size_t>(i)] = controllo;
    };
    // A count or an item read where the compile reads it; −1 when the
    // value is not there or not a whole number (the positions after it are
    // then unknown, and left out).
    const auto intero = [](const std::vector<std::string>& x, long long i) {
        // Unlike the compile's integer reader, this one does not trim spaces or accept a plus
        // sign, and it turns a negative number into -1 as well.
        if (i < 0 || static_cast<std::size_t>(i) >= x.size())
            return -1;
        int n = 0;
        const std::string& t = x[static_cast<std::size_t>(i)];
        const auto e = std::from_chars(t.data(), t.data() + t.size(), n);
        return e.ec == std::errc() && e.ptr == t.data() + t.size() && n >= 0 ? n : -1;
    };
    // Ties a run of positions to a run of numbered controls: serie(5, "CheckBox", 2, 9) maps 5 to
    // CheckBox2 and so on up to 13 to CheckBox10.
    const auto serie = [&](long long da, const char* radice, int primo, int quanti) {
        for (int k = 0; k < quanti; ++k)
            metti(da + k, N(radice, primo + k));
    };
    const auto& car = m.Sezione(sezione::CarEComb);
    // Worked out for any section because the geometry and identification layouts also depend on
    // it. More underground floors than floors makes it negative, and the positions that depend on
    // it are then skipped.
    const int fuoriTerra = intero(car, 0) >= 0 && intero(car, 1) >= 0 ? intero(car, 0) - intero(car, 1) : -1;
    switch (sezione) {
    case sezione::DatiGenerali:
        for (const auto& [i, c] : {std::pair{0, "Edit1"}, {1, "ComboBox22"}, {2, "ComboBox24"}, {3, "CheckBox1"},
                                   {4, "ComboBox25"}, {14, "ComboBox26"}, {15, "Edit6"}, {16, "Edit7"},
                                   {17, "Edit8"}, {18, "Edit9"}})
            metti(i, c);
        serie(5, "CheckBox", 2, 9);
        break;
    case sezione::InputSismico: {
        metti(0, "Edit10");
        metti(1, "ComboBox27");
        metti(2, "ComboBox28");
        serie(3, "CheckBox", 11, 8);
        const int f = intero(v, 11);
        // Without a usable row count the two values after the grid cannot be located. With two
        // rows they are at 20 and 21.
        if (f >= 0) {
            metti(12 + 4LL * f, "Edit13");
            metti(13 + 4LL * f, "Edit14");
        }
        break;
    }
    case sezione::CondStratTop:
        for (const auto& [i, c] : {std::pair{0, "ComboBox29"}, {1, "Edit16"}, {2, "Edit17"}, {3, "Edit18"},
                                   {4, "Edit19"}, {5, "ComboBox30"}, {6, "ComboBox31"}})
            metti(i, c);
        break;
    case sezione::Geomorfologia:
        for (const auto& [i, c] : {std::pair{0, "ComboBox32"}, {1, "ComboBox33"}, {2, "ComboBox34"},
                                   {3, "CheckBox19"}, {4, "CheckBox20"}, {5, "ComboBox35"}, {6, "CheckBox21"},
                                   {7, "ComboBox36"}, {8, "Edit27"}, {9, "ComboBox37"}, {10, "ComboBox38"}})
            metti(i, c);
        break;
    case sezione::TipDestDuso:
        for (const auto& [i, c] : {std::pair{0, "ComboBox39"}, {1, "ComboBox40"}, {2, "ComboBox41"},
                                   {3, "ComboBox42"}, {4, "ComboBox43"}, {5, "CheckBox22"}, {6, "CheckBox25"},
                                   {7, "CheckBox24"}, {8, "CheckBox23"}, {9, "ComboBox44"}, {10, "ComboBox45"},
                                   {11, "ComboBox46"}})
            metti(i, c);
        // The retaining works: their count, then one kind each, the
        // grid's rows.
        if (const int opere = intero(v, 12); opere >= 0)
            for (long long k = 0; k <= opere; ++k)
                metti(12 + k, "StringGridEx3");
        break;
    case sezione::CarEComb:
        // Position 0, the total number of floors, has no entry: the page shows only the difference
        // between the two counts.
        metti(1, "Edit39");
        if (fuoriTerra >= 0) {
            const long long w = 2 + 14LL * fuoriTerra;
            metti(w + 9, "CheckBox27");
            metti(w + 18, "CheckBox28");
            metti(w + 27, "CheckBox29");
            metti(w + 45, "CheckBox30");
        }
        break;
    case sezione::Fondazioni:
        metti(0, "RadioButton1");
        metti(1, "ComboBox47");
        break;
    case sezione::Geometria:
        serie(0, "Edit", 41, 5);
        if (fuoriTerra >= 0) {
            const long long w = 5 + 12LL * fuoriTerra;
            metti(w, "Edit46");
            metti(w + 1, "Edit47");
            serie(w + 2, "CheckBox", 32, 4);
            metti(w + 6, "Edit48");
            metti(w + 7, "Edit49");
            const int pareti = intero(v, w + 8);
            // The four closing texts move with the number of walls and exist on the page for codes
            // other than "0", the same condition PaginaGeometria uses.
            if (pareti >= 0 && CodiceInterventoSierc(m) != "0")
                serie(w + 9 + 2LL * pareti, "Edit", 58, 4);
        }
        break;
    case sezione::Regolarita:
        // Each answer is represented by its "yes" button, whichever of the two is ticked.
        for (int k = 0; k <= 12; ++k)
            metti(k, N("RadioButton", 3 + 2 * k));
        serie(13, "ComboBox", 3, 4);
        break;
    case sezione::Identificazione: {
        metti(0, "ComboBox7");
        metti(1, "ComboBox8");
        metti(2, "Edit50");
        metti(3, "Edit51");
        metti(4, "ComboBox9");
        serie(5, "Edit", 52, 5);
        const auto& sis = m.Sezione(sezione::InputSismico);
        int stati = 0;
        // Counts the limit states in use as the compile does, but checks the size first so that a
        // short seismic section counts as having none instead of throwing.
        for (const std::size_t i : {3u, 5u, 7u, 9u})
            stati += i < sis.size() && sis[i] == "true" ? 1 : 0;
        if (fuoriTerra >= 0) {
            // The width 1 + 2 * stati is that of the displacement table: two states and three
            // floors give 10 + 15 = 25.
            const long long w = 10 + (1LL + 2 * stati) * fuoriTerra;
            metti(w, "ComboBox10");
            metti(w + 1, "ComboBox11");
            const int analisi = intero(v, 1);
            // Position w + 2 has two meanings: the number of modes for analysis 1, the first of
            // four texts for analysis 2.
            if (analisi == 1)
                metti(w + 2, "Edit57");
            if (analisi == 2)
                serie(w + 2, "Edit", 62, 4);
        }
        // The assessment's four values close the section whatever the
        // work; the page asks them of an intervention on an existing
        // building only (ControlloInPaginaSierc).
        {
            const long long ultimo = static_cast<long long>(v.size()) - 1;
            metti(ultimo - 3, "Edit2");
            metti(ultimo - 2, "Edit3");
            metti(ultimo - 1, "ComboBox48");
            metti(ultimo, "Edit4");
        }
        break;
    }
    case sezione::CADatiStrutturali:
        for (const auto& [i, c] : {std::pair{0, "ComboBox14"}, {1, "ComboBox15"}, {2, "CheckBox36"},
                                   {3, "ComboBox16"}, {4, "ComboBox17"}})
            metti(i, c);
        break;
    default: break;
    }
    return r;
}

// Types 2, 3 and 4, both ends included. PaginaFondazioni reads the third value of its section only
// for these.
bool FondazioneConTraviCollegamentoSierc(int tipologia) { return tipologia >= 2 && tipologia <= 4; }

// Returns the index of the first limit that is not below the value, so the limits belong to the
// lower item: 68 gives 1, 68.1 gives 2, and anything above 255 gives 10. The limits have to stay
// in ascending order.
int ClasseCalcestruzzoSierc(double valore)
{
    static const double limiti[] = {45.33, 68, 90.67, 113.33, 141.67, 158.67, 181.33, 198.33, 226.67, 255};
    for (int k = 0; k < 10; ++k)
        if (valore <= limiti[k])
            return k;
    return 10;
}

// Compiles the pages in order and reports the outcome. Completata is set only on the last path;
// when a value stops the compile, the pages already processed keep what was written to them.
TEsitoCompilaSierc CompilaPagineSierc(TModuloSierc& m, TPagineSierc& p)
{
    TEsitoCompilaSierc esito;
    p.PaginaAttiva = 0;
    p.CategoriaSelezionata = 0;
    p.Messaggio.clear();
    auto sottotipi = [&] {
        // The lists are refilled for the systems read, each keeping the
        // sub-type the data holds (values 1 and 3) when the list has it:
        // the first item in its place would show, print and write back a
        // sub-type the engineer did not choose.
        for (const auto& [sistema, combo, segno, valore] :
             {std::tuple{"ComboBox39", "ComboBox40", "Shape33", std::size_t{1}},
              std::tuple{"ComboBox41", "ComboBox42", "Shape35", std::size_t{3}}}) {
            ElencoSottotipologie(p, m, p.C(sistema).Voce, combo, segno);
            const auto& td = m.Sezione(sezione::TipDestDuso);
            // -1 stands for a text that is not a whole number. std::from_chars would leave 3 in
            // the variable for "3x", hence the reset below.
            int letto = -1;
            if (valore < td.size()) {
                const std::string& t = td[valore];
                const auto r = std::from_chars(t.data(), t.data() + t.size(), letto);
                if (r.ec != std::errc() || r.ptr != t.data() + t.size())
                    letto = -1;
            }
            auto& c = p.C(combo);
            // The item is restored only if the box is in use and the number falls inside its list;
            // otherwise the first item chosen by ElencoSottotipologie remains.
            if (c.Visibile && letto >= 0 && static_cast<std::size_t>(letto) < c.Voci.size())
                c.Voce = letto;
        }
    };
    // Without general data there is nothing to compile, but the sub-type lists are still refilled
    // so that the boxes agree with the systems currently selected.
    if (m.Sezione(sezione::DatiGenerali).empty()) {
        p.Messaggio = "Caricare prima i dati e poi lanciare il calcolo";
        esito.Messaggio = p.Messaggio;
        sottotipi();
        return esito;
    }
    p.primavolta = false;
    // The order matters: the identification page needs the intervention chosen on page 0. The
    // functions take the module directly, so a blank layer cell changed by the stratigraphy page
    // stays changed even if a later page throws.
    try {
        PaginaDatiGenerali(m, p);
        PaginaInputSismico(m, p);
        PaginaCondStratTop(m, p);
        PaginaGeomorfologia(m, p);
        PaginaTipDestDuso(m, p);
        PaginaCarEComb(m, p);
        const TLettura carichi(m, sezione::CarEComb);
        // Clamped at zero because the geometry and identification pages size their grids directly
        // with it, without a guard of their own.
        const int fuoriTerra = std::max(carichi.I(0) - carichi.I(1), 0);
        PaginaFondazioni(m, p);
        PaginaGeometria(m, p, fuoriTerra);
        PaginaRegolarita(m, p);
        PaginaIdentificazione(m, p, fuoriTerra);
        // Reinforced-concrete pages are compiled only when the module says there are any. A false
        // return ends the compile with the message that PagineCA left in p.
        if (m.PresenzaCA && !PagineCA(m, p)) {
            esito.Messaggio = p.Messaggio;
            return esito;
        }
    } catch (const vantor::EMovra& e) {
        p.Messaggio = e.what();
        esito.Messaggio = p.Messaggio;
        return esito;
    }
    // Runs on the first successful compile after a load. The layouts have to come after the pages
    // are filled, because they depend on ticks and choices, and navigation is enabled once all
    // layouts exist. A failed compile leaves the flag set, so the next one does this work.
    if (m.CaricamentoDati) {
        for (int k = 0; k < NumPagineModuloSierc; ++k)
            AssegnaPaginaSierc(k, p, m);
        m.CaricamentoDati = false;
        p.CategorieAbilitate = true;
        p.NavigazioneAbilitata = true;
    }
    // Comes last because it needs the systems read by PaginaTipDestDuso and replaces the sub-type
    // choices that function wrote. It also renews the layout of page 4.
    sottotipi();
    esito.Completata = true;
    return esito;
}

// Returns the names of a page's controls in layout order, leaving out those the current answers
// make irrelevant. The result is a snapshot: a tick or choice changed later has no effect until
// AssegnaPaginaSierc is called again.
std::vector<std::string> ControlliPaginaSierc(int pagina, const TPagineSierc& p, const TModuloSierc& m)
{
    TElenco e;
    const std::string codice = CodiceInterventoSierc(m);
    const int intervento = p.C("ComboBox25").Voce;
    switch (pagina) {
    case 0:
        Accoda(e, {"StaticText175", "StaticText1", "Edit1", "Shape20", "StaticText2", "ComboBox22", "StaticText3",
                   "ComboBox24", "StaticText281", "CheckBox1", "StaticText4", "ComboBox25", "StaticText354"});
        // Same rule by which PaginaDatiGenerali hides the boxes: code "2" lists CheckBox7 to
        // CheckBox10, code "3" just CheckBox10, and other codes none.
        if (codice == "1")
            AccodaSerie(e, "CheckBox", 2, 10);
        else if (codice == "2")
            AccodaSerie(e, "CheckBox", 7, 10);
        else if (codice == "3")
            AccodaSerie(e, "CheckBox", 10, 10);
        Accoda(e, {"StaticText6", "ComboBox26", "StaticText283", "StaticText5", "StaticText7", "Edit6", "Shape21",
                   "StaticText8", "Edit7", "Shape22", "StaticText285", "StaticText9", "StaticText10", "Edit8",
                   "StaticText11", "Edit9"});
        break;
    case 1:
        Accoda(e, {"StaticText176", "StaticText13", "Edit10", "StaticText14", "ComboBox27", "StaticText15",
                   "ComboBox28", "StaticText287", "StaticText16"});
        AccodaSerie(e, "CheckBox", 11, 18);
        Accoda(e, {"StaticText289", "StaticText24", "StringGridEx1"});
        if (CodiceAdeguamento(codice))
            Accoda(e, {"StaticText12", "Edit13", "Shape46", "StaticText17", "Edit14"});
        break;
    case 2:
        Accoda(e, {"StaticText23", "StaticText25", "ComboBox29", "Shape23", "StaticText291", "StaticText26", "Edit16",
                   "StaticText27", "Edit17", "StaticText293", "StaticText28", "Edit18", "Shape24", "StaticText29",
                   "Edit19", "StaticText18", "ComboBox30", "StaticText295", "StaticText30", "SpeedButton1",
                   "SpeedButton2", "StringGridEx2", "StaticText297", "StaticText19", "ComboBox31"});
        break;
    case 3:
        Accoda(e, {"StaticText20", "StaticText299", "StaticText31", "StaticText33", "ComboBox32", "StaticText34",
                   "ComboBox33", "Shape25", "StaticText35", "ComboBox34", "Shape26", "CheckBox19", "CheckBox20"});
        if (p.C("CheckBox20").Spuntato)
            Accoda(e, {"ComboBox35", "Shape27"});
        Accoda(e, {"CheckBox21"});
        if (p.C("CheckBox21").Spuntato)
            Accoda(e, {"ComboBox36", "Shape28"});
        Accoda(e, {"StaticText38", "Edit27", "Shape29", "StaticText318", "StaticText39", "StaticText40", "ComboBox37",
                   "Shape30", "StaticText275", "ComboBox38", "Shape31"});
        break;
    case 4: {
        // The two ticks are taken from the section here, not from the controls, and the size tests
        // let the page be laid out before any data is loaded.
        const auto& td = m.Sezione(sezione::TipDestDuso);
        const bool sostegno = td.size() > 5 && td[5] == "true";
        const bool isolamento = td.size() > 6 && td[6] == "true";
        Accoda(e, {"StaticText21", "StaticText41", "ComboBox39", "Shape32", "StaticText276"});
        if (!SistemaSenzaSottotipi(p.C("ComboBox39").Voce))
            Accoda(e, {"ComboBox40", "Shape33"});
        Accoda(e, {"StaticText42", "ComboBox41", "Shape34", "StaticText277"});
        if (!SistemaSenzaSottotipi(p.C("ComboBox41").Voce))
            Accoda(e, {"ComboBox42", "Shape35"});
        Accoda(e, {"StaticText43", "ComboBox43", "Shape36", "StaticText319", "CheckBox22"});
        if (sostegno)
            Accoda(e, {"StringGridEx3", "StaticText320"});
        Accoda(e, {"CheckBox25", "CheckBox24", "Shape47", "StaticText362", "CheckBox23", "Shape48", "StaticText361"});
        if (isolamento)
            Accoda(e, {"StaticText48", "ComboBox44", "Shape38"});
        Accoda(e, {"StaticText278", "StaticText22", "ComboBox45", "Shape39", "StaticText353", "ComboBox46", "Shape40"});
        break;
    }
    case 5:
        Accoda(e, {"StaticText180", "Memo1", "CheckBox26", "StaticText321", "StaticText50", "Edit38", "StaticText51",
                   "Edit39", "StaticText322", "StaticText54", "Button4", "StringGridEx4", "StaticText323",
                   "StaticText52", "StaticText32", "StringGridEx5", "CheckBox27"});
        // Each factor grid follows its own tick, so an unticked combination takes no room although
        // its factors are already in the grid.
        if (p.C("CheckBox27").Spuntato)
            Accoda(e, {"StringGridEx6"});
        Accoda(e, {"CheckBox28"});
        if (p.C("CheckBox28").Spuntato)
            Accoda(e, {"StringGridEx7"});
        Accoda(e, {"CheckBox29"});
        if (p.C("CheckBox29").Spuntato)
            Accoda(e, {"StringGridEx8"});
        Accoda(e, {"StaticText324", "StaticText53", "StringGridEx9", "CheckBox30"});
        break;
    case 6:
        Accoda(e, {"StaticText59", "StaticText36", "RadioButton1", "StaticText279", "RadioButton2", "StaticText37",
                   "ComboBox47"});
        if (m.Sezione(sezione::Fondazioni).size() > 1)
            Accoda(e, {"CheckBox31"});
        break;
    case 7:
        Accoda(e, {"StaticText44", "StaticText61", "Edit41", "Memo2", "StaticText45", "Edit42", "StaticText46", "Edit43",
                   "StaticText47", "Edit44", "StaticText49", "Edit45", "Memo3", "Button10", "StringGridEx10",
                   "StaticText327"});
        if (p.NumPareti > 0)
            Accoda(e, {"StaticText55", "Button15", "StaticText326", "StringGridEx14"});
        Accoda(e, {"StaticText325", "StaticText60", "Edit46", "StaticText56", "Edit47"});
        AccodaSerie(e, "CheckBox", 32, 35);
        Accoda(e, {"StaticText57", "Edit48", "Shape49", "StaticText58", "Edit49", "Shape50"});
        if (codice != "0")
            Accoda(e, {"StaticText72", "StaticText73", "Edit58", "Shape42", "StaticText74", "Edit59", "Shape43",
                       "StaticText75", "StaticText76", "Edit60", "Shape44", "StaticText77", "Edit61", "Shape45"});
        break;
    case 8:
        // The regularity answers appear here as panels, not as radio buttons;
        // ControlloInPaginaSierc has to translate the button names for that reason.
        Accoda(e, {"StaticText62", "StaticText328", "StaticText63", "Shape2", "Panel8", "Shape1", "Panel6", "Shape3",
                   "Panel7", "Shape4", "Panel9", "Shape5", "Panel10", "Shape6", "Panel11", "Shape7", "Panel12",
                   "Shape8", "Panel13", "Shape9", "Panel14", "Shape10", "StaticText329", "StaticText64", "Shape15",
                   "Panel15", "Shape12", "Panel16", "Shape13", "Panel17", "Shape11", "Panel18", "Shape14",
                   "StaticText310", "ComboBox3", "StaticText311", "StaticText312", "StaticText313", "Shape16",
                   "StaticText314", "ComboBox4", "StaticText315", "StaticText316", "StaticText317", "Shape17",
                   "StaticText306", "ComboBox5", "StaticText307", "Shape18", "StaticText308", "ComboBox6",
                   "StaticText309", "Shape19", "StaticText389", "StringGridEx18", "btn_tamp"});
        break;
    case 9: {
        // The analysis choice shapes the page: 2 drops the linear inputs and adds Panel1, 1 adds
        // the table of modes, and other values add neither.
        const bool nonLineare = p.C("ComboBox8").Voce == 2;
        const bool adeguamento = intervento == 1 || intervento == 2;
        Accoda(e, {"StaticText82", "StaticText65", "ComboBox7", "StaticText66", "ComboBox8", "StaticText330"});
        if (!nonLineare)
            Accoda(e, {"StaticText67", "StaticText68", "Edit50", "StaticText69", "Edit51", "StaticText70", "ComboBox9"});
        Accoda(e, {"StaticText71", "Edit52", "StaticText78", "Edit53", "StaticText79", "Edit54", "StaticText331",
                   "StaticText80", "StaticText81", "Edit55", "StaticText83", "Edit56", "StaticText332", "StaticText84",
                   "Button12", "StringGridEx11", "StaticText333", "StaticText85", "ComboBox10"});
        if (adeguamento)
            Accoda(e, {"StaticText363", "StaticText355", "Edit2", "StaticText356", "Edit3"});
        else
            Accoda(e, {"StaticText359", "StaticText364"});
        if (nonLineare)
            Accoda(e, {"Panel1"});
        Accoda(e, {"StaticText334", "StaticText86", "ComboBox11"});
        if (adeguamento)
            Accoda(e, {"StaticText357", "ComboBox48", "Shape37", "StaticText358", "Edit4", "Shape41", "StaticText360"});
        if (p.C("ComboBox8").Voce == 1)
            Accoda(e, {"Button11", "RichEdit21", "StringGridEx12", "StaticText87", "Edit57"});
        break;
    }
    case 10:
        Accoda(e, {"StaticText94", "StaticText95", "StaticText96", "ComboBox14", "StaticText97", "ComboBox15",
                   "CheckBox36", "StaticText98", "ComboBox16", "StaticText99", "ComboBox17"});
        break;
    case 11:
        Accoda(e, {"StaticText100", "StaticText101", "StringGridEx13", "StaticText102", "Button14"});
        break;
    case 12:
        Accoda(e, {"StaticText121", "StaticText335", "StaticText103"});
        // The pairs are written out because caption and value numbers do not run in step: caption
        // 112 belongs to Edit71 and 111 to Edit72.
        AccodaCoppie(e, "ComboBox", {{104, 1}, {105, 2}});
        AccodaCoppie(e, "Edit", {{106, 66}, {107, 67}, {108, 68}, {109, 69}, {110, 70}, {112, 71}, {111, 72}, {113, 73},
                                 {114, 74}, {115, 75}, {116, 76}, {117, 77}, {118, 78}, {119, 79}, {120, 80}, {122, 81}});
        Accoda(e, {"StaticText336", "StaticText123"});
        AccodaCoppie(e, "Edit", {{127, 82}, {126, 83}, {125, 84}, {124, 85}, {128, 86}, {129, 87}, {130, 88}, {131, 89},
                                 {132, 90}, {133, 91}, {134, 92}, {135, 93}});
        Accoda(e, {"StaticText337", "StaticText137"});
        AccodaCoppie(e, "Edit", {{136, 94}, {138, 95}, {139, 96}, {140, 97}, {141, 98}, {142, 99}});
        Accoda(e, {"StaticText338", "StaticText143"});
        AccodaCoppie(e, "Edit", {{144, 100}, {145, 101}, {146, 102}, {147, 103}});
        break;
    case 13:
        Accoda(e, {"StaticText148", "StaticText149", "StringGridEx16", "StaticText150", "StaticText151", "Button13",
                   "StaticText152", "Button17"});
        break;
    case 14:
        Accoda(e, {"StaticText153"});
        AccodaCoppie(e, "Edit", {{154, 142}});
        Accoda(e, {"StaticText340"});
        AccodaCoppie(e, "ComboBox", {{155, 18}, {156, 19}});
        AccodaCoppie(e, "Edit", {{157, 104}, {158, 105}, {159, 106}});
        Accoda(e, {"StaticText341", "StaticText173"});
        AccodaCoppie(e, "Edit", {{160, 107}, {168, 115}, {161, 108}, {169, 116}, {163, 109}, {170, 117}, {162, 110},
                                 {171, 118}, {164, 111}, {172, 119}, {165, 112}, {174, 120}, {166, 113}, {177, 121},
                                 {167, 114}, {178, 122}});
        Accoda(e, {"StaticText339"});
        AccodaCoppie(e, "Edit", {{179, 123}, {181, 124}, {182, 125}, {183, 126}});
        Accoda(e, {"StaticText342", "StaticText184"});
        AccodaCoppie(e, "Edit", {{185, 127}, {186, 128}, {187, 129}, {188, 130}, {190, 131}, {189, 132}});
        Accoda(e, {"StaticText343", "StaticText191"});
        AccodaCoppie(e, "Edit", {{192, 133}, {193, 134}, {194, 135}, {195, 136}, {196, 137}, {200, 138}, {199, 139},
                                 {198, 140}, {197, 141}});
        break;
    case 15:
        Accoda(e, {"StaticText201"});
        AccodaCoppie(e, "Edit", {{202, 181}});
        Accoda(e, {"StaticText344"});
        // The two choices cross over: caption 203 goes with ComboBox21 and 204 with ComboBox20.
        // Sorting the pairs would attach values to the wrong captions.
        AccodaCoppie(e, "ComboBox", {{203, 21}, {204, 20}});
        AccodaCoppie(e, "Edit", {{205, 144}, {206, 143}, {207, 145}});
        Accoda(e, {"StaticText345", "StaticText208"});
        AccodaCoppie(e, "Edit", {{209, 148}, {210, 147}, {228, 165}});
        Accoda(e, {"StaticText346", "StaticText229"});
        AccodaCoppie(e, "Edit", {{230, 166}, {233, 169}, {234, 170}, {235, 171}});
        Accoda(e, {"StaticText347", "StaticText236"});
        AccodaCoppie(e, "Edit", {{237, 172}, {238, 173}, {239, 174}, {240, 175}, {241, 176}, {245, 177}, {244, 178},
                                 {243, 179}, {242, 180}});
        break;
    case 16:
        Accoda(e, {"StaticText211", "StaticText212", "StringGridEx17", "StaticText213", "StaticText214", "Button18"});
        break;
    case 17:
        Accoda(e, {"StaticText215"});
        AccodaCoppie(e, "Edit", {{216, 182}, {219, 149}});
        Accoda(e, {"StaticText348"});
        AccodaCoppie(e, "Edit", {{220, 146}, {221, 150}, {218, 183}});
        AccodaCoppie(e, "ComboBox", {{217, 23}});
        AccodaCoppie(e, "Edit", {{257, 184}, {258, 185}, {260, 186}, {259, 187}, {261, 188}});
        Accoda(e, {"StaticText349", "StaticText222"});
        AccodaCoppie(e, "Edit", {{223, 151}, {224, 190}, {225, 189}, {262, 153}, {263, 152}, {264, 191}, {265, 192}});
        Accoda(e, {"StaticText350", "StaticText226"});
        AccodaCoppie(e, "Edit", {{227, 154}, {231, 155}, {232, 156}, {246, 157}, {247, 158}, {248, 159}, {249, 160}});
        Accoda(e, {"StaticText351", "StaticText250"});
        AccodaCoppie(e, "Edit", {{251, 161}, {252, 162}, {253, 163}});
        Accoda(e, {"StaticText352", "StaticText254"});
        AccodaCoppie(e, "Edit", {{255, 164}, {256, 167}, {266, 168}, {267, 193}, {268, 194}, {270, 195}, {269, 196},
                                 {271, 197}, {274, 198}, {273, 199}, {272, 200}});
        break;
    default:
        // A number outside 0 to 17 is refused with the same exception type the compile catches.
        throw vantor::EMovra(fmt::format("Pagina SI-ERC {} inesistente.", pagina));
    }
    return e;
}

// True when a control is both in the stored layout of the page and visible. It relies on the last
// AssegnaPaginaSierc for that page; before the first one the stored list holds nothing to find.
bool ControlloInPaginaSierc(const TPagineSierc& p, int pagina, const std::string& controllo)
{
    if (pagina < 0 || pagina >= NumPagineModuloSierc)
        return false;
    const auto& elenco = p.VetPagineRV[static_cast<std::size_t>(pagina)];
    const auto laid = [&](const std::string& n) { return std::find(elenco.begin(), elenco.end(), n) != elenco.end(); };
    const auto visibile = [&](const std::string& n) {
        // Grids are kept apart from the other controls, so the name prefix decides where
        // visibility is looked up.
        return n.rfind("StringGridEx", 0) == 0 ? p.G(n).Visibile : p.C(n).Visibile;
    };
    // The controls embedded in a panel stand or fall with it.
    std::string pannello;
    static const std::set<std::string> pushover = {"Edit62", "Edit63", "Edit64", "Edit65",
                                                   "ComboBox12", "ComboBox13", "StringGridEx15"};
    // These controls are not in any page list by name, so the question is passed on to the panel
    // that holds them.
    if (pushover.count(controllo))
        pannello = "Panel1";
    // Covers RadioButton3 to RadioButton28. RadioButton1 and 2 belong to the foundations page, are
    // listed there by name and skip this translation.
    for (int k = 0; k < 13 && pannello.empty(); ++k)
        if (controllo == N("RadioButton", 3 + 2 * k) || controllo == N("RadioButton", 4 + 2 * k))
            pannello = "Panel8"; // the regularity answers are laid together
    if (!pannello.empty())
        return laid(pannello) && visibile(pannello);
    return laid(controllo) && visibile(controllo);
}

// Works out a page's control list again and stores it. To be called after any change to an answer
// on which ControlliPaginaSierc depends.
void AssegnaPaginaSierc(int pagina, TPagineSierc& p, const TModuloSierc& m)
{
    if (pagina == 4) {
        // The spacer after a system without sub-types takes the sub-type
        // box's place.
        p.C("StaticText276").Larghezza = SistemaSenzaSottotipi(p.C("ComboBox39").Voce) ? 685 : 220;
        p.C("StaticText277").Larghezza = SistemaSenzaSottotipi(p.C("ComboBox41").Voce) ? 685 : 220;
    }
    p.VetPagineRV.at(static_cast<std::size_t>(pagina)) = ControlliPaginaSierc(pagina, p, m);
}

} // namespace sierc
