#ifndef ZK_CURVE_FITTING_ITEM_H
#define ZK_CURVE_FITTING_ITEM_H

#include "zkErrorHolder_OLD.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkAxisManager;
class zkCurveFittingDataItem;
class zkDataManager;
class zkLayerManager;
class zkLineStyle;
class zkSymbolStyle;
class zkUserSettings;

// One fitted curve of one series (series index from 1), or of every series while its series
// index is 0 (the manager then lends it one series after the other). The base reads the
// series (dates as day numbers from the series' earliest date), solves the normal equations
// of a linear least-squares fit, finds the drawing range, maps curve points and draws the
// finished curve; a kind supplies the model, its coefficients and the drawing loop.
class zkCurveFittingItem : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkCurveFittingItem";

    // The kinds of fitted curves. A kind from 1 up is a polynomial of that order.
    static constexpr short kPSpline = -5;
    static constexpr short kLogarithmic = -4;
    static constexpr short kExponential = -3;
    static constexpr short kPower = -2;
    static constexpr short kUserDefined = -1;
    static constexpr short kNone = 0;
    static constexpr short kLinear = 1;

    static const long kDefaultSeriesIndex;
    static constexpr bool kDefaultDoSwitchAxes = false;
    static constexpr bool kDefaultDoExtrapolate = false;
    static constexpr bool kDefaultDoForceThruZero = false;

    zkCurveFittingItem(const zkCurveFittingItem&) = delete;
    zkCurveFittingItem& operator=(const zkCurveFittingItem&) = delete;
    ~zkCurveFittingItem() override;

    virtual void setUserSettings(const zkUserSettings* settings);
    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    virtual short getType() const = 0;
    // Fits and draws the curve; answers isError().
    virtual bool setUpLayer(zkLayerManager* layerManager, bool isHorizontal) = 0;
    virtual void setDefaults();
    // Null sets the defaults. Answers isError().
    virtual bool set(const zkCurveFittingItem* other);
    // Reads at the statement's argument offset, which the manager and the kind have moved past
    // the series index and the kind. Answers isError().
    virtual bool assign(zkAssign* statement);
    virtual const zkUserSettings* getUserSettings() const;
    virtual long getSeriesIndex() const;
    virtual bool getDoSwitchAxes() const;
    virtual bool getDoExtrapolate() const;
    virtual bool getDoForceThruZero() const;
    // The points the fit reads: the items of the series whose position and value are both
    // given, in item order; item k of the fit is the k-th of them.
    virtual long getNumOfItems() const;
    virtual long getNumOfCoefficients() const;
    // Copies the coefficients of the last fit into out; answers their number.
    virtual long getCoefficients(double* out) const = 0;
    virtual const double* getCoefficients() const = 0;
    virtual double getCorrCoefficient() const;
    // Dimension 0 holds the series' positions, 1 its values; dates come as day numbers. The
    // mean is that of the points the fit reads.
    virtual double getMean(long dimension) const;
    virtual double getValue(long dimension, long item) const;
    virtual void getXLimits(double* limits) const = 0;
    virtual void getYLimits(double* limits) const = 0;
    virtual void setSeriesIndex(long seriesIndex);
    virtual void setDoSwitchAxes(bool flag);
    virtual void setDoExtrapolate(bool flag);
    virtual void setDoForceThruZero(bool flag);
    virtual void setNumOfCoefficients(long numOfCoefficients);
    // Clamped into [-1, 1].
    virtual void setCorrCoefficient(double value);
    // functions: numOfCoefficients + 1 rows of getNumOfItems() values (the basis functions,
    // then the targets). system: numOfCoefficients rows of numOfCoefficients + 1 columns.
    virtual void setUpEquationSystem(const std::vector<long double>& functions,
                                     std::vector<long double>& system);
    // Gaussian elimination with partial pivoting; a singular system records a division by
    // zero and leaves the coefficients as they were.
    virtual void solveEquationSystem(std::vector<long double>& system, double* coefficients);
    // {first, last} of the independent variable: the data range, or the axis range when
    // extrapolating.
    virtual void calculateLimits(double* limits, bool isHorizontal) const;
    // User values (day numbers for dates) to a device point.
    virtual void mapPoint(double x, double y, float* point) const;
    virtual bool isPolynomial() const;
    virtual bool isLinearScaling() const;
    // Device points of the curve, drawn smooth into a layer of its own.
    virtual void addPath(zkLayerManager* layerManager, const std::vector<float>& xs,
                         const std::vector<float>& ys);
    // The curve of every kind: `count` arguments from range[0] to range[1] (the step added up,
    // not multiplied), each with its function value mapped as (argument, value) when the
    // argument runs along x, else (value, argument), then drawn by addPath. The first error of
    // valueAt stops it without a curve; a failed allocation records 5000 at failureLocation.
    void addSampledCurve(zkLayerManager* layerManager, const double* range, long count,
                         bool isHorizontal, const std::function<double(double)>& valueAt,
                         const std::wstring& failureLocation);
    // The results entry of the last fit for the drawing's results record.
    virtual std::unique_ptr<zkCurveFittingDataItem> createDataItem(long chartIndex) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    const zkLineStyle* getLineStyle() const { return mLineStyle.get(); }
    const zkSymbolStyle* getSymbolStyle() const { return mSymbolStyle.get(); }
    const zkDataManager* getDataManager() const { return mDataManager; }
    const zkAxisManager* getAxisManager() const { return mAxisManager; }

protected:
    zkCurveFittingItem();
    // The end of a kind's construction, called from its constructor once its own members hold
    // their defaults: the settings, the base's defaults, then the series index. Throws when
    // the defaults leave an error.
    void construct(const zkUserSettings* settings, long seriesIndex);
    // The base's part of a kind's dump.
    void dumpBase() const;
    // The chart series of the data manager, counted from 0.
    long getChartSeries() const { return mSeriesIndex - 1; }

private:
    void createDefaultLineStyle();
    // A date value as its day number counted from the series' earliest date (day 1.0).
    double normalize(long dimension, double value) const;
    // Back from a day number to the date value; unchanged when the dimension was never
    // normalised.
    double denormalize(long dimension, double value) const;
    void forgetOtherSeries() const;
    // The data manager's item numbers of the points the fit reads.
    const std::vector<long>& getValidItems() const;
    bool isDateDimension(long dimension) const;
    zkDataManager* dataManager() const;

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    const zkDataManager* mDataManager;
    const zkAxisManager* mAxisManager;
    std::unique_ptr<zkLineStyle> mLineStyle;
    std::unique_ptr<zkSymbolStyle> mSymbolStyle;
    long mSeriesIndex;
    bool mDoSwitchAxes;
    bool mDoExtrapolate;
    bool mDoForceThruZero;
    long mNumOfCoefficients;
    double mCorrCoefficient;
    // Made on first use for the series mReadSeries of the data manager given by setUp:
    // dimension -> {scale, offset}, and the item numbers of the points the fit reads.
    mutable std::map<long, std::vector<double>> mNormalization;
    mutable std::vector<long> mValidItems;
    mutable bool mHasValidItems = false;
    mutable long mReadSeries = -1;
};

#endif
