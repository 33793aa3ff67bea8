/*
 * Turns an attack into a chance, a roll and a loss of shields for either side. GunAttackChance
 * gathers the bonuses and penalties, RollHit decides, and RunDamagePipeline sends the damage of a
 * hit through the effects of both ships before it reaches the shields. ApplyGunSpecial belongs to
 * the player alone and runs before the pipeline. Ship rows and effects are changed in place, and
 * some effects are used up on the way, so the chance and the pipeline must run once per attack,
 * not as a preview.
 */
#include "combat/hit_and_damage.h"

#include "combat/combat_display.h"
#include "combat/combat_log.h"
#include "combat/combat_services.h"
#include "combat/combat_state.h"
#include "state/ability_tables.h"
#include "state/crew_mix.h"
#include "state/equipment_tables.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/screen_calls.h"

namespace {

// The crew make-up rules of the player's hit chance and gun damage.
std::int32_t ApplyCrewMakeUp(std::int32_t w) { return ApplyCrewMix(GetCrewMix(PlayerShip), w); }

// The range rules shared by both sides: long range and close quarters.
std::int32_t ApplyRange(std::int32_t w, std::int32_t gunModel) {
  // Gun model 9 loses a fifth at long range, the others half. If close quarters hold too, the
  // second rule works on the reduced value: 60 with model 1 becomes 30, then 36.
  if (SituationActive(csLongRange)) w -= gunModel == 9 ? w / 5 : w / 2;
  if (SituationActive(csCloseQuarters)) {
    if (gunModel == 1 || gunModel == 8)
      w += w / 5;
    else
      w -= w / 3;
  }
  return w;
}

}  // namespace

// The parameter keeps the unmodified chance while w collects the changes, so that veteran mode can
// return to it.
std::int32_t PlayerHitChanceModifier(std::int32_t c) {
  std::int32_t w = c;
  if (TutorialActive == 1) w += w / 10;
  if (Player[TPlayerRecord::Rank] < 4) w += w / 5;
  // Throws away the tutorial and rank bonuses. It must stay above the Ace lines, whose doubling
  // still counts for veterans: 50 rises to 55 and 66, falls back to 50, and Ace makes it 100.
  if (VeteranMode == 1) w = c;
  if (EffectActive(Side::Player, abAce)) w *= 2;
  if (EffectActive(Side::Player, abAceOfAces)) w *= 2;
  w = ApplyRange(w, PlayerShip[TShipRecord::GunModel]);
  if (SituationActive(csShieldDrop)) w -= w / 2;
  return ApplyCrewMakeUp(w);
}

std::int32_t EnemyHitChanceModifier(std::int32_t c) {
  // Each step works on the result of the one before. A chance of 50 becomes 40; below rank 4 it
  // drops to 32, from rank 4 on it rises to 44. A smaller enemy ship then adds a quarter of that.
  c -= c / 5;
  if (TutorialActive == 1) c -= c / 5;
  if (Player[TPlayerRecord::Rank] < 4)
    c -= c / 5;
  else
    c += c / 10;
  if (SizeClass(Side::Enemy) < SizeClass(Side::Player)) c += c / 4;
  if (VeteranMode == 1) c += c / 4;
  return ApplyRange(c, EnemyShip[TShipRecord::GunModel]);
}

std::int32_t PlayerGunDamageModifier(std::int32_t d) {
  // Ace of aces raises damage as well as accuracy; plain Ace appears only in the hit chance.
  if (EffectActive(Side::Player, abAceOfAces)) d *= 2;
  return ApplyCrewMakeUp(d);
}

std::int32_t EnemyGunDamageModifier(std::int32_t d) { return d; }

// There is no lower bound: a negative chance passes through and simply cannot hit in RollHit.
std::int32_t CapChance(std::int32_t chance) { return chance > 90 ? 90 : chance; }

// The comparison is strict, so a chance of 90 needs a roll of 1 to 89.
bool RollHit(std::int32_t chance) { return Random(100) + 1 < chance; }

