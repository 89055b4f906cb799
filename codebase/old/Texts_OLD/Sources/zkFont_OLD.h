#ifndef ZKFONT_OLD_H
#define ZKFONT_OLD_H

#include "zkFontConstants.h"
#include "zkFontService_OLD.h"

#include <cstdint>
#include <memory>
#include <string>

#include "zkError.h"

class zkAssign;
class zkFontSettings;

// The old-generation font: a family name, a size in points and style bits, with the
// defaults that stand in for missing arguments and missing families, and the metrics and
// whole-point line widths measured through the font service.
class zkFont_OLD {
public:
    static inline const std::wstring kClassName = L"zkFont_OLD";

    // The old generation's font vocabulary, under this class's names too.
    using Constants = zkGRAPH::zkFontConstants;
    static constexpr short kPlain = Constants::kPlain;
    static constexpr short kBold = Constants::kBold;
    static constexpr short kItalic = Constants::kItalic;
    static constexpr short kUnderline = Constants::kUnderline;
    static constexpr short kUseDefaults = Constants::kUseDefaults;
    static constexpr short kThrowError = Constants::kThrowError;
    static inline const std::wstring& kSystemFontName = Constants::kSystemFontName;
    static inline const std::wstring& kApplicationFontName = Constants::kApplicationFontName;

    static inline const std::wstring kDefaultFontName = L"applfont";
    static constexpr short kDefaultStyle = 0;
    static constexpr float kDefaultSize = 10.0f;

    zkFont_OLD(const std::wstring& name, float size, short style);
    explicit zkFont_OLD(const zkFontSettings* settings);
    explicit zkFont_OLD(zkAssign* statement);
    explicit zkFont_OLD(const zkFont_OLD* other);
    zkFont_OLD(const zkFont_OLD&) = delete;
    zkFont_OLD& operator=(const zkFont_OLD&) = delete;
    virtual ~zkFont_OLD();

    virtual bool isSystemFont() const;
    virtual bool isApplicationFont() const;
    virtual bool isPlain() const;
    virtual bool isBold() const;
    virtual bool isItalic() const;
    virtual bool isUnderline() const;
    virtual const std::wstring& getDefaultName() const;
    virtual float getDefaultSize() const;
    virtual short getDefaultStyle() const;
    virtual const std::wstring& getName() const;
    virtual float getSize() const;
    virtual short getStyle() const;
    virtual short getMissingFontFlag() const;
    virtual float getAscent();
    virtual float getDescent();
    virtual float getLeading();
    virtual float getStringHeight();
    virtual float getLineHeight();
    virtual float getWidth(wchar_t c);
    virtual float getWidth(const std::wstring& text);
    virtual float getHeight(const std::wstring& text);
    virtual long getDimension(const std::wstring& text, float* dimension);
    // Takes the metrics the font service keeps for this font, when it keeps them, so that
    // the copies made afterwards look none up of their own; changes nothing otherwise.
    void takeKeptMetrics();
    virtual void setDefaults();
    virtual void set(const zkFont_OLD* other);
    virtual void set(const std::wstring& name);
    virtual void set(const std::wstring& name, float size);
    virtual void set(const std::wstring& name, float size, short style);
    virtual void assign(zkAssign* statement);
    virtual void setDefaultName(const std::wstring& name);
    virtual void setDefaultSize(float size);
    virtual void setDefaultStyle(short style);
    virtual void setName(const std::wstring& name);
    virtual void setSize(float size);
    virtual void setStyle(short style);
    virtual void setMissingFontFlag(short flag);
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

    short getEmbedPDFFontFlag() const;
    void setEmbedPDFFontFlag(short flag);
    // A family name counts as available when it normalises to the empty text, names the
    // system or application font, or names a family of the font service.
    static bool isAvailable(const std::wstring& name);
    std::wstring getFontFamily() const;
    // The cached font id, looked up while it is 0.
    std::uint32_t getATSUFontID();
    // A new style for the font (a null colour is opaque black), stored in *style for the
    // caller; the service's status, 0 on success.
    int setUpATSUStyle(const zkFontService_OLD::Color* color,
                       std::unique_ptr<zkFontService_OLD::Style>* style);
    // bounds and image receive left, top, right, bottom in whole points.
    int measureUnicodeString(const char16_t* text, std::size_t offset, std::size_t length,
                             std::size_t totalLength, const zkFontService_OLD::Style* style,
                             long* bounds, long* image) const;

    // Wide text as UTF-16; lone surrogates and values beyond Unicode become U+FFFD.
    static std::u16string toUTF16(const std::wstring& text);
    // The same into a buffer the caller keeps (its contents replaced).
    static void toUTF16(const wchar_t* text, std::size_t length, std::u16string& units);

private:
    void useDefaultNameOrSet(const std::wstring& name);
    void init();
    void createError();
    void deleteError();
    void failIfError() const;
    void takeSettings(const zkFontSettings* settings);
    bool acceptName(const std::wstring& name, std::wstring const*& target, const wchar_t* location);
    void setUpMetrics();
    bool useResolved(std::shared_ptr<const zkFontService_OLD::ResolvedFont> resolved);
    void copyFields(const zkFont_OLD& other);
    short styleBits() const;
    float widthOf(const wchar_t* text, std::size_t length);
    void setUpATSUFontIDFromMacFontName();
    void invalidateMetrics();
    static std::wstring normalize(const std::wstring& name);
    // isAvailable for a name normalised already.
    static bool isNormalizedAvailable(const std::wstring& normalized);
    static std::string toUTF8(const std::wstring& text);

    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    mutable zkError mError;
    // A font keeps its names as texts of their own that live as long as the process (a name
    // is the default or a family found available, so they are few): fonts are copied by the
    // dozen per chart, and their names with them, without a text each.
    static const std::wstring* sharedName(const std::wstring& name);
    static const std::wstring* defaultFontName();
    std::wstring const* mDefaultName = defaultFontName();
    float mDefaultSize;
    short mDefaultStyle;
    std::wstring const* mName = mDefaultName;
    float mSize;
    short mStyle;
    short mMissingFontFlag;
    short mEmbedPDFFontFlag;
    float mAscent;
    float mDescent;
    float mLeading;
    float mStringHeight;
    float mLineHeight;
    bool mHasMetrics;
    std::uint32_t mFontID;
    // What the metrics came from, kept by the service for fonts of the same name, size and
    // style: its style measures this font's texts. Null when the service keeps none.
    std::shared_ptr<const zkFontService_OLD::ResolvedFont> mResolved;
};

#endif
