#include "zkBubbleOvals.h"

#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkRect.h"

#include <algorithm>
#include <new>

namespace {
// An oval is a move, four curves and a close: 13 points and 6 verbs.
constexpr long kOvalPoints = 13;
constexpr long kOvalVerbs = 6;

void setEmpty(float* bounds)
{
    bounds[0] = bounds[1] = zkLimits::kMaxFloatValue;
    bounds[2] = bounds[3] = -zkLimits::kMaxFloatValue;
}
} // namespace

zkBubbleOvals::zkBubbleOvals(const zkUserSettings* settings) : zkGObject_OLD(settings)
{
    mClassName = kClassName;
    setEmpty(mBounds);
}

zkBubbleOvals::zkBubbleOvals(const zkBubbleOvals* other)
    : zkGObject_OLD(other->getUserSettings())
{
    mClassName = kClassName;
    setEmpty(mBounds);
    setError(other->getError());
    if (!isError()) {
        setAppearance(other->getAppearance());
        copyStateOf(*other);
    }
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    mOvals = other->mOvals;
    mPaths.reserve(other->mPaths.size());
    for (auto const& path : other->mPaths)
        mPaths.push_back(std::make_unique<zkPath2D_OLD>(path.get()));
}

zkBubbleOvals::~zkBubbleOvals() = default;

short zkBubbleOvals::getID() const { return short(kBubbleOvals); }

void zkBubbleOvals::reserve(long count)
{
    if (count > 0)
        mOvals.reserve(std::size_t(count));
}

void zkBubbleOvals::add(float x, float y, float r)
{
    if (mPaths.empty())
        mOvals.push_back({x, y, r});
    else
        mPaths.push_back(pathOf({x, y, r}));
    mDoRecalcBounds = true;
}

long zkBubbleOvals::getNumOfOvals() const
{
    return long(mPaths.empty() ? mOvals.size() : mPaths.size());
}

std::unique_ptr<zkPath2D_OLD> zkBubbleOvals::pathOf(Oval const& o) const
{
    auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
    path->setCapacity(kOvalPoints, kOvalVerbs);
    path->addOval(o.x - o.r, o.y - o.r, 2.0f * o.r, 2.0f * o.r);
    path->setAppearance(getAppearance());
    return path;
}

std::unique_ptr<zkPath2D_OLD> zkBubbleOvals::makePath(long k) const
{
    if (k < 0 || k >= getNumOfOvals())
        return nullptr;
    if (!mPaths.empty())
        return std::make_unique<zkPath2D_OLD>(mPaths[std::size_t(k)].get());
    return pathOf(mOvals[std::size_t(k)]);
}

// One path takes every circle in turn: the lists, bounds and look a device is given are
// those of the circle's own path.
template <class Visit>
bool zkBubbleOvals::forEachPath(bool backwards, Visit visit)
{
    long const n = getNumOfOvals();
    if (!mPaths.empty()) {
        for (long i = 0; i < n; ++i)
            if (visit(*mPaths[std::size_t(backwards ? n - 1 - i : i)]))
                return true;
        return false;
    }
    if (n == 0)
        return false;
    zkPath2D_OLD path(getUserSettings());
    path.setCapacity(kOvalPoints, kOvalVerbs);
    path.setAppearance(getAppearance());
    if (path.isError()) {
        setError(path.getError());
        return true;
    }
    for (long i = 0; i < n; ++i) {
        Oval const& o = mOvals[std::size_t(backwards ? n - 1 - i : i)];
        path.reset();
        path.addOval(o.x - o.r, o.y - o.r, 2.0f * o.r, 2.0f * o.r);
        if (visit(path))
            return true;
    }
    return false;
}

// A circle whose drawing fails ends the run with its error, as the layer ends at a path
// whose drawing fails.
void zkBubbleOvals::drawParts(zkDevice_OLD* device, Part part)
{
    if (!device || !getIsVisible())
        return;
    try {
        forEachPath(false, [&](zkPath2D_OLD& path) {
            if (part == Part::Both)
                path.draw(device);
            else if (part == Part::ShadowOnly)
                path.drawShadowOnly(device);
            else
                path.drawWithoutShadow(device);
            if (!path.isError())
                return false;
            setError(path.getError());
            return true;
        });
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/draw/1");
    }
}

void zkBubbleOvals::draw(zkDevice_OLD* device) { drawParts(device, Part::Both); }

void zkBubbleOvals::drawShadowOnly(zkDevice_OLD* device) { drawParts(device, Part::ShadowOnly); }

void zkBubbleOvals::drawWithoutShadow(zkDevice_OLD* device)
{
    drawParts(device, Part::WithoutShadow);
}

