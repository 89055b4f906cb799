#pragma once
// Files as the engine sees them: paths whose first component names a volume, written with
// ":" (Disk:Users:chart.png) or "/" (Disk/Users/chart.png) between components, file type
// and creator codes, a temporary file that is exchanged with its target, and plain readers
// and writers. A volume path is read from the volume root ("/" unless set), so
// Disk:Users:chart.png is /Disk/Users/chart.png; a bare name (chart.png) lies in the working
// directory. Which first components name a volume for real is namesVolume's to say. Paths
// are UTF-8 throughout; nothing here shortens a name or reduces its characters.
//
// Every operation answers a status (0 success) and throws nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zkplatform {

// Statuses; the values the engine compares are those of its original platform.
inline constexpr int kFileNoError = 0;
inline constexpr int kFileIOError = -36;
inline constexpr int kFileNoSuchVolume = -35; // a path that lies below no volume
inline constexpr int kFileBadName = -37;      // NUL, "." or ".." components, a component too long
inline constexpr int kFileEndOfFile = -39;
inline constexpr int kFileNotFound = -43;     // the folder exists, the file does not
inline constexpr int kFileExists = -48;
inline constexpr int kFileParameter = -50;
inline constexpr int kFileMemoryFull = -108;
inline constexpr int kFileFolderNotFound = -120;
inline constexpr int kFilePermission = -54;
inline constexpr int kFileNotAFile = -1302;   // a folder (or device) where a file was expected

// A resolved file: its POSIX path. Made by makeFileSpec.
struct FileSpec {
    std::string path;
};

// The folder that holds the volumes; ZKGRAPH_VOLUME_ROOT sets it, "/" by default.
// setVolumeRoot overrides both for this process (an empty text restores them).
std::string volumeRoot();
void setVolumeRoot(std::string const& root);
// The volume root as an absolute path (a relative root taken from the working folder), without
// a trailing "/": "" for "/".
std::string absoluteVolumeRoot();
// Whether the root that was set names a folder (through links); a root that names nothing (a
// typing error) or a file holds no volumes, and every name would silently fall back to the
// working folder. The default root "/" always is one.
bool volumeRootIsFolder();

// Whether a path's first component `volume` names a volume, so that the path is read from the
// root rather than completed in a document's folder. Below a root that was set, every folder
// directly in it is a volume. Below "/", where volumes are no disks, a folder there is a
// system folder (var, etc, tmp) far more often than the disk a name means: the one volume is
// `documentVolume`, the first folder of the document's own path, and no other name is one.
bool namesVolume(std::string const& volume, std::string const& documentVolume);

// The volume path ("/" between components, the volume first) of an absolute POSIX path below
// the volume root, as a host names its document: /Disk/doc/chart.zkg below the root "/" is
// Disk/doc/chart.zkg. A root reached through a link counts as the folder it leads to.
// kFileBadName for a relative path and for empty, "." or ".." components; kFileNoSuchVolume
// for a path outside the root and for the root itself.
int volumePathOf(std::string const& posix, std::string& volumePath);

// The folder of a document that a host names "file:" and its volume path ("file:/" and what
// volumePathOf gives), where that document lies directly in the volume root
// ("file:/report.zkg"): it lies in no volume, so its folder has no volume path; it is the root
// itself, as an absolute POSIX path (as a working folder outside the root is). Empty for a
// document in a volume, for any other name, and below the root "/", whose documents' names
// then complete in the working folder.
std::string folderOfDocumentInRoot(std::string const& hostName);

// Maps a ":"-form or "/"-form volume path to POSIX. A path that starts with "/" is taken
// as POSIX already and only checked. Fails with kFileBadName for empty paths, NUL bytes,
// empty, "." or ".." components, and components longer than the file system allows.
int toPosixPath(std::string const& path, std::string& posix);

// How a file location's path is written: POSIX ("/" between components; a relative path
// starts in the working directory), HFS (":" between components, the volume first) or
// Windows ("\\" or "/" between components; a drive letter "C:" names the volume C).
inline constexpr int kPathStylePosix = 0;
inline constexpr int kPathStyleHFS = 1;
inline constexpr int kPathStyleWindows = 2;

