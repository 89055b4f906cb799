/*
 * Gives every element of the drawing markup a fixed number and answers, for one such number, what
 * its group permits. The ids index two parallel tables, the names and the group paths, while small
 * negative ids stand for text, comments and other nodes without a name. A zkXMLElement is a light
 * value, built from an id or a name, that holds the id with its three groups. zkXMLNode builds one
 * from its own id whenever an element child arrives, and takes names for its messages from the
 * static getName.
 */
#ifndef ZK_XML_ELEMENT_H
#define ZK_XML_ELEMENT_H

#include <cstdint>
#include <string>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// Only a reference to this type appears below, so the declaration is enough here; a source that
// works with the value needs the full definition.
class zkXMLValue;

// The elements of the drawing markup: an element id is the position of the element's name
// in the sorted name table. Every element belongs to a group path of three levels, and the
// group at level 0 answers which attributes the element accepts, how their values are read
// and which children may stand in it.
class zkXMLElement {
public:
    // Sizes both tables and must equal the last id plus one: kZKGRAPH is 155, so there are 156
    // names. A new element needs this count, the ids behind it and the rows of kNames and
    // kGroupPaths changed together.
    static constexpr long kNumOfNames = 156;
    // Second dimension of kGroupPaths and also the length of mGroupPath, so the two cannot drift
    // apart.
    static constexpr long kNumOfGroupLevels = 3;

    // Nodes that are not elements, and no element at all.
    static constexpr int32_t kXMLPCDATA = -6;
    // These ids are negative so that they cannot collide with a position in kNames, which starts
    // at 0, and must not be used as an index into either table. A zkXMLNode stores one in place of
    // an element id, and its toString picks the written form by it.
    static constexpr int32_t kXMLCDATA = -5;
    static constexpr int32_t kXMLDOCTYPE = -4;
    static constexpr int32_t kXMLDeclaration = -3;
    static constexpr int32_t kXMLComment = -2;
    static constexpr int32_t kUndefined = -1;

    // Group numbers run from 0 to 28 and overlap the element ids below: 11 is kGroupFills here and
    // kBorderBar there. Both are plain integers, so the compiler does not notice when one is
    // passed for the other. The value -1 lies outside the range but equals kUndefined, which is an
    // element id.
    static constexpr int32_t kGroupUnknown = -1;
    static constexpr int32_t kGroupCore = 0;
    static constexpr int32_t kGroupObjects = 1;
    static constexpr int32_t kGroupAppearance = 2;
    static constexpr int32_t kGroupAnimation = 3;
    static constexpr int32_t kGroupEvents = 4;
    static constexpr int32_t kGroupStates = 5;
    static constexpr int32_t kGroupTooltips = 6;
    static constexpr int32_t kGroupExports = 7;
    static constexpr int32_t kGroupMetadata = 8;
    static constexpr int32_t kGroupSettings = 9;
    static constexpr int32_t kGroupScripts = 10;
    static constexpr int32_t kGroupFills = 11;
    static constexpr int32_t kGroupStrokes = 12;
    static constexpr int32_t kGroupEffects = 13;
    static constexpr int32_t kGroupPaints = 14;
    static constexpr int32_t kGroupLines = 15;
    static constexpr int32_t kGroupClipping = 16;
    static constexpr int32_t kGroupImage = 17;
    static constexpr int32_t kGroupMarkers = 18;
    static constexpr int32_t kGroupMarkerShapes = 19;
    static constexpr int32_t kGroupShapes = 20;
    static constexpr int32_t kGroupSymbol = 21;
    static constexpr int32_t kGroupText = 22;
    static constexpr int32_t kGroupLabel = 23;
    static constexpr int32_t kGroupBackground = 24;
    static constexpr int32_t kGroupContainers = 25;
    static constexpr int32_t kGroupCharts = 26;
    static constexpr int32_t kGroupTable = 27;
    static constexpr int32_t kGroupCalendar = 28;

