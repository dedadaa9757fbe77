#pragma once
// Independent readers run by the tests: a Python interpreter that has a
// module, and the output of a command.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

// Asked once per module and process, and the module looked for, not
// imported: importing ezdxf is half a second of CPU, and the tests ask
// before every reading.
inline std::string PythonCon(const std::string& modulo)
{
    static std::map<std::string, std::string> trovati;
    if (const auto it = trovati.find(modulo); it != trovati.end())
        return it->second;
    std::string trovato;
    for (const char* p : {"/usr/bin/python3", "python3"}) {
        const std::string c = std::string(p) + " -c 'import importlib.util as u, sys; sys.exit(0 if u.find_spec(\"" +
                              modulo + "\") else 1)' 2>/dev/null";
        if (std::system(c.c_str()) == 0) {
            trovato = p;
            break;
        }
    }
    return trovati[modulo] = trovato;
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
