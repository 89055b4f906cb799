// Keyword lookups of the current argument.

#include "zkScript_OLD.h"

#include <vector>

#include "zkConstants.h"
#include "zkError.h"
#include "zkLong.h"

// Turns keywords into the values that a constant table, chosen by id, holds for them. One lookup
// takes the whole text as a single keyword and returns its value as text; the other reads keywords
// joined by the combine character and returns the sum of their values. Both record an invalid
// constant on the argument when a word is unknown.
std::wstring zkScript_OLD::evaluateConstant(short id, std::wstring const& text)
{
    short const index = zkConstants::getIndex(id, text);
    if (index == zkConstants::kUnknown) {
        setArgumentError(zkError::kInvalidConstant);
        return std::wstring();
    }
    return zkConstants::getValue(id, index);
}

// Keywords with the values 1 and 4 give 5. Blank text gives 0 without an error, so the recorded
// error, not the result, tells a failure.
long zkScript_OLD::evaluateCombinedConstants(short id, std::wstring const& text)
{
    enum class State { Start, AfterKeyword, AfterPlus };
    std::vector<bool> used(static_cast<std::size_t>(zkConstants::getNumOfConstants(id)), false);
    State state = State::Start;
    long sum = 0;
    auto fail = [this] {
        setArgumentError(zkError::kInvalidConstant);
        return 0L;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        wchar_t const c = text[i];
        if (zkCharacter::isAlphaNum(c)) {
            if (state == State::AfterKeyword)
                return fail();
            std::size_t end = i;
            while (end < text.size() && zkCharacter::isAlphaNum(text[end]))
                ++end;
            short const index = zkConstants::getIndex(id, text.substr(i, end - i));
            // A repeated keyword fails too, as adding its value twice would give a different sum.
            if (index == zkConstants::kUnknown || used[static_cast<std::size_t>(index)])
                return fail();
            used[static_cast<std::size_t>(index)] = true;
            sum += zkLong::toValue(zkConstants::getValue(id, index));
            state = State::AfterKeyword;
            i = end;
        } else if (isWhiteSpaceCharacter(c)) {
            ++i;
        } else if (c == kCombineCharacter && state == State::AfterKeyword) {
            state = State::AfterPlus;
            ++i;
        } else {
            return fail();
        }
    }
    if (state == State::AfterPlus)
        return fail();
    return sum;
}
