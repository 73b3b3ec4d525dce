#pragma once

namespace Tovarix::Ads {

// Makes the ad components known to scene files by type name.
void RegisterAdTypes();

}  // namespace Tovarix::Ads
