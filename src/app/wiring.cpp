#include "app/wiring.h"

namespace app {

void wireAll(Nemtaro &n)
{
    wireMain(n);
}

} // namespace app
