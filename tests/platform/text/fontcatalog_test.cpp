/*
 * Checks how the catalogue turns a requested name into an installed family, a generic family and a
 * face, with expectations tied to fonts the test machine must have. Most tests run a table of
 * names through the lookups, and SCOPED_TRACE names the row in a failure. Where the right answer
 * depends on the installed fonts, fontconfig is asked directly and its listing serves as the
 * reference. The tests use no fixture and reset nothing between them, so each has to hold whatever
 * names were looked up before it.
 */
#include <zkplatform/fontcatalog.h>
#include <zkplatform/fontnames.h>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace zkplatform {
namespace {

// The name as a caller may spell it, and the family expected back in its exact installed spelling:
// "dejavu serif" has to return "DejaVu Serif".
struct StandInCase {
  const char* requested;
  const char* installed;
};

// The family table together with what the packages of install-deps put on the machine.
const StandInCase kStandIns[] = {
    {"Helvetica", "Liberation Sans"},    {"Arial", "Liberation Sans"},
    {"ARIAL", "Liberation Sans"},        {"  arial ", "Liberation Sans"},
    {"Times", "Liberation Serif"},       {"Times New Roman", "Liberation Serif"},
    {"times\t new   roman", "Liberation Serif"},
    {"Courier", "Liberation Mono"},      {"Courier New", "Liberation Mono"},
    {"Geneva", "DejaVu Sans"},           {"applfont", "DejaVu Sans"},
    {"systemfont", "DejaVu Sans"},       {"Lucida Grande", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},          {"Monaco", "DejaVu Sans Mono"},
    {"sans-serif", "DejaVu Sans"},       {"serif", "DejaVu Serif"},
    {"monospace", "DejaVu Sans Mono"},   {"Liberation Sans", "Liberation Sans"},
    {"dejavu serif", "DejaVu Serif"},
};

TEST(FontCatalog, KnownNamesResolveThroughTheTable) {
  for (const auto& c : kStandIns) {
    SCOPED_TRACE(c.requested);
    auto family = resolveFamily(c.requested);
    // Guards the dereference below. A failed ASSERT leaves the whole test, so the rows after the
    // failing one are not run.
    ASSERT_TRUE(family.has_value());
    EXPECT_EQ(*family, c.installed);
    EXPECT_TRUE(isFamilyAvailable(c.requested));
    EXPECT_EQ(resolveFamily(c.requested), family);  // answered again from what was kept
  }
}

// Every installed outline family as fontconfig's own configuration lists it, with its files.
std::map<std::string, std::set<std::string>> familiesOfTheDefaultConfiguration() {
  std::map<std::string, std::set<std::string>> families;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so does not compile in a
  // function that returns one.
  EXPECT_EQ(FcInit(), FcTrue);
  FcPattern* all = FcPatternCreate();
  // FcFontList fills its patterns only with the properties named here, so each one read in the
  // loop must be in this list.
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_OUTLINE, nullptr);
  // A null configuration means fontconfig's current one, and the empty pattern matches every font
  // in it.
  FcFontSet* set = FcFontList(nullptr, all, objects);
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    FcChar8 *family = nullptr, *file = nullptr;
    FcBool outline = FcFalse;
    // Index 0 takes only the first family name of a font that carries several.
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetBool(set->fonts[i], FC_OUTLINE, 0, &outline) == FcResultMatch && outline == FcTrue)
      families[reinterpret_cast<const char*>(family)].insert(reinterpret_cast<const char*>(file));
  }
  // The family and file pointers belong to this set; the map already holds copies of them as
  // std::string, so it outlives the set.
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(all);
  return families;
}

TEST(FontCatalog, FindsTheFontsOfFontconfigsOwnConfiguration) {
  // The catalogue reads the system's configuration itself, leaving out what only describes it.
  const auto families = familiesOfTheDefaultConfiguration();
  // Without a minimum, an empty listing would let the loop below pass without checking anything.
  ASSERT_GE(families.size(), 4u);
  for (const auto& [family, files] : families) {
    SCOPED_TRACE(family);
    EXPECT_EQ(installedFamily(family), std::optional<std::string>(family));
    // A set on both sides counts a file holding several faces once, and the comparison fails on a
    // missing file as well as on an extra one.
    std::set<std::string> found;
    for (const auto& face : facesOfFamily(family)) found.insert(face.file);
    EXPECT_EQ(found, files);
  }
}

