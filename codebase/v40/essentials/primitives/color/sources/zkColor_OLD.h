#ifndef ZKCOLOR_OLD_H
#define ZKCOLOR_OLD_H

#include <memory>
#include <string>
#include <vector>

#include "zkError.h"

class zkAssign;
class zkColorPalette_OLD;

// The old-generation colour value: red, green, blue and alpha, each 0 to 255, with the
// palette an entry was taken from, so that copies and dumps carry it. Setters clamp; the
// static checks return zkError codes for the caller to record.
class zkColor_OLD {
public:
    static inline const std::wstring kClassName = L"zkColor_OLD";
    static constexpr short kBlack[3] = {0, 0, 0};
    static constexpr short kWhite[3] = {255, 255, 255};
    static constexpr short kTransparent = 0;
    static constexpr short kOpaque = 255;
    static constexpr short kDefaultAlpha = 255;
    static constexpr wchar_t kHexCodeSpecifier = L'#';

    zkColor_OLD();
    zkColor_OLD(short red, short green, short blue);
    zkColor_OLD(short red, short green, short blue, short alpha);
    zkColor_OLD(short count, const short* components);
    explicit zkColor_OLD(const std::wstring& hexCode);
    zkColor_OLD(short index, short paletteID);
    zkColor_OLD(short index, const std::vector<short>& colors);
    explicit zkColor_OLD(zkAssign* record);
    explicit zkColor_OLD(const zkColor_OLD* other);
    zkColor_OLD(const zkColor_OLD& other) : zkColor_OLD(&other) {}
    zkColor_OLD& operator=(const zkColor_OLD& other);
    ~zkColor_OLD();

    void setDefaults();
    void set(short red, short green, short blue);
    void set(short red, short green, short blue, short alpha);
    void set(short count, const short* components);
    void set(const std::wstring& hexCode);
    void set(short index, short paletteID);
    void set(short index, const std::vector<short>& colors);
    void set(const zkColor_OLD* other);
    void setColorPalette(const zkColorPalette_OLD* palette);
    void assign(zkAssign* record);
    void setRed(short value);
    void setGreen(short value);
    void setBlue(short value);
    void setAlpha(short value);
    void setRedFactor(float factor);
    void setGreenFactor(float factor);
    void setBlueFactor(float factor);
    void setAlphaFactor(float factor);
    void setBlack();
    void setWhite();

    short getRed() const;
    short getGreen() const;
    short getBlue() const;
    short getAlpha() const;
    float getRedFactor() const;
    float getGreenFactor() const;
    float getBlueFactor() const;
    float getAlphaFactor() const;
    void getRGB(short* out) const;
    void getRGBA(short* out) const;
    const zkColorPalette_OLD* getColorPalette() const;
    bool isTransparent() const;
    bool isOpaque() const;
    bool isTranslucent() const;
    bool isGray() const;
    bool isEqual(const zkColor_OLD* other) const;
    bool isEqual(short red, short green, short blue) const;
    bool isEqual(short red, short green, short blue, short alpha) const;
    std::wstring getHexCode() const;
    zkColor_OLD interpolate(const zkColor_OLD& other, double t) const;
    std::wstring toString() const;

    void lighten();
    void darken();
    void lighten(float factor);
    void darken(float factor);
    static void lighten(short* rgb);
    static void darken(short* rgb);
    static void lighten(float factor, short* rgb);
    static void darken(float factor, short* rgb);

    static short verifyRange(short value);
    // Checks 3 (red, green, blue) or 4 (with alpha) components: zkError::kNoError when all
    // lie in 0..255, zkError::kOutOfRange at the first that does not, and
    // zkError::kInvalidNumOfElements for any other count.
    static short verifyRange(short count, const short* components);
    // result receives the code and the index of the first bad component (-1 if none).
    static bool verifyRange(short count, const short* components, long* result);
    static bool isHexCode(const std::wstring& text);
    static short verifyHexCode(const std::wstring& text);
    static short hexCodeToComponents(const std::wstring& text, short* out);
    static short toComponents(const std::wstring& text, short* out);
    static std::wstring componentToString(short component);
    static std::wstring toString(short red, short green, short blue);
    static std::wstring toString(short red, short green, short blue, short alpha);
    static std::wstring toString(short count, const short* components);

    zkError* getError() const;
    bool isError() const;
    void setError(const zkError* error);
    void setError(short code);
    void setError(short code, const std::wstring& location);
    void setError(short code, const std::wstring& location, const std::wstring& detail);
    void setError(short code, short subCode);
    void setError(short code, short subCode, const std::wstring& location);
    void setError(short code, short subCode, const std::wstring& location,
                  const std::wstring& detail);
    void resetError();
    void dump(short level, const std::wstring& parentPath) const;

    void createError();
    void deleteError();
    void deleteColorPalette();

private:
    bool createColorPalette();
    void setFromPalette();
    static short clampComponent(long value);
    static short factorToComponent(float factor);

    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    // A member, not a separate block; deleteError() still leaves the object without a
    // record (in error, nothing recorded) until createError().
    mutable zkError mError;
    bool mHasErrorRecord = true;
    std::unique_ptr<zkColorPalette_OLD> mPalette;
    short mRed;
    short mGreen;
    short mBlue;
    short mAlpha;
};

#endif
