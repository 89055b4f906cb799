#ifndef ZKSTYLESETTINGS_H
#define ZKSTYLESETTINGS_H

#include <string>
#include <vector>

class zkShortArray;

// The colour palette of a drawing: one of the predefined palettes of the old palette
// class, or colours given by the user as consecutive red, green, blue components.
class zkStyleSettings {
public:
    static constexpr wchar_t kClassName[] = L"zkStyleSettings";

    zkStyleSettings();
    // Null gives the defaults.
    explicit zkStyleSettings(zkStyleSettings const* other);
    zkStyleSettings(zkStyleSettings const& other) = default;
    zkStyleSettings& operator=(zkStyleSettings const& other) = default;
    virtual ~zkStyleSettings();

    virtual void setDefaults();
    // Null means setDefaults(); otherwise the palette id and the other's whole colour
    // triples are copied.
    virtual void set(zkStyleSettings const* other);
    // A palette id alone, or kUserDefined followed by red, green, blue triples. Returns a
    // zkError code; on any error nothing changes. A null list counts as an empty one.
    virtual short assignColorPalette(zkShortArray const* list);
    virtual bool hasUserDefinedColors() const;
    virtual short getColorPaletteID() const;
    virtual std::vector<short> const& getUserDefinedColors() const;
    virtual void dump(short level, std::wstring const& parentPath) const;

private:
    short assignPalette(std::vector<short> const& items);
    short assignUserDefinedPalette(std::vector<short> const& items);

    std::wstring mClassName;
    short mColorPaletteID;
    std::vector<short> mUserDefinedColors;
};

#endif
