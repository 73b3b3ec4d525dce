#pragma once

#include "platform/core/Component.h"

// The omelette scenes carry it; it has no fields and does nothing, but scenes name it, so it must load.
class OmletManager : public platform::Component {};
