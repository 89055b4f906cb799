#ifndef ZKLAYERMANAGER_H
#define ZKLAYERMANAGER_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkDevice_OLD;
class zkLayer_OLD;
class zkObjectSpecs;
class zkTransform2D_OLD;
class zkUserSettings;

// All layers of one drawing and the order they are drawn in. While the components build
// their layers it also carries the current object index, stamped on every layer it
// takes, and the clip rectangle that new layers of the current object take.
class zkLayerManager : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkLayerManager";

    explicit zkLayerManager(const zkUserSettings* settings);
    // A copy holds copies of the other manager's layers in the same draw order.
    explicit zkLayerManager(const zkLayerManager* other);
    ~zkLayerManager() override;

    virtual bool getSpecs(zkObjectSpecs* specs) const;
    virtual void setUp();
    virtual void draw(zkDevice_OLD* device);
    virtual void addLayer(const zkLayer_OLD& layer);
    // As above, but takes the layer's objects instead of copying them (the caller's layer
    // is left empty): for layers built only to be handed over.
    virtual void addLayer(zkLayer_OLD&& layer);
    virtual void set(const zkLayerManager* other);
    virtual void transform(const zkTransform2D_OLD* transform);
    virtual void translate(float dx, float dy);
    virtual void translate(float distance, bool horizontal);
    virtual void rotate(float angle, float cx, float cy);
    virtual void rotate(float angle);
    virtual void flip(short kind, float cx, float cy);
    virtual void flip(short kind);
    virtual long getNumOfLayers() const;
    virtual long getObjectIndex(long i) const;
    virtual long getTypeID(long i) const;
    virtual long getSubTypeID(long i) const;
    virtual void bringLayerToFront(long k);
    virtual void sendLayerToBack(long k);
    virtual void bringLayerForward(long k);
    virtual void sendLayerBackward(long k);
    virtual short moveLayer(long a, long b);
    virtual void deleteNthLayer(long k);
    virtual long findLayerIndexByID(long objectIndex, long typeID, long subTypeID) const;
    virtual bool isEmpty() const;
    virtual long getCurrentObjectIndex() const;
    virtual void setCurrentObjectIndex(long index);
    virtual const float* getCurrentClipRect() const;
    virtual void getCurrentClipRect(float* out) const;
    virtual void setCurrentClipRect(const float* rect);
    virtual void resetCurrentClipRect();
    virtual void dump(short level, const std::wstring& parentPath) const;

    void deleteLayers();
    // Moves layer i to the end of the run of layers of its object that follows it, before
    // the first layer of the stop type: drawn over the object's other layers there.
    void moveToEndOfRun(long i, long stopTypeID);
    void deleteDrawingIndices();
    bool isLayerError(long i);

    const zkLayer_OLD* getLayer(long i) const;
    std::vector<long> getDrawingIndices() const;

private:
    template <class Layer> void appendLayer(Layer&& layer);
    template <class Call>
    void forEachLayer(Call call);
    // The draw order as a list of its own, made from the layers in the order they were added
    // when there was none; throws std::bad_alloc.
    std::vector<long>& order();
    // A move of the draw order; out of memory for the order is recorded at the location.
    template <class Move>
    void changeOrder(Move move, const wchar_t* location);

    const zkUserSettings* mUserSettings;
    // The draw order: the first mNumInOrder layers in the order they were added until a move,
    // or a layer added out of that order (after the layers were deleted), makes it a list in
    // mDrawingIndices (a drawing of 100,000 tasks draws its layers as added).
    bool mHasOrder = false;
    long mNumInOrder = 0;
    std::vector<long> mDrawingIndices;
    std::vector<std::unique_ptr<zkLayer_OLD>> mLayers;
    long mCurrentObjectIndex;
    float mCurrentClipRect[4];
};

#endif
