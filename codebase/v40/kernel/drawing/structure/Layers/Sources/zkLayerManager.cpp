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
        mHasOrder = other->mHasOrder;
        mNumInOrder = other->mNumInOrder;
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
        const long k = getNumOfLayers() - 1;
        if (!mHasOrder && k == mNumInOrder)
            ++mNumInOrder;
        else
            order().push_back(k);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/addLayer/1");
    }
}

std::vector<long>& zkLayerManager::order()
{
    if (!mHasOrder) {
        mDrawingIndices.resize(static_cast<std::size_t>(mNumInOrder));
        for (long k = 0; k < mNumInOrder; ++k)
            mDrawingIndices[static_cast<std::size_t>(k)] = k;
        mHasOrder = true;
    }
    return mDrawingIndices;
}

template <class Move>
void zkLayerManager::changeOrder(Move move, const wchar_t* location)
{
    try {
        move(order());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + location);
    }
}

void zkLayerManager::draw(zkDevice_OLD* device)
{
    const long n = mHasOrder ? static_cast<long>(mDrawingIndices.size()) : mNumInOrder;
    for (long i = 0; i < n; ++i) {
        const long k = mHasOrder ? mDrawingIndices[static_cast<size_t>(i)] : i;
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

void zkLayerManager::bringLayerToFront(long k)
{
    changeOrder([k](std::vector<long>& o) { zkDrawOrder::bringToFront(o, k); },
                L"/bringLayerToFront/1");
}

void zkLayerManager::sendLayerToBack(long k)
{
    changeOrder([k](std::vector<long>& o) { zkDrawOrder::sendToBack(o, k); },
                L"/sendLayerToBack/1");
}

void zkLayerManager::bringLayerForward(long k)
{
    changeOrder([k](std::vector<long>& o) { zkDrawOrder::bringForward(o, k); },
                L"/bringLayerForward/1");
}

void zkLayerManager::sendLayerBackward(long k)
{
    changeOrder([k](std::vector<long>& o) { zkDrawOrder::sendBackward(o, k); },
                L"/sendLayerBackward/1");
}

short zkLayerManager::moveLayer(long a, long b)
{
    short result = 0;
    changeOrder([&](std::vector<long>& o) { result = zkDrawOrder::moveInFrontOf(o, a, b); },
                L"/moveLayer/1");
    return result;
}

void zkLayerManager::deleteNthLayer(long k)
{
    changeOrder([k](std::vector<long>& o) { zkDrawOrder::remove(o, k); }, L"/deleteNthLayer/1");
}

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
void zkLayerManager::deleteDrawingIndices()
{
    mDrawingIndices.clear();
    mHasOrder = false;
    mNumInOrder = 0;
}

std::vector<long> zkLayerManager::getDrawingIndices() const
{
    if (mHasOrder)
        return mDrawingIndices;
    std::vector<long> inOrder(static_cast<std::size_t>(mNumInOrder));
    for (long k = 0; k < mNumInOrder; ++k)
        inOrder[static_cast<std::size_t>(k)] = k;
    return inOrder;
}

void zkLayerManager::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long currentObjectIndex: ", mCurrentObjectIndex);
    zkLogFile::write(L"float currentClipRect: ", mCurrentClipRect[0], mCurrentClipRect[1],
                     mCurrentClipRect[2], mCurrentClipRect[3]);
    zkLogFile::write(L"long drawingIndices: ", getDrawingIndices());
    zkLogFile::write(L"long numOfLayers: ", getNumOfLayers());
    for (const auto& layer : mLayers)
        layer->dump(frame.getSubLevel(), frame.getPath());
}