    // The numbers follow the sort order of the names, starting at 0 without gaps. An element added
    // in the middle shifts every id behind it, so an id kept as a bare number would then mean
    // another element.
    static constexpr int32_t kAnimation = 0;
    static constexpr int32_t kAnimationAttribute = 1;
    static constexpr int32_t kAnimationBasic = 2;
    static constexpr int32_t kAnimationColor = 3;
    static constexpr int32_t kAnimationEasing = 4;
    static constexpr int32_t kAnimationExtended = 5;
    static constexpr int32_t kAnimationMotion = 6;
    static constexpr int32_t kAnimationTiming = 7;
    static constexpr int32_t kAnimationTransform = 8;
    static constexpr int32_t kArc2D = 9;
    static constexpr int32_t kBackground = 10;
    static constexpr int32_t kBorderBar = 11;
    static constexpr int32_t kBorderBarIcon = 12;
    static constexpr int32_t kBorderBarText = 13;
    static constexpr int32_t kCalendar = 14;
    static constexpr int32_t kChart = 15;
    static constexpr int32_t kCircle2D = 16;
    static constexpr int32_t kClipping = 17;
    static constexpr int32_t kConnector = 18;
    static constexpr int32_t kConnectorLine = 19;
    static constexpr int32_t kDashStyle = 20;
    static constexpr int32_t kDictionary = 21;
    static constexpr int32_t kDrawing = 22;
    static constexpr int32_t kEffectBevel = 23;
    static constexpr int32_t kEffectBlur = 24;
    static constexpr int32_t kEffectGlow = 25;
    static constexpr int32_t kEffectShadow = 26;
    static constexpr int32_t kEffects = 27;
    static constexpr int32_t kEllipse2D = 28;
    static constexpr int32_t kEventAbort = 29;
    static constexpr int32_t kEventActivate = 30;
    static constexpr int32_t kEventAnimationBegin = 31;
    static constexpr int32_t kEventAnimationEnd = 32;
    static constexpr int32_t kEventAnimationRepeat = 33;
    static constexpr int32_t kEventClick = 34;
    static constexpr int32_t kEventDrag = 35;
    static constexpr int32_t kEventDragEnd = 36;
    static constexpr int32_t kEventDragEnter = 37;
    static constexpr int32_t kEventDragLeave = 38;
    static constexpr int32_t kEventDragOver = 39;
    static constexpr int32_t kEventDragStart = 40;
    static constexpr int32_t kEventDrop = 41;
    static constexpr int32_t kEventError = 42;
    static constexpr int32_t kEventFocusIn = 43;
    static constexpr int32_t kEventFocusOut = 44;
    static constexpr int32_t kEventKeyDown = 45;
    static constexpr int32_t kEventKeyPress = 46;
    static constexpr int32_t kEventKeyUp = 47;
    static constexpr int32_t kEventLoad = 48;
    static constexpr int32_t kEventMouseDown = 49;
    static constexpr int32_t kEventMouseMove = 50;
    static constexpr int32_t kEventMouseOver = 51;
    static constexpr int32_t kEventMouseUp = 52;
    static constexpr int32_t kEventResize = 53;
    static constexpr int32_t kEventScroll = 54;
    static constexpr int32_t kEventUnload = 55;
    static constexpr int32_t kEventZoom = 56;
    static constexpr int32_t kEvents = 57;
    static constexpr int32_t kExportBMP = 58;
    static constexpr int32_t kExportEMF = 59;
    static constexpr int32_t kExportGIF = 60;
    static constexpr int32_t kExportJPG = 61;
    static constexpr int32_t kExportJS = 62;
    static constexpr int32_t kExportPDF = 63;
    static constexpr int32_t kExportPNG = 64;
    static constexpr int32_t kExportSVG = 65;
    static constexpr int32_t kExportTIF = 66;
    static constexpr int32_t kExports = 67;
    static constexpr int32_t kFill = 68;
    static constexpr int32_t kFont = 69;
    static constexpr int32_t kGradientLinear = 70;
    static constexpr int32_t kGradientRadial = 71;
    static constexpr int32_t kGradientStop = 72;
    static constexpr int32_t kGroup2D = 73;
    static constexpr int32_t kImage = 74;
    static constexpr int32_t kImageData = 75;
    static constexpr int32_t kImageMapping = 76;
    static constexpr int32_t kLabel = 77;
    static constexpr int32_t kLayer = 78;
    static constexpr int32_t kLine2D = 79;
    static constexpr int32_t kLineCapEnd = 80;
    static constexpr int32_t kLineCapStart = 81;
    static constexpr int32_t kLineMarkerItem = 82;
    static constexpr int32_t kLineMarkerSeries = 83;
    static constexpr int32_t kLineMarkerVertex = 84;
    // Stands behind kLineMarkerVertex because at the first difference a capital V has a lower
    // character code than a small s. The same rule puts kTextTruncation before kTextureImage.
    static constexpr int32_t kLineMarkers = 85;
    static constexpr int32_t kLineShapeJump = 86;
    static constexpr int32_t kLineShapePoly = 87;
    static constexpr int32_t kLineShapeSmooth = 88;
    static constexpr int32_t kLineShapeStep = 89;
    static constexpr int32_t kMarker2D = 90;
    static constexpr int32_t kMarkerArrow = 91;
    static constexpr int32_t kMarkerCircle = 92;
    static constexpr int32_t kMarkerCrosshair = 93;
    static constexpr int32_t kMarkerImage = 94;
    static constexpr int32_t kMarkerPath = 95;
    static constexpr int32_t kMarkerSpokes = 96;
    static constexpr int32_t kMarkerSquare = 97;
    static constexpr int32_t kMarkerStar = 98;
    static constexpr int32_t kMarkerSymbol = 99;
    static constexpr int32_t kMarkerText = 100;
    static constexpr int32_t kMarkerTriangle = 101;
    static constexpr int32_t kMetadata = 102;
    static constexpr int32_t kPath2D = 103;
    static constexpr int32_t kPatternBitmap = 104;
    static constexpr int32_t kPatternBitmapBackColor = 105;
    static constexpr int32_t kPatternBitmapForeColor = 106;
    static constexpr int32_t kPatternHatching = 107;
    static constexpr int32_t kPatternHatchingLine = 108;
    static constexpr int32_t kPatternSymbol = 109;
    static constexpr int32_t kPenBasic = 110;
    static constexpr int32_t kPenMarker = 111;
    static constexpr int32_t kPenText = 112;
    static constexpr int32_t kPenWave = 113;
    static constexpr int32_t kPolygon2D = 114;
    static constexpr int32_t kPolyline2D = 115;
    static constexpr int32_t kProperty = 116;
    static constexpr int32_t kRect2D = 117;
    static constexpr int32_t kScriptCode = 118;
    static constexpr int32_t kScriptReference = 119;
    static constexpr int32_t kScripts = 120;
    static constexpr int32_t kSettings = 121;
    static constexpr int32_t kSettingsAnimation = 122;
    static constexpr int32_t kSettingsGraphics = 123;
    static constexpr int32_t kSettingsLocale = 124;
    static constexpr int32_t kSettingsSource = 125;
    static constexpr int32_t kSettingsText = 126;
    static constexpr int32_t kSolidColor = 127;
    static constexpr int32_t kStates = 128;
    static constexpr int32_t kStatusDisabled = 129;
    static constexpr int32_t kStatusHover = 130;
    static constexpr int32_t kStatusPushed = 131;
    static constexpr int32_t kStatusSelected = 132;
    static constexpr int32_t kStatusSelectedHover = 133;
    static constexpr int32_t kStroke = 134;
    static constexpr int32_t kSymbol = 135;
    static constexpr int32_t kSymbolDef = 136;
    static constexpr int32_t kTable = 137;
    static constexpr int32_t kText = 138;
    static constexpr int32_t kTextBlock = 139;
    static constexpr int32_t kTextBox = 140;
    static constexpr int32_t kTextFlow = 141;
    static constexpr int32_t kTextPath = 142;
    static constexpr int32_t kTextShape = 143;
    static constexpr int32_t kTextSpan = 144;
    static constexpr int32_t kTextTable = 145;
    static constexpr int32_t kTextTableTab = 146;
    static constexpr int32_t kTextTruncation = 147;
    static constexpr int32_t kTextureImage = 148;
    static constexpr int32_t kTooltipAnchor = 149;
    static constexpr int32_t kTooltipLabel = 150;
    static constexpr int32_t kTooltipMarker = 151;
    static constexpr int32_t kTooltips = 152;
    static constexpr int32_t kView2D = 153;
    static constexpr int32_t kWedge2D = 154;
    // The last id, and the only element that zkXMLTree accepts as the root of a document.
    static constexpr int32_t kZKGRAPH = 155;

