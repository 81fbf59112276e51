// Every sample scene at the program's own window size: the Diagnostics panel
// fits its dock, and velocity and acceleration arrows, once turned on, show
// with the scene's own scaling.
#include "UiTestSupport.h"

#include "app/MainFrame.h"
#include "view/DiagnosticsPanel.h"
#include "view/OrbivistaView.h"

#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class SampleSceneReadabilityTest : public CFrameTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // As the program opens: maximised on the screen.
    void OpenMaximised()
    {
        StartFrame(QDir(ORBIVISTA_SCENES_DIR).filePath(GetParam()));
        Frame().setGeometry(Frame().screen()->availableGeometry());
        Frame().showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().width() > 640; }));
    }

    // Pixels of an arrow's colour (its lit side is darker than the colour)
    // in the view's picture with the arrows on that are not so without them.
    int ArrowPixels(bool (*colour)(const QColor&), bool velocity)
    {
        CDrawingSettings& drawing = View().Scene.DrawingSettings;
        drawing.VectorsDisplayVelocity = drawing.VectorsDisplayAcceleration = false;
        const QImage without = GrabFrame();
        (velocity ? drawing.VectorsDisplayVelocity : drawing.VectorsDisplayAcceleration) = true;
        const QImage with = GrabFrame();
        int count = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                count += colour(with.pixelColor(x, y)) && !colour(without.pixelColor(x, y));
        return count;
    }
};

bool Red(const QColor& c)
{
    return c.red() > 40 && c.red() > 2 * c.green() && c.red() > 2 * c.blue();
}

bool Magenta(const QColor& c)
{
    return c.red() > 40 && c.blue() > 40 && c.red() > 2 * c.green() && c.blue() > 2 * c.green();
}

TEST_P(SampleSceneReadabilityTest, DiagnosticsPanelFitsItsDock)
{
    OpenMaximised();
    CDiagnosticsPanel& panel = Frame().DiagnosticsPanel();
    panel.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }));
    panel.Sample();
    QTest::qWait(50); // the layout settles on the new numbers
    const auto* scroller = qobject_cast<QScrollArea*>(panel.widget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_LE(scroller->widget()->minimumSizeHint().width(), scroller->viewport()->width());
}

TEST_P(SampleSceneReadabilityTest, ArrowsShowWithTheScenesOwnScaling)
{
    OpenMaximised();
    EXPECT_GT(ArrowPixels(Red, true), 60) << "velocity";
    EXPECT_GT(ArrowPixels(Magenta, false), 60) << "acceleration";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SampleSceneReadabilityTest, ::testing::ValuesIn(SampleScenes),
                         [](const auto& info) { return SampleSceneTestName(info.param); });

} // namespace
