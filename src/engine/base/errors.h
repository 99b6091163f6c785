#pragma once
// Game errors. An error that a handler does not catch ends that handler; the platform layer
// shows it in the default error box and the game goes on.
#include <stdexcept>
#include <string>

namespace hv {

class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be opened, read or written, or its contents are not what was expected.
class IoError : public GameError {
 public:
  using GameError::GameError;
};

// A text could not be converted to a number.
class ConvertError : public GameError {
 public:
  using GameError::GameError;
};

// A table index outside its bounds: always an error, never a silent wrap.
class RangeError : public GameError {
 public:
  using GameError::GameError;
};

}  // namespace hv
