// The window's content routines: the lists and panes filled from the catalogue.
#include <zkplatform/textfunctions.h>

#include "catalogue/ArgumentTables.h"
#include "catalogue/ConstantCatalogue.h"
#include "catalogue/Examples.h"
#include "catalogue/FunctionGroups.h"
#include "catalogue/Signatures.h"
#include "catalogue/TopicTree.h"

#include "DescriptionTable.h"
#include "Descriptions.h"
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

// A topic's texts by its subtopics; a subtopic names a text only under its own topic, so
// "Definition" and "Examples" lead to different texts under each.
struct TopicText {
  const char* topic;
  const char* subtopic;
  std::string (*text)();
};

const TopicText kEnglishTopicTexts[] = {
    {"Syntax", "Functions", Descriptions::getDescSyntaxFunctions},
    {"Syntax", "Arguments", Descriptions::getDescSyntaxArguments},
    {"Syntax", "Miscellaneous", Descriptions::getDescSyntaxMiscellaneous},
    {"Number formats", "Definition", Descriptions::getDescNumberFormatDefinition},
    {"Number formats", "Examples", Descriptions::getDescNumberFormatExamples},
    {"Date and Time formats", "Definition", Descriptions::getDescDateTimeFormatDefinition},
    {"Date and Time formats", "Examples", Descriptions::getDescDateTimeFormatExamples},
    {"Error codes", "General", Descriptions::getDescErrorGeneral},
    {"Error codes", "Codes", Descriptions::getDescErrorCodes},
};

const TopicText kGermanTopicTexts[] = {
    {"Syntax", "Funktionen", Descriptions::getDescSyntaxFunctions},
    {"Syntax", "Argumente", Descriptions::getDescSyntaxArguments},
    {"Syntax", "Diverses", Descriptions::getDescSyntaxMiscellaneous},
    {"Zahlenformate", "Definition", Descriptions::getDescNumberFormatDefinition},
    {"Zahlenformate", "Beispiele", Descriptions::getDescNumberFormatExamples},
    {"Datums- und Uhrzeitformate", "Definition", Descriptions::getDescDateTimeFormatDefinition},
    {"Datums- und Uhrzeitformate", "Beispiele", Descriptions::getDescDateTimeFormatExamples},
    {"Fehlermeldungen", "Definition", Descriptions::getDescErrorGeneral},
    {"Fehlermeldungen", "Codes", Descriptions::getDescErrorCodes},
};

// The text of the first row whose topic equals topic, looked for among that topic's rows
// alone; null when the topic or the subtopic has none.
template <std::size_t N>
const TopicText* findTopicText(const TopicText (&table)[N], const std::string& topic, const std::string& subtopic) {
  const char* found = nullptr;
  for (const TopicText& row : table) {
    if (!found && zkplatform::CompareText(row.topic, topic) == 0) found = row.topic;
    if (found && row.topic == found && zkplatform::CompareText(row.subtopic, subtopic) == 0) return &row;
  }
  return nullptr;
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
  const catalogue::SignatureTable& signatures = german() ? catalogue::germanSignatures : catalogue::englishSignatures;
  txFunctionHeader.setText(std::string(catalogue::findSignature(signatures, name)));
  txFunctionHeader.setText(auxBreakFunctionHeader(txFunctionHeader.Text()));
}

void wnReference::setUpArguments(const std::string& name) {
  const catalogue::ArgumentTable* table = catalogue::findArgumentTable(name);
  if (!table) {
    initArguments(0);
    return;
  }
  const int language = german() ? catalogue::kGerman : catalogue::kEnglish;
  initArguments(static_cast<int32_t>(table->rows.size()));
  for (std::size_t i = 0; i < table->rows.size(); ++i) {
    const catalogue::ArgumentRow& row = table->rows[i];
    storeArguments(static_cast<int32_t>(i), row.name[language], std::string(catalogue::requiredMark(row)), row.type,
                   catalogue::rangeText(*table, i), row.defaultValue[language], row.note[language]);
  }
}

void wnReference::setUpExamples(const std::string& name) {
  txExamples.setScrollPosition(0);
  const catalogue::ExampleEntry* entry =
      catalogue::findExamples(german() ? catalogue::germanExamples : catalogue::englishExamples, name);
  txExamples.setText(entry ? catalogue::joinedExamples(*entry, zkplatform::EndOfLine()) : std::string());
}

void wnReference::setUpDescription(const std::string& name) {
  txDescription.setScrollPosition(0);
  const Descriptions::DescriptionEntry* entry = Descriptions::findDescription(name);
  txDescription.setText(entry ? entry->text() : std::string());
}

void wnReference::setUpMiscellaneous(const std::string& topic, const std::string& subtopic) {
  txMiscellaneous.setScrollPosition(0);
  const TopicText* row = german() ? findTopicText(kGermanTopicTexts, topic, subtopic)
                                  : findTopicText(kEnglishTopicTexts, topic, subtopic);
  // No match keeps the text shown, now from its first line.
  if (row) txMiscellaneous.setText(row->text());
}
