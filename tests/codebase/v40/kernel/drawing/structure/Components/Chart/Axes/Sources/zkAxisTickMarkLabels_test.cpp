/*
 * Checks tick labels through their public calls: which ticks get one, what it reads, where it
 * stands, and when a later pass may keep it. The usual path hands a zkAssign statement to assign,
 * a set-up zkAxisScaling to storeScalingValues, then calls setUpTexts to print the labels and
 * setUpCartesianPositions to place them. That order matters, since each step works on what the
 * earlier ones stored. Scalings, labels and statements are built with a pointer to the same kind
 * of user settings, so these are declared first and outlive them. Tests of reuse compare an object
 * that has been through several passes with a fresh one.
 */
#include "zkAxisTickMarkLabels.h"

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkAxisTickMarks.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkError.h"
#include "zkFormatSettings.h"
#include "zkFunction.h"
#include "zkLabelArray.h"
#include "zkLabel_OLD.h"
#include "zkLimits.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include "zkAxisTestScalings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using zkGRAPH::zkDataConstants;

// Narrows character by character, which keeps ASCII and is enough for a failure message. A holder
// without an error gives an empty string.
std::string narrowErrorText(const zkErrorHolder_OLD& h)
{
    const std::wstring w = h.getError() ? h.getError()->getErrorMessage(0, L"05") : L"";
    return std::string(w.begin(), w.end());
}

// Turns the flags, one per tick, into zero-based tick indexes: visible, hidden, visible becomes
// {0, 2}. Cases can then state the expected ticks directly.
std::vector<long> visibleTicks(const zkAxisTickMarkLabels& l)
{
    std::vector<long> out;
    const auto& flags = l.getVisibilityFlags();
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == zkAxisTickMarkLabels::kVisible)
            out.push_back(static_cast<long>(i));
    return out;
}

// The result is indexed by label, not by tick. Where a tick is hidden, the later labels move up:
// with tick 4 hidden, entry 4 is the text of tick 5.
std::vector<std::wstring> texts(const zkAxisTickMarkLabels& l)
{
    std::vector<std::wstring> out;
    for (long j = 0; j < l.getNumOfLabels(); ++j)
        out.push_back(l.getNthLabel(j)->getText()->getOutputString());
    return out;
}

// An options statement as the axis manager hands it on.
zkAssign* options(zkAssign& a, short location, std::vector<long> every, long start,
                  short repeat = -1)
{
    a.addLong(1);
    a.addShort(location);
    // Arguments count by position, so a void holds the place of one that is not given and keeps
    // the later ones where they belong.
    a.addVoid();
    a.addVoid();
    // An empty list also becomes a void, otherwise the start value would move into its place.
    if (every.empty())
        a.addVoid();
    else
        a.addLongArray(static_cast<long>(every.size()), every.data());
    a.addLong(start);
    // Being last, the repeat flag can be left off altogether. Zero is a real value here, the
    // pattern running through, so a negative number has to mean "not given".
    if (repeat >= 0)
        a.addShort(repeat);
    a.setArgumentOffset(1);
    // This is the caller's own statement, returned so that the call can stand inside assign.
    // Ownership does not move, and the caller keeps it alive.
    return &a;
}

// A number scaling set up from a data range on a 300-point axis, with the kind and the
// number of minor intervals a "Scaling" statement gives.
struct ScaledNumbers {
    // Must stay above the scaling, which is built with its address: members are constructed in
    // this order and destroyed in reverse.
    zkUserSettings settings;
    zkAxisScaling s{&settings};
    ScaledNumbers(double lo, double hi, short type = zkAxisScaling::kLinear, short minors = 0)
    {
        zkAssign a(&settings, zkFunction::kScaling);
        a.addLong(1);
        a.addShort(type);
        // The three voids stand for the lower limit, the upper limit and the major intervals, so
        // the scaling has to find all of them from the data range.
        a.addVoid();
        a.addVoid();
        a.addVoid();
        if (minors > 0)
            a.addShort(minors);
        a.setArgumentOffset(1);
        s.assign(&a);
        s.setMinDataUC(lo);
        s.setMaxDataUC(hi);
        s.setMinDC(0.0f);
        s.setMaxDC(300.0f);
        // Comes last because the ticks follow from the statement, the data range and the axis
        // length set above.
        s.setUp(zkChart::kLineChart2D, zkDataConstants::kNumber);
    }
};

