// The headless render: orbivista --render SCENE --frames N ... --output DIR,
// run as a separate process like a user's script runs it.
#include "PatientWait.h"
#include "TerminalRun.h"
#include "TestFiles.h"
#include "UiTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include <vector>

namespace {

// Result of one run of the program. ExitCode stays -1 when the process crashed or was killed, and
// no test here expects -1, so such a run fails every exit-code check.
struct CRunResult {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

class RenderCommandTest : public ::testing::Test
{
protected:
    // Every test writes its scenes and frames into its own temporary folder. Asserting here stops
    // the test before any path into a missing folder is used.
    void SetUp() override { ASSERT_TRUE(Files.isValid()); }

    // Runs the real executable with the given environment and blocks up to PatientWaitMs. A
    // timeout is recorded as a failure, but the output read so far is still returned, so the
    // caller's own checks still report what the program printed.
    CRunResult Run(const QStringList& arguments, const QProcessEnvironment& environment =
                                                     QProcessEnvironment::systemEnvironment())
    {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(ORBIVISTA_EXECUTABLE, arguments);
        EXPECT_TRUE(program.waitForFinished(PatientWaitMs));
        // Both streams are read only after the process has finished. They are decoded with the
        // local 8-bit encoding, as a terminal would show them.
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromLocal8Bit(program.readAllStandardOutput()),
                QString::fromLocal8Bit(program.readAllStandardError())};
    }

    // The name may hold subfolders, such as "frames/out", which need not exist yet.
    QString Path(const QString& name) const { return Files.filePath(name); }

    QTemporaryDir Files;
};

// Where a point lands in a frame of the default camera (eye at (15, 15, 15)
// looking at the origin, 60 degrees vertical field).
QPoint DefaultCameraPixel(const CVector3& point, const QSize& size)
{
    // The eye sits at (15, 15, 15) with the origin in the middle of the frame. The projected point
    // is rounded to whole pixels by toPoint, so a point lands where the renderer's centre of that
    // planet falls.
    return ProjectPoint(CVector3(15.0, 15.0, 15.0), CVector3(), 60.0, size, point).Pixel.toPoint();
}

QImage ReadFrame(const QString& folder, const QString& name)
{
    // The format is taken from the file itself. A null image is recorded as a failure but still
    // returned, so later size checks fail too instead of crashing.
    QImage image(QDir(folder).filePath(name));
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    return image;
}

bool ShowsColour(const QImage& image, const QPoint& where, const QColor& colour)
{
    // Uses the same tolerance of 8 as the picture tests use for planet colours.
    return SameColour(image.pixelColor(where), colour, 8);
}

// A red planet at the origin and a small blue one that moves 2 units along y
// per tick (G = 0: no forces, one step per tick), leaving no trail.
void MakeMovingScene(COrbivistaDoc& doc)
{
    MakeBareScene(doc);
    doc.DrawingSettings.LightingAmbient = 1.0;
    doc.DrawingSettings.TrailType = TrailNone;
    // With G at 0 no force acts, so the blue planet keeps its velocity. At 200 per second and a
    // timestep of 0.01, it moves 200 × 0.01 = 2 units along y per tick.
    doc.SimulationSettings.G = 0.0;
    doc.SimulationSettings.Timestep = 0.01;
    doc.SimulationSettings.AnimationSpeed = 1.0;
    doc.Planets.Add(MakePlanet(CVector3(), 1.5, {1.0f, 0.0f, 0.0f, 1.0f}));
    // The blue planet starts at y = -8. With radius 0.6 it is well clear of the red planet's
    // pixels at every position these tests sample.
    doc.Planets.Add(MakePlanet(CVector3(4.0, -8.0, 0.0), 0.6, {0.0f, 0.0f, 1.0f, 1.0f}, CVector3(0.0, 200.0, 0.0)));
}

// With --every 2, the frames are taken at ticks 0, 2 and 4. The blue planet is then at y = -8, y =
// -4 and y = 0.
TEST_F(RenderCommandTest, WritesNumberedFramesOfTheRequestedSizeEveryKTicks)
{
    const QString scene = WriteSceneFile(Path("moving.ovs"), MakeMovingScene);
    // Neither "frames" nor "out" exists yet, so the render must create both folder levels.
    const QString output = Path("frames/out"); // made with its parents
    const CRunResult run =
        Run({"--render", scene, "--frames", "3", "--every", "2", "--size", "640x400", "--output", output});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains("3 frames of 640x400")) << run.Out.toStdString();
    // The summary on standard output names the folder by its absolute path.
    EXPECT_TRUE(run.Out.contains(QDir(output).absolutePath())) << run.Out.toStdString();
    EXPECT_EQ(QDir(output).entryList(QDir::Files),
              (QStringList{"frame-000000.png", "frame-000001.png", "frame-000002.png"}));