bool zkBubbleOvals::getSpecs(zkObjectSpecs* specs)
{
    if (!specs)
        return false;
    bool hit = false;
    try {
        hit = forEachPath(true, [&](zkPath2D_OLD& path) {
            return !path.isError() && specs->contains(path.getBounds()) &&
                   path.contains(specs->getXCursor(), specs->getYCursor());
        });
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/getSpecs/1");
        return false;
    }
    if (!hit || isError())
        return false;
    specs->setID(kPath2D);
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

void zkBubbleOvals::makePaths()
{
    if (!mPaths.empty() || mOvals.empty())
        return;
    std::vector<std::unique_ptr<zkPath2D_OLD>> paths;
    paths.reserve(mOvals.size());
    for (Oval const& o : mOvals)
        paths.push_back(pathOf(o));
    mPaths.swap(paths);
    mOvals.clear();
    mOvals.shrink_to_fit();
}

template <class Change>
void zkBubbleOvals::changeEach(Change change, const wchar_t* location)
{
    try {
        makePaths();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
        return;
    }
    for (auto& path : mPaths)
        change(*path);
    mDoRecalcBounds = true;
}

void zkBubbleOvals::transform(const zkTransform2D_OLD* t)
{
    changeEach([t](zkPath2D_OLD& p) { p.transform(t); }, L"/transform/1");
}

void zkBubbleOvals::translate(float dx, float dy)
{
    changeEach([=](zkPath2D_OLD& p) { p.translate(dx, dy); }, L"/translate/1");
}

void zkBubbleOvals::translate(float distance, bool horizontal)
{
    changeEach([=](zkPath2D_OLD& p) { p.translate(distance, horizontal); }, L"/translate/2");
}

void zkBubbleOvals::rotate(float angle, float cx, float cy)
{
    changeEach([=](zkPath2D_OLD& p) { p.rotate(angle, cx, cy); }, L"/rotate/1");
}

void zkBubbleOvals::rotate(float angle)
{
    changeEach([=](zkPath2D_OLD& p) { p.rotate(angle); }, L"/rotate/2");
}

void zkBubbleOvals::flip(short kind, float cx, float cy)
{
    changeEach([=](zkPath2D_OLD& p) { p.flip(kind, cx, cy); }, L"/flip/1");
}

void zkBubbleOvals::flip(short kind)
{
    changeEach([=](zkPath2D_OLD& p) { p.flip(kind); }, L"/flip/2");
}

void zkBubbleOvals::setLeft(float left)
{
    changeEach([=](zkPath2D_OLD& p) { p.setLeft(left); }, L"/setLeft/1");
}

void zkBubbleOvals::setTop(float top)
{
    changeEach([=](zkPath2D_OLD& p) { p.setTop(top); }, L"/setTop/1");
}

void zkBubbleOvals::setWidth(float width)
{
    changeEach([=](zkPath2D_OLD& p) { p.setWidth(width); }, L"/setWidth/1");
}

void zkBubbleOvals::setHeight(float height)
{
    changeEach([=](zkPath2D_OLD& p) { p.setHeight(height); }, L"/setHeight/1");
}

const float* zkBubbleOvals::getBounds()
{
    if (!mDoRecalcBounds)
        return mBounds;
    setEmpty(mBounds);
    try {
        forEachPath(false, [&](zkPath2D_OLD& path) {
            zkRect::unionRect(mBounds, path.getBounds(), mBounds);
            return false;
        });
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/getBounds/1");
        return mBounds;
    }
    mDoRecalcBounds = false;
    return mBounds;
}

void zkBubbleOvals::getBounds(float* out)
{
    const float* b = getBounds();
    std::copy(b, b + 4, out);
}

void zkBubbleOvals::getBoundsCenter(float* out)
{
    const float* b = getBounds();
    out[0] = (b[0] + b[2]) * 0.5f;
    out[1] = (b[1] + b[3]) * 0.5f;
}

float zkBubbleOvals::getLeft() { return getBounds()[0]; }
float zkBubbleOvals::getTop() { return getBounds()[1]; }
float zkBubbleOvals::getWidth() { return getBounds()[2] - getBounds()[0]; }
float zkBubbleOvals::getHeight() { return getBounds()[3] - getBounds()[1]; }

bool zkBubbleOvals::contains(float x, float y)
{
    try {
        return forEachPath(false, [&](zkPath2D_OLD& path) { return path.contains(x, y); });
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/contains/1");
        return false;
    }
}

bool zkBubbleOvals::contains(const float* rect)
{
    if (!rect)
        return false;
    try {
        return forEachPath(false, [&](zkPath2D_OLD& path) { return path.contains(rect); });
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/contains/2");
        return false;
    }
}

bool zkBubbleOvals::contains(float x, float y, float width, float height)
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkBubbleOvals::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(L"long numOfOvals: ", getNumOfOvals());
    for (Oval const& o : mOvals)
        zkLogFile::write(L"float oval: ", o.x, o.y, o.r);
    for (auto const& path : mPaths)
        path->dump(frame.getSubLevel(), frame.getPath());
}
