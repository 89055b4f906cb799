/*
 * Declares the style that owns a series' drop shadow and replaces it as a whole from a default,
 * another shadow or a statement.
 */
#ifndef ZKSHADOWSTYLE_H
#define ZKSHADOWSTYLE_H

#include <memory>
#include <string>

#include "zkStyle.h"

class zkShadow_OLD;

// The drop shadow of a series' shapes ("ShadowStyle").
class zkShadowStyle : public zkStyle {
public:
    static inline const std::wstring kClassName = L"zkShadowStyle";
    static constexpr short kNumOfDefaultStyles = 1;

    zkShadowStyle(const zkUserSettings* settings, long series);
    explicit zkShadowStyle(zkAssign* statement);
    explicit zkShadowStyle(const zkShadowStyle* source);
    ~zkShadowStyle() override;

    void dump(short level, const std::wstring& parentPath) const override;
    virtual void set(const zkShadowStyle* source);
    virtual void assign(zkAssign* statement);
    virtual zkShadow_OLD* getShadow() const;
    virtual bool hasShadow() const;
    virtual float getXOffset() const;
    virtual float getYOffset() const;

    // Not const: a shadow's error is copied into the style's own record.
    bool isShadowError();
    // Afterwards getShadow() gives null, hasShadow() is false and both offsets are 0 until a
    // create method runs.
    void deleteShadow();
    void createShadow();
    void createShadow(const zkShadow_OLD* shadow);
    void createShadow(zkAssign* statement);

private:
    template <class Make>
    void replaceShadow(Make make, const wchar_t* location);

    // Its own copy of the name, used to build error locations.
    std::wstring mClassName;
    std::unique_ptr<zkShadow_OLD> mShadow;
};

#endif
