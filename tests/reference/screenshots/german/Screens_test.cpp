// zkReferenz on a real X server, as its users see it.
#include "Edition.h"

namespace screens {
constexpr Edition kEdition = Edition::German;
}

#include "../ScreenTests.h"
