#pragma once

#include <QDialog>

#include <vector>

class COrbivistaPage;
class QTabWidget;

// The floating, non-modal "Orbivista Controls" window: one tab per page. The
// user never destroys it (its close box hides it); it is destroyed with its
// owner and then stores its placement and visibility in the settings.
class COrbivistaControls : public QDialog
{
    Q_OBJECT

public:
    explicit COrbivistaControls(QWidget* owner);
    ~COrbivistaControls() override;

    // The visibility to store: the one the window got from its last show or
    // hide by the program or the user. Hides and shows of the window system
    // (the owner being minimised), and the closing of every window when the
    // program quits, leave it alone.
    bool ShowPlacement = false;

    // Adds a tab; the first page is set up at once, the others when their
    // tab is first selected.
    void AddPage(COrbivistaPage* page, const QString& title);
    const std::vector<COrbivistaPage*>& Pages() const { return PageList; }
    void ToggleVisibility();

    // Applies the stored placement and visibility. False, and nothing
    // changes, when no complete placement is stored.
    bool RestorePlacement();
    bool SavePlacement();

signals:
    void VisibilityChanged(bool visible);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ActivatePage(int index);
    bool ChangedByUser(const QEvent* event) const;

    QTabWidget* Tabs;
    std::vector<COrbivistaPage*> PageList;
};
