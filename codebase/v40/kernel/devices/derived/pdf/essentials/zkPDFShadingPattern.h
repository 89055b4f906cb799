#ifndef ZKPDFSHADINGPATTERN_H
#define ZKPDFSHADINGPATTERN_H

#include <vector>

#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamStringOut;

// One smooth shading, axial or radial, whose colour function stitches one linear
// interpolation between each pair of neighbouring stops. The stops are records of five
// numbers: offset, red, green, blue and alpha (kept and compared, never written). The
// registry resolves the colour-space name to its object and numbers the shading.
class zkPDFShadingPattern {
public:
    static constexpr long kTypeFunctionBased = 1;
    static constexpr long kTypeAxialShading = 2;
    static constexpr long kTypeRadialShading = 3;
    static constexpr long kTypeFreeFormGouraud = 4;
    static constexpr long kTypeLatticeFormGouraud = 5;
    static constexpr long kTypeMeshWith12CtrlPoints = 6;
    static constexpr long kTypeMeshWith16CtrlPoints = 7;
    static constexpr unsigned long kNumOfValuesPerStop = 5;

    zkPDFShadingPattern();
    // The coords are written as given: x0 y0 x1 y1 for axial, x0 y0 r0 x1 y1 r1 for radial.
    zkPDFShadingPattern(long type, std::vector<double> const& coords,
                        std::vector<double> const& gradientData,
                        zkString_v3 const& colorSpaceName);

    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }
    void setDoAntialiase(bool on) { mDoAntialiase = on; }
    void setDoExtendStartColor(bool on) { mDoExtendStartColor = on; }
    void setDoExtendEndColor(bool on) { mDoExtendEndColor = on; }
    void setBoundingBox(zkRect2D const& box) { mBoundingBox = box; }
    void setDomain(std::vector<double> const& domain) { mDomain = domain; }
    void setBackground(std::vector<double> const& background) { mBackground = background; }
    zkString_v3 getColorSpaceName() const { return mColorSpaceName; }
    std::vector<double> const& getGradientData() const { return mGradientData; }
    std::vector<double> const& getGradientCoords() const { return mGradientCoords; }

    // Radial for type 3, axial for every other.
    long getShadingType() const;
    bool doExtend() const { return mDoExtendStartColor || mDoExtendEndColor; }
    bool hasBackground() const { return !mBackground.empty(); }
    bool hasBoundingBox() const { return !mBoundingBox.isEmpty(); }
    bool hasDomain() const { return mDomain.size() > 1; }
    unsigned long getNumOfColorStops() const { return mGradientData.size() / kNumOfValuesPerStop; }

    zkString_v3 getCoordData() const;
    zkString_v3 getExtendData() const;
    // The colour of the record whose offset stands at position start.
    zkString_v3 getColorStopAsArray(unsigned long start) const;
    zkString_v3 getEncodeAsArray() const;
    // Fewer than two records raise std::out_of_range: such a shading has no function.
    zkString_v3 getBoundsAsArray() const;
    zkString_v3 getSubFunctionsAsArray() const;
    zkString_v3 getFunctionData() const;
    // Appends the shading dictionary, which holds no line break; fewer than two records raise
    // std::out_of_range before anything is appended.
    void getData(zkStreamStringOut& out, long colorSpaceObjectID) const;

    // Every field but the object number; vectors compare exactly, the box with tolerance.
    bool operator==(zkPDFShadingPattern const& other) const;
    bool operator!=(zkPDFShadingPattern const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mObjectID;
    long mType;
    std::vector<double> mGradientCoords;
    std::vector<double> mGradientData;
    zkString_v3 mColorSpaceName;
    std::vector<double> mBackground;
    zkRect2D mBoundingBox;
    bool mDoAntialiase;
    std::vector<double> mDomain;
    bool mDoExtendStartColor;
    bool mDoExtendEndColor;
};

} // namespace zkGRAPH

#endif