// Start counts ticks from one while the expected indexes count from zero: start 3 with step 2 over
// ten ticks gives 2, 4, 6, 8. A start past the last tick is no error and leaves no label.
TEST(zkAxisTickMarkLabels, WhichTicksGetALabel)
{
    struct Case {
        const char* name;
        short order, axisType;
        std::vector<long> intervals; // counts the scaling hands over
        long n;
        // Steps are taken in turn and begin again after the last one: 1, 2 from index 0 gives 0,
        // 1, 3, 4, 6, 7, and the next step to 9 is past the eight ticks.
        std::vector<long> every;
        long start;
        short repeat;
        std::vector<long> expected;
    } cases[] = {
        {"every second major from the third", zkAxisScaling::kMajor, zkDataConstants::kNumber,
         {9}, 10, {2}, 3, -1, {2, 4, 6, 8}},
        {"steps 1 2", zkAxisScaling::kMajor, zkDataConstants::kNumber, {9}, 8, {1, 2}, 1, -1,
         {0, 1, 3, 4, 6, 7}},
        {"start beyond the last tick", zkAxisScaling::kMajor, zkDataConstants::kNumber, {4}, 5,
         {1}, 9, -1, {}},
        {"minor numbers, pattern repeated", zkAxisScaling::kMinor, zkDataConstants::kNumber,
         {4}, 9, {2}, 1, 1, {0, 2, 3, 5, 6, 8}},
        {"minor numbers, pattern through", zkAxisScaling::kMinor, zkDataConstants::kNumber,
         {4}, 9, {2}, 1, 0, {0, 2, 4, 6, 8}},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisTickMarkLabels l(&settings, c.order);
        zkAxisScaling s(&settings);
        // Sets the group length for a repeated pattern. Four intervals hold three minor ticks
        // between two major ones, so nine values make three groups, and the pattern 0, 2 starts
        // again at 3 and 6. Run through without repeating, it gives 0, 2, 4, 6, 8.
        s.setNumOfMinorIntervals(c.intervals[0]);
        // This scaling has not been set up and serves for its interval count alone. The values are
        // put in by hand after this call, so that they are the ones that stand.
        l.storeScalingValues(&s, c.axisType, 0, false);
        // Only the number of values matters here.
        l.setValues(std::vector<double>(static_cast<size_t>(c.n), 0.0));
        // The statement has to match the order of the labels: major and minor options are separate
        // functions.
        zkAssign a(&settings, c.order == zkAxisScaling::kMajor
                                  ? zkFunction::kAxisMajorTickLabelOptions
                                  : zkFunction::kAxisMinorTickLabelOptions);
        l.assign(options(a, zkAxisTickMarks::kOut, c.every, c.start, c.repeat));
        // The flags are read without setUpTexts: which ticks are chosen does not depend on any
        // text being printed.
        EXPECT_EQ(visibleTicks(l), c.expected) << c.name;
    }
}

// A "Scaling" statement with both limits and both interval counts, set up on an axis of 600
// points: the tick counts are the statement's own.
void setUpIntervals(zkAxisScaling& s, const zkUserSettings* settings, long majors, long minors)
{
    // The upper limit equals the number of major intervals, so each is one unit wide. That leaves
    // majors + 1 major ticks, and minors - 1 minor ticks inside each interval, as its ends belong
    // to the major ticks.
    zkAssign a(settings, zkFunction::kScaling);
    a.addLong(1);
    a.addShort(zkAxisScaling::kLinear);
    a.addDouble(0.0);
    a.addDouble(static_cast<double>(majors));
    a.addLong(majors);
    a.addLong(minors);
    a.setArgumentOffset(1);
    s.assign(&a);
    s.setMinDataUC(0.0);
    s.setMaxDataUC(static_cast<double>(majors));
    s.setMinDC(0.0f);
    s.setMaxDC(600.0f);
    s.setUp(zkChart::kLineChart2D, zkDataConstants::kNumber);
}

// Every tick with a set flag gets a label and a text, however many ticks an axis has: counts
// past 32767 and past 65535, where a 16-bit count of the flags turns negative or small.
TEST(zkAxisTickMarkLabels, ALabelForEveryVisibleTickOfALongAxis)
{
    // The counts are picked around the 16-bit limits: 32895 would wrap to -32641 as a signed value
    // and 66000 to 464 as an unsigned one. The third case checks the major labels, where 1000
    // intervals have 1001 ticks.
    struct Case {
        long majors, minors;
        short order, axisType;
        long labels;
    } const cases[] = {
        {129, 256, zkAxisScaling::kMinor, zkDataConstants::kNumber, 129 * 255},    // 32895
        {1000, 67, zkAxisScaling::kMinor, zkDataConstants::kInterval, 1000 * 66},  // 66000
        {1000, 2, zkAxisScaling::kMajor, zkDataConstants::kNumber, 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.majors << ";" << c.minors << " order " << c.order);
        zkUserSettings settings;
        zkAxisScaling s(&settings);
        setUpIntervals(s, &settings, c.majors, c.minors);
        ASSERT_FALSE(s.isError());
        zkAxisTickMarkLabels l(&settings, c.order);
        // A text is given because minor labels of a number axis have none by default, and the last
        // check needs one that is not empty.
        zkAssign texts(&settings, c.order == zkAxisScaling::kMajor ? zkFunction::kAxisMajorTickLabelTexts
                                                                   : zkFunction::kAxisMinorTickLabelTexts);
        texts.addLong(1);
        texts.addString(L"|u|");
        texts.setArgumentOffset(1);
        l.assign(&texts);
        l.storeScalingValues(&s, c.axisType, 0, false);
        ASSERT_EQ(l.getNumOfValues(), c.labels);
        l.setUpTexts(&s, c.axisType);
        ASSERT_FALSE(l.isError());
        ASSERT_EQ(l.getNumOfLabels(), c.labels);
        // The last label is the one that a count cut short would leave out.
        EXPECT_FALSE(l.getNthLabel(c.labels - 1)->getText()->getOutputString().empty());
    }
}

