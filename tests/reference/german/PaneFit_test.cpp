// The German browser's texts, its own topic texts among them, show whole in their panes and
// columns.
#include "Edition.h"

namespace panefit {
constexpr Edition kEdition = Edition::German;
}

#include "../PaneFitTests.h"
