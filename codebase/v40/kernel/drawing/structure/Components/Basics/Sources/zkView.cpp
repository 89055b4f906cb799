#include "zkView.h"

#include <algorithm>
#include <new>

#include "zkAssign.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkMath.h"

zkView::zkView(const zkUserSettings* settings)
    : zkGObject_OLD(settings), mObjectCounter(0), mX{0, 0, 0, 0}, mY{0, 0, 0, 0},
      mSubViewLevel(0), mParent(nullptr), mBounds{0, 0, 0, 0}
{
}

zkView::zkView(zkView* parent, zkAssign* statement, short level)
    : zkView(statement ? statement->getUserSettings() : nullptr)
{
    mParent = parent;
    mSubViewLevel = level;
    long const k = statement ? statement->getArgumentOffset() : 0;
    float const left = statement ? statement->getFloat(k) : 0.0f;
    float const top = statement ? statement->getFloat(k + 1) : 0.0f;
    float const width = statement ? statement->getFloat(k + 2) : 0.0f;
    float const height = statement ? statement->getFloat(k + 3) : 0.0f;
    float const parentLeft = parent ? parent->getLeft() : 0.0f;
    float const parentTop = parent ? parent->getTop() : 0.0f;
    setRect(left + parentLeft, top + parentTop, width, height);
}

zkView::~zkView() = default;

short zkView::getID() const { return static_cast<short>(kView); }
bool zkView::getSpecs(zkObjectSpecs*) { return false; }

// A view never draws: its parts reach the picture through the layers.
void zkView::draw(zkDevice_OLD*) {}
void zkView::drawShadowOnly(zkDevice_OLD*) {}
void zkView::drawWithoutShadow(zkDevice_OLD*) {}

// Nothing in a chart script moves a whole view; the interactive transforms come with the
// view geometry.
void zkView::transform(const zkTransform2D_OLD*) {}
void zkView::translate(float, float) {}
void zkView::translate(float, bool) {}
void zkView::rotate(float, float, float) {}
void zkView::rotate(float) {}
void zkView::flip(short, float, float) {}
void zkView::flip(short) {}

// Corners run bottom-left, bottom-right, top-right, top-left with y growing downwards.
void zkView::setRect(float left, float top, float width, float height)
{
    mX[0] = left;
    mX[1] = left + width;
    mX[2] = left + width;
    mX[3] = left;
    mY[0] = top + height;
    mY[1] = top + height;
    mY[2] = top;
    mY[3] = top;
    recalcBounds();
}

void zkView::recalcBounds()
{
    mBounds[0] = *std::min_element(mX, mX + 4);
    mBounds[1] = *std::min_element(mY, mY + 4);
    mBounds[2] = *std::max_element(mX, mX + 4);
    mBounds[3] = *std::max_element(mY, mY + 4);
}

float zkView::getLeft() { return mBounds[0]; }
float zkView::getTop() { return mBounds[1]; }
float zkView::getWidth() { return mBounds[2] - mBounds[0]; }
float zkView::getHeight() { return mBounds[3] - mBounds[1]; }
const float* zkView::getBounds() { return mBounds; }

void zkView::getBounds(float* out)
{
    if (out != nullptr)
        std::copy(mBounds, mBounds + 4, out);
}

void zkView::getBoundsCenter(float* out)
{
    if (out == nullptr)
        return;
    out[0] = (mBounds[0] + mBounds[2]) / 2.0f;
    out[1] = (mBounds[1] + mBounds[3]) / 2.0f;
}

void zkView::setLeft(float left) { setRect(left, getTop(), getWidth(), getHeight()); }
void zkView::setTop(float top) { setRect(getLeft(), top, getWidth(), getHeight()); }
void zkView::setWidth(float width) { setRect(getLeft(), getTop(), width, getHeight()); }
void zkView::setHeight(float height) { setRect(getLeft(), getTop(), getWidth(), height); }

bool zkView::contains(float x, float y)
{
    return x >= mBounds[0] && x <= mBounds[2] && y >= mBounds[1] && y <= mBounds[3];
}

bool zkView::contains(const float* rect)
{
    return rect != nullptr && contains(rect[0], rect[1]) && contains(rect[2], rect[3]);
}

bool zkView::contains(float x, float y, float width, float height)
{
    return contains(x, y) && contains(x + width, y + height);
}

void zkView::setIndex(long index)
{
    zkGObject_OLD::setIndex(index);
    mObjectCounter = index;
}

void zkView::setUp(const float* bounds)
{
    for (auto& object : mObjects) {
        object->setUp(bounds);
        if (object->isError()) {
            setError(object->getError());
            return;
        }
    }
}

bool zkView::isMainView() const { return mParent == nullptr; }

zkView* zkView::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return this;
    if (statement->getGroupIndex() == zkFunction::kGroupLayout)
        return assignLayout(statement);
    refuse(statement);
    return this;
}

zkView* zkView::assignLayout(zkAssign* statement)
{
    long const k = statement->getArgumentOffset();
    switch (statement->getFnIndex()) {
    case zkFunction::kOpenDrawing:
        setRect(0.0f, 0.0f, static_cast<float>(zkGRAPH::zkMath::round(statement->getFloat(k), 0)),
                static_cast<float>(zkGRAPH::zkMath::round(statement->getFloat(k + 1), 0)));
        return this;
    case zkFunction::kOpenView: {
        if (mSubViewLevel >= kMaxSubViewLevels) {
            setError(zkError::kTooManySubViews, std::wstring(kClassName) + L"/tooManySubViews/1");
            return this;
        }
        try {
            auto view = std::make_unique<zkView>(this, statement, short(mSubViewLevel + 1));
            zkView* const created = view.get();
            mObjects.push_back(std::move(view));
            created->setIndex(++mObjectCounter);
            return created;
        } catch (std::bad_alloc const&) {
            setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignLayout/1");
            return this;
        }
    }
    case zkFunction::kCloseView:
        if (mParent != nullptr)
            return mParent;
        setError(zkError::kViewCloseError);
        return this;
    case zkFunction::kOpenChart:
    case zkFunction::kCloseChart:
        refuse(statement);
        return this;
    default:
        return this;
    }
}

void zkView::refuse(zkAssign* statement)
{
    if (zkError* error = getError())
        error->set(L"The statement " + zkFunction::getFunctionName(statement->getFnIndex()) +
                   L"(...) is not available in this version.");
}
