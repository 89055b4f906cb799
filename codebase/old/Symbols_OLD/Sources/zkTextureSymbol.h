/*
 * Declares a marker type that overrides the zkSymbol interface without putting anything on the
 * device, so code that works through zkSymbol can handle it like other markers. State is copied
 * from another marker by the set forms, and clone hands the caller an owned copy.
 */
#ifndef ZKTEXTURESYMBOL_H
#define ZKTEXTURESYMBOL_H

#include "zkSymbol.h"

#include <memory>
#include <string>

// A marker that only holds a place: it has the symbol's geometry and draws nothing.
class zkTextureSymbol : public zkSymbol {
public:
    static inline const std::wstring kClassName = L"zkTextureSymbol";

    explicit zkTextureSymbol(const zkUserSettings* settings);
    explicit zkTextureSymbol(zkAssign* statement);
    // Accepts null, which gives null user settings and the default state.
    explicit zkTextureSymbol(const zkTextureSymbol* other);
    zkTextureSymbol(const zkTextureSymbol& other);
    ~zkTextureSymbol() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    void assign(zkAssign* statement) override;
    bool isHollow() const override;
    bool hasSymbol() const override;
    float getMaxSize() const override;
    std::unique_ptr<zkSymbol> clone() const override;

    virtual void set(const zkTextureSymbol* other);
    virtual void set(const zkTextureSymbol& other);

private:

    std::wstring mClassName;
};

#endif
