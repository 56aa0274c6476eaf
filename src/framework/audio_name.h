/*
 * Holds sound names as compile-time text, with a count beside those that come in variants. Callers
 * pass a counted name to GetAudioByIndex to get a full key; a name without a count has no row in
 * the table it searches. That lookup compares the text, not the constant's name, and the two
 * differ in places. A count changed here reaches the lookup through the table behind
 * CountedSounds, but a new counted sound must also be added to that table.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace holdout {

/// The game's sound catalogue keys. A counted sound's keys are its name followed by 1 up to its count.
class AudioName {
 public:
  // The number follows the text directly, so the keys here are "Glass_BeHit1" to "Glass_BeHit3".
  // Static constexpr members are implicitly inline, so none of these constants needs a definition
  // in a source file.
  static constexpr std::string_view GlassBeHit = "Glass_BeHit";
  static constexpr int GlassBeHitCount = 3;
  static constexpr std::string_view BreakingGlass = "BreakingGlass";
  static constexpr int BreakingGlassCount = 5;
  static constexpr std::string_view MissHit = "MissHit";
  static constexpr int MissHitCount = 4;
  // A single variant is still numbered: the key is "Wood_BeHit1", not "Wood_BeHit".
  static constexpr std::string_view WoodBeHit = "Wood_BeHit";
  static constexpr int WoodBeHitCount = 1;
  static constexpr std::string_view MetalBeHit = "Metal_BeHit";
  static constexpr int MetalBeHitCount = 6;
  static constexpr std::string_view EEBeHit = "EE_BeHit";
  static constexpr int EEBeHitCount = 2;
  static constexpr std::string_view ZombieBeHit = "Zombie_BeHit";
  static constexpr int ZombieBeHitCount = 8;
  // The count is the highest number the lookup gives out for too large an index, so asking for
  // variant 20 yields "Zombie_Cry17".
  static constexpr std::string_view ZombieCry = "Zombie_Cry";
  static constexpr int ZombieCryCount = 17;
  static constexpr std::string_view ZombieFlow = "Zombie_Flow";
  static constexpr int ZombieFlowCount = 2;
  // The four Titan names have no count, so GetAudioByIndex would log an error and return an empty
  // key for them.
  static constexpr std::string_view TitanLand = "TitanLand";
  static constexpr std::string_view TitanAtt = "TitanAtt";
  static constexpr std::string_view TitanDeath = "TitanDeath";
  static constexpr std::string_view TitanFootStep = "TitanFootStep";
  static constexpr std::string_view ManCry = "Man_Cry";
  static constexpr int ManCryCount = 3;
  // The text starts in lower case while the constant does not. The lookup is case-sensitive, so
  // pass the constant instead of typing the text again.
  static constexpr std::string_view SurvivorHit = "survivorHit";
  static constexpr int SurvivorHitCount = 7;
  static constexpr std::string_view SurvivorDeath = "survivorDeath";
  static constexpr int SurvivorDeathCount = 4;
  static constexpr std::string_view WomanCry = "Woman_Cry";
  static constexpr int WomanCryCount = 3;
  // Goes through the numbered lookup, which turns it into "UIClick1" for index 1 or -1.
  static constexpr std::string_view UIClick = "UIClick";
  static constexpr int UIClickCount = 1;
  // Has a count like UIClick but no row in the lookup table, so its text must be used without a
  // number.
  static constexpr std::string_view UNUIClick = "UNUIClick";
  static constexpr int UNUIClickCount = 1;
  static constexpr std::string_view Star = "Star";
  static constexpr int StarCount = 3;
  static constexpr std::string_view tapSmall = "tapSmall";
  static constexpr std::string_view tapBig = "tapBig";
  static constexpr std::string_view BigBoom = "BigBoom";
  // The text reads "Wood_Break", unlike the constant, and the numbered key is "Wood_Break1".
  static constexpr std::string_view WoodBread = "Wood_Break";
  static constexpr int WoodBreadCount = 1;
  static constexpr std::string_view WoodDebris = "WoodDebris";
  static constexpr std::string_view BalloonPop = "BalloonPop";
  static constexpr std::string_view CanWallDeath = "canWallDeath";
  // Lower case in the text, so the keys are "freeze1" to "freeze3".
  static constexpr std::string_view Freeze = "freeze";
  static constexpr int FreezeCount = 3;
  static constexpr std::string_view ElevatorMoveLoop = "ElevatorMoveLoop";
  static constexpr std::string_view ElevatorTurn = "ElevatorTurn";
  // Also lower case in the text: "watu1" and "watu2".
  static constexpr std::string_view Watu = "watu";
  static constexpr int WatuCount = 2;
  static constexpr std::string_view ParachuteOpen = "ParachuteOpen";
  static constexpr std::string_view ParachuteClose = "ParachuteClose";
  // Only this one of the three Suvivor weapon names ends in "Fire" in its text; the other two
  // repeat their constant.
  static constexpr std::string_view Suvivor_Pistol = "Suvivor_PistolFire";
  static constexpr std::string_view Suvivor_Sub = "Suvivor_Sub";
  static constexpr std::string_view Suvivor_Shot = "Suvivor_Shot";
  static constexpr std::string_view Sniper02_Fire = "sniper02_fire";
  static constexpr std::string_view Sniper02_Reload = "sniper02_reload";
  // The _T and _CT names are separate sounds with a count each, so changing the number of variants
  // of one leaves the other as it is.
  static constexpr std::string_view Multikill_T = "Multikill_T";
  static constexpr int Multikill_TCount = 8;
  static constexpr std::string_view Multikill_CT = "Multikill_CT";
  static constexpr int Multikill_CTCount = 8;
  static constexpr std::string_view FIrstKill = "FIrstKill";
  static constexpr int FIrstKillCount = 1;
  static constexpr std::string_view Grenadekill_T = "Grenadekill_T";
  static constexpr int Grenadekill_TCount = 1;
  static constexpr std::string_view Grenadekill_CT = "Grenadekill_CT";
  static constexpr int Grenadekill_CTCount = 1;
  static constexpr std::string_view Headshot_CT = "Headshot_CT";
  static constexpr int Headshot_CTCount = 1;
  static constexpr std::string_view Headshot_T = "Headshot_T";
  static constexpr int Headshot_TCount = 1;
  static constexpr std::string_view Knifekill_T = "Knifekill_T";
  static constexpr int Knifekill_TCount = 1;
  static constexpr std::string_view Knifekill_CT = "Knifekill_CT";
  static constexpr int Knifekill_CTCount = 1;
  // From here on the count constants are spelled with an underscore before Count. The lookup table
  // pairs each name with its count explicitly, so the spelling does not matter to the lookup.
  static constexpr std::string_view HeadDing = "HeadDing";
  static constexpr int HeadDing_Count = 2;
  // The 1 is part of the text itself and not an appended variant, and so it is in
  // AbominationSpawn1.
  static constexpr std::string_view AbominationDeath1 = "AbominationDeath1";
  static constexpr std::string_view AbominationJump = "AbominationJump";
  static constexpr std::string_view AbominationSpawn1 = "AbominationSpawn1";
  static constexpr std::string_view AbominationThrowRock = "AbominationThrowRock";
  static constexpr std::string_view RockFall = "RockFall";
  // Counted, unlike the Abomination names just above: index 2 gives "AbominationAttackSlam2".
  static constexpr std::string_view AbominationAttackSlam = "AbominationAttackSlam";
  static constexpr int AbominationAttackSlam_Count = 3;
  static constexpr std::string_view AbominationDamageTaken = "AbominationDamageTaken";
  static constexpr int AbominationDamageTaken_Count = 2;
  static constexpr std::string_view AbominationFootstep = "AbominationFootstep";
  static constexpr int AbominationFootstep_Count = 2;
  static constexpr std::string_view AbominationLand = "AbominationLand";
  static constexpr int AbominationLand_Count = 3;
  // BossWarning and BossWarning2 are two names of their own, not variants of one counted sound.
  // Neither has a row in the lookup table.
  static constexpr std::string_view BossWarning = "BossWarning";
  static constexpr std::string_view BossWarning2 = "BossWarning2";
  static constexpr std::string_view ZombieWomanAttack = "ZombieWomanAttack";
  static constexpr int ZombieWomanAttack_Count = 2;
  static constexpr std::string_view ZombieWomanSpawn = "ZombieWomanSpawn";
  static constexpr int ZombieWomanSpawn_Count = 2;
  // ZombieAttack and ZombieWomanAttack cannot be confused in the lookup, which compares whole
  // names and not beginnings.
  static constexpr std::string_view ZombieAttack = "ZombieAttack";
  static constexpr int ZombieAttack_Count = 9;
  static constexpr std::string_view ZombieDeath = "ZombieDeath";
  static constexpr int ZombieDeath_Count = 5;
  // An index of -1 draws a number from 1 to 8, such as "ZombiesSpawn5".
  static constexpr std::string_view ZombiesSpawn = "ZombiesSpawn";
  static constexpr int ZombiesSpawn_Count = 8;
  static constexpr std::string_view ZombiesLong = "ZombiesLong";
  // The text already ends in 1 although the constant does not show it, so no number is to be
  // added.
  static constexpr std::string_view ZombieFloater = "ZombieFloater1";
  static constexpr std::string_view Gasgrenade = "gasgrenade";
  static constexpr std::string_view ZoombieFloaterLand = "headShot";
  static constexpr std::string_view BlueBossStart = "blueBossStart";
  // The text is shorter than the constant: the keys run from "blueBlink1" to "blueBlink3".
  static constexpr std::string_view BlueBossBlink = "blueBlink";
  static constexpr int BlueBossBlink_Count = 3;
  static constexpr std::string_view BallBossShield = "ballBossShield";
  static constexpr std::string_view BallBossMove = "ballBossMove";
  static constexpr int BallBossMove_Count = 2;
  // The texts of the two background names differ from their constants: "MainScene_BG" here and
  // "Loading_BG" below.
  static constexpr std::string_view MainMenu = "MainScene_BG";
  static constexpr std::string_view Loading = "Loading_BG";
  static constexpr std::string_view GameSceneBaseName = "GameScene";
  static constexpr std::string_view GameSceneEndName = "_BG";
  static constexpr std::string_view BGAStartName = "A_";
  static constexpr std::string_view BulletCasingName = "BulletCasing";
  static constexpr std::string_view SperryBallMachineGunName = "SperryBallMachineGun";
  static constexpr std::string_view MG42ReloadingName = "MG42Reloading";
  static constexpr std::string_view Ak47Name = "Ak47";
  static constexpr std::string_view Ak47ReloadingName = "Ak47Reloading";
  // The texts of M4A1Name, AUGName and ScarlName end in "Fire", which their constants leave out.
  static constexpr std::string_view M4A1Name = "M4A1Fire";
  static constexpr std::string_view AUGName = "AUGFire";
  static constexpr std::string_view ScarlName = "ScarlFire";
  static constexpr std::string_view MauserRifleName = "MauserRifle";
  static constexpr std::string_view GrenadeFireName = "GrenadeFire";
  static constexpr std::string_view GrenadeShellName = "GrenadeFireName";
  static constexpr std::string_view GrenadeBombName = "GrenadeFireName";
  static constexpr std::string_view FlamethrowerName = "Flamethrower";
  static constexpr std::string_view FlameThrowerEndName = "FlameThrowerEnd";
  static constexpr std::string_view FlameThrowerStartName = "FlameThrowerStart";
  static constexpr std::string_view GrenadeLauncherName = "GrenadeLauncher";
  static constexpr std::string_view grenadeDropName = "grenadeDrop";
  static constexpr std::string_view MauserName = "Mauser";
  static constexpr std::string_view magnum_357Name = "magnum_357";
  static constexpr std::string_view MauserReloadingName = "MauserReloading";
  static constexpr std::string_view MauserShootName = "MauserShoot";
  // A C++ name cannot begin with a digit, so the constant has a prefix that the text
  // "9mm_reloading" lacks. The same holds for the next one.
  static constexpr std::string_view Pistol9mm_reloadingName = "9mm_reloading";
  static constexpr std::string_view Pistol9mm_shotName = "9mm_shot";
  static constexpr std::string_view PistolOnFloorName = "PistolOnFloor";
  static constexpr std::string_view DualPistolsReloadingName = "DualPistolsReloading";
  static constexpr std::string_view MissileLaunchName = "MissileLaunch";
  static constexpr std::string_view rocketDeployName = "rocketDeploy";
  static constexpr std::string_view RocketLauncherReloadingName = "RocketLauncherReloading";
  static constexpr std::string_view SchmeisserShootName = "SchmeisserShoot";
  // Lower case in the text, as are the tommygun and shotgun names that follow, up to the
  // ShotgunShell pair.
  static constexpr std::string_view TommygunName = "tommygun";
  static constexpr std::string_view Tommygun_reloadingName = "tommygun_reloading";
  static constexpr std::string_view Shotgun_pumpactionName = "shotgun_pumpaction";
  static constexpr std::string_view Shotgun_reloadingName = "shotgun_reloading";
  // The numbers belong to the texts here as well. There is no counted "ShotgunShell", so a random
  // pick between the two cannot come from GetAudioByIndex.
  static constexpr std::string_view ShotgunShell1Name = "ShotgunShell1";
  static constexpr std::string_view ShotgunShell2Name = "ShotgunShell2";
  static constexpr std::string_view Spas21Name = "Spas21";
  static constexpr std::string_view Spas21CockingName = "Spas21Cocking";
  static constexpr std::string_view Spas_reloadingName = "Spas_reloading";
  static constexpr std::string_view LowAmmoName = "LowAmmo";
  static constexpr std::string_view CarAcceleratesName = "CarAccelerates";
  static constexpr std::string_view carDoorOpenCloseName = "carDoorOpenClose";
  static constexpr std::string_view CarEngineIdleName = "CarEngineIdle";
  static constexpr std::string_view carSkidBrakeName = "carSkidBrake";
  static constexpr std::string_view CarStartsStopsName = "CarStartsStops";

  /// The resource folder under the application's data folder, ending in a slash.
  static std::string audioTextPathPrefix();
  // Has neither the data folder nor the file extension. AudioTextPath puts the prefix before it
  // and the postfix after it, with no separator added, so the prefix must keep its closing slash.
  static constexpr std::string_view audioTextPathMiddlefix = "Framework/audiolist";
  static constexpr std::string_view audioTextPathPostfix = ".txt";
  /// Where the catalogue would lie among the data folder's resources; it is loaded by resource path instead.
  static std::string AudioTextPath();

  /// A sound that comes in numbered variants, and how many.
  struct CountedSound {
    // A view that owns no text. The table's rows point at string literals, which last for the
    // whole run; a row made from a temporary string would be left dangling.
    std::string_view name;
    // The highest valid number as well as the amount, since numbering starts at 1.
    int count = 0;
  };
  /// Every counted sound that GetAudioByIndex knows (UNUIClick is played by its plain key).
  static std::span<const CountedSound> CountedSounds();

  /// The key of variant `index` of a counted sound, or of a random one for -1; "" for a sound without
  /// variants.
  static std::string GetAudioByIndex(std::string_view name, int index);
};

}  // namespace holdout
