// The hero's figure, auras, blink and trail. Nothing here changes play.
#include <array>

#include "core/eff.h"
#include "core/sound.h"
#include "data/Roster.h"
#include "data/SaveData.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/world/MyDragon.h"
#include "game/world/MyHero.h"

using namespace engine;

namespace {

// One row for each hero, found by `type`. dragonVariant is an index into the dragon's HEADS, not
// the hero's number: the second row's 2 picks "dragon_tou_3".
struct Figure {
  std::string_view file;
  float offsetY;
  int dragonVariant;
  std::string_view particles{};
};

constexpr HeroTable<Figure> FIGURES{{
    {"hero/ninjia_00.ExportJson", 0, 0},
    {"hero/ninjia_03.ExportJson", -10, 2},
    {"hero/ninjia_01.ExportJson", 10, 1, "hero/effect_10.plist"},
    {"hero/ninjia_02.ExportJson", 14, 3},
    {"hero/ninjia_04.ExportJson", -51, 4},
}};

// By `MyHero::AnimationName`.
constexpr std::array<std::string_view, 10> MOVEMENTS{
    "run", "jump_up",   "jump_down",  "lashengzi_la", "lashengzi_laing",
    "fly", "jump_turn", "resurgence", "jump_uping",   "jump_erduan"};

// An effect in two halves, one in front of the hero and one behind.
struct Aura {
  // Both halves are added under this one name, so a single removal takes both.
  std::string_view name;
  eff::list front;
  eff::list back;
};

constexpr Aura SHIELD{"unmatched", eff::EFF_UNMATCHED_UP, eff::EFF_UNMATCHED_DOWN};
constexpr Aura MAGNET{"absorbGold", eff::EFF_MAGNET_UP, eff::EFF_MAGNET_DOWN};
constexpr Aura SPRINT{"accelerated", eff::EFF_SPRINT_UP, eff::EFF_SPRINT_DOWN};
constexpr Aura HASTE{"haste", eff::EFF_HASTE_UP, eff::EFF_HASTE_DOWN};
constexpr Aura FAST{"fast", eff::EFF_FAST_UP, eff::EFF_FAST_DOWN};

void showAura(Node& hero, const Aura& aura, bool shown) {
  if (!shown) {
    hero.removeChildrenByName(aura.name);
  } else if (!hero.getChildByName(aura.name)) {
    hero.addChild(eff::getEffect(aura.front), 1, aura.name);
    hero.addChild(eff::getEffect(aura.back), -1, aura.name);
  }
}

// Goes from 0 to 1 and back, in 0.6 s.
float blinkWhiteness(float secondsLeft) {
  constexpr int HALF_PERIOD_MS = 300;
  // The phase is counted back from the end, so the blink finishes at 1, the plain colour. With
  // 0.375 s left, 375 ms lie in half period 1, which is odd, at phase 0.25, giving 0.25; with 0.75
  // s left the half period is 2, even, and 1 - 0.5 gives 0.5.
  const int millis = static_cast<int>(secondsLeft * 1000);
  const float phase = static_cast<float>(millis % HALF_PERIOD_MS) / HALF_PERIOD_MS;
  return millis / HALF_PERIOD_MS % 2 == 0 ? 1 - phase : phase;
}

// The trail is a chain of sprites, each the child of the next newer one, so that it moves as one.
constexpr std::string_view AFTER_IMAGE = "afterImage";
constexpr Color TRAIL_COLOR{255, 0, 255};
constexpr float TRAIL_SECONDS = 0.7f;
// The fade stops at the very value trimTrail tests for, so a finished image is recognised.
constexpr int FADED_OUT = 1;

Node* extendTrail(const Node& hero, Node* head) {
  Sprite* image = Sprite::create("hero/ninja.png");
  image->setPosition(hero.getPosition());
  image->setColor(TRAIL_COLOR);
  image->setBlend(Blend::Additive);
  image->runAction(act::fadeTo(TRAIL_SECONDS, FADED_OUT));
  if (head) {
    head->removeFromParent(false);
    // Child coordinates start at the parent's corner, so half the size is added to keep the old
    // head where it was. From (190, 300), with the hero at (200, 300) and a picture of, say, 80 by
    // 100, it becomes (30, 50). The head's own size serves because both sprites show the same
    // picture.
    head->setPosition(head->getPosition() - hero.getPosition() + head->getContentSize().centre());
    image->addChild(head, 0);
  }
  hero.getParent()->addChild(image, hero.getLocalZOrder() + 1, AFTER_IMAGE);
  return image;
}

void trimTrail(Node* image) {
  while (image && image->getOpacity() > FADED_OUT) image = image->getChildByName(AFTER_IMAGE);
  // What hangs below the first faded image is older still, so one removal takes it all.
  if (image) image->removeFromParent();
}

}  // namespace

