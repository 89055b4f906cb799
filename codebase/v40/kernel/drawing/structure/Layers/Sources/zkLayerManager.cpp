#include "zkLayerManager.h"

#include "zkDevice_OLD.h"
#include "zkDrawOrder.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGObject_OLD.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <algorithm>
#include <new>
#include <utility>

zkLayerManager::zkLayerManager(const zkUserSettings* settings)
    : mUserSettings(settings), mCurrentObjectIndex(zkGObject_OLD::kUndefined)
{
    if (isError())
        throw std::bad_alloc();
    resetCurrentClipRect();
}

zkLayerManager::zkLayerManager(const zkLayerManager* other)
    : zkLayerManager(other ? other->mUserSettings : nullptr)
{
    set(other);
}

zkLayerManager::~zkLayerManager()
{
    deleteLayers();
    deleteDrawingIndices();
}

void zkLayerManager::set(const zkLayerManager* other)
{
    if (!other || other == this)
        return;
    deleteLayers();
    mCurrentObjectIndex = other->mCurrentObjectIndex;
    std::copy(other->mCurrentClipRect, other->mCurrentClipRect + 4, mCurrentClipRect);
    try {
        // The copied draw order must name layers this manager holds.
        for (const auto& layer : other->mLayers)
            mLayers.push_back(std::make_unique<zkLayer_OLD>(*layer));
        mDrawingIndices = other->mDrawingIndices;
    } catch (const std::bad_alloc&) {
        deleteLayers();
        deleteDrawingIndices();
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/set/1");
    }
}

void zkLayerManager::setUp() {}

void zkLayerManager::addLayer(const zkLayer_OLD& layer) { appendLayer(layer); }

void zkLayerManager::addLayer(zkLayer_OLD&& layer) { appendLayer(std::move(layer)); }

template <class Layer> void zkLayerManager::appendLayer(Layer&& layer)
{
    if (layer.isEmpty())
        return;
    if (layer.isError()) {
        // A copy cannot be made of a layer in error: its own error is the reason.
        if (layer.getError())
            setError(layer.getError());
        else
            setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/addLayer/1");
        return;
    }
    try {
        auto copy = std::make_unique<zkLayer_OLD>(std::forward<Layer>(layer));
        copy->setObjectIndex(mCurrentObjectIndex);
        mLayers.push_back(std::move(copy));
        mDrawingIndices.push_back(getNumOfLayers() - 1);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/addLayer/1");
    }
}

void zkLayerManager::draw(zkDevice_OLD* device)
{
    for (long k : mDrawingIndices) {
        if (k < 0 || k >= getNumOfLayers())
            continue;
        zkLayer_OLD& layer = *mLayers[static_cast<size_t>(k)];
        const short flag = layer.getUseFractionalMetricsFlag();
        if (flag == zkLayer_OLD::kUndefined) {
            layer.draw(device);
        } else {
            const bool saved = device->getUseFractionalMetrics();
            device->setUseFractionalMetrics(flag != zkLayer_OLD::kOff);
            layer.draw(device);
            device->setUseFractionalMetrics(saved);
        }
        if (isLayerError(k))
            return;
    }
}

bool zkLayerManager::isLayerError(long i)
{
    if (i < 0 || i >= getNumOfLayers())
        return false;
    const zkLayer_OLD& layer = *mLayers[static_cast<size_t>(i)];
    if (!layer.isError())
        return false;
    if (layer.getError())
        setError(layer.getError());
    else
        setError(zkError::kOutOfMemory);
    return true;
}

bool zkLayerManager::getSpecs(zkObjectSpecs* specs) const
{
    for (auto it = mLayers.rbegin(); it != mLayers.rend(); ++it) {
        if ((*it)->getSpecs(specs))
            return true;
    }
    return false;
}

template <class Call>
void zkLayerManager::forEachLayer(Call call)
{
    for (auto& layer : mLayers)
        call(*layer);
}

void zkLayerManager::transform(const zkTransform2D_OLD* t)
{
    forEachLayer([t](zkLayer_OLD& l) { l.transform(t); });
}

void zkLayerManager::translate(float dx, float dy)
{
    forEachLayer([=](zkLayer_OLD& l) { l.translate(dx, dy); });
}

void zkLayerManager::translate(float distance, bool horizontal)
{
    forEachLayer([=](zkLayer_OLD& l) { l.translate(distance, horizontal); });
}

void zkLayerManager::rotate(float angle, float cx, float cy)
{
    forEachLayer([=](zkLayer_OLD& l) { l.rotate(angle, cx, cy); });
}

