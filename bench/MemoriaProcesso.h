#pragma once

// The process's resident memory as the kernel counts it, for the benches
// that print a step's own peak beside the whole run's.

#include <cstdio>

namespace bench_memoria {

// A "Vm…: n kB" line of /proc/self/status in MB (0 when absent).
inline double CampoStatoMB(const char* campo)
{
    double kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char riga[256], formato[64];
        std::snprintf(formato, sizeof formato, "%s: %%lf kB", campo);
        while (std::fgets(riga, sizeof riga, f))
            if (std::sscanf(riga, formato, &kb) == 1)
                break;
        std::fclose(f);
    }
    return kb / 1024.0;
}

// The resident memory's high mark since the last AzzeraPicco (VmHWM).
inline double PiccoMB() { return CampoStatoMB("VmHWM"); }

// The resident memory in use now (VmRSS).
inline double InUsoMB() { return CampoStatoMB("VmRSS"); }

// Sets the high mark back to the memory in use ("5" to clear_refs).
inline void AzzeraPicco()
{
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

} // namespace bench_memoria
