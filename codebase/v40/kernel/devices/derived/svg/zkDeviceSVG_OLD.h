#ifndef ZKDEVICESVG_OLD_H
#define ZKDEVICESVG_OLD_H

// The old drawing interface's SVG 1.1 writer. The whole document is built as one text in
// memory between open() and close(); close() ends it and hands it to every target (one that
// writes it as it grows holds only its unwritten end, see setWritesAsItGrows). Every
// text that comes from a script enters the document escaped to character references, so the
// document is pure ASCII.
//
// Each drawing call becomes element text at once, so element order is drawing order; a
// gradient or texture picture is written just before the element that uses it, a clip path
// (a layer's, or a clip statement's) before the elements it clips, each with an id from a
// counter that only grows.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zkDevice_OLD.h"

class zkBasicPaint;
class zkColor_OLD;
class zkGradientPaint;
class zkLinearGradient;
class zkRadialGradient;
class zkTexturePaint_OLD;
class zkUserSettings;
class zkWriteFile_MAC;

namespace zkplatform {
struct SymbolEncoding;
}

class zkDeviceSVG_OLD : public zkDevice_OLD {
public:
    static inline const std::wstring kClassName = L"zkDeviceSVG_OLD";
    static inline const std::wstring kXMLVersion = L"1.0";
    static inline const std::wstring kDTDPublicIdentifier = L"svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"";
    static inline const std::wstring kDTDUri =
        L"\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"";
    static inline const std::wstring kNamespace = L"http://www.w3.org/2000/svg";
    static inline const std::wstring kClipPathDefTagName = L"clipPath";
    static inline const std::wstring kLinearGradientDefTagName = L"lg";
    static inline const std::wstring kRadialGradientDefTagName = L"rg";
    static inline const std::wstring kDefaultTitle = L"";
    static inline const std::wstring kDefaultDescription = L"";
    static inline const std::wstring kDefaultComment = L"";
    static constexpr float kDefaultMiterLimit = 4.0f;

    // The device takes nothing from the user settings.
    explicit zkDeviceSVG_OLD(const zkUserSettings* settings);
    ~zkDeviceSVG_OLD() override;

    short getID() const override;
    void addTarget(short targetID) override;
    long getNumOfTargets() const override;
    zkWriteExternal* getLastTarget() const override;
    void open() override;
    void close() override;

    void resetClipRegion() override;
    // Every form defines a clip path as the other devices clip; a rectangle out of the
    // coordinate range (a layer's unlimited one) defines none and leaves the clip in force.
    void setClipRect(const float* rect) override;
    void setClipRect(const float* rect, short mode) override;
    void setClipRect(float x, float y, float width, float height, short mode) override;
    void setClipRegion(const std::vector<short>& verbs, const std::vector<float>& xs,
                       const std::vector<float>& ys, short winding, short mode) override;