void zkLayerManager::rotate(float angle)
{
    forEachLayer([=](zkLayer_OLD& l) { l.rotate(angle); });
}

void zkLayerManager::flip(short kind, float cx, float cy)
{
    forEachLayer([=](zkLayer_OLD& l) { l.flip(kind, cx, cy); });
}

void zkLayerManager::flip(short kind)
{
    forEachLayer([=](zkLayer_OLD& l) { l.flip(kind); });
}

long zkLayerManager::getNumOfLayers() const { return static_cast<long>(mLayers.size()); }

const zkLayer_OLD* zkLayerManager::getLayer(long i) const
{
    return i >= 0 && i < getNumOfLayers() ? mLayers[static_cast<size_t>(i)].get() : nullptr;
}

long zkLayerManager::getObjectIndex(long i) const
{
    return getLayer(i) ? getLayer(i)->getObjectIndex() : zkGObject_OLD::kUndefined;
}

long zkLayerManager::getTypeID(long i) const
{
    return getLayer(i) ? getLayer(i)->getTypeID() : zkLayer_OLD::kUndefined;
}

long zkLayerManager::getSubTypeID(long i) const
{
    return getLayer(i) ? getLayer(i)->getSubTypeID() : zkLayer_OLD::kUndefined;
}

void zkLayerManager::moveToEndOfRun(long i, long stopTypeID)
{
    const long n = getNumOfLayers();
    if (i < 0 || i >= n)
        return;
    const long o = getObjectIndex(i);
    long j = i + 1;
    while (j < n && getObjectIndex(j) == o && getTypeID(j) != stopTypeID)
        ++j;
    if (j == n)
        bringLayerToFront(i);
    else
        moveLayer(i, j - 1);
}

void zkLayerManager::bringLayerToFront(long k) { zkDrawOrder::bringToFront(mDrawingIndices, k); }
void zkLayerManager::sendLayerToBack(long k) { zkDrawOrder::sendToBack(mDrawingIndices, k); }
void zkLayerManager::bringLayerForward(long k) { zkDrawOrder::bringForward(mDrawingIndices, k); }
void zkLayerManager::sendLayerBackward(long k) { zkDrawOrder::sendBackward(mDrawingIndices, k); }

short zkLayerManager::moveLayer(long a, long b)
{
    return zkDrawOrder::moveInFrontOf(mDrawingIndices, a, b);
}

void zkLayerManager::deleteNthLayer(long k) { zkDrawOrder::remove(mDrawingIndices, k); }

long zkLayerManager::findLayerIndexByID(long objectIndex, long typeID, long subTypeID) const
{
    for (long i = 0; i < getNumOfLayers(); ++i) {
        const zkLayer_OLD& l = *mLayers[static_cast<size_t>(i)];
        if (l.getObjectIndex() == objectIndex && l.getTypeID() == typeID &&
            l.getSubTypeID() == subTypeID)
            return i;
    }
    return zkLayer_OLD::kUndefined;
}

bool zkLayerManager::isEmpty() const { return mLayers.empty(); }
long zkLayerManager::getCurrentObjectIndex() const { return mCurrentObjectIndex; }
void zkLayerManager::setCurrentObjectIndex(long index) { mCurrentObjectIndex = index; }
const float* zkLayerManager::getCurrentClipRect() const { return mCurrentClipRect; }

void zkLayerManager::getCurrentClipRect(float* out) const
{
    std::copy(mCurrentClipRect, mCurrentClipRect + 4, out);
}

void zkLayerManager::setCurrentClipRect(const float* rect)
{
    std::copy(rect, rect + 4, mCurrentClipRect);
}

void zkLayerManager::resetCurrentClipRect()
{
    const float m = zkLimits::kMaxFloatValue;
    const float unlimited[4] = {-m, -m, m, m};
    setCurrentClipRect(unlimited);
}

void zkLayerManager::deleteLayers() { mLayers.clear(); }
void zkLayerManager::deleteDrawingIndices() { mDrawingIndices.clear(); }
const std::vector<long>& zkLayerManager::getDrawingIndices() const { return mDrawingIndices; }

void zkLayerManager::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long currentObjectIndex: ", mCurrentObjectIndex);
    zkLogFile::write(L"float currentClipRect: ", mCurrentClipRect[0], mCurrentClipRect[1],
                     mCurrentClipRect[2], mCurrentClipRect[3]);
    zkLogFile::write(L"long drawingIndices: ", mDrawingIndices);
    zkLogFile::write(L"long numOfLayers: ", getNumOfLayers());
    for (const auto& layer : mLayers)
        layer->dump(frame.getSubLevel(), frame.getPath());
}