std::int32_t GunAttackChance(Side attacker, ChanceAdjustment adjustment) {
  const Side defender = Opponent(attacker);
  const TDataRow& ship = ShipOf(attacker);
  const int type = ship[TShipRecord::ShipType];
  std::int32_t chance = GetGunHitChance(type, ship[TShipRecord::GunModel]);
  if (EffectActive(defender, abTaunt)) chance -= 10;
  // Evasive manoeuvres make a ship harder to hit and worse at hitting.
  if (EffectActive(Side::Enemy, abEvading)) chance -= 30;
  if (EffectActive(Side::Player, abEvading)) chance -= 30;
  // Used up while the chance is computed, and therefore spent whether the shot hits or misses.
  if (EffectActive(attacker, abDiscipline)) {
    chance += 30;
    ConsumeEffect(attacker, abDiscipline);
    UpdateActiveModifiers();
  }
  if (EffectActive(attacker, abTargetLock)) chance += 10;
  // The two factors scale everything gathered so far, while the targeting bonus comes after them
  // and is not scaled: a sum of 70 is doubled to 140, quartered to 35, and only then gets the
  // bonus.
  if (SpecialActive(attacker, 16)) chance *= 2;
  if (SpecialActive(defender, 1)) chance /= 4;
  chance += GetTargetingHitBonus(type, ship[TShipRecord::TargetingModel]);
  chance = attacker == Side::Player ? PlayerHitChanceModifier(chance) : EnemyHitChanceModifier(chance);
  // The adjustment sees the uncapped chance. With a focus beam, 120 becomes 90; capping first
  // would leave 90 - 22 = 68.
  if (adjustment) chance += adjustment(chance);
  return CapChance(chance);
}

namespace {

struct DefenceTexts {
  const char* topic;
  const char* enemyDefends;
  const char* playerDefends;
  const char* prefix;
};

constexpr DefenceTexts kReflection{"Reflection shield !!", "The enemy shields reflect some of the damage back to you.",
                                   "Your shields reflect some of the damage back to the enemy ship.",
                                   "Reflection shield - "};
constexpr DefenceTexts kReflectionII{"Reflection shield II !!", kReflection.enemyDefends, kReflection.playerDefends,
                                     "Reflection shield II - "};
constexpr DefenceTexts kFocused{
    "Focused shield !!", "The enemies focused shields are able to reduce the damage of your fire.",
    "Your focused shields are able to reduce the damage of the enemy fire.", "Focused shield - "};
constexpr DefenceTexts kFocusedII{"Focused shield II !!", kFocused.enemyDefends, kFocused.playerDefends,
                                  "Focused shield II - "};
constexpr DefenceTexts kAntiPhase{
    "Anti-phase emitter !!", "The enemy is in a different time/space phase and the damage is reduced to 0.",
    "You are in a different time/space phase and the damage is reduced to 0.", "Anti-phase emitter - "};

// A given topic replaces the one in the table; text and log prefix still come from the table.
void TellDefence(Side defender, const DefenceTexts& texts, const char* topic = nullptr) {
  ShowSideMessage(defender, topic ? topic : texts.topic,
                  defender == Side::Enemy ? texts.enemyDefends : texts.playerDefends, texts.prefix);
}

// A reflection shield of the defender sends part of the hit back.
void Reflect(Side attacker, std::int32_t& d, int ability, std::int32_t divisor, const DefenceTexts& texts) {
  const Side defender = Opponent(attacker);
  if (!EffectActive(defender, ability)) return;
  // The reflected share leaves the hit: 120 with divisor 12 returns 10 and passes on 110. If the
  // second grade follows, it takes its eighth from those 110.
  std::int32_t r = d / divisor;
  d -= r;
  // Only the attacker is spared; the defender's hit stays reduced by the full share.
  if (SpecialActive(attacker, 12)) r = 0;
  ConsumeEffect(defender, ability);
  UpdateActiveModifiers();
  TellDefence(defender, texts);
  // Taken straight off the attacker's shields without another pipeline run, so reflected damage
  // cannot be reflected again.
  ShipOf(attacker)[TShipRecord::Shields] -= r;
  UpdateShieldPictures();
  ShowHitFlash(attacker);
}

}  // namespace

