#pragma once
// A folder of a test's own for the files it writes: under the test
// program's temporary folder (MOVRA_TEST_TMP), named after the test and the
// process, empty when the test starts and removed with everything in it
// when the test ends. Two suites, or two runs of one suite, on one machine
// never share a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace cartella_prova {

class TCartellaProva {
public:
    // Named after the running test.
    TCartellaProva() : TCartellaProva(NomeDelTest()) {}
    explicit TCartellaProva(const std::string& nome)
        : p_(std::filesystem::path(MOVRA_TEST_TMP) / (nome + "-" + std::to_string(::getpid())))
    {
        std::error_code ec;
        std::filesystem::remove_all(p_, ec);
        std::filesystem::create_directories(p_, ec);
    }
    ~TCartellaProva()
    {
        std::error_code ec;
        std::filesystem::remove_all(p_, ec);
    }
    TCartellaProva(const TCartellaProva&) = delete;
    TCartellaProva& operator=(const TCartellaProva&) = delete;

    const std::filesystem::path& Percorso() const { return p_; }
    std::filesystem::path operator/(const std::string& nome) const { return p_ / nome; }

private:
    static std::string NomeDelTest()
    {
        const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string n = t ? std::string(t->test_suite_name()) + "." + t->name() : std::string("prova");
        for (char& c : n)
            if (c == '/')
                c = '_';
        return n;
    }

    std::filesystem::path p_;
};

} // namespace cartella_prova
