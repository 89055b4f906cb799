/*
 * Builds, copies and prints pens that add a wave length and an amplitude to the base class. Pens
 * made by number or from markup begin with length 10 and amplitude 5; for markup, setUp then
 * replaces what the element names. The numbers mean the same as for the basic pen, whose routine
 * prints the constants.
 */
#include "zkPenWave_v3.h"

#include "zkPenBasic_v3.h"
#include "zkPenConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkPenWave_v3::zkPenWave_v3(zkPenEssentials_v3 const& essentials, double length,
                           double amplitude, zkMetadata_v3 const& metadata)
    : zkPenABC_v3(essentials, metadata), mPenIndex(kUserDefined), mLength(length),
      mAmplitude(amplitude)
{
}

// Number 0 differs from 1 only in its thickness of 0; it still carries the default length and
// amplitude.
zkPenWave_v3::zkPenWave_v3(unsigned long number, zkMetadata_v3 const& metadata)
    : zkPenABC_v3(getEssentialsOfThickness(number == 0 ? 0.0 : 1.0), metadata),
      mPenIndex(static_cast<int32_t>(number)), mLength(kDefaultLength),
      mAmplitude(kDefaultAmplitude)
{
    // Tested only after all members are set, so number 2 throws from the body and the half-built
    // pen is discarded.
    if (number >= kNumOfPredefinedPens)
        throwIndexOutOfRange(__LINE__, "zkPenWave_v3", __FILE__, number, kNumOfPredefinedPens);
}

zkPenWave_v3::zkPenWave_v3(zkXMLNode const& node)
    : zkPenABC_v3(node), mPenIndex(kUserDefined), mLength(kDefaultLength),
      mAmplitude(kDefaultAmplitude)
{
    setUp(node);
}

zkPenWave_v3::zkPenWave_v3(zkPenWave_v3 const& other) = default;

zkPenWave_v3& zkPenWave_v3::operator=(zkPenWave_v3 const& other)
{
    if (this != &other) {
        zkPenABC_v3::operator=(other);
        mPenIndex = other.mPenIndex;
        mLength = other.mLength;
        mAmplitude = other.mAmplitude;
    }
    return *this;
}

zkPenWave_v3::~zkPenWave_v3() = default;

// Ownership of the copy passes to the caller.
zkPenABC_v3* zkPenWave_v3::clone() const
{
    return new zkPenWave_v3(*this);
}

long zkPenWave_v3::getClassID() const
{
    return zkPenConstants_v3::kWave;
}

// Touches only the members whose attribute is present: an element with just a length of 20 gives
// length 20 and amplitude 5 when called from the constructor. Calling it again on an existing pen
// keeps the earlier values in the same way.
void zkPenWave_v3::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstPenWaveLength)
            mLength = attributes.getRealValue(i);
        else if (id == zkXMLConstants::kAttrConstPenWaveAmplitude)
            mAmplitude = attributes.getRealValue(i);
    }
}

zkString_v3 zkPenWave_v3::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    // Prints the basic pen's constants, not this class's own, so a new predefined wave number
    // would not show up here by itself.
    if (writer.doAddConstants())
        zkPenBasic_v3::addPredefinedConstants(writer, out);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mPenIndex ", static_cast<long>(mPenIndex));
        writer.addVariable(out, "tReal", "mLength   ", mLength);
        writer.addVariable(out, "tReal", "mAmplitude", mAmplitude);
        out << zkPenABC_v3::serialize(target, what, levels - 1, indent + 1,
                                      writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
