#include "zkGrid.h"

#include "zkAssign.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkChart.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkView.h"

zkGrid::zkGrid(const zkUserSettings* settings, long planeIndex)
    : mClassName(kClassName), mUserSettings(settings), mDataManager(nullptr),
      mAxisManager(nullptr), mPlaneIndex(planeIndex), mGridLocation(kDefaultGridLocation),
      mGridShape(kDefaultGridShape)
{
}

zkGrid::zkGrid(const zkGrid& other)
    : zkErrorHolder_OLD(), mClassName(kClassName), mUserSettings(other.mUserSettings),
      mDataManager(nullptr), mAxisManager(nullptr), mPlaneIndex(kDefaultPlaneIndex),
      mGridLocation(kDefaultGridLocation), mGridShape(kDefaultGridShape)
{
    set(other);
}

zkGrid::~zkGrid() { deleteError(); }

void zkGrid::set(const zkGrid& other)
{
    if (other.isError()) {
        setError(other.getError());
        return;
    }
    mPlaneIndex = other.mPlaneIndex;
    mGridLocation = other.mGridLocation;
    mGridShape = other.mGridShape;
}

void zkGrid::setDefaults()
{
    mPlaneIndex = zkChart::kXYPlaneIndex;
    mGridLocation = kBack;
    mGridShape = kUndefined;
}

void zkGrid::setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager)
{
    mDataManager = dataManager;
    mAxisManager = axisManager;
}

// Without drawable items the grid layer stays empty, and the layer manager takes no empty
// layer.
void zkGrid::setUpLayer(zkLayerManager*) {}

void zkGrid::refuse(const zkAssign* statement)
{
    if (zkError* error = getError())
        error->set(zkView::getNotAvailableText(statement));
}

void zkGrid::assign(short, zkAssign* statement) { refuse(statement); }
void zkGrid::assignGridFrame(zkAssign* statement) { refuse(statement); }

void zkGrid::assignGridLocation(zkAssign* statement)
{
    mGridLocation = statement->getShort(statement->getArgumentOffset(), kBack);
}

void zkGrid::setGridShape(short shape) { mGridShape = shape; }

bool zkGrid::doRelocateGrid() const
{
    if (mAxisManager == nullptr)
        return false;
    const zkAxisItem* axis = nullptr;
    if (mPlaneIndex == zkChart::kXZPlaneIndex)
        axis = mAxisManager->getXAxis();
    else if (mPlaneIndex == zkChart::kYZPlaneIndex)
        axis = mAxisManager->getYAxis();
    return axis != nullptr && axis->getDoRelocateAxis();
}

void zkGrid::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long planeIndex: ", mPlaneIndex);
    zkLogFile::write(L"short gridLocation: ", mGridLocation);
    zkLogFile::write(L"short gridShape: ", mGridShape);
}
