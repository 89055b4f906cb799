#include "fontconfiguration.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string_view>

namespace zkplatform::detail {

namespace {

bool hasCacheFolders(FcConfig* config) {
  FcStrList* folders = FcConfigGetCacheDirs(config);
  if (folders == nullptr) return false;
  bool const any = FcStrListNext(folders) != nullptr;
  FcStrListDone(folders);
  return any;
}

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != 0;
}

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.compare(at, prefix.size(), prefix) == 0;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A text as fontconfig takes it without interpreting anything: no markup, references or
// surrounding white space.
bool isPlainText(std::string_view text) {
  return !text.empty() && text.find_first_of("<&") == std::string_view::npos && !isSpace(text.front()) &&
         !isSpace(text.back());
}

struct StartTag {
  std::string name;
  std::map<std::string, std::string> attributes;
  bool empty = false;     // <name/>
  std::size_t end = 0;    // past the '>'
};

// The start tag at 'at' (a '<'); false when it is not a plain one.
bool readStartTag(std::string_view text, std::size_t at, StartTag& tag) {
  std::size_t i = at + 1;
  while (i < text.size() && !isSpace(text[i]) && text[i] != '/' && text[i] != '>') ++i;
  tag.name.assign(text.substr(at + 1, i - at - 1));
  if (tag.name.empty()) return false;
  for (;;) {
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i >= text.size()) return false;
    if (text[i] == '>') break;
    if (text[i] == '/') {
      if (i + 1 >= text.size() || text[i + 1] != '>') return false;
      tag.empty = true;
      ++i;
      break;
    }
    std::size_t const named = i;
    while (i < text.size() && !isSpace(text[i]) && text[i] != '=' && text[i] != '>') ++i;
    std::string const name(text.substr(named, i - named));
    while (i < text.size() && isSpace(text[i])) ++i;
    if (name.empty() || i + 1 >= text.size() || text[i] != '=') return false;
    ++i;
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
    std::size_t const close = text.find(text[i], i + 1);
    if (close == std::string_view::npos) return false;
    std::string_view const value = text.substr(i + 1, close - i - 1);
    if (value.find_first_of("<&") != std::string_view::npos) return false;
    if (!tag.attributes.emplace(name, std::string(value)).second) return false;
    i = close + 1;
  }
  tag.end = i + 1;
  return true;
}

// Where the element's end tag starts, past comments; npos when it has none. One pass over the
// markup's '<' in order (a configuration's text is mostly elements the reading skips whole, so
// this is most of its work): a comment is passed whole, the first end tag of the name ends it.
std::size_t endTagOf(std::string_view text, std::size_t from, const std::string& name) {
  for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
    char const next = at + 1 < text.size() ? text[at + 1] : '\0';
    if (next == '!' && startsWith(text, at, "<!--")) {
      std::size_t const close = text.find("-->", at + 4);
      if (close == std::string_view::npos) return close;
      at = close + 2;
    } else if (next == '/' && text.substr(at + 2, name.size()) == name) {
      std::size_t j = at + 2 + name.size();
      while (j < text.size() && isSpace(text[j])) ++j;
      if (j < text.size() && text[j] == '>') return at;
    }
  }
  return std::string_view::npos;
}

bool onlyAttributes(const StartTag& tag, std::initializer_list<std::string_view> allowed) {
  return std::all_of(tag.attributes.begin(), tag.attributes.end(), [&](const auto& attribute) {
    return std::find(allowed.begin(), allowed.end(), attribute.first) != allowed.end();
  });
}

std::string attributeOf(const StartTag& tag, const std::string& name) {
  auto const found = tag.attributes.find(name);
  return found == tag.attributes.end() ? std::string() : found->second;
}

// A font or cache folder named as fontconfig reads it the same wherever the element stands:
// absolute, in the home folder, or below the user's XDG folder.
bool isFolderElement(const StartTag& tag, std::string_view content) {
  std::string const prefix = attributeOf(tag, "prefix");
  if (!onlyAttributes(tag, {"prefix", "salt", "as-path"}) || !isPlainText(content)) return false;
  if (prefix == "xdg") return true;
  return (prefix.empty() || prefix == "default") && (content.front() == '/' || content.front() == '~');
}

std::timespec changedTime(const struct stat& status) { return status.st_mtim; }

