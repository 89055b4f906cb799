/*
 * Describes a pattern cell that paints one image and writes it as a PDF pattern stream. The
 * setters collect the cell's box, steps and matrix; getData then joins them with a small resource
 * dictionary and the content that draws the image. Content and resources must use the same image
 * name, so both take it from one field. The matrix may stay empty, and the scale and translate
 * setters bring it to six numbers before they touch single entries.
 */
#include "zkPDFTilingPattern.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"
#include "zkPDFConstants.h"
#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFTilingPatternSourceName = "zkPDFTilingPattern";
}

// The type -1 is none of the declared paint or tiling types and a step of 0 is not allowed in PDF,
// so the setters must replace these values before getData, which writes them unchecked.
zkPDFTilingPattern::zkPDFTilingPattern()
    : mObjectID(zkPDFConstants::kUndefined), mPaintType(-1), mTilingType(-1), mXStep(0.0),
      mYStep(0.0)
{
}

zkPDFTilingPattern::zkPDFTilingPattern(zkString_v3 const& imageName, long paintType,
                                       long tilingType, zkRect2D const& boundingBox,
                                       double xStep, double yStep)
    : mObjectID(zkPDFConstants::kUndefined), mPaintType(paintType), mTilingType(tilingType),
      mImageName(imageName), mBoundingBox(boundingBox), mXStep(xStep), mYStep(yStep)
{
}

// The steps are the distances between neighbouring cells and need not match the box: larger ones
// leave gaps between the tiles.
void zkPDFTilingPattern::setSteps(double x, double y)
{
    mXStep = x;
    mYStep = y;
}

bool zkPDFTilingPattern::makeSixElements(char const* operation)
{
    if (mMatrix.size() == kNumOfMatrixElements)
        return true;
    try {
        // The resizing is done on a copy and swapped in afterwards, so if memory runs out mMatrix
        // is unchanged and the exception reports its old size.
        std::vector<double> matrix(mMatrix);
        matrix.resize(kNumOfMatrixElements, 0.0);
        mMatrix.swap(matrix);
    } catch (std::bad_alloc const&) {
        zkDictionary info;
        info.addProperty(zkString_v3("mMatrix.size()"), static_cast<unsigned long>(mMatrix.size()));
        info.addProperty(zkString_v3("kNumOfMatrixElements"), kNumOfMatrixElements);
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, operation, __FILE__, info);
    }
    return false;
}

void zkPDFTilingPattern::setMatrixScale(double sx, double sy)
{
    // The result can be ignored because both diagonal entries are set here anyway. An empty matrix
    // becomes sx 0 0 sy 0 0, and an earlier translation in a six-number matrix stays.
    makeSixElements("setMatrixScale");
    mMatrix[0] = sx;
    mMatrix[3] = sy;
}

void zkPDFTilingPattern::setMatrixTranslate(double tx, double ty)
{
    // A matrix just filled with zeros would flatten the cell to nothing, so it gets a diagonal of
    // 1: translating an empty matrix by (10, 20) gives 1 0 0 1 10 20. One that had six numbers
    // keeps its scale: after setMatrixScale(2, 3) the result is 2 0 0 3 10 20.
    if (!makeSixElements("setMatrixTranslate")) {
        mMatrix[0] = 1.0;
        mMatrix[3] = 1.0;
    }
    mMatrix[4] = tx;
    mMatrix[5] = ty;
}

// An image XObject fills the unit square and nothing scales it here, so its size on the page comes
// from the pattern matrix. The q and Q pair keeps the graphics state unchanged.
zkString_v3 zkPDFTilingPattern::getDataForPatternPainting() const
{
    return "q " + mImageName + " Do Q";
}

// Binds the name used by the content to the image's object: /Im1 and 7 give /XObject << /Im1 7 0 R
// >>.
zkString_v3 zkPDFTilingPattern::getResourcesData(long imageObjectID) const
{
    zkStreamStringOut out;
    out << "<< /ProcSet [/PDF /ImageB /ImageC /ImageI]  /XObject << " << mImageName << " "
        << imageObjectID << " 0 R >> >>";
    return out.getString();
}

void zkPDFTilingPattern::getData(zkStreamStringOut& out, long imageObjectID) const
{
    // The content is built first because its length stands in the dictionary ahead of the stream:
    // with the name /Im1 it is q /Im1 Do Q, 11 characters.
    zkString_v3 const content = getDataForPatternPainting();
    out << "<< /Type /Pattern /PatternType 1 /PaintType " << mPaintType << " /TilingType "
        << mTilingType << " /BBox " << zkPDFFormat::toArray(mBoundingBox) << " /XStep "
        << zkPDFFormat::toString(mXStep) << " /YStep " << zkPDFFormat::toString(mYStep)
        << " /Resources " << getResourcesData(imageObjectID);
    // Without this entry a reader takes the identity matrix.
    if (!mMatrix.empty())
        out << " /Matrix " << zkPDFFormat::toArray(mMatrix);
    if (!mXUID.empty())
        out << " /XUID " << zkPDFFormat::toArray(mXUID);
    out << " /Length " << content.getSize() << " >>" << zkPDFConstants::kEndOfLine
        << zkPDFFormat::toStream(content);
}

bool zkPDFTilingPattern::operator==(zkPDFTilingPattern const& other) const
{
    // One tolerance serves both steps, the larger of the two derived from this object's steps; the
    // matrix below must match exactly.
    double const eps = std::max(zkMath::relEpsilon(mXStep), zkMath::relEpsilon(mYStep));
    return mPaintType == other.mPaintType && mTilingType == other.mTilingType &&
           mImageName == other.mImageName && mBoundingBox == other.mBoundingBox &&
           mMatrix == other.mMatrix && std::fabs(mXStep - other.mXStep) < eps &&
           std::fabs(mYStep - other.mYStep) < eps;
}

// Includes the object number and the XUID, which the comparison leaves out.
zkString_v3 zkPDFTilingPattern::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFTilingPatternSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kColored", kColored);
        writer.addConstant(out, "tSInt", "kUncolored", kUncolored);
        writer.addConstant(out, "tSInt", "kConstantSpacing", kConstantSpacing);
        writer.addConstant(out, "tSInt", "kNoDistortion", kNoDistortion);
        writer.addConstant(out, "tSInt", "kConstantSpacingWithFasterTiling",
                           kConstantSpacingWithFasterTiling);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        writer.addVariable(out, "tSInt", "mPaintType", mPaintType);
        writer.addVariable(out, "tSInt", "mTilingType", mTilingType);
        writer.addVariable(out, "zkString_v3", "mImageName", mImageName);
        writer.addVariable(out, "zkRect2D", "mBoundingBox", mBoundingBox);
        writer.addVariable(out, "tDouble", "mXStep", mXStep);
        writer.addVariable(out, "tDouble", "mYStep", mYStep);
        writer.addVariable(out, "tDouble", "mMatrix", mMatrix);
        writer.addVariable(out, "tSInt", "mXUID", mXUID);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
