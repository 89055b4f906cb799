#ifndef ZK_TEXT_OUTPUT_H
#define ZK_TEXT_OUTPUT_H

#include "zkDevice_ABC.h"
#include "zkTaskObjOutput.h"

namespace zkGRAPH {

// The output every kind of text shares: hidden texts and texts outside the update rectangle
// are skipped, the others handed to the device's text drawing for their kind, between the
// hooks of the output sequence.
namespace zkTextOutput {

template <class Text>
void output(Text const& text, zkTaskObjOutput& task)
{
    if (!text.doOutput(task))
        return;
    text.outputObjectOpen(task);
    task.getDeviceRef().drawText(&text);
    text.outputSelectionKnobs(task);
    text.outputAnimation(task);
    text.outputTooltips(task);
    text.outputObjectClose(task);
}

} // namespace zkTextOutput

} // namespace zkGRAPH

#endif
