#ifndef ZK_CURVE_FITTING_TRANSFORMED_H
#define ZK_CURVE_FITTING_TRANSFORMED_H

#include "zkCurveFittingSampled.h"

// A model of two coefficients, c[0] and c[1], fitted by least squares after taking the
// logarithm of the independent values, the dependent values or both. Every fit starts from
// the coefficients of the last one (0 and 0 at first) and replaces them when it succeeds.
class zkCurveFittingTransformed : public zkCurveFittingSampled {
public:
    ~zkCurveFittingTransformed() override;

    bool setUpLayer(zkLayerManager* layerManager, bool isHorizontal) override;
    void setDefaults() override;
    // Takes over the other item's first two coefficients when it is a kind of this family.
    bool set(const zkCurveFittingItem* other) override;
    long getCoefficients(double* out) const override;
    const double* getCoefficients() const override;
    void dump(short level, const std::wstring& parentPath) const override;

    // The number of coefficients the fit computes: 2.
    virtual void setUpNumOfCoefficients();
    virtual void calculateCoefficients() = 0;
    virtual void calculateCorrCoefficient() = 0;

protected:
    explicit zkCurveFittingTransformed(const wchar_t* className);

    // The straight line of ln v over u, where u is t or, with logOfT, ln t: c[1] its slope and
    // c[0] e^(its intercept). A value whose logarithm is taken must be at least 1e-10.
    void fitLineOfLogarithms(bool logOfT);
    // The explained over the total sum of squares on the logarithmic scale of v.
    void calculateLogCorrCoefficient();
    // The explained over the total sum of squares; 1 when the dependent values do not vary
    // at all, as the fitted curve then passes through every one of them.
    void storeCorrCoefficient(double explained, double total);

    double mC[2];
};

#endif