// Two groups of 4 intervals have 5 boundaries each, which makes 10 values, with 2009-01-01 at the
// end of the first group and again at the start of the second. One label is enough for that date,
// so 9 of the 10 ticks show.
TEST(zkAxisTickMarkLabels, MinorDateLabelsSkipTheEndOfEachGroup)
{
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    ASSERT_TRUE(setUpYearsByQuarters(s, &settings));
    ASSERT_EQ(s.getNumOfMinorDateTimeIntervals(), (std::vector<long>{4, 4}));
    ASSERT_EQ(s.getNumOfMinorValues(), 10);
    zkAxisTickMarkLabels l(&settings, zkAxisScaling::kMinor);
    l.storeScalingValues(&s, zkDataConstants::kDateTime, 0, false);
    l.setUpTexts(&s, zkDataConstants::kDateTime);
    ASSERT_FALSE(l.isError());
    // Value 4 ends the first year and is labelled as value 5, the start of the next.
    EXPECT_EQ(visibleTicks(l), (std::vector<long>{0, 1, 2, 3, 5, 6, 7, 8, 9}));
    const auto t = texts(l);
    ASSERT_EQ(t.size(), 9u);
    // Both are labels of a first of January: entry 0 belongs to tick 0, and entry 4 to tick 5,
    // because tick 4 has no label.
    EXPECT_EQ(t[0], L"1");
    EXPECT_EQ(t[4], L"1");
}

// Values 0 to 7 give eight major ticks, so four texts go round exactly twice. Texts are dealt out
// to visible labels, so a hidden first label would shift the whole sequence.
TEST(zkAxisTickMarkLabels, TextsFollowTheVisibleLabelsAndRepeat)
{
    ScaledNumbers x(0.0, 7.0);
    ASSERT_FALSE(x.s.isError());
    ASSERT_EQ(x.s.getNumOfMajorValues(), 8);
    zkAxisTickMarkLabels l(&x.settings, zkAxisScaling::kMajor);
    zkAssign a(&x.settings, zkFunction::kAxisMajorTickLabelTexts);
    a.addLong(1);
    for (const wchar_t* t : {L"Q1", L"Q2", L"Q3", L"Q4"})
        a.addString(t);
    a.setArgumentOffset(1);
    l.assign(&a);
    // Has to be set before the labels read the scaling. The first value is 0, which under a number
    // format would be a label to suppress.
    x.s.setDoSuppressZeroLabel(true);
    l.storeScalingValues(&x.s, zkDataConstants::kNumber, 0, false);
    l.setUpTexts(&x.s, zkDataConstants::kNumber);
    ASSERT_FALSE(l.isError());
    // A text without specifier is never the zero label, so the first one shows too.
    EXPECT_EQ(texts(l), (std::vector<std::wstring>{L"Q1", L"Q2", L"Q3", L"Q4", L"Q1", L"Q2",
                                                   L"Q3", L"Q4"}));
}

// Without a text from the script, the format depends on the scaling and the label order. Decimals
// follow the ticks: 0 to 1 prints 0.0 and 1.0, while 0 to 100 prints a plain 100.
TEST(zkAxisTickMarkLabels, DefaultFormatsByAxisType)
{
    ScaledNumbers number(0.0, 1.0);
    zkAxisTickMarkLabels l(&number.settings, zkAxisScaling::kMajor);
    l.storeScalingValues(&number.s, zkDataConstants::kNumber, 0, false);
    l.setUpTexts(&number.s, zkDataConstants::kNumber);
    ASSERT_FALSE(l.isError());
    const auto t = texts(l);
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t.front(), L"0.0");
    EXPECT_EQ(t.back(), L"1.0");

    // The percent sign comes from the kind of scaling; the axis type handed on is still kNumber.
    ScaledNumbers percent(0.0, 50.0, zkAxisScaling::kPercent);
    zkAxisTickMarkLabels p(&percent.settings, zkAxisScaling::kMajor);
    p.storeScalingValues(&percent.s, zkDataConstants::kNumber, 0, false);
    p.setUpTexts(&percent.s, zkDataConstants::kNumber);
    ASSERT_FALSE(p.isError());
    for (const std::wstring& s : texts(p))
        EXPECT_EQ(s.back(), L'%') << s;

    // Minor labels of a number axis have no text unless the script gives one.
    ScaledNumbers minors(0.0, 10.0, zkAxisScaling::kLinear, 2);
    zkAxisTickMarkLabels m(&minors.settings, zkAxisScaling::kMinor);
    m.storeScalingValues(&minors.s, zkDataConstants::kNumber, 0, false);
    m.setUpTexts(&minors.s, zkDataConstants::kNumber);
    // Labels without a text still exist and count, and this keeps the loop below from passing on
    // an empty list.
    ASSERT_GT(m.getNumOfLabels(), 0);
    for (const std::wstring& s : texts(m))
        EXPECT_EQ(s, L"");
    zkAssign given(&minors.settings, zkFunction::kAxisMinorTickLabelTexts);
    given.addLong(1);
    given.addString(L"|u|");
    given.setArgumentOffset(1);
    // The values stored above still hold, so a new statement needs just another setUpTexts, not
    // another storeScalingValues.
    m.assign(&given);
    m.setUpTexts(&minors.s, zkDataConstants::kNumber);
    ASSERT_FALSE(m.isError());
    // Steps of 1 split in two: the first minor value is one half.
    EXPECT_EQ(texts(m).front(), L"0.5");
}

