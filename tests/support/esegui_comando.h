#pragma once
// The standard output of a shell command the tests run to read back what
// they wrote (an independent reader: unrtf, ezdxf, unzip). Empty when the
// command cannot be started.
#include <array>
#include <cstdio>
#include <string>

inline std::string EseguiComando(const std::string& comando)
{
    std::string out;
    FILE* f = popen(comando.c_str(), "r");
    if (!f)
        return out;
    std::array<char, 4096> buf;
    while (auto n = fread(buf.data(), 1, buf.size(), f))
        out.append(buf.data(), n);
    pclose(f);
    return out;
}
