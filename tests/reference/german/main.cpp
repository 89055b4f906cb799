// The German browser's suite starts the toolkit's application as the English one does.
#include "../main.cpp"