// The format opens a specifier with a bar and does not close it. assign takes it without
// complaint, and the error appears once setUpTexts has to print with it, so callers must ask
// isError after that step.
TEST(zkAxisTickMarkLabels, ABadFormatIsReportedAtSetUpNotWhenRead)
{
    ScaledNumbers x(0.0, 10.0);
    zkAxisTickMarkLabels l(&x.settings, zkAxisScaling::kMajor);
    zkAssign a(&x.settings, zkFunction::kAxisMajorTickLabelTexts);
    a.addLong(1);
    a.addString(L"|f1");
    a.setArgumentOffset(1);
    l.assign(&a);
    EXPECT_FALSE(l.isError());
    l.storeScalingValues(&x.s, zkDataConstants::kNumber, 0, false);
    l.setUpTexts(&x.s, zkDataConstants::kNumber);
    ASSERT_TRUE(l.isError());
    EXPECT_EQ(l.getError()->getErrorCode(), zkError::kInvalidNumberFormat);
    // The labels exist, without texts.
    EXPECT_GT(l.getNumOfLabels(), 0);
    EXPECT_EQ(texts(l).front(), L"");
}

// What counts is the text as printed, not the value. With two decimals 0.004 prints as 0.00 and is
// a zero label, 0.006 prints as 0.01 and is not, and a minus sign before 0.00 makes no difference.
TEST(zkAxisTickMarkLabels, ZeroLabelsAsPrinted)
{
    struct Case {
        const char* name;
        double value;
        wchar_t point;
        bool zero;
    } cases[] = {
        {"minus a thousandth", -0.001, L'.', true},
        {"zero", 0.0, L'.', true},
        {"printed 0.00", 0.004, L'.', true},
        {"printed 0.01", 0.006, L'.', false},
        // With a decimal comma the text 0,50 is read as one half, not as zero.
        {"half with a decimal comma", 0.5, L',', false},
        {"zero with a decimal comma", 0.0, L',', true},
    };
    for (const Case& c : cases) {
        // Fresh settings for each case, since the decimal character is stored in them and would
        // carry over to the next.
        zkUserSettings settings;
        settings.getFormatSettings()->setDecimalPointCharacter(c.point);
        zkAxisTickMarkLabels l(&settings, zkAxisScaling::kMajor);
        EXPECT_EQ(l.isZeroLabel(zkDataConstants::kNumber, c.value, L"|f2|"), c.zero) << c.name;
    }
    zkUserSettings settings;
    zkAxisTickMarkLabels l(&settings, zkAxisScaling::kMajor);
    // A text without a specifier does not show the value, so even 0.0 is no zero label here.
    EXPECT_FALSE(l.isZeroLabel(zkDataConstants::kNumber, 0.0, L"Q1"));
    // For dates the printed part decides: the day itself is far from zero, but hours and minutes
    // print as 00:00.
    const double midnight = zkDateTime_OLD::fromDecimal(2455000.0);
    EXPECT_TRUE(l.isZeroLabel(zkDataConstants::kDateTime, midnight, L"|hh:mm|"));
    EXPECT_FALSE(l.isZeroLabel(zkDataConstants::kDateTime, midnight + 0.036, L"|hh:mm|"));
    EXPECT_TRUE(l.isZeroLabel(zkDataConstants::kUndefined, 5.0, L"|u|"));
}

// The hour specifier is replaced by the literal 24, whether written hh or h, while minutes stay a
// specifier and text outside the bars is untouched. A 12-hour format comes back unchanged, as that
// clock has no hour 24.
TEST(zkAxisTickMarkLabels, EndOfDayFormats)
{
    zkUserSettings settings;
    zkAxisTickMarkLabels l(&settings, zkAxisScaling::kMajor);
    EXPECT_EQ(l.prepare24HourFormat(L"at |hh:mm| o'clock"), L"at |24:mm| o'clock");
    EXPECT_EQ(l.prepare24HourFormat(L"|h:mm|"), L"|24:mm|");
    EXPECT_EQ(l.prepare24HourFormat(L"|hh12:mm ampm|"), L"|hh12:mm ampm|");
    // Only hour specifiers change: the month name keeps its letters.
    EXPECT_EQ(l.prepare24HourFormat(L"|Month hh|"), L"|Month 24|");
}

// One day in hours is 24 intervals and 25 ticks. The last tick is midnight of the following day,
// which would otherwise print 00:00 just like the first.
TEST(zkAxisTickMarkLabels, TheLastMidnightOfAnHourAxisReads24)
{
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    assignDateUnits(s, &settings, -6, 0); // hours
    const double day = 2455000.0;
    s.setMinDataUC(day);
    s.setMaxDataUC(day + 1.0);
    s.setMinDC(0.0f);
    s.setMaxDC(1000.0f);
    s.setHasDateComponents(true);
    s.setHasTimeComponents(true);
    // Must leave room for the 24 hourly intervals the day needs.
    s.setMaxNumOfMajorIntervals(30);
    // setUp returns true on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(s.setUp(zkChart::kLineChart2D, zkDataConstants::kDateTime)) << narrowErrorText(s);
    zkAxisTickMarkLabels l(&settings, zkAxisScaling::kMajor);
    zkAssign t(&settings, zkFunction::kAxisMajorTickLabelTexts);
    t.addLong(1);
    t.addString(L"|hh:mm|");
    t.setArgumentOffset(1);
    l.assign(&t);
    l.storeScalingValues(&s, zkDataConstants::kDateTime, 0, false);
    l.setUpTexts(&s, zkDataConstants::kDateTime);
    ASSERT_FALSE(l.isError());
    const auto out = texts(l);
    ASSERT_EQ(out.size(), 25u);
    // The first midnight keeps 00:00: it begins the day, and the 24-hour form is for the closing
    // tick.
    EXPECT_EQ(out.front(), L"00:00");
    EXPECT_EQ(out[23], L"23:00");
    EXPECT_EQ(out.back(), L"24:00");
}

