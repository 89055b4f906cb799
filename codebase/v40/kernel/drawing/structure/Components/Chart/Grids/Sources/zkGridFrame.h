#ifndef ZKGRIDFRAME_H
#define ZKGRIDFRAME_H

#include "zkGridItem.h"

#include <memory>
#include <string>

class zkAssign;
class zkPath2D_OLD;

// The outline around the grid area of one plane: the parallelogram of the first and last
// major ticks, the polygon through the spoke ends, or the oval through the last radial tick,
// with the inner outline of a chart with a hole. It is drawn over the other items of its
// grid, with the stroke and paint of one path it keeps.
class zkGridFrame : public zkGridItem {
public:
    static constexpr wchar_t kClassName[] = L"zkGridFrame";
    static constexpr float kDefaultWidth = 1.0f;
    static constexpr short kDefaultColor[4] = {0, 0, 0, 255};
    static constexpr short kDefaultPattern = 0;

    // Fails with an exception when the frame path cannot be made.
    zkGridFrame(const zkUserSettings* settings, short planeIndex);
    zkGridFrame(const zkGridFrame& other);
    zkGridFrame& operator=(const zkGridFrame&) = delete;
    ~zkGridFrame() override;

    void setUpLayer(zkLayer_OLD& layer, short gridShape) override;
    void set(const zkGridItem& other) override;
    void dump(short level, const std::wstring& parentPath) const override;
    virtual bool setDefaults();
    // Reads the stroke, then the colour and pattern of a "GridFrame" statement.
    virtual bool assign(zkAssign* statement);

    void createFrame();
    void deleteFrame();
    const zkPath2D_OLD* getFramePath() const { return mFramePath.get(); }

    void setUpRectFrame(zkLayer_OLD& layer);
    void setUpPolygonalFrame(zkLayer_OLD& layer);
    void setUpOvalFrame(zkLayer_OLD& layer);

private:
    // The frame path made ready for a new outline; null when it cannot be made.
    zkPath2D_OLD* resetFramePath();
    bool buildRectFrame(zkPath2D_OLD& path) const;
    void addFramePath(zkLayer_OLD& layer);

    std::wstring mClassName;
    std::unique_ptr<zkPath2D_OLD> mFramePath;
};

#endif