    void drawLine2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, float x1, float y1, float x2,
                    float y2, const float* bounds) override;
    void drawLine2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, float x1, float y1, float x2,
                    float y2, const float* bounds) override;
    void drawLineArray2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                         const std::vector<float>& ys, const float* bounds) override;
    void drawLineArray2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<float>& xs,
                         const std::vector<float>& ys, const float* bounds) override;
    void drawPolygon2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, bool closed) override;
    void drawPolygon2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, bool closed) override;
    void fillPolygon2D(zkPaint_OLD* paint, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, short winding) override;
    void fillPolygon2D(zkShadow_OLD* shadow, const std::vector<float>& xs,
                       const std::vector<float>& ys, const float* bounds, short winding) override;
    void drawPath2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds) override;
    void drawPath2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds) override;
    void fillPath2D(zkPaint_OLD* paint, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds, short winding) override;
    void fillPath2D(zkShadow_OLD* shadow, const std::vector<short>& verbs,
                    const std::vector<float>& xs, const std::vector<float>& ys,
                    const float* bounds, short winding) override;
    void drawText2D(const std::wstring& text, zkFont_OLD* font, zkPaint_OLD* paint,
                    const float* bounds, short hAlignment, short vAlignment, float orientation,
                    float x, float y) override;
    // Texts cast no shadow in the document.
    void drawText2D(const std::wstring&, zkFont_OLD*, zkShadow_OLD*, const float*, short, short,
                    float, float, float) override
    {
    }
    void drawSymbol(zkStroke_OLD* stroke, zkPaint_OLD* borderPaint, zkPaint_OLD* fillPaint,
                    short type, float size, float x, float y) override;
    void drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short type, float size, float x,
                    float y) override;
    void drawImage(zkImage_OLD* image) override;
    void drawSelectionKnobs(zkSelectionKnobs*) override {}

    long getNumOfStreams() const override;
    zkWriteStream_MAC* getNthStream(long n) const override;
    void dump(short level, const std::wstring& parentPath) const override;

    // Writes bytes onto the end of a text: the document's or a builder's (source file only).
    class Writer;

    void setTitle(const std::wstring& title) { mTitle = title; }
    void setDescription(const std::wstring& description) { mDescription = description; }
    void setComment(const std::wstring& comment) { mComment = comment; }
    // For a device whose document its file target alone reads (the output manager's): when
    // its one target is a file, the document goes into the file as it grows, so that a
    // drawing of many elements never holds it whole. getDocument() then answers only the
    // part not written yet (nothing after close), and writeToStream() that part.
    void setWritesAsItGrows(bool on) { mWritesAsItGrows = on; }
    std::wstring getDocument() const
    {
        return std::wstring(reinterpret_cast<const unsigned char*>(mDocument.data()),
                            reinterpret_cast<const unsigned char*>(mDocument.data()) + mDocumentEnd);
    }

    void deleteTargets();
    void writeToTargets();
    void writeToFile(long n);
    void writeToClipboard(long n);
    void writeToStream();

    static std::wstring convertString(const std::wstring& text);
    static std::wstring toString(double value);
    static std::wstring getRGBColor(const zkColor_OLD* color);
    static std::wstring getWindingRule(short rule);
    std::wstring getClipPath() const;

    // Attribute texts of the elements. Geometry texts end with one blank (getRect's does
    // not); numbers go through toString.
    static std::wstring getPathCoords(const std::vector<short>& verbs, const std::vector<float>& xs,
                                      const std::vector<float>& ys, float dx, float dy);
    static std::wstring getPolygonCoords(const std::vector<float>& xs, const std::vector<float>& ys,
                                         float dx, float dy, bool close);
    static std::wstring getLineCoords(float x1, float y1, float x2, float y2);
    static std::wstring getCircleCoords(float cx, float cy, float r);
    static std::wstring getEllipseCoords(float cx, float cy, float rx, float ry);
    static std::wstring getRectCoords(float x, float y, float width, float height);
    static std::wstring getRect(float x, float y, float width, float height);

    // Declarations of the style attribute, each "name: value; ".
    std::wstring getStrokeColor(zkPaint_OLD* paint) const;
    static std::wstring getStrokeWidth(zkStroke_OLD* stroke);
    static std::wstring getDashStyle(zkStroke_OLD* stroke);
    static std::wstring getLineCap(zkStroke_OLD* stroke);
    static std::wstring getLineJoin(zkStroke_OLD* stroke);
    std::wstring getLineStyle(zkStroke_OLD* stroke, zkPaint_OLD* paint) const;
    std::wstring getBorderStyle(zkStroke_OLD* stroke, zkPaint_OLD* paint) const;
    std::wstring getFill(zkPaint_OLD* paint) const;
    std::wstring getFillStyle(zkPaint_OLD* paint, short rule) const;
    std::wstring getTextColor(zkPaint_OLD* paint) const;
    std::wstring getTextStyle(zkFont_OLD* font, zkPaint_OLD* paint, short hAlignment) const;

    // Definitions: each is written into the document just before the element naming it.
    void setUpStyleDefinition(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& bounds);
    void defineLinearGradient(zkLinearGradient* gradient, const zkGRAPH::zkRect2D& bounds);
    void defineRadialGradient(zkRadialGradient* gradient);
    std::wstring getLinearGradientDefID();
    std::wstring getRadialGradientDefID();
    std::wstring getClipPathDefID();
    static std::wstring getTransitionRect(zkLinearGradient* gradient,
                                          const zkGRAPH::zkRect2D& bounds);
    static std::wstring getTransitionCircle(zkRadialGradient* gradient);
    static std::wstring getFocalPoint(zkRadialGradient* gradient);
    static std::wstring getNthGradientStop(zkGradientPaint* gradient, long n);
    static std::wstring getGradientSpread(zkGradientPaint* gradient);
    void setUpTextureMapping(zkTexturePaint_OLD* paint, const zkGRAPH::zkRect2D& bounds);
    void setUpFontDefinition(zkFont_OLD*, zkPaint_OLD*) {}
    void defineClipRect(float x, float y, float width, float height);
    void defineClipPath(const std::vector<short>& verbs, const std::vector<float>& xs,
                        const std::vector<float>& ys);

