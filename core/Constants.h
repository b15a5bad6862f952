/*
 * Holds compile-time values only: nothing runs here, nothing is constructed and no state is
 * shared. The texts are plain C strings with static lifetime, so a pointer to one may be kept for
 * as long as the program runs, but two must be compared by content, not with ==. Several members
 * hold equal texts, so a text cannot be traced back to one member. Many of the texts name
 * something kept elsewhere, such as a stored preference, a resource file or an animation clip;
 * changing one here means changing its counterpart too.
 */
#pragma once
/// Names and numbers several components share: scenes, resources, preference keys, tags, clips,
/// sounds, analytics names, ad kinds and placements, and the coin counter's speeds. Components use
/// these instead of repeating the texts. Some groups reuse short clip names ("start", "idle"...):
/// pair a name with the animation it belongs to.

namespace tp {

// Used through its static members, so no object is needed. In C++17 static constexpr members are
// implicitly inline, which is why a float such as MONEY_IDLE_SPEED may be bound to a const
// reference without a definition in a source file.
struct Constants {
    // Coin counter speeds and timing.
    static constexpr float MONEY_DEFAULT_SPEED = 20.0f;
    // Half of MONEY_DEFAULT_SPEED: 10 against 20.
    static constexpr float MONEY_IDLE_SPEED = 10.0f;
    // Fifty times the default and five times MONEY_WIN_SPEED: at a constant rate an amount of 1000
    // takes 1 time unit here and 50 at the default speed.
    static constexpr float MONEY_ACCELERATED_SPEED = 1000.0f;
    // Ten times the default: at a constant rate an amount of 1000 takes 5 time units here.
    static constexpr float MONEY_WIN_SPEED = 200.0f;
    // If it uses the same time unit as the speeds, running at MONEY_ACCELERATED_SPEED for this
    // long covers 1000 * 1.5 = 1500.
    static constexpr float MONEY_ACCELERATE_TIME = 1.5f;

    // Leaderboard.
    static constexpr int LEADERBOARD_TOTAL_LEVELS = 546;

    // Remote configuration keys.
    static constexpr const char* RemoteConfigRateUsDialogEnabled = "rateus_dialog_enabled";
    static constexpr const char* RemoteConfigGoogleConsent = "google_consent_enabled";
    static constexpr const char* RemoteConfigRateUsDialogJSON = "rtm";

    // Resource paths and the level-state file name.
    static constexpr const char* PATH_LEVEL_LIST = "user_level_list";
    /// A copy of the level states in the preferences (one digit per level), for rebuilding a lost file.
    static constexpr const char* USER_PROGRESS_KEY_LEVEL_STATES_COPY = "user_level_states";
    // This name and the settings names below it have no folder and no extension. Resource paths
    // are given that way: the template test asks for "fx/puff", and the file it wrote is
    // resources/fx/puff.json under the data directory.
    static constexpr const char* PATH_GAME_SETTINGS = "gamesettings";
    static constexpr const char* PATH_PIPES_SETTINGS = "pipessettings";
    static constexpr const char* PATH_FLOW_SETTINGS = "flowsettings";
    static constexpr const char* PATH_SCISSORS_SETTINGS = "scissorssettings";
    static constexpr const char* PATH_PAINTER_SETTINGS = "paintersettings";
    static constexpr const char* PATH_CIRCLES_SETTINGS = "circlessettings";
    static constexpr const char* PATH_CHAT_MASTER_SETTINGS = "chatmastersettings";
    static constexpr const char* PATH_LEVEL_LIST_SETTINGS = "levellistsettings";
    static constexpr const char* PATH_LEVEL_DESC_LIST_SETTINGS = "leveldesclistsettings";
    static constexpr const char* PATH_PIXEL_FLAPPY_SETTINGS = "pixelflappysettings";
    // SoundScheme::SaveToXML writes an export with the same base name, but to
    // ForSoundMan/soundscheme.xml beside the data directory, so an export does not replace this
    // resource.
    static constexpr const char* PATH_SOUND_SCHEME = "soundscheme";
    static constexpr const char* PATH_PREFAB_SMOKE = "fx/smoke";
    static constexpr const char* PATH_SPRITE_PAINT_CANVAS = "painter/canvas2048";
    static constexpr const char* PATH_OF_CIRCLE = "circles/circle";
    static constexpr const char* PATH_OF_CIRCLE_TUTOR = "TutorialHands/CircleTutor";

    // Text resources.
    static constexpr const char* ASSET_TEXT_VERSION = "version";

    // Shader property names.
    static constexpr const char* SHADER_NAME_TEXTURE = "_MainTex";
    static constexpr const char* SHADER_NAME_COLOR = "_Color";

    // Layer names.
    static constexpr const char* MASK_USER_COLLIDER = "UserCollider";
    // Capital G in the middle, unlike "Foreground" below. The MASK_ members are layer names as
    // text, not bit masks, so they cannot be combined with | as they stand.
    static constexpr const char* MASK_BACKGROUND = "BackGround";
    static constexpr const char* MASK_FOREGROUND = "Foreground";
    static constexpr const char* MASK_DEFAULT = "Default";

