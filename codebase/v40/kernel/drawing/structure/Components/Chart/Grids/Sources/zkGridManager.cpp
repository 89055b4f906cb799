/*
 * Owns the grids of a chart, one each for the XY, XZ and YZ planes, and passes statements and
 * set-up calls on to those addressed. assign routes a statement by its function, either to whole
 * planes or to single grid directions. setUp has to come before setUpLayer, because it hands the
 * grids the managers they work from, and reorderLayers comes last, because it looks up layers that
 * already exist. Errors arise in the grids and are taken over by the manager, one at a time.
 */
#include "zkGridManager.h"

#include "zkAssign.h"
#include "zkChart.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <new>

zkGridManager::zkGridManager(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings)
{
    // Running out of memory here does not throw; it leaves an error in the manager that the
    // creator has to check.
    createGrids();
}

// Takes over the settings only. The new manager has no grids until setDefaults makes them, and
// getGrid returns null until then.
zkGridManager::zkGridManager(const zkGridManager* other)
    : mClassName(kClassName), mUserSettings(other ? other->mUserSettings : nullptr)
{
}

zkGridManager::~zkGridManager()
{
    deleteGrids();
    deleteError();
}

// Drops the grids and adopts the other manager's settings, or none for null; setDefaults has to
// follow to get grids again.
void zkGridManager::set(const zkGridManager* other)
{
    deleteGrids();
    mUserSettings = other ? other->mUserSettings : nullptr;
}

bool zkGridManager::setDefaults()
{
    createGrids();
    // True means failure, not success.
    return isError();
}

// Grids made before a failed allocation stay.
void zkGridManager::createGrids()
{
    deleteGrids();
    try {
        // The order fixes the indices 0 XY, 1 XZ and 2 YZ, which kDirectionTargets relies on.
        for (long plane : {zkChart::kXYPlaneIndex, zkChart::kXZPlaneIndex, zkChart::kYZPlaneIndex})
            mGrids.push_back(std::make_unique<zkGrid>(mUserSettings, plane));
    } catch (const std::bad_alloc&) {
        // Only std::bad_alloc is turned into an error; other exceptions pass on to the caller. The
        // list may now be short, so getGrid can return null for a later plane.
        setError(zkError::kOutOfMemory, mClassName + L"/createGrids/1");
    }
}

void zkGridManager::deleteGrids() { mGrids.clear(); }

zkGrid* zkGridManager::getGrid(long i) const
{
    if (i < 0 || i >= getNumOfGrids())
        return nullptr;
    return mGrids[static_cast<size_t>(i)].get();
}

bool zkGridManager::isGridError(long i)
{
    const zkGrid* grid = getGrid(i);
    // More than a query: an error found is taken over from the grid into the manager.
    return grid != nullptr && takeError(grid);
}

// Stops at the first grid in error; later grids are not asked and keep theirs.
void zkGridManager::takeFirstGridError()
{
    for (long i = 0; i < getNumOfGrids(); ++i)
        if (isGridError(i))
            return;
}

// Errors a grid records here surface when its layer is asked for.
void zkGridManager::setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager)
{
    for (const auto& grid : mGrids)
        grid->setUp(dataManager, axisManager);
}

void zkGridManager::setGridShape(short planeIndex, short gridShape)
{
    for (const auto& grid : mGrids)
        if (planeIndex == zkChart::kAllPlaneIndices || grid->getPlaneIndex() == planeIndex)
            grid->setGridShape(gridShape);
}

short zkGridManager::getGridShape(short planeIndex) const
{
    for (const auto& grid : mGrids)
        if (grid->getPlaneIndex() == planeIndex)
            return grid->getGridShape();
    return zkGrid::kUndefined;
}

void zkGridManager::setUpLayer(zkLayerManager* layerManager, short planeIndex)
{
    for (long i = 0; i < getNumOfGrids(); ++i) {
        zkGrid* grid = getGrid(i);
        if (planeIndex != zkChart::kAllPlaneIndices && grid->getPlaneIndex() != planeIndex)
            continue;
        grid->setUpLayer(layerManager);
        // A failure ends the loop, so the grids after it get no layer in this call.
        if (isGridError(i))
            return;
    }
}

void zkGridManager::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return;
    // Frame and location statements begin with a plane index, all others with a pair of axes, so
    // the two kinds need different readers.
    const long fn = statement->getFnIndex();
    if (fn == zkFunction::kGridFrame || fn == zkFunction::kGridLocation)
        assignPlanes(statement);
    else
        assignDirections(statement);
}

