#pragma once

#include "foundation/helpers/gain_in_flight.h"
#include "foundation/nodes/node.h"
#include "powerball/bl_color_ball_type.h"
#include "powerball/drum_tables.h"

namespace drophop {

class WindComponent;

// The powerball drum and its draw. Its first child holds all that is seen; the component itself is never deactivated,
// so a draw that has begun always comes to its end.
class BlColorBallGameView : public Component {
 public:
  static inline Handle<BlColorBallGameView> ins;

  explicit BlColorBallGameView(DrawScript script) : blColorBallConfig(std::move(script)) { ins = this; }

  // Both kinds of ball carry an `Image` and a child "Value"; the drawn one also has the particles "Fx1" and "Fx2".
  Template blColorBallPref, pipeBigBallPref;
  Sprite whiteImg, redImg;
  Handle<Object> blColorBallPrefParent;
  int whiteCount = 0, redCount = 0;
  Handle<WindComponent> wind;
  // Obstacle hits above it pay. During a draw it sinks to its parent's height.
  Handle<Object> mask;
  // Pivoted at its foot.
  Handle<Vrex::Node> nodePipe;
  DrawScript blColorBallConfig;
  // From the start of the stirring until the result.
  bool isRun = false;
  // A draw has been made since the launch.
  bool isPlayPB = false;
  BlColorBallType currentBlColorBallType = BlColorBallType::white;

  void Show(bool autoRun);
  void Hide();
  // Builds a new drum, in the colour of the slot to be filled next.
  void Init();
  void CreateBlColorBallByType(BlColorBallType type);
  void DeleteAllBall();
  // Does nothing during a draw. `runOverAction` runs when a ball that missed has fallen away.
  void Run(Action runOverAction);
  // The number that the script has in store for the next draw.
  int GetBallValue() const;
  // The ticket's progress, counting a match that is still on its way there; `TicketLength` when no slot is left.
  int NextSlot() const;

 private:
  void Awake() override { oldMaskPos = mask->WorldPosition(); }

  Routine Draw(Action runOverAction);
  Routine Stir();
  Routine RaiseThroughPipe(Handle<Object> ball);
  Routine CarryToTicket(Handle<Object> ball);
  Routine ShowHit(Handle<Object> ball);
  Routine ShowMiss(Handle<Object> ball, Action runOverAction);
  void OfferNextPlay();
  Object& AddBall(Object& parent, const Template& recipe, std::string_view name, int number) const;

  Vec2 oldMaskPos{0, 0};
  // Owed from the moment the script moves on, since the script will not offer that number again.
  GainInFlight match;
};

}  // namespace drophop
