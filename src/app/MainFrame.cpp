/*
 * The main window, wiring menus, toolbar and status bar to the view and the document. The
 * constructor's steps depend on each other's results: the view and pages come first, and the bars
 * add their toggles to the View menu. A timer refreshes the recovery copy every minute. Closing
 * asks to save, then removes the copy; a dropped local file opens like a recent file.
 */
#include "app/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/MouseAndKeysDlg.h"
#include "app/RecentFileList.h"
#include "app/RecoveryFile.h"
#include "view/OrbivistaControls.h"
#include "view/OrbivistaView.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>

namespace {

// The first local file among dropped URLs, or an empty string.
QString FirstDroppedFile(const QMimeData* data)
{
    // The first local URL wins: a web URL followed by a local file gives the local file's path.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return QString();
}

} // namespace

// Doc is declared before MainView, so it is built before the view that is given it here.
CMainFrame::CMainFrame()
    : MainView(new COrbivistaView(Doc, this)), About(new CAboutDlg(this)), MouseAndKeys(new CMouseAndKeysDlg(this)),
      RecoveryCopy(new CRecoveryFile), RecoveryTimer(new QTimer(this))
{
    // The View menu must exist before the toolbar and status bar add their toggles. EditMenu must
    // be set before CreateThrowCommand receives it.
    setCentralWidget(MainView);
    CreatePages();
    CreateFileMenu();
    CreateEditMenu();
    CreateViewMenu();
    CreateAboutMenu();
    CreateToolBar();
    CreateStatusBar();
    CreateDiagnosticsPanel();
    CreateAnimationCommands();
    CreateThrowCommand(EditMenu);
    setAcceptDrops(true);
    SetPathName(QString());
    connect(MainView, &COrbivistaView::ModifiedChanged, this, &QWidget::setWindowModified);
    RecoveryTimer->setInterval(RecoveryIntervalMs);
    connect(RecoveryTimer, &QTimer::timeout, this, &CMainFrame::UpdateRecoveryCopy);
    // RecoveryIntervalMs is 60,000, so the copy is refreshed once a minute while the window lives.
    RecoveryTimer->start();
}

CMainFrame::~CMainFrame()
{
    // The view, and the controls window it owns, observe the document and
    // must go before it.
    delete MainView;
}

// The prompt is "status-bar text\ntooltip", as the commands' prompts are written.
QAction* CMainFrame::AddCommand(QMenu* menu, const QString& text, const QString& prompt)
{
    // "Open an existing document\nOpen" gives the status tip "Open an existing document" and the
    // tooltip "Open". A prompt without a newline leaves the tooltip as Qt sets it.
    auto* action = menu->addAction(text);
    action->setStatusTip(prompt.section('\n', 0, 0));
    const QString tip = prompt.section('\n', 1, 1);
    if (!tip.isEmpty())
        action->setToolTip(tip);
    return action;
}