    // The first frame is the start state; then the blue planet is 4 units on
    // (two ticks) per frame.
    const QSize size(640, 400);
    // The red planet never moves, so its centre must be red in every frame.
    const QPoint centre = DefaultCameraPixel(CVector3(), size);
    const QPoint start = DefaultCameraPixel(CVector3(4.0, -8.0, 0.0), size);
    const QPoint second = DefaultCameraPixel(CVector3(4.0, -4.0, 0.0), size);
    const QPoint third = DefaultCameraPixel(CVector3(4.0, 0.0, 0.0), size);
    const QImage frames[] = {ReadFrame(output, "frame-000000.png"), ReadFrame(output, "frame-000001.png"),
                             ReadFrame(output, "frame-000002.png")};
    for (const QImage& frame : frames) {
        ASSERT_EQ(frame.size(), size);
        EXPECT_TRUE(ShowsColour(frame, centre, Qt::red)) << frame.pixelColor(centre).name().toStdString();
        EXPECT_TRUE(ShowsColour(frame, QPoint(3, 3), Qt::black));
    }
    EXPECT_TRUE(ShowsColour(frames[0], start, Qt::blue));
    // Once the blue planet has moved 4 units on, its first spot must show the background again.
    // TrailNone leaves nothing drawn there.
    EXPECT_TRUE(ShowsColour(frames[1], start, Qt::black));
    EXPECT_TRUE(ShowsColour(frames[1], second, Qt::blue));
    EXPECT_TRUE(ShowsColour(frames[2], third, Qt::blue));
}

