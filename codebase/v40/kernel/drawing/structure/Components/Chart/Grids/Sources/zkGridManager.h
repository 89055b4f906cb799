#ifndef ZKGRIDMANAGER_H
#define ZKGRIDMANAGER_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkAxisManager;
class zkDataManager;
class zkGrid;
class zkLayerManager;
class zkUserSettings;

// The grids of one chart, one per plane in the order XY, XZ, YZ. It routes the grid
// statements to the grids and directions they name, sets the grids up, hands them the chart
// type's grid shape, asks them for their layers and moves the layers of grids drawn in front
// over the series.
class zkGridManager : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkGridManager";

    explicit zkGridManager(const zkUserSettings* settings);
    // Takes over the settings only: the copy holds no grid until setDefaults().
    explicit zkGridManager(const zkGridManager* other);
    ~zkGridManager() override;

    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    virtual void setUpLayer(zkLayerManager* layerManager, short planeIndex);
    virtual void reorderLayers(zkLayerManager* layerManager);
    virtual bool setDefaults();
    virtual void set(const zkGridManager* other);
    virtual void assign(zkAssign* statement);
    virtual void setGridShape(short planeIndex, short gridShape);
    // The shape of the first grid of the plane; zkGrid::kUndefined when none matches.
    virtual short getGridShape(short planeIndex) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    void createGrids();
    void deleteGrids();
    bool isGridError(long i);
    zkGrid* getGrid(long i) const;
    zkGrid* getXYGrid() const { return getGrid(0); }
    zkGrid* getXZGrid() const { return getGrid(1); }
    zkGrid* getYZGrid() const { return getGrid(2); }
    long getNumOfGrids() const { return static_cast<long>(mGrids.size()); }

private:
    void assignPlanes(zkAssign* statement);
    void assignDirections(zkAssign* statement);
    // Stops at the first grid in error and takes its error over.
    void takeFirstGridError();

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    std::vector<std::unique_ptr<zkGrid>> mGrids;
};

#endif
