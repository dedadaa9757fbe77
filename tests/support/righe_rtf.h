// The rows of every table of an RTF document written by the program (a bill,
// a report), each cell's text trimmed: what the tests compare with their
// hand sums.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/vantor/RtfLettura.h"

namespace prove {

inline std::vector<std::vector<std::string>> RigheTabelleRtf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::vector<std::string>> r;
    for (const auto& b : vantor::LeggiRtf(ss.str()).blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            for (auto riga : t->righe) {
                for (auto& c : riga) {
                    const auto a = c.find_first_not_of(' ');
                    c = a == std::string::npos ? std::string() : c.substr(a, c.find_last_not_of(' ') - a + 1);
                }
                r.push_back(riga);
            }
    return r;
}

} // namespace prove
