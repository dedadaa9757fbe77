#pragma once
// The formwork plans stored in a project's working folder, put back as they
// were when the guard goes out of scope. The sheet run of the plan phase
// prints every storey's stored plan it finds there: a test that saves a plan
// into a working folder other tests of the process also draw from (an
// example shared by the process) leaves it as it found it, so that no test
// depends on the ones run before it.
//
// A stored plan is the file base + ".Carpenteria_Fondazione" or
// ".Carpenteria_Piano_n" (also ".vdf", the other back-end's), with its
// fingerprint (".impronta") and a damaged copy kept apart (".danneggiata")
// beside it. The copies a test writes beside them for the DXF check (other
// names) are left alone.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace prove {

class TPianteRipristinate {
public:
    // `base`: the working base name of the project's files.
    explicit TPianteRipristinate(std::filesystem::path base) : base_(std::move(base))
    {
        for (const auto& f : Piante())
            prima_[f.filename().string()] = Leggi(f);
    }
    TPianteRipristinate(const TPianteRipristinate&) = delete;
    TPianteRipristinate& operator=(const TPianteRipristinate&) = delete;
    ~TPianteRipristinate()
    {
        std::error_code ec;
        for (const auto& f : Piante())
            if (!prima_.count(f.filename().string()))
                std::filesystem::remove(f, ec);
        for (const auto& [nome, byte] : prima_) {
            std::ofstream o(base_.parent_path() / nome, std::ios::binary | std::ios::trunc);
            o << byte;
        }
    }

private:
    std::filesystem::path base_;
    std::map<std::string, std::string> prima_;

    std::vector<std::filesystem::path> Piante() const
    {
        std::vector<std::filesystem::path> r;
        std::error_code ec;
        const std::filesystem::path cartella = base_.parent_path();
        if (!std::filesystem::is_directory(cartella, ec))
            return r;
        // The base name quoted for the pattern.
        std::string b;
        for (char c : base_.filename().string()) {
            if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
                b += '\\';
            b += c;
        }
        const std::regex nome(b + "\\.Carpenteria_(Fondazione|Piano_[0-9]+)(\\.vdf)?(\\.impronta|\\.danneggiata)?");
        for (const auto& f : std::filesystem::directory_iterator(cartella, ec))
            if (f.is_regular_file(ec) && std::regex_match(f.path().filename().string(), nome))
                r.push_back(f.path());
        return r;
    }
    static std::string Leggi(const std::filesystem::path& f)
    {
        std::ifstream in(f, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

} // namespace prove
