#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zkError.h"
#include "zkErrorOnFirstUse.h"

namespace {

// What reads as a blank record leaves the record unmade; the first thing recorded makes it,
// and it is kept from then on.
TEST(zkErrorOnFirstUse, BlankOperationsLeaveTheRecordUnmade)
{
    zkError const blank;
    struct Case {
        const char* name;
        std::function<void(zkErrorOnFirstUse&)> operation;
    };
    Case const cases[] = {
        {"is error", [](zkErrorOnFirstUse& e) { EXPECT_FALSE(e.isError()); }},
        {"set null", [](zkErrorOnFirstUse& e) { e.set(nullptr); }},
        {"set blank", [&](zkErrorOnFirstUse& e) { e.set(&blank); }},
        {"set own read", [](zkErrorOnFirstUse& e) { e.set(e.read()); }},
        {"reset", [](zkErrorOnFirstUse& e) { e.reset(); }},
        {"read", [](zkErrorOnFirstUse& e) { EXPECT_TRUE(e.read()->isBlank()); }},
    };
    for (Case const& c : cases) {
        zkErrorOnFirstUse error;
        c.operation(error);
        EXPECT_FALSE(error.isMade()) << c.name;
        EXPECT_FALSE(error.isError()) << c.name;
    }
}

TEST(zkErrorOnFirstUse, RecordingMakesTheRecordAndKeepsIt)
{
    zkError pathError;
    pathError.set(zkError::kPathError, L"zkPath2D_OLD/close/1");

    zkErrorOnFirstUse copied;
    copied.set(&pathError);
    ASSERT_TRUE(copied.isMade());
    EXPECT_EQ(copied.read()->getErrorCode(), zkError::kPathError);
    zkError* const record = copied.get();
    copied.reset();
    EXPECT_FALSE(copied.isError());
    EXPECT_EQ(copied.get(), record);

    zkErrorOnFirstUse set;
    set->set(zkError::kOutOfRange);
    EXPECT_TRUE(set.isError());
    // A blank copy over a made record clears it as the record's own copy would.
    set.set(copied.read());
    EXPECT_FALSE(set.isError());
    EXPECT_TRUE(set.isMade());

    zkErrorOnFirstUse handed;
    EXPECT_TRUE(handed.get()->isBlank());
    EXPECT_TRUE(handed.isMade());
}

} // namespace
