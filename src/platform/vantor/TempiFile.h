#pragma once

// The times of a file as what a cache keeps by: a file system's clock moves
// in ticks (of some milliseconds at most), so a file written again within
// the tick of its last write can keep its size and times as they were. Who
// keeps something made of a file by the file's identity (device, inode,
// size, times) keeps it only once the file is past that tick; until then
// the file is read again at every ask.

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace vantor {

// Longer than any tick of the file systems the program works on.
inline constexpr std::chrono::milliseconds DurataFileFresco{200};

// Since the later of the last write and the last change (negative for a
// time ahead of the clock).
inline std::chrono::nanoseconds EtaFile(std::chrono::nanoseconds scritto, std::chrono::nanoseconds cambiato)
{
    return std::chrono::system_clock::now().time_since_epoch() - std::max(scritto, cambiato);
}

inline std::chrono::nanoseconds EtaFile(const struct stat& st)
{
    const auto tempo = [](const timespec& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    return EtaFile(tempo(st.st_mtim), tempo(st.st_ctim));
}

// Written or changed within DurataFileFresco of now, or at a time ahead of
// the clock (set by hand, or a clock set back): nothing may be kept by its
// times.
inline bool FileFresco(std::chrono::nanoseconds scritto, std::chrono::nanoseconds cambiato)
{
    return EtaFile(scritto, cambiato) < DurataFileFresco;
}

inline bool FileFresco(const struct stat& st) { return EtaFile(st) < DurataFileFresco; }

} // namespace vantor
