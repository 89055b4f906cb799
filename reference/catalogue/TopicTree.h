#pragma once
// The general topics of the reference browser's topic list, each with its subtopics as one
// text joined by ",", which the list expands into subtopic rows.
#include <array>

namespace catalogue {

struct Topic {
  const char* name;
  const char* subtopics;
};

using TopicTree = std::array<Topic, 4>;

extern const TopicTree englishTopicTree;
extern const TopicTree germanTopicTree;

}  // namespace catalogue
