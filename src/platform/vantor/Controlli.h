#pragma once
// Checked indexing and checked integer arithmetic. An index out of range or an
// integer overflow ends the current operation with an error; it never wraps
// silently nor reads outside an array.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/vantor/Errori.h"

namespace vantor {

[[noreturn]] void LanciaRangeError(long long indice, long long basso, long long alto);
[[noreturn]] void LanciaOverflow(const char* operazione);

// Element i of a container indexed from 0.
template <class C>
decltype(auto) At(C& c, long long i)
{
    if (i < 0 || static_cast<unsigned long long>(i) >= static_cast<unsigned long long>(c.size()))
        LanciaRangeError(i, 0, static_cast<long long>(c.size()) - 1);
    return c[static_cast<std::size_t>(i)];
}

// Element i of an array whose first index is `basso` (Delphi arrays 1..N).
template <class C>
decltype(auto) AtDa(C& c, long long basso, long long i)
{
    const long long rel = i - basso;
    if (rel < 0 || static_cast<unsigned long long>(rel) >= static_cast<unsigned long long>(c.size()))
        LanciaRangeError(i, basso, basso + static_cast<long long>(c.size()) - 1);
    return c[static_cast<std::size_t>(rel)];
}

// A fixed array with bounds [Basso..Alto] as the records declare them, checked
// on every access.
template <class T, long long Basso, long long Alto>
class TArrayChk {
    static_assert(Alto >= Basso, "bounds");
public:
    static constexpr long long Low = Basso;
    static constexpr long long High = Alto;
    static constexpr std::size_t N = static_cast<std::size_t>(Alto - Basso + 1);

    T& operator[](long long i) { Controlla(i); return dati_[static_cast<std::size_t>(i - Basso)]; }
    const T& operator[](long long i) const { Controlla(i); return dati_[static_cast<std::size_t>(i - Basso)]; }
    static constexpr std::size_t size() { return N; }
    T* begin() { return dati_.data(); }
    T* end() { return dati_.data() + N; }
    const T* begin() const { return dati_.data(); }
    const T* end() const { return dati_.data() + N; }
    void fill(const T& v) { dati_.fill(v); }
    bool operator==(const TArrayChk&) const = default;

private:
    static void Controlla(long long i)
    {
        if (i < Basso || i > Alto)
            LanciaRangeError(i, Basso, Alto);
    }
    std::array<T, N> dati_{};
};

template <class T>
T SommaChk(T a, T b)
{
    static_assert(std::is_integral_v<T>);
    T r;
    if (__builtin_add_overflow(a, b, &r))
        LanciaOverflow("somma");
    return r;
}

template <class T>
T DifferenzaChk(T a, T b)
{
    static_assert(std::is_integral_v<T>);
    T r;
    if (__builtin_sub_overflow(a, b, &r))
        LanciaOverflow("differenza");
    return r;
}

template <class T>
T ProdottoChk(T a, T b)
{
    static_assert(std::is_integral_v<T>);
    T r;
    if (__builtin_mul_overflow(a, b, &r))
        LanciaOverflow("prodotto");
    return r;
}

// Conversion between integer widths that must not lose the value.
template <class To, class From>
To NarrowChk(From v)
{
    static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
    To r = static_cast<To>(v);
    if (static_cast<From>(r) != v || ((r < To{}) != (v < From{})))
        LanciaOverflow("conversione");
    return r;
}

// Delphi's Trunc and Round to an integer of the given width, with overflow
// and NaN detected.
long long TruncChk(double v);
long long RoundChk(double v); // halves go to the even neighbour, as Delphi's Round
int TruncChk32(double v);
int RoundChk32(double v);

} // namespace vantor
