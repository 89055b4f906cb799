/*
 * Turns a gradient into the text of a PDF shading dictionary. The colour stops lie flat in one
 * vector, kNumOfValuesPerStop values to a stop, the position first and three colour values after
 * it. getData has getFunctionData build a stitching function from them, with one linear piece
 * between neighbouring stops, and then adds the coordinates and the optional entries that are set.
 * The encode, bounds and sub-function arrays must agree on the number of pieces, so all three
 * derive it from getNumOfColorStops.
 */
#include "zkPDFShadingPattern.h"

#include <stdexcept>

#include "zkPDFConstants.h"
#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFShadingPatternSourceName = "zkPDFShadingPattern";

// Pieces appended after a blank each, the first blank dropped, all between brackets.
zkString_v3 bracketed(zkStreamStringOut const& pieces)
{
    // Pieces " 0 1 0 1" become "[0 1 0 1]", and no pieces become "[]".
    std::string text = pieces.getBuffer()->str();
    if (!text.empty())
        text.erase(0, 1);
    return zkString_v3("[" + text + "]");
}
} // namespace

// Without gradient data there are no stops, so getData raises on such a shading.
zkPDFShadingPattern::zkPDFShadingPattern() : zkPDFShadingPattern(0, {}, {}, zkString_v3()) {}

// The object number stays undefined until a resource writer sets it, and the dictionary lines
// leave the shading out until then. Antialiasing starts on, and both extensions start off.
zkPDFShadingPattern::zkPDFShadingPattern(long type, std::vector<double> const& coords,
                                         std::vector<double> const& gradientData,
                                         zkString_v3 const& colorSpaceName)
    : mObjectID(zkPDFConstants::kUndefined), mType(type), mGradientCoords(coords),
      mGradientData(gradientData), mColorSpaceName(colorSpaceName), mDoAntialiase(true),
      mDoExtendStartColor(false), mDoExtendEndColor(false)
{
}

long zkPDFShadingPattern::getShadingType() const
{
    // Every type other than radial is written as axial. mType itself keeps the given value, which
    // operator== and serialize use.
    return mType == kTypeRadialShading ? kTypeRadialShading : kTypeAxialShading;
}

zkString_v3 zkPDFShadingPattern::getCoordData() const
{
    return zkPDFFormat::toArray(mGradientCoords);
}

zkString_v3 zkPDFShadingPattern::getExtendData() const
{
    zkStreamStringOut out;
    out << "[" << (mDoExtendStartColor ? "true" : "false") << " "
        << (mDoExtendEndColor ? "true" : "false") << "]";
    return out.getString();
}

// start is the index of the stop's first value, its position, which is passed over: start 4 reads
// the values 5, 6 and 7. The at calls raise std::out_of_range if the data ends within the stop.
zkString_v3 zkPDFShadingPattern::getColorStopAsArray(unsigned long start) const
{
    return zkPDFFormat::toArray(std::vector<double>{
        mGradientData.at(start + 1), mGradientData.at(start + 2), mGradientData.at(start + 3)});
}

zkString_v3 zkPDFShadingPattern::getEncodeAsArray() const
{
    zkStreamStringOut pieces;
    // Each piece gets the pair 0 1, which maps its stretch of the gradient onto the whole domain
    // of its sub-function. Counting from 1 gives one pair fewer than there are stops, so three
    // stops give [0 1 0 1], and none or one gives an empty array.
    for (unsigned long k = 1; k < getNumOfColorStops(); ++k)
        pieces << " 0 1";
    return bracketed(pieces);
}

zkString_v3 zkPDFShadingPattern::getBoundsAsArray() const
{
    unsigned long const n = getNumOfColorStops();
    // This is the check that rejects a gradient with too few stops; the encode and sub-function
    // loops would just yield empty arrays.
    if (n < 2)
        throw std::out_of_range("a shading needs two colour stops");
    zkStreamStringOut pieces;
    // Only the inner stops are bounds, as the first and the last stand for the ends of the domain.
    // Stops at 0, 0.3 and 1 give the single bound 0.3 between two pieces; two stops give an empty
    // array.
    for (unsigned long k = 1; k + 1 < n; ++k)
        pieces << " " << zkPDFFormat::toString(mGradientData[k * kNumOfValuesPerStop]);
    return bracketed(pieces);
}

