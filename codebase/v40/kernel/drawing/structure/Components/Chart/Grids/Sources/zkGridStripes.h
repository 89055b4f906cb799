#ifndef ZKGRIDSTRIPES_H
#define ZKGRIDSTRIPES_H

#include "zkGridItem.h"
#include "zkGridPaintList.h"

#include <string>
#include <vector>

class zkAssign;
class zkPaint_OLD;

// The stripes of one plane, direction and order: closed filled bands between neighbouring
// grid positions, nothing beyond the first and the last. Stripe s takes colour and pattern
// s, each list cycled on its own length, so two colours alternate from the first interval.
class zkGridStripes : public zkGridItem {
public:
    static constexpr wchar_t kClassName[] = L"zkGridStripes";
    static constexpr short kDefaultMajorColor[4] = {136, 136, 136, 255};
    static constexpr short kDefaultMinorColor[4] = {221, 221, 221, 255};
    static constexpr short kDefaultMajorPattern = 0;
    static constexpr short kDefaultMinorPattern = 0;

    // Fails with an exception when the defaults cannot be made.
    zkGridStripes(const zkUserSettings* settings, short planeIndex, short gridDirection,
                  short gridOrder);
    zkGridStripes(const zkGridStripes& other);
    zkGridStripes& operator=(const zkGridStripes&) = delete;
    ~zkGridStripes() override;

    void setUpLayer(zkLayer_OLD& layer, short gridShape) override;
    void set(const zkGridItem& other) override;
    void dump(short level, const std::wstring& parentPath) const override;
    virtual void setDefaults();
    virtual void assignColors(zkAssign* statement);
    virtual void assignPatterns(zkAssign* statement);

    const zkPaint_OLD* getFillPaint(long s) const { return mFillPaints.getPaint(s); }
    long getNumOfFillPaints() const { return mFillPaints.getNumOfPaints(); }
    const std::vector<short>& getFillPatterns() const { return mFillPaints.getPatterns(); }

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
    // A grid position of the merged walk over major and minor ticks.
    struct Boundary {
        bool major;
        long tick;
    };

    // Fills and adds one stripe; false when the layer reports an error.
    bool addStripe(zkLayer_OLD& layer, zkPath2D_OLD& path, long s);
    bool addBand(zkLayer_OLD& layer, const RectFrame& frame, const float* t0, const float* t1,
                 long s);
    void setUpMajorRects(zkLayer_OLD& layer);
    void setUpMinorRects(zkLayer_OLD& layer);
    // Bands between neighbouring points of the tick axis, in order.
    void addBands(zkLayer_OLD& layer, const RectFrame& frame, const std::vector<Boundary>& points);
    // The merged sequence of major and minor ticks of an axis with numbers, cut where a
    // tick list runs out.
    std::vector<Boundary> getMergedBoundaries(long axis) const;
    std::vector<Boundary> getDateTimeBoundaries(long axis) const;
    void addPolygonRings(zkLayer_OLD& layer, const std::vector<Boundary>& points);
    // Every sector of an oval grid cut into equal pieces.
    void addOvalSectors(zkLayer_OLD& layer, long pieces);
    // Rectangles as (left, top, width, height); a null inner one is the centre. True unless
    // the layer reports an error.
    bool addOvalRing(zkLayer_OLD& layer, const float* innerRect, const float* outerRect, long s);
    bool isAtCenter(long majorTick) const;
    long getNumOfSectors() const;
    // (left, top, right, bottom) to (left, top, width, height).
    static void toSize(float* rect);
    void getBoundaryDC(long axis, const Boundary& b, float* xy) const;

    std::wstring mClassName;
    zkGridPaintList mFillPaints;
};

#endif
