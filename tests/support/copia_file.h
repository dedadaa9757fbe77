#pragma once
// A file a test changes in a fixture shared by other tests (the record files
// of an example calculated once per test program): its bytes and time kept
// at construction and written back when the test ends, on every way out of
// it, so that no later test, and no second run of the same one, reads the
// changed records.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace prove {

class TCopiaFile {
public:
    explicit TCopiaFile(std::filesystem::path f) : file_(std::move(f))
    {
        std::ifstream s(file_, std::ios::binary);
        dati_.assign(std::istreambuf_iterator<char>(s), {});
        tempo_ = std::filesystem::last_write_time(file_);
    }
    ~TCopiaFile()
    {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << dati_;
        std::filesystem::last_write_time(file_, tempo_);
    }
    TCopiaFile(const TCopiaFile&) = delete;
    TCopiaFile& operator=(const TCopiaFile&) = delete;

private:
    std::filesystem::path file_;
    std::string dati_;
    std::filesystem::file_time_type tempo_;
};

} // namespace prove
