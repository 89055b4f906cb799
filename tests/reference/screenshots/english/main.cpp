// The screenshot suite draws on a virtual display of its own.
#include "../OnVirtualDisplay.h"
