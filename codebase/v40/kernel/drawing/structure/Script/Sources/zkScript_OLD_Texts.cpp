// The text and font-name evaluators.

#include "zkScript_OLD.h"

#include "zkAssign.h"
#include "zkConstants.h"
#include "zkError.h"
#include "zkFontSettings.h"
#include "zkFont_OLD.h"
#include "zkString_OLD.h"

namespace {

// The size test runs first because front() and back() need a non-empty text, and because a lone
// quote would otherwise match itself as both ends.
bool isQuoted(std::wstring const& text)
{
    return text.size() >= 2 && text.front() == zkScript_OLD::kStringSpecifier &&
           text.back() == zkScript_OLD::kStringSpecifier;
}

} // namespace

void zkScript_OLD::evaluateString()
{
    if (handleEmptyArgument())
        return;
    std::wstring const& text = currentArgument();
    if (isQuoted(text)) {
        // The limits apply to the text between the quotes, without the quotes themselves: "abc" in
        // quotes is five characters long but is measured as 3. A length equal to either limit
        // passes.
        std::wstring value = text.substr(1, text.size() - 2);
        double const length = static_cast<double>(value.size());
        if (getArgMinValue(mFnIndex, mArgIndex) > length) {
            setArgumentError(zkError::kStringTooShort);
            return;
        }
        if (length > getArgMaxValue(mFnIndex, mArgIndex)) {
            setArgumentError(zkError::kStringTooLong);
            return;
        }
        mAssign->addString(std::move(value));
    } else if (!zkCharacter::isLetter(text[0])) {
        setArgumentError(zkError::kInvalidString);
        return;
    } else {
        std::wstring valueText;
        // A false result ends the evaluation with nothing added and no error set at this point.
        if (!lookUpKeyword(text, valueText))
            return;
        mAssign->addString(std::move(valueText));
    }
    takeOverAssignError();
}

void zkScript_OLD::evaluateFontName()
{
    std::wstring const& text = currentArgument();
    if (text.empty()) {
        mAssign->addVoid();
        takeOverAssignError();
        return;
    }
    // An unquoted name is taken as it stands, spaces included; trailing white space is dropped
    // just from the quoted form.
    std::wstring name = text;
    if (isQuoted(text))
        name = zkString_OLD::dropWhiteSpacesEnding(text.substr(1, text.size() - 2));
    // An unavailable font is an error only if font settings exist and their flag is kThrowError.
    // In the other cases the name is stored although the font is missing.
    if (!zkFont_OLD::isAvailable(name) && mFontSettings != nullptr &&
        mFontSettings->getMissingFontFlag() == zkFont_OLD::kThrowError) {
        setArgumentError(zkError::kInvalidFontName);
        return;
    }
    mAssign->addString(std::move(name));
    takeOverAssignError();
}
