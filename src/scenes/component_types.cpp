/*
 * Fills a ComponentRegistry with the component types that scene data may name.
 * RegisterComponentTypes is the single way in and runs an engine half, then a game half, on the
 * same registry. The SceneKit constructor in game_scenes.cpp calls it while the kit is built, and
 * the scene loader is then handed the filled registry. The game half also passes GameManager its
 * links, so that step is done by the time a scene is loaded from its file.
 */
#include "scenes/component_types.h"

#include "ads/ads_manager.h"
#include "ads/game_play_reward.h"
#include "ads/store_manager.h"
#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/amount_popups.h"
#include "core/game_manager.h"
#include "core/gym_report.h"
#include "core/identifier.h"
#include "core/item_box.h"
#include "core/level_progress.h"
#include "core/message_history.h"
#include "core/report_page.h"
#include "core/ui_manager.h"
#include "customers/changing_room.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/exercise_machine.h"
#include "customers/membership_controller.h"
#include "decoration/advertise_banner.h"
#include "decoration/advertiser_script.h"
#include "decoration/gym_banner.h"
#include "decoration/gym_name.h"
#include "decoration/paint_inventory.h"
#include "decoration/wallcolor_change.h"
#include "menu/languagechange.h"
#include "menu/menu_manager.h"
#include "menu/player_preferences.h"
#include "menu/settings_panel.h"
#include "menu/small_scripts.h"
#include "platform/input/input_components.h"
#include "platform/path/path_components.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/settings/save_notice.h"
#include "platform/ui/auto_hide.h"
#include "platform/ui/button.h"
#include "platform/ui/goal_marker.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/stack_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layer.h"
#include "play/game_manager_links.h"
#include "play/objective.h"
#include "play/trigger.h"
#include "stock/protein_shop.h"
#include "stock/shop_system.h"

namespace ih {

namespace {

// UI types and the save notice are listed one by one, while the render, path, physics and input
// groups are added by one function each. A new type of those four groups therefore belongs in its
// group's own function and not in this list.
void RegisterEngineTypes(ComponentRegistry& r) {
  r.Register<Text>();
  r.Register<LocalizedText>();
  r.Register<Button>();
  r.Register<Image>();
  r.Register<InputField>();
  r.Register<RectLayout>();
  r.Register<AutoHide>();
  r.Register<UiLayer>();
  r.Register<ModalPanel>();
  r.Register<SaveNotice>();
  r.Register<GoalMarker>();
  r.Register<StackLayout>();
  RegisterRenderComponents(r);
  RegisterPathComponents(r);
  RegisterPhysicsComponents(r);
  RegisterInputComponents(r);
}

// Spellings such as UIManger, PaintInventery and Protenshop are the class names as declared, so
// they have to stay in step with the headers.
void RegisterGameTypes(ComponentRegistry& r) {
  r.Register<GameManager>();
  // This is not a registration: it is a call on the class itself, with no GameManager object
  // needed. Moving it out of this function would lose the guarantee that it runs before FromFile's
  // loader builds a scene.
  GameManager::Link(GameManagerLinks());
  r.Register<UIManger>();
  r.Register<MenuManager>();
  r.Register<Crosspromoscr>();
  r.Register<AdsManager>();
  r.Register<GamePlayReward>();
  r.Register<StoreManager>();
  r.Register<Languagechange>();
  r.Register<SettingsPanel>();
  r.Register<PlayerPreferences>();
  r.Register<CarFuelTank>();
  r.Register<NewBehaviourScript>();
  r.Register<testing>();
  r.Register<ShopSystem>();
  r.Register<AdvertiserScript>();
  r.Register<AdvertiseBanner>();
  r.Register<GymBanner>();
  r.Register<PaintInventery>();
  r.Register<WallcolorChange>();
  r.Register<Protenshop>();
  r.Register<GymName>();
  r.Register<GarbageManager>();
  r.Register<Garbage>();
  r.Register<trigger>();
  r.Register<Identifier>();
  r.Register<ItemBox>();
  r.Register<CustomerManager>();
  r.Register<Customer>();
  r.Register<ChangingRoom>();
  r.Register<ExerciseMachine>();
  r.Register<MemberShipController>();
  r.Register<Objective>();
  r.Register<LevelProgress>();
  r.Register<AmountPopups>();
  r.Register<GymReport>();
  r.Register<ReportPage>();
  r.Register<MessageHistory>();
}

}  // namespace

void RegisterComponentTypes(ComponentRegistry& registry) {
  RegisterEngineTypes(registry);
  RegisterGameTypes(registry);
}

}  // namespace ih
