#ifndef ZKDATARAWINPUT_H
#define ZKDATARAWINPUT_H

#include "zkErrorHolder_OLD.h"

#include <string>
#include <vector>

class zkAssign;
class zkBaseChartParameters;
class zkUserSettings;

// The data of one chart as the script or a data file gave it: one text per argument
// (items divided by blanks), with the options that say how to read them. The texts are
// parsed only when a chart series pulls its value series out: then the data type and
// the date order are decided and every item becomes a double (a missing or bad item
// the negative of the largest double, a date with a time of day negated).
class zkDataRawInput : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkDataRawInput";

    explicit zkDataRawInput(const zkUserSettings* settings);
    // Copies the options and counts, not the texts or lists.
    explicit zkDataRawInput(const zkDataRawInput* other);
    ~zkDataRawInput() override;

    virtual void setUp(const zkBaseChartParameters* parameters);
    virtual void setDefaults();
    virtual void set(const zkDataRawInput* other);
    virtual void assign(zkAssign* a);
    virtual void updateFormatSettings();
    virtual void extractNthSeries(std::vector<double>& values, long k);
    // A value series that no chart series reads, as the last of an odd number in a 2-D chart:
    // its own items decide its type (and its date order when none is settled), not its role's,
    // and the chart's types and order stay as they were. Returns the type it was read as.
    short extractUnreadSeries(std::vector<double>& values, long k);
    // The items of value series k as the script or the file gave them.
    std::vector<std::wstring> getNthItems(long k) const;
    virtual std::vector<std::wstring>& getRawDataSeries();
    virtual long getNthNumOfItems(long n) const;
    virtual long getNumOfRawDataSeries() const;
    virtual long getNumOfChartSeries() const;
    virtual long getNumOfValueSeries() const;
    virtual short getDateOrderID() const;
    virtual short getScanDirection() const;
    virtual wchar_t getElementSeparator() const;
    virtual std::wstring getNthRawDataSeries(long n) const;
    virtual short getNthDataType(long n) const;
    virtual double getNthLowerLimit(long n) const;
    virtual double getNthUpperLimit(long n) const;
    virtual short getNthSeriesFlag(long n) const;
    virtual void setDateOrderID(short id);
    virtual void determineDataType(long k, std::wstring& orderText);
    virtual void determineDateOrder(long k, std::wstring& orderText, short* formats);
    using zkErrorHolder_OLD::setError;
    // A code with an empty text, a detail naming series and element, and a location.
    virtual void setError(short code, const std::wstring& text, const std::wstring& detail,
                          const std::wstring& location);
    virtual void dump(short level, const std::wstring& parentPath) const;

    double toValue(std::wstring& item, std::wstring& orderText, long s, long e, short* formats);
    bool hasDateComponent(long k) const;
    void deleteRawDataSeries();
    void deleteDataTypes();
    void deleteLowerLimits();
    void deleteUpperLimits();
    void deleteSeriesFlags();

    // The missing-value marker: below every lower limit a script can give.
    static double getMissingValue();

private:
    enum class Kind { kMissing, kNumber, kDate, kNeither };

    void assignData(zkAssign* a);
    void assignOptions(zkAssign* a);
    void assignDataTypes(zkAssign* a);
    void assignLowerLimits(zkAssign* a);
    void assignUpperLimits(zkAssign* a);
    void extractData(std::vector<double>& values, long k, std::wstring& orderText,
                     short* formats);
    bool isTransposed() const;
    long getRole(long k) const;
    // Item n of text t, when the text has one.
    bool getItem(long t, long n, std::wstring& item) const;
    std::vector<std::wstring> getItems(long t) const;
    // Calls visit(series, element, item) for every item of value series k.
    template <class Visit>
    void forEachItem(long k, Visit visit) const;
    Kind classify(std::wstring item, std::wstring& orderText) const;
    void recordBadItem(long s, long e, const std::wstring& item, const wchar_t* location);
    void recordUntypedSeries(long k);

    const zkUserSettings* mUserSettings;
    wchar_t mElementSeparator;
    short mDateOrderID;
    short mScanDirection;
    long mNumOfChartSeries;
    long mNumOfValueSeries;
    std::vector<std::wstring> mRawDataSeries;
    std::vector<short> mDataTypes;
    std::vector<double> mLowerLimits;
    std::vector<double> mUpperLimits;
    std::vector<short> mSeriesFlags;
};

#endif
