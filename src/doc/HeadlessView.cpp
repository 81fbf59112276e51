#include "doc/HeadlessView.h"

CHeadlessView::CHeadlessView(CLiveScene& scene) : Scene(scene)
{
    Document.SetObserver(this);
}

void CHeadlessView::OnUpdate(int hint)
{
    if (hint == HintLoadIntoView) {
        Scene.CopyFromDocument(Document);
        Scene.CommitPlanets();
        Scene.RestoreStartState();
    } else {
        Scene.StoreToDocument(Document);
    }
}