    // Device preference keys of ads, A/B tests and analytics.
    static constexpr const char* KEY_PREFS_VIDEO_30_EVENT_COUNT = "anal_video_30_count";
    static constexpr const char* KEY_PREFS_VIDEO_30_EVENT_RAISED = "anal_video_30_raised";
    static constexpr const char* KEY_PREFS_USER_UID = "user_uid";
    // The upper-case keys begin here, and the text need not follow the member name: FORCEAB is
    // stored as "KEY_FORCEABTEST" and GLUED_LEVELS as "KEY_GLUEDLEVELS". Values saved on a device
    // are found by the text, so renaming a member keeps them, while changing a text leaves them
    // behind under the old key.
    static constexpr const char* KEY_PREFS_FORCEAB = "KEY_FORCEABTEST";
    static constexpr const char* KEY_PREFS_GLUED_LEVELS = "KEY_GLUEDLEVELS";
    static constexpr const char* KEY_PREFS_APPOPEN = "KEY_APPOPEN";
    // "KEY_APPOPEN" is a prefix of this key and the next, so keys must be compared whole; KEY_MREC
    // and KEY_MREC_LVL are the same case.
    static constexpr const char* KEY_PREFS_APPOPEN_LVL = "KEY_APPOPEN_LVL";
    static constexpr const char* KEY_PREFS_APPOPEN_DAY = "KEY_APPOPEN_DAY";
    static constexpr const char* KEY_PREFS_TIMERFIX = "KEY_TIMERFIX";
    static constexpr const char* KEY_PREFS_MREC = "KEY_MREC";
    static constexpr const char* KEY_PREFS_MREC_LVL = "KEY_MREC_LVL";
    static constexpr const char* KEY_PREFS_RATEME_LVL = "KEY_RATEME_LVL";

    // Device preference keys and file names of the player's progress.
    static constexpr const char* USER_PROGRESS_KEY_SOUND = "user_sound";
    static constexpr const char* USER_PROGRESS_KEY_VIBRO = "user_vibro";
    static constexpr const char* USER_PROGRESS_KEY_VERSION = "user_version";
    static constexpr const char* USER_PROGRESS_KEY_GDPR_ACCEPTED = "user_gdpr_accepted";
    static constexpr const char* USER_PROGRESS_KEY_LEVEL = "user_level";
    static constexpr const char* USER_PROGRESS_KEY_NEWB = "user_newb";
    static constexpr const char* USER_PROGRESS_KEY_CHAPTER = "user_chapter";
    static constexpr const char* USER_PROGRESS_KEY_MONEY = "user_money";
    static constexpr const char* USER_PROGRESS_KEY_TOTALSCORE = "user_score";
    // From this key on, "user_" is not a dependable prefix: "earned_score", "rate_us_shown" and
    // "consent_count" lack it, while "user_uid" of the group above has it. Progress cannot be
    // picked out of the preferences by prefix.
    static constexpr const char* USER_PROGRESS_KEY_EARNEDSCORE = "earned_score";
    static constexpr const char* USER_PROGRESS_KEY_BEST_LEVEL_MONEY = "user_best_level_money";
    // Same text as PATH_LEVEL_LIST but a separate literal, so a change to one must be made in the
    // other wherever both are meant to name the same thing.
    static constexpr const char* USER_PROGRESS_KEY_LEVEL_LIST = "user_level_list";
    static constexpr const char* USER_PROGRESS_KEY_LEVEL_ANALYTIC_LIST = "analytic_level_list";
    static constexpr const char* USER_PROGRESS_KEY_LEVEL_TAP_ANALYTIC_LIST = "analytic_level_tap_list";
    static constexpr const char* USER_PROGRESS_LEVEL_STAGE_ANSWERS_LIST = "level_stage_answers_list";
    static constexpr const char* USER_PROGRESS_KEY_ANALYTIC_FLAPPY_START = "anal_flappy_start";
    static constexpr const char* USER_PROGRESS_KEY_RATE_US_SHOWN = "rate_us_shown";
    static constexpr const char* USER_PROGRESS_KEY_CONSENT_STATUS = "consent_status";
    static constexpr const char* USER_PROGRESS_KEY_CONSENT_COUNT = "consent_count";
    // A separate entry from USER_PROGRESS_KEY_VERSION, which is stored as "user_version"; writing
    // one leaves the other as it was.
    static constexpr const char* USER_PROGRESS_KEY_INITIAL_APP_VERSION = "initial_app_version";

    // Device preference keys of play days, sessions and leaderboard rewards.
    static constexpr const char* USER_PLAY_DAY_COUNT = "play_day_count";
    static constexpr const char* USER_PLAY_SESSION = "play_session";
    static constexpr const char* USER_START_PLAY_DATE = "start_play_date";
    static constexpr const char* USER_LEADER_REWARD_VIEWED = "user_leader_reward_count";

    // Scene names.
    static constexpr const char* SCENE_PRELOADER = "preloader";
    // A scene loaded under this name switches the music to the track "Main", with a capital M; the
    // audio tests load "level_a" and get the current level's track instead.
    static constexpr const char* SCENE_MAIN = "main";
    static constexpr const char* SCENE_FLAPPY = "flappy";
    static constexpr const char* SCENE_FLAPPY_PIXEL = "flappypix";
    static constexpr const char* SCENE_CUT = "cutscene";
    static constexpr const char* SCENE_CHAT_MASTER = "chatmaster";
    // Contains the whole of SCENE_CHAT_MASTER's text. A substring search for "chatmaster" would
    // take both scenes for one.
    static constexpr const char* SCENE_CIRCLES_CHAT_MASTER = "circleschatmaster";
    static constexpr const char* SCENE_SCISSORS = "scissors";
    static constexpr const char* SCENE_PIPES = "pipes";
    // Ends in "pipes", as "9pipes" does, so looking for SCENE_PIPES inside a name would also find
    // these two.
    static constexpr const char* SCENE_CIRCLES_PIPES = "circlespipes";
    static constexpr const char* SCENE_STEP_FISH = "stepfish";
    static constexpr const char* SCENE_9_PIPES = "9pipes";
    static constexpr const char* SCENE_BUTTONS = "buttons";
    static constexpr const char* SCENE_VALVES = "valves";
    static constexpr const char* SCENE_FLOW = "flow";
    static constexpr const char* SCENE_PROLOG = "prolog";
    static constexpr const char* SCENE_PAINTER = "painter";

    // Level parameter values.
    static constexpr const char* PARAMETER_FINAL_LEVEL = "final";

