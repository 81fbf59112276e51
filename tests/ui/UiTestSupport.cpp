/*
 * Helpers shared by the UI tests: scene files written and read through the document's own save and
 * open, a timer that answers modal dialogs, a fixture that owns one main frame, and a pinhole
 * projection that says where a scene point lands in a grabbed picture. CFrameTest::SetUp empties
 * the settings and the recovery folder, StartFrame then builds and shows the frame, and TearDown
 * destroys it, so each test begins from the same empty state. A CMessageBoxCatcher has to exist
 * before the step that opens a dialog, since it only polls for whatever modal widget is active.
 */
#include "UiTestSupport.h"

#include "PatientWait.h"
#include "app/MainFrame.h"
#include "app/OrbivistaApp.h"
#include "app/RecoveryFile.h"
#include "view/OrbivistaView.h"
#include "view/ProfileSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::string SampleSceneTestName(const char* file)
{
    std::string name = file;
    // find returns npos when there is no dot, and substr then keeps the whole name;
    // "figure-eight.ovs" becomes "figure-eight" and then "figure_eight", because gtest accepts
    // only letters, digits and underscores in a parameter's name.
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

CPlanet MakePlanet(const CVector3& position, double radius, const Rgba& colour, const CVector3& velocity)
{
    CPlanet planet;
    planet.Radius = radius;
    planet.Mass = 1.0;
    planet.SetPosition(position);
    planet.Velocity = velocity;
    planet.Color = CMaterial(colour);
    return planet;
}

void MakeBareScene(COrbivistaDoc& doc)
{
    doc.EnvironmentSettings.StarsDisplay = false;
    doc.EnvironmentSettings.AxesDisplay = false;
    doc.EnvironmentSettings.AxesLabelsDisplay = false;
    for (CSolarPlane& plane : doc.EnvironmentSettings.SolarPlanes)
        plane.Display = false;
}

QString WriteSceneFile(const QString& path, const std::function<void(COrbivistaDoc&)>& build)
{
    COrbivistaDoc doc;
    doc.OnNewDocument();
    build(doc);
    std::string error;
    // EXPECT rather than ASSERT: a failed save is recorded with the writer's message, but the path
    // is still returned and the test goes on.
    EXPECT_TRUE(doc.SaveDocument(QFile::encodeName(path).toStdString(), error)) << error;
    return path;
}

COrbivistaDoc ReadSceneFile(const QString& path)
{
    COrbivistaDoc doc;
    std::string error;
    EXPECT_TRUE(doc.OpenDocument(QFile::encodeName(path).toStdString(), error)) << error;
    return doc;
}

CMessageBoxCatcher::CMessageBoxCatcher(QMessageBox::StandardButton answer)
{
    QObject::connect(&Poll, &QTimer::timeout, [this, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // File dialogs and message boxes are both QDialogs, so they are tested before the general
        // QDialog branch.
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            ++FileDialogs;
            dialog->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Text = box->text();
            Details = box->informativeText();
            Texts << Text;
            // button returns null when the box lacks that button, and the box is then closed with
            // Ok instead.
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->done(QMessageBox::Ok);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // Any other question (File > New's units) takes its defaults.
            ++OtherDialogs;
            dialog->accept();
        }
    });
    // A timeout fires only while an event loop runs, such as the one a modal dialog's exec starts.
    Poll.start(10);
}

void CFrameTest::SetUp()
{
    ASSERT_TRUE(Files.isValid());
    QSettings(ProfileOrganization, ProfileApplication).clear();
    // No recovery copy of an earlier test is offered in this one.
    QDir(CRecoveryFile::Folder()).removeRecursively();
}

void CFrameTest::TearDown()
{
    CloseFrame();
}

void CFrameTest::StartFrame(const QString& scene)
{
    MainFrame = std::make_unique<CMainFrame>();
    // The application's MainView points at this frame's view before any document is opened or the
    // frame is shown.
    App().MainView = MainFrame->SceneView();
    if (scene.isEmpty())
        MainFrame->OnFileNew();
    else
        ASSERT_TRUE(MainFrame->OpenDocumentFile(scene));
    MainFrame->resize(640, 480);
    MainFrame->show();
    // An ASSERT here only leaves this helper; callers wrap StartFrame in ASSERT_NO_FATAL_FAILURE
    // to stop the test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainFrame.get(), PatientWaitMs));
}

void CFrameTest::CloseFrame()
{
    // reset on an empty pointer does nothing, so TearDown still works after a test has closed the
    // frame itself.
    MainFrame.reset();
}

COrbivistaView& CFrameTest::View()
{
    return *MainFrame->SceneView();
}

const CControlsPages& CFrameTest::Pages()
{
    return MainFrame->Pages();
}

COrbivistaApp& CFrameTest::App()
{
    // Holds only because main creates the COrbivistaApp as the process's one application object.
    return *static_cast<COrbivistaApp*>(QApplication::instance());
}

QImage CFrameTest::GrabFrame()
{
    return View().grabFramebuffer();
}

bool SameColour(const QColor& a, const QColor& b, int tolerance)
{
    // Alpha is ignored and each channel is compared on its own: (100,100,100) and (102,99,100)
    // match at the default tolerance of 2.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

CProjectedPoint ProjectPoint(const CVector3& eye, const CVector3& target, double fieldOfViewY, const QSize& size,
                             const CVector3& point)
{
    CVector3 forward = target - eye;
    forward.Normalize();
    // Camera basis: side is forward crossed with world z, and up is side crossed with forward, so
    // up is the screen's vertical.
    CVector3 side = Cross(forward, CVector3(0.0, 0.0, 1.0));
    side.Normalize();
    const CVector3 up = Cross(side, forward);
    const CVector3 d = point - eye;
    const double depth = Dot(d, forward);
    const double halfHeight = 0.5 * size.height();
    // fieldOfViewY*pi/360 is half the vertical angle in radians; 480 pixels high at 60 degrees
    // gives 240/tan 30° ≈ 415.7 pixels.
    const double focal = halfHeight / std::tan(fieldOfViewY * M_PI / 360.0); // pixels at depth 1
    // Screen y grows downward, so the up offset is subtracted; offsets shrink with depth, and
    // Scale is focal/depth.
    return {QPointF(0.5 * size.width() + Dot(d, side) / depth * focal, halfHeight - Dot(d, up) / depth * focal),
            depth, focal / depth};
}

QPoint ProjectDefaultCamera(const CVector3& point, const QSize& size)
{
    // The origin seen from (15,15,15) lies straight ahead at depth about 25.98, so in 640×480 it
    // lands at (320, 240).
    return ProjectPoint(CVector3(15.0, 15.0, 15.0), CVector3(), 60.0, size, point).Pixel.toPoint();
}
