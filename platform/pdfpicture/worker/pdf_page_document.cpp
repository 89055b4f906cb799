#include "pdf_page_document.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <zkplatform/pdf_dictionaries.h>
#include <zkplatform/pdf_picture_answer.h>

namespace zkplatform {
namespace {

// The deepest the page tree is followed down to a page.
constexpr int kMostPageTreeDepth = 256;

// The deepest a widget's field stands in its form's tree, as the renderer follows it.
constexpr int kMostFieldDepth = 64;

// Objects of one document copied into another, each once, by a list of those still to fill in
// rather than by recursion: a chain of references as long as the file is followed in one frame.
class PageCopy {
public:
  explicit PageCopy(QPDF& to) : mTo(to) {}

  // The copy of a value of `from`: a direct value copied whole, a reference by the object's copy.
  QPDFObjectHandle value(QPDFObjectHandle object) {
    if (object.isIndirect()) return reference(object);
    return contents(object);
  }

  // The object of `from` that `copy` stands for, whatever references it.
  void copiedAs(QPDFObjectHandle object, QPDFObjectHandle copy) { mCopied[object.getObjGen()] = copy; }

  // Fills in every object referenced so far, and those they reference.
  void fillIn() {
    while (!mUnfilled.empty()) {
      auto [object, copy] = mUnfilled.back();
      mUnfilled.pop_back();
      if (object.isStream()) {
        QPDFObjectHandle dictionary = contents(object.getDict());
        dictionary.removeKey("/Length");
        copy.replaceDict(dictionary);
        copy.replaceStreamData(object.getRawStreamData(), dictionary.getKey("/Filter"), dictionary.getKey("/DecodeParms"));
      } else {
        mTo.replaceReserved(copy, contents(object));
      }
    }
  }

  std::size_t objects() const { return mCopied.size(); }

  QPDFObjectHandle copyOf(QPDFObjectHandle object) const {
    auto const found = object.isIndirect() ? mCopied.find(object.getObjGen()) : mCopied.end();
    return found != mCopied.end() ? found->second : QPDFObjectHandle();
  }

private:
  QPDFObjectHandle reference(QPDFObjectHandle object) {
    QPDFObjGen const id = object.getObjGen();
    if (auto const found = mCopied.find(id); found != mCopied.end()) return found->second;
    if (object.isNull()) return QPDFObjectHandle::newNull();
    if (object.isDictionary() && nameAmong(object.getKey("/Type"), {"/Page", "/Pages"})) return QPDFObjectHandle::newNull();
    QPDFObjectHandle copy = object.isStream() ? QPDFObjectHandle::newStream(&mTo) : QPDFObjectHandle::newReserved(&mTo);
    mCopied.emplace(id, copy);
    mUnfilled.emplace_back(object, copy);
    return copy;
  }

  // The object's own value, its references copied as references. Direct values nest only as
  // deep as qpdf's parser lets them.
  QPDFObjectHandle contents(QPDFObjectHandle object) {
    if (object.isArray()) {
      QPDFObjectHandle array = QPDFObjectHandle::newArray();
      for (QPDFObjectHandle const& item : object.getArrayAsVector()) array.appendItem(value(item));
      return array;
    }
    if (object.isDictionary()) {
      QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary();
      for (std::string const& key : object.getKeys()) dictionary.replaceKey(key, value(object.getKey(key)));
      return dictionary;
    }
    if (object.isStream()) return reference(object);
    return object.shallowCopy();
  }

