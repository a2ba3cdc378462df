/*
 * Sends a string of lights along a path twice for each Play: Update advances the distance while
 * startmove is set, and Place wraps it, counts the runs and moves the lights.
 */
#include "board/slots/ball_ani.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace drophop {
namespace {

constexpr int RunsPerPlay = 2;

}  // namespace

void BallAni::Play() {
  step = 0;
  startmove = true;
}

void BallAni::Update() {
  if (startmove) Place(m_Position + m_Speed * Time::Delta);
}

void BallAni::Place(float distance) {
  if (m_Path.IsEmpty()) return;
  firstPositon = std::min(firstPositon, endPosition);
  endPosition = std::min(endPosition, LongestRun);

  m_Position = distance;
  if (m_Position < firstPositon || m_Position >= endPosition) {
    m_Position = firstPositon;
    // The second wrap clears the flag, and the loop below then hides the lights in the same call.
    if (++step >= RunsPerPlay) startmove = false;
  }
  for (const Handle<Object>& light : sp) {
    light->position = m_Path.PositionAt(distance * unitLength);
    light->rotation = m_Path.AngleAt(distance * unitLength);
    light->SetActive(startmove);
    distance += splang;
  }
}

}  // namespace drophop
