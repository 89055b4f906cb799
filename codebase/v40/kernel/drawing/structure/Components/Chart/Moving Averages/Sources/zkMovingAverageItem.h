#ifndef ZKMOVINGAVERAGEITEM_H
#define ZKMOVINGAVERAGEITEM_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkAxisManager;
class zkDataManager;
class zkLayerManager;
class zkLayer_OLD;
class zkLineStyle;
class zkPaint_OLD;
class zkStroke_OLD;
class zkSymbol;
class zkSymbolStyle;
class zkUserSettings;

// One moving average of one series (series index from 1), or of every series while its series
// index is 0 (the manager then lends it one series after the other). The kinds compute points
// and values; the base reads the data, shifts the finished curve and draws it, with markers,
// into a layer of its own.
class zkMovingAverageItem : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkMovingAverageItem";
    static constexpr short kNone = 0;
    static constexpr short kMeanAverage = 1;
    static constexpr short kMedianAverage = 2;
    static constexpr short kExponentialSmoothing = 3;
    static constexpr short kDefaultCalculationMethod = kMeanAverage;
    static constexpr long kDefaultNumOfIntervals = 2;
    static constexpr double kDefaultHShift = 0.0;
    static constexpr double kDefaultVShift = 0.0;
    static constexpr bool kDefaultIsRelativeHShift = false;
    static constexpr bool kDefaultIsRelativeVShift = false;
    static const long kDefaultSeriesIndex;

    zkMovingAverageItem(const zkMovingAverageItem&) = delete;
    zkMovingAverageItem& operator=(const zkMovingAverageItem&) = delete;
    ~zkMovingAverageItem() override;

    virtual void setUserSettings(const zkUserSettings* settings);
    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    virtual void setUpLayer(zkLayerManager* layerManager, bool isHorizontal) = 0;
    virtual void setDefaults();
    virtual void set(const zkMovingAverageItem* other);
    virtual void assign(zkAssign* statement);
    virtual short getCalculationMethod() const = 0;
    virtual const zkUserSettings* getUserSettings() const;
    // Entry i of the sized vector becomes the position of item i.
    virtual void setUpIntervals(std::vector<double>& positions) const;
    virtual long getNumOfItems() const;
    virtual double getXDataValue(long item) const;
    virtual double getYDataValue(long item) const;
    virtual long getSeriesIndex() const;
    virtual long getNumOfIntervals() const;
    virtual double getHShift() const;
    virtual double getVShift() const;
    virtual bool getIsRelativeHShift() const;
    virtual bool getIsRelativeVShift() const;
    virtual void setSeriesIndex(long seriesIndex);
    virtual void setNumOfIntervals(long numOfIntervals);
    virtual void setHShift(double shift);
    virtual void setVShift(double shift);
    virtual void setIsRelativeHShift(bool flag);
    virtual void setIsRelativeVShift(bool flag);
    virtual void getXLimits(double* limits);
    virtual void getYLimits(double* limits) = 0;
    virtual void shiftHorizontally(std::vector<double>& values) const;
    virtual void shiftVertically(std::vector<double>& values) const;
    // Both vectors hold user values of equal length; the curve gets a layer of its own.
    virtual void addCurve(zkLayerManager* layerManager, std::vector<double>& positions,
                          std::vector<double>& values);
    virtual void dump(short level, const std::wstring& parentPath) const;

    bool isValidItem(unsigned long item) const;
    zkStroke_OLD* getStroke() const;
    zkPaint_OLD* getPaint() const;
    zkSymbol* getSymbol() const;
    bool doSmooth() const;
    void createDefaultLineStyle();
    void createLineStyle(zkAssign* statement);
    void createLineStyle(const zkLineStyle* other);
    void deleteLineStyle();
    void createSymbolStyle(zkAssign* statement);
    void createSymbolStyle(const zkSymbolStyle* other);
    void deleteSymbolStyle();
    void addPath(zkLayer_OLD& layer, const std::vector<float>& xs, const std::vector<float>& ys);
    void addSymbols(zkLayer_OLD& layer, const std::vector<float>& xs,
                    const std::vector<float>& ys);

    const zkLineStyle* getLineStyle() const { return mLineStyle.get(); }
    const zkSymbolStyle* getSymbolStyle() const { return mSymbolStyle.get(); }

protected:
    zkMovingAverageItem();
    // The end of a kind's construction, called from its constructor: the settings, the kind's
    // defaults, then the series and intervals. Throws when the defaults leave an error.
    void construct(const zkUserSettings* settings, long seriesIndex, long numOfIntervals);
    // The base's part of a kind's dump.
    void dumpBase() const;
    // Widens {minimum, maximum} by every value.
    static void widen(double* limits, const std::vector<double>& values);
    // How many points the kind draws: one per data item unless the kind says otherwise.
    virtual long getNumOfCurvePoints() const { return getNumOfItems(); }
    // The chart series of the data manager, counted from 0.
    long getChartSeries() const { return mSeriesIndex - 1; }

private:
    void shift(std::vector<double>& values, double amount, bool isRelative) const;
    template <class Style, class Source>
    void createStyle(std::unique_ptr<Style>& style, const Source& source,
                     const wchar_t* location);

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    const zkDataManager* mDataManager;
    const zkAxisManager* mAxisManager;
    std::unique_ptr<zkLineStyle> mLineStyle;
    std::unique_ptr<zkSymbolStyle> mSymbolStyle;
    long mSeriesIndex;
    long mNumOfIntervals;
    double mHShift;
    double mVShift;
    bool mIsRelativeHShift;
    bool mIsRelativeVShift;
};

#endif
