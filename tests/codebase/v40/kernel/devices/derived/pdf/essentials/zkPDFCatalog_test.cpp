/*
 * Checks the text of the PDF catalog dictionary, which tells a viewer where the pages are and how
 * to show them first. Zoom and layout each add one entry or none, and the viewer preferences held
 * inside the catalog are appended last.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkPDFCatalog.h"
#include "zkPDFViewerPreferences.h"

using zkGRAPH::zkPDFCatalog;
using zkGRAPH::zkPDFViewerPreferences;

TEST(zkPDFCatalog, DefaultEntries)
{
    // The references are fixed: object 1 is the page tree and object 3 the page that the open
    // action shows. Both must match the numbering used by the document writer.
    zkPDFCatalog const catalog;
    EXPECT_EQ(catalog.getData().getStringSTL(),
              " /Type /Catalog /Pages 1 0 R /OpenAction [3 0 R /FitH null] /PageLayout /OneColumn");
    EXPECT_EQ(catalog.getObjectID(), -1);
}

TEST(zkPDFCatalog, ZoomAndLayoutModes)
{
    // A positive zoom is a percentage, written as a factor: 150 becomes 1.5 and 75 becomes 0.75.
    // Zoom 0 or -4 drops the open action, and layouts 4, 0 and -1 drop the page layout.
    struct {
        long zoom, layout;
        char const* tail;
    } const cases[] = {
        {zkPDFCatalog::kZoomFullPage, zkPDFCatalog::kLayoutSingle,
         " /OpenAction [3 0 R /Fit] /PageLayout /SinglePage"},
        {zkPDFCatalog::kZoomReal, zkPDFCatalog::kLayoutTwo,
         " /OpenAction [3 0 R /XYZ null null 1] /PageLayout /TwoColumnLeft"},
        {150, 4, " /OpenAction [3 0 R /XYZ null null 1.5]"},
        {75, 0, " /OpenAction [3 0 R /XYZ null null 0.75]"},
        {0, zkPDFCatalog::kLayoutContinuous, " /PageLayout /OneColumn"},
        {-4, -1, ""},
    };
    for (auto const& c : cases) {
        zkPDFCatalog catalog;
        catalog.setZoomMode(c.zoom);
        catalog.setLayoutMode(c.layout);
        EXPECT_EQ(catalog.getData().getStringSTL(),
                  std::string(" /Type /Catalog /Pages 1 0 R") + c.tail)
            << c.zoom << " " << c.layout;
    }
}

TEST(zkPDFCatalog, ViewerPreferences)
{
    // With no flag set not even an empty dictionary is written.
    zkPDFViewerPreferences none;
    EXPECT_EQ(none.getData().getStringSTL(), "");
    zkPDFCatalog catalog;
    catalog.getViewerPreferences().setFitWindow(true);
    catalog.getViewerPreferences().setDisplayDocTitle(true);
    EXPECT_EQ(catalog.getViewerPreferences().getData().getStringSTL(),
              "/ViewerPreferences << /FitWindow true /DisplayDocTitle true >>\r\n");
    zkPDFViewerPreferences all;
    all.setHideToolbar(true);
    all.setHideMenubar(true);
    all.setHideWindowsUI(true);
    all.setFitWindow(true);
    all.setCenterWindow(true);
    all.setDisplayDocTitle(true);
    EXPECT_EQ(all.getData().getStringSTL(),
              "/ViewerPreferences << /HideToolbar true /HideMenubar true /HideWindowUI true"
              " /FitWindow true /CenterWindow true /DisplayDocTitle true >>\r\n");
    // No blank is needed before /ViewerPreferences, since a slash starts a new PDF name.
    EXPECT_NE(catalog.getData().getStringSTL().find(" /PageLayout /OneColumn/ViewerPreferences <<"),
              std::string::npos);
}
