#ifndef ZK_CURVE_FITTING_ITEM_H
#define ZK_CURVE_FITTING_ITEM_H

// The kinds of fitted curves. A kind from 1 up is a polynomial of that order.
class zkCurveFittingItem {
public:
    static constexpr short kPSpline = -5;
    static constexpr short kLogarithmic = -4;
    static constexpr short kExponential = -3;
    static constexpr short kPower = -2;
    static constexpr short kUserDefined = -1;
    static constexpr short kNone = 0;
    static constexpr short kLinear = 1;
};

#endif
