#pragma once

#include "doc/CalendarDate.h"
#include "doc/OrbivistaDoc.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class CAboutDlg;
class CEnvironmentSettingsPage;
class CFunControlsPage;
class CPlanetEditorPage;
class CRenderingSettingsPage;
class CScalingControlsPage;
class CSimulationSettingsPage;
class CViewControlsPage;
class CDiagnosticsPanel;
class CFrameRecorder;
class CMouseAndKeysDlg;
class COrbivistaView;
class CRecentFileList;
class CRecoveryFile;
class CThrowToolPanel;
class QLabel;
class QMenu;
class QMessageBox;
class QTimer;
class QToolBar;

// The seven pages of the controls window, which owns them as widgets.
struct CControlsPages {
    CPlanetEditorPage* PlanetEditorPage = nullptr;
    CSimulationSettingsPage* SimulationPage = nullptr;
    CScalingControlsPage* ScalingPage = nullptr;
    CRenderingSettingsPage* DrawingPage = nullptr;
    CEnvironmentSettingsPage* EnvironmentPage = nullptr;
    CViewControlsPage* ViewPage = nullptr;
    CFunControlsPage* FunPage = nullptr;
};

// The main window: menus, toolbar and status bar around the one view, the
// pages of its controls window, the document with its file commands, and the
// About box.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    COrbivistaView* SceneView() const { return MainView; }
    const CControlsPages& Pages() const { return ControlsPages; }
    CAboutDlg& AboutBox() const { return *About; }
    CRecentFileList& RecentFiles() const { return *Recent; }
    QAction* ControlsCommand() const { return ControlsAction; }
    CDiagnosticsPanel& DiagnosticsPanel() const { return *Diagnostics; }
    QAction* StartStopCommand() const { return StartStopAction; }
    QAction* ResetCommand() const { return ResetAction; }
    // The message of a run that stopped at a non-finite number while it is
    // shown; null otherwise.
    QMessageBox* StoppedMessage() const;
    QAction* MouseAndKeysCommand() const { return MouseAndKeysAction; }
    QAction* ThrowCommand() const { return ThrowAction; }
    CThrowToolPanel& ThrowToolPanel() const { return *ThrowPanel; }
    QAction* CentreOfMassCommand() const { return CentreOfMassAction; }
    CMouseAndKeysDlg& MouseAndKeysHelp() const { return *MouseAndKeys; }
    // The open scene file; empty for a new scene.
    const QString& PathName() const { return Path; }

    // Document commands. A failure shows "Failed to open document." (or, for
    // a file that is not a scene, "NAME is not an Orbivista scene.") or
    // "Failed to save document." with the reason; the view keeps its scene
    // and an old file on disk stays as it was.
    // New, Open, a recent or dropped file and closing the window first ask
    // to save unsaved changes (SaveModified); Save and Save As return false
    // when the save failed or its dialog was cancelled.
    // An empty scene in the given units, once the open one is saved or let go.
    void OnFileNew(EUnitSystem units = EUnitSystem::SI);
    // File > New: asks for the units first.
    void OnFileNewAsked();
    // Asks for a date (UTC) and makes a new scene of the Sun and the planets
    // as they stood then; the same without the dialog. The scene has no file
    // and counts as unsaved. False when the user cancels at the question to
    // save, or for a date outside 1800 to 2050.
    void OnNewSolarSystem();
    bool NewSolarSystemOnDate(const CCalendarDate& date);
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    bool OpenDocumentFile(const QString& path);
    // The same without a message; error says why it failed, and `why`
    // whether the file is not a scene at all.
    bool TryOpenDocumentFile(const QString& path, QString& error, EOpenFailure* why = nullptr);
    bool SaveDocumentFile(const QString& path);

    // Asks "Save changes to NAME?" while the scene has unsaved changes. False
    // when the user cancels or the save fails: the action must not go on.
    bool SaveModified();

    // While the scene has unsaved changes a copy of it is kept up to date in
    // the user's data folder, every minute and at once on this call; without
    // changes there is none.
    void UpdateRecoveryCopy();
    CRecoveryFile& Recovery() const { return *RecoveryCopy; }
    // At start-up: offers to restore the copy of a scene that a program left
    // behind when it ended without closing. The restored scene keeps the name
    // of its file and shows as modified until it is saved.
    void OfferRecovery();
    static constexpr int RecoveryIntervalMs = 60 * 1000;

    void ToggleAboutBox();

    // Picture commands. Export Image asks for a size and a file, Record for a
    // folder (or stops a recording). The same without dialogs: false with
    // error set when the picture cannot be drawn or written, or the folder
    // cannot take a recording.
    void OnExportImage();
    void OnRecord();
    bool ExportImage(const QString& path, QSize size, QString& error);
    bool StartRecording(const QString& folder, QString& error);
    void StopRecording();
    CFrameRecorder& FrameRecorder() const { return *Recorder; }
    QAction* RecordCommand() const { return RecordAction; }
    // The 3-D view's size in pixels.
    QSize ViewPixelSize() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateViewMenu();
    void CreateAboutMenu();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateDiagnosticsPanel();
    void CreateImageCommands(QMenu* file);
    void ShowRecordingProgress(int frames);
    // Start/Stop and Reset in the View menu and on the toolbar (their own file).
    void CreateAnimationCommands();
    // The pages over the view's records, refreshed on its signals (their own file).
    void CreatePages();
    // Throw Planet in the Edit menu and on the toolbar, and its panel (their own file).
    void CreateThrowCommand(QMenu* edit);
    void ShowAnimationState(bool running);
    void ShowSimulationStopped(const QString& message);
    QAction* AddCommand(QMenu* menu, const QString& text, const QString& prompt);
    void OpenRecentFile(const QString& path);
    // Opens without asking to save; a failure shows its message.
    bool OpenShowingFailure(const QString& path);
    // Opens a recovery copy as the unsaved scene of the file at scenePath.
    bool RestoreCopy(const QString& copyPath, const QString& scenePath);
    void SetPathName(const QString& path);
    // The name the title and the prompts show: the file's name or "Untitled".
    QString DocumentName() const;
    static QString DocumentNameOf(const QString& path);

    COrbivistaDoc Doc;
    COrbivistaView* MainView;
    CControlsPages ControlsPages;
    CAboutDlg* About;
    CMouseAndKeysDlg* MouseAndKeys;
    CRecentFileList* Recent = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QToolBar* ToolBar = nullptr;
    QString Path;
    std::unique_ptr<CRecoveryFile> RecoveryCopy;
    QTimer* RecoveryTimer = nullptr;
    QAction* NewAction = nullptr;
    QAction* OpenAction = nullptr;
    QAction* SaveAction = nullptr;
    QAction* AboutAction = nullptr;
    QAction* ControlsAction = nullptr;
    QAction* StatusBarAction = nullptr;
    CDiagnosticsPanel* Diagnostics = nullptr;
    CFrameRecorder* Recorder = nullptr;
    QAction* RecordAction = nullptr;
    QLabel* RecordingLabel = nullptr;
    bool StatusBarShownForRecording = false;
    QAction* StartStopAction = nullptr;
    QAction* ResetAction = nullptr;
    QPointer<QMessageBox> StoppedBox;
    QAction* MouseAndKeysAction = nullptr;
    QAction* ThrowAction = nullptr;
    CThrowToolPanel* ThrowPanel = nullptr;
    QAction* CentreOfMassAction = nullptr;
};
