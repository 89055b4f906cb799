#ifndef ZKCOLORPALETTE_OLD_H
#define ZKCOLORPALETTE_OLD_H

#include <array>
#include <string>
#include <vector>

// The old-generation colour palette: entries chosen by number from the classic table (88
// colours), the web table (216 colours) or a user-defined list of 2 to 1024 colours. The
// palette records no errors: a lookup outside the palette gives black.
class zkColorPalette_OLD {
public:
    static inline const std::wstring kClassName = L"zkColorPalette_OLD";

    static constexpr short kUnknown = 0;
    static constexpr short kClassic = 1;
    static constexpr short kWeb = 2;
    static constexpr short kUserDefined = -1;
    static constexpr short kDefaultPalette = 1;
    static constexpr short kNumOfPredefinedPalettes = 2;
    static constexpr long kNumOfClassicColors = 88;
    static constexpr long kNumOfWebColors = 216;
    static constexpr long kMinNumOfUserDefinedColors = 2;
    static constexpr long kMaxNumOfUserDefinedColors = 1024;

    // Red, green, blue triples.
    static const std::array<short, kNumOfClassicColors * 3> kClassicColors;
    static const std::array<short, kNumOfWebColors * 3> kWebColors;

    zkColorPalette_OLD();
    explicit zkColorPalette_OLD(short paletteID);
    explicit zkColorPalette_OLD(const std::vector<short>& components);
    zkColorPalette_OLD(long count, const short* components);
    explicit zkColorPalette_OLD(const zkColorPalette_OLD* other);
    zkColorPalette_OLD(const zkColorPalette_OLD& other) : zkColorPalette_OLD(&other) {}
    zkColorPalette_OLD& operator=(const zkColorPalette_OLD& other);
    virtual ~zkColorPalette_OLD();

    virtual short getPaletteID() const;
    virtual void getColor(long index, short* rgb) const;
    virtual void setDefaults();
    virtual void set(const zkColorPalette_OLD* other);
    virtual void set(short paletteID);
    virtual void set(const std::vector<short>& components);
    virtual void set(long count, const short* components);
    virtual std::wstring toString(long indent) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    // zkError codes for the caller to record.
    static short verifyRange(long index, short paletteID);
    static short verifyRange(long index, const std::vector<short>& components);

private:
    long getNumOfColors() const;

    std::wstring mClassName;
    short mPaletteID;
    std::vector<short> mColors;
};

#endif
