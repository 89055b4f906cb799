#include "pdf_page_document.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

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
  PageCopy(QPDF& to, std::set<QPDFObjGen> otherPages) : mTo(to), mOtherPages(std::move(otherPages)) {}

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
    if (mOtherPages.count(id) != 0 || object.isNull()) return QPDFObjectHandle::newNull();
    if (object.isDictionary()) {
      QPDFObjectHandle type = object.getKey("/Type");
      if (type.isNameAndEquals("/Page") || type.isNameAndEquals("/Pages")) return QPDFObjectHandle::newNull();
    }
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
  std::set<QPDFObjGen> const mOtherPages;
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
    if (!field.isDictionary() || !field.getKey("/Subtype").isNameAndEquals("/Widget")) continue;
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
  return node.isDictionary() && (node.getKey("/Type").isNameAndEquals("/Pages") || node.getKey("/Kids").isArray());
}

// Page `pageNumber` found down the page tree by the counts of its nodes, reading only the nodes
// on the way and the kids before them at each; null where the tree is not as its counts say
// (a loop, a count past what lies beneath).
QPDFObjectHandle pageByCounts(QPDF& from, int pageNumber) {
  QPDFObjectHandle node = from.getRoot().getKey("/Pages");
  long long before = pageNumber - 1;
  std::set<QPDFObjGen> seen;
  for (int depth = 0; depth < kMostPageTreeDepth && isPageTree(node) && countOf(node) > before; ++depth) {
    if (node.isIndirect() && !seen.insert(node.getObjGen()).second) break;
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (!kids.isArray()) break;
    QPDFObjectHandle next;
    for (int i = 0, n = kids.getArrayNItems(); i < n && !next.isInitialized(); ++i) {
      QPDFObjectHandle kid = kids.getArrayItem(i);
      long long const pages = isPageTree(kid) ? countOf(kid) : kid.isDictionary() ? 1 : 0;
      if (pages < 0) return QPDFObjectHandle::newNull();
      if (before >= pages) {
        before -= pages;
        continue;
      }
      if (!isPageTree(kid)) return kid;
      next = kid;
    }
    if (!next.isInitialized()) break;
    node = next;
  }
  return QPDFObjectHandle::newNull();
}

}  // namespace

int documentPages(QPDF& from) {
  QPDFObjectHandle tree = from.getRoot().getKey("/Pages");
  long long const counted = isPageTree(tree) ? countOf(tree) : -1;
  if (counted >= 0) return int(counted);
  std::size_t const pages = from.getAllPages().size();
  return pages <= std::size_t(kMostAnsweredPages) ? int(pages) : kMostAnsweredPages + 1;
}

std::size_t copyPageAlone(QPDF& from, int pageNumber, QPDF& to) {
  to.emptyPDF();
  // A tree whose counts lead nowhere is read whole, as qpdf mends it, its other pages known as
  // pages however they are marked.
  QPDFObjectHandle page = pageByCounts(from, pageNumber);
  std::set<QPDFObjGen> others;
  if (!page.isDictionary()) {
    std::vector<QPDFObjectHandle> const& pages = from.getAllPages();
    page = pages.at(std::size_t(pageNumber) - 1);
    for (QPDFObjectHandle const& other : pages)
      if (other.getObjGen() != page.getObjGen()) others.insert(other.getObjGen());
  }
  // qpdf counts a kid that is not there as a page: the renderer has nothing to draw of it.
  if (!page.isDictionary()) throw std::invalid_argument("not a page");
  PageCopy copy(to, std::move(others));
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