    // Haptic animation events.
    static constexpr const char* VIBRO_EVENT_LIGHT = "vibra_light";
    // The skeleton event test plays events named after the three texts of this group and expects
    // HapticKind Light, Medium and Heavy in that order; "vibra_other" is felt as nothing.
    static constexpr const char* VIBRO_EVENT_MEDIUM = "vibra_medium";
    static constexpr const char* VIBRO_EVENT_HARD = "vibra_hard";

    // Skeletal-animation event names.
    static constexpr const char* SPINE_EVENT_PROGRESS_BAR_ACTION = "pb_action";
    // Events like these can sit in the same clip as sound events: SpineSoundCatcher plays nothing
    // for an event whose data names no audio.
    static constexpr const char* SPINE_EVENT_DISABLE_BUTTONS = "disable_btns";
    // Begins with SPINE_EVENT_PROGRESS_BAR_ACTION's text, "pb_action". A handler that tests for a
    // prefix would run the plain action on a fail event.
    static constexpr const char* SPINE_EVENT_SHOW_FAIL = "pb_action_fail";
    static constexpr const char* SPINE_EVENT_FADE = "fade";

    // Analytics event names.
    static constexpr const char* ANALYTICS_EVENT_NAME_LEVEL_START = "level_start";
    static constexpr const char* ANALYTICS_EVENT_NAME_LEVEL_FINISH = "level_finish";
    static constexpr const char* ANALYTICS_EVENT_NAME_LEVEL_FINISH_15 = "level_finish_15";
    static constexpr const char* ANALYTICS_EVENT_NAME_LEVEL_FINISH_30 = "level_finish_30";
    static constexpr const char* ANALYTICS_EVENT_NAME_LEVEL_FUNNEL = "level_funnel";
    // Ends in an underscore, so it is the start of a name and not a whole one. Build the rest
    // through std::string: adding an int to a const char* moves the pointer instead of appending.
    static constexpr const char* ANALYTICS_EVENT_NAME_VIDEO = "video_";
    static constexpr const char* ANALYTICS_EVENT_NAME_RATE_US = "rate_us";
    static constexpr const char* ANALYTICS_EVENT_NAME_AF_ADS_FAIL_BY_TIME = "af_inters_ad_fail_by_timer";
    static constexpr const char* ANALYTICS_EVENT_NAME_CAS_AD_REVENUE = "ad_revenue";
    static constexpr const char* ANALYTICS_EVENT_NAME_AD_IMPRESSION = "ad_revenue";
    static constexpr const char* ANALYTICS_EVENT_NAME_AD_REVENUE_NEGATIVE = "ad_revenue_negative";
    static constexpr const char* ANALYTICS_EVENT_NAME_AD_REVENUE_PRECISION_ERROR = "ad_revenue_revenue_precision_error";
    static constexpr const char* ANALYTICS_EVENT_NAME_AD_PROVIDER_INIT_FINISH = "ad_provider_init_finish";
    static constexpr const char* ANALYTICS_EVENT_NAME_AD_PROVIDER_INIT_START = "ad_provider_init_start";
    // From here to ANALYTICS_EVENT_NAME_ADS_FAIL_BY_NO_ADS the texts start with "mv_", which the
    // member names do not show.
    static constexpr const char* ANALYTICS_EVENT_NAME_ADS_FAIL_BY_TIME = "mv_inters_ad_fail_by_timer";
    static constexpr const char* ANALYTICS_EVENT_NAME_ADS_FAIL_BY_INTER_NOT_LOADED = "mv_inters_ad_fail_by_not_loaded";
    // Extends the not-loaded name by "_by_inet"; the reward pair below is built the same way. The
    // shorter name therefore also matches the longer one in a prefix filter.
    static constexpr const char* ANALYTICS_EVENT_NAME_ADS_FAIL_BY_INTER_NOT_LOADED_BY_INET = "mv_inters_ad_fail_by_not_loaded_by_inet";
    static constexpr const char* ANALYTICS_EVENT_NAME_ADS_FAIL_BY_REWARD_NOT_LOADED = "mv_reward_ad_fail_by_not_loaded";
    static constexpr const char* ANALYTICS_EVENT_NAME_ADS_FAIL_BY_REWARD_NOT_LOADED_BY_INET = "mv_reward_ad_fail_by_not_loaded_by_inet";
    static constexpr const char* ANALYTICS_EVENT_NAME_ADS_FAIL_BY_NO_ADS = "mv_ad_fail_by_no_ads";
    // The prefix tells the families apart: "adj_" for the ADJUST members except the original
    // request, "mv_" for MV_VIDEO and "af_" for APPSFLYER. Within them, "inters" stands where the
    // member says INTER and "rewarded" where it says REWARD.
    static constexpr const char* ANALYTICS_EVENT_NAME_ADJUST_INTER_CALLED = "adj_inters_api_called";
    static constexpr const char* ANALYTICS_EVENT_NAME_ADJUST_INTER_ELIGIBLE = "adj_inters_ad_eligible";
    static constexpr const char* ANALYTICS_EVENT_NAME_ADJUST_INTER_DISPLAYED = "adj_inters_ad_displayed";
    static constexpr const char* ANALYTICS_EVENT_NAME_ADJUST_REWARD_CALLED = "adj_rewarded_api_called";
    static constexpr const char* ANALYTICS_EVENT_NAME_ADJUST_REWARD_ELIGIBLE = "adj_rewarded_ad_eligible";
    static constexpr const char* ANALYTICS_EVENT_NAME_ADJUST_REWARD_DISPLAYED = "adj_rewarded_ad_displayed";
    static constexpr const char* ANALYTICS_EVENT_NAME_ADJUST_REVENUE = "adj_revenue";
    // Spelled out as "adjust_", so a filter on "adj_" misses this event.
    static constexpr const char* ANALYTICS_EVENT_NAME_ADJUST_ORIGINAL_REQUEST = "adjust_original_request";
    static constexpr const char* ANALYTICS_EVENT_NAME_MV_VIDEO_DISPLAYED = "mv_video_ad_displayed";
    static constexpr const char* ANALYTICS_EVENT_NAME_MV_VIDEO_CALLED = "mv_video_ad_called";
    static constexpr const char* ANALYTICS_EVENT_NAME_MV_VIDEO_ELIGIBLE = "mv_video_ad_eligible";
    static constexpr const char* ANALYTICS_EVENT_NAME_APPSFLYER_INTER_CALLED = "af_inters_api_called";
    static constexpr const char* ANALYTICS_EVENT_NAME_APPSFLYER_INTER_ELIGIBLE = "af_inters_ad_eligible";
    static constexpr const char* ANALYTICS_EVENT_NAME_APPSFLYER_INTER_DISPLAYED = "af_inters_ad_displayed";
    static constexpr const char* ANALYTICS_EVENT_NAME_APPSFLYER_REWARD_CALLED = "af_rewarded_api_called";
    static constexpr const char* ANALYTICS_EVENT_NAME_APPSFLYER_REWARD_ELIGIBLE = "af_rewarded_ad_eligible";
    static constexpr const char* ANALYTICS_EVENT_NAME_APPSFLYER_REWARD_DISPLAYED = "af_rewarded_ad_displayed";
    // No "ad" or "api" in this text or the next two, unlike the "af_inters_" and "mv_video_ad_"
    // names, so the texts cannot be derived from one another by swapping the prefix.
    static constexpr const char* ANALYTICS_EVENT_NAME_APPSFLYER_VIDEO_DISPLAYED = "af_video_displayed";
    static constexpr const char* ANALYTICS_EVENT_NAME_APPSFLYER_VIDEO_CALLED = "af_video_called";
    static constexpr const char* ANALYTICS_EVENT_NAME_APPSFLYER_VIDEO_ELIGIBLE = "af_video_eligible";
    static constexpr const char* ANALYTICS_EVENT_NAME_MV_FIRST_OPEN = "mv_first_open";
    // This text and the next three end in "from_" and are stems to be completed. Joined to
    // "main_menu", for instance, this one would read "rew_try_show_from_main_menu".
    static constexpr const char* ANALYTICS_EVENT_NAME_TRY_SHOW_REWARDED_FROM = "rew_try_show_from_";
    static constexpr const char* ANALYTICS_EVENT_NAME_SHOWED_REWARDED_FROM = "rew_showed_from_";
    static constexpr const char* ANALYTICS_EVENT_NAME_TRY_SHOW_INTERSTITIAL_FROM = "int_try_show_from_";
    static constexpr const char* ANALYTICS_EVENT_NAME_SHOWED_INTERSTITIAL_FROM = "int_showed_from_";
    static constexpr const char* ANALYTICS_EVENT_NAME_EVENT_AD_IMPRESSION = "ad_impression";
    // A stem to be completed. "noads_quest_" + 3 compiles but points at "ds_quest_";
    // std::string("noads_quest_") + std::to_string(3) gives "noads_quest_3".
    static constexpr const char* ANALYTICS_EVENT_NAME_NOADS_QUEST_N_COMPLETE = "noads_quest_";
    static constexpr const char* ANALYTICS_EVENT_NAME_NOADS_ALLQUESTS_COMPLETE = "noads_allquests";
    static constexpr const char* ANALYTICS_EVENT_NAME_CHAPTER_COMPLETE = "chapter_complete_";

