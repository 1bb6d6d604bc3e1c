#pragma once

namespace Game::Data {

/// Checks the rules between the configuration assets: every id that is named exists, every level can be reached, the
/// power can be raised enough for all of them, and a mission group pays one kind of reward.
/// What breaks a rule is an Error that names the file and the key.
void CheckContent();

} // namespace Game::Data
