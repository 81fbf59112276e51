// Start-up: the window, its title and bars, the first frames, the About box,
// dropped files and the program started as a process.
#include "PatientWait.h"
#include "UiTestSupport.h"

#include "OrbivistaVersion.h"
#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "view/OrbivistaView.h"

#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

namespace {

// Only visible actions are listed, and separators show as "-". A listed menu is therefore compared
// as the user sees it, without hidden entries.
QStringList ActionTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        if (action->isVisible())
            texts << (action->isSeparator() ? QString("-") : action->text());
    return texts;
}

class StartUpTest : public CFrameTest
{
};

TEST_F(StartUpTest, NewDocumentGivesUntitledWindowWithMenusToolbarAndHiddenStatusBar)
{
    StartFrame();
    EXPECT_EQ(Frame().windowTitle(), "Untitled[*] - Orbivista");
    EXPECT_TRUE(View().Scene.Planets.IsEmpty());
    // A new document starts with three solar planes in its environment settings.
    EXPECT_EQ(View().Scene.EnvironmentSettings.SolarPlanes.size(), 3u);

    const QList<QAction*> menus = Frame().menuBar()->actions();
    ASSERT_EQ(ActionTexts(menus), (QStringList{"&File", "&Edit", "&View", "&About"}));
    EXPECT_EQ(ActionTexts(menus[0]->menu()->actions()),
              (QStringList{"&New...", "New Solar System on &Date...", "&Open...", "&Save", "Save &As...", "-",
                           "Export &Image...", "&Record...", "-", "Recent File", "-", "E&xit"}));
    const QList<QAction*> edit = menus[1]->menu()->actions();
    ASSERT_EQ(ActionTexts(edit), (QStringList{"&Undo", "&Redo", "-", "&Centre of Mass Frame", "-", "&Throw Planet\tP"}));
    EXPECT_EQ(edit[0]->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(edit[1]->shortcut(), QKeySequence("Ctrl+Shift+Z"));
    // Undo and Redo start disabled, since a fresh document has nothing on its undo stack.
    EXPECT_FALSE(edit[0]->isEnabled());
    EXPECT_FALSE(edit[1]->isEnabled());
    EXPECT_EQ(ActionTexts(menus[2]->menu()->actions()),
              (QStringList{"&Controls\tT", "&Toolbar", "&Status Bar", "&Diagnostics", "-", "Start/Stop &Animation\tA",
                           "&Reset\tR"}));
    EXPECT_EQ(ActionTexts(menus[3]->menu()->actions()), (QStringList{"&About Orbivista...", "&Mouse and Keys..."}));
    const QAction* newCommand = menus[0]->menu()->actions()[0];
    EXPECT_EQ(newCommand->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(newCommand->statusTip(), "Create a new document");
    EXPECT_EQ(newCommand->toolTip(), "New");

    const auto* toolbar = Frame().findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    // toolBarArea takes a non-const pointer, hence the cast.
    EXPECT_EQ(Frame().toolBarArea(const_cast<QToolBar*>(toolbar)), Qt::TopToolBarArea);
    EXPECT_EQ(ActionTexts(toolbar->actions()), (QStringList{"&New...", "&Open...", "&Save", "-", "&About Orbivista...",
                                                            "-", "Start/Stop &Animation\tA", "&Reset\tR", "-",
                                                            "&Throw Planet\tP"}));
    EXPECT_FALSE(Frame().statusBar()->isVisible());
    // This is the third action of the View menu, Status Bar, which turns the hidden status bar on.
    menus[2]->menu()->actions()[2]->trigger();
    EXPECT_TRUE(Frame().statusBar()->isVisible());
    const auto* idle = Frame().statusBar()->findChild<QLabel*>();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->text(), "Ready");
}

TEST_F(StartUpTest, FrameShowsBackgroundAndPlanetsWhereTheyProject)
{
    const CVector3 bluePosition(4.0, -4.0, 0.0);
    StartFrame(WriteSceneFile(ScenePath("two planets.ovs"), [&](COrbivistaDoc& doc) {
        MakeBareScene(doc);
        // Full ambient light shows every planet in its own colour.
        doc.DrawingSettings.LightingAmbient = 1.0;
        doc.Planets.Add(MakePlanet(CVector3(), 2.0, {1.0f, 0.0f, 0.0f, 1.0f}));
        doc.Planets.Add(MakePlanet(bluePosition, 1.0, {0.0f, 0.0f, 1.0f, 1.0f}));
    }));
    EXPECT_EQ(Frame().windowTitle(), "two planets.ovs[*] - Orbivista");

    const QImage frame = GrabFrame();
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(SameColour(frame.pixelColor(3, 3), Qt::black)) << frame.pixelColor(3, 3).name().toStdString();
    // ProjectDefaultCamera gives the pixel where the default camera puts a point; a tolerance of 8
    // allows for shading.
    const QColor centre = frame.pixelColor(ProjectDefaultCamera(CVector3(), frame.size()));
    EXPECT_TRUE(SameColour(centre, Qt::red, 8)) << centre.name().toStdString();
    const QColor blue = frame.pixelColor(ProjectDefaultCamera(bluePosition, frame.size()));
    EXPECT_TRUE(SameColour(blue, Qt::blue, 8)) << blue.name().toStdString();
}

// QRect's right() and bottom() are inclusive, so the <= loops cover the area exactly.
int CountNotBlack(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!SameColour(image.pixelColor(x, y), Qt::black))
                ++count;
    return count;
}

