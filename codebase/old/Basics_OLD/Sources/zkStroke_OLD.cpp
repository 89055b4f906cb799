#include "zkStroke_OLD.h"

zkStroke_OLD::zkStroke_OLD() : mClassName(kClassName) {}
