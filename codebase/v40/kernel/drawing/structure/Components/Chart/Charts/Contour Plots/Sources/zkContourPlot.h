#ifndef ZK_CONTOURPLOT_H
#define ZK_CONTOURPLOT_H

#include <string>
#include <vector>

#include "zkBaseChart.h"
#include "zkContourLine.h"
#include "zkContourMesh.h"

class zkLayerManager;

namespace zkGRAPH {

// The contour plot ("ContourPlot"): values over the x/y plane drawn as lines of equal value.
// Every chart series is x, y and z. The plot's mesh is the Delaunay triangulation of the
// valid items of the first series where the x and y axes place them, each place once (the
// first item there stays), and the z of each of those items is the height at its vertex. The
// levels are given ("ContourPlotOptions") or the major values of an automatic scaling of the
// heights at the vertices, taken in a unit of a power of 1000 and, where they lie far from 0
// beside their spread, counted from a multiple of a million of that unit. Levels and tracing
// work on the heights' own range (zkContourMesh::HeightRange), so heights of any size and
// spread draw their lines. The plot draws the mesh if asked, the contour lines with their
// points, the item symbols and the item numbers as labels.
//
// Fewer than three places, or all of them on one line, stop the set-up with 1170 at
// "zkContourPlot/setUpMesh/2"; equal heights stop the layer pass with 1170 at
// "zkContourPlot/calculateContourLines/1"; a calculation that fails stops the layer pass with 5010 at
// "zkContourPlot/calculateContourLines/1".
class zkContourPlot : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkContourPlot";
    static constexpr short kChartID = 22;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, false};
    static constexpr short kMeshDisplayNone = 0;
    static constexpr short kMeshDisplayEdges = 1;
    static constexpr short kMeshDisplaySubTriangles = 2;
    static constexpr double kDefaultLineSmoothness = 1.0;
    static constexpr long kMaxNumOfAutomaticIntervals = 30;

    explicit zkContourPlot(zkAssign* statement);
    // The copy draws the same plot; a failed copy ends with an exception.
    explicit zkContourPlot(const zkContourPlot* other);
    zkContourPlot(const zkContourPlot&) = delete;
    zkContourPlot& operator=(const zkContourPlot&) = delete;
    ~zkContourPlot() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkContourPlot* other);

    std::vector<double> const& getContourValues() const { return mContourValues; }
    short getMeshDisplay() const { return mMeshDisplay; }
    double getLineSmoothness() const { return mLineSmoothness; }
    long getMaxNumOfSubdivisions() const { return mMaxNumOfSubdivisions; }
    long getInterpolationMethod() const { return mInterpolationMethod; }
    double getMinimumPointDistance() const { return mMinimumPointDistance; }
    zkContourMesh const& getMesh() const { return mMesh; }
    std::vector<zkContourLine> const& getContourLines() const { return mContourLines; }

    void setUpMesh();
    void calculateContourLines(long s);
    void addMesh(zkLayerManager* layers);
    void addSubTriangleMesh(zkLayerManager* layers);
    void addContourLines(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);
    bool doShowItem(long s, long i) const;
    // The plot casts no shadows: these add nothing.
    void addMeshShadows(zkLayerManager* layers);
    void addContourLineShadows(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);

private:
    void setKindParameters();
    void addContourPoints(zkLayerManager* layers, long s);
    void calculateAutomaticLevels(zkContourMesh::HeightRange const& range,
                                  std::vector<double>& placed);

    // The levels given, or the automatic ones drawn last.
    std::vector<double> mContourValues;
    bool mHasAutomaticLevels = true;
    short mMeshDisplay = kMeshDisplayNone;
    double mLineSmoothness = kDefaultLineSmoothness;
    long mMaxNumOfSubdivisions = zkContourMesh::kSubdivisionsNone;
    long mInterpolationMethod = zkContourMesh::kInterpolationLinear;
    double mMinimumPointDistance = zkContourMesh::kMinimumPointDistance;
    zkContourMesh mMesh;
    std::vector<zkContourLine> mContourLines;
    // The item of the first series at each vertex of the mesh.
    std::vector<long> mMeshItems;
};

} // namespace zkGRAPH

#endif
