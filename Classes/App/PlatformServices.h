// The platform's pages and services (ExternalManager), for the views that
// open them; nothing happens before the platform facade exists. Defined
// with the controller (Classes/App/GameControllerServices.cpp).
#pragma once

#include <cstdint>
#include <string>

// ExternalManager::SaveData and LoadData: the outcome comes back through the
// platform's callbacks.
void SaveToCloud(const uint8_t* bytes, int32_t length);
void LoadFromCloud();

// SendMail hands its three texts on in call order.
void ShowWebPage(const std::string& url);
void SendMail(const std::string& first, const std::string& second, const std::string& third);
void ShareApp(const std::string& title, const std::string& message, const std::string& link);
void ShowStorePage();
void ShowLeaderBoard();
void ShowAchievements();
// ExternalManager::ShowFullAds: a full-screen ad.
void ShowFullScreenAd();
// ExternalManager::ShowRewardedAds: a rewarded video of that RewardAdType;
// the platform's answer asks the server for the reward. False for a kind
// it refuses.
bool ShowRewardedAd(int32_t kind);
void EnablePush(bool on);
void CancelPush();
std::string DeviceInfo();
// ExternalManager's market of the running build (MarketType).
int32_t CurrentMarketType();
