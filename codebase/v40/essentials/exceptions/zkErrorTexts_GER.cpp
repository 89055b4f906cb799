#include "zkErrorTexts_GER.h"

#include "zkErrorTexts_ENG.h"

namespace zkGRAPH {

char const* zkErrorTexts_GER::getLineText() { return "Zeile"; }
char const* zkErrorTexts_GER::getFunctionText() { return "Funktion"; }
char const* zkErrorTexts_GER::getArgumentText() { return "Argument "; }
char const* zkErrorTexts_GER::getElementText() { return "Element "; }

// The descriptions have not been translated; every language shows the English ones.
char const* zkErrorTexts_GER::getDescriptionText(long errorID)
{
    return zkErrorTexts_ENG::getDescriptionText(errorID);
}

} // namespace zkGRAPH
