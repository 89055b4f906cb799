#pragma once
// The two editions built from one source: zkReference with English texts and zkReferenz with
// German ones. Each executable chooses its edition before the application object exists.
enum class Edition { English, German };

void setEdition(Edition edition);
Edition currentEdition();
// The text of the current edition.
const char* editionText(const char* english, const char* german);
