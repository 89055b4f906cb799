/*
 * Declares a chart legend that keeps its settings, its texts and its laid-out entries side by
 * side. Settings arrive through the setters, through another legend or through an assign
 * statement, and stay apart from the row heights and column widths worked out from them. The
 * set-up runs in stages: texts first, then entries and cell sizes, then a position, then a layer.
 * A later stage relies on what the earlier ones left, so a changed setting reaches the layout only
 * when the stages that read it run again. Position and size go through one cached box of four
 * floats.
 */
#ifndef ZKLEGEND_H
#define ZKLEGEND_H

#include "zkGObject_OLD.h"

#include <memory>
#include <string>
#include <vector>

// Pointers and references to these types need no full definition here, but destroying a unique_ptr
// to one does. The constructors and the destructor therefore have to be defined in a source file
// that includes the complete classes. The device, assign, settings and transform types come in
// through the base class header.
class zkLayerManager;
class zkLayer_OLD;
class zkLegendItem;
class zkPath2D_OLD;
class zkText_OLD;

// The legend of one chart: one entry per series with data (per slice for a pie), each a
// marker and a text, arranged in rows and columns, with an optional background behind
// them. The chart creates it for the first Legend statement, sets it up once the data
// exist, lets it place itself inside the plot area or outside the graph area and asks it
// for a legend layer; the legend never draws itself.
class zkLegend : public zkGObject_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkLegend";
    // The values are not consecutive: 3 is not defined, so a check that a type lies between 0 and
    // 4 would let an unknown one through.
    static constexpr short kMarkerTypeAutomatic = 0;
    static constexpr short kMarkerTypeArea = 1;
    static constexpr short kMarkerTypeSymbol = 2;
    static constexpr short kMarkerTypeLine = 4;
    // Lies outside the range of real counts, so a row or column count holding it must be resolved
    // before it is used to divide, loop or size a vector.
    static constexpr long kVariable = -1;
    // Both words end in a space, so a number appended to one needs no separator of its own.
    static constexpr const wchar_t* kDefaultText[2] = {L"Series ", L"Serie "};
    static constexpr short kDefaultLanguageID = 1;
    static constexpr bool kDefaultDoPlaceInside = false;
    static constexpr bool kDefaultDoArrangeColumnByColumn = false;
    static constexpr bool kDefaultDoArrangeReversed = false;
    static constexpr bool kDefaultUseEquidstantColumnWidths = false;
    static constexpr bool kDefaultUseEquidstantRowHeights = false;
    static constexpr bool kDefaultDoCenterIfIncomplete = false;
    static constexpr bool kDefaultUseRelativeMarkerGap = false;
    static constexpr bool kDefaultUseRelativeRowGap = false;
    static constexpr bool kDefaultUseRelativeColumnGap = false;
    static constexpr bool kDefaultUseRelativeMargins = false;
    static constexpr short kDefaultMarkerType = kMarkerTypeAutomatic;
    static constexpr float kDefaultXOffsetDC = 0.0f;
    static constexpr float kDefaultYOffsetDC = 0.0f;
    // With the rows fixed and the columns variable, the columns have to follow from the number of
    // entries. For example, 23 entries in 10 rows need 3 columns, as 2 columns hold just 20.
    static constexpr long kDefaultNumOfRows = 10;
    static constexpr long kDefaultNumOfColumns = kVariable;
    static constexpr float kDefaultMarkerWidthDC = 12.0f;
    static constexpr float kDefaultMarkerHeightDC = 12.0f;
    // The gaps and margins carry no DC in their names because their unit depends on the matching
    // relative flag. The marker sizes and offsets above are in device coordinates whatever the
    // flags say.
    static constexpr float kDefaultMarkerGap = 6.0f;
    static constexpr float kDefaultRowGap = 4.0f;
    static constexpr float kDefaultColumnGap = 8.0f;
    static constexpr float kDefaultMargins[4] = {3, 3, 3, 3};
    static constexpr short kDefaultBackgroundBorderColor[4] = {0, 0, 0, 255};
    static constexpr short kDefaultBackgroundFillColor[4] = {255, 255, 255, 255};
    static constexpr float kDefaultBackgroundBorderWidth = 1.0f;
    static constexpr short kDefaultLocation = 6;     // centre right
    static constexpr short kDefaultTextLocation = 6; // text right of the marker
    static constexpr short kDefaultMarkerShape = 1;  // rectangle
    static constexpr short kDefaultBackgroundShape = 1;
    static constexpr short kDefaultTextStyle = 0;     // plain
    static constexpr short kDefaultTextAlignment = 1; // left
    static constexpr short kDefaultBackgroundBorderPattern = 0;
    static constexpr short kDefaultBackgroundFillPattern = 0;

    // Both constructors take a single pointer, so a bare nullptr is ambiguous and does not
    // compile; the argument needs a typed pointer.
    explicit zkLegend(const zkUserSettings* settings);
    explicit zkLegend(const zkLegend* other);
    // Deleting the copy operations also suppresses the implicit moves, so a legend can be neither
    // copied nor moved by value. Duplicates are made through the pointer constructor or set.
    zkLegend(const zkLegend&) = delete;
    zkLegend& operator=(const zkLegend&) = delete;
    ~zkLegend() override;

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
    // The box getters are not const, so they cannot be called through the const zkLegend pointer
    // that set and the copying constructor receive.
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    // The array must have room for four floats, as the pointer carries no length to check.
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    // Moving the legend lays its entries out in their cells.
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float width, float height) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual void setUpLayer(zkLayerManager* layerManager);
    // One flag per candidate entry: 0 keeps its text, 1 (no data) drops it.
    virtual void setUpTexts(const std::vector<short>& flags);
    // Needs the final texts, so it comes after setUpTexts, and it must precede the positioning
    // calls, which cannot place a box of unknown size.
    virtual void setUpDimension();
    // In the three positioning calls the const arrays are input only, while free, area and bounds
    // are writable, so the caller must expect its own values there to change.
    virtual void setUpPositionInside(const float* reference, float* free);
    virtual void setUpPositionOutside1(const float* anchor, const float* gaps, float* area);
    virtual void setUpPositionOutside2(const float* reference, const float* anchor,
                                       float* bounds);
    // The three raw pointers are borrowed: the legend keeps ownership, and deleting or recreating
    // the part leaves an earlier pointer dangling. Although the methods are const, the object
    // returned can be modified.
    virtual zkLegendItem* getNthItem(long n) const;
    virtual zkText_OLD* getReferenceText() const;
    virtual zkPath2D_OLD* getBackground() const;
    virtual short getLocation() const;
    virtual bool getDoPlaceInside() const;
    virtual float getXOffsetDC() const;
    virtual float getYOffsetDC() const;
    virtual long getNumOfRows() const;
    virtual long getNumOfColumns() const;
    virtual bool getDoArrangeColumnByColumn() const;
    virtual bool getDoArrangeReversed() const;
    virtual bool getUseEquidstantColumnWidths() const;
    virtual bool getUseEquidstantRowHeights() const;
    virtual bool getDoCenterIfIncomplete() const;
    virtual short getMarkerType() const;
    virtual float getMarkerWidthDC() const;
    virtual float getMarkerHeightDC() const;
    virtual short getTextLocation() const;
    virtual float getMarkerGap() const;
    virtual float getRowGap() const;
    virtual float getColumnGap() const;
    virtual bool getUseRelativeMarkerGap() const;
    virtual bool getUseRelativeRowGap() const;
    virtual bool getUseRelativeColumnGap() const;
    virtual void getMargins(float* out) const;
    virtual bool getUseRelativeMargins() const;
    virtual long getNumOfItems() const;
    // Layout code needs these DC forms rather than getMarkerGap, getRowGap and getColumnGap, whose
    // values mean nothing without their relative flags.
    virtual float getMarkerGapDC() const;
    virtual float getRowGapDC() const;
    virtual float getColumnGapDC() const;
    virtual void set(const zkLegend* other);
    virtual void assign(zkAssign* statement);
    virtual void setLocation(short location);
    virtual void setDoPlaceInside(bool inside);
    virtual void setXOffsetDC(float offset);
    virtual void setYOffsetDC(float offset);
    virtual void setNumOfRows(long rows);
    virtual void setNumOfColumns(long columns);
    virtual void setDoArrangeColumnByColumn(bool flag);
    virtual void setDoArrangeReversed(bool flag);
    virtual void setUseEquidstantColumnWidths(bool flag);
    virtual void setUseEquidstantRowHeights(bool flag);
    virtual void setDoCenterIfIncomplete(bool flag);
    virtual void setMarkerType(short type);
    virtual void setMarkerWidthDC(float width);
    virtual void setMarkerHeightDC(float height);
    virtual void setTextLocation(short location);
    virtual void setMarkerGap(float gap);
    virtual void setRowGap(float gap);
    virtual void setColumnGap(float gap);
    virtual void setUseRelativeMarkerGap(bool flag);
    virtual void setUseRelativeRowGap(bool flag);
    virtual void setUseRelativeColumnGap(bool flag);
    // Expects four floats in the order of the overload below: left, top, right, bottom.
    virtual void setMargins(const float* margins);
    virtual void setMargins(float left, float top, float right, float bottom);
    virtual void setUseRelativeMargins(bool flag);

    void createReferenceText();
    void createReferenceText(const zkText_OLD* text);
    void deleteReferenceText();
    void createBackground();
    void createBackground(const zkPath2D_OLD* path);
    void deleteBackground();
    void addText(const std::wstring& text);
    void deleteTexts();
    void deleteItems();
    void deleteRowHeights();
    void deleteColumnWidths();
    std::wstring getNthDefaultText(long n) const;
    float getLineHeight() const;
    float getBorderWidth() const;
    float getXShadowOffset() const;
    float getYShadowOffset() const;
    bool isReferenceTextError();
    bool isBackgroundError();
    bool isItemError(long i);
    bool isLayerError(const zkLayer_OLD& layer);
    void calculateBounds();
    // The steps of setUpDimension.
    void createItems();
    // Runs after createItems, because a variable count depends on the number of entries, and
    // before the two size steps, because sizes are maximised per column or row and the grid must
    // be known by then.
    void setUpNumOfRowsAndColumns();
    void setUpColumnsWidths();
    void setUpRowHeights();

    // These references stay bound to the legend's own vectors, so later set-up or delete calls
    // change what the caller sees and invalidate iterators into them.
    const std::vector<std::wstring>& getTexts() const { return mTexts; }
    const std::vector<float>& getColumnWidthsDC() const { return mColumnWidthsDC; }
    const std::vector<float>& getRowHeightsDC() const { return mRowHeightsDC; }

