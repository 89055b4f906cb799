#ifndef ZKPDFTILINGPATTERN_H
#define ZKPDFTILINGPATTERN_H

#include <vector>

#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamStringOut;

// A tiling pattern whose cell shows one image XObject of the page, named by its resource
// name; the registry resolves the name to the image's object.
class zkPDFTilingPattern {
public:
    static constexpr long kColored = 1;
    static constexpr long kUncolored = 2;
    static constexpr long kConstantSpacing = 1;
    static constexpr long kNoDistortion = 2;
    static constexpr long kConstantSpacingWithFasterTiling = 3;
    static constexpr unsigned long kNumOfMatrixElements = 6;

    zkPDFTilingPattern();
    zkPDFTilingPattern(zkString_v3 const& imageName, long paintType, long tilingType,
                       zkRect2D const& boundingBox, double xStep, double yStep);

    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }
    void setPaintType(long type) { mPaintType = type; }
    void setTilingType(long type) { mTilingType = type; }
    long getPaintType() const { return mPaintType; }
    long getTilingType() const { return mTilingType; }
    void setSteps(double x, double y);
    void setBoundingBox(zkRect2D const& box) { mBoundingBox = box; }
    void setImageName(zkString_v3 const& name) { mImageName = name; }
    zkString_v3 getImageName() const { return mImageName; }
    void setXUID(std::vector<long> const& xuid) { mXUID = xuid; }
    // Written as given, whatever its length.
    void setMatrix(std::vector<double> const& matrix) { mMatrix = matrix; }
    std::vector<double> const& getMatrix() const { return mMatrix; }
    // Both make the matrix six numbers first (zeros added, extra numbers dropped; translate
    // then puts 1 on the diagonal) and set their entries without multiplying.
    void setMatrixScale(double sx, double sy);
    void setMatrixTranslate(double tx, double ty);

    zkString_v3 getDataForPatternPainting() const;
    zkString_v3 getResourcesData(long imageObjectID) const;
    void getData(zkStreamStringOut& out, long imageObjectID) const;

    // The steps agree within a relative epsilon; the object number and XUID do not count.
    bool operator==(zkPDFTilingPattern const& other) const;
    bool operator!=(zkPDFTilingPattern const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // False when the length had to change.
    bool makeSixElements(char const* operation);

    long mObjectID;
    long mPaintType;
    long mTilingType;
    zkString_v3 mImageName;
    zkRect2D mBoundingBox;
    double mXStep;
    double mYStep;
    std::vector<double> mMatrix;
    std::vector<long> mXUID;
};

} // namespace zkGRAPH

#endif
