/*
 * Turns a source text into the path of a file that can be opened, or throws. resolve sorts the
 * text into file URI, other URI, path used as it stands or path relative to the document folder;
 * the helpers recognise and decode these forms. Every refusal leaves through refuse, with one
 * error code and the source attached.
 */
#include "zkSourceReference.h"

#include <cctype>
#include <optional>

#include <zkplatform/files.h>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

namespace {

// Built from a byte range, so an embedded NUL survives and resolve can find it.
std::string utf8Of(zkString_v3 const& text)
{
    std::vector<unsigned char> const& bytes = text.getUTF8();
    return std::string(bytes.begin(), bytes.end());
}

// Never returns, which is why resolve can read *local straight after its check.
[[noreturn]] void refuse(zkString_v3 const& source)
{
    zkDictionary info;
    info.addProperty(zkString_v3("source"), source);
    throw zkException(zkErrorConstants::kFileNotFound, __LINE__, "resolve", __FILE__, info);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A NUL byte or a broken escape leaves nothing that names a file.
std::optional<std::string> percentDecoded(std::string const& text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must exist: "%4" at the end is refused, "%41" gives "A".
        if (i + 2 >= text.size())
            return std::nullopt;
        int const high = hexValue(text[i + 1]);
        int const low = hexValue(text[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        // "%2F" gives 2 * 16 + 15 = 47, a slash. Decoding runs once, so "%2541" becomes "%41".
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string const& text, std::string const& prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// "scheme://" of any scheme: letters first, then letters, digits, "+", "-" or ".".
bool hasURIScheme(std::string const& text)
{
    std::size_t const colon = text.find("://");
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        char const c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// The path a file URI names on this machine: only an empty host or "localhost".
std::optional<std::string> fileURIPath(std::string const& uri)
{
    std::string rest = uri.substr(7);
    // Drops 9 characters, not 10, to keep the slash: "localhost/a%20b" ends as "/a b".
    if (startsWithNoCase(rest, "localhost/"))
        rest = rest.substr(9);
    if (rest.empty() || rest[0] != '/')
        return std::nullopt;
    return percentDecoded(rest);
}

} // namespace

std::string zkSourceReference::resolve(zkString_v3 const& source,
                                       zkString_v3 const& documentFolder)
{
    std::string const text = utf8Of(source);
    std::string path;
    if (text.empty() || text.find('\0') != std::string::npos)
        refuse(source);
    if (startsWithNoCase(text, "file://")) {
        std::optional<std::string> const local = fileURIPath(text);
        if (!local)
            refuse(source);
        path = *local;
    } else if (hasURIScheme(text)) {
        refuse(source);
    } else if (text[0] == '/' || text.find(':') != std::string::npos) {
        // Percent signs stay literal here; only file URIs are decoded.
        path = text;
    } else {
        std::string const folder = utf8Of(documentFolder);
        if (folder.empty() || folder[0] != '/')
            refuse(source);
        // "/docs" and "/docs/" both give "/docs/a.png" for "a.png".
        path = folder + (folder.back() == '/' ? "" : "/") + text;
    }
    zkplatform::FileSpec spec;
    if (zkplatform::toPosixPath(path, spec.path) != zkplatform::kFileNoError)
        refuse(source);
    zkplatform::ForkReader reader;
    // Opened only to prove that it can be; no content is read, and the caller gets the converted
    // path.
    if (reader.open(spec) != zkplatform::kFileNoError)
        refuse(source);
    reader.close();
    return spec.path;
}

} // namespace zkGRAPH
