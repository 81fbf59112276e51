#include "app/OrbivistaApp.h"

#include "app/FrameBenchmark.h"
#include "app/MainFrame.h"
#include "app/RenderCommand.h"
#include "view/DiagnosticsPanel.h"
#include "view/OrbivistaView.h"
#include "view/ProfileSettings.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

#include <cstdio>
#include <random>

namespace {

// Widgets the user types text into: every key is theirs.
bool TakesText(const QWidget* widget)
{
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return box->isEditable();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// The keys the view acts on wherever the focus is: A, R, T and P, and Esc
// while the Throw Planet tool is in use. Every other key stays with the
// widget that has the focus (arrows in a list, Space on a button, Tab).
bool IsViewKey(int key, const COrbivistaView& view)
{
    return key == Qt::Key_A || key == Qt::Key_R || key == Qt::Key_T || key == Qt::Key_P ||
           (key == Qt::Key_Escape && view.WantsEscape());
}

// Alt combinations belong to the menus, as system keys do elsewhere.
bool IsMenuKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Alt || key->modifiers().testFlag(Qt::AltModifier);
}

} // namespace

COrbivistaApp::COrbivistaApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setOrganizationName(ProfileOrganization);
    setApplicationName(ProfileApplication);
    installEventFilter(this);
    // The press of an auto-repeat pair is sent together with its release and
    // follows at once; the wait only delays a real release, and only a little.
    KeyRepeatWait.setSingleShot(true);
    KeyRepeatWait.setInterval(100);
    connect(&KeyRepeatWait, &QTimer::timeout, this, &COrbivistaApp::EndKeyRepeatWait);
}

COrbivistaApp::~COrbivistaApp() = default;

bool COrbivistaApp::InitInstance(const CCommandLineInfo& commandLine)
{
    CommandLine = commandLine;
    if (CommandLine.Render)
        return true;
    Frame = std::make_unique<CMainFrame>();
    MainView = Frame->SceneView();
    // A new sky each start; a benchmark draws the same one every run.
    if (CommandLine.BenchmarkFrames == 0)
        MainView->EnvironmentRenderer.SeedSky(std::random_device{}());
    if (!OpenStartScene())
        return false;
    // Where no window manager maximises windows, the frame still covers the screen.
    Frame->setGeometry(Frame->screen()->availableGeometry());
    Frame->showMaximized();
    // A benchmark runs unattended; nobody could answer.
    if (CommandLine.BenchmarkFrames == 0)
        Frame->OfferRecovery();
    if (CommandLine.ShowDiagnostics)
        ShowDiagnosticsPanel();
    return true;
}

void COrbivistaApp::ShowDiagnosticsPanel()
{
    CDiagnosticsPanel& panel = Frame->DiagnosticsPanel();
    // A benchmark compares frames with the panel open and closed: floating,
    // it leaves the 3-D view its size.
    panel.setFloating(CommandLine.BenchmarkFrames > 0);
    panel.show();
}

bool COrbivistaApp::OpenStartScene()
{
    if (CommandLine.FileName.isEmpty()) {
        Frame->OnFileNew();
        return true;
    }
    if (CommandLine.BenchmarkFrames == 0)
        return Frame->OpenDocumentFile(CommandLine.FileName);
    // A benchmark runs unattended: its failures go to the terminal.
    QString error;
    if (Frame->TryOpenDocumentFile(CommandLine.FileName, error))
        return true;
    std::fprintf(stderr, "orbivista: Failed to open document.\n%s\n", qPrintable(error));
    return false;
}

int COrbivistaApp::Run()
{
    if (CommandLine.Render)
        return RunRenderCommand(*CommandLine.Render);
    if (CommandLine.BenchmarkFrames > 0)
        return RunFrameBenchmark(*Frame->SceneView(), CommandLine.BenchmarkFrames);
    return exec();
}

bool COrbivistaApp::eventFilter(QObject* watched, QEvent* event)
{
    // Only key events look at the view: other events also arrive while the
    // view is being destroyed.
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !MainView)
        return QApplication::eventFilter(watched, event);
    // Dialogs that block the program, open menus, text fields and menu
    // shortcuts get their keys.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (activeModalWidget() || activePopupWidget() || TakesText(focusWidget()) || IsMenuKey(key) ||
        !IsViewKey(key->key(), *MainView))
        return QApplication::eventFilter(watched, event);
    DeliverViewKeys({press, key->key(), key->timestamp(), key->isAutoRepeat()});
    return true;
}

// Auto-repeat sends a release before every repeated press; only the real
// release reaches the view.
void COrbivistaApp::DeliverViewKeys(const CKeyStroke& stroke)
{
    for (const CViewKey& key : KeyRepeat.Take(stroke))
        MainView->OnViewKey(key.KeyDown, key.Key);
    if (KeyRepeat.IsWaiting())
        KeyRepeatWait.start();
}

void COrbivistaApp::EndKeyRepeatWait()
{
    const std::optional<CViewKey> release = KeyRepeat.EndWait();
    if (release && MainView)
        MainView->OnViewKey(release->KeyDown, release->Key);
}
