#ifndef ZKAXISTICKMARKLABELS_H
#define ZKAXISTICKMARKLABELS_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkAxisScaling;
class zkFormatSettings;
class zkLabel_OLD;
class zkLabelArray;
class zkLayer_OLD;
class zkUserSettings;

// The labels of the major or the minor tick marks of one axis. A reference label carries
// the style of every label; the label array holds one copy of it per tick that shows a
// label (every n-th tick from a start tick on), each with the text of its value.
class zkAxisTickMarkLabels : public zkErrorHolder_OLD
{
public:
    static constexpr wchar_t kClassName[] = L"zkAxisTickMarkLabels";
    static constexpr wchar_t kDefaultFormat[] = L"";
    static constexpr bool kDefaultUseRelativeGaps = true;
    static constexpr short kInvisible = 0;
    static constexpr short kVisible = 1;
    static constexpr float kDefaultHOffset = 0.0f;
    static constexpr float kDefaultVOffset = 0.0f;
    static constexpr float kDefaultGap = 25.0f;
    static constexpr long kDefaultVisibilityInterval = 1;
    static constexpr long kDefaultStartIndex = 0;
    static const short kDefaultOrder;
    static const short kDefaultLocation;

    zkAxisTickMarkLabels(const zkUserSettings* settings, short order);
    explicit zkAxisTickMarkLabels(const zkAxisTickMarkLabels* other);
    ~zkAxisTickMarkLabels() override;

    virtual void setUp() {}
    // The placed labels go over to the layer (a chart draws hundreds of label parts, and a
    // copy of each was the layer's only use of them): the axis keeps their bounds and its
    // reference label, and its next set-up builds the labels anew.
    virtual void addToLayer(zkLayer_OLD& layer);
    virtual void setDefaults();
    virtual void set(const zkAxisTickMarkLabels* other);
    virtual void assign(zkAssign* a);
    virtual void storeScalingValues(const zkAxisScaling* scaling, short axisType,
                                    short labelOption, bool labelFlag);
    virtual void storeCategoryValues(const std::vector<double>& categories, bool doIncludeEnds);
    virtual void setUpTexts(const zkAxisScaling* scaling, short axisType);
    // doKeepRangeEnd: the far end of the classes comes from the data and its value counts in
    // the class beside it (zkDataManager::doKeepRangeEnd); that class is written closed there.
    virtual void setUpHistogramTexts(const zkAxisScaling* scaling,
                                     const std::vector<long>& sortIndices, bool doCountData,
                                     bool doIncludeEnds, bool doMoveHigher,
                                     bool doKeepRangeEnd = false);
    virtual void setUpCartesianPositions(short axisIndex, bool doRelocateAxis, float lineWidth,
                                         float tickLength, short tickLocation,
                                         const std::vector<float>& xDC,
                                         const std::vector<float>& yDC);
    virtual void setUpPolarPositions(float lineWidth, float tickLength, short tickLocation,
                                     const std::vector<float>& xDC,
                                     const std::vector<float>& yDC);
    virtual void getBounds(float* rect);

    virtual long getNumOfFormats() const { return static_cast<long>(mFormats.size()); }
    virtual long getNumOfValues() const { return static_cast<long>(mValuesUC.size()); }
    virtual long getNumOfLabels() const;
    virtual std::wstring getNthFormat(long i) const;
    virtual double getNthValue(long i) const;
    virtual zkLabel_OLD* getNthLabel(long i) const;
    // Whoever holds the reference label may restyle it, so the labels kept from the last
    // pass are no longer taken as its copies.
    virtual zkLabel_OLD* getReferenceLabel() const
    {
        mLabelsKept = false;
        return mReferenceLabel.get();
    }
    virtual short getOrder() const { return mOrder; }
    virtual short getLocation() const { return mLocation; }
    virtual float getHOffset() const { return mHOffset; }
    virtual float getVOffset() const { return mVOffset; }
    virtual float getGap() const { return mGap; }
    virtual float getGapDC() const;
    virtual bool getUseRelativeGaps() const { return mUseRelativeGaps; }
    virtual const std::vector<long>& getVisibilityIntervals() const
    {
        return mVisibilityIntervals;
    }
    virtual long getStartIndex() const { return mStartIndex; }
    virtual float getMaxLabelWidth() const { return mMaxLabelWidth; }
    virtual float getMaxLabelHeight() const { return mMaxLabelHeight; }
    virtual float getOutermostLabelWidth(short i) const;
    virtual float getOutermostLabelHeight(short i) const;

    virtual void setOrigFormats(const std::vector<std::wstring>& formats);
    virtual void setFormats(const std::vector<std::wstring>& formats);
    virtual void setValues(const std::vector<double>& values);
    virtual void setLabels(const zkLabelArray* labels);
    virtual void setReferenceLabel(const zkLabel_OLD* label);
    virtual void setOrder(short order) { mOrder = order; }
    virtual void setLocation(short location) { mLocation = location; }
    virtual void setHOffset(float v) { mHOffset = v; }
    virtual void setVOffset(float v) { mVOffset = v; }
    virtual void setGap(float v) { mGap = v; }
    virtual void setUseRelativeGaps(bool b) { mUseRelativeGaps = b; }
    virtual void setVisibilityIntervals(const std::vector<long>& steps);
    virtual void setVisibilityInterval(long n);
    virtual void setStartIndex(long i) { mStartIndex = i; }

    virtual void dump(short level, const std::wstring& parentPath) const;