// There is one label per category. With open ends a value is the upper limit of its class, so 2,
// 4, 6, 8, 10 runs from below 2 to 8 and above, and 10 itself is not printed. With closed ends it
// is the lower limit, and the last class takes the width of the others: 6 + 2 = 8.
TEST(zkAxisTickMarkLabels, HistogramClassTexts)
{
    struct Case {
        const char* name;
        std::vector<double> categories;
        // moveHigher puts a value that lies on a limit into the class above, so the square bracket
        // stands at the lower limit; without it, at the upper one.
        bool includeEnds, moveHigher, countData;
        std::vector<std::wstring> texts;
        // Comes last and has a default, so that cases without it can leave it out.
        bool keepRangeEnd = false;
    } cases[] = {
        {"open ends, lower limit closed", {2, 4, 6, 8, 10}, true, true, false,
         {L"<2", L"[2,4)", L"[4,6)", L"[6,8)", L"\u22658"}},
        {"open ends, upper limit closed", {2, 4, 6, 8, 10}, true, false, false,
         {L"\u22642", L"(2,4]", L"(4,6]", L"(6,8]", L">8"}},
        {"closed ends add the last limit", {2, 4, 6}, false, true, false,
         {L"[2,4)", L"[4,6)", L"[6,8)"}},
        {"one category is one unit wide", {3}, false, true, false, {L"[3,4)"}},
        {"no category, no label", {}, false, true, false, {}},
        {"counted values", {3}, true, true, true, {L"[3]"}},
        // A range from the data keeps the value at its far end in the class beside it.
        {"data range, last class closed", {2, 4, 6}, false, true, false,
         {L"[2,4)", L"[4,6)", L"[6,8]"}, true},
        {"data range, first class closed", {2, 4, 6}, false, false, false,
         {L"[2,4]", L"(4,6]", L"(6,8]"}, true},
        {"end classes take the far end themselves", {2, 4, 6, 8}, true, true, false,
         {L"<2", L"[2,4)", L"[4,6)", L"\u22656"}, true},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisScaling s(&settings);
        zkAxisTickMarkLabels l(&settings, zkAxisScaling::kMajor);
        // The scaling is not set up here: the class limits come from the categories stored by the
        // next call.
        l.storeScalingValues(&s, zkDataConstants::kInterval, 0, false);
        l.storeCategoryValues(c.categories, c.includeEnds);
        l.setUpHistogramTexts(&s, {}, c.countData, c.includeEnds, c.moveHigher, c.keepRangeEnd);
        ASSERT_FALSE(l.isError()) << c.name;
        EXPECT_EQ(texts(l), c.texts) << c.name;
    }
}

// Ticks stand 10 apart on a horizontal axis at y = 200, so expected positions can be worked out by
// hand. Values near the axis are written in terms of the gap, which the object chooses itself.
TEST(zkAxisTickMarkLabels, PlacementBesideTheTicks)
{
    zkUserSettings settings;
    ScaledNumbers x(0.0, 10.0);
    zkAxisTickMarkLabels l(&settings, zkAxisScaling::kMajor);
    l.storeScalingValues(&x.s, zkDataConstants::kNumber, 0, false);
    l.setUpTexts(&x.s, zkDataConstants::kNumber);
    const long n = l.getNumOfValues();
    std::vector<float> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n), 200.0f);
    for (long i = 0; i < n; ++i)
        xs[static_cast<size_t>(i)] = 10.0f * static_cast<float>(i);
    // Out-ticks of 5 below a line of width 1: the labels start 5 + gap below the axis.
    l.setUpCartesianPositions(zkChart::kXAxisIndex, false, 1.0f, 5.0f, zkAxisTickMarks::kOut,
                              xs, ys);
    // Read after the labels are set up, because a new object has a gap of 0.
    const float g = l.getGapDC();
    EXPECT_GT(g, 0.0f);
    // The offset is the gap plus whatever reaches out on the label's side: the full tick of 5 for
    // out-ticks, half of it for centred ones, and for in-ticks just half the line width of 1.
    EXPECT_FLOAT_EQ(l.calculateCartesianOffset(zkChart::kXAxisIndex, 1.0f, 5.0f,
                                               zkAxisTickMarks::kOut),
                    g + 5.0f);
    EXPECT_FLOAT_EQ(l.calculateCartesianOffset(zkChart::kXAxisIndex, 1.0f, 5.0f,
                                               zkAxisTickMarks::kCenter),
                    g + 2.5f);
    EXPECT_FLOAT_EQ(l.calculateCartesianOffset(zkChart::kXAxisIndex, 1.0f, 5.0f,
                                               zkAxisTickMarks::kIn),
                    g + 0.5f);
    // An axis index of 3 gets no offset at all, not even the gap.
    EXPECT_FLOAT_EQ(l.calculateCartesianOffset(3, 1.0f, 5.0f, zkAxisTickMarks::kIn), 0.0f);
    // Bounds are left, top, right, bottom, with y growing downwards. Below the axis the top edge
    // is therefore the near one, and above it the bottom edge.
    float r[4];
    l.getNthLabel(1)->getBounds(r);
    EXPECT_NEAR(r[1], 200.0f + g + 5.0f, 0.01f);
    EXPECT_NEAR((r[0] + r[2]) / 2.0f, 10.0f, 0.01f);
    // The same labels relocated to the top stand above the axis.
    l.setUpCartesianPositions(zkChart::kXAxisIndex, true, 1.0f, 5.0f, zkAxisTickMarks::kOut,
                              xs, ys);
    l.getNthLabel(1)->getBounds(r);
    EXPECT_NEAR(r[3], 200.0f - g - 5.0f, 0.01f);
    // Shifted labels stand between their tick and the next one.
    ScaledNumbers y(0.0, 10.0);
    zkAxisTickMarkLabels s(&settings, zkAxisScaling::kMajor);
    s.storeScalingValues(&y.s, zkDataConstants::kNumber, 1, false);
    // A shifted label belongs to the space between two ticks, and there is one space fewer than
    // there are ticks.
    EXPECT_EQ(s.getNumOfValues(), y.s.getNumOfMajorValues() - 1);
    s.setUpTexts(&y.s, zkDataConstants::kNumber);
    s.setUpCartesianPositions(zkChart::kXAxisIndex, false, 1.0f, 5.0f, zkAxisTickMarks::kOut,
                              xs, ys);
    s.getNthLabel(0)->getBounds(r);
    // Halfway between the first two ticks, at 0 and 10.
    EXPECT_NEAR((r[0] + r[2]) / 2.0f, 5.0f, 0.01f);
}