protected:
    static constexpr std::size_t kInitialCapacity = 1 << 15;

    std::vector<std::unique_ptr<zkWriteExternal>> mTargets;
    std::unique_ptr<zkWriteStream_MAC> mStream;
    // The document as its targets receive it: one byte per character, the first
    // mDocumentEnd of mDocument (the rest is room for what follows).
    std::string mDocument;
    std::size_t mDocumentEnd = 0;
    // The document cut to its bytes, for its targets.
    const std::string& finishedDocument();
    // The file target the document is written into as it grows, while it is; the pieces go
    // out once this much is held.
    static constexpr std::size_t kPieceSize = 1 << 18;
    bool mWritesAsItGrows = false;
    zkWriteFile_MAC* mPieces = nullptr;
    void beginPieces();
    // Called as each element's writer ends: writes out what no later element reads.
    void documentWritten();
    void writeOutFront(std::size_t size);
    // The last path is no longer looked for: its text may go out.
    void forgetLastPath();
    std::wstring mTitle;
    std::wstring mDescription;
    std::wstring mComment;
    bool mIsClipping;
    long mNumOfClipPaths;
    long mNumOfLinearGradients;
    long mNumOfRadialGradients;
    // Each clip shape gets an id of its own, so the document never repeats one.
    long mNumOfClipRects;
    long mNumOfClipRegions;
    // The last font family's list of families, and room for a text's attributes, kept from one
    // text to the next. The list names the family as the script gave it, then the family the
    // text layer draws it in and the generic family of that one's kind, so that a viewer without
    // the first shows what the PNG shows; the characters of a symbol family's codes are those
    // its glyphs show (its encoding, null for other families).
    mutable std::wstring mFamily;
    mutable std::string mFamilyText;
    mutable const zkplatform::SymbolEncoding* mFamilyEncoding = nullptr;
    mutable bool mHasFamilyText = false;
    void useFamily(zkFont_OLD* font) const;
    // A line of a text at (x, y) with the tail of its attributes; the pieces after its tabs each
    // at the tab stop the PNG draws them at, from the line's start as the PNG places it.
    void writeTextLine(Writer& out, std::wstring_view line, zkFont_OLD* font, const float* bounds,
                       short hAlignment, float x, float y, std::string_view tail);
    std::string mTextTail;
    // The last path's coordinates and where their text stands in the document: an outline
    // drawn over the fill of the same path (every bar, every framed area) takes that text.
    struct WrittenPath {
        std::vector<short> verbs;
        std::vector<float> xs, ys;
        float dx = 0.0f, dy = 0.0f;
        std::size_t start = 0, end = 0;
        bool made = false;

        bool isOf(const std::vector<short>& v, const std::vector<float>& x,
                  const std::vector<float>& y, float moveX, float moveY) const;
    };
    WrittenPath mLastPath;
    // What the last line style of a colour and an undashed plain stroke was made of, and its
    // text: the lines, grid lines and outlines of a chart mostly repeat one style. Compared
    // bit for bit, so that no two inputs that could print differently share a text.
    // The clip and colour paint a plain style reads, shared by the line and text styles.
    struct PlainPaint {
        double clipPaths, red, green, blue, opaque, alpha;
    };
    PlainPaint plainPaint(const zkBasicPaint* paint) const;
    struct PlainLineStyle {
        PlainPaint paint;
        double width, cap, join, miter;
    };
    mutable PlainLineStyle mLastLineStyle{};
    mutable std::string mLastLineStyleText;
    mutable bool mHasLastLineStyle = false;
    bool plainLineStyle(zkStroke_OLD* stroke, zkPaint_OLD* paint, PlainLineStyle& style) const;
    // The same for the last text style of a colour: the tick labels of an axis share one.
    struct PlainTextStyle {
        PlainPaint paint;
        double size, bold, italic, underline, alignment;
    };
    mutable PlainTextStyle mLastTextStyle{};
    mutable std::wstring mLastTextStyleFamily;
    mutable std::string mLastTextStyleText;
    mutable bool mHasLastTextStyle = false;
    bool plainTextStyle(zkFont_OLD* font, zkPaint_OLD* paint, short hAlignment,
                        PlainTextStyle& style) const;

