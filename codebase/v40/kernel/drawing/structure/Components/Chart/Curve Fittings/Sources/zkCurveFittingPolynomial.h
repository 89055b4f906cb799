#ifndef ZK_CURVE_FITTING_POLYNOMIAL_H
#define ZK_CURVE_FITTING_POLYNOMIAL_H

#include "zkCurveFittingItem.h"

// A polynomial of order 1 to 10 fitted by least squares, with or without a constant term. Of
// order kNone it draws nothing: the manager's all-series item starts so.
class zkCurveFittingPolynomial : public zkCurveFittingItem {
public:
    static constexpr wchar_t kClassName[] = L"zkCurveFittingPolynomial";
    static constexpr long kMaxOrder = 10;

    // Throws when the defaults cannot be made.
    zkCurveFittingPolynomial(const zkUserSettings* settings, long seriesIndex, short order);
    ~zkCurveFittingPolynomial() override;

    short getType() const override;
    bool setUpLayer(zkLayerManager* layerManager, bool isHorizontal) override;
    void setDefaults() override;
    // Order and coefficients come only from another polynomial.
    bool set(const zkCurveFittingItem* other) override;
    // The kind argument is the order.
    bool assign(zkAssign* statement) override;
    long getCoefficients(double* out) const override;
    const double* getCoefficients() const override;
    void getXLimits(double* limits) const override;
    void getYLimits(double* limits) const override;
    bool isPolynomial() const override;
    // Through-zero coefficients are moved up behind a constant 0, so that place i always
    // belongs to x to the power i.
    std::unique_ptr<zkCurveFittingDataItem> createDataItem(long chartIndex) const override;
    void dump(short level, const std::wstring& parentPath) const override;
    virtual void setType(short type);

    void setUpNumOfCoefficients();
    void calculateCoefficients();
    void calculateCorrCoefficient();
    double getFunctionValue(double v) const;
    long calculateNumOfPolygonPoints() const;
    void setUpSpline(zkLayerManager* layerManager, const double* range, bool isHorizontal);

private:
    std::wstring mClassName;
    short mType;
    double mC[kMaxOrder + 1];
};

#endif
