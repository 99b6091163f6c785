#pragma once
// Keys and mouse buttons as the handlers see them. Key numbers are the virtual-key numbers the
// screens test (F4 is 0x73); the key state is tracked by the layer from the events it sees.
namespace hv {

constexpr int VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
              VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_LEFT = 0x25, VK_UP = 0x26,
              VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_DELETE = 0x2E, VK_F1 = 0x70, VK_F4 = 0x73, VK_F12 = 0x7B;
// Letters and digits are their upper-case ASCII codes ('A', '0').

enum ShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using ShiftState = unsigned;

enum class MouseButton { Left, Right, Middle };

// The key is held down now (as far as the windows of the game have seen).
bool IsKeyDown(int key);

}  // namespace hv
