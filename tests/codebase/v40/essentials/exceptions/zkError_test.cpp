/*
 * Checks how an error record is filled, copied, cleared and written out. The set overloads run
 * over records that already hold an error, and the copy tests separate assignment, which makes the
 * target equal to the source, from set with a pointer, which keeps a sub-record the source lacks.
 * Results are read through the composed message where possible, and through a captured trace of
 * dump where the message hides the state, as with the prefix and defaulted sub-records.
 */
#include "zkError.h"
#include "zkErrorSettings.h"
#include "zkTraceCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr short kLanguageEnglish = 1;
// Code first, every detail: shows code, sub-record, location and additional information.
std::wstring const kAllDetails = L"15";

// One call of set with the code and the English message it must give. The message is the one for
// all details, so text left over from an earlier error would show up as a mismatch.
struct SetCase {
    char const* name;
    std::function<void(zkError&)> apply;
    short code;
    std::wstring message;
};

// Every overload of set, applied to a record that already holds another error.
std::vector<SetCase> const kSetCases = {
    {"code 0 is no error", [](zkError& e) { e.set(short(0)); }, 0, L"0\n"},
    {"negative code is an error", [](zkError& e) { e.set(zkError::kUnknownError); }, -1,
     L"-1: Runtime error.\n"},
    {"free text", [](zkError& e) { e.set(std::wstring(L"Chart failed: no data.")); }, -32768,
     L"Chart failed: no data."},
    {"code", [](zkError& e) { e.set(zkError::kFileNotFound); }, 4000, L"4000: File not found.\n"},
    {"code, location", [](zkError& e) { e.set(zkError::kFileNotFound, L"zkFile/open/1"); }, 4000,
     L"4000: File not found.\nzkFile/open/1\n"},
    {"code, location, addlInfo",
     [](zkError& e) { e.set(zkError::kFileNotFound, L"zkFile/open/2", L"chart.png"); }, 4000,
     L"4000: File not found.\nzkFile/open/2\nchart.png\n"},
    {"code, subCode", [](zkError& e) { e.set(zkError::kQuickDrawError, short(-108)); }, -6000,
     L"-6000: QuickDraw error  (-108)\n"},
    {"code, subCode, location",
     [](zkError& e) { e.set(zkError::kQuickTimeError, short(-50), L"zkMovie/open/1"); }, -6001,
     L"-6001: QuickTime error  (-50)\nzkMovie/open/1\n"},
    {"code, subCode, location, addlInfo",
     [](zkError& e) {
         // The sub-code -108 stands in parentheses after the description, then the location and
         // the additional information take a line each.
         e.set(zkError::kNewOffscreenError, short(-108), L"zkImage/create/3", L"640x480");
     },
     -6002,
     L"-6002: Out of memory. Try to increase FileMaker Pro's memory size. (-108)\n"
     L"zkImage/create/3\n640x480\n"},
    {"code, line, script part", [](zkError& e) { e.set(zkError::kSyntaxError, 3L, L"Bar(1,2"); },
     1000, L"1000: Line 3: Syntax error.\nBar(1,2\n"},
    {"code, line, function, script part",
     [](zkError& e) { e.set(zkError::kTooManyArguments, 3L, L"BarChart", L"BarChart(1,2,3)"); },
     1101, L"1101: Line 3: Function \"BarChart\": Too many arguments.\nBarChart(1,2,3)\n"},
    {"code, line, function, argument, script part",
     [](zkError& e) { e.set(zkError::kOutOfRange, 7L, L"SetColor", 2L, L"SetColor(1,300)"); },
     1120,
     L"1120: Line 7: Function \"SetColor\": Argument #2: Value out of range.\nSetColor(1,300)\n"},
    {"code, line, function, script part, location",
     [](zkError& e) {
         // The location comes last in the message, after the script part, although both are passed
         // as plain texts side by side.
         e.set(zkError::kInvalidFontName, 12L, L"SetFont", L"SetFont(Nope)", L"zkFontList/find/1");
     },
     1020,
     L"1020: Line 12: Function \"SetFont\": Invalid font name.\nSetFont(Nope)\nzkFontList/find/1\n"},
};

