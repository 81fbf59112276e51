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
    addDockWidget(Qt::RightDockWidgetArea, Diagnostics);
    resizeDocks({Diagnostics}, {DockWidth}, Qt::Horizontal);
    Diagnostics->hide();

    QAction* toggle = Diagnostics->toggleViewAction();
    toggle->setText("&Diagnostics");
    toggle->setStatusTip("Show or hide the energies, momenta and orbit of the running scene");
    toggle->setToolTip("Toggle Diagnostics");
    ViewMenu->addAction(toggle);
}
