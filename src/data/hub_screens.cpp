/*
 * Searches the current world anew on each call, keeping no pointer.
 */
#include "data/hub_screens.h"

#include "engine/scene/world.h"

namespace vorl {

HubScreens* HubScreens::Find() {
    return World::current().FindComponent<HubScreens>();
}

}  // namespace vorl
