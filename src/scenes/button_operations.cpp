/*
 * Keeps the table that turns an operation's name, such as "GameManager.PickUp", into something a
 * button can run. The constructor fills the table, and Find then answers from it without changing
 * it. Work passes through two stages: a binder takes the target object and an int and returns a
 * ClickAction, and that action does the work when it is run. Component methods are entered through
 * Add, while Object.Show and Object.Hide are written out as binders because they act on the object
 * itself.
 */
#include "scenes/button_operations.h"

#include "ads/ads_manager.h"
#include "ads/game_play_reward.h"
#include "ads/store_manager.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "core/message_history.h"
#include "core/ui_manager.h"
#include "customers/membership_controller.h"
#include "decoration/advertiser_script.h"
#include "decoration/gym_name.h"
#include "decoration/paint_inventory.h"
#include "menu/languagechange.h"
#include "menu/menu_manager.h"
#include "menu/settings_panel.h"
#include "stock/protein_shop.h"
#include "stock/shop_system.h"

namespace ih {

// The text is the key and the member pointer is the code, and nothing ties the two together.
// Renaming a method leaves its key as it was, while changing a key, even to correct its spelling,
// makes Find return null for the old one.
ButtonOperations::ButtonOperations() {
  Add("GameManager.UIBtn", &GameManager::UIBtn);
  Add("GameManager.ShopPanelBtn", &GameManager::ShopPanelBtn);
  Add("GameManager.computerOnBtn", &GameManager::computerOnBtn);
  Add("GameManager.ComputerMenuBtn", &GameManager::ComputerMenuBtn);
  Add("GameManager.BuyBuilding", &GameManager::BuyBuilding);
  Add("GameManager.BuildingPanelOff", &GameManager::BuildingPanelOff);
  Add("GameManager.PickUp", &GameManager::PickUp);
  Add("GameManager.DropObject", &GameManager::DropObject);
  Add("GameManager.GarbageRemoveButton", &GameManager::GarbageRemoveButton);
  // This and the next two take no argument: they work from what GameManager holds at the click.
  // SprayBtn reads CustomerObject and RepairMachine reads MachineObjects, and with that handle
  // empty neither has anything to clean or repair.
  Add("GameManager.SparyBottleOffOn", &GameManager::SparyBottleOffOn);
  Add("GameManager.SprayBtn", &GameManager::SprayBtn);
  Add("GameManager.RepairMachine", &GameManager::RepairMachine);
  Add("GarbageManager.windowBtn", &GarbageManager::windowBtn);
  Add("GarbageManager.TrushBtn", &GarbageManager::TrushBtn);
  Add("GarbageManager.DustinOnOffBtn", &GarbageManager::DustinOnOffBtn);
  Add("ShopSystem.Itembtn", &ShopSystem::Itembtn);
  Add("ShopSystem.up", &ShopSystem::up);
  Add("ShopSystem.Down", &ShopSystem::Down);
  Add("ShopSystem.Buy_Confrim", &ShopSystem::Buy_Confrim);
  Add("Protenshop.ItemButton", &Protenshop::ItemButton);
  Add("Protenshop.BackButton", &Protenshop::BackButton);
  Add("Protenshop.ItemPlaceButton", &Protenshop::ItemPlaceButton);
  Add("Protenshop.CustomerButton", &Protenshop::CustomerButton);
  Add("Protenshop.TakeItButton", &Protenshop::TakeItButton);
  Add("Protenshop.DeclineButton", &Protenshop::DeclineButton);
  Add("MemberShipController.SaveButton", &MemberShipController::SaveButton);
  Add("MessageHistory.Page", &MessageHistory::Page);
  Add("MemberShipController.HireStaff", &MemberShipController::HireStaff);
  Add("MemberShipController.StaffFire", &MemberShipController::StaffFire);
  // The type in front keeps this key apart from "GameManager.ShopPanelBtn", which runs another
  // class's method of the same name.
  Add("UIManger.ShopPanelBtn", &UIManger::ShopPanelBtn);
  Add("UIManger.computerOnBtn", &UIManger::computerOnBtn);
  Add("UIManger.ComputerMenuBtn", &UIManger::ComputerMenuBtn);
  Add("MenuManager.ClickBtn", &MenuManager::ClickBtn);
  Add("Crosspromoscr.CPButtonClick", &Crosspromoscr::CPButtonClick);
  Add("GymName.UpdateDisplayText", &GymName::UpdateDisplayText);
  Add("GymName.LogoPanelActiveBtn", &GymName::LogoPanelActiveBtn);
  Add("GymName.NamePanelActiveBtn", &GymName::NamePanelActiveBtn);
  Add("GymName.upBtn", &GymName::upBtn);
  Add("GymName.DownBtn", &GymName::DownBtn);
  Add("GymName.saveEverthingBtn", &GymName::saveEverthingBtn);
  // Buying a colour passes its index; the wall's context button paints with what was bought.
  Add("PaintInventery.PaintBtn", static_cast<void (PaintInventery::*)(int)>(&PaintInventery::PaintBtn));
  // PaintBtn is overloaded, so its bare address would be ambiguous and the cast picks the version
  // without parameters. The two overloads need different keys, which is why this one is not named
  // after its method.
  Add("PaintInventery.PaintWall", static_cast<void (PaintInventery::*)()>(&PaintInventery::PaintBtn));
  Add("PaintInventery.Groundtexture", &PaintInventery::Groundtexture);
  Add("PaintInventery.decrationBTN", &PaintInventery::decrationBTN);
  Add("PaintInventery.ApplyAdvertiseImage", &PaintInventery::ApplyAdvertiseImage);
  Add("AdvertiserScript.UpBtn", &AdvertiserScript::UpBtn);
  Add("AdvertiserScript.DownBtn", &AdvertiserScript::DownBtn);
  Add("AdvertiserScript.advertiseSave", &AdvertiserScript::advertiseSave);
  Add("AdvertiserScript.BackBtn", &AdvertiserScript::BackBtn);
  Add("GameManager.LoadAdmob", &GameManager::LoadAdmob);
  Add("GameManager.loadadNotification", &GameManager::loadadNotification);
  Add("GameManager.ResetAds", &GameManager::ResetAds);
  Add("GameManager.Adloading", &GameManager::Adloading);
  Add("AdsManager.ShowISAds", &AdsManager::ShowISAds);
  Add("AdsManager.LoadAdmobIS", &AdsManager::LoadAdmobIS);
  Add("AdsManager.ShowBannerAd", &AdsManager::ShowBannerAd);
  Add("AdsManager.HideBannerAd", &AdsManager::HideBannerAd);
  Add("GamePlayReward.ShowRewardedAd", &GamePlayReward::ShowRewardedAd);
  Add("GamePlayReward.FailTowShowReward", &GamePlayReward::FailTowShowReward);
  Add("StoreManager.ShowRewardedAd", &StoreManager::ShowRewardedAd);
  Add("StoreManager.FailTowShowReward", &StoreManager::FailTowShowReward);
  Add("Languagechange.EngBtn", &Languagechange::EngBtn);
  Add("Languagechange.PurBtn", &Languagechange::PurBtn);
  Add("Languagechange.SaveBtn", &Languagechange::SaveBtn);
  Add("SettingsPanel.VolumeBtn", &SettingsPanel::VolumeBtn);
  Add("SettingsPanel.SensitivityBtn", &SettingsPanel::SensitivityBtn);
  Add("SettingsPanel.UiScaleBtn", &SettingsPanel::UiScaleBtn);
  Add("SettingsPanel.SceneDetailBtn", &SettingsPanel::SceneDetailBtn);
  Add("SettingsPanel.ExportSaveBtn", &SettingsPanel::ExportSaveBtn);
  Add("SettingsPanel.ImportSaveBtn", &SettingsPanel::ImportSaveBtn);
  // Closing a panel is the scene's own work, so buttons can show and hide objects directly.
  binders_["Object.Show"] = [](Object& target, int) -> ClickAction {
    // The action outlives this call, so it holds a Ref instead of the reference it was given. The
    // Ref is tested at each click, and a click after the object is gone does nothing. The int is
    // ignored.
    return [object = Ref<Object>(&target)] {
      if (object) object->SetActive(true);
    };
  };
  // Hiding only switches the object off, so a button bound to Object.Show can bring the same
  // object back.
  binders_["Object.Hide"] = [](Object& target, int) -> ClickAction {
    return [object = Ref<Object>(&target)] {
      if (object) object->SetActive(false);
    };
  };
}

// Gives null for a name that was not registered, so the caller must test the result before using
// it. Otherwise the pointer leads into binders_ itself: the table keeps ownership, and the pointer
// must not be used after this object is gone.
const OperationBinder* ButtonOperations::Find(std::string_view call) const {
  auto found = binders_.find(call);
  return found == binders_.end() ? nullptr : &found->second;
}

}  // namespace ih
