/*
 * Runs the title screen: the ways into a game, the language and settings windows, and the music.
 * Continue, a new game and the passage straight through from a running game meet in `enter`, which
 * shows the slot window and has it load the scene; loading by hand opens that window and leaves
 * the choice to the player. `onOpen` takes up the flags that the scene before left in the session.
 * `onFrame` watches `saveIndexRecord`, so code that changes it need not tell the title.
 */
#include "frontend/title/title_screen.h"

#include "core/services/platform_tool.h"
#include "core/services/resources.h"
#include "core/services/scene_objects.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/audio/audio.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "frontend/boot/analytics_start.h"
#include "frontend/saves/game_manager.h"
#include "frontend/saves/slots.h"
#include "frontend/title/language_choice.h"
#include "frontend/title/notice.h"
#include "frontend/title/slot_window.h"

#include <fmt/format.h>

namespace CoverClass {
namespace {

using engine::Object;

// The name picks the edition and the language the script: "瀚岚商尊" in CN gives cover/Logo/morvekSC.
// Names and languages not listed fall back to `telvorin` and EN.
engine::Sprite logo() {
    const std::string& name = session().run.Instanse.GameName;
    const char* edition = name == "瀚岚商尊" ? "morvek" : name == "澈川商宗" ? "quoran" : "telvorin"; // not a key
    const char* script = sysData.language == "CN" ? "SC" : sysData.language == "TC" ? "TC" : "EN";
    return ReturnResource::returnImage(fmt::format("cover/Logo/{}{}", edition, script));
}

/// Whether the slot holds a game that can be played. Checking it means reading it whole, once per showing of the title.
bool canContinue(int slot) {
    return summariseSlot(slot).state == SlotSummary::State::saved;
}

/// The title screen, through which every way into a game passes.
class Title : public engine::Component {
public:
    void ResumeGame() {
        // Reads the slot afresh at the press, since the file may have changed after the button was
        // drawn. An empty slot does nothing.
        const SlotSummary::State last = summariseSlot(sysData.saveIndexRecord).state;
        if (last == SlotSummary::State::damaged)
            tell("存档已损坏");
        else if (last == SlotSummary::State::saved)
            enter(sysData.saveIndexRecord);
    }

    void StartNewGame() { enter(storage::noSlot); }
    void LoadGmae() { window("SaveDataWindow").show(); }

    void openLanguageWindow() {
        window("LanguageWindow").show();
        // The window is shown first; the toggle follows a frame later.
        run(syncToggleNextFrame(window("LanguageWindow")));
    }

    void closeLanguageWindow() { window("LanguageWindow").hide(); }
    void openSettingWindow() { window("CoverSettingWindow").show(); }
    void closeSettingWindow() { window("CoverSettingWindow").hide(); }

    /// Opening the window switches on the toggle of the language in use, which changes nothing and writes nothing.
    void changeToggle(Object toggle) {
        // A toggle that has gone off is passed over, so a change of choice counts once.
        if (toggle.get<engine::Toggle>().isOn() && toggle.name() != sysData.language)
            changeLanguage(toggle.name());
    }

private:
    void onCreate() override {
        effectPlayer.setClip("effects/click");
        localCoverText();
    }

    void onOpen() override {
        if (engine::isDesktop())
            mainContent.setScale(0.8f);
        setText(version, fmt::format("V {}{}", QUELLMARK_VERSION, platformTool::versionPatch));
        FrontLasting& lasting = session().front.lasting;
        if (!lasting.haveAnalytiInit && platformTool::isMobile())
            PrivacyClass::initAnalyti();

        // Both flags are read before they are cleared. After `returnAuthor(true)` with `saveIndex`
        // 2 the title enters slot 2 at once; cleared, they do not send the next showing there
        // again.
        const bool passingThrough = lasting.fromGameScene && lasting.onlyLoadGame;
        lasting.fromGameScene = lasting.onlyLoadGame = false;
        if (passingThrough)
            enter(lasting.saveIndex);
        // Cleared as it is read, so the damage is told once.
        if (std::exchange(lasting.damagedSlotLeft, false))
            tell("存档已损坏");
    }

