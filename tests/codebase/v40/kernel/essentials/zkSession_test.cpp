#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zkDrawing.h"
#include "zkErrorConstants.h"
#include "zkExports.h"
#include "zkMetadata.h"
#include "zkObjView2D.h"
#include "zkScripts.h"
#include "zkSerialize.h"
#include "zkSession.h"
#include "zkXMLElement.h"

#include "../zkKernelTestSupport.h"

using namespace zkGRAPH;
using zkKernelTest::failureOf;

namespace {

zkXMLTree treeOf(std::wstring const& markup)
{
    return zkXMLTree(zkMarkupValueTest::settings(false), zkString_v3(markup));
}

TEST(zkSession, ARootWithOnlyADrawingHasNoOtherPart)
{
    zkSession const session(treeOf(L"<zkgraph><drawing width='20'/></zkgraph>"));
    EXPECT_TRUE(session.hasDrawing());
    EXPECT_FALSE(session.hasExports());
    EXPECT_FALSE(session.hasScripts());
    EXPECT_FALSE(session.hasMetadata());
    EXPECT_EQ(session.getDrawing().getWidth(), 20.0);
    EXPECT_EQ(session.getXMLNamespace(), zkSession::kXMLNamespaceZKGRAPH4v0);
    struct Getter {
        char const* name;
        std::function<void()> call;
    };
    Getter const getters[] = {{"getExports", [&] { session.getExports(); }},
                              {"getScripts", [&] { session.getScripts(); }},
                              {"getMetadata", [&] { session.getMetadata(); }}};
    for (Getter const& getter : getters) {
        auto const failure = failureOf(getter.call);
        EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer) << getter.name;
        EXPECT_EQ(failure.function, getter.name);
        EXPECT_EQ(failure.info, "");
    }
    zkSession const empty(treeOf(L"<zkgraph/>"));
    auto const failure = failureOf([&] { empty.getDrawing(); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(failure.function, "getDrawing");
}

// Metadata stands at the root; layers and symbol definitions stand in the drawing.
TEST(zkSession, EveryPartIsBuiltFromItsElementWithTheSessionsSettingsAndCounter)
{
    std::wstring const ns(zkString_v3(zkSession::kXMLNamespaceNames[0]).getWStringSTL());
    zkSession const session(treeOf(
        L"<zkgraph xmlns='" + ns + L"'><settings/>"
        L"<!-- the parts --><metadata><dictionary id='info'><property id='title'>T</property>"
        L"</dictionary></metadata>"
        L"<drawing><symbol_def id='s'/><layer><rect id='r'/></layer><circle r='1'/></drawing>"
        L"<scripts><script_code><![CDATA[go();]]></script_code></scripts>"
        L"<exports><export_png/><export_svg/></exports></zkgraph>"));
    EXPECT_EQ(session.getXMLNamespace(), 0);
    EXPECT_EQ(session.getSettings().getID().getStringSTL(), "_settings-1");
    EXPECT_TRUE(session.getMetadata().hasDictionaries());
    zkDrawing const& drawing = session.getDrawing();
    EXPECT_EQ(drawing.getSymbolDefs().size(), 1u);
    ASSERT_EQ(drawing.getLayers().size(), 2u);
    EXPECT_EQ(drawing.getLayers()[0].getType(), zkLayer::kTypeUserDefined);
    EXPECT_EQ(drawing.getLayers()[1].getType(), zkLayer::kTypeGeneric);
    EXPECT_EQ(session.getScripts().getCode().getStringSTL(), "go();");
    EXPECT_EQ(session.getExports().getExports().size(), 2u);
    for (zkSettings const* settings :
         {&drawing.getSettings(), &session.getScripts().getSettings(),
          &session.getExports().getSettings(), &session.getMetadata().getSettings()})
        EXPECT_EQ(settings, &session.getSettings());
    EXPECT_EQ(&drawing.getCounter(), &session.getExports().getCounter());
    // Ids are drawn in document order: settings 1, metadata 2, the drawing's parts after.
    EXPECT_EQ(session.getSettings().getRefID(), 1);
    EXPECT_EQ(session.getMetadata().getRefID(), 2);
    EXPECT_LT(drawing.getSymbolDefs()[0].getRefID(), session.getScripts().getRefID());
    EXPECT_LT(session.getScripts().getRefID(), session.getExports().getRefID());
}

TEST(zkSession, AnotherDrawingReplacesTheFirstAndItsIdsContinue)
{
    zkSession session(treeOf(L"<zkgraph><drawing><rect id='a'/></drawing></zkgraph>"));
    long const firstRect =
        session.getDrawing().getLayers()[0].getView().getObjects().begin()->second->getRefID();
    zkXMLTree const other = treeOf(L"<zkgraph><drawing width='7'><rect id='b'/></drawing>"
                                   L"</zkgraph>");
    session.setDrawing(other.getRootNode().getChildNode(0));
    EXPECT_EQ(session.getDrawing().getWidth(), 7.0);
    zkObjGeo_ABC const& rect =
        *session.getDrawing().getLayers()[0].getView().getObjects().begin()->second;
    EXPECT_EQ(rect.getID().getStringSTL(), "b");
    EXPECT_GT(rect.getRefID(), firstRect);
}

// A settings element read after the drawing changes the settings the drawing refers to.
TEST(zkSession, LaterSettingsReplaceTheContentsInPlace)
{
    zkSession const session(treeOf(L"<zkgraph><drawing><rect/></drawing><settings/></zkgraph>"));
    EXPECT_EQ(&session.getDrawing().getSettings(), &session.getSettings());
    EXPECT_GT(session.getDrawing().getSettings().getRefID(), 1);
    EXPECT_EQ(session.getDrawing().getSettings().getID().getStringSTL(), "_settings-1");
}

TEST(zkSession, APartThatFailsLeavesTheConstructor)
{
    auto const failure = failureOf([] {
        zkSession(treeOf(L"<zkgraph><drawing/><metadata><dictionary/></metadata></zkgraph>"));
    });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kDictionaryKeyInvalid);
    EXPECT_EQ(failure.function, "addDictionary");
}

TEST(zkSession, TheDumpHoldsTheNamespaceTheSettingsAndEveryPart)
{
    zkSession const session(treeOf(L"<zkgraph><drawing/><scripts/></zkgraph>"));
    std::string const dump = session
                                 .serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kXMLNamespaceNames", "zkgraph40.dtd", "mXMLNamespace",
                             "zkSettings", "zkObjectCounter.cpp", "zkDrawing.cpp",
                             "zkScripts.cpp", "mExport", "ZK_NULL_PTR"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}

} // namespace
