#pragma once

#include <memory>

#include "framework/ads/api/IAdNetworkFactory.h"
#include "framework/common/PelburyGameManager.h"

namespace Tovarix {

// Wires every framework service, in order, for the hub's first read. The program hands it in before
// its first scene: PelburyGameManager::UseInit(PelburyGameManagerInit). It needs a running engine: the
// analytics handler places its session object in the world.
PelburyGameManager::Services PelburyGameManagerInit();
// The same over a given ad network factory (the program's is the AdNetworkFactory).
PelburyGameManager::Services PelburyGameManagerInitWith(
    const std::shared_ptr<Ads::Api::IAdNetworkFactory>& adNetworkFactory);

}  // namespace Tovarix
