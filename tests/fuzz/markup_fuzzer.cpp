// Any text read as a drawing-markup document: the reader must answer a tree or a markup
// error with its line, never crash, hang or allocate without bound. A tree it answers is
// written back and must read again: the writer gives only text the reader takes.
#include "zkException.h"
#include "zkSettings.h"
#include "zkString_v3.h"
#include "zkXMLTree.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static zkGRAPH::zkSettings const settings;
    zkGRAPH::zkString_v3 text;
    try {
        text = zkGRAPH::zkString_v3(std::vector<unsigned char>(data, data + size));
    } catch (zkGRAPH::zkException const&) {
        return 0; // bytes that are no UTF-8 are no text
    }
    zkGRAPH::zkString_v3 written;
    try {
        zkGRAPH::zkXMLTree const tree(settings, text);
        written = tree.toString(true, zkGRAPH::zkString_v3(""), zkGRAPH::zkString_v3(""), -1);
        (void)tree.toString(false, zkGRAPH::zkString_v3("\n"), zkGRAPH::zkString_v3("  "), 2);
    } catch (zkGRAPH::zkException const&) {
        return 0;
    }
    try {
        zkGRAPH::zkXMLTree const again(settings, written);
    } catch (zkGRAPH::zkException const&) {
        std::abort(); // the writer gave text its own reader refuses
    }
    return 0;
}
