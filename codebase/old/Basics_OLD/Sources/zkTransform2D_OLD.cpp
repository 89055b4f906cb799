#include "zkTransform2D_OLD.h"

#include <algorithm>
#include <cmath>

zkTransform2D_OLD::zkTransform2D_OLD() : mA(1), mB(0), mC(0), mD(1), mTx(0), mTy(0) {}

zkTransform2D_OLD::~zkTransform2D_OLD() = default;

void zkTransform2D_OLD::setToRotation(float angle, float cx, float cy)
{
    float const c = std::cos(angle);
    float const s = std::sin(angle);
    mA = c;
    mB = s;
    mC = -s;
    mD = c;
    mTx = cx - cx * c + cy * s;
    mTy = cy - cx * s - cy * c;
}

void zkTransform2D_OLD::rotate(float angle, float cx, float cy)
{
    zkTransform2D_OLD r;
    r.setToRotation(angle, cx, cy);
    // This transform first, then the rotation.
    float const a = r.mA * mA + r.mC * mB;
    float const b = r.mB * mA + r.mD * mB;
    float const c = r.mA * mC + r.mC * mD;
    float const d = r.mB * mC + r.mD * mD;
    float const tx = r.mA * mTx + r.mC * mTy + r.mTx;
    float const ty = r.mB * mTx + r.mD * mTy + r.mTy;
    mA = a;
    mB = b;
    mC = c;
    mD = d;
    mTx = tx;
    mTy = ty;
}

void zkTransform2D_OLD::map(float& x, float& y) const
{
    float const nx = mA * x + mC * y + mTx;
    float const ny = mB * x + mD * y + mTy;
    x = nx;
    y = ny;
}

void zkTransform2D_OLD::transform(long count, float* xs, float* ys) const
{
    for (long i = 0; i < count; ++i)
        map(xs[i], ys[i]);
}

void zkTransform2D_OLD::transform(std::vector<float>& xs, std::vector<float>& ys) const
{
    size_t const n = std::min(xs.size(), ys.size());
    for (size_t i = 0; i < n; ++i)
        map(xs[i], ys[i]);
}

void zkTransform2D_OLD::transformBounds(float* b) const
{
    float xs[4] = {b[0], b[2], b[2], b[0]};
    float ys[4] = {b[1], b[1], b[3], b[3]};
    transform(4, xs, ys);
    b[0] = *std::min_element(xs, xs + 4);
    b[1] = *std::min_element(ys, ys + 4);
    b[2] = *std::max_element(xs, xs + 4);
    b[3] = *std::max_element(ys, ys + 4);
}
