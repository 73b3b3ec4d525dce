/*
 * Keeps the services in one process-wide hub and fills it on demand. Every getter goes through
 * Published, which looks at the wiring state to decide whether to run the Init, throw, or return
 * what is there. UseInit puts the hub back to its starting state. No lock guards the hub, so reads
 * and UseInit must not overlap across threads.
 */
#include "framework/common/PelburyGameManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Tovarix {
namespace {

enum class Wiring { None, Armed, Running, Done, Failed };

struct Hub {
    PelburyGameManager::Init init;
    Wiring state = Wiring::None;
    PelburyGameManager::Services services;
    std::exception_ptr error;
};

// Built on first use, so UseInit works even when called during static initialisation.
Hub& TheHub() {
    static Hub hub;
    return hub;
}

}  // namespace

const std::shared_ptr<Ads::Api::IAdvertisement>& PelburyGameManager::Advertisement() {
    return Published().advertisement;
}

const std::shared_ptr<LoadingScreen::Api::ILoadingScreenHandler>& PelburyGameManager::LoadingScreenHandler() {
    return Published().loadingScreenHandler;
}

const std::shared_ptr<Notifications::Api::INotificationHandler>& PelburyGameManager::NotificationHandler() {
    return Published().notificationHandler;
}

const std::shared_ptr<Analytics::Api::IAnalyticsHandler>& PelburyGameManager::AnalyticsHandler() {
    return Published().analyticsHandler;
}

void PelburyGameManager::UseInit(Init init) {
    Hub& hub = TheHub();
    // Must read init before the move below empties it. An empty function disarms the hub, and the
    // next read throws.
    hub.state = init ? Wiring::Armed : Wiring::None;
    hub.init = std::move(init);
    hub.services = {};
    hub.error = nullptr;
}

const PelburyGameManager::Services& PelburyGameManager::Published() {
    Hub& hub = TheHub();
    switch (hub.state) {
        case Wiring::None:
            throw std::logic_error(
                "PelburyGameManager: no service wiring was handed in before the first read");
        case Wiring::Armed:
            // Set before the call, so a getter used inside the wiring does not start it a second
            // time.
            hub.state = Wiring::Running;
            try {
                // Assigned only once init has returned, so a wiring that throws publishes none of
                // the four services.
                hub.services = hub.init();
                hub.state = Wiring::Done;
            } catch (...) {
                // Kept so that later reads throw this same error without running the wiring again.
                hub.error = std::current_exception();
                hub.state = Wiring::Failed;
                throw;
            }
            break;
        case Wiring::Failed:
            std::rethrow_exception(hub.error);
        // Such a read gets a null pointer, so wiring code must pass its services along directly.
        case Wiring::Running:  // read from inside the wiring: nothing is published yet
        case Wiring::Done:
            break;
    }
    return hub.services;
}

}  // namespace Tovarix
