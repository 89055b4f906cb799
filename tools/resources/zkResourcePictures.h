#ifndef ZKRESOURCEPICTURES_H
#define ZKRESOURCEPICTURES_H

// The engine's resource pictures, made from its own tables: BGRD001 to BGRD042 are the
// predefined gradients painted into 64 by 64 pixels, CPAT001 to CPAT064 the colour
// patterns, which are the predefined texture tiles.

#include <string>
#include <vector>

class zkResourcePictures {
public:
    static constexpr int kSide = 64;

    // The file names without extension, in resource order.
    static std::vector<std::string> names();

    // The PNG of a name of names(); false for any other name.
    static bool makePNG(std::string const& name, std::vector<unsigned char>& png);

    // The picture of the plug-in's preferences window, its name and its size: a dark ground
    // under the window's white lines with a light field at the bottom right for its black one.
    static constexpr char kPreferencesName[] = "PrefsPanel";
    static constexpr int kPreferencesWidth = 460;
    static constexpr int kPreferencesHeight = 230;
    static bool makePreferencesPNG(std::vector<unsigned char>& png);

    // Writes every picture as <name>.png into the folder, the preferences picture among them;
    // false with the failing path.
    static bool writeAll(std::string const& folder, std::string& failedPath);

private:
    static bool makeGradientPNG(short pictureIndex, std::vector<unsigned char>& png);
    static bool makeColorPatternPNG(short patternIndex, std::vector<unsigned char>& png);
};

#endif
