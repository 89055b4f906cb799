#include "zkBarRuns.h"

#include <new>
#include <utility>

#include "zkBarBoxShape.h"
#include "zkBarChartItem.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"

zkBarRuns::zkBarRuns(zkLayer_OLD& layer, long room, bool severalLooks)
    : mLayer(layer), mRoom(room), mSeveralLooks(severalLooks)
{
}

zkBarRuns::~zkBarRuns() = default;

void zkBarRuns::add(zkBarChartItem& bar, const zkStroke_OLD* borderStroke,
                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                    short fillBorderFlags)
{
    if (fillBorderFlags == 0)
        return;
    bool const fill = bar.hasFill(fillBorderFlags), border = bar.hasBorder(fillBorderFlags);
    zkBarBox box{};
    // A texture is anchored on each bar's own copy of the paint.
    if ((fill && fillPaint && fillPaint->getID() == zkPaint_OLD::kTexture) || !bar.getBox(box)) {
        beforeOwnPath();
        bar.addToLayer(mLayer, borderStroke, borderPaint, fillPaint, fillBorderFlags);
        return;
    }
    addBox(bar, box,
           {fill, border, fill ? fillPaint : nullptr, border ? borderStroke : nullptr,
            border ? borderPaint : nullptr});
}

void zkBarRuns::add(zkBarChartItem& bar, const zkStroke_OLD* borderStroke,
                    const zkShadow_OLD* shadow, short fillBorderFlags)
{
    if (!shadow || fillBorderFlags == 0)
        return;
    zkBarBox box{};
    if (!bar.getBox(box)) {
        beforeOwnPath();
        bar.addToLayer(mLayer, borderStroke, shadow, fillBorderFlags);
        return;
    }
    // The shadow's path is the bar's outline moved by the offsets.
    float const dx = shadow->getXOffset(), dy = shadow->getYOffset();
    box.x0 += dx;
    box.x1 += dx;
    box.y0 += dy;
    box.y1 += dy;
    bool const fill = bar.hasFill(fillBorderFlags), border = bar.hasBorder(fillBorderFlags);
    addBox(bar, box,
           {fill, border, fill ? shadow->getPaint() : nullptr, border ? borderStroke : nullptr,
            border ? shadow->getPaint() : nullptr});
}

// The first bar of a path of its own makes the layer's room for the bars, if no run did.
void zkBarRuns::beforeOwnPath()
{
    finish();
    mLayer.reserveShapes(mRoom);
    mRoom = 0;
}

namespace {

// The look given to an object as a bar's path is given it.
template <class Look>
void giveLook(zkGObject_OLD& object, const Look& look)
{
    if (look.hasFill)
        object.setFillPaint(look.fill);
    if (look.hasBorder) {
        object.setBorderStroke(look.borderStroke);
        object.setBorderPaint(look.border);
    }
}

} // namespace

void zkBarRuns::startRun(zkBarChartItem& bar, const Look& look)
{
    auto run = std::make_unique<zkBarBoxes>(bar.getUserSettings());
    giveLook(*run, look);
    if (bar.isError(*run))
        return;
    // The first run takes the room for every bar, the others grow as they need.
    run->reserve(mRoom);
    mRoom = 0;
    mRun = std::move(run);
    mLooks.assign(1, look);
    mLastLook = 0;
}

bool zkBarRuns::findLook(zkBarChartItem& bar, const Look& look, std::uint16_t& number)
{
    // Bars of a series share a look, and the series' colours come round in turn: the look found
    // last is asked first, then those after it.
    std::size_t const n = mLooks.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t const i = (mLastLook + k) % n;
        if (mLooks[i] == look) {
            number = mLastLook = static_cast<std::uint16_t>(i);
            return true;
        }
    }
    if (!mSeveralLooks || n >= kMaxLooks)
        return false;
    zkPath2D_OLD made(bar.getUserSettings());
    giveLook(made, look);
    if (bar.isError(made))
        return false;
    // The run's number first: a look the list then has no room for is one the run never uses.
    std::uint16_t const added = mRun->addLook(*made.getAppearance());
    mLooks.push_back(look);
    number = mLastLook = added;
    return true;
}

void zkBarRuns::addBox(zkBarChartItem& bar, zkBarBox box, const Look& look)
{
    try {
        if (mRun && !findLook(bar, look, box.look))
            finish();
        if (!mRun) {
            startRun(bar, look);
            if (!mRun)
                return;
            box.look = 0;
            mFirst = box;
        }
        mRun->add(box);
    } catch (const std::bad_alloc&) {
        bar.setError(zkError::kOutOfMemory, kClassName + L"/add/1");
    }
}

void zkBarRuns::finish()
{
    if (!mRun)
        return;
    std::unique_ptr<zkBarBoxes> run = std::move(mRun);
    try {
        if (run->getNumOfBoxes() == 1 && run->getNumOfLooks() == 1) {
            auto alone = std::make_unique<zkBarBoxShape>(run->getUserSettings(), mFirst);
            alone->setAppearance(run->getAppearance());
            mLayer.addShape(std::move(alone));
        } else {
            mLayer.addShape(std::move(run));
        }
    } catch (const std::bad_alloc&) {
        mLayer.setError(zkError::kOutOfMemory, kClassName + L"/finish/1");
    }
}
