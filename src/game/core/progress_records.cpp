/*
 * Holds the rules behind saved progress: challenge offers, milestones that are reported once and
 * in order, and the cycle of bonus critical hits. CheckCanSend and NextPosition change the record
 * they are called on, so asking twice can give a different answer.
 */
#include "game/core/progress_records.h"

#include "game/core/my_debug.h"
#include "game/core/static_setting.h"

namespace dustmark {

ChalengePopUpDescription::ChalengePopUpDescription(int showInLevel, TypeChalange typeGame) {
    setShowPopanInLevel(showInLevel);
    setTypeChalenge(typeGame);
}

void ChalengePopUpDescription::setShowPopanInLevel(int level) {
    _showPopanInLevel = level;
    MyDebug::Log("ShowPopanChalengeData next level show:{}", level);
}

void ChalengePopUpDescription::setTypeChalenge(TypeChalange type) {
    _typeChalenge = type;
    MyDebug::Log("ShowPopanChalengeData type:{}", nameOf(type));
}

bool AppFlyerSendEventLevelArchiveSave::CheckCanSend(int level) {
    auto& milestones = LevelArchiveSendAndrois.entries;
    MyDebug::Log("AppFlyerSendEventLevelArchiveSave CheckCanSend level:{}", level);
    for (const auto& [milestone, sent] : milestones)
        MyDebug::Log("AppFlyerSendEventLevelArchiveSave CheckCanSend _check.Values:{} _check.Values:{}",
                     MyDebug::flagText(sent), milestone);

    // Needs an unsent milestone whose predecessor is sent. With 2 sent and 7 not, level 7 is due
    // once, while level 14 is refused until 7 is marked.
    const auto found = std::ranges::find(milestones, std::pair{level, false});
    const bool due = found != milestones.end() && (found == milestones.begin() || std::prev(found)->second);
    if (due)
        found->second = true;
    MyDebug::Log("AppFlyerSendEventLevelArchiveSave CheckCanSend ret:{}", MyDebug::flagText(due));
    return due;
}

SlowBulletDescription::SlowBulletDescription(int currLevel, int openLevel)
    : CurrLevel(currLevel), OpenLevel(openLevel), NameScreen(StaticSetting::GetSlowBulletLevelName(currLevel - 1)) {}

void CritBonusUpgradeDataAndLogin::NextPosition() {
    // Wraps to loopStart, not 0, so the first two entries come up only after an upgrade: with
    // eight entries, position 7 leads to 2.
    _currPositon = _currPositon < std::ssize(_data) - 1 ? _currPositon + 1 : loopStart;
}

int CritBonusUpgradeDataAndLogin::GetCritCount() const {
    // Both come from the file.
    return _currPositon >= 0 && _currPositon < std::ssize(_data) ? _data[_currPositon] : 0;
}

} // namespace dustmark
