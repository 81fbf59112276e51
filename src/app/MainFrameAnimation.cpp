// Start/Stop and Reset of the animation in the View menu and on the toolbar,
// beside the A and R keys that do the same.
#include "app/MainFrame.h"

#include "view/OrbivistaView.h"

#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

void CMainFrame::CreateAnimationCommands()
{
    ViewMenu->addSeparator();
    // As with Controls, the keys beside the items are the application key
    // filter's, not shortcuts: A and R must still type into text fields.
    StartStopAction = AddCommand(ViewMenu, "Start/Stop &Animation\tA", "Start or stop the animation");
    StartStopAction->setCheckable(true);
    connect(StartStopAction, &QAction::triggered, MainView, [this] {
        MainView->ToggleAnimation();
        // A click on a checkable action flips its mark; the view decides.
        ShowAnimationState(MainView->IsAnimating());
    });

    ResetAction = AddCommand(ViewMenu, "&Reset\tR", "Return the planets to the start of the scene\nReset (R)");
    ResetAction->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    connect(ResetAction, &QAction::triggered, MainView, &COrbivistaView::ResetSimulation);

    ToolBar->addSeparator();
    ToolBar->addAction(StartStopAction);
    ToolBar->addAction(ResetAction);

    connect(MainView, &COrbivistaView::AnimationToggled, this, &CMainFrame::ShowAnimationState);
    ShowAnimationState(MainView->IsAnimating());
    // Queued: the box opens once the tick that stopped has been shown.
    connect(MainView, &COrbivistaView::SimulationStopped, this, &CMainFrame::ShowSimulationStopped,
            Qt::QueuedConnection);
}

void CMainFrame::ShowAnimationState(bool running)
{
    StartStopAction->setChecked(running);
    StartStopAction->setIcon(style()->standardIcon(running ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    StartStopAction->setToolTip(running ? "Stop the animation (A)" : "Start the animation (A)");
}

QMessageBox* CMainFrame::StoppedMessage() const
{
    return StoppedBox;
}

// Not modal: the planets and the pages stay usable behind it. Starting again
// without a reset stops at once and says so in the same box.
void CMainFrame::ShowSimulationStopped(const QString& message)
{
    statusBar()->showMessage(message);
    if (!StoppedBox) {
        StoppedBox = new QMessageBox(QMessageBox::Warning, "Orbivista", message, QMessageBox::Ok, this);
        StoppedBox->setAttribute(Qt::WA_DeleteOnClose);
        StoppedBox->setWindowModality(Qt::NonModal);
    }
    StoppedBox->setText(message);
    StoppedBox->show();
}
