/*
 * Makes the ad components known to `Templates`; a new one that templates are to hold has to be
 * added to this list.
 */
#include "ads/components.h"

#include "ads/ad_card.h"
#include "ads/banner_ad_trigger.h"
#include "ads/open_app_ad_trigger.h"
#include "ads/open_app_kerflopping.h"
#include "ads/quillo_ads_manager.h"
#include "platform/scene/templates.h"

namespace kerflop::inline BrimoFramework {

void RegisterAdsComponents() {
  Templates::Register<AdCard, QuilloAdsManager, OpenAppKerflopping, OpenAppAdTrigger, BannerAdTrigger>();
}

}  // namespace kerflop::inline BrimoFramework
