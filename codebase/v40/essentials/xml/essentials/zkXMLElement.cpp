/*
 * Maps the element names of a markup vocabulary to numeric ids and sends questions about an
 * element to the rules of the group it belongs to. Two parallel tables carry the knowledge: an id
 * is the position of a name in the first and selects the row of groups in the second. Construction
 * fixes the id, directly or by a binary search for the name, and then derives the group path from
 * it. The questions about attributes, values and children branch on level 0 of that path. Lookups
 * by name read the tables, not the object's state.
 */
#include "zkXMLElement.h"

#include <algorithm>

#include "zkErrorConstants.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLGroupAnimation.h"
#include "zkXMLGroupAppearance.h"
#include "zkXMLGroupCore.h"
#include "zkXMLGroupEvents.h"
#include "zkXMLGroupExports.h"
#include "zkXMLGroupMetadata.h"
#include "zkXMLGroupObjects.h"
#include "zkXMLGroupScripts.h"
#include "zkXMLGroupSettings.h"
#include "zkXMLGroupStates.h"
#include "zkXMLGroupTooltips.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

// The names must stay in ascending order of their character codes, because findName searches them
// by halving and could miss a name that is out of place. The underscore sorts before the
// lower-case letters, so "event_zoom" comes before "events" and "line_marker_vertex" before
// "line_markers". The position is the id: "animation" is 0, "arc" is 9, "background" is 10. A name
// inserted in the middle raises the ids of the names behind it and needs a row at the same
// position in kGroupPaths.
wchar_t const* const zkXMLElement::kNames[kNumOfNames] = {
    L"animation",
    L"animation_attribute",
    L"animation_basic",
    L"animation_color",
    L"animation_easing",
    L"animation_extended",
    L"animation_motion",
    L"animation_timing",
    L"animation_transform",
    L"arc",
    L"background",
    L"border_bar",
    L"border_bar_icon",
    L"border_bar_text",
    L"calendar",
    L"chart",
    L"circle",
    L"clipping",
    L"connector",
    L"connector_line",
    L"dash_style",
    L"dictionary",
    L"drawing",
    L"effect_bevel",
    L"effect_blur",
    L"effect_glow",
    L"effect_shadow",
    L"effects",
    L"ellipse",
    L"event_abort",
    L"event_activate",
    L"event_animation_begin",
    L"event_animation_end",
    L"event_animation_repeat",
    L"event_click",
    L"event_drag",
    L"event_drag_end",
    L"event_drag_enter",
    L"event_drag_leave",
    L"event_drag_over",
    L"event_drag_start",
    L"event_drop",
    L"event_error",
    L"event_focus_in",
    L"event_focus_out",
    L"event_key_down",
    L"event_key_press",
    L"event_key_up",
    L"event_load",
    L"event_mouse_down",
    L"event_mouse_move",
    L"event_mouse_over",
    L"event_mouse_up",
    L"event_resize",
    L"event_scroll",
    L"event_unload",
    L"event_zoom",
    L"events",
    L"export_bmp",
    L"export_emf",
    L"export_gif",
    L"export_jpg",
    L"export_js",
    L"export_pdf",
    L"export_png",
    L"export_svg",
    L"export_tif",
    L"exports",
    L"fill",
    L"font",
    L"gradient_linear",
    L"gradient_radial",
    L"gradient_stop",
    L"group",
    L"image",
    L"image_data",
    L"image_mapping",
    L"label",
    L"layer",
    L"line",
    L"line_cap_end",
    L"line_cap_start",
    L"line_marker_item",
    L"line_marker_series",
    L"line_marker_vertex",
    L"line_markers",
    L"line_shape_jump",
    L"line_shape_poly",
    L"line_shape_smooth",
    L"line_shape_step",
    L"marker",
    L"marker_arrow",
    L"marker_circle",
    L"marker_crosshair",
    L"marker_image",
    L"marker_path",
    L"marker_spokes",
    L"marker_square",
    L"marker_star",
    L"marker_symbol",
    L"marker_text",
    L"marker_triangle",
    L"metadata",
    L"path",
    L"pattern_bitmap",
    L"pattern_bitmap_backcolor",
    L"pattern_bitmap_forecolor",
    L"pattern_hatching",
    L"pattern_hatching_line",
    L"pattern_symbol",
    L"pen_basic",
    L"pen_marker",
    L"pen_text",
    L"pen_wave",
    L"polygon",
    L"polyline",
    L"property",
    L"rect",
    L"script_code",
    L"script_reference",
    L"scripts",
    L"settings",
    L"settings_animation",
    L"settings_graphics",
    L"settings_locale",
    L"settings_source",
    L"settings_text",
    L"solid_color",
    L"states",
    L"status_disabled",
    L"status_hover",
    L"status_pushed",
    L"status_selected",
    L"status_selected_hover",
    L"stroke",
    L"symbol",
    L"symbol_def",
    L"table",
    L"text",
    L"text_block",
    L"text_box",
    L"text_flow",
    L"text_path",
    L"text_shape",
    L"text_span",
    L"text_table",
    L"text_table_tab",
    L"text_truncation",
    L"texture_image",
    L"tooltip_anchor",
    L"tooltip_label",
    L"tooltip_marker",
    L"tooltips",
    L"view",
    L"wedge",
    L"zkgraph",
};