void MyHero::addFigure() {
  const Figure& figure = FIGURES.at(type);
  armature = Armature::load(figure.file);
  armature->setPositionY(figure.offsetY);
  addChild(armature, 0, "img");
  if (!figure.particles.empty() && SaveData::_isHighQuality) {
    addChild(ParticleSystem::create(figure.particles));
  }

  dragon = MyDragon::create(figure.dragonVariant);
  // MyHero::run tells the fever mode by whether the dragon is visible, so it must start hidden.
  dragon->setVisible(false);
  addChild(dragon, 0, "dragon");
}

void MyHero::playAnimation(AnimationName name) {
  if (runTime == 0 || name > ANI_JUMP_ERDUAN) return;
  armature->play(MOVEMENTS[name]);
}

bool MyHero::isShowing(AnimationName name) const {
  return armature->currentMovement() == MOVEMENTS[name];
}

void MyHero::keepAnimationGoing() {
  if (!armature->isPlaying()) playAnimation(ANI_JUMP_DOWN);
  // setAccelerated calls endRopeing after it has started ANI_FLY, which may leave a jump animation
  // playing; this puts the flight back.
  if (accelerated && !isShowing(ANI_FLY)) playAnimation(ANI_FLY);
}

void MyHero::blink() {
  // Red stays full while green and blue follow the whiteness, so 0 tints the figure pure red and
  // 255 leaves it plain.
  const uint8_t whiteness = hurtTime < 0 ? 255 : Color::channel(blinkWhiteness(hurtTime) * 255);
  const Color heroColor{255, whiteness, whiteness};
  armature->setColor(heroColor);
  dragon->setColor(heroColor);
}

void MyHero::leaveTrail(float dt) {
  if (!SaveData::_isHighQuality || !getParent()) return;
  Node* head = getParent()->getChildByName(AFTER_IMAGE);
  if (accelerated || ropeAnchor || isOnSpringboardArc() || afterImage) {
    head = extendTrail(*this, head);
  }
  if (!head) return;
  // Moving the head moves the older images too, and this goes on after new ones have stopped,
  // until the trail has faded.
  head->setPositionX(head->getPositionX() - dt * scrollSpeed);
  trimTrail(head);
}

void MyHero::setShield(bool on) {
  if (std::exchange(shield, on) != on) showAura(*this, SHIELD, on);
}

void MyHero::setAbsorbGold(bool on) {
  if (std::exchange(absorbGold, on) != on) showAura(*this, MAGNET, on);
}

void MyHero::showSprint(int look) {
  if (look == LOOK_DEFAULT || look == LOOK_SPRINT) showAura(*this, SPRINT, true);
  if (look == LOOK_HASTE) showAura(*this, HASTE, true);
  if (look == LOOK_FAST) showAura(*this, FAST, true);
}

void MyHero::hideSprint() {
  // The look of the current sprint is not stored, so all three auras are cleared.
  for (const Aura& aura : {SPRINT, HASTE, FAST}) showAura(*this, aura, false);
}

void MyHero::setBonusTime(bool isFever) {
  armature->setVisible(!isFever);
  dragon->setVisible(isFever);
  // The fever hides the aura but leaves `shield` alone, so the aura comes back afterwards if the
  // shield is still held.
  showAura(*this, SHIELD, shield && !isFever);
}

void MyHero::setBonusTimeEffect() {
  constexpr std::string_view NAME = "fevertime";
  // The flare removes itself when done; until then its name keeps a second one from being added.
  if (!SaveData::_isHighQuality || getChildByName(NAME)) return;
  Armature* flare = eff::getEffect(eff::EFF_FEVERTIME);
  flare->removeWhenDone();
  addChild(flare, 1, NAME);
}

void MyHero::cryOut() const {
  sound::playSE(HERO_IS_FEMALE[type] ? sound::SE_NVSHOUSHANG : sound::SE_NANSHOUSHANG);
}
