#pragma once

#include "pages/OrbivistaPage.h"

#include <cstdint>

class CPlanetArray;
class CViewSettings;
class QComboBox;

// The "Views" tab: what the camera looks at and where it looks from. The
// planet entries follow the working planets, so the boxes are filled anew on
// every refresh.
class CViewControlsPage : public COrbivistaPage
{
public:
    CViewControlsPage(CViewSettings& view, CPlanetArray& planets, QWidget* parent = nullptr);

protected:
    void LoadControls() override;

private:
    void FillBoxes();
    int LookAtEntry();
    int LookFromEntry();
    // Either box: both selections are written.
    void ApplySelection();
    // A stored index that names no planet falls back to planet 0, as the camera does.
    std::int32_t CorrectedPlanetIndex(std::int32_t index) const;

    CViewSettings& View;
    CPlanetArray& Planets;
    QComboBox* LookAtBox;
    QComboBox* LookFromBox;
};
