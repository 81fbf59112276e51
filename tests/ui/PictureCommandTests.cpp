// File > Export Image... and File > Record...: pictures of the 3-D view as
// PNG files, one at any size or one per animation tick.
#include "UiTestSupport.h"

#include "PatientWait.h"
#include "app/MainFrame.h"
#include "view/FrameRecorder.h"
#include "view/OrbivistaView.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTest>

namespace {

const CVector3 BluePosition(4.0, -4.0, 0.0);

// A red planet at the origin and a blue one beside it, in full light.
void TwoPlanets(COrbivistaDoc& doc)
{
    MakeBareScene(doc);
    doc.DrawingSettings.LightingAmbient = 1.0;
    doc.Planets.Add(MakePlanet(CVector3(), 2.0, {1.0f, 0.0f, 0.0f, 1.0f}));
    doc.Planets.Add(MakePlanet(BluePosition, 1.0, {0.0f, 0.0f, 1.0f, 1.0f}, CVector3(0.0, 20.0, 0.0)));
}

class PictureCommandTest : public CFrameTest
{
protected:
    void SetUp() override
    {
        CFrameTest::SetUp();
        StartFrame(WriteSceneFile(ScenePath("two.ovs"), TwoPlanets));
    }

    // The background in a corner, each planet where the camera puts it.
    static void ExpectShowsThePlanets(const QImage& picture)
    {
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(SameColour(picture.pixelColor(3, 3), Qt::black)) << picture.pixelColor(3, 3).name().toStdString();
        const QColor red = picture.pixelColor(ProjectDefaultCamera(CVector3(), picture.size()));
        EXPECT_TRUE(SameColour(red, Qt::red, 8)) << red.name().toStdString();
        const QColor blue = picture.pixelColor(ProjectDefaultCamera(BluePosition, picture.size()));
        EXPECT_TRUE(SameColour(blue, Qt::blue, 8)) << blue.name().toStdString();
    }
};

TEST_F(PictureCommandTest, ExportWritesAPngOfTheChosenSizeShowingThePlanets)
{
    for (const QSize size : {Frame().ViewPixelSize(), QSize(320, 200), QSize(150, 400)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QString path = ScenePath(QString("view-%1.png").arg(size.width()));
        QString error;
        ASSERT_TRUE(Frame().ExportImage(path, size, error)) << error.toStdString();
        const QImage picture(path, "PNG");
        EXPECT_EQ(picture.size(), size);
        ExpectShowsThePlanets(picture);
    }
}

TEST_F(PictureCommandTest, ExportFailuresSayWhyAndWriteNothing)
{
    QString error;
    EXPECT_FALSE(Frame().ExportImage(ScenePath("no such folder/view.png"), QSize(100, 100), error));
    EXPECT_TRUE(error.contains("no such folder")) << error.toStdString();
    EXPECT_FALSE(Frame().ExportImage(ScenePath("empty.png"), QSize(0, 100), error));
    EXPECT_TRUE(error.contains("could not be drawn")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(ScenePath("empty.png")));
}

TEST_F(PictureCommandTest, RecordWritesOneNumberedFramePerTickUntilStopped)
{
    // A view of an odd size both ways, whose frames a video encoder would refuse.
    View().setFixedSize(301, 201);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().ViewPixelSize() == QSize(301, 201); }, PatientWaitMs));
    const QString folder = ScenePath("frames");
    ASSERT_TRUE(QDir().mkpath(folder));
    QString error;
    ASSERT_TRUE(Frame().StartRecording(folder, error)) << error.toStdString();
    EXPECT_TRUE(Frame().RecordCommand()->isChecked());
    EXPECT_TRUE(Frame().statusBar()->isVisible()); // says that it records

    for (int tick = 0; tick < 3; ++tick)
        View().AnimationTick();
    Frame().StopRecording();
    View().AnimationTick();
    EXPECT_FALSE(Frame().RecordCommand()->isChecked());
    EXPECT_FALSE(Frame().statusBar()->isVisible());

    const QStringList frames = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(frames, (QStringList{"frame-000000.png", "frame-000001.png", "frame-000002.png"}));
    const QImage first(QDir(folder).filePath(frames.value(0)), "PNG");
    EXPECT_EQ(first.size(), QSize(300, 200)); // the view's, made even
    ExpectShowsThePlanets(first);
    // The blue planet moves between frames.
    EXPECT_NE(first, QImage(QDir(folder).filePath(frames.value(2)), "PNG"));

    // A second recording would mix its frames with these.
    EXPECT_FALSE(Frame().StartRecording(folder, error));
    EXPECT_TRUE(error.contains("already holds recorded frames")) << error.toStdString();
    EXPECT_FALSE(Frame().StartRecording(ScenePath("missing"), error));
    EXPECT_FALSE(Frame().RecordCommand()->isChecked());

    // The status bar's counter goes with the frame, recording or not.
    const QPointer<QLabel> counter = Frame().findChild<QLabel*>("RecordingLabel");
    ASSERT_TRUE(counter);
    CloseFrame();
    EXPECT_FALSE(counter);
}

} // namespace
