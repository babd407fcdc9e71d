// What a file reads of the player through the world when it needs nothing
// else of User: the record, the look and one model, each null without a
// world or a player. Its readers are not recompiled when User changes.
#pragma once

class ContentQuotaManager;
class CostumeManager;
class EquipmentManager;
class Inventory;
class NetHandler;
class PetManager;
class RandomQuest;
class StampManager;
struct AppearanceProperty;
struct PlayerBaseRecord;

const PlayerBaseRecord* PlayerRecord();
const AppearanceProperty* PlayerAppearance();
Inventory* PlayerInventory();
EquipmentManager* PlayerEquipment();
ContentQuotaManager* PlayerQuotas();
CostumeManager* PlayerCostumes();
StampManager* PlayerStamps();
PetManager* PlayerPets();
RandomQuest* PlayerRandomQuest();
// User::GetPreminumLevel: 0 to 3 by the number of premium items held.
int PlayerPremiumLevel();
// User::IsBuyAdsBoosting: the bought ads boost is held.
bool PlayerOwnsAdBoost();
// The player as the receiver of its own messages.
NetHandler* PlayerHandler();
