/*
 * Plays the menu screens with a pointer and checks what their buttons do: the look they show, the
 * room they lead to, the events they cause and the progress they write. A use of a button gives
 * the room that it leads to, or kNowhere. Events are taken away as they are read, so a player that
 * is used again has to be asked after each use.
 */
#include "frontend/screens.h"

namespace rebote {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Point kElsewhere = {10, 470};

TEST(Buttons, LookPressedUntilTheReleaseAndActOnlyWhereItComes) {
  const struct {
    ClassSet buttons;
    SpriteId normal;
    SpriteId pressed;
  } cases[] = {
      {{o_cambia_de_1_a_2, o_cambia_de_2_a_3, SUIENTE_ROOM, VA_A_QVM}, sprite440, sprite508},
      {{o_cambia_de_2_a_1, o_cambia_de_3_a_2, ANTERIOR_ROOM, RE_A_WUZ, RE_A_QVM}, sprite441, sprite507},
      {{O_NEXT_ROOM, O_NIVEL_INICIO}, S_NETX_ROOM, sprite518},
      {{O_ANTERIOR_ROOM, O_NIVEL_FINAL}, S_ANTERIOR_ROOM, sprite517},
      {O_MENU_PRINCIPAL_OFICIAL, sprite399, sprite506},
  };
  for (const auto& c : cases) {
    for (ClassId button : c.buttons) {
      SCOPED_TRACE(name_of(button));
      Screens player;
      player.enter(R_CONFIG);
      player.blank({{.id = button, .position = kViewCentre}});
      EXPECT_EQ(player.the(button).sprite, c.normal);
      player.point(kViewCentre);
      player.down();
      player.step();
      // The pointer leaves while the button is held. The pressed look must last until the release,
      // which comes off the button and so must do nothing.
      player.point(kElsewhere);
      player.step(3);
      EXPECT_EQ(player.the(button).sprite, c.pressed);
      player.up();
      player.step();
      EXPECT_EQ(player.the(button).sprite, c.normal);

      // The pointer is still elsewhere, so this press begins off the button and must not change
      // its look. The release on the button acts all the same, because the place of the release
      // counts and not that of the press.
      player.down();
      player.step();
      EXPECT_EQ(player.the(button).sprite, c.normal);
      player.point(kViewCentre);
      player.up();
      player.step();
      // The button has acted if the room has changed or if the button itself is gone; either will
      // do.
      EXPECT_TRUE(player.room() != R_CONFIG || player.count(button) == 0);
    }
  }
}

TEST(Entries, AskForCoinsAndSpendNone) {
  const struct {
    ClassId button;
    int coins;
    RoomId room;
  } cases[] = {
      {ENTRA_NIVEL_12, 100, R_NIVEL_06_V2}, {ENTRA_NIVEL_13, 100, R_NIVEL_07_V2},
      {ENTRA_NIVEL_14, 200, R_NIVEL_08_V2}, {ENTRA_NIVEL_15, 200, R_NIVEL_09_V2},
      {ENTRA_NIVEL_16, 300, R_NIVEL_10_V2},
  };
  for (const auto& c : cases) {
    Screens player;
    // One coin too few must be refused and the exact price must be enough, with the same player
    // trying both.
    player.game.progress.coin = c.coins - 1;
    EXPECT_EQ(player.use(c.button), kNowhere);
    EXPECT_THAT(player.take_events(), ElementsAre("message:" + std::to_string(c.coins) + " COINS :D"));
    player.game.progress.coin = c.coins;
    EXPECT_EQ(player.use(c.button), c.room);
    EXPECT_EQ(player.game.progress.coin, c.coins);
  }
}

// Most entries are named for their rooms, so the names can check the tables.
TEST(Entries, LeadToTheRoomsOfTheirNamesSaveForTheOddOnes) {
  // These go in first. The loop below uses emplace, which leaves a key that is already there
  // alone, so a room found by name cannot replace one of them.
  std::map<ClassId, RoomId> expected = {
      {ENTRA_NIVEL_01, R_NIVEL_01_V1},
      {ENTRA_NIVEL_05_V1, R_NIVEL_05_V2},
      {ENTRA_NIVEL_05_V2, R_NIVEL_05_V1},
      {ENTRA_NIVEL_EXTRA_01, R_NIVEL_METAL_05},
      {ENTRA_NIVEL_EXTRA_02, R_NIVEL_METAL_01},
      {ENTRA_NIVEL_EXTRA_05, R_NIVEL_METAL_04},
      {P_04_3333, R_P_04_33333},
      {P_SW_111, R_P_01_SW},
      {P_SW_777, R_P_07_SW},
      {P_SW_10001, R_P_10_SW},
      {P_SW_6666, R_P_16_SW},
      {O_PRACTICA_07, R_P_888},
      {O_PRACTICA_08, R_P_999},
      {O_PRACTICA_09, R_P_777},
  };
  for (ClassId button :
       ClassSet::range(ENTRA_NIVEL_01, ENTRA_NIVEL_10_V2) | ClassSet::range(P_01_111, P_SW_6666)) {
    std::string name(name_of(button));
    // Cuts up to and including the first underscore: ENTRA_NIVEL_10_V2 becomes NIVEL_10_V2 and is
    // looked up as R_NIVEL_10_V2. A button whose name gives no room is left out.
    if (name.starts_with("ENTRA_")) name.erase(0, name.find('_') + 1);
    if (const auto room = find_room("R_" + name)) expected.emplace(button, *room);
  }
  // Just 14 are written out above, so this fails if the names no longer match the rooms.
  ASSERT_GT(expected.size(), 100);
  for (const auto& [button, room] : expected) EXPECT_EQ(Screens().use(button), room) << button;
}

TEST(Links, OpenOnlyWebAddressesAndSayWhyNot) {
  // An address that is accepted must come out unchanged, capitals included. The last one is given
  // its length, 19 letters and then the null and the x, since a plain literal would end at the
  // null and look like a good address.
  const std::pair<std::string, const char*> cases[] = {
      {"https://example.org/a?b=$(c)", "url:https://example.org/a?b=$(c)"},
      {"HTTP://example.org/Case", "url:HTTP://example.org/Case"},
      {"", "no address"},
      {"https://", "not an http"},
      {"example.org", "not an http"},
      {"file:///etc/passwd", "not an http"},
      {"javascript:go('https://example.org')", "not an http"},
      {"--option=https://example.org", "not an http"},
      {"https://example.org --option", "not an http"},
      {"https://example.org\n", "not an http"},
      {std::string("https://example.org\0x", 21), "not an http"},
  };
  for (const auto& [address, event] : cases) {
    const Rules rules = make_rules(shipped_content().resources, {.links = {{M_MENU, address}}});
    Screens player(rules);
    EXPECT_EQ(player.use(M_MENU), kNowhere);
    EXPECT_THAT(player.take_events(), ElementsAre(HasSubstr(event))) << address;
  }
}

TEST(Links, EachOpensItsOwnAddressOrTellsOfAMissingBrowser) {
  Settings settings;
  // Each address ends in the name of its button, so a link that opens the address of another one
  // shows.
  for (ClassId id : kLinkButtons) settings.links[id] = "https://example.org/" + std::string(name_of(id));
  const Rules rules = make_rules(shipped_content().resources, settings);
  Screens player(rules);
  for (const auto& [id, address] : settings.links) {
    player.use(id);
    EXPECT_THAT(player.take_events(), ElementsAre("url:" + address));
  }
  player.outside.has_browser = false;
  player.use(YT_01);
  EXPECT_THAT(player.take_events(), ElementsAre(HasSubstr("url:"), HasSubstr("message:No browser")));
}

TEST(Links, TheFrameShowsAnAdAndLoadsNone) {
  Screens player;
  EXPECT_EQ(player.use(O_MARCO_01), kNowhere);
  EXPECT_THAT(player.take_events(), ElementsAre("ad:show"));
}

TEST(Skins, AButtonWritesItsOwnSlotAndThePreviewFollowsAfterItsPass) {
  constexpr ClassId kPreviews[] = {BALL,         MINI_BALL,         NAVE, UFO, MINI_UFO,
                                   BALL_GRAVITY, MINI_BALL_GRAVITY, ROBOT};
  for (ClassId button : ClassSet::range(OP01_01, OP08_09)) {
    const std::string name(name_of(button));
    SCOPED_TRACE(name);
    // The name carries both numbers: OP08_09 gives slot 8 and look 9. Slots count from one and the
    // arrays from zero, hence the slot - 1 below.
    const int slot = std::stoi(name.substr(2, 2));
    const int look = std::stoi(name.substr(5));
    const ClassId preview = kPreviews[slot - 1];
    Screens player;
    player.game.progress.player.fill(5);
    Progress expected = player.game.progress;
    expected.player[slot - 1] = look;

    player.blank({{.id = button, .position = kViewCentre}, {.id = preview}});
    const SpriteId before = player.the(preview).sprite;
    player.click(button);
    // Compares the whole progress, so that a write to another slot shows too.
    EXPECT_EQ(player.game.progress, expected);
    // The click alone must not change the preview. It follows during the second of steps below, so
    // this has to be checked before them.
    EXPECT_EQ(player.the(preview).sprite, before);
    player.step(kStepsPerSecond);
    EXPECT_EQ(player.the(preview).sprite, player.the(button).sprite);
  }
}

TEST(Skins, ASlotOutOfRangeLeavesThePreviewAlone) {
  Screens player;
  // Both 0 here and 10 below lie just outside the looks 1 to 9 that the buttons write. The preview
  // must keep its picture, even after a second in which it could have followed.
  player.game.progress.player[5] = 0;
  player.put(BALL_GRAVITY, {});
  EXPECT_EQ(player.the(BALL_GRAVITY).sprite, S_BALL_GRAVITY_02);
  player.game.progress.player[5] = 10;
  player.step(kStepsPerSecond);
  EXPECT_EQ(player.the(BALL_GRAVITY).sprite, S_BALL_GRAVITY_02);
}

}  // namespace
}  // namespace rebote
