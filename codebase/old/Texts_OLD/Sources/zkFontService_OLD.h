#ifndef ZKFONTSERVICE_OLD_H
#define ZKFONTSERVICE_OLD_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// What the old fonts need of the system's fonts: whether a family exists, numeric font
// ids, styles of a font at a size, style metrics and the bounds of one line of text in
// whole points. The engine uses one service at a time; tests install their own.
class zkFontService_OLD {
public:
    static constexpr int kNoErr = 0;
    static constexpr int kParamErr = -50;

    // Components 0 to 1.
    struct Color {
        double red = 0.0;
        double green = 0.0;
        double blue = 0.0;
        double alpha = 1.0;
    };

    // A font at a size with style bits and a colour, ready to measure or draw with.
    class Style {
    public:
        virtual ~Style();
    };

    // Whole points, y down from the baseline: left = -before, top = -ascent,
    // right = after, bottom = descent, each rounded half up.
    struct LineBounds {
        long left = 0;
        long top = 0;
        long right = 0;
        long bottom = 0;
        long image[4] = {0, 0, 0, 0};
    };

    // What a family name at a size with style bits comes to: its font id, the metrics of
    // its style and that style without colour, ready to measure with; and the widths of the
    // lines measured with that style so far (a chart measures the same labels on every
    // layout pass, and every chart the same ones).
    struct ResolvedFont {
        ResolvedFont();
        ~ResolvedFont();
        ResolvedFont(const ResolvedFont&) = delete;
        ResolvedFont& operator=(const ResolvedFont&) = delete;

        // False when the line was not measured yet.
        bool findWidth(const wchar_t* line, std::size_t length, float& width) const;
        void keepWidth(const wchar_t* line, std::size_t length, float width) const;

        const zkFontService_OLD* service = nullptr;
        std::uint32_t fontId = 0;
        float ascent = 0.0f;
        float descent = 0.0f;
        float leading = 0.0f;
        std::shared_ptr<const Style> style;

    private:
        class LineWidths;
        std::unique_ptr<LineWidths> mWidths;
    };

    zkFontService_OLD();
    zkFontService_OLD(const zkFontService_OLD&) = delete;
    zkFontService_OLD& operator=(const zkFontService_OLD&) = delete;
    virtual ~zkFontService_OLD();

    // An installed family matches the name ignoring case and diacritics, or the name is
    // the system family's.
    virtual bool familyExists(const std::string& utf8Name) const = 0;
    // The families behind the Font Manager's families 0 (system) and 1 (application).
    virtual std::string systemFamily() const = 0;
    virtual std::string applicationFamily() const = 0;
    // The id of the family of that name; the application family's id when there is no
    // such family; 0 only when that one is missing too.
    virtual std::uint32_t lookupFontId(const std::string& utf8Name) const = 0;
    // A null colour is opaque black. Returns a status; the style only on success.
    virtual int createStyle(std::uint32_t fontId, float size, const Color* color,
                            short styleBits, std::unique_ptr<Style>& style) const = 0;
    virtual int getMetrics(const Style& style, float* ascent, float* descent,
                           float* leading) const = 0;
    // Units [offset, offset + length) of a UTF-16 text of total units as one line,
    // ignoring the font's leading. kParamErr for a null text or style.
    virtual int measureLine(const Style* style, const char16_t* text, std::size_t offset,
                            std::size_t length, std::size_t total, LineBounds& bounds) const = 0;

    // A service whose answers stay the same for its whole life keeps the fonts it resolved
    // (every text of a chart measures in one of a few fonts); any other answers afresh.
    virtual bool keepsResolvedFonts() const;
    // The font kept for the name (as the font names it), size and style bits; null when
    // none is kept or the service keeps none.
    std::shared_ptr<const ResolvedFont> findResolvedFont(const std::wstring& name, float size,
                                                         short styleBits) const;
    void keepResolvedFont(const std::wstring& name, float size, short styleBits,
                          std::shared_ptr<const ResolvedFont> font) const;
    // Whether a family of that name (as the fonts normalise it) exists, as answered before;
    // false when it was not asked yet or the service keeps nothing.
    bool findFamilyAnswer(const std::wstring& name, bool& exists) const;
    void keepFamilyAnswer(const std::wstring& name, bool exists) const;

    // The service in use: the platform's unless one was installed.
    static const zkFontService_OLD* getService();
    // Installs a service (null goes back to the platform's) and returns the one before.
    static const zkFontService_OLD* setService(const zkFontService_OLD* service);

private:
    class ResolvedFonts;
    std::unique_ptr<ResolvedFonts> mResolvedFonts;
};

#endif
