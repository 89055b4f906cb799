#include "zkTransformations.h"

#include <algorithm>

namespace zkGRAPH {

zkTransformations::zkTransformations()
    : mRotate(0.0), mDoRecalcTransform2D(true), mReferenceWidth(0.0), mReferenceHeight(0.0)
{
}

zkTransformations* zkTransformations::clone() const { return new zkTransformations(*this); }

// A new step makes the cached transform stale.
bool zkTransformations::addKind(long kind)
{
    if (std::find(mTransforms.begin(), mTransforms.end(), kind) != mTransforms.end())
        return false;
    mTransforms.push_back(kind);
    mDoRecalcTransform2D = true;
    return true;
}

bool zkTransformations::addTranslate(std::vector<zkLength> const& values)
{
    if (!addKind(kTranslate))
        return false;
    mTranslate = values;
    return true;
}

bool zkTransformations::addScale(std::vector<zkLength> const& values)
{
    if (!addKind(kScale))
        return false;
    mScale = values;
    return true;
}

bool zkTransformations::addRotate(double angle)
{
    return addRotate(angle, std::vector<zkLength>());
}

bool zkTransformations::addRotate(double angle, std::vector<zkLength> const& pivot)
{
    if (!addKind(kRotate))
        return false;
    mRotate = angle;
    mRotatePivot = pivot;
    return true;
}

bool zkTransformations::addShear(std::vector<double> const& values)
{
    if (!addKind(kShear))
        return false;
    mShear = values;
    return true;
}

zkTransform2D const& zkTransformations::getTransform2D(zkSize2D const& reference) const
{
    if (mDoRecalcTransform2D || reference.getWidth() != mReferenceWidth ||
        reference.getHeight() != mReferenceHeight)
        calculateTransform2D(reference);
    return mTransform2D;
}

// One value stands for both axes; any count other than one or two skips the step.
void zkTransformations::calculateTransform2D(zkSize2D const& reference) const
{
    double const w = reference.getWidth();
    double const h = reference.getHeight();
    mTransform2D.setToIdentity();
    for (long kind : mTransforms) {
        switch (kind) {
        case kTranslate:
            if (mTranslate.size() == 1 || mTranslate.size() == 2)
                mTransform2D.translate(mTranslate.front().getLength(w),
                                       mTranslate.back().getLength(h));
            break;
        case kScale:
            if (mScale.size() == 1 || mScale.size() == 2)
                mTransform2D.scale(mScale.front().getLength(w), mScale.back().getLength(h));
            break;
        case kRotate:
            if (mRotatePivot.size() == 2)
                mTransform2D.rotate(mRotate, mRotatePivot[0].getLength(w),
                                    mRotatePivot[1].getLength(h));
            else
                mTransform2D.rotate(mRotate);
            break;
        case kShear:
            if (mShear.size() == 1 || mShear.size() == 2)
                mTransform2D.shear(mShear.front(), mShear.back());
            break;
        default:
            break;
        }
    }
    mReferenceWidth = w;
    mReferenceHeight = h;
    mDoRecalcTransform2D = false;
}

} // namespace zkGRAPH
