#ifndef ZKLAYER_OLD_H
#define ZKLAYER_OLD_H

#include "zkErrorHolder_OLD.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkBasicSymbol;
class zkDevice_OLD;
class zkGObject_OLD;
class zkLabel_OLD;
class zkLabelArray;
class zkLine2D_OLD;
class zkLineArray2D_OLD;
class zkObjectSpecs;
class zkPath2D_OLD;
class zkQuad2D;
class zkSymbolArray;
class zkText_OLD;
class zkTransform2D_OLD;

// One layer of the old scene: copies of graphic objects under a type id and a sub id,
// drawn in their draw order within the layer's own clip rectangle. A layer keeps a copy of
// a caller's object, or the object itself when it is handed over (made for the layer); an
// object that carries an error is not added and its error becomes the layer's.
// A chart may make a layer for each of 100,000 tasks, each of one bar: a layer holds one
// object inside itself, and its draw order and bounds only once they are asked for beyond
// the objects in the order they were added.
class zkLayer_OLD : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkLayer_OLD";

    static constexpr long kUndefined = -1;
    static constexpr long kOff = 0;
    static constexpr long kOn = 1;

    static constexpr long kSeriesSymbols = 1;
    static constexpr long kSeriesLines = 2;
    static constexpr long kSeriesBorders = 3;
    static constexpr long kSeriesFills = 4;
    static constexpr long kSeriesBars = 5;
    static constexpr long kSeriesPies = 6;
    static constexpr long kSeriesBubbles = 7;
    static constexpr long kSeriesHighLows = 8;
    static constexpr long kSeriesCandleSticks = 9;
    static constexpr long kSeriesBoxAndWiskers = 10;
    static constexpr long kSeriesArrows = 11;
    static constexpr long kSeriesSymbolShadows = 12;
    static constexpr long kSeriesLineShadows = 13;
    static constexpr long kSeriesBorderShadows = 14;
    static constexpr long kSeriesFillShadows = 15;
    static constexpr long kSeriesBarShadows = 16;
    static constexpr long kSeriesPieShadows = 17;
    static constexpr long kSeriesBubbleShadows = 18;
    static constexpr long kSeriesHighLowShadows = 19;
    static constexpr long kSeriesCandleStickShadows = 20;
    static constexpr long kSeriesBoxAndWiskerShadows = 21;
    static constexpr long kSeriesArrowShadows = 22;
    static constexpr long kSeriesLabels = 23;
    static constexpr long kSeriesDropLines = 30;
    static constexpr long kSeriesErrorBars = 31;
    static constexpr long kSeriesCurveFittings = 32;
    static constexpr long kSeriesMovingAverages = 33;
    static constexpr long kAxis = 40;
    static constexpr long kAxisLine = 41;
    static constexpr long kAxisLabel = 42;
    static constexpr long kAxisTickMarks = 43;
    static constexpr long kAxisTickMarkLabels = 44;
    static constexpr long kGrid = 50;
    static constexpr long kLegend = 51;
    static constexpr long kTitle = 52;
    static constexpr long kChartBackground = 60;
    static constexpr long kViewBackground = 61;
    static constexpr long kAdditions = 70;

    zkLayer_OLD(long typeID, long subTypeID, const float* clipRect);
    zkLayer_OLD(long typeID, const float* clipRect);
    // A copy that cannot take the other layer's objects fails with an exception.
    zkLayer_OLD(const zkLayer_OLD& other);
    // Takes the other layer's objects and draw order; the other is left empty.
    zkLayer_OLD(zkLayer_OLD&& other);
    zkLayer_OLD& operator=(const zkLayer_OLD&) = delete;
    ~zkLayer_OLD() override;

    virtual bool getSpecs(zkObjectSpecs* specs) const;
    virtual void transform(const zkTransform2D_OLD* transform);
    virtual void translate(float dx, float dy);
    virtual void translate(float distance, bool horizontal);
    virtual void rotate(float angle, float cx, float cy);
    virtual void rotate(float angle);
    virtual void flip(short kind, float cx, float cy);
    virtual void flip(short kind);
    virtual const float* getClipRect() const;
    virtual void getClipRect(float* out) const;
    virtual void setClipRect(const float* rect);
    virtual void resetClipRect();
    virtual void draw(zkDevice_OLD* device);
    virtual void setDefaults();
    virtual void set(const zkLayer_OLD& other);
    virtual void setIsVisible(bool visible);
    virtual void setIsLocked(bool locked);
    virtual void setObjectIndex(long index);
    virtual bool getIsVisible() const;
    virtual bool getIsLocked() const;
    virtual long getObjectIndex() const;
    virtual long getTypeID() const;
    virtual long getSubTypeID() const;
    virtual bool isEmpty() const;
    virtual void addShape(const zkGObject_OLD* object);
    virtual void addShape(zkAssign* statement);
    // The drawing object a primitive statement names; an unlisted command makes a path.
    static std::unique_ptr<zkGObject_OLD> createShape(zkAssign* statement);
    virtual void addLine(const zkLine2D_OLD& line);
    virtual void addLineArray(const zkLineArray2D_OLD& lines);
    virtual void addQuad(const zkQuad2D& quad);
    virtual void addPath(const zkPath2D_OLD& path);
    virtual void addSymbol(const zkBasicSymbol& symbol);
    virtual void addSymbolArray(const zkSymbolArray& symbols);
    virtual void addText(const zkText_OLD& text);
    virtual void addLabel(const zkLabel_OLD& label);
    virtual void addLabelArray(const zkLabelArray& labels);
    // The same for an object made for the layer alone: the layer keeps it instead of a copy
    // (a chart builds hundreds per drawing). One that carries an error is dropped and its
    // error becomes the layer's. addShape takes any kind, also one the layer would not copy
    // (the runs of shapes of one look that charts make for speed).
    void addPath(std::unique_ptr<zkPath2D_OLD> path);
    void addLine(std::unique_ptr<zkLine2D_OLD> line);
    void addLabelArray(std::unique_ptr<zkLabelArray> labels);
    void addShape(std::unique_ptr<zkGObject_OLD> shape);
    // Room for this many more objects, for a maker that knows how many it will add (a
    // series' bars, an axis's grid lines): they are then appended without the lists growing
    // step by step. A failure to make the room is no error; the objects still find it.
    void reserveShapes(long count);
    virtual void deleteAllShapes();
    virtual void deleteNthShape(long k);
    virtual void bringShapeToFront(long k);
    virtual void sendShapeToBack(long k);
    virtual void bringShapeForward(long k);
    virtual void sendShapeBackward(long k);
    virtual short getUseFractionalMetricsFlag() const;
    virtual void setUseFractionalMetricsFlag(short flag);
    virtual void calculateBounds();
    using zkErrorHolder_OLD::setError;
    // The text is the whole message.
    virtual void setError(const std::wstring& text);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void deleteShapes();
    void deleteDrawingIndices();
    bool isShapeError(long k);

    // The objects and the draw order, for the managers and tests that inspect a layer.
    long getNumOfShapes() const;
    // The shapes as they are drawn: a run of shapes of one look counts as the shapes it
    // holds.
    long getNumOfDrawnShapes() const;
    const zkGObject_OLD* getShape(long k) const;
    std::vector<long> getDrawingIndices() const;
    // Empty (the largest box turned inside out) until calculateBounds.
    const float* getBounds() const;