zkString_v3 zkPDFShadingPattern::getSubFunctionsAsArray() const
{
    zkStreamStringOut pieces;
    for (unsigned long k = 1; k < getNumOfColorStops(); ++k) {
        // The exponent /N 1 makes the blend from /C0 to /C1 linear. Neighbouring pieces share a
        // stop, so the colour runs on without a jump: three stops give first to second, then
        // second to third.
        pieces << " << /FunctionType 2 /Domain [0 1] /C0 "
               << getColorStopAsArray((k - 1) * kNumOfValuesPerStop) << " /C1 "
               << getColorStopAsArray(k * kNumOfValuesPerStop) << " /N 1 >>";
    }
    return bracketed(pieces);
}

zkString_v3 zkPDFShadingPattern::getFunctionData() const
{
    zkStreamStringOut out;
    out << "<< /FunctionType 3 /Domain [0 1] /Encode " << getEncodeAsArray();
    out << " /Bounds " << getBoundsAsArray();
    out << " /Functions " << getSubFunctionsAsArray() << " >>";
    return out.getString();
}

void zkPDFShadingPattern::getData(zkStreamStringOut& out, long colorSpaceObjectID) const
{
    // Built before the first write, so out is left untouched when the stops are too few.
    zkString_v3 const function = getFunctionData();
    out << "<< /ShadingType " << getShadingType() << " /ColorSpace " << colorSpaceObjectID
        << " 0 R /Function " << function << " /Coords " << getCoordData();
    if (hasDomain())
        out << " /Domain " << zkPDFFormat::toArray(mDomain);
    if (doExtend())
        out << " /Extend " << getExtendData();
    if (hasBackground())
        out << " /Background " << zkPDFFormat::toArray(mBackground);
    if (hasBoundingBox())
        out << " /BBox " << zkPDFFormat::toArray(mBoundingBox);
    // The entry can be left out when the flag is off, because PDF takes a missing /AntiAlias as
    // false.
    if (mDoAntialiase)
        out << " /AntiAlias true";
    out << " >>";
}

bool zkPDFShadingPattern::operator==(zkPDFShadingPattern const& other) const
{
    // mObjectID is left out on purpose of the lookup in zkPDFResources: a held shading that
    // already has its number still equals a new one with the same content. The doubles are
    // compared exactly, so the smallest difference makes a separate resource.
    return mType == other.mType && mGradientCoords == other.mGradientCoords &&
           mGradientData == other.mGradientData && mColorSpaceName == other.mColorSpaceName &&
           mBackground == other.mBackground && mBoundingBox == other.mBoundingBox &&
           mDoAntialiase == other.mDoAntialiase && mDomain == other.mDomain &&
           mDoExtendStartColor == other.mDoExtendStartColor &&
           mDoExtendEndColor == other.mDoExtendEndColor;
}

zkString_v3 zkPDFShadingPattern::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFShadingPatternSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kTypeFunctionBased", kTypeFunctionBased);
        writer.addConstant(out, "tSInt", "kTypeAxialShading", kTypeAxialShading);
        writer.addConstant(out, "tSInt", "kTypeRadialShading", kTypeRadialShading);
        writer.addConstant(out, "tSInt", "kTypeFreeFormGouraud", kTypeFreeFormGouraud);
        writer.addConstant(out, "tSInt", "kTypeLatticeFormGouraud", kTypeLatticeFormGouraud);
        writer.addConstant(out, "tSInt", "kTypeMeshWith12CtrlPoints", kTypeMeshWith12CtrlPoints);
        writer.addConstant(out, "tSInt", "kTypeMeshWith16CtrlPoints", kTypeMeshWith16CtrlPoints);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        // The dump shows the stored type, which can differ from the one getShadingType writes to
        // the file.
        writer.addVariable(out, "tSInt", "mType", mType);
        writer.addVariable(out, "zkString_v3", "mColorSpaceName", mColorSpaceName);
        writer.addVariable(out, "tDouble", "mGradientCoords", mGradientCoords);
        writer.addVariable(out, "tDouble", "mGradientData", mGradientData);
        writer.addVariable(out, "tDouble", "mBackground", mBackground);
        writer.addVariable(out, "zkRect2D", "mBoundingBox", mBoundingBox);
        writer.addVariable(out, "tBool", "mDoAntialiase", mDoAntialiase);
        writer.addVariable(out, "tDouble", "mDomain", mDomain);
        writer.addVariable(out, "tBool", "mDoExtendStartColor", mDoExtendStartColor);
        writer.addVariable(out, "tBool", "mDoExtendEndColor", mDoExtendEndColor);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
