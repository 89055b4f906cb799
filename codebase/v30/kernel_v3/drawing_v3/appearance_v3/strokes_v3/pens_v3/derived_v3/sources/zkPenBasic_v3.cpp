/*
 * Builds, copies and prints the pen that adds just a pen number to what the base class holds. A
 * pen made from essentials or markup carries kUserDefined, one made by number carries that number.
 * Printing wraps the base class's own dump, and the constants part is open to the wave pen too.
 */
#include "zkPenBasic_v3.h"

#include "zkPenConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPenBasic_v3::zkPenBasic_v3(zkPenEssentials_v3 const& essentials, zkMetadata_v3 const& metadata)
    : zkPenABC_v3(essentials, metadata), mPenIndex(kUserDefined)
{
}

zkPenBasic_v3::zkPenBasic_v3(unsigned long number, zkMetadata_v3 const& metadata)
    : zkPenABC_v3(getEssentialsOfThickness(number == 0 ? 0.0 : 1.0), metadata),
      mPenIndex(static_cast<int32_t>(number))
{
    // The base and mPenIndex are already initialised here, so a bad number is refused afterwards:
    // 2 first gets thickness 1, then throws, and no pen comes into being.
    if (number >= kNumOfPredefinedPens)
        throwIndexOutOfRange(__LINE__, "zkPenBasic_v3", __FILE__, number, kNumOfPredefinedPens);
}

zkPenBasic_v3::zkPenBasic_v3(zkXMLNode const& node)
    : zkPenABC_v3(node), mPenIndex(kUserDefined)
{
}

zkPenBasic_v3::zkPenBasic_v3(zkPenBasic_v3 const& other) = default;

zkPenBasic_v3& zkPenBasic_v3::operator=(zkPenBasic_v3 const& other)
{
    if (this != &other) {
        zkPenABC_v3::operator=(other);
        mPenIndex = other.mPenIndex;
    }
    return *this;
}

zkPenBasic_v3::~zkPenBasic_v3() = default;

zkPenABC_v3* zkPenBasic_v3::clone() const
{
    return new zkPenBasic_v3(*this);
}

long zkPenBasic_v3::getClassID() const
{
    return zkPenConstants_v3::kBasic;
}

// Prints this class's values on behalf of the wave pen as well, so the four constants must stay
// equal in both classes.
void zkPenBasic_v3::addPredefinedConstants(zkSerialize const& writer, zkStreamStringOut& out)
{
    writer.addConstant(out, "tUInt", "kNumOfPredefinedPens",
                       static_cast<unsigned long>(kNumOfPredefinedPens));
    writer.addConstant(out, "tSInt", "kUserDefined", static_cast<long>(kUserDefined));
    writer.addConstant(out, "tSInt", "kNone       ", static_cast<long>(kNone));
    writer.addConstant(out, "tSInt", "kBasic      ", static_cast<long>(kBasic));
    writer.addEmptyLine(out, 1);
}

zkString_v3 zkPenBasic_v3::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    // Each nesting uses up one level: with levels 1 the pen's own members are printed and the base
    // class is called with 0.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants())
        addPredefinedConstants(writer, out);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mPenIndex", static_cast<long>(mPenIndex));
        out << zkPenABC_v3::serialize(target, what, levels - 1, indent + 1,
                                      writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
