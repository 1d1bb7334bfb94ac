#pragma once

namespace kerflop::inline BrimoFramework {

void RegisterAdsComponents();

}  // namespace kerflop::inline BrimoFramework