void CMainFrame::CreateFileMenu()
{
    QMenu* file = menuBar()->addMenu("&File");
    NewAction = AddCommand(file, "&New...", "Create a new document\nNew");
    NewAction->setShortcut(QKeySequence("Ctrl+N"));
    NewAction->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    connect(NewAction, &QAction::triggered, this, &CMainFrame::OnFileNewAsked);

    QAction* solarSystem = AddCommand(file, "New Solar System on &Date...",
                                      "Create the Sun and the planets as they stood on a date\nNew Solar System");
    connect(solarSystem, &QAction::triggered, this, &CMainFrame::OnNewSolarSystem);

    OpenAction = AddCommand(file, "&Open...", "Open an existing document\nOpen");
    OpenAction->setShortcut(QKeySequence("Ctrl+O"));
    OpenAction->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(OpenAction, &QAction::triggered, this, &CMainFrame::OnFileOpen);

    SaveAction = AddCommand(file, "&Save", "Save the active document\nSave");
    SaveAction->setShortcut(QKeySequence("Ctrl+S"));
    SaveAction->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(SaveAction, &QAction::triggered, this, &CMainFrame::OnFileSave);

    QAction* saveAs = AddCommand(file, "Save &As...", "Save the active document with a new name\nSave As");
    connect(saveAs, &QAction::triggered, this, &CMainFrame::OnFileSaveAs);
    file->addSeparator();
    CreateImageCommands(file);

    file->addSeparator();
    // Two separators frame the recent files' place in the menu; CRecentFileList gets the menu and
    // the second one.
    QAction* recentEnd = file->addSeparator();
    Recent = new CRecentFileList(file, recentEnd, this);
    connect(Recent, &CRecentFileList::OpenRequested, this, &CMainFrame::OpenRecentFile);

    QAction* exit = AddCommand(file, "E&xit", "Quit the application; prompts to save documents\nExit");
    // close goes through closeEvent, so Exit asks to save like closing the window.
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void CMainFrame::CreateEditMenu()
{
    QMenu* edit = menuBar()->addMenu("&Edit");
    // The stack names the change: "Undo Add Planet", "Redo Scaling".
    QAction* undo = MainView->UndoStack().createUndoAction(this, "&Undo");
    undo->setShortcut(QKeySequence("Ctrl+Z"));
    undo->setStatusTip("Undo the last change of the scene");
    edit->addAction(undo);
    QAction* redo = MainView->UndoStack().createRedoAction(this, "&Redo");
    redo->setShortcut(QKeySequence("Ctrl+Shift+Z"));
    redo->setStatusTip("Redo the change undone last");
    edit->addAction(redo);
    edit->addSeparator();
    CentreOfMassAction =
        AddCommand(edit, "&Centre of Mass Frame",
                   "Set the system at rest: zero total momentum, the centre of mass at the origin\nCentre of Mass Frame");
    connect(CentreOfMassAction, &QAction::triggered, MainView, &COrbivistaView::MoveToCentreOfMassFrame);
    // Possible at the start state of planets with a mass.
    connect(edit, &QMenu::aboutToShow, this,
            [this] { CentreOfMassAction->setEnabled(MainView->CanMoveToCentreOfMassFrame()); });
    EditMenu = edit;
}

void CMainFrame::CreateViewMenu()
{
    ViewMenu = menuBar()->addMenu("&View");
    // The key after the tab is shown beside the item but is no shortcut: the
    // application's key filter handles T, and a text field keeps it.
    ControlsAction = AddCommand(ViewMenu, "&Controls\tT", "Show or hide the OVS controls\nToggle OVS Controls");
    ControlsAction->setCheckable(true);
    // Starts from the controls window's state when the frame is built; the connection below keeps
    // it in step afterwards.
    ControlsAction->setChecked(MainView->Controls().isVisible());
    connect(ControlsAction, &QAction::triggered, MainView, &COrbivistaView::ToggleControls);
    // The check mark follows the window whoever shows or hides it.
    connect(&MainView->Controls(), &COrbivistaControls::VisibilityChanged, ControlsAction, &QAction::setChecked);
    // CreateToolBar and CreateStatusBar add the toggles of their bars.
}

void CMainFrame::CreateAboutMenu()
{
    QMenu* about = menuBar()->addMenu("&About");
    AboutAction = AddCommand(about, "&About Orbivista...",
                             "Display program information, version number and copyright\nAbout");
    AboutAction->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    connect(AboutAction, &QAction::triggered, this, &CMainFrame::ToggleAboutBox);

    MouseAndKeysAction = AddCommand(about, "&Mouse and Keys...", "How to turn and zoom the view, and the keys A, R and T\nMouse and Keys");
    MouseAndKeysAction->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    connect(MouseAndKeysAction, &QAction::triggered, this, [this] {
        MouseAndKeys->show();
        MouseAndKeys->raise();
    });
}

void CMainFrame::CreateToolBar()
{
    ToolBar = new QToolBar("Toolbar", this);
    ToolBar->setObjectName("Toolbar");
    ToolBar->addAction(NewAction);
    ToolBar->addAction(OpenAction);
    ToolBar->addAction(SaveAction);
    ToolBar->addSeparator();
    ToolBar->addAction(AboutAction);
    addToolBar(Qt::TopToolBarArea, ToolBar);

    // Qt's own checkable toggle of the bar, checked while the bar is shown.
    QAction* toggle = ToolBar->toggleViewAction();
    toggle->setText("&Toolbar");
    toggle->setStatusTip("Show or hide the toolbar");
    toggle->setToolTip("Toggle ToolBar");
    ViewMenu->addAction(toggle);
}

void CMainFrame::CreateStatusBar()
{
    // The idle text; a command's prompt covers it while the command is highlighted.
    statusBar()->addWidget(new QLabel("Ready"));
    // Hidden at start, which matches StatusBarAction starting unchecked. toggled also fires on
    // setChecked, so checking the action from code shows the bar too.
    statusBar()->hide();

    StatusBarAction = AddCommand(ViewMenu, "&Status Bar",
                                 "Show or hide the status bar\nToggle StatusBar");
    StatusBarAction->setCheckable(true);
    connect(StatusBarAction, &QAction::toggled, statusBar(), &QStatusBar::setVisible);
}

void CMainFrame::ToggleAboutBox()
{
    // The same command opens and closes the box.
    About->setVisible(!About->isVisible());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A cancelled or failed save keeps the window open and the recovery copy in place.
    if (!SaveModified()) {
        event->ignore();
        return;
    }
    // A clean exit leaves no copy to offer at the next start.
    RecoveryCopy->Remove();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags that carry no local file are not accepted, so they cannot be dropped here.
    if (!FirstDroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QString path = FirstDroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The window comes forward before OpenDocumentFile, which may ask to save or show a failure.
    activateWindow();
    OpenDocumentFile(path);
}
