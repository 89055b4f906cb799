// Source and target names.

#include "zkScript_OLD.h"

// The file-name checks come with the file layer of the engine; until then a name argument
// stops the script at that argument instead of naming a file nobody checked.
void zkScript_OLD::evaluateSourceName()
{
    evaluateUnavailableType();
}

void zkScript_OLD::evaluateTargetName()
{
    evaluateUnavailableType();
}
