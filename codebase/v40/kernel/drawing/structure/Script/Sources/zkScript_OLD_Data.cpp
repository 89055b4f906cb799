// The evaluators of chart data: single data items and data series.

#include "zkScript_OLD.h"

#include "zkAssign.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkDouble.h"
#include "zkError.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatSettings.h"
#include "zkString_OLD.h"
#include "zkUserSettings.h"

namespace {

// Line ends separate data elements just as spaces and tabs do. Vertical tabs and no-break spaces
// are not listed, so they stay part of an element.
bool isDataBlank(wchar_t c)
{
    return c == zkCharacter::kSpace || c == zkCharacter::kTab || c == zkCharacter::kNewLine ||
           c == zkCharacter::kCarriageReturn;
}

// Elements of a data series: blanks separate outside double quotes, every double quote
// opens or closes a quoted section, and no element holds a double quote. Each element is
// handed to `take` in one text kept for all of them (a chart's data is hundreds of short
// elements, each a heap block of its own in a list before); `take` answers false to stop.
template <class Take>
void forEachDataElement(std::wstring const& text, Take take)
{
    std::wstring element;
    bool inQuotes = false;
    std::size_t const n = text.size();
    for (std::size_t i = 0; i < n;) {
        wchar_t const c = text[i];
        // A quote is never copied, and it also ends the element before it: 1"2" gives the two
        // elements 1 and 2.
        if (c == zkCharacter::kDoubleQuote) {
            inQuotes = !inQuotes;
            ++i;
            continue;
        }
        if (!inQuotes && isDataBlank(c)) {
            ++i;
            continue;
        }
        // The character at i is known to belong to the element, so starting one further on
        // guarantees progress in each round.
        std::size_t end = i + 1;
        while (end < n && text[end] != zkCharacter::kDoubleQuote && (inQuotes || !isDataBlank(text[end])))
            ++end;
        // The text is overwritten for each element, so take may change it in place but must not
        // keep a reference to it.
        element.assign(text, i, end - i);
        if (!take(element))
            return;
        i = end;
    }
}

// Starting state for date recognition; the evaluators copy it into local arrays because
// verifySyntax gets an array it can write to.
constexpr short undefinedFormat[3] = {zkFormatDateTime_OLD::kUndefined,
                                      zkFormatDateTime_OLD::kUndefined,
                                      zkFormatDateTime_OLD::kUndefined};

} // namespace

// "24:0" followed only by zeros, single colons before any point, and one point.
bool zkScript_OLD::is24HourDataItem(std::wstring const& text) const
{
    if (text.size() < 4 || text.compare(0, 4, L"24:0") != 0)
        return false;
    bool pointSeen = false;
    for (std::size_t i = 4; i < text.size(); ++i) {
        wchar_t const c = text[i];
        wchar_t const before = text[i - 1];
        if (c == L'0')
            continue;
        // Refuses a colon or point right after a colon, and either of them after the point. So
        // 24:00:00.0 passes, while 24:0::0 and 24:0.0.0 do not.
        if ((c == L':' || c == L'.') && before != L':' && !pointSeen) {
            pointSeen = c == L'.';
            continue;
        }
        return false;
    }
    return true;
}

