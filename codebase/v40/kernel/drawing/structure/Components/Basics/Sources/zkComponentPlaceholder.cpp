/*
 * Answers the geometric queries of a component from its corners alone and turns drawing,
 * transforms and statements into no-ops. Setters write to mCorners; the getters go through
 * getBounds(), which yields left, top, right, bottom. The selection knobs are handed to mCorners
 * with each bounds or hit query, so corners and knobs are dealt with in one place. Derived classes
 * override what they need, such as assign.
 */
#include "zkComponentPlaceholder.h"

#include <algorithm>

#include "zkAssign.h"
#include "zkDevice_OLD.h"
#include "zkLayerManager.h"
#include "zkSelectionKnobs.h"

zkComponentPlaceholder::zkComponentPlaceholder(const zkUserSettings* settings)
    : zkGObject_OLD(settings)
{
}

bool zkComponentPlaceholder::getSpecs(zkObjectSpecs*) { return false; }

// A placeholder draws nothing and no transform moves it.
void zkComponentPlaceholder::draw(zkDevice_OLD*) {}
void zkComponentPlaceholder::drawShadowOnly(zkDevice_OLD*) {}
void zkComponentPlaceholder::drawWithoutShadow(zkDevice_OLD*) {}
void zkComponentPlaceholder::transform(const zkTransform2D_OLD*) {}
void zkComponentPlaceholder::translate(float, float) {}
void zkComponentPlaceholder::translate(float, bool) {}
void zkComponentPlaceholder::rotate(float, float, float) {}
void zkComponentPlaceholder::rotate(float) {}
void zkComponentPlaceholder::flip(short, float, float) {}
void zkComponentPlaceholder::flip(short) {}
void zkComponentPlaceholder::setUp(const float*) {}
void zkComponentPlaceholder::assign(zkAssign*) {}
void zkComponentPlaceholder::setViewBounds(const float*) {}

void zkComponentPlaceholder::setDefaults()
{
    mCorners.setEmptyBounds();
    // An object may have no knobs, so the pointer is tested before use.
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setDoShowMidKnobs(true);
}

void zkComponentPlaceholder::calculateBounds() { mCorners.calculateBounds(getSelectionKnobs()); }

const float* zkComponentPlaceholder::getBounds()
{
    return mCorners.getBounds(getSelectionKnobs());
}

float zkComponentPlaceholder::getLeft() { return getBounds()[0]; }
float zkComponentPlaceholder::getTop() { return getBounds()[1]; }
// The third and fourth bounds are the right and bottom edges, so a size is a difference: bounds
// 10, 20, 40, 60 give width 30 and height 40.
float zkComponentPlaceholder::getWidth() { return getBounds()[2] - getBounds()[0]; }
float zkComponentPlaceholder::getHeight() { return getBounds()[3] - getBounds()[1]; }

void zkComponentPlaceholder::getBounds(float* out)
{
    if (out != nullptr)
        std::copy_n(getBounds(), 4, out);
}

void zkComponentPlaceholder::getBoundsCenter(float* out)
{
    if (out == nullptr)
        return;
    const float* b = getBounds();
    out[0] = (b[0] + b[2]) / 2.0f;
    out[1] = (b[1] + b[3]) / 2.0f;
}

void zkComponentPlaceholder::setLeft(float left) { mCorners.setLeft(left); }
void zkComponentPlaceholder::setTop(float top) { mCorners.setTop(top); }
void zkComponentPlaceholder::setWidth(float width) { mCorners.setWidth(width); }
void zkComponentPlaceholder::setHeight(float height) { mCorners.setHeight(height); }

void zkComponentPlaceholder::setRect(const std::vector<float>& x, const std::vector<float>& y)
{
    mCorners.setRect(x, y);
}

void zkComponentPlaceholder::setRect(float left, float top, float width, float height)
{
    mCorners.setRect(left, top, width, height);
}

bool zkComponentPlaceholder::contains(float x, float y)
{
    return mCorners.contains(getSelectionKnobs(), x, y);
}

bool zkComponentPlaceholder::contains(const float* rect)
{
    return mCorners.contains(getSelectionKnobs(), rect);
}

bool zkComponentPlaceholder::contains(float x, float y, float width, float height)
{
    // The rectangle test takes edges, not sizes: x 10, y 20, width 30, height 40 becomes 10, 20,
    // 40, 60.
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkComponentPlaceholder::setUpLayers(zkLayerManager* layerManager)
{
    // Only the object index is passed on. No layer is added, yet the component keeps its place in
    // the numbering.
    if (layerManager != nullptr)
        layerManager->setCurrentObjectIndex(getIndex());
}

void zkComponentPlaceholder::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (device == nullptr || !getIsVisible())
        return;
    // The result is dropped on purpose: the call hands the knobs to mCorners before the device
    // draws them.
    getBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}
