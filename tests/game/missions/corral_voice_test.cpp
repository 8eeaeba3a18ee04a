/*
 * Checks that a sheep counted into a pen plays one sound and its leaving another, by moving a body
 * in and out and reading the effects heard after each move.
 */
#include "game/missions/corral_voice.h"

#include <gtest/gtest.h>

#include "game/support/field.h"
#include "game/support/heard.h"

namespace game::test {
namespace {

using Names = std::vector<std::string>;

TEST(CorralVoice, ChimesUpForASheepCountedInAndDownForOneThatSlipsOut) {
  Field field;
  Heard heard(field.host);
  auto* pen = field.Make("Pen", {20, 0});
  pen->AddComponent<host::BoxCollider2D>()->SetSize({4, 4});
  pen->GetComponent<host::BoxCollider2D>()->SetTrigger(true);
  // One sheep cannot meet a goal of 3, so the counting alone has to make the sound.
  pen->AddComponent<SheepsInsideCorral>()->goalCount = 3;
  field.Make("Sounds")->AddComponent<CorralVoice>();
  auto* sheep = field.Make("sheep", {0, 0}, "sheep");
  sheep->AddComponent<host::Body2D>();
  sheep->AddComponent<host::CircleCollider2D>()->SetRadius(0.3f);
  field.Step(2);
  EXPECT_EQ(heard.Effects(), Names{});
  sheep->transform().SetPosition({20, 0, 0});
  field.Step(2);
  EXPECT_EQ(heard.Effects(), Names{"pen_in"});
  sheep->transform().SetPosition({0, 0, 0});
  field.Step(2);
  // The earlier pen_in is not in this list, as each read covers just what was heard since the
  // last.
  EXPECT_EQ(heard.Effects(), Names{"pen_out"});
}

}  // namespace
}  // namespace game::test
