#pragma once
// One description of a fixed-size record, used three ways: to write the record
// into its exact byte image, to read it back, and (in tests) to check that no
// two fields overlap and that every field lies inside the record. A record
// declares `static constexpr std::size_t Dimensione` and
// `template <class M> void Mappa(M& m)` calling m(offset, field) per field.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace vantor2 {

// A ShortString[N] field inside an image: a length byte, then N bytes of text
// in Windows-1252.
struct TCampoStringa {
    std::string& testo;
    int n;
};
inline TCampoStringa Stringa(std::string& s, int n) { return {s, n}; }

template <std::size_t N>
class TScriviImmagine {
public:
    explicit TScriviImmagine(vantor::TImmagineByte<N>& img) : img_(img) {}
    template <class T>
    void operator()(std::size_t off, const T& v)
    {
        if constexpr (std::is_same_v<T, bool>)
            img_.SetBoolean(off, v);
        else if constexpr (std::is_enum_v<T>)
            img_.template Set<std::underlying_type_t<T>>(off, static_cast<std::underlying_type_t<T>>(v));
        else
            img_.template Set<T>(off, v);
    }
    void operator()(std::size_t off, TCampoStringa s)
    {
        std::string a = vantor::Utf8ToAnsi(s.testo);
        if (a.size() > static_cast<std::size_t>(s.n))
            a.resize(static_cast<std::size_t>(s.n));
        img_.template Set<uint8_t>(off, static_cast<uint8_t>(a.size()));
        for (int i = 0; i < s.n; ++i)
            img_.template Set<uint8_t>(off + 1 + static_cast<std::size_t>(i),
                                       i < static_cast<int>(a.size()) ? static_cast<uint8_t>(a[static_cast<std::size_t>(i)]) : 0);
    }

private:
    vantor::TImmagineByte<N>& img_;
};

template <std::size_t N>
class TLeggiImmagine {
public:
    explicit TLeggiImmagine(const vantor::TImmagineByte<N>& img) : img_(img) {}
    template <class T>
    void operator()(std::size_t off, T& v)
    {
        if constexpr (std::is_same_v<T, bool>)
            v = img_.GetBoolean(off);
        else if constexpr (std::is_enum_v<T>)
            v = static_cast<T>(img_.template Get<std::underlying_type_t<T>>(off));
        else
            v = img_.template Get<T>(off);
    }
    void operator()(std::size_t off, TCampoStringa s)
    {
        const int len = img_.template Get<uint8_t>(off);
        if (len > s.n)
            throw vantor::EFileDanneggiato("Record danneggiato: testo più lungo del campo");
        std::string a;
        for (int i = 0; i < len; ++i)
            a.push_back(static_cast<char>(img_.template Get<uint8_t>(off + 1 + static_cast<std::size_t>(i))));
        s.testo = vantor::AnsiToUtf8(a);
    }

private:
    const vantor::TImmagineByte<N>& img_;
};

// Marks the bytes each field takes; an overlap or a field past the end is
// reported. Used by the layout tests of every record.
template <std::size_t N>
class TVerificaImmagine {
public:
    template <class T>
    void operator()(std::size_t off, const T&)
    {
        Segna(off, std::is_same_v<T, bool> ? 1 : sizeof(T));
    }
    void operator()(std::size_t off, TCampoStringa s) { Segna(off, static_cast<std::size_t>(s.n) + 1); }
    std::string errore;
    std::size_t byteUsati = 0;

private:
    void Segna(std::size_t off, std::size_t n)
    {
        if (off + n > N) {
            errore += "campo a " + std::to_string(off) + " oltre la fine; ";
            return;
        }
        for (std::size_t i = off; i < off + n; ++i) {
            if (usati_[i])
                errore += "sovrapposizione al byte " + std::to_string(i) + "; ";
            usati_[i] = true;
        }
        byteUsati += n;
    }
    std::vector<bool> usati_ = std::vector<bool>(N, false);
};

template <class R>
vantor::TImmagineByte<R::Dimensione> ImmagineDi(const R& r)
{
    vantor::TImmagineByte<R::Dimensione> img;
    R copia = r;
    TScriviImmagine<R::Dimensione> w(img);
    copia.Mappa(w);
    return img;
}

template <class R>
R DaImmagine(const vantor::TImmagineByte<R::Dimensione>& img)
{
    R r;
    TLeggiImmagine<R::Dimensione> l(img);
    r.Mappa(l);
    return r;
}

// Empty text when the layout is sound, else what is wrong.
template <class R>
std::string VerificaLayout()
{
    R r;
    TVerificaImmagine<R::Dimensione> v;
    r.Mappa(v);
    return v.errore;
}

// A sub-record placed at an offset of an enclosing record.
template <class M>
class TSpostamento {
public:
    TSpostamento(M& m, std::size_t base) : m_(m), base_(base) {}
    template <class T>
    void operator()(std::size_t off, T&& v) { m_(base_ + off, std::forward<T>(v)); }

private:
    M& m_;
    std::size_t base_;
};

template <class M, class R>
void MappaIn(M& m, std::size_t base, R& sotto)
{
    TSpostamento<M> s(m, base);
    sotto.Mappa(s);
}

} // namespace vantor2
