/*
 * Builds the events part of a drawing from small XML texts and checks which handlers it holds, in
 * what order, and with which scripts and ids. A test wraps its markup with drawingWith, parses it
 * into a Document, finds the events node with eventsOf and passes that node on together with an
 * object counter. The part draws its reference id from that counter before its items do, so the
 * expected ids hold only with a fresh counter. The later tests change, copy and assign the part
 * and then read it through the same getters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkEvents.h"
#include "zkObjectCounter.h"
#include "zkXMLElement.h"

#include "../../zkKernelTestSupport.h"

using namespace zkGRAPH;
using zkKernelTest::Document;
using zkKernelTest::failureOf;

namespace {

// The events part of the drawing element of a document.
zkXMLNode const& eventsOf(Document const& document)
{
    // Only the direct children of the drawing are searched, and the first match is returned. The
    // reference points into the document, which must therefore outlive its use.
    zkXMLNode const& drawing = document.element(zkXMLElement::kDrawing);
    for (unsigned long i = 0; i < drawing.getNumOfChildNodes(); ++i)
        if (drawing.getChildNode(i).getElementID() == zkXMLElement::kEvents)
            return drawing.getChildNode(i);
    // Without a match there is no node to refer to, so the test ends here with the reason.
    throw std::out_of_range("the drawing has no events");
}

std::wstring drawingWith(std::wstring const& events)
{
    return L"<zkgraph><drawing>" + events + L"</drawing></zkgraph>";
}

// Lists the kinds in stored order, so one comparison checks the number of handlers, their kinds
// and their order.
std::vector<long> typesOf(zkEvents const& events)
{
    std::vector<long> types;
    for (zkEventItem const& item : events.getEvents())
        types.push_back(item.getEventType());
    return types;
}

TEST(zkEvents, EachEventElementGivesItsKind)
{
    // The type is the named constant and the value its number written out, so renumbering a
    // constant fails the test even though parser and constant still agree.
    struct Case {
        char const* element;
        long type;
        long value;
    };
    // Every kind, each element with the number of its kind.
    Case const cases[] = {
        {"event_abort", zkEvents::kEventAbort, 1},
        {"event_activate", zkEvents::kEventActivate, 2},
        {"event_animation_begin", zkEvents::kEventAnimationBegin, 3},
        {"event_animation_end", zkEvents::kEventAnimationEnd, 4},
        {"event_animation_repeat", zkEvents::kEventAnimationRepeat, 5},
        {"event_click", zkEvents::kEventClick, 6},
        {"event_drag", zkEvents::kEventDrag, 7},
        {"event_drag_end", zkEvents::kEventDragEnd, 8},
        {"event_drag_enter", zkEvents::kEventDragEnter, 9},
        {"event_drag_leave", zkEvents::kEventDragLeave, 10},
        {"event_drag_over", zkEvents::kEventDragOver, 11},
        {"event_drag_start", zkEvents::kEventDragStart, 12},
        {"event_drop", zkEvents::kEventDrop, 13},
        {"event_error", zkEvents::kEventError, 14},
        {"event_focus_in", zkEvents::kEventFocusIn, 15},
        {"event_focus_out", zkEvents::kEventFocusOut, 16},
        {"event_key_down", zkEvents::kEventKeyDown, 17},
        {"event_key_press", zkEvents::kEventKeyPress, 18},
        {"event_key_up", zkEvents::kEventKeyUp, 19},
        {"event_load", zkEvents::kEventLoad, 20},
        {"event_mouse_down", zkEvents::kEventMouseDown, 21},
        {"event_mouse_move", zkEvents::kEventMouseMove, 22},
        {"event_mouse_over", zkEvents::kEventMouseOver, 23},
        {"event_mouse_up", zkEvents::kEventMouseUp, 24},
        {"event_resize", zkEvents::kEventResize, 25},
        {"event_scroll", zkEvents::kEventScroll, 26},
        {"event_unload", zkEvents::kEventUnload, 27},
        {"event_zoom", zkEvents::kEventZoom, 28},
    };
    for (Case const& c : cases) {
        std::string const element(c.element);
        // Widening character by character is enough because the element names are plain ASCII.
        std::wstring const tag(element.begin(), element.end());
        Document const document(drawingWith(L"<events><" + tag + L" script='run()'/></events>"));
        // A counter for each case keeps the default id at 1. One shared by the loop would still
        // count per element name, but the reference ids would run on.
        zkObjectCounter counter;
        zkEvents const events(document.settings(), counter, eventsOf(document));
        EXPECT_EQ(c.type, c.value) << c.element;
        // This has to stop the test on a mismatch, since getEvent throws for a kind that is not
        // held.
        ASSERT_EQ(typesOf(events), std::vector<long>{c.type}) << c.element;
        EXPECT_EQ(events.getEvent(c.type).getScript().getStringSTL(), "run()") << c.element;
        // The element names no id, so it gets a default made of an underscore, the element name
        // and a count: event_click becomes _event_click-1.
        EXPECT_EQ(events.getEvent(c.type).getID().getStringSTL(), "_" + element + "-1");
    }
}

TEST(zkEvents, AnEmptyPartIsEnabledAndHoldsNothing)
{
    Document const document(drawingWith(L"<events/>"));
    zkObjectCounter counter;
    zkEvents const events(document.settings(), counter, eventsOf(document));
    EXPECT_TRUE(events.getIsEnabled());
    EXPECT_FALSE(events.hasEvents());
    // The kinds run from 1 to 28, so 0 and 29 lie just outside the range, while 6 is a valid kind
    // without a handler. All three are answered with false, not with an error.
    for (long type : {0L, 6L, 29L})
        EXPECT_FALSE(events.hasEvent(type)) << type;
    // Unlike hasEvent, getEvent has nothing to return for a missing handler and reports a null
    // pointer error under its own name.
    auto const thrown = failureOf([&] { events.getEvent(zkEvents::kEventZoom); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(thrown.function, "getEvent");
}

TEST(zkEvents, SwitchingOffKeepsEveryHandler)
{
    // The XML comment between the tags must not become an item; the list of kinds below would show
    // it.
    Document const document(drawingWith(L"<events enabled='false' id='handlers'>"
                                        L"<!-- the handlers --><event_click enabled='false'/>"
                                        L"<event_load script='init()'/></events>"));
    zkObjectCounter counter;
    zkEvents const events(document.settings(), counter, eventsOf(document));
    EXPECT_FALSE(events.getIsEnabled());
    EXPECT_EQ(events.getID().getStringSTL(), "handlers");
    // The enabled flag of the part and those of its items are separate. The part is off, yet both
    // handlers stay listed, click is off by its own attribute and load is still on.
    EXPECT_EQ(typesOf(events), (std::vector<long>{zkEvents::kEventClick, zkEvents::kEventLoad}));
    zkEventItem const& click = events.getEvent(zkEvents::kEventClick);
    EXPECT_FALSE(click.getIsEnabled());
    EXPECT_FALSE(click.hasScript());
    // A handler without a script gives an empty string here, where a missing handler would throw.
    EXPECT_TRUE(click.getScript().isEmpty());
    EXPECT_TRUE(events.getEvent(zkEvents::kEventLoad).getIsEnabled());
}

TEST(zkEvents, ALaterHandlerOfAKindReplacesTheEarlierAtTheEnd)
{
    Document const document(drawingWith(L"<events><event_click script='first()'/>"
                                        L"<event_load script='init()'/></events>"));
    // The replacement comes from a document of its own, but it is added to the first part and so
    // draws its id from that part's counter.
    Document const more(drawingWith(L"<events><event_click script='second()'/></events>"));
    zkObjectCounter counter;
    zkEvents events(document.settings(), counter, eventsOf(document));
    // The reader refuses two handlers of a kind in one element, so the second comes by hand.
    events.addEvent(eventsOf(more).getChildNode(0));
    // The old click entry is removed and the new one appended, so click, load becomes load, click.
    EXPECT_EQ(typesOf(events), (std::vector<long>{zkEvents::kEventLoad, zkEvents::kEventClick}));
    EXPECT_EQ(events.getEvent(zkEvents::kEventClick).getScript().getStringSTL(), "second()");
    // The part took 1, the first click 2 and load 3, so the replacement draws 4; the id of the
    // replaced handler is not reused.
    EXPECT_EQ(events.getEvent(zkEvents::kEventClick).getRefID(), 4);

    // A node that names no event adds nothing.
    events.addEvent(document.element(zkXMLElement::kDrawing));
    EXPECT_EQ(events.getEvents().size(), 2u);
}

TEST(zkEvents, EveryPartAndItemTakesAReferenceIdAndCopiesKeepThem)
{
    Document const document(drawingWith(L"<events><event_key_down script='k()'/>"
                                        L"<event_scroll script='s()'/></events>"));
    zkObjectCounter counter;
    // Held by pointer so that the source can be destroyed before its copies are read.
    auto source = std::make_unique<zkEvents>(document.settings(), counter, eventsOf(document));
    EXPECT_EQ(source->getRefID(), 1);
    EXPECT_EQ(source->getEvent(zkEvents::kEventKeyDown).getRefID(), 2);
    EXPECT_EQ(source->getEvent(zkEvents::kEventScroll).getRefID(), 3);

    std::unique_ptr<zkEvents> const cloned(source->clone());
    Document const other(drawingWith(L"<events><event_zoom/></events>"));
    zkObjectCounter otherCounter;
    // The target starts with a zoom handler of its own, which the assignment has to drop.
    zkEvents assigned(other.settings(), otherCounter, eventsOf(other));
    assigned = *source;
    source.reset();
    // The part and its two items drew 1 to 3. A copy that drew new ids would move the counter on.
    EXPECT_EQ(counter.getRefID(), 3) << "copies draw no ids";

    // The source is gone by now, so these reads also show that the copies own their items.
    for (zkEvents const* events : {cloned.get(), &assigned}) {
        EXPECT_EQ(events->getRefID(), 1);
        EXPECT_EQ(typesOf(*events),
                  (std::vector<long>{zkEvents::kEventKeyDown, zkEvents::kEventScroll}));
        EXPECT_EQ(events->getEvent(zkEvents::kEventScroll).getScript().getStringSTL(), "s()");
        EXPECT_EQ(events->getEvent(zkEvents::kEventScroll).getRefID(), 3);
    }
    // Assignment takes over the ids and handlers but leaves the target on the counter it was built
    // with.
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    // Assigning the part to itself must not clear the list it is about to copy from.
    zkEvents const& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.getEvents().size(), 2u);

    std::string const text = assigned.serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(text.find("s()"), std::string::npos) << text;
    // No zoom handler is held any more, so this name has to come from a part of the dump that does
    // not depend on the handlers.
    EXPECT_NE(text.find("kEventZoom"), std::string::npos) << text;
}

TEST(zkEventItem, AScriptCanBeSetAfterwards)
{
    Document const document(drawingWith(L"<events><event_resize id='r'/></events>"));
    zkObjectCounter counter;
    // An item built on its own gets its kind from the caller, here matching the element.
    zkEventItem item(document.settings(), counter, eventsOf(document).getChildNode(0),
                     zkEvents::kEventResize);
    EXPECT_EQ(item.getID().getStringSTL(), "r");
    EXPECT_FALSE(item.hasScript());
    item.setScript(zkString_v3("fit()"));
    EXPECT_TRUE(item.hasScript());
    std::unique_ptr<zkEventItem> const copy(item.clone());
    // Emptying the script after cloning shows that the copy keeps its own text.
    item.setScript(zkString_v3());
    EXPECT_EQ(copy->getScript().getStringSTL(), "fit()");
    EXPECT_EQ(copy->getEventType(), zkEvents::kEventResize);
}

} // namespace
