#include "zkModifierKeys.h"

#include <stdexcept>
#include <string>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkModifierKeys::zkModifierKeys(long keyID)
{
    setKey(keyID, true);
}

zkModifierKeys::zkModifierKeys(std::vector<long> const& keyIDs)
{
    for (long id : keyIDs)
        setKey(id, true);
}

zkModifierKeys* zkModifierKeys::clone() const
{
    return new zkModifierKeys(*this);
}

zkModifierKeys& zkModifierKeys::reset()
{
    mKeyFlags.reset();
    return *this;
}

zkModifierKeys& zkModifierKeys::setShift(bool on)
{
    setKey(kShift, on);
    return *this;
}

zkModifierKeys& zkModifierKeys::setControl(bool on)
{
    setKey(kControl, on);
    return *this;
}

zkModifierKeys& zkModifierKeys::setAlt(bool on)
{
    setKey(kAlt, on);
    return *this;
}

zkModifierKeys& zkModifierKeys::setMeta(bool on)
{
    setKey(kMeta, on);
    return *this;
}

void zkModifierKeys::setKey(long keyID, bool on)
{
    if (keyID >= kShift && keyID <= kMeta)
        mKeyFlags[static_cast<std::size_t>(keyID - 1)] = on;
}

bool zkModifierKeys::isKey(long keyID) const
{
    if (keyID < kNone || keyID > kMeta)
        throw std::out_of_range("zkModifierKeys::isKey: no key id");
    return keyID != kNone && mKeyFlags[static_cast<std::size_t>(keyID - 1)];
}

zkString_v3 zkModifierKeys::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkModifierKeys");
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kNone   ", static_cast<long>(kNone));
        writer.addConstant(out, "tSInt", "kShift  ", static_cast<long>(kShift));
        writer.addConstant(out, "tSInt", "kControl", static_cast<long>(kControl));
        writer.addConstant(out, "tSInt", "kAlt    ", static_cast<long>(kAlt));
        writer.addConstant(out, "tSInt", "kMeta   ", static_cast<long>(kMeta));
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tUInt", "kNumOfKeyConst", static_cast<unsigned long>(kNumOfKeyConst));
        std::string names;
        for (char const* name : kKeyNames)
            names += std::string(names.empty() ? "" : ", ") + "\"" + name + "\"";
        writer.addConstant(out, "tChar*", "kKeyNames[]", names.c_str());
        writer.addConstant(out, "tSInt", "kKeyDefault", static_cast<long>(kKeyDefault));
    }
    if (writer.doAddVariables())
        writer.addVariable(out, "std::bitset<4>", "mKeyFlags", mKeyFlags.to_string().c_str());
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
