#include "zkBarChartItem3D.h"

#include <memory>

#include "zkBarProfile.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBasicPaint.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGradientPaint.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkString_v3.h"

namespace {

// A radial gradient cannot continue across a face seen edge-on: such faces take its last
// colour. A gradient without colours stays as it is.
std::unique_ptr<zkPaint_OLD> solidOfLastColor(const zkPaint_OLD* paint)
{
    auto const* gradient = dynamic_cast<const zkGradientPaint*>(paint);
    if (!gradient || !gradient->getLastColor())
        return nullptr;
    return std::make_unique<zkBasicPaint>(gradient->getLastColor());
}

} // namespace

zkBarChartItem3D::zkBarChartItem3D(const zkUserSettings* userSettings, const float* rect,
                                   short barDirection, const zkBarStyle* barStyle,
                                   const zkBaseChartDepthInfo* depthInfo, float xShift,
                                   float yShift, short barProfile)
    : zkBarChartItem(), mDepthInfo(depthInfo), mXDC{}, mYDC{}
{
    setClassName(kClassName);
    setUserSettings(userSettings);
    setBarDirection(barDirection);
    setBarStyle(barStyle);
    setBarProfile(barProfile);
    if (mDepthInfo)
        mDepthInfo->calculateBarBounds(rect, xShift, yShift, mXDC, mYDC);
    mCornerPoints.resize(8);
    for (int k = 0; k < 8; ++k)
        mCornerPoints[static_cast<std::size_t>(k)] = zkGRAPH::zkPoint2D(mXDC[k], mYDC[k]);
}

zkBarChartItem3D::~zkBarChartItem3D() = default;

void zkBarChartItem3D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                  short flags)
{
    if (flags == 0)
        return;
    switch (getBarProfileType()) {
    case zkGRAPH::zkBarProfile::kRect:
        addRectBar(layer, borderStroke, borderPaint, fillPaint, flags);
        break;
    case zkGRAPH::zkBarProfile::kOval:
        // Cylinders are not drawn in this build.
        break;
    case zkGRAPH::zkBarProfile::kPlate:
        addPlateBar(layer, borderStroke, borderPaint, fillPaint, flags);
        break;
    default:
        addMultigonBar(layer, borderStroke, borderPaint, fillPaint, flags);
        break;
    }
}

void zkBarChartItem3D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkShadow_OLD* shadow, short flags)
{
    if (!shadow || flags == 0)
        return;
    switch (getBarProfileType()) {
    case zkGRAPH::zkBarProfile::kRect:
        addRectBarShadow(layer, borderStroke, shadow, flags);
        break;
    case zkGRAPH::zkBarProfile::kOval:
        addOvalBarShadow(layer, borderStroke, shadow, flags);
        break;
    case zkGRAPH::zkBarProfile::kPlate:
        addPlateBarShadow(layer, borderStroke, shadow, flags);
        break;
    default:
        addMultigonBarShadow(layer, borderStroke, shadow, flags);
        break;
    }
}

void zkBarChartItem3D::addRectBarShadow(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                        const zkShadow_OLD* shadow, short flags)
{
    addShadowPath(layer, borderStroke, shadow, flags, true, L"addRectBarShadow");
}

void zkBarChartItem3D::addOvalBarShadow(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                        const zkShadow_OLD* shadow, short flags)
{
    addShadowPath(layer, borderStroke, shadow, flags, false, L"addOvalBarShadow");
}

void zkBarChartItem3D::addPlateBarShadow(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                         const zkShadow_OLD* shadow, short flags)
{
    addShadowPath(layer, borderStroke, shadow, flags, false, L"addPlateBarShadow");
}

void zkBarChartItem3D::addMultigonBarShadow(zkLayer_OLD& layer,
                                            const zkStroke_OLD* borderStroke,
                                            const zkShadow_OLD* shadow, short flags)
{
    addShadowPath(layer, borderStroke, shadow, flags, false, L"addMultigonBarShadow");
}

// The shadow paint is used as it is: a shadow is not lit.
void zkBarChartItem3D::addShadowPath(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                     const zkShadow_OLD* shadow, short flags, bool backFace,
                                     const wchar_t* operation)
{
    try {
        auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
        if (backFace) {
            path->moveTo(mXDC[0], mYDC[0]);
            for (int k = 1; k < 4; ++k)
                path->lineTo(mXDC[k], mYDC[k]);
            path->close();
        }
        path->translate(shadow->getXOffset(), shadow->getYOffset());
        if (hasFill(flags))
            path->setFillPaint(shadow->getPaint());
        if (hasBorder(flags)) {
            path->setBorderStroke(borderStroke);
            zkStroke_OLD* stroke = path->getBorderStroke();
            if (stroke && backFace) {
                stroke->setLineJoin(zkStroke_OLD::kJoinRound);
                stroke->setLineCap(zkStroke_OLD::kCapRound);
            }
            path->setBorderPaint(shadow->getPaint());
        }
        addPathToLayer(layer, std::move(path));
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/" + operation + L"/1");
    }
}