// Every addressed grid reads the same arguments after the plane index.
void zkGridManager::assignPlanes(zkAssign* statement)
{
    const long off = statement->getArgumentOffset();
    const short plane = statement->getShort(off, static_cast<short>(zkChart::kAllPlaneIndices));
    const bool frame = statement->getFnIndex() == zkFunction::kGridFrame;
    for (const auto& grid : mGrids) {
        if (plane != zkChart::kAllPlaneIndices && grid->getPlaneIndex() != plane)
            continue;
        // Reading moves the statement's offset, so it is put back behind the plane index for each
        // grid; otherwise a second grid would start where the first one stopped.
        statement->setArgumentOffset(off + 1);
        if (frame)
            grid->assignGridFrame(statement);
        else
            grid->assignGridLocation(statement);
    }
    takeFirstGridError();
}

namespace {

// The grid directions a pair of statement axes can address, in the order they are served:
// grid (0 XY, 1 XZ, 2 YZ), direction, direction axis, distribution axis.
struct DirectionTarget {
    long grid;
    short direction;
    short directionAxis;
    short distributionAxis;
};

constexpr DirectionTarget kDirectionTargets[] = {
    {0, zkGrid::kDirection1, zkChart::kXAxisIndex, zkChart::kYAxisIndex},
    {1, zkGrid::kDirection1, zkChart::kXAxisIndex, zkChart::kZAxisIndex},
    {0, zkGrid::kDirection2, zkChart::kYAxisIndex, zkChart::kXAxisIndex},
    {2, zkGrid::kDirection1, zkChart::kYAxisIndex, zkChart::kZAxisIndex},
    {1, zkGrid::kDirection2, zkChart::kZAxisIndex, zkChart::kXAxisIndex},
    {2, zkGrid::kDirection2, zkChart::kZAxisIndex, zkChart::kYAxisIndex},
};

bool addresses(short given, short axis) { return given == zkChart::kAllAxisIndices || given == axis; }

} // namespace

void zkGridManager::assignDirections(zkAssign* statement)
{
    const long off = statement->getArgumentOffset();
    const short all = static_cast<short>(zkChart::kAllAxisIndices);
    const short d = statement->getShort(off, all);
    const short s = statement->getShort(off + 1, all);
    // Lines cannot run along the axis that also spaces them. Both axes left at "all" are allowed
    // and address all six targets.
    if (d == s && d != all) {
        setError(zkError::kInvalidAxisIndex, mClassName + L"/assign/1");
        return;
    }
    for (const DirectionTarget& t : kDirectionTargets) {
        zkGrid* grid = getGrid(t.grid);
        // With X as direction and "all" as distribution, the first two entries match: direction 1
        // of the XY grid and of the XZ grid. A grid that was never made is passed over.
        if (grid == nullptr || !addresses(d, t.directionAxis) || !addresses(s, t.distributionAxis))
            continue;
        // Put back for every target, so that each reads the same arguments behind the two axes.
        statement->setArgumentOffset(off + 2);
        grid->assign(t.direction, statement);
    }
    takeFirstGridError();
}

// A grid drawn in front takes the place of the last layer of its chart's run, below the first
// series labels; an XZ or YZ grid whose axis crosses the plot is drawn in front as well.
void zkGridManager::reorderLayers(zkLayerManager* layerManager)
{
    if (layerManager == nullptr)
        return;
    const long o = layerManager->getCurrentObjectIndex();
    for (const auto& grid : mGrids) {
        const bool front = grid->getGridLocation() == zkGrid::kFront;
        const bool moves = grid->getPlaneIndex() == zkChart::kXYPlaneIndex
                               ? front
                               : front || grid->doRelocateGrid();
        if (!moves)
            continue;
        // Looked up afresh for each grid, because an earlier move may have shifted the layer
        // indices. A grid without a layer is skipped.
        const long i = layerManager->findLayerIndexByID(o, zkLayer_OLD::kGrid, grid->getPlaneIndex());
        if (i == zkLayer_OLD::kUndefined)
            continue;
        layerManager->moveToEndOfRun(i, zkLayer_OLD::kSeriesLabels);
    }
}

void zkGridManager::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long numOfGrids: ", getNumOfGrids());
    for (const auto& grid : mGrids)
        grid->dump(frame.getSubLevel(), frame.getPath());
}
