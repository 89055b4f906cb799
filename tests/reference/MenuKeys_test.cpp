// The English browser's menus from the keyboard.
#include "Edition.h"

namespace menukeys {
constexpr Edition kEdition = Edition::English;
}

#include "MenuKeysTests.h"