// Row i belongs to kNames[i]. No code here compares the two tables, so a shifted row would
// silently send an element to the wrong group; the names behind the rows help to keep them in
// step. Level 0 is the group whose rules answer. Level 1 is filled just for the Objects and
// Appearance rows, whose routers choose by it: "arc" has Objects, then Shapes, while "layer" has
// Core and nothing below. Level 2 is kGroupUnknown in every row.
int32_t const zkXMLElement::kGroupPaths[kNumOfNames][kNumOfGroupLevels] = {
    {kGroupAnimation, kGroupUnknown, kGroupUnknown}, // animation
    {kGroupAnimation, kGroupUnknown, kGroupUnknown}, // animation_attribute
    {kGroupAnimation, kGroupUnknown, kGroupUnknown}, // animation_basic
    {kGroupAnimation, kGroupUnknown, kGroupUnknown}, // animation_color
    {kGroupAnimation, kGroupUnknown, kGroupUnknown}, // animation_easing
    {kGroupAnimation, kGroupUnknown, kGroupUnknown}, // animation_extended
    {kGroupAnimation, kGroupUnknown, kGroupUnknown}, // animation_motion
    {kGroupAnimation, kGroupUnknown, kGroupUnknown}, // animation_timing
    {kGroupAnimation, kGroupUnknown, kGroupUnknown}, // animation_transform
    {kGroupObjects, kGroupShapes, kGroupUnknown}, // arc
    {kGroupObjects, kGroupBackground, kGroupUnknown}, // background
    {kGroupObjects, kGroupBackground, kGroupUnknown}, // border_bar
    {kGroupObjects, kGroupBackground, kGroupUnknown}, // border_bar_icon
    {kGroupObjects, kGroupBackground, kGroupUnknown}, // border_bar_text
    {kGroupObjects, kGroupCalendar, kGroupUnknown}, // calendar
    {kGroupObjects, kGroupCharts, kGroupUnknown}, // chart
    {kGroupObjects, kGroupShapes, kGroupUnknown}, // circle
    {kGroupObjects, kGroupClipping, kGroupUnknown}, // clipping
    {kGroupObjects, kGroupBackground, kGroupUnknown}, // connector
    {kGroupObjects, kGroupBackground, kGroupUnknown}, // connector_line
    {kGroupAppearance, kGroupStrokes, kGroupUnknown}, // dash_style
    {kGroupMetadata, kGroupUnknown, kGroupUnknown}, // dictionary
    {kGroupCore, kGroupUnknown, kGroupUnknown}, // drawing
    {kGroupAppearance, kGroupEffects, kGroupUnknown}, // effect_bevel
    {kGroupAppearance, kGroupEffects, kGroupUnknown}, // effect_blur
    {kGroupAppearance, kGroupEffects, kGroupUnknown}, // effect_glow
    {kGroupAppearance, kGroupEffects, kGroupUnknown}, // effect_shadow
    {kGroupAppearance, kGroupEffects, kGroupUnknown}, // effects
    {kGroupObjects, kGroupShapes, kGroupUnknown}, // ellipse
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_abort
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_activate
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_animation_begin
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_animation_end
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_animation_repeat
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_click
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_drag
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_drag_end
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_drag_enter
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_drag_leave
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_drag_over
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_drag_start
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_drop
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_error
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_focus_in
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_focus_out
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_key_down
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_key_press
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_key_up
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_load
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_mouse_down
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_mouse_move
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_mouse_over
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_mouse_up
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_resize
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_scroll
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_unload
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // event_zoom
    {kGroupEvents, kGroupUnknown, kGroupUnknown}, // events
    {kGroupExports, kGroupUnknown, kGroupUnknown}, // export_bmp
    {kGroupExports, kGroupUnknown, kGroupUnknown}, // export_emf
    {kGroupExports, kGroupUnknown, kGroupUnknown}, // export_gif
    {kGroupExports, kGroupUnknown, kGroupUnknown}, // export_jpg
    {kGroupExports, kGroupUnknown, kGroupUnknown}, // export_js
    {kGroupExports, kGroupUnknown, kGroupUnknown}, // export_pdf
    {kGroupExports, kGroupUnknown, kGroupUnknown}, // export_png
    {kGroupExports, kGroupUnknown, kGroupUnknown}, // export_svg
    {kGroupExports, kGroupUnknown, kGroupUnknown}, // export_tif
    {kGroupExports, kGroupUnknown, kGroupUnknown}, // exports
    {kGroupAppearance, kGroupFills, kGroupUnknown}, // fill
    {kGroupObjects, kGroupText, kGroupUnknown}, // font
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // gradient_linear
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // gradient_radial
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // gradient_stop
    {kGroupObjects, kGroupContainers, kGroupUnknown}, // group
    {kGroupObjects, kGroupImage, kGroupUnknown}, // image
    {kGroupObjects, kGroupImage, kGroupUnknown}, // image_data
    {kGroupObjects, kGroupImage, kGroupUnknown}, // image_mapping
    {kGroupObjects, kGroupLabel, kGroupUnknown}, // label
    {kGroupCore, kGroupUnknown, kGroupUnknown}, // layer
    {kGroupObjects, kGroupShapes, kGroupUnknown}, // line
    {kGroupAppearance, kGroupStrokes, kGroupUnknown}, // line_cap_end
    {kGroupAppearance, kGroupStrokes, kGroupUnknown}, // line_cap_start
    {kGroupObjects, kGroupMarkers, kGroupUnknown}, // line_marker_item
    {kGroupObjects, kGroupMarkers, kGroupUnknown}, // line_marker_series
    {kGroupObjects, kGroupMarkers, kGroupUnknown}, // line_marker_vertex
    {kGroupObjects, kGroupMarkers, kGroupUnknown}, // line_markers
    {kGroupAppearance, kGroupLines, kGroupUnknown}, // line_shape_jump
    {kGroupAppearance, kGroupLines, kGroupUnknown}, // line_shape_poly
    {kGroupAppearance, kGroupLines, kGroupUnknown}, // line_shape_smooth
    {kGroupAppearance, kGroupLines, kGroupUnknown}, // line_shape_step
    {kGroupObjects, kGroupMarkers, kGroupUnknown}, // marker
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_arrow
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_circle
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_crosshair
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_image
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_path
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_spokes
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_square
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_star
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_symbol
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_text
    {kGroupObjects, kGroupMarkerShapes, kGroupUnknown}, // marker_triangle
    {kGroupMetadata, kGroupUnknown, kGroupUnknown}, // metadata
    {kGroupObjects, kGroupShapes, kGroupUnknown}, // path
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // pattern_bitmap
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // pattern_bitmap_backcolor
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // pattern_bitmap_forecolor
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // pattern_hatching
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // pattern_hatching_line
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // pattern_symbol
    {kGroupAppearance, kGroupStrokes, kGroupUnknown}, // pen_basic
    {kGroupAppearance, kGroupStrokes, kGroupUnknown}, // pen_marker
    {kGroupAppearance, kGroupStrokes, kGroupUnknown}, // pen_text
    {kGroupAppearance, kGroupStrokes, kGroupUnknown}, // pen_wave
    {kGroupObjects, kGroupShapes, kGroupUnknown}, // polygon
    {kGroupObjects, kGroupShapes, kGroupUnknown}, // polyline
    {kGroupMetadata, kGroupUnknown, kGroupUnknown}, // property
    {kGroupObjects, kGroupShapes, kGroupUnknown}, // rect
    {kGroupScripts, kGroupUnknown, kGroupUnknown}, // script_code
    {kGroupScripts, kGroupUnknown, kGroupUnknown}, // script_reference
    {kGroupScripts, kGroupUnknown, kGroupUnknown}, // scripts
    {kGroupSettings, kGroupUnknown, kGroupUnknown}, // settings
    {kGroupSettings, kGroupUnknown, kGroupUnknown}, // settings_animation
    {kGroupSettings, kGroupUnknown, kGroupUnknown}, // settings_graphics
    {kGroupSettings, kGroupUnknown, kGroupUnknown}, // settings_locale
    {kGroupSettings, kGroupUnknown, kGroupUnknown}, // settings_source
    {kGroupSettings, kGroupUnknown, kGroupUnknown}, // settings_text
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // solid_color
    {kGroupStates, kGroupUnknown, kGroupUnknown}, // states
    {kGroupStates, kGroupUnknown, kGroupUnknown}, // status_disabled
    {kGroupStates, kGroupUnknown, kGroupUnknown}, // status_hover
    {kGroupStates, kGroupUnknown, kGroupUnknown}, // status_pushed
    {kGroupStates, kGroupUnknown, kGroupUnknown}, // status_selected
    {kGroupStates, kGroupUnknown, kGroupUnknown}, // status_selected_hover
    {kGroupAppearance, kGroupStrokes, kGroupUnknown}, // stroke
    {kGroupObjects, kGroupSymbol, kGroupUnknown}, // symbol
    {kGroupObjects, kGroupSymbol, kGroupUnknown}, // symbol_def
    {kGroupObjects, kGroupTable, kGroupUnknown}, // table
    {kGroupObjects, kGroupText, kGroupUnknown}, // text
    {kGroupObjects, kGroupText, kGroupUnknown}, // text_block
    {kGroupObjects, kGroupText, kGroupUnknown}, // text_box
    {kGroupObjects, kGroupText, kGroupUnknown}, // text_flow
    {kGroupObjects, kGroupText, kGroupUnknown}, // text_path
    {kGroupObjects, kGroupText, kGroupUnknown}, // text_shape
    {kGroupObjects, kGroupText, kGroupUnknown}, // text_span
    {kGroupObjects, kGroupText, kGroupUnknown}, // text_table
    {kGroupObjects, kGroupText, kGroupUnknown}, // text_table_tab
    {kGroupObjects, kGroupText, kGroupUnknown}, // text_truncation
    {kGroupAppearance, kGroupPaints, kGroupUnknown}, // texture_image
    {kGroupTooltips, kGroupUnknown, kGroupUnknown}, // tooltip_anchor
    {kGroupTooltips, kGroupUnknown, kGroupUnknown}, // tooltip_label
    {kGroupTooltips, kGroupUnknown, kGroupUnknown}, // tooltip_marker
    {kGroupTooltips, kGroupUnknown, kGroupUnknown}, // tooltips
    {kGroupObjects, kGroupContainers, kGroupUnknown}, // view
    {kGroupObjects, kGroupShapes, kGroupUnknown}, // wedge
    {kGroupCore, kGroupUnknown, kGroupUnknown}, // zkgraph
};

