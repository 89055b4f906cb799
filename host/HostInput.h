#pragma once
// What the host reads for a run and where it writes, checked before the plug-in sees any of
// it: script and container files are regular files within their limits, read with a bounded
// read (a named pipe or a device could block or never end), and the folder --out names is a
// folder the host may write into. Each refusal is a HostFileError (zkgraph.h).
#include <cstddef>
#include <string>

#include <zkplatform/fmx.h>

// The whole of a regular file of at most `limit` bytes; otherwise the refusal says why, for a
// file too large "<path>: larger than <limitText>".
std::string readHostFile(std::string const& path, std::size_t limit, std::string const& limitText);

// A call's argument from its token: a plain text (UTF-8 by a script file's rule, refused as
// "--call argument: not UTF-8 at line 1, byte 4 (0xC0)"), @FILE (a script file's text, at most
// kScriptSizeLimit bytes of UTF-8 after a byte order mark that may come first; another
// encoding is refused at its first byte that is not UTF-8, "<path>: not UTF-8 at line 3,
// byte 7 (0xE4)"), bin:FILE (a container holding the file, at most the imageio layer's
// kMaxImageFileSize) or bin: (an empty container). A name in a refusal is cut to its ends.
zkplatform::HostData hostArgument(std::string const& token);

// Throws unless `folder` exists, is a folder and may be written into.
void checkOutFolder(std::string const& folder);
