#include "zkErrorTexts_JAP.h"

#include "zkErrorTexts_ENG.h"

namespace zkGRAPH {

char const* zkErrorTexts_JAP::getLineText() { return "Line"; }
char const* zkErrorTexts_JAP::getFunctionText() { return "Function"; }
char const* zkErrorTexts_JAP::getArgumentText() { return "Argument #"; }
char const* zkErrorTexts_JAP::getElementText() { return "Element #"; }

// The descriptions have not been translated; every language shows the English ones.
char const* zkErrorTexts_JAP::getDescriptionText(long errorID)
{
    return zkErrorTexts_ENG::getDescriptionText(errorID);
}

} // namespace zkGRAPH