private:
    // The texts of the last floats the document's numbers wrote on their short road, by their
    // bits: a chart's coordinates come round again (a line's two ends at one height, a grid's
    // left and right, a tick's ends, a bar's foot and sides, each bar's outline over its
    // fill). A chart writes a hundred or more different ones among several hundred numbers.
    struct FloatText {
        std::uint32_t bits = 0;
        std::uint32_t length = 0; // 0: an empty slot
        char text[8] = {};
    };
    static constexpr int kFloatTextBits = 7;
    using FloatTexts = std::array<FloatText, std::size_t(1) << kFloatTextBits>;
    // Taken emptied from the thread's last device when the document opens, given back with
    // the device: two kilobytes not made again for each chart. Null: no texts are kept.
    std::unique_ptr<FloatTexts> mFloatTexts;
    static std::unique_ptr<FloatTexts>& keptFloatTexts();

    // The style builders above, writing onto the end of a byte text (the document's, as
    // elements are drawn straight into it).
    void addClipPath(Writer& out) const;
    void addPaint(Writer& out, const char* property, zkPaint_OLD* paint,
                  bool patternOpacity) const;
    void addLineStyle(Writer& out, zkStroke_OLD* stroke, zkPaint_OLD* paint) const;
    void addFillStyle(Writer& out, zkPaint_OLD* paint, short rule) const;
    void addTextStyle(Writer& out, zkFont_OLD* font, zkPaint_OLD* paint, short hAlignment) const;
    void writeTextStyle(Writer& out, zkFont_OLD* font, zkPaint_OLD* paint, short hAlignment) const;

    // The shapes of the plain and shadow drawing calls, moved by (dx, dy).
    void outlinePolygon(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                        const std::vector<float>& ys, float dx, float dy, const float* bounds,
                        bool closed);
    void fillPolygon(zkPaint_OLD* paint, const std::vector<float>& xs,
                     const std::vector<float>& ys, float dx, float dy, const float* bounds,
                     short winding);
    void outlinePath(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<short>& verbs,
                     const std::vector<float>& xs, const std::vector<float>& ys, float dx,
                     float dy, const float* bounds);
    void fillPath(zkPaint_OLD* paint, const std::vector<short>& verbs,
                  const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
                  const float* bounds, short winding);
    // A path's "d" attribute onto the document's end.
    void addDocumentPathCoords(Writer& out, const std::vector<short>& verbs,
                               const std::vector<float>& xs, const std::vector<float>& ys,
                               float dx, float dy);
    // Writes the definition a fill's paint names; false when a texture paint drew the picture
    // instead, and no element follows.
    bool beginFill(zkPaint_OLD* paint, const float* bounds);
    // setUpStyleDefinition for a shape within bounds, widened for its line's width.
    void defineStyleFor(zkPaint_OLD* paint, const float* bounds, float lineWidth = 0.0f);
    void drawTexture(zkTexturePaint_OLD* paint, const zkGRAPH::zkRect2D& bounds);
    void writeLineArray(zkStroke_OLD* stroke, zkPaint_OLD* paint, const std::vector<float>& xs,
                        const std::vector<float>& ys, float dx, float dy, const float* bounds);
    void drawFilePicture(zkImage_OLD* image, const float* destination, const float* anchor);
    void drawResourcePicture(zkImage_OLD* image, const float* destination, const float* anchor);
    void append(std::wstring_view text);
};

#endif
