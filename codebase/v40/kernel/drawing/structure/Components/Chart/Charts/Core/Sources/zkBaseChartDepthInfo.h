#ifndef ZKBASECHARTDEPTHINFO_H
#define ZKBASECHARTDEPTHINFO_H

#include <string>

class zkAssign;

// The 3-D depth of a chart: the depth vector (y grows downwards), its angle, the tilt
// and the share of the depth left free in front of and behind a bar.
class zkBaseChartDepthInfo {
public:
    static constexpr wchar_t kClassName[] = L"zkBaseChartDepthInfo";
    static constexpr double kDefaultBarDepthIndentFactor = 0.25;

    zkBaseChartDepthInfo();
    // A null pointer gives the defaults.
    explicit zkBaseChartDepthInfo(const zkBaseChartDepthInfo* other);
    virtual ~zkBaseChartDepthInfo();

    virtual void setDefaults();
    virtual bool hasDepth() const;
    virtual float getDepth() const;
    virtual float getXDepth() const;
    virtual float getYDepth() const;
    virtual float getDepthAngle() const;
    virtual float getTiltAngle() const;
    virtual void setDepth(float xDepth, float yDepth);
    virtual void setTiltAngle(float radians);
    virtual void assign(zkAssign* a);
    // The eight corners of a 3-D bar: front bottom-left, bottom-right, top-right,
    // top-left, then the same four at the back.
    virtual void calculateBarBounds(const float* rect, float dx, float dy, float* xs,
                                    float* ys) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    double getBarDepthIndentFactor() const;
    void setBarDepthIndentFactor(double factor);

private:
    float mXDepth;
    float mYDepth;
    float mDepth;
    float mDepthAngle;
    float mTiltAngle;
    float mSinSigma;
    float mCosSigma;
    float mSinTau;
    float mCosTau;
    double mBarDepthIndentFactor;
};

#endif
