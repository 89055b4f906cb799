#include "zkColor_OLD.h"

#include "zkError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(zkColor_OLD, VerifyRangeChecksThreeOrFourComponents)
{
    struct Case {
        std::vector<short> values;
        short code;
    };
    Case const cases[] = {
        {{0, 128, 255}, zkError::kNoError},
        {{0, 128, 255, 0}, zkError::kNoError},
        {{256, 0, 0}, zkError::kOutOfRange},
        {{0, 0, -1}, zkError::kOutOfRange},
        {{0, 0, 0, 300}, zkError::kOutOfRange},
        {{0, 0}, zkError::kInvalidNumOfElements},
        {{0, 0, 0, 0, 0}, zkError::kInvalidNumOfElements},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(zkColor_OLD::verifyRange(short(c.values.size()), c.values.data()), c.code)
            << ::testing::PrintToString(c.values);
    }
}

} // namespace
