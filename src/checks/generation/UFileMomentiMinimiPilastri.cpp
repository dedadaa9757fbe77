#include "checks/generation/UFileMomentiMinimiPilastri.h"

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace checks {

std::mutex& MutexMomentiMinimiPilastri()
{
    static std::mutex m;
    return m;
}

std::filesystem::path FileMomentiMinimiPilastri() { return checkdata::NomeFileLavoro(SuffissoMomentiMinimiPilastri); }

void EliminaMomentiMinimiPilastri()
{
    std::lock_guard<std::mutex> lk(MutexMomentiMinimiPilastri());
    std::error_code ec;
    std::filesystem::remove(FileMomentiMinimiPilastri(), ec);
}

} // namespace checks