    // Further analytics event names.
    static constexpr const char* ANALYTICS_EVENT_APP_OPEN_AD_SHOW = "app_open_ad_show";
    static constexpr const char* ANALYTICS_EVENT_APP_OPEN_AD_SHOW_FAILED = "app_open_ad_show_failed";
    static constexpr const char* ANALYTICS_EVENT_APP_OPEN_AD_LOAD_FAILED = "app_open_ad_load_failed";
    static constexpr const char* ANALYTICS_EVENT_APP_OPEN_AD_IMPRESSION = "ad_impression_app_open";
    // The trailing underscore is in the member name only. The text is complete, unlike "video_" or
    // "chapter_complete_".
    static constexpr const char* ANALYTICS_EVENT_APP_OPEN_AD_REVENUE_ = "ad_revenue_app_open";
    static constexpr const char* ANALYTICS_EVENT_AD_UNKNOWN_FORMAT = "ad_unknown_format";
    static constexpr const char* ANALYTICS_EVENT_LEVELS_PROGRESS = "levels_progress";
    static constexpr const char* ANALYTICS_EVENT_SHOW_NO_INTERNET_DIALOG = "show_no_internet_dialog";
    static constexpr const char* ANALYTICS_EVENT_INTERNET_BACK_ON = "internet_back_on";
    // This text and the next are "ads_", an ADS_TYPE_ text and "_ready". Names such as
    // "int_showed_from_" and "rew_showed_from_" shorten the kind, so the pattern does not carry
    // over.
    static constexpr const char* ANALYTICS_EVENT_ADS_INT_READY = "ads_interstitial_ready";
    static constexpr const char* ANALYTICS_EVENT_ADS_REW_READY = "ads_reward_ready";
    static constexpr const char* ANALYTICS_EVENT_MREC_LOADED = "mrec_loaded";
    static constexpr const char* ANALYTICS_EVENT_MREC_REVENUE = "ad_revenue_mrec";
    static constexpr const char* ANALYTICS_EVENT_SKIP_LEVEL_FOR_ADS = "skip_level_for_ads";
    static constexpr const char* ANALYTICS_EVENT_LEVEL_ADS_BUBBLE = "skip_level_for_ads";
    static constexpr const char* ANALYTICS_EVENT_LEVEL_ADS_BUBBLE_APPEARING = "bubble_was_appeared";
    static constexpr const char* ANALYTICS_EVENT_LEVEL_SUCCESS_BUTTON = "success_level_for_ads";
    static constexpr const char* ANALYTICS_EVENT_LEVEL_SKIP_BUTTON_WITH_TICKET = "skip_button_was_pressed_with_ticket";