private:
    // What a layer has only once it is asked for: a draw order other than the objects in
    // the order they were added (a move, a removal, a drawing without the objects), the
    // bounds calculateBounds measured, and a type that 16 bits cannot hold.
    struct Rarely {
        float bounds[4];
        bool hasOrder = false;
        std::vector<long> order;
        std::int32_t typeID = 0;
    };

    // The objects in the order they were added, null entries included, and the layer's rare
    // parts, in one word (a layer a task or a series of a chart of 100,000): the one object's
    // address, or with its lowest bit set the address of a block of the vector of them all and
    // the rare parts; a layer of one object with rare parts holds it in the block too.
    // Adding throws std::bad_alloc and leaves the list as it was.
    class Shapes {
    public:
        using All = std::vector<std::unique_ptr<zkGObject_OLD>>;

        Shapes() noexcept = default;
        Shapes(const Shapes&) = delete;
        Shapes& operator=(const Shapes&) = delete;
        ~Shapes() { clear(); }

        std::size_t size() const { return isAll() ? all()->size() : (mWord != 0 ? 1 : 0); }
        bool empty() const { return size() == 0; }
        zkGObject_OLD* operator[](std::size_t k) const
        {
            return isAll() ? (*all())[k].get() : reinterpret_cast<zkGObject_OLD*>(mWord);
        }
        void push_back(std::unique_ptr<zkGObject_OLD> shape);
        // Room for this many in all.
        void reserve(std::size_t count);
        // The objects and the rare parts.
        void clear() noexcept;
        // The objects only.
        void clearObjects() noexcept;
        void swap(Shapes& other) noexcept;
        // Null while there are none.
        Rarely* rare() const { return isAll() ? block()->rarely.get() : nullptr; }
        // Made when missing, its bounds left to the caller (std::bad_alloc when it cannot be).
        Rarely& makeRare();

    private:
        struct Block {
            All all;
            std::unique_ptr<Rarely> rarely;
        };
        static constexpr std::uintptr_t kAllBit = 1;

        bool isAll() const { return (mWord & kAllBit) != 0; }
        Block* block() const { return reinterpret_cast<Block*>(mWord & ~kAllBit); }
        All* all() const { return &block()->all; }
        // The block, made with the one object (if any) as its first entry and room for count
        // in all.
        void makeAll(std::size_t count);

        std::uintptr_t mWord = 0;
    };

    // The settings but the rare parts: a type kept among them comes with those.
    void copyProperties(const zkLayer_OLD& other);
    void setTypeID(std::int32_t typeID);
    void init(long typeID, long subTypeID, const float* clipRect);
    // Appends a copy with its draw-order entry; records out of memory at the location.
    template <class T>
    void addCopy(const T& object, const wchar_t* location);
    template <class T>
    void addOwned(std::unique_ptr<T> object, const wchar_t* location);
    void append(std::unique_ptr<zkGObject_OLD> object);
    Rarely& rarely();
    // The draw order as a list of its own, made from the objects when there was none.
    std::vector<long>& order();
    // A move of the draw order; out of memory for the order is recorded at the location.
    template <class Move>
    void changeOrder(Move move, const wchar_t* location);
    long getNumOfDrawn() const;
    long getDrawnIndex(long i) const;

    // A type that 16 bits cannot hold is kept among the rare parts.
    static constexpr std::int16_t kTypeAmongRare = INT16_MIN;

    bool mIsVisible;
    bool mIsLocked;
    short mUseFractionalMetricsFlag;
    // The layer kinds' numbers in 16 bits, the design's other longs in 32: a layer takes 56
    // bytes.
    std::int16_t mTypeID;
    std::int32_t mObjectIndex;
    std::int32_t mSubTypeID;
    float mClipRect[4];
    Shapes mShapes;
};

#endif
