#ifndef ZKGRID_H
#define ZKGRID_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkAxisManager;
class zkDataManager;
class zkGridFrame;
class zkGridItem;
class zkGridLines;
class zkGridStripes;
class zkLayerManager;
class zkLayer_OLD;
class zkUserSettings;

// The grid of one plane of a chart (XY, XZ or YZ): its location relative to the series, the
// shape the chart type gives it, and its drawable items (lines and stripes of two orders in
// two directions, and a frame), which all draw into the one grid layer of the plane. A new
// grid draws major lines in both directions; minor lines come with minor ticks of the axis
// that places them, everything else with the statements that style it.
class zkGrid : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkGrid";
    static constexpr short kNone = 0;
    static constexpr short kBack = 1;
    static constexpr short kFront = 2;
    static constexpr short kPartial = 3;
    static constexpr short kUndefined = 0;
    static constexpr short kRect = 1;
    static constexpr short kPolygonal = 2;
    static constexpr short kOval = 3;
    static constexpr short kDirection1 = 0;
    static constexpr short kDirection2 = 1;
    static constexpr short kDefaultGridLocation = kBack;
    static constexpr short kDefaultGridShape = kUndefined;
    static constexpr long kDefaultPlaneIndex = 1;

    zkGrid(const zkUserSettings* settings, long planeIndex);
    // Copies the plane, location and shape, or only the error of a grid in error; no item.
    zkGrid(const zkGrid& other);
    zkGrid& operator=(const zkGrid&) = delete;
    ~zkGrid() override;

    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    virtual void setUpLayer(zkLayerManager* layerManager);
    virtual void setDefaults();
    virtual void set(const zkGrid& other);
    virtual void assign(short direction, zkAssign* statement);
    virtual void assignGridFrame(zkAssign* statement);
    virtual void assignGridLocation(zkAssign* statement);
    virtual void setGridShape(short shape);
    virtual long getPlaneIndex() const { return mPlaneIndex; }
    virtual short getGridLocation() const { return mGridLocation; }
    virtual short getGridShape() const { return mGridShape; }
    // Whether the plane's axis other than the depth axis crosses the plot at a value.
    virtual bool doRelocateGrid() const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    void createMajorGridLines(short direction);
    void createMinorGridLines(short direction);
    void deleteMajorGridLines(short direction);
    void deleteMinorGridLines(short direction);
    void createMajorGridStripes(short direction);
    void createMinorGridStripes(short direction);
    void deleteMajorGridStripes(short direction);
    void deleteMinorGridStripes(short direction);
    void createGridFrame();
    void deleteGridFrame();
    void deleteItems();
    // Minor lines of a direction exist exactly when the axis that places them has minor
    // ticks.
    void createDefaultMinorGridLines();
    void shiftLayer(zkLayer_OLD& layer) const;

    // The items, null while they do not exist (or for a direction other than 0 and 1).
    zkGridLines* getMajorGridLines(short direction) const;
    zkGridLines* getMinorGridLines(short direction) const;
    zkGridStripes* getMajorGridStripes(short direction) const;
    zkGridStripes* getMinorGridStripes(short direction) const;
    zkGridFrame* getGridFrame() const { return mFrame.get(); }

private:
    static bool isDirection(short direction);
    // The item the statement styles, made on first use; null after a failure.
    zkGridLines* getOrCreateLines(short direction, bool major);
    zkGridStripes* getOrCreateStripes(short direction, bool major);
    void assignLines(short direction, zkAssign* statement);
    void assignStripes(short direction, zkAssign* statement);
    // Lines 1, 2 major then minor, stripes likewise, the frame; absent items are null.
    std::vector<zkGridItem*> getItemsInSetUpOrder() const;
    // A grid's default major lines are made when first asked for, not with the grid: a flat
    // chart never asks for those of its other two planes. Made after the grid's set-up, they
    // take the same set-up.
    void makePendingLines() const;
    void addItemsToLayer(zkLayer_OLD& layer);

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    const zkDataManager* mDataManager;
    const zkAxisManager* mAxisManager;
    long mPlaneIndex;
    short mGridLocation;
    short mGridShape;
    mutable std::unique_ptr<zkGridLines> mMajorLines[2];
    mutable bool mMajorLinesPending[2] = {false, false};
    std::unique_ptr<zkGridLines> mMinorLines[2];
    std::unique_ptr<zkGridStripes> mMajorStripes[2];
    std::unique_ptr<zkGridStripes> mMinorStripes[2];
    std::unique_ptr<zkGridFrame> mFrame;
};

#endif