namespace {

// Tells whether an id can index kNames and kGroupPaths. The lower bound matters because the id is
// signed and can come unchecked from a caller; the upper bound is exclusive, so with 156 names the
// last id accepted is 155.
bool isElementID(long elementID)
{
    return elementID >= 0 && elementID < zkXMLElement::kNumOfNames;
}

// Returns the position of the exactly equal name, or kElementNameUnknown. Letter case counts, and
// getElementID relies on this to tell a wrong case from an unknown name. An empty name lands on
// the first entry, differs from it and so is unknown.
long findName(std::wstring const& name)
{
    // The end is computed from kNumOfNames, not found by a terminator, so each slot below it must
    // hold a string. If the constant were larger than the list, the remaining slots would be null
    // pointers, and comparing with those is undefined.
    wchar_t const* const* const begin = zkXMLElement::kNames;
    wchar_t const* const* const end = begin + zkXMLElement::kNumOfNames;
    // The result is the first entry not less than the name, which is not yet a match: "arrow"
    // passes "arc" and stops at "background", position 10. For 156 entries the search needs at
    // most eight comparisons.
    wchar_t const* const* const found =
        std::lower_bound(begin, end, name, [](wchar_t const* entry, std::wstring const& key) {
            // The comparison must answer whether the entry sorts before the key, but it is called
            // on the key, so the sign is turned round: a positive result means the key is greater
            // and the search goes on behind this entry.
            return key.compare(entry) > 0;
        });
    // The test for the end has to come first, because there is no entry to read there: "zoom"
    // sorts behind "zkgraph", the last name, and leaves found at the end. The second test rejects
    // a mere neighbour such as "background" for "arrow".
    if (found == end || name.compare(*found) != 0)
        return zkXMLConstants::kElementNameUnknown;
    return static_cast<long>(found - begin);
}

} // namespace