// Earlier errors of both sub-record kinds, with every text filled, that each set must clear.
std::vector<std::function<void(zkError&)>> const kEarlierErrors = {
    [](zkError& e) { e.set(zkError::kValueError, 99L, L"Old", 9L, L"Old(part)"); },
    [](zkError& e) { e.set(zkError::kATSUError, short(-1), L"zkOld/where/1", L"old info"); },
};

// Each case runs once after a parsing error and once after a runtime error. A set that cleared
// only its own kind of sub-record would pass one round and fail the other, for example by still
// showing function "Old" or the sub-code -1.
TEST(zkErrorSet, EveryOverloadStartsFromAClearRecord)
{
    for (SetCase const& c : kSetCases) {
        for (auto const& earlier : kEarlierErrors) {
            SCOPED_TRACE(c.name);
            zkError error;
            earlier(error);
            c.apply(error);
            EXPECT_EQ(error.getErrorCode(), c.code);
            // Any code but 0 counts as an error, negative ones included: -1 and the -32768 that
            // free text gets both give true.
            EXPECT_EQ(error.isError(), c.code != 0);
            EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, kAllDetails), c.message);
        }
    }
}

TEST(zkErrorSet, DefaultRecordHoldsNoError)
{
    zkError error;
    EXPECT_FALSE(error.isError());
    EXPECT_EQ(error.getErrorCode(), zkError::kNoError);
    EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, kAllDetails), L"0\n");
}

TEST(zkErrorSet, ResetReturnsToNoError)
{
    for (auto const& earlier : kEarlierErrors) {
        zkError error;
        earlier(error);
        error.reset();
        EXPECT_FALSE(error.isError());
        // A new code after the reset shows no trace of the old sub-record.
        error.set(zkError::kSyntaxError);
        EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, kAllDetails), L"1000: Syntax error.\n");
    }
}

TEST(zkErrorSet, ParsingSubRecordOfShortFormKeepsDefaults)
{
    zkError error;
    // The script part "x" is stored too, but the details "02" leave out both it and the code, so
    // only position and description remain.
    error.set(zkError::kSyntaxError, 3L, L"x");
    // No function name and no argument index: only the line piece.
    EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, L"02"), L"Line 3: Syntax error.\n");
}

// Only -1 means undefined. Line -5 and argument -2 are printed as they are, so a test for "below
// zero" in place of "equal to -1" would drop pieces that are expected here.
TEST(zkErrorSet, UndefinedLineLeavesOutTheLinePieceButOtherNegativesShow)
{
    zkError error;
    error.set(zkError::kSyntaxError, -1L, L"F", L"");
    EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, L"02"), L"Function \"F\": Syntax error.\n");
    error.set(zkError::kSyntaxError, -5L, L"F", -2L, L"");
    EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, L"02"),
              L"Line -5: Function \"F\": Argument #-2: Syntax error.\n");
}

// ---- copies ---------------------------------------------------------------------------------

zkError parsingRecord()
{
    zkError error;
    error.set(zkError::kTooManyArguments, 3L, L"BarChart", L"BarChart(1,2,3)");
    return error;
}

// The all-details message of parsingRecord(). The two belong together: a change to the values set
// there must be repeated here, or the copy tests fail for the wrong reason.
std::wstring const kParsingMessage =
    L"1101: Line 3: Function \"BarChart\": Too many arguments.\nBarChart(1,2,3)\n";

TEST(zkErrorCopy, CopyConstructorMakesAnIndependentRecord)
{
    // Held by pointer so that the source can be destroyed while the copy is still in use.
    auto source = std::make_unique<zkError>(parsingRecord());
    zkError copy(*source);
    EXPECT_EQ(copy.getErrorMessage(kLanguageEnglish, kAllDetails), kParsingMessage);
    // Gives the source a runtime error before it is destroyed. If the copy shared the parsing
    // sub-record, this step or the next would change or free what the copy's message is built
    // from.
    source->set(zkError::kQuickDrawError, short(-1));
    source.reset(); // the copy's sub-record must outlive the source's
    EXPECT_EQ(copy.getErrorMessage(kLanguageEnglish, kAllDetails), kParsingMessage);
}

TEST(zkErrorCopy, ConstructionFromPointerCopiesOrDefaults)
{
    zkError const source = parsingRecord();
    zkError fromPointer(&source);
    EXPECT_EQ(fromPointer.getErrorMessage(kLanguageEnglish, kAllDetails), kParsingMessage);
    // A null source is allowed and gives a record without an error.
    zkError fromNull(static_cast<zkError const*>(nullptr));
    EXPECT_FALSE(fromNull.isError());
}