    void onFrame() override {
        // A slot can be deleted while the title is showing. Grey, Continue cannot be pressed.
        if (std::exchange(continueSlot, sysData.saveIndexRecord) != sysData.saveIndexRecord) {
            // `continueSlot` already holds the new record here, so the file is read once per
            // change and not each frame.
            const bool playable = canContinue(*continueSlot);
            setImage(ResumeButton,
                     ReturnResource::returnImage(playable ? "cover/coverButton" : "cover/coverButtonGray"));
            setInteractable(ResumeButton, playable);
        }
        // With effects off the rest is skipped, so work that has to run each frame belongs above
        // this.
        if (!sysData.effectOn)
            return;
        effectPlayer.setVolume(sysData.effectVolume);
        // A press made while a finger is on the screen plays nothing.
        if (engine::input::wasPressed(engine::input::MouseButton::left) && engine::input::touches().empty())
            effectPlayer.play();
    }

    void changeLanguage(std::string_view language) {
        chooseLanguage(language);
        // The logo and the social links are chosen by language and are not labels, so
        // `chooseLanguage` does not reach them.
        localCoverText();
    }

    void localCoverText() {
        setImage(title, logo());
        // TC gets the EN block, as there are just these two.
        Social_CN.setShown(sysData.language == "CN");
        Social_EN.setShown(sysData.language != "CN");
    }

    void enter(int slot) {
        LoadGmae();
        SaveDataWindowClass::enterGame(window("SaveDataWindow"), slot);
    }

    Object window(std::string_view name) const { return mainContent[name]; }

    Object version = ref("version");
    Object ResumeButton = ref("ResumeButton");
    Object title = ref("title");
    Object mainContent = ref("mainContent");
    Object Social_CN = find("SocialMedia/CN");
    Object Social_EN = find("SocialMedia/EN");
    engine::SoundPlayer effectPlayer;
    // Empty until the first frame, so that the first comparison differs whatever the record is and
    // the button gets its state.
    std::optional<int> continueSlot;
};

/// The title's music, and the button that switches all music on and off.
class MusicButton : public engine::Component {
public:
    void clickSoundButton() {
        sysData.musicOn = !sysData.musicOn;
        setPlaying(sysData.musicOn);
        GameManager::saveSystemData();
    }

    // Leaves `musicOn` alone; the button and the settings switch change it first, then call this.
    void setPlaying(bool playing) {
        bgm.setVolume(sysData.musicVolume);
        playing ? bgm.play() : bgm.pause();
        setImage(find("icon"), ReturnResource::returnImage(playing ? "cover/musicBoss" : "cover/musicOffBoss"));
    }

private:
    void onSceneStart() override {
        bgm.setClip("music/title");
        bgm.setLooping(true);
        setPlaying(sysData.musicOn);
    }

    // Follows the volume slider, which writes `musicVolume` without calling the player.
    void onFrame() override { bgm.setVolume(sysData.musicVolume); }

    engine::SoundPlayer bgm{engine::SoundPlayer::Kind::music};
};

const engine::Registration<Title> titleScreen{"CoverClass",
                                              {{"ResumeGame", &Title::ResumeGame},
                                               {"StartNewGame", &Title::StartNewGame},
                                               {"LoadGmae", &Title::LoadGmae},
                                               {"quitGame", GameManager::quitGame},
                                               {"openLanguageWindow", &Title::openLanguageWindow},
                                               {"closeLanguageWindow", &Title::closeLanguageWindow},
                                               {"changeToggle", &Title::changeToggle},
                                               {"openSettingWindow", &Title::openSettingWindow},
                                               {"closeSettingWindow", &Title::closeSettingWindow}}};
const engine::Registration<MusicButton> musicButton{"coverSoundButtonClass",
                                                    {{"clickSoundButton", &MusicButton::clickSoundButton}}};

} // namespace

void setMusicPlaying(bool playing) {
    // Needs the title's scene, as the button is looked up by its path there.
    engine::findInScene("Canvas")["titleFatherNode/MusicButton"].get<MusicButton>().setPlaying(playing);
}

} // namespace CoverClass
