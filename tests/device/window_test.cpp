/*
 * Pushes made-up SDL events through an off-screen window into the game's input, then steps the
 * stage and checks what the game would see. The input queues what it is given and hands it out
 * over several steps, so a press and a release that arrive together are both noticed. A test calls
 * open() first, since send() uses the window, and the kind of device given there decides whether
 * the mouse counts as a finger.
 */
#include "device/window.h"

#include <SDL.h>

#include "support/stage_test.h"

namespace {

using namespace engine;
using Phase = Touch::Phase;

/// Feeds the system's own events through a window of 800 by 600 into the game's input.
class WindowTest : public StageTest {
 protected:
  void open(device::Kind kind) {
    window.emplace(glm::ivec2(800, 600), kind, device::GlWindow::Place::OffScreen);
  }

  void send(SDL_Event event) {
    // SDL copies the event into its queue, and poll() takes it out again at once, so events reach
    // the input one by one in the order sent.
    SDL_PushEvent(&event);
    window->poll(input);
  }
  void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    send({.button = {.type = type, .button = which, .x = x, .y = y}});
  }
  void motion(int x, int y, Uint32 buttons = 0) {
    send({.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}});
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
  }

  /// Steps until the queue is empty: 'P' for a press, 'R' a release, 'B' back, '-' anything else.
  std::string drain() {
    std::string seen;
    while (input.has_pending_events()) {
      step();
      seen += input.was_pressed()         ? 'P'
              : input.was_released()      ? 'R'
              : input.was_back_released() ? 'B'
                                          : '-';
    }
    return seen;
  }

  Input& input = service<Input>();
  std::optional<device::Window> window;
};

TEST_F(WindowTest, ABurstOfClicksAndKeysLosesNothing) {
  open(device::Kind::Desktop);
  for (int i = 0; i < 2; ++i) {
    button(SDL_MOUSEBUTTONDOWN, 10, 10);
    button(SDL_MOUSEBUTTONUP, 10, 10);
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    send({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    send({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_SPACE}}});
    button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
  }
  // Six events a round leave three letters: the Escape press, the space bar and the right button
  // take up no step, or a '-' would show.
  EXPECT_EQ(drain(), "PRBPRB");
}

TEST_F(WindowTest, APressKeepsItsPlaceAndMovesAddUp) {
  open(device::Kind::Desktop);
  button(SDL_MOUSEBUTTONDOWN, 100, 0);
  motion(110, 5);
  motion(130, 20);
  send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}});

  step();
  // This step takes just the press; the moves wait for the next. The position is the centre of the
  // pixel with y counted from the bottom: 600 - 0.5 = 599.5.
  EXPECT_EQ(input.position(), vec2(100.5F, 599.5F));
  step();
  EXPECT_TRUE(input.is_held());
  // Both moves fall into one step: from (100, 0) to (130, 20) is 30 to the right and 20 down,
  // which is negative here.
  EXPECT_EQ(input.delta(), vec2(30, -20));
  EXPECT_EQ(input.wheel(), -2);
  EXPECT_THAT(input.touches(), testing::IsEmpty());
  step();
  EXPECT_EQ(input.delta(), vec2(0));
  EXPECT_EQ(input.wheel(), 0);
}

TEST_F(WindowTest, OnlyTheFirstFingerIsThePointer) {
  open(device::Kind::Desktop);
  // SDL gives fingers as fractions of the window, so this one lands at 0.25 * 800 = 200 and 0.5 *
  // 600 = 300. The id -1 below is an ordinary finger, not a mark for none.
  finger(SDL_FINGERDOWN, 7, 0.25F, 0.5F);
  finger(SDL_FINGERDOWN, -1, 0.5F, 0.5F);
  finger(SDL_FINGERMOTION, -1, 0.75F, 0.25F);
  EXPECT_EQ(drain(), "P--");
  EXPECT_EQ(input.position(), vec2(200, 300));
  ASSERT_EQ(input.touches().size(), 2U);
  EXPECT_EQ(input.touches()[0].phase, Phase::Stationary);
  EXPECT_EQ(input.touches()[1].phase, Phase::Moved);
  EXPECT_EQ(input.touches()[1].delta, vec2(200, 150));

  finger(SDL_FINGERUP, 7, 0.25F, 0.5F);
  finger(SDL_FINGERUP, -1, 0.75F, 0.25F);
  EXPECT_EQ(drain(), "R-");
  // Finger 7 ended a step earlier and is gone by now; the one left is the second, in the step of
  // its end.
  ASSERT_EQ(input.touches().size(), 1U);
  EXPECT_EQ(input.touches()[0].phase, Phase::Ended);

  // With no finger left down, the next one becomes the pointer again.
  finger(SDL_FINGERDOWN, 9, 0.5F, 0.5F);
  EXPECT_EQ(drain(), "P");
}

TEST_F(WindowTest, OnAPhoneTheMouseIsAFingerThatNeverHovers) {
  open(device::Kind::Phone);
  motion(5, 5);
  button(SDL_MOUSEBUTTONDOWN, 10, 10);
  motion(20, 10, SDL_BUTTON_LMASK);
  // The first motion, with no button held, leaves no step behind; the two here are the press and
  // the drag.
  EXPECT_EQ(drain(), "P-");
  ASSERT_EQ(input.touches().size(), 1U);
  EXPECT_EQ(input.touches()[0].delta, vec2(10, 0));
}

TEST_F(WindowTest, NotesMinimisingAndClosing) {
  open(device::Kind::Desktop);
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  EXPECT_TRUE(window->is_minimised());
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  EXPECT_FALSE(window->is_minimised());
  EXPECT_FALSE(window->wants_to_close());
  send({.type = SDL_QUIT});
  EXPECT_TRUE(window->wants_to_close());
}

}  // namespace
