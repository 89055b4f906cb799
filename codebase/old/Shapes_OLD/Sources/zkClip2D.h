/*
 * Declares a shape that acts on the device's clipping region instead of painting. It owns at most
 * one outline path and overrides the geometry, bounds and hit-test calls of the shape base so that
 * they reach that path. The region type decides how the outline is handed to the device, or that
 * the region is reset instead.
 */
#ifndef ZKCLIP2D_H
#define ZKCLIP2D_H

#include "zkGObject2D.h"

#include <memory>
#include <string>

// Incomplete here, and std::unique_ptr needs the full type to delete it, so the destructor and the
// constructors have to stay in the .cpp.
class zkPath2D_OLD;

// A clip outline with a region type. It draws nothing: drawn, it restricts the device's
// clipping region for everything that follows it, or gives the device back its whole
// drawing area (type kRegionReset).
class zkClip2D : public zkGObject2D {
public:
    static inline const std::wstring kClassName = L"zkClip2D";
    static constexpr short kRegionReset = -1;
    static constexpr short kRegionNew = 0;
    // setType turns this into kRegionNew; assign can store it unchanged.
    static constexpr short kRegionIntersection = 1;
    static constexpr short kRegionDifference = 2;
    static constexpr short kRegionUnion = 3;

    explicit zkClip2D(const zkUserSettings* settings);
    // Errors of reading the statement stay in the clip for the creator to poll.
    explicit zkClip2D(zkAssign* statement);
    explicit zkClip2D(const zkClip2D* other);
    ~zkClip2D() override;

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
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual short getType() const;
    virtual bool hasPath() const;
    // The clip keeps ownership. The pointer ends with deletePath, createPath, setDefaults, assign
    // or setPath(nullptr).
    virtual zkPath2D_OLD* getPath() const;
    virtual void set(const zkClip2D* other);
    virtual void assign(zkAssign* statement);
    virtual void setType(short type);
    virtual void setPath(const zkPath2D_OLD* path);
    virtual void clip(zkDevice_OLD* device);

    void createPath();
    void deletePath();

private:
    void failIfError() const;

    // Leads the location text of the errors raised here.
    std::wstring mClassName;
    short mType;
    // Null until a path is created, set or read from a statement.
    std::unique_ptr<zkPath2D_OLD> mPath;
};

#endif
