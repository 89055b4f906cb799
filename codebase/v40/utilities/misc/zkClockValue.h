#ifndef ZK_CLOCK_VALUE_H
#define ZK_CLOCK_VALUE_H

#include "zkString_v3.h"

namespace zkGRAPH {

// A time value of the animation model, kept as text (seconds turned into number text, or
// a text taken as it is), or the special value indefinite.
class zkClockValue {
public:
    zkClockValue();
    explicit zkClockValue(double seconds);
    explicit zkClockValue(zkString_v3 const& value);
    zkClockValue(zkClockValue const& other) = default;
    zkClockValue& operator=(zkClockValue const& other) = default;
    ~zkClockValue() = default;

    zkClockValue* clone() const;

    void setValue(double seconds);
    void setValue(zkString_v3 const& value);
    void setToIndefinite();

    bool getIsIndefinite() const { return mIsIndefinite; }
    zkString_v3 const& getValue() const { return mValue; }
    // Indefinite counts as a value.
    bool hasValue() const;

    // "indefinite", or the text.
    zkString_v3 toString() const;
    zkString_v3 toString(double value) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mIsIndefinite;
    zkString_v3 mValue;
};

} // namespace zkGRAPH

#endif
