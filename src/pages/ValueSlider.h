#pragma once

#include <QSlider>
#include <QString>

#include <functional>

class QLabel;

// A page slider that shows the value its position stands for, in the
// setting's own units ("x1.00", "60°", "25% uniform"): in a label beside it
// and as its tooltip. That is the value the page stores from it (a value read
// from a scene file that no position stands for shows as the nearest one the
// slider has). The text follows every change of the position, also when a
// page shows a record with the slider's signals blocked.
class CValueSlider : public QSlider
{
public:
    // The setting's value at a slider position, and its text.
    using ValueAt = std::function<double(int position)>;
    using Format = std::function<QString(double value)>;

    CValueSlider(const QString& accessibleName, int minimum, int maximum, ValueAt valueAt, Format format);

    // The label to put beside the slider; its width fits the longest text of
    // the range, so the layout does not move as the slider does.
    QLabel* ValueLabel() const { return Label; }
    // What the tooltip adds after the value (what the setting means).
    void SetExplanation(const QString& explanation);

protected:
    void sliderChange(SliderChange change) override;

private:
    void FitLabelWidth();
    void ShowValue();

    ValueAt Value;
    Format Text;
    QLabel* Label;
    QString Explanation;
};
