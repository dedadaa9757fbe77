// Linked into the test programs whose tests run the checks: before each test
// the check preferences go back to those the program starts with, as each
// suite has them in its own ctest entry. A test that changes them and does not
// give them back (or one that opens an archive, which reads the archive's own)
// cannot move the figures of the tests run after it in the same process.
#include <gtest/gtest.h>

#include "checkdata/records/UPreferenzeVerifiche.h"

namespace {

class TPreferenzeIniziali : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { checkdata::PreferenzeVerifiche() = {}; }
};

const bool registrate = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TPreferenzeIniziali);
    return true;
}();

} // namespace
