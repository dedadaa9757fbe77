/*
 * Converts an archive of the old program, a set of binary files sharing one name under different
 * prefixes, into calls on a TModelloImportazione. ConvertiArchivioOld runs the Leggi functions in
 * a fixed order, and they share one TStato: the general file gives the counts and defaults, and
 * later readers use these along with the vertex table and the flags of the section types already
 * accepted. Data the model refuses or cannot express mostly becomes a line in the notes, and the
 * import goes on. A few refusals end it with false, while missing mandatory files, short reads and
 * out-of-range values leave as exceptions. In both cases the model keeps whatever was added before
 * the stop.
 */
#include "app/archive/UConvertiArchiviOld.h"

#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor2/Tipologie.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace fs = std::filesystem;

namespace app {

using vantor::Maiuscolo;

namespace {

// The format may use up to three %d; integers it does not use are ignored. Text beyond 255 bytes
// is cut, not overrun.
std::string Formato(const char* f, int a, int b = 0, int c = 0)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

// The bytes of one old file, read as little-endian int16 at byte offsets.
class TFileOld {
public:
    // The empty default exists so that TStato can hold the general file before it is opened; a
    // read from it throws, since no offset is inside.
    TFileOld() = default;
    explicit TFileOld(const fs::path& p) : nome_(p.filename().string()), dati_(vantor::CaricaFile(p)) {}
    std::size_t Dimensione() const { return dati_.size(); }
    // The default of two bytes suits I16. Readers call this directly where a record may
    // legitimately be absent, and let the accessors throw where it must exist.
    bool Contiene(std::size_t offset, std::size_t n = 2) const { return offset + n <= dati_.size(); }
    int16_t I16(std::size_t offset) const
    {
        if (!Contiene(offset))
            throw vantor::EErroreIO("Errore di lettura del file \"" + nome_ + "\": file troppo corto");
        // The low byte comes first, and the cast to int16_t restores the sign: bytes FF FF give
        // 65535, which becomes -1. Offsets may be odd, because the value is built from single
        // bytes.
        return static_cast<int16_t>(dati_[offset] | dati_[offset + 1] << 8);
    }
    uint8_t Byte(std::size_t offset) const
    {
        if (!Contiene(offset, 1))
            throw vantor::EErroreIO("Errore di lettura del file \"" + nome_ + "\": file troppo corto");
        return dati_[offset];
    }
    std::vector<uint8_t> Record(std::size_t offset, std::size_t n) const
    {
        if (!Contiene(offset, n))
            throw vantor::EErroreIO("Errore di lettura del file \"" + nome_ + "\": file troppo corto");
        return {dati_.begin() + static_cast<std::ptrdiff_t>(offset),
                dati_.begin() + static_cast<std::ptrdiff_t>(offset + n)};
    }
    std::string Testo(std::size_t offset, std::size_t n) const
    {
        const auto r = Record(offset, n);
        std::string s(r.begin(), r.end());
        // The field has a fixed width, so the text ends at the first NUL and whatever follows is
        // dropped. Padding spaces go next, and only then is the ANSI text converted, so the width
        // is counted in file bytes.
        const auto fine = s.find('\0');
        if (fine != std::string::npos)
            s.resize(fine);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return vantor::AnsiToUtf8(s);
    }
    // Int16 record i of a file of 2-byte records.
    int R(int i) const { return I16(static_cast<std::size_t>(i) * 2); }

private:
    std::string nome_;
    std::vector<uint8_t> dati_;
};

// State shared by the readers during one conversion. The progress, folder, notes, model and name
// are references to the caller's objects, so a TStato must not outlive the call that made it. The
// counts stay zero until LeggiGenerale fills them.
struct TStato {
    TStato(const TProgressoImportazione& p, const fs::path& c, TVetNote& n, TModelloImportazione& mod, bool s,
           const std::string& nm)
        : progresso(p), cartella(c), note(n), m(mod), ser(s), nome(nm)
    {
    }
    const TProgressoImportazione& progresso;
    const fs::path& cartella;
    TVetNote& note;
    TModelloImportazione& m;
    bool ser;
    const std::string& nome;
    TFileOld gene;
    int numFili = 0, numPiani = 0, numTelai = 0, numColleg = 0, numTrav = 0, numPila = 0;
    int dato44 = 0, dato45 = 0;
    double reale17a = 0, reale17b = 0;
    // Vertices numbered from 1, as the slab records refer to them; element 0 is a filler added by
    // LeggiColleg.
    TArchOld_VetColleg colleg;
    std::vector<bool> tipoAssegnato; // index = type number
    int numTipi = 0;

