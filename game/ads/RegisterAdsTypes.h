#pragma once

// Makes the advert components known to scene files by type name.
void RegisterAdsTypes();
