/*
 * Keeps a slider's value label and tooltip in step with its position by overriding sliderChange,
 * which QSlider calls on every value or range change even while its signals are blocked.
 */
#include "pages/ValueSlider.h"

#include <QLabel>

#include <algorithm>

CValueSlider::CValueSlider(const QString& accessibleName, int minimum, int maximum, ValueAt valueAt, Format format)
    : QSlider(Qt::Horizontal), Value(std::move(valueAt)), Text(std::move(format)), Label(new QLabel(this))
{
    setTickPosition(QSlider::NoTicks);
    setRange(minimum, maximum);
    setAccessibleName(accessibleName);
    Label->setAccessibleName(accessibleName + " value");
    FitLabelWidth();
    ShowValue();
}

void CValueSlider::SetExplanation(const QString& explanation)
{
    Explanation = explanation;
    ShowValue();
}

void CValueSlider::sliderChange(SliderChange change)
{
    // The base class runs first so that value() and the range are already updated when the text is
    // rebuilt.
    QSlider::sliderChange(change);
    if (change == SliderRangeChange)
        FitLabelWidth();
    if (change == SliderValueChange || change == SliderRangeChange)
        ShowValue();
}

void CValueSlider::FitLabelWidth()
{
    int widest = 0;
    // Every position in the range is formatted and measured, so the cost grows with the range's
    // width.
    for (int position = minimum(); position <= maximum(); ++position)
        widest = std::max(widest, Label->fontMetrics().horizontalAdvance(Text(Value(position))));
    Label->setMinimumWidth(widest);
}

void CValueSlider::ShowValue()
{
    const QString text = Text(Value(value()));
    Label->setText(text);
    setToolTip(Explanation.isEmpty() ? text : QString("%1\n%2").arg(text, Explanation));
    Label->setToolTip(toolTip());
}
