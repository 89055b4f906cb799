/*
 * Declares the common base of legend entries, which owns the marker and text parts and leaves size
 * and placement in a cell to derived classes. A legend builds an entry, asks for its width and
 * height, tells it the column width and row height, and then sets left and top, in that order.
 * Parts are optional, and the members that use them accept their absence. The bounds are cached
 * behind a flag that the moving and replacing members set.
 */
#ifndef ZKLEGENDITEM_H
#define ZKLEGENDITEM_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>

// The parts are only declared here, so the destructor must be defined where their full types are
// known, as unique_ptr needs them to delete.
class zkBasicSymbol;
class zkLayer_OLD;
class zkLine2D_OLD;
class zkPaint_OLD;
class zkPath2D_OLD;
class zkShadow_OLD;
class zkStroke_OLD;
class zkSymbol;
class zkText_OLD;
class zkTransform2D_OLD;
class zkUserSettings;

// One cell of a chart legend: a marker (any of an area, a line and a symbol) and a text.
// The marker parts are built in a box with its top-left corner at the origin; the kinds of
// entry decide how marker and text share their cell.
class zkLegendItem : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkLegendItem";
    static constexpr short kStandard = 1;
    static constexpr short kBubble = 2;
    // A line marker is this much wider than the legend's marker width.
    static constexpr float kLineWidthFactor = 1.8f;

    explicit zkLegendItem(const zkUserSettings* settings);
    ~zkLegendItem() override;

    virtual void addToLayer(zkLayer_OLD& layer) = 0;
    virtual void transform(const zkTransform2D_OLD* transform);
    virtual void translate(float dx, float dy);
    virtual void translate(float distance, bool horizontal);
    virtual void rotate(float angle, float cx, float cy);
    virtual void rotate(float angle);
    virtual void flip(short kind, float cx, float cy);
    virtual void flip(short kind);
    virtual const zkUserSettings* getUserSettings() const;
    virtual void addMarkerToLayer(zkLayer_OLD& layer);
    virtual void addTextToLayer(zkLayer_OLD& layer);
    virtual bool hasArea() const;
    virtual bool hasLine() const;
    virtual bool hasSymbol() const;
    // Not const, because it may refresh the cached bounds first.
    virtual void getBounds(float* out);
    virtual float getWidth() = 0;
    virtual float getHeight() = 0;
    virtual float getTextWidth() const;
    virtual float getTextHeight() const;
    virtual float getMarkerWidth() const;
    virtual float getMarkerHeight() const;
    virtual void setLeft(float x) = 0;
    virtual void setTop(float y) = 0;
    // The cell size has to be given before setLeft and setTop, since an entry may align itself to
    // the far edge or the middle of its cell.
    virtual void setColumnWidth(float width) = 0;
    virtual void setRowHeight(float height) = 0;
    virtual void setTextLeft(float x);
    virtual void setTextTop(float y);
    virtual void setMarkerLeft(float x);
    virtual void setMarkerTop(float y);
    virtual void setText(const zkText_OLD& text);
    // Builds the parts that the type picks; the paint, stroke and symbol setters have no effect on
    // parts that do not exist yet, so they come after it.
    virtual void setMarker(short type, short shape, float width, float height);
    virtual void setFillPaint(const zkPaint_OLD* paint);
    virtual void setBorderStroke(const zkStroke_OLD* stroke);
    virtual void setBorderPaint(const zkPaint_OLD* paint);
    virtual void setLineStroke(const zkStroke_OLD* stroke);
    virtual void setLinePaint(const zkPaint_OLD* paint);
    virtual void setSymbol(const zkSymbol* symbol);
    virtual void setShadow(const zkShadow_OLD* shadow);
    virtual void setUserSettings(const zkUserSettings* settings);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void calculateBounds();
    void createText(const zkText_OLD& text);
    void createArea(short shape, float width, float height);
    void createLine(float width, float height);
    void createSymbol(float width, float height);
    void deleteText();
    void deleteArea();
    void deleteLine();
    void deleteSymbol();
    bool isLayerError(const zkLayer_OLD& layer);

    // The entry keeps ownership, and the pointer is null if the part is absent. It goes stale when
    // that part is created again or deleted. Moving a part through it does not mark the bounds for
    // measuring.
    zkText_OLD* getText() const { return mText.get(); }
    zkPath2D_OLD* getArea() const { return mArea.get(); }
    zkLine2D_OLD* getLine() const { return mLine.get(); }
    zkBasicSymbol* getSymbol() const { return mSymbol.get(); }

protected:
    // Start of the location text in recorded errors; derived constructors overwrite it with their
    // own name.
    std::wstring mClassName;

private:
    // Allocates a part; a failure records 5000 at the location and leaves the part absent.
    template <class Part, class Make>
    bool make(std::unique_ptr<Part>& part, const wchar_t* location, Make make);
    template <class Operation>
    void forEachPart(Operation operation);

    // Held but not deleted by the entry. It is handed to parts as they are created, so a later
    // change does not reach existing ones.
    const zkUserSettings* mUserSettings;
    std::unique_ptr<zkText_OLD> mText;
    std::unique_ptr<zkPath2D_OLD> mArea;
    std::unique_ptr<zkLine2D_OLD> mLine;
    std::unique_ptr<zkBasicSymbol> mSymbol;
    // True from the start, so the first getBounds always measures.
    bool mDoRecalcBounds;
    // Minimum x and y, then maximum x and y; valid only while mDoRecalcBounds is false.
    float mBounds[4];
};

#endif