TEST_F(RenderCommandTest, DefaultsToOneTickBetweenFramesAt1280x720)
{
    const QString scene = WriteSceneFile(Path("moving.ovs"), MakeMovingScene);
    // Without --every, the frames are one tick apart. Frame 1 is therefore after one tick, at y =
    // -8 + 2 = -6. Without --size, the frames are 1280x720.
    const CRunResult run = Run({"--render", scene, "--output", Path("out"), "--frames", "2"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QImage second = ReadFrame(Path("out"), "frame-000001.png");
    ASSERT_EQ(second.size(), QSize(1280, 720));
    EXPECT_TRUE(ShowsColour(second, DefaultCameraPixel(CVector3(4.0, -6.0, 0.0), second.size()), Qt::blue));
}

// One row of the failure table. Exit code 2 marks a misused command line, which also prints the
// usage text. Exit code 1 marks a scene or folder that cannot be used.
struct CRenderError {
    const char* Case;
    QStringList Arguments; // capitals stand for paths in the test's folder
    int ExitCode;
    const char* Message;
};

TEST_F(RenderCommandTest, BadCommandLinesAndUnusableFilesFailWithAMessage)
{
    const QString scene = WriteSceneFile(Path("scene.ovs"), MakeBareScene);
    WriteFileBytes(Path("file").toStdString(), "not a folder");
    // Each argument equal to a key is replaced by its path. Any other argument is passed through
    // unchanged by value's default. "FILE/frames" is matched as one whole argument.
    const QMap<QString, QString> placeholders = {{"SCENE", scene},
                                                 {"MISSING", Path("missing.ovs")},
                                                 {"OUT", Path("out")},
                                                 {"FILE", Path("file")},
                                                 {"FILE/frames", Path("file/frames")}};
    const std::vector<CRenderError> cases = {
        {"no frame count", {"--render", "SCENE", "--output", "OUT"}, 2, "--render needs --frames N"},
        {"no folder", {"--render", "SCENE", "--frames", "2"}, 2, "--render needs --output DIR"},
        {"no scene", {"--render"}, 2, "Missing value after '--render'"},
        {"zero frames", {"--render", "SCENE", "--frames", "0", "--output", "OUT"}, 2, "--frames needs a positive"},
        {"frames not a number", {"--render", "SCENE", "--frames", "ten", "--output", "OUT"}, 2, "not 'ten'"},
        {"negative interval",
         {"--render", "SCENE", "--frames", "2", "--every", "-1", "--output", "OUT"}, 2, "--every needs a positive"},
        {"size without height", {"--render", "SCENE", "--frames", "1", "--size", "640", "--output", "OUT"}, 2,
         "--size needs WIDTHxHEIGHT"},
        {"size of zero", {"--render", "SCENE", "--frames", "1", "--size", "0x480", "--output", "OUT"}, 2,
         "--size needs WIDTHxHEIGHT"},
        {"absurd size", {"--render", "SCENE", "--frames", "1", "--size", "100000x100", "--output", "OUT"}, 2,
         "--size needs WIDTHxHEIGHT"},
        {"size with units", {"--render", "SCENE", "--frames", "1", "--size", "64x48px", "--output", "OUT"}, 2,
         "--size needs WIDTHxHEIGHT"},
        {"unknown option", {"--render", "SCENE", "--frames", "1", "--fps", "30", "--output", "OUT"}, 2,
         "Unknown option 'fps'"},
        {"render option alone", {"--frames", "2", "--output", "OUT", "SCENE"}, 2, "--output belongs to --render"},
        {"overwrite alone", {"--overwrite", "SCENE"}, 2, "--overwrite belongs to --render"},
        {"no frames to a benchmark", {"--benchmark-frames", "0", "SCENE"}, 2, "--benchmark-frames needs a positive"},
        {"panel beside a render", {"--render", "SCENE", "--frames", "1", "--output", "OUT", "--diagnostics"}, 2,
         "--diagnostics opens a panel"},
        {"two scenes", {"SCENE", "SCENE"}, 2, "only one scene file"},
        {"second scene", {"--render", "SCENE", "--frames", "1", "--output", "OUT", "SCENE"}, 2, "no other scene"},
        {"missing scene", {"--render", "MISSING", "--frames", "1", "--output", "OUT"}, 1, "cannot read the scene"},
        {"folder is a file", {"--render", "SCENE", "--frames", "1", "--output", "FILE"}, 1, "it is a file"},
        {"folder below a file", {"--render", "SCENE", "--frames", "1", "--output", "FILE/frames"}, 1,
         "cannot create the folder"},
    };
    // After every case, the "out" folder must not exist and "file" must still hold its text. This
    // shows that no failure, including the one that tries to create a folder below a file, writes
    // anything.
    for (const CRenderError& error : cases) {
        SCOPED_TRACE(error.Case);
        QStringList arguments;
        for (const QString& argument : error.Arguments)
            arguments << placeholders.value(argument, argument);
        const CRunResult run = Run(arguments);
        EXPECT_EQ(run.ExitCode, error.ExitCode);
        EXPECT_TRUE(run.Err.contains(error.Message)) << run.Err.toStdString();
        // The usage text appears exactly when the exit code is 2.
        EXPECT_EQ(run.Err.contains("usage: orbivista"), error.ExitCode == 2) << run.Err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path("out"))) << "nothing is written";
        EXPECT_EQ(ReadFileBytes(Path("file").toStdString()), "not a folder");
    }
}