TEST(FontCatalog, ManyUnknownNamesLeaveKnownOnesResolving) {
  // The number makes each name different, so no turn can reuse an earlier answer. After 1100
  // misses a table name must still resolve, and number 3, asked near the start, must still be a
  // miss.
  for (int i = 0; i < 1100; ++i)
    EXPECT_FALSE(resolveFamily("No Such Family " + std::to_string(i)).has_value());
  EXPECT_EQ(resolveFamily("Helvetica"), std::optional<std::string>("Liberation Sans"));
  EXPECT_FALSE(resolveFamily("No Such Family 3").has_value());
}

TEST(FontCatalog, UnknownNamesAreNotFound) {
  // The elements are std::string because one holds a NUL: its length of 10 is 5 + 1 + 4, and as a
  // plain C string it would end at "Arial", which does resolve. The last entry is malformed UTF-8,
  // since 0xC3 needs a continuation byte and 0x28 is not one.
  const std::string unknown[] = {
      "NoSuchFamilyAnywhere", "Zapfino", "", "   ", "Liberation", "Liberation Sans Extra",
      "Arial Black", "LiberationSans",
      // pattern syntax must stay a family name, never a request for other properties
      "Arial:bold", ":file=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "Arial-12",
      std::string("Arial\0Bold", 10), "\xC3\x28",
  };
  for (const auto& name : unknown) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(resolveFamily(name).has_value());
    EXPECT_FALSE(isFamilyAvailable(name));
    EXPECT_FALSE(installedFamily(name).has_value());
  }
}

TEST(FontCatalog, TableNamesAreNotInstalledFamiliesThemselves) {
  // Only the table makes these available; fontconfig's aliases do not count.
  EXPECT_FALSE(installedFamily("Arial").has_value());
  EXPECT_FALSE(installedFamily("applfont").has_value());
  EXPECT_TRUE(installedFamily("DejaVu Sans").has_value());
}

TEST(FontCatalog, OsakaOnlyWithAJapaneseStandIn) {
  // Both sides are true where IPAGothic is installed and both false where it is not, so the test
  // holds on either kind of machine.
  EXPECT_EQ(isFamilyAvailable("Osaka"), installedFamily("IPAGothic").has_value());
}

TEST(FontCatalog, SystemFamilyNameMatchesIgnoringCaseAndMarks) {
  ASSERT_EQ(systemFamilyName(), "DejaVu Sans");
  EXPECT_EQ(applicationFamilyName(), "DejaVu Sans");
  // Availability ignores marks but resolving does not, so a name can be available and still
  // resolve to nothing.
  EXPECT_TRUE(isFamilyAvailable("D\xC3\xA9j\xC3\xA0Vu SANS"));  // "DéjàVu SANS"
  EXPECT_FALSE(resolveFamily("D\xC3\xA9j\xC3\xA0Vu SANS").has_value());
}

TEST(FontCatalog, FoldingKeepsOnlyWhatNamesDifferBy) {
  EXPECT_EQ(foldFamilyName("  Times \t New\r\nRoman  "), "times new roman");
  EXPECT_EQ(foldFamilyName("\xC3\x89toile"), "\xC3\xA9toile");  // É lower-cased, mark kept
  EXPECT_EQ(foldFamilyNameIgnoringMarks("\xC3\x89toile"), "etoile");
  EXPECT_EQ(foldFamilyName("\xE0\x80\x80"), "");  // overlong form names nothing
}

