#ifndef ZKBARBOXSHAPE_H
#define ZKBARBOXSHAPE_H

#include "zkBarBoxes.h"
#include "zkGObject_OLD.h"
#include "zkPath2D_OLD.h"

#include <memory>
#include <string>

// One box alone in a layer, as a run of boxes keeps each of its boxes: a Gantt chart's task
// of one plain bar, a layer of its own for each of 100,000 tasks. The box is drawn as the
// closed path of its four corners with the object's look would be (the same device calls
// with the same lists and bounds); its corners take the room the base leaves behind its last
// member, so the object takes a block of 112 bytes instead of the path's 176. Anything but
// drawing (bounds, a hit test, a change of the geometry) is answered by the path, made at the
// first such question and kept from then on, as the path held instead would answer it.
class zkBarBoxShape : public zkGObject_OLD {
public:
    static inline const std::wstring kClassName = L"zkBarBoxShape";
    // Beside the kinds of zkGObject_OLD and the runs (zkBarBoxes::kBarBoxes).
    static constexpr long kBarBoxShape = 112;

    zkBarBoxShape(const zkUserSettings* settings, const zkBarBox& box);
    // A copy that ends in error throws zkConstructionFailure_OLD.
    explicit zkBarBoxShape(const zkBarBoxShape* other);
    ~zkBarBoxShape() override;

    // The box's path with the object's look; a failure raises std::bad_alloc.
    std::unique_ptr<zkPath2D_OLD> makePath() const;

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
    void setLeft(float left) override;
    void setTop(float top) override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float width, float height) override;
    void dump(short level, const std::wstring& parentPath) const override;
    std::unique_ptr<zkGObject_OLD> cloneShape() const override;

private:
    enum class Part { Both, ShadowOnly, WithoutShadow };

    void drawPart(zkDevice_OLD* device, Part part);
    // The kept path, made with the object's look when first asked for; null (the error
    // recorded at the location) when it cannot be made.
    zkPath2D_OLD* path(const wchar_t* location);
    // A change of the geometry, made to the kept path.
    template <class Change>
    void change(const wchar_t* location, Change apply)
    {
        if (zkPath2D_OLD* p = path(location))
            apply(*p);
    }
    zkBarBox getBox() const;
    // The kept path, null until it is made.
    zkPath2D_OLD* getKeptPath() const;
    void keepPath(std::unique_ptr<zkPath2D_OLD> path);

    // The box's corners and turn, as zkBarBox holds them; once the path is made, which has
    // them, its address (the object owns it) in the corners' room. A pointer of its own would
    // take the object to the next block.
    float mCorners[4];
    bool mAcrossFirst;
    bool mHasPath = false;
};

#endif
