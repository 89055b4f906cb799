/*
 * Answers look-ups in two independent containers, a map from font key to file name and a set of
 * family names, and prints both as text. The look-ups by key share one rule: an unknown key gives
 * an empty string, not an error. The path look-ups answer the first folder constant without
 * checking the disk.
 */
#include "zkFontCollection.h"

#include "zkLogFile.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkFontCollection::~zkFontCollection()
{
    mFontFileNames.clear();
    mFontFamilyNames.clear();
}

bool zkFontCollection::isFontFamilyAvailable(zkString_v3 const& family) const
{
    zkLogFile::write(zkString_v3("zkFontCollection::isFontFamilyAvailable() 1"));
    zkLogFile::write(zkString_v3("zkFontCollection::isFontFamilyAvailable() 2"));
    return mFontFamilyNames.count(family) != 0;
}

bool zkFontCollection::isFontKeyAvailable(zkString_v3 const& key) const
{
    zkLogFile::write(zkString_v3("zkFontCollection::isFontKeyAvailable() 1"));
    zkLogFile::write(zkString_v3("zkFontCollection::isFontKeyAvailable() 2"));
    return mFontFileNames.count(key) != 0;
}

zkString_v3 zkFontCollection::getFontFileName(zkString_v3 const& key) const
{
    auto const found = mFontFileNames.find(key);
    return found == mFontFileNames.end() ? zkString_v3() : found->second;
}

zkString_v3 zkFontCollection::getFontFilePath() const
{
    return zkString_v3(kFontDirectoryPaths[0]);
}

zkString_v3 zkFontCollection::getFontFilePath(zkString_v3 const& key) const
{
    return mFontFileNames.count(key) != 0 ? getFontFilePath() : zkString_v3();
}

// Joins folder and file name with no separator, as the folder constant already ends in a slash. A
// key missing from the map makes both parts empty, so the result is then empty, not a bare folder.
zkString_v3 zkFontCollection::getFontFileNameWithPath(zkString_v3 const& key) const
{
    zkStreamStringOut out;
    out << getFontFilePath(key) << getFontFileName(key);
    return out.getString();
}

zkString_v3 zkFontCollection::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    for (auto const& [key, file] : mFontFileNames)
        out << "Installed font file: " << key << " -> " << file << '\n';
    if (!mFontFamilyNames.empty())
        out << '\n';
    for (zkString_v3 const& family : mFontFamilyNames) {
        out << "Installed font family: " << family << '\n';
        // Besides going into the returned text, each family name is written to the log.
        zkLogFile::write(family);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