// Takes the id as given, without a check. An id outside the table raises no error here; unless it
// is kXMLDeclaration, the element simply has no group, and getAttributeID and verifyChildElement
// then refuse whatever they are asked.
zkXMLElement::zkXMLElement(long elementID) : mElementID(elementID)
{
    setGroupPath();
}

// The id gets a defined value before getElementID runs on the object under construction.
// Afterwards it may be kElementNameCaseMismatch or kElementNameUnknown instead of a table
// position, since a failed lookup does not throw here; code that needs a real element has to test
// the id.
zkXMLElement::zkXMLElement(zkString_v3 const& name) : mElementID(zkXMLConstants::kElementNameUnknown)
{
    mElementID = getElementID(name);
    // Must follow the lookup, since the path is derived from mElementID; called earlier, it would
    // describe the unknown element the id starts with.
    setGroupPath();
}

// Derives mGroupPath from mElementID alone, so it must run again whenever the id changes. Both
// constructors call it as their last step.
void zkXMLElement::setGroupPath()
{
    // Clears all levels first, because the branches below do not always write them: an id without
    // a row writes none, and the declaration writes level 0 only.
    std::fill(mGroupPath, mGroupPath + kNumOfGroupLevels, kGroupUnknown);
    // The range test guards the table access, as the id may be negative or too large. The
    // declaration is reached only when this test fails, so it depends on kXMLDeclaration lying
    // outside the table's range.
    if (isElementID(mElementID))
        std::copy(kGroupPaths[mElementID], kGroupPaths[mElementID] + kNumOfGroupLevels,
                  mGroupPath);
    else if (mElementID == kXMLDeclaration)
        mGroupPath[0] = kGroupCore; // the declaration's attributes are the Core group's
}

