/*
 * Fixes the default font as three separate answers: geneva, size 9, plain style.
 */
#include "zkFontConstants.h"

namespace zkGRAPH {

float zkFontConstants::getDefaultSize()
{
    return 9.0f;
}

short zkFontConstants::getDefaultStyle()
{
    return kPlain;
}

std::wstring zkFontConstants::getDefaultName()
{
    return L"geneva";
}

} // namespace zkGRAPH
