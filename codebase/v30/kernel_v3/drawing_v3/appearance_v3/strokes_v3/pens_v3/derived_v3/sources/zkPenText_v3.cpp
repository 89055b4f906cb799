/*
 * Builds, copies and prints pens that hold a text run, a repeat flag, a gap and an orientation on
 * top of the base class. A numbered pen takes its characters from getPredefinedString, which also
 * rejects bad numbers, and predefinedRun wraps them in default text settings. A pen read from
 * markup starts from the defaults, and setUp then overwrites the repeat flag and the gap where the
 * element names them.
 */
#include "zkPenText_v3.h"

#include <string>

#include "zkPenConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// The four empty vectors give the kerning no values at all. An unknown number throws in
// getPredefinedString, before a run exists.
zkTextRun predefinedRun(unsigned long number)
{
    return zkTextRun(zkPenText_v3::getPredefinedString(number), zkTextFont(), zkTextPaint(),
                     zkTextStroke(),
                     zkTextKerning(std::vector<double>(), std::vector<double>(),
                                   std::vector<double>(), std::vector<double>()));
}

} // namespace

zkPenText_v3::zkPenText_v3(zkPenEssentials_v3 const& essentials, zkTextRun const& text,
                           bool doRepeat, double gap, zkOrientation2D_v3 const& orientation,
                           zkMetadata_v3 const& metadata)
    : zkPenABC_v3(essentials, metadata), mPenIndex(kUserDefined), mText(text),
      mDoRepeat(doRepeat), mGap(gap), mOrientation(orientation)
{
}

// Unlike the other pens, number 0 is no empty pen here but the one with the printable ASCII
// characters, so the thickness does not depend on the number and the base class is built from the
// metadata alone. For number 4 predefinedRun throws while mText is being initialised.
zkPenText_v3::zkPenText_v3(unsigned long number, zkMetadata_v3 const& metadata)
    : zkPenABC_v3(metadata), mPenIndex(static_cast<int32_t>(number)),
      mText(predefinedRun(number)), mDoRepeat(kDefaultDoRepeat), mGap(kDefaultGap),
      mOrientation()
{
}

zkPenText_v3::zkPenText_v3(zkXMLNode const& node)
    : zkPenABC_v3(node), mPenIndex(kUserDefined), mText(), mDoRepeat(kDefaultDoRepeat),
      mGap(kDefaultGap), mOrientation()
{
    setUp(node);
}

zkPenText_v3::zkPenText_v3(zkPenText_v3 const& other) = default;

zkPenText_v3& zkPenText_v3::operator=(zkPenText_v3 const& other)
{
    if (this != &other) {
        // The run is copied before the base class is assigned, so a failure in this copy leaves
        // the pen as it was.
        zkTextRun text(other.mText);
        zkPenABC_v3::operator=(other);
        mPenIndex = other.mPenIndex;
        mText = text;
        mDoRepeat = other.mDoRepeat;
        mGap = other.mGap;
        mOrientation = other.mOrientation;
    }
    return *this;
}

zkPenText_v3::~zkPenText_v3() = default;

// Returns a new pen that the caller must delete.
zkPenABC_v3* zkPenText_v3::clone() const
{
    return new zkPenText_v3(*this);
}

long zkPenText_v3::getClassID() const
{
    return zkPenConstants_v3::kText;
}

zkString_v3 zkPenText_v3::getPredefinedString(unsigned long number)
{
    switch (number) {
    case kAsciiChars: {
        std::string printable;
        // Runs from 32 to 126 in ASCII, 95 characters with the space first. The counter ends at
        // 127, which still fits a signed char, so the loop terminates; an upper bound of 127 would
        // not allow that.
        for (char c = ' '; c <= '~'; ++c)
            printable += c;
        return zkString_v3(printable.c_str());
    }
    case kUpperCaseChars:
        return zkString_v3("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case kLowerCaseChars:
        return zkString_v3("abcdefghijklmnopqrstuvwxyz");
    case kDigits:
        return zkString_v3("0123456789");
    default:
        throwIndexOutOfRange(__LINE__, "getPredefinedString", __FILE__, number,
                             kNumOfPredefinedPens);
    }
}

// The thickness is tested first, and the text is judged by the run's out string alone.
bool zkPenText_v3::hasPen() const
{
    return zkPenABC_v3::hasPen() && !mText.isOutStringEmpty();
}

// Attributes may come in any order, and the last of a repeated one counts. An element with only a
// gap keeps the repeat flag as it was, which is kDefaultDoRepeat when the constructor calls this.
void zkPenText_v3::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstPenTextRepeat)
            mDoRepeat = attributes.getBoolValue(i);
        else if (id == zkXMLConstants::kAttrConstPenTextGap)
            mGap = attributes.getRealValue(i);
    }
}

zkString_v3 zkPenText_v3::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfPredefinedPens",
                           static_cast<unsigned long>(kNumOfPredefinedPens));
        // The names are padded to the length of kUpperCaseChars so that the printed values line
        // up.
        writer.addConstant(out, "tSInt", "kUserDefined   ", static_cast<long>(kUserDefined));
        writer.addConstant(out, "tSInt", "kAsciiChars    ", static_cast<long>(kAsciiChars));
        writer.addConstant(out, "tSInt", "kUpperCaseChars", static_cast<long>(kUpperCaseChars));
        writer.addConstant(out, "tSInt", "kLowerCaseChars", static_cast<long>(kLowerCaseChars));
        writer.addConstant(out, "tSInt", "kDigits        ", static_cast<long>(kDigits));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mPenIndex", static_cast<long>(mPenIndex));
        writer.addVariable(out, "tBool", "mDoRepeat", mDoRepeat);
        writer.addVariable(out, "tReal", "mGap     ", mGap);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mText.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mOrientation.serialize(target, what, levels - 1, indent + 1, subPath);
        out << zkPenABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
