#pragma once

#include "doc/OrbivistaDoc.h"

#include <QMainWindow>
#include <QString>

class CAboutDlg;
class COrbivistaView;
class CRecentFileList;
class QMenu;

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
    // The open scene file; empty for a new scene.
    const QString& PathName() const { return Path; }

    // Document commands. A failure shows "Failed to open document." (or, for
    // a file that is not a scene, "NAME is not an Orbivista scene.") or
    // "Failed to save document." with the reason; the view keeps its scene
    // and an old file on disk stays as it was.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    bool OpenDocumentFile(const QString& path);
    // The same without a message; error says why it failed, and `why`
    // whether the file is not a scene at all.
    bool TryOpenDocumentFile(const QString& path, QString& error, EOpenFailure* why = nullptr);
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
    QAction* AddCommand(QMenu* menu, const QString& text, const QString& prompt);
    void OpenRecentFile(const QString& path);
    void SetPathName(const QString& path);

    COrbivistaDoc Doc;
    COrbivistaView* MainView;
    CAboutDlg* About;
    CRecentFileList* Recent = nullptr;
    QMenu* ViewMenu = nullptr;
    QString Path;
    QAction* NewAction = nullptr;
    QAction* OpenAction = nullptr;
    QAction* SaveAction = nullptr;
    QAction* AboutAction = nullptr;
    QAction* ControlsAction = nullptr;
    QAction* StatusBarAction = nullptr;
};
