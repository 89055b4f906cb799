/*
 * Spreads one chart's background statements, set-up and layers over six plane backgrounds held in
 * a fixed order. Statements fill the first three; setUp then passes on the chart's depth and picks
 * the flat or the box outline, setUpLayer adds the results as layers, and reorderLayers moves
 * those of opposite planes. The order of these calls matters, because setUp may give a background
 * a new plane index and the later steps search by that index. The first background in error ends a
 * loop and its error is taken over here.
 */
#include "zkBackgroundManager.h"

#include "zkAssign.h"
#include "zkBackground.h"
#include "zkBaseChart.h"
#include "zkChart.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"

#include <new>

namespace {

// The order is relied on elsewhere: the getters use positions 0 to 5, assign takes position k for
// plane k + 1, and setUp finds an opposite three places after its front plane.
constexpr short kPlanes[] = {
    zkChart::kXYPlaneIndex,         zkChart::kXZPlaneIndex,         zkChart::kYZPlaneIndex,
    zkChart::kOppositeXYPlaneIndex, zkChart::kOppositeXZPlaneIndex, zkChart::kOppositeYZPlaneIndex,
};

// An undefined index is not a front plane either, so reorderLayers looks for its layer too.
bool isFrontPlane(short p)
{
    return p == zkChart::kXYPlaneIndex || p == zkChart::kXZPlaneIndex ||
           p == zkChart::kYZPlaneIndex;
}

} // namespace

zkBackgroundManager::zkBackgroundManager(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings)
{
    createBackgrounds();
}

// A null other gives null settings. With no backgrounds the getters return null and the loops do
// nothing until createBackgrounds or setDefaults is called.
zkBackgroundManager::zkBackgroundManager(const zkBackgroundManager* other)
    : mClassName(kClassName), mUserSettings(other ? other->mUserSettings : nullptr)
{
}

zkBackgroundManager::~zkBackgroundManager()
{
    deleteBackgrounds();
    deleteError();
}

// All six or none: a failed allocation clears those already made, so no position is left pointing
// at the wrong plane. Former backgrounds and their statements are lost.
void zkBackgroundManager::createBackgrounds()
{
    deleteBackgrounds();
    try {
        for (short p : kPlanes)
            mBackgrounds.push_back(std::make_unique<zkBackground>(mUserSettings, p));
    } catch (const std::bad_alloc&) {
        deleteBackgrounds();
        setError(zkError::kOutOfMemory, mClassName + L"/createBackgrounds/1");
    }
}

void zkBackgroundManager::deleteBackgrounds() { mBackgrounds.clear(); }

void zkBackgroundManager::setDefaults() { createBackgrounds(); }

// Like the copy constructor, this leaves no backgrounds, not even the ones held before.
void zkBackgroundManager::set(const zkBackgroundManager* other)
{
    if (!other || other == this)
        return;
    mUserSettings = other->mUserSettings;
    deleteBackgrounds();
}

// Returns null outside the list, which also covers the empty list after a failed creation or a
// copy.
zkBackground* zkBackgroundManager::at(long k) const
{
    return k >= 0 && k < static_cast<long>(mBackgrounds.size()) ? mBackgrounds[k].get()
                                                                 : nullptr;
}

bool zkBackgroundManager::isBackgroundError(long k)
{
    const zkBackground* background = at(k);
    return background && takeError(background);
}

template <class Action>
void zkBackgroundManager::forPlane(short planeIndex, Action action)
{
    // Compares the index each background holds now, not its position, so a front background that
    // setUp renumbered is found under the opposite index and no longer under its own.
    for (long k = 0; k < static_cast<long>(mBackgrounds.size()); ++k) {
        zkBackground* background = mBackgrounds[k].get();
        if (planeIndex != zkChart::kAllPlaneIndices && background->getPlaneIndex() != planeIndex)
            continue;
        action(background);
        if (isBackgroundError(k))
            return;
    }
}

