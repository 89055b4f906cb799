/*
 * Replaces the platform's font measuring by simple arithmetic, so tests can expect exact numbers.
 * Constructing the object makes it the current service, and destroying it puts the former one
 * back. A name leads to an id, the id and size to a style, and the style to metrics and line
 * bounds, while counters and last values record what callers asked for.
 */
#ifndef ZKFAKEFONTSERVICE_H
#define ZKFAKEFONTSERVICE_H

#include "zkFontService_OLD.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

// A font service with exact numbers: every character advances 0.55 em, ascent 0.8 em,
// descent 0.2 em, leading 0.1 em. Installed for the life of the object.
class zkFakeFontService : public zkFontService_OLD {
public:
    struct FakeStyle : Style {
        std::uint32_t fontId = 0;
        float size = 0.0f;
        short bits = 0;
    };

    static constexpr int kNoFont = -211;

    // setService returns the service it replaces. Nested fakes must therefore end in reverse order
    // of creation, or an older one would be put back too early.
    zkFakeFontService() : mPrevious(setService(this)) {}
    ~zkFakeFontService() override { setService(mPrevious); }

    void setApplicationFamily(const std::string& family) { mApplicationFamily = family; }

    bool familyExists(const std::string& name) const override
    {
        // The system family exists even if it has no entry in the id table.
        return mIds.count(lower(name)) > 0 || lower(name) == lower(mSystemFamily);
    }
    std::string systemFamily() const override { return mSystemFamily; }
    std::string applicationFamily() const override { return mApplicationFamily; }
    std::uint32_t lookupFontId(const std::string& name) const override
    {
        mLastLookup = name;
        auto const found = mIds.find(lower(name));
        if (found != mIds.end())
            return found->second;
        // An unknown name takes the id of the application family. If that is unknown too, the
        // result is 0, which createStyle refuses with kNoFont.
        auto const fallback = mIds.find(lower(mApplicationFamily));
        return fallback != mIds.end() ? fallback->second : 0;
    }
    int createStyle(std::uint32_t fontId, float size, const Color*, short bits,
                    std::unique_ptr<Style>& style) const override
    {
        if (fontId == 0)
            return kNoFont;
        auto made = std::make_unique<FakeStyle>();
        made->fontId = fontId;
        made->size = size;
        made->bits = bits;
        mLastBits = bits;
        style = std::move(made);
        return kNoErr;
    }
    int getMetrics(const Style& style, float* ascent, float* descent,
                   float* leading) const override
    {
        // The cast requires a style made by this service's createStyle.
        float const size = static_cast<const FakeStyle&>(style).size;
        *ascent = 0.8f * size;
        *descent = 0.2f * size;
        *leading = 0.1f * size;
        return kNoErr;
    }
    int measureLine(const Style* style, const char16_t* text, std::size_t, std::size_t length,
                    std::size_t, LineBounds& bounds) const override
    {
        if (!style || !text)
            return kParamErr;
        // Calls refused above are not counted.
        ++mMeasureCalls;
        double const size = static_cast<const FakeStyle*>(style)->size;
        bounds.left = 0;
        bounds.top = -std::lround(std::floor(0.8 * size + 0.5));
        // Rounds half up to whole points: 3 units at size 10 give 16.5, so 17. The length counts
        // UTF-16 units, so a surrogate pair is as wide as two letters.
        bounds.right = long(std::floor(0.55 * size * double(length) + 0.5));
        bounds.bottom = long(std::floor(0.2 * size + 0.5));
        return kNoErr;
    }

    // Mutable because the interface's methods are const, yet tests need to see the last request.
    mutable std::string mLastLookup;
    mutable short mLastBits = 0;
    mutable long mMeasureCalls = 0;

private:
    static std::string lower(std::string s)
    {
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    const zkFontService_OLD* mPrevious;
    std::string mSystemFamily = "Geneva";
    std::string mApplicationFamily = "Helvetica";
    std::map<std::string, std::uint32_t> mIds = {
        {"helvetica", 11}, {"times", 12}, {"geneva", 13}, {"new york", 14}, {"zürich", 15}};
};

#endif