// Tries a number first, then the 24-hour form, then a date or time. The two latter also keep their
// text as auxiliary data at the argument's index.
void zkScript_OLD::evaluateDataItem()
{
    if (handleEmptyArgument())
        return;
    // A copy, because the conversions below change the text in place.
    std::wstring text = currentArgument();
    if (text.size() >= 2 && text.front() == kStringSpecifier && text.back() == kStringSpecifier)
        text = zkString_OLD::dropWhiteSpacesEnding(text.substr(1, text.size() - 2));
    else if (text.size() == 1 && text.front() == kStringSpecifier)
        text.clear();
    zkString_OLD::commaToPoint(text);
    if (zkDouble::verifySyntax(text) == zkError::kNoError) {
        mAssign->addDouble(zkDouble::toValue(text));
        // A number keeps no text beside it: a date text that an earlier statement left at this
        // place must not stand for it.
        mAssign->addAuxData(mArgIndex, std::wstring());
        takeOverAssignError();
        return;
    }
    zkString_OLD::quotesToColons(text);
    if (is24HourDataItem(text)) {
        // The end of the day counts as one whole day.
        mAssign->addDouble(1.0);
        mAssign->addAuxData(mArgIndex, text);
        takeOverAssignError();
        return;
    }
    // Without user settings or format settings the order falls back to kMDY.
    zkFormatSettings const* format = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    std::wstring const settingsOrder =
        zkFormatDateTime_OLD::toDateOrder(format ? format->getDateOrderID() : zkFormatDateTime_OLD::kMDY);
    // A date order defined by the user is imposed on the check; otherwise the question marks leave
    // each place open for verifySyntax to settle.
    std::wstring order = format && format->isDateOrderDefined() ? settingsOrder : L"???";
    short formatIds[3] = {undefinedFormat[0], undefinedFormat[1], undefinedFormat[2]};
    if (text.empty() || zkDateTime_OLD::verifySyntax(text, order, formatIds) != zkError::kNoError) {
        setArgumentError(zkError::kSyntaxError);
        return;
    }
    // Question marks that remain mean the text was ambiguous, so the settings decide. If the year
    // is known to come last, a settings order of YMD can't apply and MDY is used; DMY would be
    // kept.
    if (order.find(L'?') != std::wstring::npos) {
        if (order.size() >= 3 && order[2] == L'Y')
            order = settingsOrder == L"YMD" ? std::wstring(L"MDY") : settingsOrder;
        else
            order = settingsOrder;
    }
    mAssign->addDouble(zkDateTime_OLD::toDecimal(zkDateTime_OLD::toValue(text, order)));
    mAssign->addAuxData(mArgIndex, text);
    takeOverAssignError();
}

// Checks each element and joins the accepted ones into one string. Nothing is assigned unless the
// whole series passes.
void zkScript_OLD::evaluateDataArray()
{
    std::wstring const& text = currentArgument();
    // An empty series is an error only where the argument is required; elsewhere it becomes a
    // single missing-value token.
    if (text.empty()) {
        if (getArgIsRequired(mFnIndex, mArgIndex)) {
            setArgumentError(zkError::kNotEnoughData);
        } else {
            mAssign->addString(zkGRAPH::zkDataConstants::kMissingToken1);
            takeOverAssignError();
        }
        return;
    }
    // Without quotes no element can contain a space, so the clean-up in the loop is skipped.
    bool const hasQuote = text.find(zkCharacter::kDoubleQuote) != std::wstring::npos;
    // Order and formats live outside the callback, so what verifySyntax writes for one element is
    // still there when the next is checked.
    std::wstring order = L"???";
    short formatIds[3] = {undefinedFormat[0], undefinedFormat[1], undefinedFormat[2]};
    std::wstring result;
    long accepted = 0;
    result.reserve(text.size() + 1);
    bool failed = false;
    forEachDataElement(text, [&](std::wstring& element) {
        if (hasQuote) {
            element = zkString_OLD::dropWhiteSpacesExtraneous(element);
            std::size_t const space = element.find(zkCharacter::kSpace);
            // Joins the two halves of a quoted date and time: 1/2/2020 12:00 becomes
            // 1/2/2020&12:00.
            if (space != std::wstring::npos)
                element[space] = L'&';
        }
        if (element.empty())
            return true;
        zkString_OLD::commaToPoint(element);
        bool ok = false;
        // An element that starts with n in either case can only be the missing-value token; it is
        // not tried as a number or date.
        if (element[0] == L'n' || element[0] == L'N') {
            zkString_OLD::toLowercase(element);
            ok = element == zkGRAPH::zkDataConstants::kMissingToken1;
        } else if (zkDouble::verifySyntax(element) == zkError::kNoError) {
            ok = true;
        } else {
            zkString_OLD::quotesToColons(element);
            ok = zkDateTime_OLD::verifySyntax(element, order, formatIds) == zkError::kNoError;
        }
        if (!ok) {
            // The number of elements accepted so far serves as the index, counted from 0, of the
            // failing one.
            setError(zkError::kSyntaxError, mLineNumber, mFnName, mArgIndex,
                     extractErrScriptPart(text, accepted));
            failed = true;
            return false;
        }
        if (accepted > 0)
            result += zkGRAPH::zkDataConstants::kElementSeparator;
        result += element;
        ++accepted;
        return true;
    });
    if (failed)
        return;
    mAssign->addString(std::move(result));
    takeOverAssignError();
}