    // Sorted by character code, so that a name is found by bisection.
    static wchar_t const* const kNames[kNumOfNames];
    // The row is the element id and the column is the level, so column 0 holds the group that
    // decides about attributes and children. The rows must stay in the order of kNames; a shifted
    // row would give an element the rules of its neighbour.
    static int32_t const kGroupPaths[kNumOfNames][kNumOfGroupLevels];

    // Explicit, because ids of elements, groups, attributes and tokens are all plain integers, and
    // none of them should turn into an element unnoticed.
    explicit zkXMLElement(long elementID);
    // The id of the name, or kElementNameUnknown / kElementNameCaseMismatch.
    explicit zkXMLElement(zkString_v3 const& name);
    // Memberwise copying is enough: the object holds one number and an array inside itself, and
    // owns no memory elsewhere.
    zkXMLElement(zkXMLElement const& other) = default;
    zkXMLElement& operator=(zkXMLElement const& other) = default;
    ~zkXMLElement() = default;

    // Returns the stored id without a lookup, unlike the overload that takes a name. After
    // construction from a name it may be one of the two failure values, so check it before using
    // it as a table index.
    long getElementID() const { return mElementID; }
    // The name of an element id; empty for any other id.
    static std::wstring getName(long elementID);
    long findElementID(zkString_v3 const& name) const;
    long getElementID(zkString_v3 const& name) const;