void zkBarChartItem3D::addRectBar(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                  short flags)
{
    addRectBack(layer, borderStroke, borderPaint, fillPaint, flags);
    addRectLeft(layer, borderStroke, borderPaint, fillPaint, flags);
    addRectBottom(layer, borderStroke, borderPaint, fillPaint, flags);
    addRectRight(layer, borderStroke, borderPaint, fillPaint, flags);
    addRectTop(layer, borderStroke, borderPaint, fillPaint, flags);
    addRectFront(layer, borderStroke, borderPaint, fillPaint, flags);
}

void zkBarChartItem3D::addRectBack(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                   const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    static constexpr int kCorners[4] = {0, 1, 2, 3};
    addFace(layer, kCorners, PaintRule::Back, 0.25f, s, b, f, flags, L"addRectBack");
}

void zkBarChartItem3D::addRectLeft(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                   const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    static constexpr int kCorners[4] = {4, 0, 3, 7};
    addFace(layer, kCorners, PaintRule::Side, 0.25f, s, b, f, flags, L"addRectLeft");
}

void zkBarChartItem3D::addRectBottom(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                     const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    static constexpr int kCorners[4] = {4, 5, 1, 0};
    addFace(layer, kCorners, PaintRule::Side, 0.25f, s, b, f, flags, L"addRectBottom");
}

void zkBarChartItem3D::addRectRight(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                    const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    static constexpr int kCorners[4] = {5, 1, 2, 6};
    addFace(layer, kCorners, PaintRule::Side, 0.25f, s, b, f, flags, L"addRectRight");
}

void zkBarChartItem3D::addRectTop(zkLayer_OLD& layer, const zkStroke_OLD* s, const zkPaint_OLD* b,
                                  const zkPaint_OLD* f, short flags)
{
    static constexpr int kCorners[4] = {7, 6, 2, 3};
    addFace(layer, kCorners, PaintRule::Side, 0.13f, s, b, f, flags, L"addRectTop");
}

void zkBarChartItem3D::addRectFront(zkLayer_OLD& layer, const zkStroke_OLD* s,
                                    const zkPaint_OLD* b, const zkPaint_OLD* f, short flags)
{
    static constexpr int kCorners[4] = {4, 5, 6, 7};
    addFace(layer, kCorners, PaintRule::Unchanged, 0.0f, s, b, f, flags, L"addRectFront");
}

void zkBarChartItem3D::addPlateBar(zkLayer_OLD& layer, const zkStroke_OLD*, const zkPaint_OLD*,
                                   const zkPaint_OLD*, short)
{
    addEmptyPath(layer, L"addPlateBar");
}

void zkBarChartItem3D::addMultigonBar(zkLayer_OLD& layer, const zkStroke_OLD*, const zkPaint_OLD*,
                                      const zkPaint_OLD*, short)
{
    addEmptyPath(layer, L"addMultigonBar");
}

void zkBarChartItem3D::addEmptyPath(zkLayer_OLD& layer, const wchar_t* operation)
{
    try {
        auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
        addPathToLayer(layer, std::move(path));
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/" + operation + L"/1");
    }
}

void zkBarChartItem3D::addFace(zkLayer_OLD& layer, const int* corners, PaintRule rule,
                               float darkening, const zkStroke_OLD* borderStroke,
                               const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                               short flags, const wchar_t* operation)
{
    try {
        auto path = std::make_unique<zkPath2D_OLD>(getUserSettings());
        path->moveTo(mXDC[corners[0]], mYDC[corners[0]]);
        for (int k = 1; k < 4; ++k)
            path->lineTo(mXDC[corners[k]], mYDC[corners[k]]);
        path->close();
        // The face's own version of a lent paint: edge-on faces cannot show a radial
        // gradient. Linear gradients are used as they are in this build.
        auto facePaint = [rule](const zkPaint_OLD* paint) -> std::unique_ptr<zkPaint_OLD> {
            if (rule == PaintRule::Unchanged || !paint ||
                paint->getID() != zkPaint_OLD::kRadialGradient)
                return nullptr;
            return solidOfLastColor(paint);
        };
        if (hasFill(flags)) {
            auto const made = facePaint(fillPaint);
            path->setFillPaint(made ? made.get() : fillPaint);
            if (path->getFillPaint() && darkening > 0.0f)
                path->getFillPaint()->darken(darkening);
        }
        if (hasBorder(flags)) {
            path->setBorderStroke(borderStroke);
            if (zkStroke_OLD* stroke = path->getBorderStroke()) {
                stroke->setLineJoin(zkStroke_OLD::kJoinRound);
                stroke->setLineCap(zkStroke_OLD::kCapRound);
            }
            auto const made = facePaint(borderPaint);
            path->setBorderPaint(made ? made.get() : borderPaint);
            if (path->getBorderPaint() && darkening > 0.0f)
                path->getBorderPaint()->darken(darkening);
        }
        addPathToLayer(layer, std::move(path));
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/" + operation + L"/1");
    }
}

void zkBarChartItem3D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float xDC[8]: ", 8L, mXDC);
    zkLogFile::write(L"float yDC[8]: ", 8L, mYDC);
    zkBarChartItem::dump(level, frame.getPath());
}
