#ifndef ZKUSERDEFINEDSYMBOL_H
#define ZKUSERDEFINEDSYMBOL_H

#include "zkSymbol.h"

#include <memory>
#include <string>
#include <vector>

// A marker made of copies of other drawables (lines, quadrilaterals, polygons, paths and
// symbols). Geometry operations move the drawables, not the symbol's own centre; each
// drawable decides about its own shadow.
class zkUserDefinedSymbol : public zkSymbol {
public:
    static inline const std::wstring kClassName = L"zkUserDefinedSymbol";

    explicit zkUserDefinedSymbol(const zkUserSettings* settings);
    explicit zkUserDefinedSymbol(const zkUserDefinedSymbol* other);
    zkUserDefinedSymbol(const zkUserDefinedSymbol& other);
    ~zkUserDefinedSymbol() override;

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
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    void assign(zkAssign* statement) override;
    bool isHollow() const override;
    bool hasSymbol() const override;
    float getMaxSize() const override;
    std::unique_ptr<zkSymbol> clone() const override;

    virtual void set(const zkUserDefinedSymbol* other);
    virtual void set(const zkUserDefinedSymbol& other);
    // Appends a copy; drawables of other kinds are skipped. False only when the copy
    // could not be made.
    virtual bool addObject(const zkGObject_OLD* object);

    long getNumOfObjects() const;
    zkGObject_OLD* getNthObject(long index) const;
    void deleteObjects();

private:
    // One pass over the objects, stopping after the first that reports an error.
    void drawObjects(zkDevice_OLD* device, void (zkGObject_OLD::*pass)(zkDevice_OLD*));
    template <class Operation>
    void forEachObject(Operation operation);

    std::wstring mClassName;
    std::vector<std::unique_ptr<zkGObject_OLD>> mObjects;
};

#endif
