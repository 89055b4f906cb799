// The German browser's lists and panes from the keyboard.
#include "Edition.h"

namespace listkeys {
constexpr Edition kEdition = Edition::German;
}

#include "../ListKeysTests.h"