// What a viewer without the family draws instead: the kind of the family a name comes to, the
// families of the installed packages known by name, any other family a sans-serif one.
TEST(FontCatalog, EveryFamilyANameComesToHasTheGenericFamilyOfItsKind) {
  struct Case {
    const char* requested;
    const char* generic;
  };
  const Case cases[] = {
      {"Geneva", "sans-serif"},   {"applfont", "sans-serif"},  {"Helvetica", "sans-serif"},
      {"Times", "serif"},         {"Courier", "monospace"},    {"Monaco", "monospace"},
      {"Symbol", "serif"},        {"Zapf Dingbats", "sans-serif"}, {"Nimbus Roman", "serif"},
      {"URW Bookman", "serif"},   {"C059", "serif"},           {"URW Gothic", "sans-serif"},
      {"Inconsolata", "monospace"}, {"Z003", "cursive"},       {"serif", "serif"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requested);
    auto family = resolveFamily(c.requested);
    ASSERT_TRUE(family.has_value());
    // The kind is asked of the resolved family, not of the requested name: the "Helvetica" row
    // tests "Liberation Sans".
    EXPECT_EQ(genericFamilyOf(*family), c.generic);
  }
  EXPECT_EQ(genericFamilyOf("  liberation   SERIF "), "serif");
  EXPECT_EQ(genericFamilyOf("No Such Family"), "sans-serif");
  EXPECT_EQ(genericFamilyOf(""), "sans-serif");
  // The fixed-pitch families, as their faces say, are the monospace ones.
  for (const char* family : {"Liberation Mono", "DejaVu Sans Mono", "Nimbus Mono PS", "Liberation Sans", "P052"}) {
    SCOPED_TRACE(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_SPACING, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    // Stays proportional if the face states no spacing, as the getter then leaves the variable
    // alone.
    int spacing = FC_PROPORTIONAL;
    ASSERT_TRUE(set != nullptr && set->nfont > 0);
    FcPatternGetInteger(set->fonts[0], FC_SPACING, 0, &spacing);
    // Compares two truths, so it fails both for a fixed-pitch family not called monospace and for
    // a proportional one that is.
    EXPECT_EQ(genericFamilyOf(family) == "monospace", spacing == FC_MONO);
    FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
  }
}

struct TraitCase {
  bool bold;
  bool italic;
};

TEST(FontCatalog, LiberationSansHasEveryTraitFace) {
  const TraitCase cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  std::string files[4];
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(i);
    auto face = faceWithTraits("Liberation Sans", c.bold, c.italic);
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->family, "Liberation Sans");
    // Weights follow fontconfig's scale, where regular is 80 and bold 200; a slant of 0 is upright
    // and a width of 100 normal.
    EXPECT_EQ(face->weight >= 200, c.bold);
    EXPECT_EQ(face->slant != 0, c.italic);
    EXPECT_EQ(face->width, 100);
    files[i++] = face->file;
  }
  // Compares all six pairs, so one file cannot answer for two trait combinations.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(files[a], files[b]);
}

TEST(FontCatalog, AbsentTraitGivesNoFace) {
  // Makes sure the family is there; otherwise the missing bold and italic faces would prove
  // nothing.
  ASSERT_TRUE(installedFamily("DejaVu Math TeX Gyre").has_value());
  EXPECT_TRUE(faceWithTraits("DejaVu Math TeX Gyre", false, false).has_value());
  EXPECT_FALSE(faceWithTraits("DejaVu Math TeX Gyre", true, false).has_value());
  EXPECT_FALSE(faceWithTraits("DejaVu Math TeX Gyre", false, true).has_value());
  // Unlike faceWithTraits, closestFace settles for a face without the traits asked for.
  EXPECT_TRUE(closestFace("DejaVu Math TeX Gyre", true, true).has_value());
  EXPECT_FALSE(faceWithTraits("NoSuchFamilyAnywhere", false, false).has_value());
}

TEST(FontCatalog, PlainFaceOfAFamilyWithCondensedMembersIsTheNormalWidth) {
  auto face = faceWithTraits("DejaVu Sans", false, false);
  ASSERT_TRUE(face.has_value());
  EXPECT_EQ(face->width, 100);
  EXPECT_EQ(face->weight, 80);
  // The ".ttf" right after the name keeps files such as DejaVuSans-Bold.ttf or
  // DejaVuSansCondensed.ttf from matching.
  EXPECT_NE(face->file.find("DejaVuSans.ttf"), std::string::npos);
}

}  // namespace
}  // namespace zkplatform
