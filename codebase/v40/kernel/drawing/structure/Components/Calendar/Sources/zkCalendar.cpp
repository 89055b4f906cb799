#include "zkCalendar.h"

#include <algorithm>

#include "zkAssign.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkLayerManager.h"
#include "zkSelectionKnobs.h"

zkCalendar::zkCalendar(const zkUserSettings* settings) : zkGObject_OLD(settings)
{
    mClassName = kClassName;
    zkCalendar::setDefaults();
}

zkCalendar::zkCalendar(zkAssign* statement)
    : zkGObject_OLD(statement ? statement->getUserSettings() : nullptr)
{
    mClassName = kClassName;
}

zkCalendar::zkCalendar(const zkCalendar* other)
    : zkGObject_OLD(other ? other->getUserSettings() : nullptr)
{
    mClassName = kClassName;
}

zkCalendar::~zkCalendar() = default;

short zkCalendar::getID() const { return static_cast<short>(kCalendar); }
bool zkCalendar::getSpecs(zkObjectSpecs*) { return false; }

// A calendar is a placeholder: it draws nothing and no transform moves it.
void zkCalendar::draw(zkDevice_OLD*) {}
void zkCalendar::drawShadowOnly(zkDevice_OLD*) {}
void zkCalendar::drawWithoutShadow(zkDevice_OLD*) {}
void zkCalendar::transform(const zkTransform2D_OLD*) {}
void zkCalendar::translate(float, float) {}
void zkCalendar::translate(float, bool) {}
void zkCalendar::rotate(float, float, float) {}
void zkCalendar::rotate(float) {}
void zkCalendar::flip(short, float, float) {}
void zkCalendar::flip(short) {}
void zkCalendar::setUp(const float*) {}
void zkCalendar::set(const zkCalendar*) {}
void zkCalendar::assign(zkAssign*) {}
void zkCalendar::setViewBounds(const float*) {}

void zkCalendar::setDefaults()
{
    mCorners.setEmptyBounds();
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setDoShowMidKnobs(true);
}

void zkCalendar::calculateBounds() { mCorners.calculateBounds(getSelectionKnobs()); }
const float* zkCalendar::getBounds() { return mCorners.getBounds(getSelectionKnobs()); }
float zkCalendar::getLeft() { return getBounds()[0]; }
float zkCalendar::getTop() { return getBounds()[1]; }
float zkCalendar::getWidth() { return getBounds()[2] - getBounds()[0]; }
float zkCalendar::getHeight() { return getBounds()[3] - getBounds()[1]; }

void zkCalendar::getBounds(float* out)
{
    if (out != nullptr)
        std::copy_n(getBounds(), 4, out);
}

void zkCalendar::getBoundsCenter(float* out)
{
    if (out == nullptr)
        return;
    const float* b = getBounds();
    out[0] = (b[0] + b[2]) / 2.0f;
    out[1] = (b[1] + b[3]) / 2.0f;
}

void zkCalendar::setLeft(float left) { mCorners.setLeft(left); }
void zkCalendar::setTop(float top) { mCorners.setTop(top); }
void zkCalendar::setWidth(float width) { mCorners.setWidth(width); }
void zkCalendar::setHeight(float height) { mCorners.setHeight(height); }

void zkCalendar::setRect(const std::vector<float>& x, const std::vector<float>& y)
{
    mCorners.setRect(x, y);
}

void zkCalendar::setRect(float left, float top, float width, float height)
{
    mCorners.setRect(left, top, width, height);
}

bool zkCalendar::contains(float x, float y) { return mCorners.contains(getSelectionKnobs(), x, y); }

bool zkCalendar::contains(const float* rect)
{
    return mCorners.contains(getSelectionKnobs(), rect);
}

bool zkCalendar::contains(float x, float y, float width, float height)
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkCalendar::setUpLayers(zkLayerManager* layerManager)
{
    if (layerManager != nullptr)
        layerManager->setCurrentObjectIndex(getIndex());
}

void zkCalendar::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (device == nullptr || !getIsVisible())
        return;
    getBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

void zkCalendar::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkCalendar");
    if (!frame.isActive())
        return;
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
}
