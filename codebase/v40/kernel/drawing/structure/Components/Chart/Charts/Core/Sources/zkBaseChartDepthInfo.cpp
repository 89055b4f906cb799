/*
 * Keeps the depth vector and tilt of a chart and turns a flat bar rectangle into the eight corner
 * points of a solid bar. setDepth and setTiltAngle store each angle together with its sine and
 * cosine, so calculateBarBounds needs no trigonometry of its own. assign takes depth and indent
 * from statement arguments and passes them through the same setters. An angle and its sine and
 * cosine must change together, so new code should go through those setters too.
 */
#include "zkBaseChartDepthInfo.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

#include <cmath>

using zkGRAPH::zkMath;

zkBaseChartDepthInfo::zkBaseChartDepthInfo() { setDefaults(); }

zkBaseChartDepthInfo::zkBaseChartDepthInfo(const zkBaseChartDepthInfo* other)
{
    // The assignment also copies the stored sines and cosines, so nothing is recomputed.
    if (other)
        *this = *other;
    else
        setDefaults();
}

zkBaseChartDepthInfo::~zkBaseChartDepthInfo() = default;

void zkBaseChartDepthInfo::setDefaults()
{
    setDepth(0.0f, 0.0f);
    mBarDepthIndentFactor = kDefaultBarDepthIndentFactor;
    setTiltAngle(0.0f);
}

// Uses the same 0.1 limit as setDepth, so a depth too small to get an angle also counts as flat.
bool zkBaseChartDepthInfo::hasDepth() const { return mDepth > 0.1f; }
float zkBaseChartDepthInfo::getDepth() const { return mDepth; }
float zkBaseChartDepthInfo::getXDepth() const { return mXDepth; }
float zkBaseChartDepthInfo::getYDepth() const { return mYDepth; }
float zkBaseChartDepthInfo::getDepthAngle() const { return mDepthAngle; }
float zkBaseChartDepthInfo::getTiltAngle() const { return mTiltAngle; }

// The angle comes from the y share alone, so the sign of x does not turn it.
void zkBaseChartDepthInfo::setDepth(float xDepth, float yDepth)
{
    mXDepth = xDepth;
    mYDepth = yDepth;
    mDepth = static_cast<float>(zkMath::sqrt(double(xDepth) * xDepth + double(yDepth) * yDepth));
    double sigma = 0.0;
    // Guards the division: a zero vector has no direction. Below the limit sigma stays 0, giving
    // sine 0 and cosine 1. For (3, 4) the length is 5 and the arcsine is taken of 0.8.
    if (mDepth > 0.1f) {
        sigma = zkMath::mod(zkMath::kPi200 + zkMath::arcSin(double(yDepth) / mDepth) +
                                zkMath::kPi100,
                            zkMath::kPi200);
    }
    mDepthAngle = static_cast<float>(sigma);
    mSinSigma = static_cast<float>(zkMath::sin(sigma));
    mCosSigma = static_cast<float>(zkMath::cos(sigma));
}

void zkBaseChartDepthInfo::setTiltAngle(float radians)
{
    // Adding kPi200 first brings a small negative tilt into the positive range, since the
    // remainder keeps its sign.
    const double tau = zkMath::mod(double(radians) + zkMath::kPi200, zkMath::kPi200);
    mTiltAngle = static_cast<float>(tau);
    mSinTau = static_cast<float>(zkMath::sin(tau));
    mCosTau = static_cast<float>(zkMath::cos(tau));
}

double zkBaseChartDepthInfo::getBarDepthIndentFactor() const { return mBarDepthIndentFactor; }

void zkBaseChartDepthInfo::setBarDepthIndentFactor(double factor)
{
    // At 0.5 the front and back faces meet in the middle of the depth; a larger share would make
    // them change places.
    mBarDepthIndentFactor = zkMath::clamp(factor, 0.0, 0.5);
}

void zkBaseChartDepthInfo::assign(zkAssign* a)
{
    const long offset = a->getArgumentOffset();
    const long n = a->getNumOfItems(offset);
    const float depth = n > 0 ? a->getNthFloat(offset, 0) : 0.0f;
    // One argument serves both directions, so 10 gives a vector of length about 14.14. With no
    // arguments the chart is flat.
    setDepth(depth, depth);
    if (n > 1)
        setBarDepthIndentFactor(a->getNthFloat(offset, 1));
    else
        mBarDepthIndentFactor = kDefaultBarDepthIndentFactor;
    setTiltAngle(0.0f);
}

void zkBaseChartDepthInfo::calculateBarBounds(const float* rect, float dx, float dy, float* xs,
                                              float* ys) const
{
    const float l = rect[0], t = rect[1], r = rect[2], b = rect[3];
    const float c = mCosTau, s = mSinTau;
    const float front[4][2] = {{l, b}, {r, b}, {r, t}, {l, t}};
    for (int k = 0; k < 4; ++k) {
        const float x = front[k][0];
        xs[k] = x * c - dx;
        // The tilt shears the bar: y shifts in proportion to x, so vertical edges stay vertical.
        ys[k] = front[k][1] - x * s + dy;
        xs[k + 4] = xs[k] - mXDepth;
        ys[k + 4] = ys[k] + mYDepth;
    }
    // Both faces move towards each other by this share. With x depth 20 and factor 0.25, a front x
    // of 100 has its back at 80; they end at 95 and 85, leaving half the depth.
    const double f = mBarDepthIndentFactor;
    for (int k = 0; k < 8; ++k) {
        const double sign = k < 4 ? 1.0 : -1.0;
        xs[k] = static_cast<float>(xs[k] - sign * mXDepth * f);
        ys[k] = static_cast<float>(ys[k] + sign * mYDepth * f);
    }
}

void zkBaseChartDepthInfo::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float xDepth,yDepth: ", mXDepth, mYDepth);
    zkLogFile::write(L"float depth: ", mDepth);
    zkLogFile::write(L"float depthAngle: ", mDepthAngle);
    zkLogFile::write(L"float tiltAngle: ", mTiltAngle);
    zkLogFile::write(L"float sinSigma,cosSigma: ", mSinSigma, mCosSigma);
    zkLogFile::write(L"float sinTau,cosTau: ", mSinTau, mCosTau);
}
