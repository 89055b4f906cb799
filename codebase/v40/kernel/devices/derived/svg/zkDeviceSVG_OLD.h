#ifndef ZKDEVICESVG_OLD_H
#define ZKDEVICESVG_OLD_H

// The old drawing interface's SVG 1.1 writer. The whole document is built as one text in
// memory between open() and close(); close() ends it and hands it to every target. Every
// text that comes from a script enters the document escaped to character references, so the
// document is pure ASCII.
//
// This is the device's frame: targets, document head and tail, delivery, the text builders.
// Clip paths, definitions and the drawing operations add nothing to the document yet.

#include <memory>
#include <string>
#include <vector>

#include "zkDevice_OLD.h"

class zkColor_OLD;
class zkUserSettings;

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
    void setClipRect(const float*) override {}
    void setClipRect(const float* rect, short mode) override;
    void setClipRect(float, float, float, float, short) override {}
    void setClipRegion(const std::vector<short>&, const std::vector<float>&,
                       const std::vector<float>&, short, short) override
    {
    }

    void drawLine2D(zkStroke_OLD*, zkPaint_OLD*, float, float, float, float,
                    const float*) override
    {
    }
    void drawLine2D(zkStroke_OLD*, zkShadow_OLD*, float, float, float, float,
                    const float*) override
    {
    }
    void drawLineArray2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<float>&,
                         const std::vector<float>&, const float*) override
    {
    }
    void drawLineArray2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<float>&,
                         const std::vector<float>&, const float*) override
    {
    }
    void drawPolygon2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<float>&,
                       const std::vector<float>&, const float*, bool) override
    {
    }
    void drawPolygon2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<float>&,
                       const std::vector<float>&, const float*, bool) override
    {
    }
    void fillPolygon2D(zkPaint_OLD*, const std::vector<float>&, const std::vector<float>&,
                       const float*, short) override
    {
    }
    void fillPolygon2D(zkShadow_OLD*, const std::vector<float>&, const std::vector<float>&,
                       const float*, short) override
    {
    }
    void drawPath2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<short>&,
                    const std::vector<float>&, const std::vector<float>&, const float*) override
    {
    }
    void drawPath2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<short>&,
                    const std::vector<float>&, const std::vector<float>&, const float*) override
    {
    }
    void fillPath2D(zkPaint_OLD*, const std::vector<short>&, const std::vector<float>&,
                    const std::vector<float>&, const float*, short) override
    {
    }
    void fillPath2D(zkShadow_OLD*, const std::vector<short>&, const std::vector<float>&,
                    const std::vector<float>&, const float*, short) override
    {
    }
    void drawText2D(const std::wstring&, zkFont_OLD*, zkPaint_OLD*, const float*, short, short,
                    float, float, float) override
    {
    }
    void drawText2D(const std::wstring&, zkFont_OLD*, zkShadow_OLD*, const float*, short, short,
                    float, float, float) override
    {
    }
    void drawSymbol(zkStroke_OLD*, zkPaint_OLD*, zkPaint_OLD*, short, float, float,
                    float) override
    {
    }
    void drawSymbol(zkStroke_OLD*, zkShadow_OLD*, short, float, float, float) override {}
    void drawImage(zkImage_OLD*) override {}
    void drawSelectionKnobs(zkSelectionKnobs*) override {}

    long getNumOfStreams() const override;
    zkWriteStream_MAC* getNthStream(long n) const override;
    void dump(short level, const std::wstring& parentPath) const override;

    void setTitle(const std::wstring& title) { mTitle = title; }
    void setDescription(const std::wstring& description) { mDescription = description; }
    void setComment(const std::wstring& comment) { mComment = comment; }
    const std::wstring& getDocument() const { return mDocument; }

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

protected:
    std::vector<std::unique_ptr<zkWriteExternal>> mTargets;
    std::unique_ptr<zkWriteStream_MAC> mStream;
    std::wstring mDocument;
    std::wstring mTitle;
    std::wstring mDescription;
    std::wstring mComment;
    bool mIsClipping;
    long mNumOfClipPaths;
    long mNumOfLinearGradients;
    long mNumOfRadialGradients;
};

#endif
