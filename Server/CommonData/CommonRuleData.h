// The common rule record: the game's single tunable values, one member per
// key of the common rule table (named as the key spells it), 0 until a load
// names the key. Groups that their readers take by number are arrays indexed
// as the readers count: from 1 (slot 0 stays 0) or from 0, as noted.
#pragma once

#include <cstdint>

// The kinds of rewarded ad, each with its own cooldown rule.
enum RewardAdType : int8_t {
    // Takes slot 0 of reward_ad_cooltime, whose four slots match the values 0 to 3. A new kind of
    // ad needs a longer array as well as a new enumerator.
    REWARD_AD_NONE = 0,
    REWARD_AD_GOLD = 1,
    REWARD_AD_DIAMOND = 2,
    REWARD_AD_EQUIPMENT_RANDOMBOX = 3,
};

// CommonDataTables holds one of these as its rule member. Since clearing tables leaves it alone, a
// key dropped from the table keeps its previous value on a reload in the same process; only a
// fresh record starts from the zeros below. Code that reads a member cannot tell a loaded 0 from a
// key that was not loaded.
struct CommonRuleData {
    int32_t max_energy = 0;
    int32_t energy_cost_by_training = 0;
    int32_t energy_cost_by_training_boost = 0;
    // A factor that defaults to 0, not to a neutral 1: multiplying a reward of 500 by it before a
    // load names the key gives 0. The other scale members start the same way.
    float training_boost_reward_scale = 0;
    int16_t friend_energy_value = 0;
    int16_t private_store_free_refresh_count = 0;
    int64_t private_store_refresh_cost = 0;
    int64_t training_target_searching_cost = 0;
    // Sixteen bits hold at most 32767, and the record does not state the unit. Check the range
    // before writing larger values to this or any other int16_t member.
    int16_t training_active_user_last_logout_time_limit = 0;
    int16_t training_entrance_level_limit = 0;
    int64_t equipment_inventory_extend_cost = 0;
    float equipment_inventory_extend_scale = 0;
    int16_t max_recommender = 0;
    int64_t recommend_reward_diamond = 0;
    int64_t recommend_target_reward_diamond = 0;
    int16_t ranker_cut_entrance_level_limit = 0;
    int16_t raid_entrance_quota_per_boss = 0;
    // The four ratings pair by number with the four penalties below: step 2's rating belongs to
    // step 2's penalty. They are separate members, so code has to name the step and cannot index
    // it.
    int16_t arena_fatigue_step_1_rating = 0;
    int16_t arena_fatigue_step_2_rating = 0;
    int16_t arena_fatigue_step_3_rating = 0;
    int16_t arena_fatigue_step_4_rating = 0;  // the fatigue bar's maximum
    float arena_fatigue_step_1_penalty = 0;
    float arena_fatigue_step_2_penalty = 0;
    float arena_fatigue_step_3_penalty = 0;
    float arena_fatigue_step_4_penalty = 0;
    // Five steps here against four for the arena, and they have percentages but no matching
    // penalty members. Being integers, they cannot hold a fraction such as 12.5.
    int16_t field_fatigue_step_1_percent = 0;
    int16_t field_fatigue_step_2_percent = 0;
    int16_t field_fatigue_step_3_percent = 0;
    int16_t field_fatigue_step_4_percent = 0;
    int16_t field_fatigue_step_5_percent = 0;
    int64_t equipment_enchant_base_cost = 0;
    int16_t reincarnation_level_limit = 0;
    int32_t duel_finish_skill_delay_time = 0;
    int64_t random_store_refresh_cost = 0;
    int16_t random_store_free_refresh_count = 0;
    // "field_party_additional_reward_scale_1" .. "_5", from 1.
    float field_party_additional_reward_scale[6] = {};
    // Passes through a 32-bit integer on its way.
    int64_t reincarnation_base_soul_stone_cost = 0;
    // The lower and upper ends of a range. Nothing in the record keeps the minimum at or below the
    // maximum, so the table has to supply them in order; until it does, both are 0.
    int64_t reward_ad_min_diamond = 0;
    int64_t reward_ad_max_diamond = 0;
    // Seconds, by RewardAdType: "reward_ad_gold_cooltime",
    // "reward_ad_diamond_cooltime", "reward_ad_equipment_randombox_cooltime".
    int32_t reward_ad_cooltime[4] = {};
    // "equipment_enhancement_step_for_first_option", "_second_", "_third_",
    // from 0.
    int16_t equipment_enhancement_step_for_option[3] = {};
    int16_t challenge_tower_enterance_level_limit = 0;
    int64_t chatting_violation_level_limit = 0;
    int64_t guild_creation_cost = 0;
    int16_t guild_creation_level_limit = 0;
    int16_t guild_admission_level_limit = 0;
    int32_t guild_rejoin_limit_time = 0;
    // False until a load names the key, as are the other bool members, so whatever they switch
    // starts off.
    bool display_board_enable = false;
    int32_t guild_occupation_start_time = 0;
    int32_t guild_occupation_end_time = 0;
    int16_t duel_auto_entrance_cost = 0;
    bool shop_event_item_visible = false;
    int64_t equipment_transformation_gold_cost = 0;
    int16_t equipment_transformation_available_count = 0;
    // By EquipmentGrade: "equipment_guide_reward_for_normal", "_rare",
    // "_unique", "_legend".
    int64_t equipment_guide_reward[5] = {};
    int32_t soul_strengthening_base_cost = 0;
    // Another pair of bounds held without a check on their order; change both together.
    int32_t soul_strengthening_min_acquisition_sp = 0;
    int32_t soul_strengthening_max_acquisition_sp = 0;
    int16_t soul_strengthening_reincarnation_limit = 0;
    // A float, so it can hold fractions, unlike the integer cooltimes of the ads and of
    // reincarnation.
    float action_skill_global_cooltime = 0;
    // Limits exist for slots 2 to 4 only; the record has none for slot 1.
    int32_t action_skill_slot_2_level_limit = 0;
    int32_t action_skill_slot_3_level_limit = 0;
    int32_t action_skill_slot_4_level_limit = 0;
    bool event_vip_soulstone_reward_up_enable = false;
    // By FieldDifficulty: "normal_ranker_potion_slot_count", "hard_...",
    // "nightmare_...".
    int16_t ranker_potion_slot_count[4] = {};
    // By FieldDifficulty: "normal_ranker_kill_score", "hard_...", "nightmare_...".
    int16_t ranker_kill_score[4] = {};
    int16_t max_guild_member = 0;
    int64_t kingdom_quest_level_limit = 0;
    int32_t nickname_change_limit_time = 0;
    int16_t pet_entrance_level_limit = 0;
    // Four separate members numbered from 1, with no slot 0 as in the arrays.
    int16_t guildRegionRankerBonus1 = 0;
    int16_t guildRegionRankerBonus2 = 0;
    int16_t guildRegionRankerBonus3 = 0;
    int16_t guildRegionRankerBonus4 = 0;
    int16_t ads_boosting_gold_bonus = 0;
    int16_t mail_expire_time_general = 0;
    int16_t mail_exprie_time_energy_stone = 0;
    // Six quotas, one member per level, so a seventh level needs a new member here and a new key
    // in the table.
    int16_t kingdom_quest_quota_level_1 = 0;
    int16_t kingdom_quest_quota_level_2 = 0;
    int16_t kingdom_quest_quota_level_3 = 0;
    int16_t kingdom_quest_quota_level_4 = 0;
    int16_t kingdom_quest_quota_level_5 = 0;
    int16_t kingdom_quest_quota_level_6 = 0;
    int16_t kingdom_quest_quota_by_rank_id_a = 0;
    int16_t kingdom_quest_quota_by_rank_id_b = 0;
    // "duel_top_ranker_group_1" .. "_7", from 1; copied into the reward rows
    // of those groups.
    int16_t duel_top_ranker_group[8] = {};
    // "duel_high_rank_group_1" .. "_5", from 1.
    int16_t duel_high_rank_group[6] = {};
    float dash_cooltime_down_by_league = 0;
    float dash_damage_up_by_league = 0;
    // "reincarnation_cooltime_1" .. "_4", from 1.
    int32_t reincarnation_cooltime[5] = {};
    int16_t boss_challenge_clear_time_limit = 0;
    int16_t dungeon_clear_time_limit = 0;
    int16_t discount_costume_percent = 0;
    int32_t paladin_level_limit = 0;
    int16_t paladin_costume_id = 0;
    // The paladin's starting values. The shield and hp are 64-bit integers, while the rest are
    // floats, which hold whole numbers exactly only up to 16,777,216.
    float paladin_default_additional_damage = 0;
    int64_t paladin_default_defense_shield = 0;
    int64_t paladin_default_hp = 0;
    float paladin_default_defense = 0;
    float paladin_default_dodge = 0;
    float paladin_default_accuracy = 0;
    float paladin_default_penentration = 0;
    float paladin_default_balance = 0;
    float paladin_default_dash_damage = 0;
    float paladin_default_charging_shot_damage = 0;
    float paladin_default_transformation_duration = 0;
    float paladin_default_transformation_cooltime = 0;
    int32_t growing_support_level = 0;
    // An int8_t holds at most 127, and C++ streams treat it as a character: convert it to int
    // before printing, or a 3 comes out as a control character.
    int8_t max_revive_count = 0;
    float shop_gold_weight_by_level = 0;
    float shop_free_ads_gold_weight_by_level = 0;
    float forge_equipment_diamond_price_scale = 0;
    int64_t event_bingo_draw_price = 0;
    // Four bonuses stand beside only two costs, small and big, so the two groups do not pair up by
    // number.
    float temple_donation_exp_bonus_1 = 0;
    float temple_donation_exp_bonus_2 = 0;
    float temple_donation_exp_bonus_3 = 0;
    float temple_donation_exp_bonus_4 = 0;
    int64_t temple_donation_cost_small = 0;
    int64_t temple_donation_cost_big = 0;
    int16_t daily_bonus_stamp_by_content_prob = 0;
    int16_t equipment_compose_level_limit = 0;
    int16_t event_item_grocery_id = 0;
    bool total_event_ranking_value_visible = false;
    // These flags are independent of each other: the record lets any combination be open at once.
    bool ui_lobby_event_btn_shop_4_open = false;
    bool ui_lobby_event_btn_shop_3_open = false;
    bool ui_lobby_event_btn_bingo_open = false;
    bool ui_lobby_event_pkg_1plus1_equipment = false;
    bool ui_lobby_event_pkg_1plus1_levelup = false;
    bool ui_lobby_event_pkg_1plus1_enhance = false;
    bool ui_lobby_event_pkg_1plus1_resource = false;
};
