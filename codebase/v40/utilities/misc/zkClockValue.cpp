/*
 * Holds a time as text or as the indefinite marker, and writes it out for serialization. The
 * setters keep the two states apart: setting a value clears the flag, and going indefinite empties
 * the text. A default object is in neither state, so it has no value.
 */
#include "zkClockValue.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkClockValue::zkClockValue() : mIsIndefinite(false) {}

// The conversion reads no member, so it can run while mValue is still being built.
zkClockValue::zkClockValue(double seconds) : mIsIndefinite(false), mValue(toString(seconds)) {}

zkClockValue::zkClockValue(zkString_v3 const& value) : mIsIndefinite(false), mValue(value) {}

zkClockValue* zkClockValue::clone() const
{
    // The caller owns the copy and must delete it.
    return new zkClockValue(*this);
}

void zkClockValue::setValue(double seconds)
{
    mIsIndefinite = false;
    mValue = toString(seconds);
}

void zkClockValue::setValue(zkString_v3 const& value)
{
    mIsIndefinite = false;
    mValue = value;
}

void zkClockValue::setToIndefinite()
{
    mIsIndefinite = true;
    mValue = zkString_v3();
}

bool zkClockValue::hasValue() const
{
    return mIsIndefinite || !mValue.isEmpty();
}

zkString_v3 zkClockValue::toString() const
{
    return mIsIndefinite ? zkString_v3("indefinite") : mValue;
}

zkString_v3 zkClockValue::toString(double value) const
{
    zkStreamStringOut out;
    out << value;
    return out.getString();
}

zkString_v3 zkClockValue::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    // Zero levels means nothing is written, not even the class frame.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkClockValue");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mIsIndefinite", mIsIndefinite);
        writer.addVariable(out, "zkString_v3", "mValue", mValue);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
