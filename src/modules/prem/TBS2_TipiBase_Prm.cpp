// The text exchange files of the outside lattice-beam tool: one ".prm" per
// beam line and "generale.prem" for the export. Tag lines begin with "/",
// comment lines with "#"; numbers use the decimal point ".".
#include <algorithm>
#include <cmath>
#include <limits>

#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Formato.h"

namespace prem {

namespace {

using vantor::TFloatFormat;

// Blanks and control characters off both ends, as the tool's own reader does.
std::string Rifila(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    // The unsigned cast matters where char is signed: bytes above 127, such as accented letters,
    // would otherwise compare as negative and be trimmed away.
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ')
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ')
        --b;
    return s.substr(a, b - a);
}

// Tabs count as blanks and a run of separators yields no empty piece, so columns may be aligned
// freely. A blank line gives an empty vector.
std::vector<std::string> Dividi(const std::string& riga)
{
    std::string t = Rifila(riga);
    std::replace(t.begin(), t.end(), '\t', ' ');
    std::vector<std::string> pezzi;
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t j = t.find(' ', i);
        const std::size_t f = j == std::string::npos ? t.size() : j;
        if (f > i)
            pezzi.push_back(t.substr(i, f - i));
        i = f + 1;
    }
    return pezzi;
}

bool IniziaCon(const std::string& s, char c) { return !s.empty() && s[0] == c; }

std::string Fisso(double v, const char* modello) { return vantor::FormatFloat(modello, v); }
std::string Generale(double v) { return vantor::FloatToStr(v); }
// Four significant digits in scientific notation, a blank before a positive value.
std::string Forza(double v)
{
    const std::string s = vantor::FloatToStrF(v, TFloatFormat::ffExponent, 4, 2);
    return v > 0 ? " " + s : s;
}
std::string Coefficiente(double v) { return vantor::FloatToStrF(v, TFloatFormat::ffGeneral, 4, 0); }
std::string Intero(long long v) { return vantor::IntToStr(v); }

std::string Taglia(std::string s, std::size_t n)
{
    if (s.size() > n)
        s.resize(n);
    return s;
}
// Adds n blanks and then cuts to cut bytes, which is not padding to a fixed width: with n = 3 and
// cut = 5, "S" becomes 4 characters long and "10" becomes 5.
std::string Allunga(std::string s, std::size_t n, std::size_t cut)
{
    s.append(n, ' ');
    return Taglia(s, cut);
}

// The reader of a ".prm" or "generale.prem": a line pointer with checked
// access and errors that say the line.
class Lettore {
public:
    explicit Lettore(const std::vector<std::string>& r) : righe(r) {}
    // Held by reference, so the caller's lines must outlive the reader.
    const std::vector<std::string>& righe;
    // Index from 0 of the next unread line; the error texts add 1 to it.
    std::size_t p = 0;

