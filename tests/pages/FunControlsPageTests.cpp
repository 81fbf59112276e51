/*
 * Checks the fun settings page's field-of-view slider against the CFunSettings angle that the page
 * holds by reference. Moving the slider writes angle = position + 30 and asks the owner for a
 * redraw. Refresh only copies the angle back into the slider.
 */
#include "ControlByCaption.h"
#include "PageTestInput.h"
#include "RecordingOwner.h"

#include "doc/ViewSettings.h"
#include "pages/FunControlsPage.h"

#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class FunPageTest : public ::testing::Test
{
protected:
    CFunSettings Fun;
    CRecordingOwner Owner;
    CFunControlsPage Page{Fun};
    // Looked up inside Page, so it must stay declared after Page: members are built in declaration
    // order.
    QSlider& FieldOfView = ByCaption<QSlider>(Page, "Field of View");

    void SetUp() override { Page.Owner = &Owner; }

    void Open()
    {
        OpenPage(Page, Owner);
    }
};

TEST_F(FunPageTest, TheSliderSpansThirtyToOneHundredThirtyDegrees)
{
    Open();
    EXPECT_EQ(FieldOfView.minimum(), 0);
    EXPECT_EQ(FieldOfView.maximum(), 100);
    // Position 30 stands for 60 degrees under the offset of 30.
    EXPECT_EQ(FieldOfView.value(), 30);

    QTest::keyClick(&FieldOfView, Qt::Key_Home);
    EXPECT_EQ(Fun.FieldOfView, 30.0f);
    QTest::keyClick(&FieldOfView, Qt::Key_End);
    EXPECT_EQ(Fun.FieldOfView, 130.0f);
    FieldOfView.setValue(50);
    // A call to setValue counts as a move: 50 + 30 = 80, and this is the third redraw.
    EXPECT_EQ(Fun.FieldOfView, 80.0f);
    EXPECT_EQ(Owner.Calls, (Calls{"RedrawView", "RedrawView", "RedrawView"}));
}

TEST_F(FunPageTest, RefreshShowsTheAngleTruncatedAndClampedWithoutWritingIt)
{
    Open();
    // Each angle maps to position = angle - 30, truncated and held within 0..100. 60.7 gives 30.7
    // and so 30; 10 gives 0; 200 gives 100.
    const std::pair<float, int> cases[] = {{60.7f, 30}, {30.0f, 0}, {10.0f, 0}, {200.0f, 100}, {130.0f, 100}};
    for (const auto& [angle, position] : cases) {
        Fun.FieldOfView = angle;
        Page.Refresh();
        EXPECT_EQ(FieldOfView.value(), position) << angle;
        EXPECT_EQ(Fun.FieldOfView, angle);
    }
    EXPECT_TRUE(Owner.Calls.empty());
}

} // namespace
