/*
 * Turns numbers into text and text back into numbers, independent of the system locale. For
 * floating-point output, a value is first expanded into a `Decimale`, then rounded with
 * `arrotonda`, and only then laid out as fixed, scientific or general text. `FloatToStrF` picks
 * the layout and serves `FloatToStr`, `Format` and `FormatoDecimaliMax`, while `FormatFloat` reads
 * its own model and calls `fisso` directly. In the other direction the `Try` functions report bad
 * text by returning false, and their throwing partners turn that into `EMovra`. Nothing is kept
 * between calls.
 */
#include "platform/vantor/Formato.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

#include "platform/vantor/Errori.h"

namespace vantor {

namespace {

// Being `[[noreturn]]`, it can end the value-returning lambdas of `Format` without a return after
// it.
[[noreturn]] void formatoNonValido(std::string_view formato)
{
    throw EMovra("Formato non valido o incompatibile con gli argomenti: \"" + std::string(formato) + "\"");
}

// Inserts a comma between groups of three integer digits and leaves the sign and the decimals
// alone: "-1234567.50" becomes "-1,234,567.50".
std::string conMigliaia(const std::string& s)
{
    // s: optional '-', digits, optional '.' and decimals.
    std::size_t inizio = (!s.empty() && s[0] == '-') ? 1 : 0;
    // Stopping at 'E' as well as '.' keeps an exponent out of the grouped digits.
    std::size_t punto = s.find_first_of(".E", inizio);
    if (punto == std::string::npos)
        punto = s.size();
    std::string interi = s.substr(inizio, punto - inizio);
    std::string out;
    const int n = static_cast<int>(interi.size());
    for (int i = 0; i < n; ++i) {
        out += interi[static_cast<std::size_t>(i)];
        const int restanti = n - 1 - i;
        // A comma follows a digit when the number of digits still to come is a non-zero multiple
        // of three. In "1234567" that is after '1' (six left) and after '4' (three left).
        if (restanti > 0 && restanti % 3 == 0)
            out += ',';
    }
    return s.substr(0, inizio) + out + s.substr(punto);
}

// The decimal digits of |v| as the program has always rounded them: the value
// is first taken to 18 significant digits, then cut at the wanted place with
// halves rounded away from zero (0.125 at two decimals is "0.13", 2.5 at no
// decimals is "3"). value = 0.cifre * 10^esp; no digits means zero.
struct Decimale {
    // Digits without point or sign; the callers take the sign from the original double.
    std::string cifre;
    int esp = 0;
};

// Expects a finite value, which the public functions check beforehand. 1234.5 prints as
// 1.2345...e+03 and gives the digits "12345" plus zeros, with `esp` 4.
Decimale decimale18(double v)
{
    Decimale d;
    // Also true for negative zero, so both zeros end up with no digits.
    if (v == 0.0)
        return d;
    const std::string s = fmt::format("{:.17e}", std::fabs(v)); // d.ddddddddddddddddde+XX
    d.cifre = s.substr(0, 1) + s.substr(2, 17);
    // The printed exponent belongs to d.ddd, but this form is 0.ddd, hence the added one.
    d.esp = std::atoi(s.c_str() + s.find('e') + 1) + 1;
    return d;
}

// Keeps n significant digits (n <= 0 keeps none: the value rounds to zero or
// to one unit of the place 10^(esp-n)).
void arrotonda(Decimale& d, int n)
{
    if (d.cifre.empty() || n >= static_cast<int>(d.cifre.size()))
        return;
    // The first digit lies at least one place beyond the one that decides the rounding, so the
    // value is zero here. 0.004 at one decimal has `esp` -2 and arrives with n = -1.
    if (n < 0) {
        d.cifre.clear();
        return;
    }
    // With n = 0 the first digit alone decides: 0.7 at no decimals keeps nothing, rounds up and
    // becomes "1" with `esp` 1.
    const bool su = d.cifre[static_cast<std::size_t>(n)] >= '5';
    d.cifre.resize(static_cast<std::size_t>(n));
    if (su) {
        int i = n - 1;
        while (i >= 0 && d.cifre[static_cast<std::size_t>(i)] == '9')
            d.cifre[static_cast<std::size_t>(i--)] = '0';
        // Every kept digit was 9, or none was kept, so the carry opens a new leading place. 9.996
        // at two decimals goes from "999" to "1000" with `esp` 2, which reads as 10.00.
        if (i < 0) {
            d.cifre.insert(0, "1");
            ++d.esp;
        } else {
            ++d.cifre[static_cast<std::size_t>(i)];
        }
    }
    // Rounded digits carry no trailing zeros; `cifra` supplies them again wherever a layout needs
    // them.
    while (!d.cifre.empty() && d.cifre.back() == '0')
        d.cifre.pop_back();
}

// Indexes outside the stored digits read as '0'. That covers both the places before the first
// digit (negative i) and those after the last one.
char cifra(const Decimale& d, int i)
{
    return i >= 0 && i < static_cast<int>(d.cifre.size()) ? d.cifre[static_cast<std::size_t>(i)] : '0';
}

// Fixed form with `decimali` decimals and at most `precisione` significant digits.
std::string fisso(double v, int precisione, int decimali)
{
    Decimale d = decimale18(v);
    // `d.esp + decimali` is the number of digits down to the last wanted decimal. 0.03125 at three
    // decimals has `esp` -1, so two digits remain, "31", and the text is "0.031". The rounding can
    // raise `esp`, so it must come before the layout below.
    arrotonda(d, std::min(precisione, d.esp + decimali));
    std::string s;
    if (d.esp <= 0)
        s = "0";
    for (int i = 0; i < d.esp; ++i)
        s += cifra(d, i);
    if (decimali > 0) {
        s += '.';
        for (int j = 0; j < decimali; ++j)
            s += cifra(d, d.esp + j);
    }
    if (!d.cifre.empty() && std::signbit(v))
        s.insert(0, "-"); // a value that rounds to zero has no sign
    return s;
}

// Writes the exponent padded with zeros to at least `cifreEsp` digits: 3 with width 3 and
// `segnoPiu` gives "E+003".
std::string esponente(int e, bool segnoPiu, int cifreEsp)
{
    std::string c = std::to_string(e < 0 ? -e : e);
    while (static_cast<int>(c.size()) < cifreEsp)
        c.insert(0, "0");
    return std::string("E") + (e < 0 ? "-" : (segnoPiu ? "+" : "")) + c;
}

// Scientific form as Delphi prints it: mantissa with `decimali` decimals, "E",
// sign, at least `cifreEsp` exponent digits.
std::string esponenziale(double v, int decimali, int cifreEsp)
{
    Decimale d = decimale18(v);
    // One digit stands before the point, so the mantissa has `decimali + 1` significant digits.
    arrotonda(d, decimali + 1);
    std::string s = std::signbit(v) && !d.cifre.empty() ? "-" : "";
    s += cifra(d, 0);
    if (decimali > 0) {
        s += '.';
        for (int i = 1; i <= decimali; ++i)
            s += cifra(d, i);
    }
    // Zero has no digits and `esp` 0, which would print an exponent of -1, so it is given exponent
    // 0 explicitly.
    return s + esponente(d.cifre.empty() ? 0 : d.esp - 1, true, cifreEsp);
}

// Gives the shortest of the layouts: at most `precisione` significant digits, and a point only
// when digits remain after it.
std::string generale(double v, int precisione, int cifreEsp)
{
    Decimale d = decimale18(v);
    arrotonda(d, precisione);
    if (d.cifre.empty())
        return "0";
    const std::string segno = std::signbit(v) ? "-" : "";
    // Fixed form from 0.0001 up to `precisione` integer digits; the exponent
    // of the scientific form carries a sign only when negative ("1E15", "1E-5").
    if (d.esp > precisione || d.esp < -3) {
        std::string m = segno + d.cifre.substr(0, 1);
        if (d.cifre.size() > 1)
            m += "." + d.cifre.substr(1);
        return m + esponente(d.esp - 1, false, cifreEsp);
    }
    // With `esp` at or below zero the integer part is a lone "0", and the loop over the decimals
    // starts at a negative index. For 0.0001 (`esp` -3) it yields three zeros and then the 1.
    std::string s = segno;
    if (d.esp <= 0)
        s += "0";
    for (int i = 0; i < d.esp; ++i)
        s += cifra(d, i);
    if (static_cast<int>(d.cifre.size()) > d.esp) {
        s += '.';
        for (int i = d.esp; i < static_cast<int>(d.cifre.size()); ++i)
            s += cifra(d, i); // zeros before the first digit of 0.00ddd
    }
    return s;
}

std::string nonFinito(double v)
{
    if (std::isnan(v))
        return "NAN";
    return v > 0 ? "INF" : "-INF";
}

} // namespace

// `cifre` depends on the format: the minimum exponent digits (0 to 4) for general and exponent,
// the number of decimals (0 to 18) for the others. Out-of-range arguments are clamped, not
// refused.
std::string FloatToStrF(double v, TFloatFormat formato, int precisione, int cifre)
{
    if (!std::isfinite(v))
        return nonFinito(v);
    precisione = std::clamp(precisione, 1, 18);
    switch (formato) {
    case TFloatFormat::ffGeneral:
        return generale(v, precisione, std::clamp(cifre, 0, 4));
    case TFloatFormat::ffExponent:
        return esponenziale(v, precisione - 1, std::clamp(cifre, 0, 4));
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
    case TFloatFormat::ffCurrency: {
        cifre = std::clamp(cifre, 0, 18);
        // An integer part with more than `precisione` digits cannot be shown in full, so the
        // scientific form replaces it. 1E20 has `esp` 21 and takes this path at precision 18.
        if (decimale18(v).esp > precisione)
            return esponenziale(v, precisione - 1, 0);
        const std::string s = fisso(v, precisione, cifre);
        // `ffNumber` and `ffCurrency` give the same text, with no currency symbol added.
        return formato == TFloatFormat::ffFixed ? s : conMigliaia(s);
    }
    }
    return {};
}

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 gives "0.3"; in exchange, reading the
// text back may not return the identical double.
std::string FloatToStr(double v)
{
    return FloatToStrF(v, TFloatFormat::ffGeneral, 15, 0);
}

std::string IntToStr(long long v)
{
    return fmt::format("{}", v);
}

std::string FormatFloat(std::string_view modello, double v)
{
    if (!std::isfinite(v))
        return nonFinito(v);
    const auto punto = modello.find('.');
    int obbligatori = 0, facoltativi = 0;
    if (punto != std::string_view::npos) {
        for (char c : modello.substr(punto + 1)) {
            if (c == '0')
                ++obbligatori;
            else if (c == '#')
                ++facoltativi;
        }
    }
    const bool migliaia = modello.substr(0, punto).find(',') != std::string_view::npos;
    std::string s = fisso(v, 18, obbligatori + facoltativi);
    if (facoltativi > 0) {
        // Length of the text with only the mandatory decimals; trimming never goes below it. A
        // point is present because `facoltativi > 0` asked `fisso` for decimals.
        std::size_t minimo = s.find('.') + 1 + static_cast<std::size_t>(obbligatori);
        while (s.size() > minimo && s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    if (s.rfind("-", 0) == 0 && s.find_first_not_of("0.", 1) == std::string::npos)
        s.erase(0, 1);
    return migliaia ? conMigliaia(s) : s;
}

// Expands fields of the form %[index:][-][width][.precision]type. Text outside the fields is
// copied and "%%" gives one percent sign. A malformed field, a missing argument or one of the
// wrong type throws `EMovra`; surplus arguments are ignored.
std::string Format(std::string_view f, std::initializer_list<ArgFormato> argomenti)
{
    std::string out;
    const ArgFormato* args = argomenti.begin();
    const std::size_t nArgs = argomenti.size();
    // Next argument to take. A '*' consumes one too, ahead of the value: "%*d" with 5 and 42 uses
    // 5 as the width and prints 42.
    std::size_t prossimo = 0;
    auto prendi = [&](std::size_t i) -> const ArgFormato& {
        if (i >= nArgs)
            formatoNonValido(f);
        return args[i];
    };
    auto intero = [&](const ArgFormato& a) -> long long {
        if (auto p = std::get_if<long long>(&a.Valore()))
            return *p;
        formatoNonValido(f);
    };
    // Integers are accepted where a real is wanted, but `intero` does not accept reals.
    auto reale = [&](const ArgFormato& a) -> double {
        if (auto p = std::get_if<double>(&a.Valore()))
            return *p;
        if (auto p = std::get_if<long long>(&a.Valore()))
            return static_cast<double>(*p);
        formatoNonValido(f);
    };

    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') {
            out += f[i];
            continue;
        }
        if (++i >= f.size())
            formatoNonValido(f);
        if (f[i] == '%') {
            out += '%';
            continue;
        }
        // Reads a width or precision at `i` and moves past it; returns false, without moving, when
        // there is none. The caller must make sure `i` is inside the string.
        auto numero = [&](int& valore) -> bool {
            if (f[i] == '*') {
                valore = static_cast<int>(intero(prendi(prossimo++)));
                ++i;
                return true;
            }
            if (!std::isdigit(static_cast<unsigned char>(f[i])))
                return false;
            valore = 0;
            while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
                valore = valore * 10 + (f[i++] - '0');
            return true;
        };
        // index ":"
        std::size_t j = i;
        // Looks ahead with `j` because the digits are an index only if a ':' follows; otherwise
        // `i` stays put and they are read as the width.
        while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j])))
            ++j;
        if (j < f.size() && f[j] == ':' && j > i) {
            // Later fields continue from this index: in "%1:s %0:s %s" the last field takes
            // argument 1 again.
            prossimo = static_cast<std::size_t>(std::atoi(std::string(f.substr(i, j - i)).c_str()));
            i = j + 1;
        }
        if (i >= f.size())
            formatoNonValido(f);
        bool sinistra = false;
        if (f[i] == '-') {
            sinistra = true;
            ++i;
        }
        // A precision of -1 means none was given, so each type applies its own default. A point
        // without digits means precision 0.
        int larghezza = 0, precisione = -1;
        if (i < f.size())
            numero(larghezza);
        if (i < f.size() && f[i] == '.') {
            ++i;
            precisione = 0;
            if (i >= f.size() || !numero(precisione))
                precisione = 0;
        }
        if (i >= f.size())
            formatoNonValido(f);
        const char tipo = static_cast<char>(std::tolower(static_cast<unsigned char>(f[i])));
        const ArgFormato& a = prendi(prossimo++);
        std::string campo;
        switch (tipo) {
        case 'd':
        case 'u': {
            long long v = intero(a);
            // A negative value under 'u' is reduced to its low 32 bits, so -1 prints as
            // 4294967295.
            if (tipo == 'u' && v < 0)
                v = static_cast<long long>(static_cast<uint32_t>(v));
            // The magnitude is computed unsigned because negating the smallest `long long` would
            // overflow. The sign is added after the zero padding, so "%.3d" with -5 gives "-005".
            campo = fmt::format("{}", v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v));
            if (precisione > 0)
                while (static_cast<int>(campo.size()) < precisione)
                    campo.insert(0, "0");
            if (v < 0)
                campo.insert(0, "-");
            break;
        }
        case 'x': {
            // Negative values appear as 64-bit two's complement: -1 gives sixteen F digits.
            campo = fmt::format("{:X}", static_cast<unsigned long long>(intero(a)));
            if (precisione > 0)
                while (static_cast<int>(campo.size()) < precisione)
                    campo.insert(0, "0");
            break;
        }
        case 'f':
            campo = FloatToStrF(reale(a), TFloatFormat::ffFixed, 18, precisione < 0 ? 2 : precisione);
            break;
        case 'n':
        case 'm':
            campo = FloatToStrF(reale(a), TFloatFormat::ffNumber, 18, precisione < 0 ? 2 : precisione);
            break;
        case 'e':
            // Here the precision counts all significant digits, not decimals: "%.3e" with 1234.5
            // gives "1.23E+003".
            campo = FloatToStrF(reale(a), TFloatFormat::ffExponent, precisione < 0 ? 15 : std::max(precisione, 1), 3);
            break;
        case 'g':
            campo = FloatToStrF(reale(a), TFloatFormat::ffGeneral, precisione < 0 ? 15 : std::max(precisione, 1), 0);
            break;
        case 's': {
            if (auto p = std::get_if<std::string>(&a.Valore()))
                campo = *p;
            else
                formatoNonValido(f);
            // For strings the precision is a maximum length, counted in bytes.
            if (precisione >= 0 && static_cast<std::size_t>(precisione) < campo.size())
                campo.resize(static_cast<std::size_t>(precisione));
            break;
        }
        default:
            formatoNonValido(f);
        }
        // The width is a minimum, so longer fields are never cut. The signed comparison also makes
        // a negative width from '*' add no padding.
        if (static_cast<int>(campo.size()) < larghezza) {
            const std::string pad(static_cast<std::size_t>(larghezza) - campo.size(), ' ');
            campo = sinistra ? campo + pad : pad + campo;
        }
        out += campo;
    }
    return out;
}

