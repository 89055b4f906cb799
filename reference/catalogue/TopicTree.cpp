#include "TopicTree.h"

namespace catalogue {

const TopicTree englishTopicTree = {{
    {"Syntax", "Functions,Arguments,Miscellaneous"},
    {"Number formats", "Definition,Examples"},
    {"Date and time formats", "Definition,Examples"},
    {"Error codes", "General,Codes"},
}};

const TopicTree germanTopicTree = {{
    {"Syntax", "Funktionen,Argumente,Diverses"},
    {"Zahlenformate", "Definition,Beispiele"},
    {"Datums- und Uhrzeitformate", "Definition,Beispiele"},
    {"Fehlermeldungen", "Definition,Codes"},
}};

}  // namespace catalogue