// The layout passes of an axis set its texts up again and again; labels are only built anew
// when their texts, their style or their count may have changed.
TEST(zkAxisTickMarkLabels, APassWithTheSameTicksReusesTheLabels)
{
    auto along = [](long n, float x0) {
        std::vector<float> xs(static_cast<size_t>(n));
        for (long i = 0; i < n; ++i)
            xs[static_cast<size_t>(i)] = x0 + 10.0f * static_cast<float>(i);
        return xs;
    };
    // Puts the four bounds of all labels into one flat list, so that a single comparison covers
    // both their number and their places.
    auto bounds = [](const zkAxisTickMarkLabels& l) {
        std::vector<float> out;
        for (long j = 0; j < l.getNumOfLabels(); ++j) {
            float r[4];
            l.getNthLabel(j)->getBounds(r);
            out.insert(out.end(), r, r + 4);
        }
        return out;
    };
    // One layout pass in the order an axis needs: values, texts, positions. A negative count gives
    // a position to each value; a smaller count leaves the last labels unplaced.
    auto pass = [&along](zkAxisTickMarkLabels& l, const zkAxisScaling& s, float x0,
                         long positions = -1) {
        l.storeScalingValues(&s, zkDataConstants::kNumber, 0, false);
        l.setUpTexts(&s, zkDataConstants::kNumber);
        const long n = positions < 0 ? l.getNumOfValues() : positions;
        l.setUpCartesianPositions(zkChart::kXAxisIndex, false, 1.0f, 5.0f,
                                  zkAxisTickMarks::kOut, along(n, x0),
                                  std::vector<float>(static_cast<size_t>(n), 200.0f));
    };
    ScaledNumbers x(0.0, 10.0);
    zkAxisTickMarkLabels l(&x.settings, zkAxisScaling::kMajor);
    pass(l, x.s, 0.0f);
    ASSERT_FALSE(l.isError());
    EXPECT_EQ(l.getNumOfLabelBuilds(), 1);
    // Kept to compare addresses later. A new label could land on the same address, so the build
    // count is checked as well.
    const zkLabel_OLD* first = l.getNthLabel(0);
    const auto firstTexts = texts(l);

    // Same ticks, other positions: the same label objects, placed as new ones would be.
    pass(l, x.s, 7.5f);
    EXPECT_EQ(l.getNumOfLabelBuilds(), 1);
    EXPECT_EQ(l.getNthLabel(0), first);
    EXPECT_EQ(texts(l), firstTexts);
    // A fresh object shows what the reused labels should look like. The bounds are compared
    // exactly, since both come from the same calculation.
    zkAxisTickMarkLabels fresh(&x.settings, zkAxisScaling::kMajor);
    pass(fresh, x.s, 7.5f);
    EXPECT_EQ(bounds(l), bounds(fresh));

    // Other ticks: built anew with their own texts.
    ScaledNumbers wider(0.0, 100.0);
    pass(l, wider.s, 0.0f);
    EXPECT_EQ(l.getNumOfLabelBuilds(), 2);
    EXPECT_EQ(texts(l).back(), L"100");

    // A format given by the script changes the texts of the same ticks.
    zkAssign given(&x.settings, zkFunction::kAxisMajorTickLabelTexts);
    given.addLong(1);
    given.addString(L"|f2|");
    given.setArgumentOffset(1);
    l.assign(&given);
    pass(l, wider.s, 0.0f);
    EXPECT_EQ(l.getNumOfLabelBuilds(), 3);
    EXPECT_EQ(texts(l).back(), L"100.00");
    // The new format costs one build, not one in each pass that follows.
    pass(l, wider.s, 0.0f);
    EXPECT_EQ(l.getNumOfLabelBuilds(), 3);

    // Whoever takes the reference label may restyle it: the next pass copies it again.
    l.getReferenceLabel();
    pass(l, wider.s, 0.0f);
    EXPECT_EQ(l.getNumOfLabelBuilds(), 4);

    // A label left unplaced keeps an old position: the next pass does not reuse it.
    pass(l, wider.s, 0.0f, 2);
    EXPECT_EQ(l.getNumOfLabelBuilds(), 4);
    pass(l, wider.s, 0.0f);
    EXPECT_EQ(l.getNumOfLabelBuilds(), 5);
    zkAxisTickMarkLabels freshWider(&x.settings, zkAxisScaling::kMajor);
    freshWider.assign(&given);
    pass(freshWider, wider.s, 0.0f);
    EXPECT_EQ(bounds(l), bounds(freshWider));

    // Shifted labels lose their last label when placed: the next pass has all of them again.
    zkAxisTickMarkLabels s(&x.settings, zkAxisScaling::kMajor);
    // Two rounds, because the second starts with one label too few and must still end up with as
    // many as there are values.
    for (int i = 0; i < 2; ++i) {
        s.storeScalingValues(&x.s, zkDataConstants::kNumber, 1, false);
        s.setUpTexts(&x.s, zkDataConstants::kNumber);
        EXPECT_EQ(s.getNumOfLabels(), s.getNumOfValues());
        const long n = s.getNumOfValues();
        s.setUpCartesianPositions(zkChart::kXAxisIndex, false, 1.0f, 5.0f,
                                  zkAxisTickMarks::kOut, along(n, 0.0f),
                                  std::vector<float>(static_cast<size_t>(n), 200.0f));
        EXPECT_EQ(s.getNumOfLabels(), n - 1);
    }
    // Both rounds build: the label dropped at placement means the set left by the first cannot be
    // reused.
    EXPECT_EQ(s.getNumOfLabelBuilds(), 2);
}

