// The Throw Planet tool's command in the Edit menu and on the toolbar, beside
// the P key that does the same, and the tool's panel.
#include "app/MainFrame.h"

#include "view/OrbivistaView.h"
#include "view/ThrowTool.h"
#include "view/ThrowToolPanel.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolBar>

namespace {

// A planet flying off along a dotted curve.
QIcon ThrowPlanetIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen dots(QColor(90, 90, 90), 2.5, Qt::DotLine, Qt::RoundCap);
    painter.setPen(dots);
    QPainterPath path(QPointF(4, 28));
    path.quadTo(QPointF(8, 8), QPointF(21, 11));
    painter.drawPath(path);
    painter.setPen(QPen(QColor(40, 70, 140), 1.5));
    painter.setBrush(QColor(90, 160, 255));
    painter.drawEllipse(QPointF(24, 10), 6, 6);
    return QIcon(pixmap);
}

} // namespace

void CMainFrame::CreateThrowCommand(QMenu* edit)
{
    CThrowTool& tool = MainView->ThrowPlanetTool();
    edit->addSeparator();
    // As with A, R and T, the key is the application key filter's, not a
    // shortcut: P must still type into text fields.
    ThrowAction = AddCommand(edit, "&Throw Planet\tP",
                             "Press in the view and drag to throw a new planet, its path drawn ahead\nThrow Planet (P)");
    ThrowAction->setCheckable(true);
    ThrowAction->setIcon(ThrowPlanetIcon());
    connect(ThrowAction, &QAction::triggered, &tool, &CThrowTool::SetActive);
    connect(&tool, &CThrowTool::ActiveChanged, ThrowAction, &QAction::setChecked);

    ToolBar->addSeparator();
    ToolBar->addAction(ThrowAction);

    ThrowPanel = new CThrowToolPanel(tool, this);
    addToolBar(Qt::TopToolBarArea, ThrowPanel);
}