    const std::vector<short>& getVisibilityFlags() const { return mVisibilityFlags; }
    bool getDoShiftLabels() const { return mDoShiftLabels; }
    const std::vector<long>& getIntervals() const { return mIntervals; }
    // How many times a label array was built from the reference label.
    long getNumOfLabelBuilds() const { return mNumOfLabelBuilds; }

    void setUpVisibilityFlags();
    // The ticks that get a label: as many labels as createLabels makes.
    long getNumOfVisibleFlags() const;
    void createLabels();
    void createReferenceLabel();
    void createReferenceLabel(const zkLabel_OLD* label);
    void setUpFormats(const zkAxisScaling* scaling, short axisType);
    std::wstring formatValue(short axisType, double value, const std::wstring& format) const;
    bool isZeroLabel(short axisType, double value, const std::wstring& format) const;
    std::wstring prepare24HourFormat(const std::wstring& format) const;
    std::wstring formatHistogramLabel(long valueIndex, long classIndex, bool doIncludeEnds,
                                      bool doMoveHigher, bool doKeepRangeEnd = false) const;
    float calculateCartesianOffset(short axisIndex, float lineWidth, float tickLength,
                                   short tickLocation) const;
    float calculatePolarOffset(float lineWidth, float tickLength, short tickLocation) const;
    void calculateBounds();
    void deleteFormats();
    void deleteLabels();

private:
    zkAxisTickMarkLabels(const zkUserSettings* settings, short order, bool withReferenceLabel);
    void resetToDefaults(bool withReferenceLabel);
    void assignTexts(zkAssign* a);
    void assignStyle(zkAssign* a);
    void assignBackground(zkAssign* a);
    void assignBackgroundOptions(zkAssign* a);
    // The label statements that the reference label reads as they stand.
    void passToReferenceLabel(void (zkLabel_OLD::*assign)(zkAssign*), zkAssign* a,
                              const wchar_t* operation);
    void assignOptions(zkAssign* a);
    void setUpMinorNumberFlags(long n);
    void setUpMinorDateTimeFlags(long n);
    bool isReferenceLabelError();
    void outOfMemory(const wchar_t* operation, int number);
    float sideOffset(float lineWidth, float tickLength, short tickLocation) const;
    void keepLabelsIfAllPlaced(long numOfPlaced);
    bool returnKeptLabelsToTheStart();
    long placeCartesian(short axisIndex, bool doRelocateAxis, float lineWidth, float tickLength,
                        short tickLocation, const std::vector<float>& xDC,
                        const std::vector<float>& yDC);
    long placePolar(float lineWidth, float tickLength, short tickLocation,
                    const std::vector<float>& xDC, const std::vector<float>& yDC);

    // The number settings a label text depends on, besides its value and format.
    struct NumberSettings
    {
        wchar_t fill = 0;
        wchar_t point = 0;
        wchar_t separator = 0;
        short groupSize = 0;
        std::wstring defaultFormat;
        bool operator==(const NumberSettings&) const = default;
    };
    // A number label's text with the value it was made of (its format and settings are the
    // ones mNumberTexts were made with). Small: an axis's labels keep theirs in one block that
    // the heap serves from its small blocks.
    struct NumberText
    {
        bool made = false;
        double value = 0;
        std::wstring text;
    };
    NumberSettings numberSettings() const;
    // The text of the k-th label of a number axis: the last pass's when it was made of the
    // same value with the same formats under the same settings (the layout passes of an axis
    // mostly format the same values again), else freshly formatted.
    std::wstring numberLabelText(long k, short axisType, double value,
                                 const std::wstring& format) const;

    const zkUserSettings* mUserSettings;
    std::vector<std::wstring> mOrigFormats;
    std::vector<std::wstring> mFormats;
    std::vector<double> mValuesUC;
    std::unique_ptr<zkLabelArray> mLabels;
    std::unique_ptr<zkLabel_OLD> mReferenceLabel;
    short mAxisType;
    short mScalingBase;
    short mOrder;
    bool mDoShiftLabels;
    bool mHasMixedDateTimeScaling;
    bool mRepeatLabelPattern;
    short mLocation;
    float mHOffset, mVOffset;
    float mGap;
    bool mUseRelativeGaps;
    std::vector<long> mIntervals;
    std::vector<long> mVisibilityIntervals;
    long mStartIndex;
    std::vector<short> mVisibilityFlags;
    float mMaxLabelWidth, mMaxLabelHeight;
    float mOutermostLabelWidths[2];
    float mOutermostLabelHeights[2];
    bool mDoCalculateBounds;
    float mBounds[4];
    // The labels of the last pass, kept while they are the reference label's copies with
    // these texts (a label whose text is absent kept the reference label's text) and each
    // was placed: a pass that yields the same texts reuses them and their measured sizes.
    mutable bool mLabelsKept;
    bool mLabelsReused; // this pass took the kept labels as they were
    std::vector<std::wstring> mKeptTexts;
    std::vector<char> mKeptTextGiven;
    long mNumOfLabelBuilds;
    NumberSettings mNumberSettings;  // what mNumberTexts were made with
    std::vector<std::wstring> mNumberFormats; // and the formats
    std::vector<NumberText> mNumberTexts; // by label, updated in place by each pass
    // The number specifier found for the last values searched, which the next layout pass
    // mostly asks for again; the search reads the values alone.
    std::vector<double> mFoundValues;
    std::wstring mFoundSpecifier;
    const std::wstring& findNumberSpecifier(const zkFormatSettings* settings);
};

#endif
