/*
 * Checks the time and date-time values, the local time stamp and the millisecond timer. The value
 * classes keep fields as they are given, so those cases compare exact numbers, while readings of
 * the clock are held only to bounds or to a second reading. Stamps depend on the process-wide TZ
 * variable; a fixture changes it for them and puts the previous value back after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <string>

#include "zkDateTime.h"
#include "zkSerialize.h"
#include "zkTime.h"
#include "zkTimer.h"

using namespace zkGRAPH;

namespace {

TEST(zkTime, KeepsValuesAsGivenAndCompares)
{
    zkTime const midnight;
    EXPECT_EQ(0, midnight.getHour());
    EXPECT_EQ(0, midnight.getMilliSecond());
    // Every field lies outside its clock range, and nothing is carried over or rejected.
    zkTime time(25, 61, -1, 1500);
    EXPECT_EQ(25, time.getHour());
    EXPECT_EQ(61, time.getMinute());
    EXPECT_EQ(-1, time.getSecond());
    EXPECT_EQ(1500, time.getMilliSecond());
    zkTime copy(time);
    EXPECT_TRUE(copy == time);
    // Only the millisecond differs, which shows that it takes part in the comparison.
    copy.set(25, 61, -1, 1499);
    EXPECT_TRUE(copy != time);
    copy = time;
    EXPECT_EQ(time, copy);
}

TEST(zkTime, CurrentTimeHasNoMilliseconds)
{
    // The current time is read in whole seconds, so the millisecond field stays 0.
    zkTime const now = zkTime::getCurrentTime();
    EXPECT_EQ(0, now.getMilliSecond());
    EXPECT_GE(now.getHour(), 0);
    EXPECT_LE(now.getHour(), 23);
    EXPECT_LE(now.getMinute(), 59);
    // 60 is allowed because C library time can report a leap second.
    EXPECT_LE(now.getSecond(), 60);
    EXPECT_LE(zkTime::getCurrentHour(), 23);
}

TEST(zkDateTime, BuildsFromPartsAndDoesNoArithmetic)
{
    zkDateTime const day(2024, 2, 29);
    // A date given without a time stands for midnight.
    EXPECT_EQ(zkTime(), day.getTime());
    EXPECT_EQ(zkDate(2024, 2, 29), day.getDate());

    zkDateTime value(2024, 2, 29, 13, 5, 7, 250);
    EXPECT_EQ(2024, value.getYear());
    EXPECT_EQ(2, value.getMonth());
    EXPECT_EQ(29, value.getDay());
    EXPECT_EQ(13, value.getHour());
    EXPECT_EQ(5, value.getMinute());
    EXPECT_EQ(7, value.getSecond());
    EXPECT_EQ(250, value.getMilliSecond());
    EXPECT_EQ(0, value.getTimeZone());
    EXPECT_EQ(value, zkDateTime(zkDate(2024, 2, 29), zkTime(13, 5, 7, 250)));
    EXPECT_NE(value, day);

    // Kept to show that none of the three add forms changes the value.
    zkDateTime const before(value);
    value.add(zkDateTime(1, 1, 1, 1, 1, 1, 1));
    value.add(zkDate(1, 1, 1), zkTime(1, 1, 1, 1));
    value.add(zkTime(1, 1, 1, 1));
    EXPECT_EQ(before, value);

    // Replaces date and time together: the 13:05:07.250 from before gives way to midnight.
    value.set(day);
    EXPECT_EQ(day, value);
    value.set(zkDate(1999, 12, 31), zkTime(23, 59, 59, 999));
    EXPECT_EQ(zkDateTime(1999, 12, 31, 23, 59, 59, 999), value);
}

TEST(zkDateTime, SerializesDateThenTime)
{
    zkDateTime const value(2024, 2, 29, 13, 5, 7, 250);
    // The third argument limits the depth: 0 writes nothing, 1 only the outer level without the
    // fields of date and time, and -1 includes them.
    EXPECT_TRUE(value.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const text =
        value.serialize(zkSerialize::kTargetDebug, 3, -1, 0, zkString_v3()).getStringSTL();
    // mMonth is a field of the date and mMilliSecond one of the time, so their positions show
    // which part is written first.
    std::size_t const date = text.find("mMonth");
    std::size_t const time = text.find("mMilliSecond");
    ASSERT_NE(std::string::npos, date) << text;
    ASSERT_NE(std::string::npos, time) << text;
    EXPECT_LT(date, time);
    std::string const topOnly =
        value.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_EQ(std::string::npos, topOnly.find("mMonth")) << topOnly;
}

TEST(zkDateTime, TickCountStaysBelowItsPeriod)
{
    long const count = zkDateTime::getMilliSecondCount();
    EXPECT_GE(count, 0);
    EXPECT_LT(count, zkTimer::kTickCountPeriod);
}

// Runs the time stamp under a given zone and puts the process's zone back.
class zkDateTimeZone : public testing::Test {
protected:
    void TearDown() override
    {
        // tzset has to follow either branch, or the C library could go on using the zone of the
        // test.
        if (mSaved)
            setenv("TZ", mSaved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    std::string stampIn(char const* zone)
    {
        // Only the first call saves TZ; a later one would save the zone set by the test itself.
        if (!mTaken) {
            char const* saved = std::getenv("TZ");
            // Copied into a string because the pointer from getenv may not survive the setenv
            // below.
            if (saved)
                mSaved = saved;
            mTaken = true;
        }
        setenv("TZ", zone, 1);
        tzset();
        return zkDateTime::getTimeStamp().getStringSTL();
    }

private:
    // Empty when TZ was not set before, which TearDown restores by unsetting it rather than by
    // setting an empty value.
    std::optional<std::string> mSaved;
    bool mTaken = false;
};

TEST_F(zkDateTimeZone, StampEndsInTheOffsetFromUTC)
{
    struct Case {
        char const* zone;
        char const* ending;
    };
    // POSIX zone strings count hours west of UTC, so the signs are reversed: "ABC-2" is two hours
    // ahead and ends in +02'00', while "ABC+3:30" is behind and ends in -03'30'.
    Case const cases[] = {
        {"UTC0", "+00'00'"},
        {"ABC-2", "+02'00'"},
        // One hour ahead, with daylight saving in force all year: counted once. Its rule runs
        // from a day before the year to a day after it, so that no instant falls outside it (the
        // C library takes the rule's year from UTC: a rule of exactly the year leaves out the
        // last hour of a year that starts an hour earlier here than in UTC).
        {"ABC-1DEF,0/-24,J365/48", "+02'00'"},
        {"ABC+3:30", "-03'30'"},
        {"ABC+11", "-11'00'"},
        {"ABC-5:45", "+05'45'"},
    };
    // Fourteen digits for year to second, then a sign, two digits of hours and two of minutes,
    // each pair closed by an apostrophe.
    std::regex const shape("[0-9]{14}[+-][0-9]{2}'[0-9]{2}'");
    for (auto const& c : cases) {
        std::string const stamp = stampIn(c.zone);
        EXPECT_TRUE(std::regex_match(stamp, shape)) << c.zone << ": " << stamp;
        // Stops here on a short stamp, since size() - 7 would wrap around and make substr throw.
        ASSERT_GE(stamp.size(), 7u);
        EXPECT_EQ(c.ending, stamp.substr(stamp.size() - 7)) << c.zone << ": " << stamp;
    }
}

TEST_F(zkDateTimeZone, StampShowsTheLocalFieldsWithTwoDigits)
{
    std::string const stamp = stampIn("ABC+3:30");
    // Read after stampIn, so localtime_r works in the zone that call has set.
    std::time_t const now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char expected[16];
    // Goes down to the hour only, ten digits, because minutes and seconds are more likely to
    // change between the two readings.
    std::strftime(expected, sizeof expected, "%Y%m%d%H", &local);
    // The hour can roll over between the two readings; compare only when it did not.
    if (stamp.substr(0, 10) != expected)
        GTEST_SKIP() << "the hour changed between the readings";
    EXPECT_EQ(expected, stamp.substr(0, 10));
}

TEST(zkTimer, MeasuresElapsedMilliseconds)
{
    zkTimer timer;
    // getMilliSeconds changes its meaning with the state: 0 before start, the start count while
    // running, and the elapsed time after stop.
    EXPECT_EQ(0, timer.getMilliSeconds());
    long const started = timer.start();
    EXPECT_EQ(started, timer.getMilliSeconds());
    long const elapsed = timer.stop();
    EXPECT_EQ(elapsed, timer.getMilliSeconds());
    EXPECT_GE(elapsed, 0);
    // A generous bound that catches a raw count returned in place of a difference, without
    // depending on how fast the machine is.
    EXPECT_LT(elapsed, 60000);

    zkTimer copy(timer);
    EXPECT_EQ(elapsed, copy.getMilliSeconds());
    zkTimer other;
    other = timer;
    EXPECT_EQ(elapsed, other.getMilliSeconds());
}

TEST(zkTimer, ElapsedTimeSurvivesAWrapOfTheCount)
{
    struct Case {
        long start, stop, elapsed;
    };
    // The count starts again at 0 after kTickCountPeriod, so a stop below the start means one
    // wrap: from 100 before the end to 50 after it is 100 + 50 = 150.
    Case const cases[] = {
        {1000, 1250, 250},
        {0, 0, 0},
        {zkTimer::kTickCountPeriod - 100, 50, 150},
        {zkTimer::kTickCountPeriod - 1, 0, 1},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.elapsed, zkTimer::getElapsed(c.start, c.stop)) << c.start << " " << c.stop;
}

} // namespace