  QPDF& mTo;
  std::map<QPDFObjGen, QPDFObjectHandle> mCopied;
  std::vector<std::pair<QPDFObjectHandle, QPDFObjectHandle>> mUnfilled;
};

// The fields at the top of the form's tree above the page's widgets, as the page's copy has them.
QPDFObjectHandle fieldsOfWidgets(QPDFObjectHandle page, PageCopy const& copy) {
  QPDFObjectHandle fields = QPDFObjectHandle::newArray();
  std::set<QPDFObjGen> listed;
  QPDFObjectHandle annotations = page.getKey("/Annots");
  if (!annotations.isArray()) return fields;
  for (QPDFObjectHandle field : annotations.getArrayAsVector()) {
    if (!field.isDictionary() || !isName(field.getKey("/Subtype"), "/Widget")) continue;
    for (int depth = 0; depth < kMostFieldDepth && field.getKey("/Parent").isDictionary(); ++depth) field = field.getKey("/Parent");
    QPDFObjectHandle top = copy.copyOf(field);
    if (top.isInitialized() && listed.insert(field.getObjGen()).second) fields.appendItem(top);
  }
  return fields;
}

// The count a node of the page tree gives of the pages beneath it, or -1 where it gives none
// that can be.
long long countOf(QPDFObjectHandle node) {
  QPDFObjectHandle count = node.getKey("/Count");
  if (!count.isInteger()) return -1;
  long long const pages = count.getIntValue();
  return pages >= 0 && pages <= kMostAnsweredPages ? pages : -1;
}

bool isPageTree(QPDFObjectHandle node) {
  return node.isDictionary() && (isName(node.getKey("/Type"), "/Pages") || node.getKey("/Kids").isArray());
}

// A kid of the page tree is a node of it where it has kids, and a page otherwise, whatever it
// is marked, as qpdf lists the pages.
bool isTreeKid(QPDFObjectHandle kid) { return kid.isDictionary() && kid.hasKey("/Kids"); }

// The pages of the page tree in their order, walked by the kids of its nodes, never by their
// counts (a count that lies would show another page than the one of that number), up to page
// `pageNumber`: that page (null when the tree has fewer), and in `pages` how many it has up to
// there (more than kMostAnsweredPages for a tree of more). Only the nodes and pages before the
// page are read. A tree deeper than kMostPageTreeDepth, or that lists one of its nodes twice
// (looping back into itself, or a node under two of them: ten nodes each listing the next
// twice are a thousand), is not read: std::invalid_argument. The walk keeps its own list, not
// the call stack.
QPDFObjectHandle pageOfTree(QPDF& from, long long pageNumber, long long& pages) {
  pages = 0;
  QPDFObjectHandle root = from.getRoot().getKey("/Pages");
  if (!isPageTree(root)) return QPDFObjectHandle::newNull();
  std::vector<std::pair<QPDFObjectHandle, int>> path{{root, 0}};
  std::set<QPDFObjGen> nodes{root.getObjGen()};
  while (!path.empty()) {
    auto& [node, next] = path.back();
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (!kids.isArray() || next >= kids.getArrayNItems()) {
      path.pop_back();
      continue;
    }
    QPDFObjectHandle kid = kids.getArrayItem(next++);
    if (!isTreeKid(kid)) {
      if (++pages == pageNumber) return kid;
      if (pages > kMostAnsweredPages) return QPDFObjectHandle::newNull();
      continue;
    }
    if (kid.isIndirect() && !nodes.insert(kid.getObjGen()).second) throw std::invalid_argument("page tree node listed twice");
    if (path.size() >= std::size_t(kMostPageTreeDepth)) throw std::invalid_argument("page tree too deep");
    path.emplace_back(kid, 0);
  }
  return QPDFObjectHandle::newNull();
}

}  // namespace

int documentPages(QPDF& from) {
  QPDFObjectHandle tree = from.getRoot().getKey("/Pages");
  long long const counted = isPageTree(tree) ? countOf(tree) : -1;
  if (counted >= 0) return int(counted);
  long long pages = 0;
  pageOfTree(from, kMostAnsweredPages + 1LL, pages);
  return int(std::min<long long>(pages, kMostAnsweredPages + 1LL));
}

std::size_t copyPageAlone(QPDF& from, int pageNumber, QPDF& to) {
  to.emptyPDF();
  long long pages = 0;
  QPDFObjectHandle page = pageOfTree(from, pageNumber, pages);
  // A count past the pages the tree lists, or a kid that is not there, has nothing to draw.
  if (!page.isDictionary()) throw std::invalid_argument("not a page");
  PageCopy copy(to);
  QPDFObjectHandle copied = QPDFObjectHandle::newReserved(&to);
  copy.copiedAs(page, copied);
  QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary();
  for (std::string const& key : page.getKeys())
    if (key != "/Parent") dictionary.replaceKey(key, copy.value(page.getKey(key)));
  QPDFPageObjectHelper helper(page);
  for (char const* key : {"/Resources", "/MediaBox", "/CropBox", "/Rotate"})
    if (!dictionary.hasKey(key))
      if (QPDFObjectHandle inherited = helper.getAttribute(key, false); !inherited.isNull())
        dictionary.replaceKey(key, copy.value(inherited));
  to.replaceReserved(copied, dictionary);
  QPDFObjectHandle catalogue = from.getRoot();
  QPDFObjectHandle root = to.getRoot();
  if (catalogue.getKey("/Version").isName()) root.replaceKey("/Version", catalogue.getKey("/Version").shallowCopy());
  if (catalogue.hasKey("/OCProperties")) root.replaceKey("/OCProperties", copy.value(catalogue.getKey("/OCProperties")));
  QPDFObjectHandle form = catalogue.getKey("/AcroForm");
  if (form.isDictionary()) {
    QPDFObjectHandle ours = QPDFObjectHandle::newDictionary();
    for (std::string const& key : form.getKeys())
      if (key != "/Fields") ours.replaceKey(key, copy.value(form.getKey(key)));
    copy.fillIn();
    ours.replaceKey("/Fields", fieldsOfWidgets(page, copy));
    root.replaceKey("/AcroForm", ours);
  }
  copy.fillIn();
  QPDFPageDocumentHelper(to).addPage(QPDFPageObjectHelper(copied), false);
  return copy.objects();
}

}  // namespace zkplatform
