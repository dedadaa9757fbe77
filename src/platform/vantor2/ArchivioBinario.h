#pragma once
// Field-by-field binary writing and reading of the model's data through one
// description per type: a record declares `template <class A> void Visita(A& a)`
// calling a(field) for each field, and the same function writes and reads it.
// Fixed-size records (those with `Dimensione` and `Mappa`, and no `Visita`)
// are written as their exact byte image. Counts read back are bounded by the bytes that remain.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/MappaImmagine.h"

namespace vantor2 {

template <class T>
concept ConImmagine = requires { T::Dimensione; } && requires(T& t, TVerificaImmagine<T::Dimensione>& v) { t.Mappa(v); };

template <class T>
struct EArrayChk : std::false_type {};
template <class T, long long L, long long H>
struct EArrayChk<vantor::TArrayChk<T, L, H>> : std::true_type {};
template <class T>
struct EVector : std::false_type {};
template <class T, class A>
struct EVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct EImmagine : std::false_type {};
template <std::size_t N>
struct EImmagine<vantor::TImmagineByte<N>> : std::true_type {};

class TArchivioScrivi {
public:
    explicit TArchivioScrivi(vantor::TFlusso& f, int32_t versione) : versione(versione), f_(f) {}
    vantor::TFlusso& Flusso() { return f_; }
    const int32_t versione;
    static constexpr bool Lettura = false;

    template <class T>
    void operator()(const T& v)
    {
        if constexpr (std::is_same_v<T, bool>) {
            f_.ScriviBoolean(v);
        } else if constexpr (std::is_enum_v<T>) {
            (*this)(static_cast<std::underlying_type_t<T>>(v));
        } else if constexpr (std::is_arithmetic_v<T>) {
            f_.ScriviBytes(&v, sizeof v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            f_.ScriviInteger(vantor::NarrowChk<int32_t>(v.size()));
            f_.ScriviBytes(v.data(), v.size());
        } else if constexpr (EImmagine<T>::value) {
            v.Scrivi(f_);
        } else if constexpr (EArrayChk<T>::value) {
            for (const auto& x : v)
                (*this)(x);
        } else if constexpr (EVector<T>::value) {
            f_.ScriviInteger(vantor::NarrowChk<int32_t>(v.size()));
            for (const auto& x : v)
                (*this)(static_cast<const typename T::value_type&>(x));
        } else if constexpr (requires(T& t) { t.Visita(*this); }) {
            T copia = v;
            copia.Visita(*this);
        } else if constexpr (ConImmagine<T>) {
            ImmagineDi(v).Scrivi(f_);
        } else {
            T copia = v;
            copia.Visita(*this);
        }
    }

private:
    vantor::TFlusso& f_;
};

class TArchivioLeggi {
public:
    explicit TArchivioLeggi(vantor::TFlusso& f, int32_t versione) : versione(versione), f_(f) {}
    vantor::TFlusso& Flusso() { return f_; }
    const int32_t versione;
    static constexpr bool Lettura = true;

    template <class T>
    void operator()(T& v)
    {
        if constexpr (std::is_same_v<T, bool>) {
            v = f_.LeggiBoolean();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> u{};
            (*this)(u);
            v = static_cast<T>(u);
        } else if constexpr (std::is_arithmetic_v<T>) {
            f_.LeggiBytes(&v, sizeof v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            const int32_t n = f_.LeggiConteggio(1);
            v.assign(static_cast<std::size_t>(n), '\0');
            f_.LeggiBytes(v.data(), v.size());
        } else if constexpr (EImmagine<T>::value) {
            v.Leggi(f_);
        } else if constexpr (EArrayChk<T>::value) {
            for (auto& x : v)
                (*this)(x);
        } else if constexpr (EVector<T>::value) {
            // Element by element: memory grows only with data actually read,
            // so a damaged count cannot ask for more than the file holds.
            const int32_t n = f_.LeggiConteggio(1);
            v.clear();
            for (int32_t i = 0; i < n; ++i) {
                typename T::value_type x{};
                (*this)(x);
                v.push_back(std::move(x));
            }
        } else if constexpr (requires(T& t) { t.Visita(*this); }) {
            v.Visita(*this);
        } else if constexpr (ConImmagine<T>) {
            vantor::TImmagineByte<T::Dimensione> img;
            img.Leggi(f_);
            v = DaImmagine<T>(img);
        } else {
            v.Visita(*this);
        }
    }

private:
    vantor::TFlusso& f_;
};

} // namespace vantor2