    // Loads the whole file into memory. With `obbligatorio` a missing file throws, so the caller
    // may dereference the result without a test; otherwise the caller must handle the empty
    // optional.
    std::optional<TFileOld> Apri(const std::string& prefisso, bool obbligatorio) const
    {
        const auto p = TrovaFileOld(cartella, prefisso, nome);
        if (!p) {
            if (obbligatorio)
                throw vantor::EErroreIO("File \"" + (cartella / (prefisso + nome)).string() + "\" non trovato");
            return std::nullopt;
        }
        return TFileOld(*p);
    }
    // Besides reporting step i of n, this calls ElaboraMessaggi even when no detail callback is
    // set.
    void Dettaglio(int i, int n) const
    {
        if (progresso.dettaglio)
            progresso.dettaglio(i, n);
        vantor::ElaboraMessaggi();
    }
    // True for a section type that LeggiTipi read and the model accepted. Numbers outside
    // 1..numTipi give false instead of an access outside the vector, so raw numbers from beam and
    // column records can be passed in.
    bool Assegnato(int tipo) const
    {
        return tipo >= 1 && tipo <= numTipi && static_cast<std::size_t>(tipo) < tipoAssegnato.size() &&
               tipoAssegnato[static_cast<std::size_t>(tipo)];
    }
};

// Returns the position of the value in the table, counted from 0: 2150 in {1150, 1550, 2150, 2550}
// gives 2. A value that is not listed gives nullopt, which callers pass on to the model and also
// report in a note.
std::optional<int> GradoDa(int valore, std::initializer_list<int> tabella)
{
    int i = 0;
    for (int v : tabella) {
        if (v == valore)
            return i;
        ++i;
    }
    return std::nullopt;
}

// General data, storeys, materials and check-preference bytes.
void LeggiGenerale(TStato& s)
{
    // Must run before the other readers: it sets the counts that bound their loops, adds the
    // storeys, and keeps the values that columns and slabs take later.
    const TFileOld& g = s.gene;
    const int grado = g.R(0) / 100;
    s.m.DatoGenerale(0, grado);
    // The division by 100 drops the remainder, then the ranges are tested from the lowest up:
    // below 3 gives zone 4, 3 to 6 zone 3, 7 to 9 zone 2, 10 and above zone 1. A record of 600
    // gives 6 and so zone 3.
    s.m.ZonaSismica(grado < 3 ? 4 : grado < 7 ? 3 : grado < 10 ? 2 : 1);
    for (int r = 1; r <= 3; ++r)
        s.m.DatoGenerale(r, g.R(r) / 100.0);
    s.numFili = g.R(5);
    s.numPiani = g.R(6);
    s.numTelai = g.R(7);
    s.m.AggiungiPiani(s.numPiani);

    s.m.ClasseCalcestruzzo(g.R(9));
    const auto tondini = GradoDa(g.R(10), {1150, 1550, 2150, 2550});
    // The model is called even when the grade is unknown, because it returns the name of the type
    // it assigned, which the note then quotes.
    const std::string dTondini = s.m.GradoAcciaio(TAcciaioOld::Tondini, tondini, false);
    if (!tondini)
        s.note.push_back("Impossibile importare il tipo di acciaio dei tondini. Assegnata tipologia " + dTondini);
    const auto staffe = GradoDa(g.R(11), {1150, 1550, 2150, 2550});
    const std::string dStaffe = s.m.GradoAcciaio(TAcciaioOld::Staffe, staffe, false);
    if (!staffe)
        s.note.push_back("Impossibile importare il tipo di acciaio delle staffe. Assegnata tipologia " + dStaffe);
    s.m.DatoGenerale(12, g.R(12));
    s.note.push_back("Valori copriferri non importati. Assegnato valore di default.");
    const int v16 = g.R(16);
    // Two tables share the same grade positions, and the flag tells which one matched: 1900 gives
    // grade 1 with `spessore` true, 1700 gives grade 1 with it false. The second table is tried
    // only when the first has no match, so an unknown value leaves the flag false.
    std::optional<int> carpenteria = GradoDa(v16, {1600, 1900, 2400});
    bool spessore = carpenteria.has_value();
    if (!carpenteria)
        carpenteria = GradoDa(v16, {1400, 1700, 2100});
    const std::string dCarp = s.m.GradoAcciaio(TAcciaioOld::Carpenteria, carpenteria, spessore);
    if (!carpenteria)
        s.note.push_back("Impossibile importare il tipo di acciaio della carpenteria metallica. Assegnata tipologia " +
                         dCarp);
    // A stored zero is replaced by 500. Both reals come from this one number, the first being half
    // the second: 500 gives 2.5 and 5.0. They are kept in the state because LeggiPlatee uses them
    // again.
    const int v17 = g.R(17) == 0 ? 500 : g.R(17);
    s.reale17a = v17 / 200.0;
    s.reale17b = v17 / 100.0;
    s.m.DatoGenerale(17, s.reale17a);
    s.m.DatoGenerale(18, s.reale17b); // the second real of record 17
    s.numColleg = g.R(27);
    s.numTrav = g.R(28);
    s.numPila = g.R(29);
    for (int r = 40; r <= 42; ++r)
        s.m.DatoGenerale(r, g.R(r) == 1 ? 1 : 0);
    // Rounded to the nearest integer, halves away from zero: 250 becomes 3. Columns receive the
    // first value, slabs can receive both.
    s.dato44 = static_cast<int>(std::lround(g.R(44) / 100.0));
    s.dato45 = static_cast<int>(std::lround(g.R(45) / 100.0));
    s.m.DatoGenerale(44, s.dato44);
    s.m.DatoGenerale(45, s.dato45);
    // Storeys count from 1 while their records start at 50, so storey 1 reads record 50 and storey
    // 3 record 52. The record number also serves as the field code given to the model.
    for (int p = 1; p <= s.numPiani; ++p)
        s.m.DatoPiano(p, 50 + p - 1, g.R(50 + p - 1));

    for (int p = 1; p <= std::min(s.numPiani, 51); ++p) {
        for (int k = 0; k < 7; ++k) {
            const int v = g.R(3800 + 8 * p + k);
            // The model takes a byte here, so a value outside 0..255 stops the import instead of
            // being silently reduced by the cast.
            if (v < 0 || v > 255)
                throw vantor::ERangeError("3DGene record " + std::to_string(3800 + 8 * p + k));
            s.m.PreferenzaPiano(p, k, static_cast<uint8_t>(v));
        }
        // The four fields the old program did not have.
        s.m.PreferenzaPiano(p, 7, 1);
        s.m.PreferenzaPiano(p, 8, 1);
        s.m.PreferenzaPiano(p, 9, 2);
        s.m.PreferenzaPiano(p, 10, 2);
    }
    for (int p = 0; p <= s.numPiani; ++p)
        for (int k = 0; k < 4; ++k) {
            const std::size_t off = static_cast<std::size_t>(4200 + 8 * p + k) * 2;
            // A general file that ends before this block is accepted: the fields it does not cover
            // are simply not set. Without this test I16 would throw on such a file.
            if (!g.Contiene(off))
                break;
            const int v = g.I16(off);
            // One value, three fields of the block (k-th triple).
            for (int t = 0; t < 3; ++t)
                s.m.PreferenzaPiano(p, 100 + 3 * k + t, static_cast<uint8_t>(v & 0xFF));
        }
}

void LeggiPiani22(TStato& s)
{
    const TFileOld& g = s.gene;
    for (int p = 0; p <= s.numPiani; ++p) {
        // The same general file is addressed here in records of 22 bytes, not 2; storey 0 starts
        // at byte 119 * 22 = 2618. Each record holds eleven int16 values, and `val` turns negative
        // ones into 0.
        const std::size_t base = static_cast<std::size_t>(119 + p) * 22;
        auto val = [&](int k) {
            const int v = g.I16(base + static_cast<std::size_t>(k) * 2);
            return v < 0 ? 0 : v;
        };
        // Values 0 and 5 belong to the storey below the record that carries them. With two
        // storeys, record 1 fills storey 0 and record 2 fills storey 1; storey 2 has no record
        // after it, so the next block gives it zeros. Those two values of record 0 are not used.
        if (p >= 1) {
            s.m.DatoPiano(p - 1, 1000, val(0));
            s.m.DatoPiano(p - 1, 1005, val(5));
        }
        if (p == s.numPiani) {
            s.m.DatoPiano(p, 1000, 0);
            s.m.DatoPiano(p, 1005, 0);
        }
        // Zero from the model means that no infill type matches; type 1 is then used and the note
        // calls it the default.
        int tipo = s.m.TipologiaTamponamento(val(1));
        if (tipo == 0) {
            s.note.push_back(Formato(
                "Impossibile importare il muro di tamponamento del piano %d. Assegnata la tipologia di default", p));
            tipo = 1;
        }
        s.m.DatoPiano(p, 1001, tipo);
        for (int k : {4, 6, 7, 8, 9})
            s.m.DatoPiano(p, 1000 + k, val(k));
    }
    char peso[64];
    std::snprintf(peso, sizeof peso, "%g", s.m.PesoSolaioDefault());
    s.note.push_back(
        std::string("Peso proprio dei solai e dei balconi posto pari al peso della tipologia di default (") + peso +
        " daN/m²)");
}

void LeggiScri(TStato& s)
{
    // This file is optional: without it the model's heading is left untouched.
    const auto p = TrovaFileOld(s.cartella, "3dScri.", s.nome);
    if (!p)
        return;
    const auto b = vantor::CaricaFile(*p);
    std::istringstream in(vantor::AnsiToUtf8(std::string(b.begin(), b.end())));
    std::string riga, committente;
    std::array<std::string, 8> oggetto;
    for (int i = 0; i < 9 && std::getline(in, riga); ++i) {
        // getline splits at the line feed, so files with CR LF endings leave a carriage return
        // that would end up in the heading.
        if (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        // The first line is the client and the next eight are the subject. A shorter file leaves
        // the remaining entries empty.
        if (i == 0)
            committente = riga.substr(0, 30);
        else
            oggetto[static_cast<std::size_t>(i - 1)] = riga.substr(0, 35);
    }
    s.m.Intestazione(committente, oggetto);
}

bool LeggiFili(TStato& s)
{
    // Mandatory even when the count is zero, since Apri throws if it is missing; that is why `f`
    // is used without a test.
    const auto f = s.Apri("3dFili.", true);
    for (int i = 0; i < s.numFili; ++i) {
        const std::size_t b = static_cast<std::size_t>(i) * 10;
        const int a = f->I16(b + 6);
        // The rotation sense is reversed and brought into 0..359: 90 gives 270, 0 gives 0 and -90
        // gives 90. The second remainder is needed because % keeps the sign in C++: for 450 the
        // first one gives -90, and adding 360 makes it 270.
        const double angolo = ((360 - a) % 360 + 360) % 360;
        // A refused line ends the whole conversion, unlike a refused frame or beam, which only
        // leaves a note.
        if (!s.m.AggiungiFilo(f->I16(b), f->I16(b + 2), f->I16(b + 4), angolo, f->I16(b + 8))) {
            s.note.push_back(Formato("Errore nell'importazione del filo fisso %d", i + 1));
            return false;
        }
        s.Dettaglio(i + 1, s.numFili);
    }
    return true;
}

void LeggiColleg(TStato& s)
{
    // The filler at index 0 lets slab records use their 1-based vertex numbers directly as
    // indexes.
    s.colleg.assign(1, {});
    // The file is required only if the general data announces vertices. When it is absent the loop
    // test on `f` keeps the pointer from being used.
    const auto f = s.Apri("3dColl.", s.numColleg > 0);
    for (int i = 0; f && i < s.numColleg; ++i)
        s.colleg.push_back({f->I16(static_cast<std::size_t>(i) * 4), f->I16(static_cast<std::size_t>(i) * 4 + 2)});
}

void LeggiTelai(TStato& s)
{
    for (int t = 1; t <= s.numTelai; ++t) {
        // Each frame takes 25 records, in two separate runs: frame 1 starts at record 100, frame
        // 48 at 1275, and frame 49 at 1600.
        const int inizio = t <= 48 ? 25 * t + 75 : 25 * t + 375;
        const int k = s.gene.R(inizio);
        std::vector<int> fili;
        // The first record holds the count k and the second is skipped, so the line numbers fill
        // inizio + 2 to inizio + k + 1. With k = 3 that is offsets 2, 3 and 4. A zero count gives
        // an empty list, which the model is still asked to add.
        for (int j = inizio + 2; j <= inizio + k + 1; ++j)
            fili.push_back(s.gene.R(j));
        if (!s.m.AggiungiTelaio(fili))
            s.note.push_back(Formato("Impossibile importare il telaio %d", t));
    }
}

void LeggiPlinti(TStato& s)
{
    // Marks the footing types the model accepted, by 1-based number. It stays empty if the type
    // file is missing, and then no footing is placed below.
    std::vector<bool> esiste;
    if (const auto f = s.Apri("3dPlin.", false)) {
        const int n = static_cast<int>(f->Dimensione() / 40);
        esiste.assign(static_cast<std::size_t>(n) + 1, false);
        for (int i = 1; i <= n; ++i) {
            const std::size_t b = static_cast<std::size_t>(i - 1) * 40;
            const char lettera = static_cast<char>(f->Byte(b));
            TTipoPlintoOld t;
            t.tipo = f->I16(b + 21);
            // When the numeric type is zero the letter in the first byte decides: T gives 11, M
            // 12, B 13. If neither identifies a type the record is skipped without a note.
            if (t.tipo == 0)
                t.tipo = lettera == 'T' ? 11 : lettera == 'M' ? 12 : lettera == 'B' ? 13 : 0;
            if (t.tipo == 0)
                continue;
            auto campi = [&](std::initializer_list<int> offsets) {
                for (int o : offsets)
                    t.campi.push_back(f->I16(b + static_cast<std::size_t>(o)));
            };
            if (t.tipo >= 1 && t.tipo <= 10) {
                // The order of the offsets is the order of the fields handed to the model, so it
                // must not be sorted. Types 1 to 10 get four values from the file and the constant
                // 800; the others get eight, and type 11 a ninth.
                campi({7, 19, 15, 11});
                t.campi.push_back(800);
            } else {
                campi({1, 13, 5, 17, 3, 15, 11, 9});
                if (t.tipo == 11)
                    campi({7});
                // Type 13 reaches the model as type 12 with the `bicchiere` flag and one more
                // field. The change comes after the fields are read, so both share the same
                // layout.
                if (t.tipo == 13) {
                    t.tipo = 12;
                    t.bicchiere = true;
                    t.campo25 = f->I16(b + 25);
                }
            }
            t.campo23 = f->I16(b + 23);
            if (s.m.TipoPlinto(i, t))
                esiste[static_cast<std::size_t>(i)] = true;
            else
                s.note.push_back(Formato("Tipologia di plinto %d non importabile.", i));
            s.Dettaglio(i, n);
        }
    }
    if (const auto f = s.Apri("3dPliP.", false)) {
        // One record of 118 bytes per fixed line, in line order. The smaller of the two counts
        // avoids both reading past the file and naming a line that does not exist.
        const int n = std::min<int>(s.numFili, static_cast<int>(f->Dimensione() / 118));
        for (int filo = 1; filo <= n; ++filo) {
            const int tipo = f->I16(static_cast<std::size_t>(filo - 1) * 118);
            if (tipo >= 1 && static_cast<std::size_t>(tipo) < esiste.size() && esiste[static_cast<std::size_t>(tipo)])
                s.m.Plinto(filo, tipo);
        }
    }
}

bool LeggiTipi(TStato& s)
{
    const auto f = s.Apri("3dTipi2.", false);
    // The missing file is handled here and not by Apri, so that the user gets a note and a false
    // result instead of an exception.
    if (!f) {
        s.note.push_back("Impossibile importare le tipologie.Formato dell'archivio non supportato");
        return false;
    }
    s.note.push_back("Campi relativi al materiale delle tipologie di travi e pilastri ignorati. Assegnato il "
                     "materiale di default");
    s.numTipi = static_cast<int>(f->Dimensione() / 116);
    // One element more than the number of types, because the types are numbered from 1. Those
    // skipped below stay false, and beams and columns that use them are then not created.
    s.tipoAssegnato.assign(static_cast<std::size_t>(s.numTipi) + 1, false);
    for (int n = 1; n <= s.numTipi; ++n) {
        const std::size_t b = static_cast<std::size_t>(n - 1) * 116;
        TTipoSezioneOld t;
        t.forma = static_cast<char>(f->Byte(b));
        auto v = [&](int o) { return static_cast<double>(f->I16(b + static_cast<std::size_t>(o))); };
        auto gruppo = [&](std::initializer_list<int> o) {
            std::vector<double> g;
            for (int x : o)
                g.push_back(v(x));
            return g;
        };
        // Same reversal of the angle as for the fixed lines, in floating point: 90 becomes 270,
        // and 0 stays 0 because the outer remainder removes the full turn.
        auto ruota = [](double a) { return std::fmod(std::fmod(360.0 - a, 360.0) + 360.0, 360.0); };
        int byteMateriale = -1;
        switch (vantor2::FormaTipologia(t.forma)) {
        case vantor2::TFormaTipologia::Rettangolare: {
            t.gruppo1 = gruppo({3, 5});
            const double a = v(7);
            // A quarter turn of a rectangle is expressed by exchanging its two sides, so no angle
            // is stored: 30 by 50 at 90 degrees becomes 50 by 30.
            if (a == 90 || a == 270)
                std::swap(t.gruppo1[0], t.gruppo1[1]);
            byteMateriale = 47;
            break;
        }
        case vantor2::TFormaTipologia::Circolare: t.gruppo1 = gruppo({3}); byteMateriale = 39; break;
        case vantor2::TFormaTipologia::aT: t.gruppo1 = gruppo({7, 9, 11}); t.gruppo2 = gruppo({3, 5}); t.angolo = ruota(v(13)); byteMateriale = 53; break;
        case vantor2::TFormaTipologia::DoppioT: t.gruppo1 = gruppo({9, 11, 13, 15, 17}); t.gruppo2 = gruppo({3, 5, 7}); t.angolo = ruota(v(19)); byteMateriale = 59; break;
        case vantor2::TFormaTipologia::aCroce: t.gruppo1 = gruppo({9, 11, 13}); t.gruppo2 = gruppo({3, 5, 7}); t.angolo = ruota(v(15)); byteMateriale = 55; break;
        case vantor2::TFormaTipologia::Fondazione: t.gruppo1 = gruppo({9, 11, 13, 15, 17}); t.gruppo2 = gruppo({3, 5, 7}); byteMateriale = 57; break;
        case vantor2::TFormaTipologia::Profilato: break;
        // Inside the switch this `continue` acts on the loop over the types, so the record is
        // passed over without a note.
        default: continue; // other letters carry nothing importable
        }
        if (vantor2::FormaTipologia(t.forma) == vantor2::TFormaTipologia::Profilato) {
            t.tipoMateriale = 2;
            t.angolo = ruota(v(3));
            // The order of the checks matters: a composed profile is refused before its name is
            // read, and a name the model does not know is refused before TipoSezione is called.
            if (f->I16(b + 65) != 0) {
                s.note.push_back("Tipologia " + std::to_string(n) + " composta non importabile");
                continue;
            }
            t.profilo = f->Testo(b + 5, 12);
            if (!s.m.ProfiloEsiste(t.profilo)) {
                s.note.push_back("Tipologia " + std::to_string(n) +
                                 " metallica non importabile. Non è presente nel profilatario.");
                continue;
            }
        } else {
            // The position of the material byte depends on the shape, hence the offset chosen in
            // the switch. Profiles leave it at -1 and must not get here. The letter L gives
            // material 3, accepted below only for circular and rectangular shapes; any other byte
            // gives 0.
            t.tipoMateriale = f->Byte(b + static_cast<std::size_t>(byteMateriale)) == 'L' ? 3 : 0;
            if (t.tipoMateriale == 3 && vantor2::FormaTipologia(t.forma) != vantor2::TFormaTipologia::Circolare && vantor2::FormaTipologia(t.forma) != vantor2::TFormaTipologia::Rettangolare) {
                s.note.push_back("Tipologia " + std::to_string(n) +
                                 " non importabile. Tipologie in legno di questa forma non ammesse");
                continue;
            }
        }
        if (s.m.TipoSezione(n, t))
            s.tipoAssegnato[static_cast<std::size_t>(n)] = true;
        else
            s.note.push_back("Tipologia " + std::to_string(n) + " non importabile. Geometria non valida.");
        s.Dettaglio(n, s.numTipi);
    }
    return true;
}

void LeggiTravi(TStato& s, const TFileOld& trav)
{
    // The caller has already checked that the file size is a multiple of this length, so the
    // division below leaves no remainder.
    const std::size_t lunghezza = s.ser ? 436 : 180;
    const auto pare = s.Apri("3dpare.", false);
    const auto pareEx = s.Apri("3dPareEx.", false);
    if (pare)
        s.note.push_back("Campi relativi al materiale delle pareti ignorati. Assegnato materiale di default");
    const int n = static_cast<int>(trav.Dimensione() / lunghezza);
    const double pesoSolaio = s.m.PesoSolaioDefault();
    for (int i = 0; i < n; ++i) {
        const std::size_t b = static_cast<std::size_t>(i) * lunghezza;
        auto v = [&](int o) { return trav.I16(b + static_cast<std::size_t>(o)); };
        const int f1 = v(2), f2 = v(4), tipo = v(6), piano = v(8);
        bool fatto = false;
        // A beam needs an accepted section type and two different lines. If the type was not
        // accepted the beam is skipped here without a note, and a wall may still be created from
        // the same record.
        if (s.Assegnato(tipo) && f1 != f2) {
            if (s.m.Trave(f1, f2, piano, tipo))
                fatto = true;
            else
                s.note.push_back(Formato("Trave %d-%d del piano %d non importata. Tipologia non valida", f1, f2, piano));
        }
        // Wall records run parallel to beam records: wall i, 90 bytes long, belongs to beam i, and
        // counts only if its first value is 1. The optional 377-byte record in the other file has
        // the same index.
        if (pare && pare->Contiene(static_cast<std::size_t>(i) * 90, 90) && pare->I16(static_cast<std::size_t>(i) * 90) == 1) {
            const auto dati = pare->Record(static_cast<std::size_t>(i) * 90, 90);
            std::optional<std::vector<uint8_t>> fori;
            if (pareEx && pareEx->Contiene(static_cast<std::size_t>(i) * 377, 377))
                fori = pareEx->Record(static_cast<std::size_t>(i) * 377, 377);
            // The holes are passed as a pointer, null when there is no record for them. Result 1
            // means that the wall exists without its holes, and 2 that it was not created.
            const int esito = s.m.Muro(f1, f2, piano, dati, fori ? &*fori : nullptr);
            if (esito == 1)
                s.note.push_back(Formato("Muro %d-%d del piano %d. Fori non importati", f1, f2, piano));
            if (esito == 2)
                s.note.push_back(Formato("Muro %d-%d del piano %d non importato", f1, f2, piano));
            fatto = fatto || esito != 2;
        }
        // Loads need something to rest on, so they are passed only if the beam or the wall was
        // created.
        if (fatto) {
            std::array<TCaricoOld, 6> c;
            const int intensita[6] = {36, 34, 32, 30, 28, 26}; // kinds 0..5
            for (int k = 0; k < 6; ++k)
                c[static_cast<std::size_t>(k)].intensita = v(intensita[k]);
            for (int k = 2; k <= 5; ++k)
                c[static_cast<std::size_t>(k)].parametro1 = pesoSolaio;
            // Parameters go by pairs of kinds. Kinds 0 and 1 take offsets 64 and 74; kinds 2 to 5
            // take the default floor weight first, then offset 76 for 2 and 3, or 72 for 4 and 5.
            // The third parameter is common to all six.
            c[0].parametro1 = c[1].parametro1 = v(64);
            c[4].parametro2 = c[5].parametro2 = v(72);
            c[2].parametro2 = c[3].parametro2 = v(76);
            c[0].parametro2 = c[1].parametro2 = v(74);
            for (auto& x : c)
                x.parametro3 = v(78);
            s.m.Carichi(f1, f2, piano, c, v(80) == 2);
        }
        // The total is twice n because the second pass continues the same count from n + 1.
        s.Dettaglio(i + 1, 2 * n);
    }
    if (!pare)
        return;
    // Second pass: infills stand on the beam or wall of the storey below.
    for (int i = 0; i < n; ++i) {
        // This cannot be merged into the first loop: the supporting beam or wall may come later in
        // the file than the record that needs it, so all of them must be in the model first.
        const std::size_t b = static_cast<std::size_t>(i) * lunghezza;
        auto v = [&](int o) { return trav.I16(b + static_cast<std::size_t>(o)); };
        const int f1 = v(2), f2 = v(4), tipo = v(6), piano = v(8);
        if (tipo == 0 || tipo == 9999 || piano == 0)
            continue;
        // Goes down storey by storey until a beam or wall joins the same two lines. For a record
        // of storey 3 with nothing at 2 but a beam at 1, `sotto` ends at 1; if nothing is found
        // down to storey 0 it ends at -1.
        int sotto = piano - 1;
        while (sotto >= 0 && !s.m.TraveOMuroEsiste(f1, f2, sotto))
            --sotto;
        const int altezza = v(54);
        if (altezza > 0) {
            if (sotto < 0) {
                s.note.push_back(Formato("Impossibile importare il muro di tamponamento %d - %d del piano %d. Trave al "
                                         "piano inferiore assente",
                                         f1, f2, piano));
            } else {
                int t = s.m.TipologiaTamponamento(v(68));
                if (t == 0) {
                    s.note.push_back(Formato("Impossibile importare il muro di tamponamento %d - %d del piano %d. Non è "
                                             "stato possibile convertire la tipologia per alcuni tamponamenti. "
                                             "Assegnata la tipologia di default",
                                             f1, f2, piano));
                    t = 1;
                }
                // The infill is attached to the supporting storey, not to the storey of the
                // record. The height is divided by 100, so 300 is passed as 3.0.
                s.m.Tamponamento(f1, f2, sotto, t, altezza / 100.0, v(50));
            }
        }
        // Done even when the height is zero and no infill was created; only the support below is
        // required.
        if (sotto >= 0)
            s.m.Carichi45(f1, f2, sotto, v(70));
        s.Dettaglio(n + i + 1, 2 * n);
    }
}

void LeggiPilastri(TStato& s)
{
    // The number of records comes from the general data, not from the file size, so a file shorter
    // than announced throws while it is read.
    const auto f = s.Apri("3dPila.", s.numPila > 0);
    for (int i = 0; f && i < s.numPila; ++i) {
        const std::size_t b = static_cast<std::size_t>(i) * 140;
        const int filo = f->I16(b), tipo = f->I16(b + 6), piano = f->I16(b + 8);
        if (s.Assegnato(tipo) && !s.m.Pilastro(filo, piano, tipo, s.dato44))
            s.note.push_back(Formato("Pilastro %d del piano %d non importato. Tipologia non valida", filo, piano));
        // The height is passed on whether or not the column was created.
        s.m.AltezzaPilastro(filo, piano, f->I16(b + 22));
        s.Dettaglio(i + 1, s.numPila);
    }
}

void LeggiPlatee(TStato& s)
{
    const auto f = s.Apri("3dPlaN.", false);
    if (!f)
        return;
    const int n = static_cast<int>(f->Dimensione() / 180);
    for (int i = 1; i <= n; ++i) {
        const std::size_t b = static_cast<std::size_t>(i - 1) * 180;
        const int k = f->I16(b);
        // An empty slab slot: it is skipped, but its number i is still used up, so notes keep
        // quoting the position in the file.
        if (k <= 0)
            continue;
        TPlateaOld p;
        for (int j = 0; j < k; ++j) {
            const int c = f->I16(b + 2 + static_cast<std::size_t>(j) * 2);
            // Valid numbers run from 1 to the last vertex read; 0 would pick the filler element. A
            // bad number stops the import, because a slab with a missing vertex would have another
            // outline.
            if (c < 1 || static_cast<std::size_t>(c) >= s.colleg.size())
                throw vantor::ERangeError("3dPlaN vertice " + std::to_string(c));
            p.vertici.push_back(s.colleg[static_cast<std::size_t>(c)]);
        }
        p.spessore = f->I16(b + 162);
        // The sign is reversed and the value scaled: 3 becomes -300.
        p.quota = f->I16(b + 164) * -100.0;
        p.piano = f->Byte(b + 178);
        p.flag = f->Byte(b + 179) != 0;
        // The flag chooses which general values go with the slab: the two rounded ones, or the two
        // reals from record 17 followed by the second rounded one. The last place is zero in both
        // cases.
        const std::array<double, 4> dati = p.flag
                                               ? std::array<double, 4>{double(s.dato44), double(s.dato45), 0, 0}
                                               : std::array<double, 4>{s.reale17a, s.reale17b, double(s.dato45), 0};
        if (!s.m.Platea(p, dati))
            s.note.push_back(Formato("Impossibile importare la platea %d del piano %d", i, p.piano));
        s.Dettaglio(i, n);
    }
}

} // namespace

// Compares whole names in upper case, so the old files are found whatever their case, even on a
// file system that distinguishes it. The first regular file that matches wins. A folder that
// cannot be read gives nullopt, the same as a missing file.
std::optional<fs::path> TrovaFileOld(const fs::path& cartella, const std::string& prefisso, const std::string& nome)
{
    const std::string cercato = Maiuscolo(prefisso + nome);
    std::error_code ec;
    for (auto it = fs::directory_iterator(cartella, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (Maiuscolo(it->path().filename().string()) == cercato && it->is_regular_file(ec))
            return it->path();
    return std::nullopt;
}

bool ConvertiArchivioOld(const TProgressoImportazione& progresso, const fs::path& cartella, TVetNote& note,
                         TModelloImportazione& modello, bool ser, const std::string& nomeOld)
{
    note.clear();
    TStato s(progresso, cartella, note, modello, ser, nomeOld);
    int passo = 0;
    // The total of 12 matches the eleven readers plus the closing note; a new step must change
    // both the calls and the total.
    auto avanza = [&] {
        if (progresso.generale)
            progresso.generale(++passo, 12);
        vantor::ElaboraMessaggi();
    };
    if (progresso.generale)
        progresso.generale(0, 12);
    const auto trav = s.Apri("3dTrav.", true);
    // The beam file is checked before anything reaches the model: its size must be a multiple of
    // the record length that `ser` selects. A wrong choice usually shows here, for example 360
    // bytes are two records of 180 but not a multiple of 436.
    if (trav->Dimensione() % (ser ? 436 : 180) != 0) {
        note.push_back("Formato dell'archivio non valido");
        return false;
    }
    s.gene = *s.Apri("3DGene.", true);
    // The order from here on is binding: general data first, vertices before slabs, footing and
    // section types before what uses them, and beams before columns as the progress steps expect.
    LeggiGenerale(s);
    avanza();
    LeggiPiani22(s);
    avanza();
    LeggiScri(s);
    avanza();
    if (!LeggiFili(s))
        return false;
    avanza();
    LeggiColleg(s);
    avanza();
    LeggiTelai(s);
    avanza();
    LeggiPlinti(s);
    avanza();
    if (!LeggiTipi(s))
        return false;
    avanza();
    LeggiTravi(s, *trav);
    avanza();
    LeggiPilastri(s);
    avanza();
    LeggiPlatee(s);
    avanza();
    note.push_back("Modifiche effettuate nella modellazione telai non importate");
    avanza();
    return true;
}

} // namespace app
