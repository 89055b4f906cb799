#ifndef ZKGRID_H
#define ZKGRID_H

#include "zkErrorHolder_OLD.h"

#include <string>

class zkAssign;
class zkAxisManager;
class zkDataManager;
class zkLayerManager;
class zkUserSettings;

// The grid of one plane of a chart (XY, XZ or YZ): its location relative to the series and
// the shape the chart type gives it, and the single grid layer its items draw into.
//
// The drawable items (lines, stripes, frame) are not in this build: their statements fail
// with an error that names the statement, and a grid adds no layer, so a script never gets a
// silently missing grid line it asked for.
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
    // Copies the plane, location and shape, or only the error of a grid in error.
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

private:
    // Records that the statement needs a grid item this build does not have.
    void refuse(const zkAssign* statement);

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    const zkDataManager* mDataManager;
    const zkAxisManager* mAxisManager;
    long mPlaneIndex;
    short mGridLocation;
    short mGridShape;
};

#endif
