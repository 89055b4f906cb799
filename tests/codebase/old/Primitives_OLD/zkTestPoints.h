#ifndef ZKTESTPOINTS_H
#define ZKTESTPOINTS_H

// Nothing in the engine derives from the point array; this gives it the family's missing
// answers so tests can make one.

#include "zkPointArray2D_OLD.h"

#include <string>

class Points : public zkPointArray2D_OLD
{
public:
    using zkPointArray2D_OLD::zkPointArray2D_OLD;
    short getID() const override { return zkPrimitive::kUnknown; }
    long getNumOfItems() const override { return getNumOfPoints(); }
    std::wstring toString() const override { return L""; }
    short toShort() const override { return 0; }
    long toLong() const override { return 0; }
    float toFloat() const override { return 0; }
    double toDouble() const override { return 0; }
    std::wstring toStringNth(long) const override { return L""; }
    short toShortNth(long) const override { return 0; }
    long toLongNth(long) const override { return 0; }
    float toFloatNth(long) const override { return 0; }
    double toDoubleNth(long) const override { return 0; }
};

#endif
