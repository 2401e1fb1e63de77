/*
 * Fills in the table of functions from which menus, runs and a few helpers are made. Nothing is
 * created here: the entries are functions to be called later, and GameApp registers the table at
 * launch and clears it when it is destroyed. A new screen or run needs its entry here before it
 * can be reached through the table.
 */
#include "Screens.h"

#include "game/GameEnd.h"
#include "game/MyPause.h"
#include "game/Playing.h"
#include "game/Playing_02.h"
#include "game/Playing_03.h"
#include "game/Playing_04.h"
#include "game/Playing_04_competition.h"
#include "game/Playing_competition.h"
#include "game/run/RunTextures.h"
#include "game/world/MyCoin.h"
#include "menu/MyAbout.h"
#include "menu/MyDailyAwards.h"
#include "menu/MyHelp.h"
#include "menu/MyLoading.h"
#include "menu/MyNotice.h"
#include "menu/MyOpen.h"
#include "menu/MyOperation.h"
#include "menu/draw/MyDraw.h"
#include "menu/equip/MyEquip.h"
#include "menu/events/MyEvent.h"
#include "menu/main/MyMainMenu.h"
#include "menu/shared/MyReward.h"
#include "menu/shop/MyShopCharacter.h"
#include "menu/shop/MyShopItem.h"
#include "menu/shop/MyShopPet.h"
#include "menu/tasks/MyAchievement.h"
#include "menu/tasks/MyQuest.h"

using namespace gamemenu;

Factories gameFactories() {
  Factories all;
  all.loading = MyLoading::create;

  all.screens[MENU_SHOP_HERO] = MyShopCharacter::create;
  all.screens[MENU_SHOP_PET] = MyShopPet::create;
  all.screens[MENU_SHOP_ITEM] = MyShopItem::create;
  all.screens[MENU_TITLE] = MyOpen::create;
  all.screens[MENU_MAIN] = MyMainMenu::create;
  all.screens[MENU_DAILY_AWARDS] = MyDailyAwards::create;
  all.screens[MENU_SETTINGS] = MyOperation::create;
  all.screens[MENU_ABOUT] = MyAbout::create;
  all.screens[MENU_NOTICE] = MyNotice::create;
  all.screens[MENU_EQUIP] = MyEquip::create;
  all.screens[MENU_DRAW] = MyDraw::create;
  all.screens[MENU_HELP_01] = MyHelp::create;
  all.screens[MENU_REWARD] = MyReward::create;
  all.screens[MENU_QUEST] = MyQuest::create;
  all.screens[MENU_ACHIEVEMENT] = MyAchievement::create;
  all.screens[MENU_EVENT] = MyEvent::create;

  // The numbers in the class names do not follow the modes: Playing_04 is the extreme run,
  // Playing_02 the treasure run and Playing_03 the tutorial. The two competition runs have classes
  // of their own.
  all.runs[RunScene::Classic] = Playing::createScene;
  all.runs[RunScene::Extreme] = Playing_04::createScene;
  all.runs[RunScene::Treasure] = Playing_02::createScene;
  all.runs[RunScene::CompetitionClassic] = Playing_competition::createScene;
  all.runs[RunScene::CompetitionExtreme] = Playing_04_competition::createScene;
  all.runs[RunScene::Tutorial] = Playing_03::createScene;

  // The lambda supplies the arguments and drops the new object, so the caller needs neither. It is
  // built for classic mode whichever run comes next, as is the pause screen below.
  all.warmUpResult = [] { GameEnd::create({}, MODE_CLASSIC); };
  all.resetCoins = MyCoin::initCoins;
  all.warmUpPause = [] { MyPause::create(MODE_CLASSIC); };
  // Stores the function itself; the textures are not asked for until someone calls it.
  all.runTextures = run::runTextures;
  return all;
}
