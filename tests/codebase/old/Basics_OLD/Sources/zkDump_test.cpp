/*
 * Checks the text that dump() writes to the trace at different levels. captureTrace() runs a
 * callback and returns what was traced meanwhile, and has() searches that string for fixed parts.
 * The tests look for labels and not for the values after them.
 */
#include <gtest/gtest.h>

#include "../../../v40/essentials/exceptions/zkTraceCapture.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkShadow_OLD.h"
#include "zkTestDrawable.h"
#include "zkUserSettings.h"

namespace {

bool has(const std::wstring& text, const wchar_t* part)
{
    return text.find(part) != std::wstring::npos;
}

TEST(zkDump, LevelZeroWritesNothingAndLevelOneNoSubObjects)
{
    zkUserSettings settings;
    zkTestDrawable object(&settings);
    zkBasicPaint const paint;
    object.setFillPaint(&paint);
    EXPECT_TRUE(captureTrace([&] { object.dump(0, L""); }).empty());
    std::wstring const one = captureTrace([&] { object.dump(1, L"parent"); });
    // Level 1 names the object but leaves out its appearance; level 2 goes down into the
    // appearance and writes its name too.
    EXPECT_TRUE(has(one, L"codebase/old/Basics_OLD/Sources/zkGObject_OLD"));
    EXPECT_FALSE(has(one, L"zkGObjectAppearance_OLD"));
    std::wstring const two = captureTrace([&] { object.dump(2, L"parent"); });
    EXPECT_TRUE(has(two, L"zkGObjectAppearance_OLD"));
    EXPECT_TRUE(has(two, L"bool isVisible:  "));
}

TEST(zkDump, PartsWriteTheirMemberLines)
{
    zkShadow_OLD const shadow;
    std::wstring const text = captureTrace([&] { shadow.dump(2, L""); });
    EXPECT_TRUE(has(text, L"float xOffset,yOffset: "));
    EXPECT_TRUE(has(text, L"float blurRadius: "));
    EXPECT_TRUE(has(text, L"short patternIndex: "));
    // The second argument is a dash style number, which gives the stroke a sub-object; the
    // patternLength line below is expected from that dash style.
    zkBasicStroke const stroke(2.0f, short(1));
    std::wstring const lines = captureTrace([&] { stroke.dump(2, L""); });
    EXPECT_TRUE(has(lines, L"float lineWidth:  "));
    EXPECT_TRUE(has(lines, L"float patternLength: "));
    EXPECT_TRUE(has(lines, L"short state: "));
}

} // namespace