// Every background addressed reads the same arguments, those after the plane index.
void zkBackgroundManager::assign(zkAssign* statement)
{
    if (!statement)
        return;
    // The offset moves past the plane index before the function is tested, so a statement of
    // another kind also leaves here with it advanced by one.
    const long at = statement->getArgumentOffset();
    const short p = statement->getShort(at, static_cast<short>(zkChart::kAllPlaneIndices));
    statement->moveArgumentOffset(1);
    const long after = statement->getArgumentOffset();
    const long fn = statement->getFnIndex();
    if (fn != zkFunction::kChartBackground && fn != zkFunction::kChartBackgroundOptions &&
        fn != zkFunction::kChartBackgroundPict)
        return;
    if (p < zkChart::kAllPlaneIndices || p > zkChart::kYZPlaneIndex)
        return;
    // Position k stands for plane k + 1: index 2 passes the test at k = 1, the XZ background.
    for (long k = 0; k < 3 && k < static_cast<long>(mBackgrounds.size()); ++k) {
        if (p != zkChart::kAllPlaneIndices && p != k + 1)
            continue;
        // Assigning moves the offset, so it is rewound each time; otherwise the second background
        // of an all-planes statement would start reading where the first one stopped.
        statement->setArgumentOffset(after);
        zkBackground* background = mBackgrounds[k].get();
        if (fn == zkFunction::kChartBackground)
            background->assign(statement);
        else if (fn == zkFunction::kChartBackgroundPict)
            background->assignPicture(statement);
        else
            background->assignOptions(statement);
        if (isBackgroundError(k))
            return;
    }
}

void zkBackgroundManager::setUp(const zkBaseChart* chart, short planeIndex)
{
    if (!chart)
        return;
    // An opposite plane draws what the statements gave its counterpart; the opposite
    // object, which no statement can fill, drops out.
    if (planeIndex >= zkChart::kOppositeXYPlaneIndex &&
        planeIndex <= zkChart::kOppositeYZPlaneIndex) {
        // For the opposite XZ plane this is 1: the background at 4 becomes undefined and the one
        // at 1 takes over the opposite index. The change stays until the backgrounds are created
        // again, and repeating the call with the same plane alters nothing more.
        const long front = planeIndex - zkChart::kOppositeXYPlaneIndex;
        if (zkBackground* opposite = at(front + 3))
            opposite->setPlaneIndex(static_cast<short>(zkChart::kUndefinedPlaneIndex));
        if (zkBackground* counterpart = at(front))
            counterpart->setPlaneIndex(planeIndex);
    }
    forPlane(planeIndex, [chart](zkBackground* background) {
        // The depth has to be stored first, because hasThickness tests it.
        background->setDepth(chart->getXDepth(), chart->getYDepth());
        if (background->hasThickness())
            background->setUp3DBackground(chart);
        else
            background->setUp2DBackground(chart);
    });
}

// Expects the plane index that setUp was given, since a counterpart now answers to that one.
void zkBackgroundManager::setUpLayer(zkLayerManager* layerManager, short planeIndex)
{
    forPlane(planeIndex,
             [layerManager](zkBackground* background) { background->setUpLayer(layerManager); });
}

// Opposite walls are drawn over everything else of their chart.
void zkBackgroundManager::reorderLayers(zkLayerManager* layerManager)
{
    if (!layerManager)
        return;
    const long o = layerManager->getCurrentObjectIndex();
    for (const auto& background : mBackgrounds) {
        const short p = background->getPlaneIndex();
        if (isFrontPlane(p))
            continue;
        // The position is looked up afresh for each background, as the move before it may have
        // shifted the layers. A negative result means that the object has no such layer.
        const long k = layerManager->findLayerIndexByID(o, zkLayer_OLD::kChartBackground, p);
        if (k >= 0)
            layerManager->moveToEndOfRun(k, zkLayer_OLD::kUndefined);
    }
}

void zkBackgroundManager::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    for (const auto& background : mBackgrounds)
        background->dump(frame.getSubLevel(), frame.getPath());
}
