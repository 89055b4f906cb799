#ifndef ZKSELECTIONKNOBSTESTSUPPORT_H
#define ZKSELECTIONKNOBSTESTSUPPORT_H

#include <vector>

#include "zkGObject_OLD.h"
#include "zkSelectionKnobs.h"

// Everything a selected object's knobs show: whether midpoints are shown, then each point.
inline std::vector<float> knobsOf(const zkGObject_OLD& object)
{
    zkSelectionKnobs const& knobs = *object.getSelectionKnobs();
    std::vector<float> seen{knobs.getDoShowMidKnobs() ? 1.0f : 0.0f};
    for (short i = 0; i < knobs.getNumOfKnobs(); ++i) {
        seen.push_back(knobs.getNthXKnob(i));
        seen.push_back(knobs.getNthYKnob(i));
    }
    return seen;
}

#endif
