#pragma once

#include "app/CommandLine.h"
#include "app/KeyRepeatFilter.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <memory>

class CMainFrame;
class COrbivistaView;

// The application object: the start-up sequence, the main frame, and the
// keyboard pre-translation that sends R, T, A and P to the main view unless a
// text field has the focus.
class COrbivistaApp : public QApplication
{
    Q_OBJECT

public:
    COrbivistaApp(int& argc, char** argv);
    ~COrbivistaApp() override;

    // The view that gets the keys; null while there is none.
    QPointer<COrbivistaView> MainView;

    // Creates the frame with a new document or the named scene and shows it
    // maximised; a headless render needs no frame. False ends the program.
    bool InitInstance(const CCommandLineInfo& commandLine);
    // The message loop, the frame benchmark or the headless render, as the
    // command line asked.
    int Run();

    CMainFrame* MainFrame() const { return Frame.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OpenStartScene();
    void ShowDiagnosticsPanel();
    void DeliverViewKeys(const CKeyStroke& stroke);
    void EndKeyRepeatWait();

    CCommandLineInfo CommandLine;
    std::unique_ptr<CMainFrame> Frame;
    CKeyRepeatFilter KeyRepeat;
    QTimer KeyRepeatWait; // how long a release waits for its auto-repeat press
};
