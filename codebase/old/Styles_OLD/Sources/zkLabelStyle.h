#ifndef ZKLABELSTYLE_H
#define ZKLABELSTYLE_H

#include <memory>
#include <string>

#include "zkStyle.h"

class zkLabel_OLD;
class zkLabelArray;

// The data labels of a series: the label texts (item i shows label i modulo their
// number), where the chart kind puts them, how far they are moved and between which
// values an item gets a label. Also places label boxes inside and outside ellipses.
class zkLabelStyle : public zkStyle {
public:
    static inline const std::wstring kClassName = L"zkLabelStyle";
    static constexpr short kNumOfDefaultStyles = 1;
    static const short kDefaultLocation;
    static const short kDefaultLocationStacked;

    zkLabelStyle(const zkUserSettings* settings, long series);
    explicit zkLabelStyle(zkAssign* statement);
    explicit zkLabelStyle(const zkLabelStyle* source);
    ~zkLabelStyle() override;

    void dump(short level, const std::wstring& parentPath) const override;
    virtual zkLabelArray* getLabels() const;
    virtual zkLabel_OLD* getNthLabel(long i) const;
    virtual short getLocation() const;
    virtual float getXOffset() const;
    virtual float getYOffset() const;
    virtual void getOffsets(float* out) const;
    virtual double getLowerLimit() const;
    virtual double getUpperLimit() const;
    virtual void getLimits(double* out) const;
    virtual bool isValidValue(double value) const;
    virtual void setDefaults();
    virtual void set(const zkLabelStyle* source);
    virtual void assign(zkAssign* statement);
    virtual void assignTexts(zkAssign* statement);
    virtual void assignFont(zkAssign* statement);
    virtual void assignBackground(zkAssign* statement);
    virtual void assignBackgroundOptions(zkAssign* statement);
    virtual void assignOptions(zkAssign* statement);

    void createLabels();
    void createLabels(const zkLabelArray* source);
    void deleteLabels();
    bool isLabelError();

    // How far a label is pushed out along angle so that its corner (ox, oy) from the
    // reference point touches the ellipse with semi-axes rx, ry.
    static float calculateLabelOffset(float rx, float ry, float angle, float ox, float oy);
    // out: the smaller-x, smaller-y corner of a width x height box placed inside or outside
    // the ellipse at angle (0 points to smaller y, growing clockwise).
    static void calculateInnerOvalLabelPosition(float cx, float cy, float rx, float ry,
                                                float angle, float width, float height,
                                                float gap, float* out);
    static void calculateOuterOvalLabelPosition(float cx, float cy, float rx, float ry,
                                                float angle, float width, float height,
                                                float gap, float* out);

private:
    void setOptionDefaults();
    short defaultLocationOfSeries() const;
    template <class Read>
    void forEveryLabel(zkAssign* statement, Read read);

    std::wstring mClassName;
    short mLocation;
    float mXOffset;
    float mYOffset;
    double mLowerLimit;
    double mUpperLimit;
    std::unique_ptr<zkLabelArray> mLabels;
};

#endif