// Accepts surrounding spaces, a leading '+' and either comma or point as the decimal separator.
// `v` is written only on success.
bool TryStrToFloat(std::string_view t, double& v)
{
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    if (t.empty())
        return false;
    std::string s(t);
    // A comma is a decimal separator here, never a thousands one: "1,234" reads as 1.234, and
    // "1,234.5" fails because of its second point.
    for (char& c : s)
        if (c == ',')
            c = '.';
    // `std::from_chars` does not accept a leading plus sign.
    if (s[0] == '+')
        s.erase(0, 1);
    const char* inizio = s.data();
    const char* fine = s.data() + s.size();
    double r = 0;
    auto [p, ec] = std::from_chars(inizio, fine, r);
    // The whole text must be consumed, and "inf" or "nan", which `from_chars` does parse, are
    // refused.
    if (ec != std::errc() || p != fine || !std::isfinite(r))
        return false;
    v = r;
    return true;
}

double StrToFloat(std::string_view t)
{
    double v = 0;
    if (!TryStrToFloat(t, v))
        throw EMovra("'" + std::string(t) + "' non è un numero valido");
    return v;
}

// Decimal digits only. Text left over after the number, or a value outside `long long`, returns
// false and leaves `v` unchanged.
bool TryStrToInt(std::string_view t, long long& v)
{
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    if (!t.empty() && t[0] == '+')
        t.remove_prefix(1);
    if (t.empty())
        return false;
    long long r = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), r);
    if (ec != std::errc() || p != t.data() + t.size())
        return false;
    v = r;
    return true;
}

