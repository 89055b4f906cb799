#ifndef ZKDROPLINES_H
#define ZKDROPLINES_H

#include "zkSeriesOverlayItem.h"

#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkAxisManager;
class zkBasicSymbol;
class zkDataManager;
class zkGObject_OLD;
class zkLayerManager;
class zkLayer_OLD;
class zkLine2D_OLD;
class zkUserSettings;

// The drop lines of one data series, or of every series while its series index is 0 (the
// manager then hands it one series after the other). Every valid data point is joined with one
// target, the first that is given of: a reference point, a reference line, other series, the
// axes. A "DropLineStyle" statement is what switches lines to the axes on.
class zkDropLines : public zkSeriesOverlayItem {
public:
    static constexpr wchar_t kClassName[] = L"zkDropLines";
    static constexpr short kDefaultColor[4] = {136, 136, 136, 255};
    static constexpr float kDefaultLineWidth = 1.0f;
    static constexpr float kDefaultReferencePointSize = 9.0f;
    static const short kDefaultAxisIndex;
    static const long kDefaultSeriesIndex;
    static const short kDefaultPattern;
    static const short kDefaultReferencePointType;

    // Throws when the item cannot be made.
    zkDropLines(const zkUserSettings* settings, long seriesIndex);
    explicit zkDropLines(const zkDropLines* other);
    zkDropLines(const zkDropLines&) = delete;
    zkDropLines& operator=(const zkDropLines&) = delete;
    ~zkDropLines() override;

    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    virtual void setUpLayer(zkLayerManager* layerManager, bool isHorizontal);
    void setDefaults() override;
    virtual void set(const zkDropLines* other);
    virtual void assign(zkAssign* statement);
    virtual long getSeriesIndex() const;
    virtual void setSeriesIndex(long seriesIndex);
    virtual void getXLimits(double* limits) const;
    virtual void getYLimits(double* limits) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    void assignStyle(zkAssign* statement);
    void assignReferencePoint(zkAssign* statement);
    void assignReferenceLine(zkAssign* statement);
    void assignReferenceSeries(zkAssign* statement);
    // The default templates: grey lines one point wide with flat caps.
    void createXDropLine();
    void createYDropLine();
    void createXDropLine(const zkLine2D_OLD* other);
    void createYDropLine(const zkLine2D_OLD* other);
    void createReferencePoint(const zkBasicSymbol* other);
    void createReferenceLine(const zkLine2D_OLD* other);
    void createSeriesIndices(const std::vector<long>& indices);
    void deleteXDropLine();
    void deleteYDropLine();
    void deleteReferencePoint();
    void deleteReferenceLine();
    void deleteSeriesIndices();
    void setUpDropLinesToPoint(zkLayerManager* layerManager, bool isHorizontal);
    void setUpDropLinesToLine(zkLayerManager* layerManager, bool isHorizontal);
    void setUpDropLinesToSeries(zkLayerManager* layerManager, bool isHorizontal);
    void setUpDropLinesToAxes(zkLayerManager* layerManager, bool isHorizontal);
    // A point in user coordinates on the device; exchange swaps x and y first (horizontal
    // charts).
    void mapPoint(bool exchange, const double* point, float* position) const;
    // The device y of the X axis and the device x of the Y axis.
    float mapXAxis() const;
    float mapYAxis() const;
    bool isReferencePointError();
    bool isReferenceLineError();
    long getNumOfItems() const;
    bool isValidPoint(long item) const;
    void getPointUC(long item, double* point) const;

    const zkLine2D_OLD* getXDropLine() const { return mXDropLine.get(); }
    const zkLine2D_OLD* getYDropLine() const { return mYDropLine.get(); }
    const zkBasicSymbol* getReferencePoint() const { return mReferencePoint.get(); }
    const zkLine2D_OLD* getReferenceLine() const { return mReferenceLine.get(); }
    const std::vector<long>& getSeriesIndices() const { return mSeriesIndices; }

private:
    // A default template, or a copy of other; a failure records 5000 at the location.
    void createLine(std::unique_ptr<zkLine2D_OLD>& line, const zkLine2D_OLD* other,
                    const wchar_t* location);
    // The template reads "stroke; colour; pattern" from the statement's current argument.
    void assignTemplate(std::unique_ptr<zkLine2D_OLD>& line, zkAssign* statement,
                        const wchar_t* location);
    // A line like the template, which the routines move from point to point and copy.
    std::unique_ptr<zkLine2D_OLD> createWorkingLine(zkLine2D_OLD& lineTemplate) const;
    // Adds the layer to the layer manager when it holds anything.
    void addLayer(zkLayerManager* layerManager, const zkLayer_OLD& layer);
    bool hasMapping() const;
    // Makes the default X (isX) or Y template when there is none; false on an error.
    bool ensureTemplate(bool isX);
    // One layer of lines like the template, filled by fill(layer, line) and added when it holds
    // anything; a failed allocation records 5000 at the operation.
    template <class Fill>
    void buildLayer(zkLayerManager* layerManager, zkLine2D_OLD& lineTemplate,
                    const wchar_t* operation, Fill fill);
    // visit(item, position) for every valid point of the series.
    template <class Visit>
    void forEachPosition(bool isHorizontal, Visit visit) const;
    void getLimits(double* limits, bool isX) const;
    // The position of item i of the 0-based chart series c; false when it is not valid.
    bool getPosition(long c, long item, bool isHorizontal, float* position) const;
    void recordOutOfMemory(const wchar_t* operation);
    // A new object from the user settings; false (and 5000 at the operation) when none.
    template <class Object>
    bool createFromSettings(std::unique_ptr<Object>& object, const wchar_t* operation);
    void assignAppearance(zkGObject_OLD& object, zkAssign* statement, bool withFill);

    std::wstring mClassName;
    long mSeriesIndex;
    std::unique_ptr<zkLine2D_OLD> mXDropLine;
    std::unique_ptr<zkLine2D_OLD> mYDropLine;
    std::unique_ptr<zkBasicSymbol> mReferencePoint;
    std::unique_ptr<zkLine2D_OLD> mReferenceLine;
    std::vector<long> mSeriesIndices;
};

#endif
