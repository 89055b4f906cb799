#ifndef ZKMOVINGAVERAGESTANDARD_H
#define ZKMOVINGAVERAGESTANDARD_H

#include "zkMovingAverageItem.h"

// What the moving mean and median share: a window of n items slides along the series, each
// window's value is drawn at the item its alignment names, and the curve may be extended over
// every item. Item i's value counts with weight i of the list (1 beyond it).
class zkMovingAverageStandard : public zkMovingAverageItem {
public:
    static constexpr wchar_t kClassName[] = L"zkMovingAverageStandard";
    static constexpr short kBackward = 1;
    static constexpr short kForward = 2;
    static constexpr short kCenteredBackward = 3;
    static constexpr short kCenteredForward = 4;
    static constexpr short kDefaultDirection = kBackward;
    static constexpr bool kDefaultDoExtrapolate = false;

    ~zkMovingAverageStandard() override;

    void setUpLayer(zkLayerManager* layerManager, bool isHorizontal) override;
    void setDefaults() override;
    void set(const zkMovingAverageItem* other) override;
    void assign(zkAssign* statement) override;
    void setUpIntervals(std::vector<double>& positions) const override;
    void getYLimits(double* limits) override;
    virtual void extrapolate(std::vector<double>& values) const;
    virtual double getNthWeight(long i) const;
    virtual short getDirection() const;
    virtual bool getDoExtrapolate() const;
    virtual long getStartIndex() const;
    virtual long getNumOfPoints() const;
    virtual void setDirection(short direction);
    virtual void setDoExtrapolate(bool flag);
    // The window values into the entries from the first one drawn on.
    virtual void smooth(std::vector<double>& values) const = 0;

    void dump(short level, const std::wstring& parentPath) const override;

    void deleteWeights();
    const std::vector<double>& getWeights() const { return mWeights; }

protected:
    // Throws when the item cannot be made.
    zkMovingAverageStandard(const zkUserSettings* settings, long seriesIndex, long numOfIntervals);
    long getNumOfCurvePoints() const override { return getNumOfPoints(); }
    // Writes the window values: a window without a valid item repeats the one before it, and
    // the windows before the first valid item take the first value there is.
    void writeWindows(std::vector<double>& values, const std::vector<double>& windows,
                      const std::vector<bool>& hasValue) const;
    // Both coordinates of the drawn curve, before shifting; false when there are no points.
    bool setUpCurve(std::vector<double>& positions, std::vector<double>& values) const;
    // The kind's class name, at the head of its drawing errors.
    virtual const wchar_t* getKindName() const = 0;

private:
    std::wstring mStandardClassName;
    short mDirection;
    bool mDoExtrapolate;
    std::vector<double> mWeights;
};

#endif