// The name a document is known by, as fontconfig names it: the file a link names (one link
// followed, its name made absolute without links looked at), else the name itself.
std::string linkedName(const std::string& path) {
  char target[4096];
  ssize_t const length = readlink(path.c_str(), target, sizeof target - 1);
  if (length <= 0) return path;
  std::string named(target, static_cast<std::size_t>(length));
  if (named.front() != '/') named = path.substr(0, path.rfind('/') + 1) + named;
  std::vector<std::string_view> parts;
  for (std::size_t at = 0; at < named.size();) {
    std::size_t const end = std::min(named.find('/', at), named.size());
    std::string_view const part = std::string_view(named).substr(at, end - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = end + 1;
  }
  std::string canonical;
  for (std::string_view part : parts) canonical.append("/").append(part);
  return canonical.empty() ? "/" : canonical;
}

// Closes the file.
bool readWhole(int file, std::size_t size, std::string& text) {
  text.resize(size);
  std::size_t done = 0;
  while (done < size) {
    ssize_t const got = read(file, text.data() + done, size - done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  close(file);
  return done == size;
}

// Reads the configuration's documents in fontconfig's order, passing it the elements that say
// which fonts there are, the documents between each include as one; false as soon as anything
// is out of the ordinary.
class Reader {
 public:
  Reader(FcConfig* config, std::vector<ReadConfigurationFile>& read) : mConfig(config), mRead(read) {}

  bool readFile(const std::string& path) {
    std::string const real = linkedName(path);
    if (!mSeen.insert(real).second) return true;  // fontconfig reads a document once
    // Opened first and then looked at, one look-up of the name instead of two: the reading
    // waits on every one of these calls, and about fifty documents are read.
    int const file = open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return false;
    struct stat status {};
    if (fstat(file, &status) != 0 || !(S_ISDIR(status.st_mode) || S_ISREG(status.st_mode))) {
      close(file);
      return false;
    }
    mRead.push_back({path, changedTime(status)});
    if (S_ISDIR(status.st_mode)) return readFolder(real, file);
    std::string text;
    return readWhole(file, static_cast<std::size_t>(status.st_size), text) && readDocument(text);
  }

  // Passes what is waiting; false when fontconfig refuses it.
  bool flush() {
    if (mPending.empty()) return true;
    std::string const document = "<fontconfig>" + mPending + "</fontconfig>";
    mPending.clear();
    return FcConfigParseAndLoadFromMemory(mConfig, reinterpret_cast<const FcChar8*>(document.c_str()),
                                          FcTrue) == FcTrue;
  }

 private:
  // A folder's documents are its files named [0-9]*.conf, in byte order. Closes the folder.
  bool readFolder(const std::string& folder, int opened) {
    DIR* listing = fdopendir(opened);
    if (listing == nullptr) {
      close(opened);
      return false;
    }
    std::vector<std::string> names;
    while (dirent* entry = readdir(listing)) {
      std::string_view const name = entry->d_name;
      if (name.size() > 5 && name.front() >= '0' && name.front() <= '9' && name.ends_with(".conf"))
        names.emplace_back(name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end());
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& name) { return readFile(folder + "/" + name); });
  }

  bool readDocument(std::string_view text) {
    bool inRoot = false, ended = false;
    std::size_t i = 0;
    while (i < text.size()) {
      if (isSpace(text[i])) {
        ++i;
      } else if (startsWith(text, i, "<!--")) {
        std::size_t const close = text.find("-->", i + 4);
        if (close == std::string_view::npos) return false;
        i = close + 3;
      } else if (startsWith(text, i, "<?")) {
        if (inRoot || ended) return false;
        std::size_t const close = text.find("?>", i + 2);
        if (close == std::string_view::npos) return false;
        i = close + 2;
      } else if (startsWith(text, i, "<!DOCTYPE")) {
        std::size_t const close = text.find('>', i);
        if (inRoot || ended || close == std::string_view::npos || text.substr(i, close - i).find('[') != std::string_view::npos)
          return false;
        i = close + 1;
      } else if (startsWith(text, i, "</fontconfig>")) {
        if (!inRoot) return false;
        inRoot = false;
        ended = true;
        i += 13;
      } else if (text[i] != '<') {
        if (!inRoot) return false;
        i = text.find('<', i);  // text between elements says nothing
        if (i == std::string_view::npos) return false;
      } else {
        StartTag tag;
        if (!readStartTag(text, i, tag)) return false;
        if (!inRoot) {
          if (ended || tag.name != "fontconfig" || tag.empty || !tag.attributes.empty()) return false;
          inRoot = true;
          i = tag.end;
          continue;
        }
        std::size_t const endTag = tag.empty ? tag.end : endTagOf(text, tag.end, tag.name);
        if (endTag == std::string_view::npos) return false;
        std::size_t const next = tag.empty ? tag.end : text.find('>', endTag) + 1;
        std::string_view const content = tag.empty ? std::string_view() : text.substr(tag.end, endTag - tag.end);
        if (!readElement(tag, content, text.substr(i, next - i))) return false;
        i = next;
      }
    }
    return ended && !inRoot;
  }

  bool readElement(const StartTag& tag, std::string_view content, std::string_view whole) {
    const std::string& name = tag.name;
    if (name == "alias" || name == "description" || (name == "match" && attributeOf(tag, "target") != "scan"))
      return true;  // substitution rules and descriptions: nothing about which fonts there are
    if (name == "include") return readInclude(tag, content);
    if (name == "dir" || name == "cachedir" || name == "remap-dir") {
      if (!isFolderElement(tag, content)) return false;
    } else if (name != "selectfont" && name != "config" && name != "reset-dirs" && name != "match" &&
               name != "cache") {
      return false;
    }
    mPending.append(whole);
    return true;
  }

  bool readInclude(const StartTag& tag, std::string_view content) {
    std::string const missing = attributeOf(tag, "ignore_missing"), prefix = attributeOf(tag, "prefix");
    if (!onlyAttributes(tag, {"ignore_missing", "prefix", "deprecated"}) || !isPlainText(content) ||
        (missing != "" && missing != "yes" && missing != "no") || (prefix != "" && prefix != "xdg"))
      return false;
    if (!flush()) return false;
    std::string name(content);
    if (prefix == "xdg") {
      const char* own = std::getenv("XDG_CONFIG_HOME");
      const FcChar8* home = FcConfigHome();
      if (own != nullptr && *own != 0)
        name = std::string(own) + "/" + name;
      else if (home != nullptr)
        name = reinterpret_cast<const char*>(home) + std::string("/.config/") + name;
      else
        return false;
    }
    FcChar8* file = FcConfigGetFilename(mConfig, reinterpret_cast<const FcChar8*>(name.c_str()));
    if (file == nullptr) return missing == "yes";  // else fontconfig reports it
    std::string const path = reinterpret_cast<const char*>(file);
    FcStrFree(file);
    return readFile(path);
  }

  FcConfig* mConfig;
  std::vector<ReadConfigurationFile>& mRead;
  std::set<std::string> mSeen;
  std::string mPending;
};

}  // namespace

FcConfig* loadFontListConfiguration(std::vector<ReadConfigurationFile>& read, const char* mainFile) {
  read.clear();
  if (isSet("FONTCONFIG_FILE") || isSet("FONTCONFIG_PATH") || isSet("FONTCONFIG_SYSROOT") ||
      FcConfigHome() == nullptr)
    return nullptr;
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return nullptr;
  FcChar8* file = mainFile != nullptr ? FcStrCopy(reinterpret_cast<const FcChar8*>(mainFile))
                                      : FcConfigGetFilename(config, nullptr);
  bool made = file != nullptr;
  if (made) {
    Reader reader(config, read);
    made = reader.readFile(reinterpret_cast<const char*>(file)) && reader.flush();
    FcStrFree(file);
  }
  if (made && hasCacheFolders(config) && FcConfigBuildFonts(config) == FcTrue) return config;
  FcConfigDestroy(config);
  read.clear();
  return nullptr;
}

FcConfig* loadWholeConfiguration(const char* mainFile) {
  FcConfig* config = FcConfigCreate();
  if (config != nullptr &&
      FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(mainFile), FcTrue) == FcTrue &&
      hasCacheFolders(config) && FcConfigBuildFonts(config) == FcTrue)
    return config;
  if (config != nullptr) FcConfigDestroy(config);
  if (mainFile != nullptr) return nullptr;
  return FcInit() == FcTrue ? FcConfigReference(nullptr) : nullptr;
}

bool configurationChanged(const std::vector<ReadConfigurationFile>& read) {
  return std::any_of(read.begin(), read.end(), [](const ReadConfigurationFile& file) {
    struct stat status {};
    if (stat(file.path.c_str(), &status) != 0) return true;
    std::timespec const now = changedTime(status);
    return now.tv_sec != file.changed.tv_sec || now.tv_nsec != file.changed.tv_nsec;
  });
}

}  // namespace zkplatform::detail
