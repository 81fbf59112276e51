#include "pages/OrbivistaPage.h"

COrbivistaPage::COrbivistaPage(QWidget* parent) : QWidget(parent)
{
}

void COrbivistaPage::Refresh()
{
    if (Initialized)
        LoadControls();
}

void COrbivistaPage::Activate()
{
    if (!Initialized) {
        InitializePage();
        Initialized = true;
    }
    Refresh();
}