    std::size_t N() const { return righe.size(); }
    // Checked access for values that must exist: a tag at the very end of the file gives a message
    // with the line instead of a read past the vector.
    const std::string& Riga(std::size_t i) const
    {
        if (i >= righe.size())
            Errore(i, "il file finisce prima del valore atteso");
        return righe[i];
    }
    [[noreturn]] void Errore(std::size_t i, const std::string& cosa) const
    {
        throw vantor::EFileDanneggiato("File della trave prefabbricata non valido alla riga " +
                                       std::to_string(i + 1) + ": " + cosa);
    }
    double Reale(const std::string& s, std::size_t i) const
    {
        double v;
        if (!vantor::TryStrToFloat(s, v))
            Errore(i, "'" + s + "' non è un numero valido");
        return v;
    }
    // Parses into a wide type and checks the inclusive bounds first, so the narrowing casts in
    // Byte and Int32 cannot change the value. For Byte, 255 passes and 256 is an error.
    long long InteroTra(const std::string& s, std::size_t i, long long min, long long max) const
    {
        long long v;
        if (!vantor::TryStrToInt(Rifila(s), v))
            Errore(i, "'" + s + "' non è un numero intero valido");
        if (v < min || v > max)
            Errore(i, "il valore " + std::to_string(v) + " è fuori dall'intervallo " + std::to_string(min) + ".." +
                          std::to_string(max));
        return v;
    }
    uint8_t Byte(const std::string& s, std::size_t i) const { return static_cast<uint8_t>(InteroTra(s, i, 0, 255)); }
    int32_t Int32(const std::string& s, std::size_t i) const
    {
        return static_cast<int32_t>(InteroTra(s, i, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    // Demands a minimum only: surplus pieces on the line are returned too, and the callers ignore
    // them. The pointer does not move, so the caller has to step past the line.
    std::vector<std::string> Pezzi(std::size_t i, std::size_t almeno) const
    {
        auto v = Dividi(Riga(i));
        if (v.size() < almeno)
            Errore(i, "attesi " + std::to_string(almeno) + " valori, trovati " + std::to_string(v.size()));
        return v;
    }
    // The tag at the pointer; of several tag lines in a row the last one
    // counts; comment lines after it are passed over.
    std::string Tag()
    {
        // The line is taken as it is, even when it does not begin with "/". Callers compare the
        // result with the tags they know, so blank or stray lines drop out one at a time.
        std::string tag = Rifila(Riga(p));
        ++p;
        // This looks at the raw first character, so a tag with blanks before it does not count as
        // part of the run, although Rifila would have trimmed it.
        while (p < N() && IniziaCon(righe[p], '/')) {
            tag = Rifila(righe[p]);
            ++p;
        }
        while (p < N() && IniziaCon(righe[p], '#'))
            ++p;
        return tag;
    }
};

// The SLU, SLD and SLE tags with their kinds.
int TipoDaTag(const std::string& tag)
{
    // Built once, on the first call. Kind 0 is left out, which is why callers can test for a
    // result above 0 and treat -1 as no match.
    static const auto mappa = [] {
        std::vector<std::pair<std::string, int>> m;
        for (int t = 1; t < NumTipiSoll; ++t)
            m.emplace_back(TagTipoSoll(static_cast<TPREM_TipoSoll>(t)), t);
        return m;
    }();
    for (const auto& [s, t] : mappa)
        if (s == tag)
            return t;
    return -1;
}

bool Sle(int t) { return t == TS_SLE_quasiperm || t == TS_SLE_frequenti || t == TS_SLE_rare; }
// A range test: it holds only while the fire and exceptional kinds stay next to each other in the
// enumeration. PremEsporta loops over the same range.
bool FuocoOEccez(int t) { return t >= TS_SLU_fuoco_N_Max && t <= TS_SLU_eccez_M3_Min; }

// Rows of one sub-table: up to an empty line, stopping before a tag or a
// comment; a row of one piece is passed over.
void LeggiRighe(Lettore& l, TTPREM_TabellaSoll& tab, bool sle)
{
    // Serviceability rows have the columns NS, N, M2, M3, CMB, QP_COMB, FRE; the others NS, N, V2,
    // V3, M1, M2, M3, CMB, GAM. ScriviSle and ScriviSlu must keep the same order.
    const std::size_t pezziRiga = sle ? 7 : 9;
    while (l.p < l.N() && !Rifila(l.righe[l.p]).empty()) {
        // Keeps the row's own index for the error texts, as the pointer moves on before the values
        // are converted.
        const std::size_t i = l.p;
        const auto v = Dividi(l.righe[i]);
        ++l.p;
        if (v.size() > 1) {
            if (v.size() < pezziRiga)
                l.Errore(i, "attesi " + std::to_string(pezziRiga) + " valori, trovati " + std::to_string(v.size()));
            TTPREM_Soll r;
            r.NS = TagliaTesto(v[0], 2);
            r.N = static_cast<float>(l.Reale(v[1], i));
            if (sle) {
                r.M2 = static_cast<float>(l.Reale(v[2], i));
                r.M3 = static_cast<float>(l.Reale(v[3], i));
                r.CMB = l.Byte(v[4], i);
                r.QP_COMB = static_cast<float>(l.Reale(v[5], i));
                r.FRE = static_cast<float>(l.Reale(v[6], i));
            } else {
                r.V2 = static_cast<float>(l.Reale(v[2], i));
                r.V3 = static_cast<float>(l.Reale(v[3], i));
                r.M1 = static_cast<float>(l.Reale(v[4], i));
                r.M2 = static_cast<float>(l.Reale(v[5], i));
                r.M3 = static_cast<float>(l.Reale(v[6], i));
                r.CMB = l.Byte(v[7], i);
                r.GAM = static_cast<float>(l.Reale(v[8], i));
            }
            // Stored only after every column has converted, so a bad number leaves no half-filled
            // row in the table.
            tab.push_back(r);
        }
        // Tested after a row, not before the first one, so the caller must already have passed the
        // "#" heading lines. The empty line that ends a table is left unread.
        if (l.p < l.N() && (IniziaCon(l.righe[l.p], '/') || IniziaCon(l.righe[l.p], '#')))
            break;
    }
}

// K is the number of values the line must have and has to cover the length of the pointer list,
// since v[k++] is not checked again. The pointers are filled in file order, and the reader then
// moves past the line.
template <std::size_t K>
void AssegnaReali(Lettore& l, std::initializer_list<float*> campi)
{
    const auto v = l.Pezzi(l.p, K);
    std::size_t k = 0;
    for (float* c : campi)
        *c = static_cast<float>(l.Reale(v[k++], l.p));
    ++l.p;
}

void LeggiCampate(Lettore& l, TTPREM_Travata& t)
{
    // Points into t.Camp, whose elements can move when a span is added; it is therefore taken
    // afresh after each emplace_back and must not be kept across one.
    TTPREM_Campata* c = nullptr;
    auto corrente = [&](std::size_t i) -> TTPREM_Campata& {
        if (!c)
            l.Errore(i, "dati di campata prima di \"/nometrave\"");
        return *c;
    };
    // Stops before the last line, because a tag there could have no value after it. The test on
    // N() comes first since N() - 1 would wrap around for an empty file.
    while (l.N() > 0 && l.p < l.N() - 1) {
        // Remembered so that data found before the first span is reported at its tag and not at
        // the value line.
        const std::size_t it = l.p;
        const std::string tag = l.Tag();
        if (tag == "/nometrave") {
            t.Camp.emplace_back();
            c = &t.Camp.back();
            c->NomeCampata = TagliaTesto(l.Riga(l.p), 20);
            ++l.p;
        } else if (tag == "/categoria") {
            corrente(it).Categoria = l.Byte(l.Riga(l.p), l.p), ++l.p;
        } else if (tag == "/fondello") {
            corrente(it).Fondello = l.Byte(l.Riga(l.p), l.p), ++l.p;
        } else if (tag == "/acciaio") {
            corrente(it).Acciaiobarre = l.Byte(l.Riga(l.p), l.p), ++l.p;
        } else if (tag == "/esposizione") {
            corrente(it).Esposizione = TagliaTesto(l.Riga(l.p), 20), ++l.p;
        } else if (tag == "/calcestruzzo") {
            auto& k = corrente(it);
            const auto v = l.Pezzi(l.p, 2);
            // Halves to the even neighbour, as the tool rounds.
            for (int j = 0; j < 2; ++j) {
                // Under the default rounding mode 24.5 gives 24 and 25.5 gives 26. The range is
                // checked on the rounded double, before the cast to int16_t could lose the value.
                const double r = std::nearbyint(l.Reale(v[j], l.p));
                if (r < -32768 || r > 32767)
                    l.Errore(l.p, "classe del calcestruzzo fuori intervallo");
                (j == 0 ? k.Rck_Fondello : k.Rck_Opera) = static_cast<int16_t>(r);
            }
            ++l.p;
        } else if (tag == "/dimensioni") {
            auto& k = corrente(it);
            AssegnaReali<3>(l, {&k.LuTeo, &k.LuAppSx, &k.LuAppDx});
        } else if (tag == "/ridistribuzioni") {
            auto& k = corrente(it);
            AssegnaReali<2>(l, {&k.RidAppSx, &k.RidAppDx});
        } else if (tag == "/geometria") {
            auto& k = corrente(it);
            // The order of the pointers is the column order of the file and must match the
            // "/geometria" line in PremEsporta; a swap would still read without an error.
            AssegnaReali<10>(l, {&k.Geo_B, &k.Geo_H, &k.Geo_BsupSx, &k.Geo_HsupSx, &k.Geo_BsupDx, &k.Geo_HsupDx,
                                 &k.Geo_BinfSx, &k.Geo_HinfSx, &k.Geo_BinfDx, &k.Geo_HinfDx});
        } else if (tag == "/inerzia") {
            auto& k = corrente(it);
            AssegnaReali<2>(l, {&k.J2, &k.Jtors});
        } else if (tag == "/mrdtrave") {
            auto& k = corrente(it);
            AssegnaReali<4>(l, {&k.MRdTr_Sx_Pos, &k.MRdTr_Sx_Neg, &k.MRdTr_Dx_Pos, &k.MRdTr_Dx_Neg});
        } else if (tag == "/mrdpilastri") {
            auto& k = corrente(it);
            AssegnaReali<4>(l, {&k.MRdCol_Sx_Ora, &k.MRdCol_Sx_AntOr, &k.MRdCol_Dx_Ora, &k.MRdCol_Dx_AntOr});
        } else if (tag == "/vsdgravtrave") {
            auto& k = corrente(it);
            AssegnaReali<4>(l, {&k.VSdgrav_max_Sx, &k.VSdgrav_min_Sx, &k.VSdgrav_max_Dx, &k.VSdgrav_min_Dx});
        } else if (tag == "/carichidistribuitiprimafase") {
            auto& k = corrente(it);
            // Two lines of four values, one for each load; each call moves the reader on by one
            // line.
            AssegnaReali<4>(l, {&k.x_Q1_a, &k.Q1_a, &k.x_Q1_b, &k.Q1_b});
            AssegnaReali<4>(l, {&k.x_Q2_a, &k.Q2_a, &k.x_Q2_b, &k.Q2_b});
        } else if (tag == "/carichiconcentratiprimafase" || tag == "/ascissesezioni") {
            auto& k = corrente(it);
            const bool carichi = tag == "/carichiconcentratiprimafase";
            // A repeated section replaces the rows read earlier for this span and does not add to
            // them.
            if (carichi)
                k.CarCon.clear();
            else
                k.Ax.clear();
            // The number of rows is not written in the file: they run to an empty line or the next
            // tag, and the last line of the file is never taken as a row.
            while (l.p < l.N() - 1 && !Rifila(l.righe[l.p]).empty() && !IniziaCon(l.righe[l.p], '/')) {
                const auto v = Dividi(l.righe[l.p]);
                if (!v.empty()) {
                    if (v.size() < 2)
                        l.Errore(l.p, "attesi 2 valori, trovati 1");
                    if (carichi)
                        k.CarCon.push_back({static_cast<float>(l.Reale(v[0], l.p)),
                                            static_cast<float>(l.Reale(v[1], l.p)), false});
                    else
                        k.Ax.push_back({TagliaTesto(v[0], 2), static_cast<float>(l.Reale(v[1], l.p))});
                }
                ++l.p;
            }
        } else if (const int tipo = TipoDaTag(tag); tipo > 0 && !FuocoOEccez(tipo)) {
            auto& k = corrente(it);
            if (Sle(tipo)) {
                const std::size_t i = l.p;
                // The count comes before the tables; its upper limit bounds the allocation made
                // from it just below.
                const long long n = l.InteroTra(l.Riga(i), i, 0, 100000);
                ++l.p;
                k.Soll[tipo].assign(static_cast<std::size_t>(n), {});
                for (auto& tab : k.Soll[tipo]) {
                    // Every sub-table has its own "#" heading block. LeggiRighe stops in front of
                    // the next block, and this loop passes over it before the next table is read.
                    while (l.p < l.N() && IniziaCon(l.righe[l.p], '#'))
                        ++l.p;
                    LeggiRighe(l, tab, true);
                }
            } else {
                // These kinds have a single table. A tag without rows still leaves one empty
                // table, which differs from a kind whose tag never appeared.
                k.Soll[tipo].assign(1, {});
                LeggiRighe(l, k.Soll[tipo][0], false);
            }
        }
        // Fire, exceptional and unknown tags are passed over.
    }
}

// Deflections of the serviceability tables measured from the chord through
// the two support sections.
void FrecceRelative(TTPREM_Campata& c)
{
    using Z = TTPREM_Campata_ZonaDati;
    // Used as indexes from 0 for both the sections and the table rows, so row i of a table belongs
    // to section i. A negative result counts as no support section.
    const int s = c.Id_Sez_S(Z::ZD_Appoggi, true, 0), d = c.Id_Sez_D(Z::ZD_Appoggi, true, 0);
    for (int t : {TS_SLE_quasiperm, TS_SLE_frequenti, TS_SLE_rare})
        for (auto& tab : c.Soll[t]) {
            const int n = static_cast<int>(tab.size());
            const bool appoggi = s >= 0 && d >= 0 && s < n && d < n && s < c.NumSez() && d < c.NumSez();
            float xs = 0, fs = 0, xd = 0, fd = 0;
            if (appoggi) {
                // The support deflections are copied before the loop, because the loop sets the
                // support rows themselves to 0 and the chord still needs their values.
                xs = c.Ax[s].x, fs = tab[s].FRE, xd = c.Ax[d].x, fd = tab[d].FRE;
            }
            for (int i = 0; i < n; ++i) {
                // Rows at the supports or outside them become 0. Without a usable pair of
                // supports, rows strictly between s and d keep the deflection as read.
                if (i <= s || i >= d || !appoggi) {
                    if (i <= s || i >= d)
                        tab[i].FRE = 0;
                    continue;
                }
                const float xi = c.Ax.at(i).x;
                // Linear between the supports: with fs = 0.2 at x = 0 and fd = 0.6 at x = 400, the
                // chord at x = 100 is 0.3, so a deflection of 0.5 becomes 0.2. Equal abscissas
                // would divide by zero, so fs is used alone.
                const float corda = xd != xs ? fs + (fd - fs) * (xi - xs) / (xd - xs) : fs;
                tab[i].FRE -= corda;
            }
        }
}

const char* const IntestazioneSle = "# NS       N           M2            M3     CMB   QP/R    FRE";

std::string IntestazioneSlu() { return "# NS    N            V2\t\t V3\t\tMT          M2\t\t M3      CMB  GAM"; }

// The empty line in front ends whatever was written before, as LeggiRighe needs. A kind without
// tables gets its tag alone, which reads back as one empty table; otherwise only the first table
// is written.
void ScriviSlu(std::vector<std::string>& r, const TTPREM_Campata& c, TPREM_TipoSoll t)
{
    r.emplace_back();
    r.push_back(TagTipoSoll(t));
    if (c.Soll[t].empty())
        return;
    r.push_back("#");
    r.push_back(IntestazioneSlu());
    r.push_back("#");
    for (const auto& s : c.Soll[t][0])
        r.push_back(Allunga(s.NS, 3, 5) + Forza(s.N) + "   " + Forza(s.V2) + "   " + Forza(s.V3) + "   " +
                    Forza(s.M1) + "   " + Forza(s.M2) + "   " + Forza(s.M3) + "   " + Intero(s.CMB) + "   " +
                    Coefficiente(s.GAM));
}

// Writes the number of tables and then each one under its own "#" block. No empty line parts them,
// as the reader stops at the next "#" and relies on the count for how many to expect.
void ScriviSle(std::vector<std::string>& r, const TTPREM_Campata& c, TPREM_TipoSoll t)
{
    r.emplace_back();
    r.push_back(TagTipoSoll(t));
    r.push_back(Intero(static_cast<long long>(c.Soll[t].size())));
    for (const auto& tab : c.Soll[t]) {
        r.push_back("#");
        r.push_back(IntestazioneSle);
        r.push_back("#");
        // The leading blanks only align the column, since Dividi trims them on reading. "S" takes
        // 6 characters here and "10" takes 7, so blanks remain before the first number.
        for (const auto& s : tab)
            r.push_back(Allunga(Taglia("  " + s.NS, 4), 3, 7) + Forza(s.N) + "   " + Forza(s.M2) + "   " +
                        Forza(s.M3) + "   " + Intero(s.CMB) + "   " + Forza(s.QP_COMB) + "   " + Forza(s.FRE));
    }
}

std::string Unisci(std::initializer_list<std::string> v)
{
    std::string s;
    for (const auto& x : v)
        s += (s.empty() ? "" : " ") + x;
    return s;
}

} // namespace

// Every line, the last included, ends with CR LF. The whole text is built in memory and handed
// over in one call, so the conversion is finished before the file is touched.
void SalvaRigheAnsi(const std::filesystem::path& nome, const std::vector<std::string>& righe)
{
    std::string testo;
    for (const auto& r : righe)
        testo += vantor::Utf8ToAnsi(r) + "\r\n";
    vantor::SalvaFileSicuro(nome, testo.data(), testo.size());
}

std::vector<std::string> CaricaRighe(const std::filesystem::path& nome)
{
    const auto b = vantor::CaricaFile(nome);
    std::string testo;
    // The byte order mark picks the decoding: UTF-8, then UTF-16 in either byte order. A file
    // without a mark is taken as ANSI, which is what SalvaRigheAnsi writes.
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        testo.assign(b.begin() + 3, b.end());
    } else if (b.size() >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
        const bool le = b[0] == 0xFF;
        std::u16string u;
        // Bytes are joined in pairs: 41 00 in little endian and 00 41 in big endian both give
        // 0x0041. A single byte left over at the end is dropped.
        for (std::size_t i = 2; i + 1 < b.size(); i += 2)
            u.push_back(static_cast<char16_t>(le ? (b[i] | (b[i + 1] << 8)) : ((b[i] << 8) | b[i + 1])));
        testo = vantor::Utf16ToUtf8(u);
    } else {
        testo = vantor::AnsiToUtf8(std::string(b.begin(), b.end()));
    }
    // Lines end at CR LF, LF or CR; a break after the last line opens no line.
    std::vector<std::string> righe;
    std::string riga;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char ch = testo[i];
        if (ch == '\r' || ch == '\n') {
            righe.push_back(riga);
            riga.clear();
            // Takes CR LF as one break; otherwise each line would be followed by an empty one, and
            // empty lines end tables in this format.
            if (ch == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n')
                ++i;
        } else {
            riga += ch;
        }
    }
    if (!riga.empty())
        righe.push_back(riga);
    return righe;
}

void TTPREM_Travata::PremEsporta(std::vector<std::string>& r) const
{
    r.clear();
    // Puts an empty line after the values, which keeps the next tag from joining a run of tag
    // lines, where Lettore::Tag would keep only the last.
    auto tag = [&](const std::string& t, std::initializer_list<std::string> valori) {
        r.push_back(t);
        for (const auto& v : valori)
            r.push_back(v);
        r.emplace_back();
    };
    tag("/nometravata", {NameTrav});
    // Only the two end nodes go into the file; the ones between are not written, and PremImporta
    // fills their places with 0.
    tag("/numnodi", {Nodi.empty() ? "0 0" : Intero(Nodi.front()) + " " + Intero(Nodi.back())});
    tag("/gerarchia", {Intero(gerarchia)});
    for (const auto& c : Camp) {
        // One decimal only, so values written through it lose anything finer; redistributions and
        // concentrated loads go through Generale instead.
        auto f1 = [](float v) { return Fisso(v, "0.0"); };
        tag("/nometrave", {c.NomeCampata});
        tag("/categoria", {Intero(c.Categoria)});
        tag("/fondello", {Intero(c.Fondello)});
        tag("/esposizione", {c.Esposizione});
        tag("/calcestruzzo", {Intero(c.Rck_Fondello) + ".0 " + Intero(c.Rck_Opera) + ".0"});
        tag("/acciaio", {Intero(c.Acciaiobarre)});
        tag("/dimensioni", {Unisci({f1(c.LuTeo), f1(c.LuAppSx), f1(c.LuAppDx)})});
        tag("/ridistribuzioni", {Unisci({Generale(c.RidAppSx), Generale(c.RidAppDx)})});
        tag("/geometria", {Unisci({f1(c.Geo_B), f1(c.Geo_H), f1(c.Geo_BsupSx), f1(c.Geo_HsupSx), f1(c.Geo_BsupDx),
                                   f1(c.Geo_HsupDx), f1(c.Geo_BinfSx), f1(c.Geo_HinfSx), f1(c.Geo_BinfDx),
                                   f1(c.Geo_HinfDx)})});
        tag("/inerzia", {Unisci({f1(c.J2), f1(c.Jtors)})});
        // Written without the tag helper because the number of rows varies. The empty line after
        // them is what ends the list for the reader, even when there are no rows.
        r.push_back("/carichiconcentratiprimafase");
        for (const auto& k : c.CarCon)
            r.push_back(Unisci({Generale(k.x), Generale(k.F)}));
        r.emplace_back();
        auto q = [](float xa, float qa, float xb, float qb) {
            return Unisci({Fisso(xa, "0.000"), Fisso(qa, "0.000"), Fisso(xb, "0.0"), Fisso(qb, "0.000")});
        };
        tag("/carichidistribuitiprimafase", {q(c.x_Q1_a, c.Q1_a, c.x_Q1_b, c.Q1_b), q(c.x_Q2_a, c.Q2_a, c.x_Q2_b, c.Q2_b)});
        tag("/mrdtrave", {Unisci({f1(c.MRdTr_Sx_Pos), f1(c.MRdTr_Sx_Neg), f1(c.MRdTr_Dx_Pos), f1(c.MRdTr_Dx_Neg)})});
        tag("/mrdpilastri",
            {Unisci({f1(c.MRdCol_Sx_Ora), f1(c.MRdCol_Sx_AntOr), f1(c.MRdCol_Dx_Ora), f1(c.MRdCol_Dx_AntOr)})});
        tag("/vsdgravtrave",
            {Unisci({f1(c.VSdgrav_max_Sx), f1(c.VSdgrav_min_Sx), f1(c.VSdgrav_max_Dx), f1(c.VSdgrav_min_Dx)})});
        r.push_back("/ascissesezioni");
        // The code is followed by five blanks and cut at seven characters, so "S" takes six and
        // the abscissa stays a separate piece for Dividi.
        for (const auto& a : c.Ax)
            r.push_back(Allunga(a.Cod, 5, 7) + Fisso(a.x, "0.00"));
        r.emplace_back();

        ScriviSlu(r, c, TS_SLU_ini);
        r.emplace_back();
        // Goes through the kinds by number, so the enumerators between the two bounds must stay
        // contiguous and in the order the file is to have.
        for (int t = TS_SLU_nosism_N_max; t <= TS_SLU_nosism_M3_min; ++t)
            ScriviSlu(r, c, static_cast<TPREM_TipoSoll>(t));
        r.emplace_back();
        for (int t = TS_SLU_sism_N_max; t <= TS_SLU_sism_M3_min; ++t)
            ScriviSlu(r, c, static_cast<TPREM_TipoSoll>(t));
        r.emplace_back();
        // These kinds get their tags but no rows, whatever the tables hold; LeggiCampate passes
        // over the same tags.
        for (int t = TS_SLU_fuoco_N_Max; t <= TS_SLU_eccez_M3_Min; ++t) {
            r.push_back(TagTipoSoll(static_cast<TPREM_TipoSoll>(t)));
            r.emplace_back();
        }
        for (int t = TS_SLD_N_max; t <= TS_SLD_M3_min; ++t)
            ScriviSlu(r, c, static_cast<TPREM_TipoSoll>(t));
        for (auto t : {TS_SLE_quasiperm, TS_SLE_frequenti, TS_SLE_rare})
            ScriviSle(r, c, t);
    }
}

void TTPREM_Travata::PremEsporta(const std::filesystem::path& nome) const
{
    std::vector<std::string> r;
    PremEsporta(r);
    SalvaRigheAnsi(nome, r);
}

void TTPREM_Travata::PremImporta(const std::vector<std::string>& righe)
{
    // The old content goes before anything is parsed, so an error thrown later leaves the beam
    // line partly filled and not as it was.
    Clear();
    Lettore l(righe);
    int32_t nodoFinale = 0;
    while (l.p < l.N()) {
        const std::string tag = l.Tag();
        if (tag == "/nometravata") {
            NameTrav = TagliaTesto(l.Riga(l.p), 20);
            ++l.p;
        } else if (tag == "/numnodi") {
            const auto v = l.Pezzi(l.p, 2);
            Nodi = {l.Int32(v[0], l.p), l.Int32(v[1], l.p)};
            nodoFinale = Nodi[1];
            ++l.p;
        } else if (tag == "/gerarchia") {
            gerarchia = l.Int32(l.Riga(l.p), l.p);
            ++l.p;
        } else if (tag == "/nometrave") {
            // Tag has already moved past the tag line. Stepping back lets LeggiCampate meet
            // "/nometrave" itself and open the first span; it then reads the remaining lines, so
            // the header tags count only before the first span.
            --l.p;
            LeggiCampate(l, *this);
            break;
        }
    }
    // The file gives two nodes, while a line of several spans needs one more node than spans: "12
    // 15" with three spans becomes 12, 0, 0, 15. The first node is saved beforehand because assign
    // overwrites it. A single span keeps the pair as read.
    if (Camp.size() > 1) {
        const int32_t inizio = Nodi.empty() ? 0 : Nodi.front();
        Nodi.assign(Camp.size() + 1, 0);
        Nodi.front() = inizio;
        Nodi.back() = nodoFinale;
    }
    // Done once all spans are read, since it needs both the sections and the tables, and their
    // tags may come in any order.
    for (auto& c : Camp)
        FrecceRelative(c);
}

void TTPREM_Travata::PremImporta(const std::filesystem::path& nome)
{
    // A missing file is not an error: the beam line just ends up empty. The check comes before
    // CaricaRighe so that this case never reaches the file reader.
    if (!std::filesystem::exists(nome)) {
        Clear();
        return;
    }
    PremImporta(CaricaRighe(nome));
}

// ---- "generale.prem" ----

void TTPREM_DatiGen::PremEsporta(std::vector<std::string>& r) const
{
    r.clear();
    // Each entry takes three lines: tag, value and an empty one. The importer reads the value from
    // the line right after the tag, so nothing may come between them.
    auto tag = [&](const char* t, const std::string& v) {
        r.push_back(t);
        r.push_back(v);
        r.emplace_back();
    };
    tag("/revisione", Revisione);
    tag("/modello", Modello);
    tag("/data", Data);
    tag("/normativa", Intero(Normativa));
    tag("/um", Intero(Um));
    tag("/metodo", Intero(Metodo));
    tag("/approccio", Intero(Approccio));
    tag("/vita", Intero(Vita));
    tag("/uso", Intero(Uso));
    tag("/sezioni", Intero(Sezioni));
    tag("/duttilita", Intero(Duttilita));
    r.push_back("/nomifilestravate");
    for (const auto& n : Nomifilestravate)
        r.push_back(n);
    // Closes the list of names and must stay the last line: PremImporta never takes the last line
    // of a file as a name, so without it the final name would be lost.
    r.push_back("/eof");
}

void TTPREM_DatiGen::PremEsporta(const std::filesystem::path& nome) const
{
    std::vector<std::string> r;
    PremEsporta(r);
    SalvaRigheAnsi(nome, r);
}

void TTPREM_DatiGen::PremImporta(const std::vector<std::string>& righe)
{
    Clear();
    // Serves only for checked conversions and their error texts; the position is kept in i, and
    // the reader's own pointer is not used.
    Lettore l(righe);
    const std::size_t n = righe.size();
    std::size_t i = 0;
    // Guarantees that righe[i + 1] exists for the value. The test for n > 0 keeps n - 1 from
    // wrapping around on an empty file.
    while (n > 0 && i < n - 1) {
        const std::string tag = Rifila(righe[i]);
        const std::string& v = righe[i + 1];
        if (tag == "/revisione" || tag == "/modello" || tag == "/data") {
            (tag == "/revisione" ? Revisione : tag == "/modello" ? Modello : Data) =
                TagliaTesto(v, tag == "/modello" ? 250 : 20);
            // Skips the value together with its tag, so a text value that happens to look like a
            // tag is not read as one.
            i += 2;
        } else if (tag == "/normativa" || tag == "/um" || tag == "/metodo" || tag == "/approccio" ||
                   tag == "/duttilita") {
            // Bound to the chosen field so that the conversion and its 0..255 check are written
            // once for all five tags.
            uint8_t& campo = tag == "/normativa" ? Normativa
                             : tag == "/um"      ? Um
                             : tag == "/metodo"  ? Metodo
                             : tag == "/approccio" ? Approccio
                                                   : Duttilita;
            campo = l.Byte(v, i + 1);
            i += 2;
        } else if (tag == "/vita" || tag == "/uso" || tag == "/sezioni") {
            (tag == "/vita" ? Vita : tag == "/uso" ? Uso : Sezioni) = l.Int32(v, i + 1);
            i += 2;
        } else if (tag == "/nomifilestravate") {
            Nomifilestravate.clear();
            ++i;
            // The last line is never a name: a written file ends with "/eof".
            for (; i < n - 1; ++i) {
                if (Rifila(righe[i]) == "/eof")
                    break;
                Nomifilestravate.push_back(TagliaTesto(Rifila(righe[i]), 20));
            }
            // Passes the "/eof" line, after which the outer loop goes on looking for tags. If the
            // names ran to the last line instead, this ends the outer loop.
            ++i;
        } else {
            ++i;
        }
    }
}

void TTPREM_DatiGen::PremImporta(const std::filesystem::path& nome)
{
    // As with a beam line, a missing file leaves cleared data and raises no error.
    if (!std::filesystem::exists(nome)) {
        Clear();
        return;
    }
    PremImporta(CaricaRighe(nome));
}

} // namespace prem