// Gives the reverse of the name lookup, so 9 yields "arc". An id without a table entry yields an
// empty string, which cannot be confused with a name because no entry is empty.
std::wstring zkXMLElement::getName(long elementID)
{
    return isElementID(elementID) ? std::wstring(kNames[elementID]) : std::wstring();
}

// Exact lookup without the diagnosis of getElementID: "Rect" is simply unknown here, while
// getElementID reports a case mismatch for it. The id of this object plays no part in the result.
long zkXMLElement::findElementID(zkString_v3 const& name) const
{
    return findName(name.getWStringSTL());
}

// Tries the name as written and then in lower case, to separate a misspelt case from a name that
// does not exist. "rect" gives its id, "Rect" gives kElementNameCaseMismatch and "rectt" gives
// kElementNameUnknown. The second search never yields an id, so a name in the wrong case is not
// accepted as the element.
long zkXMLElement::getElementID(zkString_v3 const& name) const
{
    // The exact search has to come first: a correct name equals its own lower-case form, so the
    // second search alone would report it as a mismatch.
    long const id = findName(name.getWStringSTL());
    if (id != zkXMLConstants::kElementNameUnknown)
        return id;
    // Every name of the table is lower case, so this finds exactly the names that differ
    // from one of them only in letter case.
    if (findName(name.getLowerCase().getWStringSTL()) != zkXMLConstants::kElementNameUnknown)
        return zkXMLConstants::kElementNameCaseMismatch;
    return zkXMLConstants::kElementNameUnknown;
}

