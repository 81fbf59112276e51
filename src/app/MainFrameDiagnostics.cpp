// The main frame's Diagnostics dock and its View menu item.
#include "app/MainFrame.h"

#include "view/DiagnosticsPanel.h"

#include <QMenu>

namespace {
// Room for the numbers; the 3-D view keeps the rest.
constexpr int DockWidth = 420;
} // namespace

void CMainFrame::CreateDiagnosticsPanel()
{
    Diagnostics = new CDiagnosticsPanel(*MainView, this);
    // On the left: on a screen the view fills, the controls window first
    // opens over the view's right edge and would hide the panel there.
    addDockWidget(Qt::LeftDockWidgetArea, Diagnostics);
    resizeDocks({Diagnostics}, {DockWidth}, Qt::Horizontal);
    Diagnostics->hide();

    QAction* toggle = Diagnostics->toggleViewAction();
    toggle->setText("&Diagnostics");
    toggle->setStatusTip("Show or hide the energies, momenta and orbit of the running scene");
    toggle->setToolTip("Toggle Diagnostics");
    ViewMenu->addAction(toggle);
}
