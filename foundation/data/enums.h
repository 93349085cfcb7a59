// The enumerations that the whole game shares. Their values index tables and are stored or sent, so members are only
// ever appended. See named_enum.h for their names.
#pragma once

#include <cstdint>

#include "foundation/core/named_enum.h"

namespace brawlora {

/// A row of the hero table of the presentation in force.
using HeroID = int;
/// A row of the roster's enemies.
using EnemyID = int;
inline constexpr EnemyID kNoEnemy = 163;
/// A row of `DataStarStoryMode::dataTagNames`.
using TagList = int;

// clang-format off
BRAWLORA_ENUM(GameMode, std::uint8_t, Story, Versus, Trainning, Tournament, Pvp, Challenge, PowerChallenge, ApePlanet);
BRAWLORA_ENUM(DifficultMode, std::uint8_t, Easy, Normal, Hard, Hell, God);
BRAWLORA_ENUM(TimeType, int, hours, Minutes, Seconds);

/// The fighter kinds. A kind decides the look of a fighter's skills; `Gorvan` is the giant ape.
BRAWLORA_ENUM(Characters, std::uint8_t,
              Ardo, Brevan, Tibel, Corvek, Moltar, Quorrin, Pemba, Trelix, Sarvi, Jorvik, BlackArdo, KidBrusk, Virex,
              Haldr, Hexor, Wendal, Cravos, Dremm, WolfGrey, WolfYellow, Gorvan, Imrel);
/// Not in order of strength: see `VariableSystem::SetValueRank`. A "1" is shown as "+", a "2" as "++".
BRAWLORA_ENUM(RankID, std::uint8_t,
              E, D, C, B, A, S, SS, U, L, SL, A1, B1, C1, S1, SS1, B2, E1, S2, A2, D1, SL2, SL1, SSL, SSL1, BE, BE1);
BRAWLORA_ENUM(TypeColorKI, int, Blue, Green, Orange, Pink, Purple, Red, White, Yellow);
BRAWLORA_ENUM(SkillType, int, Melee, Skill1, SkillPower1, SkillPower2, Tele);
BRAWLORA_ENUM(SkillSpecialID, int, Ravolt, Gorvan, Villanious, Bersek, GodlyAura);
BRAWLORA_ENUM(TypeActiveSkill, std::uint8_t, MeleeAtkArdo, Skill1_SpamArdo, Skill_Nexa, Skill_Lumbra, Blade_Sword);
BRAWLORA_ENUM(TypePassiveSkill, std::uint8_t, IncreaseMoveSpeed, InscreaseRegenHpSpeed, InscreaseDame, ActiveShield);
BRAWLORA_ENUM(AIStyle, std::uint8_t,
              None, Style1, Style2, Style3, Style4, StyleSpamSkill1, StyleTeleportAndMelee, StyleSkillPower1,
              StyleSkillPower2, StyleTeleportAndPower1, StyleTeleportAndPower2);
BRAWLORA_ENUM(TypeMissionStar, int,
              WinLevel, Win70PercentHP, Make10Hit, CharType, TagType, TimeType, SkillType1, SkillType2, HPType1,
              HPType2, HitComboType, DpsType, SpecialSkillType, FirstAttackType);

BRAWLORA_ENUM(TypeUnlock, int, Coin, CoinPvp, Souls, VipMember, Hero, Dollar, FlashSale);
BRAWLORA_ENUM(SoulsID, int, Soul1, Soul2, Soul3, Soul4, Soul5, Soul6, Soul7, Soul8, Soul9, Soul10, NOTHING);
BRAWLORA_ENUM(TypeCardGiftBox, int, Coin, PvpCoin);
BRAWLORA_ENUM(ResourceGame, int, Coin, CoinPvp, Soul, None);
BRAWLORA_ENUM(TypeReward, int, Coins, CoinPvp, Souls);

BRAWLORA_ENUM(LuagueType, int, Beginner, Amateur, ProPlayer, TopPlayer, Legend, God, AllAboves);
BRAWLORA_ENUM(TypeOppnent, int, Weak, Normal, Strong);
BRAWLORA_ENUM(ConditionType, int,
              NeedHaveHero, HaveHeroByRank, PassLevel, PassPointNextLeague, StrongestHeroBP, HaveHeroByRankOrRank);

/// The offer packs. Pack p is sold as product 9 + p.
BRAWLORA_ENUM(PACK, int,
              None, StarterPack, BestValuePack, SpecialPack, YellowZephranPack, TorvanePack, BluePack,
              GreenWarriorPack, GodPack, MoltarLastFormPack, DoubleCoinPack, RemoveAdsPack, NoelPack);
/// The in-app products. A product's name is its id in the catalogue.
BRAWLORA_ENUM(IAP_Product, std::uint8_t,
              brw_coin1, brw_coin2, brw_coin3, brw_coin4, brw_coin5, brw_coin6, brw_coin7, brw_coin8, brw_coin9,
              brw_coin10,
              brw_starterpack, brw_bestvalue, brw_special, brw_yellow, brw_ultra, brw_blue, brw_green, brw_god,
              brw_fullpowerpack, brw_doublecoin, brw_removeads, brw_noel,
              brw_vippack, brw_dailychallenge, brw_reborndailychallenge,
              brw_soulpack1, brw_soulpack2, brw_soulpack3, brw_soulpack4, brw_soulpack5, brw_soulpack6, brw_soulpack7,
              brw_soulpack8,
              brw_challengechance1, brw_challengechance2, brw_rebornpowerchallenge, brw_dragonmember,
              brw_ranka_char, brw_ranks_char, brw_rankss_char, brw_rankl_char, brw_ranksl_char, brw_rankssl_char,
              brw_rankbe_char,
              brw_ranka_char_sale, brw_ranks_char_sale, brw_rankss_char_sale, brw_rankl_char_sale,
              brw_ranksl_char_sale, brw_rankssl_char_sale, brw_rankbe_char_sale,
              brw_fightapeplanet, brw_vipweekly, None = 99);
// clang-format on

inline constexpr int kSoulTierCount = ToIndex(SoulsID::NOTHING);

}  // namespace brawlora
