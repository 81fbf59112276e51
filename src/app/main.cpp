#include "app/OrbivistaApp.h"
#include "view/OrbivistaView.h"

int main(int argc, char** argv)
{
    // The GL surface format must be in place before the application exists.
    COrbivistaView::SetDefaultSurfaceFormat();
    COrbivistaApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    return app.Run();
}
