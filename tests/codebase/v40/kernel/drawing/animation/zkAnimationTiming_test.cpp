/*
 * Checks the timing part of an animation item: when it begins and ends, how long it lasts, how it
 * repeats and whether it may restart. Each test writes attributes into a full animation document,
 * reads it and builds a timing from the node at one fixed path. Limits on the begin and end lists
 * are enforced while the document is read, so those failures come before any timing exists. Copies
 * are compared by their whole dump as well as by single getters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkAnimationTestSupport.h"
#include "zkAnimationTiming.h"
#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"

using namespace zkGRAPH;
using zkAnimationTest::documentOf;
using zkAnimationTest::elementAt;
using zkAnimationTest::texts;
using zkMarkupValueTest::failureOf;

namespace {

// Has to name the same nesting that timingMarkup() writes.
char const* const kTimingPath = "animation/animation_extended/animation_color/animation_timing";

// The attributes follow the element name directly, so a non-empty string must start with a space.
std::string timingMarkup(std::string const& attributes)
{
    return "<animation><animation_extended><animation_color><animation_timing" + attributes +
           "/></animation_color></animation_extended></animation>";
}

// Puts semicolons only between the entries: "1s" three times gives "1s;1s;1s". A count of 0 gives
// an empty string.
std::string repeated(std::string const& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i)
        result += (i ? ";" : "") + text;
    return result;
}

} // namespace

// Clock values can be absent, which hasValue() tells apart from a time of zero. The repeat count
// has no such state, and 0 is what it reads as when it isn't given.
TEST(zkAnimationTiming, WithoutAttributesNothingIsGiven)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = documentOf(timingMarkup(""));
    zkAnimationTiming const timing(settings, counter, elementAt(tree, kTimingPath));
    EXPECT_TRUE(timing.getBegin().empty());
    EXPECT_TRUE(timing.getEnd().empty());
    for (zkClockValue const* value : {&timing.getMin(), &timing.getMax(), &timing.getDuration(),
                                      &timing.getRepeatDuration()})
        EXPECT_FALSE(value->hasValue());
    EXPECT_EQ(timing.getRepeatCount(), 0.0);
    EXPECT_EQ(timing.getRestart(), zkAnimationTiming::kRestartAlways);
    EXPECT_FALSE(timing.getDoFreeze());
    EXPECT_EQ(timing.getID().getStringSTL(), "_animation_timing-1");
    EXPECT_EQ(timing.getRefID(), 1);
}

// No attribute here has its default value, so one that was skipped while reading would show up in
// its check.
TEST(zkAnimationTiming, ReadsEveryAttribute)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = documentOf(timingMarkup(
        " id=\"t\" begin=\"0s;click\" end=\"5s\" min=\"1s\" max=\"indefinite\" duration=\"2.5s\""
        " repeat_duration=\"10s\" repeat_count=\"-3\" restart=\"never\" freeze=\"true\""));
    zkAnimationTiming const timing(settings, counter, elementAt(tree, kTimingPath));
    EXPECT_EQ(timing.getID().getStringSTL(), "t");
    EXPECT_EQ(texts(timing.getBegin()), (std::vector<std::string>{"0s", "click"}));
    EXPECT_EQ(texts(timing.getEnd()), (std::vector<std::string>{"5s"}));
    EXPECT_TRUE(timing.getMin().hasValue());
    // The word indefinite is a valid clock value and comes back as written.
    EXPECT_EQ(timing.getMax().toString().getStringSTL(), "indefinite");
    EXPECT_TRUE(timing.getDuration().hasValue());
    // Looks for the number only, which leaves the exact form of the stored text open.
    EXPECT_NE(timing.getDuration().getValue().getStringSTL().find("2.5"), std::string::npos)
        << timing.getDuration().getValue().getStringSTL();
    EXPECT_TRUE(timing.getRepeatDuration().hasValue());
    // Stored as written; a player treats it like 0, as no count.
    EXPECT_EQ(timing.getRepeatCount(), -3.0);
    EXPECT_EQ(timing.getRestart(), zkAnimationTiming::kRestartNever);
    EXPECT_TRUE(timing.getDoFreeze());
}

// The names are given in mixed case here, while the copy test below writes whennotactive and gets
// the same mode, so case makes no difference.
TEST(zkAnimationTiming, RestartModes)
{
    struct Case {
        char const* name;
        long mode;
    };
    Case const cases[] = {{"always", zkAnimationTiming::kRestartAlways},
                          {"whenNotActive", zkAnimationTiming::kRestartWhenNotActive},
                          {"never", zkAnimationTiming::kRestartNever}};
    for (Case const& c : cases) {
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree =
            documentOf(timingMarkup(std::string(" restart=\"") + c.name + "\""));
        EXPECT_EQ(zkAnimationTiming(settings, counter, elementAt(tree, kTimingPath)).getRestart(),
                  c.mode)
            << c.name;
    }
}

// The reader holds the lists to their limits before a timing sees them.
TEST(zkAnimationTiming, BeginListsAtAndBeyondTheirLimits)
{
    // For rows that are refused the count isn't compared, because the error leaves the lambda
    // before that check.
    struct Case {
        std::string attributes;
        unsigned long beginCount;
        bool isRead;
    };
    // There are two limits, each tried at 100 and at 101: the number of entries and the characters
    // in one entry. The first row is 299 characters long, 100 entries of 2 plus 99 semicolons, and
    // is still read, so the second limit applies to an entry and not to the attribute. The last
    // row shows that the end list has a limit on its entries too.
    Case const cases[] = {
        {" begin=\"" + repeated("1s", 100) + "\"", 100, true},
        {" begin=\"" + std::string(100, 'a') + "\"", 1, true},
        {" begin=\"" + repeated("1s", 101) + "\"", 0, false},
        {" begin=\"" + std::string(101, 'a') + "\"", 0, false},
        {" end=\"" + repeated("e", 101) + "\"", 0, false},
    };
    for (Case const& c : cases) {
        // The attributes can be hundreds of characters long, so only their start goes into the
        // failure message.
        SCOPED_TRACE(c.attributes.substr(0, 30));
        zkSettings const settings;
        zkObjectCounter counter;
        // The document is read inside the lambda because the reader is what throws. An errorID of
        // 0 means that nothing was thrown.
        auto const failure = failureOf([&] {
            zkXMLTree const tree = documentOf(timingMarkup(c.attributes));
            zkAnimationTiming const timing(settings, counter, elementAt(tree, kTimingPath));
            EXPECT_EQ(timing.getBegin().size(), c.beginCount);
        });
        EXPECT_EQ(failure.errorID == 0, c.isRead) << failure.errorID;
    }
}

// Covers clone, copy constructor and assignment, whose results must stay complete after the source
// is destroyed.
TEST(zkAnimationTiming, CopiesOwnTheirListsAndClockValues)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = documentOf(timingMarkup(
        " id=\"t\" begin=\"0s;click\" end=\"5s\" min=\"1s\" max=\"4s\" duration=\"2s\""
        " repeat_duration=\"9s\" repeat_count=\"2\" restart=\"whennotactive\" freeze=\"true\""));
    auto source =
        std::make_unique<zkAnimationTiming>(settings, counter, elementAt(tree, kTimingPath));
    std::unique_ptr<zkAnimationTiming> const cloned(source->clone());
    zkAnimationTiming const copied(*source);
    zkObjectCounter otherCounter;
    // Starts without any attributes, so all the values checked later must have come through the
    // assignment. Its own counter keeps this build from adding to the one that numbered the
    // source.
    zkAnimationTiming assigned(settings, otherCounter,
                               elementAt(documentOf(timingMarkup("")), kTimingPath));
    assigned = *source;
    // Taken while the source still exists, as the text each copy has to reproduce.
    std::string const expected = source->serialize(2, 1, -1, 0, "").getStringSTL();
    source.reset();

    // Still 1 after three copies: copying draws no reference id from the counter.
    EXPECT_EQ(counter.getRefID(), 1);
    for (zkAnimationTiming const* timing :
         std::vector<zkAnimationTiming const*>{cloned.get(), &copied, &assigned}) {
        EXPECT_EQ(timing->getRefID(), 1);
        EXPECT_EQ(texts(timing->getBegin()), (std::vector<std::string>{"0s", "click"}));
        EXPECT_EQ(texts(timing->getEnd()), (std::vector<std::string>{"5s"}));
        EXPECT_TRUE(timing->getMin().hasValue());
        EXPECT_TRUE(timing->getRepeatDuration().hasValue());
        EXPECT_EQ(timing->getRestart(), zkAnimationTiming::kRestartWhenNotActive);
        // Every member, written by the dump, reads as the source's did.
        EXPECT_EQ(timing->serialize(2, 1, -1, 0, "").getStringSTL(), expected);
    }
    // The counter is the one thing assignment leaves alone.
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    EXPECT_NE(expected.find("mRepeatDuration"), std::string::npos) << expected;
}
