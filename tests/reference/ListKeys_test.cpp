// The English browser's lists and panes from the keyboard.
#include "Edition.h"

namespace listkeys {
constexpr Edition kEdition = Edition::English;
}

#include "ListKeysTests.h"