// Maps a path of one of these styles to POSIX, with the checks of toPosixPath; whether
// anything is there is not asked. kFileParameter for an unknown style; kFileBadName for a
// refused path, and for an HFS name holding "/" (no POSIX name can hold it).
int styledPathToPosix(std::string const& path, int style, std::string& posix);

// 0 when the object exists, kFileNotFound when its folder exists and it does not,
// kFileFolderNotFound when the folder is missing, kFileBadName for a refused path.
int makeFileSpec(std::string const& path, FileSpec& spec);

// True when a file or folder exists at the path; false for a path ending in a separator
// and for refused paths.
bool objectExists(std::string const& path);

// Four-character codes, first character in the high byte.
struct FinderCodes {
    uint32_t type = 0;
    uint32_t creator = 0;
};

// Creates an empty file (kFileExists when there is one) and records its codes.
int createFile(FileSpec const& spec, FinderCodes codes);
// The codes live in an extended attribute; where the file system keeps none, reading
// answers zeros and writing is ignored, as the engine ignores these results.
int getFinderCodes(FileSpec const& spec, FinderCodes& codes);
int setFinderCodes(FileSpec const& spec, FinderCodes codes);
int deleteFile(FileSpec const& spec);

// A new, uniquely named empty file on the same volume as `near` (in its folder, hidden),
// typed 'trsh'.
int createTemporaryFile(FileSpec const& near, FileSpec& temporary);
// Swaps the contents of two existing files; kFileNotAFile when either is something that
// checkReplaceable refuses.
int exchangeFiles(FileSpec const& a, FileSpec const& b);

// Creates or truncates the file and writes all bytes; never appends.
int writeWholeFile(FileSpec const& spec, void const* bytes, std::size_t size);
// Holds a file open for reading and writing, as the temporary file of an exchange is held
// between its creation and the exchange. Opens existing regular files only.
class ReadWriteFile {
public:
    ReadWriteFile() = default;
    ~ReadWriteFile();
    ReadWriteFile(ReadWriteFile const&) = delete;
    ReadWriteFile& operator=(ReadWriteFile const&) = delete;

    int open(FileSpec const& spec);
    bool isOpen() const { return mFd >= 0; }
    // kFileParameter when nothing is open.
    int close();

private:
    int mFd = -1;
};

// Whether a save may put a new file in the place of what has the POSIX path: kFileNoError
// when nothing is there (a link leading nowhere included), a regular file or a link to one;
// kFileNotAFile for a folder, a device, a pipe or a socket, or a link to one of them, which
// a save must leave as they are (a device node replaced by a file breaks the machine);
// kFilePermission for a file this process may not write (its rights, a file system mounted
// read-only), which a save may not put another file in the place of either.
int checkReplaceable(std::string const& posixPath);
// What a save finds at a target's POSIX path: checkReplaceable's answer in status and, when a
// file is there (found), its permissions, which the new file keeps. A refusal keeps in error
// the error number that the system gave (EACCES, ENOTDIR, EISDIR for a folder), 0 for one
// that it did not (a device, a pipe).
struct ReplaceableTarget {
    int status = kFileNoError;
    unsigned mode = 0644;
    bool found = false;
    int error = 0;
};
ReplaceableTarget lookAtReplaceable(std::string const& posixPath);

// Writes into a temporary file beside the target and puts it in the target's place in one
// step, so the old content stays whole until the new one is complete and a failed write
// leaves it untouched. The new file keeps the old one's permissions. What checkReplaceable
// refuses is refused before anything is written (kFileNotAFile, kFilePermission), and a
// non-file stays refused when it takes the target's place while the new file is written.
// A caller that looked at the target already (to refuse a non-file early) hands its look in
// `seen` instead of the replacement looking again. A caller that names the reason of a failure
// gets in `systemError` what FileReplacement::systemError() tells (below).
int replaceFileSafely(FileSpec const& spec, void const* bytes, std::size_t size,
                      ReplaceableTarget const* seen = nullptr, int* systemError = nullptr);

