// New, Open, Save and the recent-file list, including the failures.
#include "UiTestSupport.h"

#include "app/MainFrame.h"
#include "app/RecentFileList.h"
#include "view/OrbivistaView.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>

#include <ostream>

namespace {

// Per the acceleration test below, these are two unit masses 2 apart: a moving planet at x = 2
// with velocity (0,1,0), and a still body at the origin.
void OneMovingPlanet(COrbivistaDoc& doc)
{
    doc.Planets.Add(MakePlanet(CVector3(2.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}, CVector3(0.0, 1.0, 0.0)));
    doc.Planets.Add(MakePlanet(CVector3(), 0.3, {1.0f, 1.0f, 0.0f, 1.0f}));
}

class DocumentCommandTest : public CFrameTest
{
protected:
    CShownScene& Scene() { return View().Scene; }
};

// Saving during animation writes the start positions, not the animated ones; the "[*]" in the
// title is Qt's placeholder for the modified mark.
TEST_F(DocumentCommandTest, SaveWhileAnimatingWritesStartState)
{
    const QString path = WriteSceneFile(ScenePath("orbit.ovs"), OneMovingPlanet);
    StartFrame(path);
    View().ToggleAnimation();
    for (int tick = 0; tick < 10; ++tick)
        View().AnimationTick();
    const CVector3 animated = Scene().Planets[0].GetPosition();
    ASSERT_NE(animated, CVector3(2.0, 0.0, 0.0));

    const QString copy = ScenePath("copy.ovs");
    ASSERT_TRUE(Frame().SaveDocumentFile(copy));
    EXPECT_EQ(Frame().windowTitle(), "copy.ovs[*] - Orbivista");
    const COrbivistaDoc saved = ReadSceneFile(copy);
    ASSERT_EQ(saved.Planets.GetSize(), 2u);
    EXPECT_EQ(saved.Planets[0].GetPosition(), CVector3(2.0, 0.0, 0.0));
    // Saving neither restarts nor stops the animation.
    EXPECT_EQ(Scene().Planets[0].GetPosition(), animated);
    EXPECT_TRUE(View().IsAnimating());
}

// Opening sums no pairs on the user interface's thread: the planets show
// at once, without accelerations, and the simulation thread's answer brings
// them (two unit masses 2 apart, G = 1).
TEST_F(DocumentCommandTest, OpeningLeavesThePairSumsToTheSimulationThread)
{
    StartFrame(WriteSceneFile(ScenePath("first.ovs"), OneMovingPlanet));
    View().WaitForRunner();
    ASSERT_TRUE(Frame().OpenDocumentFile(WriteSceneFile(ScenePath("orbit.ovs"), OneMovingPlanet)));
    ASSERT_EQ(Scene().Planets.GetSize(), 2u);
    // Right after opening, the planets carry no acceleration yet.
    EXPECT_EQ(Scene().Planets[0].Acceleration, CVector3());
    View().WaitForRunner();
    // G m / r² = 1 / 2² = 0.25, with each body pulled toward the other: minus x for the planet at
    // x = 2, plus x for the body at the origin.
    EXPECT_EQ(Scene().Planets[0].Acceleration, CVector3(-0.25, 0.0, 0.0));
    EXPECT_EQ(Scene().Planets[1].Acceleration, CVector3(0.25, 0.0, 0.0));
    // Only the live planets take the simulation thread's answer; the start copy keeps zero.
    EXPECT_EQ(Scene().StartPlanets[0].Acceleration, CVector3());
}

// One unreadable file to open; the test name comes from whether Content is set.
struct CUnreadableCase {
    const char* Name;
    const char* Content; // nullptr: the file does not exist
};

void PrintTo(const CUnreadableCase& file, std::ostream* out)
{
    *out << file.Name;
}

class UnreadableSceneTest : public DocumentCommandTest, public ::testing::WithParamInterface<CUnreadableCase>
{
};

TEST_P(UnreadableSceneTest, KeepsShowingAndSimulatingThePreviousScene)
{
    const QString path = WriteSceneFile(ScenePath("good.ovs"), OneMovingPlanet);
    StartFrame(path);
    // One tick, so StepCount is 1; a reloaded scene would start again from 0.
    View().AnimationTick();
    const CVector3 moved = Scene().Planets[0].GetPosition();

    const QString bad = ScenePath(GetParam().Name);
    // The missing case writes nothing, so no file exists at that path.
    if (GetParam().Content) {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().Content);
    }
    CMessageBoxCatcher message;
    EXPECT_FALSE(Frame().OpenDocumentFile(bad));
    EXPECT_EQ(message.Text, "Failed to open document.");
    // The details must name the file that failed.
    EXPECT_TRUE(message.Details.contains(GetParam().Name)) << message.Details.toStdString();

    EXPECT_EQ(Frame().windowTitle(), "good.ovs[*] - Orbivista");
    EXPECT_EQ(Frame().PathName(), QFileInfo(path).absoluteFilePath());
    ASSERT_EQ(Scene().Planets.GetSize(), 2u);
    EXPECT_EQ(Scene().Planets[0].GetPosition(), moved);
    // The previous run goes on: the step count moves from 1 to 2 on the next tick.
    EXPECT_EQ(Scene().StepCount, 1);
    View().AnimationTick();
    EXPECT_EQ(Scene().StepCount, 2);

    // The document was partly overwritten by the failed read; a save still
    // writes the scene the view shows.
    ASSERT_TRUE(Frame().SaveDocumentFile(path));
    const COrbivistaDoc saved = ReadSceneFile(path);
    ASSERT_EQ(saved.Planets.GetSize(), 2u);
    EXPECT_EQ(saved.Planets[0].GetPosition(), CVector3(2.0, 0.0, 0.0));
}

