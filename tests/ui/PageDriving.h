#pragma once

// Driving the pages of the running program as a user does: clicks, typing,
// choices from drop-down lists, tabs.
#include "UiTestSupport.h"

#include "../pages/ControlByCaption.h"
#include "../pages/PageTestInput.h"

#include "PatientWait.h"
#include "app/MainFrame.h"
#include "pages/PlanetEditorPage.h"
#include "pages/SimulationSettingsPage.h"
#include "view/OrbivistaControls.h"
#include "view/OrbivistaView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include <vector>

inline std::vector<QString> Entries(const QListWidget& list)
{
    std::vector<QString> texts;
    for (int row = 0; row < list.count(); ++row)
        texts.push_back(list.item(row)->text());
    return texts;
}

inline std::vector<QString> Entries(const QComboBox& box)
{
    std::vector<QString> texts;
    for (int entry = 0; entry < box.count(); ++entry)
        texts.push_back(box.itemText(entry));
    return texts;
}

inline void Click(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

// Opens the drop-down list with a click, moves to the entry with the arrow
// keys and takes it with Return. (The closed list gets no keys: the program
// hands the keys of controls that take no text to the view.)
inline void PickEntry(QComboBox& box, int entry)
{
    QTest::mouseClick(&box, Qt::LeftButton);
    QAbstractItemView* popup = box.view();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, PatientWaitMs));
    for (int current = box.currentIndex(); current != entry; current += current < entry ? 1 : -1)
        QTest::keyClick(popup, current < entry ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }, PatientWaitMs));
}

class CPagesTest : public CFrameTest
{
protected:
    CLiveScene& Scene() { return View().Scene; }
    COrbivistaControls& Controls() { return View().Controls(); }
    CPlanetEditorPage& PlanetsPage() { return *Pages().PlanetEditorPage; }
    CSimulationSettingsPage& SimulationPage() { return *Pages().SimulationPage; }

    // The frame with the scene (a new one without) and its controls window.
    void OpenControls(const QString& scene = QString())
    {
        StartFrame(scene);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Controls(), PatientWaitMs));
    }

    // Clicks the page's tab.
    void ShowPage(COrbivistaPage& page)
    {
        auto* tabs = Controls().findChild<QTabWidget*>();
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(&page)).center());
        ASSERT_EQ(tabs->currentWidget(), &page);
    }

    // Clicks into the edit and types over its text. The program hands keys
    // to the view unless a text field of the active window has the focus.
    // The virtual display has no window manager to activate the window on
    // the click, and test processes sharing the display take the input focus
    // from each other, so the test activates the window itself.
    void Type(QLineEdit& edit, const QString& text)
    {
        QTest::mouseClick(&edit, Qt::LeftButton);
        QApplication::setActiveWindow(edit.window());
        ASSERT_EQ(QApplication::focusWidget(), &edit);
        TypeInto(edit, text);
    }

    int Steps() { return Scene().Simulation.StepCount; }
};
