#include "Bindings.h"

void BindRender(SceneClass&)
{
}