TEST(zkErrorCopy, AssignmentIsADeepCopyThatEqualsTheSource)
{
    zkError target = parsingRecord();
    {
        // The source lives only in this block, so the message is read after its sub-record is gone
        // and must come from the target's own copy.
        zkError source;
        source.set(zkError::kQuickDrawError, short(-108));
        target = source;
    }
    // The parsing sub-record of the target is gone: the target equals the source.
    EXPECT_EQ(target.getErrorMessage(kLanguageEnglish, kAllDetails),
              L"-6000: QuickDraw error  (-108)\n");
}

// Source and target are the same object here. Code that freed or cleared the target's sub-records
// before reading the source would lose the parsing details and fail both checks.
TEST(zkErrorCopy, SelfAssignmentAndSelfSetChangeNothing)
{
    zkError error = parsingRecord();
    zkError const& alias = error;
    error = alias;
    EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, kAllDetails), kParsingMessage);
    error.set(&alias);
    EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, kAllDetails), kParsingMessage);
}

TEST(zkErrorCopy, SetFromPointerKeepsASubRecordTheSourceLacks)
{
    zkError error = parsingRecord();
    zkError source;
    source.set(zkError::kSyntaxError, L"zkScript/run/1");
    error.set(&source);
    EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, kAllDetails),
              L"1000: Line 3: Function \"BarChart\": Syntax error.\nBarChart(1,2,3)\n"
              L"zkScript/run/1\n");
}

// Copying "no error" over a record leaves it without an error whatever it held.
TEST(zkErrorCopy, ABlankSourceLeavesNoError)
{
    // A way to fill the record before a blank one is copied over it. The cases cover both kinds of
    // sub-record, since set with a pointer may keep those.
    struct Case {
        char const* name;
        std::function<void(zkError&)> prepare;
    };
    const Case cases[] = {
        {"blank", [](zkError&) {}},
        {"code, location and detail",
         [](zkError& e) { e.set(zkError::kOutOfRange, L"zkTest/op/1", L"detail"); }},
        {"free text", [](zkError& e) { e.set(std::wstring(L"whole message")); }},
        {"prefix only",
         [](zkError& e) {
             // Settings change the prefix only, so this record has something to clear while its
             // code is still "no error".
             zkErrorSettings settings;
             settings.setMessagePrefix(L"Chart: ");
             e.set(&settings);
         }},
        {"runtime sub-record", [](zkError& e) { e.set(zkError::kQuickDrawError, short(-108)); }},
        {"parsing sub-record",
         [](zkError& e) { e.set(zkError::kSyntaxError, 3L, L"BarChart", L"BarChart(1,2,3)"); }},
    };
    zkError const blank;
    for (Case const& c : cases) {
        zkError error;
        c.prepare(error);
        error.set(&blank);
        EXPECT_FALSE(error.isError()) << c.name;
        EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, kAllDetails), L"0\n") << c.name;
        // Copying the cleared record once more shows that nothing left inside it comes back in the
        // copy.
        zkError copy(error);
        EXPECT_EQ(copy.getErrorMessage(kLanguageEnglish, kAllDetails), L"0\n") << c.name;
    }
}

// The two sub-records have different origins: the runtime one with -108 is the target's own, kept
// because the source has none, and the parsing one is copied from the source. The dump is used
// because it lists each sub-record under its own heading.
TEST(zkErrorCopy, SetFromPointerCopiesBothSubRecords)
{
    zkError error;
    error.set(zkError::kQuickDrawError, short(-108));
    zkError const source = parsingRecord();
    error.set(&source);
    // Level 2 is needed, as level 1 stops at the record itself.
    std::wstring const dump = captureTrace([&] { error.dump(2, L""); });
    EXPECT_NE(dump.find(L"zkError/zkParsingError"), std::wstring::npos);
    EXPECT_NE(dump.find(L"zkError/zkRuntimeError"), std::wstring::npos);
    EXPECT_NE(dump.find(L"short errorCode: -108"), std::wstring::npos);
}

