#ifndef ZKDUMPFRAME_H
#define ZKDUMPFRAME_H

// The frame every old-generation dump shares: the object path, one indent step around the
// whole dump and the class header. Construct it first in dump(); it lowers the indent again
// when it goes out of scope, also when a writer throws.

#include <string>

class zkDumpFrame
{
public:
    // unit: the class's source file as the build records it (__FILE__).
    zkDumpFrame(short level, std::wstring const& parentPath, char const* unit);
    ~zkDumpFrame();

    zkDumpFrame(zkDumpFrame const&) = delete;
    zkDumpFrame& operator=(zkDumpFrame const&) = delete;

    // False at level 0: the dump writes nothing and leaves the indent alone.
    bool isActive() const;
    // The path handed to sub-objects and to the base class's dump.
    std::wstring const& getPath() const;
    // The level for sub-objects; the base-class part keeps the object's own level.
    short getSubLevel() const;

    // Stands in for a missing sub-object in classes that show their gaps.
    static void writeNull(std::wstring const& path);

private:
    bool mActive;
    short mLevel;
    std::wstring mPath;
};

#endif