// A pass takes the texts of the pass before for the same values and formats; the number
// settings the texts were printed with count as much as the values.
TEST(zkAxisTickMarkLabels, APassPrintsAgainWhatTheNumberSettingsChange)
{
    // A range of 0 to 1 gives texts with decimals, without which a change of the decimal character
    // would not show.
    ScaledNumbers x(0.0, 1.0);
    zkAxisTickMarkLabels l(&x.settings, zkAxisScaling::kMajor);
    auto pass = [&l](const zkAxisScaling& s) {
        l.storeScalingValues(&s, zkDataConstants::kNumber, 0, false);
        l.setUpTexts(&s, zkDataConstants::kNumber);
        return texts(l);
    };
    const std::vector<std::wstring> points = pass(x.s);
    ASSERT_FALSE(l.isError());
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points[1].find(L','), std::wstring::npos);
    ASSERT_NE(points[1].find(L'.'), std::wstring::npos) << points[1];
    EXPECT_EQ(pass(x.s), points);

    zkFormatSettings* fs = x.settings.getFormatSettings();
    // Changed behind the labels' back, through the settings they point to. No call tells them, so
    // the next pass has to notice by itself.
    fs->setDecimalPointCharacter(L',');
    // The expected texts are made from the first ones, so the test does not depend on which steps
    // the scaling picks.
    std::vector<std::wstring> commas = points;
    for (std::wstring& t : commas)
        std::replace(t.begin(), t.end(), L'.', L',');
    EXPECT_EQ(pass(x.s), commas);
    zkAxisTickMarkLabels fresh(&x.settings, zkAxisScaling::kMajor);
    fresh.storeScalingValues(&x.s, zkDataConstants::kNumber, 0, false);
    fresh.setUpTexts(&x.s, zkDataConstants::kNumber);
    EXPECT_EQ(texts(fresh), commas);

    // Other values under the same settings: their own texts.
    ScaledNumbers wider(0.0, 100.0);
    // The wider scaling brings its values alone. The labels still print with the first settings,
    // where the comma is in force.
    const std::vector<std::wstring> hundreds = pass(wider.s);
    EXPECT_EQ(hundreds.back(), L"100");
    fs->setThousandsSeparator(L'\'');
    // Groups of one digit make the separator show up in a number as short as 100.
    fs->setThousandsGroupSize(1);
    EXPECT_EQ(pass(wider.s).back(), L"1'0'0");

    // Back to the first values: their fractions again, as a new object prints them.
    zkAxisTickMarkLabels again(&x.settings, zkAxisScaling::kMajor);
    again.storeScalingValues(&x.s, zkDataConstants::kNumber, 0, false);
    again.setUpTexts(&x.s, zkDataConstants::kNumber);
    EXPECT_EQ(pass(x.s), texts(again));
    // The comma shows that the decimals are back after 0 to 100 needed none.
    EXPECT_NE(texts(l)[1].find(L','), std::wstring::npos) << texts(l)[1];
}

