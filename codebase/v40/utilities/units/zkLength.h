#ifndef ZKLENGTH_H
#define ZKLENGTH_H

#include <memory>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkRange;

// A length of the v40 generation: a number in a unit, optionally clamped by a range, resolved
// to points on demand. A percent length holds a fraction (0.5 for 50 %) of the reference it
// is resolved against; ex and em have no font here and resolve with the scale 1.
class zkLength
{
public:
    static constexpr long kAutomatic = 0;
    static constexpr long kUnitNumber = 1;
    static constexpr long kUnitPercent = 2;
    static constexpr long kUnitEx = 3;
    static constexpr long kUnitEm = 4;
    static constexpr long kUnitPixel = 5;
    static constexpr long kUnitPoint = 6;
    static constexpr long kUnitPica = 7;
    static constexpr long kUnitMillimeter = 8;
    static constexpr long kUnitCentimeter = 9;
    static constexpr long kUnitMeter = 10;
    static constexpr long kUnitInch = 11;
    static constexpr long kUnitFoot = 12;
    static constexpr double kUnitScales[13] = {
        1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 12.0,
        72.0 / 25.4, 720.0 / 25.4, 72000.0 / 25.4, 72.0, 864.0};
    static constexpr char const* kUnitSuffixes[13] = {
        "", "", "%", "ex", "em", "px", "pt", "pc", "mm", "cm", "m", "in", "ft"};

    static long cAutomatic() { return kAutomatic; }
    static long cUnitNumber() { return kUnitNumber; }
    static long cUnitPercent() { return kUnitPercent; }

    zkLength();
    explicit zkLength(long unitID);
    zkLength(double value, long unitID);
    zkLength(zkLength const& other);
    zkLength& operator=(zkLength const& other);
    ~zkLength();

    zkLength* clone() const;

    void set(long unitID);
    void set(double value, long unitID);
    void setRange(zkRange const& range);

    bool isAutomatic() const { return mUnitID == kAutomatic; }
    bool isUnitPercent() const { return mUnitID == kUnitPercent; }
    long getUnitID() const { return mUnitID; }

    // Points: the value times the unit's scale (a percent length gives its bare fraction).
    double getLength() const;
    // Points, with 100 % standing for the reference.
    double getLength(double reference) const;

    // "auto", or the value in six significant digits followed by the unit's suffix; a
    // percent length writes its stored fraction. An unknown unit gives the empty text.
    zkString_v3 toString() const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double trimmed(double length) const;

    double mLength;
    long mUnitID;
    std::unique_ptr<zkRange> mRange;
};

} // namespace zkGRAPH

#endif