private:
    void assignTexts(zkAssign* statement);
    void assignStyle(zkAssign* statement);
    void assignBackground(zkAssign* statement);
    void assignBackgroundOptions(zkAssign* statement);
    void assignOptions(zkAssign* statement);
    void clearContents();
    // The body must be visible wherever the template is used, which is enough in one source file
    // as it is private. The operation is passed by value, so a lambda that gathers a result has to
    // capture it by reference.
    template <class Operation>
    void forEachPart(Operation operation);
    // The entry in the cell at position p, or null for an empty cell.
    zkLegendItem* getItemAt(long p) const;
    long getRowOf(long p) const;
    long getColumnOf(long p) const;
    // The reverse of getRowOf and getColumnOf; the three must agree on the arrangement, or entries
    // would be measured in one cell and placed in another.
    long getPosition(long row, long column) const;
    // The shift that centres an incomplete last row (or column) of sizes.
    float getCentringOffset(const std::vector<float>& sizes, bool equidistant, float gap) const;
    // The widths (or heights) of the cells, maximised per column (or row).
    bool setUpCellSizes(std::vector<float>& sizes, long count, bool byColumn, bool equidistant,
                        const wchar_t* location);
    void getMarginsDC(float* out) const;
    float getRelative(float value, bool relative) const;
    // Moves the box to the corner found for it, allowing for its border and shadow.
    void placeAt(float x, float y);
    float getFullWidth() const;
    float getFullHeight() const;

    // The scalar members have no initialisers, so each constructor must give all of them a value,
    // directly or through a method it calls; one left out would be indeterminate.
    short mLanguageID;
    bool mDoPlaceInside;
    short mLocation;
    float mXOffsetDC;
    float mYOffsetDC;
    long mNumOfRows;
    long mNumOfColumns;
    bool mDoArrangeColumnByColumn;
    bool mDoArrangeReversed;
    bool mUseEquidstantColumnWidths;
    bool mUseEquidstantRowHeights;
    bool mDoCenterIfIncomplete;
    short mMarkerType;
    short mMarkerShape;
    float mMarkerWidthDC;
    float mMarkerHeightDC;
    short mTextLocation;
    float mRowGap;
    float mColumnGap;
    float mMarkerGap;
    bool mUseRelativeRowGap;
    bool mUseRelativeColumnGap;
    bool mUseRelativeMarkerGap;
    float mMargins[4];
    bool mUseRelativeMargins;
    // Either part may be null, so code that reaches for the text or the background has to allow
    // for its absence.
    std::unique_ptr<zkText_OLD> mReferenceText;
    std::unique_ptr<zkPath2D_OLD> mBackground;
    std::vector<std::wstring> mTexts;
    // The entries are held by pointer, so their addresses stay the same when the vector grows.
    std::vector<std::unique_ptr<zkLegendItem>> mItems;
    std::vector<float> mRowHeightsDC;
    std::vector<float> mColumnWidthsDC;
    // Tells whether mBounds is out of date. Code that moves or resizes the legend must set this
    // flag or bring mBounds up to date itself, or the getters would report the old box.
    bool mDoRecalcBounds;
    float mBounds[4];
};

#endif