// A damaged scene text and a path with no file behind it; both must fail the same way.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableSceneTest,
                         ::testing::Values(CUnreadableCase{"damaged.ovs", "Planet\r\n\tName\r\n\tRadius\t1\r\n"},
                                           CUnreadableCase{"missing.ovs", nullptr}),
                         [](const auto& info) { return std::string(info.param.Content ? "Damaged" : "Missing"); });

TEST_F(DocumentCommandTest, FileThatIsNotASceneIsRefusedAndTheSceneStays)
{
    const QString path = WriteSceneFile(ScenePath("good.ovs"), OneMovingPlanet);
    StartFrame(path);
    View().AnimationTick();
    const QString photo = ScenePath("photo.ovs");
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sixteen bytes of non-scene data; passing the length keeps the embedded zero bytes.
    file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    file.close();

    CMessageBoxCatcher message;
    EXPECT_FALSE(Frame().OpenDocumentFile(photo));
    EXPECT_EQ(message.Text, "photo.ovs is not an Orbivista scene.");
    EXPECT_EQ(Frame().windowTitle(), "good.ovs[*] - Orbivista");
    // A refused file does not join the recent list.
    EXPECT_EQ(Frame().RecentFiles().Files(), QStringList{path});
    // Not reloaded: the run goes on where it was.
    EXPECT_EQ(Scene().StepCount, 1);
    EXPECT_EQ(Scene().Planets.GetSize(), 2u);
    // The next save goes to the scene's own file; the image stays as it was.
    ASSERT_TRUE(Frame().SaveDocumentFile(Frame().PathName()));
    // The save went to good.ovs, so the image file keeps its 16 bytes.
    EXPECT_EQ(file.size(), 16);
}

TEST_F(DocumentCommandTest, FailedSaveShowsMessageAndKeepsName)
{
    const QString path = WriteSceneFile(ScenePath("kept.ovs"), OneMovingPlanet);
    StartFrame(path);
    CMessageBoxCatcher message;
    // The folder does not exist, so the write fails; the title and the path must stay unchanged.
    EXPECT_FALSE(Frame().SaveDocumentFile(ScenePath("no such folder/scene.ovs")));
    EXPECT_EQ(message.Text, "Failed to save document.");
    EXPECT_EQ(Frame().windowTitle(), "kept.ovs[*] - Orbivista");
    EXPECT_EQ(Frame().PathName(), QFileInfo(path).absoluteFilePath());
}

TEST_F(DocumentCommandTest, NewReplacesSceneWithDefaults)
{
    StartFrame(WriteSceneFile(ScenePath("full.ovs"), OneMovingPlanet));
    Frame().OnFileNew();
    EXPECT_EQ(Frame().windowTitle(), "Untitled[*] - Orbivista");
    EXPECT_TRUE(Frame().PathName().isEmpty());
    EXPECT_TRUE(Scene().Planets.IsEmpty());
    EXPECT_TRUE(Scene().StartPlanets.IsEmpty());
    // The defaults of a new scene: three solar planes with only the first displayed, and the
    // camera at 15,15,15.
    ASSERT_EQ(Scene().EnvironmentSettings.SolarPlanes.size(), 3u);
    EXPECT_TRUE(Scene().EnvironmentSettings.SolarPlanes[0].Display);
    EXPECT_FALSE(Scene().EnvironmentSettings.SolarPlanes[1].Display);
    EXPECT_EQ(View().Camera.CameraOffset, CVector3(15.0, 15.0, 15.0));
}

TEST_F(DocumentCommandTest, RecentFilesKeepFourMostRecentAcrossRuns)
{
    StartFrame();
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        paths << WriteSceneFile(ScenePath(QString("scene%1.ovs").arg(i)), OneMovingPlanet);
        ASSERT_TRUE(Frame().OpenDocumentFile(paths.last()));
    }
    // After opening 0 to 4 the list runs 4, 3, 2, 1. Reopening 2 moves it to the front without
    // duplicating it, and scene0 drops off, giving 2, 4, 3, 1.
    ASSERT_TRUE(Frame().OpenDocumentFile(paths[2]));
    const QStringList expected{paths[2], paths[4], paths[3], paths[1]};
    EXPECT_EQ(Frame().RecentFiles().Files(), expected);

    CloseFrame();
    StartFrame();
    // The list is stored, so a restarted frame reads it back.
    EXPECT_EQ(Frame().RecentFiles().Files(), expected);
}

TEST_F(DocumentCommandTest, RecentFileThatFailsToOpenLeavesTheList)
{
    StartFrame();
    const QString kept = WriteSceneFile(ScenePath("kept.ovs"), OneMovingPlanet);
    const QString gone = WriteSceneFile(ScenePath("gone.ovs"), OneMovingPlanet);
    ASSERT_TRUE(Frame().OpenDocumentFile(kept));
    ASSERT_TRUE(Frame().OpenDocumentFile(gone));
    ASSERT_TRUE(QFile::remove(gone));

    // Takes the first menu of the menu bar as the File menu.
    QMenu* file = Frame().menuBar()->actions().first()->menu();
    QAction* first = nullptr;
    // The visible entry numbered "&1 " is the most recent file, here gone.ovs.
    for (QAction* action : file->actions())
        if (action->isVisible() && action->text().startsWith("&1 "))
            first = action;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->text().endsWith("gone.ovs"));

    CMessageBoxCatcher message;
    first->trigger();
    EXPECT_EQ(message.Text, "Failed to open document.");
    // The failed file leaves the list, so kept.ovs moves up to entry 1.
    EXPECT_EQ(Frame().RecentFiles().Files(), QStringList{kept});
    EXPECT_TRUE(first->text().endsWith("kept.ovs"));
}

} // namespace