    // Analytics parameter values.
    static constexpr const char* ANALYTICS_PARAM_APP_OPEN_GOOGLE = "google";
    static constexpr const char* ANALYTICS_PARAM_APP_OPEN = "app_open";

    // Screen names for analytics.
    static constexpr const char* SCREEN_NAME_MAIN_MENU = "main_menu";
    // The texts "game_level", "main_menu", "rate_us", "level_complete" and "flappy" also serve as
    // ad placements. A text alone does not say whether it means a screen or a placement.
    static constexpr const char* SCREEN_NAME_GAME_LEVEL = "game_level";
    static constexpr const char* SCREEN_NAME_LEVEL_LIST = "level_list";
    static constexpr const char* SCREEN_NAME_SETTINGS = "settings";
    static constexpr const char* SCREEN_NAME_RATE_US = "rate_us";
    static constexpr const char* SCREEN_NAME_DIALOG_EXIT = "dialog_exit";
    static constexpr const char* SCREEN_NAME_DIALOG_USER_CONSENT = "dialog_user_consent";
    static constexpr const char* SCREEN_NAME_DIALOG_NO_INTERNET = "dialog_no_internet";
    static constexpr const char* SCREEN_NAME_RATE_US_FEEDBACK = "rate_us_feedback";
    static constexpr const char* SCREEN_NAME_GAME_OVER = "game_over";
    static constexpr const char* SCREEN_NAME_LEVEL_COMPLETE = "level_complete";
    static constexpr const char* SCREEN_NAME_FLAPPY = "flappy";

    // Button names for analytics.
    static constexpr const char* BUTTON_NAME_PLAY = "btn_play";
    // Button texts from "btn_play" to "btn_game_handler" start with "btn_", which keeps a button
    // apart from a screen of similar name: "btn_level_complete_home" against "level_complete".
    static constexpr const char* BUTTON_NAME_OPEN_LEVEL_LIST = "btn_open_level_list";
    static constexpr const char* BUTTON_NAME_OPEN_SETTINGS = "btn_open_settings";
    static constexpr const char* BUTTON_NAME_OPEN_RATE_US = "btn_open_rate_us";
    static constexpr const char* BUTTON_NAME_VIBRO = "btn_vibro";
    static constexpr const char* BUTTON_NAME_SOUND = "btn_sound";
    static constexpr const char* BUTTON_NAME_RATE_US_CLOSE = "btn_rate_us_close";
    static constexpr const char* BUTTON_NAME_RATE_US_VOTE = "btn_rate_us_vote";
    static constexpr const char* BUTTON_NAME_OK = "btn_ok";
    static constexpr const char* BUTTON_NAME_CANCEL = "btn_cancel";
    static constexpr const char* BUTTON_NAME_GAME_OVER_CONTINUE_FOR_REWARD_VIDEO = "btn_game_over_continue_for_reward_video";
    static constexpr const char* BUTTON_NAME_GAME_OVER_CONTINUE_FOR_MONEY = "btn_game_over_continue_for_money";
    static constexpr const char* BUTTON_NAME_GAME_OVER_NO_THANKS = "btn_game_over_no_thanks";
    static constexpr const char* BUTTON_NAME_GAME_OVER_HOME = "btn_game_over_home";
    static constexpr const char* BUTTON_NAME_LEVEL_COMPLETE_HOME = "btn_level_complete_home";
    static constexpr const char* BUTTON_NAME_LEVEL_COMPLETE_CLAIM = "btn_level_complete_claim";
    static constexpr const char* BUTTON_NAME_LEVEL_COMPLETE_RESTART = "btn_level_complete_restart";
    static constexpr const char* BUTTON_NAME_LEVEL_COMPLETE_CONTINUE = "btn_level_complete_continue";
    static constexpr const char* BUTTON_NAME_LEVEL_LIST_CLOSE = "btn_level_list_close";
    static constexpr const char* BUTTON_NAME_LEVEL_LIST_LOAD_LEVEL = "btn_level_list_load_Level";
    static constexpr const char* BUTTON_NAME_LEVEL_LIST_LOAD_STORY = "btn_level_list_load_story";
    static constexpr const char* BUTTON_NAME_MONEY_FOR_REWARD = "btn_money_for_reward";
    static constexpr const char* BUTTON_NAME_NO_ADS = "btn_no_ads";
    static constexpr const char* BUTTON_NAME_GAME_HANDLER = "btn_game_handler";

    // Input handler names.
    static constexpr const char* USER_GAME_HANDLER_BUTTON = "user_game_handler_button";
    static constexpr const char* USER_GAME_HANDLER_VALVE = "user_game_handler_valve";

    // Interface and background animation clip names.
    static constexpr const char* ANIMATION_NAME_SHOW = "show";
    static constexpr const char* ANIMATION_NAME_PRE_SHOW = "preshow";
    static constexpr const char* ANIMATION_NAME_IDLE = "idle";
    static constexpr const char* ANIMATION_NAME_HIDE = "hide";
    static constexpr const char* ANIMATION_NAME_HINT = "hint";
    static constexpr const char* ANIMATION_LEVEL_COMPLETE_FISH_IDLE = "level_end_idle_noFish";
    static constexpr const char* ANIMATION_LEVEL_COMPLETE_FISH_APPEAR = "level_end_appear";
    static constexpr const char* ANIMATION_LEVEL_COMPLETE_FISH_APPEARED_IDLE = "level_end_idle";
    static constexpr const char* ANIMATION_EXIT_SIGN_START = "exit_start";
    static constexpr const char* ANIMATION_EXIT_SIGN_END = "exit_end";
    static constexpr const char* ANIMATION_EXIT_SIGN_FLASHING = "exit_flashing";
    static constexpr const char* ANIMATION_EXIT_SIGN_STAND = "exit_stand";
    static constexpr const char* ANIMATION_BG_START = "start";
    static constexpr const char* ANIMATION_BG_FINISH = "end";
    // The idle background clip is called "bg" here and for the pipes, but "idle" for the flow
    // mini-game; use the group that belongs to the animation.
    static constexpr const char* ANIMATION_BG_IDLE = "bg";

