#pragma once
// Independent readers run by the tests: a Python interpreter that has a
// module, and the output of a command.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

inline std::string PythonCon(const std::string& modulo)
{
    for (const char* p : {"/usr/bin/python3", "python3"}) {
        const std::string c = std::string(p) + " -c 'import " + modulo + "' 2>/dev/null";
        if (std::system(c.c_str()) == 0)
            return p;
    }
    return {};
}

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