// The group at level 0 answers for its elements; the routers of the drawing objects and
// their appearance hand the questions on by level 1. The groups without rules of their own
// (charts, tables and calendars) accept no attribute, evaluate nothing and admit no child.
long zkXMLElement::getAttributeID(zkString_v3 const& name) const
{
    // The same eleven groups are listed in evaluateValue and verifyChildElement. A new group at
    // level 0 must be added to all three switches, or its elements fall into the default of the
    // one that was forgotten.
    switch (mGroupPath[0]) {
    case kGroupCore:
        return zkXMLGroupCore::getAttributeID(mElementID, name);
    case kGroupMetadata:
        return zkXMLGroupMetadata::getAttributeID(mElementID, name);
    case kGroupSettings:
        return zkXMLGroupSettings::getAttributeID(mElementID, name);
    case kGroupScripts:
        return zkXMLGroupScripts::getAttributeID(mElementID, name);
    case kGroupEvents:
        return zkXMLGroupEvents::getAttributeID(mElementID, name);
    case kGroupStates:
        return zkXMLGroupStates::getAttributeID(mElementID, name);
    case kGroupTooltips:
        return zkXMLGroupTooltips::getAttributeID(mElementID, name);
    case kGroupExports:
        return zkXMLGroupExports::getAttributeID(mElementID, name);
    case kGroupAnimation:
        return zkXMLGroupAnimation::getAttributeID(mElementID, name);
    // The routers for Objects and Appearance get the whole path besides the id, because level 0
    // has been used up here and they still have to choose by level 1. For "fill" that is
    // Appearance here, then Fills in the router.
    case kGroupObjects:
        return zkXMLGroupObjects::getAttributeID(getGroupPath(), mElementID, name);
    case kGroupAppearance:
        return zkXMLGroupAppearance::getAttributeID(getGroupPath(), mElementID, name);
    // Reached when level 0 is kGroupUnknown, as for an element built from a name that was not
    // found. Its attributes are then unknown whatever their names.
    default:
        return zkXMLConstants::kAttributeNameUnknown;
    }
}

// Hands the value by reference to the group of the element, together with both ids. Nothing is
// returned, so an outcome can be seen only in the value itself or through an exception from the
// group. An attribute id has meaning only together with the element it was looked up for.
void zkXMLElement::evaluateValue(long attributeID, zkXMLValue& value) const
{
    switch (mGroupPath[0]) {
    case kGroupCore:
        return zkXMLGroupCore::evaluateValue(mElementID, attributeID, value);
    case kGroupMetadata:
        return zkXMLGroupMetadata::evaluateValue(mElementID, attributeID, value);
    case kGroupSettings:
        return zkXMLGroupSettings::evaluateValue(mElementID, attributeID, value);
    case kGroupScripts:
        return zkXMLGroupScripts::evaluateValue(mElementID, attributeID, value);
    case kGroupEvents:
        return zkXMLGroupEvents::evaluateValue(mElementID, attributeID, value);
    case kGroupStates:
        return zkXMLGroupStates::evaluateValue(mElementID, attributeID, value);
    case kGroupTooltips:
        return zkXMLGroupTooltips::evaluateValue(mElementID, attributeID, value);
    case kGroupExports:
        return zkXMLGroupExports::evaluateValue(mElementID, attributeID, value);
    case kGroupAnimation:
        return zkXMLGroupAnimation::evaluateValue(mElementID, attributeID, value);
    case kGroupObjects:
        return zkXMLGroupObjects::evaluateValue(getGroupPath(), mElementID, attributeID, value);
    case kGroupAppearance:
        return zkXMLGroupAppearance::evaluateValue(getGroupPath(), mElementID, attributeID, value);
    // Without a group there are no rules to apply, so the value stays exactly as the caller passed
    // it, and no error is signalled.
    default:
        return;
    }
}

