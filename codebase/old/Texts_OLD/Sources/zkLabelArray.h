#ifndef ZKLABELARRAY_H
#define ZKLABELARRAY_H

#include <memory>
#include <string>
#include <vector>

#include "zkGObject_OLD.h"

class zkLabel_OLD;

// An ordered list of owned label copies that draws, moves and bounds them together. The
// union of the labels' bounds is recomputed lazily, when it is next read.
class zkLabelArray : public zkGObject_OLD {
public:
    static inline const std::wstring kClassName = L"zkLabelArray";

    explicit zkLabelArray(const zkUserSettings* settings);
    explicit zkLabelArray(const zkLabelArray* other);
    zkLabelArray(const zkLabelArray& other);
    ~zkLabelArray() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void transform(const zkTransform2D_OLD* transform) override;
    void translate(float dx, float dy) override;
    void translate(float distance, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(short kind, float cx, float cy) override;
    void flip(short kind) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    // The bounds setters change the stored bounds only; no label moves.
    void setLeft(float left) override;
    void setTop(float top) override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float width, float height) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual void clear();
    virtual long getNumOfLabels() const;
    // Position i modulo the count, i taken as an unsigned 32-bit number; none when empty.
    virtual zkLabel_OLD* getNthLabel(long i) const;
    virtual void set(const zkLabelArray* other);
    virtual void set(const zkLabelArray& other);
    // Without a label: a copy of the last one, or a new label when there is none.
    virtual void addLabel();
    virtual void addLabel(const zkLabel_OLD* label);
    // Room for this many more labels, for a maker that knows how many it adds; a failure to
    // make it is no error, the labels still find room as they come.
    void reserveLabels(long count);
    virtual void removeLastLabel();
    virtual void removeNthLabel(long i);
    virtual void removeLabels(long first);
    virtual void removeLabels(long first, long count);
    virtual bool isEmpty() const;

    void calculateBounds();
    void deleteLabels();
    bool isLabelError(long i);

private:
    void init();
    void refreshBounds();
    void setEmptyBounds();
    template <class Operation>
    void moveLabels(Operation operation);
    template <class Pass>
    void drawPass(Pass pass);

    std::wstring mClassName;
    std::vector<std::unique_ptr<zkLabel_OLD>> mLabels;
    bool mDoRecalcBounds;
    float mBounds[4];
};

#endif
