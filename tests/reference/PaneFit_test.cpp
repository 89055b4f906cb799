// The English browser's texts show whole in their panes and columns.
#include "Edition.h"

namespace panefit {
constexpr Edition kEdition = Edition::English;
}

#include "PaneFitTests.h"
