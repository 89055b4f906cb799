// The catalogue's own reading of a font configuration lists the fonts fontconfig's whole reading
// of it lists, and leaves every configuration out of the ordinary to fontconfig.
#include "fontconfiguration.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zkplatform::detail {
namespace {

namespace fs = std::filesystem;

const char kFonts[] = "/usr/share/fonts/truetype/dejavu";

// The variables that name a configuration other than the system's, which the catalogue leaves to
// fontconfig whatever file it is given.
const char* const kConfigurationVariables[] = {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"};

class FontConfigurationTest : public ::testing::Test {
 protected:
  // The tests read configurations of their own: a run that names another one for the whole suite
  // (fonts of its own added to the system's) has its variables set aside meanwhile.
  void SetUp() override {
    for (const char* variable : kConfigurationVariables) {
      const char* value = std::getenv(variable);
      mSetAside.emplace_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(variable);
    }
    mFolder = fs::temp_directory_path() / ("zk-fontconfiguration-" + std::to_string(getpid()));
    fs::remove_all(mFolder);
    fs::create_directories(mFolder / "conf.d");
    fs::create_directories(mFolder / "cache");
  }
  void TearDown() override {
    fs::remove_all(mFolder);
    for (std::size_t i = 0; i < mSetAside.size(); ++i)
      if (mSetAside[i]) setenv(kConfigurationVariables[i], mSetAside[i]->c_str(), 1);
  }

  std::string write(const std::string& name, const std::string& body) {
    fs::path const path = mFolder / name;
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        << "<fontconfig>\n" << body << "\n</fontconfig>\n";
    return path.string();
  }

  // A main file naming the fonts, a cache folder and the configuration folder, as a system's does.
  std::string mainFile(const std::string& more = "") {
    return write("fonts.conf", std::string("<dir>") + kFonts + "</dir>\n<cachedir>" + (mFolder / "cache").string() +
                                   "</cachedir>\n<include ignore_missing=\"yes\">" + (mFolder / "conf.d").string() +
                                   "</include>\n" + more);
  }

  fs::path mFolder;
  std::vector<std::optional<std::string>> mSetAside;
};

std::set<std::string> filesOf(FcConfig* config) {
  std::set<std::string> files;
  FcPattern* all = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* set = FcFontList(config, all, objects);
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
      files.insert(reinterpret_cast<const char*>(file));
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(all);
  return files;
}

// Reads the configuration both ways: answers the fonts fontconfig's whole reading lists, and in
// own the catalogue's configuration (for the caller to destroy), which must list the same.
std::set<std::string> listBothWays(const std::string& main, std::vector<ReadConfigurationFile>& read,
                                   FcConfig*& own) {
  own = loadFontListConfiguration(read, main.c_str());
  FcConfig* whole = loadWholeConfiguration(main.c_str());
  EXPECT_NE(own, nullptr);
  EXPECT_NE(whole, nullptr);
  std::set<std::string> files;
  if (own != nullptr && whole != nullptr) {
    files = filesOf(whole);
    EXPECT_FALSE(files.empty());
    EXPECT_EQ(filesOf(own), files);
  }
  if (whole != nullptr) FcConfigDestroy(whole);
  return files;
}

TEST_F(FontConfigurationTest, ListsWhatTheWholeReadingLists) {
  write("conf.d/20-rules.conf",
        "<!-- rules: <match> in a comment -->\n"
        "<match target=\"pattern\"><test name=\"family\"><string>sans</string></test>"
        "<edit name=\"family\" mode=\"assign\"><string>DejaVu Sans</string></edit></match>\n"
        "<alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>\n"
        "<description>Only words</description>");
  write("conf.d/30-select.conf", "<selectfont><rejectfont><glob>*Bold*</glob></rejectfont></selectfont>");
  write("conf.d/40-local.conf", "<include ignore_missing=\"yes\">" + (mFolder / "absent.conf").string() +
                                    "</include>\n<selectfont><rejectfont><pattern><patelt name=\"family\">"
                                    "<string>DejaVu Sans Mono</string></patelt></pattern></rejectfont></selectfont>");
  write("conf.d/README", "<selectfont><rejectfont><glob>*</glob></rejectfont></selectfont>");  // not a [0-9]*.conf
  std::string const main = mainFile("<config><rescan><int>7</int></rescan></config>");
  std::vector<ReadConfigurationFile> read;
  FcConfig* own = nullptr;
  std::set<std::string> const files = listBothWays(main, read, own);
  ASSERT_NE(own, nullptr);
  for (const std::string& file : files) {
    EXPECT_EQ(file.find("Bold"), std::string::npos) << file;
    EXPECT_EQ(file.find("SansMono"), std::string::npos) << file;
  }
  EXPECT_EQ(FcConfigGetRescanInterval(own), 7);
  EXPECT_EQ(read.size(), 5u);  // the main file, the folder and its three documents
  EXPECT_FALSE(configurationChanged(read));
  write("conf.d/30-select.conf", "<selectfont><rejectfont><glob>*Oblique*</glob></rejectfont></selectfont>");
  fs::last_write_time(mFolder / "conf.d/30-select.conf", fs::last_write_time(mFolder / "fonts.conf") + std::chrono::seconds(5));
  EXPECT_TRUE(configurationChanged(read));
  FcConfigDestroy(own);
}

// An element ends at the first end tag of its name outside comments, spaces allowed before the
// '>'; a longer name that begins with it ends nothing. Read wrongly, the element passed on would
// be cut short (and fontconfig refuse it) or take in what follows.
TEST_F(FontConfigurationTest, FindsEachElementsEndTag) {
  struct Case {
    const char* name;
    const char* element;
  };
  const Case cases[] = {
      {"an end tag in a comment", "<selectfont><!-- </selectfont> --><rejectfont><glob>*Bold*</glob></rejectfont></selectfont>"},
      {"spaces before the '>'", "<selectfont><rejectfont><glob>*Bold*</glob></rejectfont></selectfont \n>"},
      {"a comment before the end tag", "<selectfont><rejectfont><glob>*Bold*</glob></rejectfont><!-- a note --></selectfont>"},
      {"a skipped element's end tag in a comment", "<alias><family>x</family><!-- </alias> <selectfont> --></alias>"
                                                     "<selectfont><rejectfont><glob>*Bold*</glob></rejectfont></selectfont>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("conf.d/30-select.conf", c.element);
    std::vector<ReadConfigurationFile> read;
    FcConfig* own = nullptr;
    for (const std::string& file : listBothWays(mainFile(), read, own))
      EXPECT_EQ(file.find("Bold"), std::string::npos) << file;
    if (own != nullptr) FcConfigDestroy(own);
  }
}

struct UnusualCase {
  const char* name;
  const char* element;  // in a document of the configuration folder
};

// Each of these fontconfig reads with its own warnings or in its own way; the catalogue leaves
// them to it.
const UnusualCase kUnusual[] = {
    {"a folder named relative to the current one", "<dir>fonts</dir>"},
    {"a folder named relative to its document", "<dir prefix=\"relative\">fonts</dir>"},
    {"an element fontconfig does not know", "<fonts>x</fonts>"},
    {"a missing document that must be there", "<include>/no/such/zk.conf</include>"},
    {"character data in a section", "<dir><![CDATA[/usr/share/fonts]]></dir>"},
    {"a reference in a folder's name", "<dir>/usr/share/&amp;fonts</dir>"},
    {"an unfinished element", "<selectfont><rejectfont><glob>*</glob></rejectfont>"},
    {"an unfinished comment", "<!-- never closed"},
    {"an unfinished comment in an element", "<selectfont><!-- </selectfont>"},
    {"an end tag of a longer name only", "<selectfont><rejectfont><glob>*</glob></rejectfont></selectfontx>"},
};

TEST_F(FontConfigurationTest, LeavesTheUnusualToFontconfig) {
  for (const auto& c : kUnusual) {
    SCOPED_TRACE(c.name);
    write("conf.d/50-unusual.conf", c.element);
    std::vector<ReadConfigurationFile> read;
    EXPECT_EQ(loadFontListConfiguration(read, mainFile().c_str()), nullptr);
    EXPECT_TRUE(read.empty());
  }
}

// Debian's configuration folder holds links to the documents: each is read once, by the file
// its link names, and looked at again through the link.
TEST_F(FontConfigurationTest, ReadsALinkedDocumentOnceByTheFileItNames) {
  fs::create_directories(mFolder / "conf.avail");
  write("conf.avail/30-select.conf", "<selectfont><rejectfont><glob>*Bold*</glob></rejectfont></selectfont>");
  fs::create_symlink("../conf.avail/30-select.conf", mFolder / "conf.d/30-select.conf");
  fs::create_symlink(mFolder / "conf.avail/30-select.conf", mFolder / "conf.d/31-again.conf");
  std::vector<ReadConfigurationFile> read;
  FcConfig* own = nullptr;
  for (const std::string& file : listBothWays(mainFile(), read, own))
    EXPECT_EQ(file.find("Bold"), std::string::npos) << file;
  ASSERT_EQ(read.size(), 3u);  // the main file, the folder and the document, once
  EXPECT_EQ(read[2].path, (mFolder / "conf.d/30-select.conf").string());
  EXPECT_FALSE(configurationChanged(read));
  if (own != nullptr) FcConfigDestroy(own);
}

// A document that is neither a file nor a folder is left to fontconfig, without waiting on it.
TEST_F(FontConfigurationTest, LeavesAPipeToFontconfig) {
  ASSERT_EQ(mkfifo((mFolder / "conf.d/50-pipe.conf").c_str(), 0600), 0);
  std::vector<ReadConfigurationFile> read;
  EXPECT_EQ(loadFontListConfiguration(read, mainFile().c_str()), nullptr);
  EXPECT_TRUE(read.empty());
}

TEST_F(FontConfigurationTest, NeedsACacheFolder) {
  std::string const main = write("fonts.conf", std::string("<dir>") + kFonts + "</dir>");
  std::vector<ReadConfigurationFile> read;
  EXPECT_EQ(loadFontListConfiguration(read, main.c_str()), nullptr);
}

}  // namespace
}  // namespace zkplatform::detail