// The texts a pass keeps for the next are those of the formats it printed with: other
// formats, even for some labels only, and a zero label suppressed in between print anew.
TEST(zkAxisTickMarkLabels, APassPrintsAgainWhatOtherFormatsChange)
{
    ScaledNumbers x(0.0, 1.0);
    // Runs one pass with the given formats on whichever object is handed in, so that reused and
    // fresh labels go through identical steps.
    auto setUp = [&x](zkAxisTickMarkLabels& l, std::initializer_list<const wchar_t*> formats) {
        zkAssign a(&x.settings, zkFunction::kAxisMajorTickLabelTexts);
        a.addLong(1);
        for (const wchar_t* f : formats)
            a.addString(f);
        a.setArgumentOffset(1);
        l.assign(&a);
        l.storeScalingValues(&x.s, zkDataConstants::kNumber, 0, false);
        l.setUpTexts(&x.s, zkDataConstants::kNumber);
        // An EXPECT, because a fatal assertion returns without a value and cannot stand in a
        // lambda that returns one.
        EXPECT_FALSE(l.isError());
        return texts(l);
    };
    auto asNew = [&](std::initializer_list<const wchar_t*> formats) {
        zkAxisTickMarkLabels fresh(&x.settings, zkAxisScaling::kMajor);
        return setUp(fresh, formats);
    };
    zkAxisTickMarkLabels l(&x.settings, zkAxisScaling::kMajor);
    const std::vector<std::wstring> two = setUp(l, {L"|f2|"});
    ASSERT_GE(two.size(), 3u);
    EXPECT_EQ(two.front(), L"0.00");
    EXPECT_EQ(two.back(), L"1.00");
    // The formats alternate over the labels, so label 0 keeps its old one and label 1 changes.
    // Kept texts must therefore be matched label by label, not by the first format alone.
    const std::vector<std::wstring> mixed = setUp(l, {L"|f2|", L"|f1|"});
    EXPECT_EQ(mixed, asNew({L"|f2|", L"|f1|"}));
    EXPECT_EQ(mixed[0], L"0.00");
    // One decimal less is one character less, whatever value the tick has.
    EXPECT_EQ(mixed[1].size(), two[1].size() - 1) << mixed[1];
    EXPECT_EQ(setUp(l, {L"|f2|"}), two);

    // Values and formats stay as they were; the scaling's flag by itself has to make the kept
    // texts invalid, and clearing it has to bring the zero back.
    x.s.setDoSuppressZeroLabel(true);
    const std::vector<std::wstring> suppressed = setUp(l, {L"|f2|"});
    EXPECT_EQ(suppressed, asNew({L"|f2|"}));
    EXPECT_NE(suppressed, two);
    x.s.setDoSuppressZeroLabel(false);
    EXPECT_EQ(setUp(l, {L"|f2|"}), two);
}

TEST(zkAxisTickMarkLabels, ANewObjectHasNothingToShow)
{
    zkUserSettings settings;
    zkAxisTickMarkLabels l(&settings, zkAxisScaling::kMinor);
    EXPECT_EQ(l.getNumOfLabels(), 0);
    EXPECT_EQ(l.getLocation(), zkAxisTickMarks::kOut);
    EXPECT_FLOAT_EQ(l.getGapDC(), 0.0f);
    float r[4];
    l.getBounds(r);
    // Empty bounds are inside out, with the lower edge at the largest float and the upper edge at
    // the smallest, so merging in a first rectangle yields that rectangle.
    EXPECT_FLOAT_EQ(r[0], zkLimits::kMaxFloatValue);
    EXPECT_FLOAT_EQ(r[3], -zkLimits::kMaxFloatValue);
    // Placing before any texts are set up is allowed: the position given has no label to go to,
    // and none is created for it.
    l.setUpCartesianPositions(zkChart::kXAxisIndex, false, 1.0f, 5.0f, zkAxisTickMarks::kOut,
                              {1.0f}, {1.0f});
    EXPECT_EQ(l.getNumOfLabels(), 0);
}

// A copy takes the other's reference label as it stands; without a sound other to copy it
// has the default one, centred, and an other's error.
TEST(zkAxisTickMarkLabels, ACopyHasTheOthersReferenceLabel)
{
    zkUserSettings settings;
    zkAxisTickMarkLabels restyled(&settings, zkAxisScaling::kMajor);
    restyled.getReferenceLabel()->getText()->setHAlignment(zkText_OLD::kHRight);
    restyled.getReferenceLabel()->setString(L"x");
    zkAxisTickMarkLabels failed(&settings, zkAxisScaling::kMajor);
    // Puts the source into an error state by hand, since the copy is expected to take over the
    // error but not the label.
    failed.setError(zkError::kOutOfMemory);
    struct Case {
        const char* name;
        const zkAxisTickMarkLabels* other;
        short alignment;
        const wchar_t* text;
        bool error;
    };
    const Case cases[] = {
        {"restyled", &restyled, zkText_OLD::kHRight, L"x", false},
        {"none", nullptr, zkText_OLD::kHCenter, L"", false},
        {"failed", &failed, zkText_OLD::kHCenter, L"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The constructor takes a pointer and accepts null, which gives default labels without an
        // error.
        zkAxisTickMarkLabels copy(c.other);
        EXPECT_EQ(copy.isError(), c.error);
        const zkLabel_OLD* label = copy.getReferenceLabel();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->getText(), nullptr);
        if (c.other) {
            // The copy must own a label of its own, or restyling one object would change the
            // other.
            EXPECT_NE(label, c.other->getReferenceLabel());
        }
        EXPECT_EQ(label->getText()->getHAlignment(), c.alignment);
        // The input string is the text as it was set, before any printing, so no scaling or texts
        // need to be set up here.
        EXPECT_EQ(label->getText()->getInputString(), c.text);
    }
}

} // namespace
