#ifndef ZKSYMBOLARRAY_H
#define ZKSYMBOLARRAY_H

#include "zkGObject_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkSymbol;

// An ordered list of owned symbol copies that draws, moves and hit-tests them together
// and keeps the union of their bounds. Entries may be empty. Its error record is the one
// every old drawable makes on first use (a vector plot holds an array per arrow).
class zkSymbolArray : public zkGObject_OLD {
public:
    static inline const std::wstring kClassName = L"zkSymbolArray";

    explicit zkSymbolArray(const zkUserSettings* settings);
    explicit zkSymbolArray(const zkSymbolArray* other);
    zkSymbolArray(const zkSymbolArray& other);
    ~zkSymbolArray() override;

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
    bool hasShadow() const override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual void setBounds(const float* bounds);
    virtual void setBounds(float x, float y, float width, float height);
    virtual void clear();
    virtual void set(const zkSymbolArray* other);
    virtual void set(const zkSymbolArray& other);
    virtual bool hasSymbols() const;
    virtual bool hasNthSymbol(long n) const;
    virtual long getNumOfSymbols() const;
    virtual zkSymbol* getNthSymbol(long n) const;
    virtual bool addSymbol(const zkSymbol* symbol);
    // As addSymbol, but keeps the symbol made for it instead of a copy.
    bool takeSymbol(std::unique_ptr<zkSymbol> symbol);
    virtual bool hasHollows() const;
    virtual bool cutOut(float* x, float* y);
    virtual bool cutOut(std::vector<float>& x, std::vector<float>& y);
    virtual bool cutOut(std::vector<short>& verbs, std::vector<float>& x, std::vector<float>& y);
    virtual bool isEmpty() const;

    void deleteSymbols();
    void calculateBounds();

private:
    void init();
    void refreshBounds();
    template <typename Pass> void drawPass(Pass pass);

    std::vector<std::unique_ptr<zkSymbol>> mSymbols;
    bool mDoRecalcBounds;
    float mBounds[4];
};

#endif