// Passes the list of child ids unchanged to the group and returns that group's verdict as it is.
// Unlike getAttributeID, a refusal here is an error id from zkErrorConstants, not a marker for an
// unknown name.
long zkXMLElement::verifyChildElement(std::vector<long> const& childIDs) const
{
    switch (mGroupPath[0]) {
    case kGroupCore:
        return zkXMLGroupCore::verifyChildElement(mElementID, childIDs);
    case kGroupMetadata:
        return zkXMLGroupMetadata::verifyChildElement(mElementID, childIDs);
    case kGroupSettings:
        return zkXMLGroupSettings::verifyChildElement(mElementID, childIDs);
    case kGroupScripts:
        return zkXMLGroupScripts::verifyChildElement(mElementID, childIDs);
    case kGroupEvents:
        return zkXMLGroupEvents::verifyChildElement(mElementID, childIDs);
    case kGroupStates:
        return zkXMLGroupStates::verifyChildElement(mElementID, childIDs);
    case kGroupTooltips:
        return zkXMLGroupTooltips::verifyChildElement(mElementID, childIDs);
    case kGroupExports:
        return zkXMLGroupExports::verifyChildElement(mElementID, childIDs);
    case kGroupAnimation:
        return zkXMLGroupAnimation::verifyChildElement(mElementID, childIDs);
    case kGroupObjects:
        return zkXMLGroupObjects::verifyChildElement(getGroupPath(), mElementID, childIDs);
    case kGroupAppearance:
        return zkXMLGroupAppearance::verifyChildElement(getGroupPath(), mElementID, childIDs);
    // An element without a group is refused children whatever the list holds; even an empty list
    // gives the error.
    default:
        return zkErrorConstants::kXMLElementChildInvalid;
    }
}

// Asks whether the last id already occurs before it, not whether the whole list is free of
// duplicates. {3, 5, 3} gives false, but {3, 3, 5} gives true because 5 is new. To catch every
// duplicate, it has to be called after each id is appended.
bool zkXMLElement::isUnique(std::vector<long> const& childIDs)
{
    // A list of none or one cannot repeat itself. The early return is also needed for the empty
    // list, where back() and end() - 1 would be undefined.
    if (childIDs.size() < 2)
        return true;
    // The search stops short of the last element, or the id would always find itself. The position
    // of that element doubles as the sign for "not found": in {3, 5, 3} the search stops at
    // position 0 instead of 2, so the id is not unique.
    return std::find(childIDs.begin(), childIDs.end() - 1, childIDs.back()) == childIDs.end() - 1;
}

// Writes the object as text in the form chosen by target and what. The depth is only compared with
// 0 and not passed on, since the members written are plain numbers without objects below them.
zkString_v3 zkXMLElement::serialize(long target, long what, long depth, long indent,
                                    zkString_v3 const& path) const
{
    // Only a depth of exactly 0 suppresses the output; a negative depth writes the object just as
    // a positive one does.
    if (depth == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    // Opening and closing stand outside the condition, so the pair stays balanced when the
    // variables are left out. __FILE__ is the path of this source file as the compiler was given
    // it, so that argument can differ between builds.
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mElementID", mElementID);
        // The path is written through getGroupPath() to match the vector type named in the label,
        // whereas the member itself is a fixed array of kNumOfGroupLevels entries.
        writer.addVariable(out, "std::vector<tSInt>", "mGroupPath", getGroupPath());
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
