// The data labels of the base chart: styles, texts, locations and the value printed into a
// label's format text.
#include "zkBaseChart.h"

#include "zkAlignment.h"
#include "zkDataConstants.h"
#include "zkError.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"
#include "zkLabelStyle.h"
#include "zkLabel_OLD.h"
#include "zkStyleManager.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <algorithm>

using zkGRAPH::zkDataConstants;

namespace {

// Finds the label style and text of a series through the style manager and prints data values into
// that text, which serves as a format. evaluateLabelString picks the value and its type, and
// formatValue then chooses the date or the number formatter. A text with bad syntax sets an error
// on the chart and gives an empty string, while a type that is not formatted returns the text as
// written. Because an empty result can also mean that there is no label, the error state is what
// tells the two apart.
bool isFormattedType(short type)
{
    return type == zkDataConstants::kInterval || type == zkDataConstants::kNumber ||
           type == zkDataConstants::kDateTime;
}

} // namespace

zkLabelStyle* zkBaseChart::getLabelStyle(long s) const
{
    // The style manager counts from 1, so series 0 is asked for as 1; the overload with an item
    // shifts the item as well.
    return mStyleManager ? mStyleManager->getLabelStyle(s + 1) : nullptr;
}

zkLabelStyle* zkBaseChart::getLabelStyle(long s, long i) const
{
    return mStyleManager ? mStyleManager->getLabelStyle(s + 1, i + 1) : nullptr;
}

zkLabelStyle* zkBaseChart::getStackedLabelStyle() const
{
    return mStyleManager ? mStyleManager->getStackedLabelStyle() : nullptr;
}

zkLabel_OLD* zkBaseChart::getLabel(long s, long n) const
{
    const zkLabelStyle* style = getLabelStyle(s);
    // n is passed on as given, while getLabelStyle shifts s by 1.
    return style ? style->getNthLabel(n) : nullptr;
}

bool zkBaseChart::hasStackedLabelStyle() const
{
    return mStyleManager && mStyleManager->hasStackedLabelStyle();
}

bool zkBaseChart::isValidLabel(long s, double v) const
{
    const zkLabelStyle* style = getLabelStyle(s);
    return style && style->isValidValue(v);
}

short zkBaseChart::getLabelLocation(long s, long i) const
{
    const zkLabelStyle* style = getLabelStyle(s, i);
    // kUndefined covers both a missing style and a style that names no location, so both end at
    // the chart's default.
    const short location = style ? style->getLocation() : zkAlignment::kUndefined;
    return location == zkAlignment::kUndefined ? getDefaultLabelLocation() : location;
}

void zkBaseChart::getLabelOffsets(long s, long i, float* out) const
{
    const zkLabelStyle* style = getLabelStyle(s, i);
    if (style)
        style->getOffsets(out);
    else
        std::fill(out, out + 2, 0.0f);
}

// A series without labels has no text to show.
std::wstring zkBaseChart::getLabelString(long s, long i) const
{
    // The item index picks the label within the series style; the item's own style is not
    // consulted for the text.
    const zkLabel_OLD* label = getLabel(s, i);
    const zkText_OLD* text = label ? label->getText() : nullptr;
    return text ? text->getInputString() : std::wstring();
}

std::wstring zkBaseChart::formatLabelString(short type, double value, const std::wstring& text)
{
    return formatValue(type, value, text, L"/formatLabelString");
}

std::wstring zkBaseChart::formatValue(short type, double value, const std::wstring& text,
                                      const std::wstring& function)
{
    if (text.empty() || !isFormattedType(type))
        return text;
    const zkFormatSettings* settings = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    if (type == zkDataConstants::kDateTime) {
        zkFormatDateTime_OLD format(settings);
        // The default text is a marker and skips the syntax check: the pattern is found from the
        // value itself and set between bars.
        if (text == kDefaultLabelFormat)
            return format.toString(value, L"|" + format.find(value) + L"|");
        if (format.verifySyntax(text) != zkError::kNoError) {
            // The caller's name and a number go into the error text: a bad date format met in
            // evaluateLabelString ends in "/evaluateLabelString/3". Below, 1 stands for intervals
            // and 2 for plain numbers.
            setError(zkError::kInvalidDateTimeFormat, mClassName + function + L"/3");
            return std::wstring();
        }
        return format.toString(value, text);
    }
    zkFormatNumber_OLD format(settings);
    if (text == kDefaultLabelFormat)
        return format.toString(value, L"|u|");
    if (format.verifySyntax(text) != zkError::kNoError) {
        const wchar_t* number = type == zkDataConstants::kInterval ? L"/1" : L"/2";
        setError(zkError::kInvalidNumberFormat, mClassName + function + number);
        return std::wstring();
    }
    return format.toString(value, text);
}

std::wstring zkBaseChart::evaluateLabelString(long s, long i, const std::vector<long>& valueSeries)
{
    const std::wstring text = getLabelString(s, i);
    if (text.empty())
        return text;
    // The first value series that holds numbers, intervals or dates decides.
    for (long v : valueSeries) {
        // The order of the list counts, not the index: with {2, 1} and both formatted, value
        // series 2 is printed. If none fits, the text comes back unformatted.
        const short type = getDataType(v);
        if (isFormattedType(type))
            return formatValue(type, getValue(s, v, i), text, L"/evaluateLabelString");
    }
    return text;
}

// Moves a label away from its data point by half the symbol size. A symbol 8 wide and 6 high takes
// a top left label from (100, 50) to (96, 47), since the top lies at smaller y. A chart without
// symbols leaves pos alone.
void zkBaseChart::fineTuneLabelPosition(long s, long, short location, float* pos)
{
    if (!getHasSymbol())
        return;
    const float hw = 0.5f * getSymbolWidth(s);
    const float hh = 0.5f * getSymbolHeight(s);
    switch (location) {
    case zkAlignment::kTopLeft:
    case zkAlignment::kCenterLeft:
    case zkAlignment::kBottomLeft:
        pos[0] -= hw;
        break;
    case zkAlignment::kTopRight:
    case zkAlignment::kCenterRight:
    case zkAlignment::kBottomRight:
        pos[0] += hw;
        break;
    default:
        break;
    }
    // A separate switch, because a corner location moves along both axes, while kCenterLeft
    // matches only the first switch and kTopCenter only this one.
    switch (location) {
    case zkAlignment::kTopLeft:
    case zkAlignment::kTopCenter:
    case zkAlignment::kTopRight:
        pos[1] -= hh;
        break;
    case zkAlignment::kBottomLeft:
    case zkAlignment::kBottomCenter:
    case zkAlignment::kBottomRight:
        pos[1] += hh;
        break;
    default:
        break;
    }
}
