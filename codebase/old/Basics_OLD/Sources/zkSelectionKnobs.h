#ifndef ZKSELECTIONKNOBS_H
#define ZKSELECTIONKNOBS_H

#include <string>

class zkTransform2D_OLD;

// The handle points of a selected object: corners or line ends first, then (when shown)
// the midpoints between consecutive corners.
class zkSelectionKnobs {
public:
    static inline const std::wstring kClassName = L"zkSelectionKnobs";
    static constexpr short kMaxNumOfKnobs = 8;

    zkSelectionKnobs();
    explicit zkSelectionKnobs(bool showMidKnobs);
    explicit zkSelectionKnobs(const zkSelectionKnobs* other);
    zkSelectionKnobs(const zkSelectionKnobs& other) : zkSelectionKnobs(&other) {}
    zkSelectionKnobs& operator=(const zkSelectionKnobs& other);
    virtual ~zkSelectionKnobs();

    virtual void transform(const zkTransform2D_OLD* transform);
    virtual void translate(float dx, float dy);
    virtual void translate(float distance, bool horizontal);
    virtual void rotate(float angle, float cx, float cy);
    virtual void rotate(float angle);
    virtual void flip(short kind, float cx, float cy);
    virtual void flip(short kind);
    virtual bool getDoShowMidKnobs() const;
    virtual short getNumOfKnobs() const;
    virtual float getNthXKnob(short i) const;
    virtual float getNthYKnob(short i) const;
    virtual const float* getXKnobs() const;
    virtual const float* getYKnobs() const;
    virtual void set(const zkSelectionKnobs* other);
    virtual void setDefaults();
    virtual void setDoShowMidKnobs(bool show);
    virtual void setLine(float x1, float y1, float x2, float y2);
    virtual void setRect(const float* bounds);
    virtual void setQuad(const float* xs, const float* ys);
    virtual void dump(short level, const std::wstring& parentPath) const;

    // Centre of the bounding box of knobs 0 to 3.
    void calculateMidPoint(float* out) const;

private:
    void setCorners(short count);

    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    bool mDoShowMidKnobs;
    short mNumOfKnobs;
    float mX[kMaxNumOfKnobs];
    float mY[kMaxNumOfKnobs];
};

#endif
