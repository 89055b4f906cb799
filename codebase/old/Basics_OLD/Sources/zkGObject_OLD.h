#ifndef ZKGOBJECT_OLD_H
#define ZKGOBJECT_OLD_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "zkError.h"
#include "zkErrorOnFirstUse.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkGObjectState.h"
#include "zkSelectionKnobs.h"

class zkAssign;
class zkDevice_OLD;
class zkFontSettings;
class zkFormatSettings;
class zkObjectSpecs;
class zkPaint_OLD;
class zkShadow_OLD;
class zkStroke_OLD;
class zkStyleSettings;
class zkSymbolArray;
class zkTransform2D_OLD;
class zkUserSettings;

// The abstract drawable of the old generation. It owns an error record, a state, an
// appearance and selection knobs for its whole life and copies into them; errors of the
// state and appearance are copied into the object so callers poll the object alone.
// The appearance is a member, not a separate block: a chart makes hundreds of these objects.
// The error records (the object's and its appearance's), the state and the knobs, which most
// objects never change (a chart's bars are made by the hundred thousand), are made when first
// needed; until then the object reads as a blank record, a default state and knobs would (a
// kind may fill fresh knobs in).
// A constructor whose object ends in error throws zkConstructionFailure_OLD, an
// allocation failure that carries the object's error.
class zkGObject_OLD {
public:
    static inline const std::wstring kClassName = L"zkGObject_OLD";

    static constexpr long kUndefined = -1;
    static constexpr long kUnknown = 0;
    static constexpr long kLayer = 1;
    static constexpr long kView = 100;
    static constexpr long kClip2D = 101;
    static constexpr long kLine2D = 102;
    static constexpr long kLineArray2D = 103;
    static constexpr long kAuxiliaryLine2D = 104;
    static constexpr long kQuad2D = 105;
    static constexpr long kPolygon2D = 106;
    static constexpr long kPath2D = 107;
    static constexpr long kImage = 108;
    static constexpr long kText = 120;
    static constexpr long kStyledText = 121;
    static constexpr long kLabel = 122;
    static constexpr long kLabelArray = 123;
    static constexpr long kSymbolArray = 150;
    static constexpr long kBasicSymbol = 151;
    static constexpr long kArrowSymbol = 152;
    static constexpr long kTextSymbol = 153;
    static constexpr long kTextureSymbol = 154;
    static constexpr long kUserDefinedSymbol = 155;
    static constexpr long kChart = 200;
    static constexpr long kAxisTickMarks = 211;
    static constexpr long kAxisTickMarkLabels = 212;
    static constexpr long kGridLines = 230;
    static constexpr long kGridStripes = 231;
    static constexpr long kGridFrame = 232;
    static constexpr long kLegend = 240;
    static constexpr long kTitle = 245;
    static constexpr long kDropLinesToAxis = 250;
    static constexpr long kDropLinesToPoint = 251;
    static constexpr long kDropLinesToLine = 252;
    static constexpr long kDropLinesToSeries = 253;
    static constexpr long kTable = 500;
    static constexpr long kCalendar = 600;
    static constexpr long kBarcode1D = 701;
    static constexpr long kBarcode2D = 702;
    static constexpr long kTreeMap = 710;

    explicit zkGObject_OLD(const zkUserSettings* settings);
    zkGObject_OLD(zkGObject_OLD const&) = delete;
    zkGObject_OLD& operator=(zkGObject_OLD const&) = delete;
    virtual ~zkGObject_OLD();

