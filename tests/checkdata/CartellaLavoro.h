#pragma once
// A fresh working folder per test, with every result family closed before
// and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "checkdata/records/UStruttureDatiVerifiche.h"

class CartellaLavoro : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChiudiTutto();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(MOVRA_TEST_TMP) / "checkdata" / (std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        checkdata::ImpostaNomeFileTmp(dir_ / "Archivio.mvr");
    }
    void TearDown() override { ChiudiTutto(); }

    static void ChiudiTutto()
    {
        using namespace checkdata;
        for (auto* f : {&FileCampate(), &FileColonne(), &FileColonneMod(), &FilePareti(), &FileNodiStru(),
                        &FileTravate(), &FileTabPil()})
            f->Chiudi();
    }
    std::filesystem::path File(const std::string& suffisso) const { return checkdata::NomeFileLavoro(suffisso); }
    // Sizes and slots are read from disk: the open streams are flushed first.
    static void Svuota()
    {
        using namespace checkdata;
        for (auto* f : {&FileCampate(), &FileColonne(), &FileColonneMod(), &FilePareti(), &FileNodiStru(),
                        &FileTravate(), &FileTabPil()})
            if (f->Aperto())
                f->Flusso().Svuota();
        if (FilePareti().Aperto())
            FilePareti().Compagno().Svuota();
    }
    int64_t Dim(const std::string& suffisso) const
    {
        Svuota();
        return static_cast<int64_t>(std::filesystem::file_size(File(suffisso)));
    }
    int64_t Slot(const std::string& suffisso, int k) const
    {
        Svuota();
        std::ifstream f(File(suffisso), std::ios::binary);
        f.seekg(8 * k);
        int64_t v = 0;
        f.read(reinterpret_cast<char*>(&v), 8);
        return v;
    }
    void ScriviSlot(const std::string& suffisso, int k, int64_t v) const
    {
        std::fstream f(File(suffisso), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(8 * k);
        f.write(reinterpret_cast<const char*>(&v), 8);
    }

    std::filesystem::path dir_;
};
