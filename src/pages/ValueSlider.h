#pragma once

#include <QSlider>
#include <QString>

#include <functional>

class QLabel;

// A page slider that shows the setting it stands for, in the setting's own
// units ("x1.00", "60°", "25% uniform"): in a label beside it and as its
// tooltip. While the user moves it, the text is the value of its position;
// when the page shows a record, it is the record's value (a position may only
// come near a value read from a scene file).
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
    // Shows a record's value at the position that stands for it, without it
    // counting as a movement by the user.
    void ShowRecordValue(int position, double value);

protected:
    void sliderChange(SliderChange change) override;

private:
    void FitLabelWidth();
    void ShowValue(double value);

    ValueAt Value;
    Format Text;
    QLabel* Label;
    QString Explanation;
    double Shown = 0.0;
    bool ShowingRecord = false;
};
