// The window's content routines: the lists and panes filled from the catalogue.
#include <zkplatform/textfunctions.h>

#include "catalogue/ConstantCatalogue.h"
#include "catalogue/FunctionGroups.h"
#include "catalogue/Signatures.h"
#include "catalogue/TopicTree.h"

#include "Edition.h"
#include "wnReference.h"

namespace {

bool german() { return currentEdition() == Edition::German; }

// Folder rows, collapsed, addressed by their fixed row numbers; then every row bold.
void fillFolders(zkplatform::Listbox& list, int count, const char* names, const char* const* children) {
  list.DeleteAllRows();
  for (int k = 0; k < count; ++k) {
    list.AddFolder("");
    list.setCell(k, 0, zkplatform::NthField(names, ",", k + 1));
    list.setCell(k, 1, children[k]);
  }
  for (int row = 0; row < list.ListCount(); ++row) list.setCellBold(row, 0, true);
}

}  // namespace

void wnReference::setUpFunctionsByGroupList() {
  const catalogue::FunctionGroups& groups = german() ? catalogue::germanFunctionGroups : catalogue::englishFunctionGroups;
  fillFolders(lsFunctionsByGroup, catalogue::kNumOfGroups, groups.groupNames, groups.memberLists.data());
}

void wnReference::setUpConstantList() {
  const catalogue::ConstantCatalogue& constants =
      german() ? catalogue::germanConstantCatalogue : catalogue::englishConstantCatalogue;
  fillFolders(lsConstants, catalogue::kNumOfConstantCategories, constants.categoryNames, constants.entryLists.data());
}

void wnReference::setUpMiscellaneousList() {
  const catalogue::TopicTree& topics = german() ? catalogue::germanTopicTree : catalogue::englishTopicTree;
  std::string names;
  const char* children[std::tuple_size_v<catalogue::TopicTree>];
  for (std::size_t k = 0; k < topics.size(); ++k) {
    names += (k ? "," : "") + std::string(topics[k].name);
    children[k] = topics[k].subtopics;
  }
  fillFolders(lsMiscellaneous, static_cast<int>(topics.size()), names.c_str(), children);
}

void wnReference::setUpFunctionHeader(const std::string& name) {
  txFunctionHeader.setScrollPosition(0);
  txFunctionHeader.setText(german() ? std::string() : std::string(catalogue::findSignature(catalogue::englishSignatures, name)));
  txFunctionHeader.setText(auxBreakFunctionHeader(txFunctionHeader.Text()));
}

void wnReference::setUpArguments(const std::string& name) {
  (void)name;
  initArguments(0);
}

void wnReference::setUpExamples(const std::string& name) {
  (void)name;
  txExamples.setScrollPosition(0);
  txExamples.setText("");
}

void wnReference::setUpDescription(const std::string& name) {
  (void)name;
  txDescription.setScrollPosition(0);
  txDescription.setText("");
}

void wnReference::setUpMiscellaneous(const std::string& parent, const std::string& topic) {
  (void)parent;
  (void)topic;
  txMiscellaneous.setScrollPosition(0);
}
