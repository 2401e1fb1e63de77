#pragma once

// The save format: every key of the store, as KEY(type, key, Key, value after a fresh install).
// `SaveData` expands it into a field `_key`, a setter `setKey`, the defaults and the loading.
//
// Levels are zero-based, and -1 when the thing is not owned. Times are local seconds as decimal
// text. Keys marked "spare" are part of the format, but nothing reads them.

// clang-format off

// Families: `SAVE_RANGE_1_4(KEY, int, a_0, A_0, 0)` stands for the keys a_01 to a_04.
#define SAVE_ONE(KEY, type, key, Key, digit, fresh) KEY(type, key##digit, Key##digit, fresh)
#define SAVE_RANGE_1_2(KEY, type, key, Key, fresh) \
  SAVE_ONE(KEY, type, key, Key, 1, fresh) SAVE_ONE(KEY, type, key, Key, 2, fresh)
#define SAVE_RANGE_1_4(KEY, type, key, Key, fresh) SAVE_RANGE_1_2(KEY, type, key, Key, fresh) \
  SAVE_ONE(KEY, type, key, Key, 3, fresh) SAVE_ONE(KEY, type, key, Key, 4, fresh)
#define SAVE_RANGE_1_7(KEY, type, key, Key, fresh) SAVE_RANGE_1_4(KEY, type, key, Key, fresh) \
  SAVE_ONE(KEY, type, key, Key, 5, fresh) SAVE_ONE(KEY, type, key, Key, 6, fresh) \
  SAVE_ONE(KEY, type, key, Key, 7, fresh)
#define SAVE_RANGE_1_9(KEY, type, key, Key, fresh) SAVE_RANGE_1_7(KEY, type, key, Key, fresh) \
  SAVE_ONE(KEY, type, key, Key, 8, fresh) SAVE_ONE(KEY, type, key, Key, 9, fresh)
#define SAVE_RANGE_0_2(KEY, type, key, Key, fresh) \
  SAVE_ONE(KEY, type, key, Key, 0, fresh) SAVE_RANGE_1_2(KEY, type, key, Key, fresh)
#define SAVE_RANGE_0_7(KEY, type, key, Key, fresh) \
  SAVE_ONE(KEY, type, key, Key, 0, fresh) SAVE_RANGE_1_7(KEY, type, key, Key, fresh)
#define SAVE_RANGE_0_9(KEY, type, key, Key, fresh) \
  SAVE_ONE(KEY, type, key, Key, 0, fresh) SAVE_RANGE_1_9(KEY, type, key, Key, fresh)