long long StrToInt(std::string_view t)
{
    long long v = 0;
    if (!TryStrToInt(t, v))
        throw EMovra("'" + std::string(t) + "' non è un valore intero valido");
    return v;
}

// Treats `decimali` as a maximum: with three decimals 1.5 gives "1.5" and 2 gives "2".
std::string FormatoDecimaliMax(double valore, int decimali)
{
    std::string s = FloatToStrF(valore, TFloatFormat::ffFixed, 18, decimali);
    // Without this test the zeros of an integer such as "100" would be stripped.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    return s;
}

// Adds ".2" to each 'f' conversion of a printf-style format that has no precision: "%8lf" becomes
// "%8.2lf", while "%5.1f" and other conversions stay as they are.
std::string PrecisioneFissaPredefinita(std::string_view f)
{
    std::string out;
    out.reserve(f.size() + 8);
    for (std::size_t i = 0; i < f.size();) {
        if (f[i] != '%') {
            out += f[i++];
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '%') {
            out += "%%";
            i += 2;
            continue;
        }
        std::size_t j = i + 1;
        while (j < f.size() && std::string_view("-+ #0").find(f[j]) != std::string_view::npos)
            ++j;
        while (j < f.size() && (std::isdigit(static_cast<unsigned char>(f[j])) || f[j] == '*'))
            ++j;
        const bool precisione = j < f.size() && f[j] == '.';
        if (precisione) {
            ++j;
            while (j < f.size() && (std::isdigit(static_cast<unsigned char>(f[j])) || f[j] == '*'))
                ++j;
        }
        // End of flags, width and precision. The ".2" must go here, before length modifiers such
        // as 'l'.
        const std::size_t lunghezza = j;
        while (j < f.size() && std::string_view("hlLqjzt").find(f[j]) != std::string_view::npos)
            ++j;
        out.append(f.substr(i, lunghezza - i));
        if (j < f.size() && (f[j] == 'f' || f[j] == 'F') && !precisione)
            out += ".2";
        out.append(f.substr(lunghezza, j - lunghezza));
        // Copies the conversion letter; a field cut off by the end of the string is passed on as
        // it stands.
        if (j < f.size())
            out += f[j++];
        i = j;
    }
    return out;
}

} // namespace vantor