    // Abstract contract of every concrete drawable.
    virtual short getID() const = 0;
    virtual bool getSpecs(zkObjectSpecs* specs) = 0;
    virtual void draw(zkDevice_OLD* device) = 0;
    virtual void drawShadowOnly(zkDevice_OLD* device) = 0;
    virtual void drawWithoutShadow(zkDevice_OLD* device) = 0;
    virtual void transform(const zkTransform2D_OLD* transform) = 0;
    virtual void translate(float dx, float dy) = 0;
    virtual void translate(float distance, bool horizontal) = 0;
    virtual void rotate(float angle, float cx, float cy) = 0;
    virtual void rotate(float angle) = 0;
    virtual void flip(short kind, float cx, float cy) = 0;
    virtual void flip(short kind) = 0;
    virtual float getLeft() = 0;
    virtual float getTop() = 0;
    virtual float getWidth() = 0;
    virtual float getHeight() = 0;
    virtual const float* getBounds() = 0;
    virtual void getBounds(float* out) = 0;
    virtual void getBoundsCenter(float* out) = 0;
    virtual void setLeft(float left) = 0;
    virtual void setTop(float top) = 0;
    virtual void setWidth(float width) = 0;
    virtual void setHeight(float height) = 0;
    virtual bool contains(float x, float y) = 0;
    virtual bool contains(const float* rect) = 0;
    virtual bool contains(float x, float y, float width, float height) = 0;

    virtual const zkUserSettings* getUserSettings() const;
    virtual zkFormatSettings* getFormatSettings() const;
    virtual zkFontSettings* getFontSettings() const;
    virtual zkStyleSettings* getStyleSettings() const;
    virtual zkGObjectState* getState() const;
    virtual zkGObjectAppearance_OLD* getAppearance() const;
    virtual zkSelectionKnobs* getSelectionKnobs() const;
    virtual zkStroke_OLD* getBorderStroke() const;
    virtual zkPaint_OLD* getBorderPaint() const;
    virtual zkPaint_OLD* getFillPaint() const;
    virtual zkShadow_OLD* getShadow() const;
    virtual zkPaint_OLD* getShadowPaint() const;
    virtual void setUp(const float* rect);
    virtual void setDefaults();
    virtual bool hasStroke() const;
    virtual bool hasBorder() const;
    virtual bool hasFill() const;
    virtual bool hasShadow() const;
    virtual long getIndex() const;
    virtual bool getIsVisible() const;
    virtual bool getIsLocked() const;
    virtual bool getIsSelected() const;
    virtual bool isDimmed() const;
    virtual bool isHilited() const;
    virtual short getStateFlag() const;
    virtual void setIndex(long index);
    virtual void setStateFlag(short flag);
    virtual void setIsVisible(bool visible);
    virtual void setIsLocked(bool locked);
    virtual void setIsSelected(bool selected);
    virtual void setUserSettings(const zkUserSettings* settings);
    virtual void setState(const zkGObjectState* state);
    virtual void setAppearance(const zkGObjectAppearance_OLD* appearance);
    virtual void setSelectionKnobs(const zkSelectionKnobs* knobs);
    virtual void setBorderStroke();
    virtual void setBorderPaint();
    virtual void setFillPaint();
    virtual void setShadow();
    virtual void setBorderStroke(const zkStroke_OLD* stroke);
    // The border stroke with the cap: a plain stroke is replaced by an equal one with the cap
    // (shared with the equal strokes copied lately, as setBorderStroke shares it), a stroke of
    // another kind is made the object's own and changed.
    void setBorderStrokeCap(short cap);
    virtual void setBorderPaint(const zkPaint_OLD* paint);
    virtual void setFillPaint(const zkPaint_OLD* paint);
    virtual void setShadowPaint(const zkPaint_OLD* paint);
    virtual void setShadow(const zkShadow_OLD* shadow);
    virtual void assignBorderStroke(zkAssign* assign);
    virtual void assignBorderPaint(zkAssign* assign);
    virtual void assignFillPaint(zkAssign* assign);
    virtual void assignTextPaint(zkAssign* assign);
    virtual void assignShadow(zkAssign* assign);
    virtual bool doRotate(float angle) const;
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;
    // A copy of the object for a holder that knows it only as a drawable: a layer copies the
    // kinds the design lists by their own constructors and asks any other kind for this.
    // Null for a kind that is not copied that way.
    virtual std::unique_ptr<zkGObject_OLD> cloneShape() const;
    // How many shapes the object draws: 1, or the items of a run of shapes of one look.
    virtual long getNumOfDrawnShapes() const;

