#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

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
