#pragma once

#include "doc/OrbivistaDoc.h"

#include <QMainWindow>
#include <QString>

class CAboutDlg;
class CMouseAndKeysDlg;
class COrbivistaView;
class CRecentFileList;
class QMenu;
class QToolBar;

// The main window: menus, toolbar and status bar around the one view, the
// document with its file commands, and the About box.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    COrbivistaDoc& Document() { return Doc; }
    COrbivistaView* View() const { return MainView; }
    CAboutDlg& AboutBox() const { return *About; }
    CRecentFileList& RecentFiles() const { return *Recent; }
    QAction* ControlsCommand() const { return ControlsAction; }
    QAction* StartStopCommand() const { return StartStopAction; }
    QAction* ResetCommand() const { return ResetAction; }
    QAction* MouseAndKeysCommand() const { return MouseAndKeysAction; }
    CMouseAndKeysDlg& MouseAndKeysHelp() const { return *MouseAndKeys; }
    // The open scene file; empty for a new scene.
    const QString& PathName() const { return Path; }

    // Document commands. A failure shows "Failed to open document." or
    // "Failed to save document." with the reason; the view keeps its scene
    // and an old file on disk stays as it was.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    bool OpenDocumentFile(const QString& path);
    // The same without a message; error says why it failed.
    bool TryOpenDocumentFile(const QString& path, QString& error);
    bool SaveDocumentFile(const QString& path);

    void ToggleAboutBox();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateFileMenu();
    void CreateViewMenu();
    void CreateAboutMenu();
    void CreateToolBar();
    void CreateStatusBar();
    // Start/Stop and Reset in the View menu and on the toolbar (their own file).
    void CreateAnimationCommands();
    void ShowAnimationState(bool running);
    QAction* AddCommand(QMenu* menu, const QString& text, const QString& prompt);
    void OpenRecentFile(const QString& path);
    void SetPathName(const QString& path);

    COrbivistaDoc Doc;
    COrbivistaView* MainView;
    CAboutDlg* About;
    CMouseAndKeysDlg* MouseAndKeys;
    CRecentFileList* Recent = nullptr;
    QMenu* ViewMenu = nullptr;
    QToolBar* ToolBar = nullptr;
    QString Path;
    QAction* NewAction = nullptr;
    QAction* OpenAction = nullptr;
    QAction* SaveAction = nullptr;
    QAction* AboutAction = nullptr;
    QAction* ControlsAction = nullptr;
    QAction* StatusBarAction = nullptr;
    QAction* StartStopAction = nullptr;
    QAction* ResetAction = nullptr;
    QAction* MouseAndKeysAction = nullptr;
};
