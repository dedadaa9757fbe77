#pragma once
// The working file of the columns' least end moments (see
// checks/members/UMomentiMinimiPilastri.h): its name, the lock its readers
// and writers share, and its removal when the column records are made
// again, which the element generation does.
#include <filesystem>
#include <mutex>

namespace checks {

// Suffix of the working file, after the run's base name.
inline constexpr const char* SuffissoMomentiMinimiPilastri = ".ColonneMomMin";

std::filesystem::path FileMomentiMinimiPilastri();
std::mutex& MutexMomentiMinimiPilastri();

// The working file goes with the column records it stands beside.
void EliminaMomentiMinimiPilastri();

} // namespace checks
