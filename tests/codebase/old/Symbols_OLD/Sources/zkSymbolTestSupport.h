/*
 * Supports the symbol tests with two helpers: one reads an object's bounds into an array that
 * compares with ==, the other gives an object a grey shadow.
 */
#ifndef ZKSYMBOLTESTSUPPORT_H
#define ZKSYMBOLTESTSUPPORT_H

#include "zkBasicPaint.h"
#include "zkGObject_OLD.h"
#include "zkShadow_OLD.h"

#include <array>

namespace symboltest {

using Bounds = std::array<float, 4>;

inline Bounds boundsOf(zkGObject_OLD& object)
{
    Bounds b;
    object.getBounds(b.data());
    return b;
}

inline void giveShadow(zkGObject_OLD& object)
{
    zkBasicPaint const gray(short(100), short(100), short(100));
    zkShadow_OLD const shadow(&gray, 2, 2);
    object.setShadow(&shadow);
}

} // namespace symboltest

#endif
