#pragma once
// Side files of fixed slots, each sealed to the check record it belongs to.
//
// Some results a check record has no room for (a column's least end
// moments, a joint's designed tie legs) live in a working file beside it, one
// slot per element: a mark, the element's global number and a fingerprint of
// the record block the values were made with, then the values. A slot is
// read only when the file holds it whole and its seal matches: values of
// another run, another element or a record rewritten since are never taken
// for this one's.
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

namespace checkdata {

// Bytes of a slot's seal: mark (4), global number (4), fingerprint (8).
inline constexpr std::size_t DimSigilloSlot = 16;

// Slot `glob` of `file` when it is whole and sealed with `marca` and
// `impronta`; nothing otherwise. `m` guards the file against its writers.
template <std::size_t N>
std::optional<std::array<uint8_t, N>> LeggiSlotSigillato(const std::filesystem::path& file, std::mutex& m, int glob,
                                                        uint32_t marca, uint64_t impronta)
{
    static_assert(N >= DimSigilloSlot);
    std::array<uint8_t, N> slot{};
    {
        std::lock_guard<std::mutex> lk(m);
        std::ifstream f(file, std::ios::binary);
        if (!f)
            return std::nullopt;
        f.seekg(static_cast<std::streamoff>(glob) * static_cast<std::streamoff>(N));
        f.read(reinterpret_cast<char*>(slot.data()), static_cast<std::streamsize>(slot.size()));
        if (!f)
            return std::nullopt;
    }
    uint32_t marcaLetta = 0;
    int32_t g = 0;
    uint64_t improntaLetta = 0;
    std::memcpy(&marcaLetta, slot.data(), 4);
    std::memcpy(&g, slot.data() + 4, 4);
    std::memcpy(&improntaLetta, slot.data() + 8, 8);
    if (marcaLetta != marca || g != glob || improntaLetta != impronta)
        return std::nullopt;
    return slot;
}

} // namespace checkdata