    // Pipe level background clips.
    static constexpr const char* PIPE_ANIMATION_BG_START = "start";
    static constexpr const char* PIPE_ANIMATION_BG_IDLE = "bg";
    static constexpr const char* PIPE_ANIMATION_BG_FINISH = "end";

    // Flow mini-game background clips.
    static constexpr const char* FLOW_ANIMATION_BG_START = "start";
    static constexpr const char* FLOW_ANIMATION_BG_IDLE = "idle";
    // The same clip as FLOW_ANIMATION_BG_IDLE, so the name of the current clip does not tell
    // whether the background has reached completion.
    static constexpr const char* FLOW_ANIMATION_BG_COMPLETE = "idle";
    static constexpr const char* FLOW_ANIMATION_BG_FINISH = "end";

    // Ad kinds.
    static constexpr const char* ADS_TYPE_INTERSTITIAL = "interstitial";
    static constexpr const char* ADS_TYPE_REWARD = "reward";

    // Ad placement names.
    static constexpr const char* ADS_PLACEMENT_GAME_OVER_CONTINUE = "game_over_continue";
    static constexpr const char* ADS_PLACEMENT_LEVEL_FAIL = "level_fail";
    static constexpr const char* ADS_PLACEMENT_GAME_OVER_COUNTER_END = "game_over_counter_end";
    static constexpr const char* ADS_PLACEMENT_LEVEL_COMPLETE = "level_complete";
    static constexpr const char* ADS_PLACEMENT_MAIN_MENU = "main_menu";
    static constexpr const char* ADS_PLACEMENT_FLAPPY = "flappy";
    static constexpr const char* ADS_PLACEMENT_RATE_US = "rate_us";
    static constexpr const char* ADS_PLACEMENT_BETWEEN_LEVELS = "between_levels";
    static constexpr const char* ADS_PLACEMENT_GAME_LEVEL = "game_level";

    // Sprite resource paths.
    static constexpr const char* SPRITE_LEVEL_BTN_OPENED = "sprites/btn_level_active";
    // PrefabManager::GetSprite returns nullptr for a path that has no file, so a misspelt path
    // gives no picture rather than a failed build.
    static constexpr const char* SPRITE_LEVEL_BTN_NORMAL = "sprites/btn_level_normal";
    static constexpr const char* SPRITE_LEVEL_STORY_LOCKED = "sprites/level_movie_lock";
    // The opened picture has the plain name and the locked one adds "_lock". The level buttons
    // above work differently: "active" and "normal" are two full names.
    static constexpr const char* SPRITE_LEVEL_STORY_OPENED = "sprites/level_movie";

    // Hero fish clips.
    static constexpr const char* FISH_ANIMATION_SWIM = "fish_swimming_tile";
    static constexpr const char* FISH_ANIMATION_SWIM_WITH_SMARTPHONE = "fish_swimming_with_smartphone";
    static constexpr const char* FISH_ANIMATION_SWIM_WITH_ITEM = "fish_swimming_item_hands";
    // The idle clip's text is "fish_surprise_tile". No hero clip here is called plain "fish_idle",
    // so do not build the name from the member.
    static constexpr const char* FISH_ANIMATION_IDLE = "fish_surprise_tile";
    static constexpr const char* FISH_ANIMATION_IDLE_WITH_SMARTPHONE = "fish_idle_with_smartphone";
    static constexpr const char* FISH_ANIMATION_IDLE_SCARED = "fish_idle_horror";
    static constexpr const char* FISH_ANIMATION_DEATH_LAVA = "fish_death_lava";
    // The idle partner of a death clip is the death text plus "_idle": "fish_death_lava" gives
    // "fish_death_lava_idle". The heroine's, shark's, piranha's and crab's death clips keep to
    // this pattern.
    static constexpr const char* FISH_ANIMATION_DEATH_LAVA_IDLE = "fish_death_lava_idle";
    static constexpr const char* FISH_ANIMATION_WIN = "fish_winner_tile";
    static constexpr const char* FISH_ANIMATION_WIN_WITH_SMARTPHONE = "fish_winner_with_smartphone";
    static constexpr const char* FISH_ANIMATION_RUN_AWAY = "fish_run_away_tile";
    static constexpr const char* FISH_ANIMATION_DEATH_CRUSH_IDLE = "fish_death_crush_idle";
    static constexpr const char* FISH_ANIMATION_DEATH_CRUSH = "fish_death_crush";
    static constexpr const char* FISH_ANIMATION_FUNK = "fish_funk";

    // Heroine fish clips.
    static constexpr const char* GIRL_ANIMATION_IDLE = "girl_fish_idle";
    // Ends with the hero's "fish_death_lava". SpineSoundAnimationController picks a sound whose
    // name ends with the clip's name, so a sound file named after this clip would also match the
    // hero's clip.
    static constexpr const char* GIRL_ANIMATION_DEATH_LAVA = "girl_fish_death_lava";
    static constexpr const char* GIRL_ANIMATION_DEATH_LAVA_IDLE = "girl_fish_death_lava_idle";
    // One m here and in "girl_fish_swiming_fast_danger", two in the hero's "fish_swimming_tile".
    // The text has to be spelled as the skeleton data spells it, so do not derive one from the
    // other.
    static constexpr const char* GIRL_ANIMATION_SWIM = "girl_fish_swiming";
    static constexpr const char* GIRL_ANIMATION_DEATH_CRUSH = "girl_fish_death_crush";
    static constexpr const char* GIRL_ANIMATION_DEATH_CRUSH_IDLE = "girl_fish_death_crush_idle";
    static constexpr const char* GIRL_ANIMATION_SWIMMING_FAST_DANGER = "girl_fish_swiming_fast_danger";
    static constexpr const char* GIRL_ANIMATION_HORROR_SWEAT = "girl_fish_horror_sweat";