TEST_F(StartUpTest, FrameDrawsSurroundingsAndStatusOverlay)
{
    StartFrame();
    const QImage surroundings = GrabFrame();
    // A new scene draws its surroundings (more than 500 non-black pixels), and its star field is
    // already built, so it is not marked dirty.
    EXPECT_GT(CountNotBlack(surroundings, surroundings.rect()), 500);
    EXPECT_FALSE(View().EnvironmentRenderer.StarsDirty);

    ASSERT_TRUE(Frame().OpenDocumentFile(WriteSceneFile(ScenePath("bare.ovs"), MakeBareScene)));
    // A scene from a file gets a new star field.
    EXPECT_TRUE(View().EnvironmentRenderer.StarsDirty);
    const QImage bare = GrabFrame();
    // A 300 by 60 strip at the lower left. The equality below means that every non-black pixel of
    // the bare scene lies in it, so the status overlay is all that is drawn.
    const QRect lowerLeft(0, bare.height() - 60, 300, 60);
    EXPECT_GT(CountNotBlack(bare, lowerLeft), 20);
    EXPECT_EQ(CountNotBlack(bare, bare.rect()), CountNotBlack(bare, lowerLeft));
}

TEST_F(StartUpTest, ReverseBackgroundClearsToWhite)
{
    StartFrame(WriteSceneFile(ScenePath("white.ovs"), [](COrbivistaDoc& doc) {
        MakeBareScene(doc);
        doc.EnvironmentSettings.ReverseBackground = true;
    }));
    const QImage frame = GrabFrame();
    EXPECT_TRUE(SameColour(frame.pixelColor(3, 3), Qt::white)) << frame.pixelColor(3, 3).name().toStdString();
}

TEST_F(StartUpTest, AboutCommandTogglesTheBoxAndOkHidesIt)
{
    StartFrame();
    CAboutDlg& about = Frame().AboutBox();
    EXPECT_FALSE(about.isVisible());
    Frame().ToggleAboutBox();
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    Frame().ToggleAboutBox();
    EXPECT_FALSE(about.isVisible());

    // Hiding the box with OK must leave the toggle in step, so the next toggle shows it again.
    Frame().ToggleAboutBox();
    auto* ok = about.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    Frame().ToggleAboutBox();
    EXPECT_TRUE(about.isVisible());
}

// The version the build defines, in the About box and from --version; help
// and version need no display.
TEST_F(StartUpTest, TheAboutBoxAndTheCommandLineShowTheSameVersion)
{
    StartFrame();
    // The version label is found by its object name, "version".
    const auto* label = Frame().AboutBox().findChild<QLabel*>("version");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString("Orbivista %1").arg(OrbivistaVersion));

    QProcess program;
    // With both display variables removed, the child process has no display to connect to, so
    // --version and --help must still answer and exit with code 0.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(environment);
    program.start(ORBIVISTA_EXECUTABLE, {"--version"});
    ASSERT_TRUE(program.waitForFinished(PatientWaitMs));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()), QString("orbivista %1\n").arg(OrbivistaVersion));

    program.start(ORBIVISTA_EXECUTABLE, {"--help"});
    ASSERT_TRUE(program.waitForFinished(PatientWaitMs));
    EXPECT_EQ(program.exitCode(), 0);
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_TRUE(help.startsWith("usage: orbivista [options] [scene.ovs]\n")) << help.toStdString();
    // Each option must begin a line, indented by two spaces and followed by two spaces.
    for (const char* option : {"--benchmark-frames <N>", "--diagnostics", "--render <SCENE>", "--frames <N>",
                               "--output <DIR>", "--every <K>", "--size <WxH>", "--overwrite", "--quiet"})
        EXPECT_TRUE(help.contains(QString("\n  %1  ").arg(option))) << option;
}

TEST_F(StartUpTest, DroppedSceneFileOpens)
{
    StartFrame();
    const QString path = WriteSceneFile(ScenePath("dropped.ovs"), [](COrbivistaDoc& doc) {
        doc.Planets.Add(MakePlanet(CVector3(1.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}));
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The drag-enter event is sent first and must be accepted, as it is for a real drag, before
    // the drop is sent.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    EXPECT_EQ(Frame().windowTitle(), "dropped.ovs[*] - Orbivista");
    EXPECT_EQ(View().Scene.Planets.GetSize(), 1u);
}

// The program itself: started on a scene, it renders the frames asked for
// and reports their time.
TEST_F(StartUpTest, ProgramBenchmarksScene)
{
    const QString scene = WriteSceneFile(ScenePath("bench.ovs"), [](COrbivistaDoc& doc) {
        doc.Planets.Add(MakePlanet(CVector3(1.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}));
        doc.Planets.Add(MakePlanet(CVector3(-1.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}));
    });
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Pointing XDG_CONFIG_HOME into the test's folder keeps any settings this run writes out of
    // the user's own configuration.
    environment.insert("XDG_CONFIG_HOME", Files.filePath("config"));
    program.setProcessEnvironment(environment);

    program.start(ORBIVISTA_EXECUTABLE, {"--benchmark-frames", "3", scene});
    ASSERT_TRUE(program.waitForFinished(PatientWaitMs));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QString report = QString::fromUtf8(program.readAllStandardOutput());
    // The report must name the frame count asked for and the scene's planet count, 2 here.
    EXPECT_TRUE(report.contains("3 frames")) << report.toStdString();
    EXPECT_TRUE(report.contains("with 2 planets")) << report.toStdString();
    EXPECT_TRUE(report.contains("ms per frame")) << report.toStdString();

    // A scene file that does not exist makes the program exit with code 1 and report the failure
    // on standard error.
    program.start(ORBIVISTA_EXECUTABLE, {"--benchmark-frames", "3", ScenePath("missing.ovs")});
    ASSERT_TRUE(program.waitForFinished(PatientWaitMs));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("Failed to open document."));
}

} // namespace
