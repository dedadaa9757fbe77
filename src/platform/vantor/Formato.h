#pragma once
// Number and text formatting as the program prints it: the decimal separator
// is always ".", whatever the machine's locale.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vantor {

// One argument of Format: an integer, a real or a text.
class ArgFormato {
public:
    ArgFormato(int v) : v_(static_cast<long long>(v)) {}
    ArgFormato(long v) : v_(static_cast<long long>(v)) {}
    ArgFormato(long long v) : v_(v) {}
    ArgFormato(unsigned v) : v_(static_cast<long long>(v)) {}
    ArgFormato(unsigned long v) : v_(static_cast<long long>(v)) {}
    ArgFormato(unsigned long long v) : v_(static_cast<long long>(v)) {}
    ArgFormato(float v) : v_(static_cast<double>(v)) {}
    ArgFormato(double v) : v_(v) {}
    ArgFormato(long double v) : v_(static_cast<double>(v)) {}
    ArgFormato(const char* v) : v_(std::string(v)) {}
    ArgFormato(std::string v) : v_(std::move(v)) {}
    ArgFormato(std::string_view v) : v_(std::string(v)) {}

    const std::variant<long long, double, std::string>& Valore() const { return v_; }

private:
    std::variant<long long, double, std::string> v_;
};

// Delphi-style Format: "%" [index ":"] ["-"] [width] ["." precision] type, with
// the types d, u, x, e, f, g, n, m, s and "%%". "*" takes width or precision
// from the arguments. A wrong directive or argument throws EMovra
// ("Formato non valido ...").
std::string Format(std::string_view formato, std::initializer_list<ArgFormato> argomenti);

// A printf format in which every fixed conversion without a precision
// ("%f", "%8f", "%-8f") takes two decimals, as Format prints a bare "%f":
// the report's tables are written in that convention, and printf's own
// default of six decimals would print "0.800000" for a safety factor.
std::string PrecisioneFissaPredefinita(std::string_view formatoC);

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// FloatToStrF(value, format, precision, digits) with "." as decimal separator:
//  ffGeneral  shortest form with `precision` significant digits (scientific,
//             "1.5E15" / "1E-5", when the integer part has more than
//             `precision` digits or the value is below 0.0001);
//  ffExponent d.ddd...E+dd with `precision` significant digits and at least
//             `digits` exponent digits;
//  ffFixed    `digits` decimals (scientific when the integer part has more
//             than `precision` digits);
//  ffNumber   as ffFixed with "," between thousands.
std::string FloatToStrF(double valore, TFloatFormat formato, int precisione, int cifre);
std::string FloatToStr(double valore); // ffGeneral, 15 digits
std::string IntToStr(long long valore);
// Delphi's FormatFloat with the patterns "0", "0.00", "#0.0##", "#,##0.00".
std::string FormatFloat(std::string_view modello, double valore);
// The pattern "0.##" with `decimali` hashes: at most that many decimals, no
// trailing zeros, no "-0".
std::string FormatoDecimaliMax(double valore, int decimali);

// Text -> number. Both "." and "," are taken as the decimal separator; blanks
// around the number are ignored. Throws EMovra ("'x' non è un numero valido").
double StrToFloat(std::string_view testo);
bool TryStrToFloat(std::string_view testo, double& valore);
long long StrToInt(std::string_view testo);
bool TryStrToInt(std::string_view testo, long long& valore);

} // namespace vantor
