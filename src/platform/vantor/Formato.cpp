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

[[noreturn]] void formatoNonValido(std::string_view formato)
{
    throw EMovra("Formato non valido o incompatibile con gli argomenti: \"" + std::string(formato) + "\"");
}

std::string conMigliaia(const std::string& s)
{
    // s: optional '-', digits, optional '.' and decimals.
    std::size_t inizio = (!s.empty() && s[0] == '-') ? 1 : 0;
    std::size_t punto = s.find_first_of(".E", inizio);
    if (punto == std::string::npos)
        punto = s.size();
    std::string interi = s.substr(inizio, punto - inizio);
    std::string out;
    const int n = static_cast<int>(interi.size());
    for (int i = 0; i < n; ++i) {
        out += interi[static_cast<std::size_t>(i)];
        const int restanti = n - 1 - i;
        if (restanti > 0 && restanti % 3 == 0)
            out += ',';
    }
    return s.substr(0, inizio) + out + s.substr(punto);
}

// Scientific form as Delphi prints it: mantissa with `decimali` decimals, "E",
// sign, at least `cifreEsp` exponent digits.
std::string esponenziale(double v, int decimali, int cifreEsp)
{
    std::string s = fmt::format("{:.{}E}", v, decimali);
    const auto e = s.find('E');
    std::string mant = s.substr(0, e);
    const char segno = s[e + 1];
    std::string esp = s.substr(e + 2);
    while (esp.size() > 1 && esp[0] == '0')
        esp.erase(0, 1);
    while (static_cast<int>(esp.size()) < cifreEsp)
        esp.insert(0, "0");
    return mant + "E" + (segno == '-' ? "-" : "+") + esp;
}

std::string togliZeriFinali(std::string s)
{
    if (s.find('.') == std::string::npos)
        return s;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

std::string generale(double v, int precisione, int cifreEsp)
{
    if (v == 0.0)
        return "0";
    // Round to the significant digits first: the exponent to use is that of
    // the rounded value (9.99999 at 3 digits is 10.0).
    std::string sci = fmt::format("{:.{}E}", v, precisione - 1);
    const int esp = std::atoi(sci.c_str() + sci.find('E') + 1);
    if (esp >= precisione || esp < -5) {
        std::string mant = togliZeriFinali(sci.substr(0, sci.find('E')));
        std::string e = esponenziale(v, precisione - 1, cifreEsp);
        return mant + e.substr(e.find('E'));
    }
    const int decimali = std::max(0, precisione - 1 - esp);
    return togliZeriFinali(fmt::format("{:.{}f}", v, decimali));
}

std::string nonFinito(double v)
{
    if (std::isnan(v))
        return "NAN";
    return v > 0 ? "INF" : "-INF";
}

} // namespace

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
        if (v != 0.0 && std::floor(std::log10(std::fabs(v))) + 1 > precisione)
            return esponenziale(v, precisione - 1, 0);
        std::string s = fmt::format("{:.{}f}", v, cifre);
        if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("0.", 1) == std::string::npos))
            s.erase(0, 1); // no "-0.00"
        return formato == TFloatFormat::ffFixed ? s : conMigliaia(s);
    }
    }
    return {};
}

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
    std::string s = fmt::format("{:.{}f}", v, obbligatori + facoltativi);
    if (facoltativi > 0) {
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

std::string Format(std::string_view f, std::initializer_list<ArgFormato> argomenti)
{
    std::string out;
    const ArgFormato* args = argomenti.begin();
    const std::size_t nArgs = argomenti.size();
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
        while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j])))
            ++j;
        if (j < f.size() && f[j] == ':' && j > i) {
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
            if (tipo == 'u' && v < 0)
                v = static_cast<long long>(static_cast<uint32_t>(v));
            campo = fmt::format("{}", v < 0 ? -v : v);
            if (precisione > 0)
                while (static_cast<int>(campo.size()) < precisione)
                    campo.insert(0, "0");
            if (v < 0)
                campo.insert(0, "-");
            break;
        }
        case 'x': {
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
            if (precisione >= 0 && static_cast<std::size_t>(precisione) < campo.size())
                campo.resize(static_cast<std::size_t>(precisione));
            break;
        }
        default:
            formatoNonValido(f);
        }
        if (static_cast<int>(campo.size()) < larghezza) {
            const std::string pad(static_cast<std::size_t>(larghezza) - campo.size(), ' ');
            campo = sinistra ? campo + pad : pad + campo;
        }
        out += campo;
    }
    return out;
}

bool TryStrToFloat(std::string_view t, double& v)
{
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    if (t.empty())
        return false;
    std::string s(t);
    for (char& c : s)
        if (c == ',')
            c = '.';
    if (s[0] == '+')
        s.erase(0, 1);
    const char* inizio = s.data();
    const char* fine = s.data() + s.size();
    double r = 0;
    auto [p, ec] = std::from_chars(inizio, fine, r);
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

} // namespace vantor