// Frames of two renders in one folder would make one broken video.
TEST_F(RenderCommandTest, AFolderHoldingFramesIsRefusedUnlessTheyMayBeReplaced)
{
    const QString scene = WriteSceneFile(Path("moving.ovs"), MakeMovingScene);
    const QString output = Path("out");
    const QStringList render = {"--render", scene, "--frames", "2", "--size", "32x24", "--output", output};
    // The first render leaves three 64x48 frames. A file of the user's is then added beside them.
    ASSERT_EQ(Run({"--render", scene, "--frames", "3", "--size", "64x48", "--output", output}).ExitCode, 0);
    WriteFileBytes(QDir(output).filePath("notes.txt").toStdString(), "the user's");

    const CRunResult refused = Run(render);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(refused.Err.contains("already holds frames")) << refused.Err.toStdString();
    EXPECT_TRUE(refused.Err.contains("--overwrite")) << refused.Err.toStdString();
    // The refused run must leave the old frames as they were, still 64x48.
    EXPECT_EQ(ReadFrame(output, "frame-000000.png").size(), QSize(64, 48));

    // All the old frames go, the third too, which would follow the new ones.
    const CRunResult replaced = Run(render + QStringList{"--overwrite"});
    ASSERT_EQ(replaced.ExitCode, 0) << replaced.Err.toStdString();
    // --overwrite removes every old frame, including frame-000002, which the new render of two
    // frames does not replace. Files that are not frames, such as notes.txt, stay.
    EXPECT_EQ(QDir(output).entryList(QDir::Files), (QStringList{"frame-000000.png", "frame-000001.png", "notes.txt"}));
    EXPECT_EQ(ReadFrame(output, "frame-000001.png").size(), QSize(32, 24));
}

// The first progress line shows at once and the last is erased before the
// summary; a pipe sees none of it.
TEST_F(RenderCommandTest, ProgressShowsOnATerminalOnlyAndNotWhenQuiet)
{
    const QString scene = WriteSceneFile(Path("moving.ovs"), MakeMovingScene);
    // Each run gets its own output folder, so no run is refused because an earlier one left
    // frames.
    const auto arguments = [&](const QString& folder) {
        return std::vector<std::string>{"--render", scene.toStdString(), "--frames", "2", "--size", "32x24",
                                        "--output", Path(folder).toStdString()};
    };
    const CTerminalResult terminal = RunInTerminal(ORBIVISTA_EXECUTABLE, arguments("shown"));
    ASSERT_EQ(terminal.ExitStatus, 0) << terminal.Output;
    // "\r\033[K" is a carriage return followed by the ANSI erase-to-end-of-line code. The first
    // progress line appears before any frame is written, and the summary overwrites the last
    // progress line.
    EXPECT_NE(terminal.Output.find("\r\033[K0 of 2 frames"), std::string::npos) << terminal.Output;
    EXPECT_NE(terminal.Output.find("\r\033[K2 frames of 32x24 written"), std::string::npos) << terminal.Output;

    std::vector<std::string> quietArguments = arguments("quiet");
    // --quiet must suppress the progress lines even on a terminal.
    quietArguments.push_back("--quiet");
    const CTerminalResult quiet = RunInTerminal(ORBIVISTA_EXECUTABLE, quietArguments);
    ASSERT_EQ(quiet.ExitStatus, 0) << quiet.Output;
    EXPECT_EQ(quiet.Output.find(" of 2 frames"), std::string::npos) << quiet.Output;

    QStringList pipeArguments;
    for (const std::string& argument : arguments("piped"))
        pipeArguments << QString::fromStdString(argument);
    // Run connects standard error to a pipe rather than a terminal, so no progress line may appear
    // there.
    const CRunResult pipe = Run(pipeArguments);
    ASSERT_EQ(pipe.ExitCode, 0);
    EXPECT_FALSE(pipe.Err.contains(" of 2 frames")) << pipe.Err.toStdString();
}

TEST_F(RenderCommandTest, WithoutADisplayFailsWithAMessage)
{
    const QString scene = WriteSceneFile(Path("scene.ovs"), MakeBareScene);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing both display variables leaves the program with no X11 or Wayland display to draw
    // with, so the render must fail with exit code 1 and a message.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    const CRunResult run = Run({"--render", scene, "--frames", "1", "--output", Path("out")}, environment);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("orbivista: cannot render")) << run.Err.toStdString();
}

} // namespace
