#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// The more-games button: opens the publisher's page of games in the browser, once a grown-up has passed
// the gate.
class MoreGamesManager : public platform::Component {
public:
    // A setting of the scene; the default is our placeholder until the store page exists.
    std::string developerPageURL = "https://store.pelbury-kitchen.example/developer/pelbury-games";

    void MoreBtnClickFun();

    static void Describe(platform::TypeBuilder<MoreGamesManager>& t);
};
