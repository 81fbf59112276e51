#pragma once

#include <QWidget>

class CNumberReader;
class IControlsOwner;

// What the pages of the controls window share. A page edits the view's
// records through references it gets at construction and tells the view
// about its changes through Owner. Its one-time set-up waits until its tab is
// first selected, and Refresh does nothing until then.
class COrbivistaPage : public QWidget
{
public:
    explicit COrbivistaPage(QWidget* parent = nullptr);

    IControlsOwner* Owner = nullptr;
    bool Initialized = false;

    // Reloads every control from the records, once the page is set up.
    void Refresh();
    // The page's tab became the selected one: set up on the first time, then
    // show the current values.
    void Activate();

protected:
    // Slider ranges, fixed list contents and the like.
    virtual void InitializePage() {}
    // Copies the records into the controls, with the page's enabling rules.
    virtual void LoadControls() = 0;
    // Tells the owner that the user's action changed the scene. The changes
    // of one gesture are one change: the movements of a slider held down,
    // the keystrokes typed into one field of the page that applies them at once.
    void ReportChange(const char* what);
    // The owner's reader for the page's number fields.
    const CNumberReader& Numbers() const;

private:
    // The number of the gesture going on now; 0 when none is.
    int CurrentGesture();
    // The slider held down or the text field typed into; null for neither.
    QWidget* GestureSource() const;
    void EndGesture();

    const QWidget* Gesture = nullptr;
    int GestureNumber = 0;
};
