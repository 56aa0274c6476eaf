/*
 * Turns each reported shot into counters on the game manager and into kill sounds. A kill raises
 * the combo, a hit that does not kill leaves it alone, and a miss or a hit on a dead enemy sets it
 * back to 0. Awake must run first, as it fetches the audio source.
 */
#include "data/score_manager.h"

#include "audio/audio_source.h"
#include "flow/game_manager.h"
#include "framework/audio_name.h"
#include "framework/delay_to_invoke.h"
#include "framework/my_audio_manager.h"

namespace holdout {
namespace {

constexpr float kKillVolume = 0.6f;
constexpr float kHeadDingDelay = 0.1f;

}  // namespace

void ScoreManager::Awake() {
  RegisterInstance(this);
  _audioSource = GetComponent<AudioSource>();
}

void ScoreManager::GetShoot(EnemyPart part, int isDeath) {
  GameManager* game = GameManager::Instance();
  if (part == EnemyPart::NONE) {
    _comboCount = 0;
  } else {
    // Counted before `isDeath` is looked at, so a head hit on a dead enemy counts too.
    if (part == EnemyPart::HEAD) ++game->headShotCount;
    if (isDeath == -1) {
      _comboCount = 0;
    } else if (isDeath == 0) {
      ++game->hitCount;
    } else if (isDeath == 1) {
      if (part == EnemyPart::HEAD)
        StartRoutine(DelayToInvoke::DelayToInvokeDo([this] { PlayHeadDing(); }, kHeadDingDelay));
      ++game->hitCount;
      ++_comboCount;
      ++game->TotalHitEnemyCount;
      // The combo is already raised here. The first kill has its own sound; after a later miss,
      // the next kill asks for Multikill index 1.
      const std::string sound = _hasFirstShoot
                                    ? AudioName::GetAudioByIndex(AudioName::Multikill_CT, _comboCount)
                                    : std::string(AudioName::FIrstKill);
      _hasFirstShoot = true;
      MyAudioManager::Instance()->Play(sound, _audioSource.Get(), kKillVolume, 1, true, false);
    }
  }
  if (_comboCount > game->maxComboCount) game->maxComboCount = _comboCount;
}

void ScoreManager::PlayHeadDing() {
  MyAudioManager* audio = MyAudioManager::Instance();
  Node* emitter = _audioSource ? &_audioSource->GetNode() : &GetNode();
  audio->Play(AudioName::GetAudioByIndex(AudioName::HeadDing, 1), emitter, audio->GetCurrVolume(), false,
              false);
}

}  // namespace holdout