    // The element's groups, level 0 first.
    std::vector<long> getGroupPath() const
    {
        // The pointer pair spans the three levels, so level 0 ends up at index 0. The result is a
        // new vector: changing it leaves the element as it was.
        return std::vector<long>(mGroupPath, mGroupPath + kNumOfGroupLevels);
    }

    long getAttributeID(zkString_v3 const& name) const;
    void evaluateValue(long attributeID, zkXMLValue& value) const;
    // Takes the ids of the element children so far, the newest last, and answers kNoError if they
    // are acceptable. isUnique looks only at the last id, so it must be asked after each addition:
    // 68, 134, 68 fails, but 68, 68, 134 passes if only the finished list is tested.
    long verifyChildElement(std::vector<long> const& childIDs) const;
    // True unless the last id occurs among the ids before it.
    static bool isUnique(std::vector<long> const& childIDs);

    zkString_v3 serialize(long target, long what, long depth, long indent,
                          zkString_v3 const& path) const;

private:
    // Has no argument and so works from mElementID, which must be set before the call.
    void setGroupPath();

    long mElementID;
    // Belongs to mElementID: changing one without the other would make the element answer with the
    // rules of a different group.
    long mGroupPath[kNumOfGroupLevels];
};

} // namespace zkGRAPH

#endif
