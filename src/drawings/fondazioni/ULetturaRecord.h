#pragma once
// One reader of a stored foundation record's fields for every sheet driver:
// a field that would run past the record's end is a range error, never a
// read of the bytes beyond it (a record of an older layout is shorter).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/vantor/Errori.h"

namespace drawings::fondazioni::record {

template <class T>
T Leggi(std::span<const uint8_t> r, std::size_t off)
{
    if (off + sizeof(T) > r.size()) vantor::LanciaRangeError(static_cast<long long>(off), 0, static_cast<long long>(r.size()));
    T v;
    std::memcpy(&v, r.data() + off, sizeof(T));
    return v;
}

} // namespace drawings::fondazioni::record
