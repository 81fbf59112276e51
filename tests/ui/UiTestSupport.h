#pragma once

// Shared with the engine's tests: vectors printed as (x, y, z) in failure
// messages of every test here, vector comparisons, named test planets.
#include "SimTestSupport.h"
#include "doc/OrbivistaDoc.h"

#include <QColor>
#include <QImage>
#include <QMessageBox>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class CMainFrame;
struct CControlsPages;
class COrbivistaApp;
class COrbivistaView;

// The sample scenes the program ships, by file name.
inline const char* const SampleScenes[] = {"solar-system.ovs", "earth-and-moon.ovs", "binary-star.ovs",
                                           "figure-eight.ovs",  "collision-demo.ovs", "gravity-well.ovs",
                                           "field-lines.ovs",   "disk.ovs"};
// Its name without the suffix, as a test parameter's name may be written.
std::string SampleSceneTestName(const char* file);

// A planet for test scenes.
CPlanet MakePlanet(const CVector3& position, double radius, const Rgba& colour, const CVector3& velocity = {});

// A scene with nothing but the planets on the background: no stars, axes or
// solar planes, so a pixel shows either a planet or the background.
void MakeBareScene(COrbivistaDoc& doc);

// Writes a scene with the program's own writer; `build` fills the document.
QString WriteSceneFile(const QString& path, const std::function<void(COrbivistaDoc&)>& build);
// Reads a scene file back with the program's own reader.
COrbivistaDoc ReadSceneFile(const QString& path);

// Answers every modal message box as soon as it shows, with `answer` where
// the box offers it and OK otherwise, and keeps the texts; a file dialog is
// cancelled.
class CMessageBoxCatcher
{
public:
    explicit CMessageBoxCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);
    // Of the last box; Texts holds the texts of all in turn.
    QString Text;
    QString Details;
    QStringList Texts;
    int FileDialogs = 0;
    int OtherDialogs = 0;
    bool Seen() const { return !Text.isEmpty(); }

private:
    QTimer Poll;
};

// A main frame of the program in this process, shown at a fixed size, with
// the application's key handling pointed at its view. Settings start empty.
class CFrameTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the frame with a new document, or with the scene file.
    void StartFrame(const QString& scene = QString());
    void CloseFrame();
    QString ScenePath(const QString& name) const { return Files.filePath(name); }
    QImage GrabFrame();

    CMainFrame& Frame() { return *MainFrame; }
    COrbivistaView& View();
    const CControlsPages& Pages();
    static COrbivistaApp& App();

    QTemporaryDir Files;
    std::unique_ptr<CMainFrame> MainFrame;
};

bool SameColour(const QColor& a, const QColor& b, int tolerance = 2);

// Where a point of a frame lands in a picture of `size` pixels (y down), for
// an eye at `eye` looking at `target` with z up and a vertical field of view
// in degrees; `depth` is its distance along the line of sight.
struct CProjectedPoint {
    QPointF Pixel;
    double Depth;
    // Pixels per drawing unit at that depth.
    double Scale;
};
CProjectedPoint ProjectPoint(const CVector3& eye, const CVector3& target, double fieldOfViewY, const QSize& size,
                             const CVector3& point);
// The pixel of a point in the picture of the default camera (eye at
// (15, 15, 15) looking at the origin, 60 degrees vertical field).
QPoint ProjectDefaultCamera(const CVector3& point, const QSize& size);
