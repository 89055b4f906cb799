// The German browser's menus from the keyboard.
#include "Edition.h"

namespace menukeys {
constexpr Edition kEdition = Edition::German;
}

#include "../MenuKeysTests.h"