    // Shark clips.
    static constexpr const char* SHARK_ANIMATION_IDLE = "shark_idle";
    static constexpr const char* SHARK_ANIMATION_SWIM = "shark_swimming_ugly";
    static constexpr const char* SHARK_ANIMATION_GOING_TO_EAT = "shark_swimming_to_eat";
    static constexpr const char* SHARK_ANIMATION_EAT_IDLE = "shark_eat_idle";
    static constexpr const char* SHARK_ANIMATION_DEATH_LAVA = "shark_death_lava";
    static constexpr const char* SHARK_ANIMATION_DEATH_LAVA_IDLE = "shark_death_lava_idle";
    static constexpr const char* SHARK_ANIMATION_HUNGRY_TWITCH = "shark_hungry_twitch";
    static constexpr const char* SHARK_ANIMATION_EAT_MEAT = "shark_eat_meat";

    // Door clips.
    static constexpr const char* DOOR_ANIMATION_IDLE_CLOSE = "idle_close";
    static constexpr const char* DOOR_ANIMATION_IDLE_OPEN = "idle_open";
    // The lock's clip is "open" and the door's is "opening"; the two are not interchangeable.
    static constexpr const char* DOOR_ANIMATION_OPENING = "opening";

    // Thought balloon clips.
    static constexpr const char* FISH_BALOON_LEFT_START = "mind_l_start";
    static constexpr const char* FISH_BALOON_LEFT_STAND = "mind_l_stand";
    static constexpr const char* FISH_BALOON_LEFT_END = "mind_l_end";
    // The texts are "mind_", a side letter and a phase, so the right balloon's clip is the left
    // one's with "r" for "l": "mind_l_stand" and "mind_r_stand".
    static constexpr const char* FISH_BALOON_RIGHT_START = "mind_r_start";
    static constexpr const char* FISH_BALOON_RIGHT_STAND = "mind_r_stand";
    static constexpr const char* FISH_BALOON_RIGHT_END = "mind_r_end";
    // Belongs to neither side: there is one hidden clip and no left or right form of it.
    static constexpr const char* FISH_BALOON_HIDDEN = "mind_hidden";

    // Piranha clips.
    static constexpr const char* PIRANIA_ANIMATION_IDLE = "piranha_idle";
    // The members say PIRANIA, the clip texts "piranha_" and the scene tag TAG_PIRANIA "pirania".
    // Searching for one spelling finds only part of the uses.
    static constexpr const char* PIRANIA_ANIMATION_DEATH_CRUSH = "piranha_death_crush";
    static constexpr const char* PIRANIA_ANIMATION_DEATH_CRUSH_IDLE = "piranha_death_crush_idle";
    static constexpr const char* PIRANIA_ANIMATION_DEATH_LAVA = "piranha_death_lava";
    static constexpr const char* PIRANIA_ANIMATION_DEATH_LAVA_IDLE = "piranha_death_lava_idle";
    static constexpr const char* PIRANIA_ANIMATION_EAT_IDLE = "piranha_eat_idle";
    static constexpr const char* PIRANIA_ANIMATION_EMPTY = "piranha_empty";
    static constexpr const char* PIRANIA_ANIMATION_FIGHT = "piranha_fight";
    static constexpr const char* PIRANIA_ANIMATION_FUNK = "piranha_funk";
    static constexpr const char* PIRANIA_ANIMATION_SWIMMING = "piranha_swimming";
    static constexpr const char* PIRANIA_ANIMATION_STUNNED = "piranha_stunned";

    // Crab clips.
    static constexpr const char* CRAB_ANIMATION_AGRESSIVE = "crab_agressive";
    static constexpr const char* CRAB_ANIMATION_ANGRY = "crab_angry";
    static constexpr const char* CRAB_ANIMATION_DEATH = "crab_death";
    static constexpr const char* CRAB_ANIMATION_DEATH_IDLE = "crab_death_idle";
    static constexpr const char* CRAB_ANIMATION_EMPTY = "crab_empty";
    static constexpr const char* CRAB_ANIMATION_EMPTY_TO_FUNK = "crab_empty_to_funk";
    static constexpr const char* CRAB_ANIMATION_FUNK = "crab_funk";
    static constexpr const char* CRAB_ANIMATION_IDLE_1 = "crab_idle1";
    static constexpr const char* CRAB_ANIMATION_RUN_RIGHT = "crab_run_right";

    // Lock clips.
    static constexpr const char* LOCK_ANIMATION_IDLE = "idle";
    // By the ending rule of SpineSoundAnimationController a sound file called "key_open" or
    // "door_open" would match this clip, because both names end in "open".
    static constexpr const char* LOCK_ANIMATION_OPENING = "open";

    // Scene object tags.
    static constexpr const char* TAG_WATER = "water";
    static constexpr const char* TAG_LAVA = "lava";
    static constexpr const char* TAG_STONE = "stone";
    // "stone", "big_stone" and "stone_falling" are separate tags, and an object tagged with one
    // does not equal the others; code that means all of them has to test for each.
    static constexpr const char* TAG_BIG_STONE = "big_stone";
    static constexpr const char* TAG_STONE_FALLING = "stone_falling";
    static constexpr const char* TAG_JET = "jet";
    static constexpr const char* TAG_KEY_PLACE = "key_place";
    static constexpr const char* TAG_FUGU = "fugu";
    // Tag spelling is not uniform: capitals in "MainCamera" and "Finish", inner capitals in
    // "uiCamera" and "closedDoor", underscores in "key_zone". Take the constant instead of typing
    // the text.
    static constexpr const char* TAG_CAMERA_MAIN = "MainCamera";
    static constexpr const char* TAG_CAMERA_UI = "uiCamera";
    static constexpr const char* TAG_FLAPPY_PIPE_COUNTER = "pipe_counter";
    static constexpr const char* TAG_MASK = "mask";
    static constexpr const char* TAG_MEAT = "meat";
    static constexpr const char* TAG_SHARK = "shark";
    static constexpr const char* TAG_HOG = "hog";
    static constexpr const char* TAG_CRAB_THIEF = "crab_thief";
    static constexpr const char* TAG_HERO = "hero";
    static constexpr const char* TAG_PIRANIA = "pirania";
    static constexpr const char* TAG_FINISH = "Finish";
    static constexpr const char* TAG_POOP = "poop";
    static constexpr const char* TAG_SMARTPHONE = "smartphone";
    static constexpr const char* TAG_PAINT_CANVAS = "canvas";
    static constexpr const char* TAG_UI_LEVEL_MONEY = "uiLevelMoney";
    static constexpr const char* TAG_UI_MONEY = "uiMoney";
    static constexpr const char* TAG_CAMERA_FLAPPY = "flappyCamera";
    static constexpr const char* TAG_CLOSED_DOOR = "closedDoor";
    static constexpr const char* TAG_KEY_ZONE = "key_zone";