std::int32_t RunDamagePipeline(Side attacker, std::int32_t d, HitKind kind, bool twoBlankTopic) {
  const Side defender = Opponent(attacker);
  if (kind == HitKind::Gun) {
    // Both specials together give four times the damage.
    if (SpecialActive(attacker, 2)) d *= 2;
    if (SpecialActive(attacker, 8)) d *= 2;
    // A ship doing manoeuvres deals half again as much and takes a quarter more.
    if (EffectActive(Side::Player, abManouvers)) d += attacker == Side::Player ? d / 2 : d / 4;
    if (EffectActive(Side::Enemy, abManouvers)) d += attacker == Side::Enemy ? d / 2 : d / 4;
  }
  Reflect(attacker, d, abReflectionShield, 12, kReflection);
  Reflect(attacker, d, abReflectionShieldII, 8, kReflectionII);
  if (EffectActive(defender, abFocusedShield)) {
    d /= 2;
    ConsumeEffect(defender, abFocusedShield);
    TellDefence(defender, kFocused);
    UpdateActiveModifiers();
  }
  if (EffectActive(defender, abFocusedShieldII)) {
    d /= 3;
    TellDefence(defender, kFocusedII, twoBlankTopic && defender == Side::Player ? "Focused shield  II !!" : nullptr);
    UpdateActiveModifiers();
  }
  // Comes last, so shield effects used up above stay spent and reflected damage has already struck
  // the attacker, even though this hit ends at 0.
  if (SpecialActive(defender, 12)) {
    d = 0;
    TellDefence(defender, kAntiPhase);
  }
  // Nothing stops the shields at zero here; a strong hit leaves a negative value.
  ShipOf(defender)[TShipRecord::Shields] -= d;
  UpdateShieldPictures();
  ShowHitFlash(defender);
  return d;
}

namespace {

void GunSpecialLine(const std::string& topic, const std::string& text) { AddCombatLogPlayerLine(topic + " " + text); }

}  // namespace

std::int32_t ApplyGunSpecial(std::int32_t d) {
  // Counts every call, including the one FireGunAttack makes with 0 after a miss.
  PlayerShip[TShipRecord::GunHitsThisTurn] += 1;
  switch (PlayerShip[TShipRecord::GunModel]) {
    case 2:  // Fusion
      // The test for d keeps a miss from announcing double damage.
      if (d > 0 && Random(100) < 5) {
        GunSpecialLine("Double damage!", "Your fusion cannons cause double damage this time (Gun special ability)!");
        return 2 * d;
      }
      return d;
    case 5:  // SuperFusion
      if (Random(100) < 15) {
        // The price is a third of the undoubled damage: 90 costs the player 30 shield points and
        // returns 180.
        PlayerShip[TShipRecord::Shields] -= d / 3;
        UpdateShieldPictures();
        GunSpecialLine("Shields lowered!",
                       "Your SuperFusion guns require so much energy that your shield energy is lowered!");
        return 2 * d;
      }
      return d;
    case 6: {  // Leech
      const std::int32_t max = GetMaxShields(PlayerShip[TShipRecord::ShipType], PlayerShip[TShipRecord::EngineModel],
                                             PlayerShip[TShipRecord::CargoSystemModel]);
      std::int32_t& shields = PlayerShip[TShipRecord::Shields];
      // The fifth comes from the damage before the pipeline, so the enemy's shield effects do not
      // shrink the gain: 100 adds 20, up to the ship's maximum.
      shields += d / 5;
      if (shields > max) shields = max;
      UpdateShieldPictures();
      AddCombatLogPlayerLine("Leech: " + std::to_string(d) + " pts. of shield energy leeched from the enemy shields.");
      return d;
    }
    case 7:  // Disruptor
      if (Random(100) < 5) {
        ActivatePlayerEffect(abEmp);
        CallScreen(Screens().PlayEmpSound);
        UpdateActiveModifiers();
        UpdateAbilityBar();
        GunSpecialLine("EMP effect!",
                       "The impact of your disruptor beams cause an electro magnetic pulse (EMP) that stuns the "
                       "enemy ship!");
      }
      return d;
    case 8:  // Gatling
      // Does not look at d, so a barrage that misses the ship can still destroy the missile.
      if (Random(100) < 10 && VolleyInFlight(Side::Enemy)) {
        EnemyMissileVolley[TMissileVolley::InFlight] = 0;
        UpdateActiveModifiers();
        UpdateAbilityBar();
        UpdateMissileVolleys();
        GunSpecialLine("Missile destroyed!", "Your barrage has hit the enemy missile and destroyed it!");
      }
      return d;
    default: return d;
  }
}
