#ifndef ZKGRIDLINES_H
#define ZKGRIDLINES_H

#include "zkGridItem.h"
#include "zkGridPaintList.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkLine2D_OLD;
class zkPaint_OLD;
class zkStroke_OLD;

// One family of grid lines: the lines of one plane, direction and order, placed at the
// ticks of the chart's axes. Line i takes stroke, colour and pattern i, each list cycled on
// its own length.
class zkGridLines : public zkGridItem {
public:
    static constexpr wchar_t kClassName[] = L"zkGridLines";
    static constexpr short kDefaultMajorColor[4] = {136, 136, 136, 255};
    static constexpr short kDefaultMinorColor[4] = {221, 221, 221, 255};
    static constexpr float kDefaultMajorWidth = 1.0f;
    static constexpr float kDefaultMinorWidth = 1.0f;
    static constexpr short kDefaultMajorPattern = 0;
    static constexpr short kDefaultMinorPattern = 0;

    // Fails with an exception when the defaults cannot be made.
    zkGridLines(const zkUserSettings* settings, short planeIndex, short gridDirection,
                short gridOrder);
    zkGridLines(const zkGridLines& other);
    zkGridLines& operator=(const zkGridLines&) = delete;
    ~zkGridLines() override;

    void setUpLayer(zkLayer_OLD& layer, short gridShape) override;
    void set(const zkGridItem& other) override;
    void dump(short level, const std::wstring& parentPath) const override;
    virtual void setDefaults();
    virtual void assignWidths(zkAssign* statement);
    virtual void assignColors(zkAssign* statement);
    virtual void assignPatterns(zkAssign* statement);

    const zkStroke_OLD* getLineStroke(long i) const;
    const zkPaint_OLD* getLinePaint(long i) const;
    long getNumOfLineStrokes() const { return static_cast<long>(mLineStrokes.size()); }
    long getNumOfLinePaints() const { return mLinePaints.getNumOfPaints(); }
    const std::vector<short>& getLinePatterns() const { return mLinePaints.getPatterns(); }
    void deleteLineStrokes();

    void setUpRadialMajorRects(zkLayer_OLD& layer);
    void setUpRadialMinorRects(zkLayer_OLD& layer);
    void setUpTangentialMajorRects(zkLayer_OLD& layer);
    void setUpTangentialMinorRects(zkLayer_OLD& layer);
    void setUpRadialMajorPolygons(zkLayer_OLD& layer);
    void setUpRadialMinorPolygons(zkLayer_OLD& layer);
    void setUpTangentialMajorPolygons(zkLayer_OLD& layer);
    void setUpTangentialMinorPolygons(zkLayer_OLD& layer);
    void setUpRadialMajorOvals(zkLayer_OLD& layer);
    void setUpRadialMinorOvals(zkLayer_OLD& layer);
    void setUpTangentialMajorOvals(zkLayer_OLD& layer);
    void setUpTangentialMinorOvals(zkLayer_OLD& layer);

private:
    void appendDefaultStroke();
    // Styles and adds one segment; false when the layer reports an error.
    bool addSegment(zkLayer_OLD& layer, long style, const float* from, const float* to);
    bool addPath(zkLayer_OLD& layer, std::unique_ptr<zkPath2D_OLD> path, long style);
    void setUpRects(zkLayer_OLD& layer, bool major);
    void setUpSpokes(zkLayer_OLD& layer);
    void setUpPolygonRings(zkLayer_OLD& layer, bool major);
    void setUpOvalRings(zkLayer_OLD& layer, bool major);

    std::wstring mClassName;
    std::vector<std::unique_ptr<zkStroke_OLD>> mLineStrokes;
    zkGridPaintList mLinePaints;
};

#endif
