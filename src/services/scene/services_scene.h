#pragma once

namespace drophop {

class Object;

// The components that start and serve analytics, attribution, adverts and reminders. They come before all who use
// them. The advert placeholder goes on `advertCanvas`, which lies in front of the whole game.
void BuildServices(Object& advertCanvas);

}  // namespace drophop
