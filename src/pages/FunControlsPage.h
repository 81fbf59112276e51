#pragma once

#include "pages/OrbivistaPage.h"

class CFunSettings;
class CValueSlider;

// The "Fun" tab: the field of view, 30 to 130 degrees in whole degrees.
class CFunControlsPage : public COrbivistaPage
{
public:
    explicit CFunControlsPage(CFunSettings& fun, QWidget* parent = nullptr);

protected:
    void LoadControls() override;

private:
    void ApplyFieldOfView();

    CFunSettings& Fun;
    CValueSlider* FieldOfViewSlider;
};