    // Copy the sub-object's error into the object; true when it holds one.
    bool isStateError();
    bool isAppearanceError();

protected:
    void deleteError();
    bool hasSelectionKnobs() const { return mRarely && mRarely->knobs; }
    // For a kind whose knobs, unless changed otherwise, are the rectangle of the bounds it
    // measures: knobs not made yet are left unmade while they would only follow the bounds
    // (`follows` records it, and the kind's initSelectionKnobs makes them from its bounds
    // when first asked for). A chart measures its texts and labels by the hundred and never
    // asks for their knobs.
    void setKnobsToBounds(const float* bounds, bool& follows);
    // Makes the knobs that follow the bounds, before the bounds change otherwise.
    void keepKnobsFollowing(bool follows) const;
    // The other's knobs as this object's, as setSelectionKnobs(other.getSelectionKnobs())
    // would make them, the other's bounds being copied too; knobs neither made stay unmade.
    void copyKnobsOf(const zkGObject_OLD& other, bool otherFollows, bool& follows);
    // The other's state as this object's, as setState(other.getState()) would make it; a
    // state the other never made reads as the default one here too, and neither is made.
    void copyStateOf(const zkGObject_OLD& other);
    // The marker symbols of a two-dimensional shape, kept with the parts made on first use:
    // null until made; symbolsToMake() makes the block that holds them, not the symbols.
    zkSymbolArray* madeSymbols() const { return mRarely ? mRarely->symbols.get() : nullptr; }
    std::unique_ptr<zkSymbolArray>& symbolsToMake() { return rarely().symbols; }
    void dropSymbols();
    // Fills in the knobs when they are made on first use.
    virtual void initSelectionKnobs(zkSelectionKnobs& knobs) const;
    // The parts as the appearance shares them, for the devices' outline and fill calls:
    // those take them writable but only read the plain strokes and paints that are shared
    // (a part of any other kind is this object's own).
    zkStroke_OLD* getBorderStrokeToDraw() const;
    zkPaint_OLD* getBorderPaintToDraw() const;
    zkPaint_OLD* getFillPaintToDraw() const;

    // The name of the kind in error locations. It refers to the kind's own constant text
    // (kClassName, which lives as long as the process) instead of copying it: a chart
    // makes hundreds of these objects.
    class ClassName {
    public:
        ClassName(wchar_t const* text) : mText(text) {}
        ClassName(std::wstring const& text) : mText(text.c_str()) {}
        ClassName& operator=(wchar_t const* text)
        {
            mText = text;
            return *this;
        }
        ClassName& operator=(std::wstring const& text)
        {
            mText = text.c_str();
            return *this;
        }
        operator std::wstring() const { return std::wstring(mText); }
        friend std::wstring operator+(ClassName const& name, std::wstring_view rest)
        {
            std::wstring text(name.mText);
            text += rest;
            return text;
        }

    private:
        // A pointer, not a view: its length is only asked for when an error is recorded.
        wchar_t const* mText;
    };
    ClassName mClassName;

private:
    void copyAppearanceError();
    zkGObjectState const& stateToRead() const;
    template <class Operation>
    void changeAppearance(Operation operation);

    const zkUserSettings* mUserSettings;
    // The error record, the state a hit test asks for, the selection knobs and a shape's
    // marker symbols, each made on first use, in one block made with the first of them: a
    // chart draws 100,000 paths or markers without any of them, and the two words they took
    // in every object put a radar series' fill and border paths into the next larger heap
    // block. The getters hand out writable parts of a const object, as they always have.
    struct Rarely {
        Rarely();
        ~Rarely();
        zkErrorOnFirstUse error;
        std::unique_ptr<zkGObjectState> state;
        std::unique_ptr<zkSelectionKnobs> knobs;
        std::unique_ptr<zkSymbolArray> symbols;
    };
    Rarely& rarely() const;
    zkGObjectState* madeState() const { return mRarely ? mRarely->state.get() : nullptr; }
    zkSelectionKnobs* madeKnobs() const { return mRarely ? mRarely->knobs.get() : nullptr; }
    mutable std::unique_ptr<Rarely> mRarely;
    mutable zkGObjectAppearance_OLD mAppearance;
    // 32 bits, as the design's long, and last: a kind's first member of 4 bytes takes the
    // room behind it (a chart holds 100,000 markers or paths).
    std::int32_t mIndex;
};

#endif