    // Sound names of the sound scheme.
    static constexpr const char* SOUND_FAIL = "fail";
    // AudioManager::PlayClickButton passes its own literal "click", so a change here does not
    // reach it. Sound names are matched exactly: the scheme tests find "click" and get an empty
    // file name for "Click".
    static constexpr const char* SOUND_CLICK = "click";
    // The logical name need not resemble the member: the valve plays "move_damper", a failed level
    // "level_wrong" and a turned pipe "tube_turn". The row in the sound scheme, not this name,
    // decides which file is heard.
    static constexpr const char* SOUND_OPEN_VALVE = "move_damper";
    static constexpr const char* SOUND_TAKE_PHONE = "take_phone";
    static constexpr const char* SOUND_CHAT_MESSAGE_IN = "chat_message_in";
    static constexpr const char* SOUND_CHAT_MESSAGE_SENT = "chat_message_sent";
    static constexpr const char* SOUND_CLICK_CHAT_BUTTON = "phone_buttons";
    static constexpr const char* SOUND_CONFETTI = "confetti";
    // The audio test lists this name among those for which the game's own scheme must yield a
    // file, along with "confetti", "level_ok" and "timer"; dropping the row fails that test.
    static constexpr const char* SOUND_OVATIONS = "level_win_jingle";
    static constexpr const char* SOUND_LEVEL_OK = "level_ok";
    static constexpr const char* SOUND_LEVEL_FAIL = "level_wrong";
    static constexpr const char* SOUND_ROTATE_PIPE = "tube_turn";
    static constexpr const char* SOUND_TIMER = "timer";
    static constexpr const char* SOUND_PAPER_CUT = "paper_scissors";
    static constexpr const char* SOUND_PAPER_STICKER_OUT = "paper_sticker";
    static constexpr const char* SOUND_PAPER_STICKER_FLY = "sticker_fly";
    static constexpr const char* SOUND_THINK_EXIT = "think_exit";
    static constexpr const char* SOUND_SHARK_TRAP = "shark_trap";
    // A row of its own beside "shark_trap". Variants can also live in one row, from which a file
    // is picked at random, as the scheme test does with "splash"; a separate name lets the caller
    // choose.
    static constexpr const char* SOUND_SHARK_TRAP2 = "shark_trap2";
    static constexpr const char* SOUND_FISH_FLOW_TOGETHER = "fish_flow_together";
    static constexpr const char* SOUND_FISH_HAPPY = "fish_happy";
    static constexpr const char* SOUND_SHARK_GROWL = "shark_growl";
    static constexpr const char* SOUND_DOOR_OPEN = "door_open";
    static constexpr const char* SOUND_FLAPPY_JUMP = "flappy_jump";
    static constexpr const char* SOUND_FLAPPY_JUMP2 = "flappy_jump2";
    static constexpr const char* SOUND_FLAPPY_FAIL = "flappy_fail";
    static constexpr const char* SOUND_FLAPPY_FINISH = "flappy_finish";
    static constexpr const char* SOUND_STONE_ROLL = "stone_roll";
    static constexpr const char* SOUND_STONE_CRASH = "stone_crash";
    static constexpr const char* SOUND_FISH_FLOW = "fish_flow";
    static constexpr const char* SOUND_ICE_LAVA = "ice_lava";
    static constexpr const char* SOUND_AFRAID = "afraid";
    // If the scheme has no row of a name, PlaySoundMisc starts nothing and takes no source from
    // the pool, as the test with "no_such_sound" shows, so a typo in a sound name is silent.
    static constexpr const char* SOUND_KEY_OPEN = "key_open";

    // Drawing order layers.
    static constexpr const char* SORTING_LAYER_CURLEFFECT_FRONT = "curleffect_front";
    // The order of these lines sets nothing: the texts name layers, and which is drawn in front is
    // settled where the layers are defined.
    static constexpr const char* SORTING_LAYER_CURLEFFECT_BACK = "curleffect_back";
    static constexpr const char* SORTING_LAYER_CURLEFFECT_PAINT = "curleffect_paint";
    static constexpr const char* SORTING_LAYER_CURLEFFECT_HOLE = "curleffect_hole";
    static constexpr const char* SORTING_LAYER_PAINT_OVERLAY = "paint_overlay";
    static constexpr const char* SORTING_LAYER_PAINT_SPLATS = "paint_splats";
    static constexpr const char* SORTING_LAYER_PAINT_BACKGROUND = "paint_background";
    static constexpr const char* SORTING_LAYER_PAINT_TOOL = "paint_tool";

    // Painter layers.
    static constexpr const char* LAYER_EASEL = "Easel";
    // Starts with LAYER_PAINTING's whole text, "Painting", so a prefix test would confuse the two
    // layers. These names are capitalised, unlike the sorting layers' "paint_" names.
    static constexpr const char* LAYER_PAINTING_MASK = "PaintingMask";
    static constexpr const char* LAYER_PAINTING = "Painting";
};

}  // namespace tp