// The same replacement written in pieces as they are made, so that a large file need not be
// held whole first: begin() looks at the target and opens the temporary file beside it,
// write() adds a piece, commit() puts the complete file in the target's place. The first
// failure sticks: later pieces are not written and commit() answers it. A replacement
// that is not committed (a failure, or its owner gone first) deletes its temporary file, so
// the target keeps its former content and no partial file stays behind.
// The temporary file (".zkgraph-replace-" and six characters) is locked by its replacement
// while it exists, and listed for removeUnfinishedFiles() (unfinished_files.h). One whose
// process was killed is removed by a later replacement in its folder once no process holds
// its lock and its content is an hour old (a save writes its temporary from its creation until
// it takes the target's place, seconds even for the largest drawing).
class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement();
    FileReplacement(FileReplacement const&) = delete;
    FileReplacement& operator=(FileReplacement const&) = delete;

    int begin(FileSpec const& spec);
    // The same from the caller's own look at the target (lookAtReplaceable), however long
    // ago: what took the name since is refused or replaced at the commit as ever.
    int begin(FileSpec const& spec, ReplaceableTarget const& seen);
    // A new file that takes the place of nothing: the commit puts it under the name only while
    // nothing has the name (a file that another writer put there since the name was chosen is
    // never replaced), else answers kFileExists and keeps the complete file for commitAs().
    int beginNew(FileSpec const& spec);
    int write(void const* bytes, std::size_t size);
    int commit();
    // After a commit of a new file answered kFileExists: tries the complete file under another
    // name in the same folder, with the same answers.
    int commitAs(FileSpec const& spec);
    // Deletes the temporary file; the target stays as it was.
    void abandon();
    bool isOpen() const { return mFd >= 0; }
    // Why the replacement failed in the system's terms: the error number of the system call
    // that failed first (ENOSPC, EFBIG, ENOENT, ...), for a message to name; 0 while nothing
    // failed, and for a refusal of the layer's own that no call gave (a device in the
    // target's place).
    int systemError() const { return mSystemError; }

private:
    int openTemporary(FileSpec const& spec);
    int place(int status);
    void release();

    std::string mTarget;
    std::string mTemporary;
    int mFd = -1;
    unsigned mMode = 0644;
    bool mFound = false;
    bool mOnlyIfFree = false;
    int mStatus = kFileParameter;
    int mSystemError = 0;
};

// The numbered-name scheme for a file that must not overwrite another: chart.png becomes
// chart-1.png, chart-2.png, ...; data becomes data-1; archive.tar.gz archive.tar-1.gz.
// Answers the first candidate (counter 1 to 32767) for which `exists` is false, in the
// same ":" or "/" form; an empty text when every candidate exists.
std::string numberedName(std::string const& path, bool (*exists)(std::string const&) = objectExists);

// Reads a file's data from a mark, as the text readers do.
class ForkReader {
public:
    ForkReader() = default;
    ~ForkReader();
    ForkReader(ForkReader const&) = delete;
    ForkReader& operator=(ForkReader const&) = delete;

    int open(FileSpec const& spec);   // read-only; kFileNotAFile for a folder
    // Reads up to `wanted` bytes (at most kMaxRead) at the mark; kFileEndOfFile with the
    // bytes that were there when the end came first.
    int read(std::size_t wanted, std::vector<uint8_t>& bytes);
    enum class From { start, mark };
    int setPosition(From from, int64_t offset);
    int64_t position() const { return mMark; }
    int close();

    static constexpr std::size_t kMaxRead = 8192;

private:
    int mFd = -1;
    int64_t mMark = 0;
};

// The engine's resources: ZKGRAPH_RESOURCES, else the folder "Resources" beside the module
// that contains this code, else, in an installation, share/zkgraph two folders up from the
// module (which lies in lib/zkgraph). resourcePath answers the path of name.extension there, or an
// empty text when there is no such file.
std::string resourceFolder();
std::string resourcePath(std::string const& name, std::string const& extension);

// The font folders searched by file name: the user's (below HOME, else the home folder of the
// user's password entry; left out when there is neither), the local and the system's. Each
// ends with "/". setFontFolders replaces them for this process, so that tests need not write
// into system folders; an empty list restores them.
std::vector<std::string> fontFolders();
void setFontFolders(std::vector<std::string> const& folders);
// The path of the first regular file directly in folder (which ends with "/") whose name
// equals name in ASCII letters of either case, the names taken in byte order; empty if none,
// and for a name that is not a plain file name.
std::string findFileIgnoringCase(std::string const& folder, std::string const& name);
// The first font file named key.ttf or key.otf directly in a font folder; empty if none.
std::string findFontFile(std::string const& key);

}  // namespace zkplatform
