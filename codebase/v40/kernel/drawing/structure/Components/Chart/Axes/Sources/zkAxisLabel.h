/*
 * Declares the title of an axis as a holder for one label, its candidate texts and its placement
 * values. The script fills these in, the string set-up methods turn one text into the final
 * wording, and the position methods then use the label's size to place it. The location has two
 * stages, a default that depends on the axis and a chosen value that wins over it. The drawing
 * classes are only declared here, so code that has to know them completely sits in the source
 * file.
 */
#ifndef ZKAXISLABEL_H
#define ZKAXISLABEL_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkLabel_OLD;
class zkLayer_OLD;
class zkUserSettings;

// The title of one axis: one label, the texts the script gave for it and the rules that
// place it around the plot area (cartesian axes) or outside the oval (polar axes).
class zkAxisLabel : public zkErrorHolder_OLD
{
public:
    static constexpr wchar_t kClassName[] = L"zkAxisLabel";
    static constexpr wchar_t kDefaultString[] = L"";
    static constexpr bool kDefaultUseRelativeGaps = true;
    static constexpr float kDefaultHOffset = 0.0f;
    static constexpr float kDefaultVOffset = 0.0f;
    // A percentage of the font's string height while relative gaps are on, which is the default;
    // otherwise a plain distance.
    static constexpr float kDefaultGap = 25.0f;
    static const short kDefaultAlignment;
    static const float kDefaultOrientation;

    explicit zkAxisLabel(const zkUserSettings* settings);
    explicit zkAxisLabel(const zkAxisLabel* other);
    ~zkAxisLabel() override;

    virtual void addToLayer(zkLayer_OLD& layer);
    // Does nothing in this class; a derived class can override it.
    virtual void setUpDimension() {}
    virtual void setDefaults();
    virtual void set(const zkAxisLabel* other);
    virtual void assign(zkAssign* a);
    virtual void distributeInputString(long i);
    // After this getNthInputString() falls back to the label's own text, so a string already
    // handed out by distributeInputString() stays in effect.
    virtual void deleteInputStrings() { mInputStrings.clear(); }
    virtual void setUpCartesianString(long axisIndex);
    virtual void setUpPolarString(float firstAngle, float angle, bool goClockwise);
    virtual void setUpRadarString(long axisIndex);
    virtual void setUpSpiderString(long axisIndex);
    virtual void setUpDefaultLocation(long axisIndex, bool doRelocateAxis);
    // Both areas are four floats in the order left, top, right, bottom.
    virtual void setUpCartesianPosition(const float* plotArea, const float* axisArea,
                                        long axisIndex, bool doRelocateAxis);
    // Both arguments are pairs, horizontal value first.
    virtual void setUpPolarPosition(const float* centre, const float* radii, float angle);
    virtual void getBounds(float* rect);
    virtual std::wstring getNthInputString(long i) const;
    virtual float getDefaultOrientation() const { return mDefaultOrientation; }
    virtual short getDefaultLocation() const { return mDefaultLocation; }
    // Gives the default while no location has been chosen, so it can differ from the raw
    // mLocation.
    virtual short getLocation() const;
    virtual float getWidth() const;
    virtual float getHeight() const;
    virtual float getHOffset() const { return mHOffset; }
    virtual float getVOffset() const { return mVOffset; }
    virtual float getGap() const { return mGap; }
    // The gap actually used for placing, whereas getGap() returns the raw setting that may be a
    // percentage.
    virtual float getGapDC() const;
    virtual bool getUseRelativeGaps() const { return mUseRelativeGaps; }
    virtual void setInputStrings(const std::vector<std::wstring>& strings);
    virtual void assignInputStrings(zkAssign* a);
    virtual void setDefaultOrientation(float v) { mDefaultOrientation = v; }
    virtual void setDefaultLocation(short v) { mDefaultLocation = v; }
    virtual void setLocation(short v) { mLocation = v; }
    virtual void setHOffset(float v) { mHOffset = v; }
    virtual void setVOffset(float v) { mVOffset = v; }
    virtual void setGap(float v) { mGap = v; }
    virtual void setUseRelativeGaps(bool b) { mUseRelativeGaps = b; }
    virtual void dump(short level, const std::wstring& parentPath) const;

    // Still owned by this object and null after a failed createLabel(); do not keep it across
    // setDefaults() or createLabel().
    zkLabel_OLD* getLabel() const { return mLabel.get(); }
    const std::vector<std::wstring>& getInputStrings() const { return mInputStrings; }
    void createLabel();

private:
    void setUpNumberString(double value);
    bool isLabelError();
    void outOfMemory(const wchar_t* operation, int number);

    // Not owned, and may be null; it has to outlive this object, since createLabel() and the
    // number formatting read it again later.
    const zkUserSettings* mUserSettings;
    // The candidate texts, used in a cycle by index. Empty means that the label's own text counts.
    std::vector<std::wstring> mInputStrings;
    std::unique_ptr<zkLabel_OLD> mLabel;
    float mDefaultOrientation;
    // Stays kUndefined until setUpDefaultLocation() or a setter gives it a value.
    short mDefaultLocation;
    short mLocation;
    // Added last to the computed position, in both the cartesian and the polar case.
    float mHOffset, mVOffset;
    float mGap;
    bool mUseRelativeGaps;
};

#endif
