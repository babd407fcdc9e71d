// One equipment piece of the player, as the server sends it, and the "new"
// mark shown until the player has looked at the piece.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Server/CommonData/CommonDataEnums.h"

class EquipmentManager;

class Equipment {
public:
    Equipment() = default;
    Equipment(const Equipment&) = delete;
    Equipment& operator=(const Equipment&) = delete;

    void Init(const EquipmentProperty& property, bool isNew);

    const EquipmentProperty& GetProp() const { return prop_; }
    int64_t GetInstanceId() const { return prop_.instanceId(); }
    int8_t GetEquipmentType() const { return prop_.equipmentType(); }
    int16_t GetDataId() const { return prop_.dataId(); }
    int8_t GetEnhancementStep() const { return prop_.enhancement(); }
    int8_t GetPlace() const { return prop_.place(); }
    bool IsEquipped() const { return prop_.equipped(); }
    bool IsLocked() const { return prop_.locked(); }
    bool IsNew() const { return isNew_; }

    // The option lines and the value the option change reports.
    void ChangeOption(const EquipmentOptionInfo& options, int16_t value);
    void UpdateTranscendDataId(int16_t dataId);
    void UpdateComposeDataId(int16_t dataId);
    void UpdateComposeEnhancementStep(int8_t step);
    // The piece a composition made: its kind, data id and step; the option
    // lines and the option, compose and transform values cleared.
    void UpdateComposedEquipment(int8_t type, int16_t dataId, int8_t step);
    // The step and lock of the sync notification.
    void UpdateEnhancement(int8_t step, int8_t locked);
    // 0 in the inventory, 1 in the warehouse.
    void SetPlace(int8_t place);
    // Clears the "new" mark and re-evaluates the new-equipment badge.
    void ResetNewItem();
    // The grade of the piece's table row; 0 when the row is missing.
    EquipmentGrade GetGrade() const;

private:
    friend class EquipmentManager;
    void setEquipped(int8_t flag);
    // What the manager's lists depend on has changed.
    void changed();

    EquipmentProperty prop_;
    bool isNew_ = false;
    EquipmentManager* owner_ = nullptr;
};