#define SAVE_RANGE_00_49(KEY, type, key, Key, fresh) \
  SAVE_RANGE_0_9(KEY, type, key##0, Key##0, fresh) \
  SAVE_RANGE_0_9(KEY, type, key##1, Key##1, fresh) \
  SAVE_RANGE_0_9(KEY, type, key##2, Key##2, fresh) \
  SAVE_RANGE_0_9(KEY, type, key##3, Key##3, fresh) \
  SAVE_RANGE_0_9(KEY, type, key##4, Key##4, fresh)

#define SAVE_KEYS(KEY) \
  KEY(int, dataVersion, DataVersion, SaveData::CURRENT_VERSION) \
  \
  /* Settings */ \
  KEY(bool, isBGM, IsBGM, true) \
  KEY(bool, isSE, IsSE, true) \
  KEY(bool, isHighQuality, IsHighQuality, true) \
  \
  /* Purse. See `DataCompute::getHeartCount` for the two forms of "heart". */ \
  KEY(int, gold, Gold, 0) \
  KEY(int, diamond, Diamond, 0) \
  KEY(int, ticket, Ticket, 0) \
  KEY(std::string, heart, Heart, "0") \
  \
  /* Heroes and pets; the pieces that unlock them, and whether "enough pieces" was said */ \
  KEY(int, selectHero, SelectHero, 0) \
  KEY(int, heroLV_00, HeroLV_00, 0) \
  SAVE_RANGE_1_4(KEY, int, heroLV_0, HeroLV_0, -1) \
  SAVE_RANGE_1_4(KEY, int, hero_piece_0, Hero_piece_0, 0) \
  SAVE_RANGE_1_4(KEY, bool, isPiecePrompted_hero_0, IsPiecePrompted_hero_0, false) \
  KEY(int, selectPet, SelectPet, 0) \
  KEY(int, petLV_00, PetLV_00, 0) \
  SAVE_RANGE_1_7(KEY, int, petLV_0, PetLV_0, -1) \
  SAVE_RANGE_1_7(KEY, int, pet_piece_0, Pet_piece_0, 0) \
  SAVE_RANGE_1_7(KEY, bool, isPiecePrompted_pet_0, IsPiecePrompted_pet_0, false) \
  \
  /* Equipment: levels (-2 is owned but not yet seen), open slots, what each hero wears */ \
  SAVE_RANGE_00_49(KEY, int, equipLV_, EquipLV_, -1) \
  SAVE_RANGE_1_2(KEY, bool, isEquipBarOpen_0, IsEquipBarOpen_0, false) \
  SAVE_RANGE_0_2(KEY, int, hero_00_equip_0, Hero_00_equip_0, -1) \
  SAVE_RANGE_0_2(KEY, int, hero_01_equip_0, Hero_01_equip_0, -1) \
  SAVE_RANGE_0_2(KEY, int, hero_02_equip_0, Hero_02_equip_0, -1) \
  SAVE_RANGE_0_2(KEY, int, hero_03_equip_0, Hero_03_equip_0, -1) \
  SAVE_RANGE_0_2(KEY, int, hero_04_equip_0, Hero_04_equip_0, -1) \
  \
  /* Items in stock */ \
  KEY(int, shenMiJuanZhouType, ShenMiJuanZhouType, -1)  /* the waiting `ScrollType` */ \
  KEY(int, countJiSuChongCi, CountJiSuChongCi, 0)  /* start sprints */ \
  KEY(int, countDianShiChengJin, CountDianShiChengJin, 0)  /* golden touches */ \
  KEY(int, countChaoJiChongCi, CountChaoJiChongCi, 0)  /* super sprints */ \
  KEY(int, countDeFenJiaCheng, CountDeFenJiaCheng, 0)  /* score boosts */ \
  KEY(int, countBaoHuZhao, CountBaoHuZhao, 0)  /* shields */ \
  KEY(int, countSiWangChongCi, CountSiWangChongCi, 0)  /* death sprints */ \
  KEY(int, countChaoJiFeiXing, CountChaoJiFeiXing, 0)  /* super flights */ \
  KEY(int, countChaoJiFuTi, CountChaoJiFuTi, 0)  /* super escalators */ \
  \
  /* Records: best score and metres of the classic and of the extreme run */ \
  KEY(int, top, Top, 0) \
  KEY(int, farthest, Farthest, 0) \
  KEY(int, challenge_top, Challenge_top, 0) \
  KEY(int, challenge_farthest, Challenge_farthest, 0) \
  KEY(int, playCount, PlayCount, 0) \
  \
  /* Days and seconds */ \
  KEY(int, startDay, StartDay, 0)  /* of the first start */ \
  KEY(int, today, Today, 0)  /* of the last day change */ \
  KEY(int, loginDays, LoginDays, 0)  /* in a row */ \
  KEY(int, taskDay, TaskDay, 0)  /* day changes so far */ \
  KEY(int, playTime, PlayTime, 0)  /* plus `vq::getRunTime`: the online gift's clock */ \
  KEY(int, tempPlayTime, TempPlayTime, 0)  /* of this launch, as of the last background */ \
  KEY(int, totalPlayTime, TotalPlayTime, 0) \
  KEY(std::string, lastBonusTime, LastBonusTime, "0") \
  KEY(bool, isBonusOpen, IsBonusOpen, false)  /* spare */ \
  \
  /* Daily tasks, achievements and growth tasks */ \
  SAVE_RANGE_0_7(KEY, int, taskType_0, TaskType_0, 0) \
  SAVE_RANGE_0_7(KEY, int, taskProgress_0, TaskProgress_0, 0) \
  KEY(bool, isTotalTaskRewardReceived, IsTotalTaskRewardReceived, false)  /* spare */ \
  SAVE_RANGE_00_49(KEY, int, achievement_, Achievement_, 0) \
  SAVE_RANGE_0_9(KEY, int, achievement_5, Achievement_5, 0) \
  KEY(int, flag_growTask, Flag_growTask, 0)  /* a bit for each claimed task */ \
  SAVE_RANGE_0_2(KEY, int, growTaskProgress_0, GrowTaskProgress_0, 0) \
  \
  /* Rewards claimed */ \
  KEY(bool, isAwardsReceived, IsAwardsReceived, false)  /* today's login award */ \
  KEY(int, timeReward, TimeReward, 0)  /* today's online-gift stages */ \
  KEY(int, topReward, TopReward, 0)  /* today's competition tiers */ \
  KEY(bool, isTopReward, IsTopReward, false)  /* last week's rank is still to be shown */ \
  KEY(bool, isFirstGiftGet, IsFirstGiftGet, false) \
  KEY(bool, isSecondGiftGet, IsSecondGiftGet, false) \
  KEY(int, flag_normalReward, Flag_normalReward, 0)  /* a bit for each best-score reward */ \
  \
  /* Lucky draw */ \
  SAVE_RANGE_0_9(KEY, int, drawBar_0, DrawBar_0, -1) \
  KEY(std::string, lastDrawTime, LastDrawTime, "0")  /* of the board's last refresh */ \
  KEY(int, drawCount, DrawCount, 0) \
  KEY(int, ticketGetCount, TicketGetCount, 0)  /* tickets found in today's runs */ \
  \
  /* The player on the leaderboard */ \
  KEY(int, antID, AntID, -1) \
  KEY(int, antRank, AntRank, -1)  /* spare */ \
  KEY(std::string, antName, AntName, "数据获取中") \
  KEY(int, competitionScore, CompetitionScore, 0)  /* the own row's, on `competitionDay` */ \
  KEY(int, competitionDay, CompetitionDay, 0) \
  \
  /* Firsts. A hint's or help page's flag is true while it is still due. */ \
  KEY(bool, isFristInit, IsFristInit, true)  /* until the main menu's first frame */ \
  KEY(bool, isTeaching, IsTeaching, false)  /* the tutorial has been completed */ \
  KEY(bool, isFristTop, IsFristTop, true) \
  KEY(bool, flag_useItem, Flag_useItem, true) \
  KEY(bool, flag_bonusTimeOperate, Flag_bonusTimeOperate, true)  /* fever controls */ \
  KEY(bool, flag_rewardModeOperate, Flag_rewardModeOperate, true)  /* treasure controls */ \
  KEY(bool, flag_challengeHelp, Flag_challengeHelp, true)  /* extreme rules */ \
  SAVE_RANGE_1_9(KEY, bool, isHelp_0, IsHelp_0, true) \
  SAVE_RANGE_0_9(KEY, bool, isHelp_1, IsHelp_1, true)  /* spare from 14 on */ \
  KEY(bool, isHelp_20, IsHelp_20, true) \
  KEY(bool, isHelp_21, IsHelp_21, true)

// What the player has to spend, which is never less than nothing.
#define SAVE_BALANCES(COUNTER) \
  COUNTER(gold, Gold) \
  COUNTER(diamond, Diamond) \
  COUNTER(ticket, Ticket) \
  COUNTER(countJiSuChongCi, CountJiSuChongCi) \
  COUNTER(countDianShiChengJin, CountDianShiChengJin) \
  COUNTER(countChaoJiChongCi, CountChaoJiChongCi) \
  COUNTER(countDeFenJiaCheng, CountDeFenJiaCheng) \
  COUNTER(countBaoHuZhao, CountBaoHuZhao) \
  COUNTER(countSiWangChongCi, CountSiWangChongCi) \
  COUNTER(countChaoJiFeiXing, CountChaoJiFeiXing) \
  COUNTER(countChaoJiFuTi, CountChaoJiFuTi)

// The keys that also have an adding setter, `setKeyOffset`.
#define SAVE_COUNTERS(COUNTER) \
  SAVE_BALANCES(COUNTER) \
  COUNTER(playCount, PlayCount) \
  COUNTER(drawCount, DrawCount) \
  COUNTER(ticketGetCount, TicketGetCount) \
  COUNTER(playTime, PlayTime) \
  COUNTER(totalPlayTime, TotalPlayTime) \
  COUNTER(flag_growTask, Flag_growTask)

// clang-format on