TEST(zkErrorCopy, SetFromNullGivesDefaults)
{
    zkError error = parsingRecord();
    // The cast picks the overload. set also takes a pointer to zkErrorSettings, and null there
    // clears only the prefix and keeps the error.
    error.set(static_cast<zkError const*>(nullptr));
    EXPECT_FALSE(error.isError());
}

// ---- defaults, settings ------------------------------------------------------------------

TEST(zkErrorDefaults, SetDefaultsKeepsSubRecordsAtTheirDefaults)
{
    zkError error = parsingRecord();
    error.setDefaults();
    EXPECT_FALSE(error.isError());
    // A record without an error dumps as a single line, so a code has to be put back before the
    // sub-record can be seen. Calling set with a code on the record itself would clear the
    // sub-record; going through a second record keeps it.
    zkError plain;
    plain.set(zkError::kSyntaxError);
    error.set(&plain); // keeps the defaulted parsing sub-record, which the dump shows
    std::wstring const dump = captureTrace([&] { error.dump(2, L""); });
    EXPECT_NE(dump.find(L"long lineNumber:       -1"), std::wstring::npos);
    EXPECT_NE(dump.find(L"wstring fnName:        \"\"\n"), std::wstring::npos);
}

TEST(zkErrorSettingsPrefix, SettingsGiveThePrefixOnlyAndNullClearsIt)
{
    zkError error = parsingRecord();
    zkErrorSettings settings;
    settings.setMessagePrefix(L"Chart: ");
    error.set(&settings);
    // The dump is the way to see the prefix, since the message never contains it.
    EXPECT_NE(captureTrace([&] { error.dump(1, L""); }).find(L"wstring messagePrefix: \"Chart: \"\n"),
              std::wstring::npos);
    // The prefix of the record is never part of the message.
    EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, kAllDetails), kParsingMessage);

    // Null settings empty the prefix and nothing else; the code and the parsing details must
    // survive.
    error.set(static_cast<zkErrorSettings const*>(nullptr));
    EXPECT_EQ(error.getErrorCode(), zkError::kTooManyArguments);
    EXPECT_EQ(error.getErrorMessage(kLanguageEnglish, kAllDetails), kParsingMessage);
    EXPECT_NE(captureTrace([&] { error.dump(1, L""); }).find(L"wstring messagePrefix: \"\"\n"),
              std::wstring::npos);
}

// ---- dumps ----------------------------------------------------------------------------------

TEST(zkErrorDump, LevelOneWritesTheRecordButNotItsSubRecords)
{
    zkError error;
    error.set(zkError::kInvalidFontName, 12L, L"SetFont", L"SetFont(Nope)", L"zkFontList/find/1");
    // The second argument of dump is put before the class name in the heading, with a slash
    // between them. The record is indented by three spaces and its sub-records by six, so the
    // expected texts depend on the exact number of blanks.
    EXPECT_EQ(captureTrace([&] { error.dump(1, L"zkInterface"); }),
              L"   -------------------\n"
              L"   zkInterface/zkError\n"
              L"   -------------------\n"
              L"   short errorCode:       1020\n"
              L"   wstring messagePrefix: \"\"\n"
              L"   wstring location:      \"zkFontList/find/1\"\n"
              L"   wstring addlInfo:      \"\"\n");
    std::wstring const deeper = captureTrace([&] { error.dump(2, L""); });
    EXPECT_NE(deeper.find(L"      zkError/zkParsingError\n"), std::wstring::npos);
    EXPECT_NE(deeper.find(L"      long lineNumber:       12\n"), std::wstring::npos);
    // The overload used above takes no argument index, so the index keeps its default of -1.
    EXPECT_NE(deeper.find(L"      long argIndex:         -1\n"), std::wstring::npos);
    EXPECT_NE(deeper.find(L"      wstring errScriptPart: \"SetFont(Nope)\"\n"), std::wstring::npos);
}

TEST(zkErrorDump, NoErrorIsOneLineAndLevelZeroNothing)
{
    zkError error;
    // Without an error even level 3 gives just this line, with no heading and no indent.
    EXPECT_EQ(captureTrace([&] { error.dump(3, L""); }), L"zkError::errorCode: 0\n");
    error.set(zkError::kSyntaxError);
    // Level 0 writes nothing although the record now holds an error.
    EXPECT_EQ(captureTrace([&] { error.dump(0, L""); }), L"");
}

} // namespace
