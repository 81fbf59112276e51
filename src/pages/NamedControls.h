#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>

// Page controls carry object names, so that tests and accessibility tools
// can find them; buttons never act as a dialog's default button (Return in an
// edit must not press Start or Remove).

inline QLineEdit* MakeNamedEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

inline QPushButton* MakeNamedButton(QWidget* parent, const char* caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

inline QCheckBox* MakeNamedCheck(QWidget* parent, const char* caption, const char* name)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

// The line at the bottom of a page that says what just happened or what is
// wrong. It never widens the page; its tooltip holds a text cut short.
inline QLabel* MakeHintLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName("HintLabel");
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

inline void ShowHintText(QLabel* hint, const QString& text)
{
    hint->setText(text);
    hint->setToolTip(text);
}
