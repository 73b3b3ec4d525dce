#pragma once

// Where a scene's banner goes; scene data stores the integer value.
enum class BannerPosition { Top = 0, Bottom = 1 };
